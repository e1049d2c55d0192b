// Enemies 69 to 91.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

std::unique_ptr<CEnemy> MakeEnemiesFloors09To10(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
