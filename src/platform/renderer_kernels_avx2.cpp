// AVX2 versions of the renderer's row loops, eight pixels at a time. They compute exactly what the
// scalar loops compute (same rounding in every step), so the two can be mixed freely. Everything in
// this file is compiled for AVX2 and only reached after the processor has been checked; it keeps
// its helpers local and uses no shared inline code for that reason. Only x86-64 has these loops;
// elsewhere Supported() is false and the entry points hand out the portable loops.
#include "platform/renderer_kernels_avx2.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#if defined(__x86_64__)

// Compiled before the target switch below, so that the check itself runs on any x86-64. It may be
// asked from a static initializer, before the processor model is filled in: hence the init.
namespace render::kernels::avx2 {
bool Supported() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
}  // namespace render::kernels::avx2

#pragma GCC target("avx2")
#include <immintrin.h>

namespace render::kernels::avx2 {

namespace {

struct Consts {
    __m256i k16;     // blend parameter in every 16-bit lane
    __m256i tint16;  // b, g, r, 255 per pixel in 16-bit lanes
};

// (t + (t >> 8)) >> 8 equals (t * 257) >> 16 for every t = x + 128 up to 65535: one multiply
// replaces two shifts and an add.
__attribute__((always_inline)) inline __m256i Div255(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

__attribute__((always_inline)) inline __m256i AlphaSpread(__m256i x16) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x16, 0xFF), 0xFF);
}

// Premultiplied source over opaque target, one half (four pixels in 16-bit lanes).
template <int Mode, bool Tint>
__attribute__((always_inline)) inline __m256i BlendHalf(__m256i s, __m256i d, const Consts& c) {
    const __m256i v255 = _mm256_set1_epi16(255);
    if constexpr (Tint) s = Div255(_mm256_mullo_epi16(s, c.tint16));
    if constexpr (Mode == 0 || Mode == 1) {
        if constexpr (Mode == 1) s = Div255(_mm256_mullo_epi16(s, c.k16));
        __m256i ia = _mm256_sub_epi16(v255, AlphaSpread(s));
        return _mm256_add_epi16(s, Div255(_mm256_mullo_epi16(d, ia)));
    } else {
        // Multiply: d (255 - A + S) / 255.
        __m256i m = _mm256_add_epi16(_mm256_sub_epi16(v255, AlphaSpread(s)), s);
        return Div255(_mm256_mullo_epi16(d, m));
    }
}

template <int Mode>
inline constexpr bool kAddOrSubtract = Mode == 2 || Mode == 3 || Mode == kAddFull || Mode == kSubtractFull;

// What addition and subtraction add or take away: the source tinted and scaled by the parameter,
// packed back into bytes (sources in 16-bit lanes, as for BlendUnpacked).
template <int Mode, bool Tint>
__attribute__((always_inline)) inline __m256i Addend(__m256i slo, __m256i shi, const Consts& c) {
    if constexpr (Tint) {
        slo = Div255(_mm256_mullo_epi16(slo, c.tint16));
        shi = Div255(_mm256_mullo_epi16(shi, c.tint16));
    }
    if constexpr (Mode == 2 || Mode == 3) {
        slo = Div255(_mm256_mullo_epi16(slo, c.k16));
        shi = Div255(_mm256_mullo_epi16(shi, c.k16));
    }
    return _mm256_packus_epi16(slo, shi);
}

template <int Mode>
__attribute__((always_inline)) inline __m256i AddAddend(__m256i d, __m256i addend) {
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    constexpr bool kAdd = Mode == 2 || Mode == kAddFull;
    return _mm256_or_si256(kAdd ? _mm256_adds_epu8(d, addend) : _mm256_subs_epu8(d, addend), opaque);
}

// Sources already in 16-bit lanes: slo holds what unpacklo_epi8 of eight packed pixels gives, shi
// what unpackhi gives.
template <int Mode, bool Tint>
__attribute__((always_inline)) inline __m256i BlendUnpacked(__m256i slo, __m256i shi, __m256i d,
                                                            const Consts& c) {
    const __m256i z = _mm256_setzero_si256();
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    if constexpr (kAddOrSubtract<Mode>) {
        return AddAddend<Mode>(d, Addend<Mode, Tint>(slo, shi, c));
    } else {
        __m256i dlo = _mm256_unpacklo_epi8(d, z), dhi = _mm256_unpackhi_epi8(d, z);
        __m256i lo = BlendHalf<Mode, Tint>(slo, dlo, c), hi = BlendHalf<Mode, Tint>(shi, dhi, c);
        return _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque);
    }
}

template <int Mode, bool Tint>
__attribute__((always_inline)) inline __m256i Blend8(__m256i s, __m256i d, const Consts& c) {
    if constexpr ((Mode == kAddFull || Mode == kSubtractFull) && !Tint) {
        // Whole bytes saturate alike: no need for 16-bit lanes.
        const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        return _mm256_or_si256(Mode == kAddFull ? _mm256_adds_epu8(d, s) : _mm256_subs_epu8(d, s), opaque);
    }
    const __m256i z = _mm256_setzero_si256();
    return BlendUnpacked<Mode, Tint>(_mm256_unpacklo_epi8(s, z), _mm256_unpackhi_epi8(s, z), d, c);
}

Consts MakeConsts(const BlendContext& c) {
    Consts k;
    k.k16 = _mm256_set1_epi16(static_cast<short>(c.k));
    k.tint16 = _mm256_setr_epi16(short(c.tb), short(c.tg), short(c.tr), 255, short(c.tb), short(c.tg),
                                 short(c.tr), 255, short(c.tb), short(c.tg), short(c.tr), 255, short(c.tb),
                                 short(c.tg), short(c.tr), 255);
    return k;
}

__attribute__((always_inline)) inline __m256i TailMask(int remaining) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(remaining), lanes);
}

// Target rows are padded (see Surface), so a tail block may be read and written whole: the lanes past
// the span get their old pixels back.
__attribute__((always_inline)) inline __m256i LoadTarget(const uint32_t* d) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
}

__attribute__((always_inline)) inline void StoreTail(uint32_t* d, __m256i mask, __m256i value) {
    __m256i old = LoadTarget(d);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_blendv_epi8(old, value, mask));
}

// Eight nearest texels onto the target: what every nearest row loop does once it has sampled.
// Whole: the block lies inside the span (i + 8 <= n), as every block but a row's last does.
template <int Mode, bool Tint, bool Opaque, bool Whole = false>
__attribute__((always_inline)) inline void PutNearest8(uint32_t* d, int i, int n, __m256i s,
                                                       const Consts& c) {
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    __m256i out;
    if constexpr (Opaque) {
        s = _mm256_or_si256(s, opaque);
        out = Mode == 0 && !Tint ? s : Blend8<Mode, Tint>(s, LoadTarget(d + i), c);
    } else {
        // Adding or taking away clear texels at full strength leaves the opaque target as it was:
        // drawing them costs less than the branch that skips them, which guesses wrong often.
        constexpr bool kFullStrength = (Mode == kAddFull || Mode == kSubtractFull) && !Tint;
        if (!kFullStrength && _mm256_testz_si256(s, s)) return;
        out = Blend8<Mode, Tint>(s, LoadTarget(d + i), c);
    }
    if (Whole || i + 8 <= n)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
    else
        StoreTail(d + i, TailMask(n - i), out);
}

// Runs block(i, whole) over a row of n pixels in blocks of eight, whole = std::true_type for every
// block inside the span and std::false_type for a last, partial one; step() moves on a block.
template <typename Block, typename Step>
__attribute__((always_inline)) inline void ForBlocks(int n, Block&& block, Step&& step) {
    int i = 0;
    for (; i + 8 <= n; i += 8, step()) block(i, std::true_type{});
    if (i < n) block(i, std::false_type{});
}

template <int Mode, bool Tint, bool Opaque, bool Mirror>
void BlitRow(uint32_t* d, const uint32_t* s, int n, const BlendContext& bc) {
    const Consts c = MakeConsts(bc);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i reverse = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i src = Mirror ? _mm256_permutevar8x32_epi32(
                                   _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s - i - 7)), reverse)
                             : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        if constexpr (Opaque) {
            src = _mm256_or_si256(src, opaque);
            if constexpr (Mode == 0 && !Tint) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), src);
                continue;
            }
        } else if (_mm256_testz_si256(src, src)) {
            continue;
        } else if constexpr (Mode == 0 && !Tint) {
            // Cut-out art: where every pixel is either solid or clear, the solid ones are copied.
            const __m256i solid = _mm256_cmpeq_epi32(_mm256_and_si256(src, opaque), opaque);
            const __m256i keyed = _mm256_or_si256(solid, _mm256_cmpeq_epi32(src, _mm256_setzero_si256()));
            if (_mm256_movemask_epi8(keyed) == -1) {
                __m256i* dp = reinterpret_cast<__m256i*>(d + i);
                _mm256_storeu_si256(dp, _mm256_blendv_epi8(_mm256_loadu_si256(dp), src, solid));
                continue;
            }
        }
        __m256i* dp = reinterpret_cast<__m256i*>(d + i);
        _mm256_storeu_si256(dp, Blend8<Mode, Tint>(src, _mm256_loadu_si256(dp), c));
    }
    if (i < n) {
        int rem = n - i;
        __m256i mask = TailMask(rem);
        __m256i src;
        if constexpr (Mirror) {
            // Lanes 8 - rem .. 7 of the block ending at s - i hold the pixels, backwards.
            __m256i rmask = _mm256_permutevar8x32_epi32(mask, reverse);
            src = _mm256_permutevar8x32_epi32(
                _mm256_maskload_epi32(reinterpret_cast<const int*>(s - i - 7), rmask), reverse);
        } else {
            src = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), mask);
        }
        if constexpr (Opaque) src = _mm256_or_si256(src, opaque);
        StoreTail(d + i, mask, Blend8<Mode, Tint>(src, LoadTarget(d + i), c));
    }
}

__attribute__((always_inline)) inline __m256i Clamp(__m256i v, __m256i hi) {
    return _mm256_min_epi32(_mm256_max_epi32(v, _mm256_setzero_si256()), hi);
}

// Row y's first texel: y and the pitch both fit 16 bits (see SelectSpan), so one 16-bit multiply-add
// gives the product, much sooner than a 32-bit multiply.
__attribute__((always_inline)) inline __m256i RowStart(__m256i y, int pitch) {
    return _mm256_madd_epi16(y, _mm256_set1_epi32(pitch));
}

__attribute__((always_inline)) inline __m128i Pair(const uint32_t* p) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}

__attribute__((always_inline)) inline __m256 Four(__m128i a, __m128i b, __m128i c, __m128i d) {
    return _mm256_castsi256_ps(_mm256_setr_m128i(_mm_unpacklo_epi64(a, b), _mm_unpacklo_epi64(c, d)));
}

// Rows mixed by (64 - fy, fy) byte weights, then columns by (64 - fx, fx) word weights: four channels
// of two pixels in 32-bit lanes.
__attribute__((always_inline)) inline __m256i Mix(__m256i rowPairs, __m256i wy, __m256i wx, __m256i order) {
    __m256i col = _mm256_maddubs_epi16(rowPairs, wy);
    return _mm256_srli_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(col, order), wx), 12);
}

// Bilinear samples of eight pixel centres, delivered in 16-bit lanes (see BlendUnpacked). Weights
// have six bits: each row pair is mixed with (64 - fy, fy), then the columns with (64 - fx, fx),
// and the sum is shifted down by 12. Pairs of neighbouring texels are read together; at the
// texture's edges the pair is moved inwards and the weight pinned, which equals clamping.
__attribute__((always_inline)) inline void SampleBilinear8(__m256i u, __m256i v, const SpanSource& src,
                                                           __m256i& slo, __m256i& shi) {
    const __m256i byte = _mm256_set1_epi32(255);
    __m256i ix = _mm256_srai_epi32(u, 16), iy = _mm256_srai_epi32(v, 16);
    __m256i fx = _mm256_and_si256(_mm256_srai_epi32(u, 8), byte),
            fy = _mm256_and_si256(_mm256_srai_epi32(v, 8), byte);
    const __m256i wm2 = _mm256_set1_epi32(src.width - 2), hm2 = _mm256_set1_epi32(src.height - 2);
    const __m256i full = _mm256_set1_epi32(256);
    fx = _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_setzero_si256(), ix), fx);
    fx = _mm256_blendv_epi8(fx, full, _mm256_cmpgt_epi32(ix, wm2));
    fy = _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_setzero_si256(), iy), fy);
    fy = _mm256_blendv_epi8(fy, full, _mm256_cmpgt_epi32(iy, hm2));
    __m256i x0 = Clamp(ix, wm2), y0 = Clamp(iy, hm2);
    __m256i row0 = _mm256_add_epi32(RowStart(y0, src.pitch), x0);
    // Scalar 64-bit loads of each texel pair beat gathers here. Pixels 0, 1, 4, 5 and 2, 3, 6, 7
    // go into separate registers: interleaving them with the next row's pairs then leaves pixel k
    // in the low lane and pixel k + 4 in the high lane of register k.
    alignas(32) uint32_t idx[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(idx), row0);
    const uint32_t* r0 = src.pixels;
    const uint32_t* r1 = src.pixels + src.pitch;
    __m256i t0a =
        _mm256_castps_si256(Four(Pair(r0 + idx[0]), Pair(r0 + idx[1]), Pair(r0 + idx[4]), Pair(r0 + idx[5])));
    __m256i t0b =
        _mm256_castps_si256(Four(Pair(r0 + idx[2]), Pair(r0 + idx[3]), Pair(r0 + idx[6]), Pair(r0 + idx[7])));
    __m256i t1a =
        _mm256_castps_si256(Four(Pair(r1 + idx[0]), Pair(r1 + idx[1]), Pair(r1 + idx[4]), Pair(r1 + idx[5])));
    __m256i t1b =
        _mm256_castps_si256(Four(Pair(r1 + idx[2]), Pair(r1 + idx[3]), Pair(r1 + idx[6]), Pair(r1 + idx[7])));
    const __m256i w64 = _mm256_set1_epi32(64);
    __m256i fx6 = _mm256_srli_epi32(fx, 2), fy6 = _mm256_srli_epi32(fy, 2);
    __m256i wy =
        _mm256_or_si256(_mm256_sub_epi32(w64, fy6), _mm256_slli_epi32(fy6, 8));  // bytes (64 - fy, fy)
    __m256i wx =
        _mm256_or_si256(_mm256_sub_epi32(w64, fx6), _mm256_slli_epi32(fx6, 16));  // words (64 - fx, fx)
    const __m256i order = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9,
                                           2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    // Register k holds pixels k (low lane) and k + 4 (high lane).
    __m256i out0 = Mix(_mm256_unpacklo_epi8(t0a, t1a), _mm256_shuffle_epi8(wy, _mm256_set1_epi16(0x0100)),
                       _mm256_shuffle_epi32(wx, 0x00), order);
    __m256i out1 = Mix(_mm256_unpackhi_epi8(t0a, t1a), _mm256_shuffle_epi8(wy, _mm256_set1_epi16(0x0504)),
                       _mm256_shuffle_epi32(wx, 0x55), order);
    __m256i out2 = Mix(_mm256_unpacklo_epi8(t0b, t1b), _mm256_shuffle_epi8(wy, _mm256_set1_epi16(0x0908)),
                       _mm256_shuffle_epi32(wx, 0xAA), order);
    __m256i out3 = Mix(_mm256_unpackhi_epi8(t0b, t1b), _mm256_shuffle_epi8(wy, _mm256_set1_epi16(0x0D0C)),
                       _mm256_shuffle_epi32(wx, 0xFF), order);
    slo = _mm256_packs_epi32(out0, out1);
    shi = _mm256_packs_epi32(out2, out3);
}

// Inside: every lane's texel lies in the picture, so nothing needs clamping.
template <bool Inside = false>
__attribute__((always_inline)) inline __m256i SampleNearest8(__m256i u, __m256i v, const SpanSource& src) {
    __m256i x = _mm256_srai_epi32(u, 16), y = _mm256_srai_epi32(v, 16);
    if constexpr (!Inside) {
        x = Clamp(x, _mm256_set1_epi32(src.width - 1));
        y = Clamp(y, _mm256_set1_epi32(src.height - 1));
    }
    // Eight scalar loads: the gather instruction is slower than them on some processors and no
    // faster on the rest.
    alignas(32) uint32_t idx[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(idx), _mm256_add_epi32(RowStart(y, src.pitch), x));
    const uint32_t* p = src.pixels;
    __m128i lo = _mm_cvtsi32_si128(static_cast<int>(p[idx[0]]));
    __m128i hi = _mm_cvtsi32_si128(static_cast<int>(p[idx[4]]));
    lo = _mm_insert_epi32(lo, static_cast<int>(p[idx[1]]), 1);
    hi = _mm_insert_epi32(hi, static_cast<int>(p[idx[5]]), 1);
    lo = _mm_insert_epi32(lo, static_cast<int>(p[idx[2]]), 2);
    hi = _mm_insert_epi32(hi, static_cast<int>(p[idx[6]]), 2);
    lo = _mm_insert_epi32(lo, static_cast<int>(p[idx[3]]), 3);
    hi = _mm_insert_epi32(hi, static_cast<int>(p[idx[7]]), 3);
    return _mm256_setr_m128i(lo, hi);
}

// The texel rows (or columns) that any eight neighbouring pixels stepping d apart can touch.
inline int64_t Reach(int64_t d) {
    const int64_t spread = 7 * (d < 0 ? -d : d);  // from the first lane to the last, 16.16
    return (spread + 65535) / 65536 + 1;
}

// Where eight neighbouring pixels of a span find their nearest texels: within `rows` neighbouring
// texel rows (none: no window) and eight neighbouring columns, or only four of them.
struct Window {
    int rows = 0;
    bool fourColumns = false;
};

// Four columns pay when they halve the row loads (three or four rows) or when the picture is too
// narrow for eight.
inline Window PickWindow(int64_t du, int64_t dv, const SpanSource& src) {
    constexpr int kMaxWindowRows = 4;
    const int64_t rows = Reach(dv);
    if (rows > kMaxWindowRows) return {};
    const bool wide = src.width >= 8 && du <= 65536 && du >= -65536;
    if (src.width >= 4 && Reach(du) <= 4 && (rows > 2 || !wide)) return {static_cast<int>(rows), true};
    return wide ? Window{static_cast<int>(rows), false} : Window{};
}

// The lowest texel column and row of a window of `columns` columns, kept inside the picture.
// Inside: the lowest lane's texel lies in the picture already.
template <bool Inside>
__attribute__((always_inline)) inline std::pair<int, int> WindowCorner(const SpanSource& src, int columns,
                                                                       int32_t uLow, int32_t vLow) {
    auto clamp = [](int32_t t, int hi) { return Inside ? t : t < 0 ? 0 : t > hi ? hi : t; };
    const int column = clamp(uLow >> 16, src.width - 1);
    return {column > src.width - columns ? src.width - columns : column, clamp(vLow >> 16, src.height - 1)};
}

// Nearest texels of eight pixels that lie within `rows` neighbouring texel rows and eight
// neighbouring columns: a row load and a lane shuffle per texel row replace the eight single loads.
// uLow, vLow: the lowest texel position of the eight in each direction (the first lane's or the
// last lane's), kept in scalar registers by the caller.
template <bool Inside>
__attribute__((always_inline)) inline __m256i SampleWindow8(__m256i x, __m256i y, const SpanSource& src,
                                                            int rows, int32_t uLow, int32_t vLow) {
    const auto [column, row] = WindowCorner<Inside>(src, 8, uLow, vLow);
    const __m256i lane = _mm256_sub_epi32(x, _mm256_set1_epi32(column));
    const uint32_t* p = src.pixels + static_cast<size_t>(row) * src.pitch + column;
    __m256i s = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), lane);
    for (int k = 1; k < rows && row + k < src.height; ++k) {
        p += src.pitch;
        const __m256i t =
            _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), lane);
        s = _mm256_blendv_epi8(s, t, _mm256_cmpgt_epi32(y, _mm256_set1_epi32(row + k - 1)));
    }
    return s;
}

// The same within four columns: two texel rows share a register (the second in the upper half), so
// one lane shuffle serves both and four rows take two.
template <bool Inside>
__attribute__((always_inline)) inline __m256i SampleNarrowWindow8(__m256i x, __m256i y, const SpanSource& src,
                                                                  int rows, int32_t uLow, int32_t vLow) {
    const auto [column, row] = WindowCorner<Inside>(src, 4, uLow, vLow);
    const __m256i below = _mm256_sub_epi32(y, _mm256_set1_epi32(row));
    const __m256i lane =
        _mm256_add_epi32(_mm256_sub_epi32(x, _mm256_set1_epi32(column)),
                         _mm256_slli_epi32(_mm256_and_si256(below, _mm256_set1_epi32(1)), 2));
    // Rows past the picture's last, which no lane picks, are read as rows inside it.
    const size_t pitch = static_cast<size_t>(src.pitch);
    const uint32_t* const a = src.pixels + row * pitch + column;
    auto pair = [&](const uint32_t* top, const uint32_t* next) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(next));
        return _mm256_permutevar8x32_epi32(_mm256_inserti128_si256(_mm256_castsi128_si256(t), b, 1), lane);
    };
    const __m256i s = pair(a, row + 1 < src.height ? a + pitch : a);
    if (rows <= 2) return s;
    const uint32_t* const c = row + 2 < src.height ? a + 2 * pitch : a;
    const uint32_t* const d = row + 3 < src.height ? c + pitch : c;
    return _mm256_blendv_epi8(s, pair(c, d), _mm256_cmpgt_epi32(below, _mm256_set1_epi32(1)));
}

// Inside: every lane's texel lies in the picture, so nothing needs clamping.
template <bool Inside = false>
__attribute__((always_inline)) inline __m256i SampleWindowed8(__m256i u, __m256i v, const SpanSource& src,
                                                              Window window, int32_t uLow, int32_t vLow) {
    __m256i x = _mm256_srai_epi32(u, 16), y = _mm256_srai_epi32(v, 16);
    if constexpr (!Inside) {
        x = Clamp(x, _mm256_set1_epi32(src.width - 1));
        y = Clamp(y, _mm256_set1_epi32(src.height - 1));
    }
    return window.fourColumns ? SampleNarrowWindow8<Inside>(x, y, src, window.rows, uLow, vLow)
                              : SampleWindow8<Inside>(x, y, src, window.rows, uLow, vLow);
}

template <int Mode, bool Tint, bool Opaque, bool Bilinear>
__attribute__((always_inline)) inline void SpanRow(uint32_t* d, int n, int64_t u64, int64_t v64, int64_t du64,
                                                   int64_t dv64, const SpanSource& src, const Consts& c,
                                                   Window window) {
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    if constexpr (Bilinear) {
        u64 -= 32768;
        v64 -= 32768;
    }
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const int du = static_cast<int>(du64), dv = static_cast<int>(dv64);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(u64)),
                                 _mm256_mullo_epi32(lanes, _mm256_set1_epi32(du)));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(v64)),
                                 _mm256_mullo_epi32(lanes, _mm256_set1_epi32(dv)));
    const __m256i du8 = _mm256_set1_epi32(du * 8), dv8 = _mm256_set1_epi32(dv * 8);
    const __m256i alpha16 = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    // The lowest lane positions, stepped in scalar registers with the lanes' 32-bit wrap.
    uint32_t uLow = static_cast<uint32_t>(u64) + (du < 0 ? 7u * static_cast<uint32_t>(du) : 0u);
    uint32_t vLow = static_cast<uint32_t>(v64) + (dv < 0 ? 7u * static_cast<uint32_t>(dv) : 0u);
    const uint32_t du8s = 8u * static_cast<uint32_t>(du), dv8s = 8u * static_cast<uint32_t>(dv);
    if constexpr (!Bilinear) {
        // Positions move in a straight line: when the first and last blocks' lanes sample inside the
        // picture, every lane of every block does.
        const uint32_t last = static_cast<uint32_t>((n - 1) / 8);
        const uint32_t spreadU = 7u * static_cast<uint32_t>(du < 0 ? -du : du);
        const uint32_t spreadV = 7u * static_cast<uint32_t>(dv < 0 ? -dv : dv);
        const uint32_t limitU = static_cast<uint32_t>(src.width) << 16;
        const uint32_t limitV = static_cast<uint32_t>(src.height) << 16;
        auto within = [&](uint32_t lowU, uint32_t lowV) {
            return lowU < limitU && lowU + spreadU < limitU && lowV < limitV && lowV + spreadV < limitV;
        };
        if (within(uLow, vLow) && within(uLow + last * du8s, vLow + last * dv8s)) {
            auto step = [&] {
                u = _mm256_add_epi32(u, du8);
                v = _mm256_add_epi32(v, dv8);
                uLow += du8s;
                vLow += dv8s;
            };
            if (window.rows == 0) {
                ForBlocks(
                    n,
                    [&](int i, auto whole) {
                        PutNearest8<Mode, Tint, Opaque, whole>(d, i, n, SampleNearest8<true>(u, v, src), c);
                    },
                    step);
                return;
            }
            ForBlocks(
                n,
                [&](int i, auto whole) {
                    const __m256i s = SampleWindowed8<true>(u, v, src, window, static_cast<int32_t>(uLow),
                                                            static_cast<int32_t>(vLow));
                    PutNearest8<Mode, Tint, Opaque, whole>(d, i, n, s, c);
                },
                step);
            return;
        }
    }
    for (int i = 0; i < n;
         i += 8, u = _mm256_add_epi32(u, du8), v = _mm256_add_epi32(v, dv8), uLow += du8s, vLow += dv8s) {
        __m256i slo, shi;
        if constexpr (Bilinear) {
            SampleBilinear8(u, v, src, slo, shi);
        } else {
            __m256i s = window.rows > 0 ? SampleWindowed8(u, v, src, window, static_cast<int32_t>(uLow),
                                                          static_cast<int32_t>(vLow))
                                        : SampleNearest8(u, v, src);
            PutNearest8<Mode, Tint, Opaque>(d, i, n, s, c);
            continue;
        }
        if constexpr (Opaque) {
            slo = _mm256_or_si256(slo, alpha16);
            shi = _mm256_or_si256(shi, alpha16);
        } else {
            __m256i any = _mm256_or_si256(slo, shi);
            if (_mm256_testz_si256(any, any)) continue;
        }
        __m256i out;
        if constexpr (Mode == 0 && !Tint && Opaque) {
            // Blend none of solid texels: the texel replaces the pixel, whatever was there.
            out = _mm256_or_si256(_mm256_packus_epi16(slo, shi), opaque);
        } else {
            out = BlendUnpacked<Mode, Tint>(slo, shi, LoadTarget(d + i), c);
        }
        if (i + 8 <= n)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
        else
            StoreTail(d + i, TailMask(n - i), out);
    }
}

// Magnified rows: lane k's texel position less the lowest lane's, k d - low, for the given lanes.
__attribute__((always_inline)) inline __m256i LaneOffsets(__m256i lanes, int d, uint32_t low) {
    return _mm256_sub_epi32(_mm256_mullo_epi32(lanes, _mm256_set1_epi32(d)),
                            _mm256_set1_epi32(static_cast<int>(low)));
}

// Lane k crosses into the next column (row) when the lowest lane's fraction > 65535 - its offset:
// compared as signed 16-bit halves after flipping their top bits (see Biased).
__attribute__((always_inline)) inline __m256i CrossThresholds(__m256i offU, __m256i offV) {
    const __m256i top = _mm256_set1_epi32(static_cast<int>(0xFFFFu ^ 0x8000u));
    return _mm256_or_si256(_mm256_xor_si256(offU, top), _mm256_slli_epi32(_mm256_xor_si256(offV, top), 16));
}

// The fractions of texel positions u and v in the low and high 16 bits.
inline int Fractions(uint32_t u, uint32_t v) {
    return static_cast<int>((u & 0xFFFFu) | (v << 16));
}

// The same with their top bits flipped, for signed compares against CrossThresholds.
inline int Biased(uint32_t u, uint32_t v) {
    return Fractions(u, v) ^ static_cast<int>(0x80008000u);
}

// Whether `span` neighbouring steps of du and dv stay under a texel either way.
inline bool StepsUnderATexel(int64_t du, int64_t dv, int span, const SpanSource& src) {
    return src.width >= 2 && src.height >= 2 && span * du < 65536 && span * du > -65536 &&
           span * dv < 65536 && span * dv > -65536;
}

// What the magnified and quad loops keep of a span's steps: the lowest lane's position relative to
// lane 0 (lane `lowest` when stepping backwards), each lane's offset from it, and the last texel
// positions (16.16) from which the next column or row is still inside the picture.
struct LaneSpread {
    uint32_t lowU, lowV, limitU, limitV;
    __m256i offU, offV;

    LaneSpread(int du, int dv, uint32_t lowest, const SpanSource& src)
        : lowU(du < 0 ? lowest * static_cast<uint32_t>(du) : 0u),
          lowV(dv < 0 ? lowest * static_cast<uint32_t>(dv) : 0u),
          limitU(static_cast<uint32_t>(src.width - 1) << 16),
          limitV(static_cast<uint32_t>(src.height - 1) << 16) {
        const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        offU = LaneOffsets(lanes, du, lowU);
        offV = LaneOffsets(lanes, dv, lowV);
    }
};

// Pictures magnified so far that eight neighbouring pixels step less than a texel either way: the
// eight sample at most the two by two texels from the lowest lane's texel on. Away from the last
// column and row (where nothing needs clamping) those four are read into one register, and a lane
// takes the next column (row) exactly when its offset from the lowest lane plus the lowest lane's
// fraction reaches a whole texel: one 16-bit compare of the fractions against per-lane thresholds.
class Magnified {
  public:
    static bool Fits(int64_t du, int64_t dv, const SpanSource& src) {
        return StepsUnderATexel(du, dv, 7, src);
    }

    Magnified(int du, int dv, const SpanSource& src)
        : spread_(du, dv, 7, src), thresholds_(CrossThresholds(spread_.offU, spread_.offV)) {}

    template <int Mode, bool Tint, bool Opaque>
    __attribute__((always_inline)) void Row(uint32_t* d, int n, int64_t u64, int64_t v64, int64_t du,
                                            int64_t dv, const SpanSource& src, const Consts& c,
                                            Window window) const {
        // The lowest lane positions, stepped with the lanes' 32-bit wrap.
        uint32_t uLow = static_cast<uint32_t>(u64) + spread_.lowU,
                 vLow = static_cast<uint32_t>(v64) + spread_.lowV;
        const uint32_t du8 = 8u * static_cast<uint32_t>(du), dv8 = 8u * static_cast<uint32_t>(dv);
        // In locals: target stores could alias the members, as far as the compiler can tell.
        const uint32_t limitU = spread_.limitU, limitV = spread_.limitV;
        const uint32_t* const pixels = src.pixels;
        const size_t pitch = static_cast<size_t>(src.pitch);
        const __m256i thresholds = thresholds_;
        // The lowest lane's fractions, biased, in the 16-bit halves of every lane: a 16-bit add steps
        // them with the fractions' own wrap.
        const __m256i step = _mm256_set1_epi32(Fractions(du8, dv8));
        __m256i fractions = _mm256_set1_epi32(Biased(uLow, vLow));
        // Positions move in a straight line: when the first and last blocks read inside the picture,
        // every block does, and the loop runs without asking.
        const uint32_t last = static_cast<uint32_t>((n - 1) / 8);
        const bool inside =
            uLow < limitU && vLow < limitV && uLow + last * du8 < limitU && vLow + last * dv8 < limitV;
        auto block = [&](int i, auto whole) {
            __m256i s;
            if (inside || (uLow < limitU && vLow < limitV)) {
                const uint32_t* p = pixels + (vLow >> 16) * pitch + (uLow >> 16);
                const __m128i quad =
                    _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                       _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + pitch)));
                // Bit 15 of a lane says it crosses the column, bit 16 the row: texel 0..3 of the four.
                const __m256i pick = _mm256_srli_epi32(_mm256_cmpgt_epi16(fractions, thresholds), 15);
                s = _mm256_castps_si256(
                    _mm256_permutevar_ps(_mm256_castsi256_ps(_mm256_broadcastsi128_si256(quad)), pick));
            } else {
                const __m256i u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(uLow)), spread_.offU);
                const __m256i v = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(vLow)), spread_.offV);
                s = window.rows > 0 ? SampleWindowed8(u, v, src, window, static_cast<int32_t>(uLow),
                                                      static_cast<int32_t>(vLow))
                                    : SampleNearest8(u, v, src);
            }
            PutNearest8<Mode, Tint, Opaque, whole>(d, i, n, s, c);
        };
        ForBlocks(n, block, [&] {
            uLow += du8;
            vLow += dv8;
            fractions = _mm256_add_epi16(fractions, step);
        });
    }

  private:
    LaneSpread spread_;
    __m256i thresholds_;
};

// Pictures magnified more than three times: four neighbouring pixels step less than a texel either
// way, so each half of a block of eight samples at most the two by two texels from its own lowest
// lane's texel on. The two quads share a register, one in each 128-bit half, and an in-lane shuffle
// picks each lane's texel as the magnified loop does. The fractions of both halves' lowest lanes are
// kept biased in 16-bit lanes and stepped by a 16-bit add, which wraps as the fractions do.
class Quads {
  public:
    static bool Fits(int64_t du, int64_t dv, const SpanSource& src) {
        return StepsUnderATexel(du, dv, 3, src);
    }

    Quads(int du, int dv, const SpanSource& src) : spread_(du, dv, 3, src) {
        const __m256i quarter = _mm256_setr_epi32(0, 1, 2, 3, 0, 1, 2, 3);
        thresholds_ =
            CrossThresholds(LaneOffsets(quarter, du, spread_.lowU), LaneOffsets(quarter, dv, spread_.lowV));
        const uint32_t du8 = 8u * static_cast<uint32_t>(du), dv8 = 8u * static_cast<uint32_t>(dv);
        step_ = _mm256_set1_epi32(Fractions(du8, dv8));
        du8_ = du8;
        dv8_ = dv8;
        halfU_ = 4u * static_cast<uint32_t>(du);
        halfV_ = 4u * static_cast<uint32_t>(dv);
    }

    template <int Mode, bool Tint, bool Opaque>
    __attribute__((always_inline)) void Row(uint32_t* d, int n, int64_t u64, int64_t v64,
                                            const SpanSource& src, const Consts& c, Window window) const {
        // The lowest lane positions of the first half, stepped with the lanes' 32-bit wrap; the second
        // half's lie four steps on.
        uint32_t uLow = static_cast<uint32_t>(u64) + spread_.lowU,
                 vLow = static_cast<uint32_t>(v64) + spread_.lowV;
        const uint32_t du8 = du8_, dv8 = dv8_;
        const uint32_t halfU = halfU_, halfV = halfV_, limitU = spread_.limitU, limitV = spread_.limitV;
        const uint32_t* const pixels = src.pixels;
        const size_t pitch = static_cast<size_t>(src.pitch);
        const __m256i thresholds = thresholds_, step = step_;
        __m256i fractions = _mm256_setr_m128i(_mm_set1_epi32(Biased(uLow, vLow)),
                                              _mm_set1_epi32(Biased(uLow + halfU, vLow + halfV)));
        // Positions move in a straight line: when the first and last blocks read inside the picture,
        // every block does, and the loop runs without asking.
        const uint32_t last = static_cast<uint32_t>((n - 1) / 8);
        auto within = [&](uint32_t u, uint32_t v) {
            return u < limitU && v < limitV && u + halfU < limitU && v + halfV < limitV;
        };
        const bool inside = within(uLow, vLow) && within(uLow + last * du8, vLow + last * dv8);
        auto block = [&](int i, auto whole) {
            const uint32_t uHigh = uLow + halfU, vHigh = vLow + halfV;
            __m256i s;
            if (inside || within(uLow, vLow)) {
                const uint32_t* p = pixels + (vLow >> 16) * pitch + (uLow >> 16);
                const uint32_t* q = pixels + (vHigh >> 16) * pitch + (uHigh >> 16);
                const __m128i low =
                    _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                       _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + pitch)));
                const __m128i high =
                    _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(q)),
                                       _mm_loadl_epi64(reinterpret_cast<const __m128i*>(q + pitch)));
                // Bit 15 of a lane says it crosses the column, bit 16 the row: texel 0..3 of its quad.
                const __m256i pick = _mm256_srli_epi32(_mm256_cmpgt_epi16(fractions, thresholds), 15);
                s = _mm256_castps_si256(
                    _mm256_permutevar_ps(_mm256_castsi256_ps(_mm256_setr_m128i(low, high)), pick));
            } else {
                const __m256i u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(uLow)), spread_.offU);
                const __m256i v = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(vLow)), spread_.offV);
                s = window.rows > 0
                        ? SampleWindowed8(u, v, src, window, LowestLane(uLow, halfU), LowestLane(vLow, halfV))
                        : SampleNearest8(u, v, src);
            }
            PutNearest8<Mode, Tint, Opaque, whole>(d, i, n, s, c);
        };
        ForBlocks(n, block, [&] {
            uLow += du8;
            vLow += dv8;
            fractions = _mm256_add_epi16(fractions, step);
        });
    }

  private:
    // The lowest lane position of all eight, from the first half's: the second half's when stepping
    // backwards.
    static int32_t LowestLane(uint32_t low, uint32_t half) {
        return static_cast<int32_t>(static_cast<int32_t>(half) < 0 ? low + half : low);
    }

    LaneSpread spread_;
    uint32_t halfU_, halfV_, du8_, dv8_;
    __m256i thresholds_, step_;
};

// Rows that keep to one texel row (no step in v along the row) read the same two texel rows with the
// same vertical weight at every pixel: those rows are mixed once per texel into a line of 16-bit
// channels, and each pixel then only mixes two neighbours of that line. The sums are the ones
// SampleBilinear8 forms, so the pixels are the same.
constexpr int kLineMax = 1024;

struct Line {
    alignas(32) uint64_t mixed[kLineMax + 8];  // b, g, r, a of one texel column, 16 bits each
    int32_t marked[kLineMax + 2];              // texels before index k that add anything
    int lo = 0;                                // texture column of mixed[0]
};

// The columns [x0, x1] of the texel row pair at v, mixed by its vertical weight.
__attribute__((always_inline)) inline void MixLine(Line& line, int x0, int x1, int v, const SpanSource& src) {
    int iy = v >> 16, fy = (v >> 8) & 255;
    const int hm2 = src.height - 2;
    if (iy < 0) fy = 0;
    if (iy > hm2) fy = 256;
    iy = iy < 0 ? 0 : iy > hm2 ? hm2 : iy;
    const int fy6 = fy >> 2;
    const __m256i wy = _mm256_set1_epi16(static_cast<short>((fy6 << 8) | (64 - fy6)));
    const uint32_t* r0 = src.pixels + static_cast<size_t>(iy) * src.pitch;
    const uint32_t* r1 = r0 + src.pitch;
    line.lo = x0;
    for (int x = x0; x <= x1; x += 8) {
        __m256i a, b;
        if (x1 + 1 - x >= 8) {
            a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r0 + x));
            b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r1 + x));
        } else {
            // The texture may end right after column x1: read no further.
            const __m256i mask = TailMask(x1 + 1 - x);
            a = _mm256_maskload_epi32(reinterpret_cast<const int*>(r0 + x), mask);
            b = _mm256_maskload_epi32(reinterpret_cast<const int*>(r1 + x), mask);
        }
        __m256i m01 = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a, b), wy);  // texels 0, 1 | 4, 5
        __m256i m23 = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a, b), wy);  // texels 2, 3 | 6, 7
        __m256i* out = reinterpret_cast<__m256i*>(line.mixed + (x - x0));
        _mm256_storeu_si256(out, _mm256_permute2x128_si256(m01, m23, 0x20));
        _mm256_storeu_si256(out + 1, _mm256_permute2x128_si256(m01, m23, 0x31));
    }
}

// Counts the texels that change the target, so that runs of pixels between clear texels are
// skipped whole. Addition and subtraction ignore alpha: a black texel adds nothing.
template <int Mode>
__attribute__((always_inline)) inline void MarkLine(Line& line, int count) {
    constexpr bool kColourOnly = Mode == 2 || Mode == 3 || Mode == kAddFull || Mode == kSubtractFull;
    const uint64_t keep = kColourOnly ? 0x0000FFFFFFFFFFFFull : ~0ull;
    line.marked[0] = 0;
    for (int k = 0; k < count; ++k) line.marked[k + 1] = line.marked[k] + ((line.mixed[k] & keep) != 0);
}

// Eight pixels from the line: the same column clamping and weight pinning as SampleBilinear8.
__attribute__((always_inline)) inline void SampleLine8(__m256i u, const Line& line, int wm2, __m256i& slo,
                                                       __m256i& shi) {
    __m256i ix = _mm256_srai_epi32(u, 16);
    __m256i fx = _mm256_and_si256(_mm256_srai_epi32(u, 8), _mm256_set1_epi32(255));
    const __m256i wm2v = _mm256_set1_epi32(wm2);
    fx = _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_setzero_si256(), ix), fx);
    fx = _mm256_blendv_epi8(fx, _mm256_set1_epi32(256), _mm256_cmpgt_epi32(ix, wm2v));
    __m256i k = _mm256_sub_epi32(Clamp(ix, wm2v), _mm256_set1_epi32(line.lo));
    alignas(32) uint32_t idx[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(idx), k);
    const __m256i w64 = _mm256_set1_epi32(64);
    __m256i fx6 = _mm256_srli_epi32(fx, 2);
    __m256i wx = _mm256_or_si256(_mm256_sub_epi32(w64, fx6), _mm256_slli_epi32(fx6, 16));
    const __m256i order = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9,
                                           2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    auto pair = [&](int p) {
        return _mm256_setr_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line.mixed + idx[p])),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.mixed + idx[p + 4])));
    };
    // Register p holds pixels p (low lane) and p + 4 (high lane), as in SampleBilinear8.
    auto mix = [&](int p, __m256i w) {
        return _mm256_srli_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(pair(p), order), w), 12);
    };
    slo = _mm256_packs_epi32(mix(0, _mm256_shuffle_epi32(wx, 0x00)), mix(1, _mm256_shuffle_epi32(wx, 0x55)));
    shi = _mm256_packs_epi32(mix(2, _mm256_shuffle_epi32(wx, 0xAA)), mix(3, _mm256_shuffle_epi32(wx, 0xFF)));
}

template <int Mode, bool Tint, bool Opaque>
__attribute__((always_inline)) inline void LevelRow(uint32_t* d, int n, int u0, int du, Line& line, int count,
                                                    const SpanSource& src, const Consts& c) {
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i alpha16 = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    const int wm2 = src.width - 2;
    __m256i u = _mm256_add_epi32(
        _mm256_set1_epi32(u0),
        _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(du)));
    const __m256i du8 = _mm256_set1_epi32(du * 8);
    if constexpr (!Opaque)
        if (line.marked[count] == 0) return;
    for (int i = 0; i < n; i += 8, u = _mm256_add_epi32(u, du8)) {
        if constexpr (!Opaque) {
            // Columns of the first and last lane bound the block's texels (the steps are even).
            int a = _mm256_extract_epi32(u, 0) >> 16, b = _mm256_extract_epi32(u, 7) >> 16;
            if (a > b) std::swap(a, b);
            a = (a < 0 ? 0 : a > wm2 ? wm2 : a) - line.lo;
            b = (b < 0 ? 0 : b > wm2 ? wm2 : b) - line.lo;
            if (line.marked[b + 2] == line.marked[a]) continue;
        }
        __m256i slo, shi;
        SampleLine8(u, line, wm2, slo, shi);
        if constexpr (Opaque) {
            slo = _mm256_or_si256(slo, alpha16);
            shi = _mm256_or_si256(shi, alpha16);
        } else {
            __m256i any = _mm256_or_si256(slo, shi);
            if (_mm256_testz_si256(any, any)) continue;
        }
        __m256i out;
        if constexpr (Mode == 0 && !Tint && Opaque)
            out = _mm256_or_si256(_mm256_packus_epi16(slo, shi), opaque);
        else
            out = BlendUnpacked<Mode, Tint>(slo, shi, LoadTarget(d + i), c);
        if (i + 8 <= n)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
        else
            StoreTail(d + i, TailMask(n - i), out);
    }
}

// Draws one level row through the line; false when its texels are too many for the line.
template <int Mode, bool Tint, bool Opaque>
__attribute__((always_inline)) inline bool LevelSpanRow(const SpanRun& run, int64_t du, const SpanSource& src,
                                                        const Consts& c, Line& line) {
    const int64_t uStart = run.u - 32768, vStart = run.v - 32768;
    const int padded = (run.n + 7) & ~7;
    const int64_t uEnd = uStart + (padded - 1) * du;
    auto fits = [](int64_t x) { return x >= INT32_MIN && x <= INT32_MAX; };
    if (!fits(uStart) || !fits(uEnd) || !fits(vStart)) return false;
    const int u0 = static_cast<int>(uStart), v = static_cast<int>(vStart);
    const int wm2 = src.width - 2;
    auto column = [wm2](int64_t uu) {
        int64_t x = uu >> 16;
        return static_cast<int>(x < 0 ? 0 : x > wm2 ? wm2 : x);
    };
    int x0 = column(u0), x1 = column(uEnd);
    if (x0 > x1) std::swap(x0, x1);
    const int count = x1 + 2 - x0;  // columns x0 .. x1 + 1
    // Shrunk pictures have more texels than pixels: sampling them directly is cheaper.
    if (count > kLineMax || count > padded + 8) return false;
    MixLine(line, x0, x1 + 1, v, src);
    if constexpr (!Opaque) MarkLine<Mode>(line, count);
    LevelRow<Mode, Tint, Opaque>(run.d, run.n, u0, static_cast<int>(du), line, count, src, c);
    return true;
}

// The blocks of a level row whose pixels step at most one texel (Wide: two) from `row`: any eight of
// them lie within eight (sixteen) neighbouring texels, so one (two) loads and lane shuffles replace the
// gather. put(i, texels) takes each block of eight.
template <bool Wide, typename Put>
__attribute__((always_inline)) inline void LevelNearestBlocks(const SpanRun& run, int64_t du, const uint32_t* row,
                                                              int width, Put&& put) {
    constexpr int kColumns = Wide ? 16 : 8;
    const int wm = width - 1;
    const __m256i wmv = _mm256_set1_epi32(wm);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(run.u)),
                                 _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7),
                                                    _mm256_set1_epi32(static_cast<int>(du))));
    const __m256i du8 = _mm256_set1_epi32(static_cast<int>(du * 8));
    const int n = run.n;
    // The lowest column is the first lane's or, stepping left, the last lane's: stepped in a scalar
    // register (fetching it from the vector costs more).
    uint32_t uLow = static_cast<uint32_t>(run.u) + (du < 0 ? 7u * static_cast<uint32_t>(du) : 0u);
    const uint32_t du8s = 8u * static_cast<uint32_t>(du);
    for (int i = 0; i < n; i += 8, u = _mm256_add_epi32(u, du8), uLow += du8s) {
        __m256i x = Clamp(_mm256_srai_epi32(u, 16), wmv);
        const int low = static_cast<int32_t>(uLow) >> 16;
        int base = low < 0 ? 0 : low > wm ? wm : low;
        base = base > wm + 1 - kColumns ? wm + 1 - kColumns : base;
        const __m256i lane = _mm256_sub_epi32(x, _mm256_set1_epi32(base));
        const __m256i* p = reinterpret_cast<const __m256i*>(row + base);
        __m256i texels = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(p), lane);
        if constexpr (Wide) {
            // Lanes past the first eight columns take theirs from the next eight.
            const __m256i next = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(p + 1), lane);
            texels = _mm256_blendv_epi8(texels, next, _mm256_cmpgt_epi32(lane, _mm256_set1_epi32(7)));
        }
        put(i, texels);
    }
}

// Nearest texels of a level row whose pixels step at most two texels, block by block (see
// LevelNearestBlocks); false, drawing nothing, for other rows.
template <typename Put>
__attribute__((always_inline)) inline bool LevelNearestRow(const SpanRun& run, int64_t du,
                                                           const SpanSource& src, Put&& put) {
    const int64_t uEnd = run.u + (((run.n + 7) & ~7) - 1) * du;
    const bool narrow = du <= 65536 && du >= -65536;
    if (du > 131072 || du < -131072 || src.width < (narrow ? 8 : 16) || run.u < INT32_MIN ||
        run.u > INT32_MAX || uEnd < INT32_MIN || uEnd > INT32_MAX)
        return false;
    const int hm = src.height - 1;
    const int64_t iy64 = run.v >> 16;
    const uint32_t* row = src.pixels + static_cast<size_t>(iy64 < 0 ? 0 : iy64 > hm ? hm : iy64) * src.pitch;
    if (narrow)
        LevelNearestBlocks<false>(run, du, row, src.width, put);
    else
        LevelNearestBlocks<true>(run, du, row, src.width, put);
    return true;
}

// A magnified level picture repeats its rows: addition or subtraction samples (and, tinted or at part
// strength, scales) a row once and adds it to every target row that samples the same texels. Clear texels
// scale to nothing, and adding nothing to the opaque target leaves it as it was, so blocks of them need no
// skipping of their own.
struct ScaledRow {
    alignas(32) uint32_t addends[kLineMax + 8];
    int64_t u = 0, row = 0;
    int n = -1;

    bool Holds(const SpanRun& run) const { return run.n == n && run.u == u && run.v >> 16 == row; }
};

template <int Mode, bool Tint, bool Opaque>
__attribute__((always_inline)) inline bool ScaledLevelRow(const SpanRun* runs, int i, int count, int64_t du,
                                                          const SpanSource& src, const Consts& c,
                                                          ScaledRow& scaled) {
    const SpanRun& run = runs[i];
    if (!scaled.Holds(run)) {
        // Worth scaling ahead only when the next row repeats this one.
        if (run.n > kLineMax || i + 1 >= count || runs[i + 1].n != run.n || runs[i + 1].u != run.u ||
            runs[i + 1].v >> 16 != run.v >> 16)
            return false;
        const __m256i z = _mm256_setzero_si256();
        const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        const bool sampled = LevelNearestRow(run, du, src, [&](int k, __m256i s) {
            if constexpr (Opaque) s = _mm256_or_si256(s, opaque);
            // At full strength untinted the texels are added as they are.
            constexpr bool kAsIs = (Mode == kAddFull || Mode == kSubtractFull) && !Tint;
            const __m256i addend =
                kAsIs ? s : Addend<Mode, Tint>(_mm256_unpacklo_epi8(s, z), _mm256_unpackhi_epi8(s, z), c);
            _mm256_store_si256(reinterpret_cast<__m256i*>(scaled.addends + k), addend);
        });
        if (!sampled) return false;
        scaled.n = run.n;
        scaled.u = run.u;
        scaled.row = run.v >> 16;
    }
    // In locals: the compiler cannot tell that target stores leave the run alone.
    uint32_t* d = run.d;
    const int n = run.n;
    const uint32_t* addends = scaled.addends;
    const int whole = n & ~7;
    // Adding nothing leaves the pixels as they were: writing them back costs less than the branch
    // that would skip them, which guesses wrong often.
    for (int k = 0; k < whole; k += 8) {
        const __m256i addend = _mm256_load_si256(reinterpret_cast<const __m256i*>(addends + k));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + k), AddAddend<Mode>(LoadTarget(d + k), addend));
    }
    if (whole < n) {
        const __m256i addend = _mm256_load_si256(reinterpret_cast<const __m256i*>(addends + whole));
        StoreTail(d + whole, TailMask(n - whole), AddAddend<Mode>(LoadTarget(d + whole), addend));
    }
    return true;
}

constexpr int kPrefetchRows = 4;

template <int Mode, bool Tint, bool Opaque, bool Bilinear>
void SpanRows(const SpanRun* runs, int count, int64_t du, int64_t dv, const SpanSource& src,
              const BlendContext& bc) {
    const Consts c = MakeConsts(bc);
    [[maybe_unused]] std::conditional_t<Bilinear, Line, char> lineStore;
    [[maybe_unused]] auto* line = &lineStore;
    [[maybe_unused]] std::conditional_t<!Bilinear && kAddOrSubtract<Mode>, ScaledRow, char> scaledStore;
    [[maybe_unused]] auto* scaled = &scaledStore;
    const Window window = Bilinear ? Window{} : PickWindow(du, dv, src);
    std::optional<Magnified> magnify;
    std::optional<Quads> quads;
    if (!Bilinear && Magnified::Fits(du, dv, src))
        magnify.emplace(static_cast<int>(du), static_cast<int>(dv), src);
    else if (!Bilinear && Quads::Fits(du, dv, src))
        quads.emplace(static_cast<int>(du), static_cast<int>(dv), src);
    for (int i = 0; i < count; ++i) {
        // Rows of a small picture touch lines of the target far apart, too far for the processor to
        // guess: fetch a later row's ends while this one is drawn.
        if (i + kPrefetchRows < count) {
            const SpanRun& ahead = runs[i + kPrefetchRows];
            _mm_prefetch(reinterpret_cast<const char*>(ahead.d), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(ahead.d + ahead.n - 1), _MM_HINT_T0);
        }
        if constexpr (Bilinear) {
            if (dv == 0 && LevelSpanRow<Mode, Tint, Opaque>(runs[i], du, src, c, *line)) continue;
        } else {
            if constexpr (kAddOrSubtract<Mode>)
                if (dv == 0 && ScaledLevelRow<Mode, Tint, Opaque>(runs, i, count, du, src, c, *scaled))
                    continue;
            uint32_t* const d = runs[i].d;
            const int n = runs[i].n;
            if (dv == 0 && LevelNearestRow(runs[i], du, src, [&](int k, __m256i s) {
                    PutNearest8<Mode, Tint, Opaque>(d, k, n, s, c);
                }))
                continue;
            if (magnify) {
                magnify->Row<Mode, Tint, Opaque>(runs[i].d, runs[i].n, runs[i].u, runs[i].v, du, dv, src, c,
                                                 window);
                continue;
            }
            if (quads) {
                quads->Row<Mode, Tint, Opaque>(runs[i].d, runs[i].n, runs[i].u, runs[i].v, src, c, window);
                continue;
            }
        }
        SpanRow<Mode, Tint, Opaque, Bilinear>(runs[i].d, runs[i].n, runs[i].u, runs[i].v, du, dv, src, c,
                                              window);
    }
}

template <int Mode, bool Tint>
void FillRow(uint32_t* d, int n, uint32_t s, const BlendContext& bc) {
    const Consts c = MakeConsts(bc);
    const __m256i src = _mm256_set1_epi32(static_cast<int>(s));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i* dp = reinterpret_cast<__m256i*>(d + i);
        _mm256_storeu_si256(dp, Blend8<Mode, Tint>(src, _mm256_loadu_si256(dp), c));
    }
    if (i < n) {
        __m256i dst = LoadTarget(d + i);
        StoreTail(d + i, TailMask(n - i), Blend8<Mode, Tint>(src, dst, c));
    }
}

template <int Mode, bool Tint>
BlitFn PickBlit(bool transparent, bool mirror) {
    if (transparent) return mirror ? BlitRow<Mode, Tint, false, true> : BlitRow<Mode, Tint, false, false>;
    return mirror ? BlitRow<Mode, Tint, true, true> : BlitRow<Mode, Tint, true, false>;
}

template <int Mode, bool Tint>
SpanFn PickSpan(bool transparent, bool bilinear) {
    if (transparent) return bilinear ? SpanRows<Mode, Tint, false, true> : SpanRows<Mode, Tint, false, false>;
    return bilinear ? SpanRows<Mode, Tint, true, true> : SpanRows<Mode, Tint, true, false>;
}

#define BY_MODE(PICK, ...)                                                                          \
    switch (c.mode) {                                                                               \
        case 1:                                                                                     \
            return c.tint ? PICK<1, true>(__VA_ARGS__) : PICK<1, false>(__VA_ARGS__);               \
        case 2:                                                                                     \
            return c.tint ? PICK<2, true>(__VA_ARGS__) : PICK<2, false>(__VA_ARGS__);               \
        case 3:                                                                                     \
            return c.tint ? PICK<3, true>(__VA_ARGS__) : PICK<3, false>(__VA_ARGS__);               \
        case 4:                                                                                     \
            return c.tint ? PICK<4, true>(__VA_ARGS__) : PICK<4, false>(__VA_ARGS__);               \
        case kAddFull:                                                                              \
            return c.tint ? PICK<kAddFull, true>(__VA_ARGS__) : PICK<kAddFull, false>(__VA_ARGS__); \
        case kSubtractFull:                                                                         \
            return c.tint ? PICK<kSubtractFull, true>(__VA_ARGS__)                                  \
                          : PICK<kSubtractFull, false>(__VA_ARGS__);                                \
        default:                                                                                    \
            return c.tint ? PICK<0, true>(__VA_ARGS__) : PICK<0, false>(__VA_ARGS__);               \
    }

template <int Mode, bool Tint>
FillFn PickFill() {
    return FillRow<Mode, Tint>;
}

}  // namespace

BlitFn SelectBlit(const BlendContext& c, bool transparent,
                  bool mirror){BY_MODE(PickBlit, transparent, mirror)}

SpanFn SelectSpan(const BlendContext& c, bool transparent,
                  bool bilinear){BY_MODE(PickSpan, transparent, bilinear)}

FillFn SelectFill(const BlendContext& c) {
    BY_MODE(PickFill)
}

namespace {

template <bool Part, bool Tint>
void ScaleTexelsAs(const SpanSource& src, uint32_t* out, int outPitch, const BlendContext& bc) {
    const Consts c = MakeConsts(bc);
    const __m256i z = _mm256_setzero_si256(), colour = _mm256_set1_epi32(0x00FFFFFF);
    for (int y = 0; y < src.height; ++y) {
        const uint32_t* row = src.pixels + static_cast<size_t>(y) * src.pitch;
        uint32_t* to = out + static_cast<size_t>(y) * outPitch;
        for (int x = 0; x < src.width; x += 8) {
            // The source row may end right after its last texel; out's rows are whole blocks.
            const __m256i s =
                src.width - x >= 8
                    ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x))
                    : _mm256_maskload_epi32(reinterpret_cast<const int*>(row + x), TailMask(src.width - x));
            const __m256i scaled = Addend < Part ? 2 : kAddFull,
                          Tint > (_mm256_unpacklo_epi8(s, z), _mm256_unpackhi_epi8(s, z), c);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x), _mm256_and_si256(scaled, colour));
        }
    }
}

}  // namespace

void ScaleTexels(const SpanSource& src, uint32_t* out, int outPitch, const BlendContext& c) {
    const bool part = c.mode == 2 || c.mode == 3;
    if (part)
        c.tint ? ScaleTexelsAs<true, true>(src, out, outPitch, c)
               : ScaleTexelsAs<true, false>(src, out, outPitch, c);
    else
        c.tint ? ScaleTexelsAs<false, true>(src, out, outPitch, c)
               : ScaleTexelsAs<false, false>(src, out, outPitch, c);
}

}  // namespace render::kernels::avx2

#else

namespace render::kernels::avx2 {

bool Supported() {
    return false;
}
BlitFn SelectBlit(const BlendContext& c, bool transparent, bool mirror) {
    return kernels::SelectBlit(c, transparent, mirror);
}
SpanFn SelectSpan(const BlendContext& c, bool transparent, bool bilinear) {
    return kernels::SelectSpan(c, transparent, bilinear);
}
FillFn SelectFill(const BlendContext& c) {
    return kernels::SelectFill(c);
}
void ScaleTexels(const SpanSource& src, uint32_t* out, int outPitch, const BlendContext& c) {
    kernels::ScaleTexels(src, out, outPitch, c);
}

}  // namespace render::kernels::avx2

#endif
