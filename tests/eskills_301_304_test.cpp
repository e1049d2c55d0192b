// Enemy skills 301 to 304: rows, key frames, records and draws under a seed, the cards they aim at,
// and the cut-short path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/enemy_spell_frame.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "support/burst_checks.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

std::vector<std::string> Slice(const std::vector<std::string>& v, size_t from, size_t count) {
    return std::vector<std::string>(v.begin() + from, v.begin() + std::min(v.size(), from + count));
}

size_t CountWith(const std::vector<std::string>& calls, const std::string& part) {
    size_t n = 0;
    for (const std::string& c : calls) n += c.find(part) != std::string::npos ? 1 : 0;
    return n;
}

int LiveRecords(const CSpell& s, int stride, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += s.work[stride * i] > 0 ? 1 : 0;
    return n;
}

void RunUnrecorded(CSpell& s, int from, int to) {
    for (int f = from; f <= to; ++f) s.Update(f);
}

// ---- 301 ----

TEST(EnemySkills301To304, MotesSpawnInPairsWithTheirDrawsInOrder) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 301, 30, 2024);
    // Each mote draws x, y, heading, speed, spin, the spin's sign, growth and size, in that order.
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{640, 400, 360, 10, 2, 1, 10, 60, 640, 400, 360, 10, 2, 1, 10, 60}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{290, 252, 277, 8, 0, 0, 8, 31, 281, 326, 63, 7, 0, 0, 10, 5}));
    // Mote 0: size 31 + 30 = 61, so its glow twice at 61 / 50 and its core at 61 / 100, along 277
    // degrees; mote 1: size 5 + 30 = 35, along 63. Both age 1: added at 12.
    const double a0 = 277 * kOneDegree;
    const double a1 = 63 * kOneDegree;
    EXPECT_EQ(sf.calls, Join({Veil(17),
                              {Add(12), Rot(290, 252, 1.22, a0, "g1"), Rot(290, 252, 1.22, a0, "g1"), Blend(1, 12),
                               Rot(290, 252, 0.61, a0, "g0"), Add(12), Rot(281, 326, 0.7, a1, "g1"),
                               Rot(281, 326, 0.7, a1, "g1"), Blend(1, 12), Rot(281, 326, 0.35, a1, "g0"), Play(0),
                               Play(1), Play(2), Play(3), None()}}));
    auto s = r.Make(301);
    SetRandomSeed(2024);
    RunUnrecorded(*s, 0, 30);
    // Record 0 and record 50 (f + 20) took them; each moved once along its heading.
    // Seed 2024: the first from (290, 252) at 277 degrees, speed 8 + 10 = 18, so (2.15, -17.87) on; the
    // second from (281, 326) at 63 degrees, speed 7 + 10 = 17, so (7.73, 15.14) on. Both spin 0 + 1 = +1
    // a frame; the first grows 8 - 6 = 2 from 61, the second 10 - 6 = 4 from 35.
    const int records[2] = {0, 50};
    const int moved[2][2] = {{292, 235}, {288, 341}};
    const int turned[2] = {278, 64};
    const int grown[2] = {63, 39};
    for (int k = 0; k < 2; ++k) {
        const int32_t* rec = &s->work[8 * records[k]];
        EXPECT_EQ(rec[0], 2);
        EXPECT_EQ(rec[1], moved[k][0]);
        EXPECT_EQ(rec[2], moved[k][1]);
        EXPECT_EQ(rec[3], turned[k]);
        EXPECT_EQ(rec[7], grown[k]);
    }
    EXPECT_EQ(LiveRecords(*s, 8, 100), 2);
    RunUnrecorded(*s, 31, 79);
    EXPECT_EQ(LiveRecords(*s, 8, 100), 100);
    EXPECT_EQ(Only(SpellFrame(*s, 80), "PlaySoundHandle").size(), 0u);
}

// A mote brightens to 240 at age 20, fades to 0 at 40, and a size grown below zero is drawn as it is.
TEST(EnemySkills301To304, MoteFadeAndNegativeScale) {
    EnemySkillRig r;
    struct Case {
        int age, size;
        int q;
    } cases[] = {{20, 50, 240}, {21, 50, 228}, {39, 50, 12}, {40, 50, 0}, {25, -4, 180}};
    for (const Case& c : cases) {
        auto s = r.Make(301);
        int32_t* rec = &s->work[8 * 7];
        const int32_t preset[8] = {c.age, 200, 100, 0, 10, 1, -6, c.size};
        std::copy(preset, preset + 8, rec);
        EXPECT_EQ(SpellFrame(*s, 100),
                  Join({Veil(170),
                        {Add(c.q), Rot(200, 100, c.size / 50.0, 0, "g1"), Rot(200, 100, c.size / 50.0, 0, "g1"),
                         Blend(1, c.q), Rot(200, 100, c.size / 100.0, 0, "g0"), None()}}))
            << c.age;
        EXPECT_EQ((std::vector<int>{rec[0], rec[1], rec[2], rec[3], rec[7]}),
                  (std::vector<int>{c.age + 1, 210, 100, 1, c.size - 6}));
    }
}

TEST(EnemySkills301To304, MotesOfFrameThirtyLandInTheSameTwoRecordsWhenItRunsTwice) {
    EnemySkillRig r;
    auto s = r.Make(301);
    RunUnrecorded(*s, 0, 29);
    SetRandomSeed(8);
    s->Update(30);
    s->Update(30);
    EXPECT_EQ(LiveRecords(*s, 8, 100), 2);
    EXPECT_GT(s->work[0], 0);
    EXPECT_GT(s->work[8 * 50], 0);
}

// ---- 302 ----

TEST(EnemySkills301To304, BrandKeyFrameOnTheTargetCard) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 2;
    auto s = r.Make(302);
    RunUnrecorded(*s, 0, 31);
    const std::vector<std::string> f32 = SpellFrame(*s, 32);
    const int x = 242 + 228;
    EXPECT_EQ(Slice(f32, 0, 13), Join({Veil(51),
                                       {Add(176), Rot(x, 406, 2.0, 1.5700000000000003, "g1"), Add(176),
                                        Rot(x, 406, 0.3 * 2 + 5.0, -2.006111111111111, "g1"), Add(255),
                                        Rot(x, 106 + 300, 3.0, 1.5700000000000003, "g1"), Add(276),
                                        Rot(x, 406, 0.14 * 2 + 0.8, 0.07 * 2, "g2"), Add(276),
                                        Rot(x, 406, 0.15 * 2 + 1.0, -0.07 * 2, "g2")}}));
    EXPECT_EQ(CountWith(f32, ", g3, "), 60u);
    EXPECT_EQ(Slice(f32, f32.size() - 3, 3), (std::vector<std::string>{Add(64), Screen("white", 1), None()}));
    // After frame 70 the brand is gone; sparks and the spent flash remain.
    const std::vector<std::string> f71 = SpellFrame(*s, 71);
    EXPECT_EQ(CountWith(f71, ", g1, ") + CountWith(f71, ", g2, "), 0u);
}

TEST(EnemySkills301To304, BrandSparksBurstFromTheCardUnderASeed) {
    EnemySkillRig r;
    r.rig.SetFront(4, 255, 9, 12);
    r.rig.battle.targetSlot = 1;  // an empty slot: the card is struck all the same
    auto s = r.Make(302);
    const SeededFrame sf = SeededFrameOf(r, 302, 30, 99);
    // Sixty sparks, each drawing its x and y steps, growth and fade.
    ASSERT_EQ(sf.draws.bounds.size(), 240u);
    ASSERT_EQ(std::vector<int>(sf.draws.bounds.begin(), sf.draws.bounds.begin() + 4), (std::vector<int>{24, 24, 2, 20}));
    ASSERT_EQ(std::vector<int>(sf.draws.values.begin(), sf.draws.values.begin() + 4), (std::vector<int>{1, 9, 2, 5}));
    const std::vector<std::string>& f30 = sf.calls;
    EXPECT_EQ(f30[3], Add(200));
    EXPECT_EQ(f30[4], Rot(356, 406, 2.0, 1.5700000000000003, "g1"));
    const std::vector<std::string> sparks = Only(f30, "DrawGraphRotated");
    // Spark 0 grows 2 and fades 5 + 15 = 20 a frame: at age 1 scale 2 / 100 + 0.15, which in double is
    // 0.16999999999999998, added at 500 - 20.
    EXPECT_EQ(sparks[5], Rot(356, 406, 0.16999999999999998, 0, "g3"));
    EXPECT_EQ(f30[13], Add(480));
    SetRandomSeed(99);
    RunUnrecorded(*s, 0, 30);
    // One step of (1 - 12, 9 - 12) = (-11, -3) from the card's (356, 406).
    const int32_t* rec = &s->work[0];
    EXPECT_EQ((std::vector<int>{rec[0], rec[1], rec[2], rec[3], rec[4], rec[5], rec[6]}),
              (std::vector<int>{2, 345, 403, -11, -3, 2, 20}));
    EXPECT_EQ(LiveRecords(*s, 7, 300), 60);
    // Run twice, frame 30 throws the burst into the same sixty records.
    s->Update(30);
    EXPECT_EQ(LiveRecords(*s, 7, 300), 60);
    EXPECT_EQ(Only(SpellFrame(*s, 31), "PlaySoundHandle").size(), 0u);
}

TEST(EnemySkills301To304, BrandNeverDrawsItsFirstPicture) {
    EnemySkillRig r;
    auto s = r.Make(302);
    for (int f = 0; f <= 76; ++f) {
        const std::vector<std::string> calls = SpellFrame(*s, f);
        ASSERT_EQ(CountWith(calls, ", g0, "), 0u) << f;
        if (f == 30) {
            EXPECT_EQ(Only(calls, "PlaySoundHandle"), (std::vector<std::string>{Play(0), Play(1)}));
        }
    }
}

// ---- 303 ----

TEST(EnemySkills301To304, SweepKeyFrameWithTwoStrikesUnderWay) {
    EnemySkillRig r;
    auto s = r.Make(303);
    RunUnrecorded(*s, 0, 35);
    const std::vector<std::string> f36 = SpellFrame(*s, 36);
    EXPECT_EQ(Slice(f36, 0, 9),
              Join({Veil(119),
                    {Add(408), Rot(320, 406, 5.0 - 0.1 * 6, 0, "g0"), Add(220),
                     Rot(42 + 120, 206 + 120, 5.0 - 0.1 * 4, 0.7850000000000001, "g1"), Add(300),
                     Rot(156, 206, 5.0, 0.7850000000000001, "g1")}}));
    EXPECT_EQ(CountWith(f36, ", g2, "), 120u);  // the bursts of cards 0 and 1
    EXPECT_EQ(Slice(f36, f36.size() - 3, 3), (std::vector<std::string>{Add(32), Screen("white", 1), None()}));
}

TEST(EnemySkills301To304, SweepStrikesAndBurstsOnlyOnOccupiedCards) {
    // Card k is struck from frame 32 + 4k to 70: 39, 35, 31 and 27 frames.
    struct Case {
        int front[4];
        std::vector<int> struck;
        size_t strikes;
    } cases[] = {
        {{4, 7, 9, 12}, {0, 1, 2, 3}, 39 + 35 + 31 + 27},
        {{255, 7, 255, 12}, {1, 3}, 35 + 27},
        {{255, 255, 255, 255}, {}, 0},
    };
    for (const Case& c : cases) {
        EnemySkillRig r;
        r.rig.SetFront(c.front[0], c.front[1], c.front[2], c.front[3]);
        auto s = r.Make(303);
        size_t strikes = 0;
        std::vector<std::string> sounds;
        for (int f = 0; f <= 70; ++f) {
            const std::vector<std::string> calls = SpellFrame(*s, f);
            strikes += CountWith(calls, ", g1, ");
            for (const std::string& p : Only(calls, "PlaySoundHandle")) sounds.push_back(std::to_string(f) + p);
        }
        EXPECT_EQ(strikes, c.strikes);
        for (int k = 0; k < 4; ++k) {
            const bool occupied = c.front[k] != 255;
            for (int i = 60 * k; i < 60 * k + 60; ++i) ASSERT_EQ(s->work[7 * i] > 0, occupied) << k << " " << i;
        }
        EXPECT_EQ(LiveRecords(*s, 7, 300), static_cast<int>(60 * c.struck.size()));
        EXPECT_EQ(sounds, (std::vector<std::string>{"30" + Play(0), "32" + Play(1), "32" + Play(2)}));
        auto again = r.Make(303);
        EXPECT_EQ(RunToEnd(*again, 1), 70);
    }
}

TEST(EnemySkills301To304, SweepBurstOfCardTwoStartsAtItsCard) {
    EnemySkillRig r;
    auto s = r.Make(303);
    RunUnrecorded(*s, 0, 39);
    SetRandomSeed(3);
    const Draws d = DrawsOf(*s, 40);
    // Card 2's sixty sparks, four draws each; the first steps x by 11 - 12 = -1 from the card's 470.
    ASSERT_EQ(d.bounds.size(), 240u);
    ASSERT_EQ(std::vector<int>(d.bounds.begin(), d.bounds.begin() + 4), (std::vector<int>{24, 24, 2, 20}));
    ASSERT_EQ(d.values[0], 11);
    const int32_t* rec = &s->work[7 * 120];
    EXPECT_EQ(rec[0], 2);
    EXPECT_EQ(rec[1], 469);
    EXPECT_EQ(s->work[7 * 180], 0);
}

// ---- 304 ----

TEST(EnemySkills301To304, StoneFallsOntoTheTargetCard) {
    EnemySkillRig r;
    r.rig.SetFront(4, 7, 9, 255);
    r.rig.battle.targetSlot = 3;  // empty, struck all the same
    auto s = r.Make(304);
    const int x = 242 + 342;
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(17),
                                        {Add(255), Rot(x, -134, 1.4, 0, "g0"), Add(100), Rot(x, -134, 1.9, 0, "g0"),
                                         Play(0), Play(1), None()}}));
    RunUnrecorded(*s, 31, 39);
    EXPECT_EQ(SpellFrame(*s, 40), Join({Veil(170),
                                        {Add(255), Rot(x, 106, 1.4, 0, "g0"), Add(100), Rot(x, 106, 1.9, 0, "g0"),
                                         None()}}));
}

TEST(EnemySkills301To304, StoneDebrisDrawsInOrderUnderASeed) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 0;
    const SeededFrame sf = SeededFrameOf(r, 304, 50, 4321);
    // Thirty pieces, each drawing its age, x step, the step's sign, rise, picture and size.
    const std::vector<int>& v = sf.draws.values;
    ASSERT_EQ(sf.draws.bounds.size(), 180u);
    ExpectDrawGroups(sf.draws.bounds, 0, 30, {7, 16, 1, 8, 5, 15});
    ASSERT_EQ(std::vector<int>(v.begin(), v.begin() + 12), (std::vector<int>{5, 7, 0, 8, 0, 2, 3, 6, 1, 8, 3, 5}));
    ASSERT_EQ(std::vector<int>(v.end() - 6, v.end()), (std::vector<int>{6, 12, 0, 3, 1, 7}));
    std::vector<int> ages;
    for (size_t i = 0; i < 180; i += 6) ages.push_back(v[i]);
    ASSERT_EQ(ages, (std::vector<int>{5, 3, 1, 5, 5, 7, 5, 1, 2, 0, 7, 4, 6, 5, 7,
                                      0, 2, 0, 5, 0, 4, 0, 3, 6, 5, 0, 7, 0, 0, 6}));
    const std::vector<std::string>& f50 = sf.calls;
    const size_t veil = Veil(170).size();
    // Piece 0: age 5 + 1 = 6, picture 0 + 2, size 2 + 5 = 7 tenths: added at 750 - 25 x 6. Piece 1: age
    // 4, picture 5, size 10. Piece 29: age 7, picture 3, size 12.
    EXPECT_EQ(Slice(f50, 0, veil + 4), Join({Veil(170),
                                             {Add(600), Rot(242, 406, 0.7, 5, "g2"), Add(650),
                                              Rot(242, 406, 1, 5, "g5")}}));
    EXPECT_EQ(Slice(f50, veil + 58, 2), (std::vector<std::string>{Add(575), Rot(242, 406, 1.2, 5, "g3")}));
    // Every piece draws its blend and then itself at the card's centre, turned 0.1 x 50.
    for (size_t k = 0; k < 30; ++k) {
        ASSERT_EQ(f50[veil + 2 * k].rfind("SetBlendMode(", 0), 0u) << k;
        ASSERT_EQ(f50[veil + 2 * k + 1].rfind("DrawGraphRotated(242, 406, ", 0), 0u) << k;
        ASSERT_NE(f50[veil + 2 * k + 1].find(", " + Num(0.1 * 50) + ", g"), std::string::npos) << k;
    }
    auto s = r.Make(304);
    SetRandomSeed(4321);
    RunUnrecorded(*s, 0, 50);
    const int32_t* rec = &s->work[7 * 29];
    // Piece 29 after one frame: from (242, 406) by 12 (sign 0 keeps it) and up by its rise 3 + 4 = 7,
    // which then slows to 6.
    EXPECT_EQ((std::vector<int>{rec[0], rec[1], rec[2], rec[3], rec[4], rec[5], rec[6]}),
              (std::vector<int>{8, 254, 399, 12, 6, 3, 12}));
    // A piece spawned at age a is seen for 31 - a frames and then rests at age 31, unmoved.
    size_t seen = CountWith(f50, ", g2, ") + CountWith(f50, ", g3, ") + CountWith(f50, ", g4, ") +
                  CountWith(f50, ", g5, ") + CountWith(f50, ", g6, ") + CountWith(f50, ", g7, ");
    for (int f = 51; f <= 80; ++f) {
        const std::vector<std::string> calls = SpellFrame(*s, f);
        for (int g = 2; g <= 7; ++g) seen += CountWith(calls, ", g" + std::to_string(g) + ", ");
    }
    // Ages a = draw + 1, seen 31 - a = 30 - draw times: 30 x 30 - 101 (the drawn ages' sum) = 799.
    EXPECT_EQ(seen, 799u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(s->work[7 * i], 31) << i;
    const int32_t restX = s->work[7 * 29 + 1];
    s->Update(81);
    EXPECT_EQ(s->work[7 * 29 + 1], restX);
}

TEST(EnemySkills301To304, StoneImpactRingsAndFlash) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 1;
    auto s = r.Make(304);
    RunUnrecorded(*s, 0, 54);
    const int x = 356;
    const std::vector<std::string> f55 = SpellFrame(*s, 55);
    const std::vector<std::string> impact = {Add(180),
                                             Rot(x, 406, 5 + 0.2, 0, "g1"),
                                             Rot(x, 406, 5 + 1.2, -2.0, "g1"),
                                             Add(180),
                                             Rot(x, 406, 3.5 * 5 + 0.2, 0, "g8"),
                                             Rot(x, 406, 3.5 * 5 + 1.2, -2.0, "g8"),
                                             Add(300),
                                             Rot(x, 406, 1.0, 0.01 * 55 + 2.0933333333333337, "g9"),
                                             Add(275),
                                             Rot(x, 406, 1.0, 5.233333333333334 - 0.01 * 55, "g9"),
                                             Add(290),
                                             Rot(x, 406, 1.0, 0.014 * 55 + 3.1400000000000006, "g9"),
                                             Add(250),
                                             Rot(x, 406, 1.0, 0.6977777777777778 - 0.018 * 55, "g9"),
                                             Add(300),
                                             Rot(x, 406, 1.0, 3.3144444444444447 - 0.01 * 55, "g9"),
                                             Add(275),
                                             Rot(x, 406, 1.0, 4.535555555555556 - 0.01 * 55, "g9"),
                                             Add(290),
                                             Rot(x, 406, 1.0, 0.014 * 55 + 1.5700000000000003, "g9"),
                                             Add(250),
                                             Rot(x, 406, 1.0, 0.01 * 55 + 5.582222222222223, "g9"),
                                             Add(50),
                                             Screen("white", 1),
                                             None()};
    EXPECT_EQ(Slice(f55, f55.size() - impact.size(), impact.size()), impact);
    // From frame 60 only the rings and the flash remain of the impact.
    RunUnrecorded(*s, 56, 59);
    const std::vector<std::string> f60 = SpellFrame(*s, 60);
    EXPECT_EQ(CountWith(f60, ", g1, ") + CountWith(f60, ", g8, "), 0u);
    EXPECT_EQ(CountWith(f60, ", g9, "), 8u);
    EXPECT_EQ(Only(SpellFrame(*s, 61), "PlaySoundHandle").size(), 0u);
}

TEST(EnemySkills301To304, StoneSoundsAtTheFallAndTheImpact) {
    EnemySkillRig r;
    auto s = r.Make(304);
    std::vector<std::string> sounds;
    for (int f = 0; f <= 80; ++f)
        for (const std::string& p : Only(SpellFrame(*s, f), "PlaySoundHandle")) sounds.push_back(std::to_string(f) + p);
    EXPECT_EQ(sounds, (std::vector<std::string>{"30" + Play(0), "30" + Play(1), "50" + Play(2), "50" + Play(3)}));
}

}  // namespace
