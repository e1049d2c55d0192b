// Skills 10 to 19.
#include "skills/spells_10_19.h"

#include <cmath>

#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/spell_groups.h"

namespace {

constexpr SpellParams kRow10 = {.targetSide = SpellSide::ownSide,
                                .scope = SpellScope::self,
                                .spCost = 72,
                                .hitValue = 99999999,
                                .hasAfterEffects = 1,
                                .statMod = {0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                .gaugeAfter = 7000};

}  // namespace

// ---- 10: the caster's MAG rises ----

CSpell10::CSpell10(CBattle* battle) {
    SetUpSpell(*this, battle, 10, kRow10);
    LoadSpellGraphs(*this, {"img/Spell_Spell10_Graph0.png", "img/Spell_Spell10_Graph1.png"});
    LoadSpellSounds(*this, {"wav/Kestrune-マジカル14.wav", "wav/warp02.wav", "wav/tm2_metalhit000.wav"});
}

int CSpell10::Update(int f) {
    if (f == 30) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
    }
    if (f == 60) PlayCue(*this, 2);
    return LastFrame(f, kLastFrame);
}

// ---- 11: three spears on one foe ----

namespace {

constexpr SpellParams kRow11 = {.targetSide = SpellSide::opponents,
                                .scope = SpellScope::single,
                                .spCost = 24,
                                .atkRate = 200,
                                .defRate = 50,
                                .attackScale = 100,
                                .damageScale = 160,
                                .hitValue = 130,
                                .gaugeAfter = 5000};
// The poison strength is the caster's; see CSpell12's constructor.
constexpr SpellParams kRow12 = {.targetSide = SpellSide::ownSide,
                                .scope = SpellScope::self,
                                .spCost = 66,
                                .hitValue = 99999,
                                .hasAfterEffects = 1,
                                .paralysis = 500,
                                .statMod = {60, 60, 60, 60, 0, 0, 0, 0, 0, 0, 0, 0},
                                .gaugeAfter = 5000};

void DrawGlows11(const CSpell& s, int f, int ex, int ey) {
    SetDrawTint(255, 50, 20);
    if (FromFrame(f, 30)) {
        BlendAdd(f < 124 ? 20 * (f - 30) : 255 - 12 * (f - 124));
        const double scale = f <= 69 ? 0.36 : f <= 123 ? 0.36 + 0.01 * (f - 69) : 0.9 + 0.06 * (f - 94);
        SpinDraw(s, ex - 5, ey, scale, 0.3 * f, 4);
    }
    for (int impact : {34, 62}) {
        if (!FromFrame(f, impact)) continue;
        BlendAdd(255 - 20 * (f - impact));
        SpinDraw(s, ex - 5, ey, 0.36 + 0.12 * (f - impact), 0.0, 4);
    }
    SetDrawTint(255, 255, 255);
}

struct Spear11 {
    int impact;  // lands on this frame; flies the four frames before
    int dx, dy;  // offset per frame still to fly
    double scale, angle;
    int fadeFrom;  // full strength until here
    int fadeZero;  // 255 - 15 (f - fadeZero) from fadeFrom
};
constexpr Spear11 kSpears11[3] = {{34, -80, -80, 1.4, 5.495, 160, 160},
                                  {62, 80, -80, 1.4, 0.785, 170, 170},
                                  {124, 0, -120, 2.0, 0.0, 164, 180}};

void DrawSpears11(const CSpell& s, int f, int ex, int ey) {
    for (const Spear11& sp : kSpears11) {
        // The third spear counts its flight to frame 123, the others to their impact frame.
        const int aim = sp.impact == 124 ? 123 : sp.impact;
        if (InWindow(f, sp.impact - 4, sp.impact - 1)) {
            BlendAdd(255);
            SpinDraw(s, ex + sp.dx * (aim - f), ey + sp.dy * (aim - f), sp.scale, sp.angle, 0);
        } else if (FromFrame(f, sp.impact)) {
            BlendAdd(f < sp.fadeFrom ? 255 : 255 - 15 * (f - sp.fadeZero));
            SpinDraw(s, ex, ey, sp.scale, sp.angle, 0);
        }
    }
}

void DrawRings11(const CSpell& s, int f, int ex, int ey) {
    if (FromFrame(f, 34)) {
        BlendAdd(255 - 16 * (f - 34));
        SpinDraw(s, ex, ey, 4 + 0.4 * (f - 34), 5.495, 5);
    }
    if (FromFrame(f, 62)) {
        BlendAdd(255 - 16 * (f - 62));
        SpinDraw(s, ex, ey, 4 + 0.4 * (f - 62), 0.785, 5);
    }
    if (FromFrame(f, 124)) {
        BlendAdd(255 - 12 * (f - 124));
        SpinDraw(s, ex, ey, 5 + 0.7 * (f - 124), 0.0, 5);
    }
}

void DrawShock11(const CSpell& s, int f, int ex, int ey) {
    if (InWindow(f, 34, 59)) {
        const int k = f - 34;
        BlendAdd(400 - 20 * k);
        SpinDraw(s, ex, ey, 1.2 + 0.07 * k, 0.07 * f, 1);
        SpinDraw(s, ex, ey, 0.9 + 0.09 * k, -0.07 * f, 1);
        SpinDraw(s, ex, ey, 0.9 + 0.1 * k, 0.0, 2);
        SpinDraw(s, ex, ey, 5 - 0.1 * k, 0.785, 3);
    } else if (InWindow(f, 62, 87)) {
        const int k = f - 62;
        BlendAdd(400 - 20 * k);
        SpinDraw(s, ex, ey, 1.2 + 0.07 * k, 0.07 * f, 1);
        SpinDraw(s, ex, ey, 0.9 + 0.09 * k, -0.07 * f, 1);
        SpinDraw(s, ex, ey, 0.9 + 0.1 * (f - 64), 0.0, 2);
        SpinDraw(s, ex, ey, 5 - 0.1 * (f - 64), 5.495, 3);
    } else if (InWindow(f, 124, 179)) {
        const int k = f - 124;
        BlendAdd(400 - 12 * k);
        SpinDraw(s, ex, ey, 1.2 + 0.05 * k, 0.05 * f, 1);
        SpinDraw(s, ex, ey, 0.9 + 0.06 * k, -0.05 * f, 1);
        SpinDraw(s, ex, ey, 0.9 + 0.06 * k, 0.0, 2);
        SpinDraw(s, ex, ey, 7.5 - 0.06 * k, 1.57, 3);
    }
}

constexpr SoundCue kCues11[] = {{30, 0}, {58, 0},  {34, 1},  {34, 2},  {62, 1}, {62, 2},
                                {60, 3}, {120, 4}, {124, 1}, {124, 2}, {124, 5}};

}  // namespace

CSpell11::CSpell11(CBattle* battle) {
    SetUpSpell(*this, battle, 11, kRow11);
    LoadSpellGraphs(*this, {"img/Spell_Spell11_Graph0.png", "img/Spell_Spell49_Graph0.png",
                            "img/Spell_Spell49_Graph2.png", "img/Spell_Spell49_Graph1.png",
                            "img/Spell_Spell5_Graph1.png", "img/Spell_Spell11_Graph5.png"});
    LoadSpellSounds(*this, {"wav/crash17.wav", "wav/sha04.wav", "wav/Kestrune-属性-闇01.wav",
                            "wav/tm2_sonic005.wav", "wav/crash22_a.wav", "wav/don06.wav"});
}

int CSpell11::Update(int f) {
    const int t = SpellTargetSlot(*this);
    const int ex = EnemySpotX(*this, t);
    const int ey = EnemySpotY(*this, t);
    DrawVeil(*this, f, 186);
    DrawGlows11(*this, f, ex, ey);
    DrawSpears11(*this, f, ex, ey);
    DrawRings11(*this, f, ex, ey);
    DrawShock11(*this, f, ex, ey);
    if (FromFrame(f, 34)) DrawScreenFlash(*this, kBlendAdd, 128 - 20 * (f - 34), ScreenLayer::white, 1);
    if (FromFrame(f, 62)) DrawScreenFlash(*this, kBlendAdd, 128 - 20 * (f - 62), ScreenLayer::white, 1);
    if (FromFrame(f, 124)) DrawScreenFlash(*this, kBlendAdd, 255 - 12 * (f - 124), ScreenLayer::white, 1);
    PlayCues(*this, f, kCues11);
    BlendNone();
    return LastFrame(f, kLastFrame);
}

// ---- 12: the caster wakes its curse ----

namespace {

RecordPool Orbs12(CSpell& s) {
    return RecordPool(s, 0, 3, 10);
}
RecordPool Mist12(CSpell& s) {
    return RecordPool(s, 1000, 5, 1000);
}

int SignedOffset(int centre, int n) {
    if (PickRandom(1) == 1) return centre + PickRandom(n);
    return centre - PickRandom(n);
}

void StartOrb12(CSpell& s, int f, int t) {
    const int starts[3][2] = {{30, 212}, {40, 248}, {50, 272}};
    for (int i = 0; i < 3; ++i) {
        if (f != starts[i][0]) continue;
        int32_t* orb = Orbs12(s).At(i);
        orb[0] = 1;
        orb[1] = 114 * t + starts[i][1];
        orb[2] = SignedOffset(406, 20);
    }
}

void SpawnMist12(CSpell& s, const int32_t* orb) {
    int32_t* m = Mist12(s).SpawnLowestFree();
    if (m == nullptr) return;
    m[0] = PickRandom(5) + 1;
    m[1] = SignedOffset(orb[1], 32);
    m[2] = orb[2] - PickRandom(48);
    if (PickRandom(1) == 1) {
        m[3] = PickRandom(3);
    } else {
        m[3] = -PickRandom(3);
    }
    m[4] = -PickRandom(6);
}

void DrawOrb12(CSpell& s, int32_t* orb) {
    const int a = orb[0];
    const int x = orb[1];
    const int y = orb[2];
    if (a < 30) {
        BlendAdd(12 * a);
        SpinDraw(s, x, static_cast<int>(std::pow(a, 2) / 5 + (y - 180)), 0.8, 0.0, 1);
    }
    if (InWindow(a, 30, 39)) {
        SetBlendMode(kBlendSubtract, 255 - 25 * (a - 30));
        SpinDraw(s, x, y, 0.5 + 0.3 * (a - 30), 0.0, 4);
    }
    if (InWindow(a, 30, 49)) {
        SetBlendMode(kBlendNone, 255);
        const int v = 255 - 9 * (a - 30);
        SetDrawTint(v, v, v);
        SpinDraw(s, x, y, 0.8, 0.0, 2);
        SetDrawTint(255, 255, 255);
    } else if (InWindow(a, 50, 109)) {
        BlendAlpha(480 - 8 * (a - 50));
        SetDrawTint(64, 64, 64);
        SpinDraw(s, x, y, 0.8 + 0.018 * (a - 50), 0.0, 2);
        SetDrawTint(255, 255, 255);
    }
    if (InWindow(a, 50, 89)) SpawnMist12(s, orb);
    orb[0] = a + 1;
}

constexpr SoundCue kCues12[] = {{30, 0}, {30, 2}, {40, 2}, {50, 1}, {50, 2}};

}  // namespace

CSpell12::CSpell12(CBattle* battle) {
    SetUpSpell(*this, battle, 12, kRow12);
    // The curse bites harder the higher the caster's level; nobody in the slot means level 0.
    const CChara* caster = SpellCaster(*this);
    const int level = caster != nullptr ? caster->level : 0;
    const int base = 35 * level;
    ailment[0] = static_cast<int32_t>(base * (level / 33.0 + 1));
    LoadSpellGraphs(*this, {"img/Spell_Spell12_Graph0.png", "img/Spell_Spell12_Graph1.png",
                            "img/Spell_Spell12_Graph2.png", "img/Spell_Spell12_Graph3.png",
                            "img/Spell_Spell11_Graph5.png", "img/Spell_Spell21_Graph0.png"});
    LoadSpellSounds(
        *this, {"wav/Kestrune-マジカル02.wav", "wav/Kestrune-属性-闇02.wav", "wav/Kestrune-属性-氷01.wav"});
}

int CSpell12::Update(int f) {
    const int t = SpellTargetSlot(*this);
    const float cx = static_cast<float>(114 * t + 242);
    DrawVeil(*this, f, 170);
    StartOrb12(*this, f, t);
    if (FromFrame(f, 60)) {
        DrawWarpedQuadBlended(*this, 117, cx, 406, static_cast<float>(0.1 * (f - 29)), 1.0f, 0.33f, 3,
                              kBlendAdd, f < 160 ? 5 * (f - 60) : 255 - 12 * (f - 160));
        const double sx = 0.02 * (f - 60);
        DrawWarpedQuadBlended(*this, 100, cx, 406, static_cast<float>(0.16 * (f - 29)),
                              static_cast<float>(sx), static_cast<float>(sx / 3), 0, kBlendAdd,
                              f < 140 ? 5 * (f - 60) : 255 - 6 * (f - 140));
    }
    Orbs12(*this).ForEachLive([&](int, int32_t* orb) { DrawOrb12(*this, orb); });
    Mist12(*this).ForEachLive(500, [&](int, int32_t* m) {
        const int a = m[0];
        if (a > 30) return;
        SetBlendMode(kBlendSubtract, a < 15 ? 10 * a : 150 - 10 * (a - 15));
        SpinDraw(*this, m[1], m[2], 0.8, 0.0, 5);
        m[0] = a + 1;
        m[1] += m[3];
        m[2] += m[4];
    });
    PlayCues(*this, f, kCues12);
    BlendNone();
    return LastFrame(f, kLastFrame);
}

// ---- The group ----

CSpell* MakeSpells10To19(int id, CBattle* battle) {
    switch (id) {
        case 10:
            return new CSpell10(battle);
        case 11:
            return new CSpell11(battle);
        case 12:
            return new CSpell12(battle);
        default:
            return nullptr;
    }
}
