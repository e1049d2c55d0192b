/*
 * Blends rows of pixels into a surface one pixel at a time, taking them from a straight copy, an
 * affine walk through a texture, a solid colour or a coverage mask. The Select functions turn the
 * mode and tint flag of a BlendContext, plus the caller's own flags, into a pointer to a row loop
 * compiled for that combination, so the loop has no such choice left to make per pixel. The chosen
 * loop must be run with a context of the same mode and tint. ScaleTexels stands apart: it writes a
 * recoloured copy of a texture instead of blending.
 */
#include "platform/renderer_kernels.h"

#include <cstddef>

namespace render::kernels {

namespace {

// Six-bit weights: rows first, then columns, one truncation at the end (as the vector loop does).
inline uint32_t Bilerp(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t fx, uint32_t fy) {
    // The four weights add up to 64 * 64 = 4096, which the shift by 12 divides out, so a channel
    // can't exceed 255 or spill into its neighbour. With fy = 0, fx = 32 and channels 100 and 201
    // on the top row, l = 6400, r = 12864 and the result is 616448 >> 12 = 150.
    uint32_t out = 0, nfx = 64 - fx, nfy = 64 - fy;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t l = ((p00 >> shift) & 255) * nfy + ((p10 >> shift) & 255) * fy;
        uint32_t r = ((p01 >> shift) & 255) * nfy + ((p11 >> shift) & 255) * fy;
        out |= ((l * nfx + r * fx) >> 12) << shift;
    }
    return out;
}

inline int Clamp(int v, int hi) {
    return v < 0 ? 0 : v > hi ? hi : v;
}

// With Mirror, s must point at the last texel of the span, as reading runs backwards: n = 4 takes
// s[0], s[-1], s[-2], s[-3].
template <int Mode, bool Tint, bool Opaque, bool Mirror>
void BlitRow(uint32_t* d, const uint32_t* s, int n, const BlendContext& c) {
    for (int i = 0; i < n; ++i) {
        uint32_t p = Mirror ? s[-i] : s[i];
        // An opaque draw turns a clear texel into solid black, while a transparent one leaves the
        // destination untouched there in every mode, even 0.
        if constexpr (Opaque)
            p |= 0xFF000000u;
        else if (p == 0)
            continue;
        BlendPixel<Mode, Tint>(d[i], p, c);
    }
}

// u and v are 16.16 fixed-point texel positions, stepped by du and dv per screen pixel; a skipped
// texel still advances them.
template <int Mode, bool Tint, bool Opaque, bool Bilinear>
void SpanRow(uint32_t* d, int n, int64_t u, int64_t v, int64_t du, int64_t dv, const SpanSource& src,
             const BlendContext& c) {
    const int wm = src.width - 1, hm = src.height - 1;
    if constexpr (Bilinear) {
        // Texel centres lie at halves, so half a texel comes off first: u = 1.75 becomes 1.25,
        // which blends texel 1 with a quarter of texel 2 (fx = 16).
        u -= 32768;
        v -= 32768;
    }
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        uint32_t p;
        if constexpr (Bilinear) {
            int ix = static_cast<int>(u >> 16), iy = static_cast<int>(v >> 16);
            uint32_t fx = (static_cast<uint32_t>(u >> 8) & 255u) >> 2,
                     fy = (static_cast<uint32_t>(v >> 8) & 255u) >> 2;
            // Both neighbours are clamped separately, so a sample at or past the border repeats
            // the edge texel instead of reading outside the texture.
            int x0 = Clamp(ix, wm), x1 = Clamp(ix + 1, wm);
            const uint32_t* r0 = src.pixels + static_cast<size_t>(Clamp(iy, hm)) * src.pitch;
            const uint32_t* r1 = src.pixels + static_cast<size_t>(Clamp(iy + 1, hm)) * src.pitch;
            p = Bilerp(r0[x0], r0[x1], r1[x0], r1[x1], fx, fy);
        } else {
            int ix = Clamp(static_cast<int>(u >> 16), wm), iy = Clamp(static_cast<int>(v >> 16), hm);
            p = src.pixels[static_cast<size_t>(iy) * src.pitch + ix];
        }
        if constexpr (Opaque)
            p |= 0xFF000000u;
        else if (p == 0)
            continue;
        BlendPixel<Mode, Tint>(d[i], p, c);
    }
}

template <int Mode, bool Tint, bool Opaque, bool Bilinear>
void SpanRows(const SpanRun* runs, int count, int64_t du, int64_t dv, const SpanSource& src,
              const BlendContext& c) {
    for (int i = 0; i < count; ++i)
        SpanRow<Mode, Tint, Opaque, Bilinear>(runs[i].d, runs[i].n, runs[i].u, runs[i].v, du, dv, src, c);
}

template <int Mode, bool Tint>
void FillRow(uint32_t* d, int n, uint32_t s, const BlendContext& c) {
    // Unlike the texel loops, this neither skips 0 nor sets alpha: s must arrive ready for
    // BlendPixel.
    for (int i = 0; i < n; ++i) BlendPixel<Mode, Tint>(d[i], s, c);
}

template <int Mode, bool Tint>
void CoverageRow(uint32_t* d, const uint8_t* mask, int n, uint32_t colour, const BlendContext& c) {
    uint32_t r = (colour >> 16) & 255, g = (colour >> 8) & 255, b = colour & 255;
    for (int i = 0; i < n; ++i) {
        uint32_t a = mask[i];
        if (a == 0) continue;
        // Coverage becomes alpha and scales the colour to match, giving a premultiplied pixel: a =
        // 128 with r = 255 yields 128 in both. The top byte of colour is ignored.
        uint32_t p = (a << 24) | (Div255(r * a) << 16) | (Div255(g * a) << 8) | Div255(b * a);
        BlendPixel<Mode, Tint>(d[i], p, c);
    }
}

template <int Mode, bool Tint>
BlitFn PickBlit(bool transparent, bool mirror) {
    // The row templates take Opaque, the inverse of transparent, hence false in this branch.
    if (transparent) return mirror ? BlitRow<Mode, Tint, false, true> : BlitRow<Mode, Tint, false, false>;
    return mirror ? BlitRow<Mode, Tint, true, true> : BlitRow<Mode, Tint, true, false>;
}

template <int Mode, bool Tint>
SpanFn PickSpan(bool transparent, bool bilinear) {
    if (transparent) return bilinear ? SpanRows<Mode, Tint, false, true> : SpanRows<Mode, Tint, false, false>;
    return bilinear ? SpanRows<Mode, Tint, true, true> : SpanRows<Mode, Tint, true, false>;
}

// Turns the run-time mode into a template argument. Pick is a struct with a static Get because a
// function template can't be passed as a template parameter. A mode without a case of its own
// falls back to 0.
template <template <int, bool> class Pick, typename... Args>
auto ByMode(const BlendContext& c, Args... args) {
    switch (c.mode) {
        case 1:
            return c.tint ? Pick<1, true>::Get(args...) : Pick<1, false>::Get(args...);
        case 2:
            return c.tint ? Pick<2, true>::Get(args...) : Pick<2, false>::Get(args...);
        case 3:
            return c.tint ? Pick<3, true>::Get(args...) : Pick<3, false>::Get(args...);
        case 4:
            return c.tint ? Pick<4, true>::Get(args...) : Pick<4, false>::Get(args...);
        case kAddFull:
            return c.tint ? Pick<kAddFull, true>::Get(args...) : Pick<kAddFull, false>::Get(args...);
        case kSubtractFull:
            return c.tint ? Pick<kSubtractFull, true>::Get(args...)
                          : Pick<kSubtractFull, false>::Get(args...);
        default:
            return c.tint ? Pick<0, true>::Get(args...) : Pick<0, false>::Get(args...);
    }
}

template <int Mode, bool Tint>
struct BlitPick {
    static BlitFn Get(bool transparent, bool mirror) { return PickBlit<Mode, Tint>(transparent, mirror); }
};
template <int Mode, bool Tint>
struct SpanPick {
    static SpanFn Get(bool transparent, bool bilinear) { return PickSpan<Mode, Tint>(transparent, bilinear); }
};
template <int Mode, bool Tint>
struct FillPick {
    static FillFn Get() { return FillRow<Mode, Tint>; }
};
template <int Mode, bool Tint>
struct CoveragePick {
    static CoverageFn Get() { return CoverageRow<Mode, Tint>; }
};

}  // namespace

BlitFn SelectBlit(const BlendContext& c, bool transparent, bool mirror) {
    return ByMode<BlitPick>(c, transparent, mirror);
}

SpanFn SelectSpan(const BlendContext& c, bool transparent, bool bilinear) {
    return ByMode<SpanPick>(c, transparent, bilinear);
}

FillFn SelectFill(const BlendContext& c) {
    return ByMode<FillPick>(c);
}

CoverageFn SelectCoverage(const BlendContext& c) {
    return ByMode<CoveragePick>(c);
}

void ScaleTexels(const SpanSource& src, uint32_t* out, int outPitch, const BlendContext& c) {
    // Just the plain add and subtract modes multiply by k here; kAddFull and kSubtractFull get the
    // tint alone.
    const bool part = c.mode == 2 || c.mode == 3;
    for (int y = 0; y < src.height; ++y) {
        const uint32_t* row = src.pixels + static_cast<size_t>(y) * src.pitch;
        uint32_t* to = out + static_cast<size_t>(y) * outPitch;
        for (int x = 0; x < src.width; ++x) {
            uint32_t r = (row[x] >> 16) & 255, g = (row[x] >> 8) & 255, b = row[x] & 255;
            if (c.tint) {
                r = Div255(r * c.tr);
                g = Div255(g * c.tg);
                b = Div255(b * c.tb);
            }
            if (part) {
                r = Div255(r * c.k);
                g = Div255(g * c.k);
                b = Div255(b * c.k);
            }
            // The top byte stays 0, so the source alpha is dropped. In mode 2 without tint, a red
            // of 200 with k = 51 is stored as 40.
            to[x] = (r << 16) | (g << 8) | b;
        }
    }
}

}  // namespace render::kernels
