// Skills 442, 444, 446 and 447 of the last lord, which strike the whole front row: a rain of comets, a
// storm of blade slashes, a dark vortex, and a storm of magic drawing motes in before it bursts. None of
// them touches the battle itself: damage, paralysis and lowered modifiers come after the animation.
// Each draws the animation of an earlier skill of the deep: 353, 367, 348 and 173.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// ---- 442: comets fall every fourth frame, throwing sparks and embers: 353's animation ----

template <>
int CSpellOf<353>::Update(int f);

// ---- 444: forty-one slashes, one a frame, under a fading white flash: 367's animation ----

template <>
int CSpellOf<367>::Update(int f);

// ---- 446: a dark vortex turning both ways over a growing dark core that sheds motes: 348's animation ----

template <>
int CSpellOf<348>::Update(int f);

// ---- 447: motes drawn in towards a swelling core, then a shock and a burst outwards: 173's animation ----

template <>
int CSpellOf<173>::Update(int f);

std::span<const SkillRow> Skills442And444And446And447() {
    static constexpr SkillRow kRows[] = {
        {.id = 442,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 400,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .paralysis = 50,
                    .element = kElementSpirit,
                    .gaugeAfter = 1000},
         .lastFrame = 105,
         // Graph 0 is loaded with the skill and never drawn.
         .art = {.graphs = {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell4_Graph5.png",
                            "img/Spell_Spell3_Graph4.png", "img/Spell_Spell330_Graph3.png",
                            "img/Spell_Spell3_Graph13.png", "img/Spell_Spell8_Graph0.png"},
                 .sounds = {"wav/eco00.wav", "wav/eco00_r.wav", "wav/tm2_laser000.wav"}},
         .make = MakeSkill<CSpellOf<353>>},
        {.id = 444,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 99999999,
                    .gaugeAfter = 2000},
         .lastFrame = 90,
         // Graphs 1 and 2 are loaded with the skill and never drawn.
         .art = {.graphs = {"img/Spell_Spell360_Graph0.png", "img/Spell_Spell18_Graph1.png",
                            "img/Spell_Spell49_Graph2.png"},
                 .sounds = {"wav/tm2_metalhit001.wav", "wav/tm2_slash003.wav", "wav/chari15_b.wav",
                            "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<367>>},
        {.id = 446,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .statMod = {-100, -100, -100, -100, -100, -100},
                    .element = kElementMystic,
                    .gaugeAfter = 2000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell12_Graph0.png", "img/Spell_Spell83_Graph3.png",
                            "img/Spell_Spell3_Graph4.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/noise15.wav", "wav/power26.wav"}},
         .make = MakeSkill<CSpellOf<348>>},
        {.id = 447,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 75,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 99999999,
                    .gaugeAfter = 0},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell34_Graph0.png", "img/Spell_Spell6_Graph0.png",
                            "img/Spell_Spell6_Graph3.png"},
                 .sounds = {"wav/warp00.wav", "wav/tm2_sonic004.wav", "wav/tm2r_bom34.wav",
                            "wav/Kestrune-属性-炎03.wav"}},
         .make = MakeSkill<CSpellOf<173>>},
    };
    return kRows;
}
