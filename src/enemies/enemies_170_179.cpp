// Enemies 170 to 179.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

// Every id takes the default branch, so the result is an empty pointer.
std::unique_ptr<CEnemy> MakeEnemies170To179(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
