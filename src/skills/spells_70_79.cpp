// Skills 70 to 79: Lark's wind (71 to 74) and Corvin's armour-breaking wind (76 to 79). There is no
// skill 70 or 75.

#include <cmath>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

namespace {

// Steering of an orb or swimmer after it is drawn: age + 1, a move along the angle before the turn.
void Steer(int32_t* r) {
    r[0] += 1;
    PolarStep(r[1], r[2], r[3], r[4]);
    // The turn is added after the move, so the first step uses the starting angle: an orb at 60
    // degrees with turn 6 flies its first frame at 60 and its second at 66. The angle is never
    // wrapped to 0..359.
    r[3] += r[5];
}

}  // namespace

// ---- 71: a thrust with rising halos ----

namespace {

// Halo records: age, lift (pixels above the target), size. Never retired; invisible from age 21.
RecordPool Halos71(CSpell& s) {
    // Nine records match the nine spawns of Update exactly. The pool takes four ints a record, so
    // it covers work[8000..8035]; the fourth int is not used.
    return RecordPool(s, 8000, 4, 9);
}

// A halo is one flat square worked out in single precision and drawn twice, graph 1 under graph 0.
void DrawHalo71(const CSpell& s, int ex, int ey, int32_t* r) {
    const float age = static_cast<float>(r[0]);
    const float size = static_cast<float>(r[2]);
    // Width and height both grow with age and keep the ratio 4.5 to 1, which gives the flat look.
    // For size 4 at age 15, sx is 1.5 * (0.4 + 0.5) = 1.35 and sy is 0.133 + 0.167 = 0.3.
    const float sx = 1.5f * (size / 10.0f + age / 30.0f);
    const float sy = size / 30.0f + age / 90.0f;
    const WarpedCorners q = ComputeWarpedCorners(100.0f, static_cast<float>(ex),
                                                 static_cast<float>(ey - r[1]), -0.5f * age, sx, sy);
    // Brightness climbs by 45 a frame to 270 at age 6, goes on from 280 at age 7 and then loses 20
    // a frame, reaching 0 at age 21.
    BlendAdd(r[0] <= 6 ? 45 * r[0] : 300 - 20 * (r[0] - 6));
    DrawOnCorners(s, q, 1);
    DrawOnCorners(s, q, 0);
    BlendNone();
    // Drawing is also what ages the record, so a halo must be drawn once a frame; a second draw
    // would run it at double speed.
    r[0] += 1;
}

// Each cue is a frame and an index into the skill's sounds list in the table at the end.
constexpr SoundCue kCues71[] = {{30, 0}, {30, 1}, {50, 2}, {50, 3}};

}  // namespace

// The shape falls on the target during frames 30 to 49, and frame 50 is the impact that starts the
// growing bursts, the halos and the flash. Halos are spawned before they are walked, so a new one
// already shows on its own frame.
template <>
int CSpellOf<71>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, 90);
    if (InWindow(f, 30, 49)) {
        const int g = f - 30;
        BlendAdd(20 * g);
        // The shape starts 300 pixels above the target and drops 15 a frame, ending 15 pixels
        // above it on frame 49, while its scale shrinks from 1.5 to 0.74.
        SpinDraw(*this, ex, ey - 300 + 15 * g, 1.5 - 0.04 * g, 0.0, 2);
    }
    if (FromFrame(f, 50)) {
        const int g = f - 50;
        // The layers have no end frame of their own; they go out as their brightness runs below
        // zero, at g = 22 for this one, g = 32 for the next two and g = 40 for the last, which is
        // frame 90.
        BlendAdd(255 - 12 * g);
        SpinDraw(*this, ex, ey, 5 + 0.4 * g, 0.0, 4);
        BlendAdd(255 - 8 * g);
        SpinDraw(*this, ex, ey, 3 + 0.3 * g, 0.0, 4);
        SpinDraw(*this, ex, ey, 1 + 2.2 * g, 0.0, 4);
        BlendAdd(400 - 10 * g);
        SpinDraw(*this, ex, ey, 1 + 0.4 * g, 3.925, 5);
    }
    if (EveryNth(f, 50, 66, 2)) {
        // Frames 50, 52 to 66 give k = 0 to 8. Each later halo sits 20 pixels higher and starts
        // larger, so the ninth has lift 160 and size 20.
        const int k = (f - 50) / 2;
        int32_t* r = Halos71(*this).At(k);
        r[0] = 1;
        r[1] = 20 * k;
        r[2] = 4 + 2 * k;
    }
    Halos71(*this).ForEachLive([&](int, int32_t* r) { DrawHalo71(*this, ex, ey, r); });
    if (InWindow(f, 50, 69)) WhiteFlash(*this, 200 - 10 * (f - 50));
    return EndSpellFrame(*this, f, kCues71, lastFrame);
}

// ---- 72: bursts, wheels and swirls at the centre ----

namespace {

// Bursts: age, size, angle. Wheels: age, angle, spin, bonus. Swirls: age, angle, spin, step, turn.
RecordPool Bursts72(CSpell& s) {
    // The three pools of this skill share one work array: swirls use 0..499, bursts 1000..1599 and
    // wheels 2000..2799. A larger count or stride must not reach the start of the next pool.
    return RecordPool(s, 1000, 3, 200);
}
RecordPool Wheels72(CSpell& s) {
    return RecordPool(s, 2000, 4, 200);
}
RecordPool Swirls72(CSpell& s) {
    return RecordPool(s, 0, 5, 100);
}

void SpawnBurst72(CSpell& s, int f) {
    // Frame 30 is itself a multiple of 3, so the spawns fall on 30, 33 to 165 and fill records 0
    // to 45 without gaps.
    if (InWindow(f, 30, 167) && f % 3 == 0) {
        int32_t* r = Bursts72(s).At((f - 30) / 3);
        r[0] = 1;
        r[1] = 3 + PickRandom(6);
        r[2] = PickRandom(359);
    }
}

void DrawBursts72(CSpell& s) {
    Bursts72(s).ForEachLive([&](int, int32_t* r) {
        // The return comes before the age goes up, so a finished burst rests at age 33 and is
        // passed over from then on. Nothing fades it: brightness only rises, and it disappears at
        // once after age 32.
        if (r[0] > 32) return;
        BlendAdd(24 * r[0]);
        // Scale is the product of size and age in tenths, so a burst of size 5 has scale 5.0 at
        // age 10. The larger the size, the faster it grows.
        SpinDraw(s, 320, 240, 0.1 * (r[1] * r[0]), r[2] * kDegree, 2);
        r[0] += 1;
    });
}

void SpawnWheel72(CSpell& s, int f) {
    if (!EveryNth(f, 30, 149, 3)) return;
    int32_t* r = Wheels72(s).At((f - 30) / 3);
    r[0] = 1;
    r[1] = PickRandom(359);
    r[2] = 10 + PickRandom(16);
    r[3] = PickRandom(15);
}

void DrawWheels72(CSpell& s) {
    Wheels72(s).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        if (a > 32) return;
        // Brightness rises to 228 at age 19, peaks at 240 at age 20 and falls by 20 to exactly 0
        // at age 32, the last age drawn. The limit above and this slope have to change together.
        BlendAdd(a < 20 ? 12 * a : 240 - 20 * (a - 20));
        // The bonus is a fixed head start in tenths: with bonus 15, a wheel at age 10 is drawn at
        // 1.0 + 1.5 = 2.5.
        SpinDraw(s, 320, 240, 0.1 * a + r[3] / 10.0, r[1] * kDegree, 3);
        r[0] = a + 1;
        // Here the spin is added to the stored angle each frame, unlike the bursts, which keep the
        // angle they were given.
        r[1] += r[2];
    });
}

void SpawnSwirl72(CSpell& s, int f) {
    if (!EveryNth(f, 30, 119, 2)) return;
    int32_t* r = Swirls72(s).At((f - 30) / 2);
    r[0] = 1;
    r[1] = PickRandom(359);
    r[2] = 6 + PickRandom(6);
    r[3] = 2 + PickRandom(4);
    // A coin flip between 0 and 1 that picks both the direction of rotation and the rate at which
    // the swirl shrinks.
    r[4] = PickRandom(1);
}

// The pivot inside the image moves outward by `step` on both axes a frame, so the image swings round
// (320, 180); the scale turns negative after a while and is passed on as it is.
void DrawSwirls72(CSpell& s) {
    Swirls72(s).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        const int p = a * r[3];
        BlendAdd(20 * a);
        if (r[4] == 0) {
            // With turn 0 the angle is negated and the scale passes zero at age 15; the other
            // branch turns the opposite way and passes zero at age 30.
            PivotSpinDraw(s, 320, 180, p, p, 1.5 - 0.1 * a, -(r[1] * kDegree), 1);
        } else {
            PivotSpinDraw(s, 320, 180, p, p, 1.5 - 0.05 * a, r[1] * kDegree, 1);
        }
        // No age limit applies to swirls, so each one is drawn and aged until the skill ends.
        r[0] = a + 1;
        r[1] += r[2];
    });
}

}  // namespace

template <>
int CSpellOf<72>::Update(int f) {
    // Each effect is spawned and then drawn in the same frame, and the order of the calls is the
    // order of the layers: veil, bursts, wheels, swirls, then the flash on top.
    DrawVeil(*this, f, 170);
    SpawnBurst72(*this, f);
    DrawBursts72(*this);
    SpawnWheel72(*this, f);
    DrawWheels72(*this);
    SpawnSwirl72(*this, f);
    DrawSwirls72(*this);
    // Written on f rather than on a local count: it gives 240 at frame 30 and 8 at frame 59.
    // Moving the window means changing the 480 too.
    if (InWindow(f, 30, 59)) WhiteFlash(*this, 480 - 8 * f);
    if (f == 30) PlayCue(*this, 0);
    if (f == 35) PlayCue(*this, 1);
    if (EveryNth(f, 45, 159, 5)) {
        PlayCue(*this, 2);
        PlayCue(*this, 3);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 73: halos and rising streaks on a member's card ----

namespace {

// Later halos start later but grow faster, so they overtake the earlier ones. Halo 1 begins four
// frames after halo 0, yet by frame 48 it is at 0.13 * 14 = 1.82 of growth against 0.1 * 18 = 1.8.
constexpr double kHaloGrowth73[8] = {0.1, 0.13, 0.16, 0.19, 0.22, 0.25, 0.28, 0.31};
constexpr SoundCue kCues73[] = {{30, 0}, {50, 1}};

// Streak records: age, x, y, low, high, width. An age drawn as 0 never shows.
void SpawnStreak73(int32_t* r, int cx) {
    if (r == nullptr) return;
    // A random starting age staggers the streaks: one that starts at 8 is already 80 dimmer than
    // one that starts at 0 would be, and fades out sooner.
    r[0] = PickRandom(10);
    // The two draws are separate statements because C++ does not fix the order in which operands
    // of one expression are evaluated; this way the random sequence always goes to the same
    // variables.
    const int right = PickRandom(30);
    const int left = PickRandom(60);
    r[1] = cx + right - left;
    r[2] = kCardCenterY + PickRandom(30);
    r[3] = 4 + PickRandom(4);
    r[4] = 10 + PickRandom(20);
    r[5] = 4 + PickRandom(4);
}

}  // namespace

template <>
int CSpellOf<73>::Update(int f) {
    const int cx = CardCenterX(SpellTargetSlot(*this));
    DrawVeil(*this, f, 90);
    // The tint is meant for the eight halos only; the draw state is reset after the loop, before
    // the streaks are drawn.
    SetDrawTint(255, 180, 180);
    for (int k = 0; k < 8; ++k) {
        if (f < 30 + 4 * k) continue;
        // Halo k has its own clock that starts at frame 30 + 4k, so the last one begins at frame
        // 58. Brightness falls below zero once g reaches 26.
        const int g = f - 30 - 4 * k;
        BlendAdd(255 - 10 * g);
        SpinDraw(*this, cx, kCardCenterY, 0.5 + kHaloGrowth73[k] * g, 0.0, 0);
    }
    ResetDrawState();
    const RecordPool streaks(*this, 0, 6, 61);
    // One streak a frame over frames 30 to 90 makes 61, the size of the pool, so the index f - 30
    // always fits.
    if (InWindow(f, 30, 90)) SpawnStreak73(streaks.At(f - 30), cx);
    if (FromFrame(f, 30)) {
        // Only the first 50 records are walked: those of frames 80 to 90 never show.
        streaks.ForEachLive(50, [&](int, int32_t* r) {
            BlendAdd(255 - 10 * r[0]);
            DrawRisingStreak(*this, r[1], r[2], r[5], r[4], r[3], r[0], 1);
            r[0] += 1;
        });
        BlendNone();
    }
    PlayCues(*this, f, kCues73);  // the blend is already back to none
    return LastFrame(f, lastFrame);
}

// ---- 74: twenty-three slashes; Lark's own SPD rises ----

namespace {

// The slashes come faster and faster: eleven spaced ones, then one every third frame.
constexpr int kSpacedSlashes74[11] = {30, 60, 80, 94, 104, 113, 121, 128, 134, 139, 143};
// The counter lives in the same work array as the records, far above their range of 0..91. Nothing
// here sets it to zero, so the slashes count from 0 only if the array is clear when the skill
// starts.
constexpr int kSlashCounter74 = 9999;  // work index of the next slash record
constexpr int kSlashRecords74 = 23;    // records 0..22; only 0..19 are walked

bool IsSpacedSlash74(int f) {
    for (int s : kSpacedSlashes74) {
        if (s == f) return true;
    }
    return false;
}

bool IsRapidSlash74(int f) {
    // Frames 146, 149 to 179 are twelve slashes, which with the eleven spaced ones fill the 23
    // records.
    return EveryNth(f, 146, 179, 3);
}

// Slash records: age, dx, dy, angle (degrees). The five draws always happen; a record number past the
// table (only reachable when frame 30 runs twice with the animation off) stores nothing.
void SpawnSlash74(CSpell& s) {
    const int n = s.work[kSlashCounter74];
    int dx = PickRandom(100);
    if (PickRandom(1) == 1) dx = -dx;
    int dy = PickRandom(100);
    if (PickRandom(1) == 1) dy = -dy;
    // The angle is within 30 degrees of level, and every odd slash is turned by 180, so blades
    // come in turn from opposite sides.
    const int angle = PickRandom(60) - 30 + 180 * (n % 2);
    s.work[kSlashCounter74] = n + 1;
    int32_t* r = RecordPool(s, 0, 4, kSlashRecords74).At(n);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = dx;
    r[2] = dy;
    r[3] = angle;
}

void DrawSlash74(const CSpell& s, int ex, int ey, int32_t* r) {
    const int age = r[0];
    if (age > 20) return;
    const double theta = r[3] * kDegree;
    const int px = ex + r[1];
    const int py = ey + r[2];
    // The flash gives 120 at age 1 and reaches 0 at age 5, so each slash brings its own short
    // flash.
    if (age <= 5) DrawScreenFlash(s, kBlendAdd, 150 - 30 * age, ScreenLayer::white, 1);
    if (age <= 12) {
        // The blade crosses the centre along theta at 100 px a frame, from 500 px before it to 600 past.
        const int u = 100 * (age - 6);
        // For theta = 0 the blade is 500 pixels left of the slash centre at age 1, on it at age 6
        // and 600 right of it at age 12. With theta = 180 degrees the cosine is -1 and the path is
        // mirrored.
        const int bx = px + static_cast<int>(std::cos(theta) * u);
        const int by = py + static_cast<int>(std::sin(theta) * u);
        BlendAdd(255);
        SpinDraw(s, bx, by, 2.0, theta, 0);
        BlendAdd(128 - 10 * age);
        SpinDraw(s, bx, by, 1.0, theta, 4);
    }
    // The burst at the centre starts at age 4, two frames before the blade gets there, and
    // overlaps it until age 12. The first pair of layers runs below zero at v = 13, as does the
    // second.
    if (age >= 4) {
        const int v = age - 4;
        BlendAdd(600 - 48 * v);
        SpinDraw(s, px, py, 0.8 + 0.07 * v, 0.1 * v, 2);
        SpinDraw(s, px, py, 0.6 + 0.1 * v, -0.1 * v, 2);
        BlendAdd(255 - 20 * v);
        SpinDraw(s, px, py, 2 + 1.6 * v, theta, 1);
        // Adding 1.57 radians, a quarter turn, sets this shape across the line of the blade.
        SpinDraw(s, px, py, 1 + 0.6 * v, theta + 1.57, 3);
    }
    r[0] = age + 1;
}

// Rapid slashes are only three frames apart, too close for a five-frame lead, so their whistle
// sounds together with the two hit sounds. The first whistle of all is at frame 25, before
// anything is drawn but the veil.
void PlayCues74(const CSpell& s, int f) {
    for (int spaced : kSpacedSlashes74) {
        if (f == spaced - 5) PlayCue(s, 0);  // the whistle five frames before each spaced slash
    }
    if (IsSpacedSlash74(f)) {
        PlayCue(s, 1);
        PlayCue(s, 2);
    }
    if (IsRapidSlash74(f)) {
        PlayCue(s, 0);
        PlayCue(s, 1);
        PlayCue(s, 2);
    }
    if (f == 130) PlayCue(s, 3);
}

}  // namespace

template <>
int CSpellOf<74>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, 200);
    // The spawn must come before the walk so that a slash appears on the frame its sounds play.
    if (IsSpacedSlash74(f) || IsRapidSlash74(f)) SpawnSlash74(*this);
    RecordPool(*this, 0, 4, kSlashRecords74).ForEachLive(20, [&](int, int32_t* r) {
        DrawSlash74(*this, ex, ey, r);
    });
    if (InWindow(f, 176, 205)) WhiteFlash(*this, 300 - 10 * (f - 176));
    PlayCues74(*this, f);
    BlendNone();
    // Update returns 0 while the skill runs and 1 on the last frame. Leaving early here keeps the
    // buff below to that single frame.
    if (f != lastFrame) return 0;
    // Lark's own speed rises on the last frame, before the damage step; nothing resists or caps it
    // but the table's ceiling of 100.
    RaisePartyBuff(*this, SpellActorSlot(*this), BuffIndex::spd, 30);
    return 1;
}

// ---- 76: a vortex and six exploding orbs ----

namespace {

// Orb records: age, x, y, angle, speed, turn. Spark records at work[1000]: 8 per orb.
RecordPool Orbs76(CSpell& s) {
    // Six records of six ints use work[0..35], well clear of the sparks at 1000.
    return RecordPool(s, 0, 6, 6);
}

// An orb has two stages in one record. Up to age 40 it flies and is steered; on reaching 40 it
// explodes and the second block runs in the same frame, taking the age to 41, so the flight block
// is not entered again. Spawned on frame 60, it explodes on frame 98.
void DrawOrb76(CSpell& s, int i, int32_t* r) {
    if (r[0] <= 40) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 1.0, r[3] * kDegree, 1);
        Steer(r);
        if (r[0] == 40) {
            // The orb has flown 39 frames: it explodes where it stands.
            r[3] = PickRandom(359);
            for (int j = 0; j < 8; ++j) {
                // Each orb owns a block of eight sparks, so orb 2 fills records 16 to 23 and the
                // six orbs use 0 to 47 without overwriting one another.
                SpawnSpark(s, PoolRecord(s, 1000, kSparkStride, 8 * i + j), r[1], r[2], 8, 5, 6, 6);
            }
        }
    }
    if (r[0] >= 40) {
        const int g = r[0] - 40;
        // The three layers fade at different rates from the same g: this one and the last reach 0
        // at g = 20, while the middle one lasts until g = 43.
        BlendAdd(80 - 4 * g);
        SpinDraw(s, r[1], r[2], 0.3 + 0.35 * g, 0.0, 3);
        BlendAdd(300 - 7 * g);
        SpinDraw(s, r[1], r[2], 0.4 + 0.07 * g, 0.0, 2);
        BlendAdd(300 - 15 * g);
        SpinDraw(s, r[1], r[2], 0.5 + 0.4 * g, r[3] * kDegree, 4);
        r[0] += 1;
    }
}

constexpr FlashWindow kFlashes76[] = {{60, 79, 200, 10}, {100, 119, 200, 10}};
constexpr SoundCue kCues76[] = {{30, 0}, {30, 1}, {60, 2}, {60, 3}, {100, 4}};

}  // namespace

template <>
int CSpellOf<76>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, 130);
    if (InWindow(f, 30, 59)) {
        const int g = f - 30;
        BlendAdd(13 * g);
        // The scale closes in from 5 to 0.36 over the thirty frames. The rotation uses f rather
        // than g, so it does not start from angle 0.
        SpinDraw(*this, ex, ey, 5 - 0.16 * g, 0.16 * f, 0);
    }
    if (f == 60) {
        for (int i = 0; i < 6; ++i) {
            int32_t* r = Orbs76(*this).At(i);
            r[0] = 1;
            r[1] = ex;
            r[2] = ey;
            // The orbs leave the target evenly spread at 0, 60 to 300 degrees. All share the turn
            // of 6, so their paths curl the same way, through 234 degrees in 39 steps.
            r[3] = 60 * i;
            r[4] = 14;
            r[5] = 6;
        }
    }
    Orbs76(*this).ForEachLive([&](int i, int32_t* r) { DrawOrb76(*this, i, r); });
    DrawSparkPool(*this, 1000, 200, 2, {.alphaBase = 255, .divisor = 100.0, .offset = 0.3, .ageLimit = 0});
    DrawFlashWindows(*this, f, kFlashes76);
    return EndSpellFrame(*this, f, kCues76, lastFrame);
}

// ---- 77: beams from above the screen ----

namespace {

struct Beam {
    double scale, angle;
};
// Three sets of beams from the top edge: first frame, blend (base - 15 f) and the beams in draw order.
struct BeamSet {
    // The base has to be 450 + 15 * first for a set to open at 450 and end at 15 on its thirtieth
    // frame: 1350 for 60, 1650 for 80, 1950 for 100. Move a set by changing both numbers.
    int first, base;
    // The span only views its beams, so it must point at arrays that outlive it, as the constants
    // below do.
    std::span<const Beam> beams;
};
constexpr Beam kBeamsA[] = {{12, 2.1}, {8, 2.4}, {6, 1.7}, {10, 0.9}};
constexpr Beam kBeamsB[] = {{6, 2.2}, {8, 2.6}, {10, 1.4}, {14, 0.8}, {8, 1.1}};
constexpr Beam kBeamsC[] = {{8, 2.2}, {5, 1.1}, {14, 1.7}, {10, 1.9}};
constexpr BeamSet kBeamSets77[3] = {{60, 1350, kBeamsA}, {80, 1650, kBeamsB}, {100, 1950, kBeamsC}};
constexpr FlashWindow kFlashes77[] = {
    {60, 79, 200, 10}, {80, 89, 100, 10}, {100, 109, 100, 10}, {130, 149, 0, -12}};
constexpr SoundCue kCues77[] = {{30, 0}, {60, 1}, {60, 3}, {80, 3}, {80, 4}, {100, 2}, {100, 3}};

void DrawOpening77(const CSpell& s, int f) {
    const int g = f - 30;
    BlendAdd(12 * g);
    // While this shape shrinks from 4.6 to 0.25, the two below grow from nothing to 2.9 and 1.45
    // at the same point.
    SpinDraw(s, 320, 24, 4.6 - 0.15 * g, 0.16 * f, 0);
    BlendAdd(255);
    SpinDraw(s, 320, 24, 0.1 * g, 1.57, 1);
    BlendAdd(255);
    SpinDraw(s, 320, 24, 0.05 * g, 0.0, 2);
}

// Shapes centred above the top edge of the screen.
void DrawSky77(const CSpell& s, int f) {
    const int g = f - 30;
    BlendAdd(255);
    SpinDraw(s, 260, -240, 7 + 0.05 * g, 0.0, 2);
    // Both fades are offset to give exactly 255 at frame 60, where the sky begins: 495 - 240 and
    // 435 - 180. They reach zero near frames 124 and 145, while the shape above stays at full
    // brightness.
    BlendAdd(495 - 4 * f);
    SpinDraw(s, 320, -240, 3 + 0.05 * g, 0.03 * f, 5);
    BlendAdd(435 - 3 * f);
    // The same image is drawn again with the opposite rotation, so the two layers turn against
    // each other.
    SpinDraw(s, 320, -240, 3 + 0.05 * g, -0.03 * f, 5);
}

}  // namespace

template <>
int CSpellOf<77>::Update(int f) {
    DrawVeil(*this, f, 140);
    if (InWindow(f, 30, 59)) DrawOpening77(*this, f);
    if (FromFrame(f, 60)) DrawSky77(*this, f);
    // Windows are 30 frames long but start 20 apart, so two sets are on screen together during
    // frames 80 to 89 and 100 to 109.
    for (const BeamSet& set : kBeamSets77) {
        if (!InWindow(f, set.first, set.first + 29)) continue;
        BlendAdd(set.base - 15 * f);
        for (const Beam& b : set.beams) SpinDraw(*this, 320, 0, b.scale, b.angle, 3);
    }
    DrawFlashWindows(*this, f, kFlashes77);
    return EndSpellFrame(*this, f, kCues77, lastFrame);
}

// ---- 78 and 79: bubbles, motes and a growing glow ----

namespace {

// The glow under both: fading in to frame 119, out over 120..149, growing all the while.
void DrawGlow(const CSpell& s, int f, int x, int y) {
    if (!InWindow(f, 30, 149)) return;
    // At the switch the value goes from 890 to 300, both above 255. Coming down it passes 255
    // after frame 124 and ends at 10 on frame 149.
    BlendAdd(f <= 119 ? 10 * (f - 30) : 300 - 10 * (f - 120));
    SpinDraw(s, x, y, 0.8 + 0.05 * (f - 30), 0.0, 1);
}

// Bubble records: age, x, y, fade, size, growth, angle. Spawned every third frame into record
// (f - 30) / 4, so every fourth spawn restarts the record of three frames before.
RecordPool Bubbles(CSpell& s) {
    return RecordPool(s, 0, 7, 30);
}

void SpawnBubble(int32_t* r, int x, int y, int fade, int size, int growth, int angle) {
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = x;
    r[2] = y;
    r[3] = fade;
    r[4] = size;
    r[5] = growth;
    r[6] = angle;
}

void DrawBubbles(CSpell& s) {
    Bubbles(s).ForEachLive([&](int, int32_t* r) {
        // Fade is the brightness lost a frame, so it also sets the lifetime: at 20 a bubble
        // reaches 0 at age 15, at 30 already at age 10. The record goes on ageing afterwards.
        BlendAdd(300 - r[3] * r[0]);
        // Size is kept in hundredths so that it can grow in whole numbers: 20 with growth 12 is
        // drawn at 0.20, then 0.32, then 0.44.
        SpinDraw(s, r[1], r[2], r[4] / 100.0, r[6] * kDegree, 0);
        r[0] += 1;
        r[4] += r[5];
    });
}

// Both 78 and 79 draw their motes with this look, so a change here shows in both.
constexpr SparkLook kMotes = {.alphaBase = 500, .divisor = 100.0, .offset = 0.15, .ageLimit = 0};

}  // namespace

template <>
int CSpellOf<78>::Update(int f) {
    const int cx = CardCenterX(SpellTargetSlot(*this));
    const int cy = kCardCenterY;
    DrawVeil(*this, f, 140);
    DrawGlow(*this, f, cx, cy);
    if (InWindow(f, 30, 119)) {
        SpawnSpark(*this, PoolRecord(*this, 1000, kSparkStride, f - 30), cx, cy, 8, 1, 20, 20);
        // A second mote each frame goes 200 records further on, so the two runs use 0..89 and
        // 200..289. The draw call below has to walk far enough to take in both.
        SpawnSpark(*this, PoolRecord(*this, 1000, kSparkStride, 200 + (f - 30)), cx, cy, 8, 1, 20, 20);
    }
    DrawSparkPool(*this, 1000, 500, 1, kMotes);
    if (InWindow(f, 30, 119) && f % 3 == 0) {
        int32_t* r = Bubbles(*this).At((f - 30) / 4);
        // Values are drawn into named locals first because C++ leaves the order in which function
        // arguments are evaluated open; passing the calls directly could mix up the random
        // sequence.
        const int fade = 20 + PickRandom(20);
        const int size = 20 + PickRandom(20);
        const int growth = 12 + PickRandom(5);
        const int angle = PickRandom(359);
        SpawnBubble(r, cx, cy, fade, size, growth, angle);
    }
    DrawBubbles(*this);
    if (f == 30) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
    }
    if (f == 50) PlayCue(*this, 2);
    BlendNone();
    return LastFrame(f, lastFrame);
}

namespace {

// Swimmer records at work[2000]: age, x, y, angle, speed, turn. Four waves of four from the centre.
struct SwimWave {
    int frame, first, angleOffset, speed, turn;
};
// The first fields step by four, so the waves fill the sixteen records exactly. Each wave needs
// its own block: a swimmer is drawn for 40 frames and the next wave starts after 20. The turn
// changes sign from wave to wave, so they curl in alternate directions.
constexpr SwimWave kSwimWaves79[4] = {
    {30, 0, 0, 16, 3}, {50, 4, 0, 24, -5}, {70, 8, 45, 16, 4}, {90, 12, 45, 20, -5}};

RecordPool Swimmers79(CSpell& s) {
    return RecordPool(s, 2000, 6, 16);
}
// Trail records at work[4000]: age, x, y, angle.
RecordPool Trail79(CSpell& s) {
    return RecordPool(s, 4000, 4, 1000);
}

void SpawnMote79(CSpell& s, int f) {
    // The record is filled by hand in the layout that DrawSparkPool reads. One mote a frame gives
    // records 0 to 89, and together they must stay below work[2000], where the swimmers begin.
    int32_t* r = PoolRecord(s, 1000, kSparkStride, f - 30);
    r[0] = 1;
    r[1] = 320;
    r[2] = 240;
    r[3] = -8 + PickRandom(16);
    r[4] = -8 + PickRandom(16);
    r[5] = 3 + PickRandom(7);
    const int fade = 15 + PickRandom(20);
    // The subtraction takes at most 15 from a value of at least 15, so the result never goes
    // negative.
    r[6] = fade - PickRandom(15);
}

void DrawSwimmer79(CSpell& s, int i, int32_t* r) {
    if (r[0] > 40) return;
    BlendAdd(255);
    SpinDraw(s, r[1], r[2], 1.8, r[3] * kDegree, 2);
    Steer(r);
    // The age tested is the one after the step, and the trail is left at the new position.
    // Multiples of 3 from 3 to 39 give thirteen marks for each swimmer.
    if (r[0] % 3 != 0) return;
    // Sixteen slots are set aside for each mark, one per swimmer, so no two marks share a record:
    // swimmer 2 at age 6 writes record 16 * 2 + 2 = 34. The highest index is 16 * 13 + 15 = 223.
    int32_t* t = Trail79(s).At(16 * (r[0] / 3) + i);
    if (t == nullptr) return;
    t[0] = 1;
    t[1] = r[1];
    t[2] = r[2];
    // The mark keeps the heading or is turned half round at random, which varies a repeated image.
    t[3] = 180 * PickRandom(1) + r[3];
}

constexpr FlashWindow kFlashes79[] = {
    {30, 49, 200, 10}, {50, 69, 200, 10}, {70, 89, 200, 10}, {90, 109, 200, 10}};

}  // namespace

template <>
int CSpellOf<79>::Update(int f) {
    DrawVeil(*this, f, 140);
    DrawGlow(*this, f, 320, 240);
    if (InWindow(f, 30, 119)) SpawnMote79(*this, f);
    DrawSparkPool(*this, 1000, 90, 1, kMotes);
    if (InWindow(f, 30, 119) && f % 3 == 0) {
        int32_t* r = Bubbles(*this).At((f - 30) / 4);
        const int fade = 10 + PickRandom(15);
        const int size = 20 + PickRandom(20);
        // Bubbles grow faster as the skill goes on: the fixed part is 12 at frame 30 and 8 + 12 =
        // 20 at frame 117, the last spawn.
        const int growth = (f - 30) / 10 + 12 + PickRandom(5);
        const int angle = PickRandom(359);
        SpawnBubble(r, 320, 240, fade, size, growth, angle);
    }
    DrawBubbles(*this);
    for (const SwimWave& w : kSwimWaves79) {
        if (f != w.frame) continue;
        for (int i = w.first; i < w.first + 4; ++i) {
            int32_t* r = Swimmers79(*this).At(i);
            r[0] = 1;
            r[1] = 320;
            r[2] = 240;
            // Since i counts on over the waves, the angle passes 360, which makes no difference to
            // the direction: i = 8 gives 720 + 45, the same as 45 degrees.
            r[3] = 90 * i + w.angleOffset;
            r[4] = w.speed;
            r[5] = w.turn;
        }
    }
    // Trails are walked before the swimmers, so the swimmers lie on top and a new mark is first
    // drawn on the following frame.
    Trail79(*this).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 29) return;
        BlendAdd(300 - 10 * r[0]);
        SpinDraw(*this, r[1], r[2], 0.7, r[3] * kDegree, 3);
        SpinDraw(*this, r[1], r[2], 1.4, r[3] * kDegree, 4);
        SpinDraw(*this, r[1], r[2], 1.4, 0.0, 1);
        r[0] += 1;
    });
    Swimmers79(*this).ForEachLive([&](int i, int32_t* r) { DrawSwimmer79(*this, i, r); });
    DrawFlashWindows(*this, f, kFlashes79);
    if (f == 30) PlayCue(*this, 0);
    // These four frames repeat the wave starts in kSwimWaves79 and the flash starts in kFlashes79;
    // keep all three in step.
    if (f == 30 || f == 50 || f == 70 || f == 90) {
        for (int i = 1; i <= 4; ++i) PlayCue(*this, i);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills70To79() {
    // The table is static because the returned span only points at it; a plain local would be gone
    // once the function returns. The graph and sound numbers in the draw and cue calls are
    // positions in these lists, so dropping an image marked as never drawn would shift every later
    // number of that skill. Fields left out of a row take their default values.
    static constexpr SkillRow kRows[] = {
        {.id = 71,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 32,
                    .atkRate = 165,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 115,
                    .element = kElementWind,
                    .gaugeAfter = 6500},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell33_Graph3.png", "img/Spell_Spell71_Graph1.png",
                            "img/Spell_Spell6_Graph0.png",
                            "img/Spell_Spell72_Graph3.png",  // loaded, never drawn
                            "img/Spell_Spell25_Graph1.png", "img/Spell_Spell54_Graph3.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/tm2_slash003.wav",
                            "wav/Kestrune-属性-炎06.wav"}},
         .make = MakeSkill<CSpellOf<71>>},
        {.id = 72,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 50,
                    .atkRate = 115,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 140,
                    .element = kElementWind,
                    .gaugeAfter = 6000},
         .lastFrame = 180,
         .art = {.graphs = {"img/Spell_Spell71_Graph0.png",  // loaded, never drawn
                            "img/Spell_Spell71_Graph1.png", "img/Spell_Spell9_Graph2.png",
                            "img/Spell_Spell72_Graph3.png"},
                 .sounds = {"wav/tm2_slash003.wav", "wav/風00.wav", "wav/hit_s06.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<72>>},
        {.id = 73,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .spCost = 28,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementNone,
                    .gaugeAfter = 7500},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell73_Graph0.png", "img/Spell_Spell10_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル15.wav", "wav/Kestrune-マジカル14.wav"}},
         .make = MakeSkill<CSpellOf<73>>},
        {.id = 74,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 70,
                    .atkRate = 150,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 140,
                    .element = kElementWind,
                    .gaugeAfter = 7000},
         .lastFrame = 210,
         .art = {.graphs = {"img/Spell_Spell74_Graph0.png", "img/Spell_Spell10_Graph1.png",
                            "img/Spell_Spell74_Graph2.png", "img/Spell_Spell74_Graph3.png",
                            "img/Spell_Spell74_Graph4.png"},
                 .sounds = {"wav/cursor25.wav", "wav/tm2_slash003.wav", "wav/tm2_sonic004.wav",
                            "wav/Kestrune-マジカル13.wav"}},
         .make = MakeSkill<CSpellOf<74>>},
        {.id = 76,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 25,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 140,
                    .hasAfterEffects = 1,
                    .statMod = {0, -50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementWind,
                    .gaugeAfter = 4500},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell5_Graph1.png", "img/Spell_Spell3_Graph4.png",
                            "img/Spell_Spell3_Graph13.png", "img/Spell_Spell10_Graph0.png",
                            "img/Spell_Spell76_Graph4.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/tm2_gun002.wav", "wav/noise20.wav",
                            "wav/バン.wav"}},
         .make = MakeSkill<CSpellOf<76>>},
        // loaded, never drawn
        {.id = 77,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 48,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 190,
                    .hitValue = 160,
                    .hasAfterEffects = 1,
                    .statMod = {0, -40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementWind,
                    .gaugeAfter = 3800},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell5_Graph1.png", "img/Spell_Spell5_Graph3.png",
                            "img/Spell_Spell3_Graph4.png", "img/Spell_Spell77_Graph3.png",
                            "img/Spell_Spell77_Graph4.png",  // loaded, never drawn
                            "img/Spell_Spell31_Graph1.png", "img/Spell_Spell10_Graph0.png"},
                 .sounds = {"wav/Kestrune-マジカル14.wav", "wav/tm2_lightning000.wav", "wav/tm2r_bom34.wav",
                            "wav/noise18.wav", "wav/Kestrune-マジカル27.wav"}},
         .make = MakeSkill<CSpellOf<77>>},
        {.id = 78,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .spCost = 40,
                    .hitValue = 9999,
                    .hasAfterEffects = 1,
                    .paralysis = 300,
                    .statMod = {72, 0, 72, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementNone,
                    .gaugeAfter = 6000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell78_Graph0.png", "img/Spell_Spell3_Graph13.png"},
                 .sounds = {"wav/noise21.wav", "wav/noise19.wav", "wav/Kestrune-マジカル13.wav"}},
         .make = MakeSkill<CSpellOf<78>>},
        {.id = 79,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 60,
                    .magRate = 250,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 150,
                    .element = kElementWind,
                    .gaugeAfter = 2800},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell78_Graph0.png", "img/Spell_Spell3_Graph13.png",
                            "img/Spell_Spell3_Graph4.png", "img/Spell_Spell79_Graph3.png",
                            "img/Spell_Spell79_Graph4.png"},
                 .sounds = {"wav/Kestrune-属性-水10.wav", "wav/tm2_gun002.wav", "wav/warp01.wav",
                            "wav/Kestrune-属性-水06.wav", "wav/noise19.wav"}},
         .make = MakeSkill<CSpellOf<79>>},
    };
    // A row's position does not follow from its id, since 75 is skipped: 74 is at index 3 and 76
    // at index 4.
    return kRows;
}
