#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/renderer.h"
#include "support/render_loops.h"

namespace {

// Premultiplied texels from a hash, with clear ones scattered in and a clear column and row near
// the picture's ends.
std::vector<uint32_t> Texels(int w, int h, int pitch) {
    return HashTexels(w, h, pitch, [w](int x, int y, uint32_t k) { return k % 5 == 0 || x == w - 2 || y == 1; });
}

// Upright pictures shrunk so that each pixel steps one to two texels along its row (mirrored or not,
// partly off the screen, in every blend mode): the vector row loops, which read sixteen neighbouring
// texels for eight pixels, draw the pixels the plain loops draw.
TEST(PlatformRenderShrunk, LevelRowsSteppingUpToTwoTexelsDrawTheSamePixelsThroughEitherRowLoop) {
    // Picture size and pitch; its screen rectangle (x0 > x1 mirrors it); blend, tint, transparency.
    struct Case {
        int w, h, pitch;
        double x0, y0, x1, y1;
        int mode, param, tint;
        bool transparent;
    };
    const Case cases[] = {
        {400, 400, 400, 220, 109, 420, 309, 1, 12, 255, true},      // two texels a pixel
        {128, 128, 128, 300, 200, 364, 264, 5, 255, 255, true},     // ditto, added at full strength
        {128, 128, 130, 10.3, 20.6, 131.9, 141.2, 2, 90, 255, true},  // 1.05 texels
        {128, 96, 128, 500.5, 400.25, 578.1, 470, 3, 255, 120, false},  // 1.65, off the corner
        {64, 40, 64, -20.7, -5, 20.1, 30, 0, 255, 255, true},       // 1.57, off the left edge
        {200, 50, 201, 450, 100, 350.5, 140, 4, 255, 255, true},    // mirrored, 1.99
        {16, 16, 16, 620, 470, 631, 478, 1, 200, 200, false},       // the narrowest picture that fits
        {90, 30, 90, 100, 300, 146, 331, 2, 255, 255, true},        // 1.96
        {300, 20, 300, 0, 0, 640, 10, 0, 255, 255, false},          // under one texel: eight columns
        {300, 20, 300, 0, 10, 149, 20, 5, 255, 140, true},          // just over two: single reads
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> texels = Texels(c.w, c.h, c.pitch);
        const render::Texture tex{texels.data(), c.w, c.h, c.pitch};
        const render::DrawState state{
            .mode = c.mode, .param = c.param, .tintR = 255, .tintG = c.tint, .tintB = c.tint};
        const render::Point poly[4] = {{c.x0, c.y0}, {c.x1, c.y0}, {c.x1, c.y1}, {c.x0, c.y1}};
        const double sx = c.w / (c.x1 - c.x0), sy = c.h / (c.y1 - c.y0);
        const render::Affine map{sx, 0, -sx * c.x0, 0, sy, -sy * c.y0};
        const LoopDraws draws = DrawThroughEitherLoop(tex, poly, map, c.transparent, state);
        EXPECT_EQ(draws.differ, 0u) << c.w << "x" << c.h << " at " << c.x0 << ", " << c.y0;
        EXPECT_GT(draws.changed, 50u) << c.w << "x" << c.h << " at " << c.x0 << ", " << c.y0;
    }
}

}  // namespace
