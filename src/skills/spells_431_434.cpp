// Skills 431 to 434, the abyss's last lord at its first stand: each plays an animation an earlier skill
// already plays, with parameters of its own. 431 closes the tide wall's rings over every enemy (131's),
// 432 cuts the screen along the card row and slides its halves apart (369's), 433 brings a brand down on
// one member (172's) and 434 sweeps twenty bolts along the card row (374's). None of them touches the
// battle itself: damage, the death roll, ailments and modifiers come after the animation.

#include "battle/spell_frame.h"
#include "party/chara.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

// The animations these rows play, written with the skills that first showed them.
template <>
int CSpellOf<131>::Update(int f);
template <>
int CSpellOf<172>::Update(int f);
template <>
int CSpellOf<369>::Update(int f);
template <>
int CSpellOf<374>::Update(int f);

// ---- The table ----

std::span<const SkillRow> Skills431To434() {
    static constexpr SkillRow kRows[] = {
        {.id = 431,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 100},
                    .gaugeAfter = 5000},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell131_Graph0.png", "img/Spell_Spell130_Graph1.png"},
                 .sounds = {"wav/power34.wav", "wav/Kestrune-マジカル08.wav", "wav/Kestrune-マジカル13.wav",
                            "wav/power32.wav"}},
         .make = MakeSkill<CSpellOf<131>>},
        {.id = 432,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 50,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .deathChance = 66,
                    .gaugeAfter = 2500},
         .lastFrame = 90,
         // Graphs 1 to 3 are loaded with the rest but never drawn; 4 and 5 take the two bands of the screen.
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell21_Graph0.png",
                            "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png",
                            SpellBlank{640, 406}, SpellBlank{640, 74}},
                 .sounds = {"wav/tm2_metalhit001.wav", "wav/warp01.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<369>>},
        {.id = 433,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 150,
                    .defRate = 25,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 9999999,
                    .element = kElementHeat,
                    .gaugeAfter = 5000},
         .lastFrame = 76,
         // Graphs 0 and 3 are loaded with the rest but never drawn.
         .art = {.graphs = {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell49_Graph1.png",
                            "img/Spell_Spell49_Graph0.png", "img/Spell_Spell81_Graph3.png",
                            "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png"},
                 .sounds = {"wav/hit_s06.wav", "wav/tm2_slash003.wav", "wav/tm2_bom005.wav"}},
         .make = MakeSkill<CSpellOf<172>>},
        {.id = 434,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 100,
                    .statMod = {0, -30, 0, -30},
                    .element = kElementWind,
                    .gaugeAfter = 3000},
         .lastFrame = 110,
         // Graph 2 is loaded with the rest but never drawn.
         .art = kArt374,
         .make = MakeSkill<CSpellOf<374>>},
    };
    return kRows;
}
