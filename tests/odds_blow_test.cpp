#include "odds_blow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "battle/spell.h"
#include "party/chara.h"

namespace {

constexpr SpellParams kAttack = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::single,
                                 .atkRate = 100,
                                 .defRate = 50,
                                 .attackScale = 100,
                                 .damageScale = 100};
// A cheap bolt at one foe: MAG against MND, mystic.
constexpr SpellParams kBolt = {.targetSide = SpellSide::opponents,
                               .scope = SpellScope::single,
                               .magRate = 180,
                               .mndRate = 50,
                               .attackScale = 100,
                               .damageScale = 200,
                               .element = kElementMystic};
// Beams through every foe, the later ones taking less.
constexpr SpellParams kLances = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::allWithFalloff,
                                 .magRate = 200,
                                 .mndRate = 50,
                                 .attackScale = 100,
                                 .damageScale = 200,
                                 .element = kElementMystic};
// A burst over every foe.
constexpr SpellParams kBurst = {.targetSide = SpellSide::opponents,
                                .scope = SpellScope::all,
                                .magRate = 250,
                                .mndRate = 50,
                                .attackScale = 100,
                                .damageScale = 150,
                                .element = kElementMystic};
// A heal of the whole front row.
constexpr SpellParams kMend = {.targetSide = SpellSide::ownSide,
                               .scope = SpellScope::all,
                               .magRate = -50,
                               .attackScale = 100,
                               .damageScale = 100};

const BlowCommand kAttackCommand{.slot = -1, .spCost = 0, .params = kAttack};
const BlowCommand kBoltCommand{.slot = 0, .spCost = 16, .params = kBolt};
const BlowCommand kLancesCommand{.slot = 1, .spCost = 32, .params = kLances};
const BlowCommand kBurstCommand{.slot = 2, .spCost = 56, .params = kBurst};
const BlowCommand kMendCommand{.slot = 3, .spCost = 72, .params = kMend};

// ATK 150 and MAG 300, no modifiers: Attack's attack value is 150, the bolt's 540, the lances' 600
// and the burst's 750.
constexpr BlowCaster kCaster{.atk = 150, .mag = 300};

BlowTarget Foe(int def, int mnd, int mysticResist = 100, int hp = 5000) {
    BlowTarget t{.standing = true, .hp = hp, .maxHp = 5000, .def = def, .mnd = mnd};
    t.elementResist[kElementMystic - 1] = mysticResist;
    return t;
}

// A foe guarded against MAG: DEF 100 (Attack's defence 50), MND 1100 (the skills' defence 550).
BlowTarget Guarded() {
    return Foe(100, 1100);
}

struct BlowCase {
    const char* name;
    std::vector<BlowTarget> foes;  // slots 0.. in order; the rest stay empty
    std::vector<BlowCommand> commands;
    Blow expected;
};

// Worked values: damage = (attack - defence) x damage scale / resistance before the spread, whose
// twenty rolls of 90% .. 109% average 99.5% where the damage is a whole hundred; no roll takes more
// than the foe's HP.
const BlowCase kCases[] = {
    // The bolt's 540 does not pass MND's 550; Attack's 150 - 50 = 100 does: 99.5.
    {"CheapSkillDealsNothingOnAGuardedFoe_Attack",
     {Guarded()},
     {kAttackCommand, kBoltCommand},
     {-1, 0, 99.5}},
    // The burst's (750 - 550) x 1.5 = 300 on each of two foes: 2 x 298.5.
    {"BurstPaidForOverTwoGuardedFoes_Burst",
     {Guarded(), Guarded()},
     {kAttackCommand, kBoltCommand, kBurstCommand},
     {2, 0, 597}},
    // On the second foe (MND 280, mystic halved) the bolt deals (540 - 140) x 2 / 0.5 = 1600: 1592.
    {"BoltAimsAtTheFoeItHurtsMost_SecondSlot",
     {Guarded(), Foe(100, 280, 50)},
     {kAttackCommand, kBoltCommand},
     {0, 1, 1592}},
    // The same bolt takes all 300 HP of a weakened foe, the whole of it, where it takes 1592 of the
    // fresh foe's 5000: it fells the weakened one.
    {"BoltFellsTheWeakenedFoe_SecondSlot",
     {Foe(100, 280, 50), Foe(100, 280, 100, 300)},
     {kAttackCommand, kBoltCommand},
     {0, 1, 300}},
    // The lances' (600 - 200) x 2 = 800 on the first foe and 800 less a quarter, 600, on the second:
    // 796 + 597, above the bolt's (540 - 200) x 2 = 680 on one.
    {"LancesFallOffOverTwoFoes_Lances",
     {Foe(100, 400), Foe(100, 400)},
     {kAttackCommand, kBoltCommand, kLancesCommand},
     {1, 0, 1393}},
    // With 90 HP left the guarded foe falls to every roll of Attack as of the burst: the cheaper wins.
    {"OverkillOnAWeakFoe_Attack",
     {Foe(100, 1100, 100, 90)},
     {kAttackCommand, kBoltCommand, kBurstCommand},
     {-1, 0, 90}},
    // DEF 400 stops Attack too, and MND 1600 the burst: nothing hurts, and Attack costs nothing.
    {"NothingHurtsTheFoe_Attack",
     {Foe(400, 1600)},
     {kAttackCommand, kBoltCommand, kBurstCommand},
     {-1, 0, 0}},
};

void PrintTo(const BlowCase& c, std::ostream* os) {
    *os << c.name;
}

class BestBlowChoice : public ::testing::TestWithParam<BlowCase> {};

TEST_P(BestBlowChoice, PicksTheCommandOfHighestExpectedDamage) {
    const BlowCase& c = GetParam();
    BlowTarget foes[4];
    for (std::size_t i = 0; i < c.foes.size(); ++i) foes[i] = c.foes[i];
    const Blow blow = BestBlow(kCaster, c.commands, foes);
    EXPECT_EQ(blow.slot, c.expected.slot);
    EXPECT_EQ(blow.target, c.expected.target);
    EXPECT_DOUBLE_EQ(blow.amount, c.expected.amount);
}

INSTANTIATE_TEST_SUITE_P(Cases, BestBlowChoice, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BlowCase>& info) {
                             return std::string(info.param.name);
                         });

BlowTarget Member(int hp) {
    return {.standing = true, .hp = hp, .maxHp = 100};
}

TEST(BestBlowHeal, HealsOnlyOnceAFrontMemberIsAtAQuarterOfItsHp) {
    struct Case {
        const char* name;
        int hp;
        bool mendPaid;
        bool heals;
    };
    const Case cases[] = {
        {"AtAQuarter", 25, true, true},
        {"AboveAQuarter", 26, true, false},
        {"AtAQuarterWithoutTheSp", 25, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BlowTarget front[4] = {Member(90), Member(c.hp)};
        std::vector<BlowCommand> commands = {kAttackCommand, kBurstCommand};
        if (c.mendPaid) commands.push_back(kMendCommand);
        Blow heal;
        ASSERT_EQ(HealWanted(kCaster, commands, front, heal), c.heals);
        if (!c.heals) continue;
        // MAG 300 at -50% heals 135 to 163 on each of the two, no more than the 10 and 75 HP they lack.
        EXPECT_EQ(heal.slot, 3);
        EXPECT_EQ(heal.target, 1);
        EXPECT_DOUBLE_EQ(heal.amount, 85);
    }
}

}  // namespace
