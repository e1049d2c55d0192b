// The Star Nursery (fathom 27): the six-star gate (2705/2706) and where it leaves the party, the four
// magic circles (2707 to 2710) with their one shared talk and the state each wakes only on its last
// page, and the sealed warp (2713/2714) shut at three woken circles and open at four.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "dungeon/dungeon.h"
#include "events/content/templates.h"
#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "events/frame/event_scene.h"
#include "events/frame/floor_rows.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/gate_scene.h"
#include "support/road_steer.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

// Runs scripted button presses through the events of one dungeon floor and judges them by what is
// left behind: the recorded drawing calls, the event states, the frame count and the party's cell.
// TextsIn and BubbleSide read the recorded calls, so a test that looks at single frames clears
// them between frames. The event states link the parts: a circle's talk writes done to its own
// state, and the warp tests all four of those states before it moves the party. Tables give the
// expected pages and cells, and the loops replay one scenario per row.
constexpr int kCircles[] = {2707, 2708, 2709, 2710};

using FathomGates27Test = GateSceneTest;

// The texts of this frame drawn at (x, y) with y in [y0, y1], in drawing order.
std::vector<std::string> TextsIn(int y0, int y1) {
    // Works on everything recorded since the last ClearRecordedCalls, so without a clear between
    // frames the lines of several frames would add up. Both ends of the y range count, and empty
    // texts are left out, which makes the size of the result the number of visible lines.
    std::vector<std::string> out;
    for (const RecordedCall& c : GetRecordedCalls())
        if (c.op == "DrawFormattedText" && c.args[1] >= y0 && c.args[1] <= y1 && !c.text.empty())
            out.push_back(c.text);
    return out;
}

// Which side speaks on this frame: the bubble plain at (168, 200) 'L', mirrored at (88, 200) 'R'.
char BubbleSide(const CSystem& system) {
    // The first matching bubble decides the side, and '-' means none was drawn at that height.
    for (const RecordedCall& c : GetRecordedCalls()) {
        // The size test has to come first: calls with fewer than three arguments are recorded too,
        // and args[2] would read past their end.
        if (c.args.size() < 3 || c.args[2] != system.speechBubbleImage || c.args[1] != 200) continue;
        if (c.op == "DrawGraphAt") return 'L';
        if (c.op == "DrawGraphMirrored") return 'R';
    }
    return '-';
}

// ---- The six-star gate ---------------------------------------------------------------------------

// The gate stands on (26, 7) and (26, 8); all six stars must hold a value from 1 to 9.
// clang-format off
const StarGateCase kGateCases[] = {
    {"2705 six", 2705, {1, 2, 3, 4, 5, 6}, Direction::south, 26, 8},
    {"2705 six nines", 2705, {9, 9, 9, 9, 9, 9}, Direction::south, 26, 8},
    {"2705 five", 2705, {1, 1, 1, 1, 1, 0}, Direction::south, 26, 6},
    {"2705 a ten", 2705, {1, 1, 1, 1, 1, 10}, Direction::south, 26, 6},
    {"2705 a minus one", 2705, {-1, 1, 1, 1, 1, 1}, Direction::south, 26, 6},
    {"2705 five, back east", 2705, {0, 1, 1, 1, 1, 1}, Direction::east, 25, 7},
    {"2706 six", 2706, {1, 1, 1, 1, 1, 1}, Direction::north, 26, 7},
    {"2706 a ten", 2706, {10, 1, 1, 1, 1, 1}, Direction::north, 26, 9},
    {"2706 a ten, back west", 2706, {1, 1, 1, 10, 1, 1}, Direction::west, 27, 8},
    {"2706 every star large", 2706, {99, 10, 11, 12, 13, 14}, Direction::north, 26, 9},
};
// clang-format on

TEST_F(FathomGates27Test, TheGatePassesOnlyWithSixStarsOfOneToNine) {
    for (const StarGateCase& c : kGateCases) {
        SCOPED_TRACE(c.name);
        SetStars(c.stars);
        // Each gate is entered from its own cell, 2705 at y 7 and 2706 at y 8, so passing swaps
        // the two cells and a refusal sets the party one cell back against its facing. From (26,
        // 7) facing south, six good stars lead to (26, 8) and five lead to (26, 6); facing east,
        // the refusal leads to (25, 7).
        auto ev = Make(c.id, 26, c.id == 2705 ? 7 : 8, c.facing);
        ASSERT_NE(ev, nullptr);
        world.dungeon->eventChecked = 1;
        // A pass and a refusal both take 82 frames, so the count does not tell them apart; the
        // cell checked next does.
        EXPECT_EQ(RunDecideFirst(*ev), 82);
        ExpectSetDownOn(c.id, c.x, c.y);
        EXPECT_EQ(world.dungeon->facing, c.facing);
    }
}

TEST_F(FathomGates27Test, TheNoticeAsksForSixStarsAndEndsLikeEveryGatesNotice) {
    // The floor-21 gate's notice, for its second line.
    auto first = MakeEventOn(world, 21, 2102, 24, 5);
    States()[2102] = EventState::armed;
    ClearRecordedCalls();
    EventDriver(world).Frame(*first, 0);
    const std::vector<std::string> three = TextsIn(150, 201);
    // Stops the test here if the notice is not two lines, since both are indexed below.
    ASSERT_EQ(three.size(), 2u);
    for (int id : {2705, 2706}) {
        SCOPED_TRACE(id);
        // Put back to 0 so that the second gate's notice starts from the same value as the first
        // one's.
        world.system->work[kWorkNotice] = 0;
        auto ev = Make(id, 26, id == 2705 ? 7 : 8);
        ClearRecordedCalls();
        EventDriver(world).Frame(*ev, 0);
        const std::vector<std::string> six = TextsIn(150, 201);
        ASSERT_EQ(six.size(), 2u);
        // The first line must differ and name the number six, while the second must match the
        // floor-21 notice word for word.
        EXPECT_NE(six[0], three[0]);
        EXPECT_NE(six[0].find("six"), std::string::npos) << six[0];
        EXPECT_EQ(six[1], three[1]);
    }
}

// ---- The magic circles -------------------------------------------------------------------------

struct CirclePage {
    int step;
    char side;
    int lines;
};
// The sides alternate, starting on the left, and the line counts add up to 14, the circle's share
// in the count of fitted texts further down.
const CirclePage kCirclePages[] = {{0, 'L', 2},  {10, 'R', 3}, {20, 'L', 2}, {30, 'R', 2},
                                   {40, 'L', 1}, {50, 'R', 1}, {60, 'L', 3}};

struct CircleCell {
    int id;
    int x, y;
};
const CircleCell kCircleCells[] = {{2707, 24, 43}, {2708, 25, 45}, {2709, 25, 31}, {2710, 24, 31}};

// All four circles are armed again for every cell, so a talk that wrote to a neighbour's state
// would show up as a change from armed.
TEST_F(FathomGates27Test, EveryCirclePlaysTheSameSevenPagesAndWakesOnlyItself) {
    std::vector<std::string> firstText;
    for (const CircleCell& cell : kCircleCells) {
        SCOPED_TRACE(cell.id);
        for (int id : kCircles) States()[id] = EventState::armed;
        auto ev = Make(cell.id, cell.x, cell.y);
        ASSERT_NE(ev, nullptr);
        EXPECT_EQ(ev->lastGraph, 2);
        std::vector<std::string> texts;
        std::size_t page = 0;
        // No page has step -1, so the very first frame already counts as a new page.
        int last = -1, drawnFrom = ev->step;
        const int frames = EventDriver(world).Run(*ev, DecideEvery(5), 400, [&](int, int ended) {
            // The page this frame drew is the step it started on.
            const int drawn = drawnFrom;
            // On the frame of a decide the step has already moved on, and the tick then belongs to
            // the next page; -1 marks that it says nothing about the page drawn.
            const int drawnTick = drawn == ev->step ? ev->tick : -1;
            drawnFrom = ev->step;
            if (drawn != last) {
                // A page's first frame: it slides in (tick 1) with its speaker and its lines.
                last = drawn;
                // An ASSERT cannot be used here because it returns without a value and this lambda
                // returns bool. The if below therefore keeps an eighth page from reading past the
                // table.
                EXPECT_LT(page, std::size(kCirclePages));
                if (page < std::size(kCirclePages)) {
                    const CirclePage& want = kCirclePages[page++];
                    EXPECT_EQ(drawn, want.step);
                    if (drawnTick >= 0) {
                        EXPECT_EQ(drawnTick, 1) << want.step;
                    }
                    EXPECT_EQ(BubbleSide(*world.system), want.side) << want.step;
                    const std::vector<std::string> lines = TextsIn(230, 281);
                    EXPECT_EQ(static_cast<int>(lines.size()), want.lines) << want.step;
                    texts.insert(texts.end(), lines.begin(), lines.end());
                }
            }
            // Nothing is written before the last page's decide; no veil, no move.
            if (ended == 0) {
                for (int id : kCircles) EXPECT_EQ(States()[id], EventState::armed) << id;
            }
            ClearRecordedCalls();
            return false;
        });
        // Seven pages of five frames each, since the decide comes on every fifth frame.
        EXPECT_EQ(frames, 35);  // seven pages, the last decide ends it
        EXPECT_EQ(page, std::size(kCirclePages));
        for (int id : kCircles)
            EXPECT_EQ(States()[id], id == cell.id ? EventState::done : EventState::armed) << id;
        EXPECT_EQ(world.dungeon->x, cell.x);
        EXPECT_EQ(world.dungeon->y, cell.y);
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(world.dungeon->active, 1);
        // One shared text for all four.
        if (firstText.empty()) firstText = texts;
        // The first circle is compared with itself; the other three must repeat its lines in the
        // same order.
        EXPECT_EQ(texts, firstText);
    }
}

TEST_F(FathomGates27Test, OnlyTheLastPagesDecideWakesACircleAndCancelDoesNothing) {
    auto ev = Make(2709, 25, 31);
    EventDriver driver(world);
    // Thirty frames of cancel must neither end the talk nor leave the first page. The loop after
    // it then presses decide on consecutive frames, and each press must turn exactly one page,
    // with the end reported at step 60 alone.
    for (int f = 0; f < 30; ++f) EXPECT_EQ(driver.Frame(*ev, kButtonCancel), 0);
    EXPECT_EQ(ev->step, 0);
    for (const CirclePage& p : kCirclePages) {
        ASSERT_EQ(ev->step, p.step);
        EXPECT_EQ(States()[2709], EventState::armed);
        const int ended = driver.Frame(*ev, kButtonDecide);
        EXPECT_EQ(ended, p.step == 60 ? 1 : 0) << p.step;
    }
    EXPECT_EQ(States()[2709], EventState::done);
}

TEST_F(FathomGates27Test, AWokenCirclesCellStartsNothing) {
    for (const CircleCell& cell : kCircleCells) {
        States()[cell.id] = EventState::armed;
        // The lookup returns the event's id while its state is armed and -1 once it is done, so a
        // woken circle's cell is as good as empty.
        EXPECT_EQ(world.events->FindDungeonEvent(27, cell.x, cell.y), cell.id);
        States()[cell.id] = EventState::done;
        EXPECT_EQ(world.events->FindDungeonEvent(27, cell.x, cell.y), -1) << cell.id;
    }
}

// ---- The sealed warp -----------------------------------------------------------------------------

struct WarpCase {
    int id;
    int x, y, toX, toY;
};
// The two warps stand on each other's target cells: 2713 leads from y 7 to y 8, and 2714 leads
// back.
const WarpCase kWarps[] = {{2713, 23, 7, 23, 8}, {2714, 23, 8, 23, 7}};

TEST_F(FathomGates27Test, TheWarpStaysShutAtThreeWokenCirclesAndOpensAtFour) {
    // None of these values may pass for woken; the warp has to look for done, not merely for
    // something other than off.
    const int asleep[] = {EventState::off, EventState::armed, 3};
    for (const WarpCase& w : kWarps) {
        // Each circle in turn left asleep, whatever else it holds: the two pages, and the party stays.
        for (int missing : kCircles) {
            // Two warps, four circles and three held values make 24 shut runs, each with the other
            // three circles done.
            for (int held : asleep) {
                SCOPED_TRACE(testing::Message() << w.id << " without " << missing << " at " << held);
                for (int id : kCircles) States()[id] = id == missing ? held : EventState::done;
                auto ev = Make(w.id, w.x, w.y);
                ClearRecordedCalls();
                std::vector<int> pages;
                std::vector<char> sides;
                // Once set it stays set, so a single additive blend on any frame of the run is
                // enough to fail the check below.
                bool veil = false;
                int drawnFrom = ev->step;
                EventDriver(world).Run(*ev, DecideEvery(6), 400, [&](int, int) {
                    // The page this frame drew is the step it started on; the first frame draws none.
                    const int drawn = drawnFrom;
                    drawnFrom = ev->step;
                    // Pages start at step 100, which leaves out the testing step before them, and
                    // comparing with the last entry records a page once however many frames it
                    // stays up.
                    if (drawn >= 100 && (pages.empty() || pages.back() != drawn)) {
                        pages.push_back(drawn);
                        sides.push_back(BubbleSide(*world.system));
                    }
                    for (const RecordedCall& c : GetRecordedCalls())
                        if (c.op == "SetBlendMode" && c.args[0] == kBlendAdd) veil = true;
                    ClearRecordedCalls();
                    return false;
                });
                EXPECT_EQ(pages, (std::vector<int>{100, 110}));
                EXPECT_EQ(sides, (std::vector<char>{'L', 'R'}));
                EXPECT_FALSE(veil);
                EXPECT_EQ(world.dungeon->x, w.x);
                EXPECT_EQ(world.dungeon->y, w.y);
                // Still armed after the refusal, so the same warp can be tried again later.
                EXPECT_EQ(States()[w.id], EventState::armed);
            }
        }
        SCOPED_TRACE(testing::Message() << w.id << " all four awake");
        for (int id : kCircles) States()[id] = EventState::done;
        auto ev = Make(w.id, w.x, w.y);
        world.dungeon->eventChecked = 1;
        // No button is pressed at all: an open warp shows no page to be turned and runs to its end
        // by itself.
        EXPECT_EQ(EventDriver(world).Run(
                      *ev, [](int) { return 0; }, 100),
                  82);  // one frame to test, 40 up, the move, 40 down
        ExpectSetDownOn(w.id, w.toX, w.toY);
        for (int id : kCircles) EXPECT_EQ(States()[id], EventState::done);
    }
}

TEST_F(FathomGates27Test, TheFourthCircleWokenOpensTheWarpThatWasShut) {
    for (int id : {2707, 2708, 2709}) States()[id] = EventState::done;
    States()[2710] = EventState::armed;
    auto shut = Make(2713, 23, 7);
    // With three circles done and 2710 only armed, the talk must end with the party still at y 7.
    // The same warp is then made anew after the circle's talk, so only the state written by that
    // talk can account for the different outcome.
    EXPECT_GT(EventDriver(world).Run(*shut, DecideEvery(5), 200), 0);
    EXPECT_EQ(world.dungeon->y, 7);
    auto circle = Make(2710, 24, 31);
    EXPECT_GT(EventDriver(world).Run(*circle, DecideEvery(5), 200), 0);
    EXPECT_EQ(States()[2710], EventState::done);
    auto open = Make(2713, 23, 7);
    EXPECT_EQ(EventDriver(world).Run(
                  *open, [](int) { return 0; }, 100),
              82);
    EXPECT_EQ(world.dungeon->x, 23);
    EXPECT_EQ(world.dungeon->y, 8);
}

TEST_F(FathomGates27Test, TheWarpsFirstPageSaysWhatEverySleepingCircleSays) {
    // A sigil circle of the Ember Vents, shut while its sentinel stands.
    States()[2505] = EventState::armed;
    States()[2508] = EventState::armed;
    auto vents = MakeEventOn(world, 25, 2508, 24, 18);
    // The first frame only tests the condition and draws no page. The recorded calls are cleared
    // after it, and the second frame supplies the text of page 100.
    EventDriver(world).Frame(*vents, 0);
    ClearRecordedCalls();
    EventDriver(world).Frame(*vents, 0);
    ASSERT_EQ(vents->step, 100);
    const std::vector<std::string> asleep = TextsIn(230, 281);
    ASSERT_EQ(asleep.size(), 2u);
    // One circle that is not done is enough to shut the warp, so the other three need no setting
    // here.
    States()[2707] = EventState::armed;
    auto ev = Make(2713, 23, 7);
    EventDriver(world).Frame(*ev, 0);
    ClearRecordedCalls();
    EventDriver(world).Frame(*ev, 0);
    ASSERT_EQ(ev->step, 100);
    EXPECT_EQ(TextsIn(230, 281), asleep);
}

// ---- The tables and the texts --------------------------------------------------------------------

TEST_F(FathomGates27Test, EveryGateCircleAndWarpHasOneRowOnItsFloor) {
    for (int id : {2705, 2706, 2707, 2708, 2709, 2710, 2713, 2714}) {
        EXPECT_EQ(CountFloorRows(27, id), 1) << id;
        States()[id] = EventState::armed;
        EXPECT_NE(MakeEventOn(world, 27, id), nullptr) << id;
    }
    EXPECT_EQ(CountFloorRows(26, 2625), 1);
}

TEST_F(FathomGates27Test, EveryTextFitsItsBox) {
    BorrowGeneratedPictures();
    *world.system = CSystem();
    // Has to follow the assignment above, which replaces the whole system object and would
    // overwrite the fade mode.
    world.system->fadeMode = kFadeNone;
    DrawnLines seen;
    const auto play = [&](int id) { PlayCollectingLines(id, seen); };
    // With the circles off the warp stays shut and shows its two pages; an open one would have no
    // lines to collect.
    for (int id : kCircles) States()[id] = EventState::off;
    // One event of each kind is enough, because the paired gates and warps and the four circles
    // share their texts.
    for (int id : {2705, 2713, 2707}) play(id);
    const int checked = seen.ExpectEachFits(*world.system);
    EXPECT_EQ(checked, 2 + 5 + 14);  // the notice, the warp's two pages, the circle's seven
}

// With EVENT_SHOTS_DIR set, the gate's notice, a circle's talk and the shut warp's page are saved.
TEST_F(FathomGates27Test, ShotsOfTheStarNursery) {
    const char* dir = std::getenv("EVENT_SHOTS_DIR");
    if (dir == nullptr) GTEST_SKIP() << "EVENT_SHOTS_DIR not set";
    BorrowGeneratedPictures();
    *world.system = CSystem();
    ApplyLibrarySettings();
    world.system->fadeMode = kFadeNone;
    world.dungeon->floor = 27;
    world.dungeon->EnterFloor(27);
    struct Shot {
        int id, x, y, step;
        const char* name;
    };
    const Shot shots[] = {{2705, 26, 7, 0, "gate2705.png"},
                          {2707, 24, 43, 10, "circle2707.png"},
                          {2713, 23, 7, 110, "warp2713.png"}};
    int saved = 0;
    for (const Shot& s : shots) {
        auto ev = Make(s.id, s.x, s.y);
        // Counts the frames spent on the current step, starting again at 1 whenever the step
        // changes.
        int inStep = 0, last = -1;
        EventDriver(world).Run(*ev, DecideEvery(8), 400, [&](int, int ended) {
            if (ev->step != last) inStep = 0;
            last = ev->step;
            ++inStep;
            // The fifth frame falls before the next decide, which comes on every eighth. For the
            // circle, the press on frame 8 moves the step to 10 with the count at 1, so the
            // picture is taken on frame 12, ahead of the press on frame 16.
            if (ended == 0 && ev->step == s.step && inStep == 5) {
                // Only a successful save is counted, so a picture that could not be written, or a
                // step that was not reached, leaves the total below 3.
                saved += SaveScreenPng((std::string(dir) + "/" + s.name).c_str()) ? 1 : 0;
                return true;
            }
            return false;
        });
    }
    EXPECT_EQ(saved, 3);
}

}  // namespace
