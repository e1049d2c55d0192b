// Skills 60 to 69: Rook's venom and arrows (61 to 63) and Bram's fists (66 to 69). There is no skill 60,
// 64 or 65.

#include <cmath>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// Step of a moving record: x, y along its heading by its speed, then the heading turns.
void StepRecord(int32_t& x, int32_t& y, int32_t& heading, int speed, int turn) {
    // The heading is in degrees (drawing multiplies it by kDegree) and is not wrapped to 0..359.
    // The move uses the old heading, so the turn first shows in the next step.
    PolarStep(x, y, heading, speed);
    heading += turn;
}

// ---- The motes of 62 and 63: a random start, a curving flight, then a burst ----

// Mote records: age, x, y, heading, speed, turn, life, size.
constexpr int kMoteStride = 8;

// Fills one slot; age 1 puts it in use, and all eight fields are overwritten, so a reused slot
// keeps nothing of its old mote. A null record, from an index outside the table, spawns nothing.
void SpawnMote(int32_t* r, int life) {
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = PickRandom(640);
    r[2] = PickRandom(400);
    r[3] = PickRandom(360);
    r[4] = PickRandom(5) + 5;
    r[5] = PickRandom(5) + 2;
    // PickRandom(1) has to be able to give both 0 and 1 for this coin toss, which makes some motes
    // curve one way and some the other.
    if (PickRandom(1) == 1) r[5] = -r[5];
    r[6] = life;
    r[7] = PickRandom(6) + 3;
}

// Flight while age < life, drawn with `flightGraph` at size / divisor; then, in the same visit, the
// burst of age - life in 0..14.
template <typename Burst>
void DrawMote(const CSpell& s, int32_t* r, int flightGraph, double divisor, Burst burst) {
    // Copied up front because the burst callback takes the size along with the position and the
    // burst's own age.
    const int size = r[7];
    // With a life of 30, the visit at age 29 draws the last flight step, moves the mote and raises
    // the age to 30.
    if (r[0] < r[6]) {
        BlendAdd(7 * r[0]);
        SpinDraw(s, r[1], r[2], size / divisor, r[3] * kDegree, flightGraph);
        r[0] += 1;
        StepRecord(r[1], r[2], r[3], r[4], r[5]);
    }
    // Tests the age just raised above, so there is no blank frame between flight and burst. For
    // life 30 that visit also draws burst step 0 and leaves age 31. After step 14 the age is life
    // + 15, neither branch matches, and the record stays idle.
    if (r[0] >= r[6] && r[0] < r[6] + 15) {
        burst(r[1], r[2] + 8, r[0] - r[6], size);
        r[0] += 1;
    }
}

}  // namespace

// ---- 61: four runners leave poison marks around one foe ----

namespace {

// Runner records: age, x, y, heading, speed, turn. Trail records: age, x, y.
RecordPool Runners61(CSpell& s) {
    // The arguments are the first int in the spell's record area, the ints per record and the
    // number of records. Runners take ints 0 to 23, clear of the trail that starts at 100.
    return RecordPool(s, 0, 6, 4);
}
// Takes ints 100 to 399. The highest slot DrawRunner61 asks for is 63, so all its marks fit.
RecordPool Trail61(CSpell& s) {
    return RecordPool(s, 100, 3, 100);
}

// Ages 1 to 29 show a still mark; ages 30 to 44 show its burst, 8 px lower, as b runs from 0 to
// 14. Beyond 44 the early return also stops the ageing, so a spent mark stays spent.
void DrawTrail61(const CSpell& s, int32_t* r) {
    const int a = r[0];
    if (a > 44) return;
    if (a <= 29) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 1.0, 0.0, 1);
    }
    if (a >= 30) {
        const int b = a - 30;
        const int y = r[2] + 8;
        BlendAdd(600 - 40 * b);
        SpinDraw(s, r[1], y, 0.2 + 0.06 * b, 0.1 * b, 2);
        BlendAdd(600 - 50 * b);
        SpinDraw(s, r[1], y, 0.15 + 0.08 * b, -0.1 * b, 2);
        BlendAdd(600 - 40 * b);
        SpinDraw(s, r[1], y, 0.15 + 0.1 * b, 0.0, 3);
    }
    r[0] = a + 1;
}

// Draws ages 1 to 60, then leaves the record frozen at 61. The brightness argument falls from 590
// to 0 over that run.
void DrawRunner61(CSpell& s, int i, int32_t* r) {
    if (r[0] > 60) return;
    BlendAdd(600 - 10 * r[0]);
    SpinDraw(s, r[1], r[2], 1.0, r[3] * kDegree, 0);
    r[0] += 1;
    StepRecord(r[1], r[2], r[3], r[4], r[5]);
    // The age has just been raised, so marks fall at ages 4, 8, ... 60: fifteen for each runner,
    // placed where the runner now stands.
    if (r[0] % 4 != 0) return;
    // A multiple of 4 plus a runner number of 0 to 3 gives each mark its own slot. Runner 2 at age
    // 8 writes slot 10. A fifth runner, or a shorter interval between marks, would make runners
    // overwrite each other's marks.
    int32_t* mark = Trail61(s).At(r[0] + i);
    if (mark == nullptr) return;
    mark[0] = 1;
    mark[1] = r[1];
    mark[2] = r[2];
}

void PlayCues61(const CSpell& s, int f) {
    if (f == 30) {
        PlayCue(s, 0);
        PlayCue(s, 1);
    }
    if (f == 50) PlayCue(s, 2);
    // The offset from 30 decides the beat, so the first hit in this window is frame 54, not 50,
    // and the last is 120.
    if (InWindow(f, 50, 120) && (f - 30) % 6 == 0) PlayCue(s, 3);
}

}  // namespace

// Frame 30 sets up four runners at the target, the runners then lay the marks, and each mark
// bursts on its own clock. The last mark is laid on frame 88, bursts from 118 and is done on 132,
// inside the 140 frames. Longer runs or later starts would eat into that margin.
template <>
int CSpellOf<61>::Update(int f) {
    DrawVeil(*this, f, 130);
    if (f == 30) {
        for (int i = 0; i < 4; ++i) {
            // No null check is needed here because the loop count equals the pool's four records.
            int32_t* r = Runners61(*this).At(i);
            r[0] = 1;
            r[1] = EnemyTargetX(*this);
            r[2] = EnemyTargetY(*this);
            r[3] = PickRandom(360);
            r[4] = 10;
            r[5] = PickRandom(6) + 4;
            if (PickRandom(1) == 1) r[5] = -r[5];
        }
    }
    // Marks are drawn before the runners move, so a mark laid in this frame is first drawn, at age
    // 1, in the next one.
    Trail61(*this).ForEachLive([&](int, int32_t* r) { DrawTrail61(*this, r); });
    Runners61(*this).ForEachLive([&](int i, int32_t* r) { DrawRunner61(*this, i, r); });
    if (InWindow(f, 30, 39)) WhiteFlash(*this, 100 - 10 * (f - 30));
    PlayCues61(*this, f);
    // The drawing above leaves an additive blend set; resetting it keeps that from leaking into
    // whatever is drawn after the spell.
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 62: wandering motes poison every foe ----

template <>
int CSpellOf<62>::Update(int f) {
    DrawVeil(*this, f, 130);
    // Two counter-rotating copies shrink to scales 0.08 and 0.16 on frame 89. One frame more would
    // bring both to exactly 0, and later ones below it, so the window and the rates belong
    // together.
    if (InWindow(f, 30, 89)) {
        BlendAdd(3 * (f - 30));
        SpinDraw(*this, 320, 180, 4.8 - 0.08 * (f - 30), 0.1 * f, 3);
        SpinDraw(*this, 320, 180, 9.6 - 0.16 * (f - 30), -0.1 * f, 3);
    }
    // One mote a frame over the 60 frames of 30 to 89 fills the 60 slots exactly; widening the
    // spawn window needs a larger pool.
    const RecordPool motes(*this, 0, kMoteStride, 60);
    // Life in whole frames: 60 for the first mote, 30 for the last.
    if (InWindow(f, 30, 89)) SpawnMote(motes.At(f - 30), (90 - f) / 2 + 30);
    // Because life drops by one every second frame, the bursts are spread out: the mote of frame
    // 30 starts bursting on 88, the mote of frame 89 on 117, and that last burst ends on 131. The
    // burst's scale grows with the mote's size: size 9 at step 14 gives 0.08 * 14 * 9 / 3 + 0.15 =
    // 3.51 for the two larger copies.
    motes.ForEachLive([&](int, int32_t* r) {
        DrawMote(*this, r, 0, 10.0, [&](int x, int y, int b, int size) {
            BlendAdd(600 - 40 * b);
            SpinDraw(*this, x, y, (0.06 * b * size) / 3 + 0.2, 0.1 * b, 1);
            BlendAdd(600 - 50 * b);
            SpinDraw(*this, x, y, (0.08 * b * size) / 3 + 0.15, -0.1 * b, 1);
            BlendAdd(200 - 12 * b);
            SpinDraw(*this, x, y, (0.08 * b * size) / 3 + 0.15, 0.0, 2);
        });
    });
    if (InWindow(f, 90, 109)) WhiteFlash(*this, 255 - 12 * (f - 90));
    if (f == 30) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
    }
    if (EveryNth(f, 90, 130, 3)) {
        PlayCue(*this, 2);
        PlayCue(*this, 3);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 63: motes and wheels of arrows over every foe ----

namespace {

// Blade records: age, phase (hundredths of a radian), side.
RecordPool Blades63(CSpell& s) {
    // Starts at int 1000 because the 100 mote slots of eight ints take 0 to 799.
    return RecordPool(s, 1000, 3, 1000);
}

// A wheel of six blades every fourth frame from 70. The window has no end of its own; a call past the
// last frame finds no record past the table and spawns nothing there.
void SpawnWheel63(CSpell& s, int f) {
    // The lower bound must be tested as well: (f - 70) % 4 is also 0 for earlier frames such as
    // 66, which would give a negative wheel number.
    if (f < 70 || (f - 70) % 4 != 0) return;
    const int n = (f - 70) / 4;
    for (int i = 0; i < 6; ++i) {
        // Each wheel owns a span of 24 slots and fills the first six. The wheel of frame 74 (n =
        // 1) uses slots 24 to 29; the others stay empty.
        int32_t* r = Blades63(s).At(24 * n + i);
        if (r == nullptr) return;
        r[0] = 1;
        // Blades sit 1.04 radians apart, close to a sixth of a turn, and each new wheel starts
        // 0.08 radians further on. At frame 74 blade 1 gets 104 + 148 - 140 = 112, or 1.12
        // radians.
        r[1] = 104 * i + 2 * f - 140;
        // Even and odd blades take opposite sides, which DrawBlade63 uses both for the direction
        // of turning and as the last drawing argument.
        r[2] = i % 2;
    }
}

// The angle and the pivot offset are worked out afresh from the age, while the stored phase never
// changes. There is no age limit: a blade keeps moving outward, 6 px of offset a frame from 106,
// for as long as the spell is updated.
void DrawBlade63(const CSpell& s, int32_t* r) {
    const int a = r[0];
    const double turn = r[2] == 0 ? 0.06 * a : -0.06 * a;
    BlendAdd(255);
    PivotSpinDraw(s, 320, 240, 6 * a + 100, 6 * a + 100, 0.5 + 0.01 * a, r[1] / 100.0 + turn, r[2]);
    r[0] = a + 1;
}

}  // namespace

template <>
int CSpellOf<63>::Update(int f) {
    DrawVeil(*this, f, 130);
    // The spawn window below fills slots 0 to 69 of these 100.
    const RecordPool motes(*this, 0, kMoteStride, 100);
    if (InWindow(f, 30, 99)) SpawnMote(motes.At(f - 30), 30);
    // Every mote here lives 30 frames, so bursts follow their spawns at a steady 28 frames, the
    // first on frame 58, just ahead of the flash at 60.
    motes.ForEachLive([&](int, int32_t* r) {
        DrawMote(*this, r, 2, 5.0, [&](int x, int y, int b, int size) {
            BlendAdd(200 - 12 * b);
            SpinDraw(*this, x, y, (0.08 * b * size) / 3 + 0.15, 0.0, 3);
        });
    });
    SpawnWheel63(*this, f);
    Blades63(*this).ForEachLive([&](int, int32_t* r) { DrawBlade63(*this, r); });
    if (InWindow(f, 60, 79)) WhiteFlash(*this, 255 - 12 * (f - 60));
    if (f == 30) PlayCue(*this, 0);
    if (f == 60) {
        PlayCue(*this, 1);
        PlayCue(*this, 2);
    }
    if (EveryNth(f, 60, 139, 3)) PlayCue(*this, 3);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- Bram's shared pieces ----

namespace {

// Converge(g, F): two copies of graph g shrinking onto the target.
void DrawConverge(const CSpell& s, int ex, int ey, int f, int first, int index) {
    // Meant for eight frames, k = 0 to 7: the scales end at 0.05 and 0.1, and at k = 8 both would
    // be negative. Callers must keep their windows to that length.
    const int k = f - first;
    BlendAdd(15 * k);
    SpinDraw(s, ex, ey, 2.5 - 0.35 * k, 0.0, index);
    SpinDraw(s, ex, ey, 5 - 0.7 * k, 3.14, index);
}

// Spokes(g, F, c): nine copies of graph g turning slowly at the target, in two fading sets.
struct SpokeTurn {
    // Starting angle in radians, and radians added per frame; the sign of the rate gives the
    // direction.
    double start, rate;
};
constexpr SpokeTurn kSpokesA[4] = {{1.8, -0.02}, {0.9, -0.05}, {1.2, 0.04}, {4.1, -0.03}};
constexpr SpokeTurn kSpokesB[5] = {{1.4, 0.02}, {3.8, 0.03}, {5.8, -0.02}, {5.1, 0.02}, {0.3, -0.03}};

// The first set always loses 8 a frame, so its argument drops below zero at d = 32. The second
// loses `fade`: with 12 it is below zero from d = 22, with 6 from d = 43. Angles come from d
// alone, so nothing is stored between frames.
void DrawSpokes(const CSpell& s, int ex, int ey, int f, int first, int fade, int index) {
    const int d = f - first;
    BlendAdd(255 - 8 * d);
    for (const SpokeTurn& t : kSpokesA) SpinDraw(s, ex, ey, 1.0, t.start + t.rate * d, index);
    BlendAdd(255 - fade * d);
    for (const SpokeTurn& t : kSpokesB) SpinDraw(s, ex, ey, 1.0, t.start + t.rate * d, index);
}

}  // namespace

// ---- 66: four loops through one foe ----

namespace {

RecordPool Runners66(CSpell& s) {
    return RecordPool(s, 0, 6, 4);
}
// Takes ints 100 to 699, after the four runners in 0 to 23. Slots up to 55 are used by
// DrawRunner66.
RecordPool Trail66(CSpell& s) {
    return RecordPool(s, 100, 3, 200);
}

// A mark shows plainly until frame 70 switches it to its burst (drawn that frame with scale 0).
void DrawMark66(const CSpell& s, int f, int32_t* r) {
    // The two branches run in one visit on frame 70: the mark is drawn plain, its age jumps to
    // 100, and the burst starts at once. All marks must be laid before that frame; one laid later
    // would never be switched and would go idle at age 80.
    if (r[0] <= 79) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 1.0, 0.0, 1);
        r[0] += 1;
        if (f == 70) r[0] = 100;
    }
    if (r[0] >= 100 && r[0] <= 129) {
        const int b = r[0] - 100;
        BlendAdd(255 - 10 * b);
        SpinDraw(s, r[1], r[2], 0.18 * b, 0.0, 3);
        r[0] += 1;
    }
}

void DrawRunner66(CSpell& s, int i, int32_t* r) {
    // Ages 1 to 38 are drawn, on frames 30 to 67. At 10 degrees a step, 36 steps close the circle
    // through the target and two more overlap its start. With steps of 30 px the loop is about 344
    // px across.
    if (r[0] > 38) return;
    BlendAdd(600 - 10 * r[0]);
    SpinDraw(s, r[1], r[2], 1.0, r[3] * kDegree, 0);
    r[0] += 1;
    StepRecord(r[1], r[2], r[3], r[4], r[5]);
    if (r[0] % 3 != 0) return;
    // Marks fall at ages 3, 6, ... 39, thirteen for each runner. Dividing by 3 and multiplying by
    // 4 leaves room for the four runner numbers: runner 1 at age 6 writes slot 9.
    int32_t* mark = Trail66(s).At(4 * (r[0] / 3) + i);
    if (mark == nullptr) return;
    mark[0] = 1;
    mark[1] = r[1];
    mark[2] = r[2];
}

constexpr SoundCue kCues66[] = {{30, 0}, {30, 1}, {30, 2}, {70, 3}, {70, 4}};

}  // namespace

// The table row supplies the point through `at`, so the timeline itself knows nothing of whose
// side it plays on. The runners leave the point at frame 30 in four directions a quarter turn
// apart, the collapse gathers from 54, and marks, spokes, flash and cues all meet on frame 70.
// Moving that beat means changing it here, in DrawMark66 and in the cue table.
void DrawFourLoops(CSpell& s, int f, const SkillRow& row) {
    const SpellPoint at = SpotPoint(s, row.at);
    const int ex = at.x;
    const int ey = at.y;
    DrawVeil(s, f, 100);
    if (f == 30) {
        for (int i = 0; i < 4; ++i) {
            int32_t* r = Runners66(s).At(i);
            r[0] = 1;
            r[1] = ex;
            r[2] = ey;
            r[3] = 90 * i;
            r[4] = 30;
            r[5] = 10;
        }
    }
    // Marks come before runners, so one laid in this frame waits for the next to be drawn.
    Trail66(s).ForEachLive([&](int, int32_t* r) { DrawMark66(s, f, r); });
    Runners66(s).ForEachLive([&](int i, int32_t* r) { DrawRunner66(s, i, r); });
    if (InWindow(f, 54, 69)) DrawCollapse(s, ex, ey, f, 54, 4);
    if (FromFrame(f, 70)) DrawSpokes(s, ex, ey, f, 70, 12, 2);
    if (InWindow(f, 70, 89)) WhiteFlash(s, 255 - 12 * (f - 70));
    PlayCues(s, f, kCues66);
    BlendNone();
}

// ---- 67: a spinning nerve mark on one foe ----

namespace {

constexpr SoundCue kCues67[] = {{30, 0}, {60, 1}, {130, 2}};

// One of the two flat ellipses: its horizontal factor grows from `start` by `grow` a frame to 119, then
// shrinks by 0.01 (f - 120)^2 from `peak` while its vertical factor keeps growing. The factors are
// worked out in double and handed to the matrices as floats.
void DrawEllipse67(const CSpell& s, int f, int ex, int ey, double start, double grow, double peak,
                   float spin) {
    double sx;
    double sy;
    // The growth reaches 0.4 + 0.005 * 90 = 0.85 at frame 120, just where the first ellipse's
    // `peak` takes over. The second would reach 1.43 and goes on from 1.4, a barely visible step.
    // Changing start, grow or the switch frame means recomputing `peak`.
    if (f <= 119) {
        sx = start + grow * (f - 30);
        sy = 0.33 * sx;
    } else {
        // Squaring makes the collapse start gently and then speed up. For a peak of 0.85 and g =
        // 5, sx is 0.60 while sy is 0.33 * 1.10 = 0.363, so the shape narrows as it gets taller.
        const int g = f - 120;
        sx = peak - 0.01 * (g * g);
        sy = 0.33 * (peak + 0.01 * (g * g));
    }
    const float theta = spin * static_cast<float>(f);
    DrawWarpedQuadBlended(s, 120.0f, static_cast<float>(ex), static_cast<float>(ey), theta,
                          static_cast<float>(sx), static_cast<float>(sy), 0, kBlendAdd, 8 * f - 240);
}

}  // namespace

// The central mark, a large copy closing in and two ellipses turning opposite ways share one
// brightness ramp, 8 f - 240, which starts at 0 on frame 30. All of it is computed from the frame
// number, with no records.
void DrawNerveMark(CSpell& s, int f, const SkillRow& row) {
    const SpellPoint at = SpotPoint(s, row.at);
    const int ex = at.x;
    const int ey = at.y;
    DrawVeil(s, f, 150);
    if (FromFrame(f, 30)) {
        BlendAdd(8 * f - 240);
        if (f <= 119) {
            SpinDraw(s, ex, ey, 0.4 + 0.005 * (f - 30), 0.1 * f, 0);
        } else {
            // Same curve as the first ellipse, so the mark and that ellipse swell and collapse
            // together.
            SpinDraw(s, ex, ey, 0.85 - 0.01 * ((f - 120) * (f - 120)), 0.1 * f, 0);
        }
    }
    if (FromFrame(f, 100)) {
        BlendAdd(8 * f - 240);
        // Shrinks from 12 at frame 100 to exactly 0 at 130, the frame on which the flash and the
        // last cue come in.
        SpinDraw(s, ex, ey, 12 - 0.4 * (f - 100), 0.1 * f, 0);
    }
    if (FromFrame(f, 30)) {
        DrawEllipse67(s, f, ex, ey, 0.4, 0.005, 0.85, 0.1f);
        DrawEllipse67(s, f, ex, ey, 0.8, 0.007, 1.4, -0.1f);
    }
    if (InWindow(f, 130, 159)) WhiteFlash(s, 1280 - 8 * f);
    PlayCues(s, f, kCues67);
    BlendNone();
}

// ---- 68: leaves and wind streaks over every foe ----

namespace {

// Leaf records: age, x, y, vx, vy, ax, rise, size. Streak records: age, x, y, speed, side.
RecordPool Leaves68(CSpell& s) {
    // Four leaves a frame for 90 frames use these 360 slots exactly, ints 0 to 2879; the streaks
    // begin at 4000.
    return RecordPool(s, 0, 8, 360);
}
// Eight streaks a frame for 90 frames use all 720 slots.
RecordPool Streaks68(CSpell& s) {
    return RecordPool(s, 4000, 5, 720);
}

// The two sides move differently. A left leaf gains speed both to the right and downward, since
// its `rise` is negative. A right leaf loses 3 px of fall a frame: starting at 25 it falls 25 + 22
// + ... + 1 = 117 px, from y = -100 to 17, and then climbs away again.
void SpawnLeaf68(int32_t* r, bool left) {
    if (r == nullptr) return;
    r[0] = 1;
    r[2] = -100;
    if (left) {
        r[1] = PickRandom(300) - 200;
        r[3] = PickRandom(10);
        r[4] = PickRandom(15) + 25;
        r[5] = PickRandom(2) + 1;
        r[6] = -1 - PickRandom(2);
    } else {
        r[1] = 840 - PickRandom(300);
        r[3] = -PickRandom(10);
        r[4] = PickRandom(15) + 25;
        r[5] = -1 - PickRandom(2);
        r[6] = 3;
    }
    r[7] = PickRandom(5);
}

void SpawnStreak68(int32_t* r, bool fromLeft) {
    if (r == nullptr) return;
    r[0] = 1;
    r[2] = -100;
    // Streaks travel at 45 degrees from above the screen, so the start range reaches 500 px beyond
    // the side they come from; 1140 is 640 + 500, the mirror image of -500.
    r[1] = fromLeft ? PickRandom(800) - 500 : 1140 - PickRandom(800);
    r[3] = PickRandom(10) + 20;
    r[4] = fromLeft ? 0 : 1;
}

// The record keeps its starting point, and the position is age times speed along both axes. The
// angles are close to a quarter and three quarters of pi, matching the two diagonals. Streaks have
// no last age.
void DrawStreak68(const CSpell& s, int32_t* r) {
    const int run = r[0] * r[3];
    BlendAdd(255);
    if (r[4] == 0) {
        SpinDraw(s, r[1] + run, r[2] + run, 1.0, 0.785375, 1);
    } else {
        SpinDraw(s, r[1] - run, r[2] + run, 1.0, 2.356125, 1);
    }
    r[0] += 1;
}

// Unlike a streak, a leaf's own position and velocity are changed. It moves by the current
// velocity before that velocity is updated, so the spawn values are used unaltered for the first
// step.
void DrawLeaf68(const CSpell& s, int32_t* r) {
    const int a = r[0];
    BlendAdd(20 * a);
    SpinDraw(s, r[1], r[2], (r[7] / 100.0) * a + 0.5, 0.0, 0);
    r[0] = a + 1;
    r[1] += r[3];
    r[2] += r[4];
    r[3] += r[5];
    r[4] -= r[6];
}

}  // namespace

template <>
int CSpellOf<68>::Update(int f) {
    DrawVeil(*this, f, 150);
    if (InWindow(f, 30, 119)) {
        // Even numbers come from the left and odd from the right, giving two leaves a side each
        // frame. The slot formula never repeats inside the window.
        for (int i = 0; i < 4; ++i) SpawnLeaf68(Leaves68(*this).At(4 * (f - 30) + i), i % 2 == 0);
        for (int j = 0; j < 8; ++j) SpawnStreak68(Streaks68(*this).At(8 * (f - 30) + j), j % 2 == 0);
    }
    Streaks68(*this).ForEachLive([&](int, int32_t* r) { DrawStreak68(*this, r); });
    Leaves68(*this).ForEachLive([&](int, int32_t* r) { DrawLeaf68(*this, r); });
    if (InWindow(f, 130, 159)) WhiteFlash(*this, 1280 - 8 * f);
    if (f == 30) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
    }
    if (EveryNth(f, 45, 139, 3)) PlayCue(*this, 2);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 69: splinters burst and return, then a blast ----

namespace {

// Splinter records: age, x, y, heading. A wave of 200 scattered round the target.
void SpawnWave69(const RecordPool& wave, int ex, int ey) {
    // Writes 200 records with no null check, so the pool passed in must hold at least that many;
    // both callers' pools do.
    for (int v = 0; v < 200; ++v) {
        int32_t* r = wave.At(v);
        r[0] = 1;
        r[1] = ex + PickRandom(80) - 40;
        r[2] = ey + PickRandom(80) - 40;
        r[3] = PickRandom(359);
    }
}

// A wave flies out (a first jump, then 18, 17, ... 1 px), rests and is pulled back from `pullFrom`.
struct Wave69 {
    // `lastAge` is the last age drawn, `firstJump` the px moved at age 1, and `pullFrom` the age
    // at which the return begins.
    int lastAge, firstJump, pullFrom;
    bool halvedPull;  // the first wave is pulled by (a - 60) / 2, a whole-number halving
    int graph;
};

// Outward the first wave goes 10 + (18 + ... + 1) = 181 px and the second 100 + 171 = 271 px, give
// or take rounding. The return grows each step: the first is pulled about 210 px, a little past
// its start, the second 190 px, stopping short of it. The heading never changes; the pull is a
// negative step along it.
void DrawWave69(const CSpell& s, const RecordPool& wave, const Wave69& w) {
    wave.ForEachLive(200, [&](int, int32_t* r) {
        const int a = r[0];
        if (a > w.lastAge) return;
        if (a == 1) PolarStep(r[1], r[2], r[3], w.firstJump);
        if (a >= 2 && a <= 19) PolarStep(r[1], r[2], r[3], 20 - a);
        if (a >= w.pullFrom) {
            const int pull = w.halvedPull ? (a - w.pullFrom) / 2 : a - w.pullFrom;
            PolarStep(r[1], r[2], r[3], -pull);
        }
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 1.0, 0.0, w.graph);
        r[0] = a + 1;
    });
}

// Born on frame 38, this wave is last drawn at age 89 on frame 126.
constexpr Wave69 kFirstWave69 = {
    .lastAge = 89, .firstJump = 10, .pullFrom = 60, .halvedPull = true, .graph = 0};
// Born on frame 68, it is last drawn at age 59, also on frame 126, so both waves are gone just
// before the blast at 128.
constexpr Wave69 kSecondWave69 = {
    .lastAge = 59, .firstJump = 100, .pullFrom = 40, .halvedPull = false, .graph = 1};

// A ring blast of graph g from `first` for 30 frames: one fast ring, then two slower ones under a second
// blend.
struct Blast69 {
    // `grow1` to `grow3` are scale gained per frame by each ring; `base3` is the third ring's
    // starting scale, the other two starting at 1 and 0.5.
    int first, graph;
    double grow1, grow2, grow3, base3;
    bool lateFade;  // the third blast's slower rings fade by 1279 - 8 f instead of 255 - 15 g
};
// The starts 38, 68 and 128 match the two wave spawns and the ember spray, so a change of beat
// must be made in both places.
constexpr Blast69 kBlasts69[3] = {{38, 4, 1.0, 0.2, 0.3, 0.6, false},
                                  {68, 5, 1.2, 0.3, 0.45, 0.7, false},
                                  {128, 4, 1.0, 0.5, 0.6, 0.6, true}};

void DrawBlast69(const CSpell& s, int f, int ex, int ey, const Blast69& b) {
    if (!InWindow(f, b.first, b.first + 29)) return;
    const int g = f - b.first;
    BlendAdd(255 - 25 * g);
    SpinDraw(s, ex, ey, 1 + b.grow1 * g, 0.0, b.graph);
    // The late fade goes from 255 at frame 128 to 23 at 157, where the usual one is already at 0
    // after 17 frames; the last blast therefore lingers. It depends on the absolute frame, so it
    // only fits a blast starting at 128.
    BlendAdd(b.lateFade ? 1279 - 8 * f : 255 - 15 * g);
    SpinDraw(s, ex, ey, 0.5 + b.grow2 * g, 0.0, b.graph);
    SpinDraw(s, ex, ey, b.base3 + b.grow3 * g, 0.0, b.graph);
}

// Both written-out sums come to 240, which keeps the two earlier flashes equally strong.
constexpr FlashWindow kFlashes69[] = {
    {38, 67, 544 - 8 * 38, 8}, {68, 97, 784 - 8 * 68, 8}, {128, 157, 270, 9}};
constexpr SoundCue kCues69[] = {{38, 0}, {68, 1}, {112, 2}, {128, 3}, {128, 4}};

}  // namespace

// The beats chain: a converge of eight frames leads into each wave, the waves die on 126, and the
// collapse ends on 127 as blast, embers and spokes begin on 128. The two waves use ints 0 to 799
// and 1000 to 1799, and the embers start at 2000, so the three never overlap.
void DrawSplinterBlast(CSpell& s, int f, const SkillRow& row) {
    const SpellPoint at = SpotPoint(s, row.at);
    const int ex = at.x;
    const int ey = at.y;
    const int firstWaveDrop = row.at == SkillSpot::targetCard ? 40 : 0;
    DrawVeil(s, f, 170);
    const RecordPool first(s, 0, 4, 200);
    const RecordPool second(s, 1000, 4, 200);
    // Spawning comes before drawing so that the wave makes its first jump and appears on this same
    // frame.
    if (f == 38) SpawnWave69(first, ex, ey + firstWaveDrop);
    DrawWave69(s, first, kFirstWave69);
    if (f == 68) SpawnWave69(second, ex, ey);
    DrawWave69(s, second, kSecondWave69);
    if (InWindow(f, 128, 147)) {
        for (int i = 0; i < 4; ++i) {
            // Four embers a frame for 20 frames fill records 0 to 79, each slot written once.
            int32_t* r = PoolRecord(s, 2000, kEmberStride, 4 * (f - 128) + i);
            r[0] = 1;
            r[1] = ex;
            r[2] = ey;
            r[3] = PickRandom(6) + 4;
            r[4] = PickRandom(359);
        }
    }
    // The later a spray starts, the farther its first jump: 130 px at frame 128, 358 px at 147.
    if (FromFrame(f, 128)) DrawEmberRing(s, 2000, 500, 12 * (f - 128) + 130, 6, 7);
    if (InWindow(f, 112, 127)) DrawCollapse(s, ex, ey, f, 112, 2);
    if (FromFrame(f, 128)) DrawSpokes(s, ex, ey, f, 128, 6, 8);
    for (const Blast69& b : kBlasts69) DrawBlast69(s, f, ex, ey, b);
    if (InWindow(f, 30, 37)) DrawConverge(s, ex, ey, f, 30, 2);
    if (InWindow(f, 60, 67)) DrawConverge(s, ex, ey, f, 60, 3);
    DrawFlashWindows(s, f, kFlashes69);
    PlayCues(s, f, kCues69);
    BlendNone();
}

// ---- The table ----

std::span<const SkillRow> Skills60To69() {
    // The rows must have static storage, since the returned span only points at them. A row either
    // names a class through `make`, as 61, 62, 63 and 68 do, or a drawing function through `plays`
    // together with the spot `at` that the function reads. The rows with a `prepare` step, 61, 62
    // and 67, also set `hasAfterEffects`.
    static constexpr SkillRow kRows[] = {
        {.id = 61,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 28,
                    .atkRate = 150,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 125,
                    .hasAfterEffects = 1,
                    .element = kElementNature,
                    .gaugeAfter = 4500},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell6_Graph0.png", "img/Spell_Spell10_Graph1.png",
                            "img/Spell_Spell46_Graph0.png", "img/Spell_Spell10_Graph0.png"},
                 .sounds = {"wav/don14.wav", "wav/Kestrune-マジカル24.wav", "wav/Kestrune-マジカル25.wav",
                            "wav/tm2_gun002.wav"}},
         .make = MakeSkill<CSpellOf<61>>,
         .prepare = PoisonByMemberLevel<100>},
        {.id = 62,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 50,
                    .atkRate = 125,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 110,
                    .hasAfterEffects = 1,
                    .element = kElementNature,
                    .gaugeAfter = 3600},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell6_Graph0.png", "img/Spell_Spell46_Graph0.png",
                            "img/Spell_Spell10_Graph0.png", "img/Spell_Spell7_Graph0.png"},
                 .sounds = {"wav/Kestrune-マジカル03.wav", "wav/power04.wav", "wav/hit_p09.wav",
                            "wav/tm2_gun002.wav"}},
         .make = MakeSkill<CSpellOf<62>>,
         .prepare = PoisonByMemberLevel<90>},
        {.id = 63,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 68,
                    .atkRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 225,
                    .hitValue = 140,
                    .element = kElementNature,
                    .gaugeAfter = 3200},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell63_Graph0.png", "img/Spell_Spell63_Graph1.png",
                            "img/Spell_Spell10_Graph1.png", "img/Spell_Spell10_Graph0.png"},
                 .sounds = {"wav/Kestrune-マジカル25.wav", "wav/warp01.wav", "wav/warp02.wav",
                            "wav/tm2_slash003.wav"}},
         .make = MakeSkill<CSpellOf<63>>},
        {.id = 66,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 30,
                    .atkRate = 175,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 100,
                    .element = kElementNone,
                    .gaugeAfter = 1800},
         .lastFrame = 110,
         .art = kArt66,
         .plays = DrawFourLoops,
         .at = SkillSpot::enemyTarget},
        {.id = 67,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 32,
                    .atkRate = 150,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 140,
                    .hasAfterEffects = 1,
                    .paralysis = 30,
                    .element = kElementSpirit,
                    .gaugeAfter = 6500},
         .lastFrame = 160,
         .art = {.graphs = {"img/Spell_Spell67_Graph0.png"},
                 .sounds = {"wav/Kestrune-マジカル02.wav", "wav/Kestrune-マジカル13.wav",
                            "wav/Kestrune-マジカル12.wav"}},
         .plays = DrawNerveMark,
         .at = SkillSpot::enemyTarget,
         .prepare = PoisonByMemberLevel<60>},
        {.id = 68,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 48,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 150,
                    .element = kElementWind,
                    .gaugeAfter = 4000},
         .lastFrame = 160,
         .art = {.graphs = {"img/Spell_Spell68_Graph0.png", "img/Spell_Spell68_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル25.wav", "wav/Kestrune-マジカル27.wav",
                            "wav/tm2_slash003.wav"}},
         .make = MakeSkill<CSpellOf<68>>},
        {.id = 69,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 58,
                    .atkRate = 250,
                    .defRate = 40,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 110,
                    .element = kElementHeat,
                    .gaugeAfter = 0},
         .lastFrame = 180,
         .art = kArt69,
         .plays = DrawSplinterBlast,
         .at = SkillSpot::enemyTarget},
    };
    return kRows;
}
