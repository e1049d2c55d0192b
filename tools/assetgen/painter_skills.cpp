// Skill art: glows, rings, flares, rays, swirls, floor circles, panels and shards in the element
// colours. A row's variant is kind x 10 + colour (see skill_assets.h); every picture lies on a clear
// ground, since the skills draw most of it under additive blending.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "painter.h"

namespace assetgen {

namespace {

constexpr float kTau = 6.2831853f;

// The table holds eight colours, but a variant's last digit can run to 9, so the clamp keeps the
// read in range: 8 and 9 both give the last entry, 0xdcdcdc.
Color ArtColour(int colour) {
    const uint32_t hues[8] = {0xffd166, 0xff7b54, 0x48cae4, 0xc77dff, 0x80ed99, 0x6a4c93, 0xbdf4ff, 0xdcdcdc};
    return Hex(hues[std::clamp(colour, 0, 7)]);
}

// The star is a single polygon of points * 2 corners that alternate between a long tip (even k)
// and a notch at 0.18 r. Tip lengths come from seed and k, so the same seed gives the same star
// again.
void Flare(Canvas& c, float cx, float cy, float r, int points, const Color& hue, int seed) {
    std::vector<Point> star;
    for (int k = 0; k < points * 2; ++k) {
        // With 8 points there are 16 corners 22.5 degrees apart, which puts the tips 45 degrees
        // from one another.
        float ang = k * kTau / (points * 2);
        float len = (k % 2 == 0) ? r * (0.75f + 0.25f * Hash01(seed, k)) : r * 0.18f;
        star.push_back({cx + std::cos(ang) * len, cy + std::sin(ang) * len});
    }
    c.FillPolygon(star, WithAlpha(hue, 0.85f));
}

// Draws three arms a third of a turn apart, each as a chain of overlapping discs. As t goes from 0
// to 1 an arm winds through 0.9 of a turn and its distance from the centre grows from 0.08 r to
// 0.98 r.
void Swirl(Canvas& c, float cx, float cy, float r, const Color& hue) {
    for (int arm = 0; arm < 3; ++arm) {
        for (float t = 0; t < 1.0f; t += 0.01f) {
            float ang = arm * kTau / 3 + t * kTau * 0.9f;
            float rr = r * (0.08f + 0.9f * t);
            // Discs shrink outwards from 0.06 r to 0.01 r while alpha drops from 0.9 towards 0.3,
            // so the arms taper and fade from bone to the hue.
            c.FillCircle(cx + std::cos(ang) * rr, cy + std::sin(ang) * rr, r * 0.05f * (1.2f - t),
                         WithAlpha(Mix(palette::kBone, hue, t), 0.9f - 0.6f * t));
        }
    }
}

// All sizes are fractions of r, so the pattern keeps its proportions at any cell size. The seed
// changes nothing but the size of the twelve dots.
void FloorCircle(Canvas& c, float cx, float cy, float r, const Color& hue, int seed) {
    c.Ring(cx, cy, r * 0.96f, r * 0.03f, hue);
    c.Ring(cx, cy, r * 0.84f, r * 0.015f, WithAlpha(palette::kBone, 0.9f));
    c.Ring(cx, cy, r * 0.5f, r * 0.02f, hue);
    std::vector<Point> tri1, tri2;
    for (int k = 0; k < 3; ++k) {
        // Taking off a quarter turn puts the first corner straight up, since y grows downwards.
        // The second triangle adds half a turn, and together they make a six-pointed star whose
        // corners touch the ring at 0.84 r.
        float a1 = k * kTau / 3 - kTau / 4;
        tri1.push_back({cx + std::cos(a1) * r * 0.84f, cy + std::sin(a1) * r * 0.84f});
        tri2.push_back({cx + std::cos(a1 + kTau / 2) * r * 0.84f, cy + std::sin(a1 + kTau / 2) * r * 0.84f});
    }
    c.StrokePolygon(tri1, r * 0.012f, WithAlpha(hue, 0.9f));
    c.StrokePolygon(tri2, r * 0.012f, WithAlpha(hue, 0.9f));
    for (int k = 0; k < 12; ++k) {
        float ang = k * kTau / 12;
        // The dots sit midway between the rings at 0.84 r and 0.96 r.
        float rr = r * 0.9f;
        c.FillCircle(cx + std::cos(ang) * rr, cy + std::sin(ang) * rr, r * (0.02f + 0.015f * Hash01(seed, k)),
                     palette::kBone);
    }
    c.Glow(cx, cy, r * 0.5f, WithAlpha(hue, 0.35f), 1.5f);
}

// Paints one picture inside the box at (x0, y0). Round art is measured from the centre and r, half
// the shorter side, so it also fits a wide or tall cell; rays, frost and the hand weapons go by w
// and h instead. The case numbers are the kind half of the variant, so renumbering one changes
// which art the asset rows get.
void PaintCell(int kind, int colour, Canvas& c, float x0, float y0, float w, float h, int seed) {
    const Color hue = ArtColour(colour);
    const float cx = x0 + w * 0.5f, cy = y0 + h * 0.5f, r = std::min(w, h) * 0.5f;
    switch (kind) {
        case 0:  // glowing ball
            c.Glow(cx, cy, r, WithAlpha(hue, 0.85f), 1.6f);
            // The small bone glow has to follow the wide coloured one, or the hue would tint the
            // bright core.
            c.Glow(cx, cy, r * 0.4f, palette::kBone, 1.3f);
            return;
        case 1:  // thin bright ring
            c.Glow(cx, cy, r, WithAlpha(hue, 0.25f), 3.0f);
            // Both rings share one radius: a wide coloured one with a thin bone line on top. The
            // minimum widths keep them visible in small cells; at r = 16 the first would be 0.96
            // px and is raised to 1.5.
            c.Ring(cx, cy, r * 0.88f, std::max(1.5f, r * 0.06f), WithAlpha(hue, 0.8f));
            c.Ring(cx, cy, r * 0.88f, std::max(1.0f, r * 0.02f), palette::kBone);
            return;
        case 2:  // star flare
            c.Glow(cx, cy, r, WithAlpha(hue, 0.6f), 1.8f);
            Flare(c, cx, cy, r * 0.95f, 8, hue, seed);
            c.Glow(cx, cy, r * 0.3f, palette::kBone, 1.2f);
            return;
        case 3:  // small spark
            c.Glow(cx, cy, r, WithAlpha(hue, 0.9f), 2.0f);
            c.FillCircle(cx, cy, r * 0.25f, palette::kBone);
            return;
        case 4:  // soft halo
            c.Glow(cx, cy, r, WithAlpha(hue, 0.5f), 1.2f);
            return;
        case 5:  // horizontal ray, stretched by the skills
            // Coverage depends on py alone, 1 on the middle line and 0 at the top and bottom
            // edges, so stretching the picture sideways does not change its profile.
            c.ShadeBox(
                int(x0), int(y0), int(x0 + w), int(y0 + h),
                [&](float, float py) { return std::clamp(1 - std::fabs(py - cy) / (h * 0.5f), 0.0f, 1.0f); },
                [&](float, float py) {
                    // The colour reaches the full hue at 0.3 h from the middle, before coverage
                    // runs out at 0.5 h. With h = 100, a pixel 15 px off is half bone and 0.7
                    // opaque; at 30 px it is pure hue at 0.4.
                    return Mix(palette::kBone, hue, std::clamp(std::fabs(py - cy) / (h * 0.3f), 0.0f, 1.0f));
                });
            return;
        case 6:  // vertical pillar
            c.ShadeBox(
                int(x0), int(y0), int(x0 + w), int(y0 + h),
                [&](float px, float) { return std::clamp(1 - std::fabs(px - cx) / (w * 0.5f), 0.0f, 1.0f); },
                [&](float px, float) {
                    return Mix(palette::kBone, hue, std::clamp(std::fabs(px - cx) / (w * 0.3f), 0.0f, 1.0f));
                });
            return;
        case 7:  // swirl
            c.Glow(cx, cy, r, WithAlpha(hue, 0.3f), 1.5f);
            Swirl(c, cx, cy, r * 0.95f, hue);
            return;
        case 8:  // floor circle
            FloorCircle(c, cx, cy, r, hue, seed);
            return;
        case 9: {  // card panel: front (colour) and back
            c.FillRoundRect(x0 + 2, y0 + 2, x0 + w - 2, y0 + h - 2, 6, WithAlpha(palette::kNavy, 0.9f));
            c.StrokeRoundRect(x0 + 3, y0 + 3, x0 + w - 3, y0 + h - 3, 6, 2, hue);
            Flare(c, cx, cy, r * 0.6f, 4, hue, seed);
            c.Glow(cx, cy, r * 0.35f, palette::kBone, 1.5f);
            return;
        }
        case 10: {  // shard: a long splinter from the centre outwards
            // The splinter lies wholly to the right of the centre, from 0.15 r to 0.98 r, so
            // turning the picture about its centre makes it point outwards in the new direction.
            std::vector<Point> p = {{cx + r * 0.15f, cy},
                                    {cx + r * 0.55f, cy - r * 0.05f},
                                    {cx + r * 0.98f, cy},
                                    {cx + r * 0.55f, cy + r * 0.05f}};
            c.FillPolygon(p, WithAlpha(hue, 0.9f));
            c.Line(cx + r * 0.2f, cy, cx + r * 0.9f, cy, std::max(1.0f, r * 0.015f), palette::kBone);
            return;
        }
        case 11: {  // cross sparkle
            c.Glow(cx, cy, r * 0.5f, WithAlpha(hue, 0.6f), 1.5f);
            c.Line(cx - r * 0.95f, cy, cx + r * 0.95f, cy, std::max(1.0f, r * 0.08f), WithAlpha(hue, 0.9f));
            c.Line(cx, cy - r * 0.95f, cx, cy + r * 0.95f, std::max(1.0f, r * 0.08f), WithAlpha(hue, 0.9f));
            c.FillCircle(cx, cy, r * 0.12f, palette::kBone);
            return;
        }
        case 12: {  // blade crescent
            c.ShadeBox(
                int(x0), int(y0), int(x0 + w), int(y0 + h),
                [&](float px, float py) {
                    // The crescent is what lies inside a circle of 0.92 r and outside one of 0.86
                    // r moved 0.3 r to the left. It is thickest on the right, from 0.56 r to 0.92
                    // r, and vanishes on the left.
                    float outer = std::hypot(px - cx, py - cy) / (r * 0.92f);
                    float inner = std::hypot(px - cx + r * 0.3f, py - cy) / (r * 0.86f);
                    // The factor 10 fades the outer rim over the last tenth of its radius; the
                    // inner edge is a hard cut.
                    return (outer < 1 && inner > 1) ? std::clamp((1 - outer) * 10, 0.0f, 1.0f) : 0.0f;
                },
                [&](float px, float) {
                    return Mix(palette::kBone, hue, std::clamp(1.1f - (px - x0) / w, 0.0f, 1.0f));
                });
            return;
        }
        case 13: {  // spear, point down
            c.Line(cx, y0 + h * 0.05f, cx, y0 + h * 0.7f, std::max(2.0f, w * 0.1f), Shade(hue, 0.7f));
            std::vector<Point> head = {
                {cx, y0 + h * 0.98f}, {cx - w * 0.3f, y0 + h * 0.7f}, {cx + w * 0.3f, y0 + h * 0.7f}};
            c.FillPolygon(head, palette::kBone);
            c.Glow(cx, y0 + h * 0.8f, w * 0.5f, WithAlpha(hue, 0.5f), 1.5f);
            return;
        }
        case 14: {  // knife pointing right
            std::vector<Point> blade = {
                {x0 + w * 0.35f, cy - h * 0.4f}, {x0 + w * 0.98f, cy}, {x0 + w * 0.35f, cy + h * 0.4f}};
            c.FillPolygon(blade, Mix(palette::kBone, hue, 0.3f));
            c.Line(x0 + w * 0.05f, cy, x0 + w * 0.35f, cy, h * 0.35f, Shade(hue, 0.5f));
            return;
        }
        case 15:  // a clock dial (or, wide, the stopped hands' plate)
            c.Glow(cx, cy, r, WithAlpha(hue, 0.3f), 1.5f);
            c.Ring(cx, cy, r * 0.9f, std::max(2.0f, r * 0.04f), hue);
            for (int k = 0; k < 12; ++k) {
                float ang = k * kTau / 12;
                c.Line(cx + std::cos(ang) * r * 0.72f, cy + std::sin(ang) * r * 0.72f,
                       cx + std::cos(ang) * r * 0.84f, cy + std::sin(ang) * r * 0.84f,
                       std::max(1.5f, r * 0.025f), palette::kBone);
            }
            c.Line(cx, cy, cx, cy - r * 0.6f, std::max(2.0f, r * 0.04f), palette::kBone);
            c.Line(cx, cy, cx + r * 0.4f, cy, std::max(2.0f, r * 0.04f), palette::kBone);
            return;
        case 16:  // a clock numeral; the number is the k of the cell's seed
            // Only the disc and its ring are painted here; PaintSkillArt writes the number on top
            // afterwards.
            c.Glow(cx, cy, r, WithAlpha(hue, 0.6f), 1.6f);
            c.FillCircle(cx, cy, r * 0.45f, WithAlpha(Shade(hue, 0.6f), 0.9f));
            c.Ring(cx, cy, r * 0.45f, 1.5f, palette::kBone);
            return;
        case 17:  // frost over the whole screen: pale at the edges, clear in the middle
            c.ShadeBox(
                int(x0), int(y0), int(x0 + w), int(y0 + h),
                [&](float px, float py) {
                    float dx = (px - cx) / (w * 0.5f), dy = (py - cy) / (h * 0.5f);
                    // Distance is scaled per axis, so it is 1 at the middle of any edge and about
                    // 1.41 in a corner. Below 0.45 nothing is drawn, an edge's middle gets 0.55,
                    // and corners are held at 0.8.
                    return std::clamp(std::sqrt(dx * dx + dy * dy) - 0.45f, 0.0f, 0.8f);
                },
                [&](float, float) { return Mix(palette::kBone, hue, 0.5f); });
            for (int k = 0; k < 24; ++k) {
                // Even and odd keys give each crystal unrelated x and y values from one seed.
                float px = x0 + w * Hash01(seed, k * 2), py = y0 + h * Hash01(seed, k * 2 + 1);
                c.Line(px - 6, py, px + 6, py, 1.2f, palette::kBone);
                c.Line(px, py - 6, px, py + 6, 1.2f, palette::kBone);
            }
            return;
        case 18: {  // a frozen figure
            c.FillCircle(cx, y0 + h * 0.18f, w * 0.2f, WithAlpha(hue, 0.9f));
            c.FillRoundRect(x0 + w * 0.25f, y0 + h * 0.32f, x0 + w * 0.75f, y0 + h * 0.95f, w * 0.15f,
                            WithAlpha(hue, 0.8f));
            c.StrokeRoundRect(x0 + w * 0.25f, y0 + h * 0.32f, x0 + w * 0.75f, y0 + h * 0.95f, w * 0.15f, 1.5f,
                              palette::kBone);
            return;
        }
        default:
            // Magenta makes an unknown kind stand out. The call takes no box, so it is not
            // confined to this cell.
            c.Clear(Hex(0xff00ff));
            return;
    }
}

}  // namespace

// The number after "Graph" in a path: a clock numeral shows the hour of its file.
int GraphNumber(const std::string& path) {
    // Searching from the end skips a folder that also has "Graph" in its name: "Graph/Graph7.png"
    // gives 7. The 5 is the length of the word, and atoi stops at the dot. A path without the
    // word, or without digits after it, gives 0.
    const size_t at = path.rfind("Graph");
    return at == std::string::npos ? 0 : std::atoi(path.c_str() + at + 5);
}

// Splits the variant, so 123 means kind 12 in colour 3, then fills the sheet cell by cell through
// PaintCell. A numeral is a single picture and takes its own path.
void PaintSkillArt(const ImageAsset& asset, Canvas& canvas) {
    const int kind = asset.variant / 10;
    const int colour = asset.variant % 10;
    if (kind == static_cast<int>(ArtKind::kNumeral)) {
        PaintCell(kind, colour, canvas, 0, 0, float(asset.cellWidth), float(asset.cellHeight), 0);
        Label(canvas, std::to_string(GraphNumber(asset.path)), asset.cellWidth * 0.5f, asset.cellHeight * 0.68f,
              asset.cellHeight * 0.45f, palette::kBone, Align::kCenter, 1.5f, true);
        return;
    }
    for (int row = 0; row < asset.down; ++row) {
        for (int col = 0; col < asset.across; ++col) {
            // Cells count along the rows: with 4 across, row 1, column 2 is cell 6. Adding variant
            // * 31 gives each cell its own seed, so the frames differ, yet a new run repeats them.
            // Neighbouring variants share no seeds while a sheet has at most 31 cells.
            const int cell = row * asset.across + col;
            PaintCell(kind, colour, canvas, float(col * asset.cellWidth), float(row * asset.cellHeight),
                      float(asset.cellWidth), float(asset.cellHeight), asset.variant * 31 + cell);
        }
    }
}

}  // namespace assetgen
