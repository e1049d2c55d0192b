#include "platform/renderer.h"

#include <algorithm>
#include <cmath>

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
    return c;
}

// A draw that cannot change any pixel: alpha 0, or an addition or subtraction of strength 0.
bool DrawsNothing(const BlendContext& c) {
    return (c.mode == 1 || c.mode == 2 || c.mode == 3) && c.k == 0;
}

bool g_simd = __builtin_cpu_supports("avx2");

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

    // Pixels of row y whose centres lie inside, [xs, xe).
    bool Span(int y, int width, int& xs, int& xe) const {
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
    kernels::BlitFn fn = g_simd ? kernels::avx2::SelectBlit(c, transparent, mirror)
                                : kernels::SelectBlit(c, transparent, mirror);
    for (int row = y0; row < y1; ++row) {
        const uint32_t* src = tex.pixels + static_cast<size_t>(row - y) * tex.pitch;
        uint32_t* d = dst.pixels + static_cast<size_t>(row) * dst.pitch + x0;
        // Mirrored rows are read from the right end backwards.
        const uint32_t* s = mirror ? src + (tex.width - 1 - (x0 - x)) : src + (x0 - x);
        fn(d, s, x1 - x0, c);
    }
}

constexpr int kMaxRows = 256;

void DrawTexturedPolygon(const Surface& dst, const Texture& tex, const Point* poly, int count,
                         const Affine& map, bool transparent, const DrawState& state, bool bilinear) {
    BlendContext c = MakeContext(state);
    if (DrawsNothing(c) || tex.width <= 0 || tex.height <= 0 || count < 3) return;
    if (!FiniteCoordinates(poly, count)) return;
    transparent = transparent && !tex.opaque;
    int y0, y1;
    PolygonRows(poly, count, dst.height, y0, y1);
    kernels::SpanFn scalar = kernels::SelectSpan(c, transparent, bilinear);
    kernels::SpanFn fast = g_simd && (!bilinear || (tex.width >= 2 && tex.height >= 2))
                               ? kernels::avx2::SelectSpan(c, transparent, bilinear)
                               : nullptr;
    kernels::SpanSource src{tex.pixels, tex.width, tex.height, tex.pitch};
    Edges edges(poly, count);
    const int64_t du = FloorI(std::clamp(map.a, -1e9, 1e9) * 65536.0 + 0.5);
    const int64_t dv = FloorI(std::clamp(map.d, -1e9, 1e9) * 65536.0 + 0.5);
    const bool steppable = fast && tex.width <= 16384 && tex.height <= 16384 &&
                           du * 8 > -(int64_t{1} << 30) && du * 8 < (int64_t{1} << 30) &&
                           dv * 8 > -(int64_t{1} << 30) && dv * 8 < (int64_t{1} << 30);
    kernels::SpanRun runs[kMaxRows];
    int pending = 0;
    // Pixel centres inside the polygon map into the texture, so every span stays in lane range.
    kernels::SpanFn fn = steppable ? fast : scalar;
    for (int y = y0; y < y1; ++y) {
        int xs, xe;
        if (!edges.Span(y, dst.width, xs, xe)) continue;
        double yc = y + 0.5, xc = xs + 0.5;
        double u = map.a * xc + map.b * yc + map.c;
        double v = map.d * xc + map.e * yc + map.f;
        // Far outside the texture, spans only clamp; keep the fixed-point values in range.
        if (!(u > -1e6 && u < 1e6 && v > -1e6 && v < 1e6)) {
            if (!std::isfinite(u) || !std::isfinite(v)) continue;
            u = std::clamp(u, -1e6, 1e6);
            v = std::clamp(v, -1e6, 1e6);
        }
        runs[pending++] = kernels::SpanRun{dst.pixels + static_cast<size_t>(y) * dst.pitch + xs, xe - xs,
                                           FloorI(u * 65536.0), FloorI(v * 65536.0)};
        if (pending == kMaxRows) {
            fn(runs, pending, du, dv, src, c);
            pending = 0;
        }
    }
    if (pending > 0) fn(runs, pending, du, dv, src, c);
}

void FillRect(const Surface& dst, int x1, int y1, int x2, int y2, uint32_t colour, const DrawState& state) {
    BlendContext c = MakeContext(state);
    if (DrawsNothing(c)) return;
    int xa = std::max(std::min(x1, x2), 0), xb = std::min(std::max(x1, x2), dst.width);
    int ya = std::max(std::min(y1, y2), 0), yb = std::min(std::max(y1, y2), dst.height);
    if (xa >= xb || ya >= yb) return;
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
    g_simd = enabled && __builtin_cpu_supports("avx2");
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
