// Enemies 310 to 312.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

// All ids, 310 to 312 included, give an empty pointer to check for.
std::unique_ptr<CEnemy> MakeEnemies310To312(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
