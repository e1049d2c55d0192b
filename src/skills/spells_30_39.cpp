// Skills 30 to 39: Hale's spirit blows and healing (31 to 34) and Sigrun's ice (36 to 39). There is no
// skill 30 or 35.

#include <cmath>

#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// A veil that never fades, for skills that keep the field dark to their last frame.
constexpr int kVeilHeld = 1 << 20;

}  // namespace

// ---- 31: a blue-lit blast of turning rings on one foe ----

namespace {

// The first number of a pair is the frame, the second the sound. Both sounds at 45 fall on the
// frame where the glow turns blue and the core appears.
constexpr SoundCue kCues31[] = {{30, 0}, {45, 1}, {45, 2}};
// This is 3.14 / 6, and the two wave pairs use it with opposite signs, so they lie crossed.
constexpr double kShockAngle31 = 0.5233333333333334;  // 30 degrees

// The darkening lifts from frame 45 while a blue glow rises, and from 80 the screen whitens.
void DrawGlow31(const CSpell& s, int f) {
    if (!FromFrame(f, 30)) return;
    if (f <= 44) {
        // The black is built up here until frame 44; the branch below takes over at 45 from the
        // same level of 128, so the handover doesn't jump.
        BlackWash(s, HeldVeilAlpha(f, 13, 128), 1);
    } else {
        // The black loses 12 a frame, 8 being left at frame 55, while the blue starts from 0 on
        // frame 45 and reaches 248 at frame 76.
        BlackWash(s, 128 - 12 * (f - 45), 1);
        BlendAdd(8 * (f - 45));
        SetDrawTint(0, 0, 255);
        DrawGraphAt(0, 0, ScreenLayerGraph(s, ScreenLayer::gray), 1);
        // The tint stays in force until it is set again, so leaving it blue would colour the rings
        // and waves drawn after the glow.
        SetDrawTint(255, 255, 255);
        if (FromFrame(f, 80)) DrawScreenFlash(s, kBlendAdd, 13 * (f - 80), ScreenLayer::white);
    }
    BlendNone();
}

// Three copies of one graph grow at the same rate, starting at scales 0.2, 0.3 and 0.8. They turn
// at different speeds, the middle one backwards, so they slide against one another.
void DrawRings31(const CSpell& s, int f, int ex, int ey) {
    const double d = 0.05 * (f - 30);
    // Counting from 29 gives the first frame an alpha of 12 instead of 0. Frame 39 has 120, and
    // from 40 on it holds at 128.
    BlendAdd(f <= 39 ? 12 * (f - 29) : 128);
    SpinDraw(s, ex, ey, d + 0.2, 0.18 * f, 2);
    SpinDraw(s, ex, ey, d + 0.3, -0.28 * f, 2);
    SpinDraw(s, ex, ey, d + 0.8, 0.28 * f, 2);
}

// Each wave drawn twice: twice the brightness under add.
void DrawShockWaves31(const CSpell& s, int f, int ex, int ey) {
    // The first pair starts at 243 and is down to 3 at frame 50. The second grows faster and fades
    // sooner, from 235 at frame 30 to 15 at frame 41.
    BlendAdd(255 - 12 * (f - 29));
    for (int i = 0; i < 2; ++i) SpinDraw(s, ex, ey, 0.8 * (f - 30) + 2, kShockAngle31, 3);
    BlendAdd(255 - 20 * (f - 29));
    for (int i = 0; i < 2; ++i) SpinDraw(s, ex, ey, 1.2 * (f - 30) + 2.5, -kShockAngle31, 3);
}

}  // namespace

// Paints from back to front: the wash over the field, then the core, then the rings and waves. The
// core starts at 45, when the darkening lifts, although the rings and waves have been running
// since 30.
template <>
int CSpellOf<31>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawGlow31(*this, f);
    if (FromFrame(f, 45)) {
        // The core and its two counter-turning copies share this scale, which goes from 0.5 at
        // frame 45 to 4.9 at frame 100.
        const double k = 0.08 * (f - 45) + 0.5;
        BlendAdd(255);
        SpinDraw(*this, ex, ey, k, 0.0, 0);
        SpinDraw(*this, ex, ey, k, 0.06 * f, 1);
        SpinDraw(*this, ex, ey, k, -0.06 * f, 1);
    }
    if (FromFrame(f, 30)) {
        DrawRings31(*this, f, ex, ey);
        DrawShockWaves31(*this, f, ex, ey);
    }
    return EndSpellFrame(*this, f, kCues31, lastFrame);
}

// ---- 32: a pillar, a spinning mark and coloured debris on one foe ----

namespace {

// The sounds at 30 go with the pillar and the mark, those at 90 with the explosion and the debris.
constexpr SoundCue kCues32[] = {{30, 0}, {30, 1}, {30, 2}, {90, 3}, {90, 4}};

// Debris records: state, x, y, vx, vy, colour.
RecordPool Debris32(CSpell& s) {
    return RecordPool(s, 0, 6, 30);
}

struct Tint {
    int r, g, b;
};
// The length must agree with the modulus 6 in DrawDebris32, which picks the entry from the
// record's colour cell.
constexpr Tint kDebrisTints32[6] = {{255, 180, 180}, {180, 255, 180}, {150, 150, 255},
                                    {255, 255, 150}, {255, 128, 255}, {180, 255, 255}};

// Three rings closing in from below the target: first frame, height below it, start scale, shrink.
struct ClosingRing {
    int first, below;
    double scale, rate;
};
// Each ring runs for 15 frames. The first shrinks from scale 7 to 7 - 0.35 * 14 = 2.1, the others
// to 1.8 and 0.8, so they end smaller the nearer they are to the target.
constexpr ClosingRing kClosingRings32[3] = {{30, 180, 7, 0.35}, {34, 140, 6, 0.3}, {38, 100, 5, 0.3}};

void DrawPillar32(const CSpell& s, int f, int ex, int ey) {
    const int d = f - 30;
    if (InWindow(f, 30, 40)) {
        BlendAdd(500 - 50 * d);
        // The image is 60 px wide and 220 tall at frame 30, starting 240 px below the target. By
        // frame 40 it is 40 by 120 and its top is 40 px below, so it shoots upwards while it
        // thins; its alpha is 0 on that last frame.
        StretchDraw(s, ex + f - 60, ey + 240 - 20 * d, ex + 60 - f, ey + 460 - 30 * d, 0);
    }
    for (const ClosingRing& r : kClosingRings32) {
        if (!InWindow(f, r.first, r.first + 14)) continue;
        BlendAdd(128 - 8 * (f - r.first));
        SpinDraw(s, ex, ey + r.below, r.scale - r.rate * (f - r.first), 0.0, 2);
    }
}

// The mark spins in and stops at 80, then swells and fades from 90.
void DrawMark32(const CSpell& s, int f, int ex, int ey) {
    if (InWindow(f, 30, 89)) {
        BlendAdd(10 * (f - 30));
        // The angle is the remaining frames to the power 1.7, in degrees: about 773 at frame 30
        // and 1 at frame 79, so the turning slows to a stop. The test for 80 is needed because pow
        // of a negative base with a fractional exponent is not a number.
        SpinDraw(s, ex, ey, 0.6, f < 80 ? std::pow(80 - f, 1.7) * kDegree : 0.0, 4);
    } else if (FromFrame(f, 90)) {
        // Both copies go on from the resting scale 0.6 and angle 0, so the change at frame 90
        // doesn't jump in size. Their alpha falls from 60 to 0 at frame 105.
        BlendAdd(60 - 4 * (f - 90));
        SpinDraw(s, ex, ey, 0.03 * (f - 90) + 0.6, 0.0, 4);
        SpinDraw(s, ex, ey, 0.1 * (f - 90) + 0.6, 0.0, 4);
    }
}

// u counts the frames since the burst. Four copies of one graph grow at different rates, two of
// them centred 32 px higher. Their alphas start above 255, which delays the visible fade: the one
// from 390 is still at 258 when u is 11.
void DrawExplosion32(const CSpell& s, int u, int ex, int ey) {
    BlendAdd(300 - 12 * u);
    SpinDraw(s, ex, ey, 0.7 * u + 0.5, 0.0, 2);
    BlendAdd(330 - 12 * u);
    SpinDraw(s, ex, ey - 32, u + 0.5, 0.0, 2);
    BlendAdd(300 - 12 * u);
    SpinDraw(s, ex, ey, 0.4 * u + 1, 0.0, 2);
    BlendAdd(390 - 12 * u);
    SpinDraw(s, ex, ey - 32, 0.5 * u + 1.5, 0.0, 2);
}

void ScatterDebris32(CSpell& s, int ex, int ey) {
    for (int i = 0; i < 30; ++i) {
        int32_t* r = Debris32(s).At(i);
        // The random starting state puts the pieces at different points of the fade in
        // DrawDebris32, so they don't all go out together.
        r[0] = PickRandom(6);
        // The two draws are separate statements because C++ doesn't fix the order in which
        // operands of one expression are evaluated. The leftward range is twice the rightward one,
        // so the pieces lean to the left of the target.
        const int right = PickRandom(24);
        const int left = PickRandom(48);
        r[1] = ex + right - left;
        r[2] = ey + PickRandom(32);
        r[3] = PickRandom(10) + 2;
        // A coin flip sends the piece left or right; the 2 added above keeps it from flying
        // straight up.
        if (PickRandom(1) == 1) r[3] = -r[3];
        // Stored as a positive climb: DrawDebris32 subtracts it from y. No step changes the speeds
        // later, so the pieces fly in straight lines.
        r[4] = PickRandom(12) + 4;
        r[5] = PickRandom(5);
    }
}

// Every record flies, whatever its state: a piece scattered with state 0 still shows.
void DrawDebris32(CSpell& s) {
    for (int i = 0; i < 30; ++i) {
        int32_t* r = Debris32(s).At(i);
        // The double modulus keeps the index within 0 to 5 even for a negative cell, since % in
        // C++ keeps the sign: -1 gives -1, then 5.
        const Tint& c = kDebrisTints32[(r[5] % 6 + 6) % 6];
        // A piece that starts at state 0 has run out after 28 frames, one that starts at 6 after
        // 22, both within the 30 frames left before the skill ends at 120.
        BlendAdd(500 - 18 * r[0]);
        SetDrawTint(c.r, c.g, c.b);
        PlainDraw(s, r[1], r[2], 3);
        r[1] += r[3];
        r[2] -= r[4];
        ++r[0];
    }
    SetDrawTint(255, 255, 255);
}

}  // namespace

// The debris pass doesn't look at the record state, so the test for frame 90 is what keeps
// unfilled records off the screen. The scatter has to come before the draw on that frame.
template <>
int CSpellOf<32>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    // The fade frame lies far beyond the last frame, 120, so the veil doesn't lift.
    DrawVeil(*this, f, kVeilHeld);
    DrawPillar32(*this, f, ex, ey);
    DrawMark32(*this, f, ex, ey);
    if (FromFrame(f, 90)) {
        DrawExplosion32(*this, f - 90, ex, ey);
        if (f == 90) ScatterDebris32(*this, ex, ey);
        DrawDebris32(*this);
    }
    // The flash falls from 255 to 5 at frame 100; the window closes before the value would turn
    // negative.
    if (InWindow(f, 90, 100)) DrawScreenFlash(*this, kBlendAdd, 255 - 25 * (f - 90), ScreenLayer::white);
    return EndSpellFrame(*this, f, kCues32, lastFrame);
}

// ---- 33: a floor circle and rising rings on Hale's own card ----

namespace {

// Sound 2 repeats every ten frames from 50 to 90, on every second ring start.
constexpr SoundCue kCues33[] = {{30, 0}, {50, 1}, {50, 2}, {50, 3}, {60, 2}, {70, 2}, {80, 2}, {90, 2}};

// Ring records: state, y, growth, kind (the graph drawn).
RecordPool Rings33(CSpell& s) {
    return RecordPool(s, 0, 4, 20);
}

struct RingStart {
    int y, growth, kind;
};
// Ring k starts at frame 50 + 5 k.
constexpr RingStart kRingStarts33[9] = {{376, 14, 5}, {366, 12, 4}, {336, 20, 4}, {316, 16, 3}, {296, 18, 3},
                                        {266, 24, 2}, {256, 30, 2}, {246, 28, 1}, {276, 36, 1}};

void StartRing33(CSpell& s, int f) {
    if (!EveryNth(f, 50, 90, 5)) return;
    // The window 50 to 90 in steps of 5 gives indices 0 to 8, exactly the nine entries. Widening
    // the window without adding entries would read past the end of the table.
    const RingStart& start = kRingStarts33[(f - 50) / 5];
    int32_t* r = Rings33(s).At((f - 50) / 5);
    r[0] = 1;
    r[1] = start.y;
    r[2] = start.growth;
    r[3] = start.kind;
}

// A ring keeps its start height and size: only its age changes, and with it the turn and the
// alpha.
void DrawRings33(CSpell& s, int x) {
    Rings33(s).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        // The alpha passes 255 at age 22 and stays above it until age 50, then drops to 240 and
        // reaches 0 at age 67. The last ring, started at frame 90, gets there at frame 156, just
        // before the skill ends at 160.
        const int alpha = age <= 50 ? 12 * age : 255 - 15 * (age - 50);
        // The growth cell gives two scales in the ratio 3 to 1, which flattens the ring: 14
        // becomes 1.4 and about 0.47.
        DrawWarpedQuadBlended(s, 100.0f, float(x), float(r[1]), -0.3f * float(age), float(r[2] / 10.0),
                              float(r[2] / 30.0), r[3], kBlendAdd, alpha);
        BlendNone();
        ++r[0];
    });
}

}  // namespace

template <>
int CSpellOf<33>::Update(int f) {
    const int x = CardCenterX(SpellTargetSlot(*this));
    DrawHeldVeil(*this, f, 13, 128);
    if (FromFrame(f, 30)) {
        // Lies flat under the card, turning 10 degrees a frame.
        DrawWarpedQuadBlended(*this, 225.0f, float(x), float(kCardCenterY), -0.17444445f * float(f), 1.0f,
                              0.33f, 0, kBlendAdd, 128);
        BlendNone();
    }
    // Starting comes before drawing, so a ring already shows on its start frame, at age 1.
    StartRing33(*this, f);
    DrawRings33(*this, x);
    PlayCues(*this, f, kCues33);
    return LastFrame(f, lastFrame);
}

// ---- 34: motes and rising sparks on a member's card ----

namespace {

constexpr SoundCue kCues34[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}, {30, 4}};

// Spark records: state, x, y, rise, stretch, width.
RecordPool Sparks34(CSpell& s) {
    // Sparks fill cells 0 to 299 of the work memory and motes begin at 1000, so the two pools can
    // grow a good deal before they meet.
    return RecordPool(s, 0, 6, 50);
}
// Mote records: state, x, y, size.
RecordPool Motes34(CSpell& s) {
    return RecordPool(s, 1000, 4, 20);
}

void StartMote34(CSpell& s, int f, int cx) {
    // Six motes start, at frames 30, 38, 46, 54, 62 and 70, in records 0 to 5.
    if (!EveryNth(f, 30, 70, 8)) return;
    int32_t* r = Motes34(s).At((f - 30) / 8);
    r[0] = 1;
    // Drawn in separate statements to fix the order of the random numbers. The mote lands between
    // 60 px left and 30 px right of the centre, and likewise reaches further up than down.
    const int right = PickRandom(30);
    const int left = PickRandom(60);
    r[1] = cx + right - left;
    const int up = PickRandom(60);
    const int down = PickRandom(30);
    r[2] = kCardCenterY - up + down;
    r[3] = PickRandom(6) + 4;
}

void DrawMotes34(CSpell& s) {
    Motes34(s).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        // The larger image climbs past 255 at age 9, holds until 20, then fades to 0 at age 37.
        // The second image only accompanies the start, since its alpha is down to 8 at age 12.
        BlendAdd(age <= 20 ? 30 * age : 255 - 15 * (age - 20));
        SpinDraw(s, r[1], r[2], 0.1 * age + r[3] / 10, 0.0, 0);  // size / 10 as integers: 1 only at 10
        BlendAdd(128 - 10 * age);
        SpinDraw(s, r[1], r[2], 0.1 * age + 0.3, 0.0, 1);
        ++r[0];
    });
}

// Spark k starts on frame 30 + k; one started with state 0 never shows.
void StartSpark34(CSpell& s, int f, int cx) {
    if (!InWindow(f, 30, 78)) return;
    int32_t* r = Sparks34(s).At(f - 30);
    // The random state is a head start in the fade: at 15 a frame a spark started at 1 lasts 16
    // frames, one started at 10 only 7.
    r[0] = PickRandom(10);
    const int right = PickRandom(30);
    const int left = PickRandom(60);
    r[1] = cx + right - left;
    r[2] = kCardCenterY + PickRandom(30);
    r[3] = PickRandom(4) + 4;
    r[4] = PickRandom(20) + 10;
    r[5] = PickRandom(4) + 4;
}

void DrawSparks34(CSpell& s) {
    Sparks34(s).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - 15 * r[0]);
        // The arguments run width, stretch, rise, which is the reverse of their order in the
        // record.
        DrawRisingStreak(s, r[1], r[2], r[5], r[4], r[3], r[0], 2);
        ++r[0];
    });
    BlendNone();
}

}  // namespace

template <>
int CSpellOf<34>::Update(int f) {
    const int cx = CardCenterX(SpellTargetSlot(*this));
    // The veil begins to lift ten frames before the last frame, 96.
    DrawVeil(*this, f, 86);
    StartMote34(*this, f, cx);
    if (FromFrame(f, 30)) DrawMotes34(*this);
    StartSpark34(*this, f, cx);
    if (FromFrame(f, 30)) DrawSparks34(*this);
    PlayCues(*this, f, kCues34);
    return LastFrame(f, lastFrame);
}

// ---- Sigrun's ice: what skills 36 to 39 share ----

namespace {

// The ice sheet of skill 36 cut into six adjacent pieces of a shell (39).
constexpr SpellPiece kShellPieces[6] = {{0, 0, 73, 76},   {73, 0, 40, 76},  {113, 0, 66, 76},
                                        {179, 0, 30, 76}, {209, 0, 31, 76}, {240, 0, 32, 76}};

// The blue veil: the grey screen under a blue tint, blended from `first` on.
void BlueVeil(const CSpell& s, int f, int first, int mode, int alpha) {
    // Before `first` nothing is drawn and the alpha goes unused, so callers may pass a value that
    // only makes sense later. The tint must return to white here, or the ice drawn next would come
    // out blue.
    if (FromFrame(f, first)) SetBlendMode(mode, alpha);
    SetDrawTint(0, 0, 255);
    if (FromFrame(f, first)) DrawGraphAt(0, 0, ScreenLayerGraph(s, ScreenLayer::gray), 1);
    SetDrawTint(255, 255, 255);
    BlendNone();
}

}  // namespace

// ---- 36: three shards fall on one foe and shatter ----

namespace {

// Sounds 0 and 1 play when a shard starts to fall, 30 frames before it lands; sound 2 plays on the
// landings at 60, 76 and 92.
constexpr SoundCue kCues36[] = {{30, 0}, {30, 1}, {46, 0}, {46, 1}, {60, 2},
                                {62, 0}, {62, 1}, {76, 2}, {92, 2}};
// Each window opens on a landing and closes before the next one opens, so two flashes don't add
// up.
constexpr FlashWindow kFlashes36[] = {{60, 75, 128, 8}, {76, 91, 128, 8}, {92, 107, 128, 8}};
constexpr FallingShard kShards36[3] = {
    {60, -2, -3, -50, 20, 0, -30, 20}, {76, 1, -3, 0, -20, 46, 0, -20}, {92, 4, -1, 40, 30, 62, 30, 20}};
constexpr ShardFall kFall36 = {
    .shards = kShards36,
    .burst = {.ageRange = 7, .vxMax = 10, .vyRange = 8, .vyMin = 4, .pieceBase = 2},
    .flashes = kFlashes36,
    .cues = kCues36};

// A landing shard takes six records, so this pool has room for five shards; the three of skill 36
// use records 0 to 17.
constexpr int kShardPool = 30;

}  // namespace

// Plays a whole fall from the table in `fall`, around the target point (x, y). The caller draws
// its own veil first and decides when the skill ends. The art must hold the shard as graph 0 and
// the glow as graph 8.
void DrawShardFall(CSpell& spell, int frame, int x, int y, const ShardFall& fall) {
    const int f = frame;
    for (const FallingShard& sh : fall.shards) {
        if (!FromFrame(f, sh.land)) continue;
        BlendAdd(255 - 20 * (f - sh.land));
        SpinDraw(spell, x + sh.glowX, y + sh.glowY, 0.3 * (f - sh.land) + 0.3, 0.0, 8);
    }
    // This runs before the landing below fills its records, so a shard's pieces first show on the
    // frame after it lands.
    DrawShards(spell, 0, kShardPool, 0.8, 0.1 * f, 0.0);
    for (int k = 0; k < static_cast<int>(fall.shards.size()); ++k) {
        const FallingShard& sh = fall.shards[k];
        const int first = sh.land - 30;
        if (InWindow(f, first, sh.land - 1)) {
            // d counts down from 30 to 1, so the shard stands d steps of (ax, ay) away from its
            // landing point and closes in at a steady speed. Meanwhile its scale shrinks from 2 to
            // 0.84.
            const int d = sh.land - f;
            BlendAdd(255);
            SpinDraw(spell, x + sh.ax * d + sh.landX, y + sh.ay * d + sh.landY, 2 - 0.04 * (f - first),
                     0.3 * (f - sh.turnFrom), 0);
        }
        // Shard k owns records 6k to 6k + 5, so a later landing doesn't overwrite pieces that are
        // still flying.
        if (f == sh.land) SpawnShards(spell, 0, kShardPool, 6 * k, 6, x + sh.landX, y + sh.landY, fall.burst);
    }
    DrawFlashWindows(spell, f, fall.flashes, 0);
    PlayCues(spell, f, fall.cues);
    BlendNone();
}

template <>
int CSpellOf<36>::Update(int f) {
    BlueVeil(*this, f, 30, kBlendAlpha, VeilAlpha(f, 110));
    DrawShardFall(*this, f, EnemyTargetX(*this), EnemyTargetY(*this), kFall36);
    return LastFrame(f, lastFrame);
}

// ---- 37: five shards thrown from the centre over the enemy line ----

namespace {

// Sounds 2 and 3 mark the throws and sound 4 the landings 30 frames later, at 80, 92, 104, 116 and
// 128.
constexpr SoundCue kCues37[] = {{30, 0}, {30, 1}, {50, 2},  {50, 3},  {62, 2}, {62, 3},
                                {74, 2}, {74, 3}, {80, 4},  {86, 2},  {86, 3}, {92, 4},
                                {98, 2}, {98, 3}, {104, 4}, {116, 4}, {128, 4}};
constexpr FlashWindow kFlashes37[] = {
    {80, 92, 128, 17}, {92, 104, 128, 17}, {104, 116, 128, 17}, {116, 128, 128, 17}, {128, 136, 128, 17}};
// The landing point has to equal the centre plus 30 steps, or the shard would jump when it bursts.
// For the first, 320 - 6 * 30 = 140 and 240 + 1 * 30 = 270. Change a step and its landing point
// together.
constexpr ThrownShard kShards37[5] = {{80, 140, 270, 80, -6, 1, true},
                                      {92, 230, 150, 88, -3, -3, false},
                                      {104, 320, 270, 96, 0, 1, false},
                                      {116, 410, 390, 104, 3, 5, false},
                                      {128, 440, 300, 112, 4, 2, false}};
constexpr ShardThrow kThrow37 = {
    .shards = kShards37,
    .lastRing = 119,
    .burst = {.ageRange = 7, .vxMax = 15, .vyRange = 12, .vyMin = 6, .pieceBase = 2},
    .flashes = kFlashes37,
    .cues = kCues37};

// At six records a shard this holds up to sixteen shards; skill 37 uses the first 30 records.
constexpr int kThrownShardPool = 100;

// Rings out of the centre: records of 2 ints (age, angle in degrees) at work[800].
void DrawRings37(CSpell& s, int f, int lastRing) {
    const RecordPool rings(s, 800, 2, 20);
    // With lastRing 119 the last start falls on frame 118, so twelve of the twenty records are
    // used.
    if (EveryNth(f, 30, lastRing, 8)) {
        if (int32_t* r = rings.At((f - 30) / 8)) {
            r[0] = 1;
            r[1] = PickRandom(360);
        }
    }
    rings.ForEachLive([&](int, int32_t* r) {
        BlendAdd(20 * r[0]);
        // No step ends a ring: it grows until the skill does. The one started at frame 30 has age
        // 131 at frame 160, which makes its scale 19.75.
        SpinDraw(s, 320, 240, 0.15 * r[0] + 0.1, r[1] * kDegree, 0);
        ++r[0];
    });
}

void DrawShards37(CSpell& s, int f, const ShardThrow& toss) {
    for (int k = 0; k < static_cast<int>(toss.shards.size()); ++k) {
        const ThrownShard& sh = toss.shards[k];
        // a counts the frames of flight, 0 to 29. The shard leaves the centre at scale 0.2 and has
        // grown to 1.94 on its last frame, as if coming closer.
        const int a = f - (sh.land - 30);
        if (InWindow(a, 0, 29)) {
            BlendAdd(255);
            SpinDraw(s, 320 + sh.dx * a, 240 + sh.dy * a, 0.06 * a + 0.2, 0.3 * (sh.turnsWithFrame ? f : a),
                     8);
        }
        if (f == sh.land) SpawnShards(s, 0, kThrownShardPool, 6 * k, 6, sh.x, sh.y, toss.burst);
    }
}

}  // namespace

// Plays a whole throw from the table in `toss`, always from the screen centre, so unlike
// DrawShardFall it takes no target point. The veil and the end of the skill are left to the caller
// here too.
void DrawShardThrow(CSpell& spell, int frame, const ShardThrow& toss) {
    const int f = frame;
    DrawRings37(spell, f, toss.lastRing);
    for (const ThrownShard& sh : toss.shards) {
        if (!FromFrame(f, sh.land)) continue;
        BlendAdd(255 - 20 * (f - sh.land));
        // The glow's growth counts from glowFrom, not from the landing, so later glows open
        // larger: the first at 0.3, the last, with 112 against a landing at 128, at 0.3 * 16 + 0.3
        // = 5.1.
        SpinDraw(spell, sh.x, sh.y, 0.3 * (f - sh.glowFrom) + 0.3, 0.0, 9);
    }
    DrawShards37(spell, f, toss);
    // This follows DrawShards37, which fills the records, so here the pieces already show on the
    // landing frame.
    DrawShards(spell, 0, kThrownShardPool, 2.0, 0.1 * f, 0.0);
    DrawFlashWindows(spell, f, toss.flashes, 0);
    PlayCues(spell, f, toss.cues);
    BlendNone();
}

template <>
int CSpellOf<37>::Update(int f) {
    BlueVeil(*this, f, 30, kBlendAlpha, VeilAlpha(f, 150));
    DrawShardThrow(*this, f, kThrow37);
    return LastFrame(f, lastFrame);
}

// ---- 38: a field of ice crystals spreads and shatters ----

namespace {

constexpr SoundCue kCues38[] = {{50, 0}, {60, 1}, {60, 2}, {64, 1},  {64, 2},  {68, 1},  {68, 2}, {72, 1},
                                {72, 2}, {76, 1}, {76, 2}, {120, 3}, {125, 3}, {130, 3}, {135, 3}};
constexpr FlashWindow kFlashes38[] = {{58, 65, 128, 17}, {120, 128, 255, 30}};
constexpr ShardBurst kThrow38 = {.ageRange = -1, .vxMax = 10, .vyRange = 8, .vyMin = 4, .pieceBase = 4};
constexpr int kCrystalLife38 = 60;

// Crystal records: age (live 1..60), x, y, angle in degrees.
RecordPool Crystals38(CSpell& s) {
    return RecordPool(s, 0, 4, 100);
}
// The crystals end at cell 399, well before this base. Crystal i owns shards 6i to 6i + 5, so the
// pool of 100 crystals needs at most 600 of these records.
constexpr int kShardBase38 = 1000;
constexpr int kShards38 = 1000;

void StartCrystal38(CSpell& s, int index, int u, int v) {
    int32_t* r = Crystals38(s).At(index);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = 320 + 80 * u;
    r[2] = 240 + 80 * v;
    r[3] = PickRandom(360);
}

// Ring k of the grid, the points with |u| + |v| = k, in records 2k(k - 1) + 1 on (record 0 for k = 0):
// the four tips first, then the points between them.
void StartCrystalRing38(CSpell& s, int k) {
    if (k == 0) {
        StartCrystal38(s, 0, 0, 0);
        return;
    }
    // For k = 2 this is 5: the tips take records 5 to 8 and the points between them 9 to 12, and
    // ring 3 starts at 13. A ring has 4k points, so consecutive rings leave no gap and don't
    // overlap.
    int index = 2 * k * (k - 1) + 1;
    const int tips[4][2] = {{-k, 0}, {k, 0}, {0, -k}, {0, k}};
    for (const auto& p : tips) StartCrystal38(s, index++, p[0], p[1]);
    for (int m = 1; m <= k - 1; ++m) {
        StartCrystal38(s, index++, -m, -(k - m));
        StartCrystal38(s, index++, m, -(k - m));
        StartCrystal38(s, index++, -m, k - m);
        StartCrystal38(s, index++, m, k - m);
    }
}

// A crystal shatters into six shards the frame its age passes 60.
void DrawCrystals38(CSpell& s) {
    Crystals38(s).ForEachLive([&](int i, int32_t* r) {
        // A shattered crystal keeps age 61, which still counts as live, so this test is what stops
        // it from being drawn or shattering again.
        if (r[0] > kCrystalLife38) return;
        BlendAdd(20 * r[0]);
        SpinDraw(s, r[1], r[2], 1.0, r[3] * kDegree, 0);
        ++r[0];
        // The age is tested after the step, so this holds on one frame only. Ring k starts at 60 +
        // 4k and shatters at 119 + 4k: the centre at 119, the outermost ring at 143.
        if (r[0] == kCrystalLife38 + 1)
            SpawnShards(s, kShardBase38, kShards38, 6 * i, 6, r[1], r[2], kThrow38);
    });
}

}  // namespace

// Draws the field without a veil or an end of its own; the caller supplies both. Crystals are
// drawn before shards because they create them, so a burst shows on the frame it happens.
void DrawIceField(CSpell& spell, int frame) {
    const int f = frame;
    if (FromFrame(f, 50)) {
        BlendAdd(255);
        SpinDraw(spell, 320, 240, 0.25 * (f - 49) + 1.2, 0.0, 1);
        // This copy starts smaller, 0.55 against 1.45, but grows more than twice as fast: they are
        // equal at frame 53, and then it leads.
        SpinDraw(spell, 320, 240, 0.55 * (f - 49), 0.0, 1);
    }
    if (FromFrame(f, 58)) {
        BlendAdd(255);
        SpinDraw(spell, 320, 240, 0.5 * (f - 58), 0.0, 2);
        SpinDraw(spell, 320, 240, 0.25 * (f - 58), 1.0, 2);
    }
    // Seven rings start, 0 to 6, which makes 1 + 4 + 8 + ... + 24 = 85 crystals and fits the pool
    // of 100.
    if (EveryNth(f, 60, 84, 4)) StartCrystalRing38(spell, (f - 60) / 4);
    DrawCrystals38(spell);
    DrawShards(spell, kShardBase38, kShards38, 1.25, 0.0, 0.1);
    DrawFlashWindows(spell, f, kFlashes38, 1);
    PlayCues(spell, f, kCues38);
    BlendNone();
}

template <>
int CSpellOf<38>::Update(int f) {
    // The blue rises from 13 at frame 50 to 104 at 57, then holds at 128. Unlike in skills 36 and
    // 37 it is added and has no fade at the end.
    BlueVeil(*this, f, 50, kBlendAdd, f <= 57 ? 13 * (f - 49) : 128);
    DrawIceField(*this, f);
    return LastFrame(f, lastFrame);
}

// ---- 39: an ice shell forms over Sigrun's own card ----

namespace {

constexpr SoundCue kCues39[] = {{30, 0}, {30, 1}, {108, 2}, {108, 3}};

// A piece flies in for 30 frames, standing at (card x - 242 + restX + ax d, restY + ay d) with d the
// frames left, and rests from its 30th frame on.
struct ShellPiece {
    // graph is a position in the art list, first the frame the piece sets out, and (ax, ay) its
    // offset in px for each frame left.
    int graph, first, restX, restY, ax, ay;
};
// Pieces set out every eight frames and the last comes to rest at 92, leaving the shell whole for
// 16 frames before the flash at 108. The first starts 30 px right and 60 px above its place: its
// offset is 30 * (-1, -2), which puts it left by 30, and it slides down and right.
constexpr ShellPiece kPieces39[5] = {{1, 30, 218, 390, -1, -2},
                                     {2, 38, 248, 382, 1, -1},
                                     {3, 46, 220, 428, 1, 1},
                                     {5, 54, 254, 418, 1, 1},
                                     {6, 62, 242, 406, -1, 1}};

}  // namespace

template <>
int CSpellOf<39>::Update(int f) {
    // Cards stand 114 px apart, so this one offset moves the whole shell to the caster's slot.
    const int left = 114 * SpellTargetSlot(*this);
    DrawVeil(*this, f, 130);
    for (const ShellPiece& p : kPieces39) {
        if (!FromFrame(f, p.first)) continue;
        const int rest = p.first + 30;
        // Once the piece has arrived, d stays 0 and the same formula keeps it at its resting
        // place.
        const int d = f < rest ? rest - f : 0;
        BlendAdd(f < rest ? 15 * (f - p.first) : 255);
        SpinDraw(*this, left + p.restX + p.ax * d, p.restY + p.ay * d, 0.8, 0.0, p.graph);
    }
    if (FromFrame(f, 108)) {
        BlendAdd(255);
        // One copy stays at full strength while a second swells away from it, fading from 255 to 7
        // at frame 139. The white flash is shorter and is gone by frame 116.
        SpinDraw(*this, left + 236, kCardCenterY, 1.2, 0.0, 7);
        BlendAdd(255 - 8 * (f - 108));
        SpinDraw(*this, left + 236, kCardCenterY, 0.06 * (f - 108) + 1.2, 0.0, 7);
        DrawScreenFlash(*this, kBlendAdd, 128 - 16 * (f - 108), ScreenLayer::white, 0);
    }
    return EndSpellFrame(*this, f, kCues39, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills30To39() {
    // Graph and sound numbers used above are positions in these art lists, so reordering a list
    // changes what is drawn or played. In skill 39 the six cut pieces take 1 to 6, which makes the
    // image after them 7. The two healing skills, 33 and 34, carry negative rates. A lastFrame
    // must leave room for the frames written into its animation.
    static constexpr SkillRow kRows[] = {
        {.id = 31,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 20,
                    .atkRate = 150,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 150,
                    .element = kElementSpirit,
                    .gaugeAfter = 5000},
         .lastFrame = 100,
         .art = kArt31,
         .make = MakeSkill<CSpellOf<31>>},
        {.id = 32,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 20,
                    .atkRate = 450,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 95,
                    .element = kElementNone,
                    .gaugeAfter = 5000},
         .lastFrame = 120,
         .art = kArt32,
         .make = MakeSkill<CSpellOf<32>>},
        {.id = 33,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .spCost = 44,
                    .atkRate = -120,
                    .magRate = -120,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999,
                    .element = kElementNone,
                    .gaugeAfter = 5000},
         .lastFrame = 160,
         .art = kArt33,
         .make = MakeSkill<CSpellOf<33>>},
        {.id = 34,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .spCost = 10,
                    .atkRate = -33,
                    .magRate = -33,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 99999,
                    .hasAfterEffects = 1,
                    .poison = -1,
                    .paralysis = -1,
                    .silence = -1,
                    .element = kElementNone,
                    .gaugeAfter = 5000},
         .lastFrame = 96,
         .art = {.graphs = {"img/Spell_Spell34_Graph0.png", "img/Spell_Spell34_Graph1.png",
                            "img/Spell_Spell34_Graph2.png"},
                 .sounds = {"wav/power04.wav", "wav/power34.wav", "wav/warp02.wav", "wav/eco00_r.wav",
                            "wav/tm2_power001.wav"}},
         .make = MakeSkill<CSpellOf<34>>},
        {.id = 36,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 20,
                    .atkRate = 150,
                    .magRate = 150,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 130,
                    .damageScale = 130,
                    .hitValue = 115,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementCold,
                    .gaugeAfter = 5000},
         .lastFrame = 120,
         .art = {.graphs = kGraphs36,
                 .sounds = {"wav/Kestrune-属性-水06.wav", "wav/water02_0.wav", "wav/氷破壊.wav"}},
         .make = MakeSkill<CSpellOf<36>>},
        {.id = 37,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 40,
                    .atkRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 165,
                    .hitValue = 135,
                    .hasAfterEffects = 1,
                    .paralysis = 35,
                    .element = kElementCold,
                    .gaugeAfter = 4000},
         .lastFrame = 160,
         .art = {.graphs = kGraphs37,
                 .sounds = {"wav/風04.wav", "wav/Kestrune-属性-炎06.wav", "wav/water02_0.wav",
                            "wav/Kestrune-属性-水06.wav", "wav/氷破壊.wav"}},
         .make = MakeSkill<CSpellOf<37>>},
        {.id = 38,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 52,
                    .atkRate = 200,
                    .magRate = 200,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 135,
                    .hitValue = 130,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, 0, -30, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementCold,
                    .gaugeAfter = 2500},
         .lastFrame = 180,
         .art = {.graphs = kGraphs38,
                 .sounds = {"wav/freeze04_0.wav", "wav/freeze02.wav", "wav/freeze01.wav", "wav/氷破壊.wav"}},
         .make = MakeSkill<CSpellOf<38>>},
        {.id = 39,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .spCost = 36,
                    .hitValue = 9999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 50, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementNone,
                    .gaugeAfter = 5000},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell36_Graph1.png", SpellPieces{0, kShellPieces},
                            "img/Spell_Spell36_Graph0.png"},
                 .sounds = {"wav/Kestrune-マジカル13.wav", "wav/freeze01.wav", "wav/tm2_metalhit000.wav",
                            "wav/Kestrune-属性-氷01.wav"}},
         .make = MakeSkill<CSpellOf<39>>},
    };
    // The span only points at the table, so kRows has to be static to outlive this call.
    return kRows;
}
