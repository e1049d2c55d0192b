// Enemy skills 164, 165 and 168 to 178: rows, key frames, pools and draws under a seed, the animations
// shared with Bram's skills, the SP that 170 empties, and the cut-short path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/enemy_spell_frame.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

// The four corners of a square of half-size h turned, scaled and moved, as the skills lay them.
std::vector<int> Corners(float h, float x, float y, float theta, float sx, float sy) {
    const WarpedCorners q = ComputeWarpedCorners(h, x, y, theta, sx, sy);
    return std::vector<int>(q.xy, q.xy + 8);
}

TEST(EnemySkills164To178, ClosingSealsKeyFrames) {
    EnemySkillRig r;
    auto s = r.Make(164);
    // Frame 75: both seals lie still, the mark closes in, no blast yet.
    const std::vector<int> a = Corners(110, 356, 426, 0, 1, 0.33f);
    const std::vector<int> b = Corners(110, 356, 426, 0, 1.8f, 0.6f);
    EXPECT_EQ(a, (std::vector<int>{246, 389, 466, 389, 466, 462, 246, 462}));
    EXPECT_EQ(SpellFrame(*s, 75),
              (std::vector<std::string>{Blend(1, 170), Screen("black", 1), None(), Add(630), Warped(a, "g0"),
                                        Warped(a, "g0"), Add(490), Warped(b, "g0"), Warped(b, "g0"), Add(70),
                                        Rot(356, 426, 4.5 - 0.3 * 5, 0.1 * 75, "g0"), None()}));
    // Frame 31: the seal turns by 0.1 a frame, in single precision.
    const std::vector<std::string> f31 = SpellFrame(*s, 31);
    EXPECT_EQ(Only(f31, "DrawGraphWarped").front(), Warped(Corners(110, 356, 426, 0.1f, 1, 0.33f), "g0"));
    EXPECT_EQ(Only(f31, "DrawGraphWarped").size(), 2u);
    // Frame 90: the blast, five frames old, and the flash.
    EXPECT_EQ(SpellFrame(*s, 90), (std::vector<std::string>{Blend(1, 170),
                                                            Screen("black", 1),
                                                            None(),
                                                            Add(840),
                                                            Warped(a, "g0"),
                                                            Warped(a, "g0"),
                                                            Add(700),
                                                            Warped(b, "g0"),
                                                            Warped(b, "g0"),
                                                            Add(215),
                                                            Rot(356, 300, 0.5 + 0.2 * 5, 0, "g1"),
                                                            Add(175),
                                                            Rot(356, 426, 1 + 0.4 * 5, 0, "g2"),
                                                            Rot(356, 426, 1 + 0.4 * 5, 0, "g2"),
                                                            Add(130),
                                                            Rot(356, 426, 1 + 0.8 * 5, 0, "g2"),
                                                            Rot(356, 426, 1 + 0.8 * 5, 0, "g2"),
                                                            Add(68),
                                                            Screen("white", 1),
                                                            None()}));
    EXPECT_EQ(Only(SpellFrame(*s, 85), "PlaySoundHandle"), (std::vector<std::string>{Play(2)}));
}

TEST(EnemySkills164To178, DarkBrandSubtractsUnderABlackTint) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 0;
    auto s = r.Make(165);
    EXPECT_EQ(SpellFrame(*s, 40), (std::vector<std::string>{
                                      Blend(1, 170), Screen("black", 1), None(), Blend(3, 100), Tint(0, 0, 0),
                                      Rot(242, 426, 1.6 + 0.02 * 10, 0, "g0"), Tint(255, 255, 255),
                                      Rot(242, 426, 1.6 + 0.01 * 10, 0, "g3"), None()}));
    const std::vector<std::string> f60 = SpellFrame(*s, 60);
    EXPECT_EQ(Only(f60, "PlaySoundHandle"), (std::vector<std::string>{Play(1), Play(2)}));
    EXPECT_EQ(Only(f60, "DrawGraphRotated").size(), 2u + 5u);
    EXPECT_EQ(f60[f60.size() - 5], Add(120));
    EXPECT_EQ(Only(SpellFrame(*s, 90), "DrawGraphRotated").size(), 2u);  // the blast is over
}

TEST(EnemySkills164To178, LeafWhirlDrawsItsSignsInOrder) {
    EnemySkillRig r;
    auto s = r.Make(168);
    for (int f = 0; f < 30; ++f) s->Update(f);
    // Seed 77 draws the pivot (97, 77) with signs -, + and a turn of 6 degrees a frame, + (0.10467 rad
    // with pi as 3.14).
    SetRandomSeed(77);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    EXPECT_EQ(Only(f30, "DrawGraphRotatedAbout"),
              (std::vector<std::string>{About(320, 240, -97, 77, 1 - 0.05, 0.10466666666666669, "g0")}));
    EXPECT_EQ(s->work[0], 2);
    EXPECT_GE(s->work[3], 20);
    EXPECT_LE(s->work[3], 40);
    for (int f = 31; f <= 152; ++f) s->Update(f);
    int leaves = 0;
    for (int i = 0; i < 100; ++i) leaves += s->work[5 * i] > 0 ? 1 : 0;
    EXPECT_EQ(leaves, 83);  // one a frame on 30 .. 112
    EXPECT_EQ(s->work[0], 81) << "a leaf past age 80 is no longer drawn and stops ageing";
}

TEST(EnemySkills164To178, GustBurstsSparksAndFlecks) {
    EnemySkillRig r;
    auto s = r.Make(169);
    for (int f = 0; f < 40; ++f) s->Update(f);
    SetRandomSeed(1690);
    const Draws d = DrawsOf(*s, 40);
    ASSERT_GE(d.bounds.size(), 4u);
    EXPECT_EQ((std::vector<int>(d.bounds.begin(), d.bounds.begin() + 4)), (std::vector<int>{12, 12, 4, 20}));
    EXPECT_EQ((std::vector<int>(d.values.begin(), d.values.begin() + 4)), (std::vector<int>{3, 3, 3, 13}));
    for (int f = 41; f <= 80; ++f) s->Update(f);
    int sparks = 0;
    for (int i = 0; i < 100; ++i) sparks += s->work[100 + 7 * i] > 0 ? 1 : 0;
    EXPECT_EQ(sparks, 90);
    // Spark 30, the first of the burst at (380, 376): dx 3 - 6 = -3, dy -3, grow 3, fade 28; aged on each
    // of the frames 40 to 80 to 42 and moved 41 times: (380 - 123, 376 - 123).
    const int32_t* k = &s->work[100 + 7 * 30];
    EXPECT_EQ(std::vector<int>(k, k + 7), (std::vector<int>{42, 257, 253, -3, -3, 3, 28}));
    int flecks = 0;
    for (int i = 0; i < 200; ++i) flecks += s->work[5000 + 4 * i] > 0 ? 1 : 0;
    EXPECT_EQ(flecks, 16);  // every other frame of 30 .. 60
    EXPECT_EQ(s->work[5000 + 4 * 1], 0);
    auto again = r.Make(169);
    for (int f = 0; f < 50; ++f) again->Update(f);
    const std::vector<std::string> f50 = SpellFrame(*again, 50);
    EXPECT_EQ(Only(f50, "DrawGraphRotated")[2], Rot(356 - 6, 426, 1, 0, "g0"));
    EXPECT_EQ(Only(f50, "PlaySoundHandle"), (std::vector<std::string>{Play(1)}));
}

TEST(EnemySkills164To178, WaningRingsVeilGoesAtFrame80) {
    EnemySkillRig r;
    auto s = r.Make(171);
    EXPECT_EQ(SpellFrame(*s, 79).front(), Blend(1, 170));
    const std::vector<std::string> f80 = SpellFrame(*s, 80);
    EXPECT_EQ(f80, (std::vector<std::string>{Blend(1, 80 - 17 * 30), Screen("black", 1), None(), Add(500),
                                             Rot(320, 180, 0.1 * 50, 0.05 * 80, "g0"),
                                             Rot(320, 180, 2 - 0.08 * 50, 0.1 * 80, "g0"), Add(200),
                                             Screen("white", 1), None()}));
    EXPECT_EQ(Only(SpellFrame(*s, 81), "DrawGraphRotated").size(), 0u);
}

TEST(EnemySkills164To178, FallingBrandKeyFrameAndEmbers) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 2;
    auto s = r.Make(172);
    for (int f = 0; f < 32; ++f) s->Update(f);
    const std::vector<std::string> f32 = SpellFrame(*s, 32);
    const int x = 242 + 228;
    EXPECT_EQ(std::vector<std::string>(f32.begin(), f32.begin() + 15),
              (std::vector<std::string>{
                  Blend(1, 51), Screen("black", 1), None(), Add(176), Rot(x, 406, 2, kQuarterTurn, "g1"),
                  Add(176), Rot(x, 406, 5 + 0.3 * 2, -2.006111111111111 /* -115 degrees */, "g1"),
                  Rot(x, 406, 5 + 0.3 * 2, -2.006111111111111 /* -115 degrees */, "g1"), Add(255),
                  Rot(x, 406, 3, kQuarterTurn, "g1"), Add(276), Rot(x, 406, 0.8 + 0.14 * 2, 0.07 * 2, "g2"),
                  Add(276), Rot(x, 406, 1 + 0.15 * 2, -0.07 * 2, "g2"), Add(90)}));
    for (int f = 33; f <= 76; ++f) s->Update(f);
    int embers = 0;
    for (int i = 0; i < 500; ++i) embers += s->work[2000 + 5 * i] > 0 ? 1 : 0;
    EXPECT_EQ(embers, 28);  // four a frame on 30 .. 36
    // An ember thrown on frame 36 was pushed out 202 px, one thrown on 30 only 130 px.
    for (int i : {0, 24}) {
        const int32_t* e = &s->work[2000 + 5 * i];
        const double d = std::hypot(e[1] - x, e[2] - 406);
        EXPECT_NEAR(d, i == 0 ? 130 : 202, 2.0) << i;
    }
}

TEST(EnemySkills164To178, StarGatheringCountsAndItsAskewHeading) {
    EnemySkillRig r;
    auto s = r.Make(173);
    for (int f = 0; f < 30; ++f) s->Update(f);
    // Seed 5 spawns the first mote at (678, 473). The heading reads the centre with its coordinates
    // swapped, atan2(320 - 473, 180 - 678) = -163 degrees; the steps use them the right way round.
    SetRandomSeed(5);
    s->Update(30);
    const int32_t* m = &s->work[0];
    EXPECT_EQ(m[5], -163);
    EXPECT_EQ(m[3], -16);  // cos(-163 deg) * (|320 - 678| / 20) = -0.956 * 17 = -16.25
    EXPECT_EQ(m[4], -4);   // sin(-163 deg) * (|180 - 473| / 20) = -0.294 * 14 = -4.11
    EXPECT_EQ(m[1], 678 - 16);
    EXPECT_EQ(m[0], 2);
    for (int f = 31; f <= 140; ++f) s->Update(f);
    int inflow = 0, outburst = 0;
    for (int i = 0; i < 300; ++i) inflow += s->work[6 * i] > 0 ? 1 : 0;
    for (int i = 0; i < 500; ++i) outburst += s->work[3000 + 7 * i] > 0 ? 1 : 0;
    EXPECT_EQ(inflow, 210);
    EXPECT_EQ(outburst, 420);
    for (int i = 0; i < 420; ++i) {
        const int32_t* o = &s->work[3000 + 7 * i];
        EXPECT_TRUE(std::abs(o[3]) <= 30 && std::abs(o[4]) <= 30 && o[5] >= 6 && o[5] <= 16 && o[6] >= 6 &&
                    o[6] <= 22);
    }
}

// 174 and 175 play Bram's 66 and 67 on the target's card: aimed at an enemy standing on that card's
// centre, the party skills draw the same calls under the same draws.
TEST(EnemySkills164To178, LoopsAndMarkAreBramsOnTheCard) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    r.rig.battle.enemyPos[3] = {242 + 342, 406};
    const int pairs[][3] = {{174, 66, 110}, {175, 67, 160}};
    for (const auto& p : pairs) {
        auto mine = r.Make(p[0]);
        auto bram = r.Make(p[1]);
        for (int f = 0; f <= p[2]; ++f) {
            SetRandomSeed(900 + f);
            const std::vector<std::string> a = SpellFrame(*mine, f);
            SetRandomSeed(900 + f);
            const std::vector<std::string> b = SpellFrame(*bram, f);
            ASSERT_EQ(a, b) << p[0] << " frame " << f;
        }
    }
}

// 176 is Bram's 69 on the card, its first wave of splinters scattered from the centre downwards.
TEST(EnemySkills164To178, SplinterStormFirstWaveUnderTheCard) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 1;
    auto s = r.Make(176);
    for (int f = 0; f < 38; ++f) s->Update(f);
    // Seed 31 draws the offset (26, 77) and a heading of 240 degrees; the splinter starts 10 px along it.
    SetRandomSeed(31);
    s->Update(38);
    const int32_t* r0 = &s->work[0];
    EXPECT_EQ(r0[1], 356 - 40 + 26 - 5);  // cos(240 deg) * 10 = -5.02
    EXPECT_EQ(r0[2], 406 + 77 - 8);       // sin(240 deg) * 10 = -8.65
    for (int f = 39; f < 68; ++f) s->Update(f);
    // Seed 32 draws a drop of 80 and a heading of 93 degrees; this wave starts 100 px along it.
    SetRandomSeed(32);
    s->Update(68);
    EXPECT_EQ(s->work[1000 + 2], 366 + 80 + 99);  // sin(93 deg) * 100 = 99.87
    EXPECT_EQ(Only(SpellFrame(*s, 128), "PlaySoundHandle"), (std::vector<std::string>{Play(3), Play(4)}));
}

TEST(EnemySkills164To178, BlizzardPiecesAreChosenOnceAtSpawn) {
    EnemySkillRig r;
    auto s = r.Make(177);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    EXPECT_EQ(std::vector<std::string>(f30.begin(), f30.begin() + 5),
              (std::vector<std::string>{Blend(1, 17), Screen("black", 1), None(), Add(128),
                                        Stretch(0, 0, 640, 480, "g0")}));
    for (int f = 31; f <= 89; ++f) s->Update(f);
    std::vector<int> pieces;
    for (int i = 0; i < 60; ++i) {
        const int32_t* p = &s->work[2000 + 6 * i];
        EXPECT_GE(p[5], 4);
        EXPECT_LE(p[5], 9);
        pieces.push_back(p[5]);
    }
    const std::vector<std::string> f100 = SpellFrame(*s, 100);
    EXPECT_EQ(f100[3], Add(128));
    EXPECT_EQ(f100[4], Stretch(0, 0, 640, 480 + 700, "g0"));
    for (int i = 0; i < 60; ++i) EXPECT_EQ(s->work[2000 + 6 * i + 5], pieces[i]);
    EXPECT_EQ(SpellFrame(*s, 101)[3], Add(116));
}

// Frame 30 draws for the snow, the frost and a falling piece, in that order.
TEST(EnemySkills164To178, BlizzardDrawsSnowThenFrostThenPieces) {
    EnemySkillRig r;
    auto s = r.Make(177);
    for (int f = 0; f < 30; ++f) s->Update(f);
    SetRandomSeed(404);
    const Draws d = DrawsOf(*s, 30);
    EXPECT_EQ(d.bounds, (std::vector<int>{640, 5, 40, 560, 140, 5, 640, 15, 70, 5}));
    EXPECT_EQ(d.values, (std::vector<int>{617, 0, 22, 71, 76, 3, 329, 13, 1, 5}));
    const int32_t* snow = &s->work[0];
    const int32_t* frost = &s->work[1000];
    const int32_t* piece = &s->work[2000];
    // Snow: x 617, scale10 0 + 5, speed 22 + 40 = 62; frost: x 40 + 71, y 300 + 76, size 3 + 5; piece:
    // x 329, scale10 13 + 5, speed 1 + 30, piece 5 + 4.
    EXPECT_EQ((std::vector<int>{snow[1], snow[3], snow[4], frost[1], frost[2], frost[3], piece[1], piece[3],
                                piece[4], piece[5]}),
              (std::vector<int>{617, 5, 62, 111, 376, 8, 329, 18, 31, 9}));
    EXPECT_EQ(snow[2], -200 + 62);  // drawn once at -200, then it fell
    EXPECT_EQ(piece[2], -200 + 31);
}

TEST(EnemySkills164To178, StarSweepBurstsOnOccupiedCardsOnly) {
    EnemySkillRig r;
    r.rig.SetFront(0, 255, 2, 255);
    auto s = r.Make(178);
    std::vector<std::string> rings;
    for (int f = 0; f <= 100; ++f) {
        for (const std::string& c : Only(SpellFrame(*s, f), "DrawGraphRotated")) {
            if (c.find(", g2, ") != std::string::npos) rings.push_back(c.substr(0, c.find(',', 18)));
        }
    }
    for (const std::string& c : rings) {
        EXPECT_TRUE(c == "DrawGraphRotated(242" || c == "DrawGraphRotated(470") << c;
    }
    EXPECT_EQ(rings.size(), 2u * (46 + 44));  // card 0 from 55, card 2 from 57, two rings a frame
    for (int i = 0; i < 480; ++i) {
        const bool spawned = (i < 60) || (i >= 120 && i < 180);
        EXPECT_EQ(s->work[7 * i] > 0, spawned) << i;
    }
    auto alone = r.Make(178);
    for (int f = 0; f < 56; ++f) alone->Update(f);
    const std::vector<std::string> f56 = SpellFrame(*alone, 56);
    EXPECT_EQ(Only(f56, "DrawGraphRotated").front(), Rot(-40, 406, 1 + 0.25 * 26, 0, "g1"));
    EXPECT_EQ(f56[3], Add(468));
}

TEST(EnemySkills164To178, MindTetherEmptiesTheTargetsSpOnFrame80) {
    struct Case {
        int sp, showAnimation;
    } cases[] = {{55, 1}, {55, 0}, {0, 1}, {999, 0}};
    for (const Case& c : cases) {
        EnemySkillRig r;
        r.rig.SetFront(4, 7, 9, 12);
        r.rig.battle.targetSlot = 2;
        r.rig.party->chara[9]->sp = c.sp;
        r.rig.party->chara[7]->sp = 100;
        auto s = r.Make(170);
        ASSERT_FALSE(IsStandInSpell(s.get()));
        if (c.showAnimation == 1) {
            for (int f = 0; f < 80; ++f) s->Update(f);
            EXPECT_EQ(r.rig.party->chara[9]->sp, c.sp) << "nothing before the last frame";
            for (int i = 0; i < 60; ++i) EXPECT_GT(s->work[7 * i], 0);
            EXPECT_EQ(s->work[7 * 60], 0);
        }
        EXPECT_EQ(RunToEnd(*s, c.showAnimation), 80);
        EXPECT_EQ(r.rig.party->chara[9]->sp, 0) << c.sp << " animation " << c.showAnimation;
        EXPECT_EQ(r.rig.party->chara[7]->sp, 100) << "only the target loses its SP";
    }
}

// The write reads the formation on frame 80: a member swapped into the slot meanwhile is the one hit.
TEST(EnemySkills164To178, MindTetherReadsTheSlotOnItsLastFrame) {
    EnemySkillRig r;
    r.rig.SetFront(4, 7, 9, 12);
    r.rig.battle.targetSlot = 1;
    r.rig.party->chara[7]->sp = 40;
    r.rig.party->chara[20]->sp = 60;
    auto s = r.Make(170);
    for (int f = 0; f < 50; ++f) s->Update(f);
    r.rig.party->formation[1] = 20;
    for (int f = 50; f < 80; ++f) s->Update(f);
    EXPECT_EQ(r.rig.party->chara[20]->sp, 60);
    EXPECT_EQ(s->Update(80), 1);
    EXPECT_EQ(r.rig.party->chara[20]->sp, 0);
    EXPECT_EQ(r.rig.party->chara[7]->sp, 40);
}

TEST(EnemySkills164To178, MindTetherOnAnEmptySlotChangesNothing) {
    ExpectEmptyTargetLeavesSp(170, 1, 80);
}

// The tether of 170 is 166's on one card: the same rings and flash 10 frames into it.
TEST(EnemySkills164To178, MindTetherRingsAreTheTethersOfTetherDrain) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 0;
    auto one = r.Make(170);
    auto all = r.Make(166);
    for (int f = 0; f < 40; ++f) {
        one->Update(f);
        all->Update(f);
    }
    const std::vector<std::string> a = SpellFrame(*one, 40);
    const std::vector<std::string> b = SpellFrame(*all, 40);
    const std::vector<std::string> ringsA(a.end() - 6, a.end());
    EXPECT_EQ(ringsA, (std::vector<std::string>{Add(205), Rot(242, 406, 0.2 + 0.05 * 10, 0.1 * 40, "g1"),
                                                Rot(242, 406, 0.5 + 0.06 * 10, -0.1 * 40, "g1"), Add(40),
                                                Screen("white", 1), None()}));
    EXPECT_NE(std::find(b.begin(), b.end(), ringsA[1]), b.end());
}

}  // namespace
