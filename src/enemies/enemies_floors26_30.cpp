// Enemies 245 to 270: creatures of the Cradle, fathoms 26 to 29, and the four Cradle sentinels that
// stand alone in fixed battles on the way down (fathoms 21 to 25).
#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// ---- Fathom 26: the Inverted Shore ----

constexpr Band kBands245[] = {
    {.below = 33, .skill = 115, .aim = Aim::pick, .table = &kPickEven},
    {.below = 66, .skill = 301, .aim = Aim::front},
    {.below = 100, .skill = 199, .aim = Aim::front},
};
// The bounds are cumulative and exclusive, and the first one above the roll wins: rolls 0 to 32
// give 115, 33 to 65 give 301, 66 to 99 give 199. Bounds must rise and the last must be 100, or
// some rolls would find no range. With no condition on the rule, the roll alone decides.
constexpr Rule kRules245[] = {{.bands = kBands245}};
// The steps run at each pass before the rules are read, so the roll is fresh when the ranges are
// compared with it. Row 245 holds this chain by address, which is why it is a constant at
// namespace scope and not a temporary.
constexpr Chain kChain245 = {.steps = kActionRoll, .rules = kRules245};

// Shared by the hound and the mirror brute of fathom 29.
constexpr Band kBands246[] = {
    {.below = 33, .skill = 163, .aim = Aim::pick},
    {.below = 66, .skill = 104, .aim = Aim::pick},
    {.below = 100, .skill = 356, .aim = Aim::front},
};
// Rolls 0 to 65 go to a picked target and 66 to 99 to the front one. Rows 246 and 263 both end up
// here, so a new bound or skill changes both enemies at once.
constexpr Rule kRules246[] = {{.bands = kBands246}};
// There is no kChain263: row 263 points at this chain. It sets no stats, and that lets two enemies
// with different ATK and DEF use it; a SetStat step added here would write the same value into
// both.
constexpr Chain kChain246 = {.steps = kActionRoll, .rules = kRules246};

// A range's share is its bound less the one before it: 40 for skill 111, 80 - 40 = 40 for 132, and
// 100 - 80 = 20 for 350.
constexpr Band kBands247[] = {
    {.below = 40, .skill = 111, .aim = Aim::pick},
    {.below = 80, .skill = 132, .aim = Aim::front},
    {.below = 100, .skill = 350, .aim = Aim::front},
};
constexpr Rule kRules247[] = {{.bands = kBands247}};
constexpr Chain kChain247 = {.steps = kActionRoll, .rules = kRules247};

// The weaver gathers its magic for skill 158: every pass starts from its own MAG (26000), and the
// upper half of the roll raises it to 100000 before the skill is made; the raised MAG lasts until its
// next turn begins.
constexpr Step kSteps248[] = {SetStat(&CEnemy::mag, 26000), Roll()};
// These ranges cover only rolls 0 to 49 and depend on the RollBelow(50) condition of the rule that
// uses them. Without that condition, a roll of 50 or more would find no range here.
constexpr Band kBands248[] = {
    {.below = 25, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 50, .skill = 133, .aim = Aim::pick, .table = &kPickEven},
};
// Rules are tried from the top and the first whose conditions hold is taken, so the rule without a
// condition has to come last. A roll of 73 fails RollBelow(50), drops to the second rule, lifts
// MAG from 26000 to 100000 and gives skill 158; a roll of 30 stays in the first and gives 133.
constexpr Rule kRules248[] = {
    {.when = {RollBelow(50)}, .bands = kBands248},
    {.before = {SetStat(&CEnemy::mag, 100000)}, .band = {.skill = 158, .aim = Aim::front}},
};
// It uses kSteps248 in place of kActionRoll because the raise must be undone before the next
// choice; otherwise skills 170 and 133 could be made with MAG 100000. SetStat writes a fixed
// value, so any other change to MAG is also lost at each pass. The 26000 repeats .mag of row 248:
// change the two together.
constexpr Chain kChain248 = {.steps = kSteps248, .rules = kRules248};

// The knight's last range already ends at 99, so the skill 363 after it is never chosen. It is kept
// where it stands: giving it a share of the roll would take that share from the others.
constexpr Band kBands249[] = {
    {.below = 5, .skill = 161, .aim = Aim::pick},
    {.below = 50, .skill = 162, .aim = Aim::pick},
    {.below = 100, .skill = 167},
};
// The shares are uneven: rolls 0 to 4 give 161, 5 to 49 give 162, and 50 to 99 give 167. An
// unconditional rule whose ranges reach 100 takes every roll, which closes off whatever follows
// it.
constexpr Rule kRules249[] = {
    {.bands = kBands249},
    {.band = {.skill = 363}},  // never reached
};
constexpr Chain kChain249 = {.steps = kActionRoll, .rules = kRules249};

// ---- Fathom 27: the Star Nursery ----

constexpr Band kBands250[] = {
    {.below = 33, .skill = 372, .aim = Aim::front},
    {.below = 100, .skill = 104, .aim = Aim::pick},
};
// Skill 372 has rolls 0 to 32 and 104 has the other 67, so the picked target is about twice as
// likely as the front one.
constexpr Rule kRules250[] = {{.bands = kBands250}};
constexpr Chain kChain250 = {.steps = kActionRoll, .rules = kRules250};

// The shares are 30, 20, 20, 10 and 20, read left to right and then down. kBands261 has the same
// bounds and skills except for its last range, 129 where this one has 154; they are separate
// tables, so a change meant for both must be made twice.
constexpr Band kBands251[] = {
    {.below = 30, .skill = 169, .aim = Aim::pick}, {.below = 50, .skill = 372, .aim = Aim::front},
    {.below = 70, .skill = 374, .aim = Aim::front}, {.below = 80, .skill = 166, .aim = Aim::front},
    {.below = 100, .skill = 154, .aim = Aim::front},
};
// At the edges, a roll of 79 still gives 166, while 80 is not below 80 and moves on to 154.
constexpr Rule kRules251[] = {{.bands = kBands251}};
constexpr Chain kChain251 = {.steps = kActionRoll, .rules = kRules251};

// Shared by the nymph and the siren of fathom 29.
constexpr Band kBands252[] = {
    {.below = 25, .skill = 157, .aim = Aim::pick, .table = &kPickEven},
    {.below = 50, .skill = 165, .aim = Aim::pick, .table = &kPickEven},
    {.below = 75, .skill = 301, .aim = Aim::front},
    {.below = 100, .skill = 355, .aim = Aim::front},
};
// Four equal shares of 25 rolls. kRules262 reads the same kBands252, so moving a bound here moves
// it for the siren too.
constexpr Rule kRules252[] = {{.bands = kBands252}};
// Only row 252 points at this chain. The siren shares the ranges but not the rules, so a rule
// added to kRules252 leaves it as it was.
constexpr Chain kChain252 = {.steps = kActionRoll, .rules = kRules252};

// Each skill has 25 rolls. The three picked ones draw their target through kPick45, while 333 goes
// to Aim::last. Only the first range states what to do on an empty target; the other three keep
// the default of Band, so copying a range within this table can change that handling.
constexpr Band kBands253[] = {
    {.below = 25, .skill = 127, .aim = Aim::pick, .table = &kPick45, .onEmpty = OnEmpty::fall},
    {.below = 50, .skill = 335, .aim = Aim::pick, .table = &kPick45},
    {.below = 75, .skill = 302, .aim = Aim::pick, .table = &kPick45},
    {.below = 100, .skill = 333, .aim = Aim::last},
};
// A roll of 24 gives 127, 25 gives 335, 74 gives 302 and 75 gives 333.
constexpr Rule kRules253[] = {{.bands = kBands253}};
constexpr Chain kChain253 = {.steps = kActionRoll, .rules = kRules253};

// All five ranges aim at the front, so the roll decides the skill but not how the target is
// chosen. Each has 20 rolls.
constexpr Band kBands254[] = {
    {.below = 20, .skill = 372, .aim = Aim::front}, {.below = 40, .skill = 140, .aim = Aim::front},
    {.below = 60, .skill = 129, .aim = Aim::front}, {.below = 80, .skill = 198, .aim = Aim::front},
    {.below = 100, .skill = 359, .aim = Aim::front},
};
// For example, 59 falls in the third range and gives 129; 60 gives 198.
constexpr Rule kRules254[] = {{.bands = kBands254}};
constexpr Chain kChain254 = {.steps = kActionRoll, .rules = kRules254};

// ---- Fathom 28: the Glass Tides ----

// The sorcerer gathers its magic as the weaver does: MAG 42000 at every pass, 150000 for skill 158.
constexpr Step kSteps255[] = {SetStat(&CEnemy::mag, 42000), Roll()};
// Five ranges of ten rolls fill only 0 to 49. The other half belongs to skill 158 in the rule
// below, so extending this table past 50 would have no effect unless the RollBelow(50) condition
// moved with it.
constexpr Band kBands255[] = {
    {.below = 10, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 20, .skill = 133, .aim = Aim::pick, .table = &kPickEven},
    {.below = 30, .skill = 353, .aim = Aim::front},
    {.below = 40, .skill = 166, .aim = Aim::front},
    {.below = 50, .skill = 150, .aim = Aim::front},
};
// The raise belongs to the second rule alone, so it happens only when that rule is taken. A roll
// of 49 gives 150 at MAG 42000; a roll of 50 first sets MAG to 150000 and then gives 158.
constexpr Rule kRules255[] = {
    {.when = {RollBelow(50)}, .bands = kBands255},
    {.before = {SetStat(&CEnemy::mag, 150000)}, .band = {.skill = 158, .aim = Aim::front}},
};
// The reset to 42000 is a pass step and not a turn step, so a raise made in one pass cannot carry
// over into another pass of the same turn. The value repeats .mag of row 255 and should change
// along with it.
constexpr Chain kChain255 = {.steps = kSteps255, .rules = kRules255};

// An even split: rolls 0 to 49 give 460, and 50 to 99 give 461.
constexpr Band kBands256[] = {
    {.below = 50, .skill = 460, .aim = Aim::front},
    {.below = 100, .skill = 461, .aim = Aim::front},
};
constexpr Rule kRules256[] = {{.bands = kBands256}};
constexpr Chain kChain256 = {.steps = kActionRoll, .rules = kRules256};

// Only skill 128 names an aim. The other three ranges leave it out and take the default of Band,
// so a change to that default would change their targets.
constexpr Band kBands257[] = {
    {.below = 20, .skill = 128, .aim = Aim::pick},
    {.below = 40, .skill = 132},
    {.below = 60, .skill = 181},
    {.below = 100, .skill = 350},
};
// Skill 350 has rolls 60 to 99, a share of 40 and twice that of each other skill here.
constexpr Rule kRules257[] = {{.bands = kBands257}};
constexpr Chain kChain257 = {.steps = kActionRoll, .rules = kRules257};

// No range here names an aim or a pick table, so targeting rests wholly on the defaults of Band.
// The five skills have 20 rolls each.
constexpr Band kBands258[] = {
    {.below = 20, .skill = 173}, {.below = 40, .skill = 177},  {.below = 60, .skill = 140},
    {.below = 80, .skill = 349}, {.below = 100, .skill = 350},
};
constexpr Rule kRules258[] = {{.bands = kBands258}};
constexpr Chain kChain258 = {.steps = kActionRoll, .rules = kRules258};

// Skill 104 takes the middle half, rolls 25 to 74; 364 and 354 have 25 rolls each on either side
// of it.
constexpr Band kBands259[] = {
    {.below = 25, .skill = 364, .aim = Aim::pick},
    {.below = 75, .skill = 104, .aim = Aim::pick},
    {.below = 100, .skill = 354, .aim = Aim::front},
};
constexpr Rule kRules259[] = {{.bands = kBands259}};
constexpr Chain kChain259 = {.steps = kActionRoll, .rules = kRules259};

// Two common skills with 35 rolls each, then three rare ones with 10 each. Raising the bound 70
// would enlarge 374 at the cost of 375 alone, since each range starts where the one before it
// ends.
constexpr Band kBands260[] = {
    {.below = 35, .skill = 351, .aim = Aim::pick}, {.below = 70, .skill = 374, .aim = Aim::front},
    {.below = 80, .skill = 375, .aim = Aim::front}, {.below = 90, .skill = 365, .aim = Aim::front},
    {.below = 100, .skill = 353, .aim = Aim::front},
};
// A roll of 34 gives 351, 35 gives 374, 70 gives 375 and 99 gives 353.
constexpr Rule kRules260[] = {{.bands = kBands260}};
constexpr Chain kChain260 = {.steps = kActionRoll, .rules = kRules260};

// ---- Fathom 29: the Glass Tides, lower ----

constexpr Band kBands261[] = {
    {.below = 30, .skill = 169, .aim = Aim::pick}, {.below = 50, .skill = 372, .aim = Aim::front},
    {.below = 70, .skill = 374, .aim = Aim::front}, {.below = 80, .skill = 166, .aim = Aim::front},
    {.below = 100, .skill = 129, .aim = Aim::front},
};
// Rolls 80 to 99 give 129, the one choice in which the serpent differs from enemy 251.
constexpr Rule kRules261[] = {{.bands = kBands261}};
constexpr Chain kChain261 = {.steps = kActionRoll, .rules = kRules261};

// The siren chooses as the nymph does. Two choices follow its last range, which already ends at 99,
// so they are never made; they are kept where they stand.
constexpr Rule kRules262[] = {
    {.bands = kBands252},
    {.band = {.skill = 173, .aim = Aim::front}},  // never reached
    {.band = {.skill = 353, .aim = Aim::front}},  // never reached
};
// Kept apart from kChain252 because its rules list more than the shared ranges. Rules can be
// changed here for the siren alone, but a change to kBands252 still reaches the nymph.
constexpr Chain kChain262 = {.steps = kActionRoll, .rules = kRules262};

// Five equal shares of 20 rolls; 320 is the only skill here with a picked target.
constexpr Band kBands264[] = {
    {.below = 20, .skill = 348, .aim = Aim::front}, {.below = 40, .skill = 320, .aim = Aim::pick},
    {.below = 60, .skill = 171, .aim = Aim::front}, {.below = 80, .skill = 357, .aim = Aim::front},
    {.below = 100, .skill = 322, .aim = Aim::front},
};
constexpr Rule kRules264[] = {{.bands = kBands264}};
constexpr Chain kChain264 = {.steps = kActionRoll, .rules = kRules264};

// The shares are 25, 25, 20, 15 and 15. The lower half of the roll picks its target through
// kPick45 and the upper half strikes at the front.
constexpr Band kBands265[] = {
    {.below = 25, .skill = 127, .aim = Aim::pick, .table = &kPick45},
    {.below = 50, .skill = 302, .aim = Aim::pick, .table = &kPick45},
    {.below = 70, .skill = 368, .aim = Aim::front},
    {.below = 85, .skill = 367, .aim = Aim::front},
    {.below = 100, .skill = 369, .aim = Aim::front},
};
// Place in the table sets the share, not the skill number: 368 stands before 367, so a roll of 69
// gives 368, 70 gives 367 and 85 gives 369.
constexpr Rule kRules265[] = {{.bands = kBands265}};
constexpr Chain kChain265 = {.steps = kActionRoll, .rules = kRules265};

// Every range aims at the front and has 20 rolls, so reordering the skills would leave their odds
// unchanged as long as the bounds stay in rising order.
constexpr Band kBands266[] = {
    {.below = 20, .skill = 375, .aim = Aim::front}, {.below = 40, .skill = 374, .aim = Aim::front},
    {.below = 60, .skill = 355, .aim = Aim::front}, {.below = 80, .skill = 346, .aim = Aim::front},
    {.below = 100, .skill = 301, .aim = Aim::front},
};
constexpr Rule kRules266[] = {{.bands = kBands266}};
constexpr Chain kChain266 = {.steps = kActionRoll, .rules = kRules266};

// ---- The Cradle sentinels ----
// Three of them count their passes in work[3]: the action roll first, then the count, so a pass
// re-rolled for an empty target counts too.
constexpr Step kRollThenCount[] = {Roll(), AddWork(3)};

// Below 3,000,000 HP the dream sentinel grows stronger at the start of every turn, for good.
constexpr Step kTurn267[] = {
    When({HpBelow(3000000)}, {AddStat(&CEnemy::atk, 2000), AddStat(&CEnemy::spd, 24)}),
};
// Shares of 15, 15, 20, 20, 15 and 15. They apply only to the passes that the counted rule below
// leaves over, so over a long fight each skill comes a little less often than its share suggests.
constexpr Band kBands267[] = {
    {.below = 15, .skill = 111, .aim = Aim::pick}, {.below = 30, .skill = 127, .aim = Aim::pick},
    {.below = 50, .skill = 333, .aim = Aim::front}, {.below = 70, .skill = 303, .aim = Aim::front},
    {.below = 85, .skill = 301, .aim = Aim::front}, {.below = 100, .skill = 150, .aim = Aim::front},
};
// The counted rule stands first because the table under it accepts any roll and would hide it. At
// counts 5, 10 and 15 skill 367 is made whatever the roll was; at 6 the roll decides again. The
// count has already gone up when it is tested, so a count starting from zero reads 1 on the first
// pass.
constexpr Rule kRules267[] = {
    {.when = {WorkMultipleOf(3, 5)}, .band = {.skill = 367, .aim = Aim::front}},
    {.bands = kBands267},
};
// Growth is a turn step so that passes re-rolled within one turn do not add it again. The
// additions pile up: after three turns begun below 3000000 HP, half of the maximum, ATK goes from
// 26200 to 32200 and SPD from 400 to 472. Healing above the bound stops further gains, but nothing
// in this chain takes back those already made.
constexpr Chain kChain267 = {.turnSteps = kTurn267, .steps = kRollThenCount, .rules = kRules267};

// Shares of 15, 15, 15, 15, 10, 15 and 15, with 180 the rarest. Skill 166 is absent on purpose of
// the rules: it comes by count and not by roll.
constexpr Band kBands268[] = {
    {.below = 15, .skill = 179, .aim = Aim::pick}, {.below = 30, .skill = 161, .aim = Aim::pick},
    {.below = 45, .skill = 178, .aim = Aim::front}, {.below = 60, .skill = 324, .aim = Aim::front},
    {.below = 70, .skill = 180, .aim = Aim::front}, {.below = 85, .skill = 353, .aim = Aim::front},
    {.below = 100, .skill = 173, .aim = Aim::front},
};
// Two rules lead to 166 because 1 is not a multiple of 4: it comes at counts 1, 4, 8, 12 and so
// on. Two passes of the table lie between the first and the second, three between later ones. Both
// must stay above the table, which takes every roll.
constexpr Rule kRules268[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 166, .aim = Aim::front}},
    {.when = {WorkMultipleOf(3, 4)}, .band = {.skill = 166, .aim = Aim::front}},
    {.bands = kBands268},
};
// The cycle follows passes and not turns. If the pass at count 3 is re-rolled, the next one reads
// 4 in the same turn and 166 comes a turn sooner.
constexpr Chain kChain268 = {.steps = kRollThenCount, .rules = kRules268};

// Shares of 10, 20, 30, 20 and 20: skill 144, on rolls 30 to 59, is the most frequent, and 115 is
// the only one with a picked target.
constexpr Band kBands269[] = {
    {.below = 10, .skill = 115, .aim = Aim::pick}, {.below = 30, .skill = 129, .aim = Aim::front},
    {.below = 60, .skill = 144, .aim = Aim::front}, {.below = 80, .skill = 140, .aim = Aim::front},
    {.below = 100, .skill = 199, .aim = Aim::front},
};
constexpr Rule kRules269[] = {{.bands = kBands269}};
// This is the one sentinel that does not count its passes. A WorkIs or WorkMultipleOf rule on
// work[3] would need kRollThenCount here, since kActionRoll does not advance that slot for it.
constexpr Chain kChain269 = {.steps = kActionRoll, .rules = kRules269};

// Shares of 20, 20, 15, 10, 10, 5, 10 and 10. Skill 398, on rolls 40 to 54, is aimed at the
// sentinel itself; 363 is the rarest, with rolls 75 to 79 only.
constexpr Band kBands270[] = {
    {.below = 20, .skill = 169, .aim = Aim::pick}, {.below = 40, .skill = 351, .aim = Aim::pick},
    {.below = 55, .skill = 398, .aim = Aim::self},  {.below = 65, .skill = 372, .aim = Aim::front},
    {.below = 75, .skill = 365, .aim = Aim::front}, {.below = 80, .skill = 363, .aim = Aim::front},
    {.below = 90, .skill = 374, .aim = Aim::front}, {.below = 100, .skill = 375, .aim = Aim::front},
};
// Skill 383 comes at count 1 and then at 16, 32, 48 and so on, and it is not in the table. The
// first gap is 14 passes, counts 2 to 15, and later ones are 15.
constexpr Rule kRules270[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 383, .aim = Aim::front}},
    {.when = {WorkMultipleOf(3, 16)}, .band = {.skill = 383, .aim = Aim::front}},
    {.bands = kBands270},
};
// The slot number 3 is written both in kRollThenCount and in the conditions of kRules267,
// kRules268 and kRules270. Moving the count to another slot means changing all of them, or the
// rules would test a number that no longer rises.
constexpr Chain kChain270 = {.steps = kRollThenCount, .rules = kRules270};

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 245, .name = "Dream Medusa", .image = "img2/Enemy_26F_DreamMedusa.png",
     .level = 280, .maxHp = 348800, .maxMp = 100, .def = 40000, .mag = 31200, .mnd = 120000, .spd = 300,
     .eva = 36, .heat = 200, .cold = 100, .wind = 100, .nature = 50, .mystic = 200, .spirit = 200,
     .death = 15, .debuff = 50, .exp = 33880, .skillPoints = 8400, .dropItem = 133, .dropRate = 10,
     .chain = &kChain245},
    {.id = 246, .name = "Slumber Hound", .image = "img2/Enemy_26F_SlumberHound.png",
     .level = 260, .maxHp = 448000, .maxMp = 100, .atk = 31800, .def = 80000, .mnd = 20000, .spd = 332,
     .eva = 36, .heat = 70, .cold = 100, .wind = 500, .nature = 50, .mystic = 100, .spirit = 100, .death = 20,
     .exp = 35200, .skillPoints = 8550, .dropItem = 79, .dropRate = 25, .chain = &kChain246},
    {.id = 247, .name = "Dream Harpy", .image = "img2/Enemy_26F_DreamHarpy.png",
     .level = 256, .maxHp = 312000, .mp = 100, .maxMp = 100, .atk = 25600, .def = 38800, .mag = 25600,
     .mnd = 61200, .spd = 432, .eva = 36, .heat = 100, .cold = 100, .wind = 200, .nature = 100, .mystic = 100,
     .spirit = 100, .poison = 5, .paralysis = 5, .death = 5, .debuff = 5, .exp = 31200, .skillPoints = 11800,
     .dropItem = 135, .dropRate = 12, .chain = &kChain247},
    {.id = 248, .name = "Sleep Weaver", .image = "img2/Enemy_26F_SleepWeaver.png",
     .level = 260, .maxHp = 320000, .mp = 100, .maxMp = 100, .def = 48000, .mag = 26000, .mnd = 128000,
     .spd = 320, .eva = 36, .heat = 70, .cold = 70, .wind = 100, .nature = 200, .mystic = 100, .spirit = 100,
     .poison = 5, .paralysis = 5, .death = 5, .debuff = 5, .exp = 32200, .skillPoints = 9000, .dropItem = 111,
     .dropRate = 14, .chain = &kChain248},
    {.id = 249, .name = "Reverie Knight", .image = "img2/Enemy_26F_ReverieKnight.png",
     .level = 260, .maxHp = 200000, .maxMp = 100, .atk = 30400, .def = 80000, .mag = 10, .mnd = 80000,
     .spd = 512, .eva = 36, .heat = 200, .cold = 200, .wind = 200, .nature = 200, .mystic = 200,
     .spirit = 200, .poison = 50, .paralysis = 50, .death = 50, .exp = 34800, .skillPoints = 9240,
     .dropItem = 127, .dropRate = 10, .chain = &kChain249},
    {.id = 250, .name = "Star Tortoise", .image = "img2/Enemy_27F_StarTortoise.png",
     .level = 300, .maxHp = 132000, .maxMp = 100, .atk = 38000, .def = 500000, .mag = 38000, .mnd = 500000,
     .spd = 160, .eva = 36, .heat = 100, .cold = 200, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .death = 15, .exp = 40000, .skillPoints = 12200, .dropItem = 105, .dropRate = 20,
     .chain = &kChain250},
    {.id = 251, .name = "Nebula Eye", .image = "img2/Enemy_27F_NebulaEye.png",
     .level = 300, .maxHp = 700000, .maxMp = 100, .atk = 30000, .mag = 30000, .spd = 396, .eva = 36,
     .heat = 100, .cold = 100, .wind = 50, .nature = 100, .mystic = 400, .spirit = 100, .paralysis = 10,
     .death = 15, .debuff = 20, .exp = 42200, .skillPoints = 10000, .dropItem = 130, .dropRate = 10,
     .chain = &kChain251},
    {.id = 252, .name = "Star Nymph", .image = "img2/Enemy_27F_StarNymph.png",
     .level = 276, .maxHp = 352000, .maxMp = 100, .atk = 25000, .def = 44000, .mag = 31400, .mnd = 128000,
     .spd = 376, .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 500, .spirit = 50,
     .paralysis = 10, .death = 14, .debuff = 14, .exp = 39600, .skillPoints = 92000, .dropItem = 95,
     .dropRate = 20, .chain = &kChain252},
    {.id = 253, .name = "Star Warden", .image = "img2/Enemy_27F_StarWarden.png",
     .level = 300, .maxHp = 426000, .maxMp = 100, .atk = 30000, .def = 88000, .mnd = 88000, .spd = 330,
     .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .paralysis = 12, .death = 12, .exp = 41200, .skillPoints = 10600, .dropItem = 139, .dropRate = 10,
     .chain = &kChain253},
    {.id = 254, .name = "Nebula Golem", .image = "img2/Enemy_27F_NebulaGolem.png",
     .level = 300, .maxHp = 456000, .maxMp = 100, .atk = 33200, .def = 88000, .mag = 33200, .mnd = 88000,
     .spd = 340, .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .poison = 15, .paralysis = 15, .death = 15, .debuff = 15, .exp = 43400,
     .skillPoints = 12000, .dropItem = 123, .dropRate = 15, .chain = &kChain254},
    {.id = 255, .name = "Glass Sorcerer", .image = "img2/Enemy_28F_GlassSorcerer.png",
     .level = 324, .maxHp = 300000, .maxMp = 100, .atk = 10000, .def = 96000, .mag = 42000, .mnd = 96000,
     .spd = 326, .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .paralysis = 15, .death = 50, .debuff = 5, .exp = 42000, .skillPoints = 12500,
     .dropItem = 129, .dropRate = 10, .chain = &kChain255},
    {.id = 256, .name = "Glass Sprite", .image = "img2/Enemy_28F_GlassSprite.png",
     .level = 324, .maxHp = 96000, .maxMp = 100, .atk = 10, .def = 10, .mag = 10, .mnd = 10, .spd = 560,
     .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .exp = 48000, .skillPoints = 12000, .dropItem = 108, .dropRate = 10, .chain = &kChain256},
    {.id = 257, .name = "Glass Moth", .image = "img2/Enemy_28F_GlassMoth.png",
     .level = 324, .maxHp = 408000, .maxMp = 100, .atk = 36660, .def = 48000, .mag = 36660, .mnd = 48000,
     .spd = 580, .eva = 36, .heat = 200, .cold = 50, .wind = 1000, .nature = 200, .mystic = 50, .spirit = 100,
     .paralysis = 15, .death = 50, .debuff = 5, .exp = 41200, .skillPoints = 10400, .dropItem = 113,
     .dropRate = 10, .chain = &kChain257},
    {.id = 258, .name = "Glass Eye", .image = "img2/Enemy_28F_GlassEye.png",
     .level = 324, .maxHp = 500000, .maxMp = 100, .atk = 30000, .def = 96000, .mag = 40000, .mnd = 96000,
     .spd = 366, .eva = 36, .heat = 200, .cold = 200, .wind = 200, .nature = 200, .mystic = 200,
     .spirit = 200, .death = 50, .exp = 43560, .skillPoints = 9990, .dropItem = 120, .dropRate = 10,
     .chain = &kChain258},
    {.id = 259, .name = "Glass Behemoth", .image = "img2/Enemy_28F_GlassBehemoth.png",
     .level = 11, .maxHp = 1660000, .maxMp = 100, .atk = 120000, .def = 10, .mag = 10, .mnd = 10, .spd = 128,
     .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .poison = 50, .paralysis = 12, .death = 24, .debuff = 12, .exp = 44000, .skillPoints = 12400,
     .dropItem = 117, .dropRate = 15, .chain = &kChain259},
    {.id = 260, .name = "Prism Golem", .image = "img2/Enemy_28F_PrismGolem.png",
     .level = 324, .maxHp = 240000, .maxMp = 100, .atk = 49800, .def = 200000, .mag = 49800, .mnd = 200000,
     .spd = 248, .eva = 36, .heat = 200, .cold = 200, .wind = 200, .nature = 100, .mystic = 200,
     .spirit = 1000, .paralysis = 20, .death = 20, .debuff = 20, .exp = 42960, .skillPoints = 11780,
     .dropItem = 93, .dropRate = 10, .chain = &kChain260},
    {.id = 261, .name = "Glass Serpent", .image = "img2/Enemy_29F_GlassSerpent.png",
     .level = 348, .maxHp = 560000, .maxMp = 100, .atk = 39800, .def = 120000, .mag = 49800, .mnd = 40000,
     .spd = 356, .eva = 36, .heat = 400, .cold = 100, .wind = 400, .nature = 100, .mystic = 400, .spirit = 50,
     .death = 12, .debuff = 5, .exp = 52500, .skillPoints = 15000, .dropItem = 121, .dropRate = 10,
     .chain = &kChain261},
    {.id = 262, .name = "Dream Siren", .image = "img2/Enemy_29F_DreamSiren.png",
     .level = 348, .maxHp = 480000, .maxMp = 100, .atk = 1000, .def = 102000, .mag = 47000, .mnd = 102000,
     .spd = 402, .eva = 36, .heat = 100, .cold = 50, .wind = 200, .nature = 70, .mystic = 1000, .spirit = 150,
     .paralysis = 20, .death = 5, .debuff = 5, .exp = 48000, .skillPoints = 16000, .dropItem = 110,
     .dropRate = 25, .chain = &kChain262},
    {.id = 263, .name = "Mirror Brute", .image = "img2/Enemy_29F_MirrorBrute.png",
     .level = 348, .maxHp = 720000, .maxMp = 100, .atk = 48120, .def = 20000, .mag = 10, .mnd = 20000,
     .spd = 440, .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .death = 16, .debuff = 50, .exp = 60000, .skillPoints = 8800, .dropItem = 124,
     .dropRate = 12, .chain = &kChain246},
    {.id = 264, .name = "Star Bishop", .image = "img2/Enemy_29F_StarBishop.png",
     .level = 348, .maxHp = 400000, .maxMp = 100, .atk = 25000, .def = 84800, .mag = 50000, .mnd = 1000000000,
     .spd = 312, .eva = 36, .heat = 500, .cold = 500, .wind = 500, .nature = 500, .mystic = 100,
     .spirit = 500, .paralysis = 16, .death = 12, .debuff = 16, .exp = 54444, .skillPoints = 14444,
     .dropItem = 125, .dropRate = 15, .chain = &kChain264},
    {.id = 265, .name = "Dream Paladin", .image = "img2/Enemy_29F_DreamPaladin.png",
     .level = 348, .maxHp = 510000, .maxMp = 100, .atk = 51200, .def = 144000, .mag = 10, .mnd = 84000,
     .spd = 390, .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .poison = 50, .paralysis = 50, .death = 50, .debuff = 50, .exp = 50000,
     .skillPoints = 13550, .dropItem = 131, .dropRate = 10, .chain = &kChain265},
    {.id = 266, .name = "Star Wyrm", .image = "img2/Enemy_29F_StarWyrm.png",
     .level = 348, .maxHp = 466000, .maxMp = 100, .atk = 50000, .def = 200000, .mag = 50000, .mnd = 200000,
     .spd = 280, .heat = 200, .cold = 200, .wind = 200, .nature = 200, .mystic = 200, .spirit = 200,
     .paralysis = 20, .death = 50, .debuff = 20, .exp = 57800, .skillPoints = 16400, .dropItem = 91,
     .dropRate = 10, .chain = &kChain266},
    {.id = 267, .name = "Dream Sentinel", .image = "img2/Enemy_30F_DreamSentinel.png",
     .level = 232, .maxHp = 6000000, .maxMp = 100, .atk = 26200, .def = 80000, .mag = 16200, .mnd = 32000,
     .spd = 400, .eva = 36, .heat = 100, .cold = 50, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .paralysis = 31, .death = 50, .debuff = 22, .exp = 540000, .skillPoints = 144000, .dropItem = 139,
     .dropRate = 256, .chain = &kChain267},
    {.id = 268, .name = "Star Sentinel", .image = "img2/Enemy_30F_StarSentinel.png",
     .level = 232, .maxHp = 10000000, .maxMp = 100, .atk = 21200, .def = 20000, .mag = 21200, .mnd = 40000,
     .spd = 480, .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 50,
     .paralysis = 30, .death = 50, .debuff = 22, .exp = 600000, .skillPoints = 188000, .dropItem = 131,
     .dropRate = 256, .chain = &kChain268},
    {.id = 269, .name = "Solar Sentinel", .image = "img2/Enemy_30F_SolarSentinel.png",
     .level = 248, .maxHp = 6000000, .maxMp = 100, .atk = 18800, .def = 40000, .mag = 60000, .mnd = 40000,
     .spd = 444, .eva = 36, .heat = 1000, .cold = 40, .wind = 100, .nature = 100, .mystic = 360,
     .spirit = 200, .paralysis = 5, .death = 50, .debuff = 30, .exp = 626800, .skillPoints = 198000,
     .dropItem = 126, .dropRate = 512, .chain = &kChain269},
    {.id = 270, .name = "Cradle Sentinel", .image = "img2/Enemy_30F_CradleSentinel.png",
     .level = 256, .maxHp = 11200000, .maxMp = 100, .atk = 22000, .def = 66000, .mag = 26000, .mnd = 66000,
     .spd = 600, .eva = 36, .heat = 60, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .paralysis = 30, .death = 50, .debuff = 10, .exp = 844000, .skillPoints = 220000, .dropItem = 145,
     .dropRate = 256, .chain = &kChain270},
};
// clang-format on

}  // namespace

// Builds one enemy of this group from its row in kRows, where the ids run from 245 to 270 without
// a gap. The unique_ptr hands ownership of the enemy to the caller.
std::unique_ptr<CEnemy> MakeEnemiesFloors26To30(int id, CBattle* battle) {
    // All that sets these enemies apart is data: a new one needs a row with its own id and a chain
    // to point at, and no new code here. A field left out of a row takes the default of EnemyRow,
    // as .atk does in row 245.
    return MakeRowEnemy(kRows, id, battle);
}
