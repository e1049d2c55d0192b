// The hub, the hand-over between places, the shrine, the library, the tavern and the Well Gate.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/platform.h"
#include "support/town_fixture.h"

namespace {

// Looks for one handle among all sounds of a frame, so other sounds, their order and repeats do
// not matter.
bool Played(const std::vector<int>& sounds, int handle) {
    return std::find(sounds.begin(), sounds.end(), handle) != sounds.end();
}

// The hand-over takes two steps. UpdateHub starts the fade-out and notes in openMenu what follows,
// and OnFadeEnd does the switch. The test calls OnFadeEnd itself instead of playing the fade. The
// place stays hub, so closing the menu finds the town where it was.
TEST(TownHub, DecideAndCancelTogetherOpenTheCampMenu) {
    TownWorld w;
    w.Press({kButtonDecide, kButtonCancel});
    w.town->UpdateHub();
    EXPECT_EQ(w.system->fadeMode, kFadeOut);
    EXPECT_EQ(w.town->openMenu, 1);
    w.town->OnFadeEnd();
    EXPECT_FALSE(w.town->active);
    EXPECT_EQ(w.menu->active, 1);
    EXPECT_EQ(w.menu->context, 0);
    EXPECT_EQ(w.town->place, TownPlace::hub);
}

// OnFadeEnd works in both directions: from the hub it enters place hubCursor + 1, and from a place
// it leads back to the hub. Up from entry 0 wraps to 4, the last of the five entries.
TEST(TownHub, CursorWrapsAndEveryPlaceReturnsToTheFirstEntry) {
    TownWorld w;
    w.Press(kButtonUp);
    w.town->UpdateHub();
    EXPECT_EQ(w.town->hubCursor, 4);
    w.Press(kButtonDown);
    w.town->UpdateHub();
    EXPECT_EQ(w.town->hubCursor, 0);
    for (int cursor = 0; cursor < 5; ++cursor) {
        w.town->hubCursor = cursor;
        w.town->OnFadeEnd();
        EXPECT_EQ(static_cast<int>(w.town->place), cursor + 1);
        EXPECT_EQ(w.town->hubCursor, 0);
        // The gate reads entryCursor when its fade ends. 0 means home, while a higher value would
        // send the party into the dungeon and break the return to the hub expected here.
        w.town->entryCursor = 0;
        w.town->OnFadeEnd();
        EXPECT_EQ(w.town->place, TownPlace::hub);
    }
}

// The places borrow this array; the bonus distribution, for one, counts its points in work[0]
// upwards and keeps the pool in work[100]. Clearing it in the hub keeps old counts out of the next
// visit. Indexes 0 and 9999 check both ends.
TEST(TownHub, HubFrameClearsTheSharedWorkArray) {
    TownWorld w;
    w.system->work[0] = 5;
    w.system->work[9999] = 7;
    w.Release();
    w.town->UpdateHub();
    EXPECT_EQ(w.system->work[0], 0);
    EXPECT_EQ(w.system->work[9999], 0);
}

TEST(TownHub, ArmedHubEventStartsAndPlaceEventsFireOnEntry) {
    int id = -1;
    // Takes the first id below 100 that has a scene, so the test does not depend on one particular
    // event being there.
    for (int k = 0; k < 100 && id < 0; ++k) {
        if (CEventList::HasClass(0, k)) id = k;
    }
    ASSERT_GE(id, 0) << "no town id has a scene";

    TownWorld w;
    // An event fires where eventPos matches the current place, with 0 for the hub, and when its
    // state is 1, which means armed.
    w.events->eventPos[id] = 0;
    w.events->eventState[id] = 1;
    w.Release();
    w.town->Update();
    EXPECT_FALSE(w.town->active);
    EXPECT_EQ(w.events->running, 1);

    TownWorld v;
    // Position 2 is the library: hubCursor 1 leads to place 1 + 1 = 2. The event has to start
    // inside OnFadeEnd, without a further Update.
    v.events->eventPos[id] = 2;
    v.events->eventState[id] = 1;
    v.town->hubCursor = 1;  // the library
    v.town->OnFadeEnd();
    EXPECT_EQ(v.town->place, TownPlace::skillUp);
    EXPECT_FALSE(v.town->active);
    EXPECT_EQ(v.events->running, 1);
}

// Entering the records house sets 3014 to 3016 back from finished (2) to armed (1), provided that
// 3010, 3011 and 3012 are all finished. The second world leaves 3012 at 1, and that alone must
// keep 3014 from being armed.
TEST(TownHub, RecordsHouseRearmsTheDeepRefightsEveryVisit) {
    TownWorld w;
    for (int id : {3010, 3011, 3012, 3014, 3015, 3016}) w.events->eventState[id] = 2;
    w.town->hubCursor = 4;
    w.town->OnFadeEnd();
    EXPECT_EQ(w.town->place, TownPlace::records);
    for (int id : {3014, 3015, 3016}) EXPECT_EQ(w.events->eventState[id], 1) << id;

    TownWorld v;
    v.events->eventState[3010] = 2;
    v.events->eventState[3011] = 2;
    v.events->eventState[3012] = 1;
    v.town->hubCursor = 4;
    v.town->OnFadeEnd();
    EXPECT_NE(v.events->eventState[3014], 1);
}

TEST(TownHub, MusicFollowsTheChosenSet) {
    EXPECT_STREQ(CTown::TrackPath(0, 0), "bgm3/町00.OGG");
    EXPECT_STREQ(CTown::TrackPath(0, 5), "bgm3/町04.OGG");
    // With start position 0, rfind can match at index 0 and nowhere else, so this checks the
    // beginning of the path and leaves the file name open.
    EXPECT_EQ(std::string(CTown::TrackPath(1, 2)).rfind("bgm/", 0), 0u);
    EXPECT_EQ(CTown::TrackPath(0, 4), nullptr);  // the gate has no music
}

// 255 marks an empty slot. Member 1 is moved from slot 1 to slot 5 and drained, so the test shows
// that the whole saved layout comes back, empty slots included, and that HP, SP and TP are filled.
TEST(TownHub, RestorePartyPutsBackTheFormationAndRefills) {
    TownWorld w;
    w.Join(0);
    w.Join(1);
    int saved[12] = {0, 1, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    // In play this copy is taken when the party goes through the gate; here it is written
    // directly.
    std::copy(saved, saved + 12, w.town->savedFormation);
    std::fill(w.party->formation, w.party->formation + 12, 255);
    w.party->formation[5] = 1;
    CChara* c = w.party->chara[1];
    c->hp = 1;
    c->sp = 0;
    c->tp = 0;
    w.town->RestoreParty();
    EXPECT_TRUE(std::equal(saved, saved + 12, w.party->formation));
    EXPECT_EQ(c->hp, c->maxHp);
    EXPECT_EQ(c->sp, c->maxSp);
    EXPECT_EQ(c->tp, c->maxTp);
}

// ---- Shrine ----

class LevelUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w.Join(1);
        w.town->place = TownPlace::levelUp;
        w.town->levelUpCursor = 1;
        c = w.party->chara[1];
        c->level = 5;
        // The level is written straight into the field, so the stats have to be recalculated
        // before a test compares them.
        c->RecalcStats(0);
    }
    // Gives member 1 exactly enough EXP for n levels.
    void ExpFor(int n) { c->exp = w.party->ExpForLevels(1, c->level, c->level + n); }
    // Owns the member that c points to. GoogleTest builds a new fixture for every test, so levels
    // and EXP do not carry over.
    TownWorld w;
    CChara* c = nullptr;
};

// With EXP for three levels, one press of Right takes the count from 1 to 4, and the preview shows
// level 5 + 4 = 9. Decide is refused there. Down gives 3, which can be paid: the level becomes 8
// and the EXP drops to 0.
TEST_F(LevelUpTest, RightStopsOneLevelPastWhatCanBePaidAndDownMakesItConfirmable) {
    ExpFor(3);
    w.Press(kButtonDecide);
    w.town->UpdateLevelUp();
    ASSERT_EQ(w.town->levelUpPhase, 1);
    w.Press(kButtonRight);
    w.town->UpdateLevelUp();
    EXPECT_EQ(w.town->levelUpCount, 4);
    EXPECT_EQ(w.party->snapshot->level, 9);
    w.Press(kButtonDecide);
    w.town->UpdateLevelUp();
    EXPECT_EQ(w.town->levelUpPhase, 1);  // darkened count cannot be confirmed
    w.Press(kButtonDown);
    w.town->UpdateLevelUp();
    EXPECT_EQ(w.town->levelUpCount, 3);
    w.Press(kButtonDecide);
    w.town->UpdateLevelUp();
    EXPECT_EQ(w.town->levelUpPhase, 2);
    EXPECT_EQ(c->level, 8);
    EXPECT_EQ(c->exp, 0);
    EXPECT_EQ(w.party->snapshot->level, 7);  // the member before its last level
}

// Choosing the member still opens the count, but with no EXP even one level cannot be paid, so
// Decide changes nothing. Cancel goes back to the grid and resets the count to 1 for the next
// member.
TEST_F(LevelUpTest, MemberWhoCannotPayOnlyLeavesWithCancel) {
    c->exp = 0;
    w.Press(kButtonDecide);
    w.town->UpdateLevelUp();
    w.Press(kButtonDecide);
    w.town->UpdateLevelUp();
    EXPECT_EQ(w.town->levelUpPhase, 1);
    EXPECT_EQ(c->level, 5);
    w.Press(kButtonCancel);
    w.town->UpdateLevelUp();
    EXPECT_EQ(w.town->levelUpPhase, 0);
    EXPECT_EQ(w.town->levelUpCount, 1);
}

// Walks through the phases in order: 0 grid, 1 count, 2 animation, 3 bonus distribution, 4 result.
// Right goes to 13, one past the twelve payable levels, and Down returns to 12. The twelve levels
// leave twelve points in work[100].
TEST_F(LevelUpTest, DecideSkipsTheAnimationAndBonusPointsFollowHeldKeys) {
    ExpFor(12);
    w.Press(kButtonDecide);
    w.town->UpdateLevelUp();
    w.Press(kButtonRight);
    w.town->UpdateLevelUp();
    w.Press(kButtonDown);
    w.town->UpdateLevelUp();
    ASSERT_EQ(w.town->levelUpCount, 12);
    w.Press(kButtonDecide);
    w.town->UpdateLevelUp();
    ASSERT_EQ(w.town->levelUpPhase, 2);
    w.Press(kButtonDecide);
    w.town->UpdateLevelUp();
    ASSERT_EQ(w.town->levelUpPhase, 3);
    EXPECT_EQ(w.system->work[100], 12);

    const int hpRate = c->hpRate;
    const int heat = c->elementResist[0];
    w.Hold({kKeyA});
    w.Press(kButtonDecide);  // line 0 (HP) takes ten
    w.town->UpdateLevelUp();
    EXPECT_EQ(w.system->work[0], 10);
    w.Press(kButtonCancel);  // A held: the ten go back
    w.town->UpdateLevelUp();
    EXPECT_EQ(w.system->work[0], 0);
    w.Hold({kKeyS});
    w.town->bonusCursor = 8;  // heat
    w.Press(kButtonRight);
    w.town->UpdateLevelUp();
    EXPECT_EQ(w.system->work[8], 12);
    EXPECT_EQ(w.system->work[100], 0);
    EXPECT_EQ(w.town->bonusCursor, 14);
    // Lets go of S, so that the next Decide is a plain confirmation.
    w.Hold({});
    w.Press(kButtonDecide);
    w.town->UpdateLevelUp();
    ASSERT_EQ(w.town->levelUpPhase, 4);
    // Each point on this line is worth 2, so 12 points add 24. The HP rate is unchanged because
    // its ten points were given back before confirming.
    EXPECT_EQ(c->elementResist[0], heat + 24);
    EXPECT_EQ(c->hpRate, hpRate);
    EXPECT_EQ(c->hp, c->maxHp);
    // Going back must subtract the same 24. Otherwise a second confirmation would add the bonus on
    // top of the first.
    w.Press(kButtonCancel);  // back to the distribution: exactly what was added goes
    w.town->UpdateLevelUp();
    EXPECT_EQ(w.town->levelUpPhase, 3);
    EXPECT_EQ(c->elementResist[0], heat);
}

// The amount returned is the smaller of ten and what the line holds. A line with 7 gives back 7
// and ends at 0 instead of going negative; a line with 12 gives back 10 and keeps 2.
TEST_F(LevelUpTest, CancelWithAHeldReturnsTenOrWhatTheLineHolds) {
    w.town->levelUpPhase = 3;
    struct Case {
        int held;
        int back;
    };
    for (const Case& k : {Case{7, 7}, Case{12, 10}}) {
        // Clears the pool at index 100 together with the lines, so the second case does not start
        // with the 7 points returned by the first.
        std::fill(w.system->work, w.system->work + 200, 0);
        w.system->work[3] = k.held;
        w.town->bonusCursor = 3;
        w.Hold({kKeyA});
        w.Press(kButtonCancel);
        w.town->UpdateLevelUp();
        EXPECT_EQ(w.system->work[3], k.held - k.back);
        EXPECT_EQ(w.system->work[100], k.back);
    }
}

// Page 4 is the last one, so Right from its right-hand column stays put. Left from column 0 turns
// to the page before and lands in that page's right-hand column, cursor 1.
TEST_F(LevelUpTest, MemberGridPagesAndStopsAtTheEdges) {
    w.town->levelUpCursor = 1;
    w.town->levelUpPage = 4;
    w.Press(kButtonRight);
    w.town->UpdateLevelUp();
    EXPECT_EQ(w.town->levelUpPage, 4);
    EXPECT_TRUE(Played(w.TakeSounds(), kFakeSelect));  // a sound even when nothing moves
    w.town->levelUpCursor = 0;
    w.Press(kButtonLeft);
    w.town->UpdateLevelUp();
    EXPECT_EQ(w.town->levelUpPage, 3);
    EXPECT_EQ(w.town->levelUpCursor, 1);
    w.town->levelUpCursor = 1;
    w.Press(kButtonUp);  // row 0: up does nothing
    w.town->UpdateLevelUp();
    EXPECT_EQ(w.town->levelUpCursor, 1);
}

// ---- Library ----

TEST(TownSkillUp, ClosedLineShortPointsAndPurchase) {
    TownWorld w;
    w.Join(0);
    CChara* c = w.party->chara[0];
    w.town->skillUpPhase = 1;
    w.town->skillLineCursor = 3;

    // Level 0 means the line is closed. Decide then shows a notice, phase 2, without a sound, and
    // Cancel leaves it.
    c->skillLevel[3] = 0;
    w.Press(kButtonDecide);
    w.town->UpdateSkillUp();
    EXPECT_EQ(w.town->skillUpPhase, 2);
    EXPECT_TRUE(w.TakeSounds().empty());
    w.Press(kButtonCancel);
    w.town->UpdateSkillUp();
    EXPECT_EQ(w.town->skillUpPhase, 1);

    c->skillLevel[3] = 4;
    const int cost = w.party->SkillCost(0, 3);
    // A price above 0 is needed for the next step: cost - 1 must be a valid balance that is one
    // point short.
    ASSERT_GT(cost, 0);
    w.party->skillPoints = cost - 1;
    w.Press(kButtonDecide);
    w.town->UpdateSkillUp();
    EXPECT_EQ(w.town->skillUpPhase, 3);
    EXPECT_EQ(w.party->skillPoints, cost - 1);
    EXPECT_TRUE(Played(w.TakeSounds(), kFakeError));
    // The notice about missing points goes away by itself. Sixty frames without input are enough
    // to be back at the line choice.
    for (int i = 0; i < 60; ++i) {
        w.Release();
        w.town->UpdateSkillUp();
    }
    EXPECT_EQ(w.town->skillUpPhase, 1);

    // Five points more than the price, so the 5 left over prove that exactly the price was taken.
    w.party->skillPoints = cost + 5;
    w.Press(kButtonDecide);
    w.town->UpdateSkillUp();
    EXPECT_EQ(w.town->skillUpPhase, 1);
    EXPECT_EQ(c->skillLevel[3], 5);
    EXPECT_EQ(w.party->skillPoints, 5);
}

// ---- Tavern ----

TEST(TownPartyChange, EmptiedFormationCannotBeLeft) {
    TownWorld w;
    w.town->formationCursor = -3;
    w.Press(kButtonDecide);
    w.town->UpdatePartyChange();
    for (int s : w.party->formation) EXPECT_EQ(s, 255);
    w.Press(kButtonCancel);
    w.town->UpdatePartyChange();
    EXPECT_EQ(w.town->partyPhase, 3);
    EXPECT_EQ(w.system->fadeMode, kFadeNone);
}

TEST(TownPartyChange, PlacingMembers) {
    TownWorld w;
    w.Join(0);
    w.Join(1);
    w.party->joined[9] = 0;
    std::fill(w.party->formation, w.party->formation + 12, 255);
    w.party->formation[0] = 0;
    w.town->formationCursor = 4;
    w.town->partyPhase = 1;
    w.town->rosterPage = 0;
    // A member may stand in one slot only. Choosing member 0 again is turned down with phase 2,
    // and slot 4 stays empty.
    w.town->rosterCursor = 0;  // member 0 already stands in slot 0
    w.Press(kButtonDecide);
    w.town->UpdatePartyChange();
    EXPECT_EQ(w.town->partyPhase, 2);
    EXPECT_EQ(w.party->formation[4], 255);

    w.town->partyPhase = 1;
    w.town->rosterCursor = 1;
    w.Press(kButtonDecide);
    w.town->UpdatePartyChange();
    EXPECT_EQ(w.party->formation[4], 1);

    w.town->partyPhase = 1;
    w.town->formationCursor = 0;
    // The roster shows eight members to a page, so page 1 with cursor 1 is member 1 * 8 + 1 = 9.
    w.town->rosterPage = 1;
    w.town->rosterCursor = 1;  // member 9 has not joined: the slot empties
    w.Press(kButtonDecide);
    w.town->UpdatePartyChange();
    EXPECT_EQ(w.party->formation[0], 255);
}

// Slots 0 to 11 form rows of four, and Up adds 4: 0 goes to 4, while 8 is already in the top row.
// Left of slot 0 lie the commands -1, -2 and -3, stacked upwards. Unlike the level-up grid, this
// cursor makes no sound when it does not move.
TEST(TownPartyChange, CursorEdgesAndCommands) {
    TownWorld w;
    struct Case {
        int from;
        int button;
        int to;
    };
    const Case cases[] = {
        {8, kButtonUp, 8},    {0, kButtonUp, 4},     {4, kButtonDown, 0},   {0, kButtonDown, 0},
        {3, kButtonRight, 3}, {0, kButtonLeft, -1},  {-1, kButtonUp, -2},   {-2, kButtonUp, -3},
        {-3, kButtonUp, -3},  {-3, kButtonDown, -2}, {-1, kButtonRight, 0}, {-2, kButtonLeft, -2},
    };
    for (const Case& k : cases) {
        w.town->formationCursor = k.from;
        // Throws away the sounds of the case before, so the check below sees this press alone.
        w.TakeSounds();
        w.Press(k.button);
        w.town->UpdatePartyChange();
        EXPECT_EQ(w.town->formationCursor, k.to) << k.from << " " << k.button;
        EXPECT_EQ(Played(w.TakeSounds(), kFakeSelect), k.from != k.to);
    }
}

// Item 10 starts with a stock of 0 and comes back from members 5 and 6, which makes 2; member 0 is
// in the formation and keeps his. Item 11 is already at the limit of 255, so it stays on member 5
// instead of being lost.
TEST(TownPartyChange, StripOnlyThoseStayingBehindAndNeverOverfillTheStock) {
    TownWorld w;
    w.Join(0);
    w.Join(5);
    w.Join(6);
    std::fill(w.party->formation, w.party->formation + 12, 255);
    w.party->formation[0] = 0;
    w.party->itemStock[10] = 0;
    w.party->itemStock[11] = 255;
    w.party->Equip(0, 0, 10);
    w.party->Equip(5, 0, 10);
    w.party->Equip(5, 1, 11);
    w.party->Equip(6, 2, 10);
    // Command -1 in phase 4 is the point where Decide carries out the stripping.
    w.town->formationCursor = -1;
    w.town->partyPhase = 4;
    w.Press(kButtonDecide);
    w.town->UpdatePartyChange();
    EXPECT_EQ(w.party->chara[0]->equipment[0], 10);  // in the formation: kept
    EXPECT_EQ(w.party->chara[5]->equipment[0], 255);
    EXPECT_EQ(w.party->chara[6]->equipment[2], 255);
    EXPECT_EQ(w.party->itemStock[10], 2);
    EXPECT_EQ(w.party->chara[5]->equipment[1], 11);  // its stock is full: it stays on
    EXPECT_EQ(w.party->itemStock[11], 255);
}

// ---- Well Gate ----

TEST(TownDungeonEntry, ListGrowsWithFinishedRelayPoints) {
    TownWorld w;
    for (const DungeonStartPoint& p : kStartPoints) {
        if (p.unlockEvent != 0) w.events->eventState[p.unlockEvent] = 1;  // armed is not enough
    }
    w.town->BuildEntryList();
    EXPECT_EQ(w.town->lastEntry, 1);
    w.Press(kButtonUp);
    w.town->UpdateDungeonEntry();
    EXPECT_EQ(w.town->entryCursor, 1);
    w.Press(kButtonDown);
    w.town->UpdateDungeonEntry();
    EXPECT_EQ(w.town->entryCursor, 0);

    for (const DungeonStartPoint& p : kStartPoints) {
        if (p.unlockEvent != 0) w.events->eventState[p.unlockEvent] = 2;
    }
    w.town->lastEntry = 1;
    // Clearing this flag makes the draw call build the list again; otherwise the newly finished
    // events would not show up.
    w.town->entryListBuilt = 0;
    ClearRecordedCalls();
    w.town->DrawDungeonEntry();
    EXPECT_EQ(w.town->lastEntry, 25);
    // With everything unlocked there are no gaps, so position and start point number are the same.
    for (int k = 2; k <= 25; ++k) EXPECT_EQ(w.town->entryPoints[k], k);
    int secondColumn = 0;
    for (const RecordedCall& call : GetRecordedCalls()) {
        // Counts the choice boxes drawn at x = 220, the second column, which should hold eight.
        if (call.op == "DrawGraphAt" && call.args[2] == w.system->llChoicesImage && call.args[0] == 220)
            ++secondColumn;
    }
    if (w.system->llChoicesImage != -1) {
        EXPECT_EQ(secondColumn, 8);
    }
}

// Cancel has to put entryCursor back to 0 before the fade ends, because OnFadeEnd reads 0 as the
// way home. Left at 2, it would send the party to a start point. Leaving also shortens the list to
// 1 again.
TEST(TownDungeonEntry, CancelAlwaysGoesHome) {
    TownWorld w;
    w.town->place = TownPlace::dungeonEntry;
    w.town->lastEntry = 3;
    w.town->entryCursor = 2;
    w.Press(kButtonCancel);
    w.town->UpdateDungeonEntry();
    EXPECT_EQ(w.town->entryCursor, 0);
    EXPECT_EQ(w.system->fadeMode, kFadeOut);
    EXPECT_TRUE(Played(w.TakeSounds(), kFakeCancel));
    w.town->OnFadeEnd();
    EXPECT_EQ(w.town->place, TownPlace::hub);
    EXPECT_TRUE(w.town->active);
    EXPECT_EQ(w.town->lastEntry, 1);
}

// Going in at entry 1 while member 6 has not joined arms events 115 and 116, each judged by
// itself. A state of 0 becomes 1, while 1 and 2 stay, so a finished event is not played again.
TEST(TownDungeonEntry, FloorOneRearmsTheRecruitOnlyWhenOff) {
    struct Case {
        int before115;
        int before116;
        int after115;
        int after116;
    };
    for (const Case& k : {Case{0, 0, 1, 1}, Case{2, 0, 2, 1}, Case{1, 2, 1, 2}}) {
        TownWorld w;
        w.party->joined[6] = 0;
        w.events->eventState[115] = k.before115;
        w.events->eventState[116] = k.before116;
        w.town->place = TownPlace::dungeonEntry;
        w.town->entryCursor = 1;
        w.town->OnFadeEnd();
        EXPECT_EQ(w.events->eventState[115], k.after115);
        EXPECT_EQ(w.events->eventState[116], k.after116);
        EXPECT_EQ(w.dungeon->floor, 1);
        EXPECT_EQ(w.dungeon->x, 19);
        EXPECT_EQ(w.dungeon->y, 19);
        EXPECT_FALSE(w.town->active);
        EXPECT_EQ(w.dungeon->active, 1);
    }
}

// Two finished events give entries 2 and 3. They follow the order of the start points, not the
// order in which the events were set: entry 2 is point 8 and entry 3 is point 9. The cursor is
// therefore a list position, and 3 leads to (18, 11).
TEST(TownDungeonEntry, StartPointPlacesThePartyAndKeepsTheFormation) {
    TownWorld w;
    w.events->eventState[904] = 2;  // start point 9: floor 9 at (18, 11)
    w.events->eventState[902] = 2;  // start point 8: floor 9 at (27, 12)
    w.town->BuildEntryList();
    ASSERT_EQ(w.town->lastEntry, 3);
    // Makes sure there is an empty slot, so the comparison also covers copying a 255.
    w.party->formation[3] = 255;
    int formation[12];
    std::copy(w.party->formation, w.party->formation + 12, formation);
    w.town->place = TownPlace::dungeonEntry;
    w.town->entryCursor = 3;
    w.town->OnFadeEnd();
    EXPECT_EQ(w.dungeon->floor, 9);
    EXPECT_EQ(w.dungeon->x, 18);
    EXPECT_EQ(w.dungeon->y, 11);
    EXPECT_TRUE(std::equal(formation, formation + 12, w.town->savedFormation));
    // The town is already reset for the way back: in the hub, with the entry list due to be built
    // anew.
    EXPECT_EQ(w.town->place, TownPlace::hub);
    EXPECT_EQ(w.town->entryListBuilt, 0);
    EXPECT_EQ(w.town->lastEntry, 1);
}

}  // namespace

namespace {

// Counterpart to the armed event test: the id is armed for the hub but has no scene. If the town
// handed over anyway, it would be inactive with no event running, and nothing would bring it back.
TEST(TownHub, ArmedIdWithoutASceneLeavesTheTownRunning) {
    TownWorld w;
    int id = -1;
    for (int k = 99; k >= 0 && id < 0; --k) {
        if (!CEventList::HasClass(0, k)) id = k;
    }
    ASSERT_GE(id, 0) << "every town id has a scene";
    w.events->eventPos[id] = 0;
    w.events->eventState[id] = 1;
    w.Release();
    w.town->Update();
    EXPECT_TRUE(w.town->active);
    EXPECT_EQ(w.events->running, 0);
}

}  // namespace
