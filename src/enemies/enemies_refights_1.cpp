// Echoes of the first fathoms' bosses, 183 to 190, and their primal shapes, 284 to 291. Each primal
// shape plays its echo's turn logic with stronger numbers, and both show the first boss's picture.
#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// 183 / 284, the witch: below a fifth of its HP, a 15 in 100 chance each turn (drawn only then) of
// skill 110 on itself, three times a battle at most (work[3] counts them).
constexpr Rule kOpeners183[] = {
    {.when = {WorkAtMost(3, 2), HpBelowShare(1, 5), Chance(15)},
     .band = {.skill = 110, .aim = Aim::self, .after = {AddWork(3)}}},
};
// The action roll takes the first band whose bound lies above it, so the bounds must rise, and a
// band's width is its chance in 100: here 10, 20, 21, 20, 20 and 9. A roll of 50 still gives skill
// 106, while 51 gives 364. The last bound of 100 takes in the highest roll, 99, so no roll is left
// without a skill.
constexpr Band kBands183[] = {
    {.below = 10, .skill = 0, .aim = Aim::pick},
    {.below = 30, .skill = 105, .aim = Aim::pick},
    {.below = 51, .skill = 106, .aim = Aim::pick, .table = &kPick40},
    {.below = 71, .skill = 364, .aim = Aim::pick, .table = &kPick40},
    {.below = 91, .skill = 355, .aim = Aim::front},
    {.below = 100, .skill = 354, .aim = Aim::front},
};
// A rule without a condition holds at any HP; the low-HP behaviour sits in the opener alone.
constexpr Rule kRules183[] = {{.bands = kBands183}};
// Both rows point at this chain, and its HP test is a share, so the opener starts below 400000 of
// 2000000 HP for 183 and below 3200000 of 16000000 for 284.
constexpr Chain kChain183 = {.openers = kOpeners183, .steps = kActionRoll, .rules = kRules183};

// 184 / 285, the matriarch: below six tenths of its HP it first makes sure its own attack is raised.
constexpr Band kHigh184[] = {
    {.below = 15, .skill = 0, .aim = Aim::pick},
    {.below = 55, .skill = 108},
    {.below = 100, .skill = 107, .aim = Aim::first},
};
// Reached only once the attack raise stands at 25 or more. The plain attack is gone, skill 107
// rises from 45 to 75 in 100 and goes to a picked target instead of the first, and skill 108 falls
// from 40 to 25.
constexpr Band kLow184[] = {
    {.below = 75, .skill = 107, .aim = Aim::pick},
    {.below = 100, .skill = 108},
};
// The raise is read from enemy slot 0, so the matriarch has to stand there for this to be its own.
// At 24 the first rule takes the turn whatever the action roll was; at 25 the roll goes to the
// table. The test is made anew each time, so skill 109 comes back when the raise drops under 25
// again.
constexpr Rule kLowRules184[] = {
    {.when = {BuffBelow(0, BuffIndex::atk, 25)}, .band = {.skill = 109, .aim = Aim::front}},
    {.bands = kLow184},
};
// Exactly six tenths still counts as high: 184 uses the high table at 600000 HP and the low rules
// at 599999; for 285 the border is 3600000. Nothing remembers the change, so healing over the
// border brings the high table back. The unconditional rule must stay last or it would hide the
// other.
constexpr Rule kRules184[] = {
    {.when = {HpAtLeastShare(6, 10)}, .bands = kHigh184},
    {.rules = kLowRules184},
};
// The action roll is a step, drawn before the rules are tested, so a turn that ends in skill 109
// has used up a roll as well.
constexpr Chain kChain184 = {.steps = kActionRoll, .rules = kRules184};

// 185 / 286, the wyrm: another table below four tenths of its HP.
constexpr Band kHigh185[] = {
    {.below = 15, .skill = 0, .aim = Aim::pick},
    {.below = 36, .skill = 114, .aim = Aim::pick, .table = &kPickEven},
    {.below = 76, .skill = 116, .aim = Aim::pick, .table = &kPickEven},
    {.below = 100, .skill = 117},
};
// Against the high table, the plain attack and skill 114 drop out and skills 118 and 394 come in
// at 30 and 19 in 100. Skill 116 halves from 40 to 20, and skill 117 goes from 24 to 31.
constexpr Band kLow185[] = {
    {.below = 20, .skill = 116, .aim = Aim::pick, .table = &kPickEven},
    {.below = 51, .skill = 117},
    {.below = 81, .skill = 118},
    {.below = 100, .skill = 394},
};
// The border is 528000 HP for 185 and 4480000 for 286, and a wyrm standing exactly on it still
// uses the high table.
constexpr Rule kRules185[] = {
    {.when = {HpAtLeastShare(4, 10)}, .bands = kHigh185},
    {.bands = kLow185},
};
// One chain serves both sizes of wyrm because its test is a share of maximum HP; a fixed HP bound
// would need a parameter, as in kChain188.
constexpr Chain kChain185 = {.steps = kActionRoll, .rules = kRules185};

// 186 / 287, the golem in enemy slot 1, beside the priest in slot 0. While the priest stands, skill
// 123 on itself (slot 1) is followed by skill 121 on its next turn (work[10]).
constexpr Band kPartnered186[] = {
    {.below = 20, .skill = 0, .aim = Aim::pair},
    {.below = 70, .skill = 119, .aim = Aim::pair},
    {.below = 90, .skill = 122},
    {.below = 100, .skill = 123, .aim = Aim::ally, .slot = 1, .after = {SetWork(10, 1)}},
};
// The flag is cleared before skill 121 is chosen; left set, it would force 121 on each later turn
// beside the priest. For example, a roll of 95 gives skill 123 and sets work[10] to 1, the next
// turn gives 121 whatever the roll and sets it to 0, and the turn after uses the table again.
constexpr Rule kPartnerRules186[] = {
    {.when = {WorkIs(10, 1)}, .before = {SetWork(10, 0)}, .band = {.skill = 121}},
    {.bands = kPartnered186},
};
// Four equal quarters. Skill 123 is absent, so work[10] is never set from here, and skill 119 goes
// to a single pick from kPickEven instead of a pair.
constexpr Band kAlone186[] = {
    {.below = 25, .skill = 119, .aim = Aim::pick, .table = &kPickEven},
    {.below = 50, .skill = 120, .aim = Aim::first},
    {.below = 75, .skill = 121},
    {.below = 100, .skill = 122},
};
// The test looks at the slot, not at who fills it, and is repeated each turn, so the golem changes
// tables on its first turn after slot 0 empties. A flag still set at that moment is neither read
// nor cleared by the lone table.
constexpr Rule kRules186[] = {
    {.when = {EnemyIn(0)}, .rules = kPartnerRules186},
    {.bands = kAlone186},
};
// This chain and kChain187 each test the other's slot, so the two places cannot be swapped: a
// golem in slot 0 would find itself there and take itself for its partner.
constexpr Chain kChain186 = {.steps = kActionRoll, .rules = kRules186};

// 187 / 288, the priest in enemy slot 0; skill 126 goes to the golem in slot 1.
constexpr Band kPartnered187[] = {
    {.below = 50, .skill = 124},
    {.below = 70, .skill = 363},
    {.below = 95, .skill = 125, .aim = Aim::pick, .table = &kPickEven},
    {.below = 100, .skill = 126, .aim = Aim::ally, .slot = 1},
};
// Used with slot 1 empty, so skill 126, which is aimed at that slot, has no band here. Skill 124
// shrinks from 50 to 10 in 100 and skill 394 takes the largest share, 50.
constexpr Band kAlone187[] = {
    {.below = 10, .skill = 124},
    {.below = 60, .skill = 394},
    {.below = 80, .skill = 398, .aim = Aim::self},
    {.below = 100, .skill = 198},
};
// The partnered table has to come first, since the second rule has no condition and would
// otherwise take each turn.
constexpr Rule kRules187[] = {
    {.when = {EnemyIn(1)}, .bands = kPartnered187},
    {.bands = kAlone187},
};
// The priest keeps no work counters; its choice rests on the roll and on slot 1 alone.
constexpr Chain kChain187 = {.steps = kActionRoll, .rules = kRules187};

// 188 / 289, the wraith: a second draw each pass; below 70, and while its HP is at least `H`, skill
// 134 on a weighted pick, an empty slot going on to the table with the same action roll.
constexpr Band kBands188[] = {
    {.below = 15, .skill = 134, .aim = Aim::pick},
    {.below = 60, .skill = 135},
    {.below = 100, .skill = 136},
};
// `H` is a plain HP figure, not a share: 15000 for the echo, 3500000 for the primal shape. While
// the HP test holds and the picks land on filled slots, skill 134 comes about 74.5 times in 100:
// 70 from this rule and 15 in 100 of the other 30 from the table. Chance stands before the HP
// test, so its draw is spent below `H` too; swapping them would shift the random numbers that
// follow.
template <int H>
constexpr Rule kRules188[] = {
    {.when = {Chance(70), HpAtLeast(H)}, .band = {.skill = 134, .aim = Aim::pick, .onEmpty = OnEmpty::fall}},
    {.bands = kBands188},
};
// Each value of `H` makes its own constant chain with static lifetime, so a row can hold its
// address; a different bound needs only another argument in the row.
template <int H>
constexpr Chain kChain188 = {.steps = kActionRoll, .rules = kRules188<H>};

// 189 / 290, the captain in enemy slot 0, with its chanter in slot 1 and two more in slots 2 and 3.
// While slot 2 stands, an action roll of 60 to 99 meets a test of the roll below 40 that cannot hold
// there, and the pass starts again: in effect only skills 139 and 145. The dead test is kept as the
// captain has always had it.
constexpr Band kSlot2Up189[] = {
    {.below = 30, .skill = 139, .aim = Aim::pick, .table = &kPickEven},
    {.below = 60, .skill = 145, .aim = Aim::pick, .table = &kPickEven},
};
// For slot 2 empty with slot 1 or 3 still held. Skill 148 is the rare one here, at 10 in 100.
constexpr Band kOthersUp189[] = {
    {.below = 30, .skill = 146, .aim = Aim::pick},
    {.below = 60, .skill = 150},
    {.below = 90, .skill = 147},
    {.below = 100, .skill = 148},
};
// With the captain alone, skill 149 replaces 146 and skill 148 rises from 10 to 25 in 100.
constexpr Band kAlone189[] = {
    {.below = 25, .skill = 149, .aim = Aim::pick},
    {.below = 50, .skill = 150},
    {.below = 75, .skill = 147},
    {.below = 100, .skill = 148},
};
// Bits 1 and 3 of the mask 0b1010 stand for slots 1 and 3. With slot 2 empty, the last two rules
// split the cases between them: either one of those slots is held or both are empty, so exactly
// one rule applies and its table covers the whole roll.
constexpr Rule kRules189[] = {
    {.when = {EnemyIn(2)}, .bands = kSlot2Up189},
    {.when = {EnemyIn(2), RollBelow(40)}, .band = {.skill = 146, .aim = Aim::pick}},
    {.when = {EnemyOut(2), EnemyInAny(0b1010)}, .bands = kOthersUp189},
    {.when = {EnemyOut(1), EnemyOut(2), EnemyOut(3)}, .bands = kAlone189},
};
// While slot 2 is held, 60 passes in 100 choose a skill, 30 for each of the two, so they come out
// even however often the pass starts again.
constexpr Chain kChain189 = {.steps = kActionRoll, .rules = kRules189};

// 190 / 291, the chanter in enemy slot 1: it rolls 0..5, but first keeps raising the mind of the
// enemy in slot 2 while that is below 50.
constexpr Step kSteps190[] = {Roll(5)};
// Six bands one value wide give each skill an equal chance: 0 gives skill 129 and 5 gives 155. The
// bound of Roll(5) is included, so a wider roll would need a further band.
constexpr Band kBands190[] = {
    {.below = 1, .skill = 129}, {.below = 2, .skill = 124}, {.below = 3, .skill = 152},
    {.below = 4, .skill = 153}, {.below = 5, .skill = 154}, {.below = 6, .skill = 155},
};
// At 49 the raise takes the whole turn whatever was rolled; at 50 the table has its say. Both the
// test and the skill name slot 2, so they must be changed together.
constexpr Rule kRules190[] = {
    {.when = {BuffBelow(2, BuffIndex::mnd, 50)}, .band = {.skill = 151, .aim = Aim::ally, .slot = 2}},
    {.bands = kBands190},
};
// This chain needs its own step: with the usual roll of 0 to 99, only 6 values in 100 would find a
// band in a table that ends at 6.
constexpr Chain kChain190 = {.steps = kSteps190, .rules = kRules190};

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 183, .name = "Well Witch Echo", .image = "img/Enemy_BOSS_WellWitch.png",
     .level = 150, .maxHp = 2000000, .mp = 1000, .maxMp = 1000, .atk = 8800, .def = 40000, .mag = 726624,
     .spd = 500, .eva = 160, .heat = 150, .cold = 75, .wind = 100, .nature = 150, .mystic = 130,
     .spirit = 110, .poison = 12, .paralysis = 28, .death = 50, .debuff = 28, .exp = 160000,
     .skillPoints = 98000, .dropItem = 55, .dropRate = 0, .chain = &kChain183},
    {.id = 284, .name = "Primal Well Witch", .image = "img/Enemy_BOSS_WellWitch.png",
     .level = 400, .maxHp = 16000000, .mp = 1000, .maxMp = 1000, .atk = 58000, .def = 280000,
     .mag = 7206624, .spd = 900, .eva = 160, .heat = 150, .cold = 75, .wind = 100, .nature = 150,
     .mystic = 130, .spirit = 110, .paralysis = 31, .death = 50, .debuff = 28, .exp = 626000,
     .skillPoints = 168000, .dropItem = 124, .dropRate = 50, .chain = &kChain183},
    {.id = 184, .name = "Rockclaw Echo", .image = "img/Enemy_BOSS_RockclawMatriarch.png",
     .level = 152, .maxHp = 1000000, .mp = 1000, .maxMp = 1000, .atk = 8200, .def = 6000, .mag = 10,
     .mnd = 6000, .spd = 500, .eva = 168, .heat = 100, .cold = 60, .wind = 100, .nature = 100,
     .mystic = 150, .spirit = 150, .paralysis = 26, .death = 50, .debuff = 30, .exp = 142000,
     .skillPoints = 100000, .dropItem = 255, .dropRate = 0, .chain = &kChain184},
    {.id = 285, .name = "Primal Rockclaw", .image = "img/Enemy_BOSS_RockclawMatriarch.png",
     .level = 400, .maxHp = 6000000, .mp = 1000, .maxMp = 1000, .atk = 71200, .def = 70000, .mag = 10,
     .mnd = 70000, .spd = 1544, .eva = 168, .heat = 100, .cold = 50, .wind = 100, .nature = 100,
     .mystic = 150, .spirit = 150, .paralysis = 32, .death = 50, .debuff = 30, .exp = 688000,
     .skillPoints = 120000, .dropItem = 114, .dropRate = 50, .chain = &kChain184},
    {.id = 185, .name = "Shaft Wyrm Echo", .image = "img/Enemy_BOSS_ShaftWyrm.png",
     .level = 154, .maxHp = 1320000, .mp = 1000, .maxMp = 1000, .atk = 16800, .def = 12000,
     .mag = 16800, .mnd = 12000, .spd = 360, .eva = 20, .heat = 65, .cold = 250, .wind = 100,
     .nature = 120, .mystic = 120, .spirit = 120, .paralysis = 50, .death = 50, .debuff = 24,
     .exp = 154000, .skillPoints = 108000, .dropItem = 255, .dropRate = 0, .chain = &kChain185},
    {.id = 286, .name = "Primal Shaft Wyrm", .image = "img/Enemy_BOSS_ShaftWyrm.png",
     .level = 154, .maxHp = 11200000, .mp = 1000, .maxMp = 1000, .atk = 98000, .def = 100000,
     .mag = 98000, .mnd = 100000, .spd = 800, .eva = 20, .heat = 70, .cold = 1000, .wind = 100,
     .nature = 120, .mystic = 120, .spirit = 120, .paralysis = 50, .death = 50, .debuff = 24,
     .exp = 712000, .skillPoints = 168000, .dropItem = 127, .dropRate = 50, .chain = &kChain185},
    {.id = 186, .name = "Quarry Golem Echo", .image = "img/Enemy_BOSS_QuarryGolem.png",
     .level = 158, .maxHp = 1200000, .maxMp = 1000, .atk = 13800, .def = 32000, .mag = 40, .mnd = 10000,
     .spd = 320, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .poison = 8, .paralysis = 16, .death = 50, .debuff = 50, .exp = 226000, .skillPoints = 108000,
     .dropItem = 255, .dropRate = 0, .chain = &kChain186},
    {.id = 287, .name = "Primal Quarry Golem", .image = "img/Enemy_BOSS_QuarryGolem.png",
     .level = 158, .maxHp = 12800000, .maxMp = 1000, .atk = 68000, .def = 210000, .mag = 40,
     .mnd = 70000, .spd = 818, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .poison = 8, .paralysis = 32, .death = 50, .debuff = 50, .exp = 780000,
     .skillPoints = 208000, .dropItem = 131, .dropRate = 50, .chain = &kChain186},
    {.id = 187, .name = "Tide Priest Echo", .image = "img/Enemy_BOSS_TidePriest.png",
     .level = 158, .maxHp = 500000, .maxMp = 1000, .atk = 9000, .def = 10000, .mag = 9000, .mnd = 20000,
     .spd = 308, .heat = 100, .cold = 200, .wind = 100, .nature = 100, .mystic = 125, .spirit = 65,
     .poison = 24, .paralysis = 50, .death = 50, .debuff = 16, .exp = 0, .skillPoints = 0,
     .dropItem = 255, .dropRate = 0, .chain = &kChain187},
    {.id = 288, .name = "Primal Tide Priest", .image = "img/Enemy_BOSS_TidePriest.png",
     .level = 400, .maxHp = 4600000, .maxMp = 1000, .atk = 50000, .def = 100000, .mag = 50000,
     .mnd = 200000, .spd = 618, .heat = 100, .cold = 200, .wind = 100, .nature = 100, .mystic = 125,
     .spirit = 65, .poison = 24, .paralysis = 50, .death = 50, .debuff = 16, .exp = 0, .skillPoints = 0,
     .dropItem = 255, .dropRate = 0, .chain = &kChain187},
    {.id = 188, .name = "Bell Wraith Echo", .image = "img/Enemy_BOSS_BellWraith.png",
     .level = 160, .maxHp = 1000000, .maxMp = 100, .atk = 200, .def = 8000, .mag = 16000, .mnd = 32000,
     .spd = 360, .eva = 160, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 500,
     .spirit = 65, .paralysis = 24, .death = 50, .debuff = 24, .exp = 208000, .skillPoints = 150000,
     .dropItem = 255, .dropRate = 0, .chain = &kChain188<15000>},
    {.id = 289, .name = "Primal Bell Wraith", .image = "img/Enemy_BOSS_BellWraith.png",
     .level = 400, .maxHp = 7000000, .maxMp = 100, .atk = 10000, .def = 70000, .mag = 98000,
     .mnd = 210000, .spd = 682, .eva = 160, .heat = 100, .cold = 100, .wind = 100, .nature = 100,
     .mystic = 500, .spirit = 65, .paralysis = 30, .death = 50, .debuff = 20, .exp = 648000,
     .skillPoints = 158000, .dropItem = 126, .dropRate = 50, .chain = &kChain188<3500000>},
    {.id = 189, .name = "Drowned Captain Echo", .image = "img/Enemy_BOSS_DrownedCaptain.png",
     .level = 162, .maxHp = 1200000, .maxMp = 100, .atk = 2800, .def = 16000, .mag = 10000,
     .mnd = 12000, .spd = 300, .eva = 22, .heat = 150, .cold = 150, .wind = 150, .nature = 150,
     .mystic = 200, .spirit = 150, .poison = 4, .paralysis = 20, .death = 50, .debuff = 24,
     .exp = 200000, .skillPoints = 240000, .dropItem = 255, .dropRate = 0, .chain = &kChain189},
    {.id = 290, .name = "Primal Captain", .image = "img/Enemy_BOSS_DrownedCaptain.png",
     .level = 162, .maxHp = 12000000, .maxMp = 100, .atk = 10000, .def = 140000, .mag = 64000,
     .mnd = 140000, .spd = 640, .eva = 22, .heat = 150, .cold = 150, .wind = 150, .nature = 150,
     .mystic = 200, .spirit = 150, .poison = 4, .paralysis = 32, .death = 50, .debuff = 24,
     .exp = 888000, .skillPoints = 636000, .dropItem = 145, .dropRate = 50, .chain = &kChain189},
    {.id = 190, .name = "Drowned Chanter Echo", .image = "img/Enemy_BOSS_DrownedChanter.png",
     .level = 162, .maxHp = 480000, .maxMp = 100, .atk = 80, .def = 8000, .mag = 12000, .mnd = 40000,
     .spd = 288, .eva = 4, .heat = 150, .cold = 150, .wind = 150, .nature = 150, .mystic = 150,
     .spirit = 150, .paralysis = 50, .death = 50, .debuff = 16, .exp = 0, .skillPoints = 0,
     .dropItem = 255, .dropRate = 0, .chain = &kChain190},
    {.id = 291, .name = "Primal Chanter", .image = "img/Enemy_BOSS_DrownedChanter.png",
     .level = 400, .maxHp = 8000000, .maxMp = 100, .atk = 80, .def = 0, .mag = 54000, .mnd = 280000,
     .spd = 560, .eva = 4, .heat = 150, .cold = 150, .wind = 150, .nature = 150, .mystic = 150,
     .spirit = 150, .paralysis = 50, .death = 50, .debuff = 16, .exp = 0, .skillPoints = 0,
     .dropItem = 255, .dropRate = 0, .chain = &kChain190},
};
// clang-format on

}  // namespace

// Covers the sixteen ids in the table above, where a primal id is its echo's plus 101, as 183 and
// 284. The caller owns the enemy it gets back.
std::unique_ptr<CEnemy> MakeRefightsOne(int id, CBattle* battle) {
    // The rows and the chains they point to are constants that last for the whole program, so
    // those pointers stay valid for as long as an enemy lives. Row fields must be written in the
    // order EnemyRow declares them, and one left out, such as .mp for the golem, takes its
    // default.
    return MakeRowEnemy(kRows, id, battle);
}
