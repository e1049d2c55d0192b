// Enemy skills 364, 365 and 370 to 372: rows, key frames of the strike bursts and the turning fans,
// where each spawn lands under its draws, the pools each animation fills (with the animation on and cut
// short), and a battle left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/burst_checks.h"
#include "support/enemy_skill_rig.h"
#include "support/seeded_frames.h"
#include "support/enemy_skill_table.h"
#include "support/skill_angles.h"

namespace {

std::vector<int> LiveRecords(const CSpell& s, int base, int stride, int count) {
    std::vector<int> live;
    for (int i = 0; i < count; ++i) {
        if (s.work[base + stride * i] >= 1) live.push_back(i);
    }
    return live;
}

std::vector<int> Ages(const CSpell& s, int base, int stride, int count) {
    std::vector<int> ages;
    for (int i = 0; i < count; ++i) ages.push_back(s.work[base + stride * i]);
    return ages;
}

// The limits of the PickRandom draws one Update(frame) makes, in order.
std::vector<int> DrawLimits(CSpell& s, int f) {
    std::vector<int> out;
    for (const RecordedCall& c : RecordCalls([&] { s.Update(f); }, {"PickRandom"})) {
        out.push_back(static_cast<int>(c.args[0]));
    }
    return out;
}

void RunFrames(CSpell& s, int first, int last) {
    for (int f = first; f <= last; ++f) s.Update(f);
}

// The turning fan on one frame: each ray's blend then its angle, and the ninth ray's angle when it is
// drawn.
struct FanFrame {
    int strength[8];
    double angle[8];
    double ninth;  // below 0: no ninth ray
};
// Frame 30, u = -20: strength 400 + 20 x fade (fades 20, 25, 22, 30, 20, 25, 22, 30); angles start +
// rate x 30 in double: 2.09333 + 0.3, 5.23333 - 0.3, 3.14 + 0.42, 0.69778 - 0.54, 3.31444 - 0.3,
// 4.53556 - 0.3, 1.57 + 0.42, 5.58222 + 0.3; the ninth 0.01 x 30.
const FanFrame kFan30 = {{800, 900, 840, 1000, 800, 900, 840, 1000},
                         {2.3933333333333335, 4.9333333333333345, 3.5600000000000005, 0.1577777777777779,
                          3.014444444444445, 4.235555555555556, 1.9900000000000002, 5.8822222222222225},
                         0.3};
// Frame 38, u = 1: strength 400 - fade; angles start + rate x 38: 2.09333 + 0.38, 5.23333 - 0.38,
// 3.14 + 0.532, 0.69778 - 0.684, 3.31444 - 0.38, 4.53556 - 0.38, 1.57 + 0.532, 5.58222 + 0.38.
const FanFrame kFan38 = {{380, 375, 378, 370, 380, 375, 378, 370},
                         {2.4733333333333336, 4.853333333333334, 3.6720000000000006, 0.013777777777777889,
                          2.934444444444445, 4.155555555555556, 2.1020000000000003, 5.9622222222222225},
                         -1};

std::vector<std::string> Fan(int x, int y, const FanFrame& fan, const std::string& g) {
    std::vector<std::string> out;
    for (int i = 0; i < 8; ++i) {
        out.push_back(Add(fan.strength[i]));
        out.push_back(Rot(x, y, 1, fan.angle[i], g));
    }
    if (fan.ninth >= 0) out.push_back(Rot(x, y, 1, fan.ninth, g));
    return out;
}

// A battle's tables that a skill could write, to compare before and after.
struct BattleTables {
    int32_t partyGauge[12];
    int32_t enemyGauge[4];
    int32_t partyAilment[12][5];
    int32_t enemyAilment[4][5];
    int32_t partyBuff[12][12];
    int32_t enemyBuff[4][12];
    int32_t sp[4];
    int32_t tp[4];
};

BattleTables Snapshot(EnemySkillRig& r) {
    BattleTables t = {};
    CBattle& b = r.rig.battle;
    std::memcpy(t.partyGauge, b.partyGauge, sizeof t.partyGauge);
    std::memcpy(t.enemyGauge, b.enemyGauge, sizeof t.enemyGauge);
    std::memcpy(t.partyAilment, b.partyAilment, sizeof t.partyAilment);
    std::memcpy(t.enemyAilment, b.enemyAilment, sizeof t.enemyAilment);
    std::memcpy(t.partyBuff, b.partyBuff, sizeof t.partyBuff);
    std::memcpy(t.enemyBuff, b.enemyBuff, sizeof t.enemyBuff);
    for (int k = 0; k < 4; ++k) {
        const int member = r.rig.party->formation[k];
        t.sp[k] = member < 40 ? r.rig.party->chara[member]->sp : -1;
        t.tp[k] = member < 40 ? r.rig.party->chara[member]->tp : -1;
    }
    return t;
}

bool Same(const BattleTables& a, const BattleTables& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Cut short, frame 30 runs twice: the respawned burst, grower or sparks end at the same ages as with
// the animation shown, and the battle is left as it was on both paths.
TEST(EnemySkills364To372, CutShortLeavesTheSameRecordsAndTheBattleUntouched) {
    struct Pool {
        int id, stride, count;
    };
    const Pool pools[] = {{364, 3, 20}, {365, 2, 50}, {370, 7, 300}, {371, 3, 20}, {372, 2, 50}};
    for (const Pool& p : pools) {
        EnemySkillRig r;
        r.rig.battle.enemyGauge[1] = 4321;
        r.rig.battle.partyGauge[2] = 1234;
        r.rig.battle.enemyBuff[2][4] = -30;
        const BattleTables before = Snapshot(r);
        auto on = r.Make(p.id);
        auto cut = r.Make(p.id);
        const int last = EnemySkillRowOf(p.id).last;
        EXPECT_EQ(RunToEnd(*on, 1), last) << p.id;
        EXPECT_TRUE(Same(Snapshot(r), before)) << p.id;
        EXPECT_EQ(RunToEnd(*cut, 0), last) << p.id;
        EXPECT_TRUE(Same(Snapshot(r), before)) << p.id;
        EXPECT_EQ(Ages(*cut, 0, p.stride, p.count), Ages(*on, 0, p.stride, p.count)) << p.id;
    }
}

// ---- 364 ----

TEST(EnemySkills364To372, StrikeBurstLandsWithinEightyPixelsOfTheTargetCard) {
    // Under seed 364 + slot the two draws, and the burst 80 px either side of the card's centre less them:
    // x from 242 + 114 slot + 80, y from 406 + 80.
    struct Case {
        int slot;
        std::vector<int> draws;
        int x, y;
    };
    const Case cases[] = {{0, {36, 89}, 322 - 36, 486 - 89},
                          {1, {17, 155}, 436 - 17, 486 - 155},
                          {2, {119, 90}, 550 - 119, 486 - 90},
                          {3, {90, 47}, 664 - 90, 486 - 47}};
    EnemySkillRig r;
    for (const Case& c : cases) {
        r.rig.battle.targetSlot = c.slot;
        SetRandomSeed(364 + c.slot);
        auto s = r.Make(364);
        RunFrames(*s, 0, 31);
        const Draws d = DrawsOf(*s, 32);
        EXPECT_EQ(d.bounds, (std::vector<int>{160, 160})) << c.slot;
        EXPECT_EQ(d.values, c.draws) << c.slot;
        const int* burst = &s->work[0];
        EXPECT_EQ(burst[0], 2);  // spawned and drawn once
        EXPECT_EQ(burst[1], c.x) << c.slot;
        EXPECT_EQ(burst[2], c.y) << c.slot;
    }
    // Only the four spawn frames draw.
    auto s = r.Make(364);
    for (int f = 0; f <= 110; ++f) {
        const std::vector<int> limits = DrawLimits(*s, f);
        const bool spawn = f == 32 || f == 40 || f == 48 || f == 56;
        const std::vector<int> want = spawn ? std::vector<int>{160, 160} : std::vector<int>{};
        EXPECT_EQ(limits, want) << f;
    }
    EXPECT_EQ(LiveRecords(*s, 0, 3, 20), (std::vector<int>{0, 1, 2, 3}));
}

TEST(EnemySkills364To372, StrikeBurstGlintsThenBurstsIntoRingsAndAFlash) {
    EnemySkillRig r;
    auto s = r.Make(364);
    auto twin = r.Make(364);
    SetRandomSeed(3640);
    RunFrames(*twin, 0, 31);
    const Draws d = DrawsOf(*twin, 32);
    ASSERT_EQ(d.bounds, (std::vector<int>{160, 160}));
    ASSERT_EQ(d.values, (std::vector<int>{157, 121}));
    // About card 1: (356 + 80 - 157, 406 + 80 - 121).
    const int x = 279;
    const int y = 365;
    SetRandomSeed(3640);
    RunFrames(*s, 0, 31);
    const std::vector<std::string> f32 = SpellFrame(*s, 32);
    EXPECT_EQ(f32, Join({Veil(51),
                         {Add(230), Rot(x, y, 1.2 - 0.15, 0, "g0"), Rot(x, y, 0.8 - 0.1, 3.14, "g0"), Add(12),
                          Rot(x, y, 5 - 0.7, 0, "g2"), Play(0), Play(1), Play(2), None()}}));
    RunFrames(*s, 33, 38);
    // Age 8: the glint has shrunk to nothing; the rings, the halo and the flash come.
    EXPECT_EQ(SpellFrame(*s, 39),
              Join({Veil(170),
                    {Add(160), Rot(x, y, 1.2 - 0.15 * 8, 0, "g0"), Rot(x, y, 0.8 - 0.1 * 8, 3.14, "g0"),
                     Add(255), Rot(x, y, 0.4, 0, "g1"), Rot(x, y, 1.0, 0, "g1"), Add(120),
                     Rot(x, y, 1.0, 0, "g4"), Add(120), Screen("white", 0), None()}}));
    // Two bursts eight frames apart flash 24 and 120 on frame 47.
    RunFrames(*s, 40, 46);
    const std::vector<std::string> f47 = SpellFrame(*s, 47);
    std::vector<std::string> flashes;
    for (size_t i = 1; i < f47.size(); ++i) {
        if (f47[i] == Screen("white", 0)) flashes.push_back(f47[i - 1]);
    }
    EXPECT_EQ(flashes, (std::vector<std::string>{Add(24), Add(120)}));
}

TEST(EnemySkills364To372, StrikeGlintTurnsOverAndIsGoneAfterAgeTwentyThree) {
    EnemySkillRig r;
    auto s = r.Make(364);
    SetRandomSeed(3640);
    RunFrames(*s, 0, 31);
    const Draws d = DrawsOf(*s, 32);
    ASSERT_EQ(d.values, (std::vector<int>{157, 121}));
    // About card 1: (356 + 80 - 157, 406 + 80 - 121).
    const int x = 279;
    const int y = 365;
    RunFrames(*s, 33, 53);
    // Frame 54: burst 0 at age 23, its two scales at -2.25 and -1.5, drawn as they are.
    const std::vector<std::string> f54 = SpellFrame(*s, 54);
    const std::vector<std::string> head(f54.begin() + 3, f54.begin() + 10);
    EXPECT_EQ(head, (std::vector<std::string>{Add(10), Rot(x, y, 1.2 - 0.15 * 23, 0, "g0"),
                                              Rot(x, y, 0.8 - 0.1 * 23, 3.14, "g0"), Add(255 - 20 * 15),
                                              Rot(x, y, 15 * 1.0 + 0.4, 0, "g1"),
                                              Rot(x, y, 15 * 5.0 + 1.0, 0, "g1"), Add(120 - 8 * 15)}));
    EXPECT_EQ(s->work[0], 24);
    // Frame 55: burst 0 is past its window and stays at age 24.
    const std::vector<std::string> f55 = SpellFrame(*s, 55);
    EXPECT_EQ(s->work[0], 24);
    for (const std::string& c : f55) EXPECT_EQ(c.find(Num(x) + ", " + Num(y) + ", "), std::string::npos) << c;
}

// ---- 365 and 372 ----

TEST(EnemySkills364To372, GrowersSpawnEveryThirdFrameIntoEveryOtherPairOfRecords) {
    EnemySkillRig r;
    for (int id : {365, 372}) {
        auto s = r.Make(id);
        for (int f = 0; f <= 80; ++f) {
            const std::vector<int> limits = DrawLimits(*s, f);
            const std::vector<int> spawns = {30, 33, 36, 39, 42, 45, 48, 51, 54, 57, 60};
        const bool spawn = std::find(spawns.begin(), spawns.end(), f) != spawns.end();
            const std::vector<int> want = spawn ? std::vector<int>{359} : std::vector<int>{};
            EXPECT_EQ(limits, want) << id << " " << f;
        }
        EXPECT_EQ(LiveRecords(*s, 0, 2, 50), (std::vector<int>{0, 1, 3, 4, 6, 7, 9, 10, 12, 13, 15})) << id;
        // Growers stop ageing after 40: the first (born on 30) is held at 41; the last (60) ends at 22.
        EXPECT_EQ(s->work[0], 41) << id;
        EXPECT_EQ(s->work[30], 22) << id;
    }
}

TEST(EnemySkills364To372, GrowerAndNineRayFanOnTheFirstFrame) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 365, 30, 365);
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{359}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{178}));
    const double angle = 178;  // the drawn whole number, used as radians
    const std::vector<std::string>& f30 = sf.calls;
    EXPECT_EQ(f30, Join({Veil(17),
                         {Add(142), Rot(320, 240, 0.4, angle, "g0"), Rot(320, 240, 0.4, angle, "g1")},
                         Fan(320, 240, kFan30, "g2"),
                         {Play(0), Play(1), Play(2), Play(3), None()}}));
    // 372 draws the same with its own pictures and plays its three sounds.
    EXPECT_EQ(SeededFrameOf(r, 372, 30, 365).calls,
              Join({Veil(17),
                    {Add(142), Rot(320, 240, 0.4, angle, "g0"), Rot(320, 240, 0.4, angle, "g1")},
                    Fan(320, 240, kFan30, "g2"),
                    {Play(0), Play(1), Play(2), None()}}));
}

// With u = f - 50 the rays are full up to frame 54 to 57 and gone from 64, 66, 69 or 70.
TEST(EnemySkills364To372, FanRaysFadeOnTheirOwnFrames) {
    struct Fade {
        int ray, lastFull, firstGone;
    };
    const Fade fades[] = {{0, 57, 70}, {1, 55, 66}, {2, 56, 69}, {3, 54, 64},
                          {4, 57, 70}, {5, 55, 66}, {6, 56, 69}, {7, 54, 64}};
    EnemySkillRig r;
    auto s = r.Make(365);
    RunFrames(*s, 0, 29);
    std::vector<std::vector<int>> strengths(81);
    for (int f = 30; f <= 80; ++f) {
        const std::vector<std::string> calls = SpellFrame(*s, f);
        for (size_t i = 0; i + 1 < calls.size(); ++i) {
            if (calls[i + 1].find("DrawGraphRotated(320, 240, 1, ") != 0 ||
                calls[i].find("SetBlendMode(2, ") != 0) {
                continue;
            }
            strengths[f].push_back(std::stoi(calls[i].substr(16)));
        }
        ASSERT_EQ(strengths[f].size(), 8u) << f;
    }
    for (const Fade& fd : fades) {
        EXPECT_GE(strengths[fd.lastFull][fd.ray], 255) << fd.ray;
        EXPECT_LT(strengths[fd.lastFull + 1][fd.ray], 255) << fd.ray;
        EXPECT_GT(strengths[fd.firstGone - 1][fd.ray], 0) << fd.ray;
        EXPECT_LE(strengths[fd.firstGone][fd.ray], 0) << fd.ray;
    }
}

// ---- 370 ----

TEST(EnemySkills364To372, CrossingBladesFanAndSixtySparksOnTheTargetCard) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 2;  // card centre (470, 406)
    const SeededFrame sf = SeededFrameOf(r, 370, 30, 370);
    const std::vector<int>& v = sf.draws.values;
    ASSERT_EQ(v.size(), 240u);
    ASSERT_EQ(std::vector<int>(v.begin(), v.begin() + 8), (std::vector<int>{3, 15, 2, 14, 2, 20, 0, 3}));
    ASSERT_EQ(std::vector<int>(v.end() - 4, v.end()), (std::vector<int>{10, 13, 1, 18}));
    const std::vector<std::string>& f30 = sf.calls;
    auto s = r.Make(370);
    SetRandomSeed(370);
    RunFrames(*s, 0, 30);
    const auto spark = [&](int i) { return std::vector<int>(s->work + 7 * i, s->work + 7 * i + 7); };
    // Spark 0 steps (3 - 12, 15 - 12), grows 2 and fades 14 + 15; spark 59 steps (10 - 12, 13 - 12),
    // grows 1 and fades 18 + 15. Each has moved once from the card's (470, 406).
    EXPECT_EQ(spark(0), (std::vector<int>{2, 461, 409, -9, 3, 2, 29}));
    EXPECT_EQ(spark(59), (std::vector<int>{2, 468, 407, -2, 1, 1, 33}));
    for (int i = 0; i < 60; ++i) {
        const int* p = &s->work[7 * i];
        ASSERT_EQ(p[0], 2) << i;
        EXPECT_EQ(p[1], 470 + p[3]);
        EXPECT_EQ(p[2], 406 + p[4]);
        EXPECT_GE(p[3], -12);
        EXPECT_LE(p[3], 12);
        EXPECT_GE(p[5], 0);
        EXPECT_LE(p[5], 2);
        EXPECT_GE(p[6], 15);
        EXPECT_LE(p[6], 35);
    }
    EXPECT_EQ(s->work[7 * 60], 0);
    // The sparks' calls: spark 0 and spark 59 worked; every one added at 500 less its fade of 15 to 35.
    const size_t n = Veil(17).size() + 17 + 10;
    ExpectFreshSparks(f30, n, 60, 470, 406, "g3");
    // Age 1: spark 0 at scale 2 / 100 + 0.15 (0.16999999999999998 in double), added at 500 - 29; spark 59
    // at 0.16, 500 - 33.
    EXPECT_EQ(std::vector<std::string>(f30.begin() + n, f30.begin() + n + 2),
              (std::vector<std::string>{Add(471), Rot(470, 406, 0.16999999999999998, 0, "g3")}));
    EXPECT_EQ(std::vector<std::string>(f30.begin() + n + 118, f30.begin() + n + 120),
              (std::vector<std::string>{Add(467), Rot(470, 406, 0.16, 0, "g3")}));
    std::vector<std::string> sparks(f30.begin() + n, f30.begin() + n + 120);
    EXPECT_EQ(f30, Join({Veil(17),
                         Fan(470, 406, kFan30, "g5"),
                         {Add(255), Rot(470, 406, 0.5, 3.0, "g4"), Rot(470, 406, 0.5, 3.0, "g4"), Add(255),
                          Rot(470, 406, 3, 1.5700000000000003, "g1"), Add(200),
                          Rot(470, 406, 3, -2.006111111111111, "g1"), Add(300), Rot(470, 406, 0.8, 0, "g2"),
                          Rot(470, 406, 1, -0.0, "g2")},
                         sparks,
                         {Add(80), Screen("white", 1), Play(0), Play(1), Play(2), None()}}));
    // The spark burst's draws: per spark dx, dy, growth, fade.
    auto t = r.Make(370);
    RunFrames(*t, 0, 29);
    std::vector<int> want;
    for (int i = 0; i < 60; ++i) want.insert(want.end(), {24, 24, 2, 20});
    EXPECT_EQ(DrawLimits(*t, 30), want);
    EXPECT_TRUE(DrawLimits(*t, 31).empty());
}

TEST(EnemySkills364To372, BladesEndAtSeventyAndTheFlashAtForty) {
    EnemySkillRig r;
    auto s = r.Make(370);  // target card 1 at (356, 406)
    RunFrames(*s, 0, 69);
    const std::vector<std::string> f70 = SpellFrame(*s, 70);
    EXPECT_NE(std::find(f70.begin(), f70.end(), Rot(356, 406, 3 + 0.1 * 40, -2.006111111111111, "g1")),
              f70.end());
    const auto blades = [](const std::vector<std::string>& calls) {
        return std::count_if(calls.begin(), calls.end(),
                             [](const std::string& c) { return c.find(", g1, 1, 0)") != std::string::npos; });
    };
    EXPECT_EQ(blades(f70), 2);
    const std::vector<std::string> f71 = SpellFrame(*s, 71);
    EXPECT_EQ(blades(f71), 0);
    EXPECT_GT(Only(f71, "DrawGraphRotated").size(), 10u);
    auto t = r.Make(370);
    RunFrames(*t, 0, 39);
    const std::vector<std::string> f40 = SpellFrame(*t, 40);
    EXPECT_EQ(f40[f40.size() - 3], Add(0));
    EXPECT_EQ(f40[f40.size() - 2], Screen("white", 1));
}

// ---- 371 ----

TEST(EnemySkills364To372, TenBurstsEachOpeningATurningFan) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFramesOf(r, 371, 30, 38, 371);
    // Bursts on 30 and 36, each drawing its x and y about card 1.
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{160, 160, 160, 160}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{99, 125, 122, 156}));
    // (356 + 80 - 99, 486 - 125) and (436 - 122, 486 - 156).
    const int x0 = 337, y0 = 361;
    const int x1 = 314, y1 = 330;
    // Frame 38: burst 0 at age 9, burst 1 (born on 36) at age 3.
    EXPECT_EQ(sf.calls,
              Join({Veil(170),
                    {Add(150), Rot(x0, y0, 1.2 - 0.15 * 9, 0, "g0"), Rot(x0, y0, 0.8 - 0.1 * 9, 3.14, "g0"),
                     Add(235), Rot(x0, y0, 1 * 1.0 + 0.4, 0, "g1"), Rot(x0, y0, 1 * 5.0 + 1.0, 0, "g1"),
                     Add(112), Rot(x0, y0, 1 * 0.6 + 1.0, 0, "g4"), Add(54), Screen("white", 0)},
                    Fan(x0, y0, kFan38, "g5"),
                    {Add(210), Rot(x1, y1, 1.2 - 0.15 * 3, 0, "g0"), Rot(x1, y1, 0.8 - 0.1 * 3, 3.14, "g0"),
                     Add(36), Rot(x1, y1, 5 - 0.7 * 3, 0, "g2"), None()}}));
    // Spawns and their five sounds on 30, 36, ... 84; burst 0 is drawn up to age 29 (frame 58).
    auto t = r.Make(371);
    for (int f = 0; f <= 110; ++f) {
        const std::vector<std::string> calls = SpellFrame(*t, f);
        const std::vector<int> spawns = {30, 36, 42, 48, 54, 60, 66, 72, 78, 84};
        const bool spawn = std::find(spawns.begin(), spawns.end(), f) != spawns.end();
        EXPECT_EQ(Only(calls, "PlaySoundHandle"),
                  spawn ? (std::vector<std::string>{Play(0), Play(1), Play(2), Play(3), Play(4)})
                        : std::vector<std::string>{})
            << f;
        if (f == 58 || f == 59) {
            EXPECT_EQ(t->work[0], 30) << f;
        }
    }
    EXPECT_EQ(LiveRecords(*t, 0, 3, 20), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
