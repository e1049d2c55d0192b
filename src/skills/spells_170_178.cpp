// Skills 170 to 178: a tether that empties one member's SP, rings, a falling brand, a gathering burst,
// Bram's three animations on a member's card, a blizzard and a sweep with bursts on every card.

#include <cmath>
#include <cstdlib>
#include <limits>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

// ---- 170: a tether on one member empties its SP ----

template <>
int CSpellOf<170>::Update(int f) {
    constexpr SoundCue kCues170[] = {{30, 0}, {30, 1}};
    const int t = SpellTargetSlot(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (f == 30) SpawnTetherSparks(*this, 0, t);
    DrawTetherSparks(*this, 0);
    if (FromFrame(f, 30)) DrawTetherRings(*this, f, f - 30, t, 1);
    PlayCues(*this, f, kCues170);
    BlendNone();
    // Whether or not the animation is shown, the last frame empties the target's SP; an empty front
    // slot holds nobody whose SP could go.
    if (f == lastFrame) DrainFrontMemberSp(*this, t, std::numeric_limits<int>::max());
    return LastFrame(f, lastFrame);
}

// ---- 171: two turning rings over the party ----

template <>
int CSpellOf<171>::Update(int f) {
    constexpr SoundCue kCues171[] = {{30, 0}, {60, 1}, {60, 2}};
    // The veil rises and holds as usual, but from frame 80 its alpha runs from 80 - 17 (f - 50), which
    // is already below 0: it vanishes at once under the flash.
    if (FromFrame(f, 30)) {
        BlackWash(*this, f < 80 ? VeilAlpha(f, 80) : 80 - 17 * (f - 50), 1);
        BlendNone();
    }
    if (InWindow(f, 30, 80)) {
        BlendAdd(10 * (f - 30));
        SpinDraw(*this, 320, 180, 0.1 * (f - 30), 0.05 * f, 0);
        SpinDraw(*this, 320, 180, 2 - 0.08 * (f - 30), 0.1 * f, 0);
    }
    if (FromFrame(f, 80)) DrawScreenFlash(*this, kBlendAdd, 1800 - 20 * f, ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues171, lastFrame);
}

// ---- 172: a brand falls on one member ----

namespace {

constexpr int kEmberBase172 = 2000;

// e = f - 30 on frames 30 to 70: the brand stands upright over the card, a wide ring of it turns
// outwards, a copy falls from 300 px above at 150 px a frame, and two rings spread.
void DrawBrand172(const CSpell& s, int x, int e) {
    const int c = 12 * e;
    BlendAdd(200 - c);
    SpinDraw(s, x, 406, 2.0, DegreeAngle(90), 1);
    BlendAdd(200 - c);
    SpinDraw(s, x, 406, 5 + 0.3 * e, DegreeAngle(-115), 1);
    SpinDraw(s, x, 406, 5 + 0.3 * e, DegreeAngle(-115), 1);
    BlendAdd(255);
    SpinDraw(s, x, 106 + 150 * e, 1.0 + e, DegreeAngle(90), 1);
    BlendAdd(300 - c);
    SpinDraw(s, x, 406, 0.8 + 0.14 * e, 0.07 * e, 2);
    BlendAdd(300 - c);
    SpinDraw(s, x, 406, 1 + 0.15 * e, -0.07 * e, 2);
}

}  // namespace

template <>
int CSpellOf<172>::Update(int f) {
    constexpr SoundCue kCues172[] = {{30, 0}, {30, 1}, {37, 2}};
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 70)) DrawBrand172(*this, x, f - 30);
    if (InWindow(f, 30, 36)) {
        for (int i = 0; i < 4; ++i) {
            int32_t* r = PoolRecord(*this, kEmberBase172, kEmberStride, 4 * (f - 30) + i);
            r[0] = 1;
            r[1] = x;
            r[2] = 406;
            r[3] = PickRandom(6) + 4;
            r[4] = PickRandom(359);
        }
    }
    // Only embers of age 1 take the radius: the later they are thrown, the farther they land.
    if (FromFrame(f, 30)) DrawEmberRing(*this, kEmberBase172, 500, 12 * (f - 30) + 130, 4, 5);
    if (FromFrame(f, 30)) DrawScreenFlash(*this, kBlendAdd, 368 - 8 * f, ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues172, lastFrame);
}

// ---- 173: motes gather, then burst over the party ----

namespace {

constexpr int kOutburstBase173 = 3000;

// Inflow records: age, x, y, dx, dy, heading in degrees. The heading is meant to point at (320, 180),
// but the centre's two coordinates are swapped in it (atan2(320 - y, 180 - x)), so the motes drift in
// askew rather than straight; that is how the skill has always looked, and it stays so.
void SpawnInflow173(int32_t* r) {
    r[0] = 1;
    r[1] = PickRandom(840) - 100;
    r[2] = PickRandom(580) - 50;
    r[5] = static_cast<int32_t>(std::atan2(320 - r[2], 180 - r[1]) * 180 / 3.14);
    r[3] = static_cast<int32_t>(std::cos(DegreeAngle(r[5])) * (std::abs(320 - r[1]) / 20));
    r[4] = static_cast<int32_t>(std::sin(DegreeAngle(r[5])) * (std::abs(180 - r[2]) / 20));
}

// Outburst records: age, x, y, dx, dy, size, fade.
void SpawnOutburst173(int32_t* r) {
    r[0] = 1;
    r[1] = 320;
    r[2] = 220;
    const int dx = PickRandom(30);
    r[3] = NegatedOnRoll(dx);
    const int dy = PickRandom(30);
    r[4] = NegatedOnRoll(dy);
    r[5] = PickRandom(10) + 6;
    r[6] = PickRandom(16) + 6;
}

void DrawGathering173(const CSpell& s, int f) {
    if (InWindow(f, 30, 80)) {
        BlendAdd(10 * (f - 30));
        SpinDraw(s, 320, 220, 0.5 + 0.05 * (f - 30), 0.0, 1);
        BlendAdd(10 * (f - 30));
        SpinDraw(s, 320, 220, 11 - 0.2 * (f - 30), 0.0, 2);
    }
    if (FromFrame(f, 30)) {
        BlendAdd(10 * (f - 30));
        SpinDraw(s, 290, 210, 11 + 0.2 * (f - 30), 0.0, 2);
    }
    if (FromFrame(f, 80)) {
        BlendAdd(255);
        SpinDraw(s, 290, 210, 1 + (f - 80), 0.0, 2);
        SpinDraw(s, 290, 210, 1 + 1.4 * (f - 80), 0.0, 2);
    }
}

}  // namespace

template <>
int CSpellOf<173>::Update(int f) {
    constexpr SoundCue kCues173[] = {{30, 0}, {30, 1}, {80, 2}, {80, 3}};
    DrawVeil(*this, f, lastFrame - 10);
    DrawGathering173(*this, f);
    const RecordPool inflow(*this, 0, 6, 300);
    if (InWindow(f, 30, 50)) {
        for (int i = 0; i < 10; ++i) SpawnInflow173(inflow.At(10 * (f - 30) + i));
    }
    inflow.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 20) return;
        BlendAdd(255 - 12 * r[0]);
        SpinDraw(*this, r[1], r[2], 1 - 0.04 * r[0], DegreeAngle(r[5]), 0);
        r[1] += r[3];
        r[2] += r[4];
        ++r[0];
    });
    const RecordPool outburst(*this, kOutburstBase173, 7, 500);
    if (InWindow(f, 80, 100)) {
        for (int i = 0; i < 20; ++i) SpawnOutburst173(outburst.At(20 * (f - 80) + i));
    }
    outburst.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 40) return;
        BlendAdd(255 - r[0] * r[6]);
        SpinDraw(*this, r[1], r[2], r[5] / 10 + 0.1 * r[0], 0.0, 0);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
    });
    if (FromFrame(f, 80)) DrawScreenFlash(*this, kBlendAdd, 200 - 10 * (f - 80), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues173, lastFrame);
}

// ---- 177: a blizzard over the party ----

namespace {

constexpr int kFrostBase177 = 1000;
constexpr int kPieceBase177 = 2000;

// One record of each pool on frames 30 to 89, record f - 30: snow (age, x, y, scale x 10, speed),
// frost (age, x, y, size) and falling pieces (age, x, y, scale x 10, speed, graph).
void SpawnStorm177(CSpell& s, int i) {
    int32_t* snow = RecordPool(s, 0, 5, 100).At(i);
    snow[0] = 1;
    snow[1] = PickRandom(640);
    snow[2] = -200;
    snow[3] = PickRandom(5) + 5;
    snow[4] = PickRandom(40) + 40;
    int32_t* frost = RecordPool(s, kFrostBase177, 4, 100).At(i);
    frost[0] = 1;
    frost[1] = 40 + PickRandom(560);
    frost[2] = 300 + PickRandom(140);
    frost[3] = PickRandom(5) + 5;
    int32_t* piece = RecordPool(s, kPieceBase177, 6, 100).At(i);
    piece[0] = 1;
    piece[1] = PickRandom(640);
    piece[2] = -200;
    piece[3] = PickRandom(15) + 5;
    piece[4] = PickRandom(70) + 30;
    piece[5] = PickRandom(5) + 4;
}

void DrawStorm177(CSpell& s) {
    RecordPool(s, 0, 5, 100).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 29) return;
        BlendAdd(32);
        SpinDraw(s, r[1], r[2], r[3] / 10.0, 0.0, 1);
        ++r[0];
        r[2] += r[4];
    });
    RecordPool(s, kFrostBase177, 4, 100).ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        if (a > 29) return;
        BlendAdd(600 - 40 * a);
        SpinDraw(s, r[1], r[2] + 8, 0.12 * a * r[3] / 10.0 + 0.4, 0.1 * a, 2);
        BlendAdd(600 - 50 * a);
        SpinDraw(s, r[1], r[2] + 8, 0.15 * a * r[3] / 10.0 + 0.3, -0.1 * a, 2);
        ++r[0];
    });
    RecordPool(s, kPieceBase177, 6, 100).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 29) return;
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], r[3] / 10.0, 0.0, r[5]);
        ++r[0];
        r[2] += r[4];
    });
}

}  // namespace

template <>
int CSpellOf<177>::Update(int f) {
    constexpr SoundCue kCues177[] = {{30, 0}, {30, 1}, {30, 2}};
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        // The storm's curtain lengthens downwards as it blows.
        BlendAdd(f <= 99 ? 128 : 128 - 12 * (f - 100));
        StretchDraw(*this, 0, 0, 640, 480 + 10 * (f - 30), 0, 1);
    }
    if (InWindow(f, 30, 89)) SpawnStorm177(*this, f - 30);
    DrawStorm177(*this);
    return EndSpellFrame(*this, f, kCues177, lastFrame);
}

// ---- 178: a sweep from the left, then bursts on every card ----

namespace {

// The two turns of each card's burst: (Ak, Bk) = (a0 + 0.1 j, b0 + b1 j).
struct CardTurn178 {
    double a0, b0, b1;
};
constexpr CardTurn178 kCardTurns178[4] = {{0, 0, -0.1}, {3, 2, -0.1}, {1, 0, -0.1}, {4, 2, -0.1}};

// Card k's burst from frame 55 + k, j frames old; its 60 sparks fly on its first frame.
void DrawCardBurst178(CSpell& s, int k, int j) {
    const int x = CardCenterX(k);
    if (j == 0) {
        const RecordPool sparks(s, 0, kSparkStride, 480);
        for (int i = 60 * k; i < 60 * k + 60; ++i) SpawnSpark(s, sparks.At(i), x, 406, 12, 3, 20, 15);
    }
    const CardTurn178& turn = kCardTurns178[k];
    BlendAdd(600 - 40 * j);
    SpinDraw(s, x, 406, 0.4 + 0.12 * j, turn.a0 + 0.1 * j, 2);
    BlendAdd(600 - 50 * j);
    SpinDraw(s, x, 406, 0.3 + 0.15 * j, turn.b0 + turn.b1 * j, 2);
}

}  // namespace

template <>
int CSpellOf<178>::Update(int f) {
    constexpr SoundCue kCues178[] = {{30, 0}, {30, 1}, {55, 2}};
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(f <= 55 ? 255 : 480 - 12 * (f - 55));
        SpinDraw(*this, -40, 406, 1 + 0.25 * (f - 30), 0.0, 1);
    }
    if (FromFrame(f, 55)) {
        BlendAdd(480 - 12 * (f - 55));
        SpinDraw(*this, 320, 406, 5 - 0.1 * (f - 55), 0.0, 0);
    }
    for (int k = 0; k < 4; ++k) {
        if (FromFrame(f, 55 + k) && SpellFrontSlotOccupied(*this, k)) DrawCardBurst178(*this, k, f - 55 - k);
    }
    DrawSparkPool(*this, 0, 480, 1, {.alphaBase = 500, .divisor = 100.0, .offset = 0.15, .ageLimit = 35});
    if (InWindow(f, 55, 64)) WhiteFlash(*this, 100 - 10 * (f - 55));
    return EndSpellFrame(*this, f, kCues178, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills170To178() {
    static constexpr SkillRow kRows[] = {
        {.id = 170,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 115,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .paralysis = 60,
                    .element = kElementMystic,
                    .gaugeAfter = 5000},
         .lastFrame = 80,
         .art = {.graphs = {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell143_Graph0.png"},
                 .sounds = {"wav/tm2_death000.wav", "wav/tm2_power001.wav"}},
         .make = MakeSkill<CSpellOf<170>>},
        {.id = 171,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 120,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {-50, -50, -50, -50},
                    .element = kElementMystic,
                    .gaugeAfter = 2000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell83_Graph3.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル15.wav", "wav/Kestrune-属性-水14.wav", "wav/power37.wav"}},
         .make = MakeSkill<CSpellOf<171>>},
        {.id = 172,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 20,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementHeat,
                    .gaugeAfter = 5000},
         .lastFrame = 76,
         .art = {.graphs = {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell49_Graph1.png",
                            "img/Spell_Spell49_Graph0.png", "img/Spell_Spell81_Graph3.png",
                            "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png"},
                 .sounds = {"wav/hit_s06.wav", "wav/tm2_slash003.wav", "wav/tm2_bom005.wav"}},
         .make = MakeSkill<CSpellOf<172>>},
        {.id = 173,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 200,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementMystic,
                    .gaugeAfter = 2000},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell34_Graph0.png", "img/Spell_Spell6_Graph0.png",
                            "img/Spell_Spell6_Graph3.png"},
                 .sounds = {"wav/warp00.wav", "wav/tm2_sonic004.wav", "wav/tm2r_bom34.wav",
                            "wav/Kestrune-属性-炎03.wav"}},
         .make = MakeSkill<CSpellOf<173>>},
        {.id = 174,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 125,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 9999999,
                    .gaugeAfter = 3000},
         .lastFrame = 110,
         .art = kArt66,
         .plays = DrawFourLoops,
         .at = SkillSpot::targetCard},
        {.id = 175,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .poison = 400,
                    .paralysis = 400,
                    .statMod = {0, 0, 0, 0, -100, -100},
                    .gaugeAfter = 4000},
         .lastFrame = 160,
         .art = {.graphs = {"img/Spell_Spell67_Graph0.png"},
                 .sounds = {"wav/Kestrune-マジカル02.wav", "wav/Kestrune-マジカル13.wav",
                            "wav/Kestrune-マジカル12.wav"}},
         .plays = DrawNerveMark,
         .at = SkillSpot::targetCard},
        {.id = 176,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 250,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 9999999,
                    .gaugeAfter = 2000},
         .lastFrame = 180,
         .art = kArt69,
         .plays = DrawSplinterBlast,
         .at = SkillSpot::targetCard},
        {.id = 177,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 135,
                    .hitValue = 9999999,
                    .element = kElementCold,
                    .gaugeAfter = 3000},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell177_Graph0.png", "img/Spell_Spell177_Graph1.png",
                            "img/Spell_Spell46_Graph0.png", "img/Spell_Spell36_Graph1.png",
                            SpellPieces{3, kIceShardPieces}},
                 .sounds = {"wav/風01.wav", "wav/Kestrune-属性-水05.wav", "wav/がらがら2.wav"}},
         .make = MakeSkill<CSpellOf<177>>},
        {.id = 178,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 120,
                    .hitValue = 9999999,
                    .element = kElementMystic,
                    .gaugeAfter = 3500},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell3_Graph13.png",
                            "img/Spell_Spell46_Graph0.png"},
                 .sounds = {"wav/power34.wav", "wav/tm2_shot003.wav", "wav/tm2_laser000.wav"}},
         .make = MakeSkill<CSpellOf<178>>},
    };
    return kRows;
}
