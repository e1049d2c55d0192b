// Places: the dungeon's tiles and views, floor moods, battle scenery, the town and the title scene.
#include <algorithm>
#include <cmath>

#include "painter.h"

namespace assetgen {
namespace {

using namespace palette;

constexpr float kTau = 6.2831853f;

// Colours are kept as 0xRRGGBB and go through Hex when used. The panorama takes top and bottom for
// the sky, far and near for its two skylines and accent for light; the title card shows the name.
struct Region {
    uint32_t top, bottom, far, near, accent;
    const char* name;
};

// The well's six regions, five fathoms each.
constexpr Region kRegions[6] = {
    {0x2b4a66, 0x0b1622, 0x1d3347, 0x14222f, 0x8ecae6, "The Upper Well"},
    {0x1f6f78, 0x0a2a33, 0x2a7f7a, 0x14443f, 0xff8fab, "The Coral Halls"},
    {0x2d3a7a, 0x0d1030, 0x26306a, 0x161b45, 0xa0c4ff, "The Sunken Streets"},
    {0x4a2f6b, 0x140a24, 0x3e2a5c, 0x24173a, 0xe9c46a, "The Palace Deep"},
    {0x1a1f2b, 0x050608, 0x252a35, 0x101318, 0xd62828, "The Abyssal Roots"},
    {0x6a5aa8, 0x1c1440, 0x8a7fd0, 0x3b2f7a, 0x9ff0ff, "The Cradle"},
};

// A hash key from a coordinate; through int, since a negative float cast to unsigned is undefined.
uint32_t Key(float v) { return static_cast<uint32_t>(static_cast<int>(std::floor(v))); }

// Floors 1 to 5 give entry 0, 6 to 10 entry 1, and so on. The clamp keeps floors past 30 in the
// last region and floors below 1 in the first.
const Region& RegionOf(int floor) { return kRegions[std::clamp((floor - 1) / 5, 0, 5)]; }

// Each ray is a four-cornered shape, 16 px wide at the top edge and spreading to the bottom one.
// It leans to the right: with a spread of 60 the foot runs from x - 18 to x + 60.
void Rays(Canvas& c, uint32_t seed, int count, const Color& colour) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    for (int i = 0; i < count; ++i) {
        float x = w * Hash01(seed, i);
        // The key offsets 0, 50 and 99 keep a ray's place, spread and strength independent. They
        // stay apart while count is below 50.
        float spread = 30 + 60 * Hash01(seed, i + 50);
        c.FillPolygon({{x - 8, 0}, {x + 8, 0}, {x + spread, h}, {x - spread * 0.3f, h}},
                      WithAlpha(colour, colour.a * (0.4f + 0.6f * Hash01(seed, i + 99))));
    }
}

// Silhouettes standing on a baseline, by region.
void Skyline(Canvas& c, int region, uint32_t seed, float base, float height, const Color& col) {
    float w = static_cast<float>(c.width());
    // Shapes rise from base, and y grows downwards, so height is subtracted. The same seed gives
    // the same skyline again, which lets a caller layer two different ones by changing it.
    switch (region) {
        case 0:  // rock teeth and mine props
            // Starting before the left edge and running past the right one lets teeth be cut off
            // at the border instead of leaving a gap. Steps are 34 to 64 px and a tooth is 64 px
            // wide at its foot, so neighbours touch or overlap.
            for (float x = -20; x < w + 20; x += 34 + 30 * Hash01(seed, Key(x))) {
                // The added 7 draws the height from another hash than the step to the next tooth.
                float hh = height * (0.4f + 0.6f * Hash01(seed, Key(x) + 7));
                c.FillPolygon({{x - 30, base}, {x, base - hh}, {x + 34, base}}, col);
            }
            // Three mine frames at 0.2, 0.5 and 0.8 of the width, each two posts with a beam that
            // sticks out 4 px on both sides.
            for (int i = 0; i < 3; ++i) {
                float x = w * (0.2f + 0.3f * i);
                c.FillRect(x, base - height * 0.9f, x + 8, base, col);
                c.FillRect(x + 50, base - height * 0.9f, x + 58, base, col);
                c.FillRect(x - 4, base - height * 0.9f, x + 62, base - height * 0.9f + 8, col);
            }
            break;
        case 1:  // coral branches
            for (int i = 0; i < 9; ++i) {
                float x = w * Hash01(seed, i), hh = height * (0.5f + 0.5f * Hash01(seed, i + 20));
                c.Line(x, base, x, base - hh, 8, col);
                for (int b = 0; b < 4; ++b) {
                    // Branches leave the stem at 0.3, 0.47, 0.64 and 0.81 of its height, by turns
                    // to the left and right, and their tips end 22 px higher.
                    float y = base - hh * (0.3f + 0.17f * b);
                    float d = (b % 2 ? 1 : -1) * (14 + 10 * Hash01(seed, i * 10 + b));
                    c.Line(x, y, x + d, y - 22, 5, col);
                    c.FillCircle(x + d, y - 22, 4, col);
                }
                c.FillCircle(x, base - hh, 6, col);
            }
            break;
        case 2:  // drowned houses with dark windows
            // Houses are 60 px wide on a 70 px pitch, which leaves 10 px between walls; the roofs
            // reach 4 px into that gap from either side.
            for (float x = -10; x < w; x += 70) {
                float hh = height * (0.5f + 0.5f * Hash01(seed, Key(x)));
                c.FillRect(x, base - hh, x + 60, base, col);
                c.FillPolygon({{x - 4, base - hh}, {x + 30, base - hh - 26}, {x + 64, base - hh}}, col);
                // The windows zigzag: r % 2 moves the middle one 24 px to the right. The alpha is
                // set back to that of col, so a window is as opaque as its wall.
                for (int r = 0; r < 3; ++r)
                    c.FillRoundRect(x + 12 + r % 2 * 24, base - hh + 14 + r * 22, x + 24 + r % 2 * 24,
                                    base - hh + 28 + r * 22, 5, WithAlpha(Shade(col, 0.5f), col.a));
            }
            break;
        case 3:  // palace columns and arches
            for (float x = 10; x < w; x += 90) {
                c.FillRect(x, base - height, x + 18, base, col);
                c.FillRect(x - 6, base - height, x + 24, base - height + 10, col);
                // Columns are 18 px wide and 90 px apart, so the gap between two is 72 px with its
                // middle at x + 54. A ring of radius 36 there just spans it.
                c.Ring(x + 54, base - height + 40, 36, 8, col);
            }
            c.FillRect(0, base - height - 10, w, base - height, col);
            break;
        case 4:  // bone ribs and roots
            for (int i = 0; i < 6; ++i) {
                float x = w * (i + 0.5f) / 6;
                c.ShadeBox(static_cast<int>(x - 60), static_cast<int>(base - height - 10), static_cast<int>(x + 60),
                           static_cast<int>(base), [&](float px, float py) {
                               // The hypot is 1 along a half ellipse 50 px to either side of x and
                               // height tall, so d grows with the distance from that curve. Scaled
                               // by 40, it leaves the rib solid up to d = 3 and gone at d = 4:
                               // along the base, x + 50 is solid and x + 55 is empty. The box
                               // stops at base, so the lower half is never drawn.
                               float d = std::fabs(std::hypot((px - x) / 50, (py - base) / height) - 1) * 40;
                               return std::clamp(4.0f - d, 0.0f, 1.0f);
                           }, [&](float, float) { return col; });
            }
            for (int i = 0; i < 8; ++i) {
                // Roots lean by up to 15 px either way. The keys from 300 and 400 keep place and
                // lean independent of each other.
                float x = w * Hash01(seed, i + 300);
                c.Line(x, base, x + 30 * (Hash01(seed, i + 400) - 0.5f), base - height * 0.6f, 4, col);
            }
            break;
        default:  // floating spires, some upside down
            for (int i = 0; i < 7; ++i) {
                float x = w * Hash01(seed, i + 500), y = base - height * Hash01(seed, i + 600);
                float s = 16 + 20 * Hash01(seed, i + 700);
                // Each spire is a pair: a long point hanging down 2.5 s and a narrower one rising
                // 1.2 s from the same line.
                c.FillPolygon({{x - s, y}, {x + s, y}, {x, y + s * 2.5f}}, col);
                c.FillPolygon({{x - s * 0.6f, y}, {x + s * 0.6f, y}, {x, y - s * 1.2f}}, col);
            }
            break;
    }
}

// Paints one dungeon tile, a slanted 96 by 36 px floor whose lower edge is shifted 48 px to the
// left. A set bit means that side is open: 1 left, 2 bottom, 4 right, 8 top. So 0 is walled all
// round, 15 has no walls, and 5 is a passage running left to right.
void Tile(Canvas& c, float oy, int bits) {
    const Point tl{48, oy}, tr{96, oy}, br{48, oy + 36}, bl{0, oy + 36};
    std::vector<Point> floor = {tl, tr, br, bl};
    c.FillPolygon(floor, Hex(0x8593a8));
    c.FillPolygon({{52, oy + 3}, {92, oy + 3}, {48, oy + 33}, {8, oy + 33}}, Hex(0x97a6bb));
    c.Line(30, oy + 18, 70, oy + 18, 1, WithAlpha(Hex(0x6c7a8f), 0.6f));
    c.Line(48, oy + 4, 48, oy + 32, 1, WithAlpha(Hex(0x6c7a8f), 0.4f));
    Color wall = Hex(0xe9d8a6), edge = Hex(0x5c4a2e);
    struct Side { int bit; Point a, b; };
    // The wall lines lie slightly inside the floor's outline, so more of their thickness falls on
    // this tile than on its neighbour in the strip.
    const Side sides[] = {{1, {47, oy + 1.5f}, {2, oy + 34.5f}}, {2, {2, oy + 34}, {46, oy + 34}},
                          {4, {94, oy + 1.5f}, {49, oy + 34.5f}}, {8, {50, oy + 2}, {94, oy + 2}}};
    for (const Side& s : sides) {
        if (bits & s.bit) continue;  // an open side has no wall
        // The dark line must go first: the 3 px wall over it leaves a 1 px dark rim along both
        // sides.
        c.Line(s.a.x, s.a.y, s.b.x, s.b.y, 5, edge);
        c.Line(s.a.x, s.a.y, s.b.x, s.b.y, 3, wall);
    }
}

// The same room on the 9 px minimap. The bits have the meaning they have in Tile, and the two must
// change together or the minimap would show walls where the large map has openings.
void MiniTile(Canvas& c, float oy, int bits) {
    c.FillRect(0, oy, 9, oy + 9, Hex(0x3d5a80));
    Color wall = Hex(0xf1faee);
    if (!(bits & 1)) c.FillRect(0, oy, 1, oy + 9, wall);
    if (!(bits & 2)) c.FillRect(0, oy + 8, 9, oy + 9, wall);
    if (!(bits & 4)) c.FillRect(8, oy, 9, oy + 9, wall);
    if (!(bits & 8)) c.FillRect(0, oy, 9, oy + 1, wall);
}

// (bx, by) is the point on the ground where the symbol stands; the steps are stacked upwards from
// it, and an arrow floats above them.
void Stairs(Canvas& c, float bx, float by, bool down, const Color& arrow) {
    for (int i = 0; i < 4; ++i) {
        // For stairs down, the steps narrow from 48 px at the bottom to 24 px at the top; for
        // stairs up, the order is reversed.
        float y = by - 8 - i * 7, inset = down ? i * 4.0f : (3 - i) * 4.0f;
        c.FillRect(bx - 24 + inset, y, bx + 24 - inset, y + 7, Shade(Hex(0xb8a98a), 1.0f - 0.12f * i));
        c.Line(bx - 24 + inset, y, bx + 24 - inset, y, 1, Hex(0x4a3f2f));
    }
    float ay = by - 50;
    // Both arrows are seven-cornered and fill the same 30 px of height, from ay - 12 to ay + 18;
    // what differs is which end carries the head.
    std::vector<Point> p = down ? std::vector<Point>{{bx - 12, ay - 12}, {bx + 12, ay - 12}, {bx + 12, ay}, {bx + 20, ay},
                                                      {bx, ay + 18}, {bx - 20, ay}, {bx - 12, ay}}
                                : std::vector<Point>{{bx - 12, ay + 18}, {bx + 12, ay + 18}, {bx + 12, ay + 6}, {bx + 20, ay + 6},
                                                      {bx, ay - 12}, {bx - 20, ay + 6}, {bx - 12, ay + 6}};
    c.FillPolygon(p, arrow);
    c.StrokePolygon(p, 2, kAbyss);
}

// Draws a map symbol by number: 1 to 6 have their own case and 7 to 12 are the barriers in the
// default branch. The shadow comes first so that the symbol stands on it.
void Symbol(Canvas& c, int s) {
    const float bx = 120, by = 66;  // the cell's centre inside the symbol picture
    c.FillEllipse(bx, by, 22, 8, WithAlpha(Hex(0x000000), 0.35f));
    switch (s) {
        case 1:
            c.Glow(bx, by - 26, 26, WithAlpha(kAqua, 0.6f), 1.5f);
            c.FillCircle(bx, by - 26, 13, Hex(0x2e86de));
            c.Ring(bx, by - 26, 13, 2.5f, kBone);
            Label(c, "!", bx, by - 18, 20, kBone, Align::kCenter, 0);
            return;
        case 2: Stairs(c, bx, by, true, Hex(0xf4a261)); return;
        case 3: Stairs(c, bx, by, false, Hex(0x80ed99)); return;
        case 4:
            c.Glow(bx, by - 24, 28, WithAlpha(kCoral, 0.6f), 1.5f);
            c.FillCircle(bx, by - 24, 15, Hex(0x9d0208));
            // The cross ends about 14 px from the middle, just inside the 15 px disc, and the ring
            // drawn afterwards closes the rim around it.
            c.Line(bx - 10, by - 34, bx + 10, by - 14, 4, kBone);
            c.Line(bx + 10, by - 34, bx - 10, by - 14, 4, kBone);
            c.Ring(bx, by - 24, 15, 2, Hex(0xffba08));
            return;
        case 5:
            c.Glow(bx, by - 26, 26, WithAlpha(Hex(0x48cae4), 0.55f), 1.4f);
            c.FillPolygon({{bx, by - 52}, {bx + 11, by - 22}, {bx, by - 2}, {bx - 11, by - 22}}, Hex(0x48cae4));
            // A lighter facet on the upper right quarter gives the crystal its shape. The outline
            // follows both fills, or they would cover its inner half.
            c.FillPolygon({{bx, by - 52}, {bx + 11, by - 22}, {bx, by - 22}}, Hex(0xade8f4));
            c.StrokePolygon({{bx, by - 52}, {bx + 11, by - 22}, {bx, by - 2}, {bx - 11, by - 22}}, 1.5f, kAbyss);
            return;
        case 6:
            // Four rings with radii 8, 13, 18 and 23, fading outwards from 0.9 to 0.36.
            for (int k = 0; k < 4; ++k) c.Ring(bx, by - 2, 8 + k * 5.0f, 2.2f, WithAlpha(Hex(0xc77dff), 0.9f - k * 0.18f));
            c.Glow(bx, by - 10, 26, WithAlpha(Hex(0xc77dff), 0.4f), 1.5f);
            for (int k = 0; k < 5; ++k) c.FillCircle(bx - 14 + 7 * k, by - 16 - 12 * Hash01(6, k), 1.8f, kBone);
            return;
        default: {
            // Barriers come in three colours; "on" blocks the way, "off" lies as a faint outline.
            const uint32_t colours[3] = {0xe63946, 0x52b788, 0xffd166};
            // Numbers go in pairs, on before off: 7 and 8 are red, 9 and 10 green, 11 and 12
            // yellow. This indexes the three colours directly, so s has to be from 7 to 12 here.
            Color col = Hex(colours[(s - 7) / 2]);
            bool on = (s - 7) % 2 == 0;
            // The two panels share the upright edge at bx + 2, so they read as a folded screen;
            // the right one is shaded to 0.8 to set the faces apart.
            std::vector<Point> panel = {{bx - 26, by + 6}, {bx + 2, by - 14}, {bx + 2, by - 54}, {bx - 26, by - 34}};
            std::vector<Point> panel2 = {{bx + 2, by - 14}, {bx + 26, by + 2}, {bx + 26, by - 38}, {bx + 2, by - 54}};
            if (on) {
                c.FillPolygon(panel, WithAlpha(col, 0.55f));
                c.FillPolygon(panel2, WithAlpha(Shade(col, 0.8f), 0.55f));
                c.StrokePolygon(panel, 2, col);
                c.StrokePolygon(panel2, 2, col);
                c.Glow(bx, by - 24, 30, WithAlpha(col, 0.3f), 1.5f);
            } else {
                for (int k = 0; k < 6; ++k) {
                    // A dash starts at each sixth of the line and covers 0.08 of it, which leaves
                    // gaps of about the same length. Across its 52 px the line climbs 4 px.
                    float t0 = k / 6.0f, t1 = t0 + 0.08f;
                    c.Line(bx - 26 + 52 * t0, by + 6 - 4 * t0, bx - 26 + 52 * t1, by + 6 - 4 * t1, 2.5f, WithAlpha(col, 0.8f));
                }
                c.Ring(bx, by, 10, 2, WithAlpha(col, 0.7f));
            }
            return;
        }
    }
}

// Fills the whole canvas, so a scene has to call it before anything else; a later call would paint
// over the picture.
void SceneSky(Canvas& c, uint32_t top, uint32_t bottom) {
    c.GradientRect(0, 0, static_cast<float>(c.width()), static_cast<float>(c.height()), Hex(top), Hex(bottom));
}

void Lamp(Canvas& c, float x, float y, float r) {
    c.Glow(x, y, r, WithAlpha(Hex(0xffb347), 0.55f), 1.6f);
    c.FillCircle(x, y, r * 0.12f, Hex(0xffe8a3));
}

void Houses(Canvas& c, uint32_t seed, float base, const Color& col, bool lit) {
    float w = static_cast<float>(c.width());
    // The step of 60 to 100 px is hashed from x + 999, apart from the keys for width, height and
    // light. Houses are 40 to 70 px wide, so some stand apart and others overlap a little.
    for (float x = -20; x < w; x += 60 + 40 * Hash01(seed, Key(x + 999))) {
        float hw = 40 + 30 * Hash01(seed, Key(x) + 1), hh = 60 + 70 * Hash01(seed, Key(x) + 2);
        c.FillRect(x, base - hh, x + hw, base, col);
        c.FillPolygon({{x - 8, base - hh}, {x + hw * 0.5f, base - hh - 30}, {x + hw + 8, base - hh}}, Shade(col, 0.8f));
        // About seven houses in ten get a window when lit is set. The glow is centred on it, 5 px
        // in and 6 px down from its corner.
        if (lit && Hash01(seed, Key(x) + 3) > 0.3f) {
            c.FillRect(x + hw * 0.3f, base - hh * 0.7f, x + hw * 0.3f + 10, base - hh * 0.7f + 12, Hex(0xffd27f));
            c.Glow(x + hw * 0.3f + 5, base - hh * 0.7f + 6, 18, WithAlpha(Hex(0xffb347), 0.35f));
        }
    }
}

// Painted from back to front: the rim, the opening, its glow, then the front wall. The wall starts
// at cy and hides the front half of the opening, so moving it earlier would make the well look
// like a flat plate.
void WellRing(Canvas& c, float cx, float cy, float r, bool glow) {
    c.FillEllipse(cx, cy, r, r * 0.35f, Hex(0x6c757d));
    c.FillEllipse(cx, cy, r * 0.82f, r * 0.27f, glow ? Hex(0x0a4a5c) : Hex(0x0b0f14));
    if (glow) c.Glow(cx, cy, r * 0.9f, WithAlpha(kAqua, 0.5f), 1.5f);
    c.FillRect(cx - r, cy, cx + r, cy + r * 0.45f, Hex(0x5a6269));
    c.FillEllipse(cx, cy + r * 0.45f, r, r * 0.3f, Hex(0x5a6269));
    // Seven joints r / 3 apart run from the left side of the wall to the right one.
    for (int k = 0; k < 7; ++k) c.Line(cx - r + k * r / 3, cy + 2, cx - r + k * r / 3, cy + r * 0.6f, 1.5f, Hex(0x3f454b));
}

// Fills the case's back, then sets rows of books 50 px apart. Books are 26 to 38 px high and end
// at y + 40, where the board begins.
void Shelves(Canvas& c, float x0, float x1, float y0, float y1, uint32_t seed) {
    c.FillRect(x0, y0, x1, y1, Hex(0x4a2f1d));
    // From y0 = 30 to y1 = 330 this gives six rows, at 40 to 290. The last board then lies at 330
    // to 336, just under the case, and the floor that TownPlace paints next covers it.
    for (float y = y0 + 10; y < y1 - 10; y += 50) {
        c.FillRect(x0, y + 40, x1, y + 46, Hex(0x2e1c10));
        for (float x = x0 + 6; x < x1 - 10; x += 10) {
            float hh = 26 + 12 * Hash01(seed, Key(x * 7 + y));
            const uint32_t spines[] = {0x9d0208, 0x1d3557, 0x2d6a4f, 0xe9c46a, 0x6b4f2a};
            // Multiplying by 5 and cutting to int gives 0 to 4; the % 5 brings a hash of exactly 1
            // back to the first colour. Books are 8 px wide on a 10 px pitch.
            c.FillRect(x, y + 40 - hh, x + 8, y + 40, Hex(spines[static_cast<int>(Hash01(seed, Key(x + y)) * 5) % 5]));
        }
    }
}

// Paints one town scene at a fixed 640 by 480. Later shapes cover earlier ones, so the order of
// calls within a case is its depth. Numbers without a case get the Well at night.
void TownPlace(Canvas& c, int place) {
    const float w = 640, h = 480;
    switch (place) {
        case 0:  // the salt-town at dusk, the Well among its roofs
            SceneSky(c, 0xf4a261, 0x1d3557);
            c.Glow(520, 200, 120, WithAlpha(Hex(0xffd6a5), 0.6f), 1.5f);
            // The water comes after the glow and cuts it off at y = 250, so the light seems to
            // sink behind the horizon. The houses stand on y = 320, where the foreground begins.
            c.FillRect(0, 250, w, 300, Hex(0x264653));
            Houses(c, 11, 320, Hex(0x2b2d42), true);
            c.FillRect(0, 320, w, h, Hex(0x3d405b));
            WellRing(c, 420, 300, 70, true);
            for (int k = 0; k < 5; ++k) c.FillPolygon({{20.0f + k * 40, 340}, {40.0f + k * 40, 310}, {60.0f + k * 40, 340}}, Hex(0xe9e4d8));
            break;
        case 1:  // the shrine: warm hall, a star window
            SceneSky(c, 0x5c3d2e, 0x1b1010);
            c.FillRect(80, 40, 560, 480, Hex(0x3b2418));
            c.FillEllipse(320, 150, 110, 110, Hex(0x2a180f));
            c.Glow(320, 150, 150, WithAlpha(Hex(0xffd166), 0.5f), 1.3f);
            c.Ring(320, 150, 80, 6, kGold);
            for (int k = 0; k < 8; ++k) {
                float ang = k * kTau / 8;
                c.Line(320, 150, 320 + std::cos(ang) * 80, 150 + std::sin(ang) * 80, 3, WithAlpha(kGold, 0.7f));
            }
            for (int k = 0; k < 6; ++k) Lamp(c, 110 + k * 84.0f, 330, 40);
            // The floor follows the lamps and trims their light, which would otherwise reach down
            // to y = 370.
            c.FillRect(0, 360, w, h, Hex(0x2a1a12));
            break;
        case 2:  // the training yard: posts and a straw target
            SceneSky(c, 0x90be6d, 0x264653);
            c.FillRect(0, 300, w, h, Hex(0x7f5539));
            // The posts reach 20 px below the top of the ground, so they look planted in it, and
            // the rail is laid across them afterwards.
            for (int k = 0; k < 9; ++k) c.FillRect(k * 80.0f, 250, k * 80.0f + 10, 320, Hex(0x583101));
            c.FillRect(0, 262, w, 270, Hex(0x583101));
            c.FillCircle(520, 230, 50, Hex(0xe9c46a));
            c.Ring(520, 230, 34, 8, Hex(0xd62828));
            c.FillCircle(520, 230, 10, Hex(0xd62828));
            c.FillRect(514, 280, 526, 360, Hex(0x583101));
            for (int k = 0; k < 4; ++k) c.Line(90.0f + k * 20, 330, 100.0f + k * 20, 240, 5, Hex(0xbfc0c0));
            break;
        case 3:  // the tavern: beams, barrels and lamps
            SceneSky(c, 0x6f4518, 0x2b1a0c);
            // Five strips, each 2 px lower than the one before, merge into one beam from y = 40 to
            // 64.
            for (int k = 0; k < 5; ++k) c.FillRect(0, 40.0f + k * 2, w, 56.0f + k * 2, Hex(0x3e2616));
            for (int k = 0; k < 4; ++k) c.FillRect(60.0f + k * 160, 0, 80.0f + k * 160, 480, Hex(0x4a2e18));
            c.FillRect(0, 330, w, h, Hex(0x4a2e18));
            c.FillRect(0, 300, w, 330, Hex(0x8b5a2b));
            for (int k = 0; k < 4; ++k) {
                float x = 120.0f + k * 130;
                // The barrels end at y = 300, the top of the counter, so they stand on it.
                c.FillRoundRect(x, 200, x + 70, 300, 18, Hex(0x7f4f24));
                c.Line(x, 225, x + 70, 225, 4, Hex(0x3d2b1f));
                c.Line(x, 275, x + 70, 275, 4, Hex(0x3d2b1f));
            }
            for (int k = 0; k < 3; ++k) Lamp(c, 150.0f + k * 170, 100, 70);
            break;
        case 4:  // the Well Gate: a stone mouth and stairs into the dark
            SceneSky(c, 0x3a506b, 0x0b132b);
            c.FillEllipse(320, 260, 220, 200, Hex(0x5c677d));
            c.FillEllipse(320, 270, 170, 160, Hex(0x05080d));
            for (int k = 0; k < 8; ++k) {
                // Going down the picture the steps narrow from a half width of 150 to 52 and
                // darken from full shade to 0.3, which makes them seem to lead away into the dark.
                float y = 300.0f + k * 16, hw = 150.0f - k * 14;
                c.FillRect(320 - hw, y, 320 + hw, y + 10, Shade(Hex(0x6c757d), 1.0f - k * 0.1f));
            }
            Lamp(c, 110, 200, 60);
            Lamp(c, 530, 200, 60);
            // The posts start at the lamps' centres and are painted over them, so the upper half
            // of each flame shows above its post.
            c.FillRect(100, 200, 120, 330, Hex(0x343a40));
            c.FillRect(520, 200, 540, 330, Hex(0x343a40));
            break;
        case 5:  // the records house: shelves and a lamp-lit desk
            SceneSky(c, 0x4a3728, 0x1a120b);
            // Different seeds keep the two cases from holding the same row of books.
            Shelves(c, 20, 300, 30, 330, 5);
            Shelves(c, 340, 620, 30, 330, 6);
            c.FillRect(0, 330, w, h, Hex(0x2e1f14));
            c.FillRect(180, 300, 460, 330, Hex(0x6f4518));
            Lamp(c, 420, 280, 90);
            c.FillRect(220, 290, 300, 300, Hex(0xf1e3c6));
            break;
        default:  // the Well's mouth at night, the water rising with a faint light
            SceneSky(c, 0x0b132b, 0x1c2541);
            c.FillCircle(500, 90, 36, Hex(0xf1faee));
            // A second disc in the sky's top colour, set 12 px right and 8 px up, covers most of
            // the moon and leaves a crescent. At 0.85 alpha the dark part still shows faintly.
            c.FillCircle(512, 82, 32, Hex(0x0b132b, 0.85f));
            for (int k = 0; k < 60; ++k) c.FillCircle(w * Hash01(61, k), 220 * Hash01(62, k), 1.2f, WithAlpha(kBone, 0.7f));
            Houses(c, 12, 300, Hex(0x111827), true);
            c.FillRect(0, 300, w, h, Hex(0x1f2937));
            WellRing(c, 320, 340, 110, true);
            break;
    }
}

void Wallpaper(Canvas& c) {
    SceneSky(c, 0x14304a, 0x07101c);
    for (int row = 0; row < 16; ++row) {
        float y = row * 32.0f + 8;
        for (float x = 0; x < 640; x += 4) {
            // Adding row * 20 before the factor 0.05 moves the wave by one radian per row, so
            // crests do not line up.
            float yy = y + std::sin((x + row * 20) * 0.05f) * 4;
            c.Blend(static_cast<int>(x), static_cast<int>(yy), WithAlpha(kAqua, 0.12f));
        }
    }
    Bubbles(c, 3, 40, 0, 0, 640, 480, WithAlpha(kFoam, 0.15f), 5);
}

// The ending of the story, after the Sovereign falls: 0 the deep lit from above (the backdrop the
// other three fade in over), 1 the old sea sinking away from the drowned palace, 2 Lowmere at
// sunrise with the Well quiet, 3 the company on the Well's rim under the sun.
void EndingPicture(Canvas& c, int which, float w, float h) {
    // PaintWorld passes the variant less 3, so event picture 3 is scene 0 here; anything past 2
    // gets the last scene.
    switch (which) {
        case 0:
            SceneSky(c, 0x1b4965, 0x02060c);
            Rays(c, 2019, 9, WithAlpha(kFoam, 0.10f));
            Bubbles(c, 2019, 70, 0, 0, w, h, WithAlpha(kFoam, 0.30f), 6);
            return;
        case 1:
            SceneSky(c, 0x3a7ca5, 0x07101c);
            // The glow is centred 40 px above the picture, so just its lower part shows, as light
            // coming from the surface.
            c.Glow(w * 0.5f, -40, 360, WithAlpha(kBone, 0.55f), 1.2f);
            Rays(c, 2020, 12, WithAlpha(kBone, 0.16f));
            Skyline(c, 3, 2020, h - 20, 170, WithAlpha(Hex(0x0b1a2a), 0.95f));
            for (int k = 0; k < 5; ++k) {
                const float y = 120 + k * 34.0f;
                for (float x = 0; x < w; x += 3)
                    c.FillCircle(x, y + std::sin(x * 0.03f + k) * 6, 1.2f, WithAlpha(kFoam, 0.5f - k * 0.08f));
            }
            Label(c, "The old sea sank back into the dark.", w * 0.5f, h - 40, 22, kBone, Align::kCenter, 2, true);
            return;
        case 2:
            SceneSky(c, 0xf4a261, 0x264653);
            c.Glow(w * 0.5f, h * 0.55f, 260, WithAlpha(Hex(0xffe8a3), 0.8f), 1.4f);
            c.FillCircle(w * 0.5f, h * 0.55f, 54, Hex(0xfff1c1));
            Houses(c, 2021, h - 90, Hex(0x2b2d42), true);
            // The water is laid over everything below h - 90, the same line the houses stand on;
            // the two numbers belong together.
            c.FillRect(0, h - 90, w, h, Hex(0x1d3557));
            for (float x = 0; x < w; x += 4)
                c.FillCircle(x, h - 70 + std::sin(x * 0.05f) * 3, 1.4f, WithAlpha(Hex(0xffd27f), 0.6f));
            Label(c, "Morning came to Lowmere. The Well was quiet.", w * 0.5f, 60, 22, kBone, Align::kCenter, 2,
                  true);
            return;
        default:
            SceneSky(c, 0xffd6a5, 0x8ecae6);
            c.Glow(w * 0.5f, 40, 300, WithAlpha(Hex(0xfff1c1), 0.9f), 1.3f);
            c.FillEllipse(w * 0.5f, h - 40, w * 0.7f, 90, Hex(0x6c584c));
            for (int k = 0; k < 7; ++k) {
                // Seven figures 66 px apart. The middle one (k = 3) stands lowest and each place
                // outwards is 6 px higher, up to 18 px at the ends, so the row bends back around
                // the rim.
                const float x = 120 + k * 66.0f, base = h - 120 - std::fabs(3 - k) * 6.0f;
                const Color body = WithAlpha(Hex(0x1d1d28), 0.92f);
                c.FillEllipse(x, base - 64, 11, 12, body);
                c.FillRoundRect(x - 14, base - 52, x + 14, base, 6, body);
                c.Line(x - 7, base, x - 9, base + 26, 5, body);
                c.Line(x + 7, base, x + 9, base + 26, 5, body);
            }
            // The Well's mouth in front of them, dark and still.
            c.FillEllipse(w * 0.5f, h - 38, 130, 24, Hex(0x3a3a3a));
            c.FillEllipse(w * 0.5f, h - 36, 112, 17, Hex(0x0d1b2a));
            Label(c, "Thirty Fathoms", w * 0.5f, 110, 48, kGold, Align::kCenter, 3, true);
            Label(c, "The first twenty are behind them.", w * 0.5f, 146, 18, kAbyss, Align::kCenter, 0);
            return;
    }
}

}  // namespace

// Picks the painter by look. What variant means depends on that look: a floor for the ground and
// panorama, a symbol, a place or a picture number elsewhere, and a packed number for title cards.
// Looks that do not read it paint the same picture for any variant.
void PaintWorld(const ImageAsset& a, Canvas& c) {
    const float w = static_cast<float>(a.width()), h = static_cast<float>(a.height());
    switch (a.look) {
        case Look::kMapTiles:
            // k is both the tile's place in the strip and its open-side bits, so the tile for a
            // set of bits begins at bits * 36.
            for (int k = 0; k < 16; ++k) Tile(c, k * 36.0f, k);
            return;
        case Look::kMiniTiles:
            // The same order as the large tiles, 9 px apart.
            for (int k = 0; k < 16; ++k) MiniTile(c, k * 9.0f, k);
            return;
        case Look::kMiniParty:
            c.FillPolygon({{10.5f, 2}, {19, 16}, {2, 16}}, Hex(0xffd60a));
            c.StrokePolygon({{10.5f, 2}, {19, 16}, {2, 16}}, 1.5f, kAbyss);
            return;
        case Look::kMiniEvent:
            c.FillPolygon({{10.5f, 3}, {17, 9.5f}, {10.5f, 16}, {4, 9.5f}}, Hex(0xe63946));
            c.StrokePolygon({{10.5f, 3}, {17, 9.5f}, {10.5f, 16}, {4, 9.5f}}, 1.2f, kBone);
            return;
        case Look::kDungeonFrame: {
            c.ShadeBox(0, 0, a.width(), a.height(), [&](float px, float py) {
                // d is the distance to the nearest edge. The dark border is 0.6 opaque at the
                // edge, 0.3 at 20 px, and gone from 40 px inwards.
                float d = std::min({px, py, w - px, h - py});
                return d < 40 ? (1 - d / 40) * 0.6f : 0.0f;
            }, [&](float, float) { return kAbyss; });
            Panel(c, 300, 6, 636, 54, 10, 0.85f, kGold);
            c.StrokeRoundRect(3, 3, w - 3, h - 3, 10, 3, WithAlpha(kGold, 0.6f));
            return;
        }
        case Look::kFloorGround: {
            const Region& r = RegionOf(a.variant);
            Color tone = Hex(r.bottom);
            c.ShadeBox(0, 0, a.width(), a.height(), [&](float px, float py) {
                float dx = (px - 320) / 360, dy = (py - 200) / 300;
                float d = std::sqrt(dx * dx + dy * dy);
                // The middle keeps a faint 0.08 tint up to d = 0.55; from there it thickens to
                // 0.575 at d = 1 and stops at 0.7.
                return std::clamp(0.08f + (d - 0.55f) * 1.1f, 0.08f, 0.7f);
            }, [&](float, float) { return tone; });
            Color mote = WithAlpha(Hex(r.accent), 0.35f);
            for (int i = 0; i < 40; ++i) {
                // x and y use seeds one apart, so the motes scatter instead of falling on a
                // diagonal.
                float x = w * Hash01(a.variant * 31, i), y = h * Hash01(a.variant * 31 + 1, i);
                c.Glow(x, y, 3 + 5 * Hash01(a.variant, i), mote, 1.5f);
            }
            return;
        }
        case Look::kPanorama: {
            const Region& r = RegionOf(a.variant);
            // The same sum as in RegionOf, needed because Skyline takes the region's number and
            // not its record. Change both together, or the shapes and colours would come from
            // different regions.
            int region = std::clamp((a.variant - 1) / 5, 0, 5);
            uint32_t seed = static_cast<uint32_t>(a.variant) * 17;
            // Each fathom of a region leans a little further towards the region's accent light.
            float lean = ((a.variant - 1) % 5) * 0.07f;
            // On floor 8, the third of its region, lean is 2 * 0.07 = 0.14.
            c.GradientRect(0, 0, w, h, Mix(Hex(r.top), Hex(r.accent), lean), Hex(r.bottom));
            Rays(c, seed, 6, WithAlpha(Hex(r.accent), 0.07f));
            // The far skyline comes first and the near one overlaps it from a lower base. The seed
            // moves by 5 so that the two do not repeat each other.
            Skyline(c, region, seed, 200, 140, WithAlpha(Hex(r.far), 0.9f));
            Skyline(c, region, seed + 5, 230, 100, WithAlpha(Hex(r.near), 0.95f));
            // The ground starts at y = 210 and hides the feet of the near skyline, whose base is
            // at 230, so it must be painted after both.
            c.GradientRect(0, 210, w, h, Hex(r.near), Shade(Hex(r.bottom), 0.6f));
            for (int k = -8; k <= 8; ++k) c.Line(300 + k * 20.0f, 210, 300 + k * 90.0f, h, 1, WithAlpha(Hex(r.accent), 0.12f));
            for (int k = 0; k < 5; ++k) {
                // The power bunches the cross lines near the horizon: they fall at about 0, 0.08,
                // 0.23, 0.44 and 0.7 of the way down, so the gaps widen towards the viewer.
                float y = 210 + (h - 210) * std::pow(k / 5.0f, 1.6f);
                c.Line(0, y, w, y, 1, WithAlpha(Hex(r.accent), 0.1f));
            }
            Bubbles(c, seed, 18, 0, 0, w, 200, WithAlpha(Hex(r.accent), 0.35f), 4);
            c.Glow(w * (0.2f + 0.6f * Hash01(seed, 9)), 60, 90, WithAlpha(Hex(r.accent), 0.15f), 1.5f);
            return;
        }
        case Look::kEventSymbol:
            Symbol(c, a.variant);
            return;
        case Look::kTreasureBox: {
            const float ox = (w - 160) * 0.5f;  // the chest is drawn for a 160 px picture, centred
            c.FillEllipse(ox + 80, 104, 60, 12, WithAlpha(Hex(0x000000), 0.4f));
            c.FillRoundRect(ox + 22, 50, ox + 138, 104, 6, Hex(0x8b5a2b));
            c.FillRoundRect(ox + 22, 22, ox + 138, 58, 20, Hex(0xa0692f));
            // The two bands run over lid and body alike, so they follow both; the seam and the
            // lock then go on top.
            for (float x : {30.0f, 122.0f}) c.FillRect(ox + x, 24, ox + x + 8, 104, kGold);
            c.Line(ox + 22, 58, ox + 138, 58, 4, kGold);
            c.FillRoundRect(ox + 70, 50, ox + 90, 72, 4, kGold);
            c.FillCircle(ox + 80, 60, 3.5f, kAbyss);
            c.Glow(ox + 80, 40, 70, WithAlpha(kGold, 0.2f), 1.5f);
            return;
        }
        case Look::kWallPaper:
            Wallpaper(c);
            return;
        case Look::kTownBase:
            c.ShadeBox(0, 0, a.width(), a.height(), [](float, float) { return 1.0f; }, [&](float px, float py) {
                float dx = (px - 320) / 400, dy = (py - 240) / 300;
                // Every pixel is covered with a near-grey that is full at the centre and falls to
                // 0.4 in the corners; the middle of the left edge gets 0.57. Slightly less blue
                // makes it a little warm.
                float v = std::clamp(1.05f - std::sqrt(dx * dx + dy * dy) * 0.6f, 0.4f, 1.0f);
                return Color{v, v, v * 0.98f, 1};
            });
            return;
        case Look::kTownPlace:
            TownPlace(c, a.variant);
            // Darkens the left side of the finished scene, from 0.45 at the edge to nothing at x =
            // 288. It has to follow TownPlace, whose sky would cover it.
            c.ShadeBox(0, 0, a.width(), a.height(), [](float px, float) { return std::clamp(0.45f - px / 640.0f, 0.0f, 0.45f); },
                       [](float, float) { return kAbyss; });
            return;
        case Look::kTitleBack:
            SceneSky(c, 0x1b4965, 0x02060c);
            Rays(c, 5, 9, WithAlpha(kFoam, 0.06f));
            Skyline(c, 3, 8, 480, 160, WithAlpha(Hex(0x0b1a2a), 0.95f));
            Bubbles(c, 21, 60, 0, 0, 640, 480, WithAlpha(kFoam, 0.35f), 6);
            return;
        case Look::kTitleColour:
            // Just two glows with no ground painted under them, unlike the title back.
            c.Glow(320, 60, 420, WithAlpha(Hex(0x48cae4), 0.45f), 1.2f);
            c.Glow(320, 120, 220, WithAlpha(kGold, 0.35f), 1.4f);
            return;
        case Look::kRelief: {
            c.FillRoundRect(20, 0, w - 20, h, 14, WithAlpha(Hex(0x3d5a80), 0.4f));
            c.StrokeRoundRect(24, 4, w - 24, h - 4, 12, 3, WithAlpha(kGold, 0.5f));
            for (int k = 0; k < 9; ++k) {
                float y = 30 + k * 44.0f;
                for (float x = 34; x < w - 34; x += 3) {
                    // The phase moves by 13 px per row and 40 px per variant, so reliefs with
                    // different variants carry different waves.
                    float yy = y + std::sin((x + k * 13 + a.variant * 40) * 0.09f) * 7;
                    c.FillCircle(x, yy, 1.3f, WithAlpha(kFoam, 0.35f));
                }
            }
            c.Ring(w * 0.5f, h * 0.5f, 46, 3, WithAlpha(kGold, 0.45f));
            return;
        }
        case Look::kGameOver:
            SceneSky(c, 0x101820, 0x000000);
            Bubbles(c, 404, 50, 100, 200, 540, 480, WithAlpha(kFoam, 0.25f), 7);
            c.Line(320, 250, 320, 360, 8, Hex(0x3a4750));
            c.Ring(320, 240, 12, 5, Hex(0x3a4750));
            c.ShadeBox(250, 300, 391, 391, [&](float px, float py) {
                // The anchor's arms are part of a circle of radius 60 around (320, 310). The
                // stroke is solid to 3.5 px from that line and fades out at 4.5; keeping to py >
                // 320 leaves the lower arc alone.
                float d = std::fabs(std::hypot(px - 320, py - 310) - 60) - 4;
                return py > 320 ? std::clamp(0.5f - d, 0.0f, 1.0f) : 0.0f;
            }, [](float, float) { return Hex(0x3a4750); });
            Label(c, "GAME OVER", 320, 170, 64, Hex(0xc1121f), Align::kCenter, 3, true);
            Label(c, "The water closes over the company.", 320, 210, 16, kFoam, Align::kCenter, 1.5f);
            return;
        case Look::kMenuBackground:
            SceneSky(c, 0x1b263b, 0x0d1b2a);
            Skyline(c, 0, 44, 480, 120, WithAlpha(Hex(0x0b1622), 0.9f));
            // A camp lantern in the corner the menu leaves free.
            c.FillRoundRect(80, 244, 104, 280, 5, WithAlpha(Hex(0x2b2b2b), 0.8f));
            c.Line(92, 232, 92, 244, 3, Hex(0x2b2b2b));
            // (92, 262) is the middle of the lantern's body, so the light must move with it.
            Lamp(c, 92, 262, 130);
            Bubbles(c, 45, 20, 0, 0, 640, 300, WithAlpha(kFoam, 0.15f), 5);
            return;
        case Look::kBattleFrame: {
            c.ShadeBox(0, 0, a.width(), a.height(), [&](float px, float py) {
                // Zero coverage inside leaves a clear window of 600 by 298 px. The upper bounds
                // are exclusive, and the gold lines run 2 px and 6 px outside the opening, so a
                // change of its size means changing them too.
                return (px >= 20 && px < 620 && py >= 52 && py < 350) ? 0.0f : 1.0f;
            }, [&](float, float py) { return Mix(kDeep, kAbyss, py / h); });
            c.StrokeRoundRect(18, 50, 622, 352, 4, 3, kGold);
            c.StrokeRoundRect(14, 46, 626, 356, 6, 1.2f, WithAlpha(kGold, 0.5f));
            Bubbles(c, 12, 24, 0, 0, 640, 46, WithAlpha(kFoam, 0.2f), 4);
            return;
        }
        case Look::kTitleCard: {
            // The variant packs the floor in its thousands and the kind of card in its last digit:
            // 7000 reads "FATHOM 7", while 7001 names that floor's region, "The Coral Halls".
            int floor = a.variant / 1000;
            bool top = a.variant % 10 == 0;
            c.ShadeBox(0, 0, a.width(), a.height(), [&](float px, float) {
                // The card fades in over 120 px at either end and is 0.8 opaque between.
                float e = std::min(px, w - px) / 120;
                return std::clamp(e, 0.0f, 1.0f) * 0.8f;
            }, [&](float, float py) { return Mix(kTeal, kAbyss, py / h); });
            c.Line(0, 3, w, 3, 2, WithAlpha(kGold, 0.8f));
            c.Line(0, h - 3, w, h - 3, 2, WithAlpha(kGold, 0.8f));
            if (top) {
                // Low on the card: the screen frame's caption window covers its top right corner.
                Label(c, "FATHOM " + std::to_string(floor), w * 0.5f, 104, 56, kGold, Align::kCenter, 3, true);
            } else {
                Label(c, RegionOf(floor).name, w * 0.5f, 40, 24, kFoam, Align::kCenter, 2, true);
            }
            return;
        }
        case Look::kSealPicture:
            c.Glow(60, 60, 60, WithAlpha(kViolet, 0.5f), 1.4f);
            c.Ring(60, 60, 52, 3, kViolet);
            c.Ring(60, 60, 40, 1.5f, kViolet);
            for (int k = 0; k < 6; ++k) {
                // Joining each of six corners to the next but one draws two overlapping triangles,
                // a six-pointed star. For k = 4 and 5 the far angle passes a full turn, which sine
                // and cosine take in their stride.
                float a0 = k * kTau / 6, a1 = (k + 2) * kTau / 6;
                c.Line(60 + std::cos(a0) * 40, 60 + std::sin(a0) * 40, 60 + std::cos(a1) * 40, 60 + std::sin(a1) * 40, 2, kBone);
            }
            c.FillCircle(60, 60, 8, kBone);
            return;
        case Look::kEventPicture:
            // Numbers from 3 up are the ending scenes, shifted down by 3; 2 is the terminal, 0 the
            // shaft and what is left the mural.
            if (a.variant >= 3) {
                EndingPicture(c, a.variant - 3, static_cast<float>(w), static_cast<float>(h));
            } else if (a.variant == 2) {
                // A fail-safe terminal of the Court: a dark glass screen in a brass bezel, with room
                // for its status word (310, 80) and three lines from (180, 160).
                c.FillRect(0, 0, w, h, Hex(0x2b2d31));
                c.StrokeRoundRect(24, 24, w - 24, h - 24, 12, 6, kGold);
                c.GradientRect(40, 40, w - 40, h - 40, Hex(0x06201a), Hex(0x020a08));
                for (float y = 44; y < h - 44; y += 4) c.Line(44, y, w - 44, y, 1, WithAlpha(kAqua, 0.06f));
                // This box surrounds the place of the status word and the next one that of the
                // three lines, so moving either means moving the text with it.
                c.StrokeRoundRect(280, 68, 400, 110, 6, 2, WithAlpha(kAqua, 0.7f));
                c.StrokeRoundRect(160, 148, w - 120, 260, 6, 1.5f, WithAlpha(kAqua, 0.4f));
                c.Glow(w * 0.5f, h * 0.5f, 220, WithAlpha(kAqua, 0.12f), 1.0f);
            } else if (a.variant == 0) {
                // Inside the Well: the shaft falls away to glowing water.
                SceneSky(c, 0x0b132b, 0x000000);
                for (int k = 0; k < 12; ++k) {
                    // Twelve rings from radius 40 to 348 share the water's centre and fade
                    // outwards from 0.9 to 0.24, so the eye is drawn down the shaft.
                    float r = 40 + k * 28.0f;
                    c.Ring(320, 300, r, 6, WithAlpha(Hex(0x5c677d), 0.9f - k * 0.06f));
                }
                c.Glow(320, 300, 60, WithAlpha(kAqua, 0.8f), 1.2f);
                Bubbles(c, 500, 40, 120, 80, 520, 460, WithAlpha(kFoam, 0.4f), 5);
            } else {
                // A mural of the Sunken Court in a gilt frame.
                c.FillRect(0, 0, w, h, kGold);
                c.GradientRect(10, 10, w - 10, h - 10, Hex(0x1b4965), Hex(0x0d1b2a));
                Skyline(c, 3, 205, h - 40, 120, WithAlpha(Hex(0x0b1a2a), 0.9f));
                for (int k = 0; k < 4; ++k) {
                    for (float x = 14; x < w - 14; x += 3) {
                        float y = h - 50 + k * 10 + std::sin(x * 0.05f + k) * 5;
                        c.FillCircle(x, y, 1.4f, WithAlpha(kAqua, 0.6f));
                    }
                }
                c.Glow(w * 0.5f, 50, 60, WithAlpha(kGold, 0.5f), 1.3f);
                c.StrokeRoundRect(5, 5, w - 5, h - 5, 2, 3, Hex(0x8a6a1f));
            }
            return;
        default:
            // A look without a case paints plain magenta, which is easy to spot among the finished
            // pictures.
            c.Clear(Hex(0xff00ff));
            return;
    }
}

}  // namespace assetgen
