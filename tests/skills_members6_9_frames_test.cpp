// Key frames of the skills of members 6 to 9: what each draws where, with which blend, on frames whose
// values their timelines fix, the random draws in their order, and where the record pools stand.
// The target is enemy slot 1 at (300, 200) unless a test says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/skill_frames.h"

namespace {

class KeyFrames6To9 : public ::testing::Test {
  protected:
    KeyFrames6To9() {
        rig.battle().targetSlot = 1;
        rig.battle().enemyPos[1] = {300, 200};
        rig.battle().actorSlot = 0;
    }
    // The skill with its handles swapped for distinct stand-in numbers, so every image and sound can be
    // told apart in the recorded calls whether or not the files exist here.
    CSpell& Make(int id) {
        spell = MakeSpell(id, &rig.battle());
        ReleaseSpellResources(*spell);
        for (int i = 0; i <= spell->lastGraph; ++i) spell->graph[i] = 90000 + i;
        for (int i = 0; i <= spell->lastSound; ++i) spell->sound[i] = 91000 + i;
        return *spell;
    }
    SkillRig rig;
    std::unique_ptr<CSpell> spell;
};

Want Add(int p) {
    return {"SetBlendMode", {2, double(p)}};
}
Want Alpha(int p) {
    return {"SetBlendMode", {1, double(p)}};
}
Want None() {
    return {"SetBlendMode", {0, 0}};
}
Want Tint(int r, int g, int b) {
    return {"SetDrawTint", {double(r), double(g), double(b)}};
}
Want Spin(double x, double y, double k, double a, double g) {
    return {"DrawGraphRotated", {x, y, k, a, g, 1, 0}};
}
Want Play(int i) {
    return {"PlaySoundHandle", {S(i), 1, 1}};
}
Want Screen(double layer, int transparent) {
    return {"DrawGraphAt", {0, 0, layer, double(transparent)}};
}

std::vector<Want> Join(std::vector<Want> a, const std::vector<Want>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The bounds of the random draws of one frame, in order.
std::vector<int> DrawBounds(CSpell& s, int frame) {
    std::vector<int> out;
    for (const RecordedCall& c : FrameCalls(s, frame, {"PickRandom"})) out.push_back(int(c.args[0]));
    return out;
}

std::vector<int> Repeat(const std::vector<int>& unit, int times) {
    std::vector<int> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), unit.begin(), unit.end());
    return out;
}

// ---- Hale (31 to 34) ----

TEST_F(KeyFrames6To9, SoulPalmOnFrame45LiftsTheVeilAndStartsItsCore) {
    CSpell& s = Make(31);
    RunFrames(s, 0, 44);
    const double wave = 0.5233333333333334;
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
    ExpectFrame(s, 30,
                Join(VeilCalls(17), {Add(500),
                                     {"DrawGraphStretched", {270, 440, 330, 660, G(0), 1}},
                                     Add(128),
                                     Spin(300, 380, 7, 0, G(2)),
                                     Add(0),
                                     Spin(300, 200, 0.6, std::pow(50.0, 1.7) * kDegree, G(4)),
                                     Play(0),
                                     Play(1),
                                     Play(2),
                                     None()}));
}

TEST_F(KeyFrames6To9, RisingPillarScattersThirtyPiecesAndDrawsEveryOneWhateverItsState) {
    CSpell& s = Make(32);
    RunFrames(s, 0, 89);
    EXPECT_EQ(DrawBounds(s, 90), Repeat({6, 24, 48, 32, 10, 1, 12, 5}, 30));
    int pieces = 0;
    for (const RecordedCall& c : FrameCalls(s, 91, {"DrawGraphAt"})) pieces += c.args[2] == s.graph[3];
    EXPECT_EQ(pieces, 30);
}

TEST_F(KeyFrames6To9, InnerCalmStartsNineRingsOnTheCastersCard) {
    CSpell& s = Make(33);
    RunFrames(s, 0, 50);
    EXPECT_EQ((std::vector<int>{s.work[0], s.work[1], s.work[2], s.work[3]}),
              (std::vector<int>{2, 376, 14, 5}));
    RunFrames(s, 51, 160);
    // Ring k started at 50 + 5 k and counts its age to the last frame; rings 9 to 19 never start.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(s.work[4 * k], 162 - (50 + 5 * k)) << k;
    for (int i = 36; i < 80; ++i) EXPECT_EQ(s.work[i], 0) << i;
}

TEST_F(KeyFrames6To9, CleansingTouchDrawsMoteThenSparkInOrder) {
    CSpell& s = Make(34);
    RunFrames(s, 0, 29);
    EXPECT_EQ(DrawBounds(s, 30), (std::vector<int>{30, 60, 60, 30, 6, 10, 30, 60, 30, 4, 20, 4}));
    // Frames 31 to 37 start a spark each and no mote.
    EXPECT_EQ(DrawBounds(s, 31), (std::vector<int>{10, 30, 60, 30, 4, 20, 4}));
    // No spark starts after 78; motes at 38 .. 70.
    RunFrames(s, 32, 78);
    EXPECT_TRUE(DrawBounds(s, 79).empty());
    EXPECT_EQ(s.work[1000 + 4 * 5], 11);  // mote 5 started at 70 with 1, aged by frames 70 .. 79
}

// ---- Sigrun (36 to 39) ----

TEST_F(KeyFrames6To9, IceShardShattersAtSixtyIntoSixFragmentsFirstDrawnTheNextFrame) {
    CSpell& s = Make(36);
    RunFrames(s, 0, 59);
    EXPECT_EQ(DrawBounds(s, 60), Repeat({7, 10, 1, 8}, 6));
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(s.work[6 * i], 1);
        EXPECT_EQ(s.work[6 * i + 1], 250);
        EXPECT_EQ(s.work[6 * i + 2], 220);
        EXPECT_EQ(s.work[6 * i + 5], i + 2);
    }
    int fragments = 0;
    for (const RecordedCall& c : FrameCalls(s, 61, {"DrawGraphRotated"})) fragments += c.args[2] == 0.8;
    EXPECT_EQ(fragments, 6);
}

TEST_F(KeyFrames6To9, IceShardOnFrame60DrawsBurstShardsAndFlashUnderTheBlueVeil) {
    CSpell& s = Make(36);
    RunFrames(s, 0, 59);
    // Frame 60, before the spawn's draws: the veil, the first burst, the second and third shards.
    const std::vector<RecordedCall> calls = FrameCalls(s, 60, AnimationOps());
    std::vector<std::string> got = DescribeCalls(calls);
    ASSERT_GE(got.size(), 6u);
    EXPECT_EQ(got[0], "SetBlendMode(1, 170)");
    EXPECT_EQ(got[1], "SetDrawTint(0, 0, 255)");
    EXPECT_EQ(got[2], "DrawGraphAt(0, 0, 7003, 1)");
    EXPECT_EQ(got[3], "SetDrawTint(255, 255, 255)");
    EXPECT_EQ(got[4], "SetBlendMode(0, 0)");
    EXPECT_EQ(got[5], "SetBlendMode(2, 255)");
    EXPECT_EQ(got.back(), "SetBlendMode(0, 0)");
}

TEST_F(KeyFrames6To9, FrostSpikesLandFiveShardsAtFixedPointsAndDrawFragmentsOnTheirSpawnFrame) {
    CSpell& s = Make(37);
    RunFrames(s, 0, 79);
    int fragments = 0;
    for (const RecordedCall& c : FrameCalls(s, 80, {"DrawGraphRotated"})) {
        if (c.args[2] == 2.0) {
            ++fragments;
            EXPECT_EQ(c.args[0], 140);  // spawned at (140, 270), then drawn before they move
            EXPECT_EQ(c.args[1], 270);
        }
    }
    EXPECT_EQ(fragments, 6);
    RunFrames(s, 81, 160);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s.work[36 * k + 5], 2) << k;  // first fragment of each group
    // Ring 0 never retires: drawn with age 131 on the last frame, 132 after it.
    EXPECT_EQ(s.work[800], 132);
}

TEST_F(KeyFrames6To9, RimeFieldLaysItsCrystalRingsInTheGivenOrder) {
    CSpell& s = Make(38);
    RunFrames(s, 0, 68);
    const int want[8][2] = {{160, 240}, {480, 240}, {320, 80},  {320, 400},
                            {240, 160}, {400, 160}, {240, 320}, {400, 320}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(s.work[4 * (5 + i) + 1], want[i][0]) << i;
        EXPECT_EQ(s.work[4 * (5 + i) + 2], want[i][1]) << i;
    }
    EXPECT_EQ(s.work[4 * 13], 0);  // ring 3 starts at 72
    RunFrames(s, 69, 118);
    EXPECT_EQ(s.work[1000], 0);
    s.Update(119);  // crystal 0 shatters on its 60th drawn frame; its shards are drawn that frame
    EXPECT_EQ(s.work[0], 61);
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(s.work[1000 + 6 * j], 2) << j;
        EXPECT_EQ(s.work[1000 + 6 * j + 5], j + 4) << j;
    }
    RunFrames(s, 120, 180);
    EXPECT_EQ(s.work[4 * 84], 61);  // the last crystal (started at 84) shattered too
    EXPECT_EQ(s.work[4 * 85], 0);
}

TEST_F(KeyFrames6To9, IceShellRestsItsFivePiecesOnTheFourthCard) {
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
    int32_t frame = 0;
    while (!DriveSpellFrame(s, frame, 0)) ++frame;
    int leaves = 0;
    for (int i = 0; i < 50; ++i) leaves += s.work[3 * i] >= 1;
    EXPECT_EQ(leaves, 12);
}

TEST_F(KeyFrames6To9, LeafRainBurstsAFallenLeafAtAge30) {
    CSpell& s = Make(41);
    RunFrames(s, 0, 58);
    const int x = s.work[1];
    const int y = s.work[2];
    const std::vector<RecordedCall> calls = FrameCalls(s, 59, AnimationOps());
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
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.work[3 * k], 92 - (60 + 4 * k)) << k;
    for (int k = 4; k < 10; ++k) EXPECT_EQ(s.work[3 * k], 0) << k;
}

TEST_F(KeyFrames6To9, SealingStormNeverRepeatsAnyOfTheThreeDirectionsBefore) {
    for (uint32_t seed : {1u, 7u, 99u}) {
        SetRandomSeed(seed);
        CSpell& s = Make(47);
        RunFrames(s, 0, 200);
        std::vector<int> dirs;
        for (int f = 32; f <= 120; f += 4) dirs.push_back(s.work[4 * (f / 2) + 3] / 45);
        ASSERT_EQ(dirs.size(), 23u);
        EXPECT_NE(dirs[0], 0);
        for (size_t i = 1; i < dirs.size(); ++i) {
            for (size_t back = 1; back <= 3 && back <= i; ++back) EXPECT_NE(dirs[i], dirs[i - back]) << i;
        }
    }
}

TEST_F(KeyFrames6To9, GaleBladesSetEachBladesStrengthBeforeItsWarpedDraw) {
    CSpell& s = Make(48);
    RunFrames(s, 0, 141);
    const std::vector<RecordedCall> calls = FrameCalls(s, 142, AnimationOps());
    std::vector<int> strengths;
    for (size_t i = 1; i + 1 < calls.size(); ++i) {
        if (calls[i].op != "DrawGraphWarped") continue;
        EXPECT_EQ(calls[i - 1].op, "SetBlendMode");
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
        EXPECT_EQ((std::vector<int>{b[0], b[1], b[2], b[3], b[4], b[5], b[7], b[8]}),
                  (std::vector<int>{5, 1, 60, 1, 40, 1, 120, 5}))
            << i;
        EXPECT_TRUE(b[6] == 4 || b[6] == 8) << i;
    }
    for (int i = 0; i < 100; ++i) EXPECT_GE(s.work[6 * i], 2) << i;  // drawn and aged on frame 30
}

}  // namespace
