#pragma once
// Stands in for an enemy whose own class is not written yet: modest statistics and the plain attack.
#include "battle/enemy.h"

class CEnemyStandIn : public CEnemy {
public:
    explicit CEnemyStandIn(CBattle* battle);
    void SelectAction() override;
};
