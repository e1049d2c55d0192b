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
DECLARE_ENEMY_SPELL(156, 140);  // a healing rain on one enemy
DECLARE_ENEMY_SPELL(157, 140);  // a draining rain on one member (every modifier down)
DECLARE_ENEMY_SPELL(158, 140);  // a healing halo over the enemy ranks
DECLARE_ENEMY_SPELL(159, 100);  // the calming glow of 151, raising an ally's def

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
constexpr SpellParams kRow156 = {.targetSide = SpellSide::ownSide,
                                 .scope = SpellScope::single,
                                 .magRate = -3300,
                                 .attackScale = 100,
                                 .damageScale = 100,
                                 .hitValue = 9999999,
                                 .gaugeAfter = 5000};
constexpr SpellParams kRow157 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::single,
                                 .hitValue = 9999999,
                                 .hasAfterEffects = 1,
                                 .statMod = {-100, -100, -100, -100, -100, 0, 0, 0, 0, 0, 0, 0},
                                 .gaugeAfter = 3000};
constexpr SpellParams kRow158 = {.targetSide = SpellSide::ownSide,
                                 .scope = SpellScope::all,
                                 .magRate = -200,
                                 .attackScale = 100,
                                 .damageScale = 100,
                                 .hitValue = 9999999,
                                 .gaugeAfter = 3000};
constexpr SpellParams kRow159 = {.targetSide = SpellSide::ownSide,
                                 .scope = SpellScope::single,
                                 .hitValue = 9999999,
                                 .hasAfterEffects = 1,
                                 .statMod = {0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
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

void DrawCalmingGlow(CSpell& s, int f, int lastFrame) {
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
    BlendNone();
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
    LoadSpellSounds(*this, {"wav/Kestrune-マジカル27.wav", "wav/Kestrune-マジカル13.wav",
                            "wav/tm2_coin000.wav", "wav/Kestrune-マジカル15.wav"});
}

int CSpell151::Update(int f) {
    constexpr SoundCue kCues151[] = {{30, 0}, {30, 1}, {40, 2}, {50, 2}, {60, 3}};
    DrawCalmingGlow(*this, f, kLastFrame);
    PlayCues(*this, f, kCues151);
    return LastFrame(f, kLastFrame);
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

// ---- 156 and 157: rains ----

namespace {

// Drops of 5 ints (age, x, y, vy, size), one a frame on 30..90 into record f - 30, spawned at
// x = x0 + PickRandom(120), y0; drawn in `mode` at 255 - 4 age, scaled size div 10 (an integer
// division: drops below size 10 are drawn at scale 0), turned 0.1 age, then age + 1 and y += vy.
void DrawRain(CSpell& s, int f, int x0, int y0, int mode) {
    const RecordPool drops(s, 0, 5, 100);
    if (InWindow(f, 30, 90)) {
        int32_t* r = drops.At(f - 30);
        r[0] = 1;
        r[1] = x0 + PickRandom(120);
        r[2] = y0;
        r[3] = 4 + PickRandom(4);
        r[4] = 6 + PickRandom(12);
    }
    drops.ForEachLive([&](int, int32_t* r) {
        SetBlendMode(mode, 255 - 4 * r[0]);
        SpinDraw(s, r[1], r[2], r[4] / 10, 0.1 * r[0], 1);
        ++r[0];
        r[2] += r[3];
    });
}

constexpr SoundCue kCues156[] = {{30, 0}, {30, 1}, {30, 2}, {50, 3}};
constexpr SoundCue kCuesAt30[] = {{30, 0}, {30, 1}, {30, 2}};

}  // namespace

CSpell156::CSpell156(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 156, kRow156);
    LoadSpellGraphs(*this, {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell4_Graph5.png"});
    LoadSpellSounds(*this, {"wav/tm2_mind000.wav", "wav/00.wav", "wav/Kestrune-マジカル25.wav",
                            "wav/Kestrune-属性-炎04.wav"});
}

int CSpell156::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, kLastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(1400 - 10 * f);
        SpinDraw(*this, ex, ey - 400, 3.5 + 0.04 * (f - 30), 0.0, 0);
    }
    DrawRain(*this, f, ex - 60, ey - 300, kBlendAdd);
    return EndSpellFrame(*this, f, kCues156, kLastFrame);
}

CSpell157::CSpell157(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 157, kRow157);
    LoadSpellGraphs(*this, {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell4_Graph5.png"});
    LoadSpellSounds(*this, {"wav/noise17.wav", "wav/tm2_mind001.wav", "wav/tm2_mind000.wav"});
}

int CSpell157::Update(int f) {
    const int t = SpellTargetSlot(*this);
    DrawVeil(*this, f, kLastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(1400 - 10 * f);
        SpinDraw(*this, CardCenterX(t), -200, 3.5 + 0.05 * (f - 30), 0.0, 0);
    }
    DrawRain(*this, f, 182 + 114 * t, -100, kBlendSubtract);
    return EndSpellFrame(*this, f, kCuesAt30, kLastFrame);
}

// ---- 158: a healing halo over the enemy ranks ----

CSpell158::CSpell158(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 158, kRow158);
    LoadSpellGraphs(*this, {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell133_Graph2.png"});
    LoadSpellSounds(*this, {"wav/00.wav", "wav/Kestrune-マジカル25.wav", "wav/tm2_sonic005.wav"});
}

int CSpell158::Update(int f) {
    DrawVeil(*this, f, kLastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(1400 - 10 * f);
        SpinDraw(*this, 320, -140, 3.5 + 0.04 * (f - 30), 0.0, 0);
        SpinDraw(*this, 320, -800, 10 + 0.3 * (f - 30), 0.0, 0);
    }
    const RecordPool rays(*this, 0, 3, 100);
    if (EveryNth(f, 30, 100, 3)) {
        int32_t* r = rays.At((f - 30) / 3);
        r[0] = 1;
        r[1] = 1 + PickRandom(1);
        if (PickRandom(1) == 1) r[1] = -r[1];
        r[2] = PickRandom(359);
    }
    rays.ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        if (age > 40) return;
        BlendAdd(age <= 20 ? 15 * age : 495 - 12 * age);
        SpinDraw(*this, 320, -200, 1.4, r[1] * 0.017444444444444446 * age + DegreeAngle(r[2]), 1);
        ++r[0];
    });
    return EndSpellFrame(*this, f, kCuesAt30, kLastFrame);
}

// ---- 159: the calming glow raising an ally's def ----

CSpell159::CSpell159(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 159, kRow159);
    LoadSpellGraphs(*this, {"img/Spell_Spell47_Graph3.png", "img/Spell_Spell67_Graph0.png"});
    LoadSpellSounds(*this,
                    {"wav/Kestrune-マジカル27.wav", "wav/Kestrune-マジカル13.wav", "wav/tm2_coin000.wav"});
}

int CSpell159::Update(int f) {
    constexpr SoundCue kCues159[] = {{30, 0}, {30, 1}, {60, 2}};
    DrawCalmingGlow(*this, f, kLastFrame);
    PlayCues(*this, f, kCues159);
    return LastFrame(f, kLastFrame);
}

CSpell* MakeSpells150To159(int id, CBattle* battle) {
    switch (id) {
        case 150:
            return new CSpell150(battle);
        case 151:
            return new CSpell151(battle);
        case 152:
            return new CSpell152(battle);
        case 153:
            return new CSpell153(battle);
        case 154:
            return new CSpell154(battle);
        case 155:
            return new CSpell155(battle);
        case 156:
            return new CSpell156(battle);
        case 157:
            return new CSpell157(battle);
        case 158:
            return new CSpell158(battle);
        case 159:
            return new CSpell159(battle);
        default:
            return nullptr;
    }
}
