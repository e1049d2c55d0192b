// Skills 435 to 439, the final boss's second turn of skills: four blows around a card, three crossed
// cuts, a huge image shrinking onto a column, shoots from the screen's edges, and risers lifting from
// every card under two violet rings while the front row loses half its HP.

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// ---- 435: four blows at random points around the target's card, each with its flash: 364's animation ----

template <>
int CSpellOf<364>::Update(int f);

// ---- 436: two crossed cuts over the card, then a third, larger and longer: 335's animation ----

template <>
int CSpellOf<335>::Update(int f);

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

// ---- 438: shoots grow from the top and bottom edges, each with a burst near its root: 349's animation ----

template <>
int CSpellOf<349>::Update(int f);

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
         .make = MakeSkill<CSpellOf<364>>},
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
         .make = MakeSkill<CSpellOf<335>>},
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
         .make = MakeSkill<CSpellOf<349>>},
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
