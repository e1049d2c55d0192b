/*
 * Checks the battle's arithmetic as free functions, with no fixture or game data: gauge gain,
 * modifier decay, damage, TP cost and the choice of music. Damage runs in stages: AttackValue and
 * DefenceValue feed DamageBeforeRandom, and ApplyRandomFactor turns its wide result into the final
 * clamped number. Most expected values sit on a band edge or depend on truncation, so a changed
 * order of operations shows.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/battle.h"

namespace {

// The gains fit bands of falling worth: speed counts in full up to 200, by half up to 400, by a
// third up to 700 and by a quarter above. For 500 that is 200 + 100 + 33 = 333.
TEST(BattleGauge, PartyGainFollowsDiminishingBands) {
    struct Case {
        int spd;
        int gain;
    };
    const Case cases[] = {{0, 0},     {99, 99},   {100, 100}, {199, 199}, {200, 200}, {250, 225},
                          {300, 250}, {400, 300}, {500, 333}, {700, 400}, {1100, 500}};
    for (const Case& c : cases) EXPECT_EQ(PartyGaugeGain(c.spd, 0), c.gain) << "speed " << c.spd;
}

TEST(BattleGauge, SpeedModifierAppliesBeforeTheBands) {
    // 200 raised by 50 % is 300, which the bands turn into 250.
    EXPECT_EQ(PartyGaugeGain(200, 50), 250);
    EXPECT_EQ(PartyGaugeGain(100, -50), 50);
    // Enemies have no bands.
    EXPECT_EQ(EnemyGaugeGain(300, 0), 300);
    EXPECT_EQ(EnemyGaugeGain(300, -50), 150);
    EXPECT_EQ(EnemyGaugeGain(333, 10), 366);
}

// Doubling 2000000000 passes 32 bits. The enemy gain has no bands to shrink it and is clamped to
// INT32_MAX; the party gain need only stay positive.
TEST(BattleGauge, HugeSpeedDoesNotOverflow) {
    EXPECT_GT(PartyGaugeGain(2000000000, 100), 0);
    EXPECT_EQ(EnemyGaugeGain(2000000000, 100), INT32_MAX);
}

// Each step keeps 80 % and truncates toward zero, so 64 becomes 51 and 1 becomes 0. Rounding down
// instead would hold a negative modifier at -1 for good.
TEST(BattleGauge, ModifiersDecayTowardZero) {
    const int up[] = {100, 80, 64, 51, 40, 32, 25, 20, 16, 12, 9, 7, 5, 4, 3, 2, 1, 0};
    for (size_t i = 0; i + 1 < std::size(up); ++i) EXPECT_EQ(DecayModifier(up[i]), up[i + 1]);
    const int down[] = {-50, -40, -32, -25, -20, -16, -12, -9, -7, -5, -4, -3, -2, -1, 0};
    for (size_t i = 0; i + 1 < std::size(down); ++i) EXPECT_EQ(DecayModifier(down[i]), down[i + 1]);
    EXPECT_EQ(DecayModifier(0), 0);
}

TEST(BattleDamage, AttackEqualToDefenceDealsNothing) {
    const int32_t targeted[4] = {1, 0, 0, 0};
    EXPECT_EQ(DamageBeforeRandom(500, 500, 100, 0, 100, false, targeted, 0), 0);
    EXPECT_EQ(DamageBeforeRandom(501, 500, 100, 0, 100, false, targeted, 0), 1);
}

// A negative attack value is a heal. Defence is subtracted as usual, so -200 - 30 = -230 restores
// more to a target with high defence.
TEST(BattleDamage, HealGrowsByDefence) {
    const int32_t targeted[4] = {1, 0, 0, 0};
    EXPECT_EQ(DamageBeforeRandom(-200, 30, 100, 0, 100, false, targeted, 0), -230);
}

TEST(BattleDamage, AttackValueAppliesRatesModifiersAndScale) {
    // a1 = trunc(123 * 150 / 100) = 184, raised 20 % = 220; a2 = trunc(77 * 50 / 100) = 38,
    // lowered 10 % = 34; A = trunc(254 * 1.3) = 330.
    EXPECT_EQ(AttackValue(123, 77, 150, 50, 20, -10, 130), 330);
    // d1 = trunc(90 * 80 / 100) = 72 raised 50 % = 108; d2 = 45 at 100 %.
    EXPECT_EQ(DefenceValue(90, 45, 80, 100, 50, 0), 153);
}

// The numbers fit a loss applied slot by slot, 25 % for each target before that slot, with the
// loss truncated. With four targets: 1000, 750, 375, then 375 - 281 = 94. With only the ends
// targeted, each of the three steps takes 25 %: 750, 563, 423, so the gap still weakens the last
// hit.
TEST(BattleDamage, FalloffOverFourEnemies) {
    const int32_t all[4] = {1, 1, 1, 1};
    const int64_t expect[4] = {1000, 750, 375, 94};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(DamageBeforeRandom(1000, 0, 100, 0, 100, true, all, i), expect[i]) << "slot " << i;
    }
    const int32_t ends[4] = {1, 0, 0, 1};
    EXPECT_EQ(DamageBeforeRandom(1000, 0, 100, 0, 100, true, ends, 0), 1000);
    EXPECT_EQ(DamageBeforeRandom(1000, 0, 100, 0, 100, true, ends, 3), 423);
}

// Resistance is a percentage divisor: 1000 * 100 / 200 = 500, and 50 doubles the damage.
TEST(BattleDamage, ElementDividesByResistance) {
    const int32_t targeted[4] = {1, 0, 0, 0};
    EXPECT_EQ(DamageBeforeRandom(1000, 0, 100, 1, 200, false, targeted, 0), 500);
    EXPECT_EQ(DamageBeforeRandom(1000, 0, 100, 1, 50, false, targeted, 0), 2000);
    // Element 0 ignores the resistance.
    EXPECT_EQ(DamageBeforeRandom(1000, 0, 100, 0, 0, false, targeted, 0), 1000);
}

// A resistance of 0 or below counts as 1, which gives 1000 * 100 / 1 = 100000.
TEST(BattleDamage, ResistanceOfZeroOrBelowDoesNotDivideByZero) {
    const int32_t targeted[4] = {1, 0, 0, 0};
    EXPECT_EQ(DamageBeforeRandom(1000, 0, 100, 2, 0, false, targeted, 0), 100000);
    EXPECT_EQ(DamageBeforeRandom(1000, 0, 100, 2, -40, false, targeted, 0), 100000);
}

// The roll runs from 0 to 20 and is added to 90 %, so 10 leaves the value as it is. Heals keep
// their sign.
TEST(BattleDamage, RandomFactorSpansNinetyToHundredTenPercent) {
    EXPECT_EQ(ApplyRandomFactor(1000, 0), 900);
    EXPECT_EQ(ApplyRandomFactor(1000, 10), 1000);
    EXPECT_EQ(ApplyRandomFactor(1000, 20), 1100);
    // The division comes first: trunc(95 * (7 / 100)) = trunc(6.65) = 6.
    EXPECT_EQ(ApplyRandomFactor(7, 5), 6);
    EXPECT_EQ(ApplyRandomFactor(-250, 10), -250);
}

TEST(BattleDamage, LargeValuesAreComputedWideAndClamped) {
    // An invulnerable turn sets DEF and MND to a billion each: the sum passes 32 bits.
    EXPECT_EQ(DefenceValue(1000000000, 1000000000, 100, 100, 100, 100), 4000000000LL);
    const int32_t targeted[4] = {1, 0, 0, 0};
    // A positive attack below the defence ends at 0; without that floor the negative difference
    // would read as a heal.
    EXPECT_EQ(DamageBeforeRandom(5000, 4000000000LL, 100, 0, 100, false, targeted, 0), 0);
    // A boss magic multiple far beyond 32 bits ends clamped after the random factor.
    const int64_t a = AttackValue(0, 2000000000, 0, 1000, 0, 100, 300);
    // 2000000000 at 1000 % is 20 billion, doubled by the modifier and tripled by the scale. It
    // stays 64 bits wide until the random factor clamps it.
    EXPECT_EQ(a, 120000000000LL);
    EXPECT_EQ(ApplyRandomFactor(DamageBeforeRandom(a, 0, 100, 0, 100, false, targeted, 0), 20), INT32_MAX);
}

// Cost rises by one per lost quarter: 1 only at full HP, 2 above 75 %, 3 above 50 %, 4 above 25 %,
// else 5. A maxHp of 0 costs 1 instead of dividing by zero.
TEST(BattleResult, TpCostByHealth) {
    struct Case {
        int hp, maxHp, cost;
    };
    const Case cases[] = {{100, 100, 1}, {76, 100, 2}, {75, 100, 3}, {51, 100, 3},
                          {50, 100, 4},  {26, 100, 4}, {25, 100, 5}, {0, 100, 5}};
    for (const Case& c : cases) EXPECT_EQ(TpCostForHp(c.hp, c.maxHp), c.cost) << c.hp;
    EXPECT_EQ(TpCostForHp(0, 0), 1);
}

// Tracks do not simply rise with depth: floor 21 returns to the track of floor 12, so a single
// rising threshold per track would not do.
TEST(BattleMusic, TrackFollowsTheFloorBands) {
    EXPECT_STREQ(BattleMusicPath(11, 0), "bgm3/戦闘00.OGG");
    EXPECT_STREQ(BattleMusicPath(12, 0), "bgm3/戦闘01.OGG");
    EXPECT_STREQ(BattleMusicPath(20, 0), "bgm3/戦闘02.OGG");
    EXPECT_STREQ(BattleMusicPath(21, 0), "bgm3/戦闘01.OGG");
    EXPECT_STREQ(BattleMusicPath(24, 0), "bgm3/戦闘02.OGG");
    EXPECT_STREQ(BattleMusicPath(30, 0), "bgm3/戦闘04.OGG");
    EXPECT_STRNE(BattleMusicPath(1, 1), BattleMusicPath(1, 0));
}

}  // namespace
