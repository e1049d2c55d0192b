#pragma once
// The plain attack: every party member's attack command and the basic blow of many enemies.
#include "battle/spell.h"

class CSpell0 : public CSpell {
  public:
    static constexpr int kLastFrame = 70;

    explicit CSpell0(CBattle* battle);
    int Update(int frame) override;
};

// Stands in for a skill whose own class is not written yet: plays and resolves as the plain attack.
class CSpellStandIn : public CSpell0 {
  public:
    explicit CSpellStandIn(CBattle* battle);
};
