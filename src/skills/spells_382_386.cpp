// Skills 382 to 386: the Brass Warden's own five. A barrier of turning, flattened squares and four
// pillars hardens every enemy; a storm of streaks closing on the centre empties the whole party's SP;
// light poured from above the screen clears the warden's lowered stats; and twice it sheds its casing
// under a white flash, its picture swapped for its next form's.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// ---- 382: a barrier of turning squares rises over the field on four pillars ----

namespace {

// The barrier's constants are single-precision values; each product is formed in double precision and
// rounded to single precision when it reaches the matrices.
constexpr float kTurn382 = 0.18f;
constexpr float kFlat382 = 0.33f;
constexpr float kWiden382 = 0.06f;
constexpr float kDeepen382 = 0.02f;
constexpr float kPostFlat382 = 0.04125f;
constexpr float kRise382 = 0.74482757f;

constexpr int kBarrierX382 = 408;

struct Post382 {
    int x, y;
};
constexpr Post382 kPosts382[4] = {{430, 320}, {580, 390}, {372, 436}, {236, 354}};

float Turn382(int steps) {
    return static_cast<float>(static_cast<double>(kTurn382) * steps);
}

// The base square: graph 0 lying flat under the barrier from frame 30.
void DrawBase382(const CSpell& s, int f) {
    BlendAdd(8 * (f - 29));
    DrawWarpedQuad(s, 165.0f, kBarrierX382, 400.0f, Turn382(f - 29), 1.0f, kFlat382, 0);
    BlendNone();
}

// The ring: graph 1 rising 3 px a frame to 374 from frame 40, widening from frame 90.
void DrawRing382(const CSpell& s, int f) {
    const int y = f <= 47 ? 400 - 3 * (f - 39) : 374;
    float sx = 1.0f;
    float sy = kFlat382;
    if (f >= 90) {
        sx = static_cast<float>(1 + static_cast<double>(kWiden382) * (f - 89));
        sy = static_cast<float>(static_cast<double>(kFlat382) + static_cast<double>(kDeepen382) * (f - 89));
    }
    BlendAdd(20 * (f - 39));
    DrawWarpedQuad(s, 200.0f, kBarrierX382, static_cast<float>(y), Turn382(f - 39), sx, sy, 1);
    BlendNone();
}

// The four post circles: graph 2 dropping onto each post and opening out, turning back, from frame 50.
void DrawPostCircles382(const CSpell& s, int f) {
    for (const Post382& p : kPosts382) {
        const bool landed = f >= 58;
        const int y = landed ? p.y : p.y + 36 - 4 * (f - 49);
        const float sx = landed ? 1.0f : static_cast<float>(0.125 * (f - 49));
        const float sy = landed ? kFlat382 : static_cast<float>(static_cast<double>(kPostFlat382) * (f - 49));
        BlendAdd(20 * (f - 49));
        DrawWarpedQuad(s, 79.0f, static_cast<float>(p.x), static_cast<float>(y), Turn382(59 - f), sx, sy, 2);
        BlendNone();
    }
}

// The four pillars grow upward 40 px a frame from frame 70.
void DrawPillars382(const CSpell& s, int f) {
    BlendAdd(255);
    for (const Post382& p : kPosts382) StretchDraw(s, p.x - 8, p.y - 40 * (f - 69), p.x + 8, p.y, 3);
    BlendNone();
}

// Copies of the ring thrown up from 374 from their start frames: each climbs by 30, 29, 28 ... px a
// frame (in units of the rise constant), slows, stops and falls back.
void DrawRisingRings382(const CSpell& s, int f) {
    constexpr int kStarts[4] = {90, 94, 98, 102};
    for (int start : kStarts) {
        if (f < start) continue;
        int climbed = 0;
        for (int i = 0; i <= f - start; ++i) climbed += 30 - i;
        const float y = static_cast<float>(374 - static_cast<double>(kRise382) * climbed);
        BlendAdd(20 * (f - start + 1));
        DrawWarpedQuad(s, 200.0f, kBarrierX382, y, Turn382(f - start + 1), 1.0f, kFlat382, 1);
        BlendNone();
    }
}

}  // namespace

template <>
int CSpellOf<382>::Update(int f) {
    constexpr SoundCue kCues382[] = {{30, 0}, {40, 1}, {40, 0}, {50, 1}, {50, 0}, {70, 0}, {70, 1}, {70, 2}};
    // Its own veil, drawn opaque on every frame; before frame 30 its strength is nothing.
    BlackWash(*this, f <= 39 ? 12 * (f - 29) : 128, 0);
    BlendNone();
    if (FromFrame(f, 30)) DrawBase382(*this, f);
    if (FromFrame(f, 40)) DrawRing382(*this, f);
    if (FromFrame(f, 50)) DrawPostCircles382(*this, f);
    if (FromFrame(f, 70)) DrawPillars382(*this, f);
    if (FromFrame(f, 90)) {
        DrawRisingRings382(*this, f);
        WhiteFlash(*this, 9 * (f - 89));
        BlendNone();
    }
    PlayCues(*this, f, kCues382);
    return LastFrame(f, lastFrame);
}

// ---- 383: streaks close on the centre, a storm spins there and the party's SP runs dry ----

namespace {

// Streaks (before frame 70): age, X and Y in hundredths of a pixel, dx, dy, angle in degrees.
constexpr int kStreakStride383 = 6;
constexpr int kStreakCount383 = 300;
// Sparks (from frame 70, over the same cells, cleared first): age, x, y, angle in degrees, speed, spin.
constexpr int kSparkBase383 = 200;
constexpr int kSparkStride383 = 6;
constexpr int kSparkCount383 = 500;

// A streak somewhere around the screen heading for its centre, faster the farther out it starts.
void SpawnStreak383(int32_t* r) {
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = (PickRandom(840) - 100) * 100;
    r[2] = (PickRandom(580) - 50) * 100;
    const int degrees = static_cast<int>(std::atan2(24000 - r[2], 32000 - r[1]) * 180 / 3.14);
    r[5] = degrees;
    r[3] = static_cast<int>(std::cos(DegreeAngle(degrees)) * (std::abs(r[1] - 32000) / 20));
    r[4] = static_cast<int>(std::sin(DegreeAngle(degrees)) * (std::abs(r[2] - 24000) / 20));
}

void DrawStreaks383(CSpell& s) {
    RecordPool(s, 0, kStreakStride383, kStreakCount383).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 20) return;
        BlendAdd(255 - 12 * r[0]);
        SpinDraw(s, r[1] / 100, r[2] / 100, 1 - 0.04 * r[0], DegreeAngle(r[5]), 1);
        r[1] += r[3];
        r[2] += r[4];
        ++r[0];
    });
}

void SpawnSpark383(int32_t* r) {
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = 320;
    r[2] = 240;
    r[3] = PickRandom(360);
    r[4] = PickRandom(16) + 16;
    r[5] = NegatedOnRoll(PickRandom(10));
}

void DrawSparks383(CSpell& s) {
    RecordPool(s, kSparkBase383, kSparkStride383, kSparkCount383).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 40) return;
        BlendAdd(255 - 5 * r[0]);
        SpinDraw(s, r[1], r[2], 0.7, DegreeAngle(r[3]), 1);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
        r[3] += r[5];
    });
}

// The storm: graph 0 spinning on the centre, swelling in over 20 frames from `first` and fading after.
void DrawStorm383(const CSpell& s, int f, int first, double turn) {
    BlendAdd(f < first + 20 ? 9 * (f - first) : 180 - 4 * (f - first - 20));
    SpinDraw(s, 320, 240, 1.0, turn * f, 0);
}

}  // namespace

template <>
int CSpellOf<383>::Update(int f) {
    constexpr SoundCue kCues383[] = {{30, 0}, {30, 1}, {50, 2}, {50, 3}};
    DrawVeil(*this, f, 130);
    SetDrawTint(200, 0, 255);
    if (FromFrame(f, 70)) DrawStorm383(*this, f, 70, 0.2);
    if (FromFrame(f, 80)) DrawStorm383(*this, f, 80, -0.2);
    SetDrawTint(255, 255, 255);
    if (InWindow(f, 30, 50)) {
        const RecordPool streaks(*this, 0, kStreakStride383, kStreakCount383);
        for (int k = 0; k < 10; ++k) SpawnStreak383(streaks.At(10 * (f - 30) + k));
    }
    if (f < 70) DrawStreaks383(*this);
    // The streaks' cells become the sparks' table.
    if (f == 70) std::fill(std::begin(work), std::end(work), 0);
    if (InWindow(f, 70, 99)) {
        const RecordPool sparks(*this, kSparkBase383, kSparkStride383, kSparkCount383);
        for (int k = 0; k < 8; ++k) SpawnSpark383(sparks.At(8 * (f - 70) + k));
    }
    if (FromFrame(f, 70)) DrawSparks383(*this);
    if (f == lastFrame) EmptyFormationSp(*this);
    return EndSpellFrame(*this, f, kCues383, lastFrame);
}

// ---- 384: light pours down from above the screen and the target's lowered stats clear ----

namespace {

// Rays: age, spin in degrees per frame, base angle in degrees.
constexpr int kRayStride384 = 3;
constexpr int kRayCount384 = 100;

void SpawnRay384(int32_t* r) {
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = NegatedOnRoll(PickRandom(1) + 1);
    r[2] = PickRandom(359);
}

void DrawRays384(CSpell& s) {
    RecordPool(s, 0, kRayStride384, kRayCount384).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 40) return;
        BlendAdd(r[0] <= 20 ? 15 * r[0] : 255 - 12 * (r[0] - 20));
        SpinDraw(s, 320, -200, 1.4, DegreeAngle(r[2]) + DegreeAngle(r[1]) * r[0], 1);
        ++r[0];
    });
}

}  // namespace

template <>
int CSpellOf<384>::Update(int f) {
    constexpr SoundCue kCues384[] = {{30, 0}};
    constexpr SoundCue kPulseCues384[] = {{0, 1}, {0, 2}};
    DrawVeil(*this, f, 130);
    if (FromFrame(f, 30)) {
        const int e = f - 30;
        BlendAdd(1100 - 10 * e);
        SpinDraw(*this, 320, -140, 3.5 + 0.04 * e, 0.0, 0);
        SpinDraw(*this, 320, -800, 10 + 0.3 * e, 0.0, 0);
    }
    if (EveryNth(f, 30, 100, 3))
        SpawnRay384(RecordPool(*this, 0, kRayStride384, kRayCount384).At((f - 30) / 3));
    DrawRays384(*this);
    PlayCues(*this, f, kCues384);
    if (EveryNth(f, 30, 100, 6)) PlayCues(*this, 0, kPulseCues384);
    if (f == lastFrame && battle != nullptr) ClearLoweredEnemyBuffs(*this, battle->targetSlot, 6);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 385 and 386: the warden sheds its casing under a white flash ----

namespace {

constexpr FlashWindow kFormFlash[] = {{30, 59, 0, -10}, {60, 89, 255, 10}};
constexpr SoundCue kFormCues[] = {{30, 0}, {30, 1}};

// One body for both: the veil, the caster's new picture on `swapFrame`, the flash and its sounds.
int DrawFormChange(CSpell& s, int f, int swapFrame, const char* image) {
    DrawVeil(s, f, 80);
    if (f == swapFrame) SwapCasterImage(s, image);
    DrawFlashWindows(s, f, kFormFlash, 1);
    return EndSpellFrame(s, f, kFormCues, s.lastFrame);
}

}  // namespace

template <>
int CSpellOf<385>::Update(int f) {
    return DrawFormChange(*this, f, 60, "img/Enemy_BOSS_BrassWarden2.png");
}

template <>
int CSpellOf<386>::Update(int f) {
    return DrawFormChange(*this, f, 30, "img/Enemy_BOSS_BrassWarden3.png");
}

// ---- The table ----

namespace {

// 385 and 386 load pictures they never draw: a sigil, a glow and two flares.
constexpr SpellParams kFormChangeParams = {.targetSide = SpellSide::ownSide,
                                           .scope = SpellScope::self,
                                           .hitValue = 999999,
                                           .hasAfterEffects = 1,
                                           .statMod = {0, 50, 0, 50},
                                           .gaugeAfter = 5000};
constexpr SpellArt kFormChangeArt = {
    .graphs = {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell11_Graph5.png",
               "img/Spell_Spell25_Graph1.png"},
    .sounds = {"wav/Kestrune-マジカル14.wav", "wav/tm2_power000.wav"}};

}  // namespace

std::span<const SkillRow> Skills382To386() {
    static constexpr SkillRow kRows[] = {
        {.id = 382,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {50, 50, 50, 50, 50, 50},
                    .element = kElementSpirit,
                    .gaugeAfter = 5000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell382_Graph0.png", "img/Spell_Spell382_Graph1.png",
                            "img/Spell_Spell382_Graph2.png", "img/Spell_Spell382_Graph3.png"},
                 .sounds = {"wav/tm2_metalhit000.wav", "wav/tm2_metalhit001.wav", "wav/00.wav"}},
         .make = MakeSkill<CSpellOf<382>>},
        {.id = 383,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 999999,
                    .gaugeAfter = 0},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell198_Graph2.png", "img/Spell_Spell125_Graph1.png",
                            "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                 .sounds = {"wav/gun11.wav", "wav/eco00.wav", "wav/warp01.wav", "wav/noise15.wav"}},
         .make = MakeSkill<CSpellOf<383>>},
        {.id = 384,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .poison = -1,
                    .paralysis = -1,
                    .gaugeAfter = 5000},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell133_Graph2.png"},
                 .sounds = {"wav/00.wav", "wav/eco00.wav", "wav/tm2_power000.wav"}},
         .make = MakeSkill<CSpellOf<384>>},
        {.id = 385,
         .params = kFormChangeParams,
         .lastFrame = 90,
         .art = kFormChangeArt,
         .make = MakeSkill<CSpellOf<385>>},
        {.id = 386,
         .params = kFormChangeParams,
         .lastFrame = 90,
         .art = kFormChangeArt,
         .make = MakeSkill<CSpellOf<386>>},
    };
    return kRows;
}
