#pragma once
// Skills 31 to 49: roster members 6 (Hale) to 9 (Dorran). Each class is its parameter row, its resources
// and its timeline; the classes live in the file of their id range (spells_30_39.cpp, spells_40_49.cpp).
#include "battle/spell.h"

#define SKILL_CLASS(N, LAST)                    \
    class CSpell##N : public CSpell {           \
      public:                                   \
        static constexpr int kLastFrame = LAST; \
        explicit CSpell##N(CBattle* battle);    \
        int Update(int frame) override;         \
    }

// Hale: the spirit monk.
SKILL_CLASS(31, 100);  // a blue-lit blast of turning rings on one foe
SKILL_CLASS(32, 120);  // a pillar, a spinning mark and coloured debris on one foe
SKILL_CLASS(33, 160);  // a floor circle and rising rings on Hale's own card
SKILL_CLASS(34, 96);   // motes and rising sparks on a member's card
// Sigrun: the ice knight.
SKILL_CLASS(36, 120);  // three shards fall on one foe and shatter
SKILL_CLASS(37, 160);  // five shards thrown from the centre over the enemy line
SKILL_CLASS(38, 180);  // a field of ice crystals spreads and shatters
SKILL_CLASS(39, 140);  // an ice shell forms over Sigrun's own card
// Fenna: leaves and wards of the reef gardens.
SKILL_CLASS(41, 120);  // leaves fall on one foe and burst
SKILL_CLASS(42, 152);  // a whirl of leaves about the screen centre
SKILL_CLASS(43, 120);  // a sigil settles on a member's card
SKILL_CLASS(44, 130);  // rings and sparkles over a member's card
// Dorran: the veteran's sword.
SKILL_CLASS(46, 90);   // one wide slash and four spark bursts
SKILL_CLASS(47, 200);  // a spinning seal, twenty-three slashes and a finale
SKILL_CLASS(48, 180);  // wind over the whole field, then six blades
SKILL_CLASS(49, 210);  // a shower of petals, three bursts and three blossoms

#undef SKILL_CLASS
