// Enemies 290 to 299.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

// Unlike MakeEnemies280To289, this consults no row table and returns an empty pointer.
std::unique_ptr<CEnemy> MakeEnemies290To299(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
