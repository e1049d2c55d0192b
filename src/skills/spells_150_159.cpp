// Skills 150 to 159: 150 plays 113's poison mist (a silencing one), 151 a calming glow on an ally,
// 152 to 155 the tinted wash and swirl of 144 in their own colours. The others are not written yet and
// the factory stands in for them.
#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/enemy_spells.h"
#include "skills/spell_groups.h"
#include "skills/spells_110_119.h"
#include "skills/spells_140_159.h"

DECLARE_ENEMY_SPELL(150, 140);  // a silencing mist over the party
DECLARE_ENEMY_SPELL(151, 100);  // a calming glow on an ally (mnd up)
DECLARE_ENEMY_SPELL(152, 110);  // a golden wind swirl
DECLARE_ENEMY_SPELL(153, 110);  // a green swirl
DECLARE_ENEMY_SPELL(154, 110);  // a violet swirl
DECLARE_ENEMY_SPELL(155, 110);  // a pale spirit swirl

namespace {

constexpr SpellParams kRow150 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::all,
                                 .hitValue = 9999999,
                                 .hasAfterEffects = 1,
                                 .silence = 100,
                                 .gaugeAfter = 3000};
constexpr SpellParams kRow151 = {.targetSide = SpellSide::ownSide,
                                 .scope = SpellScope::single,
                                 .hitValue = 9999999,
                                 .hasAfterEffects = 1,
                                 .statMod = {0, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0, 0},
                                 .gaugeAfter = 5000};
// 152 to 155 differ only in element and hit value.
constexpr SpellParams SwirlRow(int element, int hitValue) {
    return {.targetSide = SpellSide::opponents,
            .scope = SpellScope::all,
            .magRate = 100,
            .mndRate = 50,
            .attackScale = 100,
            .damageScale = 130,
            .hitValue = hitValue,
            .element = element,
            .gaugeAfter = 4000};
}

}  // namespace

int DrawTintedSwirl(CSpell& s, int f, const TintedSwirl& look, int lastFrame) {
    SetDrawTint(look.r, look.g, look.b);
    if (FromFrame(f, 30)) {
        BlendAdd(VeilAlpha(f, 100));
        DrawGraphAt(0, 0, ScreenLayerGraph(s, ScreenLayer::gray), 1);
    }
    BlendNone();
    SetDrawTint(255, 255, 255);
    DrawCentreSwirl(s, f, look.every, 0);
    DrawVeil(s, f, 90);
    if (f == 30) {
        for (int k = 0; k < look.sounds; ++k) PlayCue(s, k);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

int DrawCalmingGlow(CSpell& s, int f, int lastFrame) {
    DrawVeil(s, f, lastFrame - 10);
    auto glow = [f](int f0) { return f < 80 ? 8 * (f - f0) : 240 - 12 * (f - 80); };
    if (FromFrame(f, 30)) {
        BlendAdd(glow(30));
        SpinDraw(s, 320, 180, 1, 0.12 * f, 0);
        BlendAdd(glow(30));
        SpinDraw(s, 320, 180, 3 - 0.1 * (f - 30), -0.12 * f, 1);
    }
    for (const int start : {40, 50}) {
        if (!FromFrame(f, start)) continue;
        BlendAdd(glow(start));
        SpinDraw(s, 320, 180, 3 - 0.1 * (f - start), -0.12 * f, 1);
    }
    constexpr SoundCue kCues[] = {{30, 0}, {30, 1}, {40, 2}, {50, 2}, {60, 3}};
    PlayCues(s, f, kCues);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 150: a silencing mist over the party ----

CSpell150::CSpell150(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 150, kRow150);
    LoadSpellGraphs(*this, {"img/Spell_Spell150_Graph0.png"});
    LoadSpellSounds(*this, {"wav/Kestrune-属性-闇02.wav", "wav/Kestrune-マジカル15.wav"});
}

int CSpell150::Update(int f) {
    return DrawPoisonMist(*this, f, kLastFrame);
}

// ---- 151: a calming glow on an ally ----

CSpell151::CSpell151(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 151, kRow151);
    LoadSpellGraphs(*this, {"img/Spell_Spell47_Graph3.png", "img/Spell_Spell5_Graph1.png"});
    LoadSpellSounds(*this, {"wav/Kestrune-マジカル27.wav", "wav/Kestrune-マジカル13.wav", "wav/tm2_coin000.wav",
                            "wav/Kestrune-マジカル15.wav"});
}

int CSpell151::Update(int f) {
    return DrawCalmingGlow(*this, f, kLastFrame);
}

// ---- 152 to 155: tinted swirls ----

CSpell152::CSpell152(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 152, SwirlRow(kElementWind, 9999999));
    LoadSpellGraphs(*this, {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell29_Graph1.png"});
    LoadSpellSounds(*this, {"wav/風04.wav", "wav/Kestrune-属性-水07.wav", "wav/noise20.wav"});
}

int CSpell152::Update(int f) {
    return DrawTintedSwirl(*this, f, {.r = 255, .g = 220, .b = 0, .every = 2, .sounds = 3}, kLastFrame);
}

CSpell153::CSpell153(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 153, SwirlRow(kElementNature, 9999));
    LoadSpellGraphs(*this, {"img/Spell_Spell141_Graph2.png", "img/Spell_Spell29_Graph1.png"});
    LoadSpellSounds(*this, {"wav/風04.wav", "wav/Kestrune-マジカル13.wav", "wav/Kestrune-属性-水07.wav"});
}

int CSpell153::Update(int f) {
    return DrawTintedSwirl(*this, f, {.r = 60, .g = 255, .b = 0, .every = 2, .sounds = 3}, kLastFrame);
}

CSpell154::CSpell154(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 154, SwirlRow(kElementMystic, 9999999));
    LoadSpellGraphs(*this, {"img/Spell_Spell49_Graph2.png", "img/Spell_Spell29_Graph1.png"});
    LoadSpellSounds(*this, {"wav/風04.wav", "wav/Kestrune-マジカル13.wav", "wav/Kestrune-属性-水07.wav",
                            "wav/Kestrune-属性-闇02.wav"});
}

int CSpell154::Update(int f) {
    return DrawTintedSwirl(*this, f, {.r = 100, .g = 0, .b = 255, .every = 2, .sounds = 4}, kLastFrame);
}

CSpell155::CSpell155(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 155, SwirlRow(kElementSpirit, 9999999));
    LoadSpellGraphs(*this, {"img/Spell_Spell155_Graph0.png", "img/Spell_Spell29_Graph1.png"});
    LoadSpellSounds(*this, {"wav/風04.wav", "wav/Kestrune-マジカル13.wav", "wav/Kestrune-属性-水07.wav"});
}

int CSpell155::Update(int f) {
    return DrawTintedSwirl(*this, f, {.r = 0, .g = 255, .b = 255, .every = 2, .sounds = 3}, kLastFrame);
}

CSpell* MakeSpells150To159(int id, CBattle* battle) {
    switch (id) {
        case 150: return new CSpell150(battle);
        case 151: return new CSpell151(battle);
        case 152: return new CSpell152(battle);
        case 153: return new CSpell153(battle);
        case 154: return new CSpell154(battle);
        case 155: return new CSpell155(battle);
        default: return nullptr;
    }
}
