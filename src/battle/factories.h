#pragma once
// Binding of enemy ids and skill ids to their classes. CBattle::CreateEnemy and CBattle::CreateSpell
// call these and store the result; nothing else creates enemies or skills.
//
// Every id that has a class yields an object: until an id's own class is written, a stand-in takes
// its place (an enemy of modest statistics that uses the plain attack; a skill that plays as the
// plain attack). Only ids without a class yield null.
class CBattle;
class CEnemy;
class CSpell;

constexpr int kEnemyIdCount = 313;  // enemy ids 0..312
constexpr int kSkillIdCount = 462;  // skill ids 0..461

// True for 0..312.
bool EnemyIdHasClass(int enemyId);
// True for the 426 skill ids 0..461 that have a class (not 13..15, 30, 35, ..., 300, 323).
bool SkillIdHasClass(int skillId);

// A new enemy of that id linked to the battle; null only when EnemyIdHasClass is false.
CEnemy* MakeEnemy(int enemyId, CBattle* battle);
// A new skill of that id linked to the battle; null only when SkillIdHasClass is false.
CSpell* MakeSpell(int skillId, CBattle* battle);

// True when the object is a stand-in rather than the id's own class.
bool IsStandInEnemy(const CEnemy* enemy);
bool IsStandInSpell(const CSpell* spell);
