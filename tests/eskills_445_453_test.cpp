// Enemy skills 445 and 453 of the last lord: rows, key frames, the single-precision seal, the death
// roll of the annihilation against each resistance, the draws under a seed, and the gauge freeze with
// the animation on and cut short.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

void RunFrames(CSpell& s, int from, int to) {
    for (int f = from; f <= to; ++f) s.Update(f);
}

std::string Warp(const std::vector<int>& xy, const std::string& g) {
    std::string out = "DrawGraphWarped(";
    for (int v : xy) out += Num(v) + ", ";
    return out + g + ", 1)";
}

// ---- 445 ----

// The seal's corners come out of single-precision matrices: on frame 115 two of them truncate one pixel
// short of where double arithmetic would put them (827 and -187).
TEST(EnemySkill445, SealCornersAreComputedInSinglePrecision) {
    EnemySkillRig r;
    auto s = r.Make(445);
    RunFrames(*s, 0, 29);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    EXPECT_EQ(Only(f30, "DrawGraphWarped"),
              (std::vector<std::string>{Warp({235, 302, 311, 278, 404, 297, 328, 321}, "g3")}));
    EXPECT_EQ(f30[3], Blend(2, 0));
    RunFrames(*s, 31, 114);
    const std::vector<std::string> f115 = SpellFrame(*s, 115);
    EXPECT_EQ(Only(f115, "DrawGraphWarped"),
              (std::vector<std::string>{Warp({1235, 173, 826, 528, -595, 426, -186, 71}, "g3")}));
    RunFrames(*s, 116, 149);
    EXPECT_TRUE(Only(SpellFrame(*s, 150), "DrawGraphWarped").empty());
}

TEST(EnemySkill445, PillarsSwayAlongTheBottomEdgeOneFrameBehindTheirAngle) {
    EnemySkillRig r;
    auto s = r.Make(445);
    RunFrames(*s, 0, 29);
    const std::vector<std::string> rot = Only(SpellFrame(*s, 30), "DrawGraphRotated");
    // Pillar j stands at 320 + 120 cos(20 j deg): 440, 432.77, 411.95 ...
    const int pillars[14] = {440, 432, 411, 380, 340, 299, 260, 228, 207, 200, 207, 227, 259, 298};
    // Each angle, 20 j degrees, has turned by 8 once drawn: 8, 28, 48 ... 268.
    const int angles[14] = {8, 28, 48, 68, 88, 108, 128, 148, 168, 188, 208, 228, 248, 268};
    for (int j = 0; j < 14; ++j) {
        const int x = pillars[j];
        EXPECT_EQ(rot[j], Rot(x, 480, 1.5, 1.57, "g0")) << j;
        const int* p = &s->work[7 * j];
        EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3], p[4], p[5], p[6]}),
                  (std::vector<int>{2, x, 480, angles[j], 0, 116, -4}))
            << j;
    }
    // Frame 31 draws where frame 30 aimed, then aims with the angle and radius of frame 31.
    s->Update(31);
    EXPECT_EQ(s->work[7 * 3 + 1], 320 + 43);  // cos(68 deg) * 116 = 43.52
    // Age 31 (frame 60): radius 0, every pillar on the centre; from age 70 (frame 99) they grow.
    RunFrames(*s, 32, 97);
    EXPECT_EQ(s->work[0], 69);
    const std::vector<std::string> f98 = SpellFrame(*s, 98);
    EXPECT_NE(Only(f98, "DrawGraphRotated")[0].find(", 1.5, " + Num(1.57) + ", g0"), std::string::npos)
        << Only(f98, "DrawGraphRotated")[0];
    EXPECT_EQ(f98[5], Add(1500 - 980));
    s->Update(99);
    const std::string grown = ", " + Num(1.5 + 0.1 * 1) + ", " + Num(1.57) + ", g0";
    EXPECT_NE(Only(SpellFrame(*s, 100), "DrawGraphRotated")[0].find(grown), std::string::npos);
}

// Six streaks a frame into the lowest free records from record 14, then a glyph on even frames; a
// streak that rolled age 0 leaves its record to the next one. A streak draws age, x, y, two speeds,
// width and kind, and a second kind roll unless the first gave 0 (kind 3).
struct StreakFrame {
    Draws draws;
    std::vector<int> work30;  // the records after frame 30, streaks and glyphs
    std::vector<std::string> f31;
};
StreakFrame StreaksUnder(EnemySkillRig& r, uint32_t seed) {
    StreakFrame out;
    auto s = r.Make(445);
    RunFrames(*s, 0, 29);
    SetRandomSeed(seed);
    out.draws = DrawsOf(*s, 30);
    out.work30.assign(&s->work[0], &s->work[3606]);
    out.f31 = SpellFrame(*s, 31);
    return out;
}
std::vector<int> Record(const StreakFrame& t, int base, int size) {
    return std::vector<int>(t.work30.begin() + base, t.work30.begin() + base + size);
}
bool HasPair(const std::vector<std::string>& calls, const std::string& a, const std::string& b) {
    for (size_t i = 0; i + 1 < calls.size(); ++i) {
        if (calls[i] == a && calls[i + 1] == b) return true;
    }
    return false;
}

TEST(EnemySkill445, StreaksAndTheGlyphUnderASeed) {
    EnemySkillRig r;
    const StreakFrame t = StreaksUnder(r, 445);
    std::vector<int> bounds;
    for (int k = 0; k < 6; ++k) bounds.insert(bounds.end(), {10, 180, 200, 8, 10, 4, 7, 1});
    bounds.insert(bounds.end(), {640, 120, 1, 120, 1});
    ASSERT_EQ(t.draws.bounds, bounds);
    EXPECT_EQ((std::vector<int>(t.draws.values.begin(), t.draws.values.begin() + 8)),
              (std::vector<int>{9, 27, 0, 4, 1, 1, 4, 0}));
    EXPECT_EQ((std::vector<int>(t.draws.values.end() - 5, t.draws.values.end())),
              (std::vector<int>{336, 85, 1, 94, 0}));
    // Streak 0: age 9 (10 once drawn), x 320 + 90 - 27 = 383, y 480 - 0, speeds 8 + 4 and 17 + 1, width
    // 4 + 1, kind 1 + 0. The glyph: (336, 85 + 200), turned 180 x 1, size 94 + 30, slot 0 + 4.
    EXPECT_EQ(Record(t, 7 * 14, 7), (std::vector<int>{10, 383, 480, 12, 18, 5, 1}));
    EXPECT_EQ(Record(t, 7 * 20, 1), (std::vector<int>{0}));
    EXPECT_EQ(Record(t, 3600, 6), (std::vector<int>{2, 336, 285, 180, 124, 4}));
    // Frame 31 draws it at age 10: from (383, 480 - 18 x 10) to (383 + 5, 480 - 12 x 10); the glyph at
    // scale 1.24, 180 x 3.14 / 180 = 3.1400000000000006 rad.
    EXPECT_EQ(Only(t.f31, "DrawGraphStretched")[0], Stretch(383, 300, 388, 360, "g1"));
    EXPECT_TRUE(HasPair(t.f31, Add(10), Rot(336, 285, 1.24, kHalfTurn, "g4")));
}

TEST(EnemySkill445, StreaksRolledAgeZeroLeaveTheirRecordsToTheNext) {
    EnemySkillRig r;
    const StreakFrame t = StreaksUnder(r, 1);
    // Seed 1: streaks 0, 1, 2 and 4 roll age 0; streak 4 is also of kind 3 and so draws seven.
    std::vector<int> bounds;
    for (int k = 0; k < 6; ++k) {
        bounds.insert(bounds.end(), {10, 180, 200, 8, 10, 4, 7});
        if (k != 4) bounds.push_back(1);
    }
    bounds.insert(bounds.end(), {640, 120, 1, 120, 1});
    ASSERT_EQ(t.draws.bounds, bounds);
    const std::vector<int>& v = t.draws.values;
    EXPECT_EQ((std::vector<int>{v[0], v[8], v[16], v[24], v[32], v[39]}),
              (std::vector<int>{0, 0, 0, 1, 0, 10}));
    EXPECT_EQ((std::vector<int>(v.begin() + 24, v.begin() + 32)),
              (std::vector<int>{1, 98, 64, 8, 10, 4, 2, 0}));
    EXPECT_EQ((std::vector<int>(v.begin() + 39, v.begin() + 47)),
              (std::vector<int>{10, 137, 74, 5, 4, 3, 5, 0}));
    // Streak 3 takes record 14: age 1 (2 once drawn), x 410 - 98 = 312, y 480 - 64 = 416, speeds 16 and 27,
    // width 8, kind 1. Streak 5 takes record 15: age 11, x 273, y 406, speeds 13 and 21, width 7, kind 1.
    EXPECT_EQ(Record(t, 7 * 14, 14),
              (std::vector<int>{2, 312, 416, 16, 27, 8, 1, 11, 273, 406, 13, 21, 7, 1}));
    EXPECT_EQ(Record(t, 7 * 16, 7), (std::vector<int>(7, 0)));
    EXPECT_EQ(Record(t, 3600, 6), (std::vector<int>{2, 91, 245, 0, 36, 5}));
    // Frame 31: record 14 at age 2 from (312, 416 - 54) to (320, 416 - 32); record 15 at age 11 from
    // (273, 406 - 231) to (280, 406 - 143); the glyph at scale 36 / 100, unturned.
    const std::vector<std::string> stretched = Only(t.f31, "DrawGraphStretched");
    ASSERT_GE(stretched.size(), 2u);
    EXPECT_EQ(stretched[0], Stretch(312, 362, 320, 384, "g1"));
    EXPECT_EQ(stretched[1], Stretch(273, 175, 280, 263, "g1"));
    EXPECT_TRUE(HasPair(t.f31, Add(10), Rot(91, 245, 0.36, 0, "g5")));
}

TEST(EnemySkill445, StreaksOfKindThreeAreFiftyWide) {
    EnemySkillRig r;
    const StreakFrame t = StreaksUnder(r, 3);
    // Seed 3: streaks 0 and 4 roll kind 0 on the seven-way roll and draw no second kind roll.
    std::vector<int> bounds;
    for (int k = 0; k < 6; ++k) {
        bounds.insert(bounds.end(), {10, 180, 200, 8, 10, 4, 7});
        if (k != 0 && k != 4) bounds.push_back(1);
    }
    bounds.insert(bounds.end(), {640, 120, 1, 120, 1});
    ASSERT_EQ(t.draws.bounds, bounds);
    EXPECT_EQ((std::vector<int>(t.draws.values.begin(), t.draws.values.begin() + 22)),
              (std::vector<int>{9, 151, 37, 3, 6, 0, 0, 3, 113, 1, 7, 1, 0, 1, 0, 2, 105, 6, 8, 5, 1, 5}));
    // Streak 0: age 10, x 410 - 151 = 259, y 443, speeds 11 and 23, width 4, kind 3; streak 1: age 4,
    // x 297, y 479, speeds 15 and 18, width 4, kind 1 + 0; streak 2: age 3, x 305, y 474, speeds 16 and
    // 22, width 5, kind 1 + 1.
    EXPECT_EQ(Record(t, 7 * 14, 21), (std::vector<int>{10, 259, 443, 11, 23,  4,   3,  4,  297, 479, 15,
                                                       18, 4,   1,   3,  305, 474, 16, 22, 5,   2}));
    // Frame 31: kind 3 is drawn 50 wide in g2, kind 1 its own width in g1, kind 2 its own width in g2.
    const std::vector<std::string> stretched = Only(t.f31, "DrawGraphStretched");
    ASSERT_GE(stretched.size(), 3u);
    EXPECT_EQ(stretched[0], Stretch(259, 443 - 230, 259 + 50, 443 - 110, "g2"));
    EXPECT_EQ(stretched[1], Stretch(297, 479 - 72, 297 + 4, 479 - 60, "g1"));
    EXPECT_EQ(stretched[2], Stretch(305, 474 - 66, 305 + 5, 474 - 48, "g2"));
    EXPECT_EQ(Record(t, 3600, 6), (std::vector<int>{2, 177, 229, 180, 101, 5}));
    EXPECT_TRUE(HasPair(t.f31, Add(10), Rot(177, 229, 1.01, kHalfTurn, "g5")));
}

TEST(EnemySkill445, SoundsCueOnTheirFramesAndSlotFourNever) {
    EnemySkillRig r;
    auto s = r.Make(445);
    std::map<int, std::vector<std::string>> plays;
    for (int f = 0; f <= 151; ++f) {
        const std::vector<std::string> p = Only(SpellFrame(*s, f), "PlaySoundHandle");
        if (!p.empty()) plays[f] = p;
        for (const std::string& c : p) EXPECT_NE(c, Play(4)) << f;
    }
    EXPECT_EQ(plays[30], (std::vector<std::string>{Play(0), Play(1), Play(2), Play(3), Play(0)}));
    EXPECT_EQ(plays[32], (std::vector<std::string>{Play(3)}));
    EXPECT_EQ(plays[35], (std::vector<std::string>{Play(0)}));
    EXPECT_EQ(plays[50], (std::vector<std::string>{Play(3), Play(0), Play(5)}));
    EXPECT_EQ(plays[90], (std::vector<std::string>{Play(3)}));
    EXPECT_EQ(plays[100], (std::vector<std::string>{Play(3), Play(6), Play(6), Play(6)}));
    EXPECT_EQ(plays[116], (std::vector<std::string>{Play(3)}));
    EXPECT_EQ(plays.count(87), 0u);
    EXPECT_EQ(plays.count(118), 0u);
    EXPECT_EQ(plays.rbegin()->first, 116);
}

TEST(EnemySkill445, WhiteOutFromFrame130) {
    EnemySkillRig r;
    auto s = r.Make(445);
    RunFrames(*s, 0, 129);
    const std::vector<std::string> f130 = SpellFrame(*s, 130);
    EXPECT_EQ(std::vector<std::string>(f130.end() - 3, f130.end()),
              (std::vector<std::string>{Add(0), Screen("white", 1), None()}));
    RunFrames(*s, 131, 139);
    const std::vector<std::string> f140 = SpellFrame(*s, 140);
    EXPECT_EQ(std::vector<std::string>(f140.end() - 3, f140.end()),
              (std::vector<std::string>{Add(130), Screen("white", 1), None()}));
    EXPECT_EQ(f140[0], Blend(1, 170));
}

// The death roll after the strike: resistance 29 always falls, 30 on rolls 1..99, 31 on 1..69, 32 on
// 1..39, 33 on 1..9, 34 never (and draws nothing).
struct DeathRollRig {
    explicit DeathRollRig(int resist) : b(r.rig.battle) {
        CChara* member = r.rig.party->chara[r.rig.party->formation[0]];
        member->ailmentResist[kAilmentDeath] = resist;
        s = r.Make(445);
        b.currentSpell = s.get();
        for (int i = 0; i < 4; ++i) b.targeted[i] = i == 0 ? 1 : 0;
    }
    ~DeathRollRig() { b.currentSpell = nullptr; }
    // The member's fall under a seed, and the draws the after-effects made.
    bool Falls(uint32_t seed, std::vector<RecordedCall>* draws = nullptr) {
        b.partyAilment[0][kAilmentDeath] = 0;
        SetRandomSeed(seed);
        const std::vector<RecordedCall> made = RecordCalls([&] { b.ApplyAfterEffects(); }, {"PickRandom"});
        if (draws) *draws = made;
        return b.partyAilment[0][kAilmentDeath] == 1;
    }
    EnemySkillRig r;
    CBattle& b;
    std::unique_ptr<CSpell> s;
};

TEST(EnemySkill445, DeathRollAgainstEachResistanceAtTheEdgesOfItsRolls) {
    // Each seed's first PickRandom(99) is the roll less one: seed 68 draws 99 (roll 100), 98 draws 98,
    // 33 draws 68, 130 draws 69, 40 draws 38, 27 draws 39, 249 draws 8, 76 draws 9, 111 draws 0.
    const struct {
        int resist;
        uint32_t seed;
        int roll;
        bool falls;
    } cases[] = {
        {29, 68, 100, true},  {30, 98, 99, true},  {30, 68, 100, false}, {31, 33, 69, true},
        {31, 130, 70, false}, {32, 27, 40, false}, {32, 40, 39, true},   {33, 76, 10, false},
        {33, 249, 9, true},   {30, 111, 1, true},
    };
    for (const auto& c : cases) {
        DeathRollRig rig(c.resist);
        std::vector<RecordedCall> draws;
        EXPECT_EQ(rig.Falls(c.seed, &draws), c.falls) << c.resist << " roll " << c.roll;
        ASSERT_EQ(draws.size(), 1u) << c.resist << " roll " << c.roll;
        EXPECT_EQ(draws[0].args, std::vector<double>{99});
        EXPECT_EQ(draws[0].result + 1, c.roll) << c.resist << " seed " << c.seed;
    }
}

TEST(EnemySkill445, DeathRollAlwaysFellsResistance29AndNeverDrawsFor34) {
    DeathRollRig low(29);
    DeathRollRig high(34);
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        EXPECT_TRUE(low.Falls(seed)) << seed;
        std::vector<RecordedCall> draws;
        EXPECT_FALSE(high.Falls(seed, &draws)) << seed;
        EXPECT_TRUE(draws.empty()) << "no draw at 34, seed " << seed;
    }
}

// ---- 453 ----

TEST(EnemySkill453, DialTrailFollowsItsHead) {
    EnemySkillRig r;
    auto s = r.Make(453);
    RunFrames(*s, 0, 29);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    std::vector<std::string> dial;
    for (int i = 19; i >= 0; --i) {
        dial.push_back(Add(200 - 10 * i));
        dial.push_back(Rot(320, 240, 1.5, -6 * i * kOneDegree, "g0"));
    }
    EXPECT_EQ(f30, Join({{Blend(1, 17), Screen("black", 1), None()}, dial, {None()}}));
    EXPECT_EQ(s->work[0], 6);
    EXPECT_EQ(s->work[1], 0);
    EXPECT_EQ(s->work[19], -108);
    // 5 a frame on 31..40, then one less every ten frames, still from 81, back by 1 from 100, 2 on 110.
    const int headAfter[][2] = {{40, 56}, {50, 96}, {80, 156}, {99, 156}, {109, 146}, {110, 144}};
    int f = 31;
    for (const auto& h : headAfter) {
        RunFrames(*s, f, h[0]);
        f = h[0] + 1;
        EXPECT_EQ(s->work[0], h[1]) << h[0];
    }
    EXPECT_EQ(s->work[1], 146);
}

struct FrontRow {
    int formation[4];
    int gauge[4];
    int paralysis[4];
};

void SetUpFrontRow(EnemySkillRig& r, const FrontRow& row) {
    r.rig.SetFront(row.formation[0], row.formation[1], row.formation[2], row.formation[3]);
    for (int i = 0; i < 4; ++i) {
        r.rig.battle.partyGauge[i] = row.gauge[i];
        r.rig.battle.partyAilment[i][kAilmentParalysis] = row.paralysis[i];
    }
    r.rig.battle.partyGauge[4] = 12000;
    r.rig.battle.partyAilment[4][kAilmentParalysis] = 3;
}

// The freeze on frame 110, animated and cut short alike: full gauges held at 9999, lower ones kept,
// paralysis 25 for every member whatever it had; the empty slot and the reserve are left alone.
TEST(EnemySkill453, FreezeOnFrame110HoldsGaugesAndParalyses) {
    const FrontRow before = {{0, 1, 255, 3}, {12000, 7000, 12000, 10000}, {0, 80, 5, 0}};
    const FrontRow after = {{0, 1, 255, 3}, {9999, 7000, 12000, 9999}, {25, 25, 5, 25}};
    for (int show : {1, 0}) {
        EnemySkillRig r;
        SetUpFrontRow(r, before);
        const int hp0 = r.rig.party->chara[0]->hp;
        auto s = r.Make(453);
        int32_t frame = 0;
        while (true) {
            if (show == 1 && frame == 109) {
                EXPECT_EQ(r.rig.battle.partyGauge[0], 12000);
                EXPECT_EQ(r.rig.battle.partyAilment[1][kAilmentParalysis], 80);
            }
            if (DriveSpellFrame(*s, frame, show)) break;
            ++frame;
        }
        EXPECT_EQ(frame, 110);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(r.rig.battle.partyGauge[i], after.gauge[i]) << show << " " << i;
            EXPECT_EQ(r.rig.battle.partyAilment[i][kAilmentParalysis], after.paralysis[i]) << show << " " << i;
        }
        EXPECT_EQ(r.rig.battle.partyGauge[4], 12000);
        EXPECT_EQ(r.rig.battle.partyAilment[4][kAilmentParalysis], 3);
        EXPECT_EQ(r.rig.party->chara[0]->hp, hp0);
        // A frame past the last returns 0 and writes nothing more.
        r.rig.battle.partyGauge[0] = 15000;
        r.rig.battle.partyAilment[0][kAilmentParalysis] = 1;
        EXPECT_EQ(s->Update(111), 0);
        EXPECT_EQ(r.rig.battle.partyGauge[0], 15000);
        EXPECT_EQ(r.rig.battle.partyAilment[0][kAilmentParalysis], 1);
    }
}

}  // namespace
