#pragma once
// Skills 20 to 29: the end of Tess's list (20) and Oriel's elements (21 to 25).
#include "battle/spell.h"

class CSpell20 : public CSpell {  // a frozen scene: the caster's SPD rises
  public:
    static constexpr int kLastFrame = 170;
    explicit CSpell20(CBattle* battle);
    int Update(int frame) override;
};

class CSpell21 : public CSpell {  // heat: a burst, corona and rings over every foe
  public:
    static constexpr int kLastFrame = 180;
    explicit CSpell21(CBattle* battle);
    int Update(int frame) override;
};

class CSpell22 : public CSpell {  // cold: three whirlpools with water columns
  public:
    static constexpr int kLastFrame = 130;
    explicit CSpell22(CBattle* battle);
    int Update(int frame) override;
};

class CSpell23 : public CSpell {  // wind: bands, streaks and three tornadoes
  public:
    static constexpr int kLastFrame = 120;
    explicit CSpell23(CBattle* battle);
    int Update(int frame) override;
};

class CSpell24 : public CSpell {  // nature: a stack of turning vortices
  public:
    static constexpr int kLastFrame = 150;
    explicit CSpell24(CBattle* battle);
    int Update(int frame) override;
};

class CSpell25 : public CSpell {  // a seal and light pillars around one foe
  public:
    static constexpr int kLastFrame = 100;
    explicit CSpell25(CBattle* battle);
    int Update(int frame) override;
};
