// Enemies 217 to 244 (the Abyssal Roots, fathoms 21 to 25): rows and turn logic under chosen draws.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/enemy.h"
#include "battle/enemy_frame.h"
#include "battle/factories.h"
#include "battle/spell.h"
#include "platform/platform.h"
#include "support/enemy_rows.h"
#include "support/enemy_turns.h"

namespace {

// Checks statistics, names and pictures of these enemies, then the skill and target each picks
// under fixed draws. Table rows go through CheckTurnCase, which plays one turn from preset front
// slots, partners and work counters. Tests that follow an enemy over several turns place it in a
// ContentRig and call PlayTurn, and the last test calls SelectAction directly with seeded random
// numbers. The meaning of a work counter belongs to the enemy: work[3] counts passes for 218 but
// the enemies present for 237 and 244, and 228 counts in work[2].
constexpr int X = kNone;
// Expected when a turn leaves the target slot alone. 235 does so with 354, while 218 names a slot
// for the same skill, so a new row has to follow its enemy and not its skill.
constexpr int U = kUntouchedTarget;
// Hp of the partners that the rows of 237 and 244 place beside the enemy under test.
constexpr int kPartner = 50000;

// The values are the unmodified ones an enemy starts with. The mag of 18000 in the row of 220 is
// also what the test of its lent magic expects to see restored, so the two have to be changed
// together.
TEST(EnemiesFloors21To25, RowsHoldTheirStatistics) {
    // clang-format off
    // id, level, maxHp, atk, def, mag, mnd, spd, resistances, poison, paralysis, death, debuff, exp, sp,
    // drop, rate; then eva, maxMp and image.
    const StatsCase cases[] = {
        {217, 184, 140000, 14000, 8000, 4, 8000, 380, {50, 50, 200, 300, 100, 100},
         50, 50, 10, 0, 12000, 3220, 40, 10, 36, 100, "img2/Enemy_21F_BlackwaterEel.png"},
        {220, 184, 150000, 4000, 20000, 18000, 60000, 240, {100, 50, 100, 200, 100, 100},
         5, 15, 15, 20, 13200, 4000, 118, 20, 36, 100, "img2/Enemy_21F_RootboundWitch.png"},
        {222, 184, 400000, 21400, 0, 0, 0, 110, {100, 50, 100, 100, 100, 100},
         50, 50, 20, 0, 14800, 2400, 75, 20, 36, 100, "img2/Enemy_21F_ReefOgre.png"},
        {223, 200, 240000, 10000, 10000, 15000, 50000, 212, {50, 50, 255, 100, 50, 100},
         0, 8, 12, 24, 15680, 4000, 84, 15, 36, 100, "img2/Enemy_22F_ReefHarpy.png"},
        {228, 11, 32000, 0, 10000, 80000, 10000, 400, {100, 100, 100, 100, 100, 100},
         0, 0, 0, 0, 15000, 3000, 108, 10, 0, 100, "img2/Enemy_22F_MarrowImp.png"},
        {234, 230, 120000, 0, 0, 19200, 200000, 412, {100, 100, 100, 100, 200, 100},
         5, 5, 5, 5, 20000, 6500, 133, 10, 0, 100, "img2/Enemy_24F_PaleBloom.png"},
        {239, 248, 168000, 18800, 0, 4, 0, 748, {100, 100, 100, 100, 100, 100},
         0, 0, 0, 0, 32000, 8840, 114, 10, 0, 100, "img2/Enemy_25F_AshMoth.png"},
        {243, 258, 920000, 40000, 0, 0, 0, 120, {100, 100, 100, 100, 100, 100},
         0, 20, 0, 0, 33330, 3330, 117, 15, 36, 100, "img2/Enemy_25F_EmberOgre.png"},
        {244, 288, 440000, 36000, 160000, 0, 0, 232, {100, 500, 50, 500, 100, 100},
         0, 10, 15, 10, 37200, 6680, 102, 15, 36, 100, "img2/Enemy_25F_SlagGolem.png"},
    };
    // clang-format on
    CheckStatsCases(cases);
}

TEST(EnemiesFloors21To25, EveryIdIsBuiltWithANameOfItsOwn) {
    ExpectBuiltWithNamesOfTheirOwn(217, 244);
}

// Each loads a file of its own, tagged with the fathom it is met on first.
TEST(EnemiesFloors21To25, EveryPictureIsItsOwnUnderItsFathomsTag) {
    ContentRig rig;
    std::set<std::string> seen;
    for (int id = 217; id <= 244; ++id) {
        const std::unique_ptr<CEnemy> e = MakeEnemy(id, &rig.battle);
        // The image is reached through the row pointer that CRowEnemy has. The cast gives null for
        // an enemy of another class, and the assertion then ends the test before the pointer is
        // used.
        const auto* row = dynamic_cast<const CRowEnemy*>(e.get());
        ASSERT_NE(row, nullptr) << id;
        // The ids fall into groups of 6, 6, 5, 5 and 6. 222 is the last one tagged 21 and 223 the
        // first tagged 22, so an id inserted in between moves every later limit.
        const int fathom = id <= 222 ? 21 : id <= 228 ? 22 : id <= 233 ? 23 : id <= 238 ? 24 : 25;
        const std::string image = row->row->image;
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the path begins with the prefix. For 217 that is img2/Enemy_21F_.
        EXPECT_EQ(image.rfind("img2/Enemy_" + std::to_string(fathom) + "F_", 0), 0u) << id << " " << image;
        // insert reports false in second when the path is already in the set, which shows two ids
        // sharing a picture. The set lives outside the loop so that all 28 ids are compared.
        EXPECT_TRUE(seen.insert(image).second) << id << " " << image;
    }
}

TEST(EnemiesFloors21To25, FathomTwentyOne) {
    // For 218 work[3] counts passes and not turns. Starting from 1, a roll of 0 to 29 aimed at
    // empty slot 0 ends the pass at 2, and the new roll of 60 to 99 ends the turn at 3. The rows
    // of 221 use single values because its edges lie at 30 and 31 and at 60 and 61: 30 is still a
    // plain 0, 31 already 169.
    const TurnCase cases[] = {
        {.id = 217, .draws = {R(0, 32), T(50, 84)}, .skill = 161, .target = 1},
        {.id = 217, .draws = {R(33, 65), T(97, 99)}, .skill = 162, .target = 3},
        {.id = 217, .draws = {R(66, 99)}, .skill = 167, .target = U},
        // The first pass of the battle, whatever the roll; then its table.
        {.id = 218, .draws = {R(0, 99)}, .skill = 347, .target = 0, .after = {{3, 1}}},
        {.id = 218,
         .draws = {R(0, 29), T(0, 49)},
         .skill = 0,
         .target = 0,
         .work = {{3, 1}},
         .after = {{3, 2}}},
        {.id = 218, .draws = {R(30, 59), T(85, 96)}, .skill = 104, .target = 2, .work = {{3, 1}}},
        {.id = 218, .draws = {R(60, 99)}, .skill = 354, .target = 0, .work = {{3, 1}}},
        // A re-rolled pass is counted too; 354 on an empty slot 0 goes to the first member.
        {.id = 218,
         .draws = {R(0, 29), T(0, 49), R(60, 99)},
         .skill = 354,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 1}},
         .after = {{3, 3}}},
        {.id = 219, .draws = {R(0, 19), T(80, 94)}, .skill = 127, .target = 2},
        {.id = 219, .draws = {R(20, 59), T(95, 99)}, .skill = 302, .target = 3},
        {.id = 219, .draws = {R(60, 99)}, .skill = 333, .target = 3, .work = {{0, 3}}},
        {.id = 220, .draws = {R(0, 24), T(75, 99)}, .skill = 170, .target = 3},
        {.id = 220, .draws = {R(25, 59), T(25, 49)}, .skill = 133, .target = 1},
        {.id = 220, .draws = {R(60, 99)}, .skill = 158, .target = 0},
        // 0-30 and 31-60: the edges of the first two bands.
        {.id = 221, .draws = {R(30, 30), T(0, 49)}, .skill = 0, .target = 0},
        {.id = 221, .draws = {R(31, 31), T(0, 49)}, .skill = 169, .target = 0},
        {.id = 221, .draws = {R(60, 60), T(50, 84)}, .skill = 169, .target = 1},
        {.id = 221, .draws = {R(61, 99)}, .skill = 333, .target = 0},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// The magic is checked after the turn has chosen its skill, so it must still be raised at that
// point for 158 to use it. The next turn has to put back 18000 before it picks another skill.
TEST(EnemiesFloors21To25, TheWitchLendsItsMagicToOneSkill) {
    ContentRig rig;
    rig.SetFront(0, 1, 2, 3);
    const std::unique_ptr<CEnemy> e = MakeEnemy(220, &rig.battle);
    rig.battle.enemy[0] = e.get();
    EXPECT_EQ(PlayTurn(rig, *e, std::vector<Draw>{R(60, 99)}).skill, 158);
    EXPECT_EQ(e->mag, 50000);  // until its next turn begins
    // The target roll of 0 to 49 covers both slot 0 and slot 1 for this enemy, which is enough
    // because only the skill is compared.
    EXPECT_EQ(PlayTurn(rig, *e, std::vector<Draw>{R(0, 24), T(0, 49)}).skill, 170);
    EXPECT_EQ(e->mag, 18000);
    rig.battle.enemy[0] = nullptr;
}

TEST(EnemiesFloors21To25, TheOgresTurnToTheirSecondBlowWithTheSameRoll) {
    // The two ogres differ in their statistics, 400000 hp against 920000, but share one turn
    // logic, so the same rows are run for both.
    for (const int id : {222, 243}) {
        // The longest row takes five draws: a roll of 0 to 24 for 364, its target roll on empty
        // slot 0, a second target roll for 104 that is also empty, then a new roll and a target
        // roll that lands on slot 1. A new roll of 25 to 99 goes straight to 104 without trying
        // 364.
        const TurnCase cases[] = {
            {.id = id, .draws = {R(0, 24), T(50, 84)}, .skill = 364, .target = 1},
            {.id = id, .draws = {R(25, 99), T(85, 96)}, .skill = 104, .target = 2},
            // 364's slot is empty: 104 with a target roll of its own, in the same pass.
            {.id = id,
             .draws = {R(0, 24), T(0, 49), T(50, 84)},
             .skill = 104,
             .target = 1,
             .front = {X, 1, 2, 3}},
            // Both slots empty: a new pass.
            {.id = id,
             .draws = {R(0, 24), T(0, 49), T(0, 49), R(25, 99), T(50, 84)},
             .skill = 104,
             .target = 1,
             .front = {X, 1, 2, 3}},
        };
        for (const TurnCase& c : cases) CheckTurnCase(c);
    }
}

TEST(EnemiesFloors21To25, FathomTwentyTwo) {
    // 225 answers an empty pick for 127 with 335 in the same pass, but 227 has no such second
    // choice and rolls again. With only slot 3 standing, just the target rolls 97 to 99 end its
    // turn, so the row spends two passes on 0 to 96 first. A skill that follows the last slot,
    // such as 303 of 225, lists no target roll and takes its slot from work[0].
    const TurnCase cases[] = {
        {.id = 223, .draws = {R(0, 24), T(0, 49)}, .skill = 0, .target = 0},
        {.id = 223, .draws = {R(25, 49), T(50, 84)}, .skill = 172, .target = 1},
        {.id = 223, .draws = {R(50, 74), T(85, 96)}, .skill = 169, .target = 2},
        {.id = 223, .draws = {R(75, 99)}, .skill = 129, .target = 0},
        {.id = 224, .draws = {R(0, 24), T(97, 99)}, .skill = 0, .target = 3},
        {.id = 224, .draws = {R(25, 49), T(50, 74)}, .skill = 133, .target = 2},
        {.id = 224, .draws = {R(50, 74)}, .skill = 348, .target = 0},
        {.id = 224, .draws = {R(75, 99)}, .skill = 355, .target = 0},
        {.id = 225, .draws = {R(0, 14), T(45, 79)}, .skill = 127, .target = 1},
        {.id = 225,
         .draws = {R(0, 14), T(0, 44), T(95, 99)},
         .skill = 335,
         .target = 3,
         .front = {X, 1, 2, 3}},
        {.id = 225, .draws = {R(15, 29), T(0, 44)}, .skill = 335, .target = 0},
        {.id = 225, .draws = {R(30, 59), T(80, 94)}, .skill = 302, .target = 2},
        {.id = 225, .draws = {R(60, 99)}, .skill = 303, .target = 2, .work = {{0, 2}}},
        {.id = 226, .draws = {R(0, 24), T(50, 84)}, .skill = 137, .target = 1},
        {.id = 226, .draws = {R(25, 49)}, .skill = 132, .target = U},
        {.id = 226, .draws = {R(50, 74)}, .skill = 356, .target = U},
        {.id = 226, .draws = {R(75, 99)}, .skill = 366, .target = U},
        {.id = 227, .draws = {R(0, 32), T(0, 49)}, .skill = 111, .target = 0},
        {.id = 227, .draws = {R(33, 65), T(50, 84)}, .skill = 0, .target = 1},
        {.id = 227, .draws = {R(66, 99), T(85, 96)}, .skill = 163, .target = 2},
        // Only slot 3 standing: every choice is aimed, so it passes until a roll lands there.
        {.id = 227,
         .draws = {R(0, 32), T(0, 96), R(66, 99), T(0, 96), R(33, 65), T(97, 99)},
         .skill = 0,
         .target = 3,
         .front = {X, X, X, 3}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesFloors21To25, TheMarrowImpCountsItsTurnsWithoutAnyDraw) {
    ContentRig rig;
    rig.SetFront(0, 1, 2, 3);
    const std::unique_ptr<CEnemy> e = MakeEnemy(228, &rig.battle);
    rig.battle.enemy[0] = e.get();
    const int expected[] = {347, 158, 158, 158};
    for (int turn = 0; turn < 4; ++turn) {
        // The empty list of draws is part of the check, together with drawMax below: this enemy
        // decides by its counter alone, 347 on the first turn and 158 on the three after it.
        const TurnResult r = PlayTurn(rig, *e, std::vector<Draw>{});
        EXPECT_EQ(r.skill, expected[turn]) << turn;
        EXPECT_EQ(r.target, 0);
        EXPECT_TRUE(r.drawMax.empty());
        // The count is kept in work[2] here and goes up by one each turn, so it reads 1 after the
        // 347.
        EXPECT_EQ(e->work[2], turn + 1);
    }
    rig.battle.enemy[0] = nullptr;
}

TEST(EnemiesFloors21To25, FathomTwentyThree) {
    // The bands of 233 are two of twenty, 179 and 166, followed by six of ten, which fill 0 to 99
    // exactly. Of its skills only 179 takes a target roll. 230 has 320 twice: in its own band of
    // 20 to 39, and as the answer to an empty pick for 133 in the band of 0 to 19.
    const TurnCase cases[] = {
        {.id = 229, .draws = {R(0, 29), T(0, 49)}, .skill = 0, .target = 0},
        {.id = 229, .draws = {R(30, 59), T(50, 84)}, .skill = 111, .target = 1},
        {.id = 229, .draws = {R(60, 99)}, .skill = 369, .target = 0},
        {.id = 230, .draws = {R(0, 19), T(85, 96)}, .skill = 133, .target = 2},
        {.id = 230,
         .draws = {R(0, 19), T(0, 49), T(50, 84)},
         .skill = 320,
         .target = 1,
         .front = {X, 1, 2, 3}},
        {.id = 230, .draws = {R(20, 39), T(0, 49)}, .skill = 320, .target = 0},
        {.id = 230, .draws = {R(40, 59)}, .skill = 171, .target = 0},
        {.id = 230, .draws = {R(60, 79)}, .skill = 178, .target = 0},
        {.id = 230, .draws = {R(80, 99)}, .skill = 322, .target = 0},
        {.id = 231, .draws = {R(0, 24)}, .skill = 372, .target = 0},
        {.id = 231, .draws = {R(25, 49)}, .skill = 140, .target = 0},
        {.id = 231, .draws = {R(50, 74)}, .skill = 129, .target = 0},
        {.id = 231, .draws = {R(75, 99)}, .skill = 142, .target = 0},
        {.id = 232, .draws = {R(0, 19), T(0, 44)}, .skill = 127, .target = 0},
        {.id = 232, .draws = {R(20, 69), T(45, 79)}, .skill = 302, .target = 1},
        {.id = 232, .draws = {R(70, 99)}, .skill = 368, .target = 1, .work = {{0, 1}}},
        // The last slot has fallen since: the skill goes to the first member standing.
        {.id = 232, .draws = {R(70, 99)}, .skill = 368, .target = 2, .front = {X, X, 2, 3}},
        {.id = 233, .draws = {R(0, 19), T(75, 99)}, .skill = 179, .target = 3},
        {.id = 233, .draws = {R(20, 39)}, .skill = 166, .target = 0},
        {.id = 233, .draws = {R(40, 49)}, .skill = 129, .target = 0},
        {.id = 233, .draws = {R(50, 59)}, .skill = 124, .target = 0},
        {.id = 233, .draws = {R(60, 69)}, .skill = 152, .target = 0},
        {.id = 233, .draws = {R(70, 79)}, .skill = 153, .target = 0},
        {.id = 233, .draws = {R(80, 89)}, .skill = 154, .target = 0},
        {.id = 233, .draws = {R(90, 99)}, .skill = 155, .target = 0},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesFloors21To25, FathomTwentyFour) {
    // work[3] of 237 is set to the number of enemies present, itself included: 1 when alone, 2
    // with mask 0b0100 and 4 with 0b1110. 238 has uneven bands of 41, 40 and 19 values, so 40 is a
    // plain 0, 41 gives 374 and 81 gives 333.
    const TurnCase cases[] = {
        {.id = 234, .draws = {R(0, 24), T(25, 49)}, .skill = 133, .target = 1},
        {.id = 234,
         .draws = {R(0, 24), T(25, 49), T(50, 74)},
         .skill = 320,
         .target = 2,
         .front = {0, X, 2, 3}},
        {.id = 234, .draws = {R(25, 49), T(75, 99)}, .skill = 320, .target = 3},
        {.id = 234, .draws = {R(50, 74)}, .skill = 178, .target = U},
        {.id = 234, .draws = {R(75, 99)}, .skill = 322, .target = U},
        {.id = 235, .draws = {R(0, 49)}, .skill = 354, .target = U},
        {.id = 235, .draws = {R(50, 99)}, .skill = 180, .target = U},
        {.id = 236, .draws = {R(0, 24)}, .skill = 129, .target = 0},
        {.id = 236, .draws = {R(25, 49)}, .skill = 155, .target = 0},
        {.id = 236, .draws = {R(50, 74)}, .skill = 198, .target = 0},
        {.id = 236, .draws = {R(75, 99)}, .skill = 359, .target = 0},
        // Alone it only uses 346; with a partner, never.
        {.id = 237, .draws = {R(0, 99)}, .skill = 346, .target = 0, .after = {{3, 1}}},
        {.id = 237,
         .draws = {R(0, 49)},
         .skill = 150,
         .target = 0,
         .partners = 0b0100,
         .partnerHp = kPartner,
         .after = {{3, 2}}},
        {.id = 237,
         .draws = {R(50, 99)},
         .skill = 138,
         .target = 0,
         .partners = 0b1110,
         .partnerHp = kPartner,
         .after = {{3, 4}}},
        {.id = 238, .draws = {R(0, 40), T(85, 96)}, .skill = 0, .target = 2},
        {.id = 238, .draws = {R(41, 80)}, .skill = 374, .target = 0},
        {.id = 238, .draws = {R(81, 99)}, .skill = 333, .target = 0},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesFloors21To25, FathomTwentyFive) {
    // The 20 in the first row of 241 is the upper edge of its first band, and 21 already gives
    // 365. For 244 one partner makes the count 2 and opens the table of 0 to 79 and 80 to 99. In
    // its re-roll row, 354 takes no target roll and goes to slot 1, the first one filled.
    const TurnCase cases[] = {
        {.id = 239, .draws = {R(0, 65), T(97, 99)}, .skill = 104, .target = 3},
        {.id = 239, .draws = {R(66, 99)}, .skill = 356, .target = 0},
        {.id = 240, .draws = {R(0, 24), T(50, 74)}, .skill = 142, .target = 2},
        {.id = 240, .draws = {R(25, 49)}, .skill = 348, .target = 0},
        {.id = 240, .draws = {R(50, 74)}, .skill = 173, .target = 0},
        {.id = 240, .draws = {R(75, 99)}, .skill = 155, .target = 0},
        {.id = 241, .draws = {R(20, 20), T(50, 84)}, .skill = 0, .target = 1},
        {.id = 241, .draws = {R(21, 50)}, .skill = 365, .target = 0},
        {.id = 241, .draws = {R(51, 80)}, .skill = 374, .target = 0},
        {.id = 241, .draws = {R(81, 99)}, .skill = 333, .target = 0},
        {.id = 242, .draws = {R(0, 19)}, .skill = 456, .target = 0},
        {.id = 242, .draws = {R(20, 39)}, .skill = 457, .target = 0},
        {.id = 242, .draws = {R(40, 59)}, .skill = 458, .target = 0},
        {.id = 242, .draws = {R(60, 79)}, .skill = 459, .target = 0},
        {.id = 242, .draws = {R(80, 99)}, .skill = 352, .target = 0},
        {.id = 244, .draws = {R(0, 99)}, .skill = 346, .target = 0, .after = {{3, 1}}},
        {.id = 244,
         .draws = {R(0, 79), T(50, 84)},
         .skill = 0,
         .target = 1,
         .partners = 0b0010,
         .partnerHp = kPartner,
         .after = {{3, 2}}},
        {.id = 244,
         .draws = {R(80, 99)},
         .skill = 354,
         .target = 0,
         .partners = 0b0010,
         .partnerHp = kPartner},
        // A pick on an empty slot re-rolls the pass and counts the enemies again.
        {.id = 244,
         .draws = {R(0, 79), T(0, 49), R(80, 99)},
         .skill = 354,
         .target = 1,
         .front = {X, 1, 2, 3},
         .partners = 0b1000,
         .partnerHp = kPartner},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesFloors21To25, TwoOfAKindKeepTheirOwnCounters) {
    ContentRig rig;
    rig.SetFront(0, 1, 2, 3);
    const std::unique_ptr<CEnemy> a = MakeEnemy(218, &rig.battle);
    const std::unique_ptr<CEnemy> b = MakeEnemy(218, &rig.battle);
    rig.battle.enemy[0] = a.get();
    rig.battle.enemy[1] = b.get();
    EXPECT_EQ(PlayTurn(rig, *a, std::vector<Draw>{R(0, 99)}, 0).skill, 347);
    EXPECT_EQ(PlayTurn(rig, *a, std::vector<Draw>{R(60, 99)}, 0).skill, 354);
    // The roll that gave a its 354 must give b 347, because b has not had a turn yet. If both drew
    // on one counter, b would already be past its opening skill.
    EXPECT_EQ(PlayTurn(rig, *b, std::vector<Draw>{R(60, 99)}, 1).skill, 347);
    rig.battle.enemy[0] = nullptr;
    rig.battle.enemy[1] = nullptr;
}

// Whatever the formation and the turn, every turn starts one skill, and a skill aimed at one member of
// the party names a front slot that holds one (a fallen last slot or slot 0 gives way to the first).
TEST(EnemiesFloors21To25, SingleTargetsAlwaysNameAMember) {
    // The formations cover a full front, slot 0 empty, and a single member in slot 3, 0 or 2. With
    // 28 ids and 12 turns each this makes 1680 turns.
    const int fronts[][4] = {{0, 1, 2, 3}, {X, 1, 2, 3}, {X, X, X, 3}, {0, X, X, X}, {X, X, 2, X}};
    for (int id = 217; id <= 244; ++id) {
        for (const auto& front : fronts) {
            ContentRig rig;
            rig.SetFront(front[0], front[1], front[2], front[3]);
            const std::unique_ptr<CEnemy> e = MakeEnemy(id, &rig.battle);
            rig.battle.enemy[0] = e.get();
            // SelectAction is called without PlayTurn here, so the acting slot is set by hand to
            // match the slot the enemy was put in.
            rig.battle.actorSlot = 0;
            e->work[0] = 1;  // a last slot from an earlier roll, fallen in some of the formations
            // The same enemy plays all twelve turns, so its counters run on and choices beyond the
            // opening turn are reached, such as the table of 218 after its 347.
            for (int turn = 0; turn < 12; ++turn) {
                // Gives every pair of id and turn a seed of its own, since turn + 1 stays below
                // 100: 217 uses 21701 to 21712. The formations share these seeds, and a failing
                // turn can be repeated.
                SetRandomSeed(static_cast<uint32_t>(id * 100 + turn + 1));
                // Starts each turn at slot 0, so a slot left by the turn before cannot pass for a
                // fresh choice. An aimed skill that fails to set its target then shows up wherever
                // slot 0 is empty.
                rig.battle.targetSlot = 0;
                e->SelectAction();
                const CSpell* spell = rig.battle.currentSpell;
                ASSERT_NE(spell, nullptr) << id;
                // Skills for the enemy's own side or for more than one target are left out,
                // because the slot need not name a party member for them.
                if (spell->targetSide == SpellSide::opponents && spell->scope == SpellScope::single) {
                    const int slot = rig.battle.targetSlot;
                    // The range has to hold before the slot is used as an index into front.
                    ASSERT_TRUE(slot >= 0 && slot < 4) << id;
                    EXPECT_NE(front[slot], X)
                        << id << " aims skill " << spell->id << " at empty slot " << slot;
                }
                // The spell is released and the pointer cleared after every turn, so the null
                // check above tells whether this turn started a skill and not an earlier one.
                ReleaseSpell(rig.battle.currentSpell);
                rig.battle.currentSpell = nullptr;
            }
            // e is destroyed before rig at the end of this block, so the slot is emptied while its
            // pointer is still valid.
            rig.battle.enemy[0] = nullptr;
        }
    }
}

}  // namespace
