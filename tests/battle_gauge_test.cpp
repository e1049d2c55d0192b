/*
 * Sets gauges, ailments and buffs by hand on the fixture's battle, then runs single steps of the
 * turn cycle and checks the state they leave. FillGauges advances gauges and ailments together;
 * PickActor hands the turn to a ready combatant or sends the phase back to filling. Slots 0 to 3
 * are the front row here, and slot 4 is a reserve.
 */
#include "support/battle_fixture.h"

namespace {

using BattleGaugeTest = BattleFixture;

TEST_F(BattleGaugeTest, TieGoesToTheMemberThenTheEnemyActs) {
    AddEnemy(0);
    // 255 marks an empty slot, so member 0 is the only front-row rival to the enemy.
    for (int i = 1; i < 4; ++i) party->formation[i] = 255;
    battle->partyGauge[0] = 10400;
    battle->enemyGauge[0] = 10400;
    battle->phase = BattlePhase::pickActor;
    battle->PickActor();
    EXPECT_EQ(battle->phase, BattlePhase::partyCommand);
    EXPECT_EQ(battle->actorSide, BattleSide::party);
    EXPECT_EQ(battle->actorSlot, 0);
    // Takes the member out of the tie; the enemy's untouched 10400 now wins the pick.
    battle->partyGauge[0] = 5000;
    battle->PickActor();
    EXPECT_EQ(battle->phase, BattlePhase::enemyTurn);
    EXPECT_EQ(battle->actorSide, BattleSide::enemy);
    EXPECT_EQ(battle->actorSlot, 0);
}

TEST_F(BattleGaugeTest, LowerFrontSlotActsFirstOnEqualGauges) {
    battle->partyGauge[1] = 10000;
    battle->partyGauge[2] = 10000;
    battle->PickActor();
    EXPECT_EQ(battle->actorSlot, 1);
}

TEST_F(BattleGaugeTest, NobodyReadyFillsAgain) {
    battle->phase = BattlePhase::pickActor;
    battle->PickActor();
    EXPECT_EQ(battle->phase, BattlePhase::fillGauges);
}

TEST_F(BattleGaugeTest, ParalysedMemberWaitsAndRecovers) {
    battle->partyAilment[0][kAilmentParalysis] = 1;
    battle->partyGauge[0] = 6000;
    battle->FillGauges();
    // The fill that uses up the last count of paralysis still withholds the gain; only the next
    // one adds 100.
    EXPECT_EQ(battle->partyGauge[0], 6000);
    EXPECT_EQ(battle->partyAilment[0][kAilmentParalysis], 0);
    EXPECT_EQ(battle->partyGauge[1], 5100);
    battle->FillGauges();
    EXPECT_EQ(battle->partyGauge[0], 6100);
}

TEST_F(BattleGaugeTest, PoisonNeverTakesTheLastHitPoint) {
    party->chara[0]->hp = 2;
    battle->partyAilment[0][kAilmentPoison] = 120;
    battle->FillGauges();
    EXPECT_EQ(party->chara[0]->hp, 1);
    EXPECT_EQ(battle->partyAilment[0][kAilmentPoison], 119);
    battle->FillGauges();
    EXPECT_EQ(party->chara[0]->hp, 1);
}

TEST_F(BattleGaugeTest, EnemyPoisonWanes) {
    CEnemy* a = AddEnemy(0, 100000);
    AddEnemy(1, 100000);
    battle->enemyAilment[0][kAilmentPoison] = 1500;
    // Less than one step of the decay seen on enemy 0 (1500 - 1488 = 12), so the count must stop
    // at 0 rather than go negative.
    battle->enemyAilment[1][kAilmentPoison] = 5;
    battle->FillGauges();
    EXPECT_EQ(battle->enemyAilment[0][kAilmentPoison], 1488);
    EXPECT_EQ(a->hp, 100000 - 31);
    EXPECT_EQ(battle->enemyAilment[1][kAilmentPoison], 0);
}

TEST_F(BattleGaugeTest, ReserveMemberRecoversOnItsTurn) {
    party->formation[4] = 4;
    CChara* c = party->chara[4];
    c->maxHp = 1000;
    c->hp = 500;
    c->maxSp = 200;
    c->sp = 0;
    c->recovery = 20;
    battle->partyGauge[4] = 10000;
    battle->phase = BattlePhase::pickActor;
    battle->PickActor();
    // With recovery 20, HP gains 100 (10% of 1000) and SP gains 40 (20% of 200).
    EXPECT_EQ(c->hp, 600);
    EXPECT_EQ(c->sp, 40);
    EXPECT_EQ(battle->partyGauge[4], 5000);
    // A reserve's turn asks for no command, so picking simply goes on.
    EXPECT_EQ(battle->phase, BattlePhase::pickActor);
}

TEST_F(BattleGaugeTest, ReserveKeepsSilenceUntilBackInFront) {
    party->formation[4] = 4;
    battle->partyAilment[4][kAilmentSilence] = 3;
    battle->partyAilment[0][kAilmentSilence] = 3;
    battle->FillGauges();
    EXPECT_EQ(battle->partyAilment[4][kAilmentSilence], 3);
    EXPECT_EQ(battle->partyAilment[0][kAilmentSilence], 2);
}

TEST_F(BattleGaugeTest, FrontMemberModifiersDecayAtTurnStart) {
    battle->partyBuff[0][BuffIndex::atk] = 100;
    // Modifiers move toward 0 from either side: 100 drops by 20, while -3 rises by 1.
    battle->partyBuff[0][BuffIndex::def] = -3;
    battle->partyGauge[0] = 10000;
    battle->PickActor();
    EXPECT_EQ(battle->partyBuff[0][BuffIndex::atk], 80);
    EXPECT_EQ(battle->partyBuff[0][BuffIndex::def], -2);
    EXPECT_EQ(battle->commandState, CommandState::menu);
}

}  // namespace
