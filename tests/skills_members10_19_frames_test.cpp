// Key frames of the skills of members 10 to 19: what each draws where, with which blend, on frames
// whose values their timelines fix, the random draws in their order, and where the record pools stand.
// The target is enemy slot 1 at (300, 200) unless a test says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "support/skill_angles.h"
#include "support/skill_frames.h"

namespace {

// Adds one accessor to the shared fixture. The records under test live as runs of ints in the
// spell's work array, and their first int is the age, so each test names a record by computing its
// offset itself.
class KeyFrames : public SkillKeyFrames {
  protected:
    // The index is a raw offset into work, not a record number: callers write base + stride x
    // record, e.g. 1000 + 7 x 48 = 1336 for record 48 of a pool of seven-int records at 1000. It
    // reads through the fixture's spell pointer, not through a test's local reference.
    int Age(int index) const { return spell->work[index]; }
};

// Counts the plain rotated draws of one graph, taking an index into s.graph and matching the
// handle in the fifth argument. Stretched, warped and pivoted draws of the same graph are not
// counted.
int CountDraws(const std::vector<RecordedCall>& calls, const CSpell& s, int graph) {
    int n = 0;
    for (const RecordedCall& c : calls) {
        if (c.op == "DrawGraphRotated" && c.args[4] == s.graph[graph]) ++n;
    }
    return n;
}

// Collects the bound of each random draw in call order, so comparing the whole vector checks how
// many numbers a frame draws as well as their order. An extra or swapped draw would shift the
// numbers that later code receives.
std::vector<double> RandomBounds(const std::vector<RecordedCall>& calls) {
    std::vector<double> out;
    for (const RecordedCall& c : calls) {
        if (c.op == "PickRandom") out.push_back(c.args[0]);
    }
    return out;
}

// ---- Vesper (51 to 54) ----

TEST_F(KeyFrames, ScorchFallsFromAboveTheTarget) {
    CSpell& s = Make(51);
    // The earlier frames must run first because the skill carries its state in work from one frame
    // to the next. The veil's value of 102 fits a climb of 17 a frame from frame 30: 17 on 30, 34
    // on 31, 6 x 17 = 102 on 35, and 170 from frame 40.
    RunFrames(s, 0, 34);
    // y = trunc(2^1 + (200 - 220)); scale 2 - 0.2, angle 0.14 x 35, drawn under the veil's reset blend.
    ExpectFrame(s, 35, Join(VeilCalls(102), {Spin(300, -18, 1.8, 4.9, G(0)), None()}));
}

TEST_F(KeyFrames, ScorchBlazesOnFrameSeventy) {
    CSpell& s = Make(51);
    RunFrames(s, 0, 69);
    std::vector<Want> want = VeilCalls(170);
    // Values above 255 are expected just as the skill passes them to the blend call. Each of these
    // four draws sets its own blend, even where the value repeats, because the comparison covers
    // the blend calls too.
    for (int p : {255, 255, 500, 500}) {
        want.push_back(Add(p));
        want.push_back(Spin(300, 240, 2, 0, G(2)));
    }
    want.push_back(Add(255));
    want.push_back({"DrawGraphStretched", {210, -120, 390, 320, G(3), 1}});
    want.push_back(Add(255));
    // The same box as above, 90 to each side of the target's x of 300, with its left and right
    // edges swapped.
    want.push_back({"DrawGraphStretched", {390, -120, 210, 320, G(3), 1}});
    want.push_back(Add(500));
    want.push_back(Spin(300, 200, 0.8, 0, G(1)));
    want.push_back(Add(300));
    // One blend call covers these four spins, unlike the loop above, so it is pushed once before
    // the loop. The second group of four follows with its own blend.
    for (double a : {1.0, -1.0, 1.4, -1.5}) want.push_back(Spin(300, 200, 1, a, G(4)));
    want.push_back(Add(300));
    for (double a : {1.6, -0.4, 2.0, -0.6}) want.push_back(Spin(300, 200, 1, a, G(4)));
    want.push_back(Add(200));
    want.push_back(White());
    want.push_back(Play(3));
    want.push_back(Play(4));
    want.push_back(None());
    ExpectFrame(s, 70, want);
}

TEST_F(KeyFrames, DullMindsFirstTwinkleLiesInTheLeftTriangle) {
    CSpell& s = Make(52);
    RunFrames(s, 0, 29);
    // The frame is recorded unfiltered, since the test needs both the random results and the draws
    // they led to. They must come from one single run: updating frame 30 again would draw new
    // numbers.
    const std::vector<RecordedCall> calls = RecordCalls([&] { s.Update(30); });
    std::vector<int> results;
    std::vector<RecordedCall> drawn;
    for (const RecordedCall& c : calls) {
        if (c.op == "PickRandom") results.push_back(c.result);
        for (const std::string& op : AnimationOps()) {
            if (c.op == op) drawn.push_back(c);
        }
    }
    // This has to stop the test on failure, because both results are indexed below.
    ASSERT_EQ(results.size(), 2u);
    // y's bound follows x: the twinkle stays in the triangle x + y <= 300.
    EXPECT_EQ(RandomBounds(calls), (std::vector<double>{240, double(280 - (results[0] + 40))}));
    // The offsets 40 and 20 turn the two results into the twinkle's position. For example a first
    // result of 100 gives x = 140 and a second bound of 280 - 140 = 140, so y is at most 160 and
    // the sum at most 300.
    const int x = results[0] + 40;
    const int y = results[1] + 20;
    EXPECT_LE(x + y, 300);
    EXPECT_EQ(s.work[3], 0);  // the left group
    const std::vector<std::string> want = {
        "SetBlendMode(1, 17)",
        "DrawGraphAt(0, 0, 7001, 1)",
        "SetBlendMode(0, 0)",
        "SetBlendMode(1, 25)",
        DescribeCall({"DrawGraphRotated", {double(x), double(y), 1, 0, double(s.graph[0]), 1, 0}, ""}),
        "SetBlendMode(2, 190)",
        DescribeCall(
            {"DrawGraphRotated", {double(x), double(y), 0.3 + 0.06, 0, double(s.graph[2]), 1, 0}, ""}),
        DescribeCall({"PlaySoundHandle", {double(s.sound[0]), 1, 1}, ""}),
        "SetBlendMode(0, 0)"};
    EXPECT_EQ(DescribeCalls(drawn), want);
}

TEST_F(KeyFrames, RustDrawsItsOrbitInOrderAndNoBurstAfterFrame169) {
    CSpell& s = Make(53);
    RunFrames(s, 0, 29);
    // FrameCalls runs the frame it records, so frame 30 is done after this line and the next run
    // starts at 31. Running it twice would advance the records twice.
    auto calls = FrameCalls(s, 30, {"PickRandom"});
    EXPECT_EQ(RandomBounds(calls), (std::vector<double>{359, 6, 4, 1}));
    RunFrames(s, 31, 168);
    const auto at169 = FrameCalls(s, 169, AnimationOps());
    EXPECT_GT(CountDraws(at169, s, 4), 0);  // the last burst, of orbit 39
    const auto at170 = FrameCalls(s, 170, AnimationOps());
    // Counts are never negative, so a sum of zero means that none of the three graphs is drawn.
    EXPECT_EQ(CountDraws(at170, s, 2) + CountDraws(at170, s, 3) + CountDraws(at170, s, 4), 0);
}

TEST_F(KeyFrames, HollowStarsOpensAboutItsPivot) {
    CSpell& s = Make(54);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30,
                Join(VeilCalls(17), {Add(255),
                                     {"DrawGraphRotatedAbout", {320, 164, -100, -100, 0.6, 4.8, G(1), 1, 0}},
                                     Play(0),
                                     None()}));
}

// ---- Ilse (56 to 58) ----

TEST_F(KeyFrames, FallingStarOpensWithTwoEmittersAndTheirBursts) {
    CSpell& s = Make(56);
    RunFrames(s, 0, 29);
    std::vector<Want> want = VeilCalls(17);
    // The two emitters stand 120 below and 120 above the target's y of 200. In this opening part
    // they are drawn as pairs under one blend, with the second pair turning in opposite
    // directions.
    for (Want w : {Add(255), Spin(300, 320, 1, 0, G(0)), Spin(300, 80, 1, 0, G(0)), Add(2400),
                   Spin(300, 320, 0.5, 6, G(2)), Spin(300, 80, 0.5, -6, G(2))}) {
        want.push_back(w);
    }
    // The bursts go emitter by emitter: all three of the lower one, each with its own blend, come
    // before those of the upper one.
    for (double y : {320.0, 80.0}) {
        for (Want w : {Add(600), Spin(300, y, 0.4, 0, G(3)), Add(600), Spin(300, y, 0.3, 0, G(3)), Add(500),
                       Spin(300, y, 0.2, 0, G(4))}) {
            want.push_back(w);
        }
    }
    want.push_back(Add(200));
    want.push_back(White());
    want.push_back(Play(0));
    want.push_back(None());
    ExpectFrame(s, 30, want);
}

TEST_F(KeyFrames, BlessingRingsPeakAtFrameSeventyAndMeetZeroAt111) {
    CSpell& s = Make(58);
    // The angles are 0.1 a frame, 7.0 on 70 and 11.1 on 111. The largest ring's scale goes from
    // 4.1 to 0 over the 41 frames between the two checks, and the rings are still drawn at scale 0
    // on 111, together with the next pair, whose second angle is 0.14 x 111 = 15.54.
    RunFrames(s, 0, 69);
    ExpectFrame(s, 70,
                Join(VeilCalls(170),
                     {Add(255), Spin(320, 180, 4.1, 7.0, G(0)), Add(255), Spin(320, 180, 2.05, -7.0, G(0)),
                      Add(255), Spin(320, 180, 0, 7.0, G(0)), Play(0), None()}));
    RunFrames(s, 71, 110);
    ExpectFrame(s, 111,
                Join(VeilCalls(170),
                     {Add(255), Spin(320, 180, 0, 11.1, G(0)), Add(255), Spin(320, 180, 0, -11.1, G(0)),
                      Add(255), Spin(320, 180, 0, 11.1, G(0)), Add(255), Spin(320, 180, 1.05, -11.1, G(1)),
                      Spin(320, 180, 0.7, 15.54, G(1)), None()}));
}

TEST_F(KeyFrames, StarRainsGlintsStartOnFrame32) {
    CSpell& s = Make(57);
    RunFrames(s, 0, 31);
    EXPECT_EQ(Age(0), 0);
    const auto calls = RecordCalls([&] { s.Update(32); });
    EXPECT_EQ(RandomBounds(calls), (std::vector<double>{480, 280}));
    // A record starts at age 1, is drawn and is then advanced in the same frame, so it stands at 2
    // once its first frame is over. Many of the checks below rely on this.
    EXPECT_EQ(Age(0), 2);
    RunFrames(s, 33, 160);
    // Glints take three ints each. With record 0 started on 32 and record 10 on 112, one starts
    // every 8 frames. A finished record keeps its last age instead of going back to 0, so a
    // nonzero age here does not mean that the glint is still drawn.
    EXPECT_EQ(Age(3 * 10), 24);  // record 10, started on 112, stopped at age 24
    EXPECT_EQ(Age(3 * 11), 0);   // records 11..19 never start
}

// ---- Rook (61 to 63) ----

TEST_F(KeyFrames, VenomArrowRunnersDrawThreeNumbersEach) {
    CSpell& s = Make(61);
    RunFrames(s, 0, 29);
    const auto calls = FrameCalls(s, 30, {"PickRandom"});
    // Four runners start on this frame, and each draws its three numbers together before the next
    // runner does: 4 x 3 = 12 bounds.
    EXPECT_EQ(RandomBounds(calls), (std::vector<double>{360, 6, 1, 360, 6, 1, 360, 6, 1, 360, 6, 1}));
    // Fifteen ages from 4 to 60 lie 4 apart, and four runners with 15 marks each fill 60 records.
    // Records 0 to 3 stay empty because no mark is dropped before age 4. The trail pool starts at
    // 100 with three ints a record.
    RunFrames(s, 31, 140);
    // Each runner drops 15 marks (ages 4 .. 60): trail records 4 .. 63 only.
    for (int j = 0; j < 100; ++j) EXPECT_EQ(Age(100 + 3 * j) > 0, j >= 4 && j <= 63) << j;
}

TEST_F(KeyFrames, ArrowRainSpawnsEighteenWheelsOfSixBlades) {
    CSpell& s = Make(63);
    RunFrames(s, 0, 140);
    int live = 0;
    for (int j = 0; j < 1000; ++j) live += Age(1000 + 3 * j) > 0 ? 1 : 0;
    // 18 wheels x 6 blades = 108. The highest record in use is 413, so the used records are spread
    // over the pool with gaps, and the total and the last index have to be checked separately.
    EXPECT_EQ(live, 108);
    EXPECT_GT(Age(1000 + 3 * 413), 0);
    EXPECT_EQ(Age(1000 + 3 * 414), 0);
}

// ---- Bram (66 to 69) ----

TEST_F(KeyFrames, JabSwitchesEveryMarkToItsBurstOnFrameSeventy) {
    CSpell& s = Make(66);
    RunFrames(s, 0, 69);
    const auto calls = FrameCalls(s, 70, AnimationOps());
    int bursts = 0;
    for (const RecordedCall& c : calls) {
        if (c.op == "DrawGraphRotated" && c.args[4] == s.graph[3]) {
            // The third argument of a rotated draw is its scale. On the frame of the switch the
            // bursts are drawn at size zero, so they can be counted from the calls although they
            // cover nothing yet.
            EXPECT_EQ(c.args[2], 0.0);
            ++bursts;
        }
    }
    EXPECT_EQ(bursts, 52);  // 13 marks from each of the four runners
}

// The first ellipse's horizontal factor is 0.04 on frame 129 and -0.15 on 130 (the square mirrored).
TEST_F(KeyFrames, NerveStrikeEllipseShrinksThroughZero) {
    CSpell& s = Make(67);
    RunFrames(s, 0, 128);
    // Each call of this lambda runs the frame it measures, so it must be called once per frame and
    // in rising order. That is why the two widths are stored in constants before anything is
    // compared.
    auto width = [&](int f) {
        const auto calls = FrameCalls(s, f, {"DrawGraphWarped"});
        // A fatal ASSERT cannot be used here, since it returns void and the lambda returns a
        // value.
        EXPECT_EQ(calls.size(), 2u);
        return calls[0].args[2] - calls[0].args[0];  // along the top edge, turned by 0.1 f
    };
    const double w129 = width(129);
    const double w130 = width(130);
    // 240 x 0.04 x |cos 12.9| = 9.07 and 240 x 0.15 x |cos 13.0| = 32.67, worked once.
    EXPECT_NEAR(std::abs(w129), 9.07, 2.0);
    // The tolerance of 2 is far smaller than the gap between 9.07 and 32.67, so a frame's width
    // cannot pass for its neighbour's.
    EXPECT_NEAR(std::abs(w130), 32.67, 2.0);
}

TEST_F(KeyFrames, WhirlwindKickFillsItsPoolsExactly) {
    CSpell& s = Make(68);
    RunFrames(s, 0, 119);
    // Record 359 is the last of 360 in the first pool, eight ints each: it starts at 2872 and ends
    // before 2880, clear of the second pool at 4000. That pool holds twice as many records of five
    // ints, and its last one, 719, starts at 4000 + 3595 = 7595.
    EXPECT_GT(Age(8 * 359), 0);
    EXPECT_GT(Age(4000 + 5 * 719), 0);
}

TEST_F(KeyFrames, HaymakerFirstWaveIsDrawnOnFrames38To126) {
    CSpell& s = Make(69);
    RunFrames(s, 0, 37);
    // Both ends of the wave are checked with the same count of 200, and the frame after the end
    // with zero. A start or an end that moves by one frame therefore shows up.
    EXPECT_EQ(CountDraws(FrameCalls(s, 38, AnimationOps()), s, 0), 200);
    RunFrames(s, 39, 125);
    EXPECT_EQ(CountDraws(FrameCalls(s, 126, AnimationOps()), s, 0), 200);
    EXPECT_EQ(CountDraws(FrameCalls(s, 127, AnimationOps()), s, 0), 0);
}

// ---- Lark (71 to 74) ----

TEST_F(KeyFrames, GustThrustsFirstHaloDrawsOneSquareTwice) {
    CSpell& s = Make(71);
    RunFrames(s, 0, 49);
    const auto calls = FrameCalls(s, 50, AnimationOps());
    // Finds the first warped draw, since the calls before it are not fixed by this test. It stays
    // at -1 if the frame has none.
    int at = -1;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op == "DrawGraphWarped") {
            at = int(i);
            break;
        }
    }
    // The call just before the warped one is read next, so neither -1 nor 0 may pass this point.
    ASSERT_GE(at, 1);
    EXPECT_EQ(DescribeCall(calls[at - 1]), "SetBlendMode(2, 45)");
    EXPECT_EQ(calls[at].args[8], s.graph[1]);
    EXPECT_EQ(calls[at + 1].args[8], s.graph[0]);
    // The first eight arguments are the four corners and the ninth is the graph. Two graphs are
    // laid on the very same corners under one blend, which is reset right after them.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(calls[at].args[i], calls[at + 1].args[i]);
    EXPECT_EQ(DescribeCall(calls[at + 2]), "SetBlendMode(0, 0)");
}

TEST_F(KeyFrames, TailwindNeverDrawsMoreThanFiftyStreaks) {
    // Slots count from 0, so 3 is the fourth card. It is set before the spell is made and before
    // its first frame runs.
    rig.battle().targetSlot = 3;
    CSpell& s = Make(73);
    for (int f = 0; f <= 110; ++f) {
        const auto calls = FrameCalls(s, f, {"DrawGraphStretched", "DrawGraphRotated"});
        int streaks = 0;
        for (const RecordedCall& c : calls) {
            if (c.op == "DrawGraphStretched") ++streaks;
            if (c.op == "DrawGraphRotated") {
                EXPECT_EQ(c.args[0], 584);  // the fourth card
            }
        }
        EXPECT_LE(streaks, 50) << f;
    }
}

TEST_F(KeyFrames, SkylarkWhistlesBeforeEachSpacedSlash) {
    CSpell& s = Make(74);
    RunFrames(s, 0, 24);
    // The first whistle sounds alone. The one for frame 139 sounds on 134, five frames ahead of
    // its slash.
    EXPECT_EQ(DescribeCalls(FrameCalls(s, 25, {"PlaySoundHandle"})),
              DescribeCalls({{"PlaySoundHandle", {double(s.sound[0]), 1, 1}, ""}}));
    RunFrames(s, 26, 133);
    // 134: the whistle for 139 first, then the slash of 134.
    const auto at134 = FrameCalls(s, 134, {"PlaySoundHandle"});
    // Three sounds fall on one frame here, one whistle and two for the slash, and the checks below
    // index all of them.
    ASSERT_EQ(at134.size(), 3u);
    EXPECT_EQ(at134[0].args[0], s.sound[0]);
    EXPECT_EQ(at134[1].args[0], s.sound[1]);
    EXPECT_EQ(at134[2].args[0], s.sound[2]);
    RunFrames(s, 135, 179);
    EXPECT_EQ(s.work[9999], 23);
}

// ---- Corvin (76 to 79) ----

TEST_F(KeyFrames, ShearOrbsExplodeOnFrame98) {
    CSpell& s = Make(76);
    RunFrames(s, 0, 97);
    EXPECT_EQ(Age(1000), 0);
    // Both ends of RunFrames are included, so this runs frame 98 alone.
    RunFrames(s, 98, 98);
    // Age 2 on every record shows that all 48 were started on this one frame. The record after
    // them must stay empty.
    for (int k = 0; k < 48; ++k) EXPECT_EQ(Age(1000 + 7 * k), 2) << k;
    EXPECT_EQ(Age(1000 + 7 * 48), 0);
}

TEST_F(KeyFrames, ClearSkyRestartsABubbleEveryFourthSpawn) {
    CSpell& s = Make(78);
    RunFrames(s, 0, 32);
    // Age 4 after frame 32 dates the start of record 0 to frame 30: it stands at 2 after 30, 3
    // after 31 and 4 after 32. Without the restart it would reach 5 on the next frame.
    EXPECT_EQ(Age(0), 4);
    RunFrames(s, 33, 33);
    EXPECT_EQ(Age(0), 2);  // the spawn of 33 maps to record 0 again
}

// ---- Nyx (81 to 84) ----

TEST_F(KeyFrames, GraveCallMakesFortyShardsAndFourMoreWhenCutShort) {
    CSpell& s = Make(84);
    // Forty shards by the end of frame 39 fit four a frame over frames 30 to 39, filling the
    // records in order from 0.
    RunFrames(s, 0, 39);
    for (int j = 0; j < 50; ++j) EXPECT_EQ(Age(5 * j) > 0, j < 40) << j;
    // From here on Age reads the spell made last, so the second set of checks looks at t, and s is
    // not used again.
    CSpell& t = Make(84);
    RunFrames(t, 0, 30);
    // Frame 30 is run a second time on purpose. Its four shards are made again in fresh records,
    // which moves the end of the used range from 40 to 44.
    RunFrames(t, 30, 39);
    for (int j = 0; j < 50; ++j) EXPECT_EQ(Age(5 * j) > 0, j < 44) << j;
}

TEST_F(KeyFrames, WideReapWispsNeverFillTheirPool) {
    CSpell& s = Make(82);
    for (int f = 0; f <= 140; ++f) {
        s.Update(f);
        int live = 0;
        // The whole pool of 2000 records is scanned after each frame, because the peak may fall on
        // any of them. The limit of 1710 leaves at least 290 records free.
        for (int k = 0; k < 2000; ++k) live += Age(1000 + 4 * k) > 0 ? 1 : 0;
        ASSERT_LE(live, 1710) << f;
    }
}

// ---- Tamsin (86 to 89) ----

TEST_F(KeyFrames, NumbingCutsCorePassesZeroOnFrameFifty) {
    CSpell& s = Make(86);
    RunFrames(s, 0, 49);
    const auto calls = FrameCalls(s, 50, {"DrawGraphRotatedAbout"});
    // The last call is read with back(), which is undefined on an empty vector.
    ASSERT_FALSE(calls.empty());
    EXPECT_NEAR(calls.back().args[4], 0.0, 1e-9);
    EXPECT_EQ(calls.back().args[2], 120);
    EXPECT_EQ(calls.back().args[3], 100);
    RunFrames(s, 51, 88);
    // The fifth argument is the scale, and it goes on below zero: 39 frames after passing 0 it is
    // -3.9, which fits a fall of 0.1 a frame.
    EXPECT_NEAR(FrameCalls(s, 89, {"DrawGraphRotatedAbout"}).back().args[4], -3.9, 1e-9);
}

TEST_F(KeyFrames, SpellbladeEmittersLastSparksAreRecords488To495) {
    CSpell& s = Make(88);
    RunFrames(s, 0, 89);
    // The check starts eight records before the last group, so it covers the group before it as
    // well as the four free records behind it.
    for (int k = 480; k < 500; ++k) EXPECT_EQ(Age(100 + 6 * k) > 0, k < 496) << k;
    RunFrames(s, 90, 150);
    // A start on frame 89 at age 1 gives age 62 on frame 150, and the advance after the draw
    // leaves 63.
    EXPECT_EQ(Age(100 + 6 * 488), 63);  // drawn on 150 at age 62
    // Records 16 and 488 lie 472 apart, and their frames 30 and 89 lie 59 apart: 472 / 59 = 8
    // sparks a frame. This older spark would be past age 76 by now if it had not stopped.
    EXPECT_EQ(Age(100 + 6 * 16), 76);   // the sparks of frame 30 stopped at 76
}

TEST_F(KeyFrames, ArmourBreakPlaysOnFrameTwentyUnderTheBanner) {
    CSpell& s = Make(89);
    // On frame 20 the skill makes just two animation calls, the sound and the blend reset.
    // Comparing the full list proves that no veil and no picture is drawn yet.
    RunFrames(s, 0, 19);
    EXPECT_EQ(
        DescribeCalls(FrameCalls(s, 20, AnimationOps())),
        DescribeCalls({{"PlaySoundHandle", {double(s.sound[3]), 1, 1}, ""}, {"SetBlendMode", {0, 0}, ""}}));
}

// ---- Aud (91 to 94) ----

TEST_F(KeyFrames, RebukeUsesBladeRecords0To47) {
    CSpell& s = Make(92);
    RunFrames(s, 0, 80);
    // Two records past the last blade are included to show that they stay empty.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Age(5 * i) > 0, i < 48) << i;
}

TEST_F(KeyFrames, AbsolveDiscsLieOnTheFourthCard) {
    rig.battle().targetSlot = 3;
    CSpell& s = Make(93);
    RunFrames(s, 0, 59);
    const auto calls = FrameCalls(s, 60, {"DrawGraphWarped"});
    ASSERT_EQ(calls.size(), 2u);
    for (const RecordedCall& c : calls) {
        // The mean of the four corner x values is the disc's centre however it is turned or
        // flattened, so the check does not depend on the angle at this frame.
        const double cx = (c.args[0] + c.args[2] + c.args[4] + c.args[6]) / 4;
        EXPECT_NEAR(cx, 584, 1.0);
    }
}

TEST_F(KeyFrames, SanctuarySpawnsAll150SparklesAtSixty) {
    CSpell& s = Make(94);
    RunFrames(s, 0, 59);
    EXPECT_EQ(Age(5000), 0);
    const auto calls = FrameCalls(s, 60, {"PickRandom"});
    // 150 sparkles x 3 random numbers each = 450, all drawn on the one frame.
    EXPECT_EQ(calls.size(), 450u);
    for (int i = 0; i < 150; ++i) EXPECT_EQ(Age(5000 + 6 * i), 2) << i;
}

// ---- Hollis (96 to 99) ----

TEST_F(KeyFrames, BulwarkDrawsOnTheCastersOwnCard) {
    // Caster and target are the same slot here, so the expected position (470, 406) is that of the
    // third card.
    rig.battle().actorSlot = 2;
    rig.battle().targetSlot = 2;
    CSpell& s = Make(98);
    RunFrames(s, 0, 30);
    ExpectFrame(s, 31,
                Join(VeilCalls(34), {Add(5), Spin(470, 406, 0.9, 3.1, G(0)), Add(5),
                                     Spin(470, 406, 0.15, -3.1, G(0)), None()}));
}

TEST_F(KeyFrames, OneBlowSetsSparks0To59WhateverTheirAge) {
    CSpell& s = Make(99);
    RunFrames(s, 0, 99);
    // Puts record 5 in mid-life by hand. On an untouched pool, overwriting the first 60 records
    // and searching for free ones would give the same result, and only a record already in use
    // tells them apart.
    s.work[100 + 7 * 5] = 40;
    const auto calls = FrameCalls(s, 100, {"PickRandom"});
    EXPECT_EQ(calls.size(), 240u);
    // Record 5 has to be back at 2 like the others, and record 60 must be free: the sparks did not
    // move on to the next empty place.
    for (int i = 0; i < 60; ++i) EXPECT_EQ(Age(100 + 7 * i), 2) << i;
    EXPECT_EQ(Age(100 + 7 * 60), 0);
}

// ---- Tables of the skills whose frames follow from their timelines alone (77, 81, 91, 97) ----

// A ring of stars as its text writes it: star i of the ring starts at the centre plus radius along
// 10 i degrees, heads along 10 i + turn degrees and moves by the truncated step after each draw. Each
// star's start and step ({x, y, dx, dy}) are worked once in a scratch program, the tables below.
struct StarRing {
    // first is the number of the ring's first star within the skill, turn is in degrees and start
    // is the frame on which the ring appears. A first of 36 adds a full 360 degrees, which looks
    // the same on screen but matters here, because angles are compared as passed, without
    // reduction.
    int first, turn, start;
    // Points into one of the constant tables below and owns nothing. Later rings of a skill use
    // the same table at an offset of 36 rows each.
    const int (*paths)[4];  // the ring's 36 stars
};

struct Star {
    // A star as it is drawn on one frame. The angle is in degrees until StarDraws converts it, and
    // the age sets the scale.
    int x, y, angle, age;
};

std::vector<Star> StarsOnFrame(const std::vector<StarRing>& rings, int frame) {
    std::vector<Star> out;
    for (const StarRing& r : rings) {
        // Rings that have not started add nothing, so one list of rings serves for every frame
        // that is checked.
        if (frame < r.start) continue;
        for (int i = 0; i < 36; ++i) {
            const int* p = r.paths[i];
            // n frames after its start a star stands n of its worked steps on, at age n + 1.
            const int n = frame - r.start;
            // Both start and step are whole numbers, so multiplying gives exactly what repeated
            // moves would. For 97's first star on frame 40, n = 10: (345, 240 - 190) = (345, 50),
            // at age 11.
            out.push_back({p[0] + n * p[2], p[1] + n * p[3], 10 * (r.first + i) + r.turn, n + 1});
        }
    }
    return out;
}

// 91's two rings: radius 50 about (160, 80) turning +90 and about (480, 80) turning -90, steps of 26.
// E.g. star 1: 50 x (cos, sin)(10 deg) = (49.2, 8.7) from (160, 80), and 26 x (cos, sin)(100 deg) =
// (-4.5, 25.6).
constexpr int kWheelStars91[72][4] = {
    {210, 80, 0, 25},     {209, 88, -4, 25},    {206, 97, -8, 24},    {203, 104, -12, 22},
    {198, 112, -16, 19},  {192, 118, -19, 16},  {185, 123, -22, 13},  {177, 126, -24, 8},
    {168, 129, -25, 4},   {160, 129, -25, 0},   {151, 129, -25, -4},  {142, 127, -24, -8},
    {135, 123, -22, -12}, {127, 118, -19, -16}, {121, 112, -16, -19}, {116, 105, -13, -22},
    {113, 97, -8, -24},   {110, 88, -4, -25},   {110, 80, 0, -25},    {110, 71, 4, -25},
    {112, 62, 8, -24},    {116, 55, 12, -22},   {121, 47, 16, -19},   {127, 41, 19, -16},
    {134, 36, 22, -13},   {142, 33, 24, -8},    {151, 30, 25, -4},    {159, 30, 25, 0},
    {168, 30, 25, 4},     {176, 32, 24, 8},     {184, 36, 22, 12},    {192, 41, 19, 16},
    {198, 47, 16, 19},    {203, 54, 13, 22},    {206, 62, 8, 24},     {209, 71, 4, 25},
    {529, 79, 0, -25},    {529, 88, 4, -25},    {527, 96, 8, -24},    {523, 104, 12, -22},
    {518, 112, 16, -19},  {512, 118, 19, -16},  {505, 123, 22, -13},  {497, 126, 24, -8},
    {488, 129, 25, -4},   {480, 129, 25, 0},    {471, 129, 25, 4},    {463, 127, 24, 8},
    {455, 123, 22, 12},   {448, 118, 19, 16},   {441, 112, 16, 19},   {436, 105, 13, 22},
    {433, 97, 8, 24},     {430, 88, 4, 25},     {430, 80, 0, 25},     {430, 71, -4, 25},
    {432, 63, -8, 24},    {436, 55, -12, 22},   {441, 48, -16, 19},   {447, 41, -19, 16},
    {454, 36, -22, 13},   {462, 33, -24, 9},    {471, 30, -25, 4},    {479, 30, -25, 0},
    {488, 30, -25, -4},   {496, 32, -24, -8},   {504, 36, -22, -12},  {511, 41, -20, -16},
    {518, 47, -16, -19},  {523, 54, -13, -22},  {526, 62, -9, -24},   {529, 71, -4, -25}};

// 97's four rings about (320, 240): radius 25, 50, 75 and 100, turning -90, 90, -90 and 90, steps of
// 20, 22, 24 and 26 (stars 0 to 35, 36 to 71, 72 to 107 and 108 to 143).
constexpr int kStarRings97[144][4] = {
    {345, 240, 0, -19},   {344, 244, 3, -19},   {343, 248, 6, -18},   {341, 252, 10, -17},
    {339, 256, 12, -15},  {336, 259, 15, -12},  {332, 261, 17, -9},   {328, 263, 18, -6},
    {324, 264, 19, -3},   {320, 264, 20, 0},    {315, 264, 19, 3},    {311, 263, 18, 6},
    {307, 261, 17, 9},    {303, 259, 15, 12},   {300, 256, 12, 15},   {298, 252, 10, 17},
    {296, 248, 6, 18},    {295, 244, 3, 19},    {295, 240, 0, 19},    {295, 235, -3, 19},
    {296, 231, -6, 18},   {298, 227, -9, 17},   {300, 223, -12, 15},  {303, 220, -15, 12},
    {307, 218, -17, 10},  {311, 216, -18, 6},   {315, 215, -19, 3},   {319, 215, -19, 0},
    {324, 215, -19, -3},  {328, 216, -18, -6},  {332, 218, -17, -9},  {336, 220, -15, -12},
    {339, 223, -12, -15}, {341, 227, -10, -17}, {343, 231, -6, -18},  {344, 235, -3, -19},
    {369, 239, 0, 21},    {369, 248, -3, 21},   {367, 256, -7, 20},   {363, 264, -10, 19},
    {358, 272, -14, 16},  {352, 278, -16, 14},  {345, 283, -19, 11},  {337, 286, -20, 7},
    {328, 289, -21, 3},   {320, 289, -21, 0},   {311, 289, -21, -3},  {303, 287, -20, -7},
    {295, 283, -19, -10}, {288, 278, -16, -14}, {281, 272, -14, -16}, {276, 265, -11, -18},
    {273, 257, -7, -20},  {270, 248, -3, -21},  {270, 240, 0, -21},   {270, 231, 3, -21},
    {272, 223, 7, -20},   {276, 215, 10, -19},  {281, 208, 14, -16},  {287, 201, 16, -14},
    {294, 196, 18, -11},  {302, 193, 20, -7},   {311, 190, 21, -3},   {319, 190, 21, 0},
    {328, 190, 21, 3},    {336, 192, 20, 7},    {344, 196, 19, 10},   {351, 201, 16, 14},
    {358, 207, 14, 16},   {363, 214, 11, 18},   {366, 222, 7, 20},    {369, 231, 3, 21},
    {394, 239, 0, -23},   {393, 252, 4, -23},   {390, 265, 8, -22},   {385, 277, 11, -20},
    {377, 287, 15, -18},  {368, 297, 18, -15},  {357, 304, 20, -12},  {346, 310, 22, -8},
    {333, 313, 23, -4},   {320, 314, 23, 0},    {307, 313, 23, 4},    {294, 310, 22, 8},
    {282, 305, 20, 11},   {272, 297, 18, 15},   {262, 288, 15, 18},   {255, 277, 12, 20},
    {249, 266, 8, 22},    {246, 253, 4, 23},    {245, 240, 0, 23},    {246, 227, -3, 23},
    {249, 214, -8, 22},   {254, 203, -11, 20},  {262, 192, -15, 18},  {271, 182, -18, 15},
    {281, 175, -20, 12},  {293, 169, -22, 8},   {306, 166, -23, 4},   {319, 165, -23, 0},
    {332, 166, -23, -3},  {345, 169, -22, -8},  {356, 174, -20, -11}, {367, 182, -18, -15},
    {377, 191, -15, -18}, {384, 201, -12, -20}, {390, 213, -8, -22},  {393, 226, -4, -23},
    {419, 239, 0, 25},    {418, 256, -4, 25},   {414, 273, -8, 24},   {407, 289, -12, 22},
    {397, 303, -16, 20},  {385, 315, -19, 16},  {370, 326, -22, 13},  {355, 333, -24, 9},
    {338, 338, -25, 4},   {321, 339, -25, 0},   {303, 338, -25, -4},  {286, 334, -24, -8},
    {270, 327, -22, -12}, {256, 317, -20, -16}, {244, 305, -16, -19}, {233, 290, -13, -22},
    {226, 275, -9, -24},  {221, 258, -4, -25},  {220, 241, 0, -25},   {221, 223, 4, -25},
    {225, 206, 8, -24},   {232, 190, 12, -22},  {242, 176, 16, -20},  {254, 164, 19, -16},
    {268, 153, 22, -13},  {284, 146, 24, -9},   {301, 141, 25, -4},   {318, 140, 25, 0},
    {336, 141, 25, 4},    {353, 145, 24, 8},    {368, 152, 22, 12},   {383, 162, 20, 16},
    {395, 174, 16, 19},   {405, 188, 13, 22},   {413, 204, 9, 24},    {418, 221, 4, 25}};

TEST_F(KeyFrames, FloodOfLightOpensAtTheTopEdgeAndBurstsItsBeamsInThreeSets) {
    CSpell& s = Make(77);
    RunFrames(s, 0, 29);
    ExpectFrame(
        s, 30,
        Join(VeilCalls(17), {Add(0), Spin(320, 24, 4.6, 4.8, G(0)), Add(255), Spin(320, 24, 0, 1.57, G(1)),
                             Add(255), Spin(320, 24, 0, 0, G(2)), Play(0), None()}));
    RunFrames(s, 31, 59);
    auto crown = [](int f) {
        const int g = f - 30;
        // Both blends are 255 on frame 60 and then fall at different rates, to 95 and 135 on frame
        // 100. By frame 150 they are -105 and -15, and those negative values are expected in the
        // calls as they are.
        return std::vector<Want>{Add(255),         Spin(260, -240, 7 + 0.05 * g, 0, G(2)),
                                 Add(495 - 4 * f), Spin(320, -240, 3 + 0.05 * g, 0.03 * f, G(5)),
                                 Add(435 - 3 * f), Spin(320, -240, 3 + 0.05 * g, -0.03 * f, G(5))};
    };
    // A set of beams shares one blend and one origin at the middle of the top edge. Each pair
    // holds a beam's scale and its angle.
    auto beams = [](int p, const std::vector<std::pair<double, double>>& rays) {
        std::vector<Want> out = {Add(p)};
        for (const auto& [k, a] : rays) out.push_back(Spin(320, 0, k, a, G(3)));
        return out;
    };
    const std::vector<std::pair<double, double>> set1 = {{12, 2.1}, {8, 2.4}, {6, 1.7}, {10, 0.9}};
    const std::vector<std::pair<double, double>> set2 = {{6, 2.2}, {8, 2.6}, {10, 1.4}, {14, 0.8}, {8, 1.1}};
    const std::vector<std::pair<double, double>> set3 = {{8, 2.2}, {5, 1.1}, {14, 1.7}, {10, 1.9}};
    ExpectFrame(s, 60,
                Join(Join(Join(VeilCalls(170), crown(60)), beams(450, set1)),
                     {Add(200), White(), Play(1), Play(3), None()}));
    RunFrames(s, 61, 99);
    ExpectFrame(s, 100,
                Join(Join(Join(Join(VeilCalls(170), crown(100)), beams(150, set2)), beams(450, set3)),
                     {Add(100), White(), Play(2), Play(3), None()}));
    RunFrames(s, 101, 139);
    // Looks only at the third call from the end, so the blend value of 120 is checked without
    // writing out the rest of the frame.
    EXPECT_EQ(DescribeCall(FrameCalls(s, 140, AnimationOps()).end()[-3]), "SetBlendMode(2, 120)");
    RunFrames(s, 141, 149);
    ExpectFrame(s, 150, Join(Join(VeilCalls(0), crown(150)), {None()}));
}

TEST_F(KeyFrames, TwinCutsSpinTheirMarkFirstAndCutAtFortyFive) {
    CSpell& s = Make(81);
    RunFrames(s, 0, 29);
    ExpectFrame(
        s, 30,
        Join(VeilCalls(17), {Add(300), Spin(308, 240, 1.6, -1.918888888888889, G(0)), Play(0), None()}));
    RunFrames(s, 31, 44);
    // The frame is recorded once and then compared in three slices. ExpectFrame would run it
    // itself, and the flecks in the middle are only checked for their place and graph.
    const std::vector<RecordedCall> f45 = FrameCalls(s, 45, AnimationOps());
    const double a = -0.7326666666666668;
    const std::vector<Want> head =
        Join(VeilCalls(170),
             {Add(150), Spin(308, 240, 1.6, -6.105555555555556, G(0)), Add(300), Spin(320, 160, 2, 0, G(1)),
              Add(300), Spin(320, 160, 3.5, a, G(1)), Add(255), Spin(120, 160, 1, 0, G(1)), Add(300),
              Spin(320, 160, 0.5, 0, G(2)), Add(300), Spin(320, 160, 0.7, -0.0, G(2)), Add(300),
              Spin(358, 280, 1.6, -2.7911111111111113, G(0))});
    // Thirty flecks take a blend and a draw each, and six calls close the frame. The size must be
    // right before the slices below are cut by position.
    ASSERT_EQ(f45.size(), head.size() + 2 * 30 + 6);
    ExpectCalls(s, 45, std::vector<RecordedCall>(f45.begin(), f45.begin() + head.size()), head);
    // Thirty flecks start at the first cut's point and are drawn there on the same frame.
    for (size_t i = head.size(); i < head.size() + 60; i += 2) {
        EXPECT_EQ(f45[i].op, "SetBlendMode");
        EXPECT_EQ(f45[i + 1].op, "DrawGraphRotated");
        EXPECT_EQ(f45[i + 1].args[0], 320);
        EXPECT_EQ(f45[i + 1].args[1], 160);
        EXPECT_EQ(f45[i + 1].args[4], s.graph[3]);
    }
    ExpectCalls(s, 45, std::vector<RecordedCall>(f45.end() - 6, f45.end()),
                {Add(100), White(), Play(1), Play(5), Play(2), None()});
}

// Gives each star its own blend followed by its draw, in the order of the input. The scale is base
// + grow x age, e.g. 0.01 + 0.12 x 1 = 0.13 for 97's stars on their first frame and 1.33 ten
// frames later.
std::vector<Want> StarDraws(const std::vector<Star>& stars, double grow, double base, double graph) {
    std::vector<Want> out;
    for (const Star& st : stars) {
        out.push_back(Add(255));
        out.push_back(Spin(st.x, st.y, base + grow * st.age, st.angle * kOneDegree, graph));
    }
    return out;
}

TEST_F(KeyFrames, StarWheelsOpenWithColumnsAndHalosAndLooseTwoRingsOnSixty) {
    CSpell& s = Make(91);
    RunFrames(s, 0, 29);
    auto wheels = [](int f) {
        // Both branches agree at frame 60, with scale 0.6 and blend 255, so the wheels do not jump
        // when they begin to grow and fade. Ten frames later the scale would be 1.6 and the blend
        // 175.
        const double k = f < 60 ? 0.6 : 0.6 + 0.1 * (f - 60);
        const int p = f < 60 ? 255 : 255 - 8 * (f - 60);
        return std::vector<Want>{Add(p),
                                 Spin(160, 80, k, 0.06 * f, G(0)),
                                 Spin(160, 80, k, 0.08 * f, G(0)),
                                 Spin(160, 80, k, -0.07 * f, G(0)),
                                 Add(p),
                                 Spin(480, 80, k, -0.06 * f, G(0)),
                                 Spin(480, 80, k, -0.08 * f, G(0)),
                                 Spin(480, 80, k, 0.07 * f, G(0))};
    };
    auto implosion = [](int f) {
        // The scale shrinks from 18.2 on frame 30 to 0.2 on frame 60 while the blend rises from 0
        // to 240.
        const double k = 18.2 - 0.6 * (f - 30);
        return std::vector<Want>{Add(8 * (f - 30)), Spin(160, 80, k, 0, G(2)), Spin(480, 80, k, 0, G(2))};
    };
    ExpectFrame(s, 30,
                Join(Join(Join(VeilCalls(17), wheels(30)),
                          {Add(255), Spin(160, 240, 5, 1.57, G(1)), Spin(480, 240, 5, 1.57, G(1)), Add(255),
                           Spin(160, 80, 0.4, 0, G(2)), Spin(480, 80, 0.4, 0, G(2))}),
                     Join(implosion(30), {Add(100), White(1), Play(0), None()})));
    RunFrames(s, 31, 59);
    const std::vector<StarRing> rings = {{0, 90, 60, kWheelStars91}, {36, -90, 60, kWheelStars91 + 36}};
    ExpectFrame(s, 60,
                Join(Join(Join(VeilCalls(170), wheels(60)), implosion(60)),
                     Join(StarDraws(StarsOnFrame(rings, 60), 0.03, 0.25, G(3)),
                          {Play(1), Play(2), Play(3), None()})));
    RunFrames(s, 61, 119);
    // Frame 120 is the last for which Update returns 1. The return value is what marks the end, so
    // it is checked on both sides.
    EXPECT_EQ(s.Update(120), 1);
    EXPECT_EQ(s.Update(121), 0);
}

TEST_F(KeyFrames, FourStarRingsLeaveTheCentreAlternatelyAndFlyOn) {
    CSpell& s = Make(97);
    const std::vector<StarRing> rings = {{0, -90, 30, kStarRings97},
                                         {36, 90, 40, kStarRings97 + 36},
                                         {72, -90, 50, kStarRings97 + 72},
                                         {108, 90, 60, kStarRings97 + 108}};
    auto cores = [](int f) {
        std::vector<Want> out;
        for (int n = 0; n < 4; ++n) {
            // Core n joins 10 x n frames after the first, together with its ring. On frame 40
            // there are two, at scales 0.5 and 1.0, both turned by 4.0.
            if (f < 30 + 10 * n) continue;
            out.push_back(Add(255));
            out.push_back(Spin(320, 240, 0.5 * (n + 1), 0.1 * f, G(0)));
        }
        return out;
    };
    RunFrames(s, 0, 29);
    ExpectFrame(
        s, 30,
        Join(Join(Join(VeilCalls(17), cores(30)), StarDraws(StarsOnFrame(rings, 30), 0.12, 0.01, G(1))),
             {Play(0), None()}));
    RunFrames(s, 31, 39);
    ExpectFrame(
        s, 40,
        Join(Join(Join(VeilCalls(170), cores(40)), StarDraws(StarsOnFrame(rings, 40), 0.12, 0.01, G(1))),
             {Play(0), Play(1), None()}));
    RunFrames(s, 41, 69);
    // By 70 the outer ring has flown ten frames and the first forty (its star 0, from (345, 240) by
    // (0, -19), at (345, 240 - 760) = (345, -520)); further on, stars leave the span of coordinates the
    // handle placeholders keep free.
    ExpectFrame(
        s, 70,
        Join(Join(Join(VeilCalls(170), cores(70)), StarDraws(StarsOnFrame(rings, 70), 0.12, 0.01, G(1))),
             {None()}));
    RunFrames(s, 71, 99);
    EXPECT_EQ(s.Update(100), 1);
    EXPECT_EQ(s.Update(101), 0);
}

// Frame 31 of skill 87: the blue veil, two drops and eight motes, those started on frame 30 as their
// records stood before the frame and those started on 31 where they were put.
TEST_F(KeyFrames, BlueRainDrawsLastFramesDropsAndMotesAndItsNewOnes) {
    CSpell& s = Make(87);
    RunFrames(s, 0, 30);
    // Update advances the records in place after drawing them, so what an old record drew on frame
    // 31 can only be known from a copy taken before that frame.
    const std::vector<int32_t> before(s.work, s.work + 5000);
    const std::vector<RecordedCall> f31 = FrameCalls(s, 31, AnimationOps());
    // Records started on 31 do not exist in the copy and are read after the frame, when they have
    // already moved once. The values they were drawn with have to be worked back from there.
    const int32_t* after = s.work;
    std::vector<Want> want = {Tint(0, 0, 255),
                              {"SetBlendMode", {1, 34}},
                              {"DrawGraphAt", {0, 0, kGray, 1}},
                              None(),
                              Tint(255, 255, 255)};
    // y is passed separately because a new drop has already left its starting height of -200 by
    // the time its record is read. Its x and scale are taken from the record as it stands.
    auto drop = [&](const int32_t* r, int y) {
        want.push_back(Add(100));
        want.push_back(Spin(r[1], y, r[3] / 10.0, 0, G(0)));
    };
    drop(&before[0], before[2]);
    drop(&after[5], -200);
    auto mote = [&](int age, int x, int y, const int32_t* r) {
        // The blend falls and the scale grows with age. The mote's x and y are passed in, since
        // old and new motes get them in different ways.
        want.push_back(Add(255 - age * r[6]));
        want.push_back(Spin(x, y, (age * r[5]) / 10.0 + 1, 0, G(1)));
    };
    for (int r = 0; r < 4; ++r) {
        const int32_t* m = &before[4000 + 7 * r];
        mote(m[0], m[1], m[2], m);
    }
    for (int r = 4; r < 8; ++r) {
        const int32_t* m = &after[4000 + 7 * r];
        // Taking one step off x undoes the move made after the draw, and y is given as the fixed
        // starting height of -32. The age is 1, although the record already says 2.
        mote(1, m[1] - m[3], -32, m);
    }
    want.push_back(None());
    ExpectCalls(s, 31, f31, want);
    // Confirms the assumption behind the two groups: a record stands at age 2 after its first
    // frame, so the old drop is drawn at 2 and the new one at 1.
    EXPECT_EQ(before[0], 2);
    EXPECT_EQ(after[5], 2);
}

// Frame 31 of skill 96: a streak, four flakes and four motes a frame; those of frame 30 as their
// records stood before the frame, those of 31 where they were put.
TEST_F(KeyFrames, SnowfallDrawsStreaksFlakesAndMotesOldAndNew) {
    CSpell& s = Make(96);
    RunFrames(s, 0, 30);
    const std::vector<int32_t> before(s.work, s.work + 7000);
    const std::vector<RecordedCall> f31 = FrameCalls(s, 31, AnimationOps());
    const int32_t* after = s.work;
    std::vector<Want> want = VeilCalls(34);
    // The streak of frame 30 at age 2, the one of frame 31 at age 1.
    for (const auto& [r, age] : {std::pair{&before[0], 2}, std::pair{after + 5, 1}}) {
        // A streak keeps its top at -40 and its width of 180, and only its lower edge moves, by
        // r[3] for each frame of age. The new streak can therefore be read from its record after
        // the frame without undoing a move.
        want.push_back(Add(100 - age * r[4]));
        want.push_back({"DrawGraphStretched",
                        {double(r[1] - 90), -40, double(r[1] + 90), double(-40 + r[3] * age), G(0), 1}});
    }
    // Flakes at 1000 and motes at 4000, seven ints each: age, x, y, vx, vy, grow, fade.
    auto falling = [&](int base, int alpha, double offset, int graph) {
        for (int r = 0; r < 8; ++r) {
            const bool old = r < 4;
            // Records 0 to 3 come from the copy and 4 to 7 from the live array, so the old ones
            // are read before their move and the new ones after it.
            const int32_t* m = old ? &before[base + 7 * r] : after + base + 7 * r;
            const int age = old ? m[0] : 1;
            want.push_back(Add(alpha - age * m[6]));
            want.push_back(
                Spin(old ? m[1] : m[1] - m[3], old ? m[2] : -32, (age * m[5]) / 10.0 + offset, 0, G(graph)));
        }
    };
    // All eight flakes are expected before the first mote, so these two calls must stay in this
    // order.
    falling(1000, 100, 0, 1);
    falling(4000, 255, 1, 2);
    want.push_back(None());
    ExpectCalls(s, 31, f31, want);
}

}  // namespace
