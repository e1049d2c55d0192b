/*
 * Applies what a spell does besides its damage: ailments, sudden death and stat changes. For each
 * targeted slot, ApplyAfterEffects picks the party's or the enemy's tables and resistances, then
 * rolls the harmful effects against them; cures and raised stats need no roll. The ailment and
 * buff rows take the change, while ailmentResult and buffResult record outcomes for DrawAction to
 * show.
 */
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

// The two constants are single-precision values widened to double.
constexpr double kResistStep = static_cast<double>(0.02f);
constexpr double kDeathStep = static_cast<double>(0.03f);

// The strength that gets through a resistance: s - trunc(s * f), with f drawn
// from 0.5 to 1.0 times 2 % per point of resistance.
int64_t Weakened(int64_t s, int resist) {
    // A strength of 108 against resistance 10 loses 10 to 21 points, which leaves 98 to 87. A
    // negative strength shrinks towards zero in the same way.
    const int q = PickRandom(50);
    const float f = static_cast<float>(((q + 50) / 100.0) * (resist * kResistStep));
    return s - static_cast<int64_t>(static_cast<double>(s) * static_cast<double>(f));
}

}  // namespace

void CBattle::ApplyAfterEffects() {
    if (currentSpell == nullptr) return;
    const CSpell& s = *currentSpell;
    const bool partySide = TargetsOnPartySide();
    for (int i = 0; i < 4; ++i) {
        if (targeted[i] != 1) continue;
        int32_t* row;
        int32_t* mods;
        int res[3];
        int deathRes;
        int lowerRes;
        double k;
        if (partySide) {
            const int idx = party->formation[i];
            if (idx == 255 || idx < 0 || idx >= 40) continue;
            const CChara* c = party->chara[idx];
            row = partyAilment[i];
            mods = partyBuff[i];
            for (int j = 0; j < 3; ++j) res[j] = c->ailmentResist[j];
            deathRes = c->ailmentResist[3];
            lowerRes = c->ailmentResist[4];
            k = 3.0;
        } else {
            const CEnemy* e = enemy[i];
            if (e == nullptr) continue;
            row = enemyAilment[i];
            mods = enemyBuff[i];
            for (int j = 0; j < 3; ++j) res[j] = e->ailmentResist[j];
            deathRes = e->deathResist;
            lowerRes = e->debuffResist;
            k = 3.33;
        }

        for (int j = 0; j < 3; ++j) {
            const int strength = s.ailment[j];
            if (strength > 0) {
                const int resistRoll = PickRandom(100);
                // Resistance 10 blocks rolls up to 30; from 34 on it blocks every roll, since 102
                // exceeds the highest.
                if (!(static_cast<int64_t>(res[j] * 3.0) >= resistRoll)) {
                    const int64_t weakened = Weakened(strength, res[j]);
                    // A weaker dose never lowers a running ailment, but the result is still marked
                    // as inflicted.
                    if (row[j] < weakened) row[j] = ClampToInt(weakened);
                    ailmentResult[i][j] = 1;
                }
            } else if (strength < 0) {
                row[j] = 0;
                ailmentResult[i][j] = -1;
            }
        }

        const int b = s.deathChance;
        if (b > 0 && deathRes < 34) {
            // With b at 50 and resistance 10, t is 35, so rolls 1 to 34 set the death flag. From
            // resistance 34 on, the reduction would exceed b.
            const int64_t t = static_cast<int64_t>(b - b * static_cast<double>(deathRes) * kDeathStep);
            const int roll = PickRandom(99) + 1;
            if (roll < t) row[kAilmentDeath] = 1;
        }

        for (int j = 0; j < 12; ++j) {
            const int m = s.statMod[j];
            if (m > 0) {
                mods[j] = ClampToInt(static_cast<int64_t>(mods[j]) + m);
                buffResult[i][j] = 1;
                if (mods[j] > 100) mods[j] = 100;
            } else if (m < 0) {
                const int resistRoll = PickRandom(100);
                // A resisted reduction skips this stat alone; the remaining stats are still tried.
                if (static_cast<int64_t>(lowerRes * k) >= resistRoll) continue;
                const int64_t lowered = Weakened(m, lowerRes);
                mods[j] = ClampToInt(static_cast<int64_t>(mods[j]) + lowered);
                buffResult[i][j] = -1;
                // From -40, a weakened change of -15 gives -55, which is held at -50 here.
                if (mods[j] < -50) mods[j] = -50;
            }
        }
    }
}
