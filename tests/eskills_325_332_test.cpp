// Enemy skills 325 to 332: rows, key frames, the records under a seed, the gauge 329 empties and the
// gauges 331 halves, with and without animations.
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "battle/enemy_spell_frame.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

// 332 starts with its spin preset in the work area; every other cell is zero.
TEST(EnemySkills332, StartsWithItsSpinPresetAndEveryOtherCellZero) {
    EnemySkillRig r;
    auto s = r.Make(332);
    EXPECT_EQ(s->work[9999], 12);
    EXPECT_EQ(s->work[9998], 10);
    s->work[9999] = s->work[9998] = 0;
    ExpectHandles(*s, 332, 17, 8);
    EXPECT_EQ(s->scope, 3);
    EXPECT_EQ(s->magRate, 120);
    EXPECT_EQ(s->damageScale, 200);
    EXPECT_EQ(s->deathChance, 200);
    EXPECT_EQ(s->element, kElementSpirit);
    EXPECT_EQ(s->gaugeAfter, 500);
    EXPECT_STRNE(s->name, "");
    EXPECT_EQ(s->Update(139) + s->Update(141), 0);
    EXPECT_EQ(s->Update(140), 1);
}

TEST(EnemySkills325To332, TheTwinCastsShareTheirNames) {
    EXPECT_STREQ(EnemySkillName(325), EnemySkillName(326));
    EXPECT_STREQ(EnemySkillName(327), EnemySkillName(328));
}

// 325 and 326: four embers a frame leave the caster (enemy slot 2 at (380, 140)) and jump 130 px out
// on frame 30; the flash starts at 200.
TEST(EnemySkills325To332, FireNovaJumpsOutOfTheCaster) {
    for (int id : {325, 326}) {
        EnemySkillRig r;
        auto s = r.Make(id);
        SetRandomSeed(5);
        std::vector<std::string> want = {Blend(1, 17), Screen("black", 1), None()};
        // Seed 5: sizes 5, 6, 10 and 5 thrown 130 px from (380, 140) at 174, 165, 70 and 353 degrees:
        // the first lands (-129.27, 13.79) away. Only a size of 10 shows large.
        struct Spark {
            int size, x, y;
        };
        const Spark kSparks[4] = {{5, 251, 153}, {6, 255, 173}, {10, 424, 262}, {5, 508, 124}};
        for (const auto& [size, x, y] : kSparks) {
            want.push_back(Add(30));
            want.push_back(Rot(x, y, 0.1 + (size == 10 ? 1 : 0), 0, "g6"));
            want.push_back(Add(118));
            want.push_back(Rot(x, y, 0.18 + 0.3, 0, "g7"));
        }
        for (const std::string& c : {Add(200), Screen("white", 1), None(), Play(0), Play(1), Play(2), Play(3),
                                     Play(4), Play(5), Play(6)})
            want.push_back(c);
        SetRandomSeed(5);
        EXPECT_EQ(SpellFrame(*s, 30), want) << id;
        // Records 0 to 131 in all; a record is drawn for forty frames and then left alone.
        for (int f = 31; f <= 100; ++f) s->Update(f);
        EXPECT_EQ(s->work[2000], 41);
        EXPECT_EQ(s->work[2000 + 5 * 131], 40);
        EXPECT_EQ(s->work[2000 + 5 * 132], 0);
        EXPECT_EQ(Only(SpellFrame(*s, 35), "PlaySoundHandle"), (std::vector<std::string>{Play(1)}));
    }
}

// 327 and 328: the column of bursts over the target card (slot 1, x 356).
TEST(EnemySkills325To332, GaleColumnKeyFrames) {
    EnemySkillRig r;
    auto s = r.Make(327);
    s->Update(30);
    EXPECT_EQ(SpellFrame(*s, 31), (std::vector<std::string>{Blend(1, 34),
                                                            Screen("black", 1),
                                                            None(),
                                                            Add(255),
                                                            Rot(356, -40, 0.8, 0.2, "g0"),
                                                            Rot(356, -40, 0.8, 0.2, "g0"),
                                                            Blend(1, 200),
                                                            Rot(356, -40, 0.6, 0.2, "g1"),
                                                            Add(205),
                                                            Rot(356, -4, 1.0, 0, "g2"),
                                                            Rot(356, -8, 1.6, 0, "g3"),
                                                            Add(255),
                                                            Rot(356, -10, 0.4, 0.1, "g0"),
                                                            Rot(356, -10, 0.4, 0.1, "g0"),
                                                            Blend(1, 200),
                                                            Rot(356, -10, 0.3, 0.1, "g1"),
                                                            Add(230),
                                                            Rot(356, 26, 0.5, 0, "g2"),
                                                            Rot(356, 22, 0.8, 0, "g3"),
                                                            None()}));
    for (int f = 32; f < 45; ++f) s->Update(f);
    // Frame 45: the first burst is 16 frames old and fades; the tenth (age 7) shrinks.
    const std::vector<std::string> f45 = SpellFrame(*s, 45);
    EXPECT_EQ(std::vector<std::string>(f45.begin() + 3, f45.begin() + 7),
              (std::vector<std::string>{Add(440), Rot(356, -40, 1.5, 1.6, "g0"),
                                        Rot(356, -40, 1.5, 1.6, "g0"), Blend(1, 440)}));
    EXPECT_EQ(Only(f45, "DrawGraphRotated")[6 * 3 + 3 * 5], Rot(356, 230, 2.0 - 0.05, 0.1 * 7, "g0"));
}

TEST(EnemySkills325To332, GaleColumnNeverWritesPastItsTable) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    auto s = r.Make(328);
    for (int f = 0; f <= 400; ++f) EXPECT_EQ(s->Update(f), f == 100 ? 1 : 0);
    EXPECT_EQ(s->work[0 + 1], 584);  // slot 3's card
    EXPECT_EQ(s->work[3 * 99], 61);  // the last record started on frame 129 and is long past drawing
    for (int i = 300; i < CSpell::kWorkSize; ++i) ASSERT_EQ(s->work[i], 0) << i;
}

// 329: the needles fly out of the target card and its gauge is emptied on the last frame only.
TEST(EnemySkills325To332, HollowNeedleEmptiesTheTargetGauge) {
    for (int show : {1, 0}) {
        for (int t : {0, 3}) {
            EnemySkillRig r;
            r.rig.SetFront(4, 7, 9, 12);
            r.rig.battle.targetSlot = t;
            for (int k = 0; k < 12; ++k) r.rig.battle.partyGauge[k] = 7000 + k;
            auto s = r.Make(329);
            if (show == 1) {
                for (int f = 0; f < 90; ++f) s->Update(f);
                EXPECT_EQ(r.rig.battle.partyGauge[t], 7000 + t) << "nothing before the last frame";
            }
            EXPECT_EQ(RunToEnd(*s, show), 90);
            for (int k = 0; k < 12; ++k)
                EXPECT_EQ(r.rig.battle.partyGauge[k], k == t ? 0 : 7000 + k) << show << " slot " << k;
            r.rig.battle.partyGauge[t] = 4321;
            EXPECT_EQ(s->Update(91), 0);
            EXPECT_EQ(r.rig.battle.partyGauge[t], 4321) << "past the last frame nothing changes";
        }
    }
}

TEST(EnemySkills325To332, HollowNeedleDrawsOnTheCard) {
    EnemySkillRig r;
    auto s = r.Make(329);
    const std::vector<std::string> rot = Only(SpellFrame(*s, 30), "DrawGraphRotated");
    ASSERT_EQ(rot.size(), 28u + 2u + 60u);
    EXPECT_EQ(rot[0], Rot(356, 406, 0.8, 0, "g1"));
    EXPECT_EQ(rot[12], Rot(356, 406, 0.8, 0, "g0"));
    EXPECT_EQ(rot[28], Rot(356, 406, 0.5, 0, "g2"));
    EXPECT_EQ(rot[29], Rot(356, 406, 0.5, 0, "g2"));
    // The first needle of speed 12 goes right; the first of the fan of eight at 45 degrees, speed 20.
    EXPECT_EQ(s->work[1], 368);
    EXPECT_EQ(s->work[6 * 13 + 1], 356 + 14);  // cos(45 deg) * 20 = 14.15
    EXPECT_EQ(s->work[6 * 13 + 4], 19);
}

// 330: ten bolts on the frames 52, 56, ..., 88, each throwing 6 shards and 18 splinters a frame later.
TEST(EnemySkills325To332, SpiritLancesStartTenBolts) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 330, 52, 11);
    // The bolt draws its x and y, then its six shards their own.
    ASSERT_GE(sf.draws.bounds.size(), 2u);
    ASSERT_EQ(std::vector<int>(sf.draws.bounds.begin(), sf.draws.bounds.begin() + 2), (std::vector<int>{80, 240}));
    ASSERT_EQ(std::vector<int>(sf.draws.values.begin(), sf.draws.values.begin() + 2), (std::vector<int>{9, 113}));
    // At (140 - 9, 360 - 113).
    const int x = 131;
    const int y = 247;
    const std::vector<std::string>& f52 = sf.calls;
    auto s = r.Make(330);
    SetRandomSeed(11);
    for (int f = 0; f <= 52; ++f) s->Update(f);
    EXPECT_EQ(s->work[1], x);
    EXPECT_EQ(s->work[2], y);
    // The bolt is drawn, ages to 2 and throws its shards, which are drawn in the same call.
    const std::vector<std::string> rot = Only(f52, "DrawGraphRotated");
    ASSERT_EQ(rot.size(), 3u + 6u + 36u);
    EXPECT_EQ(std::vector<std::string>(rot.begin(), rot.begin() + 4),
              (std::vector<std::string>{Rot(x, y, 1.1, 0, "g3"), Rot(320, y, 3.3, 0, "g5"),
                                        Rot(x + 120, y, 2.5, 0, "g2"), Rot(x, y, 2.0, 0, "g1")}));
    EXPECT_EQ(rot[9], Rot(x, y, 0.6, 0, "g4"));
    EXPECT_EQ(Only(f52, "PlaySoundHandle"), (std::vector<std::string>{Play(2)}));
    auto live = [&](int base, int stride, int count) {
        int n = 0;
        for (int i = 0; i < count; ++i) n += s->work[base + stride * i] > 0 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(live(100, 7, 250), 6);
    EXPECT_EQ(live(2000, 7, 500), 18);
    for (int f = 54; f <= 120; ++f) s->Update(f);
    EXPECT_EQ(live(0, 3, 10), 10);
    EXPECT_EQ(live(100, 7, 250), 60);
    EXPECT_EQ(live(2000, 7, 500), 180);
    // The beam jumps from 60 +- 99 on frame 39 to its fixed rectangle on frame 40.
    auto t = r.Make(330);
    for (int f = 0; f < 39; ++f) t->Update(f);
    EXPECT_EQ(Only(SpellFrame(*t, 39), "DrawGraphStretched").front(), Stretch(-39, 75, 159, 405, "g0"));
    EXPECT_EQ(Only(SpellFrame(*t, 40), "DrawGraphStretched").front(), Stretch(-48, 75, 168, 405, "g0"));
}

// 331 on its last frame halves every occupied front slot's gauge: 9999, 10000, an empty slot and 7501
// become 4999, 5000, unchanged and 3750; the reserve keeps its gauges.
TEST(EnemySkills325To332, WitheringKnellHalvesTheFrontGauges) {
    for (int show : {1, 0}) {
        EnemySkillRig r;
        r.rig.SetFront(4, 7, kEmptySlot, 12);
        const int before[12] = {9999, 10000, 6000, 7501, 9999, 10000, 7501, 1, 2, 3, 4, 5};
        for (int k = 0; k < 12; ++k) r.rig.battle.partyGauge[k] = before[k];
        auto s = r.Make(331);
        if (show == 1) {
            for (int f = 0; f < 130; ++f) s->Update(f);
            for (int k = 0; k < 12; ++k) EXPECT_EQ(r.rig.battle.partyGauge[k], before[k]);
        }
        EXPECT_EQ(RunToEnd(*s, show), 130);
        const int want[12] = {4999, 5000, 6000, 3750, 9999, 10000, 7501, 1, 2, 3, 4, 5};
        for (int k = 0; k < 12; ++k) EXPECT_EQ(r.rig.battle.partyGauge[k], want[k]) << show << " slot " << k;
        EXPECT_EQ(s->Update(131), 0);
        EXPECT_EQ(r.rig.battle.partyGauge[0], 4999) << "past the last frame nothing is halved";
    }
}

TEST(EnemySkills325To332, WitheringKnellKeyFrames) {
    EnemySkillRig r;
    auto s = r.Make(331);
    const std::vector<std::string> rot = Only(SpellFrame(*s, 30), "DrawGraphRotated");
    // 76 ring sprites at their start radius, then 28 sparks at the centre.
    ASSERT_EQ(rot.size(), 76u + 28u);
    EXPECT_EQ(rot[0], Rot(395, 240, 0.805, 90 * kOneDegree, "g1"));
    EXPECT_EQ(rot[16], Rot(271, 204, 0.805, (576 + 90) * kOneDegree, "g0"));
    EXPECT_EQ(rot[36], Rot(300, 240, 0.805, (1620 + 90) * kOneDegree, "g0"));
    EXPECT_EQ(rot[52], Rot(305, 266, 0.805, (1560 + 90) * kOneDegree, "g1"));
    EXPECT_EQ(rot[76], Rot(320, 240, 0.81, 0, "g1"));
    // The second draw is at radius 75 along the first angle; the radius then changes by its step.
    EXPECT_EQ(s->work[8 * 16 + 5], 70);
    EXPECT_EQ(s->work[8 * 52 + 5], 68);
    for (int f = 31; f < 130; ++f) s->Update(f);
    const std::vector<std::string> f130 = SpellFrame(*s, 130);
    EXPECT_EQ(std::vector<std::string>(f130.end() - 3, f130.end()),
              (std::vector<std::string>{Add(240), Screen("white", 1), None()}));
}

// 332: the spinning blades start at 12 degrees, slow down and stand at 112 from frame 49 on, and are
// gone after 59; every sprite cycles through the six cells 10 to 15.
TEST(EnemySkills325To332, LastRequiemSpinsToAStop) {
    EnemySkillRig r;
    auto s = r.Make(332);
    EXPECT_EQ(s->work[9999], 12);
    EXPECT_EQ(s->work[9998], 10);
    for (int k = 10; k <= 15; ++k) EXPECT_GE(s->graph[k], 1) << "cell " << k;
    // The first blade's angle on frames 30 to 59: from 12 by 10, 9, 9, 8, 8, ... 1, 1, 0 (the speed
    // dropping after every even frame from 30), so 112 from frame 49; the others 45, 90 and 135 on.
    const int drawnAngle[30] = {12,  22,  31,  40,  48,  56,  63,  70,  76,  82,  87,  92,  96,  100, 103,
                                106, 108, 110, 111, 112, 112, 112, 112, 112, 112, 112, 112, 112, 112, 112};
    for (int f = 0; f <= 60; ++f) {
        const std::vector<std::string> calls = SpellFrame(*s, f);
        int blades = 0;
        for (const std::string& c : Only(calls, "DrawGraphRotated")) {
            if (c.find(", g2, ") == std::string::npos) continue;
            ASSERT_TRUE(InWindow(f, 30, 59)) << f;
            EXPECT_EQ(c, Rot(320, 240, 2.0, (45 * blades + drawnAngle[f - 30]) * kOneDegree, "g2")) << f;
            ++blades;
        }
        EXPECT_EQ(blades, InWindow(f, 30, 59) ? 4 : 0) << f;
        if (InWindow(f, 49, 59)) {
            EXPECT_EQ(s->work[9999], 112) << f;
        }
    }
    for (int f = 61; f <= 140; ++f) s->Update(f);
    for (int i = 0; i < 100; ++i) {
        const int32_t* p = &s->work[3000 + 6 * i];
        EXPECT_GE(p[5], 10);
        EXPECT_LE(p[5], 15);
        EXPECT_GE(p[4], -22);
        EXPECT_LE(p[4], -20);
    }
}

}  // namespace
