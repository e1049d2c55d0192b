// Enemy skills 333 to 339: rows, key frames, sparks and rings under a seed, the poison taken from the
// caster's level, the looks borrowed from the party's skills landing on a member's card, and the
// cut-short path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/burst_checks.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

std::string Line() {
    return "DrawLineSegment(0, 406, 640, 406, " + Num(MakeColorCode(255, 255, 255)) + ", 1)";
}

// Runs frames from .. to - 1 unrecorded.
void Skip(CSpell& s, int from, int to) {
    for (int f = from; f < to; ++f) s.Update(f);
}

TEST(EnemySkills333To339, ClosingSoulsPoisonIsTwentyTimesTheCastersLevel) {
    EnemySkillRig r;
    EXPECT_EQ(r.Make(337)->ailment[0], 0);  // nobody in the caster's slot: no strength, no fault
    r.rig.battle.enemy[2] = new CEnemy();
    for (const int level : {12, 1, 99}) {
        r.rig.battle.enemy[2]->level = level;
        auto s = r.Make(337);
        r.rig.battle.enemy[2]->level = 500;  // read once, when the skill is made
        EXPECT_EQ(s->ailment[0], 20 * level);
        EXPECT_EQ(s->ailment[2], 100);
        EXPECT_EQ(s->statMod[1], -100);
    }
    r.rig.battle.enemy[1] = new CEnemy();
    r.rig.battle.enemy[1]->level = 3;
    r.rig.battle.actorSlot = 1;  // the acting enemy's level, whichever slot it stands in
    EXPECT_EQ(r.Make(337)->ailment[0], 60);
}

// ---- 333 ----

TEST(EnemySkills333To339, RowBreakerLineSweepAndFirstBurst) {
    EnemySkillRig r;
    auto s = r.Make(333);
    Skip(*s, 0, 40);
    EXPECT_EQ(SpellFrame(*s, 40), Join({Veil(170), {Add(150), Line(), None()}}));
    const SeededFrame sf = SeededFrameOf(r, 333, 55, 333);
    // Sixty sparks on card 0, each drawing its x and y steps, growth and fade.
    const std::vector<int>& v = sf.draws.values;
    ASSERT_EQ(sf.draws.bounds.size(), 240u);
    ExpectDrawGroups(sf.draws.bounds, 0, 60, {24, 24, 3, 20});
    ASSERT_EQ(std::vector<int>(v.begin(), v.begin() + 8), (std::vector<int>{2, 16, 1, 17, 17, 14, 2, 0}));
    ASSERT_EQ(std::vector<int>(v.end() - 4, v.end()), (std::vector<int>{10, 22, 1, 11}));
    // At age 1: spark 0 grows 1 (scale 0.01 + 0.15) and fades 17 + 15, added at 500 - 32; spark 1 grows
    // 2 (0.16999999999999998 in double) and fades 0 + 15; spark 59 grows 1 and fades 11 + 15.
    ExpectSparkBurstFrame(sf.calls, {.head = Join({Veil(170),
                                                   {Add(500), Rot(320, 406, 5.0, 0, "g0"), Add(500),
                                                    Rot(-100, 406, 1.0, 0, "g3"), Add(600), Rot(242, 406, 0.4, 0, "g2"),
                                                    Add(600), Rot(242, 406, 0.3, 0, "g2")}}),
                                     .count = 60,
                                     .x = 242,
                                     .y = 406,
                                     .g = "g1",
                                     .firstTwo = {Add(468), Rot(242, 406, 0.16, 0, "g1"), Add(485),
                                                  Rot(242, 406, 0.16999999999999998, 0, "g1")},
                                     .last = {Add(474), Rot(242, 406, 0.16, 0, "g1")},
                                     .tail = {Add(100), Screen("white", 1), Play(1), Play(2), Play(3), None()}});
    Skip(*s, 41, 56);
    // Card 1's burst two frames later, its rings turned from 3.0 and 2.0; card 0's go on.
    Skip(*s, 56, 57);
    const std::vector<std::string> f57 = SpellFrame(*s, 57);
    const std::vector<std::string> rings = Only(f57, "DrawGraphRotated");
    EXPECT_EQ(rings[2], Rot(242, 406, 0.12 * 2 + 0.4, 0 + 0.1 * 2, "g2"));
    EXPECT_EQ(rings[4], Rot(356, 406, 0.4, 3.0, "g2"));
    EXPECT_EQ(rings[5], Rot(356, 406, 0.3, 2.0, "g2"));
    EXPECT_EQ(Only(f57, "DrawLineSegment").size(), 0u);
}

TEST(EnemySkills333To339, RowBreakerBurstsStartOnTheirOwnFramesAndSkipEmptyCards) {
    struct Case {
        int frame;
        unsigned rings;  // turning rings on the cards this frame (two a card)
    };
    const Case kCases[] = {{55, 2}, {56, 2}, {57, 2}, {58, 4}, {59, 6}};
    EnemySkillRig r;
    r.rig.SetFront(4, 255, 9, 12);
    auto s = r.Make(333);
    Skip(*s, 0, 55);
    for (const Case& c : kCases) {
        const std::vector<std::string> calls = SpellFrame(*s, c.frame);
        unsigned count = 0;
        for (const std::string& call : Only(calls, "DrawGraphRotated")) {
            if (call.find("g2") != std::string::npos) ++count;
        }
        EXPECT_EQ(count, c.rings) << "frame " << c.frame;
        for (const std::string& call : calls)
            EXPECT_EQ(call.find("DrawGraphRotated(356,"), std::string::npos);
    }
    // Card 1 took no sparks: its records stay free, card 2's start at record 120.
    for (int i = 60 * 7; i < 120 * 7; ++i) EXPECT_EQ(s->work[i], 0) << i;
    EXPECT_EQ(s->work[120 * 7], 3);  // started on 58, drawn on 58 and 59
}

TEST(EnemySkills333To339, RowBreakerSparksShowForThirtyFourFramesAndUseTheFirstTwoHundredForty) {
    struct Case {
        int frame;
        int sparks;  // g1 draws
    };
    // The four cards burst on 55, 57, 58 and 59; each card's sparks go out after 34 frames.
    const Case kCases[] = {{88, 240}, {89, 180}, {90, 180}, {91, 120}, {92, 60}, {93, 0}};
    EnemySkillRig r;
    auto s = r.Make(333);
    Skip(*s, 0, 88);
    for (const Case& c : kCases) {
        int count = 0;
        for (const std::string& call : Only(SpellFrame(*s, c.frame), "DrawGraphRotated")) {
            if (call.find("g1") != std::string::npos) ++count;
        }
        EXPECT_EQ(count, c.sparks) << "frame " << c.frame;
    }
    for (int i = 240 * 7; i < 480 * 7; ++i) ASSERT_EQ(s->work[i], 0) << i;
}

// ---- 334 ----

TEST(EnemySkills333To339, PetalTempestThrowsItsPetalsFromTheLeftAndStreaksFromSixtyFour) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 334, 30, 34);
    // The first petal draws its age, which side of x and how far, which side of y and how far.
    ASSERT_GE(sf.draws.bounds.size(), 5u);
    ASSERT_EQ(std::vector<int>(sf.draws.bounds.begin(), sf.draws.bounds.begin() + 5), (std::vector<int>{5, 1, 60, 1, 40}));
    ASSERT_EQ(std::vector<int>(sf.draws.values.begin(), sf.draws.values.begin() + 5), (std::vector<int>{3, 0, 15, 1, 37}));
    // Age 3 + 1 = 4; x on the far side, -100 - 15; y on the near side, 37 + 340.
    const std::vector<std::string>& f30 = sf.calls;
    const int x = -115;
    const int y = 377;
    auto s = r.Make(334);
    SetRandomSeed(34);
    Skip(*s, 0, 31);
    EXPECT_EQ(s->work[0], 5);
    const std::vector<std::string> rots = Only(f30, "DrawGraphRotated");
    ASSERT_EQ(rots.size(), 240u);
    EXPECT_EQ(rots[0].substr(0, rots[0].find(", 0.8")), "DrawGraphRotated(" + Num(x) + ", " + Num(y));
    EXPECT_EQ(f30.back(), Blend(0, 255));
    EXPECT_EQ(Only(f30, "PlaySoundHandle"), (std::vector<std::string>{Play(0)}));
    Skip(*s, 31, 63);
    EXPECT_TRUE(Only(SpellFrame(*s, 63), "DrawGraphStretched").empty());
    EXPECT_EQ(Only(SpellFrame(*s, 64), "DrawGraphStretched").size(), 3u);
    Skip(*s, 65, 91);
    for (int i = 0; i < 81; ++i) EXPECT_GE(s->work[3000 + 3 * i], 1) << i;
    EXPECT_EQ(s->work[3000 + 3 * 81], 0);
}

// ---- 335 ----

TEST(EnemySkills333To339, TripleRendKeyFrames) {
    EXPECT_EQ(DegreeAngle(35), 0.6105555555555556);
    EXPECT_EQ(DegreeAngle(136), 2.3724444444444446);
    EnemySkillRig r;
    r.rig.battle.targetSlot = 0;
    auto s = r.Make(335);
    Skip(*s, 0, 32);
    const double t = 2;
    EXPECT_EQ(SpellFrame(*s, 32),
              Join({Veil(51),
                    {Add(520), Rot(292, 376, 0.2 * t + 0.5, 0.6105555555555556, "g3"), Add(520),
                     Rot(292, 376, 0.12 * t + 0.4, 0.1 * t, "g2"), Add(500),
                     Rot(292, 376, 0.15 * t + 0.3, -0.1 * t, "g2"), Add(380),
                     Rot(292, 376, 0.24 * t + 0.2, 0, "g4"), Add(60), Screen("white", 0), None()}}));
    Skip(*s, 33, 42);
    // Frame 42: the first strike, twelve frames on and without its flash, under the second.
    const std::vector<std::string> f42 = SpellFrame(*s, 42);
    EXPECT_EQ(f42.size(), 3u + 8u + 10u + 1u);
    EXPECT_EQ(f42[3], Add(120));
    EXPECT_EQ(f42[12], Rot(212, 426, 0.2 * t + 0.5, 2.3724444444444446, "g3"));
    EXPECT_EQ(f42[19], Add(60));
    Skip(*s, 43, 60);
    EXPECT_EQ(
        SpellFrame(*s, 60),
        Join({Veil(170),
              {Add(600), Rot(242, 406, 4.5, 1.5700000000000003, "g3"), Add(600),
               Rot(242, 406, 0.4, 0.1 * 20, "g2"), Add(600), Rot(242, 406, 0.3, -0.1 * 20, "g2"), Add(500),
               Rot(242, 406, 0.2, 0, "g4"), Add(100), Screen("white", 0), Play(2), Play(1), None()}}));
}

TEST(EnemySkills333To339, TripleRendStrikesOnTheTargetCard) {
    struct Case {
        int slot, frame, x, y;
    };
    const Case kCases[] = {{0, 30, 292, 376}, {0, 40, 212, 426}, {0, 60, 242, 406},
                           {3, 30, 634, 376}, {3, 40, 554, 426}, {3, 60, 584, 406}};
    for (const Case& c : kCases) {
        EnemySkillRig r;
        r.rig.battle.targetSlot = c.slot;
        auto s = r.Make(335);
        Skip(*s, 0, c.frame);
        const std::vector<std::string> rots = Only(SpellFrame(*s, c.frame), "DrawGraphRotated");
        const std::string at = "DrawGraphRotated(" + Num(c.x) + ", " + Num(c.y) + ", ";
        EXPECT_EQ(rots.back().rfind(at, 0), 0u) << c.slot << " " << c.frame << ": " << rots.back();
    }
}

// ---- 336 and 337: the party's looks on a member's card ----

TEST(EnemySkills333To339, SingleTargetPointFollowsTheSideTheTargetStandsOn) {
    struct Case {
        int actorSide, targetSide, x, y;
    };
    const Case kCases[] = {{BattleSide::enemy, SpellSide::opponents, 356, 406},
                           {BattleSide::enemy, SpellSide::ownSide, 250, 150},
                           {BattleSide::party, SpellSide::opponents, 250, 150},
                           {BattleSide::party, SpellSide::ownSide, 356, 406}};
    EnemySkillRig r;
    for (const Case& c : kCases) {
        r.rig.battle.actorSide = c.actorSide;
        auto s = r.Make(336);
        s->targetSide = c.targetSide;
        const SpellPoint p = SingleTargetPoint(*s);
        EXPECT_EQ(p.x, c.x) << c.actorSide << " " << c.targetSide;
        EXPECT_EQ(p.y, c.y) << c.actorSide << " " << c.targetSide;
    }
}

TEST(EnemySkills333To339, FlaringRingsLandAboutTheTargetCard) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 2;
    const SeededFrame sf = SeededFrameOf(r, 336, 30, 36);
    // Each ring draws its x and y about the card.
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{160, 160, 160, 160}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{154, 57, 63, 149}));
    // From (470 + 80, 406 + 80) less the draws: (550 - 154, 486 - 57) and (550 - 63, 486 - 149).
    const int x1 = 396;
    const int y1 = 429;
    const int x2 = 487;
    const int y2 = 337;
    EXPECT_EQ(sf.calls,
              Join({Veil(17),
                    {Add(128), Rot(x1, y1, 3.5, 0, "g0"), Add(249), Rot(x1, y1, 1.6, 0, "g0"), Add(128),
                     Rot(x2, y2, 3.5, 0, "g0"), Add(249), Rot(x2, y2, 1.6, 0, "g0"), Play(0), Play(2),
                     Play(3), None()}}));
    // Age 24 after 23 frames; from age 21 the ring swells by 1, 2, 3, 4.
    auto s = r.Make(336);
    SetRandomSeed(36);
    Skip(*s, 0, 45);
    const std::vector<std::string> f45 = SpellFrame(*s, 45);
    EXPECT_EQ(Only(f45, "PlaySoundHandle"), (std::vector<std::string>{Play(1), Play(2), Play(3)}));
    Skip(*s, 46, 53);
    EXPECT_EQ(s->work[0], 24);
    EXPECT_EQ(s->work[3], 26);
    // The caster is left a hundred short of its next turn.
    EXPECT_EQ(s->gaugeAfter, 9900);
}

TEST(EnemySkills333To339, FlaringRingsCutShortMakeTwoMoreRings) {
    EnemySkillRig r;
    auto s = r.Make(336);
    EXPECT_EQ(RunToEnd(*s, 0), 100);
    for (int i = 0; i < 8; ++i) EXPECT_GE(s->work[4 * i], 1) << i;
    EXPECT_EQ(s->work[4 * 8], 0);
}

TEST(EnemySkills333To339, ClosingSoulsCircleTheTargetCard) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 0;
    auto s = r.Make(337);
    Skip(*s, 0, 30);
    std::vector<std::string> lights, darts;
    // Light k 150 px out from (242, 406) at 45 k degrees, its dart turned back by 177: light 1 at
    // (242 + 106.11, 406 + 106.02), its dart at 45 + 3 - 180 = -132 degrees.
    struct Light {
        int x, y;
        double dart;
    };
    const Light kLights[8] = {{392, 406, -3.0876666666666672}, {348, 512, -2.302666666666667},
                              {242, 555, -1.517666666666667},  {136, 512, -0.7326666666666668},
                              {92, 406, 0.05233333333333334},  {135, 300, 0.8373333333333335},
                              {241, 256, 1.6223333333333336},  {347, 299, 2.4073333333333338}};
    for (const Light& l : kLights) {
        lights.insert(lights.end(),
                      {Add(255), Rot(l.x, l.y, 1 - 0.01, 0, "g0"), Rot(l.x, l.y, 1 - 0.01, 0, "g0")});
        darts.insert(darts.end(), {Blend(1, 2000), Rot(l.x, l.y, 1, l.dart, "g1")});
    }
    EXPECT_EQ(SpellFrame(*s, 30),
              Join({Veil(17), lights, darts, {Play(0), Play(1), Play(3), Play(4), None()}}));
    Skip(*s, 31, 90);
    const std::vector<std::string> f90 = SpellFrame(*s, 90);
    EXPECT_EQ(std::vector<std::string>(f90.begin() + 3, f90.begin() + 6),
              (std::vector<std::string>{Add(800), Rot(242, 406, 1.0, 0, "g2"),
                                        Rot(242, 406, 1.0, 0.1 * 90, "g3")}));
    EXPECT_EQ(std::vector<std::string>(f90.end() - 5, f90.end()),
              (std::vector<std::string>{Add(128), Screen("white", 1), Play(2), Play(5), None()}));
}

TEST(EnemySkills333To339, ClosingSoulsCutShortSetTheLightsBack) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    auto shown = r.Make(337);
    auto cut = r.Make(337);
    EXPECT_EQ(RunToEnd(*shown, 1), 130);
    EXPECT_EQ(RunToEnd(*cut, 0), 130);
    // The second call for frame 30 sets the eight lights back to their start: both runs end alike,
    // except for the sparks and darts the first call for frame 30 left behind.
    for (int i = 0; i < 8 * 5; ++i) EXPECT_EQ(cut->work[i], shown->work[i]) << i;
}

// ---- 338 and 339 ----

TEST(EnemySkills333To339, SoulSpiralOpensOnTheScreenCentre) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 338, 30, 38);
    ASSERT_GE(sf.draws.bounds.size(), 1u);
    ASSERT_EQ(sf.draws.bounds[0], 359);
    ASSERT_EQ(sf.draws.values[0], 17);
    const std::vector<std::string>& f30 = sf.calls;
    EXPECT_EQ(std::vector<std::string>(f30.begin() + 3, f30.begin() + 6),
              (std::vector<std::string>{Add(1600), Rot(320, 240, 1.0, 0, "g2"),
                                        Rot(320, 240, 1.0, 0.1 * 30, "g3")}));
    std::vector<std::string> bursts;
    for (const std::string& c : Only(f30, "DrawGraphRotated")) {
        if (c.find("g4") != std::string::npos) bursts.push_back(c);
    }
    ASSERT_EQ(bursts.size(), 20u);
    EXPECT_EQ(bursts[1], Rot(320, 240, 1.0, 35 * kOneDegree, "g4"));  // 18 past the drawn 17 degrees
    EXPECT_EQ(Only(f30, "PlaySoundHandle"), (std::vector<std::string>{Play(0), Play(1), Play(2), Play(3)}));
    // The 800 rising sparks are all taken by frame 89.
    auto s = r.Make(338);
    Skip(*s, 0, 90);
    for (int i = 0; i < 800; ++i) ASSERT_GE(s->work[600 + 3 * i], 1) << i;
}

TEST(EnemySkills333To339, PyreArmsSetOffAPairOfLightsEachFrame) {
    EnemySkillRig r;
    auto s = r.Make(339);
    Skip(*s, 0, 30);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    // 150 px out at 90 and 84 degrees: (0.12, 150.00) and (15.79, 149.17).
    const int x0 = 320;
    const int y0 = 240 + 149;
    const int x1 = 320 + 15;
    const int y1 = 240 + 149;
    EXPECT_EQ(f30, Join({Veil(17),
                         {Add(0),
                          Rot(320, 240, 1.2, 0.05 * 30, "g4"),
                          Rot(320, 240, 3.0, 0.07 * 30, "g4"),
                          Rot(320, 240, 1.7, -0.06 * 30, "g5"),
                          Rot(320, 240, 2.4, -0.04 * 30, "g5"),
                          Add(0),
                          Rot(320, 240, 1.0, -0.08 * 30, "g6"),
                          Add(2400),
                          Rot(x0, y0, 0.5, 0, "g0"),
                          Rot(x0, y0, 0.5, 0, "g0"),
                          Blend(1, 12),
                          Rot(x0, y0, 0.5, 0, "g1"),
                          Add(2400),
                          Rot(x1, y1, 0.5, 0, "g2"),
                          Rot(x1, y1, 0.5, 0, "g2"),
                          Blend(1, 12),
                          Rot(x1, y1, 0.5, 0, "g3"),
                          Play(0),
                          Play(1),
                          None()}}));
    EXPECT_EQ(s->work[3], -270);  // the first arm's heading
    EXPECT_EQ(s->work[5 + 3], 84);
}

}  // namespace
