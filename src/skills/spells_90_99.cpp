// Skills 90 to 99: Aud's spirit prayers (91 to 94) and Hollis's guard and blow (96 to 99). There is no
// skill 90 or 95.

#include <cmath>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// "white p": add p, then the white screen with transparency.
void WhiteWash(const CSpell& s, int alpha) {
    DrawScreenFlash(s, kBlendAdd, alpha, ScreenLayer::white, 1);
}

// ---- Stars of 91 and 97: rings of 36 flying off along the tangent ----

// Star records: age, x, y, angle (degrees), speed.
RecordPool Stars(CSpell& s) {
    // Five ints for each of 144 stars, from work[0] on: enough for the four rings of 36 in 97,
    // while 91 fills records 0 to 71.
    return RecordPool(s, 0, 5, 144);
}

struct StarRing {
    // Rings alive together need ranges of 36 records that don't overlap, or the later ring
    // overwrites stars of the earlier one.
    int first;                        // record of the ring's first star
    int cx, cy, radius, turn, speed;  // turn: +90 or -90 from the radius, which way the ring spins off
};

void SpawnStarRing(CSpell& s, const StarRing& ring) {
    for (int i = ring.first; i < ring.first + 36; ++i) {
        int32_t* r = Stars(s).At(i);
        if (r == nullptr) return;
        // The angle comes from the record index, not the place within the ring. Any 36 indices in
        // a row still close the circle: record 36 stands at 360 degrees, the same direction as
        // record 0.
        const double a = DegreeAngle(10 * i);
        // A non-zero age marks the record as in use, and starting at 1 makes the first drawn scale
        // base + grow.
        r[0] = 1;
        r[1] = static_cast<int32_t>(std::cos(a) * ring.radius + ring.cx);
        r[2] = static_cast<int32_t>(std::sin(a) * ring.radius + ring.cy);
        // A quarter turn from the radius gives the tangent. Star 0 of the first ring in 91 starts
        // at (210, 80) and heads off at 90 degrees.
        r[3] = 10 * i + ring.turn;
        r[4] = ring.speed;
    }
}

// Every live star: add 255, graph at its place with scale base + grow x age, then age + 1 and a move.
void DrawStars(CSpell& s, int graph, double base, double grow) {
    // Drawing comes before ageing and moving, so a star spawned earlier in the same frame is first
    // seen exactly on its ring. In 91 that first scale is 0.25 + 0.03 = 0.28, in 97 it is 0.13.
    Stars(s).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], base + grow * r[0], r[3] * kDegree, graph);
        r[0] += 1;
        PolarStep(r[1], r[2], r[3], r[4]);
    });
}

}  // namespace

// ---- 91: two wheels loose rings of stars ----

namespace {

// Both rings share the centres of the wheels drawn at (160, 80) and (480, 80) and spin off in
// opposite directions.
constexpr StarRing kStarRings91[2] = {{0, 160, 80, 50, 90, 26}, {36, 480, 80, 50, -90, 26}};
// Each pair is a frame and an index into the row's sounds.
constexpr SoundCue kCues91[] = {{30, 0}, {60, 1}, {60, 2}, {60, 3}};

void DrawWheels91(const CSpell& s, int f) {
    // The wheels hold their size up to frame 60, when the stars leave, then swell by 0.1 a frame
    // while fading by 8: at frame 70 the scale is 1.6 and the alpha 175.
    const double k = f < 60 ? 0.6 : 0.6 + 0.1 * (f - 60);
    const int alpha = f < 60 ? 255 : 255 - 8 * (f - 60);
    BlendAdd(alpha);
    // Three copies of one graph turn at different rates and in both directions, so their pattern
    // keeps shifting. The right wheel uses the same rates with the signs swapped, as a mirror
    // image.
    SpinDraw(s, 160, 80, k, 0.06 * f, 0);
    SpinDraw(s, 160, 80, k, 0.08 * f, 0);
    SpinDraw(s, 160, 80, k, -0.07 * f, 0);
    BlendAdd(alpha);
    SpinDraw(s, 480, 80, k, -0.06 * f, 0);
    SpinDraw(s, 480, 80, k, -0.08 * f, 0);
    SpinDraw(s, 480, 80, k, 0.07 * f, 0);
}

void DrawOpening91(const CSpell& s, int f) {
    // The caller limits f to 30 to 49, so g runs from 0 to 19 and the larger graph shrinks from 5
    // to 1.2.
    const int g = f - 30;
    BlendAdd(255 - 12 * g);
    // The angle is in radians: 1.57 is about a quarter turn.
    SpinDraw(s, 160, 240, 5 - 0.2 * g, 1.57, 1);
    SpinDraw(s, 480, 240, 5 - 0.2 * g, 1.57, 1);
    // This fade is steeper than the one above and reaches 0 at g = 17, while the large graph still
    // has 51 left.
    BlendAdd(255 - 15 * g);
    SpinDraw(s, 160, 80, 0.4 + 0.1 * g, 0.0, 2);
    SpinDraw(s, 480, 80, 0.4 + 0.1 * g, 0.0, 2);
}

}  // namespace

template <>
int CSpellOf<91>::Update(int f) {
    DrawVeil(*this, f, 110);
    if (FromFrame(f, 30)) DrawWheels91(*this, f);
    if (f >= 30 && f < 50) DrawOpening91(*this, f);
    if (FromFrame(f, 30)) {
        // The implosion's scale passes 0 before frame 61 and is passed on negative afterwards.
        BlendAdd(8 * (f - 30));
        // The scale falls from 18.2 at frame 30 to 0.2 at frame 60, so the graph closes on the
        // wheel centres just as the stars are let loose.
        SpinDraw(*this, 160, 80, 18.2 - 0.6 * (f - 30), 0.0, 2);
        SpinDraw(*this, 480, 80, 18.2 - 0.6 * (f - 30), 0.0, 2);
    }
    // The test is for one exact frame: a range would put all 72 stars back on their rings each
    // time. It stands before DrawStars so that they show in frame 60 itself.
    if (f == 60) {
        for (const StarRing& ring : kStarRings91) SpawnStarRing(*this, ring);
    }
    DrawStars(*this, 3, 0.25, 0.03);
    // The wash starts at 100 and loses 5 a frame, leaving 5 at frame 49.
    if (f >= 30 && f < 50) WhiteWash(*this, 100 - 5 * (f - 30));
    return EndSpellFrame(*this, f, kCues91, lastFrame);
}

// ---- 92: blades cross the screen ----

namespace {

// Blade records: age, x, y, angle (degrees), speed. Each spawn takes the lowest free record.
void SpawnBlade92(CSpell& s, int x, int y, int angle) {
    int32_t* r = RecordPool(s, 0, 5, 100).SpawnLowestFree();
    // With the pool full the blade is simply left out. With a last frame of 80, the two streams
    // ask for 26 and 22 blades, 48 in all, so 100 records suffice even if none is freed.
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    // One angle serves for both the drawing and the movement, so a blade points along its path.
    r[3] = angle;
    r[4] = 60;
}

}  // namespace

template <>
int CSpellOf<92>::Update(int f) {
    DrawVeil(*this, f, 70);
    // Each spawn point lies 60 pixels right of the one before, as f advances by 2: x is -500 at
    // frame 30, -440 at frame 32 and 1000 at frame 80. The second stream follows the same steps 8
    // frames later from above the screen.
    if (f >= 30 && f % 2 == 0) SpawnBlade92(*this, 30 * (f - 30) - 500, 600, -35);  // rising
    if (f >= 38 && f % 2 == 0) SpawnBlade92(*this, 30 * (f - 38) - 500, -240, 35);  // falling
    RecordPool(*this, 0, 5, 100).ForEachLive([&](int, int32_t* r) {
        const double angle = r[3] * kDegree;
        BlendAdd(255);
        SpinDraw(*this, r[1], r[2], 1.0, angle, 0);
        // Only the second graph fades and shrinks with age; the blade above it stays at 255. At
        // age 10 the glow is down to alpha 5 and scale 1.
        BlendAdd(255 - 25 * r[0]);
        SpinDraw(*this, r[1], r[2], 5 - 0.4 * r[0], angle, 1);
        r[0] += 1;
        PolarStep(r[1], r[2], r[3], r[4]);
    });
    // The sounds start again on every second frame of the window, in step with the spawns, which
    // is why they don't go through a cue table.
    if (InWindow(f, 30, 60) && f % 2 == 0) {
        for (int i : {0, 1, 2}) PlayCue(*this, i);
    }
    if (InWindow(f, 38, 60) && f % 2 == 0) {
        for (int i : {1, 2, 3}) PlayCue(*this, i);
    }
    // Blending stays set between draw calls, so it is put back before other code draws.
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 93: discs and motes on a member's card; lowered stats lifted ----

namespace {

constexpr int kSpawnAngle93 = 9999;  // work index of the angle drawn for the mote being spawned

// Mote records: age, x, y, angle (degrees), rise, spread.
RecordPool Motes93(CSpell& s) {
    // 500 records of 6 ints take work[0] to work[2999], well clear of the angle stored at
    // kSpawnAngle93.
    return RecordPool(s, 0, 6, 500);
}

void SpawnMote93(CSpell& s, int cx) {
    int32_t* r = Motes93(s).SpawnLowestFree();
    // A mote that finds no free record is skipped before any random number is drawn for it.
    if (r == nullptr) return;
    const int a = PickRandom(359);
    s.work[kSpawnAngle93] = a;
    // This start must match the formula in DrawMote93 at age 0: radius 50, height 400 and the same
    // division by 3. Otherwise the mote would jump after its first draw.
    r[1] = static_cast<int32_t>(std::cos(a * kDegree) * 50 + cx);
    // The division happens in floating point and flattens the circle to a third of its height; the
    // cast then cuts to whole pixels. An angle of 90 gives 416.
    r[2] = static_cast<int32_t>(std::sin(a * kDegree) * 50 / 3 + 400);
    r[3] = a;
    r[4] = PickRandom(8) + 4;
    r[5] = PickRandom(8) + 2;
}

// The motes circle the card on a widening flat ellipse while rising.
void DrawMote93(const CSpell& s, int cx, int32_t* r) {
    BlendAdd(255 - 8 * r[0]);
    SpinDraw(s, r[1], r[2], 0.8, 0.0, 1);
    r[0] += 1;
    // The place is worked out afresh from age, rise and spread, not added up step by step, so
    // rounding errors don't build up. With rise 5 and spread 3, age 10 gives radius 80 around a
    // centre at height 350.
    const int radius = r[0] * r[5] + 50;
    r[1] = static_cast<int32_t>(std::cos(r[3] * kDegree) * radius + cx);
    r[2] = static_cast<int32_t>(std::sin(r[3] * kDegree) * radius / 3 + (400 - r[0] * r[4]));
    // The turn of 5 degrees comes after the new place is stored, so it takes effect in the next
    // frame's calculation.
    r[3] += 5;
}

}  // namespace

template <>
int CSpellOf<93>::Update(int f) {
    const int t = SpellTargetSlot(*this);
    const int cx = CardCenterX(t);
    DrawVeil(*this, f, 110);
    if (FromFrame(f, 30)) {
        // The value climbs past 255 from frame 56 on, then starts again at 255 on frame 100 and
        // fades to 15 on frame 120, the row's last frame.
        const int disc = f < 100 ? 10 * (f - 30) : 255 - 12 * (f - 100);
        const float turn = 0.12f * static_cast<float>(f);
        // The two discs use one graph with opposite turns, the second 30 pixels higher and larger.
        DrawWarpedQuadBlended(*this, 140.0f, static_cast<float>(cx), 430.0f, turn, 1.0f, 0.3f, 0, kBlendAdd,
                              disc);
        DrawWarpedQuadBlended(*this, 140.0f, static_cast<float>(cx), 400.0f, -turn, 1.5f, 0.5f, 0, kBlendAdd,
                              disc);
        BlendAdd(f < 80 ? 10 * (f - 30) : 255 - 8 * (f - 80));
        SpinDraw(*this, cx, 240, 1 + 0.1 * (f - 30), 1.57, 2);
    }
    // Two motes a frame for 50 frames make 100, so the 500 records can't run out.
    if (f >= 30 && f < 80) {
        SpawnMote93(*this, cx);
        SpawnMote93(*this, cx);
    }
    Motes93(*this).ForEachLive([&](int, int32_t* r) { DrawMote93(*this, cx, r); });
    if (f == 30) {
        for (int i = 0; i < 4; ++i) PlayCue(*this, i);
    }
    BlendNone();
    // The result is written out here because the stat change must happen once, on the last frame.
    // Leaving early on every other frame keeps it from running again and again.
    if (f != lastFrame) return 0;
    // Before the heal and the cures of the same action: no lowered stat (ATK to EVA) of the target stays.
    ClearLoweredPartyBuffs(*this, t, 6);
    return 1;
}

// ---- 94: coloured sparkles on a member's card ----

namespace {

struct Tint {
    int r, g, b;
};
constexpr Tint kSparkleTints94[7] = {{255, 100, 100}, {255, 175, 100}, {255, 255, 100}, {175, 255, 100},
                                     {100, 255, 255}, {100, 100, 255}, {255, 100, 255}};
constexpr SoundCue kCues94[] = {{30, 0}, {30, 1}, {60, 2}, {30, 3}};

// Sparkle records at work[5000]: age, x, y, vx, vy, colour.
RecordPool Sparkles94(CSpell& s) {
    // 150 records of 6 ints, filling work[5000] to work[5899].
    return RecordPool(s, 5000, 6, 150);
}

}  // namespace

template <>
int CSpellOf<94>::Update(int f) {
    const int cx = CardCenterX(SpellTargetSlot(*this));
    DrawVeil(*this, f, 90);
    // The graph shrinks from 1.6 to 0.44 by frame 59. The next step would be 0.4, which is the
    // size the block below starts from, so the change-over shows no jump in size.
    if (f >= 30 && f < 60) {
        BlendAdd(5 * (f - 30));
        SpinDraw(*this, cx, kCardCenterY, 1.6 - 0.04 * (f - 30), 0.0, 0);
    }
    if (FromFrame(f, 60)) {
        BlendAdd(255);
        SpinDraw(*this, cx, kCardCenterY, 0.4, 0.0, 0);
        // A second copy grows out of the steady one and fades, ending at alpha 5 on frame 85.
        BlendAdd(255 - 10 * (f - 60));
        SpinDraw(*this, cx, kCardCenterY, 0.4 + 0.02 * (f - 60), 0.0, 0);
    }
    if (f == 60) {
        // Every free record, not only the first.
        for (int i = 0; i < 150; ++i) {
            int32_t* r = Sparkles94(*this).At(i);
            if (r[0] != 0) continue;
            r[0] = 1;
            r[1] = cx;
            r[2] = kCardCenterY;
            // The two velocities are pixels per frame along x and y, so the loop below adds them
            // directly and needs no angle.
            r[3] = PickRandom(24) - 12;
            r[4] = PickRandom(24) - 12;
            r[5] = PickRandom(6);
        }
    }
    Sparkles94(*this).ForEachLive([&](int, int32_t* r) {
        // An index outside the seven tints falls back to the first, so the table is not read past
        // its ends.
        const Tint& tint = kSparkleTints94[r[5] >= 0 && r[5] <= 6 ? r[5] : 0];
        // A sparkle born on frame 60 has age 41 when drawn on frame 100, so it still has alpha 50
        // at the end.
        BlendAdd(255 - 5 * r[0]);
        SetDrawTint(tint.r, tint.g, tint.b);
        SpinDraw(*this, r[1], r[2], 1.0, 0.0, 1);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
    });
    // The tint stays in force until it is changed, so full white is restored or later drawing
    // would keep the last sparkle's colour.
    SetDrawTint(255, 255, 255);
    return EndSpellFrame(*this, f, kCues94, lastFrame);
}

// ---- 96: frost streaks and flakes over every foe ----

void DrawFrostRain(CSpell& spell, int frame, const SkillRow&) {
    const int f = frame;
    DrawVeil(spell, f, 130);
    // This covers frames 30 to 109, 80 in all. It also keeps f - 30 from going negative where it
    // serves as a record index below.
    const bool spawning = f >= 30 && f < 110;
    // Streak records: age, x, y, length (pixels per frame of age), fade. They hang from y = -40.
    const RecordPool streaks(spell, 0, 5, 100);
    if (spawning) {
        // Each spawning frame owns one fixed record, 0 to 79, so no search for a free one is
        // needed and the pool of 100 can't overflow.
        int32_t* r = streaks.At(f - 30);
        r[0] = 1;
        r[1] = PickRandom(640);
        r[2] = -40;
        r[3] = PickRandom(50) + 20;
        r[4] = PickRandom(3) + 3;
    }
    streaks.ForEachLive([&](int, int32_t* r) {
        // A streak is drawn at ages 1 to 29. At 30 it is neither drawn nor aged, so it rests
        // there.
        if (r[0] >= 30) return;
        BlendAdd(100 - r[0] * r[4]);
        // The box is 180 pixels wide with its top fixed, and only the bottom edge moves. Length 30
        // at age 10 reaches from -40 to 260.
        StretchDraw(spell, r[1] - 90, r[2], r[1] + 90, r[2] + r[3] * r[0], 0);
        r[0] += 1;
    });
    // Four flecks a frame take records 4 x (f - 30) to that plus 3, so frame 31 fills 4 to 7 and
    // frame 109 ends at 319, inside the 400. The pools start at 1000 and 4000, so a record stride
    // above 7 would make 400 of them run into the second pool.
    if (spawning) {
        for (int j = 0; j < 4; ++j)
            SpawnFallingFleck(PoolRecord(spell, 1000, kSparkStride, 4 * (f - 30) + j), 12, 12, 2, 2, 3, 3);
    }
    DrawSparkPool(spell, 1000, 400, 1, {.alphaBase = 100, .divisor = 10.0, .offset = 0.0, .ageLimit = 30});
    // The second layer has its own pool and graph and is drawn after the first, so it lies on top.
    if (spawning) {
        for (int j = 0; j < 4; ++j)
            SpawnFallingFleck(PoolRecord(spell, 4000, kSparkStride, 4 * (f - 30) + j), 20, 20, 2, 0, 6, 6);
    }
    DrawSparkPool(spell, 4000, 400, 2, {.alphaBase = 255, .divisor = 10.0, .offset = 1.0, .ageLimit = 35});
    if (f == 30) {
        for (int i = 0; i < 3; ++i) PlayCue(spell, i);
    }
    BlendNone();
}

// ---- 97: four rings of stars at the centre ----

namespace {

// From its frame on, each ring has a growing copy of graph 0 turning at the centre.
struct Ring97 {
    // The star ring is released on this same frame.
    int frame;
    double scale;
    StarRing stars;
};
// The first records 0, 36, 72 and 108 split the 144 stars without overlap. The turns alternate, so
// neighbouring rings spin off in opposite directions.
constexpr Ring97 kRings97[4] = {{30, 0.5, {0, 320, 240, 25, -90, 20}},
                                {40, 1.0, {36, 320, 240, 50, 90, 22}},
                                {50, 1.5, {72, 320, 240, 75, -90, 24}},
                                {60, 2.0, {108, 320, 240, 100, 90, 26}}};
constexpr SoundCue kCues97[] = {{30, 0}, {40, 0}, {40, 1}, {50, 0}, {50, 1}, {60, 0}, {60, 1}};

}  // namespace

void DrawStarRings(CSpell& spell, int frame, const SkillRow&) {
    const int f = frame;
    DrawVeil(spell, f, 90);
    for (const Ring97& ring : kRings97) {
        if (!FromFrame(f, ring.frame)) continue;
        BlendAdd(255);
        // Each scale is fixed: the figure grows because larger copies join, from 0.5 at frame 30
        // to 2.0 at frame 60. The angle follows the skill's frame, not the ring's age, so all the
        // copies turn in step.
        SpinDraw(spell, 320, 240, ring.scale, 0.1 * f, 0);
        if (f == ring.frame) SpawnStarRing(spell, ring.stars);
    }
    // The growth is four times that of 91: a star of the first ring has age 71 on frame 100 and
    // scale 8.53.
    DrawStars(spell, 1, 0.01, 0.12);
    PlayCues(spell, f, kCues97);
    BlendNone();
}

// ---- 98: Hollis braces on his own card ----

template <>
int CSpellOf<98>::Update(int f) {
    // A self skill: the battle keeps the target slot on the caster's own slot.
    const int cx = CardCenterX(SpellTargetSlot(*this));
    DrawVeil(*this, f, 80);
    if (FromFrame(f, 30)) {
        BlendAdd(5 * (f - 30));
        // This copy closes from 1 to 0 by frame 40 and has a negative scale after that, while the
        // other one opens from 0.1 to 3.1 at frame 90 and turns the opposite way.
        SpinDraw(*this, cx, kCardCenterY, 1 - 0.1 * (f - 30), 0.1 * f, 0);
        BlendAdd(5 * (f - 30));
        SpinDraw(*this, cx, kCardCenterY, 0.1 + 0.05 * (f - 30), -0.1 * f, 0);
    }
    // The wash rises from 0 at frame 70 to 240 at frame 90, the row's last frame.
    if (FromFrame(f, 70)) WhiteWash(*this, 12 * (f - 70));
    if (f == 30) {
        for (int i = 0; i < 4; ++i) PlayCue(*this, i);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 99: one crushing blow ----

namespace {

// The four turning rings: base scale, turn per frame, and the frame they stop turning.
struct Ring99 {
    double scale, spin;
    // From this frame on the ring is drawn at angle 0.
    int spinEnd;
};
constexpr Ring99 kRings99[4] = {{1, 0.1, 50}, {1.5, 0.2, 60}, {2, -0.12, 70}, {2.5, 0.12, 80}};

// The impact's beams: blend fade per frame after 100, base angle in degrees and turn in radians a frame.
struct Beam99 {
    int fade, degrees;
    double turn;
};
constexpr Beam99 kBeams99[8] = {{20, 120, 0.01},   {25, 300, -0.01}, {22, 180, 0.012}, {30, 40, -0.018},
                                {20, 190, -0.015}, {25, 260, -0.02}, {22, 90, 0.012},  {30, 320, 0.01}};
constexpr SoundCue kCues99[] = {{30, 0}, {40, 0}, {50, 0}, {60, 1}, {80, 2}, {80, 3}, {80, 4}};

void DrawCharge99(const CSpell& s, int f, int ex, int ey) {
    if (f >= 30 && f < 120) {
        // The first branch runs far past 255, and frame 100 starts again at exactly 255, so the
        // fade is timed from the impact and leaves 65 on frame 119.
        BlendAdd(f < 100 ? 12 * (f - 30) : 255 - 10 * (f - 100));
        for (const Ring99& ring : kRings99) {
            // All rings lose 0.2 a frame after 90, so the smaller ones reach 0 first: the ring of
            // scale 1 at frame 95, the one of scale 2 at frame 100.
            const double scale = f < 90 ? ring.scale : ring.scale - 0.2 * (f - 90);
            // The ring doesn't ease to a stop but snaps upright: the first stands at 4.9 radians
            // on frame 49 and at 0 on frame 50. The stops at 50, 60 and 80 each have a sound cue
            // on the same frame.
            SpinDraw(s, ex, ey, scale, f < ring.spinEnd ? ring.spin * f : 0.0, 0);
        }
    }
    if (f >= 90 && f < 100) {
        BlendAdd(15 * (f - 90) + 50);
        SpinDraw(s, ex, ey, 10 - (f - 90), 0.0, 1);
        SpinDraw(s, ex, ey, 5 - 0.5 * (f - 90), 0.0, 1);
    }
    if (f >= 80 && f < 100) {
        BlendAdd(10 * (f - 80) + 100);
        // The graph drops 5 pixels a frame from 100 above the target while shrinking from 16 to
        // 0.8. It would arrive exactly on frame 100, where the impact takes over.
        SpinDraw(s, ex, ey + 5 * (f - 80) - 100, 16 - 0.8 * (f - 80), 0.0, 2);
    }
}

void DrawImpact99(const CSpell& s, int f, int ex, int ey) {
    const int b = f - 100;
    // Starting at 600 delays the fade: the value first falls below 255 at b = 18 and reaches 0 at
    // b = 30. The second copy, losing 25 a frame, is at 0 by b = 24.
    BlendAdd(600 - 20 * b);
    SpinDraw(s, ex, ey, 0.4 + 0.08 * b, 0.06 * b, 3);
    BlendAdd(600 - 25 * b);
    SpinDraw(s, ex, ey, 0.3 + 0.1 * b, -0.06 * b, 3);
    for (const Beam99& beam : kBeams99) {
        BlendAdd(600 - beam.fade * b);
        // The turn is multiplied by f, not b, so a beam has already moved on from its base angle
        // when it first appears: the first one by 1 radian at frame 100.
        SpinDraw(s, ex, ey, 1.0, beam.degrees * kDegree + beam.turn * f, 5);
    }
}

}  // namespace

void DrawCrushingBlow(CSpell& spell, int frame, const SkillRow& row) {
    // The row names the spot, and the whole blow is drawn relative to the point it gives.
    const SpellPoint at = SpotPoint(spell, row.at);
    const int x = at.x;
    const int y = at.y;
    const int f = frame;
    DrawVeil(spell, f, 130);
    // Charge and impact overlap from frame 100 to 119; drawing the charge first puts the impact
    // over it.
    DrawCharge99(spell, f, x, y);
    if (FromFrame(f, 100)) DrawImpact99(spell, f, x, y);
    if (f == 100) {
        // Spark records at work[100]: 60 of them, whatever their age.
        for (int i = 0; i < 60; ++i) {
            int32_t* r = PoolRecord(spell, 100, kSparkStride, i);
            r[0] = 1;
            r[1] = x;
            r[2] = y;
            r[3] = PickRandom(24) - 12;
            r[4] = PickRandom(24) - 12;
            r[5] = PickRandom(5) + 2;
            r[6] = PickRandom(20) + 15;
        }
    }
    DrawSparks(spell, 100, 300, 6);
    if (FromFrame(f, 100)) {
        DrawShockRings(spell, f, x, y);
        // The wash falls from 100 to 0 within ten frames.
        WhiteWash(spell, 100 - 10 * (f - 100));
    }
    PlayCues(spell, f, kCues99);
    BlendNone();
}

// ---- The table ----

std::span<const SkillRow> Skills90To99() {
    // The graph and sound numbers in the drawing code are positions in each row's lists, so
    // reordering a list changes what is drawn or played: graph 3 in 91 is the fourth file. A row
    // names either a class through make or a drawing function through plays; here 96, 97 and 99
    // use plays.
    static constexpr SkillRow kRows[] = {
        {.id = 91,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 46,
                    .magRate = 180,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 180,
                    .hitValue = 180,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0},
                    .element = kElementSpirit,
                    .gaugeAfter = 3500},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell46_Graph0.png", "img/Spell_Spell8_Graph0.png",
                            "img/Spell_Spell10_Graph0.png", "img/Spell_Spell360_Graph0.png"},
                 .sounds = {"wav/tm2_power000.wav", "wav/tm2_laser000.wav", "wav/warp02.wav",
                            "wav/warp01.wav"}},
         .make = MakeSkill<CSpellOf<91>>},
        {.id = 92,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .spCost = 66,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 180,
                    .element = kElementNone,
                    .gaugeAfter = 4500},
         .lastFrame = 80,
         .art = {.graphs = {"img/Spell_Spell360_Graph0.png", "img/Spell_Spell8_Graph0.png"},
                 .sounds = {"wav/tm2_laser002.wav", "wav/warp02.wav", "wav/warp01.wav",
                            "wav/tm2_laser000.wav"}},
         .make = MakeSkill<CSpellOf<92>>},
        {.id = 93,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .spCost = 48,
                    .magRate = -100,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 99999,
                    .hasAfterEffects = 1,
                    .poison = -1,
                    .paralysis = -1,
                    .silence = -1,
                    .element = kElementNone,
                    .gaugeAfter = 2500},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell93_Graph0.png", "img/Spell_Spell34_Graph0.png",
                            "img/Spell_Spell8_Graph0.png"},
                 .sounds = {"wav/00.wav", "wav/tm2_power001.wav", "wav/Kestrune-マジカル14.wav",
                            "wav/Kestrune-属性-炎03.wav"}},
         .make = MakeSkill<CSpellOf<93>>},
        {.id = 94,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .spCost = 68,
                    .hitValue = 9999,
                    .hasAfterEffects = 1,
                    .statMod = {35, 35, 35, 35, 35, 35, 0, 0, 0, 0, 0, 0},
                    .element = kElementNone,
                    .gaugeAfter = 3500},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell33_Graph0.png", "img/Spell_Spell308_Graph2.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/01.wav", "wav/00.wav"}},
         .make = MakeSkill<CSpellOf<94>>},
        {.id = 96,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 48,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 550,
                    .hitValue = 180,
                    .element = kElementCold,
                    .gaugeAfter = 4000},
         .lastFrame = 140,
         .art = kArt96,
         .plays = DrawFrostRain},
        {.id = 97,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 50,
                    .atkRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 180,
                    .element = kElementNature,
                    .gaugeAfter = 3600},
         .lastFrame = 100,
         .art = kArt97,
         .plays = DrawStarRings},
        // 1 never drawn
        {.id = 98,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .spCost = 64,
                    .hitValue = 9999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 50, 0, 50, 50, 66, 0, 0, 0, 0, 0, 0},
                    .element = kElementNature,
                    .gaugeAfter = 3600},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell189_Graph0.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/power36.wav", "wav/warp01.wav", "wav/warp02.wav",
                            "wav/Kestrune-属性-炎01.wav"}},
         .make = MakeSkill<CSpellOf<98>>},
        {.id = 99,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 88,
                    .atkRate = 800,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 125,
                    .hitValue = 110,
                    .element = kElementNone,
                    .gaugeAfter = 0},
         .lastFrame = 140,
         .art = kArt99,
         .plays = DrawCrushingBlow,
         .at = SkillSpot::enemyTarget},
    };
    // The span only points at the rows, so they must be static to outlive this call.
    return kRows;
}
