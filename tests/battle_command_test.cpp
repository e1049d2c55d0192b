/*
 * Walks the party's command menu one key press at a time and checks where each press leads.
 * commandState holds the open screen: the menu leads to target choice, the skill list or the
 * escape, while focus and the member swap have states of their own that the tests enter directly.
 * A finished command leaves through the phase, to resolveSpell when a skill is to be played and to
 * pickActor when the turn is spent. The skill is created before its target is chosen, so backing
 * out has to release it again.
 */
#include "support/battle_fixture.h"

namespace {

class BattleCommandTest : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // Enemies stand in slots 1 and 3 so that the target cursor has gaps to skip.
        AddEnemy(1);
        AddEnemy(3);
        battle->phase = BattlePhase::partyCommand;
        battle->actorSide = BattleSide::party;
        battle->actorSlot = 0;
    }
    // Counts as a fresh press each time, so two steps with the same key act twice.
    void Step(int padBits) {
        Press(padBits);
        battle->PartyCommand();
    }
};

TEST_F(BattleCommandTest, MenuCursorWraps) {
    Step(kPadUp);
    EXPECT_EQ(battle->command, BattleCommand::escape);
    Step(kPadDown);
    EXPECT_EQ(battle->command, BattleCommand::attack);
}

TEST_F(BattleCommandTest, AttackAimsAtFirstEnemyAndCancelLeavesNoSkill) {
    Step(kPadDecide);
    ASSERT_NE(battle->currentSpell, nullptr);
    EXPECT_EQ(battle->commandState, CommandState::target);
    EXPECT_EQ(battle->targetSlot, 1);
    Step(kPadRight);
    // Slot 2 is empty and is skipped. Unlike the menu, the target cursor stops at the last enemy
    // instead of wrapping.
    EXPECT_EQ(battle->targetSlot, 3);
    Step(kPadRight);
    EXPECT_EQ(battle->targetSlot, 3);
    Step(kPadCancel);
    EXPECT_EQ(battle->currentSpell, nullptr);
    EXPECT_EQ(battle->commandState, CommandState::menu);
    EXPECT_EQ(battle->command, BattleCommand::attack);
}

TEST_F(BattleCommandTest, DecideOnTargetStartsTheAction) {
    Step(kPadDecide);
    Step(kPadDecide);
    EXPECT_EQ(battle->phase, BattlePhase::resolveSpell);
}

TEST_F(BattleCommandTest, SilencedMemberCannotOpenSkills) {
    // Any count above zero would do for the block here; the skill list opens again once the count
    // is back at 0.
    battle->partyAilment[0][kAilmentSilence] = 4;
    battle->command = BattleCommand::spell;
    Step(kPadDecide);
    EXPECT_EQ(battle->commandState, CommandState::menu);
    battle->partyAilment[0][kAilmentSilence] = 0;
    Step(kPadDecide);
    EXPECT_EQ(battle->commandState, CommandState::spellList);
}

TEST_F(BattleCommandTest, SkillCostingExactlyTheSpIsAllowed) {
    CChara* c = party->chara[0];
    c->spellId[0] = 0;
    c->spellSpCost[0] = 30;
    c->sp = 29;
    battle->commandState = CommandState::spellList;
    // Where a cancelled target leads depends on the command: with attack it is the menu, with
    // spell the list, so this has to be set although the list is opened directly.
    battle->command = BattleCommand::spell;
    Step(kPadDecide);
    // At 29 of 30 points the skill is refused before it is created, so there is nothing to
    // release.
    EXPECT_EQ(battle->currentSpell, nullptr);
    EXPECT_EQ(battle->commandState, CommandState::spellList);
    c->sp = 30;
    Step(kPadDecide);
    ASSERT_NE(battle->currentSpell, nullptr);
    EXPECT_EQ(battle->commandState, CommandState::target);
    // Cancelling the target of a skill goes back to the list.
    Step(kPadCancel);
    EXPECT_EQ(battle->commandState, CommandState::spellList);
    EXPECT_EQ(battle->currentSpell, nullptr);
}

// An actor slot outside the formation (a damaged turn order) spends the turn without reading past
// the formation: the fields beside it hold a valid roster index here, so a stray read would act.
TEST_F(BattleCommandTest, ActorSlotOutsideTheFormationSpendsTheTurn) {
    party->skillPoints = 0;   // the field before the formation
    party->deepestFloor = 1;  // the field after it
    for (int slot : {-1, kFormationSize, 40}) {
        SCOPED_TRACE(slot);
        battle->phase = BattlePhase::partyCommand;
        battle->commandState = CommandState::spellList;
        battle->actorSlot = slot;
        // Zero in all twelve gauges makes a stray write visible: a normal turn ends by setting the
        // actor's gauge, and here no gauge may change.
        for (int i = 0; i < 12; ++i) battle->partyGauge[i] = 0;
        Step(kPadDecide);
        EXPECT_EQ(battle->phase, BattlePhase::pickActor);
        EXPECT_EQ(battle->commandState, CommandState::menu);
        EXPECT_EQ(battle->currentSpell, nullptr);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(battle->partyGauge[i], 0);
    }
}

TEST_F(BattleCommandTest, EmptySkillSlotDoesNothing) {
    // -1 marks an empty entry in the skill list; deciding on it neither creates a skill nor leaves
    // the list.
    party->chara[0]->spellId[0] = -1;
    battle->commandState = CommandState::spellList;
    Step(kPadDecide);
    EXPECT_EQ(battle->commandState, CommandState::spellList);
    EXPECT_EQ(battle->currentSpell, nullptr);
}

TEST_F(BattleCommandTest, FocusRestoresSpAfterNinetyFrames) {
    struct Case {
        int roster;
        int gain;
    };
    // Both members get the same maximum and recovery, so the difference comes from the roster
    // index: 9 gains 120, twice the 60 of member 2. 100 + 120 stays well below the maximum of 500.
    for (const Case& c : {Case{9, 120}, Case{2, 60}}) {
        party->formation[0] = c.roster;
        CChara* m = party->chara[c.roster];
        m->maxSp = 500;
        m->sp = 100;
        m->recovery = 30;
        // The first pass ends in pickActor, so phase, state and frame count are set again for the
        // second.
        battle->phase = BattlePhase::partyCommand;
        battle->commandState = CommandState::focus;
        battle->focusFrame = 0;
        Release();
        // The points arrive on call 91; after 90 calls nothing has been restored yet.
        for (int i = 0; i < 90; ++i) battle->PartyCommand();
        EXPECT_EQ(m->sp, 100);
        battle->PartyCommand();
        EXPECT_EQ(m->sp, 100 + c.gain) << "roster " << c.roster;
        EXPECT_EQ(battle->partyGauge[0], 5000);
        EXPECT_EQ(battle->phase, BattlePhase::pickActor);
    }
}

TEST_F(BattleCommandTest, TiredMemberCannotLeaveTheFront) {
    // 2 TP is refused, while the swap test below passes with 3. Leaving the front costs 1 TP, paid
    // by the member who leaves.
    party->chara[1]->tp = 2;
    battle->commandState = CommandState::swapFront;
    battle->swapFront = 1;
    Step(kPadDecide);
    EXPECT_EQ(battle->commandState, CommandState::refuseLowTp);
    Release();
    // The refusal message closes by itself without a key, goes back to the choice of front member
    // and clears its frame count for the next message.
    for (int i = 0; i < 61; ++i) battle->PartyCommand();
    EXPECT_EQ(battle->commandState, CommandState::swapFront);
    EXPECT_EQ(battle->messageFrame, 0);
}

TEST_F(BattleCommandTest, SwapMovesMemberGaugesAndTp) {
    party->formation[6] = 6;
    party->chara[1]->tp = 3;
    battle->partyBuff[1][BuffIndex::atk] = 40;
    battle->partyAilment[6][kAilmentPoison] = 7;
    battle->commandState = CommandState::swapFront;
    battle->swapFront = 1;
    Step(kPadDecide);
    ASSERT_EQ(battle->commandState, CommandState::swapReserve);
    Step(kPadRight);
    Step(kPadRight);
    EXPECT_EQ(battle->swapReserve, 6);
    Step(kPadDecide);
    EXPECT_EQ(party->formation[1], 6);
    EXPECT_EQ(party->formation[6], 1);
    EXPECT_EQ(party->chara[1]->tp, 2);
    // Buffs and ailments are kept per slot, so the swap has to exchange them along with the
    // members: the attack buff follows member 1 to slot 6 and the poison follows member 6 to slot
    // 1.
    EXPECT_EQ(battle->partyBuff[6][BuffIndex::atk], 40);
    EXPECT_EQ(battle->partyAilment[1][kAilmentPoison], 7);
    // The actor who ordered the swap and the member coming in both restart at 7500, ahead of the
    // 5000 that an ordinary action leaves. The member sent to the reserve gets 5000.
    EXPECT_EQ(battle->partyGauge[0], 7500);
    EXPECT_EQ(battle->partyGauge[1], 7500);
    EXPECT_EQ(battle->partyGauge[6], 5000);
    EXPECT_EQ(battle->phase, BattlePhase::pickActor);
}

TEST_F(BattleCommandTest, LastFrontMemberCannotMoveToAnEmptyReserveSlot) {
    // Slot 0 is now the last one filled in the front. Trading it for an empty reserve slot would
    // leave nobody there, but trading it for a member is allowed.
    for (int i = 1; i < 4; ++i) party->formation[i] = 255;
    party->formation[5] = 5;
    battle->commandState = CommandState::swapReserve;
    battle->swapFront = 0;
    battle->swapReserve = 4;
    Step(kPadDecide);
    EXPECT_EQ(battle->commandState, CommandState::refuseEmptyFront);
    battle->commandState = CommandState::swapReserve;
    battle->swapReserve = 5;
    Step(kPadDecide);
    EXPECT_EQ(party->formation[0], 5);
    // An empty front slot takes a reserve member without a TP cost.
    battle->commandState = CommandState::swapReserve;
    // The swap above ended the turn, so the command phase has to be opened again.
    battle->phase = BattlePhase::partyCommand;
    battle->swapFront = 2;
    battle->swapReserve = 5;
    const int tp = party->chara[0]->tp;
    Step(kPadDecide);
    EXPECT_EQ(party->formation[2], 0);
    EXPECT_EQ(party->chara[0]->tp, tp);
}

TEST_F(BattleCommandTest, EscapeOnlyFromRandomEncounters) {
    battle->command = BattleCommand::escape;
    battle->battleId = 12;
    Step(kPadDecide);
    EXPECT_EQ(system->fadeMode, 0);
    // Battle id 0 stands for a random encounter. Escaping begins with a fade-out, so the fade mode
    // shows whether the command was accepted.
    battle->battleId = 0;
    Step(kPadDecide);
    EXPECT_EQ(system->fadeMode, kFadeOut);
}

}  // namespace
