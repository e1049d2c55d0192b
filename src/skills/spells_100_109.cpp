// Skills 100 to 109: the first enemies' frost, murk, leaves, blows, flame and war cry. None of them
// touches the battle itself: everything they do comes from their rows.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

constexpr int kNoFade = 1000;  // a standard veil that rises and never fades inside the skill

}  // namespace

// ---- 100: frost drifting over every card ----

namespace {

// One drifting copy: drawn from `first` on with add rate x (f - first + 1), x = x0 + dir f.
struct Drift {
    int first, rate, x0, dir, y;
};
// Traced: on frame 31 the first copy is at x = 190 + 31 = 221 with add rate 5, and it moves right
// one pixel a frame. The second starts on frame 36 at 295 - 36 = 259 and moves left, so the two
// cross between frames 52 and 53.
constexpr Drift kDrifts100[3] = {{31, 5, 190, 1, 380}, {36, 6, 295, -1, 400}, {41, 8, 178, 1, 416}};
// A cue is a frame and an index into the row's sounds, so the second number must stay below the
// count of sounds in the row's art.
constexpr SoundCue kCues100[] = {{30, 0}, {30, 1}};

}  // namespace

// The copies are worked out from f alone and nothing is stored between frames, so the same frame
// number gives the same picture.
template <>
int CSpellOf<100>::Update(int f) {
    if (FromFrame(f, 31)) {
        for (int i = 0; i < 4; ++i) {
            // Slots stand 114 pixels apart, and a slot with nobody in it gets no frost. On slot 2
            // at frame 40 the first copy is at 190 + 40 + 228 = 458.
            if (!SpellFrontSlotOccupied(*this, i)) continue;
            for (const Drift& d : kDrifts100) {
                if (!InWindow(f, d.first, lastFrame)) continue;
                // The + 1 gives a copy some light on its own first frame: the third starts at 8,
                // not 0.
                BlendAdd(d.rate * (f - d.first + 1));
                SpinDraw(*this, d.x0 + d.dir * f + 114 * i, d.y, 1.0, 0.0, 0);
            }
            BlendNone();
        }
    }
    PlayCues(*this, f, kCues100);
    return LastFrame(f, lastFrame);
}

// ---- 101: a murk that slows the party ----

namespace {

// `first` is where the stream's run of graphs starts among the row's ten, `f0` is the frame it
// starts on, and x, y is its place on slot 0.
struct Stream {
    int first, f0, x, y;
};
constexpr Stream kStreams101[3] = {{0, 30, 230, 391}, {0, 50, 262, 399}, {5, 40, 248, 408}};
constexpr SoundCue kCues101[] = {{20, 0}, {30, 1}, {30, 2}};

}  // namespace

template <>
int CSpellOf<101>::Update(int f) {
    if (FromFrame(f, kSpellEffectStart)) {
        for (int i = 0; i < 4; ++i) {
            if (!SpellFrontSlotOccupied(*this, i)) continue;
            BlendAlpha(255);
            for (const Stream& st : kStreams101) {
                const int g = SpriteSequenceIndex(st.first, 5, 8, st.f0, f);
                // A negative index means the stream has no graph to show on this frame, so it must
                // not reach the draw.
                if (g < 0) continue;
                // Picked anew for every stream, slot and frame, which makes the murk tremble. It
                // is subtracted, so a stream shifts up to 6 pixels left of its x and not to the
                // right.
                const int jitter = PickRandom(6);
                SpinDraw(*this, st.x - jitter + 114 * i, st.y, 0.66, 0.0, g);
            }
            BlendNone();
        }
    }
    PlayCues(*this, f, kCues101);
    return LastFrame(f, lastFrame);
}

// ---- 102 and 103: leaves ----

namespace {

// The leaves of 102 and 103: one spawn every third frame from 30 into the lowest free record of a
// pool of 100 (age, x, y), drawn turning for 39 frames; 103 then lets each one fall as a thorn.
struct LeafFall {
    // The spreads are the jitter around a base point: 30 pixels times the record index across, `y`
    // down. 102 scatters its leaves around y = 430, while 103 starts them near the top, at 40, to
    // leave room for the fall.
    int spreadX;
    int y;
    int spreadY;
    bool thorns;
};

// Spawning comes before drawing, so a new leaf shows at age 1 on its own frame. With a last frame
// of 120 there are at most (120 - 30) / 3 + 1 = 31 spawns, well inside the pool of 100.
void DrawLeaves(CSpell& s, int f, const LeafFall& leaf) {
    if (!FromFrame(f, kSpellEffectStart)) return;
    const RecordPool pool(s, 0, 3, 100);
    if ((f - 30) % 3 == 0) {
        const int r = FirstFreeRecord(s, 0, 3, 100);
        // With no record to write to, the spawn is simply skipped.
        if (int32_t* rec = pool.At(r)) {
            // Age doubles as the live mark, so it has to start at 1; a record left at 0 would
            // count as free.
            rec[0] = 1;
            // The record index sets the place across the screen: record 0 lands around x = 0 and
            // record 10 around x = 300, so the leaves sweep to the right as the pool fills.
            rec[1] = SignedJitter(30 * r, leaf.spreadX);
            rec[2] = SignedJitter(leaf.y, leaf.spreadY);
        }
    }
    pool.ForEachLive([&](int, int32_t* rec) {
        const int age = rec[0];
        BlendAdd(8 * age);
        // At age 39 the zoom is down to 1.3 - 1.17 = 0.13. The limit stops the leaf before the
        // zoom could pass zero at age 44.
        if (age < 40) {
            CornerSpinDraw(s, rec[1], rec[2], 1.3 - 0.03 * age, 0.2 * age, 0);
        } else if (leaf.thorns) {
            // A thorn is 10 pixels wide and opens from nothing at the leaf's own height: at age 40
            // both offsets are 0, at age 50 the top is 150 below and the bottom 450 below. The
            // bottom moves three times as fast, so it stretches while it falls.
            StretchDraw(s, rec[1] - 5, rec[2] + 15 * age - 600, rec[1] + 5, rec[2] + 45 * age - 1800, 0);
        }
        // Age goes on counting after the leaf is gone. That is how thorns get their time, and in
        // 102 it keeps an old leaf from being drawn again.
        ++rec[0];
    });
    SetBlendMode(kBlendNone, 255);
}

constexpr SoundCue kCues102[] = {{30, 0}, {30, 1}};
// From frame 60 on, sounds 1 and 2 play together every ten frames. The first leaf, aged 1 on frame
// 30, becomes a thorn at age 40, on frame 69.
constexpr SoundCue kCues103[] = {{30, 0}, {60, 1}, {60, 2}, {70, 1},  {70, 2}, {80, 1},
                                 {80, 2}, {90, 1}, {90, 2}, {100, 1}, {100, 2}};

}  // namespace

template <>
int CSpellOf<102>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawLeaves(*this, f, {.spreadX = 100, .y = 430, .spreadY = 40, .thorns = false});
    PlayCues(*this, f, kCues102);
    return LastFrame(f, lastFrame);
}

// A leaf needs 39 frames to reach age 40, so leaves spawned after frame 81 do not turn into thorns
// before the skill ends on frame 120.
template <>
int CSpellOf<103>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawLeaves(*this, f, {.spreadX = 40, .y = 40, .spreadY = 40, .thorns = true});
    PlayCues(*this, f, kCues103);
    return LastFrame(f, lastFrame);
}

// ---- 104: a crushing blow on one member ----

namespace {

constexpr SoundCue kCues104[] = {{30, 0}, {30, 1}, {70, 2}, {70, 3}, {70, 4}};
}  // namespace

// Two phases share the target's centre: rings close in up to frame 69, then the blow bursts
// outward from frame 70, together with the flash and sounds 2 to 4.
template <>
int CSpellOf<104>::Update(int f) {
    const int x = TargetCardX(*this);
    const int y = kCardCenterY;
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 69)) {
        const int t = f - 30;
        // Strength and zoom are matched so the light is gone before the size passes zero: at t =
        // 18 the strength is 3 and the zoom 0.2. The second ring does the same at t = 25, with 5
        // and 0.4. Change one rate and the other must follow.
        BlendAdd(255 - 14 * t);
        SpinDraw(*this, x, y, 3.8 - 0.2 * t, 0.0, 0);
        BlendAdd(255 - 10 * t);
        SpinDraw(*this, x, y, 5.4 - 0.2 * t, 1.0, 0);
        BlendAdd(255 - 8 * t);
        SpinDraw(*this, x, y, 4 - 0.07 * t, 0.0, 1);
    }
    if (FromFrame(f, 70)) {
        const int t = f - 70;
        // The burst is out of light after t = 36, frame 106. Its two copies of one graph grow at
        // different rates, and the one that starts smaller overtakes the other at t = 3.
        BlendAdd(255 - 7 * t);
        SpinDraw(*this, x, y, 0.25 * t + 0.5, 0.0, 1);
        SpinDraw(*this, x, y, 0.35 * t + 0.2, 0.0, 1);
    }
    // The flash falls from 180 on frame 70 to 15 on frame 81; the window closes just before the
    // formula gives 0.
    if (InWindow(f, 70, 81)) DrawScreenFlash(*this, kBlendAlpha, 1230 - 15 * f, ScreenLayer::white, 0);
    SetBlendMode(kBlendNone, 255);
    PlayCues(*this, f, kCues104);
    return LastFrame(f, lastFrame);
}

// ---- 105: a spirit lance on one member ----

namespace {

// Thirty degrees in radians with pi taken as 3.14, so slightly less than the exact value.
constexpr double kThirtyDegrees = 0.5233333333333334;
constexpr SoundCue kCues105[] = {{30, 0}, {45, 1}, {45, 2}};

// The pieces join up: 13 on frame 30, 104 on frame 37, a hold at 128, then 668 - 540 = 128 on
// frame 45 before it falls by 12 a frame. It goes below zero from frame 56.
int Veil105(int f) {
    if (f <= 37) return 13 * (f - 29);
    if (f <= 44) return 128;
    return 668 - 12 * f;
}

}  // namespace

template <>
int CSpellOf<105>::Update(int f) {
    const int x = TargetCardX(*this);
    const int y = kCardCenterY;
    if (FromFrame(f, 30)) {
        BlackWash(*this, Veil105(f), 1);
        BlendNone();
    }
    if (FromFrame(f, 45)) {
        // Blue light builds from 0 on frame 45. The white flash over it starts from 0 on frame 80
        // and passes 255 on frame 100, the row's last frame, so the skill ends in white.
        DrawTintedLayer(*this, kBlendAdd, 8 * f - 360, 0, 0, 255);
        if (FromFrame(f, 80)) DrawScreenFlash(*this, kBlendAdd, 13 * f - 1040, ScreenLayer::white, 1);
        BlendNone();
        const double c = 0.08 * (f - 45) + 0.5;
        BlendAdd(255);
        SpinDraw(*this, x, y, c, 0.0, 0);
        // The same graph is turned both ways at the same speed and size, so the two copies
        // counter-rotate around the still one.
        SpinDraw(*this, x, y, c, 0.1 * f, 1);
        SpinDraw(*this, x, y, c, -0.1 * f, 1);
    }
    // This block starts earlier but is drawn after the wash and the blue layer, so the lance stays
    // on top of them.
    if (FromFrame(f, 30)) {
        const double e = 0.05 * (f - 30);
        BlendAdd(f <= 39 ? 12 * f - 348 : 128);
        SpinDraw(*this, x, y, e + 0.2, 0.3 * f, 2);
        SpinDraw(*this, x, y, e + 0.3, -0.4 * f, 2);
        SpinDraw(*this, x, y, e + 0.8, 0.4 * f, 2);
        // Two streaks cross at plus and minus thirty degrees. The first pair fades from 243 to 3
        // on frame 50, the second, faster one from 235 to 15 on frame 41. Drawing a streak twice
        // with additive blending doubles its light.
        BlendAdd(603 - 12 * f);
        SpinDraw(*this, x, y, 0.8 * (f - 30) + 2, kThirtyDegrees, 3);
        SpinDraw(*this, x, y, 0.8 * (f - 30) + 2, kThirtyDegrees, 3);
        BlendAdd(835 - 20 * f);
        SpinDraw(*this, x, y, 1.2 * (f - 30) + 2.5, -kThirtyDegrees, 3);
        SpinDraw(*this, x, y, 1.2 * (f - 30) + 2.5, -kThirtyDegrees, 3);
    }
    return EndSpellFrame(*this, f, kCues105, lastFrame);
}

// ---- 106: a spinning ram and a spray of sparks ----

namespace {

struct Tint {
    int r, g, b;
};
// Indexed by a spark's sixth int, which is picked from 0 to 5; a change in the number of tints
// must be matched in SpawnSparks106.
constexpr Tint kSparkTints106[6] = {{255, 180, 180}, {180, 255, 180}, {150, 150, 255},
                                    {255, 255, 150}, {255, 128, 255}, {180, 255, 255}};
constexpr SoundCue kCues106[] = {{30, 0}, {30, 1}, {30, 2}, {90, 3}, {90, 4}};

// Sparks of 6 ints (age, x, y, vx, vy, colour), all 30 thrown on frame 90.
void SpawnSparks106(CSpell& s) {
    // All 30 records are overwritten without a look at what they hold, so this must run once, on
    // the first frame of the sparks and before they are drawn.
    const RecordPool pool(s, 0, 6, 30);
    const int slot = SpellTargetSlot(s);
    for (int i = 0; i < 30; ++i) {
        int32_t* r = pool.At(i);
        // Starting ages differ from 0 to 6, so the sparks do not all fade at once.
        r[0] = PickRandom(6);
        const int right = PickRandom(24);
        const int left = PickRandom(48);
        // The offset runs from -48 to +24, so on slot 0 a spark starts between x = 194 and 266.
        // Picking `right` and `left` in separate statements fixes the order of the random calls,
        // which C++ leaves open inside one expression.
        r[1] = 242 + 114 * slot + right - left;
        r[2] = 406 + PickRandom(32);
        r[3] = PickRandom(10) + 2;
        if (PickRandom(1) == 1) r[3] = -r[3];
        // DrawSparks106 subtracts this from y, so sparks fly upward by 4 to 16 pixels a frame, at
        // constant speed.
        r[4] = PickRandom(12) + 4;
        r[5] = PickRandom(5);
    }
}

// Every spark every frame, whatever its age (one spawned at age 0 shows too).
void DrawSparks106(CSpell& s) {
    // The records are walked by index because a walk over live ones would skip a spark whose age
    // is 0.
    const RecordPool pool(s, 0, 6, 30);
    for (int i = 0; i < 30; ++i) {
        int32_t* r = pool.At(i);
        const Tint& tint = kSparkTints106[r[5]];
        // The light reaches 0 at age 20: a spark that started at age 6 lasts 14 frames, one that
        // started at 0 lasts 20.
        BlendAdd(500 - 25 * r[0]);
        SetDrawTint(tint.r, tint.g, tint.b);
        PlainDraw(s, r[1], r[2], 3);
        r[1] += r[3];
        r[2] -= r[4];
        ++r[0];
    }
    // The tint outlives this call, so without the reset the last spark's colour would stain
    // whatever is drawn next.
    SetDrawTint(255, 255, 255);
}

}  // namespace

template <>
int CSpellOf<106>::Update(int f) {
    const int x = TargetCardX(*this);
    const int y = kCardCenterY;
    DrawVeil(*this, f, kNoFade);
    if (InWindow(f, 30, 89)) {
        BlendAdd(10 * (f - 30));
        // The spin slows to a stop: 10^1.7, about 50 degrees, remains on frame 70, 1 degree on
        // frame 79, then none. The test on f is needed because pow gives NaN for a negative base
        // with a fractional exponent.
        const double angle = f <= 79 ? std::pow(80 - f, 1.7) * kDegree : 0.0;
        SpinDraw(*this, x, y, 0.6, angle, 4);
    }
    if (FromFrame(f, 90)) {
        const int t = f - 90;
        // The ram itself ends with frame 89; from here two faint copies spread from its size of
        // 0.6, starting at strength 60 and gone by frame 105.
        BlendAdd(420 - 4 * f);
        SpinDraw(*this, x, y, 0.03 * t + 0.6, 0.0, 4);
        SpinDraw(*this, x, y, 0.1 * t + 0.6, 0.0, 4);
        // One shared fade with different starting strengths: the copies at 300 run out at t = 15,
        // the one at 390 not before t = 20.
        const int c = 20 * t;
        BlendAdd(300 - c);
        SpinDraw(*this, x, y, 1.2 * t + 1, 0.0, 2);
        BlendAdd(330 - c);
        SpinDraw(*this, x, y - 32, 1.8 * t + 1, 0.0, 2);
        BlendAdd(300 - c);
        SpinDraw(*this, x, y, 0.5 * t + 1, 0.0, 2);
        BlendAdd(390 - c);
        SpinDraw(*this, x, y - 32, 0.6 * t + 1.5, 0.0, 2);
        if (f == 90) SpawnSparks106(*this);
        DrawSparks106(*this);
    }
    if (InWindow(f, 90, 100)) DrawScreenFlash(*this, kBlendAdd, 2505 - 25 * f, ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues106, lastFrame);
}

// ---- 107: eleven claw strikes ----

namespace {

// Strikes of 4 ints (age, dx, dy, degrees) around the target card, one every fourth frame of 30..70.
void SpawnStrike107(CSpell& s, int f) {
    // The strike frame gives the record directly, 0 for frame 30 up to 10 for frame 70, so the
    // eleven strikes never share one and none has to be freed.
    int32_t* r = RecordPool(s, 0, 4, 20).At((f - 30) / 4);
    if (r == nullptr) return;
    r[0] = 1;
    // A size from 0 to 70 and then a coin toss for the sign, so strikes land up to 70 pixels to
    // either side of the card's centre, and likewise above or below it.
    r[1] = PickRandom(70);
    if (PickRandom(1) == 1) r[1] = -r[1];
    r[2] = PickRandom(70);
    if (PickRandom(1) == 1) r[2] = -r[2];
    r[3] = PickRandom(360);
}

void DrawStrike107(const CSpell& s, int32_t* r) {
    const int age = r[0];
    const double phi = DegreeAngle(r[3]);
    const int px = TargetCardX(s) + r[1];
    const int py = kCardCenterY + r[2];
    // Strength is 120 at age 1 and 0 at age 5. The next strike starts four frames later, so one
    // flash is out when the next begins.
    if (age <= 5) DrawScreenFlash(s, kBlendAdd, 150 - 30 * age, ScreenLayer::white, 1);
    if (age <= 12) {
        BlendAdd(255);
        // The claw runs along its angle through the strike point: 500 pixels before it at age 1,
        // on it at age 6, 600 past it at age 12.
        const int sx = px + static_cast<int>(std::cos(phi) * (age - 6) * 100);
        const int sy = py + static_cast<int>(std::sin(phi) * (age - 6) * 100);
        SpinDraw(s, sx, sy, 1.0, phi, 0);
    }
    // The impact marks appear two frames before the claw crosses the point. Their strengths, 600
    // and 255 at age 4, are down to 24 and 15 at age 16 and below zero after that.
    if (age >= 4) {
        BlendAdd(792 - 48 * age);
        SpinDraw(s, px, py, 0.07 * (age - 4) + 0.8, 0.1 * (age - 4), 2);
        SpinDraw(s, px, py, 0.1 * (age - 4) + 0.6, 0.1 * (4 - age), 2);
        BlendAdd(335 - 20 * age);
        SpinDraw(s, px, py, 0.6 * (age - 4) + 1, phi + 90, 1);
    }
    ++r[0];
}

}  // namespace

template <>
int CSpellOf<107>::Update(int f) {
    DrawHeldVeil(*this, f, 13, 128);
    const bool strikeFrame = EveryNth(f, 30, 70, 4);
    if (strikeFrame) SpawnStrike107(*this, f);
    RecordPool(*this, 0, 4, 20).ForEachLive([&](int, int32_t* r) {
        // Age is raised inside DrawStrike107, so a finished strike stays at 21 and is passed over
        // from then on. The last one, from frame 70, reaches age 20 on frame 89, one frame before
        // the skill ends.
        if (r[0] <= 20) DrawStrike107(*this, r);
    });
    if (strikeFrame) {
        for (int k = 1; k <= 4; ++k) PlayCue(*this, k);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 108: a wing of flame over the party ----

namespace {

// Spawning and drawing must be given the same pools. Spawning stops at frame 79, and with a life
// of 20 the last flames end about when the red wash starts to fade.
constexpr StreakPools kFlames108 = {
    .yBase = 280, .yRange = 200, .life = 20, .alpha0 = 255, .alphaRate = 0, .graph = 0};
constexpr SoundCue kCues108[] = {{30, 0}, {30, 1}, {30, 2}};

// A wing stroke from its start frame s: t = f - s, q = int(t^2); the corners are read from the row.
struct WingStroke {
    // The f-based columns are written for this start frame, so moving `start` means changing
    // x1Base and y2Base too, or the stroke begins somewhere else.
    int start;
    int x1Base;  // x1 = 4f + x1Base
    int y1Base;  // y1 = y1Base + y1Sign * q / y1Div
    int y1Sign;
    int y1Div;
    double x2Rate;  // x2 = int(t^2 x2Rate) + x2Base
    int x2Base;
    int y2Rate;  // y2 = y2Rate f + y2Base
    int y2Base;
};
// First stroke traced: on frame 30 its corners are (-100, 340) and (110, 410). On frame 40, q =
// 100, so they are (160 - 220, 340 - 33) = (-60, 307) and (250 + 110, 80 + 350) = (360, 430).
constexpr WingStroke kWings108[5] = {{30, -220, 340, -1, 3, 2.5, 110, 2, 350},
                                     {36, -244, 350, 1, 1, 2.5, 110, -6, 496},
                                     {42, -368, 360, -1, 1, 3.0, -10, 4, 262},
                                     {48, -292, 440, 1, 3, 2.7, 110, -2, 466},
                                     {54, -316, 340, -1, 1, 3.5, 110, 6, 86}};

void DrawWings108(const CSpell& s, int f) {
    BlendAdd(255);
    for (const WingStroke& w : kWings108) {
        if (!FromFrame(f, w.start)) continue;
        const double t2 = std::pow(f - w.start, 2);
        const int q = static_cast<int>(t2);
        // q is divided before the sign is applied, as whole numbers, so upward and downward
        // strokes drop the same fraction.
        StretchDraw(s, 4 * f + w.x1Base, w.y1Base + w.y1Sign * (q / w.y1Div),
                    static_cast<int>(t2 * w.x2Rate) + w.x2Base, w.y2Rate * f + w.y2Base, 0);
    }
}

}  // namespace

template <>
int CSpellOf<108>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 79)) SpawnStreaks(*this, f - 30, kFlames108);
    if (FromFrame(f, 30)) {
        DrawStreaks(*this, kFlames108);
        DrawWings108(*this, f);
        // The wash climbs to 138 on frame 99, goes on from 140 on frame 100 and reaches 0 on frame
        // 110. That end is fixed in the formula, so it has to move with the row's lastFrame.
        BlendAdd(f <= 99 ? 2 * f - 60 : 1540 - 14 * f);
        SetDrawTint(255, 0, 0);
        DrawGraphAt(0, 0, ScreenLayerGraph(*this, ScreenLayer::gray), 0);
        SetDrawTint(255, 255, 255);
    }
    return EndSpellFrame(*this, f, kCues108, lastFrame);
}

// ---- 109: the caster's war cry ----

namespace {

void DrawRings109(const CSpell& s, int f, int x, int y) {
    SetDrawTint(255, 180, 180);
    for (int k = 0; k < 7; ++k) {
        const int start = 30 + 4 * k;
        if (!FromFrame(f, start)) continue;
        // The 80 * k cancels the later start: ring k begins at 855 + 80k - 20(30 + 4k) = 255
        // whatever k is, then loses 20 a frame.
        BlendAdd(855 + 80 * k - 20 * f);
        SpinDraw(s, x, y, 0.2 * (f - start) + 0.5, 0.0, 0);
    }
    // An eighth ring in the same four-frame rhythm, 30 + 4 * 7 = 58, but fading faster: 255 down
    // to 15 on frame 66, so it is gone before the skill ends on frame 70.
    if (InWindow(f, 58, 66)) {
        BlendAdd(1995 - 30 * f);
        SpinDraw(s, x, y, 0.2 * (f - 58) + 0.5, 0.0, 0);
    }
    ResetDrawState();
}

}  // namespace

// A plain function instead of a CSpellOf class: its row names it under `plays` and lists the cues
// itself, so no sound is started here. The row targets the caster's own side, hence the enemy
// position and not a party card.
void DrawWarCry(CSpell& s, int f, const SkillRow&) {
    const int x = EnemyTargetX(s);
    const int y = EnemyTargetY(s);
    DrawHeldVeil(s, f, 13, 128);
    if (FromFrame(f, 30)) DrawRings109(s, f, x, y);
    if (InWindow(f, 30, 60)) SpawnRisingSpark(s, f - 30, x, y);
    if (FromFrame(f, 30)) DrawRisingSparks(s, 15, 1);
}

// ---- The table ----

std::span<const SkillRow> Skills100To109() {
    // `lastFrame` is tied to the drawing code: veils that fade do so from lastFrame - 10, while
    // many fades use fixed frame numbers, so a changed length needs both checked. Graph and sound
    // numbers in the code index a row's `art`, so the order there matters.
    static constexpr SkillRow kRows[] = {
        {.id = 100,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 120,
                    .mndRate = 60,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 80,
                    .element = kElementCold,
                    .gaugeAfter = 3500},
         .lastFrame = 80,
         .art = {.graphs = {"img/Spell_Spell100_Graph0.png"},
                 .sounds = {"wav/freeze00.wav", "wav/freeze02.wav"}},
         .make = MakeSkill<CSpellOf<100>>},
        {.id = 101,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .hitValue = 80,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, 0, -30, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 3500},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell101_Graph0.png", "img/Spell_Spell101_Graph1.png",
                            "img/Spell_Spell101_Graph2.png", "img/Spell_Spell101_Graph3.png",
                            "img/Spell_Spell101_Graph4.png", "img/Spell_Spell101_Graph5.png",
                            "img/Spell_Spell101_Graph6.png", "img/Spell_Spell101_Graph7.png",
                            "img/Spell_Spell101_Graph8.png", "img/Spell_Spell101_Graph9.png"},
                 .sounds = {"wav/noise15.wav", "wav/fm001.wav", "wav/fm000.wav"}},
         .make = MakeSkill<CSpellOf<101>>},
        {.id = 102,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 115,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementNature,
                    .gaugeAfter = 3800},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell102_Graph0.png"}, .sounds = {"wav/風04.wav", "wav/がらがら.wav"}},
         .make = MakeSkill<CSpellOf<102>>},
        {.id = 103,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementNature,
                    .gaugeAfter = 3800},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell102_Graph0.png"},
                 .sounds = {"wav/風04.wav", "wav/tm2_power000.wav", "wav/warp01.wav"}},
         .make = MakeSkill<CSpellOf<103>>},
        {.id = 104,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 125,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .gaugeAfter = 4400},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell0_Graph0.png",
                            "img/Spell_Spell21_Graph1.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/bosu11_a.wav", "wav/bosu13.wav",
                            "wav/tm2_hit002.wav"}},
         .make = MakeSkill<CSpellOf<104>>},
        {.id = 105,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 80,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 9999999,
                    .element = kElementSpirit,
                    .gaugeAfter = 5000},
         .lastFrame = 100,
         .art = kArt31,
         .make = MakeSkill<CSpellOf<105>>},
        {.id = 106,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 15,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .gaugeAfter = 5000},
         .lastFrame = 120,
         .art = kArt32,
         .make = MakeSkill<CSpellOf<106>>},
        {.id = 107,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 110,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .gaugeAfter = 8500},
         .lastFrame = 90,
         .art = {.graphs = kGraphs26,
                 .sounds = {"wav/Kestrune-マジカル15.wav", "wav/hit_s08_a.wav", "wav/hit11.wav",
                            "wav/hit34.wav", "wav/tm2_sonic001.wav", "wav/Kestrune-マジカル13.wav"}},
         .make = MakeSkill<CSpellOf<107>>},
        {.id = 108,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementHeat,
                    .gaugeAfter = 6500},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell27_Graph0.png"},
                 .sounds = {"wav/風04.wav", "wav/Kestrune-属性-炎04.wav", "wav/Kestrune-属性-炎06.wav"}},
         .make = MakeSkill<CSpellOf<108>>},
        {.id = 109,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 7500},
         .lastFrame = 70,
         .art = {.graphs = {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル02.wav", "wav/Kestrune-マジカル03.wav",
                            "wav/Kestrune-マジカル13.wav", "wav/Kestrune-属性-氷01.wav"}},
         .plays = DrawWarCry,
         .cues = {{30, 0}, {30, 1}, {30, 2}, {30, 3}}},
    };
    // The span points into the table without owning it; the rows are static, so it stays valid
    // after the return.
    return kRows;
}
