#pragma once
// Per-row inner loops of the software renderer, one specialisation per blend mode, tint, sampling
// and transparency, chosen once per draw call.
#include <cstdint>

namespace render::kernels {

// Modes as DrawState's, plus kAddFull and kSubtractFull: addition and subtraction at full strength,
// which need no scaling of the source.
inline constexpr int kAddFull = 5, kSubtractFull = 6;

struct BlendContext {
    int mode = 0;
    uint32_t k = 255;  // blend parameter, 0..255
    uint32_t tr = 255, tg = 255, tb = 255;
    bool tint = false;
};

struct SpanSource {
    const uint32_t* pixels;
    int width, height, pitch;
};

// d: first target pixel; s: first source pixel (read backwards when mirrored); n pixels.
using BlitFn = void (*)(uint32_t* d, const uint32_t* s, int n, const BlendContext& c);
// One row of a textured polygon: n target pixels from d on; u, v: texel position of the first
// pixel centre in 16.16 fixed point.
struct SpanRun {
    uint32_t* d;
    int n;
    int64_t u, v;
};
// All rows of one polygon; du, dv: texel steps per pixel, the same for every row.
using SpanFn = void (*)(const SpanRun* runs, int count, int64_t du, int64_t dv, const SpanSource& src,
                        const BlendContext& c);
using FillFn = void (*)(uint32_t* d, int n, uint32_t s, const BlendContext& c);
using CoverageFn = void (*)(uint32_t* d, const uint8_t* mask, int n, uint32_t colour, const BlendContext& c);

BlitFn SelectBlit(const BlendContext& c, bool transparent, bool mirror);
SpanFn SelectSpan(const BlendContext& c, bool transparent, bool bilinear);
FillFn SelectFill(const BlendContext& c);
CoverageFn SelectCoverage(const BlendContext& c);

// Addition and subtraction (c.mode 2, 3, kAddFull or kSubtractFull) treat every texel alike wherever it
// lands: out gets each texel as c tints and scales it, alpha cleared, so that drawing out at full
// strength untinted changes every pixel as drawing the picture with c does. out's rows are outPitch
// apart.
void ScaleTexels(const SpanSource& src, uint32_t* out, int outPitch, const BlendContext& c);

// Exact round(x / 255) for x in 0..65535.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// One premultiplied source pixel onto one opaque target pixel.
template <int Mode, bool Tint>
inline void BlendPixel(uint32_t& d, uint32_t s, const BlendContext& c) {
    uint32_t a = s >> 24, r = (s >> 16) & 255, g = (s >> 8) & 255, b = s & 255;
    if constexpr (Tint) {
        r = Div255(r * c.tr);
        g = Div255(g * c.tg);
        b = Div255(b * c.tb);
    }
    uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
    if constexpr (Mode == 0 || Mode == 1) {
        if constexpr (Mode == 1) {
            a = Div255(a * c.k);
            r = Div255(r * c.k);
            g = Div255(g * c.k);
            b = Div255(b * c.k);
        }
        uint32_t ia = 255 - a;
        dr = r + Div255(dr * ia);
        dg = g + Div255(dg * ia);
        db = b + Div255(db * ia);
    } else if constexpr (Mode == 2 || Mode == kAddFull) {
        // Div255(x * 255) is x: full strength leaves the source as it is.
        if constexpr (Mode == 2) {
            r = Div255(r * c.k);
            g = Div255(g * c.k);
            b = Div255(b * c.k);
        }
        dr = dr + r;
        dg = dg + g;
        db = db + b;
        dr = dr > 255 ? 255 : dr;
        dg = dg > 255 ? 255 : dg;
        db = db > 255 ? 255 : db;
    } else if constexpr (Mode == 3 || Mode == kSubtractFull) {
        uint32_t sr = r, sg = g, sb = b;
        if constexpr (Mode == 3) {
            sr = Div255(r * c.k);
            sg = Div255(g * c.k);
            sb = Div255(b * c.k);
        }
        dr = dr > sr ? dr - sr : 0;
        dg = dg > sg ? dg - sg : 0;
        db = db > sb ? db - sb : 0;
    } else {
        // Multiply by the straight colour, weighted by coverage: d (1 - a + a s) = d (255 - A + S) / 255.
        dr = Div255(dr * (255 - a + r));
        dg = Div255(dg * (255 - a + g));
        db = Div255(db * (255 - a + b));
    }
    d = 0xFF000000u | (dr << 16) | (dg << 8) | db;
}

}  // namespace render::kernels
