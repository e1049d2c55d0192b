// Skills 189 to 199: guards and rallies at the caster, a fire strike, the call of the deep (191),
// hexes that lower the party's stats, a miasma, soul-reaping drops and bursting orbs.

#include <cmath>

#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// Plays the animations of a run of skills and tabulates their data. An Update call draws one frame
// from the frame number f. Moving particles live between calls as int records in the spell's work
// array, where each pool has a fixed range that must stay clear of its neighbours. The pool loops
// here draw a record and then age it, and births hang on exact frames, so frames have to come once
// each and in order. The table at the end ties an id to its battle numbers, last frame, art and
// either a class here or a shared draw function. A cue pairs a frame with an index into that row's
// sounds.
constexpr SoundCue kCuesTwoAt30[] = {{30, 0}, {30, 1}};
constexpr SoundCue kCuesThreeAt30[] = {{30, 0}, {30, 1}, {30, 2}};
constexpr SoundCue kCuesFourAt30[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};

}  // namespace

// ---- 189: turning rings at the caster ----

template <>
int CSpellOf<189>::Update(int f) {
    const int x = EnemySpotX(*this, SpellActorSlot(*this));
    const int y = EnemySpotY(*this, SpellActorSlot(*this));
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        // The first ring shrinks through scale 0 on frame 40 and grows again mirrored.
        BlendAdd(5 * (f - 30));
        SpinDraw(*this, x, y, 1 - 0.1 * (f - 30), 0.1 * f, 0);
        BlendAdd(5 * (f - 30));
        // Unlike the first ring, this one only grows, from 0.1 on frame 30 to 3.1 on frame 90, and
        // the opposite sign on its angle turns it the other way.
        SpinDraw(*this, x, y, 0.1 + 0.05 * (f - 30), -0.1 * f, 0);
    }
    // The flash starts at strength 0 on frame 70 and reaches 240 on frame 90, so the skill ends
    // close to full white.
    if (FromFrame(f, 70)) DrawScreenFlash(*this, kBlendAdd, 12 * (f - 70), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCuesFourAt30, lastFrame);
}

// ---- 191: the caster calls enemies 80 and 81 into the empty slots ----

namespace {

// Slots 1, 2 and 3 each take enemy 81 on a low roll, else 80; slot 0 is never filled.
constexpr SummonPlace kPlaces191[] = {{1, 200, 220, 80, 81}, {2, 320, 220, 80, 81}, {3, 440, 220, 80, 81}};
// Row 191 of the table stores the address of this object, so it has to keep static storage; a
// local would leave the row pointing at nothing.
constexpr Summons kSummons191 = {.frame = 60, .places = kPlaces191};

}  // namespace

// ---- 192: a red veil, rings and arcs over the party ----

void DrawRedVeilRings(CSpell& s, int f) {
    // Scale gained per frame by the three rings. All start at 0.8 on frame 30 and drift apart: by
    // frame 90 they stand at 1.28, 1.52 and 2.0.
    constexpr double kGrow192[3] = {0.008, 0.012, 0.02};
    DrawTintedVeil(s, f, s.lastFrame - 10, 255, 0, 0);
    if (FromFrame(f, 30)) {
        // The two branches meet: 618 - 7 * 70 is 128, so the fade starts without a jump. It is
        // down to 2 on frame 88 and below 0 from frame 89.
        BlendAdd(f <= 70 ? 128 : 618 - 7 * f);
        for (const double grow : kGrow192) SpinDraw(s, 320, 240, 0.8 + grow * (f - 30), 0.0, 0);
        // A pulse every fifth frame up to 75, each still widening.
        BlendAdd(20 * (f - 30));
        // No pulse is stored; all are worked out again from f. The test first <= f keeps out
        // pulses not yet born, which would get a wrong scale. On frame 42 the pulses of 30, 35 and
        // 40 are drawn at scales 6.2, 3.7 and 1.2.
        for (int first = 30; first <= 75 && first <= f; first += 5) {
            SpinDraw(s, 320, 240, 0.2 + 0.5 * (f - first), 0.0, 1);
        }
    }
    // The arcs turn by whole radians, 0 to 359.
    DrawCentreSwirl(s, f, 2, 2, 80, 150);
    PlayCues(s, f, kCuesTwoAt30);
    // Uses the same range and step as the pulse loop, so the sound falls on the frame a pulse is
    // born. Change both together.
    if (EveryNth(f, 30, 75, 5)) PlayCue(s, 2);
    BlendNone();
}

template <>
int CSpellOf<192>::Update(int f) {
    // The draw function has already played the cues and reset the blend mode, which leaves only
    // the return value to work out here.
    DrawRedVeilRings(*this, f);
    return LastFrame(f, lastFrame);
}

// ---- 193: six comets burst over the party ----

namespace {

// Comets (age, x, y, speed, deg) at work[0]; blossoms (age, x, y, size, hold, spare) at work[1000];
// trail marks (age, x, y) at work[5000].
constexpr int kComets193 = 10;
// The blossoms fill ints 1000 to 3999 (500 records of 6) and the marks 5000 to 7999 (1000 of 3),
// while the comets end at 49. Raising a count or a record width must not push one pool into the
// next, nor past the end of work.
constexpr int kBlossomBase193 = 1000;
// Closed blossoms are not freed, so the pool must hold a whole run. Six comets with one blossom
// each on the even frames from 30 to 80 make 6 * 26 = 156.
constexpr int kBlossoms193 = 500;
constexpr int kMarkBase193 = 5000;
// One mark per comet per frame from 30 to 80 gives 6 * 51 = 306 at most, and faded marks keep
// their records too.
constexpr int kMarks193 = 1000;

// Every comet flies out, leaving a mark each frame and a blossom every second frame.
void DrawComets193(CSpell& s) {
    const RecordPool blossoms(s, kBlossomBase193, 6, kBlossoms193);
    const RecordPool marks(s, kMarkBase193, 3, kMarks193);
    RecordPool(s, 0, 5, kComets193).ForEachLive([&](int, int32_t* c) {
        BlendAdd(255);
        SpinDraw(s, c[1], c[2], 1, DegreeAngle(c[4]), 1);
        SpinDraw(s, c[1], c[2], 2, 0.1 * c[0], 2);
        // The comet is drawn before it ages and moves, so on frame 30 it shows at the centre. The
        // blossom and mark below are placed around the new position.
        ++c[0];
        PolarStep(c[1], c[2], c[4], c[3]);
        // Age starts at 1 and has just been raised, so it is 2 on frame 30 and the first blossom
        // comes at once, then one on each even frame. The repeating sounds in DrawCometBlossoms
        // keep the same beat.
        if (c[0] % 2 == 0) {
            // The pool returns null when it is full, and the blossom is then skipped. The age b[0]
            // is not written here; it is left to the spawn call.
            if (int32_t* b = blossoms.SpawnLowestFree()) {
                b[1] = c[1] + PickRandom(120) - 60;
                b[2] = c[2] + PickRandom(120) - 60;
                b[3] = 1;
                // The hold age is at least 2, so a blossom always has time to open before its ten
                // still frames.
                b[4] = PickRandom(5) + 2;
                b[5] = 1;
            }
        }
        if (int32_t* m = marks.SpawnLowestFree()) {
            m[1] = c[1] + PickRandom(40) - 20;
            m[2] = c[2] + PickRandom(40) - 20;
        }
    });
}

void DrawMarks193(CSpell& s) {
    RecordPool(s, kMarkBase193, 3, kMarks193).ForEachLive([&](int, int32_t* m) {
        // Strength drops by 12 per frame of age and is below 0 from age 22 (255 - 264 = -9). The
        // record stays in the pool after that.
        BlendAdd(255 - 12 * m[0]);
        SpinDraw(s, m[1], m[2], 1, 0.0, 2);
        ++m[0];
    });
}

// A blossom opens until its hold age, stays ten frames, then closes and is gone at size 0.
void DrawBlossoms193(CSpell& s) {
    RecordPool(s, kBlossomBase193, 6, kBlossoms193).ForEachLive([&](int, int32_t* b) {
        // A closed blossom is skipped but its age is not cleared, so its record is not handed out
        // again during the skill.
        if (b[3] < 1) return;
        SetBlendMode(kBlendNone, 255);
        SpinDraw(s, b[1], b[2], b[3] / 20.0, 0.0, 0);
        const int age = b[0];
        // With a hold age of 2 the size goes 1, 4, 7 over ages 1 and 2, stays at 7 for ages 3 to
        // 12, then loses 1 a frame and reaches 0 after seven more. Size is in twentieths of full
        // scale, so 7 is drawn at 0.35.
        b[3] += age <= b[4] ? 3 : age <= b[4] + 10 ? 0 : -1;
        ++b[0];
    });
}

}  // namespace

void DrawCometBlossoms(CSpell& s, int f) {
    DrawVeil(s, f, s.lastFrame - 10);
    // The six comets are written once, straight into records 0 to 5. Setting the age to 1 makes
    // them live; the angles 0, 60, ... 300 spread them evenly round the screen centre at 24 pixels
    // a frame.
    if (f == 30) {
        for (int i = 0; i < 6; ++i) {
            int32_t* c = PoolRecord(s, 0, 5, i);
            c[0] = 1;
            c[1] = 320;
            c[2] = 240;
            c[3] = 24;
            c[4] = 60 * i;
        }
    }
    // The comets go first because they add marks and blossoms; drawing those pools afterwards
    // shows the new ones on the same frame. The order also puts blossoms above marks and marks
    // above comets.
    DrawComets193(s);
    DrawMarks193(s);
    DrawBlossoms193(s);
    PlayCues(s, f, kCuesTwoAt30);
    if (EveryNth(f, 30, 80, 2)) {
        PlayCue(s, 2);
        PlayCue(s, 3);
    }
    BlendNone();
}

template <>
int CSpellOf<193>::Update(int f) {
    DrawCometBlossoms(*this, f);
    return LastFrame(f, lastFrame);
}

// ---- 194: pieces scatter over one member ----

namespace {

// Pieces: 30 records of 12 ints (age, x, y, dx, dy, deg, spin, scale100, grow, alpha, fade, piece).
constexpr int kPieces194 = 30;
// The sparks use records 100 to 159 of a 7-int pool at work[0], clear of the pieces.
constexpr int kSparkBase194 = 100 * kSparkStride;
// The pieces take ints 0 to 359, and the sparks, at 7 ints each, take 700 to 1119, so both can be
// live from frame 38 on.
constexpr int kSparks194 = 60;
struct Spoke194 {
    // Already in radians and handed to SpinDraw as it is, unlike the pieces' angles, which are
    // kept in whole degrees and go through DegreeAngle.
    double angle;
    int dir;  // +1 turns on with the frame, -1 back
};
constexpr Spoke194 kSpokes194[8] = {{0.44, 1}, {4.44, -1}, {1.44, -1}, {1.66, -1},
                                    {2.56, 1}, {3.88, 1},  {5.8, -1},  {5.9, -1}};
constexpr SoundCue kCues194[] = {{30, 0}, {38, 1}, {38, 2}};

// Fills all thirty records by index without looking for free ones, so a second call would
// overwrite the pieces in flight. Speeds and spin are a random number less an offset, which lets
// them take either sign.
void SpawnPieces194(CSpell& s, int t) {
    const RecordPool pieces(s, 0, 12, kPieces194);
    for (int i = 0; i < kPieces194; ++i) {
        int32_t* r = pieces.At(i);
        r[0] = 1;
        r[1] = 114 * t + 192 + PickRandom(100);
        r[2] = 356 + PickRandom(100);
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

void DrawPieces194(CSpell& s) {
    RecordPool(s, 0, 12, kPieces194).ForEachLive([&](int, int32_t* r) {
        BlendAdd(r[9]);
        // The four-part strip in the row's art fills graphs 1 to 4, so 1 + r[11] picks one of its
        // parts. The graphs listed after it are then 5 to 8, the numbers used for the spokes, the
        // closing rings, the star and the sparks.
        SpinDraw(s, r[1], r[2], r[7] / 100.0, DegreeAngle(r[5]), 1 + r[11]);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
        r[5] += r[6];
        r[7] += r[8];
        // Pieces are not freed; they fade out by strength. The slowest starts at 255 and loses 5 a
        // frame, reaching 0 after 51 frames, on frame 89, just before the last frame, 90.
        r[9] -= r[10];
    });
}

void DrawStar194(const CSpell& s, int f, int x) {
    // Starts at 255 on frame 38, when the star first appears, and falls by 6 a frame: 3 on frame
    // 80, below 0 from 81.
    BlendAdd(483 - 6 * f);
    SpinDraw(s, x, kCardCenterY, 1, 0.0, 7);
    const double d = 0.01 * (f - 38);
    for (const Spoke194& spoke : kSpokes194) SpinDraw(s, x, kCardCenterY, 1, spoke.angle + spoke.dir * d, 5);
}

}  // namespace

template <>
int CSpellOf<194>::Update(int f) {
    const int t = SpellTargetSlot(*this);
    const int x = CardCenterX(t);
    DrawVeil(*this, f, lastFrame - 10);
    // Two rings close on the card before the burst. Over these eight frames their scales fall from
    // 5.2 to 1.0 and from 4.2 to 0, so a longer window would turn the inner one negative. Strength
    // climbs from 100 to 240 meanwhile.
    if (InWindow(f, 30, 37)) {
        SetBlendMode(kBlendNone, 20 * (f - 30) + 100);
        SpinDraw(*this, x, kCardCenterY, 5.2 - 0.6 * (f - 30), 0.04 * f, 6);
        SpinDraw(*this, x, kCardCenterY, 4.2 - 0.6 * (f - 30), -0.04 * f, 6);
    }
    // Pieces are born before the draw call below so that they show on frame 38, the same frame as
    // the star, the sparks, the flash and the second and third sounds.
    if (f == 38) SpawnPieces194(*this, t);
    DrawPieces194(*this);
    if (FromFrame(f, 38)) DrawStar194(*this, f, x);
    if (f == 38) {
        const RecordPool sparks(*this, kSparkBase194, kSparkStride, kSparks194);
        for (int i = 0; i < kSparks194; ++i) SpawnSpark(*this, sparks.At(i), x, kCardCenterY, 12, 5, 30, 15);
    }
    DrawSparks(*this, kSparkBase194, kSparks194, 8);
    // Runs from 100 on frame 38 down to 10 on frame 47; the window closes before the value reaches
    // 0.
    if (InWindow(f, 38, 47)) DrawScreenFlash(*this, kBlendAdd, 480 - 10 * f, ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues194, lastFrame);
}

// ---- 195: drifting motes over the whole screen ----

template <>
int CSpellOf<195>::Update(int f) {
    constexpr MistArea kScreen = {.xBase = 40, .xRange = 560, .yBase = 0, .yRange = 480};
    DrawVeil(*this, f, lastFrame - 10);
    // Four a frame on 30..79: 200 motes, the pool of 1000 never fills.
    if (InWindow(f, 30, 79)) SpawnMist(*this, 0, 1000, 4, kScreen);
    // The base 0 and count 1000 must match those given to SpawnMist, or motes would be written
    // where the draw does not look.
    DrawMist(*this, 0, 1000, 0);
    return EndSpellFrame(*this, f, kCuesTwoAt30, lastFrame);
}

// ---- 196: rings and rising bubbles at the caster ----

template <>
int CSpellOf<196>::Update(int f) {
    // Ring k starts four frames after ring k - 1 but grows 0.03 a frame faster, so later rings
    // catch up with and pass earlier ones. On frame 100 the first is at scale 7.5 and the last,
    // born on 58, at 13.52.
    constexpr double kRingGrow196[8] = {0.1, 0.13, 0.16, 0.19, 0.22, 0.25, 0.28, 0.31};
    const int x = EnemyTargetX(*this);
    const int y = EnemyTargetY(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        SetDrawTint(255, 180, 180);
        for (int k = 0; k < 8; ++k) {
            const int first = 30 + 4 * k;
            if (!FromFrame(f, first)) continue;
            BlendAdd(255 - 10 * (f - first));
            SpinDraw(*this, x, y, 0.5 + kRingGrow196[k] * (f - first), 0.0, 0);
        }
        // Clears the pink tint so that it does not colour the sparks drawn next.
        ResetDrawState();
    }
    // The war cry's rising sparks, fading faster; one born at age 0 never shows.
    if (InWindow(f, 30, 79)) SpawnRisingSpark(*this, f - 30, x, y);
    if (FromFrame(f, 30)) DrawRisingSparks(*this, 10, 1);
    return EndSpellFrame(*this, f, kCuesThreeAt30, lastFrame);
}

// ---- 197: warped quads, rings and rising drops on one member ----

namespace {

// A flat ring laid on the card: shown on first..last, add 255 - fade (f - first), turned turn f,
// scaled sx0 + sxRate (f - from), sy0 + syRate (f - from).
struct Quad197 {
    int first;
    int last;
    int y;
    int fade;
    double turn;
    // Kept apart from first so that a ring can appear already widened: the second ring starts on
    // frame 40 at 1.3 + 0.065 * 10 = 1.95 across.
    int from;
    double sx0;
    double sxRate;
    double sy0;
    double syRate;
};
// The second ring counts its scales from frame 30 though it starts on 40.
constexpr Quad197 kQuads197[3] = {{30, 70, 406, 10, 0.2, 30, 1, 0.05, 0.25, 0.015},
                                  {40, 80, 380, 10, 0.16, 30, 1.3, 0.065, 0.33, 0.02},
                                  {40, 80, 390, 12, 0.22, 40, 1.5, 0.072, 0.4, 0.025}};

void DrawQuads197(const CSpell& s, int f, int x) {
    for (const Quad197& q : kQuads197) {
        if (!InWindow(f, q.first, q.last)) continue;
        // With a fade of 10 the strength is below 0 from 26 frames after first, and with 12 from
        // 22 frames, so each ring has faded out well before its last frame.
        BlendAdd(255 - q.fade * (f - q.first));
        DrawWarpedQuad(s, 100, static_cast<float>(x), static_cast<float>(q.y), static_cast<float>(q.turn * f),
                       static_cast<float>(q.sx0 + q.sxRate * (f - q.from)),
                       static_cast<float>(q.sy0 + q.syRate * (f - q.from)), 2);
        BlendNone();
    }
}

}  // namespace

template <>
int CSpellOf<197>::Update(int f) {
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    DrawQuads197(*this, f, x);
    if (FromFrame(f, 30)) {
        BlendAdd(255 - 12 * (f - 30));
        SpinDraw(*this, x, kCardCenterY, 2 + 0.5 * (f - 30), 0.0, 1);
        SpinDraw(*this, x, kCardCenterY, 2 + 0.12 * (f - 30), 0.0, 1);
    }
    // One drop a frame into records 0 to 19, which is why the trail below is drawn over exactly 20
    // records. Widen the window and that count must grow with it.
    if (InWindow(f, 30, 49)) SpawnCardDrop(*this, f - 30, x, 4);
    DrawDropTrail(*this, 0, 20, 0);
    return EndSpellFrame(*this, f, kCuesFourAt30, lastFrame);
}

// ---- 198: a purple turning graph; drops rise from every front member ----

template <>
int CSpellOf<198>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        SetDrawTint(200, 0, 255);
        // The rise ends at 174 on frame 59 and the fall begins at 180 on frame 60, so the turn is
        // smooth; the graph is gone by frame 105. The second graph follows the same curve ten
        // frames later and is gone by 115.
        BlendAdd(f <= 59 ? 6 * (f - 30) : 420 - 4 * f);
        SpinDraw(*this, 320, 240, 1, 0.1 * f, 2);
        if (FromFrame(f, 40)) {
            BlendAdd(f <= 69 ? 6 * (f - 40) : 460 - 4 * f);
            SpinDraw(*this, 320, 240, 1, -0.1 * f, 2);
        }
        // Puts the tint back to plain white before the drops are drawn.
        SetDrawTint(255, 255, 255);
    }
    // Ten drops per occupied front slot, slot k from frame 30 + 5 k into records 10 k ...
    for (int k = 0; k < 4; ++k) {
        const int first = 30 + 5 * k;
        // Each slot owns a fixed block of ten records, so an empty slot just leaves its block
        // unused. The last one written is slot 3 on frame 54, record 39, inside the 50 that the
        // trail draws.
        if (SpellFrontSlotOccupied(*this, k) && InWindow(f, first, first + 9)) {
            SpawnCardDrop(*this, 10 * k + (f - first), CardCenterX(k), 2);
        }
    }
    DrawDropTrail(*this, 0, 50, 0);
    return EndSpellFrame(*this, f, kCuesFourAt30, lastFrame);
}

// ---- 199: orbs rise and burst over the front row ----

namespace {

// Orbs: 5 records of 5 ints (age, x, y, dx, dy); puffs: 500 records of 4 ints (age, x, y, size).
constexpr int kOrbs199 = 5;
// Orbs use ints 0 to 24 and puffs 1000 to 2999. Three orbs throwing two puffs a frame for 20
// frames make 120, well under the 500 records.
constexpr int kPuffBase199 = 1000;
constexpr int kPuffs199 = 500;
// The stride must equal the puff record width used in SpawnPuff199. The fade joins up with full
// strength: 555 - 15 * 20 is 255, and it reaches 0 at 37.
constexpr EmberLook kPuffLook199 = {
    .stride = 4, .brightUntil = 20, .fadeBase = 555, .fadeRate = 15, .haloGrow = 0.1};
constexpr SoundCue kCues199[] = {{30, 0}, {30, 1}, {40, 0}, {40, 1}, {50, 0}, {50, 1}, {50, 2}, {50, 3}};

void SpawnOrb199(CSpell& s, int index) {
    int32_t* r = RecordPool(s, 0, 5, kOrbs199).At(index);
    r[0] = 1;
    r[1] = 120 + PickRandom(280);
    r[2] = 160 + PickRandom(160);
    r[3] = 0;
    r[4] = -8 - PickRandom(8);
}

void SpawnPuff199(CSpell& s, int x, int y, int orbAge) {
    int32_t* r = RecordPool(s, kPuffBase199, 4, kPuffs199).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y + 40 - PickRandom(80);
    // Size follows the orb's age, so puffs thrown late in a burst are larger. A burst starts at
    // age 30, which makes the smallest size 4; a call with an age below 27 could give 0 or less.
    r[3] = PickRandom(6) - 26 + orbAge;
}

// An orb rises and slows for 29 frames, then bursts for 20, throwing a puff to each side every frame.
void DrawOrbs199(CSpell& s) {
    RecordPool(s, 0, 5, kOrbs199).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        // A finished orb stops here with its age held at 50, so it draws nothing more and throws
        // no more puffs.
        if (age > 49) return;
        if (age < 30) {
            BlendAdd(255);
            SpinDraw(s, r[1], r[2], 2 - 0.05 * age, 0.0, 0);
            // The same graph is added a second time at the same place, which makes the orb
            // brighter than one pass at full strength can.
            SpinDraw(s, r[1], r[2], 2 - 0.05 * age, 0.0, 0);
            ++r[0];
            r[1] += r[3];
            r[2] += r[4];
            // Speed gains 1 a frame, so an orb climbs, stops and drops back. Starting at -8 it
            // rises 36 pixels in eight frames, and after all 29 steps it bursts 174 pixels below
            // where it began.
            ++r[4];
            return;
        }
        // Burst frame, 0 to 19. The flash falls from 100 to 0 by j = 10, the graph shrinks from 5
        // to 1.2, and the two puffs start together at the orb and end 475 pixels to either side.
        const int j = age - 30;
        DrawScreenFlash(s, kBlendAdd, 100 - 10 * j, ScreenLayer::white, 1);
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 5 - 0.2 * j, 0.0, 2);
        SpawnPuff199(s, r[1] + 25 * j, r[2], age);
        SpawnPuff199(s, r[1] - 25 * j, r[2], age);
        ++r[0];
    });
}

}  // namespace

template <>
int CSpellOf<199>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    // Frames 30, 40 and 50 give indexes 0, 1 and 2. The orbs then burst on frames 59, 69 and 79,
    // and the last burst ends on 98, leaving time for its puffs to fade before frame 150.
    if (f == 30 || f == 40 || f == 50) SpawnOrb199(*this, (f - 30) / 10);
    DrawOrbs199(*this);
    if (FromFrame(f, 30)) DrawEmbers(*this, kPuffBase199, kPuffs199, kPuffLook199, 0, 1);
    PlayCues(*this, f, kCues199);
    if (EveryNth(f, 50, 130, 5)) PlayCue(*this, 4);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills189To199() {
    // Static because the returned span only points at these rows. Rows 190 and 191 name a shared
    // draw function in plays; the others build their own class through make. The order of graphs
    // and sounds in art sets the indexes used by the draw calls and cues above, so inserting an
    // entry shifts those after it. Designated fields must keep the order in which the struct
    // declares them.
    static constexpr SkillRow kRows[] = {
        {.id = 189,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 100, 0, 100, 50, 100, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 5000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell189_Graph0.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/power36.wav", "wav/warp01.wav", "wav/warp02.wav",
                            "wav/Kestrune-属性-炎01.wav"}},
         .make = MakeSkill<CSpellOf<189>>},
        {.id = 190,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 300,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementHeat,
                    .gaugeAfter = 1000},
         .lastFrame = 140,
         .art = kArt99,
         .plays = DrawCrushingBlow,
         .at = SkillSpot::targetCard},
        {.id = 191,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .hitValue = 99999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 15, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 0},
         .lastFrame = 90,
         .art = kSummonArt,
         .plays = DrawSummonCall,
         .summons = &kSummons191},
        {.id = 192,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, -25, 0, -25, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementMystic,
                    .gaugeAfter = 3500},
         .lastFrame = 90,
         .art = kArt192,
         .make = MakeSkill<CSpellOf<192>>},
        {.id = 193,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {-50, -50, -50, -50, -50, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementMystic,
                    .gaugeAfter = 3000},
         .lastFrame = 80,
         .art = kArt193,
         .make = MakeSkill<CSpellOf<193>>},
        {.id = 194,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {-100, -100, -100, -100, -100, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementMystic,
                    .gaugeAfter = 4000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell194_Graph0.png", SpellStrip{0, 0, 0, 120, 200, 4, 120, 0},
                            "img/Spell_Spell194_Graph5.png", "img/Spell_Spell49_Graph11.png",
                            "img/Spell_Spell69_Graph0.png", "img/Spell_Spell21_Graph0.png"},
                 .sounds = {"wav/warp01_a.wav", "wav/crash22_a.wav", "wav/freeze07.wav"}},
         .make = MakeSkill<CSpellOf<194>>},
        {.id = 195,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 75,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .poison = 600,
                    .element = kElementNature,
                    .gaugeAfter = 3500},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell34_Graph0.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル15.wav", "wav/noise15.wav"}},
         .make = MakeSkill<CSpellOf<195>>},
        {.id = 196,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {40, 40, 40, 40, 40, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 5000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/00.wav", "wav/power03.wav", "wav/power09.wav"}},
         .make = MakeSkill<CSpellOf<196>>},
        {.id = 197,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 125,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .deathChance = 100,
                    .element = kElementSpirit,
                    .gaugeAfter = 4000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell16_Graph0.png",
                            "img/Spell_Spell33_Graph1.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/tm2_sonic005.wav", "wav/tm2_death000.wav",
                            "wav/tm2_death001.wav"}},
         .make = MakeSkill<CSpellOf<197>>},
        {.id = 198,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .deathChance = 50,
                    .element = kElementSpirit,
                    .gaugeAfter = 2500},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell16_Graph0.png",
                            "img/Spell_Spell198_Graph2.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/tm2_power001.wav", "wav/tm2_sonic005.wav",
                            "wav/Kestrune-マジカル27.wav"}},
         .make = MakeSkill<CSpellOf<198>>},
        {.id = 199,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementHeat,
                    .gaugeAfter = 4000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png",
                            "img/Spell_Spell21_Graph4.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/Kestrune-属性-炎01.wav",
                            "wav/Kestrune-属性-炎04.wav", "wav/バン.wav"}},
         .make = MakeSkill<CSpellOf<199>>},
    };
    return kRows;
}
