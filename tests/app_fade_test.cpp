// Screen transitions: timing of CSystem::Fade and what it draws.
#include <gtest/gtest.h>

#include "app/system.h"
#include "support/platform_harness.h"

namespace {

// Call numbers count from 1, so a 0 in firstOne or noneAfter means the event did not happen within
// the run.
struct Counts {
    int firstOne = 0;
    int ones = 0;
    int noneAfter = 0;
};

// Writes the mode and counter straight into the system, so a run starts at counter 0 whatever the
// previous one left behind and one CSystem can serve several runs.
Counts RunTransition(CSystem& s, int mode, int calls) {
    s.fadeMode = mode;
    s.fadeCounter = 0;
    Counts c;
    for (int call = 1; call <= calls; ++call) {
        if (s.Fade() == 1) {
            ++c.ones;
            if (c.firstOne == 0) c.firstOne = call;
        }
        if (s.fadeMode == kFadeNone && c.noneAfter == 0) c.noneAfter = call;
    }
    return c;
}

TEST(AppFade, TransitionTimings) {
    HeadlessLibrary library;
    CSystem s;
    EXPECT_EQ(s.fadeMode, kFadeIn);
    EXPECT_EQ(s.fadeCounter, 36);
    for (int call = 1; call <= 37; ++call) EXPECT_EQ(s.Fade(), 0);
    EXPECT_EQ(s.fadeMode, kFadeNone);

    // The single 1 comes on call 36 although the run goes on to 120. The mode reaches kFadeNone 38
    // calls later, at 74, and the warp keeps the same gap: 98 - 60 = 38.
    Counts out = RunTransition(s, kFadeOut, 120);
    EXPECT_EQ(out.firstOne, 36);
    EXPECT_EQ(out.ones, 1);
    EXPECT_EQ(out.noneAfter, 74);
    Counts warp = RunTransition(s, kFadeWarp, 150);
    EXPECT_EQ(warp.firstOne, 60);
    EXPECT_EQ(warp.ones, 1);
    EXPECT_EQ(warp.noneAfter, 98);
}

TEST(AppFade, NoneDrawsNothing) {
    HeadlessLibrary library;
    CSystem s;
    s.fadeMode = kFadeNone;
    StartRecording();
    EXPECT_EQ(s.Fade(), 0);
    StopRecording();
    EXPECT_TRUE(GetRecordedCalls().empty());
}

TEST(AppFade, WipeTilesByDiagonal) {
    HeadlessLibrary library;
    CSystem s;
    s.fadeMode = kFadeOut;
    s.fadeCounter = 33;  // the next call draws counter 34: the last tile (d = 33) just enters
    StartRecording();
    s.Fade();
    StopRecording();
    // Tiles are 32 pixels square, 20 across and 15 down, 300 in all, and d is column plus row. The
    // last one, column 19 and row 14, has d = 33 and its centre at (624, 464).
    int rotated = 0, plain = 0;
    bool lastTile = false;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if (c.op == "DrawGraphRotated") {
            ++rotated;
            if (c.args[0] == 32 * 19 + 16 && c.args[1] == 32 * 14 + 16) lastTile = true;
        }
        if (c.op == "DrawGraphAt") ++plain;
    }
    EXPECT_TRUE(lastTile);
    // d < 4 are settled (c > d + 30): 1 + 2 + 3 + 4 tiles
    EXPECT_EQ(plain, 10);
    EXPECT_EQ(rotated, 300 - 10);
}

TEST(AppFade, WarpCapturesOnceAndDarkens) {
    HeadlessLibrary library;
    CSystem s;
    s.fadeMode = kFadeWarp;
    s.fadeCounter = 0;
    StartRecording();
    for (int i = 0; i < 60; ++i) s.Fade();
    StopRecording();
    int captures = 0;
    std::vector<double> subtract;
    bool lastBlendNone = false;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if (c.op == "CopyScreenToGraph") ++captures;
        if (c.op == "SetBlendMode") {
            if (static_cast<int>(c.args[0]) == kBlendSubtract) subtract.push_back(c.args[1]);
            // Overwritten at each SetBlendMode, so it ends up describing the last one: a subtract
            // mode left on would darken whatever is drawn next.
            lastBlendNone = static_cast<int>(c.args[0]) == kBlendNone;
        }
    }
    EXPECT_EQ(captures, 1);
    ASSERT_EQ(subtract.size(), 15u);
    EXPECT_EQ(subtract.front(), 18);
    EXPECT_TRUE(lastBlendNone);
}

}  // namespace
