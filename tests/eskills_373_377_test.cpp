// Enemy skills 373 to 377: rows, key frames, the sentinel called into slot 1, slot 2 or nowhere, the bolts
// and their sparks under a seed, the streaks' work area cleared for the bursts, the stilled gauge, and
// the expanders of the seals (none on the last frame).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/enemy_spell_frame.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/burst_checks.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

// ---- 373: the sentinel ----

TEST(EnemySkills373To377, SentinelCallFlashPeaksOnTheFrameOfTheSummon) {
    EnemySkillRig r;
    auto s = r.Make(373);
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(17), {Add(0), Screen("white", 1), Play(0), Play(1), None()}}));
    EXPECT_EQ(SpellFrame(*s, 45), Join({Veil(170), {Add(150), Screen("white", 1), None()}}));
    EXPECT_EQ(SpellFrame(*s, 60), Join({Veil(170), {Add(255), Screen("white", 1), None()}}));
    EXPECT_EQ(SpellFrame(*s, 85), Join({Veil(85), {Add(5), Screen("white", 1), None()}}));
    EXPECT_EQ(SpellFrame(*s, 90), Join({Veil(0), {None()}}));
}

// The captain in slot 0, with what the battle holds for slots 1 and 2 so far.
struct CaptainRig : EnemySkillRig {
    CaptainRig() {
        rig.battle.actorSlot = 0;
        rig.battle.targetSlot = 0;
        rig.battle.enemy[0] = new CEnemy();
        for (int slot = 1; slot <= 2; ++slot) {
            rig.battle.enemyGauge[slot] = 1000 * slot + 234;
            rig.battle.enemyAilment[slot][0] = slot;
            rig.battle.enemyBuff[slot][1] = -10 * slot;
            rig.battle.enemyBuff[slot][4] = 5 * slot;
        }
    }
    void ExpectRowsKept(int slot) const {
        EXPECT_EQ(rig.battle.enemyGauge[slot], 1000 * slot + 234) << slot;
        EXPECT_EQ(rig.battle.enemyAilment[slot][0], slot) << slot;
        EXPECT_EQ(rig.battle.enemyBuff[slot][1], -10 * slot) << slot;
        EXPECT_EQ(rig.battle.enemyBuff[slot][4], 5 * slot) << slot;
    }
};

TEST(EnemySkills373To377, SentinelCallFillsSlotOneElseSlotTwoElseNothingOnEitherPath) {
    struct Case {
        bool oneTaken, twoTaken;
        int slot;  // where the sentinel lands, -1 nowhere
        int x;
    } cases[] = {{false, false, 1, 150}, {true, false, 2, 490}, {false, true, 1, 150}, {true, true, -1, 0}};
    for (const Case& c : cases) {
        for (int showAnimation : {1, 0}) {
            CaptainRig r;
            CEnemy* before[4] = {r.rig.battle.enemy[0], c.oneTaken ? new CEnemy() : nullptr,
                                 c.twoTaken ? new CEnemy() : nullptr, nullptr};
            for (int i = 1; i < 4; ++i) r.rig.battle.enemy[i] = before[i];
            const std::string what = std::to_string(c.oneTaken) + std::to_string(c.twoTaken) + " show " +
                                     std::to_string(showAnimation);
            auto s = r.Make(373);
            EXPECT_EQ(RunToEnd(*s, showAnimation), 90) << what;
            for (int i = 0; i < 4; ++i) {
                if (i == c.slot) continue;
                EXPECT_EQ(r.rig.battle.enemy[i], before[i]) << what << " slot " << i;
            }
            if (c.slot >= 0) {
                const CEnemy* sentinel = r.rig.battle.enemy[c.slot];
                ASSERT_NE(sentinel, nullptr) << what;
                EXPECT_EQ(sentinel->id, 162) << what;
                EXPECT_FALSE(IsStandInEnemy(sentinel)) << what;
                EXPECT_EQ(r.rig.battle.enemyPos[c.slot].x, c.x) << what;
                EXPECT_EQ(r.rig.battle.enemyPos[c.slot].y, 200) << what;
            }
            // No slot's rows change: the sentinel takes its slot's as they stand.
            r.ExpectRowsKept(1);
            r.ExpectRowsKept(2);
            EXPECT_EQ(r.rig.battle.enemyPos[3].x, 510) << what;
            EXPECT_EQ(r.rig.battle.enemyPos[0].x, 120) << what;
        }
    }
}

TEST(EnemySkills373To377, SentinelCallSummonsOnFrame60Only) {
    CaptainRig r;
    auto s = r.Make(373);
    for (int f = 0; f <= 59; ++f) s->Update(f);
    EXPECT_EQ(r.rig.battle.enemy[1], nullptr);
    EXPECT_EQ(r.rig.battle.enemyPos[1].x, 250) << "the position is written with the summon";
    s->Update(60);
    CEnemy* first = r.rig.battle.enemy[1];
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(r.rig.battle.enemy[2], nullptr) << "one sentinel a cast";
    for (int f = 61; f <= 95; ++f) s->Update(f);
    EXPECT_EQ(r.rig.battle.enemy[1], first);
    EXPECT_EQ(r.rig.battle.enemy[2], nullptr);
    // A second cast fills slot 2.
    auto again = r.Make(373);
    EXPECT_EQ(RunToEnd(*again, 1), 90);
    ASSERT_NE(r.rig.battle.enemy[2], nullptr);
    EXPECT_EQ(r.rig.battle.enemy[2]->id, 162);
    EXPECT_EQ(r.rig.battle.enemy[1], first);
}

// ---- 374: bolts along the card row ----

TEST(EnemySkills374, BoltsDrawInOrderAndThrowFifteenSparksAsTheyAge) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 374, 30, 374);
    // The bolt's x, y, angle and picture, then fifteen sparks' x and y steps, growth and fade.
    const std::vector<int>& v = sf.draws.values;
    ASSERT_EQ(sf.draws.bounds.size(), 4u + 60u);
    ASSERT_EQ(std::vector<int>(sf.draws.bounds.begin(), sf.draws.bounds.begin() + 8),
              (std::vector<int>{60, 120, 60, 1, 32, 32, 5, 20}));
    ASSERT_EQ(std::vector<int>(v.begin(), v.begin() + 8), (std::vector<int>{11, 34, 7, 0, 27, 4, 1, 14}));
    ASSERT_EQ(std::vector<int>(v.end() - 4, v.end()), (std::vector<int>{2, 22, 4, 16}));
    // The bolt at (70 - 11, 466 - 34), turned 7 - 120 degrees, in picture 0.
    const int x = 59;
    const int y = 432;
    const double angle = -113 * kOneDegree;
    const std::string g = "g0";
    // The bolt's pass ages it to 2 on the frame it strikes, which throws the sparks there and then: the
    // spark pass draws them at age 1 on the bolt's point before they move.
    const std::vector<std::string> head = Join({Veil(17),
                                                {Add(388), Rot(x, y, 1, angle, g), Add(390),
                                                 Rot(x, y, 0.06 + 0.6, 0, "g4"), Add(180),
                                                 Rot(x, y, 0.5 + 1.0, 0, "g5")}});
    const std::vector<std::string>& f30 = sf.calls;
    const size_t n = head.size();
    ASSERT_EQ(f30.size(), n + 30 + 7);
    EXPECT_EQ(std::vector<std::string>(f30.begin(), f30.begin() + n), head);
    // Spark 0 grows 1 and fades 14 + 15; spark 14 grows 4 and fades 16 + 15: at age 1, scales 0.16 and
    // 0.19, added at 500 - 29 and 500 - 31.
    EXPECT_EQ(std::vector<std::string>(f30.begin() + n, f30.begin() + n + 2),
              (std::vector<std::string>{Add(471), Rot(59, 432, 0.16, 0, "g3")}));
    EXPECT_EQ(std::vector<std::string>(f30.begin() + n + 28, f30.begin() + n + 30),
              (std::vector<std::string>{Add(469), Rot(59, 432, 0.19, 0, "g3")}));
    EXPECT_EQ(std::vector<std::string>(f30.begin() + n + 30, f30.end()),
              (std::vector<std::string>{Add(100), Screen("white", 1), Play(0), Play(1), Play(2), Play(3), None()}));
    ExpectFreshSparks(f30, n, 15, x, y, "g3");
    auto s = r.Make(374);
    SetRandomSeed(374);
    for (int f = 0; f <= 30; ++f) s->Update(f);
    EXPECT_EQ(LiveCount(*s, 0, 7, 300), 15);
    const auto spark = [&](int i) { return std::vector<int>(s->work + 7 * i, s->work + 7 * i + 7); };
    // Spark 0 stepped (27 - 16, 4 - 16) = (11, -12) from the bolt's point; spark 14 (2 - 16, 22 - 16).
    EXPECT_EQ(spark(0), (std::vector<int>{2, 70, 420, 11, -12, 1, 29}));
    EXPECT_EQ(spark(14), (std::vector<int>{2, 45, 438, -14, 6, 4, 31}));
    for (int i = 0; i < 15; ++i) {
        const int32_t* rec = &s->work[7 * i];
        EXPECT_EQ(rec[0], 2);
        EXPECT_TRUE(rec[1] >= x - 16 && rec[1] <= x + 16) << i;
        EXPECT_TRUE(rec[2] >= y - 16 && rec[2] <= y + 16) << i;
    }
    // Frame 31: no new bolt; the bolt at age 2, its sparks at age 2 one step out.
    const std::vector<std::string> f31 = SpellFrame(*s, 31);
    const std::vector<std::string> head31 = Join({Veil(34),
                                                  {Add(376), Rot(x, y, 1, angle, g), Add(380),
                                                   Rot(x, y, 0.12 + 0.6, 0, "g4"), Add(160),
                                                   Rot(x, y, 1.0 + 1.0, 0, "g5")}});
    ASSERT_EQ(f31.size(), n + 30 + 3);
    EXPECT_EQ(std::vector<std::string>(f31.begin(), f31.begin() + n), head31);
    // Age 2: spark 0 at 2 x 1 / 100 + 0.15 (0.16999999999999998), added at 500 - 2 x 29; spark 14 at
    // 2 x 4 / 100 + 0.15 (0.22999999999999998), added at 500 - 2 x 31.
    EXPECT_EQ(std::vector<std::string>(f31.begin() + n, f31.begin() + n + 2),
              (std::vector<std::string>{Add(442), Rot(70, 420, 0.16999999999999998, 0, "g3")}));
    EXPECT_EQ(std::vector<std::string>(f31.begin() + n + 28, f31.begin() + n + 30),
              (std::vector<std::string>{Add(438), Rot(45, 438, 0.22999999999999998, 0, "g3")}));
    EXPECT_EQ(std::vector<std::string>(f31.begin() + n + 30, f31.end()),
              (std::vector<std::string>{Add(92), Screen("white", 1), None()}));
    EXPECT_EQ(LiveCount(*s, 0, 7, 300), 15) << "a bolt throws its sparks once";
}

TEST(EnemySkills374, TwentyBoltsByTheirIndexAndThreeHundredSparksOnEitherPath) {
    for (int showAnimation : {1, 0}) {
        EnemySkillRig r;
        SetRandomSeed(17);
        auto s = r.Make(374);
        EXPECT_EQ(RunToEnd(*s, showAnimation), 110);
        EXPECT_EQ(LiveCount(*s, 5000, 5, 20), 20);
        EXPECT_EQ(LiveCount(*s, 0, 7, 300), 300);
        for (int j = 0; j < 20; ++j) {
            const int32_t* bolt = &s->work[5000 + 5 * j];
            EXPECT_GE(bolt[1], 40 * j + 10) << j;
            EXPECT_LE(bolt[1], 40 * j + 70) << j;
            EXPECT_GE(bolt[2], 346) << j;
            EXPECT_LE(bolt[3], -60) << j;
            EXPECT_GE(bolt[3], -120) << j;
        }
        // A bolt ages to 41 and stays. Shown whole, bolt 19 strikes on frame 87; cut short, frame 30
        // strikes twice, so bolt 19 comes on frame 84 and is three frames older at the end.
        EXPECT_EQ(s->work[5000], 41);
        EXPECT_EQ(s->work[5000 + 5 * 19], showAnimation ? 110 - 87 + 2 : 110 - 84 + 2);
    }
}

TEST(EnemySkills374, SoundsOnEveryThirdFrameTo69AndFlashFadesBy43) {
    EnemySkillRig r;
    auto s = r.Make(374);
    const std::vector<int> beats = {30, 33, 36, 39, 42, 45, 48, 51, 54, 57, 60, 63, 66, 69};
    for (int f = 30; f <= 110; ++f) {
        const std::vector<std::string> calls = SpellFrame(*s, f);
        const bool beat = std::find(beats.begin(), beats.end(), f) != beats.end();
        EXPECT_EQ(Only(calls, "PlaySoundHandle").size(), beat ? 4u : 0u) << f;
        if (f == 42) {
            EXPECT_EQ(Only(calls, "SetBlendMode").rbegin()[1], Add(4));
        }
        if (f == 43) {
            EXPECT_EQ(Only(calls, "SetBlendMode").rbegin()[1], Add(-4));
        }
    }
}

// ---- 375: streaks, then bursts ----

TEST(EnemySkills375, StreaksHeadForTheCentreFromTheirSeededStarts) {
    EnemySkillRig r;
    // Seed 375 spawns the first at (-13, 282) in hundredths; it aims at the centre (320, 240):
    // atan2(24000 - 28200, 32000 + 1300) = -7.19 degrees.
    const int X = -1300;
    const int Y = 28200;
    SetRandomSeed(375);
    auto s = r.Make(375);
    for (int f = 0; f <= 30; ++f) s->Update(f);
    const int32_t* first = &s->work[0];
    EXPECT_EQ(first[0], 2);
    EXPECT_EQ(first[1] - first[3], X);
    EXPECT_EQ(first[2] - first[4], Y);
    EXPECT_EQ(first[5], -7);
    for (int f = 31; f <= 50; ++f) s->Update(f);
    EXPECT_EQ(LiveCount(*s, 0, 6, 300), 210);
    for (int i = 0; i < 210; ++i) {
        const int32_t* rec = &s->work[6 * i];
        const int x0 = rec[1] - (rec[0] - 1) * rec[3];
        const int y0 = rec[2] - (rec[0] - 1) * rec[4];
        // A start 30 px or more from the centre on an axis that moves on it moves toward the centre.
        if (std::abs(32000 - x0) >= 3000 && rec[3] != 0) {
            EXPECT_EQ(rec[3] > 0, x0 < 32000) << i;
        }
        if (std::abs(24000 - y0) >= 3000 && rec[4] != 0) {
            EXPECT_EQ(rec[4] > 0, y0 < 24000) << i;
        }
    }
}

TEST(EnemySkills375, StreakDrawAndArcs) {
    EnemySkillRig r;
    auto s = r.Make(375);
    for (int f = 0; f <= 54; ++f) s->Update(f);
    // Frame 55: the second and third arcs, then the streaks of frames 36 to 50 (ages 20 to 6); those of
    // frames 30 to 35 are past their window.
    const std::vector<std::string> calls = SpellFrame(*s, 55);
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 3, calls.begin() + 7),
              (std::vector<std::string>{Add(105), Rot(500, 480, 1.5, -1.3955555555555557, "g2"), Add(225),
                                        Rot(400, 480, 1, -1.604888888888889, "g1")}));
    EXPECT_EQ(Only(calls, "DrawGraphRotated").size(), 2u + 15 * 10);
    const std::vector<std::string> f30 = SpellFrame(*r.Make(375), 30);
    EXPECT_EQ(std::vector<std::string>(f30.begin() + 3, f30.begin() + 5),
              (std::vector<std::string>{Add(255), Rot(120, 480, 1.2, -1.7095555555555557, "g1")}));
}

TEST(EnemySkills375, Frame70ClearsTheStreaksForTheBurstsOnEitherPath) {
    for (int showAnimation : {1, 0}) {
        EnemySkillRig r;
        SetRandomSeed(70);
        auto s = r.Make(375);
        for (int32_t f = 0; f < 70; ++f) {
            int32_t frame = f;
            if (DriveSpellFrame(*s, frame, showAnimation)) break;
        }
        if (showAnimation == 1) {
            EXPECT_EQ(LiveCount(*s, 0, 6, 300), 210);
            s->Update(70);
            // Two centre bursts (records 0, 1) and two field bursts (work[800]) and nothing else.
            for (int i = 12; i < 800; ++i) ASSERT_EQ(s->work[i], 0) << i;
            for (int i = 808; i < CSpell::kWorkSize; ++i) ASSERT_EQ(s->work[i], 0) << i;
            EXPECT_EQ(s->work[0], 2);
            EXPECT_EQ(s->work[6], 2);
            EXPECT_EQ(s->work[800], 2);
            EXPECT_EQ(s->work[804], 2);
            EXPECT_EQ(s->work[12], 0);
            for (int f = 71; f <= 150; ++f) s->Update(f);
        }
        EXPECT_EQ(LiveCount(*s, 0, 6, 100), 100) << showAnimation;
        EXPECT_EQ(LiveCount(*s, 800, 4, 600), 102) << showAnimation;
    }
}

TEST(EnemySkills375, BurstsKeyFrame70) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 375, 70, 7070);
    // The draws in order: each centre burst's angle, image, fade and size, then each field burst's x, y
    // and size.
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{359, 1, 15, 26, 359, 1, 15, 26, 640, 480, 6, 640, 480, 6}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{166, 0, 8, 22, 244, 0, 7, 11, 88, 448, 6, 405, 470, 2}));
    // Centre bursts: angle 166, image 0 + 1, fade 8 + 15 (so 300 - 23), size 22 + 4; angle 244, image 1,
    // fade 22 (278), size 15. Field bursts: (88, 448) size 6 + 4; (405, 470) size 2 + 4.
    auto s = r.Make(375);
    SetRandomSeed(7070);
    for (int f = 0; f <= 70; ++f) s->Update(f);
    EXPECT_EQ(std::vector<int>(s->work, s->work + 6), (std::vector<int>{2, 166, 1, 277, 23, 26}));
    EXPECT_EQ(std::vector<int>(s->work + 6, s->work + 12), (std::vector<int>{2, 244, 1, 278, 22, 15}));
    EXPECT_EQ(std::vector<int>(s->work + 800, s->work + 808), (std::vector<int>{2, 88, 448, 10, 2, 405, 470, 6}));
    // A centre burst at its size in tenths; a field burst at 0.15 + its size's whole tenths (1 and 0).
    EXPECT_EQ(sf.calls, Join({Veil(170),
                              {Add(300), Rot(320, 240, 2.6, 166 * kOneDegree, "g1"), Add(300),
                               Rot(320, 240, 1.5, 244 * kOneDegree, "g1"), Add(30), Rot(88, 448, 0.15 + 1, 0, "g3"),
                               Add(118), Rot(88, 448, 0.1 + 0.3, 0, "g4"), Add(30), Rot(405, 470, 0.15, 0, "g3"),
                               Add(118), Rot(405, 470, 0.1 + 0.3, 0, "g4")},
                              {Add(200), Screen("white", 1), Play(3), Play(4), None()}}));
    EXPECT_EQ(Only(SpellFrame(*s, 71), "PlaySoundHandle"), (std::vector<std::string>{Play(3)}));
    for (int f = 72; f <= 110; ++f) s->Update(f);
    EXPECT_TRUE(Only(SpellFrame(*s, 111), "PlaySoundHandle").empty());
}

// ---- 376 and 377: the seals ----

TEST(EnemySkills376To377, StillingSealKeyFrameOnTheTargetCard) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 2;
    const SeededFrame sf = SeededFrameOf(r, 376, 39, 376);
    // The first expander, made on 39, draws its turn.
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{359}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{12}));
    const std::vector<std::string>& calls = sf.calls;
    auto s = r.Make(376);
    for (int f = 0; f <= 39; ++f) s->Update(f);
    const int32_t* e = &s->work[0];
    EXPECT_EQ(e[1], 470);
    EXPECT_EQ(e[2], 405);
    EXPECT_EQ(calls, Join({Veil(170),
                           {Add(135), Rot(470, 406, 1, kEighthTurn, "g0"),
                            Rot(470, 406, 1, -kEighthTurn, "g0"), Add(270), Rot(470, 405, 1, 0, "g1"),
                            Add(360), Rot(470, 405, 1, 12 * kOneDegree, "g2"), Play(1), Play(2), None()}}));
    EXPECT_EQ(e[4], 110);
    EXPECT_EQ(Only(SpellFrame(*s, 30 + 10), "PlaySoundHandle").size(), 0u);
    // From frame 80 the seals fade by 25 a frame.
    for (int f = 41; f <= 84; ++f) s->Update(f);
    EXPECT_EQ(SpellFrame(*s, 85)[3], Add(130));
}

TEST(EnemySkills376To377, SealsSpawnTheirTablesExpandersAndNoneOnTheLastFrame) {
    // 376 every ninth frame after 30, 377 every fifth, never on the last frame.
    struct Case {
        int id, last, pool;
        std::vector<int> frames;
    } cases[] = {{376, 90, 10, {39, 48, 57, 66, 75, 84}},
                 {377, 120, 30, {35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115}}};
    for (const Case& c : cases) {
        EnemySkillRig r;
        auto s = r.Make(c.id);
        std::vector<int> spawnFrames;
        for (int f = 0; f <= c.last + 10; ++f) {
            const int before = LiveCount(*s, 0, 6, c.pool);
            const std::vector<std::string> sounds = Only(SpellFrame(*s, f), "PlaySoundHandle");
            if (LiveCount(*s, 0, 6, c.pool) > before) {
                spawnFrames.push_back(f);
                EXPECT_EQ(sounds.size(), c.id == 376 ? 2u : 3u) << c.id << " frame " << f;
            }
        }
        EXPECT_EQ(spawnFrames, c.frames) << c.id;
    }
}

TEST(EnemySkills376To377, GreatSealTurnsSixImagesAndItsExpandersTurnBothImages) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 377, 35, 377);
    // The expander spawned on 35 draws its turn.
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{359}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{319}));
    const std::vector<std::string>& calls = sf.calls;
    auto s = r.Make(377);
    for (int f = 0; f <= 35; ++f) s->Update(f);
    const int32_t* e = &s->work[0];
    const double turn = 319 * kOneDegree;
    const double a = kEighthTurn;
    const double b = -kEighthTurn;
    EXPECT_EQ(
        calls,
        Join({Veil(102),
              {Add(75), Rot(320, 240, 1.5, a, "g0"), Rot(320, 240, 1.5, b, "g0"), Rot(320, 240, 1.5, a, "g0"),
               Rot(320, 240, 1.5, b, "g0"), Rot(320, 240, 1.75, a, "g0"), Rot(320, 240, 1.75, b, "g0"),
               Add(270), Rot(320, 240, 1.5, turn, "g1"), Add(360), Rot(320, 240, 1.0, turn, "g2"), Play(1),
               Play(2), Play(3), None()}}));
    EXPECT_EQ(e[4], 170);
    EXPECT_EQ(Only(SpellFrame(*r.Make(377), 30), "PlaySoundHandle"), (std::vector<std::string>{Play(0)}));
}

TEST(EnemySkills376To377, StillingSealEmptiesOnlyTheTargetsGaugeOnItsLastFrameOnEitherPath) {
    int32_t ends[2][12];
    for (int showAnimation : {1, 0}) {
        EnemySkillRig r;
        r.rig.battle.targetSlot = 3;
        for (int i = 0; i < 12; ++i) r.rig.battle.partyGauge[i] = 1000 + i;
        r.rig.battle.partyGauge[3] = 12500;  // past a full gauge
        auto s = r.Make(376);
        if (showAnimation == 1) {
            for (int f = 0; f <= 89; ++f) s->Update(f);
            EXPECT_EQ(r.rig.battle.partyGauge[3], 12500) << "nothing before the last frame";
            EXPECT_EQ(s->Update(90), 1);
        } else {
            EXPECT_EQ(RunToEnd(*s, 0), 90);
        }
        EXPECT_EQ(r.rig.battle.partyGauge[3], 0);
        for (int i = 0; i < 12; ++i) {
            if (i != 3) {
                EXPECT_EQ(r.rig.battle.partyGauge[i], 1000 + i) << i;
            }
        }
        std::copy(r.rig.battle.partyGauge, r.rig.battle.partyGauge + 12, ends[showAnimation]);
        // Past its end it writes nothing.
        r.rig.battle.partyGauge[3] = 777;
        EXPECT_EQ(s->Update(91), 0);
        EXPECT_EQ(r.rig.battle.partyGauge[3], 777);
    }
    EXPECT_TRUE(std::equal(ends[0], ends[0] + 12, ends[1]));
}

TEST(EnemySkills376To377, StillingSealWithAStrayTargetWritesNoGauge) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 7;
    for (int i = 0; i < 12; ++i) r.rig.battle.partyGauge[i] = 500;
    auto s = r.Make(376);
    EXPECT_EQ(RunToEnd(*s, 1), 90);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(r.rig.battle.partyGauge[i], 500) << i;
}

}  // namespace
