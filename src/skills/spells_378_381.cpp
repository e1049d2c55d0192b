// Skills 378 to 381: one boss family's four attacks on the whole front row. Streaks of light run round
// the edges of the screen, flares at the left fire beams across it, three charge points gather and
// shoot, and four streaks fall across the screen strewing light and dark sparks. None of them touches
// the battle itself: damage and lowered stats come after the animation.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// ---- 378: twelve streaks run along the four edges of the screen ----

namespace {

// Streaks: age, x, y, dx, dy, angle in degrees, size.
constexpr int kStreakStride378 = 7;
constexpr int kStreakCount378 = 20;

// One edge's three streaks: where they start, which way they run (along x or y, with the sign), and the
// offsets their record number k brings to the speed and size draws.
struct EdgeRun {
    int x, y;
    bool alongX;
    int sign;
    int speedOffset;  // speed PickRandom(10) (k + speedOffset) + 15
    int angle;
    int sizeOffset;  // size PickRandom(5) (k + sizeOffset) + 4
};
// Along the bottom to the right, up the right edge, along the top to the left, down the left edge.
constexpr EdgeRun kEdgeRuns378[4] = {
    {.x = -200, .y = 480, .alongX = true, .sign = 1, .speedOffset = 2, .angle = 0, .sizeOffset = 1},
    {.x = 640, .y = 680, .alongX = false, .sign = -1, .speedOffset = 0, .angle = 270, .sizeOffset = 0},
    {.x = 840, .y = 0, .alongX = true, .sign = -1, .speedOffset = -4, .angle = 180, .sizeOffset = -3},
    {.x = 0, .y = -200, .alongX = false, .sign = 1, .speedOffset = -7, .angle = 90, .sizeOffset = -6},
};

// Records 0 to 11 are written outright, whatever they held: the speed is drawn before the size.
void SpawnEdgeStreaks378(CSpell& s) {
    const RecordPool pool(s, 0, kStreakStride378, kStreakCount378);
    for (int k = 0; k < 12; ++k) {
        const EdgeRun& run = kEdgeRuns378[k / 3];
        int32_t* r = pool.At(k);
        const int speed = PickRandom(10) * (k + run.speedOffset) + 15;
        const int size = PickRandom(5) * (k + run.sizeOffset) + 4;
        r[0] = 1;
        r[1] = run.x;
        r[2] = run.y;
        r[3] = run.alongX ? run.sign * speed : 0;
        r[4] = run.alongX ? 0 : run.sign * speed;
        r[5] = run.angle;
        r[6] = size;
    }
}

void DrawEdgeStreaks378(CSpell& s) {
    RecordPool(s, 0, kStreakStride378, kStreakCount378).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - 4 * r[0]);
        // The age counts in whole fifths before the streak's size is read in tenths.
        SpinDraw(s, r[1], r[2], (r[6] + r[0] / 5) / 10.0, DegreeAngle(r[5]), 0);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
    });
}

}  // namespace

template <>
int CSpellOf<378>::Update(int f) {
    constexpr SoundCue kCues378[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};
    DrawVeil(*this, f, 90);
    if (f == 30) SpawnEdgeStreaks378(*this);
    DrawEdgeStreaks378(*this);
    return EndSpellFrame(*this, f, kCues378, lastFrame);
}

// ---- 379: flares appear at the left and fire beams across the screen ----

namespace {

// Flares: age, x, y.
constexpr int kFlareStride379 = 3;
constexpr int kFlareCount379 = 10;

void SpawnFlare379(CSpell& s) {
    int32_t* r = RecordPool(s, 0, kFlareStride379, kFlareCount379).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = 140 - PickRandom(80);
    r[2] = 360 - PickRandom(240);
}

// Each flare swells where it lit, a band across its row fades, and its beam runs right 120 px a frame.
void DrawFlares379(CSpell& s) {
    RecordPool(s, 0, kFlareStride379, kFlareCount379).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        const int head = r[1] + 120 * age;
        BlendAdd(600 - 48 * age);
        SpinDraw(s, r[1], r[2], 0.75 * age + 0.5, 1.57, 3);
        BlendAdd(600 - 60 * age);
        SpinDraw(s, 320, r[2], 4 - 0.3 * age, 0.0, 5);
        BlendAdd(255);
        SetDrawTint(128, 128, 255);
        SpinDraw(s, head, r[2], 2.5, 0.0, 2);
        SetDrawTint(255, 255, 255);
        BlendAdd(96);
        SpinDraw(s, head, r[2], 5, 0.0, 4);
        ++r[0];
    });
}

}  // namespace

template <>
int CSpellOf<379>::Update(int f) {
    constexpr SoundCue kFlareCues379[] = {{0, 0}, {0, 1}, {0, 2}};
    DrawVeil(*this, f, 80);
    // Every fourth frame of 30 to 60, from 32: eight flares.
    const bool lights = InWindow(f, 30, 60) && f % 4 == 0;
    if (lights) SpawnFlare379(*this);
    DrawFlares379(*this);
    if (lights) PlayCues(*this, 0, kFlareCues379);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 380: three charge points each gather and fire four shots: 252's animation ----

template <>
int CSpellOf<252>::Update(int f);

// ---- 381: four streaks fall across the screen, strewing light and dark sparks: 251's animation ----

template <>
int CSpellOf<251>::Update(int f);

// ---- The table ----

std::span<const SkillRow> Skills378To381() {
    static constexpr SkillRow kRows[] = {
        {.id = 378,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 70,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {-50, 0, -50},
                    .element = kElementSpirit,
                    .gaugeAfter = 2000},
         .lastFrame = 100,
         // Graph 1 is loaded with the skill and never drawn.
         .art = {.graphs = {"img/Spell_Spell378_Graph0.png", "img/Spell_Spell23_Graph0.png"},
                 .sounds = {"wav/Kestrune-マジカル06.wav", "wav/tm2_power001.wav", "wav/warp01.wav",
                            "wav/power36.wav"}},
         .make = MakeSkill<CSpellOf<378>>},
        {.id = 379,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 9999999,
                    .element = kElementWind,
                    .gaugeAfter = 4000},
         .lastFrame = 90,
         // Graphs 0 and 1 are loaded with the skill and never drawn.
         .art = {.graphs = {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell329_Graph0.png",
                            "img/Spell_Spell342_Graph1.png", "img/Spell_Spell25_Graph1.png",
                            "img/Spell_Spell3_Graph13.png", "img/Spell_Spell8_Graph0.png"},
                 .sounds = {"wav/shoot08.wav", "wav/gun11_r.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<379>>},
        {.id = 380,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 250,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementWind,
                    .gaugeAfter = 2500},
         .lastFrame = 160,
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png",
                            "img/Spell_Spell3_Graph13.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/tm2_laser000.wav",
                            "wav/tm2_laser002.wav"}},
         .make = MakeSkill<CSpellOf<252>>},
        {.id = 381,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 100,
                    .statMod = {0, 0, 0, 0, -40},
                    .element = kElementSpirit,
                    .gaugeAfter = 2000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png",
                            "img/Spell_Spell381_Graph2.png", "img/Spell_Spell10_Graph1.png"},
                 .sounds = {"wav/tm2_laser000.wav", "wav/tm2_laser002.wav", "wav/noise21.wav",
                            "wav/Kestrune-属性-闇01.wav"}},
         .make = MakeSkill<CSpellOf<251>>},
    };
    return kRows;
}
