// Creatures of the Abyssal Roots, fathoms 21 to 25: 217 to 244.
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// The rows of the group, by id (none written yet); an id without a row stands in.
constexpr std::span<const EnemyRow> kRows = {};

}  // namespace

std::unique_ptr<CEnemy> MakeEnemiesFloors21To25(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
