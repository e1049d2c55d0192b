#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/renderer.h"

namespace {

constexpr int kScreenW = 640, kScreenH = 480;

// Premultiplied texels from a hash, with clear ones scattered in and a clear row and column at the
// picture's ends (so that its last texels, reached only by the clamped path, are not the same as
// their neighbours).
std::vector<uint32_t> Texels(int w, int h, int pitch) {
    std::vector<uint32_t> texels(static_cast<size_t>(pitch) * h, 0xDEADBEEFu);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t k = static_cast<uint32_t>(y * 131 + x) * 2654435761u;
            const uint32_t a = (k >> 24) | 0x10u;
            const bool clear = k % 7 == 0 || (w > 3 && x == 1) || (h > 3 && y == h - 2);
            texels[static_cast<size_t>(y) * pitch + x] = clear ? 0u
                                                               : a << 24 | ((k & 0xFF) * a / 255) << 16 |
                                                                     (((k >> 8) & 0xFF) * a / 255) << 8 |
                                                                     ((k >> 16) & 0xFF) * a / 255;
        }
    return texels;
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
    };
    std::vector<uint32_t> a((kScreenW * kScreenH) + render::kSurfacePadding), b(a.size());
    for (const Case& c : cases) {
        const std::vector<uint32_t> texels = Texels(c.w, c.h, c.pitch);
        const render::Texture tex{texels.data(), c.w, c.h, c.pitch};
        const render::DrawState state{
            .mode = c.mode, .param = c.param, .tintR = 255, .tintG = c.tint, .tintB = c.tint};
        const double co = std::cos(c.angle), si = std::sin(c.angle);
        // Texel offsets from the centre, scaled and sheared, then turned and moved to (x, y).
        const double m00 = co * c.scaleX, m01 = co * c.shear * c.scaleY - si * c.scaleY;
        const double m10 = si * c.scaleX, m11 = si * c.shear * c.scaleY + co * c.scaleY;
        const double hx = c.w / 2.0, hy = c.h / 2.0;
        const render::Affine forward{m00, m01, c.x - m00 * hx - m01 * hy,
                                     m10, m11, c.y - m10 * hx - m11 * hy};
        render::Affine inverse;
        ASSERT_TRUE(render::InvertAffine(forward, inverse));
        render::Point poly[4];
        const double corners[4][2] = {{0, 0}, {1.0 * c.w, 0}, {1.0 * c.w, 1.0 * c.h}, {0, 1.0 * c.h}};
        for (int k = 0; k < 4; ++k)
            poly[k] = {forward.a * corners[k][0] + forward.b * corners[k][1] + forward.c,
                       forward.d * corners[k][0] + forward.e * corners[k][1] + forward.f};
        for (int simd = 0; simd < 2; ++simd) {
            std::vector<uint32_t>& target = simd ? b : a;
            for (int i = 0; i < kScreenW * kScreenH; ++i)
                target[i] = 0xFF000000u | static_cast<uint32_t>(i * 40503u);
            const bool was = render::SetSimd(simd != 0);
            render::DrawTexturedPolygon({target.data(), kScreenW, kScreenH, kScreenW}, tex, poly, 4, inverse,
                                        c.transparent, state, false);
            render::SetSimd(was);
        }
        size_t differ = 0, changed = 0;
        for (int i = 0; i < kScreenW * kScreenH; ++i) {
            differ += a[i] != b[i];
            changed += a[i] != (0xFF000000u | static_cast<uint32_t>(i * 40503u));
        }
        EXPECT_EQ(differ, 0u) << c.w << "x" << c.h << " scale " << c.scaleX << " angle " << c.angle;
        EXPECT_GT(changed, 500u) << c.w << "x" << c.h << " scale " << c.scaleX << " angle " << c.angle;
    }
}

}  // namespace
