/*
 * Interprets an enemy's turn logic, which is data: a chain of steps, rules and bands built from
 * conditions and effects. A turn runs the turn steps once, tries the openers, then makes a bounded
 * number of passes, each running the pass steps and then the rules until a band creates a skill.
 * Conditions read the enemy, its battle and the current roll; effects write them, so the order of
 * entries in a chain matters, also for the sequence of random draws. The end of the file finds an
 * enemy's row by id and wraps it in an object that runs the row's chain.
 */
#include "battle/enemy_frame.h"

#include <algorithm>

#include "battle/battle.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

// created ends the turn. restart abandons the running pass, even from inside nested rules. fell
// means nothing was taken here, so the search goes on with the next band or rule.
enum class Outcome { created, restart, fell };

// The state of one turn: the action roll of the running pass.
struct Turn {
    CEnemy& enemy;
    // Kept across passes until another Op::roll replaces it. Before the first roll it is 0, which
    // selects the first band whose limit is above 0.
    int roll = 0;
};

// The acting enemy's own slot (CBattle::actorSlot), kept inside the four enemy slots.
int OwnSlot(const CEnemy& enemy) {
    const CBattle* b = enemy.battle;
    return b != nullptr && b->actorSlot >= 0 && b->actorSlot < 4 ? b->actorSlot : 0;
}

// An enemy slot argument: kOwnSlot is the acting enemy's own; -1 for anything outside 0..3.
int SlotArgument(const CEnemy& enemy, int slot) {
    if (slot == kOwnSlot) return OwnSlot(enemy);
    return slot >= 0 && slot < 4 ? slot : -1;
}

CEnemy* EnemyInSlot(const CEnemy& enemy, int slot) {
    slot = SlotArgument(enemy, slot);
    if (enemy.battle == nullptr || slot < 0) return nullptr;
    return enemy.battle->enemy[slot];
}

bool WorkIndexOk(int index) {
    return index >= 0 && index < 100;
}

int WorkAt(const CEnemy& enemy, int index) {
    return WorkIndexOk(index) ? enemy.work[index] : 0;
}

int ShareOfMaxHp(const CEnemy& enemy, int num, int den) {
    // Divides before multiplying, so the share is rounded down in whole parts: 3/4 of 1010 is 252
    // * 3 = 756, not 757. A denominator of 0 gives a share of 0.
    return den == 0 ? 0 : enemy.maxHp / den * num;
}

bool BuffIsBelow(const CEnemy& enemy, const Condition& c) {
    const int slot = SlotArgument(enemy, c.index < 0 ? kOwnSlot : c.index);
    // A slot without an enemy fails the test, rather than counting as a modifier of 0.
    if (EnemyInSlot(enemy, slot) == nullptr || c.extra < 0 || c.extra > 11) return false;
    return enemy.battle->enemyBuff[slot][c.extra] < c.value;
}

// A statistic write kept within the 32-bit field: an enrage repeated without a bound stops at the top.
int32_t Clamped(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int CountEnemiesIn(const CEnemy& enemy, int mask) {
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        // Bit i of the mask stands for slot i, so mask 5 looks at slots 0 and 2. An enemy counts
        // by being in its slot; its HP is not looked at.
        if ((mask & (1 << i)) != 0 && EnemyInSlot(enemy, i) != nullptr) ++n;
    }
    return n;
}

int CountLoweredBuffs(const CEnemy& enemy, int mask) {
    int n = 0;
    for (int slot = 0; slot < 4; ++slot) {
        if ((mask & (1 << slot)) == 0 || EnemyInSlot(enemy, slot) == nullptr) continue;
        for (int b = BuffIndex::atk; b <= BuffIndex::eva; ++b) {
            if (enemy.battle->enemyBuff[slot][b] < 0) ++n;
        }
    }
    return n;
}

// Writes fx.value into entries first..last of an occupied enemy slot's row (modifiers or ailments).
template <size_t N>
void SetRowEntries(const CEnemy& enemy, int32_t (&rows)[4][N], const Effect& fx) {
    const int slot = SlotArgument(enemy, fx.index);
    if (EnemyInSlot(enemy, slot) == nullptr) return;
    // Both ends are cut to the row, and N is the row's own length, so a range such as -3..99 fills
    // the whole row and nothing beyond it.
    for (int i = std::max(fx.first, 0); i <= fx.last && i < static_cast<int>(N); ++i)
        rows[slot][i] = fx.value;
}

// While an element form is out, the other forms still available (resting) gain HP up to their start;
// no kept HP stays above its start.
void RegenerateRestingForms(CEnemy& e, const Effect& fx) {
    // Outside forms 1..6, that is in the opening or final form, nothing regenerates and no kept HP
    // is trimmed.
    const int current = e.work[BossForm::kCurrentIndex];
    if (fx.forms == nullptr || current < BossForm::heat || current > BossForm::spirit) return;
    for (int form = BossForm::heat; form <= BossForm::spirit; ++form) {
        int32_t& kept = e.work[BossForm::KeptHpIndex(form)];
        if (form != current && e.work[BossForm::AvailableIndex(form)] == 1) {
            kept = Clamped(static_cast<int64_t>(kept) + fx.value);
        }
        // The cap applies to each form, including the current one and those no longer available.
        // With a start of 1260000, kept HP of 1200000 plus 100000 ends at 1260000.
        kept = std::min(kept, fx.forms->startHp[form - 1]);
    }
}

bool Holds(Turn& turn, const Condition& c) {
    const CEnemy& e = turn.enemy;
    switch (c.test) {
        case Test::always:
            return true;
        case Test::workIs:
            // WorkAt yields 0 for an index outside 0..99, so a work test with a bad index compares
            // against 0 instead of failing outright.
            return WorkAt(e, c.index) == c.value;
        case Test::workAtMost:
            return WorkAt(e, c.index) <= c.value;
        case Test::workAtLeast:
            return WorkAt(e, c.index) >= c.value;
        case Test::workBetween:
            return WorkAt(e, c.index) >= c.value && WorkAt(e, c.index) <= c.extra;
        case Test::workMultipleOf:
            // The zero check guards the division. A counter at 0 is a multiple of any other value,
            // so this already holds on a freshly cleared entry.
            return c.value != 0 && WorkAt(e, c.index) % c.value == 0;
        case Test::workModIs:
            return c.value != 0 && WorkAt(e, c.index) % c.value == c.extra;
        case Test::workPhaseIs:
            // Splits a counter into alternating blocks: with value 5, counts 0..4 are phase 0,
            // 5..9 phase 1, and 10..14 phase 0 again.
            return c.value != 0 && (WorkAt(e, c.index) / c.value) % 2 == c.extra;
        case Test::rollBelow:
            return turn.roll < c.value;
        case Test::hpBelow:
            return e.hp < c.value;
        case Test::hpAtLeast:
            return e.hp >= c.value;
        case Test::hpBelowShare:
            return e.hp < ShareOfMaxHp(e, c.value, c.extra);
        case Test::hpAtLeastShare:
            return e.hp >= ShareOfMaxHp(e, c.value, c.extra);
        case Test::enemyIn:
            return CountEnemiesIn(e, c.value) > 0;
        case Test::enemiesOut:
            return CountEnemiesIn(e, c.value) == 0;
        case Test::enemyHpBelow: {
            // An empty slot fails both enemy HP tests, so they are not opposites of each other;
            // test for presence separately where it matters.
            const CEnemy* other = EnemyInSlot(e, c.index);
            return other != nullptr && other->hp < c.value;
        }
        case Test::enemyHpAtLeast: {
            const CEnemy* other = EnemyInSlot(e, c.index);
            return other != nullptr && other->hp >= c.value;
        }
        case Test::buffBelow:
            return BuffIsBelow(e, c);
        case Test::enemyCountIs:
            return EnemiesPresent(e) == c.value;
        case Test::enemyCountBelow:
            return EnemiesPresent(e) < c.value;
        case Test::chance: {
            // This test consumes a random draw. Moving it among a rule's conditions changes when
            // the draw happens and so shifts the results of later ones.
            const int draw = PickRandom(c.extra);
            return draw < c.value;
        }
        case Test::custom:
            return c.holds != nullptr && c.holds(e);
    }
    return false;
}

bool AllHold(Turn& turn, const Condition (&when)[3]) {
    for (const Condition& c : when) {
        // Stops at the first condition that fails, so a chance test placed after it makes no draw.
        if (!Holds(turn, c)) return false;
    }
    return true;
}

// Groups may hold groups; a few levels are all a chain needs.
constexpr int kMaxGroupDepth = 4;

void Apply(Turn& turn, const Effect& fx, int depth = 0) {
    CEnemy& e = turn.enemy;
    switch (fx.op) {
        case Op::none:
            break;
        case Op::roll: {
            const int r = PickRandom(fx.value);
            // The roll is always kept for band selection; the copy in work is optional and skipped
            // when the index is out of range.
            turn.roll = r;
            if (WorkIndexOk(fx.index)) e.work[fx.index] = r;
            break;
        }
        case Op::setWork:
            if (WorkIndexOk(fx.index)) e.work[fx.index] = fx.value;
            break;
        case Op::addWork:
            if (WorkIndexOk(fx.index)) e.work[fx.index] += fx.value;
            break;
        case Op::setStat:
            if (fx.stat != nullptr) e.*fx.stat = fx.value;
            break;
        case Op::addStat:
            if (fx.stat != nullptr) e.*fx.stat = Clamped(static_cast<int64_t>(e.*fx.stat) + fx.value);
            break;
        case Op::regenerate:
            // The sum is formed in 64 bits so that it cannot wrap before being held to maxHp.
            e.hp = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(e.hp) + fx.value, e.maxHp));
            break;
        case Op::setAilmentResist:
            if (fx.index >= 0 && fx.index < 3) e.ailmentResist[fx.index] = fx.value;
            break;
        case Op::setElementResists: {
            // A negative index writes the plain value; otherwise the work entry multiplies it, so
            // an entry of 3 with value 50 sets all six resistances to 150.
            const int64_t times = fx.index < 0 ? 1 : WorkAt(e, fx.index);
            for (int32_t& r : e.elementResist) r = Clamped(times * fx.value);
            break;
        }
        case Op::countEnemies:
            if (WorkIndexOk(fx.index)) e.work[fx.index] = CountEnemiesIn(e, fx.value);
            break;
        case Op::countLoweredBuffs:
            if (WorkIndexOk(fx.index)) e.work[fx.index] = CountLoweredBuffs(e, fx.value);
            break;
        case Op::sumOwnBuffs: {
            if (!WorkIndexOk(fx.index) || e.battle == nullptr) break;
            const int slot = OwnSlot(e);
            int sum = 0;
            for (int b = std::max(fx.first, 0); b <= fx.last && b < 12; ++b)
                sum += e.battle->enemyBuff[slot][b];
            e.work[fx.index] = sum;
            break;
        }
        case Op::copyWork: {
            // Here value names the slot to read from, extra the entry in that enemy's work, and
            // index the entry to write in this one's.
            const CEnemy* other = EnemyInSlot(e, fx.value);
            if (other != nullptr && WorkIndexOk(fx.index) && WorkIndexOk(fx.extra)) {
                e.work[fx.index] = other->work[fx.extra];
            }
            break;
        }
        case Op::setEnemyHp: {
            CEnemy* other = EnemyInSlot(e, fx.index);
            // A negative value stands for the target's own maximum, which restores it fully
            // whatever its size.
            if (other != nullptr) other->hp = fx.value < 0 ? other->maxHp : fx.value;
            break;
        }
        case Op::setBuffs:
            if (e.battle != nullptr) SetRowEntries(e, e.battle->enemyBuff, fx);
            break;
        case Op::setAilments:
            if (e.battle != nullptr) SetRowEntries(e, e.battle->enemyAilment, fx);
            break;
        case Op::regenerateForms:
            RegenerateRestingForms(e, fx);
            break;
        case Op::derive:
            // The work entry serves as the progress counter; ApplyProgress holds it to 0..255
            // before using it.
            if (fx.derive != nullptr) ApplyProgress(e, *fx.derive, WorkAt(e, fx.index));
            break;
        case Op::group:
            // The depth limit stops a group that contains itself from recursing without end.
            // Top-level effects have depth 0, so groups at depths 0 to 3 expand and one at depth 4
            // is skipped.
            if (fx.group == nullptr || depth >= kMaxGroupDepth) break;
            for (int i = 0; i < fx.groupSize; ++i) Apply(turn, fx.group[i], depth + 1);
            break;
        case Op::call:
            if (fx.call != nullptr) fx.call(e);
            break;
    }
}

template <size_t N>
void ApplyAll(Turn& turn, const Effect (&effects)[N]) {
    // Effects run in array order, so one can use what an earlier one has just written.
    for (const Effect& fx : effects) Apply(turn, fx);
}

void RunSteps(Turn& turn, std::span<const Step> steps) {
    for (const Step& step : steps) {
        // Each step's conditions are tested only when its turn comes, after the steps before it
        // have written. Reordering steps can therefore change which of them run.
        if (AllHold(turn, step.when)) ApplyAll(turn, step.does);
    }
}

// A front slot for a skill aimed at the party: the slot itself when it holds a member, else the first
// member, the way the battle redirects a single target that has gone.
int StandingFrontSlot(const CEnemy& enemy, int slot) {
    if (FrontSlotOccupied(enemy, slot)) return slot;
    const int first = FirstFrontMember(enemy);
    // With the whole front row empty the requested slot is returned unchanged, so this never
    // reports an empty target.
    return first >= 0 ? first : slot;
}

// Where the band aims, before the skill is created: a slot, -1 for no target, -2 when a target roll
// found an empty slot.
constexpr int kNoTarget = -1;
// Kept apart from kNoTarget because a skill without a target is still created, while a failed
// target search must not create one.
constexpr int kEmptyTarget = -2;

int ResolveAim(Turn& turn, const Band& band) {
    CEnemy& e = turn.enemy;
    switch (band.aim) {
        case Aim::none:
            return kNoTarget;
        case Aim::first: {
            const int slot = FirstFrontMember(e);
            return slot >= 0 ? slot : kEmptyTarget;
        }
        case Aim::pick: {
            // RollOnTable writes work[0] and work[1], so a later band using Aim::last refers to
            // the slot picked here.
            const int slot = RollOnTable(e, band.table != nullptr ? *band.table : kPickWeighted);
            return slot >= 0 ? slot : kEmptyTarget;
        }
        case Aim::pair: {
            const int slot = PairTarget(e);
            return slot >= 0 ? slot : kEmptyTarget;
        }
        case Aim::front:
            return StandingFrontSlot(e, band.slot);
        case Aim::last:
            return StandingFrontSlot(e, e.work[0]);
        case Aim::self:
            return OwnSlot(e);
        case Aim::ally:
            return band.slot;
    }
    return kNoTarget;
}

Outcome TryBand(Turn& turn, const Band& band) {
    CEnemy& e = turn.enemy;
    if (band.skill == kNoSkill) return Outcome::restart;
    // work[0] still names the slot chosen earlier, and its member may have left since; the pass
    // then starts over instead of aiming elsewhere.
    if (band.needsLastMember && !FrontSlotOccupied(e, e.work[0])) return Outcome::restart;
    const int target = ResolveAim(turn, band);
    // Each check that can reject the band stands before CreateSpell, so a restarted or fallen band
    // leaves no skill behind.
    if (target == kEmptyTarget) return band.onEmpty == OnEmpty::fall ? Outcome::fell : Outcome::restart;
    // Without a battle there is nothing to create, but reporting created still ends the turn
    // instead of using up the remaining passes.
    if (e.battle == nullptr) return Outcome::created;
    e.battle->CreateSpell(band.skill);
    // A band without a target leaves targetSlot as it stands after CreateSpell.
    if (target != kNoTarget) e.battle->targetSlot = target;
    ApplyAll(turn, band.after);
    return Outcome::created;
}

Outcome RunRules(Turn& turn, std::span<const Rule> rules);

// A rule that is taken: its writes, then its own rules (a phase) or its bands by the roll.
Outcome TryRule(Turn& turn, const Rule& rule) {
    // These writes come first because they may include the roll that selects the band. They are
    // not undone if the rule then falls or restarts.
    ApplyAll(turn, rule.before);
    if (!rule.rules.empty()) return RunRules(turn, rule.rules);
    // A rule with a single band keeps it in place; viewing it as a span of one lets the same loop
    // serve both forms.
    const std::span<const Band> bands =
        rule.bands.empty() ? std::span<const Band>(&rule.band, 1) : rule.bands;
    // Skips to the first band whose limit lies above the roll: with limits 40, 70 and 100, a roll
    // of 55 starts at the second. If that band falls, the third is tried although the roll was not
    // in its range. A roll at or above the last limit takes none, and the rule falls.
    size_t i = 0;
    while (i < bands.size() && turn.roll >= bands[i].below) ++i;
    for (; i < bands.size(); ++i) {
        const Outcome o = TryBand(turn, bands[i]);
        if (o != Outcome::fell) return o;
    }
    return Outcome::fell;
}

// Runs the rules in order; a rule whose bands all fell hands on to the next rule that holds.
Outcome RunRules(Turn& turn, std::span<const Rule> rules) {
    for (const Rule& rule : rules) {
        // Tested only after the earlier rules have been tried, so a rule sees the writes of any
        // that were taken and then fell.
        if (!AllHold(turn, rule.when)) continue;
        const Outcome o = TryRule(turn, rule);
        // Nested rules return here too, so a restart inside a phase ends the outer rules as well.
        if (o != Outcome::fell) return o;
    }
    return Outcome::fell;
}

}  // namespace

int EnemiesPresent(const CEnemy& enemy) {
    return CountEnemiesIn(enemy, kAllSlots);
}

int RollOnTable(CEnemy& enemy, const PickTable& table) {
    const int t = PickRandom(99);
    enemy.work[1] = t;
    for (int i = 0; i < table.count && i < 5; ++i) {
        if (t < table.cut[i]) {
            // A negative table slot leaves work[0] alone, so the previous target is aimed at
            // again; a roll beyond the last cut does the same.
            if (table.slot[i] >= 0) enemy.work[0] = table.slot[i];
            break;
        }
    }
    return FrontSlotOccupied(enemy, enemy.work[0]) ? enemy.work[0] : -1;
}

int PairTarget(CEnemy& enemy) {
    // Drawn before the members are counted, so the number of random draws does not depend on how
    // full the front row is.
    const int t = PickRandom(99);
    enemy.work[1] = t;
    // work[3] receives the member count and work[4] whether the second member was chosen. The form
    // table uses the same two entries, so this aim overwrites a boss's current form and turn
    // count.
    enemy.work[4] = 0;
    int members = 0;
    int firstTwo[2] = {-1, -1};
    for (int slot = 0; slot < 4; ++slot) {
        if (!FrontSlotOccupied(enemy, slot)) continue;
        if (members < 2) firstTwo[members] = slot;
        ++members;
    }
    enemy.work[3] = members;
    // With a single member that slot is returned, with none the initial -1.
    if (members < 2) return firstTwo[0];
    // With members in slots 1 and 3, a roll of 70 gives slot 1 and a roll of 20 gives slot 3.
    if (t >= 51) return firstTwo[0];
    enemy.work[4] = 1;
    return firstTwo[1];
}

void RunChain(CEnemy& enemy, const Chain& chain) {
    Turn turn{enemy};
    RunSteps(turn, chain.turnSteps);
    for (const Rule& rule : chain.openers) {
        // Unlike in the passes, a restart from an opener does not end the search: the next opener
        // is tried, and then the passes begin.
        if (AllHold(turn, rule.when) && TryRule(turn, rule) == Outcome::created) return;
    }
    // The bound ends a turn whose rules keep restarting or falling; after the last pass the
    // function returns without a skill. The steps run again on each pass, so counters that should
    // move once per turn belong in turnSteps.
    for (int pass = 0; pass < kMaxChainPasses; ++pass) {
        RunSteps(turn, chain.steps);
        if (RunRules(turn, chain.rules) == Outcome::created) return;
    }
}

const EnemyRow* FindEnemyRow(std::span<const EnemyRow> rows, int id) {
    for (const EnemyRow& row : rows) {
        // The first match wins, so a second row with the same id is never reached. The result
        // points into the caller's table.
        if (row.id == id) return &row;
    }
    return nullptr;
}

// Keeps a pointer to the row and not a copy, because SelectAction reads the chain through it on
// later turns. The table has to outlive the enemy.
CRowEnemy::CRowEnemy(const EnemyRow& row, CBattle* battle) : row(&row) {
    SetupRowEnemy(*this, row, battle);
}

void CRowEnemy::SelectAction() {
    if (row->chain != nullptr) RunChain(*this, *row->chain);
}

std::unique_ptr<CEnemy> MakeRowEnemy(std::span<const EnemyRow> rows, int id, CBattle* battle) {
    const EnemyRow* row = FindEnemyRow(rows, id);
    // An unknown id gives null, which the caller has to handle before using the result.
    if (row == nullptr) return nullptr;
    return std::make_unique<CRowEnemy>(*row, battle);
}
