// Key frames of the skills of members 30 to 32: what each draws where, with which blend, on frames whose
// values their timelines fix, the random draws in their order, and where the record pools stand. The
// target is enemy slot 1 at (300, 200) and the caster stands in front slot 0.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "support/drawn_frame.h"
#include "support/open_places.h"
#include "support/skill_angles.h"
#include "support/skill_frames.h"

namespace {

// The first `n` calls after the veil's three.
std::vector<RecordedCall> AfterVeil(const DrawnFrame& fr, size_t n) {
    // The range is taken without a length check, so the caller has to pick a frame with at least n
    // + 3 recorded calls. The three skipped ones are the veil's, which the tests using this helper
    // leave unchecked.
    return {fr.drawn.begin() + 3, fr.drawn.begin() + 3 + n};
}

// Counts the records whose first field, the age, is above zero. `base` is the index of that field
// in the first record and `stride` the number of fields per record, so a wrong stride would count
// other fields as ages.
int Live(const CSpell& s, int base, int stride, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += s.work[base + stride * i] > 0 ? 1 : 0;
    return n;
}

// The tests write headings in degrees, and this gives the unit in which Spin takes its angle.
// Angles passed to Spin without it, such as 10 or -15, are already in that unit.
double Deg(double d) {
    return d * kOneDegree;
}

// Adds nothing to SkillKeyFrames; it only gives these tests a suite name of their own.
class Members30To32KeyFrames : public SkillKeyFrames {};

// ---- Quill (251 to 255) ----

TEST_F(Members30To32KeyFrames, SparkCoilsFirstBeamShedsTwoSparksAsItMoves) {
    // The seed comes before the skill is made and run. A random draw added or removed anywhere
    // before frame 30 would therefore shift the two results expected below.
    SetRandomSeed(251);
    CSpell& s = Make(251);
    RunFrames(s, 0, 29);
    // Recording a frame also runs it, so the frames before it end at 29 and any later run has to
    // resume at 31. Running frame 30 twice would age the records twice.
    const DrawnFrame fr = RecordDrawn(s, 30);
    ASSERT_EQ(fr.bounds, (std::vector<double>{40, 40}));
    // The step is cut to whole pixels before it is added: -49.18 becomes -49 and gives x = 351,
    // where cutting the sum 350.82 would give 350. The beam is drawn at its old place (400, -60),
    // the sparks at the new one.
    const int x = 400 - 49;  // 80 px at 128 degrees: (-49.18, 63.10)
    const int y = -60 + 63;
    std::vector<Want> want = VeilCalls(17);
    for (Want w : {Add(390), Spin(400, -60, 8.8, Deg(128), G(0)), Spin(400, -60, 8.8, Deg(128), G(0)),
                   Spin(400, -60, 2.5, Deg(128), G(1))}) {
        want.push_back(w);
    }
    // Seed 251 draws 30 and 26: the sparks head 198 + 30 = 228 and 18 + 26 = 44 degrees.
    ASSERT_EQ(fr.results, (std::vector<int>{30, 26}));
    // The sparks leave to either side of the beam, within 20 degrees of square to it. For the
    // heading 128, the bases are 198 = 128 + 90 - 20 and 18 = 128 - 90 - 20, and a draw of 0 to 40
    // is added.
    for (const int direction : {228, 44}) {
        for (Want w : {Add(290), Spin(x, y, 2.0, 0, G(3)), Spin(x, y, 3.9, Deg(direction), G(2))})
            want.push_back(w);
    }
    for (Want w : {Play(0), Play(1), None()}) want.push_back(w);
    ExpectCalls(s, 30, fr.drawn, want);
}

TEST_F(Members30To32KeyFrames, SparkCoilsDarkBeamsSubtractAndEveryBeamStopsOutsideTheBox) {
    CSpell& s = Make(251);
    RunFrames(s, 0, 39);
    const DrawnFrame fr = RecordDrawn(s, 40);
    bool found = false;
    // The dark beam is found by its blend call, not by a fixed position, because the number of
    // calls ahead of it depends on the beams and sparks already alive. Stopping one short of the
    // end keeps the following call, the beam itself, within range.
    for (size_t i = 0; i + 1 < fr.drawn.size() && !found; ++i) {
        found = DescribeCall(fr.drawn[i]) == "SetBlendMode(3, 390)";
        if (found) ExpectCalls(s, 40, {fr.drawn[i + 1]}, {Spin(240, -60, 8.8, Deg(45), G(0))});
    }
    EXPECT_TRUE(found);
    RunFrames(s, 41, 100);
    int trails = 0;
    // Where each beam stopped and its heading (drawn under the fixture's seed), and one step of 80 back
    // along it, truncated, worked once in a scratch program: e.g. 128 degrees, (-0.61477, 0.78871) x 80 =
    // (-49.2, 63.1), from (-139, 633) back to (-90, 570).
    const int beams[4][5] = {{-139, 633, 128, -90, 570},
                             {744, 444, 45, 688, 388},
                             {171, 624, 106, 192, 548},
                             {758, 348, 40, 697, 297}};
    // A beam record is five fields, with x and y at 1 and 2 and the heading at 4. The box is the
    // 640 by 480 screen widened by 100 px on each side.
    for (int i = 0; i < 4; ++i) {
        const int x = s.work[5 * i + 1];
        const int y = s.work[5 * i + 2];
        EXPECT_EQ(x, beams[i][0]) << "beam " << i;
        EXPECT_EQ(y, beams[i][1]) << "beam " << i;
        EXPECT_EQ(s.work[5 * i + 4], beams[i][2]) << "beam " << i;
        EXPECT_FALSE(x > -100 && x < 740 && y > -100 && y < 580) << "beam " << i;
        // The place one step back must still be inside the box, which proves the beam stopped on
        // its first step out. Beam 0 went from y = 570, under 580, with x = -90, over -100, to x =
        // -139.
        const int px = beams[i][3];
        const int py = beams[i][4];
        EXPECT_TRUE(px > -100 && px < 740 && py > -100 && py < 580) << "beam " << i << " moved once outside";
    }
    // The sparks lie in 100 records of five fields from index 150, and an age of 0 marks a free
    // one.
    for (int j = 0; j < 100; ++j) {
        const int* t = &s.work[150 + 5 * j];
        if (t[0] == 0) continue;
        ++trails;
        EXPECT_TRUE(t[4] == 0 || t[4] == 1);
    }
    // A beam sheds its sparks in pairs, so an odd total would mean half a pair was lost. Staying
    // under 100 shows the pool never filled up, so the even count does not come from a full table.
    EXPECT_EQ(trails % 2, 0);
    EXPECT_LT(trails, 100);
    EXPECT_EQ(s.work[5 * 4], 0);  // records 4 to 9 never start
}

TEST_F(Members30To32KeyFrames, FanBlastLaunchesThreeCraftsAndDropsTheFourth) {
    SetRandomSeed(252);
    CSpell& s = Make(252);
    // The first craft is drawn at age 1 on frame 30, so on frame f it is drawn at age f - 29. The
    // ages named further down follow from this: frame 53 gives 24 and frame 119 gives 90.
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    ASSERT_EQ(fr.bounds, (std::vector<double>{160, 160, 100}));
    // Seed 252 draws 65 20 79: the first craft at (65 + 100, 20 + 160) = (165, 180) heading
    // 79 - 140 = -61 degrees.
    ASSERT_EQ(fr.results, (std::vector<int>{65, 20, 79}));
    const int x = 165, y = 180, d = -61;
    ExpectCalls(s, 30, fr.drawn,
                Join(VeilCalls(17), {Add(230), Spin(x, y, 9.1, Deg(d), G(0)), Spin(x, y, 9.1, Deg(d), G(0)),
                                     Play(0), Play(1), Play(2), Play(3), None()}));
    RunFrames(s, 31, 47);
    // Crafts start six frames apart, on 30, 36 and 42. Frame 48 would be the turn of the next one,
    // and the absence of any random draw shows that it is not launched. The ages are read after
    // the frame has advanced them: 20, 14 and 8.
    EXPECT_TRUE(RecordDrawn(s, 48).bounds.empty());
    EXPECT_EQ(s.work[0], 20);
    EXPECT_EQ(s.work[4], 14);
    EXPECT_EQ(s.work[8], 8);
    // Age 24: the first dash, from the far side of the point, and the cross flare fading.
    RunFrames(s, 49, 52);
    // Only the first craft's eight calls are compared, since the two younger crafts draw after it.
    // The 960 px offset is again cut to whole pixels before it is added, so 165 - 465 gives -300
    // and 180 + 839 gives 1019.
    const DrawnFrame dash = RecordDrawn(s, 53);
    const int px = 165 - 465;  // 960 px back along -61 degrees: (-465.87, 839.38)
    const int py = 180 + 839;
    ExpectCalls(s, 53, AfterVeil(dash, 8),
                {Add(150), Spin(px, py, 7.0, 0, G(2)), Add(255), Spin(px, py, 2.5, Deg(d), G(1)), Add(255),
                 Spin(x, y, 4.0, Deg(d), G(0)), Add(155), Spin(x, y, 6.4, Deg(d + 90), G(0))});
}

TEST_F(Members30To32KeyFrames, FanBlastsLaterDashesRunLevelAndRaised) {
    CSpell& s = Make(252);
    RunFrames(s, 0, 29);
    // No seed is chosen here, so the launch point is read back from the record once frame 30 has
    // written it, and the later positions are worked from that.
    s.Update(30);
    const int x = s.work[1];
    const int y = s.work[2];
    RunFrames(s, 31, 29 + 89);
    // Age 90 of the first craft, drawn first: the level dash 500 px right of its point, the raised flare
    // already spent.
    const DrawnFrame fr = RecordDrawn(s, 30 + 89);
    // A spent flare is still issued as a draw call, with the negative strength -45 and the scale
    // 15 - 16.8 = -1.8. The calls are compared as made, whether or not they show on the screen.
    ExpectCalls(s, 119, AfterVeil(fr, 8),
                {Add(150), Spin(x + 500, y, 15, 0, G(2)), Add(255), Spin(x + 500, y, 5.0, 0, G(1)), Add(95),
                 Spin(x, y, 2.0, 0, G(0)), Add(-45), Spin(x, y - 120, 15 - 1.4 * 12, 0, G(0))});
}

TEST_F(Members30To32KeyFrames, GearShotsFamiliarFliesInFiresAndLeaves) {
    SetRandomSeed(253);
    CSpell& s = Make(253);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    ASSERT_EQ(fr.bounds, (std::vector<double>{100, 1, 100, 1, 359}));
    // Seed 253 draws 25 1 57 1 44: the familiar aims (-25, -57) off the foe, both signs drawn 1, and
    // comes in along 44 degrees from 300 px back: (-215.88, -208.31).
    ASSERT_EQ(fr.results, (std::vector<int>{25, 1, 57, 1, 44}));
    // A sign draw of 1 makes the offset negative, so 25 and 57 become -25 and -57. With the
    // approach cut to (-215, -208) the picture stands at (60, -65).
    const int px = 300 - 215 - 25;
    const int py = 200 - 208 - 57;
    ExpectCalls(
        s, 30, fr.drawn,
        Join(VeilCalls(17), {Add(255), Spin(800, -100, 0.8, 6, G(2)), Spin(800, -100, 1.2, 6, G(2)), None(),
                             Spin(800, -100, 1, -7.5, G(0)), Add(255), Spin(px, py, 1, -3, G(2)), None(255),
                             Spin(px, py, 1, 9, G(1)), Play(0), Play(1), None(255)}));
    RunFrames(s, 31, 59);
    // Three draws now come ahead of the strike's five: a spark is started on this frame before the
    // next strike is. The familiar's turns follow the frame number, not an age: 60 / 5 = 12 and
    // -60 / 4 = -15, as 95 gives 19 and -23.75 below.
    const DrawnFrame at60 = RecordDrawn(s, 60);
    EXPECT_EQ(at60.bounds, (std::vector<double>{20, 15, 359, 100, 1, 100, 1, 359}));
    ExpectCalls(s, 60, AfterVeil(at60, 5),
                {Add(255), Spin(300, 200, 0.8, 12, G(2)), Spin(300, 200, 1.2, 12, G(2)), None(),
                 Spin(300, 200, 1, -15, G(0))});
    RunFrames(s, 61, 94);
    ExpectCalls(s, 95, AfterVeil(RecordDrawn(s, 95), 5),
                {Add(255), Spin(175, 125, 0.8, 19, G(2)), Spin(175, 125, 1.2, 19, G(2)), None(),
                 Spin(175, 125, 1, -23.75, G(0))});
}

TEST_F(Members30To32KeyFrames, GearShotsStrikeBloomsFromAgeFourAndItsSparksStayOnTheFoe) {
    SetRandomSeed(2530);
    CSpell& s = Make(253);
    RunFrames(s, 0, 32);
    // A strike record is four fields from index 1200: age, offset across, offset down and heading.
    // They are read before frame 33 is recorded, so the expected calls can be built from them.
    const int dx = s.work[1201];
    const int dy = s.work[1202];
    // Seed 2530: the first strike aims (37, 65) off the foe along 339 degrees, drawn 120 px back:
    // (-111.90, 43.34).
    ASSERT_EQ((std::vector<int>{dx, dy, s.work[1203]}), (std::vector<int>{37, 65, 339}));
    const DrawnFrame fr = RecordDrawn(s, 33);  // the first strike at age 4
    // The strike is 300 px back at age 1 and 120 px back at age 4, which is 60 px a frame over
    // three frames. Here 300 - 111 + 37 = 226 and 200 + 43 + 65 = 308.
    const int px = 300 - 111 + 37;
    const int py = 200 + 43 + 65;
    // Skips eight calls, the veil's three and the familiar's five, to reach the strike's own.
    ExpectCalls(s, 33, {fr.drawn.begin() + 8, fr.drawn.end()},
                {Add(255), Spin(px, py, 1, -3.3, G(2)), None(255), Spin(px, py, 1, 9.9, G(1)), Add(600),
                 Spin(300 + dx, 200 + dy, 0.8, 0, G(4)), Spin(300 + dx, 200 + dy, 0.6, 0, G(4)), Add(255),
                 Spin(300 + dx, 200 + dy, 1.0, 339 * kOneDegree + 90, G(5)), None(255)});
    RunFrames(s, 34, 120);
    // Finished records keep a positive age, so at frame 120 this still counts the sparks started
    // since frame 51: (90 - 51) / 3 + 1 = 14.
    EXPECT_EQ(Live(s, 0, 6, 100), 14);  // 51, 54, ..., 90
    EXPECT_EQ(Live(s, 1200, 4, 10), 6);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(s.work[6 * i + 1], 300);
        EXPECT_EQ(s.work[6 * i + 2], 200);
    }
}

TEST_F(Members30To32KeyFrames, OverclockCuesTwoSoundsUnderTheBanner) {
    CSpell& s = Make(254);
    RunFrames(s, 0, 19);
    // The tint is set and put back to white even while nothing is drawn between the two calls. A
    // tint left on would colour whatever is drawn next.
    ExpectFrame(s, 20, {Tint(0, 255, 255), Tint(255, 255, 255), Play(1), None()});
    RunFrames(s, 21, 24);
    ExpectFrame(s, 25, {Tint(0, 255, 255), Tint(255, 255, 255), Play(0), None()});
    RunFrames(s, 26, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    EXPECT_EQ(fr.bounds, Repeat({360, 16, 10, 1}, 8));
    // A record starts at age 1 and is advanced once on the frame that starts it, hence 2. The
    // ninth record, still 0, shows that the frame started exactly eight.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(s.work[200 + 6 * k], 2) << k;
    EXPECT_EQ(s.work[200 + 6 * 8], 0);
    RunFrames(s, 31, 49);
    ExpectCalls(s, 50, AfterVeil(RecordDrawn(s, 50), 6),
                {Tint(0, 255, 255), Add(180), Spin(320, 240, 1, 10, G(0)), Add(90),
                 Spin(320, 240, 1, -10, G(0)), Tint(255, 255, 255)});
    RunFrames(s, 51, 60);
    EXPECT_TRUE(RecordDrawn(s, 61).bounds.empty());
    // Eight records a frame over the 31 frames from 30 to 60 make 248; frame 61, without a draw,
    // adds none.
    EXPECT_EQ(Live(s, 200, 6, 500), 248);
}

TEST_F(Members30To32KeyFrames, BrassWardDrawsItsOwnVeilFromFrameZero) {
    CSpell& s = Make(255);
    // The veil is issued from the start with a strength far below zero, so this skill cannot be
    // compared with the shared veil calls.
    ExpectFrame(s, 0, {Alpha(-348), Screen(kBlack, 0), None()});
}

TEST_F(Members30To32KeyFrames, BrassWardRaisesARingOnEveryPostOnFrame50) {
    CSpell& s = Make(255);
    RunFrames(s, 0, 49);
    // The strengths count the rings' ages: 8 x 21 = 168 for the first and 20 x 11 = 220 for the
    // second, which puts their starts on frames 30 and 40.
    std::vector<Want> want = {Alpha(128),
                              Screen(kBlack, 0),
                              None(),
                              Add(168),
                              WarpedSquare(G(0), 165, 408, 400, 0.18f * 21, 1, 0.33f),
                              None(),
                              Add(220),
                              WarpedSquare(G(1), 200, 408, 374, 0.18f * 11, 1, 0.33f),
                              None(),
                              Play(1)};
    // The small rings are at age 1, with strength 20 x 1. Their last two measures, 0.125 and
    // 0.04125, are an eighth of the large ring's 1 and 0.33, so they keep the same flattening.
    for (auto [cx, cy] : {std::pair{430, 320}, {580, 390}, {372, 436}, {236, 354}}) {
        want.push_back(Add(20));
        want.push_back(WarpedSquare(G(2), 79, cx, cy + 32, -0.18f * -9, 0.125f, 0.04125f));
        want.push_back(None());
    }
    want.push_back(Play(0));
    ExpectFrame(s, 50, want);
}

TEST_F(Members30To32KeyFrames, BrassWardsRisingRingsClimbEverSlower) {
    CSpell& s = Make(255);
    RunFrames(s, 0, 101);
    const DrawnFrame fr = RecordDrawn(s, 102);
    // Ring of frame 90 after 12 frames: lift 30 + 29 + ... + 18 = 312; ring of frame 102 just started.
    const std::vector<Want> want = {
        Add(260), WarpedSquare(G(1), 200, 408, 374.0f - 0.74482757f * 312, 0.18f * 13, 1, 0.33f), None(),
        Add(180), WarpedSquare(G(1), 200, 408, 374.0f - 0.74482757f * 234, 0.18f * 9, 1, 0.33f)};
    // The search starts from the oldest rising ring, whose strength is 20 x 13 = 260. The next
    // ring began on frame 94: nine steps of lift, 30 + 29 + ... + 22 = 234, and strength 20 x 9 =
    // 180.
    size_t at = 0;
    while (at < fr.drawn.size() && DescribeCall(fr.drawn[at]) != "SetBlendMode(2, 260)") ++at;
    // If the search found nothing, `at` equals the size; this stops the test before the slice
    // below would run past the end.
    ASSERT_LT(at + want.size(), fr.drawn.size());
    ExpectCalls(s, 102, {fr.drawn.begin() + at, fr.drawn.begin() + at + want.size()}, want);
    EXPECT_EQ(DescribeCall(fr.drawn.back()), "SetBlendMode(0, 0)");
    // The last picture comes after the rings, so it lies over them; only the blend reset follows
    // it.
    EXPECT_EQ(DescribeCall(fr.drawn[fr.drawn.size() - 2]),
              DescribeCall({"DrawGraphAt", {0, 0, 7002, 0}, ""}));
}

// ---- Valka (256 to 260) ----

TEST_F(Members30To32KeyFrames, GuardLungeOpensWithNineBladesAndSixtySparks) {
    SetRandomSeed(256);
    CSpell& s = Make(256);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    ASSERT_EQ(fr.bounds, Repeat({24, 24, 2, 20}, 60));
    std::vector<Want> want = VeilCalls(17);
    // The columns are a strength step, a starting angle in degrees and a turn that is multiplied
    // by 30. The first blade has strength 400 + 20 x 20 = 800 and stands at 120 degrees plus 0.3.
    const double blades[9][3] = {{20, 120, 0.01},  {25, 300, -0.01}, {22, 180, 0.014},
                                 {30, 40, -0.018}, {20, 190, -0.01}, {25, 260, -0.01},
                                 {22, 90, 0.014},  {30, 320, 0.01},  {30, 0, 0.01}};
    for (const auto& b : blades) {
        want.push_back(Add(400 + 20 * b[0]));
        want.push_back(Spin(300, 200, 1, Deg(b[1]) + b[2] * 30, G(5)));
    }
    for (Want w : {Add(255), Spin(300, 200, 0.5, 3, G(4)), Spin(300, 200, 0.5, 3, G(4)), Add(255),
                   Spin(300, 200, 3, Deg(90), G(1)), Add(200), Spin(300, 200, 3, Deg(-115), G(1)), Add(300),
                   Spin(300, 200, 0.8, 0, G(2)), Spin(300, 200, 1, 0, G(2))}) {
        want.push_back(w);
    }
    // Seed 256: spark 0 draws 4 9 0 3, alpha 500 - (3 + 15) = 482 at scale 0 / 100 + 0.15; spark 59
    // draws 16 20 0 19: 466 at 0.15. The others are left open and held to their band below.
    const size_t sparks = want.size();
    // A spark takes two calls, blend then picture, so spark i sits at `sparks` + 2i and the last
    // one, 59, at 118 and 119. The open values are placeholders, and four of them are replaced
    // just below.
    for (int i = 0; i < 60; ++i) {
        want.push_back(Add(kOpen));
        want.push_back(Spin(300, 200, kOpen, 0, G(3)));
    }
    want[sparks] = Add(482);
    want[sparks + 1] = Spin(300, 200, 0.15, 0, G(3));
    want[sparks + 118] = Add(466);
    want[sparks + 119] = Spin(300, 200, 0.15, 0, G(3));
    for (Want w : {Add(80), White(1), Play(0), Play(1), Play(2), Play(3), None()}) want.push_back(w);
    ExpectCallsFilled(s, 30, fr.drawn, want);
    // Every spark's fade draw 0..20 over 15 gives alpha 465 to 485, its growth draw 0..2 a scale of 0.15
    // to 0.17.
    ASSERT_GE(fr.drawn.size(), sparks + 120);
    // Checks the values left open above. The small slack on the scale absorbs floating-point
    // rounding at the ends of the band.
    for (size_t i = 0; i < 60; ++i) {
        const double alpha = fr.drawn[sparks + 2 * i].args[1], scale = fr.drawn[sparks + 2 * i + 1].args[2];
        EXPECT_TRUE(alpha >= 465 && alpha <= 485 && scale >= 0.15 - 1e-9 && scale <= 0.17 + 1e-9) << i;
    }
}

TEST_F(Members30To32KeyFrames, OathThrowsOneBurstAndOneSparkAFrame) {
    SetRandomSeed(257);
    CSpell& s = Make(257);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    ASSERT_EQ(fr.bounds, (std::vector<double>{5, 4, 359, 32, 32, 8}));
    // Seed 257 draws 0 0 294 for the burst: growth 0 + 3, fade 0 + 8, so alpha 247 at 3 / 100 + 0.1,
    // turned 294 degrees; and 26 13 6 for the spark: scale (6 + 2) / 100 + 0.1 = 0.18.
    ASSERT_EQ(fr.results, (std::vector<int>{0, 0, 294, 26, 13, 6}));
    ExpectCalls(s, 30, fr.drawn,
                Join(VeilCalls(17),
                     {Add(247), Spin(320, 240, 0.13, Deg(294), G(0)), Add(290), Spin(320, 240, 0.18, 0, G(1)),
                      Play(0), Play(2), Play(3), Play(4), Play(5), Play(5), None()}));
    RunFrames(s, 31, 120);
    // The two pools are counted apart. At one record a frame from frame 30, 67 bursts reach to
    // frame 96 and 71 sparks to frame 100, both short of the 100 places.
    EXPECT_EQ(Live(s, 0, 6, 100), 67);
    EXPECT_EQ(Live(s, 1200, 6, 100), 71);
}

TEST_F(Members30To32KeyFrames, ThornChargeScattersAHundredPetalsThatCycleThroughTheStrip) {
    CSpell& s = Make(258);
    RunFrames(s, 0, 49);
    EXPECT_EQ(RecordDrawn(s, 50).bounds, Repeat({5, 1, 60, 1, 40, 1, 4, 120, 5}, 100));
    RunFrames(s, 51, 99);
    // The first petal's place and strip piece are copied before frame 100 is recorded, because
    // that frame draws the petal and then moves it on.
    const int x = s.work[1];
    const int y = s.work[2];
    const int piece = s.work[5];
    const DrawnFrame fr = RecordDrawn(s, 100);
    ExpectCalls(s, 100, AfterVeil(fr, 14),
                {Add(200), At(0, 0, G(1)), Add(255), At(0, 0, G(2)), Add(160), Spin(320, 240, 2, 10, G(11)),
                 Add(210), Spin(320, 240, 3, -10, G(11)), Add(128), Spin(x, y, 1, 0, G(10)),
                 Tint(100, 255, 150), Add(255), Spin(x, y, 0.8, 0, G(piece)), Tint(255, 255, 255)});
    RunFrames(s, 101, 120);
    // Slots 4 to 9 are the six pieces of the strip. Any other value would draw one of the skill's
    // other pictures as a petal.
    for (int i = 0; i < 100; ++i) {
        EXPECT_GE(s.work[6 * i + 5], 4);
        EXPECT_LE(s.work[6 * i + 5], 9);
        EXPECT_GE(s.work[6 * i + 4], -22);
        EXPECT_LE(s.work[6 * i + 4], -20);  // the rise has turned into a fall
    }
}

TEST_F(Members30To32KeyFrames, StarHalberdsColumnsStartOnTheirRing) {
    CSpell& s = Make(259);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    std::vector<Want> want = VeilCalls(17);
    // Column i at 240 + 80 cos(10 i deg): 320, 318.79, 315.18 ...
    const int columns[14] = {320, 318, 315, 309, 301, 291, 280, 267, 253, 240, 226, 212, 200, 188};
    for (const int y : columns) {
        want.push_back(Add(700));
        want.push_back(Spin(320, y, 1.5, 1.57, G(0)));
    }
    for (Want w : {Play(0), Play(1), None()}) want.push_back(w);
    ExpectCalls(s, 30, fr.drawn, want);
    // After frame 30 each column stands on its own angle (20 i) at 80 - 2 from the middle.
    // 240 + 78 cos(20 i deg): 318, 313.30, 299.77 ...
    const int moved[14] = {318, 313, 299, 279, 253, 226, 201, 180, 166, 162, 166, 180, 200, 226};
    // Read from the records because frame 30 drew the columns before moving them: column 1 was
    // drawn at 318 and now stands at 240 + 78 cos 20 = 313.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(s.work[8000 + 5 * i + 2], moved[i]) << i;
}

TEST_F(Members30To32KeyFrames, StarHalberdsStarsEachScatterSixSparksAndEighteenMotes) {
    CSpell& s = Make(259);
    RunFrames(s, 0, 79);
    // A star is drawn at age 1 on its first frame and scatters as it turns 2, on that same frame.
    std::vector<double> bounds = {400};
    for (double b : Repeat({18, 20, 6}, 6)) bounds.push_back(b);
    for (double b : Repeat({48, 45, 8}, 18)) bounds.push_back(b);
    EXPECT_EQ(RecordDrawn(s, 80).bounds, bounds);
    EXPECT_TRUE(RecordDrawn(s, 81).bounds.empty());
    RunFrames(s, 82, 150);
    // Eight stars with six sparks and eighteen motes apiece give 48 and 144, so no record was
    // dropped for want of room.
    EXPECT_EQ(Live(s, 0, 3, 20), 8);
    EXPECT_EQ(Live(s, 100, 7, 250), 48);
    EXPECT_EQ(Live(s, 2000, 7, 500), 144);
}

TEST_F(Members30To32KeyFrames, CourtsFuryRaisesFourteenPillarsAndPlaysSoundZeroTwiceOnFrame30) {
    CSpell& s = Make(260);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    // Six rays take at least seven draws each, and at least five more draws follow on the same
    // frame.
    ASSERT_GE(fr.bounds.size(), 6u * 7 + 5);
    ExpectCalls(s, 30, AfterVeil(fr, 2),
                {Add(0), WarpedSquare(G(3), 200, 320, 300, 0.18f * 30, 0.3f, 0.3f / 4)});
    ExpectCalls(s, 30, {fr.drawn.end() - 6, fr.drawn.end()},
                {Play(0), Play(1), Play(2), Play(3), Play(0), None()});
    // Pillar i at 320 + 120 cos(20 i deg): 440, 432.77, 411.95 ...
    const int pillars[14] = {440, 432, 411, 380, 340, 299, 260, 228, 207, 200, 207, 227, 259, 298};
    // The list follows the skill's own degree, slightly shorter than the exact one, so exact
    // cosines do not reproduce it. At 240 degrees, 320 + 120 cos gives 260, but pillar 12 stands
    // at 259.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(s.work[7 * i + 1], pillars[i]) << i;
    RunFrames(s, 31, 99);
    const DrawnFrame at100 = RecordDrawn(s, 100);
    ExpectCalls(s, 100, {at100.drawn.end() - 5, at100.drawn.end()},
                {Play(3), Play(6), Play(6), Play(6), None()});
    RunFrames(s, 101, 150);
    // The 14 pillars of seven fields fill the first 98 places, which is why the next pool starts
    // at 98.
    EXPECT_EQ(Live(s, 0, 7, 14), 14);
    EXPECT_LE(Live(s, 98, 7, 486), 486);
    EXPECT_EQ(Live(s, 3600, 6, 100), 31);
}

TEST_F(Members30To32KeyFrames, CourtsFuryRaysDrawOnlyWhatTheirDrawsGive) {
    CSpell& s = Make(260);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    // Six rays: age, x, y, lower and upper rise, width and kind, the kind drawn once or twice.
    size_t k = 0;
    for (int ray = 0; ray < 6; ++ray) {
        const std::vector<double> head = {10, 180, 200, 8, 10, 4, 7};
        ASSERT_EQ(std::vector<double>(fr.bounds.begin() + k, fr.bounds.begin() + k + 7), head) << ray;
        // The seventh result decides how far to move on: 0 settles the kind, and any other value
        // costs an eighth draw. Both lists hold one entry per draw, so `k` stays in step in the
        // two.
        k += fr.results[k + 6] == 0 ? 7 : 8;
    }
}

// ---- Pip (261 to 263) ----

TEST_F(Members30To32KeyFrames, SlowPokesTwentyDialsStandSixDegreesApartOnFrame30) {
    CSpell& s = Make(261);
    RunFrames(s, 0, 29);
    std::vector<Want> want = VeilCalls(17);
    // The faintest dial, with strength 200 - 190 = 10, is drawn first and the lead dial last, on
    // top of its trail.
    for (int i = 19; i >= 0; --i) {
        want.push_back(Add(200 - 10 * i));
        want.push_back(Spin(320, 240, 1.5, Deg(-6 * i), G(0)));
    }
    for (Want w : {Play(0), Play(2), Play(3), None()}) want.push_back(w);
    ExpectFrame(s, 30, want);
}

TEST_F(Members30To32KeyFrames, SlowPokesLeadDialSlowsStopsAndTurnsBack) {
    CSpell& s = Make(261);
    const std::pair<int, int> lead[] = {{30, 6},   {40, 56},  {50, 96},   {60, 126}, {70, 146},
                                        {80, 156}, {99, 156}, {109, 146}, {110, 144}};
    int f = 0;
    // The speed falls by one degree a frame every ten frames: 50 degrees up to frame 40, then 40,
    // 30, 20 and 10. It rests at 156 and then goes back by 1 and by 2. Resuming at `frame` + 1
    // keeps any frame from running twice.
    for (auto [frame, degrees] : lead) {
        RunFrames(s, f, frame);
        f = frame + 1;
        EXPECT_EQ(s.work[0], degrees) << "frame " << frame;
    }
    // Dial i shows where the lead stood i frames earlier, so after frame 110 the last one holds
    // the angle of 110 - 19 = 91.
    EXPECT_EQ(s.work[19], 156);  // where the lead stood after frame 91
}

TEST_F(Members30To32KeyFrames, WindUpsRisersAndBandsFill100And20Records) {
    SetRandomSeed(262);
    CSpell& s = Make(262);
    RunFrames(s, 0, 29);
    const DrawnFrame fr = RecordDrawn(s, 30);
    ASSERT_EQ(fr.bounds, (std::vector<double>{640, 4, 6, 180, 640, 4, 6, 180, 640, 8, 500}));
    // Seed 262 draws 201 1 5 57 and 22 4 6 102 for the risers: at 201 and 22 across, scales
    // (57 + 20) / 100 and (102 + 20) / 100; then 562 2 485 for the band: at 562, scale
    // (485 + 100) / 100, drifting 4 - 2 = 2 a frame.
    ASSERT_EQ(fr.results, (std::vector<int>{201, 1, 5, 57, 22, 4, 6, 102, 562, 2, 485}));
    ExpectCalls(
        s, 30, fr.drawn,
        Join(VeilCalls(17), {Add(249), Spin(201, 540, 0.77, 0, G(0)), Add(249), Spin(22, 540, 1.22, 0, G(0)),
                             Add(25), Spin(562, 240, 5.85, 0, G(1)), Play(0), Play(2), Play(3), None()}));
    EXPECT_EQ(s.work[2000 + 2], 2);
    RunFrames(s, 31, 120);
    // Two risers a frame need 50 frames to reach 100, well inside the pool of 300.
    EXPECT_EQ(Live(s, 0, 6, 300), 100);
    EXPECT_EQ(Live(s, 2000, 4, 100), 20);
    // The drift is 4 less the draw, so a plain draw of 4 would leave a band standing still; none
    // of the 20 may hold 0.
    for (int j = 0; j < 20; ++j) EXPECT_NE(s.work[2000 + 4 * j + 2], 0) << "every band drifts";
}

TEST_F(Members30To32KeyFrames, PranksThreeTricksGatherThenBurst) {
    CSpell& s = Make(263);
    RunFrames(s, 0, 49);
    ExpectFrame(s, 50,
                Join(VeilCalls(170), {Add(500), Spin(180, 300, 2.8, 0, G(0)), Spin(180, 300, 2.8, 0, G(0)),
                                      Spin(340, 120, 2.8, 0, G(1)), Spin(340, 120, 2.8, 0, G(1)),
                                      Spin(420, 320, 2.8, 0, G(2)), Spin(420, 320, 2.8, 0, G(2)), None()}));
    RunFrames(s, 51, 69);
    const DrawnFrame fr = RecordDrawn(s, 70);
    EXPECT_EQ(fr.bounds, Repeat({359, 8, 200}, 10));
    // Counted from the end, since the sparks started on this frame put their calls ahead of these
    // ten.
    ExpectCalls(s, 70, {fr.drawn.end() - 10, fr.drawn.end()},
                {Add(255), Spin(320, 240, 0.5, 0, G(4)), Spin(320, 240, 0.5, 0, G(5)),
                 Spin(320, 240, 0.5, 0, G(6)), Add(200), White(1), Play(3), Play(4), Play(5), None()});
    RunFrames(s, 71, 110);
    // Eleven batches of ten sparks, the first of them on frame 70.
    EXPECT_EQ(Live(s, 0, 6, 200), 110);
}

}  // namespace
