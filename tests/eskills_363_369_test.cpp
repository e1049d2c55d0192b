// Enemy skills 363 and 366 to 369: rows, key frames, the tables each animation fills (with the
// animation on and cut short), draws under a seed, the poison taken from the caster's level, the empty
// picture slots of 366 and the screen cut of 369.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "support/burst_checks.h"
#include "support/enemy_skill_rig.h"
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

void Skip(CSpell& s, int from, int to) {
    for (int f = from; f < to; ++f) s.Update(f);
}

// The arguments of the random draws one call of `body` makes.
template <typename Body>
std::vector<int> Draws(Body body) {
    std::vector<int> out;
    for (const RecordedCall& c : RecordCalls(body, {"PickRandom"}))
        out.push_back(static_cast<int>(c.args[0]));
    return out;
}

TEST(EnemySkills363To369, QuickeningRainLeavesSevenPictureSlotsEmptyAndCutsSixCells) {
    EnemySkillRig r;
    std::unique_ptr<CSpell> s;
    const std::vector<RecordedCall> cuts = RecordCalls([&] { s = r.Make(366); }, {"CreateSubGraph"});
    ASSERT_EQ(cuts.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(cuts[k].args, (std::vector<double>{40.0 * k, 0, 40, 40, double(s->graph[9])})) << k;
    }
    EXPECT_EQ(s->lastGraph, 16);
    EXPECT_EQ(s->lastSound, 2);
    for (int i = 0; i <= 16; ++i) {
        if (i >= 2 && i <= 8) {
            EXPECT_EQ(s->graph[i], -1) << i;
        } else {
            EXPECT_GT(s->graph[i], 0) << i;
        }
    }
    for (int i = 17; i < CSpell::kMaxGraphs; ++i) EXPECT_EQ(s->graph[i], -1) << i;
    EXPECT_EQ(s->statMod[BuffIndex::spd], 60);
    EXPECT_EQ(s->targetSide, SpellSide::ownSide);
    EXPECT_EQ(s->scope, SpellScope::all);
    EXPECT_EQ(s->gaugeAfter, 2000);
    EXPECT_STREQ(s->name, "Quickening Rain");
    EXPECT_EQ(s->Update(139), 0);
    EXPECT_EQ(s->Update(141), 0);
    EXPECT_EQ(s->Update(140), 1);
    // Releasing the empty slots at the end touches nothing: their -1 is refused.
    const std::vector<RecordedCall> released = RecordCalls([&] { s.reset(); }, {"ReleaseGraph"});
    ASSERT_EQ(released.size(), 17u);
    for (int i = 2; i <= 8; ++i) EXPECT_EQ(released[i].args[0], -1) << i;
}

// What a skill of this block could write: the battle's tables and every member's HP, SP and TP.
std::vector<int> BattleWrites(const EnemySkillRig& r) {
    const CBattle& b = r.rig.battle;
    std::vector<int> out;
    const auto add = [&](const int32_t* first, size_t count) { out.insert(out.end(), first, first + count); };
    add(b.enemyGauge, 4);
    add(&b.enemyBuff[0][0], 4 * 12);
    add(&b.enemyAilment[0][0], 4 * 5);
    add(b.partyGauge, 12);
    add(&b.partyBuff[0][0], 12 * 12);
    add(&b.partyAilment[0][0], 12 * 5);
    for (int k = 0; k < 4; ++k) out.push_back(b.enemy[k] != nullptr ? 1 : 0);
    for (int k = 0; k < 40; ++k) {
        const CChara& c = *r.rig.party->chara[k];
        out.insert(out.end(), {c.hp, c.sp, c.tp});
    }
    return out;
}

// Neither path writes to the battle: on the last frame, shown whole or cut short, all is as it was.
TEST(EnemySkills363To369, NoPathChangesTheBattle) {
    for (const int id : {363, 366, 367, 368, 369}) {
        const EnemySkillRow& row = EnemySkillRowOf(id);
        for (const int show : {1, 0}) {
            EnemySkillRig r;
            CBattle& b = r.rig.battle;
            for (int k = 0; k < 4; ++k) {
                b.enemyGauge[k] = 100 * k + 7;
                b.enemyBuff[k][BuffIndex::spd] = k - 2;
                b.partyGauge[k] = 300 + k;
                b.partyBuff[k][BuffIndex::atk] = -k;
            }
            const std::vector<int> before = BattleWrites(r);
            auto s = r.Make(row.id);
            EXPECT_EQ(RunToEnd(*s, show), row.last) << row.id;
            EXPECT_EQ(BattleWrites(r), before) << row.id << " shown " << show;
        }
    }
}

// ---- 363 ----

TEST(EnemySkills363To369, BlightPoisonsWithTheCastersLevelTakenOnce) {
    EnemySkillRig r;
    EXPECT_EQ(r.Make(363)->ailment[0], 0);  // nobody in the caster's slot: no strength, no fault
    r.rig.battle.enemy[2] = new CEnemy();
    for (const int level : {40, 1, 99}) {
        r.rig.battle.enemy[2]->level = level;
        auto s = r.Make(363);
        r.rig.battle.enemy[2]->level = 7;  // read once, when the skill is made
        EXPECT_EQ(s->ailment[0], 120 * level);
        EXPECT_EQ(s->ailment[1], 0);
        EXPECT_EQ(s->ailment[2], 0);
        RunToEnd(*s, 1);
        EXPECT_EQ(s->ailment[0], 120 * level);
    }
    EXPECT_EQ(120 * 40, 4800);
    r.rig.battle.enemy[0] = new CEnemy();
    r.rig.battle.enemy[0]->level = 5;
    r.rig.battle.actorSlot = 0;
    EXPECT_EQ(r.Make(363)->ailment[0], 600);
}

TEST(EnemySkills363To369, BlightGlowsVioletAndTurnsItsFirstImage) {
    EnemySkillRig r;
    auto s = r.Make(363);
    const std::vector<std::string> f29 = SpellFrame(*s, 29);
    EXPECT_EQ(f29, (std::vector<std::string>{Tint(100, 0, 255), None(), Tint(255, 255, 255),
                                             Tint(200, 0, 255), Tint(255, 255, 255), None()}));
    auto twin = r.Make(363);
    twin->Update(29);
    SetRandomSeed(363);
    const auto d = DrawsOf(*twin, 30);
    ASSERT_EQ(d.bounds, (std::vector<int>{359}));
    ASSERT_EQ(d.values, (std::vector<int>{341}));
    const int angle = 341;  // the first image's turn, taken as it is
    SetRandomSeed(363);
    EXPECT_EQ(SpellFrame(*s, 30),
              (std::vector<std::string>{Tint(100, 0, 255), Add(17), Screen("gray", 1), None(),
                                        Tint(255, 255, 255), Tint(200, 0, 255), Add(0),
                                        Rot(320, 240, 1, 0.1 * 30, "g1"), Tint(255, 255, 255), Add(100),
                                        Rot(320, 240, 0.5, angle, "g0"), Play(0), Play(1), None()}));
    EXPECT_EQ(s->work[0], 2);
    EXPECT_EQ(s->work[1], angle);
}

TEST(EnemySkills363To369, BlightKeyFramesFollowTheirEnvelopes) {
    EnemySkillRig r;
    auto s = r.Make(363);
    Skip(*s, 0, 70);
    const std::vector<std::string> f70 = SpellFrame(*s, 70);
    const std::vector<std::string> head(f70.begin(), f70.begin() + 11);
    EXPECT_EQ(head, (std::vector<std::string>{Tint(100, 0, 255), Add(170), Screen("gray", 1), None(),
                                              Tint(255, 255, 255), Tint(200, 0, 255), Add(180),
                                              Rot(320, 240, 1, 0.1 * 70, "g1"), Add(240),
                                              Rot(320, 240, 1, -0.1 * 70, "g1"), Tint(255, 255, 255)}));
    // Growers 1 to 20 are younger than 41; grower 0 has had its forty frames.
    EXPECT_EQ(Only(f70, "DrawGraphRotated").size(), 2u + 20u);
    EXPECT_EQ(s->work[0], 41);
    // The glow fades from 100 and is gone from 110; the turning images are long gone too.
    Skip(*s, 71, 105);
    EXPECT_EQ(Only(SpellFrame(*s, 105), "SetBlendMode")[0], Add(85));
    const std::vector<std::string> f110 = SpellFrame(*s, 110);
    EXPECT_EQ(Only(f110, "SetBlendMode")[0], Add(0));
    EXPECT_EQ(Only(f110, "SetBlendMode")[2], Add(240 - 6 * 50));
}

TEST(EnemySkills363To369, BlightUsesThirtyOneGrowers) {
    EnemySkillRig r;
    auto on = r.Make(363);
    EXPECT_EQ(RunToEnd(*on, 1), 110);
    EXPECT_EQ(LiveRecords(*on, 0, 2, 50).back(), 30);
    EXPECT_EQ(LiveCount(*on, 0, 2, 50), 31);
    auto cut = r.Make(363);
    EXPECT_EQ(RunToEnd(*cut, 0), 110);
    EXPECT_EQ(LiveCount(*cut, 0, 2, 50), 31);
    EXPECT_EQ(cut->work[0], 41);  // drawn for its forty frames, then left alone
}

// ---- 366 ----

TEST(EnemySkills363To369, RainFirstFrameUnderASeed) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 366, 30, 366);
    // The spinner's size, sign and start; then a hundred fallers' age, x, y, side, step, fall and cell.
    const std::vector<int>& v = sf.draws.values;
    ASSERT_EQ(sf.draws.bounds.size(), 3u + 700u);
    ASSERT_EQ(std::vector<int>(v.begin(), v.begin() + 10), (std::vector<int>{1, 1, 106, 5, 82, 53, 1, 1, 42, 3}));
    ASSERT_EQ(std::vector<int>(v.end() - 7, v.end()), (std::vector<int>{1, 80, 10, 1, 0, 21, 4}));
    ExpectDrawGroups(sf.draws.bounds, 3, 100, {5, 120, 80, 1, 2, 50, 5});
    // The spinner turns -(1 + 1) degrees a frame (sign drawn 1) from 106: 104 degrees on its first frame.
    const std::vector<std::string> head = Join({Veil(17),
                                                {Add(1100), Rot(320, -140, 3.5, 0, "g0"), Rot(320, -800, 10, 0, "g0"),
                                                 Add(15), Rot(320, -200, 1.4, 104 * kOneDegree, "g1")}});
    const std::vector<std::string> tail = {Play(0), Play(1), Play(2), None()};
    const std::vector<std::string>& f30 = sf.calls;
    const size_t n = head.size();
    ASSERT_EQ(f30.size(), n + 600 + tail.size());
    EXPECT_EQ(std::vector<std::string>(f30.begin(), f30.begin() + n), head);
    // Faller 0 at (260 + 82, 53 - 140) in cell 10 + 3; faller 99 at (260 + 80, 10 - 140) in cell 14.
    EXPECT_EQ(std::vector<std::string>(f30.begin() + n, f30.begin() + n + 6),
              (std::vector<std::string>{Add(128), Rot(342, -87, 1, 0, "g16"), Add(255), Tint(100, 255, 255),
                                        Rot(342, -87, 0.8, 0, "g13"), Tint(255, 255, 255)}));
    EXPECT_EQ(std::vector<std::string>(f30.begin() + n + 594, f30.begin() + n + 600),
              (std::vector<std::string>{Add(128), Rot(340, -130, 1, 0, "g16"), Add(255), Tint(100, 255, 255),
                                        Rot(340, -130, 0.8, 0, "g14"), Tint(255, 255, 255)}));
    EXPECT_EQ(std::vector<std::string>(f30.begin() + n + 600, f30.end()), tail);
    // Every faller: its glow, then its cell tinted, within the band it falls from.
    for (size_t k = 0; k < 100; ++k) {
        const std::vector<std::string> six(f30.begin() + n + 6 * k, f30.begin() + n + 6 * k + 6);
        ASSERT_EQ(six[0], Add(128)) << k;
        ASSERT_NE(six[1].find(", 1, 0, g16, "), std::string::npos) << k;
        ASSERT_EQ(six[2], Add(255)) << k;
        ASSERT_EQ(six[3], Tint(100, 255, 255)) << k;
        ASSERT_NE(six[4].find(", 0.80000000000000004, 0, g1"), std::string::npos) << k;
        ASSERT_EQ(six[5], Tint(255, 255, 255)) << k;
    }
    auto s = r.Make(366);
    SetRandomSeed(366);
    Skip(*s, 0, 31);
    const auto faller = [&](int i) { return std::vector<int>(s->work + 3000 + 6 * i, s->work + 3000 + 6 * i + 6); };
    // One frame on: faller 0 (age 5 + 1) steps right by 1 and falls -(-20 - 42) / 10 = 6; faller 99
    // (age 2) steps 0 and falls 41 / 10 = 4.
    EXPECT_EQ(faller(0), (std::vector<int>{7, 343, -81, 1, -62, 13}));
    EXPECT_EQ(faller(99), (std::vector<int>{3, 340, -126, 0, -41, 14}));
    // Every faller aged once, stepped at most 2 aside and fallen 2 to 7 from its band.
    for (int i = 0; i < 100; ++i) {
        const int* q = &s->work[3000 + 6 * i];
        EXPECT_TRUE(q[0] >= 2 && q[0] <= 7) << i;
        EXPECT_TRUE(q[1] >= 258 && q[1] <= 382) << i;
        EXPECT_TRUE(q[2] >= -138 && q[2] <= -53) << i;
    }
}

TEST(EnemySkills363To369, RainDrawsInTheSpinnerAndFallerOrder) {
    EnemySkillRig r;
    auto s = r.Make(366);
    Skip(*s, 0, 30);
    std::vector<int> want = {1, 1, 359};
    for (int i = 0; i < 100; ++i) want.insert(want.end(), {5, 120, 80, 1, 2, 50, 5});
    EXPECT_EQ(Draws([&] { s->Update(30); }), want);
    EXPECT_EQ(Draws([&] { s->Update(31); }), std::vector<int>{});
    EXPECT_EQ(Draws([&] { s->Update(33); }), (std::vector<int>{1, 1, 359}));
}

TEST(EnemySkills363To369, RainSpinnersAndFallersStepThroughTheirCells) {
    EnemySkillRig r;
    auto s = r.Make(366);
    SetRandomSeed(366);
    Skip(*s, 0, 31);
    std::vector<int> age(100), cell(100);
    for (int i = 0; i < 100; ++i) {
        age[i] = s->work[3000 + 6 * i];
        cell[i] = s->work[3000 + 6 * i + 5];
        EXPECT_GE(cell[i], 10);
        EXPECT_LE(cell[i], 15);
    }
    Skip(*s, 31, 141);
    // 110 more frames: one cell each time the age reaches a multiple of five, from 15 back to 10. Faller
    // 0 (the seed's first, as in the first-frame test) goes from age 7 in cell 13 to age 117, through
    // 10, 15, ... 115: 22 steps, 13 -> 15 -> 10 ... 3 + 22 = 25 = 4 x 6 + 1 cells on from 10: cell 11.
    // Faller 99 goes from age 3 in cell 14 through 5 ... 110: 22 steps, 4 + 22 = 26 = 4 x 6 + 2: cell 12.
    ASSERT_EQ((std::vector<int>{age[0], cell[0], age[99], cell[99]}), (std::vector<int>{7, 13, 3, 14}));
    EXPECT_EQ(s->work[3000 + 5], 11);
    EXPECT_EQ(s->work[3000 + 6 * 99 + 5], 12);
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(s->work[3000 + 6 * i + 5] >= 10 && s->work[3000 + 6 * i + 5] <= 15) << i;
        EXPECT_EQ(s->work[3000 + 6 * i], age[i] + 110) << i;
    }
    EXPECT_EQ(LiveCount(*s, 0, 3, 100), 24);
    for (int k = 0; k < 24; ++k) {
        const int spin = s->work[3 * k + 1];
        EXPECT_TRUE(spin == -2 || spin == -1 || spin == 1 || spin == 2) << k;
        EXPECT_GE(s->work[3 * k + 2], 0);
        EXPECT_LE(s->work[3 * k + 2], 359);
    }
    // The spinner's blend rises to 255 at age 17, holds, then falls by 12 a frame.
    auto t = r.Make(366);
    Skip(*t, 0, 50);
    const std::vector<std::string> f50 = SpellFrame(*t, 50);
    const std::vector<std::string> blends = Only(f50, "SetBlendMode");
    // Veil (2), the swelling shapes, then spinners 0 to 6 (ages 21, 18, 15, 12, 9, 6, 3).
    EXPECT_EQ(std::vector<std::string>(blends.begin() + 2, blends.begin() + 10),
              (std::vector<std::string>{Add(1100 - 200), Add(243), Add(270), Add(225), Add(180), Add(135),
                                        Add(90), Add(45)}));
}

TEST(EnemySkills363To369, RainFadesFromOneHundredTwenty) {
    EnemySkillRig r;
    auto s = r.Make(366);
    Skip(*s, 0, 130);
    const std::vector<std::string> f130 = SpellFrame(*s, 130);
    const std::vector<std::string> blends = Only(f130, "SetBlendMode");
    // Veil (alpha 170, reset), the shapes, the spinners of 93, 96 and 99 (ages 38, 35 and 32), then each
    // faller.
    EXPECT_EQ(
        std::vector<std::string>(blends.begin(), blends.begin() + 8),
        (std::vector<std::string>{Blend(1, 170), None(), Add(1100 - 1000), Add(255 - 12 * 18),
                                  Add(255 - 12 * 15), Add(255 - 12 * 12), Add(128 - 70), Add(255 - 130)}));
    EXPECT_EQ(Only(f130, "DrawGraphRotated").size(), 2u + 3u + 200u);
    EXPECT_EQ(Only(SpellFrame(*s, 131), "SetBlendMode")[0], Blend(1, 153));
    // Sound 2 every sixth frame from 30 to 100.
    auto u = r.Make(366);
    int beats = 0;
    for (int f = 0; f <= 140; ++f) {
        const std::vector<std::string> plays = Only(SpellFrame(*u, f), "PlaySoundHandle");
        for (const std::string& p : plays) {
            if (p == Play(2)) {
                ++beats;
                EXPECT_EQ((f - 30) % 6, 0) << f;
            }
        }
    }
    EXPECT_EQ(beats, 12);
}

// ---- 367 ----

TEST(EnemySkills363To369, GlintsShrinkUnderTheFlash) {
    EnemySkillRig r;
    const SeededFrame sf = SeededFrameOf(r, 367, 30, 367);
    ASSERT_EQ(sf.draws.bounds, (std::vector<int>{640, 480, 359}));
    ASSERT_EQ(sf.draws.values, (std::vector<int>{362, 417, 20}));
    const int x = 362;
    const int y = 417;
    const int deg = 20;
    auto s = r.Make(367);
    SetRandomSeed(367);
    Skip(*s, 0, 31);
    EXPECT_EQ(sf.calls, Join({Veil(17),
                                        {Add(920), Rot(x, y, 2 - 0.1, deg * kOneDegree, "g0"), Add(255),
                                         Screen("white", 0), Play(0), Play(1), Play(2), Play(3), None()}}));
    const std::vector<std::string> f31 = SpellFrame(*s, 31);
    EXPECT_EQ(f31[3], Add(840));
    EXPECT_EQ(f31[4], Rot(x, y, 2 - 0.1 * 2, deg * kOneDegree, "g0"));
    EXPECT_EQ(Only(f31, "PlaySoundHandle"), std::vector<std::string>{});
    EXPECT_EQ(Only(SpellFrame(*s, 32), "PlaySoundHandle"),
              (std::vector<std::string>{Play(1), Play(2), Play(3)}));
    Skip(*s, 33, 60);
    EXPECT_EQ(Only(SpellFrame(*s, 60), "SetBlendMode").back(), None());
    const std::vector<std::string> f60 = SpellFrame(*s, 61);
    EXPECT_EQ(Only(f60, "DrawGraphAt").size(), 1u);  // the flash ended at 60: only the veil
}

TEST(EnemySkills363To369, GlintsFillFortyOneRecords) {
    EnemySkillRig r;
    auto s = r.Make(367);
    Skip(*s, 0, 60);
    const std::vector<std::string> f60 = SpellFrame(*s, 60);
    EXPECT_EQ(Only(f60, "DrawGraphAt").back(), Screen("white", 0));
    EXPECT_EQ(Only(f60, "SetBlendMode")[Only(f60, "SetBlendMode").size() - 2], Add(15));
    // Glints 15 to 30 are 16 frames old or younger.
    EXPECT_EQ(Only(f60, "DrawGraphRotated").size(), 16u);
    for (const int show : {1, 0}) {
        auto t = r.Make(367);
        EXPECT_EQ(RunToEnd(*t, show), 90);
        EXPECT_EQ(LiveCount(*t, 0, 4, 200), 41);
        EXPECT_EQ(LiveRecords(*t, 0, 4, 200).back(), 40);
    }
}

// ---- 368 ----

TEST(EnemySkills363To369, SweepLineThenBurstsOnEveryCard) {
    EnemySkillRig r;
    auto s = r.Make(368);
    Skip(*s, 0, 40);
    const std::string line =
        "DrawLineSegment(0, 406, 640, 406, " + Num(MakeColorCode(255, 255, 255)) + ", 1)";
    EXPECT_EQ(SpellFrame(*s, 40), Join({Veil(170), {Add(150), line, None()}}));
    Skip(*s, 41, 55);
    const SeededFrame sf = SeededFrameOf(r, 368, 55, 368);
    // Sixty sparks on card 0, each drawing its x and y steps, growth and fade.
    const std::vector<int>& v = sf.draws.values;
    ASSERT_EQ(sf.draws.bounds.size(), 240u);
    ExpectDrawGroups(sf.draws.bounds, 0, 60, {24, 24, 3, 20});
    ASSERT_EQ(std::vector<int>(v.begin(), v.begin() + 8), (std::vector<int>{2, 0, 0, 8, 2, 10, 2, 12}));
    ASSERT_EQ(std::vector<int>(v.end() - 4, v.end()), (std::vector<int>{12, 11, 2, 12}));
    // At age 1: spark 0 grows 0 (scale 0.15) and fades 8 + 15, added at 500 - 23; spark 1 grows 2
    // (0.16999999999999998 in double) and fades 12 + 15; spark 59 the same as spark 1.
    ExpectSparkBurstFrame(sf.calls, {.head = Join({Veil(170),
                                                   {Add(500), Rot(320, 406, 5.0, 0, "g0"), Rot(-100, 406, 1.0, 0, "g3"),
                                                    Add(600), Rot(242, 406, 0.4, 0, "g2"), Add(600),
                                                    Rot(242, 406, 0.3, 0, "g2"), Rot(242, 406, 1, 0, "g4")}}),
                                     .count = 60,
                                     .x = 242,
                                     .y = 406,
                                     .g = "g1",
                                     .firstTwo = {Add(477), Rot(242, 406, 0.15, 0, "g1"), Add(473),
                                                  Rot(242, 406, 0.16999999999999998, 0, "g1")},
                                     .last = {Add(473), Rot(242, 406, 0.16999999999999998, 0, "g1")},
                                     .tail = {Add(100), Screen("white", 1), Play(1), Play(2), Play(3), None()}});
    s->Update(55);
    // Card 1 bursts two frames later, its rings turned from 3.0 and 2.0; card 0's go on.
    Skip(*s, 56, 57);
    const std::vector<std::string> f57 = SpellFrame(*s, 57);
    const std::vector<std::string> rings = Only(f57, "DrawGraphRotated");
    EXPECT_EQ(std::vector<std::string>(rings.begin() + 2, rings.begin() + 8),
              (std::vector<std::string>{Rot(242, 406, 0.4 + 0.12 * 2, 0.1 * 2, "g2"),
                                        Rot(242, 406, 0.3 + 0.15 * 2, 0 - 0.1 * 2, "g2"),
                                        Rot(242, 406, 1 + 0.05 * 2, 0, "g4"), Rot(356, 406, 0.4, 3.0, "g2"),
                                        Rot(356, 406, 0.3, 2.0, "g2"), Rot(356, 406, 1, 0, "g4")}));
    EXPECT_EQ(Only(f57, "SetBlendMode")[2], Add(500 - 30));
    EXPECT_EQ(Only(f57, "SetBlendMode").back(), None());
}

TEST(EnemySkills363To369, SweepSkipsAnEmptyCardAndUsesSixtySparksPerCard) {
    for (const int show : {1, 0}) {
        EnemySkillRig r;
        r.rig.SetFront(4, 9, 255, 12);
        auto s = r.Make(368);
        EXPECT_EQ(RunToEnd(*s, show), 100);
        std::vector<int> want;
        for (int i = 0; i < 240; ++i) {
            if (i < 120 || i >= 180) want.push_back(i);
        }
        EXPECT_EQ(LiveRecords(*s, 0, 7, 480), want) << show;
    }
    EnemySkillRig r;
    r.rig.SetFront(4, 9, 255, 12);
    auto s = r.Make(368);
    Skip(*s, 0, 60);
    const std::vector<std::string> rings = Only(SpellFrame(*s, 60), "DrawGraphRotated");
    // Sweep (2), cards 0, 1 and 3 (3 each), then the sparks.
    EXPECT_EQ(rings[8], Rot(584, 406, 0.4 + 0.12, 4.0 + 0.1, "g2"));
    EXPECT_EQ(rings[10], Rot(584, 406, 1 + 0.05, 0, "g4"));
    // A member who has fallen but still stands in the formation gets a burst.
    EnemySkillRig f;
    f.rig.party->chara[f.rig.party->formation[2]]->hp = 0;
    auto t = f.Make(368);
    RunToEnd(*t, 1);
    EXPECT_EQ(LiveCount(*t, 0, 7, 480), 240);
}

TEST(EnemySkills363To369, SweepSparksShowForThirtyFourFrames) {
    EnemySkillRig r;
    r.rig.SetFront(4, 255, 255, 255);
    auto s = r.Make(368);
    Skip(*s, 0, 88);
    // Card 0's sparks were thrown at 55: age 34 on frame 88, then no longer drawn.
    const std::vector<std::string> f88 = SpellFrame(*s, 88);
    EXPECT_EQ(Only(f88, "DrawGraphRotated").size(), 2u + 3u + 60u);
    EXPECT_EQ(Only(SpellFrame(*s, 89), "DrawGraphRotated").size(), 2u + 3u);
    EXPECT_EQ(s->work[0], 35);
}

// ---- 369 ----

TEST(EnemySkills363To369, CutCopiesTheScreenInTwoBandsOnce) {
    EnemySkillRig r;
    auto s = r.Make(369);
    Skip(*s, 0, 30);
    // A pattern on the back screen: each row its own colour, each column its own.
    ClearDrawTarget();
    for (int y = 0; y < 480; y += 8)
        DrawRectangle(0, y, 640, y + 8, MakeColorCode(y / 2, 40, 200 - y / 3), 1);
    DrawRectangle(100, 0, 110, 480, MakeColorCode(255, 255, 255), 1);
    std::vector<uint32_t> screen(GetScreenPixels(), GetScreenPixels() + 640 * 480);
    const std::vector<RecordedCall> copies = RecordCalls([&] { s->Update(30); }, {"CopyScreenToGraph"});
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].args, (std::vector<double>{0, 0, 640, 406, double(s->graph[4])}));
    EXPECT_EQ(copies[1].args, (std::vector<double>{0, 406, 640, 480, double(s->graph[5])}));
    // The veil's black is a stand-in here, so the bands hold the pattern exactly.
    int w = 0, h = 0, pitch = 0;
    const uint32_t* upper = GetGraphPixels(s->graph[4], &w, &h, &pitch);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 406);
    for (int y : {0, 200, 405}) {
        for (int x : {0, 105, 639})
            EXPECT_EQ(upper[y * pitch + x] & 0xffffff, screen[y * 640 + x] & 0xffffff);
    }
    const uint32_t* lower = GetGraphPixels(s->graph[5], &w, &h, &pitch);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(h, 74);
    for (int y : {0, 73}) {
        for (int x : {0, 105, 639}) {
            EXPECT_EQ(lower[y * pitch + x] & 0xffffff, screen[(406 + y) * 640 + x] & 0xffffff);
        }
    }
    EXPECT_TRUE(RecordCalls([&] { s->Update(31); }, {"CopyScreenToGraph"}).empty());
}

TEST(EnemySkills363To369, CutBandsSlideApartOverBlack) {
    EnemySkillRig r;
    auto s = r.Make(369);
    Skip(*s, 0, 40);
    const int t = 10;
    EXPECT_EQ(
        SpellFrame(*s, 40),
        Join({Veil(170),
              {Blend(1, 500), Screen("black", 1), AtXY(-40, 0, "g4", 1), AtXY(40, 406, "g5", 1),
               Add(255 - 5 * t), Rot(320, 406, 5 - 0.1 * t, 0, "g0"),
               Rot(320, 406 + 16 * t, 1 + 0.1 * t, 0, "g0"), Rot(320, 406 - 16 * t, 1 + 0.1 * t, 0, "g0"),
               Add(200 - 80), Screen("white", 1), None()}}));
    Skip(*s, 41, 91);
    const std::vector<std::string> f91 = SpellFrame(*s, 91);
    EXPECT_EQ(Only(f91, "SetBlendMode")[2], Blend(1, 600 - 610));
    EXPECT_EQ(Only(f91, "DrawGraphAt")[2], AtXY(-4 * 61, 0, "g4", 1));
    EXPECT_EQ(Only(SpellFrame(*s, 30 + 0), "PlaySoundHandle"),
              (std::vector<std::string>{Play(0), Play(1), Play(2)}));
}

TEST(EnemySkills363To369, CutShortSecondCaptureGoesIntoReleasedBands) {
    EnemySkillRig r;
    auto s = r.Make(369);
    const int upper = s->graph[4];
    const int lower = s->graph[5];
    std::vector<RecordedCall> copies;
    const std::vector<RecordedCall> calls = RecordCalls([&] { EXPECT_EQ(RunToEnd(*s, 0), 90); });
    for (const RecordedCall& c : calls) {
        if (c.op == "CopyScreenToGraph") copies.push_back(c);
    }
    ASSERT_EQ(copies.size(), 4u);  // frame 30 twice
    int w = 0, h = 0, pitch = 0;
    EXPECT_EQ(GetGraphPixels(upper, &w, &h, &pitch), nullptr);
    EXPECT_EQ(GetGraphPixels(lower, &w, &h, &pitch), nullptr);
    EXPECT_EQ(CopyScreenToGraph(0, 0, 640, 406, upper), -1);
    // A picture made after the release gets a handle of its own.
    const int fresh = CreateBlankGraph(640, 406);
    EXPECT_NE(fresh, upper);
    EXPECT_NE(fresh, lower);
    s.reset();
    EXPECT_EQ(CopyScreenToGraph(0, 0, 640, 406, fresh), 0);
    ReleaseGraph(fresh);
}

}  // namespace
