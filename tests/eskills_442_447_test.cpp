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
    auto twin = r.Make(442);
    RunFrames(*twin, 0, 31);
    SetRandomSeed(442);
    const Draws d = DrawsOf(*twin, 32);
    // The comet's x, six sparks (dx, dy, fade), eighteen embers (x, dy, fade).
    std::vector<int> bounds = {560};
    for (int k = 0; k < 6; ++k) bounds.insert(bounds.end(), {20, 18, 6});
    for (int k = 0; k < 18; ++k) bounds.insert(bounds.end(), {48, 45, 8});
    ASSERT_EQ(d.bounds, bounds);
    EXPECT_EQ((std::vector<int>(d.values.begin(), d.values.begin() + 4)), (std::vector<int>{284, 6, 5, 4}));
    EXPECT_EQ((std::vector<int>(d.values.begin() + 16, d.values.begin() + 22)),
              (std::vector<int>{7, 9, 5, 12, 14, 2}));
    EXPECT_EQ((std::vector<int>(d.values.end() - 3, d.values.end())), (std::vector<int>{5, 14, 5}));
    // The comet at x 40 + 284 = 324.
    EXPECT_EQ(std::vector<std::string>(f32.begin() + 3, f32.begin() + 9),
              (std::vector<std::string>{Add(552), Rot(324, -160, 0.5 + 0.6, 0, "g3"), Add(540),
                                        Rot(324, 240, 8 - 0.8, kQuarterTurn, "g5"), Add(255),
                                        Rot(324, -160 + 120, 3.2, kQuarterTurn, "g2")}));
    EXPECT_EQ(std::vector<int>(&s->work[0], &s->work[3]), (std::vector<int>{2, 324, -160}));
    // Drawn once on the frame it was thrown: moved and burnt by one step. Spark 0: dx 6 - 10 = -4,
    // dy 18 + 5 = 23, fade 6 + 4 = 10; spark 5 (7, 9, 5): dx -3, dy 27, fade 11.
    const auto record = [&](int at) { return std::vector<int>(&s->work[at], &s->work[at + 7]); };
    EXPECT_EQ(record(100), (std::vector<int>{2, 320, -137, -4, 23, 245, 10}));
    EXPECT_EQ(record(100 + 7 * 5), (std::vector<int>{2, 321, -133, -3, 27, 244, 11}));
    // Ember 0 (12, 14, 2): x 324 + 24 - 12 = 336, dy 15 + 14, fade 8 + 2; ember 17 (5, 14, 5): x 343,
    // dy 29, fade 13.
    EXPECT_EQ(record(2000), (std::vector<int>{2, 336, -131, 0, 29, 245, 10}));
    EXPECT_EQ(record(2000 + 7 * 17), (std::vector<int>{2, 343, -131, 0, 29, 242, 13}));
    for (int k = 0; k < 6; ++k) {
        const std::vector<int> p = record(100 + 7 * k);
        EXPECT_TRUE(p[0] == 2 && p[1] == 324 + p[3] && p[2] == -160 + p[4] && p[5] == 255 - p[6]) << k;
        EXPECT_TRUE(std::abs(p[3]) <= 10 && p[4] >= 18 && p[4] <= 36 && p[6] >= 6 && p[6] <= 12) << k;
    }
    for (int k = 0; k < 18; ++k) {
        const std::vector<int> p = record(2000 + 7 * k);
        EXPECT_TRUE(p[0] == 2 && std::abs(p[1] - 324) <= 24 && p[2] == -160 + p[4] && p[3] == 0) << k;
        EXPECT_TRUE(p[4] >= 15 && p[4] <= 60 && p[6] >= 8 && p[6] <= 16 && p[5] == 255 - p[6]) << k;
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
    auto twin = r.Make(444);
    RunFrames(*twin, 0, 29);
    SetRandomSeed(444);
    const Draws d = DrawsOf(*twin, 30);
    EXPECT_EQ(d.bounds, (std::vector<int>{640, 480, 359}));
    EXPECT_EQ(d.values, (std::vector<int>{639, 88, 231}));
    // Seed 444: the slash at (639, 88), turned 231 x 3.14 / 180 = 4.0296666666666674 rad.
    SetRandomSeed(444);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    EXPECT_EQ(f30,
              Join({{Blend(1, 17), Screen("black", 1), None()},
                    {Add(920), Rot(639, 88, 2 - 0.1, 4.0296666666666674, "g0"), Add(255), Screen("white", 0)},
                    {Play(0), Play(1), Play(2), Play(3), None()}}));
    RunFrames(*s, 31, 70);
    EXPECT_EQ(LiveCount(*s, 0, 4, 41), 41);
    // A slash cut on frame c is drawn at age f - c + 1 up to 16, at add 1000 - 80 age.
    const auto slashBlends = [&](int f) {
        const std::vector<std::string> calls = SpellFrame(*s, f);
        std::vector<std::string> blends;
        for (size_t i = 1; i < calls.size(); ++i) {
            if (calls[i].rfind("DrawGraphRotated", 0) == 0) blends.push_back(calls[i - 1]);
        }
        return blends;
    };
    // Frame 71: the slashes of 56 to 70, at ages 16 (1000 - 1280) down to 2 (1000 - 160).
    const std::vector<std::string> f71 = slashBlends(71);
    ASSERT_EQ(f71.size(), 15u);
    EXPECT_EQ(f71.front(), Add(-280));
    EXPECT_EQ(f71[7], Add(280));  // the slash of 63, age 9: 1000 - 720
    EXPECT_EQ(f71.back(), Add(840));
    RunFrames(*s, 72, 81);
    // Frame 82: those of 67 to 70, at ages 16 to 13, all at or below 0.
    EXPECT_EQ(slashBlends(82), (std::vector<std::string>{Add(-280), Add(-200), Add(-120), Add(-40)}));
    RunFrames(*s, 83, 84);
    EXPECT_EQ(slashBlends(85), (std::vector<std::string>{Add(-280)})) << "the last slash, cut on 70";
    for (int f = 86; f <= 90; ++f) EXPECT_TRUE(slashBlends(f).empty()) << f;
}

// ---- 446 ----

TEST(EnemySkill446, MotesFillTheirPoolInOrderAndKeepMoving) {
    EnemySkillRig r;
    auto s = r.Make(446);
    RunFrames(*s, 0, 29);
    SetRandomSeed(446);
    const Draws d = DrawsOf(*s, 30);
    ASSERT_GE(d.bounds.size(), 8u);
    EXPECT_EQ((std::vector<int>(d.bounds.begin(), d.bounds.begin() + 8)),
              (std::vector<int>{60, 60, 5, 20, 60, 60, 5, 20}));
    EXPECT_EQ((std::vector<int>(d.values.begin(), d.values.begin() + 8)),
              (std::vector<int>{36, 47, 1, 6, 11, 25, 3, 19}));
    // Mote 0: dx 36 - 30 = 6, dy 47 - 30 = 17, growth 2 + 1, fade 15 + 6; mote 1: dx -19, dy -5,
    // growth 5, fade 34; each moved once from (320, 240).
    EXPECT_EQ(std::vector<int>(&s->work[100], &s->work[114]),
              (std::vector<int>{2, 326, 257, 6, 17, 3, 21, 2, 301, 235, -19, -5, 5, 34}));
    RunFrames(*s, 31, 90);
    EXPECT_EQ(LiveCount(*s, 100, 7, 300), 122);
    EXPECT_EQ(s->work[100 + 7 * 121], 2);
    const int* p = &s->work[100];
    // Mote 0 has moved on frames 30 to 90, 61 steps of 6: x 320 + 366 = 686; frame 91 takes it to 692.
    EXPECT_EQ(p[1], 686);
    const std::vector<std::string> f91 = SpellFrame(*s, 91);
    EXPECT_EQ(p[1], 692);
    // The vortex on frame 91: swirls, inner swirls and core fading, then the motes subtracting.
    EXPECT_EQ(std::vector<std::string>(f91.begin() + 3, f91.begin() + 13),
              (std::vector<std::string>{Add(95), Rot(320, 240, 0.8 + 0.01 * 61, 0.1 * 91, "g1"),
                                        Rot(320, 240, 1 + 0.04 * 61, -0.1 * 91, "g1"), Add(243),
                                        Rot(320, 240, 1 + 0.02 * 61, 0.1 * 91, "g0"), Add(243),
                                        Rot(320, 240, 1 + 0.04 * 61, -0.1 * 91, "g0"), Blend(3, 190),
                                        Rot(320, 240, 0.1 + 0.025 * 61, 0, "g2"),
                                        Blend(3, -802)}));  // mote 0 at age 62, fade 21: 500 - 1302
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
    const Draws d = DrawsOf(*s, 80);
    // Each burst particle draws |dx|, its sign, |dy|, its sign, growth and fade.
    std::vector<int> bounds;
    for (int k = 0; k < 20; ++k) bounds.insert(bounds.end(), {30, 1, 30, 1, 10, 16});
    ASSERT_EQ(d.bounds, bounds);
    EXPECT_EQ((std::vector<int>(d.values.begin(), d.values.begin() + 12)),
              (std::vector<int>{4, 0, 22, 0, 8, 8, 30, 0, 16, 1, 9, 9}));
    EXPECT_EQ((std::vector<int>(d.values.end() - 6, d.values.end())), (std::vector<int>{3, 0, 12, 0, 3, 10}));
    // Moved once from (320, 220). 0: dx 4, dy 22, growth 6 + 8, fade 6 + 8; 1: dx 30, dy -16 (sign 1),
    // growth 15, fade 15; 19: dx 3, dy 12, growth 9, fade 16.
    const auto particle = [&](int k) {
        return std::vector<int>(&s->work[3000 + 7 * k], &s->work[3000 + 7 * k + 7]);
    };
    EXPECT_EQ(particle(0), (std::vector<int>{2, 324, 242, 4, 22, 14, 14}));
    EXPECT_EQ(particle(1), (std::vector<int>{2, 350, 204, 30, -16, 15, 15}));
    EXPECT_EQ(particle(19), (std::vector<int>{2, 323, 232, 3, 12, 9, 16}));
    for (int k = 0; k < 20; ++k) {
        const std::vector<int> p = particle(k);
        EXPECT_TRUE(p[0] == 2 && p[1] == 320 + p[3] && p[2] == 220 + p[4]) << k;
        EXPECT_TRUE(std::abs(p[3]) <= 30 && std::abs(p[4]) <= 30 && p[5] >= 6 && p[5] <= 16 && p[6] >= 6 &&
                    p[6] <= 22)
            << k;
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
