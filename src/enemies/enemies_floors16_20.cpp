// Enemies 136 to 169.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

std::unique_ptr<CEnemy> MakeEnemiesFloors16To20(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
