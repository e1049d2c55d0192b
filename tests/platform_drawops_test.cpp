// Rectangles and lines under blending, copies of the back screen, and handles released twice: what
// battle animations lean on when they veil the screen, draw sparks as lines and show the screen
// displaced.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/renderer.h"
#include "support/platform_harness.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(int x, int y) {
    uint32_t p = GetScreenPixel(x, y);
    return Rgb{int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
}

::testing::AssertionResult Near(Rgb got, Rgb want) {
    if (std::abs(got.r - want.r) <= 1 && std::abs(got.g - want.g) <= 1 && std::abs(got.b - want.b) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") want ("
                                         << want.r << "," << want.g << "," << want.b << ")";
}

uint32_t GraphPixel(int graph, int x, int y) {
    int w = 0, h = 0, pitch = 0;
    const uint32_t* px = GetGraphPixels(graph, &w, &h, &pitch);
    return px && x >= 0 && y >= 0 && x < w && y < h ? px[static_cast<size_t>(y) * pitch + x] : 0xDEADBEEFu;
}

struct BlendCase {
    const char* name;
    int mode, param;
    int tr, tg, tb;
    Rgb want;  // colour (200, 100, 50) over (64, 96, 128)
};

constexpr Rgb kUnder{64, 96, 128};
constexpr uint32_t kOver = 0xC86432u;

const BlendCase kBlendCases[] = {
    {"none", 0, 0, 255, 255, 255, {200, 100, 50}},
    {"alpha half", 1, 128, 255, 255, 255, {132, 98, 89}},
    {"alpha zero draws nothing", 1, 0, 255, 255, 255, kUnder},
    {"add half", 2, 128, 255, 255, 255, {164, 146, 153}},
    {"add full saturates", 2, 255, 255, 255, 255, {255, 196, 178}},
    {"subtract half", 3, 128, 255, 255, 255, {0, 46, 103}},
    {"subtract full", 3, 255, 255, 255, 255, {0, 0, 78}},
    {"tint under none", 0, 0, 255, 0, 128, {200, 0, 25}},
    {"tint under alpha", 1, 128, 128, 128, 128, {82, 73, 77}},
    {"tint under subtract", 3, 255, 0, 255, 0, {64, 0, 128}},
};

}  // namespace

TEST(PlatformDrawOps, FilledRectanglesBlendAndTintOverTheirWholeAreaOnly) {
    HeadlessLibrary lib;
    for (int simd = 0; simd < 2; ++simd) {
        bool was = render::SetSimd(simd != 0);
        for (const BlendCase& c : kBlendCases) {
            FillScreen(0x406080);
            SetBlendMode(c.mode, c.param);
            SetDrawTint(c.tr, c.tg, c.tb);
            EXPECT_EQ(DrawRectangle(100, 50, 140, 53, kOver, 1), 0);
            SetBlendMode(0, 0);
            SetDrawTint(255, 255, 255);
            for (int y = 50; y < 53; ++y)
                for (int x = 100; x < 140; ++x)
                    ASSERT_TRUE(Near(At(x, y), c.want)) << c.name << " simd " << simd << " at " << x << "," << y;
            for (auto [x, y] : {std::pair{99, 50}, {140, 50}, {100, 49}, {139, 53}})
                EXPECT_TRUE(Near(At(x, y), kUnder)) << c.name << " outside at " << x << "," << y;
        }
        render::SetSimd(was);
    }
}

TEST(PlatformDrawOps, LinesBlendLikeRectanglesAndKeepTheirThickness) {
    HeadlessLibrary lib;
    for (const BlendCase& c : kBlendCases) {
        FillScreen(0x406080);
        SetBlendMode(c.mode, c.param);
        SetDrawTint(c.tr, c.tg, c.tb);
        EXPECT_EQ(DrawLineSegment(20, 30, 60, 30, kOver, 1), 0);
        SetBlendMode(0, 0);
        SetDrawTint(255, 255, 255);
        for (int x = 20; x < 60; ++x) ASSERT_TRUE(Near(At(x, 30), c.want)) << c.name << " at x " << x;
        EXPECT_TRUE(Near(At(40, 29), kUnder)) << c.name;
        EXPECT_TRUE(Near(At(40, 31), kUnder)) << c.name;
    }
    // A thick diagonal: pixels on its axis are drawn once (add half lands exactly once), those well
    // off it are not.
    FillScreen(0x406080);
    SetBlendMode(2, 128);
    DrawLineSegment(100, 100, 160, 160, kOver, 4);
    SetBlendMode(0, 0);
    for (int t = 2; t < 58; ++t) ASSERT_TRUE(Near(At(100 + t, 100 + t), {164, 146, 153})) << t;
    EXPECT_TRUE(Near(At(130, 125), kUnder));
    EXPECT_TRUE(Near(At(125, 130), kUnder));
}

TEST(PlatformDrawOps, CopyScreenTakesTheScreenAsDrawnSoFar) {
    HeadlessLibrary lib;
    const uint32_t teal = 0xFF208080u;
    const int tile = CreateGraphFromPixels(1, 1, &teal);
    FillScreen(0x102030);
    // A picture still gathered in an opaque layer is part of the screen the copy sees.
    BeginOpaqueLayer();
    DrawGraphStretched(10, 10, 20, 20, tile, 0);
    const int copy = CreateBlankGraph(30, 20, 0);
    ASSERT_GT(copy, 0);
    ASSERT_EQ(CopyScreenToGraph(5, 5, 35, 25, copy, 1), 0);
    EndOpaqueLayer();
    EXPECT_EQ(GraphPixel(copy, 0, 0), 0xFF102030u);
    EXPECT_EQ(GraphPixel(copy, 5, 5), teal);
    EXPECT_EQ(GraphPixel(copy, 14, 14), teal);
    EXPECT_EQ(GraphPixel(copy, 15, 15), 0xFF102030u);
    // Drawing after the copy leaves it as it was; drawn elsewhere it shows what was copied.
    DrawRectangle(0, 0, 640, 480, 0xFFFFFF, 1);
    EXPECT_EQ(GraphPixel(copy, 5, 5), teal);
    ASSERT_EQ(DrawGraphAt(300, 200, copy, 1), 0);
    EXPECT_EQ(GetScreenPixel(305, 205), teal);
    EXPECT_EQ(GetScreenPixel(300, 200), 0xFF102030u);
    EXPECT_EQ(GetScreenPixel(330, 200), 0xFFFFFFFFu);
    // The next copy into the same graph shows the screen anew.
    FillScreen(0x405060);
    ASSERT_EQ(CopyScreenToGraph(5, 5, 35, 25, copy, 1), 0);
    EXPECT_EQ(GraphPixel(copy, 5, 5), 0xFF405060u);
}

TEST(PlatformDrawOps, CopyScreenKeepsToTheScreenAndTheGraph) {
    HeadlessLibrary lib;
    FillScreen(0x102030);
    // Past the screen's edge the blank graph stays clear, and draws nothing there.
    const int edge = CreateBlankGraph(8, 4, 0);
    ASSERT_EQ(CopyScreenToGraph(636, 0, 644, 4, edge, 1), 0);
    EXPECT_EQ(GraphPixel(edge, 3, 0), 0xFF102030u);
    EXPECT_EQ(GraphPixel(edge, 4, 0), 0u);
    FillScreen(0xFFFFFF);
    DrawGraphAt(0, 0, edge, 1);
    EXPECT_EQ(GetScreenPixel(3, 0), 0xFF102030u);
    EXPECT_EQ(GetScreenPixel(4, 0), 0xFFFFFFFFu);
    // A rectangle larger than the graph fills the graph and goes no further; a sub-graph takes the
    // copy into its own window of the source only.
    FillScreen(0x102030);
    const int small = CreateBlankGraph(2, 2, 0);
    const int sheet = CreateBlankGraph(6, 6, 0);
    const int window = CreateSubGraph(2, 2, 2, 2, sheet);
    ASSERT_EQ(CopyScreenToGraph(0, 0, 100, 100, small, 1), 0);
    ASSERT_EQ(CopyScreenToGraph(0, 0, 2, 2, window, 1), 0);
    EXPECT_EQ(GraphPixel(small, 1, 1), 0xFF102030u);
    EXPECT_EQ(GraphPixel(sheet, 2, 2), 0xFF102030u);
    EXPECT_EQ(GraphPixel(sheet, 3, 3), 0xFF102030u);
    EXPECT_EQ(GraphPixel(sheet, 1, 1), 0u);
    EXPECT_EQ(GraphPixel(sheet, 4, 4), 0u);
    EXPECT_EQ(CreateBlankGraph(0, 4, 0), -1);
    EXPECT_EQ(CreateBlankGraph(4, -1, 0), -1);
}

TEST(PlatformDrawOps, AHandleReleasedTwiceLeavesWhatWasLoadedSince) {
    HeadlessLibrary lib;
    const std::string bell = std::string(TESTDATA_DIR) + "/audio/bell.oga";
    const uint32_t red = 0xFFFF0000u;
    // As when an animation cut short frees its pictures and sounds and its destructor frees them again.
    const int picture = CreateGraphFromPixels(1, 1, &red);
    const int copy = CreateBlankGraph(4, 4, 0);
    const int sound = LoadSoundFile(bell.c_str(), 3, -1);
    ASSERT_GT(sound, 0);
    EXPECT_EQ(ReleaseGraph(picture, 0), 0);
    EXPECT_EQ(ReleaseGraph(copy, 0), 0);
    EXPECT_EQ(ReleaseSoundHandle(sound, 0), 0);
    const int laterPicture = CreateGraphFromPixels(1, 1, &red);
    const int laterCopy = CreateBlankGraph(4, 4, 0);
    const int laterSound = LoadSoundFile(bell.c_str(), 3, -1);
    for (int later : {laterPicture, laterCopy, laterSound})
        for (int old : {picture, copy, sound}) ASSERT_NE(later, old);
    EXPECT_EQ(ReleaseGraph(picture, 0), -1);
    EXPECT_EQ(ReleaseGraph(copy, 0), -1);
    EXPECT_EQ(ReleaseSoundHandle(sound, 0), -1);
    FillScreen(0);
    EXPECT_EQ(DrawGraphAt(0, 0, laterPicture, 1), 0);
    EXPECT_EQ(GetScreenPixel(0, 0), red);
    EXPECT_EQ(CopyScreenToGraph(0, 0, 4, 4, laterCopy, 1), 0);
    EXPECT_EQ(GraphPixel(laterCopy, 0, 0), red);
    EXPECT_EQ(PlaySoundHandle(laterSound, kPlayBackground, 1), 0);
    EXPECT_EQ(IsSoundPlaying(laterSound), 1);
}

// With pixels off the calls are recorded as ever and the screen keeps what it held; on again, the
// same calls draw.
TEST(PlatformDrawOps, WithPixelsOffEveryDrawingIsRecordedAndTheScreenKeepsWhatItHeld) {
    HeadlessLibrary lib;
    const uint32_t teal = 0xFF208080u;
    const int tile = CreateGraphFromPixels(1, 1, &teal);
    const auto drawAll = [tile] {
        DrawGraphAt(10, 10, tile, 0);
        DrawGraphStretched(20, 20, 60, 60, tile, 0);
        DrawGraphRotated(100, 100, 8.0, 0.5, tile, 0, 0);
        DrawGraphWarped(200, 10, 260, 20, 250, 70, 190, 60, tile, 0);
        DrawRectangle(300, 300, 340, 340, 0xFFFFFF, 1);
        DrawLineSegment(400, 100, 460, 160, 0xFFFFFF, 4);
        DrawFormattedText(20, 400, 0xFFFFFF, "%s", "Ink");
        BeginOpaqueLayer();
        DrawGraphStretched(500, 400, 600, 470, tile, 0);
        EndOpaqueLayer();
    };
    FillScreen(0x102030);
    StartRecording();
    ClearRecordedCalls();
    SetPixelsDrawn(false);
    drawAll();
    SetPixelsDrawn(true);
    const std::size_t recorded = GetRecordedCalls().size();
    EXPECT_GE(recorded, 8u);
    for (int y = 0; y < 480; y += 3)
        for (int x = 0; x < 640; x += 3) ASSERT_EQ(GetScreenPixel(x, y), 0xFF102030u) << x << ", " << y;
    ClearRecordedCalls();
    drawAll();
    EXPECT_EQ(GetRecordedCalls().size(), recorded);
    StopRecording();
    for (const auto& [x, y] : {std::pair{10, 10}, {40, 40}, {320, 320}, {550, 430}})
        EXPECT_NE(GetScreenPixel(x, y), 0xFF102030u) << x << ", " << y;
}
