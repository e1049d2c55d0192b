// Echoes 200 to 207 and their primal shapes 301 to 308: rows, pictures and turn logic under chosen
// draws.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/enemy_frame.h"
#include "battle/factories.h"
#include "enemies/enemy_stand_in.h"
#include "support/enemy_rows.h"
#include "support/enemy_turns.h"

namespace {

constexpr int X = kNone;
constexpr int U = kUntouchedTarget;

// The picture a row enemy loads, or "" for one that is not made of a row.
std::string ImageOf(int id) {
    ContentRig rig;
    const std::unique_ptr<CEnemy> e = MakeEnemy(id, &rig.battle);
    // The cast yields null both for an enemy of another class and for a null pointer, so an id
    // that was not built also ends up as "".
    const auto* row = dynamic_cast<const CRowEnemy*>(e.get());
    return row != nullptr ? row->row->image : "";
}

// Returns the name by value, since the enemy and its battle are gone when the function ends. A
// null enemy gives "" and not a crash.
std::string NameOf(int id) {
    ContentRig rig;
    const std::unique_ptr<CEnemy> e = MakeEnemy(id, &rig.battle);
    return e != nullptr ? e->name : "";
}

// Lets a test compare with an enemy of another group only where that enemy really exists.
bool Built(int id) {
    ContentRig rig;
    const std::unique_ptr<CEnemy> e = MakeEnemy(id, &rig.battle);
    return e != nullptr && !IsStandInEnemy(e.get());
}

// As one id of each pair is listed (200, 302, 303, 203, 305 and so on), the other half of the pair
// is not compared here.
TEST(EnemiesRefightsThree, RowsHoldTheirStatistics) {
    // clang-format off
    // id, level, maxHp, atk, def, mag, mnd, spd, resistances, poison, paralysis, death, debuff, exp, sp,
    // drop, rate; then eva, maxMp and image.
    const StatsCase cases[] = {
        {200, 174, 900000, 680, 10000, 12800, 20000, 244, {140, 140, 70, 70, 140, 140},
         0, 24, 50, 0, 360000, 240000, 255, 0, 0, 100, "img/Enemy_BOSS_FountainGuard.png"},
        {302, 400, 8000000, 1080, 100000, 60000, 100000, 660, {65, 100, 100, 100, 70, 100},
         10, 32, 50, 0, 0, 0, 255, 0, 0, 100, "img/Enemy_BOSS_FountainMaiden.png"},
        {303, 400, 7200000, 1000, 100000, 52000, 0, 672, {100, 100, 100, 100, 400, 50},
         0, 20, 50, 0, 0, 0, 61, 0, 0, 100, "img/Enemy_BOSS_FountainGargoyle.png"},
        {203, 176, 1500000, 9800, 12000, 17800, 36000, 300, {60, 200, 100, 100, 75, 600},
         0, 24, 50, 24, 240000, 128000, 78, 0, 160, 100, "img/Enemy_BOSS_WeepingBinding.png"},
        {305, 400, 109600000, 88000, 140000, 88000, 140000, 840, {500, 50, 100, 100, 100, 100},
         50, 20, 50, 0, 840000, 120000, 136, 50, 20, 100, "img/Enemy_BOSS_Sabine.png"},
        {306, 400, 8000000, 50000, 50000, 64000, 100000, 800, {300, 50, 100, 100, 70, 300},
         0, 30, 50, 22, 800000, 166000, 132, 40, 240, 100, "img/Enemy_BOSS_BindingUnmasked.png"},
        {307, 400, 11200000, 70000, 140000, 70000, 70000, 740, {500, 50, 100, 100, 500, 60},
         0, 50, 50, 24, 1020000, 216600, 139, 0, 80, 100, "img/Enemy_BOSS_Ragna.png"},
        {308, 184, 12000000, 80000, 200000, 98000, 200000, 960, {100, 100, 100, 50, 75, 200},
         0, 30, 50, 10, 1120000, 288000, 146, 50, 80, 100, "img/Enemy_BOSS_BrassWarden1.png"},
    };
    // clang-format on
    CheckStatsCases(cases);
}

// Besides being built and distinct, the names must keep within a length of 20.
TEST(EnemiesRefightsThree, EveryIdIsBuiltWithANameOfItsOwn) {
    ExpectBuiltWithNamesOfTheirOwn(200, 207);
    ExpectBuiltWithNamesOfTheirOwn(301, 308);
    for (int id = 200; id <= 207; ++id) {
        // size() counts bytes, so a character outside ASCII would use up more than one of the 20.
        EXPECT_LE(NameOf(id).size(), 20u) << id;
        // A primal shape has the id of its echo plus 101, so 200 goes with 301 and 207 with 308.
        EXPECT_LE(NameOf(id + 101).size(), 20u) << id + 101;
    }
}

// Each echo shows the picture of the power it repeats, and its primal shape the same one; the gargoyle
// of the trio is named as its lone echo is.
TEST(EnemiesRefightsThree, EchoesShowThePicturesOfThePowersTheyRepeat) {
    struct Pair {
        int echo;
        int first;
    };
    const Pair pairs[] = {{200, 104}, {201, 105}, {202, 106}, {203, 126}, {204, 129}, {205, 128}, {207, 85}};
    for (const Pair p : pairs) {
        // Without this, two enemies without a row would both give "" and the comparison on the
        // next line would pass for nothing.
        EXPECT_FALSE(ImageOf(p.first).empty()) << p.first;
        EXPECT_EQ(ImageOf(p.echo), ImageOf(p.first)) << p.echo;
    }
    for (int id = 200; id <= 207; ++id) EXPECT_EQ(ImageOf(id + 101), ImageOf(id)) << id + 101;
    if (Built(173)) {
        EXPECT_EQ(ImageOf(206), ImageOf(173));
    }
    // The literal holds whether or not 196 is built. The guarded comparison after it then ties the
    // two names together, so renaming one of the gargoyles alone fails.
    EXPECT_EQ(NameOf(202), "Fount Gargoyle Echo");
    if (Built(196)) {
        EXPECT_EQ(NameOf(202), NameOf(196));
    }
    if (Built(297)) {
        EXPECT_EQ(NameOf(303), NameOf(297));
    }
}

// The guard acts from slot 0, with the maiden in slot 1 and the gargoyle in slot 2, hence the mask
// 0b0110. Six lowered modifiers force 309. With the maiden gone, a chance of 40 in 100 gives 102.
// With her present and HP below 200,000, a chance of 10 in 100 gives 123 and sets work[4], which
// turns the next turn into 101 and is cleared by it. Otherwise four bands of 25 give 133, 308, 310
// and 311. For 301 the HP bound is 1,500,000.
TEST(EnemiesRefightsThree, TheFountainGuard) {
    // Each entry reads slot, modifier, value. All six are just -1, which shows that the number of
    // lowered modifiers counts and not how far they are lowered.
    const std::vector<std::array<int, 3>> sixLowered = {{0, 0, -1}, {0, 1, -1}, {1, 2, -1},
                                                        {1, 3, -1}, {2, 4, -1}, {2, 5, -1}};
    // The same six modifiers with the last one moved to slot 3. The count kept in work[3] is then
    // 5, one short of what 309 needs.
    const std::vector<std::array<int, 3>> fiveAndTheFourth = {{0, 0, -1}, {0, 1, -1}, {1, 2, -1},
                                                              {1, 3, -1}, {2, 4, -1}, {3, 5, -1}};
    const TurnCase cases[] = {
        {.id = 200, .draws = {R(0, 24), T(50, 84)}, .skill = 133, .target = 1, .partners = 0b0110},
        {.id = 200, .draws = {R(25, 49)}, .skill = 308, .target = 0, .partners = 0b0110},
        {.id = 200, .draws = {R(50, 74)}, .skill = 310, .target = 0, .partners = 0b0110},
        {.id = 200, .draws = {R(75, 99)}, .skill = 311, .target = 0, .partners = 0b0110},
        // Six lowered modifiers among the trio; one in slot 3 does not count.
        {.id = 200,
         .draws = {R(0, 99)},
         .skill = 309,
         .target = 0,
         .partners = 0b0110,
         .buffs = sixLowered,
         .after = {{3, 6}}},
        {.id = 200,
         .draws = {R(25, 49)},
         .skill = 308,
         .target = 0,
         .partners = 0b1110,
         .buffs = fiveAndTheFourth,
         .after = {{3, 5}}},
        // The maiden gone: a chance of 102; hurt, no chance of 123 without her.
        {.id = 200, .draws = {R(0, 99), C(0, 39)}, .skill = 102, .target = 0, .partners = 0b0100},
        {.id = 200, .draws = {R(25, 49), C(40, 99)}, .skill = 308, .target = 0, .hp = 100, .partners = 0b0100},
        // Hurt below 200,000 beside her: 123 on itself, then 101 on its next turn.
        {.id = 200,
         .draws = {R(25, 49), C(0, 9)},
         .skill = 123,
         .target = 0,
         .hp = 199999,
         .partners = 0b0110,
         .after = {{4, 1}}},
        {.id = 200, .draws = {R(25, 49), C(10, 99)}, .skill = 308, .target = 0, .hp = 199999, .partners = 0b0110},
        {.id = 200, .draws = {R(25, 49)}, .skill = 308, .target = 0, .hp = 200000, .partners = 0b0110},
        {.id = 200,
         .draws = {R(0, 99)},
         .skill = 101,
         .target = 0,
         .work = {{4, 1}},
         .partners = 0b0110,
         .after = {{4, 0}}},
        {.id = 301, .draws = {R(25, 49), C(0, 9)}, .skill = 123, .target = 0, .hp = 1499999, .partners = 0b0110},
        {.id = 301, .draws = {R(25, 49)}, .skill = 308, .target = 0, .hp = 1500000, .partners = 0b0110},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// She acts from slot 1, with the guard in slot 0 and the gargoyle in slot 2. partnerHp applies to
// both partners: 499999 puts only the guard under its bound of 500,000, 359999 puts both under
// theirs, and 9000000 keeps the healing chances out of a case. The draws come in a fixed order:
// first the chance tied to the guard, 317 if it is gone or 316 if it is hurt, then 15 in 100 for
// healing the gargoyle. Below 240,000 HP of her own she has 10 in 100 for 123, which sets work[3]
// and makes 317 follow.
TEST(EnemiesRefightsThree, TheFountainMaiden) {
    const TurnCase cases[] = {
        {.id = 201,
         .draws = {R(0, 99)},
         .skill = 317,
         .target = 0,
         .work = {{3, 1}},
         .partners = 0b0101,
         .partnerHp = 9000000,
         .actorSlot = 1,
         .after = {{3, 0}}},
        // The guard gone: a chance of 317.
        {.id = 201,
         .draws = {R(0, 99), C(0, 39)},
         .skill = 317,
         .target = 0,
         .partners = 0b0100,
         .partnerHp = 9000000,
         .actorSlot = 1},
        // The guard below 500,000: a chance of healing it; the gargoyle below 360,000 a smaller one.
        {.id = 201,
         .draws = {R(0, 99), C(0, 39)},
         .skill = 316,
         .target = 0,
         .partners = 0b0101,
         .partnerHp = 499999,
         .actorSlot = 1},
        {.id = 201,
         .draws = {R(80, 99), C(40, 99)},
         .skill = 315,
         .target = 0,
         .partners = 0b0101,
         .partnerHp = 499999,
         .actorSlot = 1},
        {.id = 201,
         .draws = {R(80, 99), C(40, 99), C(0, 14)},
         .skill = 316,
         .target = 2,
         .partners = 0b0101,
         .partnerHp = 359999,
         .actorSlot = 1},
        {.id = 201,
         .draws = {R(80, 99), C(40, 99), C(0, 14)},
         .skill = 316,
         .target = 2,
         .partners = 0b0100,
         .partnerHp = 359999,
         .actorSlot = 1},
        {.id = 201,
         .draws = {R(60, 79), C(0, 9)},
         .skill = 123,
         .target = 1,
         .hp = 239999,
         .partners = 0b0101,
         .partnerHp = 9000000,
         .actorSlot = 1,
         .after = {{3, 1}}},
        {.id = 201,
         .draws = {R(60, 79), C(10, 99)},
         .skill = 314,
         .target = 0,
         .hp = 239999,
         .partners = 0b0101,
         .partnerHp = 9000000,
         .actorSlot = 1},
        {.id = 201,
         .draws = {R(0, 19), T(25, 49)},
         .skill = 170,
         .target = 1,
         .partners = 0b0101,
         .partnerHp = 9000000,
         .actorSlot = 1},
        {.id = 201,
         .draws = {R(20, 39)},
         .skill = 165,
         .target = 1,
         .front = {X, 1, 2, 3},
         .partners = 0b0101,
         .partnerHp = 9000000,
         .actorSlot = 1},
        {.id = 201,
         .draws = {R(40, 59), T(85, 96)},
         .skill = 313,
         .target = 2,
         .partners = 0b0101,
         .partnerHp = 9000000,
         .actorSlot = 1},
        {.id = 302,
         .draws = {R(0, 99), C(0, 39)},
         .skill = 316,
         .target = 0,
         .partners = 0b0001,
         .partnerHp = 2999999,
         .actorSlot = 1},
        {.id = 302,
         .draws = {R(60, 79), C(0, 9)},
         .skill = 123,
         .target = 1,
         .hp = 1999999,
         .partners = 0b0101,
         .partnerHp = 9000000,
         .actorSlot = 1},
        {.id = 302,
         .draws = {R(60, 79)},
         .skill = 314,
         .target = 0,
         .hp = 2000000,
         .partners = 0b0101,
         .partnerHp = 9000000,
         .actorSlot = 1},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// It acts from slot 2. work[3] counts passes, work[4] marks 123 as spent and work[5] marks 193 as
// due. A due 193 goes before all else, yet the pass is still counted: from 7 the count becomes 8,
// and the 196 of pass 8 is skipped, not postponed. Below 120,000 HP, or 2,000,000 for 303, it uses
// 123 once and then owes 193. With slot 1 empty there is a chance of 40 in 100 for 193. The bands
// start at 0, 35, 80 and 85 for 194, 192, 150 and 195.
TEST(EnemiesRefightsThree, TheGargoyleOfTheTrio) {
    const TurnCase cases[] = {
        {.id = 202, .draws = {R(0, 99)}, .skill = 196, .target = 2, .work = {{3, 7}}, .partners = 0b0011, .actorSlot = 2},
        // A follow-up due takes the eighth pass, which is lost.
        {.id = 202,
         .draws = {R(0, 99)},
         .skill = 193,
         .target = 0,
         .work = {{3, 7}, {5, 1}},
         .partners = 0b0011,
         .actorSlot = 2,
         .after = {{3, 8}, {5, 0}}},
        {.id = 202,
         .draws = {R(0, 99)},
         .skill = 123,
         .target = 2,
         .hp = 119999,
         .partners = 0b0011,
         .actorSlot = 2,
         .after = {{4, 1}, {5, 1}}},
        {.id = 202,
         .draws = {R(35, 79)},
         .skill = 192,
         .target = U,
         .hp = 119999,
         .work = {{4, 1}},
         .partners = 0b0011,
         .actorSlot = 2},
        {.id = 202, .draws = {R(80, 84), C(0, 39)}, .skill = 193, .target = 0, .partners = 0b0001, .actorSlot = 2},
        {.id = 202, .draws = {R(80, 84), C(40, 99)}, .skill = 150, .target = U, .partners = 0b0001, .actorSlot = 2},
        {.id = 202, .draws = {R(0, 34), T(0, 49)}, .skill = 194, .target = 0, .partners = 0b0011, .actorSlot = 2},
        {.id = 202, .draws = {R(85, 99)}, .skill = 195, .target = U, .partners = 0b0011, .actorSlot = 2},
        // A re-rolled pass counts: pass 7 aims 194 at an empty slot, pass 8 is 196.
        {.id = 202,
         .draws = {R(0, 34), T(0, 49), R(0, 99)},
         .skill = 196,
         .target = 2,
         .front = {X, 1, 2, 3},
         .work = {{3, 6}},
         .partners = 0b0011,
         .actorSlot = 2,
         .after = {{3, 8}}},
        {.id = 303, .draws = {R(0, 99)}, .skill = 123, .target = 2, .hp = 1999999, .partners = 0b0011, .actorSlot = 2},
        {.id = 303, .draws = {R(85, 99)}, .skill = 195, .target = U, .hp = 2000000, .partners = 0b0011, .actorSlot = 2},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Pass 1 gives 332 whatever the roll. On every third pass a special table is used, split at half
// of 203's 1,500,000 HP, and here the bound itself counts as low, unlike the strict bounds of the
// trio. When 329 meets an empty slot no new pass begins: a roll of 10 on pass 3 drops into the
// everyday band 0 to 19, draws a fresh target and gives 170, with work[3] still at 3. A roll of 25
// lands on 334 instead. 304 splits at 8,000,000.
TEST(EnemiesRefightsThree, TheWeepingBinding) {
    const TurnCase cases[] = {
        {.id = 203, .draws = {R(0, 99)}, .skill = 332, .target = 0, .after = {{3, 1}}},
        // Every third pass; low at 750,000 or less.
        {.id = 203, .draws = {R(0, 32)}, .skill = 330, .target = 0, .hp = 750000, .work = {{3, 2}}},
        {.id = 203, .draws = {R(66, 99)}, .skill = 332, .target = 0, .hp = 750000, .work = {{3, 2}}},
        {.id = 203, .draws = {R(0, 32), T(0, 24)}, .skill = 329, .target = 0, .hp = 750001, .work = {{3, 2}}},
        {.id = 203, .draws = {R(33, 65)}, .skill = 330, .target = 0, .hp = 750001, .work = {{3, 2}}},
        {.id = 203, .draws = {R(66, 99)}, .skill = 331, .target = 0, .work = {{3, 5}}},
        // 329 on an empty slot: the same roll goes on to the everyday bands.
        {.id = 203,
         .draws = {R(0, 19), T(0, 24), T(25, 49)},
         .skill = 170,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 2}},
         .after = {{3, 3}}},
        {.id = 203, .draws = {R(20, 32), T(0, 24)}, .skill = 334, .target = 1, .front = {X, 1, 2, 3}, .work = {{3, 2}}},
        {.id = 203, .draws = {R(0, 19), T(75, 99)}, .skill = 170, .target = 3, .work = {{3, 3}}},
        {.id = 203, .draws = {R(40, 59)}, .skill = 113, .target = 0, .work = {{3, 3}}},
        {.id = 203, .draws = {R(80, 99)}, .skill = 198, .target = 0, .work = {{3, 3}}},
        {.id = 304, .draws = {R(0, 32)}, .skill = 330, .target = 0, .hp = 8000000, .work = {{3, 2}}},
        {.id = 304, .draws = {R(0, 32), T(25, 49)}, .skill = 329, .target = 1, .hp = 8000001, .work = {{3, 2}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// Regeneration is added before the stage is tested, which explains the odd HP values. 204 gains
// 55,000: 445,000 becomes 500,000 and stays in the first stage, while 444,999 becomes 499,999 and
// gives 345. 305 gains 800,000, so 99,200,000 reaches its bound of 100,000,000 and one point less
// does not. work[3] records that the opening 344 is done and work[4] that the second stage has
// begun. The bands start at 0, 20, 40, 60, 70 and 90.
TEST(EnemiesRefightsThree, SabineFirstStage) {
    const TurnCase cases[] = {
        // The first turn is 344 whatever its HP.
        {.id = 204, .draws = {R(0, 99)}, .skill = 344, .target = 0, .hp = 100000, .after = {{3, 1}}},
        {.id = 204, .draws = {R(0, 19), T(50, 84)}, .skill = 340, .target = 1, .work = {{3, 1}}},
        {.id = 204, .draws = {R(60, 69)}, .skill = 132, .target = 0, .work = {{3, 1}}},
        {.id = 204, .draws = {R(70, 89), T(85, 96)}, .skill = 128, .target = 2, .work = {{3, 1}}},
        {.id = 204, .draws = {R(90, 99)}, .skill = 129, .target = 0, .work = {{3, 1}}},
        // Regenerated back to 500,000 it stays in its first stage.
        {.id = 204, .draws = {R(20, 39)}, .skill = 341, .target = 0, .hp = 445000, .work = {{3, 1}}},
        {.id = 204, .draws = {R(0, 99)}, .skill = 345, .target = 0, .hp = 444999, .work = {{3, 1}}, .after = {{4, 1}}},
        {.id = 204, .draws = {R(0, 99)}, .skill = 343, .target = 0, .work = {{3, 1}, {4, 1}}},
        {.id = 305, .draws = {R(40, 59)}, .skill = 342, .target = 0, .hp = 99200000, .work = {{3, 1}}},
        {.id = 305, .draws = {R(0, 99)}, .skill = 345, .target = 0, .hp = 99199999, .work = {{3, 1}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// The second stage rewrites Sabine and clears the rows of slot 0, hers; then every turn is 343, each
// faster than the last, and the regeneration goes on.
TEST(EnemiesRefightsThree, SabineSecondStage) {
    // hpBefore is the HP as the turn begins, before the regeneration of that turn is added.
    struct Case {
        int id;
        int hpBefore;
        int stageHp;
        int stageSpd;
        int regeneration;
    };
    const Case cases[] = {
        {204, 400000 - 55000, 240000, 240, 55000},  // falls to its stage HP
        {204, 100000 - 55000, 240000, 240, 55000},  // or rises to it
        {305, 99999999 - 800000, 2400000, 1100, 800000},
    };
    for (const Case& c : cases) {
        // Names the id in failures that do not print it themselves, such as those of the skill and
        // HP checks.
        SCOPED_TRACE(c.id);
        ContentRig rig;
        std::unique_ptr<CEnemy> e = MakeEnemy(c.id, &rig.battle);
        // A bystander in slot 1, there to show that the clearing stops at slot 0.
        CEnemy other;
        rig.battle.enemy[0] = e.get();
        rig.battle.enemy[1] = &other;
        // Both slots start with identical modifiers, so a later difference between them can only
        // come from the turns played.
        for (int b = 0; b < 12; ++b) rig.battle.enemyBuff[0][b] = rig.battle.enemyBuff[1][b] = -20;
        for (int a = 0; a < 5; ++a) rig.battle.enemyAilment[0][a] = rig.battle.enemyAilment[1][a] = 3;
        e->hp = c.hpBefore;
        // Marks the opening turn as done. Left at 0, the first turn would be 344 whatever the HP.
        e->work[3] = 1;
        TurnResult r = PlayTurn(rig, *e, std::vector<Draw>{R(0, 99)});
        EXPECT_EQ(r.skill, 345);
        // The stage HP is exact, so the regeneration of this turn must come before the rewrite and
        // not on top of it.
        EXPECT_EQ(e->hp, c.stageHp);
        EXPECT_EQ(e->ailmentResist[1], 50);
        // The row of 305 gives 0 for debuff, so 50 here comes from the stage change and not from
        // the row.
        EXPECT_EQ(e->debuffResist, 50);
        EXPECT_EQ(e->spd, c.stageSpd);
        // Only the modifiers up to eva are wiped. Those with a higher index keep their -20, so
        // clearing the whole row would fail here.
        for (int b = 0; b < 12; ++b) EXPECT_EQ(rig.battle.enemyBuff[0][b], b <= BuffIndex::eva ? 0 : -20) << b;
        for (int a = 0; a < 5; ++a) EXPECT_EQ(rig.battle.enemyAilment[0][a], 0) << a;
        EXPECT_EQ(rig.battle.enemyBuff[1][0], -20);
        EXPECT_EQ(rig.battle.enemyAilment[1][0], 3);
        for (int turn = 1; turn <= 2; ++turn) {
            r = PlayTurn(rig, *e, std::vector<Draw>{R(0, 99)});
            EXPECT_EQ(r.skill, 343);
            // The gain is a flat 24 on each turn: 204 goes from 240 to 264 and then 288, 305 from
            // 1100 to 1124 and 1148.
            EXPECT_EQ(e->spd, c.stageSpd + 24 * turn);
            // Regeneration keeps its first-stage amount, so 204 climbs from 240,000 to 295,000 and
            // 350,000. That HP is below the first-stage bound and yet 345 does not come again.
            EXPECT_EQ(e->hp, c.stageHp + c.regeneration * turn);
        }
        // The loop takes each slot by reference so that the array itself is emptied. e and other
        // are destroyed before rig, and their addresses must not stay behind in the battle.
        for (CEnemy*& slot : rig.battle.enemy) slot = nullptr;
    }
}

// work[3] counts passes in cycles of nine. Passes such as 1, 8 and 10 give 336 whatever the roll,
// passes 3 and 6 use one table, and passes 9 and 18 another. Nine is a multiple of three too, so
// the test for the ninth has to win. Both tables change at 600,000 HP, the bound itself counting
// as low: on pass 9 a roll of 30 gives 337 above it and 338 at or under it. A roll of 50 or more
// gives 338 above and 339 when low. 306 changes at 4,000,000.
TEST(EnemiesRefightsThree, TheBindingUnmasked) {
    const TurnCase cases[] = {
        {.id = 205, .draws = {R(0, 99), T(0, 49)}, .skill = 336, .target = 0, .after = {{3, 1}}},
        {.id = 205, .draws = {R(0, 99), T(85, 96)}, .skill = 336, .target = 2, .work = {{3, 7}}},
        // The third pass of nine; low at 600,000 or less.
        {.id = 205, .draws = {R(0, 29)}, .skill = 140, .target = 0, .hp = 600001, .work = {{3, 2}}},
        {.id = 205, .draws = {R(90, 99)}, .skill = 180, .target = 0, .work = {{3, 5}}},
        {.id = 205, .draws = {R(0, 29)}, .skill = 199, .target = 0, .hp = 600000, .work = {{3, 2}}},
        {.id = 205, .draws = {R(30, 59)}, .skill = 198, .target = 0, .hp = 600000, .work = {{3, 5}}},
        // The ninth.
        {.id = 205, .draws = {R(0, 49), T(85, 96)}, .skill = 337, .target = 2, .work = {{3, 8}}},
        {.id = 205, .draws = {R(50, 99)}, .skill = 338, .target = 0, .work = {{3, 17}}},
        {.id = 205, .draws = {R(0, 24), T(0, 49)}, .skill = 337, .target = 0, .hp = 600000, .work = {{3, 8}}},
        {.id = 205, .draws = {R(25, 49)}, .skill = 338, .target = 0, .hp = 600000, .work = {{3, 8}}},
        {.id = 205, .draws = {R(50, 99)}, .skill = 339, .target = 0, .hp = 600000, .work = {{3, 8}}},
        // 337 on an empty slot: the next pass is the first of a new cycle.
        {.id = 205,
         .draws = {R(0, 49), T(0, 49), R(0, 99), T(50, 84)},
         .skill = 336,
         .target = 1,
         .front = {X, 1, 2, 3},
         .work = {{3, 8}},
         .after = {{3, 10}}},
        {.id = 306, .draws = {R(0, 29)}, .skill = 199, .target = 0, .hp = 4000000, .work = {{3, 2}}},
        {.id = 306, .draws = {R(0, 29)}, .skill = 140, .target = 0, .hp = 4000001, .work = {{3, 2}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// For 206 the bounds are 1,000,000, 360,000 and 120,000, all strict. The first turn below 360,000
// is 389 and sets work[4]; 388 is then owed for the upper bound and sets work[3]. So a fall past
// both answers the lower one first. After that each turn draws 15 in 100 for 389, then 15 in 100
// for 388, before the roll counts. At 999,999 only the chance of 388 is drawn, hence the single C.
// The bands start at 0, 25, 50, 65, 80 and 90. 307 uses 8,000,000, 4,000,000 and 1,000,000.
TEST(EnemiesRefightsThree, RagnaEcho) {
    const TurnCase cases[] = {
        // Below 120,000 every turn is 389.
        {.id = 206, .draws = {R(0, 99)}, .skill = 389, .target = U, .hp = 119999, .work = {{3, 1}, {4, 1}}},
        {.id = 206, .draws = {R(0, 99)}, .skill = 389, .target = U, .hp = 359999, .after = {{4, 1}, {3, 0}}},
        {.id = 206, .draws = {R(0, 99)}, .skill = 388, .target = U, .hp = 359999, .work = {{4, 1}}, .after = {{3, 1}}},
        {.id = 206, .draws = {R(0, 99), C(0, 14)}, .skill = 389, .target = U, .hp = 359999, .work = {{3, 1}, {4, 1}}},
        {.id = 206,
         .draws = {R(0, 99), C(15, 99), C(0, 14)},
         .skill = 388,
         .target = U,
         .hp = 359999,
         .work = {{3, 1}, {4, 1}}},
        {.id = 206,
         .draws = {R(50, 64), C(15, 99), C(15, 99)},
         .skill = 333,
         .target = U,
         .hp = 359999,
         .work = {{3, 1}, {4, 1}}},
        // Only the chances whose HP test holds are drawn.
        {.id = 206, .draws = {R(0, 99), C(0, 14)}, .skill = 388, .target = U, .hp = 999999, .work = {{3, 1}}},
        {.id = 206,
         .draws = {R(25, 49), C(15, 99), T(0, 49)},
         .skill = 387,
         .target = 0,
         .hp = 999999,
         .work = {{3, 1}}},
        {.id = 206, .draws = {R(0, 24), T(85, 96)}, .skill = 128, .target = 2, .hp = 1000000},
        {.id = 206, .draws = {R(65, 79)}, .skill = 173, .target = U},
        {.id = 206, .draws = {R(80, 89)}, .skill = 144, .target = U},
        {.id = 206, .draws = {R(90, 99)}, .skill = 353, .target = U},
        // A re-rolled pass draws its roll and its chances again.
        {.id = 206,
         .draws = {R(0, 24), C(15, 99), T(0, 49), R(0, 99), C(0, 14)},
         .skill = 388,
         .target = U,
         .front = {X, 1, 2, 3},
         .hp = 999999,
         .work = {{3, 1}}},
        {.id = 307, .draws = {R(0, 99)}, .skill = 389, .target = U, .hp = 999999, .work = {{3, 1}, {4, 1}}},
        {.id = 307, .draws = {R(0, 99)}, .skill = 389, .target = U, .hp = 3999999, .after = {{4, 1}}},
        {.id = 307, .draws = {R(0, 99)}, .skill = 388, .target = U, .hp = 7999999, .after = {{3, 1}}},
        {.id = 307, .draws = {R(50, 64)}, .skill = 333, .target = U, .hp = 8000000},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// work[3] is the stage, work[4] the running count, work[5] the sum of its own modifiers and
// work[6] the number of pictures shed. Entering a stage costs one turn, 383, and shedding the
// picture costs the next, 385 or 386. 386 needs work[6] at 1, so after a fall through both bounds
// it never comes: stage 2 with work[6] at 0 goes straight to its bands. Each stage has its own
// bands for the roll; 376 shrinks from 0 to 24, to 0 to 14, to 0 to 9. 308 enters its stages below
// 8,000,000 and 4,000,000.
TEST(EnemiesRefightsThree, TheBrassWardenEcho) {
    // -50 and -50 make exactly -100, the highest sum that opens the chance of 384, which is 10 in
    // 100.
    const std::vector<std::array<int, 3>> hundredDown = {{0, BuffIndex::atk, -50}, {0, BuffIndex::def, -50}};
    // atk and eva add up to -99, and heat lies outside the summed range. If heat were counted the
    // sum would be -149, and the case would expect a draw for 384.
    const std::vector<std::array<int, 3>> ninetyNineDown = {
        {0, BuffIndex::atk, -50}, {0, BuffIndex::eva, -49}, {0, BuffIndex::heat, -50}};
    const TurnCase cases[] = {
        {.id = 207, .draws = {R(0, 24), T(0, 24)}, .skill = 376, .target = 0, .after = {{4, 1}}},
        {.id = 207, .draws = {R(25, 49)}, .skill = 379, .target = U},
        {.id = 207, .draws = {R(75, 99)}, .skill = 178, .target = U},
        // Stage 1 below 1,120,000, then the first picture is shed.
        {.id = 207, .draws = {R(0, 99)}, .skill = 383, .target = U, .hp = 1119999, .after = {{3, 1}}},
        {.id = 207, .draws = {R(0, 99)}, .skill = 385, .target = 0, .hp = 1119999, .work = {{3, 1}}, .after = {{6, 1}}},
        {.id = 207, .draws = {R(0, 14), T(75, 99)}, .skill = 376, .target = 3, .work = {{3, 1}, {6, 1}}},
        {.id = 207, .draws = {R(25, 34)}, .skill = 363, .target = U, .work = {{3, 1}, {6, 1}}},
        {.id = 207, .draws = {R(80, 99)}, .skill = 378, .target = U, .work = {{3, 1}, {6, 1}}},
        // Stage 2 below 480,000, then the second picture.
        {.id = 207,
         .draws = {R(0, 99)},
         .skill = 383,
         .target = U,
         .hp = 479999,
         .work = {{3, 1}, {6, 1}},
         .after = {{3, 2}}},
        {.id = 207, .draws = {R(0, 99)}, .skill = 386, .target = 0, .hp = 400000, .work = {{3, 2}, {6, 1}}, .after = {{6, 2}}},
        // Through both bounds before the first shedding: the second stage comes first and the
        // picture is never swapped.
        {.id = 207,
         .draws = {R(0, 99)},
         .skill = 383,
         .target = U,
         .hp = 400000,
         .work = {{3, 1}},
         .after = {{3, 2}, {6, 0}}},
        {.id = 207, .draws = {R(0, 9), T(25, 49)}, .skill = 376, .target = 1, .hp = 400000, .work = {{3, 2}}},
        // In stage 2: 382 on every fourth pass; a chance of 380 while its speed is lowered.
        {.id = 207,
         .draws = {R(0, 99)},
         .skill = 382,
         .target = 0,
         .hp = 400000,
         .work = {{3, 2}, {4, 3}, {6, 2}},
         .after = {{4, 4}}},
        {.id = 207,
         .draws = {R(0, 99), C(0, 49)},
         .skill = 380,
         .target = U,
         .hp = 400000,
         .work = {{3, 2}, {6, 2}},
         .buffs = {{0, BuffIndex::spd, -10}}},
        {.id = 207,
         .draws = {R(75, 99), C(50, 99)},
         .skill = 381,
         .target = U,
         .hp = 400000,
         .work = {{3, 2}, {6, 2}},
         .buffs = {{0, BuffIndex::spd, -10}}},
        {.id = 207, .draws = {R(20, 29)}, .skill = 322, .target = U, .hp = 400000, .work = {{3, 2}, {6, 2}}},
        // Its own modifiers atk..eva summed to -100 or less: a chance of 384.
        {.id = 207, .draws = {R(50, 74), C(0, 9)}, .skill = 384, .target = 0, .buffs = hundredDown, .after = {{5, -100}}},
        {.id = 207, .draws = {R(50, 74), C(10, 99)}, .skill = 334, .target = U, .buffs = hundredDown},
        {.id = 207, .draws = {R(50, 74)}, .skill = 334, .target = U, .buffs = ninetyNineDown, .after = {{5, -99}}},
        {.id = 308, .draws = {R(0, 99)}, .skill = 383, .target = U, .hp = 7999999, .after = {{3, 1}}},
        {.id = 308, .draws = {R(25, 49)}, .skill = 379, .target = U, .hp = 8000000},
        {.id = 308, .draws = {R(0, 99)}, .skill = 383, .target = U, .hp = 3999999, .work = {{3, 1}, {6, 1}}, .after = {{3, 2}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

}  // namespace
