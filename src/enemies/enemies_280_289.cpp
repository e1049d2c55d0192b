// Enemies 280 to 289.
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// The rows of the group, by id (none written yet); an id without a row stands in.
constexpr std::span<const EnemyRow> kRows = {};

}  // namespace

std::unique_ptr<CEnemy> MakeEnemies280To289(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
