// Enemies 240 to 249.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

// Creates no enemy: each id reaches the default and returns an empty pointer.
std::unique_ptr<CEnemy> MakeEnemies240To249(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
