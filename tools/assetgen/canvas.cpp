/*
 * Paints anti-aliased shapes into a grid of float pixels and saves the result as a PNG. A shape
 * method takes a padded pixel box from Bounds and gives ShadeBox two functions, one for coverage
 * and one for colour; ShadeBox clips the box and sends each covered pixel to Blend. Shapes other
 * than Glow get their coverage by running a signed distance, negative inside, through Coverage.
 * Colours keep straight alpha up to ToRgba8, whose bytes WritePng hands to libpng. Later calls
 * paint over earlier ones, so draw order matters.
 */
#include "canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

Color Hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

// t is not clamped here, so a value outside 0..1 extrapolates; GradientRect clamps it first.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Up to 1 the channels are multiplied; above 1 they move towards white by f - 1. With f = 1.25 a
// channel of 0.4 becomes 0.4 + 0.6 * 0.25 = 0.55, and from f = 2 on the result is white.
Color Shade(const Color& c, float f) {
    if (f <= 1.0f) return {c.r * f, c.g * f, c.b * f, c.a};
    float t = std::min(1.0f, f - 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Color WithAlpha(const Color& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

namespace {

// Turns a distance in pixels into a ramp one pixel wide: -0.5 gives 1, the edge itself 0.5, and
// +0.5 gives 0.
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// The box is shrunk by r and the distance then reduced by r, which rounds the corners. Box 0,0 to
// 10,6 with r = 2, point 9.5,5.5: qx = qy = 1.5, so 2.12 - 2 = 0.12, just outside. Needs x0 <= x1,
// y0 <= y1 and r no more than half the shorter side.
float BoxDistance(float px, float py, float x0, float y0, float x1, float y1, float r) {
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    float hx = (x1 - x0) * 0.5f - r, hy = (y1 - y0) * 0.5f - r;
    float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
    float len2 = bax * bax + bay * bay;
    // h is the nearest spot along the segment, clamped to its ends; a segment of no length counts
    // as a point, which avoids dividing by zero.
    float h = len2 > 0 ? std::clamp((pax * bax + pay * bay) / len2, 0.0f, 1.0f) : 0.0f;
    float dx = pax - bax * h, dy = pay - bay * h;
    return std::sqrt(dx * dx + dy * dy);
}

// Keeps the smallest squared distance to an edge and takes one root at the end. The sign starts as
// outside and flips at each edge crossing, so winding direction is irrelevant and doubly enclosed
// areas are holes. v must not be empty.
float PolygonDistance(float px, float py, const std::vector<Point>& v) {
    float d = (px - v[0].x) * (px - v[0].x) + (py - v[0].y) * (py - v[0].y);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        float wx = px - v[i].x, wy = py - v[i].y;
        float len2 = ex * ex + ey * ey;
        float h = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
        float bx = wx - ex * h, by = wy - ey * h;
        d = std::min(d, bx * bx + by * by);
        // The test includes one end's height and excludes the other's, so a vertex shared by two
        // edges is not counted twice.
        bool c1 = py >= v[i].y, c2 = py < v[j].y, c3 = ex * wy > ey * wx;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

}  // namespace

// Starts fully transparent. The cast widens the product before it can overflow int; neither size
// may be negative.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, Color{0, 0, 0, 0}) {}

// Ignores positions off the canvas, so Paste may overhang it. Dividing by the new alpha keeps
// colour straight: red at 0.5 over a transparent pixel stays full red with alpha 0.5.
void Canvas::Blend(int x, int y, const Color& c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float sa = c.a * coverage;
    if (sa <= 0) return;
    Color& d = pixels_[static_cast<size_t>(y) * width_ + x];
    float oa = sa + d.a * (1 - sa);
    if (oa <= 0) {
        d = {0, 0, 0, 0};
        return;
    }
    d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
    d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
    d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
    // Stored last, because the three channels above still need the old alpha.
    d.a = oa;
}

void Canvas::Clear(const Color& c) { std::fill(pixels_.begin(), pixels_.end(), c); }

// Accepts corners in either order and rounds outwards; 2.3 to 7.6 with pad 1 gives 1 to 9, the end
// being exclusive. The pad leaves room for the soft edge, and ShadeBox does the clipping.
static void Bounds(float x0, float y0, float x1, float y1, float pad, int* bx0, int* by0, int* bx1, int* by1) {
    *bx0 = static_cast<int>(std::floor(std::min(x0, x1) - pad));
    *by0 = static_cast<int>(std::floor(std::min(y0, y1) - pad));
    *bx1 = static_cast<int>(std::ceil(std::max(x0, x1) + pad));
    *by1 = static_cast<int>(std::ceil(std::max(y0, y1) + pad));
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, const Color& c) {
    FillRoundRect(x0, y0, x1, y1, 0, c);
}

void Canvas::FillRoundRect(float x0, float y0, float x1, float y1, float r, const Color& c) {
    int a, b, e, f;
    Bounds(x0, y0, x1, y1, 1, &a, &b, &e, &f);
    ShadeBox(a, b, e, f, [&](float px, float py) { return Coverage(BoxDistance(px, py, x0, y0, x1, y1, r)); },
             [&](float, float) { return c; });
}

void Canvas::StrokeRoundRect(float x0, float y0, float x1, float y1, float r, float w, const Color& c) {
    int a, b, e, f;
    Bounds(x0, y0, x1, y1, w + 1, &a, &b, &e, &f);
    ShadeBox(a, b, e, f,
             [&](float px, float py) {
                 float d = BoxDistance(px, py, x0, y0, x1, y1, r);
                 // The stroke lies wholly inside the outline: with w = 4, full coverage is centred
                 // on d = -2 and falls to half at d = 0 and d = -4.
                 return Coverage(std::fabs(d + w * 0.5f) - w * 0.5f);
             },
             [&](float, float) { return c; });
}

// Scales the ellipse to a unit circle and back by the smaller radius, which is exact for circles
// and approximate otherwise. Both radii must be above zero.
void Canvas::FillEllipse(float cx, float cy, float rx, float ry, const Color& c) {
    int a, b, e, f;
    Bounds(cx - rx, cy - ry, cx + rx, cy + ry, 1, &a, &b, &e, &f);
    float m = std::min(rx, ry);
    ShadeBox(a, b, e, f,
             [&](float px, float py) {
                 float dx = (px - cx) / rx, dy = (py - cy) / ry;
                 return Coverage((std::sqrt(dx * dx + dy * dy) - 1.0f) * m);
             },
             [&](float, float) { return c; });
}

void Canvas::Ring(float cx, float cy, float r, float w, const Color& c) {
    int a, b, e, f;
    Bounds(cx - r - w, cy - r - w, cx + r + w, cy + r + w, 1, &a, &b, &e, &f);
    ShadeBox(a, b, e, f,
             [&](float px, float py) {
                 float d = std::hypot(px - cx, py - cy);
                 // Unlike StrokeRoundRect, the band straddles the radius, half of w on either
                 // side.
                 return Coverage(std::fabs(d - r) - w * 0.5f);
             },
             [&](float, float) { return c; });
}

// The ends are round, and equal end points draw a dot of diameter w.
void Canvas::Line(float x0, float y0, float x1, float y1, float w, const Color& c) {
    int a, b, e, f;
    Bounds(x0, y0, x1, y1, w + 1, &a, &b, &e, &f);
    ShadeBox(a, b, e, f,
             [&](float px, float py) { return Coverage(SegmentDistance(px, py, x0, y0, x1, y1) - w * 0.5f); },
             [&](float, float) { return c; });
}

void Canvas::FillPolygon(const std::vector<Point>& pts, const Color& c) {
    // Also protects the reads of pts[0] here and in PolygonDistance.
    if (pts.size() < 3) return;
    float minx = pts[0].x, maxx = pts[0].x, miny = pts[0].y, maxy = pts[0].y;
    for (const Point& p : pts) {
        minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
    }
    int a, b, e, f;
    Bounds(minx, miny, maxx, maxy, 1, &a, &b, &e, &f);
    ShadeBox(a, b, e, f, [&](float px, float py) { return Coverage(PolygonDistance(px, py, pts)); },
             [&](float, float) { return c; });
}

void Canvas::StrokePolygon(const std::vector<Point>& pts, float w, const Color& c, bool closed) {
    size_t n = pts.size();
    // Four points give four segments when closed, the last wrapping to point 0, and three when
    // open. An empty list never enters the loop. Segments blend one by one, so translucent strokes
    // build up where they meet.
    for (size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
        const Point& p = pts[i];
        const Point& q = pts[(i + 1) % n];
        Line(p.x, p.y, q.x, q.y, w, c);
    }
}

void Canvas::GradientRect(float x0, float y0, float x1, float y1, const Color& top, const Color& bottom) {
    int a, b, e, f;
    Bounds(x0, y0, x1, y1, 0, &a, &b, &e, &f);
    // At least 1, so a flat rectangle does not divide by zero.
    float h = std::max(1.0f, y1 - y0);
    ShadeBox(a, b, e, f, [&](float px, float py) { return Coverage(BoxDistance(px, py, x0, y0, x1, y1, 0)); },
             [&](float, float py) { return Mix(top, bottom, std::clamp((py - y0) / h, 0.0f, 1.0f)); });
}

void Canvas::Glow(float cx, float cy, float radius, const Color& c, float power) {
    int a, b, e, f;
    Bounds(cx - radius, cy - radius, cx + radius, cy + radius, 1, &a, &b, &e, &f);
    ShadeBox(a, b, e, f,
             [&](float px, float py) {
                 float t = 1.0f - std::hypot(px - cx, py - cy) / radius;
                 // Coverage here is a falloff, not an edge: halfway out with power 2 it is 0.25.
                 // The test keeps negative bases away from pow, which could return NaN.
                 return t <= 0 ? 0.0f : std::pow(t, power);
             },
             [&](float, float) { return c; });
}

void Canvas::Paste(const Canvas& src, int dx, int dy, bool mirror, float opacity) {
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            // Mirroring flips left to right: in a source 4 wide, column 0 reads column 3.
            int sx = mirror ? src.width() - 1 - x : x;
            Blend(dx + x, dy + y, src.At(sx, y), opacity);
        }
    }
}

// Affects the whole canvas and leaves alpha alone. With c.r = 0.6 and amount = 0.5, red is scaled
// by 0.8.
void Canvas::Tint(const Color& c, float amount) {
    for (Color& p : pixels_) {
        p.r += (p.r * c.r - p.r) * amount;
        p.g += (p.g * c.g - p.g) * amount;
        p.b += (p.b * c.b - p.b) * amount;
    }
}

std::vector<uint8_t> Canvas::ToRgba8() const {
    std::vector<uint8_t> out(pixels_.size() * 4);
    // Adding 0.5 rounds to nearest: 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Color& p = pixels_[i];
        // Fully transparent pixels carry no colour, which keeps the files small and stable.
        bool clear = byte(p.a) == 0;
        out[i * 4 + 0] = clear ? 0 : byte(p.r);
        out[i * 4 + 1] = clear ? 0 : byte(p.g);
        out[i * 4 + 2] = clear ? 0 : byte(p.b);
        out[i * 4 + 3] = byte(p.a);
    }
    return out;
}

bool WritePng(const std::string& path, const Canvas& canvas) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, so a failure in a later png call lands
    // in this cleanup and returns false.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    std::vector<uint8_t> rgba = canvas.ToRgba8();
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, canvas.width(), canvas.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < canvas.height(); ++y) {
        png_write_row(png, rgba.data() + static_cast<size_t>(y) * canvas.width() * 4);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a failed last write shows up only here.
    return std::fclose(file) == 0;
}

}  // namespace assetgen
