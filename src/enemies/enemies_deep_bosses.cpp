// Bosses of the memory pool and the summoning throne, 170 to 182 and 213.
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// The rows of the group, by id (none written yet); an id without a row stands in.
constexpr std::span<const EnemyRow> kRows = {};

}  // namespace

std::unique_ptr<CEnemy> MakeDeepBosses(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
