// Skills 440, 441, 443 and 448 to 452: what the last sovereign of the depths casts on itself. Six
// empowering skills share the red aura (rings widening and streaks climbing from its body); two
// restoratives share the restorative rain (a sigil above it, sparks falling on it, and the aura lower
// down). None of them touches the battle itself: modifiers, gauge and healing come after the animation.

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

namespace {

// The red aura about the caster: its veil, gone ten frames before the skill ends; the eight rings under
// the red tint; the climbing streaks, one a frame from 30 to 79.
void DrawRedAura(CSpell& s, int f, const SkillRow& row) {
    const SpellPoint p = SpotPoint(s, row.at);
    DrawVeil(s, f, 90);
    DrawWideningRings(s, f, p.x, p.y, 0);
    if (InWindow(f, 30, 79)) SpawnRisingSpark(s, f - 30, p.x, p.y);
    if (FromFrame(f, 30)) DrawRisingSparks(s, 10, 1);
}

// Falling sparks: age, x, y, fall per frame, size in tenths (shown at its whole part: below 10, nothing).
constexpr int kSparkStride = 5;
constexpr int kSparkCount = 31;
// The lowered aura's streaks.
constexpr int kLowStreakBase = 1000;

void SpawnFallingSpark(CSpell& s, int index, const SpellPoint& p) {
    int32_t* r = RecordPool(s, 0, kSparkStride, kSparkCount).At(index);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = p.x + PickRandom(120) - 60;
    r[2] = p.y - 300;
    r[3] = 4 + PickRandom(4);
    r[4] = 6 + PickRandom(12);
}

void DrawFallingSparks(CSpell& s) {
    RecordPool(s, 0, kSparkStride, kSparkCount).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - 4 * r[0]);
        SpinDraw(s, r[1], r[2], r[4] / 10, 0.1 * r[0], 1);
        ++r[0];
        r[2] += r[3];
    });
}

// The restorative rain about the caster: its veil, the sigil high above it, the sparks falling onto it,
// then the red aura's rings and streaks 80 pixels below its centre.
void DrawRestorativeRain(CSpell& s, int f, const SkillRow& row) {
    const SpellPoint p = SpotPoint(s, row.at);
    DrawVeil(s, f, 90);
    if (FromFrame(f, 30)) {
        BlendAdd(1000 - 10 * f);
        SpinDraw(s, p.x, p.y - 400, 3.5 + 0.04 * (f - 30), 0.0, 0);
    }
    if (InWindow(f, 30, 60)) SpawnFallingSpark(s, f - 30, p);
    DrawFallingSparks(s);
    DrawWideningRings(s, f, p.x, p.y + 80, 2);
    if (InWindow(f, 30, 79)) SpawnRisingSparkIn(s, kLowStreakBase, f - 30, p.x, p.y + 80);
    if (FromFrame(f, 30)) DrawRisingSparksIn(s, kLowStreakBase, 10, 3);
}

// The parameters of an empowering skill: on the caster alone, no damage, the raised modifiers after.
constexpr SpellParams Empowering(int atk, int def, int mnd, int spd, int gaugeAfter) {
    return {.targetSide = SpellSide::ownSide,
            .scope = SpellScope::single,
            .hitValue = 99999999,
            .hasAfterEffects = 1,
            .statMod = {atk, def, 0, mnd, spd},
            .element = kElementNone,
            .gaugeAfter = gaugeAfter};
}

// A restorative: the damage step with a negative magic rate heals the caster.
constexpr SpellParams Restoring(int magRate, int gaugeAfter) {
    return {.targetSide = SpellSide::ownSide,
            .scope = SpellScope::single,
            .magRate = magRate,
            .attackScale = 100,
            .damageScale = 100,
            .hitValue = 99999999,
            .element = kElementNone,
            .gaugeAfter = gaugeAfter};
}

// The art of the red aura: the ring and the streak, and its two sounds.
constexpr SpellArt kRedAuraArt = {.graphs = {"img/Spell_Spell73_Graph0.png", "img/Spell_Spell10_Graph1.png"},
                                  .sounds = {"wav/Kestrune-マジカル15.wav", "wav/Kestrune-マジカル14.wav"}};
// The art of the restorative rain: the sigil, the spark, then the aura's ring and streak, and its sounds.
constexpr SpellArt kRainArt = {.graphs = {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell4_Graph5.png",
                                          "img/Spell_Spell73_Graph0.png", "img/Spell_Spell10_Graph1.png"},
                               .sounds = {"wav/00.wav", "wav/warp01.wav", "wav/warp02.wav"}};

// The rows of the red aura and of the restorative rain differ only in their ids and parameters.
constexpr SkillRow kAuraRow = {.lastFrame = 110,
                               .art = kRedAuraArt,
                               .plays = DrawRedAura,
                               .at = SkillSpot::enemyTarget,
                               .cues = {{30, 0}, {50, 1}}};
constexpr SkillRow kRainRow = {.lastFrame = 100,
                               .art = kRainArt,
                               .plays = DrawRestorativeRain,
                               .at = SkillSpot::enemyTarget,
                               .cues = {{30, 0}, {30, 1}, {30, 2}}};
constexpr SkillRow RowOf(SkillRow row, int id, const SpellParams& params) {
    row.id = id;
    row.params = params;
    return row;
}
constexpr SkillRow AuraRow(int id, const SpellParams& params) {
    return RowOf(kAuraRow, id, params);
}
constexpr SkillRow RainRow(int id, const SpellParams& params) {
    return RowOf(kRainRow, id, params);
}

}  // namespace

std::span<const SkillRow> Skills440And441And443And448To452() {
    static constexpr SkillRow kRows[] = {
        AuraRow(440, Empowering(0, 0, 0, 50, 5000)),   AuraRow(441, Empowering(0, 10, 10, 0, 5000)),
        AuraRow(443, Empowering(50, 0, 0, 0, 5000)),   AuraRow(448, Empowering(0, 10, 10, 0, 5000)),
        AuraRow(449, Empowering(0, 0, 0, 200, 10000)), AuraRow(450, Empowering(0, 10, 10, 0, 10000)),
        RainRow(451, Restoring(-4000, 2500)),          RainRow(452, Restoring(-15000, 0)),
    };
    return kRows;
}
