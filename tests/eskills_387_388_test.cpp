// Enemy skills 387 and 388: rows, key frames with their draws in order under a seed, the star ring
// and the flying stars of 387 by the target slot, and the orbit, motes and flat rings of 388, with the
// animation on and cut short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/enemy_skill_table.h"
#include "support/skill_angles.h"

namespace {

// The skills' seven star colours.
const std::vector<std::string> kColours = {Tint(255, 100, 100), Tint(255, 175, 100), Tint(255, 255, 100),
                                           Tint(175, 255, 100), Tint(100, 255, 255), Tint(100, 100, 255),
                                           Tint(255, 100, 255)};

// Every sound start from frame 0 to `last`, as "<frame>:<call>".
std::vector<std::string> SoundsOf(CSpell& s, int last) {
    std::vector<std::string> out;
    for (int f = 0; f <= last; ++f) {
        for (const std::string& p : Only(SpellFrame(s, f), "PlaySoundHandle"))
            out.push_back(std::to_string(f) + ":" + p);
    }
    return out;
}

// Run through its last frame, a skill ends nothing on the frames after it.
TEST(EnemySkills387To388, EndNothingAfterTheLastFrame) {
    EnemySkillRig r;
    for (const int id : {387, 388}) {
        const int last = EnemySkillRowOf(id).last;
        auto s = r.Make(id);
        for (int f = 0; f <= last; ++f) s->Update(f);
        for (int f = last + 1; f <= last + 3; ++f) EXPECT_EQ(s->Update(f), 0) << id;
    }
}

// ---- 387 ----

TEST(EnemySkills387To388, StarRingAndTheFirstFlyingStarOverTheTargetCard) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 1;  // card centre x 356
    const SeededFrame sf = SeededFrameOf(r, 387, 30, 387);
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{200, 100, 5, 7}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{162, 59, 1, 2}));
    // The flying star starts at (356 + 100 - 162, 580 - 59).
    // The ring's x: trunc(cos(10 i degrees) 80 + 356); its colours run round the seven.
    const int ringX[14] = {436, 434, 431, 425, 417, 407, 396, 383, 369, 356, 342, 328, 316, 304};
    std::vector<std::string> want = Veil(17);
    for (int i = 0; i < 14; ++i) {
        want.insert(want.end(), {kColours[i % 7], Add(500), Rot(ringX[i], 240, 1.5, 1.57, "g0")});
    }
    want.insert(want.end(),
                {Tint(255, 255, 255), kColours[0], Add(255), Rot(294, 521, 3.5, 0, "g1"),
                 Tint(255, 255, 255), Play(0), Play(3), None()});
    EXPECT_EQ(sf.calls, want);
}

TEST(EnemySkills387To388, TheRingNarrowsThenWidensAndFollowsTheTargetSlot) {
    EnemySkillRig r;
    for (int slot : {0, 3}) {
        r.rig.battle.targetSlot = slot;
        const int cx = 242 + 114 * slot;
        auto s = r.Make(387);
        for (int f = 0; f <= 30; ++f) s->Update(f);
        // Record 4 (phase 80) after its first frame: age 2, 78 px out along its phase.
        const int* ring = &s->work[5 * 4];
        EXPECT_EQ((std::vector<int>{ring[0], ring[1], ring[2], ring[3], ring[4]}),
                  (std::vector<int>{2, cx + 13, 240, 88, 4}))  // cos(80 deg) * 78 = 13.60
            << slot;
        for (int f = 31; f <= 80; ++f) s->Update(f);
        // From frame 80 the reach is 4 age - 170: 38 px at age 52, with phase 80 + 8 x 50.
        EXPECT_EQ(ring[1], cx - 19) << slot;  // cos(480 deg) * 38 = -18.86
        EXPECT_EQ(ring[0], 52);
        // The flying stars start around the card's x.
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(s->work[120 + 6 * k + 5], k);
        }
    }
}

TEST(EnemySkills387To388, FlyingStarsClimbCurveBackStopAtTheTopAndStrike) {
    EnemySkillRig r;
    SetRandomSeed(3870);
    auto s = r.Make(387);
    for (int f = 0; f <= 29; ++f) s->Update(f);
    const Draws d = DrawsOf(*s, 30);
    ASSERT_EQ(d.bounds, (std::vector<int>{200, 100, 5, 7}));
    ASSERT_EQ(d.values, (std::vector<int>{182, 97, 1, 5}));
    const int* even = &s->work[120];
    // From (456 - 182, 580 - 97) = (274, 483) with the step (1 + 10, -3 - 5) = (11, -8): one frame of
    // climbing moves it by that step, then the step slows to (10, -9).
    EXPECT_EQ((std::vector<int>{even[0], even[1], even[2], even[3], even[4]}), (std::vector<int>{2, 285, 475, 10, -9}));
    // The odd record curves the other way.
    for (int f = 31; f <= 35; ++f) s->Update(f);
    const int* odd = &s->work[126];
    EXPECT_LE(odd[3], -10 + 1);
    EXPECT_GE(odd[3], -15 + 1);
    // Once past the top it stops where it is until age 50.
    for (int f = 36; f <= 75; ++f) s->Update(f);
    EXPECT_LE(even[2], -50);
    // 26 steps of 11, 10, ... -14 across and -8, -9, ... -33 up: x 274 + 286 - 325 = 235, y 483 - 208 - 325
    // = -50, the first at or past -50 (25 steps leave it at -17).
    const int x = 235;
    const int y = -50;
    EXPECT_EQ((std::vector<int>{even[1], even[2]}), (std::vector<int>{x, y}));
    for (int f = 76; f <= 78; ++f) s->Update(f);
    EXPECT_EQ(even[1], x);
    EXPECT_EQ(even[2], y);
    EXPECT_EQ(even[0], 50);
    // Age 50 on frame 79: the column at the ring's height and the strike, twice each; then it falls 150.
    const std::vector<std::string> f79 = SpellFrame(*s, 79);
    const std::vector<std::string> strike = {kColours[0],
                                             Add(255),
                                             Rot(x, 240, 7, 1.57, "g0"),
                                             Rot(x, 240, 7, 1.57, "g0"),
                                             Add(255),
                                             Rot(x, y, 3, 1.57, "g2"),
                                             Rot(x, y, 3, 1.57, "g2")};
    const auto at = std::search(f79.begin(), f79.end(), strike.begin(), strike.end());
    EXPECT_NE(at, f79.end());
    EXPECT_EQ(even[2], y + 150);
    // A frame later it has dimmed by 12 and the column shrinks by 0.3.
    const std::vector<std::string> f80 = SpellFrame(*s, 80);
    EXPECT_NE(std::find(f80.begin(), f80.end(), Rot(x, 240, 7 - 0.3 * 1, 1.57, "g0")), f80.end());
    EXPECT_NE(std::find(f80.begin(), f80.end(), Add(243)), f80.end());
    // The white screen from 80, fading by 8 a frame.
    const std::vector<std::string> tail(f80.end() - 6, f80.end());
    EXPECT_EQ(tail, (std::vector<std::string>{Tint(255, 255, 255), Add(120), Screen("white", 1), Play(1),
                                              Play(2), None()}));
}

TEST(EnemySkills387To388, FlyingStarsFillSevenRecordsAndCuttingShortAddsOneOnFrameThirty) {
    EnemySkillRig r;
    auto on = r.Make(387);
    for (int f = 0; f <= 60; ++f) on->Update(f);
    EXPECT_EQ(LiveCount(*on, 120, 6, 7), 7);
    EXPECT_EQ(on->work[120 + 6 * 6], 2);  // the seventh made on 60
    EXPECT_TRUE(DrawsOf(*on, 65).bounds.empty());
    auto cut = r.Make(387);
    for (int f = 0; f <= 30; ++f) cut->Update(f);
    cut->Update(30);
    EXPECT_EQ(LiveCount(*cut, 120, 6, 7), 2);
    EXPECT_EQ(cut->work[0], 2);  // the ring written again
    for (int f = 31; f <= 55; ++f) cut->Update(f);
    EXPECT_EQ(LiveCount(*cut, 120, 6, 7), 7);
    auto whole = r.Make(387);
    EXPECT_EQ(RunToEnd(*whole, 0), 130);
}

TEST(EnemySkills387To388, StarRingSounds) {
    EnemySkillRig r;
    auto s = r.Make(387);
    // Sound 3 on 30 and every fifth frame to 70; sounds 1 and 2 on every even frame of 70 to 100 (on 70
    // before sound 3).
    const int beats[] = {30, 35, 40, 45, 50, 55, 60, 65};
    const int pairs[] = {70, 72, 74, 76, 78, 80, 82, 84, 86, 88, 90, 92, 94, 96, 98, 100};
    std::vector<std::string> want = {"30:" + Play(0)};
    for (int f : beats) want.push_back(std::to_string(f) + ":" + Play(3));
    for (int f : pairs) {
        want.insert(want.end(), {std::to_string(f) + ":" + Play(1), std::to_string(f) + ":" + Play(2)});
        if (f == 70) want.push_back("70:" + Play(3));
    }
    EXPECT_EQ(SoundsOf(*s, 130), want);
}

// ---- 388 ----

TEST(EnemySkills387To388, OrbitMotesAndTheFirstRingOnFrameThirty) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 388, 30, 388);
    std::vector<int> bounds;
    for (int k = 0; k < 10; ++k) bounds.insert(bounds.end(), {359, 8, 8});
    ASSERT_EQ(sf.draws.bounds, bounds);
    const std::vector<int>& v = sf.draws.values;
    const int inner[14] = {340, 338, 335, 330, 323, 316, 310, 304, 301, 300, 301, 304, 309, 316};
    const int outer[14] = {340, 379, 411, 432, 439, 432, 412, 380, 341, 299, 260, 228, 207, 200};
    std::vector<std::string> want = Veil(17);
    for (int i = 0; i < 14; ++i) want.insert(want.end(), {Add(500), Rot(inner[i], 240, 1.5, 1.57, "g0")});
    for (int i = 0; i < 14; ++i) want.insert(want.end(), {Add(500), Rot(outer[i], 240, 1.5, 1.57, "g1")});
    // Seed 388 turns the ten motes to 314, 289, 179, 171, 209 degrees (below, about (320, 440)) and 29,
    // 304, 156, 32, 35 (above, about (320, 40)), on the ellipse of radius 50 a third as tall: the first
    // at (320 + 34.63, 440 - 12.02).
    ASSERT_EQ((std::vector<int>{v[0], v[3], v[6], v[9], v[12], v[15], v[18], v[21], v[24], v[27]}),
              (std::vector<int>{314, 289, 179, 171, 209, 29, 304, 156, 32, 35}));
    const int motes[10][2] = {{354, 427}, {336, 424}, {270, 440}, {270, 442}, {276, 431},
                              {363, 48},  {347, 26},  {274, 46},  {362, 48},  {360, 49}};
    for (int k = 0; k < 10; ++k) {
        want.push_back(Add(249));
        want.push_back(Rot(motes[k][0], motes[k][1], 0.8, 0, k < 5 ? "g2" : "g3"));
    }
    want.insert(want.end(), {Add(8), Warped({413, 463, 249, 470, 226, 416, 390, 409}, "g4"), Play(0), Play(1),
                             Play(2), Play(3), Play(4), None()});
    EXPECT_EQ(sf.calls, want);
}

TEST(EnemySkills387To388, MotesSpiralOutAndTheirCentresClimbOrSink) {
    EnemySkillRig r;
    SetRandomSeed(3880);
    auto s = r.Make(388);
    for (int f = 0; f <= 29; ++f) s->Update(f);
    const Draws d = DrawsOf(*s, 30);
    // Seed 3880: the first mote below draws 213 degrees, rise 5 + 4 and growth 7 + 2, so it reaches
    // 2 * 9 + 50 = 68: (320 - 57.10, 440 - 2 * 9 - 12.31). The first above draws 234 degrees, rise
    // -(1 + 4) and growth 6 + 2, reaching 66: (320 - 38.90, 40 + 2 * 5 - 17.77).
    ASSERT_EQ((std::vector<int>{d.values[0], d.values[1], d.values[2]}), (std::vector<int>{213, 5, 7}));
    ASSERT_EQ((std::vector<int>{d.values[15], d.values[16], d.values[17]}), (std::vector<int>{234, 1, 6}));
    const int* below = &s->work[600];
    const int* above = &s->work[3000];
    EXPECT_EQ((std::vector<int>(below, below + 6)), (std::vector<int>{2, 262, 409, 218, 9, 9}));
    EXPECT_EQ((std::vector<int>(above, above + 6)), (std::vector<int>{2, 281, 32, 239, -5, 8}));
    EXPECT_EQ(d.values[27], 62);
    EXPECT_EQ(s->work[9999], 62);  // the angle of the last mote made
    // 250 motes a side with the animation on; five more a side cut short.
    for (int show : {1, 0}) {
        auto t = r.Make(388);
        EXPECT_EQ(RunToEnd(*t, show), 120);
        EXPECT_EQ(LiveCount(*t, 600, 6, 400), show ? 250 : 255);
        EXPECT_EQ(LiveCount(*t, 3000, 6, 500), show ? 250 : 255);
        EXPECT_EQ(LiveCount(*t, 9000, 8, 10), show ? 7 : 8);
    }
}

TEST(EnemySkills387To388, OrbitLightsWidenAndCloseInTwiceAsFastFromAgeFifty) {
    EnemySkillRig r;
    auto s = r.Make(388);
    for (int f = 0; f <= 77; ++f) s->Update(f);
    const int* in = &s->work[0];
    const int* out = &s->work[7 * 14];
    EXPECT_EQ((std::vector<int>{in[0], in[5], out[5]}), (std::vector<int>{49, 116, 24}));
    s->Update(78);
    EXPECT_EQ((std::vector<int>{in[0], in[5], out[5]}), (std::vector<int>{50, 120, 20}));
    EXPECT_EQ(in[3], 8 * 49);
    EXPECT_EQ(LiveCount(*s, 0, 7, 56), 28);
    s->Update(79);
    // Age 51 on frame 80: drawn at 1.6, at the strength of the frame.
    // Placed on frame 79 at 120 px along 8 x 49 = 392 degrees: 320 + 120 cos(392 x 3.14 / 180) = 421.99.
    const int x = 421;
    EXPECT_EQ(in[1], x);
    const std::vector<std::string> f80 = SpellFrame(*s, 80);
    EXPECT_EQ(f80[3], Add(250));
    EXPECT_EQ(f80[4], Rot(x, 240, 1.5 + 0.1 * 1, 1.57, "g0"));
}

TEST(EnemySkills387To388, RingsAlternateRisingAndFallingEachFasterThanTheLast) {
    EnemySkillRig r;
    auto s = r.Make(388);
    for (int f = 0; f <= 39; ++f) s->Update(f);
    const std::vector<std::string> warped = Only(SpellFrame(*s, 40), "DrawGraphWarped");
    EXPECT_EQ(warped, (std::vector<std::string>{Warped({302, 466, 87, 384, 337, 313, 552, 395}, "g4"),
                                                Warped({305, 135, 122, 65, 334, 4, 517, 74}, "g5"),
                                                Warped({311, 478, 203, 437, 328, 401, 436, 442}, "g4")}));
    for (int f = 41; f <= 60; ++f) s->Update(f);
    // Age, x, y, dy, size, size step and image of the seven rings, made on 30, 35, ... 60.
    // Ring n is n + 5 px a frame, rising from 440 when n is even and falling from 40 when odd, its size
    // from 50 by 5 n / 2 + 5 a frame: ring 0 at age 31 is at 440 - 5 x 31 and 50 + 5 x 31; ring 1 at age
    // 26 at 40 + 6 x 26 and 50 + 7 x 26; ... ring 6 at age 1 at 440 - 11 and 50 + 20.
    const std::vector<int> want[7] = {{32, 320, 285, -5, 205, 5, 0},  {27, 320, 196, 6, 232, 7, 1},
                                      {22, 320, 293, -7, 260, 10, 0}, {17, 320, 168, 8, 242, 12, 1},
                                      {12, 320, 341, -9, 215, 15, 0}, {7, 320, 100, 10, 152, 17, 1},
                                      {2, 320, 429, -11, 70, 20, 0}};
    for (int n = 0; n < 7; ++n) {
        const int* ring = &s->work[9000 + 8 * n];
        EXPECT_EQ((std::vector<int>{ring[0], ring[1], ring[2], ring[4], ring[5], ring[6], ring[7]}), want[n]) << n;
        EXPECT_EQ(ring[3], 0) << n;
    }
    // The first ring from age 31 dims by 8 a frame: 239 at age 32.
    const std::vector<std::string> blends = Only(SpellFrame(*s, 61), "SetBlendMode");
    EXPECT_NE(std::find(blends.begin(), blends.end(), Add(239)), blends.end());
}

}  // namespace
