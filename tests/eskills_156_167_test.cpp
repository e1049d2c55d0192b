// Enemy skills 156 to 167 (those built): rows, caster-scaled poison, shared timelines, pools and the
// cut-short path.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "battle/enemy.h"
#include "battle/enemy_spell_frame.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"

namespace {

// Checks skills 156 to 167 by what they set when made, the calls they record and the records they
// fill. Record tests step the frames in order and count the positive first ints; the glow test
// runs two skills in step and compares everything but their sounds. The random pools are checked
// by counts and allowed values.
TEST(EnemySkills156To167, PoisonScalesWithTheCastersLevel) {
    EnemySkillRig r;
    r.rig.battle.enemy[2] = new CEnemy();
    r.rig.battle.enemy[2]->level = 9;
    // Make already fixes the poison, so the level has to be set before it. At level 9, 180 comes
    // to 20 a level and 144 to 16.
    EXPECT_EQ(r.Make(161)->ailment[0], 180);
    EXPECT_EQ(r.Make(162)->ailment[0], 144);
    EXPECT_EQ(r.Make(167)->ailment[0], 0);
}

// The drops' scale is size div 10: 0 below 10, 1 from 10 to 17.
TEST(EnemySkills156To167, RainDropsScaleByWholeTenths) {
    EnemySkillRig r;
    auto s = r.Make(157);
    for (int f = 0; f <= 90; ++f) s->Update(f);
    const std::vector<std::string> f91 = SpellFrame(*s, 91);
    int drawn = 0;
    for (const std::string& c : Only(f91, "DrawGraphRotated")) {
        if (c.find("g1") == std::string::npos) continue;
        ++drawn;
        double scale = -1;
        // Skips x and y and reads the scale; the starting -1 makes a failed parse fail the check
        // below.
        std::sscanf(c.c_str(), "DrawGraphRotated(%*d, %*d, %lf", &scale);
        EXPECT_TRUE(scale == 0.0 || scale == 1.0) << c;
    }
    // A drop of scale 0 still makes its draw call, so the count does not hang on the random sizes.
    EXPECT_EQ(drawn, 61);
    EXPECT_EQ(Only(f91, "SetBlendMode")[4].rfind("SetBlendMode(3, ", 0), 0u);  // drained: subtractive
}

TEST(EnemySkills156To167, GlowOf159IsTheGlowOf151WithItsOwnSounds) {
    EnemySkillRig r;
    auto def = r.Make(159);
    auto mnd = r.Make(151);
    for (int f = 0; f <= 100; ++f) {
        std::vector<std::string> a = SpellFrame(*def, f);
        std::vector<std::string> b = SpellFrame(*mnd, f);
        // Taken before the sounds are erased from both lists, since the rest must match call for
        // call.
        const std::vector<std::string> playsA = Only(a, "PlaySoundHandle");
        std::erase_if(a, [](const std::string& c) { return c.rfind("PlaySoundHandle", 0) == 0; });
        std::erase_if(b, [](const std::string& c) { return c.rfind("PlaySoundHandle", 0) == 0; });
        EXPECT_EQ(a, b) << f;
        if (f == 60) {
            EXPECT_EQ(playsA, (std::vector<std::string>{Play(2)}));
        }
        if (f == 40 || f == 50) {
            EXPECT_TRUE(playsA.empty());
        }
    }
}

TEST(EnemySkills156To167, SlashesFillRecordsByHalfTheirFrame) {
    EnemySkillRig r;
    auto s = r.Make(163);
    for (int f = 0; f <= 80; ++f) s->Update(f);
    // A slash every three frames gives this pattern: offsets 0, 3, 6, ... 18 halve to 0, 1, 3, 4,
    // 6, 7, 9, leaving 2, 5 and 8 empty.
    const int used[10] = {1, 1, 0, 1, 1, 0, 1, 1, 0, 1};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s->work[3 * i] > 0 ? 1 : 0, used[i]) << i;
}

TEST(EnemySkills156To167, SporesTwoAFrameAndStabsThirtySparksEach) {
    EnemySkillRig r;
    auto spores = r.Make(162);
    for (int f = 0; f <= 140; ++f) spores->Update(f);
    int live = 0;
    for (int i = 0; i < 300; ++i) live += spores->work[7 * i] > 0 ? 1 : 0;
    EXPECT_EQ(live, 168);
    auto stabs = r.Make(161);
    for (int f = 0; f <= 40; ++f) stabs->Update(f);
    int sparks = 0;
    // The sparks start at int 100, 7 ints each; 60 means two stabs by frame 40.
    for (int i = 0; i < 300; ++i) sparks += stabs->work[100 + 7 * i] > 0 ? 1 : 0;
    EXPECT_EQ(sparks, 60);
}

}  // namespace
