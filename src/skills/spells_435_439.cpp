// Skills 435 to 439, the final boss's second turn of skills: four blows around a card, three crossed
// cuts, a huge image shrinking onto a column, shoots from the screen's edges, and risers lifting from
// every card under two violet rings while the front row loses half its HP.

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// ---- 435: four blows at random points around the target's card, each with its flash ----

namespace {

// Blows: age, x, y.
constexpr int kBlowStride435 = 3;
constexpr int kBlowCount435 = 20;

void DrawBlow435(const CSpell& s, const int32_t* r) {
    const int age = r[0];
    BlendAdd(240 - 10 * age);
    SpinDraw(s, r[1], r[2], 1.2 - 0.15 * age, 0.0, 0);
    SpinDraw(s, r[1], r[2], 0.8 - 0.1 * age, 3.14, 0);
    if (age < 8) {
        BlendAdd(12 * age);
        SpinDraw(s, r[1], r[2], 5 - 0.7 * age, 0.0, 2);
    } else {
        const int e = age - 8;
        BlendAdd(255 - 20 * e);
        SpinDraw(s, r[1], r[2], e + 0.4, 0.0, 1);
        SpinDraw(s, r[1], r[2], 5 * e + 1, 0.0, 1);
        BlendAdd(120 - 8 * e);
        SpinDraw(s, r[1], r[2], 0.6 * e + 1, 0.0, 4);
    }
    if (age >= 8 && age < 18) WhiteFlash(s, 120 - 12 * (age - 8));
}

}  // namespace

template <>
int CSpellOf<435>::Update(int f) {
    constexpr SoundCue kBlowCues435[] = {{0, 0}, {0, 1}, {0, 2}};
    const RecordPool blows(*this, 0, kBlowStride435, kBlowCount435);
    DrawVeil(*this, f, 100);
    const bool strikes = EveryNth(f, 32, 56, 8);
    if (strikes) {
        int32_t* r = blows.At((f - 30) / 8);
        const int t = SpellTargetSlot(*this);
        r[0] = 1;
        r[1] = 114 * t + 322 - PickRandom(160);
        r[2] = 486 - PickRandom(160);
    }
    blows.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 23) return;
        DrawBlow435(*this, r);
        ++r[0];
    });
    if (strikes) PlayCues(*this, 0, kBlowCues435);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 436: two crossed cuts over the card, then a third, larger and longer ----

namespace {

struct Cut436 {
    int first;
    int dx, dy;  // the centre, from the target card's corner point (114 t, 0)
    double angle;
};

// The first two cuts: a long streak under a hit burst, and a flash over their first five frames.
void DrawShortCut436(const CSpell& s, int f, const Cut436& cut) {
    if (!InWindow(f, cut.first, cut.first + 14)) return;
    const int b = f - cut.first;
    const int x = 114 * SpellTargetSlot(s) + cut.dx;
    BlendAdd(600 - 40 * b);
    SpinDraw(s, x, cut.dy, 0.5 + 0.2 * b, cut.angle, 3);
    DrawHitBurst(s, x, cut.dy, b, 2, 4);
    if (b < 5) WhiteFlash(s, 100 - 20 * b);
}

// The last cut stands upright on the card's centre; its rings turn on from where the first cuts left
// them.
void DrawLongCut436(const CSpell& s, int f) {
    if (!InWindow(f, 60, 89)) return;
    const int b = f - 60;
    const double turn = 0.1 * (f - 40);
    const int x = CardCenterX(SpellTargetSlot(s));
    BlendAdd(600 - 30 * b);
    SpinDraw(s, x, kCardCenterY, 4.5 + 0.2 * b, 1.5700000000000003, 3);
    BlendAdd(600 - 32 * b);
    SpinDraw(s, x, kCardCenterY, 0.4 + 0.15 * b, turn, 2);
    BlendAdd(600 - 32 * b);
    SpinDraw(s, x, kCardCenterY, 0.3 + 0.2 * b, -turn, 2);
    BlendAdd(500 - 20 * b);
    SpinDraw(s, x, kCardCenterY, 0.2 + 0.24 * b, 0.0, 4);
    WhiteFlash(s, 100 - 8 * b);
}

}  // namespace

template <>
int CSpellOf<436>::Update(int f) {
    constexpr SoundCue kCues436[] = {{30, 0}, {30, 1}, {40, 0}, {40, 1}, {60, 2}, {60, 1}};
    constexpr Cut436 kFirstCut436 = {30, 292, 376, 0.6105555555555556};
    constexpr Cut436 kSecondCut436 = {40, 212, 426, 2.3724444444444446};
    DrawVeil(*this, f, 80);
    DrawShortCut436(*this, f, kFirstCut436);
    DrawShortCut436(*this, f, kSecondCut436);
    DrawLongCut436(*this, f);
    return EndSpellFrame(*this, f, kCues436, lastFrame);
}

// ---- 437: a huge image shrinks onto a column, with rings and a scatter of motes ----

namespace {

// Motes: age, x, y, size in tenths, fade per frame.
constexpr int kMoteStride437 = 5;
constexpr int kMoteCount437 = 50;

// The anchor is the enemy standing in the slot numbered like the target's card; when that enemy slot is
// empty its recorded position may be an earlier battle's, so the caster's own position stands in.
SpellPoint Anchor437(const CSpell& s) {
    int slot = SpellTargetSlot(s);
    if (EnemySlotEmpty(s, slot)) slot = SpellActorSlot(s);
    return {EnemySpotX(s, slot), EnemySpotY(s, slot)};
}

void SpawnMote437(CSpell& s, SpellPoint a) {
    const int j = FirstFreeRecord(s, 0, kMoteStride437, kMoteCount437);
    if (j < 0) return;
    int32_t* r = PoolRecord(s, 0, kMoteStride437, j);
    r[0] = 1;
    r[1] = a.x + 200 - PickRandom(400);
    r[2] = a.y + 15 * j - 180 - PickRandom(240);
    r[3] = PickRandom(18) + 5;
    r[4] = PickRandom(8) + 4;
}

void DrawMotes437(CSpell& s) {
    RecordPool(s, 0, kMoteStride437, kMoteCount437).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 64) return;
        BlendAdd(255 - r[0] * r[4]);
        SpinDraw(s, r[1], r[2], r[3] / 10.0, 0.0, 1);
        ++r[0];
    });
}

}  // namespace

template <>
int CSpellOf<437>::Update(int f) {
    constexpr SoundCue kCues437[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}, {30, 4}, {30, 5}};
    const SpellPoint a = Anchor437(*this);
    DrawVeil(*this, f, 80);
    if (FromFrame(f, 30)) {
        const int d = f - 30;
        BlendAdd(255 - 5 * d);
        SpinDraw(*this, a.x, 240, 36 - 0.6 * d, 0.0, 0);
        BlendAdd(500 - 20 * d);
        SpinDraw(*this, a.x, a.y + 80, 3 + 0.2 * d, 0.0, 3);
        SpinDraw(*this, a.x, a.y + 80, 5 + 0.3 * d, 0.0, 3);
        SpinDraw(*this, a.x, a.y + 80, 1 + d, 0.0, 3);
    }
    if (InWindow(f, 30, 39)) {
        for (int k = 0; k < 4; ++k) SpawnMote437(*this, a);
    }
    DrawMotes437(*this);
    if (InWindow(f, 30, 49)) WhiteFlash(*this, 120 - 6 * (f - 30));
    return EndSpellFrame(*this, f, kCues437, lastFrame);
}

// ---- 438: shoots grow from the top and bottom edges, each with a burst near its root ----

namespace {

// Shoots: age, x, y, tilt in degrees, burst x, burst y.
constexpr int kShootStride438 = 6;
constexpr int kShootCount438 = 100;

// Even slots root on the top edge, odd ones on the bottom.
void SpawnShoot438(CSpell& s) {
    const int i = FirstFreeRecord(s, 0, kShootStride438, kShootCount438);
    if (i < 0) return;
    int32_t* r = PoolRecord(s, 0, kShootStride438, i);
    const bool top = i % 2 == 0;
    r[0] = 1;
    r[1] = PickRandom(640);
    r[2] = top ? 0 : 480;
    r[3] = PickRandom(66) - 33;
    r[4] = r[1] + 40 - PickRandom(80);
    r[5] = (top ? 40 : 400) - PickRandom(80);
}

}  // namespace

template <>
int CSpellOf<438>::Update(int f) {
    constexpr SoundCue kShootCues438[] = {{0, 0}, {0, 1}, {0, 2}};
    DrawVeil(*this, f, 120);
    const bool grows = EveryNth(f, 30, 100, 2);
    if (grows) SpawnShoot438(*this);
    RecordPool(*this, 0, kShootStride438, kShootCount438).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        BlendAdd(2600 - 20 * f);
        SpinDraw(*this, r[1], r[2], age <= 10 ? 0.3 * age : 3.0, DegreeAngle(r[3]), 0);
        if (age <= 15) DrawHitBurst(*this, r[4], r[5], age, 1, 2);
        ++r[0];
    });
    if (grows) PlayCues(*this, 0, kShootCues438);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 439: risers lift from every card under two violet rings; the front row loses half its HP ----

namespace {

// One violet ring at the screen's centre, rising for thirty frames from `first` and fading after.
void DrawRing439(const CSpell& s, int f, int first, double turn) {
    if (!FromFrame(f, first)) return;
    BlendAdd(f < first + 30 ? 6 * (f - first) : 180 - 4 * (f - first - 30));
    SpinDraw(s, 320, 240, 1.0, turn, 2);
}

}  // namespace

template <>
int CSpellOf<439>::Update(int f) {
    constexpr SoundCue kCues439[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};
    DrawVeil(*this, f, 110);
    SetDrawTint(200, 0, 255);
    DrawRing439(*this, f, 30, 0.1 * f);
    DrawRing439(*this, f, 40, -0.1 * f);
    SetDrawTint(255, 255, 255);
    for (int k = 0; k < 4; ++k) {
        if (!SpellFrontSlotOccupied(*this, k) || !InWindow(f, 30 + 5 * k, 39 + 5 * k)) continue;
        SpawnCardDrop(*this, 10 * k + (f - 30 - 5 * k), CardCenterX(k), 2);
    }
    DrawDropTrail(*this, 0, 50, 0);
    PlayCues(*this, f, kCues439);
    BlendNone();
    if (f == lastFrame) DivideFrontRowHp(*this, 2);
    return LastFrame(f, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills435To439() {
    static constexpr SkillRow kRows[] = {
        {.id = 435,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 120,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .paralysis = 50,
                    .gaugeAfter = 4000},
         .lastFrame = 110,
         // Graph 3 is loaded with the skill and never drawn.
         .art = {.graphs = {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell0_Graph0.png",
                            "img/Spell_Spell57_Graph2.png", "img/Spell_Spell19_Graph0.png",
                            "img/Spell_Spell44_Graph1.png"},
                 .sounds = {"wav/warp01_a.wav", "wav/hit_p09.wav", "wav/tm2_gun002.wav"}},
         .make = MakeSkill<CSpellOf<435>>},
        {.id = 436,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 9999999,
                    .gaugeAfter = 2000},
         .lastFrame = 90,
         // Graphs 0 and 1 are loaded with the skill and never drawn.
         .art = {.graphs = {"img/Spell_Spell52_Graph1.png", "img/Spell_Spell51_Graph0.png",
                            "img/Spell_Spell46_Graph0.png", "img/Spell_Spell46_Graph1.png",
                            "img/Spell_Spell46_Graph2.png"},
                 .sounds = {"wav/chari15_b.wav", "wav/tm2_slash003.wav", "wav/tm2_metalhit001.wav"}},
         .make = MakeSkill<CSpellOf<436>>},
        {.id = 437,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 100,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 99999999,
                    .gaugeAfter = 4000},
         .lastFrame = 90,
         // Graph 2 is loaded with the skill and never drawn.
         .art = {.graphs = {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell56_Graph0.png",
                            "img/Spell_Spell44_Graph1.png", "img/Spell_Spell26_Graph1.png"},
                 .sounds = {"wav/tm2_metalhit001.wav", "wav/tm2_slash003.wav", "wav/tm2_sonic005.wav",
                            "wav/freeze07.wav", "wav/chari15_a.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<437>>},
        {.id = 438,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 175,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 99999999,
                    .element = kElementNature,
                    .gaugeAfter = 1000},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell141_Graph0.png", "img/Spell_Spell6_Graph2.png",
                            "img/Spell_Spell141_Graph2.png"},
                 .sounds = {"wav/eco00.wav", "wav/fm001.wav", "wav/fm000.wav"}},
         .make = MakeSkill<CSpellOf<438>>},
        {.id = 439,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .deathChance = 20,
                    .element = kElementMystic,
                    .gaugeAfter = 2500},
         .lastFrame = 120,
         // Graph 1 is loaded with the skill and never drawn.
         .art = {.graphs = {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell16_Graph0.png",
                            "img/Spell_Spell198_Graph2.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/tm2_power001.wav", "wav/tm2_sonic005.wav",
                            "wav/Kestrune-マジカル27.wav"}},
         .make = MakeSkill<CSpellOf<439>>},
    };
    return kRows;
}
