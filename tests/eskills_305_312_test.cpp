// Enemy skills 305 to 312: rows, key frames, the records their pools hold under a seed, the lowered
// modifiers 309 wipes on its last frame, and the cut-short path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/enemy.h"
#include "battle/enemy_spell_frame.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/burst_checks.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

// These three calls open a frame once the veil is at its full 170. A fainter veil takes three
// calls as well, which is why tests that slice a frame from begin() + 3 land on the first call
// after it.
const std::vector<std::string> kVeil170 = {Blend(1, 170), Screen("black", 1), None()};

// A skill's pools lie one after another in work, each with its own base and stride, so both must
// match the skill under test. The result is a copy: one taken before a frame keeps its old values
// while that frame moves the record on.
std::vector<int> Record(const CSpell& s, int base, int stride, int index) {
    const int start = base + stride * index;
    return std::vector<int>(s.work + start, s.work + start + stride);
}

// The frames are jumped to with nothing run in between, so every expected draw has to follow from
// the frame number and not from records built up on the way.
TEST(EnemySkills305To312, EarthfallKeyFrames) {
    EnemySkillRig r;
    auto s = r.Make(305);
    // Before anything shows, the pieces' alpha is set all the same.
    EXPECT_EQ(SpellFrame(*s, 10), (std::vector<std::string>{Blend(1, 512 + 12 * 80), None()}));
    // The pieces' alpha is 512 + 12 x (90 - f): 1472 on frame 10, 872 on frame 60, and 452 on
    // frame 95, where the bracket has gone to -5.
    EXPECT_EQ(SpellFrame(*s, 60),
              Join({kVeil170, {Add(240), Rot(320, 210, 1, 0, "g3"), Blend(1, 512 + 12 * 30), None()}}));
    // Frame 95: the second flare, piece 1 settled, piece 2 two frames into its rise, piece 3 not yet.
    EXPECT_EQ(SpellFrame(*s, 95),
              Join({kVeil170,
                    {Add(-145), Rot(320, 240, 21, 0, "g6"), Blend(1, 452), Rot(320, 280, 1, 0, "g0"),
                     Rot(400, 560, 1, 0, "g1"), Add(225), Rot(320, 240, 0.8 * 5 + 0.2, 0, "g4"),
                     Rot(320, 240, 1.2 * 5 + 0.2, 0, "g4"), Rot(320, 240, 5.0 - 0.12 * 5, kQuarterTurn, "g5"),
                     None()}}));
    EXPECT_EQ(Only(SpellFrame(*s, 114), "PlaySoundHandle"), (std::vector<std::string>{Play(2), Play(3)}));
    EXPECT_EQ(Only(SpellFrame(*s, 120), "DrawGraphRotated").size(), 9u + 3u);
}

TEST(EnemySkills305To312, HexingLightFallsOnTheTargetCardAndBurstsInOrder) {
    EnemySkillRig r;
    // The cards stand 114 apart from x = 242, so slot 1 is at 242 + 114 = 356. The light of frame
    // 50 hangs at y 346, 60 above the card's 406 where the burst later starts.
    r.rig.battle.targetSlot = 1;
    auto s = r.Make(306);
    EXPECT_EQ(SpellFrame(*s, 50),
              Join({kVeil170, {Add(160), Rot(356, 346, 1, 0, "g0"), Rot(356, 346, 1, 0, "g0"), None()}}));
    for (int f = 51; f < 90; ++f) s->Update(f);
    // Frame 90 has to be seen twice, once for its random draws and once for its calls, and running
    // it ages the sparks. The twin gives up its frame 90 for the draws, and s keeps its own for
    // the calls.
    auto twin = r.Make(306);
    for (int f = 0; f < 90; ++f) twin->Update(f);
    // Seeding right before the frame makes the burst's draws the first from this seed, whatever
    // the earlier frames may have drawn.
    SetRandomSeed(306);
    const Draws d = DrawsOf(*twin, 90);
    // Sixty sparks, each drawing its x and y steps, growth and fade.
    ASSERT_EQ(d.bounds.size(), 240u);
    ExpectDrawGroups(d.bounds, 0, 60, {24, 24, 2, 20});
    // Spark i takes values 4i to 4i + 3. Spark 1 therefore gets 3, 5, 2, 6: steps of 3 - 12 = -9
    // and 5 - 12 = -7, growth 2 and fade 6 + 15 = 21.
    ASSERT_EQ(std::vector<int>(d.values.begin(), d.values.begin() + 8), (std::vector<int>{9, 12, 1, 13, 3, 5, 2, 6}));
    ASSERT_EQ(std::vector<int>(d.values.end() - 4, d.values.end()), (std::vector<int>{22, 22, 0, 16}));
    // The same seed again gives s the very burst whose draws were read from the twin, so the
    // scales and alphas below can be worked out from those values.
    SetRandomSeed(306);
    // At age 1, spark 0 grows 1 and fades 13 + 15 = 28: scale 1 / 100 + 0.15, added at 500 - 28; spark 1
    // grows 2 (0.16999999999999998 in double) and fades 21; spark 59 grows 0 and fades 31.
    ExpectSparkBurstFrame(
        SpellFrame(*s, 90),
        {.head = Join({kVeil170,
                       {Add(-145), Rot(356, 406, 21, 0, "g0"), Add(-45), Rot(356, 406, 16, 0, "g0"), Add(200),
                        Rot(356, 406, 5, kQuarterTurn, "g1"), Add(300), Rot(356, 406, 0.8, 0, "g2"), Add(300),
                        Rot(356, 406, 1, -0.07 * 0, "g2")}}),
         .count = 60,
         .x = 356,
         .y = 406,
         .g = "g0",
         .firstTwo = {Add(472), Rot(356, 406, 0.16, 0, "g0"), Add(479), Rot(356, 406, 0.16999999999999998, 0, "g0")},
         .last = {Add(469), Rot(356, 406, 0.15, 0, "g0")},
         .tail = {Add(300), Rot(356, 406, 1, 0, "g3"), Add(300), Rot(356, 406, 1, 0, "g3"), Play(1), Play(2), None()}});
    // Spark 0 stepped once by (9 - 12, 12 - 12).
    EXPECT_EQ(Record(*s, 0, 7, 0), (std::vector<int>{2, 353, 406, -3, 0, 1, 28}));
    // Age 0 marks a free record, and the burst fills the pool from the front, so the first free
    // one shows where it stopped.
    EXPECT_EQ(s->work[7 * 60], 0) << "sixty sparks, no more";
    EXPECT_EQ(s->work[7 * 59], 2) << "each aged once by its first drawing";
}

TEST(EnemySkills305To312, GuardingGlowShinesOnTheTargetSlotWithStarsThatStandStill) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 0;  // the caster stands in slot 2
    auto s = r.Make(307);
    for (int f = 0; f < 30; ++f) s->Update(f);
    // As with the hexing light, a twin gives up frame 30 for its draws, and s runs the same frame
    // under the same seed for its calls.
    auto twin = r.Make(307);
    for (int f = 0; f < 30; ++f) twin->Update(f);
    SetRandomSeed(7);
    const Draws d = DrawsOf(*twin, 30);
    // A star draws its x and y about the slot, its angle, growth and fade.
    ASSERT_EQ(d.bounds, (std::vector<int>{200, 200, 359, 13, 15}));
    ASSERT_EQ(d.values, (std::vector<int>{60, 112, 241, 8, 3}));
    // At (120 - 100 + 60, 160 - 100 + 112) = (80, 172), turned 241 degrees, growth 8 + 2 = 10 and fade
    // 3 + 15 = 18: at age 1 scale 10 / 100 + 0.15 = 0.25, added at 250 - 18.
    const int x = 80;
    const int y = 172;
    const int angle = 241;
    const int grow = 10;
    const int fade = 18;
    SetRandomSeed(7);
    EXPECT_EQ(SpellFrame(*s, 30),
              (std::vector<std::string>{
                  Blend(1, 17), Screen("black", 1), None(), Add(0), Rot(120, 160, 1, 0, "g0"),
                  Add(232), Rot(x, y, 0.25, angle * kOneDegree, "g1"),
                  Rot(x, y, 0.25, angle * kOneDegree, "g1"), Play(0), Play(1), Play(2), None()}));
    // Age 2 after the frame of its birth: a star is spawned at age 1, drawn at that age and then
    // aged. Its x and y are still the spawn point, since a star has no step to move by.
    EXPECT_EQ(Record(*s, 0, 7, 0), (std::vector<int>{2, x, y, 0, angle, grow, fade}));
    for (int f = 31; f <= 60; ++f) s->Update(f);
    // The star is at age 2 after frame 30 and gains one a frame, so it reaches 20 on frame 48. The
    // twelve frames up to 60 leave it there, and its record is not taken by a later star.
    EXPECT_EQ(Record(*s, 0, 7, 0), (std::vector<int>{20, x, y, 0, angle, grow, fade}))
        << "ages to 20, then rests";
    // The star of frame f goes into record f - 30, not into the first free one.
    EXPECT_EQ(s->work[7 * 30], 2) << "the star of frame 60 takes record 30";
    // Record 29 would belong to frame 59; stars come on even frames only, which leaves the odd
    // records empty.
    EXPECT_EQ(s->work[7 * 29], 0) << "odd records stay free";
    for (int f = 61; f <= 90; ++f) s->Update(f);
    // Born on frame 76 at age 1 and aged on each frame from 76 to 90, fifteen times: 1 + 15 = 16.
    EXPECT_EQ(s->work[7 * 46], 16) << "the last star, of frame 76";
    // Record 48 would be frame 78's. Record 47 would prove nothing, being odd and free in any
    // case.
    EXPECT_EQ(s->work[7 * 48], 0) << "no star after frame 77";
    // Going back to frame 40 after 90 disturbs the records, so this comes last and looks at the
    // sounds alone.
    EXPECT_EQ(Only(SpellFrame(*s, 40), "PlaySoundHandle"), (std::vector<std::string>{Play(1), Play(2)}));
}

// The expected numbers fit two rings about (320, 60). Even record i starts at 6i degrees on radius
// 60 and heads along 6i - 60; odd record i starts at -6i degrees on radius 120 and heads along 60
// - 6i. Record 1 is thus at -6 degrees: 320 + 119.3 and 60 - 12.5, cut to (439, 47), heading 54.
TEST(EnemySkills305To312, PrismRainRaysStartOnTheirRingsByRecordIndex) {
    EnemySkillRig r;
    auto s = r.Make(308);
    for (int f = 0; f < 30; ++f) s->Update(f);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    EXPECT_EQ(Record(*s, 0, 6, 0), (std::vector<int>{2, 380 + 20, 60 - 34, -60, 40, 2}))
        << "spawned at (380, 60), then moved along -60 degrees";
    // The ray is drawn at its spawn point (380, 60) although its record already reads (400, 26): a
    // frame draws first and moves afterwards.
    EXPECT_EQ(std::vector<std::string>(f30.begin() + 3, f30.begin() + 6),
              (std::vector<std::string>{
                  Add(255), Tint(255, 255, 100),
                  Rot(380, 60, 1 * 0.15 + 0.01, -1.0466666666666669, "g0")}));   // -60 degrees, pi as 3.14
    // Each ray makes four calls, so record 1's tint and picture stand at 8 and 9 where record 0's
    // stood at 4 and 5.
    EXPECT_EQ(f30[9], Rot(439, 47, 1 * 0.15 + 0.01, 0.9420000000000001, "g0"));  // 54 degrees
    EXPECT_EQ(f30[8], Tint(100, 100, 255));
    EXPECT_EQ(std::vector<std::string>(f30.end() - 8, f30.end()),
              (std::vector<std::string>{Tint(255, 255, 255), Add(0), Rot(320, 60, 0.3, 0.1 * 30, "g1"),
                                        Rot(320, 60, 0.3, -0.1 * 30, "g1"), Play(0), Play(1), Play(2),
                                        Blend(0, 255)}));
    s->Update(31);
    EXPECT_EQ(s->work[6 * 2 + 1], 378 + 26);  // cos(-48 deg) * 40 = 26.78
    EXPECT_EQ(s->work[6 * 3 + 2], 22 + 21);   // sin(42 deg) * 32 = 21.40
    for (int f = 32; f <= 130; ++f) s->Update(f);
    // Two rays a frame from 30 to 130 make 2 x 101 = 202. The last is only at age 2 because it was
    // born on frame 130 itself.
    EXPECT_EQ(s->work[6 * 201], 2) << "202 rays by the last frame";
    EXPECT_EQ(s->work[6 * 202], 0);
    // A second pool, based at 5000 with the same stride, fills at the same pace.
    EXPECT_EQ(s->work[5000 + 6 * 201], 2);
    EXPECT_EQ(s->work[5000 + 6 * 202], 0);
    const std::vector<std::string> f120 = Only(SpellFrame(*s, 120), "DrawGraphAt");
    EXPECT_EQ(f120, (std::vector<std::string>{Screen("black", 1), Screen("white", 1)}));
}

TEST(EnemySkills305To312, BloomingRallyWipesLoweredModifiersOfSlotsZeroToTwoOnItsLastFrame) {
    // The wipe has to happen whether the animation is played or cut short, so the whole check runs
    // both ways.
    for (int showAnimation : {1, 0}) {
        EnemySkillRig r;
        // Slot 1 stays empty to show that an empty slot's entries are left alone; slot 3 is filled
        // to show that an enemy outside slots 0 to 2 keeps its own.
        for (int slot : {0, 2, 3}) r.rig.battle.enemy[slot] = new CEnemy();
        for (int slot = 0; slot < 4; ++slot) {
            // Even entries are lowered and odd ones raised: -20, 16, -22, 18 and so on, so each
            // slot holds both signs on either side of entry 6.
            for (int j = 0; j < 12; ++j) r.rig.battle.enemyBuff[slot][j] = j % 2 == 0 ? -20 - j : 15 + j;
        }
        auto s = r.Make(309);
        if (showAnimation == 1) {
            for (int f = 0; f < 90; ++f) s->Update(f);
            EXPECT_EQ(r.rig.battle.enemyBuff[0][0], -20) << "nothing before the last frame";
        }
        EXPECT_EQ(RunToEnd(*s, showAnimation), 90);
        for (int slot = 0; slot < 4; ++slot) {
            for (int j = 0; j < 12; ++j) {
                const int was = j % 2 == 0 ? -20 - j : 15 + j;
                // In slots 0 and 2, entries 0, 2 and 4 (-20, -22, -24) become 0. Entries 6, 8 and
                // 10 are negative too but lie past the first six and stay, as do all the raised
                // ones.
                const bool wiped = (slot == 0 || slot == 2) && j < 6 && was < 0;
                EXPECT_EQ(r.rig.battle.enemyBuff[slot][j], wiped ? 0 : was)
                    << "slot " << slot << " entry " << j << " animation " << showAnimation;
            }
        }
    }
}

TEST(EnemySkills305To312, BloomingRallySparksSlowDownAndBloom) {
    EnemySkillRig r;
    auto s = r.Make(309);
    for (int f = 0; f < 30; ++f) s->Update(f);
    // Seed 9 sends the first spark out at 190 degrees: 18 px is (-17.73, -3.10).
    SetRandomSeed(9);
    const Draws d = DrawsOf(*s, 30);
    // Thirty sparks with one draw each: only the heading is random, and the starting speed of 18
    // is fixed.
    ASSERT_EQ(d.bounds, std::vector<int>(30, 359));
    ASSERT_EQ(d.values[0], 190);
    const int angle = 190;
    // The move uses the speed of 18 and only then is it lowered to 17. Each part of the step is
    // cut towards zero, -17.73 to -17 and -3.10 to -3.
    EXPECT_EQ(Record(*s, 0, 5, 0), (std::vector<int>{2, 320 - 17, 240 - 3, 17, angle}));
    for (int f = 31; f <= 59; ++f) s->Update(f);
    // Moves at 18 down to 2 take frames 30 to 46; a spark whose speed has come down to 1 no longer
    // moves, so it has been at rest for thirteen frames here.
    EXPECT_EQ(s->work[3], 1) << "seventeen moves, 18 down to 1";
    const std::vector<int> before = Record(*s, 0, 5, 0);
    const std::vector<std::string> f60 = SpellFrame(*s, 60);  // age 31: a bloom a frame old
    EXPECT_EQ(Record(*s, 0, 5, 0)[1], before[1]) << "at rest";
    // Seventeen steps at 18 down to 2 along 190 degrees: trunc(v cos) = -17, -16, ... -1, 153 in all;
    // trunc(v sin) = -3, then -2 six times, -1 six times, 0 four times: 21 in all.
    const int x = 320 - 153;
    const int y = 240 - 21;
    EXPECT_EQ(before[1], x);
    EXPECT_EQ(before[2], y);
    EXPECT_EQ(
        std::vector<std::string>(f60.begin() + 3, f60.begin() + 10),
        (std::vector<std::string>{Add(930), Rot(x, y, 0.5, 0, "g0"), Rot(x, y, 0.5, 0, "g0"), Add(6),
                                  Rot(x, y, 0.02 + 0.3, 0.1 * 31, "g1"), Add(10),
                                  Rot(x, y, 0.05 + 0.3, 2.5294444444444446, "g2")}));  // 190 - 45 degrees
    EXPECT_EQ(std::vector<std::string>(f60.end() - 5, f60.end()),
              (std::vector<std::string>{Add(100), Rot(320, 240, 0.05 * 10 + 0.1, 0.1 * 60, "g3"),
                                        Rot(320, 240, 0.1 * 10 + 0.1, 0.1 * 60, "g3"),
                                        Rot(320, 240, 0.15 * 10 + 0.1, 0.1 * 60, "g3"), None()}));
}

TEST(EnemySkills305To312, BurningArcsGlintsAndEmbersTakeTheirPlaceFromTheIndex) {
    EnemySkillRig r;
    auto s = r.Make(310);
    for (int f = 0; f < 30; ++f) s->Update(f);
    s->Update(30);
    // Glints rest for nineteen frames; embers fly off at once at half their speed.
    EXPECT_EQ(Record(*s, 0, 5, 0), (std::vector<int>{2, 320, 209, -90, 0}));
    EXPECT_EQ(Record(*s, 0, 5, 1), (std::vector<int>{2, 335, 209, 264, 0}));
    // 1890 is 6 x 300 + 90 and -1716 is 90 - 6 x 301: the heading comes from the record's number
    // in the pool, where embers begin at 300, and it is not brought back within one turn.
    EXPECT_EQ(Record(*s, 0, 5, 300)[3], 1890);
    EXPECT_EQ(Record(*s, 0, 5, 301)[3], -1716);
    EXPECT_EQ(Record(*s, 0, 5, 300)[1], 322);  // cos(1890 deg) * 16 = 0.27, nothing to halve
    // The rays' pool begins at 3600, clear of the embers, whose record 541 ends at 5 x 542 = 2710.
    EXPECT_EQ(s->work[3600], 2);
    EXPECT_EQ(
        Record(*s, 3600, 6, 1),
        (std::vector<int>{2, 580, 60 + 31, 90, 32, 0}));  // 90 degrees: cos * 32 = 0.03, sin * 32 = 31.99
    for (int f = 31; f <= 47; ++f) s->Update(f);
    // Age 2 after frame 30 plus the seventeen frames 31 to 47.
    EXPECT_EQ(s->work[0], 19);
    // Frame 48: age 19 draws in both branches and so ages twice, starting to move on the same call.
    const std::vector<std::string> f48 = SpellFrame(*s, 48);
    EXPECT_EQ(std::vector<std::string>(f48.begin() + 3, f48.begin() + 11),
              (std::vector<std::string>{Add(2040), Rot(320, 209, 0.5, 0, "g0"), Rot(320, 209, 0.5, 0, "g0"),
                                        Blend(1, 228), Rot(320, 209, 0.5, 0, "g1"), Add(2040),
                                        Rot(320, 209, 0.5, 0, "g0"), Rot(320, 209, 0.5, 0, "g0")}));
    // Two agings in one call take 19 to 21. The last entry, the speed, has gone from 0 to 1, while
    // x and y are still those of the start.
    EXPECT_EQ(Record(*s, 0, 5, 0), (std::vector<int>{21, 320, 209, -90, 1}));
    for (int f = 49; f < 135; ++f) s->Update(f);
    EXPECT_EQ(Only(SpellFrame(*s, 135), "PlaySoundHandle"), (std::vector<std::string>{Play(3)}));
    for (int f = 136; f <= 150; ++f) s->Update(f);
    // Two a frame from 30 to 150 make 2 x 121 = 242. That is below 300, so the glints never run
    // into the embers' records.
    EXPECT_EQ(s->work[5 * 242], 0) << "242 glints";
    EXPECT_GT(s->work[5 * 241], 0);
    EXPECT_EQ(s->work[5 * 542], 0) << "242 embers";
    EXPECT_GT(s->work[5 * 541], 0);
    EXPECT_EQ(s->work[3600 + 6 * 50], 0) << "fifty rays";
    EXPECT_GT(s->work[3600 + 6 * 49], 0);
}

TEST(EnemySkills305To312, ClosingCircleAndRedSpiral) {
    EnemySkillRig r;
    auto s = r.Make(311);
    // These frames come before the records below are filled, so the number of tints does not
    // depend on how many images are alive.
    for (int f = 0; f < 30; ++f) EXPECT_EQ(Only(SpellFrame(*s, f), "SetDrawTint").size(), 400u);
    s->Update(30);
    // 20i runs past 360 with 3.14 for a half turn: the second ring lands a pixel off the first.
    EXPECT_EQ(Record(*s, 0, 6, 0), (std::vector<int>{2, 380, 240, -90, 0, 0}));
    // Images stand 20 degrees apart, so record 18 is at 360 degrees, which with 3.14 is 6.28
    // radians. That gives 320 + 59.9997 and 240 - 0.19, cut to (379, 239). Its heading is 360 + 90
    // = 450, where the first ring takes away 90, and its last entry is kind 1.
    EXPECT_EQ(Record(*s, 0, 6, 18), (std::vector<int>{2, 379, 239, 450, 0, 1}));
    EXPECT_EQ(Record(*s, 0, 6, 27), (std::vector<int>{2, 260, 240, 630, 0, 1}));
    // Two rings of eighteen fill records 0 to 35.
    EXPECT_EQ(Record(*s, 0, 6, 36)[0], 0);
    EXPECT_EQ(s->work[1000 + 6 * 49 + 5], 0);
    // Only the first group of fifty has been thrown by frame 30.
    EXPECT_EQ(s->work[1000 + 6 * 50], 0);
    for (int f = 31; f <= 33; ++f) s->Update(f);
    // Frame 34: kind 1 images at age 5 reach scale 0.
    const std::vector<std::string> f34 = Only(SpellFrame(*s, 34), "DrawGraphRotated");
    // Each live record gives one rotated draw, so index 18 is record 18. Kind 1 is drawn a quarter
    // turn back from its heading, 450 - 90 = 360, while kind 0 below is drawn at its heading of
    // -90.
    EXPECT_EQ(f34[18], Rot(379, 239, 0.5 - 0.1 * 5, kFullTurn, "g3"));
    EXPECT_EQ(f34[0], Rot(380, 240, 5.0 - 0.1 * 5, -kQuarterTurn, "g2"));
    for (int f = 35; f <= 59; ++f) s->Update(f);
    SetRandomSeed(311);
    const Draws d = DrawsOf(*s, 60);
    // The fourth group's fifty headings; record 150's is the first.
    ASSERT_EQ(d.bounds, std::vector<int>(50, 359));
    ASSERT_EQ(d.values[0], 292);
    for (int group = 0; group < 4; ++group) {
        EXPECT_GT(s->work[1000 + 6 * 50 * group], 0) << group;
        // The groups start at records 0, 50, 100 and 150, and their kinds alternate 0, 1, 0, 1.
        EXPECT_EQ(s->work[1000 + 6 * 50 * group + 5], group % 2) << group;
    }
    // Drawn once on 60 and turned 5 back from 292, then 5 more on 61.
    EXPECT_EQ(Record(*s, 1000, 6, 150)[3], 287);
    s->Update(61);
    EXPECT_EQ(Record(*s, 1000, 6, 150)[3], 282) << "the fourth group turns the other way";
}

TEST(EnemySkills305To312, SevenfoldOrbsBoltsTurnOnceTowardsTheParty) {
    EnemySkillRig r;
    auto s = r.Make(312);
    for (int f = 0; f < 50; ++f) s->Update(f);
    // The even frames 30 to 48 are ten, and 10 x 12 = 120 streams fill records 0 to 119.
    EXPECT_GT(s->work[1000 + 6 * 119], 0) << "twelve streams on each even frame";
    EXPECT_EQ(s->work[1000 + 6 * 120], 0);
    EXPECT_EQ(Record(*s, 1000, 6, 1)[3], 90);
    EXPECT_EQ(Record(*s, 1000, 6, 6)[3], -30) << "the second six turn the other way";
    s->Update(50);
    EXPECT_EQ(Record(*s, 0, 7, 62), (std::vector<int>{2, 410 + 9, 230 + 5, 390, 11, 6,
                                                      0}));  // 390 deg: cos * 11 = 9.55, sin * 11 = 5.47
    // Records 0 and 62 both date from frame 50, so the bolts come in a single burst of 63.
    EXPECT_EQ(Record(*s, 0, 7, 63)[0], 0);
    for (int f = 51; f <= 76; ++f) s->Update(f);
    EXPECT_EQ(Record(*s, 0, 7, 0), (std::vector<int>{28, -13, 365, 150, 11, 0, 0}));
    s->Update(77);
    // On the turning frame the bolt still moves along its old 150 degrees: cos x 11 = -9.5 and sin
    // x 11 = 5.5 take (-13, 365) to (-22, 370). Only then does the heading become 17, and the last
    // entry goes to 1 to mark the turn as done.
    EXPECT_EQ(Record(*s, 0, 7, 0), (std::vector<int>{29, -22, 370, 17, 11, 0, 1}));
    for (int f = 78; f <= 150; ++f) s->Update(f);
    EXPECT_EQ(Record(*s, 0, 7, 0)[3], 17) << "it never turns again";
    // The even frames 30 to 150 are 61, and 61 x 12 = 732.
    EXPECT_EQ(s->work[1000 + 6 * 731], 2) << "732 streams, the last of frame 150";
    EXPECT_EQ(s->work[1000 + 6 * 732], 0);
    EXPECT_EQ(Only(SpellFrame(*s, 130), "PlaySoundHandle"), (std::vector<std::string>{Play(5)}));
}

}  // namespace
