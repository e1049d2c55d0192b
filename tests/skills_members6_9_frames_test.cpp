// Key frames of the skills of members 6 to 9: what each draws where, with which blend, on frames whose
// values their timelines fix, the random draws in their order, and where the record pools stand.
// The target is enemy slot 1 at (300, 200) unless a test says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/skill_angles.h"
#include "support/skill_frames.h"

namespace {

using KeyFrames6To9 = SkillKeyFrames;



// The bounds of the random draws of one frame, in order.
std::vector<int> DrawBounds(CSpell& s, int frame) {
    // Asking for the bounds plays the frame: it runs and the spell's records move on. Ask once per
    // frame, in frame order, and treat the frame as played afterwards. The tests read a bound of 1
    // as a coin, so the bound itself can come up.
    std::vector<int> out;
    for (const RecordedCall& c : FrameCalls(s, frame, {"PickRandom"})) out.push_back(int(c.args[0]));
    return out;
}

// Used for frames that start several records at once, where each record makes the same run of
// draws. The units stay whole and in order, so a draw moved from one record to another shows up as
// a mismatch.
std::vector<int> Repeat(const std::vector<int>& unit, int times) {
    std::vector<int> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), unit.begin(), unit.end());
    return out;
}

// ---- Hale (31 to 34) ----

TEST_F(KeyFrames6To9, SoulPalmOnFrame45LiftsTheVeilAndStartsItsCore) {
    CSpell& s = Make(31);
    // Both ends are included, so frame 45 is the next one due, and ExpectFrame plays it. Ages and
    // positions build up from frame to frame, so none may be left out.
    RunFrames(s, 0, 44);
    // This equals 30 * 3.14 / 180, the same degree ratio that turns 773.12 degrees into 13.4867 in
    // the next test. Exact pi would give 0.523599 instead.
    const double wave = 0.5233333333333334;
    // The values lie on straight lines through the other two key frames of this skill, 30 and 100.
    // The first G(2) size grows by 0.05 a frame, 0.2 + 15 * 0.05 = 0.95, and its angle is 0.18 *
    // 45 = 8.1. The second G(3) pair loses 20 strength a frame, 235 - 15 * 20 = -65: a faded shape
    // is still drawn, with a negative strength.
    ExpectFrame(s, 45,
                {Alpha(128),
                 Screen(kBlack, 1),
                 Add(0),
                 Tint(0, 0, 255),
                 Screen(kGray, 1),
                 Tint(255, 255, 255),
                 None(),
                 Add(255),
                 Spin(300, 200, 0.5, 0, G(0)),
                 Spin(300, 200, 0.5, 2.7, G(1)),
                 Spin(300, 200, 0.5, -2.7, G(1)),
                 Add(128),
                 Spin(300, 200, 0.95, 8.1, G(2)),
                 Spin(300, 200, 1.05, -12.6, G(2)),
                 Spin(300, 200, 1.55, 12.6, G(2)),
                 Add(63),
                 Spin(300, 200, 14, wave, G(3)),
                 Spin(300, 200, 14, wave, G(3)),
                 Add(-65),
                 Spin(300, 200, 20.5, -wave, G(3)),
                 Spin(300, 200, 20.5, -wave, G(3)),
                 Play(1),
                 Play(2),
                 None()});
}

TEST_F(KeyFrames6To9, RisingPillarOpensWithPillarRingAndSpinningMark) {
    CSpell& s = Make(32);
    RunFrames(s, 0, 29);
    // The veil strengths expected across these tests fit a climb of 17 a frame from frame 30: 17
    // here, 34 on frame 31, 51 on frame 32, and 170 by frame 40.
    ExpectFrame(
        s, 30,
        Join(VeilCalls(17), {Add(500),
                             {"DrawGraphStretched", {270, 440, 330, 660, G(0), 1}},
                             Add(128),
                             Spin(300, 380, 7, 0, G(2)),
                             Add(0),
                             Spin(300, 200, 0.6, 13.486714074896026 /* 50^1.7 = 773.12 degrees */, G(4)),
                             Play(0),
                             Play(1),
                             Play(2),
                             None()}));
}

TEST_F(KeyFrames6To9, RisingPillarScattersThirtyPiecesAndDrawsEveryOneWhateverItsState) {
    CSpell& s = Make(32);
    RunFrames(s, 0, 89);
    // Eight draws for each of thirty pieces, 240 in all, and nothing else on this frame may draw a
    // random number.
    EXPECT_EQ(DrawBounds(s, 90), Repeat({6, 24, 48, 32, 10, 1, 12, 5}, 30));
    int pieces = 0;
    // The third argument of DrawGraphAt is the picture. The full-screen pictures go through the
    // same call, so counting calls alone would include them; only those with graph 3 are pieces.
    for (const RecordedCall& c : FrameCalls(s, 91, {"DrawGraphAt"})) pieces += c.args[2] == s.graph[3];
    EXPECT_EQ(pieces, 30);
}

TEST_F(KeyFrames6To9, InnerCalmStartsNineRingsOnTheCastersCard) {
    CSpell& s = Make(33);
    RunFrames(s, 0, 50);
    // Record 0 is read right after its start frame. Its age is already 2, because a ring starts at
    // 1 and is aged on the frame that starts it.
    EXPECT_EQ((std::vector<int>{s.work[0], s.work[1], s.work[2], s.work[3]}),
              (std::vector<int>{2, 376, 14, 5}));
    // Playing on to frame 160 gives ring 0 the age 162 - 50 = 112 and ring 8, started on frame 90,
    // the age 72.
    RunFrames(s, 51, 160);
    // Ring k started at 50 + 5 k and counts its age to the last frame; rings 9 to 19 never start.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(s.work[4 * k], 162 - (50 + 5 * k)) << k;
    for (int i = 36; i < 80; ++i) EXPECT_EQ(s.work[i], 0) << i;
}

TEST_F(KeyFrames6To9, CleansingTouchDrawsMoteThenSparkInOrder) {
    CSpell& s = Make(34);
    RunFrames(s, 0, 29);
    // The first five draws belong to the mote and the last seven to the spark. The seven are the
    // same run that frame 31 makes alone, which shows that the mote draws first.
    EXPECT_EQ(DrawBounds(s, 30), (std::vector<int>{30, 60, 60, 30, 6, 10, 30, 60, 30, 4, 20, 4}));
    // Frames 31 to 37 start a spark each and no mote.
    EXPECT_EQ(DrawBounds(s, 31), (std::vector<int>{10, 30, 60, 30, 4, 20, 4}));
    // No spark starts after 78; motes at 38 .. 70.
    RunFrames(s, 32, 78);
    // This also plays frame 79. The age checked next counts that frame, so the two lines must keep
    // their order.
    EXPECT_TRUE(DrawBounds(s, 79).empty());
    // Motes use four ints each from index 1000. They start every 8 frames from frame 30, so mote 5
    // starts on 30 + 5 * 8 = 70, and ten agings take it from 1 to 11.
    EXPECT_EQ(s.work[1000 + 4 * 5], 11);  // mote 5 started at 70 with 1, aged by frames 70 .. 79
}

// ---- Sigrun (36 to 39) ----

TEST_F(KeyFrames6To9, IceShardShattersAtSixtyIntoSixFragmentsFirstDrawnTheNextFrame) {
    CSpell& s = Make(36);
    RunFrames(s, 0, 59);
    // The expected draws also play frame 60, which is what fills the records read below.
    EXPECT_EQ(DrawBounds(s, 60), Repeat({7, 10, 1, 8}, 6));
    for (int i = 0; i < 6; ++i) {
        // The start age is random, so only its lower limit can be checked. The start point and the
        // last field are fixed and compared exactly.
        EXPECT_GE(s.work[6 * i], 1);
        EXPECT_EQ(s.work[6 * i + 1], 250);
        EXPECT_EQ(s.work[6 * i + 2], 220);
        EXPECT_EQ(s.work[6 * i + 5], i + 2);
    }
    int fragments = 0;
    // A third argument of exactly 0.8 picks out the fragments among the rotated draws. Another
    // shape given that same size would be counted too.
    for (const RecordedCall& c : FrameCalls(s, 61, {"DrawGraphRotated"})) fragments += c.args[2] == 0.8;
    EXPECT_EQ(fragments, 6);
}

TEST_F(KeyFrames6To9, IceShardOnFrame60DrawsBurstShardsAndFlashUnderTheBlueVeil) {
    CSpell& s = Make(36);
    RunFrames(s, 0, 59);
    // Frame 60, before the spawn's draws: the veil, the first burst, the second and third shards.
    const std::vector<RecordedCall> calls = FrameCalls(s, 60, AnimationOps());
    std::vector<std::string> got = DescribeCalls(calls);
    // An assert and not an expect, because the fixed indexes below would read past the end of a
    // shorter list.
    ASSERT_GE(got.size(), 6u);
    EXPECT_EQ(got[0], "SetBlendMode(1, 170)");
    EXPECT_EQ(got[1], "SetDrawTint(0, 0, 255)");
    EXPECT_EQ(got[2], "DrawGraphAt(0, 0, 7003, 1)");
    EXPECT_EQ(got[3], "SetDrawTint(255, 255, 255)");
    EXPECT_EQ(got[4], "SetBlendMode(0, 0)");
    EXPECT_EQ(got[5], "SetBlendMode(2, 255)");
    // Calls between the first burst's blend and this last one are not compared; the check here is
    // that the frame leaves the blend mode reset.
    EXPECT_EQ(got.back(), "SetBlendMode(0, 0)");
}

TEST_F(KeyFrames6To9, FrostSpikesLandFiveShardsAtFixedPointsAndDrawFragmentsOnTheirSpawnFrame) {
    CSpell& s = Make(37);
    RunFrames(s, 0, 79);
    int fragments = 0;
    for (const RecordedCall& c : FrameCalls(s, 80, {"DrawGraphRotated"})) {
        // Size 2.0 marks the fragments here, in the way 0.8 does for the ice shard. The test
        // relies on no other rotated draw of frame 80 having that size.
        if (c.args[2] == 2.0) {
            ++fragments;
            EXPECT_EQ(c.args[0], 140);  // spawned at (140, 270), then drawn before they move
            EXPECT_EQ(c.args[1], 270);
        }
    }
    EXPECT_EQ(fragments, 6);
    RunFrames(s, 81, 160);
    // A group is six fragments of six ints, so group k begins at 36 * k, and the + 5 reads the
    // last field of its first fragment.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s.work[36 * k + 5], 2) << k;  // first fragment of each group
    // Ring 0 never retires: drawn with age 131 on the last frame, 132 after it.
    EXPECT_EQ(s.work[800], 132);
}

TEST_F(KeyFrames6To9, RimeFieldLaysItsCrystalRingsInTheGivenOrder) {
    CSpell& s = Make(38);
    RunFrames(s, 0, 68);
    // The first four points lie 160 from (320, 240) along the axes, the other four 80 away on both
    // axes. They fill records 5 to 12, and the order matters because each point is tied to its
    // record.
    const int want[8][2] = {{160, 240}, {480, 240}, {320, 80},  {320, 400},
                            {240, 160}, {400, 160}, {240, 320}, {400, 320}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(s.work[4 * (5 + i) + 1], want[i][0]) << i;
        EXPECT_EQ(s.work[4 * (5 + i) + 2], want[i][1]) << i;
    }
    EXPECT_EQ(s.work[4 * 13], 0);  // ring 3 starts at 72
    RunFrames(s, 69, 118);
    // The shard pool starts at index 1000 and must still be empty one frame before the first
    // crystal breaks, which pins the break to frame 119 exactly.
    EXPECT_EQ(s.work[1000], 0);
    s.Update(119);  // crystal 0 shatters on its 60th drawn frame; its shards are drawn that frame
    EXPECT_EQ(s.work[0], 61);
    for (int j = 0; j < 6; ++j) {
        // A shard starts at age 1 and is drawn and aged on the same frame, so it already reads 2
        // here.
        EXPECT_EQ(s.work[1000 + 6 * j], 2) << j;
        EXPECT_EQ(s.work[1000 + 6 * j + 5], j + 4) << j;
    }
    RunFrames(s, 120, 180);
    // 61 is where a crystal's age stops. Record 84 must have reached it by frame 180, and record
    // 85 must be untouched, which fixes the number of crystals at 85.
    EXPECT_EQ(s.work[4 * 84], 61);  // the last crystal (started at 84) shattered too
    EXPECT_EQ(s.work[4 * 85], 0);
}

TEST_F(KeyFrames6To9, IceShellRestsItsFivePiecesOnTheFourthCard) {
    // Slots count from zero, so slot 3 is the fourth card. The bark sigil and mend tests use slots
    // 0 and 1, whose drawings centre on x 242 and 356.
    rig.battle().targetSlot = 3;
    CSpell& s = Make(39);
    RunFrames(s, 0, 99);
    ExpectFrame(
        s, 100,
        Join(VeilCalls(170), {Add(255), Spin(560, 390, 0.8, 0, G(1)), Add(255), Spin(590, 382, 0.8, 0, G(2)),
                              Add(255), Spin(562, 428, 0.8, 0, G(3)), Add(255), Spin(596, 418, 0.8, 0, G(5)),
                              Add(255), Spin(584, 406, 0.8, 0, G(6)), None()}));
}

// ---- Fenna (41 to 44) ----

TEST_F(KeyFrames6To9, LeafRainCutShortStartsTwelveLeaves) {
    CSpell& s = Make(41);
    // The frame number moves on only while DriveSpellFrame returns false, so the loop leaves it at
    // the frame whose call returned true.
    int32_t frame = 0;
    while (!DriveSpellFrame(s, frame, 0)) ++frame;
    int leaves = 0;
    // A leaf record is three ints with the age first, and 0 means never started. A leaf that has
    // finished still counts, since its age stays above 0.
    for (int i = 0; i < 50; ++i) leaves += s.work[3 * i] >= 1;
    EXPECT_EQ(leaves, 12);
}

TEST_F(KeyFrames6To9, LeafRainBurstsAFallenLeafAtAge30) {
    CSpell& s = Make(41);
    RunFrames(s, 0, 58);
    // The leaf's point is random, so it is read from record 0 before frame 59 is played and can
    // then be compared with what that frame draws.
    const int x = s.work[1];
    const int y = s.work[2];
    const std::vector<RecordedCall> calls = FrameCalls(s, 59, AnimationOps());
    // Skips the three calls before the burst and takes the seven that make it up. The angle
    // 3.66333 is 210 * 3.14 / 180.
    std::vector<RecordedCall> burst(calls.begin() + 3, calls.begin() + 10);
    EXPECT_EQ(DescribeCalls(burst),
              (std::vector<std::string>{
                  "SetBlendMode(2, 255)",
                  DescribeCall({"DrawGraphRotated", {double(x), double(y), 1, 0, 90001, 1, 0}, ""}),
                  "SetBlendMode(2, 128)",
                  DescribeCall(
                      {"DrawGraphRotated", {double(x), double(y), 1, 3.6633333333333336, 90000, 1, 0}, ""}),
                  "SetBlendMode(2, 64)", "DrawGraphAt(0, 0, 7002, 0)", "SetBlendMode(2, 255)"}));
}

TEST_F(KeyFrames6To9, LeafWhirlDrawsSignedPivotsInOrder) {
    CSpell& s = Make(42);
    RunFrames(s, 0, 29);
    // One leaf makes all six draws of frame 30; three of them are coins, with bound 1.
    EXPECT_EQ(DrawBounds(s, 30), (std::vector<int>{50, 1, 50, 1, 4, 1}));
    RunFrames(s, 31, 152);
    int started = 0;
    for (int i = 0; i < 100; ++i) started += s.work[4 * i] >= 1;
    EXPECT_EQ(started, 83);
    EXPECT_EQ(s.work[0], 81);  // a leaf stops at 81 and is no longer drawn
}

TEST_F(KeyFrames6To9, BarkSigilLandsOnFrame84) {
    rig.battle().targetSlot = 0;
    CSpell& s = Make(43);
    RunFrames(s, 0, 83);
    ExpectFrame(s, 84,
                Join(VeilCalls(170),
                     {Add(255), Spin(242, 406, 0.8, 0, G(0)), Add(255), Spin(242, 406, 0.8, 0, G(0)),
                      Tint(255, 150, 0), Tint(255, 255, 255), Add(255), Screen(kWhite, 0), Play(3), None()}));
}

TEST_F(KeyFrames6To9, MendRestartsItsFirstSparkleInTheSameRecordWhenCutShort) {
    CSpell& s = Make(44);
    int32_t frame = 0;
    while (!DriveSpellFrame(s, frame, 0)) ++frame;
    int sparkles = 0;
    // Six sparkles start every 12 frames from 30 to 90. A restart that took a fresh record instead
    // of reusing the first would make this count seven.
    for (int k = 0; k < 20; ++k) sparkles += s.work[1000 + 4 * k] >= 1;
    EXPECT_EQ(sparkles, 6);
    EXPECT_EQ(frame, 130);
}

// ---- Dorran (46 to 49) ----

TEST_F(KeyFrames6To9, BroadSlashStartsFourSparksWithTheirDrawsInOrder) {
    CSpell& s = Make(46);
    RunFrames(s, 0, 59);
    EXPECT_EQ(DrawBounds(s, 60), (std::vector<int>{50, 100, 50, 100}));
    RunFrames(s, 61, 90);
    // Spark k starts on frame 60 + 4 * k, so the ages after frame 90 are 32, 28, 24 and 20. Frame
    // 90 itself draws them one lower, as the table test further down expects.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.work[3 * k], 92 - (60 + 4 * k)) << k;
    for (int k = 4; k < 10; ++k) EXPECT_EQ(s.work[3 * k], 0) << k;
}

TEST_F(KeyFrames6To9, SealingStormNeverRepeatsAnyOfTheThreeDirectionsBefore) {
    // The rule must hold for whatever the generator gives, so it is tried with three seeds, each
    // set before the spell is made.
    for (uint32_t seed : {1u, 7u, 99u}) {
        SetRandomSeed(seed);
        CSpell& s = Make(47);
        RunFrames(s, 0, 200);
        std::vector<int> dirs;
        // A slash started on frame f lives in record f / 2, so frame 32 uses record 16. Its fourth
        // field is an angle in degrees, and 135 / 45 gives direction 3. Reading them all after
        // frame 200 works because records are not reused and keep their angle.
        for (int f = 32; f <= 120; f += 4) dirs.push_back(s.work[4 * (f / 2) + 3] / 45);
        ASSERT_EQ(dirs.size(), 23u);
        // The first slash has no slash before it to differ from, yet direction 0 is barred for it
        // as well.
        EXPECT_NE(dirs[0], 0);
        for (size_t i = 1; i < dirs.size(); ++i) {
            // The test back <= i keeps i - back from going below zero, so the second slash is
            // compared with one direction, the third with two and later ones with three.
            for (size_t back = 1; back <= 3 && back <= i; ++back) EXPECT_NE(dirs[i], dirs[i - back]) << i;
        }
    }
}

TEST_F(KeyFrames6To9, GaleBladesSetEachBladesStrengthBeforeItsWarpedDraw) {
    CSpell& s = Make(48);
    RunFrames(s, 0, 141);
    const std::vector<RecordedCall> calls = FrameCalls(s, 142, AnimationOps());
    std::vector<int> strengths;
    // The loop leaves out the first and last call, since each warped draw is checked against its
    // neighbours on both sides.
    for (size_t i = 1; i + 1 < calls.size(); ++i) {
        if (calls[i].op != "DrawGraphWarped") continue;
        EXPECT_EQ(calls[i - 1].op, "SetBlendMode");
        // The second argument of SetBlendMode is the strength. Collecting it from the call just
        // before each draw shows that a blade sets its own strength and does not inherit one.
        strengths.push_back(int(calls[i - 1].args[1]));
        EXPECT_EQ(DescribeCall(calls[i + 1]), "SetBlendMode(0, 0)");
    }
    EXPECT_EQ(strengths, (std::vector<int>{231, 255}));  // blades 0 (age 3) and 1 (age 1)
}

TEST_F(KeyFrames6To9, RootBreakerScattersAHundredPetalsAtThirty) {
    CSpell& s = Make(49);
    RunFrames(s, 0, 29);
    const std::vector<int> bounds = DrawBounds(s, 30);
    // Per petal: age, x (coin, size), y (coin, size), vx (coin, size), vy, frame.
    ASSERT_EQ(bounds.size(), 900u);
    for (int i = 0; i < 100; ++i) {
        const int* b = &bounds[9 * i];
        // The seventh bound is left out of this list because it varies with the coin drawn just
        // before it; it is checked on its own below.
        EXPECT_EQ((std::vector<int>{b[0], b[1], b[2], b[3], b[4], b[5], b[7], b[8]}),
                  (std::vector<int>{5, 1, 60, 1, 40, 1, 120, 5}))
            << i;
        EXPECT_TRUE(b[6] == 4 || b[6] == 8) << i;
    }
    // The start age is random, so the exact value is unknown. At least 1 at the start plus one
    // aging makes at least 2.
    for (int i = 0; i < 100; ++i) EXPECT_GE(s.work[6 * i], 2) << i;  // drawn and aged on frame 30
}

}  // namespace

// ---- Tables of further key frames: the first frame of each skill, its flashes, cues and last frame ----

constexpr double kWave = 0.5233333333333334;

TEST_F(KeyFrames6To9, SoulPalmOpensWithRingsAndShockWavesAndEndsOnFrame100) {
    CSpell& s = Make(31);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30,
                {Alpha(13), Screen(kBlack, 1), None(), Add(12), Spin(300, 200, 0.2, 5.4, G(2)),
                 Spin(300, 200, 0.3, -8.4, G(2)), Spin(300, 200, 0.8, 8.4, G(2)), Add(243),
                 Spin(300, 200, 2, kWave, G(3)), Spin(300, 200, 2, kWave, G(3)), Add(235),
                 Spin(300, 200, 2.5, -kWave, G(3)), Spin(300, 200, 2.5, -kWave, G(3)), Play(0), None()});
    RunFrames(s, 31, 79);
    // The white joins the blue glow from frame 80.
    const std::vector<RecordedCall> f80 = FrameCalls(s, 80, AnimationOps());
    // Guards the fixed indexes below. The white is expected already on the frame it joins, with
    // strength 0, and grows by 13 a frame to 20 * 13 = 260 on frame 100.
    ASSERT_GE(f80.size(), 9u);
    EXPECT_EQ(DescribeCall(f80[6]), "SetBlendMode(2, 0)");
    EXPECT_EQ(DescribeCall(f80[7]), "DrawGraphAt(0, 0, 7002, 1)");
    RunFrames(s, 81, 99);
    ExpectFrame(s, 100,
                {Alpha(-532),
                 Screen(kBlack, 1),
                 Add(440),
                 Tint(0, 0, 255),
                 Screen(kGray, 1),
                 Tint(255, 255, 255),
                 Add(260),
                 Screen(kWhite, 1),
                 None(),
                 Add(255),
                 Spin(300, 200, 4.9, 0, G(0)),
                 Spin(300, 200, 4.9, 6, G(1)),
                 Spin(300, 200, 4.9, -6, G(1)),
                 Add(128),
                 Spin(300, 200, 3.7, 18, G(2)),
                 Spin(300, 200, 3.8, -28, G(2)),
                 Spin(300, 200, 4.3, 28, G(2)),
                 Add(-597),
                 Spin(300, 200, 58, kWave, G(3)),
                 Spin(300, 200, 58, kWave, G(3)),
                 Add(-1165),
                 Spin(300, 200, 86.5, -kWave, G(3)),
                 Spin(300, 200, 86.5, -kWave, G(3)),
                 None()});
}

// Frame 90 explodes: mark, four blasts, thirty pieces of debris under their tints, the flash, two cues.
TEST_F(KeyFrames6To9, RisingPillarExplodesOnFrame90AndEndsWithTheDebrisFlyingOn) {
    CSpell& s = Make(32);
    RunFrames(s, 0, 89);
    const std::vector<RecordedCall> f90 = FrameCalls(s, 90, AnimationOps());
    const std::vector<Want> head =
        Join(VeilCalls(170), {Add(60), Spin(300, 200, 0.6, 0, G(4)), Spin(300, 200, 0.6, 0, G(4)), Add(300),
                              Spin(300, 200, 0.5, 0, G(2)), Add(330), Spin(300, 168, 0.5, 0, G(2)), Add(300),
                              Spin(300, 200, 1, 0, G(2)), Add(390), Spin(300, 168, 1.5, 0, G(2))});
    // Each piece takes three calls: blend, tint and picture. The six calls after them are the tint
    // reset, the flash with its blend, two sounds and the blend reset.
    ASSERT_EQ(f90.size(), head.size() + 3 * 30 + 6);
    // For the head only the kind and order of the calls are compared. Its values are the start of
    // the lines that the last frame is checked against.
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(f90[i].op, head[i].op) << i;
    std::vector<std::string> tail;
    for (size_t i = f90.size() - 6; i < f90.size(); ++i) tail.push_back(DescribeCall(f90[i]));
    EXPECT_EQ(tail,
              (std::vector<std::string>{
                  "SetDrawTint(255, 255, 255)", "SetBlendMode(2, 255)", "DrawGraphAt(0, 0, 7002, 1)",
                  DescribeCall({"PlaySoundHandle", {double(s.sound[3]), 1, 1}, ""}),
                  DescribeCall({"PlaySoundHandle", {double(s.sound[4]), 1, 1}, ""}), "SetBlendMode(0, 0)"}));
    RunFrames(s, 91, 119);
    static const int kTints[6][3] = {{255, 180, 180}, {180, 255, 180}, {150, 150, 255},
                                     {255, 255, 150}, {255, 128, 255}, {180, 255, 255}};
    // Thirty frames on from the head above. The first blast grows by 0.7 a frame, 0.5 + 30 * 0.7 =
    // 21.5, and fades by 12 a frame, 300 - 360 = -60.
    std::vector<Want> last =
        Join(VeilCalls(170), {Add(-60), Spin(300, 200, 1.5, 0, G(4)), Spin(300, 200, 3.6, 0, G(4)), Add(-60),
                              Spin(300, 200, 21.5, 0, G(2)), Add(-30), Spin(300, 168, 30.5, 0, G(2)),
                              Add(-60), Spin(300, 200, 13, 0, G(2)), Add(30), Spin(300, 168, 16.5, 0, G(2))});
    for (int i = 0; i < 30; ++i) {
        // The records are read before frame 120 is played, so they hold the ages and points that
        // frame draws. At age 30 a piece has strength 500 - 540 = -40. The sixth field, whose draw
        // has bound 5, picks one of the six tints.
        const int32_t* r = &s.work[6 * i];
        const int* c = kTints[r[5]];
        last.push_back(Add(500 - 18 * r[0]));
        last.push_back(Tint(c[0], c[1], c[2]));
        last.push_back(At(r[1], r[2], G(3)));
    }
    last.push_back(Tint(255, 255, 255));
    last.push_back(None());
    ExpectFrame(s, 120, last);
}

TEST_F(KeyFrames6To9, IceShellFliesItsFirstPieceInAndSealsWithAFlashOnFrame108) {
    rig.battle().targetSlot = 3;
    CSpell& s = Make(39);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30, Join(VeilCalls(17), {Add(0), Spin(530, 330, 0.8, 0, G(1)), Play(0), Play(1), None()}));
    RunFrames(s, 31, 107);
    const std::vector<Want> rest = {
        Add(255), Spin(560, 390, 0.8, 0, G(1)), Add(255), Spin(590, 382, 0.8, 0, G(2)),
        Add(255), Spin(562, 428, 0.8, 0, G(3)), Add(255), Spin(596, 418, 0.8, 0, G(5)),
        Add(255), Spin(584, 406, 0.8, 0, G(6))};
    // The seal is drawn twice at the same place: one copy stays as it is, the other grows and
    // fades. By frame 140, 32 frames later, the second has size 1.2 + 32 * 0.06 = 3.12 and
    // strength 255 - 32 * 8 = -1.
    ExpectFrame(s, 108,
                Join(Join(VeilCalls(170), rest),
                     {Add(255), Spin(578, 406, 1.2, 0, G(7)), Add(255), Spin(578, 406, 1.2, 0, G(7)),
                      Add(128), Screen(kWhite, 0), Play(2), Play(3), None()}));
    RunFrames(s, 109, 139);
    ExpectFrame(s, 140,
                Join(Join(VeilCalls(0), rest),
                     {Add(255), Spin(578, 406, 1.2, 0, G(7)), Add(-1), Spin(578, 406, 3.12, 0, G(7)),
                      Add(-384), Screen(kWhite, 0), None()}));
}

TEST_F(KeyFrames6To9, BarkSigilOpensWithItsFirstRingAndBrightensFromFrame54) {
    rig.battle().targetSlot = 0;
    CSpell& s = Make(43);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30,
                Join(VeilCalls(17), {Tint(255, 150, 0), Add(0), Spin(242, 406, 1.2, 0, G(1)),
                                     Tint(255, 255, 255), Play(0), Play(1), None()}));
    RunFrames(s, 31, 41);
    const std::vector<RecordedCall> f42 = FrameCalls(s, 42, {"PlaySoundHandle"});
    ASSERT_EQ(f42.size(), 2u);
    EXPECT_EQ(f42[0].args[0], s.sound[1]);
    EXPECT_EQ(f42[1].args[0], s.sound[2]);
    RunFrames(s, 43, 53);
    // Rings start on frames 30, 42 and 54 and shrink by 0.08 a frame, so the oldest is at 1.2 - 24
    // * 0.08 = -0.72. A ring past zero is still drawn, with its negative size.
    ExpectFrame(s, 54,
                Join(VeilCalls(170),
                     {Add(96), Spin(242, 406, 2.8, 3.6, G(0)), Tint(255, 150, 0), Add(215),
                      Spin(242, 406, -0.72, 2.4, G(1)), Add(240), Spin(242, 406, 0.24, 1.2, G(1)), Add(0),
                      Spin(242, 406, 1.2, 0, G(1)), Tint(255, 255, 255), Add(0), Screen(kWhite, 0), None()}));
}

// The sparkles take random points; each is drawn where its record says, on its start frame too.
std::vector<Want> MendSparkles(const CSpell& s, int count, int agesAhead) {
    // agesAhead is how far the records have run past the frame being described: 1 when that frame
    // has already been played, 0 when it is still to come. The first strength climbs to 100 at age
    // 10, holds to age 20 and then drops by 6, so age 23 gives 82. r[3] / 10 is a whole-number
    // division and adds only full steps to the size.
    std::vector<Want> out;
    for (int k = 0; k < count; ++k) {
        const int32_t* r = &s.work[1000 + 4 * k];
        const int a = r[0] - agesAhead;
        out.push_back(Add(a <= 10 ? 10 * a : a <= 20 ? 100 : 100 - 6 * (a - 20)));
        out.push_back(Spin(r[1], r[2], 0.1 * a + r[3] / 10, 0, G(1)));
        out.push_back(Add(128 - 10 * a));
        out.push_back(Spin(r[1], r[2], 0.07 * a + 0.3, 0, G(2)));
    }
    return out;
}

TEST_F(KeyFrames6To9, MendOpensWithRingsAndOneSparkleAndWhitensFromFrame100) {
    rig.battle().targetSlot = 1;
    CSpell& s = Make(44);
    RunFrames(s, 0, 29);
    // The frame is played before the expected list is built, because the sparkle's random point is
    // not known until then. That is why the sparkle ages below are taken one back.
    std::vector<RecordedCall> f30 = FrameCalls(s, 30, AnimationOps());
    const std::vector<Want> rings30 = {Add(128),
                                       Spin(356, 406, 0.8, 0, G(0)),
                                       Add(128),
                                       Spin(356, 406, 0.5, 0, G(0)),
                                       Spin(356, 406, -0.1, 0, G(0)),
                                       Spin(356, 406, -0.7, 0, G(0))};
    std::vector<Want> want = Join(Join(VeilCalls(17), rings30), MendSparkles(s, 1, 1));
    want = Join(want, {Play(0), Play(1), Play(2), Play(3), None()});
    ExpectCalls(s, 30, f30, want);
    EXPECT_EQ(s.work[1000], 2);
    EXPECT_EQ(s.work[1004], 0);
    RunFrames(s, 31, 99);
    // Before frame 100 the six sparkles (30, 42, ..., 90) stand at ages 71, 59, 47, 35, 23 and 11.
    const std::vector<Want> rings100 = {
        Add(128), Spin(356, 406, 0.8, 0, G(0)), Add(-82), Spin(356, 406, 1.9, 0, G(0)),
        Add(8),   Spin(356, 406, 1.3, 0, G(0)), Add(98),  Spin(356, 406, 0.7, 0, G(0))};
    std::vector<Want> last = Join(Join(VeilCalls(170), rings100), MendSparkles(s, 6, 0));
    last = Join(last, {Add(0), Screen(kWhite, 1), None()});
    ExpectFrame(s, 100, last);
}

std::vector<Want> SlashSparks(const CSpell& s, const std::vector<int>& ages) {
    std::vector<Want> out;
    // The ages come from the caller, so the list can be built before or after the frame is played;
    // only the fixed points are read from the records. Age 5 gives strengths 400, 350 and 200.
    for (size_t k = 0; k < ages.size(); ++k) {
        const int a = ages[k];
        const double x = s.work[3 * k + 1];
        const double y = s.work[3 * k + 2] + 8;
        out.insert(out.end(), {Add(600 - 40 * a), Spin(x, y, 0.12 * a + 0.4, 0.1 * a, G(0)),
                               Add(600 - 50 * a), Spin(x, y, 0.15 * a + 0.3, -0.1 * a, G(0)),
                               Add(500 - 60 * a), Spin(x, y, 0.24 * a + 0.2, 0, G(2))});
    }
    return out;
}

TEST_F(KeyFrames6To9, BroadSlashCutsOnFrame30AndItsSecondSparkFlashesAndSoundsOn64) {
    CSpell& s = Make(46);
    RunFrames(s, 0, 29);
    ExpectFrame(
        s, 30,
        Join(VeilCalls(17), {Add(300), Stretch(200, 180, 400, 220, G(1)), Spin(300, 200, 0.4, 0, G(3)),
                             Add(128), Screen(kWhite, 1), Play(0), Play(1), Play(2), None()}));
    RunFrames(s, 31, 39);
    // Ten frames widen the cut by 150 a frame on each side and by 1 above and below, so it stays
    // centred on (300, 200).
    ExpectFrame(s, 40,
                Join(VeilCalls(170), {Add(0), Stretch(-1300, 170, 1900, 230, G(1)),
                                      Spin(300, 200, 1.4, 0, G(3)), Add(-12), Screen(kWhite, 1), None()}));
    RunFrames(s, 41, 63);
    // Played first, since the point of spark 1 is drawn during this frame. Frame 90 needs no such
    // step, as all four points are known by then.
    std::vector<RecordedCall> f64 = FrameCalls(s, 64, AnimationOps());
    // Frame 64 starts spark 1; both sparks are drawn, spark 0 at age 5 and spark 1 on its start frame.
    std::vector<Want> want = Join(VeilCalls(170), SlashSparks(s, {5, 1}));
    want = Join(want, {Add(128), Screen(kWhite, 1), Play(3), Play(4), None()});
    ExpectCalls(s, 64, f64, want);
    RunFrames(s, 65, 89);
    ExpectFrame(s, 90, Join(Join(VeilCalls(0), SlashSparks(s, {31, 27, 23, 19})), {None()}));
}

TEST_F(KeyFrames6To9, SealingStormStartsItsFirstSlashOn32AndItsFinaleOn170) {
    // The slash's point and angle are random; the expected list takes them from its record once
    // frame 32 has run.
    SetRandomSeed(5);
    CSpell& s = Make(47);
    RunFrames(s, 0, 31);
    const std::vector<RecordedCall> f32 = FrameCalls(s, 32, AnimationOps());
    const int32_t* r = &s.work[4 * 16];
    ASSERT_EQ(r[0], 2);
    const double x = r[1];
    const double y = r[2] + 8;
    std::vector<Want> want = Join(
        VeilCalls(51), {Add(24), Spin(300, 200, 1, 22.36043015333058 /* 118^1.5 = 1281.81 degrees */, G(3)),
                        Add(567), Spin(x, y, 0.49, 0.1, G(0)), Add(560), Spin(x, y, 0.42, -0.1, G(0)),
                        Add(376), Spin(x, y, 2, r[3] * kOneDegree, G(1)), Add(450), Spin(x, y, 0.6, 0, G(2)),
                        Add(100), Screen(kWhite, 1), Play(2), Play(3), None()});
    ExpectCalls(s, 32, f32, want);
    RunFrames(s, 33, 169);
    ExpectFrame(
        s, 170,
        Join(VeilCalls(170),
             {Add(255), Spin(300, 200, 1.2, 0, G(3)), Add(255), Spin(300, 200, 1, 0, G(3)), Add(1000),
              Spin(300, 200, 2, 1.5700000000000003, G(1)), Add(600), Spin(300, 200, 1.2, 0, G(0)), Add(600),
              Spin(300, 200, 0.9, -0.0, G(0)), Add(255), Screen(kWhite, 1), Play(5), Play(6), None()}));
}

TEST_F(KeyFrames6To9, GaleBladesOpenWithAStreakThreeLinesAndABurst) {
    CSpell& s = Make(48);
    RunFrames(s, 0, 29);
    const std::vector<RecordedCall> f30 = FrameCalls(s, 30, AnimationOps());
    // One work array holds three pools here: the streak from 0, the lines from 3000 and the burst
    // from 6000. They are read after the frame, so the streak's x has already moved and the
    // expected draw uses its start, -100.
    const int32_t* streak = &s.work[0];
    std::vector<Want> want = Join(
        VeilCalls(17), {Add(590), Stretch(-100, streak[2], -100 + streak[4], streak[2] + streak[5], G(4))});
    for (int p = 0; p < 3; ++p) {
        const int32_t* line = &s.work[3000 + 3 * p];
        want.push_back(Add(590));
        want.push_back(Stretch(line[1] - 140, line[2], line[1] + 20, line[2] + 3, G(4)));
    }
    const double bx = s.work[6001];
    const double by = s.work[6002];
    want = Join(want, {Add(960), Spin(bx, by, 0.9, 0, G(1)), Add(576), Spin(bx, by, 0.65, 0.07, G(0)),
                       Add(572), Spin(bx, by, 0.38, -0.07, G(0)), Add(460), Spin(bx, by, 0.52, 0, G(2)),
                       Add(100), Screen(kWhite, 0), Play(0), Play(1), Play(2), Play(3), None()});
    ExpectCalls(s, 30, f30, want);
    EXPECT_EQ(streak[0], 2);
    EXPECT_EQ(streak[1], -100 + streak[3]);  // moved on by vx after the draw
    EXPECT_EQ(s.work[3000], 2);
    EXPECT_EQ(s.work[6000], 2);
}

// Draws of the petals of records 0..count-1 as they stand before the frame.
std::vector<Want> Petals(const CSpell& s, int count) {
    // Must be called before the frame it describes, as petals move after they are drawn. The sixth
    // field has bound 5, so the pictures run from G(4) to G(9).
    std::vector<Want> out;
    for (int i = 0; i < count; ++i) {
        const int32_t* r = &s.work[6 * i];
        out.push_back(Add(255));
        out.push_back(Spin(r[1], r[2], 0.8, 0, G(4 + r[5])));
    }
    return out;
}

TEST_F(KeyFrames6To9, RootBreakerBurstsOnFrame70OverItsLinesAndPetals) {
    CSpell& s = Make(49);
    RunFrames(s, 0, 30);
    // The petals are read while the arguments are built, before ExpectFrame plays frame 31.
    ExpectFrame(s, 31,
                Join(Join(VeilCalls(34), {Add(290), Spin(320, 240, 1.5, 0, G(10))}),
                     Join(Petals(s, 100), {Add(116), Screen(kWhite, 0), None()})));
    RunFrames(s, 32, 69);
    // The lines of frames 64 to 69 as they stand, then the three that frame 70 starts and draws at age 1.
    std::vector<Want> lines;
    // Three lines start on each of the six frames, hence 18 records. A line stores its age and a
    // step per frame, so with step 20 at age 3 it reaches from 60 - 140 = -80 to 80.
    for (int i = 0; i < 18; ++i) {
        const int32_t* l = &s.work[3000 + 3 * i];
        lines.push_back(Stretch(l[1] * l[0] - 140, l[2], l[1] * l[0] + 20, l[2] + 3, G(12)));
    }
    const std::vector<Want> petals = Petals(s, 100);
    const std::vector<RecordedCall> f70 = FrameCalls(s, 70, AnimationOps());
    // These records exist only once frame 70 has run, and by then their age has moved on. The draw
    // was made at age 1, so the step is used as it stands.
    for (int i = 18; i < 21; ++i) {
        const int32_t* l = &s.work[3000 + 3 * i];
        lines.push_back(Stretch(l[1] - 140, l[2], l[1] + 20, l[2] + 3, G(12)));
    }
    std::vector<Want> want = Join(VeilCalls(170), lines);
    want = Join(want, {Add(600), Spin(320, 240, 0.5, 0, G(1)), Add(300), Spin(320, 240, 0.3, 0, G(11))});
    want = Join(want, petals);
    ExpectCalls(s, 70, f70, Join(want, {Add(70), Screen(kWhite, 0), Play(3), None()}));
}
