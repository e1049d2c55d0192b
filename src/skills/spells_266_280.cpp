// Skills 266 to 280: Thorne's penance and resolve (266 to 270), Ashe's fire from the deep (271 to 273)
// and Sorrel's wind and frost (276 to 279). There is no skill 274, 275 or 280. Only 272 touches the
// battle itself: on its last frame Ashe trades her guard for more fire.

#include <cmath>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

namespace {

// A record given a fresh random angle in degrees, 0 to 359.
int RandomDegrees() {
    // The bound itself can come up, so 359 rather than 360 keeps a full turn from doubling the
    // chance of angle 0.
    return PickRandom(359);
}

}  // namespace

// ---- 266 and 267: Thorne's sigils of penance ----

namespace {

// Sigil records of 266 and 267: age, x, y, angle (degrees), size (percent), growth.
void SpawnSigilRing(const RecordPool& pool, int x, int y, int size, int growth) {
    // The age cell is left to the pool here; only records reached through At() get their age set
    // by hand. When no record is free the ring is dropped and not retried.
    int32_t* r = pool.SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    r[3] = RandomDegrees();
    r[4] = size;
    r[5] = growth;
}

// The ring and its star flare at age a: the ring at size / 100, the flare growing by half a scale a frame.
double SigilFlareScale(int age) {
    // Age 1 gives scale 1.0 and age 9 gives 5.0. The result depends on age alone, so the flare
    // needs no size cell of its own.
    return 0.5 * age + 0.5;
}

// 266: a ring every ninth frame from 39.
bool PenanceRingFrame(int f) {
    // Starting at 31 shuts out frame 30, where (f - 30) % 9 is also 0. The frames that pass are
    // 39, 48, 57 and so on, up to 84 before the last frame, 90.
    return FromFrame(f, 31) && (f - 30) % 9 == 0;
}

// Each pair is a frame and an index into the row's sounds, so sound 0 plays at frame 30. Sounds 1
// to 3 belong to the rings and are played in Update.
constexpr SoundCue kCues266[] = {{30, 0}};

}  // namespace

// A new ring is spawned before the pool is walked, so it shows on its own frame. The
// specialization stands outside the unnamed namespace because it has to be declared in a namespace
// that encloses the template.
template <>
int CSpellOf<266>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    // The veil comes first so that everything after it is drawn on top. It is given a frame ten
    // before the end.
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        // The sigil is laid twice, bright over the foe and dark within it, each pair turning apart.
        const int b = f - 30;
        // The rise reaches 255 at frame 47 (15 * 17) and runs on to 735 at frame 79, which holds
        // the sigil at full strength. The fall starts from 255 at frame 80 and leaves 5 at frame
        // 90.
        const int p = f < 80 ? 15 * b : 255 - 25 * (f - 80);
        BlendAdd(p);
        SpinDraw(*this, ex, ey, 1.5, DegreeAngle(5 * b), 0);
        SpinDraw(*this, ex, ey, 1.5, DegreeAngle(-5 * b), 0);
        // The dark pair takes the same strength p at two thirds of the bright scale, so a bright
        // rim stays visible around it.
        SetBlendMode(kBlendSubtract, p);
        SpinDraw(*this, ex, ey, 1.0, DegreeAngle(-5 * b), 0);
        SpinDraw(*this, ex, ey, 1.0, DegreeAngle(5 * b), 0);
    }
    // The arguments are the first work cell, the cells per record and the number of records, so
    // this pool covers cells 0 to 59. The loop never frees a ring, but the six spawned by frame 84
    // fit in ten records.
    const RecordPool rings(*this, 0, 6, 10);
    if (PenanceRingFrame(f)) SpawnSigilRing(rings, ex, ey, 140, 14);
    rings.ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        const double ring = r[4] / 100.0;
        const double angle = DegreeAngle(r[3]);
        // The ring's fade and the star's fade reach 0 together at age 10: 300 - 30 * 10 and 400 -
        // 40 * 10. The star starts higher and so stays near full strength longer.
        BlendAdd(300 - 30 * a);
        SpinDraw(*this, r[1], r[2], ring, 0.0, 1);
        BlendAdd(400 - 40 * a);
        SpinDraw(*this, r[1], r[2], SigilFlareScale(a), angle, 2);
        // The dark copies use the same fades at 0.7 of the size. They must follow the bright
        // draws, since they subtract from what is already there.
        SetBlendMode(kBlendSubtract, 300 - 30 * a);
        SpinDraw(*this, r[1], r[2], ring * 0.7, 0.0, 1);
        SetBlendMode(kBlendSubtract, 400 - 40 * a);
        SpinDraw(*this, r[1], r[2], SigilFlareScale(a) * 0.7, angle, 2);
        // Age and size move on only after the draws, so all four draws of a ring use the same
        // values and the first one shows the spawn size, 140 percent.
        r[0] += 1;
        r[4] += r[5];
    });
    PlayCues(*this, f, kCues266);
    if (PenanceRingFrame(f)) {
        for (int i : {1, 2, 3}) PlayCue(*this, i);
    }
    // A blend mode stays in force until the next one is set, so without this the last subtractive
    // or additive mode would carry over into later drawing.
    BlendNone();
    return LastFrame(f, lastFrame);
}

namespace {

// 267: a ring every fifth frame from 35 to 100.
bool AtonementRingFrame(int f) {
    // This gives fourteen rings, well within the thirty records of the pool. The spawn and the
    // sounds both ask this function, which keeps them on the same frames.
    return EveryNth(f, 35, 100, 5);
}

// The great sigil of 267 at the screen's centre: one scale and turn per draw.
struct SigilTurn {
    // Scale at frame 30, where d is 0.
    double base;
    // Added to the scale for each frame: a bright sigil with base 1.5 has grown to 1.5 + 0.03 * 90
    // = 4.2 at frame 120.
    double grow;
    int sign;  // the turn, +9 or -9 degrees a frame
};
// Entries 0 and 2 are equal, as are 1 and 3, so under additive blending that pair of sigils is
// laid on twice as strongly. The last two form a slightly larger pair.
constexpr SigilTurn kBrightSigil267[6] = {{1.5, 0.03, 1},  {1.5, 0.03, -1}, {1.5, 0.03, 1},
                                          {1.5, 0.03, -1}, {1.75, 0.03, 1}, {1.75, 0.03, -1}};
constexpr SigilTurn kDarkSigil267[6] = {{1.0, 0.02, -1}, {1.0, 0.02, 1},   {1.0, 0.02, -1},
                                        {1.0, 0.02, 1},  {1.25, 0.02, -1}, {1.25, 0.02, 1}};

// d counts frames from 30. The caller sets the blend mode beforehand, which lets one function
// serve both tables; the array reference accepts only tables of six.
void DrawGreatSigil(const CSpell& s, int d, const SigilTurn (&turns)[6]) {
    for (const SigilTurn& t : turns)
        SpinDraw(s, 320, 240, t.base + t.grow * d, DegreeAngle(t.sign * 9 * d), 0);
}

// Sound 5 alone marks the sigil's opening. Sounds 0 to 4 come with the rings, first at frame 35.
constexpr SoundCue kCues267[] = {{30, 5}};

}  // namespace

// Works like 266, but everything sits at the screen's centre and no target position is read. The
// rings here turn by their random angle and have no dark copies.
template <>
int CSpellOf<267>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        const int d = f - 30;
        // Held at 128 up to frame 109, then lowered by 12 a frame, which leaves 8 at frame 120. A
        // change to the row's lastFrame needs a matching change to 110.
        const int p = f < 110 ? 128 : 128 - 12 * (f - 110);
        BlendAdd(p);
        DrawGreatSigil(*this, d, kBrightSigil267);
        SetBlendMode(kBlendSubtract, p);
        DrawGreatSigil(*this, d, kDarkSigil267);
    }
    const RecordPool rings(*this, 0, 6, 30);
    // A ring starts at scale 1.5 and gains 0.2 a frame, so by the time its blend has run out, at
    // age 10, it is more than twice its first size.
    if (AtonementRingFrame(f)) SpawnSigilRing(rings, 320, 240, 150, 20);
    rings.ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        const double angle = DegreeAngle(r[3]);
        BlendAdd(300 - 30 * a);
        SpinDraw(*this, r[1], r[2], r[4] / 100.0, angle, 1);
        BlendAdd(400 - 40 * a);
        SpinDraw(*this, r[1], r[2], SigilFlareScale(a), angle, 2);
        r[0] += 1;
        r[4] += r[5];
    });
    if (AtonementRingFrame(f)) {
        for (int i : {0, 1, 2, 3, 4}) PlayCue(*this, i);
    }
    PlayCues(*this, f, kCues267);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 268: stars fall in a duel and the sky breaks ----

namespace {

// Orb records: age, x, y, size (tenths), angle (degrees), graph index (0 or 1).
RecordPool Orbs268(CSpell& s) {
    // Twelve records of six cells end at cell 71, far below the shards at 1200, so both pools can
    // live in the same work array.
    return RecordPool(s, 0, 6, 12);
}
// Shard records 100 to 129: age, x, y, dx, dy, angle (degrees), spin, size (percent), growth, alpha, fade,
// piece (0 to 3).
RecordPool Shards268(CSpell& s) {
    // Cell 1200 is record 100 at twelve cells a record. At() counts from the pool's own start, so
    // callers use 0 to 29 and not 100 to 129.
    return RecordPool(s, 1200, 12, 30);
}

// Writes a fixed record instead of looking for a free one, so an orb already at that index would
// be replaced. Positions fall in x 120 to 560 and y 80 to 400, and sizes from 0.5 to 1.0.
void SetRandomOrb(CSpell& s, int index) {
    int32_t* r = Orbs268(s).At(index);
    if (r == nullptr) return;
    // A record counts as live only with a nonzero age, and At() hands out the record as it is, so
    // the age has to be set here.
    r[0] = 1;
    r[1] = 120 + PickRandom(440);
    r[2] = 80 + PickRandom(320);
    r[3] = 5 + PickRandom(5);
    r[4] = RandomDegrees();
    r[5] = PickRandom(1);
}

// Called on every frame but acts on five of them, filling each of the twelve records once: 0 to 2
// at frame 30, then 3, 4 and 5, and 6 to 11 at 106. These frames match the starts of the flash
// windows and the cue table, so they have to be changed together.
void SetOrbs268(CSpell& s, int f) {
    switch (f) {
        case 30:
            for (int i : {0, 1, 2}) SetRandomOrb(s, i);
            return;
        case 66:
            SetRandomOrb(s, 3);
            return;
        case 76:
            SetRandomOrb(s, 4);
            return;
        case 86:
            SetRandomOrb(s, 5);
            return;
        case 106:
            // The last star falls on the centre of the field, the largest of all.
            if (int32_t* r = Orbs268(s).At(6)) {
                r[0] = 1;
                r[1] = 320;
                r[2] = 240;
                // Size is in tenths, so this draws at 1.2, while a random orb reaches at most (5 +
                // 5) / 10 = 1.0.
                r[3] = 12;
                r[4] = 0;
                r[5] = 0;
            }
            for (int i = 7; i <= 11; ++i) SetRandomOrb(s, i);
            return;
        default:
            return;
    }
}

// Frame 106: the sky breaks into thirty shards over the centre.
void BreakSky268(CSpell& s) {
    // The count has to match the pool's thirty records. Each shard goes to a fixed index, so a
    // second call would overwrite the first set.
    for (int i = 0; i < 30; ++i) {
        int32_t* r = Shards268(s).At(i);
        if (r == nullptr) return;
        r[0] = 1;
        r[1] = 270 + PickRandom(100);
        r[2] = 190 + PickRandom(100);
        // PickRandom(24) - 12 gives -12 to 12 pixels a frame, 0 included, so shards fly in every
        // direction and a few may hardly move.
        r[3] = PickRandom(24) - 12;
        r[4] = PickRandom(24) - 12;
        r[5] = RandomDegrees();
        r[6] = PickRandom(12) - 6;
        r[7] = PickRandom(30) + 10;
        r[8] = PickRandom(4) + 2;
        // Alpha starts at 205 to 255 and loses 5 to 15 a frame. The quickest shard is gone in 14
        // frames, while the slowest still has 255 - 5 * 44 = 35 at frame 150, the last.
        r[9] = 255 - PickRandom(50);
        r[10] = PickRandom(10) + 5;
        r[11] = PickRandom(3);
    }
}

void DrawShards268(CSpell& s) {
    Shards268(s).ForEachLive([&](int, int32_t* r) {
        BlendAdd(r[9]);
        // Pieces 0 to 3 select graphs 4 to 7, the indices after the row's four image files.
        // Another file placed ahead of the strip in the row would shift them.
        SpinDraw(s, r[1], r[2], r[7] / 100.0, DegreeAngle(r[5]), 4 + r[11]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[5] += r[6];
        r[7] += r[8];
        r[9] -= r[10];
    });
}

void DrawOrbs268(CSpell& s) {
    Orbs268(s).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        // The orb keeps full strength at any age and so stays until the spell ends. Only the flash
        // around it fades.
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], r[3] / 10.0, DegreeAngle(r[4]), r[5]);
        // The flash falls to 0 at age 17 (255 - 15 * 17) while its scale grows by 1 a frame, from
        // 1.5 at age 1.
        BlendAdd(255 - 15 * a);
        SpinDraw(s, r[1], r[2], a + 0.5, 0.0, 2);
        r[0] += 1;
    });
}

// Each star's landing flashes; on 76 and 86 the flash that ends there (at 0) and the next (at 80) meet.
constexpr FlashWindow kFlashes268[] = {
    {30, 50, 128, 8}, {66, 76, 80, 8}, {76, 86, 80, 8}, {86, 96, 80, 8}, {106, 126, 128, 6}};

// Sounds 0, 1 and 5 go with every star's frame. Frame 30 adds 3 and 4, and the break at 106 adds
// 2, 6 and 7.
constexpr SoundCue kCues268[] = {{30, 0}, {30, 1},  {66, 0},  {66, 1},  {76, 0},  {76, 1}, {86, 0},
                                 {86, 1}, {106, 0}, {106, 1}, {106, 2}, {30, 3},  {30, 4}, {30, 5},
                                 {66, 5}, {76, 5},  {86, 5},  {106, 5}, {106, 6}, {106, 7}};

}  // namespace

// Shards are drawn before the orbs, so the stars lie over the broken sky, and the flash covers
// both. Both groups are filled before they are drawn, so frame 106 already shows the shards and
// the last stars.
template <>
int CSpellOf<268>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (f == 106) BreakSky268(*this);
    DrawShards268(*this);
    SetOrbs268(*this, f);
    DrawOrbs268(*this);
    DrawFlashWindows(*this, f, kFlashes268, 1);
    return EndSpellFrame(*this, f, kCues268, lastFrame);
}

// ---- 269: black gale ----

namespace {

// Gale records: age, x, y, heading (degrees). Each one cuts along its heading, then across it, then
// bursts and sweeps off to the right.
RecordPool Gales269(CSpell& s) {
    // The ten records match the ten gales spawned at frames 30 to 75. Gales are never freed, so a
    // spawn past the tenth would find no room.
    return RecordPool(s, 0, 4, 10);
}

// The gathering: graph 0 twice, closing in from a large scale under a falling blend.
void DrawGather(const CSpell& s, int x, int y, int t, double from, double rate, double angle) {
    // Nearly all of the gathering is over by t = 10, with a blend of 5 left. The rates suit that:
    // 10 - 0.9 * 10 and 15 - 1.4 * 10 both come to scale 1. Drawing it twice doubles the additive
    // light.
    BlendAdd(255 - 25 * t);
    SpinDraw(s, x, y, from - rate * t, angle, 0);
    SpinDraw(s, x, y, from - rate * t, angle, 0);
}

// The cut: a bolt (graphs 2 and 1) runs along the angle at `reach` pixels a frame and passes through
// (x, y) six frames in, over the gathered point shrinking behind it.
struct GaleCut {
    // Runs from 0 to 19 in the three windows that use it.
    int t;  // frames since the cut began
    int reach;
    // Scales: glow for graph 2, bolt for graph 1, and spark for graph 0, which shrinks by
    // sparkRate a frame.
    double glow, bolt, spark, sparkRate;
};

void DrawCut(const CSpell& s, int x, int y, int degrees, const GaleCut& c) {
    // The distance is negative before frame 6, which places the bolt behind the point. At a reach
    // of 160 it starts 960 pixels back, meets (x, y) at t = 6 and is 2080 pixels past it at t =
    // 19.
    const int d = (c.t - 6) * c.reach;
    const double a = DegreeAngle(degrees);
    const int px = x + static_cast<int>(std::cos(a) * d);
    const int py = y + static_cast<int>(std::sin(a) * d);
    BlendAdd(150);
    SpinDraw(s, px, py, c.glow, 0.0, 2);
    BlendAdd(255);
    SpinDraw(s, px, py, c.bolt, a, 1);
    // The spark fades by t = 13 and shrinks nearly as fast: from 4 at 0.3 a frame it is down to
    // 0.4 at t = 12, and from 6 at 0.5 it is then exactly 0.
    BlendAdd(255 - 20 * c.t);
    SpinDraw(s, x, y, c.spark - c.sparkRate * c.t, a, 0);
}

void DrawGale(const CSpell& s, const int32_t* r) {
    const int t = r[0];
    const int x = r[1];
    const int y = r[2];
    const int heading = r[3];
    // The windows overlap on purpose, so these are separate tests and not an else chain: ages 20
    // to 43 draw the second gathering, and from 24 the first cut as well. The gale of frame 75
    // passes age 101 well before the last frame, 190.
    if (InWindow(t, 1, 23)) DrawGather(s, x, y, t, 10, 0.9, DegreeAngle(heading));
    if (InWindow(t, 24, 43)) DrawCut(s, x, y, heading, {t - 24, 160, 7, 2.5, 4, 0.3});
    if (InWindow(t, 20, 43)) DrawGather(s, x, y, t - 20, 10, 0.9, DegreeAngle(heading + 90));
    // The gathering is turned by heading + 90 and this cut by heading + 270, half a turn apart, so
    // they share a line and the bolt runs backward along it. For a heading of -90 that is 180,
    // from right to left.
    if (InWindow(t, 44, 63)) DrawCut(s, x, y, heading + 270, {t - 44, 160, 7, 2.5, 4, 0.3});
    if (InWindow(t, 58, 81)) DrawGather(s, x, y, t - 58, 15, 1.4, 0.0);
    // Angle 0 sends the bolt straight to the right, at 250 pixels a frame instead of 160.
    if (InWindow(t, 82, 101)) DrawCut(s, x, y, 0, {t - 82, 250, 8, 3, 6, 0.5});
}

}  // namespace

template <>
int CSpellOf<269>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (EveryNth(f, 30, 75, 5)) {
        // The pool leaves the new record ready to draw, so it goes through DrawGale on this same
        // frame.
        if (int32_t* r = Gales269(*this).SpawnLowestFree()) {
            r[1] = 100 + PickRandom(160);
            r[2] = 160 + PickRandom(160);
            // Headings run from -140 to -40 degrees. Screen y grows downward, so all of them point
            // upward, leaning left or right of -90.
            r[3] = PickRandom(100) - 140;
        }
    }
    Gales269(*this).ForEachLive([&](int, int32_t* r) {
        DrawGale(*this, r);
        r[0] += 1;
    });
    // The sounds go on for 80 frames after the last spawn at 75, because the gales already out are
    // still cutting.
    if (EveryNth(f, 30, 155, 5)) {
        for (int i : {0, 1, 2, 3, 4}) PlayCue(*this, i);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 270: Thorne's resolve rises from his card ----

namespace {

// Motes: age, x, y, angle (degrees), rise, spread. They leave an ellipse about the card's centre and
// climb in a widening spiral.
RecordPool Motes270(CSpell& s) {
    // Motes are never freed. The hundred spawned at frames 30 to 79 fit easily, and the pool ends
    // at cell 2999, clear of the angle cell at 9999.
    return RecordPool(s, 0, 6, 500);
}
constexpr int kAngleCell270 = 9999;  // the angle just drawn for a new mote

void SpawnMote270(CSpell& s, int cx) {
    // The angle is drawn before a record is asked for, so a full pool would still use up one
    // random number and overwrite this cell.
    s.work[kAngleCell270] = RandomDegrees();
    int32_t* r = Motes270(s).SpawnLowestFree();
    if (r == nullptr) return;
    const int a = s.work[kAngleCell270];
    // Dividing only the sine part by 3 flattens the circle: 50 pixels to each side but about 17 up
    // and down. DrawMotes270 starts from the same 50, so a mote moves on from its spawn point
    // without a jump.
    r[1] = static_cast<int32_t>(std::cos(DegreeAngle(a)) * 50 + cx);
    r[2] = static_cast<int32_t>(std::sin(DegreeAngle(a)) * 50 / 3 + kCardCenterY);
    r[3] = a;
    // Rise is 4 to 12 pixels a frame and spread 2 to 10.
    r[4] = PickRandom(8) + 4;
    r[5] = PickRandom(8) + 2;
}

void DrawMotes270(CSpell& s, int cx) {
    Motes270(s).ForEachLive([&](int, int32_t* r) {
        // The blend reaches its end at age 32 (255 - 8 * 32 = -1), so a mote of frame 79 is dark
        // by about 111, before the last frame, 120.
        BlendAdd(255 - 8 * r[0]);
        SpinDraw(s, r[1], r[2], 0.8, 0.0, 1);
        r[0] += 1;
        // The age is read after its increase, so the position stored now is the one drawn next
        // frame. It is worked out afresh from age, and truncation to whole pixels does not add up.
        const int n = r[0];
        const int radius = n * r[5] + 50;
        const double a = DegreeAngle(r[3]);
        r[1] = static_cast<int32_t>(std::cos(a) * radius + cx);
        // With n = 10, spread 2 and rise 4, the radius is 70 and the mote stands 40 pixels above
        // its ellipse. The minus sign lifts it, since y grows downward.
        r[2] = static_cast<int32_t>(std::sin(a) * radius / 3 + kCardCenterY - n * r[4]);
        r[3] += 5;
    });
}

constexpr SoundCue kCues270[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};

}  // namespace

template <>
int CSpellOf<270>::Update(int f) {
    const int cx = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        const int c = f - 30;
        // The rise passes 255 at frame 56 and climbs on unseen until 99. The fall from frame 100
        // leaves 255 - 12 * 20 = 15 at frame 120.
        const int ring = f < 100 ? 10 * c : 255 - 12 * (f - 100);
        const float x = static_cast<float>(cx);
        const float y = static_cast<float>(kCardCenterY);
        BlendAdd(ring);
        // The two quads turn opposite ways, the second with larger factors. The turn is taken from
        // f and not from c, so it is already 3.6 at frame 30.
        DrawWarpedQuad(*this, 140.0f, x, y, static_cast<float>(0.12 * f), 1.0f, 0.3f, 0);
        BlendAdd(ring);
        DrawWarpedQuad(*this, 140.0f, x, y, static_cast<float>(-0.12 * f), 1.5f, 0.5f, 0);
        // This glow starts fading at 80, when the last motes have been spawned, and is out by 112.
        // The rings begin their own fall only at 100.
        BlendAdd(f < 80 ? 10 * c : 255 - 8 * (f - 80));
        SpinDraw(*this, cx, kCardCenterY, 1 + 0.1 * c, 0.0, 2);
    }
    // Two motes a frame for fifty frames, each with its own random angle. They are spawned before
    // DrawMotes270 so that they show at once.
    if (InWindow(f, 30, 79)) {
        SpawnMote270(*this, cx);
        SpawnMote270(*this, cx);
    }
    DrawMotes270(*this, cx);
    return EndSpellFrame(*this, f, kCues270, lastFrame);
}

// ---- 271 to 273: Ashe's fire from the deep ----

namespace {

// The opening all three share, from frame 0 while the banner shows: one flame runs left across the
// field and two run right above and below it.
void DrawFireSweep(const CSpell& s, int f) {
    if (!InWindow(f, 0, 59)) return;
    // The rise ends at 240 on frame 20 and the fall takes over at 243 on frame 21, so there is no
    // visible step. The fall runs out at frame 42, some way before the window closes.
    BlendAdd(f <= 20 ? 12 * f : 255 - 12 * (f - 20));
    SpinDraw(s, 640 - 10 * f, 200, 1.0, 0.0, 0);
    SpinDraw(s, 10 * f, 120, 1.0, 0.0, 1);
    SpinDraw(s, 10 * f, 280, 1.0, 0.0, 1);
}

// Shared by 271 and 272. 273 repeats these three cues in its own table, so a change here has to be
// made there as well.
constexpr SoundCue kCuesFireSweep[] = {{0, 0}, {0, 1}, {0, 2}};

// 271's embers: age, x, y, fall step, size (percent), shrink. An ember that has burnt down is freed.
RecordPool Embers271(CSpell& s) {
    return RecordPool(s, 0, 6, 30);
}

// Gives fifteen embers, at 32, 36 and so on to 88. Both the spawn and the sounds in Update ask it.
bool EmberFrame271(int f) {
    return EveryNth(f, 32, 88, 4);
}

void DrawEmbers271(CSpell& s) {
    Embers271(s).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        // The glow stays where the ember appeared while the ember falls away from it. It ends at
        // age 20, when the blend is 240 - 12 * 20 = 0 and the scale 8.
        if (age <= 20) {
            BlendAdd(240 - 12 * age);
            SpinDraw(s, r[1], r[2], 0.4 * age, 0.0, 3);
        }
        BlendAdd(255);
        // r[2] keeps the starting height and the fall comes from age: with a step of 7, an ember
        // from 40 is drawn at 110 at age 10.
        SpinDraw(s, r[1], r[2] + age * r[3], r[4] / 100.0, 0.0, 2);
        r[0] += 1;
        r[4] -= r[5];
        // This has to follow the increase of the age, which would otherwise turn the 0 back into 1
        // and revive the record. It also keeps the size from being drawn at 0 or below.
        if (r[4] <= 0) r[0] = 0;
    });
}

}  // namespace

template <>
int CSpellOf<271>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawFireSweep(*this, f);
    if (EmberFrame271(f)) {
        if (int32_t* r = Embers271(*this).SpawnLowestFree()) {
            r[1] = PickRandom(640);
            r[2] = 40;
            r[3] = 7;
            // Sizes of 120 to 270 at 3 a frame last 40 to 90 frames, so larger embers also fall
            // further before they burn out.
            r[4] = PickRandom(150) + 120;
            r[5] = 3;
        }
    }
    DrawEmbers271(*this);
    PlayCues(*this, f, kCuesFireSweep);
    if (EmberFrame271(f)) {
        for (int i : {3, 4, 5, 6}) PlayCue(*this, i);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

namespace {

// 272's flames: age, x, x step, y, y step, size (percent), growth. Cores (records 0 to 29) and halos
// (records 50 to 299) fly out diagonally from the centre and are never freed.
RecordPool Cores272(CSpell& s) {
    // Thirty records of seven cells end at cell 209, short of the halos at 350. CoreFrame272
    // allows only 25 spawns, so none is turned away.
    return RecordPool(s, 0, 7, 30);
}
// The cores leave records 30 to 49 unused in between. Two halos a frame over seventy frames take
// 140 of these 250 records.
RecordPool Halos272(CSpell& s) {
    return RecordPool(s, 7 * 50, 7, 250);
}

// One flame from the centre: each step reach + PickRandom(range), its sign drawn after it.
void SpawnFlame272(const RecordPool& pool, int range, int growth) {
    int32_t* r = pool.SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = 320;
    // The step lies between range and twice range, so it is never 0 and no flame stands still on
    // an axis: 4 to 8 pixels for cores, 8 to 16 for halos.
    const int dx = PickRandom(range) + range;
    r[2] = NegatedOnRoll(dx);
    r[3] = 240;
    const int dy = PickRandom(range) + range;
    r[4] = NegatedOnRoll(dy);
    r[5] = PickRandom(60) + 20;
    r[6] = growth;
}

// Cores burn at full strength; a halo fades in over its first 13 frames.
void DrawFlames272(CSpell& s, const RecordPool& pool, int graph, bool halo) {
    pool.ForEachLive([&](int, int32_t* r) {
        if (halo) {
            // Halos use alpha blending, which covers what is behind them, while the cores add
            // light. Neither fades out; they fly on until the spell ends.
            BlendAlpha(20 * r[0]);
        } else {
            BlendAdd(255);
        }
        SpinDraw(s, r[1], r[3], r[5] / 100.0, 0.0, graph);
        r[0] += 1;
        r[1] += r[2];
        r[3] += r[4];
        r[5] += r[6];
    });
}

bool CoreFrame272(int f) {
    return EveryNth(f, 30, 78, 2);
}

}  // namespace

// Halos are drawn after the cores and lie over them. The work on the last frame comes after all
// drawing and sound, so that frame is shown like the others.
template <>
int CSpellOf<272>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawFireSweep(*this, f);
    if (CoreFrame272(f)) SpawnFlame272(Cores272(*this), 4, 3);
    DrawFlames272(*this, Cores272(*this), 2, false);
    if (InWindow(f, 30, 99)) {
        // The two halos of a frame differ in growth: 2 percent a frame against 10, so one stays
        // small while the other swells.
        SpawnFlame272(Halos272(*this), 8, 2);
        SpawnFlame272(Halos272(*this), 8, 10);
    }
    DrawFlames272(*this, Halos272(*this), 3, true);
    PlayCues(*this, f, kCuesFireSweep);
    if (CoreFrame272(f)) {
        for (int i : {3, 4, 5, 6, 7, 8}) PlayCue(*this, i);
    }
    // This stands before the early return so that every frame leaves the blend mode reset, not
    // just the last.
    BlendNone();
    if (f != lastFrame) return 0;
    // Ashe pours her guard into the fire: more magic, less defence, before the damage is dealt.
    const int caster = SpellActorSlot(*this);
    // The row aims at the opponents and sets no statMod, so the caster's own changes have to be
    // made here. The frame test above lets them happen once.
    RaisePartyBuff(*this, caster, BuffIndex::mag, 35);
    LowerPartyBuff(*this, caster, BuffIndex::def, 20);
    LowerPartyBuff(*this, caster, BuffIndex::mnd, 20);
    return 1;
}

namespace {

constexpr SoundCue kCues273[] = {{0, 0}, {0, 1}, {0, 2}, {30, 3}, {30, 4}, {30, 5}, {30, 6}};

// Two suns far above and below the field, only their rims in sight, with rings turning over them.
void DrawSuns273(const CSpell& s, int f) {
    // The suns fade in from 0 at frame 30 and reach 252 at frame 66.
    BlendAdd(7 * (f - 30));
    // Both heights are 640 pixels from the centre line at 240, which keeps the two suns
    // symmetrical.
    for (int y : {-400, 880}) {
        SpinDraw(s, 320, y, 6.0, 0.0, 2);
        SpinDraw(s, 320, y, 8.4, 0.04 * f, 3);
        SpinDraw(s, 320, y, 8.4, -0.04 * f, 3);
    }
    // A second loop lets the rings share one fixed blend of 100, laid over both suns.
    BlendAdd(100);
    for (int y : {-400, 880}) {
        // The upper and lower rings turn opposite ways. Their scales start at 0 on frame 30 and
        // reach 7.2 and 10.8 at frame 120.
        const double turn = y < 0 ? 0.05 * f : -0.05 * f;
        SpinDraw(s, 320, y, 0.08 * (f - 30), turn, 4);
        SpinDraw(s, 320, y, 0.12 * (f - 30), turn, 4);
    }
}

}  // namespace

template <>
int CSpellOf<273>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawFireSweep(*this, f);
    if (FromFrame(f, 30)) DrawSuns273(*this, f);
    // The white rises from 0 at frame 100 to 260 at frame 120, so the spell ends on a full white
    // screen.
    if (FromFrame(f, 100)) DrawScreenFlash(*this, kBlendAdd, 13 * (f - 100), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues273, lastFrame);
}

// ---- 276: ghost edges fall beside the foe ----

namespace {

// Bolt records: age, x, y, fall step, size (percent).
RecordPool Bolts276(CSpell& s) {
    // Eleven frames of two bolts use 22 of the fifty records, and none is freed.
    return RecordPool(s, 0, 5, 50);
}

bool BoltFrame276(int f) {
    return EveryNth(f, 30, 80, 5);
}

void SpawnBolt276(CSpell& s, int x, int size) {
    int32_t* r = Bolts276(s).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = x;
    // Bolts start at the top edge and drop 60 pixels a frame, reaching the height of the impact
    // flash, 240, in four steps.
    r[2] = 0;
    r[3] = 60;
    r[4] = size;
}

}  // namespace

template <>
int CSpellOf<276>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (BoltFrame276(f)) {
        // Each pair lands 20 pixels further out on both sides of the foe.
        const int size = f == 30 ? 200 : 100;
        // 4 * f - 120 is 0 at frame 30, so the first two bolts fall together on the foe at double
        // size. At frame 35 the offset is 20, and at frame 80 it is 200.
        SpawnBolt276(*this, ex + 4 * f - 120, size);
        SpawnBolt276(*this, ex - (4 * f - 120), size);
    }
    Bolts276(*this).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        SpinDraw(*this, r[1], r[2], r[4] / 100.0, 1.57, 0);
        BlendAdd(255 - 25 * r[0]);
        // The flash stays at height 240 in the bolt's column, whatever the foe's own y. Dividing
        // by 50 makes it twice the bolt's scale, and it fades out just after age 10.
        SpinDraw(*this, r[1], 240, r[4] / 50.0, 1.57, 1);
        r[0] += 1;
        r[2] += r[3];
    });
    if (BoltFrame276(f)) {
        for (int i : {0, 1, 2, 3, 4}) PlayCue(*this, i);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 277: the rift throws darts in two fans ----

namespace {

// Dart records from work[5000]: age, x, y, heading (degrees), speed, image (0 or 1). Volley n writes
// records 8n to 8n + 7, whatever they held.
RecordPool Darts277(CSpell& s) {
    // Six cells times 500 records take cells 5000 to 7999. The eighteen volleys of frames 30 to 98
    // fill records 0 to 143.
    return RecordPool(s, 5000, 6, 500);
}

bool VolleyFrame277(int f) {
    return EveryNth(f, 30, 100, 4);
}

void ThrowVolley277(CSpell& s, int f) {
    // Volley frames are 30 + 4n, so the division is exact: frame 34 gives n = 1 and records 8 to
    // 15. A change to the step in VolleyFrame277 has to be made here too.
    const int n = (f - 30) / 4;
    for (int k = 0; k < 8; ++k) {
        int32_t* r = Darts277(s).At(8 * n + k);
        if (r == nullptr) return;
        const int image = k < 4 ? 0 : 1;
        r[0] = 1;
        r[1] = 320;
        r[2] = 240;
        // The fans sweep opposite ways, 8 degrees a volley. At frame 30 they cover 116 to 124 and
        // 206 to 214 degrees; at frame 34 they cover 124 to 132 and 198 to 206.
        r[3] = image == 0 ? 2 * f + 64 - PickRandom(8) : 274 - 2 * f - PickRandom(8);
        r[4] = PickRandom(3);
        r[5] = image;
    }
}

// A dart that leaves the field comes back in on the opposite edge, one axis a frame.
void WrapDart277(int32_t* r) {
    // The limits are the 640 by 480 field widened by 80 on each side. The strict comparisons let a
    // dart placed exactly on a limit stay there instead of being sent straight back.
    if (r[1] < -80) {
        r[1] = 720;
    } else if (r[1] > 720) {
        r[1] = -80;
    } else if (r[2] < -80) {
        r[2] = 560;
    } else if (r[2] > 560) {
        r[2] = -80;
    }
}

void DrawDarts277(CSpell& s) {
    Darts277(s).ForEachLive([&](int, int32_t* r) {
        // The return leaves only this dart's call, not the loop. The age then rests at 31, so the
        // dart stays hidden while its record remains in use.
        if (r[0] > 30) return;
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 1.0, DegreeAngle(r[3]), r[5]);
        r[0] += 1;
        // The speed rises before the move, so even a dart thrown with speed 0 travels 3 pixels on
        // its first frame.
        r[4] += 3;
        PolarStep(r[1], r[2], r[3], r[4]);
        // The wrap follows the move so that the next draw already uses the corrected position.
        WrapDart277(r);
    });
}

constexpr SoundCue kCues277[] = {{30, 0}};

}  // namespace

template <>
int CSpellOf<277>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (VolleyFrame277(f)) ThrowVolley277(*this, f);
    DrawDarts277(*this);
    if (FromFrame(f, 30)) {
        // The blend starts at 900 and stays above 255 up to frame 94, then falls to 0 at frame
        // 120. The darts of frame 98 are still flying while the rift closes.
        BlendAdd(1200 - 10 * f);
        SpinDraw(*this, 320, 240, 1.2, 0.08 * f, 2);
        SpinDraw(*this, 320, 240, 1.2, -0.08 * f, 2);
    }
    PlayCues(*this, f, kCues277);
    if (VolleyFrame277(f)) {
        for (int i : {1, 2, 3}) PlayCue(*this, i);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 278: frost fangs burst from the foe ----

namespace {

// Burst records: age, x, y, speed, heading (degrees), size (percent), growth.
RecordPool Bursts278(CSpell& s) {
    // Four bursts on each of 41 frames take 164 records. The pool ends at cell 3499, well below
    // the heading cell.
    return RecordPool(s, 0, 7, 500);
}
constexpr int kHeadingCell278 = 9999;  // the heading drawn for this frame's bursts

constexpr SoundCue kCues278[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};

}  // namespace

template <>
int CSpellOf<278>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 70)) {
        // Four bursts a frame leave the foe together in one direction, the faster ones larger.
        work[kHeadingCell278] = RandomDegrees();
        for (int i = 0; i < 4; ++i) {
            int32_t* r = Bursts278(*this).SpawnLowestFree();
            if (r == nullptr) break;
            r[1] = ex;
            r[2] = ey;
            // Speeds are 8, 12, 16 and 20 and sizes 50, 70, 90 and 110 percent, so the four bursts
            // string out along one line with the largest in front.
            r[3] = 4 * i + 8;
            r[4] = work[kHeadingCell278];
            r[5] = 20 * i + 50;
            r[6] = 10;
        }
    }
    Bursts278(*this).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        SpinDraw(*this, r[1], r[2], r[5] / 100.0, 0.0, 0);
        r[0] += 1;
        // PolarStep takes the heading before the speed, but these records hold speed in r[3] and
        // heading in r[4], the reverse of the darts of 277.
        PolarStep(r[1], r[2], r[4], r[3]);
        r[5] += r[6];
    });
    if (FromFrame(f, 30)) {
        BlendAdd(255);
        // Both copies start at scale 0 on frame 30 and spread at different rates: ten frames later
        // they are at 4 and 10.
        SpinDraw(*this, ex, ey, 0.4 * (f - 30), 0.0, 1);
        SpinDraw(*this, ex, ey, f - 30, 0.0, 1);
    }
    return EndSpellFrame(*this, f, kCues278, lastFrame);
}

// ---- 279: black squall ----

namespace {

// Leaf records: age, x, 0, y, 0, size (percent), growth, angle (degrees), spin, image (0 to 4). They stay
// where they land, turning and growing as they fade.
RecordPool Leaves279(CSpell& s) {
    // Cells 2 and 4 are written as 0 and not read by the drawing, but they set the positions of
    // the cells after them, so the record keeps its ten cells.
    return RecordPool(s, 0, 10, 50);
}

void SpawnLeaf279(CSpell& s) {
    int32_t* r = Leaves279(s).SpawnLowestFree();
    if (r == nullptr) return;
    // Leaves land at x 220 to 420 and y 240 to 320, about the centre and below it.
    r[1] = 420 - PickRandom(200);
    r[2] = 0;
    r[3] = 320 - PickRandom(80);
    r[4] = 0;
    r[5] = PickRandom(50) + 50;
    r[6] = PickRandom(10) + 10;
    r[7] = RandomDegrees();
    r[8] = PickRandom(5) + 5;
    r[9] = PickRandom(4);
}

void DrawLeaves279(CSpell& s) {
    Leaves279(s).ForEachLive([&](int, int32_t* r) {
        // The blend is down to 3 at age 36, so the leaf of frame 120 fades into the closing white
        // instead of vanishing first.
        BlendAdd(255 - 7 * r[0]);
        // Images 0 to 4 are graphs 2 to 6 of the row, after the two turning layers.
        SpinDraw(s, r[1], r[3], r[5] / 100.0, DegreeAngle(r[7]), 2 + r[9]);
        r[0] += 1;
        r[5] += r[6];
        r[7] += r[8];
    });
}

constexpr SoundCue kCues279[] = {{30, 0}, {30, 1}, {50, 2}, {50, 3}, {50, 4}, {50, 5}};

}  // namespace

template <>
int CSpellOf<279>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        // The layers pass full strength at frame 43 and do not fade again. The white flash from
        // frame 130 hides them at the end.
        BlendAdd(20 * (f - 30));
        SpinDraw(*this, 320, 240, 0.7, 0.08 * f, 1);
        SpinDraw(*this, 320, 240, 0.5 + 0.02 * (f - 30), -0.08 * f, 0);
    }
    if (InWindow(f, 30, 49)) {
        // A ring closes in on the centre before the squall breaks.
        BlendAdd(255);
        // The scale shrinks from 5 to 0.25 at frame 49, and the window closes before it would
        // reach 0.
        SpinDraw(*this, 320, 240, 5 - 0.25 * (f - 30), 0.0, 7);
    }
    // The remainder is taken from f itself, so the first leaf comes at 51, not 50. Frames 51 to
    // 120 give 24 leaves for fifty records.
    if (InWindow(f, 50, 120) && f % 3 == 0) SpawnLeaf279(*this);
    DrawLeaves279(*this);
    // The flash starts at 120 and is spent by frame 62, though the window runs on to 69.
    if (InWindow(f, 50, 69)) DrawScreenFlash(*this, kBlendAdd, 120 - 10 * (f - 50), ScreenLayer::white, 1);
    if (FromFrame(f, 130)) DrawScreenFlash(*this, kBlendAdd, 13 * (f - 130), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues279, lastFrame);
}

// ---- The rows ----

std::span<const SkillRow> Skills266To280() {
    // The rows stand after the Update specializations because naming CSpellOf<266> and the others
    // here may instantiate them, and a specialization must be declared before that. Graph and
    // sound numbers used above are positions in each row's lists, so reordering a list changes
    // what is drawn or played. Several fades above also end on fixed frames chosen against
    // lastFrame.
    static const SkillRow kRows[] = {
        {.id = 266,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 48,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 140,
                    .hasAfterEffects = 1,
                    .statMod = {-15, -15, -15, -15, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementSpirit,
                    .gaugeAfter = 5000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell376_Graph0.png", "img/Spell_Spell376_Graph1.png",
                            "img/Spell_Spell37_Graph0.png"},
                 .sounds = {"wav/warp01_a.wav", "wav/tm2_power000.wav", "wav/power36.wav", "wav/eco00.wav"}},
         .make = MakeSkill<CSpellOf<266>>},
        {.id = 267,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 144,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 350,
                    .hitValue = 160,
                    .hasAfterEffects = 1,
                    .statMod = {-25, -25, -25, -25, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementSpirit,
                    .gaugeAfter = 1500},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell377_Graph0.png", "img/Spell_Spell377_Graph1.png",
                            "img/Spell_Spell69_Graph2.png", "img/Spell_Spell25_Graph1.png"},
                 .sounds = {"wav/warp01_a.wav", "wav/tm2_power000.wav", "wav/power36.wav", "wav/eco00.wav",
                            "wav/Kestrune-属性-闇01.wav", "wav/Kestrune-マジカル02.wav"}},
         .make = MakeSkill<CSpellOf<267>>},
        {.id = 268,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 92,
                    .atkRate = 200,
                    .magRate = 200,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 200,
                    .element = kElementMystic,
                    .gaugeAfter = 4000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell403_Graph0.png", "img/Spell_Spell403_Graph1.png",
                            "img/Spell_Spell16_Graph0.png", "img/Spell_Spell194_Graph0.png",
                            SpellStrip{3, 0, 0, 120, 200, 4, 120, 0}},
                 .sounds = {"wav/crash25r.wav", "wav/warp01_a.wav", "wav/氷破壊.wav",
                            "wav/Kestrune-マジカル13.wav", "wav/Kestrune-属性-闇02.wav",
                            "wav/Kestrune-属性-闇01.wav", "wav/freeze04_0.wav", "wav/tm2_power000.wav"}},
         .make = MakeSkill<CSpellOf<268>>},
        {.id = 269,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .spCost = 144,
                    .magRate = 300,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 200,
                    .element = kElementWind,
                    .gaugeAfter = 3000},
         .lastFrame = 190,
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png",
                            "img/Spell_Spell3_Graph13.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/tm2_laser000.wav",
                            "wav/tm2_laser002.wav", "wav/tm2_metalhit001.wav"}},
         .make = MakeSkill<CSpellOf<269>>},
        {.id = 270,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .spCost = 88,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .statMod = {75, 75, 75, 75, 75, 75, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 0},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell12_Graph0.png", "img/Spell_Spell81_Graph3.png",
                            "img/Spell_Spell382_Graph3.png"},
                 .sounds = {"wav/noise15.wav", "wav/warp02.wav", "wav/tm2_sonic005.wav",
                            "wav/Kestrune-属性-闇01.wav"}},
         .make = MakeSkill<CSpellOf<270>>},
        {.id = 271,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 168,
                    .magRate = 350,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 99999999,
                    .element = kElementMystic,
                    .gaugeAfter = 0},
         .lastFrame = 130,
         .art = {.graphs = {"img2/Spell_Spell271_Graph0.png", "img2/Spell_Spell271_Graph1.png",
                            "img2/Spell_Spell271_Graph2.png", "img/Spell_Spell10_Graph0.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/Kestrune-マジカル27.wav",
                            "wav/Kestrune-マジカル10.wav", "wav/tm2_slash003.wav", "wav/warp01_a.wav",
                            "wav/バン.wav", "wav/Kestrune-属性-炎08.wav"}},
         .make = MakeSkill<CSpellOf<271>>},
        {.id = 272,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 80,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 99999999,
                    .element = kElementHeat,
                    .gaugeAfter = 5000},
         .lastFrame = 140,
         .art = {.graphs = {"img2/Spell_Spell271_Graph0.png", "img2/Spell_Spell271_Graph1.png",
                            "img2/Spell_Spell271_Graph2.png", "img/Spell_Spell10_Graph1.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/Kestrune-マジカル27.wav",
                            "wav/Kestrune-マジカル10.wav", "wav/warp01.wav", "wav/warp02.wav",
                            "wav/warp00.wav", "wav/Kestrune-属性-炎01.wav", "wav/バン.wav",
                            "wav/tm2_slash003.wav"}},
         .make = MakeSkill<CSpellOf<272>>},
        {.id = 273,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 112,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 200,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, -25, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementHeat,
                    .gaugeAfter = 3000},
         .lastFrame = 120,
         .art = {.graphs = {"img2/Spell_Spell271_Graph0.png", "img2/Spell_Spell271_Graph1.png",
                            "img2/Spell_Spell271_Graph2.png", "img/Spell_Spell21_Graph6.png",
                            "img/Spell_Spell130_Graph1.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/Kestrune-マジカル27.wav",
                            "wav/Kestrune-マジカル10.wav", "wav/Kestrune-属性-闇01.wav",
                            "wav/Kestrune-属性-炎01.wav", "wav/Kestrune-属性-炎06.wav", "wav/Zavrel.wav"}},
         .make = MakeSkill<CSpellOf<273>>},
        {.id = 276,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 48,
                    .atkRate = 100,
                    .magRate = 150,
                    .defRate = 10,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 125,
                    .element = kElementSpirit,
                    .gaugeAfter = 6600},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell201_Graph5.png", "img/Spell_Spell21_Graph4.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/tm2_laser000.wav",
                            "wav/tm2_laser002.wav", "wav/tm2_sonic001.wav"}},
         .make = MakeSkill<CSpellOf<276>>},
        {.id = 277,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 96,
                    .magRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 150,
                    .gaugeAfter = 3500},
         .lastFrame = 136,
         .art = {.graphs = {"img/Spell_Spell16_Graph2.png", "img2/Spell_Spell277_Graph1.png",
                            "img/Spell_Spell376_Graph0.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/gun11.wav", "wav/eco00.wav",
                            "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<277>>},
        {.id = 278,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 88,
                    .magRate = 250,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 125,
                    .element = kElementCold,
                    .gaugeAfter = 2500},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell10_Graph1.png", "img/Spell_Spell10_Graph0.png"},
                 .sounds = {"wav/tm2_metalhit000.wav", "wav/Kestrune-属性-水08.wav",
                            "wav/Kestrune-マジカル15.wav", "wav/Kestrune-属性-水12.wav"}},
         .make = MakeSkill<CSpellOf<278>>},
        {.id = 279,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 148,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 125,
                    .element = kElementWind,
                    .gaugeAfter = 2000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell9_Graph0.png", "img/Spell_Spell33_Graph0.png",
                            "img/Spell_Spell33_Graph1.png", "img/Spell_Spell33_Graph2.png",
                            "img/Spell_Spell33_Graph3.png", "img/Spell_Spell33_Graph4.png",
                            "img/Spell_Spell33_Graph5.png", "img/Spell_Spell10_Graph0.png"},
                 .sounds = {"wav/warp02.wav", "wav/warp01.wav", "wav/01.wav", "wav/Kestrune-マジカル10.wav",
                            "wav/00.wav", "wav/Kestrune-属性-炎06.wav"}},
         .make = MakeSkill<CSpellOf<279>>},
    };
    // The span only points at the rows. They are static, built on the first call and kept until
    // the program ends, so the result stays valid after the return.
    return kRows;
}
