// The recurring events of the Upper Well on the shared frame: each family's rows against the event
// catalogue, and each family's routine played frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/shell/game.h"
#include "events/content/recurring_scenes.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_factory.h"
#include "events/frame/event_scene.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/platform_harness.h"
#include "support/road_steer.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

// Where the event list places an event: its cell, from the catalogue.
int CellX(int id) {
    // The entry is dereferenced at once, so id has to be in the event catalogue; the same holds
    // for CellY.
    return EventPosX(FindEventEntry(id)->pos);
}
int CellY(int id) {
    return EventPosY(FindEventEntry(id)->pos);
}

// Shared ground for the tests below. GoogleTest builds a new fixture for each TEST_F, so the world
// starts afresh per test, but cases looped inside one test share it. That is why such loops set
// event states, fade mode and party values again before making the next event.
class EventTemplatesTest : public ::testing::Test {
  protected:
    void SetUp() override { world.events->running = 1; }
    void TearDown() override { ClearRecordedCalls(); }

    std::unique_ptr<CEvent> Make(int floor, int id, int x = 0, int y = 0) {
        return MakeEventOn(world, floor, id, x, y);
    }
    // The tests read the result as the number of frames run, which falls short of n when the event
    // ends first: a warp asked for 200 frames is expected to give 81 or 82.
    int Idle(CEvent& ev, int n) { return IdleEvent(world, ev, n); }
    // Decide every fifth frame until the event ends; the frames run, or -1 when it never ends.
    int PressOn(CEvent& ev, int maxFrames) {
        // Counting starts at 1, so presses fall on frames 5, 10, 15 and so on, and the value
        // returned is the frame on which the event ended. The battle tests rely on that count to
        // show that at least 40 frames passed.
        for (int i = 1; i <= maxFrames; ++i) {
            if (i % 5 == 0) {
                world.Press(kButtonDecide);
            } else {
                world.Release();
            }
            if (ev.Update() == 1) return i;
            // Dropping the recorded drawing calls now and then keeps the record from growing
            // through runs of up to 2000 frames. A test that wants to look at the calls therefore
            // can't use this helper for them.
            if (i % 32 == 0) ClearRecordedCalls();
        }
        return -1;
    }
    // Runs exactly one frame with decide pressed. The result is that of Update: 0 while the event
    // goes on, 1 on the frame it ends.
    int Decide(CEvent& ev) {
        world.Press(kButtonDecide);
        return ev.Update();
    }
    int Cancel(CEvent& ev) {
        world.Press(kButtonCancel);
        return ev.Update();
    }
    TownWorld world;
};

// Every id the five recurring families of floors 1 to 5 hold.
constexpr int kChestIds[] = {118, 119, 120, 121, 216, 217, 218, 219, 316, 317, 318, 319, 320,
                             321, 419, 420, 421, 422, 423, 424, 425, 518, 519, 520, 521};
constexpr int kStairsIds[] = {122, 222, 305, 306, 307, 414, 513, 514, 526, 201, 301, 401, 402, 403, 501};
constexpr int kArrivalIds[] = {200, 300, 400, 500};
constexpr int kRelayIds[] = {203, 204, 302, 303, 404, 405, 406, 407, 502, 503};
constexpr int kWarpIds[] = {523, 524, 525, 310, 311, 504, 505, 506, 507, 411, 412};
constexpr int kBattleIds[] = {130, 133, 135, 224, 227, 308, 312, 322, 408, 409,
                              410, 415, 416, 426, 428, 508, 522, 527, 528, 529};

TEST_F(EventTemplatesTest, EveryRecurringIdOfTheUpperWellHasItsOwnCode) {
    // The arrays differ in length and so in type; wrapping them as spans gives the braced list one
    // element type to loop over.
    for (auto ids : {std::span<const int>(kChestIds), std::span<const int>(kStairsIds),
                     std::span<const int>(kArrivalIds), std::span<const int>(kRelayIds),
                     std::span<const int>(kWarpIds), std::span<const int>(kBattleIds)}) {
        for (int id : ids) {
            // The floor is the id without its last two digits, so 523 gives floor 5 and row 523 is
            // looked up there.
            EXPECT_TRUE(HasTemplateRow(id / 100, id)) << id;
            EXPECT_FALSE(EventIdStandsIn(id)) << id;
            auto ev = Make(id / 100, id);
            ASSERT_NE(ev, nullptr) << id;
            EXPECT_FALSE(IsStandInEvent(ev.get())) << id;
            EXPECT_EQ(ev->id, id);
            EXPECT_EQ(ev->lastSound, -1) << id;
        }
    }
    // The two seal events belong to none of the id lists above, so they are asked for separately;
    // they have code of their own but no row is expected of them here.
    for (int id : {127, 128}) EXPECT_FALSE(EventIdStandsIn(id)) << id;
    EXPECT_FALSE(EventIdStandsIn(4));  // no class at all
}

// The rows stand on their own floor in the event list; stairs and warps send the party where the
// world checker expects it.
TEST_F(EventTemplatesTest, RowsStandOnTheirCataloguedCells) {
    // ASSERT_NE returns from the lambda alone, which must therefore return void. A missing id is
    // reported and the loops go on with the next row.
    const auto expectOn = [](int id, int floor) {
        const EventCatalogueEntry* e = FindEventEntry(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(EventPosFloor(e->pos), floor) << id;
    };
    for (int f = 1; f <= 5; ++f) {
        const FloorRows& rows = FloorTemplateRows(f);
        for (const ChestRow& r : rows.chests) {
            expectOn(r.id, f);
            // Comparing two truths with NE asks for exactly one of them: a chest holds an item or
            // skill points, not both and not neither. Item 0 counts as an item, since a negative
            // number marks its absence.
            EXPECT_NE(r.item >= 0, r.skillPoints > 0) << r.id;
        }
        for (const StairsRow& r : rows.stairs) {
            expectOn(r.id, f);
            // Stairs must lead to a neighbouring floor: a row on floor 3 may arrive on 2 or 4, and
            // not on 3 itself.
            const int to = EventPosFloor(FindEventEntry(r.id)->dest);
            EXPECT_TRUE(to == f + 1 || to == f - 1) << r.id;
        }
        for (const RelayRow& r : rows.relays) {
            expectOn(r.id, f);
            // Relay and marker share a cell because the marker takes over there once the relay is
            // done, as the relay test below checks through FindDungeonEvent.
            EXPECT_EQ(FindEventEntry(r.marker)->pos, FindEventEntry(r.id)->pos) << r.id;
        }
        for (const WarpRow& r : rows.warps) {
            expectOn(r.id, f);
            // Unlike stairs, a warp has to arrive on the floor it starts from.
            EXPECT_EQ(EventPosFloor(FindEventEntry(r.id)->dest), f) << r.id;
        }
        for (const BattleRow& r : rows.battles) expectOn(r.id, f);
        for (const ArrivalRow& r : rows.arrivals) expectOn(r.id, f);
    }
}

// --- Chests --------------------------------------------------------------------------------------

TEST_F(EventTemplatesTest, EachChestGivesItsRewardOnceAndIsDone) {
    for (int f = 1; f <= 5; ++f) {
        for (const ChestRow& row : FloorTemplateRows(f).chests) {
            CParty& party = *world.party;
            // The party is shared by all the chests of this loop, so the reward is measured
            // against the values just before the chest and not against fixed totals.
            const int points = party.skillPoints;
            const int stock = row.item >= 0 ? party.itemStock[row.item] : 0;
            world.events->eventState[row.id] = EventState::armed;
            auto ev = Make(f, row.id, CellX(row.id), CellY(row.id));
            // Spotted, slides in (decide only at rest), named, asked.
            EXPECT_EQ(Decide(*ev), 0);
            EXPECT_EQ(ev->step, 1);
            EXPECT_EQ(Decide(*ev), 0);
            EXPECT_EQ(ev->step, 1) << "decide during the slide-in counts";
            // One frame of the slide-in has already passed with the ignored decide, so after these
            // eight the next press falls on the tenth frame of the step and is taken.
            Idle(*ev, 8);
            EXPECT_EQ(Decide(*ev), 0);
            EXPECT_EQ(ev->step, 2);
            Decide(*ev);
            Decide(*ev);
            EXPECT_EQ(ev->step, 4);
            // The boxes take no key while they slide in.
            for (int i = 0; i < 5; ++i) Decide(*ev);
            EXPECT_EQ(ev->step, 5);
            // Decide on step 5 answers yes and leads to step 10; the test further down shows
            // cancel leading to step 20 instead.
            EXPECT_EQ(Decide(*ev), 0);
            EXPECT_EQ(ev->step, 10);
            // The page is entered with its tick at 4 and not 0, so the very next decide is already
            // accepted and moves on to step 11.
            EXPECT_EQ(ev->tick, 4);
            Decide(*ev);
            EXPECT_EQ(ev->step, 11);
            // Nine frames without a key must leave the last page standing; the event then ends on
            // the decide of the tenth.
            EXPECT_EQ(Idle(*ev, 9), 9);
            EXPECT_EQ(Decide(*ev), 1) << row.id;
            EXPECT_EQ(world.events->eventState[row.id], EventState::done);
            if (row.item >= 0) {
                EXPECT_EQ(party.itemStock[row.item], stock + 1) << row.id;
                EXPECT_EQ(party.itemObtained[row.item], 1);
                EXPECT_EQ(party.skillPoints, points);
            } else {
                EXPECT_EQ(party.skillPoints, points + row.skillPoints) << row.id;
            }
            // A second visit: the done chest no longer starts on its cell.
            EXPECT_NE(world.events->FindDungeonEvent(f, CellX(row.id), CellY(row.id)), row.id);
        }
    }
}

TEST_F(EventTemplatesTest, ALeftChestStaysArmedAndAFullStockStaysAtTheByteLimit) {
    // The steps are driven by hand up to the question, this time with longer idle stretches, so
    // that cancel can be tried at step 5.
    world.events->eventState[118] = EventState::armed;
    world.party->itemStock[8] = 255;
    world.party->itemObtained[8] = 0;
    auto ev = Make(1, 118, 36, 6);
    Decide(*ev);
    Idle(*ev, 10);
    Decide(*ev);
    Decide(*ev);
    Decide(*ev);
    Idle(*ev, 5);
    EXPECT_EQ(ev->step, 5);
    // Cancel does not end the event at once: it opens step 20, and one more decide closes it. As
    // the state stays armed, the cell still finds chest 118 and the party can come back for it.
    EXPECT_EQ(Cancel(*ev), 0);
    EXPECT_EQ(ev->step, 20);
    EXPECT_EQ(Decide(*ev), 1);
    EXPECT_EQ(world.events->eventState[118], EventState::armed);
    EXPECT_EQ(world.party->itemStock[8], 255);
    EXPECT_EQ(world.events->FindDungeonEvent(1, 36, 6), 118);

    // A full stock still counts as a successful gift and sets the obtained mark. The count has to
    // hold at 255, because adding one to a byte of 255 would wrap it round to 0.
    EXPECT_TRUE(scene::GiveItem(world.party.get(), 8));
    EXPECT_EQ(world.party->itemStock[8], 255);
    EXPECT_EQ(world.party->itemObtained[8], 1);
    // Ids outside what GiveItem accepts, above or below, give false.
    EXPECT_FALSE(scene::GiveItem(world.party.get(), 150));
    EXPECT_FALSE(scene::GiveItem(world.party.get(), -1));
}

// --- Stairs --------------------------------------------------------------------------------------

TEST_F(EventTemplatesTest, StairsChangeTheFloorThirtySixFramesAfterDecideAndEndAtSeventyTwo) {
    struct Case {
        int id, floor, x, y, toFloor, toX, toY, eventChecked, deepestBefore, deepestAfter;
    };
    const Case cases[] = {
        {122, 1, 40, 17, 2, 39, 17, 0, 1, 1},  // the record is left to the arrival scene
        {201, 2, 39, 16, 1, 40, 18, 1, 2, 2},  // up: the arrival cell waits for a step off it
        {305, 3, 24, 9, 4, 27, 3, 0, 3, 4},    // raises the record itself
        {306, 3, 23, 39, 4, 22, 49, 0, 7, 7},  // ... but never lowers it
    };
    for (const Case& c : cases) {
        world.party->deepestFloor = c.deepestBefore;
        world.events->eventState[c.id] = EventState::armed;
        // The case before has left a fade behind; mode and counter are cleared so that the fade
        // seen after decide was started by this event.
        world.system->fadeMode = kFadeNone;
        world.system->fadeCounter = 0;
        auto ev = Make(c.floor, c.id, c.x, c.y);
        // Set to 1 beforehand so that the outcome tells the two kinds apart: the stairs down must
        // clear it to 0, while 201, going up, must end with 1.
        world.dungeon->eventChecked = 1;
        // A mark to find again in the saved map. Row 5, column 7 lies at byte 5 x 50 + 7 = 257 of
        // the file.
        world.dungeon->observedMap[5][7] = 1;
        EXPECT_EQ(Decide(*ev), 0);  // frame F, the first frame of the prompt
        EXPECT_EQ(world.system->fadeMode, kFadeOut);
        // These are frames F + 1 to F + 35, all before the floor changes; the single frame after
        // them is F + 36.
        EXPECT_EQ(Idle(*ev, 35), 35);
        EXPECT_EQ(world.dungeon->floor, c.floor) << "still covered on frame F + 35";
        EXPECT_EQ(Idle(*ev, 1), 1);  // frame F + 36
        EXPECT_EQ(world.dungeon->floor, c.toFloor) << c.id;
        EXPECT_EQ(world.dungeon->x, c.toX);
        EXPECT_EQ(world.dungeon->y, c.toY);
        EXPECT_EQ(world.dungeon->eventChecked, c.eventChecked) << c.id;
        EXPECT_EQ(world.party->deepestFloor, c.deepestAfter) << c.id;
        // The map is indexed by row first, so y comes before x. The arrival cell must count as
        // seen as soon as the party stands on it.
        EXPECT_EQ(world.dungeon->observedMap[c.toY][c.toX], 1);
        // The file belongs to the floor being left, not the one arrived on: case 122 leaves floor
        // 1 and is read from DT01.vqe.
        const std::string map = ReadBytes("save/data/DT0" + std::to_string(c.floor) + ".vqe");
        // 50 x 50 cells of one byte make 2500. This is an ASSERT because the next line indexes
        // into the string, which a missing or short file would not allow.
        ASSERT_EQ(map.size(), 2500u) << c.id;
        EXPECT_EQ(map[5 * 50 + 7], 1);
        // Frames F + 37 to F + 71 must not end the event; the next one is F + 72.
        EXPECT_EQ(Idle(*ev, 35), 35);
        EXPECT_EQ(Idle(*ev, 1), 1) << "ends on frame F + 72";
        // Stairs stay armed, unlike chests, so they can be taken again.
        EXPECT_EQ(world.events->eventState[c.id], EventState::armed);
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(world.dungeon->active, 1);
    }
}

TEST_F(EventTemplatesTest, StairsRefusedEndAtOnceAndAnUnwritableMapStillMovesTheParty) {
    world.events->eventState[122] = EventState::armed;
    auto refused = Make(1, 122, 40, 17);
    // Cancel on the very first frame ends the event with the party still on floor 1, without
    // starting the journey.
    EXPECT_EQ(Cancel(*refused), 1);
    EXPECT_EQ(world.dungeon->floor, 1);
    EXPECT_EQ(world.events->eventState[122], EventState::armed);

    // A folder where the working map should be: the write is refused, nothing is half-written.
    std::filesystem::remove("save/data/DT01.vqe");
    // A directory under the file's own name makes the write fail. The move must still go through,
    // the directory must survive, and no .tmp file may be left beside it.
    std::filesystem::create_directories("save/data/DT01.vqe");
    world.system->fadeMode = kFadeNone;
    auto ev = Make(1, 122, 40, 17);
    Decide(*ev);
    // With the frame of the decide before it, this reaches F + 72, the same length as when the map
    // can be written.
    EXPECT_EQ(Idle(*ev, 72), 72);
    EXPECT_EQ(world.dungeon->floor, 2);
    EXPECT_EQ(world.dungeon->x, 39);
    EXPECT_TRUE(std::filesystem::is_directory("save/data/DT01.vqe"));
    EXPECT_FALSE(std::filesystem::exists("save/data/DT01.vqe.tmp"));
}

// --- Relay points ----------------------------------------------------------------------------------

TEST_F(EventTemplatesTest, RelayPointsPulseThenUnlockTheirStartPointOnce) {
    // The relay ids listed above begin on floor 2, so the loop does too.
    for (int f = 2; f <= 5; ++f) {
        for (const RelayRow& row : FloorTemplateRows(f).relays) {
            world.events->eventState[row.id] = EventState::armed;
            // The marker begins off, so finding it armed at the end shows that the relay did it.
            world.events->eventState[row.marker] = EventState::off;
            auto ev = Make(f, row.id, CellX(row.id), CellY(row.id));
            for (int i = 0; i < 24; ++i) EXPECT_EQ(Decide(*ev), 0);  // the pulse cannot be skipped
            EXPECT_EQ(ev->step, 1);
            // Three presses are ignored and the fourth ends the event, 28 frames after its start:
            // 24 of pulse and 4 of notice.
            for (int i = 0; i < 3; ++i) EXPECT_EQ(Decide(*ev), 0);  // the notice fades in
            EXPECT_EQ(Decide(*ev), 1);
            EXPECT_EQ(world.events->eventState[row.id], EventState::done);
            EXPECT_EQ(world.events->eventState[row.marker], EventState::armed);
            // The marker now answers on the cell, ending on its first frame.
            EXPECT_EQ(world.events->FindDungeonEvent(f, CellX(row.id), CellY(row.id)), row.marker);
            auto marker = Make(f, row.marker, CellX(row.id), CellY(row.id));
            // The marker ends without doing anything to its own state, so it stays armed and goes
            // on answering on the cell.
            EXPECT_EQ(marker->Update(), 1);
            EXPECT_EQ(world.events->eventState[row.marker], EventState::armed);
        }
    }
}

TEST_F(EventTemplatesTest, TheBluePulseIsElevenPerTickOverTheGreyScreen) {
    ClearRecordedCalls();
    // The pulse is called directly with its highest tick, 23, for which the blend strength is 11 x
    // 23 = 253.
    scene::RelayPulse(world.system.get(), 23);
    std::vector<RecordedCall> calls = GetRecordedCalls();
    // The size is asserted first because the calls are then read by index: tint, blend, image, in
    // that order. Tint and blend must precede the image to have an effect on it.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0].op, "SetDrawTint");
    EXPECT_EQ(calls[0].args[2], 255);
    EXPECT_EQ(calls[1].op, "SetBlendMode");
    EXPECT_EQ(calls[1].args[1], 253);
    EXPECT_EQ(calls[2].args[2], world.system->grayScreenImage);
}

// --- Warps -----------------------------------------------------------------------------------------

TEST_F(EventTemplatesTest, WarpsMoveBehindTheirVeilOnlyWhenTheirGuardsAreDone) {
    struct Case {
        int id, floor, x, y, toX, toY;
        std::vector<int> doneGuards;
        bool moves;
        int pages;
    };
    // The guards decide whether a warp opens. 310 stays shut while 415 is armed and opens once it
    // is done; 411 stays shut with 308, 408 and 409 done; 412 opens with 410 done as well. The
    // page count matters just for the shut ones.
    const Case cases[] = {
        {523, 5, 33, 19, 33, 18, {}, true, 0},
        {310, 3, 44, 30, 44, 28, {}, false, 2},
        {310, 3, 44, 30, 44, 28, {415}, true, 0},
        {411, 4, 27, 5, 27, 7, {308, 408, 409}, false, 3},
        {412, 4, 27, 7, 27, 5, {308, 408, 409, 410}, true, 0},
    };
    for (const Case& c : cases) {
        // Guards finished in an earlier case would open a later warp, so they are armed again
        // before the case marks its own as done.
        for (int g : {415, 308, 408, 409, 410}) world.events->eventState[g] = EventState::armed;
        for (int g : c.doneGuards) world.events->eventState[g] = EventState::done;
        world.events->eventState[c.id] = EventState::armed;
        auto ev = Make(c.floor, c.id, c.x, c.y);
        if (c.moves) {
            const int frames = Idle(*ev, 200);
            // 40 frames up, the move, 40 down; the sealed form spends one frame deciding first.
            EXPECT_EQ(frames, c.doneGuards.empty() && c.id == 523 ? 81 : 82) << c.id;
            EXPECT_EQ(world.dungeon->x, c.toX) << c.id;
            EXPECT_EQ(world.dungeon->y, c.toY) << c.id;
        } else {
            // The sealed form spends its first frame checking the guards, so it is let pass before
            // the presses are counted.
            Idle(*ev, 1);
            // The decide that ends the event leaves the loop without being counted, hence the + 1
            // in the check. For 310, one press returns 0 and the second returns 1, which makes 2
            // pages.
            int pages = 0;
            while (Decide(*ev) == 0 && pages < 10) ++pages;
            EXPECT_EQ(pages + 1, c.pages) << c.id;
            EXPECT_EQ(world.dungeon->x, c.x) << c.id;
        }
        EXPECT_EQ(world.events->eventState[c.id], EventState::armed) << c.id;
    }
}

TEST_F(EventTemplatesTest, TheWarpsMoveFrameIsWhite) {
    auto ev = Make(5, 523, 33, 19);
    Idle(*ev, 39);
    // Cleared here so that the strongest blend below comes from the next two frames alone and not
    // from the rise before them.
    ClearRecordedCalls();
    Idle(*ev, 1);  // the tick reaches 40
    Idle(*ev, 1);  // the move
    int strongest = 0;
    for (const RecordedCall& c : GetRecordedCalls())
        if (c.op == "SetBlendMode" && c.args[0] == kBlendAdd && c.args[1] > strongest)
            strongest = static_cast<int>(c.args[1]);
    EXPECT_EQ(strongest, 280);
    EXPECT_EQ(world.dungeon->x, 33);
    EXPECT_EQ(world.dungeon->y, 18);
}

// --- Fixed battles ---------------------------------------------------------------------------------

// Runs a battle event's pages up to the hand-off, the battle wait, a victory and the pages after it.
TEST_F(EventTemplatesTest, FixedBattlesHandOverAndResumeAfterVictory) {
    for (int f = 1; f <= 5; ++f) {
        for (const BattleRow& row : FloorTemplateRows(f).battles) {
            world.events->eventState[row.id] = EventState::armed;
            world.dungeon->state = DungeonState::idle;
            world.system->fadeMode = kFadeNone;
            // Cleared first, so that the value 1 checked after the wait must come from this
            // event's hand-off.
            world.battle->active = 0;
            auto ev = Make(f, row.id, CellX(row.id), CellY(row.id));
            int frames = 0;
            // Each round is three idle frames and one decide, so 40 rounds allow 160 frames. The
            // limit stops a battle that does not reach its wait step from hanging the test; the
            // ASSERT then reports it.
            while (ev->step != row.scene->waitStep && frames < 40) {
                Idle(*ev, 3);
                Decide(*ev);
                ++frames;
            }
            ASSERT_EQ(ev->step, row.scene->waitStep) << row.id;
            EXPECT_EQ(world.battle->battleId, row.battleId) << row.id;
            EXPECT_EQ(world.system->fadeMode == kFadeWarp || world.system->fadeMode == kFadeIn, true);
            // The last round may have run some frames into the wait already. Subtracting them
            // lands exactly on its end: with a tick of 3, another 57 frames complete the 60.
            const int waited = ev->tick;
            EXPECT_EQ(Idle(*ev, 60 - waited), 60 - waited);
            // The event lets go while the battle runs, but keeps its object and its step, so the
            // same ev can go on at afterStep.
            EXPECT_EQ(world.events->running, 0) << row.id;
            EXPECT_EQ(world.battle->active, 1);
            EXPECT_EQ(ev->step, row.scene->afterStep);
            // The battle is won: it hands the event back at its after-battle wait.
            world.battle->active = 0;
            // Stands in for the battle's return: running is raised again and the fade cleared, and
            // then the same event object plays its remaining pages.
            world.events->running = 1;
            world.system->fadeMode = kFadeNone;
            const int resumed = PressOn(*ev, 2000);
            EXPECT_GE(resumed, 40) << row.id << ": the pages wait for the fade-in";
            EXPECT_EQ(world.events->running, 0) << row.id;
            EXPECT_EQ(world.events->eventState[row.id], EventState::done) << row.id;
            // Only rows flagged partyLeave may ask for the party-leave check; for the others the
            // dungeon state must still be the idle set above.
            EXPECT_EQ(world.dungeon->state, row.partyLeave ? DungeonState::partyLeave : DungeonState::idle)
                << row.id;
        }
    }
}

TEST_F(EventTemplatesTest, TheLastSymbolBattleWonEarnsTheStar) {
    // Every symbol battle is marked done, then the last two are armed again. Winning 528 leaves
    // 529 open, so the star stays at 0; winning 529 completes the set and gives it. The order of
    // the loop matters for that.
    for (int id : kSymbolBattleIds) world.events->eventState[id] = EventState::done;
    world.events->eventState[528] = EventState::armed;
    world.events->eventState[529] = EventState::armed;
    world.party->stars[3] = 0;
    for (int id : {528, 529}) {
        auto ev = Make(5, id);
        EXPECT_EQ(Idle(*ev, 61), 61);  // the hand-off on the first frame, then 60 frames of wait
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(world.battle->battleId, id == 528 ? 58 : 59);
        world.events->running = 1;
        // These battles have no pages after the victory: the event is over after exactly 40 frames
        // without a key.
        EXPECT_EQ(Idle(*ev, 40), 40);
        EXPECT_EQ(world.events->running, 0) << "ends with the after-battle wait";
        EXPECT_EQ(world.events->eventState[id], EventState::done);
        EXPECT_EQ(world.party->stars[3], id == 529 ? 1 : 0) << id;
    }
}

TEST_F(EventTemplatesTest, BattleTracksFollowTheMusicSet) {
    struct Case {
        BattleRole role;
        int bgmSet;
        const char* path;
    };
    const Case cases[] = {{BattleRole::midBossA, 0, "bgm3/戦闘03.OGG"},
                          {BattleRole::midBossB, 0, "bgm3/戦闘04.OGG"},
                          {BattleRole::midBossB, 1, "bgm/戦闘03.OGG"},
                          {BattleRole::hiddenBoss, 0, "bgm3/戦闘10.OGG"},
                          {BattleRole::hiddenBoss, 2, "bgm/戦闘10.OGG"}};
    for (const Case& c : cases) {
        // TrackFor gives both paths of a role, and the test picks between them: set 0 takes the
        // default path, while 1 and 2 take the arranged one.
        const BattleTrack& t = scene::TrackFor(c.role);
        EXPECT_STREQ(c.bgmSet == 0 ? t.defaultSet : t.arrangedSet, c.path);
    }
}

// --- The blood seals --------------------------------------------------------------------------------

TEST_F(EventTemplatesTest, TheBloodSealAsksThenFightsOrStaysArmed) {
    struct Case {
        bool breakIt;
        int state;
        int dungeonState;
    };
    // The refusal runs first and the fight second; battle id and states are reset for each, so an
    // id of 0 at the end of the first shows that no battle was set.
    for (Case c : {Case{false, EventState::armed, DungeonState::idle},
                   Case{true, EventState::done, DungeonState::partyLeave}}) {
        world.events->eventState[127] = EventState::armed;
        world.dungeon->state = DungeonState::idle;
        world.battle->battleId = 0;
        auto ev = Make(1, 127, 22, 29);
        Decide(*ev);
        Idle(*ev, 10);
        EXPECT_EQ(Decide(*ev), 0);  // the seal at rest: on to its page
        EXPECT_EQ(ev->step, 2);
        EXPECT_EQ(ev->tick, 4);
        Decide(*ev);
        EXPECT_EQ(ev->step, 3);
        // Step 3 is the question. Decide leads to step 10 and the fight, cancel to step 30, a
        // closing page that one decide ends with the seal still armed.
        EXPECT_EQ(c.breakIt ? Decide(*ev) : Cancel(*ev), 0);
        EXPECT_EQ(ev->step, c.breakIt ? 10 : 30);
        if (c.breakIt) {
            Decide(*ev);  // 10: on to the flash
            Idle(*ev, 5);
            Decide(*ev);  // the flash takes decide at any tick
            EXPECT_EQ(ev->step, 12);
            Idle(*ev, 3);
            Decide(*ev);
            EXPECT_EQ(ev->step, 13);
            // The battle is already chosen when the wait step begins, before the event hands over.
            EXPECT_EQ(world.battle->battleId, 3);
            Idle(*ev, 56);
            EXPECT_EQ(world.events->running, 0);
            // As after the fixed battles, raising running plays the part of the battle giving
            // control back.
            world.events->running = 1;
            EXPECT_GE(PressOn(*ev, 400), 40);
        } else {
            EXPECT_EQ(Decide(*ev), 1);
            EXPECT_EQ(world.battle->battleId, 0);
        }
        EXPECT_EQ(world.events->eventState[127], c.state);
        EXPECT_EQ(world.dungeon->state, c.dungeonState);
    }
}

TEST_F(EventTemplatesTest, TheSealOfSealsAnswersByHowManySealsAreBroken) {
    struct Case {
        std::vector<int> broken;
        int pages;  // decides until it ends or hands over
        bool fights;
    };
    // With no seal broken the talk is 3 pages long, with two of the four it is 6, and with all
    // four it is 6 and ends in a battle.
    const Case cases[] = {{{}, 3, false}, {{127, 923}, 6, false}, {{127, 617, 923, 2041}, 6, true}};
    for (const Case& c : cases) {
        for (int id : {127, 617, 923, 2041}) world.events->eventState[id] = EventState::armed;
        for (int id : c.broken) world.events->eventState[id] = EventState::done;
        world.events->eventState[128] = EventState::armed;
        world.party->stars[4] = 0;
        auto ev = Make(1, 128, 30, 7);
        // The count starts at 1 because the last press is not added, whether it ends the event or
        // reaches step 150, where it waits for the battle. The limit of 20 keeps a stuck event
        // from looping on.
        int pages = 1;
        while (Decide(*ev) == 0 && ev->step != 150 && pages < 20) ++pages;
        EXPECT_EQ(pages, c.pages) << c.broken.size();
        if (c.fights) {
            EXPECT_EQ(world.battle->battleId, 67);
            Idle(*ev, 60);
            world.events->running = 1;
            EXPECT_GE(PressOn(*ev, 400), 40);
            EXPECT_EQ(world.events->eventState[128], EventState::done);
            EXPECT_EQ(world.party->stars[4], 1);
        } else {
            EXPECT_EQ(world.events->eventState[128], EventState::armed);
            EXPECT_EQ(world.party->stars[4], 0);
        }
    }
}

// --- Arrivals --------------------------------------------------------------------------------------

TEST_F(EventTemplatesTest, ArrivalCardsFadeByTheirWorkedValues) {
    struct Case {
        int tick, alpha, ax, bx;
    };
    // The values follow the tick in two stretches. Up to 59 the strength is 4 x tick, so 59 gives
    // 236, while the images close in by 2 and 3 px a tick: -120 + 118 = -2 and 180 - 177 = 3. From
    // 60 they rest at 0 and the strength is 8 x (150 - tick): 720 at 60, 256 at 118, 0 at 150.
    const Case cases[] = {
        {0, 0, -120, 180}, {59, 236, -2, 3}, {60, 720, 0, 0}, {118, 256, 0, 0}, {150, 0, 0, 0}};
    // An event made straight from the list is enough here, since the banner needs just a tick and
    // the two image slots named in the call.
    CEvent ev(world.events.get());
    ev.graphs[1] = 7001;
    ev.graphs[2] = 7002;
    for (const Case& c : cases) {
        ev.tick = c.tick;
        ClearRecordedCalls();
        scene::DrawAreaBanner(ev, 1, 2);
        const auto calls = GetRecordedCalls();
        ASSERT_GE(calls.size(), 4u);
        EXPECT_EQ(calls[0].args[1], c.alpha) << c.tick;
        EXPECT_EQ(calls[1].args[0], c.ax);
        EXPECT_EQ(calls[2].args[0], c.bx);
        EXPECT_EQ(calls[2].args[1], 218);
    }
}

TEST_F(EventTemplatesTest, ArrivalsRaiseTheDeepestFloorAndTheThirdAsksForHale) {
    struct Case {
        int id, floor, hale, deepestBefore, deepestAfter, pages;
    };
    // Fathom 2 appears twice to show that the record rises from 1 to 2 but is not lowered from 7.
    // Fathom 3 appears twice to show that the scene has 17 pages with member 6 joined and 10
    // without.
    const Case cases[] = {
        {200, 2, 0, 1, 2, 10}, {200, 2, 0, 7, 7, 10}, {300, 3, 0, 2, 3, 10},
        {300, 3, 1, 2, 3, 17}, {400, 4, 0, 3, 4, 10}, {500, 5, 0, 4, 5, 5},
    };
    for (const Case& c : cases) {
        world.party->joined[6] = c.hale;
        world.party->deepestFloor = c.deepestBefore;
        world.events->eventState[c.id] = EventState::armed;
        auto ev = Make(c.floor, c.id);
        for (int i = 0; i < 180; ++i) EXPECT_EQ(Decide(*ev), 0);  // decide has no effect on the cards
        int pages = 0;
        while (pages < 30 && Decide(*ev) == 0) ++pages;
        EXPECT_EQ(pages + 1, c.pages) << c.id;
        // An arrival is finished after one showing, unlike stairs and warps, which stay armed.
        EXPECT_EQ(world.events->eventState[c.id], EventState::done);
        EXPECT_EQ(world.party->deepestFloor, c.deepestAfter) << c.id;
    }
}

// --- Texts fit their boxes --------------------------------------------------------------------------

TEST_F(EventTemplatesTest, EveryTextOfTheRecurringEventsFitsItsBox) {
    // The real box pictures: the scratch game directory borrows the generated ones.
    BorrowGeneratedPictures();
    *world.system = CSystem();
    world.system->fadeMode = kFadeNone;
    DrawnLines seen;
    const auto play = [&](int floor, int id) {
        world.events->eventState[id] = EventState::armed;
        // An event before this one may have left a fade running, so each play starts without one.
        world.system->fadeMode = kFadeNone;
        auto ev = Make(floor, id);
        // The callback gathers the drawn lines after each frame and returns false to let the run
        // go on. Up to 3000 frames with a decide every seventh leave room for slides, waits and
        // long talks.
        EventDriver(world).Run(*ev, DecideEvery(7), 3000, [&seen](int, int) {
            seen.Collect();
            return false;
        });
    };
    // Every chest (each names its own reward), and one event of every other text set.
    for (int f = 1; f <= 5; ++f)
        for (const ChestRow& row : FloorTemplateRows(f).chests) play(f, row.id);
    for (int id : {122, 201, 203, 310, 504, 506, 411, 130, 133, 227, 308, 415, 508, 135, 200, 400, 500})
        play(id / 100, id);
    world.party->joined[6] = 1;  // the third fathom's long arrival
    play(3, 300);
    // Event 128 chooses its text by the broken seals, so the four are done before it is played.
    // 127 is one of them, which is why it is armed and played afterwards.
    for (int seal : {127, 617, 923, 2041}) world.events->eventState[seal] = EventState::done;
    play(1, 128);
    world.events->eventState[127] = EventState::armed;
    play(1, 127);
    // The deeper floors: every chest, and one event of every other text set there (the relic's
    // finale with the other six finds done, the star gate with its stars).
    for (int f = 6; f <= 20; ++f)
        for (const ChestRow& row : FloorTemplateRows(f).chests) play(f, row.id);
    // These states and the stars are set before the list below is played, since they decide which
    // texts 's events show.
    for (int id : {516, 517, 607, 762, 808, 809}) world.events->eventState[id] = EventState::done;
    world.party->stars[0] = world.party->stars[1] = 1;
    for (int id : {606, 601,  702, 605,  1420, 1421, 1527, 614,  803, 804, 805, 806, 816, 617,
                   923, 2041, 919, 2026, 1013, 1016, 1209, 1017, 807, 618, 704, 705, 615})
        play(id / 100, id);

    const CSystem& sys = *world.system;
    // Checks that the box at this position is known at all. Without its picture the limit could
    // not lie to the right of the text's start, and the fit check would prove nothing.
    ASSERT_GT(TextRightLimit(sys, 208, 230), 208);
    const int checked = seen.ExpectEachFits(sys);
    EXPECT_GT(checked, 150);
    ClearRecordedCalls();
}

// --- Shared steps ------------------------------------------------------------------------------------

TEST_F(EventTemplatesTest, ArmingAListArmsOnlyIdsThatAreStillOff) {
    CEventList& list = *world.events;
    list.eventState[118] = EventState::done;
    list.eventState[119] = EventState::off;
    list.eventState[120] = EventState::armed;
    // Mixes the three states with two ids outside the table, 5000 and -3, which ArmIds has to pass
    // over.
    const int ids[] = {118, 119, 120, 5000, -3};
    scene::ArmIds(list, ids);
    EXPECT_EQ(list.eventState[118], EventState::done);
    EXPECT_EQ(list.eventState[119], EventState::armed);
    EXPECT_EQ(list.eventState[120], EventState::armed);
    EXPECT_FALSE(scene::AllDone(list, ids));
    list.eventState[119] = EventState::done;
    list.eventState[120] = EventState::done;
    const int three[] = {118, 119, 120};
    EXPECT_TRUE(scene::AllDone(list, three));
    // An empty list counts as done, as there is nothing left to wait for.
    EXPECT_TRUE(scene::AllDone(list, {}));
}

TEST_F(EventTemplatesTest, AJoinFillsTheRecordOnceWithTheStartingExperience) {
    CParty& party = *world.party;
    party.joined[17] = 0;
    // Read before the join, so that the expected value is worked out from the party as it was
    // without the new member.
    const int exp = party.JoinExp();
    EXPECT_TRUE(scene::JoinMember(&party, 17, true));
    EXPECT_EQ(party.joined[17], 1);
    EXPECT_EQ(party.chara[17]->exp, exp);
    // A value of its own, so that a second join which filled the record again would show.
    party.chara[17]->exp = 5;
    EXPECT_FALSE(scene::JoinMember(&party, 17, true));
    EXPECT_EQ(party.chara[17]->exp, 5);
    // 40 names no member that can join, so the call gives false.
    EXPECT_FALSE(scene::JoinMember(&party, 40, false));
}

TEST_F(EventTemplatesTest, EveryEventStartsWithoutSounds) {
    CEvent plain;
    EXPECT_EQ(plain.lastSound, -1);
    EXPECT_EQ(plain.id, -1);
    CEvent linked(world.events.get(), 122);
    EXPECT_EQ(linked.lastSound, -1);
    EXPECT_EQ(linked.id, 122);
}

}  // namespace
