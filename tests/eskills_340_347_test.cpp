// Enemy skills 340 to 347: rows, key frames, the pools each animation fills (with the animation on and
// cut short), draws under a seed, and the warped pair of 346 laid in single precision.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/seeded_frames.h"
#include "support/skill_angles.h"

namespace {

// Live records (age at least 1) of a table of `count` records of `stride` ints from work[base].
std::vector<int> LiveRecords(const CSpell& s, int base, int stride, int count) {
    std::vector<int> live;
    for (int i = 0; i < count; ++i) {
        if (s.work[base + stride * i] >= 1) live.push_back(i);
    }
    return live;
}

TEST(EnemySkills340To347, FirebirdDropsBelowTheTargetCardAndClimbsPastIt) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 2;  // card centre (470, 406)
    auto s = r.Make(340);
    EXPECT_EQ(SpellFrame(*s, 30),
              Join({Veil(17),
                    {Add(255), Rot(470, 240, 10, 1.5700000000000003, "g1"), Add(0),
                     Rot(470, 406, 0.61, 0, "g0"), Rot(470, 406, 7, 0, "g2"), Add(100), Screen("white", 1),
                     Play(0), Play(1), Play(2), Play(3), Play(4), Play(5), None()}}));
    // Twelve steps of 24, 22, ... 2 take the head 156 px below the card; then it turns.
    for (int f = 31; f <= 42; ++f) s->Update(f);
    EXPECT_EQ(s->work[1], 470);
    EXPECT_EQ(s->work[2], 562);
    EXPECT_EQ(s->work[4], -2);
    for (int f = 43; f <= 90; ++f) s->Update(f);
    EXPECT_LT(s->work[2], 0);  // gone over the top of the screen
    // One spark a frame from the head's tenth frame on: records 10 to 62.
    const std::vector<int> sparks = LiveRecords(*s, 1000, 4, 200);
    ASSERT_EQ(sparks.size(), 53u);
    EXPECT_EQ(sparks.front(), 10);
    EXPECT_EQ(sparks.back(), 62);
    EXPECT_EQ(Only(SpellFrame(*s, 40), "PlaySoundHandle"), (std::vector<std::string>{Play(6)}));
}

TEST(EnemySkills340To347, DartVolleysTurnAndCuttingShortTurnsThemOnceMore) {
    EnemySkillRig r;
    auto s = r.Make(341);
    for (int f = 0; f <= 30; ++f) s->Update(f);
    // The first volley's darts 45 degrees apart, turned 8 on from 0: the green ones one way at speed 20,
    // the plain ones the other way at 3.
    const int greenAngles[8] = {8, 53, 98, 143, 188, 233, 278, 323};
    for (int j = 0; j < 8; ++j) {
        const int* green = &s->work[6 * j];
        const int* plain = &s->work[5000 + 6 * j];
        EXPECT_EQ((std::vector<int>{green[3], green[4], green[5]}), (std::vector<int>{greenAngles[j], 20, 10}))
            << j;
        EXPECT_EQ((std::vector<int>{plain[3], plain[4], plain[5]}), (std::vector<int>{-greenAngles[j], 3, 10}))
            << j;
    }
    EXPECT_EQ(Only(SpellFrame(*s, 34), "PlaySoundHandle"), (std::vector<std::string>{Play(2), Play(3)}));
    // 25 volleys on frames 30 to 126 fill 200 records of each table.
    auto on = r.Make(341);
    EXPECT_EQ(RunToEnd(*on, 1), 150);
    EXPECT_EQ(on->work[9999], 200);
    EXPECT_EQ(on->work[9998], -200);
    EXPECT_EQ(LiveCount(*on, 0, 6, 500), 200);
    EXPECT_EQ(LiveCount(*on, 5000, 6, 500), 200);
    auto cut = r.Make(341);
    EXPECT_EQ(RunToEnd(*cut, 0), 150);
    EXPECT_EQ(cut->work[9999], 208);
    EXPECT_EQ(cut->work[9998], -208);
    EXPECT_EQ(LiveCount(*cut, 0, 6, 500), 200);
}

TEST(EnemySkills340To347, ColouredCometsShedThreeSparksOnEachOfTheirFirstFrames) {
    EnemySkillRig r;
    auto on = r.Make(342);
    EXPECT_EQ(RunToEnd(*on, 1), 110);
    EXPECT_EQ(LiveCount(*on, 0, 5, 10), 5);
    EXPECT_EQ(LiveCount(*on, 100, 6, 1000), 120);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(on->work[5 * n + 4], n) << "comet colour";
    auto cut = r.Make(342);
    EXPECT_EQ(RunToEnd(*cut, 0), 110);
    EXPECT_EQ(LiveCount(*cut, 100, 6, 1000), 123);
    // The second comet's band under its tint, then its head, on its first frame.
    auto s = r.Make(342);
    for (int f = 0; f <= 37; ++f) s->Update(f);
    const std::vector<std::string> f38 = SpellFrame(*s, 38);
    EXPECT_EQ(Only(f38, "SetDrawTint")[1], Tint(100, 255, 100));
    EXPECT_EQ(Only(f38, "PlaySoundHandle"), (std::vector<std::string>{Play(0), Play(1), Play(2)}));
}

TEST(EnemySkills340To347, ShellsBurstAndUseUpTheDebrisTableExactly) {
    EnemySkillRig r;
    auto s = r.Make(343);
    for (int f = 0; f <= 68; ++f) s->Update(f);
    EXPECT_EQ(s->work[0], 40);  // the first shell has flown its 39 frames
    EXPECT_EQ(LiveCount(*s, 70, 7, 250), 0);
    s->Update(69);
    EXPECT_EQ(LiveRecords(*s, 70, 7, 250).back(), 49);
    EXPECT_EQ(LiveCount(*s, 70, 7, 250), 50);
    for (int f = 70; f <= 150; ++f) s->Update(f);
    EXPECT_EQ(LiveCount(*s, 70, 7, 250), 250);
    EXPECT_EQ(LiveCount(*s, 5000, 2, 50), 21);  // a ring on every even frame of 70 to 110
    // The shells fly out in a fan from (320, 120) at their five angles.
    auto t = r.Make(343);
    for (int f = 0; f <= 62; ++f) t->Update(f);
    const int degrees[5] = {160, 125, 90, 55, 20};
    for (int n = 0; n < 5; ++n) EXPECT_EQ(t->work[5 * n + 3], degrees[n]) << n;
}

TEST(EnemySkills340To347, RingsAndStreaksRiseAtTheTargetSlotWhateverStandsThere) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 0;  // (120, 160); the caster stands in slot 2
    const SeededFrame sf = SeededFramesOf(r, 344, 30, 31, 344);
    // Each streak draws its age, right, left, y, slow, fast and width; one a frame from 30.
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{10, 30, 60, 30, 4, 20, 4, 10, 30, 60, 30, 4, 20, 4}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{10, 28, 9, 28, 1, 8, 4, 10, 4, 4, 8, 1, 20, 2}));
    // Streak 0 from (120 + 28 - 9, 160 + 28) = (139, 188), slow 5, fast 18, width 8, age 10 + 1 on 31:
    // (139, 188 - 18 x 11 = -10) to (147, 188 - 5 x 11 = 133), added at 255 - 10 x 11.
    // Streak 1 from (120 + 4 - 4, 160 + 8) = (120, 168), slow 5, fast 30, width 6, age 10:
    // (120, 168 - 300 = -132) to (126, 168 - 50 = 118), added at 255 - 100.
    EXPECT_EQ(sf.calls, Join({Veil(34),
                              {Add(252), Rot(120, 120, 0.65, 0, "g2"), Tint(255, 180, 180), Add(245),
                               Rot(120, 160, 0.6, 0, "g0"), None(), Tint(255, 255, 255)},
                              {Add(145), Stretch(139, -10, 147, 133, "g1"), Add(155),
                               Stretch(120, -132, 126, 118, "g1")},
                              {None(), None()}}));
    auto s = r.Make(344);
    SetRandomSeed(344);
    for (int f = 0; f <= 31; ++f) s->Update(f);
    // The streaks spawn around the slot's centre.
    for (int k = 0; k < 2; ++k) {
        EXPECT_GE(s->work[6 * k + 1], 120 - 60);
        EXPECT_LE(s->work[6 * k + 1], 120 + 30);
        EXPECT_GE(s->work[6 * k + 2], 160);
        EXPECT_LE(s->work[6 * k + 2], 190);
    }
    // The veil is gone by frame 100.
    auto v = r.Make(344);
    EXPECT_EQ(Only(SpellFrame(*v, 99), "SetBlendMode").front(), Blend(1, 17));
    EXPECT_EQ(Only(SpellFrame(*v, 100), "SetBlendMode").front(), Blend(1, 0));
}

TEST(EnemySkills340To347, SigilSwellsAndTheScreenWhitens) {
    EnemySkillRig r;
    auto s = r.Make(345);
    EXPECT_EQ(SpellFrame(*s, 100),
              Join({Veil(170),
                    {Add(128), Rot(320, 80, 1.35, 0, "g0"), Add(138),
                     Rot(320, 60, 1.25 + 0.006 * 70, 0, "g0"), Rot(320, 120, 7.4, 0, "g1"), Add(185),
                     Rot(320, 60, 1.8, 0, "g0"), Add(0), Screen("white", 1), None()}}));
    EXPECT_EQ(Only(SpellFrame(*s, 130), "SetBlendMode")[5], Blend(2, 240));
    EXPECT_EQ(Only(SpellFrame(*s, 60), "PlaySoundHandle"), (std::vector<std::string>{Play(0)}));
    EXPECT_EQ(Only(SpellFrame(*s, 90), "PlaySoundHandle"),
              (std::vector<std::string>{Play(1), Play(2), Play(3)}));
}

TEST(EnemySkills340To347, WarpedPairLiesOverTheCentreAndTurnsApart) {
    EnemySkillRig r;
    auto s = r.Make(346);
    for (int f = 0; f <= 99; ++f) s->Update(f);
    const std::vector<std::string> f100 = SpellFrame(*s, 100);
    EXPECT_EQ(Only(f100, "DrawGraphWarped"),
              (std::vector<std::string>{Warped({200, 230, 440, 230, 440, 290, 200, 290}, "g4"),
                                        Warped({140, 212, 500, 212, 500, 308, 140, 308}, "g4")}));
    const std::vector<std::string> head(f100.begin(), f100.begin() + 10);
    EXPECT_EQ(head, Join({Veil(170),
                          {Add(255), Rot(320, 260, 6, -1.57, "g2"), Rot(320, 260, 1, 0, "g3"),
                           Rot(320, 260, 1, 0, "g3"), Add(100),
                           Warped({200, 230, 440, 230, 440, 290, 200, 290}, "g4"), Add(100)}}));
    EXPECT_EQ(Only(f100, "PlaySoundHandle"), (std::vector<std::string>{Play(2), Play(3)}));
    // Ten frames on, each corner laid through the single-precision chain and truncated.
    for (int f = 101; f <= 109; ++f) s->Update(f);
    EXPECT_EQ(Only(SpellFrame(*s, 110), "DrawGraphWarped"),
              (std::vector<std::string>{Warped({374, 193, 568, 274, 265, 326, 71, 245}, "g4"),
                                        Warped({-53, 281, 238, 160, 693, 238, 401, 359}, "g4")}));
}

TEST(EnemySkills340To347, LightsGatherInTheBand) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFramesOf(r, 346, 30, 31, 346);
    // A light on frame 30 draws x, y, which half turn, size and picture; none on the odd frame 31.
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{640, 120, 1, 120, 1}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{250, 53, 1, 51, 0}));
    // At (250, 53 + 200), turned 180 degrees, size 51 + 30 = 81 hundredths, picture 0; age 2 on 31:
    // added at 5 x 2.
    EXPECT_EQ(sf.calls, Join({Veil(34), {Add(10), Rot(250, 253, 0.81, kHalfTurn, "g0"), None()}}));
    auto s = r.Make(346);
    SetRandomSeed(346);
    for (int f = 0; f <= 31; ++f) s->Update(f);
    const int* light = &s->work[0];
    EXPECT_GE(light[2], 200);
    EXPECT_LE(light[2], 320);
    EXPECT_TRUE(light[3] == 0 || light[3] == 180);
    EXPECT_GE(light[4], 30);
    EXPECT_LE(light[4], 150);
    EXPECT_EQ(Only(SpellFrame(*s, 35), "PlaySoundHandle"), (std::vector<std::string>{Play(1), Play(4)}));
    auto on = r.Make(346);
    EXPECT_EQ(RunToEnd(*on, 1), 140);
    EXPECT_EQ(LiveCount(*on, 0, 6, 100), 31);
    auto cut = r.Make(346);
    EXPECT_EQ(RunToEnd(*cut, 0), 140);
    EXPECT_EQ(LiveCount(*cut, 0, 6, 100), 32);
}

TEST(EnemySkills340To347, ThreeRingsTurnOverTheSigil) {
    EnemySkillRig r;
    auto s = r.Make(347);
    EXPECT_EQ(SpellFrame(*s, 80),
              Join({Veil(170),
                    {Add(128), Rot(320, 240, 1.25, 0, "g0"), Add(72),
                     Rot(320, 240, 1.25 + 0.006 * 50, 0, "g0"), Rot(320, 240, 7, 0, "g3"), Add(-45),
                     Rot(320, 240, 0, 1.57, "g1"), Add(240), Rot(320, 240, 0.5 + 0.1 * 30, 0.1 * 80, "g2"),
                     Add(120), Rot(320, 240, 0.5 + 0.1 * 15, 0.1 * 80, "g2"), Add(0),
                     Rot(320, 240, 0.5, 0.1 * 80, "g2"), Screen("white", 1), Play(2), None()}}));
    EXPECT_EQ(Only(SpellFrame(*s, 30), "PlaySoundHandle"),
              (std::vector<std::string>{Play(0), Play(1), Play(3)}));
}

}  // namespace
