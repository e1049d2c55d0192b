// Skills 340 to 347: one boss family's four attacks, which play Sabine's animations (the firebird
// rising from a member's card, the storm front, the coloured comets, the rain of fire), its two
// self-guards (rings and streaks at its slot, a sigil swelling into white), a band of lights under a
// turning warped pair, and a sigil with three turning rings that hardens every enemy. None of them
// touches the battle itself: damage and modifiers come after the animation.

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// add 128 on graph 0 at (320, y0) scaled k0, then the pulse that fades over 31 frames and starts again
// on graph 0 at (320, y1) scaled k1, leaving its blend set for whatever the caller draws under it.
struct Sigil {
    int y0;
    double k0;
    int y1;
    double k1;
};
void DrawPulsingSigil(const CSpell& s, int f, const Sigil& sigil) {
    BlendAdd(128);
    SpinDraw(s, 320, sigil.y0, sigil.k0, 0.0, 0);
    BlendAdd(186 - 6 * ((f - 30) % 31));
    SpinDraw(s, 320, sigil.y1, sigil.k1, 0.0, 0);
}

}  // namespace

// ---- 344: rings widen and thin streaks rise at the court's slot ----

template <>
int CSpellOf<344>::Update(int f) {
    constexpr SoundCue kCues344[] = {{30, 0}, {30, 1}};
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    // The veil is gone at 100, ten frames before the end.
    DrawVeil(*this, f, 90);
    if (FromFrame(f, 30)) {
        BlendAdd(255 - 3 * (f - 30));
        SpinDraw(*this, ex, ey - 40, 0.5 + 0.15 * (f - 30), 0.0, 2);
    }
    DrawWideningRings(*this, f, ex, ey, 0);
    if (InWindow(f, 30, 79)) SpawnRisingSpark(*this, f - 30, ex, ey);
    if (FromFrame(f, 30)) DrawRisingSparks(*this, 10, 1);
    return EndSpellFrame(*this, f, kCues344, lastFrame);
}

// ---- 345: a sigil swells at the top of the screen while the screen fades to white ----

template <>
int CSpellOf<345>::Update(int f) {
    constexpr SoundCue kCues345[] = {{30, 0}, {60, 0}, {90, 1}, {90, 2}, {90, 3}};
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        const int e = f - 30;
        DrawPulsingSigil(*this, f, {.y0 = 80, .k0 = 1 + 0.005 * e, .y1 = 60, .k1 = 1.25 + 0.006 * e});
        SpinDraw(*this, 320, 120, 6 + 0.02 * e, 0.0, 1);
    }
    if (FromFrame(f, 90)) {
        BlendAdd(255 - 7 * (f - 90));
        SpinDraw(*this, 320, 60, 1 + 0.08 * (f - 90), 0.0, 0);
    }
    if (FromFrame(f, 100)) DrawScreenFlash(*this, kBlendAdd, 8 * f - 800, ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues345, lastFrame);
}

// ---- 346: lights gather in a band, then a warped pair turns over the centre in a white flash ----

namespace {

// From frame 100, e frames in: the burst at (320, 260), then the two warped images of graph 4, turned
// in opposite directions (the turn is formed in single precision), widening much faster than they grow.
void DrawWarpedPair346(const CSpell& s, int f) {
    const int e = f - 100;
    BlendAdd(255);
    SpinDraw(s, 320, 260, 6 + 3 * e, -1.57, 2);
    SpinDraw(s, 320, 260, 1 + e, 0.0, 3);
    SpinDraw(s, 320, 260, 1 + 2 * e, 0.0, 3);
    const float turn = static_cast<float>(e) * 0.1f;
    DrawWarpedQuadBlended(s, 120.0f, 320.0f, 260.0f, turn, static_cast<float>(1 + 0.05 * e),
                          static_cast<float>(0.25 + 0.015 * e), 4, kBlendAdd, 8 * f - 700);
    DrawWarpedQuadBlended(s, 120.0f, 320.0f, 260.0f, static_cast<float>(-e) * 0.1f,
                          static_cast<float>(1.5 + 0.075 * e), static_cast<float>(0.4 + 0.02 * e), 4,
                          kBlendAdd, 8 * f - 700);
}

}  // namespace

template <>
int CSpellOf<346>::Update(int f) {
    constexpr SoundCue kCues346[] = {{30, 0}, {100, 2}, {100, 3}};
    constexpr SoundCue kBeatCues346[] = {{0, 1}, {0, 4}};
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 100)) DrawWarpedPair346(*this, f);
    if (EveryNth(f, 30, 90, 2)) SpawnLight(*this, 0, 100, 0);
    DrawLights(*this, 0, 100, 2);
    if (FromFrame(f, 100)) DrawScreenFlash(*this, kBlendAdd, 100 - 10 * (f - 100), ScreenLayer::white, 1);
    if (FromFrame(f, 110)) DrawScreenFlash(*this, kBlendAdd, 12 * (f - 110), ScreenLayer::white, 1);
    PlayCues(*this, f, kCues346);
    if (InWindow(f, 30, 90) && f % 5 == 0) PlayCues(*this, 0, kBeatCues346);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 347: a sigil over the centre, three turning rings and a brightening screen ----

namespace {

// Ring n of three, from frame `first`: add 8 f - alpha0, graph 2 widening from 0.5 and turning with
// the frame.
void DrawTurningRing347(const CSpell& s, int f, int first, int alpha0) {
    BlendAdd(8 * f - alpha0);
    SpinDraw(s, 320, 240, 0.5 + 0.1 * (f - first), 0.1 * f, 2);
}

}  // namespace

template <>
int CSpellOf<347>::Update(int f) {
    constexpr SoundCue kCues347[] = {{30, 0}, {30, 1}, {30, 3}, {50, 2}, {65, 2}, {80, 2}};
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        const int e = f - 30;
        DrawPulsingSigil(*this, f, {.y0 = 240, .k0 = 1 + 0.005 * e, .y1 = 240, .k1 = 1.25 + 0.006 * e});
        SpinDraw(*this, 320, 240, 6 + 0.02 * e, 0.0, 3);
        BlendAdd(255 - 6 * e);
        SpinDraw(*this, 320, 240, 5 - 0.1 * e, 1.57, 1);
    }
    if (FromFrame(f, 50)) DrawTurningRing347(*this, f, 50, 400);
    if (FromFrame(f, 65)) DrawTurningRing347(*this, f, 65, 520);
    if (FromFrame(f, 80)) {
        DrawTurningRing347(*this, f, 80, 640);
        // The white screen brightens under the last ring's own blend.
        DrawGraphAt(0, 0, ScreenLayerGraph(*this, ScreenLayer::white), 1);
    }
    return EndSpellFrame(*this, f, kCues347, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills340To347() {
    static constexpr SkillRow kRows[] = {
        {.id = 340,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 140,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 99999999,
                    .element = kElementHeat,
                    .gaugeAfter = 4000},
         .lastFrame = 90,
         .art = kArt221,
         .plays = DrawFirebird,
         .at = SkillSpot::targetCard},
        {.id = 341,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .magRate = 100,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .statMod = {-100, 0, -100},
                    .element = kElementWind,
                    .gaugeAfter = 4000},
         .lastFrame = 150,
         .art = kArt222,
         .plays = DrawStormFront},
        {.id = 342,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 99999999,
                    .element = kElementNature,
                    .gaugeAfter = 3000},
         .lastFrame = 110,
         .art = kArt223,
         .plays = DrawColourComets},
        {.id = 343,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 150,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 99999999,
                    .element = kElementHeat,
                    .gaugeAfter = 0},
         .lastFrame = 150,
         .art = kArt224,
         .plays = DrawFireRain},
        {.id = 344,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .hitValue = 99999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 15, 0, 15},
                    .gaugeAfter = 8000},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell25_Graph1.png", "img/Spell_Spell4_Graph5.png",
                            "img/Spell_Spell3_Graph13.png"},
                 .sounds = {"wav/00.wav", "wav/power04.wav"}},
         .make = MakeSkill<CSpellOf<344>>},
        {.id = 345,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 15, 0, 15},
                    .gaugeAfter = 5000},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell340_Graph0.png", "img/Spell_Spell21_Graph0.png"},
                 .sounds = {"wav/Kestrune-属性-炎01.wav", "wav/Kestrune-属性-炎08.wav", "wav/01.wav",
                            "wav/eco00.wav"}},
         .make = MakeSkill<CSpellOf<345>>},
        {.id = 346,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 300,
                    .element = kElementNature,
                    .gaugeAfter = 1000},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell346_Graph0.png", "img/Spell_Spell346_Graph1.png",
                            "img/Spell_Spell346_Graph2.png", "img/Spell_Spell26_Graph1.png",
                            "img/Spell_Spell130_Graph1.png"},
                 .sounds = {"wav/warp02.wav", "wav/crash20_c.wav", "wav/バン.wav", "wav/gun13_a.wav",
                            "wav/bosu11_a.wav"}},
         .make = MakeSkill<CSpellOf<346>>},
        {.id = 347,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 100, 0, 100},
                    .gaugeAfter = 1000},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell347_Graph0.png", "img/Spell_Spell21_Graph4.png",
                            "img/Spell_Spell12_Graph3.png", "img/Spell_Spell81_Graph3.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/tm2_power000.wav", "wav/power07.wav",
                            "wav/tm2_mind000.wav"}},
         .make = MakeSkill<CSpellOf<347>>},
    };
    return kRows;
}
