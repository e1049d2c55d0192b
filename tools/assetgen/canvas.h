#pragma once
// An RGBA float canvas with anti-aliased shapes, the one drawing surface of the asset generator.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an alpha of 0..1.
Color Hex(uint32_t rgb, float alpha = 1.0f);
Color Mix(const Color& a, const Color& b, float t);
Color Shade(const Color& c, float factor);  // < 1 darker, > 1 lighter
Color WithAlpha(const Color& c, float alpha);

struct Point {
    float x = 0, y = 0;
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Color At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void Set(int x, int y, const Color& c) { pixels_[static_cast<size_t>(y) * width_ + x] = c; }

    // Source-over compositing of one pixel with extra coverage 0..1.
    void Blend(int x, int y, const Color& c, float coverage = 1.0f);
    void Clear(const Color& c);

    // Signed-distance shapes: coverage comes from the distance to the edge, so every edge is
    // anti-aliased the same way.
    void FillRect(float x0, float y0, float x1, float y1, const Color& c);
    void FillRoundRect(float x0, float y0, float x1, float y1, float radius, const Color& c);
    void StrokeRoundRect(float x0, float y0, float x1, float y1, float radius, float width,
                         const Color& c);
    void FillEllipse(float cx, float cy, float rx, float ry, const Color& c);
    void FillCircle(float cx, float cy, float r, const Color& c) { FillEllipse(cx, cy, r, r, c); }
    void Ring(float cx, float cy, float r, float width, const Color& c);
    void Line(float x0, float y0, float x1, float y1, float width, const Color& c);
    void FillPolygon(const std::vector<Point>& points, const Color& c);
    void StrokePolygon(const std::vector<Point>& points, float width, const Color& c, bool closed = true);

    // Vertical gradient over a rectangle (top colour to bottom colour).
    void GradientRect(float x0, float y0, float x1, float y1, const Color& top, const Color& bottom);
    // Radial soft glow: full colour at the centre fading to nothing at radius.
    void Glow(float cx, float cy, float radius, const Color& c, float power = 2.0f);

    // Paints every pixel in the box with colour(x, y) at the coverage shape(x, y) returns; both are
    // called with the pixel's centre.
    template <typename Shape, typename Colour>
    void ShadeBox(int x0, int y0, int x1, int y1, Shape&& shape, Colour&& colour) {
        x0 = x0 < 0 ? 0 : x0;
        y0 = y0 < 0 ? 0 : y0;
        x1 = x1 > width_ ? width_ : x1;
        y1 = y1 > height_ ? height_ : y1;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                float px = x + 0.5f, py = y + 0.5f;
                float cov = shape(px, py);
                if (cov > 0) Blend(x, y, colour(px, py), cov);
            }
        }
    }

    // Copies another canvas with source-over at (dx, dy); optional mirror and opacity.
    void Paste(const Canvas& src, int dx, int dy, bool mirror = false, float opacity = 1.0f);

    // Multiplies the colour of every pixel whose mask shape covers it (used for shading inside figures).
    void Tint(const Color& c, float amount);

    // 8-bit straight RGBA, row by row.
    std::vector<uint8_t> ToRgba8() const;

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
};

bool WritePng(const std::string& path, const Canvas& canvas);

}  // namespace assetgen
