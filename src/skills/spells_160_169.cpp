// Skills 160 to 169: a converging strike, poisoned stabs, spores and slashes. The others are not
// written yet and the factory stands in for them.
#include <cmath>
#include <limits>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/enemy_spells.h"
#include "skills/spell_groups.h"

DECLARE_ENEMY_SPELL(160, 90);   // a converging strike on one member (paralysis)
DECLARE_ENEMY_SPELL(161, 70);   // two poisoned stabs on one member
DECLARE_ENEMY_SPELL(162, 140);  // poison spores over the party
DECLARE_ENEMY_SPELL(163, 80);   // slashes across one member
DECLARE_ENEMY_SPELL(166, 140);  // bursts on every card, then the front row's SP is emptied
DECLARE_ENEMY_SPELL(167, 140);  // numbing spores over the party

namespace {

constexpr SpellParams kRow160 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::single,
                                 .atkRate = 100,
                                 .defRate = 50,
                                 .attackScale = 100,
                                 .damageScale = 140,
                                 .hitValue = 9999999,
                                 .hasAfterEffects = 1,
                                 .paralysis = 40,
                                 .gaugeAfter = 4000};
constexpr SpellParams kRow161 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::single,
                                 .atkRate = 100,
                                 .defRate = 50,
                                 .attackScale = 100,
                                 .damageScale = 100,
                                 .hitValue = 9999999,
                                 .hasAfterEffects = 1,
                                 .gaugeAfter = 4500};
constexpr SpellParams kRow162 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::all,
                                 .atkRate = 50,
                                 .defRate = 50,
                                 .attackScale = 100,
                                 .damageScale = 100,
                                 .hitValue = 9999999,
                                 .hasAfterEffects = 1,
                                 .element = kElementNature,
                                 .gaugeAfter = 4000};
constexpr SpellParams kRow163 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::single,
                                 .atkRate = 100,
                                 .defRate = 20,
                                 .attackScale = 100,
                                 .damageScale = 100,
                                 .hitValue = 9999999,
                                 .gaugeAfter = 4500};
constexpr SpellParams kRow166 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::all,
                                 .magRate = 30,
                                 .mndRate = 50,
                                 .attackScale = 100,
                                 .damageScale = 100,
                                 .hitValue = 9999999,
                                 .gaugeAfter = 0};
constexpr SpellParams kRow167 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::all,
                                 .atkRate = 50,
                                 .defRate = 50,
                                 .attackScale = 100,
                                 .damageScale = 100,
                                 .hitValue = 9999999,
                                 .hasAfterEffects = 1,
                                 .paralysis = 128,
                                 .element = kElementNature,
                                 .gaugeAfter = 4000};

}  // namespace

// ---- 160: a converging strike on one member ----

CSpell160::CSpell160(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 160, kRow160);
    LoadSpellGraphs(*this, {"img/Spell_Spell160_Graph0.png", "img/Spell_Spell144_Graph1.png",
                            "img/Spell_Spell0_Graph0.png"});
    LoadSpellSounds(*this, {"wav/warp02.wav", "wav/warp01.wav", "wav/バン.wav"});
}

int CSpell160::Update(int f) {
    constexpr SoundCue kCues160[] = {{30, 0}, {30, 1}, {50, 2}};
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, kLastFrame - 10);
    if (InWindow(f, 30, 49)) {
        const int b = f - 30;
        BlendAdd(15 * b);
        SpinDraw(*this, x, 406, 6.1 - 0.3 * b, 0.0, 1);
        BlendAdd(9 * b);
        SpinDraw(*this, x, 406, 10.1 - 0.5 * b, 1.0, 1);
    }
    if (InWindow(f, 40, 49)) {
        BlendAdd(20 * (f - 40));
        SpinDraw(*this, x, 406, 3 - 0.2 * (f - 40), 0.0, 0);
    }
    if (FromFrame(f, 50)) {
        const int b = f - 50;
        if (f <= 89) {
            BlendAdd(255 - 8 * b);
            SpinDraw(*this, x, 406, 1 + 0.08 * b, 0.0, 0);
            BlendAdd(255 - 7 * b);
            SpinDraw(*this, x, 406, 1 + 0.01 * b, 0.0, 0);
        }
        if (f <= 69) {
            BlendAdd(200 - 10 * b);
            SpinDraw(*this, x, 406, 1 + 0.85 * b, 0.0, 2);
            SpinDraw(*this, x, 406, 1 + 1.4 * b, 0.0, 2);
        }
        DrawScreenFlash(*this, kBlendAdd, 150 - 15 * b, ScreenLayer::white, 1);
    }
    PlayCues(*this, f, kCues160);
    BlendNone();
    return LastFrame(f, kLastFrame);
}

// ---- 161: two poisoned stabs on one member ----

CSpell161::CSpell161(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 161, kRow161);
    ailment[kAilmentPoison] = EnemyCasterLevel(*this) * 20;
    LoadSpellGraphs(*this, {"img/Spell_Spell49_Graph0.png", "img/Spell_Spell49_Graph2.png",
                            "img/Spell_Spell81_Graph3.png"});
    LoadSpellSounds(*this, {"wav/saku06.wav", "wav/swing38.wav", "wav/noise15.wav", "wav/warp01.wav"});
}

namespace {

constexpr int kSparkBase161 = 100;

void Stab161(CSpell& s, int index, int x, int y) {
    int32_t* r = RecordPool(s, 0, 3, 10).At(index);
    r[0] = 1;
    r[1] = x;
    r[2] = y;
    SpawnSparks(s, kSparkBase161, 300, 30, x, y, 6, 2, 20, 15);
}

}  // namespace

int CSpell161::Update(int f) {
    constexpr SoundCue kCues161[] = {{30, 0}, {30, 1}, {40, 2}, {40, 3}};
    const int t = SpellTargetSlot(*this);
    DrawVeil(*this, f, kLastFrame - 10);
    if (f == 30) {
        const int x = 292 + 114 * t - PickRandom(100);
        const int y = 446 - PickRandom(80);
        Stab161(*this, 0, x, y);
    }
    if (f == 40) {
        const int right = PickRandom(50);
        const int left = PickRandom(100);
        const int down = PickRandom(50);
        const int up = PickRandom(100);
        Stab161(*this, 1, CardCenterX(t) + right - left, 406 + down - up);
    }
    RecordPool(*this, 0, 3, 10).ForEachLive([&](int, int32_t* r) {
        DrawHitBurst(*this, r[1], r[2] + 8, r[0], 0, 1);
        ++r[0];
    });
    DrawSparks(*this, kSparkBase161, 300, 2);
    PlayCues(*this, f, kCues161);
    BlendNone();
    return LastFrame(f, kLastFrame);
}

// ---- 162 and 167: spores over the party ----

namespace {

// Two spores a frame on 30..113 into records 2 (f - 30) and the next, falling from the top edge;
// drawn as sparks of 7 ints.
void DrawSpores(CSpell& s, int f) {
    if (InWindow(f, 30, 113)) {
        const RecordPool spores(s, 0, kSparkStride, 300);
        for (int k = 0; k < 2; ++k) {
            int32_t* r = spores.At(2 * (f - 30) + k);
            r[0] = 1;
            r[1] = 40 + PickRandom(560);
            r[2] = -20;
            r[3] = PickRandom(2) - 1;
            r[4] = 6 + PickRandom(6);
            r[5] = PickRandom(1);
            r[6] = 10 + PickRandom(14);
        }
    }
    DrawSparks(s, 0, 300, 0);
}

}  // namespace

CSpell162::CSpell162(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 162, kRow162);
    ailment[kAilmentPoison] = EnemyCasterLevel(*this) * 16;
    LoadSpellGraphs(*this, {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell29_Graph1.png"});
    LoadSpellSounds(*this, {"wav/Kestrune-属性-闇02.wav", "wav/Kestrune-マジカル03.wav", "wav/noise15.wav"});
}

int CSpell162::Update(int f) {
    constexpr SoundCue kCues162[] = {{30, 0}, {30, 1}, {30, 2}, {70, 2}};
    DrawVeil(*this, f, kLastFrame - 10);
    DrawSpores(*this, f);
    PlayCues(*this, f, kCues162);
    BlendNone();
    return LastFrame(f, kLastFrame);
}

CSpell167::CSpell167(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 167, kRow167);
    LoadSpellGraphs(*this, {"img/Spell_Spell56_Graph0.png", "img/Spell_Spell29_Graph1.png"});
    LoadSpellSounds(*this,
                    {"wav/Kestrune-属性-闇02.wav", "wav/Kestrune-マジカル03.wav", "wav/noise11_b.wav"});
}

int CSpell167::Update(int f) {
    constexpr SoundCue kCues167[] = {{30, 0}, {30, 1}, {30, 2}};
    DrawVeil(*this, f, kLastFrame - 10);
    DrawSpores(*this, f);
    PlayCues(*this, f, kCues167);
    BlendNone();
    return LastFrame(f, kLastFrame);
}

// ---- 163: slashes across one member ----

CSpell163::CSpell163(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 163, kRow163);
    LoadSpellGraphs(*this, {"img/Spell_Spell78_Graph0.png", "img/Spell_Spell46_Graph2.png"});
    LoadSpellSounds(*this, {"wav/Kestrune-属性-闇01.wav", "wav/swing08_e.wav", "wav/swing08.wav"});
}

int CSpell163::Update(int f) {
    constexpr SoundCue kCues163[] = {{30, 0}, {30, 1}, {40, 2}, {50, 1}};
    const int t = SpellTargetSlot(*this);
    DrawVeil(*this, f, kLastFrame - 10);
    const RecordPool slashes(*this, 0, 3, 10);
    if (EveryNth(f, 30, 48, 3)) {
        int32_t* r = slashes.At((f - 30) / 2);
        r[0] = 1;
        r[1] = 292 + 114 * t - PickRandom(100);
        r[2] = 456 - PickRandom(100);
    }
    slashes.ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        BlendAdd(300 - 15 * a);
        SpinDraw(*this, r[1], r[2] + 8, 0.05 + 0.05 * a, 0.1 * a, 0);
        BlendAdd(300 - 20 * a);
        SpinDraw(*this, r[1], r[2] + 8, 0.05 + 0.07 * a, -0.1 * a, 0);
        BlendAdd(300 - 25 * a);
        SpinDraw(*this, r[1], r[2] + 8, 0.1 + 0.1 * a, 0.0, 1);
        ++r[0];
    });
    PlayCues(*this, f, kCues163);
    BlendNone();
    return LastFrame(f, kLastFrame);
}

// ---- 166: bursts on every card, then the front row's SP is emptied ----

CSpell166::CSpell166(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 166, kRow166);
    LoadSpellGraphs(*this, {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell143_Graph0.png"});
    LoadSpellSounds(*this, {"wav/tm2_death000.wav", "wav/tm2_death001.wav", "wav/tm2_power001.wav"});
}

int CSpell166::Update(int f) {
    DrawVeil(*this, f, kLastFrame - 10);
    const RecordPool sparks(*this, 0, kSparkStride, 300);
    for (int k = 0; k < 4; ++k) {
        if (f != 30 + 20 * k || !SpellFrontSlotOccupied(*this, k)) continue;
        for (int i = 60 * k; i < 60 * k + 60; ++i)
            SpawnSpark(*this, sparks.At(i), CardCenterX(k), 406, 12, 2, 10, 10);
    }
    sparks.ForEachLive([&](int, int32_t* r) {
        if (r[0] >= 50) return;
        BlendAdd(500 - r[0] * r[6]);
        SpinDraw(*this, r[1], r[2], (r[0] * r[5]) / 100.0 + 0.15, 0.0, 0);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
    });
    for (int k = 0; k < 4; ++k) {
        const int first = 30 + 20 * k;
        if (!FromFrame(f, first) || !SpellFrontSlotOccupied(*this, k)) continue;
        const int c = f - first;
        BlendAdd(255 - 5 * c);
        SpinDraw(*this, CardCenterX(k), 406, 0.2 + 0.05 * c, 0.1 * f, 1);
        SpinDraw(*this, CardCenterX(k), 406, 0.5 + 0.06 * c, -0.1 * f, 1);
        DrawScreenFlash(*this, kBlendAdd, 120 - 8 * c, ScreenLayer::white, 1);
    }
    if (EveryNth(f, 30, 90, 20)) {
        for (int k = 0; k < 3; ++k) PlayCue(*this, k);
    }
    BlendNone();
    // Whether or not the animation is shown, the last frame empties every front member's SP.
    if (f == kLastFrame) {
        for (int i = 0; i < 4; ++i) DrainFrontMemberSp(*this, i, std::numeric_limits<int>::max());
    }
    return LastFrame(f, kLastFrame);
}

CSpell* MakeSpells160To169(int id, CBattle* battle) {
    switch (id) {
        case 160:
            return new CSpell160(battle);
        case 161:
            return new CSpell161(battle);
        case 162:
            return new CSpell162(battle);
        case 163:
            return new CSpell163(battle);
        case 166:
            return new CSpell166(battle);
        case 167:
            return new CSpell167(battle);
        default:
            return nullptr;
    }
}
