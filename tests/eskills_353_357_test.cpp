// Enemy skills 353 to 357: rows, key frames with their draws in order under a seed, the tables each
// animation fills (with the animation on and cut short), the whirls of 356 laid in single precision,
// and the screen copy of 357: what it copies, where it lands and where its two copies swing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/enemy_skill_table.h"
#include "support/platform_harness.h"
#include "support/skill_angles.h"

namespace {

// Run through its last frame, a skill ends nothing on the frames after it.
TEST(EnemySkills353To357, EndNothingAfterTheLastFrame) {
    EnemySkillRig r;
    for (const int id : {353, 354, 355, 356, 357}) {
        const int last = EnemySkillRowOf(id).last;
        auto s = r.Make(id);
        for (int f = 0; f <= last; ++f) s->Update(f);
        for (int f = last + 1; f <= last + 3; ++f) EXPECT_EQ(s->Update(f), 0) << id;
    }
}

// ---- 353 ----

TEST(EnemySkills353To357, AStarScattersOnItsFirstFrameAndItsPiecesAreDrawnAtOnce) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 353, 32, 353);
    // The star's x, then six shards (dx, dy, fade each), then eighteen streaks (x, dy, fade each).
    std::vector<int> bounds = {560};
    for (int k = 0; k < 6; ++k) bounds.insert(bounds.end(), {20, 18, 6});
    for (int k = 0; k < 18; ++k) bounds.insert(bounds.end(), {48, 45, 8});
    ASSERT_EQ(sf.draws.bounds, bounds);
    ASSERT_EQ(sf.draws.values,
              (std::vector<int>{225, 15, 7, 4, 11, 1, 1, 9, 4, 6, 0,  2,  4,  10, 17, 6, 4, 12, 6,  44, 2,  2, 6, 18, 1,
                                33,  40, 0, 6, 19, 4, 25, 28, 2, 24, 1, 6, 22, 25, 1, 18, 12, 8, 5, 29, 1,  16, 42, 8,
                                24,  14, 3, 0, 42, 0, 43, 26, 6, 10, 1, 0, 5,  9,  2, 46, 32, 6, 32, 6, 1,  5,  23, 3}));
    // The star at 225 + 40 = 265; streak k at 265 + 24 less its x draw (the first of its three).
    const int x = 265;
    const int streakX[18] = {245, 283, 256, 283, 264, 265, 267, 271, 284, 273, 265, 289, 246, 279, 284, 243, 257, 284};
    std::vector<std::string> want = Join(
        {Veil(51),
         {Add(552), Rot(x, -160, 0.5 + 0.6 * 1, 0, "g3"), Add(540),
          Rot(x, 240, 8 - 0.8 * 1, kQuarterTurn, "g5"), Add(255), Rot(x, -40, 3.2, kQuarterTurn, "g2")}});
    for (int k = 0; k < 6; ++k) {
        want.push_back(Add(255));
        want.push_back(Rot(x, -160, 2.0, 0.1, "g1"));
    }
    for (int sx : streakX) {
        want.push_back(Add(255));
        want.push_back(Rot(sx, -160, 0.6, 0, "g4"));
        want.push_back(Rot(sx, -160, 0.6, 0, "g4"));
    }
    want.insert(want.end(), {Play(0), Play(1), Play(2), None()});
    EXPECT_EQ(sf.calls, want);
}

TEST(EnemySkills353To357, ShardsAndStreaksFallFromAboveAndDimByTheirFade) {
    EnemySkillRig r;
    SetRandomSeed(3530);
    auto s = r.Make(353);
    for (int f = 0; f <= 31; ++f) s->Update(f);
    const Draws d = DrawsOf(*s, 32);
    ASSERT_EQ(d.bounds.size(), 73u);
    // The star's x, the first shard's dx, dy and fade, ..., the first streak's x, dy and fade.
    ASSERT_EQ(std::vector<int>(d.values.begin(), d.values.begin() + 4), (std::vector<int>{346, 20, 5, 4}));
    ASSERT_EQ(std::vector<int>(d.values.begin() + 19, d.values.begin() + 22), (std::vector<int>{3, 21, 8}));
    const int* star = &s->work[0];
    EXPECT_EQ(star[0], 2);
    EXPECT_EQ(star[2], -160);
    // The first shard and streak, one frame in: moved once, dimmed once.
    const int* shard = &s->work[100];
    const int* streak = &s->work[2000];
    // The star at 346 + 40 = 386. The shard steps (20 - 10, 5 + 18) = (10, 23) and fades 4 + 6 = 10:
    // at (396, -137), strength 245. The streak starts at 386 + 24 - 3 = 407, falls 21 + 15 = 36 and fades
    // 8 + 8 = 16: at (407, -124), strength 239.
    EXPECT_EQ(std::vector<int>(shard, shard + 7), (std::vector<int>{2, 396, -137, 10, 23, 245, 10}));
    EXPECT_EQ(std::vector<int>(streak, streak + 7), (std::vector<int>{2, 407, -124, 0, 36, 239, 16}));
    // A piece at strength 1 or less is neither drawn nor moved; the star keeps falling and is drawn on.
    s->work[100 + 5] = 1;
    const int y = shard[2];
    const std::vector<std::string> f33 = SpellFrame(*s, 33);
    EXPECT_EQ(shard[2], y);
    EXPECT_EQ(Only(f33, "DrawGraphRotated").size(), 3u + 5u + 36u);
    EXPECT_EQ(Only(f33, "PlaySoundHandle").size(), 0u);
    // Fifteen stars on frames 32 to 88: 90 shards and 270 streaks, with the animation on or cut short.
    for (int show : {1, 0}) {
        auto t = r.Make(353);
        EXPECT_EQ(RunToEnd(*t, show), 105);
        EXPECT_EQ(LiveCount(*t, 0, 3, 20), 15) << show;
        EXPECT_EQ(LiveCount(*t, 100, 7, 250), 90) << show;
        EXPECT_EQ(LiveCount(*t, 2000, 7, 500), 270) << show;
    }
}

// ---- 354 ----

TEST(EnemySkills353To357, ShockRingGrowsAndFlashesFillTheirTenRecords) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 354, 30, 354);
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{520, 120, 1, 1}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{279, 120, 0, 1}));
    // The flash at (279 + 60, 120 + 220), turned 180 x 0 degrees, in graph 0 + 1.
    EXPECT_EQ(sf.calls, Join({Veil(17),
                              {Add(255), Rot(320, 260, 1, 0, "g3"), Add(10), Rot(339, 340, 1, 0, "g1"),
                               Rot(339, 340, 1, -kQuarterTurn, "g2"), Play(0), Play(1), Play(2), None()}}));
    auto s = r.Make(354);
    for (int f = 0; f <= 83; ++f) s->Update(f);
    EXPECT_EQ(LiveCount(*s, 0, 5, 10), 9);
    EXPECT_EQ(DrawsOf(*s, 84).bounds.size(), 4u);
    EXPECT_EQ(LiveCount(*s, 0, 5, 10), 10);
    for (int f = 85; f <= 89; ++f) s->Update(f);
    EXPECT_TRUE(DrawsOf(*s, 90).bounds.empty());  // no free record: nothing drawn at random
    // The first flash has been brightening since 30; the ring keeps growing 3 a frame.
    const std::vector<std::string> f96 = SpellFrame(*s, 96);
    EXPECT_EQ(f96[3], Add(255));
    EXPECT_EQ(f96[4], Rot(320, 260, 199, 0, "g3"));
    EXPECT_EQ(Only(f96, "PlaySoundHandle"), (std::vector<std::string>{Play(1), Play(2)}));
    for (int f = 97; f <= 101; ++f) s->Update(f);
    EXPECT_TRUE(Only(SpellFrame(*s, 102), "PlaySoundHandle").empty());
    // Cut short, frame 30 runs twice: two flashes that frame, and the ten are in place by 78.
    s = r.Make(354);
    for (int f = 0; f <= 30; ++f) s->Update(f);
    s->Update(30);
    EXPECT_EQ(LiveCount(*s, 0, 5, 10), 2);
    for (int f = 31; f <= 78; ++f) s->Update(f);
    EXPECT_EQ(LiveCount(*s, 0, 5, 10), 10);
}

// ---- 355 ----

TEST(EnemySkills353To357, ShotsStrikeTheLowerScreenAndStopAtAgeForty) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 355, 30, 355);
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{600, 120}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{19, 60}));
    // At (19 + 20, 466 - 60).
    const int x = 39;
    const int y = 406;
    EXPECT_EQ(sf.calls, Join({Veil(17),
                              {Add(249), Rot(x, y, 5 - 0.1 * 1, 1.57, "g0"), Add(237),
                               Rot(x, y, 1 + 0.33 * 1, 0, "g1"), Play(0), Play(1), Play(2), None()}}));
    auto s = r.Make(355);
    SetRandomSeed(355);
    for (int f = 0; f <= 30; ++f) s->Update(f);
    const std::vector<std::string> f31 = SpellFrame(*s, 31);  // the same shot where it struck, at age 2
    EXPECT_EQ(f31, Join({Veil(34),
                         {Add(243), Rot(x, y, 5 - 0.1 * 2, 1.57, "g0"), Add(219), Rot(x, y, 1 + 0.33 * 2, 0, "g1"),
                          None()}}));
    // A shot at age 40 is passed over.
    s->work[0] = 40;
    EXPECT_EQ(SpellFrame(*s, 33), Join({Veil(68), {None()}}));
    EXPECT_EQ(s->work[0], 40);
    // Fifteen shots (sixteen cut short); the last, made on 86, is drawn on 100 at age 15.
    auto on = r.Make(355);
    for (int f = 0; f <= 85; ++f) on->Update(f);
    SetRandomSeed(3550);
    const Draws last = DrawsOf(*on, 86);
    ASSERT_EQ(last.bounds, (std::vector<int>{600, 120}));
    ASSERT_EQ(last.values, (std::vector<int>{18, 95}));  // so it strikes at (18 + 20, 466 - 95)
    for (int f = 87; f <= 99; ++f) on->Update(f);
    EXPECT_EQ(LiveCount(*on, 0, 3, 200), 15);
    EXPECT_EQ(on->work[3 * 14], 15);
    const std::vector<std::string> f100 = SpellFrame(*on, 100);
    EXPECT_EQ(f100[f100.size() - 2], Rot(38, 371, 1 + 0.33 * 15, 0, "g1"));
    auto cut = r.Make(355);
    EXPECT_EQ(RunToEnd(*cut, 0), 100);
    EXPECT_EQ(LiveCount(*cut, 0, 3, 200), 16);
}

// ---- 356 ----

TEST(EnemySkills353To357, WhirlsLineUpAlongTheRowAndTurnTogether) {
    EnemySkillRig r;
    auto s = r.Make(356);
    for (int f = 0; f <= 29; ++f) s->Update(f);
    // The first whirl at (120, 406), size 50: turned 9.9 rad and squeezed to a third in width.
    EXPECT_EQ(SpellFrame(*s, 30),
              Join({Veil(17),
                    {Add(255), Rot(320, 406, 10, 0, "g1"), Add(240),
                     Warped({127, 473, 97, 427, 112, 338, 142, 384}, "g0"), Play(0), Play(2), None()}}));
    for (int f = 31; f <= 39; ++f) s->Update(f);
    // Ten frames on: the first whirl has grown by 10 a frame to 150, the eleventh starts at x 370, and
    // all turn by the frame's 13.2 rad.
    const std::vector<std::string> warped = Only(SpellFrame(*s, 40), "DrawGraphWarped");
    ASSERT_EQ(warped.size(), 11u);
    EXPECT_EQ(warped[0], Warped({109, 196, 189, 373, 130, 615, 50, 438}, "g0"));
    EXPECT_EQ(warped[10], Warped({362, 266, 416, 384, 377, 545, 323, 427}, "g0"));
    for (int f = 41; f <= 69; ++f) s->Update(f);
    const int* last = &s->work[6 * 39];
    EXPECT_EQ((std::vector<int>{last[1], last[2], last[3], last[5]}), (std::vector<int>{1095, 406, 0, 49}));
    EXPECT_EQ(LiveCount(*s, 0, 6, 40), 40);
    // Cut short, the second whirl is made on frame 30 as well, and the fortieth on 68.
    auto cut = r.Make(356);
    for (int f = 0; f <= 30; ++f) cut->Update(f);
    cut->Update(30);
    EXPECT_EQ(cut->work[6 + 1], 145);
    for (int f = 31; f <= 68; ++f) cut->Update(f);
    EXPECT_EQ(LiveCount(*cut, 0, 6, 40), 40);
    EXPECT_EQ(cut->work[6 * 39 + 1], 1095);
    EXPECT_EQ(Only(SpellFrame(*cut, 69), "DrawGraphWarped").size(), 40u);
}

TEST(EnemySkills353To357, WhirlSweepSounds) {
    EnemySkillRig r;
    auto s = r.Make(356);
    std::vector<std::string> plays;
    for (int f = 0; f <= 80; ++f) {
        for (const std::string& p : Only(SpellFrame(*s, f), "PlaySoundHandle"))
            plays.push_back(std::to_string(f) + p);
    }
    // The whirl's sound on 30 and every third frame to 69; the sweep's on 50.
    const std::vector<std::string> want = {
        "30" + Play(0), "30" + Play(2), "33" + Play(2), "36" + Play(2), "39" + Play(2), "42" + Play(2),
        "45" + Play(2), "48" + Play(2), "50" + Play(1), "51" + Play(2), "54" + Play(2), "57" + Play(2),
        "60" + Play(2), "63" + Play(2), "66" + Play(2), "69" + Play(2)};
    EXPECT_EQ(plays, want);
}

// ---- 357 ----

TEST(EnemySkills353To357, TheScreenIsCopiedWholeOnFrameThirtyAndOnlyThen) {
    EnemySkillRig r;
    auto s = r.Make(357);
    std::vector<RecordedCall> copies;
    for (int f = 0; f <= 100; ++f) {
        for (const RecordedCall& c : RecordCalls([&] { s->Update(f); }, {"CopyScreenToGraph"}))
            copies.push_back(c);
    }
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].args, (std::vector<double>{0, 0, 640, 480, double(s->graph[0])}));
    // Each pixel of the screen lands on the same place of the copy, and the copy drawn unblended at
    // the copies' starting point (320, 240) lies exactly over the screen it was taken from.
    auto t = r.Make(357);
    for (int f = 0; f < 30; ++f) t->Update(f);
    FillScreen(0x102030);
    const uint32_t red = 0xFFFF0000u;
    const int mark = CreateGraphFromPixels(1, 1, &red);
    DrawGraphStretched(600, 20, 610, 30, mark, 0);
    DrawGraphStretched(0, 470, 4, 480, mark, 0);
    t->Update(30);
    int w = 0, h = 0, pitch = 0;
    const uint32_t* px = GetGraphPixels(t->graph[0], &w, &h, &pitch);
    ASSERT_NE(px, nullptr);
    ASSERT_EQ(w, 640);
    ASSERT_EQ(h, 480);
    EXPECT_EQ(px[25 * pitch + 605], red);
    EXPECT_EQ(px[479 * pitch + 3], red);
    EXPECT_EQ(px[25 * pitch + 611], 0xFF102030u);
    EXPECT_EQ(px[0], 0xFF102030u);
    FillScreen(0xFFFFFF);
    DrawGraphRotated(320, 240, 1.0, 0.0, t->graph[0], 1, 0);
    EXPECT_EQ(GetScreenPixel(605, 25), red);
    EXPECT_EQ(GetScreenPixel(2, 475), red);
    EXPECT_EQ(GetScreenPixel(611, 25), 0xFF102030u);
    EXPECT_EQ(GetScreenPixel(639, 479), 0xFF102030u);
    ReleaseGraph(mark);
}

TEST(EnemySkills353To357, TheTwoCopiesSwingApartAndBack) {
    EnemySkillRig r;
    auto s = r.Make(357);
    for (int f = 0; f < 30; ++f) s->Update(f);
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(17),
                                        {Add(5), Rot(320, 240, 1, 0, "g0"), Add(5), Rot(320, 240, 1, 0, "g0"),
                                         Play(0), Play(1), Play(2), Play(3), None()}}));
    // Copy 0 at its worked positions (copy 1 mirrored about 320), and its strength rising by 5 a frame
    // from 5 on frame 30.
    struct At {
        int frame, x, strength;
    };
    const At at[] = {{31, 329, 10}, {32, 337, 15}, {33, 345, 20}, {34, 352, 25},  {35, 359, 30},
                     {47, 401, 90}, {48, 401, 95}, {49, 401, 100}, {66, 320, 185}, {100, -275, 355}};
    int f = 31;
    for (const auto& [frame, x, strength] : at) {
        for (; f < frame; ++f) s->Update(f);
        const std::vector<std::string> calls = SpellFrame(*s, f++);
        EXPECT_EQ(Only(calls, "DrawGraphRotated"),
                  (std::vector<std::string>{Rot(x, 240, 1, 0, "g0"), Rot(640 - x, 240, 1, 0, "g0")}))
            << frame;
        EXPECT_EQ(Only(calls, "SetBlendMode")[3], Add(strength)) << frame;
    }
    // Cut short, the copies are set again on the second frame 30 and end where they would have.
    auto cut = r.Make(357);
    EXPECT_EQ(RunToEnd(*cut, 0), 100);
    EXPECT_EQ(cut->work[1], s->work[1]);
    EXPECT_EQ(cut->work[5 + 1], s->work[5 + 1]);
}

}  // namespace
