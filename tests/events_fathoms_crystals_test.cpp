// The crystal puzzles of the Bone Reef (fathom 22) and the Root Gardens (fathom 24): the number the
// Gardens' crystals spell against every barrier, a switch's two answers and the pair of events on
// one cell, the Reef's gate tiles and where they set the party down, the three bone bells, the
// remembering barriers before and after their talks, and every text in its box.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/shell/game.h"
#include "events/content/crystals.h"
#include "events/frame/event_factory.h"
#include "events/frame/event_scene.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/platform_harness.h"
#include "support/road_steer.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

// Where the step machine stands after a frame.
struct FrameState {
    int frame;
    int step;
    int tick;
};

class CrystalEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.system->fadeMode = kFadeNone;
        world.dungeon->active = 0;
    }
    void TearDown() override { ClearRecordedCalls(); }

    // The event of an id armed on its floor, the party on (x, y) having stepped there facing `facing`.
    std::unique_ptr<CEvent> Make(int id, int x, int y, int facing = Direction::north) {
        States()[id] = EventState::armed;
        world.dungeon->eventFacing = facing;
        world.dungeon->facing = facing;
        return MakeEventOn(world, id / 100, id, x, y);
    }
    // Runs frames with decide pressed on the listed frames (counted from 1) until the event ends;
    // each frame's step and tick are kept. The frame it ended on, or -1.
    int Run(CEvent& ev, const std::set<int>& decideOn, int maxFrames = 1000) {
        trace.clear();
        for (int f = 1; f <= maxFrames; ++f) {
            if (decideOn.count(f)) {
                world.Press(kButtonDecide);
            } else {
                world.Release();
            }
            const int done = ev.Update();
            trace.push_back({f, ev.step, ev.tick});
            if (f % 64 == 0) ClearRecordedCalls();
            if (done == 1) return f;
        }
        return -1;
    }
    // Decide every other frame until the event ends.
    int Play(CEvent& ev, int maxFrames = 3000) {
        std::set<int> every;
        for (int f = 2; f <= maxFrames; f += 2) every.insert(f);
        return Run(ev, every, maxFrames);
    }
    void ExpectFrames(const std::vector<FrameState>& want) {
        for (const FrameState& w : want) {
            ASSERT_LE(static_cast<std::size_t>(w.frame), trace.size()) << "frame " << w.frame;
            const FrameState& got = trace[w.frame - 1];
            EXPECT_EQ(got.step, w.step) << "frame " << w.frame;
            EXPECT_EQ(got.tick, w.tick) << "frame " << w.frame;
        }
    }
    std::int32_t* States() { return world.events->eventState; }
    std::pair<int, int> Cell() const { return {world.dungeon->x, world.dungeon->y}; }

    TownWorld world;
    std::vector<FrameState> trace;
};

// ---- The Gardens' code ----------------------------------------------------------------------------

// Every code 0 to 7 against every barrier: only the barrier whose number the crystals spell lets the
// party walk on; the others set it back the way it came.
TEST_F(CrystalEventsTest, EachGardenBarrierOpensForItsOwnNumberOnly) {
    for (int code = 0; code < 8; ++code) {
        for (int k = 0; k < 3; ++k) {
            const bool lit = (code >> k) & 1;
            States()[2409 + k] = lit ? EventState::armed : EventState::off;
            States()[2412 + k] = lit ? EventState::off : EventState::armed;
        }
        ASSERT_EQ(CrystalCode(States(), kGardenCrystals), code);
        for (int barrier = 2415; barrier <= 2422; ++barrier) {
            SCOPED_TRACE(testing::Message() << "code " << code << " barrier " << barrier);
            auto ev = Make(barrier, 20, 20, Direction::north);
            ASSERT_NE(ev, nullptr);
            EXPECT_EQ(Run(*ev, {1}), 82);
            const bool passes = barrier - 2415 == code;
            EXPECT_EQ(Cell(), std::make_pair(20, passes ? 19 : 21));
            EXPECT_EQ(States()[barrier], EventState::armed);
        }
    }
}

TEST_F(CrystalEventsTest, OnlyTheLitEventsOfTheCrystalsCount) {
    struct Case {
        int lit[3];   // states of 2409..2411
        int dark[3];  // states of 2412..2414
        int code;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}, 0}, {{1, 0, 0}, {0, 1, 1}, 1},
        {{0, 0, 1}, {1, 1, 0}, 4}, {{2, 1, 0}, {0, 0, 1}, 3},  // a lit event marked done still counts
        {{0, 0, 0}, {2, 2, 2}, 0},                             // dark events never add
        {{1, 1, 1}, {1, 1, 1}, 7},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 3; ++k) {
            States()[2409 + k] = c.lit[k];
            States()[2412 + k] = c.dark[k];
        }
        EXPECT_EQ(CrystalCode(States(), kGardenCrystals), c.code);
    }
}

// The barrier works the same in all four directions: on along the way the party walked, or back.
TEST_F(CrystalEventsTest, AGardenBarrierCarriesOnOrSetsBackByTheFacing) {
    struct Case {
        int facing;
        bool open;
        int x, y;
    };
    const Case cases[] = {
        {Direction::west, true, 30, 27},  {Direction::west, false, 32, 27},
        {Direction::south, true, 31, 28}, {Direction::south, false, 31, 26},
        {Direction::east, true, 32, 27},  {Direction::east, false, 30, 27},
        {Direction::north, true, 31, 26}, {Direction::north, false, 31, 28},
    };
    for (const Case& c : cases) {
        States()[2409] = c.open ? EventState::off : EventState::armed;  // 2415 wants zero
        auto ev = Make(2415, 31, 27, c.facing);
        world.dungeon->facing = (c.facing + 1) % 4;  // a press on the frame it fired turned the party
        EXPECT_EQ(Run(*ev, {1}), 82);
        EXPECT_EQ(Cell(), std::make_pair(c.x, c.y)) << c.facing << " " << c.open;
        EXPECT_EQ(world.dungeon->facing, (c.facing + 1) % 4);
    }
}

TEST_F(CrystalEventsTest, AGardenBarrierLeavesItsNoticeCounterWhereItStands) {
    world.system->work[kWorkNotice] = 0;
    auto ev = Make(2416, 17, 44);
    Run(*ev, {12});
    ExpectFrames({{1, 0, 1},
                  {4, 0, 4},
                  {11, 0, 4},
                  {12, 10, 0},
                  {13, 10, 1},
                  {51, 10, 39},
                  {52, 20, 40},
                  {53, 30, 40},
                  {92, 30, 1},
                  {93, 30, 0}});
    EXPECT_EQ(trace.size(), 93u);
    EXPECT_EQ(world.system->work[kWorkNotice], 8);
    // The next barrier's notice is opaque from its first frame.
    auto next = Make(2417, 17, 27);
    ClearRecordedCalls();
    world.Release();
    next->Update();
    bool opaque = false;
    for (const RecordedCall& c : GetRecordedCalls())
        opaque = opaque || (c.op == "SetBlendMode" && c.args[0] == kBlendAlpha && c.args[1] == 256);
    EXPECT_TRUE(opaque);
}

// ---- Crystal switches -----------------------------------------------------------------------------

// The frames of a switch answered yes: page 20 goes on with page 10's tick, the buttons slide for
// five frames without reading a key, and the answer's page stands at rest from its first frame.
TEST_F(CrystalEventsTest, ASwitchAnsweredYesHandsItsCellToTheOtherEvent) {
    States()[2217] = EventState::off;
    auto ev = Make(2221, 26, 41);
    ASSERT_NE(ev, nullptr);
    EXPECT_EQ(ev->lastGraph, 2);
    // Decide on the first frames of the slide is not read; the first read is the frame after.
    EXPECT_EQ(Run(*ev, {1, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), 15);
    ExpectFrames({{1, 10, 0},
                  {2, 10, 1},
                  {3, 20, 2},
                  {4, 20, 3},
                  {5, 20, 4},
                  {6, 30, 0},
                  {7, 40, 0},
                  {8, 40, 1},
                  {11, 40, 4},
                  {12, 50, 5},
                  {13, 100, 4},
                  {14, 110, 0}});
    EXPECT_EQ(States()[2221], EventState::off);
    EXPECT_EQ(States()[2217], EventState::armed);
    EXPECT_EQ(world.events->running, 0);
    EXPECT_EQ(world.dungeon->active, 1);
    // The lit event of the same cell now runs there, with its own page 20, and switches back.
    auto back = Make(2217, 26, 41);
    EXPECT_GT(Play(*back), 0);
    EXPECT_EQ(States()[2217], EventState::off);
    EXPECT_EQ(States()[2221], EventState::armed);
}

TEST_F(CrystalEventsTest, ASwitchAnsweredNoWritesNothing) {
    // A dark event of the Reef and a lit one of the Gardens, each with the other event of its pair off.
    const int cases[][4] = {{2222, 2218, 26, 43}, {2410, 2413, 34, 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        States()[c[1]] = EventState::off;
        auto ev = Make(c[0], c[2], c[3]);
        int done = 0;
        for (int f = 1; f <= 40 && done == 0; ++f) {
            // Decide through the pages, cancel once the buttons rest, decide on the last page.
            if (ev->step == 50) {
                world.Press(kButtonCancel);
            } else if (ev->step != 40) {
                world.Press(kButtonDecide);
            } else {
                world.Release();
            }
            const int before = ev->step;
            done = ev->Update();
            if (before == 50) {
                EXPECT_EQ(ev->step, 200);
            }
        }
        EXPECT_EQ(done, 1);
        EXPECT_EQ(States()[c[0]], EventState::armed);
        EXPECT_EQ(States()[c[1]], EventState::off);
    }
}

TEST_F(CrystalEventsTest, TheAnswerButtonsSlideInFromTheRight) {
    auto ev = Make(2223, 22, 41);
    Run(*ev, {1, 3, 6, 7}, 7);
    const int button = 9001;  // a handle of its own, apart from every other picture drawn
    world.system->lChoicesImage = button;
    std::vector<int> xs;
    for (int f = 8; f <= 13; ++f) {
        ClearRecordedCalls();
        world.Release();
        ev->Update();
        for (const RecordedCall& c : GetRecordedCalls())
            if (c.op == "DrawGraphAt" && c.args[2] == button) xs.push_back(static_cast<int>(c.args[0]));
    }
    EXPECT_EQ(xs, (std::vector<int>{580, 580, 540, 540, 500, 500, 460, 460, 420, 420, 420, 420}));
}

// ---- The Reef's gate tiles ------------------------------------------------------------------------

TEST_F(CrystalEventsTest, AGateTileCarriesThePartyToItsTwinOrSetsItBack) {
    struct Case {
        int id;
        int x, y, facing;
        int crystalLit;  // the lit event of the crystal the tile reads
        bool lit;
        int endX, endY;
    };
    const Case cases[] = {
        {2225, 24, 34, Direction::north, 2217, true, 24, 33},
        {2225, 24, 34, Direction::north, 2217, false, 24, 35},
        {2226, 24, 33, Direction::south, 2217, true, 24, 34},
        {2226, 24, 33, Direction::south, 2217, false, 24, 32},
        {2229, 28, 36, Direction::north, 2220, false, 28, 35},
        {2229, 28, 36, Direction::north, 2220, true, 28, 37},
        {2231, 14, 33, Direction::east, 2219, false, 15, 33},
        {2232, 15, 33, Direction::west, 2219, true, 16, 33},
        {2252, 30, 19, Direction::north, 2219, false, 30, 17},  // two cells on, over (30, 18)
        {2251, 30, 17, Direction::south, 2219, false, 30, 19},
        {2253, 32, 14, Direction::east, 2220, true, 33, 14},
        {2237, 7, 22, Direction::west, 2218, false, 8, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        States()[c.crystalLit] = c.lit ? EventState::armed : EventState::off;
        States()[c.crystalLit + 4] = c.lit ? EventState::off : EventState::armed;
        world.system->work[kWorkNotice] = 5;
        auto ev = Make(c.id, c.x, c.y, c.facing);
        EXPECT_EQ(ev->lastGraph, 0);
        EXPECT_EQ(Run(*ev, {1}), 82);
        EXPECT_EQ(Cell(), std::make_pair(c.endX, c.endY));
        EXPECT_EQ(States()[c.id], EventState::armed);
        EXPECT_EQ(world.system->work[kWorkNotice], 0) << "each tile's notice fades in anew";
        EXPECT_EQ(world.dungeon->observedMap[c.endY][c.endX], 1);
    }
}

TEST_F(CrystalEventsTest, AGateTileWaitsOnItsNoticeUnderAFaintVeil) {
    auto ev = Make(2243, 24, 26);
    std::vector<int> veil;
    for (int f = 1; f <= 5; ++f) {
        ClearRecordedCalls();
        world.Release();
        ev->Update();
        int strength = -1;
        for (const RecordedCall& c : GetRecordedCalls())
            if (c.op == "SetBlendMode" && c.args[0] == kBlendAdd) strength = static_cast<int>(c.args[1]);
        veil.push_back(strength);
    }
    EXPECT_EQ(veil, (std::vector<int>{7, 14, 21, 28, 28}));
    EXPECT_EQ(world.system->work[kWorkNotice], 5);
    EXPECT_EQ(ev->step, 0);
}

// ---- The bone bells -------------------------------------------------------------------------------

TEST_F(CrystalEventsTest, EachBoneBellRingsOnceAndTheThreeOpenTheSealedWay) {
    const int bells[][3] = {{2257, 5, 16}, {2258, 39, 34}, {2259, 27, 9}};
    for (const auto& b : bells) {
        SCOPED_TRACE(b[0]);
        const int before = world.system->work[kWorkNotice];
        auto ev = Make(b[0], b[1], b[2]);
        EXPECT_EQ(ev->lastGraph, 2);
        // Decide before the notice has stood sixty frames is ignored.
        std::set<int> presses = {1, 30, 59, 60, 62, 64, 66, 68, 70};
        EXPECT_EQ(Run(*ev, presses), 70);
        ExpectFrames({{59, 0, 59}, {60, 10, 0}, {61, 10, 1}, {62, 20, 0}});
        EXPECT_EQ(States()[b[0]], EventState::done);
        EXPECT_EQ(world.dungeon->state, DungeonState::partyLeave);
        EXPECT_EQ(world.events->running, 0);
        // The counter is left at eight for whatever notice comes next.
        EXPECT_EQ(world.system->work[kWorkNotice], before < 8 ? 8 : before);
        EXPECT_EQ(scene::AllDone(*world.events, std::vector<int>{2257, 2258, 2259}), b[0] == 2259);
        world.dungeon->state = DungeonState::idle;
    }
}

// A gate's notice after a bell's stands at full strength at once; the gate clears its counter as it
// ends, so the gate after it fades in again from 32.
TEST_F(CrystalEventsTest, AGateNoticeFollowsTheCounterTheBellLeft) {
    auto firstAlpha = [&](int id, int x, int y) {
        auto ev = Make(id, x, y);
        ClearRecordedCalls();
        world.Release();
        ev->Update();
        int alpha = -1;
        for (const RecordedCall& c : GetRecordedCalls())
            if (c.op == "SetBlendMode" && c.args[0] == kBlendAlpha && c.args[1] != 200)
                alpha = static_cast<int>(c.args[1]);
        Run(*ev, {1});
        return alpha;
    };
    world.system->work[kWorkNotice] = 0;
    auto bell = Make(2258, 39, 34);
    ASSERT_GT(Play(*bell), 0);
    EXPECT_EQ(firstAlpha(2241, 33, 36), 256);
    EXPECT_EQ(firstAlpha(2242, 33, 37), 32);
}

// ---- The Gardens' remembering barriers ------------------------------------------------------------

TEST_F(CrystalEventsTest, ARememberingBarrierSendsBackUntilItsTalkIsDone) {
    const int barriers[][4] = {{2426, 2110, 15, 27}, {2427, 2207, 15, 24}, {2428, 2306, 15, 15}};
    std::set<std::string> ownLines;
    for (const auto& b : barriers) {
        SCOPED_TRACE(b[0]);
        for (int talk : {EventState::off, EventState::armed}) {
            States()[b[1]] = talk;
            auto ev = Make(b[0], b[2], b[3], Direction::north);
            EXPECT_EQ(ev->lastGraph, 3);
            EXPECT_GT(Play(*ev), 0);
            ExpectFrames({{1, 10, 0}, {41, 20, 40}, {42, 30, 40}, {82, 40, 0}});
            EXPECT_EQ(Cell(), std::make_pair(b[2], b[3] + 1));
            EXPECT_EQ(States()[b[0]], EventState::armed);
        }
        States()[b[1]] = EventState::done;
        auto ev = Make(b[0], b[2], b[3], Direction::north);
        std::set<std::string> own;
        for (int f = 1; f <= 400; ++f) {
            if (f % 2 == 0) {
                world.Press(kButtonDecide);
            } else {
                world.Release();
            }
            const int step = ev->step;
            ClearRecordedCalls();
            const int done = ev->Update();
            // The lines that differ from barrier to barrier: page 110's second and page 170's first.
            for (const RecordedCall& c : GetRecordedCalls())
                if (c.op == "DrawFormattedText" && ((step == 110 && c.args[0] == 128 && c.args[1] == 247) ||
                                                    (step == 170 && c.args[0] == 208 && c.args[1] == 230)))
                    own.insert(c.text);
            if (done == 1) break;
        }
        ownLines.insert(own.begin(), own.end());
        EXPECT_EQ(own.size(), 2u);
        EXPECT_EQ(Cell(), std::make_pair(b[2], b[3] - 1));
        EXPECT_EQ(States()[b[0]], EventState::armed);
        EXPECT_EQ(States()[b[1]], EventState::done);
    }
    EXPECT_EQ(ownLines.size(), 6u) << "each barrier remembers its own talk";
}

// Two pages stand before the carry-on veil and four after it; the veil never covers a page.
TEST_F(CrystalEventsTest, ARememberingBarrierTalksBeforeAndAfterItsVeil) {
    States()[2110] = EventState::done;
    auto ev = Make(2426, 15, 27, Direction::north);
    std::vector<int> pages;
    std::vector<int> veiledSteps;
    for (int f = 1; f <= 400; ++f) {
        const int step = ev->step;
        if (f % 2 == 0 && step != 120 && step != 130 && step != 140) {
            world.Press(kButtonDecide);
        } else {
            world.Release();
        }
        ClearRecordedCalls();
        const int done = ev->Update();
        for (const RecordedCall& c : GetRecordedCalls())
            if (c.op == "SetBlendMode" && c.args[0] == kBlendAdd) veiledSteps.push_back(ev->step);
        if (pages.empty() || pages.back() != step) pages.push_back(step);
        if (done == 1) break;
    }
    EXPECT_EQ(pages, (std::vector<int>{0, 100, 110, 120, 130, 140, 150, 160, 170, 180}));
    for (int s : veiledSteps) EXPECT_TRUE(s >= 120 && s <= 140) << s;
    EXPECT_FALSE(veiledSteps.empty());
    EXPECT_EQ(Cell(), std::make_pair(15, 26));
}

// ---- Texts ----------------------------------------------------------------------------------------

TEST_F(CrystalEventsTest, EveryTextFitsItsBox) {
    for (const char* folder : {"img", "img2"}) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directory_symlink(std::filesystem::path(GAME_DATA_DIR) / folder, folder, ec);
    }
    *world.system = CSystem();
    DrawnLines seen;
    auto collect = [&] {
        seen.Collect();
    };
    auto play = [&](int id, bool cancel) {
        auto ev = Make(id, 20, 20);
        for (int f = 1; f <= 600; ++f) {
            if (f % 2 == 1) {
                world.Release();
            } else {
                world.Press(cancel && ev->step == 50 ? kButtonCancel : kButtonDecide);
            }
            const int done = ev->Update();
            collect();
            if (done == 1) return;
        }
        ADD_FAILURE() << id << " did not end";
    };
    for (int id = 2217; id <= 2259; ++id) play(id, false);
    for (int id = 2409; id <= 2422; ++id) play(id, id <= 2414);
    for (int id = 2426; id <= 2428; ++id) {
        play(id, false);
        for (int talk : {2110, 2207, 2306}) States()[talk] = EventState::done;
        play(id, false);
    }
    const int checked = seen.ExpectEachFits(*world.system);
    EXPECT_GT(checked, 60);
    for (const CrystalTextSet& set : CrystalTexts())
        for (const TalkPage& p : set.pages)
            for (const char* line : p.lines)
                EXPECT_TRUE(line == nullptr || std::string(line).size() <= 40) << line;
}

}  // namespace
