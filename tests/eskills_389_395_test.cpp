// Enemy skills 389 to 395: rows, key frames, the shared form table (presets, resistances, pictures),
// the changes of form on a boss faked from the presets, the tether points the strikes take, the pools
// each animation fills, draws under a seed, and the cut-short path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/form_boss.h"
#include "support/skill_angles.h"

namespace {

constexpr int kCaster = 2;  // the rig's acting enemy slot

std::vector<int> LiveRecords(const CSpell& s, int base, int stride, int count) {
    std::vector<int> live;
    for (int i = 0; i < count; ++i) {
        if (s.work[base + stride * i] >= 1) live.push_back(i);
    }
    return live;
}

int Draws(const std::vector<RecordedCall>& calls) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [](const RecordedCall& c) { return c.op == "PickRandom"; }));
}

// ---- The shared form table ----

TEST(BossFormTable, PresetsOfTheThreeBossesAsTheirConstructorsSetThem) {
    struct Case {
        int id;
        int kept[6];
        int maxHp;
    } cases[] = {
        {174, {1260000, 1280000, 1280000, 1240000, 1220000, 1240000}, 1360000},
        {208, {1520000, 1520000, 1520000, 1520000, 1520000, 1520000}, 1660000},
        {309, {105000000, 105000000, 105000000, 105000000, 105000000, 105000000}, 105000000},
    };
    EnemySkillRig r;
    for (const Case& c : cases) {
        auto boss = MakeFormBoss(&r.rig.battle, c.id);
        EXPECT_EQ(boss->maxHp, c.maxHp) << c.id;
        EXPECT_EQ(boss->hp, c.maxHp) << c.id;
        EXPECT_EQ(boss->work[3], BossForm::opening) << c.id;
        EXPECT_EQ(boss->work[4], 0) << c.id;
        for (int f = 1; f <= 6; ++f) {
            EXPECT_EQ(boss->work[5 + 2 * (f - 1)], 1) << c.id << " form " << f;
            EXPECT_EQ(boss->work[6 + 2 * (f - 1)], c.kept[f - 1]) << c.id << " form " << f;
        }
    }
}

TEST(BossFormTable, EachFormShrugsOffItsElementAndIsOpenToItsPartner) {
    // Rows by form 1..7, columns heat .. spirit.
    constexpr int kResist[7][6] = {
        {500, 50, 100, 100, 100, 100},  {50, 500, 100, 100, 100, 100}, {100, 100, 500, 50, 100, 100},
        {100, 100, 50, 500, 100, 100},  {100, 100, 100, 100, 500, 50}, {100, 100, 100, 100, 50, 500},
        {150, 150, 150, 150, 150, 150},
    };
    for (int form = 1; form <= 7; ++form) {
        for (int e = 1; e <= 6; ++e) EXPECT_EQ(BossForm::FormResistance(form, e), kResist[form - 1][e - 1]);
    }
}

TEST(BossFormTable, EveryFormHasItsOwnPictureOfTheOneBoss) {
    const char* words[8] = {"Opening", "Heat", "Cold", "Wind", "Nature", "Mystic", "Spirit", "Final"};
    std::set<std::string> paths;
    for (int form = 0; form <= 7; ++form) {
        const std::string path = BossForm::ImagePath(form);
        EXPECT_EQ(path, std::string("img/Enemy_BOSS_Wellspring_") + words[form] + ".png");
        paths.insert(path);
    }
    EXPECT_EQ(paths.size(), 8u);
    EXPECT_STREQ(BossForm::ImagePath(8), "");
    EXPECT_STREQ(BossForm::ImagePath(-1), "");
}

// ---- Rows and frames ----

// ---- 389 ----

TEST(EnemySkills389To395, SunfallStormKeyFrames) {
    EnemySkillRig r;
    auto s = r.Make(389);
    const std::vector<std::string> red = {Tint(255, 0, 0), Blend(1, 17), Screen("gray", 1), None(),
                                          Tint(255, 255, 255)};
    EXPECT_EQ(SpellFrame(*s, 30),
              Join({red,
                    {Add(255), Rot(360, 80, 0.6, 0.1, "g3"), Rot(360, 80, 1, 0, "g4"),
                     Rot(360, 80, 1.03, kEighthTurn, "g5"), Add(255), Rot(280, 80, 0.6, 0.1, "g3"),
                     Rot(280, 80, 1, 0, "g4"), Rot(280, 80, 1.03, 2.3550000000000004 /* 135 degrees */, "g5"),
                     Play(0), Play(1), None()}}));
    // After the first frame: orb 0 moved by its first dx, which slows on even ages only.
    EXPECT_EQ((std::vector<int>{s->work[0], s->work[1], s->work[3], s->work[4]}),
              (std::vector<int>{2, 342, -17, 41}));
    EXPECT_EQ((std::vector<int>{s->work[5], s->work[6], s->work[8], s->work[9]}),
              (std::vector<int>{2, 298, 17, 139}));
    for (int f = 31; f <= 79; ++f) s->Update(f);
    // Age 51: the orbs have turned back and the fourth spin shows.
    EXPECT_EQ(s->work[0], 51);
    EXPECT_GT(s->work[3], 0);
    EXPECT_LT(s->work[8], 0);
    auto twin = r.Make(389);
    for (int f = 0; f <= 79; ++f) twin->Update(f);
    SetRandomSeed(389);
    const auto d = DrawsOf(*twin, 80);
    // Three blasts draw x, y and fall; then six sparks two draws each.
    ASSERT_EQ(d.bounds, (std::vector<int>{200, 160, 8, 200, 160, 8, 200, 160, 8, 80, 6, 80, 6, 80, 6, 80, 6, 80, 6,
                                          80, 6}));
    ASSERT_EQ(d.values,
              (std::vector<int>{55, 145, 8, 97, 43, 2, 102, 16, 5, 74, 2, 24, 4, 31, 0, 30, 1, 25, 4, 72, 2}));
    SetRandomSeed(389);
    const std::vector<std::string> f80 = SpellFrame(*s, 80);
    // x draw + 220, y draw + 160, fall -8 less its draw.
    const int blast[3][3] = {{275, 305, -16}, {317, 203, -10}, {322, 176, -13}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s->work[50 + 5 * i], 2) << i;
        EXPECT_EQ(s->work[51 + 5 * i], blast[i][0]) << i;
        EXPECT_EQ(s->work[52 + 5 * i], blast[i][1]) << i;
        EXPECT_EQ(s->work[53 + 5 * i], 0) << i;
        EXPECT_EQ(s->work[54 + 5 * i], blast[i][2]) << i;
    }
    EXPECT_EQ(s->work[65], 0) << "blasts 3 and 4 stay free";
    EXPECT_EQ(s->work[70], 0) << "blasts 3 and 4 stay free";
    EXPECT_EQ(Only(f80, "PlaySoundHandle"), (std::vector<std::string>{Play(2), Play(3), Play(4), Play(5)}));
    // The five rings down the middle at scale 0 and the blasts at 4.8, each followed by its two sparks.
    EXPECT_EQ(std::count(f80.begin(), f80.end(), Rot(275, 305, 4.8, 0, "g2")), 1);
    for (int y = 100; y <= 340; y += 60)
        EXPECT_EQ(std::count(f80.begin(), f80.end(), Rot(320, y, 0, 0, "g6")), 1);
    EXPECT_EQ(LiveCount(*s, 1000, 4, 500), 6);
    // 49 frames of three blasts throw 294 sparks; the table of 500 never runs full.
    for (int f = 81; f <= 120; ++f) s->Update(f);
    EXPECT_EQ(LiveCount(*s, 1000, 4, 500), 6 * 41);
    EXPECT_EQ(Only(SpellFrame(*s, 110), "DrawGraphAt").back(), Screen("white", 1));
}

// ---- 390 and 391: the changes of form ----

struct FormRig {
    FormRig() {
        boss = MakeFormBoss(&r.rig.battle).release();
        r.rig.battle.enemy[kCaster] = boss;
    }
    // Runs the skill to frame `to` and returns the calls of frame 60 (the change), recorded.
    std::vector<RecordedCall> Run(int id, int to = 90) {
        spell = r.Make(id);
        std::vector<RecordedCall> change;
        for (int f = 0; f <= to; ++f) {
            if (f == 60) {
                change = RecordCalls([&] { spell->Update(f); });
            } else {
                spell->Update(f);
            }
        }
        return change;
    }
    void Put(int form, int hp) {
        boss->work[BossForm::kCurrentIndex] = form;
        boss->hp = hp;
    }
    void Destroy(std::initializer_list<int> forms) {
        for (int form : forms) boss->work[BossForm::AvailableIndex(form)] = 0;
    }
    void ExpectForm(int form) const {
        EXPECT_EQ(boss->work[3], form);
        for (int e = 1; e <= 6; ++e)
            EXPECT_EQ(boss->elementResist[e - 1], BossForm::FormResistance(form, e)) << e;
        EXPECT_EQ(boss->graphWidth, 440);
        EXPECT_EQ(boss->graphHeight, 362);
    }
    EnemySkillRig r;
    CEnemy* boss = nullptr;
    std::unique_ptr<CSpell> spell;
};

// The picture change on frame 60: the old picture released, the form's loaded and kept.
void ExpectPictureChange(const std::vector<RecordedCall>& calls, int oldGraph, const CEnemy& boss, int form) {
    std::vector<RecordedCall> graphs;
    for (const RecordedCall& c : calls) {
        if (c.op == "ReleaseGraph" || c.op == "LoadImageGraph") graphs.push_back(c);
    }
    ASSERT_EQ(graphs.size(), 2u);
    EXPECT_EQ(graphs[0].op, "ReleaseGraph");
    EXPECT_EQ(graphs[0].args.at(0), oldGraph);
    EXPECT_EQ(graphs[1].op, "LoadImageGraph");
    EXPECT_EQ(graphs[1].text, BossForm::ImagePath(form));
    EXPECT_EQ(boss.graph, graphs[1].result);
}

TEST(EnemySkills389To395, ShiftingTideFromTheOpeningTakesTheHpTheDrawnFormKept) {
    // Under each seed the one draw of 0 to 5, and the form it gives (the draw + 1); no draw can give the
    // opening form, so there is no second draw.
    struct Case {
        uint32_t seed;
        int draw, form;
    };
    const Case cases[] = {{1, 1, 2}, {2, 0, 1}, {3, 4, 5}, {390, 5, 6}};
    for (const auto& [seed, draw, form] : cases) {
        FormRig g;
        g.boss->work[4] = 9;
        const int oldGraph = g.boss->graph;
        SetRandomSeed(seed);
        const std::vector<RecordedCall> calls = g.Run(390);
        EXPECT_EQ(Draws(calls), 1) << seed;
        for (const RecordedCall& c : calls) {
            if (c.op != "PickRandom") continue;
            EXPECT_EQ(c.args[0], 5) << seed;
            EXPECT_EQ(c.result, draw) << seed;
        }
        g.ExpectForm(form);
        EXPECT_EQ(g.boss->hp, BossForm::kForms174.startHp[form - 1]) << seed;
        EXPECT_EQ(g.boss->work[4], 9) << "the opening form keeps its turn count";
        EXPECT_EQ(g.boss->maxHp, 1360000);
        ExpectPictureChange(calls, oldGraph, *g.boss, form);
    }
}

TEST(EnemySkills389To395, ShiftingTideKeepsTheHpOfTheFormItLeavesAndSkipsDestroyedForms) {
    FormRig g;
    g.Put(BossForm::wind, 777777);
    g.boss->work[4] = 6;
    g.Destroy({BossForm::heat, BossForm::cold, BossForm::nature, BossForm::mystic});
    SetRandomSeed(7);
    g.Run(390);
    EXPECT_EQ(g.boss->work[BossForm::KeptHpIndex(BossForm::wind)], 777777);
    EXPECT_EQ(g.boss->work[4], 0);
    const int form = g.boss->work[3];
    EXPECT_TRUE(form == BossForm::wind || form == BossForm::spirit) << form;
    g.ExpectForm(form);
    EXPECT_EQ(g.boss->hp, form == BossForm::spirit ? 1240000 : 777777);
}

TEST(EnemySkills389To395, ShiftingTideWithOnlyItsOwnFormLeftShiftsIntoItAgain) {
    // Every round of draws ends on another, destroyed form unless all four draws give the current one.
    FormRig g;
    g.Put(BossForm::mystic, 4321);
    g.Destroy({BossForm::heat, BossForm::cold, BossForm::wind, BossForm::nature, BossForm::spirit});
    const int oldGraph = g.boss->graph;
    SetRandomSeed(11);
    const std::vector<RecordedCall> calls = g.Run(390);
    g.ExpectForm(BossForm::mystic);
    EXPECT_EQ(g.boss->hp, 4321);
    EXPECT_EQ(g.boss->work[BossForm::KeptHpIndex(BossForm::mystic)], 4321);
    EXPECT_GT(Draws(calls), 4);
    ExpectPictureChange(calls, oldGraph, *g.boss, BossForm::mystic);
}

TEST(EnemySkills389To395, ShiftingTideWithNoFormLeftEndsAndKeepsTheForm) {
    // The draw once repeated until an available form came out, for ever when none was.
    for (int form : {int{BossForm::final}, int{BossForm::opening}}) {
        FormRig g;
        g.Put(form, 123456);
        g.Destroy({1, 2, 3, 4, 5, 6});
        g.boss->work[4] = 3;
        for (int32_t& e : g.boss->elementResist) e = 77;
        const int graph = g.boss->graph;
        int32_t work[100];
        std::copy(g.boss->work, g.boss->work + 100, work);
        g.spell = g.r.Make(390);
        std::vector<RecordedCall> calls = RecordCalls([&] { EXPECT_EQ(RunToEnd(*g.spell, 1), 90); });
        EXPECT_EQ(Draws(calls), 0) << form;
        EXPECT_TRUE(std::equal(work, work + 100, g.boss->work)) << form;
        EXPECT_EQ(g.boss->hp, 123456);
        EXPECT_EQ(g.boss->graph, graph);
        for (int32_t e : g.boss->elementResist) EXPECT_EQ(e, 77);
    }
}

TEST(EnemySkills389To395, BreakingTideDestroysTheFormAndLosesItsHp) {
    FormRig g;
    g.Put(BossForm::heat, 900000);
    g.boss->work[4] = 4;
    SetRandomSeed(3);
    g.Run(391);
    EXPECT_EQ(g.boss->work[BossForm::AvailableIndex(BossForm::heat)], 0);
    EXPECT_EQ(g.boss->work[BossForm::KeptHpIndex(BossForm::heat)], 1260000) << "the current HP is not kept";
    EXPECT_EQ(g.boss->work[4], 0);
    const int form = g.boss->work[3];
    EXPECT_NE(form, BossForm::heat);
    g.ExpectForm(form);
    EXPECT_EQ(g.boss->hp, BossForm::kForms174.startHp[form - 1]);
}

TEST(EnemySkills389To395, BreakingEveryFormInTurnEndsInTheFinalFormWith200000Hp) {
    for (int id : {174, 208, 309}) {
        FormRig g;
        delete g.boss;
        g.boss = MakeFormBoss(&g.r.rig.battle, id).release();
        g.r.rig.battle.enemy[kCaster] = g.boss;
        SetRandomSeed(static_cast<uint32_t>(id));
        g.Run(390);
        std::set<int> visited = {g.boss->work[3]};
        for (int n = 0; n < 5; ++n) {
            g.boss->hp = 999;  // worn down below the bosses' threshold
            g.Run(391);
            EXPECT_GE(g.boss->work[3], 1);
            EXPECT_LE(g.boss->work[3], 6);
            visited.insert(g.boss->work[3]);
        }
        EXPECT_EQ(visited.size(), 6u) << "each break goes to a form not yet destroyed";
        g.boss->hp = 12;
        const int oldGraph = g.boss->graph;
        const std::vector<RecordedCall> calls = g.Run(391);
        EXPECT_EQ(Draws(calls), 0);
        EXPECT_EQ(g.boss->hp, 200000) << id;
        g.ExpectForm(BossForm::final);
        EXPECT_EQ(g.boss->maxHp, id == 174 ? 1360000 : id == 208 ? 1660000 : 105000000);
        ExpectPictureChange(calls, oldGraph, *g.boss, BossForm::final);
        for (int f = 1; f <= 6; ++f) EXPECT_EQ(g.boss->work[BossForm::AvailableIndex(f)], 0);
    }
}

TEST(EnemySkills389To395, CutShortTheChangeOfFormHappensOnceAsWithTheAnimation) {
    for (int id : {390, 391}) {
        int32_t on[100], off[100];
        int hp[2];
        for (int show : {1, 0}) {
            FormRig g;
            g.Put(BossForm::cold, 600000);
            SetRandomSeed(50);
            g.spell = g.r.Make(id);
            EXPECT_EQ(RunToEnd(*g.spell, show), 90);
            std::copy(g.boss->work, g.boss->work + 100, show == 1 ? on : off);
            hp[show] = g.boss->hp;
        }
        EXPECT_TRUE(std::equal(on, on + 100, off)) << id;
        EXPECT_EQ(hp[0], hp[1]) << id;
    }
}

TEST(EnemySkills389To395, FormChangeKeyFrames) {
    FormRig g;
    auto s = g.r.Make(391);
    EXPECT_EQ(SpellFrame(*s, 30),
              Join({Veil(17), {Add(0), Screen("white", 1), Play(0), Play(1), Play(2), None()}}));
    EXPECT_EQ(SpellFrame(*s, 59), Join({Veil(170), {Add(290), Screen("white", 1), None()}}));
    EXPECT_EQ(SpellFrame(*s, 60), Join({Veil(170), {Add(255), Screen("white", 1), None()}}));
    EXPECT_EQ(SpellFrame(*s, 85), Join({Veil(85), {Add(5), Screen("white", 1), None()}}));
    EXPECT_EQ(SpellFrame(*s, 90), Join({Veil(0), {None()}}));
}

// ---- 392 ----

TEST(EnemySkills389To395, TetherCutterKeyFrames) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;  // card centre (584, 406)
    auto s = r.Make(392);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    const std::vector<std::string> head = {
        Add(800),
        Rot(584, 406, 1, 0.01 * 30 + 2.0933333333333337, "g5"),
        Add(900),
        Rot(584, 406, 1, 5.233333333333334 - 0.01 * 30, "g5"),
        Add(840),
        Rot(584, 406, 1, 0.014 * 30 + 3.1400000000000006, "g5"),
        Add(1000),
        Rot(584, 406, 1, 0.6977777777777778 - 0.018 * 30, "g5"),
        Add(800),
        Rot(584, 406, 1, 3.3144444444444447 - 0.01 * 30, "g5"),
        Add(900),
        Rot(584, 406, 1, 4.535555555555556 - 0.01 * 30, "g5"),
        Add(840),
        Rot(584, 406, 1, 0.014 * 30 + 1.5700000000000003, "g5"),
        Add(1000),
        Rot(584, 406, 1, 0.01 * 30 + 5.582222222222223, "g5"),
        Add(1000),
        Rot(584, 406, 1, 0.01 * 30, "g5"),
        Add(255),
        Rot(584, 406, 0.5, 0.1 * 30, "g4"),
        Rot(584, 406, 0.5, 0.1 * 30, "g4"),
        Add(255),
        Rot(584, 406, 3, 1.5700000000000003, "g1"),
        Add(200),
        Rot(584, 406, 3, -2.006111111111111, "g1"),
        Add(300),
        Rot(584, 406, 0.8, 0, "g2"),
        Add(300),
        Rot(584, 406, 1, -0.0, "g2"),
    };
    ASSERT_GT(f30.size(), Veil(17).size() + head.size());
    EXPECT_EQ(std::vector<std::string>(f30.begin(), f30.begin() + 3), Veil(17));
    EXPECT_EQ(std::vector<std::string>(f30.begin() + 3, f30.begin() + 3 + head.size()), head);
    // Then the sixty sparks of the burst, the white flash and the four sounds.
    EXPECT_EQ(std::count_if(f30.begin(), f30.end(),
                            [](const std::string& c) {
                                return c.rfind("DrawGraphRotated(584, 406, ", 0) == 0 &&
                                       c.find(", g3, 1, 0)") != std::string::npos;
                            }),
              60);
    EXPECT_EQ(
        std::vector<std::string>(f30.end() - 7, f30.end()),
        (std::vector<std::string>{Add(80), Screen("white", 1), Play(0), Play(1), Play(2), Play(3), None()}));
    EXPECT_EQ(LiveRecords(*s, 0, 7, 300).size(), 60u);
    EXPECT_EQ(LiveRecords(*s, 0, 7, 300).back(), 59);
    // Past frame 70 the strike is gone; the blades and rings stay.
    const std::vector<std::string> f71 = SpellFrame(*s, 71);
    EXPECT_EQ(std::count(f71.begin(), f71.end(), Rot(584, 406, 3 - 0.1 * 41, 1.5700000000000003, "g1")), 0);
    EXPECT_EQ(Only(f71, "DrawGraphRotated").front(), Rot(584, 406, 1, 0.01 * 71 + 2.0933333333333337, "g5"));
}

// Tether points of the four front members after a skill runs, with the animation on or off.
struct TpCase {
    int id;
    int show;
    int front[4];  // roster index, 255 empty
    int tp[4];     // their TP before
    int target;
    int want[4];
};

TEST(EnemySkills389To395, TetherStrikesCostOnePointFlooredAtZeroAndSkipEmptySlots) {
    const TpCase cases[] = {
        {392, 1, {4, 7, 9, 12}, {3, 3, 3, 3}, 1, {3, 2, 3, 3}},
        {392, 0, {4, 7, 9, 12}, {3, 3, 3, 3}, 1, {3, 2, 3, 3}},
        {392, 1, {4, 7, 9, 12}, {3, 0, 3, 3}, 1, {3, 0, 3, 3}},
        {392, 1, {4, 7, 9, 12}, {3, 3, 3, -2}, 3, {3, 3, 3, 0}},
        // A strike aimed at an empty slot went through formation entry 255: now nothing changes.
        {392, 1, {4, 255, 9, 12}, {3, 3, 3, 3}, 1, {3, 3, 3, 3}},
        {392, 0, {4, 255, 9, 12}, {3, 3, 3, 3}, 1, {3, 3, 3, 3}},
        {393, 1, {4, 7, 9, 12}, {3, 1, 0, 5}, 0, {2, 0, 0, 4}},
        {393, 0, {4, 7, 9, 12}, {3, 1, 0, 5}, 0, {2, 0, 0, 4}},
        {393, 1, {4, 255, 9, 255}, {3, 3, 0, 3}, 0, {2, 3, 0, 3}},
    };
    for (const TpCase& c : cases) {
        EnemySkillRig r;
        r.rig.SetFront(c.front[0], c.front[1], c.front[2], c.front[3]);
        r.rig.battle.targetSlot = c.target;
        for (int k = 0; k < 40; ++k) r.rig.party->chara[k]->tp = 3;
        int fixed[4] = {4, 7, 9, 12};
        for (int i = 0; i < 4; ++i) r.rig.party->chara[fixed[i]]->tp = c.tp[i];
        auto s = r.Make(c.id);
        const int last = c.id == 392 ? 76 : 150;
        if (c.show == 1) {
            for (int f = 0; f < last; ++f) s->Update(f);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(r.rig.party->chara[fixed[i]]->tp, c.tp[i]) << "before the last frame";
            EXPECT_EQ(s->Update(last), 1);
        } else {
            EXPECT_EQ(RunToEnd(*s, 0), last);
        }
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r.rig.party->chara[fixed[i]]->tp, c.want[i])
                << c.id << " show " << c.show << " slot " << i;
        for (int k = 0; k < 40; ++k) {
            if (std::find(fixed, fixed + 4, k) == fixed + 4) {
                EXPECT_EQ(r.rig.party->chara[k]->tp, 3) << k;
            }
        }
    }
}

// ---- 393 ----

TEST(EnemySkills389To395, SeveringCircleKeyFrames) {
    EnemySkillRig r;
    SetRandomSeed(393);
    auto s = r.Make(393);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    // The circle lies flat and unseen (add 0), then the fourteen pillars rise from the bottom edge.
    const std::vector<std::string> blends = Only(f30, "SetBlendMode");
    EXPECT_EQ(blends[2], Add(0));
    const std::vector<std::string> warped = Only(f30, "DrawGraphWarped");
    ASSERT_EQ(warped.size(), 1u);
    std::vector<std::string> pillars;
    for (const std::string& c : f30) {
        if (c.find(", g0, 1, 0)") != std::string::npos) pillars.push_back(c);
    }
    ASSERT_EQ(pillars.size(), 14u);
    EXPECT_EQ(pillars[0], Rot(440, 480, 1.5, 1.57, "g0"));
    EXPECT_EQ(pillars[9], Rot(200, 480, 1.5, 1.57, "g0"));  // 320 + cos(180 deg) * 120 = 200.0002
    // Pillar 0 swings in by its radius step and angle.
    EXPECT_EQ((std::vector<int>{s->work[0], s->work[1], s->work[3], s->work[5]}),
              (std::vector<int>{2, 440, 8, 116}));
    s->Update(31);
    EXPECT_EQ(s->work[1], 320 + 114);  // cos(8 deg) * 116 = 114.87
    EXPECT_EQ(Only(f30, "PlaySoundHandle"),
              (std::vector<std::string>{Play(0), Play(1), Play(2), Play(3), Play(0)}));
    // Six streak creations a frame; those drawn with age 0 stay free, so the table holds the rest.
    EXPECT_LE(LiveCount(*s, 98, 7, 486), 12);
    EXPECT_EQ(LiveCount(*s, 3600, 6, 100), 1);
    EXPECT_EQ(s->work[3605] == 4 || s->work[3605] == 5, true);
}

TEST(EnemySkills389To395, SeveringCircleStreaksTakeTheirDrawsInOrderAndAgeZeroLeavesTheRecordFree) {
    EnemySkillRig r;
    auto s = r.Make(393);
    SetRandomSeed(71);
    const auto d = DrawsOf(*s, 30);
    // The six creations of frame 30 (no draw comes before them): age, x, y, width, speed, fade, then the
    // picture (a one in eight for picture 3, else a second draw for 1 or 2); then the light's x.
    ASSERT_EQ(d.bounds, (std::vector<int>{10, 180, 200, 8, 10, 4, 7, 1, 10, 180, 200, 8, 10, 4, 7, 1, 10, 180,
                                          200, 8, 10, 4, 7, 10, 180, 200, 8, 10, 4, 7, 1, 10, 180, 200, 8, 10,
                                          4, 7, 1, 10, 180, 200, 8, 10, 4, 7, 1, 640, 120, 1, 120, 1}));
    ASSERT_EQ(d.values, (std::vector<int>{7,  83, 119, 1, 5, 3, 2, 1, 9, 84, 78,  8, 3, 3, 6,  1, 3,  146,
                                          195, 4, 9, 0, 0, 3, 87, 198, 6, 1, 0, 6, 0, 10, 21, 130, 4, 3,
                                          0,  2, 1, 4, 91, 123, 2, 7, 2, 6, 0, 528, 103, 1, 65, 0}));
    // Each kept at age draw + 1 (drawn once), x 410 - draw, y 480 - draw, width draw + 8, speed draw + 17,
    // fade draw + 4; picture 3 on a first picture draw of 0, else the second draw + 1. No age drew 0,
    // so all six are kept.
    const std::vector<std::vector<int>> kept = {
        {8, 327, 361, 9, 22, 7, 2},  {10, 326, 402, 16, 20, 7, 2}, {4, 264, 285, 12, 26, 4, 3},
        {4, 323, 282, 14, 18, 4, 1}, {11, 389, 350, 12, 20, 4, 2}, {5, 319, 357, 10, 24, 6, 1}};
    for (size_t i = 0; i < kept.size(); ++i) {
        const int* rec = &s->work[98 + 7 * i];
        EXPECT_EQ(std::vector<int>(rec, rec + 7), kept[i]) << i;
    }
    EXPECT_EQ(s->work[98 + 7 * kept.size()], 0);
    EXPECT_EQ(s->work[3601], 528);  // the light's x
}

TEST(EnemySkills389To395, SeveringCircleStreakTableFillsBeforeFrame120AndLightsStopAt32) {
    EnemySkillRig r;
    SetRandomSeed(5);
    auto s = r.Make(393);
    for (int f = 0; f <= 150; ++f) s->Update(f);
    EXPECT_EQ(LiveCount(*s, 98, 7, 486), 486);
    EXPECT_EQ(LiveCount(*s, 3600, 6, 100), 31);
    auto cut = r.Make(393);
    EXPECT_EQ(RunToEnd(*cut, 0), 150);
    EXPECT_EQ(LiveCount(*cut, 3600, 6, 100), 32) << "the repeated frame 30 makes one more light";
    // The circle's corners in single precision on frame 94, where its add reaches 255.
    auto c = r.Make(393);
    for (int f = 0; f <= 93; ++f) c->Update(f);
    const std::vector<RecordedCall> warped = RecordCalls([&] { c->Update(94); }, {"DrawGraphWarped"});
    ASSERT_EQ(warped.size(), 1u);
    // The square of half side 200 turned by 94 x 0.18f = 16.92f, scaled by 64 x 0.04 + 0.3 = 2.86f and a
    // quarter of that (0.715f), moved to (320, 300); every step of the matrices and the corners in single
    // precision, truncated. Corner (-200, -200): x = -200 x (cos 16.92 - sin 16.92) x 2.86 + 320 =
    // -200 x (-0.35111 - -0.93633) x 2.86 + 320 = -14.7.
    const std::vector<double> corners = {-14, 484, -416, 216, 654, 115, 1056, 383};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(warped[0].args[i], corners[i]) << i;
    EXPECT_EQ(warped[0].args[8], c->graph[3]);
}

// ---- 394 and 395 ----

TEST(EnemySkills389To395, MistRingsKeyFrames) {
    EnemySkillRig r;
    auto s = r.Make(394);
    auto twin = r.Make(394);
    SetRandomSeed(394);
    const auto d = DrawsOf(*twin, 30);
    ASSERT_EQ(d.bounds, (std::vector<int>{359}));
    ASSERT_EQ(d.values, (std::vector<int>{67}));
    const double angle = 67;  // the ring's drawn turn, taken as it is
    const std::vector<std::string> glow = {Tint(0, 0, 255), Add(17), Screen("gray", 1), None(),
                                           Tint(255, 255, 255)};
    SetRandomSeed(394);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    EXPECT_EQ(
        f30, Join({glow,
                   {Add(247), Rot(320, 240, 0.5, angle, "g0"), Play(0), Play(1), Play(2), Play(3), None()}}));
    for (int f = 31; f <= 100; ++f) s->Update(f);
    EXPECT_EQ(LiveCount(*s, 0, 2, 50), 31);
    EXPECT_EQ(Only(SpellFrame(*s, 101), "SetBlendMode").front(), Add(153));
}

TEST(EnemySkills389To395, ForestStormLeavesAndLayers) {
    EnemySkillRig r;
    auto s = r.Make(395);
    EXPECT_EQ(s->graph[4] > 0 && s->graph[9] > 0, true) << "the six leaf cells are cut";
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(17),
                                        {Add(128), AtXY(0, 0, "g0", 1), Add(0), AtXY(0, 0, "g2", 1), Add(200),
                                         Screen("white", 1), Play(0), Play(2), None()}}));
    for (int f = 31; f <= 49; ++f) s->Update(f);
    auto twin = r.Make(395);
    for (int f = 0; f <= 49; ++f) twin->Update(f);
    SetRandomSeed(395);
    const auto d = DrawsOf(*twin, 50);
    // The first leaf: its age, the side and distance of x, of y and of its drift, its fall and its cell.
    ASSERT_GE(d.bounds.size(), 9u);
    ASSERT_EQ(std::vector<int>(d.bounds.begin(), d.bounds.begin() + 9), (std::vector<int>{5, 1, 60, 1, 40, 1, 4, 120, 5}));
    ASSERT_EQ(std::vector<int>(d.values.begin(), d.values.begin() + 9), (std::vector<int>{2, 1, 50, 1, 12, 0, 1, 81, 1}));
    // Age 2 + 1; x 320 + 50 and y 240 + 12 (both sides 1); drift -1 (side 0); fall 81 + 30; cell 1 + 4.
    // One frame on: age 4, x 370 - 1, y 252 - 111 / 10, the fall slowed by 3, the cell kept (age 4 is no
    // multiple of five).
    SetRandomSeed(395);
    const std::vector<std::string> f50 = SpellFrame(*s, 50);
    EXPECT_EQ(LiveCount(*s, 0, 6, 100), 100);
    EXPECT_EQ(std::vector<int>(s->work, s->work + 6), (std::vector<int>{4, 369, 241, -1, 108, 5}));
    // The first leaf: its glow, then its cell under the green tint.
    const auto at = std::find(f50.begin(), f50.end(), Rot(370, 252, 1, 0, "g10"));
    ASSERT_NE(at, f50.end());
    EXPECT_EQ(std::vector<std::string>(at - 1, at + 5),
              (std::vector<std::string>{Add(128), Rot(370, 252, 1, 0, "g10"), Add(255), Tint(100, 255, 150),
                                        Rot(370, 252, 0.8, 0, "g5"), Tint(255, 255, 255)}));
    EXPECT_EQ(Only(f50, "PlaySoundHandle"), (std::vector<std::string>{Play(3), Play(4), Play(5)}));
    // The leaves turn through cells 4 to 9 only.
    for (int f = 51; f <= 120; ++f) s->Update(f);
    for (int i = 0; i < 100; ++i) {
        EXPECT_GE(s->work[6 * i + 5], 4);
        EXPECT_LE(s->work[6 * i + 5], 9);
    }
}

}  // namespace
