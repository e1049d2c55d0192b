// Creatures of the Cradle, fathoms 26 to 30: 245 to 270.
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// The rows of the group, by id (none written yet); an id without a row stands in.
constexpr std::span<const EnemyRow> kRows = {};

}  // namespace

std::unique_ptr<CEnemy> MakeEnemiesFloors26To30(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
