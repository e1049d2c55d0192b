#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/renderer.h"
#include "support/render_loops.h"

namespace {

constexpr int kScreenW = kLoopScreenW, kScreenH = kLoopScreenH;

// Premultiplied texels from a hash, with clear ones scattered in and a clear row and column at the
// picture's ends (so that its last texels, reached only by the clamped path, are not the same as
// their neighbours).
std::vector<uint32_t> Texels(int w, int h, int pitch) {
    return HashTexels(w, h, pitch, [w, h](int x, int y, uint32_t k) {
        return k % 7 == 0 || (w > 3 && x == 1) || (h > 3 && y == h - 2);
    });
}

// The map from screen to picture and the screen outline of a w x h picture scaled, sheared, turned
// and centred on (x, y).
struct Placement {
    render::Affine inverse;
    render::Point poly[4];
};

Placement Place(int w, int h, double scaleX, double scaleY, double angle, double shear, double x, double y) {
    const double co = std::cos(angle), si = std::sin(angle);
    // Texel offsets from the centre, scaled and sheared, then turned and moved to (x, y).
    const double m00 = co * scaleX, m01 = co * shear * scaleY - si * scaleY;
    const double m10 = si * scaleX, m11 = si * shear * scaleY + co * scaleY;
    const double hx = w / 2.0, hy = h / 2.0;
    const render::Affine forward{m00, m01, x - m00 * hx - m01 * hy, m10, m11, y - m10 * hx - m11 * hy};
    Placement p{};
    EXPECT_TRUE(render::InvertAffine(forward, p.inverse));
    const double corners[4][2] = {{0, 0}, {1.0 * w, 0}, {1.0 * w, 1.0 * h}, {0, 1.0 * h}};
    for (int k = 0; k < 4; ++k)
        p.poly[k] = {forward.a * corners[k][0] + forward.b * corners[k][1] + forward.c,
                     forward.d * corners[k][0] + forward.e * corners[k][1] + forward.f};
    return p;
}

// Magnified, turned, sheared and mirrored nearest draws of small pictures, in every blend mode,
// tinted or not, solid or transparent, partly off the screen: the vector row loops draw the pixels
// the plain loops draw. Pictures magnified more than seven times read two by two texels at a time;
// level ones added or subtracted with a tint or at part strength reuse rows scaled once; turned ones
// magnified some two to three times read four texels of each row they touch.
TEST(PlatformRenderMagnified, MagnifiedPicturesDrawTheSamePixelsThroughEitherRowLoop) {
    // Picture size and pitch; scale, turn and shear; blend and tint; transparency; centre.
    struct Case {
        int w, h, pitch;
        double scaleX, scaleY, angle, shear;
        int mode, param, tint;
        bool transparent;
        double x, y;
    };
    const Case cases[] = {
        {32, 32, 32, 21.7, 21.7, 0.61, 0, 2, 255, 255, true, 320, 240},
        {128, 128, 130, 9.3, 9.3, 2.3, 0, 2, 255, 255, true, 300, 200},
        {16, 9, 16, -14.0, 11.0, -1.1, 0.4, 2, 128, 90, true, 610, 30},
        {12, 12, 12, 30.0, 30.0, 4.0, 0, 1, 200, 255, true, 40, 450},
        {5, 3, 7, 40.0, 25.0, 0.2, 0, 3, 255, 255, true, 320, 240},
        {2, 2, 2, 100.0, 100.0, 5.5, 0, 3, 77, 200, false, 320, 240},
        {20, 14, 20, 12.0, -12.0, 3.14159265358979, 0, 4, 255, 150, true, 320, 240},
        {20, 14, 20, 8.5, 17.0, 1.5707963267949, -0.3, 0, 0, 255, false, 200, 100},
        {9, 30, 9, 10.0, 10.0, 0.0, 0, 0, 0, 255, true, 320, 100},
        {64, 64, 64, 7.5, 7.5, -0.05, 0, 2, 255, 120, true, -40, 500},
        {64, 64, 64, 2.7, 2.7, 0.0, 0, 2, 115, 255, true, 330, 250},
        {40, 24, 41, -3.3, 3.3, 0.0, 0, 3, 200, 255, false, 320, 240},
        {32, 32, 32, 1.6, 1.6, 3.14159265358979, 0, 2, 255, 100, true, 620, 10},
        {24, 16, 24, 5.0, 2.0, 0.0, 0, 3, 255, 60, true, 100, 400},
        {6, 10, 6, 4.0, 4.0, 0.0, 0, 2, 90, 255, true, 320, 240},
        {48, 40, 50, 2.4, 2.4, 0.84, 0, 2, 255, 60, true, 320, 240},
        {40, 30, 40, -2.9, 2.9, 2.4, 0, 1, 180, 255, true, 630, 470},
        {7, 9, 7, 4.0, 4.0, 0.3, 0, 3, 255, 255, false, 320, 240},
        {30, 20, 32, 2.5, 6.0, 1.2, 0.2, 0, 0, 255, false, 10, 10},
        // Magnified three to seven times and turned: each half of a block of eight reads its own quad.
        {128, 128, 128, 3.9, 3.9, 0.65, 0, 2, 255, 255, true, 320, 240},
        {200, 200, 200, -3.05, 3.05, 2.0, 0, 2, 255, 255, true, 330, 250},
        {33, 17, 35, 5.0, 6.5, -0.9, 0.3, 1, 160, 200, true, 630, 5},
        {2, 12, 2, 6.0, 6.0, 4.1, 0, 3, 255, 255, false, 320, 240},
        {50, 40, 52, 3.2, -4.5, -2.6, 0, 0, 0, 255, true, 15, 470},
        // Steps too steep for a window: single texel reads, left unclamped inside the picture.
        {64, 48, 64, 1.3, 1.3, 1.0, 0, 2, 255, 255, true, 320, 240},
        {40, 40, 44, -1.8, 1.8, -2.2, 0, 1, 200, 255, true, 600, 450},
        // Level rows added or taken away at full strength: a repeated row is sampled once.
        {30, 20, 32, 4.0, 3.0, 0.0, 0, 2, 255, 255, true, 320, 240},
        {16, 12, 16, -2.5, 6.0, 0.0, 0, 3, 255, 255, false, 100, 100},
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> texels = Texels(c.w, c.h, c.pitch);
        const render::Texture tex{texels.data(), c.w, c.h, c.pitch};
        const render::DrawState state{
            .mode = c.mode, .param = c.param, .tintR = 255, .tintG = c.tint, .tintB = c.tint};
        const Placement place = Place(c.w, c.h, c.scaleX, c.scaleY, c.angle, c.shear, c.x, c.y);
        const LoopDraws draws = DrawThroughEitherLoop(tex, place.poly, place.inverse, c.transparent, state);
        EXPECT_EQ(draws.differ, 0u) << c.w << "x" << c.h << " scale " << c.scaleX << " angle " << c.angle;
        EXPECT_GT(draws.changed, 500u) << c.w << "x" << c.h << " scale " << c.scaleX << " angle " << c.angle;
    }
}

// Addition and subtraction at part strength or tinted change a pixel by the texel scaled: a picture
// spread over many pixels is scaled once and drawn at full strength. Either row loop draws what full
// strength draws of texels scaled here, whether the picture is spread far (scaled once) or not.
TEST(PlatformRenderMagnified, PartStrengthOrTintedDrawsAddTheScaledTexels) {
    // Picture size and pitch; scale and turn; blend and tint; transparency.
    struct Case {
        int w, h, pitch;
        double scale, angle;
        int mode, param, tintG, tintB;
        bool transparent;
    };
    const Case cases[] = {
        {32, 32, 32, 21.7, 0.61, 2, 200, 255, 255, true},  {128, 128, 130, 4.3, 2.3, 2, 37, 255, 255, true},
        {13, 9, 13, -9.0, -1.1, 3, 128, 90, 40, true},     {20, 14, 21, 12.0, 3.1, 2, 255, 150, 0, false},
        {64, 64, 64, 3.1, 0.0, 3, 255, 200, 255, true},    {7, 5, 7, 30.0, 1.0, 3, 90, 255, 255, false},
        {200, 200, 200, 0.9, 0.3, 2, 100, 255, 255, true}, {17, 40, 17, 2.0, -0.4, 2, 1, 30, 255, true},
    };
    std::vector<uint32_t> want((kScreenW * kScreenH) + render::kSurfacePadding), got(want.size());
    for (const Case& c : cases) {
        const std::vector<uint32_t> texels = Texels(c.w, c.h, c.pitch);
        std::vector<uint32_t> scaled(texels.size());
        const uint32_t times[3] = {255, static_cast<uint32_t>(c.tintG), static_cast<uint32_t>(c.tintB)};
        auto div255 = [](uint32_t x) { return (x + 127) / 255; };
        for (size_t i = 0; i < texels.size(); ++i)
            for (int channel = 0; channel < 3; ++channel) {
                const int shift = 16 - 8 * channel;
                const uint32_t v = div255(div255(((texels[i] >> shift) & 255) * times[channel]) * c.param);
                scaled[i] |= v << shift;
            }
        const render::Texture tex{texels.data(), c.w, c.h, c.pitch};
        const render::Texture full{scaled.data(), c.w, c.h, c.pitch};
        const render::DrawState state{
            .mode = c.mode, .param = c.param, .tintR = 255, .tintG = c.tintG, .tintB = c.tintB};
        const render::DrawState plain{.mode = c.mode, .param = 255};
        const Placement place = Place(c.w, c.h, c.scale, c.scale, c.angle, 0.0, 320, 240);
        auto draw = [&](std::vector<uint32_t>& target, const render::Texture& t, const render::DrawState& s) {
            for (int i = 0; i < kScreenW * kScreenH; ++i) target[i] = LoopBackdrop(i);
            render::DrawTexturedPolygon({target.data(), kScreenW, kScreenH, kScreenW}, t, place.poly, 4,
                                        place.inverse, c.transparent, s, false);
        };
        for (int simd = 0; simd < 2; ++simd) {
            const bool was = render::SetSimd(simd != 0);
            draw(want, full, plain);
            draw(got, tex, state);
            render::SetSimd(was);
            size_t differ = 0, changed = 0;
            for (int i = 0; i < kScreenW * kScreenH; ++i) {
                differ += want[i] != got[i];
                changed += got[i] != LoopBackdrop(i);
            }
            EXPECT_EQ(differ, 0u) << c.w << "x" << c.h << " scale " << c.scale << " simd " << simd;
            EXPECT_GT(changed, 500u) << c.w << "x" << c.h << " scale " << c.scale << " simd " << simd;
        }
    }
}

}  // namespace
