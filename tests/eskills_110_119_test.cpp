// Enemy skills 110 to 119: rows, the caster-scaled poison, key frames, pools and the cut-short path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "battle/enemy.h"
#include "battle/enemy_spell_frame.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"

namespace {

TEST(EnemySkills110To119, PoisonMistScalesWithTheCastersLevel) {
    EnemySkillRig r;
    EXPECT_EQ(r.Make(113)->ailment[0], 0);  // no caster in the slot: no strength, no fault
    r.rig.battle.enemy[2] = new CEnemy();
    r.rig.battle.enemy[2]->level = 7;
    EXPECT_EQ(r.Make(113)->ailment[0], 105);
    r.rig.battle.enemy[2]->level = 8;
    auto s = r.Make(113);
    r.rig.battle.enemy[2]->level = 50;  // read once, at construction
    EXPECT_EQ(s->ailment[0], 120);
}

TEST(EnemySkills110To119, ShadowsOnlyForSlotsOccupiedOnTheirTurn) {
    EnemySkillRig r;
    r.rig.SetFront(0, 255, 2, 3);
    auto s = r.Make(112);
    for (int f = 0; f <= 45; ++f) s->Update(f);
    r.rig.SetFront(0, 1, 2, 255);  // slot 1 joins after its turn, slot 3 leaves before its own
    for (int f = 46; f <= 60; ++f) s->Update(f);
    EXPECT_EQ(s->work[0], 32);  // slot 0, spawned on 30
    EXPECT_EQ(s->work[2], 0);   // slot 1 was empty on 40
    EXPECT_EQ(s->work[4], 12);  // slot 2, spawned on 50
    EXPECT_EQ(s->work[6], 0);   // slot 3 was empty on 60
    const std::vector<std::string> f61 = SpellFrame(*s, 61);
    EXPECT_EQ(Only(f61, "DrawGraphRotated"),
              (std::vector<std::string>{Rot(242, 426, 1, 0, "g0"), Rot(242, 426, 0.3 * 2 + 0.4, 0, "g1"),
                                        Rot(470, 426, 1, 0, "g0")}));
    EXPECT_EQ(Only(f61, "DrawGraphAt").back(), Screen("white", 0));
}

TEST(EnemySkills110To119, MistFillsExactlyTwoHundredRecords) {
    EnemySkillRig r;
    auto s = r.Make(113);
    for (int f = 0; f <= 140; ++f) s->Update(f);
    int used = 0;
    for (int i = 0; i < 1000; ++i) used += s->work[4 * i] > 0 ? 1 : 0;
    EXPECT_EQ(used, 200);
    EXPECT_GT(s->work[4 * 199], 0);
    EXPECT_EQ(s->work[4 * 200], 0);
}

TEST(EnemySkills110To119, IceFallsFromFrame32) {
    EnemySkillRig r;
    auto s = r.Make(114);
    std::vector<int> spawnFrames;
    int seen = 0;
    for (int f = 0; f <= 120; ++f) {
        s->Update(f);
        int live = 0;
        for (int i = 0; i < 100; ++i) live += s->work[4 * i] > 0 ? 1 : 0;
        if (live > seen) spawnFrames.push_back(f);
        seen = live;
    }
    EXPECT_EQ(spawnFrames, (std::vector<int>{32, 36, 40, 44, 48, 52, 56, 60, 64, 68}));
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(s->work[4 * i + 3] >= 1 && s->work[4 * i + 3] <= 6);
}

TEST(EnemySkills110To119, IcicleBurstsFillTheirRecordsWithTheirPieces) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 2;
    auto s = r.Make(116);
    const int x = 242 + 228;
    for (int f = 0; f <= 80; ++f) s->Update(f);
    const int points[3][2] = {{x - 50, 426}, {x, 386}, {x + 40, 436}};
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < 6; ++j) {
            const int32_t* p = &s->work[6 * (6 * k + j)];
            EXPECT_EQ(p[5], j + 2);
            EXPECT_GE(p[0], 1);
            if (k == 2) {  // spawned this frame, not moved yet
                EXPECT_EQ(p[1], points[k][0]);
                EXPECT_EQ(p[2], points[k][1]);
            }
        }
    }
    EXPECT_EQ(s->work[6 * 18], 0);
}

TEST(EnemySkills110To119, CrystalFieldOf85ShattersIntoShards) {
    EnemySkillRig r;
    auto s = r.Make(118);
    for (int f = 0; f <= 84; ++f) s->Update(f);
    int crystals = 0;
    for (int i = 0; i < 100; ++i) crystals += s->work[4 * i] > 0 ? 1 : 0;
    EXPECT_EQ(crystals, 85);
    // Wave 1 in its order: (-1, 0), (1, 0), (0, -1), (0, 1); wave 6 reaches past the screen.
    const int wave1[4][2] = {{240, 240}, {400, 240}, {320, 160}, {320, 320}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(s->work[4 * (1 + k) + 1], wave1[k][0]);
        EXPECT_EQ(s->work[4 * (1 + k) + 2], wave1[k][1]);
    }
    EXPECT_EQ(s->work[4 * 61 + 1], -160);  // wave 6 starts at 1 + 2 * 6 * 5
    EXPECT_EQ(s->work[4 * 62 + 1], 800);
    EXPECT_EQ(s->work[4 * 63 + 2], -240);
    for (int f = 85; f <= 118; ++f) s->Update(f);
    SetRandomSeed(1180);
    const Draws d = DrawsOf(*s, 119);
    EXPECT_EQ(s->work[0], 61);  // the centre crystal, spawned on 60, shattered on 119
    // Each shard draws |vx|, its sign and vy; seed 1180 gives 9 1 3, 10 0 0, 4 0 0, 0 1 7, 5 1 6, 2 0 7.
    EXPECT_EQ(d.bounds, (std::vector<int>{10, 1, 8, 10, 1, 8, 10, 1, 8, 10, 1, 8, 10, 1, 8, 10, 1, 8}));
    EXPECT_EQ(d.values, (std::vector<int>{9, 1, 3, 10, 0, 0, 4, 0, 0, 0, 1, 7, 5, 1, 6, 2, 0, 7}));
    // Drawn once at the centre (320, 240) in the frame of the shattering, then moved: shard 0 with vx -9
    // and vy 3 + 4 = 7 to (311, 233), its vy then 6; shard 1 (vx 10, vy 4) to (330, 236), vy 3; shard 3
    // (vx -0, vy 11) to (320, 229), vy 10; shard 5 (vx 2, vy 11) to (322, 229), vy 10.
    const auto shard = [&](int j) {
        return std::vector<int>(&s->work[1000 + 6 * j], &s->work[1000 + 6 * j + 6]);
    };
    EXPECT_EQ(shard(0), (std::vector<int>{2, 311, 233, -9, 6, 4}));
    EXPECT_EQ(shard(1), (std::vector<int>{2, 330, 236, 10, 3, 5}));
    EXPECT_EQ(shard(3), (std::vector<int>{2, 320, 229, 0, 10, 7}));
    EXPECT_EQ(shard(5), (std::vector<int>{2, 322, 229, 2, 10, 9}));
    for (int j = 0; j < 6; ++j) {
        const std::vector<int> p = shard(j);
        EXPECT_EQ(p[0], 2) << j;
        EXPECT_TRUE(std::abs(p[1] - 320) <= 10 && p[2] >= 240 - 11 && p[2] <= 240 - 4) << j;
        EXPECT_EQ(p[5], j + 4);
    }
    EXPECT_EQ(s->work[1000 + 6 * 6], 0);
}

TEST(EnemySkills110To119, RendingCutPulsesEndOnFrame75) {
    EnemySkillRig r;
    auto s = r.Make(119);
    std::vector<int> flashFrames;
    for (int f = 0; f <= 90; ++f) {
        for (const std::string& c : Only(SpellFrame(*s, f), "DrawGraphAt")) {
            if (c == Screen("white", 1)) flashFrames.push_back(f);
        }
    }
    std::vector<int> want;
    for (int f = 30; f <= 40; ++f) want.push_back(f);
    for (int f = 60; f <= 75; ++f) want.push_back(f);
    EXPECT_EQ(flashFrames, want);
}

TEST(EnemySkills110To119, MendingDiscAndRingsAreWarped) {
    EnemySkillRig r;
    auto s = r.Make(110);
    for (int f = 0; f < 50; ++f) s->Update(f);
    const std::vector<std::string> f50 = SpellFrame(*s, 50);
    const std::vector<std::string> quads = Only(f50, "DrawGraphWarped");
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NE(quads[0].find(", g0, 1)"), std::string::npos);
    EXPECT_NE(quads[1].find(", g5, 1)"), std::string::npos);
    EXPECT_EQ(Only(f50, "SetBlendMode"),
              (std::vector<std::string>{Blend(1, 170), None(), Add(128), None(), Add(12), None(), None()}));
}

}  // namespace
