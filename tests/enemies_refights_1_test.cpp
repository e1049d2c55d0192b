// Enemies 183 to 190 and 284 to 291 (echoes of the first fathoms' bosses and their primal shapes):
// rows and turn logic under chosen draws.
#include <gtest/gtest.h>

#include <memory>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "support/enemy_rows.h"
#include "support/enemy_turns.h"

namespace {

// Checks the turn choices of paired enemies, where an echo and its primal shape share their skill
// tables but have HP bounds of their own. A row sets up one turn completely: HP, modifiers, work
// cells, standing front members, and, for enemies that fight in groups, which partners stand and
// which slot acts. The draws are listed in the order the turn asks for them, so the rows also fix
// when a chance or a target is drawn. Where a bound decides, rows stand on both sides of it.
constexpr int X = kNone;
// Expected where the chosen skill leaves the target unwritten. It has to differ from 0, which is a
// real slot and the expected value of many other rows.
constexpr int U = kUntouchedTarget;
// Used in the buffs lists, whose entries read slot, modifier, value: {0, kAtk, 24} puts the attack
// modifier of enemy slot 0 at 24.
constexpr int kAtk = BuffIndex::atk;
constexpr int kMnd = BuffIndex::mnd;

TEST(EnemiesRefightsOne, RowsHoldTheirStatistics) {
    // clang-format off
    // id, level, maxHp, atk, def, mag, mnd, spd, resistances, poison, paralysis, death, debuff, exp, sp,
    // drop, rate; then eva, maxMp and image.
    const StatsCase cases[] = {
        {284, 400, 16000000, 58000, 280000, 7206624, 0, 900, {150, 75, 100, 150, 130, 110},
         0, 31, 50, 28, 626000, 168000, 124, 50, 160, {}, "img/Enemy_BOSS_WellWitch.png"},
        {185, 154, 1320000, 16800, 12000, 16800, 12000, 360, {65, 250, 100, 120, 120, 120},
         0, 50, 50, 24, 154000, 108000, 255, 0, 20, {}, "img/Enemy_BOSS_ShaftWyrm.png"},
        {287, 158, 12800000, 68000, 210000, 40, 70000, 818, {100, 100, 100, 100, 100, 100},
         8, 32, 50, 50, 780000, 208000, 131, 50, 0, 1000, "img/Enemy_BOSS_QuarryGolem.png"},
        {188, 160, 1000000, 200, 8000, 16000, 32000, 360, {100, 100, 100, 100, 500, 65},
         0, 24, 50, 24, 208000, 150000, 255, 0, 160, 100, "img/Enemy_BOSS_BellWraith.png"},
        {291, 400, 8000000, 80, 0, 54000, 280000, 560, {150, 150, 150, 150, 150, 150},
         0, 50, 50, 16, 0, 0, 255, 0, 4, 100, "img/Enemy_BOSS_DrownedChanter.png"},
    };
    // clang-format on
    CheckStatsCases(cases);
    ContentRig rig;
    // Starting MP has no column in the table above. The enemy is a temporary that lives until the
    // comparison is finished, so nothing needs to hold it.
    EXPECT_EQ(MakeEnemy(183, &rig.battle)->mp, 1000);
    EXPECT_EQ(MakeEnemy(285, &rig.battle)->mp, 1000);
}

TEST(EnemiesRefightsOne, EveryIdIsBuiltWithANameOfItsOwn) {
    ExpectBuiltWithNamesOfTheirOwn(183, 190);
    ExpectBuiltWithNamesOfTheirOwn(284, 291);
}

// Below a fifth of maximum HP, for 284 that is 16000000 / 5 = 3200000, a chance of 15 in 100 comes
// before the action roll. A hit gives 110 with no further draw and raises work[3]; a miss leaves
// the count and goes on to the roll. At a count of 3 the chance isn't drawn any more, so 110 comes
// at most three times.
TEST(EnemiesRefightsOne, TheWitchSavesItsLastResortForLowHp) {
    // Skills 106 and 364 split the target draw in another way than 105: here 40..69 is slot 1 and
    // 90..99 is slot 3. Draw 45 would be slot 0 for 105 but is slot 1 for 106.
    const TurnCase cases[] = {
        {.id = 183, .draws = {R(0, 9), T(0, 49)}, .skill = 0, .target = 0},
        {.id = 183, .draws = {R(10, 29), T(50, 84)}, .skill = 105, .target = 1},
        {.id = 183, .draws = {R(30, 50), T(40, 69)}, .skill = 106, .target = 1},
        {.id = 183, .draws = {R(51, 70), T(90, 99)}, .skill = 364, .target = 3},
        {.id = 183, .draws = {R(71, 90)}, .skill = 355, .target = 0},
        {.id = 183, .draws = {R(91, 99)}, .skill = 354, .target = 0},
        // An empty pick starts a new pass.
        {.id = 183,
         .draws = {R(0, 9), T(0, 49), R(91, 99)},
         .skill = 354,
         .target = 1,
         .front = {X, 1, 2, 3}},
        // Below a fifth of its HP a chance of 15 in 100, drawn before the action roll.
        {.id = 183, .draws = {C(0, 14)}, .skill = 110, .target = 0, .hp = 399999, .after = {{3, 1}}},
        {.id = 183,
         .draws = {C(15, 99), R(71, 90)},
         .skill = 355,
         .target = 0,
         .hp = 399999,
         .after = {{3, 0}}},
        {.id = 183, .draws = {R(71, 90)}, .skill = 355, .target = 0, .hp = 400000},
        {.id = 183, .draws = {R(91, 99)}, .skill = 354, .target = 0, .hp = 1, .work = {{3, 3}}},
        {.id = 284,
         .draws = {C(0, 14)},
         .skill = 110,
         .target = 0,
         .hp = 3199999,
         .work = {{3, 2}},
         .after = {{3, 3}}},
        {.id = 284, .draws = {R(71, 90)}, .skill = 355, .target = 0, .hp = 3200000},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// 184 and 285 change at 600000 and 3600000 HP, 185 and 286 at 528000 and 4480000; on the bound
// itself the upper table still holds. Under it, 184 looks at its own attack modifier before it
// uses the roll, while 185 goes straight to its second table.
TEST(EnemiesRefightsOne, TheMatriarchAndTheWyrmChangeTablesByHp) {
    // Rows that want the lower table of 184 or 285 must set the modifier to 25 or more, because 24
    // already forces 109. Skill 107 aims in two ways: from the upper table it takes the first
    // member standing with no draw, slot 2 when 0 and 1 are gone, and from the lower one it makes
    // a weighted pick.
    const TurnCase cases[] = {
        {.id = 184, .draws = {R(0, 14), T(0, 49)}, .skill = 0, .target = 0},
        {.id = 184, .draws = {R(15, 54)}, .skill = 108, .target = U, .hp = 600000},
        {.id = 184, .draws = {R(55, 99)}, .skill = 107, .target = 2, .front = {X, X, 2, 3}},
        // Below 600,000 HP: its own attack modifier below 25 calls for skill 109 whatever the roll.
        {.id = 184, .draws = {R(0, 99)}, .skill = 109, .target = 0, .hp = 599999, .buffs = {{0, kAtk, 24}}},
        {.id = 184,
         .draws = {R(0, 74), T(85, 96)},
         .skill = 107,
         .target = 2,
         .hp = 599999,
         .buffs = {{0, kAtk, 25}}},
        {.id = 184, .draws = {R(75, 99)}, .skill = 108, .target = U, .hp = 599999, .buffs = {{0, kAtk, 25}}},
        {.id = 285, .draws = {R(75, 99)}, .skill = 108, .target = U, .hp = 3599999, .buffs = {{0, kAtk, 40}}},
        {.id = 285, .draws = {R(55, 99)}, .skill = 107, .target = 0, .hp = 3600000},
        {.id = 185, .draws = {R(0, 14), T(0, 49)}, .skill = 0, .target = 0},
        {.id = 185, .draws = {R(15, 35), T(25, 49)}, .skill = 114, .target = 1},
        {.id = 185, .draws = {R(36, 75), T(75, 99)}, .skill = 116, .target = 3},
        {.id = 185, .draws = {R(76, 99)}, .skill = 117, .target = U, .hp = 528000},
        {.id = 185, .draws = {R(0, 19), T(50, 74)}, .skill = 116, .target = 2, .hp = 527999},
        {.id = 185, .draws = {R(20, 50)}, .skill = 117, .target = U, .hp = 527999},
        {.id = 185, .draws = {R(51, 80)}, .skill = 118, .target = U, .hp = 527999},
        {.id = 185, .draws = {R(81, 99)}, .skill = 394, .target = U, .hp = 527999},
        {.id = 286, .draws = {R(81, 99)}, .skill = 394, .target = U, .hp = 4479999},
        {.id = 286, .draws = {R(76, 99)}, .skill = 117, .target = U, .hp = 4480000},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Each of the two has one table for when its partner stands and another for when it is alone. With
// the priest present, the golem's 123 sets work[10], and its next turn is 121 on any roll, which
// clears the cell. Once the priest is gone the cell is neither read nor cleared.
TEST(EnemiesRefightsOne, TheGolemAndThePriestWatchEachOther) {
    // In partners, bit n stands for enemy slot n, so 0b0001 is the priest in slot 0 and 0b0010 the
    // golem in slot 1. The pair choice splits one draw between two members: with four standing,
    // 0..50 is slot 1 and 51..99 slot 0. In these rows work[3] ends as the number standing, 4 or
    // 1, and work[4] as the place chosen; with slot 2 alone, 0..50 gives place 0 and target 2.
    const TurnCase cases[] = {
        // The golem in slot 1 with the priest in slot 0: the pair choice.
        {.id = 186,
         .draws = {R(0, 19), T(51, 99)},
         .skill = 0,
         .target = 0,
         .partners = 0b0001,
         .actorSlot = 1,
         .after = {{3, 4}, {4, 0}}},
        {.id = 186,
         .draws = {R(20, 69), T(0, 50)},
         .skill = 119,
         .target = 1,
         .partners = 0b0001,
         .actorSlot = 1,
         .after = {{3, 4}, {4, 1}}},
        {.id = 186,
         .draws = {R(0, 19), T(0, 50)},
         .skill = 0,
         .target = 2,
         .front = {X, X, 2, X},
         .partners = 0b0001,
         .actorSlot = 1,
         .after = {{3, 1}, {4, 0}}},
        {.id = 186, .draws = {R(70, 89)}, .skill = 122, .target = U, .partners = 0b0001, .actorSlot = 1},
        {.id = 186,
         .draws = {R(90, 99)},
         .skill = 123,
         .target = 1,
         .partners = 0b0001,
         .actorSlot = 1,
         .after = {{10, 1}}},
        {.id = 287,
         .draws = {R(0, 99)},
         .skill = 121,
         .target = U,
         .work = {{10, 1}},
         .partners = 0b0001,
         .actorSlot = 1,
         .after = {{10, 0}}},
        // The priest gone: its own table, and the follow-up flag is no longer looked at.
        {.id = 186, .draws = {R(0, 24), T(0, 24)}, .skill = 119, .target = 0, .actorSlot = 1},
        {.id = 186, .draws = {R(25, 49)}, .skill = 120, .target = 1, .front = {X, 1, 2, 3}, .actorSlot = 1},
        {.id = 186, .draws = {R(50, 74)}, .skill = 121, .target = U, .actorSlot = 1},
        {.id = 186,
         .draws = {R(75, 99)},
         .skill = 122,
         .target = U,
         .work = {{10, 1}},
         .actorSlot = 1,
         .after = {{10, 1}}},
        // The priest in slot 0 with the golem in slot 1.
        {.id = 187, .draws = {R(0, 49)}, .skill = 124, .target = U, .partners = 0b0010},
        {.id = 187, .draws = {R(50, 69)}, .skill = 363, .target = U, .partners = 0b0010},
        {.id = 187, .draws = {R(70, 94), T(75, 99)}, .skill = 125, .target = 3, .partners = 0b0010},
        {.id = 288, .draws = {R(95, 99)}, .skill = 126, .target = 1, .partners = 0b0010},
        {.id = 187, .draws = {R(0, 9)}, .skill = 124, .target = U},
        {.id = 187, .draws = {R(10, 59)}, .skill = 394, .target = U},
        {.id = 187, .draws = {R(60, 79)}, .skill = 398, .target = 0},
        {.id = 288, .draws = {R(80, 99)}, .skill = 198, .target = U},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Every pass draws the action roll and then the shortcut chance, even when HP is too low for the
// shortcut. A chance of 0..69 gives 134 only from 15000 HP up, or 3500000 for 289; below that the
// hit is ignored and the roll picks from the table.
TEST(EnemiesRefightsOne, TheWraithsShortcutNeedsItsHp) {
    // The longest row follows two empty picks. Roll 0..14 with a hit tries 134 and finds slot 0
    // gone, then the table's own 134 for that roll picks again and misses too. Only this second
    // miss starts a new pass, with a new roll and a new chance, which ends in 135.
    const TurnCase cases[] = {
        {.id = 188, .draws = {R(60, 99), C(0, 69), T(0, 49)}, .skill = 134, .target = 0},
        {.id = 188, .draws = {R(15, 59), C(70, 99)}, .skill = 135, .target = U},
        {.id = 188, .draws = {R(60, 99), C(70, 99)}, .skill = 136, .target = U},
        {.id = 188, .draws = {R(0, 14), C(70, 99), T(50, 84)}, .skill = 134, .target = 1},
        // An empty shortcut pick goes on to the table with the same roll; the table's pick re-rolls.
        {.id = 188,
         .draws = {R(60, 99), C(0, 69), T(0, 49)},
         .skill = 136,
         .target = U,
         .front = {X, 1, 2, 3}},
        {.id = 188,
         .draws = {R(0, 14), C(0, 69), T(0, 49), T(0, 49), R(15, 59), C(70, 99)},
         .skill = 135,
         .target = U,
         .front = {X, 1, 2, 3}},
        // The second draw is made whatever the HP.
        {.id = 188, .draws = {R(60, 99), C(0, 69)}, .skill = 136, .target = U, .hp = 14999},
        {.id = 188, .draws = {R(60, 99), C(0, 69), T(97, 99)}, .skill = 134, .target = 3, .hp = 15000},
        {.id = 289, .draws = {R(15, 59), C(0, 69)}, .skill = 135, .target = U, .hp = 3499999},
        {.id = 289, .draws = {R(15, 59), C(0, 69), T(0, 49)}, .skill = 134, .target = 0, .hp = 3500000},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// The captain looks at slot 2 first: if it stands, 0..29 and 30..59 give 139 and 145, whoever else
// is there. If only slot 1 or 3 stands, a second table applies, and with nobody left a third with
// equal quarters. The same roll of 30..49 thus means 145 with slot 2 present and 150 in the other
// two tables.
TEST(EnemiesRefightsOne, TheCaptainAndItsChanter) {
    // The chanter's draws are written out as highest value, then the range tested: {5, 0, 5} is a
    // roll from 0 to 5 with each result allowed. The roll is made even when slot 2's mind modifier
    // is under 50 and forces 151. From 50 up, or with slot 2 gone, it counts: 0 gives 129, 1 gives
    // 124, 3 gives 153 and 5 gives 155.
    const TurnCase cases[] = {
        {.id = 189, .draws = {R(0, 29), T(0, 24)}, .skill = 139, .target = 0, .partners = 0b0110},
        {.id = 189, .draws = {R(30, 59), T(75, 99)}, .skill = 145, .target = 3, .partners = 0b0100},
        // With slot 2 standing, 60..99 meets the dead test of a roll below 40 and starts a new pass.
        {.id = 189, .draws = {R(60, 99), R(0, 29), T(25, 49)}, .skill = 139, .target = 1, .partners = 0b0100},
        {.id = 290,
         .draws = {R(60, 99), R(60, 99), R(30, 59), T(50, 74)},
         .skill = 145,
         .target = 2,
         .partners = 0b1110},
        {.id = 189, .draws = {R(0, 29), T(50, 84)}, .skill = 146, .target = 1, .partners = 0b0010},
        {.id = 189, .draws = {R(30, 59)}, .skill = 150, .target = U, .partners = 0b1010},
        {.id = 189, .draws = {R(60, 89)}, .skill = 147, .target = U, .partners = 0b0010},
        {.id = 189, .draws = {R(90, 99)}, .skill = 148, .target = U, .partners = 0b1000},
        {.id = 189, .draws = {R(0, 24), T(85, 96)}, .skill = 149, .target = 2},
        {.id = 189, .draws = {R(25, 49)}, .skill = 150, .target = U},
        {.id = 189, .draws = {R(50, 74)}, .skill = 147, .target = U},
        {.id = 290, .draws = {R(75, 99)}, .skill = 148, .target = U},
        // The chanter in slot 1 rolls 0..5, but keeps raising slot 2's mind while it is below 50.
        {.id = 190, .draws = {{5, 0, 5}}, .skill = 151, .target = 2, .partners = 0b0101, .actorSlot = 1},
        {.id = 190,
         .draws = {{5, 0, 5}},
         .skill = 151,
         .target = 2,
         .partners = 0b0100,
         .buffs = {{2, kMnd, 49}},
         .actorSlot = 1},
        {.id = 190,
         .draws = {{5, 0, 0}},
         .skill = 129,
         .target = U,
         .partners = 0b0101,
         .buffs = {{2, kMnd, 50}},
         .actorSlot = 1},
        {.id = 291,
         .draws = {{5, 5, 5}},
         .skill = 155,
         .target = U,
         .partners = 0b0101,
         .buffs = {{2, kMnd, 50}},
         .actorSlot = 1},
        {.id = 190, .draws = {{5, 3, 3}}, .skill = 153, .target = U, .partners = 0b0001, .actorSlot = 1},
        {.id = 190, .draws = {{5, 1, 1}}, .skill = 124, .target = U, .actorSlot = 1},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

}  // namespace
