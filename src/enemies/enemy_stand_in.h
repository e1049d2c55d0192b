#pragma once
// Stands in for an enemy whose own class is not written yet: modest statistics and the plain attack.
#include "battle/enemy.h"

class CEnemyStandIn : public CEnemy {
  public:
    CEnemyStandIn(CBattle* battle, int standsFor);
    void SelectAction() override;

    int standsFor;  // the enemy id whose class it replaces
};
