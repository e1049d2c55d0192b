#include "battle/factories.h"

#include "enemies/enemy_groups.h"
#include "enemies/enemy_stand_in.h"
#include "skills/spell_0.h"
#include "skills/spell_groups.h"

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

bool SkillIdHasClass(int skillId) {
    if (skillId < 0 || skillId >= kSkillIdCount) return false;
    for (int id : kSkillIdsWithoutClass) {
        if (id == skillId) return false;
    }
    return true;
}

CEnemy* MakeEnemy(int enemyId, CBattle* battle) {
    if (!EnemyIdHasClass(enemyId)) return nullptr;
    CEnemy* enemy = nullptr;
    for (const EnemyGroup& group : kEnemyGroups) {
        if (enemyId >= group.firstId && enemyId <= group.lastId) {
            enemy = group.make(enemyId, battle);
            break;
        }
    }
    // Reached with null either when no group covers the id or when the group found has nothing for
    // it; later groups are not tried in that case.
    if (enemy == nullptr) enemy = new CEnemyStandIn(battle, enemyId);
    return enemy;
}

CSpell* MakeSpell(int skillId, CBattle* battle) {
    if (!SkillIdHasClass(skillId)) return nullptr;
    CSpell* spell = nullptr;
    for (const SpellGroup& group : kSpellGroups) {
        if (skillId >= group.firstId && skillId <= group.lastId) {
            spell = group.make(skillId, battle);
            break;
        }
    }
    if (spell == nullptr) spell = new CSpellStandIn(battle);
    return spell;
}

bool IsStandInEnemy(const CEnemy* enemy) {
    // A null pointer gives false, since dynamic_cast of null is null.
    return dynamic_cast<const CEnemyStandIn*>(enemy) != nullptr;
}

bool IsStandInSpell(const CSpell* spell) {
    return dynamic_cast<const CSpellStandIn*>(spell) != nullptr;
}
