// Echoes 200 to 207 and their primal shapes, 301 to 308.
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// The rows of the group, by id (none written yet); an id without a row stands in.
constexpr std::span<const EnemyRow> kRows = {};

}  // namespace

std::unique_ptr<CEnemy> MakeRefightsThree(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
