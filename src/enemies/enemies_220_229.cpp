// Enemies 220 to 229.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

// The switch holds only its default, so every id gives an empty pointer.
std::unique_ptr<CEnemy> MakeEnemies220To229(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
