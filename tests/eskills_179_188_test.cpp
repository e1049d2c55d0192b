// Enemy skills 179 to 199 (191 aside): rows, the library left reset, the cut-short path; then the key
// frames, pools and draw orders of 179 to 188.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/enemy.h"
#include "battle/enemy_spell_frame.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

// attackScale is 100 for every skill with a damage step, 0 for the three own-side ones.

// The maxima of the PickRandom calls one frame makes, in order.
std::vector<int> DrawMaxima(CSpell& s, int f) {
    std::vector<int> out;
    for (const RecordedCall& c : RecordCalls([&] { s.Update(f); }, {"PickRandom"})) {
        out.push_back(static_cast<int>(c.args[0]));
    }
    return out;
}

std::vector<int> Repeat(std::initializer_list<int> block, int times) {
    std::vector<int> out;
    for (int k = 0; k < times; ++k) out.insert(out.end(), block.begin(), block.end());
    return out;
}

int Live(const CSpell& s, int base, int stride, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += s.work[base + stride * i] > 0 ? 1 : 0;
    return n;
}

// The drops never die; their trail marks are freed after age 19, so the trail pool is reused.
TEST(EnemySkills179To188, SoulSprayDropsRiseFromTheTargetForever) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    SetRandomSeed(1791);
    auto s = r.Make(179);
    for (int f = 0; f < 30; ++f) s->Update(f);
    const Draws d = DrawsOf(*s, 30);
    EXPECT_EQ(d.bounds, (std::vector<int>{4, 12, 2, 6}));
    EXPECT_EQ(d.values, (std::vector<int>{0, 11, 0, 3}));
    // dx 0 - 2 = -2, dy 11 + 6 = 17, ddy -1 - 0 = -1: thrown from the card (584, 406) and moved once to
    // (582, 423), dy 17 - 1 = 16.
    EXPECT_EQ(std::vector<int>(&s->work[0], &s->work[6]), (std::vector<int>{2, 582, 423, -2, 16, -1}))
        << "thrown from the card, moved once";
    EXPECT_EQ(s->work[6], 0) << "one drop a frame";
    for (int f = 31; f < 100; ++f) s->Update(f);
    EXPECT_EQ(Live(*s, 0, 6, 10), 10);
    EXPECT_EQ(s->work[0], 71) << "spawned on 30, drawn 70 times";
    EXPECT_EQ(Live(*s, 1000, 4, 2000), 10 * 18) << "the marks of the last 18 frames";
    EXPECT_EQ(Only(SpellFrame(*s, 100), "DrawGraphRotated").size(), 20u + 10u * 19u);
}

TEST(EnemySkills179To188, FoulTideWavesSpreadFromTheCaster) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 0;  // the waves follow the caster (slot 2), not the target
    auto s = r.Make(180);
    auto wave = [](int c) {
        return std::vector<std::string>{Blend(3, 255),
                                        Rot(380, 140, 0.3 + 0.16 * c, 1.2, "g0"),
                                        Rot(380, 140, 0.3 + 0.2 * c, 3.2, "g0"),
                                        Rot(380, 140, 0.3 + 0.24 * c, 0, "g0"),
                                        Add(100),
                                        Rot(380, 140, 0.3 + 0.5 * c, 1.2, "g1"),
                                        Rot(380, 140, 0.3 + 0.6 * c, 3.2, "g1"),
                                        Rot(380, 140, 0.3 + 0.7 * c, 0, "g1")};
    };
    EXPECT_EQ(SpellFrame(*s, 38),
              Join({{Blend(1, 170), Screen("black", 1), None()}, wave(8), wave(0), {Play(0), None()}}));
    EXPECT_EQ(SpellFrame(*s, 53),
              Join({{Blend(1, 170), Screen("black", 1), None()}, wave(15), wave(7), {None()}}));
    EXPECT_EQ(SpellFrame(*s, 70), Join({{Blend(1, 0), Screen("black", 1), None()}, wave(24), {None()}}));
}

TEST(EnemySkills179To188, FoulTidePoisonFollowsTheCastersLevel) {
    EnemySkillRig r;
    r.rig.battle.enemy[2] = new CEnemy();
    for (const int level : {20, 7}) {
        r.rig.battle.enemy[2]->level = level;
        auto s = r.Make(180);
        r.rig.battle.enemy[2]->level = 99;  // taken once, when the skill is made
        EXPECT_EQ(s->ailment[0], level * 12);
    }
}

// The petals are all thrown on frame 30 in one order of draws; the streaks first come on 64.
TEST(EnemySkills179To188, PetalGaleDrawOrderAndStreaksFrom64) {
    EnemySkillRig r;
    auto s = r.Make(181);
    for (int f = 0; f < 30; ++f) s->Update(f);
    EXPECT_EQ(DrawMaxima(*s, 30), Repeat({5, 1, 60, 1, 40, 1, 20, 120, 5}, 240));
    for (int i = 0; i < 240; ++i) {
        const int32_t* p = &s->work[6 * i];
        ASSERT_TRUE(p[0] >= 2 && p[0] <= 7) << i;
        ASSERT_TRUE(p[5] >= 0 && p[5] <= 5) << i;
    }
    for (int f = 31; f < 64; ++f) EXPECT_TRUE(Only(SpellFrame(*s, f), "DrawGraphStretched").empty()) << f;
    const std::vector<std::string> f64 = SpellFrame(*s, 64);
    ASSERT_EQ(Only(f64, "DrawGraphStretched").size(), 3u);
    EXPECT_EQ(Only(f64, "SetBlendMode")[2], Add(255));  // after the veil, each streak in add 255
    for (int f = 65; f <= 110; ++f) s->Update(f);
    EXPECT_EQ(Live(*s, 3000, 3, 600), 81);
}

TEST(EnemySkills179To188, BindingOrbitKeyFrame) {
    EnemySkillRig r;
    auto s = r.Make(182);
    auto ring = [](int alpha, int k, double turn) {
        const int first = 30 + 10 * k;
        return std::vector<std::string>{
            Add(alpha), About(356, 406, 120, 76, 0.5 + 0.02 * (60 - first), 0.2 * 60 + turn, "g0")};
    };
    EXPECT_EQ(SpellFrame(*s, 60),
              Join({{Blend(1, 170), Screen("black", 1), None()},
                    ring(240, 0, 0),
                    ring(160, 1, 1),
                    ring(80, 2, 3.6),
                    ring(0, 3, 5),
                    {Add(240), About(356, 406, 120, 100, 2 - 0.1 * 30, 2 + 0.14 * 60, "g0"), None()}}));
    const std::vector<std::string> f95 = SpellFrame(*s, 95);
    EXPECT_EQ(Only(f95, "DrawGraphRotatedAbout").size(), 5u)
        << "rings 1 to 5; ring 0 and the large one are gone";
    EXPECT_EQ(Only(f95, "SetBlendMode")[2], Add(255 - 8 * (95 - 40 - 30)));
    EXPECT_EQ(Only(SpellFrame(*s, 50), "PlaySoundHandle"), (std::vector<std::string>{Play(0)}));
}

TEST(EnemySkills179To188, WhiteoutSnowUnderABlueVeilAndFlakes) {
    EnemySkillRig r;
    auto s = r.Make(183);
    EXPECT_TRUE(SpellFrame(*s, 29).size() == 1u);  // only the closing blend
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    EXPECT_EQ(std::vector<std::string>(f30.begin(), f30.begin() + 5),
              (std::vector<std::string>{Tint(0, 0, 255), Blend(1, 17), Screen("gray", 1), None(),
                                        Tint(255, 255, 255)}));
    for (int f = 31; f <= 120; ++f) s->Update(f);
    // Snow falls for 29 frames; the flakes of 30..99 stop ageing after 34.
    EXPECT_EQ(s->work[0], 30);
    EXPECT_EQ(Live(*s, 4000, 7, 400), 280);
    EXPECT_EQ(s->work[4000], 35);
    EXPECT_EQ(s->work[4000 + 7 * 280], 0);
}

// Each emitter frame drops one speck per emitter into record 8 age + owner: 120 in all, below 490.
TEST(EnemySkills179To188, TwinWhirlSpecksAndTheirDraws) {
    EnemySkillRig r;
    auto s = r.Make(184);
    for (int f = 0; f < 30; ++f) s->Update(f);
    EXPECT_EQ(DrawMaxima(*s, 30), Repeat({60, 60, 1, 6, 1, 6}, 2));
    EXPECT_EQ(s->work[0], 2);
    EXPECT_EQ(s->work[1], 356);  // radius 0 on the first step
    EXPECT_EQ(s->work[3], 8);
    EXPECT_EQ(s->work[6 + 3], 188);
    EXPECT_GT(s->work[100 + 6 * 16], 0);
    EXPECT_EQ(s->work[100 + 6 * 17 + 5], 1) << "owner";
    for (int f = 31; f <= 150; ++f) s->Update(f);
    EXPECT_EQ(Live(*s, 100, 6, 1500), 120);
    EXPECT_EQ(Live(*s, 100, 6, 490), 120);
    EXPECT_EQ(s->work[0], 61) << "an emitter stops after age 60";
    // A speck dropped at emitter age a (age 1 on frame a + 28) ages on each of the frames a + 28 to 150,
    // to 1 + (123 - a) = 124 - a, and stops at 76: a = 2 and 48 give 76, 49 gives 75, 61 gives 63.
    const struct { int a, age; } specks[] = {{2, 76}, {48, 76}, {49, 75}, {61, 63}};
    for (const auto& k : specks) {
        for (int owner = 0; owner < 2; ++owner) {
            EXPECT_EQ(s->work[100 + 6 * (8 * k.a + owner)], k.age) << k.a << " " << owner;
        }
    }
    for (int a = 2; a <= 61; ++a) {
        for (int owner = 0; owner < 2; ++owner) {
            const int age = s->work[100 + 6 * (8 * a + owner)];
            EXPECT_TRUE(age >= 63 && age <= 76) << a;
            if (a > 2) {
                EXPECT_LE(age, s->work[100 + 6 * (8 * (a - 1) + owner)]) << "younger the later dropped " << a;
            }
        }
    }
}

TEST(EnemySkills179To188, TwinWhirlSpeckStages) {
    EnemySkillRig r;
    auto s = r.Make(184);
    int32_t* k = &s->work[100];  // a hand-made speck of owner 1
    k[0] = 40;
    k[1] = 300;
    k[2] = 200;
    k[3] = 7;
    k[4] = -1;
    k[5] = 1;
    EXPECT_EQ(SpellFrame(*s, 20), (std::vector<std::string>{Add(255), Rot(300, 200, 0.3, 0, "g3"), None()}));
    EXPECT_EQ((std::vector<int>{k[0], k[1], k[2], k[3], k[4]}), (std::vector<int>{41, 307, 199, 6, 0}));
    k[0] = 60;
    EXPECT_EQ(SpellFrame(*s, 70),
              (std::vector<std::string>{Blend(1, 170), Screen("black", 1), None(), Add(215),
                                        Rot(307, 199, 0.5 + 0.05 * 14, 0, "g2"), Add(175),
                                        Rot(307, 199, 0.2 + 0.1 * 4, 0, "g5"), Play(2), None()}));
}

TEST(EnemySkills179To188, WideningRingsGrowAndTheBannerCuePlaysUncut) {
    EnemySkillRig r;
    auto s = r.Make(185);
    int cueAt20 = 0;
    for (int32_t f = 0; f < 30; ++f) {
        int32_t frame = f;
        const auto plays = RecordCalls([&] { DriveSpellFrame(*s, frame, 0); }, {"PlaySoundHandle"});
        if (f == 20) cueAt20 = static_cast<int>(plays.size());
        if (f != 20) {
            EXPECT_TRUE(plays.empty()) << f;
        }
    }
    EXPECT_EQ(cueAt20, 1);
    auto t = r.Make(185);
    for (int f = 0; f <= 59; ++f) t->Update(f);
    EXPECT_EQ(t->work[100], 10 + 29 * 6 + 2);  // ages 1..29 grow 6, age 30 grows 2
    for (int f = 60; f <= 80; ++f) t->Update(f);
    EXPECT_EQ(t->work[100], 10 + 29 * 6 + 15 * 2 + (2 * 45 - 98) + (2 * 46 - 98) + (2 * 47 - 98) +
                                (2 * 48 - 98) + (2 * 49 - 98) + (2 * 50 - 98) + (2 * 51 - 98));
    EXPECT_EQ(Live(*t, 0, 1, 100), 4);  // spawned on 30, 40, 50 and 80
    for (int f = 81; f < 100; ++f) t->Update(f);
    const std::vector<std::string> f100 = SpellFrame(*t, 100);
    EXPECT_EQ(Only(f100, "SetBlendMode")[2], Add(1000));
    EXPECT_EQ(Only(f100, "DrawGraphRotated").size(), 6u * 2u + 3u);
    EXPECT_EQ(Only(f100, "DrawGraphRotated").back(), Rot(320, 240, 0.2, 0, "g2"));
}

TEST(EnemySkills179To188, SearingArcsEmbersJumpByAFreshRadiusPerAxis) {
    EnemySkillRig r;
    auto s = r.Make(186);
    for (int f = 0; f < 50; ++f) s->Update(f);
    // Four spawns (size, direction), then each new ember's jump: x and y each draw their own radius.
    std::vector<int> want = Repeat({6, 359}, 4);
    for (int k = 0; k < 4; ++k) want.insert(want.end(), {5, 5});
    EXPECT_EQ(DrawMaxima(*s, 50), want);
    const std::vector<std::string> f45 = SpellFrame(*s, 45);
    EXPECT_EQ(f45, (std::vector<std::string>{
                       Blend(1, 170), Screen("black", 1), None(), Add(300),
                       About(114 + 212, 406, 100, 0, 1.25 - 0.05 * 15, 0.22 * 15, "g0"), Add(300),
                       About(114 + 272, 366, 100, 0, 1.25 - 0.05 * 5, 0.157 * 5, "g0"), None()}));
}

// Streams and shards keep ageing to 29 although they are dark sooner (add 100 - age fade).
TEST(EnemySkills179To188, HailstormDrawOrderAndFadingPools) {
    EnemySkillRig r;
    SetRandomSeed(187);
    auto s = r.Make(187);
    for (int f = 0; f < 30; ++f) s->Update(f);
    std::vector<int> want = {640, 50, 3};
    for (int k = 0; k < 4; ++k) want.insert(want.end(), {560, 4, 12, 2, 3});
    for (int k = 0; k < 4; ++k) want.insert(want.end(), {560, 4, 20, 2, 6});
    const Draws first = DrawsOf(*s, 30);
    EXPECT_EQ(first.bounds, want);
    SetRandomSeed(1870);
    const Draws second = DrawsOf(*s, 31);
    // Stream 0 draws x 506, len 42, fade 2: x 506, len 62, fade 5; stream 1 draws 598, 31, 0: fade 3.
    EXPECT_EQ((std::vector<int>(first.values.begin(), first.values.begin() + 3)),
              (std::vector<int>{506, 42, 2}));
    EXPECT_EQ((std::vector<int>(second.values.begin(), second.values.begin() + 3)),
              (std::vector<int>{598, 31, 0}));
    EXPECT_EQ(std::vector<int>(&s->work[0], &s->work[10]),
              (std::vector<int>{3, 506, -40, 62, 5, 2, 598, -40, 51, 3}));
    for (int f = 32; f <= 58; ++f) s->Update(f);
    const std::vector<std::string> f59 = SpellFrame(*s, 59);
    const std::vector<std::string> streams = Only(f59, "DrawGraphStretched");
    ASSERT_EQ(streams.size(), 29u) << "the first stream has aged out";
    // Stream 1 at age 29 with fade 3: add 100 - 87 = 13.
    EXPECT_EQ(Only(f59, "SetBlendMode")[2], Add(13));
    for (int f = 60; f <= 140; ++f) s->Update(f);
    EXPECT_EQ(s->work[0], 30);
    EXPECT_EQ(s->work[1000], 30);
    EXPECT_EQ(Live(*s, 1000, 7, 400), 320);
    EXPECT_EQ(Live(*s, 4000, 7, 400), 320);
    EXPECT_EQ(s->work[4000], 35);
}

TEST(EnemySkills179To188, CoralSpikesRingsOfThirtySix) {
    EnemySkillRig r;
    auto s = r.Make(188);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    EXPECT_EQ(std::vector<std::string>(f30.begin(), f30.begin() + 7),
              (std::vector<std::string>{Blend(1, 17), Screen("black", 1), None(), Add(255),
                                        Rot(320, 240, 0.5, 0.1 * 30, "g0"), Add(255),
                                        Rot(345, 240, 0.12 + 0.01, -kQuarterTurn, "g1")}));
    EXPECT_EQ(Only(f30, "DrawGraphRotated").size(), 1u + 36u);
    // A spike moves by whole pixels toward zero: 20 px up along -90 degrees is -19.
    EXPECT_EQ(s->work[1], 345);
    EXPECT_EQ(s->work[2], 221);
    EXPECT_EQ(s->work[5 * 35 + 3], 350 - 90);
    for (int f = 31; f < 40; ++f) s->Update(f);
    const std::vector<std::string> f40 = SpellFrame(*s, 40);
    EXPECT_EQ(Only(f40, "DrawGraphRotated").size(), 2u + 72u);
    EXPECT_EQ(Only(f40, "PlaySoundHandle"), (std::vector<std::string>{Play(0), Play(1)}));
    EXPECT_EQ(s->work[5 * 36 + 3], 360 + 90);
    EXPECT_EQ(s->work[5 * 36 + 4], 22);
    for (int f = 41; f <= 100; ++f) s->Update(f);
    EXPECT_EQ(Live(*s, 0, 5, 144), 144) << "spikes fly on off the screen until the end";
}

}  // namespace
