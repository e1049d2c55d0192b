// Enemy skills 130 to 142: rows, key frames, spawn rhythms, the growing fire chains and the cut-short path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/enemy.h"
#include "battle/enemy_spell_frame.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "support/enemy_skill_rig.h"

namespace {

// Runs skills 130 to 142 frame by frame on a fresh rig and compares what comes out. SpellFrame
// runs one frame and returns its calls as strings, which Only narrows to one kind; a bare Update
// serves where just the state matters. That state is the integer array work, cut into records of
// 3, 4 or 8 ints depending on the skill, and the counting tests take a positive first int as a
// used record. Pools fill as frames pass, so those tests step the frames one by one.
TEST(EnemySkills130To142, ShellClosesOnTheCaster) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    auto s = r.Make(130);
    EXPECT_EQ(Only(SpellFrame(*s, 55), "DrawGraphRotated"),
              (std::vector<std::string>{Rot(510, 170, 4.0 - 0.1 * 25, 0, "g0"),
                                        Rot(510, 170, 4.3 - 0.1 * 15, 0, "g0"),
                                        Rot(510, 170, 4.6 - 0.1 * 5, 0, "g0")}));
    // The first two have stopped at 1.0 and 1.3, where shrinking on would give 4.0 - 4.5 = -0.5
    // and 4.3 - 3.5 = 0.8; the third is still closing, at 2.1.
    EXPECT_EQ(Only(SpellFrame(*s, 75), "DrawGraphRotated"),
              (std::vector<std::string>{Rot(510, 170, 1.0, 0, "g0"), Rot(510, 170, 1.3, 0, "g0"),
                                        Rot(510, 170, 4.6 - 0.1 * 25, 0, "g0")}));
}

TEST(EnemySkills130To142, TideWallOnOccupiedEnemySlotsOnly) {
    EnemySkillRig r;
    r.rig.battle.enemy[0] = new CEnemy();
    r.rig.battle.enemy[2] = new CEnemy();
    auto s = r.Make(131);
    const std::vector<std::string> spins = Only(SpellFrame(*s, 40), "DrawGraphRotated");
    ASSERT_EQ(spins.size(), 4u);
    // Two spins per occupied slot, so entries 0 and 2 are the first spin of each enemy.
    EXPECT_EQ(spins[0], Rot(120, 160, 5.4 - 0.1 * 10, 0.2 * 40, "g1"));
    EXPECT_EQ(spins[2], Rot(380, 140, 5.4 - 0.1 * 10, 0.2 * 40, "g1"));
    const std::vector<std::string> f90 = SpellFrame(*s, 90);
    EXPECT_EQ(Only(f90, "DrawGraphRotated").size(), 4u);
    EXPECT_EQ(Only(f90, "DrawGraphAt").back(), Screen("white", 1));
}

TEST(EnemySkills130To142, GustImpactsOnlyOnOccupiedCards) {
    EnemySkillRig r;
    r.rig.SetFront(0, 255, 2, 255);
    auto s = r.Make(132);
    EXPECT_EQ(SpellFrame(*s, 25), (std::vector<std::string>{Play(1), None()}));
    for (int f = 26; f <= 70; ++f) s->Update(f);
    // Empty cards leave gaps: a record keeps its place instead of moving up, so the odd ones stay
    // at 0.
    const int want[12] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    for (int rec = 0; rec < 12; ++rec) EXPECT_EQ(s->work[3 * rec] > 0 ? 1 : 0, want[rec]) << rec;
}

TEST(EnemySkills130To142, ElevenStarsWithTheirSounds) {
    EnemySkillRig r;
    auto s = r.Make(135);
    std::vector<int> soundFrames;
    for (int f = 0; f <= 160; ++f) {
        const std::vector<std::string> plays = Only(SpellFrame(*s, f), "PlaySoundHandle");
        if (plays.size() == 2 && plays[0] == Play(1)) soundFrames.push_back(f);
    }
    EXPECT_EQ(soundFrames, (std::vector<int>{32, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112}));
    EXPECT_GT(s->work[3 * 10], 0);
    EXPECT_EQ(s->work[3 * 11], 0);
}

TEST(EnemySkills130To142, RingsCollapseThroughZeroOnFrame111) {
    EnemySkillRig r;
    auto s = r.Make(136);
    for (int f = 0; f < 111; ++f) s->Update(f);
    const std::vector<std::string> f111 = Only(SpellFrame(*s, 111), "DrawGraphRotated");
    ASSERT_EQ(f111.size(), 5u);
    for (int k = 0; k < 3; ++k)
        EXPECT_NE(f111[k].find("DrawGraphRotated(320, 180, 0, "), std::string::npos) << k;
    const std::vector<std::string> f112 = Only(SpellFrame(*s, 112), "DrawGraphRotated");
    // The scale runs on below zero without a clamp: -41 / 200 = -0.205.
    EXPECT_EQ(f112[0], Rot(320, 180, -41 / 200.0, 0.1 * 112, "g0"));
}

TEST(EnemySkills130To142, FireChainsGrowEveryThreeFrames) {
    EnemySkillRig r;
    auto s = r.Make(140);
    for (int f = 0; f <= 130; ++f) s->Update(f);
    // Counts links from a chain's first record up to the first unused one; the chains start 300
    // records apart.
    auto chainLength = [&](int first) {
        int n = 0;
        while (s->work[4 * (first + n)] > 0) ++n;
        return n;
    };
    // One link on the starting frame, then one every third: 1 + 100 / 3 = 34, and 31 and 27 for
    // the later chains.
    EXPECT_EQ(chainLength(0), 1 + (130 - 30) / 3);
    EXPECT_EQ(chainLength(300), 1 + (130 - 40) / 3);
    EXPECT_EQ(chainLength(600), 1 + (130 - 52) / 3);
    // The first chain's links 1 to 9: each 38 px on from 60, each one larger than the one before from 12.
    const int xs[9] = {98, 136, 174, 212, 250, 288, 326, 364, 402};
    for (int n = 1; n < 10; ++n) {
        EXPECT_EQ(s->work[4 * n + 1], xs[n - 1]) << n;
        EXPECT_EQ(s->work[4 * n + 3], 12 + n) << n;
    }
}

TEST(EnemySkills130To142, ShardsFlyOnAfterTheirLifeRunsOut) {
    EnemySkillRig r;
    auto s = r.Make(137);
    for (int f = 0; f <= 100; ++f) s->Update(f);
    for (int i = 0; i < 30; ++i) {
        const int32_t* p = &s->work[8 * i];
        EXPECT_TRUE(p[6] == 1 || p[6] == -1);
        EXPECT_LT(p[7], 0);  // 51 frames taken from a life of 20..50
        EXPECT_TRUE(p[3] == 0 || (p[3] >= -6 && p[3] <= 6));
    }
}

TEST(EnemySkills130To142, SlashImpactsOnTheirFour) {
    EnemySkillRig r;
    auto s = r.Make(141);
    std::vector<int> spawned;
    for (int f = 0; f <= 90; ++f) {
        s->Update(f);
        for (int k = 0; k < 4; ++k) {
            // The counter reads 2 after the frame that spawns the record. Comparing the list's
            // size with k takes each impact once and only in record order.
            if (s->work[3 * k] == 2 && static_cast<int>(spawned.size()) == k) spawned.push_back(f);
        }
    }
    EXPECT_EQ(spawned, (std::vector<int>{35, 39, 47, 51}));
}

}  // namespace
