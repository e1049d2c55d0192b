// Skills 389 to 395: the Wellspring's arts. A heat storm of orbs, blasts and rings; the two changes of
// form (a shift into another element, and the breaking of the current one, which ends in the final
// form once none is left); a strike that costs its target a tether point; a magic circle under sweeping
// pillars that costs the whole front row one; mist rings in a blue glow; and a forest storm of leaves.

#include <algorithm>
#include <cmath>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// A tether point lost, never below 0; a slot without a member (255) loses nothing.
void LoseTetherPoint(const CSpell& s, int slot) {
    if (CChara* c = SpellFrontMember(s, slot)) c->tp = std::max(c->tp - 1, 0);
}

}  // namespace

// ---- 389: two orbs cross the top of the screen, blasts shower sparks, rings fall down the middle ----

namespace {

// Orbs: age, x, y, dx, angle in degrees. Blasts: age, x, y and two fields nothing reads. Sparks: age,
// x, y, size.
RecordPool Orbs389(CSpell& s) {
    return RecordPool(s, 0, 5, 2);
}
RecordPool Blasts389(CSpell& s) {
    return RecordPool(s, 50, 5, 5);
}
RecordPool Sparks389(CSpell& s) {
    return RecordPool(s, 1000, 4, 500);
}

void LaunchOrbs389(CSpell& s) {
    const int32_t start[2][5] = {{1, 360, 80, -18, 45}, {1, 280, 80, 18, 135}};
    for (int i = 0; i < 2; ++i) std::copy(start[i], start[i] + 5, Orbs389(s).At(i));
}

// Each orb slows to a stop over 35 frames (a step every other frame) and then speeds back the other way.
void DrawOrb389(const CSpell& s, int32_t* r, int toward) {
    BlendAdd(255);
    SpinDraw(s, r[1], r[2], 0.6, 0.1 * r[0], 3);
    SpinDraw(s, r[1], r[2], 1.0, 0.0, 4);
    SpinDraw(s, r[1], r[2], 1 + 0.03 * r[0], DegreeAngle(r[4]), 5);
    if (r[0] >= 50) SpinDraw(s, r[1], r[2], 0.4 * (r[0] - 50), 0.1 * r[0], 3);
    ++r[0];
    r[1] += r[3];
    const bool slowing = toward > 0 ? r[3] < 0 : r[3] > 0;
    if (!slowing || r[0] % 2 == 0) r[3] += toward;
    r[4] -= 4 * toward;
}

void SetOffBlasts389(CSpell& s) {
    for (int i = 0; i < 3; ++i) {
        int32_t* r = Blasts389(s).At(i);
        r[0] = 1;
        r[1] = PickRandom(200) + 220;
        r[2] = PickRandom(160) + 160;
        r[3] = 0;
        r[4] = -8 - PickRandom(8);
    }
}

void ThrowSpark389(CSpell& s, int x, int y, int age) {
    int32_t* r = Sparks389(s).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y + 40 - PickRandom(80);
    r[3] = PickRandom(6) + 2 * age + 4;
}

void DrawBlast389(CSpell& s, int32_t* r) {
    if (r[0] > 49) return;
    BlendAdd(255);
    SpinDraw(s, r[1], r[2], 5 - 0.2 * r[0], 0.0, 2);
    ThrowSpark389(s, r[1] + 25 * r[0], r[2], r[0]);
    ThrowSpark389(s, r[1] - 25 * r[0], r[2], r[0]);
    ++r[0];
}

void DrawSpark389(const CSpell& s, int32_t* r) {
    if (r[0] > 40) return;
    const int age = r[0];
    BlendAdd(age <= 20 ? 30 * age : 255 - 15 * (age - 20));
    SpinDraw(s, r[1], r[2], 0.1 * age + r[3] / 10, 0.0, 0);
    BlendAdd(128 - 10 * age);
    SpinDraw(s, r[1], r[2], 0.1 * age + 0.3, 0.0, 1);
    ++r[0];
}

}  // namespace

template <>
int CSpellOf<389>::Update(int f) {
    constexpr SoundCue kCues389[] = {{30, 0}, {30, 1}, {80, 2}, {80, 3}, {80, 4}, {80, 5}};
    DrawTintedVeil(*this, f, 110, 255, 0, 0);
    if (f == 30) LaunchOrbs389(*this);
    if (int32_t* orb = Orbs389(*this).At(0); orb[0] >= 1) DrawOrb389(*this, orb, 1);
    if (int32_t* orb = Orbs389(*this).At(1); orb[0] >= 1) DrawOrb389(*this, orb, -1);
    if (f == 80) SetOffBlasts389(*this);
    Blasts389(*this).ForEachLive([&](int, int32_t* r) { DrawBlast389(*this, r); });
    if (FromFrame(f, 30)) Sparks389(*this).ForEachLive([&](int, int32_t* r) { DrawSpark389(*this, r); });
    if (FromFrame(f, 80)) {
        BlendAdd(255 - 8 * (f - 80));
        for (int y = 100; y <= 340; y += 60) SpinDraw(*this, 320, y, 0.15 * (f - 80), 0.0, 6);
    }
    if (FromFrame(f, 100)) DrawScreenFlash(*this, kBlendAdd, 12 * (f - 100), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues389, lastFrame);
}

// ---- 390 and 391: the change of form under a white flash ----

namespace {

// No boss tries more rounds of draws than this for an available form. With only the current form
// left, a round finds it when all four of its draws give it (one in 1296), so the bound sits far above
// anything play can reach; it only keeps a broken random source from hanging the battle.
constexpr int kMaxFormDraws = 1000000;

CEnemy* FormCaster(const CSpell& s) {
    return s.battle != nullptr ? s.battle->enemy[SpellActorSlot(s)] : nullptr;
}

int32_t* FormWork(CEnemy& e, int index) {
    return index >= 0 && index < 100 ? &e.work[index] : nullptr;
}

// A form 1..6 drawn until an available one comes out: a draw that gives the current form is drawn
// again, up to three times (so the current form can still come out). 0 when the bound is met.
int DrawAvailableForm(const CEnemy& e) {
    const int current = e.work[BossForm::kCurrentIndex];
    for (int tries = 0; tries < kMaxFormDraws; ++tries) {
        int r = PickRandom(5);
        for (int again = 0; again < 3 && r + 1 == current; ++again) r = PickRandom(5);
        if (e.work[BossForm::AvailableIndex(r + 1)] == 1) return r + 1;
    }
    return 0;
}

// The boss takes form 1..6 with the HP that form kept.
void TakeForm(CEnemy& e, int form) {
    e.hp = e.work[BossForm::KeptHpIndex(form)];
    e.work[BossForm::kCurrentIndex] = form;
    BossForm::ShowForm(e, form);
}

// The current form keeps the boss's HP and the boss changes into an available form. A boss with no
// form left to go to (its final form) keeps the one it has, HP, table and picture alike.
void ShiftForm(CEnemy& e) {
    if (!BossForm::AnyAvailable(e)) return;
    const int current = e.work[BossForm::kCurrentIndex];
    if (current != BossForm::opening) {
        if (int32_t* kept = FormWork(e, BossForm::KeptHpIndex(current))) *kept = e.hp;
        e.work[BossForm::kTurnsIndex] = 0;
    }
    if (const int form = DrawAvailableForm(e); form != 0) TakeForm(e, form);
}

// The current element form is gone for good, its HP with it; the boss changes into another available
// form, or into its final form when none is left.
void BreakForm(CEnemy& e) {
    const int current = e.work[BossForm::kCurrentIndex];
    if (current >= BossForm::heat && current <= BossForm::spirit)
        e.work[BossForm::AvailableIndex(current)] = 0;
    e.work[BossForm::kTurnsIndex] = 0;
    if (BossForm::AnyAvailable(e)) {
        if (const int form = DrawAvailableForm(e); form != 0) TakeForm(e, form);
        return;
    }
    e.hp = BossForm::kFinalHp;
    e.work[BossForm::kCurrentIndex] = BossForm::final;
    BossForm::ShowForm(e, BossForm::final);
}

// The flash rises over frames 30 to 59 and falls from the change on 60 to 89.
int FormChange(CSpell& s, int f, void (*change)(CEnemy&), std::span<const SoundCue> cues) {
    DrawVeil(s, f, 80);
    if (f == 60) {
        if (CEnemy* e = FormCaster(s)) change(*e);
    }
    if (InWindow(f, 30, 59)) DrawScreenFlash(s, kBlendAdd, 10 * (f - 30), ScreenLayer::white, 1);
    if (InWindow(f, 60, 89)) DrawScreenFlash(s, kBlendAdd, 255 - 10 * (f - 60), ScreenLayer::white, 1);
    return EndSpellFrame(s, f, cues, s.lastFrame);
}

}  // namespace

template <>
int CSpellOf<390>::Update(int f) {
    constexpr SoundCue kCues390[] = {{30, 0}, {30, 1}};
    return FormChange(*this, f, ShiftForm, kCues390);
}

template <>
int CSpellOf<391>::Update(int f) {
    constexpr SoundCue kCues391[] = {{30, 0}, {30, 1}, {30, 2}};
    return FormChange(*this, f, BreakForm, kCues391);
}

// ---- 392: blades turn over one card, rings burst from it and sparks fly; the target loses 1 TP ----

namespace {

struct Blade392 {
    int fade;      // the add is 400 - fade (f - 50)
    double angle;  // at frame 0
    double turn;   // per frame
};
constexpr Blade392 kBlades392[9] = {
    {20, 2.0933333333333337, 0.01},   {25, 5.233333333333334, -0.01},  {22, 3.1400000000000006, 0.014},
    {30, 0.6977777777777778, -0.018}, {20, 3.3144444444444447, -0.01}, {25, 4.535555555555556, -0.01},
    {22, 1.5700000000000003, 0.014},  {30, 5.582222222222223, 0.01},   {30, 0.0, 0.01},
};

void DrawBlades392(const CSpell& s, int f, int cx) {
    for (const Blade392& b : kBlades392) {
        BlendAdd(400 - b.fade * (f - 50));
        SpinDraw(s, cx, kCardCenterY, 1.0, b.angle + b.turn * f, 5);
    }
}

void DrawStrike392(const CSpell& s, int e, int cx) {
    BlendAdd(255 - 10 * e);
    SpinDraw(s, cx, kCardCenterY, 3 - 0.1 * e, 1.5700000000000003, 1);
    BlendAdd(200 - 12 * e);
    SpinDraw(s, cx, kCardCenterY, 3 + 0.1 * e, -2.006111111111111, 1);
    BlendAdd(300 - 12 * e);
    SpinDraw(s, cx, kCardCenterY, 0.14 * e + 0.8, 0.07 * e, 2);
    BlendAdd(300 - 12 * e);
    SpinDraw(s, cx, kCardCenterY, 0.15 * e + 1, -0.07 * e, 2);
}

}  // namespace

template <>
int CSpellOf<392>::Update(int f) {
    constexpr SoundCue kCues392[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};
    const int cx = TargetCardX(*this);
    DrawVeil(*this, f, 66);
    if (FromFrame(f, 30)) {
        DrawBlades392(*this, f, cx);
        BlendAdd(255);
        SpinDraw(*this, cx, kCardCenterY, 0.6 * (f - 30) + 0.5, 0.1 * f, 4);
        SpinDraw(*this, cx, kCardCenterY, 0.8 * (f - 30) + 0.5, 0.1 * f, 4);
    }
    if (InWindow(f, 30, 70)) DrawStrike392(*this, f - 30, cx);
    if (f == 30) SpawnSparkBurst(*this, 0, 300, 0, 60, cx, kCardCenterY, 12, 2);
    DrawSparks(*this, 0, 300, 3);
    if (FromFrame(f, 30)) DrawScreenFlash(*this, kBlendAdd, 80 - 8 * (f - 30), ScreenLayer::white, 1);
    PlayCues(*this, f, kCues392);
    BlendNone();
    if (f == lastFrame && battle != nullptr) LoseTetherPoint(*this, battle->targetSlot);
    return LastFrame(f, lastFrame);
}

// ---- 393: a magic circle under sweeping pillars, dark streaks and lights (the court's fury of 260); the
// row loses 1 TP ----

template <>
int CSpellOf<393>::Update(int f) {
    DrawCourtFury(*this, f);
    if (f == lastFrame) {
        for (int slot = 0; slot < 4; ++slot) LoseTetherPoint(*this, slot);
    }
    return LastFrame(f, lastFrame);
}

// ---- 394: mist rings burst from the centre in a blue glow ----

template <>
int CSpellOf<394>::Update(int f) {
    constexpr SoundCue kCues394[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}, {50, 0}, {70, 0}, {90, 0}};
    if (FromFrame(f, 30)) {
        SetDrawTint(0, 0, 255);
        DrawScreenFlash(*this, kBlendAdd, VeilAlpha(f, 100), ScreenLayer::gray, 1);
        BlendNone();
        SetDrawTint(255, 255, 255);
    }
    DrawCentreSwirl(*this, f, 2, 0);
    return EndSpellFrame(*this, f, kCues394, lastFrame);
}

// ---- 395: a forest storm: layers of green, a double vortex and a hundred leaves flying up ----

namespace {

// Leaves: age, x, y, dx, rise, frame graph (4 to 9, the six cells of the leaf strip).
RecordPool Leaves395(CSpell& s) {
    return RecordPool(s, 0, 6, 100);
}

void ScatterLeaves395(CSpell& s) {
    for (int i = 0; i < 100; ++i) {
        int32_t* r = Leaves395(s).At(i);
        r[0] = PickRandom(5) + 1;
        r[1] = SignedJitter(320, 60);
        r[2] = SignedJitter(240, 40);
        r[3] = SignedJitter(0, 4);
        r[4] = PickRandom(120) + 30;
        r[5] = PickRandom(5) + 4;
    }
}

// From frame 100 a fade at `rate` per frame, before it `alpha` held.
int FadingFrom100(int f, int alpha, int rate) {
    return f < 100 ? alpha : alpha - rate * (f - 100);
}

// Each leaf glows and turns through the strip's cells, one every fifth frame, while it rises and slows.
void DrawLeaf395(const CSpell& s, int f, int32_t* r) {
    BlendAdd(FadingFrom100(f, 128, 7));
    SpinDraw(s, r[1], r[2], 1.0, 0.0, 10);
    BlendAdd(FadingFrom100(f, 255, 13));
    SetDrawTint(100, 255, 150);
    SpinDraw(s, r[1], r[2], 0.8, 0.0, r[5]);
    SetDrawTint(255, 255, 255);
    ++r[0];
    r[1] += r[3];
    r[2] -= r[4] / 10;
    if (r[4] > -20) r[4] -= 3;
    if (r[0] % 5 == 0 && ++r[5] == 10) r[5] = 4;
}

void DrawLayers395(const CSpell& s, int f) {
    if (InWindow(f, 30, 89)) {
        BlendAdd(248 - 4 * f);
        PlainDraw(s, 0, 0, 0);
    }
    if (FromFrame(f, 50)) {
        BlendAdd(FadingFrom100(f, 200, 10));
        PlainDraw(s, 0, 0, 1);
    }
    if (FromFrame(f, 30)) {
        BlendAdd(f < 100 ? 6 * (f - 30) : 255 - 12 * (f - 100));
        PlainDraw(s, 0, 0, 2);
    }
}

}  // namespace

template <>
int CSpellOf<395>::Update(int f) {
    constexpr SoundCue kCues395[] = {{30, 0}, {30, 2}, {50, 3}, {50, 4}, {50, 5}};
    DrawVeil(*this, f, 110);
    DrawLayers395(*this, f);
    if (FromFrame(f, 50)) {
        BlendAdd(2 * f - 40);
        SpinDraw(*this, 320, 240, 0.04 * (f - 50), 0.1 * f, 11);
        BlendAdd(3 * (f - 50) + 60);
        SpinDraw(*this, 320, 240, 0.06 * (f - 50), -0.1 * f, 11);
    }
    if (f == 50) ScatterLeaves395(*this);
    Leaves395(*this).ForEachLive([&](int, int32_t* r) { DrawLeaf395(*this, f, r); });
    if (FromFrame(f, 30)) DrawScreenFlash(*this, kBlendAdd, 200 - 8 * (f - 30), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues395, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills389To395() {
    static constexpr SkillRow kRows[] = {
        {.id = 389,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .magRate = 100,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 225,
                    .hitValue = 9999999,
                    .element = kElementHeat,
                    .gaugeAfter = 0},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png",
                            "img/Spell_Spell203_Graph3.png", "img/Spell_Spell205_Graph3.png",
                            "img/Spell_Spell56_Graph0.png", "img/Spell_Spell228_Graph2.png",
                            "img/Spell_Spell144_Graph1.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/Kestrune-属性-炎01.wav",
                            "wav/fire02.wav", "wav/don06.wav", "wav/Kestrune-属性-炎06.wav"}},
         .make = MakeSkill<CSpellOf<389>>},
        {.id = 390,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 7, 0, 7},
                    .gaugeAfter = 5000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png",
                            "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                 .sounds = {"wav/power03.wav", "wav/power09.wav"}},
         .make = MakeSkill<CSpellOf<390>>},
        {.id = 391,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 7, 0, 7},
                    .gaugeAfter = 5000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png",
                            "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                 .sounds = {"wav/power03.wav", "wav/power09.wav", "wav/氷破壊.wav"}},
         .make = MakeSkill<CSpellOf<391>>},
        {.id = 392,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .magRate = 100,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .gaugeAfter = 5000},
         .lastFrame = 76,
         .art = {.graphs = {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell26_Graph0.png",
                            "img/Spell_Spell48_Graph0.png", "img/Spell_Spell44_Graph1.png",
                            "img/Spell_Spell130_Graph1.png", "img/Spell_Spell9_Graph5.png"},
                 .sounds = {"wav/tm2_metalhit000.wav", "wav/Kestrune-マジカル14.wav", "wav/tm2_slash003.wav",
                            "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<392>>},
        {.id = 393,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 70,
                    .magRate = 70,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 135,
                    .hitValue = 9999999,
                    .gaugeAfter = 2500},
         .lastFrame = 150,
         .art = kArt260,
         .make = MakeSkill<CSpellOf<393>>},
        {.id = 394,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 9999999,
                    .element = kElementCold,
                    .gaugeAfter = 3000},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell37_Graph0.png", "img/Spell_Spell37_Graph0.png"},
                 .sounds = {"wav/freeze03.wav", "wav/風04.wav", "wav/water02.wav", "wav/tm2_sonic004.wav"}},
         .make = MakeSkill<CSpellOf<394>>},
        {.id = 395,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .magRate = 100,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 9999999,
                    .element = kElementNature,
                    .gaugeAfter = 0},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell395_Graph0.png", "img/Spell_Spell395_Graph1.png",
                            "img/Spell_Spell395_Graph2.png", "img/Spell_Spell49_Graph3.png",
                            SpellStrip{.source = 3,
                                       .x = 0,
                                       .y = 0,
                                       .width = 40,
                                       .height = 40,
                                       .count = 6,
                                       .dx = 40,
                                       .dy = 0},
                            "img/Spell_Spell34_Graph0.png", "img/Spell_Spell24_Graph0.png"},
                 .sounds = {"wav/01.wav", "wav/power34.wav", "wav/tm2_power000.wav", "wav/00.wav",
                            "wav/warp01.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<395>>},
    };
    return kRows;
}
