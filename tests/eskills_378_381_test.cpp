// Enemy skills 378 to 381: rows, key frames, the tables each animation fills (with the animation on and
// cut short) and the draws under a seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

std::vector<int> LiveRecords(const CSpell& s, int base, int stride, int count) {
    std::vector<int> live;
    for (int i = 0; i < count; ++i) {
        if (s.work[base + stride * i] >= 1) live.push_back(i);
    }
    return live;
}

std::string Sub(int p) {
    return Blend(3, p);
}

void RunFrames(CSpell& s, int from, int to) {
    for (int f = from; f <= to; ++f) s.Update(f);
}

// ---- 378 ----

TEST(EnemySkills378To381, EdgeStreaksDrawTheirSpeedBeforeTheirSize) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 378, 30, 378);
    // Twelve streaks, each drawing its speed, then its size.
    std::vector<int> bounds;
    for (int k = 0; k < 12; ++k) bounds.insert(bounds.end(), {10, 5});
    ASSERT_EQ(sf.draws.bounds, bounds);
    ASSERT_EQ(sf.draws.values,
              (std::vector<int>{2, 3, 6, 4, 4, 2, 7, 0, 3, 3, 7, 4, 0, 0, 6, 3, 5, 3, 3, 2, 9, 1, 10, 4}));
    // Where each edge's streaks start, which way they run and how the record number scales the draws:
    // from the left (-200, 480) dx = speed (k + 2) + 15, size = size draw (k + 1) + 4; from below
    // (640, 680) dy = -15 - k speed, size = k size draw + 4; from the right (840, 0) dx = -15 - speed
    // (k - 4), size = size draw (k - 3) + 4; from above (0, -200) dy = speed (k - 7) + 15, size = size
    // draw (k - 6) + 4. Each has made one step: age 2, start + step.
    const std::vector<std::vector<int>> records = {
        {2, -181, 480, 19, 0, 0, 7},  // dx 2 x 2 + 15, size 3 x 1 + 4
        {2, -167, 480, 33, 0, 0, 12},  // dx 6 x 3 + 15, size 4 x 2 + 4
        {2, -169, 480, 31, 0, 0, 10},  // dx 4 x 4 + 15, size 2 x 3 + 4
        {2, 640, 644, 0, -36, 270, 4},  // dy -15 - 3 x 7, size 3 x 0 + 4
        {2, 640, 653, 0, -27, 270, 16},  // dy -15 - 4 x 3, size 4 x 3 + 4
        {2, 640, 630, 0, -50, 270, 24},  // dy -15 - 5 x 7, size 5 x 4 + 4
        {2, 825, 0, -15, 0, 180, 4},  // dx -15 - 0 x 2, size 0 x 3 + 4
        {2, 807, 0, -33, 0, 180, 16},  // dx -15 - 6 x 3, size 3 x 4 + 4
        {2, 805, 0, -35, 0, 180, 19},  // dx -15 - 5 x 4, size 3 x 5 + 4
        {2, 0, -179, 0, 21, 90, 10},  // dy 3 x 2 + 15, size 2 x 3 + 4
        {2, 0, -158, 0, 42, 90, 8},  // dy 9 x 3 + 15, size 1 x 4 + 4
        {2, 0, -145, 0, 55, 90, 24},  // dy 10 x 4 + 15, size 4 x 5 + 4
    };
    auto s = r.Make(378);
    SetRandomSeed(378);
    RunFrames(*s, 0, 30);
    ASSERT_EQ(records.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        const int* rec = &s->work[7 * k];
        EXPECT_EQ(std::vector<int>(rec, rec + 7), records[k]) << k;
    }
    // Each streak drawn at its start, at its size in tenths, turned along its edge's heading.
    const int sizes[12] = {7, 12, 10, 4, 16, 24, 4, 16, 19, 10, 8, 24};
    const int starts[4][3] = {{-200, 480, 0}, {640, 680, 270}, {840, 0, 180}, {0, -200, 90}};
    std::vector<std::string> streaks;
    for (int k = 0; k < 12; ++k) {
        const int* e = starts[k / 3];
        streaks.push_back(Add(251));
        streaks.push_back(Rot(e[0], e[1], sizes[k] / 10.0, e[2] * kOneDegree, "g0"));
    }
    EXPECT_EQ(sf.calls, Join({Veil(17), streaks, {Play(0), Play(1), Play(2), Play(3), None()}}));
    EXPECT_EQ(LiveCount(*s, 0, 7, 20), 12);
}

TEST(EnemySkills378To381, EdgeStreaksGrowByWholeFifthsOfTheirAge) {
    EnemySkillRig r;
    auto s = r.Make(378);
    SetRandomSeed(378);
    RunFrames(*s, 0, 33);
    // Streak 0 of the seed above: size 7, 19 px a frame from -200 on frames 30 to 33, so at -124 on 34.
    // Age 5 still reads 1 fifth: (7 + 1) / 10; the fade is 255 - 4 age.
    EXPECT_EQ((std::vector<int>{s->work[1], s->work[6]}), (std::vector<int>{-124, 7}));
    EXPECT_EQ(Only(SpellFrame(*s, 34), "DrawGraphRotated").front(), Rot(-124, 480, 0.8, 0, "g0"));
    EXPECT_EQ(Only(SpellFrame(*s, 35), "SetBlendMode")[2], Add(255 - 4 * 6));
}

TEST(EnemySkills378To381, CutShortEdgeStreaksAreWrittenAgainFromTheNextDraws) {
    EnemySkillRig r;
    auto cut = r.Make(378);
    SetRandomSeed(3780);
    int end = 0;
    const std::vector<RecordedCall> draws =
        RecordCalls([&] { end = RunToEnd(*cut, 0); }, {"PickRandom"});
    EXPECT_EQ(end, 100);
    EXPECT_EQ(LiveCount(*cut, 0, 7, 20), 12);
    // The first frame 30 draws 24 times, the second 24 more; streak 0 keeps the second's first two.
    ASSERT_EQ(draws.size(), 48u);
    EXPECT_EQ((std::vector<int>{draws[24].result, draws[25].result}), (std::vector<int>{5, 2}));
    // dx 5 x 2 + 15 = 25, 71 steps from -200 by the end: -200 + 71 x 25; size 2 + 4.
    EXPECT_EQ((std::vector<int>{cut->work[0], cut->work[1], cut->work[3], cut->work[6]}),
              (std::vector<int>{72, 1575, 25, 6}));
}

// ---- 379 ----

TEST(EnemySkills379, FlareSwellsBandFadesAndBeamRunsRight) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 379, 32, 379);
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{80, 240}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{9, 77}));
    // The flare at (140 - 9, 360 - 77).
    const int x = 131;
    const int y = 283;
    auto s = r.Make(379);
    SetRandomSeed(379);
    RunFrames(*s, 0, 32);
    EXPECT_EQ(sf.calls,
              Join({Veil(51),
                    {Add(552), Rot(x, y, 1.25, 1.57, "g3"), Add(540), Rot(320, y, 4 - 0.3, 0, "g5"), Add(255),
                     Tint(128, 128, 255), Rot(x + 120, y, 2.5, 0, "g2"), Tint(255, 255, 255), Add(96),
                     Rot(x + 120, y, 5, 0, "g4"), Play(0), Play(1), Play(2), None()}}));
    // Three frames on the flare has passed its fifth age: its beam 600 px out.
    RunFrames(*s, 33, 35);
    const std::vector<std::string> f36 = SpellFrame(*s, 36);
    EXPECT_EQ(Only(f36, "DrawGraphRotated")[2], Rot(x + 600, y, 2.5, 0, "g2"));
    EXPECT_EQ(Only(f36, "PlaySoundHandle"), (std::vector<std::string>{Play(0), Play(1), Play(2)}));
}

TEST(EnemySkills379, EightFlaresOnEveryFourthFrameAndCuttingShortAddsNone) {
    EnemySkillRig r;
    for (int show : {1, 0}) {
        auto s = r.Make(379);
        EXPECT_EQ(RunToEnd(*s, show), 90);
        EXPECT_EQ(LiveRecords(*s, 0, 3, 10), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << show;
        EXPECT_EQ(s->work[0], 90 - 32 + 2) << show;  // lit on frame 32, aged on each frame from it
    }
    auto s = r.Make(379);
    EXPECT_TRUE(Only(SpellFrame(*s, 30), "PlaySoundHandle").empty());
    EXPECT_TRUE(Only(SpellFrame(*s, 64), "PlaySoundHandle").empty());
}

// ---- 380 ----

TEST(EnemySkills380, ChargePointsOnThreeFramesAndASecondOneWhenFrameThirtyRunsTwice) {
    EnemySkillRig r;
    auto on = r.Make(380);
    SetRandomSeed(380);
    int end = 0;
    const std::vector<RecordedCall> draws = RecordCalls([&] { end = RunToEnd(*on, 1); }, {"PickRandom"});
    EXPECT_EQ(end, 160);
    // Each charge point draws its x, y and angle, on 30, 36 and 42.
    ASSERT_EQ(draws.size(), 9u);
    std::vector<int> bounds, values;
    for (const RecordedCall& c : draws) {
        bounds.push_back(static_cast<int>(c.args[0]));
        values.push_back(c.result);
    }
    ASSERT_EQ(bounds, (std::vector<int>{160, 160, 100, 160, 160, 100, 160, 160, 100}));
    ASSERT_EQ(values, (std::vector<int>{34, 83, 3, 121, 101, 96, 140, 40, 27}));
    // Ages 160 - born + 2; x draw + 100, y draw + 160, angle draw - 140.
    const std::vector<int> want[3] = {{132, 134, 243, -137}, {126, 221, 261, -44}, {120, 240, 200, -113}};
    for (int i = 0; i < 3; ++i) {
        const int* rec = &on->work[4 * i];
        EXPECT_EQ((std::vector<int>{rec[0], rec[1], rec[2], rec[3]}), want[i]) << i;
    }
    // Cut short: records 0 and 1 on the two frames 30, the last on 36; 42 finds none free.
    auto cut = r.Make(380);
    EXPECT_EQ(RunToEnd(*cut, 0), 160);
    EXPECT_EQ((std::vector<int>{cut->work[0], cut->work[4], cut->work[8]}),
              (std::vector<int>{133, 132, 126}));
}

TEST(EnemySkills380, ShotsLeaveAlongTheAngleThenToTheRight) {
    EnemySkillRig r;
    auto s = r.Make(380);
    RunFrames(*s, 0, 54);
    for (int i = 0; i < 12; ++i) s->work[i] = 0;
    // One charge point at (200, 250) aimed at -90 degrees, aged 24: its first shot leaves upwards, six
    // frames short of the charge, while its second charge gathers turned a quarter on.
    s->work[0] = 24;
    s->work[1] = 200;
    s->work[2] = 250;
    s->work[3] = -90;
    const double up = -90 * kOneDegree;
    EXPECT_EQ(SpellFrame(*s, 55),
              Join({Veil(170),
                    {Add(150), Rot(200, 1209, 7, 0, "g2"), Add(255), Rot(200, 1209, 2.5, up, "g1"), Add(255),
                     Rot(200, 250, 4, up, "g0"), Add(155), Rot(200, 250, 10 - 0.9 * 4, 0, "g0"),
                     Rot(200, 250, 10 - 0.9 * 4, 0, "g0"), None()}}));
    // Aged 90: the third shot runs right two frames past the charge; the fourth charge gathers 120 px up.
    s->work[0] = 90;
    EXPECT_EQ(SpellFrame(*s, 56),
              Join({Veil(170),
                    {Add(150), Rot(700, 250, 15, 0, "g2"), Add(255), Rot(700, 250, 5, 0, "g1"), Add(95),
                     Rot(200, 250, 6 - 0.5 * 8, 0, "g0"), Add(-45), Rot(200, 130, 15 - 1.4 * 12, 0, "g0"),
                     Rot(200, 130, 15 - 1.4 * 12, 0, "g0"), None()}}));
    // Aged 50: the second shot, along -90 + 270 degrees.
    s->work[0] = 50;
    const double down = 180 * kOneDegree;
    const std::vector<std::string> f57 = SpellFrame(*s, 57);
    EXPECT_EQ(Only(f57, "DrawGraphRotated"),
              (std::vector<std::string>{Rot(200, 250, 7, 0, "g2"), Rot(200, 250, 2.5, down, "g1"),
                                        Rot(200, 250, 4 - 0.3 * 6, down, "g0")}));
    EXPECT_EQ(Only(SpellFrame(*s, 126), "PlaySoundHandle"),
              (std::vector<std::string>{Play(0), Play(1), Play(2), Play(3)}));
    EXPECT_TRUE(Only(SpellFrame(*s, 132), "PlaySoundHandle").empty());
}

// ---- 381 ----

TEST(EnemySkills381, FirstStreakFallsAndThrowsTwoSparks) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 381, 30, 381);
    // The two sparks' turns.
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{40, 40}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{33, 40}));
    // The sparks turn 128 + 33 + 70 = 231 and 128 + 40 - 110 = 58 degrees.
    auto s = r.Make(381);
    RunFrames(*s, 0, 30);
    const double a = 128 * kOneDegree;
    // One step of 80 along 128 degrees: (400, -60) to (351, 3).
    EXPECT_EQ(
        sf.calls,
        Join({Veil(17),
              {Add(390), Rot(400, -60, 9 - 0.2, a, "g0"), Rot(400, -60, 9 - 0.2, a, "g0"),
               Rot(400, -60, 2.5, a, "g1"), Add(290), Rot(351, 3, 2, 0, "g3"),
               Rot(351, 3, 4 - 0.1, 231 * kOneDegree, "g2"), Add(290), Rot(351, 3, 2, 0, "g3"),
               Rot(351, 3, 4 - 0.1, 58 * kOneDegree, "g2"), Play(0), Play(1), None()}}));
    EXPECT_EQ((std::vector<int>{s->work[150], s->work[151], s->work[152], s->work[154]}),
              (std::vector<int>{2, 351, 3, 0}));
}

TEST(EnemySkills381, OddStreaksAndTheirSparksDarken) {
    EnemySkillRig r;
    auto s = r.Make(381);
    RunFrames(*s, 0, 39);
    const std::vector<std::string> f40 = SpellFrame(*s, 40);
    EXPECT_EQ(Only(f40, "PlaySoundHandle"), (std::vector<std::string>{Play(2), Play(3)}));
    // Streak 0 (age 11) lightens, streak 1 (age 1) darkens; streak 1's sparks are dark.
    const std::vector<std::string> blends = Only(f40, "SetBlendMode");
    EXPECT_EQ(blends[2], Add(400 - 110));
    EXPECT_EQ(blends[3], Sub(390));
    for (int i = 0; i < 100; ++i) {
        const int* spark = &s->work[150 + 5 * i];
        if (spark[0] == 0) break;
        EXPECT_TRUE(spark[4] == 0 || spark[4] == 1) << i;
    }
    EXPECT_EQ(s->work[150 + 5 * 22 + 4], 1);  // the first spark of streak 1, after streak 0's 22
}

TEST(EnemySkills381, StreaksStopOffScreenAfterOneLastStepAndLeaveTheirSparksThere) {
    EnemySkillRig r;
    auto on = r.Make(381);
    EXPECT_EQ(RunToEnd(*on, 1), 100);
    EXPECT_EQ(LiveCount(*on, 150, 5, 100), 74);
    EXPECT_EQ(LiveCount(*on, 50, 5, 20), 0);  // records 10 to 29 are never written
    // Each streak moved while it was near the screen: its last spark pair lies beyond the bounds.
    for (int i = 0; i < 4; ++i) {
        const int* streak = &on->work[5 * i];
        const bool out = streak[1] <= -100 || streak[1] >= 740 || streak[2] <= -100 || streak[2] >= 580;
        EXPECT_TRUE(out) << i;
        EXPECT_GT(streak[0], 40) << i;
    }
    auto cut = r.Make(381);
    EXPECT_EQ(RunToEnd(*cut, 0), 100);
    EXPECT_EQ(LiveCount(*cut, 150, 5, 100), 76);
    EXPECT_EQ(cut->work[0], on->work[0]);  // streak 0 started again on the second frame 30, from age 1
    EXPECT_EQ((std::vector<int>{cut->work[160], cut->work[161], cut->work[162]}),
              (std::vector<int>{on->work[150], 400 - 49, -60 + 63}));  // its third spark: the same first step
}

}  // namespace
