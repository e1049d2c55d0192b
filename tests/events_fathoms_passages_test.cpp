// The stairs, relay points and warps of fathoms 21 to 25 on the shared frame: where each stands and
// leads, the stairs' frames and the map file they write, the relay's flash, notice and start point,
// the warps' veil and landing, each floor's caption, and texts holding '%' drawn as they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "dungeon/dungeon_texts.h"
#include "events/content/fathoms21_25.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_scene.h"
#include "events/frame/event_templates.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/floor_loop.h"
#include "support/passage_cases.h"
#include "support/platform_harness.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"
#include "support/town_fixture.h"
#include "support/world_walk.h"

namespace {

// clang-format off
constexpr StairsCase kStairsCases[] = {
    {.id = 2101, .floor = 21, .x = 24, .y = 3,  .toFloor = 20, .toX = 24, .toY = 7,  .ownCaptionX = 410, .destCaptionX = 410},
    {.id = 2104, .floor = 21, .x = 24, .y = 47, .toFloor = 22, .toX = 24, .toY = 46, .ownCaptionX = 410, .destCaptionX = 380},
    {.id = 2201, .floor = 22, .x = 24, .y = 47, .toFloor = 21, .toX = 24, .toY = 46, .ownCaptionX = 380, .destCaptionX = 410},
    {.id = 2206, .floor = 22, .x = 24, .y = 4,  .toFloor = 23, .toX = 24, .toY = 5,  .ownCaptionX = 380, .destCaptionX = 410},
    {.id = 2301, .floor = 23, .x = 24, .y = 4,  .toFloor = 22, .toX = 24, .toY = 5,  .ownCaptionX = 410, .destCaptionX = 380},
    {.id = 2302, .floor = 23, .x = 7,  .y = 30, .toFloor = 24, .toX = 7,  .toY = 31, .ownCaptionX = 410, .destCaptionX = 410},
    {.id = 2401, .floor = 24, .x = 7,  .y = 30, .toFloor = 23, .toX = 7,  .toY = 31, .ownCaptionX = 410, .destCaptionX = 410},
    {.id = 2402, .floor = 24, .x = 22, .y = 33, .toFloor = 25, .toX = 23, .toY = 33, .ownCaptionX = 410, .destCaptionX = 410},
    {.id = 2501, .floor = 25, .x = 22, .y = 33, .toFloor = 24, .toX = 22, .toY = 32, .ownCaptionX = 410, .destCaptionX = 410},
    {.id = 2502, .floor = 25, .x = 1,  .y = 1,  .toFloor = 26, .toX = 1,  .toY = 2,  .ownCaptionX = 410, .destCaptionX = 410},
};

// The markers of fathoms 23 to 25 carry the relay's id plus one, but 2208 arms 2214, so a marker
// has to be read from this table and can't be worked out from the relay. The start point is the
// town's own number, counted from 1.
constexpr RelayCase kRelayCases[] = {
    {.id = 2208, .marker = 2214, .floor = 22, .x = 22, .y = 47, .startPoint = 18},
    {.id = 2303, .marker = 2304, .floor = 23, .x = 24, .y = 6,  .startPoint = 19},
    {.id = 2403, .marker = 2404, .floor = 24, .x = 7,  .y = 33, .startPoint = 20},
    {.id = 2503, .marker = 2504, .floor = 25, .x = 25, .y = 30, .startPoint = 21},
};

// Columns are id, floor, x, y, toX, toY and the warp it arms, with -1 for none. So 2112 stands on
// fathom 21 at (25, 23), lands on (26, 3) and arms 2113, whose row leads straight back. Fathom 24
// has no rows.
constexpr WarpCase kWarpCases[] = {
    {2112, 21, 25, 23, 26, 3, 2113},  {2113, 21, 26, 3, 25, 23, -1},
    {2210, 22, 3, 48, 22, 47, 2211},  {2211, 22, 24, 49, 3, 48, -1},
    {2307, 23, 1, 1, 24, 3, -1},      {2308, 23, 24, 1, 24, 3, -1},   {2309, 23, 48, 1, 24, 3, -1},
    {2310, 23, 48, 21, 24, 3, -1},    {2311, 23, 24, 30, 24, 3, -1},  {2312, 23, 1, 21, 24, 3, -1},
    {2313, 23, 2, 2, 47, 47, -1},     {2314, 23, 1, 48, 47, 47, -1},  {2315, 23, 48, 48, 47, 47, -1},
    {2506, 25, 29, 2, 24, 30, 2507},  {2507, 25, 24, 30, 29, 2, -1},
    {2516, 25, 25, 21, 23, 1, -1},    {2517, 25, 23, 1, 25, 21, -1},
    {2518, 25, 34, 31, 34, 18, -1},   {2519, 25, 34, 18, 34, 31, -1},
    {2520, 25, 24, 40, 44, 45, -1},   {2521, 25, 44, 45, 24, 40, -1},
    {2522, 25, 15, 30, 10, 25, -1},   {2523, 25, 10, 25, 15, 30, -1},
};
// clang-format on

const FloorRows& PassagesOf(int floor) {
    // The index isn't checked, so callers may pass only floors that the table covers; the tests
    // here keep to 21 to 25.
    return kPassageRows21[floor - kFirstDeepFathom];
}

bool DrewGraphAt(int graph, int x, int y) {
    // The recorded arguments come as x, y, graph. One match anywhere in the record is enough, so
    // this shows that a picture was drawn there, not how often or in what order.
    for (const RecordedCall& c : CallsOf("DrawGraphAt")) {
        if (c.args[0] == x && c.args[1] == y && c.args[2] == graph) return true;
    }
    return false;
}

// Gives an empty string when the file can't be opened, so a missing map fails on its size in the
// calling test. The file is read as binary to keep each byte as written, and fgetc's int result
// keeps a byte of 255 apart from EOF.
std::string ReadAll(const std::string& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        for (int ch = std::fgetc(f); ch != EOF; ch = std::fgetc(f)) bytes.push_back(static_cast<char>(ch));
        std::fclose(f);
    }
    return bytes;
}

// A pattern that tells every cell of the observed map apart from its neighbours.
int Pattern(int x, int y) {
    // Values run from 3 to 253, so each fits one byte of the map file and none equals the 0 or 1
    // the tests use for unseen and seen cells. Cell (0, 5) gives 250 + 3 = 253 and its neighbour
    // (1, 5) wraps round to 3.
    return (y * 50 + x) % 251 + 3;
}

using FathomPassagesTest = PassageTest;

// ---- Where they stand and lead -------------------------------------------------------------------

TEST_F(FathomPassagesTest, StairsStandAndLeadWhereTheirTableSays) {
    for (const StairsCase& c : kStairsCases) {
        SCOPED_TRACE(c.id);
        // An ASSERT inside a helper only leaves the helper; this wrapper makes the test stop as
        // well, so that later checks don't run on a case that has already failed.
        ASSERT_NO_FATAL_FAILURE(ExpectStairsEntry(c));
        const auto& rows = PassagesOf(c.floor).stairs;
        // Looking up an entry would not reveal a second row with the same id, so the rows are
        // counted too.
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&c](const StairsRow& r) { return r.id == c.id; }),
                  1);
    }
}

TEST_F(FathomPassagesTest, RelaysAndTheirMarkersShareACellAndTheTownKnowsIt) {
    for (const RelayCase& c : kRelayCases) {
        SCOPED_TRACE(c.id);
        ASSERT_NO_FATAL_FAILURE(ExpectRelayRow(c, PassagesOf(c.floor)));
        // Start points are numbered from 1 while the array starts at 0: relay 2208 with start
        // point 18 must find its entry at index 17.
        EXPECT_EQ(kStartPoints[c.startPoint - 1].id, c.startPoint);
    }
    EXPECT_TRUE(PassagesOf(21).relays.empty()) << "the first fathom of the Roots has no relay";
}

TEST_F(FathomPassagesTest, WarpsStandAndLeadWhereTheirTableSays) {
    // The totals are compared because the loop below only visits warps listed in the cases; a row
    // added to the passages without a case here would otherwise go unnoticed.
    std::size_t rows = 0;
    for (int f = 21; f <= 25; ++f) rows += PassagesOf(f).warps.size();
    EXPECT_EQ(rows, std::size(kWarpCases));
    for (const WarpCase& c : kWarpCases) {
        SCOPED_TRACE(c.id);
        ASSERT_NO_FATAL_FAILURE(ExpectWarpRow(c, PassagesOf(c.floor)));
    }
}

// ---- Stairs ---------------------------------------------------------------------------------------

// Decide on the prompt's first frame: the fade-out runs 36 frames, the floor changes on the 37th
// frame of the event under a covered screen, and the event ends 36 frames later.
TEST_F(FathomPassagesTest, StairsChangeTheFloorUnderTheFadeAndWriteTheMapTheyLeave) {
    for (const StairsCase& c : kStairsCases) {
        SCOPED_TRACE(c.id);
        // A meter of 61.5 and a party facing east differ from the 0 and south expected after the
        // change, so those two checks can't pass by leaving things as they were.
        StandBeforeTheStairs(61.5f, Direction::east);
        auto ev = Make(c.floor, c.id, c.x, c.y);
        // Rows and columns get different values, so a map written with x and y swapped would show:
        // cell (1, 0) holds 4 and cell (0, 1) holds 53.
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) world.dungeon->observedMap[y][x] = Pattern(x, y);

        // Decide counts even while the answers are still sliding in at x 100, and the fade has
        // already made its first count by the end of this same frame.
        EXPECT_EQ(Frame(*ev, kButtonDecide), 0);  // the first frame of the prompt
        EXPECT_EQ(world.system->fadeMode, kFadeOut);
        EXPECT_EQ(world.system->fadeCounter, 1);
        EXPECT_TRUE(DrewGraphAt(world.system->lChoicesImage, 100, 190));
        EXPECT_EQ(CaptionDrawnX(), c.ownCaptionX);
        EXPECT_EQ(TextDrawnAt(c.ownCaptionX, 31), FloorCaptionText(c.floor));
        for (int f = 2; f <= 36; ++f) ASSERT_EQ(Frame(*ev), 0);
        EXPECT_EQ(world.dungeon->floor, c.floor) << "still covered on the 36th frame";
        EXPECT_EQ(world.system->fadeCounter, 36);
        EXPECT_TRUE(DrewGraphAt(world.system->lChoicesImage, 380, 212)) << "the answers rest at 380";

        EXPECT_EQ(Frame(*ev), 0);  // the 37th: tick 36
        EXPECT_EQ(world.dungeon->floor, c.toFloor);
        EXPECT_EQ(world.dungeon->x, c.toX);
        EXPECT_EQ(world.dungeon->y, c.toY);
        // The latch depends on the direction: going down from 21 to 22 clears it to 0, so an event
        // on the arrival cell may start, while going up from 21 to 20 leaves it at 1 and the cell
        // waits for a step.
        EXPECT_EQ(world.dungeon->eventChecked, c.toFloor > c.floor ? 0 : 1);
        EXPECT_EQ(world.dungeon->encounterMeter, 0.0f);
        EXPECT_EQ(world.dungeon->facing, Direction::south);
        // The pattern never yields 1, so this value must be a fresh mark for the arrival cell and
        // can't be left over from the map filled in above.
        EXPECT_EQ(world.dungeon->observedMap[c.toY][c.toX], 1);
        EXPECT_EQ(world.system->fadeMode, kFadeIn);
        EXPECT_EQ(world.system->fadeCounter, 36);
        EXPECT_EQ(TextDrawnAt(512, 14), std::to_string(c.toFloor) + "F");
        EXPECT_EQ(CaptionDrawnX(), c.destCaptionX) << "the destination's caption from the change on";
        EXPECT_EQ(TextDrawnAt(c.destCaptionX, 31), FloorCaptionText(c.toFloor));

        const std::string map = ReadAll("save/data/DT" + std::to_string(c.floor) + ".vqe");
        // One byte for each of the 50 by 50 cells. This has to be an ASSERT, since the loop below
        // indexes all 2500 bytes.
        ASSERT_EQ(map.size(), 2500u);
        int wrong = 0;
        // Byte k belongs to x = k % 50 and y = k / 50: byte 2324 is cell (24, 46) and must hold
        // 68. The cast is needed because pattern values go up to 253, which a signed char would
        // turn negative. Mismatches are summed to give one failure instead of thousands.
        for (int k = 0; k < 2500; ++k) wrong += static_cast<unsigned char>(map[k]) != Pattern(k % 50, k / 50);
        EXPECT_EQ(wrong, 0) << "row after row, each row from x 0 to 49";

        ASSERT_NO_FATAL_FAILURE(ExpectTheStairsEndOnThe73rdFrame(*ev, c.id));
        // The dungeon is active again while the fade-in still has one count left, so whatever
        // follows the stairs begins under the tail of the fade.
        EXPECT_EQ(world.dungeon->active, 1);
        EXPECT_EQ(world.system->fadeMode, kFadeIn) << "the fade's last count is the dungeon's";
        EXPECT_EQ(world.system->fadeCounter, 1);
    }
}

TEST_F(FathomPassagesTest, TheStairsAnswersSlideInFromTheLeftOverEightTicks) {
    auto ev = Make(22, 2201, 24, 47);
    // Each tick adds 40, from 100 to 380 on the eighth, and the last two entries show that the
    // answers then stay put. Each label keeps 10 to the right of its box, while the question's
    // banner doesn't move at all.
    const int xs[] = {100, 140, 180, 220, 260, 300, 340, 380, 380, 380};
    for (int x : xs) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Frame(*ev), 0);
        EXPECT_TRUE(DrewGraphAt(world.system->lChoicesImage, x, 190));
        EXPECT_TRUE(DrewGraphAt(world.system->lChoicesImage, x, 212));
        EXPECT_NE(TextDrawnAt(x + 10, 192), "(none)");
        EXPECT_NE(TextDrawnAt(x + 10, 214), "(none)");
        EXPECT_TRUE(DrewGraphAt(world.system->lllChoicesImage, 160, 160));
        EXPECT_NE(TextDrawnAt(182, 162), "(none)");
    }
    EXPECT_EQ(world.system->fadeMode, kFadeNone);
}

TEST_F(FathomPassagesTest, RefusedStairsEndAtOnceWritingNothing) {
    for (const StairsCase& c : kStairsCases) {
        SCOPED_TRACE(c.id);
        const std::string file = "save/data/DT" + std::to_string(c.floor) + ".vqe";
        // A map left by an earlier case or run would make the last check fail, so the file is
        // removed first; if it exists afterwards, the refused stairs wrote it.
        std::filesystem::remove(file);
        world.system->fadeMode = kFadeNone;
        world.dungeon->encounterMeter = 12.5f;
        auto ev = Make(c.floor, c.id, c.x, c.y);
        EXPECT_EQ(Frame(*ev), 0);
        // Cancel is given on the second frame, while the answers are still moving, and must end
        // the event on that very frame without starting a fade.
        EXPECT_EQ(Frame(*ev, kButtonCancel), 1);
        EXPECT_EQ(world.dungeon->floor, c.floor);
        EXPECT_EQ(world.dungeon->x, c.x);
        EXPECT_EQ(world.dungeon->encounterMeter, 12.5f);
        EXPECT_EQ(world.system->fadeMode, kFadeNone);
        EXPECT_EQ(States()[c.id], EventState::armed);
        EXPECT_EQ(world.events->running, 0);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

// Down the stairs the latch is cleared: the arrival on the new floor starts on the dungeon's first
// frame with no fade left (the third); up the stairs the arrival cell waits for a step.
TEST_F(FathomPassagesTest, TheArrivalBelowStartsOnceTheFadeHasPlayedOut) {
    struct Case {
        int stairs, floor, x, y, arrival, framesToStart;
    };
    // Five stairs lead down and expect their arrival event on the third dungeon frame. The last,
    // 2201, leads up: its arrival of -1 means no event to arm or compare, and -1 frames means that
    // nothing started within the ten tried.
    const Case cases[] = {
        {2104, 21, 24, 47, 2200, 3}, {2206, 22, 24, 4, 2300, 3}, {2302, 23, 7, 30, 2400, 3},
        {2402, 24, 22, 33, 2500, 3}, {2502, 25, 1, 1, 2600, 3},  {2201, 22, 24, 47, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stairs);
        world.system->fadeMode = kFadeNone;
        world.system->fadeCounter = 0;
        // The latch starts out set, so the arrival can only begin if the stairs themselves clear
        // it. The fade and the dungeon's state are reset because the previous case leaves them
        // changed.
        world.dungeon->eventChecked = 1;
        world.dungeon->state = DungeonState::idle;
        if (c.arrival >= 0) States()[c.arrival] = EventState::armed;
        auto ev = Make(c.floor, c.stairs, c.x, c.y);
        ASSERT_EQ(FramesThroughTheStairs(*ev), 72);
        // Remembered before the dungeon runs its own frames, to show that the arrival starts where
        // the party was put down and not after a step.
        const int atX = world.dungeon->x, atY = world.dungeon->y;
        EXPECT_EQ(FramesUntilAnEventStarts(10), c.framesToStart);
        if (c.arrival >= 0) {
            ASSERT_NE(world.events->currentEvent, nullptr);
            EXPECT_EQ(world.events->currentEvent->id, c.arrival);
        }
        EXPECT_EQ(world.dungeon->x, atX);
        EXPECT_EQ(world.dungeon->y, atY);
        // Ends the arrival and puts the flags back to an event running and the dungeon inactive,
        // since the stairs of this case set the dungeon active when they ended and the next case
        // begins inside an event again.
        world.events->EndCurrentEvent();
        world.events->running = 1;
        world.dungeon->active = 0;
    }
}

// ---- Relay points ---------------------------------------------------------------------------------

TEST_F(FathomPassagesTest, RelaysFlashBlueThenNoticeThenArmTheirOwnMarker) {
    for (const RelayCase& c : kRelayCases) {
        SCOPED_TRACE(c.id);
        States()[c.marker] = EventState::off;
        // For 2208 the next id is 2209, which isn't its marker, so it gets 7, a value it must
        // still hold at the end; a relay that simply armed id + 1 would overwrite it. For the
        // other relays the next id is the marker and stays off.
        States()[c.id + 1] = c.id + 1 == c.marker ? EventState::off : 7;  // a neighbour id, left alone
        world.system->fadeMode = kFadeNone;
        auto ev = Make(c.floor, c.id, c.x, c.y);
        // The blue grows by 11 a tick, from 11 to 253 on the 23rd. Decide is held down throughout
        // to show that the flash ignores it.
        for (int t = 1; t <= 23; ++t) {
            ASSERT_EQ(Frame(*ev, kButtonDecide), 0) << "the flash cannot be cut short";
            const std::vector<int> adds = AddStrengths();
            ASSERT_FALSE(adds.empty());
            EXPECT_EQ(adds.back(), 11 * t);
            EXPECT_EQ(CaptionDrawnX(), FloorCaptionTextX(c.floor));
        }
        if (c.id == 2208) Shot("relay_flash_2208.png");
        EXPECT_EQ(Frame(*ev, kButtonDecide), 0);  // tick 24: the step moves on, the blue is gone
        EXPECT_TRUE(AddStrengths().empty());
        EXPECT_EQ(ev->step, 1);
        for (int t = 1; t <= 3; ++t) {
            ASSERT_EQ(Frame(*ev, kButtonDecide), 0) << "the notice takes decide only at rest";
            const auto blends = CallsOf("SetBlendMode");
            EXPECT_TRUE(DrewGraphAt(world.system->messageBoxImage, 80, 140));
            // The notice fades in by 66 a tick, so its first three frames blend at 66, 132 and
            // 198. The exact count of one makes sure that no other alpha blend of that strength is
            // set in the same frame.
            EXPECT_EQ(std::count_if(blends.begin(), blends.end(),
                                    [t](const RecordedCall& b) {
                                        return b.args[0] == kBlendAlpha && b.args[1] == 66 * t;
                                    }),
                      1);
        }
        EXPECT_NE(TextDrawnAt(90, 150), "(none)");
        // The notice's lines lie 17 apart from y 150. Its second line is blank and isn't drawn,
        // yet it keeps its place, so the third line still stands at 184.
        EXPECT_EQ(TextDrawnAt(90, 167), "(none)");
        EXPECT_NE(TextDrawnAt(90, 184), "(none)");
        EXPECT_NE(TextDrawnAt(90, 201), "(none)");
        if (c.id == 2208) Shot("relay_notice_2208.png");
        EXPECT_EQ(Frame(*ev), 0);  // tick 4, nothing pressed
        EXPECT_EQ(Frame(*ev, kButtonCancel), 0) << "cancel is not read";
        // A single frame ends the event, marks the relay done and arms the marker. Both share one
        // cell, so the relay has to give way before the lookup below can return the marker.
        EXPECT_EQ(Frame(*ev, kButtonDecide), 1);
        EXPECT_EQ(States()[c.id], EventState::done);
        EXPECT_EQ(States()[c.marker], EventState::armed);
        if (c.id + 1 != c.marker) {
            EXPECT_EQ(States()[c.id + 1], 7);
        }

        // From now on the marker answers on the cell: one ordinary frame, nothing flashes or speaks.
        EXPECT_EQ(world.events->FindDungeonEvent(c.floor, c.x, c.y), c.marker);
        auto marker = Make(c.floor, c.marker, c.x, c.y);
        EXPECT_EQ(dynamic_cast<CRelayMarkerEvent*>(marker.get()) != nullptr, true);
        EXPECT_EQ(Frame(*marker, kButtonDecide), 1);
        EXPECT_TRUE(AddStrengths().empty());
        EXPECT_EQ(TextDrawnAt(90, 150), "(none)");
        // The marker stays armed after it has run, so it goes on answering on this cell and the
        // finished relay doesn't come back.
        EXPECT_EQ(States()[c.marker], EventState::armed);
    }
}

TEST_F(FathomPassagesTest, TheTownOffersARelayCellOnlyOnceItsRelayIsDone) {
    for (const RelayCase& c : kRelayCases) {
        SCOPED_TRACE(c.id);
        // Every point that depends on an event is locked first, leaving the town a single entry,
        // so that a second one can only come from the relay under test. An unlock event of 0 means
        // that the point depends on none.
        for (const DungeonStartPoint& p : kStartPoints) {
            if (p.unlockEvent != 0) States()[p.unlockEvent] = EventState::armed;
        }
        States()[c.marker] = EventState::armed;  // the marker alone opens nothing
        CTown& town = *world.town;
        town.lastEntry = 1;
        town.BuildEntryList();
        EXPECT_EQ(town.lastEntry, 1);
        States()[c.id] = EventState::done;
        town.lastEntry = 1;
        town.BuildEntryList();
        // The last entry is an index counted from 1 and not a size: 1 means just the standing
        // entry, and 2 puts the newly opened point at index 2.
        ASSERT_EQ(town.lastEntry, 2);
        EXPECT_EQ(town.entryPoints[2], c.startPoint);
        States()[c.id] = EventState::armed;
    }
}

// ---- Warps ----------------------------------------------------------------------------------------

// Every warp: 40 frames of rising veil, the move on the 41st, 40 frames back; the party lands with
// its facing, meter and latch as they were, and the warp (and the way back it arms) stays armed.
TEST_F(FathomPassagesTest, WarpsLandWhereTheyLeadBehindTheWhiteVeil) {
    for (const WarpCase& c : kWarpCases) {
        SCOPED_TRACE(c.id);
        // The way back is switched off, the latch, meter and facing get values of their own and
        // the landing cell is marked unseen, so each check below shows either a real change or a
        // value truly left alone.
        if (c.arms >= 0) States()[c.arms] = EventState::off;
        world.dungeon->eventChecked = 1;
        world.dungeon->encounterMeter = 88.5f;
        world.dungeon->facing = Direction::west;
        world.dungeon->observedMap[c.toY][c.toX] = 0;
        auto ev = Make(c.floor, c.id, c.x, c.y);
        EXPECT_EQ(Frame(*ev), 0);
        if (c.arms >= 0) {
            EXPECT_EQ(States()[c.arms], EventState::armed) << "armed on the first frame";
        }
        // The first frame has already run, so the count starts at 1, and the frame that ends the
        // warp isn't counted; hence the + 1 below: 80 + 1 = 81, or 40 up, the move and 40 back.
        // The limit of 200 stops a warp that never ends.
        int frames = 1;
        while (Frame(*ev) == 0 && frames < 200) ++frames;
        EXPECT_EQ(frames + 1, 81);
        EXPECT_EQ(world.dungeon->floor, c.floor);
        EXPECT_EQ(world.dungeon->x, c.toX);
        EXPECT_EQ(world.dungeon->y, c.toY);
        EXPECT_EQ(world.dungeon->observedMap[c.toY][c.toX], 1);
        EXPECT_EQ(world.dungeon->facing, Direction::west);
        EXPECT_EQ(world.dungeon->encounterMeter, 88.5f);
        EXPECT_EQ(world.dungeon->eventChecked, 1) << "the landing waits for a step";
        EXPECT_EQ(States()[c.id], EventState::armed);
        if (c.arms >= 0) {
            EXPECT_EQ(States()[c.arms], EventState::armed);
        }
    }
}

// The veil's key frames: 7 a tick up to 280 (white from 37 on), the move under full white with the
// old cell still drawn, then back down to 7; the last frame draws no veil.
TEST_F(FathomPassagesTest, TheWarpVeilRisesAndFallsSevenATick) {
    // One warp that arms a way back and one that doesn't, since the veil must be the same for
    // both. The search result is used without a check, so ids added here must be in the table.
    for (int id : {2112, 2307}) {
        SCOPED_TRACE(id);
        const WarpCase& c = *std::find_if(std::begin(kWarpCases), std::end(kWarpCases),
                                          [id](const WarpCase& w) { return w.id == id; });
        auto ev = Make(c.floor, c.id, c.x, c.y);
        for (int t = 1; t <= 40; ++t) {
            ASSERT_EQ(Frame(*ev), 0);
            // Comparing the whole list also requires that the veil is the only additive blend of
            // the frame.
            EXPECT_EQ(AddStrengths(), std::vector<int>{7 * t}) << t;
            EXPECT_EQ(world.dungeon->x, c.x);
        }
        EXPECT_EQ(ev->step, 10);
        EXPECT_EQ(Frame(*ev), 0);  // the move
        EXPECT_EQ(AddStrengths(), std::vector<int>{280});
        EXPECT_EQ(world.dungeon->x, c.toX);
        EXPECT_EQ(world.dungeon->y, c.toY);
        if (id == 2112) Shot("warp_white_2112.png");
        // The fall takes 39 veiled frames, from 273 down to 7, and then one bare frame that ends
        // the event. With 40 up and the move that makes 81, the same as for every warp.
        for (int t = 39; t >= 1; --t) {
            ASSERT_EQ(Frame(*ev), 0);
            EXPECT_EQ(AddStrengths(), std::vector<int>{7 * t}) << t;
            if (id == 2112 && t == 20) Shot("warp_back_2112.png");
        }
        EXPECT_EQ(Frame(*ev), 1);
        EXPECT_TRUE(AddStrengths().empty());
    }
}

// A warp that lands on another armed event leaves the dungeon's latch set: the return warp and the
// relay point on the landing cells wait until the party walks.
TEST_F(FathomPassagesTest, ALandingCellIsNotSearchedUntilThePartyWalks) {
    struct Case {
        int warp, waiting;
    };
    for (const Case& c : {Case{2112, 2113}, Case{2210, 2208}, Case{2506, 2507}}) {
        SCOPED_TRACE(c.warp);
        const WarpCase& w = *std::find_if(std::begin(kWarpCases), std::end(kWarpCases),
                                          [&c](const WarpCase& k) { return k.id == c.warp; });
        world.system->fadeMode = kFadeNone;
        world.dungeon->state = DungeonState::idle;
        world.dungeon->eventChecked = 1;
        // Warp 2210 lands on the relay's cell but arms 2211, so relay 2208 has to be armed by
        // hand. The other two waiting events start off, and their warp must arm them.
        States()[c.waiting] = c.waiting == 2208 ? EventState::armed : EventState::off;
        world.dungeon->EnterFloor(w.floor);
        auto ev = Make(w.floor, c.warp, w.x, w.y);
        // Nothing has run yet, so starting at 1 here already includes the frame that ends the
        // warp, and the count is 81 without adding one.
        int frames = 1;
        while (Frame(*ev) == 0 && frames < 200) ++frames;
        ASSERT_EQ(frames, 81);
        EXPECT_EQ(States()[c.waiting], EventState::armed);
        // The waiting event can be found on the landing cell, so the quiet frames that follow are
        // due to the latch and not to an empty cell.
        EXPECT_EQ(world.events->FindDungeonEvent(w.floor, w.toX, w.toY), c.waiting);
        for (int f = 0; f < 20; ++f) {
            world.Release();
            world.dungeon->Update();
        }
        EXPECT_EQ(world.events->running, 0) << "nothing starts on the landing cell";
        EXPECT_EQ(world.dungeon->x, w.toX);
        EXPECT_EQ(world.dungeon->eventChecked, 1);
        world.events->running = 1;
        world.dungeon->active = 0;
    }
}

// ---- The frame on these floors --------------------------------------------------------------------

TEST_F(FathomPassagesTest, EachFloorDrawsItsCaptionAtItsOwnX) {
    struct Case {
        int floor, id, x, y, captionX;
    };
    // One event for each floor, as the frame is the floor's and not the event's. Fathom 24 has no
    // warp and uses its relay; only fathom 22 has its caption at 380.
    const Case cases[] = {
        {21, 2112, 25, 23, 410}, {22, 2210, 3, 48, 380},  {23, 2307, 1, 1, 410},
        {24, 2403, 7, 33, 410},  {25, 2516, 25, 21, 410},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        auto ev = Make(c.floor, c.id, c.x, c.y);
        EXPECT_EQ(Frame(*ev), 0);
        EXPECT_EQ(CaptionDrawnX(), c.captionX);
        EXPECT_EQ(TextDrawnAt(c.captionX, 31), FloorCaptionText(c.floor));
        EXPECT_EQ(TextDrawnAt(512, 14), std::to_string(c.floor) + "F");
    }
}

// ---- Texts holding '%' ----------------------------------------------------------------------------

TEST_F(FathomPassagesTest, TextsHoldingPercentSignsAreDrawnAsTheyStand) {
    // Read as a format, the second line would look for arguments that were never passed, and its
    // %% would shrink to a single sign, so drawing it unchanged proves that the text isn't
    // formatted.
    const char* lines[4] = {"At 100% of the tide", "%d %s %n %%", "", "50%"};
    struct Case {
        const char* name;
        void (*draw)(CSystem* system, const char* const* lines);
        int x, y;
        const char* text;
    };
    // The drawing functions are plain pointers, so these lambdas may not capture anything.
    // Positions follow each layout: the box's second line is at 150 + 17 = 167, its fourth at 201,
    // and at tick 8 the answers rest at 380, which puts the label at 390.
    const Case cases[] = {
        {"notice box", [](CSystem* s, const char* const* l) { scene::DrawNoticeBox(s, 255, l, 4); }, 90, 167,
         "%d %s %n %%"},
        {"footer notice", [](CSystem* s, const char* const* l) { scene::FooterNotice(s, l, 4); }, 90, 201,
         "50%"},
        {"banner", [](CSystem* s, const char* const* l) { scene::BannerBox(s, kBannerQuestion, l[1]); }, 182,
         162, "%d %s %n %%"},
        {"choice labels",
         [](CSystem* s, const char* const* l) { scene::DrawChoice(s, kStairsChoice, 8, l[0], l[1]); }, 390,
         214, "%d %s %n %%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the footer case could pass on the notice box's calls, because both draw
        // "50%" at (90, 201).
        ClearRecordedCalls();
        c.draw(world.system.get(), lines);
        EXPECT_EQ(TextDrawnAt(c.x, c.y), c.text);
    }
}

TEST_F(FathomPassagesTest, ANumberIsFilledIntoATextWithoutReadingItAsAFormat) {
    struct Case {
        const char* text;
        int number;
        std::size_t size;
        const char* filled;
    };
    // Only the first {n} is replaced, and the size includes the closing zero: with 8 bytes, "slot
    // 12 of many" is cut to the seven letters of "slot 12". A null text gives an empty string. No
    // size here may exceed the 64 bytes of the buffer below.
    const Case cases[] = {
        {"Save slot {n} holds a journey", 2, 64, "Save slot 2 holds a journey"},
        {"%d%s at 100% in slot {n}", 3, 64, "%d%s at 100% in slot 3"},
        {"{n} and {n}", 1, 64, "1 and {n}"},
        {"no mark, 5%", 9, 64, "no mark, 5%"},
        {"slot {n} of many", 12, 8, "slot 12"},
        {nullptr, 4, 8, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filled);
        char out[64];
        EXPECT_STREQ(scene::FillNumber(c.text, c.number, out, c.size), c.filled);
    }
}

// ---- On screen --------------------------------------------------------------------------------------

// Through the real frame loop: from the Well Gate to the twenty-second fathom's start point, the
// relay point there (armed again for the run) flashes and is marked, and the stairs beside it take
// the party up to the twenty-first fathom. With EVENT_SHOTS_DIR set the run is played again and
// its key frames saved there.
TEST(FathomPassagesReplay, TheRelayAndTheStairsOfTheTwentySecondFathom) {
    ScopedGameDir scratch("passages_replay");
    ReplayOptions options;
    options.seed = 7;
    options.dir = scratch.path() + "/game";
    // Pairs of event id and state, where 1 is armed and 2 is done. Relay 2208 starts as done
    // because that opens its start point in the town, and 2200, the arrival event from above, is
    // done so that it doesn't start.
    const std::vector<std::pair<int, int>> states = {{0, 2},    {6, 2},    {115, 2},  {116, 2}, {129, 2},
                                                     {2208, 2}, {2214, 1}, {2201, 1}, {2200, 2}};
    ASSERT_TRUE(SetStates(options.dir, states));
    std::string error;
    ASSERT_TRUE(ParseReplayScript(GateScript(2), options.input, error)) << error;
    options.frames = 6000;
    // A separate copy of the floor's walls, used only to plan routes; the game being replayed
    // keeps its own dungeon.
    CDungeon floor22;
    ASSERT_TRUE(LoadGeneratedWallMap(floor22, 22));

    // A frame of -1 means not seen yet, and each is written once, the first time its moment comes.
    // The phase is the index of the leg being walked.
    struct Seen {
        int phase = 0;
        int64_t relayStart = -1, relayEnd = -1, stairsStart = -1, change = -1, stairsEnd = -1;
        int endFloor = 0, endX = 0, endY = 0;
        RouteWalker route;
        std::vector<std::pair<int64_t, std::string>> shots;
    } seen;
    // The first leg goes to the cell beside the relay, so the relay's cell is entered by a real
    // step wherever the party starts. The last leg ends on the stairs.
    const WalkCell legs[] = {{23, 47}, {22, 47}, {24, 47}};
    options.steer = [&](int64_t frame, const GameSession& s, int& pad) {
        pad = 0;
        // Emptied on every frame, so the meter can't build up to a fight that would upset the
        // route and the frame counts.
        s.dungeon->encounterMeter = 0.0f;
        const bool running = s.eventList->running && s.eventList->currentEvent != nullptr;
        const CEvent* ev = running ? s.eventList->currentEvent.get() : nullptr;
        const int id = ev != nullptr ? ev->id : -1;
        if (id == 2208) {
            if (seen.relayStart < 0) seen.relayStart = frame;
            if (ev->step == 0 && ev->tick == 12) seen.shots.push_back({frame, "passages_relay_flash.png"});
            if (ev->step == 1 && ev->tick == 2) seen.shots.push_back({frame, "passages_relay_notice.png"});
            if (ev->step == 1 && ev->tick == 3) pad = kPadDecide;  // taken on the frame it comes to rest
            return true;
        }
        if (id == 2201) {
            if (seen.stairsStart < 0) seen.stairsStart = frame;
            if (ev->step == 0 && ev->tick == 8) {
                seen.shots.push_back({frame, "passages_stairs_prompt.png"});
                pad = kPadDecide;
            }
            if (ev->step == 2 && seen.change < 0) seen.change = frame;
            if (ev->step == 2 && ev->tick == 18) seen.shots.push_back({frame, "passages_stairs_arrival.png"});
            return true;
        }
        // This has to come before the floor check below: the party is now on 21, where that check
        // would return early each time and the end of the stairs would never be noted. The run
        // goes on for 30 more frames and then stops.
        if (seen.stairsStart >= 0) {
            if (seen.stairsEnd < 0) {
                seen.stairsEnd = frame;
                seen.endFloor = s.dungeon->floor;
                seen.endX = s.dungeon->x;
                seen.endY = s.dungeon->y;
            }
            return frame - seen.stairsEnd < 30;
        }
        if (running || !s.dungeon->active || s.dungeon->floor != 22) return true;
        if (seen.relayStart >= 0 && seen.relayEnd < 0) seen.relayEnd = frame;
        // Armed again only until the first leg is done. After that the state is left alone, so the
        // done state found at the end is the relay's own work.
        if (seen.phase == 0) s.eventList->eventState[2208] = EventState::armed;  // to be marked again
        const WalkCell here{s.dungeon->x, s.dungeon->y};
        if (seen.phase < 3 && here == legs[seen.phase]) ++seen.phase;
        // On the relay's cell the party stands still until the relay has ended, and only then sets
        // out for the stairs.
        if (seen.phase >= 3 || (seen.phase == 2 && seen.relayEnd < 0)) return true;
        if (!seen.route.OnRoute(here)) seen.route.Plan(floor22, 22, here, legs[seen.phase]);
        pad = seen.route.Pad(frame, *s.dungeon);
        return true;
    };
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    const std::string& json = result.stateJson;
    ASSERT_GE(seen.relayStart, 0) << json;
    EXPECT_EQ(seen.relayEnd - seen.relayStart, 24 + 4) << "24 frames of flash, the notice taken at rest";
    EXPECT_NE(json.find("\"2208\":2"), std::string::npos) << json;
    EXPECT_NE(json.find("\"2214\":1"), std::string::npos) << json;
    ASSERT_GE(seen.stairsStart, 0) << json;
    // Eight frames pass before decide is pressed. The frame that takes it is the first of the 37
    // up to the change, and the steering sees the new step one frame later: 8 + 37 = 45.
    EXPECT_EQ(seen.change - seen.stairsStart, 8 + 1 + 36)
        << "decide once the answers rest, then the fade-out";
    EXPECT_EQ(seen.stairsEnd - seen.change, 36);
    EXPECT_EQ(seen.endFloor, 21);
    EXPECT_EQ(seen.endX, 24);
    EXPECT_EQ(seen.endY, 46);
    EXPECT_EQ(ReadTestFile(options.dir + "/save/data/DT22.vqe").size(), 2500u);

    // The steering keeps its progress in this one object, so a second run needs it fresh; with the
    // old stairs frame still set, it would return before ever walking the party.
    EXPECT_TRUE(ReplayForShots(options, states, seen.shots, [&] { seen = Seen{}; }));
}

}  // namespace
