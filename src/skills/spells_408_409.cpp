// Skills 408 and 409: the spiral vortex of the bosses of the second image set. Two spirals of particles
// are thrown out from a circle of radius 100 about the caster, turning against each other, while ten
// images orbit it. The two differ only in their image, whether the particles swell, and their sounds.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

namespace {

// Spiral particles: age, x, y, angle (degrees), speed, turn. Ring images: age, x, y, angle (degrees).
inline constexpr int kSpiralStride = 6;
inline constexpr int kOuterBase = 0;
inline constexpr int kOuterCount = 500;
inline constexpr int kInnerBase = 3600;
inline constexpr int kInnerCount = 400;
inline constexpr int kRingBase = 3200;
inline constexpr int kRingStride = 4;
inline constexpr int kRingCount = 10;
inline constexpr int kVortexRadius = 100;

// What sets one vortex apart: the particles' scales (base, and growth per frame from 30) and the sounds
// of the repeated cue.
struct VortexLook {
    double outerScale;
    double innerScale;
    double growth;
    std::span<const int> repeatedCue;
};

struct VortexCentre {
    int x, y;
};

// Twenty particles on the circle, 18 degrees apart, starting at `first` degrees.
void SpawnSpiral(const RecordPool& pool, VortexCentre c, int first, int turn) {
    for (int n = 0; n < 20; ++n) {
        int32_t* r = pool.SpawnLowestFree();
        if (r == nullptr) continue;
        const int a = first + 18 * n;
        r[1] = static_cast<int32_t>(c.x + kVortexRadius * std::cos(DegreeAngle(a)));
        r[2] = static_cast<int32_t>(c.y + kVortexRadius * std::sin(DegreeAngle(a)));
        r[3] = a;
        r[4] = 24;
        r[5] = turn;
    }
}

// Each particle drawn twice, then moved along its angle, which turns; it is dropped once it has left the
// screen by more than 20 pixels.
void DrawSpiral(CSpell& s, const RecordPool& pool, double scale) {
    pool.ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], scale, 0.0, 0);
        SpinDraw(s, r[1], r[2], scale, 0.0, 0);
        r[0] += 1;
        PolarStep(r[1], r[2], r[3], r[4]);
        r[3] += r[5];
        if (r[1] < -20 || r[1] > 660 || r[2] < -20 || r[2] > 500) r[0] = 0;
    });
}

void SpawnRing(CSpell& s, VortexCentre c) {
    const RecordPool ring(s, kRingBase, kRingStride, kRingCount);
    for (int m = 0; m < kRingCount; ++m) {
        int32_t* r = ring.At(m);
        if (r == nullptr) return;
        r[0] = 1;
        r[1] = static_cast<int32_t>(c.x + kVortexRadius * std::cos(DegreeAngle(36 * m)));
        r[2] = static_cast<int32_t>(c.y + kVortexRadius * std::sin(DegreeAngle(36 * m)));
        r[3] = 36 * m;
    }
}

// The orbiting images: drawn where they stand, then placed by their angle before it turns, so each
// one lags its angle by a frame.
void DrawRing(CSpell& s, VortexCentre c, int f) {
    RecordPool(s, kRingBase, kRingStride, kRingCount).ForEachLive([&](int, int32_t* r) {
        BlendAdd(2200 - 20 * f);
        SpinDraw(s, r[1], r[2], 0.7, 0.1 * f, 0);
        SpinDraw(s, r[1], r[2], 0.7, 0.1 * f, 0);
        r[0] += 1;
        r[1] = static_cast<int32_t>(c.x + kVortexRadius * std::cos(DegreeAngle(r[3])));
        r[2] = static_cast<int32_t>(c.y + kVortexRadius * std::sin(DegreeAngle(r[3])));
        r[3] += 9;
    });
}

constexpr SoundCue kVortexOpening[] = {{30, 0}, {30, 1}};

// One frame of the vortex about the caster.
int DrawSpiralVortex(CSpell& s, int f, const VortexLook& look) {
    const VortexCentre c = {EnemySpotX(s, SpellActorSlot(s)), EnemySpotY(s, SpellActorSlot(s))};
    const RecordPool outer(s, kOuterBase, kSpiralStride, kOuterCount);
    const RecordPool inner(s, kInnerBase, kSpiralStride, kInnerCount);
    const bool spawning = EveryNth(f, 30, 88, 2);
    const double grown = look.growth * (f - 30);
    DrawVeil(s, f, s.lastFrame - 10);
    if (spawning) SpawnSpiral(outer, c, f, 4);
    DrawSpiral(s, outer, look.outerScale + grown);
    // Offset by whole turns of 10800 degrees, which with the game's 3.14 are not whole turns: the inner
    // spiral starts a little aside of the outer one.
    if (spawning) SpawnSpiral(inner, c, f - 10800, -4);
    DrawSpiral(s, inner, look.innerScale + grown);
    if (f == 30) SpawnRing(s, c);
    DrawRing(s, c, f);
    PlayCues(s, f, kVortexOpening);
    if (EveryNth(f, 30, 100, 4)) {
        for (int i : look.repeatedCue) PlayCue(s, i);
    }
    BlendNone();
    return LastFrame(f, s.lastFrame);
}

constexpr int kCue408[] = {2, 3};
constexpr int kCue409[] = {2, 3, 4};

}  // namespace

template <>
int CSpellOf<408>::Update(int f) {
    return DrawSpiralVortex(*this, f,
                            {.outerScale = 0.35, .innerScale = 0.5, .growth = 0.0, .repeatedCue = kCue408});
}

template <>
int CSpellOf<409>::Update(int f) {
    return DrawSpiralVortex(*this, f,
                            {.outerScale = 0.35, .innerScale = 0.5, .growth = 0.01, .repeatedCue = kCue409});
}

// ---- The rows ----

std::span<const SkillRow> Skills408To409() {
    static const SkillRow kRows[] = {
        {.id = 408,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .magRate = 100,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 999999,
                    .element = kElementMystic,
                    .gaugeAfter = 5000},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell81_Graph0.png",
                            "img/Spell_Spell382_Graph3.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/warp01_a.wav", "wav/tm2_bom001.wav"}},
         .make = MakeSkill<CSpellOf<408>>},
        {.id = 409,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 200,
                    .magRate = 200,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 999999,
                    .gaugeAfter = 2000},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell81_Graph3.png",
                            "img/Spell_Spell382_Graph3.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/warp01_a.wav", "wav/tm2_bom001.wav",
                            "wav/don14.wav"}},
         .make = MakeSkill<CSpellOf<409>>},
    };
    return kRows;
}
