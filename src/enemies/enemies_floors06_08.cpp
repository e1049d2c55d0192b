// Enemies 49 to 68: the regulars of the sixth to eighth fathoms, among the coral halls, and their boss.
#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// Enemy 49 has one unconditional rule with a single band and no upper bound, so whatever the roll
// it makes the plain attack, skill 0, on a picked target. A rule takes either one band, as here,
// or an array through bands, as the tables below do.
constexpr Rule kRules49[] = {{.band = {.skill = 0, .aim = Aim::pick}}};
// The chain joins the steps to the rules that read their result, so the roll has to be made before
// a band can be chosen. The enemy's row keeps the address of this object, which is why it lives at
// namespace scope and lasts as long as the program.
constexpr Chain kChain49 = {.steps = kActionRoll, .rules = kRules49};

// Each bound is exclusive and the bands are read in ascending order: a roll of 34 gives skill 0,
// 35 already gives 137, and 70 or more gives 167. The last band has no bound and catches what is
// left, so it must stay last.
constexpr Band kBands50[] = {{.below = 35, .skill = 0, .aim = Aim::pick},
                             {.below = 70, .skill = 137, .aim = Aim::pick},
                             {.skill = 167}};
// With no condition on the rule, the bands are used on every pass. A conditional rule would have
// to stand above this one, because nothing listed after an unconditional rule is reached.
constexpr Rule kRules50[] = {{.bands = kBands50}};
constexpr Chain kChain50 = {.steps = kActionRoll, .rules = kRules50};

// None of the three skills names an aim or a pick table, so the roll settles the skill alone: 20
// gives 102, 50 gives 168 and 90 gives 162.
constexpr Band kBands51[] = {{.below = 35, .skill = 102}, {.below = 70, .skill = 168}, {.skill = 162}};
constexpr Rule kRules51[] = {{.bands = kBands51}};
constexpr Chain kChain51 = {.steps = kActionRoll, .rules = kRules51};

// The pick table belongs to the band and not to the enemy. Only skill 115, on rolls below 35,
// draws its target through kPickEven; 140 and 150 name no aim and so have no use for a table.
constexpr Band kBands52[] = {{.below = 35, .skill = 115, .aim = Aim::pick, .table = &kPickEven},
                             {.below = 70, .skill = 140},
                             {.skill = 150}};
constexpr Rule kRules52[] = {{.bands = kBands52}};
constexpr Chain kChain52 = {.steps = kActionRoll, .rules = kRules52};

// An even split at 50, with 49 giving 143 and 50 giving 112. The row has atk 0 and the table holds
// no plain attack, so adding skill 0 here would call for another look at that stat.
constexpr Band kBands53[] = {{.below = 50, .skill = 143, .aim = Aim::pick, .table = &kPickEven},
                             {.skill = 112}};
constexpr Rule kRules53[] = {{.bands = kBands53}};
constexpr Chain kChain53 = {.steps = kActionRoll, .rules = kRules53};

// Both bands use the same aim and the default pick table, so the split at 50 changes the skill but
// not the way the target is drawn.
constexpr Band kBands54[] = {{.below = 50, .skill = 0, .aim = Aim::pick}, {.skill = 104, .aim = Aim::pick}};
constexpr Rule kRules54[] = {{.bands = kBands54}};
constexpr Chain kChain54 = {.steps = kActionRoll, .rules = kRules54};

// The aim changes with the skill: a roll of 49 uses 111 on a drawn target, while 50 uses 128 with
// the fixed aim Aim::first, which takes no draw from a pick table.
constexpr Band kBands55[] = {{.below = 50, .skill = 111, .aim = Aim::pick},
                             {.skill = 128, .aim = Aim::first}};
constexpr Rule kRules55[] = {{.bands = kBands55}};
constexpr Chain kChain55 = {.steps = kActionRoll, .rules = kRules55};

// Built like the table of 55, a drawn target below 50 and Aim::first from there on. Enemy 90 uses
// 169 and 152 as well but gives 152 another aim, so the aim has to be set wherever a skill is used
// and does not come with its number.
constexpr Band kBands56[] = {{.below = 50, .skill = 169, .aim = Aim::pick},
                             {.skill = 152, .aim = Aim::first}};
constexpr Rule kRules56[] = {{.bands = kBands56}};
constexpr Chain kChain56 = {.steps = kActionRoll, .rules = kRules56};

// Both bands name kPickEven because neither inherits it from the other. Dropping it from one would
// send that skill alone back to the default pick table.
constexpr Band kBands57[] = {{.below = 50, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
                             {.skill = 171, .aim = Aim::pick, .table = &kPickEven}};
constexpr Rule kRules57[] = {{.bands = kBands57}};
constexpr Chain kChain57 = {.steps = kActionRoll, .rules = kRules57};

// The bounds are running totals, not widths: 25, 50 and 75 cut four bands of 25 rolls each, so a
// roll of 60 passes the first two and lands on 127. Writing 25 in every band would leave the
// second and third with no roll to match.
constexpr Band kBands58[] = {{.below = 25, .skill = 172, .aim = Aim::pick},
                             {.below = 50, .skill = 111, .aim = Aim::pick},
                             {.below = 75, .skill = 127, .aim = Aim::pick},
                             {.skill = 160, .aim = Aim::pick}};
constexpr Rule kRules58[] = {{.bands = kBands58}};
constexpr Chain kChain58 = {.steps = kActionRoll, .rules = kRules58};

// Only rolls below 25 give 104; everything from 25 up goes to 160, the skill that 58 keeps for its
// top quarter.
constexpr Band kBands59[] = {{.below = 25, .skill = 104, .aim = Aim::pick}, {.skill = 160, .aim = Aim::pick}};
constexpr Rule kRules59[] = {{.bands = kBands59}};
constexpr Chain kChain59 = {.steps = kActionRoll, .rules = kRules59};

// 60: both skills go to work[0], which it never rolls: front slot 0, or the first member when that
// slot is empty.
constexpr Band kBands60[] = {{.below = 50, .skill = 173, .aim = Aim::last}, {.skill = 166, .aim = Aim::last}};
// Since both bands share one aim, the roll decides only the skill: 173 below 50, otherwise 166.
// The target depends on work[0] staying untouched, so a step or effect added here that writes that
// slot would move it.
constexpr Rule kRules60[] = {{.bands = kBands60}};
constexpr Chain kChain60 = {.steps = kActionRoll, .rules = kRules60};

// The middle band is the widest, from 25 to 74, so 177 is the usual choice. A roll of 24 still
// gives 114 on an evenly picked target, and 75 gives 150.
constexpr Band kBands61[] = {{.below = 25, .skill = 114, .aim = Aim::pick, .table = &kPickEven},
                             {.below = 75, .skill = 177},
                             {.skill = 150}};
constexpr Rule kRules61[] = {{.bands = kBands61}};
constexpr Chain kChain61 = {.steps = kActionRoll, .rules = kRules61};

// Neither skill names an aim, so the roll is all that this table needs: 113 below 50 and 138 from
// 50 on.
constexpr Band kBands62[] = {{.below = 50, .skill = 113}, {.skill = 138}};
constexpr Rule kRules62[] = {{.bands = kBands62}};
constexpr Chain kChain62 = {.steps = kActionRoll, .rules = kRules62};

// The plain attack covers rolls up to 69 and 111 the rest. Raising the bound takes rolls away from
// 111 without a change to its own band, because the last band is whatever remains.
constexpr Band kBands63[] = {{.below = 70, .skill = 0, .aim = Aim::pick}, {.skill = 111, .aim = Aim::pick}};
constexpr Rule kRules63[] = {{.bands = kBands63}};
constexpr Chain kChain63 = {.steps = kActionRoll, .rules = kRules63};

// The first two bands are 30 rolls wide and the open one takes everything from 60 up. Rolls of 29,
// 59 and 60 give 0, 161 and 150, and only the first two of those skills draw a target.
constexpr Band kBands64[] = {{.below = 30, .skill = 0, .aim = Aim::pick},
                             {.below = 60, .skill = 161, .aim = Aim::pick},
                             {.skill = 150}};
constexpr Rule kRules64[] = {{.bands = kBands64}};
constexpr Chain kChain64 = {.steps = kActionRoll, .rules = kRules64};

// As with 53, the row has atk 0 and no band makes the plain attack. Rolls below 50 use 133 on an
// evenly picked target, the others use 178 without naming an aim.
constexpr Band kBands65[] = {{.below = 50, .skill = 133, .aim = Aim::pick, .table = &kPickEven},
                             {.skill = 178}};
constexpr Rule kRules65[] = {{.bands = kBands65}};
constexpr Chain kChain65 = {.steps = kActionRoll, .rules = kRules65};

// The lower half repeats the first band of 53, skill 143 through kPickEven. The upper half swaps
// in 179 but keeps the same way of picking, so the target odds do not depend on the roll.
constexpr Band kBands66[] = {{.below = 50, .skill = 143, .aim = Aim::pick, .table = &kPickEven},
                             {.skill = 179, .aim = Aim::pick, .table = &kPickEven}};
constexpr Rule kRules66[] = {{.bands = kBands66}};
constexpr Chain kChain66 = {.steps = kActionRoll, .rules = kRules66};

// A roll of 65 is still the plain attack and 66 is the first to give 180, which names no aim.
constexpr Band kBands67[] = {{.below = 66, .skill = 0, .aim = Aim::pick}, {.skill = 180}};
constexpr Rule kRules67[] = {{.bands = kBands67}};
constexpr Chain kChain67 = {.steps = kActionRoll, .rules = kRules67};

// 68: a constant 24000 HP, not a share of its maximum, divides its two tables.
constexpr Band kBands68High[] = {{.below = 20, .skill = 0, .aim = Aim::pick},
                                 {.below = 50, .skill = 175, .aim = Aim::pick},
                                 {.skill = 174, .aim = Aim::first}};
// Below 24000 HP the plain attack drops out and 174 changes from Aim::first to a picked target.
// The same roll can therefore mean something else: 15 is the plain attack in the high table and
// 175 here, and 35 turns from 175 into 176.
constexpr Band kBands68Low[] = {{.below = 10, .skill = 174, .aim = Aim::pick},
                                {.below = 20, .skill = 175, .aim = Aim::pick},
                                {.skill = 176, .aim = Aim::first}};
// The conditional rule has to come first, as the second one accepts any HP. Exactly 24000 still
// uses the high table and 23999 the low one. No work slot records the change, so if its HP rises
// to 24000 again it goes back to the high table.
constexpr Rule kRules68[] = {{.when = {HpAtLeast(24000)}, .bands = kBands68High}, {.bands = kBands68Low}};
// The HP test sits in the rules and not in the steps, so one chain and one roll serve both tables.
// The row starts it at 60000 HP, well inside the high table.
constexpr Chain kChain68 = {.steps = kActionRoll, .rules = kRules68};

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 49, .name = "Coral Sentinel", .image = "img/Enemy_6F_CoralSentinel.png",
     .level = 20, .maxHp = 6600, .atk = 800, .def = 800, .mag = 0, .mnd = 600, .spd = 52, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 10, .debuff = 0, .exp = 100, .skillPoints = 88, .dropItem = 1, .dropRate = 50,
     .chain = &kChain49},
    {.id = 50, .name = "Reef Wasp Swarm", .image = "img/Enemy_6F_ReefWaspSwarm.png",
     .level = 20, .maxHp = 2000, .atk = 500, .def = 600, .mag = 0, .mnd = 600, .spd = 104, .heat = 70,
     .cold = 100, .wind = 100, .nature = 200, .mystic = 100, .spirit = 100, .poison = 20, .paralysis = 50,
     .death = 0, .debuff = 10, .exp = 72, .skillPoints = 70, .dropItem = 48, .dropRate = 40,
     .chain = &kChain50},
    {.id = 51, .name = "Bloom Anemone", .image = "img/Enemy_6F_BloomAnemone.png",
     .level = 20, .maxHp = 2000, .atk = 460, .def = 450, .mag = 460, .mnd = 900, .spd = 90, .heat = 50,
     .cold = 100, .wind = 100, .nature = 300, .mystic = 130, .spirit = 100, .poison = 20, .paralysis = 20,
     .death = 0, .debuff = 0, .exp = 78, .skillPoints = 70, .dropItem = 25, .dropRate = 40,
     .chain = &kChain51},
    {.id = 52, .name = "Glow Jelly", .image = "img/Enemy_6F_GlowJelly.png",
     .level = 20, .maxHp = 2080, .atk = 60, .def = 400, .mag = 520, .mnd = 1600, .spd = 100, .heat = 250,
     .cold = 60, .wind = 150, .nature = 150, .mystic = 150, .spirit = 150, .poison = 20, .paralysis = 20,
     .death = 20, .debuff = 20, .exp = 78, .skillPoints = 70, .dropItem = 21, .dropRate = 40,
     .chain = &kChain52},
    {.id = 53, .name = "Spark Wisp", .image = "img/Enemy_6F_SparkWisp.png",
     .level = 20, .maxHp = 900, .atk = 0, .def = 200, .mag = 500, .mnd = 200, .spd = 98, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 200, .spirit = 50, .poison = 20, .paralysis = 20,
     .death = 50, .debuff = 20, .exp = 72, .skillPoints = 88, .dropItem = 50, .dropRate = 40,
     .chain = &kChain53},
    {.id = 54, .name = "Reef Eel", .image = "img/Enemy_6F_ReefEel.png",
     .level = 20, .maxHp = 2600, .atk = 560, .def = 700, .mag = 0, .mnd = 500, .spd = 101, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 50, .poison = 0, .paralysis = 0,
     .death = 15, .debuff = 0, .exp = 88, .skillPoints = 50, .dropItem = 13, .dropRate = 30,
     .chain = &kChain54},
    {.id = 55, .name = "Razor Fish", .image = "img/Enemy_7F_RazorFish.png",
     .level = 24, .maxHp = 1400, .atk = 660, .def = 400, .mag = 0, .mnd = 400, .spd = 118, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 0, .debuff = 0, .exp = 96, .skillPoints = 80, .dropItem = 29, .dropRate = 40,
     .chain = &kChain55},
    {.id = 56, .name = "Gale Ray", .image = "img/Enemy_7F_GaleRay.png",
     .level = 24, .maxHp = 2500, .atk = 600, .def = 1600, .mag = 600, .mnd = 350, .spd = 108, .heat = 100,
     .cold = 100, .wind = 500, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 50,
     .death = 50, .debuff = 0, .exp = 104, .skillPoints = 80, .dropItem = 21, .dropRate = 40,
     .chain = &kChain56},
    {.id = 57, .name = "Prism Slime", .image = "img/Enemy_7F_PrismSlime.png",
     .level = 24, .maxHp = 2000, .atk = 100, .def = 500, .mag = 620, .mnd = 900, .spd = 104, .heat = 150,
     .cold = 150, .wind = 150, .nature = 150, .mystic = 150, .spirit = 150, .poison = 0, .paralysis = 20,
     .death = 20, .debuff = 10, .exp = 120, .skillPoints = 100, .dropItem = 50, .dropRate = 40,
     .chain = &kChain57},
    {.id = 58, .name = "Coral Crab", .image = "img/Enemy_7F_CoralCrab.png",
     .level = 24, .maxHp = 2800, .atk = 580, .def = 900, .mag = 40, .mnd = 450, .spd = 102, .heat = 70,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 10, .debuff = 0, .exp = 114, .skillPoints = 120, .dropItem = 54, .dropRate = 15,
     .chain = &kChain58},
    {.id = 59, .name = "Gate Warden", .image = "img/Enemy_7F_GateWarden.png",
     .level = 24, .maxHp = 1800, .atk = 580, .def = 1600, .mag = 0, .mnd = 1600, .spd = 70, .heat = 125,
     .cold = 125, .wind = 70, .nature = 125, .mystic = 100, .spirit = 100, .poison = 50, .paralysis = 50,
     .death = 50, .debuff = 0, .exp = 114, .skillPoints = 120, .dropItem = 17, .dropRate = 40,
     .chain = &kChain59},
    {.id = 60, .name = "Pearl Oyster", .image = "img/Enemy_7F_PearlOyster.png",
     .level = 24, .maxHp = 1000, .atk = 10, .def = 0, .mag = 540, .mnd = 3000, .spd = 72, .heat = 100,
     .cold = 300, .wind = 300, .nature = 300, .mystic = 300, .spirit = 300, .poison = 50, .paralysis = 50,
     .death = 50, .debuff = 50, .exp = 90, .skillPoints = 154, .dropItem = 70, .dropRate = 7,
     .chain = &kChain60},
    {.id = 61, .name = "Frost Anemone", .image = "img/Enemy_8F_FrostAnemone.png",
     .level = 28, .maxHp = 2400, .atk = 10, .def = 400, .mag = 680, .mnd = 1800, .spd = 105, .heat = 70,
     .cold = 300, .wind = 70, .nature = 140, .mystic = 140, .spirit = 100, .poison = 8, .paralysis = 8,
     .death = 4, .debuff = 4, .exp = 140, .skillPoints = 128, .dropItem = 21, .dropRate = 40,
     .chain = &kChain61},
    {.id = 62, .name = "Court Sentry", .image = "img/Enemy_8F_CourtSentry.png",
     .level = 28, .maxHp = 2400, .atk = 540, .def = 1200, .mag = 540, .mnd = 600, .spd = 106, .heat = 100,
     .cold = 120, .wind = 120, .nature = 100, .mystic = 120, .spirit = 50, .poison = 12, .paralysis = 12,
     .death = 50, .debuff = 0, .exp = 140, .skillPoints = 128, .dropItem = 50, .dropRate = 30,
     .chain = &kChain62},
    {.id = 63, .name = "Vent Eel", .image = "img/Enemy_8F_VentEel.png",
     .level = 28, .maxHp = 2400, .atk = 777, .def = 400, .mag = 216, .mnd = 400, .spd = 116, .heat = 70,
     .cold = 300, .wind = 100, .nature = 100, .mystic = 100, .spirit = 50, .poison = 0, .paralysis = 0,
     .death = 50, .debuff = 0, .exp = 150, .skillPoints = 100, .dropItem = 58, .dropRate = 20,
     .chain = &kChain63},
    {.id = 64, .name = "Atrium Stinger", .image = "img/Enemy_8F_AtriumStinger.png",
     .level = 28, .maxHp = 3200, .atk = 640, .def = 800, .mag = 600, .mnd = 800, .spd = 90, .heat = 70,
     .cold = 140, .wind = 100, .nature = 100, .mystic = 100, .spirit = 70, .poison = 0, .paralysis = 0,
     .death = 50, .debuff = 0, .exp = 156, .skillPoints = 132, .dropItem = 9, .dropRate = 20,
     .chain = &kChain64},
    {.id = 65, .name = "Lure Angler", .image = "img/Enemy_8F_LureAngler.png",
     .level = 28, .maxHp = 2000, .atk = 0, .def = 0, .mag = 600, .mnd = 5000, .spd = 96, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 200, .spirit = 100, .poison = 50, .paralysis = 50,
     .death = 0, .debuff = 50, .exp = 144, .skillPoints = 166, .dropItem = 6, .dropRate = 15,
     .chain = &kChain65},
    {.id = 66, .name = "Reef Wraith", .image = "img/Enemy_8F_ReefWraith.png",
     .level = 28, .maxHp = 2800, .atk = 320, .def = 400, .mag = 640, .mnd = 1200, .spd = 102, .heat = 50,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 150, .spirit = 200, .poison = 20, .paralysis = 0,
     .death = 50, .debuff = 0, .exp = 140, .skillPoints = 150, .dropItem = 52, .dropRate = 50,
     .chain = &kChain66},
    {.id = 67, .name = "Barnacle Golem", .image = "img/Enemy_8F_BarnacleGolem.png",
     .level = 28, .maxHp = 4800, .atk = 880, .def = 1200, .mag = 580, .mnd = 1200, .spd = 64, .heat = 60,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 50, .poison = 0, .paralysis = 0,
     .death = 0, .debuff = 0, .exp = 160, .skillPoints = 132, .dropItem = 60, .dropRate = 20,
     .chain = &kChain67},
    {.id = 68, .name = "Coral Colossus", .image = "img/Enemy_BOSS_CoralColossus.png",
     .level = 32, .maxHp = 60000, .atk = 950, .def = 3000, .mag = 10, .mnd = 600, .spd = 172, .heat = 120,
     .cold = 120, .wind = 120, .nature = 120, .mystic = 136, .spirit = 80, .poison = 0, .paralysis = 18,
     .death = 50, .debuff = 15, .exp = 3000, .skillPoints = 2200, .dropItem = 79, .dropRate = 256,
     .chain = &kChain68},
};
// clang-format on

}  // namespace

// The caller owns the enemy it gets back, while battle is passed on as a plain pointer. The rows
// cover every id from 49 to 68, so a new enemy in this group needs its bands, rule and chain above
// as well as its row.
std::unique_ptr<CEnemy> MakeEnemiesFloors06To08(int id, CBattle* battle) {
    // kRows here is the table of this file alone. The table for the ninth and tenth fathoms has
    // the same name, and the unnamed namespaces keep the two apart.
    return MakeRowEnemy(kRows, id, battle);
}
