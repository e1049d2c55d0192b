// Enemy skills 396 to 399: rows, key frames, the tables each animation fills (with the animation on and
// cut short) and the draws under a seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/seeded_frames.h"
#include "support/skill_angles.h"

namespace {

std::string Sub(int p) {
    return Blend(3, p);
}

void RunFrames(CSpell& s, int from, int to) {
    for (int f = from; f <= to; ++f) s.Update(f);
}

// ---- 396 ----

TEST(EnemySkills396, PillarsStartOnACircleAndBob) {
    EnemySkillRig r;
    auto s = r.Make(396);
    RunFrames(*s, 0, 29);
    const int startY[14] = {320, 318, 315, 309, 301, 291, 280, 267, 253, 240, 226, 212, 200, 188};
    std::vector<std::string> pillars;
    for (int y : startY) {
        pillars.push_back(Add(700));
        pillars.push_back(Rot(320, y, 1.5, 1.57, "g0"));
    }
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(17), pillars, {Play(0), Play(1), None()}}));
    // Aged 2, 78 from the centre line along the angle they had: 20 i degrees; then 8 more.
    const int nextY[14] = {318, 313, 299, 279, 253, 226, 201, 180, 166, 162, 166, 180, 200, 226};
    for (int i = 0; i < 14; ++i) {
        const int* p = &s->work[8000 + 5 * i];
        EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3], p[4]}),
                  (std::vector<int>{2, 320, nextY[i], 20 * i + 8, 0}))
            << i;
    }
    // From frame 80 the pillars swing out: 4 age - 170 from the centre line.
    RunFrames(*s, 31, 79);
    s->Update(80);
    EXPECT_EQ(s->work[8000], 52);
    EXPECT_EQ(s->work[8002], 240 + 29);  // cos(400 deg) * (4 * 52 - 170) = 29.20
    EXPECT_EQ(s->work[8003], 408);
}

TEST(EnemySkills396, CometsSweepFromTheLeftThrowingSparksFromWhereTheyStarted) {
    EnemySkillRig r;
    auto s = r.Make(396);
    auto twin = r.Make(396);
    SetRandomSeed(396);
    RunFrames(*s, 0, 79);
    const std::vector<std::string> f80 = SpellFrame(*s, 80);
    SetRandomSeed(396);
    RunFrames(*twin, 0, 79);
    const Draws d = DrawsOf(*twin, 80);
    // The comet's y, then six sparks in A (dx, dy, fade) and eighteen in B (y, dx, fade).
    ASSERT_EQ(d.bounds.size(), 1u + 18u + 54u);
    ASSERT_EQ(std::vector<int>(d.bounds.begin(), d.bounds.begin() + 4), (std::vector<int>{400, 18, 20, 6}));
    ASSERT_EQ(std::vector<int>(d.values.begin(), d.values.begin() + 4), (std::vector<int>{100, 18, 17, 0}));
    // The comet at y 100 + 40; spark A0 steps (18 + 18, 17 - 10) = (36, 7) and fades 0 + 6 a frame.
    const int y = 140;
    EXPECT_EQ(s->work[2], y);
    EXPECT_EQ(std::vector<int>(s->work + 100, s->work + 107), (std::vector<int>{2, -124, 147, 36, 7, 249, 6}));
    // The comet's first frame: its band, its head turning four ways 90 px out, then the white wash.
    const std::vector<std::string> comet = {Add(570),
                                            Rot(320, y, 9 - 0.4, 1.57, "g0"),
                                            Add(255),
                                            Rot(-70, y, 2.0, 0.45 * 80, "g1"),
                                            Rot(-70, y, 1.8, 0.36 * 80, "g1"),
                                            Rot(-70, y, 1.7, -0.45 * 80, "g1"),
                                            Rot(-70, y, 1.9, -0.3 * 80, "g1"),
                                            Add(255)};
    const std::vector<std::string> tail(f80.end() - 6, f80.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{Add(100), Screen("white", 1), Play(2), Play(3), Play(4), None()}));
    auto at = std::search(f80.begin(), f80.end(), comet.begin(), comet.end());
    EXPECT_NE(at, f80.end());
    // Six sparks in table A and eighteen in B, all from (-160, y).
    EXPECT_EQ(LiveCount(*s, 100, 7, 250), 6);
    EXPECT_EQ(LiveCount(*s, 2000, 7, 500), 18);
    // Drawn once already on that frame: one step out, one fade spent.
    for (int k = 0; k < 6; ++k) {
        const int* a = &s->work[100 + 7 * k];
        EXPECT_EQ((std::vector<int>{a[0], a[1], a[2], a[5]}),
                  (std::vector<int>{2, -160 + a[3], y + a[4], 255 - a[6]}))
            << k;
        EXPECT_TRUE(a[3] >= 18 && a[3] <= 36 && a[4] >= -10 && a[4] <= 10 && a[6] >= 6 && a[6] <= 12) << k;
    }
    for (int k = 0; k < 18; ++k) {
        const int* b = &s->work[2000 + 7 * k];
        EXPECT_EQ((std::vector<int>{b[0], b[1], b[4], b[5]}),
                  (std::vector<int>{2, -160 + b[3], 0, 255 - b[6]}))
            << k;
        EXPECT_TRUE(b[2] >= y - 24 && b[2] <= y + 24 && b[3] >= 15 && b[3] <= 60 && b[6] >= 8 && b[6] <= 16)
            << k;
    }
}

TEST(EnemySkills396, SparksFadeByTheirOwnRateAndStopWhenSpent) {
    EnemySkillRig r;
    auto s = r.Make(396);
    SetRandomSeed(396);
    RunFrames(*s, 0, 80);
    int* a = &s->work[100];
    // Spark A0 of the seed above, one step out at (-124, 147), stepping (36, 7).
    ASSERT_EQ((std::vector<int>{a[1], a[2], a[3], a[4]}), (std::vector<int>{-124, 147, 36, 7}));
    a[5] = 255;
    a[6] = 100;  // spent after three frames: 255, 155, 55, then -45
    RunFrames(*s, 81, 83);
    // Three more steps: (-124 + 3 x 36, 147 + 3 x 7).
    EXPECT_EQ((std::vector<int>{a[0], a[1], a[2], a[5]}), (std::vector<int>{5, -16, 168, -45}));
    s->Update(84);
    EXPECT_EQ((std::vector<int>{a[0], a[1]}), (std::vector<int>{5, -16}));  // no longer drawn or moved
}

TEST(EnemySkills396, EightCometsAndCuttingShortOnlyRaisesThePillarsAgain) {
    EnemySkillRig r;
    SetRandomSeed(3960);
    auto on = r.Make(396);
    EXPECT_EQ(RunToEnd(*on, 1), 150);
    SetRandomSeed(3960);
    auto cut = r.Make(396);
    EXPECT_EQ(RunToEnd(*cut, 0), 150);
    for (const auto* s : {on.get(), cut.get()}) {
        EXPECT_EQ(LiveCount(*s, 0, 3, 20), 8);
        EXPECT_EQ(LiveCount(*s, 100, 7, 250), 48);
        EXPECT_EQ(LiveCount(*s, 2000, 7, 500), 144);
    }
    for (int i = 0; i < 8000; ++i) ASSERT_EQ(cut->work[i], on->work[i]) << i;
    EXPECT_EQ(on->work[8000], 122);
    EXPECT_EQ(cut->work[8000], 122);  // raised again from age 1 on the second frame 30
    EXPECT_EQ(cut->work[8003], on->work[8003]);
}

// ---- 397 ----

TEST(EnemySkills397, OneRingAndOneSparkAFrameUnderASeed) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 397, 30, 397);
    // The ring's growth, fade and angle, then the spark's x and y steps and growth.
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{5, 4, 359, 32, 32, 8}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{1, 1, 180, 18, 17, 0}));
    // The ring grows 1 + 3 and fades 1 + 8, turned 180 degrees: at age 1 scale 4 / 100 + 0.1, added at
    // 255 - 9. The spark steps (18 - 16, 17 - 16) and grows 0 + 2: scale 2 / 100 + 0.1, which in double
    // is 0.12000000000000001, one step above the literal 0.12.
    auto s = r.Make(397);
    SetRandomSeed(397);
    RunFrames(*s, 0, 30);
    EXPECT_EQ(sf.calls,
              Join({Veil(17),
                    {Add(246), Rot(320, 240, 0.14, kHalfTurn, "g0"), Add(290), Rot(320, 240, 0.12000000000000001, 0, "g1"), Play(0), Play(2), Play(3), Play(4), Play(5),
                     Play(5), None()}}));
    EXPECT_EQ((std::vector<int>{s->work[1200], s->work[1201], s->work[1202]}),
              (std::vector<int>{2, 322, 241}));
    EXPECT_EQ(Only(SpellFrame(*s, 31), "PlaySoundHandle").size(), 0u);
    for (int f : {40, 50, 60}) {
        auto t = r.Make(397);
        EXPECT_EQ(Only(SpellFrame(*t, f), "PlaySoundHandle"), (std::vector<std::string>{Play(3), Play(4)}))
            << f;
    }
}

TEST(EnemySkills397, RingsShowForThirtyFramesSparksForGood) {
    EnemySkillRig r;
    auto on = r.Make(397);
    EXPECT_EQ(RunToEnd(*on, 1), 120);
    EXPECT_EQ(LiveCount(*on, 0, 6, 100), 67);
    EXPECT_EQ(LiveCount(*on, 1200, 6, 100), 71);
    EXPECT_EQ(on->work[0], 31);               // drawn up to age 30, then left
    EXPECT_EQ(on->work[1200], 120 - 30 + 2);  // sparks age on every frame
    auto cut = r.Make(397);
    EXPECT_EQ(RunToEnd(*cut, 0), 120);
    EXPECT_EQ(LiveCount(*cut, 0, 6, 100), 68);
    EXPECT_EQ(LiveCount(*cut, 1200, 6, 100), 72);
}

// ---- 398 ----

TEST(EnemySkills398, RingsWidenAndStreaksRiseOnTheCaster) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 2;  // the caster's own slot: (380, 140)
    const SeededFrame sf = SeededFramesOf(r, 398, 30, 34, 398);
    // A streak a frame from 30: age, right, left, drop, slow, fast and width each.
    std::vector<int> bounds;
    for (int k = 0; k < 5; ++k) bounds.insert(bounds.end(), {10, 30, 60, 30, 4, 20, 4});
    ASSERT_EQ(sf.draws.bounds, bounds);
    ASSERT_EQ(sf.draws.values, (std::vector<int>{3, 23, 6, 16, 3, 9,  1, 4, 9, 50, 30, 1, 16, 3, 2, 6, 0, 24,
                                                 2, 4,  0, 6,  26, 41, 27, 4, 17, 3, 8, 9, 42, 9, 1, 12, 0}));
    // Streak k from (380 + right - left, 140 + drop), slow draw + 4, fast draw + 10, width draw + 4, at
    // its drawn age plus the frames since it was made; drawn from (x, y - fast age) to (x + width, y - slow
    // age), added at 255 - 10 age. Streak 0: (397, 156), age 3 + 4, fast 19, slow 7, width 5. Streak 1:
    // (339, 170), age 4 + 3, fast 26, slow 5, width 7. Streak 2: (386, 164), age 2 + 2, fast 14, slow 6,
    // width 4. Streak 3: (365, 167), age 6 + 1, fast 27, slow 8, width 7. Streak 4: (347, 149), age 8,
    // fast 22, slow 5, width 4.
    const std::vector<std::string> streaks = {
        Add(185), Stretch(397, 156 - 133, 402, 156 - 49, "g1"), Add(185), Stretch(339, 170 - 182, 346, 170 - 35, "g1"),
        Add(215), Stretch(386, 164 - 56, 390, 164 - 24, "g1"),  Add(185), Stretch(365, 167 - 189, 372, 167 - 56, "g1"),
        Add(175), Stretch(347, 149 - 176, 351, 149 - 40, "g1")};
    EXPECT_EQ(sf.calls, Join({Veil(85),
                              {Tint(255, 180, 180), Add(215), Rot(380, 140, 0.1 * 4 + 0.5, 0, "g0"), Add(255),
                               Rot(380, 140, 0.5, 0, "g0"), None(), Tint(255, 255, 255)},
                              streaks,
                              {None()}}));
    auto s = r.Make(398);
    SetRandomSeed(398);
    RunFrames(*s, 0, 34);
    const int* rec = &s->work[0];
    for (int k = 0; k < 5; ++k) {
        EXPECT_GE(rec[6 * k + 1], 380 - 60);
        EXPECT_LE(rec[6 * k + 1], 380 + 30);
        EXPECT_GE(rec[6 * k + 2], 140);
        EXPECT_LE(rec[6 * k + 2], 170);
    }
    EXPECT_EQ(Only(SpellFrame(*s, 30), "PlaySoundHandle"),
              (std::vector<std::string>{Play(0), Play(1), Play(2)}));
}

TEST(EnemySkills398, SixtyOneStreaksAreWrittenButOnlyFiftyShow) {
    EnemySkillRig r;
    auto s = r.Make(398);
    SetRandomSeed(3980);
    const std::vector<RecordedCall> draws = RecordCalls([&] { RunFrames(*s, 0, 80); }, {"PickRandom"});
    // Sixty-one streaks of seven draws each, on 30 to 90; by 80 the first 51 of them.
    EXPECT_EQ(draws.size(), 51u * 7u);
    const int written = s->work[6 * 50];
    EXPECT_EQ(RecordCalls([&] { RunFrames(*s, 81, 100); }, {"PickRandom"}).size(), 10u * 7u);
    // Streaks 50 to 60 hold their draws but are never drawn, so they never age.
    EXPECT_EQ(s->work[6 * 50], written);
    for (int k = 50; k <= 60; ++k) EXPECT_NE(s->work[6 * k + 1], 0) << k;
    EXPECT_EQ(s->work[6 * 61 + 1], 0);
    const size_t shown = static_cast<size_t>(LiveCount(*s, 0, 6, 50));
    EXPECT_EQ(Only(SpellFrame(*s, 101), "DrawGraphStretched").size(), shown);
}

TEST(EnemySkills398, CuttingShortRewritesTheFirstStreak) {
    EnemySkillRig r;
    auto cut = r.Make(398);
    SetRandomSeed(3982);
    int end = 0;
    const std::vector<RecordedCall> draws = RecordCalls([&] { end = RunToEnd(*cut, 0); }, {"PickRandom"});
    EXPECT_EQ(end, 100);
    // The first frame 30's streak takes seven draws; the second frame 30 writes streak 0 again from the
    // next seven, whose age is the eighth draw of the run.
    ASSERT_GE(draws.size(), 14u);
    EXPECT_EQ(draws[7].args[0], 10);
    EXPECT_EQ(draws[7].result, 8);
    // Then aged with the others on each frame it shows, the 71 frames 30 to 100: 8 + 71.
    EXPECT_EQ(cut->work[0], 79);
}

// ---- 399 ----

TEST(EnemySkills399, VortexOnFrameThirtyAndNoRingBeforeThirtyFive) {
    EnemySkillRig r;
    auto s = r.Make(399);
    RunFrames(*s, 0, 29);
    EXPECT_EQ(SpellFrame(*s, 30),
              Join({Veil(17),
                    {Add(128), Rot(320, 240, 1.5, 0, "g0"), Rot(320, 240, 1.5, -0.0, "g0"),
                     Rot(320, 240, 1.5, 0, "g0"), Rot(320, 240, 1.5, -0.0, "g0"), Add(128),
                     Rot(320, 240, 1.75, 0, "g0"), Rot(320, 240, 1.75, -0.0, "g0"), Sub(128),
                     Rot(320, 240, 1, -0.0, "g0"), Rot(320, 240, 1, 0, "g0"), Rot(320, 240, 1, -0.0, "g0"),
                     Rot(320, 240, 1, 0, "g0"), Sub(128), Rot(320, 240, 1.25, -0.0, "g0"),
                     Rot(320, 240, 1.25, 0, "g0"), Play(5), None()}}));
    EXPECT_EQ(s->work[0], 0);
}

TEST(EnemySkills399, VortexTurnsBothWaysAndDimsAfterFrame110) {
    EnemySkillRig r;
    auto s = r.Make(399);
    RunFrames(*s, 0, 114);
    const std::vector<std::string> f115 = SpellFrame(*s, 115);
    const double plus = (85 * kOneDegree) * 9;
    const double minus = (85 * -kOneDegree) * 9;
    const std::vector<std::string> vortex(f115.begin() + 3, f115.begin() + 19);
    EXPECT_EQ(
        vortex,
        (std::vector<std::string>{
            Add(68), Rot(320, 240, 1.5 + 0.03 * 85, plus, "g0"), Rot(320, 240, 1.5 + 0.03 * 85, minus, "g0"),
            Rot(320, 240, 1.5 + 0.03 * 85, plus, "g0"), Rot(320, 240, 1.5 + 0.03 * 85, minus, "g0"), Add(68),
            Rot(320, 240, 1.75 + 0.03 * 85, plus, "g0"), Rot(320, 240, 1.75 + 0.03 * 85, minus, "g0"),
            Sub(68), Rot(320, 240, 1 + 0.02 * 85, minus, "g0"), Rot(320, 240, 1 + 0.02 * 85, plus, "g0"),
            Rot(320, 240, 1 + 0.02 * 85, minus, "g0"), Rot(320, 240, 1 + 0.02 * 85, plus, "g0"), Sub(68),
            Rot(320, 240, 1.25 + 0.02 * 85, minus, "g0"), Rot(320, 240, 1.25 + 0.02 * 85, plus, "g0")}));
}

TEST(EnemySkills399, FourteenRingsWidenUnderASeed) {
    EnemySkillRig r;
    auto s = r.Make(399);
    SetRandomSeed(399);
    RunFrames(*s, 0, 34);
    const Draws d = DrawsOf(*s, 35);
    ASSERT_EQ(d.bounds, (std::vector<int>{359}));
    ASSERT_EQ(d.values, (std::vector<int>{38}));
    const int angle = 38;
    EXPECT_EQ(s->work[3], angle);
    const std::vector<std::string> f36 = SpellFrame(*s, 36);
    const std::vector<std::string> ring(f36.end() - 5, f36.end());
    EXPECT_EQ(ring,
              (std::vector<std::string>{Add(240), Rot(320, 240, 1.7, angle * kOneDegree, "g1"), Add(320),
                                        Rot(320, 240, 1.5, angle * kOneDegree, "g2"), None()}));
    auto on = r.Make(399);
    EXPECT_EQ(RunToEnd(*on, 1), 120);
    EXPECT_EQ(LiveCount(*on, 0, 6, 30), 14);
    auto cut = r.Make(399);
    EXPECT_EQ(RunToEnd(*cut, 0), 120);
    EXPECT_EQ(LiveCount(*cut, 0, 6, 30), 14);
    EXPECT_EQ(Only(SpellFrame(*s, 40), "PlaySoundHandle"),
              (std::vector<std::string>{Play(0), Play(1), Play(2), Play(3), Play(4)}));
}

}  // namespace
