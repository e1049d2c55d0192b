/*
 * Drives the dungeon's walking state frame by frame without a window and checks what each call
 * does to position, encounter meter, observed map and fade. The fixture joins one set of game
 * objects by raw pointers, so a press on the shared key state reaches the dungeon and its effects
 * show up in the system's fade, the party, the menu, the battle, the town or the event list. Fades
 * are not played out: a test sets the fade mode and calls OnFadeEnd itself. Each test starts from
 * the same idle party on floor 1 and changes only the fields it needs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/dungeon_fixture.h"
#include "town/menu.h"
#include "town/town.h"

namespace {

class DungeonWalkTest : public ::testing::Test {
  protected:
    // The objects refer to each other through plain pointers, so each setter has to run before a
    // test calls Update or Walk. The library must be started before the game objects are built.
    void SetUp() override {
        StartHeadlessLibraryOnce();
        SetScriptedInput(0, {});
        system = std::make_unique<CSystem>();
        party = std::make_unique<CParty>();
        // Tests read fadeMode to learn whether the dungeon started a fade, so it has to begin at
        // none.
        system->fadeMode = kFadeNone;
        system->fadeCounter = 0;
        dungeon.SetKeyInput(&keys);
        dungeon.SetSystem(system.get());
        dungeon.SetParty(party.get());
        dungeon.SetTown(&town);
        dungeon.SetMenu(&menu);
        dungeon.SetBattle(&battle);
        dungeon.SetEventList(&list);
        list.SetSystem(system.get());
        list.SetKeyInput(&keys);
        list.SetParty(party.get());
        list.SetTown(&town);
        list.SetDungeon(&dungeon);
        list.SetBattle(&battle);
        town.SetKeyInput(&keys);
        town.SetParty(party.get());
        town.SetSystem(system.get());
        town.SetMenu(&menu);
        town.SetDungeon(&dungeon);
        town.SetBattle(&battle);
        town.SetEventList(&list);
        town.SetActive(0);
        battle.keyInput = &keys;
        battle.system = system.get();
        battle.town = &town;
        battle.party = party.get();
        battle.dungeon = &dungeon;
        battle.eventList = &list;
        menu.SetKeyInput(&keys);
        menu.SetSystem(system.get());
        menu.SetParty(party.get());
        menu.SetTown(&town);
        menu.SetDungeon(&dungeon);
        menu.SetBattle(&battle);
        // Slots 0 to 3 hold members 0 to 3, and 255 marks an empty slot. The front row is
        // therefore full and there are no reserves until a test adds one.
        for (int s = 0; s < kFormationSize; ++s) party->formation[s] = s < 4 ? s : 255;
        // A member with tp 0 drops out in the leave scan. Giving the whole roster 10 keeps
        // everyone in until a test lowers a value.
        for (int k = 0; k < kRosterSize; ++k) party->chara[k]->tp = 10;
        dungeon.floor = 1;
        dungeon.x = 20;
        dungeon.y = 20;
        dungeon.active = 1;
        // With 1 the current cell counts as already checked for events, so Update does not start
        // one here. Event tests set it back to 0 to imitate an arrival.
        dungeon.eventChecked = 1;
        dungeon.encounterGrowth = 3.0f;
    }
    void TearDown() override {
        // The running event ends while the objects it was given still exist. The scripted input is
        // reset too, because it is set through a free function and not held by the fixture.
        list.EndCurrentEvent();
        SetScriptedInput(0, {});
    }
    // One frame of button input.
    void Press(int padBits) { keys.UpdateFromBits(padBits); }
    // Replaces the value in place, so the pointers to keys held by the other objects stay valid.
    // Starting from a fresh object drops the button history, and the next Press counts as new.
    void Release() {
        keys = CKeyInput();
        keys.UpdateFromBits(0);
    }

    // Members are destroyed in reverse order, so the scratch directory outlasts the objects that
    // may write to it. The key state, system and party likewise outlast the battle, menu, town,
    // list and dungeon that point at them.
    ScratchGameDir dir;
    CKeyInput keys;
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CParty> party;
    CBattle battle;
    CMenu menu;
    CTown town;
    CEventList list;
    CDungeon dungeon;
};

// Up is tried before right, so with both held and 15 opening all sides the party turns north. With
// up and left held but only west and south open, up is blocked and west is taken. Facing changes
// only when a step starts.
TEST_F(DungeonWalkTest, FirstOpenDirectionInOrderWins) {
    struct Case {
        int pad;
        int cell;
        int facing;
        int state;
    };
    const Case cases[] = {
        {kPadUp | kPadRight, 15, Direction::north, DungeonState::stepping},
        {kPadUp | kPadLeft, kOpenWest | kOpenSouth, Direction::west, DungeonState::stepping},
        {kPadDown | kPadRight, kOpenEast, Direction::east, DungeonState::stepping},
        {kPadUp, kOpenSouth, Direction::east, DungeonState::idle},  // wall: nothing changes
    };
    for (const Case& c : cases) {
        dungeon.state = DungeonState::idle;
        dungeon.facing = Direction::east;
        dungeon.encounterMeter = 0.0f;
        // The map is indexed by row first: trueMap[y][x].
        dungeon.trueMap[20][20] = c.cell;
        Release();
        Press(c.pad);
        dungeon.Walk();
        EXPECT_EQ(dungeon.facing, c.facing) << c.pad;
        EXPECT_EQ(dungeon.state, c.state) << c.pad;
        if (c.state == DungeonState::idle) {
            EXPECT_EQ(dungeon.encounterMeter, 0.0f);
        } else {
            EXPECT_GT(dungeon.encounterMeter, 0.0f);
        }
    }
}

// The meter grows when the step begins, not when it arrives. A roll of 5, for example, adds (5 +
// 5) * 3 / 10 = 3, giving 10.3. The comparison is exact, so doing the sum in double or in another
// order could change the last bit and fail.
TEST_F(DungeonWalkTest, MeterGrowsAtThePressBySingleFloatArithmetic) {
    dungeon.trueMap[20][20] = 15;
    dungeon.encounterMeter = 7.3f;
    SetRandomSeed(77);
    const int roll = PickRandom(15);
    // Seeding again makes Walk draw the same number as the roll above. An extra draw placed before
    // it in Walk would break the match.
    SetRandomSeed(77);
    Press(kPadDown);
    dungeon.Walk();
    const float expected = 7.3f + static_cast<float>(roll + 5) * 3.0f / 10.0f;
    EXPECT_EQ(dungeon.encounterMeter, expected);
}

// The press frame only starts the step. The next nine calls count stepFrame from 1 to 9 with the
// position unchanged, and the tenth moves y from 20 to 19 and resets the counter.
TEST_F(DungeonWalkTest, StepArrivesOnTheTenthFrameAfterThePress) {
    dungeon.trueMap[20][20] = 15;
    dungeon.trueMap[19][20] = kOpenSouth | kOpenEast;
    dungeon.encounterMeter = 0.0f;
    Press(kPadUp);
    dungeon.Walk();
    Release();
    for (int frame = 1; frame <= 9; ++frame) {
        dungeon.Walk();
        EXPECT_EQ(dungeon.y, 20) << frame;
        EXPECT_EQ(dungeon.stepFrame, frame);
    }
    dungeon.Walk();
    EXPECT_EQ(dungeon.y, 19);
    EXPECT_EQ(dungeon.state, DungeonState::idle);
    EXPECT_EQ(dungeon.stepFrame, 0);
    // Arrival clears the flag, which lets the next Update look for an event on the new cell.
    EXPECT_EQ(dungeon.eventChecked, 0);
    EXPECT_EQ(dungeon.observedMap[19][20], 1);
    // The new cell is open to the east, so its neighbour at x 21 is revealed. It has no opening to
    // the north, so row 18 stays unseen.
    EXPECT_EQ(dungeon.observedMap[19][21], 1);
    EXPECT_EQ(dungeon.observedMap[18][20], 0);
}

// A press is handled ahead of the held key: opening the map on the same frame leaves the meter at
// 0.
TEST_F(DungeonWalkTest, HoldingMFillsTheMeterOnlyOnAnIdleFrameWithoutPress) {
    dungeon.trueMap[20][20] = 0;
    SetScriptedInput(0, {kKeyM});
    Release();
    dungeon.Walk();
    EXPECT_EQ(dungeon.encounterMeter, 200.0f);
    dungeon.encounterMeter = 0.0f;
    Press(kPadMap);
    dungeon.Walk();
    EXPECT_EQ(dungeon.encounterMeter, 0.0f);
    EXPECT_EQ(dungeon.state, DungeonState::fullMap);
}

TEST_F(DungeonWalkTest, EncounterThresholds) {
    struct Case {
        float meter;
        int seed;
    };
    for (Case c : {Case{49.9f, 1}, Case{50.99f, 2}, Case{51.0f, 3}, Case{51.0f, 4}, Case{90.0f, 5},
                   Case{151.0f, 6}, Case{151.0f, 7}}) {
        system->fadeMode = kFadeNone;
        party->chara[0]->battles = 0;
        dungeon.encounterMeter = c.meter;
        bool expected = false;
        // The chance is the whole part of meter minus 50, compared with a roll of at most 100. At
        // 50.99 the bound is 0 and no roll is below it, at 51 only a roll of 0 wins, and at 151
        // the bound of 101 beats every roll.
        if (c.meter >= 50.0f) {
            SetRandomSeed(c.seed);
            expected = PickRandom(100) < static_cast<int>(c.meter - 50.0f);
        }
        SetRandomSeed(c.seed);
        dungeon.RollEncounter();
        EXPECT_EQ(system->fadeMode == kFadeWarp, expected) << c.meter;
        EXPECT_EQ(party->chara[0]->battles, expected ? 1 : 0);
        if (c.meter < 51.0f) {
            EXPECT_FALSE(expected);
        }
        if (c.meter >= 151.0f) {
            EXPECT_TRUE(expected);
        }
        // The roll leaves the meter as it was; it is emptied later, when the warp fade ends.
        EXPECT_EQ(dungeon.encounterMeter, c.meter);
    }
}

TEST_F(DungeonWalkTest, WarpEndHandsOverToARandomBattle) {
    system->fadeMode = kFadeWarp;
    dungeon.encounterMeter = 160.0f;
    dungeon.OnFadeEnd();
    EXPECT_EQ(dungeon.active, 0);
    EXPECT_EQ(dungeon.encounterMeter, 0.0f);
    EXPECT_EQ(battle.active, 1);
    EXPECT_EQ(battle.battleId, 0);
}

TEST_F(DungeonWalkTest, CancelOpensTheCampMenuAtTheFadeEnd) {
    Press(kPadCancel);
    dungeon.Update();
    EXPECT_EQ(system->fadeMode, kFadeOut);
    // OnFadeEnd acts on the fade mode and the dungeon state. An ordinary fade out from the idle
    // state leads to the camp menu, while the same fade in leave phase 3 leads to town.
    system->fadeMode = kFadeOut;
    dungeon.OnFadeEnd();
    EXPECT_EQ(dungeon.active, 0);
    EXPECT_EQ(menu.active, 1);
    EXPECT_EQ(menu.context, 1);
}

TEST_F(DungeonWalkTest, CancelDoesNothingWhileStepping) {
    dungeon.state = DungeonState::stepping;
    Press(kPadCancel);
    dungeon.Update();
    EXPECT_EQ(system->fadeMode, kFadeNone);
}

TEST_F(DungeonWalkTest, FullMapClosesOnDecideOrCancelOnly) {
    dungeon.state = DungeonState::fullMap;
    Press(kPadMap);
    dungeon.UpdateFullMap();
    EXPECT_EQ(dungeon.state, DungeonState::fullMap);
    Release();
    Press(kPadCancel);
    dungeon.Update();
    EXPECT_EQ(dungeon.state, DungeonState::idle);
    EXPECT_EQ(system->fadeMode, kFadeNone);  // the map's cancel opens no menu
}

// The scan looks at one slot per call, so it takes twelve calls even when nobody leaves, and then
// resets leaveSlot for the next scan.
TEST_F(DungeonWalkTest, LeaveScanWithoutTiredMembersTakesTwelveFrames) {
    dungeon.state = DungeonState::partyLeave;
    for (int frame = 1; frame <= 11; ++frame) {
        dungeon.UpdatePartyLeave();
        EXPECT_EQ(dungeon.state, DungeonState::partyLeave) << frame;
    }
    dungeon.UpdatePartyLeave();
    EXPECT_EQ(dungeon.state, DungeonState::idle);
    EXPECT_EQ(dungeon.leaveSlot, 0);
}

TEST_F(DungeonWalkTest, TiredMemberLeavesAfterHerMessage) {
    party->chara[1]->tp = 0;
    dungeon.state = DungeonState::partyLeave;
    dungeon.UpdatePartyLeave();  // slot 0
    dungeon.UpdatePartyLeave();  // slot 1 found, message starts
    EXPECT_EQ(dungeon.leavePhase, 1);
    EXPECT_EQ(dungeon.leaveFrame, 1);
    // The message frame would reach 11 after ten more calls but stops at 8, and there it waits for
    // the decide button.
    for (int k = 0; k < 10; ++k) dungeon.UpdatePartyLeave();
    EXPECT_EQ(dungeon.leaveFrame, 8);
    EXPECT_EQ(dungeon.leavePhase, 1);
    Press(kPadDecide);
    dungeon.UpdatePartyLeave();
    Release();
    EXPECT_EQ(dungeon.leavePhase, 2);
    while (dungeon.leavePhase == 2) dungeon.UpdatePartyLeave();
    EXPECT_EQ(party->formation[1], 255);
    EXPECT_EQ(party->formation[0], 0);
    // The scan goes on with the remaining slots after the departure. The limit of 20 calls makes a
    // stuck scan fail the check below instead of hanging.
    for (int k = 0; k < 20 && dungeon.state == DungeonState::partyLeave; ++k) dungeon.UpdatePartyLeave();
    EXPECT_EQ(dungeon.state, DungeonState::idle);
}

// Only slots 0 to 3 count as the front row. Member 9 in slot 5 still has tp, but does not move up,
// and phase 3 begins.
TEST_F(DungeonWalkTest, EmptyFrontRowSendsThePartyHomeEvenWithReserves) {
    for (int s = 0; s < 4; ++s) party->chara[s]->tp = 0;
    party->formation[5] = 9;
    dungeon.state = DungeonState::partyLeave;
    for (int k = 0; k < 200 && dungeon.leavePhase != 3; ++k) {
        Release();
        if (dungeon.leaveFrame == 8 && dungeon.leavePhase == 1) Press(kPadDecide);
        dungeon.UpdatePartyLeave();
    }
    ASSERT_EQ(dungeon.leavePhase, 3);
    EXPECT_EQ(party->formation[5], 9);
    Release();
    // Eight calls bring the closing message to its full frame count, and without a press no fade
    // starts.
    for (int k = 0; k < 8; ++k) dungeon.UpdatePartyLeave();
    EXPECT_EQ(system->fadeMode, kFadeNone);
    Press(kPadDecide);
    dungeon.UpdatePartyLeave();
    EXPECT_EQ(system->fadeMode, kFadeOut);
}

TEST_F(DungeonWalkTest, FrontRowGoneReturnsToTownAtTheFadeEnd) {
    dungeon.state = DungeonState::partyLeave;
    dungeon.leavePhase = 3;
    dungeon.leaveFrame = 8;
    dungeon.encounterMeter = 40.0f;
    dungeon.observedMap[20][20] = 1;
    system->fadeMode = kFadeOut;
    dungeon.OnFadeEnd();
    EXPECT_EQ(dungeon.floor, 0);
    EXPECT_EQ(dungeon.active, 0);
    EXPECT_EQ(dungeon.state, DungeonState::idle);
    EXPECT_EQ(dungeon.leavePhase, 0);
    EXPECT_EQ(dungeon.leaveFrame, 0);
    EXPECT_EQ(dungeon.encounterMeter, 0.0f);
    EXPECT_EQ(town.IsActive(), 1);
    const std::string written = ReadBytes("save/data/DT01.vqe");
    // The saved map has one byte for each cell of a 50 by 50 floor, 2500 in all, stored row by
    // row. Cell (20, 20) is therefore byte 20 * 50 + 20 = 1020.
    ASSERT_EQ(written.size(), 2500u);
    EXPECT_EQ(written[20 * 50 + 20], 1);
}

TEST_F(DungeonWalkTest, ArmedEventOnTheCellStartsOncePerArrival) {
    dungeon.x = 11;
    dungeon.y = 27;
    dungeon.eventChecked = 0;
    for (int id = 123; id <= 126; ++id) list.eventState[id] = EventState::armed;
    dungeon.Update();
    ASSERT_NE(list.currentEvent, nullptr);
    EXPECT_EQ(list.currentEvent->id, 123);  // the lowest armed id of the cell
    EXPECT_EQ(dungeon.active, 0);
    EXPECT_EQ(list.running, 1);
    EXPECT_EQ(dungeon.eventChecked, 1);

    // The event leaves itself armed: the cell does not fire again until the party steps back on.
    list.running = 0;
    dungeon.active = 1;
    list.EndCurrentEvent();
    dungeon.Update();
    EXPECT_EQ(list.currentEvent, nullptr);
    // Clearing the flag by hand stands in for stepping off the cell and back onto it.
    dungeon.eventChecked = 0;
    dungeon.Update();
    ASSERT_NE(list.currentEvent, nullptr);
}

TEST_F(DungeonWalkTest, AnIdWithoutAClassStartsNothing) {
    dungeon.x = 5;
    dungeon.y = 5;
    dungeon.eventChecked = 0;
    // The position packs floor and cell into one number: 10000 + 500 + 5 = 10505 is cell (5, 5) on
    // floor 1.
    list.eventPos[137] = 10000 + 5 * 100 + 5;
    list.eventState[137] = EventState::armed;
    dungeon.Update();
    EXPECT_EQ(list.currentEvent, nullptr);
    EXPECT_EQ(dungeon.active, 1);
    EXPECT_EQ(list.running, 0);
    // The check is used up even though nothing started, so the search is not repeated every frame
    // on this cell.
    EXPECT_EQ(dungeon.eventChecked, 1);
}

TEST_F(DungeonWalkTest, DirectionOnTheTriggerFrameIsDroppedWhenTheEventEnds) {
    // The second fathom's channel crossing ends on its first frame while its marker cell is open.
    dungeon.floor = 2;
    dungeon.x = 10;
    dungeon.y = 20;
    dungeon.trueMap[20][10] = 15;
    dungeon.trueMap[10][20] = 10;
    dungeon.eventChecked = 0;
    list.eventState[213] = EventState::armed;
    Press(kPadUp);
    dungeon.Update();
    EXPECT_EQ(dungeon.state, DungeonState::stepping);
    EXPECT_EQ(dungeon.facing, Direction::north);
    // This pointer does not own the event and must not be used after EndCurrentEvent.
    CEvent* e = list.currentEvent.get();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Update(), 1);
    list.EndCurrentEvent();
    // Walk had already begun a step on the trigger frame. Ending the event must cancel it, or the
    // party would move off to y 19 once the dungeon is active again.
    EXPECT_EQ(dungeon.state, DungeonState::idle);
    EXPECT_EQ(dungeon.stepFrame, 0);
    EXPECT_EQ(dungeon.y, 20);
    EXPECT_EQ(dungeon.active, 1);
}

}  // namespace
