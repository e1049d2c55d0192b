// Enemies 30 to 48.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

CEnemy* MakeEnemiesFloors03To05(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
