// Skills 364, 365 and 370 to 372: strikes and blasts of the deepest fathom's lords, built from two
// pieces they share: the strike burst (a glint that shrinks, turns over and bursts into rings with a
// white flash, thrown around the target card) and the turning fan (one image drawn eight or nine times
// about a point, each ray turning its own way and fading at its own rate). 372 plays 365's animation
// with its own pictures and one sound fewer. None of them touches the battle itself: damage, ailments
// and the death roll come after the animation.

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

namespace {

// ---- The turning fan ----

// One ray: its blend fades from 400 by `fade` per step of the caller's count, its angle starts at
// `degrees` and turns by `rate` radians a frame.
struct FanRay {
    int fade;
    int degrees;
    double rate;
};
constexpr FanRay kFanRays[8] = {{20, 120, 0.01},  {25, 300, -0.01}, {22, 180, 0.014}, {30, 40, -0.018},
                                {20, 190, -0.01}, {25, 260, -0.01}, {22, 90, 0.014},  {30, 320, 0.01}};

// The fan of graph `index` about (x, y) at scale 1, its strength counted down by u; the angles turn with
// the frame f. A ninth ray at 0.01 f, when asked for, keeps the eighth ray's blend.
void DrawTurningFan(const CSpell& s, int x, int y, int f, int u, int index, bool ninth) {
    Spoke spokes[8];
    for (int i = 0; i < 8; ++i) {
        const FanRay& ray = kFanRays[i];
        spokes[i] = {400 - ray.fade * u, DegreeAngle(ray.degrees), ray.rate};
    }
    DrawSpokeWheel(s, x, y, f, spokes, index);
    if (ninth) SpinDraw(s, x, y, 1.0, 0.01 * f, index);
}

// ---- The strike burst ----

// Bursts: age, x, y.
constexpr int kBurstStride = 3;
constexpr int kBurstCount = 20;

RecordPool Bursts(CSpell& s) {
    return RecordPool(s, 0, kBurstStride, kBurstCount);
}

// Burst record `index` comes alive within 80 px of the target card's centre each way, x drawn first.
void SpawnStrikeBurst(CSpell& s, int index) {
    int32_t* r = Bursts(s).At(index);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = 114 * SpellTargetSlot(s) + 322 - PickRandom(160);
    r[2] = 486 - PickRandom(160);
}

// How a skill draws its bursts: the last age drawn, the white flash W - w (a - 8) of ages 8 to 17, and
// whether each burst opens a fan of graph 5 once it has burst.
struct StrikeLook {
    int lastAge;
    int flash;
    int flashRate;
    bool fans;
};

// The glint shrinks through nothing at age 8 and grows again turned over (its scales go negative).
void DrawStrikeGlint(const CSpell& s, int x, int y, int a) {
    if (a <= 23) {
        BlendAdd(240 - 10 * a);
        SpinDraw(s, x, y, 1.2 - 0.15 * a, 0.0, 0);
        SpinDraw(s, x, y, 0.8 - 0.1 * a, 3.14, 0);
    }
    if (a <= 7) {
        BlendAdd(12 * a);
        SpinDraw(s, x, y, 5 - 0.7 * a, 0.0, 2);
    }
}

// From age 8 the rings widen, the halo swells and the screen flashes.
void DrawStrikeBlast(const CSpell& s, int f, int x, int y, int a, const StrikeLook& look) {
    if (a < 8) return;
    const int b = a - 8;
    BlendAdd(255 - 20 * b);
    SpinDraw(s, x, y, b * 1.0 + 0.4, 0.0, 1);
    SpinDraw(s, x, y, b * 5.0 + 1.0, 0.0, 1);
    BlendAdd(120 - 8 * b);
    SpinDraw(s, x, y, b * 0.6 + 1.0, 0.0, 4);
    if (a <= 17) WhiteFlash(s, look.flash - look.flashRate * b);
    if (look.fans) DrawTurningFan(s, x, y, f, b, 5, false);
}

void DrawStrikeBursts(CSpell& s, int f, const StrikeLook& look) {
    Bursts(s).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        if (a > look.lastAge) return;
        DrawStrikeGlint(s, r[1], r[2], a);
        DrawStrikeBlast(s, f, r[1], r[2], a, look);
        r[0] = a + 1;
    });
}

}  // namespace

// ---- 364: four strike bursts around the target card ----

template <>
int CSpellOf<364>::Update(int f) {
    constexpr StrikeLook kLook364 = {.lastAge = 23, .flash = 120, .flashRate = 12, .fans = false};
    DrawVeil(*this, f, lastFrame - 10);
    // A burst on 32, 40, 48 and 56: the test is on f itself, the record number on f - 30.
    const bool strike = InWindow(f, 30, 59) && f % 8 == 0;
    if (strike) SpawnStrikeBurst(*this, (f - 30) / 8);
    DrawStrikeBursts(*this, f, kLook364);
    if (strike) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
        PlayCue(*this, 2);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 365 (and 372): images grow out of the centre inside a turning fan ----

namespace {

// Growers: age, angle (a whole number taken as radians as it stands).
constexpr int kGrowerStride = 2;
constexpr int kGrowerCount = 50;

void DrawGrowers(CSpell& s) {
    RecordPool(s, 0, kGrowerStride, kGrowerCount).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        if (age > 40) return;
        BlendAdd(150 - 8 * age);
        SpinDraw(s, 320, 240, 0.4 * age, r[1], 0);
        SpinDraw(s, 320, 240, 0.4 * age, r[1], 1);
        r[0] = age + 1;
    });
}

}  // namespace

template <>
int CSpellOf<365>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    // Every third frame from 30 to 60 into record (f - 30) / 2: eleven growers, records 0, 1, 3, 4, ... 15.
    if (EveryNth(f, 30, 60, 3)) {
        int32_t* r = RecordPool(*this, 0, kGrowerStride, kGrowerCount).At((f - 30) / 2);
        if (r != nullptr) {
            r[0] = 1;
            r[1] = PickRandom(359);
        }
    }
    DrawGrowers(*this);
    if (FromFrame(f, 30)) DrawTurningFan(*this, 320, 240, f, f - 50, 2, true);
    // Every sound the skill has at once: four for 365, three for 372.
    if (f == 30) {
        for (int j = 0; j <= lastSound; ++j) PlayCue(*this, j);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 370: a turning fan, crossing blades and sparks on the target card ----

namespace {

constexpr int kSparkCount370 = 300;

// Frames 30 to 70, t frames in: the blade upright shrinking and the blade aslant growing, then the
// two turning crosses.
void DrawCrossing370(const CSpell& s, int x, int t) {
    BlendAdd(255 - 10 * t);
    SpinDraw(s, x, kCardCenterY, 3 - 0.1 * t, DegreeAngle(90), 1);
    BlendAdd(200 - 12 * t);
    SpinDraw(s, x, kCardCenterY, 3 + 0.1 * t, DegreeAngle(-115), 1);
    BlendAdd(300 - 12 * t);
    SpinDraw(s, x, kCardCenterY, 0.8 + 0.14 * t, 0.07 * t, 2);
    SpinDraw(s, x, kCardCenterY, 1 + 0.15 * t, -0.07 * t, 2);
}

}  // namespace

template <>
int CSpellOf<370>::Update(int f) {
    constexpr SoundCue kCues370[] = {{30, 0}, {30, 1}, {30, 2}};
    DrawVeil(*this, f, lastFrame - 10);
    const int cx = TargetCardX(*this);
    if (FromFrame(f, 30)) {
        DrawTurningFan(*this, cx, kCardCenterY, f, f - 50, 5, true);
        BlendAdd(255);
        SpinDraw(*this, cx, kCardCenterY, 0.6 * (f - 30) + 0.5, 0.1 * f, 4);
        SpinDraw(*this, cx, kCardCenterY, 0.8 * (f - 30) + 0.5, 0.1 * f, 4);
    }
    if (InWindow(f, 30, 70)) DrawCrossing370(*this, cx, f - 30);
    if (f == 30) SpawnSparkBurst(*this, 0, kSparkCount370, 0, 60, cx, kCardCenterY, 12, 2);
    DrawSparks(*this, 0, kSparkCount370, 3);
    // 80 on frame 30, gone from 40.
    if (FromFrame(f, 30)) DrawScreenFlash(*this, kBlendAdd, 80 - (8 * f - 240), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues370, lastFrame);
}

// ---- 371: ten strike bursts, each opening a turning fan ----

template <>
int CSpellOf<371>::Update(int f) {
    constexpr StrikeLook kLook371 = {.lastAge = 29, .flash = 60, .flashRate = 6, .fans = true};
    DrawVeil(*this, f, lastFrame - 10);
    const bool strike = InWindow(f, 30, 89) && f % 6 == 0;
    if (strike) SpawnStrikeBurst(*this, (f - 30) / 6);
    DrawStrikeBursts(*this, f, kLook371);
    if (strike) {
        for (int j = 0; j <= 4; ++j) PlayCue(*this, j);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills364And365And370To372() {
    static constexpr SkillRow kRows[] = {
        {.id = 364,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 120,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 200,
                    .gaugeAfter = 5000},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell0_Graph0.png",
                            "img/Spell_Spell57_Graph2.png", "img/Spell_Spell19_Graph0.png",
                            "img/Spell_Spell44_Graph1.png"},
                 .sounds = {"wav/warp01_a.wav", "wav/hit_p09.wav", "wav/tm2_gun002.wav"}},
         .make = MakeSkill<CSpellOf<364>>},
        {.id = 365,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 25,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 999999,
                    .element = kElementHeat,
                    .gaugeAfter = 3000},
         .lastFrame = 80,
         .art = {.graphs = {"img/Spell_Spell144_Graph1.png", "img/Spell_Spell130_Graph1.png",
                            "img/Spell_Spell9_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/cursor25.wav", "wav/eco00.wav"}},
         .make = MakeSkill<CSpellOf<365>>},
        {.id = 370,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 500,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 500,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 500,
                    .silence = 250,
                    .deathChance = 100,
                    .gaugeAfter = 3000},
         .lastFrame = 76,
         .art = {.graphs = {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell26_Graph0.png",
                            "img/Spell_Spell48_Graph0.png", "img/Spell_Spell44_Graph1.png",
                            "img/Spell_Spell130_Graph1.png", "img/Spell_Spell9_Graph5.png"},
                 .sounds = {"wav/freeze07.wav", "wav/tm2_slash003.wav", "wav/tm2_power001.wav"}},
         .make = MakeSkill<CSpellOf<370>>},
        {.id = 371,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 200,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 200,
                    .gaugeAfter = 3000},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell0_Graph0.png",
                            "img/Spell_Spell57_Graph2.png", "img/Spell_Spell19_Graph0.png",
                            "img/Spell_Spell44_Graph1.png", "img/Spell_Spell9_Graph5.png"},
                 .sounds = {"wav/warp01_a.wav", "wav/hit_p09.wav", "wav/tm2_gun002.wav", "wav/バン.wav",
                            "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<371>>},
        // 365's animation with its own pictures and three sounds; the caster is left with an empty gauge.
        {.id = 372,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 180,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .paralysis = 200,
                    .silence = 100,
                    .deathChance = 50,
                    .element = kElementMystic,
                    .gaugeAfter = 0},
         .lastFrame = 80,
         .art = {.graphs = {"img/Spell_Spell372_Graph0.png", "img/Spell_Spell69_Graph3.png",
                            "img/Spell_Spell9_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                 .sounds = {"wav/noise15.wav", "wav/gun11_r.wav", "wav/Kestrune-属性-闇02.wav"}},
         .make = MakeSkill<CSpellOf<365>>},
    };
    return kRows;
}
