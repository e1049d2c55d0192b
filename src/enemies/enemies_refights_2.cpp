// Echoes 191 to 199 and their primal shapes, 292 to 300.
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// The rows of the group, by id (none written yet); an id without a row stands in.
constexpr std::span<const EnemyRow> kRows = {};

}  // namespace

std::unique_ptr<CEnemy> MakeRefightsTwo(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
