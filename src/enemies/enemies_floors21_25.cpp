// Creatures of the Abyssal Roots, fathoms 21 to 25: 217 to 244.
//
// "target 0" bands aim at front slot 0 (the whole-side skills they start ignore it); "last slot" bands
// reuse work[0], the slot of the latest target roll; bands without an aim leave targetSlot as it was.
#include "battle/enemy_frame.h"
#include "enemies/enemy_chains_deep.h"
#include "enemies/enemy_groups.h"

namespace {

// AddWork(3) runs before the rules are read, so they see 1 on the first pass, 2 on the second and
// so on. The count sits in work[3] because work[0] already holds the slot of the latest target
// roll.
constexpr Step kCountThenRoll[] = {AddWork(3), Roll()};
// CountEnemies(3) writes the same entry as the pass counter above, but as a fresh head count at
// every pass instead of a running total. WorkIs(3, 1) therefore means "first pass" after
// kCountThenRoll and "standing alone" after this list, so swapping one list for the other silently
// changes what the rules test.
constexpr Step kEnemiesThenRoll[] = {CountEnemies(3), Roll()};

// ---- Fathom 21: the Root Gate ----

constexpr Band kBands217[] = {
    {.below = 33, .skill = 161, .aim = Aim::pick},
    {.below = 66, .skill = 162, .aim = Aim::pick},
    {.below = 100, .skill = 167},
};
// A rule without .when applies to every pass, so the bands alone decide. Their bounds are
// cumulative and read from the top: a roll of 32 gives skill 161, 33 gives 162 and 66 gives 167,
// which makes shares of 33, 33 and 34 in 100. A new band must keep the bounds rising and the last
// one at 100, or some rolls match nothing.
constexpr Rule kRules217[] = {{.bands = kBands217}};
// The row of 217 stores the address of this chain. Chains, rules and bands therefore stay at
// namespace scope, where they live as long as the program, and are declared ahead of kRows.
constexpr Chain kChain217 = {.steps = kActionRoll, .rules = kRules217};

// 218 counts its passes in work[3]: skill 347 on the very first pass of the battle, never again.
constexpr Band kBands218[] = {
    {.below = 30, .skill = 0, .aim = Aim::pick},
    {.below = 60, .skill = 104, .aim = Aim::pick},
    {.below = 100, .skill = 354, .aim = Aim::front},
};
// The first matching rule wins, so the one for count 1 has to stand above the unconditional one,
// which would otherwise take every pass. From count 2 on, the bands share out 30, 30 and 40 in
// 100.
constexpr Rule kRules218[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 347, .aim = Aim::front}},
    {.bands = kBands218},
};
// The first pass draws an action roll as well, although the rule for skill 347 never looks at it.
constexpr Chain kChain218 = {.steps = kCountThenRoll, .rules = kRules218};

// Skill 333 goes to the slot of the latest target roll, which can date from an earlier turn. If a
// roll of 50 picked slot 2 for skill 302, a roll of 80 on the next turn aims 333 at slot 2 again.
// If 80 comes up before any target was rolled, the slot is still 0.
constexpr Band kBands219[] = {
    {.below = 20, .skill = 127, .aim = Aim::pick, .table = &kPick45},
    {.below = 60, .skill = 302, .aim = Aim::pick, .table = &kPick45},
    {.below = 100, .skill = 333, .aim = Aim::last},
};
constexpr Rule kRules219[] = {{.bands = kBands219}};
constexpr Chain kChain219 = {.steps = kActionRoll, .rules = kRules219};

// 220 is back to its own magic (18000) at every pass and pours 50000 into skill 158 before it starts
// it; the raised magic stays until its next turn.
constexpr int kMag220 = 18000;
constexpr Step kSteps220[] = {SetStat(&CEnemy::mag, kMag220), Roll()};
// These bands stop at 60 because the rule that uses them lets in only lower rolls: 0 to 24 give
// skill 170, 25 to 59 give 133. The last bound and RollBelow(60) must change together. With a
// higher guard alone, rolls from 60 up would enter the rule and find no band.
constexpr Band kLowBands220[] = {
    {.below = 25, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 60, .skill = 133, .aim = Aim::pick, .table = &kPickEven},
};
// .before hangs on a rule, not on a band, so skill 158 needs a rule of its own; as a third band it
// could not raise the magic for itself alone. It has no condition and takes what the first rule
// leaves, rolls 60 to 99, so it must stay last.
constexpr Rule kRules220[] = {
    {.when = {RollBelow(60)}, .bands = kLowBands220},
    {.before = {SetStat(&CEnemy::mag, 50000)}, .band = {.skill = 158, .aim = Aim::front}},
};
// Traced over two turns: on a roll of 72 the steps set magic to 18000, the first rule fails, the
// second sets 50000 and starts skill 158. On a roll of 10 the next turn, the steps put 18000 back
// before skill 170 is chosen.
constexpr Chain kChain220 = {.steps = kSteps220, .rules = kRules220};

// The bounds 31 and 61 make the shares 31, 30 and 39, so a roll of 30 still gives skill 0 and 60
// still gives 169. Skill 333 aims at the front here but at the last slot for 219: the aim belongs
// to the band, not to the skill.
constexpr Band kBands221[] = {
    {.below = 31, .skill = 0, .aim = Aim::pick},
    {.below = 61, .skill = 169, .aim = Aim::pick},
    {.below = 100, .skill = 333, .aim = Aim::front},
};
constexpr Rule kRules221[] = {{.bands = kBands221}};
constexpr Chain kChain221 = {.steps = kActionRoll, .rules = kRules221};

// 222 and its ember twin 243: skill 364 when its target roll finds a member, else skill 104 on a
// roll of its own with the same action roll.
constexpr Band kBandsOgre[] = {
    {.below = 25, .skill = 364, .aim = Aim::pick, .onEmpty = OnEmpty::fall},
    {.below = 100, .skill = 104, .aim = Aim::pick},
};
// Falling through works because the bounds are cumulative: a roll of 10 that finds nobody for
// skill 364 is also below 100, so the next band takes it. Skill 104 thus gets its own 75 in 100
// plus the failed tries of 364, and it has to stay below 364 in the list.
constexpr Rule kRulesOgre[] = {{.bands = kBandsOgre}};
// The rows of 222 and 243 both point at this chain, so a change to its bands alters both
// creatures. To part them, give one its own chain.
constexpr Chain kChainOgre = {.steps = kActionRoll, .rules = kRulesOgre};

// ---- Fathom 22: the Bone Reef ----

constexpr Band kBands223[] = {
    {.below = 25, .skill = 0, .aim = Aim::pick},
    {.below = 50, .skill = 172, .aim = Aim::pick},
    {.below = 75, .skill = 169, .aim = Aim::pick},
    {.below = 100, .skill = 129, .aim = Aim::front},
};
// Four equal shares of 25. The first three bands roll a target, while skill 129, on rolls 75 to
// 99, leaves the latest target roll untouched.
constexpr Rule kRules223[] = {{.bands = kBands223}};
constexpr Chain kChain223 = {.steps = kActionRoll, .rules = kRules223};

constexpr Band kBands224[] = {
    {.below = 25, .skill = 0, .aim = Aim::pick},
    {.below = 50, .skill = 133, .aim = Aim::pick, .table = &kPickEven},
    {.below = 75, .skill = 348, .aim = Aim::front},
    {.below = 100, .skill = 355, .aim = Aim::front},
};
// The two picking bands differ in how they pick: skill 0 names no table, while skill 133 goes
// through kPickEven. Rolls from 50 up make no target roll.
constexpr Rule kRules224[] = {{.bands = kBands224}};
constexpr Chain kChain224 = {.steps = kActionRoll, .rules = kRules224};

// A roll of 10 tries skill 127 first. If its target roll comes back empty, the same 10 is below
// 30, so skill 335 is tried with a target roll of its own. Only the first band asks to fall, so
// the step from 335 to 302 is not requested.
constexpr Band kBands225[] = {
    {.below = 15, .skill = 127, .aim = Aim::pick, .table = &kPick45, .onEmpty = OnEmpty::fall},
    {.below = 30, .skill = 335, .aim = Aim::pick, .table = &kPick45},
    {.below = 60, .skill = 302, .aim = Aim::pick, .table = &kPick45},
    {.below = 100, .skill = 303, .aim = Aim::last},
};
// Skill 303 takes 40 rolls in 100 and reuses the slot found by whichever of the three picking
// bands ran last, or slot 0 if none has run yet.
constexpr Rule kRules225[] = {{.bands = kBands225}};
constexpr Chain kChain225 = {.steps = kActionRoll, .rules = kRules225};

constexpr Band kBands227[] = {
    {.below = 33, .skill = 111, .aim = Aim::pick},
    {.below = 66, .skill = 0, .aim = Aim::pick},
    {.below = 100, .skill = 163, .aim = Aim::pick},
};
// Each of the three bands rolls its own target, so 227 never acts on a slot left over from an
// earlier turn.
constexpr Rule kRules227[] = {{.bands = kBands227}};
constexpr Chain kChain227 = {.steps = kActionRoll, .rules = kRules227};

// 228 draws nothing: work[2] counts its turns, skill 347 on the first and 158 on every later one.
constexpr Step kSteps228[] = {AddWork(2)};
// The step has already raised the counter when these conditions are read, so the first turn sees
// 1. Together they cover every count from 1 up without a gap, but a count of 0 would match
// neither, which is why the AddWork step cannot be dropped.
constexpr Rule kRules228[] = {
    {.when = {WorkIs(2, 1)}, .band = {.skill = 347, .aim = Aim::front}},
    {.when = {WorkAtLeast(2, 2)}, .band = {.skill = 158, .aim = Aim::front}},
};
// With no Roll() among its steps, this chain must not use RollBelow or bands with a .below bound.
// Adding a random choice to 228 means adding Roll() to kSteps228 first.
constexpr Chain kChain228 = {.steps = kSteps228, .rules = kRules228};

// ---- Fathom 23: the Black Current ----

constexpr Band kBands229[] = {
    {.below = 30, .skill = 0, .aim = Aim::pick},
    {.below = 60, .skill = 111, .aim = Aim::pick},
    {.below = 100, .skill = 369, .aim = Aim::front},
};
// Rolls 60 to 99 give skill 369, so it comes up 40 times in 100 against 30 for each of the two
// picking skills.
constexpr Rule kRules229[] = {{.bands = kBands229}};
constexpr Chain kChain229 = {.steps = kActionRoll, .rules = kRules229};

// A roll of 5 tries skill 133 first. If that finds no target, skill 320 rolls for one anew, since
// 5 is also below 40. Moving another band between these two would change what an empty pick turns
// into.
constexpr Band kBands230[] = {
    {.below = 20, .skill = 133, .aim = Aim::pick, .onEmpty = OnEmpty::fall},
    {.below = 40, .skill = 320, .aim = Aim::pick},
    {.below = 60, .skill = 171, .aim = Aim::front},
    {.below = 80, .skill = 178, .aim = Aim::front},
    {.below = 100, .skill = 322, .aim = Aim::front},
};
constexpr Rule kRules230[] = {{.bands = kBands230}};
constexpr Chain kChain230 = {.steps = kActionRoll, .rules = kRules230};

constexpr Band kBands231[] = {
    {.below = 25, .skill = 372, .aim = Aim::front},
    {.below = 50, .skill = 140, .aim = Aim::front},
    {.below = 75, .skill = 129, .aim = Aim::front},
    {.below = 100, .skill = 142, .aim = Aim::front},
};
// Every band aims at the front, so the action roll is the only random draw in choosing what 231
// does. Each skill gets 25 rolls in 100.
constexpr Rule kRules231[] = {{.bands = kBands231}};
constexpr Chain kChain231 = {.steps = kActionRoll, .rules = kRules231};

// Rolls below 70 pick a target through kPick45, and skill 368 then reuses the latest such slot on
// rolls 70 to 99. A first turn that rolls 85 therefore aims at slot 0.
constexpr Band kBands232[] = {
    {.below = 20, .skill = 127, .aim = Aim::pick, .table = &kPick45},
    {.below = 70, .skill = 302, .aim = Aim::pick, .table = &kPick45},
    {.below = 100, .skill = 368, .aim = Aim::last},
};
constexpr Rule kRules232[] = {{.bands = kBands232}};
constexpr Chain kChain232 = {.steps = kActionRoll, .rules = kRules232};

// The widths differ: the first two bands cover 20 rolls each and the other six only 10. A roll of
// 39 gives skill 166, 45 gives 129 and 95 gives 155. Widening one band means moving every bound
// after it.
constexpr Band kBands233[] = {
    {.below = 20, .skill = 179, .aim = Aim::pick, .table = &kPickEven},
    {.below = 40, .skill = 166, .aim = Aim::front},
    {.below = 50, .skill = 129, .aim = Aim::front},
    {.below = 60, .skill = 124, .aim = Aim::front},
    {.below = 70, .skill = 152, .aim = Aim::front},
    {.below = 80, .skill = 153, .aim = Aim::front},
    {.below = 90, .skill = 154, .aim = Aim::front},
    {.below = 100, .skill = 155, .aim = Aim::front},
};
constexpr Rule kRules233[] = {{.bands = kBands233}};
constexpr Chain kChain233 = {.steps = kActionRoll, .rules = kRules233};

// ---- Fathom 24: the Root Gardens ----

constexpr Band kBands235[] = {
    {.below = 50, .skill = 354},
    {.below = 100, .skill = 180},
};
// Neither band has an aim, so this chain never writes targetSlot and makes no target roll. The
// action roll just splits evenly: 49 gives skill 354, 50 gives 180.
constexpr Rule kRules235[] = {{.bands = kBands235}};
constexpr Chain kChain235 = {.steps = kActionRoll, .rules = kRules235};

constexpr Band kBands236[] = {
    {.below = 25, .skill = 129, .aim = Aim::front},
    {.below = 50, .skill = 155, .aim = Aim::front},
    {.below = 75, .skill = 198, .aim = Aim::front},
    {.below = 100, .skill = 359, .aim = Aim::front},
};
// Equal quarters, all at the front, so nothing here depends on an earlier target roll.
constexpr Rule kRules236[] = {{.bands = kBands236}};
constexpr Chain kChain236 = {.steps = kActionRoll, .rules = kRules236};

// 237 counts the enemies standing (itself included) into work[3] at every pass; alone it only uses
// skill 346. It never rolls a target, so its last slot stays 0.
constexpr Band kBands237[] = {
    {.below = 50, .skill = 150, .aim = Aim::front},
    {.below = 100, .skill = 138, .aim = Aim::last},
};
// The count includes 237 itself, so 1 means no companion is left. This rule must come first, since
// the unconditional one below it would take every pass. With two or more standing, rolls below 50
// give skill 150 and the rest 138.
constexpr Rule kRules237[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 346, .aim = Aim::front}},
    {.bands = kBands237},
};
// The head count is renewed before the rules at every pass, so the change to skill 346 comes at
// the first pass after the last companion falls, and it would undo itself if another enemy stood
// again.
constexpr Chain kChain237 = {.steps = kEnemiesThenRoll, .rules = kRules237};

// The shares are 41, 40 and 19: a roll of 40 still gives skill 0, 80 still gives 374, and only 81
// to 99 give 333.
constexpr Band kBands238[] = {
    {.below = 41, .skill = 0, .aim = Aim::pick},
    {.below = 81, .skill = 374, .aim = Aim::front},
    {.below = 100, .skill = 333, .aim = Aim::front},
};
constexpr Rule kRules238[] = {{.bands = kBands238}};
constexpr Chain kChain238 = {.steps = kActionRoll, .rules = kRules238};

// ---- Fathom 25: the Ember Vents ----

constexpr Band kBands239[] = {
    {.below = 66, .skill = 104, .aim = Aim::pick},
    {.below = 100, .skill = 356, .aim = Aim::last},
};
// Two rolls in three pick a target for skill 104. Skill 356, on rolls 66 to 99, follows the latest
// of those picks, so several in a row hit the same slot until 104 comes up again.
constexpr Rule kRules239[] = {{.bands = kBands239}};
constexpr Chain kChain239 = {.steps = kActionRoll, .rules = kRules239};

// Skill 142 rolls a target through kPickEven here, while 231 starts the same skill at the front.
// The other three bands, rolls 25 to 99, roll no target.
constexpr Band kBands240[] = {
    {.below = 25, .skill = 142, .aim = Aim::pick, .table = &kPickEven},
    {.below = 50, .skill = 348, .aim = Aim::front},
    {.below = 75, .skill = 173, .aim = Aim::front},
    {.below = 100, .skill = 155, .aim = Aim::front},
};
constexpr Rule kRules240[] = {{.bands = kBands240}};
constexpr Chain kChain240 = {.steps = kActionRoll, .rules = kRules240};

// The shares are 21, 30, 30 and 19. Skill 333 keeps the same 81 to 99 range as for 238, and skill
// 365 takes its room from skill 0.
constexpr Band kBands241[] = {
    {.below = 21, .skill = 0, .aim = Aim::pick},
    {.below = 51, .skill = 365, .aim = Aim::front},
    {.below = 81, .skill = 374, .aim = Aim::front},
    {.below = 100, .skill = 333, .aim = Aim::front},
};
constexpr Rule kRules241[] = {{.bands = kBands241}};
constexpr Chain kChain241 = {.steps = kActionRoll, .rules = kRules241};

constexpr Band kBands242[] = {
    {.below = 20, .skill = 456, .aim = Aim::front},  {.below = 40, .skill = 457, .aim = Aim::front},
    {.below = 60, .skill = 458, .aim = Aim::front},  {.below = 80, .skill = 459, .aim = Aim::front},
    {.below = 100, .skill = 352, .aim = Aim::front},
};
// Five equal shares of 20, all at the front. A roll of 79 gives skill 459 and 80 gives 352.
constexpr Rule kRules242[] = {{.bands = kBands242}};
constexpr Chain kChain242 = {.steps = kActionRoll, .rules = kRules242};

// 244 counts the enemies standing like 237; alone it only uses skill 346.
constexpr Band kBands244[] = {
    {.below = 80, .skill = 0, .aim = Aim::pick},
    {.below = 100, .skill = 354, .aim = Aim::front},
};
// While others stand, a roll below 80 gives skill 0 on a picked target and 80 to 99 give 354. Once
// the count is 1 the roll no longer matters, because the first rule ends the search before the
// bands are reached.
constexpr Rule kRules244[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 346, .aim = Aim::front}},
    {.bands = kBands244},
};
// It shares the step list with 237, so a change to kEnemiesThenRoll reaches both creatures.
constexpr Chain kChain244 = {.steps = kEnemiesThenRoll, .rules = kRules244};

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 217, .name = "Blackwater Eel", .image = "img2/Enemy_21F_BlackwaterEel.png",
     .level = 184, .maxHp = 140000, .maxMp = 100, .atk = 14000, .def = 8000, .mag = 4, .mnd = 8000,
     .spd = 380, .eva = 36, .heat = 50, .cold = 50, .wind = 200, .nature = 300, .mystic = 100,
     .spirit = 100, .poison = 50, .paralysis = 50, .death = 10, .exp = 12000, .skillPoints = 3220,
     .dropItem = 40, .dropRate = 10, .chain = &kChain217},
    {.id = 218, .name = "Rootshell Crab", .image = "img2/Enemy_21F_RootshellCrab.png",
     .level = 184, .maxHp = 40000, .maxMp = 100, .atk = 12000, .def = 160000, .mnd = 160000,
     .spd = 162, .heat = 100, .cold = 50, .wind = 100, .nature = 100, .mystic = 300, .spirit = 300,
     .paralysis = 50, .exp = 10000, .skillPoints = 4080, .dropItem = 103, .dropRate = 15,
     .chain = &kChain218},
    {.id = 219, .name = "Rootstone Golem", .image = "img2/Enemy_21F_RootstoneGolem.png",
     .level = 184, .maxHp = 160000, .maxMp = 100, .atk = 12200, .def = 40000, .mag = 4, .mnd = 10000,
     .spd = 228, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .death = 12, .debuff = 12, .exp = 14400, .skillPoints = 2800, .dropItem = 71, .dropRate = 30,
     .chain = &kChain219},
    {.id = 220, .name = "Rootbound Witch", .image = "img2/Enemy_21F_RootboundWitch.png",
     .level = 184, .maxHp = 150000, .maxMp = 100, .atk = 4000, .def = 20000, .mag = kMag220,
     .mnd = 60000, .spd = 240, .eva = 36, .heat = 100, .cold = 50, .wind = 100, .nature = 200,
     .mystic = 100, .spirit = 100, .poison = 5, .paralysis = 15, .death = 15, .debuff = 20,
     .exp = 13200, .skillPoints = 4000, .dropItem = 118, .dropRate = 20, .chain = &kChain220},
    {.id = 221, .name = "Bone Wraith", .image = "img2/Enemy_21F_BoneWraith.png",
     .level = 184, .maxHp = 280000, .maxMp = 100, .atk = 12800, .def = 10000, .mag = 12800,
     .mnd = 10000, .spd = 192, .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100,
     .mystic = 200, .spirit = 50, .paralysis = 24, .death = 24, .debuff = 5, .exp = 12280,
     .skillPoints = 3200, .dropItem = 80, .dropRate = 20, .chain = &kChain221},
    {.id = 222, .name = "Reef Ogre", .image = "img2/Enemy_21F_ReefOgre.png",
     .level = 184, .maxHp = 400000, .maxMp = 100, .atk = 21400, .spd = 110, .eva = 36, .heat = 100,
     .cold = 50, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 50,
     .paralysis = 50, .death = 20, .exp = 14800, .skillPoints = 2400, .dropItem = 75, .dropRate = 20,
     .chain = &kChainOgre},
    {.id = 223, .name = "Reef Harpy", .image = "img2/Enemy_22F_ReefHarpy.png",
     .level = 200, .maxHp = 240000, .maxMp = 100, .atk = 10000, .def = 10000, .mag = 15000,
     .mnd = 50000, .spd = 212, .eva = 36, .heat = 50, .cold = 50, .wind = 255, .nature = 100,
     .mystic = 50, .spirit = 100, .paralysis = 8, .death = 12, .debuff = 24, .exp = 15680,
     .skillPoints = 4000, .dropItem = 84, .dropRate = 15, .chain = &kChain223},
    {.id = 224, .name = "Marrow Priest", .image = "img2/Enemy_22F_MarrowPriest.png",
     .level = 200, .maxHp = 192000, .maxMp = 100, .atk = 11000, .def = 24000, .mag = 15200,
     .mnd = 60000, .spd = 240, .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100,
     .mystic = 500, .spirit = 50, .poison = 5, .paralysis = 5, .death = 15, .debuff = 5,
     .exp = 16000, .skillPoints = 3660, .dropItem = 106, .dropRate = 20, .chain = &kChain224},
    {.id = 225, .name = "Ossuary Knight", .image = "img2/Enemy_22F_OssuaryKnight.png",
     .level = 11, .maxHp = 180000, .maxMp = 100, .atk = 14000, .def = 120000, .spd = 248, .eva = 36,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .poison = 24, .paralysis = 24, .death = 24, .debuff = 24, .exp = 15200, .skillPoints = 2280,
     .dropItem = 115, .dropRate = 20, .chain = &kChain225},
    {.id = 226, .name = "Bone Dancer", .image = "img2/Enemy_22F_BoneDancer.png",
     .level = 200, .maxHp = 48000, .maxMp = 100, .atk = 12800, .mag = 4, .mnd = 96000, .spd = 380,
     .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .poison = 5, .paralysis = 5, .death = 5, .debuff = 5, .exp = 14000, .skillPoints = 4000,
     .dropItem = 112, .dropRate = 15, .chain = &kChainGale},
    {.id = 227, .name = "Bone Hound", .image = "img2/Enemy_22F_BoneHound.png",
     .level = 200, .maxHp = 280000, .maxMp = 100, .atk = 15000, .def = 48000, .spd = 282, .eva = 36,
     .heat = 50, .cold = 50, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 12,
     .paralysis = 12, .exp = 16980, .skillPoints = 2120, .dropItem = 87, .dropRate = 15,
     .chain = &kChain227},
    {.id = 228, .name = "Marrow Imp", .image = "img2/Enemy_22F_MarrowImp.png",
     .level = 11, .maxHp = 32000, .maxMp = 100, .def = 10000, .mag = 80000, .mnd = 10000, .spd = 400,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .exp = 15000, .skillPoints = 3000, .dropItem = 108, .dropRate = 10, .chain = &kChain228},
    {.id = 229, .name = "Current Ray", .image = "img2/Enemy_23F_CurrentRay.png",
     .level = 216, .maxHp = 138000, .maxMp = 100, .atk = 15000, .def = 10, .mag = 4, .mnd = 56000,
     .spd = 400, .eva = 36, .heat = 50, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 50, .poison = 5, .paralysis = 50, .death = 50, .debuff = 5, .exp = 17000,
     .skillPoints = 4880, .dropItem = 101, .dropRate = 20, .chain = &kChain229},
    {.id = 230, .name = "Undertow Mage", .image = "img2/Enemy_23F_UndertowMage.png",
     .level = 216, .maxHp = 240000, .maxMp = 100, .atk = 12000, .def = 11200, .mag = 18000,
     .mnd = 112000, .spd = 280, .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100,
     .mystic = 100, .spirit = 100, .poison = 5, .paralysis = 5, .death = 5, .debuff = 5,
     .exp = 18400, .skillPoints = 4800, .dropItem = 125, .dropRate = 15, .chain = &kChain230},
    {.id = 231, .name = "Warp Eye", .image = "img2/Enemy_23F_WarpEye.png",
     .level = 216, .maxHp = 256000, .maxMp = 100, .atk = 14000, .def = 56000, .mag = 16000,
     .mnd = 56000, .spd = 240, .eva = 36, .heat = 100, .cold = 100, .wind = 50, .nature = 50,
     .mystic = 500, .spirit = 500, .paralysis = 15, .death = 50, .debuff = 15, .exp = 20000,
     .skillPoints = 5480, .dropItem = 119, .dropRate = 20, .chain = &kChain231},
    {.id = 232, .name = "Undertow Knight", .image = "img2/Enemy_23F_UndertowKnight.png",
     .level = 216, .maxHp = 232000, .maxMp = 100, .atk = 17200, .def = 56000, .mnd = 23000,
     .spd = 255, .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .poison = 5, .paralysis = 5, .death = 5, .debuff = 5, .exp = 18820,
     .skillPoints = 4200, .dropItem = 123, .dropRate = 15, .chain = &kChain232},
    {.id = 233, .name = "Gate Jelly", .image = "img2/Enemy_23F_GateJelly.png",
     .level = 216, .maxHp = 252000, .maxMp = 100, .atk = 10000, .def = 56000, .mag = 20000,
     .mnd = 56000, .spd = 200, .eva = 36, .heat = 200, .cold = 200, .wind = 200, .nature = 200,
     .mystic = 200, .spirit = 200, .poison = 5, .paralysis = 5, .death = 5, .debuff = 5,
     .exp = 16160, .skillPoints = 6600, .dropItem = 77, .dropRate = 20, .chain = &kChain233},
    {.id = 234, .name = "Pale Bloom", .image = "img2/Enemy_24F_PaleBloom.png",
     .level = 230, .maxHp = 120000, .maxMp = 100, .mag = 19200, .mnd = 200000, .spd = 412,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 200, .spirit = 100, .poison = 5,
     .paralysis = 5, .death = 5, .debuff = 5, .exp = 20000, .skillPoints = 6500, .dropItem = 133,
     .dropRate = 10, .chain = &kChainVeil},
    {.id = 235, .name = "Root Behemoth", .image = "img2/Enemy_24F_RootBehemoth.png",
     .level = 230, .maxHp = 560000, .maxMp = 100, .atk = 25500, .mag = 25500, .spd = 132, .eva = 36,
     .heat = 50, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 50,
     .paralysis = 50, .death = 50, .exp = 27200, .skillPoints = 8888, .dropItem = 132,
     .dropRate = 15, .chain = &kChain235},
    {.id = 236, .name = "Blight Druid", .image = "img2/Enemy_24F_BlightDruid.png",
     .level = 230, .maxHp = 280000, .maxMp = 100, .def = 64000, .mag = 21200, .mnd = 64000,
     .spd = 325, .eva = 36, .heat = 500, .cold = 50, .wind = 100, .nature = 100, .mystic = 50,
     .spirit = 500, .poison = 50, .paralysis = 10, .death = 50, .debuff = 5, .exp = 22800,
     .skillPoints = 6120, .dropItem = 113, .dropRate = 10, .chain = &kChain236},
    {.id = 237, .name = "Thornback Tortoise", .image = "img2/Enemy_24F_ThornbackTortoise.png",
     .level = 230, .maxHp = 72000, .maxMp = 100, .atk = 15800, .def = 240000, .mag = 4,
     .mnd = 240000, .spd = 180, .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100,
     .mystic = 100, .spirit = 100, .paralysis = 16, .death = 15, .exp = 25000, .skillPoints = 8000,
     .dropItem = 105, .dropRate = 20, .chain = &kChain237},
    {.id = 238, .name = "Blight Toad", .image = "img2/Enemy_24F_BlightToad.png",
     .level = 230, .maxHp = 322000, .maxMp = 100, .atk = 20800, .def = 50000, .mag = 20800,
     .mnd = 50000, .spd = 278, .heat = 75, .cold = 100, .wind = 200, .nature = 200, .mystic = 100,
     .spirit = 50, .poison = 5, .paralysis = 5, .death = 50, .debuff = 5, .exp = 22200,
     .skillPoints = 5120, .dropItem = 116, .dropRate = 15, .chain = &kChain238},
    {.id = 239, .name = "Ash Moth", .image = "img2/Enemy_25F_AshMoth.png",
     .level = 248, .maxHp = 168000, .maxMp = 100, .atk = 18800, .mag = 4, .spd = 748, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .exp = 32000,
     .skillPoints = 8840, .dropItem = 114, .dropRate = 10, .chain = &kChain239},
    {.id = 240, .name = "Vent Oracle", .image = "img2/Enemy_25F_VentOracle.png",
     .level = 248, .maxHp = 326000, .maxMp = 100, .atk = 10000, .def = 36000, .mag = 25000,
     .mnd = 72000, .spd = 268, .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100,
     .mystic = 500, .spirit = 500, .paralysis = 18, .death = 18, .debuff = 10, .exp = 28000,
     .skillPoints = 7200, .dropItem = 124, .dropRate = 15, .chain = &kChain240},
    {.id = 241, .name = "Ash Knight", .image = "img2/Enemy_25F_AshKnight.png",
     .level = 248, .maxHp = 420000, .maxMp = 100, .atk = 26000, .def = 40000, .mag = 26000,
     .mnd = 40000, .spd = 280, .eva = 36, .heat = 75, .cold = 100, .wind = 100, .nature = 100,
     .mystic = 100, .spirit = 50, .poison = 5, .paralysis = 5, .death = 50, .debuff = 5,
     .exp = 29500, .skillPoints = 7780, .dropItem = 107, .dropRate = 20, .chain = &kChain241},
    {.id = 242, .name = "Ember Sprite", .image = "img2/Enemy_25F_EmberSprite.png",
     .level = 11, .maxHp = 64000, .maxMp = 100, .atk = 10, .def = 10, .mag = 10, .mnd = 10,
     .spd = 480, .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .poison = 5, .paralysis = 5, .death = 5, .debuff = 5, .exp = 25000,
     .skillPoints = 7500, .dropItem = 108, .dropRate = 10, .chain = &kChain242},
    {.id = 243, .name = "Ember Ogre", .image = "img2/Enemy_25F_EmberOgre.png",
     .level = 258, .maxHp = 920000, .maxMp = 100, .atk = 40000, .spd = 120, .eva = 36, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .paralysis = 20,
     .exp = 33330, .skillPoints = 3330, .dropItem = 117, .dropRate = 15, .chain = &kChainOgre},
    {.id = 244, .name = "Slag Golem", .image = "img2/Enemy_25F_SlagGolem.png",
     .level = 288, .maxHp = 440000, .maxMp = 100, .atk = 36000, .def = 160000, .spd = 232, .eva = 36,
     .heat = 100, .cold = 500, .wind = 50, .nature = 500, .mystic = 100, .spirit = 100,
     .paralysis = 10, .death = 15, .debuff = 10, .exp = 37200, .skillPoints = 6680, .dropItem = 102,
     .dropRate = 15, .chain = &kChain244},
};
// clang-format on

}  // namespace

// The caller owns the enemy it gets back through the unique_ptr. The table has one row for each id
// from 217 to 244, in ascending order; 226 and 234 have no bands above because their rows point at
// kChainGale and kChainVeil.
std::unique_ptr<CEnemy> MakeEnemiesFloors21To25(int id, CBattle* battle) {
    // A new creature in this range needs only a row in kRows and a chain for it to point at; no
    // code here changes. The designated initialisers of a row must follow the order in which
    // EnemyRow declares its fields, and a field left out, such as .def for 222, takes that type's
    // default.
    return MakeRowEnemy(kRows, id, battle);
}
