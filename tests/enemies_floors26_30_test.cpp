// Enemies 245 to 270 (the Cradle, fathoms 26 to 29, and the four Cradle sentinels): rows and turn
// logic under chosen draws.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "party/party.h"
#include "support/enemy_rows.h"
#include "support/enemy_turns.h"

namespace {

// X leaves a front slot empty. With .front = {X, 1, 2, 3}, a target roll that lands on slot 0
// finds nobody there, and this is how the cases below reach the paths for an empty pick.
constexpr int X = kNone;
// U is expected where the choice must not write a target at all. Target 0 is different: there the
// turn does set a target, and it happens to be the first slot.
constexpr int U = kUntouchedTarget;

// The values are positional and nearly all of them are ints, so two swapped columns would still
// compile. Read a row against the column note: for 245, 280 is the level, 348800 the HP, 33880 the
// exp, 8400 the sp, then drop 133 at rate 10, eva 36 and 100 max MP. The ids are a sample of the
// range; changing a row that isn't listed here does not fail this test.
TEST(EnemiesFloors26To30, RowsHoldTheirStatistics) {
    // clang-format off
    // id, level, maxHp, atk, def, mag, mnd, spd, resistances, poison, paralysis, death, debuff, exp, sp,
    // drop, rate; then eva, maxMp and image.
    const StatsCase cases[] = {
        {245, 280, 348800, 0, 40000, 31200, 120000, 300, {200, 100, 100, 50, 200, 200},
         0, 0, 15, 50, 33880, 8400, 133, 10, 36, 100, "img2/Enemy_26F_DreamMedusa.png"},
        {252, 276, 352000, 25000, 44000, 31400, 128000, 376, {100, 100, 100, 100, 500, 50},
         0, 10, 14, 14, 39600, 92000, 95, 20, 36, 100, "img2/Enemy_27F_StarNymph.png"},
        {259, 11, 1660000, 120000, 10, 10, 10, 128, {100, 100, 100, 100, 100, 100},
         50, 12, 24, 12, 44000, 12400, 117, 15, 36, 100, "img2/Enemy_28F_GlassBehemoth.png"},
        {264, 348, 400000, 25000, 84800, 50000, 1000000000, 312, {500, 500, 500, 500, 100, 500},
         0, 16, 12, 16, 54444, 14444, 125, 15, 36, 100, "img2/Enemy_29F_StarBishop.png"},
        {266, 348, 466000, 50000, 200000, 50000, 200000, 280, {200, 200, 200, 200, 200, 200},
         0, 20, 50, 20, 57800, 16400, 91, 10, 0, 100, "img2/Enemy_29F_StarWyrm.png"},
        {269, 248, 6000000, 18800, 40000, 60000, 40000, 444, {1000, 40, 100, 100, 360, 200},
         0, 5, 50, 30, 626800, 198000, 126, 512, 36, 100, "img2/Enemy_30F_SolarSentinel.png"},
        {270, 256, 11200000, 22000, 66000, 26000, 66000, 600, {60, 100, 100, 100, 100, 100},
         0, 30, 50, 10, 844000, 220000, 145, 256, 36, 100, "img2/Enemy_30F_CradleSentinel.png"},
    };
    // clang-format on
    CheckStatsCases(cases);
}

// Having max MP does not mean starting with it. Enemies 247 and 248 begin with mp equal to maxMp,
// while 249 begins at 0 and shows that the full start belongs to particular ids.
TEST(EnemiesFloors26To30, TheHarpyAndTheWeaverCarryMp) {
    ContentRig rig;
    for (const int id : {247, 248}) {
        // The enemy is handed a pointer to the rig's battle, so the rig is declared first and
        // outlives it.
        const std::unique_ptr<CEnemy> e = MakeEnemy(id, &rig.battle);
        EXPECT_EQ(e->mp, 100) << id;
        EXPECT_EQ(e->maxMp, 100) << id;
    }
    // The temporary owner lives until the end of the full expression, so mp is read before the
    // enemy is destroyed.
    EXPECT_EQ(MakeEnemy(249, &rig.battle)->mp, 0);
}

// Both bounds count, so the range runs from the first enemy of these floors to the last sentinel.
// It must be widened when an id is added at either end.
TEST(EnemiesFloors26To30, EveryIdIsBuiltWithANameOfItsOwn) {
    ExpectBuiltWithNamesOfTheirOwn(245, 270);
}

// R is the action roll and T the target roll, both 0 to 99 with inclusive bounds, listed in the
// order the turn draws them. For 246, a roll of 0 to 32 gives skill 163, 33 to 65 gives 104 and 66
// to 99 gives 356. A case without a T expects its skill to be chosen with no target roll.
TEST(EnemiesFloors26To30, TheInvertedShore) {
    // Two ways of picking a target appear here. Enemies 245 and 248 split the roll evenly, 25
    // points to a slot, so 75 to 99 is slot 3. Enemies 246, 247 and 249 favour the front: 0 to 49
    // is slot 0, 50 to 84 slot 1, 85 to 96 slot 2 and 97 to 99 slot 3. In the empty-slot case, 356
    // expects target 1 instead of 0, the first filled slot.
    const TurnCase cases[] = {
        {.id = 245, .draws = {R(0, 32), T(75, 99)}, .skill = 115, .target = 3},
        {.id = 245, .draws = {R(33, 65)}, .skill = 301, .target = 0},
        {.id = 245, .draws = {R(66, 99)}, .skill = 199, .target = 0},
        {.id = 246, .draws = {R(0, 32), T(85, 96)}, .skill = 163, .target = 2},
        {.id = 246, .draws = {R(33, 65), T(50, 84)}, .skill = 104, .target = 1},
        {.id = 246, .draws = {R(66, 99)}, .skill = 356, .target = 0},
        // An empty pick starts a new pass with a new action roll.
        {.id = 246, .draws = {R(0, 32), T(0, 49), R(66, 99)}, .skill = 356, .target = 1, .front = {X, 1, 2, 3}},
        {.id = 247, .draws = {R(0, 39), T(97, 99)}, .skill = 111, .target = 3},
        {.id = 247, .draws = {R(40, 79)}, .skill = 132, .target = 0},
        {.id = 247, .draws = {R(80, 99)}, .skill = 350, .target = 0},
        {.id = 248, .draws = {R(0, 24), T(25, 49)}, .skill = 170, .target = 1},
        {.id = 248, .draws = {R(25, 49), T(50, 74)}, .skill = 133, .target = 2},
        {.id = 248, .draws = {R(50, 99)}, .skill = 158, .target = 0},
        {.id = 249, .draws = {R(0, 4), T(0, 49)}, .skill = 161, .target = 0},
        {.id = 249, .draws = {R(5, 49), T(50, 84)}, .skill = 162, .target = 1},
        // The last range keeps the target of the turn before; skill 363 after it is never chosen.
        {.id = 249, .draws = {R(50, 99)}, .skill = 167, .target = U},
        {.id = 249, .draws = {R(99, 99)}, .skill = 167, .target = U},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Enemy 253 has a third split of the target roll: 0 to 44, 45 to 79, 80 to 94 and 95 to 99 for
// slots 0 to 3. Enemies 250 and 251 use the front-heavy 50, 35, 12 and 3 points, and 252 the even
// one. Moving an enemy to another split changes who is hit even when the skill stays the same.
TEST(EnemiesFloors26To30, TheStarNursery) {
    // Enemy 253 takes the target of skill 333 from its work area and not from a roll: with work[0]
    // at 2, the expected target is 2. Its double miss reads as 127 on empty slot 0, then 335 on
    // empty slot 0, then a fresh action roll of 50 to 74 for 302, whose target roll of 95 to 99
    // gives slot 3.
    const TurnCase cases[] = {
        {.id = 250, .draws = {R(0, 32)}, .skill = 372, .target = 0},
        {.id = 250, .draws = {R(33, 99), T(85, 96)}, .skill = 104, .target = 2},
        {.id = 251, .draws = {R(0, 29), T(50, 84)}, .skill = 169, .target = 1},
        {.id = 251, .draws = {R(30, 49)}, .skill = 372, .target = 0},
        {.id = 251, .draws = {R(50, 69)}, .skill = 374, .target = 0},
        {.id = 251, .draws = {R(70, 79)}, .skill = 166, .target = 0},
        {.id = 251, .draws = {R(80, 99)}, .skill = 154, .target = 0},
        {.id = 252, .draws = {R(0, 24), T(50, 74)}, .skill = 157, .target = 2},
        {.id = 252, .draws = {R(25, 49), T(0, 24)}, .skill = 165, .target = 0},
        {.id = 252, .draws = {R(50, 74)}, .skill = 301, .target = 0},
        {.id = 252, .draws = {R(75, 99)}, .skill = 355, .target = 0},
        {.id = 253, .draws = {R(0, 24), T(80, 94)}, .skill = 127, .target = 2},
        // 127 on an empty slot hands the same roll to 335, with a target roll of its own.
        {.id = 253, .draws = {R(0, 24), T(0, 44), T(45, 79)}, .skill = 335, .target = 1, .front = {X, 1, 2, 3}},
        // Both empty: a new pass.
        {.id = 253,
         .draws = {R(0, 24), T(0, 44), T(0, 44), R(50, 74), T(95, 99)},
         .skill = 302,
         .target = 3,
         .front = {X, 1, 2, 3}},
        {.id = 253, .draws = {R(25, 49), T(95, 99)}, .skill = 335, .target = 3},
        {.id = 253, .draws = {R(75, 99)}, .skill = 333, .target = 2, .work = {{0, 2}}},
        {.id = 254, .draws = {R(0, 19)}, .skill = 372, .target = 0},
        {.id = 254, .draws = {R(20, 39)}, .skill = 140, .target = 0},
        {.id = 254, .draws = {R(40, 59)}, .skill = 129, .target = 0},
        {.id = 254, .draws = {R(60, 79)}, .skill = 198, .target = 0},
        {.id = 254, .draws = {R(80, 99)}, .skill = 359, .target = 0},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Enemies 253 and 265 both open with skill 127 on 0 to 24 and share the same target split, but
// they differ after an empty pick. The next draw of 253 is another T, for 335, while that of 265
// is a new R. The order of draws in the cases tells the two paths apart, so merging their code
// would fail here.
TEST(EnemiesFloors26To30, TheGlassTides) {
    // Enemies 257 and 258 leave the target untouched for their skills without a target roll, so
    // those cases expect U where their neighbours expect 0. Within 257, skill 128 still rolls and
    // writes a target. The cases at R(99, 99) pin the highest roll, where an off-by-one in the
    // last range would show.
    const TurnCase cases[] = {
        {.id = 255, .draws = {R(0, 9), T(75, 99)}, .skill = 170, .target = 3},
        {.id = 255, .draws = {R(10, 19), T(0, 24)}, .skill = 133, .target = 0},
        {.id = 255, .draws = {R(20, 29)}, .skill = 353, .target = 0},
        {.id = 255, .draws = {R(30, 39)}, .skill = 166, .target = 0},
        {.id = 255, .draws = {R(40, 49)}, .skill = 150, .target = 0},
        {.id = 255, .draws = {R(50, 99)}, .skill = 158, .target = 0},
        {.id = 256, .draws = {R(0, 49)}, .skill = 460, .target = 0},
        {.id = 256, .draws = {R(50, 99)}, .skill = 461, .target = 0},
        {.id = 257, .draws = {R(0, 19), T(0, 49)}, .skill = 128, .target = 0},
        {.id = 257, .draws = {R(20, 39)}, .skill = 132, .target = U},
        {.id = 257, .draws = {R(40, 59)}, .skill = 181, .target = U},
        {.id = 257, .draws = {R(60, 99)}, .skill = 350, .target = U},
        {.id = 258, .draws = {R(0, 19)}, .skill = 173, .target = U},
        {.id = 258, .draws = {R(20, 39)}, .skill = 177, .target = U},
        {.id = 258, .draws = {R(40, 59)}, .skill = 140, .target = U},
        {.id = 258, .draws = {R(60, 79)}, .skill = 349, .target = U},
        {.id = 258, .draws = {R(80, 99)}, .skill = 350, .target = U},
        {.id = 259, .draws = {R(0, 24), T(50, 84)}, .skill = 364, .target = 1},
        {.id = 259, .draws = {R(25, 74), T(97, 99)}, .skill = 104, .target = 3},
        {.id = 259, .draws = {R(75, 99)}, .skill = 354, .target = 0},
        {.id = 260, .draws = {R(0, 34), T(0, 49)}, .skill = 351, .target = 0},
        {.id = 260, .draws = {R(35, 69)}, .skill = 374, .target = 0},
        {.id = 260, .draws = {R(70, 79)}, .skill = 375, .target = 0},
        {.id = 260, .draws = {R(80, 89)}, .skill = 365, .target = 0},
        {.id = 260, .draws = {R(90, 99)}, .skill = 353, .target = 0},
        {.id = 261, .draws = {R(0, 29), T(85, 96)}, .skill = 169, .target = 2},
        {.id = 261, .draws = {R(30, 49)}, .skill = 372, .target = 0},
        {.id = 261, .draws = {R(50, 69)}, .skill = 374, .target = 0},
        {.id = 261, .draws = {R(70, 79)}, .skill = 166, .target = 0},
        {.id = 261, .draws = {R(80, 99)}, .skill = 129, .target = 0},
        // The siren chooses as the nymph does; the two choices after its last range never come up.
        {.id = 262, .draws = {R(0, 24), T(25, 49)}, .skill = 157, .target = 1},
        {.id = 262, .draws = {R(25, 49), T(75, 99)}, .skill = 165, .target = 3},
        {.id = 262, .draws = {R(50, 74)}, .skill = 301, .target = 0},
        {.id = 262, .draws = {R(75, 99)}, .skill = 355, .target = 0},
        {.id = 262, .draws = {R(99, 99)}, .skill = 355, .target = 0},
        // The mirror brute chooses as the slumber hound does.
        {.id = 263, .draws = {R(0, 32), T(0, 49)}, .skill = 163, .target = 0},
        {.id = 263, .draws = {R(33, 65), T(97, 99)}, .skill = 104, .target = 3},
        {.id = 263, .draws = {R(66, 99)}, .skill = 356, .target = 0},
        {.id = 264, .draws = {R(0, 19)}, .skill = 348, .target = 0},
        {.id = 264, .draws = {R(20, 39), T(50, 84)}, .skill = 320, .target = 1},
        {.id = 264, .draws = {R(40, 59)}, .skill = 171, .target = 0},
        {.id = 264, .draws = {R(60, 79)}, .skill = 357, .target = 0},
        {.id = 264, .draws = {R(80, 99)}, .skill = 322, .target = 0},
        {.id = 265, .draws = {R(0, 24), T(45, 79)}, .skill = 127, .target = 1},
        // No fall-through here: an empty pick is a new pass.
        {.id = 265, .draws = {R(0, 24), T(0, 44), R(70, 84)}, .skill = 367, .target = 1, .front = {X, 1, 2, 3}},
        {.id = 265, .draws = {R(25, 49), T(0, 44)}, .skill = 302, .target = 0},
        {.id = 265, .draws = {R(50, 69)}, .skill = 368, .target = 0},
        {.id = 265, .draws = {R(85, 99)}, .skill = 369, .target = 0},
        {.id = 266, .draws = {R(0, 19)}, .skill = 375, .target = 0},
        {.id = 266, .draws = {R(20, 39)}, .skill = 374, .target = 0},
        {.id = 266, .draws = {R(40, 59)}, .skill = 355, .target = 0},
        {.id = 266, .draws = {R(60, 79)}, .skill = 346, .target = 0},
        {.id = 266, .draws = {R(80, 99)}, .skill = 301, .target = 0},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// The weaver and the sorcerer raise their MAG for skill 158 until their next turn begins.
TEST(EnemiesFloors26To30, TheWeaversGatherTheirMagicForOneTurn) {
    // resting is the MAG outside the gathering and gathered the MAG after skill 158 is chosen.
    // other is a range of action rolls that picks something else, so the second turn cannot gather
    // again.
    struct Case {
        int id;
        int resting;
        int gathered;
        Draw other;
    };
    // For both ids a roll of 50 to 99 chooses 158. The range for 248 may start at 0, while that
    // for 255 starts at 20, past its two skills with a rolled target (170 on 0 to 9 and 133 on 10
    // to 19).
    for (const Case c : {Case{248, 26000, 100000, R(0, 49)}, Case{255, 42000, 150000, R(20, 49)}}) {
        // The checks inside carry no message of their own, so the trace names the enemy when one
        // of them fails.
        SCOPED_TRACE(c.id);
        ContentRig rig;
        // With four filled slots, no target roll can land on an empty one and start another pass,
        // so each call below plays a single pass.
        rig.SetFront(0, 1, 2, 3);
        const std::unique_ptr<CEnemy> e = MakeEnemy(c.id, &rig.battle);
        // The battle gets a plain pointer while the unique_ptr keeps ownership, so the slot has to
        // be emptied before the enemy goes.
        rig.battle.enemy[0] = e.get();
        EXPECT_EQ(e->mag, c.resting);
        // Choosing the skill is enough to raise MAG: the value is read straight after the turn is
        // played, 26000 to 100000 for 248.
        PlayTurn(rig, *e, std::vector<Draw>{R(50, 99)});
        EXPECT_EQ(e->mag, c.gathered);
        // The same enemy must play both turns, since the raise is undone at the start of its next
        // turn. T(0, 99) accepts whatever target is drawn, as the target has no bearing on MAG.
        PlayTurn(rig, *e, std::vector<Draw>{c.other, T(0, 99)});
        EXPECT_EQ(e->mag, c.resting);
        // The enemy is destroyed before the rig, in reverse order of declaration. Without this
        // line the battle would hold a dangling pointer while the rig is torn down.
        rig.battle.enemy[0] = nullptr;
    }
}

// The bound is strict: at exactly 3000000 HP nothing grows, and one point less is enough. Ten
// turns add 20000 ATK (26200 to 46200) and 240 SPD (400 to 640), which averages 2000 and 24 a
// turn.
TEST(EnemiesFloors26To30, TheDreamSentinelGrowsBelowThreeMillion) {
    struct Case {
        int hp;
        int atk;
        int spd;
    };
    // The second case doubles as a check of the base values, as ten turns at the bound leave ATK
    // at 26200 and SPD at 400.
    for (const Case c : {Case{2999999, 46200, 640}, Case{3000000, 26200, 400}}) {
        SCOPED_TRACE(c.hp);
        ContentRig rig;
        rig.SetFront(0, 1, 2, 3);
        const std::unique_ptr<CEnemy> e = MakeEnemy(267, &rig.battle);
        rig.battle.enemy[0] = e.get();
        // HP is lowered before the first turn, so the growth counts from turn one.
        e->hp = c.hp;
        // Rolls of 30 to 99 avoid skills 111 and 127, which need a target roll. The fifth and
        // tenth turns choose 367 whatever the roll, and growth goes on through them as well.
        for (int turn = 0; turn < 10; ++turn) PlayTurn(rig, *e, std::vector<Draw>{R(30, 99)});
        EXPECT_EQ(e->atk, c.atk);
        EXPECT_EQ(e->spd, c.spd);
        rig.battle.enemy[0] = nullptr;
    }
}

// work[3] counts passes, and the count goes up before it is tested. For 267 a stored 4 becomes 5,
// a multiple of five, so 367 is chosen; from 0 it becomes 1 and the roll decides. Enemies 268 and
// 270 also fire at a count of 1, and then at multiples of 4 and of 16. Enemy 269 has no such skill
// here, and its roll decides from the first pass.
TEST(EnemiesFloors26To30, TheSentinelsCountTheirPasses) {
    // .work presets the area before the turn and .after is what it must hold afterwards. Most
    // table cases start from {3, 1}: that becomes 2, which is neither a first pass nor a multiple
    // of 4, 5 or 16. R(0, 99) marks a choice that ignores the roll. In the re-roll case, 3 becomes
    // 4, the pick hits empty slot 0, and the new pass makes it 5, so 367 is chosen and goes to
    // slot 1.
    const TurnCase cases[] = {
        // Dream sentinel: 367 on passes 5, 10, 15 ..., never on the first.
        {.id = 267, .draws = {R(0, 14), T(0, 49)}, .skill = 111, .target = 0, .after = {{3, 1}}},
        {.id = 267, .draws = {R(0, 99)}, .skill = 367, .target = 0, .work = {{3, 4}}, .after = {{3, 5}}},
        {.id = 267, .draws = {R(0, 99)}, .skill = 367, .target = 0, .work = {{3, 9}}, .after = {{3, 10}}},
        {.id = 267, .draws = {R(15, 29), T(50, 84)}, .skill = 127, .target = 1, .work = {{3, 5}}},
        {.id = 267, .draws = {R(30, 49)}, .skill = 333, .target = 0, .work = {{3, 1}}},
        {.id = 267, .draws = {R(50, 69)}, .skill = 303, .target = 0, .work = {{3, 1}}},
        {.id = 267, .draws = {R(70, 84)}, .skill = 301, .target = 0, .work = {{3, 1}}},
        {.id = 267, .draws = {R(85, 99)}, .skill = 150, .target = 0, .work = {{3, 1}}},
        // A pass re-rolled for an empty slot counts: the next one is the fifth.
        {.id = 267,
         .draws = {R(0, 14), T(0, 49), R(0, 99)},
         .skill = 367,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 3}},
         .after = {{3, 5}}},
        // Star sentinel: 166 on its first pass and on passes 4, 8, 12 ...
        {.id = 268, .draws = {R(0, 99)}, .skill = 166, .target = 0, .after = {{3, 1}}},
        {.id = 268, .draws = {R(0, 99)}, .skill = 166, .target = 0, .work = {{3, 3}}, .after = {{3, 4}}},
        {.id = 268, .draws = {R(0, 99)}, .skill = 166, .target = 0, .work = {{3, 11}}},
        {.id = 268, .draws = {R(0, 14), T(97, 99)}, .skill = 179, .target = 3, .work = {{3, 1}}},
        {.id = 268, .draws = {R(15, 29), T(0, 49)}, .skill = 161, .target = 0, .work = {{3, 4}}},
        {.id = 268, .draws = {R(30, 44)}, .skill = 178, .target = 0, .work = {{3, 1}}},
        {.id = 268, .draws = {R(45, 59)}, .skill = 324, .target = 0, .work = {{3, 1}}},
        {.id = 268, .draws = {R(60, 69)}, .skill = 180, .target = 0, .work = {{3, 1}}},
        {.id = 268, .draws = {R(70, 84)}, .skill = 353, .target = 0, .work = {{3, 1}}},
        {.id = 268, .draws = {R(85, 99)}, .skill = 173, .target = 0, .work = {{3, 1}}},
        // Cradle sentinel: 383 on its first pass and on passes 16, 32 ...
        {.id = 270, .draws = {R(0, 99)}, .skill = 383, .target = 0, .after = {{3, 1}}},
        {.id = 270, .draws = {R(0, 99)}, .skill = 383, .target = 0, .work = {{3, 15}}},
        {.id = 270, .draws = {R(0, 99)}, .skill = 383, .target = 0, .work = {{3, 31}}},
        {.id = 270, .draws = {R(0, 19), T(50, 84)}, .skill = 169, .target = 1, .work = {{3, 1}}},
        {.id = 270, .draws = {R(20, 39), T(85, 96)}, .skill = 351, .target = 2, .work = {{3, 16}}},
        {.id = 270, .draws = {R(55, 64)}, .skill = 372, .target = 0, .work = {{3, 1}}},
        {.id = 270, .draws = {R(65, 74)}, .skill = 365, .target = 0, .work = {{3, 1}}},
        {.id = 270, .draws = {R(75, 79)}, .skill = 363, .target = 0, .work = {{3, 1}}},
        {.id = 270, .draws = {R(80, 89)}, .skill = 374, .target = 0, .work = {{3, 1}}},
        {.id = 270, .draws = {R(90, 99)}, .skill = 375, .target = 0, .work = {{3, 1}}},
        // Skill 398 is aimed at its own slot.
        {.id = 270, .draws = {R(40, 54)}, .skill = 398, .target = 2, .work = {{3, 1}}, .actorSlot = 2},
        {.id = 269, .draws = {R(0, 9), T(85, 96)}, .skill = 115, .target = 2},
        {.id = 269, .draws = {R(10, 29)}, .skill = 129, .target = 0},
        {.id = 269, .draws = {R(30, 59)}, .skill = 144, .target = 0},
        {.id = 269, .draws = {R(60, 79)}, .skill = 140, .target = 0},
        {.id = 269, .draws = {R(80, 99)}, .skill = 199, .target = 0},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

}  // namespace
