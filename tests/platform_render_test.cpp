/*
 * Draws small pictures, shapes and text with known colours and compares the resulting pixels with
 * values worked out by hand, or with a second drawing that must come out identical. The tests that
 * go through the screen build a HeadlessLibrary first, set blend, tint, sampling or font state,
 * draw, then read back through GetScreenPixel, At or Snapshot. Three others call render:: directly
 * on pixel buffers of their own. Blend, tint, sampling and the row loop choice are shared state
 * that outlasts a single draw, so a test that changes them sets them back before pixels or later
 * cases that rely on the defaults. The comparison tests run one scene twice, with the row loop,
 * the layer or the texture's ink data as the only difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/platform.h"
#include "platform/renderer.h"
#include "support/platform_harness.h"

namespace {

// Opaque colours laid out as 0xAARRGGBB. The screen also reads back with 0xFF in the top byte, so
// these can be compared directly with GetScreenPixel.
constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;

// Red green / blue white.
int Quad() {
    // Texels go row by row from the top left, so the four different colours tell a mirror from a
    // turn: a mirror puts green at the top left, a clockwise quarter turn puts blue there.
    const uint32_t px[4] = {kRed, kGreen, kBlue, kWhite};
    return CreateGraphFromPixels(2, 2, px);
}

// Channels as signed ints, so that Near can subtract them without wrapping round.
struct Rgb {
    int r, g, b;
};

// Drops the alpha byte and splits the rest: after FillScreen(0x406080) this gives {64, 96, 128}.
Rgb At(int x, int y) {
    uint32_t p = GetScreenPixel(x, y);
    return Rgb{int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
}

::testing::AssertionResult Near(Rgb got, Rgb want) {
    // Allows one step of difference in each channel, because the expected values are rounded by
    // hand and a blend may round the other way. Tests that demand exact pixels compare
    // GetScreenPixel instead.
    if (std::abs(got.r - want.r) <= 1 && std::abs(got.g - want.g) <= 1 && std::abs(got.b - want.b) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") want ("
                                         << want.r << "," << want.g << "," << want.b << ")";
}

// Copies the screen rather than keeping the pointer, so that the result still holds the old
// picture after the next FillScreen and can be compared with a second drawing.
std::vector<uint32_t> Snapshot() {
    return std::vector<uint32_t>(GetScreenPixels(), GetScreenPixels() + 640 * 480);
}

// Each row gives the pixel left by one texel over the backdrop (64, 96, 128). For "alpha half",
// red is 200 * 128 / 255 + 64 * 127 / 255 = 100.4 + 31.9, about 132. For "subtract full", red is
// 64 - 200, held at 0, and blue is 128 - 50 = 78. For "multiply", red is 200 * 64 / 255, about 50.
// Tint scales the source before the blend: under alpha, 200 * 128 / 255 is about 100, half of
// which plus 31.9 gives 82.
TEST(PlatformRender, BlendModesClampAndTint) {
    HeadlessLibrary lib;
    const Rgb dst{64, 96, 128};
    struct Case {
        const char* name;
        uint32_t src;  // straight ARGB
        int mode, param;
        int tr, tg, tb;
        Rgb want;
    } cases[] = {
        {"none", 0xFFC86432u, 0, 0, 255, 255, 255, {200, 100, 50}},
        {"alpha half", 0xFFC86432u, 1, 128, 255, 255, 255, {132, 98, 89}},
        {"alpha zero draws nothing", 0xFFC86432u, 1, 0, 255, 255, 255, dst},
        {"alpha above 255 clamps", 0xFFC86432u, 1, 300, 255, 255, 255, {200, 100, 50}},
        {"alpha below 0 clamps", 0xFFC86432u, 1, -20, 255, 255, 255, dst},
        {"add full saturates", 0xFFC86432u, 2, 255, 255, 255, 255, {255, 196, 178}},
        {"add half", 0xFFC86432u, 2, 128, 255, 255, 255, {164, 146, 153}},
        {"add above 255 clamps", 0xFFC86432u, 2, 900, 255, 255, 255, {255, 196, 178}},
        {"subtract full", 0xFFC86432u, 3, 255, 255, 255, 255, {0, 0, 78}},
        {"subtract half", 0xFFC86432u, 3, 128, 255, 255, 255, {0, 46, 103}},
        {"multiply ignores parameter", 0xFFC86432u, 4, 17, 255, 255, 255, {50, 38, 25}},
        {"tint under none", 0xFFC86432u, 0, 0, 255, 0, 128, {200, 0, 25}},
        {"tint under add", 0xFFC86432u, 2, 255, 128, 128, 128, {164, 146, 153}},
        {"tint under alpha", 0xFFC86432u, 1, 128, 128, 128, 128, {82, 73, 77}},
        {"tint clamps", 0xFFC86432u, 0, 0, 300, -5, 255, {200, 0, 50}},
        {"tint under subtract", 0xFFC86432u, 3, 255, 0, 255, 0, {64, 0, 128}},
        {"tint under multiply", 0xFFFFFFFFu, 4, 0, 128, 255, 0, {32, 96, 0}},
        {"half-transparent source", 0x80C86432u, 0, 0, 255, 255, 255, {132, 98, 89}},
        {"clear source under add", 0x00C86432u, 2, 255, 255, 255, 255, dst},
    };
    for (const Case& c : cases) {
        // The backdrop is painted again for each case, since the draw below changes it and the
        // expected values all start from dst.
        FillScreen(0x406080);
        int g = CreateGraphFromPixels(1, 1, &c.src);
        SetBlendMode(c.mode, c.param);
        SetDrawTint(c.tr, c.tg, c.tb);
        EXPECT_EQ(DrawGraphAt(5, 5, g, 1), 0);
        // Back to plain drawing before the next case paints its backdrop, so that one row of the
        // table cannot colour the following one.
        SetBlendMode(0, 0);
        SetDrawTint(255, 255, 255);
        EXPECT_TRUE(Near(At(5, 5), c.want)) << c.name;
        // The picture is one pixel wide, so its right-hand neighbour must still show the backdrop.
        EXPECT_TRUE(Near(At(6, 5), dst)) << c.name;
        ReleaseGraph(g, 0);
    }
}

// Blend and tint have to reach the other drawing paths too. Tint is checked on the stretched,
// rotated and warped paths, where a white texel turns pure green. Blend is checked on rectangles
// and text: alpha 0 must leave black untouched, and half-strength addition of white must give 128.
TEST(PlatformRender, BlendAndTintApplyToScaledDrawingRectanglesAndText) {
    HeadlessLibrary lib;
    const uint32_t white = 0xFFFFFFFFu;
    int g = CreateGraphFromPixels(1, 1, &white);
    FillScreen(0x000000);
    SetDrawTint(0, 255, 0);
    DrawGraphStretched(0, 0, 4, 4, g, 1);
    DrawGraphRotated(20, 20, 4.0, 0.3, g, 1, 0);
    DrawGraphWarped(40, 40, 48, 40, 48, 48, 40, 48, g, 1);
    SetDrawTint(255, 255, 255);
    EXPECT_TRUE(Near(At(2, 2), {0, 255, 0}));
    EXPECT_TRUE(Near(At(20, 20), {0, 255, 0}));
    EXPECT_TRUE(Near(At(44, 44), {0, 255, 0}));
    SetBlendMode(1, 0);
    DrawRectangle(100, 100, 110, 110, 0xFFFFFF, 1);
    DrawFormattedText(100, 120, 0xFFFFFF, "ALPHA ZERO");
    SetBlendMode(2, 128);
    DrawRectangle(200, 100, 210, 110, 0xFFFFFF, 1);
    SetBlendMode(0, 0);
    EXPECT_TRUE(Near(At(105, 105), {0, 0, 0}));
    // Starts at row 110 because rectangles stop short of their far row, so both rectangles end at
    // row 109 and the grey one stays out of the scan. The scan covers the place where the
    // invisible text was drawn.
    for (int y = 110; y < 150; ++y)
        for (int x = 90; x < 220; ++x) ASSERT_EQ(GetScreenPixel(x, y), 0xFF000000u) << x << "," << y;
    EXPECT_TRUE(Near(At(205, 105), {128, 128, 128}));
}

// Sampling mode 0 takes the nearest texel, so colours can be compared exactly. The far corner of a
// stretched rectangle is excluded: x 30 to 34 fills columns 30..33, two per texel, and column 34
// stays black.
TEST(PlatformRender, MirrorAndReversedRectangles) {
    HeadlessLibrary lib;
    SetSamplingMode(0);
    int q = Quad();
    FillScreen(0);
    DrawGraphAt(10, 10, q, 1);
    EXPECT_EQ(GetScreenPixel(10, 10), kRed);
    EXPECT_EQ(GetScreenPixel(11, 10), kGreen);
    EXPECT_EQ(GetScreenPixel(10, 11), kBlue);
    EXPECT_EQ(GetScreenPixel(11, 11), kWhite);
    DrawGraphMirrored(20, 10, q, 1);
    EXPECT_EQ(GetScreenPixel(20, 10), kGreen);
    EXPECT_EQ(GetScreenPixel(21, 10), kRed);
    EXPECT_EQ(GetScreenPixel(20, 11), kWhite);
    // Stretched by two, then with the corners reversed in x and in y.
    DrawGraphStretched(30, 10, 34, 14, q, 1);
    EXPECT_EQ(GetScreenPixel(31, 11), kRed);
    EXPECT_EQ(GetScreenPixel(32, 11), kGreen);
    EXPECT_EQ(GetScreenPixel(33, 13), kWhite);
    EXPECT_EQ(GetScreenPixel(34, 10), 0xFF000000u);
    // The left corner is given as 44 and the right as 40, so the picture still fills columns
    // 40..43 but mirrored: green, the right texel, comes first.
    DrawGraphStretched(44, 20, 40, 24, q, 1);
    EXPECT_EQ(GetScreenPixel(40, 20), kGreen);
    EXPECT_EQ(GetScreenPixel(43, 20), kRed);
    // The same in y: the top is given as 24 and the bottom as 20, so the blue bottom row lands on
    // row 20 and the red top row ends on row 23.
    DrawGraphStretched(50, 24, 54, 20, q, 1);
    EXPECT_EQ(GetScreenPixel(50, 20), kBlue);
    EXPECT_EQ(GetScreenPixel(50, 23), kRed);
}

// The picture's middle is put on the corner shared by pixels 19 and 20, so at scale 1 the four
// texels fill exactly the four pixels listed. A positive angle turns clockwise on the screen,
// because y grows downwards.
TEST(PlatformRender, RotationScaleAndPivot) {
    HeadlessLibrary lib;
    SetSamplingMode(0);
    int q = Quad();
    struct Case {
        const char* name;
        double scale, angle;
        int mirror;
        uint32_t tl, tr, bl, br;  // pixels (19,19), (20,19), (19,20), (20,20)
    } cases[] = {
        {"plain", 1.0, 0.0, 0, kRed, kGreen, kBlue, kWhite},
        {"quarter turn clockwise", 1.0, M_PI / 2, 0, kBlue, kRed, kWhite, kGreen},
        {"negative scale is a half turn", -1.0, 0.0, 0, kWhite, kBlue, kGreen, kRed},
        {"half turn", 1.0, M_PI, 0, kWhite, kBlue, kGreen, kRed},
        {"mirrored", 1.0, 0.0, 1, kGreen, kRed, kWhite, kBlue},
    };
    // Pixel centres lie half a texel from the texel borders here, so the tiny rounding error in
    // the sine and cosine of M_PI / 2 or M_PI cannot pick another texel. The last two checks of
    // each case catch a picture that spills one pixel to either side.
    for (const Case& c : cases) {
        FillScreen(0);
        EXPECT_EQ(DrawGraphRotated(20, 20, c.scale, c.angle, q, 1, c.mirror), 0);
        EXPECT_EQ(GetScreenPixel(19, 19), c.tl) << c.name;
        EXPECT_EQ(GetScreenPixel(20, 19), c.tr) << c.name;
        EXPECT_EQ(GetScreenPixel(19, 20), c.bl) << c.name;
        EXPECT_EQ(GetScreenPixel(20, 20), c.br) << c.name;
        EXPECT_EQ(GetScreenPixel(21, 20), 0xFF000000u) << c.name;
        EXPECT_EQ(GetScreenPixel(18, 19), 0xFF000000u) << c.name;
    }
    FillScreen(0);
    // Twice the size reaches two pixels each way from the centre: 18..21 are covered and 22 is
    // not.
    DrawGraphRotated(20, 20, 2.0, 0.0, q, 1, 0);
    EXPECT_EQ(GetScreenPixel(18, 18), kRed);
    EXPECT_EQ(GetScreenPixel(19, 19), kRed);
    EXPECT_EQ(GetScreenPixel(21, 21), kWhite);
    EXPECT_EQ(GetScreenPixel(22, 22), 0xFF000000u);
    FillScreen(0);
    // A scale of zero gives a picture with no area, which must leave the whole screen black.
    DrawGraphRotated(20, 20, 0.0, 0.5, q, 1, 0);
    EXPECT_EQ(Snapshot(), std::vector<uint32_t>(640 * 480, 0xFF000000u));
    // About the picture's top-left corner: a quarter turn swings it to the left of the pivot.
    FillScreen(0);
    // Here the pivot is given in picture coordinates. With pivot (0, 0) and no turn, the top-left
    // texel lies on the drawing position itself.
    DrawGraphRotatedAbout(30, 30, 0, 0, 1.0, 0.0, q, 1, 0);
    EXPECT_EQ(GetScreenPixel(30, 30), kRed);
    EXPECT_EQ(GetScreenPixel(31, 31), kWhite);
    FillScreen(0);
    // A quarter turn takes an offset (x, y) from the pivot to (-y, x). The red texel's centre
    // (0.5, 0.5) goes to (-0.5, 0.5), which is pixel (29, 30). Green at (1.5, 0.5) goes to pixel
    // (29, 31) and blue at (0.5, 1.5) to pixel (28, 30). Pixel (30, 30) is left uncovered.
    DrawGraphRotatedAbout(30, 30, 0, 0, 1.0, M_PI / 2, q, 1, 0);
    EXPECT_EQ(GetScreenPixel(29, 30), kRed);
    EXPECT_EQ(GetScreenPixel(29, 31), kGreen);
    EXPECT_EQ(GetScreenPixel(28, 30), kBlue);
    EXPECT_EQ(GetScreenPixel(30, 30), 0xFF000000u);
}

// Corners are passed in the order top left, top right, bottom right, bottom left of the picture. A
// quad that happens to be an upright rectangle must give exactly the pixels of the stretched draw.
TEST(PlatformRender, WarpedQuads) {
    HeadlessLibrary lib;
    SetSamplingMode(0);
    int q = Quad();
    FillScreen(0);
    DrawGraphStretched(40, 40, 60, 50, q, 1);
    std::vector<uint32_t> stretched = Snapshot();
    FillScreen(0);
    DrawGraphWarped(40, 40, 60, 40, 60, 50, 40, 50, q, 1);
    EXPECT_EQ(Snapshot(), stretched);
    // Corners swapped left for right: the picture is mirrored.
    FillScreen(0);
    DrawGraphWarped(60, 40, 40, 40, 40, 50, 60, 50, q, 1);
    EXPECT_EQ(GetScreenPixel(41, 41), kGreen);
    EXPECT_EQ(GetScreenPixel(58, 41), kRed);
    EXPECT_EQ(GetScreenPixel(58, 48), kBlue);
    // A trapezoid: every corner region shows its own texel and the shared diagonal is drawn once.
    FillScreen(0);
    // Half-strength addition of white on black makes overdraw visible: one draw gives 0x80, while
    // a pixel drawn twice would reach 0xFF and fail the check in the loop.
    SetBlendMode(2, 128);
    const uint32_t white = 0xFFFFFFFFu;
    int w = CreateGraphFromPixels(1, 1, &white);
    DrawGraphWarped(100, 100, 140, 100, 160, 140, 80, 140, w, 1);
    SetBlendMode(0, 0);
    for (int y = 100; y < 140; ++y)
        for (int x = 80; x < 160; ++x) {
            uint32_t p = GetScreenPixel(x, y);
            ASSERT_TRUE(p == 0xFF000000u || p == 0xFF808080u) << x << "," << y;
        }
    EXPECT_EQ(GetScreenPixel(120, 120), 0xFF808080u);
    // Outside the slanted left side, which on this row lies near x = 99, though inside the quad's
    // bounding box.
    EXPECT_EQ(GetScreenPixel(85, 101), 0xFF000000u);
}

// The picture is one flat colour, so that bilinear sampling gives that colour everywhere inside it
// and the checks can be exact.
TEST(PlatformRender, ClipsHugeAndFarDrawing) {
    HeadlessLibrary lib;
    SetSamplingMode(1);
    std::vector<uint32_t> px(32 * 32, 0xFF20A040u);
    int g = CreateGraphFromPixels(32, 32, px.data());
    FillScreen(0);
    // 32 texels at scale 36 make 1152 pixels each way, enough to cover the screen even when
    // slightly turned. One pixel in seven each way is checked.
    DrawGraphRotated(320, 240, 36.0, 0.1, g, 1, 0);
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 7) ASSERT_EQ(GetScreenPixel(x, y), 0xFF20A040u) << x << "," << y;
    FillScreen(0);
    DrawGraphRotated(-100000, 5, 2.0, 0.0, g, 1, 0);
    DrawGraphAt(700, 500, g, 1);
    DrawGraphAt(-32, -32, g, 1);
    DrawGraphStretched(-5000, -5000, 5000, -4000, g, 1);
    // A gigantic scale and a scale that is not a number only have to return. What they leave on
    // the screen is not checked, and the rectangle drawn later covers the row that is read.
    DrawGraphRotated(10, 10, 1e12, 1.0, g, 1, 0);
    DrawGraphRotated(10, 10, NAN, 1.0, g, 1, 0);
    DrawGraphWarped(-2000000000, 0, 2000000000, 0, 2000000000, 10, -2000000000, 10, g, 1);
    DrawRectangle(-1000000, 470, 1000000, 1000000, 0x123456, 1);
    DrawLineSegment(-100000, -100000, 100000, 100000, 0x654321, 5);
    // The rectangle is drawn after the pictures and so lies on top of them here. The thick line
    // follows x = y and passes far to the right of this pixel on row 475.
    EXPECT_EQ(GetScreenPixel(100, 475), 0xFF123456u);
    // A picture just inside the corner keeps its last pixel.
    FillScreen(0);
    // Placed at (608, 448), the 32 pixels end on column 639 and row 479, so nothing is clipped,
    // and column 607 must stay black. A clip that is one pixel too tight would lose the corner.
    DrawGraphAt(639 - 31, 479 - 31, g, 1);
    EXPECT_EQ(GetScreenPixel(639, 479), 0xFF20A040u);
    EXPECT_EQ(GetScreenPixel(639 - 32, 479), 0xFF000000u);
}

// Shapes cover from the first coordinate up to but not including the second: 10 to 13 by 10 to 12
// fills columns 10..12 of rows 10..11.
TEST(PlatformRender, RectanglesAndLinesExcludeTheirFarCorner) {
    HeadlessLibrary lib;
    FillScreen(0);
    const uint32_t c = MakeColorCode(10, 20, 30);
    EXPECT_EQ(c, 0x0A141Eu);
    DrawRectangle(10, 10, 13, 12, c, 1);
    EXPECT_EQ(GetScreenPixel(10, 10), 0xFF0A141Eu);
    EXPECT_EQ(GetScreenPixel(12, 11), 0xFF0A141Eu);
    EXPECT_EQ(GetScreenPixel(13, 10), 0xFF000000u);
    EXPECT_EQ(GetScreenPixel(10, 12), 0xFF000000u);
    DrawRectangle(33, 32, 30, 30, c, 1);  // reversed corners: the same rectangle
    EXPECT_EQ(GetScreenPixel(30, 30), 0xFF0A141Eu);
    EXPECT_EQ(GetScreenPixel(32, 31), 0xFF0A141Eu);
    EXPECT_EQ(GetScreenPixel(33, 31), 0xFF000000u);
    // A last argument of 0 draws only the outline. It lies inside the same half-open area, so the
    // far sides are on column 54 and row 53, and (51, 51) is already hollow.
    DrawRectangle(50, 50, 55, 54, c, 0);
    for (auto [x, y] : {std::pair{50, 50}, {54, 50}, {50, 53}, {54, 53}, {52, 50}, {50, 52}})
        EXPECT_EQ(GetScreenPixel(x, y), 0xFF0A141Eu) << x << "," << y;
    for (auto [x, y] : {std::pair{52, 52}, {55, 50}, {50, 54}, {51, 51}})
        EXPECT_EQ(GetScreenPixel(x, y), 0xFF000000u) << x << "," << y;
    // The end point is left out, as with rectangles: columns 100..109 are drawn on row 80 alone.
    DrawLineSegment(100, 80, 110, 80, c, 1);
    EXPECT_EQ(GetScreenPixel(100, 80), 0xFF0A141Eu);
    EXPECT_EQ(GetScreenPixel(109, 80), 0xFF0A141Eu);
    EXPECT_EQ(GetScreenPixel(110, 80), 0xFF000000u);
    EXPECT_EQ(GetScreenPixel(105, 79), 0xFF000000u);
    EXPECT_EQ(GetScreenPixel(105, 81), 0xFF000000u);
    // A width of 3 puts one column on each side of x = 200, so 199 to 201 are drawn and 202 is
    // not.
    DrawLineSegment(200, 100, 200, 120, c, 3);
    EXPECT_EQ(GetScreenPixel(199, 110), 0xFF0A141Eu);
    EXPECT_EQ(GetScreenPixel(201, 110), 0xFF0A141Eu);
    EXPECT_EQ(GetScreenPixel(202, 110), 0xFF000000u);
}

// Black and white texels are spread over eight pixels. The centre of pixel 3 falls at 3.5 / 4 =
// 0.875 in the picture, 0.375 of the way from the first texel's centre to the second's, so a value
// near 96 is expected. The limits are wide because only the smooth rise and the nearly pure ends
// matter. The backdrop has no green, so the channel that is read comes from the picture.
TEST(PlatformRender, BilinearSamplingBlendsNeighbours) {
    HeadlessLibrary lib;
    const uint32_t px[2] = {0xFF000000u, 0xFFFFFFFFu};
    int g = CreateGraphFromPixels(2, 1, px);
    FillScreen(0x800000);
    SetSamplingMode(1);
    DrawGraphStretched(0, 0, 8, 1, g, 1);
    int last = -1;
    for (int x = 0; x < 8; ++x) {
        int v = At(x, 0).g;
        EXPECT_GE(v, last) << x;
        last = v;
    }
    EXPECT_LT(At(0, 0).g, 16);
    EXPECT_GT(At(7, 0).g, 240);
    EXPECT_GT(At(3, 0).g, 32);
    EXPECT_LT(At(3, 0).g, 224);
    SetSamplingMode(0);
    DrawGraphStretched(0, 1, 8, 2, g, 1);
    // Nearest sampling has no ramp: each texel fills four pixels and the step lies between columns
    // 3 and 4.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(At(x, 1).g, x < 4 ? 0 : 255) << x;
}

// Counts the pixels in the half-open area [x0, x1) by [y0, y1) that differ at all from the
// background, so faint edge pixels count as much as solid ones. The background must carry its 0xFF
// alpha byte, as the screen reads back, or each pixel would count as ink.
int InkCount(int x0, int y0, int x1, int y1, uint32_t background) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += GetScreenPixel(x, y) != background;
    return n;
}

// Asks for visible ink within a box around the text position and for a clean screen further out,
// not for exact glyph shapes, which depend on the font.
TEST(PlatformRender, TextDrawsAsciiAndJapanese) {
    HeadlessLibrary lib;
    SetDefaultFontType(3);
    SetDefaultFontThickness(4);
    SetDefaultFontSize(15);
    SetDefaultFontFace("HG創英角ﾎﾟｯﾌﾟ体", -1);
    for (const char* text : {"Thirty Fathoms", "％", "ＤＡＴＡ", "あいう漢字", "12.5％"}) {
        FillScreen(0x404040);
        DrawFormattedText(100, 200, 0xFFFFFF, "%s", text);
        // The box starts two pixels above and to the left of (100, 200), leaving room for the edge
        // round the letters.
        EXPECT_GT(InkCount(98, 198, 400, 222, 0xFF404040u), 20) << text;
        // One line of size 15 stays near its top-left corner.
        EXPECT_EQ(InkCount(0, 0, 640, 196, 0xFF404040u), 0) << text;
        EXPECT_EQ(InkCount(0, 222, 640, 480, 0xFF404040u), 0) << text;
        EXPECT_EQ(InkCount(0, 0, 97, 480, 0xFF404040u), 0) << text;
    }
    // Full-width letters are wider than their ASCII twins.
    FillScreen(0);
    DrawFormattedText(0, 0, 0xFFFFFF, "DATA");
    DrawFormattedText(0, 40, 0xFFFFFF, "ＤＡＴＡ");
    int asciiRight = 0, wideRight = 0;
    for (int x = 0; x < 640; ++x) {
        // One column at a time from left to right, so the variable ends up holding the last column
        // with ink.
        if (InkCount(x, 0, x + 1, 20, 0xFF000000u)) asciiRight = x;
        if (InkCount(x, 40, x + 1, 60, 0xFF000000u)) wideRight = x;
    }
    EXPECT_GT(wideRight, asciiRight + 10);
}

// White text on mid grey makes the two effects countable in one channel. Plain white ink cannot be
// darker than the grey, so dark pixels come from the edge, and values strictly between grey and
// white are partly covered pixels. Types 0 and 2 must show no edge and types 1 and 3 must.
// Smoothing is required of type 2 and ruled out for type 0.
TEST(PlatformRender, TextEdgeAndAntiAliasingFollowTheFontType) {
    HeadlessLibrary lib;
    SetDefaultFontSize(15);
    SetDefaultFontFace("HG創英角ﾎﾟｯﾌﾟ体", -1);
    auto census = [](int type, int& dark, int& between) {
        SetDefaultFontType(type);
        // The screen is painted afresh on each call, so that ink from the previous type is not
        // counted again.
        FillScreen(0x808080);
        DrawFormattedText(10, 10, 0xFFFFFF, "Edge あ");
        dark = between = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x) {
                int g = At(x, y).g;
                dark += g < 0x80;
                between += g > 0x80 && g < 0xFF;
            }
    };
    int dark, between;
    census(0, dark, between);
    EXPECT_EQ(dark, 0);
    EXPECT_EQ(between, 0);
    census(1, dark, between);
    EXPECT_GT(dark, 20);
    census(2, dark, between);
    EXPECT_EQ(dark, 0);
    EXPECT_GT(between, 10);
    census(3, dark, between);
    EXPECT_GT(dark, 20);
}

// The measured ink box is exactly the box of the pixels a drawn line changes, edge included.
TEST(PlatformRender, TextInkBoxIsWhatTheLineDraws) {
    // The strings mix inner runs of spaces, a letter that hangs below the line and wide
    // characters, which stretch the ink box in different directions.
    HeadlessLibrary lib;
    SetDefaultFontType(3);
    SetDefaultFontThickness(4);
    SetDefaultFontSize(15);
    SetDefaultFontFace("HG創英角ﾎﾟｯﾌﾟ体", -1);
    for (const char* text : {"Time    0: 0: 0", "jig", "Pts  2000000000", "あいう漢字"}) {
        FillScreen(0x808080);
        DrawFormattedText(100, 200, 0x00FF00, "%s", text);
        // Starts as an inside-out box, so that the first changed pixel sets all four sides. The
        // right and bottom sides are kept one past the last ink pixel, matching the box being
        // tested.
        int x0 = 640, y0 = 480, x1 = 0, y1 = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                if (GetScreenPixel(x, y) == 0xFF808080u) continue;
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
        int box[4] = {};
        ASSERT_EQ(GetTextInkBox(text, &box[0], &box[1], &box[2], &box[3]), 0) << text;
        // The measured box is relative to the drawing position, so (100, 200) is added to both
        // corners before comparing it with the screen.
        EXPECT_EQ((std::vector<int>{box[0] + 100, box[1] + 200, box[2] + 100, box[3] + 200}),
                  (std::vector<int>{x0, y0, x1, y1}))
            << text;
    }
    int x0 = 0;
    // Text without ink has no box: the call returns -1 for blanks as well as for the empty string.
    // Null outputs must be accepted.
    EXPECT_EQ(GetTextInkBox("   ", &x0, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(GetTextInkBox("", nullptr, nullptr, nullptr, nullptr), -1);
}

// Recorded calls keep the finished text, which lets the formatting be checked without reading
// pixels.
TEST(PlatformRender, TextIsFormattedIntoAFixedBuffer) {
    HeadlessLibrary lib;
    StartRecording();
    DrawFormattedText(74, 360, 0xFFFFFF, "%.1f％", static_cast<double>(12.25f));
    DrawFormattedText(0, 0, 0xFFFFFF, "%dF %s", 21, "Vault");
    std::string longText(5000, 'x');
    DrawFormattedText(0, 0, 0xFFFFFF, "%s", longText.c_str());
    std::vector<RecordedCall> calls = RecordedCallsOf("DrawFormattedText");
    ASSERT_EQ(calls.size(), 3u);
    // 12.25 is exact in binary, so one decimal is a true tie, and it rounds to the even digit:
    // 12.2, not 12.3.
    EXPECT_EQ(calls[0].text, "12.2％");
    EXPECT_EQ(calls[0].args, (std::vector<double>{74, 360, double(0xFFFFFF)}));
    EXPECT_EQ(calls[1].text, "21F Vault");
    // 5000 letters are cut to 2047, which leaves room for the terminating zero in 2048 bytes.
    EXPECT_EQ(calls[2].text.size(), 2047u);
}

// Calls are kept as they were made, before any clamping: the blend parameter 300 is stored as 300,
// though drawing treats it as 255.
TEST(PlatformRender, RecordingKeepsCallsInOrderWithRawArguments) {
    HeadlessLibrary lib(7);
    int q = Quad();
    DrawGraphAt(0, 0, q, 1);  // before recording: not kept
    StartRecording();
    SetBlendMode(2, 300);
    DrawGraphRotated(10, 20, -0.5, 1.25, q, 1, 0);
    SetDrawTint(170, 170, 170);
    DrawGraphWarped(1, 2, 3, 4, 5, 6, 7, 8, q, 1);
    // A random pick is recorded with its result as well, so the log shows which value the program
    // went on with.
    int r = PickRandom(9);
    // A handle of -1 names no picture, yet the call must still appear in the log with that
    // argument.
    DrawGraphAt(0, 0, -1, 1);
    StopRecording();
    DrawGraphAt(0, 0, q, 1);
    const std::vector<RecordedCall>& calls = GetRecordedCalls();
    // Two blend and tint settings, three draws and one random pick. The draws before
    // StartRecording and after StopRecording are not among them.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].op, "SetBlendMode");
    EXPECT_EQ(calls[0].args, (std::vector<double>{2, 300}));
    EXPECT_EQ(calls[1].op, "DrawGraphRotated");
    EXPECT_EQ(calls[1].args, (std::vector<double>{10, 20, -0.5, 1.25, double(q), 1, 0}));
    EXPECT_EQ(calls[2].op, "SetDrawTint");
    EXPECT_EQ(calls[3].op, "DrawGraphWarped");
    // Eight corner coordinates, the picture and the transparency flag.
    EXPECT_EQ(calls[3].args.size(), 10u);
    EXPECT_EQ(calls[4].op, "PickRandom");
    EXPECT_EQ(calls[4].result, r);
    EXPECT_EQ(calls[5].op, "DrawGraphAt");
    EXPECT_EQ(calls[5].args[2], -1);
    ClearRecordedCalls();
    EXPECT_TRUE(GetRecordedCalls().empty());
}

}  // namespace

namespace {

// Every blend mode, tint, sampling and transparency through the vector and the plain row loops.
TEST(PlatformRender, VectorAndPlainRowLoopsDrawTheSamePixels) {
    HeadlessLibrary lib;
    std::vector<uint32_t> sprite(13 * 9);
    for (size_t i = 0; i < sprite.size(); ++i) {
        // The multiplication scrambles the index into colours with no pattern along a row, so a
        // loop that reads the wrong texel shows up. Every seventh texel gets alpha 0 but keeps its
        // colour bits, which must not leak onto the screen.
        uint32_t a = (i * 37) % 256, v = static_cast<uint32_t>(i * 2654435761u);
        sprite[i] = (i % 7 == 0 ? 0u : a << 24) | (v & 0xFFFFFFu);
    }
    int g = CreateGraphFromPixels(13, 9, sprite.data());
    // Runs through 5 * 2 * 2 * 2 = 40 state combinations, each in its own cell of a grid eight
    // wide, so k = 13 starts at x = 20 + 5 * 75 = 395 and y = 20 + 90 = 110. Draws may overlap
    // neighbouring cells, which does no harm because both runs draw in the same order.
    auto scene = [g]() {
        FillScreen(0x3C5A78);
        int k = 0;
        for (int mode = 0; mode <= 4; ++mode)
            for (int tint = 0; tint < 2; ++tint)
                for (int bilinear = 0; bilinear < 2; ++bilinear)
                    for (int transparent = 0; transparent < 2; ++transparent, ++k) {
                        SetBlendMode(mode, 90 + 40 * tint);
                        SetDrawTint(255, tint ? 120 : 255, tint ? 60 : 255);
                        SetSamplingMode(bilinear);
                        int x = 20 + (k % 8) * 75, y = 20 + (k / 8) * 90;
                        DrawGraphAt(x, y, g, transparent);
                        DrawGraphMirrored(x + 20, y, g, transparent);
                        DrawGraphRotated(x + 30, y + 40, 2.7, 0.3 + k, g, transparent, k % 2);
                        DrawGraphStretched(x, y + 60, x + 41, y + 83, g, transparent);
                        DrawGraphWarped(x, y + 30, x + 30, y + 25, x + 35, y + 50, x - 3, y + 55, g,
                                        transparent);
                        DrawRectangle(x + 50, y, x + 61, y + 7, 0x80FF40, 1);
                        DrawFormattedText(x, y + 70, 0xFFE080, "Ag%d", k);
                    }
        // Clipped at every screen edge.
        SetBlendMode(2, 200);
        // These draws still use the tint and bilinear sampling left by the last combination of the
        // loop. Only the blend mode has been changed for them.
        DrawGraphRotated(3, 240, 5.0, 0.7, g, 1, 0);
        DrawGraphRotated(637, 477, 5.0, 1.7, g, 1, 0);
        DrawGraphAt(634, 475, g, 1);
        DrawGraphMirrored(-5, -3, g, 1);
        // The second run must start from the same state as the first. Sampling needs no reset,
        // since the loop sets it before it draws anything.
        SetBlendMode(0, 0);
        SetDrawTint(255, 255, 255);
        return std::vector<uint32_t>(GetScreenPixels(), GetScreenPixels() + 640 * 480);
    };
    // SetSimd returns the previous setting. Only this first answer is kept, because the second
    // call would just report the value set here.
    bool was = render::SetSimd(true);
    std::vector<uint32_t> vector = scene();
    render::SetSimd(false);
    std::vector<uint32_t> plain = scene();
    render::SetSimd(was);
    size_t differ = 0;
    // Counting the differing pixels makes a failure report how far apart the two pictures are.
    for (size_t i = 0; i < plain.size(); ++i) differ += plain[i] != vector[i];
    EXPECT_EQ(differ, 0u);
}

// Level pictures (no turn, or half a turn) take row loops of their own: magnified, shrunk, mirrored
// and clipped, over art with long clear runs that those loops skip.
TEST(PlatformRender, LevelPicturesDrawTheSamePixelsThroughEitherRowLoop) {
    HeadlessLibrary lib;
    std::vector<uint32_t> glow(40 * 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) {
            // Clear outside an oval and in a band across it; black but not clear at the oval's rim.
            int dx = 2 * x - 39, dy = 2 * y - 23, r = dx * dx * 576 / 1600 + dy * dy;
            // r grows from the middle to 576 at the oval's rim, and alpha falls with it. At (16,
            // 11), dx = -7 and dy = -1 give r = 17 + 1 = 18 and alpha 255 - 7 = 248. At r = 575
            // alpha is still 1, so only texels outside the oval or in the band are fully clear.
            uint32_t a = r >= 576 || (x >= 17 && x < 22) ? 0 : 255 - r * 255 / 576;
            uint32_t rgb =
                r > 500 ? 0 : static_cast<uint32_t>(x * 6) << 16 | static_cast<uint32_t>(y * 9) << 8 | 77;
            glow[static_cast<size_t>(y) * 40 + x] = a << 24 | (a ? rgb : 0);
        }
    // The narrow picture reads the start of the same array: 5 * 24 = 120 texels, the first three
    // rows of glow cut into rows of five. It gives the loops a picture narrower than a block of
    // eight pixels.
    const int wide = CreateGraphFromPixels(40, 24, glow.data()),
              narrow = CreateGraphFromPixels(5, 24, glow.data());
    struct Case {
        int mode, param;
        double scale, angle;
    };
    const Case cases[] = {{2, 255, 7.3, 0.0},
                          {2, 120, 3.0, 3.14159265358979},
                          {1, 200, 1.0, 0.0},
                          {3, 255, 0.45, 0.0},
                          {4, 255, 2.5, 3.14159265358979},
                          {0, 0, 11.0, 0.0},
                          {2, 255, 1.37, 0.0},
                          {2, 255, 16.0, 0.0}};
    auto scene = [&]() {
        FillScreen(0x3C5A78);
        for (int bilinear = 0; bilinear < 2; ++bilinear)
            for (int transparent = 0; transparent < 2; ++transparent)
                for (const Case& c : cases) {
                    SetBlendMode(c.mode, c.param);
                    SetSamplingMode(bilinear);
                    // Spreads the cases over the screen and pushes some across its edge: scale 11
                    // gives 880 % 640 = 240, while scale 16 gives 0, so half of that picture lies
                    // off the left side. Each pairing of sampling and transparency gets its own y,
                    // from 60 to 360.
                    int x = static_cast<int>(80 * c.scale) % 640, y = 60 + 100 * (bilinear * 2 + transparent);
                    // The transparency flag also serves as the mirror flag here, so the wide
                    // picture is mirrored in the transparent passes only.
                    DrawGraphRotated(x, y, c.scale, c.angle, wide, transparent, transparent);
                    DrawGraphRotated(640 - x, 480 - y, c.scale, c.angle, narrow, transparent, 0);
                    DrawGraphStretched(x, y, x + static_cast<int>(40 * c.scale), y + 31, wide, transparent);
                    // Both pairs of corners are reversed, which turns the stretched picture by
                    // half a turn.
                    DrawGraphStretched(x + 90, y + 40, x + 20, y + 9, wide, transparent);
                }
        SetBlendMode(0, 0);
        return std::vector<uint32_t>(GetScreenPixels(), GetScreenPixels() + 640 * 480);
    };
    bool was = render::SetSimd(true);
    std::vector<uint32_t> vector = scene();
    render::SetSimd(false);
    std::vector<uint32_t> plain = scene();
    render::SetSimd(was);
    size_t differ = 0;
    for (size_t i = 0; i < plain.size(); ++i) differ += plain[i] != vector[i];
    EXPECT_EQ(differ, 0u);
}

}  // namespace

namespace {

// A tile wipe's worth of overlapping opaque pictures: turned, magnified, clipped, unscaled and
// mirrored, with a blended picture in between that must land in order.
void OverlappingPictures(int tile, int photo) {
    SetBlendMode(0, 0);
    for (int i = 0; i < 9; ++i) {
        // Scale runs from 0.4 to 10.8, so later tiles bury much of the earlier ones, and every
        // second tile is mirrored. The result therefore depends on the drawing order.
        DrawGraphRotated(40 + 70 * i, 60 + 45 * (i % 4), 0.4 + 1.3 * i, 0.7 * i, tile, 0, i % 2);
        // Unscaled copies for i = 0, 3 and 6; the first starts at x = -7 and is clipped at the
        // left side.
        if (i % 3 == 0) DrawGraphAt(-7 + 71 * i, 400 - 30 * i, tile, 0);
    }
    DrawGraphRotated(320, 240, 1.0, 0.0, photo, 1, 0);
    SetBlendMode(1, 128);
    // Half-transparent, so its pixels depend on what lies beneath. Pictures drawn earlier have to
    // be in place before it, and the ones that follow must cover it.
    DrawGraphRotated(300, 200, 3.0, 0.2, tile, 0, 0);
    SetBlendMode(0, 0);
    DrawGraphRotated(630, 470, 6.5, 2.0, tile, 0, 0);
    DrawGraphRotated(500, 300, 1.0, 0.0, photo, 0, 1);
}

// BeginOpaqueLayer and EndOpaqueLayer may change how the pictures are drawn but not the outcome.
// The same sequence is drawn without and with the layer from the same backdrop, for both row loops
// and both samplings. All texels have alpha 255, so the pictures are truly opaque.
TEST(PlatformRender, OpaqueLayerDrawsWhatSeparateDrawsDraw) {
    HeadlessLibrary lib;
    std::vector<uint32_t> texels(12 * 10), photoTexels(40 * 30);
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u);
    for (size_t i = 0; i < photoTexels.size(); ++i)
        photoTexels[i] = 0xFF000000u | static_cast<uint32_t>(i * 40503u + 7u);
    const int tile = CreateGraphFromPixels(12, 10, texels.data());
    const int photo = CreateGraphFromPixels(40, 30, photoTexels.data());
    for (int simd = 0; simd < 2; ++simd)
        for (int bilinear = 0; bilinear < 2; ++bilinear) {
            bool was = render::SetSimd(simd != 0);
            SetSamplingMode(bilinear);
            FillScreen(0x203040);
            OverlappingPictures(tile, photo);
            const std::vector<uint32_t> separate = Snapshot();
            FillScreen(0x203040);
            BeginOpaqueLayer();
            OverlappingPictures(tile, photo);
            EndOpaqueLayer();
            // Taken only after the layer has ended. The test makes no claim about what the screen
            // holds while a layer is open.
            const std::vector<uint32_t> layered = Snapshot();
            render::SetSimd(was);
            size_t differ = 0;
            for (size_t i = 0; i < separate.size(); ++i) differ += separate[i] != layered[i];
            EXPECT_EQ(differ, 0u) << "simd " << simd << ", bilinear " << bilinear;
        }
    SetSamplingMode(0);
}

// The screen is painted white before a clear, so that any pixel the clear misses stands out from
// the black expected of it.
TEST(PlatformRender, ClearedScreenIsBlackWhereverTheFrameDoesNotDraw) {
    HeadlessLibrary lib;
    const uint32_t grey = 0xFF808080u;
    std::vector<uint32_t> full(640 * 480, 0xFF336699u);
    const int backdrop = CreateGraphFromPixels(640, 480, full.data());
    const int dot = CreateGraphFromPixels(1, 1, &grey);
    FillScreen(0xFFFFFF);
    ClearDrawTarget();
    // Read with no draw in between: a clear must take effect for a reader as well as for the next
    // draw.
    EXPECT_EQ(GetScreenPixel(10, 10), 0xFF000000u);
    FillScreen(0xFFFFFF);
    ClearDrawTarget();
    DrawGraphAt(5, 5, dot, 0);
    EXPECT_EQ(GetScreenPixel(5, 5), grey);
    EXPECT_EQ(GetScreenPixel(6, 5), 0xFF000000u);
    // A half-transparent draw of a full-screen picture blends with the cleared black.
    ClearDrawTarget();
    SetBlendMode(1, 128);
    DrawGraphAt(0, 0, backdrop, 0);
    SetBlendMode(0, 0);
    // Each channel is 128 / 255 of the backdrop's over black: 0x33 = 51 gives 26 = 0x1A, 0x66 =
    // 102 gives 51 = 0x33, and 0x99 = 153 gives 77 = 0x4D.
    EXPECT_EQ(GetScreenPixel(100, 100), 0xFF1A334Du);
    ClearDrawTarget();
    DrawGraphAt(0, 0, backdrop, 0);
    // An opaque picture of the screen's own size has to reach the very last pixel after a clear.
    EXPECT_EQ(GetScreenPixel(639, 479), 0xFF336699u);
}

}  // namespace

namespace {

// A picture whose ink fills only part of it is drawn with the clear rest cut away: every blend
// mode, tint, sampling, scale, turn and mirroring, clipped at the screen's edges, gives the pixels
// of the uncut draw, through the vector and the plain row loops. The ink is a block, or a disc whose
// corners the diagonal bounds cut off.
TEST(PlatformRender, InkCutDrawsWhatTheWholePictureDraws) {
    // The pitch is larger than the width, so four unused texels follow each row. Code that steps
    // by width instead of pitch would read a skewed picture.
    constexpr int kW = 40, kH = 30, kPitch = 44;
    struct Ink {
        bool disc;
        int x0, y0, x1, y1, sum0, sum1, diff0, diff1;
    };
    // x1 and y1 lie one past the ink, while the sums x + y and differences x - y are inclusive.
    // The block's sums run from 11 + 7 = 18 to 27 + 19 = 46. Its smallest difference is 11 - 17 =
    // -6, not 11 - 19 = -8, because (11, 19), (11, 18) and (12, 19) happen to be holes. In the
    // disc, (7, 6) from the centre is the furthest diagonal step, so sums are 35 - 13 = 22 to 35 +
    // 13 = 48.
    for (const Ink& ink :
         {Ink{false, 11, 7, 28, 20, 18, 46, -6, 20}, Ink{true, 11, 6, 30, 25, 22, 48, -8, 18}}) {
        std::vector<uint32_t> texels(static_cast<size_t>(kPitch) * kH, 0);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool inside = ink.disc ? (x - 20) * (x - 20) + (y - 15) * (y - 15) < 90
                                             : x >= 11 && x < 28 && y >= 7 && y < 20;
                if (!inside) continue;
                const uint32_t h = static_cast<uint32_t>(y * kW + x) * 2654435761u;
                // Setting this bit keeps alpha at 32 or more, so a texel meant as ink cannot come
                // out clear by chance and shift the bounds expected above.
                const uint32_t a = (h >> 24) | 0x20u;
                // Premultiplied, with clear holes inside the ink.
                texels[static_cast<size_t>(y) * kPitch + x] =
                    h % 5 == 0 ? 0u
                               : a << 24 | ((h & 0xFF) * a / 255) << 16 | (((h >> 8) & 0xFF) * a / 255) << 8 |
                                     ((h >> 16) & 0xFF) * a / 255;
            }
        render::Texture whole{texels.data(), kW, kH, kPitch};
        // Both textures point at the same texels. Only the copy is given ink bounds, so any
        // difference in the drawings comes from the cutting.
        render::Texture cut = whole;
        render::FindInk(cut);
        ASSERT_TRUE(cut.inkKnown);
        EXPECT_EQ(
            std::vector<int>({cut.inkX0, cut.inkY0, cut.inkX1, cut.inkY1, cut.inkSum0, cut.inkSum1,
                              cut.inkDiff0, cut.inkDiff1}),
            std::vector<int>({ink.x0, ink.y0, ink.x1, ink.y1, ink.sum0, ink.sum1, ink.diff0, ink.diff1}));

        struct Case {
            int mode, param, tint;
            bool bilinear;
            double scale, angle;
            bool mirror;
            int x, y;
        };
        const Case cases[] = {
            {2, 255, 255, false, 1.0, 0.0, false, 320, 240},
            {2, 255, 255, false, 12.5, 0.7, false, 300, 200},
            {2, 128, 255, false, 4.2, 2.1, true, 600, 20},
            {1, 200, 120, true, 3.3, -0.4, false, 10, 470},
            {3, 255, 255, true, 0.37, 1.0, false, 100, 100},
            {3, 90, 255, false, 7.9, 3.14159265358979, true, 320, 0},
            {4, 255, 200, false, 2.0, 0.0, true, -20, 240},
            {0, 0, 255, true, 16.0, 0.25, false, 640, 480},
            {2, 255, 255, true, 1.0, 0.0, false, 635, 3},
            {1, 255, 255, false, 0.05, 0.3, false, 50, 60},
            {2, 255, 255, false, 2.5, 0.785398, false, 330, 250},
            {1, 180, 255, true, 5.0, -2.3, true, 320, 240},
            {3, 255, 200, false, 1.6, 1.2, false, 0, 0},
        };
        // Each buffer carries kSurfacePadding extra entries after its 640 * 480 pixels. They are
        // not part of the picture and are left out of the comparison below.
        std::vector<uint32_t> a((640 * 480) + render::kSurfacePadding), b(a.size());
        for (int simd = 0; simd < 2; ++simd) {
            const bool was = render::SetSimd(simd != 0);
            for (const Case& c : cases) {
                // The backdrop varies from pixel to pixel, so a blend applied to a wrong pixel, or
                // a missing one, changes the result visibly.
                for (int i = 0; i < 640 * 480; ++i)
                    a[i] = b[i] = 0xFF000000u | static_cast<uint32_t>(i * 40503u);
                const render::DrawState state{
                    .mode = c.mode, .param = c.param, .tintR = c.tint, .bilinear = c.bilinear};
                const double m = c.mirror ? -1.0 : 1.0, co = std::cos(c.angle) * c.scale,
                             si = std::sin(c.angle) * c.scale;
                const double hx = kW / 2.0, hy = kH / 2.0;
                // Maps picture to screen so that the picture's middle lands on (c.x, c.y).
                // Mirroring flips only the x column. In the first case the corner (0, 0) goes to
                // (320 - 20, 240 - 15) = (300, 225).
                const render::Affine forward{co * m, -si, c.x - co * m * hx + si * hy,
                                             si * m, co,  c.y - si * m * hx - co * hy};
                render::Affine inverse;
                // The polygon is given in screen coordinates but texels are looked up from screen
                // pixels, so the draw needs the map the other way round.
                ASSERT_TRUE(render::InvertAffine(forward, inverse));
                render::Point poly[4];
                const double corners[4][2] = {{0, 0}, {kW, 0}, {kW, kH}, {0, kH}};
                for (int k = 0; k < 4; ++k)
                    poly[k] = {forward.a * corners[k][0] + forward.b * corners[k][1] + forward.c,
                               forward.d * corners[k][0] + forward.e * corners[k][1] + forward.f};
                for (auto* target : {&a, &b}) {
                    const render::Surface dst{target->data(), 640, 480, 640};
                    const render::Texture& tex = target == &a ? whole : cut;
                    // Drawn with transparency on, where clear texels leave the target alone and
                    // may be skipped. Drawn solid they would come out black, as
                    // ClearPictureDrawsOnlyWhenSolid shows.
                    render::DrawTexturedPolygon(dst, tex, poly, 4, inverse, true, state, c.bilinear);
                    // The unscaled copy has its own way of using the ink bounds, so it is laid
                    // over the polygon in the same comparison.
                    render::Blit(dst, tex, c.x - 17, c.y - 9, c.mirror, true, state);
                }
                size_t differ = 0;
                for (int i = 0; i < 640 * 480; ++i) differ += a[i] != b[i];
                EXPECT_EQ(differ, 0u) << "disc " << ink.disc << ", simd " << simd << ", mode " << c.mode
                                      << ", scale " << c.scale << ", angle " << c.angle;
            }
            render::SetSimd(was);
        }
    }
}

// Which pixels a polygon fills: those whose centres lie inside, a centre on a left or top edge
// counting in and one on a right or bottom edge out. Checked against an exact test of each centre for
// tall and turned quads (spans are worked out many rows at a time), slivers and quads half off the
// screen. Centres exactly on an edge are checked; those a hair off one are left out, where rounding
// may go either way.
TEST(PlatformRender, PolygonsFillThePixelsWhoseCentresLieInside) {
    constexpr int kW = 640, kH = 480;
    struct Quad {
        render::Point p[4];
    };
    // The first quad shows the edge rule in numbers: its sides pass through pixel centres at 10.5,
    // 20.5 and 30.5, so it fills columns 10..19 of rows 20..29. Column 20 and row 30 have their
    // centres on the right and bottom edges and stay empty.
    std::vector<Quad> quads = {
        {{{10.5, 20.5}, {20.5, 20.5}, {20.5, 30.5}, {10.5, 30.5}}},          // edges through centres
        {{{100, 0}, {300, 0}, {300, 480}, {100, 480}}},                      // the whole height
        {{{320, -50}, {600, 240}, {320, 530}, {40, 240}}},                   // a diamond past both ends
        {{{5.25, 100}, {5.75, 100}, {630.5, 380.5}, {630, 380.5}}},          // a thin slanted strip
        {{{-200, 150}, {900, 150.000001}, {900, 151}, {-200, 151.000001}}},  // near flat edges
        {{{600, 10}, {700, 10}, {700, 470.5}, {600, 470.5}}},                // off the right side
        {{{50, 70.5}, {90, 64.5}, {130, 140.5}, {60, 190.5}}},               // centre-row corners
    };
    // A fixed seed gives the same quads on each run, so the index in a failure message always
    // means the same shape. Dropping the low eight bits leaves 24, and dividing by 2^24 gives a
    // number from 0 up to but not including 1.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / 16777216.0;
    };
    for (int i = 0; i < 40; ++i) {
        // Centres reach past the screen on each side, and w and h are half sizes, so a quad can be
        // up to about 600 by 1000 pixels. Many are therefore clipped.
        const double cx = next() * 800 - 80, cy = next() * 600 - 60, w = next() * 300 + 1,
                     h = next() * 500 + 1, angle = next() * 6.3;
        const double co = std::cos(angle), si = std::sin(angle);
        Quad q;
        const double corners[4][2] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
        for (int k = 0; k < 4; ++k)
            q.p[k] = {cx + co * corners[k][0] - si * corners[k][1],
                      cy + si * corners[k][0] + co * corners[k][1]};
        quads.push_back(q);
    }
    const uint32_t white = 0xFFFFFFFFu;
    const render::Texture tex{&white, 1, 1, 1};
    // Sends each pixel to (0.5, 0.5), the middle of the only texel. A pixel is thus white exactly
    // when the polygon covers it, whatever the sampling does.
    const render::Affine map{0, 0, 0.5, 0, 0, 0.5};
    std::vector<uint32_t> target((kW * kH) + render::kSurfacePadding);
    for (int simd = 0; simd < 2; ++simd) {
        const bool was = render::SetSimd(simd != 0);
        for (size_t n = 0; n < quads.size(); ++n) {
            const render::Point* p = quads[n].p;
            std::fill(target.begin(), target.end(), 0xFF000000u);
            render::DrawTexturedPolygon({target.data(), kW, kH, kW}, tex, p, 4, map, false,
                                        render::DrawState{}, false);
            size_t wrong = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const long double px = x + 0.5L, py = y + 0.5L;
                    // The edges crossing the centre's row, [top, bottom) in y, give the row's span [left,
                    // right).
                    long double left = 1e30L, right = -1e30L, closest = 1e30L;
                    for (int k = 0; k < 4; ++k) {
                        const render::Point &a = p[k], &b = p[(k + 1) % 4];
                        // A flat edge bounds no row from the side, and the interpolation below
                        // would divide by zero for it.
                        if (a.y == b.y) continue;
                        const render::Point& top = a.y < b.y ? a : b;
                        const render::Point& bottom = a.y < b.y ? b : a;
                        // Taking the top end in and the bottom end out makes a centre on the
                        // height of a corner count for the edge below that corner, not for the one
                        // ending there. It also gives the rule that top edges count in and bottom
                        // edges out.
                        if (!(py >= top.y && py < bottom.y)) continue;
                        const long double at = top.x + (py - top.y) *
                                                           (static_cast<long double>(bottom.x) - top.x) /
                                                           (static_cast<long double>(bottom.y) - top.y);
                        // The quads are convex, so a row meets one edge on each side and the
                        // smallest and largest crossing bound the span. With no crossing, left
                        // stays above right and the pixel counts as outside.
                        left = std::min(left, at);
                        right = std::max(right, at);
                        closest = std::min(
                            {closest, std::fabs(at - px), std::fabs(py - top.y), std::fabs(py - bottom.y)});
                    }
                    const bool inside = px >= left && px < right;
                    const bool drawn = target[static_cast<size_t>(y) * kW + x] == white;
                    // A distance of exactly 0 is still checked, because the edge rule decides it.
                    // Only distances above 0 and below a millionth are passed over.
                    if (closest > 0 && closest < 1e-6L) continue;  // a hair off an edge
                    // Counts pixels wrongly filled and wrongly left empty alike.
                    wrong += inside != drawn;
                }
            EXPECT_EQ(wrong, 0u) << "quad " << n << ", simd " << simd;
        }
        render::SetSimd(was);
    }
}

// A picture with no ink draws nothing at all with transparency, and its black when drawn solid.
TEST(PlatformRender, ClearPictureDrawsOnlyWhenSolid) {
    // Each picture is drawn twice in the same place, once turned and scaled and once as a plain
    // copy. The transparent pass must leave the backdrop, and the solid pass must then cover it,
    // which also shows that the points read lie inside the pictures.
    HeadlessLibrary lib;
    const std::vector<uint32_t> clear(16 * 16, 0);
    const int g = CreateGraphFromPixels(16, 16, clear.data());
    FillScreen(0x406080);
    DrawGraphRotated(100, 100, 3.0, 0.5, g, 1, 0);
    DrawGraphAt(200, 200, g, 1);
    EXPECT_TRUE(Near(At(100, 100), {0x40, 0x60, 0x80}));
    EXPECT_TRUE(Near(At(205, 205), {0x40, 0x60, 0x80}));
    DrawGraphRotated(100, 100, 3.0, 0.5, g, 0, 0);
    DrawGraphAt(200, 200, g, 0);
    EXPECT_TRUE(Near(At(100, 100), {0, 0, 0}));
    EXPECT_TRUE(Near(At(205, 205), {0, 0, 0}));
}

}  // namespace

namespace {

// A one-colour picture copied unscaled is drawn as a fill: every blend mode, tint, transparency and
// colour (solid, half clear) gives the pixels of the copy, through the vector and the plain loops.
TEST(PlatformRender, OneColourCopyDrawsWhatTheCopyDraws) {
    constexpr int kW = 37, kH = 21;
    // The colours are premultiplied: in the half clear one, no channel exceeds the alpha of 0x80.
    for (uint32_t colour : {0xFF000000u, 0x80402010u, 0xFFC08040u}) {
        const std::vector<uint32_t> texels(static_cast<size_t>(kW) * kH, colour);
        // The fifth field is set only when the colour's alpha is 255. This texture does not go
        // through FindInk, so it serves as the ordinary copy to compare with.
        render::Texture plain{texels.data(), kW, kH, kW, colour >> 24 == 255};
        render::Texture one = plain;
        render::FindInk(one);
        ASSERT_TRUE(one.uniform);
        std::vector<uint32_t> a(64 * 48 + render::kSurfacePadding), b(a.size());
        for (int simd = 0; simd < 2; ++simd) {
            const bool was = render::SetSimd(simd != 0);
            for (int mode = 0; mode <= 4; ++mode)
                for (int tint = 0; tint < 2; ++tint)
                    for (int transparent = 0; transparent < 2; ++transparent) {
                        for (int i = 0; i < 64 * 48; ++i)
                            a[i] = b[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u);
                        // The parameter changes along with the tint, 77 without and 127 with it,
                        // and the mirror flag below follows the tint too. Mirroring cannot change
                        // a picture of one colour, but it must not shift the area filled.
                        const render::DrawState state{
                            .mode = mode, .param = 77 + 50 * tint, .tintR = 255, .tintG = tint ? 90 : 255};
                        // At (40, -5) the 37 x 21 picture crosses the top and right sides of the
                        // 64 x 48 target, leaving columns 40..63 of rows 0..15. The fill must be
                        // clipped to the same 24 x 16 pixels as the copy.
                        render::Blit({a.data(), 64, 48, 64}, plain, 40, -5, tint != 0, transparent != 0,
                                     state);
                        render::Blit({b.data(), 64, 48, 64}, one, 40, -5, tint != 0, transparent != 0, state);
                        // Compares the whole buffers, padding included. The padding starts as
                        // zeros in both, so the two draws must also leave it alike.
                        EXPECT_EQ(a, b) << "colour " << colour << " simd " << simd << " mode " << mode;
                    }
            render::SetSimd(was);
        }
    }
}

}  // namespace
