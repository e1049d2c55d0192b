// Enemies 30 to 48.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

std::unique_ptr<CEnemy> MakeEnemiesFloors03To05(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
