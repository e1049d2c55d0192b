/*
 * Checks what ApplyAfterEffects does to marked targets: ailments, instant death and stat changes,
 * each with its resistance. The results land in the ailment and buff tables of the slot, with a 1
 * or -1 beside them for the kind of change. Since resistance is rolled, a test searches for a seed
 * whose first rolls go the wanted way, sets it again and works out the expected value from the
 * same rolls. This holds only while the battle draws in the order listed in the test.
 */
#include "support/battle_fixture.h"

namespace {

class BattleEffectsTest : public BattleFixture {
  protected:
    // Member 0's skill against enemy slot 0 (or, with ownSide, front slot 1).
    TestSpell* Prepare(bool ownSide = false) {
        auto* s = new TestSpell(battle.get());
        s->targetSide = ownSide ? SpellSide::ownSide : SpellSide::opponents;
        battle->currentSpell = s;
        battle->actorSide = BattleSide::party;
        battle->actorSlot = 0;
        // Marks the target by hand, since these tests call ApplyAfterEffects without the
        // ResolveSpell step that would choose it.
        battle->targeted[ownSide ? 1 : 0] = 1;
        return s;
    }
    // Values 0..max drawn from the seed used by the battle.
    static std::vector<int> Draws(uint32_t seed, std::initializer_list<int> maxima) {
        SetRandomSeed(seed);
        std::vector<int> out;
        for (int m : maxima) out.push_back(PickRandom(m));
        // Seeds again so that the battle receives the very rolls just returned. An empty list
        // therefore only sets the seed.
        SetRandomSeed(seed);
        return out;
    }
};

TEST_F(BattleEffectsTest, UnresistedPoisonKeepsItsFullStrength) {
    AddEnemy(0);
    TestSpell* s = Prepare();
    s->ailment[kAilmentPoison] = 100;
    // Resistance 0 resists only on a roll of 0: find a seed whose first roll is not 0.
    uint32_t seed = 1;
    while (Draws(seed, {100})[0] == 0) ++seed;
    Draws(seed, {100});
    battle->ApplyAfterEffects();
    EXPECT_EQ(battle->enemyAilment[0][kAilmentPoison], 100);
    EXPECT_EQ(battle->ailmentResult[0][kAilmentPoison], 1);
}

TEST_F(BattleEffectsTest, ResistanceWeakensByTheDrawnFactor) {
    CEnemy* e = AddEnemy(0);
    e->ailmentResist[kAilmentParalysis] = 10;
    TestSpell* s = Prepare();
    s->ailment[kAilmentParalysis] = 40;
    uint32_t seed = 1;
    while (Draws(seed, {100, 50})[0] <= 30) ++seed;
    const std::vector<int> d = Draws(seed, {100, 50});
    // With a roll of 30 the factor is 0.8 * 0.2 = 0.16, so 40 loses 6 and 34 remains. The
    // narrowing to float matters: a roll of 50 gives slightly less than 0.2, so the loss is cut
    // from just under 8 to 7. The mix of float and double has to match the battle's.
    const float f = static_cast<float>(((d[1] + 50) / 100.0) * (10 * static_cast<double>(0.02f)));
    const int expect = 40 - static_cast<int>(40 * static_cast<double>(f));
    battle->ApplyAfterEffects();
    EXPECT_EQ(battle->enemyAilment[0][kAilmentParalysis], expect);
}

TEST_F(BattleEffectsTest, ResistedAilmentChangesNothing) {
    CEnemy* e = AddEnemy(0);
    e->ailmentResist[kAilmentPoison] = 34;  // 102 beats every roll
    TestSpell* s = Prepare();
    s->ailment[kAilmentPoison] = 500;
    battle->ApplyAfterEffects();
    EXPECT_EQ(battle->enemyAilment[0][kAilmentPoison], 0);
}

TEST_F(BattleEffectsTest, InflictedAilmentNeverShortensARunningOne) {
    AddEnemy(0);
    // The longer of the two durations is kept. No seed is needed, because 300 is also what remains
    // if the poison is resisted.
    battle->enemyAilment[0][kAilmentPoison] = 300;
    TestSpell* s = Prepare();
    s->ailment[kAilmentPoison] = 100;
    battle->ApplyAfterEffects();
    EXPECT_EQ(battle->enemyAilment[0][kAilmentPoison], 300);
}

TEST_F(BattleEffectsTest, CureClearsWhateverWasThere) {
    battle->partyAilment[1][kAilmentParalysis] = 17;
    TestSpell* s = Prepare(true);
    // A negative strength cures. It works whatever the target's resistance or the seed.
    s->ailment[kAilmentParalysis] = -1;
    battle->ApplyAfterEffects();
    EXPECT_EQ(battle->partyAilment[1][kAilmentParalysis], 0);
    EXPECT_EQ(battle->ailmentResult[1][kAilmentParalysis], -1);
}

TEST_F(BattleEffectsTest, RaisingStopsAtHundredLoweringAtMinusFifty) {
    TestSpell* s = Prepare(true);
    // Two raises of 60 would make 120 and stop at 100; two lowerings of 40 would make -80 and stop
    // at -50.
    s->statMod[BuffIndex::atk] = 60;
    battle->ApplyAfterEffects();
    battle->ApplyAfterEffects();
    EXPECT_EQ(battle->partyBuff[1][BuffIndex::atk], 100);
    EXPECT_EQ(battle->buffResult[1][BuffIndex::atk], 1);
    s->statMod[BuffIndex::atk] = 0;
    s->statMod[BuffIndex::def] = -40;
    // Two lowerings with no resist roll of 0.
    uint32_t seed = 1;
    for (;; ++seed) {
        // A lowering rolls for resistance and reduction even on the party's own side, so two calls
        // use four numbers. Clearing the attack raise above keeps the second half to the defence
        // change.
        const std::vector<int> d = Draws(seed, {100, 50, 100, 50});
        if (d[0] != 0 && d[2] != 0) break;
    }
    Draws(seed, {});
    battle->ApplyAfterEffects();
    battle->ApplyAfterEffects();
    EXPECT_EQ(battle->partyBuff[1][BuffIndex::def], -50);
    EXPECT_EQ(battle->buffResult[1][BuffIndex::def], -1);
}

TEST_F(BattleEffectsTest, DeathResistanceOfThirtyFourIsImmunity) {
    CEnemy* e = AddEnemy(0);
    // By the formula used further down, 34 gives 1000 - 1020 = -20, which no roll can get below,
    // so even a chance of 1000 fails.
    e->deathResist = 34;
    TestSpell* s = Prepare();
    s->deathChance = 1000;
    SetRandomSeed(5);
    battle->ApplyAfterEffects();
    EXPECT_EQ(battle->enemyAilment[0][kAilmentDeath], 0);
    // No roll was drawn: the next value is the seed's first.
    const int next = PickRandom(99);
    SetRandomSeed(5);
    EXPECT_EQ(next, PickRandom(99));
    e->deathResist = 33;  // t = trunc(1000 - 1000 * 33 * 0.03) = 10: a roll of 1..9 kills
    uint32_t seed = 1;
    while (Draws(seed, {99})[0] + 1 >= 10) ++seed;
    Draws(seed, {99});
    battle->ApplyAfterEffects();
    EXPECT_EQ(battle->enemyAilment[0][kAilmentDeath], 1);
}

TEST_F(BattleEffectsTest, DrawsComeInTheRuleOrder) {
    // Poison (resist roll, reduction roll), death roll, then a lowering (resist, reduction).
    CEnemy* e = AddEnemy(0);
    e->ailmentResist[kAilmentPoison] = 5;
    e->debuffResist = 5;
    TestSpell* s = Prepare();
    s->ailment[kAilmentPoison] = 200;
    s->deathChance = 50;
    s->statMod[BuffIndex::spd] = -30;
    uint32_t seed = 1;
    std::vector<int> d;
    for (;; ++seed) {
        d = Draws(seed, {100, 50, 99, 100, 50});
        // The rolls must let the poison through (5 * 3 = 15 is still resisted), miss the death
        // chance of 50 and let the lowering through.
        if (d[0] > 15 && d[3] > 16 && d[2] + 1 >= 50) break;
    }
    battle->ApplyAfterEffects();
    const float fp = static_cast<float>(((d[1] + 50) / 100.0) * (5 * static_cast<double>(0.02f)));
    EXPECT_EQ(battle->enemyAilment[0][kAilmentPoison], 200 - static_cast<int>(200 * static_cast<double>(fp)));
    EXPECT_EQ(battle->enemyAilment[0][kAilmentDeath], 0);
    const float fs = static_cast<float>(((d[4] + 50) / 100.0) * (5 * static_cast<double>(0.02f)));
    // Truncation goes toward zero, so the lowering also shrinks: a reduction roll of 30 gives a
    // factor of 0.08, -30 * 0.08 = -2.4 becomes -2, and -28 is stored.
    EXPECT_EQ(battle->enemyBuff[0][BuffIndex::spd], -30 - static_cast<int>(-30 * static_cast<double>(fs)));
}

TEST_F(BattleEffectsTest, RemovedTargetGetsNothing) {
    TestSpell* s = Prepare();
    s->ailment[kAilmentPoison] = 100;
    battle->ApplyAfterEffects();  // slot 0 is marked but empty
    // The tables outlive the enemy, so a write here would wait for the next one placed in the
    // slot.
    EXPECT_EQ(battle->enemyAilment[0][kAilmentPoison], 0);
    EXPECT_EQ(battle->ailmentResult[0][kAilmentPoison], 0);
}

}  // namespace
