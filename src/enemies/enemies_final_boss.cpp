// The Tide-Heart, 278, whose strength follows the count of its lulls.
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// The rows of the group, by id (none written yet); an id without a row stands in.
constexpr std::span<const EnemyRow> kRows = {};

}  // namespace

std::unique_ptr<CEnemy> MakeFinalBoss(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
