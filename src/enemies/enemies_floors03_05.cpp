// Enemies 30 to 48: the regulars of the third to fifth fathoms and the boss of the fifth.
#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// Holds the skill tables and statistics of enemies 30 to 48 and the factory that builds one by its
// id. Each chain draws one action roll and has a single unconditional rule, which either gives one
// fixed band or looks the roll up in a table of bands. HP, partners and work values are not
// consulted, even for the boss; the one extra test is 34's check of a target slot. The tables sit
// in an unnamed namespace, so names such as kRows and kRulesWeightedAttack are separate from equal
// ones elsewhere.
constexpr Rule kRulesWeightedAttack[] = {{.band = {.skill = 0, .aim = Aim::pick}}};

// The limits are cumulative: rolls 0 to 34 are the plain attack, 35 to 64 skill 104, and 65 upward
// skill 127. Only the last band has a fixed aim, Aim::first; 42 uses the same skill on a picked
// target.
constexpr Band kBands30[] = {{.below = 35, .skill = 0, .aim = Aim::pick},
                             {.below = 65, .skill = 104, .aim = Aim::pick},
                             {.skill = 127, .aim = Aim::first}};
constexpr Rule kRules30[] = {{.bands = kBands30}};
constexpr Chain kChain30 = {.steps = kActionRoll, .rules = kRules30};

// The plain attack is missing here, so both halves use a numbered skill: 49 gives skill 111 on a
// picked target, 50 gives skill 128 with Aim::first.
constexpr Band kBands31[] = {{.below = 50, .skill = 111, .aim = Aim::pick},
                             {.skill = 128, .aim = Aim::first}};
constexpr Rule kRules31[] = {{.bands = kBands31}};
constexpr Chain kChain31 = {.steps = kActionRoll, .rules = kRules31};

// Skill 115 holds the rolls 0 to 64 and is the only band that picks a target. Skill 129 takes the
// rest and names no aim.
constexpr Band kBands32[] = {{.below = 65, .skill = 115, .aim = Aim::pick}, {.skill = 129}};
constexpr Rule kRules32[] = {{.bands = kBands32}};
constexpr Chain kChain32 = {.steps = kActionRoll, .rules = kRules32};

// Three kinds of aim share one roll: a picked target under 40, the enemy itself for skill 130 on
// rolls 40 to 69, and the default aim for skill 131 from 70 up.
constexpr Band kBands33[] = {{.below = 40, .skill = 0, .aim = Aim::pick},
                             {.below = 70, .skill = 130, .aim = Aim::self},
                             {.skill = 131}};
constexpr Rule kRules33[] = {{.bands = kBands33}};
constexpr Chain kChain33 = {.steps = kActionRoll, .rules = kRules33};

// 34: skill 132 only while the slot of its latest target roll holds a member.
constexpr Band kBands34[] = {{.below = 40, .skill = 104, .aim = Aim::pick},
                             {.skill = 132, .needsLastMember = true}};
// Only the first band rolls for a target, so when a roll of 40 or more asks for skill 132, the
// slot tested is one left by an earlier roll. A change to the aim of the first band therefore also
// changes when the second may be used.
constexpr Rule kRules34[] = {{.bands = kBands34}};
constexpr Chain kChain34 = {.steps = kActionRoll, .rules = kRules34};

// One band without a limit, so the action roll has no say in the skill. What varies is the target,
// drawn from kPickEven instead of the default table.
constexpr Rule kRules35[] = {{.band = {.skill = 133, .aim = Aim::pick, .table = &kPickEven}}};
constexpr Chain kChain35 = {.steps = kActionRoll, .rules = kRules35};

// Shares its rule with 41. A change to kRulesWeightedAttack alters both enemies, so give one of
// them rules of its own if they should differ.
constexpr Chain kChain36 = {.steps = kActionRoll, .rules = kRulesWeightedAttack};

// Skill 137 has the widest band, the 45 values from 30 to 74. Skill 132 carries no
// .needsLastMember here, unlike in 34, so a roll of 75 or more uses it without looking at an
// earlier target slot.
constexpr Band kBands37[] = {{.below = 30, .skill = 0, .aim = Aim::pick},
                             {.below = 75, .skill = 137, .aim = Aim::pick},
                             {.skill = 132}};
constexpr Rule kRules37[] = {{.bands = kBands37}};
constexpr Chain kChain37 = {.steps = kActionRoll, .rules = kRules37};

// The upper two bands share Aim::front with slot 0, so a roll that moves from 64 to 65 changes the
// skill from 113 to 138 but not the aim. The plain attack still picks its target.
constexpr Band kBands38[] = {{.below = 30, .skill = 0, .aim = Aim::pick},
                             {.below = 65, .skill = 113, .aim = Aim::front, .slot = 0},
                             {.skill = 138, .aim = Aim::front, .slot = 0}};
constexpr Rule kRules38[] = {{.bands = kBands38}};
constexpr Chain kChain38 = {.steps = kActionRoll, .rules = kRules38};

// The plain attack stands last and so needs no limit: it takes whatever is left from 70 up. Skill
// 142 names no aim, while the other two bands pick a target.
constexpr Band kBands39[] = {{.below = 35, .skill = 142},
                             {.below = 70, .skill = 143, .aim = Aim::pick},
                             {.skill = 0, .aim = Aim::pick}};
constexpr Rule kRules39[] = {{.bands = kBands39}};
constexpr Chain kChain39 = {.steps = kActionRoll, .rules = kRules39};

// Five skills on one roll, with limits that add up: bands of 30, 30, 20 and 10 values, then the
// rest. A roll of 85 passes 30, 60 and 80 and stops at 90, which is skill 115. To widen one band,
// move every limit after it by the same amount, or the next band pays for it.
constexpr Band kBands40[] = {{.below = 30, .skill = 139, .aim = Aim::pick},
                             {.below = 60, .skill = 140},
                             {.below = 80, .skill = 141, .aim = Aim::pick},
                             {.below = 90, .skill = 115, .aim = Aim::pick},
                             {.skill = 114, .aim = Aim::pick}};
constexpr Rule kRules40[] = {{.bands = kBands40}};
constexpr Chain kChain40 = {.steps = kActionRoll, .rules = kRules40};

// Has the same steps and rules as kChain36 but stays a separate object, so 41 can be given its own
// rules without touching 36.
constexpr Chain kChain41 = {.steps = kActionRoll, .rules = kRulesWeightedAttack};

// Splits at 25, 50 and 75, and each band picks its target from the default table, so the roll
// changes the skill and nothing about the aim.
constexpr Band kBands42[] = {{.below = 25, .skill = 0, .aim = Aim::pick},
                             {.below = 50, .skill = 111, .aim = Aim::pick},
                             {.below = 75, .skill = 127, .aim = Aim::pick},
                             {.skill = 160, .aim = Aim::pick}};
constexpr Rule kRules42[] = {{.bands = kBands42}};
constexpr Chain kChain42 = {.steps = kActionRoll, .rules = kRules42};

// Limits of 34 and 67 cut the roll close to thirds: 0 to 33 is skill 161, 34 to 66 is skill 137,
// and 67 upward is skill 162, the only one without a picked target.
constexpr Band kBands43[] = {{.below = 34, .skill = 161, .aim = Aim::pick},
                             {.below = 67, .skill = 137, .aim = Aim::pick},
                             {.skill = 162}};
constexpr Rule kRules43[] = {{.bands = kBands43}};
constexpr Chain kChain43 = {.steps = kActionRoll, .rules = kRules43};

// Both halves pick from the same default table, so the split at 50 decides only between the plain
// attack and skill 137.
constexpr Band kBands44[] = {{.below = 50, .skill = 0, .aim = Aim::pick}, {.skill = 137, .aim = Aim::pick}};
constexpr Rule kRules44[] = {{.bands = kBands44}};
constexpr Chain kChain44 = {.steps = kActionRoll, .rules = kRules44};

// Skill 163 covers the 40 values from 30 to 69. Skill 102 names no aim, so a roll of 70 or more
// picks no target of its own.
constexpr Band kBands45[] = {{.below = 30, .skill = 0, .aim = Aim::pick},
                             {.below = 70, .skill = 163, .aim = Aim::pick},
                             {.skill = 102}};
constexpr Rule kRules45[] = {{.bands = kBands45}};
constexpr Chain kChain45 = {.steps = kActionRoll, .rules = kRules45};

// The two halves differ in target table as well as in skill: under 50, skill 164 draws from
// kPickRearward; from 50 up, skill 165 draws from kPickEven. Swapping the skills without their
// tables would change whom each one tends to reach.
constexpr Band kBands46[] = {{.below = 50, .skill = 164, .aim = Aim::pick, .table = &kPickRearward},
                             {.skill = 165, .aim = Aim::pick, .table = &kPickEven}};
constexpr Rule kRules46[] = {{.bands = kBands46}};
constexpr Chain kChain46 = {.steps = kActionRoll, .rules = kRules46};

// Uses skills 143 and 142 as 39 does, but without the plain attack and with the two sharing the
// roll at 50.
constexpr Band kBands47[] = {{.below = 50, .skill = 143, .aim = Aim::pick}, {.skill = 142}};
constexpr Rule kRules47[] = {{.bands = kBands47}};
constexpr Chain kChain47 = {.steps = kActionRoll, .rules = kRules47};

// Bands of 15, 30, 25 and 15 values, then the rest. Skill 143 is the only one that picks a target,
// so that happens on rolls 0 to 14 alone. A roll of 60 passes 15 and 45 and stops at 70, which is
// skill 142.
constexpr Band kBands48[] = {{.below = 15, .skill = 143, .aim = Aim::pick},
                             {.below = 45, .skill = 155},
                             {.below = 70, .skill = 142},
                             {.below = 85, .skill = 150},
                             {.skill = 166}};
constexpr Rule kRules48[] = {{.bands = kBands48}};
// The boss runs on the same single roll as the regulars, so its table stays the same from full HP
// to the end of the battle. A phase that depends on HP would need a rule with a condition placed
// ahead of the present one.
constexpr Chain kChain48 = {.steps = kActionRoll, .rules = kRules48};

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 30, .name = "Stone Crab", .image = "img/Enemy_3F_StoneCrab.png",
     .level = 12, .maxHp = 920, .atk = 240, .def = 300, .mag = 4, .mnd = 200, .spd = 92, .heat = 120,
     .cold = 120, .wind = 120, .nature = 120, .mystic = 120, .spirit = 120, .poison = 5, .paralysis = 5,
     .debuff = 5, .exp = 40, .skillPoints = 36, .dropItem = 1, .dropRate = 30, .chain = &kChain30},
    {.id = 31, .name = "Blade Eel", .image = "img/Enemy_3F_BladeEel.png",
     .level = 11, .maxHp = 480, .atk = 300, .def = 50, .mag = 4, .mnd = 50, .spd = 104, .heat = 70,
     .cold = 70, .wind = 150, .nature = 150, .mystic = 100, .spirit = 100, .poison = 5, .paralysis = 5,
     .debuff = 5, .exp = 36, .skillPoints = 28, .dropItem = 30, .dropRate = 10, .chain = &kChain31},
    {.id = 32, .name = "Ember Slime", .image = "img/Enemy_3F_EmberSlime.png",
     .level = 12, .maxHp = 660, .atk = 180, .def = 150, .mag = 250, .mnd = 400, .spd = 92, .heat = 300,
     .cold = 50, .wind = 150, .nature = 150, .mystic = 150, .spirit = 150, .poison = 32, .paralysis = 32,
     .debuff = 0, .exp = 36, .skillPoints = 24, .dropItem = 39, .dropRate = 35, .chain = &kChain32},
    {.id = 33, .name = "Moss Tortoise", .image = "img/Enemy_3F_MossTortoise.png",
     .level = 12, .maxHp = 600, .atk = 200, .def = 770, .mag = 50, .mnd = 400, .spd = 70, .heat = 170,
     .cold = 70, .wind = 100, .nature = 250, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .debuff = 0, .exp = 32, .skillPoints = 36, .dropItem = 16, .dropRate = 50, .chain = &kChain33},
    {.id = 34, .name = "Gale Bat", .image = "img/Enemy_3F_GaleBat.png",
     .level = 12, .maxHp = 780, .atk = 220, .def = 200, .mag = 220, .mnd = 200, .spd = 108, .heat = 100,
     .cold = 100, .wind = 300, .nature = 200, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 20,
     .debuff = 20, .exp = 38, .skillPoints = 30, .dropItem = 24, .dropRate = 50, .chain = &kChain34},
    {.id = 35, .name = "Murk Jelly", .image = "img/Enemy_3F_MurkJelly.png",
     .level = 12, .maxHp = 640, .atk = 10, .def = 100, .mag = 250, .mnd = 600, .spd = 78, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 250, .spirit = 150, .poison = 32, .paralysis = 32,
     .debuff = 32, .exp = 38, .skillPoints = 30, .dropItem = 5, .dropRate = 25, .chain = &kChain35},
    {.id = 36, .name = "Iron Crab", .image = "img/Enemy_4F_IronCrab.png",
     .level = 14, .maxHp = 700, .atk = 280, .def = 800, .mag = 4, .mnd = 150, .spd = 80, .heat = 150,
     .cold = 150, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 5, .paralysis = 5,
     .debuff = 5, .exp = 40, .skillPoints = 44, .dropItem = 17, .dropRate = 25, .chain = &kChain36},
    {.id = 37, .name = "Storm Eel", .image = "img/Enemy_4F_StormEel.png",
     .level = 14, .maxHp = 800, .atk = 280, .def = 250, .mag = 4, .mnd = 350, .spd = 108, .heat = 100,
     .cold = 100, .wind = 200, .nature = 100, .mystic = 150, .spirit = 100, .poison = 5, .paralysis = 5,
     .debuff = 5, .exp = 48, .skillPoints = 40, .dropItem = 28, .dropRate = 50, .chain = &kChain37},
    {.id = 38, .name = "Ceiling Creeper", .image = "img/Enemy_4F_CeilingCreeper.png",
     .level = 14, .maxHp = 900, .atk = 240, .def = 400, .mag = 300, .mnd = 400, .spd = 92, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 200, .spirit = 50, .poison = 25, .paralysis = 25,
     .debuff = 5, .exp = 46, .skillPoints = 40, .dropItem = 25, .dropRate = 40, .chain = &kChain38},
    {.id = 39, .name = "Shaft Lantern", .image = "img/Enemy_4F_ShaftLantern.png",
     .level = 14, .maxHp = 700, .atk = 240, .def = 400, .mag = 280, .mnd = 400, .spd = 88, .heat = 150,
     .cold = 150, .wind = 150, .nature = 150, .mystic = 200, .spirit = 40, .poison = 25, .paralysis = 25,
     .debuff = 25, .exp = 50, .skillPoints = 44, .dropItem = 4, .dropRate = 50, .chain = &kChain39},
    {.id = 40, .name = "Crystal Slime", .image = "img/Enemy_4F_CrystalSlime.png",
     .level = 14, .maxHp = 800, .atk = 150, .def = 200, .mag = 300, .mnd = 500, .spd = 92, .heat = 150,
     .cold = 150, .wind = 150, .nature = 150, .mystic = 150, .spirit = 150, .poison = 5, .paralysis = 5,
     .debuff = 25, .exp = 50, .skillPoints = 50, .dropItem = 49, .dropRate = 50, .chain = &kChain40},
    {.id = 41, .name = "Brine Ogre", .image = "img/Enemy_4F_BrineOgre.png",
     .level = 14, .maxHp = 2400, .atk = 400, .def = 500, .mag = 0, .mnd = 500, .spd = 54, .heat = 100,
     .cold = 70, .wind = 70, .nature = 150, .mystic = 100, .spirit = 100, .poison = 30, .paralysis = 5,
     .death = 30, .debuff = 5, .exp = 60, .skillPoints = 40, .dropItem = 60, .dropRate = 20,
     .chain = &kChain41},
    {.id = 42, .name = "Deep Crab", .image = "img/Enemy_5F_DeepCrab.png",
     .level = 16, .maxHp = 1660, .atk = 350, .def = 750, .mag = 0, .mnd = 500, .spd = 100, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 10, .debuff = 0, .exp = 60, .skillPoints = 50, .dropItem = 54, .dropRate = 10,
     .chain = &kChain42},
    {.id = 43, .name = "Mud Toad", .image = "img/Enemy_5F_MudToad.png",
     .level = 16, .maxHp = 1200, .atk = 350, .def = 500, .mag = 0, .mnd = 500, .spd = 104, .heat = 75,
     .cold = 75, .wind = 100, .nature = 300, .mystic = 100, .spirit = 100, .poison = 50, .paralysis = 20,
     .death = 10, .debuff = 0, .exp = 55, .skillPoints = 70, .dropItem = 47, .dropRate = 45,
     .chain = &kChain43},
    {.id = 44, .name = "Wind Ray", .image = "img/Enemy_5F_WindRay.png",
     .level = 16, .maxHp = 1000, .atk = 400, .def = 300, .mag = 0, .mnd = 300, .spd = 120, .heat = 100,
     .cold = 100, .wind = 300, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 0, .debuff = 0, .exp = 55, .skillPoints = 70, .dropItem = 29, .dropRate = 30,
     .chain = &kChain44},
    {.id = 45, .name = "Fungal Miner", .image = "img/Enemy_5F_FungalMiner.png",
     .level = 16, .maxHp = 1600, .atk = 380, .def = 500, .mag = 360, .mnd = 500, .spd = 76, .heat = 50,
     .cold = 75, .wind = 100, .nature = 300, .mystic = 100, .spirit = 100, .poison = 25, .paralysis = 25,
     .death = 10, .debuff = 10, .exp = 64, .skillPoints = 48, .dropItem = 37, .dropRate = 40,
     .chain = &kChain45},
    {.id = 46, .name = "Pit Shark", .image = "img/Enemy_5F_PitShark.png",
     .level = 16, .maxHp = 1200, .atk = 300, .def = 250, .mag = 0, .mnd = 600, .spd = 100, .heat = 125,
     .cold = 125, .wind = 100, .nature = 200, .mystic = 125, .spirit = 125, .poison = 10, .paralysis = 10,
     .death = 10, .debuff = 10, .exp = 60, .skillPoints = 60, .dropItem = 57, .dropRate = 10,
     .chain = &kChain46},
    {.id = 47, .name = "Tide Wraith", .image = "img/Enemy_5F_TideWraith.png",
     .level = 16, .maxHp = 1200, .atk = 60, .def = 400, .mag = 360, .mnd = 1200, .spd = 88, .heat = 70,
     .cold = 70, .wind = 70, .nature = 200, .mystic = 200, .spirit = 200, .poison = 25, .paralysis = 25,
     .death = 50, .debuff = 0, .exp = 68, .skillPoints = 48, .dropItem = 33, .dropRate = 30,
     .chain = &kChain47},
    {.id = 48, .name = "Moonwell Siren", .image = "img/Enemy_BOSS_MoonwellSiren.png",
     .level = 25, .maxHp = 24000, .atk = 120, .def = 100, .mag = 500, .mnd = 1200, .spd = 140,
     .heat = 500, .cold = 500, .wind = 500, .nature = 500, .mystic = 500, .spirit = 500, .poison = 50,
     .paralysis = 50, .death = 50, .debuff = 15, .exp = 1600, .skillPoints = 2000, .dropItem = 11,
     .dropRate = 256, .chain = &kChain48},
};
// clang-format on

}  // namespace

// Looks the id up in this file's own kRows, which covers 30 to 48, and gives the caller ownership
// of the enemy through the unique_ptr. Rows 30 to 40 leave out .death and so get that member's
// default, while 41 to 48 set it, 44 to an explicit 0. The chain named in a row must belong to the
// same enemy, as nothing in the tables ties the number in a chain's name to the .id beside it.
std::unique_ptr<CEnemy> MakeEnemiesFloors03To05(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
