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
// tinted or not, solid or transparent, partly off the screen: the vector row loops (whose quick path
// reads two by two texels at a time) draw the pixels the plain loops draw.
TEST(PlatformRenderMagnified, TurnedMagnifiedPicturesDrawTheSamePixelsThroughEitherRowLoop) {
    struct Case {
        int w, h, pitch;
        double scaleX, scaleY, angle, shear;
        int mode, param, tint;
        bool transparent;
        double x, y;
    };
    const Case cases[] = {
        {.w = 32,
         .h = 32,
         .pitch = 32,
         .scaleX = 21.7,
         .scaleY = 21.7,
         .angle = 0.61,
         .shear = 0,
         .mode = 2,
         .param = 255,
         .tint = 255,
         .transparent = true,
         .x = 320,
         .y = 240},
        {.w = 128,
         .h = 128,
         .pitch = 130,
         .scaleX = 9.3,
         .scaleY = 9.3,
         .angle = 2.3,
         .shear = 0,
         .mode = 2,
         .param = 255,
         .tint = 255,
         .transparent = true,
         .x = 300,
         .y = 200},
        {.w = 16,
         .h = 9,
         .pitch = 16,
         .scaleX = -14.0,
         .scaleY = 11.0,
         .angle = -1.1,
         .shear = 0.4,
         .mode = 2,
         .param = 128,
         .tint = 90,
         .transparent = true,
         .x = 610,
         .y = 30},
        {.w = 12,
         .h = 12,
         .pitch = 12,
         .scaleX = 30.0,
         .scaleY = 30.0,
         .angle = 4.0,
         .shear = 0,
         .mode = 1,
         .param = 200,
         .tint = 255,
         .transparent = true,
         .x = 40,
         .y = 450},
        {.w = 5,
         .h = 3,
         .pitch = 7,
         .scaleX = 40.0,
         .scaleY = 25.0,
         .angle = 0.2,
         .shear = 0,
         .mode = 3,
         .param = 255,
         .tint = 255,
         .transparent = true,
         .x = 320,
         .y = 240},
        {.w = 2,
         .h = 2,
         .pitch = 2,
         .scaleX = 100.0,
         .scaleY = 100.0,
         .angle = 5.5,
         .shear = 0,
         .mode = 3,
         .param = 77,
         .tint = 200,
         .transparent = false,
         .x = 320,
         .y = 240},
        {.w = 20,
         .h = 14,
         .pitch = 20,
         .scaleX = 12.0,
         .scaleY = -12.0,
         .angle = 3.14159265358979,
         .shear = 0,
         .mode = 4,
         .param = 255,
         .tint = 150,
         .transparent = true,
         .x = 320,
         .y = 240},
        {.w = 20,
         .h = 14,
         .pitch = 20,
         .scaleX = 8.5,
         .scaleY = 17.0,
         .angle = 1.5707963267949,
         .shear = -0.3,
         .mode = 0,
         .param = 0,
         .tint = 255,
         .transparent = false,
         .x = 200,
         .y = 100},
        {.w = 9,
         .h = 30,
         .pitch = 9,
         .scaleX = 10.0,
         .scaleY = 10.0,
         .angle = 0.0,
         .shear = 0,
         .mode = 0,
         .param = 0,
         .tint = 255,
         .transparent = true,
         .x = 320,
         .y = 100},
        {.w = 64,
         .h = 64,
         .pitch = 64,
         .scaleX = 7.5,
         .scaleY = 7.5,
         .angle = -0.05,
         .shear = 0,
         .mode = 2,
         .param = 255,
         .tint = 120,
         .transparent = true,
         .x = -40,
         .y = 500},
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
        EXPECT_GT(changed, 1000u) << c.w << "x" << c.h << " scale " << c.scaleX << " angle " << c.angle;
    }
}

}  // namespace
