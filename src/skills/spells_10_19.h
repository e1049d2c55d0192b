#pragma once
// Skills 10 to 19: the end of Mirelle's list (10), Gorrick (11, 12) and Tess (16 to 19; 20 lives
// with 20..29).
#include "battle/spell.h"

class CSpell10 : public CSpell {  // the caster's MAG rises
  public:
    static constexpr int kLastFrame = 60;
    explicit CSpell10(CBattle* battle);
    int Update(int frame) override;
};

class CSpell11 : public CSpell {  // three spears on one foe
  public:
    static constexpr int kLastFrame = 196;
    explicit CSpell11(CBattle* battle);
    int Update(int frame) override;
};

class CSpell12 : public CSpell {  // the caster wakes its curse: strength for poison and paralysis
  public:
    static constexpr int kLastFrame = 180;
    explicit CSpell12(CBattle* battle);
    int Update(int frame) override;
};

class CSpell16 : public CSpell {  // a burst of blades around the caster hits every foe
  public:
    static constexpr int kLastFrame = 124;
    explicit CSpell16(CBattle* battle);
    int Update(int frame) override;
};

class CSpell17 : public CSpell {  // a volley of knives at one foe
  public:
    static constexpr int kLastFrame = 130;
    explicit CSpell17(CBattle* battle);
    int Update(int frame) override;
};

class CSpell18 : public CSpell {  // blows from everywhere hit every foe
  public:
    static constexpr int kLastFrame = 120;
    explicit CSpell18(CBattle* battle);
    int Update(int frame) override;
};

class CSpell19 : public CSpell {  // a clock face: the front row's SPD rises
  public:
    static constexpr int kLastFrame = 154;
    explicit CSpell19(CBattle* battle);
    int Update(int frame) override;
};
