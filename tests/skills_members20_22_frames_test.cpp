// Key frames of the skills of members 20 to 22: what each draws where, with which blend, on frames whose
// values their timelines fix, the random draws in their order, and where the record pools stand. The
// target is enemy slot 1 at (300, 200) unless a test says otherwise; the expected positions are worked
// from the draws the frame made.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "support/drawn_frame.h"
#include "support/skill_angles.h"
#include "support/skill_frames.h"

namespace {

int CountDraws(const DrawnFrame& fr, const CSpell& s, int graph) {
    int n = 0;
    for (const RecordedCall& c : fr.drawn) {
        if (c.op == "DrawGraphRotated" && c.args[4] == s.graph[graph]) ++n;
    }
    return n;
}

std::vector<Want> TintedVeilCalls(int alpha, int r, int g, int b) {
    return {Tint(r, g, b), Alpha(alpha), Screen(kGray, 1), None(), Tint(255, 255, 255)};
}

using KeyFrames20To22 = SkillKeyFrames;

// ---- Caspian (201 to 205) ----

TEST_F(KeyFrames20To22, RoyalCometsFirstCometShedsTwoSparksAsItFlies) {
    SetRandomSeed(201);
    CSpell& s = Make(201);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    ASSERT_EQ(fr.bounds, (std::vector<double>{40, 40}));
    const double a = 2.232888888888889;  // 128 degrees
    const int x = 400 - 49;              // cos(128 deg) * 80 = -49.18
    const int y = -60 + 63;              // sin(128 deg) * 80 = 63.10
    // Seed 201 draws 2 and 31: the sparks turn 128 + 2 + 70 = 200 and 128 + 31 - 110 = 49 degrees.
    ASSERT_EQ(fr.results, (std::vector<int>{2, 31}));
    ExpectCalls(s, 30, fr.drawn,
                Join({VeilCalls(17),
                      {Add(390), Spin(400, -60, 8.8, a, G(0)), Spin(400, -60, 8.8, a, G(0)),
                       Spin(400, -60, 2.5, a, G(1))},
                      {Add(290), Spin(x, y, 2, 0, G(3)), Spin(x, y, 3.9, 200 * kOneDegree, G(2))},
                      {Add(290), Spin(x, y, 2, 0, G(3)), Spin(x, y, 3.9, 49 * kOneDegree, G(2))},
                      {Play(0), Play(2), None()}}));
}

// The comets cross the screen in a few frames; off it they stay put, still drawn to age 40, and shed no
// more sparks, so the trail table never fills.
TEST_F(KeyFrames20To22, RoyalCometsStopSheddingOnceOffTheScreen) {
    CSpell& s = Make(201);
    RunFrames(s, 0, 89);
    const DrawnFrame fr = RecordDrawn(s, 90);
    EXPECT_TRUE(fr.results.empty());
    EXPECT_EQ(CountDraws(fr, s, 4), 2 * 1);  // comet 3 (age 31), an odd one
    for (int i = 0; i < 4; ++i) {
        const int x = s.work[5 * i + 1];
        const int y = s.work[5 * i + 2];
        EXPECT_TRUE(x <= -100 || x >= 740 || y <= -100 || y >= 580) << i;
    }
    EXPECT_EQ(s.work[150 + 5 * 99], 0);  // the last trail record is never reached
}

TEST_F(KeyFrames20To22, CrownOfStarsDrawsFiveStarsAFrameAimedAtTheCentre) {
    SetRandomSeed(202);
    CSpell& s = Make(202);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    ASSERT_EQ(fr.bounds, Repeat({840, 580, 5}, 5));
    // Seed 202 draws 612, 109 and 2 for the first star: it starts at (612 - 100, 109 - 50) = (512, 59),
    // 51200 and 5900 in hundredths, in picture 2 + 1, and aims at the centre (320, 240):
    // atan2(24000 - 5900, 32000 - 51200) = 136.76 degrees.
    ASSERT_EQ((std::vector<int>{fr.results[0], fr.results[1], fr.results[2]}),
              (std::vector<int>{612, 109, 2}));
    const int angle = 136;
    ExpectCalls(s, 30, {fr.drawn[3], fr.drawn[4]}, {Add(243), Spin(512, 59, 0.96, angle * kOneDegree, G(3))});
    EXPECT_EQ(s.work[1], 51200 - 689);  // cos(136 deg) * (19200 / 20) = -689.76
    EXPECT_EQ(s.work[2], 5900 + 629);   // sin(136 deg) * (18100 / 20) = 629.45
}

// Frame 80 clears the stars and lays six rings of forty lights; with pi taken as 3.14 a light sent
// along 360 degrees covers a pixel less than its speed.
TEST_F(KeyFrames20To22, CrownOfStarsBurstsInSixRingsOnFrameEighty) {
    CSpell& s = Make(202);
    RunFrames(s, 0, 79);
    const DrawnFrame fr = RecordDrawn(s, 80);
    EXPECT_EQ(CountDraws(fr, s, 8), 20);
    EXPECT_EQ(CountDraws(fr, s, 7), 240);
    ExpectCalls(s, 80, {fr.drawn.end() - 6, fr.drawn.end()},
                {Add(150), White(1), Play(1), Play(2), Play(3), None()});
    for (int i = 1200; i < 2100; ++i) ASSERT_EQ(s.work[i], 0) << "a star left at work[" << i << "]";
    struct Light {
        int record, x, y;
    } lights[] = {{0, 330, 240}, {40, 337, 240}, {239, 320 + 49, 240 - 8}};  // 2151 degrees: (49.23, -8.76)
    for (const Light& l : lights) {
        EXPECT_EQ(s.work[5 * l.record + 1], l.x) << l.record;
        EXPECT_EQ(s.work[5 * l.record + 2], l.y) << l.record;
    }
}

TEST_F(KeyFrames20To22, CourtBladesEnterFromAlternateSidesAndChipOnTheirFirstFrame) {
    SetRandomSeed(203);
    CSpell& s = Make(203);
    RunFrames(s, 0, 29);
    const DrawnFrame first = RecordDrawn(s, 30);
    std::vector<double> bounds = {200, 40};
    for (const std::vector<double>& chips : {Repeat({80, 80, 10, 6}, 6), Repeat({80, 80, 25, 8}, 18)})
        bounds.insert(bounds.end(), chips.begin(), chips.end());
    ASSERT_EQ(first.bounds, bounds);
    // Seed 203 draws 95 and 21 for the first blade: it enters at y 95 + 140 = 235 heading 21 - 20 = 1
    // degree, its picture turned a quarter more, 91 degrees.
    ASSERT_EQ((std::vector<int>{first.results[0], first.results[1]}), (std::vector<int>{95, 21}));
    ExpectCalls(s, 30, {first.drawn.begin(), first.drawn.begin() + 7},
                Join(VeilCalls(17), {Add(570), Spin(-160, 235, 8.6, 91 * kOneDegree, G(0)), Add(255),
                                     Spin(-160, 235, 3.2, 1 * kOneDegree, G(1))}));
    ExpectCalls(s, 30, {first.drawn.end() - 5, first.drawn.end()},
                {Play(0), Play(1), Play(2), Play(3), None()});
    EXPECT_EQ(CountDraws(first, s, 2), 6 + 2 * 18);
    EXPECT_TRUE(RecordDrawn(s, 31).results.empty());
    RunFrames(s, 32, 34);
    const DrawnFrame second = RecordDrawn(s, 35);
    // Seed 203: the second comet heads 13 - 20 + 180 = 173 degrees, 100 px a step: cos * 100 = -99.24.
    ASSERT_EQ(second.results[1], 13);
    EXPECT_EQ(s.work[4 + 1], 800 - 99);
    EXPECT_GE(s.work[4 + 3], 160);
    EXPECT_LE(s.work[4 + 3], 200);
}

TEST_F(KeyFrames20To22, RoyalGuardLaysItsCirclesAndFirstMotesOnFrameThirty) {
    SetRandomSeed(204);
    CSpell& s = Make(204);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    ASSERT_EQ(fr.bounds, Repeat({359, 8, 8}, 5));
    std::vector<Want> want =
        Join(VeilCalls(17), {Add(0), WarpedSquare(G(0), 165, 400, 430, 0.12f * 30.0f, 1, 0.3f), Add(0),
                             WarpedSquare(G(0), 165, 400, 400, -0.12f * 30.0f, 1.5f, 0.5f), Add(0),
                             WarpedSquare(G(3), 120, 400, 430, 0.12f * 30.0f, 1, 0.3f), Add(0),
                             WarpedSquare(G(3), 120, 400, 400, -0.1f * 30.0f, 1.5f, 0.5f), Add(0),
                             Spin(400, 240, 1, 1.57, G(2))});
    // Seed 204 turns the five motes to 33, 317, 356, 46 and 18 degrees on the ellipse of radius 50 about
    // (400, 400), a third as tall: 33 degrees is (400 + 41.94, 400 + 9.07).
    ASSERT_EQ((std::vector<int>{fr.results[0], fr.results[3], fr.results[6], fr.results[9], fr.results[12]}),
              (std::vector<int>{33, 317, 356, 46, 18}));
    for (const auto& [x, y] : {std::pair{441, 409}, {436, 388}, {449, 398}, {434, 411}, {447, 405}}) {
        want.push_back(Add(247));
        want.push_back(Spin(x, y, 0.8, 0, G(1)));
    }
    for (Want w : {Play(0), Play(1), Play(2), Play(3), None()}) want.push_back(w);
    ExpectCalls(s, 30, fr.drawn, want);
    EXPECT_EQ(s.work[9999], 18);  // the last mote's angle
}

// The third and fourth circles rise from the floor as they widen; all four fade from frame 100.
TEST_F(KeyFrames20To22, RoyalCommandCirclesRiseAndFadeFromFrameHundred) {
    CSpell& s = Make(205);
    RunFrames(s, 0, 109);
    const DrawnFrame fr = RecordDrawn(s, 110);
    const float t = 80.0f;
    ExpectCalls(
        s, 110, {fr.drawn.begin() + 3, fr.drawn.begin() + 13},
        {Add(135), WarpedSquare(G(0), 165, 400, 430, 0.12f * 110.0f, 1, 0.3f), Add(135),
         WarpedSquare(G(0), 165, 400, 400, -0.12f * 110.0f, 1.5f, 0.5f), Add(135),
         WarpedSquare(G(3), 120, 400, 110, 0.12f * 110.0f, 1 + 0.02f * t, 0.3f + 0.006f * t), Add(135),
         WarpedSquare(G(3), 120, 400, 0, -0.1f * 110.0f, 1.5f + 0.03f * t, 0.5f + 0.01f * t), Add(15),
         Spin(400, 240, 9, 1.57, G(2))});
}

// ---- Wren (206 to 210) ----

TEST_F(KeyFrames20To22, BitterStarsOpensUnderARedVeil) {
    SetRandomSeed(206);
    CSpell& s = Make(206);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    ASSERT_EQ(fr.bounds, (std::vector<double>{359}));
    // Seed 206 draws 277, the wave's turn taken as it stands.
    ASSERT_EQ(fr.results, (std::vector<int>{277}));
    ExpectCalls(s, 30, fr.drawn,
                Join(TintedVeilCalls(17, 255, 0, 0),
                     {Add(128), Spin(320, 240, 0.8, 0, G(0)), Spin(320, 240, 0.8, 0, G(0)),
                      Spin(320, 240, 0.8, 0, G(0)), Add(0), Spin(320, 240, 0.2, 0, G(1)), Add(142),
                      Spin(320, 240, 0.5, 277, G(2)), Play(0), Play(1), Play(2), None()}));
}

TEST_F(KeyFrames20To22, BitterStarsWidensTenRingsAndStopsWavesAfterEighty) {
    CSpell& s = Make(206);
    RunFrames(s, 0, 79);
    EXPECT_EQ(RecordDrawn(s, 80).bounds.size(), 1u);
    const DrawnFrame fr = RecordDrawn(s, 82);
    EXPECT_TRUE(fr.results.empty());
    EXPECT_EQ(CountDraws(fr, s, 1), 10);
    ExpectCalls(s, 82, {fr.drawn.begin() + 5, fr.drawn.begin() + 9},
                {Add(44), Spin(320, 240, 0.8 + 0.008 * 52, 0, G(0)),
                 Spin(320, 240, 0.8 + 0.012 * 52, 0, G(0)), Spin(320, 240, 0.8 + 0.02 * 52, 0, G(0))});
}

TEST_F(KeyFrames20To22, StarflaskThrowsSixOrbsThatStrewSparksAndBlooms) {
    SetRandomSeed(207);
    CSpell& s = Make(207);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    ASSERT_EQ(fr.bounds, Repeat({120, 120, 5, 40, 40}, 6));
    std::vector<Want> want = VeilCalls(17);
    std::vector<Want> sparks, blooms;
    // Orb i stands every 60 degrees 24 px out: (24, 0), (12.01, 20.78), (-11.98, 20.80), (-24.00, 0.04)
    // ..., so at (344, 240), (332, 260), (309, 260), (297, 240), (308, 220), (331, 220). Its bloom lies
    // 60 px up and left of it plus its first two draws, its spark 20 px plus its last two. Seed 207 draws
    // 8 1 _ 28 25 for orb 0: bloom (344 + 8 - 60, 240 + 1 - 60) = (292, 181), spark (352, 245); orb 1
    // 68 1 _ 11 9: (340, 201), (323, 249); orb 2 73 79 _ 22 1: (322, 279), (311, 241); orb 3
    // 58 78 _ 19 19: (295, 258), (296, 239); orb 4 32 2 _ 19 10: (280, 162), (307, 210); orb 5
    // 12 87 _ 21 29: (283, 247), (332, 229).
    ASSERT_EQ(fr.results, (std::vector<int>{8,  1,  5, 28, 25, 68, 1, 1, 11, 9,  73, 79, 5, 22, 1,
                                            58, 78, 5, 19, 19, 32, 2, 0, 19, 10, 12, 87, 4, 21, 29}));
    const int kBloom[6][2] = {{292, 181}, {340, 201}, {322, 279}, {295, 258}, {280, 162}, {283, 247}};
    const int kSpark[6][2] = {{352, 245}, {323, 249}, {311, 241}, {296, 239}, {307, 210}, {332, 229}};
    for (int i = 0; i < 6; ++i) {
        want.push_back(Add(255));
        want.push_back(Spin(320, 240, 1, 60 * i * kOneDegree, G(1)));
        want.push_back(Spin(320, 240, 2, 0.1, G(2)));
        blooms.push_back(None(255));
        blooms.push_back(Spin(kBloom[i][0], kBloom[i][1], 0.05, 0, G(0)));
        sparks.push_back(Add(243));
        sparks.push_back(Spin(kSpark[i][0], kSpark[i][1], 1, 0, G(2)));
    }
    want = Join({want, sparks, blooms, {Play(0), Play(1), Play(2), Play(3), None()}});
    ExpectCalls(s, 30, fr.drawn, want);
}

// A bloom of three growth frames: 1, 4, 7, 10, held for ten frames, then one smaller a frame, drawn at
// size / 20 of its picture.
TEST_F(KeyFrames20To22, StarflaskBloomGrowsHoldsAndShrinks) {
    CSpell& s = Make(207);
    int32_t* bloom = &s.work[1000];
    bloom[0] = 1;
    bloom[1] = 100;
    bloom[2] = 110;
    bloom[3] = 1;
    bloom[4] = 3;
    const int sizes[] = {1, 4, 7, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9, 8};
    for (int f = 0; f < 16; ++f) {
        const DrawnFrame fr = RecordDrawn(s, f);
        ASSERT_EQ(fr.drawn.size(), 3u) << f;
        ExpectCalls(s, f, {fr.drawn[0], fr.drawn[1]}, {None(255), Spin(100, 110, sizes[f] / 20.0, 0, G(0))});
    }
}

TEST_F(KeyFrames20To22, FirebrewGlaresOpaqueThenBurstsOnFrameThirtyEight) {
    SetRandomSeed(208);
    CSpell& s = Make(208);
    RunFrames(s, 0, 32);
    ExpectFrame(s, 33,
                Join(VeilCalls(68),
                     {None(160), Spin(300, 200, 3.4, 1.32, G(6)), Spin(300, 200, 2.4, -1.32, G(6)), None()}));
    RunFrames(s, 34, 37);
    const DrawnFrame fr = RecordDrawn(s, 38);
    std::vector<double> want = Repeat({100, 100, 16, 16, 359, 12, 30, 4, 50, 10, 3}, 30);
    const std::vector<double> glows = Repeat({24, 24, 5, 30}, 60);
    want.insert(want.end(), glows.begin(), glows.end());
    EXPECT_EQ(fr.bounds, want);
    // Seed 208 draws 81 8 3 13 28 10 10 2 33 3 2 for the first shard: at (300 + 81 - 50, 200 + 8 - 50)
    // = (331, 158), turned 28 degrees, scale (10 + 10) / 100, alpha 255 - 33 = 222, piece 2 + 1.
    ASSERT_EQ((std::vector<int>{fr.results.begin(), fr.results.begin() + 11}),
              (std::vector<int>{81, 8, 3, 13, 28, 10, 10, 2, 33, 3, 2}));
    ExpectCalls(s, 38, {fr.drawn[3], fr.drawn[4]}, {Add(222), Spin(331, 158, 0.2, 28 * kOneDegree, G(3))});
    EXPECT_EQ(CountDraws(fr, s, 5), 8);
    EXPECT_EQ(CountDraws(fr, s, 8), 60);
    ExpectCalls(s, 38, {fr.drawn.end() - 5, fr.drawn.end()}, {Add(100), White(1), Play(1), Play(2), None()});
}

// The burst follows the target's centre, read afresh every frame.
TEST_F(KeyFrames20To22, FirebrewRaysFollowTheTarget) {
    CSpell& s = Make(208);
    RunFrames(s, 0, 49);
    rig.battle().enemyPos[1] = {120, 90};
    const DrawnFrame fr = RecordDrawn(s, 50);
    int rays = 0;
    for (const RecordedCall& c : fr.drawn) {
        if (c.op != "DrawGraphRotated" || c.args[4] != s.graph[5]) continue;
        EXPECT_EQ(c.args[0], 120);
        EXPECT_EQ(c.args[1], 90);
        ++rays;
    }
    EXPECT_EQ(rays, 8);
}

TEST_F(KeyFrames20To22, ToxicCloudDriftsFourLightsAFrameForFiftyFrames) {
    SetRandomSeed(209);
    CSpell& s = Make(209);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    ASSERT_EQ(fr.bounds, Repeat({1, 560, 480}, 4));
    // Seed 209 draws 0 348 345 for the first light: at (348 + 40, 345).
    ASSERT_EQ((std::vector<int>{fr.results[0], fr.results[1], fr.results[2]}),
              (std::vector<int>{0, 348, 345}));
    ExpectCalls(s, 30, {fr.drawn[3], fr.drawn[4]}, {Add(3), Spin(388, 345, 2, 0, G(0))});
    RunFrames(s, 31, 79);
    EXPECT_GT(s.work[4 * 199], 0);
    EXPECT_EQ(s.work[4 * 200], 0);
}

TEST_F(KeyFrames20To22, ElixirRingsAndStreaksRiseFromTheUsersOwnCard) {
    rig.battle().actorSlot = 2;
    rig.battle().targetSlot = 2;
    SetRandomSeed(210);
    CSpell& s = Make(210);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    ASSERT_EQ(fr.bounds, (std::vector<double>{10, 30, 60, 30, 4, 20, 4}));
    std::vector<Want> want = Join(VeilCalls(17), {Tint(255, 180, 180), Add(255), Spin(470, 406, 0.5, 0, G(0)),
                                                  None(), Tint(255, 255, 255)});
    // Seed 210 draws 6 6 26 27 2 10 1: a streak of age 6 at (470 + 6 - 26, 406 + 27) = (450, 433), alpha
    // 255 - 10 x 6 = 195, from 433 - (10 + 10) x 6 = 313 to 433 - (2 + 4) x 6 = 397, 1 + 4 = 5 px wide.
    ASSERT_EQ(fr.results, (std::vector<int>{6, 6, 26, 27, 2, 10, 1}));
    want.push_back(Add(195));
    want.push_back(Stretch(450, 313, 455, 397, G(1)));
    for (Want w : {None(), Play(0), Play(1), Play(2), None()}) want.push_back(w);
    ExpectCalls(s, 30, fr.drawn, want);
}

// The veil closes at 100, ten frames before the end.
TEST_F(KeyFrames20To22, ElixirVeilIsGoneForItsLastTenFrames) {
    CSpell& s = Make(210);
    RunFrames(s, 0, 94);
    EXPECT_EQ(RecordDrawn(s, 95).drawn[0].args[1], 85);
    RunFrames(s, 96, 99);
    EXPECT_EQ(RecordDrawn(s, 100).drawn[0].args[1], 0);
}

// ---- Halvard (211 to 215) ----

// The orbs start with the cosine at 10 i degrees and the sine at 36 i, then fall onto their circle.
TEST_F(KeyFrames20To22, OldForceOrbsCircleTheTargetAndThrowFourBeamsEach) {
    CSpell& s = Make(211);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    EXPECT_TRUE(fr.results.empty());
    std::vector<Want> want = Join(VeilCalls(17), {Tint(128, 128, 255)});
    std::vector<Want> beams = {Tint(255, 255, 255)};
    // Orb i at (300 + 50 cos(10 i deg), 200 + 50 sin(36 i deg)); its beams from the circle of radius 52
    // at 36 i degrees (orb 1: 300 + 49.24, 200 + 29.38; beams from 300 + 42.08, 200 + 30.55). Pi being
    // 3.14, the circle is a pixel off its mirror image here and there.
    const int orbs[10][2] = {{350, 200}, {349, 229}, {346, 247}, {343, 247}, {338, 229},
                             {332, 200}, {325, 170}, {317, 152}, {308, 152}, {300, 170}};
    const int from[10][2] = {{352, 200}, {342, 230}, {316, 249}, {283, 249}, {257, 230},
                             {248, 200}, {257, 169}, {283, 150}, {315, 150}, {341, 169}};
    for (int i = 0; i < 10; ++i) {
        want.push_back(Add(2000));
        want.push_back(Spin(orbs[i][0], orbs[i][1], 0.6, 3, G(0)));
        const int x = from[i][0];
        const int y = from[i][1];
        const int a = 36 * i + 3;
        const std::pair<int, int> kTurns[] = {{-56, 0}, {-64, 0}, {56, 1}, {64, 1}};
        for (const auto& [turn, colour] : kTurns) {
            beams.push_back(colour == 0 ? Tint(255, 128, 128) : Tint(128, 128, 255));
            beams.push_back(Add(2000));
            beams.push_back(Spin(x, y, 1.5, (a + turn) * kOneDegree, G(1)));
        }
    }
    want = Join(
        {want, beams, {Tint(255, 255, 255), Play(0), Play(1), Play(3), Play(2), Play(4), Play(5), None()}});
    ExpectCalls(s, 30, fr.drawn, want);
    EXPECT_EQ(s.work[1000 + 5 * 39], 2);
    EXPECT_EQ(s.work[1000 + 5 * 40], 0);
}

// Beams leaving the field free their records for the next ones, sparks are kept; both stay in their
// tables however long the orbs circle.
TEST_F(KeyFrames20To22, OldForceBeamsFreeTheirRecordsWhenTheyLeave) {
    CSpell& s = Make(211);
    RunFrames(s, 0, 129);
    int beams = 0;
    for (int j = 0; j < 1000; ++j) {
        const int32_t* b = &s.work[1000 + 5 * j];
        if (b[0] == 0) continue;
        ++beams;
        EXPECT_TRUE(b[1] >= -20 && b[1] <= 660 && b[2] >= -20 && b[2] <= 500) << j;
    }
    EXPECT_GT(beams, 0);
    EXPECT_LT(beams, 1000);
    int sparks = 0;
    for (int k = 0; k < 300; ++k) sparks += s.work[6000 + 4 * k] > 0 ? 1 : 0;
    EXPECT_EQ(sparks, 10 * 16);  // one per orb on its ages 6, 12, ..., 96
}

TEST_F(KeyFrames20To22, WinterBreathSoundsUnderTheBannerAndOpensUnderABlueVeil) {
    SetRandomSeed(212);
    CSpell& s = Make(212);
    ExpectFrame(s, 0, {Play(2), None()});
    RunFrames(s, 1, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    ASSERT_EQ(fr.bounds,
              (std::vector<double>{640, 400, 360, 5, 2, 1, 14, 40, 640, 400, 360, 5, 2, 1, 14, 40}));
    std::vector<Want> want = Join(
        TintedVeilCalls(17, 128, 128, 255),
        {Add(100), Spin(240, 240, 2.8, kQuarterTurn, G(0)), Spin(400, 240, 2.8, kThreeQuarterTurn, G(0))});
    // Seed 212 draws 62 365 148 0 0 0 6 2 for the first flake: at (62, 365) turned 148 degrees, scale
    // 2 / 100; and 42 351 221 4 2 1 4 24 for the second: (42, 351), 221 degrees, 0.24.
    ASSERT_EQ(fr.results, (std::vector<int>{62, 365, 148, 0, 0, 0, 6, 2, 42, 351, 221, 4, 2, 1, 4, 24}));
    for (const Want& w : {Add(12), Spin(62, 365, 0.02, 148 * kOneDegree, G(1)), Add(12),
                          Spin(42, 351, 0.24, 221 * kOneDegree, G(1)), Play(0), None()})
        want.push_back(w);
    ExpectCalls(s, 30, fr.drawn, want);
    // The second flake, in record 50, turns 2 + 1 = 3 degrees a frame the other way (its sign draw is
    // 1), so stands at 221 - 3 = 218 after its first step, and its scale steps 4 - 8 = -4.
    EXPECT_EQ(s.work[8 * 50 + 5], -3);
    EXPECT_EQ(s.work[8 * 50 + 6], -4);
    EXPECT_EQ(s.work[8 * 50 + 3], 218);
}

TEST_F(KeyFrames20To22, WinterBreathFlakesFadeUnderAlphaPastAgeTwenty) {
    CSpell& s = Make(212);
    RunFrames(s, 0, 54);
    const DrawnFrame fr = RecordDrawn(s, 55);
    // Record 0 is 26 frames old: alpha 240 - 12 x 6.
    ExpectCalls(s, 55, {fr.drawn[8]}, {Alpha(168)});
}

TEST_F(KeyFrames20To22, LongNightSwingsFourteenPillarsOverWideningRings) {
    CSpell& s = Make(213);
    RunFrames(s, 0, 29);
    std::vector<Want> want = Join(
        VeilCalls(17),
        {Add(0), Spin(320, 240, 3, 0, G(2)), Spin(320, 240, 3, 0, G(2)), Spin(320, 240, 0.3, 4.5, G(1))});
    // Pillar i stands at 320 + 120 cos(20 i deg): 440, 432.77, 411.95 ...
    const int pillars[14] = {440, 432, 411, 380, 340, 299, 260, 228, 207, 200, 207, 227, 259, 298};
    for (const int x : pillars) {
        want.push_back(Add(800));
        want.push_back(Spin(x, 240, 1.5, 1.57, G(0)));
    }
    want.push_back(Add(390));
    want.push_back(WarpedSquare(G(3), 120, 320, 240, 30.0f * 0.1f, 0.2f, 0.06f));
    for (int k = 0; k < 10; ++k) want.push_back(Play(k));
    want.push_back(None());
    ExpectFrame(s, 30, want);
    // The radius shrinks by 4 a frame: at frame 60 every pillar stands on the centre.
    RunFrames(s, 31, 60);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(s.work[7 * i + 1], 320) << i;
}

// Cut short, frame 30 runs twice: the pillars are laid again and a second ring starts at once.
TEST_F(KeyFrames20To22, LongNightStartsASecondRingWhenFrameThirtyRunsTwice) {
    CSpell& s = Make(213);
    RunFrames(s, 0, 30);
    RunFrames(s, 30, 30);
    EXPECT_EQ(s.work[9000], 3);
    EXPECT_EQ(s.work[9001], 2);
    EXPECT_EQ(s.work[9002], 0);
    EXPECT_EQ(s.work[1], 440);  // pillar 0 laid anew at 120 px right of the centre, then stepped
    // Ring starts on 40, 50 and 60 take the next idle ages, so all five rings run (four when played).
    RunFrames(s, 31, 60);
    EXPECT_EQ(s.work[9002], 22);
    EXPECT_EQ(s.work[9003], 12);
    EXPECT_EQ(s.work[9004], 2);
}

// Drops are sized in tenths divided in whole numbers: those of size 6 to 9 are drawn at scale 0.
TEST_F(KeyFrames20To22, SharedYearsRainsDropsOnTheTargetsCard) {
    rig.battle().targetSlot = 3;
    SetRandomSeed(214);
    CSpell& s = Make(214);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    ASSERT_EQ(fr.bounds, (std::vector<double>{120, 4, 12, 10, 30, 60, 30, 4, 20, 4}));
    // Seed 214 draws 67 4 3 for the drop: at 584 - 60 + 67 = 591, size 3 + 6 = 9 tenths, so scale 0;
    // then 10 8 38 11 for the streak: age 10, one step on 11, at (584 + 8 - 38, 486 + 11) = (554, 497).
    ASSERT_EQ(fr.results, (std::vector<int>{67, 4, 3, 10, 8, 38, 11, 0, 2, 3}));
    ExpectCalls(s, 30, {fr.drawn.begin() + 3, fr.drawn.begin() + 12},
                {Add(700), Spin(584, 6, 3.5, 0, G(0)), Add(251), Spin(591, 106, 0, 0.1, G(1)),
                 Tint(255, 180, 180), Add(255), Spin(584, 486, 0.5, 0, G(2)), None(), Tint(255, 255, 255)});
    EXPECT_EQ(s.work[1000], 11);
    EXPECT_EQ(s.work[1001], 554);
    EXPECT_EQ(s.work[1002], 497);
}

TEST_F(KeyFrames20To22, AuroraAtItsPeakAndTheFlashBeginning) {
    CSpell& s = Make(215);
    RunFrames(s, 0, 99);
    std::vector<Want> want = VeilCalls(170);
    const double layers[10][2] = {{0.35, -0.1}, {0.45, 0.1}, {0.6, -0.1}, {0.8, 0.1},  {1.0, -0.1},
                                  {1.2, 0.1},   {1.4, -0.1}, {1.6, 0.1},  {1.8, -0.1}, {2.0, 0.1}};
    for (const auto& l : layers) {
        want.push_back(Add(255));
        want.push_back(Spin(320, 240, l[0], l[1] * 100, G(2)));
    }
    const double k = 0.5 + 0.06 * 55;
    for (Want w :
         {Add(255), Spin(320, 240, k, 0, G(0)), Spin(320, 240, k, 6, G(1)), Spin(320, 240, k, -6, G(1)),
          Add(840), Spin(320, 240, 0.5 + 0.06 * 70, 6, G(3)), Spin(320, 240, 0.5 + 0.1 * 70, -6, G(3)),
          Spin(320, 240, 0.5 + 0.15 * 70, 6, G(3)), Spin(320, 240, 0.5 + 0.22 * 70, -6, G(3))}) {
        want.push_back(w);
    }
    const double rays[8][2] = {{120, 0.02},  {300, -0.02}, {180, 0.024}, {40, -0.028},
                               {190, -0.03}, {260, -0.02}, {90, 0.024},  {320, 0.02}};
    for (const auto& r : rays) {
        want.push_back(Add(80));
        want.push_back(Spin(320, 240, 1, r[0] * kOneDegree + r[1] * 100, G(4)));
    }
    for (Want w : {Add(0), White(1), Play(2), Play(3), None()}) want.push_back(w);
    ExpectFrame(s, 100, want);
    RunFrames(s, 101, 119);
    const DrawnFrame last = RecordDrawn(s, 120);
    ExpectCalls(s, 120, {last.drawn.end() - 3, last.drawn.end()}, {Add(240), White(1), None()});
}

}  // namespace
