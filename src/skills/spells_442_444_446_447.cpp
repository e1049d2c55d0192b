// Skills 442, 444, 446 and 447 of the last lord, which strike the whole front row: a rain of comets, a
// storm of blade slashes, a dark vortex, and a storm of magic drawing motes in before it bursts. None of
// them touches the battle itself: damage, paralysis and lowered modifiers come after the animation.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

namespace {

constexpr double kUpright = 1.5700000000000003;  // 90 degrees at 3.14 / 180

}  // namespace

// ---- 442: comets fall one every four frames, each throwing sparks and embers as it strikes ----

namespace {

// Comets: age, x, y. Sparks and embers: age, x, y, dx, dy, strength, fade.
constexpr int kCometStride442 = 3;
constexpr int kCometCount442 = 20;
constexpr int kSparkBase442 = 100;
constexpr int kSparkCount442 = 250;
constexpr int kEmberBase442 = 2000;
constexpr int kEmberCount442 = 500;
constexpr int kFleckStride442 = 7;

bool CometFrame442(int f) {
    return InWindow(f, 30, 90) && f % 4 == 0;
}

void SpawnComet442(CSpell& s) {
    int32_t* r = RecordPool(s, 0, kCometStride442, kCometCount442).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = 40 + PickRandom(560);
    r[2] = -160;
}

void SpawnSpark442(CSpell& s, int x, int y) {
    int32_t* r = RecordPool(s, kSparkBase442, kFleckStride442, kSparkCount442).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    r[3] = PickRandom(20) - 10;
    r[4] = 18 + PickRandom(18);
    r[5] = 255;
    r[6] = 6 + PickRandom(6);
}

void SpawnEmber442(CSpell& s, int x, int y) {
    int32_t* r = RecordPool(s, kEmberBase442, kFleckStride442, kEmberCount442).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = x + 24 - PickRandom(48);
    r[2] = y;
    r[3] = 0;
    r[4] = 15 + PickRandom(45);
    r[5] = 255;
    r[6] = 8 + PickRandom(8);
}

// The head grows where it appeared above the screen, the beam fades by age 10, the bolt falls 120 px a
// frame; on its first frame the comet throws six sparks and eighteen embers.
void DrawComets442(CSpell& s) {
    RecordPool(s, 0, kCometStride442, kCometCount442).ForEachLive([&](int, int32_t* r) {
        BlendAdd(600 - 48 * r[0]);
        SpinDraw(s, r[1], r[2], 0.5 + 0.6 * r[0], 0, 3);
        BlendAdd(600 - 60 * r[0]);
        SpinDraw(s, r[1], 240, 8 - 0.8 * r[0], kUpright, 5);
        BlendAdd(255);
        SpinDraw(s, r[1], r[2] + 120 * r[0], 3.2, kUpright, 2);
        ++r[0];
        if (r[0] != 2) return;
        for (int k = 0; k < 6; ++k) SpawnSpark442(s, r[1], r[2]);
        for (int k = 0; k < 18; ++k) SpawnEmber442(s, r[1], r[2]);
    });
}

// Sparks and embers burn down by their fade each frame; once spent (strength 1 or less) they stay dark.
template <typename Draw>
void DrawFlecks442(CSpell& s, int base, int count, Draw draw) {
    RecordPool(s, base, kFleckStride442, count).ForEachLive([&](int, int32_t* r) {
        if (r[5] <= 1) return;
        BlendAdd(r[5]);
        draw(r);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
        r[5] -= r[6];
    });
}

}  // namespace

template <>
int CSpellOf<442>::Update(int f) {
    DrawVeil(*this, f, 95);
    if (CometFrame442(f)) SpawnComet442(*this);
    DrawComets442(*this);
    DrawFlecks442(*this, kSparkBase442, kSparkCount442,
                  [&](const int32_t* r) { SpinDraw(*this, r[1], r[2], 2, 0.1 * r[0], 1); });
    DrawFlecks442(*this, kEmberBase442, kEmberCount442, [&](const int32_t* r) {
        SpinDraw(*this, r[1], r[2], 0.6, 0, 4);
        SpinDraw(*this, r[1], r[2], 0.6, 0, 4);
    });
    if (CometFrame442(f)) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
        PlayCue(*this, 2);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 444: forty-one slashes across the screen, one a frame, under a fading white flash ----

namespace {

// Slashes: age, x, y, angle in degrees; record f - 30 is cut on frame f.
constexpr int kSlashStride444 = 4;
constexpr int kSlashCount444 = 41;

void CutSlash444(CSpell& s, int f) {
    int32_t* r = RecordPool(s, 0, kSlashStride444, kSlashCount444).At(f - 30);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = PickRandom(640);
    r[2] = PickRandom(480);
    r[3] = PickRandom(359);
}

// Each slash shows for sixteen frames, shrinking; older ones are neither drawn nor aged.
void DrawSlashes444(CSpell& s) {
    RecordPool(s, 0, kSlashStride444, kSlashCount444).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 16) return;
        BlendAdd(1000 - 80 * r[0]);
        SpinDraw(s, r[1], r[2], 2 - 0.1 * r[0], DegreeAngle(r[3]), 0);
        ++r[0];
    });
}

}  // namespace

template <>
int CSpellOf<444>::Update(int f) {
    DrawVeil(*this, f, 80);
    if (InWindow(f, 30, 70)) CutSlash444(*this, f);
    DrawSlashes444(*this);
    if (InWindow(f, 30, 60)) WhiteFlash(*this, 255 - 8 * (f - 30));
    if (f == 30) PlayCue(*this, 0);
    if (EveryNth(f, 30, 70, 2)) {
        PlayCue(*this, 1);
        PlayCue(*this, 2);
        PlayCue(*this, 3);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 446: a dark vortex turning both ways over a growing dark core that sheds motes ----

namespace {

// Motes: spark records (age, x, y, dx, dy, growth, fade) from work[100], never freed.
constexpr int kMoteBase446 = 100;
constexpr int kMoteCount446 = 300;
constexpr SparkLook kMoteLook446 = {.alphaBase = 500, .divisor = 100.0, .offset = 0.15, .ageLimit = 0,
                                    .subtract = true};

// The vortex's swirls and core, every one centred on the screen, fading from frame 90.
void DrawVortex446(const CSpell& s, int f) {
    const int k = f - 30;
    const bool late = f >= 90;
    BlendAdd(late ? 100 - 5 * (f - 90) : 100);
    SpinDraw(s, 320, 240, 0.8 + 0.01 * k, 0.1 * f, 1);
    SpinDraw(s, 320, 240, 1 + 0.04 * k, -0.1 * f, 1);
    if (late) {
        BlendAdd(255 - 12 * (f - 90));
    } else {
        BlendAlpha(10 * k);
    }
    SpinDraw(s, 320, 240, 1 + 0.02 * k, 0.1 * f, 0);
    BlendAdd(late ? 255 - 12 * (f - 90) : 10 * k);
    SpinDraw(s, 320, 240, 1 + 0.04 * k, -0.1 * f, 0);
    SetBlendMode(3, late ? 200 - 10 * (f - 90) : 200);
    SpinDraw(s, 320, 240, 0.1 + 0.025 * k, 0, 2);
}

void ShedMote446(CSpell& s) {
    int32_t* r = RecordPool(s, kMoteBase446, kSparkStride, kMoteCount446).SpawnLowestFree();
    SpawnSpark(s, r, 320, 240, 30, 5, 20, 15, 2);
}

}  // namespace

template <>
int CSpellOf<446>::Update(int f) {
    DrawVeil(*this, f, 110);
    if (FromFrame(f, 30)) DrawVortex446(*this, f);
    if (InWindow(f, 30, 90)) {
        ShedMote446(*this);
        ShedMote446(*this);
    }
    DrawSparkPool(*this, kMoteBase446, kMoteCount446, 2, kMoteLook446);
    if (f == 30) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
    }
    if (EveryNth(f, 30, 90, 5)) PlayCue(*this, 2);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 447: motes drawn in towards a swelling core, then a shock and a burst outwards ----

namespace {

// Inflow: age, x, y, dx, dy, angle in degrees; records 10 (f - 30) .. + 9 on frames 30..50.
// Burst: age, x, y, dx, dy, growth, fade; records 20 (f - 80) .. + 19 on frames 80..100.
constexpr int kInflowStride447 = 6;
constexpr int kInflowCount447 = 210;
constexpr int kBurstBase447 = 3000;
constexpr int kBurstStride447 = 7;
constexpr int kBurstCount447 = 420;

// The core swells while one ring closes on it; a second ring opens beside it for good.
void DrawCoreAndRings447(const CSpell& s, int f) {
    const int k = f - 30;
    if (InWindow(f, 30, 80)) {
        BlendAdd(10 * k);
        SpinDraw(s, 320, 220, 0.5 + 0.05 * k, 0, 1);
        BlendAdd(10 * k);
        SpinDraw(s, 320, 220, 11 - 0.2 * k, 0, 2);
    }
    BlendAdd(10 * k);
    SpinDraw(s, 290, 210, 11 + 0.2 * k, 0, 2);
    if (FromFrame(f, 80)) {
        BlendAdd(255);
        SpinDraw(s, 290, 210, 1 + (f - 80), 0, 2);
        SpinDraw(s, 290, 210, 1 + 1.4 * (f - 80), 0, 2);
    }
}

// A mote anywhere around the screen, its step pointing towards (180, 320) and growing with its distance
// from x = 320 and y = 180.
void PlaceInflow447(int32_t* r) {
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = PickRandom(840) - 100;
    r[2] = PickRandom(580) - 50;
    r[5] = static_cast<int32_t>(std::atan2(320.0 - r[2], 180.0 - r[1]) * 180 / 3.14);
    const int xReach = r[1] < 320 ? (320 - r[1]) / 20 : (r[1] - 320) / 20;
    const int yReach = r[2] < 180 ? (180 - r[2]) / 20 : (r[2] - 180) / 20;
    r[3] = static_cast<int32_t>(std::cos(DegreeAngle(r[5])) * xReach);
    r[4] = static_cast<int32_t>(std::sin(DegreeAngle(r[5])) * yReach);
}

void DrawInflow447(CSpell& s, int f) {
    const RecordPool pool(s, 0, kInflowStride447, kInflowCount447);
    if (InWindow(f, 30, 50)) {
        for (int i = 0; i < 10; ++i) PlaceInflow447(pool.At(10 * (f - 30) + i));
    }
    pool.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 20) return;
        BlendAdd(255 - 12 * r[0]);
        SpinDraw(s, r[1], r[2], 1 - 0.04 * r[0], DegreeAngle(r[5]), 0);
        r[1] += r[3];
        r[2] += r[4];
        ++r[0];
    });
}

void PlaceBurst447(int32_t* r) {
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = 320;
    r[2] = 220;
    const int dx = PickRandom(30);
    r[3] = NegatedOnRoll(dx);
    const int dy = PickRandom(30);
    r[4] = NegatedOnRoll(dy);
    r[5] = 6 + PickRandom(10);
    r[6] = 6 + PickRandom(16);
}

void DrawBurst447(CSpell& s, int f) {
    const RecordPool pool(s, kBurstBase447, kBurstStride447, kBurstCount447);
    if (InWindow(f, 80, 100)) {
        for (int i = 0; i < 20; ++i) PlaceBurst447(pool.At(20 * (f - 80) + i));
    }
    pool.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 40) return;
        BlendAdd(255 - r[0] * r[6]);
        SpinDraw(s, r[1], r[2], r[5] / 10 + 0.1 * r[0], 0, 0);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
    });
}

}  // namespace

template <>
int CSpellOf<447>::Update(int f) {
    DrawVeil(*this, f, 130);
    if (FromFrame(f, 30)) DrawCoreAndRings447(*this, f);
    DrawInflow447(*this, f);
    DrawBurst447(*this, f);
    if (FromFrame(f, 80)) DrawScreenFlash(*this, 2, 200 - 10 * (f - 80), ScreenLayer::white);
    static constexpr SoundCue kCues447[] = {{30, 0}, {30, 1}, {80, 2}, {80, 3}};
    return EndSpellFrame(*this, f, kCues447, lastFrame);
}

std::span<const SkillRow> Skills442And444And446And447() {
    static constexpr SkillRow kRows[] = {
        {.id = 442,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 400,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .paralysis = 50,
                    .element = kElementSpirit,
                    .gaugeAfter = 1000},
         .lastFrame = 105,
         // Graph 0 is loaded with the skill and never drawn.
         .art = {.graphs = {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell4_Graph5.png",
                            "img/Spell_Spell3_Graph4.png", "img/Spell_Spell330_Graph3.png",
                            "img/Spell_Spell3_Graph13.png", "img/Spell_Spell8_Graph0.png"},
                 .sounds = {"wav/eco00.wav", "wav/eco00_r.wav", "wav/tm2_laser000.wav"}},
         .make = MakeSkill<CSpellOf<442>>},
        {.id = 444,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 99999999,
                    .gaugeAfter = 2000},
         .lastFrame = 90,
         // Graphs 1 and 2 are loaded with the skill and never drawn.
         .art = {.graphs = {"img/Spell_Spell360_Graph0.png", "img/Spell_Spell18_Graph1.png",
                            "img/Spell_Spell49_Graph2.png"},
                 .sounds = {"wav/tm2_metalhit001.wav", "wav/tm2_slash003.wav", "wav/chari15_b.wav",
                            "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<444>>},
        {.id = 446,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .statMod = {-100, -100, -100, -100, -100, -100},
                    .element = kElementMystic,
                    .gaugeAfter = 2000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell12_Graph0.png", "img/Spell_Spell83_Graph3.png",
                            "img/Spell_Spell3_Graph4.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/noise15.wav", "wav/power26.wav"}},
         .make = MakeSkill<CSpellOf<446>>},
        {.id = 447,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 75,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 99999999,
                    .gaugeAfter = 0},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell34_Graph0.png", "img/Spell_Spell6_Graph0.png",
                            "img/Spell_Spell6_Graph3.png"},
                 .sounds = {"wav/warp00.wav", "wav/tm2_sonic004.wav", "wav/tm2r_bom34.wav",
                            "wav/Kestrune-属性-炎03.wav"}},
         .make = MakeSkill<CSpellOf<447>>},
    };
    return kRows;
}
