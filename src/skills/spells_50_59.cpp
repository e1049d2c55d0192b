// Skills 50 to 59: Vesper's fire and hexes (51 to 54) and Ilse's starlight and blessing (56 to 58).
// There is no skill 50, 55 or 59.

#include <cmath>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

// ---- 51: a burning shape falls on one foe ----

namespace {

// Each pair is a frame and an index into the row's sounds. Three sound as the shape starts to fall
// on frame 30 and two on the impact at 70, so a change to those frames in Update has to be
// repeated here.
constexpr SoundCue kCues51[] = {{30, 0}, {30, 1}, {30, 2}, {70, 3}, {70, 4}};
// The flames' shards: four turning one way, four the other, each a start angle and a turn per frame.
struct ShardTurn {
    // Both are in radians. The sign of rate sets the direction, and in each set of four one shard
    // turns against the other three.
    double start, rate;
};
constexpr ShardTurn kShards51a[4] = {{1, 0.02}, {-1, 0.01}, {1.4, 0.004}, {-1.5, -0.003}};
constexpr ShardTurn kShards51b[4] = {{1.6, -0.012}, {-0.4, -0.01}, {2, -0.016}, {-0.6, 0.01}};

// Here g counts frames since the impact, so at g = 0 every shard stands at its start angle. The
// first of kShards51a has turned from 1 to 1.5 rad by g = 25.
void DrawShards51(const CSpell& s, int ex, int ey, int alpha, int g, const ShardTurn (&shards)[4]) {
    BlendAdd(alpha);
    for (const ShardTurn& t : shards) SpinDraw(s, ex, ey, 1.0, t.start + t.rate * g, 4);
}

}  // namespace

// Here b counts frames since the impact. Everything is computed from b and nothing is stored, so
// any frame can be drawn on its own. The graph numbers 1, 2 and 3 are fixed, so a row using this
// burst must list its art in that order. The flag `wide` adds two faster rings and a second,
// mirrored column.
void DrawFlameBurst(const CSpell& s, int b, int ex, int ey, bool wide) {
    BlendAdd(255 - 8 * b);
    SpinDraw(s, ex, ey + 40, 2 + 0.1 * b, 0.0, 2);
    BlendAdd(255 - 10 * b);
    SpinDraw(s, ex, ey + 40, 2 + 0.2 * b, 0.0, 2);
    if (wide) {
        // These two rings are a short shock: alpha stays above 255 up to b = 4 and reaches 0 at b
        // = 10, when the rings are at scales 22 and 27.
        BlendAdd(500 - 50 * b);
        SpinDraw(s, ex, ey + 40, 2 + 2.0 * b, 0.0, 2);
        BlendAdd(500 - 50 * b);
        SpinDraw(s, ex, ey + 40, 2 + 2.5 * b, 0.0, 2);
    }
    BlendAdd(255 - 7 * b);
    // Only the top edge moves. The foot stays at ey + 120 while the column grows from 440 px high
    // at b = 0 to 840 px at b = 10.
    StretchDraw(s, ex - 90, ey - 320 - 40 * b, ex + 90, ey + 120, 3);
    if (wide) {
        BlendAdd(255 - 7 * b);
        StretchDraw(s, ex + 90, ey - 320 - 60 * b, ex - 90, ey + 120, 3);  // mirrored, its top rising faster
    }
    // The core outlasts the rings and columns: its alpha is still 260 at b = 20 and passes 0 only
    // after b = 41.
    BlendAdd(500 - 12 * b);
    SpinDraw(s, ex, ey, 0.8 + 0.03 * b, 0.0, 1);
}

// The two sets share graph 4 but fade at different rates: the first reaches alpha 0 at b = 25, the
// second drops below 0 at b = 19.
void DrawFlameShards(const CSpell& s, int b, int ex, int ey) {
    DrawShards51(s, ex, ey, 300 - 12 * b, b, kShards51a);
    DrawShards51(s, ex, ey, 300 - 16 * b, b, kShards51b);
}

// The shape falls on frames 30 to 69, and the burst takes over at 70 with its own count starting
// at 0. Later drawings cover earlier ones, so the veil comes first and the white flash goes over
// the flames.
template <>
int CSpellOf<51>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, 110);
    if (InWindow(f, 30, 69)) {
        // Drawn under the veil's reset blend: falls from 219 px above the target, shrinking and spinning.
        const int y = static_cast<int>(std::pow(2.0, (f - 30) / 5.0) + (ey - 220));
        // The power of two makes the fall accelerate: the shape is still 204 px above the target
        // on frame 50, 156 px above on 60, and reaches it on 69. By then its scale has dropped
        // from 2 to 0.44.
        SpinDraw(*this, ex, y, 2 - 0.04 * (f - 30), 0.14 * f, 0);
    }
    if (FromFrame(f, 70)) {
        DrawFlameBurst(*this, f - 70, ex, ey, true);
        DrawFlameShards(*this, f - 70, ex, ey);
    }
    if (InWindow(f, 70, 89)) WhiteFlash(*this, 200 - 10 * (f - 70));
    return EndSpellFrame(*this, f, kCues51, lastFrame);
}

// ---- 52: twinkles over the field sap every foe's MAG ----

namespace {

// Twinkle records: age, x, y, side (0 left group, 1 right group).
RecordPool Twinkles52(CSpell& s) {
    // Records of 4 ints from work[0]. The spawning below uses numbers 0 to 14 of the 50.
    return RecordPool(s, 0, 4, 50);
}

// The parity of k picks the group, so successive twinkles alternate between left and right. Age
// starts at 1 because a record with age 0 counts as free and would not be drawn.
void SpawnTwinkle52(CSpell& s, int k) {
    int32_t* r = Twinkles52(s).At(k);
    if (r == nullptr) return;
    r[0] = 1;
    if (k % 2 == 0) {
        // The left group fills the triangle x + y <= 300 from (40, 20).
        r[1] = PickRandom(240) + 40;
        // The range for y depends on the x just stored, so r[1] has to be set first. With x = 100
        // the argument is 180 and y can reach 200; with x = 280 it is 0 and y is 20.
        r[2] = PickRandom(280 - r[1]) + 20;
        r[3] = 0;
    } else {
        r[1] = PickRandom(240) + 360;
        // This is the left triangle mirrored about x = 320: the room for y widens to the right, so
        // x = 460 allows y from 20 to 120.
        r[2] = PickRandom(r[1] - 360) + 20;
        r[3] = 1;
    }
}

// Plays one twinkle's whole life from its age and then ages it, so it must run once a frame for
// each record. The phases are the glint on arrival (to 19), a charge (20 to 39), the discharge (40
// to 73) and a closing ring (75 to 114). The record is not freed afterwards; its age just runs
// past every window.
void DrawTwinkle52(const CSpell& s, int32_t* r) {
    const int a = r[0];
    const int x = r[1];
    const int y = r[2];
    const int side = r[3];
    const int dx = side == 0 ? 20 : -20;
    if (a < 90) {
        // Alpha rises by 25 a frame to 225 at age 9, then the second formula keeps it above 255
        // until age 77 and brings it down to 20 at age 89.
        BlendAlpha(a < 10 ? 25 * a : 1800 - 20 * a);
        SpinDraw(s, x, y, 1.0, 0.0, side);
    }
    if (a < 20) {
        BlendAdd(200 - 10 * a);
        SpinDraw(s, x, y, 0.3 + 0.06 * a, 0.0, 2);
    }
    if (a >= 20 && a < 40) {
        BlendAdd(255);
        SpinDraw(s, x + dx, y + 20, 0.05 * (a - 20), 0.0, 3);
    }
    if (a >= 40 && a < 74) {
        BlendAdd(500 - 20 * (a - 40));
        SpinDraw(s, x + dx, y + 20, 1 + 0.4 * (a - 40), 0.0, side == 0 ? 4 : 5);
        BlendAdd(500 - 20 * (a - 40));
        SpinDraw(s, x + dx, y + 20, 1 + 0.1 * (a - 40), 0.0, 3);
    }
    // The flash falls from 70 at age 40 to 14 at age 47. As twinkles start four frames apart, the
    // flashes of two neighbours overlap.
    if (a >= 40 && a < 48) WhiteFlash(s, 390 - 8 * a);
    // The scale passes through 0 at age 95 and is negative from there on, while alpha falls from
    // 400 to 10.
    if (a >= 75 && a < 115) {
        BlendAdd(400 - 10 * (a - 75));
        SpinDraw(s, x, y, 1 - 0.05 * (a - 75), 0.0, 2);
    }
    r[0] = a + 1;
}

void PlayCues52(const CSpell& s, int f) {
    if (f == 30) PlayCue(s, 0);
    // The same four-frame grid as the spawning. Sounds 1 and 2 last play on frame 138, sounds 3
    // and 4 on 158. Before frame 30 the remainder can also be 0, but the windows exclude those
    // frames.
    const bool beat = (f - 30) % 4 == 0;
    if (beat && InWindow(f, 50, 139)) {
        PlayCue(s, 1);
        PlayCue(s, 2);
    }
    if (beat && InWindow(f, 50, 159)) {
        PlayCue(s, 3);
        PlayCue(s, 4);
    }
}

}  // namespace

// The row is ignored because positions cover the whole field instead of one target. A twinkle is
// spawned before the loop, so it is drawn on its own first frame. The last one starts on frame 86
// and draws its closing ring until 199, one frame before skill 52 ends.
void DrawTwinkleField(CSpell& spell, int frame, const SkillRow&) {
    const int f = frame;
    DrawVeil(spell, f, 190);
    if (EveryNth(f, 30, 89, 4)) SpawnTwinkle52(spell, (f - 30) / 4);
    Twinkles52(spell).ForEachLive([&](int, int32_t* r) { DrawTwinkle52(spell, r); });
    PlayCues52(spell, f);
    BlendNone();
}

// ---- 53: orbiting shards burst over every foe ----

namespace {

// Orbit records: age, angle (degrees), turn step, drift step, side. Burst records: age, x, y, rotation.
RecordPool Orbits53(CSpell& s) {
    // Orbits take work[0..199] and bursts work[1000..1159], so the two pools do not overlap. In
    // skill 53 one shard every third frame from 30 to 147 fills exactly the 40 orbit records.
    return RecordPool(s, 0, 5, 40);
}
RecordPool Bursts53(CSpell& s) {
    return RecordPool(s, 1000, 4, 40);
}

}  // namespace

// The number k is used again when the shard bursts: orbit k starts burst k, so each k should be
// used once per cast. The side in r[4] picks both the graph and the direction of turn.
void SpawnShardOrbit(CSpell& s, int k) {
    int32_t* r = Orbits53(s).At(k);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = PickRandom(359);
    r[2] = PickRandom(6) + 6;
    r[3] = PickRandom(4) + 2;
    r[4] = PickRandom(1);
}

namespace {

void SpawnBurst53(CSpell& s, int k) {
    int32_t* b = Bursts53(s).At(k);
    if (b == nullptr) return;
    b[0] = 1;
    b[1] = PickRandom(320) + 160;
    b[2] = PickRandom(280) + 40;
    b[3] = PickRandom(359);
}

// Sets no blend mode, so it relies on being drawn before the bursts switch to additive. Distance
// and size both grow with age: with a drift step of 3, age 20 gives a pivot offset of 60 and a
// scale of 2.
void DrawOrbit53(CSpell& s, int k, int32_t* r) {
    const int a = r[0];
    const int d = a * r[3];
    const double turn = r[1] * kDegree;
    // The pivot (-d, -d) lies outside the image's corner, so the image circles (320, 180) ever wider.
    PivotSpinDraw(s, 320, 180, -d, -d, 1 + 0.05 * a, r[4] == 0 ? -turn : turn, r[4]);
    // Happens once per shard, nine frames after its start: the shard of frame 30 bursts on 39. The
    // orbit itself goes on circling.
    if (a == 10) SpawnBurst53(s, k);
    r[0] = a + 1;
    r[1] += r[2];
}

void DrawBurst53(const CSpell& s, int32_t* r) {
    const int b = r[0];
    if (b > 14) return;  // a burst stops at age 15
    const int x = r[1];
    const int y = r[2] + 8;
    BlendAdd(600 - 40 * b);
    SpinDraw(s, x, y, 0.5 + 0.2 * b, r[3] * kDegree, 3);
    DrawHitBurst(s, x, y, b, 2, 4);
    r[0] = b + 1;
    // Tests the age after the increment, so the flash is 60, 40 and 20 on the burst's first three
    // drawings and then stops.
    if (r[0] < 5) WhiteFlash(s, 100 - 20 * r[0]);
}

}  // namespace

// Orbits go first for two reasons: a burst spawned by an orbit is drawn on that same frame, and
// the orbits keep the blend mode set before this call.
void DrawShardOrbits(CSpell& s) {
    Orbits53(s).ForEachLive([&](int k, int32_t* r) { DrawOrbit53(s, k, r); });
    Bursts53(s).ForEachLive([&](int, int32_t* r) { DrawBurst53(s, r); });
}

// The veil must precede the orbits, as they draw in the blend mode it leaves. The last shard
// starts on 147 and bursts on 156, and that burst's final drawing falls on 169, ahead of the
// skill's end at 180.
template <>
int CSpellOf<53>::Update(int f) {
    DrawVeil(*this, f, 170);
    const bool beat = EveryNth(f, 30, 149, 3);
    if (beat) SpawnShardOrbit(*this, (f - 30) / 3);
    DrawShardOrbits(*this);
    if (beat) {
        for (int i = 0; i < 4; ++i) PlayCue(*this, i);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 54: a hollow star collapses over every foe ----

namespace {

// Rings and stars both read these starts, so each pulse launches one of each. Sound 2 in kCues54
// and the flash windows repeat the same four frames by hand and must be changed with them.
constexpr int kPulseStarts54[4] = {90, 100, 110, 120};
constexpr double kPulseAngles54[4] = {0, 1.57, 3.14, 4.71};
constexpr SoundCue kCues54[] = {{30, 0}, {70, 1}, {70, 3}, {90, 2}, {100, 2}, {110, 2}, {120, 2}};

// Each row is a first frame, a last frame, an alpha and its fall per frame. The last row's
// negative fall makes the white rise until the skill ends on 180.
constexpr FlashWindow kFlashes54[] = {{70, 89, 200, 10},   {90, 99, 100, 10},   {100, 109, 100, 10},
                                      {110, 119, 100, 10}, {120, 129, 100, 10}, {130, 149, 200, 10},
                                      {150, 180, 0, -9}};

void DrawRings54(const CSpell& s, int f) {
    if (InWindow(f, 70, 109)) {
        const int g = f - 70;
        // Written on f itself, this equals 255 - 8 * g: 255 on frame 70.
        BlendAdd(815 - 8 * f);
        SpinDraw(s, 320, 180, 0.4 + 0.03 * g, 0.0, 2);
        SpinDraw(s, 320, 180, 0.4 + 0.06 * g, 0.0, 2);
        BlendAdd(255 - 16 * g);
        SpinDraw(s, 320, 180, 1 + 0.18 * g, 0.0, 2);
        SpinDraw(s, 320, 180, 1 + 0.24 * g, 0.0, 2);
    }
    if (InWindow(f, 90, 129)) {
        BlendAdd(255);
        for (int start : kPulseStarts54) {
            if (f >= start) SpinDraw(s, 320, 180, 0.3 + 0.03 * (f - start), 0.2 * f, 2);
        }
    }
    if (FromFrame(f, 131)) {
        BlendAdd(255);
        // The bases are the scales the four pulse rings would have on frame 130: the ring from 90
        // gives 0.3 + 0.03 * 40 = 1.5, the one from 120 gives 0.6. From there they grow three
        // times as fast. Changing a pulse start or its growth means changing these bases.
        for (double base : {1.5, 1.2, 0.9, 0.6}) SpinDraw(s, 320, 180, base + 0.09 * (f - 130), 0.2 * f, 2);
    }
}

void DrawStars54(const CSpell& s, int f) {
    if (InWindow(f, 90, 129)) {
        BlendAdd(255);
        for (int i = 0; i < 4; ++i) {
            if (f >= kPulseStarts54[i])
                SpinDraw(s, 320, 180, 1 + 0.1 * (f - kPulseStarts54[i]), kPulseAngles54[i], 3);
        }
    }
    if (FromFrame(f, 130)) {
        const int g = f - 130;
        BlendAdd(255);
        // 5 - i carries on from the pulses in the same way: the star from 90 would be at 1 + 0.1 *
        // 40 = 5 on frame 130, the one from 120 at 2. Growth then doubles, and the stars start to
        // turn from their quarter-turn angles.
        for (int i = 0; i < 4; ++i) SpinDraw(s, 320, 180, (5 - i) + 0.2 * g, 0.1 * g + kPulseAngles54[i], 3);
    }
}

}  // namespace

template <>
int CSpellOf<54>::Update(int f) {
    DrawVeil(*this, f, 170);
    if (InWindow(f, 30, 69)) {
        BlendAdd(255);
        // The pivot offset runs from -100 on frame 30 to -22 on 69 while the scale falls from 0.6
        // to 0.21, so the image spirals inwards.
        PivotSpinDraw(*this, 320, 164, 2 * f - 160, 2 * f - 160, 0.6 - 0.01 * (f - 30), 0.16 * f, 1);
    }
    DrawRings54(*this, f);
    DrawStars54(*this, f);
    if (FromFrame(f, 70)) {
        // Rings and stars leave additive blending on. Without this reset graph 0 would be added to
        // the light behind it instead of covering its middle.
        SetBlendMode(kBlendNone, 255);
        SpinDraw(*this, 320, 180, 1.0, 0.0, 0);
    }
    DrawFlashWindows(*this, f, kFlashes54);
    return EndSpellFrame(*this, f, kCues54, lastFrame);
}

// ---- 56: two star emitters strike one foe ----

namespace {

// Frames 85, 105 and 120 are the strikes of kStrikes56, and the flash windows start on them too;
// all three tables have to agree.
constexpr SoundCue kCues56[] = {{30, 0}, {85, 1}, {85, 2}, {105, 1}, {105, 2}, {120, 1}, {120, 2}, {120, 3}};
constexpr FlashWindow kFlashes56[] = {
    {30, 49, 200, 10}, {85, 99, 100, 7}, {105, 119, 165, 11}, {120, 149, 255, 16}};

// A strike on the target: a burst and a growing, turning star from `first` for 16 frames.
struct Strike56 {
    // The three steps set how fast the burst's layers grow, and grow is the star's scale gain per
    // frame. Later strikes are larger: on its last frame the star is at 1.7, 2.9 and 3.8 in turn.
    int first;
    BurstSteps steps;
    double grow;
};
constexpr Strike56 kStrikes56[3] = {
    {85, {0.12, 0.15, 0.24}, 0.1}, {105, {0.12, 0.15, 0.24}, 0.18}, {120, {0.18, 0.24, 0.32}, 0.24}};

void DrawEmitters56(CSpell& s, int f, int ex, int ey) {
    // Read once, before the increment at the end, so that the rings and the stars of one frame use
    // the same value. It relies on work[0] being 0 when frame 60 arrives.
    const int w = s.work[0];  // the spin accumulator as the frame begins
    if (FromFrame(f, 30)) {
        BlendAdd(255);
        SpinDraw(s, ex, ey + 120, 1.0, 0.0, 0);
        SpinDraw(s, ex, ey - 120, 1.0, 0.0, 0);
        BlendAdd(3000 - 20 * f);
        SpinDraw(s, ex, ey + 120, 0.5, 0.2 * f, 2);
        SpinDraw(s, ex, ey - 120, 0.5, -0.2 * f, 2);
    }
    if (FromFrame(f, 60)) {
        BlendAdd(3000 - 20 * f);
        // On frame 80 w is 190, giving a scale of 0.975. After frame 130 w stays at 2485, so the
        // rings hold at about 6.7 while they fade out towards frame 150.
        SpinDraw(s, ex, ey + 120, 0.5 + 0.0025 * w, 0.2 * f, 2);
        SpinDraw(s, ex, ey - 120, 0.5 + 0.0025 * w, -0.2 * f, 2);
    }
    if (InWindow(f, 45, 59)) {
        BlendAdd(255);
        // Grows to 0.98 on frame 59, so the change to full size on 60 does not show as a jump. The
        // upper star is the lower one given a half turn.
        SpinDraw(s, ex, ey + 120, 0.07 * (f - 45), 0.0, 1);
        SpinDraw(s, ex, ey - 120, 0.07 * (f - 45), 3.14, 1);
    }
    if (InWindow(f, 60, 130)) {
        // The spin accelerates: work[0] is (f - 60)(f - 59) / 2 after frame f, read in half-degrees.
        BlendAdd(2600 - 20 * f);
        SpinDraw(s, ex, ey + 120, 1.0, 0.008722222222222223 * w, 1);
        SpinDraw(s, ex, ey - 120, 1.0, 0.008722222222222223 * w + 3.14, 1);
        s.work[0] = w + (f - 60);
    }
}

}  // namespace

// The struck point comes from the row, so another row can aim the same animation elsewhere. Call
// it once a frame, since the emitters' spin accumulates in work[0].
void DrawTwinStarStrike(CSpell& spell, int frame, const SkillRow& row) {
    const SpellPoint at = SpotPoint(spell, row.at);
    const int x = at.x;
    const int y = at.y;
    const int f = frame;
    DrawVeil(spell, f, 140);
    DrawEmitters56(spell, f, x, y);
    if (InWindow(f, 30, 45)) {
        DrawStepBurst(spell, x, y + 120, f - 30, {0.12, 0.15, 0.24}, 3, 4);
        DrawStepBurst(spell, x, y - 120, f - 30, {0.12, 0.15, 0.24}, 3, 4, true);
    }
    for (const Strike56& st : kStrikes56) {
        // Windows are 16 frames long, and the star's alpha reaches 0 on the last of them. The
        // second strike (105 to 120) and the third (120 to 135) are both drawn on frame 120.
        if (!InWindow(f, st.first, st.first + 15)) continue;
        const int g = f - st.first;
        DrawStepBurst(spell, x, y, g, st.steps, 3, 4);
        BlendAdd(300 - 20 * g);
        SpinDraw(spell, x, y, 0.2 + st.grow * g, 0.2 * f, 2);
    }
    DrawFlashWindows(spell, f, kFlashes56);
    PlayCues(spell, f, kCues56);
    BlendNone();
}

// ---- 57: glints rain on every foe ----

namespace {

// Glint records: age, x, y.
RecordPool Glints57(CSpell& s) {
    return RecordPool(s, 0, 3, 20);
}

}  // namespace

void DrawGlintVeil(const CSpell& s, int f) {
    if (!FromFrame(f, 30)) return;
    // Darkens by 11 a frame to 220 on frame 49, holds 230, then lifts by 22 a frame from 150 and
    // reaches 0 on 160, the last frame of skill 57.
    const int alpha = f <= 49 ? 11 * (f - 29) : f <= 149 ? 230 : 220 - 22 * (f - 150);
    BlackWash(s, alpha, 1);
    BlendNone();
}

// Age 8 is the turning point: the two shrinking images reach scale 0 there and the expanding ones
// start. Drawing stops after age 23, when the last fade has reached 0; the record then keeps age
// 24.
void DrawGlint(const CSpell& s, int32_t* r) {
    const int a = r[0];
    if (a > 23) return;
    const int x = r[1];
    const int y = r[2];
    BlendAdd(240 - 10 * a);
    SpinDraw(s, x, y, 1.2 - 0.15 * a, 0.0, 0);
    SpinDraw(s, x, y, 0.8 - 0.1 * a, 3.14, 0);
    if (a < 8) {
        BlendAdd(12 * a);
        SpinDraw(s, x, y, 5 - 0.7 * a, 0.0, 2);
    }
    if (a >= 8) {
        BlendAdd(160 - 20 * (a - 8));
        SpinDraw(s, x, y, 0.4 + 0.8 * (a - 8), 0.0, 1);
        BlendAdd(184 - 8 * a);
        SpinDraw(s, x, y, 1 + 0.6 * (a - 8), 0.0, 4);
    }
    // Ten frames, from 120 down to 12. Glints start eight frames apart, so neighbouring flashes
    // overlap for two frames.
    if (a >= 8 && a < 18) WhiteFlash(s, 120 - 12 * (a - 8));
    r[0] = a + 1;
}

void DrawGlintBlast(const CSpell& s, int f) {
    // The collapse ends on 125 and the blast opens on 126, so the light closes in before it
    // bursts. These frames are fixed, as is the cue on 110 in Update.
    if (InWindow(f, 110, 125)) DrawCollapse(s, 320, 180, f, 110, 2);
    if (FromFrame(f, 126)) {
        const int g = f - 126;
        BlendAdd(1248 - 8 * f);
        SpinDraw(s, 320, 180, 1.2, 0.0, 3);
        SpinDraw(s, 320, 180, 1.2 + 0.4 * g, 0.0, 3);
        BlendAdd(240 - 12 * g);
        SpinDraw(s, 320, 180, 0.4 + 0.4 * g, 0.0, 1);
        BlendAdd(160 - 16 * g);
        SpinDraw(s, 320, 180, 0.4 + 1.5 * g, 0.0, 1);
    }
    if (InWindow(f, 126, 145)) WhiteFlash(s, 200 - 10 * (f - 126));
}

template <>
int CSpellOf<57>::Update(int f) {
    DrawGlintVeil(*this, f);
    // The test is on f itself, the record number on f - 30: glints start on 32, 40, ..., 112.
    const bool beat = InWindow(f, 30, 119) && f % 8 == 0;
    if (beat) {
        // Integer division gives each beat its own record: frame 32 gives 0, 40 gives 1 and 112
        // gives 10, so no glint overwrites another.
        int32_t* r = Glints57(*this).At((f - 30) / 8);
        if (r != nullptr) {
            r[0] = 1;
            r[1] = PickRandom(480) + 80;
            r[2] = PickRandom(280) + 40;
        }
    }
    Glints57(*this).ForEachLive([&](int, int32_t* r) { DrawGlint(*this, r); });
    DrawGlintBlast(*this, f);
    if (f == 30) PlayCue(*this, 0);
    if (beat) {
        PlayCue(*this, 1);
        PlayCue(*this, 2);
    }
    if (f == 110) {
        PlayCue(*this, 3);
        PlayCue(*this, 4);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 58: four rings heal the party and lift lowered stats ----

namespace {

// A ring from `first`: scale work[slot] / 200 (a real quotient), then work[slot] += peak - f, so it
// grows, shrinks through 0 on frame 111 and turns negative.
struct Ring58 {
    int first, slot, peak;
    double spin;
};
// All three rings vanish together because each peak lies halfway between its first frame and 110,
// which makes the growth before it cancel the shrinking after it. The first ring sums 40 + 39 +
// ... + 1 = 820 by frame 70, a scale of 4.1. Move a first frame and its peak must move by half as
// much.
constexpr Ring58 kRings58[3] = {{30, 0, 70, 0.1}, {50, 1, 80, -0.1}, {70, 2, 90, 0.1}};
constexpr SoundCue kCues58[] = {{30, 0}, {30, 1}, {50, 0}, {70, 0}, {90, 2}, {90, 3}};

}  // namespace

template <>
int CSpellOf<58>::Update(int f) {
    DrawVeil(*this, f, 140);
    for (const Ring58& ring : kRings58) {
        if (!FromFrame(f, ring.first)) continue;
        BlendAdd(255);
        SpinDraw(*this, 320, 180, work[ring.slot] / 200.0, ring.spin * f, 0);
        work[ring.slot] += ring.peak - f;
    }
    if (FromFrame(f, 90)) {
        BlendAdd(255);
        // Slot 3 is the one the rings leave free. Its sum only grows: by frame 130 it is 780,
        // giving scales of 3.9 and 2.6 for the two counter-turning images.
        SpinDraw(*this, 320, 180, work[3] / 200.0, -0.1 * f, 1);
        SpinDraw(*this, 320, 180, work[3] / 300.0, 0.14 * f, 1);
        work[3] += f - 90;
    }
    // Unlike the other flashes here that follow an impact, this one rises, from 15 on frame 130 to
    // 243 on 149.
    if (InWindow(f, 130, 149)) WhiteFlash(*this, 12 * (f - 130) + 15);
    PlayCues(*this, f, kCues58);
    BlendNone();
    // Returning 0 keeps the animation running; everything below happens once, on the last frame.
    if (f != lastFrame) return 0;
    // Before the damage step heals the party: no lowered modifier of an occupied front slot survives.
    ClearLoweredFrontRowBuffs(*this, 12);
    return 1;
}

// ---- The table ----

std::span<const SkillRow> Skills50To59() {
    // Static storage is required because the returned span only points at the rows. A row names
    // either a class through `make` or a shared drawing function through `plays`. In statMod the
    // first four places are ATK, DEF, MAG and MND, so 51 lowers ATK by 18 and 53 lowers DEF by 25.
    // The negative magRate of 58 turns the damage step into healing.
    static constexpr SkillRow kRows[] = {
        {.id = 51,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 36,
                    .magRate = 250,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 105,
                    .hasAfterEffects = 1,
                    .statMod = {-18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementHeat,
                    .gaugeAfter = 4000},
         .lastFrame = 120,
         .art = kArt51,
         .make = MakeSkill<CSpellOf<51>>},
        {.id = 52,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 48,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 275,
                    .hitValue = 160,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, -18, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementNone,
                    .gaugeAfter = 4000},
         .lastFrame = 200,
         .art = kArt52,
         .plays = DrawTwinkleField},
        {.id = 53,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 60,
                    .magRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 125,
                    .hasAfterEffects = 1,
                    .statMod = {0, -25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementNone,
                    .gaugeAfter = 3000},
         .lastFrame = 180,
         .art = kArt53,
         .make = MakeSkill<CSpellOf<53>>},
        // the last is loaded, never drawn
        {.id = 54,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 48,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 500,
                    .hitValue = 160,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, -25, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementMystic,
                    .gaugeAfter = 3000},
         .lastFrame = 180,
         .art = {.graphs = {"img/Spell_Spell54_Graph0.png", "img/Spell_Spell31_Graph0.png",
                            "img/Spell_Spell54_Graph2.png", "img/Spell_Spell54_Graph3.png",
                            "img/Spell_Spell9_Graph0.png"},
                 .sounds = {"wav/warp02.wav", "wav/01.wav", "wav/tm2_metalhit001.wav", "wav/00.wav"}},
         .make = MakeSkill<CSpellOf<54>>},
        {.id = 56,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 32,
                    .magRate = 250,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 265,
                    .hitValue = 140,
                    .element = kElementMystic,
                    .gaugeAfter = 4000},
         .lastFrame = 150,
         .art = kArt56,
         .plays = DrawTwinStarStrike,
         .at = SkillSpot::enemyTarget},
        {.id = 57,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 40,
                    .magRate = 200,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 150,
                    .element = kElementMystic,
                    .gaugeAfter = 3800},
         .lastFrame = 160,
         .art = kArt57,
         .make = MakeSkill<CSpellOf<57>>},
        {.id = 58,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .spCost = 36,
                    .magRate = -25,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999,
                    .element = kElementNone,
                    .gaugeAfter = 3000},
         .lastFrame = 150,
         .art = kArt58,
         .make = MakeSkill<CSpellOf<58>>},
    };
    return kRows;
}
