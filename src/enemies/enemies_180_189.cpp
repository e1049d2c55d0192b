// Enemies 180 to 189.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

// The result is an empty pointer for every id, including 180 to 189.
std::unique_ptr<CEnemy> MakeEnemies180To189(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
