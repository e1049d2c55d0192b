// Skills 417 to 420 of the grove warden, who keeps its side standing: three shots bursting into motes by
// one member's card, a flattened disc turning under rising spirals that ends by mending every enemy,
// bursts scattered over the whole field, and the long dream of rings, shards and widening waves that the
// party's dream skill plays too.

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

// ---- 417: three shots burst into motes by one member's card (Briar's seeds) ----

template <>
int CSpellOf<417>::Update(int f) {
    DrawSeedBursts(*this, f, {CardCenterX(SpellTargetSlot(*this)), kCardCenterY});
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 418: a turning disc, rising spirals, and every enemy mended on the last frame (Briar's turning
// garden, 282, without sound) ----

namespace {

constexpr int kMend418 = 1500000;

}  // namespace

template <>
int CSpellOf<418>::Update(int f) {
    DrawTurningGarden(*this, f);
    if (f == lastFrame) HealEveryEnemy(*this, kMend418);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 419: bursts scattered over the field (Briar's blossoms, without sound) ----

template <>
int CSpellOf<419>::Update(int f) {
    DrawBlossomField(*this, f);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// 420 plays the party's dream skill's animation, written with the party's skills.
template <>
int CSpellOf<284>::Update(int f);

std::span<const SkillRow> Skills417To420() {
    static constexpr SkillRow kRows[] = {
        {.id = 417,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 125,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 99999999,
                    .element = kElementNature,
                    .gaugeAfter = 6600},
         .lastFrame = 110,
         // Graph 2 is loaded again and never drawn.
         .art = {.graphs = {"img/Spell_Spell125_Graph1.png", "img/Spell_Spell49_Graph11.png",
                            "img/Spell_Spell49_Graph11.png", "img/Spell_Spell49_Graph3.png", kPetalStrip},
                 .sounds = {kEmptySoundSlot}},
         .make = MakeSkill<CSpellOf<417>>},
        {.id = 418,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 125,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 125,
                    .hitValue = 99999999,
                    .element = kElementNature,
                    .gaugeAfter = 1000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell33_Graph0.png", "img/Spell_Spell21_Graph4.png",
                            "img/Spell_Spell125_Graph1.png", "img/Spell_Spell49_Graph3.png", kPetalStrip},
                 .sounds = {kEmptySoundSlot}},
         .make = MakeSkill<CSpellOf<418>>},
        {.id = 419,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 125,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 99999999,
                    .element = kElementNature,
                    .gaugeAfter = 2400},
         .lastFrame = 120,
         // Graphs 1 and 2 are loaded and never drawn.
         .art = {.graphs = {"img/Spell_Spell143_Graph0.png", "img/Spell_Spell49_Graph11.png",
                            "img/Spell_Spell49_Graph11.png", "img/Spell_Spell49_Graph3.png", kPetalStrip,
                            "img/Spell_Spell362_Graph0.png", "img/Spell_Spell49_Graph0.png"},
                 .sounds = {kEmptySoundSlot}},
         .make = MakeSkill<CSpellOf<419>>},
        // The party's dream skill's animation, without its SP price.
        {.id = 420,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 500,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 99999999,
                    .element = kElementMystic,
                    .gaugeAfter = 0},
         .lastFrame = 160,
         .art = {.graphs = {"img/Spell_Spell9_Graph0.png", "img/Spell_Spell9_Graph1.png",
                            "img/Spell_Spell9_Graph2.png", "img/Spell_Spell19_Graph13.png",
                            "img/Spell_Spell9_Graph4.png", "img/Spell_Spell9_Graph5.png",
                            "img/Spell_Spell9_Graph6.png", "img/Spell_Spell9_Graph7.png",
                            "img/Spell_Spell9_Graph8.png"},
                 .sounds = {"wav/warp02.wav", "wav/tm2_power000.wav", "wav/風04.wav", "wav/Zavrel.wav",
                            "wav/gun11.wav", "wav/Kestrune-マジカル27.wav"}},
         .make = MakeSkill<CSpellOf<284>>},
    };
    return kRows;
}
