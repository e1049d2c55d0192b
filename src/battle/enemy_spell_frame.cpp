#include "battle/enemy_spell_frame.h"

#include "platform/platform.h"

void SetUpEnemySpell(CSpell& spell, CBattle* battle, int skillId, const SpellParams& row) {
    spell.battle = battle;
    spell.name = EnemySkillName(skillId);
    ApplySpellParams(spell, row);
}

void DrawHeldVeil(const CSpell& spell, int frame, int rise, int hold) {
    if (frame < kSpellEffectStart) return;
    BlackWash(spell, frame <= 37 ? rise * (frame - 29) : hold, 1);
    BlendNone();
}
