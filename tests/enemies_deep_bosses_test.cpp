// The sigil guardians, the tests of Lioren and Ragna, the Drowned Sovereign with its three attendants,
// and the Sovereign at full strength: rows and turn logic under chosen draws.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "party/chara.h"
#include "support/enemy_rows.h"
#include "support/enemy_turns.h"

namespace {

// Marks an empty front slot in the tables below.
constexpr int X = kNone;
// The expected target of a choice that leaves the battle's target slot unwritten, as opposed to
// one that sets it to 0.
constexpr int U = kUntouchedTarget;

// Ids 179 and 213 share an image but differ in their rows, so mixing them up would show in the
// numbers. Both have more than 100,000,000 HP; the phase tests further down measure their bounds
// from those totals.
TEST(EnemiesDeepBosses, RowsHoldTheirStatistics) {
    // clang-format off
    // id, level, maxHp, atk, def, mag, mnd, spd, resistances, poison, paralysis, death, debuff, exp, sp,
    // drop, rate; then eva, maxMp and image.
    const StatsCase cases[] = {
        {170, 68, 360000, 3000, 8000, 2300, 4000, 180, {125, 125, 125, 125, 60, 150},
         10, 10, 50, 30, 12600, 5680, 65, 256, 20, 100, "img/Enemy_BOSS_CircleWardKeeper.png"},
        {171, 82, 560000, 3000, 6000, 6000, 4800, 198, {400, 60, 100, 100, 150, 100},
         0, 24, 50, 24, 52000, 40000, 83, 256, 16, 100, "img/Enemy_BOSS_LanternEel.png"},
        {176, 105, 450000, 0, 0, 6200, 100000, 280, {100, 100, 100, 100, 100, 60},
         10, 50, 50, 20, 31200, 44800, 23, 1024, 104, 100, "img/Enemy_BOSS_EmberSigilGuard.png"},
        {179, 150, 103500000, 6800, 10000, 6800, 10000, 100, {100, 100, 100, 100, 100, 100},
         6, 28, 50, 28, 160000, 128000, 255, 0, 0, 100, "img/Enemy_BOSS_DrownedSovereign.png"},
        {181, 120, 100500000, 0, 6000, 6000, 16000, 200, {65, 100, 100, 100, 100, 100},
         6, 50, 50, 6, 0, 0, 255, 0, 0, 100, "img/Enemy_BOSS_SovereignsMagus.png"},
        {213, 250, 106000000, 22000, 20000, 22000, 14000, 200, {100, 100, 100, 100, 100, 100},
         6, 28, 50, 28, 320000, 180000, 255, 0, 0, 100, "img/Enemy_BOSS_DrownedSovereign.png"},
    };
    // clang-format on
    CheckStatsCases(cases);
}

// The ranges step over 174, so these checks say nothing about that id.
TEST(EnemiesDeepBosses, EveryIdIsBuiltWithANameOfItsOwn) {
    ExpectBuiltWithNamesOfTheirOwn(170, 173);
    ExpectBuiltWithNamesOfTheirOwn(175, 182);
    ExpectBuiltWithNamesOfTheirOwn(213, 213);
}

// A first draw of 0 to 29 makes 170 choose 364 and draw a slot. If that slot is empty, the whole
// choice is made again with a new first draw. Skills that draw no slot but set a target, such as
// 356, use the first occupied one: 0 with a full front, 1 when slot 0 is empty. For 172 the first
// draw is used up even when the lowered speed decides the skill.
TEST(EnemiesDeepBosses, TheGuardiansOfTheCircles) {
    const TurnCase cases[] = {
        {.id = 170, .draws = {R(0, 29), T(0, 49)}, .skill = 364, .target = 0},
        {.id = 170, .draws = {R(30, 59), T(50, 84)}, .skill = 371, .target = 1},
        {.id = 170, .draws = {R(60, 79)}, .skill = 356, .target = 0},
        {.id = 170, .draws = {R(80, 99)}, .skill = 155, .target = 0},
        // An empty slot rolls the pass again.
        {.id = 170,
         .draws = {R(0, 29), T(0, 49), R(60, 79)},
         .skill = 356,
         .target = 1,
         .front = {X, 1, 2, 3}},
        // A lowered speed is shed first, whatever the roll.
        {.id = 172, .draws = {R(0, 99)}, .skill = 346, .target = U, .buffs = {{0, BuffIndex::spd, -1}}},
        {.id = 172,
         .draws = {R(0, 29), T(0, 49)},
         .skill = 0,
         .target = 0,
         .buffs = {{0, BuffIndex::spd, 0}}},
        {.id = 172, .draws = {R(30, 64), T(97, 99)}, .skill = 364, .target = 3},
        {.id = 172, .draws = {R(65, 99)}, .skill = 354, .target = U},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// work[3] is the place in a cycle of four (144, 104, 111, 104) and work[4] counts passes. With
// work[4] at 11 the next pass is the 12th, so 144 is forced and the place stays put; the 48th pass
// is an ordinary one. In the last case, pass 23 finds slot 0 empty and moves the place from 1 to
// 2, then pass 24 forces 144.
TEST(EnemiesDeepBosses, LiorensCycleMovesOnWithEveryPass) {
    const TurnCase cases[] = {
        {.id = 171, .draws = {}, .skill = 144, .target = U, .after = {{3, 1}, {4, 1}}},
        {.id = 171, .draws = {T(50, 84)}, .skill = 104, .target = 1, .work = {{3, 1}}, .after = {{3, 2}}},
        {.id = 171, .draws = {T(85, 96)}, .skill = 111, .target = 2, .work = {{3, 2}}, .after = {{3, 3}}},
        {.id = 171, .draws = {T(0, 49)}, .skill = 104, .target = 0, .work = {{3, 3}}, .after = {{3, 0}}},
        // The 12th, 24th and 36th pass: 144, and the cycle waits.
        {.id = 171, .draws = {}, .skill = 144, .target = U, .work = {{3, 2}, {4, 11}}, .after = {{3, 2}}},
        {.id = 171, .draws = {}, .skill = 144, .target = U, .work = {{3, 1}, {4, 35}}, .after = {{3, 1}}},
        {.id = 171, .draws = {T(0, 49)}, .skill = 104, .target = 0, .work = {{3, 3}, {4, 47}}},
        // 104 on an empty slot: the next pass takes the next state and counts again.
        {.id = 171,
         .draws = {T(0, 49), T(50, 84)},
         .skill = 111,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 1}},
         .after = {{3, 3}, {4, 2}}},
        {.id = 171,
         .draws = {T(0, 49)},
         .skill = 144,
         .target = U,
         .front = {X, 1, 2, 3},
         .work = {{3, 1}, {4, 22}},
         .after = {{3, 2}, {4, 24}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// The first draw is always made, even when HP overrides it. Below 360,000 the first turn gives 388
// and sets work[3]; below 120,000 the first gives 389 and sets work[4], and it is tested ahead of
// 388. At 119,999 with neither flag set, 389 therefore comes first and 388 on a later turn.
// Afterwards 389 gets 15 of 100 values, and 388 gets its own 15 only if that misses. All bounds
// are strict.
TEST(EnemiesDeepBosses, RagnaStrikesHarderAsSheWeakens) {
    const TurnCase cases[] = {
        {.id = 173, .draws = {R(0, 24), T(0, 49)}, .skill = 128, .target = 0, .hp = 360000},
        {.id = 173, .draws = {R(25, 49), T(50, 84)}, .skill = 387, .target = 1},
        {.id = 173, .draws = {R(50, 64)}, .skill = 333, .target = U},
        {.id = 173, .draws = {R(65, 79)}, .skill = 356, .target = U},
        {.id = 173, .draws = {R(80, 89)}, .skill = 144, .target = U},
        {.id = 173, .draws = {R(90, 99)}, .skill = 129, .target = U},
        // The first turn below each bound: its skill once, without a chance drawn.
        {.id = 173, .draws = {R(90, 99)}, .skill = 388, .target = U, .hp = 359999, .after = {{3, 1}}},
        {.id = 173, .draws = {R(90, 99)}, .skill = 389, .target = U, .hp = 119999, .after = {{4, 1}, {3, 0}}},
        {.id = 173, .draws = {R(90, 99)}, .skill = 388, .target = U, .hp = 119999, .work = {{4, 1}}},
        // Then a chance for each, drawn only while its HP test holds.
        {.id = 173,
         .draws = {R(90, 99), C(0, 14)},
         .skill = 388,
         .target = U,
         .hp = 359999,
         .work = {{3, 1}}},
        {.id = 173,
         .draws = {R(90, 99), C(15, 99)},
         .skill = 129,
         .target = U,
         .hp = 120000,
         .work = {{3, 1}}},
        {.id = 173,
         .draws = {R(90, 99), C(0, 14)},
         .skill = 389,
         .target = U,
         .hp = 119999,
         .work = {{3, 1}, {4, 1}}},
        {.id = 173,
         .draws = {R(90, 99), C(15, 99), C(0, 14)},
         .skill = 388,
         .target = U,
         .hp = 119999,
         .work = {{3, 1}, {4, 1}}},
        {.id = 173,
         .draws = {R(65, 79), C(15, 99), C(15, 99)},
         .skill = 356,
         .target = U,
         .hp = 48000,
         .work = {{3, 1}, {4, 1}}},
        // Below 48,000: 389 every turn.
        {.id = 173, .draws = {R(0, 99)}, .skill = 389, .target = U, .hp = 47999, .work = {{3, 1}, {4, 1}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// These guards keep a running pass count in work[3], and the remainder picks the step: for 175 a
// count of 8 gives 8 mod 6 = 2, the third skill, 152. For 177, 133 on an empty slot hands over to
// 320, which draws a slot of its own; if 320 misses as well, a new pass begins and counts. 178 has
// strict bounds, so 500,000 and 250,000 still belong to the upper side.
TEST(EnemiesDeepBosses, TheSigilGuardsOfTheStair) {
    const TurnCase cases[] = {
        // Tides: 129, 124, 152, 153, 154, 155 in turn.
        {.id = 175, .draws = {R(0, 99)}, .skill = 129, .target = U, .after = {{3, 1}}},
        {.id = 175, .draws = {R(0, 99)}, .skill = 124, .target = U, .work = {{3, 1}}},
        {.id = 175, .draws = {R(0, 99)}, .skill = 152, .target = U, .work = {{3, 8}}},
        {.id = 175, .draws = {R(0, 99)}, .skill = 153, .target = U, .work = {{3, 3}}},
        {.id = 175, .draws = {R(0, 99)}, .skill = 154, .target = U, .work = {{3, 4}}},
        {.id = 175, .draws = {R(0, 99)}, .skill = 155, .target = U, .work = {{3, 11}}},
        // Embers: 166 on even passes.
        {.id = 176, .draws = {R(0, 99)}, .skill = 166, .target = 0, .work = {{3, 1}}},
        {.id = 176, .draws = {R(0, 24)}, .skill = 349, .target = 0},
        {.id = 176, .draws = {R(25, 49)}, .skill = 350, .target = 0, .work = {{3, 2}}},
        {.id = 176, .draws = {R(50, 74)}, .skill = 353, .target = 0},
        {.id = 176, .draws = {R(75, 99)}, .skill = 359, .target = 0},
        // Frost: 398 on itself every fifth pass, 173 or 353 on the pass after.
        {.id = 177, .draws = {R(0, 99)}, .skill = 398, .target = 0, .work = {{3, 4}}},
        {.id = 177, .draws = {R(0, 49)}, .skill = 173, .target = 0},
        {.id = 177, .draws = {R(50, 99)}, .skill = 353, .target = 0, .work = {{3, 5}}},
        {.id = 177, .draws = {R(0, 19), T(0, 49)}, .skill = 133, .target = 0, .work = {{3, 1}}},
        {.id = 177,
         .draws = {R(0, 19), T(0, 49), T(50, 84)},
         .skill = 320,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 1}}},
        {.id = 177, .draws = {R(20, 39), T(85, 96)}, .skill = 320, .target = 2, .work = {{3, 1}}},
        // 320 on an empty slot rolls again; the pass count moves on.
        {.id = 177,
         .draws = {R(20, 39), T(0, 49), R(40, 59)},
         .skill = 171,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 1}},
         .after = {{3, 3}}},
        {.id = 177, .draws = {R(60, 79)}, .skill = 178, .target = 0, .work = {{3, 1}}},
        {.id = 177, .draws = {R(80, 99)}, .skill = 322, .target = 0, .work = {{3, 2}}},
        // Stars: its table changes at 500,000 HP; below 250,000 a chance of 367 first.
        {.id = 178, .draws = {R(0, 24), T(0, 49)}, .skill = 0, .target = 0, .hp = 500000},
        {.id = 178, .draws = {R(25, 49), T(50, 84)}, .skill = 111, .target = 1},
        {.id = 178, .draws = {R(50, 74), T(85, 96)}, .skill = 364, .target = 2},
        {.id = 178, .draws = {R(75, 99)}, .skill = 303, .target = 0},
        {.id = 178, .draws = {R(0, 24), T(0, 49)}, .skill = 302, .target = 0, .hp = 499999},
        {.id = 178, .draws = {R(25, 49), T(97, 99)}, .skill = 371, .target = 3, .hp = 499999},
        {.id = 178, .draws = {R(50, 74)}, .skill = 368, .target = 0, .hp = 250000},
        {.id = 178, .draws = {R(0, 99), C(0, 32)}, .skill = 367, .target = 0, .hp = 249999},
        {.id = 178, .draws = {R(75, 99), C(33, 99)}, .skill = 369, .target = 0, .hp = 249999},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// The raise happens once per pass, not once per turn. With slot 0 empty the turn takes three
// passes, and 256 - 220 = 36 is three raises of 12. At exactly 320,000 HP there is no raise.
TEST(EnemiesDeepBosses, TheStarGuardQuickensOnEveryPassBelowItsBound) {
    struct Case {
        int hp;
        int wantSpd;
    };
    for (const Case c : {Case{320000, 220}, Case{319999, 256}}) {
        ContentRig rig;
        rig.SetFront(X, 1, 2, 3);
        const std::unique_ptr<CEnemy> e = MakeEnemy(178, &rig.battle);
        e->hp = c.hp;
        rig.battle.enemy[0] = e.get();
        // Two passes on empty slots, then a choice without a target: three raises.
        const TurnResult r =
            PlayTurn(rig, *e, std::vector<Draw>{R(0, 24), T(0, 49), R(0, 24), T(0, 49), R(75, 99)});
        // The unique_ptr owns the enemy and is destroyed before the rig, so the slot has to be
        // emptied first or the battle would be left with a dangling pointer.
        rig.battle.enemy[0] = nullptr;
        EXPECT_EQ(r.skill, 369) << c.hp;
        EXPECT_EQ(e->spd, c.wantSpd) << c.hp;
    }
}

// ---- The Drowned Sovereign and its attendants ----

using Throne = EnemyStage;

struct SovereignCase {
    int id;
    // summonAt, secondAt and thirdAt are bounds on the boss's own HP: at the bound the phase
    // holds, one point below it the next call comes. speed1 is the speed set by the first call.
    int summonAt, speed1, secondAt, thirdAt;
    // The HP that the third call gives to the attendants in slots 1 and 2 and to the boss, then
    // the HP guaranteed per head while attendants remain.
    int cutFirst, cutSecond, ownHp, floor;
    // Speed and defence once the boss stands alone in phase 4.
    int speed4, def4;
    // The skills that end phases 0, 1 and 2, in that order.
    int calls[3];
};
// The bounds lie close to full HP: 179 starts at 103,500,000 and each of its three steps is
// 500,000, while 213 starts at 106,000,000 with steps of 1,000,000.
constexpr SovereignCase kSovereigns[] = {
    {179, 103000000, 200, 102500000, 102000000, 600000, 500000, 2000000, 500000, 350, 20000, {404, 405, 406}},
    {213,
     105000000,
     266,
     104000000,
     103000000,
     1600000,
     1500000,
     3000000,
     1000000,
     520,
     32000,
     {410, 411, 412}},
};

// One fight is carried through its phases, so the order of the steps matters: HP, slots and
// work[3], which holds the phase, pass from each turn to the next.
TEST(EnemiesDeepBosses, TheSovereignCallsItsAttendantsPhaseByPhase) {
    for (const SovereignCase& c : kSovereigns) {
        SCOPED_TRACE(c.id);
        Throne t(c.id, 0);
        CEnemy& boss = t.enemy;
        // Phase 0 at its bound: 403 on the whole front.
        boss.hp = c.summonAt;
        TurnResult r = t.Turn({R(0, 99)});
        EXPECT_EQ(r.skill, 403);
        EXPECT_EQ(boss.work[3], 0);
        // Below it: the first call, on itself, and its new speed.
        boss.hp = c.summonAt - 1;
        r = t.Turn({R(0, 99)});
        EXPECT_EQ(r.skill, c.calls[0]);
        EXPECT_EQ(r.target, 0);
        EXPECT_EQ(boss.work[3], 1);
        EXPECT_EQ(boss.spd, c.speed1);

        // Phase 1: the attendant in slot 1 shielded and its own HP at the bound: the table.
        CEnemy& first = t.Put(1, 100000000, 100600000);
        // Both triggers for the second call sit exactly on their bounds here, the boss at secondAt
        // and the attendant at 100,000,000. Neither fires, so the ordinary table is used.
        boss.hp = c.secondAt;
        r = t.Turn({R(55, 74)});
        EXPECT_EQ(r.skill, 334);
        EXPECT_EQ(boss.work[4], 1);
        // The shield worn through: the second call, and the first attendant healed in full.
        first.hp = 99999999;
        r = t.Turn({R(0, 99)});
        EXPECT_EQ(r.skill, c.calls[1]);
        EXPECT_EQ(boss.work[3], 2);
        // The heal goes to maximum HP, which puts the first attendant above 100,000,000 again.
        // From here the second attendant is the one whose loss counts.
        EXPECT_EQ(first.hp, 100600000);

        // Phase 2: the second attendant's shield worn through brings the third call, which cuts both
        // attendants down and sets its own HP.
        CEnemy& second = t.Put(2, 99999999, 100500000);
        r = t.Turn({R(0, 99)});
        EXPECT_EQ(r.skill, c.calls[2]);
        EXPECT_EQ(boss.work[3], 3);
        // The cut sets fixed values and does not subtract: for 213 the first attendant goes from
        // 100,600,000 to 1,600,000, for 179 to 600,000.
        EXPECT_EQ(first.hp, c.cutFirst);
        EXPECT_EQ(second.hp, c.cutSecond);
        EXPECT_EQ(boss.hp, c.ownHp);

        // Phase 3: its HP is held at (attendants + 1) x floor at its turn.
        t.Put(3, 800000);
        boss.hp = 1;
        r = t.Turn({R(55, 74)});
        // Three attendants and the boss make four heads, so 1 HP becomes 4 * 500,000 = 2,000,000
        // for 179 and 4,000,000 for 213. The lift comes before the choice, so the turn still uses
        // the table.
        EXPECT_EQ(boss.hp, 4 * c.floor);
        EXPECT_EQ(r.skill, 334);
        t.Clear(2);
        t.Clear(3);
        boss.hp = 4 * c.floor;
        r = t.Turn({R(75, 89)});
        // With one attendant left the guarantee is only two floors, but the boss has four and
        // keeps them.
        EXPECT_EQ(boss.hp, 4 * c.floor);  // never lowered
        EXPECT_EQ(r.skill, 403);
        // None left: lifted to one floor, alone and hardened on that turn.
        t.Clear(1);
        boss.hp = 10;
        r = t.Turn({R(0, 99)});
        EXPECT_EQ(r.skill, 401);
        EXPECT_EQ(r.target, 0);
        // With no attendants the factor is 1. This last lift comes on the same turn as the change
        // to phase 4, which happens once.
        EXPECT_EQ(boss.hp, c.floor);
        EXPECT_EQ(boss.work[3], 4);
        EXPECT_EQ(boss.spd, c.speed4);
        EXPECT_EQ(boss.def, c.def4);
        // Unlike speed and defence, the new mnd and the resistances of 50 are the same for both
        // versions of the boss.
        EXPECT_EQ(boss.mnd, 20000);
        EXPECT_EQ(boss.ailmentResist[kAilmentPoison], 50);
        EXPECT_EQ(boss.ailmentResist[kAilmentParalysis], 50);
        EXPECT_EQ(boss.deathResist, 50);
        EXPECT_EQ(boss.debuffResist, 50);
        // Alone, no floor holds it up any more.
        boss.hp = 10;
        r = t.Turn({R(32, 46)});
        EXPECT_EQ(r.skill, 403);
        // The guarantee ends with phase 3, so from now on the boss can be worn down to nothing.
        EXPECT_EQ(boss.hp, 10);
    }
}

// The calls do not depend on attendants being present: the boss's own HP falling below secondAt or
// thirdAt is enough, and empty slots are passed over when healing or cutting down.
TEST(EnemiesDeepBosses, TheSovereignsOwnHpBringsEachPhaseWithEmptySlots) {
    for (const SovereignCase& c : kSovereigns) {
        SCOPED_TRACE(c.id);
        Throne t(c.id, 0);
        CEnemy& boss = t.enemy;
        // Starting in phase 1 skips the first call, so its speed change has not been made here.
        boss.work[3] = 1;
        boss.hp = c.secondAt - 1;
        EXPECT_EQ(t.Turn({R(0, 99)}).skill, c.calls[1]);  // slot 1 empty: nothing to heal
        boss.hp = c.thirdAt;
        EXPECT_EQ(t.Turn({R(75, 89)}).skill, 403);
        boss.hp = c.thirdAt - 1;
        EXPECT_EQ(t.Turn({R(0, 99)}).skill, c.calls[2]);
        EXPECT_EQ(boss.hp, c.ownHp);
        // Choosing a call does not itself fill a slot; the turn only selects the skill.
        for (int s = 1; s < 4; ++s) EXPECT_EQ(t.rig.battle.enemy[s], nullptr);
    }
}

// Two tables are checked, one for the phases with attendants and one for phase 4. 402 uses slot
// bands of unequal width, where 85 to 96 means slot 2, while 170 and 133 use quarters, where 75 to
// 99 means slot 3. A miss by 133 rolls the whole choice again.
TEST(EnemiesDeepBosses, TheSovereignsTables) {
    const int shielded = 100500000;
    std::vector<TurnCase> cases;
    for (const int id : {179, 213}) {
        // The only difference between the two bosses in these tables: for 213 the top band repeats
        // 198, so 90 to 99 all give the same skill.
        const int last = id == 179 ? 352 : 198;
        const TurnCase middle[] = {
            {.id = id, .draws = {R(0, 19), T(85, 96)}, .skill = 402, .target = 2},
            {.id = id, .draws = {R(20, 39), T(75, 99)}, .skill = 170, .target = 3},
            {.id = id, .draws = {R(40, 54), T(25, 49)}, .skill = 133, .target = 1},
            {.id = id,
             .draws = {R(40, 54), T(25, 49), R(75, 89)},
             .skill = 403,
             .target = 0,
             .front = {0, X, 2, 3}},
            {.id = id, .draws = {R(90, 94)}, .skill = 198, .target = 0},
            {.id = id, .draws = {R(95, 99)}, .skill = last, .target = 0},
        };
        const TurnCase alone[] = {
            {.id = id, .draws = {R(0, 14), T(50, 84)}, .skill = 402, .target = 1},
            {.id = id, .draws = {R(15, 24), T(50, 74)}, .skill = 170, .target = 2},
            {.id = id, .draws = {R(25, 31)}, .skill = 400, .target = 0},
            {.id = id, .draws = {R(47, 51)}, .skill = 198, .target = 0},
            {.id = id, .draws = {R(52, 59)}, .skill = 399, .target = 0},
            {.id = id, .draws = {R(60, 65)}, .skill = 383, .target = 0},
            {.id = id, .draws = {R(66, 69)}, .skill = 363, .target = 0},
            {.id = id, .draws = {R(70, 74)}, .skill = 334, .target = 0},
            {.id = id, .draws = {R(75, 79)}, .skill = 374, .target = 0},
            {.id = id, .draws = {R(80, 84)}, .skill = 144, .target = 0},
            {.id = id, .draws = {R(85, 89)}, .skill = 394, .target = 0},
            {.id = id, .draws = {R(90, 99)}, .skill = 401, .target = 0},
        };
        for (TurnCase c : middle) {
            // Phase 2 has to hold still for the table to be reached. 104,000,000 HP is above
            // thirdAt for both bosses, and the partners in slots 1 and 2 (bits 1 and 2 of the
            // mask) stay above 100,000,000.
            c.work = {{3, 2}};
            c.hp = 104000000;
            c.partners = 0b0110;
            c.partnerHp = shielded;
            cases.push_back(c);
        }
        for (TurnCase c : alone) {
            // Phase 4 is set directly, so the turn that hardens the boss and always gives 401 is
            // already behind it.
            c.work = {{3, 4}};
            cases.push_back(c);
        }
    }
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// ---- Attendants ----

struct AttendantCase {
    int id;
    int slot;
    int summonerPhase;  // -1: slot 0 empty
    // A bit mask by slot number: 0b1010 fills slots 1 and 3.
    int others;         // further attendant slots occupied, beside its own
    std::vector<std::pair<int, int>> work;
    std::vector<Draw> draws;
    int skill;
    int target;
    // The count rises by one per turn, but only while the phase in work[5] is 3.
    int wantCount;  // work[3] after the turn
    int wantSpd;
    // A copy of the summoner's own phase, which it keeps in work[3]; the same index means a turn
    // count in an attendant.
    int wantPhase;  // work[5] after the turn
};

void CheckAttendant(const AttendantCase& c, const std::array<int, 4>& front = {0, 1, 2, 3}) {
    SCOPED_TRACE("enemy " + std::to_string(c.id) + ", skill " + std::to_string(c.skill));
    Throne t(c.id, c.slot);
    t.rig.SetFront(front[0], front[1], front[2], front[3]);
    // A phase of -1 leaves slot 0 empty, which lets a case test what an attendant does after its
    // summoner is gone.
    if (c.summonerPhase >= 0) t.Put(0, 1000000).work[3] = c.summonerPhase;
    for (int s = 1; s < 4; ++s) {
        if ((c.others & (1 << s)) != 0 && s != c.slot) t.Put(s, 1000000);
    }
    // Written after the enemy is built, so these values override its starting ones.
    for (const auto& [index, value] : c.work) t.enemy.work[index] = value;
    const TurnResult r = t.Turn(c.draws);
    EXPECT_EQ(r.skill, c.skill);
    EXPECT_EQ(r.target, c.target);
    // The number of draws must match as well as the skill, which proves that no chance was drawn
    // in the cases that list none.
    EXPECT_EQ(r.drawMax.size(), c.draws.size());
    EXPECT_EQ(t.enemy.work[3], c.wantCount);
    EXPECT_EQ(t.enemy.work[5], c.wantPhase);
    EXPECT_EQ(t.enemy.spd, c.wantSpd);
}

// From phase 3 on, speed depends on how many attendants are left: 180 has 180 with three, 240 with
// two and 280 alone. Certain counts force a skill whatever the first draw: 14 and 29 for 180 and
// 182, 7 and 15 for 181. A lone attendant also gets a chance of 15 in 100 for that same skill. If
// the summoner is gone, the last copied phase decides whether these rules apply, so a copied 2
// keeps both count and speed still.
TEST(EnemiesDeepBosses, AttendantsFollowTheSovereignsPhase) {
    const AttendantCase cases[] = {
        // Before phase 3: no count, no speed, no choices of their own (and no chance drawn alone).
        {180, 1, 1, 0, {}, {R(60, 69)}, 356, 0, 0, 180, 1},
        {180, 1, 2, 0b0100, {}, {R(70, 79)}, 369, 0, 0, 180, 2},
        // Phase 3: the count, and the speed of two left or of the last one.
        {180, 1, 3, 0b0100, {{5, 2}}, {R(80, 89)}, 367, 0, 1, 240, 3},
        {180, 1, 3, 0b1100, {}, {R(90, 99)}, 368, 0, 1, 180, 3},
        {180, 1, 3, 0b0100, {{3, 13}}, {R(90, 99)}, 370, 0, 14, 240, 3},
        {180, 1, 3, 0, {{3, 2}}, {R(90, 99), C(0, 14)}, 370, 0, 3, 280, 3},
        {180, 1, 3, 0, {{3, 2}}, {R(90, 99), C(15, 99)}, 368, 0, 3, 280, 3},
        // The summoner gone: the last phase copied stays, and so does the count.
        {180, 1, -1, 0, {{5, 3}, {3, 28}}, {R(0, 9)}, 370, 0, 29, 280, 3},
        {180, 1, -1, 0, {{5, 2}}, {R(0, 9)}, 335, 0, 0, 180, 2},
        {181, 2, 3, 0b1010, {{3, 6}}, {R(0, 99)}, 398, 2, 7, 200, 3},
        {181, 2, 3, 0b1010, {{3, 14}}, {R(0, 99)}, 398, 2, 15, 200, 3},
        {181, 2, 3, 0b0010, {}, {R(10, 19), T(50, 74)}, 114, 2, 1, 250, 3},
        {181, 2, 3, 0, {}, {R(10, 19), C(0, 14)}, 398, 2, 1, 300, 3},
        {181, 2, 2, 0b0010, {}, {R(0, 9), T(75, 99)}, 141, 3, 0, 200, 2},
        {181, 2, 2, 0b0010, {}, {R(30, 39)}, 301, 0, 0, 200, 2},
        {181, 2, 2, 0b0010, {}, {R(70, 75)}, 359, 0, 0, 200, 2},
        {181, 2, 2, 0b0010, {}, {R(94, 99)}, 350, 0, 0, 200, 2},
        {182, 3, 3, 0b0110, {{3, 13}}, {R(0, 99)}, 383, 0, 14, 166, 3},
        {182, 3, 3, 0b0010, {{3, 28}}, {R(0, 99)}, 383, 0, 29, 200, 3},
        {182, 3, 3, 0, {}, {R(91, 99), C(0, 14)}, 383, 0, 1, 244, 3},
        {182, 3, 3, 0, {}, {R(91, 99), C(15, 99)}, 171, 0, 1, 244, 3},
        {182, 3, 3, 0b0010, {}, {R(10, 19), T(25, 49)}, 351, 1, 1, 200, 3},
        {182, 3, 3, 0b0010, {}, {R(70, 76)}, 366, 0, 1, 200, 3},
        {182, 3, 3, 0b0010, {}, {R(77, 83)}, 180, 0, 1, 200, 3},
    };
    for (const AttendantCase& c : cases) CheckAttendant(c);
}

// With slot 0 empty, a first draw of 10 to 19 tries 302, then 127, then 111, and each draws its
// own slot until one is occupied. A draw of 20 to 39 allows two slot draws and 40 to 59 only one
// before the first draw is made again. The skills reached that way, 335 and 356, then aim at slot
// 1, the first occupied one.
TEST(EnemiesDeepBosses, TheChampionsPicksHandTheRollOn) {
    const std::array<int, 4> gap = {X, 1, 2, 3};
    const AttendantCase cases[] = {
        {180, 1, 2, 0, {}, {R(10, 19), T(50, 84)}, 302, 1, 0, 180, 2},
        {180, 1, 2, 0, {}, {R(10, 19), T(0, 49), T(85, 96)}, 127, 2, 0, 180, 2},
        {180, 1, 2, 0, {}, {R(10, 19), T(0, 49), T(0, 49), T(97, 99)}, 111, 3, 0, 180, 2},
        {180, 1, 2, 0, {}, {R(20, 39), T(0, 49), T(0, 49), R(0, 9)}, 335, 1, 0, 180, 2},
        {180, 1, 2, 0, {}, {R(40, 59), T(0, 49), R(60, 69)}, 356, 1, 0, 180, 2},
    };
    for (const AttendantCase& c : cases) CheckAttendant(c, gap);
}

}  // namespace
