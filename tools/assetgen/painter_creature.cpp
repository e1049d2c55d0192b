// Enemies: a few body kinds, each scaled to its picture and coloured by the row's variant.
#include <algorithm>
#include <cmath>

#include "painter.h"

namespace assetgen {
namespace {

using namespace palette;

// Picked by the last two digits of the variant, wrapped to the twelve entries here; reordering
// them recolours existing creatures.
constexpr uint32_t kHides[12] = {0x5a7d9a, 0xc44536, 0x2a9d8f, 0x8ac926, 0x9d4edd, 0xe9c46a,
                                 0x6c757d, 0xff7b54, 0x3a86ff, 0x7f5539, 0xf72585, 0x1b998b};

// The gap is measured from the middle to each eye, so a gap of 16 units sets the eyes 32 apart.
// The pupil goes on last, over the lit disc.
void Eyes(Canvas& c, float x, float y, float gap, float r, const Color& glow) {
    for (int s = -1; s <= 1; s += 2) {
        c.Glow(x + s * gap, y, r * 2.5f, WithAlpha(glow, 0.5f), 1.5f);
        c.FillCircle(x + s * gap, y, r, glow);
        c.FillCircle(x + s * gap, y, r * 0.45f, Hex(0x111111));
    }
}

}  // namespace

// The variant packs two choices: its hundreds pick the body and the rest picks the hide. Variant
// 314 gives body 3 and hide 14 % 12 = 2, the third colour of the table.
void PaintCreature(const ImageAsset& a, Canvas& c) {
    const float w = static_cast<float>(a.width()), h = static_cast<float>(a.height());
    // Sizes below are in u, so a design keeps its proportions in an oblong picture: at 320 by 160,
    // u is 1 and the extra width stays empty.
    const float cx = w * 0.5f, cy = h * 0.5f, u = std::min(w, h) / 160.0f;  // u: one unit of a 160 px picture
    const Color hide = Hex(kHides[a.variant % 100 % 12]);
    const Color dark = Shade(hide, 0.6f), light = Shade(hide, 1.3f);
    switch (static_cast<Body>(a.variant / 100)) {
        case Body::kShade: {
            // Outlined in the dark ink of the enemy pictures, then faded toward its hem.
            Canvas body(a.width(), a.height());
            // Shared by the ink stroke and the fill below, so that the outline follows the ragged
            // edge exactly.
            const std::vector<Point> hem = {{cx - 46 * u, cy - 10 * u}, {cx + 46 * u, cy - 10 * u},
                                            {cx + 30 * u, cy + 70 * u}, {cx + 10 * u, cy + 50 * u},
                                            {cx - 8 * u, cy + 74 * u},  {cx - 26 * u, cy + 52 * u},
                                            {cx - 40 * u, cy + 70 * u}};
            // Ink goes down first, two units larger than the body; the hide then covers its middle
            // and leaves a rim.
            body.FillEllipse(cx, cy - 10 * u, 48 * u, 54 * u, Hex(0x0b0d14, 0.9f));
            body.StrokePolygon(hem, 4 * u, Hex(0x0b0d14, 0.9f));
            body.FillEllipse(cx, cy - 10 * u, 46 * u, 52 * u, hide);
            body.FillPolygon(hem, hide);
            // The fade runs on a canvas of its own, since it rewrites the opacity of each pixel
            // and would otherwise thin out whatever the target already holds.
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    Color p = body.At(x, y);
                    // Opacity is scaled by 0.9 down to 40 per cent of the height, then falls
                    // evenly to about 0.3 at the last row; halfway down it is 0.8.
                    p.a *= std::clamp(1.3f - y / h, 0.2f, 0.9f);
                    body.Set(x, y, p);
                }
            // The glow goes under the pasted body, while the eyes and mouth come after it and so
            // keep their full strength.
            c.Glow(cx, cy, 70 * u, WithAlpha(light, 0.35f), 1.5f);
            c.Paste(body, 0, 0);
            Eyes(c, cx, cy - 18 * u, 16 * u, 6 * u, Hex(0xfff3b0));
            c.Line(cx - 14 * u, cy + 6 * u, cx + 14 * u, cy + 8 * u, 3 * u, Shade(hide, 0.3f));
            return;
        }
        case Body::kCrab:
            // Both sides come from one set of numbers: s is -1 for the left and 1 for the right.
            // Limbs are drawn before the shell, which hides where they join.
            for (int s = -1; s <= 1; s += 2) {
                for (int k = 0; k < 3; ++k)
                    c.Line(cx + s * 30 * u, cy + 10 * u, cx + s * (60 + k * 8) * u, cy + (40 + k * 8) * u, 6 * u, dark);
                c.Line(cx + s * 40 * u, cy - 4 * u, cx + s * 62 * u, cy - 34 * u, 8 * u, dark);
                c.FillEllipse(cx + s * 62 * u, cy - 44 * u, 16 * u, 12 * u, hide);
                c.FillPolygon({{cx + s * 62 * u, cy - 44 * u}, {cx + s * 80 * u, cy - 60 * u}, {cx + s * 70 * u, cy - 38 * u}},
                              Hex(0x111111, 0.6f));
            }
            c.FillEllipse(cx, cy + 10 * u, 50 * u, 30 * u, hide);
            c.FillEllipse(cx, cy + 2 * u, 38 * u, 16 * u, light);
            Eyes(c, cx, cy - 26 * u, 12 * u, 5 * u, kBone);
            return;
        case Body::kEel:
            // Overlapping discs make the tube. Their radius shrinks from 14 to 6 units while the
            // centres step about 5 units across, so no gaps open; the thick end is on the left,
            // where the head goes.
            for (int k = 0; k < 24; ++k) {
                float t = k / 23.0f;
                float x = cx - 60 * u + 120 * u * t, y = cy + std::sin(t * 7.0f) * 30 * u;
                c.FillCircle(x, y, (14 - 8 * t) * u, Mix(hide, dark, t));
            }
            c.FillEllipse(cx - 64 * u, cy - 4 * u, 20 * u, 15 * u, hide);
            Eyes(c, cx - 70 * u, cy - 10 * u, 6 * u, 3.5f * u, Hex(0xffd60a));
            return;
        case Body::kSlime:
            c.FillEllipse(cx, cy + 62 * u, 56 * u, 10 * u, WithAlpha(Hex(0x000000), 0.3f));
            // Body and belly are both translucent, so the area where they overlap comes out denser
            // than the edges.
            c.FillPolygon({{cx - 60 * u, cy + 60 * u}, {cx - 40 * u, cy - 10 * u}, {cx, cy - 50 * u}, {cx + 40 * u, cy - 10 * u},
                           {cx + 60 * u, cy + 60 * u}}, WithAlpha(hide, 0.85f));
            c.FillEllipse(cx, cy + 20 * u, 58 * u, 42 * u, WithAlpha(hide, 0.85f));
            c.FillEllipse(cx - 20 * u, cy - 10 * u, 12 * u, 18 * u, WithAlpha(kBone, 0.5f));
            Eyes(c, cx, cy + 10 * u, 16 * u, 6 * u, kBone);
            return;
        case Body::kFish:
            c.FillPolygon({{cx + 40 * u, cy}, {cx + 76 * u, cy - 30 * u}, {cx + 70 * u, cy}, {cx + 76 * u, cy + 30 * u}}, dark);
            c.FillEllipse(cx - 6 * u, cy, 56 * u, 34 * u, hide);
            c.FillPolygon({{cx - 10 * u, cy - 30 * u}, {cx + 20 * u, cy - 56 * u}, {cx + 26 * u, cy - 26 * u}}, dark);
            c.Line(cx - 40 * u, cy + 10 * u, cx - 20 * u, cy + 14 * u, 3 * u, Hex(0x111111));
            c.FillCircle(cx - 34 * u, cy - 8 * u, 7 * u, kBone);
            c.FillCircle(cx - 34 * u, cy - 8 * u, 3.5f * u, Hex(0x111111));
            return;
        case Body::kGolem:
            c.FillRoundRect(cx - 50 * u, cy - 30 * u, cx + 50 * u, cy + 50 * u, 14 * u, hide);
            c.FillRoundRect(cx - 26 * u, cy - 66 * u, cx + 26 * u, cy - 24 * u, 10 * u, light);
            c.FillRoundRect(cx - 76 * u, cy - 26 * u, cx - 50 * u, cy + 40 * u, 10 * u, dark);
            c.FillRoundRect(cx + 50 * u, cy - 26 * u, cx + 76 * u, cy + 40 * u, 10 * u, dark);
            c.FillRoundRect(cx - 40 * u, cy + 50 * u, cx - 10 * u, cy + 78 * u, 6 * u, dark);
            c.FillRoundRect(cx + 10 * u, cy + 50 * u, cx + 40 * u, cy + 78 * u, 6 * u, dark);
            Eyes(c, cx, cy - 46 * u, 10 * u, 4 * u, Hex(0x48cae4));
            c.Line(cx - 30 * u, cy, cx + 30 * u, cy + 20 * u, 2 * u, Shade(hide, 0.4f));
            return;
        case Body::kBeast:
            c.FillEllipse(cx + 10 * u, cy + 10 * u, 52 * u, 32 * u, hide);
            // Legs stand 22 units apart, at -20, 2, 24 and 46, each foot 4 units left of its hip.
            // They follow the trunk and so overlap its lower edge.
            for (int k = 0; k < 4; ++k) c.Line(cx - 20 * u + k * 22 * u, cy + 30 * u, cx - 24 * u + k * 22 * u, cy + 70 * u, 10 * u, dark);
            c.FillEllipse(cx - 46 * u, cy - 16 * u, 26 * u, 22 * u, hide);
            c.FillPolygon({{cx - 56 * u, cy - 32 * u}, {cx - 50 * u, cy - 60 * u}, {cx - 40 * u, cy - 34 * u}}, dark);
            c.FillPolygon({{cx - 68 * u, cy - 8 * u}, {cx - 84 * u, cy}, {cx - 66 * u, cy + 4 * u}}, light);
            Eyes(c, cx - 52 * u, cy - 20 * u, 8 * u, 3.5f * u, Hex(0xff4d6d));
            c.Line(cx + 60 * u, cy, cx + 78 * u, cy - 30 * u, 6 * u, dark);
            return;
        // Shares its branch with the default, so a variant whose hundreds match no body still gets
        // a picture.
        case Body::kWisp:
        default:
            c.Glow(cx, cy, 70 * u, WithAlpha(hide, 0.8f), 1.3f);
            c.Glow(cx, cy, 30 * u, WithAlpha(kBone, 0.9f), 1.3f);
            for (int k = 0; k < 6; ++k) {
                // 1.047 is close to a third of pi, which spaces the six sparks evenly round the
                // circle.
                float ang = k * 1.047f;
                c.FillCircle(cx + std::cos(ang) * 48 * u, cy + std::sin(ang) * 48 * u, 5 * u, WithAlpha(light, 0.8f));
            }
            return;
    }
}

}  // namespace assetgen
