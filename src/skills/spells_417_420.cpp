// Skills 417 to 420 of the grove warden, who keeps its side standing: three shots bursting into motes by
// one member's card, a flattened disc turning under rising spirals that ends by mending every enemy,
// bursts scattered over the whole field, and the long dream of rings, shards and widening waves that the
// party's dream skill plays too.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// The six pieces of kPetalStrip, in graphs 4 to 9.
constexpr int kFirstPiece = 4;

}  // namespace

// ---- 417: three shots burst into motes by one member's card (Briar's seeds) ----

template <>
int CSpellOf<417>::Update(int f) {
    DrawSeedBursts(*this, f, {CardCenterX(SpellTargetSlot(*this)), kCardCenterY});
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 418: a turning disc, rising spirals, and every enemy mended on the last frame ----

namespace {

// Spirals: age, x, y, degrees, rise, spread, piece. Motes: age, x, y, vx, vy.
constexpr int kSpiralStride418 = 7;
constexpr int kSpiralCount418 = 500;
constexpr int kMoteBase418 = 3500;
constexpr int kMoteStride418 = 7;
constexpr int kMoteCount418 = 500;
constexpr int kDiscX418 = 320;
constexpr int kDiscY418 = 338;
constexpr int kMend418 = 1500000;

void DrawDisc418(const CSpell& s, int f) {
    if (!FromFrame(f, 30)) return;
    DrawWarpedQuadBlended(s, 225.0f, kDiscX418, kDiscY418, static_cast<float>(0.1 * f), 1.0f, 0.33f, 0,
                          kBlendAdd, 10 * (f - 30));
}

void DrawPillar418(const CSpell& s, int f) {
    if (InWindow(f, 30, 59)) {
        BlendAdd(4 * (f - 30));
        SpinDraw(s, 320, 240, 1.0, 1.57, 1);
    }
    if (InWindow(f, 60, 79)) {
        BlendAdd(255 - 12 * (f - 60));
        SpinDraw(s, 320, 240, 5 + 0.2 * (f - 60), 1.57, 1);
    }
}

// The angle is rolled first and kept in the last work entry while the spiral is filled.
void SpawnSpiral418(CSpell& s) {
    int32_t& rolled = s.work[CSpell::kWorkSize - 1];
    rolled = PickRandom(359);
    int32_t* r = RecordPool(s, 0, kSpiralStride418, kSpiralCount418).SpawnLowestFree();
    if (r == nullptr) return;
    const double a = DegreeAngle(rolled);
    r[1] = static_cast<int32_t>(kDiscX418 + 50 * std::cos(a));
    r[2] = static_cast<int32_t>(kDiscY418 + 50 * std::sin(a) / 3);
    r[3] = rolled;
    r[4] = 5 + PickRandom(10);
    r[5] = 2 + PickRandom(8);
    r[6] = PickRandom(5);
}

// Each spiral winds outward on a flattened circle whose centre climbs `rise` a frame.
void DrawSpirals418(CSpell& s) {
    RecordPool(s, 0, kSpiralStride418, kSpiralCount418).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - 6 * r[0]);
        SpinDraw(s, r[1], r[2], 1.2, 0.0, kFirstPiece + r[6]);
        const int q = ++r[0];
        const double a = DegreeAngle(r[3]);
        const int radius = 50 + q * r[5];
        r[1] = static_cast<int32_t>(kDiscX418 + std::cos(a) * radius);
        r[2] = static_cast<int32_t>(kDiscY418 - q * r[4] + std::sin(a) * radius / 3);
        r[3] += 5;
    });
}

void SpawnMote418(CSpell& s) {
    int32_t* r = RecordPool(s, kMoteBase418, kMoteStride418, kMoteCount418).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = kDiscX418;
    r[2] = kDiscY418;
    r[3] = 12 - PickRandom(24);
    r[4] = 1 - PickRandom(2);
}

void DrawMotes418(CSpell& s) {
    RecordPool(s, kMoteBase418, kMoteStride418, kMoteCount418).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - 8 * r[0]);
        SpinDraw(s, r[1], r[2], 1.0, 0.0, 2);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
    });
}

}  // namespace

template <>
int CSpellOf<418>::Update(int f) {
    DrawVeil(*this, f, 140);
    DrawDisc418(*this, f);
    DrawPillar418(*this, f);
    const bool rising = InWindow(f, 60, 109);
    if (rising) {
        for (int k = 0; k < 5; ++k) SpawnSpiral418(*this);
    }
    DrawSpirals418(*this);
    if (rising) {
        for (int k = 0; k < 5; ++k) SpawnMote418(*this);
    }
    DrawMotes418(*this);
    if (f == lastFrame) HealEveryEnemy(*this, kMend418);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 419: bursts scattered over the field (Briar's blossoms, without sound) ----

template <>
int CSpellOf<419>::Update(int f) {
    DrawBlossomField(*this, f);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// 420 plays the party's dream skill's animation, written with the party's skills.
template <>
int CSpellOf<284>::Update(int f);

std::span<const SkillRow> Skills417To420() {
    static constexpr SkillRow kRows[] = {
        {.id = 417,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 125,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 99999999,
                    .element = kElementNature,
                    .gaugeAfter = 6600},
         .lastFrame = 110,
         // Graph 2 is loaded again and never drawn.
         .art = {.graphs = {"img/Spell_Spell125_Graph1.png", "img/Spell_Spell49_Graph11.png",
                            "img/Spell_Spell49_Graph11.png", "img/Spell_Spell49_Graph3.png", kPetalStrip},
                 .sounds = {kEmptySoundSlot}},
         .make = MakeSkill<CSpellOf<417>>},
        {.id = 418,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 125,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 125,
                    .hitValue = 99999999,
                    .element = kElementNature,
                    .gaugeAfter = 1000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell33_Graph0.png", "img/Spell_Spell21_Graph4.png",
                            "img/Spell_Spell125_Graph1.png", "img/Spell_Spell49_Graph3.png", kPetalStrip},
                 .sounds = {kEmptySoundSlot}},
         .make = MakeSkill<CSpellOf<418>>},
        {.id = 419,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 125,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 99999999,
                    .element = kElementNature,
                    .gaugeAfter = 2400},
         .lastFrame = 120,
         // Graphs 1 and 2 are loaded and never drawn.
         .art = {.graphs = {"img/Spell_Spell143_Graph0.png", "img/Spell_Spell49_Graph11.png",
                            "img/Spell_Spell49_Graph11.png", "img/Spell_Spell49_Graph3.png", kPetalStrip,
                            "img/Spell_Spell362_Graph0.png", "img/Spell_Spell49_Graph0.png"},
                 .sounds = {kEmptySoundSlot}},
         .make = MakeSkill<CSpellOf<419>>},
        // The party's dream skill's animation, without its SP price.
        {.id = 420,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 500,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 99999999,
                    .element = kElementMystic,
                    .gaugeAfter = 0},
         .lastFrame = 160,
         .art = {.graphs = {"img/Spell_Spell9_Graph0.png", "img/Spell_Spell9_Graph1.png",
                            "img/Spell_Spell9_Graph2.png", "img/Spell_Spell19_Graph13.png",
                            "img/Spell_Spell9_Graph4.png", "img/Spell_Spell9_Graph5.png",
                            "img/Spell_Spell9_Graph6.png", "img/Spell_Spell9_Graph7.png",
                            "img/Spell_Spell9_Graph8.png"},
                 .sounds = {"wav/warp02.wav", "wav/tm2_power000.wav", "wav/風04.wav", "wav/Zavrel.wav",
                            "wav/gun11.wav", "wav/Kestrune-マジカル27.wav"}},
         .make = MakeSkill<CSpellOf<284>>},
    };
    return kRows;
}
