// Skills 301 to 304: motes drifting over the darkened screen, a brand striking one member, a diagonal
// strike on every card, and a falling stone that throws up debris and rings on one card.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// ---- 301: glowing motes drift and spin over the whole front row ----

namespace {

// Mote records: age, x, y, heading in degrees, speed, spin, growth, size.
constexpr int kMoteStride301 = 8;
constexpr int kMotes301 = 100;

void SpawnMote301(int32_t* r) {
    if (r == nullptr) return;
    // A non-zero age marks the record as in use, and starting at 1 gives the first drawn frame a
    // strength of 12 instead of 0.
    r[0] = 1;
    r[1] = PickRandom(640);
    r[2] = PickRandom(400);
    r[3] = PickRandom(360);
    r[4] = PickRandom(10) + 10;
    const int spin = PickRandom(2) + 1;
    r[5] = NegatedOnRoll(spin);
    r[6] = PickRandom(10) - 6;
    r[7] = PickRandom(60) + 30;
}

// Brightens over twenty frames, then fades out by age 40 and drifts on unseen.
void DrawMote301(const CSpell& s, int32_t* r) {
    // Strength climbs by 12 a frame to 240 at age 20, then falls by 12 to reach 0 at age 40;
    // beyond that it is negative.
    const int q = r[0] <= 20 ? 12 * r[0] : 240 - 12 * (r[0] - 20);
    const double angle = DegreeAngle(r[3]);
    BlendAdd(q);
    // Two identical additive passes double the glow. Size is in fiftieths here and hundredths for
    // the core below, so a size of 50 draws the glow at scale 1.0 and the core at 0.5.
    SpinDraw(s, r[1], r[2], r[7] / 50.0, angle, 1);
    SpinDraw(s, r[1], r[2], r[7] / 50.0, angle, 1);
    BlendAlpha(q);
    SpinDraw(s, r[1], r[2], r[7] / 100.0, angle, 0);
    r[0] += 1;
    // The step uses the heading the mote was just drawn with; the spin is added afterwards and
    // shows from the next frame, curving the path.
    PolarStep(r[1], r[2], r[3], r[4]);
    r[3] += r[5];
    r[7] += r[6];
}

}  // namespace

template <>
int CSpellOf<301>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    const RecordPool motes(*this, 0, kMoteStride301, kMotes301);
    if (InWindow(f, 30, 79)) {
        // Two motes are born a frame, one in each half of the pool: frame 30 fills records 0 and
        // 50, frame 79 fills 49 and 99. Each of the 100 records is thus used once, and changing
        // the window means changing these offsets and the pool size too.
        SpawnMote301(motes.At(f - 30));
        SpawnMote301(motes.At(f + 20));
    }
    motes.ForEachLive([&](int, int32_t* r) { DrawMote301(*this, r); });
    if (f == 30) PlayCue(*this, 0);
    // Cues 1 to 3 are requested again on each frame of the spawning window, unlike cue 0, which is
    // requested once. That repetition is why this skill calls PlayCue itself and has no cue table.
    if (InWindow(f, 30, 79)) {
        for (int j = 1; j <= 3; ++j) PlayCue(*this, j);
    }
    BlendNone();
    // A mote born at frame 79 reaches age 40 at frame 118, so the row's last frame of 120 leaves
    // room for the final fade.
    return LastFrame(f, lastFrame);
}

// ---- 302: a brand strikes one member's card ----

namespace {

constexpr int kSparks = 300;  // spark records of 302 and 303 from work[0]
constexpr int kBurst = 60;    // sparks of one burst

}  // namespace

template <>
int CSpellOf<302>::Update(int f) {
    // Each pair is a frame and an entry in the row's sound list, so both sounds belong to the
    // strike at frame 30.
    constexpr SoundCue kCues302[] = {{30, 0}, {30, 1}};
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 70)) DrawCardBrand(*this, x, f - 30, 1);
    // The equality test spawns the burst once, and doing so before DrawSparks lets the sparks
    // appear on the strike frame itself.
    if (f == 30) SpawnSparkBurst(*this, 0, kSparks, 0, kBurst, x, kCardCenterY, 12, 2);
    DrawSparks(*this, 0, kSparks, 3);
    // The flash starts at 80 and loses 8 a frame, reaching 0 at frame 40.
    if (FromFrame(f, 30)) DrawScreenFlash(*this, kBlendAdd, 80 - 8 * (f - 30), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues302, lastFrame);
}

// ---- 303: a diagonal strike and a spark burst on every occupied card ----

template <>
int CSpellOf<303>::Update(int f) {
    constexpr SoundCue kCues303[] = {{30, 0}, {32, 1}, {32, 2}};
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        // Strength runs from 480 at frame 30 to 0 at frame 70, this skill's last frame, while the
        // scale shrinks from 5.0 to 1.0. It stays above 255 through frame 48.
        BlendAdd(480 - 12 * (f - 30));
        SpinDraw(*this, 320, kCardCenterY, 5.0 - 0.1 * (f - 30), 0.0, 0);
    }
    for (int k = 0; k < 4; ++k) {
        const int start = 32 + 4 * k;
        // Start frames are 32, 36, 40 and 44 by slot. An empty slot is skipped but keeps its place
        // in the timing, so later cards do not strike sooner.
        if (!FromFrame(f, start) || !SpellFrontSlotOccupied(*this, k)) continue;
        const int d = f - start;
        BlendAdd(300 - 20 * d);
        // Moving 30 pixels both right and down each frame matches the 45 degree turn of the image.
        // The strike fades to 0 after 15 frames, by when it has travelled 450 pixels each way and
        // shrunk to scale 3.5.
        SpinDraw(*this, 42 + 114 * k + 30 * d, 206 + 30 * d, 5.0 - 0.1 * d, DegreeAngle(45), 1);
    }
    for (int k = 0; k < 4; ++k) {
        // Each card owns 60 records starting at 60 * k, so overlapping bursts never overwrite each
        // other; card 3 takes 180 to 239, inside the pool of 300.
        if (f == 32 + 4 * k && SpellFrontSlotOccupied(*this, k))
            SpawnSparkBurst(*this, 0, kSparks, kBurst * k, kBurst, CardCenterX(k), kCardCenterY, 12, 2);
    }
    DrawSparks(*this, 0, kSparks, 2);
    if (FromFrame(f, 30)) DrawScreenFlash(*this, kBlendAdd, 80 - 8 * (f - 30), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues303, lastFrame);
}

// ---- 304: a stone falls onto one card, debris flies up and rings turn ----

namespace {

// Debris records: age, x, y, dx, dy, graph entry, size.
constexpr int kDebrisStride304 = 7;
constexpr int kDebris304 = 30;

void SpawnDebris304(int32_t* r, int x) {
    if (r == nullptr) return;
    // The varied starting age staggers the fading, since pieces that start older reach age 30
    // sooner. The added 1 keeps the age from being zero.
    r[0] = PickRandom(7) + 1;
    r[1] = x;
    r[2] = kCardCenterY;
    const int dx = PickRandom(16);
    r[3] = NegatedOnRoll(dx);
    r[4] = PickRandom(8) + 4;
    r[5] = PickRandom(5) + 2;
    // The offset of 2 passes over the stone and the sheet at entries 0 and 1, landing on the cells
    // cut from that sheet, which hold entries 2 to 7.
    r[6] = PickRandom(15) + 5;
}

// Debris is seen up to age 30 and then neither drawn nor moved.
void DrawDebris304(const CSpell& s, int32_t* r, int f) {
    if (r[0] > 30) return;
    // Strength is 725 at age 1, drops below 255 at age 20 and is exactly 0 at age 30, where the
    // early return takes over.
    BlendAdd(750 - 25 * r[0]);
    SpinDraw(s, r[1], r[2], r[6] / 10.0, 0.1 * f, r[5]);
    r[0] += 1;
    r[1] += r[3];
    r[2] -= r[4];
    // Upward speed drops by 1 a frame, which makes an arc: a piece starting at 6 climbs 6, 5, 4,
    // 3, 2 and 1 pixels, 21 in all, then falls faster and faster.
    r[4] -= 1;
}

// The eight rings on the card: each fades at its own rate and turns from its own angle.
struct Ring304 {
    // Strength lost each frame from a start of 400: a fade of 20 lasts 20 frames, one of 25 lasts
    // 16.
    int fade;
    int degrees;
    double turn;  // radians a frame, times the frame number
};
constexpr Ring304 kRings304[] = {{20, 120, 0.01},  {25, 300, -0.01}, {22, 180, 0.014}, {30, 40, -0.018},
                                 {20, 190, -0.01}, {25, 260, -0.01}, {22, 90, 0.014},  {30, 320, 0.01}};

// Expects f to be 50 or later, as the caller ensures, because every strength and scale here is
// counted from that impact frame.
void DrawImpact304(const CSpell& s, int x, int f) {
    const int d = f - 50;
    if (d < 10) {
        BlendAdd(255 - 15 * d);
        SpinDraw(s, x, kCardCenterY, d + 0.2, 0.0, 1);
        SpinDraw(s, x, kCardCenterY, d + 1.2, -2.0, 1);
        BlendAdd(255 - 15 * d);
        // Entry 8 spreads 3.5 times as fast as entry 1, reaching scale 31.7 on the tenth and last
        // frame of this block. Both stop at strength 120 instead of fading out fully.
        SpinDraw(s, x, kCardCenterY, 3.5 * d + 0.2, 0.0, 8);
        SpinDraw(s, x, kCardCenterY, 3.5 * d + 1.2, -2.0, 8);
    }
    for (const Ring304& ring : kRings304) {
        BlendAdd(400 - ring.fade * d);
        // The turn is multiplied by the battle-effect frame f, not by d, so at impact the first
        // ring already stands 0.5 radians past its 120 degrees.
        SpinDraw(s, x, kCardCenterY, 1.0, DegreeAngle(ring.degrees) + ring.turn * f, 9);
    }
    DrawScreenFlash(s, kBlendAdd, 100 - 10 * d, ScreenLayer::white, 1);
}

}  // namespace

template <>
int CSpellOf<304>::Update(int f) {
    constexpr SoundCue kCues304[] = {{30, 0}, {30, 1}, {50, 2}, {50, 3}};
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 49)) {
        // The stone drops 24 pixels a frame, from -134 above the screen at frame 30 to 322 at
        // frame 49; the impact takes over on the next frame.
        const int y = 24 * (f - 30) - 134;
        BlendAdd(255);
        SpinDraw(*this, x, y, 1.4, 0.0, 0);
        // A second, larger and fainter pass puts a halo around the stone.
        BlendAdd(100);
        SpinDraw(*this, x, y, 1.9, 0.0, 0);
    }
    const RecordPool debris(*this, 0, kDebrisStride304, kDebris304);
    // All 30 pieces are spawned at once on impact, ahead of the drawing pass, so they show on the
    // same frame as the rings and flash.
    if (f == 50) {
        for (int i = 0; i < kDebris304; ++i) SpawnDebris304(debris.At(i), x);
    }
    debris.ForEachLive([&](int, int32_t* r) { DrawDebris304(*this, r, f); });
    if (FromFrame(f, 50)) DrawImpact304(*this, x, f);
    return EndSpellFrame(*this, f, kCues304, lastFrame);
}

// ---- The rows ----

std::span<const SkillRow> Skills301To304() {
    // Static storage keeps the rows alive after the return, which the span needs because it only
    // points at them. Graph order matters too: the Update methods draw by entry number, and a
    // strip takes one entry per cell, which puts 304's last two images at 8 and 9.
    static constexpr SkillRow kRows[] = {
        {.id = 301,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 85,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 99999,
                    .element = kElementMystic,
                    .gaugeAfter = 4000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell301_Graph0.png", "img/Spell_Spell81_Graph3.png"},
                 .sounds = {"wav/warp00.wav", "wav/power05.wav", "wav/warp01.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<301>>},
        {.id = 302,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 165,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .gaugeAfter = 1000},
         .lastFrame = 76,
         // Graph 0 is loaded with the rest but never drawn.
         .art = {.graphs = {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell46_Graph1.png",
                            "img/Spell_Spell46_Graph0.png", "img/Spell_Spell3_Graph13.png"},
                 .sounds = {"wav/tm2_metalhit001.wav", "wav/tm2_slash003.wav"}},
         .make = MakeSkill<CSpellOf<302>>},
        {.id = 303,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 999999,
                    .gaugeAfter = 3000},
         .lastFrame = 70,
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell46_Graph1.png",
                            "img/Spell_Spell3_Graph13.png"},
                 .sounds = {"wav/tm2_metalhit001.wav", "wav/tm2_slash003.wav", "wav/Kestrune-マジカル14.wav"}},
         .make = MakeSkill<CSpellOf<303>>},
        {.id = 304,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 150,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 999999,
                    .element = kElementNature,
                    .gaugeAfter = 3800},
         .lastFrame = 80,
         .art = {.graphs = {"img/Spell_Spell304_Graph0.png", "img/Spell_Spell304_Graph1.png",
                            SpellStrip{.source = 1, .x = 0, .y = 0, .width = 100, .height = 100, .count = 6,
                                       .dx = 100, .dy = 0},
                            "img/Spell_Spell0_Graph0.png", "img/Spell_Spell9_Graph5.png"},
                 .sounds = {"wav/warp02.wav", "wav/warp01.wav", "wav/tm2_bom001.wav", "wav/crash20_c.wav"}},
         .make = MakeSkill<CSpellOf<304>>},
    };
    return kRows;
}
