#pragma once
// What the enemies' skills add to the skill frame: their banner names, which no roster slot holds, the
// caster's level, and the battle state they change (SP drains, summons).
#include <span>

#include "battle/spell.h"
#include "battle/spell_frame.h"

// The banner name of enemy skill `skillId` (100 to 199); "" for an id outside the table.
const char* EnemySkillName(int skillId);

// CEnemy::level of the casting enemy (CBattle::enemy[actorSlot]); 0 when that slot is empty.
int EnemyCasterLevel(const CSpell& spell);
// The preparation of the skills whose poison is the casting enemy's level times PerLevel.
template <int PerLevel>
void PoisonByEnemyLevel(CSpell& spell) {
    spell.ailment[0] = EnemyCasterLevel(spell) * PerLevel;
}

// ---- Battle state the enemies' skills change ----
// The member in front slot `slot` loses `amount` SP, not below 0. An empty slot (255), a slot outside
// 0..3 or a roster index without a record changes nothing.
void DrainFrontMemberSp(const CSpell& spell, int slot, int amount);
// Puts a new enemy of `enemyId` into enemy slot `slot` (1..3 or 0) centred on (x, y). The newcomer
// starts clean: gauge 0, no ailments, no modifiers, whatever the enemy that stood there before left.
void SummonEnemy(const CSpell& spell, int slot, int enemyId, int x, int y);
// Puts a new enemy of `enemyId` into enemy slot `slot` in place of the one standing there, which is
// deleted first, then centres it on (x, y). The slot's gauge, ailments and modifiers stay as they are.
void ReplaceEnemy(const CSpell& spell, int slot, int enemyId, int x, int y);
// Puts a new enemy of `enemyId` into the empty enemy slot `slot` (0..3), its centre (x, y) written first;
// the slot's gauge, ailments and modifiers stay as the battle holds them.
void CallEnemyInto(const CSpell& spell, int slot, int enemyId, int x, int y);
// True when enemy slot 0..3 holds no enemy.
bool EnemySlotEmpty(const CSpell& spell, int slot);
// CBattle::enemyGauge[slot] := value, whatever it held. A slot outside 0..3 is left alone.
void SetEnemyGauge(const CSpell& spell, int slot, int value);
// CBattle::enemyBuff[slot][index] += amount, and a result above 100 becomes 100 (so a value already past
// 100 comes down to it). A slot outside 0..3 or an index outside 0..11 is left alone.
void RaiseEnemyBuff(const CSpell& spell, int slot, int index, int amount);
// CBattle::enemyBuff[slot][index] := value, with no cap. A slot or index outside the table is left alone.
void SetEnemyBuff(const CSpell& spell, int slot, int index, int value);
// The SP of every member standing in the formation, front row and reserve, becomes 0; empty slots and
// members outside the formation keep theirs.
void EmptyFormationSp(const CSpell& spell);
// The caster (CBattle::enemy[actorSlot]) takes the picture at `path`: the one it shows is released and
// the new one loaded in its place; the recorded size stays, so it stands where it stood. The enemy owns
// the picture from then on and releases it when it goes. No caster, nothing happens.
void SwapCasterImage(const CSpell& spell, const char* path);
// Every enemy standing in slots 0..3 other than the caster (CBattle::actorSlot) is made ready to act: its
// gauge becomes 10000, also when it held more. Empty slots and the caster's gauge stay as they are.
void ReadyOtherEnemies(const CSpell& spell);
// Every enemy standing in slots 0..3 gains `amount` HP, and one above its maximum comes down to it;
// empty slots are skipped.
void HealEveryEnemy(const CSpell& spell, int amount);

// ---- Summoning and slot-replacing skills ----
// One slot a summoning skill fills and the enemy it puts there; with a second enemy, a PickRandom(100)
// drawn for the slot picks that one on 50 or less.
struct SummonPlace {
    int slot;
    int x, y;
    int enemy;
    int enemyOnLowRoll = -1;
};
// What a summoning skill places on `frame`: each place in order whose slot is empty (SummonEnemy); a
// replacing skill puts its enemy in place of whatever stands there (ReplaceEnemy). With `firstEmptyOnly`
// only the first empty place is filled, and with `keepsSlotRows` the newcomer takes the slot's gauge,
// ailments and modifiers as the battle holds them (CallEnemyInto).
struct Summons {
    int frame;
    std::span<const SummonPlace> places;
    bool replaces = false;
    bool firstEmptyOnly = false;
    bool keepsSlotRows = false;
};
// The summons of this frame, if it is theirs.
void PlaceSummons(const CSpell& spell, int frame, const Summons& summons);
// The call the plain summoners share, for the row's summons: the veil fading ten frames before the last
// frame, the summons, a white flash rising from 30 and falling from 60, sounds 0 and 1 at 30.
void DrawSummonCall(CSpell& spell, int frame, const SkillRow& row);
