// Skills 40 to 49: Fenna's leaves and wards (41 to 44) and Dorran's sword (46 to 49). There is no
// skill 40, 45 or 50.

#include <cmath>

#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// Three spins of one point in one call: the blend, then the image, each row of a burst.
struct BurstLayer {
    int alpha, alphaRate;  // add alpha - alphaRate k
    int graph;
    double scale, scaleRate;  // scale + scaleRate k
    double turnRate;          // angle turnRate k
};
// The table is taken by reference so that its length is deduced and no separate count has to be
// kept in step. Worked for the first row of kSpark46: at k = 5 it adds 600 - 200 = 400 at scale
// 0.4 + 0.6 = 1.0, turned by 0.5 radians.
template <size_t N>
void DrawBurstLayers(const CSpell& s, int x, int y, int k, const BurstLayer (&layers)[N]) {
    for (const BurstLayer& l : layers) {
        BlendAdd(l.alpha - l.alphaRate * k);
        SpinDraw(s, x, y, l.scale + l.scaleRate * k, l.turnRate * k, l.graph);
    }
}

// x := v + PickRandom(plus) - PickRandom(minus), the two draws in that order.
}  // namespace

// ---- 41: leaves fall on one foe and burst ----

namespace {

constexpr SoundCue kCues41[] = {{30, 0}, {30, 1}};
// Converted with 3.14 for pi: 210 * 3.14 / 180. The exact pi would give about 3.6652.
constexpr double kLeafTurn41 = 3.6633333333333336;  // 210 degrees

// Leaf records: age, x, y.
RecordPool Leaves41(CSpell& s) {
    // At most eleven leaves start in a cast, so 50 records leave room even though a burst leaf is
    // never cleared.
    return RecordPool(s, 0, 3, 50);
}

// The age alone picks the phase. Up to 29 the leaf swings about a pivot at (80, 80) in its image,
// shrinking from scale 1.26 at age 1 to 0.14 at age 29. From 30 on it is a burst. The caller
// advances the age after this returns.
void DrawLeaf41(const CSpell& s, int32_t* r) {
    const int a = r[0];
    if (a <= 29) {
        BlendAdd(255);
        PivotSpinDraw(s, r[1], r[2], 80, 80, 1.3 - 0.04 * a, 8 * a * kDegree, 0);
        return;
    }
    // The burst restarts its own count at 0, so at age 30 both images stand at scale 1. The burst
    // image then grows three times as fast as the leaf laid over it.
    const int b = a - 30;
    BlendAdd(255 - 20 * b);
    SpinDraw(s, r[1], r[2], 0.3 * b + 1, 0.0, 1);
    BlendAdd(128 - 10 * b);
    SpinDraw(s, r[1], r[2], 0.1 * b + 1, kLeafTurn41, 0);
    // This blend is meant for the white layer alone, which is drawn for ages 30 to 38 while its
    // strength falls from 64 to 16. Each leaf brings its own flash, so overlapping bursts add up.
    BlendAdd(64 - 6 * b);
    if (a <= 38) DrawGraphAt(0, 0, ScreenLayerGraph(s, ScreenLayer::white), 0);
}

}  // namespace

template <>
int CSpellOf<41>::Update(int f) {
    // The veil's 110 is the row's lastFrame of 120 less 10. It is written out by hand, as in the
    // other skills of this group, so a change of lastFrame in the table has to be carried over
    // here.
    DrawVeil(*this, f, 110);
    if (EveryNth(f, 30, 70, 4)) {
        const int ex = EnemyTargetX(*this);
        const int ey = EnemyTargetY(*this);
        if (int32_t* r = Leaves41(*this).SpawnLowestFree()) {
            r[1] = Scatter(ex, 40, 80);
            r[2] = Scatter(ey, 40, 80);
        }
    }
    Leaves41(*this).ForEachLive([&](int, int32_t* r) {
        DrawLeaf41(*this, r);
        ++r[0];
    });
    PlayCues(*this, f, kCues41);
    // Both sounds are struck together on 70, 74 and so on up to 98, eight times in all.
    if (EveryNth(f, 70, 100, 4)) {
        PlayCue(*this, 2);
        PlayCue(*this, 3);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 42: a whirl of leaves about the screen centre ----

namespace {

constexpr SoundCue kCues42[] = {{30, 0}, {30, 1}, {40, 2}};
// At age 80 the leaf's blend, 800 - 10 * 80, has just reached 0.
constexpr int kLeafLife42 = 80;

// Leaf records: age (live 1..80), pivot x and y inside the leaf image, turn in degrees per unit of age.
RecordPool Leaves42(CSpell& s) {
    return RecordPool(s, 0, 4, 100);
}

// PickRandom(range) + min, negated on a coin drawn after it.
int SignedMagnitude(int range, int min) {
    // The smallest size is `min`, so values close to 0 cannot occur: (50, 50) gives 50 to 100 on
    // either side and (4, 4) gives 4 to 8. Each call uses up two random draws.
    const int v = PickRandom(range) + min;
    return PickRandom(1) == 1 ? -v : v;
}

// Three red swirls, the later ones larger, shrinking through 0 and coming back turned.
void DrawWhirl42(const CSpell& s, int f) {
    BlendAdd(12 * (f - 30));
    SetDrawTint(255, 60, 0);
    // The larger scales make up for the later starts, since all three shrink by the same count
    // from frame 30. Each swirl therefore opens at 1.2: 1.4 - 0.05 * 4 and 1.6 - 0.05 * 8. They
    // pass through 0 at frames 54, 58 and 62.
    constexpr struct {
        int first;
        double scale;
    } kSwirls[3] = {{30, 1.2}, {34, 1.4}, {38, 1.6}};
    for (const auto& w : kSwirls) {
        if (FromFrame(f, w.first)) SpinDraw(s, 320, 240, w.scale - 0.05 * (f - 30), 0.4 * f, 1);
    }
    // The tint stays in force for later draws, so it has to go back to white or the leaves drawn
    // next would come out red.
    SetDrawTint(255, 255, 255);
}

}  // namespace

template <>
int CSpellOf<42>::Update(int f) {
    DrawVeil(*this, f, 142);
    // One leaf a frame makes at most 83, which fits the pool of 100 without any record being used
    // twice.
    if (InWindow(f, 30, 112)) {
        if (int32_t* r = Leaves42(*this).SpawnLowestFree()) {
            r[1] = SignedMagnitude(50, 50);
            r[2] = SignedMagnitude(50, 50);
            r[3] = SignedMagnitude(4, 4);
        }
    }
    DrawWhirl42(*this, f);
    Leaves42(*this).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        // A spent leaf is skipped but not cleared. Its age stops at 81, so it stays out of sight
        // and keeps its record.
        if (a > kLeafLife42) return;
        BlendAdd(800 - 10 * a);
        // The scale is 0.95 at age 1, 0 at age 20 and -3 at age 80, so a leaf closes on the centre
        // and then swings out again on the far side. The turn is the leaf's own rate times its
        // age: 6 degrees a frame makes 120 degrees at age 20.
        PivotSpinDraw(*this, 320, 240, r[1], r[2], 1 - 0.05 * a, r[3] * kDegree * a, 0);
        ++r[0];
    });
    return EndSpellFrame(*this, f, kCues42, lastFrame);
}

// ---- 43: a sigil settles on a member's card ----

namespace {

constexpr SoundCue kCues43[] = {{30, 0}, {30, 1}, {42, 1}, {42, 2}, {84, 3}};
// The first flash brightens (a negative rate), the second fades.
constexpr FlashWindow kFlashes43[] = {{54, 83, 0, -3}, {84, 92, 255, 25}};

void DrawSigil43(const CSpell& s, int f, int x) {
    if (InWindow(f, 54, 83)) {
        // The brightness counts from frame 30 although the sigil appears at 54, so it enters at 96
        // and reaches 212 at 83. The scale counts down to the landing instead, from 2.8 at 54 to
        // 1.06 at 83, and the turn runs out along with it.
        BlendAdd(4 * (f - 30));
        SpinDraw(s, x, kCardCenterY, 0.06 * (84 - f) + 1, 0.12 * (84 - f), 0);
    } else if (FromFrame(f, 84)) {
        // Two copies are laid from the landing on. This one stays at full strength and fixed size,
        // while the second grows out of it and fades, reaching 7 at frame 115.
        BlendAdd(255);
        SpinDraw(s, x, kCardCenterY, 0.8, 0.0, 0);
        BlendAdd(255 - 8 * (f - 84));
        SpinDraw(s, x, kCardCenterY, 0.02 * (f - 84) + 0.8, 0.0, 0);
    }
}

// Three orange rings closing on the card until the sigil lands at 84.
void DrawRings43(const CSpell& s, int f, int x) {
    SetDrawTint(255, 150, 0);
    for (int first : {30, 42, 54}) {
        if (!InWindow(f, first, 83)) continue;
        const int k = f - first;
        // The strength climbs to 400 at age 20 and drops to 245 at 21. The scale crosses 0 at age
        // 15, so a ring is already opening again, mirrored, when it starts to fade.
        BlendAdd(k <= 20 ? 20 * k : 255 - 10 * (k - 20));
        SpinDraw(s, x, kCardCenterY, 1.2 - 0.08 * k, 0.1 * k, 1);
    }
    // Puts the white tint back, since the flash windows are drawn right after the rings.
    SetDrawTint(255, 255, 255);
}

}  // namespace

template <>
int CSpellOf<43>::Update(int f) {
    const int x = CardCenterX(SpellTargetSlot(*this));
    DrawVeil(*this, f, 110);
    DrawSigil43(*this, f, x);
    DrawRings43(*this, f, x);
    // Drawn last so that the flashes lie over sigil and rings. The first climbs from 0 to 87 over
    // frames 54 to 83, and the second starts at 255 on the landing frame and is down to 55 at 92.
    DrawFlashWindows(*this, f, kFlashes43, 0);
    return EndSpellFrame(*this, f, kCues43, lastFrame);
}

// ---- 44: rings and sparkles over a member's card ----

namespace {

constexpr SoundCue kCues44[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};

// Sparkle records: age, x, y, size.
RecordPool Sparkles44(CSpell& s) {
    return RecordPool(s, 1000, 4, 20);
}

// Rings 3 and 4 are drawn from frame 30 under whatever blend came last, shrinking through 0 until
// their own start.
void DrawRings44(const CSpell& s, int f, int x) {
    // The standing ring sets 128 first, and the loop then changes the blend only for rings that
    // have begun. At f = 60 the three are drawn at scales 1.1, 0.5 and -0.1 with strengths 38, 128
    // and again 128, the last one inherited from the ring before it.
    BlendAdd(128);
    SpinDraw(s, x, kCardCenterY, 0.8, 0.0, 0);
    for (int first : {30, 60, 90}) {
        if (FromFrame(f, first)) BlendAdd(128 - 3 * (f - first));
        SpinDraw(s, x, kCardCenterY, 0.02 * (f - first) + 0.5, 0.0, 0);
    }
}

// Sparkle k starts at 30 + 12 k in record k.
void StartSparkle44(CSpell& s, int f, int slot) {
    if (!EveryNth(f, 30, 100, 12)) return;
    // The start frames 30, 42 and so on to 90 give records 0 to 5, well inside the pool of 20, so
    // the result is used without a null check.
    int32_t* r = Sparkles44(s).At((f - 30) / 12);
    r[0] = 1;
    r[1] = Scatter(114 * slot, 30, 60) + 242;
    // Two separate statements fix the order of the draws, up before down. The sparkle lands
    // between 60 above and 30 below the card's centre, so more of them sit high.
    const int up = PickRandom(60);
    const int down = PickRandom(30);
    r[2] = kCardCenterY - up + down;
    r[3] = PickRandom(6) + 4;
}

void DrawSparkles44(CSpell& s) {
    Sparkles44(s).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        // Rises to 100 at age 10, holds there until 20, then loses 6 a frame and is down to 4 at
        // age 36. The glow drawn after it is much shorter: it starts at 118 and falls to 8 at age
        // 12.
        BlendAdd(a <= 10 ? 10 * a : (a <= 20 ? 100 : 100 - 6 * (a - 20)));
        SpinDraw(s, r[1], r[2], 0.1 * a + r[3] / 10, 0.0, 1);  // size / 10 as integers: 1 only at 10
        BlendAdd(128 - 10 * a);
        SpinDraw(s, r[1], r[2], 0.07 * a + 0.3, 0.0, 2);
        ++r[0];
    });
}

}  // namespace

template <>
int CSpellOf<44>::Update(int f) {
    const int slot = SpellTargetSlot(*this);
    const int x = CardCenterX(slot);
    DrawVeil(*this, f, 120);
    if (FromFrame(f, 30)) DrawRings44(*this, f, x);
    StartSparkle44(*this, f, slot);
    if (FromFrame(f, 30)) DrawSparkles44(*this);
    // The whitening climbs by 8 a frame and stands at 240 on the row's last frame, 130, so the
    // skill ends in a bright screen.
    if (FromFrame(f, 100)) DrawScreenFlash(*this, kBlendAdd, 8 * (f - 100), ScreenLayer::white);
    return EndSpellFrame(*this, f, kCues44, lastFrame);
}

// ---- Dorran's sword: what skills 46 to 49 share ----

namespace {

// Wind lines, records of 3 ints at work[3000]: age, length per unit of age, y. Three start a frame.
RecordPool WindLines(CSpell& s) {
    return RecordPool(s, 3000, 3, 600);
}

// The caller passes three times its frame count, so each frame writes three records of its own and
// no running line is overwritten. The longest run here, 121 frames, ends at record 362 of 600.
// Past the end of the pool the rest are dropped.
void StartWindLines(CSpell& s, int firstRecord) {
    for (int p = 0; p < 3; ++p) {
        int32_t* r = WindLines(s).At(firstRecord + p);
        if (r == nullptr) return;
        r[0] = 1;
        r[1] = PickRandom(30) + 20;
        r[2] = PickRandom(300) + 50;
    }
}

// A line of age a runs from len a - 140 to len a + 20, left to right across the screen.
void DrawWindLine(const CSpell& s, const int32_t* r, int graph) {
    const int a = r[0];
    // The line keeps a width of 160 and moves by its length value each frame: with 30 it spans 160
    // to 320 at age 10 and 190 to 350 at age 11.
    StretchDraw(s, r[1] * a - 140, r[2], r[1] * a + 20, r[2] + 3, graph);
}

}  // namespace

// ---- 46: one wide slash and four spark bursts ----

namespace {

constexpr SoundCue kCues46[] = {{30, 0}, {30, 1}, {30, 2}, {64, 3}, {64, 4},
                                {68, 3}, {68, 4}, {72, 3}, {72, 4}};
constexpr BurstLayer kSpark46[] = {
    {600, 40, 0, 0.4, 0.12, 0.1}, {600, 50, 0, 0.3, 0.15, -0.1}, {500, 60, 2, 0.2, 0.24, 0.0}};

// Spark records: age, x, y.
RecordPool Sparks46(CSpell& s) {
    return RecordPool(s, 0, 3, 10);
}

void StartSpark46(CSpell& s, int f, int ex, int ey) {
    // Frames 60, 64, 68 and 72 fill records 0 to 3 once each, so no record needs to be looked up
    // as free and none is reused.
    if (!EveryNth(f, 60, 72, 4)) return;
    int32_t* r = Sparks46(s).At((f - 60) / 4);
    r[0] = 1;
    r[1] = Scatter(ex, 50, 100) + 15;
    r[2] = Scatter(ey, 50, 100) + 15;
}

void DrawSlash46(const CSpell& s, int f, int ex, int ey) {
    const int d = f - 30;
    BlendAdd(300 - 30 * d);
    // The streak starts 200 wide and 40 high and widens by 300 a frame, while its height gains
    // only 2. On frame 40 it is 3200 wide and its blend has reached 0.
    StretchDraw(s, ex - 100 - 150 * d, ey - 20 - d, ex + 100 + 150 * d, ey + 20 + d, 1);
    SpinDraw(s, ex, ey, 0.1 * d + 0.4, 0.0, 3);
}

void DrawFlashes46(const CSpell& s, int f) {
    if (InWindow(f, 30, 40)) DrawScreenFlash(s, kBlendAdd, 128 - 14 * (f - 30), ScreenLayer::white);
    if (InWindow(f, 60, 75)) {
        // Integer division rounds down to the latest spark start, so the flash jumps back to 128
        // with every spark. At f = 67 the start is 64 and the strength is 128 - 72 = 56.
        const int start = 60 + (f - 60) / 4 * 4;
        DrawScreenFlash(s, kBlendAdd, 128 - 24 * (f - start), ScreenLayer::white);
    }
}

}  // namespace

// The place is taken from the row's `at` and not from the target directly, so the same drawing can
// serve rows aimed elsewhere. Sparks are started before the live records are walked, so a new one
// is drawn on its own first frame at age 1.
void DrawWideSlash(CSpell& spell, int frame, const SkillRow& row) {
    const SpellPoint at = SpotPoint(spell, row.at);
    const int ex = at.x;
    const int ey = at.y;
    const int f = frame;
    DrawVeil(spell, f, 80);
    StartSpark46(spell, f, ex, ey);
    if (InWindow(f, 30, 40)) DrawSlash46(spell, f, ex, ey);
    Sparks46(spell).ForEachLive([&](int, int32_t* r) {
        DrawBurstLayers(spell, r[1], r[2] + 8, r[0], kSpark46);
        ++r[0];
    });
    DrawFlashes46(spell, f);
    PlayCues(spell, f, kCues46);
    BlendNone();
}

// ---- 47: a spinning seal, twenty-three slashes and a finale ----

namespace {

constexpr SoundCue kOpening47[] = {{30, 0}, {30, 1}};
constexpr SoundCue kClosing47[] = {{120, 4}, {170, 5}, {170, 6}};
// By age 19 all four blends of a slash have fallen below 0, so nothing visible is cut off here.
constexpr int kSlashLife47 = 20;
// Lies far beyond the slash records, which end at work[799]; the pool must not grow into it.
constexpr int kHistory47 = 9996;  // the last four directions, h0 .. h3
// Where a slash of each of the eight directions starts, around the target.
constexpr int kSlashPoints47[8][2] = {{0, -100}, {66, -66}, {100, 0},  {66, 66},
                                      {0, 100},  {-66, 66}, {-100, 0}, {-66, -66}};
constexpr BurstLayer kFinale47[] = {{600, 20, 0, 1.2, 0.14, 0.07}, {600, 26, 0, 0.9, 0.18, -0.07}};

// Slash records: age (live 1..20), x, y, angle in degrees.
RecordPool Slashes47(CSpell& s) {
    return RecordPool(s, 0, 4, 200);
}

bool IsSlashFrame47(int f) {
    // The first multiple of 4 in the window is 32 and the last 120, which gives the twenty-three
    // slashes.
    return InWindow(f, 30, 120) && f % 4 == 0;
}

// A new direction, never one of the three before it; at most three of eight are barred, so the
// redraw ends.
int NextDirection47(CSpell& s) {
    // The history shifts down by one before the draw, so the oldest direction becomes free again.
    // From 5, 2, 7, 1 it turns to 2, 7, 1 and a new value that may be 5 but not 2, 7 or 1. Each
    // call moves the history on, so call it exactly once per slash.
    int32_t* h = &s.work[kHistory47];
    h[0] = h[1];
    h[1] = h[2];
    h[2] = h[3];
    h[3] = PickRandom(7);
    while (h[3] == h[0] || h[3] == h[1] || h[3] == h[2]) h[3] = PickRandom(7);
    return h[3];
}

void StartSlash47(CSpell& s, int f, int ex, int ey) {
    const int dir = NextDirection47(s);
    int32_t* r = Slashes47(s).At(f / 2);
    // Slash frames are multiples of 4, so f / 2 gives the separate records 16, 18 and so on to 60.
    // The gaps do no harm, because unused records are not live.
    r[0] = 1;
    r[1] = ex + kSlashPoints47[dir][0];
    r[2] = ey + kSlashPoints47[dir][1];
    r[3] = 45 * dir;
}

void DrawSlash47(const CSpell& s, const int32_t* r) {
    const int a = r[0];
    const int x = r[1];
    const int y = r[2] + 8;
    BlendAdd(600 - 33 * a);
    SpinDraw(s, x, y, 0.09 * a + 0.4, 0.1 * a, 0);
    BlendAdd(600 - 40 * a);
    SpinDraw(s, x, y, 0.12 * a + 0.3, -0.1 * a, 0);
    BlendAdd(400 - 24 * a);
    // The streak grows by a whole image size each frame, to 21 times at age 20, far faster than
    // the other three layers.
    SpinDraw(s, x, y, a + 1, r[3] * kDegree, 1);
    BlendAdd(500 - 50 * a);
    SpinDraw(s, x, y, 0.4 * a + 0.2, 0.0, 2);
}

// The seal fades in, spins down to a stop at 150, brightens, then bursts open from 170.
void DrawSeal47(const CSpell& s, int f, int ex, int ey) {
    if (InWindow(f, 30, 169)) {
        // The seal reaches 108 at frame 39, holds 128 from 40 to 119, then climbs by 12 a frame
        // and passes 255 at 131.
        BlendAdd(f <= 39 ? 12 * (f - 30) : (f <= 119 ? 128 : 128 + 12 * (f - 120)));
        // The power makes the spin slow down as it runs out: 216 degrees are left at frame 114, 27
        // at 141 and 1 at 149. The test for 150 is needed, because a negative base raised to 1.5
        // gives no number.
        SpinDraw(s, ex, ey, 1.0, f < 150 ? std::pow(150 - f, 1.5) * kDegree : 0.0, 3);
    } else if (FromFrame(f, 170)) {
        const int k = f - 170;
        BlendAdd(255 - 15 * k);
        SpinDraw(s, ex, ey, 0.15 * k + 1.2, 0.0, 3);
        BlendAdd(255 - 13 * k);
        SpinDraw(s, ex, ey, 0.06 * k + 1, 0.0, 3);
    }
}

void DrawFinale47(const CSpell& s, int k, int ex, int ey) {
    BlendAdd(1000 - 38 * k);
    // The angle is 90 degrees with 3.14 for pi. The streak opens at scale 2 and has reached 38 on
    // the row's last frame, 200.
    SpinDraw(s, ex, ey, 1.2 * k + 2, 1.5700000000000003, 1);
    DrawBurstLayers(s, ex, ey, k, kFinale47);
}

}  // namespace

// The seal is drawn first, so slashes, finale and flashes lie over it. IsSlashFrame47 decides both
// the start of a slash and its pair of sounds, which keeps the two together if the rhythm is
// changed in that one place.
void DrawSealSlashes(CSpell& spell, int frame, const SkillRow& row) {
    const SpellPoint at = SpotPoint(spell, row.at);
    const int ex = at.x;
    const int ey = at.y;
    const int f = frame;
    DrawVeil(spell, f, 190);
    DrawSeal47(spell, f, ex, ey);
    if (IsSlashFrame47(f)) StartSlash47(spell, f, ex, ey);
    Slashes47(spell).ForEachLive([&](int, int32_t* r) {
        // A finished slash stops ageing at 21 and stays in its record unseen; no later slash needs
        // that record.
        if (r[0] > kSlashLife47) return;
        DrawSlash47(spell, r);
        ++r[0];
    });
    if (FromFrame(f, 170)) DrawFinale47(spell, f - 170, ex, ey);
    // The remainder by 4 restarts the flash at 100 on the slash frames themselves; it then falls
    // to 76, 52 and 28 before the next.
    if (InWindow(f, 30, 125)) DrawScreenFlash(spell, kBlendAdd, 100 - 24 * (f % 4), ScreenLayer::white);
    if (InWindow(f, 170, 190)) DrawScreenFlash(spell, kBlendAdd, 255 - 18 * (f - 170), ScreenLayer::white);
    PlayCues(spell, f, kOpening47);
    // The cues are split into two lists around these hits, so on frame 120, which is also a slash
    // frame, sounds 2 and 3 come before sound 4.
    if (IsSlashFrame47(f)) {
        PlayCue(spell, 2);
        PlayCue(spell, 3);
    }
    PlayCues(spell, f, kClosing47);
    BlendNone();
}

// ---- 48: wind over the whole field, then six blades ----

namespace {

constexpr SoundCue kCues48[] = {{30, 0}, {30, 1}, {100, 4}, {140, 5}, {140, 6}};
// Streaks and wind lines both fade by 600 - 10 * age, which is exactly 0 at 60.
constexpr int kStreakLife48 = 60;
constexpr int kBurstLife48 = 30;
constexpr BurstLayer kBurst48[] = {{1000, 40, 1, 0.6, 0.3, 0.0},
                                   {600, 24, 0, 0.6, 0.05, 0.07},
                                   {600, 28, 0, 0.3, 0.08, -0.07},
                                   {500, 40, 2, 0.4, 0.12, 0.0}};

// Streak records: age (live 1..60), x, y, vx, length per unit of age, thickness.
RecordPool Streaks48(CSpell& s) {
    return RecordPool(s, 0, 6, 200);
}
// Burst records: age (live 1..30), x, y.
RecordPool Bursts48(CSpell& s) {
    return RecordPool(s, 6000, 3, 50);
}
// Blade records: age, x, strength, fade.
RecordPool Blades48(CSpell& s) {
    // Skill 48 keeps four pools in one work array: streaks in 0 to 1199, wind lines in 3000 to
    // 4799, bursts in 6000 to 6149 and blades in 7000 to 7079. A larger count or stride must not
    // run into the next pool.
    return RecordPool(s, 7000, 4, 20);
}

bool IsBurstFrame48(int f) {
    return EveryNth(f, 30, 100, 6);
}

void StartWind48(CSpell& s, int f) {
    if (!InWindow(f, 30, 150)) return;
    // The frame number picks the record, 0 to 120 of 200, so each streak has its own and none is
    // overwritten while it runs.
    if (int32_t* r = Streaks48(s).At(f - 30)) {
        r[0] = 1;
        r[1] = -100;
        r[2] = PickRandom(300) + 50;
        r[3] = PickRandom(8) + 8;
        r[4] = PickRandom(80) + 40;
        r[5] = PickRandom(24) + 6;
    }
    StartWindLines(s, 3 * (f - 30));
}

void DrawWind48(CSpell& s) {
    Streaks48(s).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        if (a > kStreakLife48) return;
        BlendAdd(600 - 10 * a);
        // Only the left end moves at vx; the right end also gains the length each frame, so the
        // streak stretches as it flies. With vx 8 and length 40 it spans -28 to 372 at age 10.
        StretchDraw(s, r[1], r[2], r[1] + r[4] * a, r[2] + r[5], 4);
        r[0] = a + 1;
        r[1] += r[3];
    });
    WindLines(s).ForEachLive([&](int, int32_t* r) {
        if (r[0] > kStreakLife48) return;
        BlendAdd(600 - 10 * r[0]);
        DrawWindLine(s, r, 4);
        ++r[0];
    });
}

void DrawBursts48(CSpell& s, int f) {
    if (IsBurstFrame48(f)) {
        // Burst frames lie six apart, so the division is exact and yields records 0 to 11 of 50.
        int32_t* r = Bursts48(s).At((f - 30) / 6);
        r[0] = 1;
        r[1] = PickRandom(440) + 100;
        r[2] = PickRandom(180) + 120;
    }
    Bursts48(s).ForEachLive([&](int, int32_t* r) {
        if (r[0] > kBurstLife48) return;
        DrawBurstLayers(s, r[1], r[2], r[0], kBurst48);
        ++r[0];
    });
}

// Six blades stand up across the field, turning and growing as they fade.
void DrawBlades48(CSpell& s, int f) {
    if (InWindow(f, 140, 150) && f % 2 == 0) {
        // Frames 140 to 150 in steps of two give blades 0 to 5, standing at x = 60, 140 and so on
        // to 460.
        const int e = (f - 140) / 2;
        int32_t* r = Blades48(s).At(e);
        r[0] = 1;
        r[1] = 80 * e + 60;
        r[2] = 255;
        r[3] = 12;
    }
    Blades48(s).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        const float angle = float(a) / 2.4f;
        const float sx = float(0.08 * a + 0.33f);
        // The height grows three times as fast as the width: at age 10 the blade is scaled 1.13
        // across and 3.4 upright.
        const float sy = float(0.24 * a + 1);
        DrawWarpedQuadBlended(s, 100.0f, float(r[1]), 240.0f, angle, sx, sy, 3, kBlendAdd, r[2]);
        BlendNone();
        r[0] = a + 1;
        // The strength is stored in the record and lowered after drawing, so the first frame shows
        // the full 255. It is down to 3 at age 22.
        r[2] -= r[3];
    });
}

}  // namespace

// Wind comes first, then bursts, the great flare from the left edge and the blades, with the white
// flashes over them all. Each part starts its records just before drawing them, so new ones show
// at once.
template <>
int CSpellOf<48>::Update(int f) {
    DrawVeil(*this, f, 170);
    StartWind48(*this, f);
    if (FromFrame(f, 30)) DrawWind48(*this);
    DrawBursts48(*this, f);
    if (FromFrame(f, 140)) {
        BlendAdd(800 - 24 * (f - 140));
        SpinDraw(*this, 0, 240, 0.8 * (f - 140) + 1, 0.0, 1);
        DrawBlades48(*this, f);
    }
    // The remainder by 6 follows the spacing of the bursts: the flash stands at 100 on each burst
    // frame and sinks by 18 a frame to 10 before the next.
    if (InWindow(f, 30, 104)) WhiteFlash(*this, 100 - 18 * ((f - 30) % 6));
    if (InWindow(f, 140, 156)) WhiteFlash(*this, 255 - 15 * (f - 140));
    // The table is cut by hand into its first two cues and the remaining three, so that the burst
    // sounds fall between them in playing order. Adding a cue means adjusting both counts.
    PlayCues(*this, f, std::span<const SoundCue>(kCues48, 2));
    if (IsBurstFrame48(f)) {
        PlayCue(*this, 2);
        PlayCue(*this, 3);
    }
    PlayCues(*this, f, std::span<const SoundCue>(kCues48 + 2, 3));
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 49: a shower of petals, three bursts and three blossoms ----

namespace {

constexpr SoundCue kCues49[] = {{30, 1}, {30, 2},  {64, 0},  {70, 3}, {74, 2},
                                {78, 4}, {120, 5}, {134, 6}, {144, 5}};
constexpr int kPetalFrames49 = 6;
struct Point {
    int x, y;
};
// Where the bursts and then the blossoms open, in drawing order.
constexpr Point kPoints49[3] = {{320, 240}, {400, 170}, {200, 280}};
constexpr int kBurstStarts49[3] = {70, 74, 78};
constexpr int kBlossomStarts49[3] = {120, 132, 144};
constexpr BurstLayer kBurst49[] = {{600, 60, 1, 0.5, 0.6, 0.0}, {300, 12, 11, 0.3, 0.1, 0.0}};
constexpr BurstLayer kBlossom49[] = {{300, 10, 11, 0.5, 0.3, 0.0},
                                     {600, 32, 0, 1.2, 0.1, 0.1},
                                     {600, 40, 0, 0.9, 0.14, -0.1},
                                     {600, 50, 2, 0.9, 0.14, 0.0},
                                     {600, 24, 1, 0.5, 0.3, 0.0}};

// Petal records: age, x, y, vx, vy, frame of the petal strip (0..5).
RecordPool Petals49(CSpell& s) {
    // The pool is filled exactly: 100 petals of the first shower in records 0 to 99 and 50 for
    // each of three blossoms in 100 to 249. The scatter loops write through the result unchecked,
    // so raising either number requires a larger pool.
    return RecordPool(s, 0, 6, 250);
}

// Age, then x and y scattered around (px, py); the caller draws vx and vy, then the frame.
int32_t* PlacePetal49(CSpell& s, int index, int px, int py) {
    int32_t* r = Petals49(s).At(index);
    if (r == nullptr) return nullptr;
    // The starting age is 1 to 6: never 0, so the record counts as live, and mixed, so the petals
    // don't all change their image on the same frame.
    r[0] = PickRandom(5) + 1;
    r[1] = SignedJitter(px, 60);
    r[2] = SignedJitter(py, 40);
    return r;
}

void ScatterFirstPetals49(CSpell& s) {
    for (int i = 0; i < 100; ++i) {
        int32_t* r = PlacePetal49(s, i, 320, 240);
        // The coin is drawn before the size. Petals going right get 0 to 4 and those going left 0
        // to 8, so the shower opens wider to the left until the wind takes hold.
        r[3] = PickRandom(1) == 1 ? PickRandom(4) : -PickRandom(8);
        r[4] = PickRandom(120) + 30;
        r[5] = PickRandom(5);
    }
}

void ScatterBlossomPetals49(CSpell& s, int blossom) {
    const Point& p = kPoints49[blossom];
    for (int i = 0; i < 50; ++i) {
        int32_t* r = PlacePetal49(s, 100 + 50 * blossom + i, p.x, p.y);
        // Blossom petals set out leftward at 4 to 14 pixels a frame, against the wind, which slows
        // them and then carries them back to the right.
        r[3] = -PickRandom(10) - 4;
        r[4] = PickRandom(150);
        r[5] = PickRandom(5);
    }
}

// A petal leaps, falls back at 2 px a frame and from frame 70 is blown ever further right.
void DrawPetals49(CSpell& s, int f) {
    Petals49(s).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 0.8, 0.0, 4 + r[5]);
        ++r[0];
        r[1] += r[3];
        // The rise is kept in tenths and cut to whole pixels. A petal starting at 30 rises 3, 2,
        // 2, 2, 1, 1, 1, hangs still for seven frames while the value passes from 9 to -9, then
        // sinks.
        r[2] -= r[4] / 10;
        if (f >= 70) ++r[3];
        // The value stops between -20 and -22, which the division by 10 cuts to -2 in each case;
        // that is what holds the fall at 2 pixels.
        if (r[4] >= -19) r[4] -= 3;
        // The image number is raised only on every fifth age, thanks to the short circuit, and
        // wraps from 5 to 0 so that graph 4 + r[5] stays within 4 to 9.
        if (r[0] % 5 == 0 && ++r[5] == kPetalFrames49) r[5] = 0;
    });
}

void DrawBlossoms49(CSpell& s, int f) {
    for (int b = 0; b < 3; ++b) {
        const int first = kBlossomStarts49[b];
        if (!FromFrame(f, first)) continue;
        DrawBurstLayers(s, kPoints49[b].x, kPoints49[b].y, f - first, kBlossom49);
        // The scatter runs only on the opening frame; repeated, it would throw the blossom's 50
        // petals back to the start.
        if (f == first) ScatterBlossomPetals49(s, b);
    }
}

void DrawFlashes49(const CSpell& s, int f) {
    if (InWindow(f, 30, 39)) WhiteFlash(s, 128 - 12 * (f - 30));
    // The periods differ between windows. Here it is 4, so the flash peaks on 70, 74 and 78 with
    // the three bursts, while from frame 120 it peaks every 8 frames.
    if (InWindow(f, 70, 81)) WhiteFlash(s, 70 - 20 * ((f - 70) % 4));
    if (InWindow(f, 120, 149)) WhiteFlash(s, 200 - 25 * ((f - 120) % 8));
}

}  // namespace

template <>
int CSpellOf<49>::Update(int f) {
    DrawVeil(*this, f, 200);
    if (InWindow(f, 30, 59)) {
        BlendAdd(300 - 10 * (f - 30));
        SpinDraw(*this, 320, 240, 0.5 * (f - 30) + 1, 0.0, 10);
    }
    if (f == 30) ScatterFirstPetals49(*this);
    if (InWindow(f, 64, 164)) StartWindLines(*this, 3 * (f - 64));
    // This has to stay ahead of the bursts, blossoms and petals, which switch to an adding blend.
    // The lines have no age limit here and simply run off to the right: even the slowest, at 20 a
    // frame, begins at x = 660 by age 40.
    if (FromFrame(f, 64)) {
        // Drawn under the blend none the veil left.
        WindLines(*this).ForEachLive([&](int, int32_t* r) {
            DrawWindLine(*this, r, 12);
            ++r[0];
        });
    }
    for (int b = 0; b < 3; ++b) {
        if (InWindow(f, kBurstStarts49[b], kBurstStarts49[b] + 15))
            DrawBurstLayers(*this, kPoints49[b].x, kPoints49[b].y, f - kBurstStarts49[b], kBurst49);
    }
    // Blossoms go before the petals so that the petals they scatter are drawn on the same frame
    // and lie over them.
    DrawBlossoms49(*this, f);
    DrawPetals49(*this, f);
    DrawFlashes49(*this, f);
    return EndSpellFrame(*this, f, kCues49, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills40To49() {
    // The rows must be static because the function hands out a view of them, not a copy. Rows 46
    // and 47 name a drawing function and a spot, while the others name a maker for their own
    // class.
    static constexpr SkillRow kRows[] = {
        {.id = 41,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 20,
                    .magRate = 225,
                    .mndRate = 10,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 110,
                    .element = kElementNature,
                    .gaugeAfter = 5000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell41_Graph0.png", "img/Spell_Spell0_Graph0.png"},
                 .sounds = {"wav/Kestrune-属性-水10.wav", "wav/warp01.wav", "wav/tm2_hit003.wav",
                            "wav/tm2_gun002.wav"}},
         .make = MakeSkill<CSpellOf<41>>},
        {.id = 42,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 38,
                    .magRate = 200,
                    .mndRate = 30,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 150,
                    .element = kElementNature,
                    .gaugeAfter = 5000},
         .lastFrame = 152,
         .art = {.graphs = {"img/Spell_Spell41_Graph0.png", "img/Spell_Spell5_Graph1.png"},
                 .sounds = {"wav/風04.wav", "wav/warp01.wav", "wav/がらがら.wav"}},
         .make = MakeSkill<CSpellOf<42>>},
        {.id = 43,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .spCost = 12,
                    .hitValue = 9999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 50, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementNone,
                    .gaugeAfter = 6500},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell43_Graph0.png", "img/Spell_Spell24_Graph0.png"},
                 .sounds = {"wav/tm2_sonic005.wav", "wav/Kestrune-マジカル12.wav",
                            "wav/Kestrune-マジカル14.wav", "wav/tm2_metalhit001.wav"}},
         .make = MakeSkill<CSpellOf<43>>},
        {.id = 44,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .spCost = 18,
                    .magRate = -180,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999,
                    .element = kElementNone,
                    .gaugeAfter = 5000},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell43_Graph0.png", "img/Spell_Spell44_Graph1.png",
                            "img/Spell_Spell21_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル12.wav", "wav/Kestrune-マジカル14.wav",
                            "wav/tm2_sonic005.wav", "wav/power04.wav"}},
         .make = MakeSkill<CSpellOf<44>>},
        {.id = 46,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 40,
                    .atkRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 120,
                    .element = kElementNone,
                    .gaugeAfter = 4000},
         .lastFrame = 90,
         .art = {.graphs = kGraphs46,
                 .sounds = {"wav/warp02.wav", "wav/warp01.wav", "wav/tm2_metalhit000.wav",
                            "wav/tm2_metalhit001.wav", "wav/tm2_slash003.wav"}},
         .plays = DrawWideSlash,
         .at = SkillSpot::enemyTarget},
        {.id = 47,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 88,
                    .atkRate = 250,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 150,
                    .element = kElementNone,
                    .gaugeAfter = 1000},
         .lastFrame = 200,
         .art = {.graphs = kGraphs47,
                 .sounds = {"wav/Kestrune-マジカル26.wav", "wav/Kestrune-マジカル15.wav", "wav/hit34.wav",
                            "wav/hit_s08_a.wav", "wav/Kestrune-マジカル13.wav", "wav/tm2_metalhit001.wav",
                            "wav/tm2_metalhit000.wav"}},
         .plays = DrawSealSlashes,
         .at = SkillSpot::enemyTarget},
        {.id = 48,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 110,
                    .atkRate = 250,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 110,
                    .element = kElementWind,
                    .gaugeAfter = 0},
         .lastFrame = 180,
         .art = {.graphs = kGraphs48,
                 .sounds = {"wav/風02.wav", "wav/Kestrune-属性-水07.wav", "wav/tm2_slash003.wav",
                            "wav/hit_s08_a.wav", "wav/Kestrune-マジカル13.wav", "wav/tm2_power000.wav",
                            "wav/tm2_metalhit001.wav"}},
         .make = MakeSkill<CSpellOf<48>>},
        {.id = 49,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 88,
                    .atkRate = 200,
                    .defRate = 25,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 125,
                    .element = kElementNature,
                    .gaugeAfter = 5000},
         .lastFrame = 210,
         .art = {.graphs = kGraphs49,
                 .sounds = {"wav/風02.wav", "wav/tm2_gun002.wav", "wav/crash17.wav", "wav/tm2_slash003.wav",
                            "wav/tm2_slash003.wav", "wav/freeze07.wav", "wav/freeze06.wav"}},
         .make = MakeSkill<CSpellOf<49>>},
    };
    return kRows;
}
