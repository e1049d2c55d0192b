// Enemy skills 144 to 155 (those built): rows, the tinted swirl family, the falling orbs, shared
// timelines and the cut-short path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/enemy_spell_frame.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"

namespace {

// Checks skills 144 to 155 through their recorded calls and their work arrays. Key-frame tests ask
// a new skill for a single frame, which works where the picture follows from the frame number
// alone; pool tests first step through the frames that spawn the records. Where two skills share
// an animation, both are run side by side and their calls compared. Random placement is checked by
// ranges, or made repeatable by setting the seed.
TEST(EnemySkills144To155, TintedSwirlsSpawnTheirRingsAndWashFirst) {
    EnemySkillRig r;
    struct Case {
        int id, r, g, b, rings, sounds;
    } cases[] = {{144, 255, 0, 0, 21, 5},
                 {152, 255, 220, 0, 31, 3},
                 {153, 60, 255, 0, 31, 3},
                 {154, 100, 0, 255, 31, 4},
                 {155, 0, 255, 255, 31, 3}};
    for (const Case& c : cases) {
        auto s = r.Make(c.id);
        EXPECT_EQ(SpellFrame(*s, 10),
                  (std::vector<std::string>{Tint(c.r, c.g, c.b), None(), Tint(255, 255, 255), None()}));
        // The gray wash comes before the rings and inside the skill's tint, which is then set back
        // to white so that it does not colour later draws.
        const std::vector<std::string> f30 = SpellFrame(*s, 30);
        EXPECT_EQ(std::vector<std::string>(f30.begin(), f30.begin() + 5),
                  (std::vector<std::string>{Tint(c.r, c.g, c.b), Add(17), Screen("gray", 1), None(),
                                            Tint(255, 255, 255)}));
        EXPECT_EQ(Only(f30, "PlaySoundHandle").size(), static_cast<size_t>(c.sounds));
        for (int f = 31; f <= 110; ++f) s->Update(f);
        int rings = 0;
        for (int i = 0; i < 50; ++i) rings += s->work[2 * i] > 0 ? 1 : 0;
        EXPECT_EQ(rings, c.rings) << c.id;
        // 144 leaves out every third record: of 0 to 30, the ten records 2, 5, ... 29 stay empty,
        // which gives 31 - 10 = 21 rings and still reaches record 30.
        if (c.id == 144) {
            EXPECT_GT(s->work[2 * 1], 0);
            EXPECT_EQ(s->work[2 * 2], 0);  // records 0, 1, 3, 4, ...
            EXPECT_GT(s->work[2 * 30], 0);
        }
    }
}

TEST(EnemySkills144To155, OrbsFallOnTheEnemyPositionOfTheTargetSlot) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;  // no enemy stands in slot 3; its position is used all the same
    for (int id : {146, 149}) {
        auto s = r.Make(id);
        const std::vector<std::string> f40 = Only(SpellFrame(*s, 40), "DrawGraphRotated");
        ASSERT_EQ(f40.size(), 1u);
        // Ten frames into the fall: the orb is 216 px above the enemy position and has shrunk from
        // 2.0 to 1.6, while its turn counts from frame 0.
        EXPECT_EQ(f40[0], Rot(510, 170 - 220 + 4, 2.0 - 0.04 * 10, 0.14 * 40, "g0"));
        const std::vector<std::string> f70 = SpellFrame(*s, 70);
        // Both skills share the fall, but at frame 70 skill 149 adds a second stretched picture
        // and ten more rotated ones.
        EXPECT_EQ(Only(f70, "DrawGraphStretched").size(), id == 146 ? 1u : 2u);
        EXPECT_EQ(Only(f70, "DrawGraphRotated").size(), id == 146 ? 3u : 13u);
        if (id == 149) {
            EXPECT_EQ(Only(f70, "DrawGraphStretched")[1], Stretch(600, 170 - 320, 420, 290, "g3"));
        }
    }
}

TEST(EnemySkills144To155, NumbingTouchSpawnsFortyMotes) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 2;
    auto s = r.Make(145);
    for (int f = 0; f <= 110; ++f) s->Update(f);
    int motes = 0;
    for (int i = 0; i < 1000; ++i) motes += s->work[4 * i] > 0 ? 1 : 0;
    EXPECT_EQ(motes, 40);
    for (int i = 0; i < 40; ++i) {
        const int x0 = 212 + 228;
        // The bounds allow a start up to 60 px right of x0 and a drift of 2 px a frame either way
        // for 40 frames: 360 to 580.
        EXPECT_GE(s->work[4 * i + 2], x0 - 2 * 40);
        EXPECT_LE(s->work[4 * i + 2], x0 + 60 + 2 * 40);
    }
}

// 150 draws 113's mist with its own pictures: the same calls, frame by frame, under the same seed.
TEST(EnemySkills144To155, HushingMistIsThePoisonMist) {
    EnemySkillRig r;
    auto mist = r.Make(150);
    auto poison = r.Make(113);
    for (int f = 0; f <= 140; f += 7) {
        // Seeding again before each call gives both skills the same random numbers; without it the
        // second would go on from where the first stopped.
        SetRandomSeed(500 + f);
        const std::vector<std::string> a = SpellFrame(*mist, f);
        SetRandomSeed(500 + f);
        const std::vector<std::string> b = SpellFrame(*poison, f);
        EXPECT_EQ(a, b) << f;
    }
}

TEST(EnemySkills144To155, CalmingGlowKeyFrame) {
    EnemySkillRig r;
    auto s = r.Make(151);
    // The three g1 rings run 10 frames apart and are all past zero by now: 3 - 5.5 = -2.5, then
    // -1.5 and -0.5. The negative scales are passed on as they are.
    EXPECT_EQ(SpellFrame(*s, 85),
              (std::vector<std::string>{Blend(1, 170), Screen("black", 1), None(), Add(180),
                                        Rot(320, 180, 1, 0.12 * 85, "g0"), Add(180),
                                        Rot(320, 180, 3 - 0.1 * 55, -0.12 * 85, "g1"), Add(180),
                                        Rot(320, 180, 3 - 0.1 * 45, -0.12 * 85, "g1"), Add(180),
                                        Rot(320, 180, 3 - 0.1 * 35, -0.12 * 85, "g1"), None()}));
}

TEST(EnemySkills144To155, CornerBoltsStayInTheirTriangles) {
    EnemySkillRig r;
    for (uint32_t seed : {3u, 8u, 21u}) {
        SetRandomSeed(seed);
        auto s = r.Make(147);
        for (int f = 0; f <= 90; ++f) s->Update(f);
        for (int c = 0; c < 15; ++c) {
            const int32_t* b = &s->work[4 * c];
            ASSERT_GT(b[0], 0) << c;
            EXPECT_EQ(b[3], c % 2);
            if (c % 2 == 0) {
                EXPECT_TRUE(b[1] >= 40 && b[1] <= 280);
                // The triangle narrows to the right: at x 40 y may reach 260, at x 280 only 20.
                // The odd bolts mirror this, from 20 at x 360 to 260 at x 600.
                EXPECT_TRUE(b[2] >= 20 && b[2] <= 20 + 240 - (b[1] - 40));
            } else {
                EXPECT_TRUE(b[1] >= 360 && b[1] <= 600);
                EXPECT_TRUE(b[2] >= 20 && b[2] <= 20 + (b[1] - 360));
            }
        }
        EXPECT_EQ(s->work[4 * 15], 0);
    }
}

TEST(EnemySkills144To155, OrbitersSetOffTheirBlastsAtAgeTen) {
    EnemySkillRig r;
    auto s = r.Make(148);
    // Ages grow by one per update, so no frame may be skipped here. The blasts have their own
    // records from int 1000 on.
    for (int f = 0; f <= 38; ++f) s->Update(f);
    EXPECT_EQ(s->work[1000], 0);  // the first orbiter (spawned on 30) is 9 frames old
    const std::vector<std::string> f39 = SpellFrame(*s, 39);
    EXPECT_EQ(s->work[1000], 2);  // set off and drawn once
    EXPECT_EQ(Only(f39, "DrawGraphAt").back(), Screen("white", 0));
    EXPECT_EQ(Only(f39, "DrawGraphRotatedAbout").size(), 4u);  // orbiters of 30, 33, 36 and 39
    EXPECT_EQ(Only(f39, "PlaySoundHandle").size(), 4u);
}

}  // namespace
