// The choice-chain runner: bands, target tables, re-roll and fall, rules and their conditions, the
// pass bound, and the aims that must never name an empty front member.
#include <gtest/gtest.h>

#include "battle/enemy_frame.h"
#include "battle/factories.h"
#include "battle/spell.h"
#include "support/enemy_turns.h"

namespace {

constexpr EnemyRow kBareRow = {.id = 0, .name = "Test Eel", .image = "img/none.png", .maxHp = 1000};

// An enemy that plays the chain given to it.
class ChainEnemy : public CEnemy {
  public:
    ChainEnemy(ContentRig& rig, const Chain& chain) : chain(&chain) {
        SetupRowEnemy(*this, kBareRow, &rig.battle);
    }
    void SelectAction() override { RunChain(*this, *chain); }
    const Chain* chain;
};

// Bands: 0-29 skill 100 (no target); 30-59 skill 101 on W, re-roll; 60-79 skill 102 on E, fall;
// 80-99 skill 103 on the first member.
constexpr Step kRollSteps[] = {Roll()};
constexpr Band kBands[] = {
    {.below = 30, .skill = 100},
    {.below = 60, .skill = 101, .aim = Aim::pick},
    {.below = 80, .skill = 102, .aim = Aim::pick, .table = &kPickEven, .onEmpty = OnEmpty::fall},
    {.below = 100, .skill = 103, .aim = Aim::first},
};
constexpr Rule kBandRules[] = {{.bands = kBands}};
constexpr Chain kBandChain = {.steps = kRollSteps, .rules = kBandRules};

struct BandCase {
    int front[4];
    std::vector<Draw> draws;
    int skill;
    int target;
};

TEST(ChoiceChain, BandsAimAndHandleEmptySlots) {
    const int X = 255;
    const BandCase cases[] = {
        {{0, 1, 2, 3}, {R(0, 29)}, 100, kUntouchedTarget},
        {{0, 1, 2, 3}, {R(30, 59), T(50, 84)}, 101, 1},
        {{0, 1, 2, 3}, {R(60, 79), T(50, 74)}, 102, 2},
        {{0, 1, 2, 3}, {R(80, 99)}, 103, 0},
        {{X, 1, 2, 3}, {R(80, 99)}, 103, 1},
        // An empty W target starts a new pass with a new action roll.
        {{X, 1, 2, 3}, {R(30, 59), T(0, 49), R(0, 29)}, 100, kUntouchedTarget},
        // An empty E target falls to the next band with the same roll: the first member.
        {{X, X, 2, 3}, {R(60, 79), T(0, 24)}, 103, 2},
    };
    for (const BandCase& c : cases) {
        ContentRig rig;
        rig.SetFront(c.front[0], c.front[1], c.front[2], c.front[3]);
        ChainEnemy e(rig, kBandChain);
        const TurnResult r = PlayTurn(rig, e, c.draws);
        EXPECT_EQ(r.skill, c.skill) << c.draws.size();
        EXPECT_EQ(r.target, c.target) << c.draws.size();
        EXPECT_EQ(r.drawMax.size(), c.draws.size());
    }
}

TEST(ChoiceChain, TargetTablesGiveTheirSlots) {
    struct Case {
        const PickTable* table;
        int t;
        int before;
        int slot;
    };
    const Case cases[] = {
        {&kPickWeighted, 49, 0, 0}, {&kPickWeighted, 50, 0, 1}, {&kPickWeighted, 96, 0, 2},
        {&kPickWeighted, 97, 0, 3}, {&kPickReversed, 0, 0, 3},  {&kPickReversed, 85, 0, 1},
        {&kPickReversed, 99, 0, 0}, {&kPickRearward, 4, 0, 0},  {&kPickRearward, 55, 0, 3},
        {&kPick45, 94, 0, 2},       {&kPick40, 69, 0, 1},       {&kPickGapped, 24, 3, 0},
        {&kPickGapped, 49, 3, 1},   {&kPickGapped, 50, 3, 3},   {&kPickGapped, 84, 2, 2},
        {&kPickGapped, 85, 3, 2},   {&kPickGapped, 97, 0, 3},
    };
    for (const Case& c : cases) {
        ContentRig rig;
        CEnemy e;
        SetupRowEnemy(e, kBareRow, &rig.battle);
        e.work[0] = c.before;
        const Draw d[] = {T(c.t, c.t)};
        SetRandomSeed(SeedForDraws(d));
        EXPECT_EQ(RollOnTable(e, *c.table), c.slot) << c.t;
        EXPECT_EQ(e.work[0], c.slot) << c.t;
        EXPECT_EQ(e.work[1], c.t);
    }
}

TEST(ChoiceChain, PairTargetTakesOneOfTheFirstTwoMembers) {
    struct Case {
        int front[4];
        int t;
        int slot;
        int passedOver;
    };
    const int X = 255;
    const Case cases[] = {
        {{X, 1, X, 3}, 0, 3, 1},  {{X, 1, X, 3}, 50, 3, 1}, {{X, 1, X, 3}, 51, 1, 0},
        {{0, 1, 2, X}, 10, 1, 1}, {{X, X, 2, X}, 5, 2, 0},
    };
    for (const Case& c : cases) {
        ContentRig rig;
        rig.SetFront(c.front[0], c.front[1], c.front[2], c.front[3]);
        CEnemy e;
        SetupRowEnemy(e, kBareRow, &rig.battle);
        const Draw d[] = {T(c.t, c.t)};
        SetRandomSeed(SeedForDraws(d));
        EXPECT_EQ(PairTarget(e), c.slot);
        EXPECT_EQ(e.work[4], c.passedOver);
    }
}

// Rules: an opener used once (work[3]), a chance drawn only when the rule's earlier test holds, an HP
// share computed with the division first, a partner check and a buff check.
constexpr Rule kOpeners[] = {
    {.when = {WorkIs(3, 0), HpBelowShare(1, 3)}, .band = {.skill = 110, .after = {SetWork(3, 1)}}}};
constexpr Band kLow[] = {{.below = 100, .skill = 120, .aim = Aim::front, .slot = 0}};
constexpr Rule kRules[] = {
    {.when = {EnemyIn(1), Chance(30)}, .band = {.skill = 130, .aim = Aim::ally, .slot = 1}},
    {.when = {BuffBelow(0, 0, 25)}, .band = {.skill = 140, .aim = Aim::self}},
    {.when = {HpBelowShare(6, 10)}, .bands = kLow},
    {.band = {.skill = 150, .aim = Aim::last}},
};
constexpr Chain kRuleChain = {.openers = kOpeners, .steps = kRollSteps, .rules = kRules};

TEST(ChoiceChain, RulesTestInOrderAndDrawOnlyWhenReached) {
    ContentRig rig;
    ChainEnemy e(rig, kRuleChain);
    e.maxHp = 1009;  // 1009 / 3 = 336; 1009 / 10 * 6 = 600
    rig.battle.enemyBuff[0][0] = 30;

    e.hp = 336;  // the opener needs hp below 336; the low band takes it
    TurnResult r = PlayTurn(rig, e, std::vector<Draw>{R(0, 99)});
    EXPECT_EQ(r.skill, 120);
    e.hp = 335;
    r = PlayTurn(rig, e, std::vector<Draw>{});
    EXPECT_EQ(r.skill, 110);
    EXPECT_TRUE(r.drawMax.empty());  // no action roll before an opener
    EXPECT_EQ(e.work[3], 1);
    r = PlayTurn(rig, e, std::vector<Draw>{R(0, 99)});
    EXPECT_EQ(r.skill, 120);  // once only; then the low-HP band
    EXPECT_EQ(r.target, 0);

    // No partner in slot 1: the chance is not drawn. With one, it is.
    e.hp = 600;
    r = PlayTurn(rig, e, std::vector<Draw>{R(0, 99)});
    EXPECT_EQ(r.skill, 150);
    EXPECT_EQ(r.drawMax.size(), 1u);
    CEnemy partner;
    rig.battle.enemy[1] = &partner;
    r = PlayTurn(rig, e, std::vector<Draw>{R(0, 99), {99, 0, 29}});
    EXPECT_EQ(r.skill, 130);
    EXPECT_EQ(r.target, 1);
    r = PlayTurn(rig, e, std::vector<Draw>{R(0, 99), {99, 30, 99}});
    EXPECT_EQ(r.skill, 150);
    EXPECT_EQ(r.drawMax.size(), 2u);
    rig.battle.enemy[1] = nullptr;

    rig.battle.enemyBuff[0][0] = 24;  // read only while slot 0 holds an enemy
    r = PlayTurn(rig, e, std::vector<Draw>{R(0, 99)}, 0);
    EXPECT_EQ(r.skill, 150);
    rig.battle.enemy[0] = &e;
    r = PlayTurn(rig, e, std::vector<Draw>{R(0, 99)}, 0);
    EXPECT_EQ(r.skill, 140);
    EXPECT_EQ(r.target, 0);
    rig.battle.enemy[0] = nullptr;
}

TEST(ChoiceChain, StaleAndFixedFrontTargetsGiveWayToTheFirstMember) {
    ContentRig rig;
    rig.SetFront(255, 255, 2, 3);
    ChainEnemy e(rig, kRuleChain);
    rig.battle.enemyBuff[0][0] = 30;
    e.hp = e.maxHp;
    e.work[3] = 1;
    e.work[0] = 1;  // a stale target: front slot 1 is empty
    TurnResult r = PlayTurn(rig, e, std::vector<Draw>{R(0, 99)});
    EXPECT_EQ(r.skill, 150);
    EXPECT_EQ(r.target, 2);
    e.hp = 1;  // slot 0 is empty too
    r = PlayTurn(rig, e, std::vector<Draw>{R(0, 99)});
    EXPECT_EQ(r.skill, 120);
    EXPECT_EQ(r.target, 2);
}

TEST(ChoiceChain, AnEmptyFrontRowEndsAfterTheBoundWithoutASkill) {
    ContentRig rig;
    rig.SetFront(255, 255, 255, 255);
    static constexpr Band kOnlyW[] = {{.below = 100, .skill = 0, .aim = Aim::pick}};
    static constexpr Rule kOnly[] = {{.bands = kOnlyW}};
    static constexpr Chain kChain = {.steps = kRollSteps, .rules = kOnly};
    ChainEnemy e(rig, kChain);
    const TurnResult r = PlayTurn(rig, e, std::vector<Draw>{});
    EXPECT_EQ(r.created, 0);
    EXPECT_EQ(r.drawMax.size(), 2u * kMaxChainPasses);
    // The battle's own fallback then takes the turn.
    rig.SetFront(255, 4, 255, 255);
    rig.battle.enemy[0] = &e;
    rig.battle.actorSlot = 0;
    rig.SetFront(255, 255, 255, 255);
    rig.battle.EnemyTurn();
    ASSERT_NE(rig.battle.currentSpell, nullptr);
    EXPECT_EQ(rig.battle.currentSpell->id, 0);
    rig.battle.enemy[0] = nullptr;
}

TEST(ChoiceChain, PassStepsCountAndSum) {
    ContentRig rig;
    static constexpr Step kSteps[] = {AddWork(3), Roll(5), CountEnemies(4), SumOwnBuffs(5, 0, 5)};
    static constexpr Rule kOnly[] = {{.band = {.skill = 9}}};
    static constexpr Chain kChain = {.steps = kSteps, .rules = kOnly};
    ChainEnemy e(rig, kChain);
    CEnemy other;
    rig.battle.enemy[0] = &e;
    rig.battle.enemy[2] = &other;
    for (int b = 0; b < 12; ++b) rig.battle.enemyBuff[2][b] = b < 6 ? -10 : 50;
    const TurnResult r = PlayTurn(rig, e, std::vector<Draw>{{5, 4, 4}}, 2);
    EXPECT_EQ(r.drawMax, std::vector<int>{5});
    EXPECT_EQ(e.work[2], 4);
    EXPECT_EQ(e.work[3], 1);
    EXPECT_EQ(e.work[4], 2);
    EXPECT_EQ(e.work[5], -60);
    rig.battle.enemy[0] = nullptr;
    rig.battle.enemy[2] = nullptr;
}

}  // namespace
