// Skills 348 to 352 and 358 to 362: a dark vortex that slows the front row, bursts flaring along the
// screen's edges, a glow pressing down on turning warped images, a three-stroke flash on one card (which
// 358 plays too), a rally that fills every other enemy's gauge, a fire burst of fireballs and sparks, and
// the beam family whose casters quicken themselves on their last frame.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// ---- 348: a dark vortex turns in the middle of the screen and throws out dark motes ----

namespace {

constexpr int kMoteBase348 = 100;
constexpr int kMoteCount348 = 300;

void SpawnMote348(CSpell& s) {
    int32_t* r = RecordPool(s, kMoteBase348, kSparkStride, kMoteCount348).SpawnLowestFree();
    SpawnSpark(s, r, 320, 240, 30, 5, 20, 15, 2);
}

// The vortex grows and turns both ways; from frame 90 it fades.
void DrawVortex348(const CSpell& s, int f) {
    const int e = f - 30;
    const bool fading = f >= 90;
    BlendAdd(fading ? 100 - 5 * (f - 90) : 100);
    SpinDraw(s, 320, 240, 0.8 + 0.01 * e, 0.1 * f, 1);
    SpinDraw(s, 320, 240, 1 + 0.04 * e, -0.1 * f, 1);
    if (fading) {
        BlendAdd(255 - 12 * (f - 90));
    } else {
        BlendAlpha(10 * e);
    }
    SpinDraw(s, 320, 240, 1 + 0.02 * e, 0.1 * f, 0);
    BlendAdd(fading ? 255 - 12 * (f - 90) : 10 * e);
    SpinDraw(s, 320, 240, 1 + 0.04 * e, -0.1 * f, 0);
    SetBlendMode(kBlendSubtract, fading ? 200 - 10 * (f - 90) : 200);
    SpinDraw(s, 320, 240, 0.1 + 0.025 * e, 0.0, 2);
}

}  // namespace

template <>
int CSpellOf<348>::Update(int f) {
    constexpr SoundCue kCues348[] = {{30, 0}, {30, 1}};
    DrawVeil(*this, f, 110);
    if (FromFrame(f, 30)) DrawVortex348(*this, f);
    if (InWindow(f, 30, 90)) {
        SpawnMote348(*this);
        SpawnMote348(*this);
    }
    DrawSparkPool(*this, kMoteBase348, kMoteCount348, 2,
                  {.alphaBase = 500, .divisor = 100.0, .offset = 0.15, .ageLimit = 0, .subtract = true});
    PlayCues(*this, f, kCues348);
    if (EveryNth(f, 30, 90, 5)) PlayCue(*this, 2);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 349: bursts flare up along the top and bottom edges of the screen ----

namespace {

// Bursts: age, x, y, angle in degrees, burst x, burst y. Even records sit on the top edge, odd ones on
// the bottom edge.
constexpr int kBurstStride349 = 6;
constexpr int kBurstCount349 = 100;

void SpawnBurst349(CSpell& s) {
    const RecordPool bursts(s, 0, kBurstStride349, kBurstCount349);
    const int i = FirstFreeRecord(s, 0, kBurstStride349, kBurstCount349);
    int32_t* r = bursts.At(i);
    if (r == nullptr) return;
    const bool top = i % 2 == 0;
    r[0] = 1;
    r[1] = PickRandom(640);
    r[2] = top ? 0 : 480;
    r[3] = PickRandom(66) - 33;
    r[4] = r[1] + 40 - PickRandom(80);
    const int drop = PickRandom(80);
    r[5] = (top ? 40 : 400) - drop;
}

void DrawBursts349(CSpell& s, int f) {
    RecordPool(s, 0, kBurstStride349, kBurstCount349).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        BlendAdd(2600 - 20 * f);
        SpinDraw(s, r[1], r[2], age <= 10 ? 0.3 * age : 3.0, DegreeAngle(r[3]), 0);
        if (age <= 15) DrawHitBurst(s, r[4], r[5], age, 1, 2);
        ++r[0];
    });
}

}  // namespace

template <>
int CSpellOf<349>::Update(int f) {
    DrawVeil(*this, f, 120);
    const bool bursting = EveryNth(f, 30, 100, 2);
    if (bursting) SpawnBurst349(*this);
    DrawBursts349(*this, f);
    if (bursting) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
        PlayCue(*this, 2);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 350: a glow presses down from above the screen onto rings and nine turning warped images ----

namespace {

// Pressing images: age, centre y, base size (the fourth cell is unused).
constexpr int kPressStride350 = 4;
constexpr int kPressCount350 = 20;

struct PressStart {
    int centreY;
    int size;
};
// The image started on frame 50 + 2k.
constexpr PressStart kPressStarts350[] = {{260, 14}, {250, 12}, {220, 20}, {200, 16}, {180, 18},
                                          {150, 20}, {140, 16}, {132, 14}, {160, 12}};

void StartPress350(CSpell& s, int f) {
    if (!EveryNth(f, 50, 66, 2)) return;
    int32_t* r = RecordPool(s, 0, kPressStride350, kPressCount350).At((f - 50) / 2);
    if (r == nullptr) return;
    const PressStart& p = kPressStarts350[(f - 50) / 2];
    r[0] = 1;
    r[1] = p.centreY;
    r[2] = p.size;
}

// Each image is a square of half side 100 turned back by 0.3 a frame and squashed three times flatter
// than it is wide; the scale is the size over 10 and over 30 as real numbers.
void DrawPresses350(CSpell& s) {
    RecordPool(s, 0, kPressStride350, kPressCount350).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        const int size = 3 * age + r[2];
        DrawWarpedQuadBlended(s, 100.0f, 320.0f, static_cast<float>(r[1]), static_cast<float>(-age * 0.3),
                              static_cast<float>(size) / 10.0f, static_cast<float>(size) / 30.0f, 0,
                              kBlendAdd, 255 - 12 * age);
        ++r[0];
    });
}

}  // namespace

template <>
int CSpellOf<350>::Update(int f) {
    constexpr SoundCue kCues350[] = {{30, 0}, {30, 6}, {50, 1}, {50, 2}, {50, 3}, {50, 4}, {50, 5}};
    DrawVeil(*this, f, 80);
    if (InWindow(f, 30, 49)) {
        BlendAdd(128);
        SpinDraw(*this, 320, -160, 6 + 0.3 * (f - 30), 0.0, 1);
    }
    if (FromFrame(f, 50)) {
        const int e = f - 50;
        BlendAdd(255 - 5 * e);
        SpinDraw(*this, 320, 260, 15 - 0.3 * e, -1.5700000000000003, 2);
        SpinDraw(*this, 320, 260, 3 + 3 * e, 0.0, 3);
        SpinDraw(*this, 320, 260, 10 + 0.3 * e, 0.0, 3);
    }
    StartPress350(*this, f);
    DrawPresses350(*this);
    if (FromFrame(f, 50)) DrawScreenFlash(*this, kBlendAdd, 528 - 8 * f, ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues350, lastFrame);
}

// ---- 351 (and 358): three strokes flash across one member's card ----

namespace {

constexpr int kSparkCount351 = 300;

}  // namespace

template <>
int CSpellOf<351>::Update(int f) {
    constexpr SoundCue kCues351[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};
    DrawVeil(*this, f, 50);
    const int x = TargetCardX(*this);
    if (FromFrame(f, 30)) {
        const int e = f - 30;
        BlendAdd(400 - 10 * e);
        SpinDraw(*this, x, kCardCenterY, 1.0, DegreeAngle(-135), 0);
        BlendAdd(400 - 15 * e);
        SpinDraw(*this, x, kCardCenterY, 1.0, DegreeAngle(-96), 1);
        BlendAdd(400 - 12 * e);
        SpinDraw(*this, x, kCardCenterY, 1.0, DegreeAngle(-70), 0);
        BlendAdd(400 - 15 * e);
        SpinDraw(*this, x, kCardCenterY, 0.6 + 0.06 * e, 0.0, 4);
    }
    // Sixty sparks into the fixed records 60 to 119; the frame run twice throws them again there.
    if (f == 30) SpawnSparkBurst(*this, 0, kSparkCount351, 60, 60, x, kCardCenterY, 24, 5);
    DrawSparks(*this, 0, kSparkCount351, 3);
    if (FromFrame(f, 30)) DrawScreenFlash(*this, kBlendAdd, 340 - 8 * f, ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues351, lastFrame);
}

// ---- 352: rings turn over the enemies and every other enemy's gauge fills ----

namespace {

// The blend of a ring that starts on frame `first`: it brightens until frame 80, then fades.
int RingBlend352(int f, int first) {
    return f < 80 ? 8 * (f - first) : 240 - 12 * (f - 80);
}

void DrawShrinkingRing352(const CSpell& s, int f, int first) {
    BlendAdd(RingBlend352(f, first));
    // Past scale 0 the ring grows again with a negative scale, shown turned half a turn.
    SpinDraw(s, 320, 180, 3 - 0.1 * (f - first), -0.12 * f, 1);
}

}  // namespace

template <>
int CSpellOf<352>::Update(int f) {
    constexpr SoundCue kCues352[] = {{30, 0}, {30, 1}, {40, 1}, {50, 1}, {60, 1}, {70, 1}, {80, 1}};
    DrawVeil(*this, f, 90);
    if (FromFrame(f, 30)) {
        BlendAdd(RingBlend352(f, 30));
        SpinDraw(*this, 320, 180, 1.0, 0.12 * f, 0);
        DrawShrinkingRing352(*this, f, 30);
    }
    if (FromFrame(f, 40)) DrawShrinkingRing352(*this, f, 40);
    if (FromFrame(f, 50)) DrawShrinkingRing352(*this, f, 50);
    PlayCues(*this, f, kCues352);
    // On the last frame every enemy but the caster is ready to act.
    if (f == lastFrame) ReadyOtherEnemies(*this);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 359: a red glow, spinning rings and ten fireballs that burst into sparks ----

namespace {

// Fireballs: age, x, y, direction in degrees, speed. Sparks: the seven-cell spark records 10 to 259 of a
// table from work[0], that is 250 records from work[70]. Rings: age, angle (used as radians as stored).
constexpr int kFireStride359 = 5;
constexpr int kFireCount359 = 10;
constexpr int kSparkBase359 = 70;
constexpr int kSparkCount359 = 250;
constexpr int kRingBase359 = 5000;
constexpr int kRingCount359 = 50;

void DrawRedGlow359(const CSpell& s, int f) {
    SetDrawTint(255, 0, 0);
    if (FromFrame(f, 30)) DrawScreenFlash(s, kBlendAdd, VeilAlpha(f, 90), ScreenLayer::gray, 1);
    BlendNone();
    SetDrawTint(255, 255, 255);
}

void DrawRings359(CSpell& s, int f) {
    const RecordPool rings(s, kRingBase359, 2, kRingCount359);
    if (EveryNth(f, 30, 80, 2)) {
        int32_t* r = rings.At((f - 30) / 2);
        if (r != nullptr) {
            r[0] = 1;
            r[1] = PickRandom(359);
        }
    }
    rings.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 40) return;
        BlendAdd(100);
        SpinDraw(s, 320, 240, 0.5 * r[0], static_cast<double>(r[1]), 0);
        ++r[0];
    });
}

void LaunchFireball359(CSpell& s) {
    int32_t* r = RecordPool(s, 0, kFireStride359, kFireCount359).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = 320;
    r[2] = 240;
    r[3] = PickRandom(359);
    r[4] = PickRandom(16) + 10;
}

// A fireball flies for nine frames, then bursts where it stopped; the frame after its burst begins it
// throws fifty sparks into the first free spark records.
void DrawFireball359(CSpell& s, int32_t* r) {
    const int age = r[0];
    if (age < 10) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 2.0, 0.0, 1);
        SpinDraw(s, r[1], r[2], 2.0, 0.0, 1);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
        return;
    }
    const int a = age - 10;
    BlendAdd(120 - 2 * age);
    SpinDraw(s, r[1], r[2], 2 + 0.2 * a, 0.0, 1);
    BlendAdd(130 - 3 * age);
    SpinDraw(s, r[1], r[2], 1 + 0.7 * a, 0.0, 2);
    BlendAdd(100);
    SpinDraw(s, r[1], r[2], 1 + 2.5 * a, 0.0, 2);
    SpinDraw(s, r[1], r[2], 0.5 + a, 0.0, 3);
    ++r[0];
    if (r[0] == 11) SpawnSparks(s, kSparkBase359, kSparkCount359, 50, r[1], r[2], 16, 6, 20, 15);
}

}  // namespace

template <>
int CSpellOf<359>::Update(int f) {
    constexpr SoundCue kCues359[] = {{30, 0}, {30, 1}, {30, 2}, {30, 5}};
    DrawRedGlow359(*this, f);
    DrawRings359(*this, f);
    const bool launching = EveryNth(f, 30, 59, 3);
    if (launching) LaunchFireball359(*this);
    RecordPool(*this, 0, kFireStride359, kFireCount359).ForEachLive([&](int, int32_t* r) {
        DrawFireball359(*this, r);
    });
    DrawSparkPool(*this, kSparkBase359, kSparkCount359, 1,
                  {.alphaBase = 500, .divisor = 100.0, .offset = 0.25, .ageLimit = 0});
    PlayCues(*this, f, kCues359);
    if (launching) {
        PlayCue(*this, 3);
        PlayCue(*this, 4);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 360 to 362: beams streak over the party and the caster quickens ----

namespace {

// Beams: age, offset x, offset y, angle in degrees. A beam lives twenty frames of age.
constexpr int kBeamStride = 4;
constexpr int kBeamCount = 20;
constexpr int kBeamCounterCell = 9999;

// The flash of a young beam (add flashBase - flashRate age), the streaking beam's scale (graph 0) and the
// strike from age 4 (a = age - 4): two counter-turning rings of graph 2 at s1 + s2 a and 0.6 + s3 a turned
// by r a, then add 255 - b a and the slash along the beam (graph 1 at 2 + s4 a) with the cross of graph 3
// at 1 + s5 a, or for the single target one slash across it (graph 1 at 1 + 0.6 a).
struct BeamLook {
    int flashBase, flashRate;
    double beamScale;
    double s1, s2, r, s3;
    int b;
    bool acrossOnly;
    double s4, s5;
};

constexpr BeamLook kBeams360 = {.flashBase = 100,
                                .flashRate = 20,
                                .beamScale = 2.0,
                                .s1 = 0.8,
                                .s2 = 0.07,
                                .r = 0.1,
                                .s3 = 0.1,
                                .b = 20,
                                .acrossOnly = false,
                                .s4 = 1.6,
                                .s5 = 0.6};
constexpr BeamLook kBeams362 = {.flashBase = 100,
                                .flashRate = 20,
                                .beamScale = 2.0,
                                .s1 = 0.5,
                                .s2 = 0.04,
                                .r = 0.03,
                                .s3 = 0.06,
                                .b = 16,
                                .acrossOnly = false,
                                .s4 = 1.4,
                                .s5 = 0.9};
constexpr BeamLook kBeams361 = {.flashBase = 150,
                                .flashRate = 30,
                                .beamScale = 1.0,
                                .s1 = 0.8,
                                .s2 = 0.07,
                                .r = 0.1,
                                .s3 = 0.1,
                                .b = 20,
                                .acrossOnly = true,
                                .s4 = 0.6,
                                .s5 = 0.0};

// A beam's offsets: a size, then its sign, for x and then y.
void AimBeam(int32_t* r, int reach) {
    const int dx = PickRandom(reach);
    r[1] = NegatedOnRoll(dx);
    const int dy = PickRandom(reach);
    r[2] = NegatedOnRoll(dy);
}

// 360 and 362: the next beam record, even records aimed right, odd ones left.
void FireRowBeam(CSpell& s) {
    int32_t& counter = s.work[kBeamCounterCell];
    const int n = counter;
    int32_t* r = RecordPool(s, 0, kBeamStride, kBeamCount).At(n);
    if (r != nullptr) {
        r[0] = 1;
        AimBeam(r, 100);
        r[3] = PickRandom(40) - 20 + 180 * (n % 2);
    }
    ++counter;
}

// 361: beam record k, aimed anywhere.
void FireCardBeam(CSpell& s, int k) {
    int32_t* r = RecordPool(s, 0, kBeamStride, kBeamCount).At(k);
    if (r == nullptr) return;
    r[0] = 1;
    AimBeam(r, 70);
    r[3] = PickRandom(360);
}

// One beam of age 1 to 20 from its origin (x + offset x, 406 + offset y): a flash while young, the beam
// running along its angle 100 px a frame (crossing the origin at age 6), and from age 4 the strike.
void DrawBeam(const CSpell& s, int32_t* r, int x, const BeamLook& look) {
    const int age = r[0];
    const double theta = DegreeAngle(r[3]);
    const int ox = x + r[1];
    const int oy = kCardCenterY + r[2];
    if (age <= 5) DrawScreenFlash(s, kBlendAdd, look.flashBase - look.flashRate * age, ScreenLayer::white, 1);
    if (age <= 12) {
        BlendAdd(255);
        const int bx = ox + static_cast<int>(std::cos(theta) * (age - 6) * 100);
        const int by = oy + static_cast<int>(std::sin(theta) * (age - 6) * 100);
        SpinDraw(s, bx, by, look.beamScale, theta, 0);
    }
    if (age >= 4) {
        const int a = age - 4;
        BlendAdd(600 - 48 * a);
        SpinDraw(s, ox, oy, look.s1 + look.s2 * a, look.r * a, 2);
        SpinDraw(s, ox, oy, 0.6 + look.s3 * a, -look.r * a, 2);
        BlendAdd(255 - look.b * a);
        if (look.acrossOnly) {
            SpinDraw(s, ox, oy, 1 + look.s4 * a, theta + 1.57, 1);
        } else {
            SpinDraw(s, ox, oy, 2 + look.s4 * a, theta, 1);
            SpinDraw(s, ox, oy, 1 + look.s5 * a, theta + 1.57, 3);
        }
    }
}

void DrawBeams(CSpell& s, int x, const BeamLook& look) {
    RecordPool(s, 0, kBeamStride, kBeamCount).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 20) return;
        DrawBeam(s, r, x, look);
        ++r[0];
    });
}

void PlayBeamCues(const CSpell& s, int count) {
    for (int i = 0; i < count; ++i) PlayCue(s, i);
}

// 360 and 362: twelve beams over the middle of the party row, one every third frame from 30.
int UpdateRowBeams(CSpell& s, int f, const BeamLook& look, int cues) {
    DrawVeil(s, f, 80);
    const bool firing = EveryNth(f, 30, 63, 3);
    if (firing) FireRowBeam(s);
    DrawBeams(s, 320, look);
    if (firing) PlayBeamCues(s, cues);
    BlendNone();
    return LastFrame(f, s.lastFrame);
}

}  // namespace

template <>
int CSpellOf<360>::Update(int f) {
    const int done = UpdateRowBeams(*this, f, kBeams360, 4);
    if (done == 1) RaiseEnemyBuff(*this, SpellActorSlot(*this), BuffIndex::spd, 30);
    return done;
}

template <>
int CSpellOf<361>::Update(int f) {
    DrawVeil(*this, f, 80);
    const bool firing = EveryNth(f, 30, 70, 4);
    if (firing) FireCardBeam(*this, (f - 30) / 4);
    DrawBeams(*this, TargetCardX(*this), kBeams361);
    if (firing) PlayBeamCues(*this, 4);
    BlendNone();
    const int done = LastFrame(f, lastFrame);
    if (done == 1) RaiseEnemyBuff(*this, SpellActorSlot(*this), BuffIndex::spd, 30);
    return done;
}

// 362 sets the caster's speed modifier to 200 outright, past the cap the after-effects keep.
template <>
int CSpellOf<362>::Update(int f) {
    const int done = UpdateRowBeams(*this, f, kBeams362, 5);
    if (done == 1) SetEnemyBuff(*this, SpellActorSlot(*this), BuffIndex::spd, 200);
    return done;
}

// ---- The table ----

namespace {

// 351's flash, which 358 plays through its own row; graph 2 is loaded but never drawn.
constexpr SpellArt kArt351 = {
    .graphs = {"img/Spell_Spell351_Graph0.png", "img/Spell_Spell351_Graph1.png",
               "img/Spell_Spell48_Graph0.png", "img/Spell_Spell44_Graph1.png",
               "img/Spell_Spell56_Graph0.png"},
    .sounds = {"wav/mizu10_b.wav", "wav/hit_p09.wav", "wav/don06.wav", "wav/noise18.wav"}};

}  // namespace

std::span<const SkillRow> Skills348To352And358To362() {
    static constexpr SkillRow kRows[] = {
        {.id = 348,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, 0, -50},
                    .element = kElementMystic,
                    .gaugeAfter = 2000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell12_Graph0.png", "img/Spell_Spell83_Graph3.png",
                            "img/Spell_Spell3_Graph4.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/noise15.wav", "wav/power26.wav"}},
         .make = MakeSkill<CSpellOf<348>>},
        {.id = 349,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 125,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 99999999,
                    .element = kElementNature,
                    .gaugeAfter = 1000},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell141_Graph0.png", "img/Spell_Spell6_Graph2.png",
                            "img/Spell_Spell141_Graph2.png"},
                 .sounds = {"wav/eco00.wav", "wav/fm001.wav", "wav/fm000.wav"}},
         .make = MakeSkill<CSpellOf<349>>},
        {.id = 350,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 80,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 99999999,
                    .element = kElementNature,
                    .gaugeAfter = 1000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell33_Graph3.png", "img/Spell_Spell44_Graph1.png",
                            "img/Spell_Spell346_Graph2.png", "img/Spell_Spell26_Graph1.png"},
                 .sounds = {"wav/swing04.wav", "wav/eco00.wav", "wav/warp02.wav", "wav/warp01.wav",
                            "wav/バン.wav", "wav/tm2_slash003.wav", "wav/tm2_sonic005.wav"}},
         .make = MakeSkill<CSpellOf<350>>},
        {.id = 351,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 120,
                    .hitValue = 99999,
                    .hasAfterEffects = 1,
                    .paralysis = 50,
                    .element = kElementWind,
                    .gaugeAfter = 5000},
         .lastFrame = 60,
         .art = kArt351,
         .make = MakeSkill<CSpellOf<351>>},
        {.id = 352,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 25, 0, 25},
                    .gaugeAfter = 1000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell47_Graph3.png", "img/Spell_Spell5_Graph1.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/power37.wav"}},
         .make = MakeSkill<CSpellOf<352>>},
        // It leaves its caster past the acting line, ready to strike again at once.
        {.id = 358,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementWind,
                    .gaugeAfter = 10200},
         .lastFrame = 60,
         .art = kArt351,
         .make = MakeSkill<CSpellOf<351>>},
        {.id = 359,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 110,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 9999999,
                    .element = kElementHeat,
                    .gaugeAfter = 2000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell21_Graph0.png",
                            "img/Spell_Spell0_Graph0.png", "img/Spell_Spell144_Graph1.png"},
                 .sounds = {"wav/Kestrune-属性-闇01.wav", "wav/Kestrune-属性-炎01.wav",
                            "wav/Kestrune-属性-炎08.wav", "wav/hit_p09.wav", "wav/warp02.wav",
                            "wav/fire02.wav"}},
         .make = MakeSkill<CSpellOf<359>>},
        // Graph 4 is loaded but never drawn.
        {.id = 360,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 120,
                    .attackScale = 100,
                    .damageScale = 120,
                    .hitValue = 9999999,
                    .gaugeAfter = 3000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell360_Graph0.png", "img/Spell_Spell10_Graph1.png",
                            "img/Spell_Spell46_Graph0.png", "img/Spell_Spell25_Graph1.png",
                            "img/Spell_Spell74_Graph4.png"},
                 .sounds = {"wav/tm2_sonic001.wav", "wav/tm2_laser002.wav", "wav/tm2_laser000.wav",
                            "wav/tm2_metalhit001.wav"}},
         .make = MakeSkill<CSpellOf<360>>},
        {.id = 361,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 120,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 9999999,
                    .gaugeAfter = 4500},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell360_Graph0.png", "img/Spell_Spell25_Graph1.png",
                            "img/Spell_Spell46_Graph0.png"},
                 .sounds = {"wav/tm2_sonic001.wav", "wav/tm2_laser002.wav", "wav/tm2_laser000.wav",
                            "wav/tm2_metalhit001.wav"}},
         .make = MakeSkill<CSpellOf<361>>},
        // Graph 4 is loaded but never drawn.
        {.id = 362,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 120,
                    .attackScale = 100,
                    .damageScale = 120,
                    .hitValue = 9999999,
                    .gaugeAfter = 5000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell362_Graph0.png", "img/Spell_Spell29_Graph1.png",
                            "img/Spell_Spell69_Graph2.png", "img/Spell_Spell11_Graph5.png",
                            "img/Spell_Spell74_Graph4.png"},
                 .sounds = {"wav/tm2_sonic001.wav", "wav/tm2_laser002.wav", "wav/tm2_laser000.wav",
                            "wav/tm2_metalhit001.wav", "wav/tm2_slash003.wav"}},
         .make = MakeSkill<CSpellOf<362>>},
    };
    return kRows;
}
