// Enemy skills 120 to 129: rows, key frames, pools, the cut directions and the cut-short path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/enemy_spell_frame.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/enemy_skill_table.h"

namespace {

// Runs enemy skills 120 to 129 on the rig and checks the traces they leave: the text of their
// drawing and sound calls, the integer records in work, and the random draws they ask for.
// SpellFrame and DrawsOf both perform the Update of the frame they are given, so a loop leading up
// to them stops one frame short. Skills with record pools get consecutive frames while the pools
// fill, because spawning and ageing happen in Update. Where a test fixes the seed, it does so
// before Make, so the choices repeat.
TEST(EnemySkills126, PlaysNoSoundOnAnyFrame) {
    EnemySkillRig r;
    auto s = r.Make(126);
    // The row's last frame is included, so a sound on the closing frame would be caught too.
    for (int f = 0; f <= EnemySkillRowOf(126).last; ++f)
        EXPECT_TRUE(Only(SpellFrame(*s, f), "PlaySoundHandle").empty()) << f;
}

TEST(EnemySkills120To129, CutsNeverRepeatTheLastThreeDirections) {
    EnemySkillRig r;
    for (uint32_t seed : {1u, 7u, 99u}) {
        SetRandomSeed(seed);
        auto s = r.Make(120);
        std::vector<int> directions;
        const int x = 356;
        for (int f = 0; f <= 200; ++f) {
            s->Update(f);
            // Cuts fall on multiples of 4 inside the window, from 32 to 120, which makes (120 -
            // 32) / 4 + 1 = 23 of them.
            if (InWindow(f, 30, 120) && f % 4 == 0) {
                const int32_t* rec = &s->work[4 * (f / 2)];
                EXPECT_EQ(rec[0], 2);  // spawned and drawn once
                // Directions are eighths of a turn stored in degrees. The division drops any
                // remainder, so the next check proves the angle was an exact multiple of 45.
                const int d = rec[3] / 45;
                EXPECT_EQ(rec[3], 45 * d);
                const int dx[8] = {0, 66, 100, 66, 0, -66, -100, -66};
                EXPECT_EQ(rec[1], x + dx[d]);
                directions.push_back(d);
            }
        }
        ASSERT_EQ(directions.size(), 23u);
        // The skill's history of three starts as zeros, so direction 0 is barred from the first
        // cut although nothing has been cut yet.
        EXPECT_NE(directions[0], 0);
        for (size_t i = 0; i < directions.size(); ++i) {
            for (size_t back = 1; back <= 3 && back <= i; ++back) {
                EXPECT_NE(directions[i], directions[i - back]) << "cut " << i;
            }
        }
    }
}

TEST(EnemySkills120To129, ACutRedrawsItsDirectionWhileItRepeatsOneOfTheLastThree) {
    EnemySkillRig r;
    SetRandomSeed(2);
    auto s = r.Make(120);
    for (int f = 0; f < 32; ++f) s->Update(f);
    // Seed 2 draws 0, 7, 5, 0, 6. Frame 32: 0 repeats the zeros the skill starts with, so it draws
    // again: 7, cut at (356 - 66, 406 - 66) along 315 degrees. Frame 36: 5, at (290, 472), 225. Frame 40:
    // 0 is still one of the last three (0, 7, 5), then 6: at (356 - 100, 406), 270.
    const struct {
        int frame;
        std::vector<int> draws;
        int x, y, angle;
    } cuts[] = {{32, {0, 7}, 290, 340, 315}, {36, {5}, 290, 472, 225}, {40, {0, 6}, 256, 406, 270}};
    for (const auto& c : cuts) {
        // Steps through the three frames between cuts and leaves the cut's own frame to DrawsOf.
        // For the first cut these are 29 to 31, which have already run, so the guard skips them;
        // running them twice would age the state again.
        for (int f = c.frame - 3; f < c.frame; ++f) {
            if (f >= 32) s->Update(f);
        }
        const Draws d = DrawsOf(*s, c.frame);
        // A draw with bound 7 yields 0 to 7 inclusive. Comparing the whole list also fixes how
        // many draws were made, so a needless redraw would fail.
        EXPECT_EQ(d.bounds, std::vector<int>(c.draws.size(), 7)) << c.frame;
        EXPECT_EQ(d.values, c.draws) << c.frame;
        const int32_t* rec = &s->work[4 * (c.frame / 2)];
        EXPECT_EQ((std::vector<int>(rec, rec + 4)), (std::vector<int>{2, c.x, c.y, c.angle})) << c.frame;
    }
}

TEST(EnemySkills120To129, GaleStreaksLiveSixtyFramesAndSlashesThirty) {
    EnemySkillRig r;
    auto s = r.Make(121);
    for (int f = 0; f <= 180; ++f) s->Update(f);
    EXPECT_EQ(s->work[0], 61);              // pool A record 0: drawn for ages 1..60
    EXPECT_EQ(s->work[3000], 61);           // pool B record 0
    EXPECT_EQ(s->work[6000], 31);           // the first slash
    // Slashes start every sixth frame from 30, so the twelfth falls on 30 + 6 * 11 = 96. Drawn for
    // ages 1 to 30, it has come to rest at 31 by frame 180.
    EXPECT_EQ(s->work[6000 + 3 * 11], 31);  // the twelfth, spawned on 96
    EXPECT_EQ(s->work[6000 + 3 * 12], 0);
    EXPECT_EQ(s->work[7000 + 3 * 5], 32);  // the sixth gust, spawned on 150, drawn 31 times
    // The third int drops by 12 per draw and is not held at zero: 255 - 372 = -117.
    EXPECT_EQ(s->work[7000 + 3 * 5 + 2], 255 - 12 * 31);
}

TEST(EnemySkills120To129, PetalsKeepFallingAndStreaksAreOpaque) {
    EnemySkillRig r;
    auto s = r.Make(122);
    for (int f = 0; f < 200; ++f) s->Update(f);
    const std::vector<std::string> f200 = SpellFrame(*s, 200);
    const std::vector<std::string> stretched = Only(f200, "DrawGraphStretched");
    EXPECT_EQ(stretched.size(), 303u);  // every streak ever spawned, still ageing
    // The streaks come right after a reset: nothing blends them.
    size_t first = 0;
    while (f200[first].rfind("DrawGraphStretched", 0) != 0) ++first;
    EXPECT_EQ(f200[first - 1], None());
    int petals = 0;
    // Petals are told apart from other rotated pictures by scale 0.8 and angle 0. The digits must
    // be spelled out because the recorded text carries the double at 17 significant digits.
    for (const std::string& c : Only(f200, "DrawGraphRotated"))
        petals += c.find("0.80000000000000004, 0, g") != std::string::npos;
    EXPECT_EQ(petals, 250);
}

TEST(EnemySkills120To129, BracingAndVorticesKeyFrames) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 2;
    auto brace = r.Make(123);
    // The g0 picture shrinks with its age from frame 30, 8.5 - 0.2 * 30 = 2.5, while g1 grows from
    // frame 50, 0.05 * 10 + 0.2 = 0.7.
    EXPECT_EQ(SpellFrame(*brace, 60),
              (std::vector<std::string>{Blend(1, 170), Screen("black", 1), None(), Add(150),
                                        Rot(380, 140, 8.5 - 0.2 * 30, 0, "g0"), Add(195),
                                        Rot(380, 140, 0.05 * 10 + 0.2, 0, "g1"), Play(2), None()}));
    auto cold = r.Make(124);
    auto heat = r.Make(129);
    const std::vector<std::string> c30 = SpellFrame(*cold, 30);
    const std::vector<std::string> h30 = SpellFrame(*heat, 30);
    EXPECT_EQ(std::vector<std::string>(c30.begin(), c30.begin() + 8),
              (std::vector<std::string>{Blend(1, 17), Screen("black", 1), None(), Add(17), Tint(0, 0, 255),
                                        Screen("gray", 1), Tint(255, 255, 255), None()}));
    // Skill 129 opens with the same calls as 124 after its veil, but tinted red instead of blue
    // and with no black screen first.
    EXPECT_EQ(
        std::vector<std::string>(h30.begin(), h30.begin() + 5),
        (std::vector<std::string>{Add(17), Tint(255, 0, 0), Screen("gray", 1), Tint(255, 255, 255), None()}));
    EXPECT_EQ(Only(c30, "DrawGraphRotated").size(), 1u);
    // One picture spawns every second frame. On 91 the one from 52 has age 40 and is the oldest
    // still drawn, so 52 to 90 leaves twenty.
    for (int f = 31; f <= 90; ++f) cold->Update(f);
    EXPECT_EQ(Only(SpellFrame(*cold, 91), "DrawGraphRotated").size(),
              20u);  // spawned 52..90; the older ones rest past age 40
}

TEST(EnemySkills120To129, BindingRingsAndMotes) {
    EnemySkillRig r;
    auto s = r.Make(125);
    EXPECT_EQ(SpellFrame(*s, 20), (std::vector<std::string>{Play(2), None()}));
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    EXPECT_EQ(f30[0], Blend(1, 17));
    EXPECT_EQ(f30[1], Screen("black", 1));
    // Only the start of the call is matched, which fixes the blend mode and leaves its value open.
    EXPECT_EQ(f30[2].rfind("SetBlendMode(2, ", 0), 0u);  // no reset between the veil and the motes
    for (int f = 31; f <= 50; ++f) s->Update(f);
    for (int k = 0; k < 5; ++k) {
        const int32_t* ring = &s->work[1000 + 5 * k];
        EXPECT_GT(ring[0], 0) << k;
        EXPECT_EQ(ring[1], 356);
        EXPECT_TRUE(ring[4] >= 12 && ring[4] <= 32);
    }
    EXPECT_EQ(s->work[1000 + 5 * 5], 0);
    EXPECT_EQ(Only(SpellFrame(*s, 51), "DrawGraphWarped").size(), 5u);
}

TEST(EnemySkills120To129, TwinFangsSecondBurstIsTurnedAboutFrame54) {
    EnemySkillRig r;
    auto s = r.Make(127);
    const std::vector<std::string> f50 = SpellFrame(*s, 50);
    const std::vector<std::string> spins = Only(f50, "DrawGraphRotated");
    ASSERT_EQ(spins.size(), 7u);
    EXPECT_EQ(spins[3], Rot(376, 1786 - 1500, 1, 0, "g0"));
    // Scale and angle run on different clocks: the second burst grows from frame 44 but passes
    // angle zero on 54. Its two layers turn opposite ways, here -0.4 and 0.4, whereas the first
    // burst takes both from frame 34.
    EXPECT_EQ(spins[4], Rot(376, 426, 0.12 * 6 + 0.4, 0.1 * (50 - 54), "g1"));
    EXPECT_EQ(spins[5], Rot(376, 426, 0.15 * 6 + 0.3, 0.1 * (54 - 50), "g1"));
    EXPECT_EQ(spins[0], Rot(328, 378, 0.12 * 16 + 0.4, 0.1 * 16, "g1"));
}

TEST(EnemySkills120To129, DivingStrikeKeyFrame) {
    EnemySkillRig r;
    auto s = r.Make(128);
    EXPECT_EQ(SpellFrame(*s, 25), (std::vector<std::string>{Play(0), None()}));
    // The impact layers g2 and g3 are 5 frames old, counted from 35. The blend value 400 is above
    // 255 and reaches the call unclamped.
    EXPECT_EQ(SpellFrame(*s, 40),
              (std::vector<std::string>{
                  Blend(1, 170), Screen("black", 1), None(), Add(400), Rot(356, 400, 1.4, 1.57, "g0"),
                  Add(100), Rot(356, 500, 1, 1.57, "g1"), Add(155), Rot(356, 406, 0.3 * 5 + 3, 0, "g2"),
                  Add(55), Rot(356, 406, 0.8 * 5 + 3, 1.57, "g3"), Add(80), Screen("white", 1), None()}));
}

}  // namespace
