// Echoes of the first fathoms' bosses, 183 to 190, and their primal shapes, 284 to 291.
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// The rows of the group, by id (none written yet); an id without a row stands in.
constexpr std::span<const EnemyRow> kRows = {};

}  // namespace

std::unique_ptr<CEnemy> MakeRefightsOne(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
