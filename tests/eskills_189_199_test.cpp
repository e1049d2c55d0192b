// Enemy skills 189 to 199 (191 aside): key frames, pools and the orders of their draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/enemy_spell_frame.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"

namespace {

// Steps the skill for real while it records, so the frame is used up: a test that calls this must
// go on with f + 1 rather than run f again. The list keeps call order, so comparing it pins both
// how many draws a frame makes and their sequence.
std::vector<int> DrawMaxima(CSpell& s, int f) {
    std::vector<int> out;
    for (const RecordedCall& c : RecordCalls([&] { s.Update(f); }, {"PickRandom"})) {
        out.push_back(static_cast<int>(c.args[0]));
    }
    return out;
}

// Counts the records whose first int is above zero, the sign of a record in use. Base is the index
// of the first record, stride the ints per record and count how many records to look at, not how
// many are expected. A count larger than the expected number also shows that nothing was spawned
// past it.
int Live(const CSpell& s, int base, int stride, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += s.work[base + stride * i] > 0 ? 1 : 0;
    return n;
}

// Both ends are included, and a first greater than last runs nothing, which the blossom test
// relies on.
void RunTo(CSpell& s, int first, int last) {
    for (int f = first; f <= last; ++f) s.Update(f);
}

// The guard rings centre on the caster (slot 2) whatever the target slot says.
TEST(EnemySkills189To199, TidalWardKeyFrames) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 0;
    auto s = r.Make(189);
    // The skill is fresh and frames 0 to 29 are skipped, so these values must come from the frame
    // number alone. The veil is at 17 here, the first step of its rise; other skills show 34 on
    // frame 31 and 170 once it is full.
    EXPECT_EQ(SpellFrame(*s, 30),
              (std::vector<std::string>{
                  Blend(1, 17), Screen("black", 1), None(), Add(0), Rot(380, 140, 1, 0.1 * 30, "g0"), Add(0),
                  Rot(380, 140, 0.1, -0.1 * 30, "g0"), Play(0), Play(1), Play(2), Play(3), None()}));
    // The 45 is 75 - 30, the frames since the rings began. The first ring's scale passes through
    // zero and is expected as the signed 1 - 4.5 = -3.5, not clamped; the second grows to 0.1 +
    // 2.25 = 2.35.
    EXPECT_EQ(
        SpellFrame(*s, 75),
        (std::vector<std::string>{
            Blend(1, 170), Screen("black", 1), None(), Add(225), Rot(380, 140, 1 - 0.1 * 45, 0.1 * 75, "g0"),
            Add(225), Rot(380, 140, 0.1 + 0.05 * 45, -0.1 * 75, "g0"), Add(60), Screen("white", 1), None()}));
}

// The first two key frames are taken from a skill that has not run the frames between them, so
// they check drawing that depends on the frame number. The debris lives in records, so frames 96
// to 99 are run before its spawn on 100.
TEST(EnemySkills189To199, MoltenCrashRingsDescentAndImpact) {
    EnemySkillRig r;
    auto s = r.Make(190);
    EXPECT_EQ(SpellFrame(*s, 55),
              (std::vector<std::string>{Blend(1, 170), Screen("black", 1), None(), Add(300),
                                        Rot(356, 406, 1, 0, "g0"), Rot(356, 406, 1.5, 0.2 * 55, "g0"),
                                        Rot(356, 406, 2, -0.12 * 55, "g0"),
                                        Rot(356, 406, 2.5, 0.12 * 55, "g0"), None()}));
    // Five frames into the shrink, each ring has lost 0.2 x 5 = 1 of its scale: 1, 1.5, 2 and 2.5
    // become 0, 0.5, 1 and 1.5. The ring of scale 0 is still expected as a draw call.
    EXPECT_EQ(
        SpellFrame(*s, 95),
        (std::vector<std::string>{
            Blend(1, 170), Screen("black", 1), None(), Add(780), Rot(356, 406, 1 - 0.2 * 5, 0, "g0"),
            Rot(356, 406, 1.5 - 0.2 * 5, 0, "g0"), Rot(356, 406, 2 - 0.2 * 5, 0, "g0"),
            Rot(356, 406, 2.5 - 0.2 * 5, 0, "g0"), Add(125), Rot(356, 406, 10 - 5, 0, "g1"),
            Rot(356, 406, 5 - 0.5 * 5, 0, "g1"), Add(250), Rot(356, 381, 16 - 0.8 * 15, 0, "g2"), None()}));
    RunTo(*s, 96, 99);
    // Sixty pieces with four draws each give 240 draws on this one frame. The call also steps
    // frame 100, so the records read below are already filled.
    EXPECT_EQ(DrawMaxima(*s, 100).size(), 60u * 4u);
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(s->work[100 + 7 * i + 5] >= 2 && s->work[100 + 7 * i + 5] <= 7);
    EXPECT_EQ(Live(*s, 100, 7, 300), 60);
    const std::vector<std::string> f110 = SpellFrame(*s, 110);
    // The spokes are picked out by their image name because the frame draws other rotated pictures
    // as well; their order among themselves is kept for the comparison by index.
    std::vector<std::string> spokes;
    for (const std::string& c : Only(f110, "DrawGraphRotated")) {
        if (c.find("g5") != std::string::npos) spokes.push_back(c);
    }
    // The angles are 120, 300, 180, 40, 190, 260, 90 and 320 degrees at 3.14 / 180, turning with the frame.
    const double a[8] = {2.0933333333333337, 5.233333333333334, 3.1400000000000006, 0.6977777777777778,
                         3.3144444444444447, 4.535555555555556, 1.5700000000000003, 5.582222222222223};
    // Radians per frame, signed, and multiplied by the absolute frame number rather than the time
    // since the impact. Spoke 0 stands at 2.0933 + 0.01 x 110 = 3.1933, and spoke 3 at 0.6978 -
    // 0.018 x 110 = -1.2822, with no wrapping into 0 to 2 pi.
    const double rate[8] = {0.01, -0.01, 0.012, -0.018, -0.015, -0.02, 0.012, 0.01};
    ASSERT_EQ(spokes.size(), 8u);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(spokes[k], Rot(356, 406, 1, a[k] + rate[k] * 110, "g5")) << k;
    const std::vector<std::string> flashes = Only(f110, "DrawGraphAt");
    EXPECT_EQ(flashes.back(), Screen("white", 1));
    // The shock rings widen under one blend, ten frames after the impact.
    const std::vector<std::string> rings = {Add(975 - 8 * 110),
                                            Rot(356, 406, 0.2 + 0.3 * 10, 0, "g7"),
                                            Rot(356, 406, 0.2 + 0.5 * 10, 0, "g7"),
                                            Rot(356, 406, 0.2 + 0.8 * 10, 3.14, "g7"),
                                            Rot(356, 406, 0.2 + 0.3 * 10, 0, "g4"),
                                            Rot(356, 406, 0.2 + 0.5 * 10, 0, "g4"),
                                            Rot(356, 406, 0.2 + 0.8 * 10, 3.14, "g1")};
    // The search accepts the seven calls anywhere in the frame but needs them side by side, so a
    // blend change slipped between two rings would fail the test.
    EXPECT_NE(std::search(f110.begin(), f110.end(), rings.begin(), rings.end()), f110.end());
}

// The arcs take whole numbers as radians: the drawn angle is the record's integer.
TEST(EnemySkills189To199, CrimsonHexPulsesAndWholeRadianArcs) {
    EnemySkillRig r;
    auto s = r.Make(192);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    // The red tint is expected around the gray veil alone and goes back to white before the glows,
    // since a tint left set would colour the pictures drawn after it.
    EXPECT_EQ(std::vector<std::string>(f30.begin(), f30.begin() + 11),
              (std::vector<std::string>{Tint(255, 0, 0), Blend(1, 17), Screen("gray", 1), None(),
                                        Tint(255, 255, 255), Add(128), Rot(320, 240, 0.8, 0, "g0"),
                                        Rot(320, 240, 0.8, 0, "g0"), Rot(320, 240, 0.8, 0, "g0"), Add(0),
                                        Rot(320, 240, 0.2, 0, "g1")}));
    EXPECT_EQ(Only(f30, "PlaySoundHandle"), (std::vector<std::string>{Play(0), Play(1), Play(2)}));
    RunTo(*s, 31, 79);
    const std::vector<std::string> f80 = SpellFrame(*s, 80);
    int pulses = 0;
    int arcs = 0;
    for (const std::string& c : Only(f80, "DrawGraphRotated")) {
        pulses += c.find("g1") != std::string::npos ? 1 : 0;
        arcs += c.find("g2") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(pulses, 10);
    EXPECT_EQ(arcs, 20) << "arcs of frames 42 to 80; the older ones are past 40";
    // One arc comes on each even frame, and 30 to 80 holds 26 of them. An arc's age on frame f is
    // f - spawn + 1, so the one of 42 is 39 and still drawn, while the one of 40 is 41 and is not.
    // The six arcs of 30 to 40 stay counted here although they no longer show: 26 - 6 = 20.
    EXPECT_EQ(Live(*s, 0, 2, 50), 26);
    // Index 2 skips the veil's own blend and its reset, and so reads the first blend after the
    // veil: 618 - 560 = 58.
    EXPECT_EQ(Only(f80, "SetBlendMode")[2], Add(618 - 7 * 80));
    // A second skill is made under a known seed, because the first one was run without fixing its
    // draws. The expected 58 holds as long as nothing draws between the seeding and frame 30.
    SetRandomSeed(192);
    auto t = r.Make(192);
    RunTo(*t, 0, 29);
    EXPECT_EQ(DrawsOf(*t, 30).values, (std::vector<int>{58}));
    const std::vector<std::string> f31 = SpellFrame(*t, 31);
    // The first arc drew 58 under seed 192: at age 2, scale 0.5 x 2 = 1 and angle 58 radians.
    EXPECT_EQ(Only(f31, "DrawGraphRotated").back(), Rot(320, 240, 1, 58, "g2"));
    // The last blend call is the closing reset, so the newest arc's blend is the one before it:
    // 150 - 16 = 134.
    EXPECT_EQ(Only(f31, "SetBlendMode")[Only(f31, "SetBlendMode").size() - 2], Add(150 - 8 * 2));
}

// A blossom grows by 3 up to its hold age, holds ten frames, then shrinks by 1 and vanishes at 0.
TEST(EnemySkills189To199, CometHexBlossomsGrowHoldAndFade) {
    EnemySkillRig r;
    SetRandomSeed(193);
    auto s = r.Make(193);
    RunTo(*s, 0, 29);
    const Draws d = DrawsOf(*s, 30);
    // This has to stop the test when it fails, since the next line reads five values from the
    // start of the list.
    ASSERT_GE(d.values.size(), 5u);
    EXPECT_EQ((std::vector<int>(d.values.begin(), d.values.begin() + 5)),
              (std::vector<int>{50, 112, 2, 11, 35}));
    EXPECT_EQ(Live(*s, 1000, 6, 500), 6) << "each comet's first even age";
    EXPECT_EQ(Live(*s, 5000, 3, 1000), 6);
    // The first blossom's hold is 2 + 2 = 4. Born at age 1 on frame 30, its age before frame f's step is
    // f - 29: size 1 grows by 3 on frames 30 to 33 (4, 7, 10, 13), holds 13 on 34 to 43, then loses 1 a
    // frame from 44 (12) and is 13 - 12 = 1 after 55 and 0 after 56, where it stays.
    const int32_t* b = &s->work[1000];
    EXPECT_EQ(b[4], 4);
    const struct {
        int frame, size;
    } sizes[] = {{30, 4}, {33, 13}, {34, 13}, {43, 13}, {44, 12}, {55, 1}, {56, 0}, {80, 0}};
    // Frame 30 was already run by DrawsOf, so the first entry must run nothing: RunTo(31, 30) is
    // empty, and the max keeps the next start at 31 instead of moving it back. Each later entry
    // resumes one frame after the previous one, so no frame is run twice.
    int at = 31;
    for (const auto& w : sizes) {
        RunTo(*s, at, w.frame);
        at = std::max(at, w.frame + 1);
        EXPECT_EQ(b[3], w.size) << w.frame;
    }
    // The comets keep flying and dropping marks to the end.
    EXPECT_EQ(Live(*s, 5000, 3, 1000), 6 * 51);
}

TEST(EnemySkills189To199, CometHexDrawOrder) {
    EnemySkillRig r;
    auto s = r.Make(193);
    RunTo(*s, 0, 29);
    std::vector<int> want;
    // Per comet, the blossom takes the first three draws (the third sets its hold age) and the
    // mark takes the last two. On frame 31 the comets' ages are odd, so no blossom is made and the
    // two mark draws remain.
    for (int c = 0; c < 6; ++c) want.insert(want.end(), {120, 120, 5, 40, 40});
    EXPECT_EQ(DrawMaxima(*s, 30), want);
    want.clear();
    for (int c = 0; c < 6; ++c) want.insert(want.end(), {40, 40});
    EXPECT_EQ(DrawMaxima(*s, 31), want);
    const std::vector<std::string> f32 = SpellFrame(*s, 32);
    EXPECT_EQ(Only(f32, "PlaySoundHandle"), (std::vector<std::string>{Play(2), Play(3)}));
    EXPECT_EQ(Only(f32, "SetBlendMode")[Only(f32, "SetBlendMode").size() - 2], Blend(0, 255));
}

TEST(EnemySkills189To199, ShatteringHexPiecesSparksAndStar) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 2;
    auto s = r.Make(194);
    // The cards stand 114 apart, so slot 2 is at 242 + 2 x 114 = 470, the column expected for each
    // picture centred on the target.
    const int x = 242 + 228;
    EXPECT_EQ(SpellFrame(*s, 31),
              (std::vector<std::string>{Blend(1, 34), Screen("black", 1), None(), Blend(0, 120),
                                        Rot(x, 406, 5.2 - 0.6, 0.04 * 31, "g6"),
                                        Rot(x, 406, 4.2 - 0.6, -0.04 * 31, "g6"), None()}));
    RunTo(*s, 32, 37);
    // Thirty pieces with eleven draws each come first, then sixty sparks with four each, 330 + 240
    // = 570 draws. Mixing the two loops would keep the total but break this order, and with it
    // every seeded result.
    std::vector<int> want;
    for (int k = 0; k < 30; ++k) want.insert(want.end(), {100, 100, 16, 16, 359, 12, 30, 4, 50, 10, 3});
    for (int k = 0; k < 60; ++k) want.insert(want.end(), {24, 24, 5, 30});
    EXPECT_EQ(DrawMaxima(*s, 38), want);
    // The pieces take 30 x 12 = 360 ints from 0 and the sparks 60 x 7 = 420 from 700, so the two
    // pools do not meet. The zero checks that follow look at the first int beyond each one.
    EXPECT_EQ(Live(*s, 0, 12, 30), 30);
    EXPECT_EQ(Live(*s, 700, 7, 60), 60);
    EXPECT_EQ(s->work[360], 0) << "the pieces end at work[359]";
    EXPECT_EQ(s->work[1120], 0) << "the sparks end at work[1119]";
    for (int i = 0; i < 30; ++i) {
        // The draw of 0 to 100 places a piece from 420 to 520, which is 470 with 50 to either
        // side. Its first move, already made on the spawning frame, adds up to 8 either way.
        ASSERT_TRUE(s->work[12 * i + 1] >= 420 - 8 && s->work[12 * i + 1] <= 520 + 8) << i;
    }
    const std::vector<std::string> f40 = SpellFrame(*s, 40);
    std::vector<std::string> star;
    for (const std::string& c : Only(f40, "DrawGraphRotated")) {
        if (c.find("g5") != std::string::npos || c.find("g7") != std::string::npos) star.push_back(c);
    }
    // The rays have turned for two frames since the burst on 38. They do not share a direction, so
    // the signs below matter: the first goes from 0.44 to 0.46 and the second from 4.44 to 4.42.
    const double d = 0.01 * 2;
    EXPECT_EQ(star, (std::vector<std::string>{Rot(x, 406, 1, 0, "g7"), Rot(x, 406, 1, 0.44 + d, "g5"),
                                              Rot(x, 406, 1, 4.44 - d, "g5"), Rot(x, 406, 1, 1.44 - d, "g5"),
                                              Rot(x, 406, 1, 1.66 - d, "g5"), Rot(x, 406, 1, 2.56 + d, "g5"),
                                              Rot(x, 406, 1, 3.88 + d, "g5"), Rot(x, 406, 1, 5.8 - d, "g5"),
                                              Rot(x, 406, 1, 5.9 - d, "g5")}));
    EXPECT_EQ(Only(f40, "DrawGraphAt").back(), Screen("white", 1));
}

TEST(EnemySkills189To199, MiasmaSpawnsExactlyTwoHundredMotes) {
    EnemySkillRig r;
    auto s = r.Make(195);
    RunTo(*s, 0, 29);
    // Four motes are born on this frame, and each finishes its three draws before the next begins.
    // The total of 200 below amounts to fifty such batches.
    EXPECT_EQ(DrawMaxima(*s, 30), (std::vector<int>{1, 560, 480, 1, 560, 480, 1, 560, 480, 1, 560, 480}));
    RunTo(*s, 31, 130);
    EXPECT_EQ(Live(*s, 0, 4, 1000), 200);
    // Record 200 is the first one past the expected motes, and its zero shows that spawning
    // stopped there. The motes are never freed within these frames, so a late extra one would have
    // landed here.
    EXPECT_EQ(s->work[4 * 200], 0);
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(s->work[4 * i + 3] >= 0 && s->work[4 * i + 3] <= 480) << i;
}

// The rally centres on enemySpot; a bubble born at age 0 never shows, the others start at 255 - 10 age.
TEST(EnemySkills189To199, DeepResolveRingsAndBubbles) {
    EnemySkillRig r;
    // Slot 3 would put the pictures at x 584, so the expected centre of (510, 170) shows that the
    // target slot is ignored.
    r.rig.battle.targetSlot = 3;
    // The first bubble's draws under each seed: age, x (+ one, - another), y, rise, len, width.
    // Seed 1 gives age 0: never shown. Seed 2 gives 3 19 34 13 3 0 2: x 510 + 19 - 34 = 495,
    // y 170 + 13 = 183, rise 7, len 10, width 6; at age 3 add 255 - 30, from (495, 183 - 30) to
    // (501, 183 - 21). Seed 4 gives 10 25 52 17 4 14 4: x 483, y 187, rise 8, len 24, width 8; at age 10
    // add 155, from (483, 187 - 240) to (491, 187 - 80).
    const struct {
        uint32_t seed;
        std::vector<int> draws;
        int born;
        std::vector<std::string> bubble;
    } cases[] = {
        {1, {0, 25, 1, 14, 3, 13, 1}, 0, {}},
        {2, {3, 19, 34, 13, 3, 0, 2}, 3, {Add(225), Stretch(495, 153, 501, 162, "g1")}},
        {4, {10, 25, 52, 17, 4, 14, 4}, 10, {Add(155), Stretch(483, -53, 491, 107, "g1")}},
    };
    for (const auto& c : cases) {
        const uint32_t seed = c.seed;
        SetRandomSeed(seed);
        auto s = r.Make(196);
        RunTo(*s, 0, 29);
        // DrawsOf uses up the frame it records, so the draws are read from a twin and the pictures
        // from the first skill. Both are seeded alike just before they are needed. The twin's seed
        // is set before frames 0 to 29 and the first skill's after them, so the two agree only
        // while those frames make no draws.
        auto twin = r.Make(196);
        SetRandomSeed(seed);
        RunTo(*twin, 0, 29);
        const Draws d = DrawsOf(*twin, 30);
        EXPECT_EQ(d.bounds, (std::vector<int>{10, 30, 60, 30, 4, 20, 4})) << seed;
        EXPECT_EQ(d.values, c.draws) << seed;
        SetRandomSeed(seed);
        const std::vector<std::string> f30 = SpellFrame(*s, 30);
        EXPECT_EQ(
            std::vector<std::string>(f30.begin(), f30.begin() + 8),
            (std::vector<std::string>{Blend(1, 17), Screen("black", 1), None(), Tint(255, 180, 180), Add(255),
                                      Rot(510, 170, 0.5, 0, "g0"), None(), Tint(255, 255, 255)}));
        const int born = c.born;
        // The age grows on the same frame the bubble is born and drawn: seed 2 gives 3, shows the
        // picture of age 3 and leaves 4 in the record. Age 0 means a free record, so it is neither
        // drawn nor advanced.
        EXPECT_EQ(s->work[0], born == 0 ? 0 : born + 1) << seed;
        const std::vector<std::string> streaks = Only(f30, "DrawGraphStretched");
        EXPECT_EQ(streaks.size(), born == 0 ? 0u : 1u) << seed;
        if (born > 0) {
            // Indexes 0 to 3 are the veil's blend, its reset, the ring's add and its reset, which
            // leaves index 4 for the bubble.
            EXPECT_EQ(Only(f30, "SetBlendMode")[4], c.bubble[0]) << seed;
            EXPECT_EQ(streaks[0], c.bubble[1]) << seed;
        }
        const std::vector<std::string> f31 = SpellFrame(*s, 31);
        EXPECT_EQ(Only(f31, "DrawGraphRotated").size(), 1u);
        EXPECT_EQ(s->work[0] == 0, born == 0) << "an unborn bubble stays so";
    }
}

TEST(EnemySkills189To199, SoulReaperQuadsRingsAndDrops) {
    EnemySkillRig r;
    auto s = r.Make(197);
    RunTo(*s, 0, 29);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    // The expected corners come from the same helper, so this checks the arguments and the image
    // passed on, not the helper's own geometry. The turn is 0.2 x 30 = 6, cast to float as the
    // call takes it.
    const WarpedCorners q = ComputeWarpedCorners(100, 356, 406, static_cast<float>(0.2 * 30), 1, 0.25f);
    std::string warped = "DrawGraphWarped(";
    for (int i = 0; i < 8; ++i) warped += Num(q.xy[i]) + ", ";
    EXPECT_EQ(Only(f30, "DrawGraphWarped"), (std::vector<std::string>{warped + "g2, 1)"}));
    EXPECT_EQ(std::vector<std::string>(f30.begin() + 3, f30.begin() + 9),
              (std::vector<std::string>{Add(255), warped + "g2, 1)", None(), Add(255),
                                        Rot(356, 406, 2, 0, "g1"), Rot(356, 406, 2, 0, "g1")}));
    // The quads overlap in time: one on 31, three on 40, two on 71 and none on 81. The frames
    // between are run as well, so the drops counted afterwards have had their full run of spawns.
    EXPECT_EQ(Only(SpellFrame(*s, 31), "DrawGraphWarped").size(), 1u);
    RunTo(*s, 32, 39);
    EXPECT_EQ(Only(SpellFrame(*s, 40), "DrawGraphWarped").size(), 3u);
    RunTo(*s, 41, 70);
    EXPECT_EQ(Only(SpellFrame(*s, 71), "DrawGraphWarped").size(), 2u);
    RunTo(*s, 72, 80);
    EXPECT_EQ(Only(SpellFrame(*s, 81), "DrawGraphWarped").size(), 0u);
    EXPECT_EQ(Live(*s, 0, 6, 20), 20);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(s->work[6 * i + 3] >= -4 && s->work[6 * i + 3] <= 4) << i;
}

TEST(EnemySkills189To199, DrowningKnellDropsOnlyOverOccupiedSlots) {
    EnemySkillRig r;
    // 255 marks an empty place in the front row, so slots 0 and 2 are occupied while 1 and 3 must
    // stay without drops.
    r.rig.SetFront(3, 255, 5, 255);
    auto s = r.Make(198);
    const std::vector<std::string> f45 = SpellFrame(*s, 45);
    EXPECT_EQ(std::vector<std::string>(f45.begin(), f45.begin() + 9),
              (std::vector<std::string>{Blend(1, 170), Screen("black", 1), None(), Tint(200, 0, 255), Add(90),
                                        Rot(320, 240, 1, 0.1 * 45, "g2"), Add(30),
                                        Rot(320, 240, 1, -0.1 * 45, "g2"), Tint(255, 255, 255)}));
    // The first skill has already been stepped on frame 45, so the drops are followed on a fresh
    // one, frame by frame from 0.
    auto t = r.Make(198);
    RunTo(*t, 0, 39);
    SetRandomSeed(198);
    const Draws d = DrawsOf(*t, 40);
    // Slot 2's first drop rolls dx, dy and ddy, then each of the eleven drops leaves a mark (rise).
    EXPECT_EQ(d.bounds, (std::vector<int>{4, 12, 2, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}));
    EXPECT_EQ((std::vector<int>(d.values.begin(), d.values.begin() + 3)), (std::vector<int>{1, 2, 1}));
    // dx 1 - 2 = -1, dy 2 + 6 = 8, ddy -1 - 1 = -2; moved once from (470, 406): (469, 414), dy 8 - 2 = 6.
    EXPECT_EQ(std::vector<int>(&t->work[60 * 2], &t->work[60 * 2 + 6]),
              (std::vector<int>{2, 469, 414, -1, 6, -2}))
        << "slot 2's first drop, moved once";
    RunTo(*t, 41, 120);
    // Each slot owns a block of 60 ints, ten drops of six, whether it is occupied or not. Slot 2's
    // block therefore starts at 120 even though slot 1 is empty.
    for (int k = 0; k < 4; ++k) {
        const int want = k == 0 || k == 2 ? 10 : 0;
        EXPECT_EQ(Live(*t, 60 * k, 6, 10), want) << k;
    }
}

// The orb of frame 30 bursts on 59 and throws two puffs a frame for 20 frames.
TEST(EnemySkills189To199, FlareOrbsBurstAtAgeThirty) {
    EnemySkillRig r;
    SetRandomSeed(199);
    auto s = r.Make(199);
    RunTo(*s, 0, 29);
    const Draws orb = DrawsOf(*s, 30);
    EXPECT_EQ(orb.bounds, (std::vector<int>{280, 160, 8}));
    EXPECT_EQ(orb.values, (std::vector<int>{204, 58, 1}));
    RunTo(*s, 31, 39);
    EXPECT_EQ(DrawMaxima(*s, 40), (std::vector<int>{280, 160, 8}));
    RunTo(*s, 41, 58);
    EXPECT_EQ(Live(*s, 1000, 4, 500), 0);
    // The twin is run under the same seed as the first skill, so both hold the same orbs when
    // frame 59 comes. Seeding again with 1990 before each one's frame 59 lets the draws be read
    // from the twin and the resulting records and pictures from the first skill.
    auto twin = r.Make(199);
    SetRandomSeed(199);
    RunTo(*twin, 0, 58);
    SetRandomSeed(1990);
    const Draws puffs = DrawsOf(*twin, 59);
    EXPECT_EQ(puffs.bounds, (std::vector<int>{80, 6, 80, 6}));
    EXPECT_EQ(puffs.values, (std::vector<int>{75, 5, 58, 1}));
    SetRandomSeed(1990);
    const std::vector<std::string> f59 = SpellFrame(*s, 59);
    EXPECT_EQ(Live(*s, 1000, 4, 500), 2);
    EXPECT_EQ(Only(f59, "DrawGraphAt").back(), Screen("white", 1));
    // The orb: x 120 + 204 = 324, y 160 + 58 = 218, dy -8 - 1 = -9, risen 29 frames with dy growing by 1:
    // y 218 - 9 x 29 + (0 + 1 + ... + 28) = 218 - 261 + 406 = 363. j = 0: both puffs start on the orb's
    // x; y 363 + 40 - 75 = 328 and 363 + 40 - 58 = 345; sizes 5 - 26 + 30 = 9 and 1 - 26 + 30 = 5; drawn
    // at once, so age 2.
    EXPECT_EQ(std::vector<int>(&s->work[1000], &s->work[1008]),
              (std::vector<int>{2, 324, 328, 9, 2, 324, 345, 5}));
    RunTo(*s, 60, 78);
    // The orb of frame 30 has thrown two puffs on each of 59 to 78, its full 40, and the orb of
    // frame 40 has thrown two on each of 69 to 78, so 20.
    EXPECT_EQ(Live(*s, 1000, 4, 500), 40 + 20) << "the orb of frame 40 bursts from 69";
    RunTo(*s, 79, 150);
    // That is 40 puffs for each of three orbs, and none of them has been freed by frame 150.
    EXPECT_EQ(Live(*s, 1000, 4, 500), 120);
    EXPECT_EQ(s->work[0], 50) << "an orb stops after age 49";
}

}  // namespace
