#pragma once
// Skills 1 to 9: roster members 0 (Arden: spirit light) and 1 (Mirelle: starlight, skills 6 to 10).
#include "battle/spell.h"

#define DECLARE_SPELL(N, LAST)                  \
    class CSpell##N : public CSpell {           \
      public:                                   \
        static constexpr int kLastFrame = LAST; \
        explicit CSpell##N(CBattle* battle);    \
        int Update(int frame) override;         \
    }

DECLARE_SPELL(1, 220);  // a spirit blade on one foe
DECLARE_SPELL(2, 150);  // spirit crosses over all foes
DECLARE_SPELL(3, 270);  // six spirit orbs bursting over all foes
DECLARE_SPELL(4, 200);  // the party is healed under a turning panel
DECLARE_SPELL(5, 120);  // the party's DEF and MND rise from floor circles
DECLARE_SPELL(6, 130);  // three star bolts
DECLARE_SPELL(7, 200);  // eight beam emitters
DECLARE_SPELL(8, 180);  // a starburst over the field
DECLARE_SPELL(9, 160);  // every SP poured into one beam

#undef DECLARE_SPELL
