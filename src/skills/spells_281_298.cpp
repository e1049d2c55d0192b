// Skills 281 to 298, of roster members 36 to 39: Briar's garden (281 to 284), Yara's venom, stunning
// blows and remedy (286 to 289), Dex's two cleaves and three war drums (291 to 295) and Morrow's old
// strikes (296 to 298). Three of them change the battle on their last frame, after its drawing: 282
// mends the front row, 283 halves its lowered stats and 289 turns one member's lowered stats into raises.

#include <algorithm>
#include <cmath>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// The six petals of kPetalStrip, in graphs 4 to 9.
constexpr int kFirstPetal = 4;

// Petal sparks: records of 6 ints (age, x, y, x step, y step, petal).
constexpr int kPetalSparkStride = 6;

// `count` sparks into the first free records at (x, y): x step 6 - PickRandom(12), y step likewise, then
// one of the six petals.
void BurstPetalSparks(const RecordPool& sparks, int count, int x, int y) {
    for (int n = 0; n < count; ++n) {
        int32_t* r = sparks.SpawnLowestFree();
        // A full pool ends the burst early and drops the remaining sparks, so each pool is sized
        // for its whole spell: 281 makes 3 bursts of 40 for 300 records.
        if (r == nullptr) return;
        r[1] = x;
        r[2] = y;
        r[3] = 6 - PickRandom(12);
        r[4] = 6 - PickRandom(12);
        // The pick is added to kFirstPetal when drawing, so the six petals need picks 0 to 5 and
        // kPetalStrip must sit at graphs 4 to 9 in the skill's row.
        r[5] = PickRandom(5);
    }
}

// Every spark younger than ageLimit (0: of any age): add 255 - 6 age, its petal at scale 1, then age + 1
// and the step.
void DrawPetalSparks(const CSpell& s, const RecordPool& sparks, int ageLimit) {
    sparks.ForEachLive([&](int, int32_t* r) {
        // A spark at the limit is neither drawn nor aged, and its record is not cleared here, so
        // it still takes up room in the pool.
        if (ageLimit > 0 && r[0] >= ageLimit) return;
        // The light falls by 6 a frame: 249 at age 1, 3 at age 42, and below zero after that.
        BlendAdd(255 - 6 * r[0]);
        SpinDraw(s, r[1], r[2], 1.0, 0.0, kFirstPetal + r[5]);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
    });
}

// A bloom of age k: add 255 - 6 k, the graph twice at 0.2 + 0.04 k, turning with the frame.
void DrawBloom(const CSpell& s, int x, int y, int k, int f, int graph) {
    BlendAdd(255 - 6 * k);
    SpinDraw(s, x, y, 0.2 + 0.04 * k, 0.07 * f, graph);
    // The same draw again: with additive blending the second pass doubles the light of the first.
    SpinDraw(s, x, y, 0.2 + 0.04 * k, 0.07 * f, graph);
}

// Spiral motes (age, x, y, degrees, rise, spread, ...) about (cx, cy): born on a ring of radius 50
// flattened to a third, the angle drawn kept in work[9999]. Null when the pool is full.
int32_t* SpawnSpiralMote(CSpell& s, const RecordPool& motes, int cx, int cy) {
    int32_t* r = motes.SpawnLowestFree();
    if (r == nullptr) return nullptr;
    const int a = PickRandom(359);
    // The slot lies outside the pools of both users: those of 282 end at work[6999] and those of
    // 289 at work[7799]. Keep it clear if a pool grows.
    s.work[9999] = a;
    r[1] = static_cast<int32_t>(cx + 50 * std::cos(DegreeAngle(a)));
    r[2] = static_cast<int32_t>(cy + 50 * std::sin(DegreeAngle(a)) / 3);
    // Rise r[4] and spread r[5] are left to the caller, which must fill them before StepSpiralMote
    // reads them.
    r[3] = a;
    return r;
}

// After a mote's age has gone up to n: out to radius n x spread + 50, up by n x rise, 5 degrees on.
void StepSpiralMote(int32_t* r, int cx, int cy) {
    // The place is worked out afresh from age and angle, so rounding to whole pixels does not add
    // up. With spread 4 and rise 6, age 10 gives radius 90 and a height 60 above cy. Callers must
    // raise r[0] first and pass the same centre as at the spawn.
    const int n = r[0];
    const int radius = n * r[5] + 50;
    r[1] = static_cast<int32_t>(cx + std::cos(DegreeAngle(r[3])) * radius);
    r[2] = static_cast<int32_t>(std::sin(DegreeAngle(r[3])) * radius / 3 + (cy - n * r[4]));
    r[3] += 5;
}

// Widening rings: records of 6 ints (age, x, y, degrees, speed, size in percent) from the screen centre.
// `count` spokes into the first free records, spoke i at firstDegrees + 20 i, speed 5.
void SpawnRingSpokes(const RecordPool& rings, int count, int firstDegrees, int size) {
    for (int i = 0; i < count; ++i) {
        int32_t* r = rings.SpawnLowestFree();
        if (r == nullptr) return;
        r[1] = 320;
        r[2] = 240;
        // Spokes stand 20 degrees apart, so 18 of them close the circle. Skill 298 asks for 12
        // from 160, which run to 380 (that is, 20) and leave out 40 to 140.
        r[3] = firstDegrees + 20 * i;
        r[4] = 5;
        r[5] = size;
    }
}

// Each ring: add 255, drawn twice at size / 100, then age + 1, the step, speed + 1 and size + 4.
void DrawWideningRings(const CSpell& s, const RecordPool& rings, int graph) {
    // Rings have no age limit and their records are not cleared here, so a pool must hold every
    // ring of the spell: 21 bursts of 18 make 378 in skill 288, and 31 of 12 make 372 in 298, both
    // under 500.
    rings.ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], r[5] / 100.0, 0.0, graph);
        SpinDraw(s, r[1], r[2], r[5] / 100.0, 0.0, graph);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
        // Raised after the step, so the first move is 5, then 6, then 7: about 95 pixels from the
        // centre after ten frames. Over the same time a ring of size 60 grows to 100.
        ++r[4];
        r[5] += 4;
    });
}

int32_t HalveLowered(int32_t value) {
    // Integer division drops the fraction towards zero, so -5 becomes -2 and -1 becomes 0, which
    // wipes out the smallest loss.
    return value / 2;
}

int32_t TurnLoweredToRaise(int32_t value) {
    // Flips the sign, so -20 becomes 20. It suits lowered values alone: a raise passed in would
    // come back as a loss.
    return -value;
}

}  // namespace

// ---- 281: three seeds that burst into petals over one foe ----

namespace {

// Pairs of frame and sound index. Sounds 0 and 1 mark each seed's start on 30, 45 and 60; sound 2
// follows 15 frames later, shortly before that seed bursts.
constexpr SoundCue kCues281[] = {{30, 0}, {30, 1}, {45, 2}, {45, 0}, {45, 1},
                                 {60, 2}, {60, 0}, {60, 1}, {75, 2}};

}  // namespace

// Each seed drifts and shrinks until its age reaches 20, throws 40 petal sparks from where it
// stands, then stays there as a fading bloom. A seed set on frame 30 bursts on 48; the later two
// burst on 63 and 78.
void DrawSeedBursts(CSpell& s, int f, SpellPoint aim) {
    DrawVeil(s, f, s.lastFrame - 10);
    // Both pools share the spell's work array: seeds fill ints 0 to 14 and sparks 60 to 1859. The
    // bases must be kept far enough apart when a stride or count changes.
    const RecordPool seeds(s, 0, 5, 3);
    const RecordPool sparks(s, 60, kPetalSparkStride, 300);
    if (EveryNth(f, 30, 60, 15)) {
        // Frames 30, 45 and 60 give records 0, 1 and 2, exactly the size of the pool. A wider
        // window or shorter gap would need more records.
        int32_t* r = seeds.At((f - 30) / 15);
        // Records taken by index start their age here by hand, before the loop below visits them
        // in the same frame.
        r[0] = 1;
        r[1] = aim.x + 40 - PickRandom(80);
        r[2] = aim.y + 40 - PickRandom(80);
        r[3] = 2 - PickRandom(4);
        r[4] = 2 - PickRandom(4);
    }
    seeds.ForEachLive([&](int, int32_t* r) {
        // Second phase: the seed stops moving, and its age less 20 becomes the bloom's age,
        // starting at 0.
        if (r[0] >= 20) {
            DrawBloom(s, r[1], r[2], r[0] - 20, f, 1);
            ++r[0];
            return;
        }
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 2 - 0.06 * r[0], 0.0, 0);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
        // The age passes 20 once, so each seed bursts once. This runs before the sparks are drawn,
        // so they show on the frame of the burst.
        if (r[0] == 20) BurstPetalSparks(sparks, 40, r[1], r[2]);
    });
    DrawPetalSparks(s, sparks, 0);
}

template <>
int CSpellOf<281>::Update(int f) {
    DrawSeedBursts(*this, f, {EnemyTargetX(*this), EnemyTargetY(*this)});
    return EndSpellFrame(*this, f, kCues281, lastFrame);
}

// ---- 282: a turning garden that drinks from every foe and mends the front row ----

namespace {

constexpr int kGardenStride = 7;  // motes in records 0..499, spray in records 500..999
constexpr int kGardenCx = 320;
constexpr int kGardenCy = 338;
constexpr SoundCue kCues282[] = {{30, 0}, {30, 1}, {60, 2}, {60, 3}, {60, 4}};

// Petal motes that climb 5 to 15 pixels a frame and widen by 2 to 10, so a fast one and a slow one
// soon separate on the spiral. r[6] holds the petal.
void SpawnGardenMote(CSpell& s, const RecordPool& motes) {
    int32_t* r = SpawnSpiralMote(s, motes, kGardenCx, kGardenCy);
    if (r == nullptr) return;
    r[4] = PickRandom(10) + 5;
    r[5] = PickRandom(8) + 2;
    r[6] = PickRandom(5);
}

void SpawnGardenSpray(const RecordPool& spray) {
    int32_t* r = spray.SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = kGardenCx;
    r[2] = kGardenCy;
    // Up to 12 pixels a frame sideways but at most 1 up or down, so the spray spreads almost flat
    // from the garden's centre.
    r[3] = 12 - PickRandom(24);
    r[4] = 1 - PickRandom(2);
}

// Three layers: a flattened quad that turns and stays to the end, a faint glow that gathers over
// frames 30 to 59, and the same glow bursting outwards from 60.
void DrawGardenCore(const CSpell& s, int f) {
    if (FromFrame(f, 30)) {
        // Grows by 10 a frame with no cap here: 250 on frame 55 and 260 on 56.
        BlendAdd(10 * (f - 30));
        DrawWarpedQuad(s, 225.0f, 320.0f, 338.0f, static_cast<float>(f * 0.1), 1.0f, 0.33f, 0);
    }
    if (InWindow(f, 30, 59)) {
        BlendAdd(4 * (f - 30));
        SpinDraw(s, 320, 240, 1.0, 1.57, 1);
    }
    if (InWindow(f, 60, 79)) {
        BlendAdd(255 - 12 * (f - 60));
        // The burst opens at scale 5 and reaches 8.8 on frame 79, where its light is down to 27,
        // so it can stop there without a visible jump.
        SpinDraw(s, 320, 240, 5 + 0.2 * (f - 60), 1.57, 1);
    }
}

}  // namespace

void DrawTurningGarden(CSpell& s, int f) {
    DrawVeil(s, f, s.lastFrame - 10);
    DrawGardenCore(s, f);
    const RecordPool motes(s, 0, kGardenStride, 500);
    // Starts where the motes end: motes use ints 0 to 3499 and spray 3500 to 6999.
    const RecordPool spray(s, 500 * kGardenStride, kGardenStride, 500);
    if (InWindow(f, 60, 109)) {
        // Five a frame over 50 frames make 250 motes, half of the pool, so records need not be
        // reused during the spell. The spray below has the same numbers.
        for (int n = 0; n < 5; ++n) SpawnGardenMote(s, motes);
    }
    motes.ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - 6 * r[0]);
        SpinDraw(s, r[1], r[2], 1.2, 0.0, kFirstPetal + r[6]);
        ++r[0];
        // The age has just gone up, as StepSpiralMote needs, so the next frame draws the mote at
        // the place for its new age.
        StepSpiralMote(r, kGardenCx, kGardenCy);
    });
    if (InWindow(f, 60, 109)) {
        for (int n = 0; n < 5; ++n) SpawnGardenSpray(spray);
    }
    spray.ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - 8 * r[0]);
        SpinDraw(s, r[1], r[2], 1.0, 0.0, 2);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
    });
}

template <>
int CSpellOf<282>::Update(int f) {
    DrawTurningGarden(*this, f);
    PlayCues(*this, f, kCues282);
    // The drawing above leaves additive blending set, so it is put back to normal before the frame
    // is handed back.
    BlendNone();
    // Tested for equality so that the heal is applied on one frame; a test such as FromFrame would
    // heal again on each later frame.
    if (f == lastFrame) HealFrontRowShare(*this, 10);
    return LastFrame(f, lastFrame);
}

// ---- 283: blossoms over the foes; the front row's lowered stats are halved ----

namespace {

// Stacks four layers that fade at different speeds: the bloom lasts to age 42, graph 10 is gone by
// age 11, and the two passes of graph 11 end at ages 19 and 15.
void DrawBlossom(const CSpell& s, const int32_t* r, int f) {
    const int age = r[0];
    DrawBloom(s, r[1], r[2], age, f, 0);
    BlendAdd(255 - 25 * age);
    SpinDraw(s, r[1], r[2], 1 + 0.01 * age, 0.0, 10);
    // Starts above full strength on purpose of its formula: 568 at age 1, still 280 at age 10,
    // then 248 at age 11, so the fall below 255 comes late.
    BlendAdd(600 - 32 * age);
    SpinDraw(s, r[1], r[2], 1.2 + 0.1 * age, 0.1 * age, 11);
    BlendAdd(600 - 40 * age);
    SpinDraw(s, r[1], r[2], 0.9 + 0.14 * age, 0.1 * age, 11);
}

}  // namespace

void DrawBlossomField(CSpell& s, int f) {
    DrawVeil(s, f, s.lastFrame - 10);
    // Twenty records of 3 fill ints 0 to 59, and the sparks begin at 60. One more blossom record
    // would overwrite the first spark.
    const RecordPool blossoms(s, 0, 3, 20);
    const RecordPool sparks(s, 60, kPetalSparkStride, 600);
    // Frames 30, 33 and so on to 78 give 17 blossoms, which fit the 20 records even though
    // finished ones keep theirs.
    if (EveryNth(f, 30, 80, 3)) {
        if (int32_t* r = blossoms.SpawnLowestFree()) {
            r[1] = PickRandom(400) + 120;
            r[2] = PickRandom(360) + 60;
        }
    }
    blossoms.ForEachLive([&](int, int32_t* r) {
        // A blossom past 39 is skipped and left as it is; the spell ends before its record is
        // needed again.
        if (r[0] > 39) return;
        DrawBlossom(s, r, f);
        // The count passes 2 once in a blossom's life, so it throws one burst, right at its start.
        // All bursts together make 17 x 30 = 510 sparks for 600 records.
        if (++r[0] == 2) BurstPetalSparks(sparks, 30, r[1], r[2]);
    });
    // The limit of 40 stops each spark while its light is still 21, at age 39, before the value
    // could go below zero.
    DrawPetalSparks(s, sparks, 40);
}

template <>
int CSpellOf<283>::Update(int f) {
    DrawBlossomField(*this, f);
    // Must keep the same window and step as the spawn in DrawBlossomField, or the sounds and the
    // blossoms drift apart.
    const bool blossomFrame = EveryNth(f, 30, 80, 3);
    if (blossomFrame) {
        for (int k = 0; k <= 5; ++k) PlayCue(*this, k);
    }
    if (f == 30) PlayCue(*this, 6);
    BlendNone();
    // Done on one frame alone: repeated calls would halve the same losses again and again until
    // nothing was left of them.
    if (f == lastFrame) EditLoweredFrontRowBuffs(*this, 6, HalveLowered);
    return LastFrame(f, lastFrame);
}

// ---- 284: a dream that spends every SP the caster has ----

namespace {

// Its veil closes on frame 220, long after the end: it holds at 170 to the last frame.
constexpr int kDreamVeilFade = 210;

// A shell of the opening bloom: add alpha0 - alphaRate f at scale0 + grow (f - 40).
struct DreamShell {
    // The light follows the plain frame number while the scale counts from 40. The three shells
    // therefore start at 575 - 320 = 255, 180 and 128 on frame 40, and are down to 23, 6 and 12 on
    // frame 69, their last.
    int alpha0, alphaRate;
    double scale0, grow;
};
constexpr DreamShell kDreamShells[3] = {{575, 8, 0.3, 0.03}, {420, 6, 0.45, 0.05}, {288, 4, 0.6, 0.07}};
// The seven layers of the closing star: scale 0.5 + grow l, angle turn f.
struct DreamStar {
    double grow, turn;
};
constexpr DreamStar kDreamStars[7] = {{0.36, 0.12}, {0.24, 0.06}, {0.36, -0.2}, {0.4, -0.06},
                                      {0.48, 0.08}, {0.12, -0.1}, {0.08, 0.04}};
// Sound 3 comes back every 15 frames from 75 to 150, as a pulse under the second half of the
// spell.
constexpr SoundCue kCues284[] = {{20, 0}, {30, 1},  {40, 2},  {70, 4},  {70, 5}, {75, 3},
                                 {90, 3}, {105, 3}, {120, 3}, {135, 3}, {150, 3}};

// The caster pays all its SP; every ten SP past 160 adds one percent of damage, up to 200.
void SpendEverySp(CSpell& s) {
    // This fills the cost and damage scale that the row of 284 leaves out, so it has to run before
    // either is used.
    const CChara* caster = SpellCaster(s);
    s.spCost = caster != nullptr ? caster->sp : 0;
    // An SP of 500 gives 100 + 34 = 134, and 1160 or more gives 200. Below 160 the scale drops
    // instead: 100 SP gives 94, and 0 SP or no caster gives 84, so no lower limit is set.
    s.damageScale = std::min(200, 100 + (s.spCost - 160) / 10);
}

// Rays (age, length, degrees), one every third frame from 30 in record (f - 30) / 3, each drawn while
// aged 1 to 32.
void DrawDreamRays(const CSpell& s, const RecordPool& rays, int f) {
    // Frame 30 is a multiple of 3, so the division below is exact and each ray gets its own
    // record. With the last frame at 160 the highest index is 43, far inside the 200 records.
    if (FromFrame(f, 30) && f % 3 == 0) {
        if (int32_t* r = rays.At((f - 30) / 3)) {
            r[0] = 1;
            r[1] = PickRandom(6) + 3;
            r[2] = PickRandom(359);
        }
    }
    rays.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 32) return;
        BlendAdd(24 * r[0]);
        // The scale is length times age over ten: a ray of length 5 is at 0.5 on its first frame
        // and at 5 by age 10, so longer rays also shoot out faster.
        SpinDraw(s, 320, 240, 0.1 * r[1] * r[0], DegreeAngle(r[2]), 2);
        ++r[0];
    });
}

// Swirls (age, degrees, spin, image), one every second frame from 70 in record (f - 70) / 2, growing
// brighter with age.
void DrawDreamSwirls(const CSpell& s, const RecordPool& swirls, int f) {
    // Gives 46 swirls, records 0 to 45 of the 80. They start at int 1000, past the rays, which end
    // at 599.
    if (EveryNth(f, 70, 160, 2)) {
        if (int32_t* r = swirls.At((f - 70) / 2)) {
            r[0] = 1;
            r[1] = PickRandom(359);
            const int spin = PickRandom(4) + 1;
            r[2] = NegatedOnRoll(spin);
            r[3] = PickRandom(2);
        }
    }
    swirls.ForEachLive([&](int, int32_t* r) {
        BlendAdd(6 * r[0]);
        // Pictures 4 to 6 are the swirls; 7 and 8 belong to the closing star, so r[3] must not go
        // above 2.
        SpinDraw(s, 320, 240, 1.0, DegreeAngle(r[1]), 4 + r[3]);
        ++r[0];
        r[1] += r[2];
    });
}

void DrawDreamBloom(const CSpell& s, int f) {
    if (InWindow(f, 20, 40)) {
        BlendAdd(15 * (f - 20));
        // Shrinks from scale 8 to 0.2 on frame 40, just as the shells open and the white flash
        // starts.
        SpinDraw(s, 320, 240, 8 - 0.39 * (f - 20), 0.2 * f, 3);
    }
}

void DrawDreamCore(const CSpell& s, int f) {
    // Opening burst in three shells of the same graph, all born on frame 40 at different sizes and
    // speeds.
    if (InWindow(f, 40, 69)) {
        for (const DreamShell& d : kDreamShells) {
            BlendAdd(d.alpha0 - d.alphaRate * f);
            SpinDraw(s, 320, 240, d.scale0 + d.grow * (f - 40), 0.0, 0);
        }
    }
    if (FromFrame(f, 40)) {
        BlendAdd(128);
        SpinDraw(s, 320, 240, 8 - 0.12 * (f - 40), 0.2 * f, 0);
    }
    // Three waves, 5 frames apart and 70 frames long. Each starts with no light at scale 0.1 and
    // grows by 0.4 a frame.
    for (int start : {70, 75, 80}) {
        if (!InWindow(f, start, start + 69)) continue;
        BlendAdd(10 * (f - start));
        SpinDraw(s, 320, 240, 0.1 + 0.4 * (f - start), 0.0, 0);
    }
    if (InWindow(f, 70, 139)) {
        // Both formulas give 255 on frame 70. This one falls to 3 on frame 112, while the slower
        // layer below still has 48 when the window closes on 139.
        BlendAdd(675 - 6 * f);
        SpinDraw(s, 320, 240, 0.2 + 0.18 * (f - 70), 0.2 * f, 1);
        BlendAdd(465 - 3 * f);
        SpinDraw(s, 320, 240, 0.2 + 0.12 * (f - 70), -0.1 * f, 1);
    }
}

void DrawDreamStar(const CSpell& s, int f) {
    if (!FromFrame(f, 118)) return;
    const int l = f - 118;
    BlendAdd(80 + 12 * l);
    // All seven layers start at scale 0.5 and part as they grow. A negative turn spins a layer the
    // other way, so neighbours cross.
    for (const DreamStar& d : kDreamStars) SpinDraw(s, 320, 240, 0.5 + d.grow * l, d.turn * f, 8);
    BlendAdd(255);
    if (FromFrame(f, 134)) SpinDraw(s, 320, 240, 0.3 + 0.36 * (f - 134), 0.0, 7);
}

}  // namespace

template <>
int CSpellOf<284>::Update(int f) {
    DrawVeil(*this, f, kDreamVeilFade);
    DrawDreamBloom(*this, f);
    // Calls run from back to front: what is drawn later lies over what came before, and the flash
    // comes last to cover the whole picture.
    DrawDreamRays(*this, RecordPool(*this, 0, 3, 200), f);
    DrawDreamCore(*this, f);
    DrawDreamSwirls(*this, RecordPool(*this, 1000, 4, 80), f);
    DrawDreamStar(*this, f);
    // Full white on frame 40, down to 31 on 54, which hides the change from the closing bloom to
    // the shells.
    if (InWindow(f, 40, 54)) WhiteFlash(*this, 255 - 16 * (f - 40));
    return EndSpellFrame(*this, f, kCues284, lastFrame);
}

// ---- 286: a blade dropped on one foe ----

namespace {

// The six streaks of the first strike: x = ex + offset + dir f, at this scale.
struct Streak286 {
    // The drift uses the plain frame number, so offsets are not starting places: with offset 20
    // and dir 1 the streak first shows on frame 30 at ex + 50.
    int offset, dir;
    double scale;
};
constexpr Streak286 kStreaks286[6] = {{0, 0, 5.0},    {20, 1, 1.0}, {60, -1, 1.0},
                                      {140, -1, 1.5}, {0, -1, 3.0}, {-110, 1, 1.0}};
constexpr SoundCue kCues286[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};

}  // namespace

template <>
int CSpellOf<286>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        const int ex = EnemyTargetX(*this);
        const int ey = EnemyTargetY(*this);
        const int k = f - 30;
        BlendAdd(255 - 12 * k);
        for (const Streak286& st : kStreaks286)
            SpinDraw(*this, ex + st.offset + st.dir * f, 240, st.scale, 0.0, 2);
        BlendAdd(255);
        // Falls 60 pixels a frame from the top edge and passes y 480 on frame 38, while the
        // streaks and impact go on fading.
        SpinDraw(*this, ex, 60 * k, 2.5, 1.57, 0);
        BlendAdd(255 - 10 * k);
        // Each scale is listed twice to double its light. One pair swells slowly, the other ten
        // times as fast: at k = 20 they stand at 6.5 and 33.
        for (double scale : {3.5 + 0.15 * k, 3.5 + 0.15 * k, 3.0 + 1.5 * k, 3.0 + 1.5 * k})
            SpinDraw(*this, ex, ey, scale, 1.57, 1);
    }
    return EndSpellFrame(*this, f, kCues286, lastFrame);
}

// ---- 287: nettles thrown out from three growing rings ----

namespace {

constexpr SoundCue kCues287[] = {{30, 0}, {30, 1}, {30, 2}, {40, 0}, {50, 0}};

}  // namespace

template <>
int CSpellOf<287>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(255);
        for (int start : {30, 40, 50}) {
            // The rings follow each other at the same speed, so they keep a fixed distance of 4 in
            // scale: on frame 50 they are at 8.2, 4.2 and 0.2.
            if (FromFrame(f, start)) SpinDraw(*this, 320, 240, 0.2 + 0.4 * (f - start), 0.08 * f, 0);
        }
    }
    const RecordPool nettles(*this, 200, 6, 500);
    if (InWindow(f, 30, 60)) {
        for (int k = 0; k < 8; ++k) {
            // Eight records a frame, each used once: frame 30 fills 0 to 7 and frame 60 fills 240
            // to 247, inside the pool of 500. A longer window has to be checked against that size.
            int32_t* r = nettles.At(8 * (f - 30) + k);
            r[0] = 1;
            r[1] = 320;
            r[2] = 240;
            r[3] = PickRandom(360);
            r[4] = 10 + PickRandom(10);
            const int spin = PickRandom(4);
            r[5] = NegatedOnRoll(spin);
        }
    }
    nettles.ForEachLive([&](int, int32_t* r) {
        // A nettle stops at age 40 with its light still at 55, so it vanishes rather than fading
        // out.
        if (r[0] > 40) return;
        BlendAdd(255 - 5 * r[0]);
        SpinDraw(*this, r[1], r[2], 0.7, DegreeAngle(r[3]), 1);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
        // The angle is both heading and picture turn, so changing it after the step bends the path
        // into a curve while the nettle spins with it.
        r[3] += r[5];
    });
    return EndSpellFrame(*this, f, kCues287, lastFrame);
}

// ---- 288: the hermit's rage breaks out in rings ----

namespace {

constexpr SoundCue kCues288[] = {{30, 0}, {30, 1}, {70, 2}};

// The face shrinks in from scale 3, holds at 1 for 20 frames, then swells and fades. The hold
// matches the start of the last phase, so nothing jumps on frame 70. Normal alpha blending lets it
// cover what lies behind, unlike the additive wheels.
void DrawRageFace(const CSpell& s, int f) {
    if (InWindow(f, 30, 49)) {
        BlendAlpha(12 * (f - 30));
        SpinDraw(s, 320, 240, 3 - 0.1 * (f - 30), 0.0, 0);
    } else if (InWindow(f, 50, 69)) {
        BlendAlpha(255);
        SpinDraw(s, 320, 240, 1.0, 0.0, 0);
    } else if (FromFrame(f, 70)) {
        BlendAlpha(255 - 8 * (f - 70));
        SpinDraw(s, 320, 240, 1 + 0.1 * (f - 70), 0.0, 0);
    }
}

void DrawRageWheels(const CSpell& s, int f) {
    // The middle wheel turns against the other two. The angles follow the plain frame number, so
    // they run on smoothly when the phase changes on 70.
    const double turns[3] = {0.08 * f, -0.08 * f, 0.08 * f};
    if (InWindow(f, 30, 69)) {
        BlendAdd(12 * (f - 30));
        const double scales[3] = {0.6, 1.0, 1.4};
        for (int i = 0; i < 3; ++i) SpinDraw(s, 320, 240, scales[i], turns[i], 1);
    } else if (FromFrame(f, 70)) {
        const int k = f - 70;
        BlendAdd(255);
        // Starts from the sizes held before 70, but the smallest wheel grows fastest: all three
        // meet at scale 1.8 on frame 74, after which their order is reversed.
        const double scales[3] = {0.6 + 0.3 * k, 1 + 0.2 * k, 1.4 + 0.1 * k};
        for (int i = 0; i < 3; ++i) SpinDraw(s, 320, 240, scales[i], turns[i], 1);
    }
}

}  // namespace

template <>
int CSpellOf<288>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawRageFace(*this, f);
    DrawRageWheels(*this, f);
    const RecordPool rings(*this, 0, 6, 500);
    const bool burst = EveryNth(f, 70, 110, 2);
    // Starts on the frame the face begins to swell. The flag is kept so that the sounds below fall
    // on exactly the frames with new rings.
    if (burst) SpawnRingSpokes(rings, 18, 0, 60);
    DrawWideningRings(*this, rings, 2);
    // Brightest on frame 70 at 240 and down to zero on 90, while rings go on appearing until 110.
    if (FromFrame(f, 70)) DrawScreenFlash(*this, kBlendAdd, 240 - 12 * (f - 70), ScreenLayer::white, 1);
    PlayCues(*this, f, kCues288);
    if (burst) {
        PlayCue(*this, 3);
        PlayCue(*this, 4);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 289: an old remedy rising about one member; its lowered stats turn into raises ----

namespace {

constexpr int kRemedyY = 400;
constexpr SoundCue kCues289[] = {{30, 0}, {30, 1}, {30, 2}};

void SpawnRemedyEmber(const RecordPool& embers, int t) {
    int32_t* r = embers.SpawnLowestFree();
    if (r == nullptr) return;
    // Spreads the embers over a strip of about 80 pixels at the member's slot: 202 to 282 for slot
    // 0, and 114 further right for each next slot.
    r[1] = 114 * t + 202 + PickRandom(80);
    r[2] = kCardCenterY;
    r[3] = PickRandom(20) - 10;
    r[4] = 2 + PickRandom(2);
    // Fade per frame, different for each ember: at 8 there is still 15 left at age 30, at 12 the
    // light is used up by age 22.
    r[5] = 8 + PickRandom(4);
}

}  // namespace

template <>
int CSpellOf<289>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    const int t = SpellTargetSlot(*this);
    const int cx = CardCenterX(t);
    const RecordPool spiral(*this, 0, 6, 500);
    const RecordPool embers(*this, 6000, 6, 300);
    // Fifty frames of births: 5 x 50 = 250 spiral motes for 500 records and 4 x 50 = 200 embers
    // for 300. Old records are left in place, so both totals must stay below the pool sizes.
    const bool spawning = InWindow(f, 30, 79);
    for (int n = 0; spawning && n < 5; ++n) {
        int32_t* r = SpawnSpiralMote(*this, spiral, cx, kRemedyY);
        if (r == nullptr) break;
        r[4] = 4 + PickRandom(8);
        r[5] = 1 + PickRandom(4);
    }
    spiral.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 30) return;
        BlendAdd(255 - 8 * r[0]);
        SpinDraw(*this, r[1], r[2], 0.8, 0.0, 0);
        ++r[0];
        // Needs the same cx and kRemedyY as the spawn, or the motes would jump to another centre
        // on their first step.
        StepSpiralMote(r, cx, kRemedyY);
    });
    for (int n = 0; spawning && n < 4; ++n) SpawnRemedyEmber(embers, t);
    embers.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 30) return;
        BlendAdd(255 - r[0] * r[5]);
        SpinDraw(*this, r[1], r[2], 0.3 + 0.05 * r[0], 0.0, 0);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
        // Lowering the step every third frame turns the fall into a rise: an ember starting at 2
        // slows to 0 by age 6 and moves up from age 9.
        if (r[0] % 3 == 0) --r[4];
    });
    PlayCues(*this, f, kCues289);
    BlendNone();
    // One frame alone, after the drawing. The slot is the one the motes circled, so the member
    // shown is the member changed.
    if (f == lastFrame) EditLoweredPartyBuffs(*this, t, 6, TurnLoweredToRaise);
    return LastFrame(f, lastFrame);
}

// ---- 291 and 292: Dex's cleave, one animation for both ----

namespace {

constexpr SoundCue kCuesCleave[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};

// Draws the whole of both skills. The look and sound differ because graphs 0 to 2 and the sounds
// come from each skill's own row.
int DrawCleave(CSpell& s, int f) {
    DrawVeil(s, f, s.lastFrame - 10);
    if (FromFrame(f, 30)) {
        const int k = f - 30;
        BlendAdd(12 * k);
        SpinDraw(s, 320, 240, 1.4, 0.03 * f, 0);
        SpinDraw(s, 320, 240, 2.0, -0.03 * f, 0);
        const double scales[3] = {0.6 + 0.02 * k, 1 + 0.03 * k, 1.4 + 0.04 * k};
        const double turns[3] = {0.08 * f, -0.08 * f, 0.08 * f};
        // Overwrites the weaker light of the two backdrops drawn above; the order matters, as each
        // blend setting holds for the draws after it.
        BlendAdd(15 * k);
        for (int graph : {1, 2}) {
            for (int i = 0; i < 3; ++i) SpinDraw(s, 320, 240, scales[i], turns[i], graph);
        }
    }
    // Rises from 0 to 240 on frame 110, the last one, so the spell ends in near white instead of
    // fading.
    if (FromFrame(f, 90)) DrawScreenFlash(s, kBlendAdd, 12 * (f - 90), ScreenLayer::white, 1);
    return EndSpellFrame(s, f, kCuesCleave, s.lastFrame);
}

}  // namespace

template <>
int CSpellOf<291>::Update(int f) {
    return DrawCleave(*this, f);
}

template <>
int CSpellOf<292>::Update(int f) {
    return DrawCleave(*this, f);
}

// ---- 293 to 295: war drums circling the field in the colour of what they raise ----

namespace {

constexpr SoundCue kCuesDrum[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};

// Eighteen drums (age, x, y, degrees, colour) set in a row on frame 30, then turning on a widening
// ellipse about the centre of the screen.
int DrawDrums(CSpell& s, int f, int colour) {
    DrawVeil(s, f, s.lastFrame - 10);
    const RecordPool drums(s, 0, 5, 18);
    if (f == 30) {
        for (int i = 0; i < 18; ++i) {
            int32_t* r = drums.At(i);
            r[0] = 1;
            // The angle here runs in steps of 10, from 0 to 170, so the row reaches from x 400 to
            // about 241. The orbit angle in r[3] is separate and runs in steps of 20.
            r[1] = static_cast<int32_t>(80 * std::cos(DegreeAngle(10 * i)) + 320);
            r[2] = 240;
            r[3] = 20 * i;
            r[4] = colour;
        }
    }
    if (FromFrame(f, 30)) {
        drums.ForEachLive([&](int, int32_t* r) {
            TintByColourIndex(r[4]);
            // Counts down to the last frame: 700 on frame 30, 250 on 75 and exactly 0 on 100. A
            // change of lastFrame in the rows needs a change here.
            BlendAdd(1000 - 10 * f);
            // Drawn at the fixed height 240 and following just the drum's x, so it sweeps sideways
            // while the drum itself circles.
            SpinDraw(s, r[1], 240, 1.5, 1.57, 0);
            SpinDraw(s, r[1], r[2], 1.0, 0.0, 1);
            SpinDraw(s, r[1], r[2], 1.0, 0.0, 1);
            // The age goes up inside the expression, so the first orbit uses age 2 and radius 38.
            // The radius then grows by 4 a frame, and the height is a third of the width.
            const int radius = 4 * ++r[0] + 30;
            r[1] = static_cast<int32_t>(radius * std::cos(DegreeAngle(r[3])) + 320);
            r[2] = static_cast<int32_t>(radius * std::sin(DegreeAngle(r[3])) / 3 + 240);
            r[3] += 8;
        });
        // The tint outlasts the loop and would colour whatever is drawn next, so it is set back to
        // white.
        SetDrawTint(255, 255, 255);
    }
    return EndSpellFrame(s, f, kCuesDrum, s.lastFrame);
}

}  // namespace

template <>
int CSpellOf<293>::Update(int f) {
    return DrawDrums(*this, f, 0);
}

template <>
int CSpellOf<294>::Update(int f) {
    // The colour goes with the stat raised in the row: 0 with DrumRaising(0), 6 with
    // DrumRaising(2) and 5 with DrumRaising(1). Change the two together.
    return DrawDrums(*this, f, 6);
}

template <>
int CSpellOf<295>::Update(int f) {
    return DrawDrums(*this, f, 5);
}

// ---- 296: blades closing on one foe from both sides, then the doom ----

namespace {

// Blades (age, x, y, dy, size in percent), splinters (age, x, y, scale in tenths, fade).
constexpr int kBladeBase = 500;

void SpawnBlades(const RecordPool& blades, int f, int ex) {
    // Waves come every 5 frames and alternate: 30 / 5 = 6 is even and falls from the top, 35 / 5 =
    // 7 is odd and rises from the bottom.
    const bool fromTop = (f / 5) % 2 == 0;
    for (int side : {1, -1}) {
        int32_t* r = blades.SpawnLowestFree();
        if (r == nullptr) return;
        // Each wave lands nearer the foe: 156 pixels to either side on frame 30, 36 on frame 60.
        // The size grows from 100 to 400 percent over the same time.
        r[1] = ex + side * (36 + 4 * (60 - f));
        r[2] = fromTop ? 0 : 480;
        r[3] = fromTop ? 48 : -48;
        r[4] = 100 + 50 * (f - 30) / 5;
    }
}

void DrawBlades(const CSpell& s, const RecordPool& blades) {
    blades.ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - 6 * r[0]);
        // The streak stays at mid-height and fades while the blade itself crosses the screen at
        // full light, 480 pixels in ten frames.
        SpinDraw(s, r[1], 240, r[4] / 100.0, 0.0, 4);
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], r[4] / 100.0, 1.57, 5);
        ++r[0];
        r[2] += r[3];
    });
}

void SpawnSplinter(CSpell& s, const RecordPool& splinters, int ex, int ey) {
    // The record number is needed as well as the record, because it sets the height below. The
    // base, stride and count must equal those of the splinters pool.
    const int j = FirstFreeRecord(s, 0, 5, 50);
    int32_t* r = splinters.At(j);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = ex + 200 - PickRandom(400);
    // Later records lie 15 pixels lower each, so the cloud fills from above the foe downwards:
    // record 0 falls 180 to 420 above ey, record 39 between 165 and 405 below it.
    r[2] = ey + 15 * j - 180 - PickRandom(240);
    r[3] = 5 + PickRandom(18);
    r[4] = 4 + PickRandom(8);
}

void DrawDoom(const CSpell& s, int f, int ex, int ey) {
    const int k = f - 90;
    BlendAdd(255 - 5 * k);
    // Shrinks from scale 36 to 0 on frame 150, the last one, though its light is used up by frame
    // 141.
    SpinDraw(s, ex, 240, 36 - 0.6 * k, 0.0, 0);
    BlendAdd(500 - 20 * k);
    for (double scale : {3 + 0.2 * k, 5 + 0.3 * k, 1.0 + k}) SpinDraw(s, ex, ey + 80, scale, 1.57, 3);
}

}  // namespace

template <>
int CSpellOf<296>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    const RecordPool blades(*this, kBladeBase, 5, 20);
    const RecordPool splinters(*this, 0, 5, 50);
    if (EveryNth(f, 30, 60, 5)) SpawnBlades(blades, f, ex);
    DrawBlades(*this, blades);
    if (FromFrame(f, 90)) DrawDoom(*this, f, ex, ey);
    if (InWindow(f, 90, 99)) {
        // Four over ten frames make 40 splinters for 50 records.
        for (int n = 0; n < 4; ++n) SpawnSplinter(*this, splinters, ex, ey);
    }
    splinters.ForEachLive([&](int, int32_t* r) {
        // The slowest fade, 4, has 3 left at age 63 and none at 64, so no splinter is cut off
        // while still bright.
        if (r[0] > 64) return;
        BlendAdd(255 - r[0] * r[4]);
        SpinDraw(*this, r[1], r[2], r[3] / 10.0, 0.0, 1);
        ++r[0];
    });
    if (InWindow(f, 90, 109)) WhiteFlash(*this, 120 - 6 * (f - 90));
    if (EveryNth(f, 30, 60, 5)) {
        for (int k = 0; k <= 4; ++k) PlayCue(*this, k);
    }
    if (f == 90) {
        PlayCue(*this, 5);
        PlayCue(*this, 6);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 297: old light streaming across every foe ----

namespace {

constexpr SoundCue kCues297[] = {{30, 0}, {30, 1}, {30, 3}};

}  // namespace

template <>
int CSpellOf<297>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 119)) {
        // One record a frame, 0 to 89, matching the 90 that DrawDropTrailWith walks from the same
        // base 0. Window, pool and that call must change together.
        int32_t* r = RecordPool(*this, 0, kDropStride, 90).At(f - 30);
        r[0] = 1;
        // Starts just beyond the left edge, so the drops enter the screen instead of appearing on
        // it.
        r[1] = -20;
        r[2] = PickRandom(480);
        r[3] = 20 + PickRandom(20);
        r[4] = PickRandom(24) - 12;
        r[5] = PickRandom(2) - 1;
    }
    DrawDropTrailWith(*this, 0, 90, 0, {.dropScale = 1.0, .dropGrow = 0.1, .trailScale = 0.6});
    if (InWindow(f, 30, 59)) WhiteFlash(*this, 240 - 8 * (f - 30));
    PlayCues(*this, f, kCues297);
    // Sound 2 repeats on every third frame, 30 times in all, which is why it is not in the cue
    // table.
    if (EveryNth(f, 30, 119, 3)) PlayCue(*this, 2);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 298: the end of ages, beams fanning out over the field ----

namespace {

struct Beam298 {
    int start, degrees;
};
// After the first upright beam they open in pairs, 7 frames apart and 15 degrees further to each
// side of 90. The cue table uses the same starts, so a changed start must be changed there too.
constexpr Beam298 kBeams298[9] = {{30, 90},  {37, 105}, {37, 75},  {44, 120}, {44, 60},
                                  {51, 135}, {51, 45},  {58, 150}, {58, 30}};
constexpr SoundCue kCues298[] = {{30, 0}, {30, 1}, {30, 2}, {30, 6}, {37, 1}, {37, 2},
                                 {44, 1}, {44, 2}, {51, 1}, {51, 2}, {58, 1}, {58, 2}};

// Rays (age, x, y, degrees, speed 60) fanning out from the centre: 90, 105, 75, 120, 60, ...
void SpawnRays(const RecordPool& rays, int count) {
    for (int i = 0; i < count; ++i) {
        int32_t* r = rays.SpawnLowestFree();
        if (r == nullptr) return;
        r[1] = 320;
        r[2] = 240;
        // Even numbers step down from 90 and odd ones up from 105, so an odd count leaves the fan
        // even on both sides of 90.
        r[3] = i % 2 == 0 ? 90 - 15 * (i / 2) : 105 + 15 * (i / 2);
        r[4] = 60;
    }
}

}  // namespace

template <>
int CSpellOf<298>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    for (const Beam298& b : kBeams298) {
        if (!FromFrame(f, b.start)) continue;
        // A beam lasts 51 frames before its light reaches zero, so the first fades out first and
        // the fan closes from the middle.
        BlendAdd(255 - 5 * (f - b.start));
        SpinDraw(*this, 320, 240, 1.0, DegreeAngle(b.degrees), 1);
    }
    const RecordPool rings(*this, 0, 6, 500);
    const bool ringFrame = EveryNth(f, 30, 90, 2);
    if (ringFrame) SpawnRingSpokes(rings, 12, 160, 30);
    DrawWideningRings(*this, rings, 0);
    const RecordPool rays(*this, 5000, 5, 500);
    // The fan widens with each volley: 1 ray on frame 30, 3 on 35, 5 on 40, up to 27 on 95. The 14
    // volleys make 196 rays, well below 500.
    if (EveryNth(f, 30, 95, 5)) SpawnRays(rays, 2 * (f - 30) / 5 + 1);
    rays.ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        SpinDraw(*this, r[1], r[2], 1.0, DegreeAngle(r[3]), 2);
        ++r[0];
        // The step is 60 pixels, so a ray heading sideways covers the 320 to the edge in about six
        // frames.
        PolarStep(r[1], r[2], r[3], r[4]);
    });
    if (FromFrame(f, 30)) {
        BlendAdd(255);
        SpinDraw(*this, 320, 240, 0.5 + 0.8 * (f - 30), 0.0, 3);
    }
    PlayCues(*this, f, kCues298);
    if (ringFrame) {
        // Sounds 3 to 5 sound on each frame with new rings; sound 6 plays once from the table.
        for (int k = 3; k <= 5; ++k) PlayCue(*this, k);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- The table ----

namespace {

// What the three drum skills share. The raised stat is left out, so it is added by DrumRaising.
constexpr SpellParams kDrumParams = {.targetSide = SpellSide::ownSide,
                                     .scope = SpellScope::all,
                                     .spCost = 80,
                                     .hitValue = 99999999,
                                     .hasAfterEffects = 1,
                                     .gaugeAfter = 3000};

constexpr SpellParams DrumRaising(int buffIndex) {
    // Works on a copy, so the shared values stay as they are for the other drums. The rows are
    // constexpr, so an index outside statMod stops the build instead of writing past the array.
    SpellParams p = kDrumParams;
    p.statMod[buffIndex] = 48;
    return p;
}

}  // namespace

std::span<const SkillRow> Skills281To298() {
    // Static, because the returned span points at these rows without owning them. The drawing code
    // picks graphs and sounds by their position here, so lists must keep their order: kPetalStrip
    // fills six places, 4 to 9, which puts the next two graphs of 283 at 10 and 11. Each lastFrame
    // also has to agree with the frame numbers in its Update. Ids 285 and 290 have no row. The
    // optional prepare step fills values that depend on the caster, as SpendEverySp does.
    static constexpr SkillRow kRows[] = {
        {.id = 281,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 32,
                    .magRate = 175,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 225,
                    .element = kElementNature,
                    .gaugeAfter = 6600},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell125_Graph1.png", "img/Spell_Spell49_Graph11.png",
                            "img/Spell_Spell49_Graph11.png", "img/Spell_Spell49_Graph3.png", kPetalStrip},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/fm000.wav"}},
         .make = MakeSkill<CSpellOf<281>>},
        {.id = 282,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 144,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 150,
                    .element = kElementNature,
                    .gaugeAfter = 1000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell33_Graph0.png", "img/Spell_Spell21_Graph4.png",
                            "img/Spell_Spell125_Graph1.png", "img/Spell_Spell49_Graph3.png", kPetalStrip},
                 .sounds = {"wav/00.wav", "wav/01.wav", "wav/tm2_power001.wav", "wav/風04.wav",
                            "wav/Kestrune-属性-水05.wav"}},
         .make = MakeSkill<CSpellOf<282>>},
        {.id = 283,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 96,
                    .magRate = 300,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 125,
                    .hitValue = 125,
                    .element = kElementNature,
                    .gaugeAfter = 2400},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell143_Graph0.png", "img/Spell_Spell49_Graph11.png",
                            "img/Spell_Spell49_Graph11.png", "img/Spell_Spell49_Graph3.png", kPetalStrip,
                            "img/Spell_Spell362_Graph0.png", "img/Spell_Spell49_Graph0.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/tm2_laser000.wav", "wav/hit_p09.wav",
                            "wav/バン.wav", "wav/tm2_sonic005.wav", "wav/風04.wav"}},
         .make = MakeSkill<CSpellOf<283>>},
        {.id = 284,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 550,
                    .mndRate = 50,
                    .attackScale = 100,
                    .hitValue = 125,
                    .element = kElementMystic,
                    .gaugeAfter = 0},
         .lastFrame = 160,
         .art = {.graphs = {"img/Spell_Spell9_Graph0.png", "img/Spell_Spell9_Graph1.png",
                            "img/Spell_Spell9_Graph2.png", "img/Spell_Spell19_Graph13.png",
                            "img/Spell_Spell9_Graph4.png", "img/Spell_Spell9_Graph5.png",
                            "img/Spell_Spell9_Graph6.png", "img/Spell_Spell9_Graph7.png",
                            "img/Spell_Spell9_Graph8.png"},
                 .sounds = {"wav/warp02.wav", "wav/tm2_power000.wav", "wav/風04.wav", "wav/Zavrel.wav",
                            "wav/gun11.wav", "wav/Kestrune-マジカル27.wav"}},
         .make = MakeSkill<CSpellOf<284>>,
         .prepare = SpendEverySp},
        {.id = 286,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 24,
                    .atkRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 125,
                    .gaugeAfter = 6800},
         .lastFrame = 70,
         .art = {.graphs = {"img/Spell_Spell330_Graph2.png", "img/Spell_Spell330_Graph3.png",
                            "img/Spell_Spell382_Graph3.png"},
                 .sounds = {"wav/Kestrune-属性-闇01.wav", "wav/tm2_slash003.wav", "wav/warp02.wav",
                            "wav/tm2_sonic005.wav"}},
         .make = MakeSkill<CSpellOf<286>>},
        {.id = 287,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 80,
                    .atkRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 150,
                    .hasAfterEffects = 1,
                    .paralysis = 70,
                    .element = kElementNature,
                    .gaugeAfter = 2500},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell372_Graph0.png", "img/Spell_Spell81_Graph3.png"},
                 .sounds = {"wav/Kestrune-属性-闇01.wav", "wav/Kestrune-属性-闇02.wav", "wav/noise15.wav"}},
         .make = MakeSkill<CSpellOf<287>>,
         .prepare = PoisonByMemberLevel<70>},
        {.id = 288,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 80,
                    .atkRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 150,
                    .hasAfterEffects = 1,
                    .paralysis = 20,
                    .gaugeAfter = 3500},
         .lastFrame = 150,
         .art = {.graphs = {"img2/Spell_Spell288_Graph0.png", "img/Spell_Spell93_Graph0.png",
                            "img/Spell_Spell34_Graph0.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/noise15.wav", "wav/Kestrune-属性-闇01.wav",
                            "wav/power37.wav", "wav/warp01.wav"}},
         .make = MakeSkill<CSpellOf<288>>},
        {.id = 289,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .spCost = 40,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .poison = -1,
                    .paralysis = -1,
                    .silence = -1,
                    .gaugeAfter = 6500},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/tm2_sonic004.wav"}},
         .make = MakeSkill<CSpellOf<289>>},
        {.id = 291,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 52,
                    .atkRate = 185,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 185,
                    .hitValue = 140,
                    .gaugeAfter = 4000},
         .lastFrame = 110,
         .art = {.graphs = {"img2/Spell_Spell291_Graph0.png", "img/Spell_Spell377_Graph1.png",
                            "img/Spell_Spell12_Graph0.png"},
                 .sounds = {"wav/Kestrune-属性-闇03.wav", "wav/Kestrune-属性-炎05.wav",
                            "wav/Kestrune-マジカル15.wav", "wav/Kestrune-マジカル02.wav"}},
         .make = MakeSkill<CSpellOf<291>>},
        {.id = 292,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 52,
                    .atkRate = 185,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 185,
                    .hitValue = 140,
                    .gaugeAfter = 4000},
         .lastFrame = 110,
         .art = {.graphs = {"img2/Spell_Spell292_Graph0.png", "img/Spell_Spell376_Graph1.png",
                            "img/Spell_Spell22_Graph0.png"},
                 .sounds = {"wav/00.wav", "wav/Kestrune-属性-炎05.wav", "wav/Kestrune-マジカル15.wav",
                            "wav/Kestrune-マジカル02.wav"}},
         .make = MakeSkill<CSpellOf<292>>},
        {.id = 293,
         .params = DrumRaising(0),
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell342_Graph0.png", "img/Spell_Spell243_Graph0.png"},
                 .sounds = {"wav/01.wav", "wav/00.wav", "wav/Kestrune-マジカル10.wav",
                            "wav/Kestrune-属性-炎06.wav"}},
         .make = MakeSkill<CSpellOf<293>>},
        {.id = 294,
         .params = DrumRaising(2),
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell342_Graph0.png", "img/Spell_Spell243_Graph0.png"},
                 .sounds = {"wav/01.wav", "wav/00.wav", "wav/Kestrune-マジカル10.wav",
                            "wav/Kestrune-属性-闇02.wav"}},
         .make = MakeSkill<CSpellOf<294>>},
        {.id = 295,
         .params = DrumRaising(1),
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell342_Graph0.png", "img/Spell_Spell243_Graph0.png"},
                 .sounds = {"wav/01.wav", "wav/00.wav", "wav/Kestrune-マジカル10.wav",
                            "wav/Kestrune-属性-水13.wav"}},
         .make = MakeSkill<CSpellOf<295>>},
        {.id = 296,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 120,
                    .atkRate = 666,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 99999999,
                    .gaugeAfter = 1500},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell125_Graph1.png",
                            "img/Spell_Spell81_Graph3.png", "img/Spell_Spell330_Graph3.png",
                            "img/Spell_Spell382_Graph3.png", "img/Spell_Spell330_Graph2.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/tm2_laser000.wav",
                            "wav/tm2_laser002.wav", "wav/tm2_sonic001.wav", "wav/tm2_metalhit001.wav",
                            "wav/Zavrel.wav"}},
         .make = MakeSkill<CSpellOf<296>>},
        {.id = 297,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 100,
                    .magRate = 130,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 150,
                    .hasAfterEffects = 1,
                    .paralysis = 30,
                    .deathChance = 40,
                    .statMod = {-20, -20, -20, -20, -20, -20, 0, 0, 0, 0, 0, 0},
                    .element = kElementSpirit,
                    .gaugeAfter = 1400},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell49_Graph1.png",
                            "img/Spell_Spell49_Graph0.png", "img/Spell_Spell81_Graph3.png"},
                 .sounds = {"wav/Kestrune-属性-闇01.wav", "wav/Kestrune-属性-闇03.wav", "wav/power34.wav",
                            "wav/Kestrune-属性-炎05.wav"}},
         .make = MakeSkill<CSpellOf<297>>,
         .prepare = PoisonByMemberLevel<40>},
        {.id = 298,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 240,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 160,
                    .gaugeAfter = 4000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell381_Graph2.png",
                            "img/Spell_Spell380_Graph1.png", "img/Spell_Spell10_Graph0.png"},
                 .sounds = {"wav/Kestrune-マジカル15.wav", "wav/tm2_laser000.wav", "wav/tm2_slash003.wav",
                            "wav/warp01.wav", "wav/01.wav", "wav/warp02.wav", "wav/Kestrune-属性-水07.wav"}},
         .make = MakeSkill<CSpellOf<298>>},
    };
    // The array turns into a span of its full length, so a new row is counted without any other
    // change.
    return kRows;
}
