// Enemies 230 to 239.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

// An empty pointer comes back for every id, so test before using it.
std::unique_ptr<CEnemy> MakeEnemies230To239(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
