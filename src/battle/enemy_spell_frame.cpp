/*
 * Changes the running battle on behalf of enemy skills: SP drains, gauges, modifiers, healing, the
 * caster's picture and the arrival of new enemies. The state lives in the CBattle the spell points
 * to, so the helpers check that pointer and the slot before writing, and a bad slot becomes a
 * no-op. Summoning starts in DrawSummonCall, which hands the row's places to PlaceSummons; that
 * picks one of three ways to fill a slot, differing in whether the old occupant is released and
 * the slot's rows are cleared.
 */
#include "battle/enemy_spell_frame.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"

// With no battle or no caster the level is 0, so PoisonByEnemyLevel then yields 0 poison; a level
// 30 caster with PerLevel 5 yields 150.
int EnemyCasterLevel(const CSpell& spell) {
    if (spell.battle == nullptr) return 0;
    const CEnemy* caster = spell.battle->enemy[SpellActorSlot(spell)];
    return caster != nullptr ? caster->level : 0;
}

void DrainFrontMemberSp(const CSpell& spell, int slot, int amount) {
    if (spell.battle == nullptr || spell.battle->party == nullptr || slot < 0 || slot > 3) return;
    CParty& party = *spell.battle->party;
    const int member = party.formation[slot];
    if (member < 0 || member >= kRosterSize || party.chara[member] == nullptr) return;
    CChara& chara = *party.chara[member];
    // The floor matters when the drain exceeds what is left: 30 SP less 50 gives 0, not -20.
    chara.sp = std::max(0, chara.sp - amount);
}

void SummonEnemy(const CSpell& spell, int slot, int enemyId, int x, int y) {
    if (spell.battle == nullptr || slot < 0 || slot > 3) return;
    CBattle& battle = *spell.battle;
    battle.enemyPos[slot] = {x, y};
    battle.enemyGauge[slot] = 0;
    // The rows belong to the slot, not to the enemy object, so they would otherwise pass to the
    // newcomer. They are cleared before CreateEnemy, so whatever creation writes there stands.
    for (int32_t& a : battle.enemyAilment[slot]) a = 0;
    for (int32_t& b : battle.enemyBuff[slot]) b = 0;
    battle.CreateEnemy(enemyId, slot);
}

void ReplaceEnemy(const CSpell& spell, int slot, int enemyId, int x, int y) {
    if (spell.battle == nullptr || slot < 0 || slot > 3) return;
    CBattle& battle = *spell.battle;
    // The old enemy is released while the slot still points to it, and the pointer is nulled
    // before creation so the slot never holds a released enemy.
    ReleaseEnemy(battle.enemy[slot]);
    battle.enemy[slot] = nullptr;
    battle.CreateEnemy(enemyId, slot);
    battle.enemyPos[slot] = {x, y};
}

// Nothing here releases an occupant, so the slot must already be empty; PlaceSummons tests that
// first.
void CallEnemyInto(const CSpell& spell, int slot, int enemyId, int x, int y) {
    if (spell.battle == nullptr || slot < 0 || slot > 3) return;
    CBattle& battle = *spell.battle;
    battle.enemyPos[slot] = {x, y};
    battle.CreateEnemy(enemyId, slot);
}

// A missing battle or a slot out of range also counts as empty, so a false result guarantees an
// enemy that can be reached.
bool EnemySlotEmpty(const CSpell& spell, int slot) {
    return spell.battle == nullptr || slot < 0 || slot > 3 || spell.battle->enemy[slot] == nullptr;
}

void SetEnemyGauge(const CSpell& spell, int slot, int value) {
    if (spell.battle == nullptr || slot < 0 || slot > 3) return;
    spell.battle->enemyGauge[slot] = value;
}

void RaiseEnemyBuff(const CSpell& spell, int slot, int index, int amount) {
    if (spell.battle == nullptr || slot < 0 || slot > 3 || index < 0 || index > 11) return;
    int32_t& buff = spell.battle->enemyBuff[slot][index];
    buff += amount;
    // Capped at the top only: 90 plus 20 becomes 100, while -50 plus -30 stays -80.
    if (buff > 100) buff = 100;
}

void SetEnemyBuff(const CSpell& spell, int slot, int index, int value) {
    if (spell.battle == nullptr || slot < 0 || slot > 3 || index < 0 || index > 11) return;
    spell.battle->enemyBuff[slot][index] = value;
}

void EmptyFormationSp(const CSpell& spell) {
    for (int slot = 0; slot < kFormationSize; ++slot) {
        const int member = SpellFormationEntry(spell, slot);
        if (member == kEmptySlot) continue;
        CChara* chara = RosterMember(spell, member);
        if (chara != nullptr) chara->sp = 0;
    }
}

void SwapCasterImage(const CSpell& spell, const char* path) {
    if (spell.battle == nullptr || spell.battle->actorSlot < 0 || spell.battle->actorSlot > 3) return;
    CEnemy* caster = spell.battle->enemy[spell.battle->actorSlot];
    if (caster == nullptr) return;
    // Handles are never handed out twice, so the released number can never come back to this enemy.
    ReleaseGraph(caster->graph, 0);
    caster->graph = LoadImageGraph(path, 0);
}

void ReadyOtherEnemies(const CSpell& spell) {
    const int caster = SpellActorSlot(spell);
    for (int slot = 0; slot < 4; ++slot) {
        if (slot != caster && !EnemySlotEmpty(spell, slot)) SetEnemyGauge(spell, slot, 10000);
    }
}

void HealEveryEnemy(const CSpell& spell, int amount) {
    if (spell.battle == nullptr) return;
    for (CEnemy* enemy : spell.battle->enemy) {
        if (enemy == nullptr) continue;
        // Worked wide, so an enemy near the top of the range cannot wrap before the cap brings it down.
        const int64_t healed = static_cast<int64_t>(enemy->hp) + amount;
        // The cap also makes the narrowing fit: 950 HP plus 100 with a maximum of 1000 gives 1050,
        // stored as 1000.
        enemy->hp = static_cast<int32_t>(std::min<int64_t>(healed, enemy->maxHp));
    }
}

void PlaceSummons(const CSpell& spell, int frame, const Summons& summons) {
    // An exact match, not a threshold, so the frames after it do not summon again.
    if (frame != summons.frame) return;
    for (const SummonPlace& p : summons.places) {
        // Replacing ignores occupancy, the second enemy and firstEmptyOnly: every place is carried
        // out with its first enemy.
        if (summons.replaces) {
            ReplaceEnemy(spell, p.slot, p.enemy, p.x, p.y);
            continue;
        }
        if (!EnemySlotEmpty(spell, p.slot)) continue;
        int enemy = p.enemy;
        // The roll is drawn after the occupancy test, so an occupied place uses up no random
        // number.
        if (p.enemyOnLowRoll >= 0) {
            const int roll = PickRandom(100);
            if (roll <= 50) enemy = p.enemyOnLowRoll;
        }
        if (summons.keepsSlotRows) {
            CallEnemyInto(spell, p.slot, enemy, p.x, p.y);
        } else {
            SummonEnemy(spell, p.slot, enemy, p.x, p.y);
        }
        // Occupied places have already been passed over by the continue above, so they do not
        // count as the one filled.
        if (summons.firstEmptyOnly) return;
    }
}

namespace {
constexpr SoundCue kSummonCues[] = {{30, 0}, {30, 1}};
}  // namespace

void DrawSummonCall(CSpell& spell, int frame, const SkillRow& row) {
    DrawVeil(spell, frame, row.lastFrame - 10);
    // The summons happen whether or not the animation is shown (their frame is reached in the skip loop).
    if (row.summons != nullptr) PlaceSummons(spell, frame, *row.summons);
    // The flash strength is 100 at frame 40 on the way up and 155 at frame 70 on the way down.
    if (InWindow(frame, 30, 59)) DrawScreenFlash(spell, kBlendAdd, 10 * (frame - 30), ScreenLayer::white, 1);
    if (InWindow(frame, 60, 89))
        DrawScreenFlash(spell, kBlendAdd, 255 - 10 * (frame - 60), ScreenLayer::white, 1);
    PlayCues(spell, frame, kSummonCues);
    // Ends the additive blending so that it does not carry over into later drawing.
    BlendNone();
}
