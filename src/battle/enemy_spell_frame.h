#pragma once
// What the enemies' skills (ids 100 to 199) add to the skill frame: their banner names, which no
// roster slot holds, the veil that rises and then holds, and the enemy-side screen points.
#include "battle/spell.h"
#include "battle/spell_frame.h"

// The banner name of enemy skill `skillId` (100 to 199); "" for an id outside the table.
const char* EnemySkillName(int skillId);

// SetUpSpell for an enemy skill: the battle, the enemy banner name and the parameter row.
void SetUpEnemySpell(CSpell& spell, CBattle* battle, int skillId, const SpellParams& row);

// A veil that rises by `rise` per frame over frames 30..37 (rise x (f - 29)) and then holds `hold`
// to the skill's end: alpha, the black screen with transparency, blend reset. Nothing before 30.
void DrawHeldVeil(const CSpell& spell, int frame, int rise, int hold);

// enemySpot: the screen centre of the enemy slot in CBattle::targetSlot (the caster for self skills).
inline int EnemyTargetX(const CSpell& spell) {
    return EnemySpotX(spell, SpellTargetSlot(spell));
}
inline int EnemyTargetY(const CSpell& spell) {
    return EnemySpotY(spell, SpellTargetSlot(spell));
}
// targetCard: the centre of the single target's party card.
inline int TargetCardX(const CSpell& spell) {
    return CardCenterX(SpellTargetSlot(spell));
}
