// Enemies 300 to 309.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

// The default branch answers every id with an empty pointer, allocating nothing.
std::unique_ptr<CEnemy> MakeEnemies300To309(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
