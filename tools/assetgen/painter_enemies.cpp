// Enemy pictures: one painter per form, scaled to the row's size and coloured by its row. Every shape
// is drawn over a darker outline so the creature reads against the panorama; bosses stand in an aura
// and carry more detail (spikes, crowns, runes).
#include <algorithm>
#include <cmath>

#include "enemy_assets.h"
#include "painter.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

struct Pen {
    Canvas& c;
    float cx, cy, u;  // centre and one unit of a 160 px picture
    Color body, accent, glow, dark, light, ink;
    bool boss;

    float X(float x) const { return cx + x * u; }
    float Y(float y) const { return cy + y * u; }
    // An outlined ellipse with a soft highlight toward the upper left.
    void Blob(float x, float y, float rx, float ry, const Color& col, bool shine = true) const {
        c.FillEllipse(X(x), Y(y), (rx + 2.2f) * u, (ry + 2.2f) * u, ink);
        c.FillEllipse(X(x), Y(y), rx * u, ry * u, col);
        if (shine)
            c.FillEllipse(X(x - rx * 0.28f), Y(y - ry * 0.32f), rx * 0.45f * u, ry * 0.35f * u,
                          WithAlpha(Shade(col, 1.35f), 0.55f));
    }
    void Poly(std::vector<Point> pts, const Color& col, bool outline = true) const {
        for (Point& p : pts) p = {X(p.x), Y(p.y)};
        if (outline) c.StrokePolygon(pts, 3.5f * u, ink);
        c.FillPolygon(pts, col);
    }
    void Stroke(float x0, float y0, float x1, float y1, float w, const Color& col) const {
        c.Line(X(x0), Y(y0), X(x1), Y(y1), (w + 3.0f) * u, ink);
        c.Line(X(x0), Y(y0), X(x1), Y(y1), w * u, col);
    }
    void Eye(float x, float y, float r) const {
        c.Glow(X(x), Y(y), r * 2.6f * u, WithAlpha(glow, 0.45f), 1.6f);
        c.FillCircle(X(x), Y(y), (r + 1.2f) * u, ink);
        c.FillCircle(X(x), Y(y), r * u, glow);
        c.FillCircle(X(x + r * 0.15f), Y(y), r * 0.42f * u, Hex(0x0b0b12));
    }
    void Eyes(float x, float y, float gap, float r) const {
        Eye(x - gap, y, r);
        Eye(x + gap, y, r);
    }
    void Shadow(float y, float rx) const {
        c.FillEllipse(X(0), Y(y), rx * u, rx * 0.18f * u, Hex(0x000000, 0.35f));
    }
};

// ---- Forms ----

void Crab(const Pen& p, int style) {
    p.Shadow(62, 70);
    const float len = style == 2 ? 1.25f : 1.0f;
    for (int s = -1; s <= 1; s += 2) {
        for (int k = 0; k < 3; ++k) {
            const float bx = s * (26 + k * 9) * len, ex = s * (58 + k * 10) * len;
            p.Stroke(bx, 16, ex, 30 + k * 4, 5, p.dark);
            p.Stroke(ex, 30 + k * 4, ex + s * 6, 56, 4, p.dark);
        }
        p.Stroke(s * 34, 0, s * 52, -24, 8, p.body);
        // The pincer: a palm and two fingers with a gap.
        p.Blob(s * 60, -38, 20, 15, p.body);
        p.Poly({{s * 56.0f, -48}, {s * 86.0f, -66}, {s * 74.0f, -42}}, p.accent);
        p.Poly({{s * 62.0f, -32}, {s * 90.0f, -40}, {s * 70.0f, -26}}, p.accent);
    }
    if (style == 2) p.Blob(0, 26, 30, 18, p.dark);  // the stalker's long tail segment
    p.Blob(0, 8, 52 * len, 30, p.body);
    p.c.FillEllipse(p.X(0), p.Y(2), 40 * len * p.u, 14 * p.u, WithAlpha(p.light, 0.6f));
    if (style == 1 || p.boss) {
        for (int k = -3; k <= 3; ++k)
            p.Poly({{k * 12.0f - 5, -14}, {k * 12.0f, -30 - std::abs(k) * -2.0f}, {k * 12.0f + 5, -14}},
                   p.accent);
    }
    for (int s = -1; s <= 1; s += 2) p.Stroke(s * 10, -18, s * 14, -34, 3, p.dark);
    p.Eyes(0, -36, 14, 5.5f);
    p.c.Line(p.X(-14), p.Y(18), p.X(14), p.Y(18), 2.5f * p.u, p.ink);
}

void Eel(const Pen& p, int style) {
    // A smooth tapering tube along a wave, a fin ribbon on its back and a tail fin at the right end.
    const int n = 40;
    std::vector<Point> spine;
    std::vector<float> radius;
    for (int k = 0; k < n; ++k) {
        const float t = k / float(n - 1);
        spine.push_back({58 - 116 * t, 30 - 30 * t + std::sin(t * 7.5f + 0.6f) * 26});
        radius.push_back((5 + 11 * std::sin(t * kPi * 0.75f + 0.35f)) * (p.boss ? 1.4f : 1.0f));
    }
    p.Poly({{spine[0].x - 2, spine[0].y},
            {spine[0].x + 22, spine[0].y - 18},
            {spine[0].x + 18, spine[0].y + 16}},
           p.accent);
    for (int pass = 0; pass < 3; ++pass) {
        for (int k = 0; k + 1 < n; ++k) {
            const Point a0 = spine[k], a1 = spine[k + 1];
            if (pass == 0) {
                p.c.Line(p.X(a0.x), p.Y(a0.y - radius[k] * 0.9f), p.X(a1.x), p.Y(a1.y - radius[k + 1] * 0.9f),
                         radius[k] * 0.9f * p.u, WithAlpha(p.accent, 0.9f));
            } else {
                const float w = (radius[k] * 2 + (pass == 1 ? 4.5f : 0)) * p.u;
                const Color col = pass == 1 ? p.ink : Mix(p.dark, p.body, 0.3f + 0.7f * k / float(n));
                p.c.Line(p.X(a0.x), p.Y(a0.y), p.X(a1.x), p.Y(a1.y), w, col);
            }
        }
    }
    for (int k = 0; k + 1 < n; k += 2) {
        p.c.Line(p.X(spine[k].x), p.Y(spine[k].y - radius[k] * 0.35f), p.X(spine[k + 1].x),
                 p.Y(spine[k + 1].y - radius[k + 1] * 0.35f), radius[k] * 0.5f * p.u,
                 WithAlpha(p.light, 0.5f));
    }
    // Head at the left end, jaw open.
    p.Blob(-62, -2, 22, 16, p.body);
    p.Poly({{-80, 4}, {-96, 14}, {-64, 14}}, p.dark);
    for (int k = 0; k < 4; ++k)
        p.c.FillPolygon(
            {{p.X(-90 + k * 6.0f), p.Y(8)}, {p.X(-87 + k * 6.0f), p.Y(14)}, {p.X(-84 + k * 6.0f), p.Y(8)}},
            p.light);
    for (int k = 0; k < 5; ++k)
        p.Poly({{-52 + k * 10.0f, -14 + k * 2.0f},
                {-46 + k * 10.0f, -30 + k * 2.0f},
                {-40 + k * 10.0f, -12 + k * 2.0f}},
               p.accent);
    if (style == 1) {
        p.Poly({{-66, -14}, {-76, -44}, {-58, -16}}, p.light);
        p.Poly({{-54, -14}, {-48, -42}, {-46, -12}}, p.light);
    }
    p.Eye(-68, -6, 5);
}

void Slime(const Pen& p, int style) {
    p.Shadow(64, 60);
    p.Poly({{-62, 60}, {-46, 0}, {-16, -44}, {0, -58}, {16, -44}, {46, 0}, {62, 60}},
           WithAlpha(p.body, 0.9f));
    p.c.FillEllipse(p.X(0), p.Y(26), 62 * p.u, 38 * p.u, WithAlpha(p.body, 0.9f));
    p.c.FillEllipse(p.X(0), p.Y(40), 50 * p.u, 20 * p.u, WithAlpha(p.dark, 0.35f));
    p.c.FillEllipse(p.X(-22), p.Y(-12), 12 * p.u, 20 * p.u, WithAlpha(p.accent, 0.75f));
    for (int k = 0; k < 3; ++k)
        p.c.FillEllipse(p.X(-40 + k * 38.0f), p.Y(62), 7 * p.u, 10 * p.u, WithAlpha(p.body, 0.8f));
    if (style == 1) {
        for (int k = 0; k < 5; ++k) {
            const float x = -36 + k * 18.0f, h = 30 + (k % 2) * 18.0f;
            p.Poly({{x - 8, -10}, {x, -10 - h}, {x + 8, -10}}, WithAlpha(p.accent, 0.9f));
        }
    }
    if (style == 2) {
        for (int k = 0; k < 4; ++k)
            p.c.Glow(p.X(-30 + k * 20.0f), p.Y(-40 - (k % 2) * 14.0f), 16 * p.u, WithAlpha(p.accent, 0.9f),
                     1.4f);
    }
    p.Eyes(0, 14, 18, 7);
    p.c.Line(p.X(-10), p.Y(34), p.X(10), p.Y(34), 3 * p.u, p.ink);
}

void Humanoid(const Pen& p, int style) {
    const bool brute = style == 4;
    const float w = brute ? 1.35f : 1.0f;
    const Color skin = style == 2 ? p.body : Mix(Hex(0x8fb3a3), p.body, 0.35f);
    p.Shadow(74, 50 * w);
    if (p.boss) p.c.Glow(p.X(0), p.Y(0), 80 * p.u, WithAlpha(p.glow, 0.35f), 1.5f);
    // Legs, torso, arms.
    p.Stroke(-14 * w, 30, -20 * w, 72, 11 * w, p.dark);
    p.Stroke(14 * w, 30, 20 * w, 72, 11 * w, p.dark);
    if (style == 1) {  // a robe to the ground
        p.Poly({{-22, -20}, {22, -20}, {44, 74}, {-44, 74}}, p.body);
        p.Poly({{-6, -20}, {6, -20}, {10, 74}, {-10, 74}}, p.accent, false);
    } else {
        p.Poly({{-30 * w, -24}, {30 * w, -24}, {24 * w, 36}, {-24 * w, 36}},
               style == 0 ? Hex(0x5c5346) : p.body);
        p.c.FillRect(p.X(-26 * w), p.Y(22), p.X(26 * w), p.Y(30), p.accent);
    }
    p.Stroke(-30 * w, -18, -46 * w, 22, 9 * w, style == 1 ? p.body : skin);
    p.Stroke(30 * w, -18, 48 * w, 16, 9 * w, style == 1 ? p.body : skin);
    // Head.
    const float hy = brute ? -36 : -44;
    p.Blob(0, hy, 17 * w, 18 * w, skin);
    switch (style) {
        case 0:  // miner: helmet with a lamp, a pickaxe
            p.Poly({{-20, hy - 4}, {-16, hy - 22}, {16, hy - 22}, {20, hy - 4}}, p.accent);
            p.c.Glow(p.X(0), p.Y(hy - 14), 14 * p.u, WithAlpha(p.glow, 0.9f), 1.2f);
            p.Stroke(48, 16, 64, -40, 4, Hex(0x7f5539));
            p.Poly({{44, -44}, {82, -34}, {66, -42}}, Hex(0x9aa5b1));
            break;
        case 1:  // caster: hood and a staff with an orb
            p.Poly({{-22, hy + 8}, {0, hy - 34}, {22, hy + 8}}, p.body);
            p.Stroke(-46, 22, -52, -64, 4, p.accent);
            p.c.Glow(p.X(-52), p.Y(-70), 22 * p.u, WithAlpha(p.glow, 0.9f), 1.3f);
            p.c.FillCircle(p.X(-52), p.Y(-70), 7 * p.u, p.light);
            break;
        case 2:  // knight: visored helm with a plume, sword and shield
            p.Poly({{-19, hy + 12}, {-19, hy - 14}, {0, hy - 22}, {19, hy - 14}, {19, hy + 12}}, p.accent);
            p.c.FillRect(p.X(-14), p.Y(hy - 2), p.X(14), p.Y(hy + 2), p.ink);
            p.Poly({{0, hy - 22}, {14, hy - 46}, {6, hy - 20}}, p.glow);
            p.Stroke(48, 16, 70, -58, 5, p.light);
            p.Poly({{-64, -20}, {-34, -20}, {-34, 20}, {-49, 36}, {-64, 20}}, p.accent);
            p.c.FillCircle(p.X(-49), p.Y(2), 6 * p.u, p.glow);
            break;
        case 3:  // captain: a tricorn hat, coat tails and a cutlass
            p.Poly({{-30, hy - 6}, {0, hy - 30}, {30, hy - 6}, {0, hy - 12}}, Hex(0x1b1b1e));
            p.c.FillCircle(p.X(0), p.Y(hy - 18), 4 * p.u, p.accent);
            p.Poly({{-24, 30}, {-34, 64}, {-14, 40}}, p.body);
            p.Poly({{24, 30}, {34, 64}, {14, 40}}, p.body);
            p.Stroke(48, 16, 78, -26, 4, p.light);
            p.c.Ring(p.X(48), p.Y(14), 7 * p.u, 3 * p.u, p.accent);
            break;
        default:  // brute: a heavy club and a jutting jaw
            p.Stroke(-46 * w, 22, -70, -50, 10, Hex(0x7f5539));
            p.Blob(-72, -58, 14, 14, p.accent);
            p.Poly({{-10, hy + 10}, {-6, hy + 2}, {-2, hy + 10}}, p.light, false);
            p.Poly({{2, hy + 10}, {6, hy + 2}, {10, hy + 10}}, p.light, false);
            break;
    }
    p.Eyes(0, hy - 2, 7 * w, 3.2f * w);
    if (p.boss) {
        if (style != 3) {  // a captain keeps his hat; the others wear a crown
            for (int k = -2; k <= 2; ++k)
                p.Poly({{k * 8.0f - 4, hy - 18},
                        {k * 8.0f, hy - 30 - (2 - std::abs(k)) * 4.0f},
                        {k * 8.0f + 4, hy - 18}},
                       Hex(0xe9c46a));
        }
        for (int k = 0; k < 5; ++k)
            p.c.Glow(p.X(-30 + k * 15.0f), p.Y(6 + (k % 2) * 8.0f), 6 * p.u, WithAlpha(p.glow, 0.8f), 1.2f);
    }
}

void Jelly(const Pen& p) {
    p.c.Glow(p.X(0), p.Y(-10), 70 * p.u, WithAlpha(p.body, 0.35f), 1.5f);
    for (int k = 0; k < 7; ++k) {
        const float x0 = -36 + k * 12.0f;
        std::vector<Point> pts;
        for (int j = 0; j <= 8; ++j) pts.push_back({p.X(x0 + std::sin(j * 0.9f + k) * 6), p.Y(4 + j * 8.0f)});
        p.c.StrokePolygon(pts, 4 * p.u, WithAlpha(p.accent, 0.85f), false);
    }
    p.c.FillEllipse(p.X(0), p.Y(-16), 50 * p.u, 40 * p.u, WithAlpha(p.body, 0.85f));
    p.c.FillRect(p.X(-50), p.Y(-16), p.X(50), p.Y(6), WithAlpha(p.body, 0.85f));
    for (int k = 0; k < 6; ++k)
        p.c.FillEllipse(p.X(-42 + k * 16.8f), p.Y(6), 9 * p.u, 6 * p.u, WithAlpha(p.dark, 0.8f));
    p.c.FillEllipse(p.X(-16), p.Y(-34), 14 * p.u, 10 * p.u, WithAlpha(p.light, 0.7f));
    p.c.Glow(p.X(0), p.Y(-16), 24 * p.u, WithAlpha(p.glow, 0.6f), 1.4f);
    p.Eyes(0, -12, 14, 5);
}

void Toad(const Pen& p) {
    p.Shadow(56, 66);
    for (int s = -1; s <= 1; s += 2) p.Blob(s * 52, 40, 20, 12, p.dark);
    p.Blob(0, 18, 62, 40, p.body);
    p.c.FillEllipse(p.X(0), p.Y(34), 44 * p.u, 20 * p.u, WithAlpha(p.accent, 0.8f));
    for (int k = 0; k < 6; ++k)
        p.c.FillCircle(p.X(-40 + k * 15.0f), p.Y(-2 + (k % 2) * 10.0f), 4 * p.u, WithAlpha(p.dark, 0.7f));
    for (int s = -1; s <= 1; s += 2) {
        p.Blob(s * 30, -24, 16, 15, p.body);
        p.Eye(s * 30, -26, 8);
    }
    p.c.Line(p.X(-44), p.Y(10), p.X(44), p.Y(10), 3 * p.u, p.ink);
    for (int s = -1; s <= 1; s += 2) p.Stroke(s * 40, 30, s * 54, 56, 8, p.body);
}

void Turtle(const Pen& p, int style) {
    p.Shadow(56, 72);
    for (int s = -1; s <= 1; s += 2) {
        p.Blob(s * 46, 40, 14, 16, p.dark);
        p.Blob(s * 30, 46, 12, 12, p.dark);
    }
    p.Blob(-66, 10, 18, 15, Mix(p.dark, p.body, 0.5f));
    p.Eye(-72, 6, 4);
    p.Blob(4, 4, 64, 44, p.body);
    // Plates of the shell.
    for (int k = -1; k <= 1; ++k) {
        p.c.StrokePolygon({{p.X(k * 30.0f - 12), p.Y(-10)},
                           {p.X(k * 30.0f), p.Y(-26)},
                           {p.X(k * 30.0f + 12), p.Y(-10)},
                           {p.X(k * 30.0f + 12), p.Y(10)},
                           {p.X(k * 30.0f), p.Y(22)},
                           {p.X(k * 30.0f - 12), p.Y(10)}},
                          3 * p.u, p.accent);
    }
    if (style == 1) {
        for (int k = 0; k < 7; ++k)
            p.c.FillEllipse(p.X(-40 + k * 14.0f), p.Y(-34 + std::abs(k - 3) * 4.0f), 9 * p.u, 7 * p.u,
                            Hex(0x6a994e));
    }
    if (style == 2) p.c.Glow(p.X(4), p.Y(-2), 24 * p.u, WithAlpha(p.accent, 0.9f), 1.3f);
    p.c.FillRect(p.X(-58), p.Y(32), p.X(66), p.Y(38), p.dark);
}

void Bat(const Pen& p) {
    for (int s = -1; s <= 1; s += 2) {
        p.Poly({{s * 10.0f, -12},
                {s * 46.0f, -44},
                {s * 82.0f, -20},
                {s * 74.0f, 8},
                {s * 58.0f, -2},
                {s * 44.0f, 18},
                {s * 28.0f, 4},
                {s * 12.0f, 14}},
               p.accent);
        for (int k = 0; k < 3; ++k)
            p.c.Line(p.X(s * 12.0f), p.Y(-8), p.X(s * (46.0f + k * 14)), p.Y(-40 + k * 22.0f), 2 * p.u,
                     p.dark);
        p.Poly({{s * 6.0f, -30}, {s * 18.0f, -58}, {s * 20.0f, -28}}, p.body);
    }
    p.Blob(0, -10, 20, 26, p.body);
    p.Eyes(0, -18, 8, 4);
    p.Poly({{-6, -4}, {-3, 4}, {0, -4}}, Hex(0xffffff), false);
    p.Poly({{1, -4}, {4, 4}, {7, -4}}, Hex(0xffffff), false);
}

void Wisp(const Pen& p, int style) {
    p.c.Glow(p.X(0), p.Y(0), 74 * p.u, WithAlpha(p.body, 0.55f), 1.3f);
    if (style == 2) {
        for (int k = 0; k < 6; ++k) {
            const float a = k * kPi / 3;
            p.c.FillEllipse(p.X(std::cos(a) * 30), p.Y(std::sin(a) * 30), 16 * p.u, 16 * p.u,
                            WithAlpha(p.glow, 0.85f));
        }
    }
    // A flame tail flowing down and to the right.
    std::vector<Point> tail = {{p.X(-30), p.Y(0)},  {p.X(0), p.Y(-40)}, {p.X(30), p.Y(0)},
                               {p.X(34), p.Y(40)},  {p.X(14), p.Y(70)}, {p.X(8), p.Y(38)},
                               {p.X(-10), p.Y(56)}, {p.X(-12), p.Y(30)}};
    p.c.FillPolygon(tail, WithAlpha(p.accent, 0.55f));
    p.c.Glow(p.X(0), p.Y(0), 36 * p.u, WithAlpha(p.accent, 0.95f), 1.2f);
    if (style == 1 || style == 3) {
        for (int k = 0; k < 4; ++k) {
            const float a = k * kPi / 2 + 0.4f;
            const float x1 = std::cos(a) * 36, y1 = std::sin(a) * 36, x2 = std::cos(a + 0.3f) * 54,
                        y2 = std::sin(a + 0.3f) * 54;
            p.c.Line(p.X(x1 * 0.6f), p.Y(y1 * 0.6f), p.X(x1), p.Y(y1), 3 * p.u, p.glow);
            p.c.Line(p.X(x1), p.Y(y1), p.X(x2), p.Y(y2), 3 * p.u, p.glow);
        }
    }
    if (style == 3) p.c.Ring(p.X(0), p.Y(0), 50 * p.u, 4 * p.u, WithAlpha(p.glow, 0.6f));
    p.Eyes(0, -2, 9, 4);
}

void Fish(const Pen& p, int style) {
    const float len = style == 2 ? 1.2f : 1.0f;
    p.Poly({{40 * len, 0}, {76 * len, -30}, {68 * len, 0}, {76 * len, 30}}, p.dark);
    p.Poly({{-6, -26}, {18, -58}, {28, -22}}, p.dark);
    if (style == 1) p.Poly({{-10, -26}, {10, -70}, {26, -24}}, p.dark);
    p.Blob(-4, 0, 54 * len, 30, p.body);
    p.c.FillEllipse(p.X(-4), p.Y(12), 44 * len * p.u, 12 * p.u, WithAlpha(p.accent, 0.75f));
    p.Poly({{0, 16}, {14, 34}, {22, 14}}, p.dark);
    switch (style) {
        case 1:  // shark: a toothed grin and gill slits
            p.c.Line(p.X(-50), p.Y(10), p.X(-24), p.Y(14), 3 * p.u, p.ink);
            for (int k = 0; k < 5; ++k)
                p.c.FillPolygon({{p.X(-48 + k * 5.0f), p.Y(10)},
                                 {p.X(-46 + k * 5.0f), p.Y(16)},
                                 {p.X(-44 + k * 5.0f), p.Y(10)}},
                                Hex(0xffffff));
            for (int k = 0; k < 3; ++k)
                p.c.Line(p.X(-14 + k * 6.0f), p.Y(-10), p.X(-16 + k * 6.0f), p.Y(8), 2 * p.u, p.dark);
            break;
        case 2:  // marlin: a long bill and a sail
            p.Poly({{-60 * len, -4}, {-104, 0}, {-60 * len, 4}}, p.light);
            p.Poly({{-30, -24}, {-10, -62}, {20, -60}, {30, -24}}, WithAlpha(p.accent, 0.9f));
            break;
        case 3:  // hammerhead
            p.Poly({{-50, -4}, {-62, -30}, {-74, -30}, {-74, 30}, {-62, 30}, {-50, 4}}, p.body);
            p.Eye(-70, -24, 4);
            p.Eye(-70, 24, 4);
            return;
        case 4:  // razor fish: a row of blades along its back
            for (int k = 0; k < 6; ++k)
                p.Poly({{-34 + k * 12.0f, -24}, {-28 + k * 12.0f, -48}, {-22 + k * 12.0f, -22}}, p.light);
            break;
        case 5:  // angler: a lure on a stalk and a wide jaw
            p.Stroke(-30, -26, -56, -64, 3, p.dark);
            p.c.Glow(p.X(-62), p.Y(-66), 22 * p.u, WithAlpha(p.glow, 1.0f), 1.2f);
            p.c.Line(p.X(-56), p.Y(6), p.X(-20), p.Y(18), 4 * p.u, p.ink);
            for (int k = 0; k < 6; ++k)
                p.c.FillPolygon({{p.X(-54 + k * 6.0f), p.Y(7 + k * 2.0f)},
                                 {p.X(-51 + k * 6.0f), p.Y(-3 + k * 2.0f)},
                                 {p.X(-48 + k * 6.0f), p.Y(9 + k * 2.0f)}},
                                Hex(0xffffff));
            break;
        default:
            break;
    }
    p.Eye(-36 * len, -8, 6);
}

void Ray(const Pen& p) {
    // Seen from above as it glides: broad wings, two horn fins at the front, a whip tail.
    p.Stroke(0, 20, 6, 78, 3, p.dark);
    p.Poly({{0, -34}, {30, -22}, {86, 4}, {40, 20}, {10, 34}, {-10, 34}, {-40, 20}, {-86, 4}, {-30, -22}},
           p.body);
    p.Poly({{0, -26}, {20, -14}, {44, 6}, {10, 20}, {-10, 20}, {-44, 6}, {-20, -14}},
           Mix(p.body, p.accent, 0.45f), false);
    for (int s = -1; s <= 1; s += 2) p.Poly({{s * 6.0f, -30}, {s * 14.0f, -52}, {s * 18.0f, -26}}, p.dark);
    for (int k = 0; k < 6; ++k)
        p.c.FillCircle(p.X(-50 + k * 20.0f), p.Y(6 + (k % 2) * 6.0f), 3 * p.u, WithAlpha(p.light, 0.8f));
    p.Eyes(0, -16, 12, 4);
}

void Golem(const Pen& p, int style) {
    p.Shadow(76, 70);
    if (p.boss) p.c.Glow(p.X(0), p.Y(-6), 86 * p.u, WithAlpha(p.glow, 0.3f), 1.5f);
    p.Poly({{-40, 48}, {-12, 48}, {-14, 78}, {-44, 78}}, p.dark);
    p.Poly({{12, 48}, {40, 48}, {44, 78}, {14, 78}}, p.dark);
    p.Poly({{-54, -34}, {-20, -46}, {22, -46}, {56, -30}, {48, 50}, {-48, 52}}, p.body);
    p.Poly({{-84, -30}, {-56, -36}, {-50, 34}, {-80, 42}}, p.dark);
    p.Poly({{84, -30}, {56, -36}, {50, 34}, {80, 42}}, p.dark);
    p.Poly({{-22, -46}, {-18, -74}, {18, -74}, {22, -46}}, p.light);
    for (int k = 0; k < 4; ++k)
        p.c.Line(p.X(-40 + k * 22.0f), p.Y(-20 + (k % 2) * 26.0f), p.X(-28 + k * 22.0f),
                 p.Y(4 + (k % 2) * 26.0f), 2.5f * p.u, p.ink);
    if (style == 1) {  // coral branches
        for (int k = 0; k < 5; ++k) {
            const float x = -48 + k * 24.0f;
            p.Stroke(x, -40, x + (k % 2 ? 8 : -8), -76, 5, p.accent);
            p.Stroke(x + (k % 2 ? 8 : -8), -64, x + (k % 2 ? 18 : -18), -80, 4, p.accent);
        }
    }
    if (style == 2) {  // barnacles
        for (int k = 0; k < 9; ++k) {
            const float x = -40 + (k % 5) * 20.0f, y = -20 + (k / 5) * 40.0f;
            p.c.FillCircle(p.X(x), p.Y(y), 7 * p.u, p.accent);
            p.c.FillCircle(p.X(x), p.Y(y), 3 * p.u, p.ink);
        }
    }
    p.c.Glow(p.X(0), p.Y(8), 18 * p.u, WithAlpha(p.glow, 0.9f), 1.3f);
    p.Eyes(0, -60, 9, 4);
}

void Anemone(const Pen& p) {
    p.Shadow(70, 56);
    if (p.boss) p.c.Glow(p.X(0), p.Y(-10), 86 * p.u, WithAlpha(p.glow, 0.35f), 1.5f);
    const int arms = p.boss ? 15 : 11;
    for (int k = 0; k < arms; ++k) {
        const float a = kPi * (1.05f + 0.9f * k / (arms - 1));
        std::vector<Point> pts;
        for (int j = 0; j <= 6; ++j) {
            const float r = 20 + j * 10.0f;
            pts.push_back({p.X(std::cos(a) * r + std::sin(j + k) * 4), p.Y(-6 + std::sin(a) * r)});
        }
        p.c.StrokePolygon(pts, 9 * p.u, p.ink, false);
        p.c.StrokePolygon(pts, 6 * p.u, Mix(p.body, p.accent, (k % 3) / 2.0f), false);
        p.c.FillCircle(pts.back().x, pts.back().y, 5 * p.u, p.accent);
    }
    p.Poly({{-30, 70}, {-24, 0}, {24, 0}, {30, 70}}, p.dark);
    p.Blob(0, 0, 32, 16, p.body);
    p.c.Glow(p.X(0), p.Y(-2), 14 * p.u, WithAlpha(p.glow, 0.9f), 1.2f);
    p.Eyes(0, 28, 10, 4.5f);
}

void Wraith(const Pen& p, int style) {
    if (style == 2) {  // a lantern with a spirit flame, or a keeper of the seals
        p.c.Glow(p.X(0), p.Y(4), 64 * p.u, WithAlpha(p.glow, 0.5f), 1.4f);
        p.Stroke(0, -74, 0, -44, 3, p.dark);
        p.c.Ring(p.X(0), p.Y(-78), 6 * p.u, 3 * p.u, p.dark);
        p.Poly({{-30, -44}, {30, -44}, {38, 50}, {-38, 50}}, WithAlpha(p.body, 0.6f));
        p.c.Glow(p.X(0), p.Y(6), 34 * p.u, WithAlpha(p.accent, 1.0f), 1.2f);
        for (int k = -1; k <= 1; ++k)
            p.c.Line(p.X(k * 18.0f), p.Y(-44), p.X(k * 22.0f), p.Y(50), 3 * p.u, p.dark);
        p.Poly({{-38, -50}, {38, -50}, {30, -40}, {-30, -40}}, p.dark);
        p.Poly({{-42, 50}, {42, 50}, {34, 62}, {-34, 62}}, p.dark);
        p.Eyes(0, 4, 9, 4);
        if (p.boss) {
            for (int k = 0; k < 8; ++k) {
                const float a = k * kPi / 4;
                p.c.FillCircle(p.X(std::cos(a) * 66), p.Y(std::sin(a) * 66), 5 * p.u, p.accent);
            }
        }
        return;
    }
    p.c.Glow(p.X(0), p.Y(-10), 66 * p.u, WithAlpha(p.glow, 0.35f), 1.4f);
    Canvas cloak(p.c.width(), p.c.height());
    Pen q{cloak, p.cx, p.cy, p.u, p.body, p.accent, p.glow, p.dark, p.light, p.ink, p.boss};
    q.Poly({{-34, -40},
            {0, -66},
            {34, -40},
            {48, 30},
            {36, 70},
            {20, 46},
            {4, 76},
            {-12, 48},
            {-30, 72},
            {-46, 30}},
           p.body);
    for (int y = 0; y < cloak.height(); ++y) {
        for (int x = 0; x < cloak.width(); ++x) {
            Color px = cloak.At(x, y);
            px.a *= std::clamp(1.4f - float(y) / cloak.height(), 0.25f, 1.0f);
            cloak.Set(x, y, px);
        }
    }
    p.c.Paste(cloak, 0, 0);
    p.Stroke(-30, -20, -54, 12, 6, p.body);
    p.Stroke(30, -20, 54, 12, 6, p.body);
    p.c.FillEllipse(p.X(0), p.Y(-34), 18 * p.u, 20 * p.u, Hex(0x05050a, 0.9f));
    if (style == 1) {  // it carries a bell
        p.Stroke(54, 12, 62, -10, 3, p.accent);
        p.Poly({{48, 14}, {54, -6}, {70, -6}, {76, 14}}, p.accent);
        p.c.FillCircle(p.X(62), p.Y(18), 4 * p.u, p.light);
    }
    p.Eyes(0, -34, 7, 4);
}

void Oyster(const Pen& p) {
    p.Shadow(50, 64);
    p.Poly({{-64, 20}, {-40, 44}, {40, 44}, {64, 20}, {0, 30}}, p.dark);
    p.Poly({{-64, 16}, {-52, -28}, {-20, -50}, {20, -50}, {52, -28}, {64, 16}, {0, 4}}, p.body);
    for (int k = -2; k <= 2; ++k) p.c.Line(p.X(0), p.Y(2), p.X(k * 24.0f), p.Y(-46), 2.5f * p.u, p.ink);
    p.c.FillEllipse(p.X(0), p.Y(22), 46 * p.u, 10 * p.u, Hex(0x7a1f2b));
    p.c.Glow(p.X(0), p.Y(18), 26 * p.u, WithAlpha(p.glow, 0.9f), 1.3f);
    p.c.FillCircle(p.X(0), p.Y(18), 11 * p.u, p.accent);
    p.c.FillCircle(p.X(-4), p.Y(14), 4 * p.u, Hex(0xffffff));
    p.Eyes(0, -20, 16, 4.5f);
}

void Drake(const Pen& p, int style) {
    p.Shadow(70, 70);
    if (p.boss) p.c.Glow(p.X(0), p.Y(-10), 86 * p.u, WithAlpha(p.glow, 0.3f), 1.5f);
    if (style == 0) {  // wings behind the body
        for (int s = -1; s <= 1; s += 2) {
            p.Poly({{s * 10.0f, -20},
                    {s * 40.0f, -74},
                    {s * 86.0f, -60},
                    {s * 70.0f, -30},
                    {s * 78.0f, -4},
                    {s * 52.0f, -10},
                    {s * 30.0f, 8}},
                   Mix(p.accent, p.dark, 0.3f));
            for (int k = 0; k < 3; ++k)
                p.c.Line(p.X(s * 12.0f), p.Y(-18), p.X(s * (60.0f + k * 8)), p.Y(-66 + k * 28.0f), 2 * p.u,
                         p.dark);
        }
    }
    // Tail sweeping right, body, legs.
    std::vector<Point> tail;
    for (int j = 0; j <= 8; ++j) tail.push_back({p.X(30 + j * 7.0f), p.Y(40 - std::sin(j * 0.5f) * 26)});
    p.c.StrokePolygon(tail, 16 * p.u, p.ink, false);
    p.c.StrokePolygon(tail, 12 * p.u, p.body, false);
    p.Blob(6, 26, 44, 28, p.body);
    p.c.FillEllipse(p.X(2), p.Y(36), 32 * p.u, 12 * p.u, WithAlpha(p.accent, 0.7f));
    // Bent legs with claws.
    for (int s = -1; s <= 1; s += 2) {
        p.Stroke(s * 24 + 6, 38, s * 34 + 6, 54, 10, p.dark);
        p.Stroke(s * 34 + 6, 54, s * 26 + 6, 70, 8, p.dark);
        p.Poly({{s * 26 + 0.0f, 68}, {s * 26 - 8.0f, 76}, {s * 26 + 12.0f, 74}}, p.light, false);
    }
    // A thick neck and a long-snouted head with an open, toothed jaw and swept-back horns.
    p.Stroke(-14, 14, -40, -26, 22, p.body);
    p.Poly({{-34, -54}, {-8, -74}, {-30, -46}}, p.light);
    p.Poly({{-42, -56}, {-26, -84}, {-38, -50}}, p.light);
    p.Blob(-50, -40, 26, 17, p.body);
    p.Poly({{-66, -48}, {-100, -38}, {-98, -30}, {-66, -30}}, p.body);
    p.Poly({{-64, -28}, {-96, -22}, {-92, -14}, {-58, -20}}, p.dark);
    for (int k = 0; k < 5; ++k) {
        const float x = -92 + k * 6.0f;
        p.c.FillPolygon({{p.X(x), p.Y(-30)}, {p.X(x + 2.5f), p.Y(-24)}, {p.X(x + 5), p.Y(-30)}},
                        Hex(0xffffff));
    }
    p.c.FillCircle(p.X(-94), p.Y(-36), 2 * p.u, p.ink);
    for (int k = 0; k < 5; ++k)
        p.Poly({{-30 + k * 12.0f, 2 - k * 1.0f},
                {-24 + k * 12.0f, -12 - k * 1.0f},
                {-18 + k * 12.0f, 2 - k * 1.0f}},
               p.accent);
    p.Eye(-56, -46, 5);
    if (style == 1) {  // the salamander's flames along its back
        for (int k = 0; k < 5; ++k)
            p.c.Glow(p.X(-10 + k * 14.0f), p.Y(-4 - (k % 2) * 8.0f), 14 * p.u, WithAlpha(p.accent, 0.9f),
                     1.3f);
    }
}

void Siren(const Pen& p, int style) {
    p.c.Glow(p.X(0), p.Y(-10), 86 * p.u, WithAlpha(p.glow, 0.3f), 1.5f);
    // Tail curling below, then the torso, arms and long hair.
    std::vector<Point> tail;
    for (int j = 0; j <= 10; ++j) tail.push_back({p.X(std::sin(j * 0.45f) * 24), p.Y(10 + j * 6.0f)});
    p.c.StrokePolygon(tail, 30 * p.u, p.ink, false);
    p.c.StrokePolygon(tail, 26 * p.u, p.body, false);
    p.Poly({{-23, 68}, {-52, 90}, {-22, 80}, {4, 94}}, p.accent);
    for (int k = 0; k < 6; ++k)
        p.c.FillEllipse(p.X(std::sin(k * 0.9f) * 20), p.Y(20 + k * 9.0f), 8 * p.u, 3 * p.u,
                        WithAlpha(p.accent, 0.7f));
    const Color skin = Hex(0xa8dadc);
    p.Poly({{-20, -36}, {20, -36}, {16, 14}, {-16, 14}}, skin);
    p.Stroke(-20, -30, -48, -6, 7, skin);
    p.Stroke(20, -30, 50, -56, 7, skin);
    p.Poly({{-22, -64}, {22, -64}, {36, 0}, {22, -40}, {-22, -40}, {-36, 0}}, p.accent);
    p.Blob(0, -52, 15, 17, skin);
    p.Eyes(0, -52, 6, 3);
    if (style == 1) {  // the regent: a crown and a trident
        p.Poly({{-14, -70}, {-12, -84}, {-5, -74}, {0, -88}, {5, -74}, {12, -84}, {14, -70}}, Hex(0xe9c46a));
        p.Stroke(50, -56, 58, 60, 4, Hex(0xe9c46a));
        p.Poly({{42, -70}, {50, -96}, {58, -70}}, Hex(0xe9c46a));
        p.Poly({{56, -70}, {64, -94}, {70, -70}}, Hex(0xe9c46a));
    } else {  // the siren: an orb of moonlight
        p.c.Glow(p.X(56), p.Y(-64), 26 * p.u, WithAlpha(p.glow, 1.0f), 1.2f);
        p.c.FillCircle(p.X(56), p.Y(-64), 10 * p.u, Hex(0xffffff));
    }
}

}  // namespace

void PaintEnemy(const ImageAsset& a, Canvas& c) {
    const EnemyArt& art = kEnemyArt[static_cast<size_t>(a.variant) % std::size(kEnemyArt)];
    const float w = static_cast<float>(a.width()), h = static_cast<float>(a.height());
    const Color body = Hex(art.body);
    Pen p{c,
          w * 0.5f,
          h * 0.5f,
          std::min(w, h) / 190.0f,
          body,
          Hex(art.accent),
          Hex(art.glow),
          Shade(body, 0.6f),
          Shade(body, 1.35f),
          Hex(0x0b0d14, 0.9f),
          art.boss};
    if (art.boss) {
        c.Glow(p.cx, p.cy, w * 0.48f, WithAlpha(p.glow, 0.22f), 1.2f);
        for (int k = 0; k < 10; ++k) {
            const float an = k * kPi / 5 + 0.3f;
            c.FillCircle(p.cx + std::cos(an) * w * 0.42f, p.cy + std::sin(an) * h * 0.42f, 2.5f * p.u,
                         WithAlpha(p.glow, 0.8f));
        }
    }
    switch (art.form) {
        case Form::kCrab:
            Crab(p, art.style);
            break;
        case Form::kEel:
            Eel(p, art.style);
            break;
        case Form::kSlime:
            Slime(p, art.style);
            break;
        case Form::kHumanoid:
            Humanoid(p, art.style);
            break;
        case Form::kJelly:
            Jelly(p);
            break;
        case Form::kToad:
            Toad(p);
            break;
        case Form::kTurtle:
            Turtle(p, art.style);
            break;
        case Form::kBat:
            Bat(p);
            break;
        case Form::kWisp:
            Wisp(p, art.style);
            break;
        case Form::kFish:
            Fish(p, art.style);
            break;
        case Form::kRay:
            Ray(p);
            break;
        case Form::kGolem:
            Golem(p, art.style);
            break;
        case Form::kAnemone:
            Anemone(p);
            break;
        case Form::kWraith:
            Wraith(p, art.style);
            break;
        case Form::kOyster:
            Oyster(p);
            break;
        case Form::kDrake:
            Drake(p, art.style);
            break;
        case Form::kSiren:
            Siren(p, art.style);
            break;
    }
}

}  // namespace assetgen
