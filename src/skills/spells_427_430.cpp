// Skills 427 to 430, four blows of the lord of the deepest fathom: a sweep over every card (303's rending sweep
// in its own strength), three shots at one member (the starfall bolts of 6, aimed at the card), and a
// red or blue glow over the whole field with flares streaming from its centre. None of them touches the
// battle itself: damage and lowered modifiers come after the animation.

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// 427 and 428 play the animations of 303 and 6, whose classes are written with their own skills.
template <>
int CSpellOf<6>::Update(int f);
template <>
int CSpellOf<303>::Update(int f);

// ---- 429 and 430: the field glows in one colour while flares stream out of its centre ----

namespace {

// The colour of the glow and how often a flare is born (every `every` frames from 30 to 90).
struct FlareStream {
    int r, g, b;
    int every;
};

// No dark veil: the grey screen, tinted and added, lights the field in the glow's colour (rising over
// 30..37, held to 99, gone at 110); the tint is back to white before the first flare is drawn.
template <FlareStream Look>
void PlayFlareStream(CSpell& s, int f, const SkillRow& row) {
    if (FromFrame(f, 30)) DrawTintedLayer(s, kBlendAdd, VeilAlpha(f, row.lastFrame - 10), Look.r, Look.g, Look.b);
    DrawCentreSwirl(s, f, Look.every, 0);
    BlendNone();
}

constexpr FlareStream kHeatStream{255, 0, 0, 3};
constexpr FlareStream kColdStream{0, 0, 255, 2};

}  // namespace

std::span<const SkillRow> Skills427To430() {
    static const SkillRow kRows[] = {
        {.id = 427,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 150,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 99999999,
                    .gaugeAfter = 6000},
         .lastFrame = 70,
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell46_Graph1.png",
                            "img/Spell_Spell3_Graph13.png"},
                 .sounds = {"wav/tm2_metalhit001.wav", "wav/tm2_slash003.wav", "wav/Kestrune-マジカル14.wav"}},
         .make = MakeSkill<CSpellOf<303>>},
        {.id = 428,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 99999999,
                    .element = kElementMystic,
                    .gaugeAfter = 5000},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell6_Graph0.png", "img/Spell_Spell6_Graph1.png",
                            "img/Spell_Spell6_Graph2.png", "img/Spell_Spell6_Graph3.png"},
                 .sounds = {"wav/don20.wav", "wav/warp01.wav", "wav/don14.wav"}},
         .make = MakeSkill<CSpellOf<6>>},
        {.id = 429,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 175,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .statMod = {-50},
                    .element = kElementHeat,
                    .gaugeAfter = 3000},
         .lastFrame = 110,
         // Graph 1 is the same picture loaded again and never drawn.
         .art = {.graphs = {"img/Spell_Spell144_Graph1.png", "img/Spell_Spell144_Graph1.png"},
                 .sounds = {"wav/風04.wav", "wav/Kestrune-マジカル13.wav", "wav/Kestrune-属性-水09.wav",
                            "wav/fire02.wav", "wav/mecha08.wav"}},
         .plays = PlayFlareStream<kHeatStream>,
         .cues = {{30, 0}, {30, 1}, {30, 2}, {30, 3}, {30, 4}}},
        {.id = 430,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 170,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 170,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, -50},
                    .element = kElementCold,
                    .gaugeAfter = 3000},
         .lastFrame = 110,
         // Graph 1 is the same picture loaded again and never drawn.
         .art = {.graphs = {"img/Spell_Spell37_Graph0.png", "img/Spell_Spell37_Graph0.png"},
                 .sounds = {"wav/freeze03.wav", "wav/風04.wav", "wav/water02.wav", "wav/tm2_sonic004.wav"}},
         .plays = PlayFlareStream<kColdStream>,
         .cues = {{30, 0}, {30, 1}, {30, 2}, {30, 3}, {50, 0}, {70, 0}, {90, 0}}},
    };
    return kRows;
}
