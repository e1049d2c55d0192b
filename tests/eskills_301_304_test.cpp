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
    auto s = r.Make(301);
    RunUnrecorded(*s, 0, 29);
    SetRandomSeed(2024);
    struct Mote {
        int x, y, deg, speed, spin, growth, size;
    } m[2];
    for (Mote& mote : m) {
        mote.x = PickRandom(640);
        mote.y = PickRandom(400);
        mote.deg = PickRandom(360);
        mote.speed = PickRandom(10) + 10;
        mote.spin = PickRandom(2) + 1;
        if (PickRandom(1) == 1) mote.spin = -mote.spin;
        mote.growth = PickRandom(10) - 6;
        mote.size = PickRandom(60) + 30;
    }
    SetRandomSeed(2024);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    std::vector<std::string> want = Veil(17);
    for (const Mote& mote : m) {
        const double a = mote.deg * kOneDegree;
        for (const std::string& c :
             {Add(12), Rot(mote.x, mote.y, mote.size / 50.0, a, "g1"), Rot(mote.x, mote.y, mote.size / 50.0, a, "g1"),
              Blend(1, 12), Rot(mote.x, mote.y, mote.size / 100.0, a, "g0")})
            want.push_back(c);
    }
    for (const std::string& c : {Play(0), Play(1), Play(2), Play(3), None()}) want.push_back(c);
    EXPECT_EQ(f30, want);
    // Record 0 and record 50 (f + 20) took them; each moved once along its heading.
    // Seed 2024: the first from (290, 252) at 277 degrees, speed 18, so (2.15, -17.87) on; the second
    // from (281, 326) at 63 degrees, speed 17, so (7.73, 15.14) on.
    const int records[2] = {0, 50};
    const int moved[2][2] = {{292, 235}, {288, 341}};
    for (int k = 0; k < 2; ++k) {
        const int32_t* rec = &s->work[8 * records[k]];
        EXPECT_EQ(rec[0], 2);
        EXPECT_EQ(rec[1], moved[k][0]);
        EXPECT_EQ(rec[2], moved[k][1]);
        EXPECT_EQ(rec[3], m[k].deg + m[k].spin);
        EXPECT_EQ(rec[7], m[k].size + m[k].growth);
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
    RunUnrecorded(*s, 0, 29);
    SetRandomSeed(99);
    const int dx = PickRandom(24) - 12;
    const int dy = PickRandom(24) - 12;
    const int grow = PickRandom(2);
    const int fade = PickRandom(20) + 15;
    SetRandomSeed(99);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    EXPECT_EQ(f30[3], Add(200));
    EXPECT_EQ(f30[4], Rot(356, 406, 2.0, 1.5700000000000003, "g1"));
    const std::vector<std::string> sparks = Only(f30, "DrawGraphRotated");
    EXPECT_EQ(sparks[5], Rot(356, 406, grow / 100.0 + 0.15, 0, "g3"));
    EXPECT_EQ(f30[13], Add(500 - fade));
    const int32_t* rec = &s->work[0];
    EXPECT_EQ((std::vector<int>{rec[0], rec[1], rec[2], rec[3], rec[4], rec[5], rec[6]}),
              (std::vector<int>{2, 356 + dx, 406 + dy, dx, dy, grow, fade}));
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
    struct Case {
        int front[4];
        std::vector<int> struck;
    } cases[] = {
        {{4, 7, 9, 12}, {0, 1, 2, 3}},
        {{255, 7, 255, 12}, {1, 3}},
        {{255, 255, 255, 255}, {}},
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
        size_t wantStrikes = 0;
        for (int k : c.struck) wantStrikes += static_cast<size_t>(70 - (32 + 4 * k) + 1);
        EXPECT_EQ(strikes, wantStrikes);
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
    const int dx = PickRandom(24) - 12;
    SetRandomSeed(3);
    s->Update(40);
    const int32_t* rec = &s->work[7 * 120];
    EXPECT_EQ(rec[0], 2);
    EXPECT_EQ(rec[1], 242 + 228 + dx);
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
    auto s = r.Make(304);
    RunUnrecorded(*s, 0, 49);
    SetRandomSeed(4321);
    struct Debris {
        int age, dx, dy, piece, size;
    } d[30];
    for (Debris& b : d) {
        b.age = PickRandom(7) + 1;
        b.dx = PickRandom(16);
        if (PickRandom(1) == 1) b.dx = -b.dx;
        b.dy = PickRandom(8) + 4;
        b.piece = PickRandom(5) + 2;
        b.size = PickRandom(15) + 5;
    }
    SetRandomSeed(4321);
    const std::vector<std::string> f50 = SpellFrame(*s, 50);
    std::vector<std::string> want = Veil(170);
    for (const Debris& b : d) {
        want.push_back(Add(750 - 25 * b.age));
        want.push_back(Rot(242, 406, b.size / 10.0, 0.1 * 50, "g" + std::to_string(b.piece)));
    }
    EXPECT_EQ(Slice(f50, 0, want.size()), want);
    const int32_t* rec = &s->work[7 * 29];
    EXPECT_EQ((std::vector<int>{rec[0], rec[1], rec[2], rec[3], rec[4], rec[5], rec[6]}),
              (std::vector<int>{d[29].age + 1, 242 + d[29].dx, 406 - d[29].dy, d[29].dx, d[29].dy - 1, d[29].piece,
                                d[29].size}));
    // A piece spawned at age a is seen for 31 - a frames and then rests at age 31, unmoved.
    size_t seen = CountWith(f50, ", g2, ") + CountWith(f50, ", g3, ") + CountWith(f50, ", g4, ") +
                  CountWith(f50, ", g5, ") + CountWith(f50, ", g6, ") + CountWith(f50, ", g7, ");
    for (int f = 51; f <= 80; ++f) {
        const std::vector<std::string> calls = SpellFrame(*s, f);
        for (int g = 2; g <= 7; ++g) seen += CountWith(calls, ", g" + std::to_string(g) + ", ");
    }
    size_t wantSeen = 0;
    for (const Debris& b : d) wantSeen += static_cast<size_t>(31 - b.age);
    EXPECT_EQ(seen, wantSeen);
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
