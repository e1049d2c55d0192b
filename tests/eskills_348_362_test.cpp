// Enemy skills 348 to 352 and 358 to 362: rows, key frames under a seed, the records their tables hold,
// the gauges 352 fills on its last frame, 358 playing 351's flash, the caster's speed that 360 to 362
// raise on their last frame, and the cut-short path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/enemy_spell_frame.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/burst_checks.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

std::string Sub(int p) {
    return Blend(3, p);
}

int LiveRecords(const CSpell& s, int base, int stride, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += s.work[base + stride * i] > 0 ? 1 : 0;
    return n;
}

TEST(EnemySkills348To362, NeighboursHaveNamesOfTheirOwn) {
    for (int id = 348; id < 362; ++id) {
        if (id > 352 && id < 358) continue;
        EXPECT_STRNE(EnemySkillName(id), EnemySkillName(id + (id == 352 ? 6 : 1))) << id;
    }
}

// 348: the vortex on its first frame, then two motes that darken the screen where they fly.
TEST(EnemySkills348To362, DarkVortexFirstFrame) {
    EnemySkillRig r;
    auto s = r.Make(348);
    auto twin = r.Make(348);
    SetRandomSeed(7);
    const Draws d = DrawsOf(*twin, 30);
    // Two motes, each drawing its x and y steps, growth and fade.
    ASSERT_EQ(d.bounds, (std::vector<int>{60, 60, 5, 20, 60, 60, 5, 20}));
    ASSERT_EQ(d.values, (std::vector<int>{22, 7, 1, 8, 37, 18, 5, 8}));
    // Mote 0 steps (22 - 30, 7 - 30) = (-8, -23), grows 1 + 2 and fades 8 + 15: at age 1 scale
    // 3 / 100 + 0.15 = 0.18, taken off at 500 - 23. Mote 1 steps (7, -12), grows 7: scale 0.22.
    SetRandomSeed(7);
    EXPECT_EQ(SpellFrame(*s, 30),
              Join({Veil(17),
                    {Add(100), Rot(320, 240, 0.8, 0.1 * 30, "g1"), Rot(320, 240, 1, -0.1 * 30, "g1"), Blend(1, 0),
                     Rot(320, 240, 1, 0.1 * 30, "g0"), Add(0), Rot(320, 240, 1, -0.1 * 30, "g0"), Sub(200),
                     Rot(320, 240, 0.1, 0, "g2")},
                    {Sub(477), Rot(320, 240, 0.18, 0, "g2"), Sub(477), Rot(320, 240, 0.22, 0, "g2")},
                    {Play(0), Play(1), Play(2), None()}}));
    EXPECT_EQ(s->work[100 + 3], -8);
    EXPECT_EQ(s->work[100 + 7 + 4], -12);
    EXPECT_EQ(s->work[100 + 7 + 1], 320 + 7) << "drawn, then moved";
}

TEST(EnemySkills348To362, DarkVortexFadesFromNinety) {
    EnemySkillRig r;
    auto s = r.Make(348);
    for (int f = 0; f < 95; ++f) s->Update(f);
    const std::vector<std::string> blends = Only(SpellFrame(*s, 95), "SetBlendMode");
    EXPECT_EQ(std::vector<std::string>(blends.begin() + 2, blends.begin() + 6),
              (std::vector<std::string>{Add(75), Add(195), Add(195), Sub(150)}));
    EXPECT_EQ(Only(SpellFrame(*s, 96), "PlaySoundHandle").size(), 0u);
}

// Two motes a frame on 30 to 90 (122), two more for the frame 30 run twice; the table never fills.
TEST(EnemySkills348To362, DarkVortexMotes) {
    for (int show : {1, 0}) {
        EnemySkillRig r;
        auto s = r.Make(348);
        EXPECT_EQ(RunToEnd(*s, show), 120);
        EXPECT_EQ(LiveRecords(*s, 100, 7, 300), show == 1 ? 122 : 124) << show;
        for (int i = 0; i < 100; ++i) ASSERT_EQ(s->work[i], 0);
    }
}

// 349: the first burst on the top edge with its three-layer flare; 36 bursts alternating edges.
TEST(EnemySkills348To362, EdgeBurstsAlternateTopAndBottom) {
    EnemySkillRig r;
    auto s = r.Make(349);
    auto twin = r.Make(349);
    SetRandomSeed(3);
    const Draws d = DrawsOf(*twin, 30);
    // The burst's x and angle, then its flare's offsets.
    ASSERT_EQ(d.bounds, (std::vector<int>{640, 66, 80, 80}));
    ASSERT_EQ(d.values, (std::vector<int>{411, 66, 64, 48}));
    // At x 411 on the top edge, turned 66 - 33 degrees; the flare at (411 + 40 - 64, 40 - 48).
    const int x = 411;
    const int angle = 33;
    const int bx = 387;
    const int by = -8;
    SetRandomSeed(3);
    EXPECT_EQ(SpellFrame(*s, 30),
              Join({Veil(17),
                    {Add(2000), Rot(x, 0, 0.3, angle * kOneDegree, "g0"), Add(560),
                     Rot(bx, by, 0.4 + 0.12, 0.1, "g1"), Add(550), Rot(bx, by, 0.3 + 0.15, -0.1, "g1"),
                     Add(440), Rot(bx, by, 0.2 + 0.24, 0, "g2"), Play(0), Play(1), Play(2), None()}}));
    EXPECT_EQ(Only(SpellFrame(*s, 31), "PlaySoundHandle").size(), 0u);
    for (int f = 32; f <= 130; ++f) s->Update(f);
    for (int i = 0; i < 36; ++i) {
        const int32_t* b = &s->work[6 * i];
        EXPECT_GE(b[0], 1) << i;
        EXPECT_EQ(b[2], i % 2 == 0 ? 0 : 480) << i;
        EXPECT_TRUE(b[3] >= -33 && b[3] <= 33) << i;
        const int top = i % 2 == 0 ? 40 : 400;
        EXPECT_TRUE(b[5] <= top && b[5] >= top - 80) << i;
    }
    EXPECT_EQ(s->work[6 * 36], 0);
    // Past age 10 a burst stays at scale 3; past age 15 its flare is gone; at 130 the blend is 0.
    const std::vector<std::string> f130 = SpellFrame(*s, 130);
    EXPECT_EQ(f130[3], Add(0));
    EXPECT_EQ(Only(f130, "DrawGraphRotated").size(), 36u);
    // Cut short, frame 30 makes a second burst: 37 in all, the 37th (record 36) on the top edge.
    auto cut = r.Make(349);
    EXPECT_EQ(RunToEnd(*cut, 0), 130);
    EXPECT_EQ(LiveRecords(*cut, 0, 6, 100), 37);
    EXPECT_EQ(cut->work[6 * 36 + 2], 0);
}

// 350: on frame 50 the glow gives way to the rings and the first pressing image.
TEST(EnemySkills348To362, PressingImagesKeyFrames) {
    EnemySkillRig r;
    auto s = r.Make(350);
    EXPECT_EQ(SpellFrame(*s, 30),
              Join({Veil(17), {Add(128), Rot(320, -160, 6, 0, "g1"), Play(0), Play(6), None()}}));
    for (int f = 31; f < 50; ++f) s->Update(f);
    // The first image, age 1: the square of half side 100 turned by -0.3f, scaled by (1.7f, 17 / 30 =
    // 0.566667f) and moved to (320, 260), each step of the matrices and the corners in single precision,
    // truncated: corner (-100, -100) lands at 320 + (-100 x 0.955336 + 100 x -0.295520) x 1.7 = 107.3.
    EXPECT_EQ(
        SpellFrame(*s, 50),
        Join({Veil(170),
              {Add(255), Rot(320, 260, 15, -1.5700000000000003, "g2"), Rot(320, 260, 3, 0, "g3"),
               Rot(320, 260, 10, 0, "g3"), Add(243), Warped({107, 222, 432, 189, 532, 297, 207, 330}, "g0"),
               Add(128), Screen("white", 1), Play(1), Play(2), Play(3), Play(4), Play(5), None()}}));
    for (int f = 51; f <= 66; ++f) s->Update(f);
    const int starts[9][2] = {{260, 14}, {250, 12}, {220, 20}, {200, 16}, {180, 18},
                              {150, 20}, {140, 16}, {132, 14}, {160, 12}};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(s->work[4 * k], 67 - (50 + 2 * k) + 1) << k;
        EXPECT_EQ(s->work[4 * k + 1], starts[k][0]) << k;
        EXPECT_EQ(s->work[4 * k + 2], starts[k][1]) << k;
    }
    EXPECT_EQ(s->work[4 * 9], 0);
    // Frame 67: the fourth image (age 12, size 52) lands near the worked corner formula.
    const std::vector<std::string> warped = Only(SpellFrame(*s, 67), "DrawGraphWarped");
    ASSERT_EQ(warped.size(), 9u);
    // Age 67 - 56 + 1 = 12, size 3 x 12 + 16 = 52: turned by -3.6f, scaled by (5.2f, 1.733333f), moved to
    // (320, 200), in single precision as above. Its first corner (-100, -100): (100 x 0.89676 + 100 x
    // 0.44252) x 5.2 + 320 = 1016.4; y (-100 x 0.44252 + 100 x 0.89676) x 1.73333 + 200 = 278.7.
    EXPECT_EQ(warped[3], Warped({1016, 278, 83, 432, -376, 121, 556, -32}, "g0"));
}

// 351: the strokes on the target card, sixty sparks in the fixed records 60 to 119, the white flash.
TEST(EnemySkills348To362, ThreeStrokeFlashFirstFrame) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    auto s = r.Make(351);
    auto twin = r.Make(351);
    SetRandomSeed(21);
    const Draws d = DrawsOf(*twin, 30);
    // Sixty sparks, each drawing its x and y steps, growth and fade.
    ASSERT_EQ(d.bounds.size(), 240u);
    ExpectDrawGroups(d.bounds, 0, 60, {48, 48, 5, 20});
    ASSERT_EQ(std::vector<int>(d.values.begin(), d.values.begin() + 8), (std::vector<int>{5, 35, 0, 16, 22, 34, 2, 13}));
    ASSERT_EQ(std::vector<int>(d.values.end() - 4, d.values.end()), (std::vector<int>{22, 17, 0, 12}));
    SetRandomSeed(21);
    // At age 1: spark 0 grows 0 (scale 0.15) and fades 16 + 15, added at 500 - 31; spark 1 grows 2
    // (0.16999999999999998 in double) and fades 13 + 15; spark 59 grows 0 and fades 12 + 15.
    ExpectSparkBurstFrame(
        SpellFrame(*s, 30),
        {.head = Join({Veil(17),
                       {Add(400), Rot(584, 406, 1, -135 * kOneDegree, "g0"), Add(400),
                        Rot(584, 406, 1, -96 * kOneDegree, "g1"), Add(400), Rot(584, 406, 1, -70 * kOneDegree, "g0"),
                        Add(400), Rot(584, 406, 0.6, 0, "g4")}}),
         .count = 60,
         .x = 584,
         .y = 406,
         .g = "g3",
         .firstTwo = {Add(469), Rot(584, 406, 0.15, 0, "g3"), Add(472), Rot(584, 406, 0.16999999999999998, 0, "g3")},
         .last = {Add(473), Rot(584, 406, 0.15, 0, "g3")},
         .tail = {Add(100), Screen("white", 1), Play(0), Play(1), Play(2), Play(3), None()}});
    for (int i = 0; i < 300; ++i) EXPECT_EQ(s->work[7 * i] > 0, i >= 60 && i < 120) << i;
    EXPECT_EQ(s->work[7 * 60 + 2] - 406, s->work[7 * 60 + 4]) << "drawn, then moved";
    // From frame 43 the flash has faded to nothing.
    for (int f = 31; f < 43; ++f) s->Update(f);
    const std::vector<std::string> f43 = SpellFrame(*s, 43);
    EXPECT_EQ(f43[f43.size() - 3], Add(-4));
}

// 358 is 351's flash played through its own row: the same calls on every frame under one seed.
TEST(EnemySkills348To362, SwiftGalePlaysTheThreeStrokeFlash) {
    EnemySkillRig r;
    auto a = r.Make(351);
    auto b = r.Make(358);
    for (int f = 0; f <= 61; ++f) {
        SetRandomSeed(100 + f);
        const std::vector<std::string> one = SpellFrame(*a, f);
        SetRandomSeed(100 + f);
        EXPECT_EQ(SpellFrame(*b, f), one) << f;
    }
    EXPECT_EQ(b->gaugeAfter, 10200);
    // Cut short, the frame 30 run twice throws the sixty sparks again into the same records.
    auto c = r.Make(358);
    EXPECT_EQ(RunToEnd(*c, 0), 60);
    for (int i = 0; i < 300; ++i) EXPECT_EQ(c->work[7 * i] == 32, i >= 60 && i < 120) << i;
}

// 352: every enemy but the caster gets a full gauge on the last frame, and only then.
TEST(EnemySkills348To362, RallyFillsEveryOtherEnemysGauge) {
    struct Case {
        std::vector<int> occupied;
        int caster;
        int want[4];
    };
    const Case cases[] = {
        {{0, 1, 2, 3}, 2, {10000, 10000, 300, 10000}},
        {{2}, 2, {12345, 200, 300, 400}},
        {{0, 2, 3}, 2, {10000, 200, 300, 10000}},
        {{0, 1}, 0, {12345, 10000, 300, 400}},
    };
    for (int show : {1, 0}) {
        for (const Case& c : cases) {
            EnemySkillRig r;
            for (int slot : c.occupied) r.rig.battle.enemy[slot] = new CEnemy();
            r.rig.battle.actorSlot = c.caster;
            const int before[4] = {12345, 200, 300, 400};
            for (int k = 0; k < 4; ++k) r.rig.battle.enemyGauge[k] = before[k];
            auto s = r.Make(352);
            if (show == 1) {
                for (int f = 0; f < 100; ++f) s->Update(f);
                for (int k = 0; k < 4; ++k)
                    EXPECT_EQ(r.rig.battle.enemyGauge[k], before[k]) << "before the end";
            }
            EXPECT_EQ(RunToEnd(*s, show), 100);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(r.rig.battle.enemyGauge[k], c.want[k]) << "caster " << c.caster << " slot " << k;
            for (int k = 0; k < 4; ++k) r.rig.battle.enemyGauge[k] = 5;
            EXPECT_EQ(s->Update(101), 0);
            for (int k = 0; k < 4; ++k) EXPECT_EQ(r.rig.battle.enemyGauge[k], 5) << "past the end";
        }
    }
}

TEST(EnemySkills348To362, RallyRingsKeyFrames) {
    EnemySkillRig r;
    auto s = r.Make(352);
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(17),
                                        {Add(0), Rot(320, 180, 1, 0.12 * 30, "g0"), Add(0),
                                         Rot(320, 180, 3, -0.12 * 30, "g1"), Play(0), Play(1), None()}}));
    for (int f = 31; f < 85; ++f) s->Update(f);
    // Frame 85: every ring fades alike; the first two have turned through scale 0 and grow negative.
    EXPECT_EQ(SpellFrame(*s, 85), Join({Veil(170),
                                        {Add(180), Rot(320, 180, 1, 0.12 * 85, "g0"), Add(180),
                                         Rot(320, 180, 3 - 0.1 * 55, -0.12 * 85, "g1"), Add(180),
                                         Rot(320, 180, 3 - 0.1 * 45, -0.12 * 85, "g1"), Add(180),
                                         Rot(320, 180, 3 - 0.1 * 35, -0.12 * 85, "g1"), None()}}));
}

// 359: the red glow, the first ring and the first fireball.
TEST(EnemySkills348To362, FireBurstFirstFrame) {
    EnemySkillRig r;
    auto s = r.Make(359);
    auto twin = r.Make(359);
    SetRandomSeed(9);
    const Draws d = DrawsOf(*twin, 30);
    // The ring's turn, then the fireball's heading and speed.
    ASSERT_EQ(d.bounds, (std::vector<int>{359, 359, 16}));
    ASSERT_EQ(d.values, (std::vector<int>{190, 148, 16}));
    const int ring = 190;  // the ring's turn, taken as it is
    SetRandomSeed(9);
    EXPECT_EQ(
        SpellFrame(*s, 30),
        Join({{Tint(255, 0, 0), Add(17), Screen("gray", 1), None(), Tint(255, 255, 255)},
              {Add(100), Rot(320, 240, 0.5, ring, "g0"), Add(255), Rot(320, 240, 2, 0, "g1"),
               Rot(320, 240, 2, 0, "g1"), Play(0), Play(1), Play(2), Play(5), Play(3), Play(4), None()}}));
    EXPECT_EQ(s->work[5000 + 1], ring);
    EXPECT_EQ(s->work[0], 2);
}

// Ten fireballs fly nine frames and burst; only the first five bursts find room for their fifty sparks.
TEST(EnemySkills348To362, FireBurstSparksFillTheirTable) {
    for (int show : {1, 0}) {
        EnemySkillRig r;
        auto s = r.Make(359);
        EXPECT_EQ(RunToEnd(*s, show), 100);
        EXPECT_EQ(LiveRecords(*s, 0, 5, 10), 10) << show;
        // Cut short, the frame 30 run again launches a second fireball, one frame younger than the first;
        // the one of frame 57 finds no record left.
        EXPECT_EQ(s->work[0] - s->work[5], show == 1 ? 3 : 1) << show;
        EXPECT_EQ(LiveRecords(*s, 70, 7, 250), 250) << show;
        for (int i = 70 + 7 * 250; i < 5000; ++i) ASSERT_EQ(s->work[i], 0) << i;
        EXPECT_EQ(LiveRecords(*s, 5000, 2, 50), 26) << show;
        EXPECT_EQ(s->work[5000], 41) << "a ring stops at age 40";
        EXPECT_EQ(s->work[5000 + 2 * 25], 22);
        // Every fireball stopped where its ninth step left it: its heading and speed as drawn under the
        // rig's seed, then nine steps of the truncated (cos, sin) x speed from (320, 240), worked once in a
        // scratch program; e.g. 59 degrees at 25: 0.51379 x 25 = 12.8 -> 12, 0.85792 x 25 = 21.4 -> 21,
        // so (320 + 108, 240 + 189). Cut short, the third, fifth, seventh and ninth draw otherwise.
        struct Ball {
            int heading, speed, x, y;
        };
        const Ball animated[10] = {{59, 25, 428, 429},  {223, 17, 212, 141}, {359, 15, 446, 240},
                                   {129, 14, 248, 330}, {32, 18, 455, 321},  {300, 10, 356, 168},
                                   {196, 19, 158, 195}, {270, 16, 320, 105}, {317, 25, 482, 87},
                                   {335, 12, 410, 195}};
        const Ball cutShort[10] = {{59, 25, 428, 429},  {223, 17, 212, 141}, {221, 15, 221, 159},
                                   {129, 14, 248, 330}, {45, 20, 446, 366},  {300, 10, 356, 168},
                                   {182, 16, 185, 240}, {270, 16, 320, 105}, {63, 26, 419, 447},
                                   {335, 12, 410, 195}};
        for (int i = 0; i < 10; ++i) {
            const int32_t* b = &s->work[5 * i];
            const Ball& want = show == 1 ? animated[i] : cutShort[i];
            EXPECT_EQ(b[3], want.heading) << show << " " << i;
            EXPECT_EQ(b[4], want.speed) << show << " " << i;
            EXPECT_EQ(b[1], want.x) << show << " " << i;
            EXPECT_EQ(b[2], want.y) << show << " " << i;
        }
    }
}

TEST(EnemySkills348To362, FireBurstSparksLeaveTheirFireball) {
    EnemySkillRig r;
    auto s = r.Make(359);
    for (int f = 0; f <= 47; ++f) s->Update(f);
    // Fireball 0 burst on frame 39; its fifty sparks started at its resting point, in records 10..59.
    EXPECT_EQ(LiveRecords(*s, 70, 7, 250), 150);
    const int32_t* spark = &s->work[70];
    // Fireball 0 rests at x 428 (the first ball of the table above); spark 0 at age 10 has made nine
    // steps of -11 from it: 428 - 99.
    EXPECT_EQ((std::vector<int>{s->work[1], spark[0], spark[1], spark[3]}), (std::vector<int>{428, 10, 329, -11}));
    const std::vector<std::string> f48 = SpellFrame(*s, 48);
    const std::vector<std::string> adds = Only(f48, "SetBlendMode");
    // Fireball 0 at age 19: 120 - 38, 130 - 57, 100.
    EXPECT_NE(std::find(adds.begin(), adds.end(), Add(82)), adds.end());
    EXPECT_NE(std::find(adds.begin(), adds.end(), Add(73)), adds.end());
}

// 360 to 362: the caster's speed modifier on the last frame, with its cap; no other cell moves.
TEST(EnemySkills348To362, BeamsQuickenTheCaster) {
    struct Case {
        int id, before, after;
    };
    const Case cases[] = {{360, 80, 100},  {360, -50, -20}, {360, 150, 100}, {360, 0, 30},   {361, 80, 100},
                          {361, -50, -20}, {361, 200, 100}, {362, -50, 200}, {362, 80, 200}, {362, 250, 200}};
    for (int show : {1, 0}) {
        for (const Case& c : cases) {
            EnemySkillRig r;
            r.rig.battle.actorSlot = 1;
            for (int slot = 0; slot < 4; ++slot) {
                for (int j = 0; j < 12; ++j) r.rig.battle.enemyBuff[slot][j] = slot * 12 + j;
            }
            r.rig.battle.enemyBuff[1][4] = c.before;
            auto s = r.Make(c.id);
            if (show == 1) {
                for (int f = 0; f < 90; ++f) s->Update(f);
                EXPECT_EQ(r.rig.battle.enemyBuff[1][4], c.before) << c.id << " before the end";
            }
            EXPECT_EQ(RunToEnd(*s, show), 90);
            for (int slot = 0; slot < 4; ++slot) {
                for (int j = 0; j < 12; ++j) {
                    const int want = slot == 1 && j == 4 ? c.after : slot * 12 + j;
                    EXPECT_EQ(r.rig.battle.enemyBuff[slot][j], want)
                        << c.id << " from " << c.before << " slot " << slot << " entry " << j << " show "
                        << show;
                }
            }
            EXPECT_EQ(s->Update(91), 0);
            EXPECT_EQ(r.rig.battle.enemyBuff[1][4], c.after) << "past the end";
        }
    }
}

// 360's first beam, drawn in the draws' order 100, 1, 100, 1, 40, from 500 px behind its origin.
TEST(EnemySkills348To362, RowBeamFirstFrame) {
    EnemySkillRig r;
    auto s = r.Make(360);
    auto twin = r.Make(360);
    SetRandomSeed(12);
    const Draws d = DrawsOf(*twin, 30);
    ASSERT_EQ(d.bounds, (std::vector<int>{100, 1, 100, 1, 40}));
    ASSERT_EQ(d.values, (std::vector<int>{77, 1, 32, 1, 30}));
    // Both offsets negated: (-77, -32) from the card's (320, 406); the angle 30 - 20 = 10 degrees.
    const int ox = -77;
    const int oy = -32;
    const double t = 10 * kOneDegree;
    SetRandomSeed(12);
    // 500 px back along 10 degrees (cos 0.98482, sin 0.17356, worked once): -492.4 and -86.8, truncated.
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(17),
                                        {Add(80), Screen("white", 1), Add(255), Rot(-249, 288, 2.0, t, "g0"),
                                         Play(0), Play(1), Play(2), Play(3), None()}}));
    for (int f = 31; f < 34; ++f) s->Update(f);
    // Frame 34: the first beam is 5 frames old and strikes (a = 1); the second (odd) aims left.
    const std::vector<std::string> f34 = SpellFrame(*s, 34);
    const std::vector<std::string> strike = {Add(552),
                                             Rot(320 + ox, 406 + oy, 0.8 + 0.07, 0.1, "g2"),
                                             Rot(320 + ox, 406 + oy, 0.6 + 0.1, -0.1, "g2"),
                                             Add(235),
                                             Rot(320 + ox, 406 + oy, 2 + 1.6, t, "g1"),
                                             Rot(320 + ox, 406 + oy, 1 + 0.6, t + 1.57, "g3")};
    EXPECT_EQ(std::vector<std::string>(f34.begin() + 7, f34.begin() + 13), strike);
    EXPECT_GE(s->work[4 + 3], 160);
    EXPECT_LE(s->work[4 + 3], 200);
}

TEST(EnemySkills348To362, BeamTables) {
    for (int show : {1, 0}) {
        for (int id : {360, 362}) {
            EnemySkillRig r;
            auto s = r.Make(id);
            EXPECT_EQ(RunToEnd(*s, show), 90);
            EXPECT_EQ(s->work[9999], show == 1 ? 12 : 13) << id;
            EXPECT_EQ(LiveRecords(*s, 0, 4, 20), show == 1 ? 12 : 13) << id;
            for (int n = 0; n < 12; ++n) {
                const int32_t* b = &s->work[4 * n];
                EXPECT_TRUE(std::abs(b[1]) <= 100 && std::abs(b[2]) <= 100) << id << " beam " << n;
                const int centre = n % 2 == 0 ? 0 : 180;
                EXPECT_TRUE(b[3] >= centre - 20 && b[3] <= centre + 20) << id << " beam " << n;
                EXPECT_EQ(b[0], 21) << "a beam stops at age 20";
            }
        }
        EnemySkillRig r;
        auto s = r.Make(361);
        EXPECT_EQ(RunToEnd(*s, show), 90);
        EXPECT_EQ(LiveRecords(*s, 0, 4, 20), 11);
        for (int k = 0; k < 11; ++k) {
            const int32_t* b = &s->work[4 * k];
            EXPECT_TRUE(std::abs(b[1]) <= 70 && std::abs(b[2]) <= 70 && b[3] >= 0 && b[3] <= 360) << k;
        }
        EXPECT_EQ(s->work[9999], 0);
    }
    // Nothing is left to draw once every beam is past age 20.
    EnemySkillRig r;
    auto s = r.Make(360);
    for (int f = 0; f < 89; ++f) s->Update(f);
    EXPECT_EQ(SpellFrame(*s, 89), Join({Veil(17), {None()}}));
}

// 361: around the card of the target, one slash across each beam.
TEST(EnemySkills348To362, CardBeamsCircleTheTarget) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 0;
    auto s = r.Make(361);
    auto twin = r.Make(361);
    for (int f = 0; f < 30; ++f) s->Update(f);
    for (int f = 0; f < 30; ++f) twin->Update(f);
    SetRandomSeed(8);
    const Draws d = DrawsOf(*twin, 30);
    ASSERT_EQ(d.bounds, (std::vector<int>{70, 1, 70, 1, 360}));
    ASSERT_EQ(d.values, (std::vector<int>{48, 0, 28, 1, 108}));
    // x kept, y negated: (48, -28) from the card's (242, 406), along 108 degrees.
    const int ox = 48;
    const int oy = -28;
    const double t = 108 * kOneDegree;
    SetRandomSeed(8);
    // Along 108 degrees (cos -0.30811, sin 0.95135, worked once) from (242 + 48, 406 - 28): 500 px back,
    // (+154.1, -475.7), on frame 30; 100 px on, (-30.8, +95.1), at age 7. Truncated.
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    EXPECT_EQ(f30, Join({Veil(17),
                         {Add(120), Screen("white", 1), Add(255), Rot(444, -97, 1.0, t, "g0"), Play(0),
                          Play(1), Play(2), Play(3), None()}}));
    for (int f = 31; f < 36; ++f) s->Update(f);
    const std::vector<std::string> f36 = SpellFrame(*s, 36);  // beam 0 at age 7 (a = 3), beam 1 at age 3
    EXPECT_EQ(std::vector<std::string>(f36.begin() + 3, f36.begin() + 10),
              (std::vector<std::string>{Add(255), Rot(260, 473, 1.0, t, "g0"), Add(456),
                                        Rot(242 + ox, 406 + oy, 0.8 + 0.07 * 3, 0.1 * 3, "g2"),
                                        Rot(242 + ox, 406 + oy, 0.6 + 0.1 * 3, -0.1 * 3, "g2"), Add(195),
                                        Rot(242 + ox, 406 + oy, 1 + 0.6 * 3, t + 1.57, "g1")}));
}

}  // namespace
