// Enemies 112 to 135 (fathoms 13 to 15 and their bosses): rows and turn logic under chosen draws.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "support/enemy_rows.h"
#include "support/enemy_turns.h"

namespace {

// Used in .front lists for a slot with nobody in it; most rows that retry a pick do so because
// slot 0 holds this value.
constexpr int X = kNone;
// Expected by rows whose skill is settled without a T draw and without a particular slot; a row
// expecting 0 asks for slot 0 itself.
constexpr int U = kUntouchedTarget;

// Position decides the column, and the two {} before the image are eva and maxMp. The row of 129
// is also the starting point for Sabine's phase test: speed 188 and debuff resistance 0 here
// become 240 and 50 there, so a change to this row does not change those later figures.
TEST(EnemiesFloors13To15, RowsHoldTheirStatistics) {
    // clang-format off
    // id, level, maxHp, atk, def, mag, mnd, spd, resistances, poison, paralysis, death, debuff, exp, sp,
    // drop, rate; then eva, maxMp and image.
    const StatsCase cases[] = {
        {115, 16, 22000, 1600, 1800, 1740, 1800, 108, {50, 75, 100, 300, 100, 100},
         25, 25, 10, 10, 392, 300, 26, 25, {}, {}, "img/Enemy_13F_GembackToad.png"},
        {122, 62, 20000, 10, 0, 1880, 12000, 100, {100, 200, 200, 200, 200, 100},
         50, 0, 50, 50, 500, 500, 70, 10, {}, {}, "img/Enemy_14F_MirrorWraith.png"},
        {129, 64, 1000000, 2500, 3600, 2500, 3600, 188, {500, 50, 100, 100, 100, 100},
         50, 24, 50, 0, 20000, 20000, 40, 256, {}, {}, "img/Enemy_BOSS_Sabine.png"},
        {135, 65, 14000, 2500, 100000, 100, 1500, 100, {200, 100, 200, 200, 200, 200},
         0, 0, 0, 0, 660, 400, 19, 20, {}, {}, "img/Enemy_15F_StoneIdol.png"},
    };
    // clang-format on
    CheckStatsCases(cases);
}

// Given the first and last id of the range, so ids without a statistics row, such as 125 or 133,
// are covered as well.
TEST(EnemiesFloors13To15, EveryIdIsBuiltWithANameOfItsOwn) {
    ExpectBuiltWithNamesOfTheirOwn(112, 135);
}

// Covers 112 to 124 and 127. Three slot splits occur: quarters for 112, 45/80/95 for 113 and
// 50/85/97 for the others that draw a slot. Skill 170 shows that the split follows the enemy as
// well as the skill: 124 reaches slot 1 with T(50, 84), whereas 126 uses quarters for it. Enemy
// 123 is tested with single values because its limits are inclusive, which makes its first band 31
// values wide, 0 to 30.
TEST(EnemiesFloors13To15, RegularsChooseByTheirBands) {
    const TurnCase cases[] = {
        {.id = 112, .draws = {R(0, 49), T(75, 99)}, .skill = 164, .target = 3},
        {.id = 112, .draws = {R(50, 99), T(0, 24)}, .skill = 165, .target = 0},
        {.id = 113, .draws = {R(25, 64), T(80, 94)}, .skill = 127, .target = 2},
        {.id = 114, .draws = {R(0, 49), T(50, 84)}, .skill = 111, .target = 1},
        {.id = 114, .draws = {R(50, 99)}, .skill = 128, .target = 2, .front = {X, X, 2, 3}},
        {.id = 115, .draws = {R(0, 24), T(0, 49)}, .skill = 0, .target = 0},
        {.id = 115, .draws = {R(25, 49), T(85, 96)}, .skill = 163, .target = 2},
        {.id = 115, .draws = {R(50, 74)}, .skill = 102, .target = U},
        {.id = 115, .draws = {R(75, 99)}, .skill = 167, .target = U},
        // 116 and 118 keep the shares they are given: 162 from 35 up, the plain attack always.
        {.id = 116, .draws = {R(0, 34), T(0, 49)}, .skill = 161, .target = 0},
        {.id = 116, .draws = {R(35, 99)}, .skill = 162, .target = U},
        {.id = 117, .draws = {R(0, 34)}, .skill = 102, .target = U},
        {.id = 117, .draws = {R(35, 69)}, .skill = 168, .target = U},
        {.id = 117, .draws = {R(70, 99)}, .skill = 162, .target = U},
        {.id = 118, .draws = {R(0, 99), T(85, 96)}, .skill = 0, .target = 2},
        {.id = 121, .draws = {R(0, 99), T(0, 49)}, .skill = 0, .target = 0},
        {.id = 119, .draws = {R(0, 49)}, .skill = 301, .target = U},
        {.id = 119, .draws = {R(50, 74)}, .skill = 177, .target = U},
        {.id = 119, .draws = {R(75, 99)}, .skill = 140, .target = U},
        {.id = 120, .draws = {R(0, 49), T(50, 84)}, .skill = 0, .target = 1},
        {.id = 120, .draws = {R(50, 99), T(97, 99)}, .skill = 104, .target = 3},
        {.id = 122, .draws = {R(0, 39)}, .skill = 173, .target = 0},
        {.id = 122, .draws = {R(40, 59)}, .skill = 166, .target = 0},
        {.id = 122, .draws = {R(60, 99)}, .skill = 301, .target = 1, .front = {X, 1, 2, 3}},
        // "At most" bands: 30 and 60 still belong to the lower branch.
        {.id = 123, .draws = {R(30, 30), T(0, 49)}, .skill = 0, .target = 0},
        {.id = 123, .draws = {R(31, 31), T(0, 49)}, .skill = 169, .target = 0},
        {.id = 123, .draws = {R(60, 60), T(50, 84)}, .skill = 169, .target = 1},
        {.id = 123, .draws = {R(61, 61)}, .skill = 333, .target = 0},
        {.id = 124, .draws = {R(0, 19), T(50, 84)}, .skill = 170, .target = 1},
        {.id = 124, .draws = {R(20, 39)}, .skill = 113, .target = 0},
        {.id = 124, .draws = {R(40, 59)}, .skill = 301, .target = 0},
        {.id = 124, .draws = {R(60, 79)}, .skill = 173, .target = 0},
        {.id = 124, .draws = {R(80, 99)}, .skill = 180, .target = 0},
        {.id = 127, .draws = {R(0, 29), T(0, 49)}, .skill = 335, .target = 0},
        {.id = 127, .draws = {R(30, 59), T(85, 96)}, .skill = 111, .target = 2},
        {.id = 127, .draws = {R(60, 79)}, .skill = 333, .target = 0},
        {.id = 127, .draws = {R(80, 99)}, .skill = 177, .target = 0},
    };
    // Rows without a T that expect slot 0 mean the first member standing; the rows for 114 and 122
    // with an empty slot 0 show the target moving to 2 and to 1.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Enemy 125 takes its step from work[3]: a table of six skills at 0, 157 or 156 at 1, and 111 or
// 160 at 2. Slots are drawn in quarters for 157 but by 50/85/97 at step 2. In the last row the
// pick for 157 hits the empty slot 0, a new roll is taken at step 2, and work[3] ends at 3 rather
// than going back to 0.
TEST(EnemiesFloors13To15, TheStormRegentTurnsThreeSteps) {
    const TurnCase cases[] = {
        {.id = 125, .draws = {R(0, 14)}, .skill = 129, .target = 0, .after = {{3, 1}}},
        {.id = 125, .draws = {R(15, 29)}, .skill = 124, .target = 0},
        {.id = 125, .draws = {R(30, 44)}, .skill = 152, .target = 0},
        {.id = 125, .draws = {R(45, 59)}, .skill = 153, .target = 0},
        {.id = 125, .draws = {R(60, 79)}, .skill = 154, .target = 0},
        {.id = 125, .draws = {R(80, 99)}, .skill = 155, .target = 0},
        {.id = 125, .draws = {R(0, 74), T(25, 49)}, .skill = 157, .target = 1, .work = {{3, 1}}},
        {.id = 125, .draws = {R(75, 99)}, .skill = 156, .target = 0, .work = {{3, 1}}},
        {.id = 125, .draws = {R(0, 49), T(0, 49)}, .skill = 111, .target = 0, .work = {{3, 2}}},
        {.id = 125, .draws = {R(50, 99), T(50, 84)}, .skill = 160, .target = 1, .work = {{3, 2}}},
        // A failed pick moves the same turn on to the next step.
        {.id = 125,
         .draws = {R(0, 74), T(0, 24), R(50, 99), T(50, 84)},
         .skill = 160,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 1}},
         .after = {{3, 3}}},
    };
    // The bands of step 0 are not equal: four of 15 up to 59, then two of 20 for 154 and 155.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Enemy 126 uses its HP tables when work[3] is 2 or 5 and the common table of 20s when it is 3.
// Above 250,000 HP the thirds are 329, 330 and 331; at 250,000 they shift to 330, 331 and 332, so
// a roll of 40 gives 330 or 331 by a single point of HP. At 100,000 HP it is 332 for any roll.
TEST(EnemiesFloors13To15, TheChoirMotherJudgesByHp) {
    const TurnCase cases[] = {
        {.id = 126, .draws = {R(0, 99)}, .skill = 332, .target = 0, .hp = 100000},
        {.id = 126,
         .draws = {R(0, 32), T(25, 49)},
         .skill = 329,
         .target = 1,
         .hp = 250001,
         .work = {{3, 2}}},
        {.id = 126, .draws = {R(33, 65)}, .skill = 330, .target = 0, .hp = 250001, .work = {{3, 2}}},
        {.id = 126, .draws = {R(66, 99)}, .skill = 331, .target = 0, .hp = 250001, .work = {{3, 5}}},
        {.id = 126, .draws = {R(0, 32)}, .skill = 330, .target = 0, .hp = 250000, .work = {{3, 2}}},
        {.id = 126, .draws = {R(33, 65)}, .skill = 331, .target = 0, .hp = 250000, .work = {{3, 2}}},
        {.id = 126, .draws = {R(66, 99)}, .skill = 332, .target = 0, .hp = 250000, .work = {{3, 2}}},
        // A 329 pick on an empty slot falls to the common table with the same roll.
        {.id = 126,
         .draws = {R(20, 32), T(0, 24)},
         .skill = 334,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 2}}},
        {.id = 126,
         .draws = {R(0, 19), T(0, 24), T(75, 99)},
         .skill = 170,
         .target = 3,
         .front = {X, 1, 2, 3},
         .work = {{3, 2}}},
        {.id = 126, .draws = {R(0, 19), T(75, 99)}, .skill = 170, .target = 3, .work = {{3, 3}}},
        {.id = 126, .draws = {R(20, 39)}, .skill = 334, .target = 0, .work = {{3, 3}}},
        {.id = 126, .draws = {R(40, 59)}, .skill = 113, .target = 0, .work = {{3, 3}}},
        {.id = 126, .draws = {R(60, 79)}, .skill = 155, .target = 0, .work = {{3, 3}}},
        {.id = 126, .draws = {R(80, 99)}, .skill = 198, .target = 0, .work = {{3, 3}}},
    };
    // A failed 329 keeps its roll, so R(20, 32) is the overlap of 329's band, 0 to 32, and 334's,
    // 20 to 39. With R(0, 19) the common table gives 170, which draws a slot of its own, hence the
    // second T.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Enemy 128 counts in work[3]. At 8 and 17, nine apart, it uses the closing table; at 2 and 5 the
// table of 140 or 199; at 0, 1 and 3 it uses 336. Since 8 also fits the every-third-step pattern,
// the closing step has to take precedence. Both tables switch at 200,000 HP inclusive: at step 8 a
// roll of 30 gives 337 at 200,001 and 338 at 200,000.
TEST(EnemiesFloors13To15, TheLanternKingKeepsANineStepCycle) {
    const TurnCase cases[] = {
        {.id = 128, .draws = {R(0, 99), T(0, 49)}, .skill = 336, .target = 0, .after = {{3, 1}}},
        {.id = 128, .draws = {R(0, 99), T(85, 96)}, .skill = 336, .target = 2, .work = {{3, 3}}},
        {.id = 128, .draws = {R(0, 29)}, .skill = 140, .target = 0, .hp = 200001, .work = {{3, 2}}},
        {.id = 128, .draws = {R(30, 59)}, .skill = 142, .target = 0, .hp = 200001, .work = {{3, 5}}},
        {.id = 128, .draws = {R(60, 89)}, .skill = 129, .target = 0, .hp = 200001, .work = {{3, 2}}},
        {.id = 128, .draws = {R(90, 99)}, .skill = 150, .target = 0, .hp = 200001, .work = {{3, 2}}},
        {.id = 128, .draws = {R(0, 29)}, .skill = 199, .target = 0, .hp = 200000, .work = {{3, 2}}},
        {.id = 128, .draws = {R(30, 59)}, .skill = 198, .target = 0, .hp = 200000, .work = {{3, 2}}},
        {.id = 128, .draws = {R(60, 89)}, .skill = 144, .target = 0, .hp = 200000, .work = {{3, 2}}},
        {.id = 128,
         .draws = {R(0, 49), T(50, 84)},
         .skill = 337,
         .target = 1,
         .hp = 200001,
         .work = {{3, 8}}},
        {.id = 128, .draws = {R(50, 99)}, .skill = 338, .target = 0, .hp = 200001, .work = {{3, 8}}},
        {.id = 128, .draws = {R(0, 24), T(0, 49)}, .skill = 337, .target = 0, .hp = 200000, .work = {{3, 8}}},
        {.id = 128, .draws = {R(25, 49)}, .skill = 338, .target = 0, .hp = 200000, .work = {{3, 17}}},
        {.id = 128, .draws = {R(50, 99)}, .skill = 339, .target = 0, .hp = 200000, .work = {{3, 8}}},
        // A failed 336 pick moves the cycle on within the turn.
        {.id = 128,
         .draws = {R(0, 99), T(0, 49), R(0, 29)},
         .skill = 140,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 1}},
         .after = {{3, 3}}},
    };
    // After a failed 336 a fresh R is drawn for the next step, unlike 126, which reuses its roll.
    // In the last row that moves work[3] from 1 through 2 to 3.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Enemy 129 counts its turns in work[3] and marks its second phase in work[4]. The row with 699999
// - 12000 fixes the order within a turn: 12,000 HP come back first, making 699,999, and only then
// is the limit of 700,000 checked. From then on 343 is used for any roll. In the last row 128
// fails on the empty slot 0, a new roll gives 129, and both passes count, so work[3] goes from 1
// to 3.
TEST(EnemiesFloors13To15, SabineTurns) {
    // Equal to the maxHp in this enemy's statistics row; at full HP the phase change cannot
    // interfere with the ordinary table.
    const int max = 1000000;
    const TurnCase cases[] = {
        // Its first turn is 344 even below 700,000 HP.
        {.id = 129, .draws = {R(0, 99)}, .skill = 344, .target = 0, .hp = 500000, .after = {{3, 1}}},
        {.id = 129,
         .draws = {R(0, 99)},
         .skill = 345,
         .target = 0,
         .hp = 699999 - 12000,
         .work = {{3, 1}},
         .after = {{4, 1}}},
        {.id = 129, .draws = {R(0, 99)}, .skill = 343, .target = 0, .work = {{3, 5}, {4, 1}}},
        {.id = 129,
         .draws = {R(0, 99)},
         .skill = 343,
         .target = 2,
         .front = {X, X, 2, 3},
         .work = {{3, 5}, {4, 1}}},
        {.id = 129,
         .draws = {R(0, 19), T(50, 84)},
         .skill = 340,
         .target = 1,
         .hp = max,
         .work = {{3, 1}},
         .buffs = {{0, 4, -14}}},
        {.id = 129, .draws = {R(20, 29)}, .skill = 341, .target = 0, .work = {{3, 1}}},
        {.id = 129, .draws = {R(30, 49)}, .skill = 342, .target = 0, .work = {{3, 1}}},
        {.id = 129, .draws = {R(50, 69)}, .skill = 132, .target = 0, .work = {{3, 1}}},
        {.id = 129, .draws = {R(70, 89), T(97, 99)}, .skill = 128, .target = 3, .work = {{3, 1}}},
        {.id = 129, .draws = {R(90, 99)}, .skill = 129, .target = 1, .front = {X, 1, 2, 3}, .work = {{3, 1}}},
        {.id = 129,
         .draws = {R(70, 89), T(0, 49), R(90, 99)},
         .skill = 129,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 1}},
         .after = {{3, 3}}},
    };
    // The row with a modifier of -14 is one short of the slow limit and so stays on the ordinary
    // table; the next test works on both sides of that limit.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Slowed (its speed modifier at -15 or below) while a front member has neither attack nor magic
// lowered: skill 341 in place of its table.
TEST(EnemiesFloors13To15, SabineAnswersASlowWithTheParty) {
    // Has its own case type because the outcome depends on modifiers of the party's front members
    // as well as on the enemy's speed.
    struct Case {
        // Written to slot 0 of the enemy side, the slot of the enemy under test.
        int spdBuff;
        std::vector<std::array<int, 3>> partyBuffs;  // front slot, BuffIndex, value
        int skill;
    };
    // One lowered modifier, attack or magic, is enough to discount a member. In the first case
    // slot 0 is discounted, but slot 2 has both at 0, so 341 follows. In the second all four
    // members have one lowered, and the table's 340 remains. The third has an untouched party but
    // stops at -14.
    const Case cases[] = {
        {-15, {{0, BuffIndex::atk, -1}, {2, BuffIndex::atk, 0}, {2, BuffIndex::mag, 0}}, 341},
        {-15,
         {{0, BuffIndex::atk, -1},
          {1, BuffIndex::mag, -1},
          {2, BuffIndex::atk, -1},
          {3, BuffIndex::mag, -10}},
         340},
        {-14, {}, 340},
    };
    for (const Case& c : cases) {
        // A new rig for each case keeps the modifiers of one case from reaching the next.
        ContentRig rig;
        rig.SetFront(0, 1, 2, 3);
        // Declared after the rig, so it is destroyed before the battle whose address it was given.
        const std::unique_ptr<CEnemy> e = MakeEnemy(129, &rig.battle);
        // Moves past the opening turn, which would be 344 whatever the modifiers say.
        e->work[3] = 1;
        rig.battle.enemyBuff[0][BuffIndex::spd] = c.spdBuff;
        for (const auto& b : c.partyBuffs) rig.battle.partyBuff[b[0]][b[1]] = b[2];
        // The same draws serve both outcomes: R(0, 19) is 340's band and T(50, 84) its slot 1,
        // while 341 is expected on slot 0 whatever T holds.
        const TurnResult r = PlayTurn(rig, *e, std::vector<Draw>{R(0, 19), T(50, 84)});
        EXPECT_EQ(r.skill, c.skill) << c.spdBuff;
        EXPECT_EQ(r.target, c.skill == 341 ? 0 : 1);
    }
}

// Runs one enemy through five turns in a row, so the order of the steps matters: HP, counters and
// modifiers carry over from turn to turn. The first turn also uses up the opening 344, without
// which the second could not change phase.
TEST(EnemiesFloors13To15, SabineRegeneratesAndChangesPhaseOnce) {
    ContentRig rig;
    rig.SetFront(0, 1, 2, 3);
    const std::unique_ptr<CEnemy> e = MakeEnemy(129, &rig.battle);
    // The battle holds only a plain pointer here; the enemy still belongs to e.
    rig.battle.enemy[0] = e.get();
    // 995,000 plus 12,000 would be 1,007,000, so the cap at 1,000,000 is really put to use.
    e->hp = e->maxHp - 5000;
    PlayTurn(rig, *e, std::vector<Draw>{R(0, 99)});
    EXPECT_EQ(e->hp, e->maxHp);  // never above its maximum

    // All twelve modifiers are lowered, more than the phase change resets, so the checks below can
    // tell cleared ones from those left alone.
    for (int b = 0; b < 12; ++b) rig.battle.enemyBuff[0][b] = -20;
    // Non-zero beforehand, so the zeros expected after the phase change prove a reset.
    for (int32_t& a : rig.battle.enemyAilment[0]) a = 3;
    // Even with the 12,000 regained this turn it would have only 62,000, so 80,000 can only come
    // from the phase change.
    e->hp = 50000;  // below 80,000: the phase change still sets it to 80,000
    PlayTurn(rig, *e, std::vector<Draw>{R(0, 99)});
    EXPECT_EQ(e->hp, 80000);
    // This mark keeps the change from happening again, although HP stays far below 700,000 in the
    // turns that follow.
    EXPECT_EQ(e->work[4], 1);
    EXPECT_EQ(e->ailmentResist[1], 50);
    EXPECT_EQ(e->debuffResist, 50);
    // Up from 188 in its statistics row, and the base for the gain of 24 a turn below.
    EXPECT_EQ(e->spd, 240);
    // Indexes 0 to 5 are reset; index 6, checked next, must keep its -20.
    for (int b = 0; b < 6; ++b) EXPECT_EQ(rig.battle.enemyBuff[0][b], 0) << b;
    EXPECT_EQ(rig.battle.enemyBuff[0][6], -20);
    for (int32_t a : rig.battle.enemyAilment[0]) EXPECT_EQ(a, 0);

    // From then on 343, quicker by 24 every turn, 12,000 HP back each turn.
    for (int turn = 1; turn <= 3; ++turn) {
        const TurnResult r = PlayTurn(rig, *e, std::vector<Draw>{R(0, 99)});
        EXPECT_EQ(r.skill, 343);
        // Speeds of 264, 288 and 312: the gain adds up from turn to turn and is not set afresh
        // from 240.
        EXPECT_EQ(e->spd, 240 + 24 * turn);
        // 92,000, 104,000 and 116,000 HP. A second phase change would also put the speed back to
        // 240, so these two checks together show it happens once.
        EXPECT_EQ(e->hp, 80000 + 12000 * turn);
    }
    // Cleared before the end of the scope: e is destroyed before rig, and the battle would
    // otherwise be left with a pointer to a deleted enemy.
    rig.battle.enemy[0] = nullptr;
}

// Covers 130 to 135. work[0] holds the slot of the latest pick, which 130 uses for 333 and 132 for
// 303. For 133, work[3] comes out as the number of enemies standing, itself included: 1 alone, 2
// with one partner. Enemy 134 starts with work[0] at 0, so an empty slot 0 makes 132 and 181 fail,
// and the turn rolls again until 128 finds a member.
TEST(EnemiesFloors13To15, PlazaRegularsAndLatestPicks) {
    const TurnCase cases[] = {
        {.id = 130, .draws = {R(0, 19), T(0, 44)}, .skill = 111, .target = 0},
        {.id = 130, .draws = {R(20, 39), T(45, 79)}, .skill = 127, .target = 1},
        {.id = 130, .draws = {R(40, 59), T(80, 94)}, .skill = 160, .target = 2},
        {.id = 130, .draws = {R(60, 79), T(95, 99)}, .skill = 302, .target = 3},
        // The slot of its latest pick, with no new pick; an empty one gives way to the first member.
        {.id = 130, .draws = {R(80, 99)}, .skill = 333, .target = 2, .work = {{0, 2}}},
        {.id = 130, .draws = {R(80, 99)}, .skill = 333, .target = 2, .front = {X, X, 2, 3}, .work = {{0, 1}}},
        {.id = 131, .draws = {R(0, 39)}, .skill = 154, .target = 0},
        {.id = 131, .draws = {R(40, 79)}, .skill = 112, .target = U},
        {.id = 131, .draws = {R(80, 99)}, .skill = 113, .target = U},
        {.id = 132, .draws = {R(0, 39), T(0, 49)}, .skill = 0, .target = 0},
        {.id = 132, .draws = {R(40, 74), T(50, 84)}, .skill = 302, .target = 1},
        {.id = 132, .draws = {R(75, 99)}, .skill = 303, .target = 3, .work = {{0, 3}}},
        {.id = 132, .draws = {R(75, 99)}, .skill = 303, .target = 1, .front = {X, 1, 2, X}, .work = {{0, 3}}},
        // Alone, 354 every turn.
        {.id = 133, .draws = {R(0, 99)}, .skill = 354, .target = 0, .after = {{3, 1}}},
        {.id = 133,
         .draws = {R(0, 49)},
         .skill = 150,
         .target = 0,
         .partners = 0b0010,
         .partnerHp = 4000,
         .after = {{3, 2}}},
        {.id = 133, .draws = {R(50, 99)}, .skill = 138, .target = 0, .partners = 0b0110, .partnerHp = 4000},
        {.id = 134, .draws = {R(0, 32), T(85, 96)}, .skill = 128, .target = 2},
        {.id = 134, .draws = {R(33, 65)}, .skill = 132, .target = U},
        {.id = 134, .draws = {R(66, 99)}, .skill = 181, .target = U, .work = {{0, 3}}},
        // Slot 0 empty before its first pick: rolls of 33 and above fail until a pick lands.
        {.id = 134,
         .draws = {R(33, 65), R(66, 99), R(0, 32), T(50, 84)},
         .skill = 128,
         .target = 1,
         .front = {X, 1, 2, 3}},
        {.id = 135, .draws = {R(0, 99)}, .skill = 347, .target = 0, .after = {{3, 1}}},
        {.id = 135, .draws = {R(0, 49), T(0, 49)}, .skill = 0, .target = 0, .work = {{3, 1}}},
        {.id = 135,
         .draws = {R(0, 49), T(0, 49), T(50, 84)},
         .skill = 104,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 1}}},
        {.id = 135, .draws = {R(50, 99), T(85, 96)}, .skill = 104, .target = 2, .work = {{3, 1}}},
    };
    // Enemy 135 handles a failed pick differently from 134: the plain attack gives way to 104 with
    // a new T but no new R, so its row lists one roll and two slot draws.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

}  // namespace
