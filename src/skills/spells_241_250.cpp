// Skills 241 to 249: Moss's thrown rocks, squall, field dressing and brace (241 to 245) and Seraphine's
// spirit magic (246 to 249). There is no skill 250. Skill 243 clears its ally's stat modifiers and 246 and
// 248 hold the foes' gauges back on their last frames; everything else they do comes from their rows.

#include <cmath>
#include <cstdlib>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/skill_blocks.h"

// ---- 241 and 245: a rock thrown up over the target, falling and bursting ----

namespace {

// The graphs and work cells of one rock throw; 245 throws the rock of 241 ten frames later, with its
// pictures further down its list.
struct RockThrow {
    int thrown;        // the frame the rock leaves, 50 frames before it strikes
    int rockGraph;     // the rock
    int heightCell;    // work cell of the rock's height, the next one its vertical speed
    int burstGraph;    // the two turning bursts
    int spokeGraph;    // the eight spokes
    int debrisGraph;   // the flying debris
    int outerRing;     // the three rings of the shock, drawn twice: first this graph,
    int innerRing;     // then this one
    int debrisBase;    // 60 debris records of 7
    int fragmentBase;  // 30 fragment records of 7
    int firstPiece;    // the first of the six rock pieces
};

constexpr RockThrow kRock241 = {.thrown = 30,
                                .rockGraph = 5,
                                .heightCell = 9998,
                                .burstGraph = 0,
                                .spokeGraph = 2,
                                .debrisGraph = 3,
                                .outerRing = 4,
                                .innerRing = 1,
                                .debrisBase = 500,
                                .fragmentBase = 0,
                                .firstPiece = 7};
constexpr RockThrow kRock245 = {.thrown = 40,
                                .rockGraph = 14,
                                .heightCell = 9996,
                                .burstGraph = 9,
                                .spokeGraph = 10,
                                .debrisGraph = 11,
                                .outerRing = 13,
                                .innerRing = 12,
                                .debrisBase = 3000,
                                .fragmentBase = 8000,
                                .firstPiece = 3};

constexpr int kRockFlight = 50;
constexpr int kDebris = 60;
constexpr int kFragments = 30;
constexpr int kFragmentStride = 7;

// The rock leaves 80 px above the target at 10 px a frame upwards and slows by one every other frame:
// it tops out 180 px above the target and falls back to 30 px below it, shrinking as it comes.
void DrawThrownRock(CSpell& s, int f, int ex, int ey, const RockThrow& rock) {
    int32_t& height = s.work[rock.heightCell];
    int32_t& speed = s.work[rock.heightCell + 1];
    if (f == rock.thrown) {
        height = ey - 80;
        speed = -10;
    }
    if (!InWindow(f, rock.thrown, rock.thrown + kRockFlight - 1)) return;
    const int t = f - rock.thrown;
    BlendAdd(20 * t);
    SpinDraw(s, ex, height, 2 - 0.02 * t, 0.15 * f, rock.rockGraph);
    height += speed;
    if (f % 2 == 0) ++speed;
}

// The eight spokes of the burst: strength 600 - fall d, angle offset + rate f.
struct FadingSpoke {
    int fall;
    int degrees;
    double rate;
};
constexpr FadingSpoke kSpokes[8] = {{20, 120, 0.02},  {25, 300, -0.02}, {22, 180, 0.024}, {30, 40, -0.028},
                                    {20, 190, -0.03}, {25, 260, -0.02}, {22, 90, 0.024},  {30, 320, 0.02}};

void DrawStrikeBursts(const CSpell& s, int f, int d, int ex, int ey, const RockThrow& rock) {
    // The bursts turn with the frames since 80, whichever frame the rock strikes on.
    BlendAdd(600 - 20 * d);
    SpinDraw(s, ex, ey, 0.4 + 0.08 * d, 0.06 * (f - 80), rock.burstGraph);
    BlendAdd(600 - 25 * d);
    SpinDraw(s, ex, ey, 0.3 + 0.1 * d, -0.06 * (f - 80), rock.burstGraph);
    Spoke spokes[8];
    for (int i = 0; i < 8; ++i) {
        spokes[i] = {600 - kSpokes[i].fall * d, DegreeAngle(kSpokes[i].degrees), kSpokes[i].rate};
    }
    DrawSpokeWheel(s, ex, ey, f, spokes, rock.spokeGraph);
}

void DrawStrikeRings(const CSpell& s, int d, int ex, int ey, const RockThrow& rock) {
    BlendAdd(255 - 8 * d);
    for (int graph : {rock.outerRing, rock.innerRing}) {
        SpinDraw(s, ex, ey, 0.2 + 0.3 * d, 0.0, graph);
        SpinDraw(s, ex, ey, 0.2 + 0.5 * d, 0.0, graph);
        SpinDraw(s, ex, ey, 0.2 + 0.8 * d, 3.14, graph);
    }
}

// Rock pieces (age, x, y, dx, rise, graph, size in tenths) thrown up from the target that fall back.
void SpawnFragments(CSpell& s, int ex, int ey, const RockThrow& rock) {
    const RecordPool pool(s, rock.fragmentBase, kFragmentStride, kFragments);
    for (int i = 0; i < kFragments; ++i) {
        int32_t* r = pool.At(i);
        r[0] = 1 + PickRandom(7);
        r[1] = ex;
        r[2] = ey;
        const int dx = PickRandom(16);
        r[3] = NegatedOnRoll(dx);
        r[4] = 4 + PickRandom(16);
        r[5] = rock.firstPiece + PickRandom(5);
        r[6] = 5 + PickRandom(15);
    }
}

void DrawFragments(CSpell& s, int f, const RockThrow& rock) {
    RecordPool(s, rock.fragmentBase, kFragmentStride, kFragments).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 30) return;
        BlendAdd(750 - 25 * r[0]);
        SpinDraw(s, r[1], r[2], r[6] / 10.0, 0.1 * f, r[5]);
        ++r[0];
        r[1] += r[3];
        r[2] -= r[4];
        --r[4];
    });
}

// The strike, from the frame the rock lands: bursts and spokes, debris, rings, pieces and a flash.
void DrawRockStrike(CSpell& s, int f, int ex, int ey, const RockThrow& rock) {
    const int strike = rock.thrown + kRockFlight;
    const int d = f - strike;
    if (FromFrame(f, strike)) DrawStrikeBursts(s, f, d, ex, ey, rock);
    if (f == strike) {
        const RecordPool debris(s, rock.debrisBase, kSparkStride, kDebris);
        for (int i = 0; i < kDebris; ++i) SpawnSpark(s, debris.At(i), ex, ey, 12, 3, 20, 15);
    }
    DrawSparks(s, rock.debrisBase, kDebris, rock.debrisGraph);
    if (FromFrame(f, strike)) DrawStrikeRings(s, d, ex, ey, rock);
    if (f == strike) SpawnFragments(s, ex, ey, rock);
    DrawFragments(s, f, rock);
    if (FromFrame(f, strike)) DrawScreenFlash(s, kBlendAdd, 120 - 8 * d, ScreenLayer::white);
}

constexpr SoundCue kCues241[] = {{30, 0}, {30, 1}, {80, 2}, {80, 3}};

}  // namespace

template <>
int CSpellOf<241>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, lastFrame - 10);
    DrawThrownRock(*this, f, ex, ey, kRock241);
    DrawRockStrike(*this, f, ex, ey, kRock241);
    return EndSpellFrame(*this, f, kCues241, lastFrame);
}

// ---- 242: the squall drawn in from every side ----

namespace {

constexpr int kSquallRecords = 500;
constexpr int kSquallStride = 6;
constexpr SoundCue kCues242[] = {{30, 0}, {30, 1}, {30, 2}};

// A blend that holds `hold` up to frame 89 and falls from frame 90 as `after`.
int HeldThenFalling(int f, int hold, int after) {
    return f <= 89 ? hold : after;
}

void DrawSquallRings(const CSpell& s, int f) {
    const int t = f - 30;
    BlendAdd(HeldThenFalling(f, 100, 100 - 5 * (f - 90)));
    SpinDraw(s, 320, 240, 0.8 + 0.01 * t, 0.1 * f, 1);
    SpinDraw(s, 320, 240, 1 + 0.04 * t, -0.1 * f, 1);
    SetBlendMode(kBlendSubtract, HeldThenFalling(f, 10 * t, 255 - 12 * (f - 90)));
    SpinDraw(s, 320, 240, 1 + 0.02 * t, 0.1 * f, 0);
    SpinDraw(s, 320, 240, 1 + 0.04 * t, -0.1 * f, 0);
    BlendAdd(HeldThenFalling(f, 200, 200 - 10 * (f - 90)));
    SpinDraw(s, 320, 240, 0.1 + 0.025 * t, 0.0, 2);
}

// A gust somewhere on or around the screen, in hundredths of a pixel, aimed at the centre (320, 240)
// and fast enough to cover a twentieth of the way each frame.
void SpawnGust(int32_t* r) {
    r[1] = (PickRandom(840) - 100) * 100;
    r[2] = (PickRandom(580) - 50) * 100;
    r[5] = static_cast<int>(std::atan2(24000 - r[2], 32000 - r[1]) * 180 / 3.14);
    r[3] = static_cast<int>(std::cos(DegreeAngle(r[5])) * (std::abs(32000 - r[1]) / 20));
    r[4] = static_cast<int>(std::sin(DegreeAngle(r[5])) * (std::abs(24000 - r[2]) / 20));
}

void DrawGusts(CSpell& s) {
    RecordPool(s, 0, kSquallStride, kSquallRecords).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 20) return;
        BlendAdd(255 - 12 * r[0]);
        SpinDraw(s, r[1] / 100, r[2] / 100, 1 - 0.04 * r[0], DegreeAngle(r[5]), 2);
        r[1] += r[3];
        r[2] += r[4];
        ++r[0];
    });
}

}  // namespace

template <>
int CSpellOf<242>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) DrawSquallRings(*this, f);
    if (InWindow(f, 30, 90)) {
        const RecordPool gusts(*this, 0, kSquallStride, kSquallRecords);
        for (int n = 0; n < 12; ++n) {
            int32_t* r = gusts.SpawnLowestFree();
            if (r == nullptr) break;
            SpawnGust(r);
        }
    }
    if (FromFrame(f, 30)) DrawGusts(*this);
    return EndSpellFrame(*this, f, kCues242, lastFrame);
}

// ---- 243: a spiral of light about one ally's card that clears its modifiers ----

namespace {

constexpr int kDressingStride = 6;
constexpr int kSpirals = 500;
constexpr int kEmberBase = 6000;  // ember records 1000 to 1299 of the same size
constexpr int kEmbers = 300;
constexpr SoundCue kCues243[] = {{30, 0}, {30, 1}, {30, 2}};

// A point of the spiral: radius r about the card's x, flattened to a third in height about y 400.
int SpiralX(double r, int degrees, int cx) {
    return static_cast<int>(r * std::cos(DegreeAngle(degrees)) + cx);
}
int SpiralY(double r, int degrees, double lift) {
    return static_cast<int>(r * std::sin(DegreeAngle(degrees)) / 3 + 400 - lift);
}

// Records (age, x, y, angle, rise, spread) that climb a widening ellipse about the card.
void SpawnSpirals(CSpell& s, int cx) {
    const RecordPool spirals(s, 0, kDressingStride, kSpirals);
    for (int n = 0; n < 5; ++n) {
        int32_t* r = spirals.SpawnLowestFree();
        if (r == nullptr) return;
        s.work[9999] = PickRandom(359);
        const int a = s.work[9999];
        r[1] = SpiralX(50, a, cx);
        r[2] = SpiralY(50, a, 0);
        r[3] = a;
        r[4] = 4 + PickRandom(8);
        r[5] = 1 + PickRandom(4);
    }
}

void DrawSpirals(CSpell& s, int cx) {
    RecordPool(s, 0, kDressingStride, kSpirals).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 30) return;
        BlendAdd(255 - 8 * r[0]);
        SpinDraw(s, r[1], r[2], 0.8, 0.0, 0);
        const int n = ++r[0];
        const int radius = n * r[5] + 50;
        r[1] = SpiralX(radius, r[3], cx);
        r[2] = SpiralY(radius, r[3], n * r[4]);
        r[3] += 5;
    });
}

// Embers (age, x, y, dx, dy, fade) that drop from the card, slowing and then rising.
void SpawnDressingEmbers(CSpell& s, int t) {
    const RecordPool embers(s, kEmberBase, kDressingStride, kEmbers);
    for (int n = 0; n < 4; ++n) {
        int32_t* r = embers.SpawnLowestFree();
        if (r == nullptr) return;
        r[1] = 114 * t + 202 + PickRandom(80);
        r[2] = kCardCenterY;
        r[3] = PickRandom(20) - 10;
        r[4] = 2 + PickRandom(2);
        r[5] = 8 + PickRandom(4);
    }
}

void DrawDressingEmbers(CSpell& s) {
    RecordPool(s, kEmberBase, kDressingStride, kEmbers).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 30) return;
        BlendAdd(255 - r[0] * r[5]);
        SpinDraw(s, r[1], r[2], 1 + 0.1 * r[0], 0.0, 0);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
        if (r[0] % 3 == 0) --r[4];
    });
}

}  // namespace

template <>
int CSpellOf<243>::Update(int f) {
    const int t = SpellTargetSlot(*this);
    const int cx = CardCenterX(t);
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 79)) SpawnSpirals(*this, cx);
    DrawSpirals(*this, cx);
    if (InWindow(f, 30, 79)) SpawnDressingEmbers(*this, t);
    DrawDressingEmbers(*this);
    const int done = EndSpellFrame(*this, f, kCues243, lastFrame);
    // Raised and lowered alike; the element affinities stay. The battle then cures the ailments.
    if (done == 1) ZeroPartyBuffs(*this, t, 6);
    return done;
}

// ---- 244: rings and rising streaks at the caster's card ----

namespace {

constexpr SoundCue kCues244[] = {{30, 0}, {30, 1}, {30, 2}};

void DrawBraceRings(const CSpell& s, int f, int cx) {
    SetDrawTint(255, 180, 180);
    for (int k = 0; k < 8; ++k) {
        const int t = f - 30 - 4 * k;
        if (t < 0) continue;
        BlendAdd(255 - 10 * t);
        SpinDraw(s, cx, kCardCenterY, 0.5 + (0.1 + 0.03 * k) * t, 0.0, 0);
    }
    ResetDrawState();
}

}  // namespace

template <>
int CSpellOf<244>::Update(int f) {
    const int cx = CardCenterX(SpellTargetSlot(*this));
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) DrawBraceRings(*this, f, cx);
    if (InWindow(f, 30, 79)) SpawnRisingSpark(*this, f - 30, cx, kCardCenterY);
    if (FromFrame(f, 30)) DrawRisingSparks(*this, 10, 1);
    return EndSpellFrame(*this, f, kCues244, lastFrame);
}

// ---- 245: 241's rock, larger, in a whirl of dust and orbiting pieces ----

namespace {

constexpr int kSwirlBase = 2000;
constexpr int kSwirls = 14;
constexpr int kDustStride = 6;
constexpr int kDusts = 50;
constexpr int kOrbitBase = 700;
constexpr int kOrbits = 20;

// Swirls (age, angle, spin, size in tenths) that flare and fade on the target.
void DrawSwirls(CSpell& s, int ex, int ey) {
    RecordPool(s, kSwirlBase, 4, kSwirls).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 32) return;
        BlendAdd(r[0] < 20 ? 8 * r[0] : 640 - 20 * r[0]);
        SpinDraw(s, ex, ey, r[3] / 10.0 + 0.1 * r[0], DegreeAngle(r[1]), 0);
        ++r[0];
        r[1] += r[2];
    });
}

// Dust (age, x, y, growth, fade, angle) that swells where it was raised.
void DrawDust(CSpell& s) {
    RecordPool(s, 0, kDustStride, kDusts).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 30) return;
        BlendAdd(255 - r[0] * r[4]);
        SpinDraw(s, r[1], r[2], r[0] * r[3] / 100.0 + 0.1, DegreeAngle(r[5]), 1);
        ++r[0];
    });
}

// Pieces (age, x, y, angle, radius, spin, graph) circling the target, one pixel further out each frame.
void SpawnOrbits(CSpell& s, int ex, int ey) {
    const RecordPool orbits(s, kOrbitBase, 7, kOrbits);
    for (int i = 0; i < kOrbits; ++i) {
        int32_t* r = orbits.At(i);
        s.work[9999] = PickRandom(359);
        s.work[9998] = 50 + PickRandom(50);
        const int a = s.work[9999];
        const int radius = s.work[9998];
        r[0] = 1;
        r[1] = static_cast<int>(radius * std::cos(DegreeAngle(a)) + ex);
        r[2] = static_cast<int>(radius * std::sin(DegreeAngle(a)) + ey);
        r[3] = a;
        r[4] = radius;
        r[5] = PickRandom(16) - 8;
        r[6] = 3 + PickRandom(5);
    }
}

void DrawOrbits(CSpell& s, int f, int ex, int ey) {
    RecordPool(s, kOrbitBase, 7, kOrbits).ForEachLive([&](int, int32_t* r) {
        BlendAdd(2600 - 20 * f);
        SpinDraw(s, r[1], r[2], 0.6, 0.1 * f, r[6]);
        const int n = ++r[0];
        r[1] = static_cast<int>(std::cos(DegreeAngle(r[3])) * (r[4] + n) + ex);
        r[2] = static_cast<int>(std::sin(DegreeAngle(r[3])) * (r[4] + n) + ey);
        r[3] += r[5];
    });
}

void DrawWhirl245(CSpell& s, int f, int ex, int ey) {
    if (EveryNth(f, 30, 95, 5)) {
        int32_t* r = RecordPool(s, kSwirlBase, 4, kSwirls).At((f - 30) / 5);
        r[0] = 1;
        r[1] = PickRandom(359);
        r[2] = 10 + PickRandom(16);
        r[3] = PickRandom(15);
    }
    DrawSwirls(s, ex, ey);
    if (EveryNth(f, 30, 96, 2)) {
        if (int32_t* r = RecordPool(s, 0, kDustStride, kDusts).SpawnLowestFree()) {
            r[1] = ex;
            r[2] = ey;
            r[3] = 3 + PickRandom(5);
            r[4] = 8 + PickRandom(4);
            r[5] = PickRandom(359);
        }
    }
    DrawDust(s);
    if (f == 30) SpawnOrbits(s, ex, ey);
    DrawOrbits(s, f, ex, ey);
}

constexpr SoundCue kThrowCues245[] = {{30, 0}, {30, 1}};
constexpr SoundCue kStrikeCues245[] = {{90, 3}, {90, 4}};

}  // namespace

template <>
int CSpellOf<245>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, lastFrame - 10);
    DrawThrownRock(*this, f, ex, ey, kRock245);
    DrawWhirl245(*this, f, ex, ey);
    DrawRockStrike(*this, f, ex, ey, kRock245);
    PlayCues(*this, f, kThrowCues245);
    if (EveryNth(f, 30, 85, 5)) PlayCue(*this, 2);  // a whoosh every five frames while it flies
    return EndSpellFrame(*this, f, kStrikeCues245, lastFrame);
}

// ---- Seraphine's rays: a fan of spirit needles that slow, stop and fly back through their centre ----

namespace {

constexpr int kRayStride = 6;

// Records first..last := (1, x, y, step x (i - from), speedLow up to record split and speedHigh after
// it, image).
struct RayFan {
    int first, last, step, from, split, speedLow, speedHigh, image;
};
constexpr RayFan kFans[2] = {{0, 11, 60, 0, 5, 12, 15, 1}, {12, 27, 45, 12, 19, 20, 23, 0}};

void SpawnRayFan(CSpell& s, int base, int x, int y, const RayFan& fan) {
    const RecordPool rays(s, base, kRayStride, fan.last + 1);
    for (int i = fan.first; i <= fan.last; ++i) {
        int32_t* r = rays.At(i);
        r[0] = 1;
        r[1] = x;
        r[2] = y;
        r[3] = fan.step * (i - fan.from);
        r[4] = i <= fan.split ? fan.speedLow : fan.speedHigh;
        r[5] = fan.image;
    }
}

// Each live ray: add 900 - 10 f, its image turned along its way at scale + grow x age, then a step along
// its way, one slower.
void DrawRays(CSpell& s, int f, int base, int count, double scale, double grow) {
    RecordPool(s, base, kRayStride, count).ForEachLive([&](int, int32_t* r) {
        BlendAdd(900 - 10 * f);
        SpinDraw(s, r[1], r[2], scale + grow * r[0], DegreeAngle(r[3]), r[5]);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
        --r[4];
    });
}

}  // namespace

// ---- 246: a needle of spirit light that holds one foe back ----

namespace {

constexpr int kMoteBase = 420;  // mote records 60 to 119 of seven
constexpr int kMotes = 60;
constexpr SoundCue kCues246[] = {{30, 0}, {30, 1}, {30, 2}};

}  // namespace

void DrawSoulNeedles(CSpell& s, int f, int ex, int ey) {
    DrawVeil(s, f, s.lastFrame - 10);
    if (f == 30) {
        for (const RayFan& fan : kFans) SpawnRayFan(s, 0, ex, ey, fan);
    }
    DrawRays(s, f, 0, 30, 0.8, 0.0);
    if (FromFrame(f, 30)) {
        BlendAdd(255);
        SpinDraw(s, ex, ey, 3 * (f - 30) + 0.5, 0.0, 2);
        SpinDraw(s, ex, ey, 4 * (f - 30) + 0.5, 0.0, 2);
    }
    if (f == 30) {
        const RecordPool motes(s, kMoteBase, kSparkStride, kMotes);
        for (int i = 0; i < kMotes; ++i) SpawnSpark(s, motes.At(i), ex, ey, 12, 3, 20, 15);
    }
    DrawSparks(s, kMoteBase, kMotes, 3);
    PlayCues(s, f, kCues246);
    BlendNone();
}

template <>
int CSpellOf<246>::Update(int f) {
    DrawSoulNeedles(*this, f, EnemyTargetX(*this), EnemyTargetY(*this));
    const int done = LastFrame(f, lastFrame);
    if (done == 1) SlowEnemyGauge(*this, SpellTargetSlot(*this), 2500, 1000);
    return done;
}

// ---- 247: columns of light at the left and bolts across the field ----

namespace {

constexpr int kBolts = 10;
constexpr int kFastBase = 100;
constexpr int kFastSparks = 250;
constexpr int kSlowBase = 2000;
constexpr int kSlowSparks = 500;
constexpr SoundCue kCues247[] = {{30, 0}, {30, 1}};

void DrawColumn247(const CSpell& s, int f) {
    if (InWindow(f, 30, 39)) {
        const int b = f - 30;
        BlendAdd(128);
        StretchDraw(s, 60 - 11 * b, 75, 60 + 11 * b, 405, 0);
        BlendAdd(255 - 25 * b);
        SpinDraw(s, 60, 240, 3 * b + 0.5, 0.0, 3);
    }
    if (FromFrame(f, 40)) {
        BlendAdd(2200 - 20 * f);
        StretchDraw(s, -48, 75, 168, 405, 0);
    }
}

// Spark records (age, x, y, dx, dy, strength, fade): `count` into the first free ones of a pool, at
// (x, y) with dx = dxMin + PickRandom(dxRange), dy = PickRandom(20) - 10 and fade = fadeMin +
// PickRandom(fadeRange).
struct SparkKind {
    int base, pool, count, dxRange, dxMin, fadeRange, fadeMin;
};
constexpr SparkKind kFast = {kFastBase, kFastSparks, 6, 18, 18, 6, 6};
constexpr SparkKind kSlow = {kSlowBase, kSlowSparks, 18, 17, 3, 4, 4};

void SpawnBoltSparks(CSpell& s, int x, int y, const SparkKind& kind) {
    const RecordPool sparks(s, kind.base, 7, kind.pool);
    for (int n = 0; n < kind.count; ++n) {
        int32_t* r = sparks.SpawnLowestFree();
        if (r == nullptr) return;
        r[1] = x;
        r[2] = y;
        r[3] = PickRandom(kind.dxRange) + kind.dxMin;
        r[4] = PickRandom(20) - 10;
        r[5] = 255;
        r[6] = PickRandom(kind.fadeRange) + kind.fadeMin;
    }
}

// Bolts (age, x, y): a flash where it starts, a wide line across the screen and a head running right.
void DrawBolts(CSpell& s) {
    RecordPool(s, 0, 3, kBolts).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        BlendAdd(600 - 48 * a);
        SpinDraw(s, r[1], r[2], 0.6 * a + 0.5, 0.0, 3);
        BlendAdd(600 - 60 * a);
        SpinDraw(s, 320, r[2], 0.3 * a + 3.0, 0.0, 5);
        BlendAdd(255);
        SpinDraw(s, r[1] + 120 * a, r[2], 2.5, 0.0, 2);
        if (++r[0] == 2) {
            SpawnBoltSparks(s, r[1], r[2], kFast);
            SpawnBoltSparks(s, r[1], r[2], kSlow);
        }
    });
}

// Sparks stay taken once their strength has run out; they are drawn `copies` times.
void DrawBoltSparks(CSpell& s, const SparkKind& kind, int graph, double scale, int copies) {
    RecordPool(s, kind.base, 7, kind.pool).ForEachLive([&](int, int32_t* r) {
        if (r[5] <= 1) return;
        BlendAdd(r[5]);
        for (int c = 0; c < copies; ++c) SpinDraw(s, r[1], r[2], scale, 0.0, graph);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
        r[5] -= r[6];
    });
}

}  // namespace

void DrawSpiritBolts(CSpell& s, int f, const SkillRow&) {
    DrawVeil(s, f, s.lastFrame - 10);
    DrawColumn247(s, f);
    const bool boltFrame = EveryNth(f, 52, 88, 4);
    if (boltFrame) {
        if (int32_t* r = RecordPool(s, 0, 3, kBolts).SpawnLowestFree()) {
            r[1] = 140 - PickRandom(80);
            r[2] = 360 - PickRandom(240);
        }
    }
    DrawBolts(s);
    DrawBoltSparks(s, kFast, 1, 2.0, 1);
    DrawBoltSparks(s, kSlow, 4, 0.6, 2);
    PlayCues(s, f, kCues247);
    if (boltFrame) PlayCue(s, 2);
    BlendNone();
}

// ---- 248: a knell of circling needles over the whole field ----

namespace {

constexpr int kOrbitStride = 8;
constexpr int kKnellOrbits = 300;
constexpr int kBurstBase = 3000;
constexpr int kBursts = 60;

// Orbit records first..last, spawned on `frame`: angle step x i, first drawn at radius r0, then
// circling at a radius that starts at 75; the angle step turns negative after record `split`.
struct OrbitGroup {
    int frame, first, last, step, r0, turn, split, widen, image;
};
constexpr OrbitGroup kOrbitGroups[] = {
    {30, 0, 15, 45, 75, 4, 7, 3, 1},    {30, 16, 35, 36, 60, 3, 25, -5, 0},
    {30, 36, 51, 45, 20, 2, 43, 2, 0},  {30, 52, 75, 30, 30, 4, 63, -7, 1},
    {60, 76, 95, 36, 60, 3, 85, -5, 0}, {60, 96, 119, 30, 30, 4, 107, -7, 1},
};

void SpawnOrbitGroup(CSpell& s, const OrbitGroup& g) {
    const RecordPool orbits(s, 0, kOrbitStride, kKnellOrbits);
    for (int i = g.first; i <= g.last; ++i) {
        int32_t* r = orbits.At(i);
        const int theta = g.step * i;
        r[0] = 1;
        r[1] = static_cast<int>(std::cos(DegreeAngle(theta)) * g.r0 + 320);
        r[2] = static_cast<int>(std::sin(DegreeAngle(theta)) * g.r0 + 240);
        r[3] = theta;
        r[4] = i <= g.split ? g.turn : -g.turn;
        r[5] = 75;
        r[6] = g.widen;
        r[7] = g.image;
    }
}

void DrawKnellOrbits(CSpell& s) {
    RecordPool(s, 0, kOrbitStride, kKnellOrbits).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 0.005 * r[0] + 0.8, DegreeAngle(r[3] + 90), r[7]);
        ++r[0];
        r[1] = static_cast<int>(std::cos(DegreeAngle(r[3])) * r[5] + 320);
        r[2] = static_cast<int>(std::sin(DegreeAngle(r[3])) * r[5] + 240);
        r[3] += r[4];
        r[5] += r[6];
    });
}

// The second burst throws twelve and sixteen more needles, each at the speed of the first burst's
// faster half.
constexpr RayFan kLateFans[2] = {{28, 39, 60, 0, 39, 15, 15, 1}, {40, 55, 45, 12, 55, 23, 23, 0}};
constexpr SoundCue kCues248[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}, {30, 4}, {30, 5}};

}  // namespace

void DrawDeathKnell(CSpell& s, int f) {
    DrawVeil(s, f, s.lastFrame - 10);
    for (const OrbitGroup& g : kOrbitGroups) {
        if (f == g.frame) SpawnOrbitGroup(s, g);
    }
    DrawKnellOrbits(s);
    if (f == 30) {
        for (const RayFan& fan : kFans) SpawnRayFan(s, kBurstBase, 320, 240, fan);
    }
    if (f == 70) {
        for (const RayFan& fan : kLateFans) SpawnRayFan(s, kBurstBase, 320, 240, fan);
    }
    DrawRays(s, f, kBurstBase, kBursts, 0.8, 0.01);
    if (FromFrame(f, 110)) DrawScreenFlash(s, kBlendAdd, 12 * (f - 110), ScreenLayer::white);
    PlayCues(s, f, kCues248);
    BlendNone();
}

template <>
int CSpellOf<248>::Update(int f) {
    DrawDeathKnell(*this, f);
    const int done = LastFrame(f, lastFrame);
    if (done == 1) {
        for (int k = 0; k < 4; ++k) SlowEnemyGauge(*this, k, 2500, 1000);
    }
    return done;
}

// ---- 249: the requiem, pillars and sigils over the screen's centre ----

namespace {

constexpr int kSpokes249 = 32;
constexpr int kRequiemStride = 6;  // ring particles 50..499 and embers 500..599 at work[6 i]
constexpr int kRingFirst = 50;
constexpr int kRingLast = 499;
constexpr int kEmberFirst = 500;
constexpr int kEmberLast = 599;
constexpr int kSpinCell = 9999;  // the spin angle in degrees; the next cell down its step
constexpr SoundCue kCues249[] = {{30, 0}, {30, 1}, {30, 3}, {50, 4}, {50, 5},
                                 {50, 6}, {60, 2}, {60, 5}, {60, 6}, {60, 7}};

}  // namespace

void StartRequiemSpin(CSpell& s) {
    s.work[kSpinCell] = 12;
    s.work[kSpinCell - 1] = 10;
}

namespace {

void DrawPillars249(const CSpell& s, int f) {
    if (InWindow(f, 30, 39)) {
        const int b = f - 30;
        BlendAdd(255);
        StretchDraw(s, 320 - 22 * b, 130, 320 + 22 * b, 350, 0);
        BlendAdd(100);
        StretchDraw(s, 320 - 33 * b, 15, 320 + 33 * b, 345, 0);
        BlendAdd(255 - 25 * b);
        SpinDraw(s, 320, 240, 4 * b + 0.5, 0.0, 1);
    }
    if (FromFrame(f, 40)) {
        BlendAdd(2800 - 20 * f);
        StretchDraw(s, 104, 130, 536, 350, 0);
        BlendAdd(100);
        StretchDraw(s, -4, 15, 644, 345, 0);
    }
}

// Embers (age, x, y, dx, rise, image) that rise from the centre, slow and sink, each cycling through the
// six cut frames, five frames each.
void SpawnEmbers249(CSpell& s) {
    const RecordPool embers(s, 0, kRequiemStride, kEmberLast + 1);
    for (int i = kEmberFirst; i <= kEmberLast; ++i) {
        int32_t* r = embers.At(i);
        r[0] = PickRandom(5) + 1;
        r[1] = PickRandom(120) + 260;
        r[2] = PickRandom(80) + 200;
        const int right = PickRandom(1);
        if (right == 1) {
            r[3] = PickRandom(4);
        } else {
            r[3] = -PickRandom(8);
        }
        r[4] = PickRandom(120) + 30;
        r[5] = PickRandom(5) + 10;
    }
}

void DrawEmbers249(CSpell& s, int f) {
    const int fade = f < 120 ? 0 : f - 120;
    const RecordPool embers(s, 0, kRequiemStride, kEmberLast + 1);
    for (int i = kEmberFirst; i <= kEmberLast; ++i) {
        int32_t* r = embers.At(i);
        if (r[0] < 1) continue;
        BlendAdd(128 - 7 * fade);
        SpinDraw(s, r[1], r[2], 1.0, 0.0, 16);
        BlendAdd(255 - 13 * fade);
        SpinDraw(s, r[1], r[2], 0.8, 0.0, r[5]);
        ++r[0];
        r[1] += r[3];
        r[2] -= r[4] / 10;
        if (r[4] > -20) r[4] -= 3;
        if (r[0] % 5 == 0) {
            ++r[5];
            if (r[5] == 16) r[5] = 10;
        }
    }
}

// Four blades turning about the centre, slowing to a stop.
void DrawSpin249(CSpell& s, int f) {
    int32_t& spin = s.work[kSpinCell];
    int32_t& step = s.work[kSpinCell - 1];
    BlendAdd(1200 - 20 * f);
    for (int k = 0; k < 4; ++k) SpinDraw(s, 320, 240, 2.0, DegreeAngle(45 * k + spin), 2);
    spin += step;
    if ((f - 30) % 2 == 0 && step > 0) --step;
}

void DrawCore249(const CSpell& s, int f) {
    BlendAdd(255);
    SpinDraw(s, 320, 240, 1.0, 0.0, 3);
    for (int from : {30, 34}) {
        BlendAdd(255 - 25 * (f - from));
        if (InWindow(f, from, from + 9)) SpinDraw(s, 320, 240, 0.05 * (f - from) + 0.2, 0.0, 4);
    }
}

// Spokes (age, x, y, direction, speed) flying out of the centre in four rings of eight.
void DrawSpokes249(CSpell& s, int f) {
    const RecordPool spokes(s, 0, 5, kSpokes249);
    if (f == 50) {
        for (int i = 0; i < kSpokes249; ++i) {
            int32_t* r = spokes.At(i);
            r[0] = 1;
            r[1] = 320;
            r[2] = 240;
            r[3] = 45 * i;
            r[4] = 6 * (i / 8) + 12;
        }
    }
    spokes.ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 0.04 * r[0] + 1.0, DegreeAngle(r[3] + 90), 5);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
    });
}

// Sigil layer j from frame `from`, and the ring of forty particles it lets go on `ringFrame`: on a
// circle of radius r, setting off along it (o = -90 one way round, 90 the other).
struct Sigil {
    int from;
    double scale;
    double turn;
    int ringFrame, first, radius, offset;
};
constexpr Sigil kSigils[4] = {{50, 0.25, 0.1, 70, 50, 50, -90},
                              {60, 0.5, -0.1, 80, 90, 100, 90},
                              {70, 0.75, 0.1, 90, 130, 150, -90},
                              {80, 1.0, -0.1, 100, 170, 200, 90}};

void SpawnRing249(CSpell& s, const Sigil& g) {
    const RecordPool particles(s, 0, kRequiemStride, kRingLast + 1);
    for (int i = g.first; i < g.first + 40; ++i) {
        int32_t* r = particles.At(i);
        r[0] = 1;
        r[1] = static_cast<int>(std::cos(DegreeAngle(36 * i)) * g.radius + 320);
        r[2] = static_cast<int>(std::sin(DegreeAngle(36 * i)) * g.radius + 240);
        r[3] = 36 * i + g.offset;
        r[4] = 5 * ((i - g.first) / 8) + 10;
        r[5] = 7;
    }
}

void DrawSigils249(CSpell& s, int f) {
    for (const Sigil& g : kSigils) {
        if (FromFrame(f, g.from)) {
            BlendAdd(f < 120 ? 12 * (f - g.from) : 255 - 12 * (f - 120));
            SpinDraw(s, 320, 240, g.scale, g.turn * f, 6);
        }
        if (f == g.ringFrame) SpawnRing249(s, g);
    }
}

void DrawRingParticles249(CSpell& s, int f) {
    const RecordPool particles(s, 0, kRequiemStride, kRingLast + 1);
    for (int i = kRingFirst; i <= kRingLast; ++i) {
        int32_t* r = particles.At(i);
        if (r[0] < 1) continue;
        BlendAdd(2800 - 20 * f);
        SpinDraw(s, r[1], r[2], 0.12 * r[0] + 0.01, DegreeAngle(r[3]), r[5]);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
    }
}

}  // namespace

void DrawRequiem(CSpell& s, int f, const SkillRow&) {
    DrawVeil(s, f, s.lastFrame - 10);
    DrawPillars249(s, f);
    if (f == 30) SpawnEmbers249(s);
    DrawEmbers249(s, f);
    if (InWindow(f, 30, 59)) DrawSpin249(s, f);
    if (InWindow(f, 30, 49)) DrawCore249(s, f);
    DrawSpokes249(s, f);
    DrawSigils249(s, f);
    DrawRingParticles249(s, f);
    PlayCues(s, f, kCues249);
    BlendNone();
}

// ---- The table ----

namespace {

// The rock strip both throws cut into six pieces of 100 x 100.
constexpr SpellStrip RockPieces(int source) {
    return {source, 0, 0, 100, 100, 6, 100, 0};
}

}  // namespace

std::span<const SkillRow> Skills241To250() {
    static constexpr SkillRow kRows[] = {
        {.id = 241,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 36,
                    .atkRate = 225,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 110,
                    .element = kElementNature,
                    .gaugeAfter = 4500},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell48_Graph0.png", "img/Spell_Spell23_Graph0.png",
                            "img/Spell_Spell9_Graph5.png", "img/Spell_Spell44_Graph1.png",
                            "img/Spell_Spell48_Graph2.png", "img/Spell_Spell131_Graph0.png",
                            "img/Spell_Spell304_Graph1.png", RockPieces(6)},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/crash20_c.wav", "wav/crash21.wav"}},
         .make = MakeSkill<CSpellOf<241>>},
        {.id = 242,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 60,
                    .atkRate = 150,
                    .magRate = 150,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, 0, -40, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementWind,
                    .gaugeAfter = 2500},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell242_Graph0.png", "img/Spell_Spell83_Graph3.png",
                            "img/Spell_Spell16_Graph1.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/warp00.wav", "wav/tm2_sonic005.wav"}},
         .make = MakeSkill<CSpellOf<242>>},
        {.id = 243,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .spCost = 48,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .poison = -1,
                    .paralysis = -1,
                    .silence = -1,
                    .gaugeAfter = 5000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell243_Graph0.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/tm2_sonic004.wav"}},
         .make = MakeSkill<CSpellOf<243>>},
        {.id = 244,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .spCost = 80,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {75, 75, 0, 0, -75, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 8000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell244_Graph0.png", "img/Spell_Spell16_Graph1.png"},
                 .sounds = {"wav/noise20.wav", "wav/power04.wav", "wav/power19.wav"}},
         .make = MakeSkill<CSpellOf<244>>},
        {.id = 245,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 88,
                    .atkRate = 250,
                    .defRate = 40,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 110,
                    .element = kElementWind,
                    .gaugeAfter = 0},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell72_Graph3.png", "img/Spell_Spell253_Graph3.png",
                            "img/Spell_Spell304_Graph1.png", RockPieces(2), "img/Spell_Spell48_Graph0.png",
                            "img/Spell_Spell9_Graph5.png", "img/Spell_Spell44_Graph1.png",
                            "img/Spell_Spell23_Graph0.png", "img/Spell_Spell48_Graph2.png",
                            "img/Spell_Spell131_Graph0.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/tm2_slash003.wav", "wav/crash20_c.wav",
                            "wav/crash21.wav"}},
         .make = MakeSkill<CSpellOf<245>>},
        {.id = 246,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 64,
                    .magRate = 175,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .deathChance = 75,
                    .element = kElementSpirit,
                    .gaugeAfter = 3800},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell329_Graph0.png", "img/Spell_Spell329_Graph1.png",
                            "img/Spell_Spell0_Graph0.png", "img/Spell_Spell81_Graph3.png"},
                 .sounds = {"wav/don14.wav", "wav/warp01.wav", "wav/Kestrune-マジカル14.wav"}},
         .make = MakeSkill<CSpellOf<246>>},
        {.id = 247,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .spCost = 64,
                    .magRate = 300,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 125,
                    .hitValue = 125,
                    .element = kElementSpirit,
                    .gaugeAfter = 3000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell329_Graph0.png",
                            "img/Spell_Spell330_Graph2.png", "img/Spell_Spell330_Graph3.png",
                            "img/Spell_Spell81_Graph3.png", "img/Spell_Spell21_Graph4.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/Kestrune-属性-闇02.wav", "wav/power36.wav"}},
         .plays = DrawSpiritBolts},
        {.id = 248,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 96,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .deathChance = 66,
                    .element = kElementSpirit,
                    .gaugeAfter = 1000},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell329_Graph0.png", "img/Spell_Spell329_Graph1.png",
                            "img/Spell_Spell308_Graph2.png"},
                 .sounds = {"wav/tm2_power000.wav", "wav/Kestrune-マジカル14.wav", "wav/00.wav",
                            "wav/warp01.wav", "wav/noise15.wav", "wav/Kestrune-属性-闇02.wav"}},
         .make = MakeSkill<CSpellOf<248>>},
        {.id = 249,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 188,
                    .magRate = 300,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 180,
                    .hasAfterEffects = 1,
                    .deathChance = 100,
                    .element = kElementSpirit,
                    .gaugeAfter = 4000},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell0_Graph0.png",
                            "img/Spell_Spell21_Graph4.png", "img/Spell_Spell52_Graph3.png",
                            "img/Spell_Spell3_Graph1.png", "img/Spell_Spell63_Graph0.png",
                            "img/Spell_Spell83_Graph3.png", "img/Spell_Spell329_Graph0.png",
                            "img/Spell_Spell329_Graph1.png", "img/Spell_Spell49_Graph3.png",
                            SpellStrip{9, 0, 0, 40, 40, 6, 40, 0}, "img/Spell_Spell81_Graph3.png"},
                 .sounds = {"wav/don14.wav", "wav/tm2_laser000.wav", "wav/Kestrune-マジカル13.wav",
                            "wav/tm2_slash003.wav", "wav/warp01.wav", "wav/Kestrune-属性-闇01.wav",
                            "wav/warp02.wav", "wav/Kestrune-属性-炎01.wav"}},
         .plays = DrawRequiem,
         .prepare = StartRequiemSpin},
    };
    return kRows;
}
