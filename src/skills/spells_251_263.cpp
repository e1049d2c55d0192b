// Skills 251 to 263: Quill's clockwork (251 to 255), Valka's court steel (256 to 260) and Pip's games
// with time (261 to 263). Four of them touch the battle on their last frame: 254 winds up the other
// members' gauges, 257 spends Valka's TP and 262 halves the other front gauges; 253 and 257 fix their
// sheets from the party when they are made.

#include <cmath>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// The glare every member draws about one point: graph `index` twice, under add `alpha`.
void DrawGlare(const CSpell& s, int x, int y, int alpha, double scale, double angle, int index) {
    BlendAdd(alpha);
    SpinDraw(s, x, y, scale, angle, index);
    SpinDraw(s, x, y, scale, angle, index);
}

// The white screen with transparency under add `alpha`, the flash of most of these skills.
void SoftFlash(const CSpell& s, int alpha) {
    DrawScreenFlash(s, kBlendAdd, alpha, ScreenLayer::white, 1);
}

}  // namespace

// ---- 251: four beams cross the field from above, shedding sparks ----

namespace {

// Beams of 5 ints (age, x, y, speed, degrees) from work[0]; the bright ones (even records) add, the dark
// ones subtract. Trail sparks of 5 ints (age, x, y, degrees, kind) are records 30 to 129, from work[150].
constexpr int kBeamStride251 = 5;
constexpr int kBeams251 = 10;
constexpr int kTrailBase251 = 150;
constexpr int kTrails251 = 100;

struct BeamStart {
    int frame, record, x, degrees;
};
constexpr BeamStart kBeamStarts251[] = {
    {30, 0, 400, 128}, {40, 1, 240, 45}, {50, 2, 360, 106}, {60, 3, 270, 40}};
constexpr SoundCue kCues251[] = {{30, 0}, {30, 1}, {40, 2}, {40, 3}, {50, 0}, {50, 1}, {60, 2}, {60, 3}};

int BrightOrDark(int kind) {
    return kind == 0 ? kBlendAdd : kBlendSubtract;
}

void StartBeam251(CSpell& s, const BeamStart& start) {
    int32_t* b = RecordPool(s, 0, kBeamStride251, kBeams251).At(start.record);
    b[0] = 1;
    b[1] = start.x;
    b[2] = -60;
    b[3] = 80;
    b[4] = start.degrees;
}

void ShedSpark251(CSpell& s, int x, int y, int kind, int degrees) {
    int32_t* t = RecordPool(s, kTrailBase251, 5, kTrails251).SpawnLowestFree();
    if (t == nullptr) return;
    t[1] = x;
    t[2] = y;
    t[3] = degrees + PickRandom(40);
    t[4] = kind;
}

// A beam keeps moving while it is inside the box around the screen, and stops for good once outside.
bool NearTheScreen(int x, int y) {
    return x > -100 && x < 740 && y > -100 && y < 580;
}

void DrawBeams251(CSpell& s) {
    RecordPool(s, 0, kBeamStride251, kBeams251).ForEachLive([&](int i, int32_t* b) {
        if (b[0] > 40) return;
        const double angle = DegreeAngle(b[4]);
        SetBlendMode(BrightOrDark(i % 2), 400 - 10 * b[0]);
        SpinDraw(s, b[1], b[2], 9.0 - 0.2 * b[0], angle, 0);
        SpinDraw(s, b[1], b[2], 9.0 - 0.2 * b[0], angle, 0);
        SpinDraw(s, b[1], b[2], 2.5, angle, 1);
        ++b[0];
        if (!NearTheScreen(b[1], b[2])) return;
        PolarStep(b[1], b[2], b[4], b[3]);
        ShedSpark251(s, b[1], b[2], i % 2, b[4] + 70);
        ShedSpark251(s, b[1], b[2], i % 2, b[4] - 110);
    });
}

void DrawTrails251(CSpell& s) {
    RecordPool(s, kTrailBase251, 5, kTrails251).ForEachLive([&](int, int32_t* t) {
        if (t[0] > 30) return;
        SetBlendMode(BrightOrDark(t[4]), 300 - 10 * t[0]);
        SpinDraw(s, t[1], t[2], 2.0, 0.0, 3);
        SpinDraw(s, t[1], t[2], 4.0 - 0.1 * t[0], DegreeAngle(t[3]), 2);
        ++t[0];
    });
}

}  // namespace

template <>
int CSpellOf<251>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    for (const BeamStart& b : kBeamStarts251) {
        if (f == b.frame) StartBeam251(*this, b);
    }
    DrawBeams251(*this);
    DrawTrails251(*this);
    return EndSpellFrame(*this, f, kCues251, lastFrame);
}

// ---- 252: three wind-craft that flare and dash, four times each ----

namespace {

// Crafts of 4 ints (age, x, y, degrees) from work[0]. Only three records: the fourth launch finds none.
constexpr int kCrafts252 = 3;

// A dash: the bolt rushes along `degrees` at `speed` px a frame and passes the craft's point when `run`
// is 0, while the glow on the point shrinks with `k`.
struct DashLook {
    double ring, bolt, core, shrink, speed;
};
constexpr DashLook kSlantDash = {7.0, 2.5, 4.0, 0.3, 160.0};
constexpr DashLook kLevelDash = {15.0, 5.0, 6.0, 0.5, 250.0};

void LaunchCraft252(CSpell& s) {
    int32_t* c = RecordPool(s, 0, 4, kCrafts252).SpawnLowestFree();
    if (c == nullptr) return;
    c[1] = PickRandom(160) + 100;
    c[2] = PickRandom(160) + 160;
    c[3] = PickRandom(100) - 140;
}

void DrawDash252(const CSpell& s, int x, int y, int degrees, int run, int k, const DashLook& d) {
    const double angle = DegreeAngle(degrees);
    const double reach = run * d.speed;
    const int px = x + static_cast<int>(std::cos(angle) * reach);
    const int py = y + static_cast<int>(std::sin(angle) * reach);
    BlendAdd(150);
    SpinDraw(s, px, py, d.ring, 0.0, 2);
    BlendAdd(255);
    SpinDraw(s, px, py, d.bolt, angle, 1);
    BlendAdd(255 - 20 * k);
    SpinDraw(s, x, y, d.core - d.shrink * k, angle, 0);
}

// The phases of one craft by age, in pairs that never overlap: a flare then its dash along the craft's
// heading, a flare then a dash across it, a flare then a dash level to the right, and the same raised.
void DrawCraft252(const CSpell& s, const int32_t* c) {
    const int a = c[0];
    const int x = c[1];
    const int y = c[2];
    const int d = c[3];
    if (InWindow(a, 1, 23)) {
        DrawGlare(s, x, y, 255 - 25 * a, 10 - 0.9 * a, DegreeAngle(d), 0);
    } else if (InWindow(a, 24, 43)) {
        DrawDash252(s, x, y, d, a - 30, a - 24, kSlantDash);
    }
    if (InWindow(a, 20, 43)) {
        DrawGlare(s, x, y, 255 - 25 * (a - 20), 10 - 0.9 * (a - 20), DegreeAngle(d + 90), 0);
    } else if (InWindow(a, 44, 63)) {
        DrawDash252(s, x, y, d + 270, a - 50, a - 44, kSlantDash);
    }
    if (InWindow(a, 58, 81)) {
        DrawGlare(s, x, y, 255 - 25 * (a - 58), 15 - 1.4 * (a - 58), 0.0, 0);
    } else if (InWindow(a, 82, 101)) {
        DrawDash252(s, x, y, 0, a - 88, a - 82, kLevelDash);
    }
    if (InWindow(a, 78, 101)) {
        DrawGlare(s, x, y - 120, 255 - 25 * (a - 78), 15 - 1.4 * (a - 78), 0.0, 0);
    } else if (InWindow(a, 102, 121)) {
        DrawDash252(s, x, y - 120, 0, a - 108, a - 102, kLevelDash);
    }
}

}  // namespace

template <>
int CSpellOf<252>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (EveryNth(f, 30, 49, 6)) LaunchCraft252(*this);
    RecordPool(*this, 0, 4, kCrafts252).ForEachLive([&](int, int32_t* c) {
        DrawCraft252(*this, c);
        ++c[0];
    });
    if (EveryNth(f, 30, 129, 6)) {
        for (int k = 0; k < 4; ++k) PlayCue(*this, k);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 253: Quill's familiar flies in and fires on one foe ----

namespace {

// Sparks of 6 ints (age, x, y, growth, fade, degrees) from work[0]; strikes of 4 ints (age, dx, dy,
// degrees) are records 300 to 309, from work[1200].
constexpr int kSparks253 = 100;
constexpr int kStrikeBase253 = 1200;
constexpr int kStrikes253 = 10;

// Where a roster member stands for the familiar's rule.
enum class Standing { absent, front, reserve };

Standing StandingOf(const CSpell& s, int member) {
    for (int slot = 0; slot < kFormationSize; ++slot) {
        if (SpellFormationEntry(s, slot) == member) return slot < 4 ? Standing::front : Standing::reserve;
    }
    return Standing::absent;
}

int Bonus(Standing standing) {
    return standing == Standing::front ? 100 : standing == Standing::reserve ? 50 : 0;
}

// Kestrel (roster 5) built the familiar's sights and Caspian (roster 20) charges its shot: each lends
// power from the reserve, more from the front row, and together in front they double it.
void PrepareFamiliar253(CSpell& s) {
    const Standing kestrel = StandingOf(s, 5);
    const Standing caspian = StandingOf(s, 20);
    if (kestrel == Standing::front && caspian == Standing::front) {
        s.magRate = 300;
        s.damageScale = 300;
        return;
    }
    s.magRate += Bonus(kestrel);
    s.damageScale += Bonus(caspian);
}

SpellPoint FamiliarPoint253(int f, int ex, int ey) {
    if (f <= 49) return {ex + 500 - 25 * (f - 30), ey - 300 + 15 * (f - 30)};
    if (f <= 89) return {ex, ey};
    return {ex - 25 * (f - 90), ey - 15 * (f - 90)};
}

void DrawFamiliar253(const CSpell& s, int f, SpellPoint p) {
    BlendAdd(255);
    SpinDraw(s, p.x, p.y, 0.8, 0.2 * f, 2);
    SpinDraw(s, p.x, p.y, 1.2, 0.2 * f, 2);
    BlendNone();
    SpinDraw(s, p.x, p.y, 1.0, -0.25 * f, 0);
}

void SpawnSpark253(CSpell& s, int ex, int ey) {
    int32_t* r = RecordPool(s, 0, 6, kSparks253).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = ex;
    r[2] = ey;
    r[3] = PickRandom(20) + 5;
    r[4] = PickRandom(15) + 25;
    r[5] = PickRandom(359);
}

void SpawnStrike253(CSpell& s) {
    int32_t* r = RecordPool(s, kStrikeBase253, 4, kStrikes253).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = PickRandom(100);
    r[1] = NegatedOnRoll(r[1]);
    r[2] = PickRandom(100);
    r[2] = NegatedOnRoll(r[2]);
    r[3] = PickRandom(359);
}

// A shot crossing (ex + dx, ey + dy) at age 6, and from age 4 the hit blooming there.
void DrawStrike253(const CSpell& s, int f, int ex, int ey, const int32_t* r) {
    const int a = r[0];
    const double phi = DegreeAngle(r[3]);
    if (a <= 12) {
        const double reach = (a - 6) * 60.0;
        const int px = ex + static_cast<int>(std::cos(phi) * reach) + r[1];
        const int py = ey + static_cast<int>(std::sin(phi) * reach) + r[2];
        BlendAdd(255);
        SpinDraw(s, px, py, 1.0, -0.1 * f, 2);
        SetBlendMode(kBlendNone, 255);
        SpinDraw(s, px, py, 1.0, 0.3 * f, 1);
    }
    if (a >= 4) {
        const int k = a - 4;
        const int qx = ex + r[1];
        const int qy = ey + r[2];
        BlendAdd(600 - 48 * k);
        SpinDraw(s, qx, qy, 0.07 * k + 0.8, 0.1 * k, 4);
        SpinDraw(s, qx, qy, 0.1 * k + 0.6, -0.1 * k, 4);
        BlendAdd(255 - 20 * k);
        SpinDraw(s, qx, qy, 0.6 * k + 1.0, phi + 90, 5);
    }
}

void DrawSparks253(CSpell& s) {
    RecordPool(s, 0, 6, kSparks253).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 10) return;
        const int spent = r[0] * r[4];
        const double angle = DegreeAngle(r[5]);
        BlendAdd(255 - spent);
        SpinDraw(s, r[1], r[2], (r[0] * r[3]) / 100.0 + 0.6, angle, 3);
        BlendAdd(255 - spent / 2);
        SpinDraw(s, r[1], r[2], (r[0] * r[3]) / 200.0 + 1.0, angle, 2);
        ++r[0];
    });
}

void PlayCues253(const CSpell& s, int f) {
    if (f == 30) PlayCue(s, 0);
    if (EveryNth(f, 30, 80, 10)) PlayCue(s, 1);
    if (EveryNth(f, 51, 90, 3)) PlayCue(s, 2);
    if (f == 90) PlayCue(s, 3);
}

}  // namespace

template <>
int CSpellOf<253>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) DrawFamiliar253(*this, f, FamiliarPoint253(f, ex, ey));
    if (EveryNth(f, 51, 90, 3)) SpawnSpark253(*this, ex, ey);
    if (EveryNth(f, 30, 80, 10)) SpawnStrike253(*this);
    RecordPool(*this, kStrikeBase253, 4, kStrikes253).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 20) return;
        DrawStrike253(*this, f, ex, ey, r);
        ++r[0];
    });
    DrawSparks253(*this);
    PlayCues253(*this, f);
    SetBlendMode(kBlendNone, 255);
    return LastFrame(f, lastFrame);
}

// ---- 254: the whole party wound up to act next ----

namespace {

// Particles of 6 ints (age, x, y, degrees, speed, turn) from work[200]; eight thrown a frame.
constexpr int kParticleBase254 = 200;
constexpr int kParticles254 = 500;
constexpr int kLioren = 27;  // the court enchanter winds up furthest
constexpr SoundCue kCues254[] = {{20, 1}, {25, 0}, {30, 2}, {40, 3}};

void DrawGears254(const CSpell& s, int f) {
    SetDrawTint(0, 255, 255);
    if (FromFrame(f, 30)) {
        BlendAdd(f <= 49 ? 9 * (f - 30) : 380 - 4 * f);
        SpinDraw(s, 320, 240, 1.0, 0.2 * f, 0);
    }
    if (FromFrame(f, 40)) {
        BlendAdd(f <= 59 ? 9 * (f - 40) : 420 - 4 * f);
        SpinDraw(s, 320, 240, 1.0, -0.2 * f, 0);
    }
    SetDrawTint(255, 255, 255);
}

void ThrowParticles254(CSpell& s, int f) {
    const RecordPool pool(s, kParticleBase254, 6, kParticles254);
    for (int j = 0; j < 8; ++j) {
        int32_t* r = pool.At(8 * (f - 30) + j);
        if (r == nullptr) return;
        r[0] = 1;
        r[1] = 320;
        r[2] = 240;
        r[3] = PickRandom(360);
        r[4] = PickRandom(16) + 16;
        r[5] = PickRandom(10);
        r[5] = NegatedOnRoll(r[5]);
    }
}

void DrawParticles254(CSpell& s) {
    RecordPool(s, kParticleBase254, 6, kParticles254).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 40) return;
        BlendAdd(255 - 5 * r[0]);
        SpinDraw(s, r[1], r[2], 0.7, DegreeAngle(r[3]), 1);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
        r[3] += r[5];
    });
}

// Every other member of the front row acts next; empty slots and the reserve are left as they are.
void WindUpFrontRow254(const CSpell& s) {
    for (int slot = 0; slot < 4; ++slot) {
        const int member = SpellFormationEntry(s, slot);
        if (slot == SpellActorSlot(s) || member == kEmptySlot) continue;
        SetPartyGauge(s, slot, member == kLioren ? 12000 : 10000);
    }
}

}  // namespace

template <>
int CSpellOf<254>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawGears254(*this, f);
    if (InWindow(f, 30, 60)) ThrowParticles254(*this, f);
    if (FromFrame(f, 30)) DrawParticles254(*this);
    if (FromFrame(f, 60)) SoftFlash(*this, 6 * (f - 60));
    const int done = EndSpellFrame(*this, f, kCues254, lastFrame);
    if (done == 1) WindUpFrontRow254(*this);
    return done;
}

// ---- 255: a ward of rings and four posts raised around the party ----

namespace {

constexpr SpellPoint kPosts255[4] = {{430, 320}, {580, 390}, {372, 436}, {236, 354}};
constexpr int kRisingRings255[4] = {90, 94, 98, 102};
constexpr SoundCue kCues255[] = {{30, 0}, {40, 0}, {50, 0}, {70, 1}, {70, 2}};
constexpr float kTurn = 0.18f;
constexpr float kFlat = 0.33f;
constexpr float kLift = 0.74482757f;  // 21.6 / 29: a ring climbs about 346 px in 29 frames

// The ward's own veil: dark from frame 0 (nothing shows before 30), never lifted.
int Veil255(int f) {
    return f <= 39 ? 12 * (f - 29) : 128;
}

void DrawRing(const CSpell& s, float h, float x, float y, float theta, float sx, float sy, int index,
              int add) {
    DrawWarpedQuadBlended(s, h, x, y, theta, sx, sy, index, kBlendAdd, add);
    BlendNone();
}

// The wide ring: it rises onto the floor, then spreads from frame 90.
void DrawWideRing255(const CSpell& s, int f) {
    if (f == 40) PlayCue(s, 1);
    const int n = f - 89;
    const float sx = f <= 89 ? 1.0f : 1.0f + 0.06f * n;
    const float sy = f <= 89 ? kFlat : kFlat + 0.02f * n;
    const int y = f <= 47 ? 400 - 3 * (f - 39) : 374;
    DrawRing(s, 200, 408, y, kTurn * (f - 39), sx, sy, 1, 20 * (f - 39));
}

// A small ring grows on each post, dropping into place by frame 58.
void DrawPostRings255(const CSpell& s, int f) {
    if (f == 50) PlayCue(s, 1);
    const int n = f - 49;
    for (const SpellPoint& p : kPosts255) {
        if (f <= 57) {
            DrawRing(s, 79, p.x, p.y + 4 * (58 - f), -kTurn * (f - 59), 0.125f * n, 0.04125f * n, 2, 20 * n);
        } else {
            DrawRing(s, 79, p.x, p.y, -kTurn * (f - 59), 1.0f, kFlat, 2, 20 * n);
        }
    }
}

void DrawPostBeams255(const CSpell& s, int f) {
    if (f == 70) PlayCue(s, 0);
    BlendAdd(255);
    for (const SpellPoint& p : kPosts255) StretchDraw(s, p.x - 8, p.y - 40 * (f - 69), p.x + 8, p.y, 3);
    BlendNone();
}

// Rings climbing fast and ever slower: the lift after n frames is 30 + 29 + ... + (30 - n).
void DrawRisingRings255(const CSpell& s, int f) {
    for (int t : kRisingRings255) {
        if (!FromFrame(f, t)) continue;
        const int n = f - t;
        const int lift = 30 * (n + 1) - n * (n + 1) / 2;
        DrawRing(s, 200, 408, 374.0f - kLift * lift, kTurn * (n + 1), 1.0f, kFlat, 1, 20 * (n + 1));
    }
}

}  // namespace

template <>
int CSpellOf<255>::Update(int f) {
    BlackWash(*this, Veil255(f), 0);
    BlendNone();
    if (FromFrame(f, 30)) DrawRing(*this, 165, 408, 400, kTurn * (f - 29), 1.0f, kFlat, 0, 8 * (f - 29));
    if (FromFrame(f, 40)) DrawWideRing255(*this, f);
    if (FromFrame(f, 50)) DrawPostRings255(*this, f);
    if (FromFrame(f, 70)) DrawPostBeams255(*this, f);
    DrawRisingRings255(*this, f);
    if (FromFrame(f, 90)) {
        WhiteFlash(*this, 9 * (f - 89));
        BlendNone();
    }
    PlayCues(*this, f, kCues255);
    return LastFrame(f, lastFrame);
}

// ---- 256: Valka's lunge on one foe ----

namespace {

// The nine blades about the foe: graph 5 under add 400 - k (f - 50), turned by degrees + rate f.
struct Blade {
    int k;
    double degrees;
    double rate;
};
constexpr Blade kBlades256[9] = {{20, 120, 0.01},  {25, 300, -0.01}, {22, 180, 0.014},
                                 {30, 40, -0.018}, {20, 190, -0.01}, {25, 260, -0.01},
                                 {22, 90, 0.014},  {30, 320, 0.01},  {30, 0, 0.01}};
constexpr SoundCue kCues256[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};
constexpr int kSparks256 = 60;  // sparks of 7 ints from work[0], all thrown on frame 30

void DrawLunge256(const CSpell& s, int f, int x, int y) {
    for (const Blade& b : kBlades256) {
        BlendAdd(400 - b.k * (f - 50));
        SpinDraw(s, x, y, 1.0, DegreeAngle(b.degrees) + b.rate * f, 5);
    }
    BlendAdd(255);
    SpinDraw(s, x, y, 0.5 + 0.6 * (f - 30), 0.1 * f, 4);
    SpinDraw(s, x, y, 0.5 + 0.8 * (f - 30), 0.1 * f, 4);
    if (!InWindow(f, 30, 70)) return;
    const int d = f - 30;
    BlendAdd(255 - 10 * d);
    SpinDraw(s, x, y, 3 - 0.1 * d, DegreeAngle(90), 1);
    BlendAdd(200 - 12 * d);
    SpinDraw(s, x, y, 3 + 0.1 * d, DegreeAngle(-115), 1);
    BlendAdd(300 - 12 * d);
    SpinDraw(s, x, y, 0.8 + 0.14 * d, 0.07 * d, 2);
    SpinDraw(s, x, y, 1 + 0.15 * d, -0.07 * d, 2);
}

}  // namespace

template <>
int CSpellOf<256>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) DrawLunge256(*this, f, ex, ey);
    if (f == 30) {
        const RecordPool sparks(*this, 0, kSparkStride, kSparks256);
        for (int i = 0; i < kSparks256; ++i) SpawnSpark(*this, sparks.At(i), ex, ey, 12, 2, 20, 15);
    }
    DrawSparks(*this, 0, kSparks256, 3);
    if (FromFrame(f, 30)) SoftFlash(*this, 320 - 8 * f);
    return EndSpellFrame(*this, f, kCues256, lastFrame);
}

// ---- 257: Valka's oath, paid with all her TP ----

namespace {

// Bursts of 6 ints (age, x, y, growth, fade, degrees) are records 0 to 99 from work[0]; sparks of
// 6 ints (age, x, y, dx, dy, growth) records 200 to 299, from work[1200].
constexpr int kBursts257 = 100;
constexpr int kSparkBase257 = 1200;
constexpr int kSparks257 = 100;
constexpr SoundCue kCues257[] = {{30, 0}, {30, 2}, {30, 3}, {30, 4}, {30, 5}, {30, 5},
                                 {40, 3}, {40, 4}, {50, 3}, {50, 4}, {60, 3}, {60, 4}};

// The oath lifts the front row only when Valka has TP to give when she swears it.
void PrepareOath257(CSpell& s) {
    const CChara* caster = SpellCaster(s);
    if (caster == nullptr || caster->tp <= 0) return;
    s.hasAfterEffects = 1;
    for (int i : {BuffIndex::atk, BuffIndex::def, BuffIndex::mag, BuffIndex::mnd}) s.statMod[i] = 100;
}

void SpawnBurst257(CSpell& s) {
    int32_t* r = RecordPool(s, 0, 6, kBursts257).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = 320;
    r[2] = 240;
    r[3] = PickRandom(5) + 3;
    r[4] = PickRandom(4) + 8;
    r[5] = PickRandom(359);
}

void SpawnSpark257(CSpell& s) {
    int32_t* r = RecordPool(s, kSparkBase257, 6, kSparks257).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = 320;
    r[2] = 240;
    r[3] = PickRandom(32) - 16;
    r[4] = PickRandom(32) - 16;
    r[5] = PickRandom(8) + 2;
}

void DrawBursts257(CSpell& s) {
    RecordPool(s, 0, 6, kBursts257).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 30) return;
        BlendAdd(255 - r[0] * r[4]);
        SpinDraw(s, r[1], r[2], (r[0] * r[3]) / 100.0 + 0.1, DegreeAngle(r[5]), 0);
        ++r[0];
    });
}

void DrawSparks257(CSpell& s) {
    RecordPool(s, kSparkBase257, 6, kSparks257).ForEachLive([&](int, int32_t* r) {
        BlendAdd(300 - 10 * r[0]);
        SpinDraw(s, r[1], r[2], (r[0] * r[5]) / 100.0 + 0.1, 0.0, 1);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
    });
}

}  // namespace

void DrawOathBursts(CSpell& s, int f) {
    DrawVeil(s, f, s.lastFrame - 10);
    if (InWindow(f, 30, 96)) SpawnBurst257(s);
    DrawBursts257(s);
    if (InWindow(f, 30, 100)) SpawnSpark257(s);
    DrawSparks257(s);
    PlayCues(s, f, kCues257);
    BlendNone();
}

template <>
int CSpellOf<257>::Update(int f) {
    DrawOathBursts(*this, f);
    if (f == lastFrame) SetCasterTp(*this, 0);
    return LastFrame(f, lastFrame);
}

// ---- 258: a thorn charge through every foe ----

namespace {

// Petals of 6 ints (age, x, y, dx, rise, graph) from work[0], all scattered on frame 50; each cycles
// through the six pieces of the strip (graphs 4 to 9).
constexpr int kPetals258 = 100;
constexpr SoundCue kCues258[] = {{30, 0}, {30, 2}, {50, 3}, {50, 4}, {50, 5}};

void DrawField258(const CSpell& s, int f) {
    if (InWindow(f, 30, 89)) {
        BlendAdd(128 - 4 * (f - 30));
        PlainDraw(s, 0, 0, 0);
    }
    if (FromFrame(f, 50)) {
        BlendAdd(f <= 99 ? 200 : 200 - 10 * (f - 100));
        PlainDraw(s, 0, 0, 1);
    }
    if (FromFrame(f, 30)) {
        BlendAdd(f <= 99 ? 6 * (f - 30) : 255 - 12 * (f - 100));
        PlainDraw(s, 0, 0, 2);
    }
    if (FromFrame(f, 50)) {
        BlendAdd(2 * f - 40);
        SpinDraw(s, 320, 240, 0.04 * (f - 50), 0.1 * f, 11);
        BlendAdd(3 * (f - 50) + 60);
        SpinDraw(s, 320, 240, 0.06 * (f - 50), -0.1 * f, 11);
    }
}

void ScatterPetals258(CSpell& s) {
    const RecordPool pool(s, 0, 6, kPetals258);
    for (int i = 0; i < kPetals258; ++i) {
        int32_t* r = pool.At(i);
        r[0] = PickRandom(5) + 1;
        r[1] = SignedJitter(320, 60);
        r[2] = SignedJitter(240, 40);
        r[3] = SignedJitter(0, 4);
        r[4] = PickRandom(120) + 30;
        r[5] = PickRandom(5) + 4;
    }
}

void DrawPetals258(CSpell& s, int f) {
    const int glow = f <= 99 ? 128 : 128 - 7 * (f - 100);
    const int leaf = f <= 99 ? 255 : 255 - 13 * (f - 100);
    RecordPool(s, 0, 6, kPetals258).ForEachLive([&](int, int32_t* r) {
        BlendAdd(glow);
        SpinDraw(s, r[1], r[2], 1.0, 0.0, 10);
        SetDrawTint(100, 255, 150);
        BlendAdd(leaf);
        SpinDraw(s, r[1], r[2], 0.8, 0.0, r[5]);
        SetDrawTint(255, 255, 255);
        ++r[0];
        r[1] += r[3];
        r[2] -= r[4] / 10;
        if (r[4] > -20) r[4] -= 3;
        if (r[0] % 5 == 0) ++r[5];
        if (r[5] == 10) r[5] = 4;
    });
}

}  // namespace

template <>
int CSpellOf<258>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawField258(*this, f);
    if (f == 50) ScatterPetals258(*this);
    DrawPetals258(*this, f);
    if (FromFrame(f, 30)) SoftFlash(*this, 200 - 8 * (f - 30));
    return EndSpellFrame(*this, f, kCues258, lastFrame);
}

// ---- 259: a halberd of stars sweeps the foes ----

namespace {

// Stars of 3 ints (age, x0, y) from work[0]; sparks and motes of 7 ints (age, x, y, dx, dy, alpha, fade)
// from work[100] and work[2000]; columns of 5 ints (age, x, y, degrees, spare) from work[8000].
constexpr int kStars259 = 20;
constexpr int kSparkBase259 = 100;
constexpr int kSparks259 = 250;
constexpr int kMoteBase259 = 2000;
constexpr int kMotes259 = 500;
constexpr int kColumnBase259 = 8000;
constexpr int kColumns259 = 14;
constexpr double kUpright = 1.57;

void RaiseColumns259(CSpell& s) {
    const RecordPool columns(s, kColumnBase259, 5, kColumns259);
    for (int i = 0; i < kColumns259; ++i) {
        int32_t* c = columns.At(i);
        c[0] = 1;
        c[1] = 320;
        c[2] = static_cast<int>(80 * std::cos(DegreeAngle(10 * i)) + 240);
        c[3] = 20 * i;
    }
}

// The columns close in until frame 80, then fan out past their start.
void DrawColumns259(CSpell& s, int f) {
    RecordPool(s, kColumnBase259, 5, kColumns259).ForEachLive([&](int, int32_t* c) {
        BlendAdd(1000 - 10 * f);
        SpinDraw(s, c[1], c[2], 1.5, kUpright, 0);
        const int n = ++c[0];
        const int reach = f < 80 ? 80 - n : 4 * n - 170;
        c[2] = static_cast<int>(std::cos(DegreeAngle(c[3])) * reach + 240);
        c[3] += 8;
    });
}

void Scatter259(CSpell& s, int x0, int y) {
    const RecordPool sparks(s, kSparkBase259, 7, kSparks259);
    for (int k = 0; k < 6; ++k) {
        int32_t* p = sparks.SpawnLowestFree();
        if (p == nullptr) break;
        p[1] = x0;
        p[2] = y;
        p[3] = PickRandom(18) + 18;
        p[4] = PickRandom(20) - 10;
        p[5] = 255;
        p[6] = PickRandom(6) + 6;
    }
    const RecordPool motes(s, kMoteBase259, 7, kMotes259);
    for (int k = 0; k < 18; ++k) {
        int32_t* p = motes.SpawnLowestFree();
        if (p == nullptr) break;
        p[1] = x0;
        const int drop = PickRandom(48);
        p[2] = y + 24 - drop;
        p[3] = PickRandom(45) + 15;
        p[4] = 0;
        p[5] = 255;
        p[6] = PickRandom(8) + 8;
    }
}

void DrawStars259(CSpell& s, int f) {
    RecordPool(s, 0, 3, kStars259).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        const int x = r[1] + 90 * a;
        BlendAdd(600 - 30 * a);
        SpinDraw(s, 320, r[2], 9 - 0.4 * a, kUpright, 0);
        BlendAdd(255);
        SpinDraw(s, x, r[2], 2.0, 0.45 * f, 1);
        SpinDraw(s, x, r[2], 1.8, 0.36 * f, 1);
        SpinDraw(s, x, r[2], 1.7, -0.45 * f, 1);
        SpinDraw(s, x, r[2], 1.9, -0.3 * f, 1);
        BlendAdd(255);
        if (++r[0] == 2) Scatter259(s, r[1], r[2]);
    });
}

// Sparks and motes fly on until their alpha has run out.
template <typename Look>
void DrawDrift259(CSpell& s, int base, int count, Look look) {
    RecordPool(s, base, 7, count).ForEachLive([&](int, int32_t* p) {
        if (p[5] < 2) return;
        BlendAdd(p[5]);
        look(p);
        ++p[0];
        p[1] += p[3];
        p[2] += p[4];
        p[5] -= p[6];
    });
}

}  // namespace

void DrawStarHalberd(CSpell& s, int f) {
    DrawVeil(s, f, s.lastFrame - 10);
    if (f == 30) RaiseColumns259(s);
    DrawColumns259(s, f);
    const bool starFrame = EveryNth(f, 80, 110, 4);
    if (starFrame) {
        if (int32_t* r = RecordPool(s, 0, 3, kStars259).SpawnLowestFree()) {
            r[1] = -160;
            r[2] = PickRandom(400) + 40;
        }
    }
    DrawStars259(s, f);
    DrawDrift259(s, kSparkBase259, kSparks259,
                 [&](const int32_t* p) { SpinDraw(s, p[1], p[2], 2.0, 0.1 * p[0], 2); });
    DrawDrift259(s, kMoteBase259, kMotes259, [&](const int32_t* p) {
        SpinDraw(s, p[1], p[2], 0.6, 0.0, 2);
        SpinDraw(s, p[1], p[2], 0.6, 0.0, 2);
    });
    if (FromFrame(f, 80)) SoftFlash(s, 100 - 6 * (f - 80));
    if (f == 30) {
        PlayCue(s, 0);
        PlayCue(s, 1);
    }
    if (starFrame) {
        for (int k = 2; k <= 4; ++k) PlayCue(s, k);
    }
    BlendNone();
}

template <>
int CSpellOf<259>::Update(int f) {
    DrawStarHalberd(*this, f);
    return LastFrame(f, lastFrame);
}

// ---- 260: the court's fury: pillars, rays and a turning seal ----

namespace {

// Records of 7 ints from work[0]: pillars 0 to 13 (age, x, y, degrees, spare, radius, radius step) and
// rays 14 to 499 (age, x, y, lower rise, upper rise, width, kind); sparkles of 6 ints (age, x, y,
// degrees, size, graph) are records 600 to 699, from work[3600].
constexpr int kPillars260 = 14;
constexpr int kRayBase260 = 14 * 7;
constexpr int kRays260 = 486;
constexpr int kSparkleBase260 = 3600;
constexpr int kSparkles260 = 100;
constexpr double kUpright260 = 1.57;

void DrawSeal260(const CSpell& s, int f) {
    const float spread = 0.3f + 0.04f * (f - 30);
    DrawWarpedQuadBlended(s, 200, 320, 300, 0.18f * f, spread, spread / 4, 3, kBlendAdd, 4 * (f - 30));
}

void RaisePillars260(CSpell& s) {
    const RecordPool pillars(s, 0, 7, kPillars260);
    for (int i = 0; i < kPillars260; ++i) {
        int32_t* p = pillars.At(i);
        p[0] = 1;
        p[1] = static_cast<int>(120 * std::cos(DegreeAngle(20 * i)) + 320);
        p[2] = 480;
        p[3] = 20 * i;
        p[5] = 120;
        p[6] = -4;
    }
}

// The pillars circle inwards, and swell from age 70.
void DrawPillars260(CSpell& s, int f) {
    RecordPool(s, 0, 7, kPillars260).ForEachLive([&](int, int32_t* p) {
        const int a = p[0];
        BlendAdd(1500 - 10 * f);
        SpinDraw(s, p[1], p[2], a < 70 ? 1.5 : 1.5 + 0.1 * (a - 70), kUpright260, 0);
        ++p[0];
        p[1] = static_cast<int>(std::cos(DegreeAngle(p[3])) * p[5] + 320);
        p[3] += 8;
        p[5] += p[6];
    });
}

// A ray drawn at age 0 is not started: the next ray of the frame takes its record again.
void StartRay260(CSpell& s, int f) {
    const int index = FirstFreeRecord(s, kRayBase260, 7, kRays260);
    int32_t* r = RecordPool(s, kRayBase260, 7, kRays260).At(index);
    if (r == nullptr) return;
    r[0] = PickRandom(10);
    const int spread = PickRandom(6 * f);
    r[1] = 320 + 3 * f - spread;
    const int lift = PickRandom(200);
    r[2] = 480 - lift;
    r[3] = PickRandom(8) + 8;
    r[4] = PickRandom(10) + 17;
    r[5] = PickRandom(4) + 4;
    const int rare = PickRandom(7);
    r[6] = rare == 0 ? 3 : 1 + PickRandom(1);
}

// Kinds 1 and 2 are thin rays of graphs 1 and 2; kind 3 a broad one of graph 2.
void DrawRays260(CSpell& s) {
    RecordPool(s, kRayBase260, 7, kRays260).ForEachLive([&](int, int32_t* r) {
        const bool broad = r[6] == 3;
        SetBlendMode(kBlendSubtract, 255 - 10 * r[0]);
        DrawRisingStreak(s, r[1], r[2], broad ? 50 : r[5], r[4], r[3], r[0], broad ? 2 : r[6]);
        ++r[0];
    });
    BlendNone();
}

void SpawnSparkle260(CSpell& s) {
    int32_t* p = RecordPool(s, kSparkleBase260, 6, kSparkles260).SpawnLowestFree();
    if (p == nullptr) return;
    p[1] = PickRandom(640);
    p[2] = PickRandom(120) + 200;
    p[3] = 180 * PickRandom(1);
    p[4] = PickRandom(120) + 30;
    p[5] = 4 + PickRandom(1);
}

void DrawSparkles260(CSpell& s) {
    RecordPool(s, kSparkleBase260, 6, kSparkles260).ForEachLive([&](int, int32_t* p) {
        const int a = p[0];
        BlendAdd(5 * a);
        SpinDraw(s, p[1], p[2], p[4] / 100.0, DegreeAngle(p[3]), p[5]);
        if (a >= 20) SpinDraw(s, p[1], p[2], p[4] / 2000.0 * a, DegreeAngle(-90), 6);
        ++p[0];
    });
}

void PlayCues260(const CSpell& s, int f) {
    if (f == 30) {
        for (int k = 0; k <= 2; ++k) PlayCue(s, k);
    }
    if (EveryNth(f, 30, 116, 2)) PlayCue(s, 3);
    if (EveryNth(f, 30, 85, 5)) PlayCue(s, 0);
    if (f == 50) PlayCue(s, 5);
    if (f == 100) {
        for (int k = 0; k < 3; ++k) PlayCue(s, 6);
    }
}

}  // namespace

void DrawCourtFury(CSpell& s, int f) {
    DrawVeil(s, f, s.lastFrame - 10);
    if (InWindow(f, 30, 149)) DrawSeal260(s, f);
    if (f == 30) RaisePillars260(s);
    DrawPillars260(s, f);
    if (InWindow(f, 30, 120)) {
        for (int k = 0; k < 6; ++k) StartRay260(s, f);
    }
    if (InWindow(f, 30, 149)) DrawRays260(s);
    if (EveryNth(f, 30, 90, 2)) SpawnSparkle260(s);
    DrawSparkles260(s);
    if (FromFrame(f, 130)) SoftFlash(s, 13 * (f - 130));
    PlayCues260(s, f);
    BlendNone();
}

template <>
int CSpellOf<260>::Update(int f) {
    DrawCourtFury(*this, f);
    return LastFrame(f, lastFrame);
}

// ---- 261: Pip's slowing dial over every foe ----

namespace {

// work[0..19]: the angles in degrees of the twenty copies of the dial; copy i shows where the lead
// (copy 0) stood i frames ago.
constexpr int kDialCopies261 = 20;
constexpr SoundCue kCues261[] = {{30, 0}, {30, 2}, {30, 3}, {90, 1}};

void TurnDial261(CSpell& s, int f) {
    for (int i = kDialCopies261 - 1; i >= 0; --i) {
        BlendAdd(200 - 10 * i);
        SpinDraw(s, 320, 240, 1.5, DegreeAngle(s.work[i]), 0);
        if (i > 0) {
            s.work[i] = s.work[i - 1];
        } else {
            s.work[0] += (90 - f) / 10;
        }
    }
}

}  // namespace

template <>
int CSpellOf<261>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (f == 30) {
        for (int i = 0; i < kDialCopies261; ++i) work[i] = -6 * i;
    }
    if (FromFrame(f, 30)) TurnDial261(*this, f);
    if (FromFrame(f, 90)) SoftFlash(*this, 12 * (f - 90));
    return EndSpellFrame(*this, f, kCues261, lastFrame);
}

// ---- 262: Pip winds up the party: a jolt, then the others' gauges run back ----

namespace {

// Rising motes of 6 ints (age, x, y, dx, dy, size) from work[0]; bands of 4 ints (age, x, dx, size) are
// records 500 to 599, from work[2000].
constexpr int kRisers262 = 300;
constexpr int kBandBase262 = 2000;
constexpr int kBands262 = 100;
constexpr SoundCue kCues262[] = {{30, 0}, {30, 2}, {30, 3}};

void SpawnRiser262(CSpell& s) {
    int32_t* r = RecordPool(s, 0, 6, kRisers262).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = PickRandom(640);
    r[2] = 540;
    r[3] = 2 - PickRandom(4);
    r[4] = -4 - PickRandom(6);
    r[5] = PickRandom(180) + 20;
}

void SpawnBand262(CSpell& s) {
    int32_t* r = RecordPool(s, kBandBase262, 4, kBands262).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = PickRandom(640);
    r[2] = 4 - PickRandom(8);
    if (r[2] == 0) r[2] = 1;  // every band drifts
    r[3] = PickRandom(500) + 100;
}

void DrawRisers262(CSpell& s) {
    RecordPool(s, 0, 6, kRisers262).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - 6 * r[0]);
        SpinDraw(s, r[1], r[2], r[5] / 100.0, 0.0, 0);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
    });
}

void DrawBands262(CSpell& s) {
    RecordPool(s, kBandBase262, 4, kBands262).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        BlendAdd(a < 10 ? 25 * a : 255 - 6 * (a - 10));
        SpinDraw(s, r[1], 240, r[3] / 100.0, 0.0, 1);
        ++r[0];
        r[1] += r[2];
    });
}

// Every front slot but the caster's, empty ones too, keeps half its gauge; the reserve is left alone.
void HalveOtherFrontGauges262(const CSpell& s) {
    for (int slot = 0; slot < 4; ++slot) {
        if (slot != SpellActorSlot(s)) SetPartyGauge(s, slot, PartyGauge(s, slot) / 2);
    }
}

}  // namespace

template <>
int CSpellOf<262>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 79)) {
        SpawnRiser262(*this);
        SpawnRiser262(*this);
    }
    DrawRisers262(*this);
    if (EveryNth(f, 30, 89, 3)) SpawnBand262(*this);
    DrawBands262(*this);
    const int done = EndSpellFrame(*this, f, kCues262, lastFrame);
    if (done == 1) HalveOtherFrontGauges262(*this);
    return done;
}

// ---- 263: Pip's prank: three tricks gather, then burst over every foe ----

namespace {

// Shards of 6 ints (age, x, y, degrees, speed, size) from work[0], ten thrown a frame on 70 to 80.
constexpr int kShards263 = 200;
constexpr SoundCue kCues263[] = {{30, 0}, {30, 1}, {30, 2}, {70, 3}, {70, 4}, {70, 5}};

void DrawGathering263(const CSpell& s, int f) {
    const int b = f - 30;
    const double scale = 4 - 0.06 * b;
    BlendAdd(25 * b);
    for (int k = 0; k < 2; ++k) SpinDraw(s, 40 + 7 * b, 360 - 3 * b, scale, 0.0, 0);
    for (int k = 0; k < 2; ++k) SpinDraw(s, 360 - b, 6 * b, scale, 0.0, 1);
    for (int k = 0; k < 2; ++k) SpinDraw(s, 520 - 5 * b, 400 - 4 * b, scale, 0.0, 2);
}

void ThrowShard263(CSpell& s) {
    int32_t* r = RecordPool(s, 0, 6, kShards263).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = 320;
    r[2] = 240;
    r[3] = PickRandom(359);
    r[4] = PickRandom(8) + 2;
    r[5] = PickRandom(200) + 100;
}

void DrawShards263(CSpell& s) {
    RecordPool(s, 0, 6, kShards263).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - 8 * r[0]);
        SpinDraw(s, r[1], r[2], r[5] / 100.0, 0.0, 3);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
    });
}

void DrawBurst263(const CSpell& s, int f) {
    const int k = f - 70;
    BlendAdd(255);
    SpinDraw(s, 320, 240, 0.5 + 1.2 * k, 0.0, 4);
    SpinDraw(s, 320, 240, 0.5 + 0.8 * k, 0.0, 5);
    SpinDraw(s, 320, 240, 0.5 + 0.4 * k, 0.0, 6);
}

}  // namespace

template <>
int CSpellOf<263>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 69)) DrawGathering263(*this, f);
    if (InWindow(f, 70, 80)) {
        for (int k = 0; k < 10; ++k) ThrowShard263(*this);
    }
    DrawShards263(*this);
    if (FromFrame(f, 70)) {
        DrawBurst263(*this, f);
        SoftFlash(*this, 200 - 10 * (f - 70));
    }
    return EndSpellFrame(*this, f, kCues263, lastFrame);
}

// ---- The rows ----

std::span<const SkillRow> Skills251To263() {
    static const SkillRow kRows[] = {
        {.id = 251,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 64,
                    .magRate = 125,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 180,
                    .hasAfterEffects = 1,
                    .paralysis = 35,
                    .statMod = {0, 0, 0, 0, -15, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementSpirit,
                    .gaugeAfter = 4000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png",
                            "img/Spell_Spell381_Graph2.png", "img/Spell_Spell10_Graph1.png"},
                 .sounds = {"wav/tm2_laser000.wav", "wav/tm2_laser002.wav", "wav/noise21.wav",
                            "wav/Kestrune-属性-闇01.wav"}},
         .make = MakeSkill<CSpellOf<251>>},
        {.id = 252,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .spCost = 64,
                    .magRate = 250,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 130,
                    .element = kElementWind,
                    .gaugeAfter = 4000},
         .lastFrame = 160,
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png",
                            "img/Spell_Spell3_Graph13.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/tm2_laser000.wav",
                            "wav/tm2_laser002.wav"}},
         .make = MakeSkill<CSpellOf<252>>},
        {.id = 253,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 100,
                    .magRate = 150,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 140,
                    .gaugeAfter = 5000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell253_Graph0.png", "img/Spell_Spell253_Graph1.png",
                            "img/Spell_Spell376_Graph1.png", "img/Spell_Spell253_Graph3.png",
                            "img/Spell_Spell48_Graph0.png", "img/Spell_Spell26_Graph1.png"},
                 .sounds = {"wav/warp01_a.wav", "wav/hit_p09.wav", "wav/bosu11_a.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<253>>,
         .prepare = PrepareFamiliar253},
        {.id = 254,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .spCost = 244,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 999999},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell198_Graph2.png", "img/Spell_Spell125_Graph1.png",
                            "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                 .sounds = {"wav/tm2_mind000.wav", "wav/tm2_mind001.wav", "wav/noise15.wav",
                            "wav/Kestrune-マジカル13.wav"}},
         .make = MakeSkill<CSpellOf<254>>},
        {.id = 255,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .spCost = 88,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 50, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 3000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell382_Graph0.png", "img/Spell_Spell382_Graph1.png",
                            "img/Spell_Spell382_Graph2.png", "img/Spell_Spell382_Graph3.png"},
                 .sounds = {"wav/tm2_metalhit000.wav", "wav/tm2_metalhit001.wav", "wav/00.wav"}},
         .make = MakeSkill<CSpellOf<255>>},
        {.id = 256,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 52,
                    .atkRate = 200,
                    .defRate = 25,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 125,
                    .gaugeAfter = 4800},
         .lastFrame = 76,
         .art = {.graphs = {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell26_Graph0.png",
                            "img/Spell_Spell48_Graph0.png", "img/Spell_Spell44_Graph1.png",
                            "img/Spell_Spell130_Graph1.png", "img/Spell_Spell9_Graph5.png"},
                 .sounds = {"wav/tm2_metalhit000.wav", "wav/Kestrune-マジカル14.wav", "wav/tm2_slash003.wav",
                            "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<256>>},
        {.id = 257,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .spCost = 188,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell253_Graph3.png", "img/Spell_Spell10_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル10.wav", "wav/Kestrune-マジカル11.wav",
                            "wav/Kestrune-マジカル13.wav", "wav/tm2_sonic004.wav", "wav/tm2_power000.wav",
                            "wav/eco00_r.wav"}},
         .make = MakeSkill<CSpellOf<257>>,
         .prepare = PrepareOath257},
        {.id = 258,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 88,
                    .atkRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 200,
                    .element = kElementNature,
                    .gaugeAfter = 3000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell395_Graph0.png", "img/Spell_Spell395_Graph1.png",
                            "img/Spell_Spell395_Graph2.png", "img/Spell_Spell49_Graph3.png",
                            SpellStrip{3, 0, 0, 40, 40, 6, 40, 0}, "img/Spell_Spell34_Graph0.png",
                            "img/Spell_Spell24_Graph0.png"},
                 .sounds = {"wav/01.wav", "wav/power34.wav", "wav/tm2_power000.wav", "wav/00.wav",
                            "wav/warp01.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<258>>},
        {.id = 259,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .spCost = 88,
                    .atkRate = 150,
                    .magRate = 150,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 200,
                    .element = kElementMystic,
                    .gaugeAfter = 3000},
         .lastFrame = 150,
         .art = kArt259,
         .make = MakeSkill<CSpellOf<259>>},
        {.id = 260,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 132,
                    .atkRate = 150,
                    .magRate = 150,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 300,
                    .gaugeAfter = 2000},
         .lastFrame = 150,
         .art = kArt260,
         .make = MakeSkill<CSpellOf<260>>},
        {.id = 261,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 60,
                    .magRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 200,
                    .hasAfterEffects = 1,
                    .paralysis = 120,
                    .statMod = {0, 0, 0, 0, -100, 0, 0, 0, 0, 0, 0, 0}},
         .lastFrame = 110,
         .art = {.graphs = {"img2/Spell_Spell261_Graph0.png", "img/Spell_Spell16_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル26.wav", "wav/tm2_power000.wav", "wav/power07.wav",
                            "wav/noise15.wav"}},
         .make = MakeSkill<CSpellOf<261>>},
        {.id = 262,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .spCost = 124,
                    .magRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .statMod = {75, 75, 75, 75, 0, 0, 0, 0, 0, 0, 0, 0}},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell382_Graph3.png"},
                 .sounds = {"wav/eco00_r.wav", "wav/Kestrune-マジカル09.wav", "wav/Kestrune-マジカル10.wav",
                            "wav/Kestrune-マジカル13.wav"}},
         .make = MakeSkill<CSpellOf<262>>},
        {.id = 263,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 88,
                    .hitValue = 200,
                    .hasAfterEffects = 1,
                    .statMod = {-100, -100, -100, -100, 0, 0, 0, 0, 0, 0, 0, 0}},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell34_Graph0.png",
                            "img/Spell_Spell3_Graph13.png", "img/Spell_Spell243_Graph0.png",
                            "img/Spell_Spell3_Graph1.png", "img/Spell_Spell3_Graph3.png",
                            "img/Spell_Spell10_Graph0.png"},
                 .sounds = {"wav/warp02.wav", "wav/warp01.wav", "wav/Kestrune-属性-炎05.wav", "wav/バン.wav",
                            "wav/crash17.wav", "wav/tm2_bom005.wav"}},
         .make = MakeSkill<CSpellOf<263>>},
    };
    return kRows;
}
