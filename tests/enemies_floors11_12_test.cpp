// Enemies 92 to 111 (fathoms 11 and 12 and their bosses): rows and turn logic under chosen draws.
#include <gtest/gtest.h>

#include <memory>

#include "battle/enemy.h"
#include "battle/factories.h"
#include "support/enemy_rows.h"
#include "support/enemy_turns.h"

namespace {

// Marks an empty slot in a row's .front list: {X, 1, 2, 3} is a party whose slot 0 is empty, so a
// pick that lands there finds nobody.
constexpr int X = kNone;
// Stands as the expected target in rows that draw no T. It is not the same expectation as 0: other
// rows without a T still expect a definite slot, usually the first member standing.
constexpr int U = kUntouchedTarget;

// Rows are filled by position, and most columns are plain numbers, so two swapped values would
// still compile; count along the column list when editing. In the row of 92, 266 and 220 are exp
// and sp, 54 and 25 the drop and its rate, and the {} and 0 after them eva and maxMp. Some figures
// matter to the turn tests below: 108 has 1,666,666 HP against its limit of 1,000,000, and 105 has
// 240,000 against heal limits of 80,000 and 120,000.
TEST(EnemiesFloors11To12, RowsHoldTheirStatistics) {
    // clang-format off
    // id, level, maxHp, atk, def, mag, mnd, spd, resistances, poison, paralysis, death, debuff, exp, sp,
    // drop, rate; then eva, maxMp and image.
    const StatsCase cases[] = {
        {92, 42, 9800, 1240, 2200, 10, 1100, 108, {60, 60, 100, 100, 100, 100},
         0, 0, 0, 0, 266, 220, 54, 25, {}, 0, "img/Enemy_11F_StreetWarden.png"},
        {103, 45, 12800, 1480, 1800, 1400, 1200, 100, {140, 140, 140, 140, 140, 140},
         0, 0, 0, 0, 300, 300, 18, 30, {}, 0, "img/Enemy_12F_BelltowerGolem.png"},
        {105, 55, 240000, 1080, 2400, 1360, 4800, 152, {65, 100, 100, 100, 80, 100},
         10, 20, 50, 0, 0, 0, 75, 50, {}, 0, "img/Enemy_BOSS_FountainMaiden.png"},
        {108, 100, 1666666, 5500, 15000, 5500, 15000, 250, {100, 100, 100, 100, 100, 100},
         14, 24, 50, 20, 0, 0, 255, 0, {}, 0, "img/Enemy_BOSS_SunkenColossus1.png"},
        {109, 140, 200000, 7500, 12000, 7500, 12000, 660, {100, 100, 100, 100, 100, 100},
         50, 50, 50, 50, 300000, 200000, 255, 0, {}, 0, "img/Enemy_BOSS_SunkenColossus2.png"},
        {110, 45, 200000, 1300, 3000, 2400, 2400, 158, {400, 65, 100, 100, 150, 100},
         0, 24, 50, 20, 6600, 4600, 39, 1024, {}, 0, "img/Enemy_BOSS_LanternEel.png"},
        {111, 12, 12000, 200, 800, 240, 800, 120, {75, 150, 150, 150, 150, 50},
         10, 50, 50, 10, 0, 2000, 46, 1024, {}, 0, "img/Enemy_BOSS_DrownedForeman.png"},
    };
    // clang-format on
    CheckStatsCases(cases);
}

// The statistics above sample seven ids; this call is given the first and last id of the range, so
// that ids without a row there, such as 104, are covered too. Widen the range together with the
// enemies.
TEST(EnemiesFloors11To12, EveryIdIsBuiltWithANameOfItsOwn) {
    ExpectBuiltWithNamesOfTheirOwn(92, 111);
}

// Covers ids 92 to 103; the bosses have tests of their own. R is the roll that chooses the skill
// and T the later draw that chooses the slot, so their order in .draws matters. The slot split
// belongs to the enemy and skill: T(50, 84) means slot 1 under the common 50/85/97 split, while 94
// uses quarters for 170, where T(50, 74) means slot 2. Skill numbers overlap enemy ids: skill 111
// has nothing to do with enemy 111.
TEST(EnemiesFloors11To12, RegularsChooseByTheirBands) {
    const TurnCase cases[] = {
        // The wardens' 45/80/95 picks; with only slot 3 standing the whole pass starts again.
        {.id = 92, .draws = {R(0, 24), T(0, 44)}, .skill = 111, .target = 0},
        {.id = 92, .draws = {R(25, 64), T(45, 79)}, .skill = 127, .target = 1},
        {.id = 92, .draws = {R(65, 99), T(95, 99)}, .skill = 160, .target = 3},
        {.id = 92,
         .draws = {R(0, 24), T(0, 94), R(65, 99), T(95, 99)},
         .skill = 160,
         .target = 3,
         .front = {X, X, X, 3}},
        // Slot 0 for both of its skills; an empty slot 0 gives way to the first member.
        {.id = 93, .draws = {R(0, 49)}, .skill = 301, .target = 0},
        {.id = 93, .draws = {R(50, 99)}, .skill = 113, .target = 0},
        {.id = 93, .draws = {R(0, 49)}, .skill = 301, .target = 2, .front = {X, X, 2, 3}},
        {.id = 94, .draws = {R(0, 29), T(50, 84)}, .skill = 169, .target = 1},
        {.id = 94, .draws = {R(30, 59), T(50, 74)}, .skill = 170, .target = 2},
        {.id = 94, .draws = {R(60, 99)}, .skill = 154, .target = 0},
        {.id = 95, .draws = {R(0, 24), T(0, 49)}, .skill = 0, .target = 0},
        {.id = 95, .draws = {R(25, 59), T(85, 96)}, .skill = 104, .target = 2},
        {.id = 95, .draws = {R(60, 99)}, .skill = 199, .target = 0},
        {.id = 103, .draws = {R(25, 59), T(97, 99)}, .skill = 104, .target = 3},
        {.id = 96, .draws = {R(0, 65), T(45, 79)}, .skill = 0, .target = 1},
        {.id = 96, .draws = {R(66, 99)}, .skill = 180, .target = U},
        {.id = 97, .draws = {R(0, 32)}, .skill = 179, .target = 1, .front = {X, 1, 2, 3}},
        {.id = 97, .draws = {R(33, 65), T(0, 49)}, .skill = 165, .target = 0},
        {.id = 97, .draws = {R(66, 99)}, .skill = 112, .target = U},
        {.id = 98, .draws = {R(0, 49)}, .skill = 301, .target = U},
        {.id = 98, .draws = {R(50, 74)}, .skill = 177, .target = U},
        {.id = 98, .draws = {R(75, 99)}, .skill = 150, .target = U},
        {.id = 99, .draws = {R(0, 29), T(0, 49)}, .skill = 0, .target = 0},
        {.id = 99, .draws = {R(30, 59), T(50, 84)}, .skill = 137, .target = 1},
        {.id = 99, .draws = {R(60, 99)}, .skill = 132, .target = U},
        {.id = 100, .draws = {R(0, 29), T(97, 99)}, .skill = 0, .target = 3},
        {.id = 100, .draws = {R(30, 59), T(0, 49)}, .skill = 111, .target = 0},
        {.id = 100, .draws = {R(60, 99), T(85, 96)}, .skill = 161, .target = 2},
        {.id = 101, .draws = {R(0, 34), T(0, 49)}, .skill = 0, .target = 0},
        {.id = 101, .draws = {R(35, 69)}, .skill = 303, .target = 0},
        {.id = 101, .draws = {R(70, 99)}, .skill = 302, .target = 2, .front = {X, X, 2, 3}},
        {.id = 102, .draws = {R(0, 99), T(50, 84)}, .skill = 0, .target = 1},
    };
    // Fields a row leaves out keep the defaults of TurnCase. Designated initializers must follow
    // the order in which the members are declared, so a new row has to keep the sequence used
    // here, with .front after .target, or it will not compile.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Enemy 104 acts from slot 0. Entries of .buffs are slot, modifier and value, and .partners is a
// bit mask: 0b0110 fills slots 1 and 2. Lowered modifiers are counted into work[3], whatever their
// size: in the first row indexes 0, 3 and 5 count and index 6 does not, giving 3. work[4]
// remembers the guard: 123 sets it, and the next turn answers with 312 and clears it. The plain
// table is 133, 308, 310 and 311 in bands of 25.
TEST(EnemiesFloors11To12, TheFountainGuardWeighsTheTriosWeakness) {
    // Rows with partners all give them this much HP, so the outcomes differ by which slots stand,
    // by modifiers and by the actor's own HP, not by the partners' health.
    const int full = 120000;
    const TurnCase cases[] = {
        // Three lowered modifiers among slots 0 to 2: skill 309 on its own side.
        {.id = 104,
         .draws = {R(0, 99)},
         .skill = 309,
         .target = 0,
         .partners = 0b0110,
         .partnerHp = full,
         .buffs = {{0, 0, -5}, {1, 3, -1}, {2, 5, -20}, {2, 6, -20}},
         .after = {{3, 3}}},
        // Two of them (the one in slot 3 and the cold modifier do not count): its table.
        {.id = 104,
         .draws = {R(25, 49)},
         .skill = 308,
         .target = 0,
         .partners = 0b1110,
         .partnerHp = full,
         .buffs = {{0, 0, -5}, {1, 3, -1}, {3, 1, -20}, {2, 7, -20}},
         .after = {{3, 2}}},
        // Slot 1 empty: a 40 % chance of 312, drawn only then.
        {.id = 104, .draws = {R(50, 74), C(0, 39)}, .skill = 312, .target = 0},
        {.id = 104, .draws = {R(50, 74), C(40, 99)}, .skill = 310, .target = 0},
        // After its guard, 312 whatever the roll.
        {.id = 104,
         .draws = {R(0, 99)},
         .skill = 312,
         .target = 0,
         .work = {{4, 1}},
         .partners = 0b0010,
         .partnerHp = full,
         .after = {{4, 0}}},
        // Guard (123 on itself) below 40,000 HP while slot 1 stands.
        {.id = 104,
         .draws = {R(75, 99), C(0, 9)},
         .skill = 123,
         .target = 0,
         .hp = 39999,
         .partners = 0b0010,
         .partnerHp = full,
         .after = {{4, 1}}},
        {.id = 104,
         .draws = {R(75, 99), C(10, 99)},
         .skill = 311,
         .target = 0,
         .hp = 39999,
         .partners = 0b0010,
         .partnerHp = full},
        {.id = 104,
         .draws = {R(0, 24), T(50, 84)},
         .skill = 133,
         .target = 1,
         .partners = 0b0010,
         .partnerHp = full},
    };
    // Filling slot 1 in the rows for 133, 308 and 311 matters: with it empty the turn would also
    // draw the 40 % chance of 312, as the two rows without partners do, and their .draws would no
    // longer match.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Enemy 105 acts from slot 1 with its partners in slots 0 and 2, hence 0b0101. Here the guard mark
// is work[3], not work[4] as for 104: 123 sets it and the next turn turns it into 317. An empty
// slot 0 gives a 40 % chance of 317, a slot 0 below 80,000 HP a 40 % chance of 316 on it, and a
// slot 2 below 120,000 a 25 % chance of 316 on it.
TEST(EnemiesFloors11To12, TheMaidenHealsTheTrioAndGuards) {
    // Partners at this HP are above both heal limits, 80,000 for slot 0 and 120,000 for slot 2, so
    // the rows for the plain table need no C draw before their skill is settled.
    const int full = 240000;
    // A chance is drawn only when its condition holds, so the single C in a row belongs to
    // whichever condition that row meets. With .partnerHp = 79999 it is slot 0's 40 %; with 119999
    // slot 0 is passed over and the same position in .draws becomes slot 2's 25 %. Changing an HP
    // value can therefore change what a C means.
    const TurnCase cases[] = {
        {.id = 105,
         .draws = {R(0, 99)},
         .skill = 317,
         .target = 0,
         .work = {{3, 1}},
         .partners = 0b0101,
         .partnerHp = full,
         .actorSlot = 1,
         .after = {{3, 0}}},
        {.id = 105,
         .draws = {R(0, 99), C(0, 39)},
         .skill = 317,
         .target = 0,
         .partners = 0b0100,
         .partnerHp = full,
         .actorSlot = 1},
        {.id = 105,
         .draws = {R(0, 99), C(0, 39)},
         .skill = 316,
         .target = 0,
         .partners = 0b0101,
         .partnerHp = 79999,
         .actorSlot = 1},
        // Slot 0 at 119,999 HP is above 80,000; slot 2 is below 120,000.
        {.id = 105,
         .draws = {R(0, 99), C(0, 24)},
         .skill = 316,
         .target = 2,
         .partners = 0b0101,
         .partnerHp = 119999,
         .actorSlot = 1},
        // No enemy in slot 2: nothing drawn for it; its own guard below 60,000 HP.
        {.id = 105,
         .draws = {R(0, 99), C(0, 9)},
         .skill = 123,
         .target = 1,
         .hp = 59999,
         .partners = 0b0001,
         .partnerHp = full,
         .actorSlot = 1,
         .after = {{3, 1}}},
        {.id = 105,
         .draws = {R(0, 19), T(25, 49)},
         .skill = 170,
         .target = 1,
         .partners = 0b0101,
         .partnerHp = full,
         .actorSlot = 1},
        {.id = 105,
         .draws = {R(20, 39)},
         .skill = 165,
         .target = 1,
         .front = {X, 1, 2, 3},
         .partners = 0b0101,
         .partnerHp = full,
         .actorSlot = 1},
        {.id = 105,
         .draws = {R(40, 59), T(0, 49)},
         .skill = 313,
         .target = 0,
         .partners = 0b0101,
         .partnerHp = full,
         .actorSlot = 1},
        {.id = 105,
         .draws = {R(60, 79)},
         .skill = 314,
         .target = 0,
         .partners = 0b0101,
         .partnerHp = full,
         .actorSlot = 1},
        {.id = 105,
         .draws = {R(80, 99)},
         .skill = 315,
         .target = 0,
         .partners = 0b0101,
         .partnerHp = full,
         .actorSlot = 1},
    };
    // When no condition applies, the roll falls through to five bands of 20: 170, 165, 313, 314
    // and 315. Of these, 170 and 313 draw a slot, while 165 goes to the first member, which is
    // slot 1 when slot 0 is empty.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Enemy 106 acts from slot 2. work[3] counts passes, work[4] records that the guard has been spent
// and work[5] asks for 193 on the next turn. Below 40,000 HP the guard comes without a chance draw
// and sets both marks; once work[4] is 1 the same HP leads to the ordinary table. In the last row
// work[3] goes from 6 to 7 on the pick that finds slot 0 empty, then to 8, which brings 196 on
// itself.
TEST(EnemiesFloors11To12, TheGargoyleCountsPassesAndGuardsOnce) {
    // Partner HP is the same in all of these rows; what counts is whether slot 1 is filled. With
    // 0b0001 it is empty, and a 40 % chance of 193 is drawn.
    const int full = 180000;
    const TurnCase cases[] = {
        {.id = 106,
         .draws = {R(0, 99)},
         .skill = 193,
         .target = 0,
         .work = {{5, 1}},
         .partners = 0b0011,
         .partnerHp = full,
         .actorSlot = 2,
         .after = {{5, 0}, {3, 1}}},
        {.id = 106,
         .draws = {R(0, 99)},
         .skill = 196,
         .target = 2,
         .work = {{3, 7}},
         .partners = 0b0011,
         .partnerHp = full,
         .actorSlot = 2},
        {.id = 106,
         .draws = {R(0, 99)},
         .skill = 123,
         .target = 2,
         .hp = 39999,
         .partners = 0b0011,
         .partnerHp = full,
         .actorSlot = 2,
         .after = {{4, 1}, {5, 1}}},
        {.id = 106,
         .draws = {R(80, 84)},
         .skill = 150,
         .target = U,
         .hp = 39999,
         .work = {{4, 1}},
         .partners = 0b0011,
         .partnerHp = full,
         .actorSlot = 2},
        {.id = 106,
         .draws = {R(0, 99), C(0, 39)},
         .skill = 193,
         .target = 0,
         .partners = 0b0001,
         .partnerHp = full,
         .actorSlot = 2},
        {.id = 106,
         .draws = {R(0, 34), T(0, 49)},
         .skill = 194,
         .target = 0,
         .partners = 0b0011,
         .partnerHp = full,
         .actorSlot = 2},
        {.id = 106,
         .draws = {R(35, 79)},
         .skill = 192,
         .target = U,
         .partners = 0b0011,
         .partnerHp = full,
         .actorSlot = 2},
        {.id = 106,
         .draws = {R(85, 99)},
         .skill = 195,
         .target = U,
         .partners = 0b0011,
         .partnerHp = full,
         .actorSlot = 2},
        // A failed pick counts as a pass: the eighth comes within this turn.
        {.id = 106,
         .draws = {R(0, 34), T(0, 49), R(0, 99)},
         .skill = 196,
         .target = 2,
         .front = {X, 1, 2, 3},
         .work = {{3, 6}},
         .partners = 0b0011,
         .partnerHp = full,
         .actorSlot = 2,
         .after = {{3, 8}}},
    };
    // The table behind the special cases is uneven: 194 below 35, 192 up to 79, 150 for 80 to 84
    // only, and 195 from 85. The narrow band for 150 is also the one used to show that a spent
    // guard does not return.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Enemies 107 and 110 share this cycle, with the step held in work[3]: 144, then 104, 111 and 104
// again, after which step 3 returns to 0. The step moves on even when a pick finds an empty slot,
// so the retry uses the next step's skill: from step 1 the turn fails with 104, performs 111 and
// leaves work[3] at 3, two steps further.
TEST(EnemiesFloors11To12, TheLanternEelsWalkTheirCycleWithoutARoll) {
    const TurnCase cases[] = {
        {.id = 107, .draws = {}, .skill = 144, .target = U, .after = {{3, 1}}},
        {.id = 107, .draws = {T(0, 49)}, .skill = 104, .target = 0, .work = {{3, 1}}, .after = {{3, 2}}},
        {.id = 107, .draws = {T(85, 96)}, .skill = 111, .target = 2, .work = {{3, 2}}, .after = {{3, 3}}},
        {.id = 110, .draws = {T(50, 84)}, .skill = 104, .target = 1, .work = {{3, 3}}, .after = {{3, 0}}},
        // An empty step-1 pick: the same turn performs step 2.
        {.id = 107,
         .draws = {T(0, 49), T(50, 84)},
         .skill = 111,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 1}},
         .after = {{3, 3}}},
    };
    // There is no R in any of these rows. Step 0 draws nothing at all, which is why its .draws is
    // empty and its target stays U.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// The limit is strict: at exactly 1,000,000 HP the four bands of 25 still apply, and at 999,999 it
// is 321 for any roll.
TEST(EnemiesFloors11To12, TheColossusChangesBelowAMillion) {
    const TurnCase cases[] = {
        {.id = 108, .draws = {R(0, 24)}, .skill = 140, .target = 0},
        {.id = 108, .draws = {R(25, 49)}, .skill = 322, .target = 0},
        {.id = 108, .draws = {R(50, 74)}, .skill = 199, .target = 0},
        {.id = 108, .draws = {R(75, 99)}, .skill = 324, .target = 0, .hp = 1000000},
        {.id = 108, .draws = {R(0, 99)}, .skill = 321, .target = 0, .hp = 999999},
    };
    // The roll is taken before HP decides the turn, so the row for 321 still lists an R although
    // its value makes no difference.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Enemy 109 keeps its phase in work[3] and the turns spent in the current chain in work[4]. The
// phase runs on without wrapping: 4 and 12 are both sweep phases, and 0, 8 and 16 strike phases, a
// pattern that repeats after eight. A chain that ends resets work[4] to 0 and raises work[3] by
// one. With work[4] at 6 it ends without a chance draw, so a sweep lasts at most seven turns: six
// of 325, then 326.
TEST(EnemiesFloors11To12, TheUnboundColossusRunsItsChains) {
    const TurnCase cases[] = {
        // Sweep chain (phase 4): two sure turns of 325, then a 50 % chance to go on, ending with 326.
        {.id = 109, .draws = {R(0, 99)}, .skill = 325, .target = 0, .work = {{3, 4}}, .after = {{4, 1}}},
        {.id = 109,
         .draws = {R(0, 99), C(0, 49)},
         .skill = 325,
         .target = 0,
         .work = {{3, 4}, {4, 2}},
         .after = {{4, 3}, {3, 4}}},
        {.id = 109,
         .draws = {R(0, 99), C(50, 99)},
         .skill = 326,
         .target = 0,
         .work = {{3, 12}, {4, 5}},
         .after = {{4, 0}, {3, 13}}},
        {.id = 109,
         .draws = {R(0, 99)},
         .skill = 326,
         .target = 0,
         .work = {{3, 4}, {4, 6}},
         .after = {{4, 0}, {3, 5}}},
        // Strike chain (phase 0): 327 on the first member every turn.
        {.id = 109, .draws = {R(0, 99)}, .skill = 327, .target = 1, .front = {X, 1, 2, 3}, .after = {{4, 1}}},
        {.id = 109,
         .draws = {R(0, 99), C(0, 49)},
         .skill = 327,
         .target = 0,
         .work = {{3, 8}, {4, 3}},
         .after = {{4, 4}, {3, 8}}},
        {.id = 109,
         .draws = {R(0, 99), C(50, 99)},
         .skill = 327,
         .target = 0,
         .work = {{4, 3}},
         .after = {{4, 0}, {3, 1}}},
        {.id = 109,
         .draws = {R(0, 99)},
         .skill = 327,
         .target = 0,
         .work = {{3, 16}, {4, 6}},
         .after = {{4, 0}, {3, 17}}},
        // Plain phases.
        {.id = 109, .draws = {R(0, 24)}, .skill = 319, .target = 0, .work = {{3, 1}}, .after = {{3, 2}}},
        {.id = 109, .draws = {R(25, 49)}, .skill = 140, .target = 0, .work = {{3, 7}}, .after = {{3, 8}}},
        {.id = 109, .draws = {R(50, 99)}, .skill = 324, .target = 0, .work = {{3, 5}}},
    };
    // Rows do not inherit state from one another. The strike row without .work expects work[4] to
    // become 1, which holds only if both counters start at 0, whatever the rows before it left
    // behind.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Enemy 111 has no counters or HP limits in these rows, just four bands of 25. Only 125 draws a
// slot; 166, 155 and 138 take the first member, shown by the last row, where slot 1 stands alone.
TEST(EnemiesFloors11To12, TheDrownedForeman) {
    const TurnCase cases[] = {
        {.id = 111, .draws = {R(0, 24), T(97, 99)}, .skill = 125, .target = 3},
        {.id = 111, .draws = {R(25, 49)}, .skill = 166, .target = 0},
        {.id = 111, .draws = {R(50, 74)}, .skill = 155, .target = 0},
        {.id = 111, .draws = {R(75, 99)}, .skill = 138, .target = 1, .front = {X, 1, X, X}},
    };
    // The id 111 here is the enemy; skill 111 in the tables above is unrelated to it.
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

}  // namespace
