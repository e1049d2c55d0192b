// Enemies 271 to 275, 281 to 283 and 310 to 312 (the bosses of the Roots and the Cradle and their
// primal shapes): rows and turn logic under chosen draws, and what they write to themselves.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "support/enemy_rows.h"
#include "support/enemy_turns.h"

namespace {

// Plays single enemies through turns with scripted random draws and checks the skill, the target
// and the state they leave in their own work cells. Most tests feed rows to CheckTurnCase, where a
// row sets HP, work cells and standing front members, lists the draws in the order they are asked
// for, and names the expected result. Tests that need one turn to build on the last use Duel,
// which keeps one enemy between turns. HP selects a skill table, and the work cells carry
// counters, flags and cursors from turn to turn, so a row must preset what earlier turns would
// have left.
constexpr int X = kNone;

TEST(EnemiesLateBosses, RowsHoldTheirStatistics) {
    // clang-format off
    // id, level, maxHp, atk, def, mag, mnd, spd, resistances, poison, paralysis, death, debuff, exp, sp,
    // drop, rate; then eva, maxMp and image.
    const StatsCase cases[] = {
        {311, 268, 115000000, 62000, 100000, 76800, 150000, 450, {60, 75, 150, 1000, 200, 100},
         0, 32, 50, 24, 944000, 220000, 141, 50, 36, 100, "img2/Enemy_BlightMother.png"},
        {272, 280, 14000000, 20000, 10000, 39200, 66000, 420, {100, 140, 100, 100, 65, 500},
         0, 50, 50, 50, 1120000, 312400, 137, 256, 36, 100, "img2/Enemy_PaleWatcher.png"},
        {310, 280, 16000000, 70000, 60000, 80000, 120000, 688, {1000, 50, 150, 75, 200, 100},
         0, 50, 50, 50, 1224800, 366000, 142, 50, 36, 100, "img2/Enemy_CinderLeviathan.png"},
        {274, 284, 5000000, 32800, 320000, 32800, 320000, 518, {100, 50, 100, 100, 100, 100},
         50, 50, 50, 50, 1440000, 480000, 135, 333, 36, 100, "img2/Enemy_30F_StarShepherd.png"},
        {282, 100, 116666666, 56000, 150000, 56000, 150000, 400, {100, 100, 100, 100, 100, 100},
         14, 24, 50, 20, 0, 0, 255, 0, 0, 100, "img/Enemy_BOSS_SunkenColossus1.png"},
        {283, 140, 20000000, 56000, 100000, 56000, 100000, 1100, {100, 100, 100, 100, 100, 100},
         50, 50, 50, 50, 2000000, 1000000, 255, 0, 0, 100, "img/Enemy_BOSS_SunkenColossus2.png"},
    };
    // clang-format on
    CheckStatsCases(cases);
    // Declared before the enemies, because they are built with a pointer to its battle and locals
    // are destroyed in reverse order.
    ContentRig rig;
    // MP is checked by hand because the statistics table above has a column for maximum MP but
    // none for the starting value. The warden is expected to start full.
    const std::unique_ptr<CEnemy> warden = MakeEnemy(281, &rig.battle);
    EXPECT_EQ(warden->mp, 50000);
    EXPECT_EQ(warden->maxMp, 50000);
    EXPECT_EQ(warden->maxHp, 9999999);
    // The keeper's cursors start one element apart, the rest of its work area clear.
    const std::unique_ptr<CEnemy> keeper = MakeEnemy(275, &rig.battle);
    EXPECT_EQ(keeper->level, 666);
    EXPECT_EQ(keeper->maxHp, 64000000);
    EXPECT_EQ(keeper->skillPoints, 666666);
    // A turn advances the cursors before it reads them, so the stored 1 and 2 make the first turn
    // work with elements 2 and 3.
    EXPECT_EQ(keeper->work[4], 1);
    EXPECT_EQ(keeper->work[5], 2);
    // The turn counter starts at 0 and is raised to 1 by the first turn, which puts the keeper on
    // the first step of its cycle of three.
    EXPECT_EQ(keeper->work[3], 0);
}

TEST(EnemiesLateBosses, EveryIdIsBuiltWithANameOfItsOwn) {
    ExpectBuiltWithNamesOfTheirOwn(271, 275);
    ExpectBuiltWithNamesOfTheirOwn(281, 283);
    ExpectBuiltWithNamesOfTheirOwn(310, 312);
}

// One enemy standing alone in enemy slot 0 of a rig, played turn after turn.
struct Duel {
    // The battle slot gets a plain pointer while the unique_ptr keeps ownership. The initialiser
    // reads rig, so rig has to be constructed by then.
    explicit Duel(int id) : enemy(MakeEnemy(id, &rig.battle)) { rig.battle.enemy[0] = enemy.get(); }
    // Clears the slot before the members are destroyed, so the battle isn't left holding a pointer
    // to a deleted enemy while the rig is torn down.
    ~Duel() { rig.battle.enemy[0] = nullptr; }
    // Plays on the same enemy each time, so HP, work cells, SPD and resistances changed by one
    // turn, or set by the test in between, are what the next turn sees.
    TurnResult Turn(std::vector<Draw> draws) { return PlayTurn(rig, *enemy, draws); }
    // Must stay above enemy: members are constructed in declaration order and destroyed in
    // reverse, so the rig exists before the enemy is made and outlives it.
    ContentRig rig;
    std::unique_ptr<CEnemy> enemy;
};

// HP picks one of three behaviours, and the rows stand on both sides of each edge. 110000000 is
// still the first table and 109999999 the second; with work[4] set, 5000001 is still the second
// and 5000000 starts the pair 123 and 420. That pair ignores the roll and alternates through
// work[3]: 0 gives 123 and writes 1, 1 gives 420 and writes 0.
TEST(EnemiesLateBosses, TheBlightMotherTablesByHp) {
    // Target draws come in two splits. The weighted one gives slot 0 for 0..49, slot 1 for 50..84,
    // slot 2 for 85..96 and slot 3 for 97..99; the even one gives 25 numbers to each slot. A pick
    // that lands on an empty slot drops the whole pass: roll 0..24 chooses 417, target draw 0..49
    // hits the missing slot 0, and a fresh roll of 85..99 gives 349, aimed at slot 1 as the first
    // member standing.
    const TurnCase cases[] = {
        {.id = 271, .draws = {R(0, 24), T(0, 49)}, .skill = 417, .target = 0, .hp = 110000000},
        {.id = 271, .draws = {R(25, 39), T(50, 84)}, .skill = 141, .target = 1},
        {.id = 271, .draws = {R(40, 54), T(50, 74)}, .skill = 170, .target = 2},
        {.id = 271, .draws = {R(55, 69)}, .skill = 181, .target = 0},
        {.id = 271, .draws = {R(70, 84)}, .skill = 355, .target = 0},
        {.id = 311, .draws = {R(85, 99)}, .skill = 349, .target = 0},
        {.id = 271,
         .draws = {R(0, 24), T(0, 49), R(85, 99)},
         .skill = 349,
         .target = 1,
         .front = {X, 1, 2, 3}},
        {.id = 271, .draws = {R(50, 69)}, .skill = 418, .target = 0, .hp = 109999999},
        {.id = 271, .draws = {R(0, 29), T(85, 96)}, .skill = 417, .target = 2, .hp = 109999999},
        {.id = 271, .draws = {R(30, 49), T(0, 24)}, .skill = 170, .target = 0, .hp = 109999999},
        {.id = 271, .draws = {R(70, 89)}, .skill = 419, .target = 0, .hp = 102500000, .after = {{4, 0}}},
        {.id = 311, .draws = {R(90, 99)}, .skill = 349, .target = 0, .hp = 5000001, .work = {{4, 1}}},
        {.id = 271,
         .draws = {R(0, 99)},
         .skill = 123,
         .target = 0,
         .hp = 5000000,
         .work = {{4, 1}},
         .after = {{3, 1}}},
        {.id = 271,
         .draws = {R(0, 99)},
         .skill = 420,
         .target = 0,
         .hp = 1,
         .work = {{3, 1}, {4, 1}},
         .after = {{3, 0}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesLateBosses, TheBlightMotherShedsHerBloomOnce) {
    Duel duel(271);
    // Exactly on the bound nothing is shed. The turn is an ordinary one on the second table, and
    // work[4] stays clear for the next step.
    duel.enemy->hp = 102500000;
    EXPECT_EQ(duel.Turn({R(90, 99)}).skill, 349);
    EXPECT_EQ(duel.enemy->hp, 102500000);
    // One HP lower the shedding comes before the table, so any roll gives 123. HP drops from
    // 102499999 to 2500000, which is already under 5000000 and puts the following turns on the
    // alternating pair.
    duel.enemy->hp = 102499999;
    const TurnResult shed = duel.Turn({R(0, 99)});
    EXPECT_EQ(shed.skill, 123);
    EXPECT_EQ(duel.enemy->hp, 2500000);
    EXPECT_EQ(duel.enemy->work[4], 1);
    // The shedding turn also set the alternation cell, so 420 comes next and 123 after it, not 123
    // twice in a row.
    EXPECT_EQ(duel.Turn({R(0, 99)}).skill, 420);
    EXPECT_EQ(duel.Turn({R(0, 99)}).skill, 123);
    // Healed above the bound again, she never sheds twice.
    duel.enemy->hp = 100000000;
    // 100000000 lies below the shedding bound of 102500000 but above 5000000, so only the flag in
    // work[4] holds back a second loss of HP. The roll 50..69 then reads the second table.
    EXPECT_EQ(duel.Turn({R(50, 69)}).skill, 418);
    EXPECT_EQ(duel.enemy->hp, 100000000);
}

// work[3] counts passes and is raised before it is tested, so a stored 3 or 7 makes this the
// fourth or eighth pass and forces 421. Next comes a 423 owed through work[4], and only then the
// roll. The order matters: with both due, 421 is used and work[4] stays 1 for a later pass.
TEST(EnemiesLateBosses, ThePaleWatcherKeepsCount) {
    // Below 7000000 HP, rolls 0..15 turn 351 into 123, which sets work[4] so that 423 follows;
    // 16..19 remain 351. The third pass of four is excepted: a stored 2 becomes 3 and roll 0..15
    // still gives 351, since a 123 there would have its 423 due on the pass that belongs to 421.
    const TurnCase cases[] = {
        {.id = 272,
         .draws = {R(0, 99)},
         .skill = 421,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 3}},
         .after = {{3, 4}}},
        {.id = 312, .draws = {R(0, 99)}, .skill = 421, .target = 0, .hp = 1, .work = {{3, 7}}},
        {.id = 272,
         .draws = {R(0, 99)},
         .skill = 423,
         .target = 0,
         .work = {{4, 1}},
         .after = {{4, 0}, {3, 1}}},
        // 423 that is due waits behind the fourth pass's 421.
        {.id = 272,
         .draws = {R(0, 99)},
         .skill = 421,
         .target = 0,
         .work = {{3, 3}, {4, 1}},
         .after = {{4, 1}}},
        {.id = 272, .draws = {R(0, 15)}, .skill = 123, .target = 0, .hp = 6999999, .after = {{4, 1}, {3, 1}}},
        {.id = 272, .draws = {R(15, 15)}, .skill = 123, .target = 0, .hp = 6999999, .work = {{3, 1}}},
        {.id = 272,
         .draws = {R(0, 15), T(0, 49)},
         .skill = 351,
         .target = 0,
         .hp = 6999999,
         .work = {{3, 2}}},
        {.id = 272, .draws = {R(0, 15), T(0, 49)}, .skill = 351, .target = 0, .hp = 7000000},
        {.id = 272, .draws = {R(16, 19), T(50, 84)}, .skill = 351, .target = 1, .hp = 6999999},
        {.id = 272, .draws = {R(20, 34)}, .skill = 394, .target = 0},
        {.id = 272, .draws = {R(35, 49)}, .skill = 144, .target = 0},
        {.id = 272, .draws = {R(50, 64)}, .skill = 374, .target = 0},
        {.id = 312, .draws = {R(65, 79)}, .skill = 372, .target = 0},
        {.id = 272, .draws = {R(80, 99), T(97, 99)}, .skill = 197, .target = 3},
        // A re-rolled pass counts too.
        {.id = 272,
         .draws = {R(0, 19), T(0, 49), R(20, 34)},
         .skill = 394,
         .target = 1,
         .front = {X, 1, 2, 3},
         .after = {{3, 2}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Three bounds each force a skill once, whatever the roll, and set a flag: for 273 below 10000000,
// 7000000 and 4000000 HP, with flags in work[3], work[4] and work[5]. Enemy 310 has the same order
// with bounds of 13000000, 9000000 and 6000000. The forced uses come before the chance draws,
// which is why their rows list no C draw even when an earlier flag is set.
TEST(EnemiesLateBosses, TheLeviathanUnlocksASkillAtEachBound) {
    // The action roll is drawn first, even when a chance then replaces its result. Chances are
    // tried in the order 425, 426, 424 and stop at the first hit. With all three flags set and
    // three misses of 30..99, the earlier roll of 60..79 is used after all and gives 359. With
    // only work[4] set there is one chance draw.
    const TurnCase cases[] = {
        {.id = 273, .draws = {R(0, 19), T(0, 49)}, .skill = 128, .target = 0, .hp = 10000000},
        {.id = 273, .draws = {R(20, 39)}, .skill = 140, .target = 0},
        {.id = 273, .draws = {R(40, 59)}, .skill = 199, .target = 0},
        {.id = 273, .draws = {R(60, 79)}, .skill = 359, .target = 0},
        {.id = 273, .draws = {R(80, 99)}, .skill = 353, .target = 0},
        {.id = 273, .draws = {R(0, 99)}, .skill = 425, .target = 0, .hp = 9999999, .after = {{3, 1}}},
        {.id = 273,
         .draws = {R(0, 99)},
         .skill = 426,
         .target = 0,
         .hp = 6999999,
         .work = {{3, 1}},
         .after = {{4, 1}}},
        {.id = 273,
         .draws = {R(0, 99)},
         .skill = 424,
         .target = 0,
         .hp = 3999999,
         .work = {{3, 1}, {4, 1}},
         .after = {{5, 1}}},
        // Once unlocked, each has a chance of 30 in 100, drawn only while its flag is set.
        {.id = 273,
         .draws = {R(0, 99), C(0, 29)},
         .skill = 425,
         .target = 0,
         .hp = 1,
         .work = {{3, 1}, {4, 1}, {5, 1}}},
        {.id = 273,
         .draws = {R(0, 99), C(30, 99), C(0, 29)},
         .skill = 426,
         .target = 0,
         .hp = 1,
         .work = {{3, 1}, {4, 1}, {5, 1}}},
        {.id = 273,
         .draws = {R(0, 99), C(30, 99), C(30, 99), C(0, 29)},
         .skill = 424,
         .target = 0,
         .hp = 1,
         .work = {{3, 1}, {4, 1}, {5, 1}}},
        {.id = 273,
         .draws = {R(60, 79), C(30, 99), C(30, 99), C(30, 99)},
         .skill = 359,
         .target = 0,
         .hp = 1,
         .work = {{3, 1}, {4, 1}, {5, 1}}},
        {.id = 273, .draws = {R(20, 39), C(30, 99)}, .skill = 140, .target = 0, .work = {{4, 1}}},
        {.id = 310, .draws = {R(0, 99)}, .skill = 425, .target = 0, .hp = 12999999},
        {.id = 310, .draws = {R(40, 59)}, .skill = 199, .target = 0, .hp = 13000000},
        {.id = 310, .draws = {R(0, 99)}, .skill = 426, .target = 0, .hp = 8999999, .work = {{3, 1}}},
        {.id = 310, .draws = {R(0, 99)}, .skill = 424, .target = 0, .hp = 5999999, .work = {{3, 1}, {4, 1}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesLateBosses, TheLeviathanKnockedLowUsesAllThreeInTurn) {
    Duel duel(273);
    // 3000000 is under all three bounds at once. A turn unlocks just one skill, the first whose
    // flag is clear, so it takes three turns to work through them.
    duel.enemy->hp = 3000000;
    EXPECT_EQ(duel.Turn({R(0, 99)}).skill, 425);
    EXPECT_EQ(duel.Turn({R(0, 99)}).skill, 426);
    EXPECT_EQ(duel.Turn({R(0, 99)}).skill, 424);
    // By now the three flags are set, so this turn makes three chance draws. All miss, and the
    // roll of 80..99 falls through to 353.
    EXPECT_EQ(duel.Turn({R(80, 99), C(30, 99), C(30, 99), C(30, 99)}).skill, 353);
}

// work[3] counts passes; three out of four try 358 on an evenly split pick, and a stored 3 or 7
// skips the pick and goes to the table. work[6] is the step of the flock: 0 leaves the table to
// the roll, while 1, 2 and 3 force 414, 415 and 416, the last writing 0 again. Successful 358
// passes leave that step alone.
TEST(EnemiesLateBosses, TheStarShepherdHerdsThreePassesOfFour) {
    // When the 358 pick finds nobody, no new roll is made: the first roll of 0..14 still gives
    // 374, or 414 if the flock is at step 1. This differs from enemies here that start a fresh
    // pass after an empty pick.
    const TurnCase cases[] = {
        {.id = 274, .draws = {R(0, 99), T(0, 24)}, .skill = 358, .target = 0, .after = {{3, 1}}},
        {.id = 274,
         .draws = {R(0, 99), T(75, 99)},
         .skill = 358,
         .target = 3,
         .work = {{3, 2}, {6, 1}},
         .after = {{6, 1}}},
        // An empty herd pick goes on down the list with the same roll.
        {.id = 274, .draws = {R(0, 14), T(0, 24)}, .skill = 374, .target = 1, .front = {X, 1, 2, 3}},
        {.id = 274,
         .draws = {R(0, 99), T(0, 24)},
         .skill = 414,
         .target = 0,
         .front = {X, 1, 2, 3},
         .work = {{6, 1}},
         .after = {{6, 2}}},
        {.id = 274, .draws = {R(0, 14)}, .skill = 374, .target = 0, .work = {{3, 3}}, .after = {{3, 4}}},
        {.id = 274, .draws = {R(15, 29)}, .skill = 375, .target = 0, .work = {{3, 3}}},
        {.id = 274, .draws = {R(30, 39)}, .skill = 198, .target = 0, .work = {{3, 3}}},
        {.id = 274, .draws = {R(40, 49)}, .skill = 180, .target = 0, .work = {{3, 7}}},
        {.id = 274, .draws = {R(50, 54)}, .skill = 171, .target = 0, .work = {{3, 3}}},
        {.id = 274, .draws = {R(55, 64)}, .skill = 357, .target = 0, .work = {{3, 3}}},
        {.id = 274, .draws = {R(65, 69)}, .skill = 383, .target = 0, .work = {{3, 3}}},
        {.id = 274, .draws = {R(70, 99)}, .skill = 413, .target = 0, .work = {{3, 3}}, .after = {{6, 1}}},
        {.id = 274,
         .draws = {R(0, 99)},
         .skill = 414,
         .target = 0,
         .work = {{3, 3}, {6, 1}},
         .after = {{6, 2}}},
        {.id = 274,
         .draws = {R(0, 99)},
         .skill = 415,
         .target = 0,
         .work = {{3, 3}, {6, 2}},
         .after = {{6, 3}}},
        {.id = 274,
         .draws = {R(0, 99)},
         .skill = 416,
         .target = 0,
         .work = {{3, 3}, {6, 3}},
         .after = {{6, 0}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesLateBosses, TheStarShepherdsFlockDropsItsGuard) {
    Duel duel(274);
    // Passes 1 to 3 are spent on 358, so the roll of 70..99 on the fourth can start the flock with
    // 413.
    for (int pass = 1; pass <= 3; ++pass) EXPECT_EQ(duel.Turn({R(0, 99), T(0, 24)}).skill, 358);
    EXPECT_EQ(duel.Turn({R(70, 99)}).skill, 413);
    EXPECT_EQ(duel.enemy->spd, 650);
    EXPECT_EQ(duel.enemy->debuffResist, 0);
    for (int pass = 5; pass <= 7; ++pass) EXPECT_EQ(duel.Turn({R(0, 99), T(0, 24)}).skill, 358);
    // Putting the row's value of 50 back by hand shows that 414 writes the 0 itself and doesn't
    // just inherit it from 413.
    duel.enemy->debuffResist = 50;  // the steps of the flock keep it open
    EXPECT_EQ(duel.Turn({R(0, 99)}).skill, 414);
    EXPECT_EQ(duel.enemy->debuffResist, 0);
    // Jumps over the three 358 passes: 11 is raised to 12, a multiple of four, so the next flock
    // step comes at once. The 15 below does the same for pass 16.
    duel.enemy->work[3] = 11;
    duel.enemy->debuffResist = 50;
    EXPECT_EQ(duel.Turn({R(0, 99)}).skill, 415);
    EXPECT_EQ(duel.enemy->debuffResist, 0);
    EXPECT_EQ(duel.enemy->spd, 650);
    duel.enemy->work[3] = 15;
    EXPECT_EQ(duel.Turn({R(0, 99)}).skill, 416);
    // The closing step undoes the open guard and resets work[6], so the table is back in use on
    // later fourth passes. SPD becomes 450, which isn't the 518 of the enemy's row.
    EXPECT_EQ(duel.enemy->debuffResist, 50);
    EXPECT_EQ(duel.enemy->spd, 450);
    EXPECT_EQ(duel.enemy->work[6], 0);
}

// Follows the cycle of three turns counted in work[3]. The first uses the element of the cursor in
// work[4], the second that of the cursor in work[5], and the third rolls on a table. Element turns
// run at SPD 10000 and rolled turns at 360.
TEST(EnemiesLateBosses, TheCradleKeeperTurnsItsElements) {
    Duel duel(275);
    // First turn: cursors 2 and 3, cold and wind open, element 2 at full HP: skill 114 on a weighted
    // pick, and no action roll.
    TurnResult r = duel.Turn({T(50, 84)});
    EXPECT_EQ(r.skill, 114);
    EXPECT_EQ(r.target, 1);
    // A single draw proves that only the target was picked; an action roll would have made it two.
    EXPECT_EQ(r.drawMax.size(), 1u);
    // The array is indexed by element less one, so elements 2 and 3 under the cursors are at 100
    // and the other four at 500.
    const int afterFirst[6] = {500, 100, 100, 500, 500, 500};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(duel.enemy->elementResist[i], afterFirst[i]) << i;
    EXPECT_EQ(duel.enemy->spd, 10000);
    // Second turn: cursors 3 and 4, element 4: skill 141 on a weighted pick.
    r = duel.Turn({T(0, 49)});
    EXPECT_EQ(r.skill, 141);
    EXPECT_EQ(r.target, 0);
    // Both cursors moved on by one: element 4 has opened and element 2 has closed again, while
    // element 3 passed from the second cursor to the first.
    EXPECT_EQ(duel.enemy->elementResist[3], 100);
    EXPECT_EQ(duel.enemy->elementResist[1], 500);
    EXPECT_EQ(duel.enemy->spd, 10000);
    // Third turn: an action roll on the upper table, SPD 360.
    r = duel.Turn({R(85, 99)});
    EXPECT_EQ(r.skill, 150);
    EXPECT_EQ(duel.enemy->spd, 360);
    EXPECT_EQ(duel.enemy->work[3], 3);
    // The cursors wrap from 6 to 1, one apart.
    duel.enemy->work[4] = 5;
    duel.enemy->work[5] = 6;
    r = duel.Turn({T(0, 49)});
    EXPECT_EQ(r.skill, 179);  // t = 4: element 6
    EXPECT_EQ(duel.enemy->work[5], 1);
    const int wrapped[6] = {100, 500, 500, 500, 500, 100};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(duel.enemy->elementResist[i], wrapped[i]) << i;
}

// Pairs each of the six elements with three HP stages. At the upper stage the skill aims by a
// weighted pick, except for element 3, which draws nothing; at the two lower stages no element
// makes a draw.
TEST(EnemiesLateBosses, TheCradleKeeperChoosesByElementAndStage) {
    // The element of the turn is the first cursor on a turn with t % 3 = 1: work[4] := e - 1 before it.
    struct Case {
        int element;
        int hp;
        std::vector<Draw> draws;
        int skill;
        int target;
    };
    // Both bounds belong to the stage above them: 44800000 is still upper and 44799999 is middle,
    // 22400000 is still middle and 22399999 is the lowest.
    const int upper = 44800000;   // 64,000,000 / 100 x 70
    const int middle = 22400000;  // 64,000,000 / 100 x 35
    const Case cases[] = {
        {1, upper, {T(85, 96)}, 115, 2}, {1, upper - 1, {}, 144, 0}, {1, middle - 1, {}, 359, 0},
        {2, upper, {T(0, 49)}, 114, 0},  {2, middle, {}, 177, 0},    {2, 1, {}, 394, 0},
        {3, upper, {}, 114, 0},          {3, middle, {}, 374, 0},    {3, middle - 1, {}, 350, 0},
        {4, upper, {T(97, 99)}, 141, 3}, {4, middle, {}, 181, 0},    {4, 1, {}, 349, 0},
        {5, upper, {T(50, 84)}, 133, 1}, {5, middle, {}, 178, 0},    {5, 1, {}, 173, 0},
        {6, upper, {T(0, 49)}, 179, 0},  {6, middle, {}, 198, 0},    {6, 1, {}, 353, 0},
    };
    for (const Case& c : cases) {
        // Sets both cursors one step back, since the turn advances them first. For element 4 that
        // means 3 and 4, which become 4 and 5. The remainder by 6 keeps the second cursor one
        // ahead at the end of the ring. work[3] isn't preset, so it goes from 0 to 1 and selects
        // the first cursor.
        CheckTurnCase({.id = 275,
                       .draws = c.draws,
                       .skill = c.skill,
                       .target = c.target,
                       .hp = c.hp,
                       .work = {{4, c.element - 1}, {5, c.element % 6}},
                       .after = {{3, 1}, {4, c.element}}});
    }
    // The second turn of three takes the second cursor.
    CheckTurnCase({.id = 275,
                   .draws = {},
                   .skill = 374,
                   .target = 0,
                   .hp = upper - 1,
                   .work = {{3, 1}, {4, 1}, {5, 2}},
                   .after = {{5, 3}}});
}

TEST(EnemiesLateBosses, TheCradleKeepersRolledTurns) {
    // A counter of 2 becomes 3, the turn of the cycle that rolls. Without this preset the turn
    // would take a cursor's element and draw no action roll.
    const std::vector<std::pair<int, int>> third = {{3, 2}, {4, 2}, {5, 3}};
    // The HP stage picks one of three tables. Upper and middle share their roll limits, 0..19,
    // 20..39, 40..54, 55..69, 70..84 and 85..99; the lowest has seven entries, with 40..59
    // followed by steps of ten. Roll 40..54 thus gives 111 at the upper stage, 355 at the middle
    // and 365 at the lowest.
    const TurnCase cases[] = {
        {.id = 275, .draws = {R(0, 19), T(0, 49)}, .skill = 165, .target = 0, .work = third},
        {.id = 275, .draws = {R(20, 39), T(50, 84)}, .skill = 161, .target = 1, .work = third},
        {.id = 275, .draws = {R(40, 54), T(85, 96)}, .skill = 111, .target = 2, .work = third},
        {.id = 275, .draws = {R(55, 69), T(75, 99)}, .skill = 170, .target = 3, .work = third},
        {.id = 275, .draws = {R(70, 84)}, .skill = 303, .target = 0, .work = third},
        {.id = 275, .draws = {R(0, 19), T(0, 24)}, .skill = 302, .target = 0, .hp = 44799999, .work = third},
        {.id = 275,
         .draws = {R(20, 39), T(25, 49)},
         .skill = 364,
         .target = 1,
         .hp = 22400000,
         .work = third},
        {.id = 275, .draws = {R(40, 54)}, .skill = 355, .target = 0, .hp = 44799999, .work = third},
        {.id = 275, .draws = {R(55, 69)}, .skill = 356, .target = 0, .hp = 44799999, .work = third},
        {.id = 275, .draws = {R(70, 84)}, .skill = 354, .target = 0, .hp = 44799999, .work = third},
        {.id = 275, .draws = {R(85, 99)}, .skill = 369, .target = 0, .hp = 44799999, .work = third},
        {.id = 275, .draws = {R(0, 19), T(50, 74)}, .skill = 371, .target = 2, .hp = 22399999, .work = third},
        {.id = 275, .draws = {R(20, 39), T(75, 99)}, .skill = 370, .target = 3, .hp = 1, .work = third},
        {.id = 275, .draws = {R(40, 59)}, .skill = 365, .target = 0, .hp = 1, .work = third},
        {.id = 275, .draws = {R(60, 69)}, .skill = 166, .target = 0, .hp = 1, .work = third},
        {.id = 275, .draws = {R(70, 79)}, .skill = 357, .target = 0, .hp = 1, .work = third},
        {.id = 275, .draws = {R(80, 89)}, .skill = 367, .target = 0, .hp = 1, .work = third},
        {.id = 275, .draws = {R(90, 99)}, .skill = 372, .target = 0, .hp = 1, .work = third},
        // A re-rolled pass draws the action roll again.
        {.id = 275,
         .draws = {R(0, 19), T(0, 49), R(85, 99)},
         .skill = 150,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = third},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesLateBosses, TheCradleKeeperNeverAimsAtAFallenFirstMember) {
    // Element 3 at full HP aims skill 114 at front slot 0 without a pick; with slot 0 fallen it goes
    // to the first member standing, as the battle sends any single target that has gone. An empty
    // weighted pick of another element draws again for the same skill, with no action roll.
    const std::vector<std::pair<int, int>> wind = {{4, 2}, {5, 3}};
    // The last row presets no cursors, so it plays element 2. Two draws of 0..49 hit the fallen
    // slot 0 and a third of 50..84 finds slot 1; the skill stays 114 throughout.
    const TurnCase cases[] = {
        {.id = 275, .draws = {}, .skill = 114, .target = 0, .work = wind},
        {.id = 275, .draws = {}, .skill = 114, .target = 1, .front = {X, 1, 2, 3}, .work = wind},
        {.id = 275, .draws = {}, .skill = 114, .target = 3, .front = {X, X, X, 3}, .work = wind},
        {.id = 275,
         .draws = {T(0, 49), T(0, 49), T(50, 84)},
         .skill = 114,
         .target = 1,
         .front = {X, 1, 2, 3}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// The warden opens with 319 even at 1 HP, because the flag in work[3] is tested before HP. After
// that, HP below 150000 forces 318, and from 150000 up the roll picks among four equal quarters.
// The colossus has quarters too, but once under 100000000 HP it uses 454 on any roll.
TEST(EnemiesLateBosses, TheSigilWardenAndTheRootColossus) {
    // For 281, skills 319 and 140 draw no target and take the slot stored in work[0]. If that slot
    // is empty, as with a stored 3 and nobody there, the target becomes the first member standing,
    // slot 0.
    const TurnCase cases[] = {
        {.id = 281, .draws = {R(0, 99)}, .skill = 319, .target = 0, .hp = 1, .after = {{3, 1}}},
        {.id = 281, .draws = {R(0, 99)}, .skill = 318, .target = 0, .hp = 149999, .work = {{3, 1}}},
        {.id = 281, .draws = {R(0, 24), T(0, 49)}, .skill = 133, .target = 0, .hp = 150000, .work = {{3, 1}}},
        {.id = 281, .draws = {R(25, 49), T(85, 96)}, .skill = 320, .target = 2, .work = {{3, 1}}},
        {.id = 281, .draws = {R(50, 74)}, .skill = 319, .target = 2, .work = {{3, 1}, {0, 2}}},
        {.id = 281, .draws = {R(75, 99)}, .skill = 140, .target = 3, .work = {{3, 1}, {0, 3}}},
        {.id = 281,
         .draws = {R(75, 99)},
         .skill = 140,
         .target = 0,
         .front = {0, 1, 2, X},
         .work = {{3, 1}, {0, 3}}},
        {.id = 282, .draws = {R(0, 24)}, .skill = 140, .target = 0, .hp = 100000000},
        {.id = 282, .draws = {R(25, 49)}, .skill = 322, .target = 0},
        {.id = 282, .draws = {R(50, 74)}, .skill = 199, .target = 0},
        {.id = 282, .draws = {R(75, 99)}, .skill = 324, .target = 0},
        {.id = 282, .draws = {R(0, 99)}, .skill = 454, .target = 0, .hp = 99999999},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// work[3] is the turn count t, read modulo 8, and work[4] counts the uses in a running chain.
// Positions 0 and 4 hold t still until their chain closes; single actions raise it at once. So t =
// 8 is position 0 again and t = 12 is position 4.
TEST(EnemiesLateBosses, TheRisenColossusRunsItsChains) {
    // Counts 0 and 1 go on without a chance draw. From 2 a draw of 0..49 continues and 50..99
    // closes, and a count of 6 closes with no draw. The shortest chain is therefore three turns,
    // counts 1 and 2 and then the close, and the longest seven. The action roll is drawn on chain
    // turns too, though it decides nothing there.
    const TurnCase cases[] = {
        // Cycle position 0: two to six uses of 327, the closing one advancing t.
        {.id = 283,
         .draws = {R(0, 99)},
         .skill = 327,
         .target = 1,
         .front = {X, 1, 2, 3},
         .after = {{4, 1}, {3, 0}}},
        {.id = 283,
         .draws = {R(0, 99)},
         .skill = 327,
         .target = 0,
         .work = {{4, 1}},
         .after = {{4, 2}, {3, 0}}},
        {.id = 283,
         .draws = {R(0, 99), C(0, 49)},
         .skill = 327,
         .target = 0,
         .work = {{4, 2}},
         .after = {{4, 3}, {3, 0}}},
        {.id = 283,
         .draws = {R(0, 99), C(50, 99)},
         .skill = 327,
         .target = 0,
         .work = {{4, 5}},
         .after = {{4, 0}, {3, 1}}},
        {.id = 283,
         .draws = {R(0, 99)},
         .skill = 327,
         .target = 0,
         .work = {{3, 8}, {4, 6}},
         .after = {{4, 0}, {3, 9}}},
        // Cycle position 4: 325, closed by 326.
        {.id = 283,
         .draws = {R(0, 99)},
         .skill = 325,
         .target = 0,
         .work = {{3, 4}},
         .after = {{4, 1}, {3, 4}}},
        {.id = 283,
         .draws = {R(0, 99), C(0, 49)},
         .skill = 325,
         .target = 0,
         .work = {{3, 12}, {4, 5}},
         .after = {{4, 6}}},
        {.id = 283,
         .draws = {R(0, 99), C(50, 99)},
         .skill = 326,
         .target = 0,
         .work = {{3, 4}, {4, 2}},
         .after = {{4, 0}, {3, 5}}},
        {.id = 283,
         .draws = {R(0, 99)},
         .skill = 326,
         .target = 0,
         .work = {{3, 4}, {4, 6}},
         .after = {{4, 0}, {3, 5}}},
        // The six single actions between.
        {.id = 283, .draws = {R(0, 24)}, .skill = 319, .target = 0, .work = {{3, 1}}, .after = {{3, 2}}},
        {.id = 283, .draws = {R(25, 49)}, .skill = 140, .target = 0, .work = {{3, 3}}, .after = {{3, 4}}},
        {.id = 283, .draws = {R(50, 99)}, .skill = 324, .target = 0, .work = {{3, 7}}, .after = {{3, 8}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

}  // namespace
