// Skills 396 to 399: the deep court's comets sweeping past bobbing pillars, the rings and sparks that
// harden every enemy, the rings and rising streaks of a caster gathering its power, and a vortex that
// saps the front row. None of them touches the battle itself: damage and modifiers come after the
// animation.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

// ---- 396: the court's halberd of stars (259): pillars bob at the centre, then comets sweep in ----

template <>
int CSpellOf<396>::Update(int f) {
    DrawStarHalberd(*this, f);
    return LastFrame(f, lastFrame);
}

// ---- 397: rings and sparks burst from the screen centre (Valka's oath of 257, without its price) ----

template <>
int CSpellOf<397>::Update(int f) {
    DrawOathBursts(*this, f);
    return LastFrame(f, lastFrame);
}

// ---- 398: eight rings widen on the caster and streaks rise from it ----

namespace {

// Streaks: age, x, y, bottom speed, top speed, width. One is written on each frame of 30 to 90, but
// only the first fifty are drawn.
constexpr int kStreaksWritten398 = 61;

}  // namespace

template <>
int CSpellOf<398>::Update(int f) {
    constexpr SoundCue kCues398[] = {{30, 0}, {30, 1}, {30, 2}};
    const int px = EnemyTargetX(*this);
    const int py = EnemyTargetY(*this);
    DrawVeil(*this, f, 90);
    DrawWideningRings(*this, f, px, py, 0);
    if (InWindow(f, 30, 90)) SpawnRisingSparkIn(*this, 0, f - 30, px, py, kStreaksWritten398);
    if (FromFrame(f, 30)) DrawRisingSparksIn(*this, 0, 10, 1);
    PlayCues(*this, f, kCues398);
    return LastFrame(f, lastFrame);
}

// ---- 399: a vortex of twelve layered draws at the centre and widening rings ----

namespace {

// Rings: age, x, y, angle in degrees, size in hundredths, size step.
constexpr int kRingStride399 = 6;
constexpr int kRingCount399 = 30;

// One layer of the vortex: its blend, its scale at t = 0 and its growth a frame, and the turn of each of
// its draws (+1 with the frame, -1 against it).
struct VortexLayer {
    int mode;
    double scale0;
    double grow;
    int turns[4];
    int draws;
};
constexpr VortexLayer kVortex399[4] = {
    {.mode = kBlendAdd, .scale0 = 1.5, .grow = 0.03, .turns = {1, -1, 1, -1}, .draws = 4},
    {.mode = kBlendAdd, .scale0 = 1.75, .grow = 0.03, .turns = {1, -1}, .draws = 2},
    {.mode = kBlendSubtract, .scale0 = 1, .grow = 0.02, .turns = {-1, 1, -1, 1}, .draws = 4},
    {.mode = kBlendSubtract, .scale0 = 1.25, .grow = 0.02, .turns = {-1, 1}, .draws = 2},
};

void DrawVortex399(const CSpell& s, int f) {
    const int t = f - 30;
    const int c = f < 110 ? 128 : 128 - 12 * (f - 110);
    for (const VortexLayer& layer : kVortex399) {
        SetBlendMode(layer.mode, c);
        for (int k = 0; k < layer.draws; ++k) {
            const double angle = layer.turns[k] > 0 ? (t * kDegree) * 9 : (t * -kDegree) * 9;
            SpinDraw(s, 320, 240, layer.scale0 + layer.grow * t, angle, 0);
        }
    }
}

void SpawnRing399(CSpell& s) {
    int32_t* r = RecordPool(s, 0, kRingStride399, kRingCount399).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = 320;
    r[2] = 240;
    r[3] = PickRandom(359);
    r[4] = 150;
    r[5] = 20;
}

// Rings widen for good; their blends run out after ten frames.
void DrawRings399(CSpell& s) {
    RecordPool(s, 0, kRingStride399, kRingCount399).ForEachLive([&](int, int32_t* r) {
        const double angle = DegreeAngle(r[3]);
        BlendAdd(300 - 30 * r[0]);
        SpinDraw(s, r[1], r[2], r[4] / 100.0, angle, 1);
        BlendAdd(400 - 40 * r[0]);
        SpinDraw(s, r[1], r[2], 0.5 * r[0] + 0.5, angle, 2);
        ++r[0];
        r[4] += r[5];
    });
}

}  // namespace

template <>
int CSpellOf<399>::Update(int f) {
    constexpr SoundCue kCues399[] = {{30, 5}};
    constexpr SoundCue kRingCues399[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
    DrawVeil(*this, f, 110);
    if (FromFrame(f, 30)) DrawVortex399(*this, f);
    // A ring every fifth frame of 35 to 100.
    const bool ring = EveryNth(f, 35, 100, 5);
    if (ring) SpawnRing399(*this);
    DrawRings399(*this);
    if (ring) PlayCues(*this, 0, kRingCues399);
    return EndSpellFrame(*this, f, kCues399, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills396To399() {
    static constexpr SkillRow kRows[] = {
        {.id = 396,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 9999999,
                    .element = kElementMystic,
                    .gaugeAfter = 2000},
         .lastFrame = 150,
         .art = kArt259,
         .make = MakeSkill<CSpellOf<396>>},
        {.id = 397,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {66, 66, 66, 66},
                    .gaugeAfter = 5000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell253_Graph3.png", "img/Spell_Spell10_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル10.wav", "wav/Kestrune-マジカル11.wav",
                            "wav/Kestrune-マジカル13.wav", "wav/tm2_sonic004.wav", "wav/tm2_power000.wav",
                            "wav/eco00_r.wav"}},
         .make = MakeSkill<CSpellOf<397>>},
        {.id = 398,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 200},
                    .gaugeAfter = 2500},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/00.wav", "wav/power03.wav", "wav/power09.wav"}},
         .make = MakeSkill<CSpellOf<398>>},
        {.id = 399,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {-100, -100, -100, -100},
                    .element = kElementSpirit,
                    .gaugeAfter = 2500},
         .lastFrame = 120,
         // Graph 3 is loaded with the skill and never drawn.
         .art = {.graphs = {"img/Spell_Spell377_Graph0.png", "img/Spell_Spell377_Graph1.png",
                            "img/Spell_Spell69_Graph2.png", "img/Spell_Spell25_Graph1.png"},
                 .sounds = {"wav/warp01_a.wav", "wav/tm2_power000.wav", "wav/power36.wav", "wav/eco00.wav",
                            "wav/Kestrune-属性-闇01.wav", "wav/Kestrune-マジカル02.wav"}},
         .make = MakeSkill<CSpellOf<399>>},
    };
    return kRows;
}
