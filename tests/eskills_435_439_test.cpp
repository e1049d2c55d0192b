// Enemy skills 435 to 439, the final boss's second turn of skills: rows, key frames, the draws under a
// seed, and the front row's HP halved on 439's last frame (animation on and cut short).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

std::string White(int p) {
    return Add(p) + "|" + Screen("white", 0);
}

// Splits the flash shorthand above into its two calls.
std::vector<std::string> Expand(const std::vector<std::string>& calls) {
    std::vector<std::string> out;
    for (const std::string& c : calls) {
        const size_t bar = c.find('|');
        if (bar == std::string::npos) {
            out.push_back(c);
        } else {
            out.push_back(c.substr(0, bar));
            out.push_back(c.substr(bar + 1));
        }
    }
    return out;
}

void RunFrames(CSpell& s, int from, int to) {
    for (int f = from; f <= to; ++f) s.Update(f);
}

std::vector<int> Record(const CSpell& s, int base, int stride) {
    return std::vector<int>(s.work + base, s.work + base + stride);
}

// ---- 435 ----

// A blow at (x, y) at age 1: add 240 - 10, scales 1.2 - 0.15 and 0.8 - 0.1 (0.70000000000000007 in
// double), then the gathering ring at add 12, scale 5 - 0.7.
std::vector<std::string> BlowAtAge1(int x, int y) {
    return {Add(230), Rot(x, y, 1.05, 0, "g0"), Rot(x, y, 0.70000000000000007, 3.14, "g0"), Add(12),
            Rot(x, y, 4.2999999999999998, 0, "g2")};
}
// At age 9, one frame into its flash (e = 1): add 150, scales 1.2 - 1.35 = -0.14999999999999991 and
// 0.8 - 0.9 = -0.099999999999999978; the flash rings at add 235, scales 1.4 and 6, add 112, scale 1.6;
// the white at 120 - 12.
std::vector<std::string> BlowAtAge9(int x, int y) {
    return {Add(150),
            Rot(x, y, -0.14999999999999991, 0, "g0"),
            Rot(x, y, -0.099999999999999978, 3.14, "g0"),
            Add(235),
            Rot(x, y, 1.4, 0, "g1"),
            Rot(x, y, 6, 0, "g1"),
            Add(112),
            Rot(x, y, 1.6, 0, "g4"),
            Add(108),
            Screen("white", 0)};
}

TEST(EnemySkills435, FourBlowsAroundTheTargetCardEachFlashingFromItsEighthFrame) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 2;
    SetRandomSeed(435);
    auto s = r.Make(435);
    RunFrames(*s, 0, 31);
    auto twin = r.Make(435);
    SetRandomSeed(435);
    RunFrames(*twin, 0, 31);
    const Draws d = DrawsOf(*twin, 32);
    EXPECT_EQ(d.bounds, (std::vector<int>{160, 160}));
    EXPECT_EQ(d.values, (std::vector<int>{87, 147}));
    SetRandomSeed(435);
    const std::vector<std::string> f32 = SpellFrame(*s, 32);
    // Seed 435: blow 0 at (114 x 2 + 322 - 87, 486 - 147) = (463, 339), within 80 px of (470, 406).
    EXPECT_EQ(Record(*s, 0, 3), (std::vector<int>{2, 463, 339}));
    EXPECT_EQ(f32, Join({Veil(51), BlowAtAge1(463, 339), {Play(0), Play(1), Play(2), None()}}));
    // Frame 40 fills slot 1 (10 / 8), its draws 20 and 13 after the seed's first two: (530, 473); the
    // first blow, now aged 9, flashes.
    RunFrames(*s, 33, 39);
    const std::vector<std::string> f40 = SpellFrame(*s, 40);
    EXPECT_EQ(Record(*s, 3, 3), (std::vector<int>{2, 530, 473}));
    EXPECT_EQ(
        f40,
        Join({Veil(170), BlowAtAge9(463, 339), BlowAtAge1(530, 473), {Play(0), Play(1), Play(2), None()}}));
    // Blows stop drawing after age 23 and keep age 24; slots 4..19 stay empty.
    RunFrames(*s, 41, 110);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s->work[3 * i], 24) << i;
    for (int i = 4; i < 20; ++i) EXPECT_EQ(s->work[3 * i], 0) << i;
}

// ---- 436 ----

// A short cut at (x, y) along `angle`, b frames old: the blade, two rings and a burst, each with its own
// fade and growth, and the white while b < 5. Worked for b = 0, 2 and 12 in double precision; the
// printed literals are the doubles the sums give (0.5 + 0.2 x 12 is 2.9000000000000004, not 2.9;
// 0.15 x 12 + 0.3 is 2.0999999999999996; 0.24 x 2 + 0.2 is 0.67999999999999994), and the second ring's
// angle -(0.1 x 0) is minus zero.
std::vector<std::string> ShortCutAt0(int x, int y, double angle) {
    return Expand({Add(600), Rot(x, y, 0.5, angle, "g3"), Add(600), Rot(x, y, 0.40000000000000002, 0, "g2"),
                   Add(600), Rot(x, y, 0.29999999999999999, -0.0, "g2"), Add(500),
                   Rot(x, y, 0.20000000000000001, 0, "g4"), White(100)});
}
std::vector<std::string> ShortCutAt2(int x, int y, double angle) {
    return Expand({Add(520), Rot(x, y, 0.90000000000000002, angle, "g3"), Add(520),
                   Rot(x, y, 0.64000000000000001, 0.20000000000000001, "g2"), Add(500),
                   Rot(x, y, 0.59999999999999998, -0.20000000000000001, "g2"), Add(380),
                   Rot(x, y, 0.67999999999999994, 0, "g4"), White(60)});
}
std::vector<std::string> ShortCutAt12(int x, int y, double angle) {
    return {Add(120),  Rot(x, y, 2.9000000000000004, angle, "g3"),
            Add(120),  Rot(x, y, 1.8399999999999999, 1.2000000000000002, "g2"),
            Add(0),    Rot(x, y, 2.0999999999999996, -1.2000000000000002, "g2"),
            Add(-220), Rot(x, y, 3.0800000000000001, 0, "g4")};
}

TEST(EnemySkills436, CrossedCutsOverlapThenTheLongCutStandsOnTheCard) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    auto s = r.Make(436);
    const int t = 3;
    EXPECT_EQ(
        SpellFrame(*s, 30),
        Join({Veil(17), ShortCutAt0(114 * t + 292, 376, 0.6105555555555556), {Play(0), Play(1), None()}}));
    // Frames 40..44 draw the end of the first cut, then the start of the second.
    EXPECT_EQ(SpellFrame(*s, 42), Join({Veil(170),
                                        ShortCutAt12(114 * t + 292, 376, 0.6105555555555556),
                                        ShortCutAt2(114 * t + 212, 426, 2.3724444444444446),
                                        {None()}}));
    // The long cut's rings start turned two radians.
    const int x = 114 * t + 242;
    EXPECT_EQ(SpellFrame(*s, 60),
              Expand({Veil(170)[0], Veil(170)[1], Veil(170)[2], Add(600),
                      Rot(x, 406, 4.5, 1.5700000000000003, "g3"), Add(600), Rot(x, 406, 0.4, 2, "g2"),
                      Add(600), Rot(x, 406, 0.3, -2, "g2"), Add(500), Rot(x, 406, 0.2, 0, "g4"), White(100),
                      Play(2), Play(1), None()}));
    EXPECT_EQ(
        SpellFrame(*s, 85),
        // 25 frames on: fades 600 - 750, 600 - 800, 500 - 500 and white 100 - 200; scales 4.5 + 5,
        // 0.4 + 3.75 (4.1500000000000004), 0.3 + 5, 0.2 + 6; the rings turned 0.1 x 45.
        Expand({Veil(85)[0], Veil(85)[1], Veil(85)[2], Add(-150), Rot(x, 406, 9.5, 1.5700000000000003, "g3"),
                Add(-200), Rot(x, 406, 4.1500000000000004, 4.5, "g2"), Add(-200),
                Rot(x, 406, 5.2999999999999998, -4.5, "g2"), Add(0), Rot(x, 406, 6.2000000000000002, 0, "g4"),
                White(-100), None()}));
}

// ---- 437 ----

// The anchor is the enemy standing in the target's slot number, else the caster: a recorded position of
// an empty slot, however stale, is never used.
TEST(EnemySkills437, AnchorsOnTheEnemyActuallyInTheTargetSlot) {
    struct Case {
        bool enemyInSlot1;
        int x, y;
    };
    const Case cases[] = {{true, 250, 150}, {false, 380, 140}};
    for (const Case& c : cases) {
        EnemySkillRig r;
        std::unique_ptr<CEnemy> e = MakeEnemy(1, &r.rig.battle);
        std::unique_ptr<CEnemy> caster = MakeEnemy(1, &r.rig.battle);
        r.rig.battle.enemy[2] = caster.get();
        if (c.enemyInSlot1) r.rig.battle.enemy[1] = e.get();
        auto s = r.Make(437);
        RunFrames(*s, 0, 29);
        const std::vector<std::string> f30 = SpellFrame(*s, 30);
        ASSERT_GE(f30.size(), 10u);
        EXPECT_EQ(std::vector<std::string>(f30.begin() + 3, f30.begin() + 9),
                  (std::vector<std::string>{Add(255), Rot(c.x, 240, 36, 0, "g0"), Add(500),
                                            Rot(c.x, c.y + 80, 3, 0, "g3"), Rot(c.x, c.y + 80, 5, 0, "g3"),
                                            Rot(c.x, c.y + 80, 1, 0, "g3")}))
            << c.enemyInSlot1;
        r.rig.battle.enemy[1] = nullptr;
        r.rig.battle.enemy[2] = nullptr;
    }
}

TEST(EnemySkills437, MotesStartLowerSlotBySlotAndFadeAtTheirOwnRate) {
    EnemySkillRig r;
    SetRandomSeed(437);
    auto s = r.Make(437);
    RunFrames(*s, 0, 39);
    // Caster slot 2 at (380, 140) anchors the empty rig.
    for (int j = 0; j < 40; ++j) {
        const std::vector<int> m = Record(*s, 5 * j, 5);
        EXPECT_GE(m[1], 180) << j;
        EXPECT_LE(m[1], 580) << j;
        EXPECT_GE(m[2], 140 + 15 * j - 180 - 240) << j;
        EXPECT_LE(m[2], 140 + 15 * j - 180) << j;
        EXPECT_GE(m[3], 5) << j;
        EXPECT_LE(m[3], 23) << j;
        EXPECT_GE(m[4], 4) << j;
        EXPECT_LE(m[4], 12) << j;
    }
    EXPECT_EQ(s->work[5 * 40], 0);
    // Seed 437's first mote drew 111, 94, 17 and 3: at (380 + 200 - 111, 140 - 180 - 94) = (469, -134),
    // size 17 + 5, fade 3 + 4. Frame 40: drawn at age 11, add 255 - 77, scale 22 / 10; then the flash at
    // 120 - 60.
    EXPECT_EQ(Record(*s, 0, 5), (std::vector<int>{11, 469, -134, 22, 7}));
    const std::vector<std::string> f40 = SpellFrame(*s, 40);
    EXPECT_EQ(f40[9], Add(178));
    EXPECT_EQ(f40[10], Rot(469, -134, 2.2, 0, "g1"));
    EXPECT_EQ(std::vector<std::string>(f40.end() - 3, f40.end()),
              (std::vector<std::string>{Add(60), Screen("white", 0), None()}));
}

// ---- 438 ----

TEST(EnemySkills438, ShootsAlternateEdgesAndBurstNearTheirRoots) {
    EnemySkillRig r;
    SetRandomSeed(438);
    auto s = r.Make(438);
    RunFrames(*s, 0, 29);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    // Seed 438's first shoot drew 197, 15, 12 and 25: x 197 on the top edge, tilt 15 - 33 = -18 degrees
    // (-18 x 3.14 / 180 = -0.31400000000000006 rad), its burst at (197 + 40 - 12, 40 - 25) = (225, 15).
    EXPECT_EQ(Record(*s, 0, 6), (std::vector<int>{2, 197, 0, -18, 225, 15}));
    EXPECT_EQ(f30, Join({Veil(17),
                         {Add(2000), Rot(197, 0, 0.3, -0.31400000000000006, "g0"), Add(560),
                          Rot(225, 15, 0.12 + 0.4, 0.1, "g1"), Add(550), Rot(225, 15, 0.15 + 0.3, -0.1, "g1"),
                          Add(440), Rot(225, 15, 0.24 + 0.2, 0, "g2"), Play(0), Play(1), Play(2), None()}}));
    RunFrames(*s, 31, 100);
    // Shoot i is filled on frame 30 + 2i and ages on every frame to 100: shoot 0 is 1 + 71 = 72, shoot
    // 35 (frame 100) 2.
    EXPECT_EQ(s->work[0], 72);
    EXPECT_EQ(s->work[6 * 35], 2);
    for (int i = 0; i < 36; ++i) {
        const std::vector<int> sh = Record(*s, 6 * i, 6);
        const bool top = i % 2 == 0;
        if (i > 0) {
            EXPECT_EQ(sh[0], Record(*s, 6 * (i - 1), 1)[0] - 2) << "two frames younger " << i;
        }
        EXPECT_EQ(sh[2], top ? 0 : 480) << i;
        EXPECT_GE(sh[3], -33) << i;
        EXPECT_LE(sh[3], 33) << i;
        EXPECT_GE(sh[4], sh[1] - 40) << i;
        EXPECT_LE(sh[4], sh[1] + 40) << i;
        EXPECT_GE(sh[5], top ? -40 : 320) << i;
        EXPECT_LE(sh[5], top ? 40 : 400) << i;
    }
    EXPECT_EQ(s->work[6 * 36], 0);
}

// ---- 439 ----

// Front slots 0..2 at HP 1001, 2 and 1, slot 3 empty.
void SetFront439(EnemySkillRig& r) {
    CParty& p = *r.rig.battle.party;
    const int hp[3] = {1001, 2, 1};
    for (int k = 0; k < 3; ++k) {
        p.chara[p.formation[k]]->hp = hp[k];
        r.rig.battle.partyBuff[k][0] = 30;
        r.rig.battle.partyAilment[k][0] = 5;
        r.rig.battle.partyGauge[k] = 700;
    }
    p.formation[3] = 255;
}

TEST(EnemySkills439, TheLastFrameHalvesTheFrontRowAndKnocksOutWhoeverFallsToZero) {
    for (int show : {1, 0}) {
        EnemySkillRig r;
        SetFront439(r);
        CParty& p = *r.rig.battle.party;
        const int members[3] = {p.formation[0], p.formation[1], p.formation[2]};
        auto s = r.Make(439);
        for (int f = 0; f < 120; ++f) {
            s->Update(f);
            if (f == 60) {
                EXPECT_EQ(p.chara[members[0]]->hp, 1001);
            }
        }
        if (show == 1) {
            EXPECT_EQ(s->Update(120), 1);
        } else {
            auto cut = r.Make(439);
            EXPECT_EQ(RunToEnd(*cut, 0), 120);
        }
        EXPECT_EQ(p.chara[members[0]]->hp, 500) << show;
        EXPECT_EQ(p.chara[members[1]]->hp, 1) << show;
        EXPECT_EQ(p.chara[members[2]]->hp, 0) << show;
        // Standing members keep their rows; the fallen one leaves as the damage step's knock-out takes it.
        EXPECT_EQ(p.formation[0], members[0]);
        EXPECT_EQ(p.formation[1], members[1]);
        EXPECT_EQ(p.formation[2], 255);
        EXPECT_EQ(p.formation[3], 255);
        EXPECT_EQ(r.rig.battle.partyBuff[1][0], 30);
        EXPECT_EQ(r.rig.battle.partyGauge[1], 700);
        EXPECT_EQ(r.rig.battle.partyBuff[2][0], 0);
        EXPECT_EQ(r.rig.battle.partyAilment[2][0], 0);
        EXPECT_EQ(r.rig.battle.partyGauge[2], 0);
    }
}

TEST(EnemySkills439, RisersComeOnlyFromOccupiedCardsUnderTwoVioletRings) {
    EnemySkillRig r;
    SetFront439(r);
    SetRandomSeed(439);
    auto s = r.Make(439);
    RunFrames(*s, 0, 59);
    // Cards 0..2 each send ten risers from their centres, five frames apart; card 3 none.
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 10; ++i) {
            const std::vector<int> d = Record(*s, 6 * (10 * k + i), 6);
            if (k == 3) {
                EXPECT_EQ(d, std::vector<int>(6, 0)) << i;
                continue;
            }
            if (i > 0) {
                EXPECT_EQ(d[0], Record(*s, 6 * (10 * k + i - 1), 1)[0] - 1) << k << " " << i;
            }
        }
    }
    // Riser i of card k is born at age 1 on frame 30 + 5k + i and ages on each frame from then to 59:
    // card 0's first is 1 + 30 = 31, card 2's last (frame 49) 1 + 11 = 12.
    EXPECT_EQ(s->work[0], 31);
    EXPECT_EQ(s->work[6 * 29], 12);
    const std::vector<std::string> f60 = SpellFrame(*s, 60);
    EXPECT_EQ(std::vector<std::string>(f60.begin(), f60.begin() + 9),
              Join({Veil(170),
                    {Tint(200, 0, 255), Add(180), Rot(320, 240, 1, 0.1 * 60, "g2"), Add(120),
                     Rot(320, 240, 1, -(0.1 * 60), "g2"), Tint(255, 255, 255)}}));
    RunFrames(*s, 61, 120);
    // The trail never outgrows its 760 live records: at most 40 risers, 19 frames each.
    int live = 0;
    for (int i = 0; i < 2000; ++i) live += s->work[1000 + 4 * i] >= 1 ? 1 : 0;
    EXPECT_LE(live, 760);
}

}  // namespace
