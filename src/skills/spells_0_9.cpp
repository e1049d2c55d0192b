// Skills 1 to 9: Arden's spirit light (1 to 5) and Mirelle's starlight (6 to 9); the table of 0 to 9 takes
// the plain attack's row from spell_0.h.

#include <cmath>

#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"
#include "skills/spell_0.h"

// ---- 1: a spirit blade on one foe ----

namespace {

// One of four images placed 80 pixels from the target. The burst starts on the same frame as the
// steady phase and plays over it. For the first: steady 100 to 159, absent on 160, fading 161 to
// 179, burst 100 to 139.
struct Satellite {
    int dx, dy;
    int steadyFirst, steadyLast, gap;  // not drawn on `gap`; fades over gap + 1 .. gap + 19
    int burstFirst;                    // its burst runs burstFirst .. burstFirst + 39
};
constexpr Satellite kSatellites[4] = {{0, -80, 100, 159, 160, 100},
                                      {80, 0, 120, 164, 165, 120},
                                      {0, 80, 140, 169, 170, 140},
                                      {-80, 0, 160, 174, 175, 160}};

// An image that spins in and hands over to the satellite of the same index. Its 40 frames end just
// before that one appears: the first runs 60 to 99 and satellite 0 starts at 100, so the two
// tables must be moved together.
struct Swirl {
    int first, dx, dy;
    double turn;
};
constexpr Swirl kSwirls1[4] = {
    {60, -20, -76, 0.14}, {80, 76, -20, -0.14}, {100, -20, 76, 0.14}, {120, -76, -20, -0.14}};

// Pairs of a frame and an index into the skill's sounds. Sound 1 marks each swirl's start, sound 2
// each satellite's burst, and 3 and 4 the final growth at 160.
constexpr SoundCue kCues1[] = {{30, 0},  {60, 1},  {80, 1},  {100, 1}, {120, 1}, {100, 2},
                               {120, 2}, {140, 2}, {160, 2}, {160, 3}, {160, 4}};

// The centre image spins down to rest, stands still, then grows and spins up again. Splitting the
// phases at 80 and 160 also keeps the base of pow at zero or above; a negative base with these
// fractional exponents would give NaN.
void DrawSpell1Core(const CSpell& s, int f, int ex, int ey) {
    if (!FromFrame(f, 30)) return;
    BlendAdd(14 * (f - 30));
    if (f <= 79) {
        // About 773 degrees at frame 30, just over two turns, and 1 degree at frame 79, so the
        // spin slows as it closes.
        SpinDraw(s, ex, ey, 1.0, std::pow(80 - f, 1.7) * kDegree, 2);
    } else if (f <= 159) {
        SpinDraw(s, ex, ey, 1.0, 0.0, 2);
    } else {
        SpinDraw(s, ex, ey, 1 + 0.04 * (f - 160), std::pow(f - 160, 1.8) * kDegree, 2);
    }
}

}  // namespace

// Each frame is worked out from f alone, with no stored state. Later draws cover earlier ones, so
// the flashes come after the images.
template <>
int CSpellOf<1>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, 210);
    DrawSpell1Core(*this, f, ex, ey);
    for (const Satellite& sat : kSatellites) {
        if (InWindow(f, sat.steadyFirst, sat.steadyLast)) {
            BlendAdd(255);
            SpinDraw(*this, ex + sat.dx, ey + sat.dy, 0.6, 0.0, 2);
        } else if (InWindow(f, sat.gap + 1, sat.gap + 19)) {
            // Falls from 243 at gap + 1 to 27 at gap + 19, while the size grows from 0.7 to 2.5.
            BlendAdd(255 - 12 * (f - sat.gap));
            SpinDraw(*this, ex + sat.dx, ey + sat.dy, 0.6 + 0.1 * (f - sat.gap), 0.0, 2);
        }
    }
    // The blend stays set between draws, so the fade value a satellite may have left has to be
    // replaced before the swirls.
    BlendAdd(255);
    for (const Swirl& sw : kSwirls1) {
        if (!InWindow(f, sw.first, sw.first + 39)) continue;
        const int k = f - sw.first;
        const int p = 150 - 5 * k;
        PivotSpinDraw(*this, ex + sw.dx, ey + sw.dy, p, p, 2 - 0.05 * k, sw.turn * k, 0);
    }
    for (const Satellite& sat : kSatellites) {
        if (!InWindow(f, sat.burstFirst, sat.burstFirst + 39)) continue;
        const int k = f - sat.burstFirst;
        const int x = ex + sat.dx;
        const int y = ey + sat.dy;
        // Below 0 from k = 11, whereas the second blend stays above 255 until then and reaches 0
        // at k = 20, so the counter-turning pair outlasts the two growing images.
        BlendAdd(255 - 25 * k);
        SpinDraw(*this, x, y, 0.6 + 0.1 * k, 0.0, 2);
        SpinDraw(*this, x, y, 0.6 + 0.25 * k, 0.0, 2);
        BlendAdd(600 - 30 * k);
        SpinDraw(*this, x, y, 0.4 + 0.05 * k, 0.06 * k, 3);
        SpinDraw(*this, x, y, 0.3 + 0.07 * k, -0.06 * k, 3);
    }
    if (FromFrame(f, 160)) {
        const int k = f - 160;
        BlendAdd(255);
        SpinDraw(*this, ex, ey, 0.5 * k * 0.6, 0.12 * f, 4);
        BlendAdd(128);
        SpinDraw(*this, ex, ey, 0.5 * k * 0.13, 0.06 * f, 1);
        SpinDraw(*this, ex, ey, 0.5 * k * 0.13, -0.06 * f, 1);
        BlendAdd(255);
        SpinDraw(*this, ex, ey, 0.5 * k * 0.16, 0.08 * f, 0);
    }
    // The remainder restarts the flash every 20 frames: 200 at 100, 120, 140 and 160, the burst
    // starts in kSatellites, falling to 10 before the next.
    if (InWindow(f, 100, 179)) WhiteFlash(*this, 200 - 10 * ((f - 100) % 20));
    if (FromFrame(f, 200)) WhiteFlash(*this, 13 * (f - 200));
    return EndSpellFrame(*this, f, kCues1, lastFrame);
}

// ---- 2: spirit crosses over all foes ----

namespace {

// Two images that fly apart from the screen centre along one axis, with a glow in the middle.
// glowRate is the blend gained per frame: at 6 it passes 255 after 43 frames.
struct Cross {
    int first, last;
    bool vertical;
    int glowRate;
};
// The first frames are repeated in kCues2 and in two loops of Update, so a change here must be
// made there too. The last entry reaches 154, past the skill's last frame of 150, so its end is
// cut off.
constexpr Cross kCrosses2[4] = {
    {30, 109, true, 6}, {45, 124, false, 6}, {60, 144, true, 5}, {75, 154, false, 10}};
constexpr SoundCue kCues2[] = {{30, 0}, {30, 3}, {30, 4}, {45, 1}, {45, 3}, {45, 4},
                               {60, 0}, {60, 3}, {60, 4}, {75, 2}, {75, 3}, {75, 4}};

void DrawCross2(const CSpell& s, const Cross& c, int k) {
    // The distance grows with the square of k, so the images accelerate: 25 pixels at k = 10, 100
    // at k = 20, 400 at k = 40.
    const int d = static_cast<int>(std::pow(k, 2)) / 4;
    BlendAdd(255);
    if (c.vertical) {
        SpinDraw(s, 320, 240 - d, 4 + 0.75 * k, 0.0, 2);
        SpinDraw(s, 320, 240 + d, 4 + 0.75 * k, 0.0, 2);
    } else {
        SpinDraw(s, 320 - d, 240, 4 + 0.75 * k, 1.57, 2);
        SpinDraw(s, 320 + d, 240, 4 + 0.75 * k, 1.57, 2);
    }
    // Each glow is drawn twice, half a turn apart, which makes the sum symmetrical. The last pair
    // lies a quarter turn across and has faded out by k = 26.
    BlendAdd(c.glowRate * k);
    SpinDraw(s, 320, 240, 0.4 * k, 0.0, 1);
    SpinDraw(s, 320, 240, 0.4 * k, 3.14, 1);
    SpinDraw(s, 320, 240, 0.2 * k, 0.0, 1);
    SpinDraw(s, 320, 240, 0.2 * k, 3.14, 1);
    BlendAdd(255 - 10 * k);
    SpinDraw(s, 320, 240, 0.1 * k, 1.57, 1);
    SpinDraw(s, 320, 240, 0.1 * k, 4.71, 1);
}

}  // namespace

template <>
int CSpellOf<2>::Update(int f) {
    DrawVeil(*this, f, 140);
    for (int first : {30, 45, 60, 75}) {
        if (!InWindow(f, first, first + 29)) continue;
        const int k = f - first;
        BlendAdd(200 - 20 * k);
        SpinDraw(*this, 320, 240, 1 + 0.35 * k, 0.0, 0);
    }
    for (const Cross& c : kCrosses2) {
        if (InWindow(f, c.first, c.last)) DrawCross2(*this, c, f - c.first);
    }
    // A loop of its own puts the flash over older crosses too. It drops from 150 to 10 in 15
    // frames, ending just before the next one begins.
    for (int first : {30, 45, 60, 75}) {
        if (InWindow(f, first, first + 14)) WhiteFlash(*this, 150 - 10 * (f - first));
    }
    return EndSpellFrame(*this, f, kCues2, lastFrame);
}

// ---- 3: six spirit orbs bursting over all foes ----

namespace {

// Orbs take indexes 0 to 49 and particles 1000 to 3499, so the pools cannot overwrite each other.
// A stride is the number of ints in one record and must grow with any new field.
constexpr int kOrbBase3 = 0;
constexpr int kOrbStride3 = 5;
constexpr int kParticleBase3 = 1000;
constexpr int kParticleStride3 = 5;

RecordPool Orbs3(CSpell& s) {
    return RecordPool(s, kOrbBase3, kOrbStride3, 10);
}
RecordPool Particles3(CSpell& s) {
    return RecordPool(s, kParticleBase3, kParticleStride3, 500);
}

// Starts six orbs, on frames 30, 50 and so on to 130, in records 0 to 5. A record holds age, x, y,
// spin direction and image set. PickRandom includes its upper bound, so x is 100 to 540 and y 80
// to 320.
void SpawnOrb3(CSpell& s, int f) {
    if (!EveryNth(f, 30, 130, 20)) return;
    const int i = (f - 30) / 20;
    int32_t* orb = Orbs3(s).At(i);
    orb[0] = 1;
    orb[1] = PickRandom(440) + 100;
    orb[2] = PickRandom(240) + 80;
    orb[3] = PickRandom(1) == 1 ? 1 : -1;
    // Cycles through three sets of five images: orbs 0 and 3 use images 0 to 4, orbs 1 and 4 use 5
    // to 9, orbs 2 and 5 use 10 to 14.
    orb[4] = i % 3;
}

// Scatters 30 particles around the orb and stops early if the pool is full. Six orbs need 180
// records, within the 200 that the draw loop passes to ForEachLive.
void BurstOrb3(CSpell& s, const int32_t* orb) {
    const RecordPool particles = Particles3(s);
    for (int n = 0; n < 30; ++n) {
        int32_t* p = particles.SpawnLowestFree();
        if (p == nullptr) return;
        p[0] = PickRandom(8) + 1;
        // Each random number gets its own statement because C++ leaves the order of two calls
        // within one expression open. The offset comes out between -160 and 120.
        const int xOut = PickRandom(120);
        const int xIn = PickRandom(160);
        p[1] = orb[1] + xOut - xIn;
        const int yOut = PickRandom(120);
        const int yIn = PickRandom(160);
        p[2] = orb[2] + yOut - yIn;
        p[3] = PickRandom(6) + 4;
        p[4] = orb[4];
    }
}

// Draws an orb by its age, then advances it. Up to 89 it spins while shrinking from about 2 to
// 0.13; from 90 to 149 four images swell and fade. The age is 1 on the spawn frame, so the orb of
// frame 30 bursts on 119.
void DrawOrb3(CSpell& s, int32_t* orb) {
    const int a = orb[0];
    const int x = orb[1];
    const int y = orb[2];
    const int set = 5 * orb[4];
    if (a <= 89) {
        BlendAdd(255);
        PivotSpinDraw(s, x, y, 200, 200, 2 - 0.021 * a, 0.08 * a * orb[3], set);
    } else if (a <= 149) {
        const int k = a - 90;
        BlendAdd(1950 - 15 * a);
        SpinDraw(s, x, y, 1 + 0.04 * k, 0.05 * k, set + 2);
        SpinDraw(s, x, y, 0.7 + 0.05 * k, -0.05 * k, set + 2);
        BlendAdd(705 - 5 * a);
        SpinDraw(s, x, y, 0.5 + 0.25 * k, 0.0, set + 1);
        SpinDraw(s, x, y, 0.3 + 0.08 * k, 0.0, set + 1);
    }
    // An exact match releases the particles once per orb, so the age must rise by 1 a frame and
    // never skip 90.
    if (a == 90) BurstOrb3(s, orb);
    orb[0] = a + 1;
}

// Sounds 0 and 1 accompany each spawn. Sounds 2 and 3 lead each burst by nine frames: 110 for the
// orb that bursts on 119, up to 210 for the one on 219.
constexpr SoundCue kCues3[] = {{30, 0},  {30, 1},  {50, 0},  {50, 1},  {70, 0},  {70, 1},
                               {90, 0},  {90, 1},  {110, 0}, {110, 1}, {130, 0}, {130, 1},
                               {110, 2}, {110, 3}, {130, 2}, {130, 3}, {150, 2}, {150, 3},
                               {170, 2}, {170, 3}, {190, 2}, {190, 3}, {210, 2}, {210, 3}};

}  // namespace

// Spawning, orbs and particles run in this order so that a new orb is drawn on its first frame and
// a burst's particles appear on the burst frame itself.
template <>
int CSpellOf<3>::Update(int f) {
    DrawVeil(*this, f, 260);
    SpawnOrb3(*this, f);
    Orbs3(*this).ForEachLive([&](int, int32_t* orb) {
        // The age stops at 151, so a finished orb is neither drawn again nor able to burst twice,
        // though its record is not cleared.
        if (orb[0] <= 150) DrawOrb3(*this, orb);
    });
    Particles3(*this).ForEachLive(200, [&](int, int32_t* p) {
        const int b = p[0];
        if (b > 80) return;
        const int set = 5 * p[4];
        BlendAdd(b <= 20 ? 20 * b : 415 - 8 * b);
        SpinDraw(*this, p[1], p[2], 0.05 * b + p[3] / 10, 0.0, set + 3);
        BlendAdd(128 - 5 * b);
        SpinDraw(*this, p[1], p[2], 0.05 * b + 0.3, 0.0, set + 4);
        p[0] = b + 1;
    });
    return EndSpellFrame(*this, f, kCues3, lastFrame);
}

// ---- 4: the party is healed under a turning panel ----

namespace {

// The panel's state between frames, kept far above the particle records, which take indexes 0 to
// 5999.
constexpr int kPanelDirection4 = 9997;
constexpr int kPanelSpeed4 = 9998;
constexpr int kPanelWidth4 = 9999;
constexpr int kParticleStride4 = 6;

RecordPool Particles4(CSpell& s) {
    return RecordPool(s, 0, kParticleStride4, 1000);
}

// A blend that holds until 169 and fades from 170.
int FadeFrom170(int f, int held) {
    // 255 at frame 170 and 15 at frame 200. The fade starts from 255 whatever was held before.
    return f <= 169 ? held : 1615 - 8 * f;
}

// Shows a turning panel by changing its width alone. w swings between 300 and -300 and is the
// half-width in tenths of a pixel: 300 spans x 290 to 350, and 0 is edge-on. Below 0 the left and
// right edges change places and image 1 replaces image 0. The width is drawn before it is
// advanced, so frame 30 shows what OpenPanel4 set.
void TurnPanel4(CSpell& s, int f) {
    if (f >= 170) {
        BlendAlpha(1615 - 8 * f);
    } else {
        BlendNone();
    }
    int32_t* work = s.work;
    int w = work[kPanelWidth4];
    StretchDraw(s, 320 - w / 10, 386, 320 + w / 10, 454, w >= 0 ? 0 : 1);
    // The turn slows from 100 at frame 30 to 2 at 79, holds 2 through 89, then restarts from 0 at
    // 90 and gains 2 a frame, reaching 158 at 169.
    work[kPanelSpeed4] = f <= 79 ? 2 * (80 - f) : f <= 89 ? 2 : 2 * f - 180;
    if (work[kPanelDirection4] == -1) {
        w -= work[kPanelSpeed4];
        // Overshoot is reflected, not cut off: -320 becomes 320 - 600 = -280. The other limit
        // mirrors this, 340 becoming 260. Steps of up to 600 keep w within the limits.
        if (w < -300) {
            work[kPanelDirection4] = 1;
            w = -w - 600;
        }
    } else if (work[kPanelDirection4] == 1) {
        w += work[kPanelSpeed4];
        if (w > 300) {
            work[kPanelDirection4] = -1;
            w = 600 - w;
        }
    }
    work[kPanelWidth4] = w;
}

// Starts two particles a frame. They get a sideways speed of 1 to 6 either way, an upward speed of
// -2 to 8, so that some sink, and a starting angle in degrees. Frames 90 to 167 make 156 of them,
// well under the pool's 1000.
void SpawnParticles4(CSpell& s) {
    for (int n = 0; n < 2; ++n) {
        int32_t* p = Particles4(s).SpawnLowestFree();
        if (p == nullptr) return;
        p[1] = 320;
        p[2] = 420;
        p[3] = PickRandom(5) + 1;
        if (PickRandom(1) == 1) p[3] = -p[3];
        p[4] = PickRandom(10) - 2;
        p[5] = PickRandom(360);
    }
}

// The panel starts wide open, closing.
void OpenPanel4(CSpell& s) {
    // Has to be set before the first frame: with a direction of 0 neither branch of TurnPanel4
    // would run and the width would never change.
    s.work[kPanelDirection4] = -1;
    s.work[kPanelWidth4] = 300;
}

constexpr SoundCue kCues4[] = {{30, 0}, {30, 1}, {80, 2}, {80, 3}, {80, 4}, {80, 5}};

}  // namespace

template <>
int CSpellOf<4>::Update(int f) {
    DrawVeil(*this, f, 180);
    if (FromFrame(f, 30)) {
        // 8 * f - 232 is 8 at frame 30 and passes 255 at 61, so the image fades in and holds until
        // the fade from 170.
        DrawWarpedQuadBlended(*this, 200, 320, 454, 0.18 * (f - 29), 0.5f, 0.165f, 4, kBlendAdd,
                              FadeFrom170(f, 8 * f - 232));
    }
    if (InWindow(f, 32, 51)) {
        BlendAdd(255 - 12 * (f - 32));
        SpinDraw(*this, 320, 454, 0.33 + 0.24 * (f - 32), 0.0, 3);
        SpinDraw(*this, 320, 454, 0.33 + 0.12 * (f - 32), 0.0, 3);
    }
    if (FromFrame(f, 90)) {
        BlendAdd(255 - 15 * (f - 90));
        SpinDraw(*this, 320, 454, 0.33 + 0.4 * (f - 90), 0.0, 3);
        BlendAdd(615 - 4 * f);
        SpinDraw(*this, 320, 454, 0.33 + 0.08 * (f - 90), 0.0, 3);
    }
    if (FromFrame(f, 30)) TurnPanel4(*this, f);
    if (InWindow(f, 30, 59)) {
        BlendAdd(495 - 8 * f);
        SpinDraw(*this, 320, 240, 0.7 + (f - 30), 1.57, 2);
    }
    if (InWindow(f, 80, 89)) {
        // Has no height at frame 80 and gains 64 pixels each way per frame; by 89 it spans -122 to
        // 1030, beyond both screen edges.
        BlendAdd(20 * (f - 80));
        StretchDraw(*this, 316, 454 + 64 * (f - 80), 324, 454 - 64 * (f - 80), 6);
    }
    // Two images approach at 7 pixels a frame from x 200 and 440, cross near 320 at about frame
    // 107 and carry on outwards while growing.
    if (FromFrame(f, 90)) {
        BlendAdd(FadeFrom170(f, 255));
        SpinDraw(*this, 200 + 7 * (f - 90), 240, 6 + (f - 90), 0.0, 6);
        SpinDraw(*this, 440 - 7 * (f - 90), 240, 6 + (f - 90), 0.0, 6);
    }
    if (InWindow(f, 90, 167)) SpawnParticles4(*this);
    Particles4(*this).ForEachLive([&](int, int32_t* p) {
        const int b = p[0];
        // At age 50 the blend has reached 0, and from 51 the record is skipped. Drawing comes
        // before moving, so a particle first shows at its start point.
        if (b > 50) return;
        BlendAdd(400 - 8 * b);
        SpinDraw(*this, p[1], p[2], 0.4 + 0.1 * b, p[5] * kDegree + 0.15 * b, 5);
        p[0] = b + 1;
        p[1] += p[3];
        p[2] -= p[4];
    });
    if (InWindow(f, 30, 49)) WhiteFlash(*this, 255 - 12 * (f - 30));
    if (InWindow(f, 90, 109)) WhiteFlash(*this, 255 - 12 * (f - 90));
    if (InWindow(f, 160, 200)) WhiteFlash(*this, 6 * (f - 160));
    return EndSpellFrame(*this, f, kCues4, lastFrame);
}

// ---- 5: the party's DEF and MND rise from floor circles ----

namespace {

struct Spot {
    int x, y;
};
constexpr Spot kSpots5[4] = {{430, 320}, {580, 390}, {372, 436}, {236, 354}};
constexpr SoundCue kCues5[] = {{30, 1}, {30, 0}, {40, 2}, {50, 3}, {50, 4}, {70, 5}};

void DrawSmallCircles5(const CSpell& s, int f) {
    const bool rising = f <= 57;
    const int n = f - 49;
    for (const Spot& spot : kSpots5) {
        const float y = rising ? static_cast<float>(spot.y + 36 - 4 * n) : static_cast<float>(spot.y);
        const float sx = rising ? static_cast<float>(0.125 * n) : 1.0f;
        const float sy = rising ? static_cast<float>(0.04125 * n) : 0.33f;
        DrawWarpedQuadBlended(s, 79, static_cast<float>(spot.x), y, static_cast<float>(0.18 * (59 - f)), sx,
                              sy, 2, kBlendAdd, 20 * n);
        BlendNone();
    }
}

// Rings start 4 frames apart, and each height is summed anew from its start frame, so nothing is
// stored. Steps of 30, 29, 28 and so on slow the rise: at frame 120 the first ring's sum is 465,
// near y 28. A later last frame would add negative steps and make it sink back.
void DrawRisingRings5(const CSpell& s, int f) {
    for (int start : {90, 94, 98, 102}) {
        if (!FromFrame(f, start)) continue;
        int sum = 0;
        for (int j = 0; j <= f - start; ++j) sum += 30 - j;
        DrawWarpedQuadBlended(s, 200, 408, static_cast<float>(374 - 0.7448275685310364 * sum),
                              static_cast<float>(0.18 * (f - start + 1)), 1.0f, 0.33f, 1, kBlendAdd,
                              20 * (f - start + 1));
        BlendNone();
    }
}

}  // namespace

template <>
int CSpellOf<5>::Update(int f) {
    // Darkens from 12 at frame 30 to 120 at 39, then holds 128. Before frame 30 the value is zero
    // or negative.
    BlackWash(*this, f <= 39 ? 12 * (f - 29) : 128, 0);
    BlendNone();
    if (FromFrame(f, 30)) {
        DrawWarpedQuadBlended(*this, 165, 408, 400, static_cast<float>(0.18 * (f - 29)), 1.0f, 0.33f, 0,
                              kBlendAdd, 8 * f - 232);
    }
    if (FromFrame(f, 40)) {
        // Rises 3 pixels a frame from 397 to 376, then rests on 374. From frame 90 both sizes grow
        // on from their resting values.
        const float y = f <= 47 ? static_cast<float>(400 - 3 * (f - 39)) : 374.0f;
        const float sx = f <= 89 ? 1.0f : static_cast<float>(1 + 0.06 * (f - 89));
        const float sy = f <= 89 ? 0.33f : static_cast<float>(0.33 + 0.02 * (f - 89));
        DrawWarpedQuadBlended(*this, 200, 408, y, static_cast<float>(0.18 * (f - 39)), sx, sy, 1, kBlendAdd,
                              20 * (f - 39));
        BlendNone();
    }
    if (FromFrame(f, 50)) DrawSmallCircles5(*this, f);
    // The rays stand on their spots and lengthen upwards by 40 pixels a frame.
    if (FromFrame(f, 70)) {
        BlendAdd(255);
        for (const Spot& spot : kSpots5)
            StretchDraw(*this, spot.x - 8, spot.y - 40 * (f - 69), spot.x + 8, spot.y, 3);
        BlendNone();
    }
    DrawRisingRings5(*this, f);
    if (FromFrame(f, 90)) {
        WhiteFlash(*this, 9 * (f - 89));
        BlendNone();
    }
    PlayCues(*this, f, kCues5);
    BlendNone();  // frames 30 to 39 end on the circle's add
    return LastFrame(f, lastFrame);
}

// ---- Mirelle's starlight ----

// ---- 6: three star bolts ----

namespace {

constexpr int kSparkStride6 = 8;

struct Bolt6 {
    int first;       // the bolt flies first .. first + 19 and lands on first + 20
    int px, py;      // impact point, from the target's centre
    int ax, ay;      // the bolt's offset per frame before landing
    int firstSpark;  // its group of 30 spark records
};
// The firstSpark values give each bolt its own third of the 90 records; a fourth bolt would need a
// larger pool. The landings at first + 20, frames 50, 65 and 80, are repeated in the cues and in
// Update's flash.
constexpr Bolt6 kBolts6[3] = {{30, -20, -30, -4, -2, 0}, {45, 20, 0, 6, -3, 30}, {60, -10, 30, -2, 6, 60}};
constexpr SoundCue kCues6[] = {{30, 0}, {30, 1}, {45, 0}, {45, 1}, {60, 0},
                               {60, 1}, {50, 2}, {65, 2}, {80, 2}};

RecordPool Sparks6(CSpell& s) {
    return RecordPool(s, 0, kSparkStride6, 90);
}

void SpawnSparks6(CSpell& s, int first, int px, int py) {
    for (int i = first; i < first + 30; ++i) {
        int32_t* r = Sparks6(s).At(i);
        r[0] = 10 * px;
        r[1] = PickRandom(40) + 16;
        if (PickRandom(1) == 1) r[1] = -r[1];
        r[2] = 10 * py;
        const int speed = PickRandom(40) + 16;
        // Either -1 or 0, so about half of the sparks get no vertical speed and fly level.
        const int still = PickRandom(1) - 1;
        r[3] = speed * still;
        if (PickRandom(1) == 1) r[3] = -r[3];
        r[4] = PickRandom(10) + 10;
        r[5] = PickRandom(4) + 1;
        r[6] = PickRandom(1) == 1 ? -1 : 1;
        r[7] = PickRandom(32) + 20;
    }
}

// Draws 30 sparks and then moves them on, so it must run once a frame for each bolt. Size is kept
// in hundredths, and 3.14 / 36 turns a spark about 5 degrees a frame.
void DrawSparks6(CSpell& s, int first, int f) {
    for (int i = first; i < first + 30; ++i) {
        int32_t* r = Sparks6(s).At(i);
        BlendAdd(6 * r[7]);
        SpinDraw(s, r[0] / 10, r[2] / 10, r[4] / 100.0, r[6] * 3.14 / 36 * (f - 80), 1);
        r[0] += r[1];
        r[2] += r[3];
        r[4] += r[5];
        r[7] -= 1;
    }
    // Bolts are drawn without setting a blend, and one may fly while earlier sparks still show:
    // the second flies 45 to 64, the first one's sparks start on 51. Without this reset it would
    // take over their blend.
    BlendNone();
}

// Three stages around the landing frame: flight, one call that fills the sparks, then drawing them
// from the next frame on. The first bolt starts 80 pixels left of and 40 above its impact point
// and closes in by 4 and 2 a frame.
void Bolt6Frame(CSpell& s, const Bolt6& b, int f, int ex, int ey) {
    const int land = b.first + 20;
    if (InWindow(f, b.first, land - 1)) {
        SpinDraw(s, ex + b.px + b.ax * (land - f), ey + b.py + b.ay * (land - f), 2 - (f - b.first) / 12, 0.0,
                 0);
    } else if (f == land) {
        SpawnSparks6(s, b.firstSpark, ex + b.px, ey + b.py);
    } else if (f > land) {
        DrawSparks6(s, b.firstSpark, f);
    }
}

}  // namespace

template <>
int CSpellOf<6>::Update(int f) {
    // The target's centre: an enemy's for a member, the target card's for an enemy casting it.
    const SpellPoint target = SingleTargetPoint(*this);
    const int ex = target.x;
    const int ey = target.y;
    DrawVeil(*this, f, 120);
    for (const Bolt6& b : kBolts6) Bolt6Frame(*this, b, f, ex, ey);
    // A separate pass puts the impact images over the bolts and sparks. They begin on the landing
    // frame, when the sparks are only being set up.
    for (const Bolt6& b : kBolts6) {
        if (!FromFrame(f, b.first + 20)) continue;
        const int k = f - (b.first + 20);
        const int x = ex + b.px;
        const int y = ey + b.py;
        BlendAdd(400 - 32 * k);
        SpinDraw(*this, x, y, 0.6 + 0.04 * k, 0.1 * k, 2);
        SpinDraw(*this, x, y, 0.4 + 0.05 * k, -0.1 * k, 2);
        BlendAdd(400 - 16 * k);
        SpinDraw(*this, x, y, 0.5 + 0.35 * k, -0.1 * k, 3);
    }
    if (InWindow(f, 50, 94)) WhiteFlash(*this, 200 - 15 * ((f - 50) % 15));
    return EndSpellFrame(*this, f, kCues6, lastFrame);
}

// ---- 7: eight beam emitters ----

namespace {

RecordPool Emitters7(CSpell& s) {
    return RecordPool(s, 0, 3, 20);
}

// The first ring shrinks from 0.97 to 0.1 up to age 30. The second takes over there, narrows to
// 0.4 at age 60 and then widens again while fading. Both are about three times as high as wide,
// like circles seen nearly edge-on.
void DrawEmitterRings7(const CSpell& s, int a, float x, float y) {
    if (InWindow(a, 1, 30)) {
        const double size = 1 - 0.03 * a;
        DrawWarpedQuadBlended(s, 165, x, y, static_cast<float>(0.2 * a), static_cast<float>(size),
                              static_cast<float>(size / 0.33), 0, kBlendAdd, 12 * a);
    }
    if (a >= 30) {
        const bool early = a < 60;
        const double sy = early ? 1 - 0.02 * (a - 30) : 0.4 + 0.04 * (a - 60);
        DrawWarpedQuadBlended(s, 53, x, y, static_cast<float>(early ? 0.2 * a : 0.36 * a),
                              static_cast<float>(sy / 3), static_cast<float>(sy), 1, kBlendAdd,
                              early ? 255 : 255 - 5 * (a - 60));
    }
}

void DrawEmitterCore7(const CSpell& s, int a, int x, int y) {
    if (InWindow(a, 30, 40)) {
        BlendAdd(255 - 25 * (a - 30));
        SpinDraw(s, x, y, 0.5 + 0.3 * (a - 30), 0.0, 2);
        SpinDraw(s, x, y, 0.5 + 0.3 * (a - 30), 0.0, 3);
    }
    if (InWindow(a, 30, 60)) {
        for (int j = 0; j < 3; ++j) {
            // Three flashes run outwards: x + 60 from age 40, x + 120 from 44 and x + 180 from 48,
            // each shrinking from 2 to 0.4 over nine frames.
            const int a0 = 40 + 4 * j;
            BlendAdd(255 - 32 * (a - a0));
            if (InWindow(a, a0, a0 + 8)) SpinDraw(s, x + 60 * (j + 1), y, 2 - 0.2 * (a - a0), 0.0, 3);
        }
    }
}

// The beam's right end advances 100 pixels a frame and is past the 640-pixel screen by h = 7 at
// the latest, while the thickness falls from 56 to 30.
void DrawEmitterBeam7(const CSpell& s, int a, int x, int y) {
    if (!InWindow(a, 60, 100)) return;
    const int h = a - 60;
    BlendAdd(600 - 15 * h);
    StretchDraw(s, x, y - 28 + h / 3, x + 100 * h, y + 28 - h / 3, 4);
    // The sizes are worked out together, so later ones are negative at first (0.6 * (60 - 64) =
    // -2.4). The a >= a0 test holds each back until its start.
    const double growth[3] = {0.3 * (a - 60), 0.45 * (a - 62), 0.6 * (a - 64)};
    for (int j = 0; j < 3; ++j) {
        const int a0 = 60 + 2 * j;
        BlendAdd(500 - 32 * (a - a0));
        if (a >= a0) SpinDraw(s, x + 60 * (j + 1) - (j + 1) * (a - a0), y, growth[j], 0.0, 3);
    }
}

// Frame 0 in each cue lets the whole set be fired at any moment by passing 0 in place of f.
constexpr SoundCue kCueSet7[] = {{0, 0}, {0, 1}, {0, 2}};

}  // namespace

template <>
int CSpellOf<7>::Update(int f) {
    DrawVeil(*this, f, 190);
    if (EveryNth(f, 30, 100, 10)) {
        int32_t* e = Emitters7(*this).At((f - 30) / 10);
        e[0] = 1;
        e[1] = PickRandom(140) + 20;
        e[2] = PickRandom(300) + 40;
    }
    // A new emitter is drawn at once with age 1. The last one, from frame 100, reaches age 100 on
    // 199, so its beam finishes just before the last frame of 200.
    Emitters7(*this).ForEachLive([&](int, int32_t* e) {
        const int a = e[0];
        DrawEmitterRings7(*this, a, static_cast<float>(e[1]), static_cast<float>(e[2]));
        DrawEmitterCore7(*this, a, e[1], e[2]);
        DrawEmitterBeam7(*this, a, e[1], e[2]);
        if (InWindow(a, 30, 38)) WhiteFlash(*this, 200 - 24 * (a - 30));
        e[0] = a + 1;
    });
    if (EveryNth(f, 60, 150, 10)) PlayCues(*this, 0, kCueSet7);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 8: a starburst over the field ----

namespace {

constexpr int kStarTint8[6][3] = {{255, 100, 100}, {0, 255, 0},     {0, 0, 255},
                                  {255, 255, 0},   {255, 128, 255}, {0, 255, 255}};

RecordPool Stars8(CSpell& s) {
    return RecordPool(s, 0, 5, 200);
}

// One star a frame from 63 to 180 makes 118, within the 200 records. Speeds are 40 to 120 tenths
// of a pixel either way, so no star stands still.
void SpawnStar8(CSpell& s) {
    int32_t* r = Stars8(s).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = PickRandom(5);
    r[2] = PickRandom(80) + 40;
    if (PickRandom(1) == 1) r[2] = -r[2];
    r[3] = PickRandom(80) + 40;
    if (PickRandom(1) == 1) r[3] = -r[3];
    r[4] = PickRandom(16) + 4;
}

// A shrinking ring with four ever fainter echoes, each a frame further behind. They repeat its
// sizes, from 0.045 * 28 = 1.26 down to 0. The first draw relies on the BlendAdd(255) set in
// Update.
void DrawConvergingRings8(const CSpell& s, int f) {
    const double angle = 0.24 * f;
    if (InWindow(f, 30, 58)) SpinDraw(s, 320, 190, 0.045 * (58 - f), angle, 2);
    const int strength[4] = {205, 155, 105, 55};
    for (int i = 0; i < 4; ++i) {
        BlendAdd(strength[i]);
        const int end = 59 + i;
        if (InWindow(f, 31 + i, end)) SpinDraw(s, 320, 190, 0.045 * (end - f), angle, 2);
    }
}

void DrawBurst8(CSpell& s, int f) {
    const double angle = 0.24 * f;
    BlendAdd(255);
    SpinDraw(s, 320, 190, 0.04 * (f - 62), angle, 2);
    if (FromFrame(f, 73)) SpinDraw(s, 320, 190, 0.052 * (f - 72), angle, 2);
    if (FromFrame(f, 83)) SpinDraw(s, 320, 190, 0.066 * (f - 82), angle, 2);
    SpawnStar8(s);
    // Thickens by 7 pixels each way per frame and covers the full 480-pixel height from frame 103.
    StretchDraw(s, 0, 182 - 7 * (f - 62), 640, 198 + 7 * (f - 62), 0);
    BlendAdd(255);
    Stars8(s).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        const int* tint = kStarTint8[r[1] >= 0 && r[1] < 6 ? r[1] : 0];
        SetDrawTint(tint[0], tint[1], tint[2]);
        // x divides before multiplying and so moves whole pixels a frame, while y divides
        // afterwards: with 45 in both, ten frames give 40 across and 45 down.
        SpinDraw(s, 320 + (r[2] / 10) * a, 190 + (r[3] * a) / 10, (r[4] * a) / 100.0 + 0.5, 0.08 * a, 1);
        r[0] = a + 1;
        // The tint stays set for later draws, so it goes back to white after each star.
        SetDrawTint(255, 255, 255);
    });
    BlendAdd(255);
}

constexpr SoundCue kCueSet8[] = {{0, 2}, {0, 3}};
constexpr SoundCue kCues8[] = {{30, 0}, {60, 1}};

}  // namespace

template <>
int CSpellOf<8>::Update(int f) {
    BlackWash(*this, f <= 39 ? 12 * (f - 29) : 128, 0);
    BlendNone();
    BlendAdd(255);
    // Grows 10 pixels each way per frame and spans the full width at 61, two frames before
    // DrawBurst8 takes over with its thickening band.
    if (InWindow(f, 30, 62)) StretchDraw(*this, 320 - 10 * (f - 29), 186, 320 + 10 * (f - 29), 194, 0);
    DrawConvergingRings8(*this, f);
    if (FromFrame(f, 63)) DrawBurst8(*this, f);
    BlendNone();
    PlayCues(*this, f, kCues8);
    if (EveryNth(f, 65, 150, 5)) PlayCues(*this, 0, kCueSet8);
    return LastFrame(f, lastFrame);
}

// ---- 9: every SP poured into one beam ----

namespace {

// Embers take indexes 0 to 599 and shards 1000 to 1319, so the two kinds stay apart.
RecordPool Embers9(CSpell& s) {
    return RecordPool(s, 0, 3, 200);
}
RecordPool Shards9(CSpell& s) {
    return RecordPool(s, 1000, 4, 80);
}

// Frame-numbered records: a frame past the pool's last record starts nothing and draws nothing.
void StartEmber9(CSpell& s, int f) {
    // The frame gives the record's index: 30 goes to 0, 33 to 1 and 159 to 43, so no search for a
    // free record is needed.
    if (f < 30 || f % 3 != 0) return;
    int32_t* r = Embers9(s).At((f - 30) / 3);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = PickRandom(6) + 3;
    r[2] = PickRandom(359);
}

void StartShard9(CSpell& s, int f) {
    // The same scheme in steps of 2: 70 goes to 0, 160 to 45. A shard keeps its age, angle, turn
    // of 1 to 5 degrees a frame either way, and an image choice of 0 to 2, counted from image 4.
    if (f < 70 || f % 2 != 0) return;
    int32_t* r = Shards9(s).At((f - 70) / 2);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = PickRandom(359);
    r[2] = PickRandom(4) + 1;
    if (PickRandom(1) == 1) r[2] = -r[2];
    r[3] = PickRandom(2);
}

void DrawCharge9(const CSpell& s, int f, int ex, int ey) {
    if (InWindow(f, 40, 69)) {
        const int k = f - 40;
        BlendAdd(255 - 8 * k);
        SpinDraw(s, ex, ey, 0.3 + 0.03 * k, 0.0, 0);
        BlendAdd(180 - 6 * k);
        SpinDraw(s, ex, ey, 0.45 + 0.05 * k, 0.0, 0);
        BlendAdd(128 - 4 * k);
        SpinDraw(s, ex, ey, 0.6 + 0.07 * k, 0.0, 0);
    }
    if (FromFrame(f, 40)) {
        BlendAdd(128);
        SpinDraw(s, ex, ey, 8 - 0.12 * (f - 40), 0.2 * f, 0);
    }
    for (int first : {70, 75, 80}) {
        if (!InWindow(f, first, first + 69)) continue;
        BlendAdd(10 * (f - first));
        SpinDraw(s, ex, ey, 0.1 + 0.4 * (f - first), 0.0, 0);
    }
    if (InWindow(f, 70, 139)) {
        BlendAdd(255 - 6 * (f - 70));
        SpinDraw(s, ex, ey, 0.2 + 0.18 * (f - 70), 0.2 * f, 1);
        BlendAdd(255 - 3 * (f - 70));
        SpinDraw(s, ex, ey, 0.2 + 0.12 * (f - 70), -0.1 * f, 1);
    }
}

// Seven copies of one image grow at different rates and turn both ways. Sizes follow m and angles
// follow f, so at frame 118 they share the size 0.5 but are already turned apart.
void DrawBlast9(const CSpell& s, int f, int ex, int ey) {
    if (!FromFrame(f, 118)) return;
    const int m = f - 118;
    BlendAdd(80 + 12 * m);
    const double spins[7][2] = {{0.5 + 0.36 * m, 0.12 * f}, {0.5 + 0.24 * m, 0.06 * f},
                                {0.5 + 0.36 * m, -0.2 * f}, {0.5 + 0.4 * m, -0.06 * f},
                                {0.5 + 0.48 * m, 0.08 * f}, {0.5 + 0.12 * m, -0.1 * f},
                                {0.5 + 0.08 * m, 0.04 * f}};
    for (const auto& sp : spins) SpinDraw(s, ex, ey, sp[0], sp[1], 8);
    BlendAdd(255);
    if (FromFrame(f, 134)) SpinDraw(s, ex, ey, 0.3 + 0.36 * (f - 134), 0.0, 7);
}

constexpr SoundCue kCues9[] = {{20, 0}, {30, 1}, {40, 2}};
constexpr SoundCue kCueBeam9[] = {{0, 4}, {0, 5}};

// Every SP the caster has; an empty formation slot (no caster) pays and adds nothing.
void TakeCasterSp9(CSpell& s) {
    // Sets the cost and strength of this cast. The table row leaves both out, so this has to run
    // before either is read. The scale is 100 at 160 SP and gains 1 per 10 SP: 500 SP give 134,
    // 1160 or more give 200, and 0 gives 84.
    const CChara* caster = SpellCaster(s);
    const int sp = caster != nullptr ? caster->sp : 0;
    s.spCost = sp;
    s.damageScale = 100 + (sp - 160) / 10;
    if (s.damageScale > 200) s.damageScale = 200;
}

}  // namespace

// The scene is built from back to front: embers, charge, shards, blast, then the flash. Embers and
// shards are started before their pools are walked, so they show on their first frame.
template <>
int CSpellOf<9>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, 210);
    if (InWindow(f, 20, 40)) {
        BlendAdd(15 * (f - 20));
        SpinDraw(*this, ex, ey, 8 - 0.39 * (f - 20), 0.2 * f, 3);
    }
    StartEmber9(*this, f);
    Embers9(*this).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        if (a > 32) return;
        BlendAdd(24 * a);
        SpinDraw(*this, ex, ey, 0.1 * r[1] * a, r[2] * kDegree, 2);
        r[0] = a + 1;
    });
    DrawCharge9(*this, f, ex, ey);
    StartShard9(*this, f);
    Shards9(*this).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        BlendAdd(6 * a);
        SpinDraw(*this, ex, ey, 1.0, r[1] * kDegree, 4 + r[3]);
        r[0] = a + 1;
        r[1] += r[2];
    });
    DrawBlast9(*this, f, ex, ey);
    if (InWindow(f, 40, 54)) WhiteFlash(*this, 255 - 16 * (f - 40));
    PlayCues(*this, f, kCues9);
    // First true at 75, then every 15 frames up to 150. Frame 70 does not fit (40 % 15 is 10) and
    // has the beam sounds instead.
    if (f >= 70 && (f - 30) % 15 == 0) PlayCue(*this, 3);
    if (f == 70) PlayCues(*this, 0, kCueBeam9);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills0To9() {
    // Rows stand in id order. Draw calls and cues name images and sounds by their place in these
    // lists, so inserting an entry shifts the numbers used above. prepare is given for skills 4
    // and 9, whose state must be set before their first frame.
    static constexpr SkillRow kRows[] = {
        kSkill0,
        {.id = 1,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 20,
                    .atkRate = 150,
                    .magRate = 150,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 120,
                    .element = kElementSpirit,
                    .gaugeAfter = 4500},
         .lastFrame = 220,
         .art = {.graphs = {"img/Spell_Spell1_Graph0.png", "img/Spell_Spell1_Graph1.png",
                            "img/Spell_Spell5_Graph2.png", "img/Spell_Spell46_Graph0.png",
                            "img/Spell_Spell10_Graph0.png", "img/Spell_Spell46_Graph2.png"},
                 .sounds = {"wav/00.wav", "wav/cursor24.wav", "wav/01.wav", "wav/tm2_death000.wav",
                            "wav/Kestrune-マジカル13.wav"}},
         .make = MakeSkill<CSpellOf<1>>},
        {.id = 2,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .spCost = 40,
                    .atkRate = 150,
                    .magRate = 150,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 140,
                    .hasAfterEffects = 1,
                    .paralysis = 45,
                    .element = kElementSpirit,
                    .gaugeAfter = 3800},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell2_Graph0.png", "img/Spell_Spell37_Graph0.png",
                            "img/Spell_Spell8_Graph0.png"},
                 .sounds = {"wav/freeze03.wav", "wav/freeze04.wav", "wav/power32.wav", "wav/tm2_slash003.wav",
                            "wav/warp01.wav"}},
         .make = MakeSkill<CSpellOf<2>>},
        {.id = 3,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 60,
                    .atkRate = 200,
                    .magRate = 200,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 160,
                    .element = kElementSpirit,
                    .gaugeAfter = 3000},
         .lastFrame = 270,
         .art = {.graphs = {"img/Spell_Spell3_Graph0.png", "img/Spell_Spell3_Graph1.png",
                            "img/Spell_Spell18_Graph1.png", "img/Spell_Spell21_Graph0.png",
                            "img/Spell_Spell21_Graph1.png", "img/Spell_Spell3_Graph2.png",
                            "img/Spell_Spell3_Graph3.png", "img/Spell_Spell6_Graph2.png",
                            "img/Spell_Spell34_Graph0.png", "img/Spell_Spell34_Graph1.png",
                            "img/Spell_Spell3_Graph4.png", "img/Spell_Spell10_Graph0.png",
                            "img/Spell_Spell46_Graph0.png", "img/Spell_Spell3_Graph13.png",
                            "img/Spell_Spell3_Graph14.png"},
                 .sounds = {"wav/warp02.wav", "wav/noise02.wav", "wav/don14.wav", "wav/bom36.wav"}},
         .make = MakeSkill<CSpellOf<3>>},
        {.id = 4,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .spCost = 72,
                    .magRate = -66,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 99999,
                    .gaugeAfter = 0},
         .lastFrame = 200,
         .art = {.graphs = {"img/Spell_Spell4_Graph0.png", "img/Spell_Spell4_Graph1.png",
                            "img/Spell_Spell46_Graph1.png", "img/Spell_Spell22_Graph1.png",
                            "img/Spell_Spell5_Graph1.png", "img/Spell_Spell4_Graph5.png",
                            "img/Spell_Spell5_Graph3.png"},
                 .sounds = {"wav/tm2_metalhit001.wav", "wav/Kestrune-マジカル14.wav", "wav/eco00_r.wav",
                            "wav/power04.wav", "wav/00.wav", "wav/Kestrune-マジカル21.wav"}},
         .make = MakeSkill<CSpellOf<4>>,
         .prepare = OpenPanel4},
        {.id = 5,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .spCost = 88,
                    .hitValue = 9999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 50, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 3000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell5_Graph0.png", "img/Spell_Spell5_Graph1.png",
                            "img/Spell_Spell5_Graph2.png", "img/Spell_Spell5_Graph3.png"},
                 .sounds = {"wav/Kestrune-マジカル10.wav", "wav/power37.wav", "wav/tm2_metalhit001.wav",
                            "wav/cursor26.wav", "wav/tm2_power000.wav", "wav/tm2_laser000.wav"}},
         .make = MakeSkill<CSpellOf<5>>},
        {.id = 6,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 16,
                    .magRate = 180,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 94,
                    .element = kElementMystic,
                    .gaugeAfter = 5000},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell6_Graph0.png", "img/Spell_Spell6_Graph1.png",
                            "img/Spell_Spell6_Graph2.png", "img/Spell_Spell6_Graph3.png"},
                 .sounds = {"wav/don20.wav", "wav/warp01.wav", "wav/don14.wav"}},
         .make = MakeSkill<CSpellOf<6>>},
        {.id = 7,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .spCost = 32,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 84,
                    .element = kElementMystic,
                    .gaugeAfter = 5000},
         .lastFrame = 200,
         .art = {.graphs = {"img/Spell_Spell7_Graph3.png", "img/Spell_Spell7_Graph0.png",
                            "img/Spell_Spell7_Graph4.png", "img/Spell_Spell7_Graph1.png",
                            "img/Spell_Spell7_Graph2.png"},
                 .sounds = {"wav/warp01_a.wav", "wav/gun11_r.wav", "wav/warp01_a.wav"}},
         .make = MakeSkill<CSpellOf<7>>},
        // the star records, cleared once the images are in
        {.id = 8,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 56,
                    .magRate = 250,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 180,
                    .element = kElementMystic,
                    .gaugeAfter = 2500},
         .lastFrame = 180,
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell8_Graph1.png",
                            "img/Spell_Spell5_Graph1.png"},
                 .sounds = {"wav/warp02.wav", "wav/tm2_laser002.wav", "wav/shoot03.wav", "wav/power37.wav"}},
         .make = MakeSkill<CSpellOf<8>>},
        {.id = 9,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 700,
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
         .make = MakeSkill<CSpellOf<9>>,
         .prepare = TakeCasterSp9},
    };
    // The span only points at the rows. It stays valid after the return because they are static; a
    // plain local array would leave it dangling.
    return kRows;
}
