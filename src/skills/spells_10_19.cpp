// Skills 10 to 19.

#include <cmath>

#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// ---- 10: the caster's MAG rises ----

template <>
int CSpellOf<10>::Update(int f) {
    // Two cues start together on frame 30. The third comes on frame 60, the same number the table
    // row gives as lastFrame, so keep the two in step when the length changes.
    if (f == 30) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
    }
    if (f == 60) PlayCue(*this, 2);
    return LastFrame(f, lastFrame);
}

// ---- 11: three spears on one foe ----

namespace {

// The tint is shared drawing state, not part of the spell: it is set once for both glow loops and
// must go back to white before returning, or the spears drawn next would come out red.
void DrawGlows11(const CSpell& s, int f, int ex, int ey) {
    SetDrawTint(255, 50, 20);
    if (FromFrame(f, 30)) {
        // The strength climbs 20 a frame from zero, passes 255 at frame 43 and stays above it
        // until the third impact at 124. From there it drops 12 a frame and is below zero by 146.
        BlendAdd(f < 124 ? 20 * (f - 30) : 255 - 12 * (f - 124));
        const double scale = f <= 69 ? 0.36 : f <= 123 ? 0.36 + 0.01 * (f - 69) : 0.9 + 0.06 * (f - 94);
        SpinDraw(s, ex - 5, ey, scale, 0.3 * f, 4);
    }
    // The first two impacts get a short glow of their own on top of the main one. It loses 20 a
    // frame, so the glow of frame 34 has its last positive strength, 15, on frame 46.
    for (int impact : {34, 62}) {
        if (!FromFrame(f, impact)) continue;
        BlendAdd(255 - 20 * (f - impact));
        SpinDraw(s, ex - 5, ey, 0.36 + 0.12 * (f - impact), 0.0, 4);
    }
    SetDrawTint(255, 255, 255);
}

// One row describes a spear's whole life: the approach, the hold at the foe and the fade.
// DrawSpears11 computes everything from the frame number, so nothing is stored between frames.
struct Spear11 {
    int impact;  // lands on this frame; flies the four frames before
    int dx, dy;  // offset per frame still to fly
    double scale, angle;
    int fadeFrom;  // full strength until here
    // A fadeZero later than fadeFrom prolongs the hold. The third spear has 164 and 180: frame 164
    // gives 255 + 15 * 16 = 495, frame 180 gives 255, and the last frame, 196, still leaves 15.
    int fadeZero;  // 255 - 15 (f - fadeZero) from fadeFrom
};
// Angles are in radians, 5.495 being about 315 degrees and 0.785 about 45. The impact frames 34,
// 62 and 124 are written out again in the glows, rings, shocks, flashes and cues, so moving an
// impact means changing all of them.
constexpr Spear11 kSpears11[3] = {{34, -80, -80, 1.4, 5.495, 160, 160},
                                  {62, 80, -80, 1.4, 0.785, 170, 170},
                                  {124, 0, -120, 2.0, 0.0, 164, 180}};

void DrawSpears11(const CSpell& s, int f, int ex, int ey) {
    for (const Spear11& sp : kSpears11) {
        // The third spear counts its flight to frame 123, the others to their impact frame.
        const int aim = sp.impact == 124 ? 123 : sp.impact;
        // The offset shrinks with the frames left. The first spear is 320, 240, 160 and 80 pixels
        // away on both axes over frames 30 to 33. The third is 360, 240, 120 and 0 pixels above
        // the foe over frames 120 to 123.
        if (InWindow(f, sp.impact - 4, sp.impact - 1)) {
            BlendAdd(255);
            SpinDraw(s, ex + sp.dx * (aim - f), ey + sp.dy * (aim - f), sp.scale, sp.angle, 0);
        } else if (FromFrame(f, sp.impact)) {
            BlendAdd(f < sp.fadeFrom ? 255 : 255 - 15 * (f - sp.fadeZero));
            SpinDraw(s, ex, ey, sp.scale, sp.angle, 0);
        }
    }
}

// Each ring takes the angle of the spear that lands on its frame. The first two fade out within 16
// frames, the larger third one within 22.
void DrawRings11(const CSpell& s, int f, int ex, int ey) {
    if (FromFrame(f, 34)) {
        BlendAdd(255 - 16 * (f - 34));
        SpinDraw(s, ex, ey, 4 + 0.4 * (f - 34), 5.495, 5);
    }
    if (FromFrame(f, 62)) {
        BlendAdd(255 - 16 * (f - 62));
        SpinDraw(s, ex, ey, 4 + 0.4 * (f - 62), 0.785, 5);
    }
    if (FromFrame(f, 124)) {
        BlendAdd(255 - 12 * (f - 124));
        SpinDraw(s, ex, ey, 5 + 0.7 * (f - 124), 0.0, 5);
    }
}

void DrawShock11(const CSpell& s, int f, int ex, int ey) {
    // One shock is drawn at a time, which works because each window closes before the next impact:
    // 59 is before 62, and 87 before 124.
    if (InWindow(f, 34, 59)) {
        const int k = f - 34;
        // Starting at 400 holds the shock at or above full strength for its first eight frames (k
        // = 7 gives 260) before the visible fade, which reaches zero at k = 20.
        BlendAdd(400 - 20 * k);
        SpinDraw(s, ex, ey, 1.2 + 0.07 * k, 0.07 * f, 1);
        SpinDraw(s, ex, ey, 0.9 + 0.09 * k, -0.07 * f, 1);
        SpinDraw(s, ex, ey, 0.9 + 0.1 * k, 0.0, 2);
        SpinDraw(s, ex, ey, 5 - 0.1 * k, 0.785, 3);
    } else if (InWindow(f, 62, 87)) {
        const int k = f - 62;
        BlendAdd(400 - 20 * k);
        SpinDraw(s, ex, ey, 1.2 + 0.07 * k, 0.07 * f, 1);
        SpinDraw(s, ex, ey, 0.9 + 0.09 * k, -0.07 * f, 1);
        SpinDraw(s, ex, ey, 0.9 + 0.1 * (f - 64), 0.0, 2);
        SpinDraw(s, ex, ey, 5 - 0.1 * (f - 64), 5.495, 3);
    } else if (InWindow(f, 124, 179)) {
        const int k = f - 124;
        // The slower fall suits the heavier third impact: the strength stays above 255 through k =
        // 12 and is last positive at k = 33, where it is 4.
        BlendAdd(400 - 12 * k);
        SpinDraw(s, ex, ey, 1.2 + 0.05 * k, 0.05 * f, 1);
        SpinDraw(s, ex, ey, 0.9 + 0.06 * k, -0.05 * f, 1);
        SpinDraw(s, ex, ey, 0.9 + 0.06 * k, 0.0, 2);
        SpinDraw(s, ex, ey, 7.5 - 0.06 * k, 1.57, 3);
    }
}

// Pairs of frame and index into this skill's sounds in the table. Cue 0 sounds as the first two
// spears set off, four frames before they land, cue 4 does so for the third, and cues 1 and 2 mark
// each of the three impacts.
constexpr SoundCue kCues11[] = {{30, 0}, {58, 0},  {34, 1},  {34, 2},  {62, 1}, {62, 2},
                                {60, 3}, {120, 4}, {124, 1}, {124, 2}, {124, 5}};

}  // namespace

template <>
int CSpellOf<11>::Update(int f) {
    // The foe's spot is looked up on every frame and handed to the helpers, so all layers share
    // one centre. The call order is the layer order: the veil goes down first and the white
    // flashes cover everything.
    const int t = SpellTargetSlot(*this);
    const int ex = EnemySpotX(*this, t);
    const int ey = EnemySpotY(*this, t);
    DrawVeil(*this, f, 186);
    DrawGlows11(*this, f, ex, ey);
    DrawSpears11(*this, f, ex, ey);
    DrawRings11(*this, f, ex, ey);
    DrawShock11(*this, f, ex, ey);
    if (FromFrame(f, 34)) DrawScreenFlash(*this, kBlendAdd, 128 - 20 * (f - 34), ScreenLayer::white, 1);
    if (FromFrame(f, 62)) DrawScreenFlash(*this, kBlendAdd, 128 - 20 * (f - 62), ScreenLayer::white, 1);
    if (FromFrame(f, 124)) DrawScreenFlash(*this, kBlendAdd, 255 - 12 * (f - 124), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues11, lastFrame);
}

// ---- 12: the caster wakes its curse ----

namespace {

// Three numbers per orb: age, x and y. Both pools of this skill are views of the spell's own
// storage, so the orbs' 30 numbers from 0 must stay clear of the mist that starts at 1000.
RecordPool Orbs12(CSpell& s) {
    return RecordPool(s, 0, 3, 10);
}
// Five numbers per puff: age, x, y and the step per frame on each axis.
RecordPool Mist12(CSpell& s) {
    return RecordPool(s, 1000, 5, 1000);
}

void StartOrb12(CSpell& s, int f, int t) {
    const int starts[3][2] = {{30, 212}, {40, 248}, {50, 272}};
    for (int i = 0; i < 3; ++i) {
        // The exact match starts each orb once, on frame 30, 40 or 50. A range test here would
        // reset the orb's age again and again, and it would never get past its fall.
        if (f != starts[i][0]) continue;
        int32_t* orb = Orbs12(s).At(i);
        orb[0] = 1;
        orb[1] = 114 * t + starts[i][1];
        orb[2] = SignedJitter(406, 20);
    }
}

void SpawnMist12(CSpell& s, const int32_t* orb) {
    // A full pool gives null and the puff is simply dropped. Records are not released after use,
    // but three orbs with 40 puffs each need no more than 120 of them.
    int32_t* m = Mist12(s).SpawnLowestFree();
    if (m == nullptr) return;
    // The random starting age keeps puffs born on the same frame from brightening and fading in
    // step. It is at least 1, so the record counts as live from the start.
    m[0] = PickRandom(5) + 1;
    m[1] = SignedJitter(orb[1], 32);
    m[2] = orb[2] - PickRandom(48);
    // A roll of 0 or 1 picks the side, giving a sideways drift of up to 3 pixels a frame either
    // way. The vertical step is zero or negative, so mist never sinks.
    if (PickRandom(1) == 1) {
        m[3] = PickRandom(3);
    } else {
        m[3] = -PickRandom(3);
    }
    m[4] = -PickRandom(6);
}

// The age alone selects the phase: fall until 29, landing burst from 30, darkening to 49, then
// fading to 109. Past that nothing is drawn, though the age keeps counting.
void DrawOrb12(CSpell& s, int32_t* orb) {
    const int a = orb[0];
    const int x = orb[1];
    const int y = orb[2];
    if (a < 30) {
        BlendAdd(12 * a);
        // The fall speeds up with the square of the age and is tuned to end at y: the orb starts
        // about 180 pixels above, is some 12 above at age 29, and 30 * 30 / 5 = 180 closes the gap
        // at age 30.
        SpinDraw(s, x, static_cast<int>(std::pow(a, 2) / 5 + (y - 180)), 0.8, 0.0, 1);
    }
    if (InWindow(a, 30, 39)) {
        SetBlendMode(kBlendSubtract, 255 - 25 * (a - 30));
        SpinDraw(s, x, y, 0.5 + 0.3 * (a - 30), 0.0, 4);
    }
    if (InWindow(a, 30, 49)) {
        SetBlendMode(kBlendNone, 255);
        // The tint darkens by 9 a frame from 255 to 84, which leads into the fixed 64 of the next
        // phase without a visible jump.
        const int v = 255 - 9 * (a - 30);
        SetDrawTint(v, v, v);
        SpinDraw(s, x, y, 0.8, 0.0, 2);
        SetDrawTint(255, 255, 255);
    } else if (InWindow(a, 50, 109)) {
        // The strength begins far above 255, so the dark orb stays solid until age 78, then thins
        // out to 8 on its last frame, 109.
        BlendAlpha(480 - 8 * (a - 50));
        SetDrawTint(64, 64, 64);
        SpinDraw(s, x, y, 0.8 + 0.018 * (a - 50), 0.0, 2);
        SetDrawTint(255, 255, 255);
    }
    // One puff a frame for 40 frames. The mist is drawn after the orbs in Update, so a new puff
    // already shows on the frame it is made.
    if (InWindow(a, 50, 89)) SpawnMist12(s, orb);
    orb[0] = a + 1;
}

constexpr SoundCue kCues12[] = {{30, 0}, {30, 2}, {40, 2}, {50, 1}, {50, 2}};

}  // namespace

template <>
int CSpellOf<12>::Update(int f) {
    const int t = SpellTargetSlot(*this);
    const float cx = static_cast<float>(114 * t + 242);
    DrawVeil(*this, f, 170);
    StartOrb12(*this, f, t);
    if (FromFrame(f, 60)) {
        // Both ground marks are flattened to about a third of their width. This one fades from
        // frame 160 by 12 a frame, so 15 is left on the last frame, 180.
        DrawWarpedQuadBlended(*this, 117, cx, 406, static_cast<float>(0.1 * (f - 29)), 1.0f, 0.33f, 3,
                              kBlendAdd, f < 160 ? 5 * (f - 60) : 255 - 12 * (f - 160));
        const double sx = 0.02 * (f - 60);
        // This mark widens from nothing by 0.02 a frame and fades from frame 140 by 6 a frame,
        // which also leaves 15 on frame 180.
        DrawWarpedQuadBlended(*this, 100, cx, 406, static_cast<float>(0.16 * (f - 29)),
                              static_cast<float>(sx), static_cast<float>(sx / 3), 0, kBlendAdd,
                              f < 140 ? 5 * (f - 60) : 255 - 6 * (f - 140));
    }
    Orbs12(*this).ForEachLive([&](int, int32_t* orb) { DrawOrb12(*this, orb); });
    // The limit of 500 covers all the mist there can be, since puffs take the lowest free record
    // and at most 120 are made.
    Mist12(*this).ForEachLive(500, [&](int, int32_t* m) {
        const int a = m[0];
        if (a > 30) return;
        // The subtractive strength rises by 10 a frame to 150 at age 15 and falls back to zero at
        // age 30, just before the age test above stops the puff.
        SetBlendMode(kBlendSubtract, a < 15 ? 10 * a : 150 - 10 * (a - 15));
        SpinDraw(*this, m[1], m[2], 0.8, 0.0, 5);
        m[0] = a + 1;
        m[1] += m[3];
        m[2] += m[4];
    });
    return EndSpellFrame(*this, f, kCues12, lastFrame);
}

// ---- Tess's blades and clockwork ----

namespace {

// A value of n or -n, the sign drawn after the value.
}  // namespace

// ---- 16: a burst of blades around the caster ----

namespace {

// Four numbers per glint: age, step on x, step on y and the age at which it ends. The 40 records
// use 160 numbers, which stays below the blades' start at 200.
RecordPool Glints16(CSpell& s) {
    return RecordPool(s, 0, 4, 40);
}
// Six numbers per blade: age, x, y, heading in degrees, speed and turn per frame.
RecordPool Blades16(CSpell& s) {
    return RecordPool(s, 200, 6, 500);
}

void DrawHalo16(const CSpell& s, int f, int cx, int cy) {
    const double angle = 0.2 * f;
    if (InWindow(f, 30, 59)) {
        BlendAdd(8 * (f - 29));
        SpinDraw(s, cx, cy, f < 50 ? 0.5 + 0.01 * (50 - f) : 0.5, angle, 3);
    } else if (FromFrame(f, 60)) {
        const int k = f - 60;
        // Five copies of one halo spread at different rates. The three slowest fade, the first by
        // k = 32, while the two fastest keep full strength and leave by growing.
        const int strength[5] = {255 - 8 * k, 255 - 6 * k, 255 - 4 * k, 255, 255};
        const double growth[5] = {0.02, 0.04, 0.07, 0.1, 0.14};
        for (int i = 0; i < 5; ++i) {
            BlendAdd(strength[i]);
            SpinDraw(s, cx, cy, 0.5 + growth[i] * k, angle, 3);
        }
    }
}

void StartGlints16(CSpell& s) {
    for (int i = 0; i < 40; ++i) {
        int32_t* g = Glints16(s).At(i);
        // Glints start at different ages, so they are already scattered when first drawn. Each
        // axis moves 1 to 9 pixels a frame, never 0, so no glint hangs on the centre lines.
        g[0] = PickRandom(5);
        g[1] = NegatedOnRoll(PickRandom(8) + 1);
        g[2] = NegatedOnRoll(PickRandom(8) + 1);
        g[3] = PickRandom(20) + 12;
    }
}

void StartBlades16(CSpell& s, int f, int cx, int cy) {
    // Each frame fills its own block of eight records: frame 60 takes 0 to 7, frame 61 takes 8 to
    // 15. The 30 frames Update allows use 240 of the 500, so no flying blade is overwritten.
    for (int i = 8 * (f - 60); i < 8 * (f - 60) + 8; ++i) {
        int32_t* b = Blades16(s).At(i);
        if (b == nullptr) return;
        b[0] = 1;
        b[1] = cx;
        b[2] = cy;
        b[3] = PickRandom(360);
        b[4] = PickRandom(16) + 16;
        b[5] = NegatedOnRoll(PickRandom(2));
    }
}

// All entries carry frame 0 because Update passes 0 rather than the real frame. That makes the
// four sounds play together each time the set is called.
constexpr SoundCue kCueSet16[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}};

}  // namespace

template <>
int CSpellOf<16>::Update(int f) {
    const int cx = CardCenterX(SpellActorSlot(*this));
    const int cy = kCardCenterY;
    DrawVeil(*this, f, 114);
    if (InWindow(f, 60, 89)) {
        BlendAdd(255 - 8 * (f - 60));
        SpinDraw(*this, cx, cy, 1 + 0.36 * (f - 60), 0.0, 0);
        BlendNone();
    }
    DrawHalo16(*this, f, cx, cy);
    // The glints must be set up before the loop below, which reads them on this same frame.
    if (f == 60) StartGlints16(*this);
    if (FromFrame(f, 60)) {
        // The loop goes by index instead of visiting live records because a glint's age may start
        // at 0.
        for (int i = 0; i < 40; ++i) {
            int32_t* g = Glints16(*this).At(i);
            const int a = g[0];
            if (a > g[3]) continue;
            BlendAdd(24 * (g[3] - a));
            // The position is worked out from the centre and the age, so a glint needs no stored x
            // and y and flies in a straight line.
            PlainDraw(*this, cx + g[1] * a, cy + g[2] * a, 1);
            BlendNone();
            g[0] = a + 1;
        }
    }
    if (InWindow(f, 60, 89)) StartBlades16(*this, f, cx, cy);
    Blades16(*this).ForEachLive([&](int, int32_t* b) {
        const int a = b[0];
        if (a > 40) return;
        BlendAdd(255);
        // The heading serves as both flight direction and sprite angle. The blade is drawn first,
        // then moved, then turned, so it curves by up to 2 degrees a frame.
        SpinDraw(*this, b[1], b[2], 1.0, b[3] * kDegree, 2);
        b[0] = a + 1;
        PolarStep(b[1], b[2], b[3], b[4]);
        b[3] += b[5];
    });
    if (InWindow(f, 60, 79)) DrawScreenFlash(*this, kBlendAdd, 200 - 10 * (f - 60), ScreenLayer::white, 1);
    if (f == 30) PlayCue(*this, 0);
    if (EveryNth(f, 60, 85, 5)) PlayCues(*this, 0, kCueSet16);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 17: a volley of knives at one foe ----

namespace {

// Six numbers per knife: age, x, y, step on x, step on y and an angle in degrees. The angle is a
// random tilt at first and becomes the heading at age 60.
RecordPool Knives17(CSpell& s) {
    return RecordPool(s, 0, 6, 1000);
}

void ThrowKnives17(CSpell& s) {
    const int x = CardCenterX(SpellActorSlot(s));
    for (int i = 0; i < 150; ++i) {
        int32_t* k = Knives17(s).At(i);
        k[0] = 1;
        k[1] = x;
        k[2] = kCardCenterY;
        k[3] = NegatedOnRoll(PickRandom(20));
        // The upward speed is 6 to 41 pixels a frame. FlyKnife17 adds 1 to it each frame, so the
        // knives rise, slow down and may start to fall.
        k[4] = -PickRandom(35) - 6;
        k[5] = PickRandom(360);
    }
}

// A knife tumbles outward until age 39, spins in place until 59, then flies at the foe. It is
// drawn at age 1 on frame 30, so the turn at age 60 falls on frame 89, just before the flash and
// hit sounds of frame 90.
void FlyKnife17(const CSpell& s, int32_t* k, int ex, int ey) {
    const int a = k[0];
    const double turn = k[3] >= 0 ? 0.38 * a : -0.38 * a;
    if (a < 60) {
        BlendAdd(255);
        SpinDraw(s, k[1], k[2], 1.0, k[5] * kDegree + turn, 0);
        if (a < 40) {
            k[1] += k[3];
            k[2] += k[4];
            k[4] += 1;
        }
    }
    // The aim is taken once and before the flight block, which uses it at this same age. For a foe
    // 300 right and 400 below, the heading is 53 degrees and the steps, cut to whole numbers, are
    // 24 and 31.
    if (a == 60) {
        k[5] = static_cast<int32_t>(std::atan2(ey - k[2], ex - k[1]) * 180 / 3.14);
        k[3] = static_cast<int32_t>(std::cos(k[5] * kDegree) * 40);
        k[4] = static_cast<int32_t>(std::sin(k[5] * kDegree) * 40);
    }
    // Forty steps of about 40 pixels carry a knife some 1600 pixels, so it passes through the foe
    // and goes on; nothing stops it there.
    if (InWindow(a, 60, 99)) {
        BlendAdd(255);
        SpinDraw(s, k[1], k[2], 1.0, k[5] * kDegree, 0);
        k[1] += k[3];
        k[2] += k[4];
    }
    k[0] = a + 1;
}

void DrawTarget17(const CSpell& s, int f, int ex, int ey) {
    if (InWindow(f, 30, 59)) {
        BlendAdd(255 - 8 * (f - 30));
        SpinDraw(s, ex, ey, 1 + 0.45 * (f - 30), 0.0, 1);
        SpinDraw(s, ex, ey, 1 + 0.88 * (f - 30), 0.0, 1);
        BlendNone();
    }
    if (InWindow(f, 30, 89)) {
        BlendAdd(8 * (f - 30));
        SpinDraw(s, ex, ey, 0.5 + 0.005 * (f - 30), 0.12 * f, 2);
        BlendNone();
    } else if (FromFrame(f, 90)) {
        BlendAdd(255 - 10 * (f - 90));
        SpinDraw(s, ex, ey, 0.8 + 0.2 * (f - 90), 0.12 * f, 2);
        SpinDraw(s, ex, ey, 0.8 + 0.08 * (f - 90), 0.12 * f, 2);
        BlendNone();
    }
}

}  // namespace

template <>
int CSpellOf<17>::Update(int f) {
    const int t = SpellTargetSlot(*this);
    const int ex = EnemySpotX(*this, t);
    const int ey = EnemySpotY(*this, t);
    DrawVeil(*this, f, 120);
    DrawTarget17(*this, f, ex, ey);
    if (f == 30) ThrowKnives17(*this);
    Knives17(*this).ForEachLive([&](int, int32_t* k) { FlyKnife17(*this, k, ex, ey); });
    if (InWindow(f, 30, 49)) DrawScreenFlash(*this, kBlendAdd, 200 - 10 * (f - 30), ScreenLayer::white, 1);
    if (InWindow(f, 90, 109)) DrawScreenFlash(*this, kBlendAdd, 200 - 10 * (f - 90), ScreenLayer::white, 1);
    if (f == 30) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
    }
    // The three rhythms overlap unevenly to sound like many hits: cue 2 on frames 90, 100 and 110,
    // cue 3 on 93, 100 and 107, and cue 4 every fifth frame from 90. All three meet on frame 100.
    if (InWindow(f, 90, 110)) {
        if ((f - 30) % 10 == 0) PlayCue(*this, 2);
        if ((f - 30) % 7 == 0) PlayCue(*this, 3);
        if ((f - 30) % 5 == 0) PlayCue(*this, 4);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 18: blows from everywhere ----

namespace {

// Four numbers per blow: age, x, y and a random whole number of degrees from 0 to 360.
RecordPool Blows18(CSpell& s) {
    return RecordPool(s, 0, 4, 200);
}

void DrawBlow18(const CSpell& s, int32_t* b) {
    const int a = b[0];
    const int x = b[1];
    const int y = b[2];
    // The five layers fade at different speeds, the last of them reaching zero at age 15. Update
    // stops calling at age 17, so a slower fade here needs a higher limit there.
    BlendAdd(600 - 40 * a);
    SpinDraw(s, x, y, 0.5 + 0.07 * a, 0.066 * a, 1);
    BlendAdd(600 - 60 * a);
    SpinDraw(s, x, y, 0.4 + 0.1 * a, -0.066 * a, 1);
    BlendAdd(255 - 20 * a);
    SpinDraw(s, x, y, 0.2 + 0.2 * a, b[3] + 0.785, 0);  // the whole-number value taken as radians
    BlendAdd(1000 - 80 * a);
    SpinDraw(s, x, y, 2 - 0.1 * a, b[3] * kDegree, 0);
    BlendAdd(500 - 60 * a);
    SpinDraw(s, x, y, 0.2 + 0.13 * a, 0.0, 2);
    b[0] = a + 1;
}

}  // namespace

template <>
int CSpellOf<18>::Update(int f) {
    DrawVeil(*this, f, 110);
    // Kept in a variable so that a blow and its two sounds stay on the same frame.
    const bool striking = EveryNth(f, 30, 100, 2);
    if (striking) {
        // The frame offset is the record index, so blows take the even records 0 to 70 and none
        // replaces another. They land anywhere on a 640 by 480 area, not at the foes' places.
        int32_t* b = Blows18(*this).At(f - 30);
        b[0] = 1;
        b[1] = PickRandom(640);
        b[2] = PickRandom(480);
        b[3] = PickRandom(360);
    }
    Blows18(*this).ForEachLive([&](int, int32_t* b) {
        if (b[0] <= 16) DrawBlow18(*this, b);
    });
    if (InWindow(f, 30, 60)) WhiteFlash(*this, 255 - 8 * (f - 30));
    if (f == 30) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
    }
    if (striking) {
        PlayCue(*this, 2);
        PlayCue(*this, 3);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 19: a clock face; the front row's SPD rises ----

namespace {

struct Numeral19 {
    int x, y, vx, vy;
};
// Clockwise from the top, with twelve first. Each step points from the numeral towards the dial's
// centre at 320, 200, so the released numerals close inward.
constexpr Numeral19 kNumerals19[12] = {{320, 100, 0, 8},  {368, 110, -4, 7},  {408, 150, -7, 4},
                                       {422, 200, -8, 0}, {408, 250, -7, -4}, {370, 290, -4, -7},
                                       {320, 304, 0, -8}, {270, 290, 4, -7},  {232, 250, 7, -4},
                                       {220, 200, 8, 0},  {232, 152, 7, 4},   {268, 116, 4, 7}};
constexpr SoundCue kCues19[] = {{25, 1}, {30, 0}, {30, 2}, {44, 4}, {134, 3}};

void DrawDial19(const CSpell& s, int f) {
    if (FromFrame(f, 30)) {
        BlendAdd(255);
        if (f <= 49) {
            // The dial grows by 0.05 a frame and reaches exactly 1.0 on frame 49, where the next
            // branch holds it.
            SpinDraw(s, 320, 200, 0.05 * (f - 29), 0.0, 13);
        } else if (f <= 99) {
            SpinDraw(s, 320, 200, 1.0, 0.0, 13);
        } else {
            SpinDraw(s, 320, 200, 1 - 0.03 * (f - 99), 0.06 * f, 13);
        }
        BlendNone();
    }
    if (FromFrame(f, 100)) {
        // A second copy of the dial swells as the first begins to turn and shrink. It starts at
        // 175 and is gone by frame 107.
        BlendAdd(200 - 25 * (f - 99));
        SpinDraw(s, 320, 200, 1 + 0.08 * (f - 99), 0.0, 13);
        BlendNone();
    }
    if (FromFrame(f, 44)) {
        BlendAdd(20 * (f - 44));
        SpinDraw(s, 320, 200, 1.0, 0.0, 0);
        BlendNone();
    }
    if (FromFrame(f, 134)) {
        BlendAdd(255 - 25 * (f - 134));
        SpinDraw(s, 320, 200, 1 + 0.2 * (f - 133), 0.0, 0);
        BlendNone();
    }
}

void DrawNumerals19(const CSpell& s, int f) {
    for (int k = 0; k < 12; ++k) {
        const Numeral19& n = kNumerals19[k];
        // Numerals appear 4 frames apart but are released 2 apart. Twelve fades in from 50 and
        // leaves after 103; eleven fades in from 94 and leaves after 125.
        const int start = 50 + 4 * k;
        const int release = 103 + 2 * k;
        // Graph 0 and graph 13 belong to DrawDial19, so the numeral twelve, first in the table,
        // takes graph 12 and the others take their own index.
        const int g = k == 0 ? 12 : k;
        if (InWindow(f, start, release)) {
            BlendAdd(20 * (f - start));
            SpinDraw(s, n.x, n.y, 1.0, 0.0, g);
        } else if (FromFrame(f, release + 1)) {
            // A released numeral shows for 12 frames, from 225 down to 5. Twelve travels 12 * 8 =
            // 96 pixels in that time and fades out just short of the centre, 100 pixels away.
            BlendAdd(225 - 20 * (f - release - 1));
            SpinDraw(s, n.x + n.vx * (f - release), n.y + n.vy * (f - release), 1.0, 0.0, g);
        } else {
            continue;
        }
        BlendNone();
    }
}

}  // namespace

template <>
int CSpellOf<19>::Update(int f) {
    if (FromFrame(f, 30)) {
        BlackWash(*this, HeldVeilAlpha(f, 13, 128), 1);
        BlendNone();
    }
    DrawDial19(*this, f);
    DrawNumerals19(*this, f);
    if (FromFrame(f, 134)) {
        // This flash grows instead of fading: 14 on frame 134, past 255 from frame 152, so the
        // skill ends on a white screen at 154.
        WhiteFlash(*this, 14 * (f - 133));
        BlendNone();
    }
    PlayCues(*this, f, kCues19);
    return LastFrame(f, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills10To19() {
    // The order inside graphs and sounds matters, since the drawing calls and cues above refer to
    // them by index. The ids skip from 12 to 16, so a row's position does not give its id.
    static constexpr SkillRow kRows[] = {
        {.id = 10,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .spCost = 72,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 7000},
         .lastFrame = 60,
         .art = {.graphs = {"img/Spell_Spell10_Graph0.png", "img/Spell_Spell10_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル14.wav", "wav/warp02.wav", "wav/tm2_metalhit000.wav"}},
         .make = MakeSkill<CSpellOf<10>>},
        {.id = 11,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 24,
                    .atkRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 160,
                    .hitValue = 130,
                    .gaugeAfter = 5000},
         .lastFrame = 196,
         .art = {.graphs = {"img/Spell_Spell11_Graph0.png", "img/Spell_Spell49_Graph0.png",
                            "img/Spell_Spell49_Graph2.png", "img/Spell_Spell49_Graph1.png",
                            "img/Spell_Spell5_Graph1.png", "img/Spell_Spell11_Graph5.png"},
                 .sounds = {"wav/crash17.wav", "wav/sha04.wav", "wav/Kestrune-属性-闇01.wav",
                            "wav/tm2_sonic005.wav", "wav/crash22_a.wav", "wav/don06.wav"}},
         .make = MakeSkill<CSpellOf<11>>},
        {.id = 12,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .spCost = 66,
                    .hitValue = 99999,
                    .hasAfterEffects = 1,
                    .paralysis = 500,
                    .statMod = {60, 60, 60, 60, 0, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 5000},
         .lastFrame = 180,
         .art = {.graphs = {"img/Spell_Spell12_Graph0.png", "img/Spell_Spell12_Graph1.png",
                            "img/Spell_Spell12_Graph2.png", "img/Spell_Spell12_Graph3.png",
                            "img/Spell_Spell11_Graph5.png", "img/Spell_Spell21_Graph0.png"},
                 .sounds = {"wav/Kestrune-マジカル02.wav", "wav/Kestrune-属性-闇02.wav",
                            "wav/Kestrune-属性-氷01.wav"}},
         .make = MakeSkill<CSpellOf<12>>,
         .prepare = PoisonByMemberLevel<35>},
        {.id = 16,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 24,
                    .atkRate = 150,
                    .magRate = 50,
                    .defRate = 50,
                    .mndRate = 25,
                    .attackScale = 100,
                    .damageScale = 125,
                    .hitValue = 100,
                    .gaugeAfter = 4000},
         .lastFrame = 124,
         .art = {.graphs = {"img/Spell_Spell16_Graph0.png", "img/Spell_Spell16_Graph1.png",
                            "img/Spell_Spell16_Graph2.png", "img/Spell_Spell5_Graph1.png"},
                 .sounds = {"wav/tm2_sonic005.wav", "wav/tm2_slash003.wav", "wav/chari15_a.wav",
                            "wav/chari15_b.wav", "wav/chari16.wav"}},
         .make = MakeSkill<CSpellOf<16>>},
        {.id = 17,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 48,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 550,
                    .hitValue = 135,
                    .gaugeAfter = 4800},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell16_Graph2.png", "img/Spell_Spell16_Graph0.png",
                            "img/Spell_Spell5_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル27.wav", "wav/tm2_slash003.wav", "wav/chari16.wav",
                            "wav/chari15_b.wav", "wav/chari15_a.wav"}},
         .make = MakeSkill<CSpellOf<17>>},
        {.id = 18,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 68,
                    .atkRate = 200,
                    .magRate = 50,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 165,
                    .hitValue = 99999,
                    .gaugeAfter = 2500},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell362_Graph0.png", "img/Spell_Spell18_Graph1.png",
                            "img/Spell_Spell49_Graph2.png"},
                 .sounds = {"wav/Kestrune-マジカル13.wav", "wav/tm2_power000.wav", "wav/hit_s08_a.wav",
                            "wav/hit34.wav"}},
         .make = MakeSkill<CSpellOf<18>>},
        {.id = 19,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .spCost = 122,
                    .hitValue = 9999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 0},
         .lastFrame = 154,
         .art = {.graphs = {"img/Spell_Spell19_Graph0.png", "img/Spell_Spell19_Graph1.png",
                            "img/Spell_Spell19_Graph2.png", "img/Spell_Spell19_Graph3.png",
                            "img/Spell_Spell19_Graph4.png", "img/Spell_Spell19_Graph5.png",
                            "img/Spell_Spell19_Graph6.png", "img/Spell_Spell19_Graph7.png",
                            "img/Spell_Spell19_Graph8.png", "img/Spell_Spell19_Graph9.png",
                            "img/Spell_Spell19_Graph10.png", "img/Spell_Spell19_Graph11.png",
                            "img/Spell_Spell19_Graph12.png", "img/Spell_Spell19_Graph13.png"},
                 .sounds = {"wav/Kestrune-マジカル02.wav", "wav/Kestrune-マジカル27.wav",
                            "wav/Kestrune-マジカル02.wav", "wav/tm2_coin000.wav", "wav/tm2_mind000.wav"}},
         .make = MakeSkill<CSpellOf<19>>},
    };
    // The span only points at the rows. They are static, so it stays valid after the return.
    return kRows;
}
