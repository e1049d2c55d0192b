// Skills 454 and 456 to 461: the last warden of the deep shedding its shape behind a white slit (454, the
// colossus's change of form with its own newcomer), and the chants of two deep dwellers that raise their
// side's strength under a turning glow (456 to 461, the calming glow); the quickening chant (461) also
// readies every other enemy to act.

#include <initializer_list>

#include "battle/enemy_spell_frame.h"
#include "skills/shared_animations.h"
#include "skills/skill_blocks.h"

namespace {

// ---- 454: slot 0 gives way to enemy 283 ----

// On frame 100 the enemy in slot 0 (the caster itself) is deleted and enemy 283 stands there at
// (335, 95); the slot keeps its gauge, ailments and modifiers, so the newcomer inherits them.
constexpr SummonPlace kPlace454[] = {{.slot = 0, .x = 335, .y = 95, .enemy = 283}};
constexpr Summons kSummons454 = {.frame = 100, .places = kPlace454, .replaces = true};

// ---- 456 to 461: the chants ----

constexpr SpellArt kChantArt = {.graphs = {"img/Spell_Spell47_Graph3.png", "img/Spell_Spell5_Graph1.png"},
                                .sounds = {"wav/Kestrune-マジカル27.wav", "wav/Kestrune-マジカル13.wav",
                                           "wav/tm2_coin000.wav", "wav/Kestrune-マジカル15.wav"}};
constexpr std::initializer_list<SoundCue> kChantCues = {{30, 0}, {30, 1}, {40, 2}, {50, 2}, {60, 3}};

// The calming glow, and on the last frame, after its drawing, every other enemy ready to act.
void DrawQuickeningChant(CSpell& s, int f, const SkillRow& row) {
    DrawCalmingGlow(s, f, row);
    if (f == row.lastFrame) ReadyOtherEnemies(s);
}

// A chant's row: every enemy of the caster's side, no damage, the raises in `raise` (ATK, DEF, MAG, MND,
// SPD), gauge 5000 after; 100 frames of the glow.
struct ChantRaise {
    int atk = 0, def = 0, mag = 0, mnd = 0, spd = 0;
};
constexpr SkillRow ChantRow(int id, const ChantRaise& raise, SharedAnimation plays = DrawCalmingGlow) {
    return {.id = id,
            .params = {.targetSide = SpellSide::ownSide,
                       .scope = SpellScope::all,
                       .hitValue = 9999999,
                       .hasAfterEffects = 1,
                       .statMod = {raise.atk, raise.def, raise.mag, raise.mnd, raise.spd},
                       .gaugeAfter = 5000},
            .lastFrame = 100,
            .art = kChantArt,
            .plays = plays,
            .cues = kChantCues};
}

}  // namespace

// ---- The table ----

std::span<const SkillRow> Skills454And456To461() {
    static constexpr SkillRow kRows[] = {
        {.id = 454,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {50, 50, 50, 50},
                    .gaugeAfter = 0},
         .lastFrame = 200,
         .art = {.graphs = {"img/Spell_Spell321_Graph0.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/Kestrune-マジカル14.wav", "wav/tm2_power000.wav",
                            "wav/warp02.wav"}},
         .plays = DrawRisingForm,
         .summons = &kSummons454},
        ChantRow(456, {.atk = 50}),
        ChantRow(457, {.def = 100}),
        ChantRow(458, {.mag = 50}),
        ChantRow(459, {.mnd = 100}),
        ChantRow(460, {.atk = 50, .def = 100, .mag = 50, .mnd = 100}),
        ChantRow(461, {.spd = 100}, DrawQuickeningChant),
    };
    return kRows;
}
