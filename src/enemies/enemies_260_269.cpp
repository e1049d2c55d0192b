// Enemies 260 to 269.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

// With only a default branch, the id never affects the empty result.
std::unique_ptr<CEnemy> MakeEnemies260To269(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
