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
#include "support/open_places.h"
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
    SetRandomSeed(281);
    CSpell& s = Make(281);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, (std::vector<double>{80, 80, 4, 4}));
    // Seed 281 draws 49 12 0 3: the seed at (340 - 49, 240 - 12) = (291, 228), stepping (2 - 0, 2 - 3) =
    // (2, -1) a frame.
    ASSERT_EQ(r.results, (std::vector<int>{49, 12, 0, 3}));
    ExpectCalls(
        s, 30, r.drawn,
        Join({VeilCalls(17), {Add(255), Spin(291, 228, 2 - 0.06, 0, G(0))}, Plays({0, 1}), {None()}}));
    EXPECT_EQ(s.work[0], 2);
    EXPECT_EQ(s.work[1], 293);
    EXPECT_EQ(s.work[2], 227);
}

TEST_F(Members36To39Frames, ThornlingSeedBurstsIntoFortyPetalsOnFrame48AndBloomsNext) {
    SetRandomSeed(281);
    CSpell& s = Make(281);
    RunFrames(s, 0, 47);
    const DrawnFrame burst = RecordDrawn(s, 48);
    EXPECT_EQ(burst.bounds, Repeat({12, 12, 5}, 40));
    EXPECT_EQ(CountDraws(burst.drawn, s, 4, 9), 40);
    EXPECT_EQ(CountDraws(burst.drawn, s, 0, 0), 2);  // the first seed's last flight and the second's
    // Seed 281 sows the first seed at (291, 228) stepping (2, -1): nineteen steps, frames 30 to 48, bring
    // it to (291 + 38, 228 - 19).
    const int x = 329;
    const int y = 209;
    EXPECT_EQ((std::vector<int>{s.work[1], s.work[2]}), (std::vector<int>{x, y}));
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
    // Seed 282: the first mote draws 313 0 1 1, at 313 degrees, rising 0 + 5 and spreading 1 + 2 a frame,
    // picture 4 + 1; the fifth mote's angle is 22; the first spray's x step draw 20.
    ASSERT_EQ(r.results, (std::vector<int>{313, 0,  1, 1, 97, 3,  1, 4,  333, 8, 3, 4,  215, 1, 2,
                                           1,   22, 6, 4, 4,  20, 0, 18, 1,   7, 0, 13, 1,   9, 2}));
    const int x0 = 353;  // 320 + 50 cos(313 deg) = 320 + 34.00
    const int y0 = 325;  // 338 + 50 sin(313 deg) / 3 = 338 - 12.22
    // veil, ring, stem, then the first mote drawn where it was born
    ExpectCalls(s, 60, {r.drawn.begin() + 7, r.drawn.begin() + 9}, {Add(249), Spin(x0, y0, 1.2, 0, G(5))});
    EXPECT_EQ(s.work[0], 2);
    EXPECT_EQ(s.work[1], 358);           // radius 2 * 3 + 50 = 56: 320 + 56 cos(313 deg) = 320 + 38.08
    EXPECT_EQ(s.work[2], 314);           // 338 - 2 * 5 - 56 * 0.731 / 3 = 328 - 13.69
    EXPECT_EQ(s.work[3], 318);           // 313 + 5
    EXPECT_EQ(s.work[9999], 22);         // the fifth mote's angle
    EXPECT_EQ(s.work[7 * 500 + 3], -8);  // the first spray's x step: 12 - 20
}

TEST_F(Members36To39Frames, BloomOpensABlossomThatScattersThirtyPetals) {
    SetRandomSeed(283);
    CSpell& s = Make(283);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, Concat({400, 360}, Repeat({12, 12, 5}, 30)));
    // Seed 283 draws 116 207: the blossom at (116 + 120, 207 + 60) = (236, 267). Each petal then draws
    // its x step, y step and picture: petal 0 draws 7 0 0 (picture 4 + 0), petal 13 draws 4 1 5 and
    // petal 29 draws 0 4 5 (both picture 4 + 5). The other pictures are left open and held to 4..9 below.
    ASSERT_EQ((std::vector<int>{r.results[0], r.results[1]}), (std::vector<int>{116, 207}));
    ASSERT_EQ((std::vector<int>(r.results.begin() + 2, r.results.begin() + 5)), (std::vector<int>{7, 0, 0}));
    ASSERT_EQ((std::vector<int>(r.results.begin() + 41, r.results.begin() + 44)),
              (std::vector<int>{4, 1, 5}));
    ASSERT_EQ((std::vector<int>(r.results.end() - 3, r.results.end())), (std::vector<int>{0, 4, 5}));
    const int x = 236, y = 267;
    std::vector<Want> want = Join({VeilCalls(17),
                                   {Add(249), Spin(x, y, 0.24, 2.1, G(0)), Spin(x, y, 0.24, 2.1, G(0)),
                                    Add(230), Spin(x, y, 1.01, 0, G(10)), Add(568),
                                    Spin(x, y, 1.3, 0.1, G(11)), Add(560), Spin(x, y, 1.04, 0.1, G(11))}});
    const size_t petals = want.size();
    for (int k = 0; k < 30; ++k) {
        want.push_back(Add(249));
        want.push_back(Spin(x, y, 1, 0, kOpen));
    }
    want[petals + 1] = Spin(x, y, 1, 0, G(4));
    want[petals + 2 * 13 + 1] = Spin(x, y, 1, 0, G(9));
    want[petals + 2 * 29 + 1] = Spin(x, y, 1, 0, G(9));
    ExpectCallsFilled(s, 30, r.drawn, Join({want, Plays({0, 1, 2, 3, 4, 5, 6}), {None()}}));
    ASSERT_GE(r.drawn.size(), petals + 60);
    for (size_t k = 0; k < 30; ++k) {
        const double g = r.drawn[petals + 2 * k + 1].args[4];
        bool piece = false;
        for (int i = 4; i <= 9; ++i) piece = piece || g == s.graph[i];
        EXPECT_TRUE(piece) << "petal " << k << " draws picture " << g;
    }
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
    SetRandomSeed(284);
    CSpell& s = Make(284);
    RunFrames(s, 0, 19);
    ExpectFrame(s, 20, {Add(0), Spin(320, 240, 8, 4.0, G(3)), Play(0), None()});
    RunFrames(s, 21, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, (std::vector<double>{6, 359}));
    // Seed 284 draws 1 65: the first ray is 1 + 3 long, drawn at age 1 at scale 0.1 x 4 x 1 = 0.4 (the
    // double 0.4 itself), turned 65 degrees.
    ASSERT_EQ(r.results, (std::vector<int>{1, 65}));
    ExpectCalls(s, 30, r.drawn,
                Join({VeilCalls(17),
                      {Add(150), Spin(320, 240, 8 - 0.39 * 10, 6.0, G(3)), Add(24),
                       Spin(320, 240, 0.4, 65 * kOneDegree, G(2)), Play(1), None()}}));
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
    SetRandomSeed(284);
    CSpell& s = Make(284);
    RunFrames(s, 0, 69);
    const DrawnFrame r = RecordDrawn(s, 70);
    // the ray of frame 69 is not drawn on 70 (no ray frame); the swirl of frame 70 is
    ASSERT_EQ(r.bounds, (std::vector<double>{359, 4, 1, 2}));
    // Seed 284 draws 283 1 0 1 on frame 70: the swirl at 283 degrees spins 1 + 1 = 2, its sign roll 0
    // keeps it turning forward, picture 1; one frame on it stands at 285.
    ASSERT_EQ(r.results, (std::vector<int>{283, 1, 0, 1}));
    EXPECT_EQ(s.work[1000], 2);
    EXPECT_EQ(s.work[1001], 285);
    EXPECT_EQ(s.work[1002], 2);
    EXPECT_EQ(s.work[1003], 1);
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
    // Seed 287 draws angle, reach, spin and sign roll for each nettle: nettle 0 draws 351 9 1 1, nettle 7
    // 313 7 3 0 (10 + 7 out, spin 3 kept forward). The six between are left open and held to 0..360.
    ASSERT_EQ(r.results, (std::vector<int>{351, 9, 1, 1, 66,  9, 2, 0, 9,   1, 3, 1, 1,   6, 3, 1,
                                           261, 9, 4, 1, 116, 7, 1, 0, 163, 9, 0, 1, 313, 7, 3, 0}));
    std::vector<Want> want = Join({VeilCalls(17), {Add(255), Spin(320, 240, 0.2, 2.4, G(0))}});
    for (int k = 0; k < 8; ++k) {
        want.push_back(Add(250));
        want.push_back(Spin(320, 240, 0.7, kOpen, G(1)));
    }
    want[6] = Spin(320, 240, 0.7, 351 * kOneDegree, G(1));
    want[6 + 2 * 7] = Spin(320, 240, 0.7, 313 * kOneDegree, G(1));
    ExpectCallsFilled(s, 30, r.drawn, Join({want, Plays({0, 1, 2}), {None()}}));
    ASSERT_GE(r.drawn.size(), 6u + 16);
    for (size_t k = 0; k < 8; ++k) {
        const double degrees = r.drawn[6 + 2 * k].args[3] / kOneDegree;
        EXPECT_TRUE(degrees >= -1e-9 && degrees <= 360 + 1e-9) << "nettle " << k << " at " << degrees;
    }
    const int32_t* n = &s.work[200 + 6 * 7];
    EXPECT_EQ(n[0], 2);
    EXPECT_EQ(n[1], 320 + 11);  // cos(313 deg) * 17 = 11.56
    EXPECT_EQ(n[3], 316);       // 313 + 3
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
    // Seed 289: the first spiral point at 7 degrees: (356 + 49.63, 400 + 2.03); the fifth at 326. The
    // first ember draws 17 11 1 1: at 202 + 114 + 17 = 333 across, stepping 11 - 10 = 1 across and
    // 2 + 1 = 3 down, fading 8 + 1 = 9 from 255.
    ASSERT_EQ(r.results, (std::vector<int>{7,  5, 3, 146, 8,  1, 271, 0,  0, 35, 4, 3,  326, 2, 4, 17,
                                           11, 1, 1, 70,  17, 2, 4,   20, 7, 1,  1, 50, 13,  1, 3}));
    const int x0 = 405;
    const int y0 = 402;
    ExpectCalls(s, 30, {r.drawn.begin() + 3, r.drawn.begin() + 5}, {Add(247), Spin(x0, y0, 0.8, 0, G(0))});
    ExpectCalls(s, 30, {r.drawn.begin() + 13, r.drawn.begin() + 15},
                {Add(246), Spin(333, 406, 0.35, 0, G(0))});
    EXPECT_EQ(s.work[9999], 326);
    const int32_t* ember = &s.work[6000];
    EXPECT_EQ(ember[1], 334);  // 333 + 1
    EXPECT_EQ(ember[2], 409);  // 406 + 3
    EXPECT_EQ(ember[3], 1);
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
    SetRandomSeed(296);
    CSpell& s = Make(296);
    RunFrames(s, 0, 89);
    const DrawnFrame r = RecordDrawn(s, 90);
    ASSERT_EQ(r.bounds, Repeat({400, 240, 18, 8}, 4));
    // Seed 296 draws x, y, size and fade for each splinter: 109 121 13 7 puts splinter 0 at
    // (300 + 200 - 109, 200 - 180 - 121) = (391, -101), size 5 + 13 = 18, fade 4 + 7 = 11; 379 163 10 1
    // puts splinter 3 at (500 - 379, 200 + 45 - 180 - 163) = (121, -98), size 15, fade 5.
    ASSERT_EQ(r.results, (std::vector<int>{109, 121, 13, 7, 299, 216, 3, 8, 355, 16, 2, 5, 379, 163, 10, 1}));
    EXPECT_EQ((std::vector<int>(s.work + 1, s.work + 5)), (std::vector<int>{391, -101, 18, 11}));
    EXPECT_EQ((std::vector<int>(s.work + 16, s.work + 20)), (std::vector<int>{121, -98, 15, 5}));
    // Every splinter within 200 across of the foe, 180 to 420 above its row (15 lower per splinter), and
    // its size and fade inside their draws' bands.
    for (int j = 0; j < 4; ++j) {
        const int32_t* sp = &s.work[5 * j];
        const int row = 200 + 15 * j;
        EXPECT_TRUE(sp[1] >= 100 && sp[1] <= 500) << j;
        EXPECT_TRUE(sp[2] >= row - 420 && sp[2] <= row - 180) << j;
        EXPECT_TRUE(sp[3] >= 5 && sp[3] <= 23) << j;
        EXPECT_TRUE(sp[4] >= 4 && sp[4] <= 12) << j;
    }
    // the first splinter on its first frame, after the doom's core and columns: alpha 255 - 11, scale
    // 18 / 10
    const std::vector<RecordedCall> tail = {r.drawn.end() - 13, r.drawn.end()};
    ExpectCalls(s, 90, {tail.begin(), tail.begin() + 2}, {Add(244), Spin(391, -101, 1.8, 0, G(1))});
    ExpectCalls(s, 90, {tail.end() - 5, tail.end()}, {Add(120), White(0), Play(5), Play(6), None()});
}

TEST_F(Members36To39Frames, OldLightCometTrailsAndFreesItsTrailsAtTwenty) {
    SetRandomSeed(297);
    CSpell& s = Make(297);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, (std::vector<double>{480, 20, 24, 2, 6}));
    // Seed 297 draws 353 7 13 0 6: the comet enters at (-20, 353) and steps (20 + 7, 13 - 12) to
    // (7, 354), where its trail starts rising 6 + 2 = 8 a frame, drawn at age 1 at 354 - 8 = 346.
    ASSERT_EQ(r.results, (std::vector<int>{353, 7, 13, 0, 6}));
    ExpectCalls(s, 30, r.drawn,
                Join({VeilCalls(17),
                      {Add(255), Spin(-20, 353, 1.1, 0, G(0)), Spin(-20, 353, 1.1, 0, G(0)), Add(240),
                       Spin(7, 346, 0.6, 0, G(0)), Add(240), White(0)},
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
