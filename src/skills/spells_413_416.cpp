// Skills 413 to 416: the tide caller's waves. Three self-strengthenings wash one, two or three layers of
// a wave across the darkened field; the fourth, an attack on the whole party, brings the three layers
// with a rain of rising streaks, a huge glow bearing down from above, turning rays, drifting puffs,
// falling embers and a closing white flash. None of them touches the battle itself.

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// ---- The wave layers all four share ----

namespace {

// One layer: from `first` it brightens by 15 a frame for forty frames, then fades by 10 a frame. Its
// first copy stands at (ax f + bx, ay f + by), the second one `trailX` across and `trailY` down behind it.
struct WaveLayer {
    int first;
    int ax, bx, ay, by;
    int trailX, trailY;
    double scale;
    double angle;
};
constexpr WaveLayer kWaveLayers[3] = {
    {.first = 30, .ax = 10, .bx = -60, .ay = -1, .by = 330, .trailX = 800, .trailY = 0, .scale = 1.0,
     .angle = 0.0},
    {.first = 40, .ax = -1, .bx = 540, .ay = 12, .by = -180, .trailX = 0, .trailY = 1200, .scale = 1.5,
     .angle = 1.5700000000000003},
    {.first = 50, .ax = 15, .bx = -550, .ay = 2, .by = -40, .trailX = 1600, .trailY = 0, .scale = 2.0,
     .angle = 0.0},
};

int WaveStrength(int f, int first) {
    const int peak = first + 40;
    return f < peak ? 15 * (f - first) : 255 - 10 * (f - peak);
}

// The first `layers` layers of the wave image graph[index].
void DrawWaves(const CSpell& s, int f, int layers, int index) {
    for (int i = 0; i < layers; ++i) {
        const WaveLayer& w = kWaveLayers[i];
        if (!FromFrame(f, w.first)) continue;
        const int x = w.ax * f + w.bx;
        const int y = w.ay * f + w.by;
        BlendAdd(WaveStrength(f, w.first));
        SpinDraw(s, x, y, w.scale, w.angle, index);
        SpinDraw(s, x - w.trailX, y - w.trailY, w.scale, w.angle, index);
    }
}

// A self-strengthening: the veil, its layers, and every sound it holds at once on frame 30.
int DrawWaveBuff(CSpell& s, int f, int layers) {
    DrawVeil(s, f, s.lastFrame - 10);
    DrawWaves(s, f, layers, 0);
    if (f == kSpellEffectStart) {
        for (int k = 0; k <= s.lastSound; ++k) PlayCue(s, k);
    }
    BlendNone();
    return LastFrame(f, s.lastFrame);
}

}  // namespace

template <>
int CSpellOf<413>::Update(int f) {
    return DrawWaveBuff(*this, f, 1);
}

template <>
int CSpellOf<414>::Update(int f) {
    return DrawWaveBuff(*this, f, 2);
}

template <>
int CSpellOf<415>::Update(int f) {
    return DrawWaveBuff(*this, f, 3);
}

// ---- 416: the tide breaks over the whole party ----

namespace {

// Rays: age, turning sense, degrees; one every third frame of 30 to 100, in record (f - 30) / 3.
constexpr int kRayStride416 = 3;
constexpr int kRayCount416 = 100;
// Puffs: age, x, vx, size in tenths, a field never used.
constexpr int kPuffBase416 = 500;
constexpr int kPuffStride416 = 5;
constexpr int kPuffCount416 = 20;
// Embers: age, x, y, vx, vy, image.
constexpr int kEmberBase416 = 3000;
constexpr int kEmberStride416 = 6;
constexpr int kEmberCount416 = 100;
constexpr int kFirstEmberCell416 = 10;
constexpr int kLastEmberCell416 = 15;
// Streaks: age, x, y, lower rise, upper rise, width, kind (3 is the wide one).
constexpr int kStreakBase416 = 4900;
constexpr int kStreakStride416 = 7;
constexpr int kStreakCount416 = 500;

// A streak takes the lowest free record; one whose age is drawn as 0 leaves it free for the next.
void SpawnStreak416(CSpell& s, int f) {
    const int i = FirstFreeRecord(s, kStreakBase416, kStreakStride416, kStreakCount416);
    if (i < 0) return;
    int32_t* r = PoolRecord(s, kStreakBase416, kStreakStride416, i);
    r[0] = PickRandom(10);
    r[1] = 320 + 3 * f - PickRandom(6 * f);
    r[2] = 480 - PickRandom(200);
    r[3] = 8 + PickRandom(8);
    r[4] = 17 + PickRandom(10);
    r[5] = 4 + PickRandom(4);
    const int wide = PickRandom(7);
    if (wide == 0) {
        r[6] = 3;
    } else {
        r[6] = 1 + PickRandom(1);
    }
}

// Streaks are never freed: past age 25 their blend has run out.
void DrawStreaks416(CSpell& s) {
    RecordPool(s, kStreakBase416, kStreakStride416, kStreakCount416).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - 10 * r[0]);
        const int width = r[6] == 3 ? 50 : r[5];
        DrawRisingStreak(s, r[1], r[2], width, r[4], r[3], r[0], 4);
        ++r[0];
    });
    BlendNone();
}

// The glow bearing down from above the top edge.
void DrawLooming416(const CSpell& s, int f) {
    const int d = f - 30;
    BlendAdd(1100 - 10 * d);
    SpinDraw(s, 320, -140, 3.5 + 0.04 * d, 0.0, 0);
    SpinDraw(s, 320, -800, 10 + 0.3 * d, 0.0, 0);
}

void SpawnRay416(CSpell& s, int f) {
    int32_t* r = RecordPool(s, 0, kRayStride416, kRayCount416).At((f - 30) / 3);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = NegatedOnRoll(1);
    r[2] = PickRandom(359);
}

// Rays brighten for twenty frames and fade for twenty; an older one stays where it is, undrawn.
void DrawRays416(CSpell& s) {
    RecordPool(s, 0, kRayStride416, kRayCount416).ForEachLive([&](int, int32_t* r) {
        const int p = r[0];
        if (p > 40) return;
        BlendAdd(p <= 20 ? 15 * p : 495 - 12 * p);
        SpinDraw(s, 320, -200, 1.4, DegreeAngle(r[2] + r[1] * p), 1);
        ++r[0];
    });
}

void SpawnPuff416(CSpell& s) {
    int32_t* r = RecordPool(s, kPuffBase416, kPuffStride416, kPuffCount416).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = 160 + PickRandom(320);
    const int rightward = PickRandom(1);
    const int speed = 1 + PickRandom(2);
    r[2] = rightward == 1 ? speed : -speed;
    r[3] = 8 + PickRandom(22);
}

// A puff's size is kept in tenths of its scale.
void DrawPuffs416(CSpell& s) {
    RecordPool(s, kPuffBase416, kPuffStride416, kPuffCount416).ForEachLive([&](int, int32_t* r) {
        BlendAdd(15 * r[0]);
        SpinDraw(s, r[1], 240, r[3] / 10.0 + 0.05 * r[0], 0.0, 3);
        ++r[0];
        r[1] += r[2];
    });
}

// All hundred embers start together above the top edge.
void SpawnEmbers416(CSpell& s) {
    const RecordPool pool(s, kEmberBase416, kEmberStride416, kEmberCount416);
    for (int i = 0; i < kEmberCount416; ++i) {
        int32_t* r = pool.At(i);
        r[0] = 1 + PickRandom(5);
        r[1] = 260 + PickRandom(120);
        r[2] = PickRandom(80) - 140;
        const int rightward = PickRandom(1);
        const int drift = PickRandom(2);
        r[3] = rightward == 1 ? drift : -drift;
        r[4] = -20 - PickRandom(50);
        r[5] = kFirstEmberCell416 + PickRandom(5);
    }
}

// Each ember: a halo, then its cell under a cyan tint; it falls a tenth of its speed a frame and turns
// to the next of six cells every fifth frame of its age.
void DrawEmbers416(CSpell& s, int f) {
    const int halo = f <= 119 ? 128 : 968 - 7 * f;
    const int core = f <= 119 ? 255 : 1815 - 13 * f;
    RecordPool(s, kEmberBase416, kEmberStride416, kEmberCount416).ForEachLive([&](int, int32_t* r) {
        BlendAdd(halo);
        SpinDraw(s, r[1], r[2], 1.0, 0.0, 16);
        TintByColourIndex(4);
        BlendAdd(core);
        SpinDraw(s, r[1], r[2], 0.8, 0.0, r[5]);
        SetDrawTint(255, 255, 255);
        ++r[0];
        r[1] += r[3];
        r[2] -= r[4] / 10;
        if (r[0] % 5 == 0) r[5] = r[5] == kLastEmberCell416 ? kFirstEmberCell416 : r[5] + 1;
    });
}

void DrawTideFlash416(const CSpell& s, int f) {
    if (InWindow(f, 120, 139)) WhiteFlash(s, 12 * (f - 120));
    if (InWindow(f, 140, 149)) WhiteFlash(s, 120 - 12 * (f - 140));
}

}  // namespace

template <>
int CSpellOf<416>::Update(int f) {
    constexpr SoundCue kCues416[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}, {30, 4}, {30, 5}, {30, 6}, {30, 8}};
    DrawVeil(*this, f, 140);
    if (InWindow(f, 30, 120)) {
        for (int k = 0; k < 6; ++k) SpawnStreak416(*this, f);
    }
    if (InWindow(f, 30, 149)) DrawStreaks416(*this);
    if (FromFrame(f, 30)) DrawLooming416(*this, f);
    const bool ray = EveryNth(f, 30, 100, 3);
    if (ray) SpawnRay416(*this, f);
    DrawRays416(*this);
    if (EveryNth(f, 30, 100, 5)) SpawnPuff416(*this);
    if (f < 140) DrawPuffs416(*this);
    if (f == 30) SpawnEmbers416(*this);
    DrawEmbers416(*this, f);
    DrawWaves(*this, f, 3, 2);
    DrawTideFlash416(*this, f);
    PlayCues(*this, f, kCues416);
    if (ray) PlayCue(*this, 7);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- The table ----

namespace {

constexpr SpellParams kWaveBuff = {.targetSide = SpellSide::ownSide,
                                   .scope = SpellScope::self,
                                   .hitValue = 999999,
                                   .hasAfterEffects = 1,
                                   .statMod = {0, 0, 25, 25},
                                   .gaugeAfter = 4000};

}  // namespace

std::span<const SkillRow> Skills413To416() {
    static constexpr SkillRow kRows[] = {
        {.id = 413,
         .params = kWaveBuff,
         .lastFrame = 90,
         // Graph 1 is loaded with the skill and never drawn.
         .art = {.graphs = {"img2/Spell_Spell413_Graph0.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/Kestrune-マジカル15.wav"}},
         .make = MakeSkill<CSpellOf<413>>},
        {.id = 414,
         .params = kWaveBuff,
         .lastFrame = 100,
         .art = {.graphs = {"img2/Spell_Spell413_Graph0.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/Kestrune-マジカル15.wav", "wav/eco00_r.wav"}},
         .make = MakeSkill<CSpellOf<414>>},
        {.id = 415,
         .params = kWaveBuff,
         .lastFrame = 110,
         .art = {.graphs = {"img2/Spell_Spell413_Graph0.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/Kestrune-マジカル15.wav", "wav/eco00_r.wav",
                            "wav/tm2_power000.wav"}},
         .make = MakeSkill<CSpellOf<415>>},
        {.id = 416,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 140,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 600,
                    .hitValue = 999999,
                    .element = kElementSpirit,
                    .gaugeAfter = 0},
         .lastFrame = 150,
         // Graph 5 is loaded and never drawn; 6 to 8 stay empty.
         .art = {.graphs = {"img/Spell_Spell56_Graph0.png", "img/Spell_Spell9_Graph5.png",
                            "img2/Spell_Spell413_Graph0.png", "img2/Spell_Spell416_Graph3.png",
                            "img/Spell_Spell3_Graph13.png", "img/Spell_Spell16_Graph1.png", SpellGap{3},
                            "img/Spell_Spell49_Graph3.png", SpellStrip{9, 0, 0, 40, 40, 6, 40, 0},
                            "img/Spell_Spell44_Graph1.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/power04.wav", "wav/eco00_r.wav",
                            "wav/tm2_power000.wav", "wav/Kestrune-属性-炎06.wav", "wav/Kestrune-マジカル13.wav",
                            "wav/風04.wav", "wav/tm2_laser000.wav", "wav/00.wav"}},
         .make = MakeSkill<CSpellOf<416>>},
    };
    return kRows;
}
