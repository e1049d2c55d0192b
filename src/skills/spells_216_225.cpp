// Skills 216 to 225: Juno's reef blows and her stone stance (216 to 219), Sabine's storm fire (221 to
// 224). Ids 220 and 225 have no skill. Of them all only the star knuckle (218) touches the battle itself:
// on its last frame it may knock the target's raised modifiers back to nothing.

#include <algorithm>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

// ---- 216: a coral mass dropped on one foe, shattering ----

namespace {

// Debris of 7 ints (age, x, y, x step, rise, piece, size in tenths), all thirty thrown on frame 50.
constexpr int kDebrisStride = 7;
constexpr int kDebrisCount = 30;

void ThrowDebris216(CSpell& s, int x, int y) {
    const RecordPool pool(s, 0, kDebrisStride, kDebrisCount);
    for (int i = 0; i < kDebrisCount; ++i) {
        int32_t* r = pool.At(i);
        r[0] = PickRandom(7) + 1;
        r[1] = x;
        r[2] = y;
        const int step = PickRandom(16);
        r[3] = NegatedOnRoll(step);
        r[4] = PickRandom(8) + 4;
        r[5] = PickRandom(5) + 2;
        r[6] = PickRandom(15) + 5;
    }
}

// Pieces of the broken mass fly up and fall back, turning with the frame, for thirty frames of age.
void DrawDebris216(CSpell& s, int f) {
    RecordPool(s, 0, kDebrisStride, kDebrisCount).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 30) return;
        BlendAdd(750 - 25 * r[0]);
        SpinDraw(s, r[1], r[2], r[6] / 10.0, 0.1 * f, r[5]);
        ++r[0];
        r[1] += r[3];
        r[2] -= r[4];
        --r[4];
    });
}

// The eight rays of the shattering: each fades at its own rate from frame 50, c frames on.
struct Ray216 {
    int fade;
    int degrees;
    double rate;
};
constexpr Ray216 kRays216[8] = {{20, 120, 0.01},  {25, 300, -0.01}, {22, 180, 0.014}, {30, 40, -0.018},
                                {20, 190, -0.01}, {25, 260, -0.01}, {22, 90, 0.014},  {30, 320, 0.01}};

void DrawRays216(const CSpell& s, int f, int x, int y) {
    const int c = f - 50;
    Spoke spokes[8];
    for (int i = 0; i < 8; ++i) {
        const Ray216& ray = kRays216[i];
        spokes[i] = {400 - ray.fade * c, DegreeAngle(ray.degrees), ray.rate};
    }
    DrawSpokeWheel(s, x, y, f, spokes, 9);
}

void DrawShatter216(const CSpell& s, int f, int x, int y) {
    const int c = f - 50;
    BlendAdd(255 - 15 * c);
    SpinDraw(s, x, y, c + 0.2, 0.0, 1);
    SpinDraw(s, x, y, c + 1.2, -2.0, 1);
    SpinDraw(s, x, y, 3.5 * c + 0.2, 0.0, 8);
    SpinDraw(s, x, y, 3.5 * c + 1.2, -2.0, 8);
}

constexpr SoundCue kCues216[] = {{30, 0}, {30, 1}, {50, 2}, {50, 3}};

}  // namespace

template <>
int CSpellOf<216>::Update(int f) {
    const int x = EnemyTargetX(*this);
    const int y = EnemyTargetY(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 49)) {
        const int fall = y + 24 * (f - 30) - 540;
        BlendAdd(255);
        SpinDraw(*this, x, fall, 1.4, 0.0, 0);
        BlendAdd(100);
        SpinDraw(*this, x, fall, 1.9, 0.0, 0);
    }
    if (f == 50) ThrowDebris216(*this, x, y);
    DrawDebris216(*this, f);
    if (InWindow(f, 50, 59)) DrawShatter216(*this, f, x, y);
    if (FromFrame(f, 50)) {
        DrawRays216(*this, f, x, y);
        DrawScreenFlash(*this, kBlendAdd, 100 - 10 * (f - 50), ScreenLayer::white, 1);
    }
    return EndSpellFrame(*this, f, kCues216, lastFrame);
}

// ---- 217: the reef rises under every foe ----

namespace {

// A stone rising from y0 by 80 px a frame over the five frames from `first`, then resting at `rest`.
struct Stone217 {
    int graph, x, first, y0, rest;
};
constexpr Stone217 kStones217[9] = {{0, 320, 90, 720, 280},  {1, 400, 93, 720, 320},  {2, 240, 96, 840, 440},
                                    {1, 460, 99, 760, 360},  {2, 180, 102, 750, 350}, {1, 520, 105, 800, 400},
                                    {2, 120, 108, 750, 370}, {1, 580, 111, 740, 340}, {2, 60, 114, 820, 420}};

void DrawStones217(const CSpell& s, int f) {
    BlendAlpha(512 - 12 * (f - 90));
    for (const Stone217& st : kStones217) {
        if (f < st.first) continue;
        const int y = f < st.first + 5 ? st.y0 - 80 * (f - st.first) : st.rest;
        SpinDraw(s, st.x, y, 1.0, 0.0, st.graph);
    }
}

// The swirl sinking to the middle of the field, then the two impacts swelling from it.
void DrawGathering217(const CSpell& s, int f) {
    if (InWindow(f, 30, 89)) {
        BlendAdd(8 * (f - 30));
        SpinDraw(s, 320, f <= 69 ? 120 + 3 * (f - 30) : 240, 1.0, 0.0, 3);
    }
    for (int start : {70, 75}) {
        if (!InWindow(f, start, start + 20)) continue;
        BlendAdd(255 - 20 * (f - start));
        SpinDraw(s, 320, 240, 1 + (f - start), 0.0, 6);
    }
}

void DrawQuake217(const CSpell& s, int f) {
    const int c = f - 90;
    BlendAdd(255 - 6 * c);
    SpinDraw(s, 320, 240, 0.2 + 0.8 * c, 0.0, 4);
    SpinDraw(s, 320, 240, 0.2 + 1.2 * c, 0.0, 4);
    SpinDraw(s, 320, 240, 5 - 0.12 * c, DegreeAngle(90), 5);
}

constexpr SoundCue kCues217[] = {{30, 0},  {70, 1},  {90, 2},  {90, 3},  {93, 2},  {93, 3},  {96, 2},
                                 {96, 3},  {99, 2},  {99, 3},  {102, 2}, {102, 3}, {105, 2}, {105, 3},
                                 {108, 2}, {108, 3}, {111, 2}, {111, 3}, {114, 2}, {114, 3}};

}  // namespace

template <>
int CSpellOf<217>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawGathering217(*this, f);
    if (FromFrame(f, 90)) {
        DrawStones217(*this, f);
        DrawQuake217(*this, f);
    }
    return EndSpellFrame(*this, f, kCues217, lastFrame);
}

// ---- 218: a star-struck blow that may undo the foe's raised modifiers ----

namespace {

constexpr int kSparkPool218 = 300;
constexpr int kSparksThrown218 = 60;
// The chance in 100, drawn for each of ATK to EVA, that a raised one is undone.
constexpr int kUndoChance218 = 40;

void DrawGathering218(const CSpell& s, int f, int x, int y) {
    if (InWindow(f, 30, 89)) {
        BlendAdd(8 * (f - 30));
        const int yy = f <= 69 ? y - 120 + 3 * (f - 30) : y;
        SpinDraw(s, x, yy, 1.0, 0.0, 0);
        SpinDraw(s, x, yy, 1.0, 0.0, 0);
    }
    for (int start : {70, 75}) {
        if (!InWindow(f, start, start + 20)) continue;
        BlendAdd(255 - 20 * (f - start));
        SpinDraw(s, x, y, 1 + (f - start), 0.0, 0);
    }
}

void DrawBlow218(const CSpell& s, int f, int x, int y) {
    const int c = f - 90;
    BlendAdd(200 - 12 * c);
    SpinDraw(s, x, y, 5 - 0.1 * c, DegreeAngle(90), 1);
    BlendAdd(300 - 12 * c);
    SpinDraw(s, x, y, 0.8 + 0.14 * c, 0.07 * c, 2);
    BlendAdd(300 - 12 * c);
    SpinDraw(s, x, y, 1 + 0.15 * c, -0.07 * c, 2);
}

void ThrowSparks218(CSpell& s, int x, int y) {
    const RecordPool pool(s, 0, kSparkStride, kSparkPool218);
    for (int i = 0; i < kSparksThrown218; ++i) SpawnSpark(s, pool.At(i), x, y, 12, 2, 20, 15);
}

void DrawStar218(const CSpell& s, int f, int x, int y) {
    const int c = f - 90;
    BlendAdd(300 - 10 * c);
    SpinDraw(s, x, y, 1 + 0.03 * c, 0.0, 3);
    BlendAdd(300 - 20 * c);
    SpinDraw(s, x, y, 1 + 0.1 * c, 0.0, 3);
}

constexpr SoundCue kCues218[] = {{30, 0}, {90, 1}, {90, 2}};

}  // namespace

template <>
int CSpellOf<218>::Update(int f) {
    const int x = EnemyTargetX(*this);
    const int y = EnemyTargetY(*this);
    DrawVeil(*this, f, lastFrame - 10);
    DrawGathering218(*this, f, x, y);
    if (FromFrame(f, 90)) DrawBlow218(*this, f, x, y);
    if (f == 90) ThrowSparks218(*this, x, y);
    DrawSparks(*this, 0, kSparkPool218, 0);
    if (FromFrame(f, 90)) DrawStar218(*this, f, x, y);
    const int done = EndSpellFrame(*this, f, kCues218, lastFrame);
    if (done == 1)
        ClearRaisedEnemyBuffsByChance(*this, SpellTargetSlot(*this), BuffIndex::eva + 1, kUndoChance218);
    return done;
}

// ---- 219: Juno sets herself like stone ----

namespace {

// Glints of 7 ints (age, x, y, unused, degrees, growth, fade) about the caster's card, one on every
// second frame of 30..76 into record f - 30; each shows for ages 1..19 and never moves.
constexpr int kGlintStride = 7;
constexpr int kGlintPool = 300;

void SpawnGlint219(CSpell& s, int f, int x, int y) {
    int32_t* r = RecordPool(s, 0, kGlintStride, kGlintPool).At(f - 30);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = x - 100 + PickRandom(200);
    r[2] = y - 100 + PickRandom(200);
    r[3] = 0;
    r[4] = PickRandom(359);
    r[5] = PickRandom(13) + 2;
    r[6] = PickRandom(15) + 15;
}

void DrawGlints219(CSpell& s) {
    RecordPool(s, 0, kGlintStride, kGlintPool).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 19) return;
        BlendAdd(250 - r[0] * r[6]);
        const double scale = (r[0] * r[5]) / 100.0 + 0.15;
        SpinDraw(s, r[1], r[2], scale, DegreeAngle(r[4]), 1);
        SpinDraw(s, r[1], r[2], scale, DegreeAngle(r[4]), 1);
        ++r[0];
    });
}

constexpr SoundCue kCues219[] = {{30, 0}, {30, 1}, {30, 2}, {40, 1}, {40, 2},
                                 {50, 1}, {50, 2}, {60, 1}, {60, 2}};

}  // namespace

template <>
int CSpellOf<219>::Update(int f) {
    const int x = TargetCardX(*this);
    const int y = kCardCenterY;
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(3 * (f - 30));
        SpinDraw(*this, x, y, 1 + 0.2 * (f - 30), 0.0, 0);
    }
    if (EveryNth(f, 30, 76, 2)) SpawnGlint219(*this, f, x, y);
    DrawGlints219(*this);
    return EndSpellFrame(*this, f, kCues219, lastFrame);
}

// ---- 221: a firebird thrown at one foe (the enemies throw it from a card) ----

namespace {

// The bird's trail: 16 records of 6 ints (age, x, y, vx, vy, brightness). Record 0 is the bird; each
// frame every record passes itself on to the next, so record k shows the bird as it was k frames ago.
constexpr int kTrailStride221 = 6;
constexpr int kTrailCount221 = 16;
// Sparks the bird sheds: 4 ints (age, x, y, size) from work[1000], record n born when the bird is n
// frames old.
constexpr int kSparkBase221 = 1000;
constexpr int kSparkCount221 = 200;
constexpr EmberLook kSparks221 = {
    .stride = 4, .brightUntil = 14, .fadeBase = 465, .fadeRate = 15, .haloGrow = 0.1};

void ShedSpark221(CSpell& s, const int32_t* bird) {
    int32_t* r = RecordPool(s, kSparkBase221, 4, kSparkCount221).At(bird[0]);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = bird[1] + 100 - PickRandom(200);
    r[2] = bird[2] + 90 - PickRandom(80);
    r[3] = PickRandom(6) + 4;
}

// The bird falls, slows, turns and climbs; it brightens by 10 a frame up to 260.
void MoveBird221(CSpell& s, int32_t* bird) {
    ++bird[0];
    bird[1] += bird[3];
    bird[2] += bird[4];
    bird[4] -= 2;
    if (bird[5] < 255) bird[5] += 10;
    if (bird[0] >= 10) ShedSpark221(s, bird);
}

void DrawTrail221(CSpell& s) {
    const RecordPool trail(s, 0, kTrailStride221, kTrailCount221);
    for (int i = kTrailCount221 - 2; i >= 0; --i) {
        int32_t* r = trail.At(i);
        if (r[0] < 1) continue;
        const int b = r[5];
        BlendAdd(b - i * (b / 14));
        SpinDraw(s, r[1], r[2], 0.6 + 0.01 * r[0], 0.0, 0);
        if (i == 0) SpinDraw(s, r[1], r[2], 7.0, 0.0, 2);
        std::copy(r, r + kTrailStride221, trail.At(i + 1));
        if (i == 0) MoveBird221(s, r);
    }
}

void LaunchBird221(CSpell& s, int x, int y) {
    int32_t* bird = RecordPool(s, 0, kTrailStride221, kTrailCount221).At(0);
    bird[0] = 1;
    bird[1] = x;
    bird[2] = y;
    bird[3] = 0;
    bird[4] = 24;
    bird[5] = 0;
}

constexpr SoundCue kCues221[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}, {30, 4}, {30, 5}, {40, 6}};

}  // namespace

void DrawFirebird(CSpell& s, int f, const SkillRow& row) {
    const SpellPoint at = SpotPoint(s, row.at);
    DrawVeil(s, f, s.lastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(255 - 6 * (f - 30));
        SpinDraw(s, at.x, 240, 10 - 0.2 * (f - 30), DegreeAngle(90), 1);
    }
    if (f == 30) LaunchBird221(s, at.x, at.y);
    DrawTrail221(s);
    if (FromFrame(f, 30)) {
        DrawEmbers(s, kSparkBase221, kSparkCount221, kSparks221, 2, 3);
        DrawScreenFlash(s, kBlendAdd, 340 - 8 * f, ScreenLayer::white, 1);
    }
    PlayCues(s, f, kCues221);
    BlendNone();
}

// ---- 222: a storm front over every foe ----

namespace {

// Two pools of 500 blades of 6 ints (age, x, y, degrees, speed, size in tenths): A at work[0] fly out
// at their own speed, B at work[5000] start still and speed up by 3 a frame. Each burst throws eight
// of each from the middle of the field, A's wheel turning on by 8 degrees a burst, B's back.
constexpr int kBladeStride = 6;
constexpr int kBladeCount = 500;
constexpr int kBladesB = 5000;
constexpr int kTurnA = 9999;
constexpr int kTurnB = 9998;

void BurstA222(CSpell& s, int f) {
    const RecordPool pool(s, 0, kBladeStride, kBladeCount);
    const int b = (f - 30) / 4;
    s.work[kTurnA] += 8;
    for (int k = 0; k < 8; ++k) {
        int32_t* r = pool.At(8 * b + k);
        if (r == nullptr) return;
        r[0] = 1;
        r[1] = 320;
        r[2] = 240;
        r[3] = 45 * k + s.work[kTurnA];
        r[4] = b + 20;
        r[5] = (f - 30) / 2 + 10;
    }
}

void BurstB222(CSpell& s, int f) {
    const RecordPool pool(s, kBladesB, kBladeStride, kBladeCount);
    const int b = (f - 30) / 4;
    s.work[kTurnB] -= 8;
    for (int k = 0; k < 8; ++k) {
        int32_t* r = pool.At(8 * b + k);
        if (r == nullptr) return;
        r[0] = 1;
        r[1] = 320;
        r[2] = 240;
        r[3] = s.work[kTurnB] - 45 * k;
        r[4] = 0;
        r[5] = b + 10;
    }
}

void DrawBlades222(CSpell& s, int base, int graph, int speedUp) {
    RecordPool(s, base, kBladeStride, kBladeCount).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 30) return;
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], r[5] / 10.0, DegreeAngle(r[3]), graph);
        ++r[0];
        r[4] += speedUp;
        PolarStep(r[1], r[2], r[3], r[4]);
    });
}

void DrawCore222(const CSpell& s, int f) {
    BlendAdd(128);
    SpinDraw(s, 320, 180, 1.0, 0.0, 0);
    BlendAdd(186 - 6 * ((f - 30) % 31));
    SpinDraw(s, 320, 160, 1.25, 0.0, 0);
}

constexpr SoundCue kCues222[] = {{30, 0}, {30, 1}};
constexpr SoundCue kBurstCues222[] = {{0, 2}, {0, 3}};

}  // namespace

void DrawStormFront(CSpell& s, int f, const SkillRow&) {
    DrawVeil(s, f, s.lastFrame - 10);
    if (FromFrame(f, 30)) DrawCore222(s, f);
    const bool burst = EveryNth(f, 30, 128, 4);
    if (burst) BurstA222(s, f);
    SetDrawTint(128, 255, 128);
    DrawBlades222(s, 0, 1, 0);
    SetDrawTint(255, 255, 255);
    if (burst) BurstB222(s, f);
    DrawBlades222(s, kBladesB, 2, 3);
    PlayCues(s, f, kCues222);
    if (burst) PlayCues(s, 0, kBurstCues222);
    BlendNone();
}

// ---- 223: five coloured comets across the field ----

namespace {

struct Colour {
    int r, g, b;
};
constexpr Colour kColours223[5] = {
    {255, 100, 100}, {100, 255, 100}, {50, 50, 255}, {175, 100, 255}, {255, 255, 100}};

void TintBy223(int colour) {
    const Colour& c = kColours223[std::clamp(colour, 0, 4)];
    SetDrawTint(c.r, c.g, c.b);
}

// Comets of 5 ints (age, x, y, speed, colour) from work[0], comet k born on frame 30 + 8k; sparks of
// 6 ints (age, x, y, degrees, speed, colour) in a pool of 1000 from work[100], three shed into the first
// free records on each of a comet's first frames.
constexpr int kCometStride = 5;
constexpr int kCometCount = 10;
constexpr int kSparkBase223 = 100;
constexpr int kSparkStride223 = 6;
constexpr int kSparkCount223 = 1000;

void LaunchComet223(CSpell& s, int k) {
    int32_t* r = RecordPool(s, 0, kCometStride, kCometCount).At(k);
    r[0] = 1;
    r[1] = PickRandom(100) - 150;
    r[2] = PickRandom(320) + 80;
    r[3] = 100;
    r[4] = k;
}

void ShedSparks223(CSpell& s, const int32_t* comet) {
    const RecordPool sparks(s, kSparkBase223, kSparkStride223, kSparkCount223);
    for (int n = 0; n < 3; ++n) {
        int32_t* r = sparks.SpawnLowestFree();
        if (r == nullptr) return;
        r[1] = comet[1];
        r[2] = comet[2];
        r[3] = PickRandom(359);
        r[4] = 0;
        r[5] = comet[4];
    }
}

void DrawComets223(CSpell& s) {
    RecordPool(s, 0, kCometStride, kCometCount).ForEachLive([&](int, int32_t* r) {
        TintBy223(r[4]);
        BlendAdd(255 - 5 * r[0]);
        SpinDraw(s, 320, r[2], 5 - 0.1 * r[0], 0.0, 0);
        BlendAdd(500 - 5 * r[0]);
        SpinDraw(s, r[1], r[2], 1.5, 0.0, 1);
        ++r[0];
        r[1] += r[3];
        if (r[0] < 10) ShedSparks223(s, r);
    });
}

// Sparks burst from where they were shed and speed up from their ninth frame; they never end.
void DrawSparks223(CSpell& s) {
    SetDrawTint(255, 255, 255);
    RecordPool(s, kSparkBase223, kSparkStride223, kSparkCount223).ForEachLive([&](int, int32_t* r) {
        TintBy223(r[5]);
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 0.02 * r[0] + 2.0, DegreeAngle(r[3]), 2);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
        if (r[0] > 8) ++r[4];
    });
    SetDrawTint(255, 255, 255);
}

constexpr SoundCue kCometCues223[] = {{0, 0}, {0, 1}, {0, 2}};
constexpr SoundCue kBeatCues223[] = {{0, 3}, {0, 4}};

}  // namespace

void DrawColourComets(CSpell& s, int f, const SkillRow&) {
    DrawVeil(s, f, s.lastFrame - 10);
    const bool launch = EveryNth(f, 30, 62, 8);
    if (launch) LaunchComet223(s, (f - 30) / 8);
    DrawComets223(s);
    DrawSparks223(s);
    if (launch) PlayCues(s, 0, kCometCues223);
    if (EveryNth(f, 30, 100, 5)) PlayCues(s, 0, kBeatCues223);
    BlendNone();
}

// ---- 224: a rain of fire on every foe ----

namespace {

// Meteors of 5 ints (age, x, y, degrees, speed) from work[0], meteor k launched on frame 30 + 8k from
// the fire overhead; each flies for 39 frames, slowing, then bursts and sheds 50 embers.
constexpr int kMeteorStride = 5;
constexpr int kMeteorCount = 10;
constexpr int kMeteorDegrees[5] = {160, 125, 90, 55, 20};
// Embers: spark records 10..259 of 7 ints (the pool starts at work[70]); shock rings: 50 records of
// 2 ints (age, angle taken as radians) from work[5000].
constexpr int kEmberBase = 10 * kSparkStride;
constexpr int kEmberCount = 250;
constexpr SparkLook kEmbers224 = {.alphaBase = 500, .divisor = 100.0, .offset = 0.25, .ageLimit = 0};
constexpr int kRingBase = 5000;
constexpr int kRingCount = 50;

void LaunchMeteor224(CSpell& s, int k) {
    int32_t* r = RecordPool(s, 0, kMeteorStride, kMeteorCount).At(k);
    r[0] = 1;
    r[1] = 320;
    r[2] = 120;
    r[3] = kMeteorDegrees[k];
    r[4] = 16;
}

void FlyMeteor224(const CSpell& s, int32_t* r) {
    BlendAdd(255);
    SpinDraw(s, r[1], r[2], 2.0, 0.0, 1);
    SpinDraw(s, r[1], r[2], 2.0, 0.0, 1);
    ++r[0];
    PolarStep(r[1], r[2], r[3], r[4]);
    if (r[0] % 2 == 0 && r[4] > 0) --r[4];
}

void BurstMeteor224(CSpell& s, int32_t* r) {
    const int b = r[0] - 40;
    BlendAdd(255 - 6 * b);
    SpinDraw(s, r[1], r[2], 2.0 + 0.2 * b, 0.0, 1);
    BlendAdd(575 - 8 * r[0]);
    SpinDraw(s, r[1], r[2], 1.0 + 0.7 * b, 0.0, 2);
    BlendAdd(255);
    SpinDraw(s, r[1], r[2], 1.0 + 2.5 * b, 0.0, 2);
    SpinDraw(s, r[1], r[2], 0.5 + b, 0.0, 3);
    ++r[0];
    if (r[0] == 41) SpawnSparks(s, kEmberBase, kEmberCount, 50, r[1], r[2], 16, 6, 20, 15);
}

void DrawMeteors224(CSpell& s) {
    RecordPool(s, 0, kMeteorStride, kMeteorCount).ForEachLive([&](int, int32_t* r) {
        if (r[0] < 40) {
            FlyMeteor224(s, r);
        } else {
            BurstMeteor224(s, r);
        }
    });
}

void DrawRings224(CSpell& s, int f) {
    const RecordPool rings(s, kRingBase, 2, kRingCount);
    if (EveryNth(f, 70, 110, 2)) {
        int32_t* r = rings.At((f - 70) / 2);
        r[0] = 1;
        r[1] = PickRandom(359);
    }
    rings.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 40) return;
        BlendAdd(128 - 4 * r[0]);
        SpinDraw(s, 320, 180, 0.5 * r[0], r[1], 4);
        ++r[0];
    });
}

void DrawSky224(const CSpell& s, int f) {
    BlendAdd(128);
    SpinDraw(s, 320, 80, 1.0, 0.0, 0);
    BlendAdd(186 - 6 * ((f - 30) % 31));
    SpinDraw(s, 320, 80, 1.25, 0.0, 0);
    SpinDraw(s, 320, 120, 6.0, 0.0, 1);
}

constexpr SoundCue kCues224[] = {{30, 0}, {30, 1}, {38, 1},  {46, 1},  {54, 1},  {62, 1}, {70, 2}, {70, 3},
                                 {70, 5}, {78, 2}, {78, 3},  {78, 5},  {86, 2},  {86, 3}, {86, 5}, {94, 2},
                                 {94, 3}, {94, 5}, {102, 2}, {102, 3}, {102, 5}, {120, 4}};

}  // namespace

void DrawFireRain(CSpell& s, int f, const SkillRow&) {
    DrawVeil(s, f, s.lastFrame - 10);
    if (FromFrame(f, 30)) DrawSky224(s, f);
    if (EveryNth(f, 30, 62, 8)) LaunchMeteor224(s, (f - 30) / 8);
    DrawMeteors224(s);
    DrawSparkPool(s, kEmberBase, kEmberCount, 1, kEmbers224);
    DrawRings224(s, f);
    PlayCues(s, f, kCues224);
    BlendNone();
}

// ---- The table ----

std::span<const SkillRow> Skills216To225() {
    static constexpr SkillRow kRows[] = {
        {.id = 216,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 48,
                    .atkRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 225,
                    .hitValue = 110,
                    .element = kElementNature,
                    .gaugeAfter = 3000},
         .lastFrame = 80,
         .art = {.graphs = {"img/Spell_Spell304_Graph0.png", "img/Spell_Spell304_Graph1.png",
                            SpellStrip{1, 0, 0, 100, 100, 6, 100, 0}, "img/Spell_Spell0_Graph0.png",
                            "img/Spell_Spell9_Graph5.png"},
                 .sounds = {"wav/warp02.wav", "wav/warp01.wav", "wav/tm2_bom001.wav", "wav/crash20_c.wav"}},
         .make = MakeSkill<CSpellOf<216>>},
        {.id = 217,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 64,
                    .atkRate = 150,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 350,
                    .hitValue = 150,
                    .element = kElementNature,
                    .gaugeAfter = 1000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell305_Graph0.png", "img/Spell_Spell305_Graph1.png",
                            "img/Spell_Spell305_Graph2.png", "img/Spell_Spell3_Graph2.png",
                            "img/Spell_Spell3_Graph3.png", "img/Spell_Spell7_Graph2.png",
                            "img/Spell_Spell0_Graph0.png"},
                 .sounds = {"wav/tm2_mind000.wav", "wav/tm2_power000.wav", "wav/バン.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<217>>},
        {.id = 218,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 76,
                    .atkRate = 150,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 999999,
                    .element = kElementMystic,
                    .gaugeAfter = 3000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph4.png",
                            "img/Spell_Spell49_Graph0.png", "img/Spell_Spell306_Graph3.png"},
                 .sounds = {"wav/tm2_mind000.wav", "wav/tm2_metalhit001.wav", "wav/01.wav"}},
         .make = MakeSkill<CSpellOf<218>>},
        {.id = 219,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .spCost = 128,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .paralysis = 200,
                    .silence = 200,
                    .statMod = {0, 100, 0, 100, -100, -100, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 0},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell307_Graph1.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/warp01_a.wav", "wav/power36.wav"}},
         .make = MakeSkill<CSpellOf<219>>},
        {.id = 221,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 60,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 125,
                    .element = kElementHeat,
                    .gaugeAfter = 4000},
         .lastFrame = 90,
         .art = kArt221,
         .plays = DrawFirebird,
         .at = SkillSpot::enemyTarget},
        {.id = 222,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 60,
                    .magRate = 135,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 160,
                    .hasAfterEffects = 1,
                    .statMod = {-12, 0, -12, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementWind,
                    .gaugeAfter = 3000},
         .lastFrame = 150,
         .art = kArt222,
         .plays = DrawStormFront},
        {.id = 223,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .spCost = 60,
                    .magRate = 125,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 350,
                    .hitValue = 135,
                    .element = kElementNone,
                    .gaugeAfter = 3000},
         .lastFrame = 110,
         .art = kArt223,
         .plays = DrawColourComets},
        {.id = 224,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 118,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 275,
                    .hitValue = 160,
                    .element = kElementHeat,
                    .gaugeAfter = 500},
         .lastFrame = 150,
         .art = kArt224,
         .plays = DrawFireRain},
    };
    return kRows;
}
