// Echoes 191 to 199 and their primal shapes 292 to 300: rows and turn logic under chosen draws.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/spell.h"
#include "platform/platform.h"
#include "support/enemy_rows.h"
#include "support/enemy_turns.h"

namespace {

// Pins down how a group of boss enemies picks a skill and a target on a turn. The table tests
// describe one turn per case: random draws, HP, work counters and formation go in, and the
// expected skill, target slot and counters come out. The remaining turn tests keep one enemy alive
// over several turns, because stages, stances and changed statistics are carried in the enemy
// object itself. Ids come in pairs 101 apart that follow the same rules with their own HP bounds
// and statistics, so the higher id is mainly probed at its bounds.
constexpr int X = kNone;
// Goes with skills such as 158, 187 and 192, whose cases expect that the turn picks no target
// slot.
constexpr int U = kUntouchedTarget;

// The one-off chance of 191..199 that rolls 0..100.
constexpr Draw C100(int lo, int hi) {
    // The first field is the highest value of the roll, so there are 101 outcomes and not 100:
    // C100(0, 24) covers 25 of them and C100(25, 100) the other 76.
    return {100, lo, hi};
}

// One id is taken from each pair, either the echo or its primal shape (191, 293, 294, 194 and so
// on). The other half of a pair is not compared here, so a changed statistic there goes unnoticed
// by this test.
TEST(EnemiesRefightsTwo, RowsHoldTheirStatistics) {
    // clang-format off
    // id, level, maxHp, atk, def, mag, mnd, spd, resistances, poison, paralysis, death, debuff, exp, sp,
    // drop, rate; then eva, maxMp and image.
    const StatsCase cases[] = {
        {191, 162, 240000, 100, 50000, 18282, 50000, 240, {100, 100, 100, 100, 100, 100},
         0, 50, 50, 50, 0, 0, 255, 0, 4, 100, "img/Enemy_BOSS_DrownedMender.png"},
        {293, 15, 8000000, 54000, 280000, 100, 0, 560, {100, 100, 100, 100, 100, 100},
         0, 28, 50, 50, 0, 0, 255, 0, 4, 100, "img/Enemy_BOSS_DrownedGuard.png"},
        {294, 400, 14400000, 82200, 210000, 100, 0, 800, {120, 120, 120, 120, 136, 80},
         0, 30, 50, 50, 808000, 184400, 102, 50, 0, 100, "img/Enemy_BOSS_CoralColossus.png"},
        {194, 166, 1680000, 11000, 16000, 11000, 16000, 402, {60, 500, 100, 500, 160, 100},
         0, 25, 50, 25, 248000, 128000, 255, 0, 40, 100, "img/Enemy_BOSS_Tamsin.png"},
        {296, 400, 10600000, 84320, 112000, 100, 112000, 820, {65, 300, 100, 300, 150, 100},
         0, 30, 50, 24, 744000, 176000, 137, 60, 60, 100, "img/Enemy_BOSS_Hollis.png"},
        {297, 400, 9600000, 40000, 70000, 84000, 0, 698, {120, 120, 120, 120, 400, 70},
         0, 30, 50, 20, 800000, 200000, 134, 60, 40, 100, "img/Enemy_BOSS_FountainGargoyle.png"},
        {197, 120, 240000, 8400, 18000, 100, 6000, 200, {100, 100, 100, 100, 100, 100},
         0, 10, 16, 50, 0, 0, 255, 0, 40, 100, "img/Enemy_BOSS_LanternGuard.png"},
        {299, 348, 1000000, 10, 0, 48000, 140000, 400, {100, 100, 100, 100, 100, 100},
         0, 50, 16, 10, 0, 0, 255, 0, 30, 100, "img/Enemy_BOSS_LanternSeer.png"},
        {300, 172, 4800000, 78000, 500000, 100, 500000, 880, {100, 100, 65, 400, 100, 100},
         0, 50, 50, 10, 812000, 125600, 121, 80, 0, 100, "img/Enemy_BOSS_Juno.png"},
    };
    // clang-format on
    CheckStatsCases(cases);
}

// Unlike the row table above, this covers both halves of the pairs, nine ids in each range.
TEST(EnemiesRefightsTwo, EveryIdIsBuiltWithANameOfItsOwn) {
    ExpectBuiltWithNamesOfTheirOwn(191, 199);
    ExpectBuiltWithNamesOfTheirOwn(292, 300);
}

// A partner below its bound forces 156 whatever the roll. For 191 the bounds are 1,000,000 in slot
// 0 and 240,000 in slots 1 and 3, for 292 they are 8,000,000 and 5,000,000, and a partner exactly
// on its bound is not mended. With slots 1 and 3 both low, slot 1 is served first. With nobody
// low, a roll of 0 to 49 gives 157 on a target drawn in equal quarters, and 50 to 99 gives 158. If
// 157 lands on an empty slot, the whole choice is rolled again.
TEST(EnemiesRefightsTwo, TheMenderHealsItsFormation) {
    // The mender stands in enemy slot 2; slot 0 is mended below a higher bound than slots 1 and 3.
    const TurnCase cases[] = {
        {.id = 191,
         .draws = {R(0, 99)},
         .skill = 156,
         .target = 0,
         .partners = 0b0001,
         .partnerHp = 999999,
         .actorSlot = 2},
        {.id = 191,
         .draws = {R(50, 99)},
         .skill = 158,
         .target = U,
         .partners = 0b0001,
         .partnerHp = 1000000,
         .actorSlot = 2},
        {.id = 191,
         .draws = {R(0, 99)},
         .skill = 156,
         .target = 1,
         .partners = 0b1010,
         .partnerHp = 239999,
         .actorSlot = 2},
        {.id = 191,
         .draws = {R(0, 99)},
         .skill = 156,
         .target = 3,
         .partners = 0b1000,
         .partnerHp = 239999,
         .actorSlot = 2},
        {.id = 191,
         .draws = {R(50, 99)},
         .skill = 158,
         .target = U,
         .partners = 0b1010,
         .partnerHp = 240000,
         .actorSlot = 2},
        // Its own slot is never looked at, however low it stands.
        {.id = 191, .draws = {R(50, 99)}, .skill = 158, .target = U, .hp = 1, .actorSlot = 2},
        {.id = 191, .draws = {R(0, 49), T(25, 49)}, .skill = 157, .target = 1, .actorSlot = 2},
        {.id = 191,
         .draws = {R(0, 49), T(0, 24), R(50, 99)},
         .skill = 158,
         .target = U,
         .front = {X, 1, 2, 3},
         .actorSlot = 2},
        {.id = 292,
         .draws = {R(0, 99)},
         .skill = 156,
         .target = 0,
         .partners = 0b0001,
         .partnerHp = 7999999,
         .actorSlot = 2},
        {.id = 292,
         .draws = {R(0, 99)},
         .skill = 156,
         .target = 1,
         .partners = 0b0010,
         .partnerHp = 4999999,
         .actorSlot = 2},
        {.id = 292,
         .draws = {R(50, 99)},
         .skill = 158,
         .target = U,
         .partners = 0b1010,
         .partnerHp = 5000000,
         .actorSlot = 2},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// The guard stands in slot 3 and looks at slot 2 before it uses its roll: a filled slot whose
// defence modifier is below 50 gets 159, so 49 triggers it and 50 does not. Otherwise the roll
// decides, with 0 to 39 for 302, 40 to 69 for 303 and 70 to 99 for 160.
TEST(EnemiesRefightsTwo, TheGuardShoresUpTheMendersDefence) {
    // A buffs entry reads slot, modifier, value, so {2, BuffIndex::def, 49} gives the enemy side's
    // slot 2 a defence modifier of 49.
    const TurnCase cases[] = {
        {.id = 192,
         .draws = {R(0, 99)},
         .skill = 159,
         .target = 2,
         .partners = 0b0100,
         .buffs = {{2, BuffIndex::def, 49}},
         .actorSlot = 3},
        {.id = 192,
         .draws = {R(0, 39), T(0, 49)},
         .skill = 302,
         .target = 0,
         .partners = 0b0100,
         .buffs = {{2, BuffIndex::def, 50}},
         .actorSlot = 3},
        // An empty slot 2 is not shored up, whatever its row says.
        {.id = 192,
         .draws = {R(40, 69)},
         .skill = 303,
         .target = 0,
         .buffs = {{2, BuffIndex::def, -60}},
         .actorSlot = 3},
        {.id = 192, .draws = {R(70, 99), T(50, 84)}, .skill = 160, .target = 1, .actorSlot = 3},
        {.id = 293,
         .draws = {R(0, 99)},
         .skill = 159,
         .target = 2,
         .partners = 0b0100,
         .buffs = {{2, BuffIndex::def, -10}},
         .actorSlot = 3},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// For 193 the bound is 400,000, and standing exactly on it still counts as above. Above, the bands
// are 0 to 19 for the plain attack, 20 to 39 for 364, 40 to 59 for 175 and 60 to 99 for 174.
// Below, they are 0 to 9 for 174, 10 to 19 for 175 and 20 to 99 for 176. Where a case lists no
// target draw, the first filled front slot is expected, as with 176 on slot 2 when slots 0 and 1
// are empty. 294 switches at 9,000,000.
TEST(EnemiesRefightsTwo, TheColossusChangesItsTableAtItsThreshold) {
    const TurnCase cases[] = {
        {.id = 193, .draws = {R(0, 19), T(50, 84)}, .skill = 0, .target = 1},
        // The attack on an empty slot gives way to 364 with a fresh roll in the same pass.
        {.id = 193,
         .draws = {R(0, 19), T(0, 49), T(50, 84)},
         .skill = 364,
         .target = 1,
         .front = {X, 1, 2, 3}},
        {.id = 193, .draws = {R(20, 39), T(85, 96)}, .skill = 364, .target = 2},
        {.id = 193, .draws = {R(40, 59), T(0, 49)}, .skill = 175, .target = 0},
        {.id = 193, .draws = {R(60, 99)}, .skill = 174, .target = 1, .front = {X, 1, 2, 3}, .hp = 400000},
        {.id = 193, .draws = {R(0, 9), T(97, 99)}, .skill = 174, .target = 3, .hp = 399999},
        {.id = 193, .draws = {R(10, 19), T(0, 49)}, .skill = 175, .target = 0, .hp = 399999},
        {.id = 193, .draws = {R(20, 99)}, .skill = 176, .target = 2, .front = {X, X, 2, 3}, .hp = 399999},
        {.id = 294, .draws = {R(20, 39), T(0, 49)}, .skill = 364, .target = 0, .hp = 9000000},
        {.id = 294, .draws = {R(20, 99)}, .skill = 176, .target = 0, .hp = 8999999},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// The same enemy plays three turns: at full HP, one point below the bound, and back on the bound.
// The object must survive all three, since the raised values live in its own spd and atk fields.
TEST(EnemiesRefightsTwo, TheColossusKeepsTheSpeedAndAttackItTakesBelowItsThreshold) {
    // spd and atk are the values expected once the bound has been crossed, while baseSpd and
    // baseAtk are those it is built with. For 294 the base pair, 800 and 82200, matches its line
    // in the row table.
    struct Case {
        int id, threshold, spd, atk, baseSpd, baseAtk;
    };
    for (const Case c :
         {Case{193, 400000, 400, 51200, 320, 18800}, Case{294, 9000000, 1000, 200000, 800, 82200}}) {
        ContentRig rig;
        rig.SetFront(0, 1, 2, 3);
        const std::unique_ptr<CEnemy> e = MakeEnemy(c.id, &rig.battle);
        // A turn at full HP must leave both statistics alone, otherwise the later checks could not
        // tell a change at the bound from one made on every turn.
        PlayTurn(rig, *e, std::vector<Draw>{R(20, 99)});
        EXPECT_EQ(e->spd, c.baseSpd) << c.id;
        EXPECT_EQ(e->atk, c.baseAtk);
        // One point below is the highest HP that triggers the change, because the comparison is
        // strict.
        e->hp = c.threshold - 1;
        PlayTurn(rig, *e, std::vector<Draw>{R(20, 99)});
        EXPECT_EQ(e->spd, c.spd) << c.id;
        EXPECT_EQ(e->atk, c.atk);
        e->hp = c.threshold;  // healed above it: nothing restores the old values
        PlayTurn(rig, *e, std::vector<Draw>{R(60, 99)});
        EXPECT_EQ(e->spd, c.spd) << c.id;
        EXPECT_EQ(e->atk, c.atk);
    }
}

// work[3] counts passes and goes up before the choice, so a case with 3 in it plays pass 4. The
// shell runs over passes 1 to 4 and 10 to 14, the ward over 5 to 9 and 15 to 19, and the last pass
// of a run ignores the roll: 184 closes a shell, 185 a ward. In between, the shell uses bands
// starting at 0, 15, 60 and 80, the ward at 0, 45, 60 and 80. The 356 case draws no target; its
// expected slot 2 equals the 2 placed in work[0].
TEST(EnemiesRefightsTwo, TamsinAlternatesShellAndWardByPasses) {
    const TurnCase cases[] = {
        {.id = 194, .draws = {R(0, 14), T(0, 49)}, .skill = 0, .target = 0, .after = {{3, 1}}},
        {.id = 194, .draws = {R(15, 59), T(50, 84)}, .skill = 182, .target = 1, .work = {{3, 1}}},
        {.id = 194, .draws = {R(60, 79), T(85, 96)}, .skill = 161, .target = 2, .work = {{3, 10}}},
        {.id = 194, .draws = {R(80, 99)}, .skill = 356, .target = 2, .work = {{0, 2}, {3, 2}}},
        // The first shell holds passes 1 to 4, every later run five passes.
        {.id = 194, .draws = {R(0, 99)}, .skill = 184, .target = 1, .front = {X, 1, 2, 3}, .work = {{3, 3}}},
        {.id = 194, .draws = {R(0, 99)}, .skill = 185, .target = 0, .work = {{3, 8}}},
        {.id = 194, .draws = {R(0, 99)}, .skill = 184, .target = 0, .work = {{3, 13}}},
        {.id = 194, .draws = {R(0, 99)}, .skill = 185, .target = 0, .work = {{3, 18}}},
        {.id = 194, .draws = {R(0, 44)}, .skill = 183, .target = 0, .work = {{3, 4}}},
        {.id = 194, .draws = {R(45, 59)}, .skill = 166, .target = 0, .work = {{3, 5}}},
        {.id = 194, .draws = {R(60, 79)}, .skill = 349, .target = 0, .work = {{3, 6}}},
        {.id = 194, .draws = {R(80, 99)}, .skill = 374, .target = 0, .work = {{3, 7}}},
        // A re-rolled pass counts: the empty pick on pass 3 moves the run on to pass 4.
        {.id = 194,
         .draws = {R(0, 14), T(0, 49), R(0, 99)},
         .skill = 184,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 2}},
         .after = {{3, 4}}},
        {.id = 295, .draws = {R(0, 99)}, .skill = 185, .target = 0, .work = {{3, 8}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Both stances must write both statistics. If the ward wrote just mnd, the high defence of the
// shell would stay on, and the def check after the second turn would fail.
TEST(EnemiesRefightsTwo, TamsinWritesItsStanceIntoDefenceAndMind) {
    struct Case {
        int id, shellDef, shellMnd, wardDef, wardMnd;
    };
    // The ward swaps the two numbers of the shell: 194 goes from 80000 defence and 16000 mind to
    // 16000 and 80000.
    for (const Case c : {Case{194, 80000, 16000, 16000, 80000}, Case{295, 280000, 70000, 70000, 280000}}) {
        ContentRig rig;
        rig.SetFront(0, 1, 2, 3);
        const std::unique_ptr<CEnemy> e = MakeEnemy(c.id, &rig.battle);
        PlayTurn(rig, *e, std::vector<Draw>{R(80, 99)});  // pass 1: the shell
        EXPECT_EQ(e->def, c.shellDef) << c.id;
        EXPECT_EQ(e->mnd, c.shellMnd);
        // Jumps over the rest of the first shell. The count rises to 5 within the next turn, and 5
        // is the first ward pass.
        e->work[3] = 4;
        PlayTurn(rig, *e, std::vector<Draw>{R(80, 99)});  // pass 5: the ward
        EXPECT_EQ(e->def, c.wardDef) << c.id;
        EXPECT_EQ(e->mnd, c.wardMnd);
    }
}

// work[3] counts passes from 1. Passes 1, 12 and 30 give 189 on the actor's own slot, and passes
// 2, 5 and 10 give 190 on the first filled front slot. Pass 30 is a multiple of 5 as well, yet 189
// is expected, so that test has to win over the one for 190. Passes 3, 4 and 7 are free and use
// the roll, with bands starting at 0, 20, 50 and 80 for 186, 187, 188 and 355.
TEST(EnemiesRefightsTwo, TheWatcherCountsItsPasses) {
    const TurnCase cases[] = {
        {.id = 195, .draws = {R(0, 99)}, .skill = 189, .target = 0, .after = {{3, 1}}},
        {.id = 195, .draws = {R(0, 99)}, .skill = 189, .target = 1, .work = {{3, 29}}, .actorSlot = 1},
        {.id = 195, .draws = {R(0, 99)}, .skill = 190, .target = 2, .front = {X, X, 2, 3}, .work = {{3, 1}}},
        {.id = 195, .draws = {R(0, 99)}, .skill = 190, .target = 0, .work = {{3, 9}}},
        {.id = 195, .draws = {R(0, 19), T(50, 84)}, .skill = 186, .target = 1, .work = {{3, 2}}},
        {.id = 195, .draws = {R(20, 49)}, .skill = 187, .target = U, .work = {{3, 2}}},
        {.id = 195, .draws = {R(50, 79)}, .skill = 188, .target = U, .work = {{3, 6}}},
        {.id = 195, .draws = {R(80, 99)}, .skill = 355, .target = U, .work = {{3, 6}}},
        // The re-rolled pass 4 makes the next one pass 5, skill 190's.
        {.id = 195,
         .draws = {R(0, 19), T(0, 49), R(0, 99)},
         .skill = 190,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 3}},
         .after = {{3, 5}}},
        {.id = 296, .draws = {R(0, 99)}, .skill = 189, .target = 0, .work = {{3, 11}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// The order of tests matters here. Pass 1 always calls with 407, or 455 for 297, and leaves no
// follow-up. Later passes first draw the chance of another call, which shrinks as the partner
// slots fill. A call sets work[4], and 193 is the follow-up that clears it. So with one already
// due, C(0, 79) calls again and keeps it waiting, while C(80, 99) pays it off with 193. Only after
// that does the roll count, with bands starting at 0, 35, 70 and 85. Pass 6 gives 196.
TEST(EnemiesRefightsTwo, TheGargoyleCallsTheLanternsWhileFewStandByIt) {
    // The full HP of echo 197 as its row states it.
    const int lantern = 240000;
    const TurnCase cases[] = {
        {.id = 196, .draws = {R(0, 99)}, .skill = 407, .target = 0, .after = {{3, 1}, {4, 0}}},
        {.id = 196, .draws = {R(0, 99)}, .skill = 196, .target = 0, .work = {{3, 5}}},
        // Alone: 80 in 100, even when a follow-up is due; the follow-up waits.
        {.id = 196,
         .draws = {R(0, 99), C(0, 79)},
         .skill = 407,
         .target = 0,
         .work = {{3, 1}},
         .after = {{4, 1}}},
        {.id = 196,
         .draws = {R(0, 99), C(0, 79)},
         .skill = 407,
         .target = 0,
         .work = {{3, 1}, {4, 1}},
         .after = {{4, 1}}},
        {.id = 196,
         .draws = {R(0, 99), C(80, 99)},
         .skill = 193,
         .target = 0,
         .work = {{3, 1}, {4, 1}},
         .after = {{4, 0}}},
        {.id = 196, .draws = {R(0, 34), C(80, 99), T(50, 84)}, .skill = 194, .target = 1, .work = {{3, 1}}},
        // With one lantern 30 in 100, with two 1 in 100, with three never (and nothing is drawn).
        {.id = 196,
         .draws = {R(0, 99), C(0, 29)},
         .skill = 407,
         .target = 0,
         .work = {{3, 1}},
         .partners = 0b0010,
         .partnerHp = lantern,
         .after = {{4, 1}}},
        {.id = 196,
         .draws = {R(35, 69), C(30, 99)},
         .skill = 192,
         .target = U,
         .work = {{3, 1}},
         .partners = 0b0010,
         .partnerHp = lantern},
        {.id = 196,
         .draws = {R(0, 99), C(0, 0)},
         .skill = 407,
         .target = 0,
         .work = {{3, 1}},
         .partners = 0b0110,
         .partnerHp = lantern},
        {.id = 196,
         .draws = {R(70, 84), C(1, 99)},
         .skill = 348,
         .target = U,
         .work = {{3, 1}},
         .partners = 0b0110,
         .partnerHp = lantern},
        {.id = 196,
         .draws = {R(85, 99)},
         .skill = 195,
         .target = U,
         .work = {{3, 1}},
         .partners = 0b1110,
         .partnerHp = lantern},
        {.id = 196,
         .draws = {R(0, 99)},
         .skill = 193,
         .target = 0,
         .work = {{3, 1}, {4, 1}},
         .partners = 0b1110,
         .partnerHp = lantern,
         .after = {{4, 0}}},
        {.id = 297, .draws = {R(0, 99)}, .skill = 455, .target = 0, .after = {{4, 0}}},
        {.id = 297,
         .draws = {R(0, 99), C(0, 79)},
         .skill = 455,
         .target = 0,
         .work = {{3, 1}},
         .after = {{4, 1}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// 197 and 298 split the roll into five bands of 20 for the plain attack, 127, 160, 303 and 368.
// 198 and 299 know two bands, 0 to 39 for 170 and 40 to 59 for 133, and draw their target in equal
// quarters. 303 and 368 draw no target and take the first filled front slot, which is slot 1 in
// the 298 case.
TEST(EnemiesRefightsTwo, TheLanternsCalledUp) {
    const TurnCase cases[] = {
        {.id = 197, .draws = {R(0, 19), T(0, 49)}, .skill = 0, .target = 0, .actorSlot = 1},
        {.id = 197, .draws = {R(20, 39), T(97, 99)}, .skill = 127, .target = 3, .actorSlot = 2},
        {.id = 197, .draws = {R(40, 59), T(50, 84)}, .skill = 160, .target = 1, .actorSlot = 3},
        {.id = 197, .draws = {R(60, 79)}, .skill = 303, .target = 0, .actorSlot = 1},
        {.id = 197, .draws = {R(80, 99)}, .skill = 368, .target = 0, .actorSlot = 1},
        {.id = 298,
         .draws = {R(40, 59), T(0, 49), R(80, 99)},
         .skill = 368,
         .target = 1,
         .front = {X, 1, 2, 3},
         .actorSlot = 1},
        {.id = 198, .draws = {R(0, 39), T(75, 99)}, .skill = 170, .target = 3, .actorSlot = 1},
        {.id = 198, .draws = {R(40, 59), T(0, 24)}, .skill = 133, .target = 0, .actorSlot = 2},
        // A roll of 60 or more chooses nothing: a new pass.
        {.id = 198,
         .draws = {R(60, 99), R(60, 99), R(40, 59), T(25, 49)},
         .skill = 133,
         .target = 1,
         .actorSlot = 3},
        {.id = 299, .draws = {R(60, 99), R(0, 39), T(50, 74)}, .skill = 170, .target = 2, .actorSlot = 1},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Complements the chosen draws with 300 turns of ordinary ones. Rolls of 60 or more start a new
// pass, so a turn may loop several times but must still end in 170 or 133.
TEST(EnemiesRefightsTwo, TheSeerNeverReachesItsLastTwoSkills) {
    for (const int id : {198, 299}) {
        ContentRig rig;
        // The gaps in slots 1 and 3 force target re-rolls, so the run also shows that an empty
        // slot is never chosen.
        rig.SetFront(0, X, 2, X);
        const std::unique_ptr<CEnemy> e = MakeEnemy(id, &rig.battle);
        rig.battle.enemy[1] = e.get();
        // A fixed seed replays the same draws on each run, so a failure can be reproduced.
        SetRandomSeed(7);
        for (int turn = 0; turn < 300; ++turn) {
            // The spell of the previous turn is released before the next choice. Clearing the
            // pointer also matters for the check below: a turn that chose nothing would otherwise
            // pass on the old spell.
            ReleaseSpell(rig.battle.currentSpell);
            rig.battle.currentSpell = nullptr;
            rig.battle.actorSide = 1;
            rig.battle.actorSlot = 1;
            e->SelectAction();
            // Has to stop the test and not just record a failure, because the next line reads
            // through the pointer.
            ASSERT_NE(rig.battle.currentSpell, nullptr);
            const int skill = rig.battle.currentSpell->id;
            EXPECT_TRUE(skill == 170 || skill == 133) << id << " chose " << skill;
            EXPECT_TRUE(rig.battle.targetSlot == 0 || rig.battle.targetSlot == 2);
        }
        // The loop releases a spell only at the start of the following turn, so the one from the
        // last turn is still held here.
        ReleaseSpell(rig.battle.currentSpell);
        rig.battle.currentSpell = nullptr;
        // The battle holds a plain pointer to an enemy owned by e, and e is destroyed before rig
        // because locals go in reverse order. Emptying the slot keeps the rig from being left with
        // a dangling pointer.
        rig.battle.enemy[1] = nullptr;
    }
}

// work[5] remembers the deepest stage answered and work[6] that 305 is owed. 199 enters its stages
// below 1,000,000, 400,000 and 150,000. A new stage gives 123 and sets both, and the next turn
// pays with 305 and clears work[6]. Otherwise the bands start at 0, 40, 70 and 80 for 304, 302,
// the plain attack and 306. After a pair choice work[3] is 4 with four front slots filled and 1
// with one. For 300 the cases probe 3,600,000 and 900,000, and 1,800,000 for the chance of 307.
TEST(EnemiesRefightsTwo, JunoAnswersEachStageOnce) {
    const TurnCase cases[] = {
        {.id = 199, .draws = {R(0, 99)}, .skill = 123, .target = 0, .hp = 999999, .after = {{5, 1}, {6, 1}}},
        {.id = 199,
         .draws = {R(0, 99)},
         .skill = 123,
         .target = 0,
         .hp = 399999,
         .work = {{5, 1}},
         .after = {{5, 2}, {6, 1}}},
        // A fall past every stage answers only the lowest.
        {.id = 199, .draws = {R(0, 99)}, .skill = 123, .target = 0, .hp = 149999, .after = {{5, 3}, {6, 1}}},
        {.id = 199,
         .draws = {R(0, 99)},
         .skill = 305,
         .target = 0,
         .hp = 149999,
         .work = {{5, 3}, {6, 1}},
         .after = {{5, 3}, {6, 0}}},
        {.id = 199, .draws = {R(0, 39), T(51, 99)}, .skill = 304, .target = 0, .hp = 1000000},
        {.id = 199,
         .draws = {R(40, 69), T(0, 50)},
         .skill = 302,
         .target = 1,
         .hp = 999999,
         .work = {{5, 1}},
         .after = {{3, 4}, {4, 1}}},
        // The pair choice over slots 1 and 3: 50 passes the first over, 51 takes it.
        {.id = 199, .draws = {R(0, 39), T(50, 50)}, .skill = 304, .target = 3, .front = {X, 1, X, 3}},
        {.id = 199, .draws = {R(0, 39), T(51, 51)}, .skill = 304, .target = 1, .front = {X, 1, X, 3}},
        {.id = 199,
         .draws = {R(40, 69), T(0, 50)},
         .skill = 302,
         .target = 2,
         .front = {X, X, 2, X},
         .after = {{3, 1}, {4, 0}}},
        // Below 280,000 a chance of 25 in 101 gives 307.
        {.id = 199,
         .draws = {R(0, 99), C100(0, 24)},
         .skill = 307,
         .target = 0,
         .hp = 279999,
         .work = {{5, 2}}},
        {.id = 199,
         .draws = {R(80, 99), C100(25, 100), T(85, 96)},
         .skill = 306,
         .target = 2,
         .hp = 279999,
         .work = {{5, 2}}},
        {.id = 199,
         .draws = {R(80, 99), T(0, 49)},
         .skill = 306,
         .target = 0,
         .hp = 280000,
         .work = {{5, 2}}},
        // The attack on an empty slot gives way to 306 with a fresh roll.
        {.id = 199,
         .draws = {R(70, 79), T(0, 49), T(50, 84)},
         .skill = 306,
         .target = 1,
         .front = {X, 1, 2, 3}},
        {.id = 199, .draws = {R(70, 79), T(97, 99)}, .skill = 0, .target = 3},
        {.id = 300, .draws = {R(0, 99)}, .skill = 123, .target = 0, .hp = 3599999, .after = {{5, 1}}},
        {.id = 300,
         .draws = {R(0, 99), C100(0, 24)},
         .skill = 307,
         .target = 0,
         .hp = 1799999,
         .work = {{5, 2}}},
        {.id = 300,
         .draws = {R(0, 99)},
         .skill = 123,
         .target = 0,
         .hp = 899999,
         .work = {{5, 2}},
         .after = {{5, 3}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Plays the stages on one living enemy, where the table above sets the counters by hand. This
// shows that the values one turn leaves behind are those the next turn reads.
TEST(EnemiesRefightsTwo, JunoNeverGoesBackToAHigherStage) {
    ContentRig rig;
    rig.SetFront(0, 1, 2, 3);
    const std::unique_ptr<CEnemy> e = MakeEnemy(199, &rig.battle);
    // 100,000 is under all three bounds, so the stage goes from 0 to 3 in one step and 123 is
    // given once, not three times.
    e->hp = 100000;  // from full to below the third stage between two turns
    // These draws would lead to 306 on slot 0 if neither forced skill came first, so 123 and 305
    // below cannot be the work of the roll.
    const std::vector<Draw> any = {R(80, 99), C100(25, 100), T(0, 49)};
    EXPECT_EQ(PlayTurn(rig, *e, any).skill, 123);
    EXPECT_EQ(PlayTurn(rig, *e, any).skill, 305);
    // 900,000 is below the first bound of 1,000,000 but above the other two. By HP alone this is
    // stage 1, which was already passed.
    e->hp = 900000;  // healed back into the first stage
    // The C100 draw is left out this time, because the chance of 307 is rolled only below 280,000.
    const TurnResult r = PlayTurn(rig, *e, std::vector<Draw>{R(80, 99), T(0, 49)});
    EXPECT_EQ(r.skill, 306);
    // Had the stage been recomputed from the current HP it would now be 1, and a second fall would
    // earn 123 again.
    EXPECT_EQ(e->work[5], 3);
}

}  // namespace
