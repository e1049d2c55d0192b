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
    SetRandomSeed(396);
    auto s = r.Make(396);
    RunFrames(*s, 0, 79);
    const std::vector<std::string> f80 = SpellFrame(*s, 80);
    const int y = s->work[2];
    EXPECT_GE(y, 40);
    EXPECT_LE(y, 440);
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
    RunFrames(*s, 0, 80);
    int* a = &s->work[100];
    a[5] = 255;
    a[6] = 100;  // spent after three frames: 255, 155, 55, then -45
    const int x = a[1];
    const int y = a[2];
    const int dx = a[3];
    const int dy = a[4];
    RunFrames(*s, 81, 83);
    EXPECT_EQ((std::vector<int>{a[0], a[1], a[2], a[5]}), (std::vector<int>{5, x + 3 * dx, y + 3 * dy, -45}));
    s->Update(84);
    EXPECT_EQ((std::vector<int>{a[0], a[1]}), (std::vector<int>{5, x + 3 * dx}));  // no longer drawn or moved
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
    SetRandomSeed(397);
    const int growth = PickRandom(5) + 3;
    const int fade = PickRandom(4) + 8;
    const int angle = PickRandom(359);
    const int dx = PickRandom(32) - 16;
    const int dy = PickRandom(32) - 16;
    const int grow = PickRandom(8) + 2;
    SetRandomSeed(397);
    auto s = r.Make(397);
    RunFrames(*s, 0, 29);
    EXPECT_EQ(SpellFrame(*s, 30),
              Join({Veil(17),
                    {Add(255 - fade), Rot(320, 240, growth / 100.0 + 0.1, angle * kOneDegree, "g0"), Add(290),
                     Rot(320, 240, grow / 100.0 + 0.1, 0, "g1"), Play(0), Play(2), Play(3), Play(4), Play(5),
                     Play(5), None()}}));
    EXPECT_EQ((std::vector<int>{s->work[1200], s->work[1201], s->work[1202]}),
              (std::vector<int>{2, 320 + dx, 240 + dy}));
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
    SetRandomSeed(398);
    auto s = r.Make(398);
    RunFrames(*s, 0, 33);
    const int* rec = &s->work[0];
    const std::vector<std::string> calls = SpellFrame(*s, 34);
    std::vector<std::string> streaks;
    for (int k = 0; k < 5; ++k) {
        const int* q = &s->work[6 * k];
        const int age = q[0] - 1;
        if (age < 1) continue;
        streaks.push_back(Add(255 - 10 * age));
        streaks.push_back(Stretch(q[1], q[2] - q[4] * age, q[1] + q[5], q[2] - q[3] * age, "g1"));
    }
    EXPECT_EQ(calls, Join({Veil(85),
                           {Tint(255, 180, 180), Add(215), Rot(380, 140, 0.1 * 4 + 0.5, 0, "g0"), Add(255),
                            Rot(380, 140, 0.5, 0, "g0"), None(), Tint(255, 255, 255)},
                           streaks,
                           {None()}}));
    for (int k = 0; k < 5; ++k) {
        EXPECT_GE(rec[6 * k + 1], 380 - 60);
        EXPECT_LE(rec[6 * k + 1], 380 + 30);
        EXPECT_GE(rec[6 * k + 2], 140);
        EXPECT_LE(rec[6 * k + 2], 170);
    }
    EXPECT_EQ(Only(SpellFrame(*s, 30), "PlaySoundHandle"),
              (std::vector<std::string>{Play(0), Play(1), Play(2)}));
}

// The seven draws of one streak, in their order: age, right, left, drop, bottom speed, top speed, width.
void DrawOneStreak() {
    for (int max : {10, 30, 60, 30, 4, 20, 4}) PickRandom(max);
}

TEST(EnemySkills398, SixtyOneStreaksAreWrittenButOnlyFiftyShow) {
    EnemySkillRig r;
    SetRandomSeed(3980);
    for (int k = 0; k < 61; ++k) DrawOneStreak();
    const int after = PickRandom(1000000);
    SetRandomSeed(3980);
    auto s = r.Make(398);
    RunFrames(*s, 0, 80);
    const int written = s->work[6 * 50];
    RunFrames(*s, 81, 100);
    EXPECT_EQ(PickRandom(1000000), after);
    // Streaks 50 to 60 hold their draws but are never drawn, so they never age.
    EXPECT_EQ(s->work[6 * 50], written);
    for (int k = 50; k <= 60; ++k) EXPECT_NE(s->work[6 * k + 1], 0) << k;
    EXPECT_EQ(s->work[6 * 61 + 1], 0);
    const size_t shown = static_cast<size_t>(LiveCount(*s, 0, 6, 50));
    EXPECT_EQ(Only(SpellFrame(*s, 101), "DrawGraphStretched").size(), shown);
}

TEST(EnemySkills398, CuttingShortRewritesTheFirstStreak) {
    EnemySkillRig r;
    SetRandomSeed(3982);
    DrawOneStreak();  // the first frame 30's streak
    const int age = PickRandom(10);
    SetRandomSeed(3982);
    auto cut = r.Make(398);
    EXPECT_EQ(RunToEnd(*cut, 0), 100);
    // Written again with the next draws on the second frame 30, then aged with the others if it shows.
    EXPECT_EQ(cut->work[0], age == 0 ? 0 : age + 71);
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
    SetRandomSeed(399);
    const int angle = PickRandom(359);
    SetRandomSeed(399);
    auto s = r.Make(399);
    RunFrames(*s, 0, 35);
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
