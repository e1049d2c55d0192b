// Enemy skills 321 to 324: rows, key frames, the change of form in slot 0, the beacons' turns and bursts,
// the rings' single-precision corners, the debris draws under a seed, and the cut-short path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/enemy_spell_frame.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"
#include "support/burst_checks.h"
#include "support/enemy_skill_rig.h"
#include "support/seeded_frames.h"
#include "support/skill_angles.h"

// Skill 323's row, which the factory's tables leave out.
std::span<const SkillRow> Skill323Unmade();

namespace {

// ---- 323: built, never asked for ----

TEST(EnemySkills321To324, SmoulderHasNoFactoryCaseButItsClassIsBuiltAndDrivesToFrame60) {
    EnemySkillRig r;
    EXPECT_EQ(r.Make(323), nullptr);
    EXPECT_EQ(FindSkillRow(Skills321To324(), 323), nullptr);
    const SkillRow* row = FindSkillRow(Skill323Unmade(), 323);
    ASSERT_NE(row, nullptr);
    auto s = BuildSkill(*row, &r.rig.battle);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->lastGraph, 1);
    EXPECT_EQ(s->lastSound, -1) << "it loads no sound";
    EXPECT_EQ(s->element, kElementHeat);
    EXPECT_EQ(s->scope, SpellScope::allWithFalloff);
    EXPECT_EQ(s->atkRate, 100);
    EXPECT_EQ(s->defRate, 50);
    EXPECT_EQ(s->damageScale, 150);
    EXPECT_EQ(s->gaugeAfter, 3000);
    EXPECT_EQ(SpellFrame(*s, 45), (std::vector<std::string>{Blend(1, 170), Screen("black", 1), None()}));
    EXPECT_EQ(SpellFrame(*s, 52), (std::vector<std::string>{Blend(1, 136), Screen("black", 1), None()}));
    EXPECT_TRUE(SpellFrame(*s, 10).empty());
    EXPECT_EQ(s->Update(59), 0);
    EXPECT_EQ(s->Update(61), 0);
    EXPECT_EQ(s->Update(60), 1);
}

// ---- 321: the change of form ----

std::vector<RecordedCall> Rectangles(CSpell& s, int f) {
    return RecordCalls([&] { s.Update(f); }, {"DrawRectangle"});
}

TEST(EnemySkills321To324, RisenColossusSlitOpensAndWidens) {
    EnemySkillRig r;
    auto s = r.Make(321);
    struct Case {
        int frame;
        std::vector<double> rect;
    } cases[] = {
        {30, {320, 178, 320, 182, 0xFFFFFF, 1}},
        {37, {40, 178, 600, 182, 0xFFFFFF, 1}},
        {38, {0, 178, 640, 182, 0xFFFFFF, 1}},
        {50, {-480, 58, 1120, 302, 0xFFFFFF, 1}},
        {199, {-6440, -1432, 7080, 1792, 0xFFFFFF, 1}},
    };
    for (const Case& c : cases) {
        const std::vector<RecordedCall> got = Rectangles(*s, c.frame);
        ASSERT_EQ(got.size(), 1u) << c.frame;
        EXPECT_EQ(got[0].args, c.rect) << c.frame;
    }
    EXPECT_TRUE(Rectangles(*s, 29).empty());
    EXPECT_TRUE(Rectangles(*s, 200).empty());
}

TEST(EnemySkills321To324, RisenColossusKeyFrames) {
    EnemySkillRig r;
    r.rig.battle.actorSlot = 0;
    r.rig.battle.enemy[0] = new CEnemy();
    auto s = r.Make(321);
    // Frame 40: the slit brightens; the silhouette is not there yet.
    EXPECT_EQ(SpellFrame(*s, 40),
              (std::vector<std::string>{Blend(1, 170), Screen("black", 1), None(), Add(100), None()}));
    // Frame 80: the black silhouette fades in; the form's sounds started on 70.
    EXPECT_EQ(SpellFrame(*s, 80),
              (std::vector<std::string>{Blend(1, 170), Screen("black", 1), None(), Add(500), Tint(0, 0, 0),
                                        Blend(1, 80), Rot(335, 95, 1, 0, "g0"), Tint(255, 255, 255), None()}));
    EXPECT_EQ(Only(SpellFrame(*s, 70), "PlaySoundHandle"), (std::vector<std::string>{Play(2), Play(3)}));
    EXPECT_EQ(Only(SpellFrame(*s, 30), "PlaySoundHandle"), (std::vector<std::string>{Play(0), Play(1)}));
    // Frame 110: its colours come up.
    EXPECT_EQ(SpellFrame(*s, 110),
              (std::vector<std::string>{Blend(1, 170), Screen("black", 1), None(), Add(800), Tint(80, 80, 80),
                                        Blend(1, 255), Rot(335, 95, 1, 0, "g0"), Tint(255, 255, 255), None()}));
    // Frame 145: it rises; frame 170: the slit dies away; frame 195: only the veil's fade and the slit.
    EXPECT_EQ(SpellFrame(*s, 145), (std::vector<std::string>{Blend(1, 170), Screen("black", 1), None(), Add(1150),
                                                             Blend(1, 255), Rot(335, -55, 1, 0, "g0"), None()}));
    EXPECT_EQ(SpellFrame(*s, 170),
              (std::vector<std::string>{Blend(1, 170), Screen("black", 1), None(), Add(195), None()}));
    EXPECT_EQ(SpellFrame(*s, 195),
              (std::vector<std::string>{Blend(1, 85), Screen("black", 1), None(), Add(45), None()}));
}

// An enemy that counts its deletions.
struct CountedEnemy : CEnemy {
    explicit CountedEnemy(int* gone) : gone(gone) {}
    ~CountedEnemy() override { ++*gone; }
    int* gone;
};

// The colossus alone in slot 0 with what the battle has given its slot so far.
struct ColossusRig : EnemySkillRig {
    explicit ColossusRig(int casterSlot) {
        rig.battle.actorSlot = casterSlot;
        rig.battle.targetSlot = casterSlot;
        rig.battle.enemy[0] = new CountedEnemy(&gone);
        rig.battle.enemyGauge[0] = 4321;
        rig.battle.enemyAilment[0][1] = 7;
        rig.battle.enemyBuff[0][0] = -20;
        rig.battle.enemyBuff[0][4] = 30;
    }
    void ExpectSlotKept() const {
        EXPECT_EQ(rig.battle.enemyGauge[0], 4321);
        EXPECT_EQ(rig.battle.enemyAilment[0][1], 7);
        EXPECT_EQ(rig.battle.enemyBuff[0][0], -20);
        EXPECT_EQ(rig.battle.enemyBuff[0][4], 30);
    }
    int gone = 0;
};

TEST(EnemySkills321To324, RisenColossusReplacesSlotZeroOnFrame100KeepingTheSlotsRows) {
    ColossusRig r(0);
    CEnemy* caster = r.rig.battle.enemy[0];
    auto s = r.Make(321);
    for (int f = 0; f <= 99; ++f) s->Update(f);
    EXPECT_EQ(r.gone, 0) << "nothing before frame 100";
    EXPECT_EQ(r.rig.battle.enemy[0], caster);
    EXPECT_EQ(r.rig.battle.enemyPos[0].x, 120);
    s->Update(100);
    EXPECT_EQ(r.gone, 1) << "the caster is deleted in that call";
    CEnemy* risen = r.rig.battle.enemy[0];
    ASSERT_NE(risen, nullptr);
    EXPECT_EQ(risen->id, 109);
    EXPECT_FALSE(IsStandInEnemy(risen));
    EXPECT_EQ(r.rig.battle.enemyPos[0].x, 335);
    EXPECT_EQ(r.rig.battle.enemyPos[0].y, 95);
    r.ExpectSlotKept();
    for (int f = 101; f <= 200; ++f) s->Update(f);
    EXPECT_EQ(r.rig.battle.enemy[0], risen) << "later frames leave the new form alone";
    r.ExpectSlotKept();
    // What the end of the action then gives slot 0: +50 ATK, DEF, MAG, MND and a gauge of 0.
    EXPECT_EQ(s->targetSide, SpellSide::ownSide);
    EXPECT_EQ(s->scope, SpellScope::self);
    EXPECT_EQ(s->gaugeAfter, 0);
}

TEST(EnemySkills321To324, RisenColossusExchangesOnceOnEitherPathFromAnySlot) {
    for (int showAnimation : {1, 0}) {
        for (int casterSlot : {0, 2}) {
            ColossusRig r(casterSlot);
            CEnemy* other = nullptr;
            if (casterSlot != 0) {
                other = new CEnemy();
                r.rig.battle.enemy[casterSlot] = other;
            }
            auto s = r.Make(321);
            EXPECT_EQ(RunToEnd(*s, showAnimation), 200);
            EXPECT_EQ(r.gone, 1) << showAnimation << " " << casterSlot;
            ASSERT_NE(r.rig.battle.enemy[0], nullptr);
            EXPECT_EQ(r.rig.battle.enemy[0]->id, 109);
            if (other != nullptr) {
                EXPECT_EQ(r.rig.battle.enemy[casterSlot], other) << "only slot 0 changes";
            }
            r.ExpectSlotKept();
        }
    }
}

TEST(EnemySkills321To324, RisenColossusFillsAnEmptySlotZeroAllTheSame) {
    EnemySkillRig r;
    r.rig.battle.actorSlot = 2;
    r.rig.battle.enemy[2] = new CEnemy();
    auto s = r.Make(321);
    EXPECT_EQ(RunToEnd(*s, 0), 200);
    ASSERT_NE(r.rig.battle.enemy[0], nullptr);
    EXPECT_EQ(r.rig.battle.enemy[0]->id, 109);
    EXPECT_EQ(r.rig.battle.enemyPos[0].y, 95);
}

// ---- 322: twin beacons ----

TEST(EnemySkills321To324, TwinBeaconsTurnByTheIntegerHalvesOfTheirAge) {
    EnemySkillRig r;
    auto s = r.Make(322);
    const int want[] = {0, 0, 1, 2, 4, 6, 9};
    for (int i = 0; i < 7; ++i) {
        s->Update(30 + i);
        EXPECT_EQ(s->work[9999], want[i]) << 30 + i;
    }
    EXPECT_EQ(s->work[9998], 0);
    for (int f = 37; f <= 52; ++f) s->Update(f);
    EXPECT_EQ(s->work[9998], 1) << "the second beacon from frame 50: 0, 0, 1";
}

TEST(EnemySkills321To324, TwinBeaconsKeyFrames) {
    EnemySkillRig r;
    auto s = r.Make(322);
    // Frame 30 (twice on the cut-short path): no turn yet, so both calls draw alike.
    const std::vector<std::string> first = SpellFrame(*s, 30);
    EXPECT_EQ(first,
              (std::vector<std::string>{
                  Blend(1, 17), Screen("black", 1), None(), Add(0), Rot(280, 180, 1, kQuarterTurn, "g0"),
                  Rot(280, 180, 1, kQuarterTurn, "g0"), Add(600), Rot(280, 180, 0.4, 0, "g2"), Add(600),
                  Rot(280, 180, 0.3, -0.0, "g2"), Play(0), Play(1), None()}));
    EXPECT_EQ(SpellFrame(*s, 30), first);
    for (int f = 31; f <= 49; ++f) s->Update(f);
    // Frame 50: the first beacon has turned 90 degrees, the second lights; sounds 2 then 0.
    // The turn reaches 90 on frame 49 and 100 on frame 50.
    const double turn = -0.17444444444444446;  // -10 degrees, pi as 3.14
    EXPECT_EQ(SpellFrame(*s, 50),
              (std::vector<std::string>{
                  Blend(1, 170), Screen("black", 1), None(), Add(190), Rot(280, 180, 1, turn, "g0"),
                  Rot(280, 180, 1, turn, "g0"), Add(200), Rot(280, 180, 0.4 + 0.05 * 20, 0.06 * 20, "g2"),
                  Add(100), Rot(280, 180, 0.3 + 0.07 * 20, -0.06 * 20, "g2"), Add(0),
                  Rot(360, 180, 1, -kQuarterTurn, "g1"), Add(600), Rot(360, 180, 0.4, 0, "g3"), Add(600),
                  Rot(360, 180, 0.3, -0.0, "g3"), Play(2), Play(0), None()}));
}

TEST(EnemySkills321To324, TwinBeaconsBurstOnOccupiedCardsOnly) {
    EnemySkillRig r;
    r.rig.SetFront(4, 255, 9, 12);
    auto s = r.Make(322);
    int bursts = 0;
    for (int f = 0; f <= 100; ++f) {
        const std::vector<std::string> calls = SpellFrame(*s, f);
        for (const std::string& c : Only(calls, "DrawGraphRotated")) {
            const bool onCard1 = c.rfind("DrawGraphRotated(356, 406,", 0) == 0;
            const bool burst = c.find("g2") != std::string::npos || c.find("g3") != std::string::npos;
            EXPECT_FALSE(onCard1 && burst) << "card 1 is empty, frame " << f;
            bursts += (!onCard1 && burst && c.find(", 406,") != std::string::npos) ? 1 : 0;
        }
    }
    EXPECT_GT(bursts, 0) << "the other cards show theirs";
    // Bursts 2 and 7 (card 1) start no sparks; the others start their sixty.
    const int firstSpark[] = {0, 60, 120, 180, 240, 300, 360, 420};
    const int card[] = {0, 1, 2, 3, 3, 2, 1, 0};
    for (int b = 0; b < 8; ++b) {
        for (int i = 0; i < 60; ++i) {
            const int age = s->work[7 * (firstSpark[b] + i)];
            if (card[b] == 1) {
                EXPECT_EQ(age, 0) << b;
            } else {
                EXPECT_GT(age, 0) << b;
            }
        }
    }
}

TEST(EnemySkills321To324, TwinBeaconsFirstBurstOnFrame55UnderASeed) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 322, 55, 7);
    // Sixty sparks on card 0, each drawing its x and y steps, growth and fade.
    const std::vector<int>& v = sf.draws.values;
    ASSERT_EQ(sf.draws.bounds.size(), 240u);
    ExpectDrawGroups(sf.draws.bounds, 0, 60, {24, 24, 3, 20});
    ASSERT_EQ(std::vector<int>(v.begin(), v.begin() + 8), (std::vector<int>{15, 17, 1, 8, 8, 22, 3, 8}));
    ASSERT_EQ(std::vector<int>(v.end() - 4, v.end()), (std::vector<int>{17, 21, 1, 2}));
    auto s = r.Make(322);
    SetRandomSeed(7);
    for (int f = 0; f <= 55; ++f) s->Update(f);
    const auto spark = [&](int i) { return std::vector<int>(s->work + 7 * i, s->work + 7 * i + 7); };
    // Drawn once this frame already: age 2, moved by one step from the card's (242, 406). Spark 0 steps
    // (15 - 12, 17 - 12) = (3, 5), grows 1 and fades 8 + 15; spark 1 steps (-4, 10), grows 3, fades 23;
    // spark 59 steps (5, 9), grows 1, fades 17.
    EXPECT_EQ(spark(0), (std::vector<int>{2, 245, 411, 3, 5, 1, 23}));
    EXPECT_EQ(spark(1), (std::vector<int>{2, 238, 416, -4, 10, 3, 23}));
    EXPECT_EQ(spark(59), (std::vector<int>{2, 247, 415, 5, 9, 1, 17}));
    for (int i = 0; i < 60; ++i) {
        const int32_t* rec = &s->work[7 * i];
        EXPECT_EQ(rec[0], 2) << i;
        EXPECT_EQ(rec[1] - 242, rec[3]) << i;
        EXPECT_EQ(rec[2] - 406, rec[4]) << i;
    }
    // The burst's two spins on card 0 come before the sparks; the first spark is drawn in graph 4, at
    // age 1: scale 1 / 100 + 0.15, added at 500 - 23.
    const std::vector<std::string>& calls = sf.calls;
    const std::vector<std::string> spins = Only(calls, "DrawGraphRotated");
    EXPECT_EQ(spins[4], Rot(242, 406, 0.4, 0, "g2"));
    EXPECT_EQ(spins[5], Rot(242, 406, 0.3, 0, "g2"));
    EXPECT_EQ(spins[9], Rot(242, 406, 0.16, 0, "g4"));
    EXPECT_EQ(Only(calls, "SetBlendMode")[10], Add(477));
}

TEST(EnemySkills321To324, TwinBeaconsSparksShowOnlyUpToAge34) {
    EnemySkillRig r;
    auto s = r.Make(322);
    for (int f = 0; f <= 100; ++f) s->Update(f);
    // The first burst's sparks started on 55 and stopped at age 35, where they stay unmoved.
    for (int i = 0; i < 60; ++i) EXPECT_EQ(s->work[7 * i], 35) << i;
    // The last burst's (frame 71) are 31 frames old at the end.
    for (int i = 420; i < 480; ++i) EXPECT_EQ(s->work[7 * i], 31) << i;
}

// ---- 324: the gale pillar ----

TEST(EnemySkills321To324, GalePillarRingsShrinkThenTurnTwiceAsFast) {
    EnemySkillRig r;
    auto s = r.Make(324);
    // The ring's corners (+-120, +-120) turned by theta, scaled by (sx, sy) and moved to (320, 180), in
    // single precision and truncated; worked once in a scratch program. The first ring turns by 0.04f a
    // frame from frame 30 and 0.08f from 70, the second the other way; their scales shrink to frame 70,
    // (1.5, 0.5) and (1, 0.33), then grow again.
    struct Case {
        int frame;
        std::vector<int> ring1, ring2;
        int alpha;
    } cases[] = {
        // theta 0; scales (3.5, 1.164) and (2.2, 0.73)
        {30, {-100, 40, 740, 40, 740, 319, -100, 319}, {56, 92, 584, 92, 584, 267, 56, 267}, 0},
        // theta +-0.8; scales (2.5, 0.832) and (1.6, 0.53)
        {50, {326, 38, 744, 182, 313, 321, -104, 177}, {48, 181, 316, 90, 591, 178, 323, 269}, 160},
        // theta +-1.56; scales (1.55, 0.5166) and (1.03, 0.34)
        {69, {503, 117, 507, 241, 136, 242, 132, 118}, {195, 220, 197, 138, 444, 139, 442, 221}, 312},
        // theta +-3.2; scales (1.5, 0.5) and (1, 0.33)
        {70, {489, 243, 129, 236, 150, 116, 510, 123}, {446, 217, 207, 221, 193, 142, 432, 138}, 800},
        // theta +-5.6; scales (2.22, 0.74) and (1.3, 0.429)
        {100, {-54, 167, 358, 55, 694, 192, 281, 304}, {297, 107, 539, 172, 342, 252, 100, 187}, 500},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> calls = SpellFrame(*s, c.frame);
        const std::vector<std::string> warped = Only(calls, "DrawGraphWarped");
        ASSERT_EQ(warped.size(), 2u) << c.frame;
        EXPECT_EQ(warped[0], Warped(c.ring1, "g0")) << c.frame;
        EXPECT_EQ(warped[1], Warped(c.ring2, "g0")) << c.frame;
        EXPECT_EQ(calls[3], Add(c.alpha)) << c.frame;
    }
}

TEST(EnemySkills321To324, GalePillarKeyFrame72) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFramesOf(r, 324, 71, 72, 11);
    // Three pieces a frame, each drawing its band, x and y.
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{45, 40, 60, 45, 40, 60, 45, 40, 60, 45, 40, 60, 45, 40, 60, 45, 40, 60}));
    ASSERT_EQ(std::vector<int>(sf.draws.values.begin(), sf.draws.values.begin() + 3), (std::vector<int>{37, 15, 2}));
    const std::vector<std::string>& calls = sf.calls;
    const std::vector<std::string> spins = Only(calls, "DrawGraphRotated");
    // The pillar has three copies on frame 72, then the debris of 71 (age 2) and of 72 (age 1).
    ASSERT_EQ(spins.size(), 3u + 12u);
    EXPECT_EQ(std::vector<std::string>(spins.begin(), spins.begin() + 3),
              (std::vector<std::string>{Rot(320, 220, 3, 0.1 * 72, "g1"), Rot(320, 260, 3, 0.1 * 72, "g1"),
                                        Rot(320, 300, 3, 0.1 * 72, "g1")}));
    // Piece 3 (the first of 71): band 37, so x 6 x 37 + 15 + 165 = 402, y 2 + 150, turned -2 x 37 - 135.
    EXPECT_EQ(spins[3], Rot(402, 152, 1, -209 * kOneDegree, "g2"));
    EXPECT_EQ(spins[4], Rot(402, 152, 0.5, -209 * kOneDegree, "g3"));
    const std::vector<std::string> blends = Only(calls, "SetBlendMode");
    EXPECT_EQ(blends[blends.size() - 2], Add(130)) << "the flash";
    EXPECT_EQ(calls[calls.size() - 2], Screen("white", 1));
    EXPECT_EQ(std::count(blends.begin(), blends.end(), Add(200)), 3) << "the three pieces of age 2";
    EXPECT_EQ(std::count(blends.begin(), blends.end(), Add(225)), 3) << "the three pieces of age 1";
}

TEST(EnemySkills321To324, GalePillarDebrisDrawsUnderASeed) {
    EnemySkillRig r;
    auto s = r.Make(324);
    for (int f = 0; f <= 70; ++f) s->Update(f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->work[4 * i], 0);
    SetRandomSeed(11);
    const Draws d = DrawsOf(*s, 71);
    ASSERT_EQ(d.bounds, (std::vector<int>{45, 40, 60, 45, 40, 60, 45, 40, 60}));
    ASSERT_EQ(d.values, (std::vector<int>{37, 15, 2, 23, 38, 2, 1, 11, 36}));
    // Band w, x 6 w + dx + 165, y dy + 150, angle -2 w - 135: w 37 gives (402, 152) at -209; w 23 gives
    // (138 + 38 + 165, 152) at -181; w 1 gives (6 + 11 + 165, 186) at -137.
    const auto piece = [&](int j) { return std::vector<int>(s->work + 4 * (3 + j), s->work + 4 * (3 + j) + 4); };
    EXPECT_EQ(piece(0), (std::vector<int>{2, 402, 152, -209}));  // drawn once already
    EXPECT_EQ(piece(1), (std::vector<int>{2, 341, 152, -181}));
    EXPECT_EQ(piece(2), (std::vector<int>{2, 182, 186, -137}));
    EXPECT_EQ(s->work[9999], 1) << "the latest band value";
    for (int f = 72; f <= 150; ++f) s->Update(f);
    EXPECT_EQ(s->work[4 * 203], 150 - 137 + 1 + 1) << "the last piece, started on 137";
    EXPECT_EQ(s->work[4 * 204], 0) << "records past 203 stay free";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->work[4 * i], 0) << "records 0 to 2 stay free";
}

TEST(EnemySkills321To324, GalePillarSounds) {
    EnemySkillRig r;
    auto s = r.Make(324);
    std::vector<int> shots;
    for (int f = 0; f <= 150; ++f) {
        const std::vector<std::string> plays = Only(SpellFrame(*s, f), "PlaySoundHandle");
        if (f == 30) {
            EXPECT_EQ(plays, (std::vector<std::string>{Play(0)}));
        }
        if (f == 70) {
            EXPECT_EQ(plays, (std::vector<std::string>{Play(1), Play(3)}));
        }
        if (plays == std::vector<std::string>{Play(2)}) shots.push_back(f);
    }
    std::vector<int> want;
    for (int f = 75; f <= 135; f += 5) want.push_back(f);
    EXPECT_EQ(shots, want);
}

}  // namespace
