// Skills 226 to 240: Ragna's fire and fury (226 to 228), Osric's drowned souls (231 to 234) and Lioren's
// court enchantments (236 to 240). There is no skill 229, 230 or 235.
//
// Ragna's three pay for their power on their last frame: 226 costs Ragna herself some HP, 227 halves the
// gauges of the rest of the front row and 228 empties them. Lioren's 237 sends one ally to the front of
// the queue and 239 shakes his own ailments and lowered stats off; the rest only draw.

#include <cmath>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// The point at `degrees` on the circle of `radius` about (cx, cy), each coordinate truncated.
SpellPoint OnCircle(int cx, int cy, double radius, double degrees) {
    return {static_cast<int>(cx + radius * std::cos(DegreeAngle(degrees))),
            static_cast<int>(cy + radius * std::sin(DegreeAngle(degrees)))};
}

// x += trunc(cos(deg) speed) / 2, y likewise: the half-speed step of the gathering sparks.
void HalfPolarStep(int32_t& x, int32_t& y, int degrees, int speed) {
    x += static_cast<int32_t>(std::cos(DegreeAngle(degrees)) * speed) / 2;
    y += static_cast<int32_t>(std::sin(DegreeAngle(degrees)) * speed) / 2;
}

// The white flash with transparency under add `alpha`.
void Flash(const CSpell& s, int alpha) {
    DrawScreenFlash(s, kBlendAdd, alpha, ScreenLayer::white, 1);
}

// ---- Shared by Ragna's pillars (226, 227) ----

// A flame pillar of age `age` at (x, y): add 650 - 5 f, standing upright (1.57) at `scale`.
void DrawPillar(const CSpell& s, int f, int x, int y, double scale, int graph) {
    BlendAdd(650 - 5 * f);
    SpinDraw(s, x, y, scale, 1.57, graph);
}

// ---- Shared by Osric's souls (232, 233) ----

// The seal over a point: from `first`, add alphaBase - 20 f; graph 2 plain and graph 3 turning 0.1 f
// at 1.0 + 0.1 (f - first), which holds at `settled` from frame `settle`, where a third copy (graph 3)
// turns the other way.
struct SoulSeal {
    int first, settle;
    double settled;
    int alphaBase;
};
void DrawSoulSeal(const CSpell& s, int f, int x, int y, const SoulSeal& seal) {
    if (!FromFrame(f, seal.first)) return;
    BlendAdd(seal.alphaBase - 20 * f);
    const bool settled = FromFrame(f, seal.settle);
    const double scale = settled ? seal.settled : 1.0 + 0.1 * (f - seal.first);
    SpinDraw(s, x, y, scale, 0.0, 2);
    SpinDraw(s, x, y, scale, 0.1 * f, 3);
    if (settled) SpinDraw(s, x, y, seal.settled, -0.1 * f, 3);
}

// Trail dots of 3 ints (age, x, y): each rises 2 px a frame as it fades, add 255 - 8 age.
RecordPool TrailDots(CSpell& s, int first, int last) {
    return RecordPool(s, 3 * first, 3, last - first + 1);
}
void DropTrailDot(const RecordPool& dots, int x, int y) {
    if (int32_t* d = dots.SpawnLowestFree()) {
        d[1] = x;
        d[2] = y;
    }
}
void DrawTrailDots(CSpell& s, const RecordPool& dots) {
    dots.ForEachLive([&](int, int32_t* d) {
        BlendAdd(255 - 8 * d[0]);
        SpinDraw(s, d[1], d[2] - 2 * d[0], 0.4, 0.0, 0);
        ++d[0];
    });
}

// ---- Shared by Lioren's rays (236, 238) ----

// Rays of 6 ints (age, x, y, direction, speed, colour): add 255 under the colour's tint, drawn twice at
// 0.15 age + 0.01 along their direction, then aged and moved; the tint is put back after the group
// unless the caller puts it back later.
void DrawRays(CSpell& s, const RecordPool& rays, int graph, bool resetTint = true) {
    rays.ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        TintByColourIndex(r[5]);
        SpinDraw(s, r[1], r[2], 0.15 * r[0] + 0.01, DegreeAngle(r[3]), graph);
        SpinDraw(s, r[1], r[2], 0.15 * r[0] + 0.01, DegreeAngle(r[3]), graph);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
    });
    if (resetTint) SetDrawTint(255, 255, 255);
}

// A spark of 5 ints (age, x, y, direction, speed) that gathers for 19 frames (graph `glow` twice and
// its halo `halo` under alpha 12 age) and then flies off at half speed, growing by `grow` and
// speeding up by `accel` a frame. On the frame its age reaches 20 both parts run.
struct GatherLook {
    int glow, halo;
    double grow;
    int accel;
};
void DrawGatherSpark(const CSpell& s, int32_t* r, int alpha, const GatherLook& look) {
    if (InWindow(r[0], 1, 19)) {
        BlendAdd(alpha);
        SpinDraw(s, r[1], r[2], 0.5, 0.0, look.glow);
        SpinDraw(s, r[1], r[2], 0.5, 0.0, look.glow);
        BlendAlpha(12 * r[0]);
        SpinDraw(s, r[1], r[2], 0.5, 0.0, look.halo);
        ++r[0];
    }
    if (r[0] >= 20) {
        BlendAdd(alpha);
        SpinDraw(s, r[1], r[2], 0.5 + look.grow * (r[0] - 20), 0.0, look.glow);
        SpinDraw(s, r[1], r[2], 0.5 + look.grow * (r[0] - 20), 0.0, look.glow);
        ++r[0];
        HalfPolarStep(r[1], r[2], r[3], r[4]);
        r[4] += look.accel;
    }
}

}  // namespace

// ---- 226: fourteen pillars and a volley of arrows on one foe; Ragna pays in blood ----

namespace {

constexpr int kRagna = 25;  // the roster member who owns 226 and pays its price
constexpr SoundCue kCues226Start[] = {{30, 0}};

// Pillars of 5 ints (age, x, y, phase, colour) at work[0]; arrows of 6 ints (age, x, y, vx, vy, colour)
// are records 20 to 26 of a table of 6-int records, work[120] on.
RecordPool Pillars226(CSpell& s) {
    return RecordPool(s, 0, 5, 14);
}
RecordPool Arrows226(CSpell& s) {
    return RecordPool(s, 6 * 20, 6, 7);
}

void DrawPillars226(CSpell& s, int f) {
    const int ex = EnemyTargetX(s);
    if (f == 30) {
        for (int i = 0; i < 14; ++i) {
            int32_t* p = Pillars226(s).At(i);
            p[0] = 1;
            p[1] = OnCircle(ex, 0, 80, 10 * i).x;
            p[2] = 240;
            p[3] = 20 * i;
            p[4] = i % 7;
        }
    }
    Pillars226(s).ForEachLive([&](int, int32_t* p) {
        TintByColourIndex(p[4]);
        DrawPillar(s, f, p[1], p[2], 1.5, 0);
        ++p[0];
        const int a = f < 80 ? 80 - p[0] : 4 * p[0] - 170;
        p[1] = OnCircle(ex, 0, a, p[3]).x;
        p[3] += 8;
    });
    SetDrawTint(255, 255, 255);
}

// An arrow into the first free record: x, y, vx and vy drawn in that order; the even records veer right
// and the odd ones left.
void LooseArrow226(CSpell& s) {
    const int index = FirstFreeRecord(s, 6 * 20, 6, 7);
    int32_t* a = Arrows226(s).At(index);
    if (a == nullptr) return;
    const int n = index + 20;
    a[0] = 1;
    a[1] = EnemyTargetX(s) + 100 - PickRandom(200);
    a[2] = 580 - PickRandom(100);
    a[3] = n % 2 == 0 ? PickRandom(5) + 10 : -10 - PickRandom(5);
    a[4] = -3 - PickRandom(7);
    a[5] = n - 20;
}

// Rising arrows bend away and climb off the top; from age 50 each strikes back down as a pillar.
void DrawArrows226(CSpell& s) {
    Arrows226(s).ForEachLive([&](int index, int32_t* a) {
        TintByColourIndex(a[5]);
        const int age = a[0];
        if (age < 50) {
            BlendAdd(255);
            SpinDraw(s, a[1], a[2], 3.5, 0.0, 1);
            if (a[2] > -50) {
                a[1] += a[3];
                a[2] += a[4];
                a[3] += index % 2 == 0 ? -1 : 1;
                a[4] -= 1;
            }
        } else {
            BlendAdd(255 - 12 * (age - 50));
            SpinDraw(s, a[1], 240, 7 - 0.3 * (age - 50), 1.57, 0);
            SpinDraw(s, a[1], 240, 7 - 0.3 * (age - 50), 1.57, 0);
            BlendAdd(255);
            SpinDraw(s, a[1], a[2], 3.0, 1.57, 2);
            SpinDraw(s, a[1], a[2], 3.0, 1.57, 2);
            a[2] += 150;
        }
        ++a[0];
    });
    SetDrawTint(255, 255, 255);
}

void PlayCues226(const CSpell& s, int f) {
    PlayCues(s, f, kCues226Start);
    if (InWindow(f, 70, 100) && f % 2 == 0) {
        PlayCue(s, 1);
        PlayCue(s, 2);
    }
    if (EveryNth(f, 30, 70, 5)) PlayCue(s, 3);
}

// Ragna's price: four tenths of a tenth of (4 ATK/10 - DEF/2), never below 1 HP.
void PayInBlood(const CSpell& s) {
    const CChara* ragna = RosterMember(s, kRagna);
    if (ragna == nullptr) return;
    int v = (ragna->atk / 10) * 4 - ragna->def / 2;
    if (v < 0) v = 0;
    WoundRosterMember(s, kRagna, (v / 10) * 4);
}

}  // namespace

template <>
int CSpellOf<226>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawPillars226(*this, f);
    if (EveryNth(f, 30, 70, 5)) LooseArrow226(*this);
    DrawArrows226(*this);
    if (FromFrame(f, 80)) Flash(*this, 760 - 8 * f);
    PlayCues226(*this, f);
    BlendNone();
    if (f == lastFrame) PayInBlood(*this);
    return LastFrame(f, lastFrame);
}

// ---- 227: two rings of pillars, two spirals and flat rings; the others' gauges halve ----

namespace {

constexpr SoundCue kCues227[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}, {30, 4}};

// Pillars of 7 ints (age, x, y, phase, graph, amplitude, step), 56 records at work[0]; only 0..27 are
// ever set.
RecordPool Pillars227(CSpell& s) {
    return RecordPool(s, 0, 7, 56);
}

void DrawPillars227(CSpell& s, int f) {
    if (f == 30) {
        for (int i = 0; i < 28; ++i) {
            const bool inner = i < 14;
            const int amplitude = inner ? 20 : 120;
            int32_t* p = Pillars227(s).At(i);
            p[0] = 1;
            p[1] = OnCircle(320, 0, amplitude, 20 * i).x;
            p[2] = 240;
            p[3] = 20 * i;
            p[4] = inner ? 0 : 1;
            p[5] = amplitude;
            p[6] = inner ? 2 : -2;
        }
    }
    Pillars227(s).ForEachLive([&](int, int32_t* p) {
        DrawPillar(s, f, p[1], p[2], p[0] < 50 ? 1.5 : 1.5 + 0.1 * (p[0] - 50), p[4]);
        ++p[0];
        p[1] = OnCircle(320, 0, p[5], p[3]).x;
        p[3] += 8;
        p[5] += p[6];
        if (p[0] >= 50) p[5] += p[6];
    });
}

// A spiral of 6-int records (age, x, y, angle, climb, spread) about the line y = `line`: records
// first..last of a table of 6-int records; the climb is drawn before the spread.
struct Spiral {
    int first, last, line, climbBase, climbSign, graph;
};
RecordPool SpiralPool(CSpell& s, const Spiral& sp) {
    return RecordPool(s, 6 * sp.first, 6, sp.last - sp.first + 1);
}

void SpawnSpiral(CSpell& s, const Spiral& sp) {
    for (int k = 0; k < 5; ++k) {
        int32_t* r = SpiralPool(s, sp).SpawnLowestFree();
        if (r == nullptr) return;
        const int a = PickRandom(359);
        s.work[9999] = a;
        r[1] = static_cast<int32_t>(320 + 50 * std::cos(DegreeAngle(a)));
        r[2] = static_cast<int32_t>(sp.line + 50 * std::sin(DegreeAngle(a)) / 3);
        r[3] = a;
        r[4] = sp.climbBase + sp.climbSign * PickRandom(8);
        r[5] = PickRandom(8) + 2;
    }
}

void DrawSpiral(CSpell& s, const Spiral& sp) {
    SpiralPool(s, sp).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - 6 * r[0]);
        SpinDraw(s, r[1], r[2], 0.8, 0.0, sp.graph);
        ++r[0];
        const int radius = r[0] * r[5] + 50;
        r[1] = static_cast<int32_t>(320 + radius * std::cos(DegreeAngle(r[3])));
        r[2] = static_cast<int32_t>(sp.line - r[0] * r[4] + radius * std::sin(DegreeAngle(r[3])) / 3);
        r[3] += 5;
    });
}

// The lower spiral climbs from y 440, the upper one sinks from y 40.
constexpr Spiral kLowerSpiral227 = {100, 499, 440, 4, 1, 2};
constexpr Spiral kUpperSpiral227 = {500, 999, 40, -4, -1, 3};

// Flat rings of 8 ints (age, x, y, vx, vy, size, growth, kind) at work[9000]; the even ones rise from
// the floor, the odd ones sink from the top.
RecordPool Rings227(CSpell& s) {
    return RecordPool(s, 9000, 8, 10);
}

void SpawnRing227(CSpell& s, int f) {
    int32_t* r = Rings227(s).SpawnLowestFree();
    if (r == nullptr) return;
    const int k = (f - 30) / 5;
    const bool rising = k % 2 == 0;
    r[1] = 320;
    r[2] = rising ? 440 : 40;
    r[3] = 0;
    r[4] = rising ? -5 - k : k + 5;
    r[5] = 50;
    r[6] = (f - 30) / 2 + 5;
    r[7] = rising ? 0 : 1;
}

void DrawRings227(CSpell& s, int f) {
    Rings227(s).ForEachLive([&](int, int32_t* r) {
        const int alpha = r[0] <= 30 ? 8 * r[0] : 495 - 8 * r[0];
        DrawWarpedQuadBlended(s, 165.0f, static_cast<float>(r[1]), static_cast<float>(r[2]),
                              static_cast<float>(0.1 * f), static_cast<float>(0.01 * r[5]),
                              static_cast<float>(0.0033 * r[5]), 4 + r[7], kBlendAdd, alpha);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
        r[5] += r[6];
    });
}

// The rest of the front row, empty slots included, lose half their gauge (toward zero).
void HalveOtherFrontGauges(const CSpell& s) {
    const int actor = SpellActorSlot(s);
    for (int slot = 0; slot < 4; ++slot) {
        if (slot != actor) SetPartyGauge(s, slot, PartyGauge(s, slot) / 2);
    }
}

}  // namespace

void DrawPillarSpirals(CSpell& s, int f) {
    DrawVeil(s, f, s.lastFrame - 10);
    DrawPillars227(s, f);
    if (InWindow(f, 30, 79)) SpawnSpiral(s, kLowerSpiral227);
    DrawSpiral(s, kLowerSpiral227);
    if (InWindow(f, 30, 79)) SpawnSpiral(s, kUpperSpiral227);
    DrawSpiral(s, kUpperSpiral227);
    if (EveryNth(f, 30, 60, 5)) SpawnRing227(s, f);
    DrawRings227(s, f);
    PlayCues(s, f, kCues227);
    BlendNone();
}

template <>
int CSpellOf<227>::Update(int f) {
    DrawPillarSpirals(*this, f);
    if (f == lastFrame) HalveOtherFrontGauges(*this);
    return LastFrame(f, lastFrame);
}

// ---- 228: two blades cross under a red veil, three fireballs burst; the others' gauges empty ----

namespace {

constexpr SoundCue kCues228[] = {{30, 0}, {30, 1}, {80, 2}, {80, 3}, {80, 4}, {80, 5}};

// Blades of 5 ints (age, x, y, vx, angle) at work[0]; fireballs are records 10..14 of 5-int records, of
// which they use age, x and y; sparks of 4 ints (age, x, y, size) at work[1000].
RecordPool Blades228(CSpell& s) {
    return RecordPool(s, 0, 5, 2);
}
RecordPool Fireballs228(CSpell& s) {
    return RecordPool(s, 5 * 10, 5, 5);
}
RecordPool Sparks228(CSpell& s) {
    return RecordPool(s, 1000, 4, 500);
}

// Blade 0 flies left and is slowed to a turn on every second frame, then swings back faster and faster;
// blade 1 mirrors it.
void SteerBlade228(int32_t* b, int sign) {
    b[1] += b[3];
    if (sign * b[3] < 0) {
        if (b[0] % 2 == 0) b[3] += sign;
    } else {
        b[3] += sign;
    }
    b[4] -= 4 * sign;
}

void DrawBlades228(CSpell& s, int f) {
    if (f == 30) {
        const int start[2][5] = {{1, 360, 80, -18, 45}, {1, 280, 80, 18, 135}};
        for (int i = 0; i < 2; ++i) {
            int32_t* b = Blades228(s).At(i);
            for (int k = 0; k < 5; ++k) b[k] = start[i][k];
        }
    }
    Blades228(s).ForEachLive([&](int i, int32_t* b) {
        const int age = b[0];
        BlendAdd(255);
        SpinDraw(s, b[1], b[2], 0.6, 0.1 * age, 3);
        SpinDraw(s, b[1], b[2], 1.0, 0.0, 4);
        SpinDraw(s, b[1], b[2], 1.0 + 0.03 * age, DegreeAngle(b[4]), 5);
        if (age >= 50) SpinDraw(s, b[1], b[2], 0.4 * (age - 50), 0.1 * age, 3);
        ++b[0];
        SteerBlade228(b, i == 0 ? 1 : -1);
    });
}

// Each fireball of age 1..49 shrinks from scale 5 and throws a spark to either side, 25 px further each
// frame; for each spark y is drawn before its size.
void DrawFireballs228(CSpell& s, int f) {
    if (f == 80) {
        for (int i = 0; i < 3; ++i) {
            int32_t* b = Fireballs228(s).At(i);
            b[0] = 1;
            b[1] = PickRandom(200) + 220;
            b[2] = PickRandom(160) + 160;
        }
    }
    Fireballs228(s).ForEachLive([&](int, int32_t* b) {
        const int age = b[0];
        if (age > 49) return;
        BlendAdd(255);
        SpinDraw(s, b[1], b[2], 5 - 0.2 * age, 0.0, 2);
        for (int side : {1, -1}) {
            int32_t* k = Sparks228(s).SpawnLowestFree();
            if (k == nullptr) continue;
            k[1] = b[1] + side * 25 * age;
            k[2] = b[2] + 40 - PickRandom(80);
            k[3] = PickRandom(6) + 4 + 2 * age;
        }
        ++b[0];
    });
}

void DrawSparks228(CSpell& s) {
    Sparks228(s).ForEachLive([&](int, int32_t* k) {
        const int age = k[0];
        if (age > 40) return;
        BlendAdd(age <= 20 ? 30 * age : 255 - 15 * (age - 20));
        SpinDraw(s, k[1], k[2], 0.1 * age + k[3] / 10, 0.0, 0);
        BlendAdd(128 - 10 * age);
        SpinDraw(s, k[1], k[2], 0.1 * age + 0.3, 0.0, 1);
        ++k[0];
    });
}

// Five flames stacked down the middle of the screen, swelling from frame 80.
void DrawColumn228(const CSpell& s, int f) {
    BlendAdd(895 - 8 * f);
    for (int y = 100; y <= 340; y += 60) SpinDraw(s, 320, y, 0.15 * (f - 80), 0.0, 6);
}

// The rest of the front row, empty slots included, start again from an empty gauge.
void EmptyOtherFrontGauges(const CSpell& s) {
    const int actor = SpellActorSlot(s);
    for (int slot = 0; slot < 4; ++slot) {
        if (slot != actor) SetPartyGauge(s, slot, 0);
    }
}

}  // namespace

template <>
int CSpellOf<228>::Update(int f) {
    DrawTintedVeil(*this, f, lastFrame - 10, 255, 0, 0);
    DrawBlades228(*this, f);
    DrawFireballs228(*this, f);
    if (FromFrame(f, 30)) DrawSparks228(*this);
    if (FromFrame(f, 80)) DrawColumn228(*this, f);
    if (FromFrame(f, 100)) Flash(*this, 12 * (f - 100));
    const int end = EndSpellFrame(*this, f, kCues228, lastFrame);
    if (end == 1) EmptyOtherFrontGauges(*this);
    return end;
}

// ---- 231: a cold hand on one foe (336 lays it on a member's card) ----

namespace {

constexpr SoundCue kCues231[] = {{30, 0}, {60, 0}, {45, 1}, {30, 2}, {30, 3},
                                 {45, 2}, {45, 3}, {60, 2}, {60, 3}};

// Hits of 4 ints (age, x, y, size in tenths) at work[0]; two land about the target on 30, 45 and 60.
// Each flares for nine frames, then its mark lingers and, from age 21, swells away.
void DrawHits231(CSpell& s, int f) {
    const RecordPool hits(s, 0, 4, 20);
    if (f == 30 || f == 45 || f == 60) {
        const SpellPoint target = SingleTargetPoint(s);
        for (int k = 0; k < 2; ++k) {
            int32_t* h = hits.SpawnLowestFree();
            if (h == nullptr) break;
            h[1] = target.x + 80 - PickRandom(160);
            h[2] = target.y + 80 - PickRandom(160);
            h[3] = 16;
        }
    }
    hits.ForEachLive([&](int, int32_t* h) {
        if (h[0] <= 9) {
            BlendAdd(128);
            SpinDraw(s, h[1], h[2], 3 * h[0] + 0.5, 0.0, 0);
        }
        BlendAdd(255 - 6 * h[0]);
        SpinDraw(s, h[1], h[2], h[3] / 10.0, 0.0, 0);
        ++h[0];
        if (h[0] > 20) h[3] += h[0] - 20;
    });
}

}  // namespace

template <>
int CSpellOf<231>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawHits231(*this, f);
    return EndSpellFrame(*this, f, kCues231, lastFrame);
}

// ---- 232: eight drowned souls circle one foe and close in (337 closes them on a member's card) ----

namespace {

constexpr SoundCue kCues232[] = {{30, 0}, {30, 1}, {30, 3}, {30, 4}, {90, 2}, {90, 5}};
constexpr SoulSeal kSeal232 = {.first = 90, .settle = 95, .settled = 1.5, .alphaBase = 2600};

// Souls of 5 ints (age, x, y, angle, radius) at work[0]; trail dots are records 100..499 of 3-int
// records; wisps of 4 ints (age, x, y, angle) are records 500..699 of 4-int records.
RecordPool Souls232(CSpell& s) {
    return RecordPool(s, 0, 5, 8);
}
RecordPool Wisps232(CSpell& s) {
    return RecordPool(s, 4 * 500, 4, 200);
}

// Each soul circles the target for 59 frames, swinging out to radius 176 and then in past the centre,
// dropping a trail dot on every second frame and a wisp on each of its first twenty.
void DrawSouls232(CSpell& s, int f) {
    const SpellPoint target = SingleTargetPoint(s);
    const int ex = target.x;
    const int ey = target.y;
    if (f == 30) {
        for (int k = 0; k < 8; ++k) {
            int32_t* r = Souls232(s).At(k);
            const SpellPoint p = OnCircle(ex, ey, 150, 45 * k);
            r[0] = 1;
            r[1] = p.x;
            r[2] = p.y;
            r[3] = 45 * k;
            r[4] = 150;
        }
    }
    const RecordPool dots = TrailDots(s, 100, 499);
    Souls232(s).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 59) return;
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 1 - 0.01 * r[0], 0.0, 0);
        SpinDraw(s, r[1], r[2], 1 - 0.01 * r[0], 0.0, 0);
        ++r[0];
        const SpellPoint p = OnCircle(ex, ey, r[4], r[3]);
        r[1] = p.x;
        r[2] = p.y;
        r[3] += 3;
        r[4] += r[0] < 15 ? 2 : -3;
        if (r[0] % 2 == 1 && r[0] <= 60) DropTrailDot(dots, r[1], r[2]);
        if (r[0] <= 20) {
            if (int32_t* w = Wisps232(s).SpawnLowestFree()) {
                w[1] = r[1];
                w[2] = r[2];
                w[3] = r[3] - 180;
            }
        }
    });
}

// Wisps hang where they were left, facing back along the soul's path, and dart off from age 60.
void DrawWisps232(CSpell& s, int f) {
    Wisps232(s).ForEachLive([&](int, int32_t* w) {
        BlendAlpha(2600 - 20 * f);
        SpinDraw(s, w[1], w[2], 1.0, DegreeAngle(w[3]), 1);
        ++w[0];
        if (w[0] >= 60) PolarStep(w[1], w[2], w[3], 20);
    });
}

}  // namespace

template <>
int CSpellOf<232>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    const SpellPoint target = SingleTargetPoint(*this);
    DrawSoulSeal(*this, f, target.x, target.y, kSeal232);
    DrawSouls232(*this, f);
    DrawTrailDots(*this, TrailDots(*this, 100, 499));
    DrawWisps232(*this, f);
    if (FromFrame(f, 90)) Flash(*this, 848 - 8 * f);
    return EndSpellFrame(*this, f, kCues232, lastFrame);
}

// ---- 233: six waves of souls drift out of the centre through bursts of light (and 338) ----

namespace {

constexpr SoulSeal kSeal233 = {.first = 30, .settle = 38, .settled = 1.8, .alphaBase = 2200};

// Souls of 8 ints (age, x, y, angle, radius, centre x, centre y, drift) at work[0], 64 records of which
// waves 0..5 set 0..47; trail dots are records 200..999 of 3-int records; bursts of 6 ints (age, x, y,
// angle, speed, size in tenths) at work[3000]; work[9999] holds the current burst's turn.
RecordPool Souls233(CSpell& s) {
    return RecordPool(s, 0, 8, 64);
}
RecordPool Bursts233(CSpell& s) {
    return RecordPool(s, 3000, 6, 1000);
}

// Wave w sets souls 8w..8w+7 on a circle of 50 about the centre, all drifting along 60 w degrees.
void SpawnWave233(CSpell& s, int w) {
    for (int k = 8 * w; k < 8 * w + 8; ++k) {
        int32_t* r = Souls233(s).At(k);
        const SpellPoint p = OnCircle(320, 240, 50, 45 * k);
        r[0] = 1;
        r[1] = p.x;
        r[2] = p.y;
        r[3] = 45 * k;
        r[4] = 50;
        r[5] = 320;
        r[6] = 240;
        r[7] = 60 * w;
    }
}

// Each soul turns 6 degrees and widens 3 px a frame about a centre that drifts 16 px a frame.
void DrawSouls233(CSpell& s) {
    const RecordPool dots = TrailDots(s, 200, 999);
    Souls233(s).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 1.0 + 0.015 * r[0], 0.0, 0);
        SpinDraw(s, r[1], r[2], 1.0 + 0.015 * r[0], 0.0, 0);
        ++r[0];
        r[3] += 6;
        r[4] += 3;
        const SpellPoint c = OnCircle(r[5], r[6], 16, r[7]);
        r[5] = c.x;
        r[6] = c.y;
        const SpellPoint p = OnCircle(r[5], r[6], r[4], r[3]);
        r[1] = p.x;
        r[2] = p.y;
        if (r[0] % 2 == 1) DropTrailDot(dots, r[1], r[2]);
    });
}

// Burst b throws records 20b..20b + 19 out of the centre 18 degrees apart from a random turn.
void SpawnBurst233(CSpell& s, int f) {
    s.work[9999] = PickRandom(359);
    const int b = (f - 30) / 4;
    for (int j = 0; j < 20; ++j) {
        int32_t* r = Bursts233(s).At(20 * b + j);
        if (r == nullptr) return;
        r[0] = 1;
        r[1] = 320;
        r[2] = 240;
        r[3] = 18 * j + s.work[9999];
        r[4] = b + 20;
        r[5] = (f - 30) / 2 + 10;
    }
}

void DrawBursts233(CSpell& s) {
    Bursts233(s).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 30) return;
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], r[5] / 10.0, DegreeAngle(r[3]), 4);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
    });
}

void PlayCues233(const CSpell& s, int f) {
    if (EveryNth(f, 30, 100, 5)) {
        PlayCue(s, 0);
        PlayCue(s, 1);
    }
    if (EveryNth(f, 30, 80, 10)) {
        PlayCue(s, 2);
        PlayCue(s, 3);
    }
}

}  // namespace

template <>
int CSpellOf<233>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawSoulSeal(*this, f, 320, 240, kSeal233);
    if (EveryNth(f, 30, 80, 10)) SpawnWave233(*this, (f - 30) / 10);
    DrawSouls233(*this);
    DrawTrailDots(*this, TrailDots(*this, 200, 999));
    if (EveryNth(f, 30, 100, 4)) SpawnBurst233(*this, f);
    DrawBursts233(*this);
    PlayCues233(*this, f);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 234: a ring of pyre ghosts runs round the centre and flies out (and 339) ----

namespace {

// Flames of 5 ints (age, x, y, direction, speed) at work[0]; work[9999] holds the parity of the flame
// being drawn, which picks its pair of images.
RecordPool Flames234(CSpell& s) {
    return RecordPool(s, 0, 5, 300);
}

// The pyre at the centre: four turning fires and the core, fading out from 110 and 120.
void DrawPyre234(const CSpell& s, int f) {
    BlendAdd(f < 110 ? 10 * (f - 30) : 255 - 10 * (f - 110));
    SpinDraw(s, 320, 240, 1.2, 0.05 * f, 4);
    SpinDraw(s, 320, 240, 3.0, 0.07 * f, 4);
    SpinDraw(s, 320, 240, 1.7, -0.06 * f, 5);
    SpinDraw(s, 320, 240, 2.4, -0.04 * f, 5);
    BlendAdd(f < 120 ? 10 * (f - 30) : 255 - 25 * (f - 120));
    SpinDraw(s, 320, 240, 1.0 + 0.03 * (f - 30), -0.08 * f, 6);
}

// Two flames a frame walk the circle of 150 from its bottom, one each way, each pointing outward.
void SpawnFlames234(CSpell& s) {
    for (int way : {1, -1}) {
        const int n = FirstFreeRecord(s, 0, 5, 300);
        int32_t* r = Flames234(s).At(n);
        if (r == nullptr) return;
        const int deg = way == 1 ? 6 * n + 90 : 90 - 6 * n;
        const SpellPoint p = OnCircle(320, 240, 150, deg);
        r[0] = 1;
        r[1] = p.x;
        r[2] = p.y;
        r[3] = way == 1 ? 6 * n - 270 : 90 - 6 * n;
        r[4] = 0;
    }
}

void DrawFlames234(CSpell& s, int f) {
    Flames234(s).ForEachLive([&](int n, int32_t* r) {
        const int p = n % 2;
        s.work[9999] = p;
        DrawGatherSpark(s, r, 3000 - 20 * f, {.glow = 2 * p, .halo = 2 * p + 1, .grow = 0.05, .accel = 2});
    });
}

void PlayCues234(const CSpell& s, int f) {
    if (f == 30) {
        PlayCue(s, 0);
        PlayCue(s, 1);
    }
    if (EveryNth(f, 40, 120, 7)) {
        PlayCue(s, 2);
        PlayCue(s, 3);
    }
}

}  // namespace

template <>
int CSpellOf<234>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        DrawPyre234(*this, f);
        SpawnFlames234(*this);
    }
    DrawFlames234(*this, f);
    PlayCues234(*this, f);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 236: two wheels of coloured sparks and a rain of spatter over a growing star ----

namespace {

// Sparks of 6 ints (age, x, y, direction, speed, colour) at work[0]; spatter of 6 ints (age, x, y, dx,
// dy, colour) at work[5000]; 500 records each.
RecordPool Sparks236(CSpell& s) {
    return RecordPool(s, 0, 6, 500);
}
RecordPool Spatter236(CSpell& s) {
    return RecordPool(s, 5000, 6, 500);
}

// A spark on the circle of `radius` about (320, 60) at `sense` x 6 i degrees, i its record.
void SpawnSpark236(CSpell& s, int radius, int sense, int turn, int speed, int colour) {
    const int i = FirstFreeRecord(s, 0, 6, 500);
    int32_t* r = Sparks236(s).At(i);
    if (r == nullptr) return;
    const SpellPoint p = OnCircle(320, 60, radius, sense * 6 * i);
    r[0] = 1;
    r[1] = p.x;
    r[2] = p.y;
    r[3] = sense * 6 * i + turn;
    r[4] = speed;
    r[5] = colour;
}

void SpawnSpatter236(CSpell& s, int colour) {
    int32_t* r = Spatter236(s).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = 420 - PickRandom(200);
    r[2] = 110 - PickRandom(100);
    r[3] = PickRandom(12) - 6;
    r[4] = PickRandom(10) - 8;
    r[5] = colour;
}

void DrawSpatter236(CSpell& s) {
    Spatter236(s).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        TintByColourIndex(r[5]);
        SpinDraw(s, r[1], r[2], 1.0, 0.0, 2);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
        ++r[4];
    });
    SetDrawTint(255, 255, 255);
}

// The star at (320, 60): two copies turning apart as it grows, two more bursting open from 110.
void DrawStar236(const CSpell& s, int f) {
    BlendAdd(2 * f - 60);
    SpinDraw(s, 320, 60, 0.3 + 0.006 * (f - 30), 0.1 * f, 1);
    SpinDraw(s, 320, 60, 0.3 + 0.01 * (f - 30), -0.1 * f, 1);
    if (!FromFrame(f, 110)) return;
    BlendAdd(8 * (f - 110));
    SpinDraw(s, 320, 60, 0.3 + 0.4 * (f - 110), 0.1 * f, 1);
    SpinDraw(s, 320, 60, 0.3 + 0.6 * (f - 110), -0.1 * f, 1);
    Flash(s, 12 * (f - 110));
}

void PlayCues236(const CSpell& s, int f) {
    if (EveryNth(f, 30, 100, 5)) {
        PlayCue(s, 0);
        PlayCue(s, 1);
    }
    if (f == 30) PlayCue(s, 2);
    if (f == 110) PlayCue(s, 3);
}

}  // namespace

void DrawColourWheels(CSpell& s, int f, bool tintBetween) {
    DrawVeil(s, f, s.lastFrame - 10);
    if (FromFrame(f, 30)) {
        SpawnSpark236(s, 60, 1, -60, 40, f % 7);
        SpawnSpatter236(s, f % 7);
        SpawnSpark236(s, 120, -1, 60, 32, (f + 3) % 7);
        SpawnSpatter236(s, f % 7);
    }
    DrawRays(s, Sparks236(s), 0, tintBetween);
    DrawSpatter236(s);
    if (FromFrame(f, 30)) DrawStar236(s, f);
    PlayCues236(s, f);
    SetBlendMode(kBlendNone, 255);
}

template <>
int CSpellOf<236>::Update(int f) {
    DrawColourWheels(*this, f, true);
    return LastFrame(f, lastFrame);
}

// ---- 237: sparks burst from an ally's card and open into rings; that ally acts next ----

namespace {

constexpr SoundCue kCues237[] = {{30, 0}, {30, 1}, {50, 2}, {50, 3}};
constexpr int kNextToAct = 11000;  // above any gauge the battle fills, so the ally goes first

// Sparks of 5 ints (age, x, y, speed, direction) at work[0]: they fly out for 17 frames, slowing, hold
// still, and from age 30 each opens two rings.
RecordPool Sparks237(CSpell& s) {
    return RecordPool(s, 0, 5, 30);
}

void DrawSparks237(CSpell& s) {
    Sparks237(s).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        BlendAdd(age >= 30 ? 30 * age : 12 * age);
        SpinDraw(s, r[1], r[2], 0.5, 0.0, 0);
        SpinDraw(s, r[1], r[2], 0.5, 0.0, 0);
        if (age >= 30) {
            BlendAdd(6 * (age - 30));
            SpinDraw(s, r[1], r[2], 0.3 + 0.02 * (age - 30), 0.1 * age, 1);
            BlendAdd(10 * (age - 30));
            SpinDraw(s, r[1], r[2], 0.3 + 0.05 * (age - 30), DegreeAngle(r[4] - 45), 2);
        }
        ++r[0];
        if (age <= 17) {
            PolarStep(r[1], r[2], r[4], r[3]);
            --r[3];
        }
    });
}

}  // namespace

template <>
int CSpellOf<237>::Update(int f) {
    const int t = SpellTargetSlot(*this);
    const int cx = CardCenterX(t);
    DrawVeil(*this, f, lastFrame - 10);
    if (f == 30) {
        for (int i = 0; i < 30; ++i) {
            int32_t* r = Sparks237(*this).At(i);
            r[0] = 1;
            r[1] = cx;
            r[2] = kCardCenterY;
            r[3] = 18;
            r[4] = PickRandom(359);
        }
    }
    DrawSparks237(*this);
    if (FromFrame(f, 50)) {
        BlendAdd(10 * (f - 50));
        for (double grow : {0.05, 0.1, 0.15})
            SpinDraw(*this, cx, kCardCenterY, 0.1 + grow * (f - 50), 0.1 * f, 3);
    }
    if (FromFrame(f, 70)) Flash(*this, 12 * (f - 70));
    const int end = EndSpellFrame(*this, f, kCues237, lastFrame);
    if (end == 1) SetPartyGauge(*this, t, kNextToAct);
    return end;
}

// ---- 238: sparks gather on a ring and fly in while others fly out; two fans of rays ----

namespace {

// Records of 5 ints (age, x, y, direction, speed): 0..299 gather and fly inward, 300..599 fly outward.
// Fans of 6 ints (age, x, y, direction, speed, colour) are records 600..699 of 6-int records.
RecordPool Inward238(CSpell& s) {
    return RecordPool(s, 0, 5, 300);
}
RecordPool Outward238(CSpell& s) {
    return RecordPool(s, 5 * 300, 5, 300);
}
RecordPool Fans238(CSpell& s) {
    return RecordPool(s, 6 * 600, 6, 100);
}

// A record of a group starting at record `first`, set at 6 i + `at` degrees (sense +1) or `at` - 6 i
// (sense -1) on the circle of 150 about (320, 60), i its number in the whole table.
void SpawnOnRing238(CSpell& s, int first, int sense, int at, int turn, int speed) {
    const int i = first + FirstFreeRecord(s, 5 * first, 5, 300);
    if (i < first) return;
    int32_t* r = &s.work[5 * i];
    const int deg = at + sense * 6 * i;
    const SpellPoint p = OnCircle(320, 60, 150, deg);
    r[0] = 1;
    r[1] = p.x;
    r[2] = p.y;
    r[3] = deg + turn;
    r[4] = speed;
}

void SpawnSparks238(CSpell& s) {
    SpawnOnRing238(s, 0, 1, 90, -180, 0);
    SpawnOnRing238(s, 0, -1, 90, 180, 0);
    SpawnOnRing238(s, 300, 1, 90, 0, 16);
    SpawnOnRing238(s, 300, -1, 90, 0, 16);
}

void DrawOutward238(CSpell& s, int alpha) {
    Outward238(s).ForEachLive([&](int, int32_t* r) {
        BlendAdd(alpha);
        SpinDraw(s, r[1], r[2], 1 + 0.04 * r[0], 0.0, 0);
        ++r[0];
        HalfPolarStep(r[1], r[2], r[3], r[4]);
    });
}

void SpawnFans238(CSpell& s, int f) {
    const int fan[2][3] = {{60, 60, 120 - f}, {580, 60, f + 60}};
    for (const auto& k : fan) {
        int32_t* r = Fans238(s).SpawnLowestFree();
        if (r == nullptr) return;
        r[1] = k[0];
        r[2] = k[1];
        r[3] = k[2];
        r[4] = 32;
        r[5] = 0;
    }
}

// The two fan lamps in the upper corners.
void DrawLamps238(const CSpell& s, int alpha) {
    BlendAdd(alpha);
    for (int x : {60, 580}) {
        SpinDraw(s, x, 60, 1.0, 0.0, 0);
        SpinDraw(s, x, 60, 1.0, 0.0, 0);
    }
}

void PlayCues238(const CSpell& s, int f) {
    if (f == 30) PlayCue(s, 0);
    if (EveryNth(f, 30, 130, 5)) {
        PlayCue(s, 1);
        PlayCue(s, 2);
    }
    if (FromFrame(f, 30) && f % 5 == 0) PlayCue(s, 3);
}

}  // namespace

template <>
int CSpellOf<238>::Update(int f) {
    const int p = 3000 - 20 * f;
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) SpawnSparks238(*this);
    Inward238(*this).ForEachLive([&](int, int32_t* r) {
        DrawGatherSpark(*this, r, p, {.glow = 0, .halo = 1, .grow = 0.02, .accel = 1});
    });
    DrawOutward238(*this, p);
    if (FromFrame(f, 30) && f % 5 == 0) SpawnFans238(*this, f);
    DrawRays(*this, Fans238(*this), 2);
    if (FromFrame(f, 30)) DrawLamps238(*this, p);
    PlayCues238(*this, f);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 239: a ring of thorn stars and four swirls of petals; Lioren shakes off what ails him ----

namespace {

constexpr SoundCue kCues239[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};

// Stars of 6 ints (age, x, y, angle, speed, kind) at work[0]; swirls of 6 ints (age, x, y, direction,
// speed, turn) at work[1000].
RecordPool Stars239(CSpell& s) {
    return RecordPool(s, 0, 6, 36);
}
RecordPool Swirls239(CSpell& s) {
    return RecordPool(s, 1000, 6, 200);
}

// Eighteen points on the circle of 60 about the centre, each carrying one star of either kind.
void SpawnStars239(CSpell& s) {
    for (int i = 0; i < 36; ++i) {
        int32_t* r = Stars239(s).At(i);
        const SpellPoint p = OnCircle(320, 240, 60, 20 * i);
        const bool first = i < 18;
        r[0] = 1;
        r[1] = p.x;
        r[2] = p.y;
        r[3] = first ? 20 * i - 90 : 20 * i + 90;
        r[4] = 0;
        r[5] = first ? 0 : 1;
    }
}

// Both kinds shrink through nothing and grow again turned half round.
void DrawStars239(CSpell& s, int alpha) {
    Stars239(s).ForEachLive([&](int, int32_t* r) {
        BlendAdd(alpha);
        if (r[5] == 0) {
            SpinDraw(s, r[1], r[2], 5 - 0.1 * r[0], DegreeAngle(r[3]), 2);
        } else {
            SpinDraw(s, r[1], r[2], 0.5 - 0.1 * r[0], DegreeAngle(r[3] - 90), 3);
        }
        ++r[0];
    });
}

// Swirl wave w sets records 50 w .. 50 w + 49 in the centre; the even waves turn one way, the odd ones
// the other.
void SpawnSwirl239(CSpell& s, int w) {
    for (int i = 50 * w; i < 50 * w + 50; ++i) {
        int32_t* r = Swirls239(s).At(i);
        r[0] = 1;
        r[1] = 320;
        r[2] = 240;
        r[3] = PickRandom(359);
        r[4] = 12;
        r[5] = w % 2;
    }
}

void DrawSwirls239(CSpell& s, int f, int alpha) {
    Swirls239(s).ForEachLive([&](int, int32_t* r) {
        SetDrawTint(255, 100, 100);
        BlendAdd(alpha);
        SpinDraw(s, r[1], r[2], 0.1 + 0.03 * r[0], 0.1 * f, 4);
        ++r[0];
        PolarStep(r[1], r[2], r[3], 12);
        r[3] += r[5] == 0 ? 5 : -5;
        SetDrawTint(255, 255, 255);
    });
}

}  // namespace

template <>
int CSpellOf<239>::Update(int f) {
    const int p = 2000 - 20 * f;
    DrawVeil(*this, f, lastFrame - 10);
    if (f == 30) SpawnStars239(*this);
    DrawStars239(*this, p);
    if (EveryNth(f, 30, 60, 10)) SpawnSwirl239(*this, (f - 30) / 10);
    DrawSwirls239(*this, f, p);
    const int end = EndSpellFrame(*this, f, kCues239, lastFrame);
    if (end == 1) {
        const int a = SpellActorSlot(*this);
        CurePartyAilments(*this, a);
        ClearLoweredPartyBuffs(*this, a, 6);
    }
    return end;
}

// ---- 240: seven orbs fire a volley while coloured light rains from above ----

namespace {

// Volley shots of 7 ints (age, x, y, direction, speed, colour, turned) at work[0]; rain of 6 ints (age,
// x, y, direction, speed, colour) at work[1000], 1000 records.
RecordPool Volley240(CSpell& s) {
    return RecordPool(s, 0, 7, 63);
}
RecordPool Rain240(CSpell& s) {
    return RecordPool(s, 1000, 6, 1000);
}

// The centre of orb c: an arch from (230, 230) up to (320, 200) and down to (410, 230).
SpellPoint Orb240(int c) {
    return {230 + 30 * c, c <= 3 ? 230 - 10 * c : 200 + 10 * (c - 3)};
}

void DrawOrbs240(const CSpell& s, int f, int alpha) {
    BlendAdd(alpha);
    for (int c = 0; c < 7; ++c) {
        TintByColourIndex(c);
        SpinDraw(s, Orb240(c).x, Orb240(c).y, 1.5, 0.1 * f, 0);
    }
    SetDrawTint(255, 255, 255);
    BlendAdd(255 - 25 * (f - 30));
    SpinDraw(s, 320, 200, 0.5 + 3 * (f - 30), 0.0, 1);
}

// Each orb fires nine shots fanned from 150 degrees through straight up to 390.
void FireVolley240(CSpell& s) {
    for (int i = 0; i < 63; ++i) {
        int32_t* r = Volley240(s).At(i);
        const int c = i / 9;
        r[0] = 1;
        r[1] = Orb240(c).x;
        r[2] = Orb240(c).y;
        r[3] = 150 + 30 * (i % 9);
        r[4] = 11;
        r[5] = c;
        r[6] = 0;
    }
}

void SpawnRain240(CSpell& s, int f) {
    for (int k = 0; k < 12; ++k) {
        int32_t* r = Rain240(s).SpawnLowestFree();
        if (r == nullptr) return;
        r[1] = 320;
        r[2] = -100;
        r[3] = k < 6 ? f + 60 * k : 60 * (k - 6) - f;
        r[4] = 14;
        r[5] = ((f - 30) / 2) % 7;
    }
}

void DrawRain240(CSpell& s, int f, int alpha) {
    Rain240(s).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 50) return;
        BlendAdd(alpha);
        TintByColourIndex(r[5]);
        SpinDraw(s, r[1], r[2], 1 + 0.03 * (f - 50), DegreeAngle(r[3]), 3);
        ++r[0];
        PolarStep(r[1], r[2], r[3], 14);
    });
    SetDrawTint(255, 255, 255);
}

// A shot that leaves the screen at a side or the top turns once towards the bottom centre.
void DrawVolley240(CSpell& s, int alpha) {
    Volley240(s).ForEachLive([&](int, int32_t* r) {
        BlendAlpha(alpha);
        TintByColourIndex(r[5]);
        SpinDraw(s, r[1], r[2], 1 + 0.03 * r[0], DegreeAngle(r[3]), 2);
        ++r[0];
        PolarStep(r[1], r[2], r[3], 11);
        if (r[6] == 0 && (r[1] < -20 || r[1] > 660 || r[2] < -20)) {
            r[3] = static_cast<int32_t>(std::atan2(480 - r[2], 320 - r[1]) * 180 / 3.14);
            r[6] = 1;
        }
    });
    SetDrawTint(255, 255, 255);
}

constexpr SoundCue kCues240[] = {{30, 0}, {30, 1}, {30, 3}, {30, 4}, {30, 7}, {50, 2}, {50, 6}};

}  // namespace

template <>
int CSpellOf<240>::Update(int f) {
    const int p = 3000 - 20 * f;
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) DrawOrbs240(*this, f, p);
    if (f == 50) FireVolley240(*this);
    if (FromFrame(f, 30) && f % 2 == 0) SpawnRain240(*this, f);
    DrawRain240(*this, f, p);
    DrawVolley240(*this, p);
    PlayCues(*this, f, kCues240);
    if (EveryNth(f, 30, 130, 4)) PlayCue(*this, 5);
    BlendNone();
    return LastFrame(f, lastFrame);
}

std::span<const SkillRow> Skills226To240() {
    static const SkillRow kRows[] = {
        {.id = 226,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 66,
                    .atkRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 225,
                    .hitValue = 125,
                    .gaugeAfter = 5000},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell342_Graph0.png", "img/Spell_Spell308_Graph2.png",
                            "img/Spell_Spell342_Graph1.png", "img/Spell_Spell21_Graph0.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/tm2_laser000.wav", "wav/tm2_laser002.wav",
                            "wav/warp01.wav"}},
         .make = MakeSkill<CSpellOf<226>>},
        {.id = 227,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 100,
                    .atkRate = 200,
                    .magRate = 200,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 180,
                    .element = kElementMystic,
                    .gaugeAfter = 5000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell21_Graph4.png", "img/Spell_Spell8_Graph0.png",
                            "img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph13.png",
                            "img/Spell_Spell205_Graph3.png", "img/Spell_Spell67_Graph0.png"},
                 .sounds = {"wav/warp01.wav", "wav/eco00_r.wav", "wav/tm2_laser000.wav",
                            "wav/tm2_laser002.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<227>>},
        {.id = 228,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 166,
                    .atkRate = 300,
                    .magRate = 300,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 200,
                    .element = kElementHeat,
                    .gaugeAfter = 2000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png",
                            "img/Spell_Spell203_Graph3.png", "img/Spell_Spell205_Graph3.png",
                            "img/Spell_Spell56_Graph0.png", "img/Spell_Spell228_Graph2.png",
                            "img/Spell_Spell144_Graph1.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/Kestrune-属性-炎01.wav",
                            "wav/fire02.wav", "wav/don06.wav", "wav/Kestrune-属性-炎06.wav"}},
         .make = MakeSkill<CSpellOf<228>>},
        {.id = 231,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 10,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 125,
                    .hitValue = 110,
                    .gaugeAfter = 9000},
         .lastFrame = 100,
         .art = kArt231,
         .make = MakeSkill<CSpellOf<231>>},
        {.id = 232,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 60,
                    .atkRate = 150,
                    .magRate = 150,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 140,
                    .hasAfterEffects = 1,
                    .statMod = {0, -50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementSpirit,
                    .gaugeAfter = 3200},
         .lastFrame = 130,
         .art = kArt232,
         .make = MakeSkill<CSpellOf<232>>,
         .prepare = PoisonByMemberLevel<45>},
        {.id = 233,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 72,
                    .atkRate = 320,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 180,
                    .gaugeAfter = 3000},
         .lastFrame = 120,
         .art = kArt233,
         .make = MakeSkill<CSpellOf<233>>},
        {.id = 234,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 84,
                    .atkRate = 200,
                    .magRate = 200,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 180,
                    .element = kElementHeat,
                    .gaugeAfter = 3500},
         .lastFrame = 140,
         .art = kArt234,
         .make = MakeSkill<CSpellOf<234>>},
        {.id = 236,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 64,
                    .magRate = 175,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 200,
                    .gaugeAfter = 3000},
         .lastFrame = 130,
         .art = kArt236,
         .make = MakeSkill<CSpellOf<236>>},
        {.id = 237,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .spCost = 132,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {25, 25, 25, 25, 25, 25, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 5000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell10_Graph0.png",
                            "img/Spell_Spell54_Graph3.png", "img/Spell_Spell5_Graph1.png"},
                 .sounds = {"wav/01.wav", "wav/00.wav", "wav/tm2_laser002.wav", "wav/tm2_laser000.wav"}},
         .make = MakeSkill<CSpellOf<237>>},
        {.id = 238,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 64,
                    .magRate = 250,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 150,
                    .element = kElementHeat,
                    .gaugeAfter = 4000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph0.png",
                            "img/Spell_Spell308_Graph0.png"},
                 .sounds = {"wav/Kestrune-属性-炎05.wav", "wav/Kestrune-属性-闇01.wav",
                            "wav/Kestrune-属性-炎08.wav", "wav/gun11_r.wav"}},
         .make = MakeSkill<CSpellOf<238>>},
        {.id = 239,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 64,
                    .magRate = 125,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 160,
                    .element = kElementNature,
                    .gaugeAfter = 4000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell56_Graph1.png", "img/Spell_Spell56_Graph0.png",
                            "img/Spell_Spell18_Graph0.png", "img/Spell_Spell7_Graph4.png",
                            "img/Spell_Spell8_Graph1.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/shoot08.wav", "wav/Kestrune-マジカル14.wav",
                            "wav/tm2_sonic005.wav"}},
         .make = MakeSkill<CSpellOf<239>>},
        {.id = 240,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 158,
                    .magRate = 250,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 200,
                    .element = kElementSpirit,
                    .gaugeAfter = 0},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell312_Graph0.png", "img/Spell_Spell0_Graph0.png",
                            "img/Spell_Spell312_Graph2.png", "img/Spell_Spell308_Graph2.png"},
                 .sounds = {"wav/tm2_gun002.wav", "wav/warp01.wav", "wav/warp02.wav", "wav/00.wav",
                            "wav/gun11.wav", "wav/warp01_a.wav", "wav/eco00_r.wav", "wav/tm2_laser002.wav"}},
         .make = MakeSkill<CSpellOf<240>>},
    };
    return kRows;
}
