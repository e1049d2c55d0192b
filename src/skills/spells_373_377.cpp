// Skills 373 to 377: the throne captain calling a sentinel to its side under a white flash, a row of
// lightning bolts along the party's cards, streaks drawn into the middle of the screen before bursts
// open there and all over the field, and a pair of turning seals over one card (which stills that
// member's gauge) or, larger, over the whole field.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

// ---- 373: a sentinel is called into slot 1, else slot 2 ----

namespace {

// On frame 60, at the height of the flash: slot 1 at (150, 200) when it is empty, else slot 2 at
// (490, 200); never both, never slots 0 or 3. The sentinel takes whatever gauge, ailments and modifiers
// the battle holds for its slot.
constexpr SummonPlace kPlaces373[] = {{.slot = 1, .x = 150, .y = 200, .enemy = 162},
                                      {.slot = 2, .x = 490, .y = 200, .enemy = 162}};
constexpr Summons kSummons373 = {
    .frame = 60, .places = kPlaces373, .firstEmptyOnly = true, .keepsSlotRows = true};

}  // namespace

// ---- 374: twenty bolts strike along the card row, each throwing sparks ----

namespace {

// Bolts: age, x, y, angle in degrees, image (graph 0 or 1). Sparks: the spark-burst records.
constexpr int kBoltBase374 = 5000;
constexpr int kBoltStride374 = 5;
constexpr int kBolts374 = 20;
constexpr int kSparks374 = 300;
constexpr SparkLook kSparkLook374 = {.alphaBase = 500, .divisor = 100.0, .offset = 0.15, .ageLimit = 21};

// Bolt j lands 40 j + 70 px across, less up to 60, and up to 120 px above the bottom edge.
void SpawnBolt374(CSpell& s) {
    const int j = FirstFreeRecord(s, kBoltBase374, kBoltStride374, kBolts374);
    if (j < 0) return;
    int32_t* r = PoolRecord(s, kBoltBase374, kBoltStride374, j);
    r[0] = 1;
    r[1] = 40 * j + 70 - PickRandom(60);
    r[2] = 466 - PickRandom(120);
    r[3] = PickRandom(60) - 120;
    r[4] = PickRandom(1);
}

// Each bolt of age 1..40: the bolt, its glow and its ring; the frame after it strikes it throws fifteen
// sparks.
void DrawBolts374(CSpell& s) {
    for (int j = 0; j < kBolts374; ++j) {
        int32_t* r = PoolRecord(s, kBoltBase374, kBoltStride374, j);
        const int a = r[0];
        if (a < 1 || a > 40) continue;
        BlendAdd(400 - 12 * a);
        SpinDraw(s, r[1], r[2], 1.0, DegreeAngle(r[3]), r[4]);
        BlendAdd(400 - 10 * a);
        SpinDraw(s, r[1], r[2], 0.06 * a + 0.6, 0.0, 4);
        BlendAdd(200 - 20 * a);
        SpinDraw(s, r[1], r[2], 0.5 * a + 1.0, 0.0, 5);
        r[0] += 1;
        if (r[0] == 2) SpawnSparks(s, 0, kSparks374, 15, r[1], r[2], 16, 5, 20, 15);
    }
}

}  // namespace

template <>
int CSpellOf<374>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (EveryNth(f, 30, 90, 3)) SpawnBolt374(*this);
    DrawBolts374(*this);
    DrawSparkPool(*this, 0, kSparks374, 3, kSparkLook374);
    if (FromFrame(f, 30)) DrawScreenFlash(*this, kBlendAdd, 100 - (8 * f - 240), ScreenLayer::white, 1);
    if (EveryNth(f, 30, 70, 3)) {
        for (int j = 0; j < 4; ++j) PlayCue(*this, j);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 375: streaks fly into the middle, then bursts open there and all over the field ----

namespace {

// Streaks (frames 30 to 69): age, X, Y, vx, vy, angle in degrees; positions and speeds in hundredths of
// a pixel. From frame 70 the work area is cleared and holds the centre bursts (age, angle, image,
// strength, fade, size in tenths) and, from work[800], the field bursts (age, x, y, size).
constexpr int kStreakStride375 = 6;
constexpr int kStreaks375 = 300;
constexpr int kCentreStride375 = 6;
constexpr int kCentres375 = 100;
constexpr int kFieldBase375 = 800;
constexpr int kFieldStride375 = 4;
constexpr int kFields375 = 600;
constexpr EmberLook kFieldLook375 = {.stride = kFieldStride375,
                                     .brightUntil = 12,
                                     .fadeBase = 600,
                                     .fadeRate = 30,
                                     .haloGrow = 0.1,
                                     .grow = 0.15};

// Three arcs rising from the bottom edge, each fading over eight frames.
struct Arc375 {
    int first, x, graph;
    double scale, angle;
};
constexpr Arc375 kArcs375[] = {
    {30, 120, 1, 1.2, -1.7095555555555557},
    {50, 500, 2, 1.5, -1.3955555555555557},
    {54, 400, 1, 1.0, -1.604888888888889},
};

void DrawArcs375(const CSpell& s, int f) {
    for (const Arc375& arc : kArcs375) {
        if (!InWindow(f, arc.first, arc.first + 7)) continue;
        BlendAdd(255 - 30 * (f - arc.first));
        SpinDraw(s, arc.x, 480, arc.scale, arc.angle, arc.graph);
    }
}

// A streak somewhere from -100 to 740 across and -50 to 530 down, heading for the screen centre
// (320, 240) at a twentieth of its distance on each axis a frame.
void SpawnStreak375(CSpell& s, int index) {
    int32_t* r = PoolRecord(s, 0, kStreakStride375, index);
    r[0] = 1;
    r[1] = (PickRandom(840) - 100) * 100;
    r[2] = (PickRandom(580) - 50) * 100;
    r[5] = static_cast<int32_t>(std::atan2(24000 - r[2], 32000 - r[1]) * 180 / 3.14);
    const int dX = std::abs(32000 - r[1]) / 20;
    const int dY = std::abs(24000 - r[2]) / 20;
    r[3] = static_cast<int32_t>(dX * std::cos(DegreeAngle(r[5])));
    r[4] = static_cast<int32_t>(dY * std::sin(DegreeAngle(r[5])));
}

void DrawStreaks375(CSpell& s) {
    RecordPool(s, 0, kStreakStride375, kStreaks375).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        if (a > 20) return;
        BlendAdd(255 - 12 * a);
        SpinDraw(s, r[1] / 100, r[2] / 100, 1 - 0.04 * a, DegreeAngle(r[5]), 3);
        r[1] += r[3];
        r[2] += r[4];
        r[0] += 1;
    });
}

void SpawnCentreBurst375(CSpell& s) {
    int32_t* r = RecordPool(s, 0, kCentreStride375, kCentres375).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = PickRandom(359);
    r[2] = PickRandom(1) + 1;
    r[3] = 300;
    r[4] = PickRandom(15) + 15;
    r[5] = PickRandom(26) + 4;
}

void DrawCentreBursts375(CSpell& s) {
    RecordPool(s, 0, kCentreStride375, kCentres375).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 20) return;
        BlendAdd(r[3]);
        SpinDraw(s, 320, 240, r[5] / 10.0, DegreeAngle(r[1]), r[2]);
        r[0] += 1;
        r[3] -= r[4];
    });
}

void SpawnFieldBurst375(CSpell& s) {
    int32_t* r = RecordPool(s, kFieldBase375, kFieldStride375, kFields375).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = PickRandom(640);
    r[2] = PickRandom(480);
    r[3] = PickRandom(6) + 4;
}

}  // namespace

template <>
int CSpellOf<375>::Update(int f) {
    constexpr SoundCue kCues375[] = {{30, 0}, {30, 1}, {30, 2}, {50, 2}, {54, 2}};
    DrawVeil(*this, f, lastFrame - 10);
    DrawArcs375(*this, f);
    if (InWindow(f, 30, 50)) {
        for (int k = 0; k < 10; ++k) SpawnStreak375(*this, 10 * (f - 30) + k);
    }
    if (f < 70) DrawStreaks375(*this);
    // The streaks are done with: the bursts take the same integers.
    if (f == 70) std::fill(std::begin(work), std::end(work), 0);
    if (InWindow(f, 70, 119)) {
        SpawnCentreBurst375(*this);
        SpawnCentreBurst375(*this);
    }
    if (FromFrame(f, 70)) DrawCentreBursts375(*this);
    if (InWindow(f, 70, 120)) {
        SpawnFieldBurst375(*this);
        SpawnFieldBurst375(*this);
    }
    if (FromFrame(f, 70)) {
        DrawEmbers(*this, kFieldBase375, kFields375, kFieldLook375, 3, 4);
        DrawScreenFlash(*this, kBlendAdd, 200 - (8 * f - 560), ScreenLayer::white, 1);
    }
    PlayCues(*this, f, kCues375);
    if (InWindow(f, 70, 110)) PlayCue(*this, 3);
    if (f == 70) PlayCue(*this, 4);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 376 and 377: turning seals with expanding rings rising out of them ----

namespace {

// One main draw of graph 0: its scale and its turn in degrees per frame from 30.
struct SealTurn {
    double scale;
    int degreesPerFrame;
};

// The seals' template: where the seals turn and the expanders start, when the seals fade, how often
// an expander starts and how it grows.
struct Seals {
    std::span<const SealTurn> turns;
    int fadeFrom;
    int period;
    int expanders;
    int startSize, growth;
    bool turnFirstImage;  // the expander's first image turns with its angle
    std::span<const int> spawnSounds;
};

// Expanders: age, x, y, angle in degrees, size in hundredths, growth.
constexpr int kExpanderStride = 6;

// An expander starts on every period-th frame after 30 and before the last frame: six for 376
// (39 to 84), seventeen for 377 (35 to 115), none on 377's last frame 120.
bool SealSpawnFrame(int f, int period, int last) {
    return f > 30 && f < last && (f - 30) % period == 0;
}

void DrawSeals(CSpell& s, int f, const Seals& seals, int x, int y, SpellPoint spawn) {
    if (FromFrame(f, 30)) {
        BlendAdd(f < seals.fadeFrom ? 15 * (f - 30) : 255 - 25 * (f - seals.fadeFrom));
        for (const SealTurn& t : seals.turns)
            SpinDraw(s, x, y, t.scale, DegreeAngle(t.degreesPerFrame * (f - 30)), 0);
    }
    const RecordPool pool(s, 0, kExpanderStride, seals.expanders);
    if (SealSpawnFrame(f, seals.period, s.lastFrame)) {
        if (int32_t* r = pool.SpawnLowestFree()) {
            r[1] = spawn.x;
            r[2] = spawn.y;
            r[3] = PickRandom(359);
            r[4] = seals.startSize;
            r[5] = seals.growth;
        }
    }
    pool.ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        const double angle = DegreeAngle(r[3]);
        BlendAdd(300 - 30 * a);
        SpinDraw(s, r[1], r[2], r[4] / 100.0, seals.turnFirstImage ? angle : 0.0, 1);
        BlendAdd(400 - 40 * a);
        SpinDraw(s, r[1], r[2], 0.5 * a + 0.5, angle, 2);
        r[0] += 1;
        r[4] += r[5];
    });
    if (f == 30) PlayCue(s, 0);
    if (SealSpawnFrame(f, seals.period, s.lastFrame)) {
        for (int sound : seals.spawnSounds) PlayCue(s, sound);
    }
}

constexpr SealTurn kTurns376[] = {{1.0, 5}, {1.0, -5}};
constexpr int kSpawnSounds376[] = {1, 2};
constexpr Seals kSeals376 = {.turns = kTurns376,
                             .fadeFrom = 80,
                             .period = 9,
                             .expanders = 10,
                             .startSize = 100,
                             .growth = 10,
                             .turnFirstImage = false,
                             .spawnSounds = kSpawnSounds376};

constexpr SealTurn kTurns377[] = {{1.5, 9}, {1.5, -9}, {1.5, 9}, {1.5, -9}, {1.75, 9}, {1.75, -9}};
constexpr int kSpawnSounds377[] = {1, 2, 3};
constexpr Seals kSeals377 = {.turns = kTurns377,
                             .fadeFrom = 110,
                             .period = 5,
                             .expanders = 30,
                             .startSize = 150,
                             .growth = 20,
                             .turnFirstImage = true,
                             .spawnSounds = kSpawnSounds377};

}  // namespace

template <>
int CSpellOf<376>::Update(int f) {
    const int cx = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    DrawSeals(*this, f, kSeals376, cx, kCardCenterY, {cx, kCardCenterY - 1});
    BlendNone();
    // The target waits a whole gauge again, whatever it held.
    if (f == lastFrame && battle != nullptr && InWindow(battle->targetSlot, 0, 3)) {
        SetPartyGauge(*this, battle->targetSlot, 0);
    }
    return LastFrame(f, lastFrame);
}

template <>
int CSpellOf<377>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawSeals(*this, f, kSeals377, 320, 240, {320, 240});
    BlendNone();
    return LastFrame(f, lastFrame);
}

std::span<const SkillRow> Skills373To377() {
    static constexpr SkillRow kRows[] = {
        {.id = 373,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 20, 0, 20},
                    .gaugeAfter = 0},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png",
                            "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                 .sounds = {"wav/power03.wav", "wav/power09.wav"}},
         .plays = DrawSummonCall,
         .summons = &kSummons373},
        {.id = 374,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 100,
                    .statMod = {0, -30, 0, -30},
                    .element = kElementWind,
                    .gaugeAfter = 3000},
         .lastFrame = 110,
         .art = kArt374,
         .make = MakeSkill<CSpellOf<374>>},
        {.id = 375,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 200,
                    .statMod = {0, 0, 0, 0, -50},
                    .element = kElementWind,
                    .gaugeAfter = 1000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell44_Graph1.png", "img/Spell_Spell351_Graph0.png",
                            "img/Spell_Spell351_Graph1.png", "img/Spell_Spell3_Graph13.png",
                            "img/Spell_Spell31_Graph0.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/noise18.wav", "wav/hit_p09.wav",
                            "wav/noise19.wav"}},
         .make = MakeSkill<CSpellOf<375>>},
        {.id = 376,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, -50, 0, -50},
                    .element = kElementSpirit,
                    .gaugeAfter = 4500},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell376_Graph0.png", "img/Spell_Spell376_Graph1.png",
                            "img/Spell_Spell37_Graph0.png"},
                 .sounds = {"wav/warp01_a.wav", "wav/tm2_power000.wav", "wav/power36.wav"}},
         .make = MakeSkill<CSpellOf<376>>},
        {.id = 377,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, -100, 0, -100},
                    .element = kElementSpirit,
                    .gaugeAfter = 2000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell377_Graph0.png", "img/Spell_Spell377_Graph1.png",
                            "img/Spell_Spell69_Graph2.png", "img/Spell_Spell25_Graph1.png"},
                 .sounds = {"wav/warp01_a.wav", "wav/tm2_power000.wav", "wav/power36.wav", "wav/eco00.wav"}},
         .make = MakeSkill<CSpellOf<377>>},
    };
    return kRows;
}
