#pragma once
// The game library: window, frame, images, drawing, text, sound, input, random numbers and matrices.
// Graph and sound handles are ints; 0 and -1 are never valid and a released number is never handed
// out again within the process. Every operation given an invalid, zero or released handle does
// nothing and returns -1. All drawing goes to a 640 x 480 back screen of 0xAARRGGBB pixels.
//
// Headless mode (tests, the replay tool): no window, no audio device, no pacing; the back screen is
// readable and savable, the input can be scripted, and every drawing, blend, tint, text and sound
// call can be recorded.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// ---- Start-up and window ----
int SetWindowCaption(const char* caption);
int ChangeWindowMode(int windowed);  // non-zero: a 640 x 480 window; 0: full screen
int SetLogFileOutput(int enabled);   // 0: no log file
int StartLibrary();                  // 0 ok, -1 failure; seeds the random generator
int EndLibrary();                    // frees every handle; StartLibrary may be called again
int PumpWindowMessages();            // 0, or -1 once the window has been closed
int WriteLog(const char* line);      // one line to the library's log (when enabled)

// ---- Frame ----
inline constexpr int kBackScreen = -2;
int SelectDrawTarget(int target);  // kBackScreen
int ClearDrawTarget();
int PresentFrame();  // shows the back screen; paces the loop to 60 frames a second
// An opaque layer: until EndOpaqueLayer, pictures drawn with DrawGraphAt or DrawGraphRotated under
// blend none, untinted and without transparency are gathered and then drawn together, each screen
// pixel written once, with the same result as drawing them one by one. Any other drawing in between
// draws what was gathered first.
int BeginOpaqueLayer();
int EndOpaqueLayer();
int SetSamplingMode(int mode);  // 1: bilinear filtering of scaled and rotated drawing, 0: nearest

// ---- Images ----
// Every load gives a handle of its own, but loads of files with the same bytes share one decoding
// (until CopyScreenToGraph writes to a handle: its load then gets a copy of its own). Decodings no
// handle uses any more are kept for a while, within a bound, in case they are loaded again; so are
// sounds.
int LoadImageGraph(const char* path, int unused = 0);
// Cuts an image into `count` cells of cellWidth x cellHeight, row by row; fills handles[0..count-1].
int LoadImageGraphGrid(const char* path, int count, int across, int down, int cellWidth, int cellHeight,
                       int* handles, int unused = 0);
int CreateSubGraph(int x, int y, int width, int height, int source);  // shares the source's pixels
int CreateBlankGraph(int width, int height, int unused = 0);
int CopyScreenToGraph(int x1, int y1, int x2, int y2, int graph, int unused = 1);
// Gives the graph's load pixels of its own, as the first CopyScreenToGraph into it would: now, or
// for a picture not decoded yet, when it is decoded. For a picture the game writes to, so that the
// copy is not made in the frame that writes. 0, or -1 for an invalid handle.
int MakeGraphWritable(int graph);
int QueryGraphSize(int graph, int* width, int* height);
int ReleaseGraph(int graph, int unused = 0);

// ---- Loading ahead of need ----
// Reads the file now and decodes it on the graph's first use (drawing, size, pixels), or earlier in
// spare time once DecodeGraphAhead has asked for it (at once when its bytes are decoded already).
// -1 when the file does not open; a file that opens but does not decode leaves a handle that draws
// nothing. Recorded as a LoadImageGraph.
int LoadImageGraphOnUse(const char* path);
// Queues a graph of LoadImageGraphOnUse for DecodeAhead; decoded or unknown graphs are left alone.
int DecodeGraphAhead(int graph);
// LoadImageGraphOnUse with DecodeGraphAhead: read now, decoded in spare time or when first used.
int LoadImageGraphAhead(const char* path);
// Queues the picture at path to be read and decoded by DecodeAhead; the next LoadImageGraph or
// LoadImageGraphGrid of that very path takes it instead of reading the file.
int PrefetchImage(const char* path);
// Queues the sound at path to be read and decoded (whole, checked as a load checks it) by
// DecodeAhead, in the load mode set now; the next LoadSoundFile of that path in the same mode takes
// it instead of reading the file. A sound that fails to decode leaves nothing: the load fails anew.
int PrefetchSound(const char* path);
// Queues memory for the pictures decoded from now on to be prepared by DecodeAhead, a slice a
// step: memory the process touches for the first time is slow to hand out (most of a large
// picture's decoding on some systems), and a hand-over frame should not pay for it. -1 for a size
// outside 1 byte .. 32 MiB (exclusive).
int PrepareDecodingMemory(int64_t bytes);
// Works through the queue in order: one job whatever the budget, then each next one only when what
// it is expected to cost (learnt from the decodings so far) fits in what is left of
// budgetMicroseconds; returns how many jobs are left. A frame gives it the time it does not need
// itself.
int DecodeAhead(int budgetMicroseconds);

// ---- Drawing (under the current blend mode, tint and sampling mode) ----
int DrawGraphAt(int x, int y, int graph, int transparent);
int DrawGraphMirrored(int x, int y, int graph, int transparent);
int DrawGraphStretched(int x1, int y1, int x2, int y2, int graph, int transparent);
int DrawGraphRotated(int x, int y, double scale, double angle, int graph, int transparent, int mirror = 0);
int DrawGraphRotatedAbout(int x, int y, int cx, int cy, double scale, double angle, int graph,
                          int transparent, int mirror = 0);
// Corners: top-left, top-right, bottom-right, bottom-left.
int DrawGraphWarped(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int graph,
                    int transparent);
int DrawRectangle(int x1, int y1, int x2, int y2, unsigned int colour, int filled);  // (x2, y2) exclusive
int DrawLineSegment(int x1, int y1, int x2, int y2, unsigned int colour, int thickness = 1);

// ---- Blending ----
inline constexpr int kBlendNone = 0;
inline constexpr int kBlendAlpha = 1;
inline constexpr int kBlendAdd = 2;
inline constexpr int kBlendSubtract = 3;
inline constexpr int kBlendMultiply = 4;
int SetBlendMode(int mode, int parameter);  // parameter clamped to 0..255
int SetDrawTint(int r, int g, int b);       // each clamped to 0..255; (255, 255, 255) is neutral

// ---- Text ----
unsigned int MakeColorCode(int r, int g, int b);  // 0x00RRGGBB
// printf-style into 2048 bytes (UTF-8), one line in the default font, top-left at (x, y).
int DrawFormattedText(int x, int y, unsigned int colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// The box one line in the default font covers when drawn at (0, 0), its dark edge included (x1, y1
// exclusive); -1 when the line leaves no ink. Screens use it to keep a text clear of a picture.
int GetTextInkBox(const char* utf8, int* x0, int* y0, int* x1, int* y1);
int SetDefaultFontType(int type);  // bit 0 edge, bit 1 anti-aliased
int SetDefaultFontThickness(int thickness);
int SetDefaultFontSize(int size);
int SetDefaultFontFace(const char* face, int charset = -1);
// Sets the default font up now (finding and opening its faces, the glyphs of printable ASCII)
// rather than on the first text drawn; after the font settings, at start-up.
int PrepareDefaultFont();

// ---- Sound ----
int SetSoundLoadMode(int mode);  // 3: sounds loaded from now on stream from their files
int LoadSoundFile(const char* path, int buffers = 3, int unused = -1);  // WAV or Ogg Vorbis
inline constexpr int kPlayBackground = 1;                               // once, in the background
inline constexpr int kPlayLoop = 3;
int PlaySoundHandle(int sound, int type, int fromStart = 1);
int StopSoundHandle(int sound);
int ReleaseSoundHandle(int sound, int unused = 0);  // stops and frees
int IsSoundPlaying(int sound);                      // 1 playing, 0 not, -1 bad handle
int SetSoundVolume(int sound, int volume);          // 0..255

// ---- Input ----
inline constexpr int kPadSourceKeyAndJoy1 = 0x1001;
inline constexpr int kPadDown = 0x1;
inline constexpr int kPadLeft = 0x2;
inline constexpr int kPadRight = 0x4;
inline constexpr int kPadUp = 0x8;
inline constexpr int kPadDecide = 0x10;   // Z, joypad button 1
inline constexpr int kPadCancel = 0x20;   // X, joypad button 2
inline constexpr int kPadButton3 = 0x40;  // C, joypad button 3
inline constexpr int kPadMap = 0x80;      // A, joypad button 4
inline constexpr int kPadExtra = 0x100;   // S, joypad button 5
int GetPadInputBits(int source);
inline constexpr int kKeyEscape = 1;
inline constexpr int kKeyA = 30;
inline constexpr int kKeyS = 31;
inline constexpr int kKeyM = 50;
int IsKeyHeld(int scanCode);  // 1 while held, else 0

// ---- Random numbers ----
int PickRandom(int max);  // uniform 0..max inclusive (32-bit Mersenne Twister)

// ---- Matrices (single precision, row vectors: point x matrix, translation in elements 12..14) ----
struct Matrix {
    float m[4][4];
};
struct Vector3 {
    float x, y, z;
};
int MakeIdentityMatrix(Matrix* out);
int MakeRotationZMatrix(Matrix* out, float angle);
int MakeScaleMatrix(Matrix* out, float sx, float sy, float sz);
int MakeTranslationMatrix(Matrix* out, float x, float y, float z);
int MultiplyMatrix(Matrix* out, const Matrix* a, const Matrix* b);      // a x b; out may alias
int TransformVector(Vector3* out, const Vector3* in, const Matrix* m);  // (in, 1) x m; out may alias

// ---- Harness controls (tests, the replay tool, benchmarks) ----
void SetHeadless(bool headless);  // before StartLibrary
bool IsHeadless();
// Off: every drawing call is recorded and does all it does but write pixels, for tests that read
// only the calls; the screen keeps what it held. On by default.
void SetPixelsDrawn(bool drawn);
void SetRandomSeed(uint32_t seed);  // reseeds now; StartLibrary keeps a seed set before it
// Headless: the pad word and the held scan codes that input reports from now on.
void SetScriptedInput(int padBits, const std::vector<int>& heldKeys);
const uint32_t* GetScreenPixels();      // 640 x 480, row by row, 0xAARRGGBB
uint32_t GetScreenPixel(int x, int y);  // 0 outside the screen
bool SaveScreenPng(const char* path);
bool SaveWindowPng(const char* path);  // what the window shows (windowed mode only)
// A graph's pixels (premultiplied 0xAARRGGBB); pitch in pixels, as sub-graphs look into their source. nullptr
// if invalid.
const uint32_t* GetGraphPixels(int graph, int* width, int* height, int* pitch);
// A new graph from straight (not premultiplied) 0xAARRGGBB pixels, row by row; -1 if the size is bad.
int CreateGraphFromPixels(int width, int height, const uint32_t* pixels);
int64_t GetPresentedFrameCount();  // frames presented since StartLibrary
int64_t GetDecodedImageCount();    // pictures decoded (or tried) since StartLibrary
// The bound on what stays decoded with no handle using it, for pictures and for sounds each, in
// bytes; StartLibrary sets the game's own again.
void SetKeptDecodedBytes(int64_t bytes);

struct RecordedCall {
    std::string op;            // the operation's name, e.g. "DrawGraphRotated"
    std::vector<double> args;  // numeric arguments in order (handles as numbers)
    std::string text;          // formatted text or path, when the call has one
    int result = 0;            // what the call returned (a new handle, a random draw, ...)
};
void StartRecording();
void StopRecording();
void ClearRecordedCalls();
const std::vector<RecordedCall>& GetRecordedCalls();
