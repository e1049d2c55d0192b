// Key frames of the skills of members 36 to 39: what each draws where, with which blend, on frames whose
// values their timelines fix, the random draws in their order, and where the record pools stand. The
// target is enemy slot 1 at (300, 200) unless a test says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "support/drawn_frame.h"
#include "support/skill_angles.h"
#include "support/skill_frames.h"

namespace {

using Members36To39Frames = SkillKeyFrames;



int CountDraws(const std::vector<RecordedCall>& calls, const CSpell& s, int first, int last) {
    int n = 0;
    for (const RecordedCall& c : calls) {
        if (c.op != "DrawGraphRotated") continue;
        for (int g = first; g <= last; ++g) n += c.args[4] == s.graph[g] ? 1 : 0;
    }
    return n;
}

std::vector<Want> Plays(std::initializer_list<int> sounds) {
    std::vector<Want> out;
    for (int i : sounds) out.push_back(Play(i));
    return out;
}

// ---- Briar (281 to 284) ----

TEST_F(Members36To39Frames, ThornlingSowsItsFirstSeedNearTheTarget) {
    CSpell& s = Make(281);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, (std::vector<double>{80, 80, 4, 4}));
    const int x = 340 - r.results[0];
    const int y = 240 - r.results[1];
    ExpectCalls(s, 30, r.drawn,
                Join({VeilCalls(17), {Add(255), Spin(x, y, 2 - 0.06, 0, G(0))}, Plays({0, 1}), {None()}}));
    EXPECT_EQ(s.work[0], 2);
    EXPECT_EQ(s.work[1], x + 2 - r.results[2]);
    EXPECT_EQ(s.work[2], y + 2 - r.results[3]);
}

TEST_F(Members36To39Frames, ThornlingSeedBurstsIntoFortyPetalsOnFrame48AndBloomsNext) {
    CSpell& s = Make(281);
    RunFrames(s, 0, 47);
    const DrawnFrame burst = RecordDrawn(s, 48);
    EXPECT_EQ(burst.bounds, Repeat({12, 12, 5}, 40));
    EXPECT_EQ(CountDraws(burst.drawn, s, 4, 9), 40);
    EXPECT_EQ(CountDraws(burst.drawn, s, 0, 0), 2);  // the first seed's last flight and the second's
    const int x = s.work[1];
    const int y = s.work[2];
    const DrawnFrame bloom = RecordDrawn(s, 49);
    ASSERT_GE(bloom.drawn.size(), 6u);
    ExpectCalls(s, 49, {bloom.drawn.begin() + 3, bloom.drawn.begin() + 6},
                {Add(255), Spin(x, y, 0.2, 0.07 * 49, G(1)), Spin(x, y, 0.2, 0.07 * 49, G(1))});
}

TEST_F(Members36To39Frames, DeepGardenOpensWithItsGroundRingAndStem) {
    CSpell& s = Make(282);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30,
                Join({VeilCalls(17),
                      {Add(0), WarpedSquare(G(0), 225, 320, 338, 30 * 0.1, 1, 0.33f), Add(0),
                       Spin(320, 240, 1, 1.57, G(1))},
                      Plays({0, 1}),
                      {None()}}));
}

TEST_F(Members36To39Frames, DeepGardenMotesSpiralOutAsTheyRise) {
    SetRandomSeed(282);
    CSpell& s = Make(282);
    RunFrames(s, 0, 59);
    const DrawnFrame r = RecordDrawn(s, 60);
    EXPECT_EQ(r.bounds, Concat(Repeat({359, 10, 8, 5}, 5), Repeat({24, 2}, 5)));
    const int a = r.results[0];
    const int rise = r.results[1] + 5;
    const int spread = r.results[2] + 2;
    // Seed 282: the first mote at 313 degrees, rising 5 and spreading 3 a frame.
    ASSERT_EQ(a, 313);
    ASSERT_EQ(rise, 5);
    ASSERT_EQ(spread, 3);
    const int x0 = 353;  // 320 + 50 cos(313 deg) = 320 + 34.00
    const int y0 = 325;  // 338 + 50 sin(313 deg) / 3 = 338 - 12.22
    // veil, ring, stem, then the first mote drawn where it was born
    ExpectCalls(s, 60, {r.drawn.begin() + 7, r.drawn.begin() + 9},
                {Add(249), Spin(x0, y0, 1.2, 0, G(4 + r.results[3]))});
    EXPECT_EQ(s.work[0], 2);
    EXPECT_EQ(s.work[1], 358);  // radius 2 * 3 + 50 = 56: 320 + 56 cos(313 deg) = 320 + 38.08
    EXPECT_EQ(s.work[2], 314);  // 338 - 2 * 5 - 56 * 0.731 / 3 = 328 - 13.69
    EXPECT_EQ(s.work[3], a + 5);
    EXPECT_EQ(s.work[9999], r.results[16]);              // the fifth mote's angle
    EXPECT_EQ(s.work[7 * 500 + 3], 12 - r.results[20]);  // the first spray's x step
}

TEST_F(Members36To39Frames, BloomOpensABlossomThatScattersThirtyPetals) {
    CSpell& s = Make(283);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    EXPECT_EQ(r.bounds, Concat({400, 360}, Repeat({12, 12, 5}, 30)));
    const int x = r.results[0] + 120;
    const int y = r.results[1] + 60;
    std::vector<Want> want = Join({VeilCalls(17),
                                   {Add(249), Spin(x, y, 0.24, 2.1, G(0)), Spin(x, y, 0.24, 2.1, G(0)),
                                    Add(230), Spin(x, y, 1.01, 0, G(10)), Add(568),
                                    Spin(x, y, 1.3, 0.1, G(11)), Add(560), Spin(x, y, 1.04, 0.1, G(11))}});
    for (int k = 0; k < 30; ++k) {
        want.push_back(Add(249));
        want.push_back(Spin(x, y, 1, 0, G(4 + r.results[2 + 3 * k + 2])));
    }
    ExpectCalls(s, 30, r.drawn, Join({want, Plays({0, 1, 2, 3, 4, 5, 6}), {None()}}));
}

TEST_F(Members36To39Frames, BloomSpawnsSeventeenBlossomsAndStopsDrawingThemAtForty) {
    CSpell& s = Make(283);
    RunFrames(s, 0, 80);
    int blossoms = 0;
    for (int i = 0; i < 20; ++i) blossoms += s.work[3 * i] > 0 ? 1 : 0;
    EXPECT_EQ(blossoms, 17);
    RunFrames(s, 81, 117);
    EXPECT_EQ(CountDraws(FrameCalls(s, 118, AnimationOps()), s, 0, 0), 0);  // the last one is 40 now
    EXPECT_EQ(s.work[3 * 16], 40);
}

TEST_F(Members36To39Frames, DreamingRingConvergesUnderTheBannerBeforeTheVeil) {
    CSpell& s = Make(284);
    RunFrames(s, 0, 19);
    ExpectFrame(s, 20, {Add(0), Spin(320, 240, 8, 4.0, G(3)), Play(0), None()});
    RunFrames(s, 21, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, (std::vector<double>{6, 359}));
    ExpectCalls(
        s, 30, r.drawn,
        Join({VeilCalls(17),
              {Add(150), Spin(320, 240, 8 - 0.39 * 10, 6.0, G(3)), Add(24),
               Spin(320, 240, 0.1 * (r.results[0] + 3), r.results[1] * kOneDegree, G(2)), Play(1), None()}}));
}

TEST_F(Members36To39Frames, DreamingFlashesAndOpensItsShellsOnFrame40) {
    CSpell& s = Make(284);
    RunFrames(s, 0, 39);
    const std::vector<RecordedCall> got = FrameCalls(s, 40, AnimationOps());
    // veil, the ring's last frame, the living rays, then the shells, the turning core and the flash
    ASSERT_GE(got.size(), 12u);
    ExpectCalls(s, 40, {got.end() - 12, got.end()},
                {Add(255), Spin(320, 240, 0.3, 0, G(0)), Add(180), Spin(320, 240, 0.45, 0, G(0)), Add(128),
                 Spin(320, 240, 0.6, 0, G(0)), Add(128), Spin(320, 240, 8, 8, G(0)), Add(255), White(0),
                 Play(2), None()});
}

TEST_F(Members36To39Frames, DreamingHoldsItsVeilToTheEndAndPassesTheTurnedScaleAsItIs) {
    CSpell& s = Make(284);
    RunFrames(s, 0, 159);
    int result = 0;
    const std::vector<RecordedCall> got = RecordCalls([&] { result = s.Update(160); }, AnimationOps());
    EXPECT_EQ(result, 1);
    ExpectCalls(s, 160, {got.begin(), got.begin() + 3}, VeilCalls(170));
    bool turned = false;
    for (const RecordedCall& c : got) {
        turned = turned ||
                 (c.op == "DrawGraphRotated" && c.args[4] == s.graph[0] && std::abs(c.args[2] + 6.4) < 1e-9);
    }
    EXPECT_TRUE(turned) << "scale 8 - 0.12 x 120";
    // the closing star: seven layers of graph 8, then graph 7 from frame 134
    EXPECT_EQ(CountDraws(got, s, 8, 8), 7);
    EXPECT_EQ(CountDraws(got, s, 7, 7), 1);
}

TEST_F(Members36To39Frames, DreamingSwirlsDrawTheirSpinInOrder) {
    CSpell& s = Make(284);
    RunFrames(s, 0, 69);
    const DrawnFrame r = RecordDrawn(s, 70);
    // the ray of frame 69 is not drawn on 70 (no ray frame); the swirl of frame 70 is
    ASSERT_EQ(r.bounds, (std::vector<double>{359, 4, 1, 2}));
    const int spin = (r.results[1] + 1) * (r.results[2] == 1 ? -1 : 1);
    EXPECT_EQ(s.work[1000], 2);
    EXPECT_EQ(s.work[1001], r.results[0] + spin);
    EXPECT_EQ(s.work[1002], spin);
    EXPECT_EQ(s.work[1003], r.results[3]);
}

// ---- Yara (286 to 289) ----

TEST_F(Members36To39Frames, StingDropsItsBladeOnTheTargetOnFrame30) {
    CSpell& s = Make(286);
    RunFrames(s, 0, 29);
    ExpectFrame(
        s, 30,
        Join({VeilCalls(17),
              {Add(255), Spin(300, 240, 5, 0, G(2)), Spin(350, 240, 1, 0, G(2)), Spin(330, 240, 1, 0, G(2)),
               Spin(410, 240, 1.5, 0, G(2)), Spin(270, 240, 3, 0, G(2)), Spin(220, 240, 1, 0, G(2)), Add(255),
               Spin(300, 0, 2.5, 1.57, G(0)), Add(255), Spin(300, 200, 3.5, 1.57, G(1)),
               Spin(300, 200, 3.5, 1.57, G(1)), Spin(300, 200, 3, 1.57, G(1)), Spin(300, 200, 3, 1.57, G(1))},
              Plays({0, 1, 2, 3}),
              {None()}}));
}

TEST_F(Members36To39Frames, StingStreaksFadeByFrame52) {
    CSpell& s = Make(286);
    RunFrames(s, 0, 50);
    EXPECT_EQ(FrameCalls(s, 51, {"SetBlendMode"})[2].args[1], 3);
    EXPECT_EQ(FrameCalls(s, 52, {"SetBlendMode"})[2].args[1], -9);  // clamped to nothing
}

TEST_F(Members36To39Frames, NettleStormThrowsEightNettlesAFrameIntoFixedRecords) {
    SetRandomSeed(287);
    CSpell& s = Make(287);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, Repeat({360, 10, 4, 1}, 8));
    std::vector<Want> want = Join({VeilCalls(17), {Add(255), Spin(320, 240, 0.2, 2.4, G(0))}});
    for (int k = 0; k < 8; ++k) {
        want.push_back(Add(250));
        want.push_back(Spin(320, 240, 0.7, r.results[4 * k] * kOneDegree, G(1)));
    }
    ExpectCalls(s, 30, r.drawn, Join({want, Plays({0, 1, 2}), {None()}}));
    const int32_t* n = &s.work[200 + 6 * 7];
    const int spin = r.results[30] * (r.results[31] == 1 ? -1 : 1);
    EXPECT_EQ(n[0], 2);
    // Seed 287: nettle 7 flies at 313 degrees, 10 + 7 out.
    ASSERT_EQ(r.results[28], 313);
    ASSERT_EQ(r.results[29], 7);
    EXPECT_EQ(n[1], 320 + 11);  // cos(313 deg) * 17 = 11.56
    EXPECT_EQ(n[3], r.results[28] + spin);
    RunFrames(s, 31, 60);
    EXPECT_EQ(s.work[200 + 6 * 247], 2);
    EXPECT_EQ(s.work[200 + 6 * 248], 0);  // 248 nettles in all
}

TEST_F(Members36To39Frames, HermitsRageBreaksIntoEighteenRingsWithTheFlashOnFrame70) {
    CSpell& s = Make(288);
    RunFrames(s, 0, 69);
    std::vector<Want> want =
        Join({VeilCalls(170),
              {Alpha(255), Spin(320, 240, 1, 0, G(0)), Add(255), Spin(320, 240, 0.6, 5.6, G(1)),
               Spin(320, 240, 1, -5.6, G(1)), Spin(320, 240, 1.4, 5.6, G(1))}});
    for (int i = 0; i < 18; ++i) {
        want.push_back(Add(255));
        want.push_back(Spin(320, 240, 0.6, 0, G(2)));
        want.push_back(Spin(320, 240, 0.6, 0, G(2)));
    }
    ExpectFrame(s, 70, Join({want, {Add(240), White(1)}, Plays({2, 3, 4}), {None()}}));
    // ring 1 went out at 20 degrees at speed 5
    EXPECT_EQ(s.work[6 + 1], 320 + 4);  // cos(20 deg) * 5 = 4.70
    EXPECT_EQ(s.work[6 + 4], 6);
    EXPECT_EQ(s.work[6 + 5], 64);
    RunFrames(s, 71, 149);
    EXPECT_EQ(s.work[6 * 377], 41);  // the last ring, born on frame 110
    EXPECT_EQ(s.work[6 * 378], 0);
}

TEST_F(Members36To39Frames, OldRemedyRisesAboutTheTargetCard) {
    SetRandomSeed(289);
    CSpell& s = Make(289);  // the ally in front slot 1: card centre x 356
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, Concat(Repeat({359, 8, 4}, 5), Repeat({80, 20, 2, 4}, 4)));
    const int a = r.results[0];
    // Seed 289: the first spiral point at 7 degrees: (356 + 49.63, 400 + 2.03).
    ASSERT_EQ(a, 7);
    const int x0 = 405;
    const int y0 = 402;
    ExpectCalls(s, 30, {r.drawn.begin() + 3, r.drawn.begin() + 5}, {Add(247), Spin(x0, y0, 0.8, 0, G(0))});
    const int e = 15;  // the first ember's draws
    const int fade = 8 + r.results[e + 3];
    ExpectCalls(s, 30, {r.drawn.begin() + 13, r.drawn.begin() + 15},
                {Add(255 - fade), Spin(316 + r.results[e], 406, 0.35, 0, G(0))});
    EXPECT_EQ(s.work[9999], r.results[12]);
    const int32_t* ember = &s.work[6000];
    EXPECT_EQ(ember[2], 406 + 2 + r.results[e + 2]);
    EXPECT_EQ(ember[3], r.results[e + 1] - 10);
}

// ---- Dex (291 to 295) ----

TEST_F(Members36To39Frames, CleaveAndSunderShareOneAnimation) {
    for (int id : {291, 292}) {
        CSpell& s = Make(id);
        RunFrames(s, 0, 59);
        std::vector<Want> want =
            Join({VeilCalls(170),
                  {Add(360), Spin(320, 240, 1.4, 1.8, G(0)), Spin(320, 240, 2, -1.8, G(0)), Add(450)}});
        for (int g : {1, 2}) {
            for (Want w : {Spin(320, 240, 1.2, 4.8, G(g)), Spin(320, 240, 1.9, -4.8, G(g)),
                           Spin(320, 240, 2.6, 4.8, G(g))})
                want.push_back(w);
        }
        want.push_back(None());
        ExpectFrame(s, 60, want);
        RunFrames(s, 61, 109);
        const std::vector<RecordedCall> last = FrameCalls(s, 110, AnimationOps());
        ExpectCalls(s, 110, {last.end() - 3, last.end()}, {Add(240), White(1), None()});
    }
}

struct DrumCase {
    int id;
    int r, g, b;
};
constexpr DrumCase kDrums[] = {{293, 255, 100, 100}, {294, 255, 100, 255}, {295, 100, 100, 255}};

TEST_F(Members36To39Frames, WarDrumsStandInARowTintedByWhatTheyRaise) {
    for (const DrumCase& d : kDrums) {
        CSpell& s = Make(d.id);
        RunFrames(s, 0, 29);
        std::vector<Want> want = VeilCalls(17);
        // Drum i stands at 320 + 80 cos(10 i deg): 400, 398.79, 395.18 ...
        const int drums[18] = {400, 398, 395, 389, 381, 371, 360, 347, 333,
                               320, 306, 292, 280, 268, 258, 250, 244, 241};
        for (const int x : drums) {
            for (Want w : {Tint(d.r, d.g, d.b), Add(700), Spin(x, 240, 1.5, 1.57, G(0)),
                           Spin(x, 240, 1, 0, G(1)), Spin(x, 240, 1, 0, G(1))})
                want.push_back(w);
        }
        ExpectFrame(s, 30, Join({want, {Tint(255, 255, 255)}, Plays({0, 1, 2, 3}), {None()}}));
        // drum 1 turns onto the ellipse of radius 38, 20 degrees round
        const int x1 = 320 + 35;  // 38 * cos(20 deg) = 35.71
        const int y1 = 240 + 4;   // 38 * sin(20 deg) / 3 = 4.33
        const std::vector<RecordedCall> next = FrameCalls(s, 31, AnimationOps());
        ExpectCalls(s, 31, {next.begin() + 8, next.begin() + 13},
                    {Tint(d.r, d.g, d.b), Add(690), Spin(x1, 240, 1.5, 1.57, G(0)), Spin(x1, y1, 1, 0, G(1)),
                     Spin(x1, y1, 1, 0, G(1))});
        EXPECT_EQ(s.work[5 + 3], 36);
    }
}

// ---- Morrow (296 to 298) ----

TEST_F(Members36To39Frames, DoomStrikeBladesCloseInPairsFromAboveAndBelow) {
    CSpell& s = Make(296);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30,
                Join({VeilCalls(17),
                      {Add(249), Spin(456, 240, 1, 0, G(4)), Add(255), Spin(456, 0, 1, 1.57, G(5)), Add(249),
                       Spin(144, 240, 1, 0, G(4)), Add(255), Spin(144, 0, 1, 1.57, G(5))},
                      Plays({0, 1, 2, 3, 4}),
                      {None()}}));
    RunFrames(s, 31, 34);
    const int32_t* third = &s.work[500 + 5 * 2];
    s.Update(35);
    EXPECT_EQ(third[1], 436);
    EXPECT_EQ(third[2], 480 - 48);
    EXPECT_EQ(third[3], -48);
    EXPECT_EQ(third[4], 150);
    RunFrames(s, 36, 60);
    EXPECT_EQ(s.work[500 + 5 * 13 + 4], 400);
    EXPECT_EQ(s.work[500 + 5 * 14], 0);  // 14 blades in all
}

TEST_F(Members36To39Frames, DoomStrikeSplintersStandWhereTheyFall) {
    CSpell& s = Make(296);
    RunFrames(s, 0, 89);
    const DrawnFrame r = RecordDrawn(s, 90);
    ASSERT_EQ(r.bounds, Repeat({400, 240, 18, 8}, 4));
    for (int j = 0; j < 4; ++j) {
        const int32_t* sp = &s.work[5 * j];
        EXPECT_EQ(sp[1], 300 + 200 - r.results[4 * j]);
        EXPECT_EQ(sp[2], 200 + 15 * j - 180 - r.results[4 * j + 1]);
        EXPECT_EQ(sp[3], 5 + r.results[4 * j + 2]);
        EXPECT_EQ(sp[4], 4 + r.results[4 * j + 3]);
    }
    // the first splinter on its first frame, after the doom's core and columns
    const int32_t* first = &s.work[0];
    const std::vector<RecordedCall> tail = {r.drawn.end() - 13, r.drawn.end()};
    ExpectCalls(s, 90, {tail.begin(), tail.begin() + 2},
                {Add(255 - first[4]), Spin(first[1], first[2], first[3] / 10.0, 0, G(1))});
    ExpectCalls(s, 90, {tail.end() - 5, tail.end()}, {Add(120), White(0), Play(5), Play(6), None()});
}

TEST_F(Members36To39Frames, OldLightCometTrailsAndFreesItsTrailsAtTwenty) {
    CSpell& s = Make(297);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, (std::vector<double>{480, 20, 24, 2, 6}));
    const int y = r.results[0];
    const int x1 = -20 + 20 + r.results[1];
    const int y1 = y + r.results[2] - 12;
    const int rise = 2 + r.results[4];
    ExpectCalls(s, 30, r.drawn,
                Join({VeilCalls(17),
                      {Add(255), Spin(-20, y, 1.1, 0, G(0)), Spin(-20, y, 1.1, 0, G(0)), Add(240),
                       Spin(x1, y1 - rise, 0.6, 0, G(0)), Add(240), White(0)},
                      Plays({0, 1, 3, 2}),
                      {None()}}));
    RunFrames(s, 31, 47);
    EXPECT_EQ(s.work[1000], 19);
    s.Update(48);
    EXPECT_EQ(s.work[1000], 0) << "the first trail is free again";
}

TEST_F(Members36To39Frames, EndOfAgesOpensWithOneBeamTwelveRingsAndOneRay) {
    CSpell& s = Make(298);
    RunFrames(s, 0, 29);
    std::vector<Want> want = Join({VeilCalls(17), {Add(255), Spin(320, 240, 1, kQuarterTurn, G(1))}});
    for (int i = 0; i < 12; ++i) {
        want.push_back(Add(255));
        want.push_back(Spin(320, 240, 0.3, 0, G(0)));
        want.push_back(Spin(320, 240, 0.3, 0, G(0)));
    }
    ExpectFrame(
        s, 30,
        Join({want,
              {Add(255), Spin(320, 240, 1, kQuarterTurn, G(2)), Add(255), Spin(320, 240, 0.5, 0, G(3))},
              Plays({0, 1, 2, 6, 3, 4, 5}),
              {None()}}));
    // ring 0 went out at 160 degrees
    EXPECT_EQ(s.work[1], 320 - 4);          // cos(160 deg) * 5 = -4.70
    EXPECT_EQ(s.work[5000 + 2], 240 + 59);  // sin(90 deg) * 60 = 59.99998, pi being 3.14
}

TEST_F(Members36To39Frames, EndOfAgesFansItsRaysOutAlternately) {
    CSpell& s = Make(298);
    RunFrames(s, 0, 94);
    const int want[6] = {90, 105, 75, 120, 60, 135};
    // the rays of frame 95: 27 of them, after the 169 of the frames before
    RunFrames(s, 95, 95);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.work[5000 + 5 * (169 + i) + 3], want[i]) << i;
    EXPECT_EQ(s.work[5000 + 5 * 195], 2);
    EXPECT_EQ(s.work[5000 + 5 * 196], 0);  // 196 rays in all
    int rings = 0;
    for (int i = 0; i < 500; ++i) rings += s.work[6 * i] > 0 ? 1 : 0;
    EXPECT_EQ(rings, 372);
}

// Frame 30 run twice, as a cut-short animation does: the seed, nettle, drum, comet and ray records of
// fixed index are written again, the first-free pools take one more frame's worth.
struct TwiceCase {
    int id;
    int recordBase, stride, count;  // the pool to count
    int once, twice;                // its live records after frame 30 once and twice
};
constexpr TwiceCase kTwice[] = {
    {281, 0, 5, 3, 1, 1},    {283, 0, 3, 20, 1, 2},     {284, 0, 3, 200, 1, 1},    {287, 200, 6, 500, 8, 8},
    {289, 0, 6, 500, 5, 10}, {289, 6000, 6, 300, 4, 8}, {293, 0, 5, 18, 18, 18},   {296, 500, 5, 20, 2, 4},
    {297, 0, 6, 90, 1, 1},   {298, 0, 6, 500, 12, 24},  {298, 5000, 5, 500, 1, 2},
};

TEST_F(Members36To39Frames, FrameThirtyTwiceWritesFixedRecordsAgainAndFirstFreePoolsOnce) {
    for (const TwiceCase& c : kTwice) {
        for (int times : {1, 2}) {
            CSpell& s = Make(c.id);
            RunFrames(s, 0, 29);
            for (int k = 0; k < times; ++k) s.Update(30);
            int live = 0;
            for (int i = 0; i < c.count; ++i) live += s.work[c.recordBase + c.stride * i] > 0 ? 1 : 0;
            EXPECT_EQ(live, times == 1 ? c.once : c.twice) << "skill " << c.id << " pool " << c.recordBase;
        }
    }
}

}  // namespace
