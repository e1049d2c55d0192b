// Skills 333 to 339: a line of light and bursts along the whole front row, petals and wind, three
// strikes on one member's card, and the boss family's four that Osric's drowned souls lent their look
// to: rings flaring on one card, souls closing on one card, souls spiralling out of the centre and the
// pyre's two arms of flame.
//
// 334 and 336 to 339 draw exactly as the party's skills 181 and 231 to 234 do (the souls and hits on a
// single target land on the member's card when an enemy casts them), so their rows make those classes.

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

// The classes whose animation these skills play, written with their own ids' files.
template <>
int CSpellOf<181>::Update(int frame);
template <>
int CSpellOf<231>::Update(int frame);
template <>
int CSpellOf<232>::Update(int frame);
template <>
int CSpellOf<233>::Update(int frame);
template <>
int CSpellOf<234>::Update(int frame);

// ---- 333: a line of light along the front row, then a burst on every member's card ----

namespace {

constexpr int kSparkPool333 = 480;  // 60 a card; the last 240 stay free
constexpr int kSparksPerCard333 = 60;
constexpr SoundCue kCues333[] = {{30, 0}, {55, 1}, {55, 2}, {55, 3}};

// Each card's burst starts on its own frame, its two rings turned from their own offsets.
struct CardBurst333 {
    int start;
    double turnA, turnB;
};
constexpr CardBurst333 kCardBursts333[4] = {{55, 0, 0}, {57, 3.0, 2.0}, {58, 1.0, 0}, {59, 4.0, 2.0}};

// The white line through the card centres, brightening from frame 30.
void DrawRowLine333(int f) {
    BlendAdd(15 * (f - 30));
    DrawLineSegment(0, kCardCenterY, 640, kCardCenterY, MakeColorCode(255, 255, 255), 1);
}

// From 55: the great image shrinking over the middle of the row, the other sweeping along it.
void DrawSweep333(const CSpell& s, int t) {
    BlendAdd(500 - 15 * t);
    SpinDraw(s, 320, kCardCenterY, 5.0 - 0.15 * t, 0.0, 0);
    BlendAdd(500 - 15 * t);
    SpinDraw(s, 120 * t - 100, kCardCenterY, 1.0, 0.0, 3);
}

// Card `slot`'s sixty sparks on its first frame, then its two turning rings; an empty slot gets neither.
void DrawCardBurst333(CSpell& s, int f, int slot) {
    const CardBurst333& b = kCardBursts333[slot];
    if (!FromFrame(f, b.start) || !SpellFrontSlotOccupied(s, slot)) return;
    const int u = f - b.start;
    const int x = CardCenterX(slot);
    if (u == 0) {
        const RecordPool sparks(s, 0, kSparkStride, kSparkPool333);
        for (int i = 0; i < kSparksPerCard333; ++i) {
            SpawnSpark(s, sparks.At(kSparksPerCard333 * slot + i), x, kCardCenterY, 12, 3, 20, 15);
        }
    }
    BlendAdd(600 - 40 * u);
    SpinDraw(s, x, kCardCenterY, 0.12 * u + 0.4, b.turnA + 0.1 * u, 2);
    BlendAdd(600 - 50 * u);
    SpinDraw(s, x, kCardCenterY, 0.15 * u + 0.3, b.turnB - 0.1 * u, 2);
}

}  // namespace

template <>
int CSpellOf<333>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 54)) DrawRowLine333(f);
    if (FromFrame(f, 55)) DrawSweep333(*this, f - 55);
    for (int slot = 0; slot < 4; ++slot) DrawCardBurst333(*this, f, slot);
    // A spark shows for its first 34 frames only.
    DrawSparkPool(*this, 0, kSparkPool333, 1,
                  {.alphaBase = 500, .divisor = 100.0, .offset = 0.15, .ageLimit = 35});
    if (FromFrame(f, 55)) DrawScreenFlash(*this, kBlendAdd, 540 - 8 * f, ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues333, lastFrame);
}

// ---- 335: three strikes on one member's card ----

namespace {

constexpr SoundCue kCues335[] = {{30, 0}, {30, 1}, {40, 0}, {40, 1}, {60, 2}, {60, 1}};

// A quick strike of age t at (x, y): the tilted slash, the hit burst and, for its first five frames, a
// faint white flash.
void DrawStrike335(const CSpell& s, int x, int y, int t, double tilt) {
    BlendAdd(600 - 40 * t);
    SpinDraw(s, x, y, 0.2 * t + 0.5, tilt, 3);
    DrawHitBurst(s, x, y, t, 2, 4);
    if (t <= 4) WhiteFlash(s, 100 - 20 * t);
}

// The last, heavy strike of age t on the card's centre; its rings keep turning from frame 40.
void DrawFinalStrike335(const CSpell& s, int x, int f) {
    const int t = f - 60;
    BlendAdd(600 - 30 * t);
    SpinDraw(s, x, kCardCenterY, 0.2 * t + 4.5, 1.5700000000000003, 3);
    BlendAdd(600 - 32 * t);
    SpinDraw(s, x, kCardCenterY, 0.15 * t + 0.4, 0.1 * (f - 40), 2);
    BlendAdd(600 - 32 * t);
    SpinDraw(s, x, kCardCenterY, 0.2 * t + 0.3, -0.1 * (f - 40), 2);
    BlendAdd(500 - 20 * t);
    SpinDraw(s, x, kCardCenterY, 0.24 * t + 0.2, 0.0, 4);
    WhiteFlash(s, 100 - 8 * t);
}

}  // namespace

template <>
int CSpellOf<335>::Update(int f) {
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 44)) DrawStrike335(*this, x + 50, 376, f - 30, DegreeAngle(35));
    if (InWindow(f, 40, 54)) DrawStrike335(*this, x - 30, 426, f - 40, DegreeAngle(136));
    if (InWindow(f, 60, 89)) DrawFinalStrike335(*this, x, f);
    return EndSpellFrame(*this, f, kCues335, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills333To339() {
    static constexpr SkillRow kRows[] = {
        {.id = 333,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 160,
                    .hitValue = 9999999,
                    .gaugeAfter = 3000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell21_Graph4.png", "img/Spell_Spell81_Graph3.png",
                            "img/Spell_Spell49_Graph0.png", "img/Spell_Spell330_Graph2.png"},
                 .sounds = {"wav/tm2_mind000.wav", "wav/tm2_metalhit001.wav", "wav/tm2_sonic005.wav",
                            "wav/tm2_slash003.wav"}},
         .make = MakeSkill<CSpellOf<333>>},
        {.id = 334,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 100,
                    .magRate = 100,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementNature,
                    .gaugeAfter = 2000},
         .lastFrame = 110,
         .art = {.graphs = kGraphs49, .sounds = {"wav/風04.wav"}},
         .make = MakeSkill<CSpellOf<181>>},
        {.id = 335,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 9999999,
                    .gaugeAfter = 2000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell52_Graph1.png", "img/Spell_Spell51_Graph0.png",
                            "img/Spell_Spell46_Graph0.png", "img/Spell_Spell46_Graph1.png",
                            "img/Spell_Spell46_Graph2.png"},
                 .sounds = {"wav/chari15_b.wav", "wav/tm2_slash003.wav", "wav/tm2_metalhit001.wav"}},
         .make = MakeSkill<CSpellOf<335>>},
        // It leaves its caster a hair short of its next turn.
        {.id = 336,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 125,
                    .hitValue = 9999999,
                    .gaugeAfter = 9900},
         .lastFrame = 100,
         .art = kArt231,
         .make = MakeSkill<CSpellOf<231>>},
        // The poison is twenty times the caster's level, fixed when the skill is made.
        {.id = 337,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .silence = 100,
                    .statMod = {0, -100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementSpirit,
                    .gaugeAfter = 4000},
         .lastFrame = 130,
         .art = kArt232,
         .make = MakeSkill<CSpellOf<232>>,
         .prepare = PoisonByEnemyLevel<20>},
        {.id = 338,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 150,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 9999999,
                    .gaugeAfter = 3000},
         .lastFrame = 120,
         .art = kArt233,
         .make = MakeSkill<CSpellOf<233>>},
        {.id = 339,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .magRate = 100,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 160,
                    .hitValue = 9999999,
                    .element = kElementHeat,
                    .gaugeAfter = 1500},
         .lastFrame = 140,
         .art = kArt234,
         .make = MakeSkill<CSpellOf<234>>},
    };
    return kRows;
}
