// Enemy skills 313 to 320: rows, key frames, pools and draws under a seed, the tables that never
// overflow, and the cut-short path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

int LiveRecords(const CSpell& s, int base, int stride, int count) {
    int live = 0;
    for (int i = 0; i < count; ++i) live += s.work[base + stride * i] > 0 ? 1 : 0;
    return live;
}

// Under the banner 314 draws nothing, and only its bubbles are heard, on its first frame.
TEST(EnemySkills314, UnderTheBannerOnlyTheBubblesAreHeardOnTheFirstFrame) {
    EnemySkillRig r;
    auto s = r.Make(314);
    for (int f = 0; f < 30; ++f) {
        const std::vector<std::string> calls = SpellFrame(*s, f);
        for (const std::string& c : calls) EXPECT_NE(c.rfind("Draw", 0), 0u) << "frame " << f << ": " << c;
        const std::vector<std::string> plays = Only(calls, "PlaySoundHandle");
        EXPECT_EQ(plays, (f == 0 ? std::vector<std::string>{Play(2)} : std::vector<std::string>{}))
            << "frame " << f;
    }
}

// ---- 313 ----

TEST(EnemySkills313To320, OrbsCircleTheFourthCardAndThrowSparks) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    auto s = r.Make(313);
    for (int f = 0; f < 30; ++f) s->Update(f);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    // The orbs start 50 px out from (584, 406): orb 0 straight right, orb 5 at 3.14 rad, a hair below.
    EXPECT_EQ(std::vector<std::string>(f30.begin(), f30.begin() + 6),
              (std::vector<std::string>{Blend(1, 17), Screen("black", 1), None(), Tint(128, 128, 255),
                                        Add(2000), Rot(634, 406, 0.6, 0.1 * 30, "g0")}));
    EXPECT_EQ(Only(f30, "DrawGraphRotated")[5], Rot(534, 406, 0.6, 0.1 * 30, "g0"));
    // Each orb is two frames old after its first draw: four sparks each, forty in all, drawn this frame.
    EXPECT_EQ(Only(f30, "DrawGraphRotated").size(), 10u + 40u);
    EXPECT_EQ(LiveRecords(*s, 1000, 5, 1000), 40);
    const int32_t* orb0 = &s->work[0];
    EXPECT_EQ(orb0[0], 2);
    EXPECT_EQ(orb0[3], 3);
    EXPECT_EQ(orb0[1], 636) << "radius age + 50 along the angle before its turn";
    // Orb 0's sparks: two red behind (-53, -61 degrees), two blue ahead (59, 67).
    const int32_t* spark = &s->work[1000];
    const int want[4][2] = {{-53, 0}, {-61, 0}, {59, 1}, {67, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(spark[5 * i + 3], want[i][0]) << i;
        EXPECT_EQ(spark[5 * i + 4], want[i][1]) << i;
    }
    EXPECT_EQ(Only(f30, "SetDrawTint")[1], Tint(255, 255, 255));
    EXPECT_EQ(Only(f30, "SetDrawTint")[2], Tint(255, 128, 128));
    EXPECT_EQ(Only(f30, "SetDrawTint")[4], Tint(128, 128, 255));
}

TEST(EnemySkills313To320, SparksLeavingTheScreenAreFreedMotesAreNot) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    auto s = r.Make(313);
    for (int f = 0; f <= 130; ++f) {
        s->Update(f);
        for (int i = 0; i < 1000; ++i) {
            const int32_t* p = &s->work[1000 + 5 * i];
            if (p[0] == 0) continue;
            ASSERT_TRUE(p[1] >= -20 && p[1] <= 660 && p[2] >= -20 && p[2] <= 500) << "frame " << f << " spark " << i;
        }
    }
    // A mote every sixth age of each orb, ages 6 to 102: seventeen each, all kept.
    EXPECT_EQ(LiveRecords(*s, 6000, 4, 300), 170);
    EXPECT_LT(s->work[6000 + 1], -20) << "the first mote has drifted off to the left and lives on";
    EXPECT_LT(LiveRecords(*s, 1000, 5, 1000), 1000);
}

TEST(EnemySkills313To320, OrbSoundsPulseEverySevenFrames) {
    EnemySkillRig r;
    auto s = r.Make(313);
    for (int f = 0; f < 30; ++f) s->Update(f);
    EXPECT_EQ(Only(SpellFrame(*s, 30), "PlaySoundHandle"),
              (std::vector<std::string>{Play(0), Play(1), Play(2), Play(3), Play(4), Play(5)}));
    for (int f = 31; f <= 107; ++f) {
        const std::vector<std::string> plays = Only(SpellFrame(*s, f), "PlaySoundHandle");
        const bool pulse = f <= 100 && (f - 30) % 7 == 0;
        EXPECT_EQ(plays, pulse ? (std::vector<std::string>{Play(2), Play(4), Play(5)}) : std::vector<std::string>{})
            << f;
    }
}

// ---- 314 ----

TEST(EnemySkills313To320, BubblesDrawInTheirSpawnOrderUnderABluishVeil) {
    EnemySkillRig r;
    auto s = r.Make(314);
    for (int f = 0; f < 30; ++f) s->Update(f);
    SetRandomSeed(314);
    int want[2][8] = {};
    for (int b = 0; b < 2; ++b) {
        want[b][1] = PickRandom(640);
        want[b][2] = PickRandom(400);
        want[b][3] = PickRandom(360);
        want[b][4] = PickRandom(5) + 5;
        want[b][5] = PickRandom(2) + 1;
        if (PickRandom(1) == 1) want[b][5] = -want[b][5];
        want[b][6] = PickRandom(14) - (b == 0 ? 6 : 8);
        want[b][7] = 30 + PickRandom(40) - 30;
    }
    SetRandomSeed(314);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    EXPECT_EQ(f30,
              (std::vector<std::string>{
                  Tint(128, 128, 255), Blend(1, 17), Screen("gray", 1), None(), Tint(255, 255, 255), Add(100),
                  Rot(240, 240, 2.8, 1.5700000000000003, "g0"), Rot(400, 240, 2.8, 4.710000000000001, "g0"),
                  Add(12), Rot(want[0][1], want[0][2], want[0][7] / 100.0, want[0][3] * kOneDegree, "g1"),
                  Add(12), Rot(want[1][1], want[1][2], want[1][7] / 100.0, want[1][3] * kOneDegree, "g1"),
                  Play(0), None()}));
    const int32_t* first = &s->work[0];
    EXPECT_EQ(first[3], want[0][3] + want[0][5]);
    EXPECT_EQ(first[7], want[0][7] + want[0][6]);
    EXPECT_EQ(s->work[50 * 8], 2) << "the second stream starts at record 50";
}

TEST(EnemySkills313To320, BubblesFadeUnderAlphaAndTheOverlapRestarts) {
    EnemySkillRig r;
    auto s = r.Make(314);
    for (int f = 0; f <= 79; ++f) s->Update(f);
    EXPECT_EQ(s->work[50 * 8], 51);
    // Bubble 0 is 50 frames old: its alpha has run out, yet it keeps its record.
    const std::vector<std::string> f80 = SpellFrame(*s, 80);
    EXPECT_EQ(f80[8], Blend(1, 240 - 12 * 31));
    EXPECT_EQ(s->work[50 * 8], 2) << "frame 80's first bubble takes record 50 from the second stream";
    EXPECT_EQ(Only(SpellFrame(*s, 110), "SetBlendMode")[2], Add(100));
    EXPECT_EQ(Only(SpellFrame(*s, 115), "SetBlendMode")[2], Add(50));
}

// ---- 315 ----

TEST(EnemySkills313To320, FlatRingClosesThroughTheCentreOnFrame60) {
    EnemySkillRig r;
    auto s = r.Make(315);
    for (int f = 0; f < 60; ++f) s->Update(f);
    EXPECT_EQ(s->work[5], 0);
    s->Update(60);
    EXPECT_EQ(s->work[5], -4);
    const std::vector<std::string> rots = Only(SpellFrame(*s, 61), "DrawGraphRotated");
    ASSERT_EQ(rots.size(), 3u + 14u);
    for (int i = 3; i < 17; ++i) EXPECT_EQ(rots[i], Rot(320, 240, 1.5, 1.57, "g0")) << i;
    // Past age 50 the sprites grow as they open out on the far side.
    for (int f = 62; f < 80; ++f) s->Update(f);
    EXPECT_NE(Only(SpellFrame(*s, 80), "DrawGraphRotated")[3].find(", " + Num(1.5 + 0.1 * 1) + ", "), std::string::npos);
}

TEST(EnemySkills313To320, WavesAreFlatTurningSquaresInSinglePrecision) {
    EnemySkillRig r;
    auto s = r.Make(315);
    for (int f = 0; f < 40; ++f) s->Update(f);
    const std::vector<std::string> f40 = SpellFrame(*s, 40);
    const std::vector<std::string> warps = Only(f40, "DrawGraphWarped");
    ASSERT_EQ(warps.size(), 2u);
    // Wave 0 is 11 frames old, wave 1 new; the corners (+-120, +-120) follow
    // X = 320 + 0.2v(x cos - y sin), Y = 240 + 0.06v(x sin + y cos) with the angle 40 x 0.1f, worked once
    // in double precision (cos 4 = -0.65364, sin 4 = -0.75680), to within the last bit of the matrices'
    // rounding.
    const double want[2][8] = {{292.77, 351.71, -52.36, 231.83, 347.23, 128.29, 692.36, 248.17},
                               {317.52, 250.16, 286.15, 239.26, 322.48, 229.84, 353.85, 240.74}};
    for (int w = 0; w < 2; ++w) {
        std::vector<double> got;
        std::string text = warps[w].substr(std::string("DrawGraphWarped(").size());
        for (int i = 0; i < 8; ++i) {
            got.push_back(std::stod(text));
            text = text.substr(text.find(", ") + 2);
        }
        EXPECT_EQ(text, "g3, 1)");
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(got[i], want[w][i], 1.0) << w << i;
    }
    EXPECT_EQ(Only(f40, "SetBlendMode")[Only(f40, "SetBlendMode").size() - 3], Add(400 - 10 * 11));
}

TEST(EnemySkills313To320, FourWavesShownFiveWhenCutShort) {
    for (int show : {1, 0}) {
        EnemySkillRig r;
        auto s = r.Make(315);
        EXPECT_EQ(RunToEnd(*s, show), 110);
        // Cut short, frame 30 runs twice: the first call has aged wave 0 to 2, so the second starts wave 1.
        EXPECT_EQ(LiveRecords(*s, 9000, 1, 5), show == 1 ? 4 : 5) << show;
        EXPECT_EQ(s->work[0], 82) << "the ring starts over on the second frame 30";
    }
}

// ---- 316 ----

TEST(EnemySkills313To320, GreatHealFallsOnTheTargetEnemy) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;  // (510, 170)
    auto s = r.Make(316);
    for (int f = 0; f < 30; ++f) s->Update(f);
    SetRandomSeed(316);
    const int sx = 510 + PickRandom(120) - 60;
    PickRandom(4);
    const int size = PickRandom(12) + 6;
    const int age = PickRandom(10);
    const int right = PickRandom(30);
    const int left = PickRandom(60);
    const int y = 250 + PickRandom(30);
    const int slow = PickRandom(4) + 4;
    const int fast = PickRandom(20) + 10;
    const int width = PickRandom(4) + 4;
    SetRandomSeed(316);
    std::vector<std::string> streak;
    if (age >= 1) {
        streak = {Add(255 - 10 * age),
                  Stretch(510 + right - left, y - fast * age, 510 + right - left + width, y - slow * age, "g3")};
    }
    EXPECT_EQ(SpellFrame(*s, 30),
              Join({{Blend(1, 17), Screen("black", 1), None(), Add(700), Rot(510, -230, 3.5, 0, "g0"), Add(251),
                     Rot(sx, -130, size / 10, 0.1, "g1"), Tint(255, 180, 180), Add(255), Rot(510, 250, 0.5, 0, "g2"),
                     None(), Tint(255, 255, 255)},
                    streak,
                    {None(), Play(0), Play(1), Play(2), None()}}));
}

TEST(EnemySkills313To320, StreaksPastTheFiftiethAreFilledButNeverDrawn) {
    EnemySkillRig r;
    auto s = r.Make(316);
    for (int f = 0; f <= 90; ++f) s->Update(f);
    // Records 50 to 60 hold streaks thrown on frames 80 to 90, each with its six draws taken.
    for (int i = 50; i <= 60; ++i) EXPECT_GT(s->work[1000 + 6 * i + 3], 3) << i;
    EXPECT_EQ(s->work[1000 + 6 * 61 + 3], 0);
    for (int f = 91; f <= 100; ++f) {
        EXPECT_LE(Only(SpellFrame(*s, f), "DrawGraphStretched").size(), 50u);
    }
    // Sparkles smaller than 10 tenths draw at scale 0.
    for (int i = 0; i <= 30; ++i) {
        const int32_t* p = &s->work[5 * i];
        EXPECT_TRUE(p[4] >= 6 && p[4] <= 18) << i;
    }
}

// ---- 317 ----

TEST(EnemySkills313To320, SpiritVortexKeyFrames) {
    EnemySkillRig r;
    auto s = r.Make(317);
    const auto rays = [](int f) {
        const double base[8] = {2.0933333333333337, 5.233333333333334, 3.1400000000000006, 0.6977777777777778,
                                3.3144444444444447, 4.535555555555556, 1.5700000000000003, 5.582222222222223};
        const double rate[8] = {0.02, -0.02, 0.024, -0.028, -0.03, -0.02, 0.024, 0.02};
        std::vector<std::string> out;
        for (int i = 0; i < 8; ++i) out.push_back(Rot(320, 240, 1, base[i] + rate[i] * f, "g4"));
        return out;
    };
    const auto layer = [](double scale, double turn, int f) { return Rot(320, 240, scale, turn * f, "g2"); };
    EXPECT_EQ(SpellFrame(*s, 50),
              Join({{Blend(1, 170), Screen("black", 1), None(), Add(200), layer(0.35, -0.1, 50), Add(400),
                     layer(0.45, 0.1, 50), layer(0.6, -0.1, 50), Add(600), layer(0.8, 0.1, 50), layer(1.0, -0.1, 50),
                     Add(800), layer(1.2, 0.1, 50), layer(1.4, -0.1, 50), Add(1000), layer(1.6, 0.1, 50),
                     layer(1.8, -0.1, 50), Add(1200), layer(2.0, 0.1, 50), Add(255),
                     Rot(320, 240, 0.5 + 0.06 * 5, 0, "g0"), Rot(320, 240, 0.5 + 0.06 * 5, 0.06 * 50, "g1"),
                     Rot(320, 240, 0.5 + 0.06 * 5, -0.06 * 50, "g1"), Add(240),
                     Rot(320, 240, 0.5 + 0.06 * 20, 0.06 * 50, "g3"), Rot(320, 240, 0.5 + 0.1 * 20, -0.06 * 50, "g3"),
                     Rot(320, 240, 0.5 + 0.15 * 20, 0.06 * 50, "g3"), Rot(320, 240, 0.5 + 0.22 * 20, -0.06 * 50, "g3"),
                     Add(580)},
                    rays(50),
                    {Play(2), Play(3), None()}}));
    const std::vector<std::string> f105 = SpellFrame(*s, 105);
    const std::vector<std::string> blends = Only(f105, "SetBlendMode");
    EXPECT_EQ(blends, (std::vector<std::string>{Blend(1, 170), None(), Add(195), Add(255), Add(900), Add(30),
                                                Add(60), None()}));
    EXPECT_EQ(f105[f105.size() - 2], Screen("white", 1));
    EXPECT_EQ(Only(f105, "DrawGraphRotated").size(), 10u + 3u + 4u + 8u);
    EXPECT_TRUE(Only(f105, "PlaySoundHandle").empty());
}

// ---- 318 ----

TEST(EnemySkills313To320, WingsLeaveTheCasterAndDropTrails) {
    EnemySkillRig r;  // the caster stands at (380, 140)
    auto s = r.Make(318);
    for (int f = 0; f < 30; ++f) s->Update(f);
    // One step of 14 px along 0, 90, 180 and 270 degrees of the skills' 3.14: sin(90 deg) x 14 is
    // 13.999996 and cos(180 deg) x 14 is -13.99998, which truncate to 13 and -13.
    EXPECT_EQ(SpellFrame(*s, 30),
              (std::vector<std::string>{
                  Blend(1, 17), Screen("black", 1), None(), Add(200), Rot(380, 140, 0.5, 0, "g4"),
                  Rot(380, 140, 0.1, 0, "g5"), Add(255), Rot(380, 140, 2, 0, "g0"), Add(255), Rot(380, 140, 2, 0, "g1"),
                  Add(255), Rot(380, 140, 2, 0, "g0"), Add(255), Rot(380, 140, 2, 0, "g1"), Add(255),
                  Rot(394, 140, 0.32, 0, "g2"), Add(255), Rot(380, 153, 0.32, 0, "g3"), Add(255),
                  Rot(367, 140, 0.32, 0, "g2"), Add(255), Rot(380, 127, 0.32, 0, "g3"), Play(0), Play(1), None()}));
    for (int f = 31; f <= 40; ++f) s->Update(f);
    const int wantAngles[4] = {-10, 100, 170, 280};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s->work[6 * (4 + i) + 3], wantAngles[i]) << i;
    // Trails speed up by one a frame and go once off the screen.
    const int32_t* trail = &s->work[1000];
    EXPECT_EQ(trail[4], 12);
    for (int f = 41; f <= 210; ++f) s->Update(f);
    EXPECT_EQ(LiveRecords(*s, 0, 6, 100), 76) << "19 sets, the last on frame 210";
}

TEST(EnemySkills313To320, WingsStartedPastTheTableAreDropped) {
    EnemySkillRig r;
    auto s = r.Make(318);
    for (int f = 0; f <= 400; ++f) EXPECT_EQ(s->Update(f), f == 210 ? 1 : 0);
    EXPECT_EQ(LiveRecords(*s, 0, 6, 100), 100);
    for (int i = 600; i < 1000; ++i) ASSERT_EQ(s->work[i], 0) << i;
}

// ---- 319 ----

TEST(EnemySkills313To320, NeedleBurstsGrowFasterAndLarger) {
    EnemySkillRig r;
    auto s = r.Make(319);
    for (int f = 0; f < 30; ++f) s->Update(f);
    SetRandomSeed(319);
    const int base = PickRandom(359);
    SetRandomSeed(319);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    const std::vector<std::string> rots = Only(f30, "DrawGraphRotated");
    ASSERT_EQ(rots.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(rots[i], Rot(380, 140, 1.0, (18 * i + base) * kOneDegree, "g0")) << i;
    EXPECT_EQ(Only(f30, "PlaySoundHandle"), (std::vector<std::string>{Play(0), Play(1), Play(2)}));
    EXPECT_EQ(f30.back(), None());
    for (int f = 31; f <= 160; ++f) s->Update(f);
    // 33 bursts, the last on frame 158 into records 640 to 659 at speed 52 and scale 7.4.
    EXPECT_EQ(LiveRecords(*s, 0, 6, 1500), 660);
    EXPECT_EQ(s->work[6 * 659 + 4], 52);
    EXPECT_EQ(s->work[6 * 659 + 5], 74);
    EXPECT_EQ(s->work[6 * 0], 31) << "a needle is not drawn or aged past 30";
}

TEST(EnemySkills313To320, NeedlesNeverLeaveTheirTable) {
    EnemySkillRig r;
    auto s = r.Make(319);
    for (int f = 0; f <= 600; ++f) s->Update(f);
    EXPECT_EQ(LiveRecords(*s, 0, 6, 1500), 1500);
    for (int i = 9000; i < 9999; ++i) ASSERT_EQ(s->work[i], 0) << i;
    EXPECT_GE(s->work[9999], 0);
    EXPECT_LE(s->work[9999], 359);
}

TEST(EnemySkills313To320, CutShortStartsTheFirstBurstAgainWithANewTurn) {
    EnemySkillRig r;
    auto s = r.Make(319);
    for (int32_t f = 0; f < 30; ++f) {
        int32_t g = f;
        EXPECT_FALSE(DriveSpellFrame(*s, g, 0));
    }
    SetRandomSeed(3190);
    PickRandom(359);  // the ordinary call's burst
    const int second = PickRandom(359);
    SetRandomSeed(3190);
    int32_t frame = 30;
    EXPECT_TRUE(DriveSpellFrame(*s, frame, 0));
    EXPECT_EQ(frame, 160);
    EXPECT_EQ(s->work[3], second) << "needle 0 of burst 0 turned by the second call's draw";
    EXPECT_EQ(s->work[0], 31);
}

// ---- 320 ----

TEST(EnemySkills313To320, RingsLockOnThenTheStrike) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    auto s = r.Make(320);
    for (int f = 0; f < 30; ++f) s->Update(f);
    EXPECT_EQ(SpellFrame(*s, 30),
              (std::vector<std::string>{Blend(1, 17), Screen("black", 1), None(), None(),
                                        Rot(584, 406, 5.2, 0.04 * 30, "g1"), Rot(584, 406, 4.2, -0.04 * 30, "g1"),
                                        Play(0), None()}));
    for (int f = 31; f < 38; ++f) s->Update(f);
    SetRandomSeed(320);
    const std::vector<std::string> f38 = SpellFrame(*s, 38);
    const std::vector<std::string> head(f38.begin(), f38.begin() + 23);
    const double base[8] = {2.0933333333333337, 5.233333333333334, 3.1400000000000006, 0.6977777777777778,
                            3.3144444444444447, 4.535555555555556, 1.5700000000000003, 5.582222222222223};
    const double rate[8] = {0.02, -0.02, 0.024, -0.028, -0.03, -0.02, 0.024, 0.02};
    std::vector<std::string> want = {Blend(1, 170), Screen("black", 1), None(), Add(600), Rot(584, 406, 0.4, 0, "g0"),
                                     Add(600), Rot(584, 406, 0.3, -0.0, "g0")};
    for (int i = 0; i < 8; ++i) {
        want.push_back(Add(600));
        want.push_back(Rot(584, 406, 1, base[i] + rate[i] * 38, "g2"));
    }
    EXPECT_EQ(std::vector<std::string>(head.begin(), head.begin() + 23), want);
    // The sixty sparks spring from the card and are drawn this frame, then the bloom and the flash.
    EXPECT_EQ(s->work[100 + 7 * 59], 2);
    EXPECT_EQ(s->work[100 + 7 * 60], 0);
    EXPECT_EQ(Only(f38, "DrawGraphRotated").size(), 2u + 8u + 60u + 6u);
    EXPECT_EQ(std::vector<std::string>(f38.end() - 12, f38.end()),
              (std::vector<std::string>{Add(255), Rot(584, 406, 0.2, 0, "g4"), Rot(584, 406, 0.2, 0, "g4"),
                                        Rot(584, 406, 0.2, 3.14, "g4"), Rot(584, 406, 0.2, 0, "g1"),
                                        Rot(584, 406, 0.2, 0, "g1"), Rot(584, 406, 0.2, 3.14, "g1"), Add(120),
                                        Screen("white", 1), Play(1), Play(2), None()}));
}

}  // namespace
