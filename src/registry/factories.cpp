#include "battle/factories.h"

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "battle/spell_frame.h"
#include "enemies/enemy_groups.h"
#include "enemies/enemy_stand_in.h"
#include "party/party.h"
#include "skills/skill_blocks.h"
#include "skills/spell_0.h"

namespace {

// Skill ids in 0..461 that no class stands behind.
constexpr int kSkillIdsWithoutClass[] = {
    13, 14,  15,  30,  35,  40,  45,  50,  55,  59,  60,  64,  65,  70,  75,  80,  85,  90,
    95, 200, 220, 225, 229, 230, 235, 250, 264, 265, 274, 275, 280, 285, 290, 299, 300, 323,
};

}  // namespace

bool EnemyIdHasClass(int enemyId) {
    return enemyId >= 0 && enemyId < kEnemyIdCount;
}

// Of the 462 ids in 0..461 the list takes out 36, which leaves 426: 13 gives false, 16 gives true.
bool SkillIdHasClass(int skillId) {
    if (skillId < 0 || skillId >= kSkillIdCount) return false;
    for (int id : kSkillIdsWithoutClass) {
        if (id == skillId) return false;
    }
    return true;
}

std::unique_ptr<CEnemy> MakeEnemy(int enemyId, CBattle* battle) {
    if (!EnemyIdHasClass(enemyId)) return nullptr;
    std::unique_ptr<CEnemy> enemy;
    for (const EnemyGroup& group : kEnemyGroups) {
        if (enemyId >= group.firstId && enemyId <= group.lastId) {
            enemy = group.make(enemyId, battle);
            break;
        }
    }
    if (enemy == nullptr) enemy = std::make_unique<CEnemyStandIn>(battle, enemyId);
    enemy->id = enemyId;
    return enemy;
}

// Blocks are searched in table order and the first row found for the id is the one built, so a
// second row for it in a later block would not be reached.
std::unique_ptr<CSpell> MakeSpell(int skillId, CBattle* battle) {
    if (!SkillIdHasClass(skillId)) return nullptr;
    std::unique_ptr<CSpell> spell;
    for (SkillBlock block : kSkillBlocks) {
        if (const SkillRow* row = FindSkillRow(block(), skillId)) {
            spell = BuildSkill(*row, battle);
            break;
        }
    }
    if (spell == nullptr) spell = std::make_unique<CSpellStandIn>(battle);
    spell->id = skillId;
    return spell;
}

// Takes over the raw pointer and deletes the enemy on return; null does nothing. No other owner
// may still hold it, or it would be deleted twice.
void ReleaseEnemy(CEnemy* enemy) {
    std::unique_ptr<CEnemy> owned(enemy);
}

void ReleaseSpell(CSpell* spell) {
    std::unique_ptr<CSpell> owned(spell);
}

bool IsStandInEnemy(const CEnemy* enemy) {
    return dynamic_cast<const CEnemyStandIn*>(enemy) != nullptr;
}

bool IsStandInSpell(const CSpell* spell) {
    return dynamic_cast<const CSpellStandIn*>(spell) != nullptr;
}

namespace {

// The battle the built-queries make their objects for: a party with its front row filled, so that a
// constructor reading the party or the caster finds them.
struct QuietBattle {
    // The battle points into this same object, so a copy would still refer to the party of the
    // original.
    QuietBattle() {
        battle.party = &party;
        battle.actorSide = 1;
        battle.actorSlot = 0;
    }
    // Members are destroyed in reverse order, battle before party; with the pointer cleared first,
    // the battle's own destructor finds no party to touch.
    ~QuietBattle() { battle.party = nullptr; }
    CParty party;
    CBattle battle;
};

}  // namespace

// The battle is declared before the enemy so that it outlives it. The null test is needed because
// IsStandInEnemy(nullptr) is false, and an id without a class would otherwise count as built.
bool EnemyIdBuilt(int enemyId) {
    QuietBattle quiet;
    const std::unique_ptr<CEnemy> e = MakeEnemy(enemyId, &quiet.battle);
    return e != nullptr && !IsStandInEnemy(e.get());
}

// Skill 13 has no class, so MakeSpell gives null and the answer is false before the type is asked.
bool SkillIdBuilt(int skillId) {
    QuietBattle quiet;
    const std::unique_ptr<CSpell> s = MakeSpell(skillId, &quiet.battle);
    return s != nullptr && !IsStandInSpell(s.get());
}
