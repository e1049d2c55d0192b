// Key frames of the skills of members 33 to 35: what each draws where, with which blend, on frames whose
// values their timelines fix, the random draws in their order, and where the record groups stand. The
// target is enemy slot 1 at (300, 200) unless a test says otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "platform/image_codec.h"
#include "support/drawn_frame.h"
#include "support/open_places.h"
#include "support/replay_tempdir.h"
#include "support/skill_angles.h"
#include "support/skill_frames.h"

namespace {

double Deg(double degrees) {
    return degrees * kOneDegree;
}

std::vector<Want> Plays(std::initializer_list<int> sounds) {
    std::vector<Want> out;
    for (int i : sounds) out.push_back(Play(i));
    return out;
}

// Rotated draws of one handle.
int CountGraph(const std::vector<RecordedCall>& calls, int handle) {
    int n = 0;
    for (const RecordedCall& c : calls) n += c.args[4] == handle ? 1 : 0;
    return n;
}

class KeyFrames33To35 : public SkillKeyFrames {};

// ---- Thorne (266 to 270) ----

// The first ring of Penance on frame 39: the sigil pair at p = 15 x 9, then the ring at age 1 with its
// flare turned by the drawn angle, bright and dark.
TEST_F(KeyFrames33To35, PenanceLaysItsFirstRingOnFrame39) {
    SetRandomSeed(266);
    CSpell& s = Make(266);
    RunFrames(s, 0, 38);
    const DrawnFrame r = RecordDrawn(s, 39);
    ASSERT_EQ(r.bounds, (std::vector<double>{359}));
    // Seed 266 draws 106: the flare turns 106 degrees.
    ASSERT_EQ(r.results, (std::vector<int>{106}));
    const double a = Deg(106);
    ExpectCalls(s, 39, r.drawn,
                Join({VeilCalls(170),
                      {Add(135), Spin(300, 200, 1.5, Deg(45), G(0)), Spin(300, 200, 1.5, Deg(-45), G(0)),
                       Sub(135), Spin(300, 200, 1, Deg(-45), G(0)), Spin(300, 200, 1, Deg(45), G(0))},
                      {Add(270), Spin(300, 200, 1.4, 0, G(1)), Add(360), Spin(300, 200, 1, a, G(2)), Sub(270),
                       Spin(300, 200, 1.4 * 0.7, 0, G(1)), Sub(360), Spin(300, 200, 0.7, a, G(2))},
                      Plays({1, 2, 3}),
                      {None()}}));
    EXPECT_EQ(s.work[4], 154);  // the ring's size grows by 14 a frame
}

TEST_F(KeyFrames33To35, PenanceFadesFromFrame80AndEndsOn90) {
    CSpell& s = Make(266);
    RunFrames(s, 0, 89);
    const std::vector<RecordedCall> calls = FrameCalls(s, 90, {"SetBlendMode"});
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0].args, (std::vector<double>{1, 0}));  // the veil is gone
    EXPECT_EQ(calls[2].args, (std::vector<double>{2, 5}));  // 255 - 25 x 10
    EXPECT_EQ(calls[3].args, (std::vector<double>{3, 5}));
    EXPECT_EQ(s.Update(90), 1);
}

TEST_F(KeyFrames33To35, AtonementsGreatSigilTurnsBothWaysUnderAndOverTheField) {
    SetRandomSeed(267);
    CSpell& s = Make(267);
    RunFrames(s, 0, 34);
    const DrawnFrame r = RecordDrawn(s, 35);
    ASSERT_EQ(r.bounds, (std::vector<double>{359}));
    // Seed 267 draws 121: the first ring's flare turns 121 degrees.
    ASSERT_EQ(r.results, (std::vector<int>{121}));
    const double a = Deg(121);
    const double t = Deg(45);
    ExpectCalls(s, 35, r.drawn,
                Join({VeilCalls(102),
                      {Add(128), Spin(320, 240, 1.65, t, G(0)), Spin(320, 240, 1.65, -t, G(0)),
                       Spin(320, 240, 1.65, t, G(0)), Spin(320, 240, 1.65, -t, G(0)),
                       Spin(320, 240, 1.9, t, G(0)), Spin(320, 240, 1.9, -t, G(0))},
                      {Sub(128), Spin(320, 240, 1.1, -t, G(0)), Spin(320, 240, 1.1, t, G(0)),
                       Spin(320, 240, 1.1, -t, G(0)), Spin(320, 240, 1.1, t, G(0)),
                       Spin(320, 240, 1.35, -t, G(0)), Spin(320, 240, 1.35, t, G(0))},
                      {Add(270), Spin(320, 240, 1.5, a, G(1)), Add(360), Spin(320, 240, 1, a, G(2))},
                      Plays({0, 1, 2, 3, 4}),
                      {None()}}));
}

TEST_F(KeyFrames33To35, AtonementOpensWithItsDarkPeal) {
    CSpell& s = Make(267);
    RunFrames(s, 0, 29);
    std::vector<Want> want = VeilCalls(17);
    want.push_back(Add(128));
    for (int i = 0; i < 6; ++i) want.push_back(Spin(320, 240, i < 4 ? 1.5 : 1.75, 0, G(0)));
    want.push_back(Sub(128));
    for (int i = 0; i < 6; ++i) want.push_back(Spin(320, 240, i < 4 ? 1.0 : 1.25, 0, G(0)));
    want.push_back(Play(5));
    want.push_back(None());
    ExpectFrame(s, 30, want);
}

// Dark Duel's first three stars, each with its halo, under the opening flash.
TEST_F(KeyFrames33To35, DarkDuelOpensWithThreeStars) {
    SetRandomSeed(268);
    CSpell& s = Make(268);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, Repeat({440, 320, 5, 359, 1}, 3));
    // Seed 268 draws x, y, size, angle and picture for each star: 28 286 1 32 0 puts the first at
    // (120 + 28, 80 + 286) = (148, 366), scale (5 + 1) / 10, turned 32 degrees, picture 0; 12 277 0 264 0
    // gives (132, 357) at 0.5 and 264; 16 49 1 6 1 gives (136, 129) at 0.6 and 6, picture 1.
    ASSERT_EQ(r.results, (std::vector<int>{28, 286, 1, 32, 0, 12, 277, 0, 264, 0, 16, 49, 1, 6, 1}));
    const double stars[3][5] = {{148, 366, 0.6, 32, 0}, {132, 357, 0.5, 264, 0}, {136, 129, 0.6, 6, 1}};
    std::vector<Want> want = VeilCalls(17);
    for (const auto& st : stars) {
        for (Want w : {Add(255), Spin(st[0], st[1], st[2], Deg(st[3]), G(st[4])), Add(240),
                       Spin(st[0], st[1], 1.5, 0, G(2))})
            want.push_back(w);
    }
    want = Join({want, {Add(128), White(1)}, Plays({0, 1, 3, 4, 5}), {None()}});
    ExpectCalls(s, 30, r.drawn, want);
}

TEST_F(KeyFrames33To35, DarkDuelsFlashesMeetOnFrames76And86) {
    for (int f : {76, 86}) {
        CSpell& s = Make(268);
        RunFrames(s, 0, f - 1);
        std::vector<double> flashes;
        const std::vector<RecordedCall> calls = FrameCalls(s, f, AnimationOps());
        for (size_t i = 0; i + 1 < calls.size(); ++i) {
            if (calls[i + 1].op == "DrawGraphAt" && calls[i + 1].args[2] == 7002)
                flashes.push_back(calls[i].args[1]);
        }
        EXPECT_EQ(flashes, (std::vector<double>{0, 80})) << f;
    }
}

// Frame 106: thirty shards, each drawn in the order x, y, dx, dy, angle, spin, size, growth, alpha, fade,
// piece; then the great star at the centre and five more.
TEST_F(KeyFrames33To35, DarkDuelBreaksTheSkyOnFrame106) {
    SetRandomSeed(268);
    CSpell& s = Make(268);
    RunFrames(s, 0, 105);
    const DrawnFrame r = RecordDrawn(s, 106);
    ASSERT_EQ(r.bounds, Concat(Repeat({100, 100, 24, 24, 359, 12, 30, 4, 50, 10, 3}, 30),
                               Repeat({440, 320, 5, 359, 1}, 5)));
    // Seed 268 draws 63 49 18 17 219 6 18 1 19 9 2 for the first shard: at (270 + 63, 190 + 49) =
    // (333, 239), moving (18 - 12, 17 - 12) = (6, 5), turned 219 degrees and spinning 6 - 6 = 0, size
    // 18 + 10 = 28 percent, alpha 255 - 19 = 236 fading 9 + 5 = 14 a frame, piece 2.
    ASSERT_GE(r.results.size(), 11u);
    ASSERT_EQ((std::vector<int>(r.results.begin(), r.results.begin() + 11)),
              (std::vector<int>{63, 49, 18, 17, 219, 6, 18, 1, 19, 9, 2}));
    // The first shard, drawn where it broke off.
    ExpectCalls(s, 106, std::vector<RecordedCall>(r.drawn.begin() + 3, r.drawn.begin() + 5),
                {Add(236), Spin(333, 239, 0.28, Deg(219), G(6))});
    const int32_t* shard = &s.work[1200];
    EXPECT_EQ(shard[0], 2);
    EXPECT_EQ(shard[1], 339);           // 333 + 6
    EXPECT_EQ(shard[2], 244);           // 239 + 5
    EXPECT_EQ(shard[5], 219);           // no spin
    EXPECT_EQ(shard[9], 222);           // 236 - 14
    const int32_t* star = &s.work[36];  // orb 6
    EXPECT_EQ((std::vector<int>(star, star + 6)), (std::vector<int>{2, 320, 240, 12, 0, 0}));
}

// A gale record placed by hand: age t at (200, 250), heading -90.
void PlaceGale(CSpell& s, int t) {
    for (int i = 0; i < 40; ++i) s.work[i] = 0;
    s.work[0] = t;
    s.work[1] = 200;
    s.work[2] = 250;
    s.work[3] = -90;
}

TEST_F(KeyFrames33To35, BlackGaleCutsThroughItsPointAtAge30) {
    CSpell& s = Make(269);
    RunFrames(s, 0, 80);
    PlaceGale(s, 30);
    // Phase 2 (the bolt on its point) and phase 3 (the cross gathering) at once.
    ExpectFrame(s, 81,
                Join(VeilCalls(170),
                     {Add(150), Spin(200, 250, 7, 0, G(2)), Add(255), Spin(200, 250, 2.5, Deg(-90), G(1)),
                      Add(135), Spin(200, 250, 2.2, Deg(-90), G(0)), Add(5), Spin(200, 250, 1, 0, G(0)),
                      Spin(200, 250, 1, 0, G(0)), None()}));
    EXPECT_EQ(s.work[0], 31);
}

TEST_F(KeyFrames33To35, BlackGalesBoltsStartBehindAndRunFarAhead) {
    struct Case {
        int t;
        double x, y;  // the bolt
    } cases[] = {
        {24, 200, 250 + 959},   // 960 behind along -90 degrees (cos of the short pi leaves 0 across)
        {43, 201, 250 - 2079},  // 2080 ahead
        {50, 200, 250},         // the turned cut passes its point
        {88, 200, 250},         // and the last sweep to the right
        {101, 200 + 13 * 250, 250},
    };
    for (const Case& c : cases) {
        CSpell& s = Make(269);
        RunFrames(s, 0, 80);
        PlaceGale(s, c.t);
        const std::vector<RecordedCall> calls = FrameCalls(s, 81, {"DrawGraphRotated"});
        ASSERT_GE(calls.size(), 2u) << c.t;
        EXPECT_EQ(calls[0].args[0], c.x) << c.t;
        EXPECT_EQ(calls[0].args[1], c.y) << c.t;
        EXPECT_EQ(calls[0].args[4], s.graph[2]) << c.t;
    }
}

TEST_F(KeyFrames33To35, BlackGalesLastRecordIsLastDrawnOnFrame175) {
    SetRandomSeed(269);
    CSpell& s = Make(269);
    RunFrames(s, 0, 29);
    const DrawnFrame first = RecordDrawn(s, 30);
    ASSERT_EQ(first.bounds, (std::vector<double>{160, 160, 100}));
    // Seed 269 draws 152 131 62: the first gale at (100 + 152, 160 + 131) = (252, 291) heading
    // 62 - 140 = -78 degrees.
    ASSERT_EQ(first.results, (std::vector<int>{152, 131, 62}));
    ExpectCalls(s, 30, first.drawn,
                Join({VeilCalls(17),
                      {Add(230), Spin(252, 291, 9.1, Deg(-78), G(0)), Spin(252, 291, 9.1, Deg(-78), G(0))},
                      Plays({0, 1, 2, 3, 4}),
                      {None()}}));
    RunFrames(s, 31, 174);
    EXPECT_EQ(s.work[36], 101);  // record 9, started on frame 75
    EXPECT_EQ(FrameCalls(s, 175, {"DrawGraphRotated"}).size(), 3u);
    EXPECT_EQ(FrameCalls(s, 176, {"DrawGraphRotated"}).size(), 0u);
    EXPECT_EQ(FrameCalls(s, 30, {"PickRandom"}).size(), 0u) << "all ten records are taken";
}

class ResolveKeyFrames270 : public SkillKeyFrames {
  protected:
    CSpell& MakeFrom(int slot) {
        rig.battle().actorSlot = slot;
        rig.battle().targetSlot = slot;
        return Make(270);
    }
};

// Resolve centres on the caster's card: (242, 406) from slot 0, (584, 406) from slot 3.
TEST_F(ResolveKeyFrames270, RingsAndMotesRiseFromTheCastersCard) {
    for (int slot : {0, 3}) {
        SetRandomSeed(270);
        CSpell& s = MakeFrom(slot);
        const double cx = 242 + 114 * slot;
        RunFrames(s, 0, 29);
        const DrawnFrame r = RecordDrawn(s, 30);
        ASSERT_EQ(r.bounds, Repeat({359, 8, 8}, 2));
        std::vector<Want> want = Join(
            VeilCalls(17), {Add(0), WarpedSquare(G(0), 140, float(cx), 406, float(0.12 * 30), 1, 0.3f),
                            Add(0), WarpedSquare(G(0), 140, float(cx), 406, float(-0.12 * 30), 1.5f, 0.5f),
                            Add(0), Spin(cx, 406, 1, 0, G(2))});
        // Seed 270: motes at 56 and 15 degrees on the ellipse of radius 50, a third as tall: (27.98, 13.81)
        // and (48.30, 4.31) from the card's centre.
        ASSERT_EQ(r.results[0], 56);
        ASSERT_EQ(r.results[3], 15);
        for (const auto& [dx, dy] : {std::pair{27, 13}, {48, 4}}) {
            want.push_back(Add(247));
            want.push_back(Spin(cx + dx, 406 + dy, 0.8, 0, G(1)));
        }
        ExpectCalls(s, 30, r.drawn, Join({want, Plays({0, 1, 2, 3}), {None()}}));
        EXPECT_EQ(s.work[9999], 15) << "the angle drawn last";
        // After its first frame the first mote stands on a wider ellipse, risen by its rise, turned by 5
        // degrees.
        const int32_t* m = s.work;
        // Radius 2 * (0 + 2) + 50 = 54, rise 3 + 4: (30.22, 14.92 - 14) from the centre.
        ASSERT_EQ(r.results[1], 3);
        ASSERT_EQ(r.results[2], 0);
        EXPECT_EQ(m[1], cx + 30);
        EXPECT_EQ(m[2], 406);
        EXPECT_EQ(m[3], 61);  // 56 + 5
    }
}

TEST_F(ResolveKeyFrames270, TheRingsFadeFromFrame100AndTheGlowFromFrame80) {
    CSpell& s = MakeFrom(1);
    RunFrames(s, 0, 99);
    const std::vector<RecordedCall> calls = FrameCalls(s, 100, {"SetBlendMode"});
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[2].args[1], 255);  // ring: 255 - 12 x 0
    EXPECT_EQ(calls[3].args[1], 255);
    EXPECT_EQ(calls[4].args[1], 95);  // glow: 255 - 8 x 20
}

// ---- Ashe (271 to 273) ----

TEST_F(KeyFrames33To35, AshesSweepRunsUnderTheBannerFromFrame0) {
    for (int id : {271, 272, 273}) {
        CSpell& s = Make(id);
        ExpectFrame(s, 0,
                    {Add(0), Spin(640, 200, 1, 0, G(0)), Spin(0, 120, 1, 0, G(1)), Spin(0, 280, 1, 0, G(1)),
                     Play(0), Play(1), Play(2), None()});
        RunFrames(s, 1, 20);
        ExpectFrame(s, 21,
                    {Add(243), Spin(430, 200, 1, 0, G(0)), Spin(210, 120, 1, 0, G(1)),
                     Spin(210, 280, 1, 0, G(1)), None()});
        RunFrames(s, 22, 58);
        EXPECT_EQ(CountGraph(FrameCalls(s, 59, {"DrawGraphRotated"}), s.graph[0]), 1) << id;
        EXPECT_EQ(CountGraph(FrameCalls(s, 60, {"DrawGraphRotated"}), s.graph[0]), 0) << id;
    }
}

TEST_F(KeyFrames33To35, DeepStarsFirstEmberGlowsWhereItFalls) {
    SetRandomSeed(271);
    CSpell& s = Make(271);
    RunFrames(s, 0, 31);
    const DrawnFrame r = RecordDrawn(s, 32);
    ASSERT_EQ(r.bounds, (std::vector<double>{640, 150}));
    // Seed 271 draws 143 114: the ember falls at x 143, scale (114 + 120) / 100 = 2.34.
    ASSERT_EQ(r.results, (std::vector<int>{143, 114}));
    ExpectCalls(
        s, 32, r.drawn,
        Join({VeilCalls(51),
              {Add(111), Spin(320, 200, 1, 0, G(0)), Spin(320, 120, 1, 0, G(1)), Spin(320, 280, 1, 0, G(1))},
              {Add(228), Spin(143, 40, 0.4, 0, G(3)), Add(255), Spin(143, 47, 2.34, 0, G(2))},
              Plays({3, 4, 5, 6}),
              {None()}}));
}

// Ember Rain's first frame of flames: one core, then two halos (growth 2, then 10).
TEST_F(KeyFrames33To35, EmberRainThrowsACoreAndTwoHalos) {
    SetRandomSeed(272);
    CSpell& s = Make(272);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, Concat(Repeat({4, 1, 4, 1, 60}, 1), Repeat({8, 1, 8, 1, 60}, 2)));
    // Seed 272 draws each flame's x reach and sign, y reach and sign, and size: the core 2 1 2 1 52,
    // the halos 2 0 6 1 14 and 7 0 0 1 5. Scales (52 + 20) / 100 = 0.72, (14 + 20) / 100 = 0.34 and
    // (5 + 20) / 100 = 0.25.
    ASSERT_EQ(r.results, (std::vector<int>{2, 1, 2, 1, 52, 2, 0, 6, 1, 14, 7, 0, 0, 1, 5}));
    ExpectCalls(
        s, 30, r.drawn,
        Join({VeilCalls(17),
              {Add(135), Spin(340, 200, 1, 0, G(0)), Spin(300, 120, 1, 0, G(1)), Spin(300, 280, 1, 0, G(1))},
              {Add(255), Spin(320, 240, 0.72, 0, G(2))},
              {Alpha(20), Spin(320, 240, 0.34, 0, G(3)), Alpha(20), Spin(320, 240, 0.25, 0, G(3))},
              Plays({3, 4, 5, 6, 7, 8}),
              {None()}}));
    // The core steps -(2 + 4) = -6 both ways (both signs drawn 1) and grows from 52 + 20 + 3 = 75.
    EXPECT_EQ((std::vector<int>(s.work, s.work + 7)), (std::vector<int>{2, 314, -6, 234, -6, 75, 3}));
    EXPECT_EQ(s.work[350 + 6], 2);
    EXPECT_EQ(s.work[357 + 6], 10);
}

TEST_F(KeyFrames33To35, MagmaHeartsSunsRiseAboveAndBelow) {
    CSpell& s = Make(273);
    RunFrames(s, 0, 99);
    std::vector<Want> want = Join(VeilCalls(170), {Add(490)});
    for (double y : {-400.0, 880.0}) {
        for (Want w : {Spin(320, y, 6, 0, G(2)), Spin(320, y, 8.4, 4, G(3)), Spin(320, y, 8.4, -4, G(3))})
            want.push_back(w);
    }
    want.push_back(Add(100));
    for (double y : {-400.0, 880.0}) {
        const double turn = y < 0 ? 5 : -5;
        want.push_back(Spin(320, y, 5.6, turn, G(4)));
        want.push_back(Spin(320, y, 8.4, turn, G(4)));
    }
    ExpectFrame(s, 100, Join(want, {Add(0), White(1), None()}));
}

// ---- Sorrel (276 to 279) ----

TEST_F(KeyFrames33To35, GhostEdgeDropsItsPairsFurtherOutEachTime) {
    CSpell& s = Make(276);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30,
                Join({VeilCalls(17),
                      {Add(255), Spin(300, 0, 2, 1.57, G(0)), Add(230), Spin(300, 240, 4, 1.57, G(1)),
                       Add(255), Spin(300, 0, 2, 1.57, G(0)), Add(230), Spin(300, 240, 4, 1.57, G(1))},
                      Plays({0, 1, 2, 3, 4}),
                      {None()}}));
    RunFrames(s, 31, 34);
    ExpectFrame(s, 35,
                Join({VeilCalls(102),
                      {Add(255), Spin(300, 300, 2, 1.57, G(0)), Add(105), Spin(300, 240, 4, 1.57, G(1)),
                       Add(255), Spin(300, 300, 2, 1.57, G(0)), Add(105), Spin(300, 240, 4, 1.57, G(1))},
                      {Add(255), Spin(320, 0, 1, 1.57, G(0)), Add(230), Spin(320, 240, 2, 1.57, G(1)),
                       Add(255), Spin(280, 0, 1, 1.57, G(0)), Add(230), Spin(280, 240, 2, 1.57, G(1))},
                      Plays({0, 1, 2, 3, 4}),
                      {None()}}));
}

TEST_F(KeyFrames33To35, RiftThrowsTwoFansOfFourFromTheCentre) {
    SetRandomSeed(277);
    CSpell& s = Make(277);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, Repeat({8, 3}, 8));
    // Seed 277 draws a heading and a speed for each dart: 2 1, 2 2, 1 0, 7 0, then 6 3, 0 2, 0 2, 3 1.
    // The first fan heads 124 less its draw, the second 214 less: dart 0 at 122, dart 3 at 117 and
    // dart 4 at 208 degrees. The others are left open and held to their fan below.
    ASSERT_EQ(r.results, (std::vector<int>{2, 1, 2, 2, 1, 0, 7, 0, 6, 3, 0, 2, 0, 2, 3, 1}));
    std::vector<Want> want = VeilCalls(17);
    for (int k = 0; k < 8; ++k) {
        want.push_back(Add(255));
        want.push_back(Spin(320, 240, 1, kOpen, G(k < 4 ? 0 : 1)));
    }
    want[3 + 1] = Spin(320, 240, 1, Deg(122), G(0));
    want[3 + 7] = Spin(320, 240, 1, Deg(117), G(0));
    want[3 + 9] = Spin(320, 240, 1, Deg(208), G(1));
    want = Join({want,
                 {Add(900), Spin(320, 240, 1.2, 2.4, G(2)), Spin(320, 240, 1.2, -2.4, G(2))},
                 Plays({0, 1, 2, 3}),
                 {None()}});
    ExpectCallsFilled(s, 30, r.drawn, want);
    // A heading draw of 0..8 keeps the first fan within 116..124 degrees and the second within 206..214.
    ASSERT_GE(r.drawn.size(), 3u + 16);
    for (int k = 0; k < 8; ++k) {
        const double heading = r.drawn[3 + 2 * k + 1].args[3] / kOneDegree;
        const double top = k < 4 ? 124 : 214;
        EXPECT_TRUE(heading >= top - 8 - 1e-9 && heading <= top + 1e-9) << k << ": " << heading;
    }
    EXPECT_EQ(s.work[5000 + 4], 4) << "the speed grows by 3 before the move: 1 + 3";
}

struct WrapCase {
    int x, y, heading, speed;
    int x2, y2;
};
constexpr WrapCase kWraps[] = {
    {700, 100, 0, 20, -80, 100},    // off the right edge
    {-70, 100, 180, 20, 720, 100},  // off the left: 23 along 3.14 radians moves 22
    {300, -70, 270, 20, 300, 560},  // off the top
    {300, 550, 90, 20, 300, -80},   // off the bottom
    {730, 570, 0, 0, -80, 570},     // both out: x first, y on a later frame
};

TEST_F(KeyFrames33To35, RiftDartsWrapToTheOppositeEdgeOneAxisAFrame) {
    for (const WrapCase& c : kWraps) {
        CSpell& s = Make(277);
        RunFrames(s, 0, 130);
        int32_t* dart = &s.work[5000];
        for (int i = 0; i < 6 * 144; ++i) dart[i] = 0;
        const int32_t record[6] = {5, c.x, c.y, c.heading, c.speed, 1};
        std::copy(record, record + 6, dart);
        s.Update(131);
        EXPECT_EQ(dart[1], c.x2) << c.x << "," << c.y;
        EXPECT_EQ(dart[2], c.y2) << c.x << "," << c.y;
    }
    CSpell& s = Make(277);
    RunFrames(s, 0, 130);
    int32_t* dart = &s.work[5000];
    const int32_t aged[6] = {31, 100, 100, 0, 10, 0};
    std::copy(aged, aged + 6, dart);
    EXPECT_EQ(FrameCalls(s, 131, {"DrawGraphRotated"}).size(), 2u) << "only the sigil";
    EXPECT_EQ((std::vector<int>(dart, dart + 6)), (std::vector<int>(aged, aged + 6))) << "a spent dart stays";
}

TEST_F(KeyFrames33To35, FrostFangBurstsLeaveTheFoeTogether) {
    SetRandomSeed(278);
    CSpell& s = Make(278);
    RunFrames(s, 0, 29);
    const DrawnFrame r = RecordDrawn(s, 30);
    ASSERT_EQ(r.bounds, (std::vector<double>{359}));
    std::vector<Want> want = VeilCalls(17);
    for (double k : {0.5, 0.7, 0.9, 1.1}) {
        want.push_back(Add(255));
        want.push_back(Spin(300, 200, k, 0, G(0)));
    }
    want = Join({want,
                 {Add(255), Spin(300, 200, 0, 0, G(1)), Spin(300, 200, 0, 0, G(1))},
                 Plays({0, 1, 2, 3}),
                 {None()}});
    ExpectCalls(s, 30, r.drawn, want);
    // Seed 278 sends the fangs out at 160 degrees, fang i 4 i + 8 px: fang 0 (-7.51, 2.75), fang 3
    // (-18.78, 6.87).
    ASSERT_EQ(r.results, (std::vector<int>{160}));
    EXPECT_EQ(s.work[9999], 160);
    const int kAt[4][2] = {{293, 202}, {289, 204}, {285, 205}, {282, 206}};
    for (int i = 0; i < 4; ++i) {
        const int32_t* b = &s.work[7 * i];
        EXPECT_EQ(b[1], kAt[i][0]) << i;
        EXPECT_EQ(b[2], kAt[i][1]) << i;
        EXPECT_EQ(b[5], 20 * i + 60) << i;
    }
}

TEST_F(KeyFrames33To35, BlackSquallOpensWithAClosingRingAndBreaksOnFrame50) {
    SetRandomSeed(279);
    CSpell& s = Make(279);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30,
                Join({VeilCalls(17),
                      {Add(0), Spin(320, 240, 0.7, 2.4, G(1)), Spin(320, 240, 0.5, -2.4, G(0)), Add(255),
                       Spin(320, 240, 5, 0, G(7))},
                      Plays({0, 1}),
                      {None()}}));
    RunFrames(s, 31, 49);
    ExpectFrame(
        s, 50,
        Join({VeilCalls(170),
              {Add(400), Spin(320, 240, 0.7, 4, G(1)), Spin(320, 240, 0.9, -4, G(0)), Add(120), White(1)},
              Plays({2, 3, 4, 5}),
              {None()}}));
    const DrawnFrame r = RecordDrawn(s, 51);
    ASSERT_EQ(r.bounds, (std::vector<double>{200, 80, 50, 10, 359, 5, 4}));
    // Seed 279 draws 47 17 16 2 267 2 3 for the first leaf: at (420 - 47, 320 - 17) = (373, 303), scale
    // (16 + 50) / 100 = 0.66, turned 267 degrees, picture 2 + 3.
    ASSERT_EQ(r.results, (std::vector<int>{47, 17, 16, 2, 267, 2, 3}));
    ExpectCalls(
        s, 51, r.drawn,
        Join({VeilCalls(170),
              {Add(420), Spin(320, 240, 0.7, 0.08 * 51, G(1)), Spin(320, 240, 0.92, -0.08 * 51, G(0))},
              {Add(248), Spin(373, 303, 0.66, Deg(267), G(5))},
              {Add(110), White(1), None()}}));
}

TEST_F(KeyFrames33To35, BlackSquallWhitensTheFieldAtTheEnd) {
    CSpell& s = Make(279);
    RunFrames(s, 0, 149);
    const std::vector<RecordedCall> calls = FrameCalls(s, 150, {"SetBlendMode", "DrawGraphAt"});
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(DescribeCall(calls[0]), "SetBlendMode(1, 0)");
    EXPECT_EQ(DescribeCall(calls[calls.size() - 3]), "SetBlendMode(2, 260)");
    EXPECT_EQ(DescribeCall(calls[calls.size() - 2]), "DrawGraphAt(0, 0, 7002, 1)");
}

// ---- The shard sheet of 268 ----

// A sheet narrower than the four pieces cut from it: the pieces that fit share its pixels, the others are
// refused (-1), and the skill still runs whole, shards and all.
TEST(DarkDuelSheet, PiecesPastANarrowSheetAreRefusedAndTheSkillRunsOn) {
    struct Case {
        int width;
        int valid;  // pieces that fit
    } cases[] = {{480, 4}, {300, 2}, {100, 0}};
    for (const Case& c : cases) {
        ScopedGameDir dir(("dark_duel_sheet_" + std::to_string(c.width)).c_str());
        std::filesystem::create_directories("img");
        std::vector<uint32_t> pixels(static_cast<size_t>(c.width) * 200);
        // Each pixel holds its column in blue and green.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0xff000000u | static_cast<uint32_t>(i % c.width);
        ASSERT_TRUE(
            platform::WritePng("img/Spell_Spell194_Graph0.png", pixels.data(), c.width, 200, c.width));
        SkillRig rig;
        std::unique_ptr<CSpell> s(MakeSpell(268, &rig.battle()));
        ASSERT_NE(s->graph[3], -1);
        for (int i = 0; i < 4; ++i) {
            if (i >= c.valid) {
                EXPECT_EQ(s->graph[4 + i], -1) << c.width << " piece " << i;
                continue;
            }
            int w = 0, h = 0, pitch = 0;
            const uint32_t* p = GetGraphPixels(s->graph[4 + i], &w, &h, &pitch);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(w, 120);
            EXPECT_EQ(h, 200);
            EXPECT_EQ(p[0] & 0xffffu, static_cast<uint32_t>(120 * i)) << "the piece's left column";
        }
        EXPECT_EQ(s->lastGraph, 7);
        EXPECT_EQ(DriveToEnd(*s, 1), 150);
    }
}

}  // namespace
