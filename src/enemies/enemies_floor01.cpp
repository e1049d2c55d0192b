// Enemies 0 to 9: the regulars of the first fathom and the four bosses met there.
#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// This replaces the kActionRoll step used by the other chains here that choose from bands; kChain0
// still needs a step of its own, because kBands0 picks by a roll.
constexpr Step kLocalRoll[] = {Roll(99, -1)};  // the Tide Crab keeps its roll to itself

// 0: 0-29 skill 100; 30-99 the plain attack on the first member.
constexpr Band kBands0[] = {{.below = 30, .skill = 100}, {.skill = 0, .aim = Aim::first}};
// The rule has no condition, so it matches on every turn and the roll alone decides: 29 still
// gives skill 100, 30 falls to the last band, which has no upper bound and takes whatever is left.
constexpr Rule kRules0[] = {{.bands = kBands0}};
constexpr Chain kChain0 = {.steps = kLocalRoll, .rules = kRules0};

// 1, 2: no action roll; the plain attack on W, an empty slot repeats the target roll.
constexpr Rule kRulesWeightedAttack[] = {{.band = {.skill = 0, .aim = Aim::pick}}};
// There are no steps because the single rule names one band directly and has no roll to compare.
// Adding a band table here would also need a roll step.
constexpr Chain kChain1 = {.rules = kRulesWeightedAttack};
// Enemies 1 and 2 share one rule array, so an edit to kRulesWeightedAttack changes both; give one
// its own array if they are to differ.
constexpr Chain kChain2 = {.rules = kRulesWeightedAttack};

// A roll of 64 still attacks and 65 goes to skill 104, a split of 65 to 35. Both bands aim at the
// first member, so no target roll is involved.
constexpr Band kBands3[] = {{.below = 65, .skill = 0, .aim = Aim::first}, {.skill = 104, .aim = Aim::first}};
constexpr Rule kRules3[] = {{.bands = kBands3}};
constexpr Chain kChain3 = {.steps = kActionRoll, .rules = kRules3};

// Same split as enemy 3, but the plain attack draws its target. Skill 102 names no aim and so
// takes the default of Band.
constexpr Band kBands4[] = {{.below = 65, .skill = 0, .aim = Aim::pick}, {.skill = 102}};
constexpr Rule kRules4[] = {{.bands = kBands4}};
constexpr Chain kChain4 = {.steps = kActionRoll, .rules = kRules4};

constexpr Band kBands5[] = {{.below = 65, .skill = 0, .aim = Aim::pick}, {.skill = 101}};
constexpr Rule kRules5[] = {{.bands = kBands5}};
constexpr Chain kChain5 = {.steps = kActionRoll, .rules = kRules5};

// 6: above six tenths of its HP one table; below, its own atk modifier under 25 calls skill 109.
constexpr Band kBands6High[] = {{.below = 15, .skill = 0, .aim = Aim::pick},
                                {.below = 55, .skill = 108},
                                {.skill = 107, .aim = Aim::first}};
// Compared with the high table the plain attack is gone, and skill 107 grows from 45 rolls in a
// hundred (55-99) to 75 (0-74), now on a drawn target instead of the first member.
constexpr Band kBands6Low[] = {{.below = 75, .skill = 107, .aim = Aim::pick}, {.skill = 108}};
// Order matters: the first rule that matches wins. With 4000 max HP, 2400 still uses the high
// table and 2399 does not. Below that, skill 109 comes ahead of the low table, which is reached
// only while the atk modifier is 25 or more.
constexpr Rule kRules6[] = {
    {.when = {HpAtLeastShare(6, 10)}, .bands = kBands6High},
    {.when = {BuffBelow(0, BuffIndex::atk, 25)}, .band = {.skill = 109, .aim = Aim::ally, .slot = 0}},
    {.bands = kBands6Low},
};
constexpr Chain kChain6 = {.steps = kActionRoll, .rules = kRules6};

// 7: once per battle, below a third of its HP, skill 110 before any roll.
constexpr Rule kOpeners7[] = {
    {.when = {WorkIs(3, 0), HpBelowShare(1, 3)}, .band = {.skill = 110, .after = {SetWork(3, 1)}}}};
// The shares are 40, 30 and 30: rolls 0-39 attack, 40-69 use skill 105, 70-99 use skill 106. Only
// the last replaces the usual target weights, with kPick40.
constexpr Band kBands7[] = {{.below = 40, .skill = 0, .aim = Aim::pick},
                            {.below = 70, .skill = 105, .aim = Aim::pick},
                            {.skill = 106, .aim = Aim::pick, .table = &kPick40}};
constexpr Rule kRules7[] = {{.bands = kBands7}};
// Work slot 3 is the once-per-battle flag: the opener asks for 0 and leaves 1, and nothing else in
// this chain writes it. What a slot means belongs to each chain; the final boss counts turns in
// the same slot, so a turn counter added here would need another one.
constexpr Chain kChain7 = {.openers = kOpeners7, .steps = kActionRoll, .rules = kRules7};

// 8: opens with skill 319; under 150000 HP skill 318; 319 and 140 of the table go to the slot of its
// latest target roll (a member standing there, else the first member).
constexpr Band kBands8[] = {{.below = 25, .skill = 133, .aim = Aim::pick},
                            {.below = 50, .skill = 320, .aim = Aim::pick},
                            {.below = 75, .skill = 319, .aim = Aim::last},
                            {.skill = 140, .aim = Aim::last}};
// The opening rule stands first so that skill 319 comes even if HP is already under 150000;
// setting slot 3 to 1 then lets later turns pass it by. The limit is a fixed amount, not a share:
// at 149999 skill 318 is chosen every turn and the table is out of reach until HP is back at
// 150000.
constexpr Rule kRules8[] = {
    {.when = {WorkIs(3, 0)}, .band = {.skill = 319, .aim = Aim::front, .slot = 0, .after = {SetWork(3, 1)}}},
    {.when = {HpBelow(150000)}, .band = {.skill = 318, .aim = Aim::front, .slot = 0}},
    {.bands = kBands8},
};
// The one-time skill sits in the rules, not in openers as for enemy 7, so the action roll step
// comes before it, though neither fixed rule looks at the roll.
constexpr Chain kChain8 = {.steps = kActionRoll, .rules = kRules8};

// The bounds are cumulative, so each share is the gap to the bound before: 15, 21, 40 and 24 for
// attack, 114, 116 and 117. Moving one bound changes two neighbouring shares.
constexpr Band kBands9High[] = {{.below = 15, .skill = 0, .aim = Aim::pick},
                                {.below = 36, .skill = 114, .aim = Aim::pick, .table = &kPickEven},
                                {.below = 76, .skill = 116, .aim = Aim::pick, .table = &kPickEven},
                                {.skill = 117}};
// Shares here are 20, 41 and 39. The plain attack and skill 114 drop out, and skill 118 appears
// only in this table.
constexpr Band kBands9Low[] = {{.below = 20, .skill = 116, .aim = Aim::pick, .table = &kPickEven},
                               {.below = 61, .skill = 117},
                               {.skill = 118}};
// With 13200 max HP the change comes at 5280: that value still uses the high table, 5279 the low
// one. No work slot records the change, so healing back over the limit brings the high table back.
constexpr Rule kRules9[] = {{.when = {HpAtLeastShare(4, 10)}, .bands = kBands9High}, {.bands = kBands9Low}};
constexpr Chain kChain9 = {.steps = kActionRoll, .rules = kRules9};

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 0, .name = "Tide Crab", .image = "img/Enemy_1F_TideCrab.png",
     .level = 2, .maxHp = 158, .atk = 66, .def = 100, .mag = 66, .mnd = 0, .spd = 72, .heat = 50,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 70, .spirit = 70, .poison = 0, .paralysis = 14,
     .death = 0, .debuff = 0, .exp = 4, .skillPoints = 5, .dropItem = 52, .dropRate = 30,
     .chain = &kChain0},
    {.id = 1, .name = "Shaft Eel", .image = "img/Enemy_1F_ShaftEel.png",
     .level = 1, .maxHp = 150, .atk = 66, .def = 30, .mag = 4, .mnd = 30, .spd = 90, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 4, .paralysis = 4,
     .debuff = 4, .exp = 3, .skillPoints = 3, .dropItem = 24, .dropRate = 50, .chain = &kChain1},
    {.id = 2, .name = "Brine Slime", .image = "img/Enemy_1F_BrineSlime.png",
     .level = 2, .maxHp = 178, .atk = 74, .def = 50, .mag = 4, .mnd = 40, .spd = 92, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 4, .paralysis = 4,
     .debuff = 4, .exp = 5, .skillPoints = 5, .dropItem = 0, .dropRate = 50, .chain = &kChain2},
    {.id = 3, .name = "Drowned Miner", .image = "img/Enemy_1F_DrownedMiner.png",
     .level = 4, .maxHp = 340, .atk = 140, .def = 70, .mag = 4, .mnd = 0, .spd = 88, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 70, .poison = 20, .paralysis = 4,
     .debuff = 10, .exp = 10, .skillPoints = 8, .dropItem = 12, .dropRate = 40, .chain = &kChain3},
    {.id = 4, .name = "Pool Jelly", .image = "img/Enemy_1F_PoolJelly.png",
     .level = 3, .maxHp = 308, .atk = 114, .def = 40, .mag = 90, .mnd = 80, .spd = 78, .heat = 50,
     .cold = 85, .wind = 100, .nature = 130, .mystic = 110, .spirit = 110, .poison = 24, .paralysis = 24,
     .debuff = 1, .exp = 8, .skillPoints = 8, .dropItem = 37, .dropRate = 20, .chain = &kChain4},
    {.id = 5, .name = "Mire Toad", .image = "img/Enemy_1F_MireToad.png",
     .level = 3, .maxHp = 408, .atk = 96, .def = 40, .mag = 4, .mnd = 40, .spd = 77, .heat = 50,
     .cold = 75, .wind = 100, .nature = 150, .mystic = 110, .spirit = 110, .poison = 24, .paralysis = 24,
     .debuff = 1, .exp = 7, .skillPoints = 8, .dropItem = 36, .dropRate = 50, .chain = &kChain5},
    {.id = 6, .name = "Rockclaw Matriarch", .image = "img/Enemy_BOSS_RockclawMatriarch.png",
     .level = 8, .maxHp = 4000, .mp = 1000, .atk = 110, .def = 80, .mag = 102, .mnd = 40, .spd = 148,
     .heat = 100, .cold = 60, .wind = 100, .nature = 100, .mystic = 150, .spirit = 150, .poison = 30,
     .paralysis = 15, .debuff = 30, .exp = 212, .skillPoints = 160, .dropItem = 21, .dropRate = 256,
     .chain = &kChain6},
    {.id = 7, .name = "Well Witch", .image = "img/Enemy_BOSS_WellWitch.png",
     .level = 10, .maxHp = 4000, .mp = 1000, .atk = 80, .def = 150, .mag = 1806, .mnd = 0, .spd = 118,
     .heat = 150, .cold = 150, .wind = 100, .nature = 150, .mystic = 130, .spirit = 110, .poison = 30,
     .paralysis = 24, .debuff = 30, .exp = 280, .skillPoints = 138, .dropItem = 55, .dropRate = 256,
     .chain = &kChain7},
    {.id = 8, .name = "Abyss Warden", .image = "img/Enemy_BOSS_AbyssWarden.png",
     .level = 150, .maxHp = 999999, .mp = 50000, .atk = 8000, .def = 12000, .mag = 8000, .mnd = 36000,
     .spd = 280, .heat = 150, .cold = 150, .wind = 150, .nature = 150, .mystic = 150, .spirit = 150,
     .poison = 50, .paralysis = 50, .death = 50, .debuff = 50, .exp = 200000, .skillPoints = 168000,
     .dropItem = 255, .dropRate = 0, .chain = &kChain8},
    {.id = 9, .name = "Shaft Wyrm", .image = "img/Enemy_BOSS_ShaftWyrm.png",
     .level = 14, .maxHp = 13200, .mp = 1000, .atk = 160, .def = 154, .mag = 148, .mnd = 50, .spd = 142,
     .heat = 65, .cold = 250, .wind = 100, .nature = 120, .mystic = 120, .spirit = 120, .poison = 20,
     .paralysis = 24, .debuff = 15, .exp = 740, .skillPoints = 360, .dropItem = 5, .dropRate = 256,
     .chain = &kChain9},
};
// clang-format on

}  // namespace

// The caller owns the enemy returned. A new enemy for this group needs a row in kRows with its own
// id and a chain; rows hold pointers to the chains, which must therefore stay at namespace scope
// to outlive every enemy built from them.
std::unique_ptr<CEnemy> MakeEnemiesFloor01(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
