#include "platform/platform.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <memory>
#include <random>
#include <unordered_map>

#include "platform/decoded_store.h"
#include "platform/file_stream.h"
#include "platform/image_codec.h"
#include "platform/renderer.h"
#include "platform/sound_mixer.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {

using platform::FileBytes;
using platform::Image;
using platform::SoundData;

// How much of what no handle uses any more stays decoded: the pictures of a floor, a scene or the
// battle, reloaded on the way back, and the tracks and sounds played again.
constexpr size_t kKeptPictureBytes = size_t{64} << 20;
constexpr size_t kKeptSoundBytes = size_t{16} << 20;

// The pixels of one load and of every handle cut from it (grid cells, sub-graphs): decoded from the
// file's bytes when first needed, and shared with other loads of the same bytes until something
// writes to them.
struct Picture {
    std::shared_ptr<Image> image;                   // null until decoded
    std::shared_ptr<const FileBytes> file;          // the bytes an on-use load keeps until it is decoded
    uint64_t hash = 0;                              // of file
    std::unique_ptr<platform::PngDecoder> decoder;  // a decoding under way in spare time
    bool stored = false;                            // image is the store's: copied before any write
    bool writable = false;                          // to be decoded into pixels of its own
    bool queued = false;                            // waiting in the spare-time queue
};

struct GraphEntry {
    std::shared_ptr<Picture> picture;
    int x = 0, y = 0, w = 0, h = 0;  // the rectangle of the image this handle shows
    bool sized = true;               // false until an on-use load's picture is decoded
    // Where the shown rectangle's ink lies, worked out on first draw and again after its image changes.
    mutable render::Texture ink{};
    mutable const Image* inkImage = nullptr;
    mutable uint32_t inkVersion = 0;

    Image& image() const { return *picture->image; }
};

// Work for the frames' spare time: a graph waiting to be decoded, or a file to read and decode
// before a load asks for it. A picture is decoded a few rows at a time, over as many frames as it
// takes.
struct AheadJob {
    enum class Kind { graph, picture, sound, memory };
    Kind kind = Kind::graph;
    int graph = 0;
    std::string path;
    bool stream = false;                    // a sound's load mode when it was asked for
    bool read = false;                      // the file has been read (into picture or file)
    std::shared_ptr<Picture> picture;       // a prefetched picture's bytes and decoding
    std::shared_ptr<const FileBytes> file;  // a prefetched sound's bytes
    uint64_t hash = 0;                      // of file
    // Memory to prepare: the block, its size and how much of it has been touched.
    std::unique_ptr<char, void (*)(void*)> block{nullptr, std::free};
    size_t size = 0, touched = 0;
};

// A picture or sound decoded ahead of its load by path; the next load of that path takes it without
// reading the file. Held weakly: the store decides how long it stays.
struct PrefetchedPicture {
    std::weak_ptr<Image> image;
    uint64_t hash = 0;
};
struct PrefetchedSound {
    bool stream = false;
    std::weak_ptr<SoundData> data;
    uint64_t hash = 0;
};

// What a decoding costs: a fixed part, and a rate (pictures by pixel, sounds by file byte) learnt
// from the decodings so far, large ones only (a small one's time is mostly the fixed part). The rate
// follows a slower decoding faster than a quicker one.
struct CostRate {
    double fixedNs;
    double nsPer;
    double minUnits;
    double EstimateMicros(double units) const { return (fixedNs + nsPer * units) / 1000.0; }
    void Learn(double ns, double units) {
        if (units < minUnits) return;
        const double seen = std::max(0.0, ns - fixedNs) / units;
        nsPer += (seen > nsPer ? 0.5 : 0.1) * (seen - nsPer);
    }
};

struct Library {
    bool headless = false;
    bool windowed = true;
    bool started = false;
    bool windowOpen = false;
    bool audioOpened = false;  // the device is opened once the first frame is on the screen
    bool log = false;
    bool pixelsDrawn = true;  // off: drawing is recorded and checked, but no pixel is written
    std::string caption;
    std::vector<uint32_t> screen =
        std::vector<uint32_t>(kScreenWidth * kScreenHeight + render::kSurfacePadding, 0xFF000000u);
    std::unordered_map<int, GraphEntry> graphs;
    platform::DecodedStore<Image> pictures{kKeptPictureBytes};
    platform::DecodedStore<SoundData> sounds{kKeptSoundBytes};
    // Each sound handle's decoding and its hash, to tell the store when it is let go.
    std::unordered_map<int, std::pair<uint64_t, const SoundData*>> soundData;
    std::deque<AheadJob> ahead;
    std::unordered_map<std::string, PrefetchedPicture> prefetched;
    std::unordered_map<std::string, PrefetchedSound> prefetchedSounds;
    CostRate pictureCost{50000.0, 20.0, 16384.0};  // by pixel
    CostRate soundCost{50000.0, 100.0, 16384.0};   // by file byte
    CostRate memoryCost{0.0, 3.0, 65536.0};        // by byte touched for the first time
    render::DrawState draw;
    int soundLoadMode = 0;
    platform::Mixer mixer;
    platform::TextRenderer text;
    std::mt19937 rng{5489u};
    bool seedGiven = false;
    int scriptedPad = 0;
    std::vector<int> scriptedKeys;
    bool recording = false;
    std::vector<RecordedCall> calls;
    int64_t frames = 0;
    int64_t decodes = 0;
    // A cleared screen is only filled once something draws or reads it: the frame's first picture
    // often covers it whole.
    bool clearPending = false;
    bool layerOpen = false;
    std::vector<render::LayerItem> layer;
    std::vector<std::shared_ptr<Image>> layerImages;  // keeps the layer's pictures alive
};

Library& Lib() {
    static Library lib;
    return lib;
}

// One counter for graphs and sounds, never reset: a handle number is never handed out twice.
int g_nextHandle = 1;

int NewHandle() {
    int h = g_nextHandle++;
    if (g_nextHandle <= 0) g_nextHandle = 1;  // after two billion handles; not reached in play
    return h;
}

render::Surface RawScreen() {
    Library& l = Lib();
    // An empty surface clips every drawing away.
    if (!l.pixelsDrawn) return render::Surface{l.screen.data(), 0, 0, kScreenWidth};
    return render::Surface{l.screen.data(), kScreenWidth, kScreenHeight, kScreenWidth};
}

using Clock = std::chrono::steady_clock;

double MicrosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// This thread's processor time: what a decoding costs, whatever else the machine is doing.
double ThreadNanos() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

size_t ImageBytes(const Image& image) {
    return image.pixels.size() * sizeof(uint32_t);
}

// How many rows of a picture this wide one step decodes: a slice of a frame.
constexpr double kStepPixels = 32768;

int StepRows(int width) {
    return std::max(1, static_cast<int>(kStepPixels / std::max(width, 1)));
}

// Decodes rows of a picture loaded for later use: from the store when its bytes are decoded already,
// else `rows` more rows (all of them for INT_MAX). True once it is decoded or has failed to decode
// (image null then).
bool AdvancePicture(Picture& p, int rows) {
    Library& l = Lib();
    if (p.image || !p.file) return true;
    if (!p.decoder) {
        if (std::shared_ptr<Image> found = l.pictures.Find(p.hash, *p.file, 0)) {
            p.stored = !p.writable;
            p.image = p.stored ? std::move(found) : std::make_shared<Image>(*found);
            p.file.reset();
            return true;
        }
        ++l.decodes;
        p.decoder = std::make_unique<platform::PngDecoder>(p.file->data(), p.file->size());
    }
    const double start = ThreadNanos();
    const int64_t before = p.decoder->RowsDone();
    const bool more = p.decoder->Step(rows);
    l.pictureCost.Learn(ThreadNanos() - start, double(p.decoder->RowsDone() - before) * p.decoder->Width());
    if (more) return false;
    auto image = std::make_shared<Image>();
    if (p.decoder->Take(*image)) {
        p.stored = !p.writable;
        if (p.stored) l.pictures.Add(p.hash, p.file, 0, image, ImageBytes(*image) + p.file->size());
        p.image = std::move(image);
    }
    p.decoder.reset();
    p.file.reset();
    return true;
}

// A picture of the file's bytes, not decoded yet.
std::shared_ptr<Picture> PictureOfFile(std::shared_ptr<const FileBytes> file) {
    auto p = std::make_shared<Picture>();
    p->hash = platform::HashFileBytes(file->data(), file->size());
    p->file = std::move(file);
    return p;
}

std::shared_ptr<const FileBytes> ReadFile(const char* path) {
    auto bytes = std::make_shared<FileBytes>();
    if (!path || !ReadAssetFile(path, *bytes)) return nullptr;
    return bytes;
}

// A prefetched picture of the path, taken out of the waiting list; else null. A job for it still
// waiting is dropped (the load reads the file now), unless it has begun: the load finishes it.
std::shared_ptr<Image> TakePrefetchedPicture(const char* path, uint64_t& hash) {
    Library& l = Lib();
    for (auto it = l.ahead.begin(); it != l.ahead.end(); ++it) {
        if (it->kind != AheadJob::Kind::picture || it->path != path) continue;
        std::shared_ptr<Picture> begun = it->picture;
        l.ahead.erase(it);
        if (!begun || !begun->decoder) break;
        AdvancePicture(*begun, INT_MAX);
        hash = begun->hash;
        return begun->image;
    }
    auto it = l.prefetched.find(path);
    if (it == l.prefetched.end()) return nullptr;
    std::shared_ptr<Image> image = it->second.image.lock();
    hash = it->second.hash;
    l.prefetched.erase(it);
    return image;
}

// Decodes a graph loaded for later use. A file that does not decode takes its handle with it: from
// then on the handle draws nothing, like any released one.
GraphEntry* Materialise(std::unordered_map<int, GraphEntry>::iterator it) {
    GraphEntry& g = it->second;
    if (g.sized) return &g;
    Picture& p = *g.picture;
    // Decoded now, or earlier in spare time: the handle shows the whole picture.
    AdvancePicture(p, INT_MAX);
    if (!p.image) {
        Lib().graphs.erase(it);
        return nullptr;
    }
    g.w = p.image->width;
    g.h = p.image->height;
    g.sized = true;
    return &g;
}

// Carries out the clear and the opaque layer still pending, so that the screen holds all that has
// been drawn.
void Settle() {
    Library& l = Lib();
    if (l.clearPending) {
        render::FillRect(RawScreen(), 0, 0, kScreenWidth, kScreenHeight, 0, render::DrawState{});
        l.clearPending = false;
    }
    if (!l.layer.empty()) {
        render::DrawOpaqueLayer(RawScreen(), l.layer.data(), static_cast<int>(l.layer.size()));
        l.layer.clear();
        l.layerImages.clear();
    }
}

// The screen, to draw on or read.
render::Surface Screen() {
    Settle();
    return RawScreen();
}

GraphEntry* FindGraph(int handle) {
    if (handle == 0 || handle == -1) return nullptr;
    auto& graphs = Lib().graphs;
    auto it = graphs.find(handle);
    return it == graphs.end() ? nullptr : Materialise(it);
}

render::Texture TextureOf(const GraphEntry& g) {
    const Image& image = g.image();
    render::Texture tex{image.pixels.data() + static_cast<size_t>(g.y) * image.width + g.x, g.w, g.h,
                        image.width, image.opaque};
    if (g.inkImage != &image || g.inkVersion != image.version) {
        g.ink = tex;
        render::FindInk(g.ink);
        g.inkImage = &image;
        g.inkVersion = image.version;
    }
    tex.uniform = g.ink.uniform;
    tex.uniformColour = g.ink.uniformColour;
    tex.inkKnown = true;
    tex.inkX0 = g.ink.inkX0;
    tex.inkY0 = g.ink.inkY0;
    tex.inkX1 = g.ink.inkX1;
    tex.inkY1 = g.ink.inkY1;
    tex.inkSum0 = g.ink.inkSum0;
    tex.inkSum1 = g.ink.inkSum1;
    tex.inkDiff0 = g.ink.inkDiff0;
    tex.inkDiff1 = g.ink.inkDiff1;
    return tex;
}

// Whether a picture drawn now replaces what it covers: blend none, no tint, and no transparency
// (asked for or in the picture).
bool DrawsOpaque(const GraphEntry& g, bool transparent) {
    const render::DrawState& d = Lib().draw;
    return d.mode == 0 && d.tintR == 255 && d.tintG == 255 && d.tintB == 255 &&
           (!transparent || g.image().opaque);
}

// Queues the picture into the open opaque layer when it qualifies; false when it must be drawn now.
bool QueueInLayer(const GraphEntry& g, const render::Point* poly, const render::Affine& inverse,
                  bool transparent, bool bilinear) {
    Library& l = Lib();
    if (!l.layerOpen || !DrawsOpaque(g, transparent)) return false;
    render::LayerItem item{TextureOf(g), {}, 4, inverse, bilinear};
    std::copy(poly, poly + 4, item.poly);
    l.layer.push_back(item);
    l.layerImages.push_back(g.picture->image);
    return true;
}

// An unscaled picture with its top-left corner at (x, y): texel (u, v) shows at pixel (x + u, y + v).
bool QueueBlitInLayer(const GraphEntry& g, int x, int y, bool transparent) {
    const render::Point poly[4] = {{double(x), double(y)},
                                   {double(x) + g.w, double(y)},
                                   {double(x) + g.w, double(y) + g.h},
                                   {double(x), double(y) + g.h}};
    return QueueInLayer(g, poly, render::Affine{1, 0, -double(x), 0, 1, -double(y)}, transparent, false);
}

void Record(const char* op, std::initializer_list<double> args, int result = 0, const char* text = nullptr) {
    Library& l = Lib();
    if (!l.recording) return;
    RecordedCall call;
    call.op = op;
    call.args.assign(args.begin(), args.end());
    if (text) call.text = text;
    call.result = result;
    l.calls.push_back(std::move(call));
}

int AddGraph(std::shared_ptr<Picture> picture, int x, int y, int w, int h) {
    int handle = NewHandle();
    GraphEntry& g = Lib().graphs[handle];
    g.picture = std::move(picture);
    g.x = x;
    g.y = y;
    g.w = w;
    g.h = h;
    return handle;
}

// A picture of the library's own making (blank, from pixels): nobody else's, free to be written.
std::shared_ptr<Picture> OwnPicture(std::shared_ptr<Image> image) {
    auto p = std::make_shared<Picture>();
    p->image = std::move(image);
    return p;
}

// The whole picture at path, decoded now (or taken from the store or a prefetch); null when the
// file does not open or decode.
std::shared_ptr<Picture> LoadPicture(const char* path) {
    if (!path) return nullptr;
    uint64_t hash = 0;
    if (std::shared_ptr<Image> image = TakePrefetchedPicture(path, hash)) {
        auto p = std::make_shared<Picture>();
        p->image = std::move(image);
        p->hash = hash;
        p->stored = true;
        return p;
    }
    std::shared_ptr<const FileBytes> file = ReadFile(path);
    if (!file) return nullptr;
    std::shared_ptr<Picture> p = PictureOfFile(std::move(file));
    AdvancePicture(*p, INT_MAX);
    return p->image ? p : nullptr;
}

// A sound of the path decoded ahead in the given load mode, taken out of the waiting list; else
// null. A job for it still waiting is dropped: the load decodes it now.
std::shared_ptr<SoundData> TakePrefetchedSound(const char* path, bool stream, uint64_t& hash) {
    Library& l = Lib();
    std::erase_if(l.ahead,
                  [&](const AheadJob& job) { return job.kind == AheadJob::Kind::sound && job.path == path; });
    auto it = l.prefetchedSounds.find(path);
    if (it == l.prefetchedSounds.end()) return nullptr;
    PrefetchedSound found = std::move(it->second);
    l.prefetchedSounds.erase(it);
    hash = found.hash;
    return found.stream == stream ? found.data.lock() : nullptr;
}

// The sound in the file, from the store or decoded now and kept there; null when it does not
// decode as a load checks it.
std::shared_ptr<SoundData> DecodeSoundStored(std::shared_ptr<const FileBytes> file, bool stream,
                                             uint64_t& hash) {
    Library& l = Lib();
    hash = platform::HashFileBytes(file->data(), file->size());
    if (std::shared_ptr<SoundData> data = l.sounds.Find(hash, *file, stream ? 1 : 0)) return data;
    const double start = ThreadNanos();
    auto data = std::make_shared<SoundData>();
    if (!platform::DecodeSound(*file, stream, *data)) return nullptr;
    l.soundCost.Learn(ThreadNanos() - start, double(file->size()));
    // A streamed track keeps its file as it is: the key and the track share one copy.
    if (data->encoded) file = data->encoded;
    const size_t bytes = data->pcm.size() * sizeof(int16_t) + file->size();
    l.sounds.Add(hash, std::move(file), stream ? 1 : 0, data, bytes);
    return data;
}

// Reads a prefetch job's file, once.
void ReadJobFile(AheadJob& job) {
    if (job.read) return;
    job.read = true;
    std::shared_ptr<const FileBytes> file = ReadFile(job.path.c_str());
    if (!file) return;
    if (job.kind == AheadJob::Kind::picture) {
        job.picture = PictureOfFile(std::move(file));
    } else {
        job.hash = platform::HashFileBytes(file->data(), file->size());
        job.file = std::move(file);
    }
}

// The picture a job decodes, or null when there is nothing to decode.
Picture* JobPicture(AheadJob& job) {
    Library& l = Lib();
    if (job.kind == AheadJob::Kind::graph) {
        auto it = l.graphs.find(job.graph);
        return it == l.graphs.end() ? nullptr : it->second.picture.get();
    }
    ReadJobFile(job);
    return job.picture.get();
}

// How much memory a step prepares: a slice of a frame (touching fresh memory can stall for far
// longer than it usually takes, so a step keeps to little of it).
constexpr size_t kStepMemory = size_t{256} << 10;

// What a job's next step will cost, in microseconds (reading a prefetch's file to see).
double EstimateStep(AheadJob& job) {
    Library& l = Lib();
    if (job.kind == AheadJob::Kind::memory) return l.memoryCost.EstimateMicros(double(kStepMemory));
    if (job.kind == AheadJob::Kind::sound) {
        ReadJobFile(job);
        if (!job.file || l.sounds.Find(job.hash, *job.file, job.stream ? 1 : 0)) return 0;
        return l.soundCost.EstimateMicros(double(job.file->size()));
    }
    const Picture* p = JobPicture(job);
    if (p == nullptr || p->image || !p->file) return 0;
    int w = p->decoder ? p->decoder->Width() : 0, h = 0;
    if (!p->decoder &&
        (l.pictures.Find(p->hash, *p->file, 0) || !platform::PngSize(p->file->data(), p->file->size(), w, h)))
        return 0;
    return l.pictureCost.EstimateMicros(double(StepRows(w)) * w);
}

// One step of a job; true when the job is done.
bool RunStep(AheadJob& job) {
    Library& l = Lib();
    if (job.kind == AheadJob::Kind::memory) {
        if (!job.block) job.block.reset(static_cast<char*>(std::malloc(job.size)));
        if (!job.block) return true;
        const size_t end = std::min(job.size, job.touched + kStepMemory);
        const double start = ThreadNanos();
        volatile char* block = job.block.get();  // each page written, not left to the optimiser
        for (size_t at = job.touched; at < end; at += 4096) block[at] = 0;
        l.memoryCost.Learn(ThreadNanos() - start, double(end - job.touched));
        job.touched = end;
        // Let go, the memory stays with the process, touched, for the decodings to come.
        if (job.touched < job.size) return false;
        job.block.reset();
        return true;
    }
    if (job.kind == AheadJob::Kind::sound) {
        ReadJobFile(job);
        // A prefetch that fails leaves nothing behind: the load itself then fails as it would have.
        if (!job.file) return true;
        if (std::shared_ptr<SoundData> data = DecodeSoundStored(job.file, job.stream, job.hash))
            l.prefetchedSounds[job.path] = PrefetchedSound{job.stream, data, job.hash};
        return true;
    }
    Picture* p = JobPicture(job);
    if (p == nullptr) return true;
    const int width = p->decoder ? p->decoder->Width() : 0;
    int w = width, h = 0;
    if (width == 0 && p->file) platform::PngSize(p->file->data(), p->file->size(), w, h);
    if (!AdvancePicture(*p, StepRows(w))) return false;
    if (job.kind == AheadJob::Kind::graph) {
        p->queued = false;
    } else if (p->image) {
        l.prefetched[job.path] = PrefetchedPicture{p->image, p->hash};
    }
    return true;
}

// Draws the graph through the forward map texel (u, v) -> screen (a u + b v + c, d u + e v + f).
int DrawMapped(const GraphEntry& g, const render::Affine& forward, bool transparent) {
    render::Affine inverse;
    if (!render::InvertAffine(forward, inverse)) return 0;
    render::Point poly[4];
    const double corners[4][2] = {{0, 0}, {double(g.w), 0}, {double(g.w), double(g.h)}, {0, double(g.h)}};
    for (int i = 0; i < 4; ++i) {
        poly[i].x = forward.a * corners[i][0] + forward.b * corners[i][1] + forward.c;
        poly[i].y = forward.d * corners[i][0] + forward.e * corners[i][1] + forward.f;
    }
    Library& l = Lib();
    if (QueueInLayer(g, poly, inverse, transparent, l.draw.bilinear)) return 0;
    render::DrawTexturedPolygon(Screen(), TextureOf(g), poly, 4, inverse, transparent, l.draw,
                                l.draw.bilinear);
    return 0;
}

// The affine map of one triangle of a warped drawing, screen -> texel, from three correspondences.
bool TriangleMap(const render::Point s[3], const render::Point t[3], render::Affine& m) {
    double x1 = s[1].x - s[0].x, y1 = s[1].y - s[0].y, x2 = s[2].x - s[0].x, y2 = s[2].y - s[0].y;
    double det = x1 * y2 - x2 * y1;
    if (std::fabs(det) < 1e-9) return false;
    double u1 = t[1].x - t[0].x, u2 = t[2].x - t[0].x, v1 = t[1].y - t[0].y, v2 = t[2].y - t[0].y;
    m.a = (u1 * y2 - u2 * y1) / det;
    m.b = (x1 * u2 - x2 * u1) / det;
    m.c = t[0].x - m.a * s[0].x - m.b * s[0].y;
    m.d = (v1 * y2 - v2 * y1) / det;
    m.e = (x1 * v2 - x2 * v1) / det;
    m.f = t[0].y - m.d * s[0].x - m.e * s[0].y;
    return true;
}

int Clamp255(int v) {
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

}  // namespace

// ---- Start-up and window ----

int SetWindowCaption(const char* caption) {
    Library& l = Lib();
    l.caption = caption ? caption : "";
    if (l.windowOpen) platform::window::SetCaption(l.caption);
    return 0;
}

int ChangeWindowMode(int windowed) {
    Lib().windowed = windowed != 0;
    return 0;
}

int SetLogFileOutput(int enabled) {
    Lib().log = enabled != 0;
    return 0;
}

int WriteLog(const char* line) {
    if (Lib().log && line) std::fprintf(stderr, "%s\n", line);
    return 0;
}

int StartLibrary() {
    Library& l = Lib();
    if (l.started) return 0;
    if (!l.seedGiven) {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
        l.rng.seed(static_cast<uint32_t>(ms.count()));
    }
    l.seedGiven = false;
    if (!l.headless) {
        if (!platform::window::Open(l.caption, l.windowed)) return -1;
        l.windowOpen = true;
    }
    l.audioOpened = false;
    std::fill(l.screen.begin(), l.screen.end(), 0xFF000000u);
    l.clearPending = false;
    l.layerOpen = false;
    l.layer.clear();
    l.layerImages.clear();
    l.draw = render::DrawState{};
    l.frames = 0;
    l.decodes = 0;
    l.pictures.SetKeepBytes(kKeptPictureBytes);
    l.sounds.SetKeepBytes(kKeptSoundBytes);
    l.started = true;
    return 0;
}

int EndLibrary() {
    Library& l = Lib();
    l.layer.clear();
    l.layerImages.clear();
    l.graphs.clear();
    l.ahead.clear();
    l.prefetched.clear();
    l.prefetchedSounds.clear();
    l.mixer.Stop();
    l.soundData.clear();
    l.pictures.Clear();
    l.sounds.Clear();
    l.text.Reset();
    if (l.windowOpen) platform::window::Close();
    l.windowOpen = false;
    l.started = false;
    l.scriptedPad = 0;
    l.scriptedKeys.clear();
    return 0;
}

int PumpWindowMessages() {
    Library& l = Lib();
    if (!l.windowOpen) return 0;
    return platform::window::Pump() ? 0 : -1;
}

// ---- Frame ----

int SelectDrawTarget(int target) {
    return target == kBackScreen ? 0 : -1;
}

int ClearDrawTarget() {
    Library& l = Lib();
    l.layer.clear();
    l.layerImages.clear();
    l.clearPending = true;
    Record("ClearDrawTarget", {});
    return 0;
}

int BeginOpaqueLayer() {
    Settle();
    Lib().layerOpen = true;
    return 0;
}

int EndOpaqueLayer() {
    Library& l = Lib();
    l.layerOpen = false;
    Settle();
    return 0;
}

int PresentFrame() {
    Library& l = Lib();
    Settle();
    Record("PresentFrame", {});
    ++l.frames;
    if (l.windowOpen) platform::window::Present(l.screen.data());
    // Without an audio device sounds still run their length, a frame's worth at a time.
    if (!l.mixer.HasDevice()) l.mixer.Advance(platform::kMixRate / 60);
    // Opening the audio device can take longer than the rest of the start-up: the window shows its
    // first frame first, and the sounds started before keep their place.
    if (l.windowOpen && !l.audioOpened) {
        l.audioOpened = true;
        l.mixer.Start(true);
    }
    return 0;
}

int SetSamplingMode(int mode) {
    Lib().draw.bilinear = mode == 1;
    return 0;
}

// ---- Images ----

int LoadImageGraph(const char* path, int) {
    std::shared_ptr<Picture> picture = LoadPicture(path);
    int handle = picture ? AddGraph(picture, 0, 0, picture->image->width, picture->image->height) : -1;
    Record("LoadImageGraph", {0}, handle, path ? path : "");
    return handle;
}

int LoadImageGraphGrid(const char* path, int count, int across, int down, int cellWidth, int cellHeight,
                       int* handles, int) {
    int result = -1;
    std::shared_ptr<Picture> picture;
    if (handles && count > 0 && across > 0 && down > 0 && cellWidth > 0 && cellHeight > 0 &&
        static_cast<int64_t>(across) * down >= count)
        picture = LoadPicture(path);
    if (picture) {
        const Image& image = *picture->image;
        bool fits = true;
        for (int i = 0; i < count && fits; ++i) {
            int64_t x = static_cast<int64_t>(i % across) * cellWidth,
                    y = static_cast<int64_t>(i / across) * cellHeight;
            fits = x + cellWidth <= image.width && y + cellHeight <= image.height;
        }
        if (fits) {
            for (int i = 0; i < count; ++i)
                handles[i] = AddGraph(picture, (i % across) * cellWidth, (i / across) * cellHeight, cellWidth,
                                      cellHeight);
            result = 0;
        }
    }
    if (result != 0 && handles)
        for (int i = 0; i < count; ++i) handles[i] = -1;
    Record("LoadImageGraphGrid",
           {double(count), double(across), double(down), double(cellWidth), double(cellHeight)}, result,
           path ? path : "");
    return result;
}

int CreateSubGraph(int x, int y, int width, int height, int source) {
    const GraphEntry* g = FindGraph(source);
    int handle = -1;
    if (g && width > 0 && height > 0 && x >= 0 && y >= 0 && static_cast<int64_t>(x) + width <= g->w &&
        static_cast<int64_t>(y) + height <= g->h) {
        GraphEntry copy = *g;  // AddGraph may rehash the table
        handle = AddGraph(copy.picture, copy.x + x, copy.y + y, width, height);
    }
    Record("CreateSubGraph", {double(x), double(y), double(width), double(height), double(source)}, handle);
    return handle;
}

int CreateBlankGraph(int width, int height, int) {
    int handle = -1;
    if (width > 0 && height > 0 && width <= 16384 && height <= 16384) {
        auto image = std::make_shared<Image>();
        image->width = width;
        image->height = height;
        image->pixels.assign(static_cast<size_t>(width) * height, 0);
        handle = AddGraph(OwnPicture(image), 0, 0, width, height);
    }
    Record("CreateBlankGraph", {double(width), double(height)}, handle);
    return handle;
}

int MakeGraphWritable(int graph) {
    // Not through FindGraph: a picture still waiting to be decoded is decoded into pixels of its own
    // when its time comes.
    Library& l = Lib();
    auto it = graph == 0 || graph == -1 ? l.graphs.end() : l.graphs.find(graph);
    if (it == l.graphs.end()) return -1;
    Picture& p = *it->second.picture;
    p.writable = true;
    // Other loads of the same file share these pixels: this load gets its own copy to write on, and
    // the handles cut from it see the copy.
    if (p.image && p.stored) {
        p.image = std::make_shared<Image>(*p.image);
        p.stored = false;
    }
    return 0;
}

int CopyScreenToGraph(int x1, int y1, int x2, int y2, int graph, int) {
    Record("CopyScreenToGraph", {double(x1), double(y1), double(x2), double(y2), double(graph)});
    if (MakeGraphWritable(graph) != 0) return -1;
    const GraphEntry* g = FindGraph(graph);
    if (!g) return -1;
    Picture& p = *g->picture;
    int xa = std::min(x1, x2), xb = std::max(x1, x2), ya = std::min(y1, y2), yb = std::max(y1, y2);
    Settle();
    Image& image = *p.image;
    ++image.version;
    const std::vector<uint32_t>& screen = Lib().screen;
    for (int y = ya; y < yb && y - ya < g->h; ++y) {
        if (y < 0 || y >= kScreenHeight) continue;
        uint32_t* dst = image.pixels.data() + static_cast<size_t>(g->y + y - ya) * image.width + g->x;
        for (int x = xa; x < xb && x - xa < g->w; ++x)
            if (x >= 0 && x < kScreenWidth) dst[x - xa] = screen[static_cast<size_t>(y) * kScreenWidth + x];
    }
    return 0;
}

int QueryGraphSize(int graph, int* width, int* height) {
    const GraphEntry* g = FindGraph(graph);
    if (!g) return -1;
    if (width) *width = g->w;
    if (height) *height = g->h;
    return 0;
}

int ReleaseGraph(int graph, int) {
    Record("ReleaseGraph", {double(graph)});
    // Not through FindGraph: a picture still waiting to be decoded is dropped undecoded.
    Library& l = Lib();
    auto it = graph == 0 || graph == -1 ? l.graphs.end() : l.graphs.find(graph);
    if (it == l.graphs.end()) return -1;
    std::shared_ptr<Picture> picture = std::move(it->second.picture);
    l.graphs.erase(it);
    // The load's last handle: its pixels wait in the store from now, in case they are loaded again.
    if (picture.use_count() == 1 && picture->stored && picture->image) {
        const Image* image = picture->image.get();
        const uint64_t hash = picture->hash;
        picture.reset();
        l.pictures.Released(hash, image);
    }
    return 0;
}

int LoadImageGraphOnUse(const char* path) {
    int handle = -1;
    auto p = std::make_shared<Picture>();
    if (path) {
        if ((p->image = TakePrefetchedPicture(path, p->hash))) {
            p->stored = true;
        } else if ((p->file = ReadFile(path))) {
            p->hash = platform::HashFileBytes(p->file->data(), p->file->size());
            // Decoded already for another load: share it at once.
            if ((p->image = Lib().pictures.Find(p->hash, *p->file, 0))) {
                p->file.reset();
                p->stored = true;
            }
        }
    }
    if (p->image) {
        handle = AddGraph(p, 0, 0, p->image->width, p->image->height);
    } else if (p->file) {
        handle = AddGraph(p, 0, 0, 0, 0);
        Lib().graphs[handle].sized = false;
    }
    Record("LoadImageGraph", {0}, handle, path ? path : "");
    return handle;
}

int DecodeGraphAhead(int graph) {
    Library& l = Lib();
    auto it = graph == 0 || graph == -1 ? l.graphs.end() : l.graphs.find(graph);
    if (it == l.graphs.end()) return -1;
    Picture& p = *it->second.picture;
    if (p.file && !p.queued) {
        p.queued = true;
        AheadJob job;
        job.graph = graph;
        l.ahead.push_back(std::move(job));
    }
    return 0;
}

int LoadImageGraphAhead(const char* path) {
    const int graph = LoadImageGraphOnUse(path);
    DecodeGraphAhead(graph);
    return graph;
}

int PrefetchImage(const char* path) {
    if (!path) return -1;
    Library& l = Lib();
    for (const AheadJob& job : l.ahead)
        if (job.kind == AheadJob::Kind::picture && job.path == path) return 0;
    if (auto it = l.prefetched.find(path); it != l.prefetched.end() && !it->second.image.expired()) return 0;
    AheadJob job;
    job.kind = AheadJob::Kind::picture;
    job.path = path;
    l.ahead.push_back(std::move(job));
    return 0;
}

int PrefetchSound(const char* path) {
    if (!path) return -1;
    Library& l = Lib();
    for (const AheadJob& job : l.ahead)
        if (job.kind == AheadJob::Kind::sound && job.path == path) return 0;
    if (auto it = l.prefetchedSounds.find(path); it != l.prefetchedSounds.end() && !it->second.data.expired())
        return 0;
    AheadJob job;
    job.kind = AheadJob::Kind::sound;
    job.path = path;
    job.stream = l.soundLoadMode == 3;
    l.ahead.push_back(std::move(job));
    return 0;
}

int PrepareDecodingMemory(int64_t bytes) {
    if (bytes <= 0 || bytes >= (int64_t{32} << 20)) return -1;
    // Large pictures are taken from the heap, and what is freed there is kept for the next ones,
    // rather than each taking fresh memory from the system and giving it back.
    static const bool policy = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the most glibc allows
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        return true;
    }();
    (void)policy;
    AheadJob job;
    job.kind = AheadJob::Kind::memory;
    job.size = static_cast<size_t>(bytes);
    Lib().ahead.push_back(std::move(job));
    return 0;
}

int DecodeAhead(int budgetMicroseconds) {
    const Clock::time_point start = Clock::now();
    Library& l = Lib();
    // One step whatever the budget: a queue that only moves when frames are light could leave all
    // of it to the frame that needs the pictures. After it, a step is taken only when what it is
    // expected to cost fits in what is left.
    for (bool first = true; !l.ahead.empty(); first = false) {
        AheadJob& job = l.ahead.front();
        if (!first && MicrosSince(start) + EstimateStep(job) > budgetMicroseconds) break;
        if (RunStep(job)) l.ahead.pop_front();
        if (MicrosSince(start) >= budgetMicroseconds) break;
    }
    return static_cast<int>(l.ahead.size());
}

// ---- Drawing ----

int DrawGraphAt(int x, int y, int graph, int transparent) {
    Record("DrawGraphAt", {double(x), double(y), double(graph), double(transparent)});
    const GraphEntry* g = FindGraph(graph);
    if (!g) return -1;
    if (QueueBlitInLayer(*g, x, y, transparent != 0)) return 0;
    Library& l = Lib();
    // A picture that replaces the whole screen makes a pending clear needless.
    if (l.clearPending && x <= 0 && y <= 0 && int64_t{x} + g->w >= kScreenWidth &&
        int64_t{y} + g->h >= kScreenHeight && DrawsOpaque(*g, transparent != 0))
        l.clearPending = false;
    render::Blit(Screen(), TextureOf(*g), x, y, false, transparent != 0, l.draw);
    return 0;
}

int DrawGraphMirrored(int x, int y, int graph, int transparent) {
    Record("DrawGraphMirrored", {double(x), double(y), double(graph), double(transparent)});
    const GraphEntry* g = FindGraph(graph);
    if (!g) return -1;
    render::Blit(Screen(), TextureOf(*g), x, y, true, transparent != 0, Lib().draw);
    return 0;
}

int DrawGraphStretched(int x1, int y1, int x2, int y2, int graph, int transparent) {
    Record("DrawGraphStretched",
           {double(x1), double(y1), double(x2), double(y2), double(graph), double(transparent)});
    const GraphEntry* g = FindGraph(graph);
    if (!g) return -1;
    if (x2 - x1 == g->w && y2 - y1 == g->h) {
        render::Blit(Screen(), TextureOf(*g), x1, y1, false, transparent != 0, Lib().draw);
        return 0;
    }
    render::Affine f{double(x2 - x1) / g->w, 0, double(x1), 0, double(y2 - y1) / g->h, double(y1)};
    return DrawMapped(*g, f, transparent != 0);
}

int DrawGraphRotatedAbout(int x, int y, int cx, int cy, double scale, double angle, int graph,
                          int transparent, int mirror) {
    Record("DrawGraphRotatedAbout", {double(x), double(y), double(cx), double(cy), scale, angle,
                                     double(graph), double(transparent), double(mirror)});
    const GraphEntry* g = FindGraph(graph);
    if (!g) return -1;
    if (!std::isfinite(scale) || !std::isfinite(angle)) return 0;
    double c = std::cos(angle) * scale, s = std::sin(angle) * scale, m = mirror ? -1.0 : 1.0;
    // The pivot is a point of the picture as shown (mirrored or not): texel column u shows at
    // m u + u0, and the screen point is (x, y) + R S (m u + u0 - cx, v - cy).
    double u0 = mirror ? double(g->w) : 0.0;
    render::Affine f{c * m, -s, x + c * (u0 - cx) + s * cy, s * m, c, y + s * (u0 - cx) - c * cy};
    return DrawMapped(*g, f, transparent != 0);
}

int DrawGraphRotated(int x, int y, double scale, double angle, int graph, int transparent, int mirror) {
    Record("DrawGraphRotated",
           {double(x), double(y), scale, angle, double(graph), double(transparent), double(mirror)});
    const GraphEntry* g = FindGraph(graph);
    if (!g) return -1;
    if (!std::isfinite(scale) || !std::isfinite(angle)) return 0;
    // Unturned, unscaled pictures with an even size land on whole pixels: copy them straight.
    if (scale == 1.0 && angle == 0.0 && g->w % 2 == 0 && g->h % 2 == 0) {
        if (mirror == 0 && QueueBlitInLayer(*g, x - g->w / 2, y - g->h / 2, transparent != 0)) return 0;
        render::Blit(Screen(), TextureOf(*g), x - g->w / 2, y - g->h / 2, mirror != 0, transparent != 0,
                     Lib().draw);
        return 0;
    }
    double c = std::cos(angle) * scale, s = std::sin(angle) * scale, m = mirror ? -1.0 : 1.0;
    double hx = g->w / 2.0, hy = g->h / 2.0;
    // Screen = (x, y) + R S (m (u - hx), v - hy).
    render::Affine f{c * m, -s, x - c * m * hx + s * hy, s * m, c, y - s * m * hx - c * hy};
    return DrawMapped(*g, f, transparent != 0);
}

int DrawGraphWarped(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int graph,
                    int transparent) {
    Record("DrawGraphWarped", {double(x1), double(y1), double(x2), double(y2), double(x3), double(y3),
                               double(x4), double(y4), double(graph), double(transparent)});
    const GraphEntry* g = FindGraph(graph);
    if (!g) return -1;
    // Two triangles share the diagonal from top-left to bottom-right; span rules draw its pixels once.
    render::Point s[4] = {{double(x1), double(y1)},
                          {double(x2), double(y2)},
                          {double(x3), double(y3)},
                          {double(x4), double(y4)}};
    render::Point t[4] = {{0, 0}, {double(g->w), 0}, {double(g->w), double(g->h)}, {0, double(g->h)}};
    const int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
    Library& l = Lib();
    for (const auto& tri : tris) {
        render::Point ps[3] = {s[tri[0]], s[tri[1]], s[tri[2]]};
        render::Point pt[3] = {t[tri[0]], t[tri[1]], t[tri[2]]};
        render::Affine map;
        if (!TriangleMap(ps, pt, map)) continue;
        render::DrawTexturedPolygon(Screen(), TextureOf(*g), ps, 3, map, transparent != 0, l.draw,
                                    l.draw.bilinear);
    }
    return 0;
}

int DrawRectangle(int x1, int y1, int x2, int y2, unsigned int colour, int filled) {
    Record("DrawRectangle", {double(x1), double(y1), double(x2), double(y2), double(colour), double(filled)});
    const render::DrawState& st = Lib().draw;
    render::Surface dst = Screen();
    int xa = std::min(x1, x2), xb = std::max(x1, x2), ya = std::min(y1, y2), yb = std::max(y1, y2);
    if (xa == xb || ya == yb) return 0;
    if (filled) {
        render::FillRect(dst, xa, ya, xb, yb, colour, st);
    } else {
        render::FillRect(dst, xa, ya, xb, ya + 1, colour, st);
        if (yb - 1 > ya) render::FillRect(dst, xa, yb - 1, xb, yb, colour, st);
        render::FillRect(dst, xa, ya + 1, xa + 1, yb - 1, colour, st);
        if (xb - 1 > xa) render::FillRect(dst, xb - 1, ya + 1, xb, yb - 1, colour, st);
    }
    return 0;
}

int DrawLineSegment(int x1, int y1, int x2, int y2, unsigned int colour, int thickness) {
    Record("DrawLineSegment",
           {double(x1), double(y1), double(x2), double(y2), double(colour), double(thickness)});
    double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return 0;
    double half = std::max(thickness, 1) / 2.0;
    double nx = -dy / len * half, ny = dx / len * half;
    // Endpoints stand for pixel centres; the far end is not drawn.
    double ax = x1 + 0.5, ay = y1 + 0.5, bx = x2 + 0.5, by = y2 + 0.5;
    render::Point poly[4] = {{ax + nx, ay + ny}, {bx + nx, by + ny}, {bx - nx, by - ny}, {ax - nx, ay - ny}};
    render::FillPolygon(Screen(), poly, 4, colour, Lib().draw);
    return 0;
}

// ---- Blending ----

int SetBlendMode(int mode, int parameter) {
    Record("SetBlendMode", {double(mode), double(parameter)});
    render::DrawState& d = Lib().draw;
    d.mode = mode >= 0 && mode <= 4 ? mode : 0;
    d.param = Clamp255(parameter);
    return 0;
}

int SetDrawTint(int r, int g, int b) {
    Record("SetDrawTint", {double(r), double(g), double(b)});
    render::DrawState& d = Lib().draw;
    d.tintR = Clamp255(r);
    d.tintG = Clamp255(g);
    d.tintB = Clamp255(b);
    return 0;
}

// ---- Text ----

unsigned int MakeColorCode(int r, int g, int b) {
    return (static_cast<unsigned>(Clamp255(r)) << 16) | (static_cast<unsigned>(Clamp255(g)) << 8) |
           static_cast<unsigned>(Clamp255(b));
}

int DrawFormattedText(int x, int y, unsigned int colour, const char* format, ...) {
    char buffer[2048];
    buffer[0] = '\0';
    if (format) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer, sizeof(buffer), format, args);
        va_end(args);
    }
    Record("DrawFormattedText", {double(x), double(y), double(colour)}, 0, buffer);
    Library& l = Lib();
    l.text.Draw(Screen(), x, y, buffer, colour, l.draw);
    return 0;
}

int GetTextInkBox(const char* utf8, int* x0, int* y0, int* x1, int* y1) {
    int box[4] = {0, 0, 0, 0};
    const bool ink = Lib().text.InkBox(utf8, box[0], box[1], box[2], box[3]);
    int* out[4] = {x0, y0, x1, y1};
    for (int i = 0; i < 4; ++i)
        if (out[i]) *out[i] = box[i];
    return ink ? 0 : -1;
}

int SetDefaultFontType(int type) {
    Lib().text.SetType(type);
    return 0;
}

int SetDefaultFontThickness(int thickness) {
    Lib().text.SetThickness(thickness);
    return 0;
}

int SetDefaultFontSize(int size) {
    Lib().text.SetSize(size);
    return 0;
}

int SetDefaultFontFace(const char* face, int) {
    Lib().text.SetFace(face ? face : "");
    return 0;
}

int PrepareDefaultFont() {
    return Lib().text.Prepare() ? 0 : -1;
}

// ---- Sound ----

int SetSoundLoadMode(int mode) {
    Lib().soundLoadMode = mode;
    return 0;
}

int LoadSoundFile(const char* path, int buffers, int) {
    Library& l = Lib();
    const bool stream = l.soundLoadMode == 3;
    int handle = -1;
    uint64_t hash = 0;
    std::shared_ptr<SoundData> data = path ? TakePrefetchedSound(path, stream, hash) : nullptr;
    if (!data && path) {
        if (std::shared_ptr<const FileBytes> file = ReadFile(path))
            data = DecodeSoundStored(file, stream, hash);
    }
    if (data) {
        handle = NewHandle();
        l.mixer.Add(handle, data, buffers);
        l.soundData[handle] = {hash, data.get()};
    }
    Record("LoadSoundFile", {double(buffers)}, handle, path ? path : "");
    return handle;
}

int PlaySoundHandle(int sound, int type, int fromStart) {
    Record("PlaySoundHandle", {double(sound), double(type), double(fromStart)});
    if (sound == 0 || sound == -1) return -1;
    return Lib().mixer.Play(sound, type == kPlayLoop) ? 0 : -1;
}

int StopSoundHandle(int sound) {
    Record("StopSoundHandle", {double(sound)});
    if (sound == 0 || sound == -1) return -1;
    return Lib().mixer.StopSound(sound) ? 0 : -1;
}

int ReleaseSoundHandle(int sound, int) {
    Record("ReleaseSoundHandle", {double(sound)});
    if (sound == 0 || sound == -1) return -1;
    Library& l = Lib();
    if (!l.mixer.Release(sound)) return -1;
    // Its decoding waits in the store from now, once no other handle plays it.
    if (auto it = l.soundData.find(sound); it != l.soundData.end()) {
        const auto [hash, data] = it->second;
        l.soundData.erase(it);
        l.sounds.Released(hash, data);
    }
    return 0;
}

int IsSoundPlaying(int sound) {
    if (sound == 0 || sound == -1) return -1;
    return Lib().mixer.IsPlaying(sound);
}

int SetSoundVolume(int sound, int volume) {
    Record("SetSoundVolume", {double(sound), double(volume)});
    if (sound == 0 || sound == -1) return -1;
    return Lib().mixer.SetVolume(sound, volume) ? 0 : -1;
}

// ---- Input ----

int GetPadInputBits(int) {
    Library& l = Lib();
    if (l.windowOpen) return platform::window::PadBits() | l.scriptedPad;
    return l.scriptedPad;
}

int IsKeyHeld(int scanCode) {
    Library& l = Lib();
    if (std::find(l.scriptedKeys.begin(), l.scriptedKeys.end(), scanCode) != l.scriptedKeys.end()) return 1;
    return l.windowOpen && platform::window::KeyHeld(scanCode) ? 1 : 0;
}

// ---- Random numbers ----

int PickRandom(int max) {
    int result = 0;
    if (max > 0) {
        // Rejection keeps every value of 0..max equally likely.
        uint64_t range = static_cast<uint64_t>(max) + 1;
        uint64_t limit = (uint64_t{1} << 32) / range * range;
        uint64_t r;
        do r = Lib().rng();
        while (r >= limit);
        result = static_cast<int>(r % range);
    }
    Record("PickRandom", {double(max)}, result);
    return result;
}

// ---- Matrices ----

int MakeIdentityMatrix(Matrix* out) {
    if (!out) return -1;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out->m[r][c] = r == c ? 1.0f : 0.0f;
    return 0;
}

int MakeRotationZMatrix(Matrix* out, float angle) {
    if (MakeIdentityMatrix(out) != 0) return -1;
    float c = std::cos(angle), s = std::sin(angle);
    out->m[0][0] = c;
    out->m[0][1] = s;
    out->m[1][0] = -s;
    out->m[1][1] = c;
    return 0;
}

int MakeScaleMatrix(Matrix* out, float sx, float sy, float sz) {
    if (MakeIdentityMatrix(out) != 0) return -1;
    out->m[0][0] = sx;
    out->m[1][1] = sy;
    out->m[2][2] = sz;
    return 0;
}

int MakeTranslationMatrix(Matrix* out, float x, float y, float z) {
    if (MakeIdentityMatrix(out) != 0) return -1;
    out->m[3][0] = x;
    out->m[3][1] = y;
    out->m[3][2] = z;
    return 0;
}

int MultiplyMatrix(Matrix* out, const Matrix* a, const Matrix* b) {
    if (!out || !a || !b) return -1;
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a->m[i][k] * b->m[k][j];
            r.m[i][j] = sum;
        }
    *out = r;
    return 0;
}

int TransformVector(Vector3* out, const Vector3* in, const Matrix* m) {
    if (!out || !in || !m) return -1;
    float x = in->x, y = in->y, z = in->z;
    Vector3 r;
    r.x = x * m->m[0][0] + y * m->m[1][0] + z * m->m[2][0] + m->m[3][0];
    r.y = x * m->m[0][1] + y * m->m[1][1] + z * m->m[2][1] + m->m[3][1];
    r.z = x * m->m[0][2] + y * m->m[1][2] + z * m->m[2][2] + m->m[3][2];
    *out = r;
    return 0;
}

// ---- Harness controls ----

void SetHeadless(bool headless) {
    Lib().headless = headless;
}

bool IsHeadless() {
    return Lib().headless;
}

void SetPixelsDrawn(bool drawn) {
    Lib().pixelsDrawn = drawn;
}

void SetRandomSeed(uint32_t seed) {
    Library& l = Lib();
    l.rng.seed(seed);
    l.seedGiven = true;
}

void SetScriptedInput(int padBits, const std::vector<int>& heldKeys) {
    Library& l = Lib();
    l.scriptedPad = padBits;
    l.scriptedKeys = heldKeys;
}

const uint32_t* GetScreenPixels() {
    Settle();
    return Lib().screen.data();
}

uint32_t GetScreenPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
    Settle();
    return Lib().screen[static_cast<size_t>(y) * kScreenWidth + x];
}

bool SaveScreenPng(const char* path) {
    Settle();
    return platform::WritePng(path, Lib().screen.data(), kScreenWidth, kScreenHeight, kScreenWidth);
}

bool SaveWindowPng(const char* path) {
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    if (!Lib().windowOpen || !platform::window::Capture(pixels, w, h)) return false;
    return platform::WritePng(path, pixels.data(), w, h, w);
}

const uint32_t* GetGraphPixels(int graph, int* width, int* height, int* pitch) {
    const GraphEntry* g = FindGraph(graph);
    if (!g) return nullptr;
    const Image& image = g->image();
    if (width) *width = g->w;
    if (height) *height = g->h;
    if (pitch) *pitch = image.width;
    return image.pixels.data() + static_cast<size_t>(g->y) * image.width + g->x;
}

int CreateGraphFromPixels(int width, int height, const uint32_t* pixels) {
    if (!pixels || width <= 0 || height <= 0 || width > 16384 || height > 16384) return -1;
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    image->pixels.resize(static_cast<size_t>(width) * height);
    image->opaque = platform::Premultiply(pixels, image->pixels.data(), image->pixels.size());
    return AddGraph(OwnPicture(image), 0, 0, width, height);
}

int64_t GetPresentedFrameCount() {
    return Lib().frames;
}

int64_t GetDecodedImageCount() {
    return Lib().decodes;
}

void SetKeptDecodedBytes(int64_t bytes) {
    const size_t keep = bytes > 0 ? static_cast<size_t>(bytes) : 0;
    Lib().pictures.SetKeepBytes(keep);
    Lib().sounds.SetKeepBytes(keep);
}

void StartRecording() {
    Lib().recording = true;
}

void StopRecording() {
    Lib().recording = false;
}

void ClearRecordedCalls() {
    Lib().calls.clear();
}

const std::vector<RecordedCall>& GetRecordedCalls() {
    return Lib().calls;
}
