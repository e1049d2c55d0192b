// Whole key frames of the skills of members 0 to 2 (skills 1 to 12): on frames where a timeline's pieces
// start, overlap and end, every drawing, blending, tint and sound call of the frame in order. Random
// frames are written from the draws they record, or from the records as they stand before the frame.
// The target is enemy slot 1 at (300, 200) unless a test says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/factories.h"
#include "platform/platform.h"
#include "support/drawn_frame.h"
#include "support/open_places.h"
#include "support/skill_angles.h"
#include "support/skill_frames.h"
#include "support/worked_numbers.h"

namespace {

class KeyFrames0To2 : public SkillKeyFrames {
  protected:
    KeyFrames0To2() { SetRandomSeed(17); }
    // Entry i of record `index` of a pool of `stride` ints from work[base].
    int Rec(int base, int stride, int index, int i) const { return spell->work[base + stride * index + i]; }
};

// ---- Call words ----

Want About(double x, double y, double c, double k, double a, double g) {
    return Pivot(x, y, c, c, k, a, g);
}

Want Quad(double g, float h, double x, double y, double a, double sx, double sy) {
    return WarpedSquare(g, h, float(x), float(y), float(a), float(sx), float(sy));
}

}  // namespace

// ---- Arden (1 to 5) ----

// The core turns in from 30; the satellites, swirls and bursts overlap through 100 to 199; the core's
// spin and the rings of 160 grow to the last frame, under a flash that rises from 200.
TEST_F(KeyFrames0To2, SpiritBladeOpensOverlapsAndEnds) {
    CSpell& s = Make(1);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30,
                Join({VeilCalls(17),
                      {Add(0), Spin(300, 200, 1, std::pow(50.0, 1.7) * kOneDegree, G(2)), Add(255)},
                      {Play(0), None()}}));
    RunFrames(s, 31, 119);
    ExpectFrame(s, 120,
                Join({VeilCalls(170),
                      {Add(1260), Spin(300, 200, 1, 0, G(2))},
                      {Add(255), Spin(300, 120, 0.6, 0, G(2)), Add(255), Spin(380, 200, 0.6, 0, G(2))},
                      {Add(255), About(280, 276, 50, 1, 2.8, G(0)), About(224, 180, 150, 2, 0, G(0))},
                      {Add(-245), Spin(300, 120, 2.6, 0, G(2)), Spin(300, 120, 5.6, 0, G(2)), Add(0),
                       Spin(300, 120, 1.4, 1.2, G(3)), Spin(300, 120, 1.7, -1.2, G(3))},
                      {Add(255), Spin(380, 200, 0.6, 0, G(2)), Spin(380, 200, 0.6, 0, G(2)), Add(600),
                       Spin(380, 200, 0.4, 0, G(3)), Spin(380, 200, 0.3, 0, G(3))},
                      {Add(200), Screen(kWhite, 0), Play(1), Play(2), None()}}));
    RunFrames(s, 121, 159);
    // The north satellite skips frame 160; east, south and west are steady.
    ExpectFrame(s, 160,
                Join({VeilCalls(170),
                      {Add(1820), Spin(300, 200, 1, 0, G(2))},
                      {Add(255), Spin(380, 200, 0.6, 0, G(2)), Add(255), Spin(300, 280, 0.6, 0, G(2)),
                       Add(255), Spin(220, 200, 0.6, 0, G(2))},
                      {Add(255)},
                      {Add(-245), Spin(300, 280, 2.6, 0, G(2)), Spin(300, 280, 5.6, 0, G(2)), Add(0),
                       Spin(300, 280, 1.4, 1.2, G(3)), Spin(300, 280, 1.7, -1.2, G(3))},
                      {Add(255), Spin(220, 200, 0.6, 0, G(2)), Spin(220, 200, 0.6, 0, G(2)), Add(600),
                       Spin(220, 200, 0.4, 0, G(3)), Spin(220, 200, 0.3, 0, G(3))},
                      {Add(255), Spin(300, 200, 0, 19.2, G(4)), Add(128), Spin(300, 200, 0, 9.6, G(1)),
                       Spin(300, 200, 0, -9.6, G(1)), Add(255), Spin(300, 200, 0, 12.8, G(0))},
                      {Add(200), Screen(kWhite, 0), Play(2), Play(3), Play(4), None()}}));
    // Frame 175: north, east and south fade while the west satellite skips its frame; two bursts.
    RunFrames(s, 161, 174);
    ExpectFrame(s, 175,
                Join({VeilCalls(170),
                      {Add(2030), Spin(300, 200, 1.6, std::pow(15.0, 1.8) * kOneDegree, G(2))},
                      {Add(75), Spin(300, 120, 2.1, 0, G(2)), Add(135), Spin(380, 200, 1.6, 0, G(2)),
                       Add(195), Spin(300, 280, 1.1, 0, G(2))},
                      {Add(255)},
                      {Add(-620), Spin(300, 280, 4.1, 0, G(2)), Spin(300, 280, 9.35, 0, G(2)), Add(-450),
                       Spin(300, 280, 2.15, 2.1, G(3)), Spin(300, 280, 2.75, -2.1, G(3))},
                      {Add(-120), Spin(220, 200, 2.1, 0, G(2)), Spin(220, 200, 4.35, 0, G(2)), Add(150),
                       Spin(220, 200, 1.15, 0.9, G(3)), Spin(220, 200, 1.35, -0.9, G(3))},
                      {Add(255), Spin(300, 200, 4.5, 21, G(4)), Add(128), Spin(300, 200, 0.975, 10.5, G(1)),
                       Spin(300, 200, 0.975, -10.5, G(1)), Add(255), Spin(300, 200, 1.2, 14, G(0))},
                      {Add(50), Screen(kWhite, 0), None()}}));
    RunFrames(s, 176, 219);
    ExpectFrame(s, 220,
                Join({VeilCalls(0),
                      {Add(2660), Spin(300, 200, 3.4, std::pow(60.0, 1.8) * kOneDegree, G(2)), Add(255)},
                      {Add(255), Spin(300, 200, 18, 26.4, G(4)), Add(128), Spin(300, 200, 3.9, 13.2, G(1)),
                       Spin(300, 200, 3.9, -13.2, G(1)), Add(255), Spin(300, 200, 4.8, 17.6, G(0))},
                      {Add(260), Screen(kWhite, 0), None()}}));
}

// One cross of skill 2 at step k, d = trunc(k^2) / 4 its arms' distance from the centre.
std::vector<Want> Cross2(bool vertical, int d, int k, int glow) {
    std::vector<Want> out = {Add(255)};
    if (vertical) {
        out.push_back(Spin(320, 240 - d, 4 + 0.75 * k, 0, G(2)));
        out.push_back(Spin(320, 240 + d, 4 + 0.75 * k, 0, G(2)));
    } else {
        out.push_back(Spin(320 - d, 240, 4 + 0.75 * k, 1.57, G(2)));
        out.push_back(Spin(320 + d, 240, 4 + 0.75 * k, 1.57, G(2)));
    }
    const std::vector<Want> glows = {Add(glow),
                                     Spin(320, 240, 0.4 * k, 0, G(1)),
                                     Spin(320, 240, 0.4 * k, 3.14, G(1)),
                                     Spin(320, 240, 0.2 * k, 0, G(1)),
                                     Spin(320, 240, 0.2 * k, 3.14, G(1)),
                                     Add(255 - 10 * k),
                                     Spin(320, 240, 0.1 * k, 1.57, G(1)),
                                     Spin(320, 240, 0.1 * k, 4.71, G(1))};
    out.insert(out.end(), glows.begin(), glows.end());
    return out;
}

// Frame 75 starts the fourth ring, cross and flash while all earlier crosses still fly apart.
TEST_F(KeyFrames0To2, SpiritCrossOpensWithAllFourCrossesOnFrame75AndEnds) {
    CSpell& s = Make(2);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30,
                Join({VeilCalls(17),
                      {Add(200), Spin(320, 240, 1, 0, G(0))},
                      Cross2(true, 0, 0, 0),
                      {Add(150), Screen(kWhite, 0), Play(0), Play(3), Play(4), None()}}));
    RunFrames(s, 31, 74);
    ExpectFrame(s, 75,
                Join({VeilCalls(170),
                      {Add(-100), Spin(320, 240, 6.25, 0, G(0)), Add(200), Spin(320, 240, 1, 0, G(0))},
                      Cross2(true, 506, 45, 270),
                      Cross2(false, 225, 30, 180),
                      Cross2(true, 56, 15, 75),
                      Cross2(false, 0, 0, 0),
                      {Add(150), Screen(kWhite, 0), Play(2), Play(3), Play(4), None()}}));
    RunFrames(s, 76, 149);
    ExpectFrame(s, 150, Join({VeilCalls(0), Cross2(false, 1406, 75, 750), {None()}}));
}

// Skill 3's particles j = 0..199 of age 1 to 80, as their records (age, x, y, size, set) stand.
std::vector<Want> Particles3(const CSpell& s, int* drawn) {
    std::vector<Want> out;
    *drawn = 0;
    for (int j = 0; j < 200; ++j) {
        const int32_t* p = &s.work[1000 + 5 * j];
        const int b = p[0];
        if (b < 1 || b > 80) continue;
        ++*drawn;
        out.push_back(Add(b <= 20 ? 20 * b : 415 - 8 * b));
        out.push_back(Spin(p[1], p[2], 0.05 * b + p[3] / 10, 0, G(5 * p[4] + 3)));
        out.push_back(Add(128 - 5 * b));
        out.push_back(Spin(p[1], p[2], 0.05 * b + 0.3, 0, G(5 * p[4] + 4)));
    }
    return out;
}

// An orb of skill 3 while it turns (age 1 to 89): record i, drawn about its pivot with its set's orb.
std::vector<Want> TurningOrb3(const CSpell& s, int i, int a, int set) {
    const int32_t* o = &s.work[5 * i];
    return {Add(255), About(o[1], o[2], 200, 2 - 0.021 * a, 0.08 * a * o[3], G(5 * set))};
}

// Skill 3's particles of frame 119, read back: each drawn twice at one place within 160 px left and up
// and 120 px right and down of the bursting orb, at a fade of 20 b for b of 1 to 9, then 128 - 5 b; the
// first scaled 0.05 b or, from size 10 on, 0.05 b + 1, the second 0.05 b + 0.3; its record aged b + 1.
// Gives each particle's fade, place and first scale.
std::vector<std::vector<double>> Particles3At119(const CSpell& s, const std::vector<RecordedCall>& got,
                                                 int x0, int y0) {
    std::vector<std::vector<double>> out;
    for (size_t i = 3; i < got.size(); ++i) {
        const RecordedCall& a = got[i - 2];
        const RecordedCall& b = got[i];
        if (b.op != "DrawGraphRotated" || a.op != "DrawGraphRotated" || b.args[4] != s.graph[4] ||
            a.args[4] != s.graph[3] || got[i - 3].op != "SetBlendMode" || got[i - 1].op != "SetBlendMode")
            continue;
        const double fade = got[i - 3].args[1];
        const double age = fade / 20;
        const std::string who = "particle " + std::to_string(out.size());
        EXPECT_TRUE(std::abs(age - std::round(age)) < 1e-9 && age >= 1 && age <= 9) << who;
        EXPECT_EQ(got[i - 1].args[1], 128 - 5 * age) << who;
        EXPECT_TRUE(a.args[0] == b.args[0] && a.args[1] == b.args[1]) << who;
        EXPECT_TRUE(a.args[0] >= x0 - 160 && a.args[0] <= x0 + 120) << who;
        EXPECT_TRUE(a.args[1] >= y0 - 160 && a.args[1] <= y0 + 120) << who;
        const double grown = a.args[2] - 0.05 * age;
        EXPECT_TRUE(std::abs(grown) < 1e-9 || std::abs(grown - 1) < 1e-9) << who;
        EXPECT_NEAR(b.args[2], 0.05 * age + 0.3, 1e-9) << who;
        EXPECT_EQ(s.work[1000 + 5 * int(out.size())], age + 1) << who;  // drawn once, aged once
        out.push_back({fade, a.args[0], a.args[1], a.args[2]});
    }
    return out;
}

TEST_F(KeyFrames0To2, SpiritOrbsFirstOrbFirstBurstAndLastFrame) {
    CSpell& s = Make(3);
    RunFrames(s, 0, 29);
    const DrawnFrame f30 = RecordDrawn(s, 30);
    ASSERT_EQ(f30.bounds, (std::vector<double>{440, 240, 1}));
    ExpectCallsFilled(s, 30, f30.drawn,
                      Join({VeilCalls(17),
                            {Add(255), About(kOpen, kOpen, 200, 2 - 0.021, kOpen, G(0))},
                            {Play(0), Play(1), None()}}));
    // Under seed 17 the first orb draws 51 204 1: it turns about (51 + 100, 204 + 80) = (151, 284) by
    // 0.08 x 1, the sign draw of 1 keeping it forward.
    EXPECT_EQ(f30.results, (std::vector<int>{51, 204, 1}));
    ASSERT_GE(f30.drawn.size(), 5u);
    const RecordedCall& orb = f30.drawn[4];
    ExpectNear({orb.args[0], orb.args[1], orb.args[5]}, {151, 284, 0.08}, "orb 0 on 30");

    // Frame 119: orb 0 (set 0) bursts at age 90 and scatters 30 particles, drawn that frame; orbs 1 to 4
    // (sets 1, 2, 0, 1) still turn at ages 70, 50, 30 and 10.
    RunFrames(s, 31, 118);
    const int x0 = s.work[1];
    const int y0 = s.work[2];
    const DrawnFrame f119 = RecordDrawn(s, 119);
    ASSERT_EQ(f119.bounds, Repeat({8, 120, 160, 120, 160, 6}, 30));
    std::vector<Want> particles;
    for (int j = 0; j < 30; ++j) {
        particles.insert(particles.end(), {Add(kOpen), Spin(kOpen, kOpen, kOpen, 0, G(3)), Add(kOpen),
                                           Spin(kOpen, kOpen, kOpen, 0, G(4))});
    }
    EXPECT_EQ(Rec(1000, 5, 30, 0), 0);
    ExpectCallsFilled(s, 119, f119.drawn,
                      Join({VeilCalls(170),
                            {Add(600), Spin(x0, y0, 1, 0, G(2)), Spin(x0, y0, 0.7, 0, G(2)), Add(255),
                             Spin(x0, y0, 0.5, 0, G(1)), Spin(x0, y0, 0.3, 0, G(1))},
                            TurningOrb3(s, 1, 70, 1),
                            TurningOrb3(s, 2, 50, 2),
                            TurningOrb3(s, 3, 30, 0),
                            TurningOrb3(s, 4, 10, 1),
                            particles,
                            {None()}}));
    const std::vector<std::vector<double>> drawn119 = Particles3At119(s, f119.drawn, x0, y0);
    ASSERT_EQ(drawn119.size(), 30u);
    // The orb bursts where it turned, (151, 284). Particle 0 draws 2 53 13 90 92 5: b = 3, fade 60 at
    // (151 + 53 - 13, 284 + 90 - 92) = (191, 282), size 5 + 4 = 9, no whole tenth: scale 0.05 x 3 = 0.15.
    // Particle 1 draws 7 82 105 92 117 4: b = 8, fade 160 at (128, 259), size 8: scale 0.4.
    EXPECT_EQ((std::vector<int>{x0, y0}), (std::vector<int>{151, 284}));
    EXPECT_EQ(std::vector<int>(f119.results.begin(), f119.results.begin() + 12),
              (std::vector<int>{2, 53, 13, 90, 92, 5, 7, 82, 105, 92, 117, 4}));
    ExpectNear(drawn119[0], {60, 191, 282, 0.15}, "particle 0");
    ExpectNear(drawn119[1], {160, 128, 259, 0.4}, "particle 1");
    EXPECT_EQ(s.work[0], 91);

    // The last frame: only orb 5 (set 2) is still drawn, at age 141; the particles of orbs 4 and 5 remain.
    RunFrames(s, 120, 269);
    const int32_t* o5 = &s.work[25];
    int drawn = 0;
    const std::vector<Want> last = Particles3(s, &drawn);
    EXPECT_EQ(drawn, 60);
    ExpectFrame(
        s, 270,
        Join({VeilCalls(0),
              {Add(-165), Spin(o5[1], o5[2], 1 + 0.04 * 51, 0.05 * 51, G(12)),
               Spin(o5[1], o5[2], 0.7 + 0.05 * 51, -0.05 * 51, G(12)), Add(0),
               Spin(o5[1], o5[2], 0.5 + 0.25 * 51, 0, G(11)), Spin(o5[1], o5[2], 0.3 + 0.08 * 51, 0, G(11))},
              last,
              {None()}}));
}

// Skill 4's panel of width w: graph[0] while w >= 0, graph[1] mirrored once it has turned.
Want Panel4(int w) {
    return Stretch(320 - w / 10, 386, 320 + w / 10, 454, w >= 0 ? G(0) : G(1));
}

// Skill 4's particles j = 0..999 of age 1 to 50, as their records (age, x, y, vx, vy, angle) stand.
std::vector<Want> Particles4(const CSpell& s, int* drawn) {
    std::vector<Want> out;
    *drawn = 0;
    for (int j = 0; j < 1000; ++j) {
        const int32_t* p = &s.work[6 * j];
        const int b = p[0];
        if (b < 1 || b > 50) continue;
        ++*drawn;
        out.push_back(Add(400 - 8 * b));
        out.push_back(Spin(p[1], p[2], 0.4 + 0.1 * b, p[5] * kOneDegree + 0.15 * b, G(5)));
    }
    return out;
}

TEST_F(KeyFrames0To2, HealingPanelOpensBurstsAtNinetyAndFadesOut) {
    CSpell& s = Make(4);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30,
                Join({VeilCalls(17),
                      {Add(8), Quad(G(4), 200, 320, 454, 0.18, 0.5, 0.165)},
                      {None(), Panel4(300)},
                      {Add(255), Spin(320, 240, 0.7, 1.57, G(2))},
                      {Add(255), Screen(kWhite, 0), Play(0), Play(1), None()}}));
    EXPECT_EQ(s.work[9999], 200);

    // Frames 80 and 85: the thin column opens from y = 454, its first y the lower one; the cues of 80.
    RunFrames(s, 31, 79);
    ExpectFrame(s, 80,
                Join({VeilCalls(170),
                      {Add(408), Quad(G(4), 200, 320, 454, 0.18 * 51, 0.5, 0.165)},
                      {None(), Panel4(s.work[9999])},
                      {Add(0), Stretch(316, 454, 324, 454, G(6))},
                      {Play(2), Play(3), Play(4), Play(5), None()}}));
    RunFrames(s, 81, 84);
    ExpectFrame(s, 85,
                Join({VeilCalls(170),
                      {Add(448), Quad(G(4), 200, 320, 454, 0.18 * 56, 0.5, 0.165)},
                      {None(), Panel4(s.work[9999])},
                      {Add(100), Stretch(316, 774, 324, 134, G(6)), None()}}));
    // Frame 90: the second rings, the two columns and the first two particles, under the second flash;
    // the panel stands still (speed 0).
    RunFrames(s, 86, 89);
    const int w90 = s.work[9999];
    const DrawnFrame f90 = RecordDrawn(s, 90);
    ASSERT_EQ(f90.bounds, Repeat({5, 1, 10, 360}, 2));
    // Both particles are drawn at age 1 from (320, 420), their turns left open and pinned below.
    ExpectCallsFilled(
        s, 90, f90.drawn,
        Join({VeilCalls(170),
              {Add(488), Quad(G(4), 200, 320, 454, 0.18 * 61, 0.5, 0.165)},
              {Add(255), Spin(320, 454, 0.33, 0, G(3)), Add(255), Spin(320, 454, 0.33, 0, G(3))},
              {None(), Panel4(w90)},
              {Add(255), Spin(200, 240, 6, 0, G(6)), Spin(440, 240, 6, 0, G(6))},
              {Add(392), Spin(320, 420, 0.5, kOpen, G(5)), Add(392), Spin(320, 420, 0.5, kOpen, G(5))},
              {Add(255), Screen(kWhite, 0), None()}}));
    // Under seed 17 particle 0 draws 3 1 10 181: speed 3 + 1 = 4 turned left by the 1, rise 10 - 2 = 8,
    // angle 181: turned 181 x 3.14 / 180 + 0.15 x 1 = 3.307444..., then moved to (320 - 4, 420 - 8).
    // Particle 1 draws 2 1 8 84: speed 3 left, rise 6, turned 84 x 3.14 / 180 + 0.15 = 1.615333...,
    // moved to (317, 414). Both are aged to 2.
    EXPECT_EQ(f90.results, (std::vector<int>{3, 1, 10, 181, 2, 1, 8, 84}));
    const std::vector<Place> drawn90 = PlacesOf(s, f90.drawn, 5);
    ASSERT_EQ(drawn90.size(), 2u);
    ExpectNear({drawn90[0].angle, drawn90[1].angle}, {3.3074444444444446, 1.6153333333333333}, "turns on 90");
    EXPECT_EQ((std::vector<int>{Rec(0, 6, 0, 0), Rec(0, 6, 0, 1), Rec(0, 6, 0, 2)}),
              (std::vector<int>{2, 316, 412}));
    EXPECT_EQ((std::vector<int>{Rec(0, 6, 1, 0), Rec(0, 6, 1, 1), Rec(0, 6, 1, 2)}),
              (std::vector<int>{2, 317, 414}));
    EXPECT_EQ(s.work[9998], 0);
    EXPECT_EQ(s.work[9999], w90);

    // The last frame: panel, columns and quad fade under alpha and add 15; the particles of 151 to 167 live.
    RunFrames(s, 91, 199);
    int drawn = 0;
    const std::vector<Want> live = Particles4(s, &drawn);
    EXPECT_EQ(drawn, 34);
    ExpectFrame(s, 200,
                Join({VeilCalls(-170),
                      {Add(15), Quad(G(4), 200, 320, 454, 0.18 * 171, 0.5, 0.165)},
                      {Add(-1395), Spin(320, 454, 44.33, 0, G(3)), Add(-185), Spin(320, 454, 9.13, 0, G(3))},
                      {Alpha(15), Panel4(s.work[9999])},
                      {Add(15), Spin(970, 240, 116, 0, G(6)), Spin(-330, 240, 116, 0, G(6))},
                      live,
                      {Add(240), Screen(kWhite, 0), None()}}));
}

constexpr int kSpots5[4][2] = {{430, 320}, {580, 390}, {372, 436}, {236, 354}};

// Skill 5's own veil: alpha, the black screen without transparency, blend none.
std::vector<Want> Veil5(int alpha) {
    return {Alpha(alpha), Screen(kBlack, 0), None()};
}

// The four small circles of skill 5, each with its blend and the reset after it.
std::vector<Want> SmallCircles5(int add, int dy, double a, double sx, double sy) {
    std::vector<Want> out;
    for (const auto& p : kSpots5) {
        out.insert(out.end(), {Add(add), Quad(G(2), 79, p[0], p[1] + dy, a, sx, sy), None()});
    }
    return out;
}

// The four columns of skill 5 risen by `rise` px.
std::vector<Want> Columns5(int rise) {
    std::vector<Want> out = {Add(255)};
    for (const auto& p : kSpots5) out.push_back(Stretch(p[0] - 8, p[1] - rise, p[0] + 8, p[1], G(3)));
    out.push_back(None());
    return out;
}

// A rising ring of skill 5: n frames after its start, S the sum of 30 - j for j = 0..n.
std::vector<Want> RisingRing5(int n, int sum) {
    return {Add(20 * (n + 1)), Quad(G(1), 200, 408, 374 - 0.7448275685310364 * sum, 0.18 * (n + 1), 1, 0.33),
            None()};
}

// Every frame ends on blend none, so frames 30 to 39, whose last word is the circle's add, are put back.
TEST_F(KeyFrames0To2, FloorCirclesOpenRiseRingAndFlash) {
    CSpell& s = Make(5);
    RunFrames(s, 0, 29);
    ExpectFrame(
        s, 30,
        Join({Veil5(12), {Add(8), Quad(G(0), 165, 408, 400, 0.18, 1, 0.33)}, {Play(1), Play(0), None()}}));
    RunFrames(s, 31, 49);
    ExpectFrame(s, 50,
                Join({Veil5(128),
                      {Add(168), Quad(G(0), 165, 408, 400, 0.18 * 21, 1, 0.33)},
                      {Add(220), Quad(G(1), 200, 408, 374, 0.18 * 11, 1, 0.33), None()},
                      SmallCircles5(20, 32, 0.18 * 9, 0.125, 0.04125),
                      {Play(3), Play(4), None()}}));
    RunFrames(s, 51, 89);
    ExpectFrame(s, 90,
                Join({Veil5(128),
                      {Add(488), Quad(G(0), 165, 408, 400, 0.18 * 61, 1, 0.33)},
                      {Add(1020), Quad(G(1), 200, 408, 374, 0.18 * 51, 1 + 0.06, 0.33 + 0.02), None()},
                      SmallCircles5(820, 0, 0.18 * -31, 1, 0.33),
                      Columns5(840),
                      RisingRing5(0, 30),
                      {Add(9), Screen(kWhite, 0), None()},
                      {None()}}));
    RunFrames(s, 91, 119);
    ExpectFrame(
        s, 120,
        Join({Veil5(128),
              {Add(728), Quad(G(0), 165, 408, 400, 0.18 * 91, 1, 0.33)},
              {Add(1620), Quad(G(1), 200, 408, 374, 0.18 * 81, 1 + 0.06 * 31, 0.33 + 0.02 * 31), None()},
              SmallCircles5(1420, 0, 0.18 * -61, 1, 0.33),
              Columns5(2040),
              RisingRing5(30, 465),
              RisingRing5(26, 459),
              RisingRing5(22, 437),
              RisingRing5(18, 399),
              {Add(279), Screen(kWhite, 0), None()},
              {None()}}));
}

// ---- Mirelle (6 to 10) ----

// Skill 6's sparks first..first+29 as their records (x, vx, y, vy, scale, growth, spin, life) stand,
// then the reset after the group.
std::vector<Want> Sparks6(const CSpell& s, int first, int f) {
    std::vector<Want> out;
    for (int i = first; i < first + 30; ++i) {
        const int32_t* r = &s.work[8 * i];
        out.push_back(Add(6 * r[7]));
        out.push_back(Spin(r[0] / 10, r[2] / 10, r[4] / 100.0, r[6] * 3.14 / 36 * (f - 80), G(1)));
    }
    out.push_back(None());
    return out;
}

// A burst of skill 6 at P, k frames after its start.
std::vector<Want> Burst6(int x, int y, int k) {
    return {Add(400 - 32 * k), Spin(x, y, 0.6 + 0.04 * k, 0.1 * k, G(2)),
            Spin(x, y, 0.4 + 0.05 * k, -0.1 * k, G(2)), Add(400 - 16 * k),
            Spin(x, y, 0.5 + 0.35 * k, -0.1 * k, G(3))};
}

// The sparks a group's spawn frame wrote, 30 of nine draws each, held to their bands: all start at the
// impact point, across at 16 to 56 tenths a frame, down still or at 16 to 56, scale 10 to 20 hundredths
// growing 1 to 5, spinning either way, and living 20 to 52 frames.
void ExpectSparkBands6(const CSpell& s, const DrawnFrame& log, int first, int px, int py) {
    ASSERT_EQ(log.bounds, Repeat({40, 1, 40, 1, 1, 10, 4, 1, 32}, 30));
    for (int n = first; n < first + 30; ++n) {
        const int32_t* r = &s.work[8 * n];
        const std::string who = "spark " + std::to_string(n);
        EXPECT_TRUE(r[0] == 10 * px && r[2] == 10 * py) << who;
        EXPECT_TRUE(std::abs(r[1]) >= 16 && std::abs(r[1]) <= 56) << who;
        EXPECT_TRUE(r[3] == 0 || (std::abs(r[3]) >= 16 && std::abs(r[3]) <= 56)) << who;
        EXPECT_TRUE(r[4] >= 10 && r[4] <= 20 && r[5] >= 1 && r[5] <= 5) << who;
        EXPECT_TRUE((r[6] == 1 || r[6] == -1) && r[7] >= 20 && r[7] <= 52) << who;
    }
}

// Spark record i of skill 6: (x, vx, y, vy, scale, growth, spin, life).
std::vector<int> Spark6(const CSpell& s, int i) {
    return std::vector<int>(&s.work[8 * i], &s.work[8 * i + 8]);
}

TEST_F(KeyFrames0To2, StarBoltsLandInTurnAndTheirSparksFly) {
    CSpell& s = Make(6);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30, Join({VeilCalls(17), {Spin(200, 130, 2, 0, G(0)), Play(0), Play(1), None()}}));
    // Frame 50: the first bolt lands (sparks spawned, not drawn) while the second flies, its scale a whole
    // step: 2 - 5 / 12 = 2.
    RunFrames(s, 31, 49);
    const DrawnFrame f50 = RecordDrawn(s, 50);
    ExpectSparkBands6(s, f50, 0, 280, 170);
    // Under seed 17 spark 0 draws 39 1 17 0 0 10 3 1 12: across 39 + 16 = 55 turned left by the 1; down
    // 17 + 16 = 33 times (0 - 1), the sign draw 0 keeping -33; scale 10 + 10, growth 3 + 1, the spin
    // draw 1 turning it back (-1), life 12 + 20. Spark 1 draws 36 0 7 0 0 8 3 0 32: 52, -23, 18, 4,
    // forward spin, life 52. Spark 2 draws 26 0 21 0 1 9 2 1 25: 42, -37 flipped to 37, 19, 3, -1, 45.
    EXPECT_EQ(std::vector<int>(f50.results.begin(), f50.results.begin() + 27),
              (std::vector<int>{39, 1, 17, 0,  0,  10, 3,  1, 12, 36, 0, 7, 0, 0,
                                8,  3, 0,  32, 26, 0,  21, 0, 1,  9,  2, 1, 25}));
    EXPECT_EQ(Spark6(s, 0), (std::vector<int>{2800, -55, 1700, -33, 20, 4, -1, 32}));
    EXPECT_EQ(Spark6(s, 1), (std::vector<int>{2800, 52, 1700, -23, 18, 4, 1, 52}));
    EXPECT_EQ(Spark6(s, 2), (std::vector<int>{2800, 42, 1700, 37, 19, 3, -1, 45}));
    ExpectCalls(s, 50, f50.drawn,
                Join({VeilCalls(170),
                      {Spin(410, 155, 2, 0, G(0))},
                      Burst6(280, 170, 0),
                      {Add(200), Screen(kWhite, 0), Play(2), None()}}));
    // Frame 80: two spark groups fly, the third lands; all three bursts.
    RunFrames(s, 51, 79);
    const std::vector<Want> groups = Join({Sparks6(s, 0, 80), Sparks6(s, 30, 80)});
    const DrawnFrame f80 = RecordDrawn(s, 80);
    ExpectSparkBands6(s, f80, 60, 290, 230);
    // Spark 60 draws 13 0 11 0 0 2 3 0 3: across 29, down 27 x (0 - 1) = -27, scale 12, growth 4,
    // forward, life 23. Spark 62 draws 5 1 37 1 0 2 2 0 21: across -21, its still draw 1 giving
    // 53 x (1 - 1) = 0 down, scale 12, growth 3, forward, life 41.
    EXPECT_EQ(std::vector<int>(f80.results.begin(), f80.results.begin() + 27),
              (std::vector<int>{13, 0, 11, 0,  0, 2, 3,  0, 3, 14, 1, 10, 0, 0,
                                1,  3, 1,  25, 5, 1, 37, 1, 0, 2,  2, 0,  21}));
    EXPECT_EQ(Spark6(s, 60), (std::vector<int>{2900, 29, 2300, -27, 12, 4, 1, 23}));
    EXPECT_EQ(Spark6(s, 62), (std::vector<int>{2900, -21, 2300, 0, 12, 3, 1, 41}));
    ExpectCalls(s, 80, f80.drawn,
                Join({VeilCalls(170),
                      groups,
                      Burst6(280, 170, 30),
                      Burst6(320, 200, 15),
                      Burst6(290, 230, 0),
                      {Add(200), Screen(kWhite, 0), Play(2), None()}}));
    // The last frame: ninety sparks turned by 50 frames' spin, the bursts long faded.
    RunFrames(s, 81, 129);
    ExpectFrame(s, 130,
                Join({VeilCalls(0),
                      Sparks6(s, 0, 130),
                      Sparks6(s, 30, 130),
                      Sparks6(s, 60, 130),
                      Burst6(280, 170, 80),
                      Burst6(320, 200, 65),
                      Burst6(290, 230, 50),
                      {None()}}));
}

// The rings of an emitter of skill 7 at (x, y): the outer one at age a, the inner one by angle and height.
Want OuterRing7(int x, int y, int a) {
    return Quad(G(0), 165, x, y, 0.2 * a, 1 - 0.03 * a, (1 - 0.03 * a) / 0.33);
}
Want InnerRing7(int x, int y, double angle, double sy) {
    return Quad(G(1), 53, x, y, angle, sy / 3, sy);
}

TEST_F(KeyFrames0To2, BeamEmittersStartFireAndFade) {
    CSpell& s = Make(7);
    RunFrames(s, 0, 29);
    const DrawnFrame f30 = RecordDrawn(s, 30);
    ASSERT_EQ(f30.bounds, (std::vector<double>{140, 300}));
    // Under seed 17 the first emitter draws 39 300: it stands at (39 + 20, 300 + 40) = (59, 340).
    EXPECT_EQ(f30.results, (std::vector<int>{39, 300}));
    ExpectCalls(s, 30, f30.drawn, Join({VeilCalls(17), {Add(12), OuterRing7(59, 340, 1)}, {None()}}));

    // Frame 90: seven emitters at ages 61 (beam), 51 and 41 (pulses), 31 (centre and flash), 21, 11, 1.
    RunFrames(s, 31, 89);
    const DrawnFrame f90 = RecordDrawn(s, 90);
    ASSERT_EQ(f90.bounds, (std::vector<double>{140, 300}));
    int x[7];
    int y[7];
    for (int b = 0; b < 7; ++b) {
        x[b] = Rec(0, 3, b, 1);
        y[b] = Rec(0, 3, b, 2);
    }
    // Every emitter stands in its band, 20 to 160 across and 40 to 340 down; the first where frame 30
    // put it, the seventh at (101 + 20, 154 + 40) from the draws of 90.
    for (int b = 0; b < 7; ++b) {
        EXPECT_TRUE(x[b] >= 20 && x[b] <= 160 && y[b] >= 40 && y[b] <= 340) << "emitter " << b;
    }
    EXPECT_EQ(f90.results, (std::vector<int>{101, 154}));
    EXPECT_EQ((std::vector<int>{x[0], y[0], x[6], y[6]}), (std::vector<int>{59, 340, 121, 194}));
    ExpectCalls(s, 90, f90.drawn,
                Join({VeilCalls(170),
                      {Add(250), InnerRing7(x[0], y[0], 0.36 * 61, 0.4 + 0.04 * 1), Add(585),
                       Stretch(x[0], y[0] - 28, x[0] + 100, y[0] + 28, G(4)), Add(468),
                       Spin(x[0] + 59, y[0], 0.3, 0, G(3)), Add(532), Add(596)},
                      {Add(255), InnerRing7(x[1], y[1], 0.2 * 51, 1 - 0.02 * 21), Add(-97), Add(31),
                       Spin(x[1] + 120, y[1], 2 - 0.2 * 7, 0, G(3)), Add(159),
                       Spin(x[1] + 180, y[1], 2 - 0.2 * 3, 0, G(3))},
                      {Add(255), InnerRing7(x[2], y[2], 0.2 * 41, 1 - 0.02 * 11), Add(223),
                       Spin(x[2] + 60, y[2], 2 - 0.2 * 1, 0, G(3)), Add(351), Add(479)},
                      {Add(255), InnerRing7(x[3], y[3], 0.2 * 31, 1 - 0.02 * 1), Add(230),
                       Spin(x[3], y[3], 0.8, 0, G(2)), Spin(x[3], y[3], 0.8, 0, G(3)), Add(543), Add(671),
                       Add(799), Add(176), Screen(kWhite, 0)},
                      {Add(252), OuterRing7(x[4], y[4], 21)},
                      {Add(132), OuterRing7(x[5], y[5], 11)},
                      {Add(12), OuterRing7(x[6], y[6], 1)},
                      {Play(0), Play(1), Play(2), None()}}));

    // The last frame: only the inner rings of the eight emitters, faded by age.
    RunFrames(s, 91, 199);
    const int ages[8][2] = {{171, -300}, {161, -250}, {151, -200}, {141, -150},
                            {131, -100}, {121, -50},  {111, 0},    {101, 50}};
    std::vector<Want> last = VeilCalls(0);
    for (int b = 0; b < 8; ++b) {
        const int a = ages[b][0];
        last.push_back(Add(ages[b][1]));
        last.push_back(InnerRing7(Rec(0, 3, b, 1), Rec(0, 3, b, 2), 0.36 * a, 0.4 + 0.04 * (a - 60)));
    }
    last.push_back(None());
    ExpectFrame(s, 200, last);
}

// Skill 8's stars from their records (age, colour, vx, vy, growth) read after the frame, each drawn at
// one below its age: tint, star, tint back.
std::vector<Want> Stars8(const CSpell& s, int count) {
    static const int kTints[6][3] = {{255, 100, 100}, {0, 255, 0},     {0, 0, 255},
                                     {255, 255, 0},   {255, 128, 255}, {0, 255, 255}};
    std::vector<Want> out;
    for (int i = 0; i < count; ++i) {
        const int32_t* r = &s.work[5 * i];
        const int a = r[0] - 1;
        const int* c = kTints[r[1]];
        out.insert(out.end(), {Tint(c[0], c[1], c[2]),
                               Spin(320 + (r[2] / 10) * a, 190 + (r[3] * a) / 10, (r[4] * a) / 100.0 + 0.5,
                                    0.08 * a, G(1)),
                               Tint(255, 255, 255)});
    }
    return out;
}

TEST_F(KeyFrames0To2, StarburstConvergesBurstsAndFillsTheField) {
    CSpell& s = Make(8);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30,
                {Alpha(12), Screen(kBlack, 0), None(), Add(255), Stretch(310, 186, 330, 194, G(0)),
                 Spin(320, 190, 0.045 * 28, 0.24 * 30, G(2)), Add(205), Add(155), Add(105), Add(55), None(),
                 Play(0)});
    RunFrames(s, 31, 33);
    // Frame 34: all five converging rings at once.
    ExpectFrame(
        s, 34,
        {Alpha(60), Screen(kBlack, 0), None(), Add(255), Stretch(270, 186, 370, 194, G(0)),
         Spin(320, 190, 0.045 * 24, 0.24 * 34, G(2)), Add(205), Spin(320, 190, 0.045 * 25, 0.24 * 34, G(2)),
         Add(155), Spin(320, 190, 0.045 * 26, 0.24 * 34, G(2)), Add(105),
         Spin(320, 190, 0.045 * 27, 0.24 * 34, G(2)), Add(55), Spin(320, 190, 0.045 * 28, 0.24 * 34, G(2)),
         None()});
    // Frame 63: the burst, the band and the first star, drawn on its spawn frame.
    RunFrames(s, 35, 62);
    const DrawnFrame f63 = RecordDrawn(s, 63);
    ASSERT_EQ(f63.bounds, (std::vector<double>{5, 80, 1, 80, 1, 16}));
    // Under seed 17 the first star draws 3 69 1 4 0 11: colour 3 (yellow), across 69 + 40 = 109 turned
    // left by the 1, down 4 + 40 = 44, growth 11 + 4 = 15. At age 1 it is drawn at
    // (320 + (-109 / 10), 190 + 44 / 10) = (310, 194) in whole pixels, scaled 15 / 100 + 0.5 = 0.65 and
    // turned 0.08, then aged to 2.
    EXPECT_EQ(f63.results, (std::vector<int>{3, 69, 1, 4, 0, 11}));
    EXPECT_EQ((std::vector<int>{s.work[0], s.work[1], s.work[2], s.work[3], s.work[4]}),
              (std::vector<int>{2, 3, -109, 44, 15}));
    const std::vector<Want> star = {Tint(255, 255, 0), Spin(310, 194, 0.65, 0.08, G(1)), Tint(255, 255, 255)};
    ExpectCalls(
        s, 63, f63.drawn,
        Join({{Alpha(128), Screen(kBlack, 0), None(), Add(255), Add(205), Add(155), Add(105), Add(55),
               Add(255), Spin(320, 190, 0.04, 0.24 * 63, G(2)), Stretch(0, 175, 640, 205, G(0)), Add(255)},
              star,
              {Add(255), None()}}));
    // The last frame: three expanding rings, the widest band and 118 stars, the newest at age 1.
    RunFrames(s, 64, 179);
    const DrawnFrame f180 = RecordDrawn(s, 180);
    ASSERT_EQ(f180.bounds.size(), 6u);
    const std::vector<Want> stars = Stars8(s, 118);
    EXPECT_EQ(s.work[5 * 117], 2);
    EXPECT_EQ(s.work[5 * 118], 0);
    ExpectCalls(
        s, 180, f180.drawn,
        Join({{Alpha(128), Screen(kBlack, 0), None(), Add(255), Add(205), Add(155), Add(105), Add(55),
               Add(255), Spin(320, 190, 0.04 * 118, 0.24 * 180, G(2)),
               Spin(320, 190, 0.052 * 108, 0.24 * 180, G(2)), Spin(320, 190, 0.066 * 98, 0.24 * 180, G(2)),
               Stretch(0, -644, 640, 1024, G(0)), Add(255)},
              stars,
              {Add(255), None()}}));
}

// Skill 9's embers first..last as their records (age, size, ang) stand; each must be of age 1 to 32.
std::vector<Want> Embers9(const CSpell& s, int first, int last) {
    std::vector<Want> out;
    for (int i = first; i <= last; ++i) {
        const int32_t* r = &s.work[3 * i];
        const int a = r[0];
        EXPECT_TRUE(a >= 1 && a <= 32) << "ember " << i << " age " << a;
        out.push_back(Add(24 * a));
        out.push_back(Spin(300, 200, 0.1 * r[1] * a, r[2] * kOneDegree, G(2)));
    }
    return out;
}

// Skill 9's shards 0..count-1 as their records (age, ang, spin, kind) stand.
std::vector<Want> Shards9(const CSpell& s, int count) {
    std::vector<Want> out;
    for (int l = 0; l < count; ++l) {
        const int32_t* r = &s.work[1000 + 4 * l];
        out.push_back(Add(6 * r[0]));
        out.push_back(Spin(300, 200, 1, r[1] * kOneDegree, G(4 + r[3])));
    }
    return out;
}

TEST_F(KeyFrames0To2, AllOrNothingGathersChargesFiresAndBlasts) {
    rig.rig.party->chara[0]->sp = 400;
    CSpell& s = Make(9);
    RunFrames(s, 0, 19);
    // The gathering starts under the name banner, before the veil.
    ExpectFrame(s, 20, {Add(0), Spin(300, 200, 8, 0.2 * 20, G(3)), Play(0), None()});
    // Ember 3 starts on 39: size, then angle.
    RunFrames(s, 21, 38);
    const DrawnFrame f39 = RecordDrawn(s, 39);
    ASSERT_EQ(f39.bounds, (std::vector<double>{6, 359}));
    // Under seed 17 ember 3 draws 1 133: size 1 + 3 = 4 and angle 133, drawn at age 1 and aged to 2.
    EXPECT_EQ(f39.results, (std::vector<int>{1, 133}));
    EXPECT_EQ((std::vector<int>{Rec(0, 3, 3, 0), Rec(0, 3, 3, 1), Rec(0, 3, 3, 2)}),
              (std::vector<int>{2, 4, 133}));
    const std::vector<Want> embers40 = Embers9(s, 0, 3);  // started on 30, 33, 36 and 39
    ExpectFrame(s, 40,
                Join({VeilCalls(170),
                      {Add(300), Spin(300, 200, 8 - 0.39 * 20, 0.2 * 40, G(3))},
                      embers40,
                      {Add(255), Spin(300, 200, 0.3, 0, G(0)), Add(180), Spin(300, 200, 0.45, 0, G(0)),
                       Add(128), Spin(300, 200, 0.6, 0, G(0)), Add(128), Spin(300, 200, 8, 0.2 * 40, G(0))},
                      {Add(255), Screen(kWhite, 0), Play(2), None()}}));
    // Frame 70: the beam's first ring and the swirls start, and the first shard, drawn at age 1.
    RunFrames(s, 41, 69);
    const std::vector<Want> embers70 = Embers9(s, 3, 13);
    const DrawnFrame f70 = RecordDrawn(s, 70);
    ASSERT_EQ(f70.bounds, (std::vector<double>{359, 4, 1, 2}));
    // Under seed 17 shard 0 draws 73 0 0 1: angle 73, spin 0 + 1 kept forward by the 0, kind 1. It is
    // drawn at age 1 turned 73 x 3.14 / 180 = 1.273444... with picture 4 + 1.
    EXPECT_EQ(f70.results, (std::vector<int>{73, 0, 0, 1}));
    EXPECT_EQ((std::vector<int>{Rec(1000, 4, 0, 0), Rec(1000, 4, 0, 2), Rec(1000, 4, 0, 3)}),
              (std::vector<int>{2, 1, 1}));
    ExpectCalls(
        s, 70, f70.drawn,
        Join({VeilCalls(170),
              embers70,
              {Add(128), Spin(300, 200, 8 - 0.12 * 30, 0.2 * 70, G(0)), Add(0), Spin(300, 200, 0.1, 0, G(0))},
              {Add(255), Spin(300, 200, 0.2, 0.2 * 70, G(1)), Add(255), Spin(300, 200, 0.2, -0.1 * 70, G(1))},
              {Add(6), Spin(300, 200, 1, 1.2734444444444446, G(5))},
              {Play(4), Play(5), None()}}));
    // The last frame: the charge ring turned inside out, 46 shards and the full blast.
    RunFrames(s, 71, 159);
    const std::vector<Want> embers160 = Embers9(s, 33, 43);
    std::vector<Want> shards = Shards9(s, 45);
    const DrawnFrame f160 = RecordDrawn(s, 160);
    ASSERT_EQ(f160.bounds, (std::vector<double>{359, 4, 1, 2}));
    // Shard 45 draws 216 0 1 2: angle 216, spin 0 + 1 turned back by the 1, kind 2; drawn at age 1 turned
    // 216 x 3.14 / 180 = 3.768 with picture 4 + 2. Every shard keeps a kind of 0 to 2 and a spin of 1 to 5
    // either way.
    EXPECT_EQ(f160.results, (std::vector<int>{216, 0, 1, 2}));
    EXPECT_EQ((std::vector<int>{Rec(1000, 4, 45, 0), Rec(1000, 4, 45, 2), Rec(1000, 4, 45, 3)}),
              (std::vector<int>{2, -1, 2}));
    for (int l = 0; l <= 45; ++l) {
        const int spin = std::abs(Rec(1000, 4, l, 2));
        const int kind = Rec(1000, 4, l, 3);
        EXPECT_TRUE(spin >= 1 && spin <= 5 && kind >= 0 && kind <= 2) << "shard " << l;
    }
    shards.push_back(Add(6));
    shards.push_back(Spin(300, 200, 1, 3.7680000000000002, G(6)));
    const int m = 42;
    ExpectCalls(s, 160, f160.drawn,
                Join({VeilCalls(170),
                      embers160,
                      {Add(128), Spin(300, 200, 8 - 0.12 * 120, 0.2 * 160, G(0))},
                      shards,
                      {Add(584), Spin(300, 200, 0.5 + 0.36 * m, 0.12 * 160, G(8)),
                       Spin(300, 200, 0.5 + 0.24 * m, 0.06 * 160, G(8)),
                       Spin(300, 200, 0.5 + 0.36 * m, -0.2 * 160, G(8)),
                       Spin(300, 200, 0.5 + 0.4 * m, -0.06 * 160, G(8)),
                       Spin(300, 200, 0.5 + 0.48 * m, 0.08 * 160, G(8)),
                       Spin(300, 200, 0.5 + 0.12 * m, -0.1 * 160, G(8)),
                       Spin(300, 200, 0.5 + 0.08 * m, 0.04 * 160, G(8)), Add(255),
                       Spin(300, 200, 0.3 + 0.36 * 26, 0, G(7))},
                      {None()}}));
}

TEST_F(KeyFrames0To2, FocusOnlySounds) {
    CSpell& s = Make(10);
    const struct {
        int frame;
        std::vector<Want> calls;
    } kFrames[] = {{29, {}}, {30, {Play(0), Play(1)}}, {45, {}}, {60, {Play(2)}}, {61, {}}};
    for (const auto& row : kFrames) ExpectFrame(s, row.frame, row.calls);
}

// ---- Gorrick (11 and 12) ----

TEST_F(KeyFrames0To2, TripleSpearThrowsLandsAndFades) {
    CSpell& s = Make(11);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30,
                Join({VeilCalls(17),
                      {Tint(255, 50, 20), Add(0), Spin(295, 200, 0.36, 0.3 * 30, G(4)), Tint(255, 255, 255)},
                      {Add(255), Spin(-20, -120, 1.4, 5.495, G(0)), Play(0), None()}}));
    // Frame 60: the second spear flies in from the upper right while the first one's glow, ring and
    // flash fade.
    RunFrames(s, 31, 59);
    ExpectFrame(s, 60,
                Join({VeilCalls(170),
                      {Tint(255, 50, 20), Add(600), Spin(295, 200, 0.36, 0.3 * 60, G(4)), Add(-265),
                       Spin(295, 200, 0.36 + 0.12 * 26, 0, G(4)), Tint(255, 255, 255)},
                      {Add(255), Spin(300, 200, 1.4, 5.495, G(0)), Add(255), Spin(460, 40, 1.4, 0.785, G(0))},
                      {Add(-161), Spin(300, 200, 4 + 0.4 * 26, 5.495, G(5))},
                      {Add(-392), Screen(kWhite, 1), Play(3), None()}}));
    // Frame 62: the second spear lands beside the first.
    RunFrames(s, 61, 61);
    ExpectFrame(
        s, 62,
        Join(
            {VeilCalls(170),
             {Tint(255, 50, 20), Add(640), Spin(295, 200, 0.36, 0.3 * 62, G(4)), Add(-305),
              Spin(295, 200, 0.36 + 0.12 * 28, 0, G(4)), Add(255), Spin(295, 200, 0.36, 0, G(4)),
              Tint(255, 255, 255)},
             {Add(255), Spin(300, 200, 1.4, 5.495, G(0)), Add(255), Spin(300, 200, 1.4, 0.785, G(0))},
             {Add(-193), Spin(300, 200, 4 + 0.4 * 28, 5.495, G(5)), Add(255), Spin(300, 200, 4, 0.785, G(5))},
             {Add(400), Spin(300, 200, 1.2, 0.07 * 62, G(1)), Spin(300, 200, 0.9, -0.07 * 62, G(1)),
              Spin(300, 200, 0.9 + 0.1 * -2, 0, G(2)), Spin(300, 200, 5 - 0.1 * -2, 5.495, G(3))},
             {Add(-432), Screen(kWhite, 1), Add(128), Screen(kWhite, 1), Play(1), Play(2), None()}}));
    // Frame 124: the third spear lands and the aura jumps.
    RunFrames(s, 63, 123);
    ExpectFrame(
        s, 124,
        Join({VeilCalls(170),
              {Tint(255, 50, 20), Add(255), Spin(295, 200, 0.9 + 0.06 * 30, 0.3 * 124, G(4)), Add(-1545),
               Spin(295, 200, 0.36 + 0.12 * 90, 0, G(4)), Add(-985),
               Spin(295, 200, 0.36 + 0.12 * 62, 0, G(4)), Tint(255, 255, 255)},
              {Add(255), Spin(300, 200, 1.4, 5.495, G(0)), Add(255), Spin(300, 200, 1.4, 0.785, G(0)),
               Add(255), Spin(300, 200, 2, 0, G(0))},
              {Add(-1185), Spin(300, 200, 4 + 0.4 * 90, 5.495, G(5)), Add(-737),
               Spin(300, 200, 4 + 0.4 * 62, 0.785, G(5)), Add(255), Spin(300, 200, 5, 0, G(5))},
              {Add(400), Spin(300, 200, 1.2, 0.05 * 124, G(1)), Spin(300, 200, 0.9, -0.05 * 124, G(1)),
               Spin(300, 200, 0.9, 0, G(2)), Spin(300, 200, 7.5, 1.57, G(3))},
              {Add(-1672), Screen(kWhite, 1), Add(-1112), Screen(kWhite, 1), Add(255), Screen(kWhite, 1)},
              {Play(1), Play(2), Play(5), None()}}));
    // The last frame: everything fading; the third spear still shows at add 15.
    RunFrames(s, 125, 195);
    ExpectFrame(
        s, 196,
        Join({VeilCalls(0),
              {Tint(255, 50, 20), Add(-609), Spin(295, 200, 0.9 + 0.06 * 102, 0.3 * 196, G(4)), Add(-2985),
               Spin(295, 200, 0.36 + 0.12 * 162, 0, G(4)), Add(-2425),
               Spin(295, 200, 0.36 + 0.12 * 134, 0, G(4)), Tint(255, 255, 255)},
              {Add(-285), Spin(300, 200, 1.4, 5.495, G(0)), Add(-135), Spin(300, 200, 1.4, 0.785, G(0)),
               Add(15), Spin(300, 200, 2, 0, G(0))},
              {Add(-2337), Spin(300, 200, 4 + 0.4 * 162, 5.495, G(5)), Add(-1889),
               Spin(300, 200, 4 + 0.4 * 134, 0.785, G(5)), Add(-609), Spin(300, 200, 5 + 0.7 * 72, 0, G(5))},
              {Add(-3112), Screen(kWhite, 1), Add(-2552), Screen(kWhite, 1), Add(-609), Screen(kWhite, 1)},
              {None()}}));
}

// The caster stands in front slot 2, so the card's centre is (470, 406) and the orbs fall at x 440, 476
// and 500.
TEST_F(KeyFrames0To2, WakeTheCurseDropsOrbsSealsAndMist) {
    rig.battle().targetSlot = 2;
    rig.battle().actorSlot = 2;
    CSpell& s = Make(12);
    RunFrames(s, 0, 29);
    const DrawnFrame f30 = RecordDrawn(s, 30);
    ASSERT_EQ(f30.bounds, (std::vector<double>{1, 20}));
    // Under seed 17 orb 0 draws 1 6: it lands 6 below the card's centre, at y 406 + 6 = 412. At age 1 it
    // falls at 1 x 1 / 5 + (412 - 180) = 232.2, drawn at 232.
    EXPECT_EQ(f30.results, (std::vector<int>{1, 6}));
    const int y0 = 412;
    ExpectCalls(s, 30, f30.drawn,
                Join({VeilCalls(17), {Add(12), Spin(440, 232, 0.8, 0, G(1)), Play(0), Play(2), None()}}));
    EXPECT_EQ((std::vector<int>{s.work[0], s.work[1], s.work[2]}), (std::vector<int>{2, 440, y0}));

    // Frame 60: both seals begin (seal B a point); orb 0 splashes and glows, orbs 1 and 2 still fall.
    RunFrames(s, 31, 59);
    const int y1 = s.work[5];
    const int y2 = s.work[8];
    EXPECT_EQ((std::vector<int>{s.work[4], s.work[7]}), (std::vector<int>{476, 500}));
    ExpectFrame(s, 60,
                Join({VeilCalls(170),
                      {Add(0), Quad(G(3), 117, 470, 406, 0.1 * 31, 1, 0.33), Add(0),
                       Quad(G(0), 100, 470, 406, 0.16 * 31, 0, 0)},
                      {Sub(230), Spin(440, y0, 0.8, 0, G(4)), None(255), Tint(246, 246, 246),
                       Spin(440, y0, 0.8, 0, G(2)), Tint(255, 255, 255)},
                      {Add(252), Spin(476, int(std::pow(21, 2) / 5 + (y1 - 180)), 0.8, 0, G(1))},
                      {Add(132), Spin(500, int(std::pow(11, 2) / 5 + (y2 - 180)), 0.8, 0, G(1))},
                      {None()}}));

    // Frame 80: three glows of three kinds, orb 0's second mist record and the first, drawn after the orbs.
    RunFrames(s, 61, 79);
    const int32_t* m0 = &s.work[1000];
    const int a0 = m0[0];
    const std::vector<Want> mist0 = {Sub(a0 < 15 ? 10 * a0 : 150 - 10 * (a0 - 15)),
                                     Spin(m0[1], m0[2], 0.8, 0, G(5))};
    const DrawnFrame f80 = RecordDrawn(s, 80);
    ASSERT_EQ(f80.bounds, (std::vector<double>{5, 1, 32, 48, 1, 3, 6}));
    // Orb 0's new mist draws 2 1 14 41 1 1 1: age 2 + 1 = 3, 14 right of x 440 and 41 above y 412, so it
    // is drawn at (454, 371) under subtract 10 x 3; then it drifts 1 right (sign 1, then 1) and 1 up, to
    // (455, 370), aged to 4.
    EXPECT_EQ(f80.results, (std::vector<int>{2, 1, 14, 41, 1, 1, 1}));
    EXPECT_EQ(std::vector<int>(&s.work[1005], &s.work[1010]), (std::vector<int>{4, 455, 370, 1, -1}));
    ExpectCalls(
        s, 80, f80.drawn,
        Join({VeilCalls(170),
              {Add(100), Quad(G(3), 117, 470, 406, 0.1 * 51, 1, 0.33), Add(100),
               Quad(G(0), 100, 470, 406, 0.16 * 51, 0.02 * 20, 0.02 * 20 / 3)},
              {Alpha(472), Tint(64, 64, 64), Spin(440, y0, 0.8 + 0.018, 0, G(2)), Tint(255, 255, 255)},
              {None(255), Tint(156, 156, 156), Spin(476, y1, 0.8, 0, G(2)), Tint(255, 255, 255)},
              {Sub(230), Spin(500, y2, 0.8, 0, G(4)), None(255), Tint(246, 246, 246),
               Spin(500, y2, 0.8, 0, G(2)), Tint(255, 255, 255)},
              mist0,
              {Sub(30), Spin(454, 371, 0.8, 0, G(5))},
              {None()}}));

    // The last frame: only the two seals, at add 15; the orbs and their 120 mist records are spent.
    RunFrames(s, 81, 179);
    ExpectFrame(s, 180,
                Join({VeilCalls(0),
                      {Add(15), Quad(G(3), 117, 470, 406, 0.1 * 151, 1, 0.33), Add(15),
                       Quad(G(0), 100, 470, 406, 0.16 * 151, 0.02 * 120, 0.02 * 120 / 3)},
                      {None()}}));
}
