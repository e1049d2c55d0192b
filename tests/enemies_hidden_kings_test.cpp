// The hidden kings (209 to 212, 276, 277), the seal guardians' echoes (279, 280) and the retinue
// (214 to 216): rows and turn logic under chosen draws, and what their turns write to themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/enemy.h"
#include "battle/factories.h"
#include "support/enemy_rows.h"
#include "support/enemy_turns.h"

namespace {

constexpr int X = kNone;
constexpr int kAlive = 0b0010;  // the partner of a king in slot 0
constexpr int kFirstAlive = 0b0001;

TEST(EnemiesHiddenKings, RowsHoldTheirStatistics) {
    // clang-format off
    // id, level, maxHp, atk, def, mag, mnd, spd, resistances, poison, paralysis, death, debuff, exp, sp,
    // drop, rate; then eva, maxMp and image.
    const StatsCase cases[] = {
        {209, 160, 1280000, 8000, 30000, 12800, 1000000, 368, {100, 60, 100, 100, 200, 100},
         0, 50, 50, 6, 168000, 226800, 47, 0, 0, 100, "img2/Enemy_BOSS_VortexWarden.png"},
        {279, 400, 20000000, 48800, 120000, 30000, 80000, 732, {100, 100, 100, 100, 100, 100},
         0, 28, 50, 28, 1888000, 1480000, 66, 0, 0, 100, "img2/Enemy_BOSS_CrimsonKing.png"},
        {210, 140, 1200000, 10000, 12000, 10000, 8000, 620, {100, 100, 100, 100, 100, 100},
         0, 28, 50, 28, 188800, 148000, 66, 0, 188, 100, "img2/Enemy_BOSS_CrimsonKing.png"},
        {276, 600, 130000000, 74000, 1000000000, 50000, 88000, 732, {100, 100, 100, 100, 100, 100},
         0, 32, 50, 28, 3000000, 800000, 144, 100, 0, 100, "img2/Enemy_BOSS_CrimsonKing.png"},
        {277, 600, 130000000, 50000, 88000, 88000, 1000000000, 732, {100, 100, 100, 100, 100, 100},
         0, 32, 50, 30, 0, 0, 66, 0, 0, 100, "img2/Enemy_BOSS_UmbralKing.png"},
        {280, 160, 12800000, 12800, 132000, 72000, 1000000000, 800, {100, 60, 100, 100, 200, 100},
         0, 50, 50, 4, 1680000, 1680000, 47, 0, 0, 100, "img2/Enemy_BOSS_VortexWarden.png"},
        {215, 220, 101500000, 0, 10000, 25400, 30000, 300, {100, 60, 250, 100, 500, 100},
         8, 50, 50, 10, 0, 0, 255, 0, 0, 100, "img2/Enemy_BOSS_RetinueOracle.png"},
        {216, 220, 1000000, 26800, 1000000, 26800, 1000000, 280, {100, 100, 60, 100, 100, 100},
         0, 50, 50, 50, 0, 0, 255, 0, 0, 100, "img2/Enemy_BOSS_RetinueBulwark.png"},
    };
    // clang-format on
    CheckStatsCases(cases);
}

TEST(EnemiesHiddenKings, EveryIdIsBuiltWithANameOfItsOwn) {
    ExpectBuiltWithNamesOfTheirOwn(209, 212);
    ExpectBuiltWithNamesOfTheirOwn(214, 216);
    ExpectBuiltWithNamesOfTheirOwn(276, 277);
    ExpectBuiltWithNamesOfTheirOwn(279, 280);
}

TEST(EnemiesHiddenKings, TheVortexWarden) {
    const int low = 479999;
    const TurnCase cases[] = {
        // Gathering Power on passes 1, 5, 9 ... (the pass counter rises first).
        {.id = 209, .draws = {R(0, 99)}, .skill = 398, .target = 0, .after = {{3, 1}}},
        {.id = 209, .draws = {R(0, 99)}, .skill = 398, .target = 0, .work = {{3, 8}}},
        // From 480,000 HP the maelstrom comes by an extra roll below 40.
        {.id = 209, .draws = {R(0, 99), C(0, 39)}, .skill = 408, .target = 0, .work = {{3, 1}}},
        {.id = 209, .draws = {R(0, 19), C(40, 99)}, .skill = 349, .target = 0, .work = {{3, 1}}},
        {.id = 209, .draws = {R(80, 99), C(40, 99)}, .skill = 359, .target = 0, .work = {{3, 5}}},
        {.id = 209, .draws = {R(0, 9), C(40, 99)}, .skill = 383, .target = 0, .hp = 480000, .work = {{3, 2}}},
        {.id = 209, .draws = {R(40, 59), C(40, 99)}, .skill = 301, .target = 0, .work = {{3, 3}}},
        {.id = 209, .draws = {R(80, 99), C(40, 99)}, .skill = 140, .target = 0, .work = {{3, 6}}},
        // Below it, always, and without the extra roll.
        {.id = 209, .draws = {R(0, 99)}, .skill = 408, .target = 0, .hp = low, .work = {{3, 2}}},
        {.id = 209, .draws = {R(0, 99)}, .skill = 398, .target = 0, .hp = low, .work = {{3, 4}}},
        // The echo keeps the same bound with ten times the HP.
        {.id = 280, .draws = {R(0, 99), C(0, 39)}, .skill = 408, .target = 0, .work = {{3, 1}}},
        {.id = 280, .draws = {R(60, 79), C(40, 99)}, .skill = 353, .target = 0, .work = {{3, 1}}},
        {.id = 280, .draws = {R(0, 99)}, .skill = 408, .target = 0, .hp = low, .work = {{3, 3}}},
        // Its own slot for Gathering Power.
        {.id = 280, .draws = {R(0, 99)}, .skill = 398, .target = 2, .actorSlot = 2},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesHiddenKings, TheCrimsonRegent) {
    const TurnCase cases[] = {
        // The opening, whatever the HP (no extra roll).
        {.id = 210, .draws = {R(0, 99)}, .skill = 319, .target = 0, .after = {{3, 1}, {4, 1}}},
        {.id = 210, .draws = {R(0, 99)}, .skill = 319, .target = 0, .hp = 1000, .after = {{4, 1}}},
        // Passes 2 to 4: the first table; 5: Needle Burst; 6 to 9: the second; 10: Needle Burst.
        {.id = 210, .draws = {R(0, 24)}, .skill = 303, .target = 0, .work = {{3, 1}, {4, 1}}},
        {.id = 210, .draws = {R(75, 99)}, .skill = 369, .target = 0, .work = {{3, 3}, {4, 1}}},
        {.id = 210, .draws = {R(0, 24)}, .skill = 319, .target = 0, .work = {{3, 4}, {4, 1}}},
        {.id = 210, .draws = {R(25, 49)}, .skill = 324, .target = 0, .work = {{3, 5}, {4, 1}}},
        {.id = 210, .draws = {R(50, 74)}, .skill = 199, .target = 0, .work = {{3, 8}, {4, 1}}},
        {.id = 210, .draws = {R(50, 74)}, .skill = 319, .target = 0, .work = {{3, 9}, {4, 1}}},
        {.id = 210, .draws = {R(50, 74)}, .skill = 356, .target = 0, .work = {{3, 10}, {4, 1}}},
        // Below 200,000 HP the tempest by a roll below 40, drawn only there.
        {.id = 210, .draws = {R(0, 24), C(0, 39)}, .skill = 409, .target = 0, .hp = 199999, .work = {{4, 1}}},
        {.id = 210,
         .draws = {R(0, 24), C(40, 99)},
         .skill = 303,
         .target = 0,
         .hp = 199999,
         .work = {{4, 1}}},
        {.id = 210, .draws = {R(0, 24)}, .skill = 303, .target = 0, .hp = 200000, .work = {{4, 1}}},
        {.id = 279, .draws = {R(75, 99)}, .skill = 178, .target = 0, .work = {{3, 15}, {4, 1}}},
        {.id = 279,
         .draws = {R(0, 99), C(0, 39)},
         .skill = 409,
         .target = 0,
         .hp = 5,
         .work = {{3, 4}, {4, 1}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesHiddenKings, TheKingsTables) {
    const int strong = 1000000;
    const TurnCase cases[] = {
        // Calm, both standing.
        {.id = 211, .draws = {R(0, 9)}, .skill = 354, .target = 0, .partners = kAlive, .partnerHp = strong},
        {.id = 211, .draws = {R(20, 39)}, .skill = 303, .target = 0, .partners = kAlive, .partnerHp = strong},
        {.id = 211,
         .draws = {R(50, 69), T(50, 84)},
         .skill = 302,
         .target = 1,
         .partners = kAlive,
         .partnerHp = strong},
        {.id = 211,
         .draws = {R(80, 99), T(97, 99)},
         .skill = 111,
         .target = 3,
         .partners = kAlive,
         .partnerHp = strong},
        // A pick on an empty slot re-rolls, and the pass counts again.
        {.id = 211,
         .draws = {R(70, 79), T(0, 49), R(40, 49)},
         .skill = 356,
         .target = 0,
         .front = {X, 1, 2, 3},
         .partners = kAlive,
         .partnerHp = strong,
         .after = {{3, 2}, {4, 2}, {5, 0}}},
        {.id = 211,
         .draws = {R(0, 99)},
         .skill = 319,
         .target = 0,
         .work = {{3, 6}},
         .partners = kAlive,
         .partnerHp = strong},
        {.id = 212,
         .draws = {R(0, 9)},
         .skill = 365,
         .target = 0,
         .partners = kFirstAlive,
         .partnerHp = strong,
         .actorSlot = 1},
        {.id = 212,
         .draws = {R(80, 99)},
         .skill = 324,
         .target = 0,
         .partners = kFirstAlive,
         .partnerHp = strong,
         .actorSlot = 1},
        {.id = 277,
         .draws = {R(50, 69)},
         .skill = 199,
         .target = 0,
         .partners = kFirstAlive,
         .partnerHp = strong,
         .actorSlot = 1},
        // Enraged (alone): 409 on every seventh pass, else 319 on every fifth, else the enraged table.
        {.id = 211, .draws = {R(0, 9)}, .skill = 372, .target = 0, .after = {{4, 1}, {6, 1}}},
        {.id = 211, .draws = {R(70, 99), T(50, 84)}, .skill = 371, .target = 1},
        {.id = 211, .draws = {R(0, 99)}, .skill = 409, .target = 0, .work = {{3, 6}}},
        {.id = 211, .draws = {R(0, 99)}, .skill = 319, .target = 0, .work = {{3, 4}}},
        {.id = 211, .draws = {R(0, 99)}, .skill = 409, .target = 0, .work = {{3, 34}}},
        {.id = 276, .draws = {R(50, 69)}, .skill = 368, .target = 0, .work = {{3, 1}, {6, 1}}},
        {.id = 212, .draws = {R(14, 19)}, .skill = 383, .target = 0, .actorSlot = 1},
        {.id = 212, .draws = {R(90, 99)}, .skill = 353, .target = 0, .actorSlot = 1},
        {.id = 277, .draws = {R(35, 49)}, .skill = 171, .target = 0, .actorSlot = 1},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

// An enemy of the group in a battle: the acting enemy in its slot, bare enemies in the other slots of
// `others` (their HP and work as a test sets them).
class Stage {
  public:
    Stage(int id, int slot, int others, int othersHp = 1000) : slot_(slot) {
        rig.SetFront(0, 1, 2, 3);
        enemy = MakeEnemy(id, &rig.battle);
        for (int s = 0; s < 4; ++s) {
            if ((others & (1 << s)) == 0 || s == slot) continue;
            bare[s].hp = bare[s].maxHp = othersHp;
            rig.battle.enemy[s] = &bare[s];
        }
        rig.battle.enemy[slot] = enemy.get();
    }
    ~Stage() {
        for (CEnemy*& s : rig.battle.enemy) s = nullptr;
    }
    TurnResult Play(std::vector<Draw> draws) { return PlayTurn(rig, *enemy, draws, slot_); }
    void Remove(int s) { rig.battle.enemy[s] = nullptr; }

    ContentRig rig;
    std::unique_ptr<CEnemy> enemy;
    CEnemy bare[4];

  private:
    int slot_;
};

TEST(EnemiesHiddenKings, AKingBelowTheBoundFallsToOneWhileItsPartnerIsStrong) {
    struct Case {
        int id, slot, partnerHp, hp, hpAfter, passesBelow;
    };
    const Case cases[] = {
        {211, 0, 20000, 499999, 1, 1},      {211, 0, 10000, 499999, 499999, 1},
        {211, 0, 20000, 500000, 500000, 0}, {212, 1, 10001, 499999, 1, 1},
        {276, 0, 20000, 99999999, 1, 1},    {277, 1, 10000, 99999999, 99999999, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Stage stage(c.id, c.slot, 0b0011, c.partnerHp);
        stage.enemy->hp = c.hp;
        const TurnResult r = stage.Play({R(0, 9)});
        EXPECT_EQ(stage.enemy->hp, c.hpAfter);
        EXPECT_EQ(stage.enemy->work[5], c.passesBelow);
        EXPECT_EQ(stage.enemy->work[6], 0);
        EXPECT_EQ(r.skill, c.slot == 0 ? 354 : 365);
    }
}

TEST(EnemiesHiddenKings, TheFirstKingsEnrageAloneOrOnTheFourthPassBelowTheBound) {
    struct Case {
        int id, slot, others, hp, passesBelow;
        int spd, atk, mag;
    };
    const Case cases[] = {
        // Alone: the writes on every pass, whatever the HP.
        {211, 0, 0, 1500000, 0, 640, 15800, 8000},
        {212, 1, 0, 1500000, 0, 640, 8000, 18800},
        // The fourth pass below 500,000 HP, while the partner (weak, so no fall to 1) still stands.
        {212, 1, 0b0001, 499999, 3, 640, 8000, 18800},
        {211, 0, 0b0010, 499999, 3, 640, 15800, 8000},
        // The third is not yet enough.
        {211, 0, 0b0010, 499999, 2, 432, 11800, 8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Stage stage(c.id, c.slot, c.others, 5000);
        stage.enemy->hp = c.hp;
        stage.enemy->work[5] = c.passesBelow;
        stage.Play({R(20, 29)});
        EXPECT_EQ(stage.enemy->spd, c.spd);
        EXPECT_EQ(stage.enemy->atk, c.atk);
        EXPECT_EQ(stage.enemy->mag, c.mag);
        EXPECT_EQ(stage.enemy->work[6], c.spd == 640 ? 1 : 0);
        EXPECT_EQ(stage.enemy->hp, c.hp);
    }
    // The first kings write again on every such pass: a speed lowered since is set back.
    Stage stage(211, 0, 0);
    stage.Play({R(20, 29)});
    stage.enemy->spd = 1;
    stage.Play({R(20, 29)});
    EXPECT_EQ(stage.enemy->spd, 640);
}

TEST(EnemiesHiddenKings, TheReturnedKingsEnrageOnceAndTheirHpIsRewritten) {
    struct Case {
        int id, slot, hp, hpAfter;
    };
    const Case cases[] = {
        {276, 0, 130000000, 70000000}, {276, 0, 120000000, 50000000}, {276, 0, 100000001, 10000002},
        {276, 0, 100000000, 10000000}, {276, 0, 60000000, 10000000},  {276, 0, 1, 10000000},
        {277, 1, 110000000, 30000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        Stage stage(c.id, c.slot, 0);
        stage.enemy->hp = c.hp;
        stage.Play({R(20, 29)});
        EXPECT_EQ(stage.enemy->hp, c.hpAfter);
        EXPECT_EQ(stage.enemy->work[6], 1);
        EXPECT_EQ(stage.enemy->spd, c.id == 276 ? 1032 : 932);
        EXPECT_EQ(c.id == 276 ? stage.enemy->atk : stage.enemy->mag, 94000);
        // Later passes leave HP and statistics alone.
        stage.enemy->hp = 60000000;
        stage.enemy->spd = 7;
        stage.Play({R(20, 29)});
        EXPECT_EQ(stage.enemy->hp, 60000000);
        EXPECT_EQ(stage.enemy->spd, 7);
    }
    // Both standing: the sixth pass below 100,000,000 drops it to 1 and the enrage lifts it to 10,000,000.
    Stage stage(276, 0, 0b0010, 20000);
    stage.enemy->hp = 99999999;
    stage.enemy->work[5] = 5;
    stage.Play({R(20, 29)});
    EXPECT_EQ(stage.enemy->work[5], 6);
    EXPECT_EQ(stage.enemy->hp, 10000000);
    EXPECT_EQ(stage.enemy->work[6], 1);
}

// ---- The retinue ----

constexpr int kRetinue = 0b1110;

// A turn of a retinue member with its master in slot 0 at `phase` (none: slot 0 empty).
struct RetinueCase {
    int id;
    std::vector<Draw> draws;
    int skill;
    int target;
    int phase = 3;  // -1: slot 0 is empty
    int others = kRetinue;
    std::vector<std::pair<int, int>> work = {};
    std::vector<std::pair<int, int>> after = {};
    int front[4] = {0, 1, 2, 3};
    int slot = 1;
};

void CheckRetinueCase(const RetinueCase& c) {
    SCOPED_TRACE("enemy " + std::to_string(c.id) + ", skill " + std::to_string(c.skill));
    Stage stage(c.id, c.slot, c.others | 0b0001);
    stage.rig.SetFront(c.front[0], c.front[1], c.front[2], c.front[3]);
    if (c.phase < 0) {
        stage.Remove(0);
    } else {
        stage.bare[0].work[3] = c.phase;
    }
    for (const auto& [index, value] : c.work) stage.enemy->work[index] = value;
    const TurnResult r = stage.Play(c.draws);
    EXPECT_EQ(r.skill, c.skill);
    EXPECT_EQ(r.target, c.target);
    ASSERT_EQ(r.drawMax.size(), c.draws.size());
    for (const auto& [index, value] : c.after)
        EXPECT_EQ(stage.enemy->work[index], value) << "work[" << index << "]";
}

TEST(EnemiesHiddenKings, TheRetinueLancer) {
    const RetinueCase cases[] = {
        // The fifteenth counted pass of phase 3: Sundering Cross on the first member.
        {.id = 214,
         .draws = {R(40, 49)},
         .skill = 370,
         .target = 1,
         .work = {{3, 13}},
         .after = {{3, 14}, {5, 3}},
         .front = {X, 1, 2, 3}},
        {.id = 214,
         .draws = {R(40, 49)},
         .skill = 356,
         .target = 0,
         .work = {{3, 14}},
         .after = {{3, 15}, {4, 3}}},
        // Alone in phase 3: a chance below 15 for the cross; the chance is drawn only then.
        {.id = 214,
         .draws = {R(40, 49), C(0, 14)},
         .skill = 370,
         .target = 0,
         .others = 0,
         .after = {{4, 1}}},
        {.id = 214, .draws = {R(50, 59), C(15, 99)}, .skill = 369, .target = 0, .others = 0},
        {.id = 214,
         .draws = {R(50, 59)},
         .skill = 369,
         .target = 0,
         .phase = 2,
         .others = 0,
         .after = {{3, 0}}},
        {.id = 214, .draws = {R(0, 9)}, .skill = 335, .target = 2, .phase = 1, .front = {X, X, 2, 3}},
        // 302 and 127 fall through with new picks; only 111 re-rolls.
        {.id = 214,
         .draws = {R(10, 19), T(0, 49), T(50, 84)},
         .skill = 127,
         .target = 1,
         .phase = 1,
         .front = {X, 1, 2, 3}},
        {.id = 214,
         .draws = {R(10, 19), T(0, 49), T(0, 49), T(85, 96)},
         .skill = 111,
         .target = 2,
         .phase = 1,
         .front = {X, 1, 2, 3}},
        {.id = 214,
         .draws = {R(20, 29), T(0, 49), T(0, 49), R(94, 99)},
         .skill = 366,
         .target = 0,
         .phase = 1,
         .front = {X, 1, 2, 3}},
        {.id = 214, .draws = {R(80, 93)}, .skill = 365, .target = 0, .phase = 0},
    };
    for (const RetinueCase& c : cases) CheckRetinueCase(c);
}

TEST(EnemiesHiddenKings, TheRetinueOracle) {
    const RetinueCase cases[] = {
        {.id = 215, .draws = {R(0, 99)}, .skill = 398, .target = 2, .work = {{3, 9}}, .slot = 2},
        {.id = 215, .draws = {R(0, 99), C(0, 14)}, .skill = 398, .target = 2, .others = 0, .slot = 2},
        {.id = 215, .draws = {R(30, 39), C(15, 99)}, .skill = 372, .target = 0, .others = 0, .slot = 2},
        {.id = 215, .draws = {R(0, 9), T(75, 99)}, .skill = 141, .target = 3, .phase = 2, .slot = 2},
        {.id = 215,
         .draws = {R(20, 29), T(0, 24), R(70, 75)},
         .skill = 359,
         .target = 0,
         .phase = 2,
         .front = {X, 1, 2, 3},
         .slot = 2},
        {.id = 215, .draws = {R(94, 99)}, .skill = 350, .target = 0, .phase = 2, .slot = 2},
        // With slot 0 empty it keeps the phase it copied last.
        {.id = 215,
         .draws = {R(0, 99)},
         .skill = 398,
         .target = 2,
         .phase = -1,
         .work = {{3, 9}, {5, 3}},
         .after = {{3, 10}, {5, 3}},
         .slot = 2},
    };
    for (const RetinueCase& c : cases) CheckRetinueCase(c);
}

TEST(EnemiesHiddenKings, TheRetinueBulwark) {
    const RetinueCase cases[] = {
        // Phase 3: Swift Gale on counted passes 1, 2, 3 of four; the table on the fourth.
        {.id = 216, .draws = {R(0, 99), T(25, 49)}, .skill = 358, .target = 1, .after = {{3, 1}}, .slot = 3},
        {.id = 216, .draws = {R(0, 99), T(75, 99)}, .skill = 358, .target = 3, .work = {{3, 2}}, .slot = 3},
        {.id = 216, .draws = {R(0, 14)}, .skill = 374, .target = 0, .work = {{3, 3}}, .slot = 3},
        {.id = 216,
         .draws = {R(80, 99)},
         .skill = 413,
         .target = 0,
         .work = {{3, 3}},
         .after = {{6, 1}},
         .slot = 3},
        // A gale on an empty slot goes on to the sequence with the same roll.
        {.id = 216,
         .draws = {R(0, 99), T(0, 24)},
         .skill = 414,
         .target = 3,
         .work = {{6, 1}},
         .after = {{6, 2}},
         .front = {X, 1, 2, 3},
         .slot = 3},
        {.id = 216,
         .draws = {R(15, 29), T(0, 24)},
         .skill = 375,
         .target = 0,
         .work = {{3, 4}},
         .front = {X, 1, 2, 3},
         .slot = 3},
        {.id = 216,
         .draws = {R(0, 99)},
         .skill = 415,
         .target = 3,
         .work = {{3, 3}, {6, 2}},
         .after = {{6, 3}},
         .slot = 3},
        {.id = 216,
         .draws = {R(0, 99)},
         .skill = 416,
         .target = 0,
         .work = {{3, 7}, {6, 3}},
         .after = {{6, 0}},
         .slot = 3},
        // Outside phase 3 the counter stays 0 and the gale never comes.
        {.id = 216,
         .draws = {R(65, 74)},
         .skill = 357,
         .target = 0,
         .phase = 2,
         .after = {{3, 0}},
         .slot = 3},
        {.id = 216, .draws = {R(0, 99)}, .skill = 414, .target = 3, .phase = 2, .work = {{6, 1}}, .slot = 3},
    };
    for (const RetinueCase& c : cases) CheckRetinueCase(c);
}

TEST(EnemiesHiddenKings, TheBulwarksGuardFallsAndRisesWithItsSequence) {
    Stage stage(216, 3, 0b0001);
    stage.bare[0].work[3] = 2;
    struct Turn {
        Draw roll;
        int skill, def, debuff;
    };
    const Turn turns[] = {
        {R(80, 99), 413, 20000, 20},  {R(0, 99), 414, 10000, 10},   {R(0, 99), 415, 0, 0},
        {R(0, 99), 416, 1000000, 50}, {R(0, 14), 374, 1000000, 50},
    };
    for (const Turn& s : turns) {
        const TurnResult r = stage.Play({s.roll});
        EXPECT_EQ(r.skill, s.skill);
        EXPECT_EQ(stage.enemy->def, s.def) << s.skill;
        EXPECT_EQ(stage.enemy->mnd, s.def) << s.skill;
        EXPECT_EQ(stage.enemy->debuffResist, s.debuff) << s.skill;
    }
}

TEST(EnemiesHiddenKings, TheRetinueQuickensAsItThinsInPhaseThree) {
    struct Case {
        int id, others, phase, spd;
    };
    const Case cases[] = {
        {214, 0b1110, 3, 250}, {214, 0b0110, 3, 400}, {214, 0b0010, 3, 550}, {214, 0b0010, 2, 250},
        {215, 0b0110, 3, 450}, {215, 0b0010, 3, 600}, {216, 0b1010, 3, 400}, {216, 0b0010, 3, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Stage stage(c.id, 1, c.others | 0b0001);
        stage.bare[0].work[3] = c.phase;
        // A roll and, alone in phase 3, a chance that misses; then whatever the rest draws.
        std::vector<Draw> draws = {R(40, 49)};
        if (c.id != 216 && c.phase == 3 && c.others == 0b0010) draws.push_back(C(15, 99));
        if (c.id == 216) draws.push_back(T(0, 99));
        stage.Play(draws);
        EXPECT_EQ(stage.enemy->spd, c.spd);
    }
}

}  // namespace
