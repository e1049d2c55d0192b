// Skills 130 to 139: guards, gusts, mystic strikes and stars, shards, motes and a seal. None of them
// touches the battle itself.
#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/spell_art.h"
#include "skills/spell_groups.h"
#include "skills/spells_130_142.h"
#include "skills/spells_50_99.h"

namespace {

constexpr SpellParams kRow130 = {.targetSide = SpellSide::ownSide,
                                 .scope = SpellScope::self,
                                 .hitValue = 9999,
                                 .hasAfterEffects = 1,
                                 .statMod = {0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                 .gaugeAfter = 6000};
constexpr SpellParams kRow131 = {.targetSide = SpellSide::ownSide,
                                 .scope = SpellScope::all,
                                 .hitValue = 9999999,
                                 .hasAfterEffects = 1,
                                 .statMod = {0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                 .gaugeAfter = 5000};
constexpr SpellParams kRow132 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::allWithFalloff,
                                 .atkRate = 125,
                                 .defRate = 50,
                                 .attackScale = 100,
                                 .damageScale = 100,
                                 .hitValue = 9999999,
                                 .element = kElementWind,
                                 .gaugeAfter = 3800};
constexpr SpellParams kRow133 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::single,
                                 .magRate = 100,
                                 .mndRate = 70,
                                 .attackScale = 100,
                                 .damageScale = 200,
                                 .hitValue = 9999999,
                                 .element = kElementMystic,
                                 .gaugeAfter = 5000};
constexpr SpellParams kRow134 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::single,
                                 .magRate = 80,
                                 .mndRate = 100,
                                 .attackScale = 100,
                                 .damageScale = 250,
                                 .hitValue = 9999999,
                                 .element = kElementMystic,
                                 .gaugeAfter = 5000};
constexpr SpellParams kRow135 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::all,
                                 .magRate = 80,
                                 .attackScale = 100,
                                 .damageScale = 100,
                                 .hitValue = 9999999,
                                 .element = kElementMystic,
                                 .gaugeAfter = 3600};
constexpr SpellParams kRow136 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::all,
                                 .magRate = 100,
                                 .mndRate = 100,
                                 .attackScale = 100,
                                 .damageScale = 100,
                                 .hitValue = 9999999,
                                 .hasAfterEffects = 1,
                                 .statMod = {-50, -50, -50, -50, -50, 0, 0, 0, 0, 0, 0, 0},
                                 .element = kElementMystic,
                                 .gaugeAfter = 5000};
constexpr SpellParams kRow137 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::single,
                                 .atkRate = 100,
                                 .defRate = 50,
                                 .attackScale = 100,
                                 .damageScale = 120,
                                 .hitValue = 9999999,
                                 .gaugeAfter = 6500};
constexpr SpellParams kRow138 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::all,
                                 .magRate = 50,
                                 .mndRate = 50,
                                 .attackScale = 100,
                                 .damageScale = 100,
                                 .hitValue = 9999999,
                                 .hasAfterEffects = 1,
                                 .paralysis = 120,
                                 .gaugeAfter = 4000};
constexpr SpellParams kRow139 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::single,
                                 .hitValue = 9999999,
                                 .hasAfterEffects = 1,
                                 .silence = 200,
                                 .gaugeAfter = 4500};

}  // namespace

// ---- 130: the caster's shell closes ----

CSpell130::CSpell130(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 130, kRow130);
    LoadSpellGraphs(*this, {"img/Spell_Spell10_Graph0.png", "img/Spell_Spell29_Graph1.png"});
    LoadSpellSounds(*this, {"wav/tm2_coin000.wav", "wav/power33.wav"});
}

namespace {
// Rings closing from `from` by 0.1 a frame for 30 frames, then resting at `rest`.
struct Ring130 {
    int start;
    double from, rest;
};
constexpr Ring130 kRings130[3] = {{30, 4.0, 1.0}, {40, 4.3, 1.3}, {50, 4.6, 1.6}};
constexpr SoundCue kCues130[] = {{30, 0}, {40, 0}, {50, 0}, {60, 1}};
}  // namespace

int CSpell130::Update(int f) {
    const int x = EnemyTargetX(*this);
    const int y = EnemyTargetY(*this);
    DrawVeil(*this, f, kLastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(255);
        for (const Ring130& ring : kRings130) {
            if (!FromFrame(f, ring.start)) continue;
            const double scale = f <= ring.start + 29 ? ring.from - 0.1 * (f - ring.start) : ring.rest;
            SpinDraw(*this, x, y, scale, 0.0, 0);
        }
    }
    return EndSpellFrame(*this, f, kCues130, kLastFrame);
}

// ---- 131: a tide wall over every enemy ----

CSpell131::CSpell131(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 131, kRow131);
    LoadSpellGraphs(*this, {"img/Spell_Spell131_Graph0.png", "img/Spell_Spell130_Graph1.png"});
    LoadSpellSounds(*this, {"wav/power34.wav", "wav/Kestrune-マジカル08.wav", "wav/Kestrune-マジカル13.wav",
                            "wav/power32.wav"});
}

namespace {
constexpr SoundCue kCues131[] = {{30, 0}, {30, 1}, {30, 2}, {80, 3}};
}

int CSpell131::Update(int f) {
    DrawVeil(*this, f, kLastFrame - 10);
    for (int i = 0; i < 4; ++i) {
        if (EnemySlotEmpty(*this, i)) continue;
        const int x = EnemySpotX(*this, i);
        const int y = EnemySpotY(*this, i);
        if (InWindow(f, 30, 79)) {
            BlendAdd(255);
            SpinDraw(*this, x, y, 5.4 - 0.1 * (f - 30), 0.2 * f, 1);
            SpinDraw(*this, x, y, 6.8 - 0.125 * (f - 30), -0.13 * f, 1);
        } else if (InWindow(f, 80, 109)) {
            BlendAlpha(2750 - 25 * f);
            SpinDraw(*this, x, y, 1, 0.0, 0);
            BlendAdd(550 - 5 * f);
            SpinDraw(*this, x, y, 1 + 0.06 * (f - 80), 0.0, 0);
        }
    }
    if (FromFrame(f, 80)) DrawScreenFlash(*this, kBlendAdd, 740 - 8 * f, ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues131, kLastFrame);
}

// ---- 132: a gust sweeping the front row ----

CSpell132::CSpell132(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 132, kRow132);
    LoadSpellGraphs(*this, {"img/Spell_Spell74_Graph4.png", "img/Spell_Spell74_Graph2.png",
                            "img/Spell_Spell46_Graph2.png"});
    LoadSpellSounds(*this,
                    {"wav/tm2_sonic001.wav", "wav/warp01.wav", "wav/tm2_hit000.wav", "wav/tm2_hit001.wav"});
}

namespace {

struct Sweep132 {
    int start, rate, y;
};
constexpr Sweep132 kSweeps132[3] = {{30, 78, 406}, {39, 60, 440}, {45, 78, 396}};
constexpr int kWaves132[3] = {32, 42, 47};
constexpr SoundCue kCues132[] = {{25, 1}, {30, 0}, {32, 2}, {42, 3}, {47, 2}};

void SpawnImpact132(CSpell& s, int f) {
    for (int w = 0; w < 3; ++w) {
        const int k = f - kWaves132[w];
        if (k < 0 || k > 3 || !SpellFrontSlotOccupied(s, k)) continue;
        int32_t* r = RecordPool(s, 0, 3, 20).At(4 * w + k);
        r[0] = 1;
        const int right = PickRandom(50);
        const int left = PickRandom(100);
        r[1] = CardCenterX(k) + right - left;
        const int down = PickRandom(50);
        const int up = PickRandom(100);
        r[2] = 406 + down - up;
    }
}

}  // namespace

int CSpell132::Update(int f) {
    DrawVeil(*this, f, kLastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(155);
        for (const Sweep132& sw : kSweeps132) {
            if (FromFrame(f, sw.start)) SpinDraw(*this, sw.rate * (f - sw.start) - 100, sw.y, 1, 0.0, 0);
        }
    }
    SpawnImpact132(*this, f);
    RecordPool(*this, 0, 3, 20).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        BlendAdd(240 - 16 * a);
        SpinDraw(*this, r[1], r[2] + 8, 0.4 + 0.08 * a, 0.1 * a, 1);
        BlendAdd(300 - 20 * a);
        SpinDraw(*this, r[1], r[2] + 8, 0.3 + 0.1 * a, -0.1 * a, 1);
        BlendAdd(240 - 30 * a);
        SpinDraw(*this, r[1], r[2] + 8, 0.2 + 0.16 * a, 0.0, 2);
        ++r[0];
    });
    return EndSpellFrame(*this, f, kCues132, kLastFrame);
}

// ---- 133: a mystic strike on one member ----

CSpell133::CSpell133(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 133, kRow133);
    LoadSpellGraphs(*this, {"img/Spell_Spell46_Graph0.png", "img/Spell_Spell10_Graph0.png",
                            "img/Spell_Spell133_Graph2.png"});
    LoadSpellSounds(*this, {"wav/Kestrune-マジカル14.wav", "wav/tm2_power001.wav", "wav/tm2r_bom27_a.wav",
                            "wav/tm2_slash003.wav", "wav/バン.wav"});
}

namespace {

struct Blade133 {
    int fade;  // add 600 - fade b
    double angle, rate;
};
constexpr Blade133 kBlades133[8] = {{20, 2.0933333333333337, 0.02},  {25, 5.233333333333334, -0.02},
                                    {22, 3.1400000000000006, 0.024}, {30, 0.6977777777777778, -0.028},
                                    {20, 3.3144444444444447, -0.03}, {25, 4.535555555555556, -0.02},
                                    {22, 1.5700000000000003, 0.024}, {30, 5.582222222222223, 0.02}};
constexpr SoundCue kCues133[] = {{30, 0}, {38, 1}, {38, 2}, {38, 3}, {38, 4}};

}  // namespace

int CSpell133::Update(int f) {
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, kLastFrame - 10);
    if (InWindow(f, 30, 37)) {
        SetBlendMode(kBlendNone, 100 + 20 * (f - 30));
        SpinDraw(*this, x, 406, 5.2 - 0.6 * (f - 30), 0.0, 1);
    }
    if (FromFrame(f, 38)) {
        const int b = f - 38;
        BlendAdd(600 - 20 * b);
        SpinDraw(*this, x, 406, 0.4 + 0.08 * b, 0.06 * b, 0);
        BlendAdd(600 - 25 * b);
        SpinDraw(*this, x, 406, 0.3 + 0.1 * b, -0.06 * b, 0);
        for (const Blade133& bl : kBlades133) {
            BlendAdd(600 - bl.fade * b);
            SpinDraw(*this, x, 406, 1, bl.angle + bl.rate * f, 2);
        }
        DrawScreenFlash(*this, kBlendAdd, 424 - 8 * f, ScreenLayer::white, 1);
    }
    return EndSpellFrame(*this, f, kCues133, kLastFrame);
}

// ---- 134: gates above and below one member, then three blasts ----

CSpell134::CSpell134(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 134, kRow134);
    LoadSpell56Art(*this);
}

int CSpell134::Update(int f) {
    DrawTwinStarStrike(*this, f, TargetCardX(*this), kCardCenterY);
    return LastFrame(f, kLastFrame);
}

// ---- 135: falling stars and a central blast ----

CSpell135::CSpell135(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 135, kRow135);
    LoadSpell57Art(*this);
}

namespace {

constexpr SoundCue kCues135[] = {{30, 0}, {110, 3}, {110, 4}};

}  // namespace

int CSpell135::Update(int f) {
    DrawGlintVeil(*this, f);
    const RecordPool stars(*this, 0, 3, 20);
    const bool starFrame = InWindow(f, 30, 119) && f % 8 == 0;
    if (starFrame) {
        int32_t* r = stars.At((f - 30) / 8);
        r[0] = 1;
        r[1] = 80 + PickRandom(480);
        r[2] = 40 + PickRandom(280);
        PlayCue(*this, 1);
        PlayCue(*this, 2);
    }
    stars.ForEachLive([&](int, int32_t* r) { DrawGlint(*this, r); });
    DrawGlintBlast(*this, f);
    return EndSpellFrame(*this, f, kCues135, kLastFrame);
}

// ---- 136: rings that swell and collapse ----

CSpell136::CSpell136(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 136, kRow136);
    LoadSpell58Art(*this);
}

namespace {

// Rings 0..2: from `start`, scale w / 200 turned by turn x f, then w += peak - f (they swell, shrink
// through 0 and come back mirrored).
struct Swell136 {
    int start, peak;
    double turn;
};
constexpr Swell136 kSwells136[3] = {{30, 70, 0.1}, {50, 80, -0.1}, {70, 90, 0.1}};
constexpr SoundCue kCues136[] = {{30, 0}, {50, 0}, {70, 0}, {30, 1}, {90, 2}, {90, 3}};

}  // namespace

int CSpell136::Update(int f) {
    DrawVeil(*this, f, kLastFrame - 10);
    if (FromFrame(f, 30)) BlendAdd(255);
    for (int k = 0; k < 3; ++k) {
        if (!FromFrame(f, kSwells136[k].start)) continue;
        SpinDraw(*this, 320, 180, work[k] / 200.0, kSwells136[k].turn * f, 0);
        work[k] += kSwells136[k].peak - f;
    }
    if (FromFrame(f, 90)) {
        SpinDraw(*this, 320, 180, work[3] / 200.0, -0.1 * f, 1);
        SpinDraw(*this, 320, 180, work[3] / 300.0, 0.14 * f, 1);
        work[3] += f - 90;
    }
    if (InWindow(f, 130, 149)) WhiteFlash(*this, 15 + 12 * (f - 130));
    return EndSpellFrame(*this, f, kCues136, kLastFrame);
}

// ---- 137: a falling blade and a spray of shards ----

CSpell137::CSpell137(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 137, kRow137);
    LoadSpellGraphs(*this, {"img/Spell_Spell74_Graph0.png", "img/Spell_Spell6_Graph1.png",
                            "img/Spell_Spell74_Graph2.png"});
    LoadSpellSounds(*this, {"wav/tm2_sonic001.wav", "wav/tm2_sonic005.wav", "wav/tm2_slash003.wav"});
}

namespace {

constexpr SoundCue kCues137[] = {{30, 0}, {30, 1}, {50, 2}};

// Shards of 8 ints (x, vx, y, vy, size, growth, spin, life); no age, never retired.
void SpawnShards137(CSpell& s, int x) {
    for (int i = 0; i < 30; ++i) {
        int32_t* r = &s.work[8 * i];
        r[0] = x;
        r[1] = 3 + PickRandom(3);
        if (PickRandom(1) == 1) r[1] = -r[1];
        r[2] = 406;
        const int speed = 3 + PickRandom(3);
        const int level = PickRandom(1) - 1;  // 0 for about half the shards: they fly level
        r[3] = speed * level;
        if (PickRandom(1) == 1) r[3] = -r[3];
        r[4] = 10 + PickRandom(10);
        r[5] = 1 + PickRandom(4);
        r[6] = PickRandom(1) == 1 ? -1 : 1;
        r[7] = 20 + PickRandom(30);
    }
}

}  // namespace

int CSpell137::Update(int f) {
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, kLastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(255);
        SpinDraw(*this, x, 30 * (f - 30) - 206, 1.3, 1.57, 0);
    }
    if (FromFrame(f, 50)) {
        const int b = f - 50;
        BlendAdd(600 - 30 * b);
        SpinDraw(*this, x, 406, 0.8 + 0.07 * b, 0.1 * b, 2);
        SpinDraw(*this, x, 406, 0.6 + 0.1 * b, -0.1 * b, 2);
        if (f == 50) SpawnShards137(*this, x);
        for (int i = 0; i < 30; ++i) {
            int32_t* r = &work[8 * i];
            BlendAdd(6 * r[7]);
            SpinDraw(*this, r[0], r[2], r[4] / 100.0, (f - 80) * r[6] * 3.14 / 36, 1);
            r[0] += r[1];
            r[2] += r[3];
            r[4] += r[5];
            --r[7];
        }
        BlendNone();
        DrawScreenFlash(*this, kBlendAdd, 120 - 8 * (f - 50), ScreenLayer::white, 1);
    }
    return EndSpellFrame(*this, f, kCues137, kLastFrame);
}

// ---- 138: numbing motes and sparks ----

CSpell138::CSpell138(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 138, kRow138);
    LoadSpellGraphs(*this, {"img/Spell_Spell113_Graph0.png", "img/Spell_Spell77_Graph3.png"});
    LoadSpellSounds(*this, {"wav/Kestrune-属性-闇02.wav", "wav/Kestrune-マジカル15.wav", "wav/noise19.wav"});
}

namespace {
constexpr int kSparkBase138 = 5000;
constexpr SoundCue kCues138[] = {{30, 0}, {30, 1}, {30, 2}};
}  // namespace

int CSpell138::Update(int f) {
    DrawVeil(*this, f, kLastFrame - 10);
    if (InWindow(f, 30, 79)) SpawnMist(*this, 0, 1000, 3);
    DrawMist(*this, 0, 1000, 0);
    if (InWindow(f, 30, 118) && f % 3 == 0) SpawnTwinkle(*this, kSparkBase138, 200, f - 30, {});
    DrawTwinkles(*this, kSparkBase138, 200, 1);
    return EndSpellFrame(*this, f, kCues138, kLastFrame);
}

// ---- 139: a seal on one member ----

CSpell139::CSpell139(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 139, kRow139);
    LoadSpellGraphs(*this, {"img/Spell_Spell139_Graph0.png", "img/Spell_Spell10_Graph0.png"});
    LoadSpellSounds(*this, {"wav/warp01.wav", "wav/warp02.wav", "wav/tm2_metalhit000.wav"});
}

namespace {
constexpr SoundCue kCues139[] = {{30, 0}, {30, 1}, {60, 2}};
}

int CSpell139::Update(int f) {
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, kLastFrame - 10);
    if (InWindow(f, 30, 59)) {
        const int b = f - 30;
        BlendAdd(60 + 3 * b);
        SpinDraw(*this, x, 406, 1.9 - 0.03 * b, 6.28 * b / 30, 0);
        BlendNone();
    }
    if (InWindow(f, 60, 89)) {
        const int b = f - 60;
        BlendAdd(400 - 30 * b);
        SpinDraw(*this, x, 406, 1.5 + 0.1 * b, 0.0, 1);
        BlendAdd(600 - 20 * b);
        SpinDraw(*this, x, 406, 1, 0.0, 0);
        BlendNone();
    }
    return EndSpellFrame(*this, f, kCues139, kLastFrame);
}

CSpell* MakeSpells130To139(int id, CBattle* battle) {
    switch (id) {
        case 130:
            return new CSpell130(battle);
        case 131:
            return new CSpell131(battle);
        case 132:
            return new CSpell132(battle);
        case 133:
            return new CSpell133(battle);
        case 134:
            return new CSpell134(battle);
        case 135:
            return new CSpell135(battle);
        case 136:
            return new CSpell136(battle);
        case 137:
            return new CSpell137(battle);
        case 138:
            return new CSpell138(battle);
        case 139:
            return new CSpell139(battle);
        default:
            return nullptr;
    }
}
