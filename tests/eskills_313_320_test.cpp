// Enemy skills 313 to 320: rows, key frames, pools and draws under a seed, the tables that never
// overflow, and the cut-short path.
#include <gtest/gtest.h>

#include <algorithm>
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
    // Every seventh frame after 30 up to 100.
    const std::vector<int> pulses = {37, 44, 51, 58, 65, 72, 79, 86, 93, 100};
    for (int f = 31; f <= 107; ++f) {
        const std::vector<std::string> plays = Only(SpellFrame(*s, f), "PlaySoundHandle");
        const bool pulse = std::find(pulses.begin(), pulses.end(), f) != pulses.end();
        EXPECT_EQ(plays, pulse ? (std::vector<std::string>{Play(2), Play(4), Play(5)}) : std::vector<std::string>{})
            << f;
    }
}

// ---- 314 ----

TEST(EnemySkills313To320, BubblesDrawInTheirSpawnOrderUnderABluishVeil) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 314, 30, 314);
    // Each bubble draws x, y, heading, speed, turn, the turn's sign, scale step and scale, in that order.
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{640, 400, 360, 5, 2, 1, 14, 40, 640, 400, 360, 5, 2, 1, 14, 40}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{189, 30, 57, 3, 0, 0, 1, 22, 570, 4, 7, 0, 1, 1, 11, 1}));
    // Bubble 0 at (189, 30), heading 57 degrees, scale 0 + 22 = 22 percent; bubble 1 at (570, 4), heading
    // 7, scale 1 percent. Both age 1: added at 12 x 1.
    EXPECT_EQ(sf.calls, (std::vector<std::string>{Tint(128, 128, 255), Blend(1, 17), Screen("gray", 1), None(),
                                                  Tint(255, 255, 255), Add(100),
                                                  Rot(240, 240, 2.8, 1.5700000000000003, "g0"),
                                                  Rot(400, 240, 2.8, 4.710000000000001, "g0"), Add(12),
                                                  Rot(189, 30, 0.22, 57 * kOneDegree, "g1"), Add(12),
                                                  Rot(570, 4, 0.01, 7 * kOneDegree, "g1"), Play(0), None()}));
}

TEST(EnemySkills313To320, ABubbleTurnsAndGrowsByItsDrawnSteps) {
    EnemySkillRig r;
    auto s = r.Make(314);
    SetRandomSeed(314);
    for (int f = 0; f <= 30; ++f) s->Update(f);
    // The draws of the test above: bubble 0 from (189, 30) along 57 degrees at 3 + 5 = 8, turn +1, scale
    // step 1 - 6 = -5, scale 22. One step: cos(57 x 3.14 / 180) x 8 = 4.36 -> 4, sin x 8 = 6.71 -> 6.
    const int32_t* first = &s->work[0];
    EXPECT_EQ((std::vector<int>{first[0], first[1], first[2], first[3], first[7]}),
              (std::vector<int>{2, 193, 36, 58, 17}));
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
    const SeededFrame sf = SeededFrameOf(r, 316, 30, 3162);
    // The sparkle's x offset, fall and size, then the streak's age, right, left, y, slow, fast and width.
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{120, 4, 12, 10, 30, 60, 30, 4, 20, 4}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{113, 2, 11, 6, 29, 13, 21, 2, 15, 3}));
    // Sparkle: x 510 + 113 - 60 = 563, 300 above the card's 170; size 11 + 6 = 17 tenths draws at the
    // whole 1; age 1: added at 255 - 4 and turned 0.1.
    // Streak from (510 + 29 - 13, 170 + 80 + 21) = (526, 271), age 6, slow 2 + 4 = 6, fast 15 + 10 = 25,
    // width 3 + 4 = 7: from (526, 271 - 25 x 6 = 121) to (533, 271 - 6 x 6 = 235), added at 255 - 10 x 6.
    EXPECT_EQ(sf.calls, (std::vector<std::string>{Blend(1, 17), Screen("black", 1), None(), Add(700),
                                                  Rot(510, -230, 3.5, 0, "g0"), Add(251), Rot(563, -130, 1, 0.1, "g1"),
                                                  Tint(255, 180, 180), Add(255), Rot(510, 250, 0.5, 0, "g2"), None(),
                                                  Tint(255, 255, 255), Add(195), Stretch(526, 121, 533, 235, "g3"),
                                                  None(), Play(0), Play(1), Play(2), None()}));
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
    // Ray i at its start angle + rate x 50, in double: 2.09333 + 1 = 3.09333, 5.23333 - 1 = 4.23333,
    // 3.14 + 1.2 = 4.34, 0.69778 - 1.4 = -0.70222, 3.31444 - 1.5 = 1.81444, 4.53556 - 1 = 3.53556,
    // 1.57 + 1.2 = 2.77, 5.58222 + 1 = 6.58222.
    const double rayAngles[8] = {3.0933333333333337, 4.233333333333334,  4.340000000000001, -0.7022222222222223,
                                 1.8144444444444447, 3.535555555555556,  2.7700000000000005, 6.582222222222223};
    std::vector<std::string> rays;
    for (double a : rayAngles) rays.push_back(Rot(320, 240, 1, a, "g4"));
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
                    rays,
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
    const SeededFrame sf = SeededFrameOf(r, 319, 30, 319);
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{359}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{337}));
    const std::vector<std::string>& f30 = sf.calls;
    const std::vector<std::string> rots = Only(f30, "DrawGraphRotated");
    ASSERT_EQ(rots.size(), 20u);
    // Needle i points 18 i degrees past the drawn 337, unwrapped: 337, 355, ... 18 x 19 + 337 = 679.
    EXPECT_EQ(rots[0], Rot(380, 140, 1.0, 337 * kOneDegree, "g0"));
    EXPECT_EQ(rots[1], Rot(380, 140, 1.0, 355 * kOneDegree, "g0"));
    EXPECT_EQ(rots[19], Rot(380, 140, 1.0, 679 * kOneDegree, "g0"));
    for (int f = 0; f < 30; ++f) s->Update(f);
    s->Update(30);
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
    int32_t frame = 30;
    bool ended = false;
    const std::vector<RecordedCall> draws =
        RecordCalls([&] { ended = DriveSpellFrame(*s, frame, 0); }, {"PickRandom"});
    EXPECT_TRUE(ended);
    EXPECT_EQ(frame, 160);
    // The ordinary call's burst draws first, then the second call's, then the 32 bursts of 34 to 158.
    ASSERT_EQ(draws.size(), 34u);
    EXPECT_EQ((std::vector<double>{draws[0].args[0], draws[1].args[0]}), (std::vector<double>{359, 359}));
    EXPECT_EQ((std::vector<int>{draws[0].result, draws[1].result}), (std::vector<int>{345, 203}));
    EXPECT_EQ(s->work[3], 203) << "needle 0 of burst 0 turned by the second call's draw";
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
    std::vector<std::string> want = {Blend(1, 170), Screen("black", 1), None(), Add(600), Rot(584, 406, 0.4, 0, "g0"),
                                     Add(600), Rot(584, 406, 0.3, -0.0, "g0")};
    // Ray i at its start angle + rate x 38, in double: 2.09333 + 0.76, 5.23333 - 0.76, 3.14 + 0.912,
    // 0.69778 - 1.064, 3.31444 - 1.14, 4.53556 - 0.76, 1.57 + 0.912, 5.58222 + 0.76.
    const double rayAngles[8] = {2.8533333333333335, 4.4733333333333345, 4.0520000000000005, -0.3662222222222222,
                                 2.174444444444445,  3.775555555555556,  2.482,              6.342222222222222};
    for (double a : rayAngles) {
        want.push_back(Add(600));
        want.push_back(Rot(584, 406, 1, a, "g2"));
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
