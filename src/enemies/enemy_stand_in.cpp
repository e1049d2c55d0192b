#include "enemies/enemy_stand_in.h"

#include "battle/battle.h"

namespace {

// About a first-fathom crab: a fresh party beats a group of them.
constexpr EnemyRow kStandInRow = {
    .name = "Drifting Shade",
    .image = "img/Enemy_Shade.png",
    .level = 2,
    .maxHp = 120,
    .atk = 50,
    .def = 30,
    .mag = 10,
    .mnd = 20,
    .spd = 70,
    .heat = 100,
    .cold = 100,
    .wind = 100,
    .nature = 100,
    .mystic = 100,
    .spirit = 100,
    .poison = 4,
    .paralysis = 4,
    .debuff = 4,
    .exp = 4,
    .skillPoints = 4,
    .dropItem = 255,
};

// Enough passes that an occupied slot is all but certain to come up; past it the first member is hit.
constexpr int kMaxTargetPasses = 1000;

}  // namespace

CEnemyStandIn::CEnemyStandIn(CBattle* battle, int standsFor) : standsFor(standsFor) {
    SetupRowEnemy(*this, kStandInRow, battle);
    id = standsFor;
}

void CEnemyStandIn::SelectAction() {
    int slot = -1;
    for (int pass = 0; pass < kMaxTargetPasses && slot < 0; ++pass) slot = RollFrontTarget(*this);
    if (slot < 0) slot = FirstFrontMember(*this);
    if (battle == nullptr) return;
    battle->CreateSpell(0);
    battle->targetSlot = slot < 0 ? 0 : slot;
}
