#pragma once
// What the enemies' skills (ids 100 to 199) add to the skill frame: their banner names, which no
// roster slot holds, the caster's level and the battle state they change.
#include "battle/spell.h"
#include "battle/spell_frame.h"

// The banner name of enemy skill `skillId` (100 to 199); "" for an id outside the table.
const char* EnemySkillName(int skillId);

// SetUpSpell for an enemy skill: the battle, the enemy banner name and the parameter row.
void SetUpEnemySpell(CSpell& spell, CBattle* battle, int skillId, const SpellParams& row);

// CEnemy::level of the casting enemy (CBattle::enemy[actorSlot]); 0 when that slot is empty.
int EnemyCasterLevel(const CSpell& spell);

// ---- Battle state the enemies' skills change ----
// The member in front slot `slot` loses `amount` SP, not below 0. An empty slot (255), a slot outside
// 0..3 or a roster index without a record changes nothing.
void DrainFrontMemberSp(const CSpell& spell, int slot, int amount);
// Puts a new enemy of `enemyId` into enemy slot `slot` (1..3 or 0) centred on (x, y). The newcomer
// starts clean: gauge 0, no ailments, no modifiers, whatever the enemy that stood there before left.
void SummonEnemy(const CSpell& spell, int slot, int enemyId, int x, int y);
// True when enemy slot 0..3 holds no enemy.
bool EnemySlotEmpty(const CSpell& spell, int slot);
