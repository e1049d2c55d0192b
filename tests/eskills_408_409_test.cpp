// Enemy skills 408 and 409: rows, the spiral vortex about the caster on its key frames, its particles
// leaving the screen, the orbiting ring, and what sets 409 apart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

int LiveRecords(const CSpell& s, int base, int stride, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += s.work[base + stride * i] > 0 ? 1 : 0;
    return n;
}

TEST(EnemySkills408To409, EachHasANameOfItsOwn) {
    EXPECT_STRNE(EnemySkillName(408), EnemySkillName(409));
}

// 408 on frame 30 about the caster in slot 2 at (380, 140): twenty particles of each spiral, the ring
// of ten, and the opening sounds.
TEST(EnemySkills408To409, VortexFirstFrame) {
    EnemySkillRig r;
    auto s = r.Make(408);
    const std::vector<std::string> calls = SpellFrame(*s, 30);
    std::vector<std::string> want = Veil(17);
    using Points = std::vector<std::pair<int, int>>;
    auto spiral = [&](const Points& points, double scale) {
        for (const auto& [x, y] : points) {
            want.push_back(Add(255));
            want.push_back(Rot(x, y, scale, 0, "g0"));
            want.push_back(Rot(x, y, scale, 0, "g0"));
        }
    };
    // Twenty points 18 degrees apart on the circle of radius 100 about (380, 140), from 30 degrees: the
    // first at (380 + 86.62, 140 + 49.98). The inner spiral starts 10800 degrees back, which with pi
    // taken as 3.14 is not a whole number of turns: its points stand a little further round.
    spiral({{466, 189}, {446, 214}, {420, 231}, {390, 239}, {359, 237}, {330, 226}, {305, 207},
            {288, 180}, {280, 150}, {282, 119}, {293, 90},  {312, 65},  {339, 48},  {369, 40},
            {400, 42},  {429, 53},  {454, 72},  {471, 99},  {479, 129}, {477, 160}},
           0.35);
    spiral({{461, 198}, {439, 220}, {411, 234}, {380, 239}, {350, 235}, {322, 221}, {299, 199},
            {285, 171}, {280, 141}, {284, 110}, {298, 82},  {320, 59},  {348, 45},  {378, 40},
            {409, 44},  {437, 58},  {460, 80},  {474, 107}, {479, 138}, {475, 169}},
           0.5);
    // The ring: ten points 36 degrees apart on the same circle.
    const Points ring = {{480, 140}, {460, 198}, {410, 235}, {349, 235}, {299, 198},
                         {280, 140}, {298, 81},  {348, 44},  {410, 44},  {460, 80}};
    for (const auto& [x, y] : ring) {
        want.push_back(Add(1600));
        want.push_back(Rot(x, y, 0.7, 0.1 * 30, "g0"));
        want.push_back(Rot(x, y, 0.7, 0.1 * 30, "g0"));
    }
    for (const std::string& c : {Play(0), Play(1), Play(2), Play(3), None()}) want.push_back(c);
    EXPECT_EQ(calls, want);
    // The first outer particle has moved 24 px along 30 degrees and turned by 4; the inner by -4.
    EXPECT_EQ(s->work[1], 466 + 20);  // cos(30 deg) * 24 = 20.79
    EXPECT_EQ(s->work[3], 34);
    EXPECT_EQ(s->work[3600 + 3], 30 - 10800 - 4);
}

// The ring stands still on 30 and 31 and moves 9 degrees a frame from 32; odd frames spawn nothing,
// and nothing is spawned from 90 on.
TEST(EnemySkills408To409, VortexRingAndSpawnFrames) {
    EnemySkillRig r;
    auto s = r.Make(408);
    s->Update(30);
    const int outer30 = LiveRecords(*s, 0, 6, 500);
    const std::vector<std::string> f31 = Only(SpellFrame(*s, 31), "DrawGraphRotated");
    EXPECT_EQ(LiveRecords(*s, 0, 6, 500), outer30) << "odd frame";
    EXPECT_EQ(f31[f31.size() - 20], Rot(480, 140, 0.7, 0.1 * 31, "g0"));
    const std::vector<std::string> f32 = Only(SpellFrame(*s, 32), "DrawGraphRotated");
    EXPECT_EQ(f32[f32.size() - 20],
              Rot(478, 155, 0.7, 0.1 * 32, "g0"));  // 9 degrees round: (380 + 98.77, 140 + 15.64)
    for (int f = 33; f < 90; ++f) s->Update(f);
    const int at89 = LiveRecords(*s, 0, 6, 500) + LiveRecords(*s, 3600, 6, 400);
    s->Update(90);
    EXPECT_LE(LiveRecords(*s, 0, 6, 500) + LiveRecords(*s, 3600, 6, 400), at89);
    EXPECT_LT(LiveRecords(*s, 0, 6, 500), 500);
    EXPECT_LT(LiveRecords(*s, 3600, 6, 400), 400);
    // The ring fades: full up to 97, gone at 110, and its records stay.
    for (int f = 91; f < 110; ++f) s->Update(f);
    EXPECT_EQ(Only(SpellFrame(*s, 110), "SetBlendMode").back(), None());
    EXPECT_EQ(LiveRecords(*s, 3200, 4, 10), 10);
}

// A caster at the screen's edge: a particle spawned outside is drawn once and freed after its move.
TEST(EnemySkills408To409, VortexParticlesOutsideAreDrawnOnce) {
    EnemySkillRig r;
    r.rig.battle.enemyPos[2] = {620, 20};
    auto s = r.Make(408);
    // The first one starts at 30 degrees, at (706, 69) (with 3.14 for pi the sine falls just short of a
    // half), and moves further right.
    const std::vector<std::string> spins = Only(SpellFrame(*s, 30), "DrawGraphRotated");
    EXPECT_EQ(spins[0], Rot(706, 69, 0.35, 0, "g0"));
    EXPECT_EQ(spins[1], Rot(706, 69, 0.35, 0, "g0"));
    EXPECT_EQ(s->work[0], 0);
    EXPECT_EQ(s->work[1], 706 + 20) << "moved, then freed";  // cos(30 deg) * 24 = 20.79
    // Twenty drawn of each spiral and the ring, whatever stands outside.
    EXPECT_EQ(spins.size(), 2u * (20 + 20 + 10));
    // Only those still inside are drawn again.
    const int live = LiveRecords(*s, 0, 6, 500) + LiveRecords(*s, 3600, 6, 400);
    EXPECT_LT(live, 40);
    EXPECT_EQ(Only(SpellFrame(*s, 31), "DrawGraphRotated").size(), 2u * (live + 10));
}

// 409 swells its particles by a hundredth a frame and adds a third sound to its repeated cue.
TEST(EnemySkills408To409, SpiralTempestGrowsAndSounds) {
    EnemySkillRig r;
    auto s = r.Make(409);
    for (int f = 0; f < 34; ++f) s->Update(f);
    const std::vector<std::string> f34 = SpellFrame(*s, 34);
    const std::vector<std::string> spins = Only(f34, "DrawGraphRotated");
    EXPECT_NE(spins.front().find(", " + Num(0.35 + 0.01 * 4) + ", "), std::string::npos) << spins.front();
    EXPECT_EQ(Only(f34, "PlaySoundHandle"), (std::vector<std::string>{Play(2), Play(3), Play(4)}));
    EXPECT_TRUE(Only(SpellFrame(*s, 35), "PlaySoundHandle").empty());
    for (int f = 36; f < 98; ++f) s->Update(f);
    EXPECT_EQ(Only(SpellFrame(*s, 98), "PlaySoundHandle").size(), 3u);
    s->Update(99);
    s->Update(100);
    s->Update(101);
    EXPECT_TRUE(Only(SpellFrame(*s, 102), "PlaySoundHandle").empty());
}

}  // namespace
