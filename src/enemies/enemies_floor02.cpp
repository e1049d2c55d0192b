// Enemies 10 to 29: the regulars of the second fathom and the boss groups of its fixed battles.
#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// Holds the battle data of enemies 10 to 29 and the factory that turns an id into one of them. The
// data is layered: bands map a roll to a skill and an aim, rules choose a band or a band table by
// condition, a chain joins the rules to the rolls they need, and a row joins a chain to
// statistics. Rules are read from the top and the first that fits decides, so the unconditional
// one stands last. Boss groups also read each other by battle slot, while 19 and 28 keep state
// between turns in numbered work values.
constexpr Rule kRulesWeightedAttack[] = {{.band = {.skill = 0, .aim = Aim::pick}}};
// The single band has no limit, so whatever the roll says enemy 10 makes the plain attack, with
// its target drawn from the default table.
constexpr Chain kChain10 = {.steps = kActionRoll, .rules = kRulesWeightedAttack};

// A band takes the rolls under its .below that no earlier band took, and the last one, without a
// limit, takes the rest. Rolls 0 to 49 are the plain attack here and 50 already belongs to skill
// 111. Limits must rise down a table, or a later band could not be reached.
constexpr Band kBands11[] = {{.below = 50, .skill = 0, .aim = Aim::pick}, {.skill = 111, .aim = Aim::first}};
constexpr Rule kRules11[] = {{.bands = kBands11}};
constexpr Chain kChain11 = {.steps = kActionRoll, .rules = kRules11};

// Splits at 50 as 11 does, but the upper half is skill 104. Its aim is fixed to Aim::first,
// whereas 16 uses the same skill on a picked target.
constexpr Band kBands12[] = {{.below = 50, .skill = 0, .aim = Aim::pick}, {.skill = 104, .aim = Aim::first}};
constexpr Rule kRules12[] = {{.bands = kBands12}};
constexpr Chain kChain12 = {.steps = kActionRoll, .rules = kRules12};

// Only the lower half picks a target; skill 112 names no aim and so leaves the default one in
// place.
constexpr Band kBands13[] = {{.below = 50, .skill = 0, .aim = Aim::pick}, {.skill = 112}};
constexpr Rule kRules13[] = {{.bands = kBands13}};
constexpr Chain kChain13 = {.steps = kActionRoll, .rules = kRules13};

// Neither half is the plain attack and neither names an aim, so the roll alone settles the whole
// action: 49 gives skill 100, 50 gives skill 113.
constexpr Band kBands14[] = {{.below = 50, .skill = 100}, {.skill = 113}};
constexpr Rule kRules14[] = {{.bands = kBands14}};
constexpr Chain kChain14 = {.steps = kActionRoll, .rules = kRules14};

// The two bands use different target tables, so the action roll must be settled before the target
// roll. A roll of 19 is the plain attack over kPick40, a roll of 20 is skill 114 over kPickEven.
constexpr Band kBands15[] = {{.below = 20, .skill = 0, .aim = Aim::pick, .table = &kPick40},
                             {.skill = 114, .aim = Aim::pick, .table = &kPickEven}};
constexpr Rule kRules15[] = {{.bands = kBands15}};
constexpr Chain kChain15 = {.steps = kActionRoll, .rules = kRules15};

// Only skill 104 names a table here; the plain attack keeps the default one. Changing kPick40
// therefore moves the targets of the upper half alone, along with the other enemies that use that
// table.
constexpr Band kBands16[] = {{.below = 50, .skill = 0, .aim = Aim::pick},
                             {.skill = 104, .aim = Aim::pick, .table = &kPick40}};
constexpr Rule kRules16[] = {{.bands = kBands16}};
constexpr Chain kChain16 = {.steps = kActionRoll, .rules = kRules16};

// 17: every roll goes to skill 114; its roll is drawn all the same.
constexpr Rule kRules17[] = {{.band = {.skill = 114, .aim = Aim::pick, .table = &kPickEven}}};
// Dropping the step would leave the skill unchanged, since its band has no limit, but one roll
// fewer would be drawn each turn.
constexpr Chain kChain17 = {.steps = kActionRoll, .rules = kRules17};

// 18 and 19 fight together: each reads whether its partner still stands.
constexpr Band kBands18Partner[] = {{.below = 50, .skill = 100},
                                    {.below = 70, .skill = 113},
                                    {.below = 95, .skill = 125, .aim = Aim::pick, .table = &kPickEven},
                                    {.skill = 126, .aim = Aim::ally, .slot = 1}};
// Used once slot 1 is empty. Skill 126, which is aimed at the partner, has no place here, and
// skill 124 takes the widest band, rolls 10 to 59. Skill 100 shrinks from the rolls under 50 to
// those under 10.
constexpr Band kBands18Alone[] = {{.below = 10, .skill = 100},
                                  {.below = 60, .skill = 124},
                                  {.below = 80, .skill = 125, .aim = Aim::pick, .table = &kPickEven},
                                  {.skill = 113}};
// The partner of 18 is looked for in slot 1, and 19 looks for its own in slot 0, so the group must
// be placed in that order. The rule with the condition has to come first, because the second one
// fits at all times.
constexpr Rule kRules18[] = {{.when = {EnemyIn(1)}, .bands = kBands18Partner}, {.bands = kBands18Alone}};
constexpr Chain kChain18 = {.steps = kActionRoll, .rules = kRules18};

// Rolls of 90 and up use skill 123 on slot 1, the slot of 19 itself, and set work 10 to 1. That
// mark is the only link to the following turn, where the first rule of kRules19 reads it.
constexpr Band kBands19Partner[] = {{.below = 20, .skill = 0, .aim = Aim::pair},
                                    {.below = 70, .skill = 119, .aim = Aim::pair},
                                    {.below = 90, .skill = 122},
                                    {.skill = 123, .aim = Aim::ally, .slot = 1, .after = {SetWork(10, 1)}}};
// Four bands split at 25, 50 and 75. Skill 121 is reached here by a plain roll, without the mark
// in work 10 that it needs while the partner stands.
constexpr Band kBands19Alone[] = {{.below = 25, .skill = 119, .aim = Aim::pick, .table = &kPickEven},
                                  {.below = 50, .skill = 120, .aim = Aim::first},
                                  {.below = 75, .skill = 121},
                                  {.skill = 122}};
// The marked rule must precede the plain partner rule, which would otherwise catch the same turn.
// Example: a roll of 93 uses skill 123 and sets work 10 to 1; the next turn is skill 121 whatever
// the roll, and work 10 goes back to 0. If slot 0 empties in between, the last rule decides and
// the mark is not read.
constexpr Rule kRules19[] = {
    {.when = {EnemyIn(0), WorkIs(10, 1)}, .band = {.skill = 121, .after = {SetWork(10, 0)}}},
    {.when = {EnemyIn(0)}, .bands = kBands19Partner},
    {.bands = kBands19Alone},
};
constexpr Chain kChain19 = {.steps = kActionRoll, .rules = kRules19};

// 20 to 23: no action roll; the plain attack on W4, an empty slot repeats the target roll.
constexpr Rule kRulesAttack40[] = {{.band = {.skill = 0, .aim = Aim::pick, .table = &kPick40}}};
// Leaving out .steps works only because the one band has no .below. A band table with limits would
// need a roll to compare with.
constexpr Chain kChainDolls = {.rules = kRulesAttack40};

// 24 leads 25, 26 and 27: a table while the mender (slot 2) stands, another while only the others
// do, a third alone.
constexpr Band kBands24Mender[] = {{.below = 30, .skill = 139, .aim = Aim::pick, .table = &kPickEven},
                                   {.below = 60, .skill = 145, .aim = Aim::pick, .table = &kPickEven},
                                   {.skill = 146, .aim = Aim::pick}};
// Limits are cumulative, not shares: 30, 60 and 90 give three bands of 30 values each, and skill
// 148 gets only the rolls from 90 up.
constexpr Band kBands24Guards[] = {{.below = 30, .skill = 146, .aim = Aim::pick},
                                   {.below = 60, .skill = 150},
                                   {.below = 90, .skill = 147},
                                   {.skill = 148}};
// With nobody left beside it, 24 trades skill 146 for 149, and skill 148 now starts at 75 instead
// of 90, so it comes up more often.
constexpr Band kBands24Alone[] = {{.below = 25, .skill = 149, .aim = Aim::pick},
                                  {.below = 50, .skill = 150},
                                  {.below = 75, .skill = 147},
                                  {.skill = 148}};
// The mask 0b1010 has bits 1 and 3 set, for slots 1 and 3; one of them standing is enough. Slot 0
// is 24 itself and must stay out of the mask, or the last table could never be reached. Slot 2 is
// already settled by the rule above.
constexpr Rule kRules24[] = {
    {.when = {EnemyIn(2)}, .bands = kBands24Mender},
    {.when = {EnemyInAny(0b1010)}, .bands = kBands24Guards},
    {.bands = kBands24Alone},
};
constexpr Chain kChain24 = {.steps = kActionRoll, .rules = kRules24};

// 25: one roll of 0..5 per turn, one skill per value, unless the mender's mind is low.
constexpr Step kRoll25[] = {Roll(5)};
// Each limit is one above the value it catches: 0 is under 1 and gives skill 129, 3 is under 4 and
// gives skill 153, and 5 passes every limit and gives skill 155.
constexpr Band kBands25[] = {{.below = 1, .skill = 129}, {.below = 2, .skill = 124},
                             {.below = 3, .skill = 152}, {.below = 4, .skill = 153},
                             {.below = 5, .skill = 154}, {.skill = 155}};
constexpr Rule kRules25[] = {
    {.when = {BuffBelow(2, BuffIndex::mnd, 50)}, .band = {.skill = 151, .aim = Aim::ally, .slot = 2}},
    {.bands = kBands25},
};
// Needs kRoll25 rather than kActionRoll, as the limits of its bands run only from 1 to 5. A wider
// roll would land mostly in the last band.
constexpr Chain kChain25 = {.steps = kRoll25, .rules = kRules25};

constexpr Band kBands26[] = {{.below = 50, .skill = 157, .aim = Aim::pick, .table = &kPickEven},
                             {.skill = 158}};
// The order is a priority: the leader in slot 0 first, then slot 1, then slot 3, and the roll
// counts only when none of them is low. The limits are fixed numbers, 18000 against the leader's
// 32000 HP and 6000 against 12800 for the others, so they do not follow a change of .maxHp in the
// rows. Slot 2, the mender's own, is not tested.
constexpr Rule kRules26[] = {
    {.when = {EnemyHpBelow(0, 18000)}, .band = {.skill = 156, .aim = Aim::ally, .slot = 0}},
    {.when = {EnemyHpBelow(1, 6000)}, .band = {.skill = 156, .aim = Aim::ally, .slot = 1}},
    {.when = {EnemyHpBelow(3, 6000)}, .band = {.skill = 156, .aim = Aim::ally, .slot = 3}},
    {.bands = kBands26},
};
constexpr Chain kChain26 = {.steps = kActionRoll, .rules = kRules26};

constexpr Band kBands27[] = {{.below = 40, .skill = 0, .aim = Aim::pick},
                             {.below = 70, .skill = 111, .aim = Aim::pick},
                             {.skill = 160, .aim = Aim::pick}};
// Mirrors the first rule of 25, which watches the mnd of slot 2 where this one watches its def.
// While that value is under 50 the band table is not used at all.
constexpr Rule kRules27[] = {
    {.when = {BuffBelow(2, BuffIndex::def, 50)}, .band = {.skill = 159, .aim = Aim::ally, .slot = 2}},
    {.bands = kBands27},
};
constexpr Chain kChain27 = {.steps = kActionRoll, .rules = kRules27};

// 28: a three-step cycle without a roll; each step moves the cycle on before its target roll, so an
// empty target hands the turn to the next step.
constexpr Rule kRules28[] = {
    {.when = {WorkIs(3, 0)}, .before = {SetWork(3, 1)}, .band = {.skill = 144}},
    {.when = {WorkIs(3, 1)}, .before = {SetWork(3, 2)}, .band = {.skill = 104, .aim = Aim::pick}},
    {.when = {WorkIs(3, 2)}, .before = {SetWork(3, 0)}, .band = {.skill = 115, .aim = Aim::pick}},
};
// No rule is unconditional, so work 3 has to stay within 0, 1 and 2 for a rule to fit. The values
// run 0, 1, 2 and back to 0, giving skills 144, 104 and 115.
constexpr Chain kChain28 = {.rules = kRules28};

// 29: a second roll q (kept nowhere) every pass; q 0-69 at 15000 HP or more is skill 134 on W, whose
// empty target falls through to the table.
constexpr Band kBands29[] = {
    {.below = 15, .skill = 134, .aim = Aim::pick}, {.below = 60, .skill = 135}, {.skill = 136}};
// The limit of 15000 is half of the 30000 HP in the row. At 20000 HP, q 40 leads to skill 134 at
// once, while q 85 leaves the choice to the table, where an action roll of 50 gives skill 135.
// Under 15000 HP the table decides whatever q is, and skill 134 is left with the rolls under 15.
constexpr Rule kRules29[] = {
    {.when = {Chance(70), HpAtLeast(15000)},
     .band = {.skill = 134, .aim = Aim::pick, .onEmpty = OnEmpty::fall}},
    {.bands = kBands29},
};
constexpr Chain kChain29 = {.steps = kActionRoll, .rules = kRules29};

// clang-format off
// 20 to 23, the four dolls of fixed battles 6 to 9, share one statistics block.
constexpr EnemyRow kEmberDoll =
    {.id = 20, .name = "Ember Doll", .image = "img/Enemy_BOSS_EmberDoll.png",
     .level = 15, .maxHp = 150, .atk = 66, .def = 30, .mag = 4, .mnd = 30, .spd = 90, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 4, .paralysis = 4,
     .debuff = 4, .exp = 3, .skillPoints = 3, .dropItem = 255, .dropRate = 0, .chain = &kChainDolls};

constexpr EnemyRow kRows[] = {
    {.id = 10, .name = "Rust Crab", .image = "img/Enemy_2F_RustCrab.png",
     .level = 6, .maxHp = 500, .atk = 174, .def = 80, .mag = 4, .mnd = 40, .spd = 96, .heat = 75,
     .cold = 150, .wind = 100, .nature = 100, .mystic = 100, .spirit = 75, .poison = 20, .paralysis = 5,
     .debuff = 10, .exp = 16, .skillPoints = 12, .dropItem = 255, .dropRate = 0, .chain = &kChain10},
    {.id = 11, .name = "Cutter Eel", .image = "img/Enemy_2F_CutterEel.png",
     .level = 8, .maxHp = 320, .atk = 232, .def = 20, .mag = 4, .mnd = 20, .spd = 102, .heat = 75,
     .cold = 150, .wind = 100, .nature = 100, .mystic = 150, .spirit = 75, .poison = 30, .paralysis = 30,
     .debuff = 1, .exp = 20, .skillPoints = 14, .dropItem = 4, .dropRate = 35, .chain = &kChain11},
    {.id = 12, .name = "Stone Turtle", .image = "img/Enemy_2F_StoneTurtle.png",
     .level = 6, .maxHp = 300, .atk = 148, .def = 600, .mag = 4, .mnd = 120, .spd = 82, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 30, .paralysis = 30,
     .debuff = 30, .exp = 18, .skillPoints = 16, .dropItem = 16, .dropRate = 40, .chain = &kChain12},
    {.id = 13, .name = "Salt Bat", .image = "img/Enemy_2F_SaltBat.png",
     .level = 7, .maxHp = 268, .atk = 128, .def = 40, .mag = 128, .mnd = 40, .spd = 110, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 75, .spirit = 100, .poison = 0, .paralysis = 0,
     .debuff = 0, .exp = 18, .skillPoints = 10, .dropItem = 32, .dropRate = 35, .chain = &kChain13},
    {.id = 14, .name = "Chill Slime", .image = "img/Enemy_2F_ChillSlime.png",
     .level = 6, .maxHp = 400, .atk = 40, .def = 120, .mag = 148, .mnd = 60, .spd = 96, .heat = 75,
     .cold = 200, .wind = 100, .nature = 100, .mystic = 150, .spirit = 75, .poison = 30, .paralysis = 20,
     .debuff = 10, .exp = 16, .skillPoints = 12, .dropItem = 52, .dropRate = 40, .chain = &kChain14},
    {.id = 15, .name = "Lantern Jelly", .image = "img/Enemy_2F_LanternJelly.png",
     .level = 8, .maxHp = 428, .atk = 60, .def = 40, .mag = 184, .mnd = 200, .spd = 88, .heat = 60,
     .cold = 200, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 15, .paralysis = 15,
     .debuff = 15, .exp = 16, .skillPoints = 20, .dropItem = 5, .dropRate = 20, .chain = &kChain15},
    {.id = 16, .name = "Salt Hauler", .image = "img/Enemy_2F_SaltHauler.png",
     .level = 10, .maxHp = 600, .atk = 194, .def = 200, .mag = 4, .mnd = 60, .spd = 78, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 75, .poison = 15, .paralysis = 0,
     .debuff = 15, .exp = 26, .skillPoints = 16, .dropItem = 12, .dropRate = 50, .chain = &kChain16},
    {.id = 17, .name = "Mist Wisp", .image = "img/Enemy_2F_MistWisp.png",
     .level = 10, .maxHp = 460, .atk = 4, .def = 60, .mag = 188, .mnd = 440, .spd = 104, .heat = 150,
     .cold = 150, .wind = 150, .nature = 150, .mystic = 150, .spirit = 150, .poison = 20, .paralysis = 20,
     .debuff = 20, .exp = 28, .skillPoints = 20, .dropItem = 20, .dropRate = 30, .chain = &kChain17},
    {.id = 18, .name = "Tide Priest", .image = "img/Enemy_BOSS_TidePriest.png",
     .level = 15, .maxHp = 8800, .atk = 160, .def = 160, .mag = 160, .mnd = 80, .spd = 90, .heat = 100,
     .cold = 200, .wind = 100, .nature = 100, .mystic = 125, .spirit = 75, .poison = 24, .paralysis = 24,
     .debuff = 16, .exp = 400, .skillPoints = 200, .dropItem = 255, .dropRate = 0, .chain = &kChain18},
    {.id = 19, .name = "Quarry Golem", .image = "img/Enemy_BOSS_QuarryGolem.png",
     .level = 15, .maxHp = 24000, .atk = 230, .def = 200, .mag = 40, .mnd = 100, .spd = 128, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 8, .paralysis = 16,
     .debuff = 8, .exp = 660, .skillPoints = 360, .dropItem = 54, .dropRate = 256, .chain = &kChain19},
    kEmberDoll,
    Twin(kEmberDoll, 21, "Frost Doll", "img/Enemy_BOSS_FrostDoll.png"),
    Twin(kEmberDoll, 22, "Gale Doll", "img/Enemy_BOSS_GaleDoll.png"),
    Twin(kEmberDoll, 23, "Moss Doll", "img/Enemy_BOSS_MossDoll.png"),
    {.id = 24, .name = "Drowned Captain", .image = "img/Enemy_BOSS_DrownedCaptain.png",
     .level = 18, .maxHp = 32000, .atk = 280, .def = 400, .mag = 380, .mnd = 400, .spd = 104, .heat = 150,
     .cold = 150, .wind = 150, .nature = 150, .mystic = 200, .spirit = 150, .poison = 4, .paralysis = 20,
     .death = 50, .debuff = 24, .exp = 2000, .skillPoints = 2400, .dropItem = 70, .dropRate = 256,
     .chain = &kChain24},
    {.id = 25, .name = "Drowned Chanter", .image = "img/Enemy_BOSS_DrownedChanter.png",
     .level = 15, .maxHp = 12800, .atk = 80, .def = 200, .mag = 300, .mnd = 1600, .spd = 90, .heat = 150,
     .cold = 150, .wind = 150, .nature = 150, .mystic = 150, .spirit = 150, .poison = 0, .paralysis = 50,
     .death = 50, .debuff = 0, .exp = 0, .skillPoints = 0, .dropItem = 255, .dropRate = 0,
     .chain = &kChain25},
    {.id = 26, .name = "Drowned Mender", .image = "img/Enemy_BOSS_DrownedMender.png",
     .level = 15, .maxHp = 12800, .atk = 100, .def = 1600, .mag = 320, .mnd = 1600, .spd = 90,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0,
     .paralysis = 50, .death = 50, .debuff = 50, .exp = 0, .skillPoints = 0, .dropItem = 255,
     .dropRate = 0, .chain = &kChain26},
    {.id = 27, .name = "Drowned Guard", .image = "img/Enemy_BOSS_DrownedGuard.png",
     .level = 15, .maxHp = 12800, .atk = 400, .def = 1600, .mag = 100, .mnd = 200, .spd = 90, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 50, .debuff = 50, .exp = 0, .skillPoints = 0, .dropItem = 255, .dropRate = 0,
     .chain = &kChain27},
    {.id = 28, .name = "Kiln Salamander", .image = "img/Enemy_BOSS_KilnSalamander.png",
     .level = 16, .maxHp = 24000, .atk = 370, .def = 400, .mag = 340, .mnd = 400, .spd = 136, .heat = 400,
     .cold = 40, .wind = 100, .nature = 100, .mystic = 200, .spirit = 100, .poison = 0, .paralysis = 12,
     .death = 30, .debuff = 16, .exp = 660, .skillPoints = 1000, .dropItem = 39, .dropRate = 1024,
     .chain = &kChain28},
    {.id = 29, .name = "Bell Wraith", .image = "img/Enemy_BOSS_BellWraith.png",
     .level = 15, .maxHp = 30000, .atk = 200, .def = 250, .mag = 320, .mnd = 500, .spd = 128, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 300, .spirit = 65, .poison = 0, .paralysis = 15,
     .death = 50, .debuff = 22, .exp = 1200, .skillPoints = 1500, .dropItem = 51, .dropRate = 1024,
     .chain = &kChain29},
};
// clang-format on

}  // namespace

// Hands the whole table to MakeRowEnemy with the id and the battle. The enemy comes back in a
// unique_ptr, so the caller owns it. An enemy added to this range needs only a row and a chain,
// with no change here.
std::unique_ptr<CEnemy> MakeEnemiesFloor02(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
