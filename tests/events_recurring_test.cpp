// The recurring events of floors 6 to 20, each family run frame by frame over its rows: stairs,
// relay points, warps, chests, gates, pushbacks, switches, terminals, battles, finds and talks.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "events/content/templates.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_factory.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/town_fixture.h"

namespace {

// Each test gets a fresh `world`, but tests that loop over rows reuse that one world for all of
// them. Whatever a row leaves behind (flags, stars, records, a running fade) is still there for
// the next, so loops set or reset what their checks depend on before or after each row.
class RecurringTest : public ::testing::Test {
  protected:
    // Events start here with the dungeon inactive and no fade running, as they would once the
    // dungeon has handed over. Starting from active 0 also gives meaning to a later check that an
    // event set it back to 1.
    void SetUp() override {
        world.system->fadeMode = kFadeNone;
        world.dungeon->active = 0;
    }
    // Puts the party on a floor and cell and makes the event of that id, as the dungeon would.
    std::unique_ptr<CEvent> Make(int id, int floor, int x = 10, int y = 10) {
        // The floor, cell and armed state are in place before the event is made. Nothing else is
        // prepared: a test that depends on `eventFacing`, a flag, stars or another event's state
        // has to set that itself, and may do so after this call but before the first update.
        world.dungeon->floor = floor;
        world.dungeon->x = x;
        world.dungeon->y = y;
        world.events->eventState[id] = EventState::armed;
        world.events->running = 1;
        return world.events->MakeEvent(id);
    }
    // Runs frames until the event ends; press(frame) chooses the buttons of each frame (frames count
    // from 1). A won battle resumes the event as the battle would. Returns the ending frame, or -1.
    int Run(CEvent& ev, const std::function<int(int)>& press, int maxFrames = 2000) {
        // A result of -1 means the event was still going after `maxFrames`, which is why callers
        // that don't care about the exact length assert that the result is above 0.
        return EventDriver(world).Run(ev, press, maxFrames);
    }
    // Decide on every frame.
    static int Always(int) { return kButtonDecide; }
    // Decide every other frame (a page never misses one, a wait is never hurried).
    static int EveryOther(int f) { return f % 2 == 0 ? kButtonDecide : 0; }

    TownWorld world;
};

// ---- Stairs -----------------------------------------------------------------------------------

TEST_F(RecurringTest, StairsChangeTheFloorOnTheThirtySixthFrameAndEndOnTheSeventySecond) {
    // The frames are stepped by hand here instead of through `Run`, because the test needs the
    // frame on which the floor changes as well as the one on which the event ends.
    auto ev = Make(606, 6, 48, 9);
    ASSERT_NE(ev, nullptr);
    // Set to 1 so that the 0 expected at the end can only come from the stairs themselves.
    world.dungeon->eventChecked = 1;
    int changedOn = -1;
    int f = 0;
    for (f = 1; f <= 100; ++f) {
        if (f == 1) {
            world.Press(kButtonDecide);
        } else {
            // The button is down on the first frame only, so everything after it is the stairs'
            // own timing and not a reaction to further presses.
            world.Release();
        }
        const int done = ev->Update();
        // The first match is kept. The decide falls on f = 1, so a floor change seen on update 37
        // is recorded as 36.
        if (changedOn < 0 && world.dungeon->floor == 7) changedOn = f - 1;  // frames after the decide
        if (done == 1) break;
    }
    EXPECT_EQ(changedOn, 36);
    // The loop breaks before f is raised, so f is the ending update: 73, the decide frame plus 72
    // more. An event that never ended would leave f at 101 and fail here.
    EXPECT_EQ(f - 1, 72);
    EXPECT_EQ(world.dungeon->x, 28);
    EXPECT_EQ(world.dungeon->y, 14);
    EXPECT_EQ(world.dungeon->eventChecked, 0);  // the next floor's arrival is searched at once
    EXPECT_EQ(world.events->eventState[606], EventState::armed);
    EXPECT_EQ(world.events->running, 0);
    EXPECT_EQ(world.dungeon->active, 1);
    // The map file written is that of the floor being left, 6, not of the floor arrived on.
    EXPECT_EQ(std::filesystem::file_size("save/data/DT06.vqe"), 2500u);
}

TEST_F(RecurringTest, StairsCancelEndsAtOnceWithoutAFadeOrAMapFile) {
    // Another test may have left this file behind, and then its absence at the end would prove
    // nothing about the cancel.
    std::filesystem::remove("save/data/DT06.vqe");
    auto ev = Make(601, 6, 4, 32);
    world.Press(kButtonCancel);
    EXPECT_EQ(ev->Update(), 1);
    EXPECT_EQ(world.system->fadeMode, kFadeNone);
    EXPECT_EQ(world.dungeon->floor, 6);
    EXPECT_FALSE(std::filesystem::exists("save/data/DT06.vqe"));
}

TEST_F(RecurringTest, EveryStairsRowLandsOnItsCellAndOnlyTheDeepStairsRaiseTheRecord) {
    struct Case {
        int id;
        int from;
        int to;
        int x;
        int y;
        bool searched;
        int deepest;  // the record after leaving with a record of 10
    };
    // In these rows `searched` is true for the stairs that go down and false for those that go up.
    // Going down is not enough to raise the record: 1002 and 1009 both lead from 10 to 11, yet
    // only 1002 turns a record of 10 into 11.
    const Case cases[] = {
        {601, 6, 5, 17, 33, false, 10},    {606, 6, 7, 28, 14, true, 10},
        {1001, 10, 9, 23, 11, false, 10},  {1002, 10, 11, 26, 25, true, 11},
        {1009, 10, 11, 34, 24, true, 10},  {1110, 11, 12, 32, 31, true, 12},
        {1204, 12, 11, 45, 47, false, 10}, {1773, 17, 18, 25, 6, true, 10},
        {2001, 20, 19, 24, 40, false, 10}, {2050, 20, 21, 24, 4, true, 10},
    };
    for (const Case& c : cases) {
        // Both values are put back for each row. Otherwise the 11 recorded by 1002 would still
        // stand when 1009 expects 10, and an `eventChecked` cleared by one row would make the next
        // look searched.
        world.party->deepestFloor = 10;
        world.dungeon->eventChecked = 1;
        auto ev = Make(c.id, c.from);
        ASSERT_NE(ev, nullptr) << c.id;
        // 73 is the decide frame plus the 72 frames of the change, the same length for each row
        // whichever way it leads.
        EXPECT_EQ(Run(*ev, [](int f) -> int { return f == 1 ? kButtonDecide : 0; }), 73) << c.id;
        EXPECT_EQ(world.dungeon->floor, c.to) << c.id;
        EXPECT_EQ(world.dungeon->x, c.x) << c.id;
        EXPECT_EQ(world.dungeon->y, c.y) << c.id;
        EXPECT_EQ(world.dungeon->eventChecked == 0, c.searched) << c.id;
        EXPECT_EQ(world.party->deepestFloor, c.deepest) << c.id;
        // The fade is cleared so that the next row does not start in the middle of this one's.
        world.system->fadeMode = kFadeNone;
    }
}

TEST_F(RecurringTest, DeepStairsNeverLowerTheRecord) {
    // The party lands on 12 with a record of 15. Storing the new floor without comparing it first
    // would bring the record down to 12.
    world.party->deepestFloor = 15;
    auto ev = Make(1103, 11);
    Run(*ev, [](int f) -> int { return f == 1 ? kButtonDecide : 0; });
    EXPECT_EQ(world.dungeon->floor, 12);
    EXPECT_EQ(world.party->deepestFloor, 15);
}

// The working map of the floor left cannot be written (a folder stands in its place): the write is
// skipped and the party still arrives.
TEST_F(RecurringTest, StairsWhoseMapFileCannotBeWrittenStillMoveTheParty) {
    // A plain file of this name has to go first, since a directory cannot be created over it. The
    // inner folder then keeps the directory from being empty, so a simple remove cannot clear it
    // out of the way of the write.
    std::filesystem::remove("save/data/DT07.vqe");
    std::filesystem::create_directories("save/data/DT07.vqe/blocked");
    auto ev = Make(708, 7, 24, 0);
    EXPECT_EQ(Run(*ev, [](int f) -> int { return f == 1 ? kButtonDecide : 0; }), 73);
    EXPECT_EQ(world.dungeon->floor, 8);
    EXPECT_EQ(world.dungeon->x, 24);
    EXPECT_EQ(world.dungeon->y, 1);
    EXPECT_TRUE(std::filesystem::is_directory("save/data/DT07.vqe"));
}

// ---- Relay points -----------------------------------------------------------------------------

TEST_F(RecurringTest, RelayPointFlashesThenWaitsForItsNoticeAndArmsItsMarker) {
    // In each of these pairs the marker's id is the relay point's id plus one, and the floor is
    // the id divided by 100: 1227 stands on floor 12 and its marker is 1228.
    for (int id : {702, 902, 904, 1227, 1302, 1404, 1502, 1602, 1774, 1802, 2010}) {
        // The marker starts off, so finding it armed afterwards shows that the relay point did it.
        // This has to come before the event runs.
        world.events->eventState[id + 1] = EventState::off;
        auto ev = Make(id, id / 100);
        ASSERT_NE(ev, nullptr) << id;
        // The flash takes 24 frames and the box 4 more; earlier decides are ignored.
        EXPECT_EQ(Run(*ev, Always), 28) << id;
        EXPECT_EQ(world.events->eventState[id], EventState::done) << id;
        EXPECT_EQ(world.events->eventState[id + 1], EventState::armed) << id;
        auto marker = Make(id + 1, id / 100);
        ASSERT_NE(marker, nullptr) << id + 1;
        world.Release();
        // Stepping on a marker with nothing pressed ends on its first update and leaves it armed,
        // so it can be stepped on again any number of times.
        EXPECT_EQ(marker->Update(), 1) << id + 1;
        EXPECT_EQ(world.events->eventState[id + 1], EventState::armed);
    }
}

// ---- Warps ------------------------------------------------------------------------------------

TEST_F(RecurringTest, WarpsTakeEightyOneFramesAndStayArmed) {
    // `arms` is the id of another warp that this one arms, or -1 where the row checks none. 921
    // arms 922, for example, while 922 arms nothing here.
    struct Case {
        int id;
        int x;
        int y;
        int arms;
    };
    const Case cases[] = {{709, 40, 26, -1},  {759, 13, 15, -1},    {922, 24, 16, -1},    {921, 24, 15, 922},
                          {1319, 25, 26, -1}, {1529, 6, 48, -1},    {1702, 13, 28, -1},   {1772, 42, 9, -1},
                          {1807, 14, 22, -1}, {1916, 24, 43, 1915}, {2038, 24, 42, 2039}, {2039, 45, 32, -1}};
    for (const Case& c : cases) {
        if (c.arms >= 0) world.events->eventState[c.arms] = EventState::done;  // armed again all the same
        // The party starts on (1, 1), which is no row's destination, so the position check below
        // cannot match before the warp has moved it.
        auto ev = Make(c.id, c.id / 100, 1, 1);
        ASSERT_NE(ev, nullptr) << c.id;
        int movedOn = -1;
        int f = 1;
        for (; f <= 100; ++f) {
            world.Release();
            if (ev->Update() == 1) break;
            // The move is looked for only on updates that did not end the event, and only the
            // first match counts. It is expected on frame 41, about halfway through the 81.
            if (movedOn < 0 && world.dungeon->x == c.x && world.dungeon->y == c.y) movedOn = f;
        }
        EXPECT_EQ(f, 81) << c.id;
        EXPECT_EQ(movedOn, 41) << c.id;
        EXPECT_EQ(world.events->eventState[c.id], EventState::armed) << c.id;
        if (c.arms >= 0) {
            EXPECT_EQ(world.events->eventState[c.arms], EventState::armed) << c.id;
        }
    }
}

TEST_F(RecurringTest, TheWarpVeilIsFullWhiteFromTickThirtySevenAndTheLastFrameDrawsNoVeil) {
    auto ev = Make(710, 7);
    std::vector<int> params;
    for (int f = 1; f <= 81; ++f) {
        // Clearing the recorded calls before each update means that only the additive blends of
        // that one frame are gathered. The ending update breaks out before anything is collected.
        ClearRecordedCalls();
        if (ev->Update() == 1) break;
        for (const RecordedCall& c : GetRecordedCalls()) {
            if (c.op == "SetBlendMode" && c.args.size() >= 2 && c.args[0] == kBlendAdd)
                params.push_back(c.args[1]);
        }
    }
    // Eighty entries for 81 updates means one additive blend on each frame but the last, so index
    // k belongs to frame k + 1. The strength rises by 7 a frame: 7 on the first, 259 on the 37th
    // (the first above 255) and 280 on the 40th. It holds for the move on frame 41, then falls by
    // 7 a frame back to 7 on the 80th.
    ASSERT_EQ(params.size(), 80u);
    EXPECT_EQ(params[0], 7);
    EXPECT_EQ(params[39], 280);
    EXPECT_EQ(params[40], 280);  // the move frame, under the full veil
    EXPECT_EQ(params[41], 273);
    EXPECT_EQ(params[79], 7);
}

// ---- Chests -----------------------------------------------------------------------------------

TEST_F(RecurringTest, ChestsGiveTheirRewardOnceAndLeavingKeepsThemArmed) {
    // A row rewards either an item or points. An `item` of -1 marks a points chest, and then
    // `points` is the amount to be added.
    struct Case {
        int id;
        int item;
        int points;
    };
    const Case cases[] = {{608, 9, 0},   {610, -1, 2400}, {1024, -1, 12000},  {1339, 81, 0},
                          {1931, 94, 0}, {2017, 85, 0},   {2018, -1, 555555}, {1815, 90, 0}};
    for (const Case& c : cases) {
        // The stock and points are read before each chest is opened because the rows share one
        // party, so only the difference made by this chest can be checked.
        const int points = world.party->skillPoints;
        const int stock = c.item >= 0 ? world.party->itemStock[c.item] : 0;
        auto ev = Make(c.id, c.id / 100);
        ASSERT_NE(ev, nullptr) << c.id;
        ASSERT_GT(Run(*ev, EveryOther), 0) << c.id;
        EXPECT_EQ(world.events->eventState[c.id], EventState::done) << c.id;
        if (c.item >= 0) {
            EXPECT_EQ(world.party->itemStock[c.item], stock + 1) << c.id;
            EXPECT_EQ(world.party->itemObtained[c.item], 1) << c.id;
        } else {
            EXPECT_EQ(world.party->skillPoints, points + c.points) << c.id;
        }
    }
}

TEST_F(RecurringTest, AChestOnAFullStockIsStillTakenAndTheStockStaysAt255) {
    // 255 is the ceiling of a stock. One more must neither raise it nor wrap it round to 0, and
    // the chest counts as taken even though the party gains nothing from it.
    world.party->itemStock[59] = 255;
    auto ev = Make(609, 6);
    ASSERT_GT(Run(*ev, EveryOther), 0);
    EXPECT_EQ(world.party->itemStock[59], 255);
    EXPECT_EQ(world.events->eventState[609], EventState::done);
}

TEST_F(RecurringTest, LeavingAChestKeepsItArmedAndGivesNothing) {
    const int stock = world.party->itemStock[62];
    auto ev = Make(611, 6);
    // Decide through the pages, cancel at the prompt (step 5), then decide the leaving page.
    const int end = Run(*ev, [&](int f) -> int {
        // The step is tested before the frame's parity, so the prompt gets a cancel even on an
        // even frame, when decide would otherwise be pressed and the chest taken.
        if (ev->step == 5) return kButtonCancel;
        return f % 2 == 0 ? kButtonDecide : 0;
    });
    ASSERT_GT(end, 0);
    EXPECT_EQ(world.events->eventState[611], EventState::armed);
    EXPECT_EQ(world.party->itemStock[62], stock);
}

TEST_F(RecurringTest, AChestIgnoresDecideWhileItSlidesInAndWhileItFades) {
    auto ev = Make(613, 6);
    world.Press(kButtonDecide);
    ev->Update();  // page 0 → step 1
    ASSERT_EQ(ev->step, 1);
    // Nine updates with decide down leave the step at 1. The tenth is run with the button
    // released, and the press on the one after that is the first to be accepted.
    for (int t = 1; t < 10; ++t) {
        world.Press(kButtonDecide);
        ev->Update();
        EXPECT_EQ(ev->step, 1) << t;
    }
    world.Release();
    ev->Update();
    world.Press(kButtonDecide);
    ev->Update();
    EXPECT_EQ(ev->step, 2);
}

// ---- Gates and pushbacks ----------------------------------------------------------------------

TEST_F(RecurringTest, StarGatesCountTheirStarsAndPassOrPutThePartyBack) {
    struct Case {
        int id;
        int stars[6];
        bool passes;
        int x;
        int y;
    };
    // The party arrives facing north on (30, 20); a refusal puts it back south, one cell.
    const Case cases[] = {
        {919, {1, 1, 0, 0, 0, 0}, true, 31, 18},    {919, {1, 0, 0, 0, 0, 0}, false, 30, 21},
        {2026, {1, 1, 1, 0, 0, 0}, true, 25, 23},   {2031, {1, 1, 1, 1, 0, 0}, false, 30, 21},
        {2031, {1, 1, 1, 1, 1, 0}, true, 21, 22},   {2021, {10, 1, 0, 0, 0, 0}, true, 37, 5},
        {2020, {10, 1, 0, 0, 0, 0}, false, 30, 21}, {2020, {9, 1, 0, 0, 0, 0}, true, 37, 6},
        {2022, {-1, 1, 0, 0, 0, 0}, false, 30, 21},
    };
    // The rows pin down how stars are counted. With {10, 1}, 2021 lets the party through but 2020
    // refuses it, as 2020 counts only values from 1 to 9 and so finds one star; with {9, 1} it
    // finds two and passes. For 2022 the -1 is no star, which leaves one, too few.
    for (const Case& c : cases) {
        for (int k = 0; k < 6; ++k) world.party->stars[k] = c.stars[k];
        auto ev = Make(c.id, c.id / 100, 30, 20);
        // The two facings differ on purpose. A refusal must go by `eventFacing`: arriving north on
        // (30, 20) means going back south to (30, 21). Going by `facing`, which is east, would put
        // the party on (29, 20) instead.
        world.dungeon->eventFacing = Direction::north;
        world.dungeon->facing = Direction::east;  // a press on the frame the gate fired turned the party
        ASSERT_NE(ev, nullptr) << c.id;
        // Passing and being refused take equally long: the decide frame plus 81 more, as many as a
        // warp.
        EXPECT_EQ(Run(*ev, [](int f) -> int { return f == 1 ? kButtonDecide : 0; }), 82) << c.id;
        EXPECT_EQ(world.dungeon->x, c.x) << c.id;
        EXPECT_EQ(world.dungeon->y, c.y) << c.id;
        EXPECT_EQ(world.events->eventState[c.id], EventState::armed) << c.id;
    }
}

TEST_F(RecurringTest, AStarGateNoticeFadesWithTheLeftOverCounter) {
    world.system->work[0] = 5;  // left over from an earlier notice: the box starts part-way
    auto ev = Make(920, 9, 31, 18);
    world.Release();
    ev->Update();
    EXPECT_EQ(world.system->work[0], 6);
    // One update has already taken the counter from 5 to 6. Five more could bring it to 11, but it
    // stops at 8, where the box is fully in.
    for (int f = 0; f < 5; ++f) ev->Update();
    EXPECT_EQ(world.system->work[0], 8);  // and is left there when the gate is done
    Run(*ev, [](int f) -> int { return f == 1 ? kButtonDecide : 0; });
    EXPECT_EQ(world.system->work[0], 8);
}

TEST_F(RecurringTest, PushbacksLetTheWantedFlagPassAndPutEveryOtherArrivalBack) {
    struct Case {
        int id;
        int flag;
        int flagValue;
        int facing;
        int x;
        int y;
        int frames;
    };
    // A refused party goes one cell against the way it faced: north gives y + 1, south y - 1, west
    // x + 1 and east x - 1. Some rows want their flag on and some off. The 7 given to 1014 is
    // neither 0 nor 1 and is put back too.
    const Case cases[] = {
        {1007, 1202, 1, Direction::north, 20, 20, 1},  // wanted on: stays, ends on its first frame
        {1007, 1202, 0, Direction::north, 20, 21, 82}, {1008, 1202, 1, Direction::south, 20, 19, 82},
        {1010, 1200, 1, Direction::west, 21, 20, 82},  {1119, 1200, 0, Direction::east, 19, 20, 82},
        {1220, 1200, 0, Direction::east, 20, 20, 1},   {1014, 1201, 7, Direction::north, 20, 21, 82},
    };
    for (const Case& c : cases) {
        auto ev = Make(c.id, c.id / 100, 20, 20);
        // The facing and the flag are set after the event is made but before its first update,
        // since a wanted flag has to end the event on that very frame.
        world.dungeon->eventFacing = c.facing;
        world.events->eventState[c.flag] = c.flagValue;
        EXPECT_EQ(Run(*ev, [](int) { return 0; }), c.frames) << c.id;
        EXPECT_EQ(world.dungeon->x, c.x) << c.id;
        EXPECT_EQ(world.dungeon->y, c.y) << c.id;
    }
}

TEST(RecurringRules, StarsCountAboveZeroOrOneToNineWhenBounded) {
    const int stars[6] = {0, 1, 9, 10, -3, 2};
    // Unbounded, the values above zero are 1, 9, 10 and 2, which makes four. Bounded to 1 to 9,
    // the 10 drops out and three remain.
    EXPECT_EQ(CountGateStars(stars, false), 4);
    EXPECT_EQ(CountGateStars(stars, true), 3);
}

// ---- Switches and terminals -------------------------------------------------------------------

TEST_F(RecurringTest, ColourSwitchesFlipTheirFlagOrLeaveIt) {
    struct Case {
        int id;
        int flag;
        int before;
        bool flip;
        int after;
    };
    // A flip turns 1 into 0 and 0 into 1. The odd 5 also becomes 1, where a plain logical not
    // would have given 0.
    const Case cases[] = {{1013, 1202, 0, true, 1},
                          {1016, 1200, 1, true, 0},
                          {1209, 1201, 5, true, 1},
                          {1212, 1202, 1, false, 1},
                          {1218, 1201, 0, false, 0}};
    for (const Case& c : cases) {
        world.events->eventState[c.flag] = c.before;
        auto ev = Make(c.id, c.id / 100);
        ASSERT_NE(ev, nullptr) << c.id;
        const int end = Run(*ev, [&](int f) -> int {
            // Step 50 is the switch's question. The answer is given there whatever the frame's
            // parity, while the pages before and after it are turned on even frames.
            if (ev->step == 50) return c.flip ? kButtonDecide : kButtonCancel;
            return f % 2 == 0 ? kButtonDecide : 0;
        });
        ASSERT_GT(end, 0) << c.id;
        EXPECT_EQ(world.events->eventState[c.flag], c.after) << c.id;
        // A switch stays armed whether it was flipped or left alone, so the party can come back
        // and use it again.
        EXPECT_EQ(world.events->eventState[c.id], EventState::armed) << c.id;
    }
}

TEST_F(RecurringTest, TerminalsReleaseTheirLockOnceBetweenTheCurtains) {
    for (int id : {1017, 1121, 1222, 1223}) {
        auto ev = Make(id, id / 100);
        ASSERT_NE(ev, nullptr) << id;
        // 48 frames closing, 48 opening, two decides, 48 closing and 48 opening.
        const int end =
            Run(*ev, [&](int) -> int { return ev->step == 20 || ev->step == 30 ? kButtonDecide : 0; });
        // Decide is held down only on steps 20 and 30, where the terminal waits for it. Each wait
        // therefore costs a single frame and the sum, 194, is exact.
        EXPECT_EQ(end, 48 + 48 + 2 + 48 + 48) << id;
        EXPECT_EQ(world.events->eventState[id], EventState::done) << id;
    }
}

// ---- Battles ----------------------------------------------------------------------------------

TEST_F(RecurringTest, BattleEventsStartTheirBattleAndEndDoneAfterTheWin) {
    struct Case {
        int id;
        int battle;
        const char* track;
        bool partyLeave;
    };
    const Case cases[] = {{605, 15, "bgm3/戦闘03.OGG", true},  {1527, 40, "bgm3/戦闘03.OGG", true},
                          {614, 24, "bgm3/戦闘03.OGG", true},  {803, 17, "bgm3/戦闘03.OGG", false},
                          {806, 17, "bgm3/戦闘03.OGG", false}, {816, 60, "bgm3/戦闘04.OGG", true},
                          {2036, 52, "bgm3/戦闘04.OGG", true}, {617, 27, "bgm3/戦闘10.OGG", true},
                          {2041, 65, "bgm3/戦闘10.OGG", true}};
    for (const Case& c : cases) {
        // Both are reset for each row. 803 and 806 start the same battle 17, so a left-over id
        // would let the second pass without starting anything, and a `partyLeave` left by 614
        // would fail 803, which expects none.
        world.dungeon->state = DungeonState::idle;
        world.battle->battleId = 0;
        auto ev = Make(c.id, c.id / 100);
        ASSERT_NE(ev, nullptr) << c.id;
        ASSERT_GT(Run(*ev, EveryOther), 0) << c.id;
        EXPECT_EQ(world.battle->battleId, c.battle) << c.id;
        EXPECT_EQ(world.events->eventState[c.id], EventState::done) << c.id;
        EXPECT_EQ(world.dungeon->state == DungeonState::partyLeave, c.partyLeave) << c.id;
        world.system->fadeMode = kFadeNone;
    }
}

TEST_F(RecurringTest, ASymbolBattleWaitsTheFullSixtyTicks) {
    auto ev = Make(1036, 10);
    world.Release();
    ev->Update();
    EXPECT_EQ(world.system->fadeMode, kFadeWarp);
    // The first update, which starts the warp fade, is already counted in f. The limit of 100 ends
    // the loop if the battle never begins.
    int f = 1;
    while (world.battle->active == 0 && f < 100) {
        ev->Update();
        ++f;
    }
    EXPECT_EQ(f, 61);  // the hand-off frame, then 60 ticks
}

TEST_F(RecurringTest, TheLastOfTheEighteenSymbolBattlesEarnsStarThree) {
    // All the symbol battles are marked done and two are armed again, so that the first win leaves
    // one standing and the second completes the set. The star must come with the second only.
    for (int id : kSymbolBattleIds) world.events->eventState[id] = EventState::done;
    world.events->eventState[1932] = EventState::armed;
    world.events->eventState[2035] = EventState::armed;
    world.party->stars[3] = 0;
    auto first = Make(1932, 19);
    Run(*first, [](int) { return 0; });
    EXPECT_EQ(world.party->stars[3], 0);  // 2035 still stands
    auto last = Make(2035, 20);
    // The first battle may have left its fade running, and the second event is to start without
    // one.
    world.system->fadeMode = kFadeNone;
    Run(*last, [](int) { return 0; });
    EXPECT_EQ(world.party->stars[3], 1);
}

TEST_F(RecurringTest, RefusingASealLeavesItArmed) {
    auto ev = Make(617, 6);
    const int end = Run(*ev, [&](int f) -> int {
        // Step 3 is where the seal asks. Cancelling there must leave no trace: the seal stays
        // armed and no battle id is set.
        if (ev->step == 3) return kButtonCancel;
        return f % 2 == 0 ? kButtonDecide : 0;
    });
    ASSERT_GT(end, 0);
    EXPECT_EQ(world.events->eventState[617], EventState::armed);
    EXPECT_EQ(world.battle->battleId, 0);
}

// ---- Finds and talks --------------------------------------------------------------------------

TEST_F(RecurringTest, EachFindGivesTheShardAndTheSeventhBringsTamsinWithHerPresets) {
    // All the finds are done except 762 and 809, which makes these two the sixth and the seventh
    // whatever their ids.
    for (int id : kRelicFindIds) world.events->eventState[id] = EventState::done;
    world.events->eventState[762] = EventState::armed;
    world.events->eventState[809] = EventState::armed;
    world.party->joined[17] = 0;
    const int stock = world.party->itemStock[38];
    auto sixth = Make(762, 7);
    ASSERT_GT(Run(*sixth, EveryOther), 0);
    EXPECT_EQ(world.battle->battleId, 0);  // not yet: 809 is still out there
    EXPECT_EQ(world.party->joined[17], 0);

    auto seventh = Make(809, 8);
    // The experience is worked out before the event runs, so neither the fight nor the new member
    // can change the value that the test compares with.
    const int expected = world.party->JoinExp();
    ASSERT_GT(Run(*seventh, EveryOther, 4000), 0);
    // One shard came from each of the two finds, as the stock was read before the first.
    EXPECT_EQ(world.party->itemStock[38], stock + 2);
    EXPECT_EQ(world.battle->battleId, 18);
    EXPECT_EQ(world.events->eventState[809], EventState::done);
    EXPECT_EQ(world.party->joined[17], 1);
    ASSERT_NE(world.party->chara[17], nullptr);
    EXPECT_EQ(world.party->chara[17]->exp, expected);
    EXPECT_EQ(world.party->chara[17]->hp, world.party->chara[17]->maxHp);
    EXPECT_EQ(world.dungeon->state, DungeonState::idle);  // no partyLeave after this fight
    // She joins the party but is given no place in the formation.
    for (int slot : world.party->formation) EXPECT_NE(slot, 17);
}

// A lost finale: the battle deletes the event while the fight runs. The find stays armed so that
// the finale (and Tamsin) can be won later.
TEST_F(RecurringTest, ALostFinaleLeavesTheLastFindArmed) {
    for (int id : kRelicFindIds) world.events->eventState[id] = EventState::done;
    world.events->eventState[807] = EventState::armed;
    auto ev = Make(807, 8);
    // `Run` would resume the event as if the battle had been won, so the frames are stepped by
    // hand up to the moment the fight begins. Each update must return 0, since an event that
    // finished before its battle would leave nothing to lose.
    for (int f = 1; f < 4000 && world.battle->active == 0; ++f) {
        if (f % 2 == 0) {
            world.Press(kButtonDecide);
        } else {
            world.Release();
        }
        ASSERT_EQ(ev->Update(), 0);
    }
    ASSERT_EQ(world.battle->active, 1);
    // Destroying the event in mid-battle must not mark it done. That holds only as long as the
    // done state is written after the win and not when the fight starts.
    ev.reset();  // the defeat deletes it
    EXPECT_EQ(world.events->eventState[807], EventState::armed);
}

TEST_F(RecurringTest, TalksEndDoneAndTheTwinsShortenOnceTheOtherIsRead) {
    struct Case {
        int id;
        int twinState;
        int pages;
    };
    const Case cases[] = {{618, 0, 10}, {1230, 0, 10}, {615, 0, 9}, {704, 1, 8}, {704, 2, 7}, {705, 2, 7}};
    for (const Case& c : cases) {
        // 704 and 705 are twins, and each reads the other's state, so it is the other one that is
        // set. With its twin at 1 a talk takes 8 frames, with its twin at 2 only 7.
        if (c.id == 704) world.events->eventState[705] = c.twinState;
        if (c.id == 705) world.events->eventState[704] = c.twinState;
        // Cleared for each row so that 525 being armed after 615 can be put down to that talk.
        world.events->eventState[525] = 0;
        auto ev = Make(c.id, c.id / 100);
        ASSERT_NE(ev, nullptr) << c.id;
        // With decide down on every frame each page lasts one frame, so the ending frame equals
        // the number of pages.
        const int end = Run(*ev, Always);
        EXPECT_EQ(end, c.pages) << c.id;
        EXPECT_EQ(world.events->eventState[c.id], EventState::done) << c.id;
        if (c.id == 615) {
            EXPECT_EQ(world.events->eventState[525], EventState::armed);
        }
    }
}

// ---- Lookup -----------------------------------------------------------------------------------

TEST(RecurringRules, EveryFamilyIdIsFoundOnItsOwnFloorOnce) {
    std::set<int> seen;
    for (std::size_t k = 0; k < TemplateIdCount(); ++k) {
        const int id = TemplateIdAt(k);
        // The insertion fails on an id that was listed twice. An id must also have no row in the
        // shared tables, or two pieces of code would claim the same event.
        EXPECT_TRUE(seen.insert(id).second) << id;
        EXPECT_TRUE(CEventList::HasClass(id / 100, id)) << id;
        EXPECT_FALSE(HasTemplateRow(id / 100, id)) << id;  // one family per id
    }
    // 3 seals, 14 gates, 24 pushbacks, 6 switches, 4 terminals, 5 finds, 8 talks.
    EXPECT_EQ(seen.size(), 64u);
    // The shared families' rows of floors 6 to 20: 52 stairs, 11 relay points and their markers,
    // 168 warps (the sealed arch of fathom 7 both ways, the sealed circles of fathoms 15, 16 and 20
    // and floor 15's far warp among them), 131 chests and 33 fixed battles (the four sigil guardians
    // of fathom 19 among them).
    int rows = 0;
    for (int f = 6; f <= 20; ++f) {
        const FloorRows& r = FloorTemplateRows(f);
        // Each relay row stands for two ids, the point and its marker, and is counted twice: 11
        // rows give the 22 in the total.
        rows += static_cast<int>(r.stairs.size() + r.relays.size() * 2 + r.warps.size() + r.chests.size() +
                                 r.battles.size());
        // The opposite direction: each id of the floor's hundred, 600 to 699 for floor 6, that has
        // a row must also be known to the event list.
        for (int id = f * 100; id < f * 100 + 100; ++id) {
            if (HasTemplateRow(f, id)) {
                EXPECT_TRUE(CEventList::HasClass(f, id)) << id;
            }
        }
    }
    EXPECT_EQ(rows, 52 + 22 + 168 + 131 + 33);
}

// The rows stand on their own floor in the event table, and send the party where the world
// checker expects it; every id plays its own code, never the stand-in.
TEST(RecurringRules, RowsStandOnTheirCataloguedCellsAndNoIdStandsIn) {
    // The floor an id stands on and the floor it sends the party to (-1: nowhere).
    const auto expectOn = [](int id, int floor, int destFloor) {
        const EventCatalogueEntry* e = FindEventEntry(id);
        // A failed assertion leaves only this lambda, so an id that is missing from the catalogue
        // is reported and the loops go on to the next row.
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(EventPosFloor(e->pos), floor) << id;
        EXPECT_EQ(e->dest >= 0 ? EventPosFloor(e->dest) : -1, destFloor) << id;
        EXPECT_FALSE(EventIdStandsIn(id)) << id;
    };
    for (int f = 6; f <= 20; ++f) {
        const FloorRows& rows = FloorTemplateRows(f);
        for (const ChestRow& r : rows.chests) expectOn(r.id, f, -1);
        for (const StairsRow& r : rows.stairs) {
            // Stairs can lead either way, so their target is read from the catalogue, and the rule
            // checked is that it is a neighbouring floor: from 6, only 5 or 7.
            const int to = EventPosFloor(FindEventEntry(r.id)->dest);
            expectOn(r.id, f, to);
            EXPECT_TRUE(to == f + 1 || to == f - 1) << r.id;
        }
        for (const RelayRow& r : rows.relays) {
            expectOn(r.id, f, -1);
            expectOn(r.marker, f, -1);
            // The marker takes over the relay point's own cell, so both ids must be catalogued at
            // the same position.
            EXPECT_EQ(FindEventEntry(r.marker)->pos, FindEventEntry(r.id)->pos) << r.id;
        }
        // A warp never leaves its floor, so its destination must lie on the floor it stands on.
        for (const WarpRow& r : rows.warps) expectOn(r.id, f, f);
        for (const BattleRow& r : rows.battles) expectOn(r.id, f, -1);
    }
    for (std::size_t k = 0; k < TemplateIdCount(); ++k) EXPECT_FALSE(EventIdStandsIn(TemplateIdAt(k)));
}

}  // namespace
