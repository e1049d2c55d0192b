// The stairs, relay points and warps of fathoms 26 to 30 on the shared routines: where each stands
// and leads, the stairs' floor change and the map file they write, the last stairs on rows 0 to 2
// of fathoms 29 and 30, the relay points and the start points they open, the warps' landing, and on
// foot: the warp pairs never bounce the party back until it steps off and on again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/dungeon_texts.h"
#include "events/content/fathoms26_30.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_templates.h"
#include "platform/platform.h"
#include "support/floor_loop.h"
#include "support/passage_cases.h"
#include "support/road_steer.h"
#include "support/town_fixture.h"

namespace {

// clang-format off
constexpr StairsCase kStairsCases[] = {
    {2601, 26, 1, 1, 25, 1, 2, 410, 410},   {2602, 26, 25, 1, 27, 25, 2, 410, 380},
    {2701, 27, 25, 1, 26, 25, 2, 380, 410}, {2702, 27, 24, 1, 28, 24, 2, 380, 400},
    {2801, 28, 24, 1, 27, 24, 2, 400, 380}, {2802, 28, 25, 1, 29, 25, 2, 400, 400},
    {2901, 29, 25, 1, 28, 25, 2, 400, 400}, {2902, 29, 24, 1, 30, 24, 1, 400, 410},
    {3001, 30, 24, 0, 29, 24, 2, 410, 400},
};

constexpr RelayCase kRelayCases[] = {
    {2603, 2604, 26, 2, 2, 22}, {2703, 2704, 27, 28, 4, 23},
    {2915, 2916, 29, 28, 4, 24}, {3002, 3003, 30, 24, 2, 25},
};

constexpr WarpCase kWarpCases[] = {
    {2605, 26, 24, 24, 3, 3, 2606},  {2606, 26, 3, 3, 24, 24, -1},
    {2607, 26, 21, 26, 10, 26, -1},  {2608, 26, 10, 26, 21, 26, -1},
    {2609, 26, 3, 38, 4, 48, -1},    {2610, 26, 4, 48, 3, 38, -1},
    {2611, 26, 16, 35, 27, 34, -1},  {2612, 26, 27, 34, 16, 35, -1},
    {2613, 26, 19, 48, 24, 48, -1},  {2614, 26, 24, 48, 19, 48, -1},
    {2615, 26, 13, 43, 48, 44, -1},  {2616, 26, 48, 44, 13, 43, -1},
    {2617, 26, 21, 36, 42, 43, -1},  {2618, 26, 42, 43, 21, 36, -1},
    {2619, 26, 32, 36, 32, 12, -1},  {2620, 26, 32, 12, 32, 36, -1},
    {2621, 26, 41, 33, 48, 19, -1},  {2622, 26, 48, 19, 41, 33, -1},
    {2623, 26, 37, 0, 26, 8, -1},    {2624, 26, 26, 8, 37, 0, -1},
    {2711, 27, 3, 26, 21, 26, -1},   {2712, 27, 19, 43, 28, 26, -1},
    {2903, 29, 3, 3, 23, 47, -1},    {2904, 29, 23, 47, 3, 3, -1},
    {2905, 29, 4, 12, 36, 37, -1},   {2906, 29, 36, 37, 4, 12, -1},
    {2907, 29, 2, 38, 32, 44, -1},   {2908, 29, 32, 44, 2, 38, -1},
    {2909, 29, 12, 43, 42, 7, -1},   {2910, 29, 42, 7, 12, 43, -1},
    {2911, 29, 17, 47, 42, 45, -1},  {2912, 29, 42, 45, 17, 47, -1},
    {2913, 29, 23, 11, 29, 49, -1},  {2914, 29, 29, 49, 23, 11, -1},
};
// clang-format on

const FloorRows& PassagesOf(int floor) {
    return kPassageRows26[floor - 26];
}

std::size_t FileSize(const std::string& path) {
    std::size_t n = 0;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        while (std::fgetc(f) != EOF) ++n;
        std::fclose(f);
    }
    return n;
}

// True when no event of the catalogue stands on the cell.
bool FreeCell(int floor, int x, int y) {
    const auto all = EventCatalogue();
    return std::none_of(all.begin(), all.end(),
                        [&](const EventCatalogueEntry& e) { return e.pos == EventPosCode(floor, x, y); });
}

class FathomPassages26Test : public PassageTest {
  protected:
    // The party idle on a cell of an open floor, its cell searched already.
    void StandOn(int floor, int x, int y) { StandIdleOn(world, floor, x, y); }
};

// ---- Where they stand and lead -------------------------------------------------------------------

TEST_F(FathomPassages26Test, PassagesStandAndLeadWhereTheirTablesSay) {
    for (const StairsCase& c : kStairsCases) {
        SCOPED_TRACE(c.id);
        ASSERT_NO_FATAL_FAILURE(ExpectStairsEntry(c));
    }
    for (const RelayCase& c : kRelayCases) {
        SCOPED_TRACE(c.id);
        ASSERT_NO_FATAL_FAILURE(ExpectRelayRow(c, PassagesOf(c.floor)));
    }
    for (const WarpCase& c : kWarpCases) {
        SCOPED_TRACE(c.id);
        ASSERT_NO_FATAL_FAILURE(ExpectWarpRow(c, PassagesOf(c.floor)));
    }
    // What each floor holds: the last fathom no stairs down, 28 neither relay nor warp.
    struct Count {
        std::size_t stairs, relays, warps;
    };
    const Count counts[] = {{2, 1, 20}, {2, 1, 2}, {2, 0, 0}, {2, 1, 12}, {1, 1, 0}};
    for (int f = 26; f <= 30; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(PassagesOf(f).stairs.size(), counts[f - 26].stairs);
        EXPECT_EQ(PassagesOf(f).relays.size(), counts[f - 26].relays);
        EXPECT_EQ(PassagesOf(f).warps.size(), counts[f - 26].warps);
    }
}

// ---- Stairs ---------------------------------------------------------------------------------------

// Decide on the prompt's first frame; the floor changes on the 37th frame under the covered screen,
// the map left is written whole, and the event ends on the 73rd with the stairs still armed.
TEST_F(FathomPassages26Test, StairsChangeTheFloorUnderTheFadeAndWriteTheMapTheyLeave) {
    for (const StairsCase& c : kStairsCases) {
        SCOPED_TRACE(c.id);
        StandBeforeTheStairs(33.5f, Direction::north);
        const std::string file = "save/data/DT" + std::to_string(c.floor) + ".vqe";
        std::remove(file.c_str());
        auto ev = Make(c.floor, c.id, c.x, c.y);
        EXPECT_EQ(Frame(*ev, kButtonDecide), 0);
        EXPECT_EQ(world.system->fadeMode, kFadeOut);
        EXPECT_EQ(CaptionDrawnX(), c.ownCaptionX);
        for (int f = 2; f <= 36; ++f) ASSERT_EQ(Frame(*ev), 0);
        EXPECT_EQ(world.dungeon->floor, c.floor) << "still covered on the 36th frame";
        EXPECT_EQ(Frame(*ev), 0);  // the 37th
        EXPECT_EQ(world.dungeon->floor, c.toFloor);
        EXPECT_EQ(world.dungeon->x, c.toX);
        EXPECT_EQ(world.dungeon->y, c.toY);
        EXPECT_EQ(world.dungeon->eventChecked, c.toFloor > c.floor ? 0 : 1);
        EXPECT_EQ(world.dungeon->encounterMeter, 0.0f);
        EXPECT_EQ(world.dungeon->facing, Direction::south);
        EXPECT_EQ(CaptionDrawnX(), c.destCaptionX);
        EXPECT_EQ(TextDrawnAt(c.destCaptionX, 31), FloorCaptionText(c.toFloor));
        EXPECT_EQ(TextDrawnAt(512, 14), std::to_string(c.toFloor) + "F");
        EXPECT_EQ(FileSize(file), 2500u);
        ASSERT_NO_FATAL_FAILURE(ExpectTheStairsEndOnThe73rdFrame(*ev, c.id));
    }
}

// Down the stairs the arrival cell is searched at once, so each fathom's introduction starts; up
// them the party waits. 3001 on row 0 of the last fathom puts the party beside 2902 on row 1 of
// fathom 29, and 2902 sets it down between 3001 and the relay point, on the introduction's cell.
TEST_F(FathomPassages26Test, TheArrivalBelowStartsAndTheWayUpWaitsForAStep) {
    struct Case {
        int stairs, arrival;  // -1: nothing starts
    };
    const Case cases[] = {{2602, 2700}, {2702, 2800}, {2802, 2900}, {2902, 3000},
                          {2601, -1},   {2701, -1},   {3001, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stairs);
        const StairsCase& s = *std::find_if(std::begin(kStairsCases), std::end(kStairsCases),
                                            [&c](const StairsCase& k) { return k.id == c.stairs; });
        world.system->fadeMode = kFadeNone;
        world.system->fadeCounter = 0;
        world.dungeon->state = DungeonState::idle;
        world.dungeon->eventChecked = 1;
        if (c.arrival >= 0) States()[c.arrival] = EventState::armed;
        for (int id : {2902, 3001, 3002}) States()[id] = EventState::armed;
        auto ev = Make(s.floor, s.id, s.x, s.y);
        ASSERT_EQ(FramesThroughTheStairs(*ev), 72);
        ev.reset();
        EXPECT_EQ(FramesUntilAnEventStarts(10), c.arrival >= 0 ? 3 : -1) << "once the fade has played out";
        if (c.arrival >= 0) {
            ASSERT_NE(world.events->currentEvent, nullptr);
            EXPECT_EQ(world.events->currentEvent->id, c.arrival);
        }
        EXPECT_EQ(world.dungeon->x, s.toX);
        EXPECT_EQ(world.dungeon->y, s.toY);
        world.events->EndCurrentEvent();
    }
    EXPECT_EQ(world.events->FindDungeonEvent(29, 24, 1), 2902) << "beside the landing of 3001";
    EXPECT_EQ(world.events->FindDungeonEvent(30, 24, 0), 3001);
    EXPECT_EQ(world.events->FindDungeonEvent(30, 24, 2), 3002);
}

// ---- Relay points ---------------------------------------------------------------------------------

TEST_F(FathomPassages26Test, RelaysFlashNoticeMarkThemselvesAndOpenTheirStartPoint) {
    for (const RelayCase& c : kRelayCases) {
        SCOPED_TRACE(c.id);
        States()[c.marker] = EventState::off;
        world.system->fadeMode = kFadeNone;
        auto ev = Make(c.floor, c.id, c.x, c.y);
        for (int f = 1; f <= 27; ++f)
            ASSERT_EQ(Frame(*ev, kButtonDecide), 0) << "flash and fade-in take no decide";
        EXPECT_EQ(CaptionDrawnX(), FloorCaptionTextX(c.floor));
        EXPECT_NE(TextDrawnAt(90, 150), "(none)");
        if (c.id == 2603) Shot("relay_notice_2603.png");
        EXPECT_EQ(Frame(*ev, kButtonDecide), 1);
        EXPECT_EQ(States()[c.id], EventState::done);
        EXPECT_EQ(States()[c.marker], EventState::armed);
        EXPECT_EQ(world.events->FindDungeonEvent(c.floor, c.x, c.y), c.marker);
        auto marker = Make(c.floor, c.marker, c.x, c.y);
        EXPECT_NE(dynamic_cast<CRelayMarkerEvent*>(marker.get()), nullptr);
        EXPECT_EQ(Frame(*marker), 1);

        // The town offers this relay's cell once it is done, whatever its marker holds.
        for (const DungeonStartPoint& p : kStartPoints) {
            if (p.unlockEvent != 0 && p.unlockEvent != c.id) States()[p.unlockEvent] = EventState::armed;
        }
        CTown& town = *world.town;
        town.lastEntry = 1;
        town.BuildEntryList();
        ASSERT_EQ(town.lastEntry, 2);
        EXPECT_EQ(town.entryPoints[2], c.startPoint);
    }
}

// ---- Warps ----------------------------------------------------------------------------------------

// 81 frames: the move on the 41st under the white veil; facing, meter and latch stay as they were.
TEST_F(FathomPassages26Test, WarpsLandWhereTheyLeadBehindTheWhiteVeil) {
    for (const WarpCase& c : kWarpCases) {
        SCOPED_TRACE(c.id);
        if (c.arms >= 0) States()[c.arms] = EventState::off;
        world.dungeon->eventChecked = 1;
        world.dungeon->encounterMeter = 77.5f;
        world.dungeon->facing = Direction::east;
        auto ev = Make(c.floor, c.id, c.x, c.y);
        EXPECT_EQ(Frame(*ev), 0);
        if (c.arms >= 0) {
            EXPECT_EQ(States()[c.arms], EventState::armed) << "armed on the first frame";
        }
        int frames = 1;
        while (Frame(*ev) == 0 && frames < 200) {
            ++frames;
            if (c.id == 2623 && frames == 41) Shot("warp_white_2623.png");
        }
        EXPECT_EQ(frames + 1, 81);
        EXPECT_EQ(world.dungeon->x, c.toX);
        EXPECT_EQ(world.dungeon->y, c.toY);
        EXPECT_EQ(world.dungeon->facing, Direction::east);
        EXPECT_EQ(world.dungeon->encounterMeter, 77.5f);
        EXPECT_EQ(world.dungeon->eventChecked, 1);
        EXPECT_EQ(States()[c.id], EventState::armed);
    }
}

// On foot through every pair of 26 and 29: the warp lands on its partner's cell, which stays quiet
// while the party stands; a step off and back on takes it home. 2605 opens its way back as it goes.
TEST_F(FathomPassages26Test, OnFootThePairsNeverBounceUntilThePartyStepsOffAndOn) {
    constexpr int kPress[4] = {kButtonLeft, kButtonDown, kButtonRight, kButtonUp};  // by Direction
    constexpr int kDx[4] = {-1, 0, 1, 0};
    constexpr int kDy[4] = {0, 1, 0, -1};
    // A side of (x, y) whose neighbour is on the floor and holds no event, or -1.
    const auto freeSide = [&](int floor, int x, int y) {
        for (int d = 0; d < 4; ++d) {
            const int nx = x + kDx[d], ny = y + kDy[d];
            if (nx >= 0 && nx < kMapSize && ny >= 0 && ny < kMapSize && FreeCell(floor, nx, ny)) return d;
        }
        return -1;
    };
    OpenField(world);
    States()[2606] = EventState::off;
    for (const WarpCase& c : kWarpCases) {
        if (c.floor == 27 || c.id % 2 == 0) continue;  // each pair once, from its first warp
        SCOPED_TRACE(c.id);
        for (const WarpCase& w : kWarpCases) {
            if (w.floor == c.floor) States()[w.id] = EventState::armed;
        }
        if (c.id == 2605) States()[2606] = EventState::off;
        const int in = freeSide(c.floor, c.x, c.y);
        ASSERT_GE(in, 0);
        StandOn(c.floor, c.x + kDx[in], c.y + kDy[in]);
        ASSERT_EQ(WalkUntilEvent(world, kPress[(in + 2) % 4], 40), c.id);
        EXPECT_EQ(FinishEvent(world, 200), 81);
        EXPECT_EQ(world.dungeon->x, c.toX);
        EXPECT_EQ(world.dungeon->y, c.toY);
        EXPECT_EQ(States()[c.id + 1], EventState::armed);
        for (int f = 0; f < 30; ++f) LoopFrame(world, 0);
        EXPECT_EQ(world.events->currentEvent, nullptr) << "the partner waits for a step";

        const int off = freeSide(c.floor, c.toX, c.toY);
        ASSERT_GE(off, 0);
        ASSERT_EQ(WalkUntilEvent(world, kPress[off], 20), -1);
        ASSERT_EQ(WalkUntilEvent(world, kPress[(off + 2) % 4], 40), c.id + 1);
        EXPECT_EQ(FinishEvent(world, 200), 81);
        EXPECT_EQ(world.dungeon->x, c.x);
        EXPECT_EQ(world.dungeon->y, c.y);
    }
}

}  // namespace
