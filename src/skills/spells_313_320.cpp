// Skills 313 to 320: circling orbs, a cold sweep of bubbles, a collapsing ring with flat waves, a great
// healing light, a spirit vortex, wings from the caster, bursts of needles and a burst on one card.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// ---- 313: ten orbs circle a card and throw red and blue sparks ----

namespace {

constexpr int kSparkBase313 = 1000;
constexpr int kMoteBase313 = 6000;

// Orb records: age, x, y, angle in degrees. Spark records add a colour (0 red, 1 blue).
// An orb on its circle of `radius` about the card, along its angle.
void PlaceOrb313(int32_t* r, int cardX, int radius) {
    r[1] = static_cast<int32_t>(std::cos(r[3] * kDegree) * radius + cardX);
    r[2] = static_cast<int32_t>(std::sin(r[3] * kDegree) * radius + kCardCenterY);
}

void ThrowSpark313(CSpell& s, int x, int y, int angle, int colour) {
    int32_t* r = RecordPool(s, kSparkBase313, 5, 1000).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    r[3] = angle;
    r[4] = colour;
}

// Each orb turns 3 degrees a frame and drifts outwards by one pixel; every other frame it throws two
// red sparks behind and two blue ones ahead, every sixth a slow mote backwards.
void DrawOrbs313(CSpell& s, int f, int cardX) {
    SetDrawTint(128, 128, 255);
    RecordPool(s, 0, 4, 10).ForEachLive([&](int, int32_t* r) {
        BlendAdd(2600 - 20 * f);
        SpinDraw(s, r[1], r[2], 0.6, 0.1 * f, 0);
        ++r[0];
        PlaceOrb313(r, cardX, r[0] + 50);
        r[3] += 3;
        if (r[0] % 2 == 0) {
            ThrowSpark313(s, r[1], r[2], r[3] - 56, 0);
            ThrowSpark313(s, r[1], r[2], r[3] - 64, 0);
            ThrowSpark313(s, r[1], r[2], r[3] + 56, 1);
            ThrowSpark313(s, r[1], r[2], r[3] + 64, 1);
        }
        if (r[0] % 6 == 0) {
            int32_t* m = RecordPool(s, kMoteBase313, 4, 300).SpawnLowestFree();
            if (m != nullptr) {
                m[1] = r[1];
                m[2] = r[2];
                m[3] = r[3] - 180;
            }
        }
    });
}

void DrawSparksAndMotes313(CSpell& s, int f) {
    SetDrawTint(255, 255, 255);
    RecordPool(s, kSparkBase313, 5, 1000).ForEachLive([&](int, int32_t* r) {
        if (r[4] == 1) {
            SetDrawTint(128, 128, 255);
        } else {
            SetDrawTint(255, 128, 128);
        }
        BlendAdd(2600 - 20 * f);
        SpinDraw(s, r[1], r[2], 1.5, r[3] * kDegree, 1);
        ++r[0];
        PolarStep(r[1], r[2], r[3], 24);
        if (r[1] < -20 || r[1] > 660 || r[2] < -20 || r[2] > 500) r[0] = 0;  // gone off the screen
    });
    SetDrawTint(255, 255, 255);
    RecordPool(s, kMoteBase313, 4, 300).ForEachLive([&](int, int32_t* r) {
        BlendAdd(2600 - 20 * f);
        SpinDraw(s, r[1], r[2], 0.2, 0.0, 2);
        ++r[0];
        PolarStep(r[1], r[2], r[3], 8);
    });
}

}  // namespace

template <>
int CSpellOf<313>::Update(int f) {
    const int cardX = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (f == 30) {
        for (int i = 0; i < 10; ++i) {
            int32_t* r = RecordPool(*this, 0, 4, 10).At(i);
            r[0] = 1;
            r[3] = 36 * i;
            PlaceOrb313(r, cardX, 50);
        }
    }
    DrawOrbs313(*this, f, cardX);
    DrawSparksAndMotes313(*this, f);
    const bool pulse = EveryNth(f, 30, 100, 7);
    if (f == 30) PlayCue(*this, 0);
    if (f == 30) PlayCue(*this, 1);
    if (pulse) PlayCue(*this, 2);
    if (f == 30) PlayCue(*this, 3);
    if (pulse) PlayCue(*this, 4);
    if (pulse) PlayCue(*this, 5);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 314: a cold sweep from both sides and a field of drifting bubbles: 212's animation ----

template <>
int CSpellOf<212>::Update(int f);

// ---- 315: a core grows, a flat ring of sprites closes and opens, waves spread: 213's animation ----

template <>
int CSpellOf<213>::Update(int f);

// ---- 316: a great heal on one enemy: a descending glow, sparkles, rings and rising streaks ----

namespace {

constexpr int kStreakBase316 = 1000;
constexpr int kStreakRecords316 = 61;  // one a frame on 30 to 90; only the first 50 are ever drawn

// Sparkle records: age, x, y, fall speed, size in tenths. A size below 10 draws at scale 0.
void DrawSparkles316(CSpell& s) {
    RecordPool(s, 0, 5, 100).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - 4 * r[0]);
        SpinDraw(s, r[1], r[2], r[4] / 10, 0.1 * r[0], 1);
        ++r[0];
        r[2] += r[3];
    });
}

}  // namespace

template <>
int CSpellOf<316>::Update(int f) {
    constexpr SoundCue kCues316[] = {{30, 0}, {30, 1}, {30, 2}};
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(1000 - 10 * f);
        SpinDraw(*this, ex, ey - 400, 3.5 + 0.04 * (f - 30), 0.0, 0);
    }
    if (InWindow(f, 30, 60)) {
        int32_t* r = RecordPool(*this, 0, 5, 100).At(f - 30);
        r[0] = 1;
        r[1] = ex + PickRandom(120) - 60;
        r[2] = ey - 300;
        r[3] = PickRandom(4) + 4;
        r[4] = PickRandom(12) + 6;
    }
    DrawSparkles316(*this);
    DrawWideningRings(*this, f, ex, ey + 80, 2);
    if (InWindow(f, 30, 90)) SpawnRisingSparkIn(*this, kStreakBase316, f - 30, ex, ey + 80, kStreakRecords316);
    if (FromFrame(f, 30)) DrawRisingSparksIn(*this, kStreakBase316, 10, 3);
    return EndSpellFrame(*this, f, kCues316, lastFrame);
}

// ---- The eight turning rays of 317 and 320 ----

namespace {

// Ray i points along angle + rate x frame, the rays in drawing order.
struct Ray {
    double angle;
    double rate;
};
constexpr Ray kRays[8] = {{2.0933333333333337, 0.02}, {5.233333333333334, -0.02}, {3.1400000000000006, 0.024},
                          {0.6977777777777778, -0.028}, {3.3144444444444447, -0.03}, {4.535555555555556, -0.02},
                          {1.5700000000000003, 0.024},  {5.582222222222223, 0.02}};

}  // namespace

// ---- 317: a spirit vortex at the screen's centre, ending in a white flash ----

namespace {

// Ten counter-turning layers, innermost first; while the vortex builds, layers 1, 2, 4, 6, 8 and 10 set
// a blend that brightens faster outwards (the others share the one before them), and from frame 100 all
// ten fade together under one blend.
struct VortexLayer317 {
    double scale;
    double turn;  // radians per frame
    int rise;     // blend 'add rise x (f - 30)' set before the layer; 0 keeps the blend set before
};
constexpr VortexLayer317 kVortex317[10] = {{0.35, -0.1, 10}, {0.45, 0.1, 20}, {0.6, -0.1, 0}, {0.8, 0.1, 30},
                                           {1.0, -0.1, 0},   {1.2, 0.1, 40},  {1.4, -0.1, 0}, {1.6, 0.1, 50},
                                           {1.8, -0.1, 0},   {2.0, 0.1, 60}};

void DrawVortex317(const CSpell& s, int f) {
    if (!FromFrame(f, 30)) return;
    if (FromFrame(f, 100)) BlendAdd(255 - 12 * (f - 100));
    for (const VortexLayer317& layer : kVortex317) {
        if (f < 100 && layer.rise > 0) BlendAdd(layer.rise * (f - 30));
        SpinDraw(s, 320, 240, layer.scale, layer.turn * f, 2);
    }
}

void DrawLights317(const CSpell& s, int f) {
    if (FromFrame(f, 45)) {
        const double m = 0.5 + 0.06 * (f - 45);
        BlendAdd(255);
        SpinDraw(s, 320, 240, m, 0.0, 0);
        SpinDraw(s, 320, 240, m, 0.06 * f, 1);
        SpinDraw(s, 320, 240, m, -0.06 * f, 1);
    }
    if (FromFrame(f, 30)) {
        constexpr double kGrowth[4] = {0.06, 0.1, 0.15, 0.22};
        BlendAdd(12 * (f - 30));
        for (int i = 0; i < 4; ++i) SpinDraw(s, 320, 240, 0.5 + kGrowth[i] * (f - 30), (i % 2 == 0 ? 0.06 : -0.06) * f, 3);
    }
    if (FromFrame(f, 38)) {
        BlendAdd(700 - 10 * (f - 38));
        for (const Ray& ray : kRays) SpinDraw(s, 320, 240, 1, ray.angle + ray.rate * f, 4);
    }
}

}  // namespace

template <>
int CSpellOf<317>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawVortex317(*this, f);
    DrawLights317(*this, f);
    if (FromFrame(f, 100)) DrawScreenFlash(*this, kBlendAdd, 12 * (f - 100), ScreenLayer::white, 1);
    if (f == 30) PlayCue(*this, 0);
    if (f == 30) PlayCue(*this, 1);
    if (EveryNth(f, 30, 100, 5)) PlayCue(*this, 2);
    if (EveryNth(f, 30, 100, 5)) PlayCue(*this, 3);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 318: the caster pulses and sends out wings that leave trails of sparks ----

namespace {

constexpr int kTrailBase318 = 1000;

// Wing and trail records alike: age, x, y, angle in degrees, speed, graph index.
void LaunchWings318(CSpell& s, int f, int px, int py) {
    const int set = (f - 30) / 10;
    const RecordPool wings(s, 0, 6, 100);
    for (int i = 0; i < 4; ++i) {
        // Past the hundredth record (a set started long after the skill's end) no wing is launched.
        int32_t* r = wings.At(4 * set + i);
        if (r == nullptr) return;
        r[0] = 1;
        r[1] = px;
        r[2] = py;
        r[3] = i % 2 == 0 ? 90 * i - (f - 30) : 90 * i + (f - 30);
        r[4] = 14;
        r[5] = i % 2;
    }
}

// A wing flies for 50 frames and drops one trail spark a frame; a trail spark speeds up sideways for
// 40 frames and is freed once it leaves the screen.
void DrawWings318(CSpell& s) {
    const RecordPool trails(s, kTrailBase318, 6, 1000);
    RecordPool(s, 0, 6, 100).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 50) return;
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 2.0, 0.0, r[5]);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
        int32_t* t = trails.SpawnLowestFree();
        if (t == nullptr) return;
        t[1] = r[1];
        t[2] = r[2];
        t[3] = r[3] - 90;
        t[4] = 1;
        t[5] = r[5] + 2;
    });
    trails.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 40) return;
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 0.32, 0.0, r[5]);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
        ++r[4];
        if (r[1] < -10 || r[1] > 650 || r[2] < -10 || r[2] > 490) r[0] = 0;  // gone off the screen
    });
}

}  // namespace

template <>
int CSpellOf<318>::Update(int f) {
    const int px = EnemySpotX(*this, SpellActorSlot(*this));
    const int py = EnemySpotY(*this, SpellActorSlot(*this));
    DrawVeil(*this, f, lastFrame - 10);
    const int c = (f - 30) % 10;
    if (FromFrame(f, 30)) {
        BlendAdd(200 - 20 * c);
        SpinDraw(*this, px, py, 0.5 + 0.2 * c, 0.0, 4);
        SpinDraw(*this, px, py, 0.1 + 0.1 * c, 0.0, 5);
    }
    if (FromFrame(f, 30) && c == 0) LaunchWings318(*this, f, px, py);
    DrawWings318(*this);
    if (FromFrame(f, 30) && c == 0) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 319: rings of needles burst from the caster, each faster and larger ----

namespace {

constexpr int kNeedleRecords319 = 1500;
constexpr int kBaseAngleCell319 = 9999;

// Needle records: age, x, y, angle in degrees, speed, size in tenths of the scale.
void BurstNeedles319(CSpell& s, int burst, int px, int py) {
    s.work[kBaseAngleCell319] = PickRandom(359);
    const RecordPool needles(s, 0, 6, kNeedleRecords319);
    for (int i = 0; i < 20; ++i) {
        // Bursts past the table's end (long after the skill's end) throw no needles.
        int32_t* r = needles.At(20 * burst + i);
        if (r == nullptr) return;
        r[0] = 1;
        r[1] = px;
        r[2] = py;
        r[3] = 18 * i + s.work[kBaseAngleCell319];
        r[4] = burst + 20;
        r[5] = 2 * burst + 10;
    }
}

}  // namespace

template <>
int CSpellOf<319>::Update(int f) {
    const int px = EnemySpotX(*this, SpellActorSlot(*this));
    const int py = EnemySpotY(*this, SpellActorSlot(*this));
    DrawVeil(*this, f, lastFrame - 10);
    const bool burst = FromFrame(f, 30) && (f - 30) % 4 == 0;
    if (burst) BurstNeedles319(*this, (f - 30) / 4, px, py);
    RecordPool(*this, 0, 6, kNeedleRecords319).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 30) return;
        BlendAdd(255);
        SpinDraw(*this, r[1], r[2], r[5] / 10.0, r[3] * kDegree, 0);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
    });
    if (burst) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
        PlayCue(*this, 2);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 320: two rings lock onto a card, then light, rays, sparks and a flash strike it ----

namespace {

constexpr int kSparkBase320 = 100;

void DrawStrike320(CSpell& s, int f, int x) {
    const int c = f - 38;
    BlendAdd(600 - 20 * c);
    SpinDraw(s, x, kCardCenterY, 0.4 + 0.08 * c, 0.06 * c, 0);
    BlendAdd(600 - 25 * c);
    SpinDraw(s, x, kCardCenterY, 0.3 + 0.1 * c, -0.06 * c, 0);
    const int fades[8] = {20, 25, 22, 30, 20, 25, 22, 30};
    Spoke spokes[8];
    for (int i = 0; i < 8; ++i) spokes[i] = {600 - fades[i] * c, kRays[i].angle, kRays[i].rate};
    DrawSpokeWheel(s, x, kCardCenterY, f, spokes, 2);
}

void DrawBloom320(const CSpell& s, int f, int x) {
    const int c = f - 38;
    const double scales[3] = {0.2 + 0.3 * c, 0.2 + 0.5 * c, 0.2 + 0.8 * c};
    const double angles[3] = {0.0, 0.0, 3.14};
    BlendAdd(255 - 8 * c);
    for (int g : {4, 1}) {
        for (int i = 0; i < 3; ++i) SpinDraw(s, x, kCardCenterY, scales[i], angles[i], g);
    }
    DrawScreenFlash(s, kBlendAdd, 120 - 8 * c, ScreenLayer::white, 1);
}

}  // namespace

template <>
int CSpellOf<320>::Update(int f) {
    constexpr SoundCue kCues320[] = {{30, 0}, {38, 1}, {38, 2}};
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 37)) {
        BlendNone();
        SpinDraw(*this, x, kCardCenterY, 5.2 - 0.6 * (f - 30), 0.04 * f, 1);
        SpinDraw(*this, x, kCardCenterY, 4.2 - 0.6 * (f - 30), -0.04 * f, 1);
    }
    if (FromFrame(f, 38)) DrawStrike320(*this, f, x);
    if (f == 38) {
        const RecordPool sparks(*this, kSparkBase320, kSparkStride, 300);
        for (int i = 0; i < 60; ++i) SpawnSpark(*this, sparks.At(i), x, kCardCenterY, 12, 3, 20, 15);
    }
    DrawSparks(*this, kSparkBase320, 300, 3);
    if (FromFrame(f, 38)) DrawBloom320(*this, f, x);
    return EndSpellFrame(*this, f, kCues320, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills313To320() {
    static constexpr SkillRow kRows[] = {
        {.id = 313,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 150,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 999999,
                    .element = kElementMystic,
                    .gaugeAfter = 4000},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell312_Graph0.png", "img/Spell_Spell312_Graph2.png",
                            "img/Spell_Spell308_Graph2.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/tm2_sonic004.wav", "wav/hit_p09.wav", "wav/バン.wav",
                            "wav/warp01.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<313>>},
        {.id = 314,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {-30},
                    .element = kElementCold,
                    .gaugeAfter = 3500},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell177_Graph0.png", "img/Spell_Spell314_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル15.wav", "wav/Kestrune-属性-水04.wav",
                            "wav/Kestrune-属性-水13.wav"}},
         .make = MakeSkill<CSpellOf<212>>},
        {.id = 315,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, -30},
                    .element = kElementNone,
                    .gaugeAfter = 3500},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell5_Graph0.png",
                            "img/Spell_Spell3_Graph13.png", "img/Spell_Spell67_Graph0.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/power04.wav", "wav/01.wav", "wav/00.wav",
                            "wav/power04.wav", "wav/Kestrune-属性-闇02.wav", "wav/warp01.wav", "wav/warp02.wav",
                            "wav/eco00_r.wav", "wav/Kestrune-属性-炎05.wav"}},
         .make = MakeSkill<CSpellOf<213>>},
        {.id = 316,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .magRate = -1280,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 999999,
                    .element = kElementNone,
                    .gaugeAfter = 500},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell4_Graph5.png",
                            "img/Spell_Spell73_Graph0.png", "img/Spell_Spell10_Graph1.png"},
                 .sounds = {"wav/00.wav", "wav/warp01.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<316>>},
        {.id = 317,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 135,
                    .attackScale = 100,
                    .damageScale = 350,
                    .hitValue = 999999,
                    .element = kElementSpirit,
                    .gaugeAfter = 2000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell31_Graph0.png", "img/Spell_Spell31_Graph1.png",
                            "img/Spell_Spell215_Graph3.png", "img/Spell_Spell67_Graph0.png",
                            "img/Spell_Spell133_Graph2.png"},
                 .sounds = {"wav/tm2_power000.wav", "wav/Kestrune-マジカル14.wav", "wav/tm2_laser000.wav",
                            "wav/cursor25.wav"}},
         .make = MakeSkill<CSpellOf<317>>},
        {.id = 318,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .magRate = 100,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 160,
                    .hitValue = 999999,
                    .element = kElementNone,
                    .gaugeAfter = 5000},
         .lastFrame = 210,
         .art = {.graphs = {"img/Spell_Spell10_Graph1.png", "img/Spell_Spell29_Graph1.png",
                            "img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png",
                            "img/Spell_Spell2_Graph0.png", "img/Spell_Spell16_Graph0.png"},
                 .sounds = {"wav/power32.wav", "wav/warp02.wav", "wav/Kestrune-マジカル30.wav"}},
         .make = MakeSkill<CSpellOf<318>>},
        {.id = 319,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 999999,
                    .element = kElementNone,
                    .gaugeAfter = 4000},
         .lastFrame = 160,
         .art = {.graphs = {"img/Spell_Spell68_Graph1.png", "img/Spell_Spell2_Graph0.png"},
                 .sounds = {"wav/cursor25.wav", "wav/chari15_a.wav", "wav/chari15_b.wav"}},
         .make = MakeSkill<CSpellOf<319>>},
        {.id = 320,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 999999,
                    .element = kElementMystic,
                    .gaugeAfter = 3000},
         .lastFrame = 76,
         .art = {.graphs = {"img/Spell_Spell46_Graph0.png", "img/Spell_Spell10_Graph0.png",
                            "img/Spell_Spell133_Graph2.png", "img/Spell_Spell3_Graph13.png",
                            "img/Spell_Spell46_Graph2.png"},
                 .sounds = {"wav/Kestrune-マジカル14.wav", "wav/tm2_slash003.wav", "wav/tm2_hit003.wav"}},
         .make = MakeSkill<CSpellOf<320>>},
    };
    return kRows;
}
