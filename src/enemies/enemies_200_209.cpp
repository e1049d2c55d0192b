// Enemies 200 to 209.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

// No id has a case here, so callers must expect an empty pointer.
std::unique_ptr<CEnemy> MakeEnemies200To209(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
