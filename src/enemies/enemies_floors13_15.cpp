// Enemies 112 to 135.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

std::unique_ptr<CEnemy> MakeEnemiesFloors13To15(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
