/*
 * Ranks the commands a member can pay and picks one with a target, keeping no state between calls.
 * ExpectedDamage is the shared measure: it puts a command through the battle's own attack, defence
 * and damage functions and averages the random factor, so damage comes out positive and healing
 * negative. BestBlow and HealWanted both rank by that amount and then by lower cost. PlanTurn asks
 * HealWanted first and turns to BestBlow only when it returns false.
 */
#include "odds_blow.h"

#include <algorithm>
#include <cstdint>

#include "battle/battle.h"

namespace {

constexpr int kSpread = 20;  // the battle's random factor is one of 90% .. 109%

// The mean over the random factor's twenty rolls of what the damage takes from the target, whose HP
// the battle keeps between none and full.
double MeanOverSpread(int64_t before, const BlowTarget& t) {
    int64_t sum = 0;
    // Each roll is clamped before averaging, since overkill on a high roll must not make up for a
    // low one. With 30 of 100 HP the range is -70 to 30: healing stops at the 70 missing.
    for (int roll = 0; roll < kSpread; ++roll)
        sum +=
            std::clamp<int64_t>(ApplyRandomFactor(before, roll), static_cast<int64_t>(t.hp) - t.maxHp, t.hp);
    return static_cast<double>(sum) / kSpread;
}

int FirstStanding(const BlowTarget (&side)[4]) {
    for (int i = 0; i < 4; ++i)
        if (side[i].standing) return i;
    // With nobody standing the answer is still slot 0, so a Blow's target is a valid index.
    return 0;
}

// Whether a candidate beats the best so far: more of the amount, then the cheaper.
bool Better(double amount, int cost, double bestAmount, int bestCost) {
    if (amount != bestAmount) return amount > bestAmount;
    return cost < bestCost;
}

}  // namespace

bool DealsDamage(const SpellParams& p) {
    return p.targetSide == SpellSide::opponents && p.attackScale > 0 && (p.atkRate > 0 || p.magRate > 0);
}

bool Heals(const SpellParams& p) {
    return p.targetSide == SpellSide::ownSide && p.attackScale > 0 && (p.atkRate < 0 || p.magRate < 0);
}

double ExpectedDamage(const BlowCaster& caster, const SpellParams& p, const BlowTarget (&side)[4],
                      int target) {
    if (p.attackScale == 0) return 0;
    int32_t targeted[4] = {};
    if (p.scope == SpellScope::single) {
        if (target < 0 || target > 3 || !side[target].standing) return 0;
        targeted[target] = 1;
    } else if (p.scope == SpellScope::all || p.scope == SpellScope::allWithFalloff) {
        for (int i = 0; i < 4; ++i) targeted[i] = side[i].standing ? 1 : 0;
    } else {
        return 0;
    }
    const int64_t attack = AttackValue(caster.atk, caster.mag, p.atkRate, p.magRate, caster.atkBuff,
                                       caster.magBuff, p.attackScale);
    double total = 0;
    for (int i = 0; i < 4; ++i) {
        if (targeted[i] != 1) continue;
        const BlowTarget& t = side[i];
        const int64_t defence = DefenceValue(t.def, t.mnd, p.defRate, p.mndRate, t.defBuff, t.mndBuff);
        // Elements count from 1 and the array from 0, so element 3 reads elementResist[2]; an
        // element outside 1..6 takes the neutral 100.
        const int resist = (p.element >= 1 && p.element <= 6) ? t.elementResist[p.element - 1] : 100;
        const int64_t before = DamageBeforeRandom(attack, defence, p.damageScale, p.element, resist,
                                                  p.scope == SpellScope::allWithFalloff, targeted, i);
        total += MeanOverSpread(before, t);
    }
    return total;
}

Blow BestBlow(const BlowCaster& caster, std::span<const BlowCommand> commands, const BlowTarget (&foes)[4]) {
    Blow best{.slot = -1, .target = FirstStanding(foes), .amount = 0};
    int bestCost = 0;
    bool found = false;
    for (const BlowCommand& c : commands) {
        if (!DealsDamage(c.params)) continue;
        // A single-target command aims at the foe that loses the largest part of its HP to it (then
        // the most HP, then the first); any other reaches them all wherever it is aimed.
        int target = -1;
        double amount = 0, part = 0;
        for (int t = 0; t < 4; ++t) {
            if (!foes[t].standing) continue;
            const double a = ExpectedDamage(caster, c.params, foes, t);
            // The share of current HP decides: 40 damage on a foe with 50 HP (0.8) beats 60 on one
            // with 200 (0.3).
            const double p = foes[t].hp > 0 ? a / foes[t].hp : 0;
            if (target < 0 || p > part || (p == part && a > amount)) {
                target = t;
                amount = a;
                part = p;
            }
            // A command that reaches the whole side has the same total wherever it is aimed, so
            // the first standing foe is enough.
            if (c.params.scope != SpellScope::single) break;
        }
        if (target < 0) continue;
        // The first usable command is taken even at amount 0; after that a full tie keeps the
        // earlier one.
        if (!found || Better(amount, c.spCost, best.amount, bestCost)) {
            best = {.slot = c.slot, .target = target, .amount = amount};
            bestCost = c.spCost;
            found = true;
        }
    }
    return best;
}

bool HealWanted(const BlowCaster& caster, std::span<const BlowCommand> commands, const BlowTarget (&front)[4],
                Blow& heal) {
    int weakest = -1;
    for (int i = 0; i < 4; ++i) {
        const BlowTarget& m = front[i];
        // Multiplying avoids a rounded quarter: of 100 HP, 25 qualifies and 26 does not.
        if (!m.standing || static_cast<int64_t>(m.hp) * 4 > m.maxHp) continue;
        // Cross-multiplied fractions, in 64 bits against overflow: 30 of 200 is weaker than 20 of
        // 100, as 30 * 100 < 20 * 200. The lowest share wins, not the lowest HP.
        if (weakest < 0 || static_cast<int64_t>(m.hp) * front[weakest].maxHp <
                               static_cast<int64_t>(front[weakest].hp) * m.maxHp)
            weakest = i;
    }
    if (weakest < 0) return false;
    bool found = false;
    int bestCost = 0;
    for (const BlowCommand& c : commands) {
        if (!Heals(c.params)) continue;
        // The sign is turned so that more healing ranks higher in Better.
        const double amount = -ExpectedDamage(caster, c.params, front, weakest);
        if (!found || Better(amount, c.spCost, heal.amount, bestCost)) {
            heal = {.slot = c.slot, .target = weakest, .amount = amount};
            bestCost = c.spCost;
            found = true;
        }
    }
    return found;
}
