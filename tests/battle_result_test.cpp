/*
 * Plays the end of a battle through the fixture's battle, party, dungeon, town and event list.
 * Victory() and GameOver() advance one frame per call and read the pad, while OnFadeEnd() acts on
 * the outcome held in phase, command and battleId: it pays the costs, resets the battle and hands
 * control to the dungeon, the event list or the town. Each test therefore sets those fields before
 * the call and then checks both sides of the hand-over. The resource tests read the recorded sound
 * loads instead of battle state.
 */
#include "events/frame/event.h"
#include "support/battle_fixture.h"

namespace {

// Adds the confirm step to the shared fixture. The press must come before Victory(), which reads
// the pad in that same call.
class BattleResultTest : public BattleFixture {
  protected:
    void Confirm() {
        Press(kPadDecide);
        battle->Victory();
    }
};

// The stocks start at 254 and 255 to meet the cap of 255: the first item 5 fills the stack and the
// second is lost. Item 6 gains no stock, yet is still marked as obtained.
TEST_F(BattleResultTest, VictoryPaysItemsSkillPointsAndExp) {
    party->formation[7] = 7;
    party->itemStock[5] = 254;
    party->itemStock[6] = 255;
    battle->rewardItem[0] = 5;
    battle->rewardItem[1] = 5;
    battle->rewardItem[2] = 6;
    battle->rewardExp = 1000;
    battle->rewardSkillPoints = 12;
    party->skillPoints = 3;
    // 1000 more would pass the 32-bit limit of 2147483647, so this member must end at the exp cap
    // of 2147483646, one below that limit.
    party->chara[1]->exp = 2147483000;
    for (int k = 0; k < 40; ++k) {
        if (k != 1) party->chara[k]->exp = 0;
    }
    battle->phase = BattlePhase::victory;
    Release();
    for (int i = 0; i < 80; ++i) battle->Victory();
    // Eighty frames without a press only count up. Payment comes with the confirm on frame 81,
    // which also zeroes the pending rewards so that they cannot be paid twice.
    EXPECT_EQ(battle->resultFrame, 80);
    Confirm();
    EXPECT_EQ(battle->resultFrame, 81);
    EXPECT_EQ(party->itemStock[5], 255);
    EXPECT_EQ(party->itemStock[6], 255);
    EXPECT_EQ(party->itemObtained[6], 1);
    EXPECT_EQ(party->skillPoints, 15);
    EXPECT_EQ(battle->rewardSkillPoints, 0);
    EXPECT_EQ(battle->rewardExp, 0);
    EXPECT_EQ(party->chara[0]->exp, 1000);
    EXPECT_EQ(party->chara[7]->exp, 1000);  // reserve: full reward
    EXPECT_EQ(party->chara[20]->exp, 800);  // outside the formation: 80 %
    EXPECT_EQ(party->chara[1]->exp, 2147483646);
    Confirm();
    EXPECT_EQ(system->fadeMode, kFadeOut);
}

// The cost is worked out anew for each of the three charges, and each charge refills HP. Member 0
// at full health pays 1 + 1 + 1 = 3. Member 1 at 150 of 500 HP pays 4 for the first charge, then 1
// + 1 at full health, so 6 and not 12.
TEST_F(BattleResultTest, EscapeChargesTheTpCostThreeTimes) {
    party->chara[0]->hp = 500;
    party->chara[1]->hp = 150;  // 30 %
    battle->phase = BattlePhase::partyCommand;
    battle->command = BattleCommand::escape;
    battle->active = 1;
    AddEnemy(0);
    battle->OnFadeEnd();
    EXPECT_EQ(party->chara[0]->tp, 10 - 3);
    EXPECT_EQ(party->chara[1]->tp, 10 - 6);
    EXPECT_EQ(party->chara[1]->hp, 500);
    EXPECT_EQ(battle->active, 0);
    EXPECT_EQ(battle->enemy[0], nullptr);
    EXPECT_EQ(dungeon->active, 1);
    EXPECT_EQ(dungeon->state, DungeonState::partyLeave);
}

// At 100 of 500 HP the cost is 5, more than the 2 TP left, so TP stops at 0. HP is refilled even
// when the cost cannot be paid in full.
TEST_F(BattleResultTest, TpNeverFallsBelowZero) {
    party->chara[0]->tp = 2;
    party->chara[0]->hp = 100;
    battle->ApplyTpCost();
    EXPECT_EQ(party->chara[0]->tp, 0);
    EXPECT_EQ(party->chara[0]->hp, 500);
}

// A battleId other than 0 marks a fixed battle: after the win the event list runs again and the
// dungeon stays inactive. The phase and formationDone must return to their starting values, or the
// next battle would begin in the state of this one.
TEST_F(BattleResultTest, FixedVictoryResumesTheEvent) {
    battle->battleId = 12;
    battle->phase = BattlePhase::victory;
    battle->active = 1;
    eventList->running = 0;
    const int before = party->battleCount;
    battle->OnFadeEnd();
    EXPECT_EQ(eventList->running, 1);
    EXPECT_EQ(dungeon->active, 0);
    EXPECT_EQ(party->battleCount, before + 1);
    EXPECT_EQ(party->chara[0]->battles, 1);
    EXPECT_EQ(battle->active, 0);
    EXPECT_EQ(battle->phase, BattlePhase::fillGauges);
    EXPECT_EQ(battle->formationDone, 0);
}

// Both counters start at INT32_MAX, where one more increment would be signed overflow; the win
// must leave them as they are.
TEST_F(BattleResultTest, CountersAtTheirLimitStayThere) {
    battle->battleId = 12;
    battle->phase = BattlePhase::victory;
    battle->active = 1;
    party->battleCount = INT32_MAX;
    party->chara[0]->battles = INT32_MAX;
    battle->OnFadeEnd();
    EXPECT_EQ(party->battleCount, INT32_MAX);
    EXPECT_EQ(party->chara[0]->battles, INT32_MAX);
}

// The game-over counter and state must be cleared along with the battle, or a later defeat would
// start with its wait already over.
TEST_F(BattleResultTest, DefeatReturnsToTown) {
    battle->phase = BattlePhase::defeat;
    battle->active = 1;
    battle->gameOverFrame = 300;
    battle->gameOverState = 1;
    dungeon->floor = 3;
    town->active = false;
    battle->OnFadeEnd();
    EXPECT_EQ(battle->active, 0);
    EXPECT_EQ(battle->gameOverFrame, 0);
    EXPECT_EQ(battle->gameOverState, 0);
    EXPECT_EQ(dungeon->floor, 0);
    EXPECT_TRUE(town->active);
    EXPECT_EQ(town->place, TownPlace::hub);
}

// The 300th call completes the wait, but gameOverState stays 0 until a button is pressed after it;
// here cancel moves it to 1.
TEST_F(BattleResultTest, GameOverWaitsThenOpensTheLoadList) {
    battle->phase = BattlePhase::defeat;
    Release();
    for (int i = 0; i < 299; ++i) battle->GameOver();
    EXPECT_EQ(town->housePhase, 4);
    battle->GameOver();
    EXPECT_EQ(battle->gameOverFrame, 300);
    EXPECT_EQ(battle->gameOverState, 0);
    Press(kPadCancel);
    battle->GameOver();
    EXPECT_EQ(battle->gameOverState, 1);
}

// A fade can also end while the battle is running. With the phase at fillGauges there is no
// outcome to settle, so the battle must stay active.
TEST_F(BattleResultTest, WarpEndingInTheBattleIsIgnored) {
    battle->phase = BattlePhase::fillGauges;
    battle->active = 1;
    battle->OnFadeEnd();
    EXPECT_EQ(battle->active, 1);
}

// Dirties one entry in several tables, then compares whole tables with a newly built CBattle, so a
// field the reset forgets shows up. An empty reward slot holds 255, not 0, since item numbers are
// indexes into the stock.
TEST_F(BattleResultTest, EndOfBattleResetEqualsConstruction) {
    AddEnemy(2);
    battle->partyGauge[3] = 123;
    battle->enemyBuff[1][4] = 9;
    battle->rewardItem[2] = 7;
    battle->phase = BattlePhase::victory;
    battle->OnFadeEnd();
    CBattle fresh;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(battle->partyGauge[i], fresh.partyGauge[i]);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(battle->enemy[i], nullptr);
        EXPECT_EQ(battle->enemyGauge[i], fresh.enemyGauge[i]);
        EXPECT_EQ(battle->rewardItem[i], 255);
        for (int j = 0; j < 12; ++j) EXPECT_EQ(battle->enemyBuff[i][j], 0);
    }
    EXPECT_EQ(battle->swapReserve, 4);
}

}  // namespace

namespace {

using BattleResourceTest = BattleFixture;

// Keeps the sound loads whose path begins with "bgm", in call order, which leaves out sound
// effects. The prefix fits both the bgm3/ and the bgm/ folder.
std::vector<std::string> MusicLoads() {
    std::vector<std::string> out;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if (c.op == "LoadSoundFile" && c.text.rfind("bgm", 0) == 0) out.push_back(c.text);
    }
    return out;
}

// The track is chosen when it is loaded, not on each call: a second LoadResources() loads nothing
// while the first track is held. Only after the release does floor 12 count and bring in its own
// track.
TEST_F(BattleResourceTest, MusicFollowsTheFloorOfEntryUntilReleased) {
    dungeon->floor = 11;
    ClearRecordedCalls();
    StartRecording();
    battle->LoadResources();
    dungeon->floor = 12;
    battle->LoadResources();  // stairs down: the floor-11 music stays
    StopRecording();
    EXPECT_EQ(MusicLoads(), (std::vector<std::string>{"bgm3/戦闘00.OGG", kBattleVictoryTrack}));
    ClearRecordedCalls();
    StartRecording();
    battle->ReleaseResources();
    battle->LoadResources();
    StopRecording();
    EXPECT_EQ(MusicLoads(), (std::vector<std::string>{"bgm3/戦闘01.OGG", kBattleVictoryTrack}));
    EXPECT_EQ(battle->bgmLoaded, 1);
    EXPECT_EQ(battle->victoryBgmLoaded, 1);
}

// With bgmSet 1 the battle track comes from bgm/ instead of bgm3/, while the victory track is the
// same in both sets. The size is asserted first because the next lines index the list.
TEST_F(BattleResourceTest, ArrangedSetSharesTheVictoryTrack) {
    party->bgmSet = 1;
    dungeon->floor = 3;
    ClearRecordedCalls();
    StartRecording();
    battle->LoadResources();
    StopRecording();
    const std::vector<std::string> loads = MusicLoads();
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].rfind("bgm/", 0), 0u);
    EXPECT_EQ(loads[1], kBattleVictoryTrack);
}

}  // namespace

namespace {

// The current event is destroyed without running on, but its eventState entry keeps the value 1,
// so the defeat does not mark it as done.
TEST_F(BattleResultTest, LostFixedBattleDropsItsEventButKeepsItArmed) {
    eventList->SetDungeon(dungeon.get());
    eventList->currentEvent = std::make_unique<CEvent>(eventList.get());
    eventList->eventState[120] = 1;
    battle->battleId = 5;
    battle->phase = BattlePhase::defeat;
    battle->active = 1;
    battle->OnFadeEnd();
    EXPECT_EQ(eventList->currentEvent, nullptr);
    EXPECT_EQ(eventList->eventState[120], 1);
    EXPECT_EQ(eventList->running, 0);
    EXPECT_TRUE(town->active);
}

// The counterpart of the fixed victory: battleId 0 has no event to resume, so the dungeon becomes
// active in partyLeave and the event list stays stopped.
TEST_F(BattleResultTest, RandomVictoryHandsBackToTheDungeon) {
    battle->battleId = 0;
    battle->phase = BattlePhase::victory;
    battle->active = 1;
    eventList->running = 0;
    battle->OnFadeEnd();
    EXPECT_EQ(dungeon->active, 1);
    EXPECT_EQ(dungeon->state, DungeonState::partyLeave);
    EXPECT_EQ(eventList->running, 0);
}

}  // namespace
