#pragma once
// The plain attack: every party member's attack command and the basic blow of many enemies.
#include "battle/spell.h"
#include "battle/spell_frame.h"

class CSpell0 : public CSpell {
  public:
    CSpell0() = default;
    // Set up from its row, as the factory makes it.
    explicit CSpell0(CBattle* battle);
    int Update(int frame) override;
};

// Its row, the first of the table of skills 0 to 9.
inline constexpr SkillRow kSkill0 = {
    .id = 0,
    .params = {.targetSide = SpellSide::opponents,
               .scope = SpellScope::single,
               .atkRate = 100,
               .defRate = 50,
               .attackScale = 100,
               .damageScale = 100,
               .hitValue = 100,
               .gaugeAfter = 5000},
    .lastFrame = 70,
    // The second sound is loaded with the attack and played by none of its frames.
    .art = {.graphs = {"img/Spell_Spell0_Graph0.png"}, .sounds = {"wav/hit_p00_b.wav", "wav/hit_p02_b.wav"}},
    .make = MakeSkill<CSpell0>,
    .name = "Attack"};

// Stands in for a skill whose own class is not written yet: plays and resolves as the plain attack.
class CSpellStandIn : public CSpell0 {
  public:
    explicit CSpellStandIn(CBattle* battle);
};
