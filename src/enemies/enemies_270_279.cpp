// Enemies 270 to 279.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

// Callers get an empty unique_ptr whatever the id, and own nothing through it.
std::unique_ptr<CEnemy> MakeEnemies270To279(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
