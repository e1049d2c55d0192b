// Skills 150 to 159: 150 plays 113's poison mist (a silencing one), 151 and 159 a calming glow on an
// ally, 152 to 155 the tinted wash and swirl of 144 in their own colours, 156 to 158 rains and a halo.

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/skill_blocks.h"

namespace {

// 152 to 155 differ only in element and hit value.
constexpr SpellParams SwirlRow(int element, int hitValue) {
    // Designated initialisers have to follow the order in which SpellParams declares its fields,
    // and a field not named here keeps its default. A change here therefore reaches all four swirl
    // skills at once; one that should differ needs its own parameter, as the element and hit value
    // have.
    return {.targetSide = SpellSide::opponents,
            .scope = SpellScope::all,
            .magRate = 100,
            .mndRate = 50,
            .attackScale = 100,
            .damageScale = 130,
            .hitValue = hitValue,
            .element = element,
            .gaugeAfter = 4000};
}

}  // namespace

// Only the wash is tinted. The swirl and the veil are drawn after the tint and blend mode are put
// back, so moving either above the reset would colour it too.
void DrawTintedSwirl(CSpell& s, int f, const TintedSwirl& look) {
    SetDrawTint(look.r, look.g, look.b);
    if (FromFrame(f, 30)) {
        // The first wash frame has alpha 17 (17 x 1), frame 34 has 85 and frame 39 reaches the
        // ceiling of 170. The fall to 0 at 110 lands on the last frame of rows 152 to 155, so the
        // wash is gone when the skill ends.
        BlendAdd(VeilAlpha(f, 100));
        DrawGraphAt(0, 0, ScreenLayerGraph(s, ScreenLayer::gray), 1);
    }
    BlendNone();
    SetDrawTint(255, 255, 255);
    // The swirl is built from picture 0, the one picture that differs in each of the four swirl
    // rows.
    DrawCentreSwirl(s, f, look.every, 0);
    DrawVeil(s, f, 90);
    if (f == 30) {
        // Sounds 0 to sounds - 1 start together, so the count may not exceed the sounds listed in
        // the row's art: 154 passes 4 and lists four, the others pass 3 and list three.
        for (int k = 0; k < look.sounds; ++k) PlayCue(s, k);
    }
    BlendNone();
}

void DrawCalmingGlow(CSpell& s, int f, const SkillRow& row) {
    DrawVeil(s, f, row.lastFrame - 10);
    // Each layer brightens by 8 a frame from its own start, but from frame 80 all share one fade,
    // 240 less 12 a frame, which is 0 at 100, the last frame of both rows. The layer from 50 joins
    // it smoothly (232 at 79, 240 at 80); the one from 30 steps down from 392.
    auto glow = [f](int f0) { return f < 80 ? 8 * (f - f0) : 240 - 12 * (f - 80); };
    if (FromFrame(f, 30)) {
        BlendAdd(glow(30));
        SpinDraw(s, 320, 180, 1, 0.12 * f, 0);
        BlendAdd(glow(30));
        // The scale falls from 3 to 0 at frame 60 and then goes negative, so the picture grows
        // again mirrored, to -4 at frame 100. It turns against picture 0, which stays at scale 1.
        SpinDraw(s, 320, 180, 3 - 0.1 * (f - 30), -0.12 * f, 1);
    }
    // Two more copies of picture 1 follow the first at 10-frame intervals and pass through scale 0
    // at 70 and 80. The angle depends on f and not on the copy's age, so all three copies stay
    // aligned while their sizes differ.
    for (const int start : {40, 50}) {
        // Before its start a copy would get a negative alpha and a scale above 3, so it is
        // skipped.
        if (!FromFrame(f, start)) continue;
        BlendAdd(glow(start));
        SpinDraw(s, 320, 180, 3 - 0.1 * (f - start), -0.12 * f, 1);
    }
    BlendNone();
}

// ---- 156 and 157: rains ----

namespace {

// Drops of 5 ints (age, x, y, vy, size), one a frame on 30..90 into record f - 30, spawned at
// x = x0 + PickRandom(120), y0; drawn in `mode` at 255 - 4 age, scaled size div 10 (an integer
// division: drops below size 10 are drawn at scale 0), turned 0.1 age, then age + 1 and y += vy.
void DrawRain(CSpell& s, int f, int x0, int y0, int mode) {
    const RecordPool drops(s, 0, 5, 100);
    if (InWindow(f, 30, 90)) {
        // One drop a frame gives each its own record, 0 to 60, which fits the pool of 100. No
        // record is reused, so a drop still falling is not overwritten.
        int32_t* r = drops.At(f - 30);
        r[0] = 1;
        r[1] = x0 + PickRandom(120);
        r[2] = y0;
        r[3] = 4 + PickRandom(4);
        // Sizes run from 6 to 18, so the integer division in the draw has two outcomes: 0 for 6 to
        // 9 and 1 for 10 to 18.
        r[4] = 6 + PickRandom(12);
    }
    drops.ForEachLive([&](int, int32_t* r) {
        // A new drop is drawn in its spawn frame with alpha 251. The fade is down to 3 at age 63,
        // and nothing here clears the record afterwards.
        SetBlendMode(mode, 255 - 4 * r[0]);
        SpinDraw(s, r[1], r[2], r[4] / 10, 0.1 * r[0], 1);
        ++r[0];
        r[2] += r[3];
    });
}

// Each cue is a frame and an index into the row's sounds. 156 adds a fourth sound at 50; the list
// below it serves both 157 and 158, which have three sounds each.
constexpr SoundCue kCues156[] = {{30, 0}, {30, 1}, {30, 2}, {50, 3}};
constexpr SoundCue kCuesAt30[] = {{30, 0}, {30, 1}, {30, 2}};

}  // namespace

template <>
int CSpellOf<156>::Update(int f) {
    const int ex = EnemyTargetX(*this);
    const int ey = EnemyTargetY(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        // The value starts at 1100 and drops below 255 only at frame 115 (250), so the light holds
        // full strength for most of the skill and then fades to 0 exactly at 140, the row's last
        // frame. Changing lastFrame means changing the 1400 as well.
        BlendAdd(1400 - 10 * f);
        SpinDraw(*this, ex, ey - 400, 3.5 + 0.04 * (f - 30), 0.0, 0);
    }
    // The drops start up to 60 px either side of the enemy and 300 px above it, below the light,
    // which hangs at 400.
    DrawRain(*this, f, ex - 60, ey - 300, kBlendAdd);
    return EndSpellFrame(*this, f, kCues156, lastFrame);
}

template <>
int CSpellOf<157>::Update(int f) {
    const int t = SpellTargetSlot(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(1400 - 10 * f);
        SpinDraw(*this, CardCenterX(t), -200, 3.5 + 0.05 * (f - 30), 0.0, 0);
    }
    // Starting points span 120 px around the card: slot 2 gives x from 410 to 530. At 4 to 8 px a
    // frame a drop needs 13 to 25 frames to fall from -100 to the top edge. Subtractive blending
    // makes this rain darken what it crosses, where 156's brightens.
    DrawRain(*this, f, 182 + 114 * t, -100, kBlendSubtract);
    return EndSpellFrame(*this, f, kCuesAt30, lastFrame);
}

// ---- 158: a healing halo over the enemy ranks ----

template <>
int CSpellOf<158>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(1400 - 10 * f);
        SpinDraw(*this, 320, -140, 3.5 + 0.04 * (f - 30), 0.0, 0);
        SpinDraw(*this, 320, -800, 10 + 0.3 * (f - 30), 0.0, 0);
    }
    const RecordPool rays(*this, 0, 3, 100);
    if (EveryNth(f, 30, 100, 3)) {
        // Dividing by the spawn step packs the rays into consecutive records: frame 30 gives 0, 33
        // gives 1 and 99 gives 23, well within 100.
        int32_t* r = rays.At((f - 30) / 3);
        r[0] = 1;
        r[1] = 1 + PickRandom(1);
        // The turn is 1 or 2 degrees a frame in either direction and never 0, so no ray stands
        // still.
        if (PickRandom(1) == 1) r[1] = -r[1];
        r[2] = PickRandom(359);
    }
    rays.ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        // A finished ray stops ageing at 41 and stays hidden; its record is not needed again
        // because each spawn has its own.
        if (age > 40) return;
        // The alpha climbs to 300 at age 20, continues at 243 at 21 and ends at 15 at age 40.
        BlendAdd(age <= 20 ? 15 * age : 495 - 12 * age);
        // The factor is about one degree in radians, so a ray with turn 2 sweeps some 80 degrees
        // from its random starting angle by age 40.
        SpinDraw(*this, 320, -200, 1.4, r[1] * 0.017444444444444446 * age + DegreeAngle(r[2]), 1);
        ++r[0];
    });
    return EndSpellFrame(*this, f, kCuesAt30, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills150To159() {
    // The rows must be static because the function returns a span that points into them and does
    // not own them. A row names either a drawing function in plays or a class through make; 151
    // and 159 share a function, so their sounds sit in the row's cues.
    static constexpr SkillRow kRows[] = {
        {.id = 150,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .silence = 100,
                    .gaugeAfter = 3000},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell150_Graph0.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/Kestrune-マジカル15.wav"}},
         .plays = DrawPoisonMist},
        {.id = 151,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 5000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell47_Graph3.png", "img/Spell_Spell5_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル27.wav", "wav/Kestrune-マジカル13.wav",
                            "wav/tm2_coin000.wav", "wav/Kestrune-マジカル15.wav"}},
         .plays = DrawCalmingGlow,
         .cues = {{30, 0}, {30, 1}, {40, 2}, {50, 2}, {60, 3}}},
        {.id = 152,
         .params = SwirlRow(kElementWind, 9999999),
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/風04.wav", "wav/Kestrune-属性-水07.wav", "wav/noise20.wav"}},
         .plays = PlayTintedSwirl<TintedSwirl{255, 220, 0, 2, 3}>},
        {.id = 153,
         .params = SwirlRow(kElementNature, 9999),
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell141_Graph2.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/風04.wav", "wav/Kestrune-マジカル13.wav", "wav/Kestrune-属性-水07.wav"}},
         .plays = PlayTintedSwirl<TintedSwirl{60, 255, 0, 2, 3}>},
        {.id = 154,
         .params = SwirlRow(kElementMystic, 9999999),
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell49_Graph2.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/風04.wav", "wav/Kestrune-マジカル13.wav", "wav/Kestrune-属性-水07.wav",
                            "wav/Kestrune-属性-闇02.wav"}},
         .plays = PlayTintedSwirl<TintedSwirl{100, 0, 255, 2, 4}>},
        {.id = 155,
         .params = SwirlRow(kElementSpirit, 9999999),
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell155_Graph0.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/風04.wav", "wav/Kestrune-マジカル13.wav", "wav/Kestrune-属性-水07.wav"}},
         .plays = PlayTintedSwirl<TintedSwirl{0, 255, 255, 2, 3}>},
        {.id = 156,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .magRate = -3300,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .gaugeAfter = 5000},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell4_Graph5.png"},
                 .sounds = {"wav/tm2_mind000.wav", "wav/00.wav", "wav/Kestrune-マジカル25.wav",
                            "wav/Kestrune-属性-炎04.wav"}},
         .make = MakeSkill<CSpellOf<156>>},
        {.id = 157,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {-100, -100, -100, -100, -100, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 3000},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell4_Graph5.png"},
                 .sounds = {"wav/noise17.wav", "wav/tm2_mind001.wav", "wav/tm2_mind000.wav"}},
         .make = MakeSkill<CSpellOf<157>>},
        {.id = 158,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .magRate = -200,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .gaugeAfter = 3000},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell133_Graph2.png"},
                 .sounds = {"wav/00.wav", "wav/Kestrune-マジカル25.wav", "wav/tm2_sonic005.wav"}},
         .make = MakeSkill<CSpellOf<158>>},
        {.id = 159,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 5000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell47_Graph3.png", "img/Spell_Spell67_Graph0.png"},
                 .sounds = {"wav/Kestrune-マジカル27.wav", "wav/Kestrune-マジカル13.wav",
                            "wav/tm2_coin000.wav"}},
         .plays = DrawCalmingGlow,
         .cues = {{30, 0}, {30, 1}, {60, 2}}},
    };
    return kRows;
}
