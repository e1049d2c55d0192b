// Skills 80 to 89: Nyx's killing touch (81 to 84) and Tamsin's steel and spell (86 to 89). There is no
// skill 80 or 85.

#include <cmath>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// One look serves all three bursts of skill 81, because they lie in one pool that a single
// DrawSparkPool call draws.
constexpr SparkLook kFlecks = {.alphaBase = 500, .divisor = 100.0, .offset = 0.15, .ageLimit = 0};

}  // namespace

// ---- 81: two cuts and a falling blade ----

namespace {

// Cut(P, c, b, a): one slash at P on frame offset c; b and a are the scale and angle of its large
// slash, and a blade sweeps right from px - 200 at 100 px a frame.
void DrawCut81(const CSpell& s, int px, int py, int c, double b, double a) {
    // The strength is above 255 for the first three frames, exactly 255 at c = 3 and 0 at c = 20,
    // so the slash holds at full light briefly before it fades.
    BlendAdd(300 - 15 * c);
    SpinDraw(s, px, py, 2.0, 0.0, 1);
    BlendAdd(300 - 15 * c);
    SpinDraw(s, px, py, b, a, 1);
    BlendAdd(255);
    // The blade crosses the cut's centre at c = 2, since px - 200 + 200 = px, and it grows by half
    // its size each frame. It is drawn at a constant 255, so it goes by leaving the screen, not by
    // fading.
    SpinDraw(s, px - 200 + 100 * c, py, 1 + 0.5 * c, 0.0, 1);
    // The two graph 2 images turn in opposite directions and fade at their own rates: this one
    // reaches 0 at c = 15, the other between c = 16 and 17.
    BlendAdd(300 - 20 * c);
    SpinDraw(s, px, py, 0.5 + 0.07 * c, 0.07 * c, 2);
    BlendAdd(300 - 18 * c);
    SpinDraw(s, px, py, 0.7 + 0.09 * c, -0.07 * c, 2);
}

// e counts frames from the start of the finale. The two slashes are spent by e = 17 and the pair
// of counter-turning images at e = 25, so the caller's longer window costs nothing visible at its
// end.
void DrawFinale81(const CSpell& s, int ex, int ey, int e) {
    BlendAdd(200 - 12 * e);
    SpinDraw(s, ex, ey, 2.0, DegreeAngle(90), 1);
    BlendAdd(200 - 12 * e);
    SpinDraw(s, ex, ey, 5 + 0.3 * e, DegreeAngle(-115), 1);
    BlendAdd(255);
    SpinDraw(s, ex, ey - 300 + 150 * e, 1.0 + e, DegreeAngle(90), 1);  // falling at 150 px a frame
    // One BlendAdd covers both draws below, as the blend setting stays in force until it is
    // changed.
    BlendAdd(300 - 12 * e);
    SpinDraw(s, ex, ey, 0.8 + 0.14 * e, 0.07 * e, 2);
    SpinDraw(s, ex, ey, 1 + 0.15 * e, -0.07 * e, 2);
}

// Fills records first to first + count - 1 of the pool at work offset 0. The callers pass separate
// ranges (0 to 29, 30 to 59, 60 to 119), so a later burst does not overwrite flecks still in
// flight. A new burst needs its own range inside the 300 records that are drawn.
void SpawnFlecks81(CSpell& s, int first, int count, int x, int y, int spread, int growMax) {
    for (int k = first; k < first + count; ++k) {
        SpawnSpark(s, PoolRecord(s, 0, kSparkStride, k), x, y, spread, growMax, 20, 15);
    }
}

constexpr FlashWindow kFlashes81[] = {{45, 54, 100, 10}, {60, 69, 100, 10}, {80, 99, 800 - 8 * 80, 8}};
// Each pair is a frame and an index into the row's sounds, so reordering the sounds in the table
// changes what is heard here.
constexpr SoundCue kCues81[] = {{30, 0}, {45, 1}, {45, 5}, {45, 2}, {60, 3},
                                {60, 5}, {60, 0}, {80, 4}, {80, 5}};

}  // namespace

// Every position follows from the frame number and the target, and only the flecks keep state in
// the work area. The veil goes down first, then the cuts and flecks on top of it, then the flashes
// over everything, so the order of the calls is the order of the layers.
template <>
int CSpellOf<81>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, 130);
    if (InWindow(f, 30, 60)) {
        BlendAdd(600 - 10 * f);
        SpinDraw(*this, ex + 8, ey + 40, 1.6, DegreeAngle(370 - 16 * f), 0);
    }
    // The first cut's scale counts from frame 40 although the cut starts at 45, so it opens at
    // 3.5, while the second cut counts from its own start and opens at 2.5.
    if (InWindow(f, 45, 65))
        DrawCut81(*this, ex + 20, ey - 40, f - 45, 2.5 + 0.2 * (f - 40), DegreeAngle(-42));
    if (InWindow(f, 45, 75)) {
        BlendAdd(300 - 10 * (f - 45));
        SpinDraw(*this, ex + 58, ey + 80, 1.6, DegreeAngle(560 - 16 * f), 0);
    }
    if (InWindow(f, 60, 80))
        DrawCut81(*this, ex + 70, ey + 20, f - 60, 2.5 + 0.2 * (f - 60), DegreeAngle(-50));
    if (InWindow(f, 60, 95)) {
        // The strength is 700 at frame 60, falls to about 255 near frame 82 and reaches 0 at 95,
        // so this image stays bright for most of its window and then goes quickly.
        BlendAdd(1900 - 20 * f);
        SpinDraw(*this, ex, ey, 2.4, DegreeAngle(22 * f - 830), 0);
    }
    if (InWindow(f, 80, 120)) DrawFinale81(*this, ex, ey, f - 80);
    // The tests for a single frame make each burst spawn once. They come before DrawSparkPool, so
    // the flecks are already in the pool when it is drawn on the same frame.
    if (f == 45) SpawnFlecks81(*this, 0, 30, ex + 20, ey - 40, 8, 1);
    if (f == 60) SpawnFlecks81(*this, 30, 30, ex + 70, ey + 20, 8, 1);
    if (f == 80) SpawnFlecks81(*this, 60, 60, ex, ey, 12, 2);
    DrawSparkPool(*this, 0, 300, 3, kFlecks);
    DrawFlashWindows(*this, f, kFlashes81);
    return EndSpellFrame(*this, f, kCues81, lastFrame);
}

// ---- 82: fog drifting across the field ----

template <>
int CSpellOf<82>::Update(int f) {
    DrawVeil(*this, f, 130);
    if (InWindow(f, 30, 119)) {
        // Puff records: age, x, y, vx, vy, curve; each leaves a wisp in the pool of 2000 every frame.
        int32_t* r = PoolRecord(*this, 0, kDropStride, f - 30);
        // A nonzero age marks the record as in use. The puff starts just off the left edge at any
        // height and moves right at 20 to 40 px a frame, with a vertical speed from -12 to 12.
        r[0] = 1;
        r[1] = -20;
        r[2] = PickRandom(480);
        r[3] = 20 + PickRandom(20);
        r[4] = -12 + PickRandom(24);
        r[5] = -1 + PickRandom(2);
    }
    // This runs outside the spawn window, so puffs already released keep drifting after the last
    // one is made. The 90 matches the one record per frame that frames 30 to 119 can fill; a
    // longer window needs a larger count here.
    DrawDropTrail(*this, 0, 90, 0);
    if (InWindow(f, 30, 59)) WhiteFlash(*this, 480 - 8 * f);
    if (f == 30) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
    }
    if (EveryNth(f, 30, 119, 3)) PlayCue(*this, 2);
    // The blend setting outlives this call, so it is reset before control goes back to the caller.
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 83: rising embers over a turning floor sigil ----

namespace {

// Ember records: age, x, y, low, high, width, kind (1 or 2: that graph; 3: graph 2 at width 50).
RecordPool Embers83(CSpell& s) {
    // Seven values per ember, from work offset 0. Six embers on each frame from 30 to 120 use
    // indices up to 6 * 90 + 5 = 545, well within the 1000 records.
    return RecordPool(s, 0, 7, 1000);
}

// The embers spread wider as the frames go on; an age drawn as 0 never shows.
void SpawnEmber83(int32_t* r, int f) {
    if (r == nullptr) return;
    r[0] = PickRandom(10);
    const int side = PickRandom(1);
    // The reach on each side of the centre, x = 320, is three times the frame number: up to 90 px
    // at frame 30 and up to 360 px, past both screen edges, at frame 120.
    const int spread = PickRandom(3 * f);
    r[1] = side == 1 ? 320 + spread : 320 - spread;
    r[2] = 480 - PickRandom(200);
    r[3] = 8 + PickRandom(8);
    r[4] = 17 + PickRandom(10);
    r[5] = 4 + PickRandom(4);
    // PickRandom includes its upper bound, so this is a draw from eight values and about one ember
    // in eight becomes the wide kind.
    if (PickRandom(7) == 0) {
        r[6] = 3;
    } else {
        r[6] = 1 + PickRandom(1);
    }
}

// Draws one ember and ages it by a frame. The strength falls by 10 a frame, from 255 at age 0 to 5
// at age 25. The record's high value is passed ahead of its low one, the reverse of their order in
// the record.
void DrawEmber83(const CSpell& s, int32_t* r) {
    BlendAdd(255 - 10 * r[0]);
    if (r[6] == 3) {
        DrawRisingStreak(s, r[1], r[2], 50, r[4], r[3], r[0], 2);
    } else {
        DrawRisingStreak(s, r[1], r[2], r[5], r[4], r[3], r[0], r[6]);
    }
    r[0] += 1;
}

// Two flat squares turning at (320, 340): the first shrinks through 0 at frame 80 and grows again
// point-mirrored, the second grows. The scale is worked out in double and kept as a float.
void DrawSigils83(const CSpell& s, int f) {
    // The angle comes from the frame alone, so both squares turn in step at 0.18 a frame.
    const float theta = static_cast<float>(f) * 0.18f;
    for (double k : {5 - 0.1 * (f - 30), 0.3 + 0.04 * (f - 30)}) {
        const float kf = static_cast<float>(k);
        // The vertical scale is a quarter of the horizontal one, which lays the square flat like a
        // floor. The strength 8f - 240 starts at 0 on frame 30 and passes 255 at frame 62, giving
        // a fade-in of about 32 frames.
        DrawWarpedQuadBlended(s, 200.0f, 320.0f, 340.0f, theta, kf, 0.25f * kf, 3, kBlendAdd, 8 * f - 240);
    }
}

// A negative step makes a flash rise: the second entry climbs from 15 at frame 110 to 15 + 8 * 29
// = 247 at frame 139. The third takes over at 240 and falls by 24 a frame to 24 at frame 149, so
// the two join without a visible jump.
constexpr FlashWindow kFlashes83[] = {
    {30, 59, 480 - 8 * 30, 8}, {110, 139, 8 * 110 - 865, -8}, {140, 149, 3600 - 24 * 140, 24}};
constexpr SoundCue kCues83[] = {{30, 0}, {30, 1}, {30, 3}, {100, 2}};

}  // namespace

// The sigils, the two growing images and the embers all end around frame 139, just as the second
// flash nears its peak, so their sudden end is covered by the white. Moving any of these windows
// means moving the flash with it.
template <>
int CSpellOf<83>::Update(int f) {
    DrawVeil(*this, f, 140);
    if (InWindow(f, 30, 139)) {
        DrawSigils83(*this, f);
        BlendAdd(128);
        SpinDraw(*this, 320, 340, 0.6 * (f - 30), 0.0, 0);
    }
    if (InWindow(f, 60, 139)) {
        BlendAdd(128);
        SpinDraw(*this, 320, 340, 0.2 * (f - 60), 0.0, 0);
    }
    if (InWindow(f, 30, 120)) {
        // Each frame owns a block of six indices, 0 to 5 at frame 30 and 6 to 11 at frame 31, so
        // no ember is overwritten by a later one.
        for (int k = 0; k < 6; ++k) SpawnEmber83(Embers83(*this).At(6 * (f - 30) + k), f);
    }
    if (InWindow(f, 30, 139)) {
        Embers83(*this).ForEachLive([&](int, int32_t* r) { DrawEmber83(*this, r); });
        BlendNone();
    }
    DrawFlashWindows(*this, f, kFlashes83);
    return EndSpellFrame(*this, f, kCues83, lastFrame);
}

// ---- 84: a great shadow closes on one foe ----

template <>
int CSpellOf<84>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, 80);
    if (FromFrame(f, 30)) {
        const int g = f - 30;
        // The light runs out at g = 51, before the scale 36 - 0.6g reaches 0 at g = 60, which is
        // the row's last frame, 90.
        BlendAdd(255 - 5 * g);
        SpinDraw(*this, ex, 240, 36 - 0.6 * g, 0.0, 0);  // a huge image closing in on the target's column
        BlendAdd(500 - 20 * g);
        // The three images share one strength, which is spent at g = 25. The third starts smallest
        // but gains a full unit a frame, so it overtakes the others by g = 6 (7 against 6.8 and
        // 4.2).
        for (double k : {3 + 0.2 * g, 5 + 0.3 * g, 1.0 + g}) SpinDraw(*this, ex, ey + 80, k, 1.57, 3);
    }
    // Shard records: age, x, y, size, fade; each spawn takes the first free one, and its height depends
    // on the record's number.
    const RecordPool shards(*this, 0, 5, 50);
    if (InWindow(f, 30, 39)) {
        for (int n = 0; n < 4; ++n) {
            const int j = FirstFreeRecord(*this, 0, 5, 50);
            int32_t* r = shards.At(j);
            // At gives null when there is no free record, and the spawning stops for this frame.
            // Ten frames of four shards need 40 of the 50 records.
            if (r == nullptr) break;
            r[0] = 1;
            r[1] = ex + 200 - PickRandom(400);
            r[2] = ey - 180 + 15 * j - PickRandom(240);
            r[3] = 5 + PickRandom(18);
            r[4] = 4 + PickRandom(8);
        }
    }
    shards.ForEachLive([&](int, int32_t* r) {
        // The slowest fade is 4 a frame, and 255 - 64 * 4 is already below 0, so no shard has
        // light left past this age. The record keeps its age and stays taken.
        if (r[0] > 64) return;
        BlendAdd(255 - r[0] * r[4]);
        SpinDraw(*this, r[1], r[2], r[3] / 10.0, 0.0, 1);
        r[0] += 1;
    });
    if (InWindow(f, 30, 49)) WhiteFlash(*this, 120 - 6 * (f - 30));
    if (f == 30) {
        for (int i = 0; i < 6; ++i) PlayCue(*this, i);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 86: six rings turning about one foe ----

namespace {

// These are added to a common angle of 0.2f, so the rings turn at one speed and keep fixed gaps
// between them.
constexpr double kRingOffsets86[6] = {0, 1.0, 3.6, 5.0, 1.4, 3.14};
constexpr SoundCue kCues86[] = {{30, 0}, {50, 0}, {70, 0}, {30, 1}, {30, 2}, {30, 3}};

}  // namespace

template <>
int CSpellOf<86>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, 130);
    for (int k = 0; k < 6; ++k) {
        // Ring k runs for 60 frames from 30 + 10k, so the starts overlap and the last ring, k = 5,
        // covers frames 80 to 139, ending just before the row's last frame, 140.
        const int s = 30 + 10 * k;
        if (f < s || f >= s + 60) continue;
        // The ring brightens by 8 a frame to 240 at its 30th frame, then steps to 247 and fades to
        // 23 on its last frame.
        BlendAdd(f - s <= 30 ? 8 * (f - s) : 255 - 8 * (f - s - 30));
        PivotSpinDraw(*this, ex, ey, 120, 76, 0.5 + 0.02 * (f - s), 0.2 * f + kRingOffsets86[k], 0);
    }
    if (f >= 30 && f < 90) {
        // The core's scale reaches 0 at frame 50 and is negative afterwards, passed on as computed.
        BlendAdd(f <= 60 ? 8 * (f - 30) : 255 - 8 * (f - 60));
        PivotSpinDraw(*this, ex, ey, 120, 100, 2 - 0.1 * (f - 30), 0.14 * f + 2, 0);
    }
    return EndSpellFrame(*this, f, kCues86, lastFrame);
}

// ---- 87: a cold rain under a blue veil ----

void DrawColdRain(CSpell& spell, int frame, const SkillRow&) {
    const int f = frame;
    DrawTintedVeil(spell, f, 110, 0, 0, 255);
    // Drop records: age, x, y, size (tenths of the image scale), fall.
    const RecordPool drops(spell, 0, 5, 100);
    if (f >= 30 && f < 90) {
        // One drop per frame with its own index, 0 to 59, so the pool of 100 does not wrap or run
        // out.
        int32_t* r = drops.At(f - 30);
        r[0] = 1;
        r[1] = PickRandom(640);
        r[2] = -200;
        r[3] = PickRandom(5) + 5;
        r[4] = PickRandom(40) + 40;
    }
    drops.ForEachLive([&](int, int32_t* r) {
        // Even the slowest drop, at 40 px a frame from y = -200, is at 920 when last drawn, far
        // below the screen, so dropping it by age cuts off nothing in view.
        if (r[0] >= 30) return;
        BlendAdd(100);
        SpinDraw(spell, r[1], r[2], r[3] / 10.0, 0.0, 0);
        r[0] += 1;
        r[2] += r[4];
    });
    if (f >= 30 && f < 100) {
        // Four flecks a frame take indices 4 * (f - 30) + j, up to 279 of the 400 drawn below. The
        // drops fill only the first 500 values of the work area, clear of this pool.
        for (int j = 0; j < 4; ++j)
            SpawnFallingFleck(PoolRecord(spell, 4000, kSparkStride, 4 * (f - 30) + j), 20, 20, 2, 0, 6, 6);
    }
    DrawSparkPool(spell, 4000, 400, 1, {.alphaBase = 255, .divisor = 10.0, .offset = 1.0, .ageLimit = 35});
    if (f == 30) {
        PlayCue(spell, 0);
        PlayCue(spell, 1);
    }
    BlendNone();
}

// ---- 88: two spiralling emitters scatter sparks ----

namespace {

// Emitter records: age, x, y, angle, speed, turn. Spark records at work[100]: age, x, y, vx, vy, emitter.
RecordPool Emitters88(CSpell& s) {
    // Two records of six values use work[0] to work[11], which leaves them clear of the sparks
    // from work[100].
    return RecordPool(s, 0, 6, 2);
}
RecordPool Sparks88(CSpell& s) {
    return RecordPool(s, 100, 6, 1500);
}

// Gives a speed of 6 to 12 px in either direction and no value near 0, so every spark visibly
// moves on both axes when it is released.
int SparkVelocity88() {
    if (PickRandom(1) == 1) return PickRandom(6) + 6;
    return -6 - PickRandom(6);
}

// Each move spawns four sparks; the frame's block of eight records is shared, the first emitter taking
// its first four records and the second emitter the other four.
void MoveEmitter88(CSpell& s, int e, int32_t* r) {
    // An emitter starts at age 1 and moves while its age is at most 60, which makes 60 moves, on
    // frames 30 to 89, and 240 sparks.
    if (r[0] > 60) return;
    r[0] += 1;
    // The step uses the angle and speed from before this frame's update, so the first one has
    // speed 0 and stays on the target. After that the growing speed and steady turn widen the path
    // into a spiral.
    PolarStep(r[1], r[2], r[3], r[4]);
    r[3] += r[5];
    r[4] += 1;
    for (int n = 0; n < 4; ++n) {
        // The age has already gone up, so the first block is 8 * 2 = 16 and the last index is 8 *
        // 61 + 7 = 495. Both emitters have the same age on a given frame, and 4 * e keeps them
        // apart within the block.
        int32_t* spark = Sparks88(s).At(8 * r[0] + 4 * e + n);
        if (spark == nullptr) return;
        spark[0] = 1;
        spark[1] = r[1] + PickRandom(60) - 30;
        spark[2] = r[2] + PickRandom(60) - 30;
        spark[3] = SparkVelocity88();
        spark[4] = SparkVelocity88();
        spark[5] = e;
    }
}

// Slows a velocity by 1 a frame without crossing 0, so a spark comes to rest and does not drift
// back.
int TowardZero(int v) {
    return v > 0 ? v - 1 : v < 0 ? v + 1 : 0;
}

// A spark waits in place up to age 39, flies from 40 to 55, then bursts where it stopped from 56
// to 75. The 16 flying frames are enough to brake the top speed of 12, which covers 12 + 11 + ...
// + 1 = 78 px. From age 76 no branch applies, so it is neither drawn nor aged. The emitter number
// picks its graphs: 0, 1 and 4, or 2, 3 and 5.
void DrawSpark88(const CSpell& s, int f, int32_t* r) {
    const int age = r[0];
    const int e = r[5];
    if (age <= 39) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 0.8, 0.0, 2 * e);
        r[0] += 1;
    } else if (age <= 55) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 0.3, 0.0, 2 * e + 1);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[3] = TowardZero(r[3]);
        r[4] = TowardZero(r[4]);
    } else if (age <= 75) {
        BlendAdd(255 - 10 * (age - 56));
        // Later sparks therefore burst larger: one released at frame 30 starts its burst at frame
        // 85 with scale 1.95, one from frame 89 at frame 144 with scale 4.9.
        SpinDraw(s, r[1], r[2], 0.5 + 0.05 * (f - 56), 0.0, 2 * e);  // grows with the frame, not the age
        BlendAdd(255 - 20 * (age - 56));
        SpinDraw(s, r[1], r[2], 0.2 + 0.1 * (age - 56), 0.0, 4 + e);
        r[0] += 1;
    }
}

}  // namespace

template <>
int CSpellOf<88>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, 140);
    if (f == 30) {
        for (int e = 0; e < 2; ++e) {
            int32_t* r = Emitters88(*this).At(e);
            r[0] = 1;
            r[1] = ex;
            r[2] = ey;
            // The emitters start half a turn apart, with the same speed and turn, so their paths
            // mirror each other through the target.
            r[3] = 180 * e;
            r[4] = 0;
            r[5] = 8;
        }
    }
    // Emitters move before the sparks are drawn, so a new spark shows on the frame it is made.
    Emitters88(*this).ForEachLive([&](int e, int32_t* r) { MoveEmitter88(*this, e, r); });
    Sparks88(*this).ForEachLive([&](int, int32_t* r) { DrawSpark88(*this, f, r); });
    if (f == 30) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
    }
    // The first sparks take flight at frame 69, at age 40, and this repeated sound follows from
    // frame 70.
    if (EveryNth(f, 70, 140, 5)) PlayCue(*this, 2);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 89: rings breathe in and out at the centre ----

namespace {

// Rings: the age of ring i in work[i], its size (percent of the image scale) in work[100 + i].
constexpr int kRingCount89 = 100;
// The sizes begin right after the ages, so this offset must not be less than kRingCount89.
constexpr int kRingSizes89 = 100;

// A ring grows by 6, then by 2, shrinks by 8, 6, 4, 2 over ages 45 to 48, holds, then grows faster.
int RingGrowth89(int age) {
    if (age < 30) return 6;
    if (age < 45) return 2;
    return 2 * (age + 1) - 100;
}

// The entries need not be in frame order: the cue at frame 20 stands after those at 50, and it
// sounds before the first ring appears.
constexpr SoundCue kCues89[] = {{30, 0}, {40, 0}, {50, 0}, {50, 1}, {50, 2},  {20, 3},
                                {80, 4}, {80, 5}, {90, 4}, {90, 5}, {100, 4}, {100, 5}};

}  // namespace

void DrawBreathingRings(CSpell& spell, int frame, const SkillRow&) {
    const int f = frame;
    DrawVeil(spell, f, 140);
    const RecordPool rings(spell, 0, 1, kRingCount89);
    if (f == 30 || f == 40 || f == 50 || f == 80 || f == 90 || f == 100) {
        // The ring's index serves both its age and its size, so the two must be set together. A
        // negative index means no free record, and the ring is then skipped.
        const int i = FirstFreeRecord(spell, 0, 1, kRingCount89);
        if (i >= 0) {
            spell.work[i] = 1;
            spell.work[kRingSizes89 + i] = 10;
        }
    }
    rings.ForEachLive([&](int i, int32_t* age) {
        const int size = spell.work[kRingSizes89 + i];
        // The strength depends on the frame, not on the ring's age, so all rings fade together:
        // above 255 until frame 137 and 0 at frame 150, the row's last frame. A change to
        // lastFrame needs a change here.
        BlendAdd(3000 - 20 * f);
        SpinDraw(spell, 320, 240, size / 100.0, 0.04 * f, 0);
        SpinDraw(spell, 320, 240, size / 100.0, -0.04 * f, 1);
        const int a = *age;
        *age = a + 1;
        spell.work[kRingSizes89 + i] = size + RingGrowth89(a);
    });
    // Each of the three bursts grows by half a unit a frame at full strength from its start, with
    // no end of its own, so they are drawn until the spell finishes. The starts match the cues for
    // sounds 4 and 5.
    for (int start : {80, 90, 100}) {
        if (!FromFrame(f, start)) continue;
        BlendAdd(255);
        SpinDraw(spell, 320, 240, 0.2 + 0.5 * (f - start), 0.0, 2);
    }
    PlayCues(spell, f, kCues89);
    BlendNone();
}

// ---- The table ----

std::span<const SkillRow> Skills80To89() {
    // A row plays either through .make, which builds a class with its own Update, or through
    // .plays, a plain drawing function. The order of graphs and sounds matters, since the draw
    // calls and cue lists above refer to them by index. The frame numbers in the animations are
    // written out separately from lastFrame, so the two must be changed together.
    static constexpr SkillRow kRows[] = {
        {.id = 81,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 32,
                    .atkRate = 165,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 165,
                    .hitValue = 110,
                    .hasAfterEffects = 1,
                    .deathChance = 40,
                    .element = kElementNone,
                    .gaugeAfter = 4500},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell49_Graph1.png",
                            "img/Spell_Spell49_Graph0.png", "img/Spell_Spell81_Graph3.png"},
                 .sounds = {"wav/swing08.wav", "wav/tm2_slash001r.wav", "wav/swing08_e.wav",
                            "wav/tm2_slash001.wav", "wav/tm2_slash003.wav", "wav/tm2_metalhit001.wav"}},
         .make = MakeSkill<CSpellOf<81>>},
        // The same file twice: only graph 0 is drawn.
        {.id = 82,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .spCost = 48,
                    .atkRate = 150,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 165,
                    .hitValue = 125,
                    .hasAfterEffects = 1,
                    .deathChance = 40,
                    .element = kElementCold,
                    .gaugeAfter = 4000},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell49_Graph1.png",
                            "img/Spell_Spell49_Graph0.png", "img/Spell_Spell81_Graph3.png"},
                 .sounds = {"wav/Kestrune-属性-闇01.wav", "wav/Kestrune-属性-闇03.wav", "wav/power34.wav"}},
         .make = MakeSkill<CSpellOf<82>>},
        {.id = 83,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 60,
                    .atkRate = 50,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 150,
                    .hasAfterEffects = 1,
                    .paralysis = 30,
                    .deathChance = 30,
                    .statMod = {0, -25, 0, -25, -25, -150, 0, 0, 0, 0, 0, 0},
                    .element = kElementSpirit,
                    .gaugeAfter = 5000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell83_Graph0.png", "img/Spell_Spell16_Graph1.png",
                            "img/Spell_Spell81_Graph3.png", "img/Spell_Spell83_Graph3.png"},
                 .sounds = {"wav/Kestrune-マジカル02.wav", "wav/Kestrune-マジカル27.wav", "wav/00.wav",
                            "wav/Kestrune-マジカル25.wav"}},
         .make = MakeSkill<CSpellOf<83>>,
         .prepare = PoisonByMemberLevel<45>},
        {.id = 84,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 54,
                    .atkRate = 250,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 125,
                    .hasAfterEffects = 1,
                    .deathChance = 75,
                    .element = kElementSpirit,
                    .gaugeAfter = 4000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell125_Graph1.png",
                            "img/Spell_Spell81_Graph3.png",  // loaded, never drawn
                            "img/Spell_Spell330_Graph3.png"},
                 .sounds = {"wav/tm2_metalhit001.wav", "wav/tm2_slash003.wav", "wav/tm2_sonic005.wav",
                            "wav/freeze07.wav", "wav/chari15_a.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<84>>},
        // 1 never drawn
        {.id = 86,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 30,
                    .atkRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 140,
                    .hasAfterEffects = 1,
                    .paralysis = 80,
                    .element = kElementMystic,
                    .gaugeAfter = 4500},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell130_Graph1.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/power34.wav", "wav/tm2_sonic005.wav", "wav/Kestrune-属性-闇02.wav",
                            "wav/Kestrune-マジカル02.wav"}},
         .make = MakeSkill<CSpellOf<86>>},
        {.id = 87,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 65,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 225,
                    .hitValue = 180,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, -25, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementCold,
                    .gaugeAfter = 2800},
         .lastFrame = 120,
         .art = kArt87,
         .plays = DrawColdRain},
        {.id = 88,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 50,
                    .atkRate = 300,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 265,
                    .hitValue = 140,
                    .element = kElementNature,
                    .gaugeAfter = 2000},
         .lastFrame = 150,
         .art = kArt88,
         .make = MakeSkill<CSpellOf<88>>},
        {.id = 89,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 55,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 225,
                    .hitValue = 160,
                    .hasAfterEffects = 1,
                    .statMod = {0, -15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementNature,
                    .gaugeAfter = 2800},
         .lastFrame = 150,
         .art = kArt89,
         .plays = DrawBreathingRings},
    };
    // The returned span only points at the rows, which stay valid after the return because the
    // array is static.
    return kRows;
}
