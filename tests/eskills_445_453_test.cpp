// Enemy skills 445 and 453 of the last lord: rows, key frames, the single-precision seal, the death
// roll of the annihilation against each resistance, the draws under a seed, and the gauge freeze with
// the animation on and cut short.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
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
    for (int j = 0; j < 14; ++j) {
        const int x = pillars[j];
        EXPECT_EQ(rot[j], Rot(x, 480, 1.5, 1.57, "g0")) << j;
        const int* p = &s->work[7 * j];
        EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3], p[4], p[5], p[6]}),
                  (std::vector<int>{2, x, 480, 20 * j + 8, 0, 116, -4}))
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
// streak that rolled age 0 leaves its record to the next one.
TEST(EnemySkill445, StreaksAndGlyphsDrawInOrderUnderASeed) {
    for (uint32_t seed : {445u, 7u, 2026u}) {
        EnemySkillRig r;
        auto s = r.Make(445);
        RunFrames(*s, 0, 29);
        SetRandomSeed(seed);
        s->Update(30);
        SetRandomSeed(seed);
        std::vector<std::vector<int>> streaks;
        for (int k = 0; k < 6; ++k) {
            std::vector<int> v(7);
            v[0] = PickRandom(10);
            v[1] = 320 + 90 - PickRandom(180);
            v[2] = 480 - PickRandom(200);
            v[3] = 8 + PickRandom(8);
            v[4] = 17 + PickRandom(10);
            v[5] = 4 + PickRandom(4);
            v[6] = PickRandom(7) == 0 ? 3 : 1 + PickRandom(1);
            if (v[0] == 0) continue;
            ++v[0];  // drawn once on its frame
            streaks.push_back(v);
        }
        const int gx = PickRandom(640);
        const int gy = PickRandom(120) + 200;
        const int gdeg = 180 * PickRandom(1);
        const int gsize = PickRandom(120) + 30;
        const int gslot = PickRandom(1) + 4;
        for (size_t k = 0; k < streaks.size(); ++k) {
            const int* p = &s->work[7 * (14 + k)];
            EXPECT_EQ(std::vector<int>(p, p + 7), streaks[k]) << seed << " " << k;
        }
        EXPECT_EQ(s->work[7 * (14 + streaks.size())], 0) << seed;
        EXPECT_EQ(std::vector<int>(&s->work[3600], &s->work[3606]),
                  (std::vector<int>{2, gx, gy, gdeg, gsize, gslot}))
            << seed;
        // Frame 31 draws them: subtract, the kind picking the image and width.
        const std::vector<std::string> f31 = SpellFrame(*s, 31);
        const std::vector<std::string> stretched = Only(f31, "DrawGraphStretched");
        ASSERT_GE(stretched.size(), streaks.size());
        for (size_t k = 0; k < streaks.size(); ++k) {
            const std::vector<int>& v = streaks[k];
            const int w = v[6] == 3 ? 50 : v[5];
            const std::string g = v[6] == 1 ? "g1" : "g2";
            EXPECT_EQ(stretched[k], Stretch(v[1], v[2] - v[4] * v[0], v[1] + w, v[2] - v[3] * v[0], g)) << k;
        }
        const std::vector<std::string> glyph = {
            Add(10), Rot(gx, gy, gsize / 100.0, gdeg * kOneDegree, "g" + std::to_string(gslot))};
        bool found = false;
        for (size_t i = 0; i + 1 < f31.size(); ++i) found = found || (f31[i] == glyph[0] && f31[i + 1] == glyph[1]);
        EXPECT_TRUE(found) << seed;
    }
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
TEST(EnemySkill445, DeathRollAgainstEachResistance) {
    struct Case {
        int resist;
        int killsUpTo;  // rolls 1..100 at or below this fell the member
    };
    const Case cases[] = {{29, 100}, {30, 99}, {31, 69}, {32, 39}, {33, 9}, {34, 0}};
    for (const Case& c : cases) {
        int felled = 0;
        EnemySkillRig r;
        CBattle& b = r.rig.battle;
        CChara* member = r.rig.party->chara[r.rig.party->formation[0]];
        ASSERT_NE(member, nullptr);
        member->ailmentResist[kAilmentDeath] = c.resist;
        auto s = r.Make(445);
        b.currentSpell = s.get();
        for (int i = 0; i < 4; ++i) b.targeted[i] = i == 0 ? 1 : 0;
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            b.partyAilment[0][kAilmentDeath] = 0;
            SetRandomSeed(seed);
            const int roll = PickRandom(99) + 1;
            SetRandomSeed(seed);
            b.ApplyAfterEffects();
            const bool fell = b.partyAilment[0][kAilmentDeath] == 1;
            EXPECT_EQ(fell, roll <= c.killsUpTo) << c.resist << " roll " << roll;
            if (c.resist == 34) {
                EXPECT_EQ(PickRandom(99) + 1, roll) << "no draw at 34";
            }
            felled += fell ? 1 : 0;
        }
        b.currentSpell = nullptr;
        if (c.killsUpTo == 100) {
            EXPECT_EQ(felled, 150);
        }
        if (c.killsUpTo == 0) {
            EXPECT_EQ(felled, 0);
        }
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
