// Character record arithmetic and the growth rules, with their single-precision worked values.
#include <gtest/gtest.h>

#include "party/party.h"

namespace {

// Checks the numbers behind character growth: stats recomputed from level, growths and rates, the
// prices of levels and skill lines, and the nine-tenths share of an EXP total. The first tests
// call RecalcStats and the price functions directly on a bare record or plain numbers. The later
// ones share a fixture whose party has member 0 joined at level 1, and they level, raise, equip
// and add points through CParty. Prices drop their fractions, so the expected values depend on
// where in the sum that happens.
CChara GrowthRecord(int level) {
    CChara c;
    c.level = level;
    c.hpGrowth = 12;
    c.spGrowth = 20;
    const int growth[6] = {8, 6, 9, 9, 8, 2};
    for (int i = 0; i < 6; ++i) {
        c.statGrowth[i] = growth[i];
        c.statRate[i] = 100;
    }
    c.hpRate = 100;
    c.spRate = 100;
    return c;
}

TEST(PartyGrowth, RecalcStatsLevelOneWorkedValues) {
    CChara c = GrowthRecord(1);
    c.RecalcStats(0);
    EXPECT_EQ(c.maxHp, 96);
    EXPECT_EQ(c.maxSp, 102);
    EXPECT_EQ(c.atk, 43);
    EXPECT_EQ(c.def, 31);
    EXPECT_EQ(c.mag, 47);
    EXPECT_EQ(c.mnd, 46);
    EXPECT_EQ(c.spd, 100);
    EXPECT_EQ(c.eva, 2);
}

TEST(PartyGrowth, RecalcStatsLevelTenWorkedValues) {
    CChara c = GrowthRecord(10);
    // Unequal rates make the stats scale by different percentages here, where the level 1 test
    // holds all of them at 100.
    c.hpRate = 110;
    c.spRate = 105;
    const int rates[6] = {110, 104, 102, 100, 106, 100};
    for (int i = 0; i < 6; ++i) c.statRate[i] = rates[i];
    c.RecalcStats(0);
    EXPECT_EQ(c.maxHp, 224);
    EXPECT_EQ(c.maxSp, 131);
    EXPECT_EQ(c.atk, 126);
    EXPECT_EQ(c.def, 88);
    EXPECT_EQ(c.mag, 130);
    EXPECT_EQ(c.mnd, 127);
    EXPECT_EQ(c.spd, 102);
    EXPECT_EQ(c.eva, 3);
}

// An argument of 0 fills HP, SP and TP to their maximums. An argument of 1 keeps the current
// values and cuts only those above the maximum: 50 of 96 HP stays, 200 SP becomes 102.
TEST(PartyGrowth, RecalcStatsKeepClampsWithoutRefilling) {
    CChara c = GrowthRecord(1);
    c.maxTp = 10;
    c.RecalcStats(0);
    EXPECT_EQ(c.hp, 96);
    EXPECT_EQ(c.tp, 10);
    c.hp = 50;
    c.sp = 200;
    c.tp = 3;
    c.RecalcStats(1);
    EXPECT_EQ(c.hp, 50);
    EXPECT_EQ(c.sp, 102);
    EXPECT_EQ(c.tp, 3);
    c.hpRate = 50;  // an HP item removed
    // The halved rate has to bring the maximum to 90 or less, or the keeping call would leave 90
    // HP and the equality would fail.
    c.hp = 90;
    c.RecalcStats(1);
    EXPECT_EQ(c.hp, c.maxHp);
    c.RecalcStats(0);
    EXPECT_EQ(c.sp, c.maxSp);
    EXPECT_EQ(c.tp, 10);
}

TEST(PartyGrowth, ExpPriceTables) {
    // These follow 12 x (L + 1) x (L + 2): level 10 gives 12 x 11 x 12 = 1584. The second table
    // takes 90 percent and drops the fraction, so 1584 becomes 1425.6 and then 1425.
    const int at100[10] = {72, 144, 240, 360, 504, 672, 864, 1080, 1320, 1584};
    const int at90[10] = {64, 129, 216, 324, 453, 604, 777, 972, 1188, 1425};
    for (int L = 1; L <= 10; ++L) {
        EXPECT_EQ(ExpPrice(L, 100), at100[L - 1]) << L;
        EXPECT_EQ(ExpPrice(L, 90), at90[L - 1]) << L;
    }
    EXPECT_EQ(ExpPrice(1, 70), 50);
    EXPECT_EQ(ExpPrice(2, 70), 100);
    EXPECT_EQ(ExpPrice(3, 70), 168);
}

TEST(PartyGrowth, ExpPriceCapFromLevel2886) {
    // Level 2885 works out to 99,982,584, just under the cap, and level 2886 to 100,051,872, just
    // over it. The cap applies before the rate, which is why a rate of 144 still yields
    // 144,000,000.
    EXPECT_LT(ExpPrice(2885, 100), 100000000);
    EXPECT_EQ(ExpPrice(2886, 100), 100000000);
    EXPECT_EQ(ExpPrice(5000, 144), 144000000);
    EXPECT_EQ(ExpPrice(65535, 144), 144000000);  // a damaged file's level stays in range
}

TEST(PartyGrowth, SkillLinePrices) {
    // The table matches 1.25 x n x (n + 1) with the fraction dropped: n = 2 gives 7.5, kept as 7.
    const int at100[11] = {0, 2, 7, 15, 25, 37, 52, 70, 90, 112, 137};
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(SkillLinePrice(n, 100), at100[n]) << n;
    // The base price loses its fraction before the rate is applied: 2 x 55 = 110, where 2.5 x 55
    // would give 137.
    EXPECT_EQ(SkillLinePrice(1, 5500), 110);
    EXPECT_EQ(SkillLinePrice(2, 5500), 385);
    EXPECT_EQ(SkillLinePrice(8, 70), 63);       // single precision: exact arithmetic would give 62
    EXPECT_GT(SkillLinePrice(65535, 9000), 0);  // no overflow on a damaged file's level
}

TEST(PartyGrowth, JoinExpFromTotals) {
    EXPECT_EQ(JoinExpFromTotal(0), 0);
    EXPECT_EQ(JoinExpFromTotal(10), 9);
    EXPECT_EQ(JoinExpFromTotal(1000), 900);
    EXPECT_EQ(JoinExpFromTotal(12345), 11110);
    // A total whose share no longer fits an int is held at one below the largest int instead of
    // wrapping.
    EXPECT_EQ(JoinExpFromTotal(int64_t{1} << 40), 2147483646);
}

class PartyGrowthParty : public ::testing::Test {
  protected:
    // The party is given a pointer to this object, so it is declared first: members are destroyed
    // in reverse order, and the table outlives the party.
    CEquip equip;
    CParty party;
    void SetUp() override {
        party.SetEquip(&equip);
        party.joined[0] = 1;
        CChara& c = *party.chara[0];
        c.level = 1;
        c.expRate = 100;
        c.hpRate = 100;
        c.spRate = 100;
        for (int& r : c.statRate) r = 100;
    }
};

TEST_F(PartyGrowthParty, ExpQueriesNeedAJoinedMember) {
    // Member 5 has not joined in this fixture, and -1 tells that apart from a real price or a zero
    // sum.
    EXPECT_EQ(party.ExpToNext(5), -1);
    EXPECT_EQ(party.ExpForLevel(5, 2), -1);
    EXPECT_EQ(party.ExpForLevels(5, 1, 3), -1);
    party.chara[0]->expRate = 100;
    EXPECT_EQ(party.ExpToNext(0), 72);
    EXPECT_EQ(party.ExpForLevel(0, 2), 72);
    EXPECT_EQ(party.ExpForLevels(0, 5, 5), 0);
    // The target level's own price is left out: 72 for level 2 plus 144 for level 3, without the
    // 240 that leads on to level 4.
    EXPECT_EQ(party.ExpForLevels(0, 1, 3), 216);
    party.TakeSnapshot(0);
    EXPECT_EQ(party.ExpToNext(kSnapshotIndex), 72);  // the snapshot always counts as joined
}

TEST_F(PartyGrowthParty, JoinExpCountsTheLeadersSpentAndUnspentExp) {
    CChara& leader = *party.chara[0];
    leader.level = 3;
    leader.exp = 100;
    // 72 + 144 spent on levels 2 and 3, plus 100 held: 316 x 0.9 = 284.4
    EXPECT_EQ(party.JoinExp(), 284);
}

TEST_F(PartyGrowthParty, LevelUpPaysAndRaisesRates) {
    CChara& c = *party.chara[0];
    c.exp = 100;
    c.spRate = 107;
    party.LevelUp(0);
    // The price of 72 is taken from the 100 EXP held, and the remainder is kept.
    EXPECT_EQ(c.exp, 28);
    EXPECT_EQ(c.level, 2);
    EXPECT_EQ(c.hpRate, 103);
    EXPECT_EQ(c.spRate, 107);
    for (int r : c.statRate) EXPECT_EQ(r, 102);
    EXPECT_EQ(c.hp, c.maxHp);
}

TEST_F(PartyGrowthParty, LevelUpOnSnapshotLeavesTheMember) {
    CChara& c = *party.chara[0];
    c.exp = 500;
    party.TakeSnapshot(0);
    party.LevelUp(kSnapshotIndex);
    // The snapshot is a separate copy, so the level and its cost fall on that copy alone.
    EXPECT_EQ(c.level, 1);
    EXPECT_EQ(c.exp, 500);
    EXPECT_EQ(party.snapshot->level, 2);
    EXPECT_STREQ(party.snapshot->name, c.name);
}

TEST_F(PartyGrowthParty, RaiseSkillTable) {
    for (int line = 0; line < kSkillLineCount; ++line) {
        CChara& c = *party.chara[0];
        c.skillLevel[line] = 1;
        c.skillCostRate[line] = 100;
        party.skillPoints = 10;
        // Raises pile up on the same member from one pass to the next, so gains are measured
        // against a copy taken just before each raise.
        CChara before = c;
        party.RaiseSkill(0, line);
        EXPECT_EQ(party.skillPoints, 8) << line;
        EXPECT_EQ(c.skillLevel[line], 2) << line;
        int gainHp = c.hpRate - before.hpRate, gainSp = c.spRate - before.spRate,
            gainTp = c.maxTp - before.maxTp;
        int gainStat = 0, gainElement = 0;
        // Summing across all six entries catches a raise that spills into a neighbouring stat; the
        // indexed checks further down pin which entry moved.
        for (int i = 0; i < 6; ++i) gainStat += c.statRate[i] - before.statRate[i];
        for (int i = 0; i < 6; ++i) gainElement += c.elementResist[i] - before.elementResist[i];
        int expectHp = line == kLineHp ? 4 : 0, expectSp = line == kLineSp ? 1 : 0,
            expectTp = line == kLineTp ? 1 : 0;
        int expectStat = line >= kLineAtk && line <= kLineEva ? 4 : 0;
        int expectElement = line >= kLineHeat ? 3 : 0;
        EXPECT_EQ(gainHp, expectHp) << line;
        EXPECT_EQ(gainSp, expectSp) << line;
        EXPECT_EQ(gainTp, expectTp) << line;
        EXPECT_EQ(gainStat, expectStat) << line;
        EXPECT_EQ(gainElement, expectElement) << line;
        if (line >= kLineAtk && line <= kLineEva) {
            EXPECT_EQ(c.statRate[line - kLineAtk], before.statRate[line - kLineAtk] + 4);
        }
        if (line >= kLineHeat) {
            EXPECT_EQ(c.elementResist[line - kLineHeat], before.elementResist[line - kLineHeat] + 3);
        }
    }
    EXPECT_EQ(party.chara[0]->tp, party.chara[0]->maxTp);
}

TEST_F(PartyGrowthParty, EquipThenUnequipRestoresEveryField) {
    CChara& c = *party.chara[0];
    // Starting from an empty slot means Equip has no earlier item to take off, so the differences
    // below belong to item 149 alone.
    c.equipment[1] = kEmptySlot;
    CChara before = c;
    party.Equip(0, 1, 149);
    EXPECT_EQ(c.equipment[1], 149);
    EXPECT_EQ(c.hpRate, before.hpRate + 300);
    EXPECT_EQ(c.elementResist[5], before.elementResist[5] + 100);
    party.Unequip(0, 1);
    EXPECT_EQ(c.equipment[1], kEmptySlot);
    EXPECT_EQ(c.hpRate, before.hpRate);
    EXPECT_EQ(c.spRate, before.spRate);
    EXPECT_EQ(c.maxTp, before.maxTp);
    EXPECT_EQ(c.recovery, before.recovery);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.statRate[i], before.statRate[i]);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.elementResist[i], before.elementResist[i]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.ailmentResist[i], before.ailmentResist[i]);
}

TEST_F(PartyGrowthParty, EquipNothingAndUnequipEmptyChangeNothing) {
    CChara& c = *party.chara[0];
    c.equipment[0] = kEmptySlot;
    CChara before = c;
    // Putting on the empty marker and taking off from an empty slot must both pass without
    // touching the rates.
    party.Equip(0, 0, kEmptySlot);
    party.Unequip(0, 0);
    EXPECT_EQ(c.equipment[0], kEmptySlot);
    EXPECT_EQ(c.hpRate, before.hpRate);
    party.Equip(0, 0, 144);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.elementResist[i], before.elementResist[i] + 256);
    party.Unequip(0, 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.elementResist[i], before.elementResist[i]);
}

TEST_F(PartyGrowthParty, AddSkillPointsAndExp) {
    // 70000 is more than 16 bits can hold, so a narrower total would wrap and fail here.
    party.AddSkillPoints(70000);
    EXPECT_EQ(party.skillPoints, 70000);
    EXPECT_EQ(party.AddExp(0, 5), 5);
}

}  // namespace
