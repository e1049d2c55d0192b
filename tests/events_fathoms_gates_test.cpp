// The star gates, sealed circles and sigil barriers of fathoms 21 to 25: how stars are counted, where
// a gate or barrier leaves the party, the veil's key frames, the notice's fade counter (which these
// gates never reset), each sealed circle shut and then open, and every text against its box.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/shell/game.h"
#include "events/content/templates.h"
#include "events/frame/event_scene.h"
#include "events/frame/floor_rows.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/gate_scene.h"
#include "support/road_steer.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

using FathomGatesTest = GateSceneTest;

// ---- How stars are counted ------------------------------------------------------------------------

struct StarCase {
    std::int32_t stars[6];
    int counted;
};

// Only values 1 to 9 count: a star of 10 or more, of 0 or below a slot left empty.
const StarCase kStarCases[] = {
    {{1, 1, 1, 0, 0, 0}, 3},     {{1, 1, 10, 0, 0, 0}, 2},
    {{1, 1, -1, 0, 0, 0}, 2},    {{9, 9, 9, 9, 0, 0}, 4},
    {{9, 10, 11, 99, -9, 0}, 1}, {{2, 3, 4, 5, 6, 7}, 6},
    {{0, 0, 0, 0, 0, 0}, 0},     {{INT32_MIN, 1, 1, 1, INT32_MAX, 8}, 4},
};

TEST_F(FathomGatesTest, BoundedGatesCountOnlyStarsOfOneToNine) {
    for (const StarCase& c : kStarCases) EXPECT_EQ(CountGateStars(c.stars, true), c.counted) << c.stars[0];
}

// ---- Where a star gate leaves the party -----------------------------------------------------------

// The gates stand on (24, 5)/(24, 6) of fathom 21 (three stars) and (24, 45)/(24, 44) of fathom 22
// (four); a gate turned down sends the party back one cell, the way it came, whatever lies there.
const StarGateCase kGateCases[] = {
    {"2102 at three", 2102, {1, 1, 1, 0, 0, 0}, Direction::south, 24, 6},
    {"2102 at two", 2102, {1, 1, 0, 0, 0, 0}, Direction::south, 24, 4},
    {"2102 ten does not count", 2102, {1, 1, 10, 0, 0, 0}, Direction::south, 24, 4},
    {"2102 minus one does not count", 2102, {1, 1, -1, 0, 0, 0}, Direction::south, 24, 4},
    {"2102 nine counts", 2102, {9, 1, 1, 0, 0, 0}, Direction::south, 24, 6},
    {"2103 at three", 2103, {0, 3, 0, 3, 0, 3}, Direction::north, 24, 5},
    {"2103 at two", 2103, {0, 3, 0, 3, 0, 0}, Direction::north, 24, 7},
    {"2103 back east", 2103, {0, 0, 0, 0, 0, 0}, Direction::east, 23, 6},
    {"2103 back west", 2103, {0, 0, 0, 0, 0, 0}, Direction::west, 25, 6},
    {"2203 at four", 2203, {1, 2, 3, 4, 0, 0}, Direction::north, 24, 44},
    {"2203 at three", 2203, {1, 2, 3, 0, 0, 0}, Direction::north, 24, 46},
    {"2204 at four", 2204, {1, 2, 3, 4, 10, 10}, Direction::south, 24, 45},
    {"2204 at three", 2204, {1, 2, 3, 10, 10, 10}, Direction::south, 24, 43},
};

TEST_F(FathomGatesTest, AStarGatePassesAtItsCountAndSendsThePartyBackOneUnder) {
    const int cells[][2] = {{2102, 5}, {2103, 6}, {2203, 45}, {2204, 44}};
    for (const StarGateCase& c : kGateCases) {
        SCOPED_TRACE(c.name);
        int y = 0;
        for (const auto& cell : cells)
            if (cell[0] == c.id) y = cell[1];
        SetStars(c.stars);
        auto ev = Make(c.id, 24, y, c.facing);
        ASSERT_NE(ev, nullptr);
        world.dungeon->facing = (c.facing + 1) % 4;  // a press on the firing frame turned the party
        world.dungeon->eventChecked = 1;
        EXPECT_EQ(RunDecideFirst(*ev), 82);
        ExpectSetDownOn(c.id, c.x, c.y);
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(world.dungeon->active, 1);
    }
}

// ---- The sigil barriers ---------------------------------------------------------------------------

struct BarrierCase {
    int id;
    int x, y;
    int guardian;
};
const BarrierCase kBarriers[] = {
    {2130, 18, 5, 2111}, {2131, 22, 6, 2406}, {2132, 26, 6, 2505}, {2133, 30, 5, 2209}};

struct FacingCase {
    int facing;
    int onDx, onDy;  // one cell on, the way the party was walking
};
const FacingCase kFacings[] = {
    {Direction::west, -1, 0}, {Direction::south, 0, 1}, {Direction::east, 1, 0}, {Direction::north, 0, -1}};

TEST_F(FathomGatesTest, ABarrierSendsThePartyBackUntilItsGuardianFallsThenCarriesItOn) {
    const int guardians[] = {2111, 2209, 2406, 2505};
    const int notDone[] = {EventState::off, EventState::armed, 3};
    for (const BarrierCase& b : kBarriers) {
        for (const FacingCase& f : kFacings) {
            for (int before : notDone) {
                SCOPED_TRACE(testing::Message() << b.id << " facing " << f.facing << " guardian " << before);
                for (int g : guardians) States()[g] = g == b.guardian ? before : EventState::done;
                auto ev = Make(b.id, b.x, b.y, f.facing);
                EXPECT_EQ(RunDecideFirst(*ev), 82);
                EXPECT_EQ(world.dungeon->x, b.x - f.onDx);
                EXPECT_EQ(world.dungeon->y, b.y - f.onDy);
                EXPECT_EQ(world.dungeon->facing, f.facing);
            }
            SCOPED_TRACE(testing::Message() << b.id << " facing " << f.facing << " guardian done");
            for (int g : guardians) States()[g] = g == b.guardian ? EventState::done : EventState::armed;
            auto ev = Make(b.id, b.x, b.y, f.facing);
            EXPECT_EQ(RunDecideFirst(*ev), 82);
            EXPECT_EQ(world.dungeon->x, b.x + f.onDx);
            EXPECT_EQ(world.dungeon->y, b.y + f.onDy);
            EXPECT_EQ(world.dungeon->observedMap[b.y + f.onDy][b.x + f.onDx], 1);
            EXPECT_EQ(States()[b.id], EventState::armed);
            EXPECT_EQ(States()[b.guardian], EventState::done);
        }
    }
}

// ---- The veil and the notice, frame by frame ----------------------------------------------------

struct KeyFrame {
    int frame;
    int notice;  // the box's alpha, -1 none
    int veil;    // the white veil's strength, -1 none
    int step;
};

// Decide on frame 5: four notice frames under a faint veil, the veil up over 40 frames, the move at
// full white on frame 46, then 40 frames down; the last frame draws no veil.
const KeyFrame kKeyFrames[] = {
    {1, 32, 7, 0},     {2, 64, 14, 0},    {4, 128, 28, 0},   {5, -1, 0, 10},
    {6, -1, 7, 10},    {41, -1, 252, 10}, {42, -1, 259, 10}, {45, -1, 280, 20},
    {46, -1, 280, 30}, {47, -1, 273, 30}, {85, -1, 7, 30},   {86, -1, -1, 30},
};

TEST_F(FathomGatesTest, TheGateAndTheBarrierShareTheirVeilAndNoticeFrames) {
    for (int id : {2102, 2130}) {
        SCOPED_TRACE(id);
        world.system->work[kWorkNotice] = 0;
        auto ev = Make(id, id == 2102 ? 24 : 18, 5, Direction::east);
        std::size_t next = 0;
        int ended = 0;
        for (int f = 1; f <= 86 && ended == 0; ++f) {
            ClearRecordedCalls();
            ended = EventDriver(world).Frame(*ev, f == 5 ? kButtonDecide : 0);
            if (next < std::size(kKeyFrames) && kKeyFrames[next].frame == f) {
                const KeyFrame& k = kKeyFrames[next++];
                EXPECT_EQ(NoticeAlpha(), k.notice) << "frame " << f;
                EXPECT_EQ(VeilStrength(), k.veil) << "frame " << f;
                EXPECT_EQ(ev->step, k.step) << "frame " << f;
                EXPECT_EQ(ended, f == 86 ? 1 : 0) << "frame " << f;
            }
        }
        EXPECT_EQ(next, std::size(kKeyFrames));
    }
}

TEST_F(FathomGatesTest, TheMoveFallsOnTheFortySecondFrameAfterTheDecide) {
    SetStars({1, 1, 1, 1, 0, 0});
    auto ev = Make(2203, 24, 45, Direction::north);
    int movedOn = -1;
    EventDriver(world).Run(
        *ev, [](int f) { return f == 1 ? kButtonDecide : 0; }, 100,
        [&](int f, int) {
            if (movedOn < 0 && world.dungeon->y == 44) movedOn = f;
            return false;
        });
    EXPECT_EQ(movedOn, 42);
}

// ---- The notice's counter -------------------------------------------------------------------------

struct CounterCase {
    int start;       // CSystem::work[0] when the party stops on the cell
    int firstAlpha;  // the box's alpha on the first frame
    int waits;       // frames before the decide
    int after;       // the counter once the event has ended
};
const CounterCase kCounterCases[] = {
    {0, 32, 0, 0},      // decide at once: the notice is never drawn, nothing counted
    {0, 32, 3, 3},      // three frames of fading in, then the counter is left where it stood
    {0, 32, 12, 8},     // faded in fully and left at 8
    {5, 192, 1, 6},     // left over from an earlier notice: it starts part-way
    {8, 256, 2, 8},     // full from the first frame (the library clamps 256 to 255)
    {40, 1280, 2, 40},  // a value left above 8 stays where it is (the library clamps the alpha)
};

TEST_F(FathomGatesTest, TheNoticeCounterRisesToEightAndIsNeverReset) {
    for (int id : {2103, 2204, 2131}) {
        for (const CounterCase& c : kCounterCases) {
            SCOPED_TRACE(testing::Message() << id << " from " << c.start << " waiting " << c.waits);
            world.system->work[kWorkNotice] = c.start;
            auto ev = Make(id, 24, id == 2103 ? 6 : 44);
            ClearRecordedCalls();
            EventDriver driver(world);
            int f = 1;
            if (c.waits > 0) {
                driver.Frame(*ev, 0);
                EXPECT_EQ(NoticeAlpha(), c.firstAlpha);
                ++f;
            }
            for (; f <= c.waits; ++f) driver.Frame(*ev, 0);
            ASSERT_GT(driver.Run(
                          *ev, [](int k) { return k == 1 ? kButtonDecide : 0; }, 200),
                      0);
            EXPECT_EQ(world.system->work[kWorkNotice], c.after);
        }
    }
}

TEST_F(FathomGatesTest, ASecondNoticeWithoutATownVisitIsFullFromItsFirstFrame) {
    SetStars({1, 1, 1, 0, 0, 0});
    auto gate = Make(2102, 24, 5);
    EventDriver(world).Run(
        *gate, [](int f) { return f == 10 ? kButtonDecide : 0; }, 200);
    auto barrier = Make(2132, 26, 6);
    ClearRecordedCalls();
    EventDriver(world).Frame(*barrier, 0);
    EXPECT_EQ(NoticeAlpha(), 256);
    world.system->work[kWorkNotice] = 0;  // the town's hub clears the whole work array
    auto again = Make(2103, 24, 6);
    ClearRecordedCalls();
    EventDriver(world).Frame(*again, 0);
    EXPECT_EQ(NoticeAlpha(), 32);
}

// ---- The sealed circles ---------------------------------------------------------------------------

struct SealCase {
    const char* name;
    int id;
    int x, y;                // its cell
    std::vector<int> done;   // ids done beforehand
    std::vector<int> armed;  // ids armed (not done) beforehand
    bool sorrel;             // roster member 35 has joined
    std::vector<int> pages;  // the pages shown, in order; none: the circle opens
    int toX, toY;            // where the party ends
};

// clang-format off
const SealCase kSealCases[] = {
    {"2106 before Sorrel, talks done", 2106, 24, 14, {2109, 2205, 2305, 2405}, {}, false, {300, 310}, 24, 14},
    {"2106 before Sorrel, nothing done", 2106, 24, 14, {}, {}, false, {300, 310}, 24, 14},
    {"2106 with Sorrel, one talk left", 2106, 24, 14, {2109, 2205, 2305}, {2405}, true, {100, 110}, 24, 14},
    {"2106 with Sorrel, talks done", 2106, 24, 14, {2109, 2205, 2305, 2405}, {}, true, {}, 24, 13},
    {"2107 with Sorrel, talks done", 2107, 24, 13, {2109, 2205, 2305, 2405}, {}, true, {}, 24, 14},
    {"2212 sentinel armed", 2212, 34, 33, {2111, 2209, 2505}, {2406}, false, {100, 110}, 34, 33},
    {"2213 sentinel off", 2213, 33, 33, {2111, 2209, 2505}, {}, false, {100, 110}, 33, 33},
    {"2212 sentinel done", 2212, 34, 33, {2406}, {}, false, {}, 33, 33},
    {"2215 sentinel done", 2215, 41, 45, {2505}, {}, false, {}, 41, 46},
    {"2216 sentinel armed", 2216, 41, 46, {2406}, {2505}, false, {100, 110}, 41, 46},
    {"2260 two marks", 2260, 24, 8, {2257, 2258}, {2259}, false, {100, 110, 120}, 24, 8},
    {"2261 three marks", 2261, 24, 9, {2259, 2257, 2258}, {}, false, {}, 24, 8},
    {"2407 sentinel armed", 2407, 3, 18, {}, {2505}, false, {100, 110}, 3, 18},
    {"2408 sentinel done", 2408, 4, 18, {2505}, {}, false, {}, 3, 18},
    {"2424 talk armed", 2424, 22, 36, {}, {2423}, false, {100, 110, 120, 130}, 22, 36},
    {"2425 talk done", 2425, 22, 37, {2423}, {}, false, {}, 22, 36},
    {"2508 cradle armed", 2508, 24, 18, {2111, 2209, 2406}, {2505}, false, {100, 110}, 24, 18},
    {"2509 cradle done", 2509, 25, 18, {2505}, {}, false, {}, 24, 18},
    {"2510 dream armed", 2510, 37, 30, {2209, 2406, 2505}, {2111}, false, {100, 110}, 37, 30},
    {"2511 dream done", 2511, 37, 31, {2111}, {}, false, {}, 37, 30},
    {"2512 star armed", 2512, 25, 43, {2111, 2406, 2505}, {2209}, false, {100, 110}, 25, 43},
    {"2513 star done", 2513, 24, 43, {2209}, {}, false, {}, 25, 43},
    {"2514 solar armed", 2514, 12, 30, {2111, 2209, 2505}, {2406}, false, {100, 110}, 12, 30},
    {"2515 solar done", 2515, 12, 31, {2406}, {}, false, {}, 12, 30},
};
// clang-format on

TEST_F(FathomGatesTest, EachSealedCircleStaysShutUntilItsIdsAreDone) {
    const int watched[] = {2109, 2205, 2305, 2405, 2111, 2209, 2406, 2505, 2257, 2258, 2259, 2423};
    for (const SealCase& c : kSealCases) {
        SCOPED_TRACE(c.name);
        for (int id : watched) States()[id] = EventState::off;
        for (int id : c.done) States()[id] = EventState::done;
        for (int id : c.armed) States()[id] = EventState::armed;
        world.party->joined[35] = c.sorrel ? 1 : 0;
        auto ev = Make(c.id, c.x, c.y);
        ASSERT_NE(ev, nullptr);
        std::vector<int> pages;
        bool veilOnAPage = false;
        const int frames = EventDriver(world).Run(*ev, DecideEvery(6), 400, [&](int, int ended) {
            if (ended == 0 && ev->step >= 100 && (pages.empty() || pages.back() != ev->step))
                pages.push_back(ev->step);
            if (ev->step >= 100 && VeilStrength() >= 0) veilOnAPage = true;
            ClearRecordedCalls();
            return false;
        });
        EXPECT_EQ(pages, c.pages);
        EXPECT_FALSE(veilOnAPage);
        if (c.pages.empty()) {
            EXPECT_EQ(frames, 82);  // one frame to test, 40 up, the move, 40 down
        }
        EXPECT_EQ(world.dungeon->x, c.toX);
        EXPECT_EQ(world.dungeon->y, c.toY);
        EXPECT_EQ(States()[c.id], EventState::armed);
        for (int id : c.done) EXPECT_EQ(States()[id], EventState::done) << id;
    }
}

// Every circle in turn: shut with all but the last of its ids done, open once that one is done too.
struct CircleRow {
    int id;
    int x, y, toX, toY;
    std::vector<int> ids;
    int firstPage;  // the page it shows while shut
};
// clang-format off
const CircleRow kCircles[] = {
    {2106, 24, 14, 24, 13, {2109, 2205, 2305, 2405}, 100}, {2107, 24, 13, 24, 14, {2405, 2305, 2205, 2109}, 100},
    {2212, 34, 33, 33, 33, {2406}, 100}, {2213, 33, 33, 34, 33, {2406}, 100},
    {2215, 41, 45, 41, 46, {2505}, 100}, {2216, 41, 46, 41, 45, {2505}, 100},
    {2260, 24, 8, 24, 9, {2257, 2258, 2259}, 100}, {2261, 24, 9, 24, 8, {2259, 2258, 2257}, 100},
    {2407, 3, 18, 4, 18, {2505}, 100}, {2408, 4, 18, 3, 18, {2505}, 100},
    {2424, 22, 36, 22, 37, {2423}, 100}, {2425, 22, 37, 22, 36, {2423}, 100},
    {2508, 24, 18, 25, 18, {2505}, 100}, {2509, 25, 18, 24, 18, {2505}, 100},
    {2510, 37, 30, 37, 31, {2111}, 100}, {2511, 37, 31, 37, 30, {2111}, 100},
    {2512, 25, 43, 24, 43, {2209}, 100}, {2513, 24, 43, 25, 43, {2209}, 100},
    {2514, 12, 30, 12, 31, {2406}, 100}, {2515, 12, 31, 12, 30, {2406}, 100},
};
// clang-format on

TEST_F(FathomGatesTest, EveryCircleOpensWhenTheLastOfItsIdsIsDone) {
    world.party->joined[35] = 1;
    for (const CircleRow& c : kCircles) {
        SCOPED_TRACE(c.id);
        for (int id : c.ids) States()[id] = EventState::done;
        States()[c.ids.back()] = EventState::armed;
        auto shut = Make(c.id, c.x, c.y);
        EventDriver(world).Frame(*shut, 0);
        EXPECT_EQ(shut->step, c.firstPage);
        EXPECT_GT(EventDriver(world).Run(*shut, DecideEvery(3), 100), 0);
        EXPECT_EQ(world.dungeon->x, c.x);
        EXPECT_EQ(world.dungeon->y, c.y);

        States()[c.ids.back()] = EventState::done;
        auto open = Make(c.id, c.x, c.y);
        world.dungeon->eventChecked = 1;
        EXPECT_EQ(EventDriver(world).Run(
                      *open, [](int) { return 0; }, 100),
                  82);
        ExpectSetDownOn(c.id, c.toX, c.toY);
    }
}

// Each page's portraits: the ones a page keeps from the page before stand still from its first frame.
struct PageTickCase {
    int id;
    int page;
    int firstTick;  // the tick its first frame draws with
};
const PageTickCase kPageTicks[] = {
    {2260, 110, 1}, {2260, 120, 4}, {2424, 110, 1}, {2424, 120, 4},
    {2424, 130, 1}, {2106, 310, 1}, {2510, 110, 1},
};

TEST_F(FathomGatesTest, APageOfTheSameSpeakerGoesOnWithoutSlidingIn) {
    for (const PageTickCase& c : kPageTicks) {
        SCOPED_TRACE(testing::Message() << c.id << " page " << c.page);
        world.party->joined[35] = 0;
        auto ev = Make(c.id, 0, 0);
        int seen = -1;
        int before = -1;
        EventDriver(world).Run(*ev, DecideEvery(9), 400, [&](int, int ended) {
            // The page's own first frame: the one after the frame that turned to it.
            if (ended == 0 && ev->step == c.page && before == c.page && seen < 0) seen = ev->tick;
            before = ev->step;
            ClearRecordedCalls();
            return seen >= 0;
        });
        EXPECT_EQ(seen, c.firstTick);
    }
}

// ---- The tables --------------------------------------------------------------------------------

TEST_F(FathomGatesTest, EveryGateCircleAndBarrierHasOneRowOnItsFloor) {
    const int ids[] = {2102, 2103, 2106, 2107, 2130, 2131, 2132, 2133, 2203, 2204, 2212, 2213, 2215, 2216,
                       2260, 2261, 2407, 2408, 2424, 2425, 2508, 2509, 2510, 2511, 2512, 2513, 2514, 2515};
    for (int id : ids) {
        EXPECT_EQ(CountFloorRows(id / 100, id), 1) << id;
        world.events->eventState[id] = EventState::armed;
        EXPECT_NE(MakeEventOn(world, id / 100, id), nullptr) << id;
    }
}

// ---- Texts -------------------------------------------------------------------------------------

TEST_F(FathomGatesTest, EveryTextFitsItsBox) {
    BorrowGeneratedPictures();
    *world.system = CSystem();
    world.system->fadeMode = kFadeNone;
    DrawnLines seen;
    const auto play = [&](int id) { PlayCollectingLines(id, seen); };
    for (int id : {2111, 2209, 2406, 2505, 2423, 2257}) States()[id] = EventState::off;
    world.party->joined[35] = 0;
    for (int id : {2102, 2130, 2131, 2132, 2133, 2203, 2106, 2212, 2215, 2260, 2424, 2510, 2512}) play(id);
    world.party->joined[35] = 1;
    play(2106);
    const int checked = seen.ExpectEachFits(*world.system);
    EXPECT_EQ(checked, 40);  // every line of the notices and pages, each once
}

}  // namespace
