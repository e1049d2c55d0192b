// Key frames of the skills of members 28 and 29 (241 to 249): what each draws where, with which blend,
// on frames whose values their timelines fix, the random draws in their order (the drawn values read
// back from the recorded calls), and where the record pools stand. The target is enemy slot 1 at
// (300, 200) unless a test says otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "support/drawn_frame.h"
#include "support/open_places.h"
#include "support/skill_angles.h"
#include "support/skill_frames.h"

namespace {

class KeyFrames28To29 : public SkillKeyFrames {
  protected:
    int Work(int index) const { return spell->work[index]; }
};

int CountDraws(const std::vector<RecordedCall>& calls, const CSpell& s, int graph) {
    int n = 0;
    for (const RecordedCall& c : calls) {
        if (c.op == "DrawGraphRotated" && c.args[4] == s.graph[graph]) ++n;
    }
    return n;
}

// The draws of the debris and the fragments of a rock's strike on the frame it lands, at the target
// (300, 200): 60 debris (dx, dy, growth, fade) and 30 fragments (age, dx, sign, rise, piece, size).
const std::vector<double> kStrikeBounds =
    Concat(Repeat({24, 24, 3, 20}, 60), Repeat({7, 16, 1, 16, 5, 15}, 30));

// The 60 debris drawn at age 1 on the strike frame, fade and size left open.
std::vector<Want> OpenDebris(int graph) {
    std::vector<Want> out;
    for (int k = 0; k < 60; ++k) {
        out.push_back(Add(kOpen));
        out.push_back(Spin(300, 200, kOpen, 0, G(graph)));
    }
    return out;
}

// Every debris from call `at` on within its band: fade draw 0..20 over 15 gives alpha 500 - 35 to
// 500 - 15, growth draw 0..3 a scale of 0.15 to 0.18.
void HoldDebris(const std::vector<RecordedCall>& calls, size_t at) {
    ASSERT_GE(calls.size(), at + 120);
    for (size_t k = 0; k < 60; ++k) {
        const double alpha = calls[at + 2 * k].args[1], scale = calls[at + 2 * k + 1].args[2];
        EXPECT_TRUE(alpha >= 465 && alpha <= 485 && scale >= 0.15 - 1e-9 && scale <= 0.18 + 1e-9) << k;
    }
}

// The 30 fragments drawn on the strike frame, turned 0.1 f, age, size and piece left open.
std::vector<Want> OpenFragments(int f) {
    std::vector<Want> out;
    for (int k = 0; k < 30; ++k) {
        out.push_back(Add(kOpen));
        out.push_back(Spin(300, 200, kOpen, 0.1 * f, kOpen));
    }
    return out;
}

// Every fragment from call `at` on within its band: age 1..8 gives alpha 750 - 25 age (550 to 725), size
// draw 0..15 a scale of 0.5 to 2.0, piece draw 0..5 one of the six pieces from `firstPiece`.
void HoldFragments(const CSpell& s, const std::vector<RecordedCall>& calls, size_t at, int firstPiece) {
    ASSERT_GE(calls.size(), at + 60);
    for (size_t k = 0; k < 30; ++k) {
        const double alpha = calls[at + 2 * k].args[1], scale = calls[at + 2 * k + 1].args[2];
        EXPECT_TRUE(alpha >= 550 && alpha <= 725 && int(alpha) % 25 == 0) << k;
        EXPECT_TRUE(scale >= 0.5 - 1e-9 && scale <= 2.0 + 1e-9) << k;
        const double piece = calls[at + 2 * k + 1].args[4];
        EXPECT_TRUE(piece >= s.graph[firstPiece] && piece <= s.graph[firstPiece + 5]) << k;
    }
}

std::vector<Want> BurstAndSpokes(int f, int d, int burst, int spoke) {
    std::vector<Want> out = {Add(600 - 20 * d), Spin(300, 200, 0.4 + 0.08 * d, 0.06 * (f - 80), G(burst)),
                             Add(600 - 25 * d), Spin(300, 200, 0.3 + 0.1 * d, -0.06 * (f - 80), G(burst))};
    const struct {
        int fall, deg;
        double rate;
    } spokes[8] = {{20, 120, 0.02},  {25, 300, -0.02}, {22, 180, 0.024}, {30, 40, -0.028},
                   {20, 190, -0.03}, {25, 260, -0.02}, {22, 90, 0.024},  {30, 320, 0.02}};
    for (const auto& s : spokes) {
        out.push_back(Add(600 - s.fall * d));
        out.push_back(Spin(300, 200, 1, s.deg * kOneDegree + s.rate * f, G(spoke)));
    }
    return out;
}

std::vector<Want> StrikeRings(int d, int outer, int inner) {
    std::vector<Want> out = {Add(255 - 8 * d)};
    for (int g : {outer, inner}) {
        out.push_back(Spin(300, 200, 0.2 + 0.3 * d, 0, G(g)));
        out.push_back(Spin(300, 200, 0.2 + 0.5 * d, 0, G(g)));
        out.push_back(Spin(300, 200, 0.2 + 0.8 * d, 3.14, G(g)));
    }
    return out;
}

// ---- Moss (241 to 245) ----

TEST_F(KeyFrames28To29, ThornShotThrowsTheRockFromEightyAbove) {
    CSpell& s = Make(241);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30, Join(VeilCalls(17), {Add(0), Spin(300, 120, 2, 4.5, G(5)), Play(0), Play(1), None()}));
}

// Highest on frame 49 (180 above the target), lowest on frame 79 (30 below), never drawn again after.
TEST_F(KeyFrames28To29, ThornShotsRockTopsOutAndFallsPastTheTarget) {
    CSpell& s = Make(241);
    RunFrames(s, 0, 48);
    ExpectFrame(s, 49, Join(VeilCalls(170), {Add(380), Spin(300, 20, 1.62, 7.35, G(5)), None()}));
    RunFrames(s, 50, 78);
    ExpectFrame(s, 79, Join(VeilCalls(170), {Add(980), Spin(300, 230, 1.02, 11.85, G(5)), None()}));
    RunFrames(s, 80, 80);
    EXPECT_EQ(CountDraws(FrameCalls(s, 81, AnimationOps()), s, 5), 0);
}

TEST_F(KeyFrames28To29, ThornShotStrikesOnFrameEighty) {
    SetRandomSeed(241);
    CSpell& s = Make(241);
    RunFrames(s, 0, 79);
    const DrawnFrame r = RecordDrawn(s, 80);
    ASSERT_EQ(r.bounds, kStrikeBounds);
    // Seed 241: debris 0 draws 2 11 2 4, so alpha 500 - (4 + 15) = 481 at scale 2 / 100 + 0.15; debris
    // 59 draws 7 9 0 12: 473 at 0.15. Fragment 0 draws 7 8 0 1 2 2: age 8, alpha 750 - 25 x 8 = 550,
    // scale (5 + 2) / 10, piece 7 + 2; fragment 29 draws 6 1 1 2 2 3: age 7, 575, 0.8, piece 9.
    std::vector<Want> debris = OpenDebris(3), fragments = OpenFragments(80);
    debris[0] = Add(481);
    debris[1] = Spin(300, 200, 0.17, 0, G(3));
    debris[118] = Add(473);
    debris[119] = Spin(300, 200, 0.15, 0, G(3));
    fragments[0] = Add(550);
    fragments[1] = Spin(300, 200, 0.7, 8, G(9));
    fragments[58] = Add(575);
    fragments[59] = Spin(300, 200, 0.8, 8, G(9));
    const std::vector<Want> want = Join({VeilCalls(170),
                                         BurstAndSpokes(80, 0, 0, 2),
                                         debris,
                                         StrikeRings(0, 4, 1),
                                         fragments,
                                         {Add(120), White(1), Play(2), Play(3), None()}});
    ExpectCallsFilled(s, 80, r.drawn, want);
    HoldDebris(r.drawn, 3 + 20);
    HoldFragments(s, r.drawn, 3 + 20 + 120 + 7, 7);
    // The veil opens from 110 and is gone on the last frame.
    RunFrames(s, 81, 119);
    const auto last = FrameCalls(s, 120, {"SetBlendMode"});
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.front().args[1], 0);
}

// Rock pieces fly up and fall: x by dx, y up by the rise, the rise one less each frame.
TEST_F(KeyFrames28To29, ThornShotsPiecesRiseAndFall) {
    CSpell& s = Make(241);
    RunFrames(s, 0, 80);
    const int* p = &s.work[0];
    const int age = p[0], x = p[1], y = p[2], dx = p[3], rise = p[4];
    ASSERT_GE(age, 2);
    ASSERT_LE(age, 9);
    EXPECT_EQ(x, 300 + dx);
    EXPECT_EQ(y, 200 - (rise + 1));
    RunFrames(s, 81, 81);
    EXPECT_EQ(s.work[2], y - rise);
    EXPECT_EQ(s.work[4], rise - 1);
}

TEST_F(KeyFrames28To29, SquallRingsAndVortexHoldThenFade) {
    CSpell& s = Make(242);
    RunFrames(s, 0, 94);
    ExpectFrame(
        s, 95,
        Join(VeilCalls(170), {Add(75), Spin(320, 240, 1.45, 9.5, G(1)), Spin(320, 240, 3.6, -9.5, G(1)),
                              Sub(195), Spin(320, 240, 2.3, 9.5, G(0)), Spin(320, 240, 3.6, -9.5, G(0)),
                              Add(150), Spin(320, 240, 1.725, 0, G(2)), None()}));
}

// Twelve gusts a frame, each from a point around the screen towards its centre, a twentieth of its
// distance across and down each frame (less along a slant), so none passes the centre in its twenty
// drawings. The 500 records are all taken on frame 71; nothing is drawn again after frame 71 + 19.
TEST_F(KeyFrames28To29, SquallGustsConvergeOnTheCentreAndFillTheirPoolOnFrame71) {
    CSpell& s = Make(242);
    RunFrames(s, 0, 29);
    const DrawnFrame first = RecordDrawn(s, 30);
    ASSERT_EQ(first.bounds, Repeat({840, 580}, 12));
    // Each gust's two draws under the fixture's seed and its heading towards the centre (32000, 24000)
    // from ((draw - 100) x 100, (draw - 50) x 100) in truncated degrees of pi 3.14, worked once in a
    // scratch program; e.g. (38400, 31000): atan2(-7000, -6400) = -2.3114 rad, -132.5 degrees.
    const int gusts[12][3] = {{484, 360, -132}, {244, 339, -15}, {119, 230, 11},   {286, 404, -40},
                              {761, 115, 152},  {37, 398, -15},  {450, 544, -96},  {443, 530, -95},
                              {140, 290, 0},    {358, 533, -75}, {494, 520, -107}, {787, 230, 170}};
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(first.results[2 * k], gusts[k][0]) << k;
        EXPECT_EQ(first.results[2 * k + 1], gusts[k][1]) << k;
        const int x = (first.results[2 * k] - 100) * 100;
        const int* r = &s.work[6 * k];
        EXPECT_EQ(r[0], 2);
        EXPECT_EQ(r[5], gusts[k][2]) << k;
        EXPECT_EQ(r[1], x + r[3]);
        EXPECT_LE(std::abs(r[3]), std::abs(32000 - x) / 20);
    }
    RunFrames(s, 31, 48);
    for (int k = 0; k < 12; ++k) {
        const int x0 = (first.results[2 * k] - 100) * 100;
        const int y0 = (first.results[2 * k + 1] - 50) * 100;
        const int* r = &s.work[6 * k];  // after 19 steps: the twentieth drawing comes next
        EXPECT_LE(std::abs(r[1] - 32000), std::abs(x0 - 32000)) << k;
        EXPECT_LE(std::abs(r[2] - 24000), std::abs(y0 - 24000)) << k;
        EXPECT_GE(double(r[1] - 32000) * (x0 - 32000), 0.0) << k;
        EXPECT_GE(double(r[2] - 24000) * (y0 - 24000), 0.0) << k;
    }
    RunFrames(s, 49, 70);
    EXPECT_EQ(Work(6 * 499), 0);
    EXPECT_EQ(RecordDrawn(s, 71).bounds, Repeat({840, 580}, 8));
    EXPECT_GT(Work(6 * 499), 0);
    EXPECT_TRUE(RecordDrawn(s, 72).bounds.empty());
    RunFrames(s, 73, 89);
    EXPECT_GT(CountDraws(FrameCalls(s, 90, AnimationOps()), s, 2), 1);
    EXPECT_EQ(CountDraws(FrameCalls(s, 91, AnimationOps()), s, 2), 1);  // the core alone
}

// On the third card (x 470): five spiral points on the ellipse of radius 50 and four embers dropping from
// the card, drawn at once; each spiral point then climbs a widening ellipse.
TEST_F(KeyFrames28To29, FieldDressingSpiralsAndEmbersAboutTheAllysCard) {
    rig.battle().targetSlot = 2;
    SetRandomSeed(243);
    CSpell& s = Make(243);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, Concat(Repeat({359, 8, 4}, 5), Repeat({80, 20, 2, 4}, 4)));
    // Seed 243 turns the five spiral points to 167, 255, 335, 46 and 315 degrees on the ellipse of
    // radius 50 about (470, 400), a third as tall: 167 degrees is (470 - 48.70, 400 + 3.77).
    ASSERT_EQ((std::vector<int>{r.results[0], r.results[3], r.results[6], r.results[9], r.results[12]}),
              (std::vector<int>{167, 255, 335, 46, 315}));
    std::vector<Want> want = VeilCalls(17);
    for (const auto& [x, y] : {std::pair{421, 403}, {456, 383}, {515, 392}, {504, 411}, {505, 388}}) {
        want.push_back(Add(247));
        want.push_back(Spin(x, y, 0.8, 0, G(0)));
    }
    // The embers draw 20 10 2 2, 77 18 2 4, 61 9 1 0 and 41 10 0 2: each 430 + its first draw across,
    // alpha 255 - (8 + its last draw).
    ASSERT_EQ((std::vector<int>{r.results.begin() + 15, r.results.end()}),
              (std::vector<int>{20, 10, 2, 2, 77, 18, 2, 4, 61, 9, 1, 0, 41, 10, 0, 2}));
    for (const auto& [alpha, x] : {std::pair{245, 450}, {243, 507}, {247, 491}, {245, 471}}) {
        want.push_back(Add(alpha));
        want.push_back(Spin(x, 406, 1.1, 0, G(0)));
    }
    for (Want w : {Play(0), Play(1), Play(2), None()}) want.push_back(w);
    ExpectCalls(s, 30, r.drawn, want);
    EXPECT_EQ(Work(9999), 315);  // the angle of the last spiral point
    // Spiral record 0 after its first step: age 2, radius 2 spread + 50, raised by 2 rises, turned 5.
    // Its draws 167 8 2 give rise 4 + 8 = 12, spread 1 + 2 = 3, radius 56, and 172 degrees.
    ASSERT_EQ((std::vector<int>{r.results[0], r.results[1], r.results[2]}), (std::vector<int>{167, 8, 2}));
    EXPECT_EQ(Work(0), 2);
    EXPECT_EQ(Work(1), 415);  // 470 + 56 cos(167 deg) = 470 - 54.55
    EXPECT_EQ(Work(2), 380);  // 400 + 56 sin(167 deg) / 3 - 2 * 12 = 400 + 4.23 - 24
    EXPECT_EQ(Work(3), 172);
    // Ember record 1000: its fall slows by one when it turns three.
    const int dy = Work(6000 + 4);
    RunFrames(s, 31, 31);
    EXPECT_EQ(Work(6000), 3);
    EXPECT_EQ(Work(6000 + 4), dy - 1);
}

// Fifty frames of spawning, five spirals and four embers each: 250 and 200 records, 255 and 204 when
// frame 30 runs twice.
TEST_F(KeyFrames28To29, FieldDressingFillsTwoHundredFiftySpiralsOrOneFrameMoreWhenCutShort) {
    for (bool twice : {false, true}) {
        CSpell& s = Make(243);
        RunFrames(s, 0, 30);
        if (twice) RunFrames(s, 30, 30);
        RunFrames(s, 31, 120);
        const int extra = twice ? 1 : 0;
        for (int i = 0; i < 300; ++i) EXPECT_EQ(Work(6 * i) > 0, i < 250 + 5 * extra) << i;
        for (int i = 0; i < 300; ++i) EXPECT_EQ(Work(6000 + 6 * i) > 0, i < 200 + 4 * extra) << i;
    }
}

// Rings under a rose tint at the caster's card (slot 3, x 584): ring k from frame 30 + 4k.
TEST_F(KeyFrames28To29, HideRingsOpenOneEveryFourFramesUnderARoseTint) {
    rig.battle().actorSlot = 3;
    rig.battle().targetSlot = 3;
    SetRandomSeed(244);
    CSpell& s = Make(244);
    RunFrames(s, 0, 33);
    const DrawnFrame r = RecordDrawn(s, 34);
    ASSERT_EQ(r.bounds, Repeat({10, 30, 60, 30, 4, 20, 4}, 1));
    std::vector<Want> want =
        Join(VeilCalls(85), {Tint(255, 180, 180), Add(215), Spin(584, 406, 0.9, 0, G(0)), Add(255),
                             Spin(584, 406, 0.5, 0, G(0)), None(), Tint(255, 255, 255)});
    // The streaks of frames 30 to 34 that began above age 0, drawn at their ages.
    for (int i = 0; i <= 4; ++i) {
        const int* rec = &s.work[6 * i];
        const int age = rec[0] - 1;
        if (age < 1) continue;
        want.push_back(Add(255 - 10 * age));
        want.push_back(Stretch(rec[1], rec[2] - rec[4] * age, rec[1] + rec[5], rec[2] - rec[3] * age, G(1)));
    }
    want.push_back(None());
    want.push_back(None());
    ExpectCalls(s, 34, r.drawn, want);
    // Seed 244 draws 2 2 13 13 on frame 34: the newest streak stands at (584 + 2 - 13, 406 + 13).
    ASSERT_EQ(r.results, (std::vector<int>{2, 2, 13, 13, 4, 14, 4}));
    const int* last = &s.work[6 * 4];
    EXPECT_EQ(last[1], 573);
    EXPECT_EQ(last[2], 419);
}

TEST_F(KeyFrames28To29, HideStopsSpawningAfterFiftyStreaks) {
    CSpell& s = Make(244);
    RunFrames(s, 0, 79);
    EXPECT_TRUE(RecordDrawn(s, 80).bounds.empty());
    EXPECT_EQ(Work(6 * 50 + 1), 0);
}

// The gale's rock follows 241's path ten frames later, and its strike turns its bursts with f - 80.
TEST_F(KeyFrames28To29, PiercingGaleThrowsOnFortyAndStrikesOnNinety) {
    SetRandomSeed(245);
    CSpell& s = Make(245);
    RunFrames(s, 0, 29);
    const DrawnFrame at30 = RecordDrawn(s, 30);
    EXPECT_EQ(at30.bounds, Concat(Repeat({359, 16, 15, 5, 4, 359}, 1), Repeat({359, 50, 16, 5}, 20)));
    // Seed 245 draws 326 13 for the last orbit: angle 326, radius 50 + 13.
    ASSERT_EQ((std::vector<int>{at30.results.end() - 4, at30.results.end()}),
              (std::vector<int>{326, 13, 6, 2}));
    EXPECT_EQ(Work(9999), 326);
    EXPECT_EQ(Work(9998), 63);
    RunFrames(s, 31, 58);
    const auto at59 = FrameCalls(s, 59, {"DrawGraphRotated"});
    int rocks = 0;
    for (const RecordedCall& c : at59) {
        if (c.args[4] != s.graph[14]) continue;
        ++rocks;
        EXPECT_EQ(c.args[1], 20);
        EXPECT_NEAR(c.args[2], 1.62, 1e-9);
    }
    EXPECT_EQ(rocks, 1);
    RunFrames(s, 60, 89);
    const DrawnFrame at90 = RecordDrawn(s, 90);
    ASSERT_EQ(at90.bounds, Concat(Repeat({359, 16, 15, 5, 4, 359}, 1), kStrikeBounds));
    // The bursts and spokes open the strike, after the whirl, the dust and the orbiting pieces.
    std::vector<Want> strike = BurstAndSpokes(90, 0, 9, 10);
    size_t at = 0;
    while (at < at90.drawn.size() &&
           !(at90.drawn[at].op == "DrawGraphRotated" && at90.drawn[at].args[4] == s.graph[9]))
        ++at;
    ASSERT_GE(at, 1u);
    ExpectCalls(s, 90, {at90.drawn.begin() + at - 1, at90.drawn.begin() + at - 1 + strike.size()}, strike);
    const std::vector<RecordedCall> tail(at90.drawn.end() - 5, at90.drawn.end());
    ExpectCalls(s, 90, tail, {Add(120), White(1), Play(3), Play(4), None()});
}

TEST_F(KeyFrames28To29, PiercingGaleWhooshesEveryFiveFramesWhileItFlies) {
    CSpell& s = Make(245);
    std::vector<int> whooshes;
    for (int f = 0; f <= 130; ++f) {
        for (const RecordedCall& c : FrameCalls(s, f, {"PlaySoundHandle"})) {
            if (c.args[0] == s.sound[2]) whooshes.push_back(f);
        }
    }
    EXPECT_EQ(whooshes, (std::vector<int>{30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85}));
}

// Orbiting pieces keep their angle's sum of spins and drift one pixel outwards a frame.
TEST_F(KeyFrames28To29, PiercingGalesPiecesCircleTheTarget) {
    SetRandomSeed(245);
    CSpell& s = Make(245);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    // Seed 245: the first orbit draws 10 12 0 4: angle 10, radius 50 + 12 = 62, two frames out; spin
    // 0 - 8, so 10 - 8 = 2 after its step; its last draw gives 3 + 4.
    ASSERT_EQ((std::vector<int>{r.results.begin() + 6, r.results.begin() + 10}),
              (std::vector<int>{10, 12, 0, 4}));
    const int* orbit = &s.work[700];
    EXPECT_EQ(orbit[0], 2);
    EXPECT_EQ(orbit[1], 363);  // 300 + cos(10 deg) * 64 = 300 + 63.03
    EXPECT_EQ(orbit[2], 211);  // 200 + sin(10 deg) * 64 = 200 + 11.11
    EXPECT_EQ(orbit[3], 2);
    EXPECT_EQ(orbit[6], 7);
}

// ---- Seraphine (246 to 249) ----

TEST_F(KeyFrames28To29, SoulNeedleFansTwentyEightRaysAndSixtyMotes) {
    SetRandomSeed(246);
    CSpell& s = Make(246);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, Repeat({24, 24, 3, 20}, 60));
    std::vector<Want> want = VeilCalls(17);
    for (int i = 0; i < 28; ++i) {
        want.push_back(Add(600));
        want.push_back(
            Spin(300, 200, 0.8, (i < 12 ? 60 * i : 45 * (i - 12)) * kOneDegree, G(i < 12 ? 1 : 0)));
    }
    for (Want w : {Add(255), Spin(300, 200, 0.5, 0, G(2)), Spin(300, 200, 0.5, 0, G(2))}) want.push_back(w);
    // Seed 246: debris 0 draws 13 6 0 20, alpha 500 - (20 + 15) = 465 at scale 0.15; debris 59 draws
    // 23 12 1 2: 483 at 0.16.
    std::vector<Want> debris = OpenDebris(3);
    debris[0] = Add(465);
    debris[1] = Spin(300, 200, 0.15, 0, G(3));
    debris[118] = Add(483);
    debris[119] = Spin(300, 200, 0.16, 0, G(3));
    want = Join(want, debris);
    for (Want w : {Play(0), Play(1), Play(2), None()}) want.push_back(w);
    ExpectCallsFilled(s, 30, r.drawn, want);
    HoldDebris(r.drawn, 3 + 56 + 3);
}

// Ray 0 runs right at 12, 11, ... 1, stops 78 px out on frame 42 and is back through the centre after
// 25 steps; ray 20 (the fast half of the second fan) starts at 23.
TEST_F(KeyFrames28To29, SoulNeedleRaysSlowStopAndComeBack) {
    CSpell& s = Make(246);
    RunFrames(s, 0, 41);
    EXPECT_EQ(Work(1), 378);
    EXPECT_EQ(Work(4), 0);
    RunFrames(s, 42, 54);
    EXPECT_EQ(Work(1), 300);
    EXPECT_EQ(Work(6 * 20 + 4), 23 - 25);
    EXPECT_EQ(Work(6 * 19 + 4), 20 - 25);
    EXPECT_EQ(Work(6 * 28), 0);
}

TEST_F(KeyFrames28To29, PaleWaveOpensItsColumnAtTheLeft) {
    CSpell& s = Make(247);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30,
                Join(VeilCalls(17), {Add(128), Stretch(60, 75, 60, 405, G(0)), Add(255),
                                     Spin(60, 240, 0.5, 0, G(3)), Play(0), Play(1), None()}));
    RunFrames(s, 31, 34);
    ExpectFrame(s, 35,
                Join(VeilCalls(102), {Add(128), Stretch(5, 75, 115, 405, G(0)), Add(130),
                                      Spin(60, 240, 15.5, 0, G(3)), None()}));
}

// The first bolt on frame 52: its flash, its line across the screen and its head, 120 px further each
// frame; as it turns two, six fast and eighteen slow sparks fly from where it began, drawn at once.
TEST_F(KeyFrames28To29, PaleWaveBoltsThrowSparksAsTheyTurnTwo) {
    SetRandomSeed(247);
    CSpell& s = Make(247);
    RunFrames(s, 0, 51);
    const DrawnFrame r = RecordDrawn(s, 52);
    ASSERT_EQ(r.bounds, Concat({80, 240}, Concat(Repeat({18, 20, 6}, 6), Repeat({17, 20, 4}, 18))));
    // Seed 247 draws 12 28 for the bolt: at (140 - 12, 360 - 28); its first fast spark draws 3 19 6,
    // so stands at (128 + 18 + 3, 332 + 19 - 10) = (149, 341) after its step, alpha 255 - (6 + 6).
    ASSERT_EQ((std::vector<int>{r.results.begin(), r.results.begin() + 5}),
              (std::vector<int>{12, 28, 3, 19, 6}));
    const int x = 128, y = 332;
    std::vector<Want> want = Join(
        VeilCalls(170), {Add(1160), Stretch(-48, 75, 168, 405, G(0)), Add(552), Spin(x, y, 1.1, 0, G(3)),
                         Add(540), Spin(320, y, 3.3, 0, G(5)), Add(255), Spin(x + 120, y, 2.5, 0, G(2))});
    for (int k = 0; k < 6; ++k) {
        want.push_back(Add(255));
        want.push_back(Spin(x, y, 2.0, 0, G(1)));
    }
    for (int k = 0; k < 18; ++k) {
        want.push_back(Add(255));
        want.push_back(Spin(x, y, 0.6, 0, G(4)));
        want.push_back(Spin(x, y, 0.6, 0, G(4)));
    }
    want.push_back(Play(2));
    want.push_back(None());
    ExpectCalls(s, 52, r.drawn, want);
    const int* fast = &s.work[100];
    EXPECT_EQ(fast[0], 2);
    EXPECT_EQ(fast[1], 149);
    EXPECT_EQ(fast[2], 341);
    EXPECT_EQ(fast[5], 243);
    // A spark whose strength has run out is neither drawn nor moved again.
    RunFrames(s, 53, 100);
    EXPECT_LE(fast[5], 1);
    const int stopped[3] = {fast[0], fast[1], fast[2]};
    RunFrames(s, 101, 110);
    EXPECT_EQ(fast[0], stopped[0]);
    EXPECT_EQ(fast[1], stopped[1]);
    EXPECT_EQ(fast[2], stopped[2]);
}

// Ten bolts, on frames 52 to 88, spawn 60 fast and 180 slow sparks in all: the pools never run out.
TEST_F(KeyFrames28To29, PaleWaveNeverRunsOutOfSparks) {
    CSpell& s = Make(247);
    RunFrames(s, 0, 120);
    for (int j = 0; j < 10; ++j) EXPECT_GT(Work(3 * j), 0) << j;
    for (int j = 0; j < 250; ++j) EXPECT_EQ(Work(100 + 7 * j) > 0, j < 60) << j;
    for (int j = 0; j < 500; ++j) EXPECT_EQ(Work(2000 + 7 * j) > 0, j < 180) << j;
}

// Four groups of needles circle the centre on frame 30 and two more on frame 60, each first placed at
// its own radius and then carried round at 75 plus its widening.
TEST_F(KeyFrames28To29, DeathKnellCirclesItsNeedles) {
    CSpell& s = Make(248);
    RunFrames(s, 0, 29);
    const auto at30 = FrameCalls(s, 30, {"DrawGraphRotated"});
    ASSERT_EQ(at30.size(), 76u + 28u);
    EXPECT_EQ(at30[0].args[0], 395);  // record 0: angle 0 at radius 75
    EXPECT_EQ(at30[0].args[1], 240);
    EXPECT_NEAR(at30[0].args[3], kQuarterTurn, 1e-12);
    EXPECT_EQ(at30[36].args[0], 300);  // record 36 at radius 20: 320 + cos(1620 deg) * 20 = 300.002
    EXPECT_EQ(at30[36].args[4], s.graph[0]);
    EXPECT_EQ(at30[52].args[4], s.graph[1]);
    // After the frame: moved to radius 75 at the old angle, then turned and widened.
    EXPECT_EQ(Work(8 * 16 + 1), 259);  // 320 + cos(576 deg) * 75 = 259.10
    EXPECT_EQ(Work(8 * 16 + 3), 36 * 16 + 3);
    EXPECT_EQ(Work(8 * 16 + 5), 70);
    EXPECT_EQ(Work(8 * 35 + 4), -3);
    EXPECT_EQ(Work(8 * 76), 0);
    RunFrames(s, 31, 60);
    EXPECT_EQ(Work(8 * 119), 2);
    EXPECT_EQ(Work(8 * 120), 0);
    EXPECT_EQ(Work(8 * 108 + 4), -4);
}

TEST_F(KeyFrames28To29, DeathKnellBurstsTwiceAndFlashesFromFrame110) {
    CSpell& s = Make(248);
    RunFrames(s, 0, 69);
    EXPECT_EQ(Work(3000 + 6 * 28), 0);
    RunFrames(s, 70, 70);
    EXPECT_EQ(Work(3000 + 6 * 28), 2);
    EXPECT_EQ(Work(3000 + 6 * 55 + 3), 45 * 43);
    EXPECT_EQ(Work(3000 + 6 * 55 + 4), 22);
    EXPECT_EQ(Work(3000 + 6 * 56), 0);
    RunFrames(s, 71, 119);
    const auto at120 = FrameCalls(s, 120, AnimationOps());
    ASSERT_GE(at120.size(), 3u);
    ExpectCalls(s, 120, {at120.end() - 3, at120.end()}, {Add(120), White(1), None()});
}

TEST_F(KeyFrames28To29, RequiemOpensWithPillarsEmbersAndTheTurningBlades) {
    SetRandomSeed(249);
    CSpell& s = Make(249);
    EXPECT_EQ(Work(9999), 12);
    EXPECT_EQ(Work(9998), 10);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    std::vector<double> bounds;
    size_t k = 0;
    std::vector<Want> embers;
    // An ember's fourth draw picks its side, and the side the bound of its fifth.
    for (int i = 0; i < 100 && k + 3 < r.results.size(); ++i) {
        for (double b : {5.0, 120.0, 80.0, 1.0}) bounds.push_back(b);
        bounds.push_back(r.results[k + 3] == 1 ? 4 : 8);
        bounds.push_back(120);
        bounds.push_back(5);
        k += 7;
        for (Want w :
             {Add(128), Spin(kOpen, kOpen, 1.0, 0, G(16)), Add(255), Spin(kOpen, kOpen, 0.8, 0, kOpen)})
            embers.push_back(w);
    }
    ASSERT_EQ(r.bounds, bounds);
    // Seed 249: ember 0 draws 4 46 7 0 1 36 5, at (46 + 260, 7 + 200) in cut 5 + 10; ember 1 draws
    // 2 102 20 1 4 12 4: (362, 220), cut 14.
    ASSERT_EQ((std::vector<int>{r.results.begin(), r.results.begin() + 14}),
              (std::vector<int>{4, 46, 7, 0, 1, 36, 5, 2, 102, 20, 1, 4, 12, 4}));
    const Want pinned[8] = {Add(128), Spin(306, 207, 1.0, 0, G(16)), Add(255), Spin(306, 207, 0.8, 0, G(15)),
                            Add(128), Spin(362, 220, 1.0, 0, G(16)), Add(255), Spin(362, 220, 0.8, 0, G(14))};
    std::copy(std::begin(pinned), std::end(pinned), embers.begin());
    std::vector<Want> want =
        Join(VeilCalls(17), {Add(255), Stretch(320, 130, 320, 350, G(0)), Add(100),
                             Stretch(320, 15, 320, 345, G(0)), Add(255), Spin(320, 240, 0.5, 0, G(1))});
    want = Join(want, embers);
    want.push_back(Add(600));
    for (int b = 0; b < 4; ++b) want.push_back(Spin(320, 240, 2.0, (45 * b + 12) * kOneDegree, G(2)));
    for (Want w : {Add(255), Spin(320, 240, 1.0, 0, G(3)), Add(255), Spin(320, 240, 0.2, 0, G(4)), Add(355),
                   Play(0), Play(1), Play(3), None()})
        want.push_back(w);
    ExpectCallsFilled(s, 30, r.drawn, want);
    // Every ember within 260..380 across and 200..280 down, its cut one of 10 to 15.
    for (const Place& p : PlacesOf(s, r.drawn, 16))
        EXPECT_TRUE(p.x >= 260 && p.x <= 380 && p.y >= 200 && p.y <= 280);
    for (size_t i = 0; i < 100 && 9 + 4 * i + 3 < r.drawn.size(); ++i) {
        const double cut = r.drawn[9 + 4 * i + 3].args[4];
        EXPECT_TRUE(cut >= s.graph[10] && cut <= s.graph[15]) << i;
    }
}

// The blades turn by 10, 9, 9, 8, 8, ... degrees and stand still from frame 49: 100 degrees in all.
TEST_F(KeyFrames28To29, RequiemBladesSlowToAStop) {
    CSpell& s = Make(249);
    RunFrames(s, 0, 48);
    EXPECT_EQ(Work(9999), 112);
    EXPECT_EQ(Work(9998), 0);
    RunFrames(s, 49, 70);
    EXPECT_EQ(Work(9999), 112);
}

// Embers cycle through the six cut frames, five frames each, back from the last to the first.
TEST_F(KeyFrames28To29, RequiemEmbersCycleThroughTheSixCuts) {
    CSpell& s = Make(249);
    RunFrames(s, 0, 30);
    std::vector<int> age(600), image(600);
    for (int i = 500; i < 600; ++i) {
        age[i] = Work(6 * i);
        image[i] = Work(6 * i + 5);
        ASSERT_GE(image[i], 10);
        ASSERT_LE(image[i], 15);
    }
    RunFrames(s, 31, 59);
    for (int i = 500; i < 600; ++i) {
        // 29 frames later: five or six steps on, the sixth cut followed by the first.
        const int steps = (age[i] + 29) / 5 - age[i] / 5;
        EXPECT_EQ(Work(6 * i + 5), 10 + (image[i] - 10 + steps) % 6) << i;
    }
}

// Frame 50: the spokes fly out in four rings of eight and the first sigil layer appears; frame 70: the
// first ring of forty particles is let go right after the first layer.
TEST_F(KeyFrames28To29, RequiemSpokesSigilsAndRings) {
    CSpell& s = Make(249);
    RunFrames(s, 0, 49);
    const auto at50 = FrameCalls(s, 50, AnimationOps());
    EXPECT_EQ(CountDraws(at50, s, 5), 32);
    EXPECT_EQ(CountDraws(at50, s, 6), 1);
    EXPECT_EQ(Work(5 * 31 + 4), 30);
    EXPECT_EQ(Work(5 * 8 + 4), 18);
    EXPECT_EQ(Work(5 * 1), 2);
    RunFrames(s, 51, 69);
    const auto at70 = FrameCalls(s, 70, AnimationOps());
    EXPECT_EQ(CountDraws(at70, s, 6), 3);
    EXPECT_EQ(CountDraws(at70, s, 7), 40);
    // Particle 50 set off at 36 x 50 - 90 degrees from radius 50, its speed 10; particle 89 at 30.
    EXPECT_EQ(Work(6 * 50 + 3), 36 * 50 - 90);
    EXPECT_EQ(Work(6 * 50 + 4), 10);
    EXPECT_EQ(Work(6 * 89 + 4), 30);
    EXPECT_EQ(Work(6 * 90), 0);
    RunFrames(s, 71, 100);
    EXPECT_EQ(Work(6 * 209), 2);  // set on 100 and drawn once
    EXPECT_EQ(Work(6 * 210), 0);
    EXPECT_EQ(Work(6 * 170 + 3), 36 * 170 + 90);
}

}  // namespace
