// Enemies 210 to 219.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

// Always yields an empty pointer; neither the id nor the battle changes that.
std::unique_ptr<CEnemy> MakeEnemies210To219(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
