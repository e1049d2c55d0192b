#pragma once
// Binding of enemy ids and skill ids to their classes. CBattle::CreateEnemy and CBattle::CreateSpell
// call these and store the result; nothing else creates enemies or skills.
//
// Every id that has a class yields an object: until an id's own class (or row) is written, a stand-in
// takes its place (an enemy of modest statistics that uses the plain attack; a skill that plays as the
// plain attack). Only ids without a class yield null.
//
// The battle knows the content only through these declarations: they are defined in src/registry/,
// the layer above the enemy groups and the skill blocks that they bind ids to.
//
// The factories own what they make: an object leaves them as a std::unique_ptr, and one the battle
// holds by a plain pointer goes back through ReleaseEnemy / ReleaseSpell, never a bare delete.
#include <memory>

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
std::unique_ptr<CEnemy> MakeEnemy(int enemyId, CBattle* battle);
// A new skill of that id linked to the battle; null only when SkillIdHasClass is false.
std::unique_ptr<CSpell> MakeSpell(int skillId, CBattle* battle);

// Ends an object the battle held by a plain pointer (null is ignored).
void ReleaseEnemy(CEnemy* enemy);
void ReleaseSpell(CSpell* spell);

// True when the object is a stand-in rather than the id's own class.
bool IsStandInEnemy(const CEnemy* enemy);
bool IsStandInSpell(const CSpell* spell);

// Whether the id's own class or row is written (false for a stand-in and for an id without a class).
// Asks the enemy groups and the skill blocks by making the object for a quiet battle of its own.
bool EnemyIdBuilt(int enemyId);
bool SkillIdBuilt(int skillId);
