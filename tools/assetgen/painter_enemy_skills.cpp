// The enemies' own skill shapes: ice crystals, murk puffs, leaves, petals, blossoms, comets, shards
// and a storm curtain, on a clear ground for additive and alpha drawing.
// Variant = EnemySkillShape(kind, colour) (enemy_skill_assets.h).
#include <algorithm>
#include <cmath>
#include <string>

#include "painter.h"

namespace assetgen {

namespace {

constexpr float kTau = 6.2831853f;

Color EnemyArtColour(int colour) {
    const uint32_t hues[8] = {0xffd166, 0xff7b54, 0x48cae4, 0xc77dff, 0x80ed99, 0x6a4c93, 0xbdf4ff, 0xdcdcdc};
    return Hex(hues[std::clamp(colour, 0, 7)]);
}

// The picture number j of "..._Graph<j>.png" (0 when there is none).
int GraphNumber(const std::string& path) {
    const size_t at = path.rfind("_Graph");
    return at == std::string::npos ? 0 : std::atoi(path.c_str() + at + 6);
}

void Frost(Canvas& c, float cx, float cy, float r, const Color& hue) {
    c.Glow(cx, cy, r, WithAlpha(hue, 0.4f), 1.6f);
    for (int k = 0; k < 6; ++k) {
        const float a = k * kTau / 6;
        const float ex = cx + std::cos(a) * r * 0.9f, ey = cy + std::sin(a) * r * 0.9f;
        c.Line(cx, cy, ex, ey, std::max(1.5f, r * 0.07f), WithAlpha(palette::kFoam, 0.95f));
        for (float side : {-1.0f, 1.0f}) {  // the little side twigs of a flake
            const float mx = cx + std::cos(a) * r * 0.55f, my = cy + std::sin(a) * r * 0.55f;
            const float b = a + side * kTau / 8;
            c.Line(mx, my, mx + std::cos(b) * r * 0.25f, my + std::sin(b) * r * 0.25f,
                   std::max(1.0f, r * 0.04f), hue);
        }
    }
    c.FillCircle(cx, cy, r * 0.12f, palette::kBone);
}

void Murk(Canvas& c, float cx, float cy, float r, const Color& hue, int step, int seed) {
    const float grow = 0.45f + 0.11f * (step % 5);  // each picture of a sequence a little larger
    for (int k = 0; k < 7; ++k) {
        const float a = k * kTau / 7 + Hash01(seed, k);
        const float d = r * grow * 0.45f;
        c.Glow(cx + std::cos(a) * d, cy + std::sin(a) * d, r * grow * 0.55f, WithAlpha(hue, 0.55f), 1.3f);
    }
    c.Glow(cx, cy, r * grow * 0.6f, WithAlpha(Shade(hue, 0.5f), 0.7f), 1.2f);
}

void Leaf(Canvas& c, float w, float h, const Color& hue) {
    // Stem at the top-left corner (the pivot), the blade along the diagonal.
    std::vector<Point> blade;
    for (int k = 0; k <= 16; ++k) {
        const float t = k / 16.0f;
        const float bulge = std::sin(t * 3.14159f) * 0.22f;
        blade.push_back({w * (0.1f + 0.85f * t - bulge), h * (0.1f + 0.85f * t + bulge)});
    }
    for (int k = 16; k >= 0; --k) {
        const float t = k / 16.0f;
        const float bulge = std::sin(t * 3.14159f) * 0.22f;
        blade.push_back({w * (0.1f + 0.85f * t + bulge), h * (0.1f + 0.85f * t - bulge)});
    }
    c.FillPolygon(blade, WithAlpha(hue, 0.9f));
    c.Line(0, 0, w * 0.92f, h * 0.92f, std::max(1.0f, w * 0.03f), Shade(hue, 1.4f));
}

// Splinters standing side by side, their edges where the skills cut the sheet into pieces.
void IceStrip(Canvas& c, float w, float h, const Color& hue) {
    const float edges[] = {0, 73, 111, 178, 208, 239, 280};
    for (int k = 0; k + 1 < 7; ++k) {
        const float x0 = w * edges[k] / 280 + 1, x1 = w * edges[k + 1] / 280 - 1;
        const float mid = (x0 + x1) * 0.5f;
        std::vector<Point> splinter = {
            {mid, 1}, {x1, h * 0.35f}, {mid + (x1 - mid) * 0.4f, h - 1}, {x0, h * 0.5f}};
        c.FillPolygon(splinter, WithAlpha(hue, 0.8f));
        c.Line(mid, 2, mid, h * 0.8f, 1.5f, WithAlpha(palette::kFoam, 0.9f));
    }
}

// A petal in the cell at x0, turned by `turn` of a full circle.
void Petal(Canvas& c, float x0, float w, float h, float turn, const Color& hue) {
    const float cx = x0 + w * 0.5f, cy = h * 0.5f, r = std::min(w, h) * 0.45f;
    const float a = turn * kTau;
    std::vector<Point> p;
    for (int k = 0; k < 24; ++k) {
        const float t = k * kTau / 24;
        const float px = std::cos(t) * r, py = std::sin(t) * r * 0.45f;
        p.push_back({cx + px * std::cos(a) - py * std::sin(a), cy + px * std::sin(a) + py * std::cos(a)});
    }
    c.FillPolygon(p, WithAlpha(Mix(hue, Hex(0xff6f91), 0.85f), 0.95f));
    c.FillCircle(cx, cy, r * 0.12f, palette::kBone);
}

void Blossom(Canvas& c, float cx, float cy, float r, const Color& hue) {
    for (int k = 0; k < 6; ++k) {
        const float a = k * kTau / 6;
        std::vector<Point> petal;
        for (int i = 0; i < 20; ++i) {  // an ellipse from the centre outwards
            const float t = i * kTau / 20;
            const float px = (std::cos(t) + 1) * 0.5f * r * 0.95f, py = std::sin(t) * r * 0.24f;
            petal.push_back(
                {cx + px * std::cos(a) - py * std::sin(a), cy + px * std::sin(a) + py * std::cos(a)});
        }
        c.FillPolygon(petal, WithAlpha(Mix(hue, palette::kBone, 0.2f), 0.95f));
        c.StrokePolygon(petal, std::max(1.0f, r * 0.04f), WithAlpha(Shade(hue, 0.6f), 0.9f));
    }
    c.FillCircle(cx, cy, r * 0.22f, Hex(0xffd166));
}

void Comet(Canvas& c, float w, float h, const Color& hue) {
    const float hx = w * 0.78f, cy = h * 0.5f, r = h * 0.3f;
    const std::vector<Point> tail = {
        {hx, cy - r}, {hx, cy + r}, {w * 0.03f, cy + r * 0.12f}, {w * 0.03f, cy - r * 0.12f}};
    c.FillPolygon(tail, WithAlpha(hue, 0.4f));
    for (int k = 0; k < 10; ++k) {
        const float t = k / 10.0f;
        c.Glow(hx - t * w * 0.65f, cy, r * (1 - 0.75f * t), WithAlpha(hue, 0.55f * (1 - t)), 1.2f);
    }
    c.Glow(hx, cy, r * 1.4f, WithAlpha(Mix(hue, palette::kBone, 0.4f), 0.9f), 1.5f);
    c.FillCircle(hx, cy, r * 0.5f, palette::kBone);
}

// A broken splinter of glass in the cell at x0: two sharp tips and a ragged edge down each side, a
// bright rim and one glint along it.
void Shard(Canvas& c, float x0, float w, float h, const Color& hue, int seed) {
    auto at = [&](float fx, float fy) { return Point{x0 + w * fx, h * fy}; };
    const std::vector<Point> p = {
        at(0.35f + 0.3f * Hash01(seed, 1), 0.03f + 0.08f * Hash01(seed, 2)),  // top tip
        at(0.75f + 0.15f * Hash01(seed, 3), 0.25f + 0.2f * Hash01(seed, 4)),
        at(0.6f + 0.15f * Hash01(seed, 5), 0.55f + 0.1f * Hash01(seed, 6)),  // a notch
        at(0.8f + 0.1f * Hash01(seed, 7), 0.7f + 0.1f * Hash01(seed, 8)),
        at(0.4f + 0.25f * Hash01(seed, 9), 0.92f + 0.06f * Hash01(seed, 10)),  // bottom tip
        at(0.1f + 0.15f * Hash01(seed, 11), 0.6f + 0.15f * Hash01(seed, 12)),
        at(0.25f + 0.1f * Hash01(seed, 13), 0.4f + 0.1f * Hash01(seed, 14)),  // a notch
        at(0.08f + 0.12f * Hash01(seed, 15), 0.2f + 0.1f * Hash01(seed, 16)),
    };
    c.FillPolygon(p, WithAlpha(Mix(hue, palette::kFoam, 0.25f), 0.7f));
    c.StrokePolygon(p, 2.0f, WithAlpha(palette::kFoam, 0.95f));
    c.Line(p[0].x, p[0].y, p[4].x, p[4].y, 1.5f, WithAlpha(palette::kBone, 0.8f));
}

// The storm's curtain, stretched over the whole screen and drawn additively: a haze that thins
// downwards and snow streaks slanting down to the right, denser near the top.
void Blizzard(Canvas& c, float w, float h, const Color& hue) {
    c.GradientRect(0, 0, w, h, WithAlpha(hue, 0.55f), WithAlpha(Shade(hue, 0.4f), 0.1f));
    for (int k = 0; k < 90; ++k) {
        const float x = Hash01(177, k) * w * 1.2f - w * 0.1f;
        const float y = Hash01(178, k) * Hash01(179, k) * h;  // more streaks high up
        const float len = h * (0.06f + 0.1f * Hash01(180, k));
        c.Line(x, y, x + len * 0.35f, y + len, 0.8f + Hash01(181, k), WithAlpha(palette::kFoam, 0.85f));
    }
    for (int k = 0; k < 40; ++k) {
        c.FillCircle(Hash01(182, k) * w, Hash01(183, k) * h, 0.8f + Hash01(184, k) * 1.2f, palette::kBone);
    }
}

}  // namespace

void PaintEnemySkillArt(const ImageAsset& asset, Canvas& canvas) {
    const int kind = asset.variant / 10;
    const Color hue = EnemyArtColour(asset.variant % 10);
    const float w = float(asset.cellWidth), h = float(asset.cellHeight);
    const float r = std::min(w, h) * 0.5f;
    switch (kind) {
        case 0:
            Frost(canvas, w * 0.5f, h * 0.5f, r, hue);
            return;
        case 1:
            Murk(canvas, w * 0.5f, h * 0.5f, r, hue, GraphNumber(asset.path), asset.variant * 31);
            return;
        case 2:
            Leaf(canvas, w, h, hue);
            return;
        case 3:
            IceStrip(canvas, w, h, hue);
            return;
        case 4:
            for (int cell = 0; cell < asset.across; ++cell) Petal(canvas, cell * w, w, h, cell / 6.0f, hue);
            return;
        case 5:
            Blossom(canvas, w * 0.5f, h * 0.5f, r, hue);
            return;
        case 6:
            Comet(canvas, w, h, hue);
            return;
        case 7:
            for (int cell = 0; cell < asset.across; ++cell)
                Shard(canvas, cell * w, w, h, hue, asset.variant + 7 * cell);
            return;
        case 8:
            Blizzard(canvas, w, h, hue);
            return;
        default:
            canvas.Clear(Hex(0xff00ff));
            return;
    }
}

}  // namespace assetgen
