// Enemy skills 442, 444, 446 and 447 of the last lord: rows, key frames, the pools each animation fills
// and the draws under a seed, and the cut-short path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

void RunFrames(CSpell& s, int from, int to) {
    for (int f = from; f <= to; ++f) s.Update(f);
}

// ---- 442 ----

TEST(EnemySkill442, FifteenCometsWithTheirSoundsOnFrames32To88) {
    EnemySkillRig r;
    auto s = r.Make(442);
    for (int f = 0; f <= 106; ++f) {
        const std::vector<std::string> plays = Only(SpellFrame(*s, f), "PlaySoundHandle");
        const bool comet = f >= 32 && f <= 88 && f % 4 == 0;
        const std::vector<std::string> want = {Play(0), Play(1), Play(2)};
        EXPECT_EQ(plays, comet ? want : std::vector<std::string>()) << f;
    }
    EXPECT_EQ(LiveCount(*s, 0, 3, 20), 15);
    // Each threw six sparks and eighteen embers.
    EXPECT_EQ(LiveCount(*s, 100, 7, 250), 90);
    EXPECT_EQ(LiveCount(*s, 2000, 7, 500), 270);
}

TEST(EnemySkill442, CometFirstFrameAndItsBurstUnderASeed) {
    EnemySkillRig r;
    auto s = r.Make(442);
    RunFrames(*s, 0, 31);
    SetRandomSeed(442);
    const std::vector<std::string> f32 = SpellFrame(*s, 32);
    SetRandomSeed(442);
    const int x = 40 + PickRandom(560);
    EXPECT_EQ(std::vector<std::string>(f32.begin() + 3, f32.begin() + 9),
              (std::vector<std::string>{Add(552), Rot(x, -160, 0.5 + 0.6, 0, "g3"), Add(540),
                                        Rot(x, 240, 8 - 0.8, kQuarterTurn, "g5"), Add(255),
                                        Rot(x, -160 + 120, 3.2, kQuarterTurn, "g2")}));
    EXPECT_EQ(std::vector<int>(&s->work[0], &s->work[3]), (std::vector<int>{2, x, -160}));
    for (int k = 0; k < 6; ++k) {
        const int dx = PickRandom(20) - 10;
        const int dy = 18 + PickRandom(18);
        const int fade = 6 + PickRandom(6);
        const int* p = &s->work[100 + 7 * k];
        // Drawn once on the frame it was thrown: moved and burnt by one step.
        EXPECT_EQ(std::vector<int>(p, p + 7), (std::vector<int>{2, x + dx, -160 + dy, dx, dy, 255 - fade, fade})) << k;
    }
    for (int k = 0; k < 18; ++k) {
        const int ex = x + 24 - PickRandom(48);
        const int dy = 15 + PickRandom(45);
        const int fade = 8 + PickRandom(8);
        const int* p = &s->work[2000 + 7 * k];
        EXPECT_EQ(std::vector<int>(p, p + 7), (std::vector<int>{2, ex, -160 + dy, 0, dy, 255 - fade, fade})) << k;
    }
}

// A spark whose strength is spent (1 or less) is never drawn or moved again.
TEST(EnemySkill442, SpentSparksStayDark) {
    EnemySkillRig r;
    auto s = r.Make(442);
    RunFrames(*s, 0, 32);
    int* p = &s->work[100];
    p[5] = 1;
    const std::vector<int> before(p, p + 7);
    const std::vector<std::string> f33 = SpellFrame(*s, 33);
    EXPECT_EQ(std::vector<int>(p, p + 7), before);
    int sparks = 0;
    for (const std::string& c : Only(f33, "DrawGraphRotated")) sparks += c.find("g1") != std::string::npos ? 1 : 0;
    EXPECT_EQ(sparks, 5);
    p[5] = 2;
    s->Update(34);
    EXPECT_EQ(p[0], before[0] + 1);
}

// ---- 444 ----

TEST(EnemySkill444, OneSlashAFrameFrom30To70GoneFromFrame82) {
    EnemySkillRig r;
    auto s = r.Make(444);
    RunFrames(*s, 0, 29);
    SetRandomSeed(444);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    SetRandomSeed(444);
    const int x = PickRandom(640);
    const int y = PickRandom(480);
    const int a = PickRandom(359);
    EXPECT_EQ(f30, Join({{Blend(1, 17), Screen("black", 1), None()},
                         {Add(920), Rot(x, y, 2 - 0.1, a * kOneDegree, "g0"), Add(255), Screen("white", 0)},
                         {Play(0), Play(1), Play(2), Play(3), None()}}));
    RunFrames(*s, 31, 70);
    EXPECT_EQ(LiveCount(*s, 0, 4, 41), 41);
    // A slash cut on frame c is drawn at age f - c + 1 up to 16, at add 1000 - 80 age: from frame 82 every
    // one left is at age 13 or more, so at or below 0, and from frame 86 none is drawn at all.
    for (int f = 71; f <= 90; ++f) {
        const std::vector<std::string> calls = SpellFrame(*s, f);
        const int first = std::max(30, f - 15);
        int c = first;
        for (size_t i = 1; i < calls.size(); ++i) {
            if (calls[i].rfind("DrawGraphRotated", 0) != 0) continue;
            const int age = f - c + 1;
            EXPECT_EQ(calls[i - 1], Add(1000 - 80 * age)) << f;
            if (f >= 82) {
                EXPECT_LE(1000 - 80 * age, 0);
            }
            ++c;
        }
        EXPECT_EQ(c - first, f <= 85 ? 70 - first + 1 : 0) << f;
    }
}

// ---- 446 ----

TEST(EnemySkill446, MotesFillTheirPoolInOrderAndKeepMoving) {
    EnemySkillRig r;
    auto s = r.Make(446);
    RunFrames(*s, 0, 29);
    SetRandomSeed(446);
    s->Update(30);
    SetRandomSeed(446);
    for (int k = 0; k < 2; ++k) {
        const int dx = PickRandom(60) - 30;
        const int dy = PickRandom(60) - 30;
        const int growth = 2 + PickRandom(5);
        const int fade = 15 + PickRandom(20);
        const int* p = &s->work[100 + 7 * k];
        EXPECT_EQ(std::vector<int>(p, p + 7), (std::vector<int>{2, 320 + dx, 240 + dy, dx, dy, growth, fade})) << k;
    }
    RunFrames(*s, 31, 90);
    EXPECT_EQ(LiveCount(*s, 100, 7, 300), 122);
    EXPECT_EQ(s->work[100 + 7 * 121], 2);
    const int* p = &s->work[100];
    const int x = p[1];
    const std::vector<std::string> f91 = SpellFrame(*s, 91);
    EXPECT_EQ(p[1], x + p[3]);
    // The vortex on frame 91: swirls, inner swirls and core fading, then the motes subtracting.
    EXPECT_EQ(std::vector<std::string>(f91.begin() + 3, f91.begin() + 13),
              (std::vector<std::string>{Add(95), Rot(320, 240, 0.8 + 0.01 * 61, 0.1 * 91, "g1"),
                                        Rot(320, 240, 1 + 0.04 * 61, -0.1 * 91, "g1"), Add(243),
                                        Rot(320, 240, 1 + 0.02 * 61, 0.1 * 91, "g0"), Add(243),
                                        Rot(320, 240, 1 + 0.04 * 61, -0.1 * 91, "g0"), Blend(3, 190),
                                        Rot(320, 240, 0.1 + 0.025 * 61, 0, "g2"),
                                        Blend(3, 500 - 62 * p[6])}));
}

TEST(EnemySkill446, InnerSwirlBlendsAlphaBeforeFrame90) {
    EnemySkillRig r;
    auto s = r.Make(446);
    RunFrames(*s, 0, 39);
    const std::vector<std::string> f40 = SpellFrame(*s, 40);
    EXPECT_EQ(f40[6], Blend(1, 100));
    EXPECT_EQ(f40[8], Add(100));
    EXPECT_EQ(f40[10], Blend(3, 200));
}

// ---- 447 ----

TEST(EnemySkill447, InflowPointsTowardsItsTargetAndBurstFillsFourHundredTwenty) {
    EnemySkillRig r;
    auto s = r.Make(447);
    RunFrames(*s, 0, 29);
    SetRandomSeed(447);
    s->Update(30);
    // Seed 447 spawns the first ten points here. Each heads with the centre's coordinates swapped,
    // atan2(320 - y, 180 - x), and steps |320 - x| / 20 and |180 - y| / 20 along it: the first, at
    // (657, 381), heads -172.80 degrees and steps cos * 16 = -15.84 and sin * 10 = -1.41.
    struct Point {
        int x, y, dx, dy, deg;
    };
    const Point kPoints[10] = {{657, 381, -15, -1, -172}, {346, 473, 0, -9, -137}, {391, 357, -2, -1, -170},
                               {726, 227, -19, 0, 170},   {402, 217, -3, 0, 155},  {333, 201, 0, 0, 142},
                               {199, 275, -2, 3, 112},    {89, 312, 10, 0, 5},     {215, 163, -1, 0, 102},
                               {71, 179, 7, 0, 52}};
    for (int k = 0; k < 10; ++k) {
        const Point& q = kPoints[k];
        const int* p = &s->work[6 * k];
        EXPECT_EQ(std::vector<int>(p, p + 6),
                  (std::vector<int>{2, q.x + q.dx, q.y + q.dy, q.dx, q.dy, q.deg}))
            << k;
    }
    RunFrames(*s, 31, 79);
    EXPECT_EQ(LiveCount(*s, 0, 6, 210), 210);
    SetRandomSeed(4470);
    s->Update(80);
    SetRandomSeed(4470);
    for (int k = 0; k < 20; ++k) {
        int dx = PickRandom(30);
        if (PickRandom(1) == 1) dx = -dx;
        int dy = PickRandom(30);
        if (PickRandom(1) == 1) dy = -dy;
        const int growth = 6 + PickRandom(10);
        const int fade = 6 + PickRandom(16);
        const int* p = &s->work[3000 + 7 * k];
        EXPECT_EQ(std::vector<int>(p, p + 7), (std::vector<int>{2, 320 + dx, 220 + dy, dx, dy, growth, fade})) << k;
    }
    RunFrames(*s, 81, 100);
    EXPECT_EQ(LiveCount(*s, 3000, 7, 420), 420);
    RunFrames(*s, 101, 138);
    // Motes are drawn at ages 1..20 and burst particles at 1..40: the last burst, thrown on frame 100, is
    // drawn up to frame 139; nothing of the inflow is drawn any more.
    const std::vector<std::string> f139 = Only(SpellFrame(*s, 139), "DrawGraphRotated");
    EXPECT_EQ(f139.size(), 2u + 1u + 20u);
    EXPECT_EQ(s->work[0], 21);
    const std::vector<std::string> f140 = Only(SpellFrame(*s, 140), "DrawGraphRotated");
    EXPECT_EQ(f140.size(), 3u);
}

TEST(EnemySkill447, CoreRingsShockFlashAndSounds) {
    EnemySkillRig r;
    auto s = r.Make(447);
    RunFrames(*s, 0, 79);
    const std::vector<std::string> f80 = SpellFrame(*s, 80);
    EXPECT_EQ(std::vector<std::string>(f80.begin() + 3, f80.begin() + 12),
              (std::vector<std::string>{Add(500), Rot(320, 220, 0.5 + 0.05 * 50, 0, "g1"), Add(500),
                                        Rot(320, 220, 11 - 0.2 * 50, 0, "g2"), Add(500),
                                        Rot(290, 210, 11 + 0.2 * 50, 0, "g2"), Add(255),
                                        Rot(290, 210, 1, 0, "g2"), Rot(290, 210, 1, 0, "g2")}));
    EXPECT_EQ(std::vector<std::string>(f80.end() - 5, f80.end()),
              (std::vector<std::string>{Add(200), Screen("white", 1), Play(2), Play(3), None()}));
}

}  // namespace
