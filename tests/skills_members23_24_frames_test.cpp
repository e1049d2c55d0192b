// Key frames of the skills of members 23 and 24 (Juno 216 to 219, Sabine 221 to 224): what each draws
// where, with which blend, on frames whose values their timelines fix; the random draws in their order
// and the draws made from them; where the record pools stand. The target is enemy slot 1 at (300, 200).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "support/skill_frames.h"

namespace {

constexpr double DF = 0.017444444444444446;

class Members23To24Frames : public SkillKeyFrames {};

std::vector<int> Results(const std::vector<RecordedCall>& calls) {
    std::vector<int> out;
    for (const RecordedCall& c : calls) {
        if (c.op == "PickRandom") out.push_back(c.result);
    }
    return out;
}

std::vector<double> Bounds(const std::vector<RecordedCall>& calls) {
    std::vector<double> out;
    for (const RecordedCall& c : calls) {
        if (c.op == "PickRandom") out.push_back(c.args[0]);
    }
    return out;
}

// The bounds `pattern` drawn `times` times over.
std::vector<double> Repeated(std::initializer_list<double> pattern, int times) {
    std::vector<double> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), pattern);
    return out;
}

// The animation calls among a frame's recorded calls.
std::vector<RecordedCall> Drawn(const std::vector<RecordedCall>& calls) {
    std::vector<RecordedCall> out;
    for (const RecordedCall& c : calls) {
        for (const std::string& op : AnimationOps()) {
            if (c.op == op) out.push_back(c);
        }
    }
    return out;
}

// ---- Juno: coral fist (216) ----

TEST_F(Members23To24Frames, CoralFistDropsItsMassFrom540Above) {
    CSpell& s = Make(216);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30,
                Join(VeilCalls(17), {Add(255), Spin(300, -340, 1.4, 0, G(0)), Add(100),
                                     Spin(300, -340, 1.9, 0, G(0)), Play(0), Play(1), None()}));
    RunFrames(s, 31, 39);
    ExpectFrame(s, 40,
                Join(VeilCalls(170), {Add(255), Spin(300, -100, 1.4, 0, G(0)), Add(100),
                                      Spin(300, -100, 1.9, 0, G(0)), None()}));
}

// Frame 50 throws thirty pieces: age, step, its sign, rise, piece and size drawn in that order for each.
TEST_F(Members23To24Frames, CoralFistShattersIntoThirtyPiecesOnFrame50) {
    CSpell& s = Make(216);
    RunFrames(s, 0, 49);
    const auto calls = RecordCalls([&] { s.Update(50); });
    EXPECT_EQ(Bounds(calls), Repeated({7, 16, 1, 8, 5, 15}, 30));
    const std::vector<int> r = Results(calls);
    for (int i = 0; i < 30; ++i) {
        const int* d = &s.work[7 * i];
        const int age = r[6 * i] + 1;
        const int step = r[6 * i + 2] == 1 ? -r[6 * i + 1] : r[6 * i + 1];
        const int rise = r[6 * i + 3] + 4;
        EXPECT_EQ(d[0], age + 1) << i;  // drawn and aged on its first frame
        EXPECT_EQ(d[1], 300 + step) << i;
        EXPECT_EQ(d[2], 200 - rise) << i;
        EXPECT_EQ(d[4], rise - 1) << i;
        EXPECT_EQ(d[5], r[6 * i + 4] + 2) << i;
        EXPECT_EQ(d[6], r[6 * i + 5] + 5) << i;
    }
    EXPECT_EQ(s.work[7 * 30], 0);
}

// One piece left alone: at age 12 it is drawn under add 450 at its size in tenths, turned 0.1 f; it
// then steps across, rises by its rise and slows. Past age 30 it is no longer drawn.
TEST_F(Members23To24Frames, CoralFistDebrisFliesUpAndFallsBack) {
    CSpell& s = Make(216);
    RunFrames(s, 0, 54);
    for (int i = 0; i < 7 * 30; ++i) s.work[i] = 0;
    const int piece[7] = {12, 280, 150, -3, 5, 4, 17};
    for (int i = 0; i < 7; ++i) s.work[i] = piece[i];
    const auto drawn = FrameCalls(s, 55, {"DrawGraphRotated"});
    ASSERT_FALSE(drawn.empty());
    ExpectCalls(s, 55, {drawn.front()}, {Spin(280, 150, 1.7, 5.5, G(4))});
    EXPECT_EQ(s.work[0], 13);
    EXPECT_EQ(s.work[1], 277);
    EXPECT_EQ(s.work[2], 145);
    EXPECT_EQ(s.work[4], 4);
    s.work[0] = 31;
    const auto later = FrameCalls(s, 56, {"DrawGraphRotated"});
    for (const RecordedCall& c : later) EXPECT_NE(c.args[4], s.graph[4]);
    EXPECT_EQ(s.work[0], 31);
}

std::vector<Want> Rays216(int f) {
    struct Ray {
        int fade, degrees;
        double rate;
    } rays[8] = {{20, 120, 0.01},  {25, 300, -0.01}, {22, 180, 0.014}, {30, 40, -0.018},
                 {20, 190, -0.01}, {25, 260, -0.01}, {22, 90, 0.014},  {30, 320, 0.01}};
    std::vector<Want> out;
    for (const Ray& r : rays) {
        out.push_back(Add(400 - r.fade * (f - 50)));
        out.push_back(Spin(300, 200, 1, r.degrees * DF + r.rate * f, G(9)));
    }
    return out;
}

TEST_F(Members23To24Frames, CoralFistBurstsWithEightRaysAndAFlash) {
    CSpell& s = Make(216);
    RunFrames(s, 0, 54);
    for (int i = 0; i < 7 * 30; ++i) s.work[i] = 0;  // the debris aside
    ExpectFrame(s, 55,
                Join({VeilCalls(170),
                      {Add(180), Spin(300, 200, 5.2, 0, G(1)), Spin(300, 200, 6.2, -2.0, G(1)),
                       Spin(300, 200, 17.7, 0, G(8)), Spin(300, 200, 18.7, -2.0, G(8))},
                      Rays216(55),
                      {Add(50), White(1), None()}}));
    RunFrames(s, 56, 79);
    ExpectFrame(s, 80, Join({VeilCalls(0), Rays216(80), {Add(-200), White(1), None()}}));
}

// ---- Juno: reef quake (217) ----

TEST_F(Members23To24Frames, ReefQuakeGathersItsSwirlToTheMiddle) {
    CSpell& s = Make(217);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30, Join(VeilCalls(17), {Add(0), Spin(320, 120, 1, 0, G(3)), Play(0), None()}));
    RunFrames(s, 31, 49);
    ExpectFrame(s, 50, Join(VeilCalls(170), {Add(160), Spin(320, 180, 1, 0, G(3)), None()}));
    RunFrames(s, 51, 69);
    ExpectFrame(s, 70,
                Join(VeilCalls(170), {Add(320), Spin(320, 240, 1, 0, G(3)), Add(255),
                                      Spin(320, 240, 1, 0, G(6)), Play(1), None()}));
    ExpectFrame(s, 71,
                Join(VeilCalls(170),
                     {Add(328), Spin(320, 240, 1, 0, G(3)), Add(235), Spin(320, 240, 2, 0, G(6)), None()}));
}

TEST_F(Members23To24Frames, ReefQuakeStonesRiseOneByOneAndRest) {
    CSpell& s = Make(217);
    RunFrames(s, 0, 90);
    ExpectFrame(
        s, 91,
        Join(VeilCalls(170), {Add(-65), Spin(320, 240, 17, 0, G(6)), Alpha(500), Spin(320, 640, 1, 0, G(0)),
                              Add(249), Spin(320, 240, 1.0, 0, G(4)), Spin(320, 240, 1.4, 0, G(4)),
                              Spin(320, 240, 4.88, 90 * DF, G(5)), None()}));
    RunFrames(s, 92, 95);
    ExpectFrame(s, 96,
                Join(VeilCalls(170), {Alpha(440), Spin(320, 280, 1, 0, G(0)), Spin(400, 480, 1, 0, G(1)),
                                      Spin(240, 840, 1, 0, G(2)), Add(219), Spin(320, 240, 5.0, 0, G(4)),
                                      Spin(320, 240, 7.4, 0, G(4)), Spin(320, 240, 4.28, 90 * DF, G(5)),
                                      Play(2), Play(3), None()}));
    RunFrames(s, 97, 149);
    ExpectFrame(s, 150,
                Join(VeilCalls(0),
                     {Alpha(-208), Spin(320, 280, 1, 0, G(0)), Spin(400, 320, 1, 0, G(1)),
                      Spin(240, 440, 1, 0, G(2)), Spin(460, 360, 1, 0, G(1)), Spin(180, 350, 1, 0, G(2)),
                      Spin(520, 400, 1, 0, G(1)), Spin(120, 370, 1, 0, G(2)), Spin(580, 340, 1, 0, G(1)),
                      Spin(60, 420, 1, 0, G(2)), Add(-105), Spin(320, 240, 48.2, 0, G(4)),
                      Spin(320, 240, 72.2, 0, G(4)), Spin(320, 240, -2.2, 90 * DF, G(5)), None()}));
}

// ---- Juno: star knuckle (218) ----

TEST_F(Members23To24Frames, StarKnuckleDescendsOnTheTargetAndSwells) {
    CSpell& s = Make(218);
    RunFrames(s, 0, 29);
    ExpectFrame(
        s, 30,
        Join(VeilCalls(17), {Add(0), Spin(300, 80, 1, 0, G(0)), Spin(300, 80, 1, 0, G(0)), Play(0), None()}));
    RunFrames(s, 31, 69);
    ExpectFrame(s, 70,
                Join(VeilCalls(170), {Add(320), Spin(300, 200, 1, 0, G(0)), Spin(300, 200, 1, 0, G(0)),
                                      Add(255), Spin(300, 200, 1, 0, G(0)), None()}));
}

// Frame 90 throws sixty sparks from the target (steps -12..12, growth 0..2, fade 15..35) and draws
// each at once, between the blow and the star.
TEST_F(Members23To24Frames, StarKnuckleStrikesOnFrame90WithSixtySparks) {
    CSpell& s = Make(218);
    RunFrames(s, 0, 89);
    const auto calls = RecordCalls([&] { s.Update(90); });
    EXPECT_EQ(Bounds(calls), Repeated({24, 24, 2, 20}, 60));
    const std::vector<int> r = Results(calls);
    std::vector<Want> want =
        Join(VeilCalls(170), {Add(-145), Spin(300, 200, 21, 0, G(0)), Add(-45), Spin(300, 200, 16, 0, G(0)),
                              Add(200), Spin(300, 200, 5, 90 * DF, G(1)), Add(300),
                              Spin(300, 200, 0.8, 0, G(2)), Add(300), Spin(300, 200, 1, 0, G(2))});
    for (int i = 0; i < 60; ++i) {
        want.push_back(Add(500 - (r[4 * i + 3] + 15)));
        want.push_back(Spin(300, 200, r[4 * i + 2] / 100.0 + 0.15, 0, G(0)));
    }
    for (Want w : {Add(300), Spin(300, 200, 1, 0, G(3)), Add(300), Spin(300, 200, 1, 0, G(3)), Play(1),
                   Play(2), None()})
        want.push_back(w);
    ExpectCalls(s, 90, Drawn(calls), want);
    EXPECT_EQ(s.work[7 * 59], 2);
    EXPECT_EQ(s.work[1], 300 + r[0] - 12);
    EXPECT_EQ(s.work[2], 200 + r[1] - 12);
    EXPECT_EQ(s.work[7 * 60], 0);
}

TEST_F(Members23To24Frames, StarKnucklesLastFrameFadesTheBlowThenDrawsSixNumbers) {
    CSpell& s = Make(218);
    RunFrames(s, 0, 119);
    for (int i = 0; i < 7 * 300; ++i) s.work[i] = 0;  // the sparks aside
    const auto calls = RecordCalls([&] { EXPECT_EQ(s.Update(120), 1); });
    ExpectCalls(
        s, 120, Drawn(calls),
        Join(VeilCalls(0), {Add(-160), Spin(300, 200, 2, 90 * DF, G(1)), Add(-60),
                            Spin(300, 200, 5.0, 2.1, G(2)), Add(-60), Spin(300, 200, 5.5, -2.1, G(2)), Add(0),
                            Spin(300, 200, 1.9, 0, G(3)), Add(-300), Spin(300, 200, 4, 0, G(3)), None()}));
    EXPECT_EQ(Bounds(calls), Repeated({99}, 6));
    EXPECT_EQ(calls.back().op, "PickRandom");  // after the frame's last blend reset
}

// ---- Juno: stone stance (219), cast from front slot 1 ----

class StoneStanceFrames : public SkillKeyFrames {
  protected:
    StoneStanceFrames() : SkillKeyFrames(1) {}
};

TEST_F(StoneStanceFrames, StoneStanceGlowsOnTheCastersCardAndSpawnsAGlint) {
    CSpell& s = Make(219);
    RunFrames(s, 0, 29);
    const auto calls = RecordCalls([&] { s.Update(30); });
    EXPECT_EQ(Bounds(calls), (std::vector<double>{200, 200, 359, 13, 15}));
    const std::vector<int> r = Results(calls);
    const double scale = (r[3] + 2) / 100.0 + 0.15;
    const Want glint = Spin(256 + r[0], 306 + r[1], scale, r[2] * DF, G(1));
    ExpectCalls(s, 30, Drawn(calls),
                Join(VeilCalls(17), {Add(0), Spin(356, 406, 1, 0, G(0)), Add(250 - (r[4] + 15)), glint, glint,
                                     Play(0), Play(1), Play(2), None()}));
    // Frame 31 spawns nothing; the glint grows where it stands.
    const auto next = RecordCalls([&] { s.Update(31); });
    EXPECT_TRUE(Bounds(next).empty());
    const Want grown = Spin(256 + r[0], 306 + r[1], 2 * (r[3] + 2) / 100.0 + 0.15, r[2] * DF, G(1));
    ExpectCalls(s, 31, Drawn(next),
                Join(VeilCalls(34), {Add(3), Spin(356, 406, 1.2, 0, G(0)), Add(250 - 2 * (r[4] + 15)), grown,
                                     grown, None()}));
}

// Glints go into record f - 30 on the even frames 30..76 and show for ages 1..19.
TEST_F(StoneStanceFrames, StoneStanceGlintsTakeRecordsByFrameAndStopAtAge20) {
    CSpell& s = Make(219);
    RunFrames(s, 0, 90);
    for (int k = 0; k <= 50; ++k) {
        const bool spawned = k % 2 == 0 && k <= 46;
        EXPECT_EQ(s.work[7 * k] > 0, spawned) << k;
        if (!spawned) continue;
        EXPECT_EQ(s.work[7 * k + 3], 0) << k;
        // Born on frame 30 + k at age 1, aged once a frame while below 20, through frame 90.
        EXPECT_EQ(s.work[7 * k], std::min(20, 90 - (30 + k) + 2)) << k;
    }
}

// ---- Sabine: fireball (221) ----

TEST_F(Members23To24Frames, FireballIsLaunchedDownFromTheTarget) {
    CSpell& s = Make(221);
    RunFrames(s, 0, 29);
    ExpectFrame(
        s, 30,
        Join(VeilCalls(17), {Add(255), Spin(300, 240, 10, 1.5700000000000003, G(1)), Add(0),
                             Spin(300, 200, 0.61, 0, G(0)), Spin(300, 200, 7.0, 0, G(2)), Add(100), White(1),
                             Play(0), Play(1), Play(2), Play(3), Play(4), Play(5), None()}));
    // Record 1 now holds the bird as launched; the bird itself has fallen 24 px and brightened.
    EXPECT_EQ(std::vector<int>(s.work, s.work + 12),
              (std::vector<int>{2, 300, 224, 0, 22, 10, 1, 300, 200, 0, 24, 0}));
    // Frame 31: the copy in record 1 first (still dark), then the bird at brightness 10.
    ExpectFrame(s, 31,
                Join(VeilCalls(34), {Add(249), Spin(300, 240, 9.8, 90 * DF, G(1)), Add(0),
                                     Spin(300, 200, 0.61, 0, G(0)), Add(10), Spin(300, 224, 0.62, 0, G(0)),
                                     Spin(300, 224, 7.0, 0, G(2)), Add(92), White(1), None()}));
    EXPECT_EQ(s.work[2], 246);
    EXPECT_EQ(s.work[4], 20);
}

// After n moves the bird has fallen 24 n - n (n - 1) px and shines 10 n, up to 260; from its tenth
// frame of age it sheds one spark a frame into the spark record of its age.
TEST_F(Members23To24Frames, FireballShedsASparkAFrameFromAge10) {
    CSpell& s = Make(221);
    RunFrames(s, 0, 37);
    EXPECT_EQ(s.work[0], 9);
    EXPECT_EQ(s.work[2], 200 + 24 * 8 - 8 * 7);
    EXPECT_EQ(s.work[5], 80);
    const auto calls = RecordCalls([&] { s.Update(38); });
    EXPECT_EQ(Bounds(calls), (std::vector<double>{200, 80, 6}));
    const std::vector<int> r = Results(calls);
    const int y = 200 + 24 * 9 - 9 * 8;
    EXPECT_EQ(s.work[2], y);
    const int* spark = &s.work[1000 + 4 * 10];
    EXPECT_EQ(spark[0], 2);
    EXPECT_EQ(spark[1], 400 - r[0]);
    EXPECT_EQ(spark[2], y + 90 - r[1]);
    EXPECT_EQ(spark[3], r[2] + 4);
    // Its two draws at age 1, the halo's scale 0.4 and the spark's 0.1 + size / 10 in whole numbers.
    const std::vector<RecordedCall> drawn = Drawn(calls);
    const int sizeStep = (r[2] + 4) / 10;
    std::vector<Want> tail = {Add(30),  Spin(400 - r[0], y + 90 - r[1], 0.1 + sizeStep, 0, G(2)),
                              Add(118), Spin(400 - r[0], y + 90 - r[1], 0.4, 0, G(3)),
                              Add(36),  White(1),
                              None()};
    ExpectCalls(s, 38, std::vector<RecordedCall>(drawn.end() - 7, drawn.end()), tail);
    RunFrames(s, 39, 89);
    EXPECT_EQ(s.work[5], 260);
    EXPECT_EQ(s.work[1000 + 4 * 62], 0);
    EXPECT_EQ(s.Update(90), 1);
    EXPECT_GT(s.work[1000 + 4 * 62], 0);
    EXPECT_EQ(s.work[1000 + 4 * 63], 0);
    EXPECT_EQ(s.work[1000 + 4 * 9], 0);
}

// Fifteen copies of the bird are drawn once it has flown fifteen frames; record 15 only receives them.
TEST_F(Members23To24Frames, FireballTrailsFifteenImages) {
    CSpell& s = Make(221);
    RunFrames(s, 0, 59);
    int birds = 0, heads = 0;
    for (const RecordedCall& c : FrameCalls(s, 60, {"DrawGraphRotated"})) {
        birds += c.args[4] == s.graph[0] ? 1 : 0;
        heads += c.args[4] == s.graph[2] && c.args[2] == 7.0 ? 1 : 0;
    }
    EXPECT_EQ(birds, 15);
    EXPECT_EQ(heads, 1);
    EXPECT_GT(s.work[6 * 15], 0);
}

// ---- Sabine: storm front (222) ----

TEST_F(Members23To24Frames, StormFrontTintsOnlyItsFirstPool) {
    CSpell& s = Make(222);
    ExpectFrame(s, 0, {Tint(128, 255, 128), Tint(255, 255, 255), None()});
    RunFrames(s, 1, 29);
    std::vector<Want> want = Join(VeilCalls(17), {Add(128), Spin(320, 180, 1, 0, G(0)), Add(186),
                                                  Spin(320, 160, 1.25, 0, G(0)), Tint(128, 255, 128)});
    for (int k = 0; k < 8; ++k) {
        want.push_back(Add(255));
        want.push_back(Spin(320, 240, 1.0, (45 * k + 8) * DF, G(1)));
    }
    want.push_back(Tint(255, 255, 255));
    for (int k = 0; k < 8; ++k) {
        want.push_back(Add(255));
        want.push_back(Spin(320, 240, 1.0, (-8 - 45 * k) * DF, G(2)));
    }
    for (Want w : {Play(0), Play(1), Play(2), Play(3), None()}) want.push_back(w);
    ExpectFrame(s, 30, want);
    EXPECT_EQ(s.work[9999], 8);
    EXPECT_EQ(s.work[9998], -8);
    // Pool A flew 20 px along its angle; pool B sped up to 3 first and flew 3.
    // Pool A's record k heads 45 k + 8 degrees (the first (19.81, 2.78) on), pool B's -8 - 45 k (the first
    // (2.97, -0.42) on).
    const int poolA[8][2] = {{339, 242}, {332, 255}, {318, 259}, {305, 252},
                             {301, 238}, {308, 225}, {322, 221}, {335, 228}};
    const int poolB[8][2] = {{322, 240}, {321, 238}, {320, 238}, {318, 239},
                             {318, 240}, {319, 242}, {320, 242}, {322, 241}};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(s.work[6 * k + 1], poolA[k][0]) << k;
        EXPECT_EQ(s.work[6 * k + 2], poolA[k][1]) << k;
        EXPECT_EQ(s.work[5000 + 6 * k + 1], poolB[k][0]) << k;
        EXPECT_EQ(s.work[5000 + 6 * k + 2], poolB[k][1]) << k;
        EXPECT_EQ(s.work[5000 + 6 * k + 4], 3) << k;
    }
}

// The bursts of frames 34 .. 126 grow: burst b flies at b + 20, its blades in tenths (f - 30) / 2 + 10
// for pool A and b + 10 for pool B, each wheel turned on by 8 degrees; the pulse restarts every 31 frames.
TEST_F(Members23To24Frames, StormFrontBurstsEveryFourthFrameTwentyFiveTimes) {
    CSpell& s = Make(222);
    RunFrames(s, 0, 33);
    const auto calls = FrameCalls(s, 34, AnimationOps());
    ASSERT_GE(calls.size(), 9u);
    ExpectCalls(s, 34, std::vector<RecordedCall>(calls.begin() + 3, calls.begin() + 7),
                {Add(128), Spin(320, 180, 1, 0, G(0)), Add(162), Spin(320, 160, 1.25, 0, G(0))});
    const int* a = &s.work[6 * 8];
    EXPECT_EQ((std::vector<int>(a, a + 6)),
              (std::vector<int>{2, 320 + 20, 240 + 5, 16, 21, 12}));  // 21 px at 16 degrees: (20.19, 5.79)
    const int* b = &s.work[5000 + 6 * 9];
    EXPECT_EQ(b[3], -16 - 45);
    EXPECT_EQ(b[5], 11);
    RunFrames(s, 35, 60);
    const auto pulse = FrameCalls(s, 61, {"SetBlendMode"});
    ASSERT_GE(pulse.size(), 5u);
    EXPECT_EQ(pulse[3].args[1], 186);
    RunFrames(s, 62, 150);
    EXPECT_EQ(s.work[9999], 200);
    EXPECT_EQ(s.work[9998], -200);
    EXPECT_EQ(s.work[6 * 199 + 4], 24 + 20);
    EXPECT_EQ(s.work[6 * 199 + 5], 48 + 10);
    EXPECT_EQ(s.work[6 * 200], 0);
    EXPECT_EQ(s.work[5000 + 6 * 200], 0);
    EXPECT_EQ(s.work[6 * 199], 26);  // born on 126 at age 1, aged on each frame through 150
}

// ---- Sabine: thunderclap (223) ----

TEST_F(Members23To24Frames, ThunderclapsFirstCometCrossesInRedAndSheds) {
    CSpell& s = Make(223);
    RunFrames(s, 0, 29);
    const auto calls = RecordCalls([&] { s.Update(30); });
    EXPECT_EQ(Bounds(calls), (std::vector<double>{100, 320, 359, 359, 359}));
    const std::vector<int> r = Results(calls);
    const int x = r[0] - 150, y = r[1] + 80;
    std::vector<Want> want = Join(VeilCalls(17), {Tint(255, 100, 100), Add(250), Spin(320, y, 4.9, 0, G(0)),
                                                  Add(495), Spin(x, y, 1.5, 0, G(1)), Tint(255, 255, 255)});
    for (int n = 0; n < 3; ++n) {
        want.push_back(Tint(255, 100, 100));
        want.push_back(Add(255));
        want.push_back(Spin(x + 100, y, 2.02, r[2 + n] * DF, G(2)));
    }
    for (Want w : {Tint(255, 255, 255), Play(0), Play(1), Play(2), Play(3), Play(4), None()})
        want.push_back(w);
    ExpectCalls(s, 30, Drawn(calls), want);
    EXPECT_EQ(s.work[1], x + 100);
}

TEST_F(Members23To24Frames, ThunderclapsCometsTakeTheirColoursAndSparksSpeedUpFromAge9) {
    CSpell& s = Make(223);
    RunFrames(s, 0, 37);
    std::vector<std::vector<double>> tints;
    for (const RecordedCall& c : FrameCalls(s, 38, {"SetDrawTint"})) tints.push_back(c.args);
    ASSERT_GE(tints.size(), 3u);
    EXPECT_EQ(tints[0], (std::vector<double>{255, 100, 100}));
    EXPECT_EQ(tints[1], (std::vector<double>{100, 255, 100}));
    EXPECT_EQ(s.work[5 + 4], 1);
    RunFrames(s, 39, 110);
    // Five comets, 24 sparks each; spark 0 (born on 30) was still until age 9, then 1, 2, ... px a frame.
    int sparks = 0;
    for (int n = 0; n < 1000; ++n) sparks += s.work[100 + 6 * n] > 0 ? 1 : 0;
    EXPECT_EQ(sparks, 120);
    EXPECT_EQ(s.work[100], 82);
    EXPECT_EQ(s.work[100 + 4], 82 - 8);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s.work[5 * k + 4], k);
}

// ---- Sabine: firestorm (224) ----

TEST_F(Members23To24Frames, FirestormLaunchesItsFirstMeteorOnFrame30) {
    CSpell& s = Make(224);
    RunFrames(s, 0, 29);
    ExpectFrame(
        s, 30,
        Join(VeilCalls(17), {Add(128), Spin(320, 80, 1, 0, G(0)), Add(186), Spin(320, 80, 1.25, 0, G(0)),
                             Spin(320, 120, 6, 0, G(1)), Add(255), Spin(320, 120, 2, 0, G(1)),
                             Spin(320, 120, 2, 0, G(1)), Play(0), Play(1), None()}));
    // 16 px along 160 degrees: trunc(-15.03), trunc(5.49); speed 15 on the even age.
    EXPECT_EQ(std::vector<int>(s.work, s.work + 5), (std::vector<int>{2, 305, 125, 160, 15}));
    RunFrames(s, 31, 45);
    // The straight-down meteor (90 degrees, born on 46) loses a pixel to the 3.14 in each step.
    s.Update(46);
    EXPECT_EQ(std::vector<int>(s.work + 10, s.work + 15), (std::vector<int>{2, 320, 135, 90, 15}));
}

// Meteor 0 bursts on frame 69 at age 40, throwing 50 embers into records 10..59 and drawing them.
TEST_F(Members23To24Frames, FirestormMeteorBurstsAtAge40IntoFiftyEmbers) {
    CSpell& s = Make(224);
    RunFrames(s, 0, 68);
    ASSERT_EQ(s.work[0], 40);
    const int x = s.work[1], y = s.work[2];
    const auto calls = RecordCalls([&] { s.Update(69); });
    EXPECT_EQ(Bounds(calls), Repeated({32, 32, 6, 20}, 50));
    const std::vector<RecordedCall> drawn = Drawn(calls);
    std::vector<Want> burst = {Add(255),
                               Spin(x, y, 2.0, 0, G(1)),
                               Add(255),
                               Spin(x, y, 1.0, 0, G(2)),
                               Add(255),
                               Spin(x, y, 1.0, 0, G(2)),
                               Spin(x, y, 0.5, 0, G(3))};
    // After the veil and the sky (3 + 5 calls) meteor 0, the first record, bursts before the others fly.
    ExpectCalls(s, 69, std::vector<RecordedCall>(drawn.begin() + 8, drawn.begin() + 15), burst);
    const std::vector<int> r = Results(calls);
    for (int n = 0; n < 50; ++n) {
        const int* e = &s.work[7 * (10 + n)];
        EXPECT_EQ(e[0], 2) << n;
        EXPECT_EQ(e[1], x + r[4 * n] - 16) << n;
        EXPECT_EQ(e[2], y + r[4 * n + 1] - 16) << n;
        EXPECT_EQ(e[5], r[4 * n + 2]) << n;
        EXPECT_EQ(e[6], r[4 * n + 3] + 15) << n;
    }
    EXPECT_EQ(s.work[7 * 60], 0);
}

TEST_F(Members23To24Frames, FirestormShockRingsTurnByARandomRadianCount) {
    CSpell& s = Make(224);
    RunFrames(s, 0, 69);
    const auto calls = RecordCalls([&] { s.Update(70); });
    const std::vector<int> r = Results(calls);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(Bounds(calls).back(), 359);
    const std::vector<RecordedCall> drawn = Drawn(calls);
    ExpectCalls(s, 70, std::vector<RecordedCall>(drawn.end() - 6, drawn.end()),
                {Add(124), Spin(320, 180, 0.5, r.back(), G(4)), Play(2), Play(3), Play(5), None()});
    RunFrames(s, 71, 150);
    for (int m = 0; m < 50; ++m) EXPECT_EQ(s.work[5000 + 2 * m] > 0, m <= 20) << m;
    int embers = 0;
    for (int n = 10; n < 260; ++n) embers += s.work[7 * n] > 0 ? 1 : 0;
    EXPECT_EQ(embers, 250);
}

}  // namespace
