#include "battle/enemy_spell_frame.h"

#include "platform/platform.h"

void SetUpEnemySpell(CSpell& spell, CBattle* battle, int skillId, const SpellParams& row) {
    spell.battle = battle;
    spell.name = EnemySkillName(skillId);
    ApplySpellParams(spell, row);
}

#include "battle/battle.h"
#include "battle/enemy.h"

int EnemyCasterLevel(const CSpell& spell) {
    if (spell.battle == nullptr) return 0;
    const CEnemy* caster = spell.battle->enemy[SpellActorSlot(spell)];
    return caster != nullptr ? caster->level : 0;
}

#include <algorithm>

#include "party/chara.h"
#include "party/party.h"

void DrainFrontMemberSp(const CSpell& spell, int slot, int amount) {
    if (spell.battle == nullptr || spell.battle->party == nullptr || slot < 0 || slot > 3) return;
    CParty& party = *spell.battle->party;
    const int member = party.formation[slot];
    if (member < 0 || member >= kRosterSize || party.chara[member] == nullptr) return;
    CChara& chara = *party.chara[member];
    chara.sp = std::max(0, chara.sp - amount);
}

void SummonEnemy(const CSpell& spell, int slot, int enemyId, int x, int y) {
    if (spell.battle == nullptr || slot < 0 || slot > 3) return;
    CBattle& battle = *spell.battle;
    battle.enemyPos[slot] = {x, y};
    battle.enemyGauge[slot] = 0;
    for (int32_t& a : battle.enemyAilment[slot]) a = 0;
    for (int32_t& b : battle.enemyBuff[slot]) b = 0;
    battle.CreateEnemy(enemyId, slot);
}

bool EnemySlotEmpty(const CSpell& spell, int slot) {
    return spell.battle == nullptr || slot < 0 || slot > 3 || spell.battle->enemy[slot] == nullptr;
}
