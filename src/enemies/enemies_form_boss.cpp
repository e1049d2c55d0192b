// The Wellspring and its echoes: the form bosses 174, 208 and 309.
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// The rows of the group, by id (none written yet); an id without a row stands in.
constexpr std::span<const EnemyRow> kRows = {};

}  // namespace

std::unique_ptr<CEnemy> MakeFormBosses(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
