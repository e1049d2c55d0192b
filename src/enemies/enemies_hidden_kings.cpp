// The hidden kings behind the blood seals, their summoned guards and their returns: 209 to 212, 214 to 216, 276, 277, 279, 280.
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// The rows of the group, by id (none written yet); an id without a row stands in.
constexpr std::span<const EnemyRow> kRows = {};

}  // namespace

std::unique_ptr<CEnemy> MakeHiddenKings(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
