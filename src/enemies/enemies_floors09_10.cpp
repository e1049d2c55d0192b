// Enemies 69 to 91: the regulars of the ninth and tenth fathoms, the recruits and champions fought
// there, Hollis hidden in the coral (the two rare finds) and the lantern spirits Prince Caspian calls up.
#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// Shared by 75, 78 and 79, whose rules read work[3] as a count of passes. The count goes up before
// the rules are tested, so they see 1 on the first pass, never 0. Moving the increment behind the
// rules would shift every scheduled skill by one.
constexpr Step kCountThenRoll[] = {AddWork(3), Roll()};
// Used by 72, 87 and 89, which differ in their rows but not in how they act. An edit here changes
// all three, so give an enemy its own rules before making it behave differently.
constexpr Rule kRulesWeightedAttack[] = {{.band = {.skill = 0, .aim = Aim::pick}}};

// Rolls up to 65 make the plain attack and 66 or more give 104, both on a target drawn from the
// default pick table.
constexpr Band kBands69[] = {{.below = 66, .skill = 0, .aim = Aim::pick}, {.skill = 104, .aim = Aim::pick}};
constexpr Rule kRules69[] = {{.bands = kBands69}};
constexpr Chain kChain69 = {.steps = kActionRoll, .rules = kRules69};

// A roll of 74 is the plain attack and 75 the first to give 302. Enemy 83 uses 302 too, but with
// Aim::pair, so the single picked target is this band's own choice.
constexpr Band kBands70[] = {{.below = 75, .skill = 0, .aim = Aim::pick}, {.skill = 302, .aim = Aim::pick}};
constexpr Rule kRules70[] = {{.bands = kBands70}};
constexpr Chain kChain70 = {.steps = kActionRoll, .rules = kRules70};

// The bounds 10, 30 and 65 make bands of 10, 20 and 35 rolls, with the rest left to 160. A roll of
// 29 gives 111 and 30 gives 127. These are running totals, so widening one band means moving the
// bounds that follow it too.
constexpr Band kBands71[] = {{.below = 10, .skill = 0, .aim = Aim::pick},
                             {.below = 30, .skill = 111, .aim = Aim::pick},
                             {.below = 65, .skill = 127, .aim = Aim::pick},
                             {.skill = 160, .aim = Aim::pick}};
constexpr Rule kRules71[] = {{.bands = kBands71}};
constexpr Chain kChain71 = {.steps = kActionRoll, .rules = kRules71};

// Takes the shared single-band rules, so there is no table of its own to keep in step; the roll is
// made but cannot change the skill.
constexpr Chain kChain72 = {.steps = kActionRoll, .rules = kRulesWeightedAttack};

// Two of the three bands carry needsLastMember, and 104, on rolls below 33, is the one choice
// without that demand. Keep the flag on both 132 and 181 when moving the bounds, since it is set
// for each band separately.
constexpr Band kBands73[] = {{.below = 33, .skill = 104, .aim = Aim::pick},
                             {.below = 66, .skill = 132, .needsLastMember = true},
                             {.skill = 181, .needsLastMember = true}};
constexpr Rule kRules73[] = {{.bands = kBands73}};
constexpr Chain kChain73 = {.steps = kActionRoll, .rules = kRules73};

// Each band treats its target differently: the plain attack below 30 draws one, 130 from 30 to 59
// is turned on the enemy itself, and 131 from 60 up names no aim.
constexpr Band kBands74[] = {{.below = 30, .skill = 0, .aim = Aim::pick},
                             {.below = 60, .skill = 130, .aim = Aim::self},
                             {.skill = 131}};
constexpr Rule kRules74[] = {{.bands = kBands74}};
constexpr Chain kChain74 = {.steps = kActionRoll, .rules = kRules74};

// 75: its passes alternate in runs of five between a hard shell (def 3200, mnd 1600) and a warded one
// (def 1600, mnd 3200); the last pass of each run is its signature skill.
constexpr Band kBands75Shell[] = {{.below = 15, .skill = 0, .aim = Aim::pick},
                                  {.below = 60, .skill = 182, .aim = Aim::pick},
                                  {.below = 80, .skill = 161, .aim = Aim::pick},
                                  {.skill = 165, .aim = Aim::pick}};
// The table for the warded runs. Three of its four skills aim at front slot 0 and only 170, on
// rolls of 45 to 59, draws a target, whereas the shell table draws one for every skill. The plain
// attack is found only in the shell table.
constexpr Band kBands75Ward[] = {{.below = 45, .skill = 183, .aim = Aim::front, .slot = 0},
                                 {.below = 60, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
                                 {.below = 80, .skill = 168, .aim = Aim::front, .slot = 0},
                                 {.skill = 138, .aim = Aim::front, .slot = 0}};
// Setting a stat, unlike adding to it, can be repeated on each pass of a run without piling up.
// The row starts with 1600 in both stats, so the shell takes hold on the first pass that applies
// this pair.
constexpr Effect kShell[] = {SetStat(&CEnemy::def, 3200), SetStat(&CEnemy::mnd, 1600)};
// The mirror of the shell pair. Both stats are written each time, because changing runs has to
// undo the higher value of the other stance as well as raise its own.
constexpr Effect kWard[] = {SetStat(&CEnemy::def, 1600), SetStat(&CEnemy::mnd, 3200)};
// Rules are tried from the top, so each signature rule must precede the general rule of its
// stance. As the count starts at 1, the first shell run has four passes: 1 to 3 roll in the shell
// table and 4 gives 184. Passes 5 to 8 roll in the ward table and 9 gives 185; 10 to 14 are shell
// again. The effects are listed one by one, so a third entry in kShell or kWard would do nothing
// until the rules name it.
constexpr Rule kRules75[] = {
    {.when = {WorkPhaseIs(3, 5, 0), WorkModIs(3, 5, 4)},
     .before = {kShell[0], kShell[1]},
     .band = {.skill = 184, .aim = Aim::first}},
    {.when = {WorkPhaseIs(3, 5, 0)}, .before = {kShell[0], kShell[1]}, .bands = kBands75Shell},
    {.when = {WorkModIs(3, 5, 4)},
     .before = {kWard[0], kWard[1]},
     .band = {.skill = 185, .aim = Aim::front, .slot = 0}},
    {.before = {kWard[0], kWard[1]}, .bands = kBands75Ward},
};
// Needs the counting steps: with kActionRoll alone nothing here would raise work[3], and the runs
// would never change.
constexpr Chain kChain75 = {.steps = kCountThenRoll, .rules = kRules75};

// Rolls of 25 to 74 give 186, the widest band, with the plain attack below it and 187 above.
// Enemies 77 and 78 build on the same two skills.
constexpr Band kBands76[] = {{.below = 25, .skill = 0, .aim = Aim::pick},
                             {.below = 75, .skill = 186, .aim = Aim::pick},
                             {.skill = 187}};
constexpr Rule kRules76[] = {{.bands = kBands76}};
constexpr Chain kChain76 = {.steps = kActionRoll, .rules = kRules76};

// The plain attack is gone and 188 and 189 join the two skills of 76. Three bands are 30 rolls
// wide, and 189, used on itself, is left to rolls of 90 and more.
constexpr Band kBands77[] = {{.below = 30, .skill = 186, .aim = Aim::pick},
                             {.below = 60, .skill = 187},
                             {.below = 90, .skill = 188},
                             {.skill = 189, .aim = Aim::self}};
constexpr Rule kRules77[] = {{.bands = kBands77}};
constexpr Chain kChain77 = {.steps = kActionRoll, .rules = kRules77};

// Used only on passes that no scheduled rule claims. Skill 189 is missing on purpose of the rules
// below, which bring it in by count where 77 leaves it to the roll.
constexpr Band kBands78[] = {
    {.below = 40, .skill = 186, .aim = Aim::pick}, {.below = 70, .skill = 187}, {.skill = 188}};
// The count fixes some turns and the roll fills the others: 189 on turn 1, 190 on 2, a roll on 3
// and 4, 190 on 5, 189 on 6, then rolls until 190 on 10 and 189 on 12. Turn 30 is a multiple of
// both 6 and 5 and gives 189, because that rule stands higher.
constexpr Rule kRules78[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 189, .aim = Aim::self}},
    {.when = {WorkMultipleOf(3, 6)}, .band = {.skill = 189, .aim = Aim::self}},
    {.when = {WorkIs(3, 2)}, .band = {.skill = 190, .aim = Aim::first}},
    {.when = {WorkMultipleOf(3, 5)}, .band = {.skill = 190, .aim = Aim::first}},
    {.bands = kBands78},
};
// The roll is made on scheduled turns too, where it goes unused; the count is what the first four
// rules depend on.
constexpr Chain kChain78 = {.steps = kCountThenRoll, .rules = kRules78};

// 79: calls its guard and seer (skill 191) on its first turn and, while few stand by it, on a chance;
// a call made on a chance is followed by skill 193 on its next turn.
constexpr Band kBands79[] = {{.below = 35, .skill = 194, .aim = Aim::pick},
                             {.below = 70, .skill = 192},
                             {.below = 85, .skill = 150},
                             {.skill = 195}};
// One band shared by the three rules that call on a chance, so that each of them sets work[4]. The
// opening call is written out separately without that effect, which is why skill 193 does not
// follow it.
constexpr Band kSummon79 = {.skill = 191, .aim = Aim::self, .after = {SetWork(4, 1)}};
// Order decides between claims on the same turn. Turn 1 always calls and every sixth turn gives
// 196, ahead of any chance. A call leaves work[4] at 1, and that mark stays until 193 is used: if
// the next turn is a sixth one, or another chance call succeeds, 193 waits for a later turn. The
// bands are rolled only when nothing above them applies. The chance given is 80 at a count of 1
// and falls to 30 at a count of 2.
constexpr Rule kRules79[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 191, .aim = Aim::self}},
    {.when = {WorkMultipleOf(3, 6)}, .band = {.skill = 196, .aim = Aim::self}},
    {.when = {EnemyCountIs(1), Chance(80)}, .band = kSummon79},
    {.when = {EnemyCountIs(2), Chance(30)}, .band = kSummon79},
    {.when = {EnemyCountIs(2), Chance(1)}, .band = kSummon79},
    {.when = {WorkIs(4, 1)}, .band = {.skill = 193, .aim = Aim::self, .after = {SetWork(4, 0)}}},
    {.bands = kBands79},
};
// Work[3] counts turns and work[4] holds the pending follow-up, so the two must stay separate
// slots.
constexpr Chain kChain79 = {.steps = kCountThenRoll, .rules = kRules79};

// Rolls of 40 to 79 give 127, as wide a band as the plain attack below it, and 80 or more give
// 160. The rows of this enemy and of 81 both carry 0 exp and 0 skillPoints, unlike the others in
// this file.
constexpr Band kBands80[] = {{.below = 40, .skill = 0, .aim = Aim::pick},
                             {.below = 80, .skill = 127, .aim = Aim::pick},
                             {.skill = 160, .aim = Aim::pick}};
constexpr Rule kRules80[] = {{.bands = kBands80}};
constexpr Chain kChain80 = {.steps = kActionRoll, .rules = kRules80};

// 81: rolls of 50 and more choose nothing and start the pass again.
constexpr Band kBands81[] = {{.below = 35, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
                             {.below = 50, .skill = 133, .aim = Aim::pick, .table = &kPickEven},
                             {.skill = kNoSkill}};
// Only rolls below 50 end in a skill, so the bounds work as a ratio: 35 rolls for 170 against 15
// for 133, or seven to three once the repeats are over. Some band must always offer a real skill,
// or the pass could never finish.
constexpr Rule kRules81[] = {{.bands = kBands81}};
constexpr Chain kChain81 = {.steps = kActionRoll, .rules = kRules81};

// The first two skills draw their targets through kPickEven, and 198 goes to front slot 0 instead.
// A roll of 65 still gives 133, and 66 is the first to give 198.
constexpr Band kBands82[] = {{.below = 33, .skill = 197, .aim = Aim::pick, .table = &kPickEven},
                             {.below = 66, .skill = 133, .aim = Aim::pick, .table = &kPickEven},
                             {.skill = 198, .aim = Aim::front, .slot = 0}};
constexpr Rule kRules82[] = {{.bands = kBands82}};
constexpr Chain kChain82 = {.steps = kActionRoll, .rules = kRules82};

// 83: answers each HP threshold once with skill 123 and follows it with skill 305 on its next turn.
constexpr Band kBands83[] = {{.below = 40, .skill = 304, .aim = Aim::pair},
                             {.below = 70, .skill = 302, .aim = Aim::pair},
                             {.below = 80, .skill = 0, .aim = Aim::pick, .onEmpty = OnEmpty::fall},
                             {.skill = 306, .aim = Aim::pick}};
// Work[5] is the highest stage answered and work[6] the follow-up owed. A drop from 100000 to
// 50000 HP skips the first rule, matches the second and sets stage 2; the 90000 stage is then
// past, since its rule wants 0. Stages only rise, so healing does not bring an answer back. The
// threshold rules stand above 305, so if another threshold is crossed at once, 123 comes again and
// a single 305 follows. The chance of 307 below 40000 HP is tried only after these.
constexpr Rule kRules83[] = {
    {.when = {HpAtLeast(60000), HpBelow(90000), WorkIs(5, 0)},
     .band = {.skill = 123, .aim = Aim::ally, .slot = 0, .after = {SetWork(5, 1), SetWork(6, 1)}}},
    {.when = {HpAtLeast(15000), HpBelow(60000), WorkAtMost(5, 1)},
     .band = {.skill = 123, .aim = Aim::ally, .slot = 0, .after = {SetWork(5, 2), SetWork(6, 1)}}},
    {.when = {HpBelow(15000), WorkAtMost(5, 2)},
     .band = {.skill = 123, .aim = Aim::ally, .slot = 0, .after = {SetWork(5, 3), SetWork(6, 1)}}},
    {.when = {WorkIs(6, 1)}, .band = {.skill = 305, .aim = Aim::front, .slot = 0, .after = {SetWork(6, 0)}}},
    {.when = {HpBelow(40000), Chance(25, 100)}, .band = {.skill = 307, .aim = Aim::front, .slot = 0}},
    {.bands = kBands83},
};
// Progress is kept by the effects in the rules and not by a step, so work[5] and work[6] change
// only when one of those skills is chosen, and turns that fall through to the bands leave them
// alone.
constexpr Chain kChain83 = {.steps = kActionRoll, .rules = kRules83};

// The plain attack, on rolls below 65, draws its target through kPick40, the one use of that table
// in this file. Skill 102 takes the rest and names no aim.
constexpr Band kBands84[] = {{.below = 65, .skill = 0, .aim = Aim::pick, .table = &kPick40}, {.skill = 102}};
constexpr Rule kRules84[] = {{.bands = kBands84}};
constexpr Chain kChain84 = {.steps = kActionRoll, .rules = kRules84};

// 85: three phases opened by skill 383 at 400000 and 200000 HP, each with its opener once.
constexpr Step kSteps85[] = {Roll(), AddWork(4), SumOwnBuffs(5, BuffIndex::atk, BuffIndex::eva)};
// The opening phase, used while work[3] is 0, has four bands of 25 rolls. Skill 178 appears in
// this phase alone, on rolls of 75 and more.
constexpr Band kBands85Phase0[] = {{.below = 25, .skill = 376, .aim = Aim::pick, .table = &kPickEven},
                                   {.below = 50, .skill = 379},
                                   {.below = 75, .skill = 334},
                                   {.skill = 178}};
// From here on the bands are uneven: 15 rolls for 376, three of 10, then 15 and 20, with 378
// taking the rest. A roll of 30 gives 363, a skill found only in this phase, where the first phase
// would have given 379.
constexpr Band kBands85Phase1[] = {{.below = 15, .skill = 376, .aim = Aim::pick, .table = &kPickEven},
                                   {.below = 25, .skill = 334},
                                   {.below = 35, .skill = 363},
                                   {.below = 45, .skill = 322},
                                   {.below = 60, .skill = 379},
                                   {.below = 80, .skill = 377},
                                   {.skill = 378}};
// The last phase drops 363 and adds 381 at the top. A roll of 80 shows the change through the
// fight: 178 in the first phase, 378 in the second and 381 here.
constexpr Band kBands85Phase2[] = {{.below = 10, .skill = 376, .aim = Aim::pick, .table = &kPickEven},
                                   {.below = 20, .skill = 334},
                                   {.below = 30, .skill = 322},
                                   {.below = 45, .skill = 379},
                                   {.below = 60, .skill = 377},
                                   {.below = 75, .skill = 378},
                                   {.skill = 381}};
// Work[3] is the phase and work[6] counts the openers used. At 390000 HP skill 383 sets the phase
// to 1, and the next turn, if HP is still 200000 or more, 385 opens it; 386 needs work[6] at 1,
// which only 385 sets. No rule lowers the phase, so healing does not undo it. In the last phase
// 382 comes on multiples of 4, counted from the start of the fight, unless a higher rule takes
// that turn. The test on work[5] ignores the phase and so can apply in all three.
constexpr Rule kRules85[] = {
    {.when = {HpBelow(400000), WorkIs(3, 0)}, .band = {.skill = 383, .after = {SetWork(3, 1)}}},
    {.when = {HpBelow(200000), WorkIs(3, 1)}, .band = {.skill = 383, .after = {SetWork(3, 2)}}},
    {.when = {WorkIs(3, 1), WorkIs(6, 0)},
     .band = {.skill = 385, .aim = Aim::self, .after = {SetWork(6, 1)}}},
    {.when = {WorkIs(3, 2), WorkIs(6, 1)},
     .band = {.skill = 386, .aim = Aim::self, .after = {SetWork(6, 2)}}},
    {.when = {WorkIs(3, 2), WorkMultipleOf(4, 4)}, .band = {.skill = 382, .aim = Aim::self}},
    {.when = {WorkIs(3, 2), OwnBuffBelow(BuffIndex::spd, 0), Chance(50)}, .band = {.skill = 380}},
    {.when = {WorkAtMost(5, -100), Chance(10)}, .band = {.skill = 384, .aim = Aim::self}},
    {.when = {WorkIs(3, 0)}, .bands = kBands85Phase0},
    {.when = {WorkIs(3, 1)}, .bands = kBands85Phase1},
    {.bands = kBands85Phase2},
};
// This chain needs its own steps because work[3] is the phase here, not the turn count that
// kCountThenRoll would add to; turns are counted in work[4] instead. The buff sum goes into
// work[5] before the rules, so they test the value of the current pass.
constexpr Chain kChain85 = {.steps = kSteps85, .rules = kRules85};

// Skills 153 and 102 both go to front slot 0 and only 133, on rolls below 30, draws a target.
// Enemy 84 uses 102 without an aim, so the slot belongs to this band and not to the skill.
constexpr Band kBands86[] = {{.below = 30, .skill = 133, .aim = Aim::pick, .table = &kPickEven},
                             {.below = 70, .skill = 153, .aim = Aim::front, .slot = 0},
                             {.skill = 102, .aim = Aim::front, .slot = 0}};
constexpr Rule kRules86[] = {{.bands = kBands86}};
constexpr Chain kChain86 = {.steps = kActionRoll, .rules = kRules86};

// Shares its rules with 72 and 89; what sets this enemy apart is its row, with spd 230 against 60
// and 80 in theirs.
constexpr Chain kChain87 = {.steps = kActionRoll, .rules = kRulesWeightedAttack};

// The same pair of skills as 69, but split at 50 where 69 splits at 66, so 104 comes up more
// often: a roll of 55 gives 104 here and the plain attack there.
constexpr Band kBands88[] = {{.below = 50, .skill = 0, .aim = Aim::pick}, {.skill = 104, .aim = Aim::pick}};
constexpr Rule kRules88[] = {{.bands = kBands88}};
constexpr Chain kChain88 = {.steps = kActionRoll, .rules = kRules88};

// 89: every roll goes to the plain attack.
constexpr Chain kChain89 = {.steps = kActionRoll, .rules = kRulesWeightedAttack};

// The row has atk 0 and no band makes the plain attack. Each skill finds its target in its own
// way: 169 through the default pick table, 170 through kPickEven, and 152 at front slot 0.
constexpr Band kBands90[] = {{.below = 30, .skill = 169, .aim = Aim::pick},
                             {.below = 60, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
                             {.skill = 152, .aim = Aim::front, .slot = 0}};
constexpr Rule kRules90[] = {{.bands = kBands90}};
constexpr Chain kChain90 = {.steps = kActionRoll, .rules = kRules90};

// The plain attack has rolls below 25, 104 those from 25 to 59, and 199 everything from 60 up,
// aimed at front slot 0 while the other two draw a target.
constexpr Band kBands91[] = {{.below = 25, .skill = 0, .aim = Aim::pick},
                             {.below = 60, .skill = 104, .aim = Aim::pick},
                             {.skill = 199, .aim = Aim::front, .slot = 0}};
constexpr Rule kRules91[] = {{.bands = kBands91}};
// The last chain of the group. A chain takes effect only through the address in a row, so a new
// one must be declared above kRows and named there.
constexpr Chain kChain91 = {.steps = kActionRoll, .rules = kRules91};

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 69, .name = "Gate Knight", .image = "img/Enemy_9F_GateKnight.png",
     .level = 32, .maxHp = 4400, .atk = 1040, .def = 1200, .mag = 200, .mnd = 1200, .spd = 104,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 60, .spirit = 60, .poison = 0,
     .paralysis = 0, .death = 0, .debuff = 0, .exp = 180, .skillPoints = 160, .dropItem = 39,
     .dropRate = 30, .chain = &kChain69},
    {.id = 70, .name = "Hammerhead", .image = "img/Enemy_9F_Hammerhead.png",
     .level = 32, .maxHp = 5400, .atk = 1180, .def = 900, .mag = 10, .mnd = 600, .spd = 88, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 0, .debuff = 0, .exp = 192, .skillPoints = 120, .dropItem = 13, .dropRate = 40,
     .chain = &kChain70},
    {.id = 71, .name = "Frost Crab", .image = "img/Enemy_9F_FrostCrab.png",
     .level = 32, .maxHp = 4800, .atk = 940, .def = 1500, .mag = 10, .mnd = 450, .spd = 102, .heat = 60,
     .cold = 300, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 0, .debuff = 0, .exp = 196, .skillPoints = 166, .dropItem = 54, .dropRate = 20,
     .chain = &kChain71},
    {.id = 72, .name = "Reef Behemoth", .image = "img/Enemy_9F_ReefBehemoth.png",
     .level = 32, .maxHp = 9800, .atk = 1560, .def = 600, .mag = 10, .mnd = 600, .spd = 60, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 0, .debuff = 0, .exp = 220, .skillPoints = 144, .dropItem = 51, .dropRate = 30,
     .chain = &kChain72},
    {.id = 73, .name = "Storm Wisp", .image = "img/Enemy_9F_StormWisp.png",
     .level = 32, .maxHp = 3200, .atk = 880, .def = 800, .mag = 880, .mnd = 800, .spd = 120, .heat = 75,
     .cold = 75, .wind = 200, .nature = 200, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 0, .debuff = 0, .exp = 160, .skillPoints = 172, .dropItem = 36, .dropRate = 40,
     .chain = &kChain73},
    {.id = 74, .name = "Pearl Turtle", .image = "img/Enemy_9F_PearlTurtle.png",
     .level = 32, .maxHp = 1400, .atk = 850, .def = 4000, .mag = 100, .mnd = 4000, .spd = 78, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 0, .debuff = 0, .exp = 154, .skillPoints = 188, .dropItem = 17, .dropRate = 40,
     .chain = &kChain74},
    {.id = 75, .name = "Tamsin", .image = "img/Enemy_BOSS_Tamsin.png",
     .level = 40, .maxHp = 188000, .atk = 1280, .def = 1600, .mag = 1300, .mnd = 1600, .spd = 160,
     .heat = 70, .cold = 200, .wind = 100, .nature = 200, .mystic = 160, .spirit = 100, .poison = 0,
     .paralysis = 20, .death = 50, .debuff = 24, .exp = 4800, .skillPoints = 3000, .dropItem = 73,
     .dropRate = 256, .chain = &kChain75},
    {.id = 76, .name = "Watcher in the Coral", .image = "img/Enemy_BOSS_Hollis.png",
     .level = 28, .maxHp = 30000, .atk = 660, .def = 700, .mag = 100, .mnd = 700, .spd = 128, .heat = 60,
     .cold = 200, .wind = 100, .nature = 200, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 10,
     .death = 50, .debuff = 15, .exp = 1200, .skillPoints = 1000, .dropItem = 18, .dropRate = 1024,
     .chain = &kChain76},
    {.id = 77, .name = "Watcher in the Halls", .image = "img/Enemy_BOSS_Hollis.png",
     .level = 32, .maxHp = 42000, .atk = 840, .def = 800, .mag = 100, .mnd = 800, .spd = 128, .heat = 60,
     .cold = 250, .wind = 100, .nature = 250, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 15,
     .death = 50, .debuff = 20, .exp = 2400, .skillPoints = 2000, .dropItem = 34, .dropRate = 1024,
     .chain = &kChain77},
    {.id = 78, .name = "Hollis", .image = "img/Enemy_BOSS_Hollis.png",
     .level = 42, .maxHp = 176000, .atk = 1440, .def = 1200, .mag = 100, .mnd = 1800, .spd = 188,
     .heat = 60, .cold = 300, .wind = 100, .nature = 300, .mystic = 100, .spirit = 100, .poison = 0,
     .paralysis = 22, .death = 50, .debuff = 20, .exp = 4800, .skillPoints = 4000, .dropItem = 41,
     .dropRate = 256, .chain = &kChain78},
    {.id = 79, .name = "Prince Caspian", .image = "img/Enemy_BOSS_PrinceCaspian.png",
     .level = 45, .maxHp = 144000, .atk = 480, .def = 1600, .mag = 960, .mnd = 1600, .spd = 120,
     .heat = 120, .cold = 120, .wind = 120, .nature = 120, .mystic = 400, .spirit = 70, .poison = 0,
     .paralysis = 24, .death = 50, .debuff = 30, .exp = 6000, .skillPoints = 5200, .dropItem = 61,
     .dropRate = 1024, .chain = &kChain79},
    {.id = 80, .name = "Lantern Guard", .image = "img/Enemy_BOSS_LanternGuard.png",
     .level = 32, .maxHp = 18000, .atk = 960, .def = 1800, .mag = 100, .mnd = 900, .spd = 88, .heat = 100,
     .cold = 300, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 0, .debuff = 20, .exp = 0, .skillPoints = 0, .dropItem = 13, .dropRate = 1024,
     .chain = &kChain80},
    {.id = 81, .name = "Lantern Seer", .image = "img/Enemy_BOSS_LanternSeer.png",
     .level = 32, .maxHp = 12000, .atk = 100, .def = 900, .mag = 940, .mnd = 1800, .spd = 88, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 0, .debuff = 20, .exp = 0, .skillPoints = 0, .dropItem = 21, .dropRate = 1024,
     .chain = &kChain81},
    {.id = 82, .name = "Restless Courtier", .image = "img/Enemy_BOSS_RestlessCourtier.png",
     .level = 32, .maxHp = 44444, .atk = 100, .def = 2000, .mag = 960, .mnd = 4000, .spd = 144,
     .heat = 200, .cold = 200, .wind = 200, .nature = 200, .mystic = 300, .spirit = 100, .poison = 0,
     .paralysis = 50, .death = 50, .debuff = 50, .exp = 1200, .skillPoints = 1000, .dropItem = 21,
     .dropRate = 10, .chain = &kChain82},
    {.id = 83, .name = "Juno", .image = "img/Enemy_BOSS_Juno.png",
     .level = 52, .maxHp = 128000, .atk = 1800, .def = 15000, .mag = 320, .mnd = 15000, .spd = 198,
     .heat = 100, .cold = 100, .wind = 60, .nature = 400, .mystic = 100, .spirit = 100, .poison = 0,
     .paralysis = 20, .death = 50, .debuff = 10, .exp = 14000, .skillPoints = 10800, .dropItem = 83,
     .dropRate = 256, .chain = &kChain83},
    {.id = 84, .name = "Court Butterfly", .image = "img/Enemy_BOSS_CourtButterfly.png",
     .level = 44, .maxHp = 52000, .atk = 1700, .def = 1200, .mag = 1700, .mnd = 6000, .spd = 140,
     .heat = 70, .cold = 80, .wind = 150, .nature = 250, .mystic = 250, .spirit = 250, .poison = 0,
     .paralysis = 24, .death = 50, .debuff = 12, .exp = 3600, .skillPoints = 2400, .dropItem = 37,
     .dropRate = 20, .chain = &kChain84},
    {.id = 85, .name = "Brass Warden", .image = "img/Enemy_BOSS_BrassWarden1.png",
     .level = 80, .maxHp = 660000, .atk = 2800, .def = 15000, .mag = 4800, .mnd = 15000, .spd = 240,
     .heat = 100, .cold = 100, .wind = 100, .nature = 50, .mystic = 100, .spirit = 300, .poison = 10,
     .paralysis = 30, .death = 50, .debuff = 0, .exp = 80000, .skillPoints = 64000, .dropItem = 91,
     .dropRate = 256, .chain = &kChain85},
    {.id = 86, .name = "Bloom Wisp", .image = "img/Enemy_10F_BloomWisp.png",
     .level = 40, .maxHp = 6400, .atk = 200, .def = 1000, .mag = 1000, .mnd = 3200, .spd = 104,
     .heat = 70, .cold = 70, .wind = 150, .nature = 500, .mystic = 150, .spirit = 150, .poison = 0,
     .paralysis = 10, .death = 0, .debuff = 0, .exp = 220, .skillPoints = 200, .dropItem = 22,
     .dropRate = 20, .chain = &kChain86},
    {.id = 87, .name = "Swift Marlin", .image = "img/Enemy_10F_SwiftMarlin.png",
     .level = 40, .maxHp = 5000, .atk = 980, .def = 800, .mag = 0, .mnd = 800, .spd = 230, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 0, .debuff = 0, .exp = 220, .skillPoints = 200, .dropItem = 29, .dropRate = 15,
     .chain = &kChain87},
    {.id = 88, .name = "Armour Crab", .image = "img/Enemy_10F_ArmourCrab.png",
     .level = 40, .maxHp = 7400, .atk = 1100, .def = 4000, .mag = 0, .mnd = 600, .spd = 80, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 0, .debuff = 0, .exp = 200, .skillPoints = 250, .dropItem = 18, .dropRate = 20,
     .chain = &kChain88},
    {.id = 89, .name = "Coral Brute", .image = "img/Enemy_10F_CoralBrute.png",
     .level = 40, .maxHp = 8200, .atk = 1440, .def = 1000, .mag = 0, .mnd = 1000, .spd = 80, .heat = 100,
     .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 0, .debuff = 0, .exp = 240, .skillPoints = 160, .dropItem = 50, .dropRate = 30,
     .chain = &kChain89},
    {.id = 90, .name = "Gale Spirit", .image = "img/Enemy_10F_GaleSpirit.png",
     .level = 40, .maxHp = 6400, .atk = 0, .def = 800, .mag = 1000, .mnd = 2400, .spd = 104, .heat = 100,
     .cold = 100, .wind = 400, .nature = 100, .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 0,
     .death = 0, .debuff = 0, .exp = 208, .skillPoints = 160, .dropItem = 42, .dropRate = 10,
     .chain = &kChain90},
    {.id = 91, .name = "Prism Knight", .image = "img/Enemy_10F_PrismKnight.png",
     .level = 40, .maxHp = 7800, .atk = 1100, .def = 1500, .mag = 1100, .mnd = 1000, .spd = 100,
     .heat = 140, .cold = 140, .wind = 140, .nature = 140, .mystic = 140, .spirit = 140, .poison = 0,
     .paralysis = 0, .death = 0, .debuff = 0, .exp = 190, .skillPoints = 224, .dropItem = 17,
     .dropRate = 30, .chain = &kChain91},
};
// clang-format on

}  // namespace

// Serves every id from 69 to 91, including the 80 and 81 that belong to the fight with 79. The
// returned pointer hands the new enemy to the caller.
std::unique_ptr<CEnemy> MakeEnemiesFloors09To10(int id, CBattle* battle) {
    // The behaviour comes with the row through its chain pointer, so this one call is enough for
    // plain attackers and for the phased enemies alike.
    return MakeRowEnemy(kRows, id, battle);
}
