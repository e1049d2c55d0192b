// Skills 325 to 332: a fire nova out of the caster, a column of gale bursts falling on one member, and
// four skills of spirit light that Seraphine's magic shows too: needles that empty one member's gauge,
// bolts across the field, a knell that halves the front row's gauges, and the requiem.

#include <cstdint>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/skill_blocks.h"

// ---- 325 and 326: a fire nova bursts out of the caster ----

namespace {

// Draws a run of spells frame by frame and, for two of them, changes party gauges when the
// animation ends. The table at the bottom ties each id to its parameters, art and behaviour: a row
// either names a drawing function or makes a class with its own Update. The fire nova and the gale
// column keep their moving pieces as records in the spell's work area, writing new ones and then
// drawing the live ones in the same call. Those records carry over from one call to the next, so
// frames have to be run one by one and in order.
constexpr int kEmberBase325 = 2000;
// Spawning on frames 30 to 62 takes 33 batches of four, records 0 to 131, so the pool has room to
// spare.
constexpr int kEmberPool325 = 500;

// Four embers a frame on 30 to 62 leave the caster; each jumps out on its first frame, the farther the
// later it started (130 px at frame 30, 514 px at 62). The white flash fades out by frame 50.
void DrawFireNova(CSpell& s, int f, const SkillRow&) {
    DrawVeil(s, f, s.lastFrame - 10);
    const int caster = SpellActorSlot(s);
    // The first record is 4 * (f - 30), so each frame fills its own block: 0 to 3 on frame 30, 4
    // to 7 on frame 31. The spray comes before the ring call below so that new embers are already
    // in the pool when it runs on the same frame.
    if (InWindow(f, 30, 62))
        SpawnEmberSpray(s, kEmberBase325, 4 * (f - 30), 4, EnemySpotX(s, caster), EnemySpotY(s, caster));
    if (FromFrame(f, 30)) {
        // The distance grows with the frame, not with an ember's age: 250 px at frame 40, for
        // instance.
        DrawEmberRing(s, kEmberBase325, kEmberPool325, 12 * (f - 30) + 130, 6, 7);
        DrawScreenFlash(s, kBlendAdd, 200 - 10 * (f - 30), ScreenLayer::white, 1);
    }
    // The blend mode stays set between draw calls, so it is put back here to keep it from tinting
    // whatever is drawn next.
    BlendNone();
}

}  // namespace

// ---- 327 and 328: gale bursts fall down onto one member's card ----

namespace {

// Cells of a record: age, x, y.
constexpr int kBurstStride327 = 3;
// The record index is f - 30, so a spell ending on frame 100 gets as far as record 70.
constexpr int kBursts327 = 100;

// How a burst of age a looks: the strength and scale of its two twin spins, the alpha and scale of the
// halo under them.
struct GaleBurstLook {
    int strength;
    double scale;
    int haloAlpha;
    double haloScale;
};

// Works in three stages. Up to age 5 the spins grow to scale 2.0 and the halo to 1.5; from 6 to 15
// both shrink slowly, the spins to 1.55 and the halo to 1.05; after that the scales hold while the
// light fades. At age 40 both strengths are 200, and at 60 they reach 0, which is where the column
// stops drawing the burst. A change to the fade therefore needs a matching change to that age
// limit.
GaleBurstLook GaleBurstAt(int age) {
    if (age <= 5) return {255, 0.4 * age, 200, 0.3 * age};
    if (age <= 15) return {255, 2.0 - 0.05 * (age - 6), 200, 1.5 - 0.05 * (age - 6)};
    return {600 - 10 * age, 1.5, 600 - 10 * age, 1.0};
}

void DrawGaleBurst(const CSpell& s, const int32_t* r) {
    const int age = r[0];
    const GaleBurstLook look = GaleBurstAt(age);
    BlendAdd(look.strength);
    SpinDraw(s, r[1], r[2], look.scale, 0.1 * age, 0);
    // The same spin again on purpose: under additive blending the second copy adds its light to
    // the first.
    SpinDraw(s, r[1], r[2], look.scale, 0.1 * age, 0);
    BlendAlpha(look.haloAlpha);
    SpinDraw(s, r[1], r[2], look.haloScale, 0.1 * age, 1);
    // The opening flare lasts ten frames because its strength runs from 230 at age 1 to 5 at age
    // 10 and would be negative at 11. Meanwhile its two unturned pictures swell to scales 5.0 and
    // 8.0, a little below the burst's centre.
    if (age <= 10) {
        BlendAdd(255 - 25 * age);
        SpinDraw(s, r[1], r[2] + 36, 0.5 * age, 0.0, 2);
        SpinDraw(s, r[1], r[2] + 32, 0.8 * age, 0.0, 3);
    }
}

// One burst a frame from frame 30, each 30 px below the one before (y = -40 at frame 30); a burst is
// drawn for sixty frames. Frames past the table start none.
void DrawGaleColumn(CSpell& s, int f, const SkillRow&) {
    DrawVeil(s, f, s.lastFrame - 10);
    const RecordPool bursts(s, 0, kBurstStride327, kBursts327);
    // This guard also keeps the record index from going below zero.
    if (FromFrame(f, 30)) {
        if (int32_t* r = bursts.At(f - 30)) {
            // Starting at 1 makes the record live for the loop below, which draws it on this same
            // frame.
            r[0] = 1;
            // The position is stored once, when the burst starts, and later frames draw from the
            // record.
            r[1] = TargetCardX(s);
            r[2] = 30 * (f - 30) - 40;
        }
    }
    bursts.ForEachLive([&](int, int32_t* r) {
        // Returning before the increment leaves a finished burst at age 61, where it stays
        // undrawn. Its record is not needed again, as each frame starts its burst in a new one.
        if (r[0] > 60) return;
        DrawGaleBurst(s, r);
        ++r[0];
    });
    BlendNone();
}

}  // namespace

// ---- 329: soul needles on one member's card empty its gauge ----

template <>
int CSpellOf<329>::Update(int f) {
    // One slot serves both the needles' position and the gauge change, so the member shown being
    // hit is the one who loses the gauge.
    const int t = SpellTargetSlot(*this);
    DrawSoulNeedles(*this, f, CardCenterX(t), kCardCenterY);
    const int done = LastFrame(f, lastFrame);
    // The target waits a whole gauge for its next turn, whether or not the animation is shown.
    if (done == 1) SetPartyGauge(*this, t, 0);
    return done;
}

// ---- 331: the knell halves the front row's gauges ----

template <>
int CSpellOf<331>::Update(int f) {
    DrawDeathKnell(*this, f);
    const int done = LastFrame(f, lastFrame);
    // The halving must wait for the single finishing frame: done on every frame it would compound,
    // 8000 to 4000 to 2000 and so on.
    if (done == 1) {
        for (int slot = 0; slot < 4; ++slot) {
            // An empty place in the formation has no member, so no gauge is read or written for
            // it.
            if (SpellFormationEntry(*this, slot) == kEmptySlot) continue;
            // Works from the gauge as it stands at the end of the animation: 9000 becomes 4500,
            // and zero stays zero.
            SetPartyGauge(*this, slot, PartyGauge(*this, slot) / 2);
        }
    }
    return done;
}

// ---- The table ----

namespace {

// Shared by 325 and 326, so an edit here changes both. The cues in their rows pick sounds by
// position, 0 to 6, so the order of the sounds matters.
constexpr SpellArt kArt325 = {
    .graphs = {"img/Spell_Spell69_Graph0.png", "img/Spell_Spell69_Graph1.png", "img/Spell_Spell69_Graph2.png",
               "img/Spell_Spell69_Graph3.png", "img/Spell_Spell3_Graph1.png", "img/Spell_Spell49_Graph11.png",
               "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png", "img/Spell_Spell9_Graph4.png"},
    .sounds = {"wav/バン.wav", "wav/tm2_gun002.wav", "wav/Kestrune-属性-炎01.wav",
               "wav/Kestrune-属性-炎08.wav", "wav/don14.wav", "wav/fire02.wav", "wav/mizu10_b.wav"}};
// Shared by 327 and 328. DrawGaleBurst picks the graphs by position: 0 for the twin spins, 1 for
// the halo, 2 and 3 for the opening flare.
constexpr SpellArt kArt327 = {
    .graphs = {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell11_Graph5.png",
               "img/Spell_Spell25_Graph1.png"},
    .sounds = {"wav/Zavrel.wav", "wav/warp01.wav", "wav/warp02.wav", "wav/tm2_sonic004.wav"}};

// The two novas differ only in the gauge value passed in, 10000 for 325 and 5000 for 326; fields
// not named here keep their defaults.
constexpr SpellParams FireNovaParams(int gaugeAfter) {
    return {.targetSide = SpellSide::opponents,
            .scope = SpellScope::all,
            .atkRate = 100,
            .defRate = 50,
            .attackScale = 100,
            .damageScale = 130,
            .hitValue = 999999,
            .element = kElementHeat,
            .gaugeAfter = gaugeAfter};
}

// Scope is single to suit DrawGaleColumn, which drops every burst at one target's x. As with the
// novas, only the gauge value differs: 10000 for 327, 5000 for 328.
constexpr SpellParams GaleColumnParams(int gaugeAfter) {
    return {.targetSide = SpellSide::opponents,
            .scope = SpellScope::single,
            .atkRate = 150,
            .defRate = 50,
            .attackScale = 100,
            .damageScale = 150,
            .hitValue = 999999,
            .element = kElementWind,
            .gaugeAfter = gaugeAfter};
}

}  // namespace

// Rows 329 and 331 use make because their classes also write gauges at the end; the others get by
// with a drawing function in plays, and 332 adds a prepare step. A new row needs its lastFrame to
// fit its drawing, since the veil and the closing gauge changes are timed from it.
std::span<const SkillRow> Skills325To332() {
    // Static storage is required: the returned span only points at these rows, and they must
    // outlive the call.
    static constexpr SkillRow kRows[] = {
        {.id = 325,
         .params = FireNovaParams(10000),
         .lastFrame = 100,
         .art = kArt325,
         .plays = DrawFireNova,
         .cues = {{30, 0},
                  {30, 1},
                  {30, 2},
                  {30, 3},
                  {30, 4},
                  {30, 5},
                  {30, 6},
                  {35, 1},
                  {40, 1},
                  {45, 1},
                  {50, 1},
                  {55, 1},
                  {60, 1}}},
        {.id = 326,
         .params = FireNovaParams(5000),
         .lastFrame = 100,
         .art = kArt325,
         .plays = DrawFireNova,
         .cues = {{30, 0},
                  {30, 1},
                  {30, 2},
                  {30, 3},
                  {30, 4},
                  {30, 5},
                  {30, 6},
                  {35, 1},
                  {40, 1},
                  {45, 1},
                  {50, 1},
                  {55, 1},
                  {60, 1}}},
        {.id = 327,
         .params = GaleColumnParams(10000),
         .lastFrame = 100,
         .art = kArt327,
         .plays = DrawGaleColumn,
         .cues = {{30, 0}, {30, 1}, {30, 2}, {30, 3}}},
        {.id = 328,
         .params = GaleColumnParams(5000),
         .lastFrame = 100,
         .art = kArt327,
         .plays = DrawGaleColumn,
         .cues = {{30, 0}, {30, 1}, {30, 2}, {30, 3}}},
        {.id = 329,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .deathChance = 60,
                    .gaugeAfter = 5000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell329_Graph0.png", "img/Spell_Spell329_Graph1.png",
                            "img/Spell_Spell0_Graph0.png", "img/Spell_Spell81_Graph3.png"},
                 .sounds = {"wav/don14.wav", "wav/warp01.wav", "wav/Kestrune-マジカル14.wav"}},
         .make = MakeSkill<CSpellOf<329>>},
        {.id = 330,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 175,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 9999999,
                    .element = kElementSpirit,
                    .gaugeAfter = 3800},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell329_Graph0.png",
                            "img/Spell_Spell330_Graph2.png", "img/Spell_Spell330_Graph3.png",
                            "img/Spell_Spell81_Graph3.png", "img/Spell_Spell21_Graph4.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/Kestrune-属性-闇02.wav", "wav/power36.wav"}},
         .plays = DrawSpiritBolts},
        {.id = 331,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 80,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .deathChance = 60,
                    .element = kElementSpirit,
                    .gaugeAfter = 2500},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell329_Graph0.png", "img/Spell_Spell329_Graph1.png",
                            "img/Spell_Spell308_Graph2.png"},
                 .sounds = {"wav/tm2_power000.wav", "wav/Kestrune-マジカル14.wav", "wav/00.wav",
                            "wav/warp01.wav", "wav/noise15.wav", "wav/Kestrune-属性-闇02.wav"}},
         .make = MakeSkill<CSpellOf<331>>},
        {.id = 332,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 120,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .deathChance = 200,
                    .element = kElementSpirit,
                    .gaugeAfter = 500},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell0_Graph0.png",
                            "img/Spell_Spell21_Graph4.png", "img/Spell_Spell52_Graph3.png",
                            "img/Spell_Spell3_Graph1.png", "img/Spell_Spell63_Graph0.png",
                            "img/Spell_Spell83_Graph3.png", "img/Spell_Spell329_Graph0.png",
                            "img/Spell_Spell329_Graph1.png", "img/Spell_Spell49_Graph3.png",
                            SpellStrip{9, 0, 0, 40, 40, 6, 40, 0}, "img/Spell_Spell81_Graph3.png"},
                 .sounds = {"wav/don14.wav", "wav/tm2_laser000.wav", "wav/Kestrune-マジカル13.wav",
                            "wav/tm2_slash003.wav", "wav/warp01.wav", "wav/Kestrune-属性-闇01.wav",
                            "wav/warp02.wav", "wav/Kestrune-属性-炎01.wav"}},
         .plays = DrawRequiem,
         .prepare = StartRequiemSpin},
    };
    return kRows;
}
