// Enemies 250 to 259.
#include "battle/enemy.h"
#include "enemies/enemy_groups.h"

// Ids inside and outside 250 to 259 alike give an empty pointer.
std::unique_ptr<CEnemy> MakeEnemies250To259(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
