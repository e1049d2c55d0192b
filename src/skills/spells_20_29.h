#pragma once
// Skills 20 to 29: the end of Tess's list (20), Oriel's elements (21 to 25) and Kestrel's blades (26
// to 29).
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

class CSpell26 : public CSpell {  // eleven blades through one foe
  public:
    static constexpr int kLastFrame = 90;
    explicit CSpell26(CBattle* battle);
    int Update(int frame) override;
};

class CSpell27 : public CSpell {  // wind and flame sweep the foes
  public:
    static constexpr int kLastFrame = 110;
    explicit CSpell27(CBattle* battle);
    int Update(int frame) override;
};

class CSpell28 : public CSpell {  // turning arms: the caster's EVA rises
  public:
    static constexpr int kLastFrame = 130;
    explicit CSpell28(CBattle* battle);
    int Update(int frame) override;
};

class CSpell29 : public CSpell {  // reckless edge: ATK up, DEF and MND down
  public:
    static constexpr int kLastFrame = 70;
    explicit CSpell29(CBattle* battle);
    int Update(int frame) override;
};
