// Bosses of the Roots and the Cradle and their primal shapes: 271 to 275, 281 to 283, 310 to 312.
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// The rows of the group, by id (none written yet); an id without a row stands in.
constexpr std::span<const EnemyRow> kRows = {};

}  // namespace

std::unique_ptr<CEnemy> MakeLateBosses(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
