#include "platform/renderer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/renderer_kernels.h"
#include "platform/renderer_kernels_avx2.h"

namespace render {

namespace {

using kernels::BlendContext;

BlendContext MakeContext(const DrawState& s) {
    BlendContext c;
    c.k = static_cast<uint32_t>(std::clamp(s.param, 0, 255));
    c.tr = static_cast<uint32_t>(std::clamp(s.tintR, 0, 255));
    c.tg = static_cast<uint32_t>(std::clamp(s.tintG, 0, 255));
    c.tb = static_cast<uint32_t>(std::clamp(s.tintB, 0, 255));
    c.tint = !(c.tr == 255 && c.tg == 255 && c.tb == 255);
    c.mode = std::clamp(s.mode, 0, 4);
    if (c.k == 255 && (c.mode == 2 || c.mode == 3))
        c.mode = c.mode == 2 ? kernels::kAddFull : kernels::kSubtractFull;
    return c;
}

// A draw that cannot change any pixel: alpha 0, or an addition or subtraction of strength 0.
bool DrawsNothing(const BlendContext& c) {
    return (c.mode == 1 || c.mode == 2 || c.mode == 3) && c.k == 0;
}

bool g_simd = kernels::avx2::Supported();

constexpr int kPrefetchRows = 4;

// Without SSE4.1 in the baseline, std::floor and friends are library calls; rows need them often.
inline int64_t FloorI(double x) {
    int64_t i = static_cast<int64_t>(x);
    return i - (x < static_cast<double>(i));
}

inline double CeilD(double x) {
    int64_t i = static_cast<int64_t>(x);
    return static_cast<double>(i + (x > static_cast<double>(i)));
}

// The edges of a convex polygon, each from its upper to its lower end, for row-by-row spans.
struct Edges {
    int count = 0;
    int firstRow[4], endRow[4];  // rows whose pixel centres lie within the edge's height
    double top[4], x[4], slope[4];

    Edges(const Point* poly, int n) {
        for (int i = 0; i < n; ++i) {
            const Point& p = poly[i];
            const Point& q = poly[(i + 1) % n];
            if (p.y == q.y) continue;
            const Point& a = p.y < q.y ? p : q;
            const Point& b = p.y < q.y ? q : p;
            // Centre y + 0.5 in [a.y, b.y) is row y in [ceil(a.y - 0.5), ceil(b.y - 0.5)).
            firstRow[count] = static_cast<int>(std::clamp(CeilD(a.y - 0.5), -1e9, 1e9));
            endRow[count] = static_cast<int>(std::clamp(CeilD(b.y - 0.5), -1e9, 1e9));
            top[count] = a.y;
            x[count] = a.x;
            slope[count] = (b.x - a.x) / (b.y - a.y);
            ++count;
        }
    }

    // Pixels of row y whose centres lie inside, [xs, xe). Rows are asked for from top to bottom.
    bool Span(int y, int width, int& xs, int& xe) {
        if (!started_ || y < nextRow_) Start(y);
        if (!stepping_) return SpanAt(y, width, xs, xe);
        if (y > nextRow_)
            for (int i = 0; i < count; ++i) fx_[i] += (y - nextRow_) * step_[i];
        nextRow_ = y + 1;
        int64_t xl = INT64_MAX, xr = INT64_MIN;
        for (int i = 0; i < count; ++i) {
            if (y >= firstRow[i] && y < endRow[i]) {
                xl = fx_[i] < xl ? fx_[i] : xl;
                xr = fx_[i] > xr ? fx_[i] : xr;
            }
            fx_[i] += step_[i];
        }
        if (xl > xr) return false;
        // Stepping drifts by far less than 2^-20 of a pixel; an edge that close to a pixel centre is
        // worked out as before, so that every draw covers the same pixels either way.
        if (NearWhole(xl) || NearWhole(xr)) return SpanAt(y, width, xs, xe);
        const int64_t a = (xl + kFixedOne - 1) >> 32, b = (xr + kFixedOne - 1) >> 32;  // ceilings
        xs = a < 0 ? 0 : a > width ? width : static_cast<int>(a);
        xe = b < 0 ? 0 : b > width ? width : static_cast<int>(b);
        return xs < xe;
    }

    // Rows are worked out in batches of up to this many.
    static constexpr int kBatch = 64;

    // The spans of rows y0 .. y0 + n - 1 (n at most kBatch), as Span gives them; an empty row gets
    // xs == xe. Each edge steps through its own rows only, so a row costs what its two edges do.
    void Spans(int y0, int n, int width, int* xs, int* xe) {
        if (!started_ || y0 < nextRow_) Start(y0);
        if (!stepping_) {
            for (int k = 0; k < n; ++k)
                if (!SpanAt(y0 + k, width, xs[k], xe[k])) xs[k] = xe[k] = 0;
            return;
        }
        int64_t xl[kBatch], xr[kBatch];
        for (int k = 0; k < n; ++k) {
            xl[k] = INT64_MAX;
            xr[k] = INT64_MIN;
        }
        const int y1 = y0 + n;
        for (int i = 0; i < count; ++i) {
            const int r0 = std::max(firstRow[i], y0), r1 = std::min(endRow[i], y1);
            int64_t f = fx_[i] + (r0 - nextRow_) * step_[i];
            for (int r = r0 - y0; r < r1 - y0; ++r, f += step_[i]) {
                xl[r] = f < xl[r] ? f : xl[r];
                xr[r] = f > xr[r] ? f : xr[r];
            }
            fx_[i] += (y1 - nextRow_) * step_[i];
        }
        nextRow_ = y1;
        // Without branches (which rows are empty or near a centre is hard to guess); the rows near a
        // centre are worked out again afterwards.
        int again[kBatch], agains = 0;
        for (int k = 0; k < n; ++k) {
            const bool empty = xl[k] > xr[k];
            const int64_t l = empty ? 0 : xl[k], r = empty ? 0 : xr[k];
            again[agains] = k;
            agains += (!empty) & (NearWhole(l) | NearWhole(r));
            const int64_t a = (l + kFixedOne - 1) >> 32, b = (r + kFixedOne - 1) >> 32;  // ceilings
            xs[k] = static_cast<int>(std::clamp<int64_t>(a, 0, width));
            xe[k] = static_cast<int>(std::clamp<int64_t>(b, 0, width));
        }
        for (int i = 0; i < agains; ++i) {
            const int k = again[i];
            if (!SpanAt(y0 + k, width, xs[k], xe[k])) xs[k] = xe[k] = 0;
        }
    }

  private:
    static constexpr int64_t kFixedOne = int64_t{1} << 32;

    static bool NearWhole(int64_t x) {
        const uint32_t fraction = static_cast<uint32_t>(x);
        return fraction < (1u << 12) || fraction > ~0u - (1u << 12);
    }

    // Row by row, each edge's x moves by its slope: stepped in 32.32 fixed point, a row costs a few
    // integer operations. Edges too steep or too far out for that are worked out row by row.
    void Start(int y) {
        started_ = true;
        stepping_ = false;
        for (int i = 0; i < count; ++i) {
            double xi = x[i] + (y + 0.5 - top[i]) * slope[i] - 0.5;
            if (!(std::fabs(slope[i]) < 262144.0 && std::fabs(xi) < 1073741824.0)) return;
            fx_[i] = FloorI(xi * 4294967296.0 + 0.5);
            step_[i] = FloorI(slope[i] * 4294967296.0 + 0.5);
        }
        stepping_ = true;
        nextRow_ = y;
    }

    bool SpanAt(int y, int width, int& xs, int& xe) const {
        double yc = y + 0.5;
        double xl = 1e300, xr = -1e300;
        for (int i = 0; i < count; ++i) {
            if (y >= firstRow[i] && y < endRow[i]) {
                double xi = x[i] + (yc - top[i]) * slope[i];
                xl = xi < xl ? xi : xl;
                xr = xi > xr ? xi : xr;
            }
        }
        if (xl > xr) return false;
        if (xl < -1e9) xl = -1e9;
        if (xr > 1e9) xr = 1e9;
        double a = CeilD(xl - 0.5), b = CeilD(xr - 0.5);
        xs = a < 0 ? 0 : a > width ? width : static_cast<int>(a);
        xe = b < 0 ? 0 : b > width ? width : static_cast<int>(b);
        return xs < xe;
    }

    bool started_ = false, stepping_ = false;
    int nextRow_ = 0;
    int64_t fx_[4] = {}, step_[4] = {};
};

void PolygonRows(const Point* poly, int count, int height, int& y0, int& y1) {
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i < count; ++i) {
        lo = std::min(lo, poly[i].y);
        hi = std::max(hi, poly[i].y);
    }
    double a = std::ceil(lo - 0.5), b = std::ceil(hi - 0.5);
    y0 = a < 0 ? 0 : a > height ? height : static_cast<int>(a);
    y1 = b < 0 ? 0 : b > height ? height : static_cast<int>(b);
}

bool FiniteCoordinates(const Point* poly, int count) {
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(poly[i].x) || !std::isfinite(poly[i].y) || std::fabs(poly[i].x) > 1e7 ||
            std::fabs(poly[i].y) > 1e7)
            return false;
    return true;
}

}  // namespace

void Blit(const Surface& dst, const Texture& tex, int x, int y, bool mirror, bool transparent,
          const DrawState& state) {
    BlendContext c = MakeContext(state);
    if (DrawsNothing(c) || tex.width <= 0 || tex.height <= 0) return;
    int x0 = std::max(x, 0), x1 = std::min<long long>(static_cast<long long>(x) + tex.width, dst.width);
    int y0 = std::max(y, 0), y1 = std::min<long long>(static_cast<long long>(y) + tex.height, dst.height);
    if (x0 >= x1 || y0 >= y1) return;
    transparent = transparent && !tex.opaque;
    if (transparent && tex.inkKnown) {
        // Only the ink's rectangle can change a pixel; mirrored, its columns show from the right.
        const long long ix0 = mirror ? static_cast<long long>(x) + tex.width - tex.inkX1 : x + tex.inkX0;
        const long long ix1 = mirror ? static_cast<long long>(x) + tex.width - tex.inkX0 : x + tex.inkX1;
        x0 = static_cast<int>(std::max<long long>(x0, ix0));
        x1 = static_cast<int>(std::min<long long>(x1, ix1));
        y0 = static_cast<int>(std::max<long long>(y0, static_cast<long long>(y) + tex.inkY0));
        y1 = static_cast<int>(std::min<long long>(y1, static_cast<long long>(y) + tex.inkY1));
        if (x0 >= x1 || y0 >= y1) return;
    }
    if (tex.uniform) {
        // The same blend of the same source pixel everywhere, without reading the picture.
        const uint32_t s = transparent ? tex.uniformColour : tex.uniformColour | 0xFF000000u;
        kernels::FillFn fill = g_simd ? kernels::avx2::SelectFill(c) : kernels::SelectFill(c);
        for (int row = y0; row < y1; ++row)
            fill(dst.pixels + static_cast<size_t>(row) * dst.pitch + x0, x1 - x0, s, c);
        return;
    }
    kernels::BlitFn fn = g_simd ? kernels::avx2::SelectBlit(c, transparent, mirror)
                                : kernels::SelectBlit(c, transparent, mirror);
    for (int row = y0; row < y1; ++row) {
        const uint32_t* src = tex.pixels + static_cast<size_t>(row - y) * tex.pitch;
        uint32_t* d = dst.pixels + static_cast<size_t>(row) * dst.pitch + x0;
        if (row + kPrefetchRows < y1) {
            // Target rows lie a screen width apart: fetch a later row's ends ahead of its turn.
            __builtin_prefetch(d + kPrefetchRows * dst.pitch);
            __builtin_prefetch(d + kPrefetchRows * dst.pitch + (x1 - x0 - 1));
        }
        // Mirrored rows are read from the right end backwards.
        const uint32_t* s = mirror ? src + (tex.width - 1 - (x0 - x)) : src + (x0 - x);
        fn(d, s, x1 - x0, c);
    }
}

constexpr int kMaxRows = 256;

namespace {

// A textured convex polygon made ready for row-by-row drawing: its edges, its rows, and the texel
// steps per pixel in 16.16 fixed point.
struct TexturedShape {
    Edges edges;
    Affine map;
    int y0 = 0, y1 = 0;
    int64_t du = 0, dv = 0;

    TexturedShape(const Surface& dst, const Point* poly, int count, const Affine& m)
        : edges(poly, count), map(m) {
        PolygonRows(poly, count, dst.height, y0, y1);
        du = FloorI(std::clamp(map.a, -1e9, 1e9) * 65536.0 + 0.5);
        dv = FloorI(std::clamp(map.d, -1e9, 1e9) * 65536.0 + 0.5);
        const Point* p = poly;
        sameSpan_ =
            count == 4 && ((p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x) ||
                           (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y));
    }

    // The span [xs, xe) of row y and the texel position of its first pixel centre, 16.16.
    [[gnu::always_inline]] bool Row(int y, int width, int& xs, int& xe, int64_t& u16, int64_t& v16) {
        return Span(y, width, xs, xe) && Texel(y, xs, u16, v16);
    }

    // The spans of rows y .. y + n - 1, n at most Edges::kBatch; an empty row gets xs == xe.
    void Spans(int y, int n, int width, int* xs, int* xe) {
        if (!sameSpan_) return edges.Spans(y, n, width, xs, xe);
        int a = 0, b = 0;
        if (!Span(y, width, a, b)) a = b = 0;
        std::fill(xs, xs + n, a);
        std::fill(xe, xe + n, b);
    }

    // The texel position of pixel x's centre in row y, 16.16; false where it is not a number.
    [[gnu::always_inline]] bool Texel(int y, int x, int64_t& u16, int64_t& v16) const {
        double yc = y + 0.5, xc = x + 0.5;
        double u = map.a * xc + map.b * yc + map.c;
        double v = map.d * xc + map.e * yc + map.f;
        // Far outside the texture, spans only clamp; keep the fixed-point values in range.
        if (!(u > -1e6 && u < 1e6 && v > -1e6 && v < 1e6)) {
            if (!std::isfinite(u) || !std::isfinite(v)) return false;
            u = std::clamp(u, -1e6, 1e6);
            v = std::clamp(v, -1e6, 1e6);
        }
        u16 = FloorI(u * 65536.0);
        v16 = FloorI(v * 65536.0);
        return true;
    }

  private:
    // A rectangle with its sides on the axes spans the same pixels on every one of its rows: worked out
    // once, as the edges give it.
    [[gnu::always_inline]] bool Span(int y, int width, int& xs, int& xe) {
        if (!sameSpan_) return edges.Span(y, width, xs, xe);
        if (!spanKnown_) {
            spanDrawn_ = edges.Span(y, width, spanXs_, spanXe_);
            spanKnown_ = true;
        }
        xs = spanXs_;
        xe = spanXe_;
        return spanDrawn_;
    }

    bool sameSpan_ = false, spanKnown_ = false, spanDrawn_ = false;
    int spanXs_ = 0, spanXe_ = 0;
};

// The row loop for a shape: the vector loop when the fixed-point steps of eight pixels fit its lanes
// (pixel centres inside the polygon map into the texture, so every span stays in lane range).
kernels::SpanFn ChooseSpan(const BlendContext& c, const Texture& tex, bool transparent, bool bilinear,
                           const TexturedShape& shape) {
    kernels::SpanFn scalar = kernels::SelectSpan(c, transparent, bilinear);
    if (!g_simd || (bilinear && (tex.width < 2 || tex.height < 2))) return scalar;
    const int64_t limit = int64_t{1} << 30;
    const bool steppable = tex.width <= 16384 && tex.height <= 16384 && tex.pitch <= 16384 &&
                           shape.du * 8 > -limit && shape.du * 8 < limit && shape.dv * 8 > -limit &&
                           shape.dv * 8 < limit;
    return steppable ? kernels::avx2::SelectSpan(c, transparent, bilinear) : scalar;
}

// Rows gathered for one row-loop call.
class RunBuffer {
  public:
    RunBuffer(kernels::SpanFn fn, const Texture& tex, const TexturedShape& shape, const BlendContext& c)
        : fn_(fn), src_{tex.pixels, tex.width, tex.height, tex.pitch}, du_(shape.du), dv_(shape.dv), c_(c) {}
    ~RunBuffer() { Flush(); }

    void Add(uint32_t* d, int n, int64_t u, int64_t v) {
        runs_[pending_++] = kernels::SpanRun{d, n, u, v};
        if (pending_ == kMaxRows) Flush();
    }

    void Flush() {
        if (pending_ > 0) fn_(runs_, pending_, du_, dv_, src_, c_);
        pending_ = 0;
    }

  private:
    kernels::SpanFn fn_;
    kernels::SpanSource src_;
    int64_t du_, dv_;
    const BlendContext& c_;
    kernels::SpanRun runs_[kMaxRows];
    int pending_ = 0;
};

}  // namespace

namespace {

// The pixels of each row that may sample a texture's ink: those whose centres map into the ink
// rectangle widened by two texels (more than nearest and bilinear samples reach, fixed-point
// rounding included), and, for turned pictures, into the ink's diagonal bounds widened likewise
// (u + v and u - v move by up to twice what u and v do), widened again by a pixel against rounding
// here. Pixels outside sample only clear texels, which change nothing, so a span may be cut to these
// without changing a pixel. Level rows keep to the rectangle: rows cut alike can share their work.
class InkClip {
  public:
    // rowLength: about how many pixels a row of the draw has.
    InkClip(const Texture& tex, const Affine& map, double rowLength) {
        if (!tex.inkKnown) return;
        empty_ = tex.inkX0 >= tex.inkX1 || tex.inkY0 >= tex.inkY1;
        const double u0 = std::max(tex.inkX0 - 2, 0), u1 = std::min(tex.inkX1 + 2, tex.width);
        const double v0 = std::max(tex.inkY0 - 2, 0), v1 = std::min(tex.inkY1 + 2, tex.height);
        Add(map.a, map.b, map.c, u0, u1);
        Add(map.d, map.e, map.f, v0, v1);
        // Ink reaching every edge leaves nothing to cut.
        active_ = empty_ || u0 > 0 || v0 > 0 || u1 < tex.width || v1 < tex.height;
        // Texel (x, y) holds u + v in [x + y, x + y + 2) and u - v in (x - y - 1, x - y + 1).
        const double s0 = double(tex.inkSum0) - 4, s1 = double(tex.inkSum1) + 6;
        const double d0 = double(tex.inkDiff0) - 5, d1 = double(tex.inkDiff1) + 5;
        // Each diagonal cuts off a corner of the rectangle (about: legs capped at the sides). Cutting
        // a row costs about what drawing a few pixels does: rows that would lose fewer than three
        // keep their corners.
        const double side = std::min(u1 - u0, v1 - v0);
        auto corner = [&](double leg) { return std::pow(std::clamp(leg, 0.0, side), 2) / 2; };
        const double corners =
            corner(s0 - (u0 + v0)) + corner((u1 + v1) - s1) + corner(d0 - (u0 - v1)) + corner((u1 - v0) - d1);
        if (map.d != 0 && corners > 0 && rowLength * corners / ((u1 - u0) * (v1 - v0)) >= 3.0) {
            Add(map.a + map.d, map.b + map.e, map.c + map.f, s0, s1);
            Add(map.a - map.d, map.b - map.e, map.c - map.f, d0, d1);
            active_ = true;
        }
    }

    bool active() const { return active_; }
    bool empty() const { return empty_; }

    // The parts [a, b) of rows y0 .. y0 + n - 1 (n at most Edges::kBatch) of [0, width) that may
    // sample ink, a >= b where nothing is left. Two rows share each vector operation. The bounds are
    // worked out at each row's centre and widened by a pixel either way (two to the right, where
    // spans end); unused bounds stand wide open.
    void Cuts(int y0, int n, int width, int* a, int* b) const {
        static_assert(Edges::kBatch % 2 == 0, "rows are cut in pairs");
#if defined(__SSE2__)
        const __m128d half = _mm_set1_pd(0.5), one = _mm_set1_pd(1.0);
        const __m128d lowest = _mm_set1_pd(-1e9), highest = _mm_set1_pd(1e9);
        const __m128i widths = _mm_set1_epi32(width);
        // Bounds within +-1e9 floor through int; of each pair of doubles, lanes 0 and 2 hold the ints.
        auto floors = [](__m128d x) {
            const __m128i t = _mm_cvttpd_epi32(x);
            const __m128i below =
                _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmplt_pd(x, _mm_cvtepi32_pd(t))), 0x08);
            return _mm_add_epi32(t, below);
        };
        auto pick = [](__m128i mask, __m128i p, __m128i q) {
            return _mm_or_si128(_mm_and_si128(mask, p), _mm_andnot_si128(mask, q));
        };
        for (int k = 0; k < n; k += 2) {
            const __m128d yc = _mm_add_pd(_mm_set_pd(y0 + k + 1, y0 + k), half);
            auto at = [&](const double* base, int i) {
                return _mm_add_pd(_mm_set1_pd(base[i]), _mm_mul_pd(_mm_set1_pd(slope_[i]), yc));
            };
            const __m128d l =
                _mm_max_pd(_mm_max_pd(at(lo_, 0), at(lo_, 1)), _mm_max_pd(at(lo_, 2), at(lo_, 3)));
            const __m128d h =
                _mm_min_pd(_mm_min_pd(at(hi_, 0), at(hi_, 1)), _mm_min_pd(at(hi_, 2), at(hi_, 3)));
            const __m128i passed =
                _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmple_pd(l, _mm_add_pd(h, one))), 0x08);
            const __m128i fl = floors(_mm_min_pd(_mm_max_pd(l, lowest), highest));
            const __m128i fh = floors(_mm_min_pd(_mm_max_pd(h, lowest), highest));
            // a = max(0, fl - 1); b = min(width, fh + 2), or 0 where the row failed.
            const __m128i from = _mm_sub_epi32(fl, _mm_set1_epi32(1));
            const __m128i to = _mm_add_epi32(fh, _mm_set1_epi32(2));
            const __m128i cs = _mm_andnot_si128(_mm_cmplt_epi32(from, _mm_setzero_si128()), from);
            const __m128i ce = _mm_and_si128(passed, pick(_mm_cmpgt_epi32(to, widths), widths, to));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(a + k), cs);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(b + k), ce);
        }
#else
        for (int k = 0; k < n; ++k) CutRow(y0 + k, width, a[k], b[k]);
#endif
        for (int i = 0; i < levels_; ++i)
            for (int k = 0; k < n; ++k) {
                const Level& v = level_[i];
                const double at = v.slope * (y0 + k + 0.5) + v.at;
                if (!(at >= v.from - 1e-3 && at <= v.to + 1e-3)) b[k] = 0;
            }
    }

  private:
#if !defined(__SSE2__)
    // One row of Cuts without vectors: the same steps in the same order, with the vector min and
    // max's choice where a bound is NaN (the second operand), so both give the same cuts.
    void CutRow(int y, int width, int& a, int& b) const {
        const double yc = y + 0.5;
        auto at = [&](const double* base, int i) { return base[i] + slope_[i] * yc; };
        auto most = [](double p, double q) { return p > q ? p : q; };
        auto least = [](double p, double q) { return p < q ? p : q; };
        auto floors = [&](double x) {
            x = least(most(x, -1e9), 1e9);
            const int t = static_cast<int>(x);
            return t - (x < t ? 1 : 0);
        };
        const double l = most(most(at(lo_, 0), at(lo_, 1)), most(at(lo_, 2), at(lo_, 3)));
        const double h = least(least(at(hi_, 0), at(hi_, 1)), least(at(hi_, 2), at(hi_, 3)));
        const int from = floors(l) - 1, to = floors(h) + 2;
        a = from < 0 ? 0 : from;
        b = l <= h + 1 ? std::min(to, width) : 0;
    }
#endif

    // A k of (nearly) 0 makes the whole row pass or fail: slope yc + at is checked against [from, to].
    struct Level {
        double at, slope, from, to;
    };

    // The centres x of row yc where k x + m yc + n lies in [from, to] run from lo + slope yc to
    // hi + slope yc.
    void Add(double k, double m, double n, double from, double to) {
        if (std::fabs(k) < 1e-12) {
            level_[levels_++] = Level{n, m, from, to};
            return;
        }
        const double low = k > 0 ? from : to, high = k > 0 ? to : from;
        lo_[count_] = (low - n) / k;
        hi_[count_] = (high - n) / k;
        slope_[count_] = -m / k;
        ++count_;
    }

    double lo_[4] = {-1e9, -1e9, -1e9, -1e9}, hi_[4] = {1e9, 1e9, 1e9, 1e9}, slope_[4] = {};
    Level level_[4] = {};
    int count_ = 0, levels_ = 0;
    bool active_ = false, empty_ = false;
};

}  // namespace

namespace {

// A bound on the target pixels a polygon covers: its area, and the part of its bounding box on the
// target.
double CoverBound(const Surface& dst, const Point* poly, int count) {
    double x0 = poly[0].x, x1 = poly[0].x, y0 = poly[0].y, y1 = poly[0].y, twiceArea = 0;
    for (int i = 0; i < count; ++i) {
        const Point& p = poly[i];
        const Point& q = poly[(i + 1) % count];
        twiceArea += p.x * q.y - q.x * p.y;
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const double w = std::min(x1, double(dst.width)) - std::max(x0, 0.0);
    const double h = std::min(y1, double(dst.height)) - std::max(y0, 0.0);
    return w > 0 && h > 0 ? std::min(w * h, std::fabs(twiceArea) / 2) : 0.0;
}

// Addition and subtraction at part strength or tinted do the same to a texel wherever it lands: a
// picture spread over many more pixels than it has texels is scaled once, into `scaled`, and drawn
// at full strength untinted (c changes to match).
bool ScaleAhead(const Surface& dst, const Texture& tex, const Point* poly, int count, BlendContext& c,
                Texture& scaled) {
    const bool part = c.mode == 2 || c.mode == 3;
    const bool full = c.mode == kernels::kAddFull || c.mode == kernels::kSubtractFull;
    if (!(part || (full && c.tint))) return false;
    if (4.0 * tex.width * tex.height > CoverBound(dst, poly, count)) return false;
    static thread_local std::vector<uint32_t> store;
    const int pitch = (tex.width + 7) & ~7;
    store.resize(static_cast<size_t>(pitch) * tex.height);
    const kernels::SpanSource src{tex.pixels, tex.width, tex.height, tex.pitch};
    if (g_simd)
        kernels::avx2::ScaleTexels(src, store.data(), pitch, c);
    else
        kernels::ScaleTexels(src, store.data(), pitch, c);
    scaled = tex;
    scaled.pixels = store.data();
    scaled.pitch = pitch;
    c.mode = c.mode == 2 || c.mode == kernels::kAddFull ? kernels::kAddFull : kernels::kSubtractFull;
    c.k = 255;
    c.tr = c.tg = c.tb = 255;
    c.tint = false;
    return true;
}

}  // namespace

void DrawTexturedPolygon(const Surface& dst, const Texture& picture, const Point* poly, int count,
                         const Affine& map, bool transparent, const DrawState& state, bool bilinear) {
    BlendContext c = MakeContext(state);
    if (DrawsNothing(c) || picture.width <= 0 || picture.height <= 0 || count < 3) return;
    if (!FiniteCoordinates(poly, count)) return;
    TexturedShape shape(dst, poly, count, map);
    // Bilinear samples mix texels before they are scaled.
    const bool scalable = !bilinear;
    Texture scaled{};
    const Texture& tex = scalable && ScaleAhead(dst, picture, poly, count, c, scaled) ? scaled : picture;
    transparent = transparent && !tex.opaque;
    const InkClip ink(tex, map, CoverBound(dst, poly, count) / std::max(shape.y1 - shape.y0, 1));
    const bool cut = transparent && ink.active();
    if (cut && ink.empty()) return;
    RunBuffer runs(ChooseSpan(c, tex, transparent, bilinear, shape), tex, shape, c);
    for (int y0 = shape.y0; y0 < shape.y1; y0 += Edges::kBatch) {
        const int n = std::min(Edges::kBatch, shape.y1 - y0);
        // The cut first: rows it leaves nothing of at either end of the batch need no span.
        int cs[Edges::kBatch], ce[Edges::kBatch];
        int k0 = 0, k1 = n;
        if (cut) {
            ink.Cuts(y0, n, dst.width, cs, ce);
            while (k0 < k1 && cs[k0] >= ce[k0]) ++k0;
            while (k1 > k0 && cs[k1 - 1] >= ce[k1 - 1]) --k1;
            if (k0 == k1) continue;
        }
        int xs[Edges::kBatch], xe[Edges::kBatch];
        shape.Spans(y0 + k0, k1 - k0, dst.width, xs + k0, xe + k0);
        for (int k = k0; k < k1; ++k) {
            const int a = cut ? std::max(xs[k], cs[k]) : xs[k], b = cut ? std::min(xe[k], ce[k]) : xe[k];
            if (a >= b) continue;
            // A cut span steps on from the whole span's first pixel, so every pixel samples as before.
            const int y = y0 + k;
            int64_t u, v;
            if (shape.Texel(y, xs[k], u, v))
                runs.Add(dst.pixels + static_cast<size_t>(y) * dst.pitch + a, b - a,
                         u + (a - xs[k]) * shape.du, v + (a - xs[k]) * shape.dv);
        }
    }
}

void FindInk(Texture& tex) {
    int x0 = tex.width, y0 = tex.height, x1 = 0, y1 = 0;
    int sum0 = INT_MAX, sum1 = INT_MIN, diff0 = INT_MAX, diff1 = INT_MIN;
    const uint32_t first = tex.width > 0 && tex.height > 0 ? tex.pixels[0] : 0;
    bool uniform = tex.width > 0 && tex.height > 0;
    for (int y = 0; y < tex.height; ++y) {
        const uint32_t* row = tex.pixels + static_cast<size_t>(y) * tex.pitch;
        for (int x = 0; x < tex.width && uniform; ++x) uniform = row[x] == first;
        int first = 0, last = tex.width - 1;
        while (first < tex.width && row[first] == 0) ++first;
        if (first == tex.width) continue;
        while (row[last] == 0) --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last + 1);
        y0 = std::min(y0, y);
        y1 = y + 1;
        sum0 = std::min(sum0, first + y);
        sum1 = std::max(sum1, last + y);
        diff0 = std::min(diff0, first - y);
        diff1 = std::max(diff1, last - y);
    }
    tex.uniform = uniform;
    tex.uniformColour = first;
    tex.inkKnown = true;
    tex.inkX0 = x0;
    tex.inkY0 = y0;
    tex.inkX1 = x1;
    tex.inkY1 = y1;
    if (sum0 > sum1) sum0 = sum1 = diff0 = diff1 = 0;  // no ink
    tex.inkSum0 = sum0;
    tex.inkSum1 = sum1;
    tex.inkDiff0 = diff0;
    tex.inkDiff1 = diff1;
}

namespace {

// The parts of each row already covered by nearer layer items: sorted, disjoint [begin, end) pairs.
class Coverage {
  public:
    explicit Coverage(const Surface& dst) : width_(dst.width), rows_(static_cast<size_t>(dst.height)) {}

    bool Full() const { return fullRows_ == static_cast<int>(rows_.size()); }

    // Calls draw(begin, end) for each uncovered piece of [xs, xe) in row y, then covers the span.
    template <typename Draw>
    void Take(int y, int xs, int xe, Draw&& draw) {
        std::vector<std::pair<int, int>>& row = rows_[static_cast<size_t>(y)];
        int x = xs;
        size_t first = 0, last = 0;  // the intervals that touch [xs, xe)
        bool touched = false;
        for (size_t i = 0; i < row.size() && row[i].first <= xe; ++i) {
            if (row[i].second < xs) continue;
            if (!touched) first = i;
            touched = true;
            last = i;
            if (row[i].first > x) draw(x, row[i].first);
            x = std::max(x, row[i].second);
        }
        if (x < xe) draw(x, xe);
        if (!touched) {
            auto at = std::lower_bound(row.begin(), row.end(), std::make_pair(xs, xe));
            row.insert(at, {xs, xe});
        } else {
            int begin = std::min(xs, row[first].first), end = std::max(xe, row[last].second);
            row.erase(row.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                      row.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            row[first] = {begin, end};
        }
        if (row.size() == 1 && row[0].first <= 0 && row[0].second >= width_) ++fullRows_;
    }

    bool RowFull(int y) const {
        const auto& row = rows_[static_cast<size_t>(y)];
        return row.size() == 1 && row[0].first <= 0 && row[0].second >= width_;
    }

  private:
    int width_;
    std::vector<std::vector<std::pair<int, int>>> rows_;
    int fullRows_ = 0;
};

}  // namespace

void DrawOpaqueLayer(const Surface& dst, const LayerItem* items, int count) {
    const BlendContext c = MakeContext(DrawState{});
    Coverage cover(dst);
    // Nearest first: every pixel is written once, by the item that would have been drawn last over it.
    for (int i = count - 1; i >= 0 && !cover.Full(); --i) {
        const LayerItem& item = items[i];
        if (item.tex.width <= 0 || item.tex.height <= 0 || item.count < 3) continue;
        if (!FiniteCoordinates(item.poly, item.count)) continue;
        TexturedShape shape(dst, item.poly, item.count, item.map);
        RunBuffer runs(ChooseSpan(c, item.tex, false, item.bilinear, shape), item.tex, shape, c);
        for (int y = shape.y0; y < shape.y1; ++y) {
            int xs, xe;
            int64_t u, v;
            if (!shape.Row(y, dst.width, xs, xe, u, v) || cover.RowFull(y)) continue;
            uint32_t* row = dst.pixels + static_cast<size_t>(y) * dst.pitch;
            cover.Take(y, xs, xe, [&](int a, int b) {
                // The piece steps on from the span's first pixel, as the whole span would.
                runs.Add(row + a, b - a, u + (a - xs) * shape.du, v + (a - xs) * shape.dv);
            });
        }
    }
}

namespace {

// Blend none untinted: the colour replaces every pixel, four at a time.
void StoreRow(uint32_t* d, int n, uint32_t s) {
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(s));
    int i = 0;
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), four);
    for (; i < n; ++i) d[i] = s;
#else
    std::fill_n(d, n, s);
#endif
}

}  // namespace

void FillRect(const Surface& dst, int x1, int y1, int x2, int y2, uint32_t colour, const DrawState& state) {
    BlendContext c = MakeContext(state);
    if (DrawsNothing(c)) return;
    int xa = std::max(std::min(x1, x2), 0), xb = std::min(std::max(x1, x2), dst.width);
    int ya = std::max(std::min(y1, y2), 0), yb = std::min(std::max(y1, y2), dst.height);
    if (xa >= xb || ya >= yb) return;
    if (c.mode == 0 && !c.tint) {
        for (int y = ya; y < yb; ++y)
            StoreRow(dst.pixels + static_cast<size_t>(y) * dst.pitch + xa, xb - xa,
                     0xFF000000u | (colour & 0xFFFFFFu));
        return;
    }
    kernels::FillFn fn = g_simd ? kernels::avx2::SelectFill(c) : kernels::SelectFill(c);
    uint32_t s = 0xFF000000u | (colour & 0xFFFFFFu);
    for (int y = ya; y < yb; ++y) fn(dst.pixels + static_cast<size_t>(y) * dst.pitch + xa, xb - xa, s, c);
}

void FillPolygon(const Surface& dst, const Point* poly, int count, uint32_t colour, const DrawState& state) {
    BlendContext c = MakeContext(state);
    if (DrawsNothing(c) || count < 3 || !FiniteCoordinates(poly, count)) return;
    int y0, y1;
    PolygonRows(poly, count, dst.height, y0, y1);
    kernels::FillFn fn = g_simd ? kernels::avx2::SelectFill(c) : kernels::SelectFill(c);
    uint32_t s = 0xFF000000u | (colour & 0xFFFFFFu);
    Edges edges(poly, count);
    for (int y = y0; y < y1; ++y) {
        int xs, xe;
        if (edges.Span(y, dst.width, xs, xe))
            fn(dst.pixels + static_cast<size_t>(y) * dst.pitch + xs, xe - xs, s, c);
    }
}

void DrawCoverage(const Surface& dst, int x, int y, const uint8_t* mask, int width, int height, int pitch,
                  uint32_t colour, const DrawState& state) {
    BlendContext c = MakeContext(state);
    if (DrawsNothing(c)) return;
    int x0 = std::max(x, 0), x1 = std::min(x + width, dst.width);
    int y0 = std::max(y, 0), y1 = std::min(y + height, dst.height);
    if (x0 >= x1 || y0 >= y1) return;
    kernels::CoverageFn fn = kernels::SelectCoverage(c);
    for (int row = y0; row < y1; ++row)
        fn(dst.pixels + static_cast<size_t>(row) * dst.pitch + x0,
           mask + static_cast<size_t>(row - y) * pitch + (x0 - x), x1 - x0, colour & 0xFFFFFFu, c);
}

bool SetSimd(bool enabled) {
    bool was = g_simd;
    g_simd = enabled && kernels::avx2::Supported();
    return was;
}

bool InvertAffine(const Affine& m, Affine& inv) {
    double det = m.a * m.e - m.b * m.d;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12) return false;
    double id = 1.0 / det;
    inv.a = m.e * id;
    inv.b = -m.b * id;
    inv.d = -m.d * id;
    inv.e = m.a * id;
    inv.c = -(inv.a * m.c + inv.b * m.f);
    inv.f = -(inv.d * m.c + inv.e * m.f);
    return true;
}

}  // namespace render
