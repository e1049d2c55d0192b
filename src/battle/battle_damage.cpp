/*
 * Carries out the chosen skill: targets, damage, knock-outs, rewards and the next battle phase.
 * EnemyTurn leaves an enemy's choice in currentSpell, and ResolveSpell works through resolveStep
 * over many calls, using actionFrame as its clock. MarkTargets has to fill targeted before
 * DealDamage reads it. DealDamage computes each hit through the free functions and flags fallen
 * slots in knockedOut, which are emptied only when the step's time is up. FinishAction then sets
 * the actor's gauge, wipes the per-action arrays and releases the skill.
 */
#include <algorithm>

#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/spell.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

// Doubles past the 64-bit range would make the conversion undefined.
int64_t TruncWide(double v) {
    // The limit of 9.0e18 lies just inside the 64-bit range, which ends near 9.22e18. Values
    // within it are cut toward zero.
    if (v >= 9.0e18) return INT64_C(9000000000000000000);
    if (v <= -9.0e18) return -INT64_C(9000000000000000000);
    return static_cast<int64_t>(v);
}

int64_t Scaled(int64_t base, int rate) {
    return TruncWide(static_cast<double>(base) * rate / 100.0);
}

int64_t Modified(int64_t base, int buff) {
    return TruncWide(static_cast<double>(base) * (buff / 100.0 + 1.0));
}

// What the damage step needs of a combatant, whether a member or an enemy.
struct Fighter {
    // Points into the CChara or CEnemy itself, so writing through it changes the real combatant.
    // The numbers beside it are copies.
    int32_t* hp;
    int32_t maxHp;
    int32_t atk, def, mag, mnd;
    const int32_t* elementResist;
};

}  // namespace

// Rates, buffs and scale are percentages, and each stage is truncated before the next. With atk
// 100, atkRate 150 and atkBuff 50 the physical part is 150, then 225; if magRate is 0, an
// attackScale of 200 makes the result 450.
int64_t AttackValue(int atk, int mag, int atkRate, int magRate, int atkBuff, int magBuff, int attackScale) {
    const int64_t a1 = Modified(Scaled(atk, atkRate), atkBuff);
    const int64_t a2 = Modified(Scaled(mag, magRate), magBuff);
    return TruncWide(static_cast<double>(a1 + a2) * (attackScale / 100.0));
}

int64_t DefenceValue(int def, int mnd, int defRate, int mndRate, int defBuff, int mndBuff) {
    const int64_t d1 = Modified(Scaled(def, defRate), defBuff);
    const int64_t d2 = Modified(Scaled(mnd, mndRate), mndBuff);
    return d1 + d2;
}

int64_t DamageBeforeRandom(int64_t attack, int64_t defence, int damageScale, int element, int resist,
                           bool falloff, const int32_t targeted[4], int slot) {
    // Defence that matches or exceeds a non-negative attack gives 0, so strong armour does not
    // turn a hit into healing. A negative attack does pass through and stays negative, which
    // DealDamage turns into restored HP.
    int64_t dmg = (attack < 0 || defence < attack) ? attack - defence : 0;
    dmg = TruncWide(static_cast<double>(dmg) * (damageScale / 100.0));
    if (element >= 1 && element <= 6) {
        // A resistance of 0 or below would divide by zero or turn damage into
        // healing; it counts as the weakest resistance, 1.
        const int r = std::max(resist, 1);
        // Resistance divides, with 100 as neutral: 90 damage becomes 60 at resistance 150 and 180
        // at resistance 50. Elements outside 1 to 6 skip this step.
        dmg = TruncWide(static_cast<double>(dmg) / (r / 100.0));
    }
    if (falloff) {
        int c = 0;
        // Weakens the hit for each slot before this one, with reductions that compound. If all
        // four slots are targeted and the damage is 100, slot 0 takes 100, slot 1 takes 75, slot 2
        // takes 38 (75 less 37) and slot 3 takes 10 (38 less 28).
        for (int k = 0; k < slot && k < 4; ++k) {
            if (targeted[k] == 1) ++c;
            const double f = static_cast<float>(c * 0.25);
            dmg -= TruncWide(static_cast<double>(dmg) * f);
        }
    }
    return dmg;
}

int ApplyRandomFactor(int64_t damage, int roll) {
    // Adds roll percentage points to a base of 90: damage 200 with roll 5 gives 190, and roll 10
    // leaves it unchanged.
    return ClampToInt(TruncWide((roll + 90) * (static_cast<double>(damage) / 100.0)));
}

bool CBattle::TargetsOnPartySide() const {
    if (currentSpell == nullptr) return false;
    const bool own = currentSpell->targetSide == SpellSide::ownSide;
    // Sides are relative to the actor. A member aiming at its own side and an enemy aiming at its
    // opponents both give true.
    return (actorSide == BattleSide::party) == own;
}

// Needs a non-null currentSpell, which ResolveSpell checks first. It only sets flags, so targeted
// must have been cleared by the previous FinishAction.
void CBattle::MarkTargets() {
    const bool partySide = TargetsOnPartySide();
    auto occupied = [this, partySide](int i) {
        return partySide ? party->formation[i] != 255 : enemy[i] != nullptr;
    };
    const int scope = currentSpell->scope;
    if (scope == SpellScope::self) {
        // Aimed at the caster: meaningful only on its own side.
        if (currentSpell->targetSide == SpellSide::ownSide && actorSlot >= 0 && actorSlot < 4) {
            targeted[actorSlot] = 1;
        }
    } else if (scope == SpellScope::single) {
        int slot = targetSlot;
        if (slot < 0 || slot > 3 || !occupied(slot)) {
            // A target that has gone (or never was) gives way to the first one standing.
            slot = -1;
            for (int i = 0; i < 4; ++i) {
                if (occupied(i)) {
                    slot = i;
                    break;
                }
            }
            // The replacement is stored as well, so targetSlot agrees with the slot that is really
            // struck. With nobody standing, no flag is set.
            if (slot >= 0) targetSlot = slot;
        }
        if (slot >= 0) targeted[slot] = 1;
    } else {
        for (int i = 0; i < 4; ++i) {
            if (occupied(i)) targeted[i] = 1;
        }
    }
    for (int i = 0; i < 4; ++i) hit[i] = targeted[i];
}

int CBattle::ActorRosterIndex() const {
    // During an enemy's turn this gives 255, the same value as an empty slot, so callers need just
    // one range test before indexing chara.
    if (actorSide != BattleSide::party || actorSlot < 0 || actorSlot >= 12) return 255;
    return party->formation[actorSlot];
}

CEnemy* CBattle::ActingEnemy() const {
    if (actorSide == BattleSide::party || actorSlot < 0 || actorSlot >= 4) return nullptr;
    return enemy[actorSlot];
}

// Must run once per action, since each run draws new random factors and changes HP again;
// ResolveSpell ensures this by calling it at actionFrame 0. A caster that cannot be found counts
// with zero stats and no buffs.
void CBattle::DealDamage() {
    Fighter caster{};
    static constexpr int32_t kNoBuff[12] = {};  // what a cleared slot holds
    const int32_t* casterBuff = kNoBuff;
    if (actorSide == BattleSide::party) {
        const int k = ActorRosterIndex();
        if (k >= 0 && k < 40) {
            CChara* c = party->chara[k];
            caster = {&c->hp, c->maxHp, c->atk, c->def, c->mag, c->mnd, c->elementResist};
        }
        if (actorSlot >= 0 && actorSlot < 12) casterBuff = partyBuff[actorSlot];
    } else {
        if (CEnemy* e = ActingEnemy()) {
            caster = {&e->hp, e->maxHp, e->atk, e->def, e->mag, e->mnd, e->elementResist};
        }
        if (actorSlot >= 0 && actorSlot < 4) casterBuff = enemyBuff[actorSlot];
    }
    const bool partySide = TargetsOnPartySide();
    const CSpell& s = *currentSpell;
    for (int i = 0; i < 4; ++i) {
        if (targeted[i] != 1) continue;
        Fighter target{};
        const int32_t* targetBuff = nullptr;
        if (partySide) {
            const int k = party->formation[i];
            if (k < 0 || k >= 40) continue;
            CChara* c = party->chara[k];
            target = {&c->hp, c->maxHp, c->atk, c->def, c->mag, c->mnd, c->elementResist};
            targetBuff = partyBuff[i];
        } else {
            CEnemy* e = enemy[i];
            if (e == nullptr) continue;
            target = {&e->hp, e->maxHp, e->atk, e->def, e->mag, e->mnd, e->elementResist};
            targetBuff = enemyBuff[i];
        }
        const int64_t a = AttackValue(caster.atk, caster.mag, s.atkRate, s.magRate,
                                      casterBuff[BuffIndex::atk], casterBuff[BuffIndex::mag], s.attackScale);
        const int64_t d = DefenceValue(target.def, target.mnd, s.defRate, s.mndRate,
                                       targetBuff[BuffIndex::def], targetBuff[BuffIndex::mnd]);
        // Elements are numbered from 1 while the resistance array starts at 0. The 100 is a filler
        // for other skills, which DamageBeforeRandom does not read.
        const int resist = (s.element >= 1 && s.element <= 6) ? target.elementResist[s.element - 1] : 100;
        const int64_t before = DamageBeforeRandom(a, d, s.damageScale, s.element, resist,
                                                  s.scope == SpellScope::allWithFalloff, targeted, i);
        const int roll = PickRandom(20);
        const int dmg = ApplyRandomFactor(before, roll);
        damage[i] = dmg;
        // Negative damage raises HP here, and the cap further down keeps healing within maxHp. The
        // subtraction is done in 64 bits so that extreme damage cannot overflow.
        int64_t hp = static_cast<int64_t>(*target.hp) - dmg;
        if (hp < 1) {
            hp = 0;
            // The slot is flagged but not emptied yet: the combatant stays in place until
            // ResolveSpell ends the damage step.
            knockedOut[i] = 1;
            if (!partySide) PlaySoundHandle(enemyDeadSound, kPlayBackground, 1);
        }
        if (hp > target.maxHp) hp = target.maxHp;
        *target.hp = static_cast<int32_t>(hp);
    }
}

void CBattle::GrantEnemyRewards(int slot) {
    CEnemy* e = enemy[slot];
    if (e == nullptr) return;
    rewardExp = ClampToInt(static_cast<int64_t>(rewardExp) + e->exp);
    rewardSkillPoints = ClampToInt(static_cast<int64_t>(rewardSkillPoints) + e->skillPoints);
    if (e->dropItem != 255) {
        const int r = PickRandom(1024);
        // A higher dropRate, measured against a draw from 1024, drops more often. The item takes
        // the first reward entry still holding 255; if none is free, it is lost.
        if (r < e->dropRate) {
            for (int32_t& item : rewardItem) {
                if (item == 255) {
                    item = e->dropItem;
                    break;
                }
            }
        }
    }
}

void CBattle::RemoveEnemy(int slot) {
    // Rewards are read from the enemy, so they must be granted before it is released. The slot's
    // ailments, buffs and gauge are cleared with it.
    GrantEnemyRewards(slot);
    ReleaseEnemy(enemy[slot]);
    enemy[slot] = nullptr;
    for (int32_t& a : enemyAilment[slot]) a = 0;
    for (int32_t& b : enemyBuff[slot]) b = 0;
    enemyGauge[slot] = 0;
}

void CBattle::EnemyTurn() {
    // Remembered so that a turn in which SelectAction created nothing can be told from one that
    // produced a new skill.
    CSpell* before = currentSpell;
    if (CEnemy* e = ActingEnemy()) e->SelectAction();
    if (currentSpell == nullptr || currentSpell == before) {
        // Turn logic that chose nothing still uses the turn: a plain attack on the
        // first member standing.
        CreateSpell(0);
        for (int i = 0; i < 4; ++i) {
            if (party->formation[i] != 255) {
                targetSlot = i;
                break;
            }
        }
    }
    phase = BattlePhase::resolveSpell;
}

// currentSpell is released last because gaugeAfter, the gauge the actor's slot gets after acting,
// is read from it. Putting resolveStep and actionFrame back makes the next action start from its
// animation.
void CBattle::FinishAction() {
    resolveStep = ResolveStep::animation;
    actionFrame = 0;
    if (currentSpell != nullptr) {
        if (actorSide == BattleSide::party) {
            // A caster its own skill knocked out has left the formation: its slot keeps no gauge.
            if (actorSlot >= 0 && actorSlot < 12 && party->formation[actorSlot] != 255)
                partyGauge[actorSlot] = currentSpell->gaugeAfter;
        } else if (actorSlot >= 0 && actorSlot < 4) {
            enemyGauge[actorSlot] = currentSpell->gaugeAfter;
        }
    }
    for (int i = 0; i < 4; ++i) {
        targeted[i] = 0;
        hit[i] = 0;
        damage[i] = 0;
        knockedOut[i] = 0;
        for (int32_t& a : ailmentResult[i]) a = 0;
        for (int32_t& b : buffResult[i]) b = 0;
    }
    ReleaseSpell(currentSpell);
    currentSpell = nullptr;
}

namespace {

// Looks at the front four slots alone, so members waiting in reserve do not prevent a defeat.
bool FrontRowEmpty(const CParty* party) {
    for (int i = 0; i < 4; ++i) {
        if (party->formation[i] != 255) return false;
    }
    return true;
}

}  // namespace

void CBattle::ResolveSpell() {
    if (currentSpell == nullptr) {
        // Nothing to resolve: hand the turn on rather than stall.
        resolveStep = ResolveStep::animation;
        actionFrame = 0;
        phase = BattlePhase::pickActor;
        return;
    }
    switch (resolveStep) {
        case ResolveStep::animation:
            // The cost is paid and targets are marked once, on the first call. This case just
            // counts frames and does not leave the step by itself; the damage step must be entered
            // with actionFrame back at 0, or DealDamage would not run.
            if (actionFrame == 0) {
                if (actorSide == BattleSide::party) {
                    const int k = ActorRosterIndex();
                    if (k >= 0 && k < 40) party->chara[k]->sp -= currentSpell->spCost;
                } else if (CEnemy* e = ActingEnemy()) {
                    e->mp -= currentSpell->spCost;
                }
                MarkTargets();
            }
            ++actionFrame;
            break;

        case ResolveStep::damage:
            if (actionFrame == 0) {
                // A skill without damage goes on to the after-effects whatever hasAfterEffects
                // says. actionFrame leaves this call as 1, so the next call reaches the 2 on which
                // they are applied.
                if (currentSpell->attackScale == 0) {
                    resolveStep = ResolveStep::afterEffects;
                } else {
                    DealDamage();
                }
            }
            ++actionFrame;
            if (resolveStep == ResolveStep::damage && actionFrame >= 75) {
                // After 75 frames the flagged slots are emptied. For members the ailments, buffs
                // and gauge go too, or whoever later fills the slot would inherit them.
                if (TargetsOnPartySide()) {
                    for (int i = 0; i < 4; ++i) {
                        if (knockedOut[i] != 1) continue;
                        party->formation[i] = 255;
                        for (int32_t& a : partyAilment[i]) a = 0;
                        for (int32_t& b : partyBuff[i]) b = 0;
                        partyGauge[i] = 0;
                    }
                } else {
                    for (int i = 0; i < 4; ++i) {
                        if (knockedOut[i] == 1 && enemy[i] != nullptr) RemoveEnemy(i);
                    }
                }
                bool noEnemy = true;
                for (CEnemy* e : enemy) noEnemy = noEnemy && e == nullptr;
                // The fallen must be cleared before these tests, which judge the outcome by empty
                // slots. Victory and defeat release the skill here, while the ordinary ending
                // leaves that to FinishAction.
                if (noEnemy) {
                    phase = BattlePhase::victory;
                    ReleaseSpell(currentSpell);
                    currentSpell = nullptr;
                    StopSoundHandle(bgm);
                    StopSoundHandle(eventBgm);
                } else if (FrontRowEmpty(party)) {
                    ReleaseSpell(currentSpell);
                    currentSpell = nullptr;
                    for (CEnemy*& e : enemy) {
                        ReleaseEnemy(e);
                        e = nullptr;
                    }
                    phase = BattlePhase::defeat;
                } else if (currentSpell->hasAfterEffects == 1) {
                    resolveStep = ResolveStep::afterEffects;
                    actionFrame = 0;
                } else {
                    phase = BattlePhase::pickActor;
                    FinishAction();
                }
            }
            break;

        case ResolveStep::afterEffects:
            ++actionFrame;
            // Tests for exactly 2, so the effects are applied once. The step then stays up until
            // frame 75.
            if (actionFrame == 2) ApplyAfterEffects();
            if (actionFrame >= 75) {
                // Both sides are checked for the death ailment, whoever acted. An enemy lost this
                // way still grants its rewards, and the ailment is cleared so the slot's next
                // occupant does not die of it.
                for (int i = 0; i < 4; ++i) {
                    if (partyAilment[i][kAilmentDeath] > 0) {
                        party->formation[i] = 255;
                        partyAilment[i][kAilmentDeath] = 0;
                    }
                    if (enemyAilment[i][kAilmentDeath] > 0) {
                        if (enemy[i] != nullptr) {
                            GrantEnemyRewards(i);
                            ReleaseEnemy(enemy[i]);
                            enemy[i] = nullptr;
                            enemyGauge[i] = 0;
                        }
                        enemyAilment[i][kAilmentDeath] = 0;
                    }
                }
                bool noEnemy = true;
                for (CEnemy* e : enemy) noEnemy = noEnemy && e == nullptr;
                // Defeat is tested first, so an action that empties both sides counts as a loss.
                if (FrontRowEmpty(party)) {
                    phase = BattlePhase::defeat;
                } else if (noEnemy) {
                    phase = BattlePhase::victory;
                    StopSoundHandle(bgm);
                    StopSoundHandle(eventBgm);
                } else {
                    phase = BattlePhase::pickActor;
                }
                FinishAction();
            }
            break;

        default:
            resolveStep = ResolveStep::animation;
            break;
    }
}
