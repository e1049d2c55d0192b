// Enemies 92 to 111: the Sunken Streets of fathoms 11 and 12 and the bosses met there.
#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "enemies/enemy_chains_11_15.h"
#include "enemies/enemy_groups.h"

namespace {

// Holds the stats and battle behaviour of enemies 92 to 111 as constant tables and builds one of
// them on request. An enemy's row points to a chain, which names the steps that run before a
// choice, usually a roll from 0 to 99, and then a list of rules. The rules are tried from the top;
// the first whose conditions hold and whose band fits the roll supplies the skill, the target and
// the changes made around it. What an enemy remembers between turns sits in its numbered work
// values, so rows can share a chain.
constexpr Band kBands93[] = {
    {.below = 50, .skill = 301, .aim = Aim::front},
    {.below = 100, .skill = 113, .aim = Aim::front},
};
// A rule without conditions applies whenever it is reached, so this one leaves the choice to the
// bands alone. The band limits are cumulative and the first one above the roll wins: 49 gives
// skill 301, 50 gives skill 113. They must rise and end at 100, or the highest rolls would find no
// band.
constexpr Rule kRules93[] = {{.bands = kBands93}};
constexpr Chain kChain93 = {.steps = kActionRoll, .rules = kRules93};

// The shares are 30, 30 and 40 in 100. Skills 169 and 170 both draw a slot, but 170 names its own
// pick table, so a change to the default weights would move 169 and not 170.
constexpr Band kBands94[] = {
    {.below = 30, .skill = 169, .aim = Aim::pick},
    {.below = 60, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 100, .skill = 154, .aim = Aim::front},
};
constexpr Rule kRules94[] = {{.bands = kBands94}};
constexpr Chain kChain94 = {.steps = kActionRoll, .rules = kRules94};

// 95 and 103.
constexpr Band kBands95[] = {
    {.below = 25, .skill = 0, .aim = Aim::pick},
    {.below = 60, .skill = 104, .aim = Aim::pick},
    {.below = 100, .skill = 199, .aim = Aim::front},
};
constexpr Rule kRules95[] = {{.bands = kBands95}};
// Rows 95 and 103 both point here, so a new limit or skill changes both golems. The chain keeps no
// counter; the roll alone decides: 0 to 24 gives skill 0, 25 to 59 skill 104 and 60 to 99 skill
// 199.
constexpr Chain kChain95 = {.steps = kActionRoll, .rules = kRules95};

constexpr Band kBands96[] = {
    {.below = 66, .skill = 0, .aim = Aim::pick, .table = &kPick45},
    {.below = 100, .skill = 180},
};
constexpr Rule kRules96[] = {{.bands = kBands96}};
constexpr Chain kChain96 = {.steps = kActionRoll, .rules = kRules96};

constexpr Band kBands97[] = {
    {.below = 33, .skill = 179, .aim = Aim::first},
    {.below = 66, .skill = 165, .aim = Aim::pick},
    {.below = 100, .skill = 112},
};
constexpr Rule kRules97[] = {{.bands = kBands97}};
constexpr Chain kChain97 = {.steps = kActionRoll, .rules = kRules97};

constexpr Band kBands98[] = {
    {.below = 50, .skill = 301},
    {.below = 75, .skill = 177},
    {.below = 100, .skill = 150},
};
constexpr Rule kRules98[] = {{.bands = kBands98}};
constexpr Chain kChain98 = {.steps = kActionRoll, .rules = kRules98};

constexpr Band kBands99[] = {
    {.below = 30, .skill = 0, .aim = Aim::pick},
    {.below = 60, .skill = 137, .aim = Aim::pick},
    {.below = 100, .skill = 132},
};
constexpr Rule kRules99[] = {{.bands = kBands99}};
constexpr Chain kChain99 = {.steps = kActionRoll, .rules = kRules99};

// Each of the three bands draws its target. A draw that lands on an empty slot does not cost the
// turn: the chain makes another pass with a new roll, which may choose another skill.
constexpr Band kBands100[] = {
    {.below = 30, .skill = 0, .aim = Aim::pick},
    {.below = 60, .skill = 111, .aim = Aim::pick},
    {.below = 100, .skill = 161, .aim = Aim::pick},
};
constexpr Rule kRules100[] = {{.bands = kBands100}};
constexpr Chain kChain100 = {.steps = kActionRoll, .rules = kRules100};

constexpr Band kBands101[] = {
    {.below = 35, .skill = 0, .aim = Aim::pick},
    {.below = 70, .skill = 303, .aim = Aim::front},
    {.below = 100, .skill = 302, .aim = Aim::first},
};
constexpr Rule kRules101[] = {{.bands = kBands101}};
constexpr Chain kChain101 = {.steps = kActionRoll, .rules = kRules101};

// 104, the fountain's old guard: work[3] counts, at the start of its turn, the lowered attack to
// evasion modifiers of the trio's three slots (an empty slot counts nothing; nothing in its turn
// changes them); work[4] marks the turn after its own guard (skill 123) for skill 312.
constexpr Step kTurn104[] = {CountLoweredBuffs(3, 0b0111)};
constexpr Band kBands104[] = {
    {.below = 25, .skill = 133, .aim = Aim::pick},
    {.below = 50, .skill = 308, .aim = Aim::front},
    {.below = 75, .skill = 310, .aim = Aim::front},
    {.below = 100, .skill = 311, .aim = Aim::front},
};
// The order sets the priorities. Three or more lowered modifiers bring skill 309 on slot 0 first,
// even in the turn after the guard; work[4] then stays at 1, and its rule gets its turn once the
// count is below three. The guard needs slot 1 filled, HP under 40,000 of 120,000 and a 10 in 100
// draw, and it sets the mark after skill 123.
constexpr Rule kRules104[] = {
    {.when = {WorkAtLeast(3, 3)}, .band = {.skill = 309, .aim = Aim::ally, .slot = 0}},
    {.when = {EnemyOut(1), Chance(40)}, .band = {.skill = 312, .aim = Aim::front}},
    {.when = {WorkIs(4, 1)}, .band = {.skill = 312, .aim = Aim::front, .after = {SetWork(4, 0)}}},
    {.when = {EnemyIn(1), HpBelow(40000), Chance(10)},
     .band = {.skill = 123, .aim = Aim::self, .after = {SetWork(4, 1)}}},
    {.bands = kBands104},
};
// The count is a turn step, taken once as the turn starts, while the roll is taken again for each
// pass. A second pass after an empty pick therefore has a new roll but the same work[3].
constexpr Chain kChain104 = {.turnSteps = kTurn104, .steps = kActionRoll, .rules = kRules104};

// 105, the fountain's maiden: heals the guard (slot 0) and the gargoyle (slot 2); work[3] marks the turn
// after its own guard.
constexpr Band kBands105[] = {
    {.below = 20, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 40, .skill = 165, .aim = Aim::first},
    {.below = 60, .skill = 313, .aim = Aim::pick},
    {.below = 80, .skill = 314, .aim = Aim::front},
    {.below = 100, .skill = 315, .aim = Aim::front},
};
// The mark is tested first so that skill 317 follows the guard directly. Both heals begin below
// two thirds of full HP: 80,000 of 120,000 and 120,000 of 180,000. With both allies that low, slot
// 0 is healed in 40 turns of 100 and slot 2 in 15, since its 25 in 100 draw is made only in the 60
// turns left over.
constexpr Rule kRules105[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 317, .aim = Aim::front, .after = {SetWork(3, 0)}}},
    {.when = {EnemyOut(0), Chance(40)}, .band = {.skill = 317, .aim = Aim::front}},
    {.when = {EnemyHpBelow(0, 80000), Chance(40)}, .band = {.skill = 316, .aim = Aim::ally, .slot = 0}},
    {.when = {EnemyHpBelow(2, 120000), Chance(25)}, .band = {.skill = 316, .aim = Aim::ally, .slot = 2}},
    {.when = {HpBelow(60000), Chance(10)},
     .band = {.skill = 123, .aim = Aim::self, .after = {SetWork(3, 1)}}},
    {.bands = kBands105},
};
constexpr Chain kChain105 = {.steps = kActionRoll, .rules = kRules105};

// 106, the fountain's gargoyle: work[3] counts passes (skill 196 on every eighth), work[4] marks its one
// guard, work[5] the turn after it.
constexpr Step kSteps106[] = {AddWork(3), Roll()};
// The shares are 35, 45, 5 and 15. Skill 194 picks a slot, and an empty one leads to another pass
// that also advances work[3], so the eighth pass can come before the eighth turn.
constexpr Band kBands106[] = {
    {.below = 35, .skill = 194, .aim = Aim::pick},
    {.below = 80, .skill = 192},
    {.below = 85, .skill = 150},
    {.below = 100, .skill = 195},
};
// The turn after the guard outranks the eighth pass: if the count reaches 8 in that turn, skill
// 193 is used, the next pass counts 9, and skill 196 waits until 16. No rule sets work[4] back to
// 0, which is what limits the guard to one use. work[5] is set with it and cleared by the first
// rule, so it covers a single turn.
constexpr Rule kRules106[] = {
    {.when = {WorkIs(5, 1)}, .band = {.skill = 193, .aim = Aim::front, .after = {SetWork(5, 0)}}},
    {.when = {WorkMultipleOf(3, 8)}, .band = {.skill = 196, .aim = Aim::self}},
    {.when = {HpBelow(40000), WorkIs(4, 0)},
     .band = {.skill = 123, .aim = Aim::self, .after = {SetWork(4, 1), SetWork(5, 1)}}},
    {.when = {EnemyOut(1), Chance(40)}, .band = {.skill = 193, .aim = Aim::front}},
    {.bands = kBands106},
};
constexpr Chain kChain106 = {.steps = kSteps106, .rules = kRules106};

// 107 and 110 draw no roll: work[3] is the step of a four-step cycle, advanced before the step acts,
// so a weighted pick that finds an empty slot moves the same turn on to the next step.
constexpr Rule kRules107[] = {
    {.when = {WorkIs(3, 0)}, .before = {SetWork(3, 1)}, .band = {.skill = 144}},
    {.when = {WorkIs(3, 1)}, .before = {SetWork(3, 2)}, .band = {.skill = 104, .aim = Aim::pick}},
    {.when = {WorkIs(3, 2)}, .before = {SetWork(3, 3)}, .band = {.skill = 111, .aim = Aim::pick}},
    {.when = {WorkIs(3, 3)}, .before = {SetWork(3, 0)}, .band = {.skill = 104, .aim = Aim::pick}},
};
// There is no closing rule without conditions. The four rules cover just the values 0 to 3, so
// work[3] must stay in that range for one to be found; each rule keeps it there by writing the
// next step's number.
constexpr Chain kChain107 = {.rules = kRules107};

// 108 changes into 109 (skill 321, aimed at itself) once its HP falls below 1,000,000.
constexpr Band kBands108[] = {
    {.below = 25, .skill = 140, .aim = Aim::front},
    {.below = 50, .skill = 322, .aim = Aim::front},
    {.below = 75, .skill = 199, .aim = Aim::front},
    {.below = 100, .skill = 324, .aim = Aim::front},
};
// The HP test has to stand before the table, or a roll would be answered first and the change
// would not come. At exactly 1,000,000 HP the table is still used. The rule sets no mark, so it
// holds for as long as HP stays below the limit.
constexpr Rule kRules108[] = {
    {.when = {HpBelow(1000000)}, .band = {.skill = 321, .aim = Aim::ally, .slot = 0}},
    {.bands = kBands108},
};
constexpr Chain kChain108 = {.steps = kActionRoll, .rules = kRules108};

// 109: work[3] counts phases, work[4] the turns of the running chain. Phase 4 mod 8 is a sweep chain
// (325 ... 326), phase 0 mod 8 a strike chain (327 on the first member); each runs 3 to 7 turns, a
// P(50) drawn on turns 3 to 6 deciding whether it goes on.
constexpr Band kGoesOn325 = {.skill = 325, .aim = Aim::front, .after = {AddWork(4)}};
// The two changes belong together. Without the step in work[3] the sweep chain would begin again
// at once. Without the reset of work[4], a count of 6 left over from a full sweep chain would make
// the next strike chain end on its first turn.
constexpr Band kEnds326 = {.skill = 326, .aim = Aim::front, .after = {SetWork(4, 0), AddWork(3)}};
constexpr Band kGoesOn327 = {.skill = 327, .aim = Aim::first, .after = {AddWork(4)}};
// Uses the same skill and target as kGoesOn327; only the changes to the counters tell the last
// strike from the ones before it.
constexpr Band kEnds327 = {.skill = 327, .aim = Aim::first, .after = {SetWork(4, 0), AddWork(3)}};
// Each band moves the phase on by one, whichever is rolled. Phases 1 to 3 and 5 to 7 are thus one
// table turn each, putting three such turns between one chain and the next.
constexpr Band kBands109[] = {
    {.below = 25, .skill = 319, .aim = Aim::front, .after = {AddWork(3)}},
    {.below = 50, .skill = 140, .aim = Aim::front, .after = {AddWork(3)}},
    {.below = 100, .skill = 324, .aim = Aim::front, .after = {AddWork(3)}},
};
// Within each group of three the order matters: two sure turns, then the draw, then the ending
// that catches a failed draw or a count of 6. A chain lasts 3 turns in 50 cases of 100, 4 in 25, 5
// in 12.5, and 6 or 7 in 6.25 each. The plain table comes last because it has no condition of its
// own.
constexpr Rule kRules109[] = {
    {.when = {WorkModIs(3, 8, 4), WorkAtMost(4, 1)}, .band = kGoesOn325},
    {.when = {WorkModIs(3, 8, 4), WorkAtMost(4, 5), Chance(50)}, .band = kGoesOn325},
    {.when = {WorkModIs(3, 8, 4)}, .band = kEnds326},
    {.when = {WorkModIs(3, 8, 0), WorkAtMost(4, 1)}, .band = kGoesOn327},
    {.when = {WorkModIs(3, 8, 0), WorkAtMost(4, 5), Chance(50)}, .band = kGoesOn327},
    {.when = {WorkModIs(3, 8, 0)}, .band = kEnds327},
    {.bands = kBands109},
};
constexpr Chain kChain109 = {.steps = kActionRoll, .rules = kRules109};

constexpr Band kBands111[] = {
    {.below = 25, .skill = 125, .aim = Aim::pick},
    {.below = 50, .skill = 166, .aim = Aim::front},
    {.below = 75, .skill = 155, .aim = Aim::front},
    {.below = 100, .skill = 138, .aim = Aim::front},
};
constexpr Rule kRules111[] = {{.bands = kBands111}};
constexpr Chain kChain111 = {.steps = kActionRoll, .rules = kRules111};

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 92, .name = "Street Warden", .image = "img/Enemy_11F_StreetWarden.png",
     .level = 42, .maxHp = 9800, .atk = 1240, .def = 2200, .mag = 10, .mnd = 1100, .spd = 108, .heat = 60,
     .cold = 60, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .exp = 266, .skillPoints = 220,
     .dropItem = 54, .dropRate = 25, .chain = &kChainWardens},
    {.id = 93, .name = "Circle Scribe", .image = "img/Enemy_11F_CircleScribe.png",
     .level = 42, .maxHp = 8000, .def = 1100, .mag = 1140, .mnd = 3300, .spd = 106, .heat = 125,
     .cold = 125, .wind = 125, .nature = 125, .mystic = 500, .spirit = 50, .death = 50, .exp = 248,
     .skillPoints = 200, .dropItem = 45, .dropRate = 10, .chain = &kChain93},
    {.id = 94, .name = "Lamplighter Ghost", .image = "img/Enemy_11F_LamplighterGhost.png",
     .level = 42, .maxHp = 7600, .def = 800, .mag = 1100, .mnd = 3300, .spd = 106, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 500, .spirit = 50, .death = 50, .exp = 240,
     .skillPoints = 212, .dropItem = 50, .dropRate = 30, .chain = &kChain94},
    {.id = 95, .name = "Cobble Golem", .image = "img/Enemy_11F_CobbleGolem.png",
     .level = 44, .maxHp = 9800, .atk = 1280, .def = 1650, .mag = 1280, .mnd = 1100, .spd = 100,
     .heat = 140, .cold = 140, .wind = 140, .nature = 140, .mystic = 140, .spirit = 140, .exp = 252,
     .skillPoints = 190, .dropItem = 18, .dropRate = 30, .chain = &kChain95},
    {.id = 96, .name = "Drowned Carthorse", .image = "img/Enemy_11F_DrownedCarthorse.png",
     .level = 44, .maxHp = 14800, .atk = 1780, .def = 1100, .mag = 1080, .mnd = 1100, .spd = 68,
     .heat = 75, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 50, .death = 50,
     .exp = 280, .skillPoints = 162, .dropItem = 47, .dropRate = 40, .chain = &kChain96},
    {.id = 97, .name = "Gutter Lurker", .image = "img/Enemy_11F_GutterLurker.png",
     .level = 42, .maxHp = 4000, .atk = 1340, .def = 550, .mag = 1340, .mnd = 550, .spd = 144,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 75, .spirit = 50, .death = 50,
     .exp = 238, .skillPoints = 260, .dropItem = 34, .dropRate = 10, .chain = &kChain97},
    {.id = 98, .name = "Court Astrologer", .image = "img/Enemy_12F_CourtAstrologer.png",
     .level = 45, .maxHp = 8800, .atk = 10, .def = 1200, .mag = 1520, .mnd = 3600, .spd = 108,
     .heat = 140, .cold = 140, .wind = 140, .nature = 140, .mystic = 280, .spirit = 100, .exp = 320,
     .skillPoints = 300, .dropItem = 22, .dropRate = 25, .chain = &kChain98},
    {.id = 99, .name = "Weathervane Harpy", .image = "img/Enemy_12F_WeathervaneHarpy.png",
     .level = 45, .maxHp = 8400, .atk = 1440, .def = 1200, .mag = 640, .mnd = 1200, .spd = 114,
     .heat = 100, .cold = 100, .wind = 500, .nature = 150, .mystic = 100, .spirit = 100, .exp = 300,
     .skillPoints = 260, .dropItem = 30, .dropRate = 20, .chain = &kChain99},
    {.id = 100, .name = "Rime Hound", .image = "img/Enemy_12F_RimeHound.png",
     .level = 45, .maxHp = 6600, .atk = 1800, .def = 900, .mag = 640, .mnd = 900, .spd = 120, .heat = 50,
     .cold = 200, .wind = 100, .nature = 100, .mystic = 200, .spirit = 100, .death = 50, .exp = 308,
     .skillPoints = 212, .dropItem = 58, .dropRate = 20, .chain = &kChain100},
    {.id = 101, .name = "Shield Sentry", .image = "img/Enemy_12F_ShieldSentry.png",
     .level = 45, .maxHp = 12000, .atk = 1450, .def = 2400, .mnd = 1200, .spd = 108, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .exp = 308,
     .skillPoints = 212, .dropItem = 14, .dropRate = 25, .chain = &kChain101},
    {.id = 102, .name = "Alley Stalker", .image = "img/Enemy_12F_AlleyStalker.png",
     .level = 45, .maxHp = 6400, .atk = 1300, .def = 900, .mnd = 900, .spd = 240, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .exp = 280,
     .skillPoints = 300, .dropItem = 31, .dropRate = 10, .chain = &kChainPlainAttacker},
    {.id = 103, .name = "Belltower Golem", .image = "img/Enemy_12F_BelltowerGolem.png",
     .level = 45, .maxHp = 12800, .atk = 1480, .def = 1800, .mag = 1400, .mnd = 1200, .spd = 100,
     .heat = 140, .cold = 140, .wind = 140, .nature = 140, .mystic = 140, .spirit = 140, .exp = 300,
     .skillPoints = 300, .dropItem = 18, .dropRate = 30, .chain = &kChain95},
    {.id = 104, .name = "Fountain Guard", .image = "img/Enemy_BOSS_FountainGuard.png",
     .level = 55, .maxHp = 120000, .atk = 680, .def = 2400, .mag = 1240, .mnd = 2400, .spd = 144,
     .heat = 140, .cold = 140, .wind = 80, .nature = 80, .mystic = 140, .spirit = 140, .paralysis = 24,
     .death = 50, .exp = 30000, .skillPoints = 24000, .dropItem = 74, .dropRate = 50,
     .chain = &kChain104},
    {.id = 105, .name = "Fountain Maiden", .image = "img/Enemy_BOSS_FountainMaiden.png",
     .level = 55, .maxHp = 240000, .atk = 1080, .def = 2400, .mag = 1360, .mnd = 4800, .spd = 152,
     .heat = 65, .cold = 100, .wind = 100, .nature = 100, .mystic = 80, .spirit = 100, .poison = 10,
     .paralysis = 20, .death = 50, .dropItem = 75, .dropRate = 50, .chain = &kChain105},
    {.id = 106, .name = "Fountain Gargoyle", .image = "img/Enemy_BOSS_FountainGargoyle.png",
     .level = 55, .maxHp = 180000, .atk = 1000, .def = 4800, .mag = 1140, .mnd = 2400, .spd = 170,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 400, .spirit = 65, .death = 50,
     .dropItem = 61, .dropRate = 512, .chain = &kChain106},
    {.id = 107, .name = "Lantern Eel", .image = "img/Enemy_BOSS_LanternEel.png",
     .level = 35, .maxHp = 80000, .atk = 700, .def = 1400, .mag = 1140, .mnd = 700, .spd = 158,
     .heat = 400, .cold = 60, .wind = 100, .nature = 100, .mystic = 150, .spirit = 100, .paralysis = 24,
     .death = 50, .debuff = 20, .exp = 5000, .skillPoints = 4000, .dropItem = 39, .dropRate = 1024,
     .chain = &kChain107},
    {.id = 108, .name = "Sunken Colossus", .image = "img/Enemy_BOSS_SunkenColossus1.png",
     .level = 100, .maxHp = 1666666, .atk = 5500, .def = 15000, .mag = 5500, .mnd = 15000, .spd = 250,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 14,
     .paralysis = 24, .death = 50, .debuff = 20, .dropItem = 255, .chain = &kChain108},
    {.id = 109, .name = "Colossus Unbound", .image = "img/Enemy_BOSS_SunkenColossus2.png",
     .level = 140, .maxHp = 200000, .atk = 7500, .def = 12000, .mag = 7500, .mnd = 12000, .spd = 660,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 50,
     .paralysis = 50, .death = 50, .debuff = 50, .exp = 300000, .skillPoints = 200000, .dropItem = 255,
     .chain = &kChain109},
    {.id = 110, .name = "Coil of Spirits", .image = "img/Enemy_BOSS_LanternEel.png",
     .level = 45, .maxHp = 200000, .atk = 1300, .def = 3000, .mag = 2400, .mnd = 2400, .spd = 158,
     .heat = 400, .cold = 65, .wind = 100, .nature = 100, .mystic = 150, .spirit = 100, .paralysis = 24,
     .death = 50, .debuff = 20, .exp = 6600, .skillPoints = 4600, .dropItem = 39, .dropRate = 1024,
     .chain = &kChain107},
    {.id = 111, .name = "Drowned Foreman", .image = "img/Enemy_BOSS_DrownedForeman.png",
     .level = 12, .maxHp = 12000, .atk = 200, .def = 800, .mag = 240, .mnd = 800, .spd = 120, .heat = 75,
     .cold = 150, .wind = 150, .nature = 150, .mystic = 150, .spirit = 50, .poison = 10, .paralysis = 50,
     .death = 50, .debuff = 10, .skillPoints = 2000, .dropItem = 46, .dropRate = 1024,
     .chain = &kChain111},
};
// clang-format on

}  // namespace

// Looks up the id among the rows above, which cover 92 to 111, and builds that enemy for the given
// battle. The caller owns the result. A further enemy needs a row with an unused id and a chain
// defined before the table, since the row stores the chain's address.
std::unique_ptr<CEnemy> MakeEnemiesFloors11To12(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
