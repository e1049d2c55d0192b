// Enemies 0 to 9.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

std::unique_ptr<CEnemy> MakeEnemiesFloor01(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
