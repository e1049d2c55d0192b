// Skills 201 to 215: Caspian's court magic (201 to 205), Wren's brews (206 to 210) and Halvard's old
// lore (211 to 215). Three of them touch the battle themselves, on their last frame: 204 and 205 lift
// the reserve's buffs, 214 lends a member half its HP again. The rest comes from their rows.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

constexpr SoundCue kCuesThreeAt30[] = {{30, 0}, {30, 1}, {30, 2}};

// Plays sounds first..last when `beat` holds.
void PlayRange(const CSpell& s, bool beat, int first, int last) {
    if (!beat) return;
    for (int k = first; k <= last; ++k) PlayCue(s, k);
}

}  // namespace

// ---- 201: four comets cross the screen trailing sparks ----

namespace {

// Comets: age, x, y, speed, angle in degrees. The walk looks at ten records; four are ever launched.
RecordPool Comets201(CSpell& s) {
    return RecordPool(s, 0, 5, 10);
}
// Trails: age, x, y, angle in degrees, look (0 or 1), records 30 to 129 of the same size.
RecordPool Trails201(CSpell& s) {
    return RecordPool(s, 150, 5, 100);
}

struct Launch {
    int x, angle;
};
constexpr Launch kLaunches201[4] = {{400, 128}, {240, 45}, {360, 106}, {270, 40}};
constexpr SoundCue kCues201[] = {{30, 0}, {50, 0}, {40, 1}, {60, 1}, {30, 2}, {40, 2}, {50, 2}, {60, 2}};

void SpawnTrail201(CSpell& s, const int32_t* comet, int turn, int look) {
    int32_t* t = Trails201(s).SpawnLowestFree();
    if (t == nullptr) return;
    t[1] = comet[1];
    t[2] = comet[2];
    t[3] = comet[4] + PickRandom(40) + turn;
    t[4] = look;
}

// Even comets are white stars, odd ones coral rays; each sheds two sparks a frame while on screen.
void DrawComet201(CSpell& s, int i, int32_t* r) {
    if (r[0] > 40) return;
    const int body = i % 2 == 1 ? 4 : 0;
    const int core = i % 2 == 1 ? 5 : 1;
    const double angle = DegreeAngle(r[4]);
    BlendAdd(400 - 10 * r[0]);
    SpinDraw(s, r[1], r[2], 9 - 0.2 * r[0], angle, body);
    SpinDraw(s, r[1], r[2], 9 - 0.2 * r[0], angle, body);
    SpinDraw(s, r[1], r[2], 2.5, angle, core);
    ++r[0];
    if (r[1] <= -100 || r[1] >= 740 || r[2] <= -100 || r[2] >= 580) return;
    PolarStep(r[1], r[2], r[4], r[3]);
    SpawnTrail201(s, r, 70, i % 2);
    SpawnTrail201(s, r, -110, i % 2);
}

// Trails stay where they were shed and stop showing at age 31.
void DrawTrail201(const CSpell& s, int32_t* t) {
    if (t[0] > 30) return;
    const bool coral = t[4] == 1;
    BlendAdd(300 - 10 * t[0]);
    SpinDraw(s, t[1], t[2], 2.0, 0.0, coral ? 7 : 3);
    SpinDraw(s, t[1], t[2], 4 - 0.1 * t[0], DegreeAngle(t[3]), coral ? 6 : 2);
    ++t[0];
}

}  // namespace

template <>
int CSpellOf<201>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (EveryNth(f, 30, 60, 10)) {
        const int k = (f - 30) / 10;
        int32_t* r = Comets201(*this).At(k);
        r[0] = 1;
        r[1] = kLaunches201[k].x;
        r[2] = -60;
        r[3] = 80;
        r[4] = kLaunches201[k].angle;
    }
    Comets201(*this).ForEachLive([&](int i, int32_t* r) { DrawComet201(*this, i, r); });
    Trails201(*this).ForEachLive([&](int, int32_t* t) { DrawTrail201(*this, t); });
    return EndSpellFrame(*this, f, kCues201, lastFrame);
}

// ---- 202: stars gather on the centre, then six rings of lights burst out ----

namespace {

// Stars: age, x, y, x step, y step (these four in hundredths of a pixel), angle in degrees, picture 1..6.
RecordPool Stars202(CSpell& s) {
    return RecordPool(s, 0, 7, 300);
}
// From frame 80 the cleared area holds the burst: age, x, y, angle in degrees, speed.
RecordPool Burst202(CSpell& s) {
    return RecordPool(s, 0, 5, 240);
}
constexpr SoundCue kCues202[] = {{30, 0}, {80, 1}, {80, 2}, {80, 3}};
// The six star pictures, cut side by side from their strip.
constexpr SpellStrip kStarPieces202 = {0, 0, 0, 40, 40, 6, 40, 0};

// A star anywhere around the screen, aimed at the centre so that it gets there in twenty frames.
void SpawnStar202(CSpell& s) {
    int32_t* r = Stars202(s).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = (PickRandom(840) - 100) * 100;
    r[2] = (PickRandom(580) - 50) * 100;
    r[6] = PickRandom(5) + 1;
    const int dx = 32000 - r[1];
    const int dy = 24000 - r[2];
    r[5] = static_cast<int32_t>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180 / 3.14);
    r[3] = static_cast<int32_t>(std::cos(DegreeAngle(r[5])) * (std::abs(dx) / 20));
    r[4] = static_cast<int32_t>(std::sin(DegreeAngle(r[5])) * (std::abs(dy) / 20));
}

// A star twinkles through the six pictures, one every five frames.
void DrawStar202(const CSpell& s, int32_t* r) {
    if (r[0] > 20) return;
    BlendAdd(255 - 12 * r[0]);
    SpinDraw(s, r[1] / 100, r[2] / 100, 1 - 0.04 * r[0], DegreeAngle(r[5]), r[6]);
    r[1] += r[3];
    r[2] += r[4];
    ++r[0];
    if (r[0] % 5 != 0) return;
    ++r[6];
    if (r[6] == 7) r[6] = 1;
}

// Six rings of forty lights, each ring faster than the one inside it.
void LaunchBurst202(CSpell& s) {
    for (int i = 0; i < 240; ++i) {
        int32_t* r = Burst202(s).At(i);
        r[0] = 1;
        r[1] = 320;
        r[2] = 240;
        r[3] = 9 * i;
        r[4] = (i / 40) * 8 + 10;
    }
}

void DrawBurst202(CSpell& s, int f) {
    for (int i = 0; i < 20; ++i) {
        BlendAdd(255 - 10 * (f - 80));
        SpinDraw(s, 320, 240, 5 - 0.2 * (f - 80), DegreeAngle(9 * i + 90), 8);
    }
    if (f == 80) LaunchBurst202(s);
    Burst202(s).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 1.8, 0.0, 7);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
    });
    DrawScreenFlash(s, kBlendAdd, 150 - 10 * (f - 80), ScreenLayer::white, 1);
}

}  // namespace

template <>
int CSpellOf<202>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 60)) {
        for (int n = 0; n < 5; ++n) SpawnStar202(*this);
    }
    if (f < 80) Stars202(*this).ForEachLive([&](int, int32_t* r) { DrawStar202(*this, r); });
    if (f == 80) std::fill(std::begin(work), std::end(work), 0);
    if (FromFrame(f, 80)) DrawBurst202(*this, f);
    return EndSpellFrame(*this, f, kCues202, lastFrame);
}

// ---- 203: eleven blades sweep in from alternate sides ----

namespace {

// Blades: age, x, y, angle in degrees. Sparks and dust: age, x, y, angle, speed, alpha, fade.
RecordPool Blades203(CSpell& s) {
    return RecordPool(s, 0, 4, 20);
}
RecordPool Sparks203(CSpell& s) {
    return RecordPool(s, 100, 7, 250);
}
RecordPool Dust203(CSpell& s) {
    return RecordPool(s, 2000, 7, 500);
}

// Blades are never freed, so the even records come from the left and the odd ones from the right.
void SpawnBlade203(CSpell& s) {
    const int i = FirstFreeRecord(s, 0, 4, 20);
    int32_t* r = Blades203(s).At(i);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = i % 2 == 0 ? -160 : 800;
    r[2] = PickRandom(200) + 140;
    r[3] = PickRandom(40) - 20 + (i % 2 == 1 ? 180 : 0);
}

// Chips struck off a blade on its first frame: how many, and the ranges of their speed and fade.
struct Chips {
    int count, speedRange, speedMin, fadeRange, fadeMin;
};
constexpr Chips kSparks203 = {6, 10, 10, 6, 6};
constexpr Chips kDust203 = {18, 25, 25, 8, 8};

void SpawnChips203(const RecordPool& pool, const int32_t* blade, const Chips& c) {
    for (int n = 0; n < c.count; ++n) {
        int32_t* r = pool.SpawnLowestFree();
        if (r == nullptr) return;
        r[1] = blade[1] + 40 - PickRandom(80);
        r[2] = blade[2] + 40 - PickRandom(80);
        r[3] = blade[3];
        r[4] = PickRandom(c.speedRange) + c.speedMin;
        r[5] = 255;
        r[6] = PickRandom(c.fadeRange) + c.fadeMin;
    }
}

void DrawBlade203(CSpell& s, int32_t* r) {
    BlendAdd(600 - 30 * r[0]);
    SpinDraw(s, r[1], r[2], 9 - 0.4 * r[0], DegreeAngle(r[3] + 90), 0);
    BlendAdd(255);
    SpinDraw(s, r[1], r[2], 3.2, DegreeAngle(r[3]), 1);
    ++r[0];
    PolarStep(r[1], r[2], r[3], 100);
    if (r[0] != 2) return;
    SpawnChips203(Sparks203(s), r, kSparks203);
    SpawnChips203(Dust203(s), r, kDust203);
}

// A chip flies on along its blade's line until its alpha has run out.
void DrawChip203(const CSpell& s, int32_t* r, double scale, double angle, int times) {
    if (r[5] <= 1) return;
    BlendAdd(r[5]);
    for (int n = 0; n < times; ++n) SpinDraw(s, r[1], r[2], scale, angle, 2);
    ++r[0];
    PolarStep(r[1], r[2], r[3], r[4]);
    r[5] -= r[6];
}

}  // namespace

template <>
int CSpellOf<203>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    const bool beat = EveryNth(f, 30, 80, 5);
    if (beat) SpawnBlade203(*this);
    Blades203(*this).ForEachLive([&](int, int32_t* r) { DrawBlade203(*this, r); });
    Sparks203(*this).ForEachLive([&](int, int32_t* r) { DrawChip203(*this, r, 2.0, 0.1 * r[0], 1); });
    Dust203(*this).ForEachLive([&](int, int32_t* r) { DrawChip203(*this, r, 0.6, 0.0, 2); });
    PlayRange(*this, beat, 0, 3);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 204 and 205: the royal circle, raising the front row and, a little, the reserve ----

namespace {

// Motes: age, x, y, angle in degrees, rise, growth. work[9999] keeps the angle drawn for the next mote.
RecordPool Motes204(CSpell& s) {
    return RecordPool(s, 0, 6, 500);
}
constexpr int kMoteAngle = 9999;
constexpr SoundCue kCues204[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};

// Two flat circles turning on the floor, two more rising from them.
void DrawCircles204(const CSpell& s, int f) {
    const int alpha = f < 100 ? 10 * (f - 30) : 255 - 12 * (f - 100);
    const float ff = static_cast<float>(f);
    const float t = static_cast<float>(f - 30);
    BlendAdd(alpha);
    DrawWarpedQuad(s, 165.0f, 400.0f, 430.0f, 0.12f * ff, 1.0f, 0.3f, 0);
    BlendAdd(alpha);
    DrawWarpedQuad(s, 165.0f, 400.0f, 400.0f, -0.12f * ff, 1.5f, 0.5f, 0);
    BlendAdd(alpha);
    DrawWarpedQuad(s, 120.0f, 400.0f, static_cast<float>(430 - (4 * f - 120)), 0.12f * ff, 1.0f + 0.02f * t,
                   0.3f + 0.006f * t, 3);
    BlendAdd(alpha);
    DrawWarpedQuad(s, 120.0f, 400.0f, static_cast<float>(400 - 5 * (f - 30)), -0.1f * ff, 1.5f + 0.03f * t,
                   0.5f + 0.01f * t, 3);
}

void SpawnMote204(CSpell& s) {
    s.work[kMoteAngle] = PickRandom(359);
    int32_t* r = Motes204(s).SpawnLowestFree();
    if (r == nullptr) return;
    const int a = s.work[kMoteAngle];
    r[1] = static_cast<int32_t>(std::cos(DegreeAngle(a)) * 50 + 400);
    r[2] = static_cast<int32_t>(std::sin(DegreeAngle(a)) * 50 / 3 + 400);
    r[3] = a;
    r[4] = PickRandom(8) + 4;
    r[5] = PickRandom(8) + 2;
}

// Motes spiral outwards on a flattened circle while they rise.
void DrawMote204(const CSpell& s, int32_t* r) {
    BlendAdd(255 - 8 * r[0]);
    SpinDraw(s, r[1], r[2], 0.8, 0.0, 1);
    const int n = ++r[0];
    const int radius = n * r[5] + 50;
    r[1] = static_cast<int32_t>(std::cos(DegreeAngle(r[3])) * radius + 400);
    r[2] = static_cast<int32_t>(std::sin(DegreeAngle(r[3])) * radius / 3 + (400 - n * r[4]));
    r[3] += 5;
}

// The whole circle; on its last frame every member of the reserve gets +15 on the two entries.
int DrawRoyalCircle(CSpell& s, int f, int entryA, int entryB) {
    DrawVeil(s, f, s.lastFrame - 10);
    if (FromFrame(f, 30)) {
        DrawCircles204(s, f);
        BlendAdd(f < 80 ? 10 * (f - 30) : 255 - 8 * (f - 80));
        SpinDraw(s, 400, 240, 1 + 0.1 * (f - 30), 1.57, 2);
    }
    if (InWindow(f, 30, 79)) {
        for (int n = 0; n < 5; ++n) SpawnMote204(s);
    }
    Motes204(s).ForEachLive([&](int, int32_t* r) { DrawMote204(s, r); });
    PlayCues(s, f, kCues204);
    BlendNone();
    if (f == s.lastFrame) {
        RaiseReserveBuffs(s, entryA, 15);
        RaiseReserveBuffs(s, entryB, 15);
    }
    return LastFrame(f, s.lastFrame);
}

}  // namespace

template <>
int CSpellOf<204>::Update(int f) {
    return DrawRoyalCircle(*this, f, BuffIndex::def, BuffIndex::mnd);
}

template <>
int CSpellOf<205>::Update(int f) {
    return DrawRoyalCircle(*this, f, BuffIndex::atk, BuffIndex::mag);
}

// ---- 206: under a red veil, rings and waves widen from the centre (the red veil rings of 192) ----

template <>
int CSpellOf<206>::Update(int f) {
    DrawRedVeilRings(*this, f);
    return LastFrame(f, lastFrame);
}

// ---- 207: six flasks of light fly out, strewing sparks and blooms (the comets of 193) ----

template <>
int CSpellOf<207>::Update(int f) {
    DrawCometBlossoms(*this, f);
    return LastFrame(f, lastFrame);
}

// ---- 208: the flask bursts on one foe in shards and glows ----

namespace {

// Shards: age, x, y, x step, y step, angle, spin, size in hundredths, growth, alpha, fade, piece 0..3.
RecordPool Shards208(CSpell& s) {
    return RecordPool(s, 0, 12, 30);
}
// Glows: records 100 to 159 of the spark kit's seven ints.
constexpr int kGlows208 = 7 * 100;
constexpr int kGlowCount208 = 60;
// The four pieces of the flask, cut side by side from its sheet.
constexpr SpellStrip kFlaskPieces208 = {0, 0, 0, 120, 200, 4, 120, 0};

// The eight rays about the target: an angle in radians and its turn per frame from 38.
struct Ray {
    double angle, turn;
};
constexpr Ray kRays208[8] = {{0.44, 0.01}, {4.44, -0.01}, {1.44, -0.01}, {1.66, -0.01},
                             {2.56, 0.01}, {3.88, 0.01},  {5.8, -0.01},  {5.9, -0.01}};
constexpr SoundCue kCues208[] = {{30, 0}, {38, 1}, {38, 2}};

void ThrowShards208(CSpell& s, int tx, int ty) {
    for (int i = 0; i < 30; ++i) {
        int32_t* r = Shards208(s).At(i);
        r[0] = 1;
        r[1] = tx + PickRandom(100) - 50;
        r[2] = ty + PickRandom(100) - 50;
        r[3] = PickRandom(16) - 8;
        r[4] = PickRandom(16) - 8;
        r[5] = PickRandom(359);
        r[6] = PickRandom(12) - 6;
        r[7] = PickRandom(30) + 10;
        r[8] = PickRandom(4) + 2;
        r[9] = 255 - PickRandom(50);
        r[10] = PickRandom(10) + 5;
        r[11] = PickRandom(3);
    }
}

void DrawShard208(const CSpell& s, int32_t* r) {
    BlendAdd(r[9]);
    SpinDraw(s, r[1], r[2], r[7] / 100.0, DegreeAngle(r[5]), r[11] + 1);
    ++r[0];
    r[1] += r[3];
    r[2] += r[4];
    r[5] += r[6];
    r[7] += r[8];
    r[9] -= r[10];
}

void DrawRays208(const CSpell& s, int f, int tx, int ty) {
    const int d = f - 38;
    BlendAdd(255 - 6 * d);
    SpinDraw(s, tx, ty, 1.0, 0.0, 7);
    for (const Ray& ray : kRays208) SpinDraw(s, tx, ty, 1.0, ray.angle + ray.turn * d, 5);
}

}  // namespace

template <>
int CSpellOf<208>::Update(int f) {
    const int tx = EnemyTargetX(*this);
    const int ty = EnemyTargetY(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 37)) {
        SetBlendMode(kBlendNone, 100 + 20 * (f - 30));
        SpinDraw(*this, tx, ty, 5.2 - 0.6 * (f - 30), 0.04 * f, 6);
        SpinDraw(*this, tx, ty, 4.2 - 0.6 * (f - 30), -0.04 * f, 6);
    }
    if (f == 38) ThrowShards208(*this, tx, ty);
    Shards208(*this).ForEachLive([&](int, int32_t* r) { DrawShard208(*this, r); });
    if (FromFrame(f, 38)) DrawRays208(*this, f, tx, ty);
    if (f == 38) {
        for (int k = 0; k < kGlowCount208; ++k)
            SpawnSpark(*this, PoolRecord(*this, kGlows208, kSparkStride, k), tx, ty, 12, 5, 30, 15);
    }
    DrawSparks(*this, kGlows208, kGlowCount208, 8);
    if (InWindow(f, 38, 47)) DrawScreenFlash(*this, kBlendAdd, 100 - 10 * (f - 38), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues208, lastFrame);
}

// ---- 209: a poison cloud of faint lights drifting over the field: its row plays 195's drifting motes ----

// ---- 210: Wren drinks her elixir: rings and rising streaks on her own card ----

template <>
int CSpellOf<210>::Update(int f) {
    const int x = TargetCardX(*this);
    // The veil is gone at 100, ten frames before the end.
    DrawVeil(*this, f, 90);
    DrawWideningRings(*this, f, x, kCardCenterY, 0);
    if (InWindow(f, 30, 79)) SpawnRisingSpark(*this, f - 30, x, kCardCenterY);
    if (FromFrame(f, 30)) DrawRisingSparks(*this, 10, 1);
    return EndSpellFrame(*this, f, kCuesThreeAt30, lastFrame);
}

// ---- 211: ten orbs circle one foe, throwing beams ----

namespace {

// Orbs: age, x, y, angle in degrees. Beams: age, x, y, angle, colour (0 red, 1 blue), freed when they
// leave the field. Sparks: age, x, y, angle.
RecordPool Orbs211(CSpell& s) {
    return RecordPool(s, 0, 4, 10);
}
RecordPool Beams211(CSpell& s) {
    return RecordPool(s, 1000, 5, 1000);
}
RecordPool Sparks211(CSpell& s) {
    return RecordPool(s, 6000, 4, 300);
}

struct Beam {
    int turn, colour;
};
constexpr Beam kBeams211[4] = {{-56, 0}, {-64, 0}, {56, 1}, {64, 1}};
constexpr SoundCue kCues211[] = {{30, 0}, {30, 1}, {30, 3}};

// The first placing reads the cosine at 10 i degrees and the sine at 36 i: the orbs start scattered
// and fall onto their circle on the next frame.
void PlaceOrbs211(CSpell& s, int ex, int ey) {
    for (int i = 0; i < 10; ++i) {
        int32_t* r = Orbs211(s).At(i);
        r[0] = 1;
        r[1] = static_cast<int32_t>(50 * std::cos(DegreeAngle(10 * i)) + ex);
        r[2] = static_cast<int32_t>(50 * std::sin(DegreeAngle(36 * i)) + ey);
        r[3] = 36 * i;
    }
}

void DrawOrb211(CSpell& s, int f, int ex, int ey, int32_t* r) {
    BlendAdd(2600 - 20 * f);
    SpinDraw(s, r[1], r[2], 0.6, 0.1 * f, 0);
    const int n = ++r[0];
    r[1] = static_cast<int32_t>((n + 50) * std::cos(DegreeAngle(r[3])) + ex);
    r[2] = static_cast<int32_t>((n + 50) * std::sin(DegreeAngle(r[3])) + ey);
    r[3] += 3;
    if (n % 2 == 0) {
        for (const Beam& b : kBeams211) {
            int32_t* q = Beams211(s).SpawnLowestFree();
            if (q == nullptr) continue;
            q[1] = r[1];
            q[2] = r[2];
            q[3] = r[3] + b.turn;
            q[4] = b.colour;
        }
    }
    if (n % 6 != 0) return;
    if (int32_t* k = Sparks211(s).SpawnLowestFree()) {
        k[1] = r[1];
        k[2] = r[2];
        k[3] = r[3] - 180;
    }
}

void DrawBeam211(const CSpell& s, int f, int32_t* r) {
    if (r[4] == 0) {
        SetDrawTint(255, 128, 128);
    } else {
        SetDrawTint(128, 128, 255);
    }
    BlendAdd(2600 - 20 * f);
    SpinDraw(s, r[1], r[2], 1.5, DegreeAngle(r[3]), 1);
    ++r[0];
    PolarStep(r[1], r[2], r[3], 24);
    if (r[1] < -20 || r[1] > 660 || r[2] < -20 || r[2] > 500) r[0] = 0;
}

}  // namespace

template <>
int CSpellOf<211>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (f == 30) PlaceOrbs211(*this, ex, ey);
    SetDrawTint(128, 128, 255);
    Orbs211(*this).ForEachLive([&](int, int32_t* r) { DrawOrb211(*this, f, ex, ey, r); });
    SetDrawTint(255, 255, 255);
    Beams211(*this).ForEachLive([&](int, int32_t* r) { DrawBeam211(*this, f, r); });
    SetDrawTint(255, 255, 255);
    Sparks211(*this).ForEachLive([&](int, int32_t* r) {
        BlendAdd(2600 - 20 * f);
        SpinDraw(*this, r[1], r[2], 0.2, 0.0, 2);
        ++r[0];
        PolarStep(r[1], r[2], r[3], 8);
    });
    PlayCues(*this, f, kCues211);
    PlayRange(*this, EveryNth(f, 30, 100, 7), 2, 2);
    PlayRange(*this, EveryNth(f, 30, 100, 7), 4, 5);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 212: winter breath: two waves cross under a blue veil among drifting flakes ----

namespace {

// Flakes: age, x, y, angle in degrees, speed, turn per frame, scale step, scale in percent.
RecordPool Flakes212(CSpell& s) {
    return RecordPool(s, 0, 8, 120);
}
constexpr SoundCue kCues212[] = {{0, 2}, {30, 0}, {40, 1}};

void SpawnFlake212(CSpell& s, int index, int f, int stepBelow) {
    int32_t* r = Flakes212(s).At(index);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = PickRandom(640);
    r[2] = PickRandom(400);
    r[3] = PickRandom(360);
    r[4] = PickRandom(5) + 5;
    const int turn = PickRandom(2) + 1;
    r[5] = NegatedOnRoll(turn);
    r[6] = PickRandom(14) - stepBelow;
    r[7] = (f - 30) + PickRandom(40);
}

// Bright for twenty frames, then fading out over twenty more.
void DrawFlake212(const CSpell& s, int32_t* r) {
    if (r[0] <= 20) {
        BlendAdd(12 * r[0]);
    } else {
        BlendAlpha(240 - 12 * (r[0] - 20));
    }
    SpinDraw(s, r[1], r[2], r[7] / 100.0, DegreeAngle(r[3]), 1);
    ++r[0];
    PolarStep(r[1], r[2], r[3], r[4]);
    r[3] += r[5];
    r[7] += r[6];
}

}  // namespace

template <>
int CSpellOf<212>::Update(int f) {
    DrawTintedVeil(*this, f, lastFrame - 10, 128, 128, 255);
    if (FromFrame(f, 30)) {
        BlendAdd(f <= 109 ? 100 : 100 - 10 * (f - 110));
        SpinDraw(*this, 120 + 4 * f, 240, 2.8, DegreeAngle(90), 0);
        SpinDraw(*this, 520 - 4 * f, 240, 2.8, DegreeAngle(270), 0);
    }
    // Two flakes a frame: records f - 30 and f + 20, so 50..59 are set twice.
    if (InWindow(f, 30, 89)) {
        SpawnFlake212(*this, f - 30, f, 6);
        SpawnFlake212(*this, f - 30 + 50, f, 8);
    }
    Flakes212(*this).ForEachLive([&](int, int32_t* r) { DrawFlake212(*this, r); });
    return EndSpellFrame(*this, f, kCues212, lastFrame);
}

// ---- 213: long night: pillars swing through the centre over widening flat rings ----

namespace {

// Pillars: age, x, y, angle in degrees, an unused field, radius, radius step. Ring ages at work[9000].
RecordPool Pillars213(CSpell& s) {
    return RecordPool(s, 0, 7, 14);
}
constexpr int kRingAges213 = 9000;
constexpr int kRingCount213 = 5;
constexpr SoundCue kCues213[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}, {30, 4},
                                 {30, 5}, {30, 6}, {30, 7}, {30, 8}, {30, 9}};

void RaisePillars213(CSpell& s) {
    for (int i = 0; i < 14; ++i) {
        int32_t* r = Pillars213(s).At(i);
        r[0] = 1;
        r[1] = static_cast<int32_t>(120 * std::cos(DegreeAngle(20 * i)) + 320);
        r[2] = 240;
        r[3] = 20 * i;
        r[5] = 120;
        r[6] = -4;
    }
}

// The radius shrinks to 0 by frame 60 and grows again on the other side of the centre.
void DrawPillar213(const CSpell& s, int f, int32_t* r) {
    BlendAdd(1100 - 10 * f);
    SpinDraw(s, r[1], r[2], r[0] < 50 ? 1.5 : 1.5 + 0.1 * (r[0] - 50), 1.57, 0);
    ++r[0];
    r[1] = static_cast<int32_t>(r[5] * std::cos(DegreeAngle(r[3])) + 320);
    r[3] += 8;
    r[5] += r[6];
}

void DrawRings213(CSpell& s, int f) {
    int32_t* ages = &s.work[kRingAges213];
    if (EveryNth(f, 30, 60, 10)) {
        int32_t* idle = std::find(ages, ages + kRingCount213, 0);
        if (idle != ages + kRingCount213) *idle = 1;
    }
    for (int k = 0; k < kRingCount213; ++k) {
        const int a = ages[k];
        if (a < 1) continue;
        const float fa = static_cast<float>(a);
        DrawWarpedQuadBlended(s, 120.0f, 320.0f, 240.0f, static_cast<float>(f) * 0.1f, 0.2f * fa, 0.06f * fa,
                              3, kBlendAdd, 400 - 10 * a);
        ages[k] = a + 1;
    }
}

}  // namespace

template <>
int CSpellOf<213>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(f <= 79 ? 10 * (f - 30) : 300 - 10 * (f - 80));
        SpinDraw(*this, 320, 240, 3 + 0.05 * (f - 30), 0.0, 2);
        SpinDraw(*this, 320, 240, 3 + 0.05 * (f - 30), 0.0, 2);
        SpinDraw(*this, 320, 240, 0.3 + 0.007 * (f - 30), 0.15 * f, 1);
    }
    if (f == 30) RaisePillars213(*this);
    Pillars213(*this).ForEachLive([&](int, int32_t* r) { DrawPillar213(*this, f, r); });
    DrawRings213(*this, f);
    return EndSpellFrame(*this, f, kCues213, lastFrame);
}

// ---- 214: Halvard shares his years: drops fall on one member, who gets half its HP again ----

namespace {

// Drops: age, x, y, fall speed, size in tenths. The rising streaks keep their records at work[1000].
RecordPool Drops214(CSpell& s) {
    return RecordPool(s, 0, 5, 100);
}
constexpr int kStreaks214 = 1000;

void SpawnDrop214(CSpell& s, int index, int cx) {
    int32_t* r = Drops214(s).At(index);
    r[0] = 1;
    r[1] = cx - 60 + PickRandom(120);
    r[2] = 106;
    r[3] = PickRandom(4) + 4;
    r[4] = PickRandom(12) + 6;
}

// The size counts in tenths divided in whole numbers: drops of size 6 to 9 are drawn at scale 0.
void DrawDrop214(const CSpell& s, int32_t* r) {
    BlendAdd(255 - 4 * r[0]);
    SpinDraw(s, r[1], r[2], r[4] / 10, 0.1 * r[0], 1);
    ++r[0];
    r[2] += r[3];
}

// Half the maximum HP on top, past the maximum too, unless the HP already stands above it.
void ShareYears214(const CSpell& s) {
    CChara* c = SpellFrontMember(s, SpellTargetSlot(s));
    if (c == nullptr || c->hp > c->maxHp) return;
    c->hp += c->maxHp / 2;
}

}  // namespace

template <>
int CSpellOf<214>::Update(int f) {
    const int cx = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(1000 - 10 * f);
        SpinDraw(*this, cx, 6, 3.5 + 0.04 * (f - 30), 0.0, 0);
    }
    if (InWindow(f, 30, 60)) SpawnDrop214(*this, f - 30, cx);
    Drops214(*this).ForEachLive([&](int, int32_t* r) { DrawDrop214(*this, r); });
    DrawWideningRings(*this, f, cx, 486, 2);
    if (InWindow(f, 30, 79)) SpawnRisingSparkIn(*this, kStreaks214, f - 30, cx, 486);
    if (FromFrame(f, 30)) DrawRisingSparksIn(*this, kStreaks214, 10, 3);
    PlayCues(*this, f, kCuesThreeAt30);
    BlendNone();
    if (f == lastFrame) ShareYears214(*this);
    return LastFrame(f, lastFrame);
}

// ---- 215: the aurora: layers of light turning on the centre, then a white flash ----

namespace {

// A layer of the aurora: its scale, its turn per frame and how fast it brightens from 30.
struct Layer {
    double scale, turn;
    int rise;
};
constexpr Layer kLayers215[10] = {{0.35, -0.1, 10}, {0.45, 0.1, 20}, {0.6, -0.1, 20}, {0.8, 0.1, 30},
                                  {1.0, -0.1, 30},  {1.2, 0.1, 40},  {1.4, -0.1, 40}, {1.6, 0.1, 50},
                                  {1.8, -0.1, 50},  {2.0, 0.1, 60}};
// The four veils over the layers: growth of the scale from 0.5, and the turn per frame.
constexpr Layer kVeils215[4] = {{0.06, 0.06, 0}, {0.1, -0.06, 0}, {0.15, 0.06, 0}, {0.22, -0.06, 0}};
constexpr SoundCue kCues215[] = {{30, 0}, {30, 1}};

void DrawLayers215(const CSpell& s, int f) {
    const int b = f - 30;
    for (const Layer& l : kLayers215) {
        BlendAdd(f <= 99 ? l.rise * b : 255 - 12 * (f - 100));
        SpinDraw(s, 320, 240, l.scale, l.turn * f, 2);
    }
}

void DrawVeils215(const CSpell& s, int f) {
    const int b = f - 30;
    BlendAdd(12 * b);
    for (const Layer& v : kVeils215) SpinDraw(s, 320, 240, 0.5 + v.scale * b, v.turn * f, 3);
}

void DrawRays215(const CSpell& s, int f) {
    const int strength = 700 - 10 * (f - 38);
    const Spoke rays[8] = {{strength, DegreeAngle(120), 0.02},  {strength, DegreeAngle(300), -0.02},
                           {strength, DegreeAngle(180), 0.024}, {strength, DegreeAngle(40), -0.028},
                           {strength, DegreeAngle(190), -0.03}, {strength, DegreeAngle(260), -0.02},
                           {strength, DegreeAngle(90), 0.024},  {strength, DegreeAngle(320), 0.02}};
    DrawSpokeWheel(s, 320, 240, f, rays, 4);
}

}  // namespace

template <>
int CSpellOf<215>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) DrawLayers215(*this, f);
    if (FromFrame(f, 45)) {
        const double k = 0.5 + 0.06 * (f - 45);
        BlendAdd(255);
        SpinDraw(*this, 320, 240, k, 0.0, 0);
        SpinDraw(*this, 320, 240, k, 0.06 * f, 1);
        SpinDraw(*this, 320, 240, k, -0.06 * f, 1);
    }
    if (FromFrame(f, 30)) DrawVeils215(*this, f);
    if (FromFrame(f, 38)) DrawRays215(*this, f);
    if (FromFrame(f, 100)) DrawScreenFlash(*this, kBlendAdd, 12 * (f - 100), ScreenLayer::white, 1);
    PlayCues(*this, f, kCues215);
    PlayRange(*this, EveryNth(f, 30, 100, 5), 2, 3);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills201To215() {
    static constexpr SkillRow kRows[] = {
        {.id = 201,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 60,
                    .magRate = 250,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 174,
                    .element = kElementSpirit,
                    .gaugeAfter = 4000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png",
                            "img/Spell_Spell381_Graph2.png", "img/Spell_Spell10_Graph1.png",
                            "img/Spell_Spell21_Graph4.png", "img/Spell_Spell201_Graph5.png",
                            "img/Spell_Spell201_Graph6.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/cursor25.wav", "wav/gun11.wav", "wav/power36.wav"}},
         .make = MakeSkill<CSpellOf<201>>},
        {.id = 202,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 60,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 350,
                    .hitValue = 174,
                    .element = kElementMystic,
                    .gaugeAfter = 4000},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell49_Graph3.png", kStarPieces202, "img/Spell_Spell69_Graph1.png",
                            "img/Spell_Spell382_Graph3.png"},
                 .sounds = {"wav/Kestrune-マジカル14.wav", "wav/tm2_gun002.wav", "wav/tm2_laser000.wav",
                            "wav/shoot08.wav"}},
         .make = MakeSkill<CSpellOf<202>>},
        {.id = 203,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .spCost = 48,
                    .atkRate = 175,
                    .magRate = 175,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 120,
                    .gaugeAfter = 7000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell330_Graph2.png",
                            "img/Spell_Spell81_Graph3.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/tm2_slash003.wav",
                            "wav/tm2_sonic001.wav"}},
         .make = MakeSkill<CSpellOf<203>>},
        {.id = 204,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .spCost = 112,
                    .hitValue = 99999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 20, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 4000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell5_Graph0.png", "img/Spell_Spell3_Graph13.png",
                            "img/Spell_Spell8_Graph0.png", "img/Spell_Spell67_Graph0.png"},
                 .sounds = {"wav/01.wav", "wav/00.wav", "wav/tm2_power001.wav", "wav/power04.wav"}},
         .make = MakeSkill<CSpellOf<204>>},
        {.id = 205,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .spCost = 112,
                    .hitValue = 99999,
                    .hasAfterEffects = 1,
                    .statMod = {20, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 3500},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell205_Graph0.png", "img/Spell_Spell21_Graph0.png",
                            "img/Spell_Spell21_Graph4.png", "img/Spell_Spell205_Graph3.png"},
                 .sounds = {"wav/01.wav", "wav/Kestrune-属性-炎01.wav", "wav/tm2_power001.wav",
                            "wav/Kestrune-属性-炎08.wav"}},
         .make = MakeSkill<CSpellOf<205>>},
        {.id = 206,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 56,
                    .magRate = 155,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 160,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, -35, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementMystic,
                    .gaugeAfter = 3500},
         .lastFrame = 90,
         .art = kArt192,
         .make = MakeSkill<CSpellOf<206>>},
        {.id = 207,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 56,
                    .magRate = 135,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 350,
                    .hitValue = 132,
                    .element = kElementMystic,
                    .gaugeAfter = 3500},
         .lastFrame = 80,
         .art = kArt193,
         .make = MakeSkill<CSpellOf<207>>},
        {.id = 208,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 48,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 116,
                    .hasAfterEffects = 1,
                    .statMod = {-15, -15, -15, -15, -15, -15, 0, 0, 0, 0, 0, 0},
                    .element = kElementHeat,
                    .gaugeAfter = 3000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell194_Graph0.png", kFlaskPieces208, "img/Spell_Spell194_Graph5.png",
                            "img/Spell_Spell49_Graph11.png", "img/Spell_Spell69_Graph0.png",
                            "img/Spell_Spell21_Graph0.png"},
                 .sounds = {"wav/warp01_a.wav", "wav/crash22_a.wav", "wav/freeze07.wav"}},
         .make = MakeSkill<CSpellOf<208>>},
        {.id = 209,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 48,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 180,
                    .hasAfterEffects = 1,
                    .element = kElementNature,
                    .gaugeAfter = 3000},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell34_Graph0.png"},
                 .sounds = {"wav/Kestrune-マジカル15.wav", "wav/noise15.wav"}},
         .make = MakeSkill<CSpellOf<195>>,
         .prepare = PoisonByMemberLevel<60>},
        {.id = 210,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .spCost = 72,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {40, 40, 40, 40, 40, 40, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 8400},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/00.wav", "wav/power03.wav", "wav/power09.wav"}},
         .make = MakeSkill<CSpellOf<210>>},
        {.id = 211,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 40,
                    .magRate = 250,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 132,
                    .gaugeAfter = 4000},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell312_Graph0.png", "img/Spell_Spell312_Graph2.png",
                            "img/Spell_Spell308_Graph2.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/tm2_sonic004.wav", "wav/hit_p09.wav", "wav/バン.wav",
                            "wav/warp01.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<211>>},
        {.id = 212,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 60,
                    .magRate = 175,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 180,
                    .hasAfterEffects = 1,
                    .statMod = {-18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementCold,
                    .gaugeAfter = 3000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell177_Graph0.png", "img/Spell_Spell314_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル15.wav", "wav/Kestrune-属性-水04.wav",
                            "wav/Kestrune-属性-水13.wav"}},
         .make = MakeSkill<CSpellOf<212>>},
        {.id = 213,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 60,
                    .magRate = 175,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 180,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, -18, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementMystic,
                    .gaugeAfter = 3000},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell5_Graph0.png",
                            "img/Spell_Spell3_Graph13.png", "img/Spell_Spell67_Graph0.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/power04.wav", "wav/01.wav", "wav/00.wav",
                            "wav/power04.wav", "wav/Kestrune-属性-闇02.wav", "wav/warp01.wav",
                            "wav/warp02.wav", "wav/eco00_r.wav", "wav/Kestrune-属性-炎05.wav"}},
         .make = MakeSkill<CSpellOf<213>>},
        {.id = 214,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .spCost = 88,
                    .hitValue = 9999999,
                    .gaugeAfter = 2500},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell4_Graph5.png",
                            "img/Spell_Spell73_Graph0.png", "img/Spell_Spell10_Graph1.png"},
                 .sounds = {"wav/00.wav", "wav/warp01.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<214>>},
        {.id = 215,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 138,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 200,
                    .element = kElementSpirit},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell31_Graph0.png", "img/Spell_Spell31_Graph1.png",
                            "img/Spell_Spell215_Graph3.png", "img/Spell_Spell67_Graph0.png",
                            "img/Spell_Spell133_Graph2.png"},
                 .sounds = {"wav/tm2_power000.wav", "wav/Kestrune-マジカル14.wav", "wav/tm2_laser000.wav",
                            "wav/cursor25.wav"}},
         .make = MakeSkill<CSpellOf<215>>},
    };
    return kRows;
}
