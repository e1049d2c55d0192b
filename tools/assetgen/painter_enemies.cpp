// Enemy pictures: one painter per form, with styles for the kin of a form, coloured by the row. Every
// sizeable shape is drawn over a dark outline so the creature reads against the panorama; bosses stand
// in a soft glow and carry more detail. The fitting at the end sizes every design to its picture.
#include <algorithm>
#include <cmath>
#include <functional>

#include "enemy_assets.h"
#include "painter.h"
#include "painter_enemies_deep.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
const Color kInk = Hex(0x0b0d14, 0.9f);  // the dark outline every shape is drawn over
// Humanoid mixes this with the row's body colour to get its skin.
const Color kDrownedSkin = Hex(0x8fb3a3);
// The same value as palette::kGold.
const Color kGold = Hex(0xe9c46a);
const Color kIron = Hex(0x9aa5b1);
const Color kWood = Hex(0x7f5539);

// Turns design units into pixels and keeps the row's colours, so that the form painters can work
// in fixed numbers around a centre of 0, 0 with y growing downward. It borrows its canvas by
// reference and must not outlive it. It is filled by position in Wraith and in PaintEnemy, so a
// change in the order of its fields has to be made in both places.
struct Pen {
    // A reference, which is why the const methods below can still draw on it.
    Canvas& c;
    float cx, cy, u;  // the design's centre and one of its units (a design is about 200 units across)
    Color body, accent, glow, dark, light, ink;
    bool boss;

    // With the centre at pixel 100 and u at 0.5, design x -50 lands on pixel 75.
    float X(float x) const { return cx + x * u; }
    float Y(float y) const { return cy + y * u; }
    // An outlined ellipse with a soft highlight toward the upper left.
    void Blob(float x, float y, float rx, float ry, const Color& col, bool shine = true) const {
        // The ink ellipse reaches 2.2 units further each way, so a blob of 20 by 10 sits on one of
        // 22.2 by 12.2. A translucent colour lets that ink show through.
        c.FillEllipse(X(x), Y(y), (rx + 2.2f) * u, (ry + 2.2f) * u, ink);
        c.FillEllipse(X(x), Y(y), rx * u, ry * u, col);
        if (shine)
            c.FillEllipse(X(x - rx * 0.28f), Y(y - ry * 0.32f), rx * 0.45f * u, ry * 0.35f * u,
                          WithAlpha(Shade(col, 1.35f), 0.55f));
    }
    // Takes the points by value because it converts them to pixels in place; the caller's list
    // stays in design units and can be used again.
    void Poly(std::vector<Point> pts, const Color& col, bool outline = true) const {
        for (Point& q : pts) q = {X(q.x), Y(q.y)};
        // Stroked before the fill, so that the fill covers the part of the line that falls inside
        // the shape.
        if (outline) c.StrokePolygon(pts, 3.5f * u, ink);
        c.FillPolygon(pts, col);
    }
    void Stroke(float x0, float y0, float x1, float y1, float w, const Color& col) const {
        // Three units wider than the colour on top, which leaves 1.5 units of ink on each side.
        c.Line(X(x0), Y(y0), X(x1), Y(y1), (w + 3.0f) * u, ink);
        c.Line(X(x0), Y(y0), X(x1), Y(y1), w * u, col);
    }
    // Bare shapes, for details painted over an outlined part.
    void Fill(float x, float y, float rx, float ry, const Color& col) const {
        c.FillEllipse(X(x), Y(y), rx * u, ry * u, col);
    }
    void Line(float x0, float y0, float x1, float y1, float w, const Color& col) const {
        c.Line(X(x0), Y(y0), X(x1), Y(y1), w * u, col);
    }
    void Glow(float x, float y, float r, const Color& col, float power = 1.3f) const {
        c.Glow(X(x), Y(y), r * u, col, power);
    }
    // Uses the row's glow colour; callers that need another colour go to EyeOf.
    void Eye(float x, float y, float r) const { EyeOf(x, y, r, glow); }
    void EyeOf(float x, float y, float r, const Color& col) const {
        // Halo, ink rim, iris and pupil are stacked in this order, each smaller than the one
        // before it. For a radius of 5 the halo reaches 13 units and the pupil 2.1.
        c.Glow(X(x), Y(y), r * 2.6f * u, WithAlpha(col, 0.45f), 1.6f);
        c.FillCircle(X(x), Y(y), (r + 1.2f) * u, ink);
        c.FillCircle(X(x), Y(y), r * u, col);
        c.FillCircle(X(x + r * 0.15f), Y(y), r * 0.42f * u, Hex(0x0b0b12));
    }
    // The gap is half the distance between the eyes: a gap of 14 puts them 28 units apart around
    // x.
    void Eyes(float x, float y, float gap, float r) const {
        Eye(x - gap, y, r);
        Eye(x + gap, y, r);
    }
    void Shadow(float y, float rx) const {
        // Centred on x 0 whatever the design does, and 18 per cent as tall as it is wide, so a
        // width of 50 gives a height of 9.
        c.FillEllipse(X(0), Y(y), rx * u, rx * 0.18f * u, Hex(0x000000, 0.35f));
    }
    // A polyline drawn as a tube over its outline.
    void Path(const std::vector<Point>& pts, float w, const Color& col) const {
        std::vector<Point> q;
        for (const Point& pt : pts) q.push_back({X(pt.x), Y(pt.y)});
        // The ink of the whole line goes down before its colour, so no ink crosses the tube at a
        // bend. The last argument keeps the line open instead of joining its ends.
        c.StrokePolygon(q, (w + 3.0f) * u, ink, false);
        c.StrokePolygon(q, w * u, col, false);
    }
};

// A mark of the Court's sigils, glowing on the brow of the creatures bound to a magic circle.
void Sigil(const Pen& p, float x, float y, float r) {
    // Drawn in a fixed red and not in the row's colours, so the mark looks the same on each
    // creature that carries it.
    p.Glow(x, y, r * 2.2f, WithAlpha(Hex(0xff4d6d), 0.6f));
    // The ring is drawn through the canvas itself, so position and size have to be turned into
    // pixels here.
    p.c.Ring(p.X(x), p.Y(y), r * p.u, 1.6f * p.u, Hex(0xff4d6d));
    p.Line(x, y - r, x, y + r, 1.4f, Hex(0xff4d6d));
    p.Line(x - r * 0.8f, y - r * 0.3f, x + r * 0.8f, y + r * 0.3f, 1.4f, Hex(0xff4d6d));
}

// ---- Crabs ----

// A pincer at (x, y) opening outward on side s; scale k.
void Claw(const Pen& p, float s, float x, float y, float k, const Color& palm, const Color& finger) {
    p.Blob(x, y, 20 * k, 15 * k, palm);
    // Multiplying the x offsets by s mirrors the finger, so s has to be 1 or -1. At scale 1 the
    // upper tip reaches 26 units out and 28 up from the palm's centre.
    p.Poly({{x - s * 4 * k, y - 10 * k}, {x + s * 26 * k, y - 28 * k}, {x + s * 14 * k, y - 4 * k}}, finger);
    p.Poly({{x + s * 2 * k, y + 6 * k}, {x + s * 30 * k, y - 2 * k}, {x + s * 10 * k, y + 12 * k}}, finger);
}

// Paints from back to front: shadow, legs, arms, shell, the style's trim, the boss crown and then
// the eyes. Styles 2, 4, 5 and 8 are handled on the way by changed sizes or another shell, which
// is why the later switch has no case for them; a style without a case is a plain crab.
void Crab(const Pen& p, int style) {
    p.Shadow(62, 74);
    const bool spider = style == 5;
    const float legLen = spider ? 1.5f : 1.0f;
    const Color shell = p.body;
    for (int s = -1; s <= 1; s += 2) {
        for (int k = 0; k < 3; ++k) {
            const float bx = s * (26 + k * 9), ex = s * (56 + k * 12) * legLen;
            // The knee makes the difference: a spider crab's knees rise above the hips, to -10,
            // -16 and -22, while the others bend down to 30, 34 and 38. Both kinds put their feet
            // at 58, near the shadow's line.
            const float ky = spider ? -10.0f - k * 6 : 30.0f + k * 4;
            p.Stroke(bx, 14, ex, ky, spider ? 3.5f : 5, p.dark);
            p.Stroke(ex, ky, ex + s * 6, 58, spider ? 3 : 4, p.dark);
        }
    }
    // Arms and pincers; the fiddler carries one huge claw, the spider crab long thin arms.
    for (int s = -1; s <= 1; s += 2) {
        float k = 1.0f;
        // Only the right claw grows, to 1.55, while the left shrinks to 0.7.
        if (style == 2) k = s > 0 ? 1.55f : 0.7f;
        // Tested after the fiddler, so a boss gets two equal claws even in style 2.
        if (p.boss) k = 1.25f;
        if (spider) {
            // The spider crab has its own thin arm and small pincers whatever k says, so a boss of
            // this style keeps them too.
            p.Stroke(s * 30, -2, s * 60, -40, 5, shell);
            Claw(p, static_cast<float>(s), s * 66.0f, -52, 0.75f, shell, p.accent);
            continue;
        }
        // Arm and claw both move outward with k, so a larger pincer doesn't cover its own arm: at
        // scale 1 the arm ends at 52 and the palm sits at 62; at 1.55 these become 56.4 and 66.4.
        p.Stroke(s * 34, 0, s * (44 + 8 * k), -24, 8 * k, shell);
        Claw(p, static_cast<float>(s), s * (54 + 8 * k), -36 - 4 * k, k, shell, p.accent);
    }
    if (style == 4) {  // iron: a squared armoured carapace
        p.Poly({{-56, 0}, {-44, -18}, {44, -18}, {56, 0}, {48, 32}, {-48, 32}}, shell);
        for (int k = 0; k < 2; ++k) p.Line(-48, -4 + k * 16.0f, 48, -4 + k * 16.0f, 2.5f, p.ink);
        for (int k = 0; k < 6; ++k) p.Fill(-40 + k * 16.0f, 26, 2.5f, 2.5f, p.light);
    } else if (style == 8) {  // armour: a hermit crab living in a knight's helm
        // The animal goes first, so that the helm covers its upper part.
        p.Blob(0, 14, 40, 26, p.dark);
        p.Poly({{-46, 24}, {-44, -22}, {-20, -40}, {20, -40}, {44, -22}, {46, 24}}, p.accent);
        p.Line(-40, -8, 40, -8, 5, p.ink);
        for (int k = 0; k < 5; ++k) p.Line(-24 + k * 12.0f, -12, -24 + k * 12.0f, -4, 2, p.ink);
        p.Poly({{-4, -40}, {0, -58}, {4, -40}}, p.glow);
    } else {
        p.Blob(0, 8, spider ? 34 : 52, spider ? 26 : 30, shell);
        p.Fill(0, 2, spider ? 26 : 40, 12, WithAlpha(p.light, 0.6f));
    }
    switch (style) {
        case 1:  // spiked: a ridge of spikes
            // Seven spikes, tallest in the middle: the tip is at -32 there and at -23 on the two
            // ends, which follows the curve of the shell.
            for (int k = -3; k <= 3; ++k)
                p.Poly({{k * 12.0f - 5, -14}, {k * 12.0f, -32 + std::abs(k) * 3.0f}, {k * 12.0f + 5, -14}},
                       p.accent);
            break;
        case 3:  // stone: boulders grown into the shell
            for (int k = 0; k < 5; ++k)
                p.Blob(-34 + k * 17.0f, -12 + (k % 2) * 8.0f, 10 + (k % 3) * 2.0f, 8,
                       Mix(p.light, p.body, 0.4f));
            p.Fill(-20, 14, 8, 4, WithAlpha(Hex(0x6a994e), 0.8f));
            break;
        case 6:  // coral: branches growing from the shell
            for (int k = 0; k < 4; ++k) {
                const float x = -30 + k * 20.0f;
                p.Stroke(x, -10, x + (k % 2 ? 6 : -6), -38, 4, p.accent);
                // The fork leaves from ten units below the tip's height and turns to the same side
                // as its branch; the parity of k sends neighbours to opposite sides.
                p.Stroke(x + (k % 2 ? 6 : -6), -28, x + (k % 2 ? 14 : -14), -42, 3, p.accent);
            }
            break;
        case 7:  // frost: icicles hanging from the rim and a rime crust
            for (int k = 0; k < 7; ++k) {
                const float x = -42 + k * 14.0f;
                // Icicles take turns at 12 and 20 units long.
                p.Poly({{x - 4, 30}, {x + 4, 30}, {x, 42 + (k % 2) * 8.0f}}, WithAlpha(Hex(0xe0fbfc), 0.95f));
            }
            for (int k = 0; k < 5; ++k)
                p.Poly({{-30 + k * 15.0f - 4, -14}, {-30 + k * 15.0f, -30}, {-30 + k * 15.0f + 4, -14}},
                       Hex(0xe0fbfc));
            break;
        default:
            break;
    }
    if (p.boss) {  // the matriarch's crown of barnacles
        // The barnacles form a low arch, with the middle one at -28 and the outer ones at -22.
        for (int k = -2; k <= 2; ++k) p.Blob(k * 14.0f, -22 - (2 - std::abs(k)) * 3.0f, 5, 5, Hex(0xf1faee));
    }
    // The eyes sit higher over the helm and lower on the flat spider shell. The stalks below are
    // set from this value and end at x 14, the same number as the gap of the eyes, so these have
    // to change together.
    const float eyeY = style == 8 ? -50.0f : (spider ? -22.0f : -36.0f);
    for (int s = -1; s <= 1; s += 2) p.Stroke(s * 10, eyeY + 18, s * 14, eyeY + 2, 3, p.dark);
    p.Eyes(0, eyeY, 14, 5.5f);
    if (style != 8) p.Line(-14, spider ? 20 : 18, 14, spider ? 20 : 18, 2.5f, p.ink);
}

// ---- Eels ----

void Eel(const Pen& p, int style) {
    // Works along a list of points that runs from the tail at index 0 to the head at the last one,
    // with a radius for each. The fin, the tube, the trim of each style and the head all read that
    // list, so reversing it would swap the ends and the shading.
    const bool lantern = style == 7;
    // A smooth tapering tube along a wave (a coil for the lantern eel), a fin ribbon on its back and a
    // tail fin at the far end.
    const int n = lantern ? 64 : 40;
    std::vector<Point> spine;
    std::vector<float> radius;
    for (int k = 0; k < n; ++k) {
        const float t = k / float(n - 1);
        if (lantern) {
            // Slightly more than one full turn, from 0.4 to about 7 radians, while the ring
            // shrinks from 62 to 32 and rises by 40 units. The rise keeps the end of the coil from
            // lying on its start.
            const float a = 0.4f + t * 2.1f * kPi;
            const float r = 62 - 30 * t;
            spine.push_back({std::cos(a) * r * 1.25f + 8, std::sin(a) * r * 0.7f + 24 - 40 * t});
        } else {
            // Runs from x 58 to x -58, with a sine of 26 units laid over a slow rise.
            spine.push_back({58 - 116 * t, 30 - 30 * t + std::sin(t * 7.5f + 0.6f) * 26});
        }
        // Half a sine gives the taper: about 9 units at the tail, 16 a little past the middle and
        // 10 behind the head. A boss gets 35 per cent more.
        radius.push_back((5 + 11 * std::sin(t * kPi * 0.75f + 0.35f)) * (p.boss ? 1.35f : 1.0f));
    }
    const Point tail = spine[0];
    p.Poly({{tail.x - 2, tail.y}, {tail.x + 22, tail.y - 18}, {tail.x + 18, tail.y + 16}}, p.accent);
    // Three passes over the full length: fin, ink, colour. Drawing ink and colour segment by
    // segment would lay the ink of each segment across the colour of the last one.
    for (int pass = 0; pass < 3; ++pass) {
        for (int k = 0; k + 1 < n; ++k) {
            const Point a0 = spine[k], a1 = spine[k + 1];
            if (pass == 0) {
                if (style == 3) continue;  // the blade eel has blades, not a ribbon
                p.Line(a0.x, a0.y - radius[k] * 0.9f, a1.x, a1.y - radius[k + 1] * 0.9f, radius[k] * 0.9f,
                       WithAlpha(p.accent, 0.9f));
            } else {
                const float w = radius[k] * 2 + (pass == 1 ? 4.5f : 0);
                // The colour moves from 30 per cent body at the tail to nearly all body at the
                // head.
                const Color col = pass == 1 ? p.ink : Mix(p.dark, p.body, 0.3f + 0.7f * k / float(n));
                p.Line(a0.x, a0.y, a1.x, a1.y, w, col);
            }
        }
    }
    // Taking each second segment breaks the highlight into short dashes, which read as a wet
    // sheen.
    for (int k = 0; k + 1 < n; k += 2)
        p.Line(spine[k].x, spine[k].y - radius[k] * 0.35f, spine[k + 1].x,
               spine[k + 1].y - radius[k + 1] * 0.35f, radius[k] * 0.5f, WithAlpha(p.light, 0.5f));
    switch (style) {
        case 3:  // blade eel: steel blades along its back
            // Starts and stops six points from the ends, which gives five blades on the 40 points
            // and keeps them off the tail fin and the head.
            for (int k = 6; k < n - 6; k += 6) {
                const Point a = spine[k];
                p.Poly({{a.x - 5, a.y - radius[k] + 2},
                        {a.x + 6, a.y - radius[k] - 22},
                        {a.x + 7, a.y - radius[k] + 2}},
                       Hex(0xdfe7ee));
            }
            break;
        case 4:  // storm eel: lightning running down its body
            // The bound is on k + 5 because each bolt reaches forward to that point. With 40
            // points the last k is 34, which uses the final index, 39.
            for (int k = 4; k + 5 < n; k += 5) {
                const Point a = spine[k], b = spine[k + 5];
                p.Line(a.x, a.y - 2, (a.x + b.x) / 2, b.y + 4, 2.2f, p.glow);
                p.Line((a.x + b.x) / 2, b.y + 4, b.x, b.y - 2, 2.2f, p.glow);
            }
            p.Glow(0, 0, 40, WithAlpha(p.glow, 0.25f));
            break;
        case 5:  // reef eel: spots like a reef fish
            for (int k = 5; k < n - 3; k += 4) p.Fill(spine[k].x, spine[k].y + 2, 3.2f, 3.2f, p.glow);
            break;
        case 6:  // vent eel: glowing cracks and smoke from its back
            for (int k = 6; k < n - 4; k += 7) {
                const Point a = spine[k];
                p.Line(a.x - 4, a.y - 3, a.x + 4, a.y + 3, 2, p.glow);
                p.Glow(a.x, a.y - radius[k] - 10, 11, WithAlpha(Hex(0x6c757d), 0.55f));
            }
            break;
        case 7:  // the lantern eel: a lantern at every bend, each holding a pale face of light
            // On the coil's 64 points this gives six lanterns, at 8, 17, 26, 35, 44 and 53.
            for (int k = 8; k < n - 4; k += 9) {
                const Point a = spine[k];
                const float y = a.y - radius[k] - 6;
                p.Glow(a.x, y, 16, WithAlpha(p.glow, 0.55f));
                // Built from two boxes drawn straight on the canvas, ink first and then a smaller
                // lit one, since Pen has no rounded box of its own.
                p.c.FillRoundRect(p.X(a.x - 7), p.Y(y - 9), p.X(a.x + 7), p.Y(y + 9), 3 * p.u, p.ink);
                p.c.FillRoundRect(p.X(a.x - 5), p.Y(y - 7), p.X(a.x + 5), p.Y(y + 7), 2 * p.u,
                                  Shade(p.glow, 1.2f));
                p.Fill(a.x - 2, y - 2, 1.2f, 1.2f, Hex(0x5c4a2e));
                p.Fill(a.x + 2, y - 2, 1.2f, 1.2f, Hex(0x5c4a2e));
                p.Fill(a.x, y + 3, 1.4f, 1.8f, Hex(0x5c4a2e));
            }
            break;
        default:
            break;
    }
    // The head at the near end, jaw open.
    const Point h = spine[n - 1];
    const float dir = lantern ? 1.0f : -1.0f;  // the lantern eel looks right, out of its coil
    auto HX = [&](float x) { return h.x + dir * x; };
    p.Blob(HX(4), h.y - 2, 22, 16, p.body);
    p.Poly({{HX(-14), h.y + 4}, {HX(-30), h.y + 14}, {HX(2), h.y + 14}}, p.dark);
    for (int k = 0; k < 4; ++k)
        p.c.FillPolygon({{p.X(HX(-24 + k * 6.0f)), p.Y(h.y + 8)},
                         {p.X(HX(-21 + k * 6.0f)), p.Y(h.y + 14)},
                         {p.X(HX(-18 + k * 6.0f)), p.Y(h.y + 8)}},
                        p.light);
    if (style == 2) {  // the cutter's saw snout
        p.Poly({{HX(-14), h.y - 8}, {HX(-52), h.y - 4}, {HX(-52), h.y + 2}, {HX(-14), h.y + 2}},
               Hex(0xcfd8dc));
        for (int k = 0; k < 6; ++k) {
            const float x = HX(-20 - k * 6.0f);
            p.c.FillPolygon(
                {{p.X(x), p.Y(h.y - 7)}, {p.X(x - dir * 2), p.Y(h.y - 12)}, {p.X(x - dir * 4), p.Y(h.y - 7)}},
                Hex(0xffffff));
        }
    }
    if (style != 3 && !lantern)
        for (int k = 0; k < 5; ++k)
            p.Poly({{HX(14 + k * 10.0f), h.y - 12 + k * 2.0f},
                    {HX(20 + k * 10.0f), h.y - 28 + k * 2.0f},
                    {HX(26 + k * 10.0f), h.y - 10 + k * 2.0f}},
                   p.accent);
    if (style == 1) {  // the wyrm's horns
        p.Poly({{HX(0), h.y - 12}, {HX(-10), h.y - 42}, {HX(8), h.y - 14}}, p.light);
        p.Poly({{HX(12), h.y - 12}, {HX(18), h.y - 40}, {HX(20), h.y - 10}}, p.light);
    }
    if (style == 5)  // frilled gills
        for (int k = 0; k < 3; ++k)
            p.Poly({{HX(16), h.y - 6 + k * 5.0f}, {HX(32), h.y - 14 + k * 10.0f}, {HX(18), h.y + k * 5.0f}},
                   p.glow);
    p.Eye(HX(-2), h.y - 6, 5);
}

// ---- Slimes, jellies, toads, turtles, bats ----

void Slime(const Pen& p, int style) {
    p.Shadow(64, 60);
    // Two styles share the cut body and differ in what lies on it; the other styles use the soft
    // dome below.
    if (style == 1 || style == 4) {  // crystal or prism: a cut gem of a body
        const std::vector<Point> gem = {{-56, 60}, {-62, 10}, {-34, -40}, {0, -58},
                                        {34, -40}, {62, 10},  {56, 60}};
        p.Poly(gem, WithAlpha(p.body, 0.92f));
        // A facet line runs to each corner from a short row at y 8 whose points are the corners' x
        // scaled by 0.3, so the lines fan out without meeting in one spot.
        for (const Point& q : gem) p.Line(q.x * 0.3f, 8, q.x, q.y, 2, WithAlpha(p.light, 0.8f));
        if (style == 4) {
            const uint32_t bands[5] = {0xff595e, 0xffca3a, 0x8ac926, 0x1982c4, 0x6a4c93};
            // The bands climb 12 units at a time and lose 4 at each end, so they narrow with the
            // gem: 100 units wide at the bottom, 68 at the top.
            for (int k = 0; k < 5; ++k)
                p.Line(-50 + k * 4.0f, 40 - k * 12.0f, 50 - k * 4.0f, 30 - k * 12.0f, 5,
                       WithAlpha(Hex(bands[k]), 0.55f));
        } else {
            // Every other crystal stands higher and leans the other way, which breaks up the row.
            for (int k = 0; k < 4; ++k) {
                const float x = -40 + k * 26.0f;
                p.Poly({{x - 8, -16 - (k % 2) * 10.0f},
                        {x + (k % 2 ? 4.0f : -4.0f), -54 - (k % 2) * 14.0f},
                        {x + 8, -16 - (k % 2) * 10.0f}},
                       WithAlpha(p.accent, 0.95f));
            }
        }
    } else {
        // Dome, belly and the lumps at the foot are separate translucent shapes, so their overlaps
        // look thicker than the rim.
        p.Poly({{-62, 60}, {-46, 0}, {-16, -44}, {0, -58}, {16, -44}, {46, 0}, {62, 60}},
               WithAlpha(p.body, 0.9f));
        p.Fill(0, 26, 62, 38, WithAlpha(p.body, 0.9f));
        p.Fill(0, 40, 50, 20, WithAlpha(p.dark, 0.35f));
        p.Fill(-22, -12, 12, 20, WithAlpha(p.accent, 0.75f));
        for (int k = 0; k < 3; ++k) p.Fill(-40 + k * 38.0f, 62, 7, 10, WithAlpha(p.body, 0.8f));
    }
    if (style == 2)  // ember: flames licking from its crown
        for (int k = 0; k < 4; ++k)
            p.Glow(-30 + k * 20.0f, -40 - (k % 2) * 14.0f, 16, WithAlpha(p.accent, 0.9f));
    if (style == 3) {  // chill: a frosted cap and icicles dripping at its rim
        p.Poly({{-40, -10}, {-16, -44}, {0, -58}, {16, -44}, {40, -10}, {20, -20}, {0, -14}, {-22, -22}},
               WithAlpha(Hex(0xf1faee), 0.9f));
        for (int k = 0; k < 6; ++k) {
            const float x = -48 + k * 19.0f;
            p.Poly({{x - 5, 50}, {x + 5, 50}, {x, 66 + (k % 2) * 8.0f}}, WithAlpha(Hex(0xe0fbfc), 0.95f));
        }
    }
    // The face comes after the trim, so neither the translucent body nor a frosted cap tints it.
    p.Eyes(0, 14, 18, 7);
    p.Line(-10, 34, 10, 34, 3, p.ink);
}

// The tentacles are drawn first, so the bell hides their upper ends. Style 1 swaps the bell for a
// lantern; the others share the round one and vary its hem or add lights.
void Jelly(const Pen& p, int style) {
    p.Glow(0, -10, 70, WithAlpha(p.body, 0.35f), 1.5f);
    for (int k = 0; k < 7; ++k) {
        const float x0 = -36 + k * 12.0f;
        std::vector<Point> pts;
        // Nine points at this spacing take the tentacles down to y 84 for the murk jelly and to 68
        // for the rest.
        const float len = style == 2 ? 10.0f : 8.0f;
        // Adding k to the phase keeps neighbouring tentacles from swaying alike. These points are
        // stored in pixels, because they go straight to the canvas without an outline and the
        // lights below reuse them.
        for (int j = 0; j <= 8; ++j) pts.push_back({p.X(x0 + std::sin(j * 0.9f + k) * 6), p.Y(4 + j * len)});
        p.c.StrokePolygon(pts, 4 * p.u, WithAlpha(p.accent, 0.85f), false);
        if (style == 3)  // glow jelly: lights strung down its tentacles
            for (int j = 2; j <= 8; j += 3) p.c.FillCircle(pts[j].x, pts[j].y, 2.6f * p.u, p.glow);
    }
    if (style == 1) {  // lantern jelly: a bell shaped like a lantern with a flame inside
        p.Poly({{-40, 6}, {-46, -30}, {-28, -52}, {28, -52}, {46, -30}, {40, 6}}, WithAlpha(p.body, 0.9f));
        for (int k = -1; k <= 1; ++k) p.Line(k * 22.0f, -50, k * 26.0f, 4, 2.5f, Shade(p.accent, 0.6f));
        p.Poly({{-24, -52}, {24, -52}, {12, -64}, {-12, -64}}, Shade(p.accent, 0.7f));
        p.c.Ring(p.X(0), p.Y(-70), 6 * p.u, 2.5f * p.u, Shade(p.accent, 0.7f));
        p.Glow(0, -20, 26, WithAlpha(p.glow, 0.95f), 1.2f);
        p.Poly({{-7, -8}, {0, -36}, {7, -8}}, Hex(0xfff3b0), false);
        p.Fill(-16, -30, 6, 12, WithAlpha(p.light, 0.6f));
    } else {
        p.Fill(0, -16, 50, 40, WithAlpha(p.body, 0.85f));
        // Squares off the lower half of the ellipse, giving the bell straight sides down to y 6,
        // where the hem begins.
        p.c.FillRect(p.X(-50), p.Y(-16), p.X(50), p.Y(6), WithAlpha(p.body, 0.85f));
        if (style == 2) {  // murk jelly: a torn, ragged hem and a cloud of murk
            // Triangles meet edge to edge each 14 units and hang to 18, 23 or 28, so the hem looks
            // torn without leaving holes.
            for (int k = 0; k < 7; ++k)
                p.Poly({{-50 + k * 14.0f, 4}, {-43 + k * 14.0f, 18 + (k % 3) * 5.0f}, {-36 + k * 14.0f, 4}},
                       WithAlpha(p.dark, 0.9f), false);
            for (int k = 0; k < 5; ++k)
                p.Glow(-40 + k * 20.0f, 30 + (k % 2) * 12.0f, 18, WithAlpha(Hex(0x3c1642), 0.45f));
        } else {
            for (int k = 0; k < 6; ++k) p.Fill(-42 + k * 16.8f, 6, 9, 6, WithAlpha(p.dark, 0.8f));
        }
        p.Fill(-16, -34, 14, 10, WithAlpha(p.light, 0.7f));
        p.Glow(0, -16, 24, WithAlpha(p.glow, 0.6f), 1.4f);
        if (style == 3)
            for (int k = 0; k < 5; ++k)
                p.Glow(-36 + k * 18.0f, -30 + (k % 2) * 10.0f, 8, WithAlpha(p.glow, 0.95f));
    }
    p.Eyes(0, -12, 14, 5);
}

// Style 1 is the low, lumpy toad; any other style gets the plain spotted one.
void Toad(const Pen& p, int style) {
    p.Shadow(56, 66);
    // The hind feet come before the body and the front legs at the very end, which puts one pair
    // behind the belly and the other in front.
    for (int s = -1; s <= 1; s += 2) p.Blob(s * 52, 40, 20, 12, p.dark);
    p.Blob(0, 18, 62, 40, p.body);
    p.Fill(0, 34, 44, 20, WithAlpha(p.accent, 0.8f));
    if (style == 1) {  // mud toad: lumps and mud dripping from its chin and sides
        for (int k = 0; k < 8; ++k)
            p.Blob(-48 + k * 14.0f, -6 + (k % 3) * 8.0f, 5 + (k % 2) * 2.0f, 5, Shade(p.body, 0.85f), false);
        for (int k = 0; k < 5; ++k) {
            const float x = -36 + k * 18.0f;
            p.Poly({{x - 6, 46}, {x + 6, 46}, {x + 2, 60 + (k % 2) * 8.0f}, {x - 2, 60 + (k % 2) * 8.0f}},
                   Shade(p.accent, 0.7f));
        }
    } else {
        for (int k = 0; k < 6; ++k)
            p.Fill(-40 + k * 15.0f, -2 + (k % 2) * 10.0f, 4, 4, WithAlpha(p.dark, 0.7f));
    }
    for (int s = -1; s <= 1; s += 2) {
        p.Blob(s * 30, -24, 16, style == 1 ? 12.0f : 15.0f, p.body);
        // The mud toad's eyes are smaller and sit lower, which leaves room for the lids. A lid is
        // drawn after its eye, or the eye would cover it.
        p.Eye(s * 30, style == 1 ? -22.0f : -26.0f, style == 1 ? 6.0f : 8.0f);
        if (style == 1) p.Stroke(s * 40, -30, s * 20, -28, 4, Shade(p.body, 0.8f));  // heavy, sleepy lids
    }
    p.Line(-44, 10, 44, 10, 3, p.ink);
    for (int s = -1; s <= 1; s += 2) p.Stroke(s * 40, 30, s * 54, 56, 8, p.body);
}

void Turtle(const Pen& p, int style) {
    p.Shadow(56, 72);
    for (int s = -1; s <= 1; s += 2) {
        p.Blob(s * 46, 40, 14, 16, p.dark);
        p.Blob(s * 30, 46, 12, 12, p.dark);
    }
    const bool behemoth = style == 3;
    // Drawn ahead of the shell so that the shell hides the neck: the plain head reaches x -48
    // while the shell starts at -60.
    p.Blob(behemoth ? -70.0f : -66.0f, behemoth ? 4.0f : 10.0f, behemoth ? 22.0f : 18.0f,
           behemoth ? 18.0f : 15.0f, Mix(p.dark, p.body, 0.5f));
    if (behemoth) p.Poly({{-88, -2}, {-104, -8}, {-90, 6}}, p.accent);  // a beak horn
    p.Eye(behemoth ? -76.0f : -72.0f, behemoth ? -2.0f : 6.0f, 4);
    p.Blob(4, 4, 64, 44, p.body);
    // Three six-sided plates, 30 units apart, stroked without a fill so that the shell's shading
    // stays visible.
    for (int k = -1; k <= 1; ++k) {
        p.c.StrokePolygon({{p.X(k * 30.0f - 12), p.Y(-10)},
                           {p.X(k * 30.0f), p.Y(-26)},
                           {p.X(k * 30.0f + 12), p.Y(-10)},
                           {p.X(k * 30.0f + 12), p.Y(10)},
                           {p.X(k * 30.0f), p.Y(22)},
                           {p.X(k * 30.0f - 12), p.Y(10)}},
                          3 * p.u, p.accent);
    }
    // The moss follows the top of the shell: the middle tuft is at -34 and the outermost ones at
    // -22.
    if (style == 1)
        for (int k = 0; k < 7; ++k)
            p.Fill(-40 + k * 14.0f, -34 + std::abs(k - 3) * 4.0f, 9, 7, Hex(0x6a994e));
    if (style == 2) p.Glow(4, -2, 24, WithAlpha(p.accent, 0.9f));
    if (behemoth) {  // a reef grown on its back: coral spires and an anemone
        for (int k = 0; k < 4; ++k) {
            const float x = -36 + k * 24.0f;
            p.Stroke(x, -30, x + (k % 2 ? 6.0f : -6.0f), -66 + (k % 2) * 10.0f, 6, p.glow);
            p.Stroke(x + (k % 2 ? 4.0f : -4.0f), -50, x + (k % 2 ? 14.0f : -14.0f), -62, 4, p.glow);
        }
        p.Blob(22, -40, 9, 7, p.accent);
    }
    // A straight band over the lower shell, painted last so that it also crosses the legs behind.
    p.c.FillRect(p.X(-58), p.Y(32), p.X(66), p.Y(38), p.dark);
}

void Bat(const Pen& p, int style) {
    const bool gale = style == 1;
    // One set of numbers serves both wings, with s mirroring x. The wings and ears go before the
    // body, which then covers their roots.
    for (int s = -1; s <= 1; s += 2) {
        if (gale) {  // broad swept wings with feathered tips
            p.Poly({{s * 10.0f, -12},
                    {s * 50.0f, -56},
                    {s * 96.0f, -40},
                    {s * 86.0f, -20},
                    {s * 94.0f, -4},
                    {s * 70.0f, -6},
                    {s * 76.0f, 12},
                    {s * 48.0f, 4},
                    {s * 12.0f, 14}},
                   p.accent);
            for (int k = 0; k < 2; ++k)  // the wind it rides, curling off its wingtips
                p.Line(s * (70.0f + k * 8), -44.0f + k * 30, s * (98.0f + k * 4), -50.0f + k * 30, 2,
                       WithAlpha(p.light, 0.8f));
        } else {
            p.Poly({{s * 10.0f, -12},
                    {s * 46.0f, -44},
                    {s * 82.0f, -20},
                    {s * 74.0f, 8},
                    {s * 58.0f, -2},
                    {s * 44.0f, 18},
                    {s * 28.0f, 4},
                    {s * 12.0f, 14}},
                   p.accent);
        }
        // Wing bones fan out from the shoulder at 12, -8 to heights of -40, -18 and 4. The gale
        // bat's wings are broader, so its bones are 12 per cent longer.
        for (int k = 0; k < 3; ++k)
            p.Line(s * 12.0f, -8, s * (46.0f + k * 14) * (gale ? 1.12f : 1.0f), -40 + k * 22.0f, 2, p.dark);
        p.Poly({{s * 6.0f, -30}, {s * 18.0f, gale ? -64.0f : -58.0f}, {s * 20.0f, -28}}, p.body);
        if (gale) p.Poly({{s * 14.0f, -52}, {s * 26.0f, -60}, {s * 18.0f, -44}}, p.light, false);
    }
    p.Blob(0, -10, 20, 26, p.body);
    p.Eyes(0, -18, 8, 4);
    p.Poly({{-6, -4}, {-3, 4}, {0, -4}}, Hex(0xffffff), false);
    p.Poly({{1, -4}, {4, 4}, {7, -4}}, Hex(0xffffff), false);
}

// ---- Spirits and fish ----

void Wisp(const Pen& p, int style) {
    // The halo is shared by all styles and has to come first, because the body is drawn over it.
    p.Glow(0, 0, 74, WithAlpha(p.body, 0.55f));
    if (style == 2)
        for (int k = 0; k < 6; ++k) {
            const float a = k * kPi / 3;
            p.Fill(std::cos(a) * 30, std::sin(a) * 30, 16, 16, WithAlpha(p.glow, 0.85f));
        }
    if (style == 4) {  // gale spirit: ribbons of wind wound round a calm face
        for (int k = 0; k < 3; ++k) {
            std::vector<Point> ribbon;
            for (int j = 0; j <= 16; ++j) {
                // The ribbons start about a third of a turn apart, since 2.09 is near two thirds
                // of pi. Each winds a little more than once round while its radius grows from 20
                // to 71.2.
                const float a = j * 0.42f + k * 2.09f, r = 20 + j * 3.2f;
                ribbon.push_back({std::cos(a) * r, std::sin(a) * r * 0.8f});
            }
            p.Path(ribbon, 6 - k * 1.0f, WithAlpha(k == 1 ? p.glow : p.accent, 0.95f));
        }
        // The face is painted over the ribbons and hides their inner ends, which start 20 units
        // out at most.
        p.Blob(0, 0, 22, 24, WithAlpha(p.light, 0.95f));
        p.Eyes(0, -2, 8, 3.5f);
        p.Line(-5, 10, 5, 10, 2, p.ink);
        return;
    }
    if (style == 5) {  // prism wisp: a cut crystal flame throwing coloured light
        const uint32_t rays[6] = {0xff595e, 0xffca3a, 0x8ac926, 0x1982c4, 0x6a4c93, 0xf15bb5};
        for (int k = 0; k < 6; ++k) {
            // Rays stand 60 degrees apart, turned by 0.3 radians. They come before the crystal,
            // which therefore covers any part of them that it overlaps.
            const float a = k * kPi / 3 + 0.3f;
            p.Line(std::cos(a) * 30, std::sin(a) * 30, std::cos(a) * 66, std::sin(a) * 66, 4,
                   WithAlpha(Hex(rays[k]), 0.8f));
        }
        p.Poly({{0, -56}, {26, -14}, {20, 30}, {0, 44}, {-20, 30}, {-26, -14}}, WithAlpha(p.accent, 0.92f));
        p.Line(0, -56, 0, 44, 2, WithAlpha(p.light, 0.9f));
        p.Line(-26, -14, 20, 30, 1.5f, WithAlpha(p.light, 0.7f));
        p.Line(26, -14, -20, 30, 1.5f, WithAlpha(p.light, 0.7f));
        p.Eyes(0, 0, 9, 4);
        return;
    }
    // A flame tail flowing down and to the right.
    p.Poly({{-30, 0}, {0, -40}, {30, 0}, {34, 40}, {14, 70}, {8, 38}, {-10, 56}, {-12, 30}},
           WithAlpha(p.accent, 0.55f), false);
    p.Glow(0, 0, 36, WithAlpha(p.accent, 0.95f), 1.2f);
    if (style == 1 || style == 3)
        for (int k = 0; k < 4; ++k) {
            // Four bent sparks, a quarter turn apart: each goes straight out from 21.6 to 36
            // units, then on to 54 while turning 0.3 radians further.
            const float a = k * kPi / 2 + 0.4f;
            const float x1 = std::cos(a) * 36, y1 = std::sin(a) * 36, x2 = std::cos(a + 0.3f) * 54,
                        y2 = std::sin(a + 0.3f) * 54;
            p.Line(x1 * 0.6f, y1 * 0.6f, x1, y1, 3, p.glow);
            p.Line(x1, y1, x2, y2, 3, p.glow);
        }
    // Style 3 gets the sparks of style 1 and this ring as well.
    if (style == 3) p.c.Ring(p.X(0), p.Y(0), 50 * p.u, 4 * p.u, WithAlpha(p.glow, 0.6f));
    p.Eyes(0, -2, 9, 4);
}

void Fish(const Pen& p, int style) {
    // Stretches body, tail and eye position together for the marlin; parts that don't use it keep
    // their place in each style.
    const float len = style == 2 ? 1.2f : 1.0f;
    p.Poly({{40 * len, 0}, {76 * len, -30}, {68 * len, 0}, {76 * len, 30}}, p.dark);
    p.Poly({{-6, -26}, {18, -58}, {28, -22}}, p.dark);
    // A taller fin over the common one, reaching -70 where the first stops at -58.
    if (style == 1) p.Poly({{-10, -26}, {10, -70}, {26, -24}}, p.dark);
    p.Blob(-4, 0, 54 * len, 30, p.body);
    p.Fill(-4, 12, 44 * len, 12, WithAlpha(p.accent, 0.75f));
    p.Poly({{0, 16}, {14, 34}, {22, 14}}, p.dark);
    switch (style) {
        case 1:  // shark: a toothed grin and gill slits
            p.Line(-50, 10, -24, 14, 3, p.ink);
            for (int k = 0; k < 5; ++k)
                p.c.FillPolygon({{p.X(-48 + k * 5.0f), p.Y(10)},
                                 {p.X(-46 + k * 5.0f), p.Y(16)},
                                 {p.X(-44 + k * 5.0f), p.Y(10)}},
                                Hex(0xffffff));
            for (int k = 0; k < 3; ++k) p.Line(-14 + k * 6.0f, -10, -16 + k * 6.0f, 8, 2, p.dark);
            break;
        case 2:  // marlin: a long bill and a sail
            p.Poly({{-60 * len, -4}, {-104, 0}, {-60 * len, 4}}, p.light);
            p.Poly({{-30, -24}, {-10, -62}, {20, -60}, {30, -24}}, WithAlpha(p.accent, 0.9f));
            break;
        case 3:  // hammerhead
            p.Poly({{-50, -4}, {-62, -30}, {-74, -30}, {-74, 30}, {-62, 30}, {-50, 4}}, p.body);
            // This head carries an eye at each end, so the case returns instead of breaking; the
            // shared eye after the switch would add a third.
            p.Eye(-70, -24, 4);
            p.Eye(-70, 24, 4);
            return;
        case 4:  // razor fish: a row of blades along its back
            for (int k = 0; k < 6; ++k)
                p.Poly({{-34 + k * 12.0f, -24}, {-28 + k * 12.0f, -48}, {-22 + k * 12.0f, -22}}, p.light);
            break;
        case 5:  // angler: a lure on a stalk and a wide jaw
            // The stalk ends at -56, -64 and the light hangs just past it.
            p.Stroke(-30, -26, -56, -64, 3, p.dark);
            p.Glow(-62, -66, 22, WithAlpha(p.glow, 1.0f), 1.2f);
            p.Line(-56, 6, -20, 18, 4, p.ink);
            for (int k = 0; k < 6; ++k)
                p.c.FillPolygon({{p.X(-54 + k * 6.0f), p.Y(7 + k * 2.0f)},
                                 {p.X(-51 + k * 6.0f), p.Y(-3 + k * 2.0f)},
                                 {p.X(-48 + k * 6.0f), p.Y(9 + k * 2.0f)}},
                                Hex(0xffffff));
            break;
        default:
            break;
    }
    // Scaled with the body: the eye is at -36 on most fish and at -43.2 on the longer marlin.
    p.Eye(-36 * len, -8, 6);
}

void Ray(const Pen& p, int style) {
    // Seen from above as it glides: broad wings, two horn fins at the front, a whip tail.
    if (style == 1) {  // gale ray: long streamers trail from its wingtips
        // The streamers go first and start at x 86, the wingtip's own x, so the wings drawn later
        // cover the joint.
        for (int s = -1; s <= 1; s += 2) {
            std::vector<Point> ribbon;
            for (int j = 0; j <= 10; ++j)
                ribbon.push_back({p.X(s * (86.0f + j * 2)), p.Y(4 + j * 6.0f + std::sin(j * 0.9f) * 3)});
            p.c.StrokePolygon(ribbon, 1.8f * p.u, WithAlpha(p.accent, 0.8f), false);
        }
    }
    p.Stroke(0, 20, 6, 78, 3, p.dark);
    p.Poly({{0, -34}, {30, -22}, {86, 4}, {40, 20}, {10, 34}, {-10, 34}, {-40, 20}, {-86, 4}, {-30, -22}},
           p.body);
    // A smaller copy of the wing shape without ink, mixed a little under halfway toward the
    // accent, gives the back its lighter middle.
    p.Poly({{0, -26}, {20, -14}, {44, 6}, {10, 20}, {-10, 20}, {-44, 6}, {-20, -14}},
           Mix(p.body, p.accent, 0.45f), false);
    for (int s = -1; s <= 1; s += 2) p.Poly({{s * 6.0f, -30}, {s * 14.0f, -52}, {s * 18.0f, -26}}, p.dark);
    if (style == 1) {
        for (int s = -1; s <= 1; s += 2)
            p.c.StrokePolygon({{p.X(s * 30.0f), p.Y(-2)},
                               {p.X(s * 46.0f), p.Y(-8)},
                               {p.X(s * 56.0f), p.Y(4)},
                               {p.X(s * 44.0f), p.Y(12)}},
                              2 * p.u, WithAlpha(p.light, 0.9f), false);
    } else {
        for (int k = 0; k < 6; ++k)
            p.Fill(-50 + k * 20.0f, 6 + (k % 2) * 6.0f, 3, 3, WithAlpha(p.light, 0.8f));
    }
    p.Eyes(0, -16, 12, 4);
}

// ---- Golems, anemones, wraiths, shells ----

// The quarry golem: hewn blocks heaped to the right, a raised fist, and its left arm held out flat as a
// ledge, the palm where the tide priest rides.
void QuarryGolem(const Pen& p) {
    // Lays its own shadow, wider than the one in Golem, which hands over before drawing anything.
    p.Shadow(78, 80);
    p.Poly({{-4, 48}, {22, 48}, {20, 80}, {-8, 80}}, p.dark);
    p.Poly({{42, 48}, {68, 48}, {72, 80}, {44, 80}}, p.dark);
    p.Poly({{-10, -40}, {30, -56}, {80, -44}, {92, 10}, {80, 54}, {-4, 54}, {-16, 10}}, p.body);
    for (int k = 0; k < 4; ++k)
        p.Line(-4 + k * 22.0f, -24 + (k % 2) * 24.0f, 8 + k * 22.0f, 0 + (k % 2) * 24.0f, 2.5f, p.ink);
    p.Line(-12, 18, 88, 18, 2, Shade(p.body, 0.7f));
    // Both arms follow the body and overlap it at the shoulder, then each hand covers the end of
    // its arm.
    p.Stroke(80, -30, 98, -62, 16, p.dark);  // the raised arm and fist
    p.Blob(100, -72, 15, 13, p.light);
    p.Stroke(-8, -4, -70, 26, 16, p.dark);  // the arm held out flat
    p.Poly({{-102, 22}, {-50, 20}, {-46, 42}, {-104, 44}}, p.light);
    for (int k = 0; k < 3; ++k)
        p.Line(-100 + k * 14.0f, 42, -98 + k * 14.0f, 52, 5, p.dark);  // stone fingers
    p.Poly({{34, -48}, {64, -52}, {68, -82}, {36, -84}}, p.light);     // a head hewn from one block
    p.Glow(40, 0, 18, WithAlpha(p.glow, 0.9f));
    // The eyes sit at 44 and 58 because the head stands right of the centre, between x 34 and 68.
    // They are placed one by one, as Eyes would set them level.
    p.EyeOf(44, -66, 4, p.glow);
    p.EyeOf(58, -67, 4, p.glow);
}

void Golem(const Pen& p, int style) {
    // Has to come before the shadow below, or this style would get two.
    if (style == 4) {
        QuarryGolem(p);
        return;
    }
    p.Shadow(76, 70);
    const bool colossus = style == 3;
    p.Poly({{-40, 48}, {-12, 48}, {-14, 78}, {-44, 78}}, p.dark);
    p.Poly({{12, 48}, {40, 48}, {44, 78}, {14, 78}}, p.dark);
    // The colossus keeps the shared shadow and legs but replaces everything above them, and so
    // returns before the common body.
    if (colossus) {  // a hunched mountain of coral with huge reaching arms
        p.Poly({{-60, -20}, {-24, -50}, {24, -50}, {60, -20}, {54, 50}, {-54, 52}}, p.body);
        for (int s = -1; s <= 1; s += 2) {
            p.Poly({{s * 54.0f, -34}, {s * 92.0f, -20}, {s * 98.0f, 36}, {s * 74.0f, 40}, {s * 60.0f, 6}},
                   p.dark);
            p.Blob(s * 88.0f, 50, 18, 16, Mix(p.dark, p.accent, 0.3f));
        }
        p.Blob(0, -52, 20, 16, p.light);
        // Seven spires over the hump: the middle one runs from -36 to -78, the outer ones from -18
        // to -54, with alternate tips leaning left and right.
        for (int k = 0; k < 7; ++k) {
            const float x = -54 + k * 18.0f;
            p.Stroke(x, -36 + std::abs(k - 3) * 6.0f, x + (k % 2 ? 8.0f : -8.0f),
                     -78 + std::abs(k - 3) * 8.0f, 6, p.accent);
        }
        p.Glow(0, 8, 22, WithAlpha(p.glow, 0.9f));
        p.Eyes(0, -54, 9, 4);
        return;
    }
    p.Poly({{-54, -34}, {-20, -46}, {22, -46}, {56, -30}, {48, 50}, {-48, 52}}, p.body);
    p.Poly({{-84, -30}, {-56, -36}, {-50, 34}, {-80, 42}}, p.dark);
    p.Poly({{84, -30}, {56, -36}, {50, 34}, {80, 42}}, p.dark);
    p.Poly({{-22, -46}, {-18, -74}, {18, -74}, {22, -46}}, p.light);
    // Cracks shift down by 26 units on every second step, which scatters them over the chest.
    for (int k = 0; k < 4; ++k)
        p.Line(-40 + k * 22.0f, -20 + (k % 2) * 26.0f, -28 + k * 22.0f, 4 + (k % 2) * 26.0f, 2.5f, p.ink);
    if (style == 1)
        for (int k = 0; k < 5; ++k) {
            const float x = -48 + k * 24.0f;
            // A branch and a fork that starts lower than the branch's tip and leans the same way.
            // This runs after the head is drawn, so the coral can cross it.
            p.Stroke(x, -40, x + (k % 2 ? 8 : -8), -76, 5, p.accent);
            p.Stroke(x + (k % 2 ? 8 : -8), -64, x + (k % 2 ? 18 : -18), -80, 4, p.accent);
        }
    if (style == 2)
        for (int k = 0; k < 9; ++k) {
            // Nine pits on a grid five wide: k % 5 is the column and k / 5 the row, so the second
            // row stops after four. Pit 7 lands at column 2, row 1, which is 0, 20.
            const float x = -40 + (k % 5) * 20.0f, y = -20 + (k / 5) * 40.0f;
            p.Fill(x, y, 7, 7, p.accent);
            p.Fill(x, y, 3, 3, p.ink);
        }
    p.Glow(0, 8, 18, WithAlpha(p.glow, 0.9f));
    p.Eyes(0, -60, 9, 4);
}

// Draws the arms first, then the stalk and the disc over their roots, and puts the face on the
// stalk.
void Anemone(const Pen& p, int style) {
    p.Shadow(70, 56);
    const bool frost = style == 1;
    const int arms = 11;
    for (int k = 0; k < arms; ++k) {
        // With y growing downward, angles between pi and two pi point up. The eleven arms run from
        // 1.05 to 1.95 pi, a fan that stops just short of level on both sides; the divisor arms -
        // 1 makes the last arm land on the end.
        const float a = kPi * (1.05f + 0.9f * k / (arms - 1));
        std::vector<Point> pts;
        for (int j = 0; j <= 6; ++j) {
            // Seven points take each arm from 20 to 80 units out.
            const float r = 20 + j * 10.0f;
            const float wob = frost ? 0.0f : std::sin(j + k) * 4;  // ice tentacles grow straight
            pts.push_back({std::cos(a) * r + wob, -6 + std::sin(a) * r});
        }
        // The remainder steps the colour through body, an even mix and accent in turn.
        p.Path(pts, frost ? 5.0f : 6.0f, Mix(p.body, p.accent, (k % 3) / 2.0f));
        const Point tip = pts.back();
        // An ice arm ends in a spike that goes 12 units further along its own direction; a soft
        // one ends in a round tip.
        if (frost)
            p.Poly({{tip.x - 4, tip.y + 3},
                    {tip.x + std::cos(a) * 12, tip.y + std::sin(a) * 12},
                    {tip.x + 4, tip.y + 3}},
                   Hex(0xe0fbfc));
        else
            p.Fill(tip.x, tip.y, 5, 5, p.accent);
    }
    p.Poly({{-30, 70}, {-24, 0}, {24, 0}, {30, 70}}, p.dark);
    if (frost)
        for (int k = 0; k < 4; ++k)
            p.Line(-20 + k * 13.0f, 8, -24 + k * 15.0f, 66, 2, WithAlpha(Hex(0xe0fbfc), 0.8f));
    p.Blob(0, 0, 32, 16, p.body);
    p.Glow(0, -2, 14, WithAlpha(p.glow, 0.9f), 1.2f);
    p.Eyes(0, 28, 10, 4.5f);
}

void Wraith(const Pen& p, int style) {
    // The lantern has no cloak and returns before the fading work below.
    if (style == 2) {  // a lantern with a spirit flame
        p.Glow(0, 4, 64, WithAlpha(p.glow, 0.5f), 1.4f);
        p.Stroke(0, -74, 0, -44, 3, p.dark);
        p.c.Ring(p.X(0), p.Y(-78), 6 * p.u, 3 * p.u, p.dark);
        p.Poly({{-30, -44}, {30, -44}, {38, 50}, {-38, 50}}, WithAlpha(p.body, 0.6f));
        p.Glow(0, 6, 34, WithAlpha(p.accent, 1.0f), 1.2f);
        for (int k = -1; k <= 1; ++k) p.Line(k * 18.0f, -44, k * 22.0f, 50, 3, p.dark);
        p.Poly({{-38, -50}, {38, -50}, {30, -40}, {-30, -40}}, p.dark);
        p.Poly({{-42, 50}, {42, 50}, {34, 62}, {-34, 62}}, p.dark);
        p.Eyes(0, 4, 9, 4);
        return;
    }
    p.Glow(0, -10, 66, WithAlpha(p.glow, 0.35f), 1.4f);
    // The cloak is painted on a scratch canvas because its fade changes opacity pixel by pixel and
    // must not touch the glow already on the target. It has the target's size, so the same centre
    // and unit fit and it is pasted back at 0, 0.
    Canvas cloak(p.c.width(), p.c.height());
    // Copies p by position with just the canvas replaced, so this list has to follow the order of
    // Pen's fields.
    const Pen q{cloak, p.cx, p.cy, p.u, p.body, p.accent, p.glow, p.dark, p.light, p.ink, p.boss};
    if (style == 3) {  // tide wraith: a cloak that ends in a breaking wave
        q.Poly({{-34, -40},
                {0, -66},
                {34, -40},
                {48, 20},
                {56, 44},
                {40, 40},
                {44, 62},
                {20, 52},
                {6, 72},
                {-8, 54},
                {-26, 70},
                {-36, 48},
                {-54, 52},
                {-46, 20}},
               p.body);
        for (int k = 0; k < 4; ++k)
            q.Path({{-40 + k * 22.0f, 40}, {-32 + k * 22.0f, 30}, {-22 + k * 22.0f, 36}}, 2.5f, p.light);
    } else {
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
    }
    for (int y = 0; y < cloak.height(); ++y)
        for (int x = 0; x < cloak.width(); ++x) {
            Color px = cloak.At(x, y);
            // The fade is measured in design units from the cloak's top at -66, so it looks alike
            // at any size. Opacity is untouched down to about y 2 and then falls: at y 76, the
            // lowest hem, the factor is 1.4 - 142 / 170, about 0.56.
            px.a *= std::clamp(1.4f - (y - (p.cy - 66 * p.u)) / (170 * p.u), 0.25f, 1.0f);
            cloak.Set(x, y, px);
        }
    p.c.Paste(cloak, 0, 0);
    // The arms and what follows are drawn after the paste and are not faded.
    p.Stroke(-30, -20, -54, 12, 6, p.body);
    p.Stroke(30, -20, 54, 12, 6, p.body);
    // A dark opening in the hood; the eyes at the end are placed on it.
    p.Fill(0, -34, 18, 20, Hex(0x05050a, 0.9f));
    if (style == 1) {  // it carries a bell
        // The handle starts at 54, 12, where the right arm ends.
        p.Stroke(54, 12, 62, -10, 3, p.accent);
        p.Poly({{48, 14}, {54, -6}, {70, -6}, {76, 14}}, p.accent);
        p.Fill(62, 18, 4, 4, p.light);
    }
    if (style == 3)  // drips of sea water
        for (int k = 0; k < 5; ++k)
            p.Fill(-40 + k * 20.0f, 80 + (k % 2) * 6.0f, 2.5f, 4, WithAlpha(p.light, 0.8f));
    if (style == 4) {  // reef wraith: a hood crusted with coral, little fish darting round it
        for (int k = 0; k < 5; ++k) {
            const float x = -24 + k * 12.0f;
            p.Stroke(x, -50 + std::abs(k - 2) * 6.0f, x + (k % 2 ? 4.0f : -4.0f),
                     -70 + std::abs(k - 2) * 6.0f, 4, p.accent);
        }
        // Three fish at x -60, -8 and 44, the middle one 40 units higher. Each is a body and a
        // tail that touch at x + 14.
        for (int k = 0; k < 3; ++k) {
            const float x = -60 + k * 52.0f, y = 10 - (k % 2) * 40.0f;
            p.Poly({{x, y}, {x + 10, y - 4}, {x + 14, y}, {x + 10, y + 4}}, p.glow);
            p.Poly({{x + 14, y}, {x + 20, y - 4}, {x + 20, y + 4}}, p.glow);
        }
    }
    p.Eyes(0, -34, 7, 4);
}

void Oyster(const Pen& p) {
    p.Shadow(50, 64);
    // The lower shell goes first, then the upper one with its ribs, and the flesh and pearl over
    // both, so the oyster looks open.
    p.Poly({{-64, 20}, {-40, 44}, {40, 44}, {64, 20}, {0, 30}}, p.dark);
    p.Poly({{-64, 16}, {-52, -28}, {-20, -50}, {20, -50}, {52, -28}, {64, 16}, {0, 4}}, p.body);
    // Ribs spread from a single point at 0, 2 to five places along the upper edge.
    for (int k = -2; k <= 2; ++k) p.Line(0, 2, k * 24.0f, -46, 2.5f, p.ink);
    p.Fill(0, 22, 46, 10, Hex(0x7a1f2b));
    // The glow lies under the pearl, which keeps its own colour.
    p.Glow(0, 18, 26, WithAlpha(p.glow, 0.9f));
    p.Fill(0, 18, 11, 11, p.accent);
    p.Fill(-4, 14, 4, 4, Hex(0xffffff));
    p.Eyes(0, -20, 16, 4.5f);
}

// The flag adds just the mark on the brow; body and colours are the same either way.
void Salamander(const Pen& p, bool sigil) {
    p.Shadow(70, 80);
    // A long low body, a tail sweeping right, splayed legs and flames along the back.
    std::vector<Point> tail;
    // Starts inside the body at 30, 30, rises close to y 0 after a third of its length and drops
    // to about 59 at x 100.
    for (int j = 0; j <= 10; ++j) tail.push_back({30 + j * 7.0f, 30 - std::sin(j * 0.45f) * 30});
    p.Path(tail, 14, p.body);
    p.Blob(0, 28, 50, 24, p.body);
    p.Fill(-2, 38, 38, 10, WithAlpha(p.accent, 0.7f));
    for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 2; ++k) {
            // Hips at -24 and 20, each with one leg for either value of s. Feet end 4 units right
            // or 16 left of the hip, which gives the splayed stance.
            const float x = -24 + k * 44.0f;
            p.Stroke(x, 36, x + s * 10.0f - 6, 56, 9, p.dark);
            p.Poly({{x + s * 10.0f - 14, 60}, {x + s * 10.0f - 6, 52}, {x + s * 10.0f + 4, 62}}, p.light,
                   false);
        }
    p.Stroke(-30, 20, -52, -2, 20, p.body);
    p.Blob(-62, -10, 26, 18, p.body);
    p.Poly({{-78, -16}, {-104, -8}, {-102, 0}, {-80, 0}}, p.body);
    p.Poly({{-80, 2}, {-100, 6}, {-96, 12}, {-74, 10}}, p.dark);
    // The glows come before the spikes, so the flame colour shines from behind the ridge.
    for (int k = 0; k < 7; ++k) p.Glow(-40 + k * 14.0f, 2 - (k % 2) * 8.0f, 15, WithAlpha(p.accent, 0.9f));
    for (int k = 0; k < 6; ++k)
        p.Poly({{-36 + k * 13.0f, 8}, {-30 + k * 13.0f, -8 - (k % 2) * 6.0f}, {-24 + k * 13.0f, 8}},
               p.accent);
    p.Eye(-66, -16, 5);
    if (sigil) Sigil(p, -56, -26, 6);
}

void Siren(const Pen& p, bool sigil) {
    p.Glow(0, -10, 86, WithAlpha(p.glow, 0.3f), 1.5f);
    // A great tail coiled across the passage, then the torso, arms and long hair.
    std::vector<Point> tail;
    // A spiral of a little over one turn, flattened to suit the view: half widths shrink from 70
    // to 38 and half heights from 26 to 13.2 around y 40. The torso is drawn later and covers the
    // part behind it.
    for (int j = 0; j <= 16; ++j) {
        const float a = j * 0.42f;
        tail.push_back({std::cos(a) * (70 - j * 2.0f), 40 + std::sin(a) * (26 - j * 0.8f)});
    }
    p.Path(tail, 30, p.body);
    // Scales cover the first ten of the tail's seventeen points; a larger count here has to stay
    // within that list.
    for (int k = 0; k < 10; ++k) p.Fill(tail[k].x, tail[k].y, 8, 3, WithAlpha(p.accent, 0.7f));
    // The fin hangs on the last point of the spiral, about 34, 46, and moves with it if the coil
    // changes.
    p.Poly({{tail.back().x, tail.back().y - 6},
            {tail.back().x - 30, tail.back().y - 26},
            {tail.back().x - 20, tail.back().y + 4},
            {tail.back().x - 36, tail.back().y + 20}},
           p.accent);
    const Color skin = Hex(0xa8dadc);
    p.Poly({{-20, -36}, {20, -36}, {16, 24}, {-16, 24}}, skin);
    p.Stroke(-20, -30, -48, -6, 7, skin);
    p.Stroke(20, -30, 50, -56, 7, skin);
    // Drawn after the torso and before the head, so the hair falls over the shoulders but not over
    // the face.
    for (int s = -1; s <= 1; s += 2)  // long hair falling past her shoulders
        p.Poly({{s * 4.0f, -70},
                {s * 20.0f, -62},
                {s * 30.0f, -20},
                {s * 36.0f, 4},
                {s * 22.0f, -8},
                {s * 14.0f, -40}},
               p.accent);
    p.Blob(0, -52, 15, 17, skin);
    p.Eyes(0, -52, 6, 3);
    // The light floats just beyond the raised hand, which ends at 50, -56.
    p.Glow(56, -64, 26, WithAlpha(p.glow, 1.0f), 1.2f);
    p.Fill(56, -64, 10, 10, Hex(0xffffff));
    if (sigil) Sigil(p, 0, -62, 5);
}

// ---- People and drowned folk ----

// A standing figure: legs, torso, arms; the caller adds the head's kit. Returns the head's y.
float Figure(const Pen& p, const Color& skin, const Color& cloth, const Color& trim, float w, bool robe) {
    // The factor w widens the figure without making it taller, so the head stays at the same
    // height for each build and hats can be placed from the value returned. Arms are left to the
    // caller.
    p.Shadow(74, 46 * w);
    // A robe reaches down to y 74 and takes the place of the legs. The trim is a long front panel
    // on a robe and a belt otherwise.
    if (robe) {
        p.Poly({{-22 * w, -20}, {22 * w, -20}, {44 * w, 74}, {-44 * w, 74}}, cloth);
        p.Poly({{-6, -20}, {6, -20}, {10, 74}, {-10, 74}}, trim, false);
    } else {
        p.Stroke(-14 * w, 30, -18 * w, 72, 11 * w, Shade(cloth, 0.6f));
        p.Stroke(14 * w, 30, 18 * w, 72, 11 * w, Shade(cloth, 0.6f));
        p.Poly({{-30 * w, -24}, {30 * w, -24}, {24 * w, 36}, {-24 * w, 36}}, cloth);
        p.c.FillRect(p.X(-26 * w), p.Y(22), p.X(26 * w), p.Y(30), trim);
    }
    p.Blob(0, -44, 17 * w, 18 * w, skin);
    return -44;
}

// Each case paints a whole person and returns. Most start from Figure and add arms, kit and eyes;
// styles 4, 9 and 12 have another build, draw their own legs and trunk and so lay their own
// shadow. Styles without a case end as a plain robed caster.
void Humanoid(const Pen& p, int style) {
    // About a third of the row's body colour goes into the skin, so kin of one style still differ.
    const Color skin = Mix(kDrownedSkin, p.body, 0.35f);
    switch (style) {
        case 0:     // miner: a helmet with a lamp and a pickaxe
        case 10: {  // fungal miner: mushrooms sprouting from helmet and shoulders
            const float hy = Figure(p, skin, Hex(0x5c5346), p.accent, 1.0f, false);
            p.Stroke(-30, -18, -46, 22, 9, skin);
            p.Stroke(30, -18, 48, 16, 9, skin);
            // The helmet is placed from the head's y: with hy at -44 it spans -66 to -48 and
            // leaves the eyes at -46 clear.
            p.Poly({{-20, hy - 4}, {-16, hy - 22}, {16, hy - 22}, {20, hy - 4}}, p.accent);
            p.Glow(0, hy - 14, 14, WithAlpha(p.glow, 0.9f), 1.2f);
            // The haft begins at 48, 16, the end of the right arm, so moving the arm means moving
            // the tool.
            p.Stroke(48, 16, 64, -40, 4, kWood);
            p.Poly({{44, -44}, {82, -34}, {66, -42}}, kIron);
            p.Eyes(0, hy - 2, 7, 3.2f);
            // The fungal miner is the finished miner with growths on top, so a change to the miner
            // shows in both.
            if (style == 10) {
                const Point caps[5] = {{-16, hy - 24}, {12, hy - 28}, {-34, -30}, {32, -28}, {-26, 10}};
                for (int k = 0; k < 5; ++k) {
                    // The first two caps sit on the helmet and are larger; the other three grow on
                    // the shoulders and the left arm.
                    const float r = k < 2 ? 12.0f : 9.0f;
                    p.Stroke(caps[k].x, caps[k].y + r * 0.8f, caps[k].x, caps[k].y, 3, Hex(0xf6f7c4));
                    p.Blob(caps[k].x, caps[k].y, r, r * 0.6f, p.accent);
                    p.Fill(caps[k].x - r * 0.3f, caps[k].y - r * 0.1f, 2, 2, Hex(0xffffff));
                    p.Fill(caps[k].x + r * 0.35f, caps[k].y + r * 0.05f, 1.6f, 1.6f, Hex(0xffffff));
                }
                for (int k = 0; k < 6; ++k)
                    p.Fill(-40 + k * 16.0f, -62 + (k % 3) * 8.0f, 1.8f, 1.8f, WithAlpha(p.glow, 0.9f));
            }
            return;
        }
        case 3: {  // captain: a tricorn hat, coat tails and a cutlass
            const float hy = Figure(p, skin, p.body, p.accent, 1.0f, false);
            // Coat tails cover the tops of the legs that Figure has drawn.
            p.Poly({{-24, 30}, {-34, 64}, {-14, 40}}, p.body);
            p.Poly({{24, 30}, {34, 64}, {14, 40}}, p.body);
            p.Stroke(-30, -18, -46, 22, 9, p.body);
            p.Stroke(30, -18, 48, 16, 9, p.body);
            p.Poly({{-30, hy - 6}, {0, hy - 30}, {30, hy - 6}, {0, hy - 12}}, Hex(0x1b1b1e));
            p.Fill(0, hy - 18, 4, 4, p.accent);
            p.Stroke(48, 16, 78, -26, 4, p.light);
            p.c.Ring(p.X(48), p.Y(14), 7 * p.u, 3 * p.u, p.accent);
            p.Eyes(0, hy - 2, 7, 3.2f);
            // This glow lies over the finished captain and tints him, unlike the one PaintForm
            // puts behind a boss.
            if (p.boss) p.Glow(0, 0, 80, WithAlpha(p.glow, 0.25f));
            return;
        }
        case 4: {  // ogre: a belly, a heavy club and a jutting jaw
            // Used for the head alone, which comes out at about 23 by 22 units; the belly and
            // limbs have their sizes written out.
            const float w = 1.35f;
            p.Shadow(74, 60);
            p.Stroke(-20, 30, -24, 72, 14, p.dark);
            p.Stroke(20, 30, 24, 72, 14, p.dark);
            p.Blob(0, 6, 40, 40, p.body);
            p.Fill(0, 18, 26, 22, WithAlpha(p.accent, 0.7f));
            p.Stroke(-36, -20, -62, 16, 12, p.body);
            p.Stroke(36, -20, 58, 20, 12, p.body);
            p.Stroke(-62, 16, -74, -50, 10, kWood);
            p.Blob(-76, -58, 14, 14, p.accent);
            p.Blob(0, -40, 17 * w, 16 * w, p.body);
            // Tusks point upward from the jaw; without ink they stay thin and bright.
            p.Poly({{-10, -30}, {-6, -40}, {-2, -30}}, p.light, false);
            p.Poly({{2, -30}, {6, -40}, {10, -30}}, p.light, false);
            p.Eyes(0, -44, 8, 3.6f);
            return;
        }
        case 5: {  // witch: a pointed hat, a hooked nose and a cage of caught spirits on her staff
            Figure(p, skin, p.body, p.accent, 0.95f, true);
            p.Stroke(-22, -14, -44, 14, 8, p.body);
            p.Stroke(22, -14, 40, 10, 8, p.body);
            p.Stroke(-44, 14, -52, -56, 4, kWood);
            p.Stroke(-52, -56, -62, -64, 3, kWood);
            // Glow, frame and bars in this order, so the light seems to be held inside. The
            // staff's crook ends at -62, -64, just above the middle of the cage.
            p.Glow(-62, -50, 22, WithAlpha(p.glow, 0.8f));
            p.c.StrokeRoundRect(p.X(-72), p.Y(-62), p.X(-52), p.Y(-38), 3 * p.u, 2.5f * p.u, p.ink);
            for (int k = 0; k < 3; ++k)
                p.Line(-68 + k * 6.0f, -62, -68 + k * 6.0f, -38, 1.6f, Shade(p.accent, 0.7f));
            p.Poly({{-26, -54}, {26, -54}, {10, -66}, {18, -96}, {30, -104}, {4, -98}, {-6, -66}},
                   Hex(0x231942));
            // The brim follows the cone and covers its lower edge.
            p.Poly({{-32, -56}, {32, -56}, {28, -50}, {-28, -50}}, Hex(0x231942));
            p.Poly({{2, -44}, {14, -36}, {2, -34}}, skin);
            p.Eyes(-2, -46, 6, 3);
            p.Line(-8, -32, 6, -30, 2, p.ink);
            return;
        }
        case 6: {  // tide priest: a green robe, a tall shell mitre and a staff crowned by a conch
            Figure(p, skin, p.body, p.accent, 1.0f, true);
            for (int s = -1; s <= 1; s += 2) {
                p.Stroke(s * 22, -14, s * 42, 16, 8, p.body);
                p.Poly({{s * 36.0f, 8}, {s * 52.0f, 20}, {s * 40.0f, 24}}, p.accent);  // finned sleeves
            }
            p.Stroke(42, 16, 50, -70, 4, p.accent);
            p.Poly({{42, -70}, {62, -84}, {56, -62}, {46, -60}}, Hex(0xf4e1c1));
            p.Glow(54, -74, 18, WithAlpha(p.glow, 0.8f));
            p.Poly({{-14, -58}, {0, -96}, {14, -58}}, Hex(0xf4e1c1));
            // The bands shorten as they climb, with half widths of 9, 7 and 5 at y -62, -72 and
            // -82, which keeps them within the mitre's slope.
            for (int k = 0; k < 3; ++k)
                p.Line(-9 + k * 2.0f, -62 - k * 10.0f, 9 - k * 2.0f, -62 - k * 10.0f, 2,
                       Shade(p.accent, 0.7f));
            p.Eyes(0, -46, 6, 3);
            return;
        }
        case 7: {  // chanter: singing, hands lifted, a conch horn at its hip and notes in the water
            Figure(p, skin, p.body, p.accent, 1.0f, true);
            p.Stroke(-22, -16, -46, -48, 8, p.body);
            p.Stroke(22, -16, 46, -48, 8, p.body);
            p.Blob(-48, -52, 6, 6, skin);
            p.Blob(48, -52, 6, 6, skin);
            p.Poly({{14, 30}, {36, 22}, {40, 34}, {18, 40}}, Hex(0xf4e1c1));
            p.Eyes(0, -50, 6, 3);
            p.Fill(0, -34, 5, 6, Hex(0x1a0a14));  // the open, singing mouth
            // Notes hang at the left, middle and right, with the middle one 12 units lower. Each
            // is a head, a stem and a flag, all set from one x and y.
            for (int k = 0; k < 3; ++k) {
                const float x = -70 + k * 70.0f, y = -80 + (k % 2) * 12.0f;
                p.Fill(x, y, 4, 3, p.glow);
                p.Line(x + 3.5f, y, x + 3.5f, y - 12, 1.6f, p.glow);
                p.Line(x + 3.5f, y - 12, x + 9, y - 9, 1.6f, p.glow);
            }
            return;
        }
        case 8: {  // mender: stitched together, a great needle and a loop of thread
            Figure(p, skin, p.body, p.accent, 0.95f, false);
            p.Stroke(-30, -18, -46, 16, 9, skin);
            p.Stroke(30, -18, 40, -30, 9, skin);
            for (int k = 0; k < 4; ++k)
                p.Line(-20 + k * 10.0f, -10, -16 + k * 10.0f, 0, 1.6f, p.ink);  // stitches
            p.Line(-24, -5, 18, -5, 1.4f, p.ink);
            // The needle starts in the right hand at 40, -30. Its eye is the ring near the tip,
            // and the thread below begins there and ends at the left hand.
            p.Stroke(40, -30, 52, -58, 3, Hex(0xdfe7ee));
            p.c.Ring(p.X(51), p.Y(-55), 2.5f * p.u, 1.2f * p.u, p.ink);
            p.Path({{51, -55}, {58, -36}, {44, -14}, {-46, 16}}, 1.6f, p.accent);
            for (int k = 0; k < 2; ++k) p.Blob(-14 + k * 28.0f, 30, 6, 6, p.accent);  // spools at the belt
            p.Poly({{-18, -60}, {18, -60}, {20, -50}, {-20, -50}}, p.accent);         // a head scarf
            p.Eyes(0, -46, 6, 3);
            p.Line(-6, -38, 6, -38, 1.4f, p.ink);
            return;
        }
        case 9: {  // salt hauler: bent under a great sack of salt, a rope over the shoulder
            p.Shadow(74, 54);
            p.Stroke(-10, 30, -16, 72, 11, Shade(Hex(0x5c5346), 0.8f));
            p.Stroke(16, 30, 20, 72, 11, Shade(Hex(0x5c5346), 0.8f));
            // The sack is drawn before the trunk and the head, which puts it on the figure's back.
            p.Blob(26, -28, 40, 34, Hex(0xe9e3d5));  // the sack
            for (int k = 0; k < 4; ++k) p.Fill(16 + k * 8.0f, -30 + (k % 2) * 8.0f, 2, 2, Hex(0xbdb6a6));
            p.Poly({{-26, -20}, {22, -14}, {24, 36}, {-22, 36}}, Hex(0x5c5346));
            p.Stroke(-24, -16, -44, 24, 9, skin);
            // Runs from the shoulder to the top of the sack, over the trunk.
            p.Stroke(-4, -14, 30, -54, 3, p.accent);  // the rope
            p.Blob(-24, -30, 16, 16, skin);
            p.Poly({{-42, -34}, {-24, -48}, {-6, -36}}, p.accent);  // a knitted cap
            p.Eyes(-28, -28, 6, 3);
            return;
        }
        case 11: {  // the old foreman: a long coat with a brass badge, a helmet lamp, a tally board and pick
            // Built a tenth wider than the miner, hence the wider set arms and helmet.
            const float hy = Figure(p, skin, p.body, p.accent, 1.1f, false);
            p.Poly({{-30, 20}, {-38, 70}, {-18, 66}, {-22, 30}}, p.body);
            p.Poly({{30, 20}, {38, 70}, {18, 66}, {22, 30}}, p.body);
            p.Blob(-14, -6, 5, 6, kGold);
            p.Stroke(-32, -18, -50, 14, 10, p.body);
            p.Stroke(32, -18, 50, 10, 10, p.body);
            p.Poly({{-70, -6}, {-44, -10}, {-40, 30}, {-66, 34}}, Hex(0xa47148));  // the tally board
            // Four upright strokes and the slanted line after them make a tally of five.
            for (int k = 0; k < 4; ++k) p.Line(-64 + k * 5.0f, 2, -62 + k * 5.0f, 22, 1.6f, p.ink);
            p.Line(-66, 18, -44, 8, 1.6f, p.ink);
            p.Stroke(50, 10, 66, -56, 5, kWood);
            p.Poly({{44, -58}, {88, -48}, {68, -56}}, kIron);
            p.Poly({{-22, hy - 4}, {-18, hy - 24}, {18, hy - 24}, {22, hy - 4}}, p.accent);
            p.Glow(0, hy - 16, 16, WithAlpha(p.glow, 0.9f));
            // Hung from the head's y, from 8 to 26 units below it, and painted before the eyes.
            p.Poly({{-12, hy + 8}, {12, hy + 8}, {8, hy + 22}, {0, hy + 26}, {-8, hy + 22}},
                   Hex(0xdad7cd));  // a beard
            p.Eyes(0, hy - 2, 7, 3.2f);
            return;
        }
        case 12: {  // coral brute: plated in coral, spiked shoulders and two great fists
            p.Shadow(74, 60);
            p.Stroke(-20, 30, -24, 72, 14, p.dark);
            p.Stroke(20, 30, 24, 72, 14, p.dark);
            p.Poly({{-38, -28}, {38, -28}, {30, 36}, {-30, 36}}, p.body);
            for (int k = 0; k < 3; ++k)
                p.Line(-26, -12 + k * 14.0f, 26, -12 + k * 14.0f, 2.5f, Shade(p.body, 0.6f));
            for (int s = -1; s <= 1; s += 2) {
                p.Stroke(s * 38, -20, s * 60, 20, 13, p.body);
                p.Blob(s * 62, 30, 15, 14, p.accent);
                // Three spikes a shoulder: the bases step outward by 8 units and the tips by 10,
                // so they lean out more and more, while their tops drop from -50 to -42.
                for (int k = 0; k < 3; ++k)
                    p.Poly({{s * (30.0f + k * 8), -28},
                            {s * (34.0f + k * 10), -50 + k * 4.0f},
                            {s * (38.0f + k * 8), -28}},
                           p.accent);
            }
            p.Blob(0, -40, 18, 16, p.light);
            p.Eyes(0, -42, 7, 3.4f);
            return;
        }
        default:  // a robed caster
            Figure(p, skin, p.body, p.accent, 1.0f, true);
            p.Eyes(0, -46, 6, 3);
            return;
    }
}

// A living person (a recruit testing the company): the roster's own colours, a pose and a weapon.
void Person(const Pen& p, int member) {
    // The style of this form is a number for LookOf, so colours come from the figure's look; the
    // row supplies just the glow and the tones taken by the shadow and ink.
    const FigureLook f = LookOf(member);
    const Color magic = p.glow;
    p.Shadow(74, 50);
    const bool robe = f.outfit_kind == 1;
    if (robe) {
        p.Poly({{-22, -20}, {22, -20}, {40, 74}, {-40, 74}}, f.outfit);
        p.Poly({{-6, -20}, {6, -20}, {8, 74}, {-8, 74}}, f.trim, false);
    } else {
        p.Stroke(-12, 30, -24, 72, 11, Shade(f.outfit, 0.6f));  // a wide stance
        p.Stroke(12, 30, 22, 72, 11, Shade(f.outfit, 0.6f));
        p.Poly({{-26, -24}, {26, -24}, {20, 36}, {-20, 36}}, f.outfit);
        p.c.FillRect(p.X(-22), p.Y(20), p.X(22), p.Y(28), f.trim);
    }
    // The same number is tested again for the hair further down. A new person needs a case in both
    // switches, or gets the plain pose or the short hair.
    switch (member) {
        case 17:  // Tamsin, spellblade: a traveller's cloak and a rune-lit sword raised
            p.Poly({{-26, -24}, {-44, 60}, {-20, 40}}, Shade(f.trim, 0.7f));
            p.Stroke(-26, -18, -40, 20, 8, f.outfit);
            p.Stroke(26, -18, 44, -24, 8, f.outfit);
            p.Stroke(44, -24, 56, -96, 5, Hex(0xdfe7ee));
            // Four lights climb along the blade, from 46, -40 to 55, -88, close to its slant.
            for (int k = 0; k < 4; ++k) p.Glow(46 + k * 3.0f, -40 - k * 16.0f, 6, WithAlpha(magic, 0.9f));
            p.Stroke(36, -28, 52, -20, 4, f.trim);
            break;
        case 20:  // Caspian, prince: a cape, a sword and a ball of lantern light
            p.Poly({{-28, -26}, {28, -26}, {48, 70}, {-48, 70}}, WithAlpha(Shade(f.trim, 0.5f), 0.95f));
            // The cape just drawn lies over the trunk, so the trunk is painted a second time on
            // top of it.
            p.Poly({{-26, -24}, {26, -24}, {20, 36}, {-20, 36}}, f.outfit);
            p.Stroke(-26, -18, -46, 6, 8, f.outfit);
            p.Stroke(26, -18, 44, 16, 8, f.outfit);
            p.Stroke(44, 16, 60, -70, 5, Hex(0xdfe7ee));
            p.Stroke(38, 12, 52, 20, 4, kGold);
            p.Glow(-50, 0, 22, WithAlpha(magic, 0.95f));
            p.Fill(-50, 0, 7, 7, Hex(0xffffff));
            break;
        case 23:  // Juno, reef fighter: fists up, wrapped hands
            // Each arm is an upper part and a forearm folded back up, and a wrapped fist covers
            // its end.
            p.Stroke(-24, -18, -40, 4, 9, f.skin);
            p.Stroke(-40, 4, -26, -22, 8, f.skin);
            p.Stroke(24, -18, 44, -4, 9, f.skin);
            p.Stroke(44, -4, 34, -34, 8, f.skin);
            p.Blob(-24, -26, 8, 8, f.trim);
            p.Blob(32, -38, 8, 8, f.trim);
            break;
        case 24:  // Sabine, storm-fire mage: lightning in one hand, flame in the other
            p.Stroke(-22, -16, -48, -38, 8, f.outfit);
            p.Stroke(22, -16, 48, -38, 8, f.outfit);
            // Both hands get their light first and then the flame or the bolt, so these stay crisp
            // against it.
            p.Glow(-52, -44, 24, WithAlpha(Hex(0xff7b00), 0.95f));
            p.Poly({{-58, -40}, {-52, -70}, {-46, -40}}, Hex(0xffd166), false);
            p.Glow(52, -44, 24, WithAlpha(Hex(0x74c0fc), 0.9f));
            p.Path({{52, -40}, {58, -56}, {48, -62}, {60, -84}}, 2.5f, Hex(0xf1faee));
            break;
        default:
            p.Stroke(-26, -18, -40, 20, 8, f.outfit);
            p.Stroke(26, -18, 40, 20, 8, f.outfit);
            break;
    }
    // Head and hair.
    p.Blob(0, -44, 16, 17, f.skin);
    switch (member) {
        case 23:  // a high ponytail
            p.Poly({{-17, -48}, {-14, -62}, {14, -62}, {17, -48}, {10, -56}, {-10, -56}}, f.hair);
            p.Path({{8, -62}, {26, -66}, {30, -44}}, 7, f.hair);
            break;
        case 24:  // wild hair
            for (int k = 0; k < 7; ++k) {
                // Seven locks fan over the top of the head, from 1.05 to 1.95 pi. Each is a wedge
                // with a base 0.2 radians wide and a tip 28 units out, sideways, and 24 up.
                const float a = kPi * (1.05f + k * 0.15f);
                p.Poly({{std::cos(a) * 10, -50 + std::sin(a) * 8},
                        {std::cos(a) * 28, -50 + std::sin(a) * 24},
                        {std::cos(a + 0.2f) * 12, -50 + std::sin(a + 0.2f) * 10}},
                       f.hair);
            }
            break;
        case 20:  // a circlet over neat hair
            p.Poly({{-17, -46}, {-15, -60}, {0, -64}, {15, -60}, {17, -46}, {8, -54}, {-8, -54}}, f.hair);
            p.Poly({{-15, -56}, {15, -56}, {12, -62}, {6, -58}, {0, -66}, {-6, -58}, {-12, -62}}, kGold);
            break;
        default:  // short hair
            p.Poly({{-17, -44}, {-15, -60}, {0, -64}, {15, -60}, {17, -44}, {10, -54}, {-10, -54}}, f.hair);
            break;
    }
    // Eye colour comes from the figure's look, where the creatures use the row's glow.
    p.EyeOf(-6, -44, 2.6f, f.eyes);
    p.EyeOf(6, -44, 2.6f, f.eyes);
    p.Line(-4, -34, 4, -34, 1.6f, Shade(f.skin, 0.5f));
}

// Hollis behind his door of a shield, coral grown over both while he watched.
void DoorGuard(const Pen& p) {
    p.Shadow(76, 64);
    // The look is fixed for this form, and the row's style isn't passed in.
    const FigureLook f = LookOf(19);
    // Legs, head and arm are painted before the door, which then hides what lies behind it. The
    // head at y -60 shows over the door's top edge at -52.
    p.Stroke(-14, 40, -22, 74, 12, Shade(f.outfit, 0.6f));
    p.Stroke(14, 40, 22, 74, 12, Shade(f.outfit, 0.6f));
    p.Blob(26, -60, 16, 16, f.skin);  // his head over the shield's corner
    p.Poly({{12, -62}, {16, -80}, {36, -82}, {42, -62}, {34, -70}, {18, -70}}, f.hair);
    p.EyeOf(22, -60, 2.6f, f.eyes);
    p.EyeOf(32, -60, 2.6f, f.eyes);
    p.Stroke(44, -40, 62, -70, 9, f.outfit);  // and the arm with the mace
    p.Stroke(62, -70, 70, -92, 4, kWood);
    p.Blob(72, -96, 9, 9, kIron);
    // The door: planks bound with iron, the Court's carving and coral along its edges.
    p.Poly({{-52, -52}, {40, -52}, {44, 60}, {-56, 60}}, Hex(0x8b5e34));
    // The seams spread as the door widens: they start at -29, -6 and 17 and end at -30, -6 and 18.
    for (int k = 1; k < 4; ++k)
        p.Line(-52 + k * 23.0f, -50, -54 + k * 24.0f, 58, 2, Shade(Hex(0x8b5e34), 0.6f));
    for (int k = 0; k < 3; ++k) p.Line(-52, -36 + k * 40.0f, 42, -36 + k * 40.0f, 6, kIron);
    p.c.Ring(p.X(-6), p.Y(4), 14 * p.u, 3 * p.u, kGold);
    p.Fill(-6, 4, 4, 4, kGold);
    // One loop serves two edges: branches go down the left side and lumps along the foot.
    for (int k = 0; k < 6; ++k) {
        const float y = -44 + k * 20.0f;
        p.Stroke(-54, y, -66 - (k % 2) * 6.0f, y - 10, 5, p.accent);
        p.Blob(-50 + k * 15.0f, 60, 6, 5, p.body);
    }
    for (int k = 0; k < 3; ++k)
        p.Stroke(-40 + k * 30.0f, -52, -44 + k * 30.0f, -66 - (k % 2) * 6.0f, 5, p.accent);
}

// A Court doll: a porcelain face, a bonnet and a lace dress, a winding key in its back; the element it
// was charged with shows in its trim.
void Doll(const Pen& p, int element) {
    p.Shadow(74, 40);
    const Color porcelain = Hex(0xf4ede4);
    // The shaft goes first so that the dress covers its inner end and the key seems to sit in the
    // back.
    p.Stroke(30, -10, 52, -22, 5, kGold);  // the winding key
    p.c.Ring(p.X(58), p.Y(-26), 8 * p.u, 3 * p.u, kGold);
    p.Poly({{-16, -20}, {16, -20}, {46, 62}, {-46, 62}}, p.body);
    // Nine lace blobs, 10.5 units apart, span -42 to 42 and follow the hem, which is 92 units
    // wide.
    for (int k = 0; k < 9; ++k) p.Blob(-42 + k * 10.5f, 64, 6, 5, porcelain, false);  // the lace hem
    p.Poly({{-10, -20}, {10, -20}, {16, 30}, {-16, 30}}, p.accent, false);
    p.Stroke(-14, -12, -34, 14, 6, porcelain);
    p.Stroke(14, -12, 30, 16, 6, porcelain);
    p.Stroke(-10, 62, -12, 76, 6, porcelain);
    p.Stroke(10, 62, 12, 76, 6, porcelain);
    p.Blob(0, -42, 22, 22, porcelain);
    p.Line(-12, -24, -16, -32, 1.2f, Shade(porcelain, 0.6f));  // a hairline crack
    // The bonnet follows the head, and its lower edge arches over the face so that the eyes stay
    // free.
    p.Poly({{-28, -38}, {-26, -62}, {0, -72}, {26, -62}, {28, -38}, {20, -54}, {-20, -54}}, p.accent);
    for (int s = -1; s <= 1; s += 2) {
        p.Blob(s * 9.0f, -42, 5.5f, 5.5f, Hex(0x1b1b1e), false);  // button eyes
        // The glint takes the row's glow and sits left of centre on both eyes, as if lit from one
        // side.
        p.Fill(s * 9.0f - 1.5f, -43.5f, 1.6f, 1.6f, p.glow);
        p.Fill(s * 15.0f, -32, 4, 2.5f, WithAlpha(Hex(0xff8fab), 0.7f));
    }
    p.Line(-4, -30, 4, -30, 1.6f, Hex(0x9d0208));
    // The number chooses the trim; any value past the first three is drawn as moss.
    switch (element) {
        case 0:  // ember: flames on the bonnet and a singed hem
            for (int k = 0; k < 3; ++k)
                p.Glow(-14 + k * 14.0f, -70 - (k % 2) * 6.0f, 12, WithAlpha(p.glow, 0.95f));
            for (int k = 0; k < 4; ++k) p.Fill(-30 + k * 20.0f, 54, 6, 3, WithAlpha(Hex(0x2b2118), 0.8f));
            break;
        case 1:  // frost: ice crystals on the dress
            for (int k = 0; k < 4; ++k) {
                const float x = -24 + k * 16.0f, y = 20 + (k % 2) * 16.0f;
                // Three lines through one point, about 60 degrees apart since 1.05 is near a third
                // of pi, make a star with six arms.
                for (int a = 0; a < 3; ++a)
                    p.Line(x - std::cos(a * 1.05f) * 6, y - std::sin(a * 1.05f) * 6,
                           x + std::cos(a * 1.05f) * 6, y + std::sin(a * 1.05f) * 6, 1.6f, p.glow);
            }
            break;
        case 2:  // gale: ribbons streaming in a wind of their own
            for (int s = -1; s <= 1; s += 2)
                p.Path({{s * 24.0f, -56}, {s * 44.0f, -66}, {s * 56.0f, -54}, {s * 70.0f, -62}}, 3, p.glow);
            break;
        default:  // moss: moss on the hem and a sprout from the bonnet
            for (int k = 0; k < 5; ++k)
                p.Fill(-36 + k * 18.0f, 50 - (k % 2) * 4.0f, 7, 4, WithAlpha(p.glow, 0.9f));
            p.Stroke(0, -70, 4, -84, 2.5f, p.glow);
            p.Blob(10, -86, 6, 3, p.glow, false);
            break;
    }
}

// The Court's butterfly: wings of lantern glass in leaded panes, glowing from within.
void Butterfly(const Pen& p) {
    p.Glow(0, -6, 92, WithAlpha(p.glow, 0.3f));
    for (int s = -1; s <= 1; s += 2) {
        // Point 0 is the wing's root. The lead lines below go to points 1 to 3 of each list, so a
        // wing needs at least four points, and their order decides where the panes are cut.
        const std::vector<Point> upper = {
            {s * 6.0f, -10}, {s * 40.0f, -66}, {s * 86.0f, -58}, {s * 92.0f, -24}, {s * 54.0f, 0}};
        const std::vector<Point> lower = {
            {s * 6.0f, 0}, {s * 52.0f, 6}, {s * 70.0f, 40}, {s * 46.0f, 62}, {s * 16.0f, 40}};
        p.Poly(upper, WithAlpha(p.body, 0.9f));
        p.Poly(lower, WithAlpha(p.accent, 0.9f));
        for (int k = 0; k < 3; ++k) {
            p.Line(s * 6.0f, -8, upper[k + 1].x, upper[k + 1].y, 2, Shade(p.dark, 0.6f));
            p.Line(s * 8.0f, 2, lower[k + 1].x, lower[k + 1].y, 2, Shade(p.dark, 0.6f));
        }
        // The lights lie over panes and leading alike, which makes the glass look lit from within.
        p.Glow(s * 56.0f, -34, 18, WithAlpha(p.glow, 0.9f));
        p.Glow(s * 40.0f, 26, 12, WithAlpha(p.glow, 0.8f));
        for (int k = 0; k < 4; ++k)
            p.Fill(s * (70.0f + k * 7), 10 + k * 12.0f, 1.6f, 1.6f, WithAlpha(p.light, 0.9f));
    }
    // Body and head come after the wings and cover their roots.
    p.Blob(0, 6, 7, 34, p.dark);
    p.Blob(0, -34, 8, 8, p.dark);
    for (int s = -1; s <= 1; s += 2) {
        p.Path({{s * 3.0f, -40}, {s * 10.0f, -62}, {s * 20.0f, -74}}, 1.6f, p.dark);
        p.Fill(s * 20.0f, -74, 3, 3, p.glow);
    }
    p.Eyes(0, -36, 4, 2.4f);
}

// Reef wasps round their nest, a paper lump broken from a cracked wall.
void Wasps(const Pen& p) {
    p.Blob(-20, 10, 38, 46, Hex(0xbfa98a));
    for (int k = 0; k < 5; ++k)
        p.Path({{-52, -24 + k * 14.0f}, {-20, -30 + k * 16.0f}, {12, -22 + k * 14.0f}}, 2, Hex(0x8c7a5b));
    p.Fill(-14, 42, 9, 7, Hex(0x2b2118));
    const Point at[5] = {{40, -50}, {58, 0}, {-50, -64}, {30, 46}, {-64, 40}};
    // Places are fixed and s flips with each wasp: the abdomen and sting lie toward s and the head
    // away from it. The first wasp has s at -1, so its sting points left and its head is on the
    // right.
    for (int k = 0; k < 5; ++k) {
        const float x = at[k].x, y = at[k].y, s = k % 2 ? 1.0f : -1.0f;
        p.Poly({{x - 4, y - 4}, {x - 16 * s, y - 22}, {x + 2, y - 6}}, WithAlpha(Hex(0xe0fbfc), 0.8f));
        p.Poly({{x + 2, y - 4}, {x + 12 * s, y - 20}, {x + 6, y - 4}}, WithAlpha(Hex(0xe0fbfc), 0.8f));
        p.Blob(x + 10 * s, y + 2, 11, 7, p.body);
        for (int j = 0; j < 2; ++j)
            p.Line(x + (6 + j * 6) * s, y - 4, x + (6 + j * 6) * s, y + 8, 2.4f, p.dark);
        // Starts at 20 units, just within the abdomen, which ends at 21.
        p.Poly({{x + 20 * s, y + 1}, {x + 28 * s, y + 3}, {x + 20 * s, y + 5}}, p.dark, false);
        p.Blob(x - 4 * s, y, 6, 6, p.accent);
        p.EyeOf(x - 7 * s, y - 1, 2, p.glow);
    }
}

// A dragonfly of the sealed atrium with a scorpion's sting.
void Stinger(const Pen& p) {
    for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 2; ++k) {
            // Two pairs of wings, the second 18 units lower and flatter, with its tips 6 units
            // below its roots where the first pair's tips are 16 above.
            const float y = -18 + k * 18.0f;
            p.Poly({{s * 8.0f, y},
                    {s * 46.0f, y - 26 + k * 8.0f},
                    {s * 88.0f, y - 16 + k * 12.0f},
                    {s * 48.0f, y + 6}},
                   WithAlpha(p.accent, 0.8f));
        }
    std::vector<Point> tail;
    // The sway grows along the tail: it swings about 10 units right near the middle and is back
    // close to the centre at y 74. The two points added next bend it to the left into a hook.
    for (int j = 0; j <= 8; ++j) tail.push_back({std::sin(j * 0.4f) * 18 * j / 8.0f, 10 + j * 8.0f});
    tail.push_back({-6, 86});
    tail.push_back({-16, 78});
    p.Path(tail, 7, p.body);
    // The sting starts at -16, 78, the tail's last point.
    p.Poly({{-16, 78}, {-28, 66}, {-12, 70}}, p.glow);
    p.Blob(0, -6, 12, 20, p.body);
    p.Blob(0, -32, 12, 10, p.dark);
    p.Eyes(0, -34, 7, 4);
}

// A pale creeper clinging under the gallery roof; no thread runs up from it, since it stands right
// under the battle frame's top border.
void Creeper(const Pen& p) {
    for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 4; ++k) {
            // Four legs a side, each a thigh to a knee and a shin to a foot 30 units lower. The
            // sine spreads the knees from about -30 to 8, so the legs don't run parallel.
            const float a = -0.9f + k * 0.55f;
            const float kx = s * (34 + k * 4.0f), ky = std::sin(a) * 26 - 10;
            p.Stroke(s * 8.0f, -14 + k * 6.0f, kx, ky, 3.5f, p.dark);
            p.Stroke(kx, ky, s * (48 + k * 6.0f), ky + 30, 3, p.dark);
        }
    p.Blob(0, 10, 22, 26, p.body);
    p.Blob(0, -22, 14, 12, p.body);
    for (int k = 0; k < 3; ++k) p.Fill(-8 + k * 8.0f, 14 + (k % 2) * 8.0f, 3, 3, WithAlpha(p.accent, 0.9f));
    p.Glow(0, 40, 18, WithAlpha(p.accent, 0.5f));  // the numbing dust it sheds
    // A pair of eyes and a smaller third one below them, set singly because Eyes draws two.
    for (int k = -1; k <= 1; k += 2) p.Eye(k * 6.0f, -24, 3);
    p.Eye(0, -16, 2.4f);
}

// Sends a row to the painter of its form. What the style means depends on that form: a variation
// for most, a person's number for kPerson, a charge for kDoll, and for the salamander and the
// siren a 1 that turns the sigil on. A form without a case adds nothing here.
void PaintForm(const Pen& p, const EnemyArt& art) {
    // Lies behind the creature because it is drawn first.
    if (art.boss) p.Glow(0, -6, 90, WithAlpha(p.glow, 0.22f), 1.2f);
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
            Jelly(p, art.style);
            break;
        case Form::kToad:
            Toad(p, art.style);
            break;
        case Form::kTurtle:
            Turtle(p, art.style);
            break;
        case Form::kBat:
            Bat(p, art.style);
            break;
        case Form::kWisp:
            Wisp(p, art.style);
            break;
        case Form::kFish:
            Fish(p, art.style);
            break;
        case Form::kRay:
            Ray(p, art.style);
            break;
        case Form::kGolem:
            Golem(p, art.style);
            break;
        case Form::kAnemone:
            Anemone(p, art.style);
            break;
        case Form::kWraith:
            Wraith(p, art.style);
            break;
        case Form::kOyster:
            Oyster(p);
            break;
        case Form::kSalamander:
            Salamander(p, art.style == 1);
            break;
        case Form::kSiren:
            Siren(p, art.style == 1);
            break;
        case Form::kPerson:
            Person(p, art.style);
            break;
        case Form::kDoorGuard:
            DoorGuard(p);
            break;
        case Form::kDoll:
            Doll(p, art.style);
            break;
        case Form::kButterfly:
            Butterfly(p);
            break;
        case Form::kWasps:
            Wasps(p);
            break;
        case Form::kStinger:
            Stinger(p);
            break;
        case Form::kCreeper:
            Creeper(p);
            break;
    }
}

}  // namespace

// Fitting: the design is painted once on a scratch canvas to find its ink, then again scaled and moved
// so that the ink fills the picture inside a clear border, centred across and standing on the bottom
// edge, where the battle screen draws the enemy's gauge bar. Glow that reaches past the border fades
// out before it. Headroom keeps the top rows clear: the gauge stays where the picture's size puts it
// while the creature stays below the battle frame's top border.
void PaintFitted(Canvas& c, const std::function<void(Canvas&, float cx, float cy, float u)>& design,
                 int headroom) {
    // Pixels, not design units: the clear border on each side, at the top and at the bottom, and
    // the width of the fade along the edges.
    constexpr int kSide = 3, kTop = 3, kBottom = 4, kFade = 6;
    // Headroom is dealt with by painting into a shorter canvas and pasting it lower down. With a
    // height of 160 and a headroom of 20, the design is fitted to 140 rows and pasted at row 20.
    // The inner call passes 0, so it goes one level deep. A headroom that would leave no rows
    // between the borders is ignored.
    if (headroom > 0 && headroom < c.height() - kTop - kBottom) {
        Canvas lower(c.width(), c.height() - headroom);
        PaintFitted(lower, design, 0);
        c.Paste(lower, 0, headroom);
        return;
    }
    constexpr float kSolid = 0.19f;  // what counts as the creature: its body, shadow and dense glow
    constexpr float kFaint = 0.03f;  // glow, which may be drawn smaller to stay inside
    const int w = c.width(), h = c.height();
    // Makes 200 units span the shorter side: a picture of 128 by 160 starts at 0.64 pixels a unit.
    const float u0 = std::min(w, h) / 200.0f;
    // Twice the size each way with the design in the middle, so that parts reaching past the
    // picture's edge are still measured.
    Canvas scratch(2 * w, 2 * h);
    // The design runs twice, here and on the real canvas, and has to draw the same thing both
    // times apart from place and scale; otherwise the measured box won't match the result.
    design(scratch, static_cast<float>(w), static_cast<float>(h), u0);
    struct Box {
        int x0, y0, x1, y1;
    };
    auto inkBox = [&](float level) {
        // Starts inside out, so the first pixel found sets all four sides. If none reaches the
        // level, x1 stays at -1, below x0.
        Box b{scratch.width(), scratch.height(), -1, -1};
        for (int y = 0; y < scratch.height(); ++y)
            for (int x = 0; x < scratch.width(); ++x) {
                if (scratch.At(x, y).a < level) continue;
                b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
            }
        return b;
    };
    const Box solid = inkBox(kSolid), faint = inkBox(kFaint);
    // An empty drawing leaves the canvas untouched, and the sizes below are never taken from an
    // inverted box.
    if (solid.x1 < solid.x0) return;
    // The sides of the box are both inside it, hence the extra 1: columns 10 to 19 are 10 wide.
    const float inkW = static_cast<float>(solid.x1 - solid.x0 + 1),
                inkH = static_cast<float>(solid.y1 - solid.y0 + 1);
    // The tighter direction decides. In a picture of 160 by 160 with ink of 120 by 100, the ratios
    // are 154 / 120 and 153 / 100, so k is about 1.28. Small designs are enlarged and large ones
    // reduced.
    float k = std::min((w - 2 * kSide) / inkW, (h - kTop - kBottom) / inkH);
    // Centred across and standing on the bottom edge; if the glow would spill over the edges, a little
    // smaller (down to 86 per cent) to keep more of it.
    const float midX = (solid.x0 + solid.x1 + 1) * 0.5f;
    // Works out where the faint box would land at scale kk, using the same anchors as the final
    // placing: the middle across and the ink's lower edge. The bottom isn't tested.
    auto spills = [&](float kk) {
        const float left = w * 0.5f + (faint.x0 - midX) * kk, right = w * 0.5f + (faint.x1 + 1 - midX) * kk;
        const float top = (h - kBottom) + (faint.y0 - (solid.y1 + 1)) * kk;
        return left < 1 || right > w - 1 || top < 1;
    };
    // At most three steps of 0.95, which stops at about 0.857 even if the glow still spills; the
    // edge fade takes care of the rest.
    for (int step = 0; step < 3 && spills(k); ++step) k *= 0.95f;
    // A scratch point lies midX - w from the design's centre, and that distance grows with k, so
    // the centre is moved back by it. With w 160, midX 170 and k 1.2 the centre goes to 80 - 12 =
    // 68, and the ink's middle lands on 80.
    const float cx = w * 0.5f - (midX - w) * k;
    // The same for the ink's lower edge, which has to land on h - kBottom. With h 160, solid.y1
    // 229 and k 1.2 the centre is 156 - 84 = 72.
    const float cy = (h - kBottom) - (solid.y1 + 1 - h) * k;
    design(c, cx, cy, u0 * k);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance to the nearest edge, 0 on the outermost pixels.
            const int d = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            if (d >= kFade) continue;
            Color px = c.At(x, y);
            // Both d 0 and d 1 give 0, so the two outer rings are cleared; the curve then rises to
            // about 0.35 at d 3 and 0.9 at d 5. Ink at the side border begins at d 3, so a
            // creature's outermost pixels are softened too.
            const float t = std::clamp((d - 1) / static_cast<float>(kFade - 1), 0.0f, 1.0f);
            px.a *= t * t * (3 - 2 * t);
            c.Set(x, y, px);
        }
}

void PaintEnemy(const ImageAsset& a, Canvas& c) {
    // Wraps round the table, so a variant equal to the number of rows paints the first one. The
    // cast comes first and makes the remainder unsigned, which keeps the index inside the table.
    const EnemyArt& art = kEnemyArt[static_cast<size_t>(a.variant) % std::size(kEnemyArt)];
    // Called twice by PaintFitted with different canvases and scales, so the pen is built anew on
    // each call. Capturing by reference is enough because the calls end before this function
    // returns.
    const auto paint = [&](Canvas& canvas, float cx, float cy, float u) {
        const Color body = Hex(art.body);
        // Filled in the order of Pen's fields; dark and light are derived from the body colour, so
        // a row needs just three colours.
        const Pen p{canvas,
                    cx,
                    cy,
                    u,
                    body,
                    Hex(art.accent),
                    Hex(art.glow),
                    Shade(body, 0.6f),
                    Shade(body, 1.35f),
                    kInk,
                    art.boss};
        PaintForm(p, art);
    };
    // The path, not the variant, decides the headroom, so one design can be fitted differently for
    // two pictures.
    PaintFitted(c, paint, EnemyHeadroom(a.path));
}

}  // namespace assetgen
