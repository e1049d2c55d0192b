// The Tide-Heart (278): statistics and heal stocks from the count of its lulls, kept to a byte; the
// heals, the choice of its three action tables, re-rolled passes, and its two stances.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

#include "battle/enemy.h"
#include "battle/enemy_frame.h"
#include "battle/factories.h"
#include "events/frame/event_list.h"
#include "support/enemy_rows.h"
#include "support/enemy_turns.h"

namespace {

constexpr int X = kNone;

// The boss as fixed battle 79 makes it, woken `count` times before (the state as the list holds it).
struct FinalRig {
    explicit FinalRig(int count = 0) {
        rig.events->eventState[kCompletionCounter] = count;
        boss = MakeEnemy(278, &rig.battle);
        rig.battle.enemy[0] = boss.get();
    }
    ~FinalRig() { rig.battle.enemy[0] = nullptr; }
    TurnResult Turn(std::vector<Draw> draws) { return PlayTurn(rig, *boss, draws); }
    // Sets hp to maxHp / 100 * share + offset and the turn count so that the next turn is `t`.
    void Stage(int share, int offset, int t) {
        boss->hp = boss->maxHp / 100 * share + offset;
        boss->work[3] = t - 1;
    }
    ContentRig rig;
    std::unique_ptr<CEnemy> boss;
};

TEST(EnemiesFinalBoss, RowAtTheFirstWaking) {
    FinalRig f;
    const CEnemy& e = *f.boss;
    const int got[] = {e.level, e.maxMp, e.mp, e.eva, e.ailmentResist[0], e.ailmentResist[1], e.ailmentResist[2],
                       e.deathResist, e.debuffResist, e.exp, e.skillPoints, e.dropItem};
    const int want[] = {1000, 100, 0, 0, 0, 32, 0, 50, 28, 6400000, 1280000, 148};
    for (size_t i = 0; i < std::size(got); ++i) EXPECT_EQ(got[i], want[i]) << "column " << i;
    for (int r : e.elementResist) EXPECT_EQ(r, 100);
    const auto* row = dynamic_cast<const CRowEnemy*>(&e);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->row->image, "img2/Enemy_BOSS_TideHeart.png");
    EXPECT_STREQ(e.name, "Tide-Heart");
    ExpectBuiltWithNamesOfTheirOwn(278, 278);
}

TEST(EnemiesFinalBoss, StatisticsAndHealStocksFollowTheCountKeptToAByte) {
    struct Case {
        int state;
        int hp, atk, def, mag, spd, dropRate, firstHeals, secondHeals, count;
    };
    const Case cases[] = {
        {0, 100000000, 132000, 200000, 188000, 880, 100, 5, 1, 0},
        {2, 115000000, 146280, 210080, 206700, 912, 102, 5, 1, 2},
        {3, 122500000, 153690, 215180, 216365, 928, 103, 6, 1, 3},
        {10, 175000000, 210600, 252000, 289900, 1040, 110, 8, 1, 10},
        {44, 430000000, 612480, 458720, 793440, 1584, 144, 19, 1, 44},
        {45, 437500000, 627449, 465500, 811924, 1600, 145, 20, 1, 45},
        {49, 467500000, 689129, 493020, 887964, 1664, 149, 20, 1, 49},
        {50, 475000000, 705000, 500000, 907500, 1680, 150, 20, 2, 50},
        {100, 850000000, 1728000, 900000, 2152000, 2480, 200, 20, 3, 100},
        {255, 2012500000, 7759049, 2775500, 9346324, 4960, 355, 20, 6, 255},
        // A damaged state never takes it past the byte's range.
        {256, 2012500000, 7759049, 2775500, 9346324, 4960, 355, 20, 6, 255},
        {300, 2012500000, 7759049, 2775500, 9346324, 4960, 355, 20, 6, 255},
        {100000, 2012500000, 7759049, 2775500, 9346324, 4960, 355, 20, 6, 255},
        {-1, 100000000, 132000, 200000, 188000, 880, 100, 5, 1, 0},
        {-4, 100000000, 132000, 200000, 188000, 880, 100, 5, 1, 0},
    };
    for (const Case& c : cases) {
        FinalRig f(c.state);
        const CEnemy& e = *f.boss;
        EXPECT_EQ(e.maxHp, c.hp) << c.state;
        EXPECT_EQ(e.hp, c.hp) << c.state;
        EXPECT_EQ(e.atk, c.atk) << c.state;
        EXPECT_EQ(e.def, c.def) << c.state;
        EXPECT_EQ(e.mnd, c.def) << c.state;
        EXPECT_EQ(e.mag, c.mag) << c.state;
        EXPECT_EQ(e.spd, c.spd) << c.state;
        EXPECT_EQ(e.dropRate, c.dropRate) << c.state;
        EXPECT_EQ(e.work[4], c.firstHeals) << c.state;
        EXPECT_EQ(e.work[5], c.secondHeals) << c.state;
        EXPECT_EQ(e.work[6], 1) << c.state;
        EXPECT_EQ(e.work[99], c.count) << c.state;
        EXPECT_EQ(e.level, 1000) << c.state;
        EXPECT_EQ(e.exp, 6400000) << c.state;
    }
    // Without an event list it fights as on the first time.
    EXPECT_EQ(MakeEnemy(278, nullptr)->maxHp, 100000000);
}

TEST(EnemiesFinalBoss, HealsAndTheTableFollowTheHpStageAndTheTurnCount) {
    struct Case {
        int share, offset, t;
        std::vector<Draw> draws;
        int skill;
        int target;
    };
    const Case cases[] = {
        {100, 0, 1, {R(0, 9)}, 427, 0},
        {75, 0, 2, {R(10, 19), T(50, 84)}, 433, 1},       // no heal is rolled from 75 % up
        {75, -1, 2, {C(10, 99), R(20, 29), T(75, 99)}, 428, 3},
        {75, -1, 2, {C(0, 9)}, 451, 0},                   // the heal takes the turn, on itself
        {70, 0, 1, {C(10, 99), R(70, 79)}, 431, 0},       // exactly 70 %: the first table
        {70, -1, 1, {C(10, 99), R(70, 79)}, 441, 0},      // just below, odd turns: the second
        {70, -1, 2, {C(10, 99), R(70, 79)}, 431, 0},      // even turns: the first
        {25, 0, 3, {C(10, 99), R(90, 99)}, 443, 0},       // exactly 25 %: still by parity
        {25, -1, 3, {C(10, 99), C(10, 99), R(90, 99)}, 434, 0},  // below: by thirds, 0 the first
        {25, -1, 4, {C(10, 99), C(10, 99), R(90, 99)}, 443, 0},  // 1 the second
        {25, -1, 5, {C(10, 99), C(10, 99), R(90, 99)}, 453, 0},  // 2 the third
        {25, -1, 5, {C(10, 99), C(0, 9)}, 452, 0},
        {10, 0, 6, {C(0, 9)}, 451, 0},  // the first heal is tried first
    };
    for (const Case& c : cases) {
        FinalRig f;
        f.Stage(c.share, c.offset, c.t);
        const TurnResult r = f.Turn(c.draws);
        EXPECT_EQ(r.skill, c.skill) << c.share << "% turn " << c.t;
        EXPECT_EQ(r.target, c.target) << c.share << "% turn " << c.t;
        EXPECT_EQ(r.drawMax.size(), c.draws.size()) << c.share << "% turn " << c.t;
        EXPECT_EQ(f.boss->work[3], c.t);
    }
}

TEST(EnemiesFinalBoss, HealStocksRunOutAndThenNoChanceIsDrawn) {
    FinalRig f;  // five first heals, one second heal
    f.Stage(20, 0, 1);
    for (int left = 5; left >= 1; --left) {
        EXPECT_EQ(f.Turn({C(0, 9)}).skill, 451);
        EXPECT_EQ(f.boss->work[4], left - 1);
    }
    EXPECT_EQ(f.Turn({C(0, 9)}).skill, 452);
    EXPECT_EQ(f.boss->work[5], 0);
    const TurnResult r = f.Turn({R(40, 49)});  // t = 7: 7 mod 3 = 1, the second table
    EXPECT_EQ(r.skill, 438);
    EXPECT_EQ(r.drawMax.size(), 1u);
}

TEST(EnemiesFinalBoss, AnEmptyTargetRedrawsOnlyTheActionRollInTheSameTable) {
    FinalRig f;
    f.rig.SetFront(X, 1, X, 3);
    f.Stage(50, 0, 1);  // the middle stage, odd turn: the second table
    const TurnResult r = f.Turn({C(10, 99), R(0, 9), T(0, 49), R(20, 39), T(50, 74), R(0, 9), T(97, 99)});
    EXPECT_EQ(r.skill, 435);
    EXPECT_EQ(r.target, 3);
    EXPECT_EQ(r.drawMax.size(), 7u);
    EXPECT_EQ(f.boss->work[3], 1) << "the turn is counted once";
    EXPECT_EQ(f.boss->work[4], 5) << "no heal spent";
    // Whole-row choices aimed at slot 0 go to the first member when it has gone.
    EXPECT_EQ(f.Turn({C(10, 99), R(40, 49)}).target, 1);
}

TEST(EnemiesFinalBoss, RaisedResistancesWearOffOverItsFollowingTurns) {
    FinalRig f;
    f.Stage(20, 0, 2);  // below 25 %, t = 2: the third table
    f.boss->work[4] = 0;
    f.boss->work[5] = 0;
    EXPECT_EQ(f.Turn({R(60, 69)}).skill, 448);
    EXPECT_EQ(f.boss->elementResist[0], 100) << "not on the turn it is chosen";
    for (int level : {500, 400, 300, 200, 100, 100}) {
        f.Turn({R(40, 49)});
        for (int element = 0; element < 6; ++element) EXPECT_EQ(f.boss->elementResist[element], level);
    }
    // 441 during a longer stance sets the level anew.
    f.Stage(50, 0, 1);  // the middle stage, odd turn: the second table
    f.boss->work[6] = 6;
    EXPECT_EQ(f.Turn({R(70, 79)}).skill, 441);
    EXPECT_EQ(f.boss->work[6], 4);
    EXPECT_EQ(f.boss->elementResist[2], 500);
    f.Turn({R(40, 49)});
    EXPECT_EQ(f.boss->elementResist[2], 300);
}

TEST(EnemiesFinalBoss, InvulnerableTurnsLastFourOfItsTurnsThenTheDerivedValuesReturn) {
    FinalRig f(10);  // DEF and MND derived: 252000
    f.Stage(20, 0, 2);  // below 25 %, t = 2: the third table
    f.boss->work[4] = 0;
    f.boss->work[5] = 0;
    EXPECT_EQ(f.Turn({R(80, 89)}).skill, 450);
    EXPECT_EQ(f.boss->def, 252000);
    for (int k = 1; k <= 5; ++k) {
        f.boss->def = 3;  // any other change lasts only until its next turn
        f.boss->mnd = 4;
        f.Turn({R(40, 49)});
        const int want = k <= 4 ? 1000000000 : 252000;
        EXPECT_EQ(f.boss->def, want) << k;
        EXPECT_EQ(f.boss->mnd, want) << k;
    }
}

}  // namespace
