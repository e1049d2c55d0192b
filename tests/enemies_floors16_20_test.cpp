// Enemies 136 to 169 (the Palace Deep, fathoms 16 to 20): rows and turn logic under chosen draws.
#include <gtest/gtest.h>

#include <memory>

#include "battle/enemy.h"
#include "battle/factories.h"
#include "party/party.h"
#include "support/enemy_rows.h"
#include "support/enemy_turns.h"

namespace {

// Pins the statistics of these enemies and the skill, target and counters that a turn yields when
// its random draws are fixed. Most tests are tables: a row sets the front slots, own hp, work
// counters and partners, lists the draws in the order the turn takes them, and states the outcome.
// CheckTurnCase plays one row as a single turn, so preset counters stand in for earlier turns.
// Where a changed stat has to outlast a turn, the test sets up a ContentRig itself and calls
// PlayTurn repeatedly. Draw ranges include both ends, so neighbouring rows meet at the edge of a
// band.
constexpr int X = kNone;
// Expected target of a turn that picks its skill without naming a slot, as opposed to 0, which
// names slot 0. Which of the two applies depends on the enemy and not on the skill: 136 uses 154
// with the target left alone, while 153 uses 154 with target 0.
constexpr int U = kUntouchedTarget;

// Rows are filled by position, so a value put in or left out shifts everything after it. Read
// against the column list, 136 has resistances 500, 50, 100, 100, 500, 50, then 50, 50, 50 and 0
// for poison, paralysis, death and debuff, 840 exp, 420 sp, item 45 at rate 11, and 60 and 100 for
// eva and maxMp. The ids whose drop rate depends on earlier finds are kept out of this table and
// have a test of their own.
TEST(EnemiesFloors16To20, RowsHoldTheirStatistics) {
    // clang-format off
    // id, level, maxHp, atk, def, mag, mnd, spd, resistances, poison, paralysis, death, debuff, exp, sp,
    // drop, rate; then eva, maxMp and image.
    const StatsCase cases[] = {
        {136, 72, 40000, 1800, 1600, 2400, 4800, 140, {500, 50, 100, 100, 500, 50},
         50, 50, 50, 0, 840, 420, 45, 11, 60, 100, "img/Enemy_16F_PalaceChamberlain.png"},
        {149, 78, 40000, 0, 0, 3800, 50000, 160, {100, 100, 100, 100, 50, 500},
         50, 50, 0, 50, 1280, 585, 46, 10, 100, 100, "img/Enemy_17F_VeilWraith.png"},
        {152, 84, 80000, 3000, 8000, 3000, 8000, 198, {50, 50, 50, 50, 1000, 1000},
         24, 24, 24, 4, 2320, 660, 69, 10, 0, 100, "img/Enemy_18F_TwinStarSentinel.png"},
        {160, 96, 332000, 5800, 7000, 0, 7000, 300, {50, 200, 100, 100, 100, 100},
         0, 20, 32, 50, 36800, 11200, 68, 10, 0, 100, "img/Enemy_20F_RoyalExecutioner.png"},
        {167, 110, 320000, 5880, 10000, 5880, 10000, 520, {160, 160, 65, 100, 160, 160},
         12, 24, 50, 18, 28000, 18000, 81, 7, 20, 100, "img/Enemy_20F_TempestRegent.png"},
    };
    // clang-format on
    CheckStatsCases(cases);
}

TEST(EnemiesFloors16To20, DropChanceFallsOnceTheItemWasObtained) {
    struct Case {
        int id;
        int item;
    };
    for (const Case c : {Case{165, 96}, Case{166, 92}, Case{168, 98}, Case{169, 97}}) {
        // A new rig for each id starts with the item not yet marked as obtained, which the first
        // expected rate of 50 depends on.
        ContentRig rig;
        std::unique_ptr<CEnemy> e = MakeEnemy(c.id, &rig.battle);
        EXPECT_EQ(e->dropItem, c.item);
        EXPECT_EQ(e->dropRate, 50) << c.id;
        rig.party->itemObtained[c.item] = 1;  // obtained once, whatever became of it since
        // The enemy is made again because the lower rate is checked on one built after the flag
        // was set: 50 becomes 15. The assignment builds the new enemy first and destroys the old
        // one afterwards.
        e = MakeEnemy(c.id, &rig.battle);
        EXPECT_EQ(e->dropRate, 15) << c.id;
    }
    ContentRig rig;
    // 81 is the item that 167 drops at rate 7 in the statistics table, so this is the flag that
    // would lower its rate if the reduction applied to it.
    rig.party->itemObtained[81] = 1;
    EXPECT_EQ(MakeEnemy(167, &rig.battle)->dropRate, 7);  // a plain row keeps its chance
}

// The arguments are the first and the last id of the range, 34 enemies in all. An enemy added
// after 169 needs the upper bound raised, otherwise its name is not compared with the rest.
TEST(EnemiesFloors16To20, EveryIdIsBuiltWithANameOfItsOwn) {
    ExpectBuiltWithNamesOfTheirOwn(136, 169);
}

// A turn begins with a roll that picks a skill band, and an aimed skill then takes a target roll.
// For 136 a roll of 39 gives 154 and 40 gives 348. When the target roll lands on an empty slot,
// the enemy either tries another skill with the roll it already has, as 144 and 149 do, or starts
// over with a new roll, as 151 does. The number of draws in a row tells the two apart.
TEST(EnemiesFloors16To20, FloorsSixteenToEighteen) {
    // Hp given to the partners. Bit n of .partners fills enemy slot n, and the enemy under test
    // sits in slot 0, so 0b0010 puts a partner in slot 1 and 0b1000 one in slot 3. Without
    // .partners the enemy is alone, which changes its choice: 140 then uses 346 for any roll, and
    // with a partner it uses 158, 150 or 138.
    const int partner = 30000;
    // Three target spreads recur in this file: slots 1, 2 and 3 begin at 50, 85 and 97, at 45, 80
    // and 95, or at 25, 50 and 75. A target roll of 82 is therefore slot 1 for 147, slot 2 for 144
    // and slot 3 for 150. 139 and 155 turn the first spread round, so 0 to 49 is slot 3. work[0]
    // holds the slot last aimed at: with 2 in it, 144 uses 333 on slot 2, and when that slot is
    // empty the skill goes to the first member standing.
    const TurnCase cases[] = {
        {.id = 136, .draws = {R(0, 39)}, .skill = 154, .target = U},
        {.id = 136, .draws = {R(40, 79)}, .skill = 348, .target = U},
        {.id = 136, .draws = {R(80, 89)}, .skill = 150, .target = U},
        {.id = 136, .draws = {R(90, 99)}, .skill = 166, .target = U},
        {.id = 137, .draws = {R(0, 24)}, .skill = 113, .target = U},
        {.id = 137, .draws = {R(25, 49)}, .skill = 138, .target = U},
        {.id = 137, .draws = {R(50, 99)}, .skill = 199, .target = U},
        {.id = 138, .draws = {R(0, 19)}, .skill = 173, .target = U},
        {.id = 138, .draws = {R(40, 59)}, .skill = 140, .target = U},
        {.id = 138, .draws = {R(80, 99)}, .skill = 350, .target = U},
        // The reversed table: low target rolls aim at the back.
        {.id = 139, .draws = {R(0, 29), T(0, 49)}, .skill = 0, .target = 3},
        {.id = 139, .draws = {R(30, 59), T(97, 99)}, .skill = 161, .target = 0},
        {.id = 139, .draws = {R(60, 99)}, .skill = 150, .target = U},
        {.id = 140, .draws = {R(0, 99)}, .skill = 346, .target = 0},
        {.id = 140, .draws = {R(0, 59)}, .skill = 158, .target = 0, .partners = 0b0010, .partnerHp = partner},
        {.id = 140,
         .draws = {R(60, 79)},
         .skill = 150,
         .target = 0,
         .partners = 0b0010,
         .partnerHp = partner},
        {.id = 140,
         .draws = {R(80, 99)},
         .skill = 138,
         .target = 0,
         .partners = 0b1000,
         .partnerHp = partner},
        {.id = 141, .draws = {R(0, 99)}, .skill = 162, .target = U, .after = {{3, 1}}},
        {.id = 141, .draws = {R(0, 99)}, .skill = 167, .target = U, .work = {{3, 1}}},
        {.id = 141, .draws = {R(0, 99)}, .skill = 349, .target = U, .work = {{3, 2}}},
        {.id = 142, .draws = {R(0, 49), T(0, 44)}, .skill = 0, .target = 0},
        {.id = 142, .draws = {R(50, 99)}, .skill = 180, .target = U},
        {.id = 143, .draws = {R(0, 32), T(85, 96)}, .skill = 169, .target = 2},
        {.id = 143, .draws = {R(33, 65)}, .skill = 152, .target = 0},
        {.id = 143, .draws = {R(66, 99)}, .skill = 155, .target = 0},
        {.id = 144, .draws = {R(0, 24), T(45, 79)}, .skill = 127, .target = 1},
        // 127 on an empty slot falls to 335 with the same roll and a new pick.
        {.id = 144,
         .draws = {R(0, 24), T(0, 44), T(45, 79)},
         .skill = 335,
         .target = 1,
         .front = {X, 1, 2, 3}},
        {.id = 144, .draws = {R(50, 74), T(80, 94)}, .skill = 302, .target = 2},
        {.id = 144, .draws = {R(75, 99)}, .skill = 333, .target = 2, .work = {{0, 2}}},
        {.id = 144, .draws = {R(75, 99)}, .skill = 333, .target = 1, .front = {X, 1, 2, 3}},
        {.id = 145, .draws = {R(0, 39), T(75, 99)}, .skill = 170, .target = 3},
        {.id = 145, .draws = {R(40, 99), T(0, 24)}, .skill = 171, .target = 0},
        // Alone: an extra draw below 33 gives 350; otherwise 352 on its first pass.
        {.id = 146, .draws = {R(0, 99), C(0, 32)}, .skill = 350, .target = 0},
        {.id = 146, .draws = {R(0, 99), C(33, 99)}, .skill = 352, .target = 0},
        {.id = 146, .draws = {R(0, 99)}, .skill = 352, .target = 0, .partners = 0b0010, .partnerHp = partner},
        {.id = 146,
         .draws = {R(0, 33), T(50, 74)},
         .skill = 157,
         .target = 2,
         .work = {{3, 1}},
         .partners = 0b0010,
         .partnerHp = partner},
        {.id = 146,
         .draws = {R(34, 66)},
         .skill = 352,
         .target = 0,
         .work = {{3, 1}},
         .partners = 0b0010,
         .partnerHp = partner},
        {.id = 146,
         .draws = {R(67, 99)},
         .skill = 158,
         .target = 0,
         .work = {{3, 1}},
         .partners = 0b0010,
         .partnerHp = partner},
        {.id = 147, .draws = {R(0, 24), T(0, 49)}, .skill = 0, .target = 0},
        {.id = 147, .draws = {R(25, 49), T(50, 84)}, .skill = 302, .target = 1},
        {.id = 147, .draws = {R(50, 74)}, .skill = 303, .target = 0},
        {.id = 147, .draws = {R(75, 99)}, .skill = 132, .target = 0},
        {.id = 148, .draws = {{5, 0, 0}}, .skill = 129, .target = 0},
        {.id = 148, .draws = {{5, 2, 2}}, .skill = 152, .target = 0},
        {.id = 148, .draws = {{5, 5, 5}}, .skill = 155, .target = 0},
        {.id = 149, .draws = {R(0, 24), T(25, 49)}, .skill = 133, .target = 1},
        {.id = 149,
         .draws = {R(0, 24), T(0, 24), T(50, 74)},
         .skill = 320,
         .target = 2,
         .front = {X, 1, 2, 3}},
        {.id = 149, .draws = {R(50, 74)}, .skill = 178, .target = U},
        {.id = 149, .draws = {R(75, 99)}, .skill = 322, .target = U},
        {.id = 150, .draws = {R(0, 14), T(75, 99)}, .skill = 133, .target = 3},
        {.id = 150, .draws = {R(15, 29), T(0, 24)}, .skill = 320, .target = 0},
        {.id = 150, .draws = {R(30, 44)}, .skill = 173, .target = U},
        {.id = 150, .draws = {R(45, 59)}, .skill = 353, .target = U},
        {.id = 150, .draws = {R(60, 79)}, .skill = 154, .target = U},
        {.id = 150, .draws = {R(80, 99)}, .skill = 155, .target = U},
        // Only slot 2 standing: it rolls again until a pick lands there.
        {.id = 151,
         .draws = {R(0, 99), T(0, 84), R(0, 99), T(85, 96)},
         .skill = 0,
         .target = 2,
         .front = {X, X, 2, X}},
        {.id = 152, .draws = {R(0, 19), T(50, 84)}, .skill = 170, .target = 1},
        {.id = 152, .draws = {R(20, 39)}, .skill = 166, .target = 0},
        {.id = 152, .draws = {R(40, 99)}, .skill = 348, .target = 0},
        {.id = 153, .draws = {R(0, 14)}, .skill = 154, .target = 0},
        {.id = 153, .draws = {R(15, 54)}, .skill = 112, .target = U},
        {.id = 153, .draws = {R(55, 69)}, .skill = 113, .target = U},
        {.id = 153, .draws = {R(70, 99)}, .skill = 301, .target = U},
        {.id = 154, .draws = {R(0, 49), T(85, 96)}, .skill = 0, .target = 2},
        {.id = 154, .draws = {R(50, 99)}, .skill = 354, .target = 0},
        {.id = 155, .draws = {R(0, 32), T(0, 49)}, .skill = 164, .target = 3},
        {.id = 155, .draws = {R(33, 99)}, .skill = 355, .target = 0},
    };
    // With work[3] at 0, 1 and 2, 141 uses 162, 167 and 349, whatever the roll. The roll is still
    // listed in those rows because the turn draws it even when the counter alone decides.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Two turns on the same enemy are needed, because the raised magic outlives the choice of the
// skill. A roll of 0 to 59 picks 158 and leaves mag at 16234. The second roll covers both
// remaining bands, 150 and 138, and either one must find mag back at 3000.
TEST(EnemiesFloors16To20, TheMirrorSentinelLendsItsMagicForOneTurn) {
    ContentRig rig;
    rig.SetFront(0, 1, 2, 3);
    const std::unique_ptr<CEnemy> e = MakeEnemy(140, &rig.battle);
    // Gives the sentinel company. Alone, 140 uses 346 for any roll, and a roll of 0 to 59 would
    // not lead to 158 and the raised magic.
    CEnemy partner;
    rig.battle.enemy[0] = e.get();
    rig.battle.enemy[1] = &partner;
    PlayTurn(rig, *e, std::vector<Draw>{R(0, 59)});
    EXPECT_EQ(e->mag, 16234);
    PlayTurn(rig, *e, std::vector<Draw>{R(60, 99)});
    EXPECT_EQ(e->mag, 3000);
    // The battle holds plain pointers to locals, and partner and e are destroyed before rig
    // because they are declared after it. Emptying the slots here leaves the rig without dangling
    // pointers.
    rig.battle.enemy[0] = nullptr;
    rig.battle.enemy[1] = nullptr;
}

TEST(EnemiesFloors16To20, FloorNineteen) {
    // A roll of 66 to 99 gives 157 the skill 112 while work[3] is 0 and 357 once it is 1, so its
    // first turn does not follow the table. 159 uses 358 at 0 and 1, and from 2 on the roll
    // decides in bands of twenty. Its 359 row starts at 0 and still reaches the table, because the
    // 358 pick hit empty slot 0 and the roll of 40 to 59 drawn before it is used again.
    const TurnCase cases[] = {
        {.id = 156, .draws = {R(0, 65), T(50, 84)}, .skill = 0, .target = 1},
        {.id = 156, .draws = {R(66, 99)}, .skill = 356, .target = 3, .work = {{0, 3}}},
        {.id = 157, .draws = {R(66, 99)}, .skill = 112, .target = U, .after = {{3, 1}}},
        {.id = 157, .draws = {R(0, 32)}, .skill = 112, .target = U, .work = {{3, 1}}},
        {.id = 157, .draws = {R(33, 65)}, .skill = 352, .target = U, .work = {{3, 1}}},
        {.id = 157, .draws = {R(66, 99)}, .skill = 357, .target = U, .work = {{3, 1}}},
        {.id = 158, .draws = {R(0, 79), T(97, 99)}, .skill = 0, .target = 3},
        {.id = 158, .draws = {R(80, 99)}, .skill = 354, .target = 0},
        // Two passes of 358, then one from the table; an empty 358 pick goes to the table.
        {.id = 159, .draws = {R(0, 99), T(25, 49)}, .skill = 358, .target = 1, .after = {{3, 1}}},
        {.id = 159, .draws = {R(0, 99), T(50, 74)}, .skill = 358, .target = 2, .work = {{3, 1}}},
        {.id = 159, .draws = {R(0, 19)}, .skill = 173, .target = U, .work = {{3, 2}}},
        {.id = 159, .draws = {R(20, 39)}, .skill = 177, .target = U, .work = {{3, 5}}},
        {.id = 159, .draws = {R(60, 79)}, .skill = 349, .target = U, .work = {{3, 2}}},
        {.id = 159, .draws = {R(80, 99)}, .skill = 350, .target = U, .work = {{3, 2}}},
        {.id = 159, .draws = {R(40, 59), T(0, 24)}, .skill = 359, .target = U, .front = {X, 1, 2, 3}},
        {.id = 161, .draws = {R(0, 39)}, .skill = 168, .target = U},
        {.id = 161, .draws = {R(40, 74)}, .skill = 363, .target = U},
        {.id = 161, .draws = {R(75, 99)}, .skill = 349, .target = U},
        {.id = 163, .draws = {R(0, 24), T(0, 49)}, .skill = 137, .target = 0},
        {.id = 163, .draws = {R(25, 49)}, .skill = 132, .target = U},
        {.id = 163, .draws = {R(50, 74)}, .skill = 356, .target = U},
        {.id = 163, .draws = {R(75, 99)}, .skill = 366, .target = U},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesFloors16To20, TheThroneSentinelsChain) {
    // work[3] is the step of a chain of 358, 358 and 351. A table roll of 40 to 59 starts it and
    // sets 1, step 1 uses 358 and sets 2, and step 2 uses 351 and sets 0. The chain's target roll
    // has a gap: 25 to 49 is slot 1, 85 to 96 slot 2 and 97 to 99 slot 3, but 50 to 84 keeps the
    // slot in work[0], which is why that row expects 2.
    const TurnCase cases[] = {
        {.id = 162, .draws = {R(0, 39), T(50, 84)}, .skill = 364, .target = 1},
        // 364 on an empty slot falls to the chain's start, whose gapped pick keeps slot 1 for 50..84.
        {.id = 162,
         .draws = {R(0, 39), T(0, 49), T(25, 49)},
         .skill = 358,
         .target = 1,
         .front = {X, 1, 2, 3},
         .after = {{3, 1}}},
        {.id = 162, .draws = {R(40, 59), T(85, 96)}, .skill = 358, .target = 2, .after = {{3, 1}}},
        {.id = 162, .draws = {R(60, 79)}, .skill = 354, .target = U},
        {.id = 162, .draws = {R(80, 99)}, .skill = 365, .target = U},
        {.id = 162,
         .draws = {R(0, 99), T(50, 84)},
         .skill = 358,
         .target = 2,
         .work = {{0, 2}, {3, 1}},
         .after = {{3, 2}}},
        {.id = 162,
         .draws = {R(0, 99), T(97, 99)},
         .skill = 351,
         .target = 3,
         .work = {{3, 2}},
         .after = {{3, 0}}},
        // An empty chain pick hands the turn to the table and keeps the step.
        {.id = 162,
         .draws = {R(60, 79), T(0, 24)},
         .skill = 354,
         .target = U,
         .front = {X, 1, 2, 3},
         .work = {{3, 1}},
         .after = {{3, 1}}},
        // A fresh start during a chain (after the chain's own pick found an empty slot) sets the step
        // back to 1.
        {.id = 162,
         .draws = {R(40, 59), T(0, 24), T(25, 49)},
         .skill = 358,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 2}},
         .after = {{3, 1}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesFloors16To20, FloorTwentyLeaders) {
    // Hp limits are tried on both sides: 160 uses 362 at 79999 and its table at 80000, 165 changes
    // at 100000 and 166 at 120000. For 164 work[3] counts passes, and the rows put 346 on passes
    // 1, 7 and 14. For 167 the raised count modulo 3 picks the table: 2 becomes 3, remainder 0,
    // the table with 302; after the empty pick it becomes 4, remainder 1, the table where 15 to 29
    // is 124.
    const TurnCase cases[] = {
        {.id = 160, .draws = {R(0, 99)}, .skill = 362, .target = 0, .hp = 79999},
        {.id = 160, .draws = {R(0, 49), T(0, 49)}, .skill = 361, .target = 0, .hp = 80000},
        {.id = 160, .draws = {R(50, 99)}, .skill = 360, .target = 0, .hp = 80000},
        {.id = 164, .draws = {R(0, 99)}, .skill = 346, .target = U, .after = {{3, 1}}},
        {.id = 164, .draws = {R(0, 99)}, .skill = 346, .target = U, .work = {{3, 13}}},
        {.id = 164, .draws = {R(0, 14), T(0, 49)}, .skill = 0, .target = 0, .work = {{3, 1}}},
        {.id = 164,
         .draws = {R(0, 14), T(0, 49), T(50, 84)},
         .skill = 364,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 1}}},
        {.id = 164, .draws = {R(15, 59), T(97, 99)}, .skill = 364, .target = 3, .work = {{3, 1}}},
        {.id = 164, .draws = {R(60, 79)}, .skill = 356, .target = U, .work = {{3, 1}}},
        {.id = 164, .draws = {R(80, 99)}, .skill = 354, .target = U, .work = {{3, 1}}},
        // A re-roll counts: the pass after an empty pick is the 7th.
        {.id = 164,
         .draws = {R(15, 59), T(0, 49), R(0, 99)},
         .skill = 346,
         .target = U,
         .front = {X, 1, 2, 3},
         .work = {{3, 5}},
         .after = {{3, 7}}},
        {.id = 165, .draws = {R(0, 19), T(0, 49)}, .skill = 302, .target = 0, .hp = 100000},
        {.id = 165, .draws = {R(20, 39), T(50, 84)}, .skill = 127, .target = 1, .hp = 100000},
        {.id = 165, .draws = {R(40, 59), T(85, 96)}, .skill = 335, .target = 2, .hp = 100000},
        {.id = 165, .draws = {R(60, 79)}, .skill = 333, .target = 0, .hp = 100000},
        {.id = 165, .draws = {R(80, 99)}, .skill = 368, .target = 0, .hp = 100000},
        {.id = 165, .draws = {R(0, 19), T(0, 49)}, .skill = 302, .target = 0, .hp = 99999},
        {.id = 165, .draws = {R(20, 39)}, .skill = 367, .target = 0, .hp = 99999},
        {.id = 165, .draws = {R(60, 79)}, .skill = 369, .target = 0, .hp = 99999},
        {.id = 166, .draws = {R(0, 99), T(45, 79)}, .skill = 370, .target = 1, .hp = 119999},
        {.id = 166,
         .draws = {R(66, 99), T(0, 44)},
         .skill = 333,
         .target = 1,
         .front = {X, 1, 2, 3},
         .hp = 119999},
        {.id = 166, .draws = {R(0, 32), T(95, 99)}, .skill = 335, .target = 3, .hp = 120000},
        {.id = 166, .draws = {R(33, 65), T(0, 44)}, .skill = 302, .target = 0, .hp = 120000},
        {.id = 166, .draws = {R(66, 99)}, .skill = 333, .target = 0, .hp = 120000},
        {.id = 167, .draws = {R(0, 14)}, .skill = 129, .target = 0, .after = {{3, 1}}},
        {.id = 167, .draws = {R(45, 59)}, .skill = 153, .target = 0},
        {.id = 167, .draws = {R(80, 99)}, .skill = 155, .target = 0},
        {.id = 167, .draws = {R(0, 24)}, .skill = 363, .target = 0, .work = {{3, 1}}},
        {.id = 167, .draws = {R(50, 74)}, .skill = 150, .target = 0, .work = {{3, 1}}},
        {.id = 167, .draws = {R(75, 99)}, .skill = 156, .target = 0, .front = {X, 1, 2, 3}, .work = {{3, 1}}},
        {.id = 167, .draws = {R(0, 32), T(50, 84)}, .skill = 302, .target = 1, .work = {{3, 2}}},
        {.id = 167, .draws = {R(33, 65), T(0, 49)}, .skill = 127, .target = 0, .work = {{3, 2}}},
        {.id = 167, .draws = {R(66, 99)}, .skill = 356, .target = 0, .work = {{3, 2}}},
        // An empty pick on a table-0 turn: the next pass is taken from table 1.
        {.id = 167,
         .draws = {R(0, 32), T(0, 49), R(15, 29)},
         .skill = 124,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 2}},
         .after = {{3, 4}}},
    };
    // With slot 0 empty, 167 still expects target 0 for 156 but 1 for 124, so not all of its
    // skills move on to the first member standing.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesFloors16To20, TheSovereignsBladeHardensForGood) {
    ContentRig rig;
    rig.SetFront(0, 1, 2, 3);
    const std::unique_ptr<CEnemy> e = MakeEnemy(165, &rig.battle);
    EXPECT_EQ(e->debuffResist, 15);
    // One below the limit of 100000, so the roll of 60 to 79 is read from the lower table and
    // gives 369. That turn takes debuffResist from 15 to 24.
    e->hp = 99999;
    PlayTurn(rig, *e, std::vector<Draw>{R(60, 79)});
    EXPECT_EQ(e->debuffResist, 24);
    // Above the limit again, the same roll gives 333 from the upper table. The resistance has to
    // stay at 24, unlike the magic of 140, which goes back on its next turn.
    e->hp = 150000;
    PlayTurn(rig, *e, std::vector<Draw>{R(60, 79)});
    EXPECT_EQ(e->debuffResist, 24);
}

TEST(EnemiesFloors16To20, TheThroneCaptainSummonsAndChains) {
    // Hp of the partners, above the limit of 188,000 while the captain is at 187,999. Its extra
    // draws are still made, so the limit is read from its own hp.
    const int guard = 200000;
    // Below the limit the draws come in the order roll, chance of 372, chance of the summons. With
    // even draws that makes 20 % for 372, 15 % of the remaining 80 %, or 12 %, for 373, and 68 %
    // for the rest. The chain is tried next, and the table comes last with the first roll. The
    // table's 358 sets work[3] to 1, steps 1 to 4 repeat 358, and step 5 uses 351 and returns to
    // 0. An empty pick leaves the step as it was.
    const TurnCase cases[] = {
        {.id = 168, .draws = {R(0, 19), T(50, 84)}, .skill = 364, .target = 1},
        {.id = 168, .draws = {R(20, 39), T(85, 96)}, .skill = 371, .target = 2},
        {.id = 168, .draws = {R(40, 59), T(0, 24)}, .skill = 358, .target = 0, .after = {{3, 1}}},
        {.id = 168, .draws = {R(60, 79)}, .skill = 144, .target = U},
        {.id = 168, .draws = {R(80, 99)}, .skill = 198, .target = U},
        // Below 188,000: 372 at 20 %, then (fewer than three enemies) the summons at 15 %.
        {.id = 168, .draws = {R(0, 99), C(0, 19)}, .skill = 372, .target = U, .hp = 187999},
        {.id = 168, .draws = {R(0, 99), C(20, 99), C(0, 14)}, .skill = 373, .target = 0, .hp = 187999},
        {.id = 168,
         .draws = {R(60, 79), C(20, 99), C(15, 99)},
         .skill = 144,
         .target = U,
         .hp = 187999,
         .partners = 0b0010,
         .partnerHp = guard},
        // Three enemies present: no summons and no draw for it.
        {.id = 168,
         .draws = {R(60, 79), C(20, 99)},
         .skill = 144,
         .target = U,
         .hp = 187999,
         .partners = 0b0110,
         .partnerHp = guard},
        {.id = 168, .draws = {R(60, 79)}, .skill = 144, .target = U, .hp = 188000},
        // The chain: five 358, then 351.
        {.id = 168,
         .draws = {R(0, 99), T(85, 96)},
         .skill = 358,
         .target = 2,
         .work = {{3, 3}},
         .after = {{3, 4}}},
        {.id = 168,
         .draws = {R(0, 99), T(0, 24)},
         .skill = 351,
         .target = 0,
         .work = {{3, 5}},
         .after = {{3, 0}}},
        {.id = 168,
         .draws = {R(60, 79), T(0, 24)},
         .skill = 144,
         .target = U,
         .front = {X, 1, 2, 3},
         .work = {{3, 2}},
         .after = {{3, 2}}},
        // A summons turn leaves the chain waiting.
        {.id = 168,
         .draws = {R(0, 99), C(20, 99), C(0, 14)},
         .skill = 373,
         .target = 0,
         .hp = 100000,
         .work = {{3, 2}},
         .after = {{3, 2}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesFloors16To20, TheAbyssalWyrmStrikesMoreOftenAsItWeakens) {
    // work[3] and hp together decide whether 358 comes before the table. At 200000 hp the table is
    // reached with the counter at 1, at 150000 a counter of 1 still gives 358 and 2 gives the
    // table, and at 99999 a counter of 2 still gives 358 and 3 gives the table. The table itself
    // changes too: a roll of 66 to 74 is 374 at 200000 and 375 at 99999.
    const TurnCase cases[] = {
        {.id = 169, .draws = {R(0, 99), T(25, 49)}, .skill = 358, .target = 1, .hp = 200000},
        {.id = 169,
         .draws = {R(0, 24), T(45, 79)},
         .skill = 302,
         .target = 1,
         .hp = 200000,
         .work = {{3, 1}}},
        {.id = 169,
         .draws = {R(25, 49), T(50, 74)},
         .skill = 351,
         .target = 2,
         .hp = 200000,
         .work = {{3, 1}}},
        {.id = 169, .draws = {R(50, 74)}, .skill = 374, .target = 0, .hp = 200000, .work = {{3, 1}}},
        {.id = 169, .draws = {R(75, 99)}, .skill = 333, .target = 0, .hp = 200000, .work = {{3, 1}}},
        // Empty picks of the first two branches go on to the last table with the same roll.
        {.id = 169,
         .draws = {R(0, 24), T(0, 44), T(45, 79)},
         .skill = 335,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 1}}},
        {.id = 169,
         .draws = {R(25, 32), T(0, 24), T(80, 94)},
         .skill = 335,
         .target = 2,
         .front = {X, 1, 2, 3},
         .work = {{3, 1}}},
        {.id = 169,
         .draws = {R(33, 49), T(0, 24), T(95, 99)},
         .skill = 302,
         .target = 3,
         .front = {X, 1, 2, 3},
         .work = {{3, 1}}},
        // An empty 358 pick goes on to the table with the same roll.
        {.id = 169,
         .draws = {R(50, 74), T(0, 24)},
         .skill = 374,
         .target = 1,
         .front = {X, 1, 2, 3},
         .hp = 200000},
        {.id = 169,
         .draws = {R(0, 99), T(75, 99)},
         .skill = 358,
         .target = 3,
         .hp = 150000,
         .work = {{3, 1}}},
        {.id = 169, .draws = {R(50, 74)}, .skill = 374, .target = 0, .hp = 150000, .work = {{3, 2}}},
        {.id = 169, .draws = {R(0, 99), T(0, 24)}, .skill = 358, .target = 0, .hp = 99999, .work = {{3, 2}}},
        {.id = 169, .draws = {R(0, 32)}, .skill = 374, .target = 0, .hp = 99999, .work = {{3, 3}}},
        {.id = 169, .draws = {R(33, 65)}, .skill = 369, .target = 0, .hp = 99999, .work = {{3, 7}}},
        {.id = 169, .draws = {R(66, 99)}, .skill = 375, .target = 0, .hp = 99999, .work = {{3, 3}}},
    };
    // The rows with slot 0 empty split the 351 band of 25 to 49 at 33, because the last table has
    // its own edge there. A roll of 30 fails on 351 and ends in 335, while 40 fails on 351 and
    // ends in 302, each with a second target roll.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

}  // namespace
