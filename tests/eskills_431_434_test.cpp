// Enemy skills 431 to 434: rows, key frames of the four animations they play, the screen copy of 432,
// the flecks of 433 and the bolts and sparks of 434 under a seed, and the cut-short path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/enemy.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

void RunFrames(CSpell& s, int from, int to) {
    for (int f = from; f <= to; ++f) s.Update(f);
}

// ---- 431 ----

TEST(EnemySkills431, RingsAndOverlayOnlyOverTheEnemiesOnTheField) {
    EnemySkillRig r;
    r.rig.battle.enemy[0] = new CEnemy();  // the lord alone, in slot 0
    auto s = r.Make(431);
    RunFrames(*s, 0, 29);
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(17),
                                        {Add(255), Rot(120, 160, 5.4 - 0.1 * 0, 0.2 * 30, "g1"),
                                         Rot(120, 160, 6.8 - 0.125 * 0, -0.13 * 30, "g1")},
                                        {Play(0), Play(1), Play(2), None()}}));
    RunFrames(*s, 31, 79);
    EXPECT_EQ(
        SpellFrame(*s, 80),
        Join({Veil(170),
              {Blend(1, 750), Rot(120, 160, 1, 0, "g0"), Add(150), Rot(120, 160, 1 + 0.06 * 0, 0, "g0")},
              {Add(100), Screen("white", 1), Play(3), None()}}));
    RunFrames(*s, 81, 104);
    // The overlay fades from frame 100 on, the veil with it; the flash has been gone since frame 93.
    EXPECT_EQ(
        SpellFrame(*s, 105),
        Join({Veil(85),
              {Blend(1, 125), Rot(120, 160, 1, 0, "g0"), Add(25), Rot(120, 160, 1 + 0.06 * 25, 0, "g0")},
              {Add(-100), Screen("white", 1), None()}}));
}

TEST(EnemySkills431, EveryOccupiedSlotInOrderGetsItsRings) {
    EnemySkillRig r;
    r.rig.battle.enemy[1] = new CEnemy();
    r.rig.battle.enemy[3] = new CEnemy();
    auto s = r.Make(431);
    RunFrames(*s, 0, 39);
    const std::vector<std::string> rot = Only(SpellFrame(*s, 40), "DrawGraphRotated");
    EXPECT_EQ(rot, (std::vector<std::string>{Rot(250, 150, 5.4 - 0.1 * 10, 0.2 * 40, "g1"),
                                             Rot(250, 150, 6.8 - 0.125 * 10, -0.13 * 40, "g1"),
                                             Rot(510, 170, 5.4 - 0.1 * 10, 0.2 * 40, "g1"),
                                             Rot(510, 170, 6.8 - 0.125 * 10, -0.13 * 40, "g1")}));
}

// ---- 432 ----

TEST(EnemySkills432, FrameThirtyCopiesTheScreenInTwoBandsAndLaysThemBackUnchanged) {
    EnemySkillRig r;
    auto copied = r.Make(432);
    RunFrames(*copied, 0, 29);
    // The copies come after the veil's first layer and before the bands are laid back.
    const std::vector<RecordedCall> order =
        RecordCalls([&] { copied->Update(30); }, {"CopyScreenToGraph", "DrawGraphAt"});
    ASSERT_EQ(order.size(), 7u);
    EXPECT_EQ(order[0].op, "DrawGraphAt");
    EXPECT_EQ(order[1].op, "CopyScreenToGraph");
    EXPECT_EQ(order[2].op, "CopyScreenToGraph");
    EXPECT_EQ(order[1].args, (std::vector<double>{0, 0, 640, 406, static_cast<double>(copied->graph[4])}));
    EXPECT_EQ(order[2].args, (std::vector<double>{0, 406, 640, 480, static_cast<double>(copied->graph[5])}));

    auto s = r.Make(432);
    RunFrames(*s, 0, 29);
    const std::vector<std::string> calls = SpellFrame(*s, 30);
    EXPECT_EQ(calls, Join({Veil(17),
                           {Blend(1, 600), Screen("black", 1), AtXY(0, 0, "g4", 1), AtXY(0, 406, "g5", 1)},
                           {Add(255), Rot(320, 406, 5 - 0.1 * 0, 0, "g0"),
                            Rot(320, 406, 1 + 0.1 * 0, 0, "g0"), Rot(320, 406, 1 + 0.1 * 0, 0, "g0")},
                           {Add(200), Screen("white", 1), Play(0), Play(1), Play(2), None()}}));
}

TEST(EnemySkills432, TheBandsSlideApartFourPixelsAFrameAndFadeFromSixtyFive) {
    EnemySkillRig r;
    auto s = r.Make(432);
    RunFrames(*s, 0, 30);
    const std::vector<RecordedCall> none = RecordCalls([&] { s->Update(31); }, {"CopyScreenToGraph"});
    EXPECT_TRUE(none.empty()) << "the screen is copied on frame 30 only";
    RunFrames(*s, 32, 64);
    EXPECT_EQ(
        SpellFrame(*s, 65),
        Join({Veil(170),
              {Blend(1, 250), Screen("black", 1), AtXY(-140, 0, "g4", 1), AtXY(140, 406, "g5", 1)},
              {Add(80), Rot(320, 406, 5 - 0.1 * 35, 0, "g0"), Rot(320, 406 + 16 * 35, 1 + 0.1 * 35, 0, "g0"),
               Rot(320, 406 - 16 * 35, 1 + 0.1 * 35, 0, "g0")},
              {Add(-80), Screen("white", 1), None()}}));
}

TEST(EnemySkills432, CutShortTheScreenIsCopiedByTheOrdinaryCallBeforeTheRelease) {
    EnemySkillRig r;
    auto s = r.Make(432);
    for (int32_t f = 0; f < 30; ++f) {
        int32_t frame = f;
        ASSERT_FALSE(DriveSpellFrame(*s, frame, 0));
    }
    const int upper = s->graph[4];
    int32_t frame = 30;
    bool ended = false;
    const std::vector<RecordedCall> copies =
        RecordCalls([&] { ended = DriveSpellFrame(*s, frame, 0); }, {"CopyScreenToGraph", "ReleaseGraph"});
    EXPECT_TRUE(ended);
    EXPECT_EQ(frame, 90);
    // The ordinary call copies into the live bands; the release follows, and frame 30 run again copies
    // into released handles, which takes nothing.
    ASSERT_GE(copies.size(), 4u);
    EXPECT_EQ(copies[0].op, "CopyScreenToGraph");
    EXPECT_EQ(copies[0].args[4], upper);
    EXPECT_EQ(copies[1].op, "CopyScreenToGraph");
    EXPECT_EQ(copies[2].op, "ReleaseGraph");
    EXPECT_EQ(std::count_if(copies.begin(), copies.end(),
                            [](const RecordedCall& c) { return c.op == "CopyScreenToGraph"; }),
              4);
}

// ---- 433 ----

TEST(EnemySkills433, BrandOnTheCardAndFlecksThrownFartherFrameByFrame) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 0;
    SetRandomSeed(433);
    auto s = r.Make(433);
    RunFrames(*s, 0, 29);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    const std::vector<std::string> brand = {Add(200),
                                            Rot(242, 406, 2, 90 * kOneDegree, "g1"),
                                            Add(200),
                                            Rot(242, 406, 5 + 0.3 * 0, -115 * kOneDegree, "g1"),
                                            Rot(242, 406, 5 + 0.3 * 0, -115 * kOneDegree, "g1"),
                                            Add(255),
                                            Rot(242, 106, 1.0 + 0, 90 * kOneDegree, "g1"),
                                            Add(300),
                                            Rot(242, 406, 0.8 + 0.14 * 0, 0.07 * 0, "g2"),
                                            Add(300),
                                            Rot(242, 406, 1 + 0.15 * 0, -0.07 * 0, "g2")};
    ASSERT_GE(f30.size(), 3 + brand.size());
    EXPECT_EQ(std::vector<std::string>(f30.begin(), f30.begin() + 3), Veil(17));
    EXPECT_EQ(std::vector<std::string>(f30.begin() + 3, f30.begin() + 3 + brand.size()), brand);
    EXPECT_EQ(std::vector<std::string>(f30.end() - 5, f30.end()),
              (std::vector<std::string>{Add(128), Screen("white", 1), Play(0), Play(1), None()}));

    // Size, then direction, fleck by fleck; each lands 130 px out on frame 30, 202 px out on frame 36.
    // Seed 433 gives the first four sizes 10, 5, 10 and 8 and directions 95, 254, 257 and 230 degrees:
    // 130 px out along 95 degrees is (-11.22, 129.51).
    struct Fleck {
        int size, dir, x, y;
    };
    const Fleck kFlecks[4] = {
        {10, 95, 231, 535}, {5, 254, 206, 282}, {10, 257, 213, 280}, {8, 230, 159, 307}};
    for (int n = 0; n < 4; ++n) {
        const Fleck& want = kFlecks[n];
        const int* p = &s->work[2000 + 5 * n];
        EXPECT_EQ(p[0], 2) << n;
        EXPECT_EQ(p[1], want.x) << n;
        EXPECT_EQ(p[2], want.y) << n;
        EXPECT_EQ(p[3], want.size) << n;
        EXPECT_EQ(p[4], want.dir) << n;
    }
    SetRandomSeed(4330);
    RunFrames(*s, 31, 35);
    const std::vector<std::string> f36 = SpellFrame(*s, 36);
    const int* last = &s->work[2000 + 5 * 24];
    // Seed 4330 throws the last of them at 112 degrees: 202 px out is (-75.48, 187.37).
    ASSERT_EQ(last[4], 112);
    EXPECT_EQ(last[1], 242 - 75);
    EXPECT_EQ(last[2], 406 + 187);
    EXPECT_EQ(LiveCount(*s, 2000, 5, 500), 28);
    EXPECT_EQ(Only(SpellFrame(*s, 37), "PlaySoundHandle"), (std::vector<std::string>{Play(2)}));
}

TEST(EnemySkills433, AFleckOfSizeTenIsDrawnOneUnitLarger) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 0;
    auto s = r.Make(433);
    RunFrames(*s, 0, 36);
    // Two flecks set by hand past the spray: sizes 9 and 10, both of age 5, at rest.
    for (int n : {100, 101}) {
        int* p = &s->work[2000 + 5 * n];
        p[0] = 5;
        p[1] = 300;
        p[2] = 200;
        p[3] = n == 100 ? 9 : 10;
    }
    const std::vector<std::string> calls = Only(SpellFrame(*s, 37), "DrawGraphRotated");
    const std::vector<std::string> tail(calls.end() - 4, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        Rot(300, 200, 0.1 * 5 + 0, 0, "g4"), Rot(300, 200, 0.18 * 5 + 0.3, 0, "g5"),
                        Rot(300, 200, 0.1 * 5 + 1, 0, "g4"), Rot(300, 200, 0.18 * 5 + 0.3, 0, "g5")}));
}

// ---- 434 ----

TEST(EnemySkills434, FirstBoltAndItsFifteenSparksUnderASeed) {
    EnemySkillRig r;
    SetRandomSeed(434);
    auto s = r.Make(434);
    RunFrames(*s, 0, 29);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);

    auto twin = r.Make(434);
    SetRandomSeed(434);
    RunFrames(*twin, 0, 29);
    const Draws d = DrawsOf(*twin, 30);
    // The bolt's x, y, tilt and picture, then each spark's vx, vy, grow and fade.
    std::vector<int> bounds = {60, 120, 60, 1};
    for (int k = 0; k < 15; ++k) bounds.insert(bounds.end(), {32, 32, 5, 20});
    ASSERT_EQ(d.bounds, bounds);
    EXPECT_EQ((std::vector<int>(d.values.begin(), d.values.begin() + 12)),
              (std::vector<int>{48, 50, 60, 1, 32, 5, 1, 11, 8, 18, 3, 17}));
    EXPECT_EQ((std::vector<int>(d.values.end() - 4, d.values.end())), (std::vector<int>{18, 10, 5, 14}));
    // The bolt at (70 - 48, 466 - 50) = (22, 416), tilt 60 - 120 = -60 degrees (-60 x 3.14 / 180 =
    // -1.0466666666666669 rad), picture 1.
    EXPECT_EQ((std::vector<int>{s->work[5000], s->work[5001], s->work[5002], s->work[5003], s->work[5004]}),
              (std::vector<int>{2, 22, 416, -60, 1}));
    // Sparks, moved once from the bolt: 0: vx 32 - 16 = 16, vy 5 - 16 = -11, grow 1, fade 11 + 15 = 26;
    // 1: vx -8, vy 2, grow 3, fade 32; 14: vx 2, vy -6, grow 5, fade 29.
    const auto spark = [&](int k) { return std::vector<int>(&s->work[7 * k], &s->work[7 * k + 7]); };
    EXPECT_EQ(spark(0), (std::vector<int>{2, 38, 405, 16, -11, 1, 26}));
    EXPECT_EQ(spark(1), (std::vector<int>{2, 14, 418, -8, 2, 3, 32}));
    EXPECT_EQ(spark(14), (std::vector<int>{2, 24, 410, 2, -6, 5, 29}));
    for (int k = 0; k < 15; ++k) {
        const std::vector<int> p = spark(k);
        EXPECT_TRUE(p[0] == 2 && p[1] == 22 + p[3] && p[2] == 416 + p[4]) << k;
        EXPECT_TRUE(std::abs(p[3]) <= 16 && std::abs(p[4]) <= 16 && p[5] >= 0 && p[5] <= 5) << k;
        EXPECT_TRUE(p[6] >= 15 && p[6] <= 35) << k;
    }
    // The flash ring at age 1: scale 0.06 + 0.6, which is 0.6599999999999999 in double. Sparks drawn at
    // age 1 before they move: add 500 - fade, scale grow / 100 + 0.15 (0.16, 0.18, 0.2).
    const std::vector<std::string> head =
        Join({Veil(17),
              {Add(388), Rot(22, 416, 1.0, -1.0466666666666669, "g1"), Add(390),
               Rot(22, 416, 0.6599999999999999, 0, "g4"), Add(180), Rot(22, 416, 1.5, 0, "g5"), Add(474),
               Rot(22, 416, 0.16, 0, "g3"), Add(468), Rot(22, 416, 0.18, 0, "g3")}});
    ASSERT_EQ(f30.size(), head.size() + 2u * 13u + 7u);  // thirteen sparks more, then the flash and cues
    EXPECT_EQ(std::vector<std::string>(f30.begin(), f30.begin() + static_cast<long>(head.size())), head);
    EXPECT_EQ(std::vector<std::string>(f30.end() - 9, f30.end()),
              (std::vector<std::string>{Add(471), Rot(22, 416, 0.2, 0, "g3"), Add(100), Screen("white", 1),
                                        Play(0), Play(1), Play(2), Play(3), None()}));
    EXPECT_EQ(std::count_if(f30.begin(), f30.end(),
                            [](const std::string& c) { return c.find(", g3, ") != std::string::npos; }),
              15);
}

TEST(EnemySkills434, TwentyBoltsMarchRightAndFillEverySparkSlot) {
    EnemySkillRig r;
    SetRandomSeed(4340);
    auto s = r.Make(434);
    int cues = 0;
    for (int f = 0; f <= 110; ++f)
        cues += static_cast<int>(Only(SpellFrame(*s, f), "PlaySoundHandle").size());
    EXPECT_EQ(cues, 4 * 14);
    for (int i = 0; i < 20; ++i) {
        const int* p = &s->work[5000 + 5 * i];
        EXPECT_GE(p[1], 40 * i + 10) << i;
        EXPECT_LE(p[1], 40 * i + 70) << i;
        EXPECT_GE(p[2], 346) << i;
        EXPECT_LE(p[2], 466) << i;
        EXPECT_GE(p[3], -120) << i;
        EXPECT_LE(p[3], -60) << i;
        if (i > 0) {
            EXPECT_LE(p[0], s->work[5000 + 5 * (i - 1)]) << "a later bolt is younger " << i;
        }
    }
    // Bolt i strikes on frame 30 + 3i at age 1 and ages on each frame to 110, up to 41: 82 - 3i, so
    // bolts 0 and 13 are held at 41, 14 is 40 and 19 is 25.
    for (const auto& [i, age] : {std::pair{0, 41}, {13, 41}, {14, 40}, {19, 25}}) {
        EXPECT_EQ(s->work[5000 + 5 * i], age) << i;
    }
    EXPECT_GE(s->work[5000 + 5 * 19 + 1], 770) << "the last bolt lands past the right edge";
    EXPECT_EQ(LiveCount(*s, 0, 7, 300), 300);
}

TEST(EnemySkills434, ABoltIsSeenForFortyFramesAndASparkForTwenty) {
    EnemySkillRig r;
    auto s = r.Make(434);
    RunFrames(*s, 0, 69);
    // Bolt 0 struck on frame 30: age 41 now, so it is neither drawn nor aged; its sparks are past 20.
    const int boltAge = s->work[5000];
    const int sparkAge = s->work[0];
    s->Update(70);
    EXPECT_EQ(s->work[5000], boltAge);
    EXPECT_EQ(s->work[0], sparkAge);
    EXPECT_EQ(boltAge, 41);
    EXPECT_EQ(sparkAge, 21);
}

}  // namespace
