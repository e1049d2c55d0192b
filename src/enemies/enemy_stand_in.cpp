#include "enemies/enemy_stand_in.h"

#include "battle/battle.h"

namespace {

// About a first-fathom crab: a fresh party beats a group of them.
// clang-format off
constexpr EnemyStats kStandInStats = {
    // level maxHp mp atk def mag mnd spd
    2, 120, 0, 50, 30, 10, 20, 70,
    // heat cold wind nature mystic spirit
    100, 100, 100, 100, 100, 100,
    // poison paralysis death debuff exp skillPoints dropItem dropRate
    4, 4, 0, 4, 4, 4, 255, 0,
};
// clang-format on

// Enough passes that an occupied slot is all but certain to come up; past it the first member is hit.
constexpr int kMaxTargetPasses = 1000;

}  // namespace

CEnemyStandIn::CEnemyStandIn(CBattle* battle, int standsFor) : standsFor(standsFor) {
    ApplyEnemyStats(*this, kStandInStats);
    SetupEnemy(*this, battle, "Drifting Shade", "img/Enemy_Shade.png");
}

void CEnemyStandIn::SelectAction() {
    int slot = -1;
    for (int pass = 0; pass < kMaxTargetPasses && slot < 0; ++pass) slot = RollFrontTarget(*this);
    if (slot < 0) slot = FirstFrontMember(*this);
    if (battle == nullptr) return;
    battle->CreateSpell(0);
    battle->targetSlot = slot < 0 ? 0 : slot;
}
