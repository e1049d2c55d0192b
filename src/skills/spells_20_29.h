#pragma once
// Skills 20 to 29: the end of Tess's list (20).
#include "battle/spell.h"

class CSpell20 : public CSpell {  // a frozen scene: the caster's SPD rises
  public:
    static constexpr int kLastFrame = 170;
    explicit CSpell20(CBattle* battle);
    int Update(int frame) override;
};
