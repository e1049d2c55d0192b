// Key frames of the skills of members 25 to 27: what each draws where, with which blend and tint, on
// frames whose values their timelines fix; the random draws in their order (positions that depend on a
// draw are taken from the recorded result); and how far the record pools fill. The target is enemy
// slot 1 at (300, 200), and the caster stands in front slot 0, unless a test says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>

#include "battle/factories.h"
#include "support/drawn_frame.h"
#include "support/open_places.h"
#include "support/skill_frames.h"

namespace {

constexpr double DF = 0.017444444444444446;  // degrees to radians, pi taken as 3.14

// The colour tint table.
Want Colour(int c) {
    constexpr int kTints[7][3] = {{255, 100, 100}, {255, 175, 100}, {255, 255, 100}, {175, 255, 100},
                                  {100, 255, 255}, {100, 100, 255}, {255, 100, 255}};
    return Tint(kTints[c][0], kTints[c][1], kTints[c][2]);
}
Want Untint() {
    return Tint(255, 255, 255);
}
Want Flash() {
    return White(1);
}

// How many records of a pool have been taken (age not 0).
int Taken(const CSpell& s, int base, int stride, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += s.work[base + stride * i] != 0 ? 1 : 0;
    return n;
}

std::vector<const RecordedCall*> DrawsOf(const std::vector<RecordedCall>& calls, const CSpell& s, int graph) {
    std::vector<const RecordedCall*> out;
    for (const RecordedCall& c : calls) {
        if (c.op == "DrawGraphRotated" && c.args[4] == s.graph[graph]) out.push_back(&c);
    }
    return out;
}

class Members25To27Frames : public SkillKeyFrames {};

// Lioren's ally skill aims at front slot 2.
class Members25To27AllyFrames : public SkillKeyFrames {
  protected:
    Members25To27AllyFrames() { rig.battle().targetSlot = 2; }
};

// ---- Ragna (226 to 228) ----

TEST_F(Members25To27Frames, BloodAxeRaisesFourteenPillarsAndLoosesTheFirstArrow) {
    SetRandomSeed(226);
    CSpell& s = Make(226);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, (std::vector<double>{200, 100, 5, 7}));  // record 20 is even: it veers right
    std::vector<Want> want = VeilCalls(17);
    // Pillar i at 300 + 80 cos(10 i deg): 380, 378.79, 375.18 ...
    const int pillars[14] = {380, 378, 375, 369, 361, 351, 340, 327, 313, 300, 286, 272, 260, 248};
    for (int i = 0; i < 14; ++i) {
        for (const Want& w : {Colour(i % 7), Add(500), Spin(pillars[i], 240, 1.5, 1.57, G(0))})
            want.push_back(w);
    }
    // Seed 226 draws 117 14 0 3: the arrow is drawn at (400 - 117, 580 - 14) = (283, 566) with speed
    // (0 + 10, -3 - 3) = (10, -6); after its move it stands at (293, 560), its speed worn to (9, -7).
    ASSERT_EQ(r.results, (std::vector<int>{117, 14, 0, 3}));
    for (const Want& w :
         {Untint(), Colour(0), Add(255), Spin(283, 566, 3.5, 0, G(1)), Untint(), Play(0), Play(3), None()})
        want.push_back(w);
    ExpectCalls(s, 30, r.drawn, want);
    const int arrow[6] = {2, 293, 560, 9, -7, 0};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(s.work[120 + k], arrow[k]) << k;
}

// The pillars swing in (80 - age) until frame 79 and out (4 age - 170) from frame 80.
TEST_F(Members25To27Frames, BloodAxePillarsSwingInThenOut) {
    CSpell& s = Make(226);
    RunFrames(s, 0, 30);
    EXPECT_EQ(s.work[1], 378);
    EXPECT_EQ(s.work[3], 8);
    RunFrames(s, 31, 79);
    EXPECT_EQ(s.work[1], 300 + 24);  // 29 cos(392 deg) = 24.65
    s.Update(80);
    EXPECT_EQ(s.work[1], 300 + 29);      // 38 cos(400 deg) = 29.20
    EXPECT_EQ(s.work[5 + 1], 300 + 19);  // pillar 1, 20 degrees on: 38 cos(420 deg) = 19.12
}

// Arrows are loosed on 30, 35, ..., 60 into records 20..26; the births of 65 and 70 find none.
TEST_F(Members25To27Frames, BloodAxeHasSevenArrowsAndEachStrikesAtAgeFifty) {
    CSpell& s = Make(226);
    RunFrames(s, 0, 59);
    EXPECT_EQ(RecordDrawn(s, 60).bounds.size(), 4u);
    RunFrames(s, 61, 64);
    EXPECT_TRUE(RecordDrawn(s, 65).bounds.empty());
    RunFrames(s, 66, 69);
    EXPECT_TRUE(RecordDrawn(s, 70).bounds.empty());
    EXPECT_EQ(Taken(s, 120, 6, 7), 7);
    EXPECT_EQ(s.work[162], 0);
    RunFrames(s, 71, 78);
    const int x = s.work[121];
    const int y = s.work[122];
    EXPECT_EQ(s.work[120], 50);
    const DrawnFrame r = RecordDrawn(s, 79);
    const auto bolts = DrawsOf(r.drawn, s, 2);
    ASSERT_EQ(bolts.size(), 2u);  // only arrow 20 strikes yet
    for (const RecordedCall* c : bolts)
        EXPECT_EQ(c->args, (std::vector<double>{double(x), double(y), 3.0, 1.57, double(s.graph[2]), 1, 0}));
    int pillarsAt240 = 0;
    for (const RecordedCall* c : DrawsOf(r.drawn, s, 0)) {
        if (c->args[0] == x && c->args[2] == 7.0) ++pillarsAt240;
    }
    EXPECT_EQ(pillarsAt240, 2);
    EXPECT_EQ(s.work[122], y + 150);
}

TEST_F(Members25To27Frames, BloodAxeFlashesFromFrameEighty) {
    CSpell& s = Make(226);
    RunFrames(s, 0, 79);
    const DrawnFrame r = RecordDrawn(s, 80);
    ASSERT_GE(r.drawn.size(), 4u);
    ExpectCalls(s, 80, {r.drawn.end() - 5, r.drawn.end()}, {Add(120), Flash(), Play(1), Play(2), None()});
}

TEST_F(Members25To27Frames, WarCryOpensWithPillarsSpiralsAndARisingRing) {
    SetRandomSeed(227);
    CSpell& s = Make(227);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, Repeat({359, 8, 8}, 10));
    std::vector<Want> want = VeilCalls(17);
    // Pillar i at 320 + 20 cos(20 i deg) for the first fourteen, 320 + 120 cos(20 i deg) for the rest.
    const int pillars[28] = {340, 338, 335, 330, 323, 316, 310, 304, 301, 300, 301, 304, 309, 316,
                             340, 379, 411, 432, 439, 432, 412, 380, 341, 299, 260, 228, 207, 200};
    for (int i = 0; i < 28; ++i) {
        want.push_back(Add(500));
        want.push_back(Spin(pillars[i], 240, 1.5, 1.57, G(i < 14 ? 0 : 1)));
    }
    // Seed 227 turns the five lower spirals to 248, 338, 350, 284 and 81 degrees about (320, 440) and the
    // five upper ones to 313, 47, 286, 57 and 96 about (320, 40), on the ellipse of radius 50 a third as
    // tall: 248 degrees is (320 - 18.83, 440 - 15.44).
    ASSERT_EQ((std::vector<int>{r.results[0], r.results[3], r.results[6], r.results[9], r.results[12],
                                r.results[15], r.results[18], r.results[21], r.results[24], r.results[27]}),
              (std::vector<int>{248, 338, 350, 284, 81, 313, 47, 286, 57, 96}));
    const int spirals[2][5][2] = {{{301, 424}, {366, 433}, {369, 437}, {331, 423}, {327, 456}},
                                  {{353, 27}, {354, 52}, {333, 23}, {347, 53}, {314, 56}}};
    for (int half = 0; half < 2; ++half) {
        for (const auto& [x, y] : spirals[half]) {
            want.push_back(Add(249));
            want.push_back(Spin(x, y, 0.8, 0, G(2 + half)));
        }
    }
    want.push_back(Add(8));
    want.push_back(WarpedSquare(G(4), 165, 320, 440, float(0.1 * 30), float(0.01 * 50), float(0.0033 * 50)));
    for (int i = 0; i < 5; ++i) want.push_back(Play(i));
    want.push_back(None());
    ExpectCalls(s, 30, r.drawn, want);
    EXPECT_EQ(s.work[9999], 96);  // the last upper spiral's angle
    // The first lower spiral record after its move: radius 2 spread + 50, two climbs up, 5 degrees on.
    // Climb 7 + 4 and spread 4 + 2: radius 62 at 248 degrees, raised 2 * 11, is (320 - 23.35,
    // 440 - 22 - 19.14) = (296.65, 398.86).
    ASSERT_EQ((std::vector<int>{r.results[1], r.results[2]}), (std::vector<int>{7, 4}));
    const int want100[6] = {2, 296, 398, 248 + 5, 11, 6};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(s.work[600 + k], want100[k]) << k;
}

// Ring k rises from the floor (even k) or sinks from the top (odd k), faster and growing faster the
// later it starts; after frame 60 every one of the seven stands in records 0..6.
TEST_F(Members25To27Frames, WarCryRingsAlternateAndGrow) {
    CSpell& s = Make(227);
    RunFrames(s, 0, 35);
    const int ring1[8] = {2, 320, 46, 0, 6, 57, 7, 1};  // born and drawn on 35
    for (int k = 0; k < 8; ++k) EXPECT_EQ(s.work[9008 + k], ring1[k]) << k;
    const int ring0[8] = {7, 320, 440 - 30, 0, -5, 50 + 6 * 5, 5, 0};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(s.work[9000 + k], ring0[k]) << k;
    RunFrames(s, 36, 119);
    EXPECT_EQ(Taken(s, 9000, 8, 10), 7);
    // 250 births in each spiral's 400 and 500 records.
    EXPECT_EQ(Taken(s, 600, 6, 400), 250);
    EXPECT_EQ(Taken(s, 3000, 6, 500), 250);
    EXPECT_EQ(Taken(s, 0, 7, 56), 28);
}

TEST_F(Members25To27Frames, InfernoRageOpensUnderARedVeilWithTwoBlades) {
    CSpell& s = Make(228);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    EXPECT_TRUE(r.bounds.empty());
    const std::vector<Want> want = {Tint(255, 0, 0),
                                    Alpha(17),
                                    Screen(kGray, 1),
                                    None(),
                                    Untint(),
                                    Add(255),
                                    Spin(360, 80, 0.6, 0.1, G(3)),
                                    Spin(360, 80, 1.0, 0, G(4)),
                                    Spin(360, 80, 1.03, 45 * DF, G(5)),
                                    Add(255),
                                    Spin(280, 80, 0.6, 0.1, G(3)),
                                    Spin(280, 80, 1.0, 0, G(4)),
                                    Spin(280, 80, 1.03, 135 * DF, G(5)),
                                    Play(0),
                                    Play(1),
                                    None()};
    ExpectCalls(s, 30, r.drawn, want);
}

// Blade 0 flies left at 18 px, slowing by 1 on its even ages; blade 1 mirrors it.
TEST_F(Members25To27Frames, InfernoRageBladesSlowOnEverySecondFrame) {
    CSpell& s = Make(228);
    RunFrames(s, 0, 30);
    const int after30[2][5] = {{2, 342, 80, -17, 41}, {2, 298, 80, 17, 139}};
    for (int b = 0; b < 2; ++b) {
        for (int k = 0; k < 5; ++k) EXPECT_EQ(s.work[5 * b + k], after30[b][k]) << b << " " << k;
    }
    s.Update(31);
    const int after31[2][5] = {{3, 325, 80, -17, 37}, {3, 315, 80, 17, 143}};
    for (int b = 0; b < 2; ++b) {
        for (int k = 0; k < 5; ++k) EXPECT_EQ(s.work[5 * b + k], after31[b][k]) << b << " " << k;
    }
    s.Update(32);
    EXPECT_EQ(s.work[1], 308);
    EXPECT_EQ(s.work[3], -16);
    EXPECT_EQ(s.work[5 + 3], 16);
}

// Three fireballs (x then y each) on frame 80, each throwing two sparks (y then size each) a frame while
// the animation lasts: 3 x 2 x 41 spark records by frame 120.
TEST_F(Members25To27Frames, InfernoRageFireballsThrowSparksToBothSides) {
    SetRandomSeed(228);
    CSpell& s = Make(228);
    RunFrames(s, 0, 79);
    const DrawnFrame r = RecordDrawn(s, 80);
    std::vector<double> want = Repeat({200, 160}, 3);
    for (double b : Repeat({80, 6}, 6)) want.push_back(b);
    EXPECT_EQ(r.bounds, want);
    // Seed 228 draws 186 95 for the first fireball: at (186 + 220, 95 + 160) = (406, 255). Its first
    // spark draws 5 1: after its move it is 25 px right, 40 - 5 px below, size 1 + 4 + 2; the second
    // goes 25 px left.
    ASSERT_EQ((std::vector<int>{r.results[0], r.results[1], r.results[6], r.results[7]}),
              (std::vector<int>{186, 95, 5, 1}));
    const int spark0[4] = {2, 431, 290, 7};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.work[1000 + k], spark0[k]) << k;
    EXPECT_EQ(s.work[1000 + 4 + 1], 381);
    RunFrames(s, 81, 120);
    EXPECT_EQ(Taken(s, 1000, 4, 500), 246);
}

TEST_F(Members25To27Frames, InfernoRageColumnSwellsFromFrameEighty) {
    CSpell& s = Make(228);
    RunFrames(s, 0, 99);
    const DrawnFrame r = RecordDrawn(s, 100);
    const auto column = DrawsOf(r.drawn, s, 6);
    ASSERT_EQ(column.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(column[i]->args[1], 100 + 60 * double(i));
        EXPECT_DOUBLE_EQ(column[i]->args[2], 0.15 * 20);
    }
    ExpectCalls(s, 100, {r.drawn.end() - 3, r.drawn.end()}, {Add(0), Flash(), None()});
}

// ---- Osric (231 to 234) ----

TEST_F(Members25To27Frames, ColdHandLandsTwoHitsAboutTheTarget) {
    SetRandomSeed(231);
    CSpell& s = Make(231);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, Repeat({160, 160}, 2));
    std::vector<Want> want = VeilCalls(17);
    // Seed 231 draws 59 82 and 142 41: hits at (380 - 59, 280 - 82) = (321, 198) and (238, 239).
    ASSERT_EQ(r.results, (std::vector<int>{59, 82, 142, 41}));
    for (const auto& [x, y] : {std::pair{321, 198}, {238, 239}}) {
        for (const Want& w : {Add(128), Spin(x, y, 3.5, 0, G(0)), Add(249), Spin(x, y, 1.6, 0, G(0))})
            want.push_back(w);
    }
    for (const Want& w : {Play(0), Play(2), Play(3), None()}) want.push_back(w);
    ExpectCalls(s, 30, r.drawn, want);
}

// A hit's mark holds its size to age 20, then swells by age - 20 a frame.
TEST_F(Members25To27Frames, ColdHandMarksSwellFromAgeTwentyOne) {
    CSpell& s = Make(231);
    RunFrames(s, 0, 49);
    EXPECT_EQ(s.work[0], 21);
    EXPECT_EQ(s.work[3], 17);
    s.Update(50);
    EXPECT_EQ(s.work[3], 19);
    RunFrames(s, 51, 100);
    EXPECT_EQ(Taken(s, 0, 4, 20), 6);
}

TEST_F(Members25To27Frames, ColdHandCutShortTakesTwoMoreHitsOnFrameThirty) {
    CSpell& s = Make(231);
    RunFrames(s, 0, 30);
    RunFrames(s, 30, 30);
    EXPECT_EQ(Taken(s, 0, 4, 20), 4);
}

TEST_F(Members25To27Frames, DrownedChoirSetsEightSoulsAndTheirWisps) {
    CSpell& s = Make(232);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    EXPECT_TRUE(r.bounds.empty());
    std::vector<Want> want = VeilCalls(17);
    std::vector<Want> wisps;
    // Eight wisps 150 px about (300, 200), 45 degrees apart; pi being 3.14, the far ones fall a pixel short.
    const int at[8][2] = {{450, 200}, {406, 306}, {300, 349}, {194, 306},
                          {150, 200}, {193, 94},  {299, 50},  {405, 93}};
    for (int k = 0; k < 8; ++k) {
        const int x = at[k][0];
        const int y = at[k][1];
        for (const Want& w : {Add(255), Spin(x, y, 0.99, 0, G(0)), Spin(x, y, 0.99, 0, G(0))})
            want.push_back(w);
        // The soul moves with its angle before the turn, so its first wisp hangs where it started.
        wisps.push_back(Alpha(2000));
        wisps.push_back(Spin(x, y, 1.0, (45 * k + 3 - 180) * DF, G(1)));
    }
    want.insert(want.end(), wisps.begin(), wisps.end());
    for (const Want& w : {Play(0), Play(1), Play(3), Play(4), None()}) want.push_back(w);
    ExpectCalls(s, 30, r.drawn, want);
}

// The seal grows to frame 94 and holds at 1.5 from 95, where the counter-turning copy joins it.
TEST_F(Members25To27Frames, DrownedChoirSealSettlesOnFrame95) {
    CSpell& s = Make(232);
    RunFrames(s, 0, 93);
    const DrawnFrame r94 = RecordDrawn(s, 94);
    ExpectCalls(s, 94, {r94.drawn.begin() + 3, r94.drawn.begin() + 6},
                {Add(720), Spin(300, 200, 1.4, 0, G(2)), Spin(300, 200, 1.4, 9.4, G(3))});
    EXPECT_NE(r94.drawn[6].args[4], s.graph[3]);
    const DrawnFrame r95 = RecordDrawn(s, 95);
    ExpectCalls(s, 95, {r95.drawn.begin() + 3, r95.drawn.begin() + 7},
                {Add(700), Spin(300, 200, 1.5, 0, G(2)), Spin(300, 200, 1.5, 9.5, G(3)),
                 Spin(300, 200, 1.5, -9.5, G(3))});
}

TEST_F(Members25To27Frames, DrownedChoirUses232TrailDotsAnd152Wisps) {
    CSpell& s = Make(232);
    RunFrames(s, 0, 130);
    EXPECT_EQ(Taken(s, 300, 3, 400), 232);
    EXPECT_EQ(Taken(s, 2000, 4, 200), 152);
}

TEST_F(Members25To27Frames, SoulTideOpensWithTheSealTheFirstWaveAndABurst) {
    SetRandomSeed(233);
    CSpell& s = Make(233);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, (std::vector<double>{359}));
    std::vector<Want> want = VeilCalls(17);
    for (const Want& w : {Add(1600), Spin(320, 240, 1.0, 0, G(2)), Spin(320, 240, 1.0, 3.0, G(3))})
        want.push_back(w);
    // Eight souls 50 px about (320, 240), 45 degrees apart.
    const int at[8][2] = {{370, 240}, {355, 275}, {320, 289}, {284, 275},
                          {270, 240}, {284, 204}, {319, 190}, {355, 204}};
    for (int k = 0; k < 8; ++k) {
        const int x = at[k][0];
        const int y = at[k][1];
        for (const Want& w : {Add(255), Spin(x, y, 1.015, 0, G(0)), Spin(x, y, 1.015, 0, G(0))})
            want.push_back(w);
    }
    for (int j = 0; j < 20; ++j) {
        want.push_back(Add(255));
        want.push_back(Spin(320, 240, 1.0, kOpen, G(4)));
    }
    for (const Want& w : {Play(0), Play(1), Play(2), Play(3), None()}) want.push_back(w);
    ExpectCallsFilled(s, 30, r.drawn, want);
    // Seed 233 draws 71: the burst's rays turn 71, 71 + 5 x 18 = 161 and 71 + 19 x 18 = 413 degrees
    // (rays 0, 5 and 19), each 18 degrees past the one before.
    ASSERT_EQ(r.results, (std::vector<int>{71}));
    const std::vector<Place> rays = PlacesOf(s, r.drawn, 4);
    ASSERT_EQ(rays.size(), 20u);
    EXPECT_DOUBLE_EQ(rays[0].angle, 71 * DF);
    EXPECT_DOUBLE_EQ(rays[5].angle, 161 * DF);
    EXPECT_DOUBLE_EQ(rays[19].angle, 413 * DF);
    for (size_t j = 1; j < rays.size(); ++j)
        EXPECT_NEAR(rays[j].angle - rays[j - 1].angle, 18 * DF, 1e-9) << j;
    // Soul 0 after its move: the centre drifted 16 px along 0 degrees, the soul turned 6 degrees out to 53.
    EXPECT_EQ(s.work[5], 336);
    EXPECT_EQ(s.work[1], 336 + 52);  // 53 cos(6 deg) = 52.71
    EXPECT_EQ(s.work[3], 6);
}

TEST_F(Members25To27Frames, SoulTideFillsItsTrailOnFrame89AndUses360BurstRecords) {
    CSpell& s = Make(233);
    RunFrames(s, 0, 88);
    EXPECT_LT(Taken(s, 600, 3, 800), 800);
    s.Update(89);
    EXPECT_EQ(Taken(s, 600, 3, 800), 800);
    RunFrames(s, 90, 120);
    EXPECT_EQ(Taken(s, 3000, 6, 1000), 360);
    EXPECT_EQ(Taken(s, 0, 8, 64), 48);
}

TEST_F(Members25To27Frames, PyreGhostsOpenWithTheFirstPairOfFlames) {
    CSpell& s = Make(234);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    EXPECT_TRUE(r.bounds.empty());
    std::vector<Want> want =
        Join(VeilCalls(17), {Add(0), Spin(320, 240, 1.2, 1.5, G(4)), Spin(320, 240, 3.0, 2.1, G(4)),
                             Spin(320, 240, 1.7, -1.8, G(5)), Spin(320, 240, 2.4, -1.2, G(5)), Add(0),
                             Spin(320, 240, 1.0, -2.4, G(6))});
    // The two flames stand on the ring of 150 about (320, 240) at 90 and 84 degrees: 150 x (0.00080,
    // 1.00000) and 150 x (0.10527, 0.99444), truncated, worked once.
    const int spots[2][2] = {{320, 389}, {335, 389}};
    for (int n = 0; n < 2; ++n) {
        const int x = spots[n][0], y = spots[n][1];
        for (const Want& w : {Add(2400), Spin(x, y, 0.5, 0, G(2 * n)), Spin(x, y, 0.5, 0, G(2 * n)),
                              Alpha(12), Spin(x, y, 0.5, 0, G(2 * n + 1))})
            want.push_back(w);
    }
    for (const Want& w : {Play(0), Play(1), None()}) want.push_back(w);
    ExpectCalls(s, 30, r.drawn, want);
    EXPECT_EQ(s.work[3], -270);
    EXPECT_EQ(s.work[5 + 3], 84);
    EXPECT_EQ(s.work[9999], 1);
}

// On the frame a flame's age goes from 19 to 20 it is drawn both ways; it then flies off.
TEST_F(Members25To27Frames, PyreGhostsFlameTurnsFromGatheringToFlyingWithinOneFrame) {
    CSpell& s = Make(234);
    RunFrames(s, 0, 47);
    const int x = s.work[1], y = s.work[2];
    const DrawnFrame r = RecordDrawn(s, 48);
    ExpectCalls(s, 48, {r.drawn.begin() + 10, r.drawn.begin() + 18},
                {Add(2040), Spin(x, y, 0.5, 0, G(0)), Spin(x, y, 0.5, 0, G(0)), Alpha(228),
                 Spin(x, y, 0.5, 0, G(1)), Add(2040), Spin(x, y, 0.5, 0, G(0)), Spin(x, y, 0.5, 0, G(0))});
    EXPECT_EQ(s.work[0], 21);
    EXPECT_EQ(s.work[4], 2);
    s.Update(49);
    EXPECT_EQ(s.work[2], y);  // 2 sin(-270 deg) = 1.999994 truncates to 1, and half of it to nothing
    RunFrames(s, 50, 140);
    EXPECT_EQ(Taken(s, 0, 5, 300), 222);
}

// ---- Lioren (236 to 240) ----

TEST_F(Members25To27Frames, CourtGlamourOpensWithTwoSparksTwoSpattersAndTheStar) {
    SetRandomSeed(236);
    CSpell& s = Make(236);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, Repeat({200, 100, 12, 10}, 2));
    const int x1 = 439, y1 = 47;  // 120 px from (320, 60) at -6 degrees: (439.34, 47.46)
    std::vector<Want> want =
        Join(VeilCalls(17), {Add(255), Colour(2), Spin(380, 60, 0.16, -60 * DF, G(0)),
                             Spin(380, 60, 0.16, -60 * DF, G(0)), Add(255), Colour(5),
                             Spin(x1, y1, 0.16, 54 * DF, G(0)), Spin(x1, y1, 0.16, 54 * DF, G(0)), Untint()});
    // Seed 236 draws 69 15 4 5 and 68 39 2 10: spatters at (420 - 69, 110 - 15) = (351, 95) and
    // (420 - 68, 110 - 39) = (352, 71).
    ASSERT_EQ(r.results, (std::vector<int>{69, 15, 4, 5, 68, 39, 2, 10}));
    for (const auto& [x, y] : {std::pair{351, 95}, {352, 71}}) {
        for (const Want& w : {Add(255), Colour(2), Spin(x, y, 1, 0, G(2))}) want.push_back(w);
    }
    for (const Want& w : {Untint(), Add(0), Spin(320, 60, 0.3, 3.0, G(1)), Spin(320, 60, 0.3, -3.0, G(1)),
                          Play(0), Play(1), Play(2), None(255)})
        want.push_back(w);
    ExpectCalls(s, 30, r.drawn, want);
    // The spatter falls faster each frame: its fall 5 - 8 = -3 one faster, -2.
    EXPECT_EQ(s.work[5004], -2);
}

TEST_F(Members25To27Frames, CourtGlamourStarBurstsOpenOnFrame110) {
    CSpell& s = Make(236);
    RunFrames(s, 0, 109);
    const DrawnFrame r = RecordDrawn(s, 110);
    ExpectCalls(s, 110, {r.drawn.end() - 10, r.drawn.end()},
                {Add(160), Spin(320, 60, 0.78, 11.0, G(1)), Spin(320, 60, 1.1, -11.0, G(1)), Add(0),
                 Spin(320, 60, 0.3, 11.0, G(1)), Spin(320, 60, 0.3, -11.0, G(1)), Add(0), Flash(), Play(3),
                 None(255)});
}

TEST_F(Members25To27Frames, CourtGlamourUses202RecordsOfEachPool) {
    CSpell& s = Make(236);
    RunFrames(s, 0, 130);
    EXPECT_EQ(Taken(s, 0, 6, 500), 202);
    EXPECT_EQ(Taken(s, 5000, 6, 500), 202);
}

TEST_F(Members25To27AllyFrames, EnchantBurstsThirtySparksFromTheAllysCard) {
    CSpell& s = Make(237);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, Repeat({359}, 30));
    std::vector<Want> want = VeilCalls(17);
    for (int i = 0; i < 30; ++i) {
        for (const Want& w : {Add(12), Spin(470, 406, 0.5, 0, G(0)), Spin(470, 406, 0.5, 0, G(0))})
            want.push_back(w);
    }
    for (const Want& w : {Play(0), Play(1), None()}) want.push_back(w);
    ExpectCalls(s, 30, r.drawn, want);
    // Each spark flies 18 + 17 + ... + 2 px along its direction (drawn under the fixture's seed), each
    // step truncated, then holds; worked once in a scratch program (85 degrees: cos 0.08790 gives one
    // px a step from speed 12 down, 7 px in all; sin 0.99613 gives speed - 1 a step, 153 px).
    const int sparks[30][3] = {
        {85, 477, 559},  {59, 551, 542},  {324, 599, 314}, {248, 414, 258}, {223, 354, 298}, {73, 511, 559},
        {11, 623, 430},  {221, 349, 304}, {359, 623, 406}, {72, 514, 559},  {128, 374, 532}, {129, 371, 531},
        {316, 584, 296}, {143, 344, 501}, {13, 623, 436},  {180, 317, 406}, {102, 443, 559}, {321, 593, 307},
        {2, 623, 406},   {196, 317, 368}, {150, 332, 487}, {213, 335, 322}, {26, 614, 472},  {124, 383, 538},
        {123, 386, 541}, {36, 599, 497},  {34, 602, 493},  {332, 611, 334}, {269, 470, 253}, {94, 466, 559}};
    RunFrames(s, 31, 58);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(r.results[i], sparks[i][0]) << i;
        EXPECT_EQ(s.work[5 * i + 1], sparks[i][1]) << i;
        EXPECT_EQ(s.work[5 * i + 2], sparks[i][2]) << i;
        EXPECT_EQ(s.work[5 * i + 3], 1) << i;
    }
}

TEST_F(Members25To27AllyFrames, EnchantRingsOpenAtTheSparksOnFrame59) {
    CSpell& s = Make(237);
    RunFrames(s, 0, 58);
    const int x = s.work[1], y = s.work[2], d = s.work[4];
    const DrawnFrame r = RecordDrawn(s, 59);
    ExpectCalls(s, 59, {r.drawn.begin() + 3, r.drawn.begin() + 10},
                {Add(900), Spin(x, y, 0.5, 0, G(0)), Spin(x, y, 0.5, 0, G(0)), Add(0),
                 Spin(x, y, 0.3, 3.0, G(1)), Add(0), Spin(x, y, 0.3, (d - 45) * DF, G(2))});
    ExpectCalls(s, 59, {r.drawn.end() - 5, r.drawn.end()},
                {Add(90), Spin(470, 406, 0.55, 5.9, G(3)), Spin(470, 406, 1.0, 5.9, G(3)),
                 Spin(470, 406, 1.45, 5.9, G(3)), None()});
}

TEST_F(Members25To27Frames, GildedFlameOpensWithFourSparksOnTheRingAndTwoFans) {
    CSpell& s = Make(238);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    EXPECT_TRUE(r.bounds.empty());
    // Points of the ring of 150 about (320, 60), truncated, worked once: 90 degrees (cos 0.00080, sin
    // 1.00000), 84 (0.10527, 0.99444), 1890 (0.01672, 0.99986) and -1716 (0.08942, 0.99599).
    std::vector<Want> want = VeilCalls(17);
    for (const auto& [x, y] : {std::pair{320, 209}, {335, 209}}) {
        for (const Want& w : {Add(2400), Spin(x, y, 0.5, 0, G(0)), Spin(x, y, 0.5, 0, G(0)), Alpha(12),
                              Spin(x, y, 0.5, 0, G(1))})
            want.push_back(w);
    }
    // The outward group counts its angles with the record's number in the whole table (300 and 301):
    // 6 x 300 + 90 = 1890 and 90 - 6 x 301 = -1716 degrees.
    for (const auto& [x, y] : {std::pair{322, 209}, {333, 209}}) {
        want.push_back(Add(2400));
        want.push_back(Spin(x, y, 1.04, 0, G(0)));
    }
    for (int x : {60, 580}) {
        for (const Want& w :
             {Add(255), Colour(0), Spin(x, 60, 0.16, 90 * DF, G(2)), Spin(x, 60, 0.16, 90 * DF, G(2))})
            want.push_back(w);
    }
    want.push_back(Untint());
    want.push_back(Add(2400));
    for (int x : {60, 60, 580, 580}) want.push_back(Spin(x, 60, 1, 0, G(0)));
    for (const Want& w : {Play(0), Play(1), Play(2), Play(3), None()}) want.push_back(w);
    ExpectCalls(s, 30, r.drawn, want);
    EXPECT_EQ(s.work[3], -90);
    EXPECT_EQ(s.work[5 + 3], 264);
    EXPECT_EQ(s.work[1500 + 3], 1890);
    EXPECT_EQ(s.work[1505 + 3], 90 - 6 * 301);
}

TEST_F(Members25To27Frames, GildedFlameUses242OfEachGroupAnd50Fans) {
    CSpell& s = Make(238);
    RunFrames(s, 0, 150);
    EXPECT_EQ(Taken(s, 0, 5, 300), 242);
    EXPECT_EQ(Taken(s, 1500, 5, 300), 242);
    EXPECT_EQ(Taken(s, 3600, 6, 100), 50);
}

TEST_F(Members25To27Frames, RoseThornsSetsThirtySixStarsAndTheFirstSwirl) {
    SetRandomSeed(239);
    CSpell& s = Make(239);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, Repeat({359}, 50));
    std::vector<Want> want = VeilCalls(17);
    // Two turns of 60 px about (320, 240), 20 degrees apart; pi being 3.14, the second turn lags a little.
    const int at[36][2] = {{380, 240}, {376, 260}, {365, 278}, {350, 291}, {330, 299}, {309, 299},
                           {290, 291}, {274, 278}, {263, 260}, {260, 240}, {263, 219}, {273, 201},
                           {289, 188}, {309, 180}, {330, 180}, {349, 187}, {365, 201}, {376, 219},
                           {379, 239}, {376, 260}, {366, 278}, {350, 291}, {330, 299}, {309, 299},
                           {290, 292}, {274, 278}, {263, 260}, {260, 240}, {263, 219}, {273, 201},
                           {289, 188}, {309, 180}, {330, 180}, {349, 187}, {365, 201}, {376, 219}};
    for (int i = 0; i < 36; ++i) {
        const int x = at[i][0], y = at[i][1];
        want.push_back(Add(1400));
        want.push_back(i < 18 ? Spin(x, y, 4.9, (20 * i - 90) * DF, G(2))
                              : Spin(x, y, 0.4, (20 * i) * DF, G(3)));
    }
    for (int k = 0; k < 50; ++k) {
        for (const Want& w : {Tint(255, 100, 100), Add(1400), Spin(320, 240, 0.13, 3.0, G(4)), Untint()})
            want.push_back(w);
    }
    for (const Want& w : {Play(0), Play(1), Play(2), Play(3), None()}) want.push_back(w);
    ExpectCalls(s, 30, r.drawn, want);
    // Swirls of frame 40 turn the other way.
    RunFrames(s, 31, 40);
    EXPECT_EQ(s.work[1000 + 6 * 50 + 5], 1);
    EXPECT_EQ(s.work[1000 + 5], 0);
    // Seed 239 draws 248 for the first swirl, turned 5 degrees on each of its 11 frames: 303.
    ASSERT_EQ(r.results[0], 248);
    EXPECT_EQ(s.work[1000 + 3], 303);
}

TEST_F(Members25To27Frames, MasterpieceOpensWithSevenOrbsAndTheFirstRain) {
    CSpell& s = Make(240);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    EXPECT_TRUE(r.bounds.empty());
    const int orbs[7][2] = {{230, 230}, {260, 220}, {290, 210}, {320, 200},
                            {350, 210}, {380, 220}, {410, 230}};
    std::vector<Want> want = Join(VeilCalls(17), {Add(2400)});
    for (int c = 0; c < 7; ++c) {
        want.push_back(Colour(c));
        want.push_back(Spin(orbs[c][0], orbs[c][1], 1.5, 3.0, G(0)));
    }
    for (const Want& w : {Untint(), Add(255), Spin(320, 200, 0.5, 0, G(1))}) want.push_back(w);
    for (int k = 0; k < 12; ++k) {
        const int deg = k < 6 ? 30 + 60 * k : 60 * (k - 6) - 30;
        for (const Want& w : {Add(2400), Colour(0), Spin(320, -100, 0.4, deg * DF, G(3))}) want.push_back(w);
    }
    for (const Want& w : {Untint(), Untint(), Play(0), Play(1), Play(3), Play(4), Play(7), Play(5), None()})
        want.push_back(w);
    ExpectCalls(s, 30, r.drawn, want);
}

// A shot leaving the screen at a side or the top turns once, towards the bottom centre.
TEST_F(Members25To27Frames, MasterpieceShotsTurnOnceTowardsTheBottomCentre) {
    CSpell& s = Make(240);
    RunFrames(s, 0, 50);
    EXPECT_EQ(s.work[7 * 62 + 3], 390);  // orb 6's last shot
    // Every turn in order (frame, shot, where it left the screen, its new heading towards (320, 480) in
    // truncated degrees of pi 3.14), worked once in a scratch program; e.g. shot 31 on 72 leaves at
    // (320, -30) and turns straight down, 90.
    const int turns[63][5] = {
        {72, 31, 320, -30, 90},  {73, 22, 290, -30, 86},  {73, 40, 350, -30, 93},  {74, 13, 260, -30, 83},
        {74, 30, 195, -25, 76},  {74, 32, 445, -25, 103}, {74, 49, 380, -30, 96},  {75, 1, -30, 230, 35},
        {75, 4, 230, -30, 80},   {75, 21, 160, -24, 72},  {75, 23, 420, -24, 101}, {75, 39, 220, -24, 78},
        {75, 41, 480, -24, 107}, {75, 58, 410, -30, 100}, {75, 61, 670, 230, 144}, {76, 12, 125, -23, 68},
        {76, 14, 395, -23, 98},  {76, 48, 245, -23, 81},  {76, 50, 515, -23, 111}, {77, 0, -22, 370, 17},
        {77, 2, -22, 90, 48},    {77, 3, 90, -22, 65},    {77, 5, 370, -22, 95},   {77, 57, 270, -22, 84},
        {77, 59, 550, -22, 114}, {77, 60, 662, 90, 131},  {77, 62, 662, 370, 162}, {78, 10, -30, 220, 36},
        {78, 52, 670, 220, 143}, {81, 9, -28, 380, 16},   {81, 11, -28, 60, 50},   {81, 19, -30, 210, 37},
        {81, 43, 670, 210, 142}, {81, 51, 668, 60, 129},  {81, 53, 668, 380, 164}, {84, 18, -25, 385, 15},
        {84, 20, -25, 35, 52},   {84, 28, -30, 200, 38},  {84, 34, 670, 200, 141}, {84, 42, 665, 35, 127},
        {84, 44, 665, 385, 164}, {87, 25, 670, 210, 142}, {87, 27, -22, 390, 14},  {87, 29, -22, 10, 53},
        {87, 33, 662, 10, 126},  {87, 35, 662, 390, 165}, {87, 37, -30, 210, 37},  {90, 16, 670, 220, 143},
        {90, 46, -30, 220, 36},  {91, 24, 668, 0, 126},   {91, 26, 668, 420, 170}, {91, 36, -28, 420, 9},
        {91, 38, -28, 0, 54},    {93, 7, 670, 230, 144},  {93, 55, -30, 230, 35},  {94, 15, 665, -5, 125},
        {94, 17, 665, 445, 174}, {94, 45, -25, 445, 5},   {94, 47, -25, -5, 54},   {97, 6, 662, -10, 124},
        {97, 8, 662, 470, 178},  {97, 54, -22, 470, 1},   {97, 56, -22, -10, 55}};
    size_t turned = 0;
    for (int f = 51; f <= 150; ++f) {
        int before[63];
        for (int i = 0; i < 63; ++i) before[i] = s.work[7 * i + 6];
        s.Update(f);
        for (int i = 0; i < 63; ++i) {
            const int32_t* v = &s.work[7 * i];
            if (before[i] == 1 || v[6] == 0) continue;
            EXPECT_TRUE(v[1] < -20 || v[1] > 660 || v[2] < -20) << i;
            ASSERT_LT(turned, std::size(turns)) << "a turn more than worked, shot " << i << " on " << f;
            const int* want = turns[turned++];
            EXPECT_EQ((std::vector<int>{f, i, v[1], v[2], v[3]}), std::vector<int>(want, want + 5));
        }
    }
    EXPECT_EQ(turned, std::size(turns));
    EXPECT_EQ(Taken(s, 1000, 6, 1000), 732);
}

}  // namespace
