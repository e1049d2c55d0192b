#pragma once
// The choice chain: the turn logic of the enemies written as data, and the one runner that plays it.
//
// A turn first runs the chain's turn steps (once: regeneration, enrage, counters, stats reset from
// the turn's state), then its openers (rules tried once, before any pass), then a loop of passes.
// Each pass runs the chain's pass steps (counters, the action roll, counts of the enemies present)
// and then its rules in order; the first rule whose conditions hold is taken. A rule is a phase when
// it holds rules of its own: they are tried in order, and when none is taken the next rule is tried.
// Otherwise a rule chooses among its bands by the action roll (the first band whose `below` the roll
// is under); a band names a skill and where it aims. A band aimed by a target roll that lands on an
// empty front slot either starts a new pass (re-roll) or hands the same roll to the next band, and
// past the last band to the next rule (fall). The turn ends when a skill is created, with
// CBattle::targetSlot set as the band's aim says; a band with no target leaves targetSlot as it was.
//
// Every random draw is its own statement, made where the enemy's rules make it: the action roll in the
// pass steps, a target roll when its band is reached, a chance when its condition is tested (conditions
// are tested in order and stop at the first that fails, so a chance after a failed test is not drawn).
//
// Twins and re-fights share their base's chain. Where their numbers differ (thresholds, stats they
// write, a skill id), the chain is a variable template of those numbers, written once in a header the
// twins' files share, and each row names its instance: .chain = &kChainOfTheBase<1000000, 240000>.
// What the vocabulary cannot say stays with its enemy as a small function next to its row, called
// from the chain (Call, Holds).
//
// Passes are bounded: the battle gives an enemy its turn only while a front slot holds a member, so a
// turn ends after a handful of passes; should the state be damaged, the runner gives up after
// kMaxChainPasses and the battle's own fallback (a plain attack on the first member) takes the turn.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "battle/enemy.h"

class CBattle;

inline constexpr int kMaxChainPasses = 1000;
inline constexpr int kNoSkill = -1;  // a band without a skill: the pass starts again
inline constexpr int kOwnSlot = -1;  // an enemy slot argument naming the acting enemy's own slot
inline constexpr int kAllSlots = 0b1111;

// ---- Target tables ----
// A target roll t := PickRandom(99) is stored in work[1]; the first cut that t is below gives the
// slot in work[0]. A slot of -1 assigns none: work[0] keeps the slot of the previous target roll.
struct PickTable {
    int8_t count;
    int8_t cut[5];
    int8_t slot[5];
};
inline constexpr PickTable kPickWeighted = {4, {50, 85, 97, 100}, {0, 1, 2, 3}};        // W, 50/85/97
inline constexpr PickTable kPickEven = {4, {25, 50, 75, 100}, {0, 1, 2, 3}};            // E, 25/50/75
inline constexpr PickTable kPick40 = {4, {40, 70, 90, 100}, {0, 1, 2, 3}};              // W4, 40/70/90
inline constexpr PickTable kPick45 = {4, {45, 80, 95, 100}, {0, 1, 2, 3}};              // 45/80/95
inline constexpr PickTable kPickRearward = {4, {5, 20, 55, 100}, {0, 1, 2, 3}};         // W5, 5/20/55
inline constexpr PickTable kPickReversed = {4, {50, 85, 97, 100}, {3, 2, 1, 0}};        // 50/85/97 reversed
inline constexpr PickTable kPickGapped = {5, {25, 50, 85, 97, 100}, {0, 1, -1, 2, 3}};  // 25/50/85/97

// ---- Where a band aims ----
enum class Aim : uint8_t {
    none,   // the skill takes its targets from its scope; targetSlot is left as it was
    first,  // the lowest occupied front slot
    pick,   // a target roll on the band's table
    pair,   // one of the first two occupied front slots (work[3] := members, work[4] := passed over)
    front,  // front slot `slot`; an empty one gives way to the first member, as the battle does
    last,   // work[0] as it stands (the latest target roll); an empty one gives way likewise
    self,   // the enemy's own slot
    ally,   // enemy slot `slot` on the enemy's own side
};
// A target roll on an empty front slot: a new pass, or the same roll on to the next band.
enum class OnEmpty : uint8_t { reroll, fall };

// ---- Effects: small writes to the enemy, to another enemy or to the battle's rows ----
// An enemy slot argument of kOwnSlot names the acting enemy's slot; a write to an empty slot is
// skipped, and so is one to a work entry, modifier or ailment outside its row.
enum class Op : uint8_t {
    none,
    roll,               // the action roll PickRandom(value); kept in work[index], or only for this pass at -1
    setWork,            // work[index] := value
    addWork,            // work[index] += value
    setStat,            // the field `stat` := value
    addStat,            // the field `stat` += value (an enrage)
    regenerate,         // hp += value, at most maxHp
    setAilmentResist,   // ailmentResist[index] := value
    setElementResists,  // all six element resistances := value, times work[index] when index >= 0
    countEnemies,       // work[index] := the enemy slots of mask `value` that hold an enemy
    countLoweredBuffs,  // work[index] := the lowered modifiers atk..eva of the occupied slots of mask `value`
    sumOwnBuffs,        // work[index] := the sum of its own modifiers first..last (BuffIndex)
    copyWork,           // work[index] := the work[extra] of the enemy in slot `value`, when there is one
    setEnemyHp,         // the enemy in slot `index`: hp := value, or its maxHp when value is -1
    setBuffs,           // enemy slot `index`: modifiers first..last := value
    setAilments,        // enemy slot `index`: ailment counters first..last := value
    regenerateForms,    // each resting form of `forms` gains value HP, up to its start
    derive,             // the progress value `derive`, with the counter kept in work[index]
    group,              // the effects of `group`, in order
    call,               // the enemy's own routine
};
struct Effect {
    Op op = Op::none;
    int index = 0;
    int value = 0;
    int extra = 0;
    int first = 0;
    int last = 0;
    int32_t CEnemy::*stat = nullptr;
    const Effect* group = nullptr;
    int groupSize = 0;
    const ProgressValue* derive = nullptr;
    const BossForm::Table* forms = nullptr;
    void (*call)(CEnemy&) = nullptr;
};
constexpr Effect Roll(int argument = 99, int keepIn = 2) {
    return {.op = Op::roll, .index = keepIn, .value = argument};
}
constexpr Effect SetWork(int index, int value) {
    return {.op = Op::setWork, .index = index, .value = value};
}
constexpr Effect AddWork(int index, int value = 1) {
    return {.op = Op::addWork, .index = index, .value = value};
}
constexpr Effect SetStat(int32_t CEnemy::*stat, int value) {
    return {.op = Op::setStat, .value = value, .stat = stat};
}
constexpr Effect AddStat(int32_t CEnemy::*stat, int value) {
    return {.op = Op::addStat, .value = value, .stat = stat};
}
constexpr Effect Regenerate(int hp) {
    return {.op = Op::regenerate, .value = hp};
}
constexpr Effect SetAilmentResist(int ailment, int value) {
    return {.op = Op::setAilmentResist, .index = ailment, .value = value};
}
constexpr Effect SetElementResists(int value) {
    return {.op = Op::setElementResists, .index = -1, .value = value};
}
// All six := value * work[index] (a resistance level kept in the work area).
constexpr Effect SetElementResistsByWork(int index, int value) {
    return {.op = Op::setElementResists, .index = index, .value = value};
}
constexpr Effect CountEnemies(int index, int slotMask = kAllSlots) {
    return {.op = Op::countEnemies, .index = index, .value = slotMask};
}
constexpr Effect CountLoweredBuffs(int index, int slotMask) {
    return {.op = Op::countLoweredBuffs, .index = index, .value = slotMask};
}
constexpr Effect SumOwnBuffs(int index, int firstBuff, int lastBuff) {
    return {.op = Op::sumOwnBuffs, .index = index, .first = firstBuff, .last = lastBuff};
}
constexpr Effect CopyWork(int index, int slot, int theirIndex) {
    return {.op = Op::copyWork, .index = index, .value = slot, .extra = theirIndex};
}
constexpr Effect SetEnemyHp(int slot, int hp) {
    return {.op = Op::setEnemyHp, .index = slot, .value = hp};
}
constexpr Effect RestoreEnemyHp(int slot) {
    return {.op = Op::setEnemyHp, .index = slot, .value = -1};
}
constexpr Effect SetBuffs(int slot, int firstBuff, int lastBuff, int value) {
    return {.op = Op::setBuffs, .index = slot, .value = value, .first = firstBuff, .last = lastBuff};
}
constexpr Effect SetAilments(int slot, int firstAilment, int lastAilment, int value) {
    return {.op = Op::setAilments, .index = slot, .value = value, .first = firstAilment, .last = lastAilment};
}
constexpr Effect RegenerateForms(int hp, const BossForm::Table& forms) {
    return {.op = Op::regenerateForms, .value = hp, .forms = &forms};
}
constexpr Effect Derive(const ProgressValue& value, int counterIndex) {
    return {.op = Op::derive, .index = counterIndex, .derive = &value};
}
// More writes than a band or a step has room for, named once.
constexpr Effect Also(std::span<const Effect> effects) {
    return {.op = Op::group, .group = effects.data(), .groupSize = static_cast<int>(effects.size())};
}
constexpr Effect Call(void (*routine)(CEnemy&)) {
    return {.op = Op::call, .call = routine};
}

// ---- Conditions of a rule or a step ----
enum class Test : uint8_t {
    always,
    workIs,          // work[index] == value
    workAtMost,      // work[index] <= value
    workAtLeast,     // work[index] >= value
    workBetween,     // value <= work[index] <= extra
    workMultipleOf,  // work[index] % value == 0
    workModIs,       // work[index] % value == extra
    workPhaseIs,     // (work[index] / value) % 2 == extra
    rollBelow,       // the action roll of this pass < value
    hpBelow,         // hp < value
    hpAtLeast,       // hp >= value
    hpBelowShare,    // hp < maxHp / extra * value
    hpAtLeastShare,  // hp >= maxHp / extra * value
    enemyIn,         // any enemy slot of mask `value` holds an enemy
    enemiesOut,      // no enemy slot of mask `value` holds an enemy
    enemyHpBelow,    // enemy slot `index` holds an enemy whose hp < value
    enemyHpAtLeast,  // enemy slot `index` holds an enemy whose hp >= value
    buffBelow,       // enemy slot `index` (-1: its own) holds an enemy whose modifier `extra` < value
    enemyCountIs,    // exactly value enemy slots hold an enemy, this one included
    enemyCountBelow,
    chance,  // a fresh PickRandom(extra) < value: drawn when the test is reached
    custom,  // the enemy's own test
};
struct Condition {
    Test test = Test::always;
    int index = 0;
    int value = 0;
    int extra = 0;
    bool (*holds)(const CEnemy&) = nullptr;
};
constexpr Condition WorkIs(int index, int value) {
    return {.test = Test::workIs, .index = index, .value = value};
}
constexpr Condition WorkAtMost(int index, int value) {
    return {.test = Test::workAtMost, .index = index, .value = value};
}
constexpr Condition WorkAtLeast(int index, int value) {
    return {.test = Test::workAtLeast, .index = index, .value = value};
}
constexpr Condition WorkBetween(int index, int lowest, int highest) {
    return {.test = Test::workBetween, .index = index, .value = lowest, .extra = highest};
}
constexpr Condition WorkMultipleOf(int index, int n) {
    return {.test = Test::workMultipleOf, .index = index, .value = n};
}
constexpr Condition WorkModIs(int index, int n, int rest) {
    return {.test = Test::workModIs, .index = index, .value = n, .extra = rest};
}
constexpr Condition WorkPhaseIs(int index, int length, int phase) {
    return {.test = Test::workPhaseIs, .index = index, .value = length, .extra = phase};
}
constexpr Condition RollBelow(int value) {
    return {.test = Test::rollBelow, .value = value};
}
constexpr Condition HpBelow(int hp) {
    return {.test = Test::hpBelow, .value = hp};
}
constexpr Condition HpAtLeast(int hp) {
    return {.test = Test::hpAtLeast, .value = hp};
}
// maxHp/den×num, computed as (maxHp / den) × num.
constexpr Condition HpBelowShare(int num, int den) {
    return {.test = Test::hpBelowShare, .value = num, .extra = den};
}
constexpr Condition HpAtLeastShare(int num, int den) {
    return {.test = Test::hpAtLeastShare, .value = num, .extra = den};
}
constexpr Condition EnemyIn(int slot) {
    return {.test = Test::enemyIn, .value = 1 << slot};
}
constexpr Condition EnemyInAny(int mask) {
    return {.test = Test::enemyIn, .value = mask};
}
constexpr Condition EnemyOut(int slot) {
    return {.test = Test::enemiesOut, .value = 1 << slot};
}
constexpr Condition EnemyHpBelow(int slot, int hp) {
    return {.test = Test::enemyHpBelow, .index = slot, .value = hp};
}
constexpr Condition EnemyHpAtLeast(int slot, int hp) {
    return {.test = Test::enemyHpAtLeast, .index = slot, .value = hp};
}
constexpr Condition BuffBelow(int slot, int buff, int value) {
    return {.test = Test::buffBelow, .index = slot, .value = value, .extra = buff};
}
constexpr Condition OwnBuffBelow(int buff, int value) {
    return BuffBelow(kOwnSlot, buff, value);
}
constexpr Condition EnemyCountIs(int n) {
    return {.test = Test::enemyCountIs, .value = n};
}
constexpr Condition EnemyCountBelow(int n) {
    return {.test = Test::enemyCountBelow, .value = n};
}
constexpr Condition Chance(int below, int argument = 99) {
    return {.test = Test::chance, .value = below, .extra = argument};
}
constexpr Condition Holds(bool (*test)(const CEnemy&)) {
    return {.test = Test::custom, .holds = test};
}
// The form table (BossForm): the current form, and whether it is one of the six element forms.
constexpr Condition FormIs(int form) {
    return WorkIs(BossForm::kCurrentIndex, form);
}
constexpr Condition InElementForm() {
    return WorkBetween(BossForm::kCurrentIndex, BossForm::heat, BossForm::spirit);
}

// ---- Steps: effects written when their conditions hold ----
// A plain effect is a step that always holds; When gives it conditions, tested as a rule's are.
struct Step {
    constexpr Step(const Effect& effect) : does{effect} {}  // an effect is a step on its own
    template <size_t C, size_t E>
    constexpr Step(const Condition (&conditions)[C], const Effect (&effects)[E]) {
        static_assert(C <= 3 && E <= 4, "a step holds three conditions and four effects");
        for (size_t i = 0; i < C; ++i) when[i] = conditions[i];
        for (size_t i = 0; i < E; ++i) does[i] = effects[i];
    }
    Condition when[3] = {};
    Effect does[4] = {};
};
template <size_t C, size_t E>
constexpr Step When(const Condition (&conditions)[C], const Effect (&effects)[E]) {
    return Step(conditions, effects);
}

// ---- Bands, rules, chains ----
struct Band {
    int below = 100;  // chosen by rolls below this and not below an earlier band
    int skill = 0;    // kNoSkill: the pass starts again
    Aim aim = Aim::none;
    const PickTable* table = &kPickWeighted;  // for Aim::pick
    int slot = 0;                             // for Aim::front and Aim::ally
    OnEmpty onEmpty = OnEmpty::reroll;
    bool needsLastMember = false;  // taken only while front slot work[0] holds a member, else a new pass
    Effect after[4] = {};          // written once the skill is created
};
struct Rule {
    Condition when[3] = {};            // all must hold, tested in order
    Effect before[2] = {};             // written as soon as the rule is taken, before its target roll
    Band band = {};                    // a fixed choice, used when `bands` and `rules` are empty
    std::span<const Band> bands = {};  // by the action roll
    std::span<const Rule> rules = {};  // a phase: its own rules, tried in order
};
struct Chain {
    std::span<const Step> turnSteps = {};  // once per turn, first
    std::span<const Rule> openers = {};    // once per turn, before the first pass and without its steps
    std::span<const Step> steps = {};      // at the start of every pass, in order
    std::span<const Rule> rules = {};      // every pass, the first that holds is taken
};

// The pass step most chains start with: the action roll into work[2].
inline constexpr Step kActionRoll[] = {Roll()};

// Plays one turn of the chain for the enemy: creates exactly one skill (unless the pass bound runs
// out) and sets CBattle::targetSlot as the chosen band says.
void RunChain(CEnemy& enemy, const Chain& chain);

// The pair target: t := PickRandom(99) into work[1], work[4] := 0, work[3] := the occupied front
// slots; one member is the target; with two or more, t 51..99 gives the first, 0..50 the second
// (work[4] := 1). -1 when the front row is empty.
int PairTarget(CEnemy& enemy);
// A target roll on the table: work[1] := t, work[0] := the slot (or kept); the slot when it holds a
// member, else -1.
int RollOnTable(CEnemy& enemy, const PickTable& table);
// Number of enemy slots that hold an enemy.
int EnemiesPresent(const CEnemy& enemy);

// ---- Enemies made of a row ----
// An enemy whose class is its row and its row's chain.
class CRowEnemy : public CEnemy {
  public:
    CRowEnemy(const EnemyRow& row, CBattle* battle);
    void SelectAction() override;

    const EnemyRow* row;
};

// The row of `id` in a table of rows; null when the table has none.
const EnemyRow* FindEnemyRow(std::span<const EnemyRow> rows, int id);

// What a group function returns: a CRowEnemy built from the id's row, or null when the table has no
// row for it (the factory then makes a stand-in).
std::unique_ptr<CEnemy> MakeRowEnemy(std::span<const EnemyRow> rows, int id, CBattle* battle);
