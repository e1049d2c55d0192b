// Enemies 0 to 9: their rows against the fathom's table and their turns under chosen draws.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "support/enemy_rows.h"
#include "support/enemy_turns.h"

namespace {

// Pins down enemies 0 to 9 from two sides: the statistics they are built with, and the skill and
// target they choose in a turn whose random draws are laid down beforehand. Each test is a table
// of literal cases handed one by one to a shared checker, so a new rule usually means a new row
// and not new code. The statistics table samples six of the ten ids, while the two turn tables
// together reach each id. X marks a front slot without a member: in {X, X, 2, 3} the first member
// present is 2.
const int X = kNone;

TEST(EnemiesFloor01, RowsMatchTheTable) {
    // The values are positional, so their order has to follow the fields of StatsCase. The third
    // is the HP, which ties this table to the turn cases: enemy 9 has 13200 here, and its change
    // of table below 5280 is 40 % of that.
    const StatsCase cases[] = {
        {0, 2, 158, 66, 100, 66, 0, 72, {50, 100, 100, 100, 70, 70}, 0, 14, 0, 0, 4, 5, 52, 30},
        {3, 4, 340, 140, 70, 4, 0, 88, {100, 100, 100, 100, 100, 70}, 20, 4, 0, 10, 10, 8, 12, 40},
        {5, 3, 408, 96, 40, 4, 40, 77, {50, 75, 100, 150, 110, 110}, 24, 24, 0, 1, 7, 8, 36, 50},
        {7,
         10,
         4000,
         80,
         150,
         1806,
         0,
         118,
         {150, 150, 100, 150, 130, 110},
         30,
         24,
         0,
         30,
         280,
         138,
         55,
         256},
        {8,
         150,
         999999,
         8000,
         12000,
         8000,
         36000,
         280,
         {150, 150, 150, 150, 150, 150},
         50,
         50,
         50,
         50,
         200000,
         168000,
         255,
         0},
        {9,
         14,
         13200,
         160,
         154,
         148,
         50,
         142,
         {65, 250, 100, 120, 120, 120},
         20,
         24,
         0,
         15,
         740,
         360,
         5,
         256},
    };
    for (const StatsCase& c : cases) CheckStatsCase(c);
}

TEST(EnemiesFloor01, BossesCarryTheirMp) {
    ContentRig rig;
    // Enemy 8 alone expects 50000; the id is streamed so that a failure inside the loop names its
    // enemy.
    for (int id : {6, 7, 8, 9}) EXPECT_EQ(MakeEnemy(id, &rig.battle)->mp, id == 8 ? 50000 : 1000) << id;
    // A regular enemy as the contrast: it has to start with no MP at all.
    EXPECT_EQ(MakeEnemy(0, &rig.battle)->mp, 0);
}

TEST(EnemiesFloor01, RegularsTurns) {
    // Draws are listed in the order the turn asks for them. Here T(0, 49) means slot 0, T(50, 84)
    // slot 1, T(85, 96) slot 2 and T(97, 99) slot 3. For enemy 2 with only slot 3 filled, two
    // rolls within 0-96 hit empty slots and the third, 97-99, lands.
    const TurnCase cases[] = {
        // 0: a roll it keeps to itself; 0-29 skill 100, else the first member.
        {.id = 0, .draws = {R(0, 29)}, .skill = 100, .after = {{2, 0}}},
        {.id = 0, .draws = {R(30, 99)}, .skill = 0, .target = 1, .front = {X, 1, 2, 3}},
        // 1, 2: no action roll; an empty slot repeats only the target roll.
        {.id = 1, .draws = {T(85, 96)}, .skill = 0, .target = 2},
        {.id = 2, .draws = {T(0, 96), T(0, 96), T(97, 99)}, .skill = 0, .target = 3, .front = {X, X, X, 3}},
        {.id = 3, .draws = {R(0, 64)}, .skill = 0, .target = 2, .front = {X, X, 2, 3}},
        {.id = 3, .draws = {R(65, 99)}, .skill = 104, .target = 0},
        {.id = 4, .draws = {R(0, 64), T(50, 84)}, .skill = 0, .target = 1},
        {.id = 4, .draws = {R(65, 99)}, .skill = 102},
        // An empty W target draws a new action roll too.
        {.id = 4, .draws = {R(0, 64), T(0, 49), R(65, 99)}, .skill = 102, .front = {X, 1, 2, 3}},
        {.id = 5, .draws = {R(0, 64), T(97, 99)}, .skill = 0, .target = 3},
        {.id = 5, .draws = {R(65, 99)}, .skill = 101},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesFloor01, BossesTurns) {
    // For 6, 7 and 9 the HP cases sit on both sides of a limit, such as 2400 and 2399, so a
    // comparison that is off by one fails. R(0, 99) marks a roll that is drawn although its value
    // does not matter, whereas 7 draws nothing before 110. Work entry 3 set to 1 stands for a
    // one-time skill already used: with it, 7 at 1 HP rolls as usual. For 8, entry 0 holds the
    // kept target: 3 is hit when present, and slot 0 when slot 3 is empty. Target bands differ by
    // enemy: 9 splits them into even quarters.
    const TurnCase cases[] = {
        // 6: upper table from 2400 of 4000 HP; below, its own atk modifier under 25 calls 109.
        {.id = 6, .draws = {R(0, 14), T(0, 49)}, .skill = 0, .target = 0, .hp = 2400},
        {.id = 6, .draws = {R(15, 54)}, .skill = 108, .hp = 2400},
        {.id = 6, .draws = {R(55, 99)}, .skill = 107, .target = 1, .front = {X, 1, 2, 3}},
        {.id = 6, .draws = {R(0, 99)}, .skill = 109, .target = 0, .hp = 2399, .buffs = {{0, 0, 24}}},
        {.id = 6,
         .draws = {R(0, 74), T(50, 84)},
         .skill = 107,
         .target = 1,
         .hp = 2399,
         .buffs = {{0, 0, 25}}},
        {.id = 6, .draws = {R(75, 99)}, .skill = 108, .hp = 2399, .buffs = {{0, 0, 25}}},
        // 7: skill 110 once, at 1332 HP or less, before any roll.
        {.id = 7, .draws = {}, .skill = 110, .hp = 1332, .after = {{3, 1}}},
        {.id = 7, .draws = {R(0, 39), T(0, 49)}, .skill = 0, .target = 0, .hp = 1333},
        {.id = 7, .draws = {R(40, 69), T(85, 96)}, .skill = 105, .target = 2, .hp = 1, .work = {{3, 1}}},
        {.id = 7, .draws = {R(70, 99), T(90, 99)}, .skill = 106, .target = 3},
        // 8: opens with 319 at slot 0; then 318 under 150000 HP; its kept target never names an
        // empty member.
        {.id = 8, .draws = {R(0, 99)}, .skill = 319, .target = 0, .hp = 1, .after = {{3, 1}}},
        {.id = 8, .draws = {R(0, 99)}, .skill = 318, .target = 0, .hp = 149999, .work = {{3, 1}}},
        {.id = 8, .draws = {R(0, 24), T(50, 84)}, .skill = 133, .target = 1, .work = {{3, 1}}},
        {.id = 8, .draws = {R(25, 49), T(85, 96)}, .skill = 320, .target = 2, .work = {{3, 1}}},
        {.id = 8, .draws = {R(50, 74)}, .skill = 319, .target = 3, .work = {{3, 1}, {0, 3}}},
        {.id = 8,
         .draws = {R(75, 99)},
         .skill = 140,
         .target = 0,
         .front = {0, 1, 2, X},
         .work = {{3, 1}, {0, 3}}},
        {.id = 8, .draws = {R(0, 99)}, .skill = 319, .target = 1, .front = {X, 1, 2, 3}},
        // 9: changes table below 5280 of 13200 HP.
        {.id = 9, .draws = {R(15, 35), T(75, 99)}, .skill = 114, .target = 3, .hp = 5280},
        {.id = 9, .draws = {R(36, 75), T(25, 49)}, .skill = 116, .target = 1},
        {.id = 9, .draws = {R(76, 99)}, .skill = 117},
        {.id = 9, .draws = {R(0, 19), T(50, 74)}, .skill = 116, .target = 2, .hp = 5279},
        {.id = 9, .draws = {R(20, 60)}, .skill = 117, .hp = 5279},
        {.id = 9, .draws = {R(61, 99)}, .skill = 118, .hp = 5279},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

}  // namespace
