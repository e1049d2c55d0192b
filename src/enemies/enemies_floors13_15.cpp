// Enemies 112 to 135: the Sunken Streets of fathoms 13 to 15 and the bosses met there.
#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "enemies/enemy_chains_11_15.h"
#include "enemies/enemy_groups.h"

namespace {

// A turn counter in work[3], advanced at the start of every pass, then the action roll.
constexpr Step kCountThenRoll[] = {AddWork(3), Roll()};

// Both skills draw their slot from kPickEven, so the roll decides only which of the two is used: 0
// to 49 for skill 164, 50 to 99 for skill 165.
constexpr Band kBands112[] = {
    {.below = 50, .skill = 164, .aim = Aim::pick, .table = &kPickEven},
    {.below = 100, .skill = 165, .aim = Aim::pick, .table = &kPickEven},
};
constexpr Rule kRules112[] = {{.bands = kBands112}};
constexpr Chain kChain112 = {.steps = kActionRoll, .rules = kRules112};

// Skill 111 draws a slot and may need another pass when it is empty; skill 128 goes to the first
// member and draws nothing.
constexpr Band kBands114[] = {
    {.below = 50, .skill = 111, .aim = Aim::pick},
    {.below = 100, .skill = 128, .aim = Aim::first},
};
constexpr Rule kRules114[] = {{.bands = kBands114}};
constexpr Chain kChain114 = {.steps = kActionRoll, .rules = kRules114};

// Four equal quarters. The first two bands draw a slot, so an empty one sends the chain into a new
// pass with a new roll, where skills 102 and 167 can come up as well.
constexpr Band kBands115[] = {
    {.below = 25, .skill = 0, .aim = Aim::pick},
    {.below = 50, .skill = 163, .aim = Aim::pick},
    {.below = 75, .skill = 102},
    {.below = 100, .skill = 167},
};
constexpr Rule kRules115[] = {{.bands = kBands115}};
constexpr Chain kChain115 = {.steps = kActionRoll, .rules = kRules115};

// Skill 167 is named beside 162 for this crawler but has no share of the roll; 162 keeps 35 to 99.
constexpr Band kBands116[] = {
    {.below = 35, .skill = 161, .aim = Aim::pick},
    {.below = 100, .skill = 162},
};
constexpr Rule kRules116[] = {{.bands = kBands116}};
constexpr Chain kChain116 = {.steps = kActionRoll, .rules = kRules116};

constexpr Band kBands117[] = {
    {.below = 35, .skill = 102},
    {.below = 70, .skill = 168},
    {.below = 100, .skill = 162},
};
constexpr Rule kRules117[] = {{.bands = kBands117}};
constexpr Chain kChain117 = {.steps = kActionRoll, .rules = kRules117};

constexpr Band kBands119[] = {
    {.below = 50, .skill = 301},
    {.below = 75, .skill = 177},
    {.below = 100, .skill = 140},
};
constexpr Rule kRules119[] = {{.bands = kBands119}};
constexpr Chain kChain119 = {.steps = kActionRoll, .rules = kRules119};

constexpr Band kBands120[] = {
    {.below = 50, .skill = 0, .aim = Aim::pick},
    {.below = 100, .skill = 104, .aim = Aim::pick},
};
constexpr Rule kRules120[] = {{.bands = kBands120}};
constexpr Chain kChain120 = {.steps = kActionRoll, .rules = kRules120};

// The shares are 40, 20 and 40: rolls 0 to 39 give skill 173, 40 to 59 skill 166 and 60 to 99
// skill 301. To widen one band, move the limit it shares with its neighbour.
constexpr Band kBands122[] = {
    {.below = 40, .skill = 173, .aim = Aim::front},
    {.below = 60, .skill = 166, .aim = Aim::front},
    {.below = 100, .skill = 301, .aim = Aim::front},
};
constexpr Rule kRules122[] = {{.bands = kBands122}};
constexpr Chain kChain122 = {.steps = kActionRoll, .rules = kRules122};

// The sigil knight's bands are "at most": rolls 0 to 30, 31 to 60, 61 to 99.
constexpr Band kBands123[] = {
    {.below = 31, .skill = 0, .aim = Aim::pick},
    {.below = 61, .skill = 169, .aim = Aim::pick},
    {.below = 100, .skill = 333, .aim = Aim::front},
};
constexpr Rule kRules123[] = {{.bands = kBands123}};
constexpr Chain kChain123 = {.steps = kActionRoll, .rules = kRules123};

// Five equal bands of 20. Only the first draws a slot; the other four aim at the front.
constexpr Band kBands124[] = {
    {.below = 20, .skill = 170, .aim = Aim::pick},   {.below = 40, .skill = 113, .aim = Aim::front},
    {.below = 60, .skill = 301, .aim = Aim::front},  {.below = 80, .skill = 173, .aim = Aim::front},
    {.below = 100, .skill = 180, .aim = Aim::front},
};
constexpr Rule kRules124[] = {{.bands = kBands124}};
constexpr Chain kChain124 = {.steps = kActionRoll, .rules = kRules124};

// 125: three steps by work[3] mod 3, the first turn a step-1 turn. Skill 156 aims at its own side:
// targetSlot 0 is the regent's own slot.
constexpr Band kStep1Of125[] = {
    {.below = 15, .skill = 129, .aim = Aim::front}, {.below = 30, .skill = 124, .aim = Aim::front},
    {.below = 45, .skill = 152, .aim = Aim::front}, {.below = 60, .skill = 153, .aim = Aim::front},
    {.below = 80, .skill = 154, .aim = Aim::front}, {.below = 100, .skill = 155, .aim = Aim::front},
};
// Three rolls in four give skill 157, the rest skill 156. The second names slot 0 by number and
// does not look for the regent, so the table relies on the regent standing there.
constexpr Band kStep2Of125[] = {
    {.below = 75, .skill = 157, .aim = Aim::pick, .table = &kPickEven},
    {.below = 100, .skill = 156, .aim = Aim::ally, .slot = 0},
};
constexpr Band kStep0Of125[] = {
    {.below = 50, .skill = 111, .aim = Aim::pick},
    {.below = 100, .skill = 160, .aim = Aim::pick},
};
// The last rule has no condition and serves the remainder 0, the only one the two before it leave.
// Since the counter moves with each pass, an empty pick also moves the cycle on: if pass 2 rolls
// skill 157 and finds no member, pass 3 follows in the same turn and reads the step-0 table.
constexpr Rule kRules125[] = {
    {.when = {WorkModIs(3, 3, 1)}, .bands = kStep1Of125},
    {.when = {WorkModIs(3, 3, 2)}, .bands = kStep2Of125},
    {.bands = kStep0Of125},
};
// The count is raised before the rules read it, which is why the first pass sees 1 and opens with
// the step-1 table. Passes 1, 2, 3 and 4 give steps 1, 2, 0 and 1.
constexpr Chain kChain125 = {.steps = kCountThenRoll, .rules = kRules125};

// 126: skill 332 on the first pass; every third pass a table by HP (above 250,000 or not). A skill-329
// pick on an empty slot goes on to the common table with the same roll, which for rolls below 33 is
// the third rule here.
constexpr Band kCommon126[] = {
    {.below = 20, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 40, .skill = 334, .aim = Aim::front},
    {.below = 60, .skill = 113, .aim = Aim::front},
    {.below = 80, .skill = 155, .aim = Aim::front},
    {.below = 100, .skill = 198, .aim = Aim::front},
};
// The table stops at 33 on purpose of its rule: rolls from 33 up find no band here and go on to
// the later rules. Falling on an empty slot keeps the present roll and count; a new pass would
// raise the count, say from 3 to 4, and lose the third-pass tables.
constexpr Band kHigh329[] = {
    {.below = 33, .skill = 329, .aim = Aim::pick, .table = &kPickEven, .onEmpty = OnEmpty::fall}};
// Rolls below 33 have been dealt with by the rules ahead of this table, so its first band in
// effect covers 33 to 65 and its second 66 to 99.
constexpr Band kHighRest126[] = {
    {.below = 66, .skill = 330, .aim = Aim::front},
    {.below = 100, .skill = 331, .aim = Aim::front},
};
// Here the three skills share the roll 33, 33 and 34. There is no pick in this table, so it needs
// no fallback for an empty slot.
constexpr Band kLow126[] = {
    {.below = 33, .skill = 330, .aim = Aim::front},
    {.below = 66, .skill = 331, .aim = Aim::front},
    {.below = 100, .skill = 332, .aim = Aim::front},
};
// work[2] holds the roll. On pass 3 with more than 250,000 HP, a roll of 25 tries skill 329; if
// its slot is empty, the third rule reads the common table with the same 25 and gives skill 334.
// That rule must stand before kHighRest126, whose first band would otherwise take the 25 for skill
// 330. The HP tests are left out of the fifth rule because higher HP has been served by then.
constexpr Rule kRules126[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 332, .aim = Aim::front}},
    {.when = {WorkMultipleOf(3, 3), HpAtLeast(250001)}, .bands = kHigh329},
    {.when = {WorkMultipleOf(3, 3), HpAtLeast(250001), WorkAtMost(2, 32)}, .bands = kCommon126},
    {.when = {WorkMultipleOf(3, 3), HpAtLeast(250001)}, .bands = kHighRest126},
    {.when = {WorkMultipleOf(3, 3)}, .bands = kLow126},
    {.bands = kCommon126},
};
constexpr Chain kChain126 = {.steps = kCountThenRoll, .rules = kRules126};

constexpr Band kBands127[] = {
    {.below = 30, .skill = 335, .aim = Aim::pick},
    {.below = 60, .skill = 111, .aim = Aim::pick},
    {.below = 80, .skill = 333, .aim = Aim::front},
    {.below = 100, .skill = 177, .aim = Aim::front},
};
constexpr Rule kRules127[] = {{.bands = kBands127}};
constexpr Chain kChain127 = {.steps = kActionRoll, .rules = kRules127};

// 128: a nine-step cycle counted by passes: 336 on steps 1, 2, 4, 5, 7, 8; an HP table (above 200,000
// or not) on steps 3 and 6 and another on step 0.
constexpr Band kStep0High128[] = {
    {.below = 50, .skill = 337, .aim = Aim::pick},
    {.below = 100, .skill = 338, .aim = Aim::front},
};
// Compared with the high table, skills 337 and 338 drop from 50 in 100 to 25 each, and skill 339
// takes the half that is freed.
constexpr Band kStep0Low128[] = {
    {.below = 25, .skill = 337, .aim = Aim::pick},
    {.below = 50, .skill = 338, .aim = Aim::front},
    {.below = 100, .skill = 339, .aim = Aim::front},
};
constexpr Band kStep3High128[] = {
    {.below = 30, .skill = 140, .aim = Aim::front},
    {.below = 60, .skill = 142, .aim = Aim::front},
    {.below = 90, .skill = 129, .aim = Aim::front},
    {.below = 100, .skill = 150, .aim = Aim::front},
};
// Replaces the first three skills of the high table and keeps its limits, so rolls 90 to 99 give
// skill 150 at either HP level.
constexpr Band kStep3Low128[] = {
    {.below = 30, .skill = 199, .aim = Aim::front},
    {.below = 60, .skill = 198, .aim = Aim::front},
    {.below = 90, .skill = 144, .aim = Aim::front},
    {.below = 100, .skill = 150, .aim = Aim::front},
};
// The later rules lean on the earlier ones. Remainders 1 and 2 are gone after the first two, so
// what passes the step-0 rules can only be step 3 or 6, and the last two need test nothing but HP.
// On pass 9 with exactly 200,000 HP the low step-0 table is used. An empty pick for skill 336 on
// pass 2 leads to pass 3, and so to an HP table, within the same turn.
constexpr Rule kRules128[] = {
    {.when = {WorkModIs(3, 3, 1)}, .band = {.skill = 336, .aim = Aim::pick}},
    {.when = {WorkModIs(3, 3, 2)}, .band = {.skill = 336, .aim = Aim::pick}},
    {.when = {WorkModIs(3, 9, 0), HpAtLeast(200001)}, .bands = kStep0High128},
    {.when = {WorkModIs(3, 9, 0)}, .bands = kStep0Low128},
    {.when = {HpAtLeast(200001)}, .bands = kStep3High128},
    {.bands = kStep3Low128},
};
constexpr Chain kChain128 = {.steps = kCountThenRoll, .rules = kRules128};

// 129, the furnace leviathan: 12,000 HP back at the start of each turn, skill 344 on its first pass.
// Once below 700,000 HP, skill 345 opens its second phase, which clears its own modifiers and
// ailments; from then on every turn is skill 343, which quickens it by 24.
constexpr int kSabineSlot = 0;  // the fixed battle places it in enemy slot 0
// Kept apart from the steps below because those run again for each pass. Placed there, the HP
// would be paid out a second time whenever a pick found an empty slot.
constexpr Step kTurn129[] = {Regenerate(12000)};
// The rules read both values, so both are set first. work[3] only grows in this chain, which lets
// the test for 1 hold on a single pass.
constexpr Step kSteps129[] = {Roll(), AddWork(3)};
// Applied after skill 345. HP is set, not reduced: whether 650,000 or 50,000 is left, it becomes
// 80,000. Speed is likewise set to 240, whatever it was, and the gains of 24 build on that: 264
// after the first skill 343, 288 after the second. The modifiers and ailments are cleared by slot
// number and not through the enemy itself, so in another slot this would clear a neighbour's.
constexpr Effect kSecondPhase129[] = {
    SetStat(&CEnemy::hp, 80000),
    SetAilmentResist(kAilmentParalysis, 50),
    SetStat(&CEnemy::debuffResist, 50),
    SetBuffs(kSabineSlot, BuffIndex::atk, BuffIndex::eva, 0),
    SetAilments(kSabineSlot, kAilmentPoison, kAilmentStatLowering, 0),
    SetStat(&CEnemy::spd, 240),
};

// Slowed (its speed modifier at -15 or below) while a front member has neither attack nor magic
// lowered.
bool SlowedWhileThePartyIsStrong(const CEnemy& e) {
    // The null test must come first, as the modifier is read through the battle. A modifier of -15
    // goes on to the party check; -14 ends here with false.
    if (e.battle == nullptr || e.battle->enemyBuff[kSabineSlot][BuffIndex::spd] > -15) return false;
    // One matching member is enough. Empty slots are passed over so that their modifiers cannot
    // count. A modifier of 0 is not lowered, but both must pass: attack at -5 and magic at +10
    // does not match.
    for (int k = 0; k < 4; ++k) {
        if (FrontSlotOccupied(e, k) && e.battle->partyBuff[k][BuffIndex::atk] >= 0 &&
            e.battle->partyBuff[k][BuffIndex::mag] >= 0) {
            return true;
        }
    }
    // Reached when each member in front has attack or magic lowered, and also when the front holds
    // no one.
    return false;
}

// The shares are 20, 10, 20, 20, 20 and 10. Skills 340 and 128 draw a slot, and an empty one
// brings a new roll.
constexpr Band kBands129[] = {
    {.below = 20, .skill = 340, .aim = Aim::pick},  {.below = 30, .skill = 341, .aim = Aim::front},
    {.below = 50, .skill = 342, .aim = Aim::front}, {.below = 70, .skill = 132, .aim = Aim::front},
    {.below = 90, .skill = 128, .aim = Aim::pick},  {.below = 100, .skill = 129, .aim = Aim::front},
};
// The opening comes first, so even with HP already below 700,000 the second phase waits for the
// next pass. work[4] then goes from 0 to 1 and is never set back, which keeps skill 345 to one use
// and shuts off the two rules below skill 343. Before that phase, the slowed test makes skill 341
// certain, where the table gives it only rolls 20 to 29.
constexpr Rule kRules129[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 344, .aim = Aim::ally, .slot = kSabineSlot}},
    {.when = {HpBelow(700000), WorkIs(4, 0)},
     .band = {.skill = 345,
              .aim = Aim::ally,
              .slot = kSabineSlot,
              .after = {SetWork(4, 1), Also(kSecondPhase129)}}},
    {.when = {WorkIs(4, 1)}, .band = {.skill = 343, .aim = Aim::front, .after = {AddStat(&CEnemy::spd, 24)}}},
    {.when = {Holds(SlowedWhileThePartyIsStrong)}, .band = {.skill = 341, .aim = Aim::front}},
    {.bands = kBands129},
};
constexpr Chain kChain129 = {.turnSteps = kTurn129, .steps = kSteps129, .rules = kRules129};

// 130 and 132 use one skill on the slot of their latest pick (work[0]); an empty one gives way to the
// first member standing.
constexpr Band kBands130[] = {
    {.below = 20, .skill = 111, .aim = Aim::pick, .table = &kPick45},
    {.below = 40, .skill = 127, .aim = Aim::pick, .table = &kPick45},
    {.below = 60, .skill = 160, .aim = Aim::pick, .table = &kPick45},
    {.below = 80, .skill = 302, .aim = Aim::pick, .table = &kPick45},
    {.below = 100, .skill = 333, .aim = Aim::last},
};
// A roll of 80 or more draws no slot of its own. If skill 111 last picked slot 2 and the next roll
// is 85, skill 333 goes to slot 2 as well, provided a member still stands there.
constexpr Rule kRules130[] = {{.bands = kBands130}};
constexpr Chain kChain130 = {.steps = kActionRoll, .rules = kRules130};

constexpr Band kBands131[] = {
    {.below = 40, .skill = 154, .aim = Aim::front},
    {.below = 80, .skill = 112},
    {.below = 100, .skill = 113},
};
constexpr Rule kRules131[] = {{.bands = kBands131}};
constexpr Chain kChain131 = {.steps = kActionRoll, .rules = kRules131};

constexpr Band kBands132[] = {
    {.below = 40, .skill = 0, .aim = Aim::pick},
    {.below = 75, .skill = 302, .aim = Aim::pick},
    {.below = 100, .skill = 303, .aim = Aim::last},
};
// Skills 0 and 302 renew the remembered slot with their picks; skill 303, on rolls 75 to 99,
// reuses it.
constexpr Rule kRules132[] = {{.bands = kBands132}};
constexpr Chain kChain132 = {.steps = kActionRoll, .rules = kRules132};

// 133 counts the enemies present into work[3]; alone it uses skill 354 every turn.
constexpr Step kSteps133[] = {Roll(), CountEnemies(3)};
constexpr Band kBands133[] = {
    {.below = 50, .skill = 150, .aim = Aim::front},
    {.below = 100, .skill = 138, .aim = Aim::front},
};
// The count includes the shell itself, so 1 means that no other enemy is left. The test looks like
// the first-pass test of other chains, but work[3] is counted afresh here on each pass: the shell
// changes to skill 354 as soon as it is alone and returns to the table if another enemy appears.
constexpr Rule kRules133[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 354, .aim = Aim::front}},
    {.bands = kBands133},
};
constexpr Chain kChain133 = {.steps = kSteps133, .rules = kRules133};

// 134 uses 132 and 181 only while the slot of its latest pick holds a member.
constexpr Band kBands134[] = {
    {.below = 33, .skill = 128, .aim = Aim::pick},
    {.below = 66, .skill = 132, .needsLastMember = true},
    {.below = 100, .skill = 181, .needsLastMember = true},
};
// Only skill 128 draws a slot in this chain, so it chooses the slot that the other two bands
// depend on. Once that member is gone, skills 132 and 181 stay out of use until skill 128 picks an
// occupied slot or the old one is filled again.
constexpr Rule kRules134[] = {{.bands = kBands134}};
constexpr Chain kChain134 = {.steps = kActionRoll, .rules = kRules134};

// 135: skill 347 on the first pass; a plain attack whose pick finds an empty slot is followed at once
// by a second pick for skill 104.
constexpr Band kBands135[] = {
    {.below = 50, .skill = 0, .aim = Aim::pick, .onEmpty = OnEmpty::fall},
    {.below = 100, .skill = 104, .aim = Aim::pick},
};
// The opening rule acts on pass 1 only, as the count is raised before each reading. In the table,
// a roll of 30 first tries skill 0; if the slot is empty, the search goes on to the next band,
// whose limit of 100 also admits 30, and skill 104 draws again. Without the fall, the chain would
// start a new pass with a new roll, which could choose skill 0 again.
constexpr Rule kRules135[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 347, .aim = Aim::ally, .slot = 0}},
    {.bands = kBands135},
};
constexpr Chain kChain135 = {.steps = kCountThenRoll, .rules = kRules135};

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 112, .name = "Vine Strangler", .image = "img/Enemy_13F_VineStrangler.png",
     .level = 58, .maxHp = 14800, .atk = 1460, .def = 1300, .mnd = 2000, .spd = 150, .heat = 80,
     .cold = 80, .wind = 100, .nature = 200, .mystic = 125, .spirit = 125, .poison = 16, .paralysis = 16,
     .death = 8, .debuff = 8, .exp = 388, .skillPoints = 232, .dropItem = 57, .dropRate = 20,
     .chain = &kChain112},
    {.id = 113, .name = "Rusted Sentinel", .image = "img/Enemy_13F_RustedSentinel.png",
     .level = 58, .maxHp = 20000, .atk = 1680, .def = 3000, .mag = 10, .mnd = 1300, .spd = 120,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 60, .spirit = 60, .poison = 8,
     .paralysis = 8, .death = 8, .debuff = 8, .exp = 466, .skillPoints = 280, .dropItem = 71,
     .dropRate = 5, .chain = &kChainWardens},
    {.id = 114, .name = "Gloom Ray", .image = "img/Enemy_13F_GloomRay.png",
     .level = 58, .maxHp = 10000, .atk = 2000, .def = 1000, .mnd = 1000, .spd = 180, .heat = 60,
     .cold = 75, .wind = 200, .nature = 150, .mystic = 100, .spirit = 100, .poison = 8, .death = 8,
     .debuff = 50, .exp = 440, .skillPoints = 280, .dropItem = 30, .dropRate = 30, .chain = &kChain114},
    {.id = 115, .name = "Gemback Toad", .image = "img/Enemy_13F_GembackToad.png",
     .level = 16, .maxHp = 22000, .atk = 1600, .def = 1800, .mag = 1740, .mnd = 1800, .spd = 108,
     .heat = 50, .cold = 75, .wind = 100, .nature = 300, .mystic = 100, .spirit = 100, .poison = 25,
     .paralysis = 25, .death = 10, .debuff = 10, .exp = 392, .skillPoints = 300, .dropItem = 26,
     .dropRate = 25, .chain = &kChain115},
    {.id = 116, .name = "Thorn Crawler", .image = "img/Enemy_13F_ThornCrawler.png",
     .level = 58, .maxHp = 15000, .atk = 1400, .def = 1500, .mnd = 1500, .spd = 152, .heat = 50,
     .cold = 80, .wind = 150, .nature = 200, .mystic = 100, .spirit = 100, .poison = 20, .paralysis = 50,
     .debuff = 10, .exp = 412, .skillPoints = 240, .dropItem = 48, .dropRate = 40, .chain = &kChain116},
    {.id = 117, .name = "Bloom Witch", .image = "img/Enemy_13F_BloomWitch.png",
     .level = 58, .maxHp = 15800, .atk = 1800, .def = 1300, .mag = 1680, .mnd = 3900, .spd = 128,
     .heat = 50, .cold = 80, .wind = 100, .nature = 300, .mystic = 130, .spirit = 100, .poison = 20,
     .paralysis = 20, .exp = 400, .skillPoints = 318, .dropItem = 44, .dropRate = 8, .chain = &kChain117},
    {.id = 118, .name = "Frost Brute", .image = "img/Enemy_14F_FrostBrute.png",
     .level = 62, .maxHp = 24000, .atk = 2700, .def = 2800, .mnd = 1400, .spd = 132, .heat = 60,
     .cold = 200, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .exp = 500,
     .skillPoints = 360, .dropItem = 14, .dropRate = 30, .chain = &kChainPlainAttacker},
    {.id = 119, .name = "Bell Choir Ghost", .image = "img/Enemy_14F_BellChoirGhost.png",
     .level = 62, .maxHp = 20000, .atk = 10, .def = 1500, .mag = 1880, .mnd = 5200, .spd = 148,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .exp = 540,
     .skillPoints = 400, .dropItem = 22, .dropRate = 30, .chain = &kChain119},
    {.id = 120, .name = "Bulwark Tortoise", .image = "img/Enemy_14F_BulwarkTortoise.png",
     .level = 62, .maxHp = 16000, .atk = 1900, .def = 12000, .mnd = 1400, .spd = 116, .heat = 100,
     .cold = 150, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .exp = 480,
     .skillPoints = 400, .dropItem = 18, .dropRate = 35, .chain = &kChain120},
    {.id = 121, .name = "Drowned Ogre", .image = "img/Enemy_14F_DrownedOgre.png",
     .level = 64, .maxHp = 66000, .atk = 4000, .def = 1400, .mnd = 1400, .spd = 84, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 50, .paralysis = 50,
     .death = 50, .exp = 560, .skillPoints = 200, .dropItem = 60, .dropRate = 30,
     .chain = &kChainPlainAttacker},
    {.id = 122, .name = "Mirror Wraith", .image = "img/Enemy_14F_MirrorWraith.png",
     .level = 62, .maxHp = 20000, .atk = 10, .mag = 1880, .mnd = 12000, .spd = 100, .heat = 100,
     .cold = 200, .wind = 200, .nature = 200, .mystic = 200, .spirit = 100, .poison = 50, .death = 50,
     .debuff = 50, .exp = 500, .skillPoints = 500, .dropItem = 70, .dropRate = 10, .chain = &kChain122},
    {.id = 123, .name = "Sigil Knight", .image = "img/Enemy_14F_SigilKnight.png",
     .level = 62, .maxHp = 28000, .atk = 1980, .def = 2800, .mag = 1980, .mnd = 2800, .spd = 152,
     .heat = 200, .cold = 200, .wind = 200, .nature = 200, .mystic = 50, .spirit = 50, .poison = 20,
     .paralysis = 5, .death = 20, .debuff = 10, .exp = 480, .skillPoints = 400, .dropItem = 255,
     .chain = &kChain123},
    {.id = 124, .name = "Archivist of Circles", .image = "img/Enemy_BOSS_ArchivistOfCircles.png",
     .level = 60, .maxHp = 240000, .def = 3000, .mag = 2180, .mnd = 8000, .spd = 168, .heat = 125,
     .cold = 125, .wind = 125, .nature = 125, .mystic = 200, .spirit = 60, .poison = 12, .paralysis = 18,
     .death = 50, .debuff = 18, .exp = 18000, .skillPoints = 12000, .dropItem = 62, .dropRate = 256,
     .chain = &kChain124},
    {.id = 125, .name = "Storm Regent", .image = "img/Enemy_BOSS_StormRegent.png",
     .level = 64, .maxHp = 320000, .atk = 2800, .def = 3200, .mag = 2100, .mnd = 3200, .spd = 320,
     .heat = 160, .cold = 160, .wind = 65, .nature = 100, .mystic = 160, .spirit = 160, .poison = 12,
     .paralysis = 24, .death = 50, .debuff = 18, .exp = 25000, .skillPoints = 15000, .dropItem = 74,
     .dropRate = 256, .chain = &kChain125},
    {.id = 126, .name = "Weeping Binding", .image = "img/Enemy_BOSS_WeepingBinding.png",
     .level = 66, .maxHp = 500000, .atk = 1800, .def = 4000, .mag = 2300, .mnd = 12000, .spd = 228,
     .heat = 75, .cold = 200, .wind = 100, .nature = 100, .mystic = 75, .spirit = 600, .poison = 10,
     .paralysis = 24, .death = 50, .debuff = 20, .exp = 36000, .skillPoints = 20000, .dropItem = 78,
     .dropRate = 256, .chain = &kChain126},
    {.id = 127, .name = "Borrowed Face", .image = "img/Enemy_BOSS_BorrowedFace.png",
     .level = 60, .maxHp = 80000, .atk = 1800, .def = 6000, .mag = 1800, .mnd = 3000, .spd = 148,
     .heat = 60, .cold = 125, .wind = 125, .nature = 125, .mystic = 200, .spirit = 60, .poison = 10,
     .paralysis = 20, .death = 50, .debuff = 30, .exp = 1200, .skillPoints = 800, .dropItem = 255,
     .chain = &kChain127},
    {.id = 128, .name = "Binding Unmasked", .image = "img/Enemy_BOSS_BindingUnmasked.png",
     .level = 70, .maxHp = 400000, .atk = 2000, .def = 2800, .mag = 2300, .mnd = 4200, .spd = 280,
     .heat = 300, .cold = 60, .wind = 100, .nature = 100, .mystic = 70, .spirit = 300, .paralysis = 22,
     .death = 50, .debuff = 22, .exp = 36000, .skillPoints = 30000, .dropItem = 77, .dropRate = 256,
     .chain = &kChain128},
    {.id = 129, .name = "Sabine", .image = "img/Enemy_BOSS_Sabine.png",
     .level = 64, .maxHp = 1000000, .atk = 2500, .def = 3600, .mag = 2500, .mnd = 3600, .spd = 188,
     .heat = 500, .cold = 50, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 50,
     .paralysis = 24, .death = 50, .exp = 20000, .skillPoints = 20000, .dropItem = 40, .dropRate = 256,
     .chain = &kChain129},
    {.id = 130, .name = "Plaza Guardian", .image = "img/Enemy_15F_PlazaGuardian.png",
     .level = 65, .maxHp = 38000, .atk = 2200, .def = 4500, .mag = 10, .mnd = 1000, .spd = 110,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 200, .spirit = 200, .poison = 12,
     .paralysis = 12, .death = 8, .debuff = 12, .exp = 700, .skillPoints = 350, .dropItem = 71,
     .dropRate = 7, .chain = &kChain130},
    {.id = 131, .name = "Fountain Spirit", .image = "img/Enemy_15F_FountainSpirit.png",
     .level = 65, .maxHp = 28000, .def = 1500, .mag = 2000, .mnd = 6000, .spd = 152, .heat = 50,
     .cold = 200, .wind = 200, .nature = 200, .mystic = 500, .spirit = 50, .poison = 20, .death = 50,
     .exp = 620, .skillPoints = 360, .dropItem = 50, .dropRate = 40, .chain = &kChain131},
    {.id = 132, .name = "Drowned Duelist", .image = "img/Enemy_15F_DrownedDuelist.png",
     .level = 65, .maxHp = 34000, .atk = 2680, .def = 3000, .mag = 10, .mnd = 2000, .spd = 90,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 10,
     .paralysis = 20, .death = 24, .debuff = 10, .exp = 660, .skillPoints = 280, .dropItem = 14,
     .dropRate = 30, .chain = &kChain132},
    {.id = 133, .name = "Reliquary Shell", .image = "img/Enemy_15F_ReliquaryShell.png",
     .level = 65, .maxHp = 4000, .atk = 2000, .def = 24000, .mag = 2000, .mnd = 18000, .spd = 80,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 10,
     .paralysis = 50, .death = 12, .exp = 628, .skillPoints = 400, .dropItem = 18, .dropRate = 30,
     .chain = &kChain133},
    {.id = 134, .name = "Banner Wraith", .image = "img/Enemy_15F_BannerWraith.png",
     .level = 65, .maxHp = 26000, .atk = 2200, .def = 1500, .mag = 1400, .mnd = 1500, .spd = 174,
     .heat = 75, .cold = 75, .wind = 500, .nature = 100, .mystic = 100, .spirit = 500, .exp = 680,
     .skillPoints = 328, .dropItem = 34, .dropRate = 20, .chain = &kChain134},
    {.id = 135, .name = "Stone Idol", .image = "img/Enemy_15F_StoneIdol.png",
     .level = 65, .maxHp = 14000, .atk = 2500, .def = 100000, .mag = 100, .mnd = 1500, .spd = 100,
     .heat = 200, .cold = 100, .wind = 200, .nature = 200, .mystic = 200, .spirit = 200, .exp = 660,
     .skillPoints = 400, .dropItem = 19, .dropRate = 20, .chain = &kChain135},
};
// clang-format on

}  // namespace

// Serves ids 112 to 135 from this file's own kRows; the unnamed namespace keeps it apart from the
// table of the same name for floors 11 and 12. The caller owns the enemy that is returned, while
// the battle is passed as a plain pointer.
std::unique_ptr<CEnemy> MakeEnemiesFloors13To15(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
