// Enemies 136 to 169: the Palace Deep, fathoms 16 to 20.
#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "enemies/enemy_chains_deep.h"
#include "enemies/enemy_groups.h"

namespace {

// A chain's steps run before its rules are tested, so with either of these arrays the rules see
// work[3] already advanced: starting from 0, the first pass reads 1 and the second reads 2. Rules
// such as WorkIs(3, 1) or WorkModIs(3, 3, 1) depend on that; counting after the rules instead
// would shift their cycles by one pass.
constexpr Step kCountThenRoll[] = {AddWork(3), Roll()};
// The roll is kept in work[2], where the rules of 169 read it back. A chain's own counters
// therefore have to stay out of that slot; the ones in these tables use work[3] and work[4].
constexpr Step kRollThenCount[] = {Roll(), AddWork(3)};

// ---- Fathom 16 ----

constexpr Band kBands136[] = {
    {.below = 40, .skill = 154},
    {.below = 80, .skill = 348},
    {.below = 90, .skill = 150},
    {.below = 100, .skill = 166},
};
// A rule with no .when has nothing to fail, so this table is consulted on each pass. Bands are
// tried in order and the first bound above the roll wins: a roll of 85 is past 40 and 80 but under
// 90, which gives skill 150.
constexpr Rule kRules136[] = {{.bands = kBands136}};
// The chain ties the steps that prepare a pass to the rules that choose its skill. It is constant
// data that an enemy row points at, so what changes during a battle (the work slots, HP, stats)
// has to live in the enemy and not here.
constexpr Chain kChain136 = {.steps = kActionRoll, .rules = kRules136};

// Bounds are cumulative, not shares: 113 gets rolls 0 to 24, 138 gets 25 to 49 and 199 gets 50 to
// 99, or half of all passes. Raising one bound takes rolls from the next band, and the last bound
// has to stay at 100 or the highest rolls would match no band.
constexpr Band kBands137[] = {
    {.below = 25, .skill = 113},
    {.below = 50, .skill = 138},
    {.below = 100, .skill = 199},
};
constexpr Rule kRules137[] = {{.bands = kBands137}};
constexpr Chain kChain137 = {.steps = kActionRoll, .rules = kRules137};

// Five equal shares of 20 rolls. Several bands share a line here, but the order still runs left to
// right and then down, with rising bounds.
constexpr Band kBands138[] = {
    {.below = 20, .skill = 173}, {.below = 40, .skill = 177},  {.below = 60, .skill = 140},
    {.below = 80, .skill = 349}, {.below = 100, .skill = 350},
};
constexpr Rule kRules138[] = {{.bands = kBands138}};
constexpr Chain kChain138 = {.steps = kActionRoll, .rules = kRules138};

// Shares are 30, 30 and 40. The first two bands pick their target through kPickReversed; 150 names
// no aim and so takes the default of Band.
constexpr Band kBands139[] = {
    {.below = 30, .skill = 0, .aim = Aim::pick, .table = &kPickReversed},
    {.below = 60, .skill = 161, .aim = Aim::pick, .table = &kPickReversed},
    {.below = 100, .skill = 150},
};
constexpr Rule kRules139[] = {{.bands = kBands139}};
constexpr Chain kChain139 = {.steps = kActionRoll, .rules = kRules139};

// 140 lends its magic to skill 158 (mag 16234 until its next turn) and is back to 3000 at every pass.
constexpr int kMag140 = 3000;
// In this chain work[3] holds the number of enemies present, not a pass count. The stat reset
// comes as a step, ahead of the rules, so it happens whichever skill is then chosen, including
// 346. kMag140 has to match .mag in row 140, since the first pass overwrites the row's value with
// it.
constexpr Step kSteps140[] = {SetStat(&CEnemy::mag, kMag140), Roll(), CountEnemies(3)};
// The .after effect belongs to the 158 band alone, so mag goes up on rolls 0 to 59 and stays at
// 3000 for 150 and 138. The raised value lasts past this pass, until the first step of the next
// one puts it back.
constexpr Band kBands140[] = {
    {.below = 60, .skill = 158, .aim = Aim::ally, .slot = 0, .after = {SetStat(&CEnemy::mag, 16234)}},
    {.below = 80, .skill = 150, .aim = Aim::front},
    {.below = 100, .skill = 138, .aim = Aim::front},
};
// Standing alone (a count of 1) comes first and shuts out the table, so 158, which is aimed at
// enemy slot 0, is used just while another enemy is present.
constexpr Rule kRules140[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 346, .aim = Aim::front}},
    {.bands = kBands140},
};
constexpr Chain kChain140 = {.steps = kSteps140, .rules = kRules140};

// A fixed cycle of three: pass 1 gives 162, pass 2 gives 167, and pass 3 leaves remainder 0,
// matches neither condition and ends in 349. Pass 4 starts over with 162.
constexpr Rule kRules141[] = {
    {.when = {WorkModIs(3, 3, 1)}, .band = {.skill = 162}},
    {.when = {WorkModIs(3, 3, 2)}, .band = {.skill = 167}},
    {.band = {.skill = 349}},
};
// The roll is drawn along with the count, but none of the rules has bands, so it has no say in the
// choice; the pass count alone decides.
constexpr Chain kChain141 = {.steps = kCountThenRoll, .rules = kRules141};

// An even split: rolls 0 to 49 give skill 0 on a kPick45 target, the rest give 180.
constexpr Band kBands142[] = {
    {.below = 50, .skill = 0, .aim = Aim::pick, .table = &kPick45},
    {.below = 100, .skill = 180},
};
constexpr Rule kRules142[] = {{.bands = kBands142}};
constexpr Chain kChain142 = {.steps = kActionRoll, .rules = kRules142};

// ---- Fathom 17 ----

constexpr Band kBands143[] = {
    {.below = 33, .skill = 169, .aim = Aim::pick},
    {.below = 66, .skill = 152, .aim = Aim::front},
    {.below = 100, .skill = 155, .aim = Aim::front},
};
// Bounds of 33, 66 and 100 split the roll into 33, 33 and 34, so the last band, 155, carries the
// odd one out.
constexpr Rule kRules143[] = {{.bands = kBands143}};
constexpr Chain kChain143 = {.steps = kActionRoll, .rules = kRules143};

// With OnEmpty::fall, a 127 whose pick lands on an empty slot does not end the search. Because the
// bounds rise, the same roll also fits the band after it: a roll of 10 is under 25 and under 50,
// which leads to 335. The order of these two bands therefore matters beyond their shares.
constexpr Band kBands144[] = {
    {.below = 25, .skill = 127, .aim = Aim::pick, .table = &kPick45, .onEmpty = OnEmpty::fall},
    {.below = 50, .skill = 335, .aim = Aim::pick, .table = &kPick45},
    {.below = 75, .skill = 302, .aim = Aim::pick, .table = &kPick45},
    {.below = 100, .skill = 333, .aim = Aim::last},
};
constexpr Rule kRules144[] = {{.bands = kBands144}};
constexpr Chain kChain144 = {.steps = kActionRoll, .rules = kRules144};

// Shares are 40 for 170 and 60 for 171, both aimed through the same pick table, so the roll
// settles the skill and not the way its target is found.
constexpr Band kBands145[] = {
    {.below = 40, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 100, .skill = 171, .aim = Aim::pick, .table = &kPickEven},
};
constexpr Rule kRules145[] = {{.bands = kBands145}};
constexpr Chain kChain145 = {.steps = kActionRoll, .rules = kRules145};

// 146 counts its passes (work[3]) and the enemies present (work[4]); the extra draw is made only
// while it stands alone.
constexpr Step kSteps146[] = {AddWork(3), Roll(), CountEnemies(4)};
// Shares are 34, 33 and 33. The two lower bands go to enemy slot 0, whichever slot 146 itself
// stands in.
constexpr Band kBands146[] = {
    {.below = 34, .skill = 157, .aim = Aim::pick, .table = &kPickEven},
    {.below = 67, .skill = 352, .aim = Aim::ally, .slot = 0},
    {.below = 100, .skill = 158, .aim = Aim::ally, .slot = 0},
};
// Conditions are tested left to right, so Chance(33) draws just after WorkIs(4, 1) has held;
// swapping them would spend a draw on each pass. The rule for standing alone also precedes the
// opening one: on pass 1 a lone 146 may use 350, and if the chance fails it still opens with 352.
// From pass 2 on, whatever the first rule leaves goes to the table.
constexpr Rule kRules146[] = {
    {.when = {WorkIs(4, 1), Chance(33)}, .band = {.skill = 350, .aim = Aim::front}},
    {.when = {WorkIs(3, 1)}, .band = {.skill = 352, .aim = Aim::ally, .slot = 0}},
    {.bands = kBands146},
};
constexpr Chain kChain146 = {.steps = kSteps146, .rules = kRules146};

// Four equal quarters: the first two bands pick a target, the last two strike at the front.
constexpr Band kBands147[] = {
    {.below = 25, .skill = 0, .aim = Aim::pick},
    {.below = 50, .skill = 302, .aim = Aim::pick},
    {.below = 75, .skill = 303, .aim = Aim::front},
    {.below = 100, .skill = 132, .aim = Aim::front},
};
constexpr Rule kRules147[] = {{.bands = kBands147}};
constexpr Chain kChain147 = {.steps = kActionRoll, .rules = kRules147};

// 148 rolls 0..5, one skill each.
constexpr Step kSteps148[] = {Roll(5)};
// Roll(5) includes 5, so the bounds run from 1 to 6 and each band holds a single value: a roll of
// 0 gives 129 and a roll of 5 gives 155. A seventh skill would need both Roll(6) and a band with
// .below = 7; changing just one would leave a value without a band or a band out of reach.
constexpr Band kBands148[] = {
    {.below = 1, .skill = 129, .aim = Aim::front}, {.below = 2, .skill = 124, .aim = Aim::front},
    {.below = 3, .skill = 152, .aim = Aim::front}, {.below = 4, .skill = 153, .aim = Aim::front},
    {.below = 5, .skill = 154, .aim = Aim::front}, {.below = 6, .skill = 155, .aim = Aim::front},
};
constexpr Rule kRules148[] = {{.bands = kBands148}};
constexpr Chain kChain148 = {.steps = kSteps148, .rules = kRules148};

// ---- Fathom 18 ----

constexpr Band kBands150[] = {
    {.below = 15, .skill = 133, .aim = Aim::pick, .table = &kPickEven, .onEmpty = OnEmpty::fall},
    {.below = 30, .skill = 320, .aim = Aim::pick, .table = &kPickEven},
    {.below = 45, .skill = 173},
    {.below = 60, .skill = 353},
    {.below = 80, .skill = 154},
    {.below = 100, .skill = 155},
};
// The first four bands hold 15 rolls each and the last two hold 20. Just 133 is marked to fall: on
// an empty slot the search goes on, and a roll under 15 also fits the 320 band that follows.
constexpr Rule kRules150[] = {{.bands = kBands150}};
constexpr Chain kChain150 = {.steps = kActionRoll, .rules = kRules150};

// With neither condition nor bands, the rule gives the same answer on each pass: skill 0 on a
// picked target. The roll from kActionRoll is not consulted.
constexpr Rule kRules151[] = {{.band = {.skill = 0, .aim = Aim::pick}}};
constexpr Chain kChain151 = {.steps = kActionRoll, .rules = kRules151};

// Shares are 20, 20 and 60, so 348 is chosen three times as often as either of the others.
constexpr Band kBands152[] = {
    {.below = 20, .skill = 170, .aim = Aim::pick},
    {.below = 40, .skill = 166, .aim = Aim::front},
    {.below = 100, .skill = 348, .aim = Aim::front},
};
constexpr Rule kRules152[] = {{.bands = kBands152}};
constexpr Chain kChain152 = {.steps = kActionRoll, .rules = kRules152};

// Shares are 15, 40, 15 and 30. The bound of 55 beside 112 is where its range ends, not its
// chance: it covers rolls 15 to 54.
constexpr Band kBands153[] = {
    {.below = 15, .skill = 154, .aim = Aim::front},
    {.below = 55, .skill = 112},
    {.below = 70, .skill = 113},
    {.below = 100, .skill = 301},
};
constexpr Rule kRules153[] = {{.bands = kBands153}};
constexpr Chain kChain153 = {.steps = kActionRoll, .rules = kRules153};

// An even split between skill 0 on a picked target and 354 at the front.
constexpr Band kBands154[] = {
    {.below = 50, .skill = 0, .aim = Aim::pick},
    {.below = 100, .skill = 354, .aim = Aim::front},
};
constexpr Rule kRules154[] = {{.bands = kBands154}};
constexpr Chain kChain154 = {.steps = kActionRoll, .rules = kRules154};

// A third of the rolls, 0 to 32, send 164 through kPickReversed; the other 67 give 355 at the
// front.
constexpr Band kBands155[] = {
    {.below = 33, .skill = 164, .aim = Aim::pick, .table = &kPickReversed},
    {.below = 100, .skill = 355, .aim = Aim::front},
};
constexpr Rule kRules155[] = {{.bands = kBands155}};
constexpr Chain kChain155 = {.steps = kActionRoll, .rules = kRules155};

// ---- Fathom 19 ----

constexpr Band kBands156[] = {
    {.below = 66, .skill = 0, .aim = Aim::pick},
    {.below = 100, .skill = 356, .aim = Aim::last},
};
// The one rule has no condition, so HP and pass count play no part: 66 rolls in 100 give skill 0
// and 34 give 356.
constexpr Rule kRules156[] = {{.bands = kBands156}};
constexpr Chain kChain156 = {.steps = kActionRoll, .rules = kRules156};

// Shares are 33, 33 and 34. Since 112 appears here as well as in the opening rule, it can come up
// twice in a row.
constexpr Band kBands157[] = {
    {.below = 33, .skill = 112},
    {.below = 66, .skill = 352},
    {.below = 100, .skill = 357},
};
// Pass 1 is always 112. From pass 2 on the counter is past 1, the first rule no longer holds and
// the table decides; nothing in this chain sets the counter back.
constexpr Rule kRules157[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 112}},
    {.bands = kBands157},
};
constexpr Chain kChain157 = {.steps = kRollThenCount, .rules = kRules157};

// Much like 154 with other odds: 80 to 20 in favour of skill 0, where 154 splits them evenly.
constexpr Band kBands158[] = {
    {.below = 80, .skill = 0, .aim = Aim::pick},
    {.below = 100, .skill = 354, .aim = Aim::front},
};
constexpr Rule kRules158[] = {{.bands = kBands158}};
constexpr Chain kChain158 = {.steps = kActionRoll, .rules = kRules158};

// 159: two passes of skill 358 (on an even pick; an empty slot goes on to the table) before each
// pass from its table.
constexpr Band kPick358 = {.skill = 358, .aim = Aim::pick, .table = &kPickEven, .onEmpty = OnEmpty::fall};
// Reached on passes 3, 6, 9 and so on, or earlier when kPick358 met an empty slot. Each skill has
// 20 rolls.
constexpr Band kBands159[] = {
    {.below = 20, .skill = 173}, {.below = 40, .skill = 177},  {.below = 60, .skill = 359},
    {.below = 80, .skill = 349}, {.below = 100, .skill = 350},
};
// Remainders 1 and 2 need a rule apiece because WorkModIs tests for a single value. When the pick
// of pass 1 finds an empty slot, the second rule is looked at next, but its remainder does not
// match, so 358 is not tried again and the table takes the pass. The counter still moves on, so
// the cycle keeps its rhythm.
constexpr Rule kRules159[] = {
    {.when = {WorkModIs(3, 3, 1)}, .band = kPick358},
    {.when = {WorkModIs(3, 3, 2)}, .band = kPick358},
    {.bands = kBands159},
};
constexpr Chain kChain159 = {.steps = kRollThenCount, .rules = kRules159};

// An even split, used while 160 still has 80,000 HP or more.
constexpr Band kBands160[] = {
    {.below = 50, .skill = 361, .aim = Aim::pick},
    {.below = 100, .skill = 360, .aim = Aim::front},
};
// The HP test has to come first, as the table rule accepts any state and would hide whatever
// follows it. Once 160 drops below 80,000 of its 332,000 HP, 362 is the single choice on each
// pass; if it is healed back to the limit, the table returns.
constexpr Rule kRules160[] = {
    {.when = {HpBelow(80000)}, .band = {.skill = 362, .aim = Aim::front}},
    {.bands = kBands160},
};
constexpr Chain kChain160 = {.steps = kActionRoll, .rules = kRules160};

// Shares are 40 for 168, 35 for 363 and 25 for 349.
constexpr Band kBands161[] = {
    {.below = 40, .skill = 168},
    {.below = 75, .skill = 363},
    {.below = 100, .skill = 349},
};
constexpr Rule kRules161[] = {{.bands = kBands161}};
constexpr Chain kChain161 = {.steps = kActionRoll, .rules = kRules161};

// 162: a chain of 358, 358, 351 over three turns, its step in work[3], each aimed by a gapped pick;
// a pick on an empty slot hands the turn to the table and leaves the step as it was.
constexpr Band kBands162[] = {
    {.below = 40, .skill = 364, .aim = Aim::pick, .onEmpty = OnEmpty::fall},
    {.below = 60, .skill = 358, .aim = Aim::pick, .table = &kPickGapped, .after = {SetWork(3, 1)}},
    {.below = 80, .skill = 354},
    {.below = 100, .skill = 365},
};
// work[3] names the next link: 0 for none, 1 for the second 358, 2 for the closing 351. A roll of
// 45 starts the chain through the table and stores 1; the next pass uses 358 and stores 2; the one
// after uses 351 and stores 0. The .after effects belong to the chosen band, so a link that falls
// through changes nothing. A roll of 40 to 59 in the table then stores 1 again, which takes a
// chain waiting at 2 back by a link.
constexpr Rule kRules162[] = {
    {.when = {WorkIs(3, 1)},
     .band = {.skill = 358,
              .aim = Aim::pick,
              .table = &kPickGapped,
              .onEmpty = OnEmpty::fall,
              .after = {SetWork(3, 2)}}},
    {.when = {WorkIs(3, 2)},
     .band = {.skill = 351,
              .aim = Aim::pick,
              .table = &kPickGapped,
              .onEmpty = OnEmpty::fall,
              .after = {SetWork(3, 0)}}},
    {.bands = kBands162},
};
// The steps must not count passes here. work[3] is the position in the chain, and an AddWork(3) on
// each pass would push it along without the skills having been used.
constexpr Chain kChain162 = {.steps = kActionRoll, .rules = kRules162};

// ---- Fathom 20 ----

constexpr Band kBands164[] = {
    {.below = 15, .skill = 0, .aim = Aim::pick, .onEmpty = OnEmpty::fall},
    {.below = 60, .skill = 364, .aim = Aim::pick},
    {.below = 80, .skill = 356},
    {.below = 100, .skill = 354},
};
// Skill 346 opens the battle on pass 1 and returns on passes 7, 14, 21 and so on. As the count is
// raised before the rules run, the multiple-of-7 test does not meet the starting 0. Other passes
// go to the table, with shares of 15, 45, 20 and 20.
constexpr Rule kRules164[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 346}},
    {.when = {WorkMultipleOf(3, 7)}, .band = {.skill = 346}},
    {.bands = kBands164},
};
// The roll is drawn on the 346 passes too, though just the table reads it.
constexpr Chain kChain164 = {.steps = kRollThenCount, .rules = kRules164};

// 165 hardens for good (debuffResist 24) on the first pass below 100,000 HP.
constexpr Band kHigh165[] = {
    {.below = 20, .skill = 302, .aim = Aim::pick},   {.below = 40, .skill = 127, .aim = Aim::pick},
    {.below = 60, .skill = 335, .aim = Aim::pick},   {.below = 80, .skill = 333, .aim = Aim::front},
    {.below = 100, .skill = 368, .aim = Aim::front},
};
// Same bounds as kHigh165, with two skills exchanged: rolls 20 to 39 give 367 at the front instead
// of 127 on a pick, and rolls 60 to 79 give 369 instead of 333.
constexpr Band kLow165[] = {
    {.below = 20, .skill = 302, .aim = Aim::pick},   {.below = 40, .skill = 367, .aim = Aim::front},
    {.below = 60, .skill = 335, .aim = Aim::pick},   {.below = 80, .skill = 369, .aim = Aim::front},
    {.below = 100, .skill = 368, .aim = Aim::front},
};
// The second rule needs no condition, since it is reached just when HP is under 100,000. Its
// .before sits on the rule and not on a band, so the stat is set whatever the roll chooses. Later
// low passes write the same 24 again, and no rule lowers it: healed above the limit, 165 goes back
// to kHigh165 but keeps the resistance.
constexpr Rule kRules165[] = {
    {.when = {HpAtLeast(100000)}, .bands = kHigh165},
    {.before = {SetStat(&CEnemy::debuffResist, 24)}, .bands = kLow165},
};
constexpr Chain kChain165 = {.steps = kActionRoll, .rules = kRules165};

// Shares are 33, 33 and 34. Above the HP limit this table decides each pass; below it, the table
// is the fallback for 370.
constexpr Band kBands166[] = {
    {.below = 33, .skill = 335, .aim = Aim::pick, .table = &kPick45},
    {.below = 66, .skill = 302, .aim = Aim::pick, .table = &kPick45},
    {.below = 100, .skill = 333, .aim = Aim::front},
};
// The limit is half of the 240,000 HP in row 166. Below it 370 is tried on each pass, and the fall
// setting keeps an empty pick from costing the turn: the same roll then reads kBands166, where 50,
// for instance, gives 302.
constexpr Rule kRules166[] = {
    {.when = {HpBelow(120000)},
     .band = {.skill = 370, .aim = Aim::pick, .table = &kPick45, .onEmpty = OnEmpty::fall}},
    {.bands = kBands166},
};
constexpr Chain kChain166 = {.steps = kActionRoll, .rules = kRules166};

// 167 stands in enemy slot 0, so skill 156 (on its own side) with targetSlot 0 is aimed at itself.
constexpr Band kStep0Of167[] = {
    {.below = 33, .skill = 302, .aim = Aim::pick},
    {.below = 66, .skill = 127, .aim = Aim::pick},
    {.below = 100, .skill = 356, .aim = Aim::front},
};
// The same six skills as 148, in the same order, but with uneven shares: 15 rolls for each of the
// first four and 20 for each of the last two.
constexpr Band kStep1Of167[] = {
    {.below = 15, .skill = 129, .aim = Aim::front}, {.below = 30, .skill = 124, .aim = Aim::front},
    {.below = 45, .skill = 152, .aim = Aim::front}, {.below = 60, .skill = 153, .aim = Aim::front},
    {.below = 80, .skill = 154, .aim = Aim::front}, {.below = 100, .skill = 155, .aim = Aim::front},
};
// Four quarters. The last one is the exception in aim: the other three go to the front, 156 to the
// enemy side.
constexpr Band kStep2Of167[] = {
    {.below = 25, .skill = 363, .aim = Aim::front},
    {.below = 50, .skill = 138, .aim = Aim::front},
    {.below = 75, .skill = 150, .aim = Aim::front},
    {.below = 100, .skill = 156, .aim = Aim::ally, .slot = 0},
};
// The count is raised before the test, so the battle opens with remainder 1: pass 1 reads
// kStep1Of167, pass 2 kStep2Of167 and pass 3 kStep0Of167. The numbers in the names are remainders,
// not turns. The last rule takes remainder 2 without naming it, so it has to stay last.
constexpr Rule kRules167[] = {
    {.when = {WorkModIs(3, 3, 0)}, .bands = kStep0Of167},
    {.when = {WorkModIs(3, 3, 1)}, .bands = kStep1Of167},
    {.bands = kStep2Of167},
};
constexpr Chain kChain167 = {.steps = kCountThenRoll, .rules = kRules167};

// 168: below 188,000 HP a chance of 372, then (with fewer than three enemies) of summoning two
// sentinels (373); a chain of five 358 and one 351 in work[3], each on a gapped pick.
constexpr Step kSteps168[] = {Roll(), CountEnemies(4)};
// AddWork(3) sits in .after, so the chain moves on when this 358 is really used. An empty pick
// falls to the later rules with the count unchanged, and the same link is tried again on a later
// pass.
constexpr Band kChainGoesOn168 = {
    .skill = 358, .aim = Aim::pick, .table = &kPickGapped, .onEmpty = OnEmpty::fall, .after = {AddWork(3)}};
// Five shares of 20. Rolls 40 to 59 begin the chain, and that 358 counts as its first link, which
// is why the counter is set to 1 and not 0.
constexpr Band kBands168[] = {
    {.below = 20, .skill = 364, .aim = Aim::pick},
    {.below = 40, .skill = 371, .aim = Aim::pick},
    {.below = 60, .skill = 358, .aim = Aim::pick, .table = &kPickGapped, .after = {SetWork(3, 1)}},
    {.below = 80, .skill = 144},
    {.below = 100, .skill = 198},
};
// The two low-HP rules stand before the chain, so 372 or 373 can break into it; neither touches
// work[3], and it resumes afterwards. With at most two enemies present, 372 takes 20 passes in 100
// and 373 takes 15 in 100 of the other 80, which is 12. For the chain, the table's 358 stores 1,
// four more raise it to 5, and 351 stores 0.
constexpr Rule kRules168[] = {
    {.when = {HpBelow(188000), Chance(20)}, .band = {.skill = 372}},
    {.when = {WorkAtMost(4, 2), HpBelow(188000), Chance(15)},
     .band = {.skill = 373, .aim = Aim::ally, .slot = 0}},
    {.when = {WorkAtLeast(3, 1), WorkAtMost(3, 4)}, .band = kChainGoesOn168},
    {.when = {WorkIs(3, 5)},
     .band = {.skill = 351,
              .aim = Aim::pick,
              .table = &kPickGapped,
              .onEmpty = OnEmpty::fall,
              .after = {SetWork(3, 0)}}},
    {.bands = kBands168},
};
// Enemies are counted into work[4] because work[3] holds the chain's position. The count is taken
// anew on each pass, so losing the others makes 373 possible again.
constexpr Chain kChain168 = {.steps = kSteps168, .rules = kRules168};

// 169: skill 358 on every second pass above 200,000 HP, two of three above 100,000, three of four
// below. A 302 or 351 pick on an empty slot goes on to a last table with the same roll.
constexpr Band kPick358Of169 = {
    .skill = 358, .aim = Aim::pick, .table = &kPickEven, .onEmpty = OnEmpty::fall};
// This table stops at 25 on purpose: a higher roll finds no band and goes on to the next rule,
// which is how one roll is shared among several tables.
constexpr Band k302Of169[] = {
    {.below = 25, .skill = 302, .aim = Aim::pick, .table = &kPick45, .onEmpty = OnEmpty::fall}};
// Though its bound is 50, it is reached with rolls from 25 up, the lower ones having been settled
// by 302 or its fallback. The share of 351 is thus 25 rolls, not 50.
constexpr Band k351Of169[] = {
    {.below = 50, .skill = 351, .aim = Aim::pick, .table = &kPickEven, .onEmpty = OnEmpty::fall}};
// Rolls under 50 are used up before this table, so 374 gets 50 to 74 and 333 gets 75 to 99: a
// quarter each, not the 75 to 25 the bounds suggest.
constexpr Band kHigh169[] = {
    {.below = 75, .skill = 374, .aim = Aim::front},
    {.below = 100, .skill = 333, .aim = Aim::front},
};
// Serves both fallbacks. A roll left over from 302 is at most 24, so it always gives 335. One left
// over from 351 lies between 25 and 49: up to 32 it gives 335, from 33 on 302.
constexpr Band kLast169[] = {
    {.below = 33, .skill = 335, .aim = Aim::pick, .table = &kPick45},
    {.below = 100, .skill = 302, .aim = Aim::pick, .table = &kPick45},
};
// Used below 100,000 HP on passes 4, 8, 12 and so on, and whenever 358 finds its slot empty on the
// passes between. Shares are 33, 33 and 34.
constexpr Band kLow169[] = {
    {.below = 33, .skill = 374, .aim = Aim::front},
    {.below = 66, .skill = 369, .aim = Aim::front},
    {.below = 100, .skill = 375, .aim = Aim::front},
};
// The pass count is not reset when HP crosses a limit, so the rhythm depends on the total: pass 6
// has no 358 above 200,000 (6 mod 2 is 0) or at 150,000 (6 mod 3 is 0), but has one at 90,000 (6
// mod 4 is 2). Further down, each WorkAtMost on work[2] must directly follow the table it backs
// up. A roll of 10 tries 302 and, on an empty slot, passes the test for 24 at once; placed later,
// that rule would let 351 take the roll first.
constexpr Rule kRules169[] = {
    {.when = {HpAtLeast(200000), WorkModIs(3, 2, 1)}, .band = kPick358Of169},
    {.when = {HpAtLeast(100000), HpBelow(200000), WorkModIs(3, 3, 1)}, .band = kPick358Of169},
    {.when = {HpAtLeast(100000), HpBelow(200000), WorkModIs(3, 3, 2)}, .band = kPick358Of169},
    {.when = {HpBelow(100000), WorkModIs(3, 4, 1)}, .band = kPick358Of169},
    {.when = {HpBelow(100000), WorkModIs(3, 4, 2)}, .band = kPick358Of169},
    {.when = {HpBelow(100000), WorkModIs(3, 4, 3)}, .band = kPick358Of169},
    {.when = {HpAtLeast(100000)}, .bands = k302Of169},
    {.when = {HpAtLeast(100000), WorkAtMost(2, 24)}, .bands = kLast169},
    {.when = {HpAtLeast(100000)}, .bands = k351Of169},
    {.when = {HpAtLeast(100000), WorkAtMost(2, 49)}, .bands = kLast169},
    {.when = {HpAtLeast(100000)}, .bands = kHigh169},
    {.bands = kLow169},
};
// Drawing the roll once, as a step, is what allows the fallback rules to recognise which table it
// came from; a fresh draw for each table would break the limits of 24 and 49.
constexpr Chain kChain169 = {.steps = kRollThenCount, .rules = kRules169};

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 136, .name = "Palace Chamberlain", .image = "img/Enemy_16F_PalaceChamberlain.png",
     .level = 72, .maxHp = 40000, .maxMp = 100, .atk = 1800, .def = 1600, .mag = 2400, .mnd = 4800,
     .spd = 140, .eva = 60, .heat = 500, .cold = 50, .wind = 100, .nature = 100, .mystic = 500,
     .spirit = 50, .poison = 50, .paralysis = 50, .death = 50, .exp = 840, .skillPoints = 420,
     .dropItem = 45, .dropRate = 11, .chain = &kChain136},
    {.id = 137, .name = "Star Moth", .image = "img/Enemy_16F_StarMoth.png",
     .level = 72, .maxHp = 10000, .maxMp = 100, .atk = 2500, .def = 1600, .mag = 2500, .mnd = 6400,
     .spd = 186, .eva = 168, .heat = 50, .cold = 300, .wind = 100, .nature = 100, .mystic = 300,
     .spirit = 50, .paralysis = 12, .death = 50, .exp = 800, .skillPoints = 500, .dropItem = 43,
     .dropRate = 10, .chain = &kChain137},
    {.id = 138, .name = "Barrier Eye", .image = "img/Enemy_16F_BarrierEye.png",
     .level = 72, .maxHp = 40000, .maxMp = 100, .atk = 10, .def = 1600, .mag = 2200, .mnd = 16000,
     .spd = 128, .eva = 100, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .paralysis = 12, .death = 14, .debuff = 50, .exp = 880, .skillPoints = 600,
     .dropItem = 23, .dropRate = 2, .chain = &kChain138},
    {.id = 139, .name = "Throne Hound", .image = "img/Enemy_16F_ThroneHound.png",
     .level = 72, .maxHp = 40000, .maxMp = 100, .atk = 2000, .def = 3200, .mag = 3000, .mnd = 3200,
     .spd = 118, .heat = 60, .cold = 150, .wind = 100, .nature = 100, .mystic = 150, .spirit = 60,
     .death = 50, .exp = 780, .skillPoints = 360, .dropItem = 59, .dropRate = 25, .chain = &kChain139},
    {.id = 140, .name = "Mirror Sentinel", .image = "img/Enemy_16F_MirrorSentinel.png",
     .level = 72, .maxHp = 20000, .maxMp = 100, .atk = 2500, .def = 18000, .mag = 3000, .mnd = 18000,
     .spd = 98, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .exp = 800, .skillPoints = 400, .dropItem = 19, .dropRate = 20, .chain = &kChain140},
    {.id = 141, .name = "Coral Dancer", .image = "img/Enemy_16F_CoralDancer.png",
     .level = 72, .maxHp = 56800, .maxMp = 100, .atk = 1000, .def = 3200, .mag = 2600, .mnd = 3200,
     .spd = 188, .heat = 50, .cold = 70, .wind = 100, .nature = 500, .mystic = 150, .spirit = 100,
     .poison = 20, .paralysis = 20, .death = 10, .debuff = 10, .exp = 772, .skillPoints = 448,
     .dropItem = 44, .dropRate = 10, .chain = &kChain141},
    {.id = 142, .name = "Palace Brute", .image = "img/Enemy_16F_PalaceBrute.png",
     .level = 72, .maxHp = 84000, .maxMp = 100, .atk = 4500, .def = 3200, .mag = 3000, .mnd = 1600,
     .spd = 74, .heat = 60, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 50,
     .death = 50, .exp = 880, .skillPoints = 500, .dropItem = 47, .dropRate = 40, .chain = &kChain142},
    {.id = 143, .name = "Starstone Golem", .image = "img/Enemy_17F_StarstoneGolem.png",
     .level = 78, .maxHp = 28000, .maxMp = 100, .atk = 3000, .def = 15000, .mag = 3000, .mnd = 15000,
     .spd = 142, .eva = 40, .heat = 100, .cold = 100, .wind = 500, .nature = 100, .mystic = 100,
     .spirit = 500, .paralysis = 50, .exp = 1240, .skillPoints = 520, .dropItem = 7, .dropRate = 20,
     .chain = &kChain143},
    {.id = 144, .name = "Silver Knight", .image = "img/Enemy_17F_SilverKnight.png",
     .level = 78, .maxHp = 56000, .maxMp = 100, .atk = 3200, .def = 8000, .mag = 10, .mnd = 4000,
     .spd = 148, .eva = 40, .heat = 150, .cold = 150, .wind = 150, .nature = 150, .mystic = 150,
     .spirit = 150, .poison = 12, .paralysis = 12, .death = 12, .debuff = 12, .exp = 1500,
     .skillPoints = 500, .dropItem = 71, .dropRate = 10, .chain = &kChain144},
    {.id = 145, .name = "Gate Weaver", .image = "img/Enemy_17F_GateWeaver.png",
     .level = 78, .maxHp = 50000, .maxMp = 100, .atk = 100, .def = 3000, .mag = 3600, .mnd = 6600,
     .spd = 138, .eva = 20, .heat = 100, .cold = 100, .wind = 50, .nature = 50, .mystic = 500,
     .spirit = 100, .paralysis = 20, .death = 20, .debuff = 10, .exp = 1400, .skillPoints = 660,
     .dropItem = 23, .dropRate = 30, .chain = &kChain145},
    {.id = 146, .name = "Court Priestess", .image = "img/Enemy_17F_CourtPriestess.png",
     .level = 78, .maxHp = 36000, .maxMp = 100, .atk = 100, .def = 8000, .mag = 8612, .mnd = 8000,
     .spd = 140, .eva = 20, .heat = 125, .cold = 125, .wind = 125, .nature = 125, .mystic = 125,
     .spirit = 500, .poison = 50, .death = 24, .exp = 1380, .skillPoints = 600, .dropItem = 74,
     .dropRate = 10, .chain = &kChain146},
    {.id = 147, .name = "Lance Knight", .image = "img/Enemy_17F_LanceKnight.png",
     .level = 78, .maxHp = 50000, .maxMp = 100, .atk = 3200, .def = 8000, .mag = 100, .mnd = 3000,
     .spd = 212, .eva = 100, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 500, .paralysis = 50, .death = 24, .exp = 1340, .skillPoints = 500, .dropItem = 66,
     .dropRate = 10, .chain = &kChain147},
    {.id = 148, .name = "Prism Wisp", .image = "img/Enemy_17F_PrismWisp.png",
     .level = 78, .maxHp = 30000, .maxMp = 100, .atk = 100, .def = 3000, .mag = 3600, .mnd = 8000,
     .spd = 188, .eva = 100, .heat = 150, .cold = 150, .wind = 150, .nature = 150, .mystic = 150,
     .spirit = 500, .death = 24, .debuff = 50, .exp = 1340, .skillPoints = 700, .dropItem = 53,
     .dropRate = 10, .chain = &kChain148},
    {.id = 149, .name = "Veil Wraith", .image = "img/Enemy_17F_VeilWraith.png",
     .level = 78, .maxHp = 40000, .maxMp = 100, .mag = 3800, .mnd = 50000, .spd = 160, .eva = 100,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 50, .spirit = 500, .poison = 50,
     .paralysis = 50, .debuff = 50, .exp = 1280, .skillPoints = 585, .dropItem = 46, .dropRate = 10,
     .chain = &kChainVeil},
    {.id = 150, .name = "Astral Mage", .image = "img/Enemy_18F_AstralMage.png",
     .level = 84, .maxHp = 64000, .maxMp = 100, .def = 4000, .mag = 3600, .mnd = 12000, .spd = 148,
     .eva = 120, .heat = 60, .cold = 60, .wind = 100, .nature = 100, .mystic = 300, .spirit = 500,
     .paralysis = 50, .death = 14, .exp = 2200, .skillPoints = 700, .dropItem = 27, .dropRate = 30,
     .chain = &kChain150},
    {.id = 151, .name = "Palace Juggernaut", .image = "img/Enemy_18F_PalaceJuggernaut.png",
     .level = 84, .maxHp = 66000, .maxMp = 100, .atk = 6800, .def = 16800, .mnd = 16800, .spd = 128,
     .heat = 100, .cold = 100, .wind = 40, .nature = 100, .mystic = 100, .spirit = 100, .paralysis = 20,
     .death = 16, .exp = 2800, .skillPoints = 366, .dropItem = 60, .dropRate = 30, .chain = &kChain151},
    {.id = 152, .name = "Twin-Star Sentinel", .image = "img/Enemy_18F_TwinStarSentinel.png",
     .level = 84, .maxHp = 80000, .maxMp = 100, .atk = 3000, .def = 8000, .mag = 3000, .mnd = 8000,
     .spd = 198, .heat = 50, .cold = 50, .wind = 50, .nature = 50, .mystic = 1000, .spirit = 1000,
     .poison = 24, .paralysis = 24, .death = 24, .debuff = 4, .exp = 2320, .skillPoints = 660,
     .dropItem = 69, .dropRate = 10, .chain = &kChain152},
    {.id = 153, .name = "Comet Sprite", .image = "img/Enemy_18F_CometSprite.png",
     .level = 84, .maxHp = 20000, .maxMp = 100, .def = 2000, .mag = 3200, .mnd = 12000, .spd = 160,
     .eva = 180, .heat = 50, .cold = 200, .wind = 200, .nature = 200, .mystic = 500, .spirit = 50,
     .poison = 20, .death = 50, .exp = 2400, .skillPoints = 540, .dropItem = 50, .dropRate = 40,
     .chain = &kChain153},
    {.id = 154, .name = "Deep Behemoth", .image = "img/Enemy_18F_DeepBehemoth.png",
     .level = 84, .maxHp = 178000, .maxMp = 100, .atk = 4200, .def = 1000, .mnd = 1000, .spd = 84,
     .heat = 100, .cold = 100, .wind = 50, .nature = 100, .mystic = 100, .spirit = 100, .death = 24,
     .exp = 3000, .skillPoints = 200, .dropItem = 3, .dropRate = 30, .chain = &kChain154},
    {.id = 155, .name = "Thorn Dancer", .image = "img/Enemy_18F_ThornDancer.png",
     .level = 84, .maxHp = 56000, .maxMp = 100, .atk = 3000, .def = 2000, .mnd = 5000, .spd = 188,
     .eva = 120, .heat = 70, .cold = 50, .wind = 100, .nature = 200, .mystic = 100, .spirit = 100,
     .poison = 20, .paralysis = 20, .exp = 2000, .skillPoints = 800, .dropItem = 57, .dropRate = 30,
     .chain = &kChain155},
    {.id = 156, .name = "Storm Lancer", .image = "img/Enemy_19F_StormLancer.png",
     .level = 96, .maxHp = 72000, .maxMp = 100, .atk = 3800, .def = 3200, .mnd = 3200, .spd = 360,
     .eva = 130, .heat = 100, .cold = 50, .wind = 500, .nature = 50, .mystic = 100, .spirit = 100,
     .death = 8, .debuff = 50, .exp = 3540, .skillPoints = 800, .dropItem = 67, .dropRate = 10,
     .chain = &kChain156},
    {.id = 157, .name = "Star Oracle", .image = "img/Enemy_19F_StarOracle.png",
     .level = 96, .maxHp = 40000, .maxMp = 100, .atk = 4500, .def = 3200, .mag = 4500, .mnd = 3200,
     .spd = 200, .eva = 220, .heat = 100, .cold = 100, .wind = 50, .nature = 100, .mystic = 300,
     .spirit = 50, .death = 50, .exp = 3200, .skillPoints = 1200, .dropItem = 75, .dropRate = 10,
     .chain = &kChain157},
    {.id = 158, .name = "Rime Giant", .image = "img/Enemy_19F_RimeGiant.png",
     .level = 96, .maxHp = 124000, .maxMp = 100, .atk = 5000, .def = 6400, .mnd = 3200, .spd = 164,
     .heat = 50, .cold = 250, .wind = 100, .nature = 100, .mystic = 70, .spirit = 100, .death = 16,
     .debuff = 50, .exp = 4000, .skillPoints = 800, .dropItem = 15, .dropRate = 25, .chain = &kChain158},
    {.id = 159, .name = "Seal Keeper", .image = "img/Enemy_19F_SealKeeper.png",
     .level = 96, .maxHp = 98000, .maxMp = 100, .atk = 10, .def = 3200, .mag = 4000, .mnd = 16000,
     .spd = 140, .eva = 100, .heat = 160, .cold = 160, .wind = 160, .nature = 80, .mystic = 160,
     .spirit = 160, .paralysis = 20, .death = 50, .debuff = 20, .exp = 3800, .skillPoints = 1200,
     .dropItem = 76, .dropRate = 10, .chain = &kChain159},
    {.id = 160, .name = "Royal Executioner", .image = "img/Enemy_20F_RoyalExecutioner.png",
     .level = 96, .maxHp = 332000, .maxMp = 100, .atk = 5800, .def = 7000, .mnd = 7000, .spd = 300,
     .heat = 50, .cold = 200, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .paralysis = 20,
     .death = 32, .debuff = 50, .exp = 36800, .skillPoints = 11200, .dropItem = 68, .dropRate = 10,
     .chain = &kChain160},
    {.id = 161, .name = "Garden Tyrant", .image = "img/Enemy_19F_GardenTyrant.png",
     .level = 96, .maxHp = 115800, .maxMp = 100, .atk = 1000, .def = 3200, .mag = 4400, .mnd = 7000,
     .spd = 148, .heat = 50, .cold = 75, .wind = 150, .nature = 500, .mystic = 120, .spirit = 120,
     .poison = 20, .paralysis = 20, .death = 10, .exp = 4000, .skillPoints = 1120, .dropItem = 44,
     .dropRate = 10, .chain = &kChain161},
    {.id = 162, .name = "Throne Sentinel", .image = "img/Enemy_19F_ThroneSentinel.png",
     .level = 96, .maxHp = 208000, .maxMp = 100, .atk = 4400, .def = 700, .mag = 4400, .mnd = 7000,
     .spd = 180, .heat = 200, .cold = 60, .wind = 150, .nature = 150, .mystic = 60, .spirit = 200,
     .poison = 11, .paralysis = 20, .death = 50, .debuff = 24, .exp = 4800, .skillPoints = 1400,
     .dropItem = 79, .dropRate = 10, .chain = &kChain162},
    {.id = 163, .name = "Gale Knight", .image = "img/Enemy_19F_GaleKnight.png",
     .level = 96, .maxHp = 98000, .maxMp = 100, .atk = 4200, .def = 4000, .mag = 2800, .mnd = 5200,
     .spd = 220, .heat = 50, .cold = 100, .wind = 500, .nature = 150, .mystic = 100, .spirit = 100,
     .death = 10, .debuff = 50, .exp = 4200, .skillPoints = 1000, .dropItem = 80, .dropRate = 10,
     .chain = &kChainGale},
    {.id = 164, .name = "Bastion Dragon", .image = "img/Enemy_20F_BastionDragon.png",
     .level = 110, .maxHp = 400000, .maxMp = 100, .atk = 7000, .def = 14400, .mag = 100, .mnd = 6400,
     .spd = 168, .heat = 70, .cold = 100, .wind = 100, .nature = 500, .mystic = 100, .spirit = 100,
     .poison = 20, .paralysis = 26, .death = 32, .debuff = 50, .exp = 32000, .skillPoints = 10000,
     .dropItem = 89, .dropRate = 10, .chain = &kChain164},
    {.id = 165, .name = "Sovereign's Blade", .image = "img/Enemy_20F_SovereignsBlade.png",
     .level = 110, .maxHp = 240000, .maxMp = 100, .atk = 8000, .def = 6000, .mag = 100, .mnd = 6000,
     .spd = 380, .heat = 100, .cold = 100, .wind = 60, .nature = 100, .mystic = 100, .spirit = 100,
     .paralysis = 24, .death = 31, .debuff = 15, .exp = 28800, .skillPoints = 15400, .dropItem = 96,
     .dropRate = 50, .dropRateOnceObtained = 15, .chain = &kChain165},
    {.id = 166, .name = "Iron Colossus", .image = "img/Enemy_20F_IronColossus.png",
     .level = 110, .maxHp = 240000, .maxMp = 100, .atk = 9000, .def = 25000, .mag = 10, .mnd = 20000,
     .spd = 260, .eva = 40, .heat = 150, .cold = 150, .wind = 150, .nature = 150, .mystic = 150,
     .spirit = 150, .paralysis = 24, .death = 50, .debuff = 50, .exp = 56800, .skillPoints = 8000,
     .dropItem = 92, .dropRate = 50, .dropRateOnceObtained = 15, .chain = &kChain166},
    {.id = 167, .name = "Tempest Regent", .image = "img/Enemy_20F_TempestRegent.png",
     .level = 110, .maxHp = 320000, .maxMp = 100, .atk = 5880, .def = 10000, .mag = 5880, .mnd = 10000,
     .spd = 520, .eva = 20, .heat = 160, .cold = 160, .wind = 65, .nature = 100, .mystic = 160,
     .spirit = 160, .poison = 12, .paralysis = 24, .death = 50, .debuff = 18, .exp = 28000,
     .skillPoints = 18000, .dropItem = 81, .dropRate = 7, .chain = &kChain167},
    {.id = 168, .name = "Captain of the Throne", .image = "img/Enemy_20F_ThroneCaptain.png",
     .level = 110, .maxHp = 376000, .maxMp = 100, .atk = 7000, .def = 12000, .mag = 7000, .mnd = 12000,
     .spd = 300, .heat = 500, .cold = 60, .wind = 200, .nature = 200, .mystic = 200, .spirit = 60,
     .poison = 11, .paralysis = 20, .death = 50, .debuff = 24, .exp = 36400, .skillPoints = 16400,
     .dropItem = 98, .dropRate = 50, .dropRateOnceObtained = 15, .chain = &kChain168},
    {.id = 169, .name = "Abyssal Wyrm", .image = "img/Enemy_20F_AbyssalWyrm.png",
     .level = 100, .maxHp = 420000, .maxMp = 100, .atk = 7800, .def = 15000, .mag = 7800, .mnd = 5000,
     .spd = 320, .eva = 40, .heat = 100, .cold = 100, .wind = 500, .nature = 65, .mystic = 100,
     .spirit = 100, .poison = 16, .paralysis = 50, .death = 30, .debuff = 24, .exp = 42200,
     .skillPoints = 9800, .dropItem = 97, .dropRate = 50, .dropRateOnceObtained = 15,
     .chain = &kChain169},
};
// clang-format on

}  // namespace

// Builds the enemy with the given id from its row in kRows, which holds one row for each id from
// 136 to 169, and hands ownership to the caller. The rows point at chains with static lifetime, so
// those pointers stay valid however long the enemy lives. Rows 149 and 163 use kChainVeil and
// kChainGale, which come from the included headers, so a change to either has to be made there. A
// new enemy needs its chain defined above kRows and a row that names it.
std::unique_ptr<CEnemy> MakeEnemiesFloors16To20(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
