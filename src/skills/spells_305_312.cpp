// Enemy skills 305 to 312: a light bursting into rising pieces, a light bursting on one card, a guarding
// glow with stars, rays and drops from a spinning light, sparks turning into flowers that also wipe the
// enemies' lowered modifiers, glowing arcs with corner rays, a closing circle with a red spiral, and
// seven orbs firing bolts under coloured streams.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// A quarter turn as the skills write it: 3.14 / 2.
constexpr double kQuarterTurn = 1.5700000000000003;

// A point `radius` px from (cx, cy) along `degrees`, each coordinate truncated.
int RingX(int degrees, int radius, int cx) {
    return static_cast<int>(std::cos(degrees * kDegree) * radius + cx);
}
int RingY(int degrees, int radius, int cy) {
    return static_cast<int>(std::sin(degrees * kDegree) * radius + cy);
}

// The falling light of 305 and 306: it sinks 3 px a frame from `top` for forty frames and rests on
// (x, y) until frame 89; from 70 two flares of graph `flare` swell on it, one starting five frames later.
void DrawDescendingLight(const CSpell& s, int f, int x, int top, int y, int light, int copies, int flare) {
    if (InWindow(f, 30, 89)) {
        BlendAdd(8 * (f - 30));
        const int ly = f <= 69 ? top + 3 * (f - 30) : y;
        for (int k = 0; k < copies; ++k) SpinDraw(s, x, ly, 1.0, 0.0, light);
    }
    for (int start : {70, 75}) {
        if (!InWindow(f, start, start + 20)) continue;
        BlendAdd(255 - 20 * (f - start));
        SpinDraw(s, x, y, (f - start) + 1.0, 0.0, flare);
    }
}

}  // namespace

// ---- 305: a light falls to the centre and bursts; pieces rise from below and settle ----

namespace {

struct RisingPiece {
    int graph;
    int start;
    int x;
    int y0;  // where it is thrown from, below the screen
    int y;   // where it settles five frames later
};

constexpr RisingPiece kPieces305[] = {
    {.graph = 0, .start = 90, .x = 320, .y0 = 720, .y = 280},
    {.graph = 1, .start = 93, .x = 400, .y0 = 720, .y = 320},
    {.graph = 2, .start = 96, .x = 240, .y0 = 840, .y = 440},
    {.graph = 1, .start = 99, .x = 460, .y0 = 760, .y = 360},
    {.graph = 2, .start = 102, .x = 180, .y0 = 750, .y = 350},
    {.graph = 1, .start = 105, .x = 520, .y0 = 800, .y = 400},
    {.graph = 2, .start = 108, .x = 120, .y0 = 750, .y = 370},
    {.graph = 1, .start = 111, .x = 580, .y0 = 740, .y = 340},
    {.graph = 2, .start = 114, .x = 60, .y0 = 820, .y = 420},
};

constexpr SoundCue kCues305[] = {
    {30, 0},  {70, 1},  {90, 2},  {90, 3},  {93, 2},  {93, 3},  {96, 2},  {96, 3},  {99, 2},  {99, 3},
    {102, 2}, {102, 3}, {105, 2}, {105, 3}, {108, 2}, {108, 3}, {111, 2}, {111, 3}, {114, 2}, {114, 3},
};

}  // namespace

template <>
int CSpellOf<305>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawDescendingLight(*this, f, 320, 120, 240, 3, 1, 6);
    // The pieces share one fading alpha, set on every call, even before anything is drawn.
    BlendAlpha(512 - 12 * (f - 90));
    if (FromFrame(f, 90)) {
        for (const RisingPiece& p : kPieces305) {
            if (f < p.start) continue;
            const int y = f <= p.start + 4 ? p.y0 - 80 * (f - p.start) : p.y;
            SpinDraw(*this, p.x, y, 1.0, 0.0, p.graph);
        }
        const int d = f - 90;
        BlendAdd(255 - 6 * d);
        SpinDraw(*this, 320, 240, 0.8 * d + 0.2, 0.0, 4);
        SpinDraw(*this, 320, 240, 1.2 * d + 0.2, 0.0, 4);
        SpinDraw(*this, 320, 240, 5.0 - 0.12 * d, kQuarterTurn, 5);
    }
    return EndSpellFrame(*this, f, kCues305, lastFrame);
}

// ---- 306: a light falls on one card and bursts into sparks ----

template <>
int CSpellOf<306>::Update(int f) {
    constexpr SoundCue kCues306[] = {{30, 0}, {90, 1}, {90, 2}};
    const int x = TargetCardX(*this);
    const int y = kCardCenterY;
    DrawVeil(*this, f, lastFrame - 10);
    DrawDescendingLight(*this, f, x, 286, y, 0, 2, 0);
    const int d = f - 90;
    if (FromFrame(f, 90)) {
        BlendAdd(200 - 12 * d);
        SpinDraw(*this, x, y, 5.0 - 0.1 * d, kQuarterTurn, 1);
        BlendAdd(300 - 12 * d);
        SpinDraw(*this, x, y, 0.14 * d + 0.8, 0.07 * d, 2);
        BlendAdd(300 - 12 * d);
        SpinDraw(*this, x, y, 0.15 * d + 1.0, -0.07 * d, 2);
    }
    if (f == 90) {
        for (int i = 0; i < 60; ++i)
            SpawnSpark(*this, PoolRecord(*this, 0, kSparkStride, i), x, y, 12, 2, 20, 15);
    }
    DrawSparks(*this, 0, 300, 0);
    if (FromFrame(f, 90)) {
        BlendAdd(300 - 10 * d);
        SpinDraw(*this, x, y, 0.03 * d + 1.0, 0.0, 3);
        BlendAdd(300 - 20 * d);
        SpinDraw(*this, x, y, 0.1 * d + 1.0, 0.0, 3);
    }
    return EndSpellFrame(*this, f, kCues306, lastFrame);
}

// ---- 307: a guarding glow with flickering stars ----

namespace {

// Star records: age, x, y, a spare cell kept at 0, angle in degrees, growth, fade.
constexpr int kStarStride307 = 7;

void SpawnStar307(int32_t* r, int ex, int ey) {
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = ex - 100 + PickRandom(200);
    r[2] = ey - 100 + PickRandom(200);
    r[3] = 0;
    r[4] = PickRandom(359);
    r[5] = PickRandom(13) + 2;
    r[6] = PickRandom(15) + 15;
}

// Stars stand still and vanish at age 20.
void DrawStars307(CSpell& s) {
    const RecordPool stars(s, 0, kStarStride307, 300);
    stars.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 19) return;
        BlendAdd(250 - r[0] * r[6]);
        const double scale = (r[0] * r[5]) / 100.0 + 0.15;
        SpinDraw(s, r[1], r[2], scale, DegreeAngle(r[4]), 1);
        SpinDraw(s, r[1], r[2], scale, DegreeAngle(r[4]), 1);
        r[0] += 1;
    });
}

}  // namespace

template <>
int CSpellOf<307>::Update(int f) {
    constexpr SoundCue kCues307[] = {{30, 0}, {30, 1}, {30, 2}, {40, 1}, {40, 2},
                                     {50, 1}, {50, 2}, {60, 1}, {60, 2}};
    // The glow sits on the enemy the target slot names, which its users set to 0, not on the caster.
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(3 * (f - 30));
        SpinDraw(*this, ex, ey, 0.2 * (f - 30) + 1.0, 0.0, 0);
        if (f <= 77 && f % 2 == 0) SpawnStar307(PoolRecord(*this, 0, kStarStride307, f - 30), ex, ey);
    }
    DrawStars307(*this);
    return EndSpellFrame(*this, f, kCues307, lastFrame);
}

// ---- 308: Lioren's wheels of coloured sparks, cast by an enemy ----

template <>
int CSpellOf<308>::Update(int f) {
    // Its tint is put back once, after the spatter.
    DrawColourWheels(*this, f, false);
    return LastFrame(f, lastFrame);
}

// ---- 309: sparks fly out and bloom into flowers; the enemies shake off their lowered modifiers ----

namespace {

// Sparks: age, x, y, speed, angle in degrees.
constexpr int kSparkStride309 = 5;

void DrawBlooms309(CSpell& s) {
    RecordPool(s, 0, kSparkStride309, 30).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        BlendAdd(age >= 30 ? 30 * age : 12 * age);
        SpinDraw(s, r[1], r[2], 0.5, 0.0, 0);
        SpinDraw(s, r[1], r[2], 0.5, 0.0, 0);
        if (age >= 30) {
            BlendAdd(6 * (age - 30));
            SpinDraw(s, r[1], r[2], 0.02 * (age - 30) + 0.3, 0.1 * age, 1);
            BlendAdd(10 * (age - 30));
            SpinDraw(s, r[1], r[2], 0.05 * (age - 30) + 0.3, DegreeAngle(r[4] - 45), 2);
        }
        r[0] += 1;
        if (age <= 17) {
            PolarStep(r[1], r[2], r[4], r[3]);
            r[3] -= 1;
        }
    });
}

}  // namespace

template <>
int CSpellOf<309>::Update(int f) {
    constexpr SoundCue kCues309[] = {{30, 0}, {30, 1}, {50, 2}, {50, 3}};
    DrawVeil(*this, f, lastFrame - 10);
    if (f == 30) {
        for (int i = 0; i < 30; ++i) {
            int32_t* r = PoolRecord(*this, 0, kSparkStride309, i);
            r[0] = 1;
            r[1] = 320;
            r[2] = 240;
            r[3] = 18;
            r[4] = PickRandom(359);
        }
    }
    DrawBlooms309(*this);
    if (FromFrame(f, 50)) {
        const int d = f - 50;
        BlendAdd(10 * d);
        for (double grow : {0.05, 0.1, 0.15}) SpinDraw(*this, 320, 240, grow * d + 0.1, 0.1 * f, 3);
    }
    if (FromFrame(f, 70)) DrawScreenFlash(*this, kBlendAdd, 12 * (f - 70), ScreenLayer::white, 1);
    PlayCues(*this, f, kCues309);
    BlendNone();
    // The wipe reaches the first three slots only; the raise itself comes after, from the modifiers.
    if (f == lastFrame) {
        for (int slot = 0; slot < 3; ++slot) {
            if (!EnemySlotEmpty(*this, slot)) ClearLoweredEnemyBuffs(*this, slot, 6);
        }
    }
    return LastFrame(f, lastFrame);
}

// ---- 310: two glowing arcs unroll while the top corners throw red rays: 238's animation ----

template <>
int CSpellOf<238>::Update(int f);

// ---- 311: a circle of images closes in while red sparks spiral outwards ----

namespace {

// Circle: age, x, y, angle in degrees, speed, kind. Spiral: age, x, y, angle in degrees, speed, turn.
constexpr int kStride311 = 6;
constexpr int kSpiralBase311 = 1000;

void SpawnCircle311(CSpell& s) {
    for (int i = 0; i < 36; ++i) {
        int32_t* r = PoolRecord(s, 0, kStride311, i);
        const int kind = i < 18 ? 0 : 1;
        r[0] = 1;
        r[1] = RingX(20 * i, 60, 320);
        r[2] = RingY(20 * i, 60, 240);
        r[3] = kind == 0 ? 20 * i - 90 : 20 * i + 90;
        r[4] = 0;
        r[5] = kind;
    }
}

// Kind 0 shrinks from scale 5, kind 1 from 0.5; past 0 they are drawn at negative scales as they come.
void DrawCircle311(CSpell& s, int f) {
    RecordPool(s, 0, kStride311, 144).ForEachLive([&](int, int32_t* r) {
        BlendAdd(2000 - 20 * f);
        if (r[5] == 0) {
            SpinDraw(s, r[1], r[2], 5.0 - 0.1 * r[0], DegreeAngle(r[3]), 2);
        } else if (r[5] == 1) {
            SpinDraw(s, r[1], r[2], 0.5 - 0.1 * r[0], DegreeAngle(r[3] - 90), 3);
        }
        r[0] += 1;
        PolarStep(r[1], r[2], r[3], r[4]);
    });
}

// Fifty sparks from the centre every ten frames, turning one way and the other by turns.
void SpawnSpiral311(CSpell& s, int f) {
    if (!EveryNth(f, 30, 60, 10)) return;
    const int group = (f - 30) / 10;
    for (int i = 50 * group; i < 50 * group + 50; ++i) {
        int32_t* r = PoolRecord(s, kSpiralBase311, kStride311, i);
        r[0] = 1;
        r[1] = 320;
        r[2] = 240;
        r[3] = PickRandom(359);
        r[4] = 12;
        r[5] = group % 2;
    }
}

// The tint is set and put back around every record, drawn or not.
void DrawSpiral311(CSpell& s, int f) {
    for (int i = 0; i < 200; ++i) {
        int32_t* r = PoolRecord(s, kSpiralBase311, kStride311, i);
        SetDrawTint(255, 100, 100);
        if (r[0] >= 1) {
            BlendAdd(2000 - 20 * f);
            SpinDraw(s, r[1], r[2], 0.03 * r[0] + 0.1, 0.1 * f, 4);
            r[0] += 1;
            PolarStep(r[1], r[2], r[3], r[4]);
            r[3] += r[5] == 0 ? 5 : -5;
        }
        SetDrawTint(255, 255, 255);
    }
}

}  // namespace

template <>
int CSpellOf<311>::Update(int f) {
    constexpr SoundCue kCues311[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};
    DrawVeil(*this, f, lastFrame - 10);
    if (f == 30) SpawnCircle311(*this);
    DrawCircle311(*this, f);
    SpawnSpiral311(*this, f);
    DrawSpiral311(*this, f);
    return EndSpellFrame(*this, f, kCues311, lastFrame);
}

// ---- 312: seven orbs fire bolts that turn back to the party; streams pour from above: 240's animation ----

template <>
int CSpellOf<240>::Update(int f);

std::span<const SkillRow> Skills305To312() {
    static constexpr SkillRow kRows[] = {
        {.id = 305,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 150,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 999999,
                    .element = kElementNature,
                    .gaugeAfter = 3000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell305_Graph0.png", "img/Spell_Spell305_Graph1.png",
                            "img/Spell_Spell305_Graph2.png", "img/Spell_Spell3_Graph2.png",
                            "img/Spell_Spell3_Graph3.png", "img/Spell_Spell7_Graph2.png",
                            "img/Spell_Spell0_Graph0.png"},
                 .sounds = {"wav/tm2_mind000.wav", "wav/tm2_power000.wav", "wav/バン.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<305>>},
        {.id = 306,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {-100, -100, -100, -100, -100},
                    .element = kElementMystic,
                    .gaugeAfter = 4000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph4.png",
                            "img/Spell_Spell49_Graph0.png", "img/Spell_Spell306_Graph3.png"},
                 .sounds = {"wav/tm2_mind000.wav", "wav/tm2_metalhit001.wav", "wav/01.wav"}},
         .make = MakeSkill<CSpellOf<306>>},
        {.id = 307,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 200, 0, 200},
                    .gaugeAfter = 5000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell307_Graph1.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/warp01_a.wav", "wav/power36.wav"}},
         .make = MakeSkill<CSpellOf<307>>},
        {.id = 308,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 130,
                    .hitValue = 999999,
                    .gaugeAfter = 3200},
         .lastFrame = 130,
         .art = kArt236,
         .make = MakeSkill<CSpellOf<308>>},
        {.id = 309,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {33, 33, 33, 33, 33},
                    .gaugeAfter = 5000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell10_Graph0.png",
                            "img/Spell_Spell54_Graph3.png", "img/Spell_Spell5_Graph1.png"},
                 .sounds = {"wav/01.wav", "wav/00.wav", "wav/tm2_laser002.wav", "wav/tm2_laser000.wav"}},
         .make = MakeSkill<CSpellOf<309>>},
        {.id = 310,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 999999,
                    .element = kElementHeat,
                    .gaugeAfter = 3200},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph0.png",
                            "img/Spell_Spell308_Graph0.png"},
                 .sounds = {"wav/Kestrune-属性-炎05.wav", "wav/Kestrune-属性-闇01.wav",
                            "wav/Kestrune-属性-炎08.wav", "wav/gun11_r.wav"}},
         .make = MakeSkill<CSpellOf<238>>},
        {.id = 311,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 999999,
                    .element = kElementNature,
                    .gaugeAfter = 5000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell56_Graph1.png", "img/Spell_Spell56_Graph0.png",
                            "img/Spell_Spell18_Graph0.png", "img/Spell_Spell7_Graph4.png",
                            "img/Spell_Spell8_Graph1.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/shoot08.wav", "wav/Kestrune-マジカル14.wav",
                            "wav/tm2_sonic005.wav"}},
         .make = MakeSkill<CSpellOf<311>>},
        {.id = 312,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 150,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 999999,
                    .element = kElementSpirit,
                    .gaugeAfter = 2000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell312_Graph0.png", "img/Spell_Spell0_Graph0.png",
                            "img/Spell_Spell312_Graph2.png", "img/Spell_Spell308_Graph2.png"},
                 .sounds = {"wav/tm2_gun002.wav", "wav/warp01.wav", "wav/warp02.wav", "wav/00.wav",
                            "wav/gun11.wav", "wav/warp01_a.wav", "wav/eco00_r.wav", "wav/tm2_laser002.wav"}},
         .make = MakeSkill<CSpellOf<240>>},
    };
    return kRows;
}
