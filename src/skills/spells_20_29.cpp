// Skills 20 to 29.

#include <cmath>

#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

// ---- 20: a frozen scene; the caster's SPD rises ----

namespace {

// One trembling figure of skill 20: base point and the frame it joins the scene. The five entries
// join at frames 30, 40, 50, 60 and 70.
struct Figure20 {
    int x, y, from;
};
constexpr Figure20 kFigures20[5] = {
    {100, 80, 30}, {136, 220, 40}, {260, 160, 50}, {420, 200, 60}, {540, 160, 70}};
// Each cue pairs a frame with an index into the skill's sounds. Sound 1 repeats at 30, 40, 50, 60
// and 70, the frames at which the figures of kFigures20 appear, so the two tables have to change
// together.
constexpr SoundCue kCues20[] = {{30, 0}, {30, 1}, {40, 1}, {50, 1}, {60, 1}, {70, 1}, {110, 2}, {110, 3}};

// A figure trembling about its base point: the y pair of draws first, then the x pair.
void DrawTrembling20(const CSpell& s, const Figure20& fig) {
    // Four separate statements fix the order of the random draws. Written inside the argument
    // list, C++ would leave that order open and the same random sequence could give different
    // positions.
    const int yOut = PickRandom(5);
    const int yIn = PickRandom(10);
    const int xOut = PickRandom(5);
    const int xIn = PickRandom(10);
    SpinDraw(s, fig.x + xOut - xIn, fig.y + yOut - yIn, 1.0, 0.0, 1);
}

}  // namespace

// The scene fades in from frame 30 with the figures trembling over it. At frame 110 the figures
// stop and graphs 2 and 3 take over under a white flash, so 109 and 110 below belong together.
template <>
int CSpellOf<20>::Update(int f) {
    DrawVeil(*this, f, 160);
    if (FromFrame(f, 30)) {
        // Alpha climbs by 5 a frame, from 5 at frame 30 to 255 at frame 80.
        BlendAlpha(5 * (f - 29));
        SpinDraw(*this, 320, 240, 1.0, 0.0, 0);
        BlendNone();
    }
    if (InWindow(f, 30, 109)) {
        for (const Figure20& fig : kFigures20) {
            if (f >= fig.from) DrawTrembling20(*this, fig);
        }
    }
    if (FromFrame(f, 110)) {
        SpinDraw(*this, 320, 240, 1.0, 0.0, 2);
        // The strip opens sideways from the centre line: no width at frame 110, 450 pixels (95 to
        // 545) at frame 119. From 120 it is drawn unstretched at y 259, the midpoint of the 140
        // and 378 used here.
        if (f < 120) {
            StretchDraw(*this, 320 - 25 * (f - 110), 140, 320 + 25 * (f - 110), 378, 3);
        } else {
            SpinDraw(*this, 320, 259, 1.0, 0.0, 3);
        }
        // The flash falls by 30 a frame, from 255 at frame 110 to 15 at frame 118, and is negative
        // from 119 on.
        WhiteFlash(*this, 255 - 30 * (f - 110));
        BlendNone();
    }
    PlayCues(*this, f, kCues20);
    return LastFrame(f, lastFrame);
}

// ---- Oriel's elements ----

namespace {

// A single-precision constant times an integer, in double precision, handed on as a float.
float SingleTimes(float constant, int n) {
    return static_cast<float>(static_cast<double>(constant) * n);
}

// centre - PickRandom(down) + PickRandom(up), drawn in that order.
int ScatterDownFirst(int centre, int down, int up) {
    // The draws sit in their own statements so that the subtracted one comes first whatever the
    // compiler does with operand order.
    const int minus = PickRandom(down);
    const int plus = PickRandom(up);
    return centre - minus + plus;
}

}  // namespace

// ---- 21: heat ----

namespace {

// Spark record: age, x, y, size. The eight early sparks use indices 0 to 7 and the later pairs 28
// to 43, so the two waves do not overwrite each other.
RecordPool Sparks21(CSpell& s) {
    return RecordPool(s, 1000, 4, 200);
}
// Ring record: age, angle in degrees, signed turn per frame, and an offset that picks the graph.
RecordPool Rings21(CSpell& s) {
    return RecordPool(s, 2000, 4, 25);
}

void StartSpark21(CSpell& s, int index, int x0) {
    int32_t* r = Sparks21(s).At(index);
    // Without a record to write to, the spark is simply dropped.
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = Scatter(x0, 30, 60);
    r[2] = ScatterDownFirst(240, 60, 30);
    r[3] = PickRandom(6) + 4;
}

// True on frames 86, 90 and so on to 114. Update asks this both when it starts a pair of sparks
// and when it plays sound 5, which keeps picture and sound in step.
bool SecondSparkFrame21(int f) {
    return InWindow(f, 85, 115) && (f - 30) % 4 == 0;
}

void DrawBackdrop21(const CSpell& s, int f) {
    if (InWindow(f, 30, 84)) {
        BlackWash(s, HeldVeilAlpha(f, 13, 128), 1);
    } else if (FromFrame(f, 85)) {
        // The dark wash drops from 68 at frame 85 to 8 at frame 90 while the red layer below
        // brightens by 8 a frame, starting at 40.
        BlackWash(s, 128 - 12 * (f - 80), 1);
        BlendAdd(8 * (f - 80));
        SetDrawTint(255, 0, 0);
        DrawGraphAt(0, 0, ScreenLayerGraph(s, ScreenLayer::gray), 1);
        // The tint stays in force for later draws, so it goes back to plain white as soon as the
        // red layer is drawn.
        SetDrawTint(255, 255, 255);
    }
    // The closing flash starts at 0 on frame 160 and gains 13 a frame, reaching 247 at frame 179,
    // just before the skill's last frame, 180.
    if (FromFrame(f, 160)) DrawScreenFlash(s, kBlendAdd, 13 * (f - 160), ScreenLayer::white, 1);
}

void DrawGathering21(const CSpell& s, int f) {
    // The window must close before frame 84: beyond it 84 - f is negative, and std::pow of a
    // negative base with the exponent 1.8 gives NaN as the angle.
    if (!InWindow(f, 30, 80)) return;
    BlendAdd(50);
    // The turn winds down as the burst nears: about 1313 degrees at frame 30, about 12 at frame
    // 80.
    SpinDraw(s, 320, 240, 0.8, std::pow(84 - f, 1.8) * kDegree, 2);
    SetDrawTint(255, 30, 0);
    BlendAdd(10 * (f - 30));
    // Three copies shrink towards the centre at slightly different rates. At frame 30 their scales
    // are 2.7, 2.97 and 3.24; at frame 80 they are 0.2, 0.22 and 0.24.
    for (double rate : {0.05, 0.055, 0.06}) SpinDraw(s, 320, 240, rate * (84 - f), 12 * kDegree * f, 3);
    SetDrawTint(255, 255, 255);
    BlendNone();
}

void DrawBurst21(const CSpell& s, int f) {
    if (!FromFrame(f, 85)) return;
    BlendAdd(255);
    // Zero at frame 85, so the core and the two counter-turning copies of graph 6 grow out of a
    // point.
    const double k = 0.075 * (f - 85);
    SpinDraw(s, 320, 240, k, 0.0, 5);
    SpinDraw(s, 320, 240, k, 0.13955555555555557 * f, 6);
    SpinDraw(s, 320, 240, k, -0.13955555555555557 * f, 6);
    // Graph 7 fades in from 12 at frame 85 to 120 at frame 94, then holds at 128.
    BlendAdd(f <= 94 ? 12 * (f - 84) : 128);
    SpinDraw(s, 320, 240, 0.045 * (f - 85) + 0.2, 0.18 * f, 7);
    SpinDraw(s, 320, 240, 0.05 * (f - 85) + 0.3, -0.28 * f, 7);
    SpinDraw(s, 320, 240, 0.06 * (f - 85) + 0.8, 0.28 * f, 7);
}

// Sounds 0 to 2 go with the gathering and 3 and 4 with the burst. Sounds 5 and 6 are played
// directly in Update.
constexpr SoundCue kCues21[] = {{30, 0}, {30, 1}, {30, 2}, {85, 3}, {85, 4}};

}  // namespace

template <>
int CSpellOf<21>::Update(int f) {
    DrawBackdrop21(*this, f);
    DrawGathering21(*this, f);
    if (FromFrame(f, 88)) {
        BlendAdd(255);
        // The beam first widens at a fixed height of 8 pixels, reaching x 8 to 632 at frame 114.
        // After that it spans 0 to 640 and opens vertically by 5 pixels each way per frame.
        if (f <= 114) {
            StretchDraw(*this, 320 - 12 * (f - 88), 236, 320 + 12 * (f - 88), 244, 4);
        } else {
            StretchDraw(*this, 0, 236 - 5 * (f - 114), 640, 244 + 5 * (f - 114), 4);
        }
    }
    // Every sixth frame from 30 to 72 starts one spark, eight in total, at indices 0 to 7.
    if (InWindow(f, 30, 72) && (f - 30) % 6 == 0) StartSpark21(*this, (f - 30) / 6, 320);
    if (SecondSparkFrame21(f)) {
        // n runs from 14 to 21 and d from 0 to 7 over the eight spark frames. Frame 90, for
        // instance, gives n 15 and d 1: sparks 30 and 31 start around x 448 and 192, so the pairs
        // move outwards from the centre.
        const int n = (f - 30) / 4;
        const int d = (f - 85) / 4;
        StartSpark21(*this, 2 * n, 420 + 28 * d);
        StartSpark21(*this, 2 * n + 1, 220 - 28 * d);
    }
    if (FromFrame(f, 30)) {
        Sparks21(*this).ForEachLive([&](int, int32_t* r) {
            const int st = r[0];
            // Past age 40 a spark is neither drawn nor aged; its record just stays as it is.
            if (st > 40) return;
            BlendAdd(st <= 20 ? 30 * st : 255 - 15 * (st - 20));
            // r[3] / 10 is a whole-number quotient: a stored size of 4 to 9 adds nothing to the
            // scale, and 10 adds 1.
            SpinDraw(*this, r[1], r[2], 0.1 * st + r[3] / 10, 0.0, 0);
            BlendAdd(128 - 10 * st);
            SpinDraw(*this, r[1], r[2], 0.1 * st + 0.3, 0.0, 1);
            r[0] = st + 1;
        });
    }
    DrawBurst21(*this, f);
    // Even frames 86 to 128 give indices 3 to 24, and 24 is the last record of the 25 in Rings21.
    // The pointer is used without a null check, so a longer window needs a larger pool.
    if (InWindow(f, 86, 128) && f % 2 == 0) {
        int32_t* ring = Rings21(*this).At((f - 80) / 2);
        ring[0] = 1;
        ring[1] = PickRandom(359);
        ring[2] = PickRandom(4) + 1;
        // A coin toss turns the ring the other way; the speed itself stays at least 1, so no ring
        // stands still.
        if (PickRandom(1) == 1) ring[2] = -ring[2];
        ring[3] = PickRandom(2);
    }
    Rings21(*this).ForEachLive([&](int, int32_t* ring) {
        // Rings have no age limit: each brightens by 6 a frame and keeps turning until the skill
        // ends.
        BlendAdd(6 * ring[0]);
        SpinDraw(*this, 320, 240, 1.0, ring[1] * kDegree, 8 + ring[3]);
        ring[0] += 1;
        ring[1] += ring[2];
    });
    // 255 at frame 85 and exactly 0 at frame 100, where the window ends.
    if (InWindow(f, 85, 100)) WhiteFlash(*this, 255 - 17 * (f - 85));
    PlayCues(*this, f, kCues21);
    if (SecondSparkFrame21(f)) PlayCue(*this, 5);
    if (f == 85) PlayCue(*this, 6);
    // Several draws above leave additive blending on; this resets it before anything else is
    // drawn.
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 22: cold ----

namespace {

// Timing and centre for one of the three pools. Its index also selects the matching row of
// kRipples22 and the droplet group.
struct Pool22 {
    int first;  // frame the whirlpool's droplets, ripple and columns start
    int cx, cy;
};
constexpr Pool22 kPools22[3] = {{50, 170, 280}, {70, 320, 240}, {90, 530, 270}};
constexpr int kRipples22[3][2] = {{170, 288}, {320, 240}, {530, 270}};
// Start frame, x, y. Each whirlpool starts 20 frames before the same pool's entry in kPools22: 30
// against 50, 50 against 70, 70 against 90.
constexpr int kWhirls22[3][3] = {{30, 170, 280}, {50, 320, 240}, {70, 530, 270}};
// One water column: start frame, left edge and the y of its foot.
struct Column22 {
    int start, x, y;
};
constexpr Column22 kColumns22[3][3] = {{{50, 80, 280}, {55, 20, 312}, {60, 128, 302}},
                                       {{70, 230, 240}, {75, 170, 272}, {80, 278, 262}},
                                       {{90, 440, 270}, {95, 380, 302}, {100, 488, 292}}};

// 360 records are three groups of 120, one group per pool. Droplet record: age, x, y, sideways
// speed, upward speed.
RecordPool Droplets22(CSpell& s) {
    return RecordPool(s, 0, 5, 360);
}

// Fills the group's own 120 records, so group 1 writes 120 to 239. The group has to be 0 to 2, as
// it indexes both the table and the pool.
void StartDroplets22(CSpell& s, int group) {
    const Pool22& p = kPools22[group];
    for (int i = 120 * group; i < 120 * group + 120; ++i) {
        int32_t* d = Droplets22(s).At(i);
        // The random starting age staggers the fading, so the droplets of a group do not dim in
        // unison.
        d[0] = PickRandom(20);
        d[1] = Scatter(p.cx, 30, 60);
        d[2] = Scatter(p.cy, 10, 10);
        d[3] = PickRandom(12) + 1;
        if (PickRandom(1) == 1) d[3] = -d[3];
        d[4] = PickRandom(20);
    }
}

}  // namespace

template <>
int CSpellOf<22>::Update(int f) {
    DrawHeldVeil(*this, f, 13, 128);
    for (int i = 0; i < 3; ++i) {
        const int u = f - kPools22[i].first;
        if (!InWindow(u, 0, 15)) continue;
        BlendAdd(255 - 15 * u);
        // The ripple grows by 0.4 a frame, from nothing at u 0 to scale 6 at u 15, while its alpha
        // drops from 255 to 30.
        SpinDraw(*this, kRipples22[i][0], kRipples22[i][1], 2 * 0.2 * u, 0.0, 1);
        BlendNone();
    }
    for (const auto& w : kWhirls22) {
        if (!FromFrame(f, w[0])) continue;
        // Counting from 1 gives the quad some size on its first frame. The two scales then grow at
        // about three to one, which keeps the whirlpool flat as it widens.
        const int u = f - w[0] + 1;
        DrawWarpedQuadBlended(*this, 143, static_cast<float>(w[1]), static_cast<float>(w[2]),
                              SingleTimes(0.22f, u), SingleTimes(0.02f, u), SingleTimes(0.0066f, u), 0,
                              kBlendAdd, 255);
        BlendNone();
    }
    for (const auto& group : kColumns22) {
        // Skipping the whole group on its first entry works only because that entry has the
        // earliest start of the three.
        if (!FromFrame(f, group[0].start)) continue;
        BlendAdd(255);
        for (const Column22& c : group) {
            // The foot stays put while the top climbs 60 pixels a frame, beginning one step up. A
            // column with its foot at 280 has its top at -20 on the fifth frame.
            if (FromFrame(f, c.start))
                StretchDraw(*this, c.x, c.y - 60 * (f - c.start + 1), c.x + 180, c.y, 2);
        }
        BlendNone();
    }
    // Groups are filled before the droplet pass below, so new droplets are drawn on the frame they
    // start.
    for (int i = 0; i < 3; ++i) {
        if (f == kPools22[i].first) StartDroplets22(*this, i);
    }
    if (FromFrame(f, 50)) {
        Droplets22(*this).ForEachLive([&](int, int32_t* d) {
            BlendAdd(255 - 4 * d[0]);
            SpinDraw(*this, d[1], d[2], 1.0, 0.0, 3);
            d[0] += 1;
            d[1] += d[3];
            // The droplet moves by its current speed and only then loses 1 from it, which makes an
            // arc. A starting speed of 10 climbs 10 + 9 + ... + 1 = 55 pixels before it falls.
            d[2] -= d[4];
            d[4] -= 1;
        });
        BlendNone();
    }
    for (const Pool22& p : kPools22) {
        if (InWindow(f, p.first, p.first + 19)) WhiteFlash(*this, 200 - 10 * (f - p.first));
    }
    if (f == 50) PlayCue(*this, 0);
    // These frames repeat the start frames in kPools22 and must follow any change there.
    if (f == 50 || f == 70 || f == 90) {
        PlayCue(*this, 1);
        PlayCue(*this, 2);
        PlayCue(*this, 3);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 23: wind ----

namespace {

// The wind's bands and streaks, also Kestrel's flame dance (27) with its own strength and life; 23 draws
// them in the blend already set, for as long as the skill lasts.
constexpr StreakPools kWind23 = {
    .yBase = 50, .yRange = 300, .life = 0, .alpha0 = -1, .alphaRate = 0, .graph = 0};
constexpr StreakPools kWind27 = {
    .yBase = 50, .yRange = 300, .life = 20, .alpha0 = 255, .alphaRate = 0, .graph = 0};
// Puff record: age, y, base size, x.
RecordPool Puffs23(CSpell& s) {
    return RecordPool(s, 8000, 4, 100);
}

// One funnel: its x, the frame its first puff starts and the y of that lowest puff.
struct Tornado23 {
    int x, first, y0;
};
constexpr Tornado23 kTornadoes23[3] = {{150, 50, 260}, {400, 60, 210}, {500, 70, 240}};

void StartPuffs23(CSpell& s, int f) {
    for (int c = 0; c < 3; ++c) {
        const Tornado23& t = kTornadoes23[c];
        // Each funnel gets a puff every second frame, i running from 0 to 12. That makes 13 puffs,
        // hence the 13 * c below: the funnels use indices 0 to 12, 13 to 25 and 26 to 38.
        if (!EveryNth(f, t.first, t.first + 24, 2)) continue;
        const int i = (f - t.first) / 2;
        int32_t* puff = Puffs23(s).At(13 * c + i);
        puff[0] = 1;
        // Later puffs sit 20 pixels higher and start larger, with size 4, 4, 5, 5 up to 10, which
        // gives the funnel its widening shape.
        puff[1] = t.y0 - 20 * i;
        puff[2] = 4 + i / 2;
        puff[3] = t.x;
    }
}

}  // namespace

template <>
int CSpellOf<23>::Update(int f) {
    DrawHeldVeil(*this, f, 13, 128);
    if (FromFrame(f, 30)) {
        // The streaks take the blend state that the veil call leaves behind, so the order of these
        // calls matters. They count their frames from 0 at frame 30.
        SpawnStreaks(*this, f - 30, kWind23);
        DrawStreaks(*this, kWind23);
    }
    StartPuffs23(*this, f);
    Puffs23(*this).ForEachLive([&](int, int32_t* puff) {
        const int st = puff[0];
        // Both scales divide as doubles and keep a ratio of three to one. Size 4 at age 15 gives
        // 1.4 across and about 0.47 down.
        const double sx = puff[2] / 10.0 + st / 15.0;
        const double sy = puff[2] / 30.0 + st / 45.0;
        DrawWarpedQuadBlended(*this, 100, static_cast<float>(puff[3]), static_cast<float>(puff[1]),
                              static_cast<float>(-0.5 * st), static_cast<float>(sx), static_cast<float>(sy),
                              1, kBlendAdd, st <= 12 ? 30 * st : 255 - 12 * (st - 12));
        BlendNone();
        puff[0] = st + 1;
    });
    if (f == 30) PlayCue(*this, 0);
    // The three frames are the first values of kTornadoes23.
    if (f == 50 || f == 60 || f == 70) {
        PlayCue(*this, 1);
        PlayCue(*this, 2);
    }
    return LastFrame(f, lastFrame);
}

// ---- 24: nature ----

namespace {

// One height for each start frame 50, 55 and so on to 90. Update indexes it with k from 0 to 8, so
// a longer schedule needs more entries.
constexpr int kVortexY24[9] = {260, 250, 220, 200, 180, 150, 140, 132, 160};

RecordPool Vortices24(CSpell& s) {
    return RecordPool(s, 0, 4, 20);
}

// One layer of the vortex stack; sx and sy are whole-number quotients of the record's size.
void DrawVortexLayer24(CSpell& s, int graphIndex, int sxDivisor, int syDivisor, bool advance) {
    Vortices24(s).ForEachLive([&](int, int32_t* v) {
        const int st = v[0];
        const int size = v[2] + st;
        DrawWarpedQuadBlended(s, 100, 320, static_cast<float>(v[1]), SingleTimes(-0.3f, st),
                              static_cast<float>(size / sxDivisor), static_cast<float>(size / syDivisor),
                              graphIndex, kBlendAdd, st <= 50 ? 12 * st : 255 - 12 * (st - 50));
        BlendNone();
        if (advance) v[0] = st + 1;
    });
}

}  // namespace

template <>
int CSpellOf<24>::Update(int f) {
    DrawHeldVeil(*this, f, 13, 128);
    if (EveryNth(f, 50, 90, 5)) {
        const int k = (f - 50) / 5;
        int32_t* v = Vortices24(*this).At(k);
        v[0] = 1;
        v[1] = kVortexY24[k];
        v[2] = 4;
    }
    // This pass draws and then ages the records, so the second layer sees them one frame older.
    DrawVortexLayer24(*this, 1, 10, 30, true);
    DrawVortexLayer24(*this, 0, 8, 24, false);
    if (EveryNth(f, 50, 90, 5)) PlayCue(*this, 0);
    if (f == 50) {
        PlayCue(*this, 1);
        PlayCue(*this, 2);
    }
    if (f == 90) PlayCue(*this, 3);
    return LastFrame(f, lastFrame);
}

// ---- 25: a seal and light pillars around one foe ----

namespace {

// X offsets of a closed loop of 21 points around the foe, paired by index with kOrbitY25. Point 0
// lies above the foe at (0, -26), point 11 below it at (6, 42).
constexpr int kOrbitX25[21] = {0, -32, -45, -68, -90, -110, -102, -90, -68, -44, -20,
                               6, 32,  60,  82,  98,  102,  88,   68,  44,  22};
constexpr int kOrbitY25[21] = {-26, -24, -20, -12, -4, 0, 14, 26,  34,  42, 42,
                               42,  40,  36,  26,  14, 2, -8, -16, -24, -24};
// Positions in s.work that hold the next point for each orbit. They lie past the pillar records,
// which at 3300 records of 3 values end at 9899.
constexpr int kFirstOrbit25 = 9999;
constexpr int kSecondOrbit25 = 9998;

// The second orbit starts eleven steps on.
void StartOrbits25(CSpell& s) {
    s.work[kSecondOrbit25] = 11;
}

RecordPool Pillars25(CSpell& s) {
    return RecordPool(s, 0, 3, 3300);
}

void StartPillar25(CSpell& s, int index, int counterIndex, int ex, int ey) {
    int32_t* p = Pillars25(s).At(index);
    if (p == nullptr) return;
    int32_t& c = s.work[counterIndex];
    // Any counter value outside 0 to 20 is taken as 0, so the table reads stay in range even if
    // the counter was not set beforehand.
    const int at = c >= 0 && c < 21 ? c : 0;
    p[0] = 1;
    p[1] = ex + kOrbitX25[at];
    p[2] = ey + kOrbitY25[at];
    // Steps to the next point and wraps from 20 back to 0.
    c = at + 1 == 21 ? 0 : at + 1;
}

void DrawPillar25(const CSpell& s, int32_t* p) {
    const int st = p[0];
    const int x = p[1];
    const int y = p[2];
    // The pillar grows to 200 wide and 300 high by age 10. It then keeps its width while the top
    // sinks 15 pixels a frame, starting from 285 high at age 11, and its alpha falls from 235 to
    // 15 at age 22.
    if (st <= 10) {
        BlendAdd(50 * st);
        StretchDraw(s, x - 5 * st - 50, y - 30 * st, x + 5 * st + 50, y, 0);
    } else {
        BlendAdd(255 - 20 * (st - 10));
        StretchDraw(s, x - 100, y + 15 * (st - 10) - 300, x + 100, y, 0);
    }
    BlendNone();
    // The glow at the foot ends at age 16 with alpha 15; one frame more would bring it to 0.
    if (st <= 16) {
        BlendAdd(255 - 15 * st);
        SpinDraw(s, x, y, 0.2 * st + 0.66, 0.0, 1);
        BlendNone();
    }
    p[0] = st + 1;
}

// The list is not in frame order: sound 1 plays at frame 20, ahead of the others at 30.
constexpr SoundCue kCues25[] = {{30, 0}, {20, 1}, {30, 2}, {30, 3}, {30, 4}, {30, 5}};

}  // namespace

template <>
int CSpellOf<25>::Update(int f) {
    const int t = SpellTargetSlot(*this);
    const int ex = EnemySpotX(*this, t);
    const int ey = EnemySpotY(*this, t);
    DrawHeldVeil(*this, f, 13, 128);
    if (FromFrame(f, 30)) {
        DrawWarpedQuadBlended(*this, 200, static_cast<float>(ex), static_cast<float>(ey),
                              SingleTimes(0.22f, f - 29), 0.6f, 0.2f, 2, kBlendAdd, 255);
        BlendNone();
    }
    if (FromFrame(f, 30) && (f - 30) % 3 == 0) {
        const int e = (f - 30) / 3;
        StartPillar25(*this, e, kFirstOrbit25, ex, ey);
        // The second orbit's records start at 800, clear of the first orbit's. With the last frame
        // at 100, e only reaches 23.
        StartPillar25(*this, 800 + e, kSecondOrbit25, ex, ey);
    }
    if (FromFrame(f, 30)) {
        Pillars25(*this).ForEachLive([&](int, int32_t* p) { DrawPillar25(*this, p); });
    }
    PlayCues(*this, f, kCues25);
    return LastFrame(f, lastFrame);
}

// ---- Kestrel's blades ----

// ---- 26: eleven blades through one foe ----

namespace {

// Blade record: age, x and y offset from the foe, flight angle in degrees.
RecordPool Blades26(CSpell& s) {
    return RecordPool(s, 0, 4, 20);
}

void DrawBlade26(const CSpell& s, int32_t* b, int ex, int ey) {
    const int st = b[0];
    const double a = b[3] * kDegree;
    const int qx = ex + b[1];
    const int qy = ey + b[2];
    // Each blade brings its own flash, 120 at age 1 and 0 at age 5. Blades start four frames
    // apart, so the flashes run almost without a gap.
    if (st <= 5) DrawScreenFlash(s, kBlendAdd, 150 - 30 * st, ScreenLayer::white, 1);
    if (st <= 12) {
        BlendAdd(255);
        // The blade flies along its angle and crosses the impact point at age 6: 500 pixels before
        // it at age 1, 600 past it at age 12.
        SpinDraw(s, qx + static_cast<int>(std::cos(a) * 100 * (st - 6)),
                 qy + static_cast<int>(std::sin(a) * 100 * (st - 6)), 1.0, a, 0);
    }
    // The impact effect starts at age 4, two frames before the blade reaches the point. Its first
    // alpha of 600 drops by 48 a frame and is below 255 from k 8 on.
    if (st >= 4) {
        const int k = st - 4;
        BlendAdd(600 - 48 * k);
        SpinDraw(s, qx, qy, 0.07 * k + 0.8, 0.1 * k, 2);
        SpinDraw(s, qx, qy, 0.1 * k + 0.6, -0.1 * k, 2);
        BlendAdd(255 - 20 * k);
        SpinDraw(s, qx, qy, 0.6 * k + 1, a + 90, 1);
    }
    b[0] = st + 1;
}

}  // namespace

template <>
int CSpellOf<26>::Update(int f) {
    const int t = SpellTargetSlot(*this);
    const int ex = EnemySpotX(*this, t);
    const int ey = EnemySpotY(*this, t);
    DrawHeldVeil(*this, f, 13, 128);
    // Start frames are 30, 34 and so on to 70, giving indices 0 to 10. The result is kept because
    // the sounds further down use the same frames.
    const bool starting = EveryNth(f, 30, 70, 4);
    if (starting) {
        int32_t* b = Blades26(*this).At((f - 30) / 4);
        b[0] = 1;
        b[1] = PickRandom(100);
        if (PickRandom(1) == 1) b[1] = -b[1];
        b[2] = PickRandom(100);
        if (PickRandom(1) == 1) b[2] = -b[2];
        b[3] = PickRandom(360);
    }
    Blades26(*this).ForEachLive([&](int, int32_t* b) {
        // DrawBlade26 also ages the record, so a blade stops at age 21 and is not drawn again.
        if (b[0] <= 20) DrawBlade26(*this, b, ex, ey);
    });
    if (starting) {
        for (int i = 1; i <= 4; ++i) PlayCue(*this, i);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 27: wind and flame sweep the foes ----

namespace {

struct Flame27 {
    int start;
};

// The five flame streaks: each stretched from a left edge drifting right to a right edge racing away.
void DrawFlames27(const CSpell& s, int f) {
    BlendAdd(255);
    if (FromFrame(f, 30)) {
        const int u = f - 30;
        // The right edge moves with the square of the time: 110 at u 0, 360 at u 10. The left edge
        // gains only 4 pixels a frame, from -100 to -60 over the same time.
        StretchDraw(s, 4 * f - 220, 210 - u * u / 3, 110 + static_cast<int>(2.5 * (u * u)), 2 * f + 220, 0);
    }
    if (FromFrame(f, 36)) {
        const int u = f - 36;
        // Here the first y is the lower edge, 220 against 150 at u 0, and the two move apart from
        // there. The fourth streak is laid out the same way.
        StretchDraw(s, 4 * f - 244, 220 + u * u, 110 + static_cast<int>(2.5 * (u * u)), 150 - 6 * u, 0);
    }
    if (FromFrame(f, 42)) {
        const int u = f - 42;
        StretchDraw(s, 4 * f - 368, 230 - u * u, static_cast<int>(3.0 * (u * u)) - 10, 4 * f + 132, 0);
    }
    if (FromFrame(f, 48)) {
        const int u = f - 48;
        StretchDraw(s, 4 * f - 292, 310 + u * u / 3, 110 + static_cast<int>(2.7 * (u * u)), 240 - 2 * u, 0);
    }
    if (FromFrame(f, 54)) {
        const int u = f - 54;
        StretchDraw(s, 4 * f - 316, 210 - u * u, 110 + static_cast<int>(3.5 * (u * u)), 280 + 6 * u, 0);
    }
}

}  // namespace

template <>
int CSpellOf<27>::Update(int f) {
    DrawVeil(*this, f, 100);
    // New streaks stop after frame 79 while drawing goes on, so those already started can run out.
    if (InWindow(f, 30, 79)) SpawnStreaks(*this, f - 30, kWind27);
    if (FromFrame(f, 30)) DrawStreaks(*this, kWind27);
    DrawFlames27(*this, f);
    // The red layer rises from 0 at frame 30 to 140 at frame 100, then loses 14 a frame and
    // reaches 0 at frame 110, the skill's last.
    BlendAdd(f <= 99 ? 2 * f - 60 : 140 - 14 * (f - 100));
    SetDrawTint(255, 0, 0);
    DrawGraphAt(0, 0, ScreenLayerGraph(*this, ScreenLayer::gray), 0);
    SetDrawTint(255, 255, 255);
    if (f == 30) {
        for (int i = 0; i < 3; ++i) PlayCue(*this, i);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 28: turning arms; the caster's EVA rises ----

template <>
int CSpellOf<28>::Update(int f) {
    const int ax = CardCenterX(SpellTargetSlot(*this));
    DrawHeldVeil(*this, f, 13, 128);
    // Three copies start four frames apart and grow at the same rate, so they stay nested by a
    // constant 0.24 in scale.
    for (int first : {96, 100, 104}) {
        if (!FromFrame(f, first)) continue;
        BlendAdd(255);
        SpinDraw(*this, ax, kCardCenterY, 0.06 * (f - first + 1), 0.0, 1);
    }
    if (FromFrame(f, 30)) {
        // The arms shrink from scale 2 at frame 30 to 0.05 at frame 95, then open again by 0.06 a
        // frame. The turn at 96 coincides with the first expanding copy above and with sounds 1
        // and 2.
        const double w = f <= 95 ? 2 - 0.03 * (f - 30) : 0.06 * (f - 95);
        BlendAdd(255);
        PivotSpinDraw(*this, ax, kCardCenterY, 100, 100, w, 0.157 * f, 0);
        // Adding 3.14 puts the second arm half a turn from the first.
        PivotSpinDraw(*this, ax, kCardCenterY, 100, 100, w, 0.157 * f + 3.14, 0);
    }
    BlendNone();
    if (f == 30) PlayCue(*this, 0);
    if (f == 96) {
        PlayCue(*this, 1);
        PlayCue(*this, 2);
    }
    return LastFrame(f, lastFrame);
}

// ---- 29: reckless edge ----

namespace {

// Spark record: starting age, x, base y, rise of the lower edge, rise of the upper edge, width.
RecordPool Sparks29(CSpell& s) {
    return RecordPool(s, 0, 6, 50);
}

// The second cue of frame 30 names a sound after the last one loaded; it plays nothing.
constexpr SoundCue kCues29[] = {{30, 0}, {30, 3}, {20, 1}};

}  // namespace

template <>
int CSpellOf<29>::Update(int f) {
    const int ax = CardCenterX(SpellTargetSlot(*this));
    DrawHeldVeil(*this, f, 13, 128);
    SetDrawTint(255, 180, 180);
    // Seven pulses, at frames 30 to 54 in steps of four. Each grows from scale 0.5 and has faded
    // to alpha 15 after 12 frames, so several overlap.
    for (int first = 30; first <= 54; first += 4) {
        if (!FromFrame(f, first)) continue;
        BlendAdd(255 - 20 * (f - first));
        SpinDraw(*this, ax, kCardCenterY, 0.2 * (f - first) + 0.5, 0.0, 0);
    }
    // A last pulse that fades faster, by 30 a frame, and ends at alpha 15 on frame 66.
    if (InWindow(f, 58, 66)) {
        BlendAdd(255 - 30 * (f - 58));
        SpinDraw(*this, ax, kCardCenterY, 0.2 * (f - 58) + 0.5, 0.0, 0);
    }
    BlendNone();
    // The pink tint is only for the pulses; it is cleared here so that the sparks below keep their
    // own colours.
    SetDrawTint(255, 255, 255);
    if (InWindow(f, 30, 60)) {
        // One spark per frame, with indices 0 to 30 out of 50 records.
        int32_t* r = Sparks29(*this).At(f - 30);
        r[0] = PickRandom(10);
        r[1] = Scatter(ax, 30, 60);
        r[2] = 406 + PickRandom(30);
        r[3] = PickRandom(4) + 4;
        r[4] = PickRandom(20) + 10;
        r[5] = PickRandom(4) + 4;
    }
    if (FromFrame(f, 30)) {
        Sparks29(*this).ForEachLive([&](int, int32_t* r) {
            BlendAdd(255 - 15 * r[0]);
            // The upper edge rises faster than the lower one, so the streak lengthens as it
            // climbs. With base 420, rises 20 and 5 and age 4, it spans 340 to 400.
            StretchDraw(*this, r[1], r[2] - r[4] * r[0], r[1] + r[5], r[2] - r[3] * r[0], 1);
            r[0] += 1;
        });
        BlendNone();
    }
    PlayCues(*this, f, kCues29);
    return LastFrame(f, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills20To29() {
    // Static storage keeps the rows alive after the function returns, which the returned span
    // needs. The order of graphs and sounds in a row is a contract with the Update of the same
    // number, whose draws and cues refer to them by position: in row 21, graphs 8 to 10 are the
    // ring pictures. Designated initialisers must follow the order in which the fields are
    // declared.
    static constexpr SkillRow kRows[] = {
        {.id = 20,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .spCost = 100,
                    .hitValue = 9999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 8000},
         .lastFrame = 170,
         .art = {.graphs = {"img/Spell_Spell20_Graph0.png", "img/Spell_Spell20_Graph1.png",
                            "img/Spell_Spell20_Graph2.png", "img/Spell_Spell20_Graph3.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/crash20_c.wav", "wav/mizu10_b.wav",
                            "wav/tm2_mind001.wav"}},
         .make = MakeSkill<CSpellOf<20>>},
        {.id = 21,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 52,
                    .magRate = 225,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 225,
                    .hitValue = 9999,
                    .element = kElementHeat,
                    .gaugeAfter = 1500},
         .lastFrame = 180,
         .art = {.graphs = {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png",
                            "img/Spell_Spell33_Graph0.png", "img/Spell_Spell5_Graph1.png",
                            "img/Spell_Spell21_Graph4.png", "img/Spell_Spell21_Graph5.png",
                            "img/Spell_Spell21_Graph6.png", "img/Spell_Spell21_Graph7.png",
                            "img/Spell_Spell9_Graph4.png", "img/Spell_Spell9_Graph5.png",
                            "img/Spell_Spell9_Graph6.png"},
                 .sounds = {"wav/Kestrune-マジカル08.wav", "wav/power04.wav", "wav/warp02.wav",
                            "wav/Kestrune-属性-炎05.wav", "wav/Kestrune-属性-炎06.wav", "wav/tm2_gun002.wav",
                            "wav/bom14.wav"}},
         .make = MakeSkill<CSpellOf<21>>},
        {.id = 22,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 30,
                    .magRate = 250,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 140,
                    .element = kElementCold,
                    .gaugeAfter = 2500},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell22_Graph0.png", "img/Spell_Spell22_Graph1.png",
                            "img/Spell_Spell22_Graph2.png", "img/Spell_Spell10_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル23.wav", "wav/Kestrune-属性-水06.wav",
                            "wav/Kestrune-属性-水01.wav", "wav/water02.wav"}},
         .make = MakeSkill<CSpellOf<22>>},
        {.id = 23,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 30,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 450,
                    .hitValue = 180,
                    .element = kElementWind,
                    .gaugeAfter = 2500},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell23_Graph0.png", "img/Spell_Spell33_Graph5.png"},
                 .sounds = {"wav/風_023.wav", "wav/eco00.wav", "wav/power36.wav"}},
         .make = MakeSkill<CSpellOf<23>>},
        {.id = 24,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .spCost = 30,
                    .magRate = 180,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 180,
                    .hitValue = 150,
                    .element = kElementNature,
                    .gaugeAfter = 2500},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell24_Graph0.png", "img/Spell_Spell33_Graph4.png"},
                 .sounds = {"wav/warp02.wav", "wav/Kestrune-属性-炎01.wav", "wav/Kestrune-属性-炎08.wav",
                            "wav/Kestrune-マジカル14.wav"}},
         .make = MakeSkill<CSpellOf<24>>},
        {.id = 25,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 52,
                    .magRate = 250,
                    .mndRate = 25,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 120,
                    .gaugeAfter = 4000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell25_Graph0.png", "img/Spell_Spell25_Graph1.png",
                            "img/Spell_Spell5_Graph1.png"},
                 .sounds = {"wav/warp02.wav", "wav/tm2_sonic005.wav", "wav/Kestrune-属性-水06.wav",
                            "wav/Kestrune-属性-水07.wav", "wav/warp01.wav", "wav/Kestrune-属性-水12.wav"}},
         .make = MakeSkill<CSpellOf<25>>,
         .prepare = StartOrbits25},
        {.id = 26,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .spCost = 18,
                    .atkRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 125,
                    .hitValue = 100,
                    .gaugeAfter = 8500},
         .lastFrame = 90,
         .art = {.graphs = kGraphs26,
                 .sounds = {"wav/Kestrune-マジカル15.wav", "wav/hit_s08_a.wav", "wav/hit11.wav",
                            "wav/hit34.wav", "wav/tm2_sonic001.wav"}},
         .make = MakeSkill<CSpellOf<26>>},
        {.id = 27,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .spCost = 24,
                    .atkRate = 165,
                    .defRate = 25,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 125,
                    .gaugeAfter = 6500},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell27_Graph0.png"},
                 .sounds = {"wav/風01.wav", "wav/Kestrune-属性-炎04.wav", "wav/Kestrune-属性-炎06.wav"}},
         .make = MakeSkill<CSpellOf<27>>},
        {.id = 28,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .spCost = 24,
                    .hitValue = 9999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 6600},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell10_Graph1.png", "img/Spell_Spell10_Graph0.png"},
                 .sounds = {"wav/Kestrune-マジカル08.wav", "wav/tm2_power000.wav",
                            "wav/Kestrune-マジカル12.wav"}},
         .make = MakeSkill<CSpellOf<28>>},
        {.id = 29,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .spCost = 48,
                    .hitValue = 9999,
                    .hasAfterEffects = 1,
                    .statMod = {100, -50, 0, -50, 0, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 9999},
         .lastFrame = 70,
         .art = {.graphs = {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/noise15.wav", "wav/Kestrune-マジカル13.wav", "wav/Kestrune-属性-氷01.wav"}},
         .make = MakeSkill<CSpellOf<29>>},
    };
    return kRows;
}
