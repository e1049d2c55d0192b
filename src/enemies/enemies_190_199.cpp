// Enemies 190 to 199.
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// The rows of the group, by id (none written yet); an id without a row stands in.
constexpr std::span<const EnemyRow> kRows = {};

}  // namespace

std::unique_ptr<CEnemy> MakeEnemies190To199(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
