#pragma once
// The software renderer behind the drawing operations. Textures hold premultiplied 0xAARRGGBB
// pixels; the target is an opaque 0xFFRRGGBB surface.
#include <cstdint>

namespace render {

// Row loops may read and rewrite (unchanged) up to kSurfacePadding pixels past the end of a span,
// so a surface's buffer must extend that far past its last row.
inline constexpr int kSurfacePadding = 8;

struct Surface {
    uint32_t* pixels;
    int width, height, pitch;  // pitch in pixels
};

struct Texture {
    const uint32_t* pixels;
    int width, height, pitch;
    bool opaque = false;  // no pixel below alpha 255
    // When known, every texel outside [inkX0, inkX1) x [inkY0, inkY1) is 0 (clear): drawn with
    // transparency, such texels change nothing, so draws skip the screen area they cover.
    bool inkKnown = false;
    int inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;
    // With the rectangle, where known: every texel (x, y) with x + y outside [inkSum0, inkSum1] or
    // x - y outside [inkDiff0, inkDiff1] is clear too. Round pictures leave their corners out.
    int inkSum0 = -(1 << 30), inkSum1 = 1 << 30, inkDiff0 = -(1 << 30), inkDiff1 = 1 << 30;
    // When set, every pixel is uniformColour: an unscaled copy is a fill (a veil, a flash).
    bool uniform = false;
    uint32_t uniformColour = 0;
};

// The ink rectangle and diagonal bounds of a texture's pixels (see Texture), empty (all zero) when
// nothing is drawn, and whether all its pixels are one colour.
void FindInk(Texture& tex);

// Blend mode, its clamped parameter, tint and sampling: everything a draw call reads of the state.
struct DrawState {
    int mode = 0;     // 0 none, 1 alpha, 2 add, 3 subtract, 4 multiply
    int param = 255;  // 0..255
    int tintR = 255, tintG = 255, tintB = 255;
    bool bilinear = false;
};

// An affine map from screen positions (pixel centres) to texel positions: u = a x + b y + c, v = d x + e y +
// f.
struct Affine {
    double a, b, c, d, e, f;
};

struct Point {
    double x, y;
};

// The texture at (x, y) unscaled, optionally mirrored left to right.
void Blit(const Surface& dst, const Texture& tex, int x, int y, bool mirror, bool transparent,
          const DrawState& state);

// Fills the convex polygon (screen coordinates, pixel corners at integers) with texels through map.
void DrawTexturedPolygon(const Surface& dst, const Texture& tex, const Point* poly, int count,
                         const Affine& map, bool transparent, const DrawState& state, bool bilinear);

// One picture of an opaque layer: a textured convex polygon drawn without blending or tint, its
// transparency ignored.
struct LayerItem {
    Texture tex;
    Point poly[4];
    int count;
    Affine map;  // screen to texel, as for DrawTexturedPolygon
    bool bilinear;
};

// Draws the items as DrawTexturedPolygon would one after another (blend none), but writes each
// screen pixel at most once: the nearest item is drawn first and hides what lies under it.
void DrawOpaqueLayer(const Surface& dst, const LayerItem* items, int count);

// A solid colour (0x00RRGGBB) over [x1, x2) x [y1, y2).
void FillRect(const Surface& dst, int x1, int y1, int x2, int y2, uint32_t colour, const DrawState& state);

// A solid colour over a convex polygon.
void FillPolygon(const Surface& dst, const Point* poly, int count, uint32_t colour, const DrawState& state);

// An 8-bit coverage mask in a solid colour, top-left at (x, y).
void DrawCoverage(const Surface& dst, int x, int y, const uint8_t* mask, int width, int height, int pitch,
                  uint32_t colour, const DrawState& state);

// Turns the AVX2 row loops on or off (they are on where the processor has them); returns the old
// setting. Both paths give identical pixels; tests compare them.
bool SetSimd(bool enabled);

// Inverts a forward map of texel positions to screen positions: x = a u + b v + c, y = d u + e v + f.
bool InvertAffine(const Affine& forward, Affine& inverse);

}  // namespace render
