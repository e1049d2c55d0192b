// Skills 179 to 188: drops rising from a member, waves from the caster, a petal gale, turning rings,
// snow, circling emitters, growing rings, arcs with embers, a hailstorm and coral spikes.

#include <cmath>

#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// Draws each skill as a function of the frame number f: fixed frame windows choose what is thrown
// and drawn, and simple formulas give size, angle and alpha. What must last between frames sits in
// integer pools reached through the spell, each found by a base offset and a record stride, so one
// skill's pools must not overlap. An Update draws the veil first, fills a pool before drawing it,
// and finishes with the sounds and the last-frame result. The table at the end ties ids to these
// classes or to shared animations.
constexpr SoundCue kCuesTwoAt30[] = {{30, 0}, {30, 1}};

}  // namespace

// ---- 179: drops with trails rise from one member ----

template <>
int CSpellOf<179>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    // Frames 30 to 39 fill records 0 to 9, one a frame, which matches the count of 10 in the draw
    // call below. A longer window needs a larger count there.
    if (InWindow(f, 30, 39)) SpawnCardDrop(*this, f - 30, TargetCardX(*this), 2);
    // The drops have no end of life: they leave the screen and are still drawn.
    DrawDropTrail(*this, 0, 10, 0);
    return EndSpellFrame(*this, f, kCuesTwoAt30, lastFrame);
}

// ---- 180: three waves from the caster ----

namespace {

// A wave's first and last frame, both drawn, so {30, 52} gives 23 frames and a count c of 0 to 22.
// Windows may overlap: on frames 46 to 52 all three waves are on screen.
struct Wave180 {
    int first;
    int last;
};
// The third wave lasts to the skill's last frame.
constexpr Wave180 kWaves180[] = {{30, 52}, {38, 60}, {46, 70}};
// Each wave sounds on its first frame, so a start moved in kWaves180 must be moved here too.
constexpr SoundCue kCues180[] = {{30, 0}, {38, 0}, {46, 0}};

// A dark ring taken out of the screen under a brighter one, both widening from the caster.
void DrawWave180(const CSpell& s, int x, int y, int c) {
    // The subtracting passes come first; drawn after the adding ones, they would darken the bright
    // rings as well. The angles 1.2, 3.2 and 0 lay the same picture three ways.
    SetBlendMode(kBlendSubtract, 255);
    SpinDraw(s, x, y, 0.3 + 0.16 * c, 1.2, 0);
    SpinDraw(s, x, y, 0.3 + 0.2 * c, 3.2, 0);
    SpinDraw(s, x, y, 0.3 + 0.24 * c, 0.0, 0);
    // The bright rings outrun the dark ones: at c = 10 the dark scales are 1.9, 2.3 and 2.7, the
    // bright ones 5.3, 6.3 and 7.3.
    BlendAdd(100);
    SpinDraw(s, x, y, 0.3 + 0.5 * c, 1.2, 1);
    SpinDraw(s, x, y, 0.3 + 0.6 * c, 3.2, 1);
    SpinDraw(s, x, y, 0.3 + 0.7 * c, 0.0, 1);
}

}  // namespace

template <>
int CSpellOf<180>::Update(int f) {
    const int x = EnemySpotX(*this, SpellActorSlot(*this));
    const int y = EnemySpotY(*this, SpellActorSlot(*this));
    DrawVeil(*this, f, lastFrame - 10);
    for (const Wave180& w : kWaves180) {
        if (InWindow(f, w.first, w.last)) DrawWave180(*this, x, y, f - w.first);
    }
    return EndSpellFrame(*this, f, kCues180, lastFrame);
}

// ---- 181: petals and wind streaks over the front row ----

namespace {

// The streak pool starts at 3000, clear of the petals, whose 240 records of 6 ints take 0 to 1439.
constexpr ThinStreaks kStreaks181 = {.base = 3000,
                                     .poolSize = 600,
                                     .speedMin = 30,
                                     .speedRange = 48,
                                     .yMin = 100,
                                     .yRange = 360,
                                     .graph = 12,
                                     .alpha = 255};
constexpr int kPetals181 = 240;
constexpr SoundCue kCues181[] = {{30, 0}};

// Every petal at once, blown in from the left edge.
void SpawnPetals181(CSpell& s) {
    const RecordPool petals(s, 0, 6, kPetals181);
    for (int i = 0; i < kPetals181; ++i) {
        int32_t* r = petals.At(i);
        r[0] = PickRandom(5) + 1;
        r[1] = SignedJitter(-100, 60);
        r[2] = SignedJitter(340, 40);
        r[3] = SignedJitter(0, 20);
        r[4] = PickRandom(120) + 30;
        r[5] = PickRandom(5);
    }
}

}  // namespace

template <>
int CSpellOf<181>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 64, 90)) SpawnThinStreaks(*this, kStreaks181, f - 64);
    if (FromFrame(f, 30)) DrawThinStreaks(*this, kStreaks181);
    if (f == 30) SpawnPetals181(*this);
    // Runs on each frame, even before the petals are thrown at 30, so until then it must find no
    // live record in the pool.
    DrawPetals(*this, 0, kPetals181, 4, true);
    PlayCues(*this, f, kCues181);
    SetBlendMode(kBlendNone, 255);
    return LastFrame(f, lastFrame);
}

// ---- 182: six rings turn about one member ----

namespace {

constexpr double kRingTurn182[6] = {0, 1, 3.6, 5, 1.4, 3.14};
constexpr SoundCue kCues182[] = {{30, 0}, {30, 1}, {50, 0}, {70, 0}};

// A ring's 60 frames from `first`: brightening for 30, then dimming.
int RingAlpha182(int f, int first) {
    // Frame first gives 0, first + 30 gives 240, first + 31 the peak of 247, and first + 59 ends
    // at 23.
    return f <= first + 30 ? 8 * (f - first) : 255 - 8 * (f - first - 30);
}

}  // namespace

template <>
int CSpellOf<182>::Update(int f) {
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    for (int k = 0; k < 6; ++k) {
        // Rings start at 30, 40 and so on up to 80 and last 60 frames each, so the sixth ends on
        // 139, just inside the skill's last frame of 140. More rings or a wider spacing would need
        // a larger lastFrame in the table.
        const int first = 30 + 10 * k;
        if (!InWindow(f, first, first + 59)) continue;
        BlendAdd(RingAlpha182(f, first));
        // The size follows the ring's own age, growing from 0.5 to 1.68. The angle follows the
        // skill's frame f, so the rings turn at one speed and keep the offsets given in
        // kRingTurn182.
        PivotSpinDraw(*this, x, kCardCenterY, 120, 76, 0.5 + 0.02 * (f - first), 0.2 * f + kRingTurn182[k],
                      0);
    }
    // A larger ring closing in, lit as the first ring is.
    if (InWindow(f, 30, 89)) {
        BlendAdd(RingAlpha182(f, 30));
        PivotSpinDraw(*this, x, kCardCenterY, 120, 100, 2 - 0.1 * (f - 30), 2 + 0.14 * f, 0);
    }
    return EndSpellFrame(*this, f, kCues182, lastFrame);
}

// ---- 184: two unseen emitters circle one member and scatter specks ----

namespace {

constexpr int kSpeckBase184 = 100;
constexpr int kSpecks184 = 1500;
constexpr SoundCue kCues184[] = {{30, 0}, {30, 1}};

// Slows a speed by 1 without overshooting: 3 gives 2, -3 gives -2 and 0 stays 0, so a stopped
// speck does not creep back.
int StepTowardZero(int v) {
    return v > 0 ? v - 1 : v < 0 ? v + 1 : 0;
}

// 6 to 12 px a frame, either way.
int Fling184() {
    const int sign = PickRandom(1);
    const int speed = PickRandom(6);
    return sign == 1 ? 6 + speed : -6 - speed;
}

// Emitters: 2 records of 6 ints (age, x, y, deg, radius, turn); each frame of ages 1..60 one spirals
// out from the card and drops a speck (age, x, y, dx, dy, owner) into record 8 age + owner.
void StepEmitters184(CSpell& s) {
    const RecordPool specks(s, kSpeckBase184, 6, kSpecks184);
    RecordPool(s, 0, 6, 2).ForEachLive([&](int owner, int32_t* e) {
        if (e[0] > 60) return;
        ++e[0];
        // The radius, used as the step length, starts at 0 and grows by 1 a frame while the
        // heading turns 8 degrees, so the path opens into a spiral. Sixty steps turn it 480
        // degrees, a third more than one full circle.
        PolarStep(e[1], e[2], e[3], e[4]);
        e[3] += e[5];
        ++e[4];
        // The age has already been raised, so it is 2 to 61 here: the first pair of specks goes
        // into records 16 and 17, the last into 488 and 489, within the pool of 1500. No record is
        // written twice, so a speck still in flight is not overwritten.
        int32_t* r = specks.At(8 * e[0] + owner);
        if (r == nullptr) return;
        r[0] = 1;
        r[1] = e[1] + PickRandom(60) - 30;
        r[2] = e[2] + PickRandom(60) - 30;
        r[3] = Fling184();
        r[4] = Fling184();
        r[5] = owner;
    });
}

// A speck rests for 39 frames, flies off for 16 slowing down, then flares for 20 and goes dark.
void DrawSpecks184(CSpell& s, int f) {
    RecordPool(s, kSpeckBase184, 6, kSpecks184).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        const int owner = r[5];
        if (age <= 39) {
            BlendAdd(255);
            SpinDraw(s, r[1], r[2], 0.8, 0.0, 2 * owner);
        } else if (age <= 55) {
            BlendAdd(255);
            SpinDraw(s, r[1], r[2], 0.3, 0.0, 2 * owner + 1);
            r[1] += r[3];
            r[2] += r[4];
            // Speeds drop by 1 after each move: a speck flung at 12 covers 12 + 11 + ... + 1 = 78
            // px on that axis and stands still from age 52, before the flare starts at 56.
            r[3] = StepTowardZero(r[3]);
            r[4] = StepTowardZero(r[4]);
        } else if (age <= 75) {
            // Both alphas start at 255 at age 56. This one falls to 65 by age 75; the second,
            // twice as fast, is below 0 from age 69.
            BlendAdd(815 - 10 * age);
            SpinDraw(s, r[1], r[2], 0.5 + 0.05 * (f - 56), 0.0, 2 * owner);
            BlendAdd(1375 - 20 * age);
            SpinDraw(s, r[1], r[2], 0.2 + 0.1 * (age - 56), 0.0, 4 + owner);
        } else {
            return;
        }
        ++r[0];
    });
}

}  // namespace

template <>
int CSpellOf<184>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (f == 30) {
        for (int i = 0; i < 2; ++i) {
            int32_t* e = PoolRecord(*this, 0, 6, i);
            e[0] = 1;
            e[1] = TargetCardX(*this);
            e[2] = kCardCenterY;
            // Emitter 0 starts at 0 degrees and emitter 1 at 180; with the same growth and turn
            // they stay on opposite sides of the card.
            e[3] = 180 * i;
            e[4] = 0;
            e[5] = 8;
        }
    }
    // Emitters step before the specks are drawn, so a speck shows from the frame it is dropped, 30
    // to 89. The last ones are only at age 62 when the skill ends on frame 150, in the middle of
    // their flare.
    StepEmitters184(*this);
    DrawSpecks184(*this, f);
    PlayCues(*this, f, kCues184);
    // Sound 2 repeats every 5 frames, starting one frame after the first specks take flight at 69.
    if (EveryNth(f, 70, 140, 5)) PlayCue(*this, 2);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 186: two turning arcs and embers on one member ----

namespace {

constexpr int kEmberBase186 = 2000;
constexpr int kEmberPool186 = 500;
// Each ember's first jump is 40 to 100 px, drawn afresh for each axis; it burns out from age 11.
constexpr EmberLook kEmbers186 = {
    .brightUntil = 10, .fadeBase = 455, .fadeRate = 20, .radius = 40, .radiusDraw = 5, .radiusStep = 12};
constexpr SoundCue kCues186[] = {{30, 0}, {50, 1}, {60, 1}, {70, 1}};

// Four embers a frame into records 4 (f - 50) .. 4 (f - 50) + 3.
void SpawnEmbers186(CSpell& s, int f, int x, int y) {
    const RecordPool embers(s, kEmberBase186, kEmberStride, kEmberPool186);
    for (int k = 0; k < 4; ++k) {
        // Counting from frame 50 in both bursts keeps them apart: frames 50 to 59 fill records 0
        // to 39 and frames 60 to 69 fill 40 to 79, well within the pool of 500.
        int32_t* r = embers.At(4 * (f - 50) + k);
        r[0] = 1;
        r[1] = x;
        r[2] = y;
        r[3] = PickRandom(6) + 4;
        r[4] = PickRandom(359);
    }
}

}  // namespace

template <>
int CSpellOf<186>::Update(int f) {
    // Arcs and embers are placed from the slot number, 114 px a card, and not through TargetCardX,
    // so a change of card spacing must be made here as well.
    const int t = SpellTargetSlot(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 49)) {
        BlendAdd(20 * (f - 30));
        PivotSpinDraw(*this, 114 * t + 212, 406, 100, 0, 1.25 - 0.05 * (f - 30), 0.22 * (f - 30), 0);
    }
    // The second arc keeps the first one's ramp: it is at full strength from frame 43.
    if (InWindow(f, 40, 59)) {
        BlendAdd(20 * (f - 30));
        PivotSpinDraw(*this, 114 * t + 272, 366, 100, 0, 1.25 - 0.05 * (f - 40), 0.157 * (f - 40), 0);
    }
    if (InWindow(f, 50, 59)) SpawnEmbers186(*this, f, 114 * t + 200, 406);
    if (InWindow(f, 60, 69)) SpawnEmbers186(*this, f, 114 * t + 284, 366);
    if (FromFrame(f, 50)) DrawEmbers(*this, kEmberBase186, kEmberPool186, kEmbers186, 1, 0);
    return EndSpellFrame(*this, f, kCues186, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills179To188() {
    // Static, because the returned span only points at these rows and they must outlive the call.
    // A row with make builds a class from above; one with plays names a shared animation. The
    // classes draw their veil by lastFrame - 10, so changing lastFrame moves it, and shortening it
    // can cut off a drawing window.
    static constexpr SkillRow kRows[] = {
        {.id = 179,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .deathChance = 300,
                    .element = kElementSpirit,
                    .gaugeAfter = 3500},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell16_Graph0.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/tm2_sonic005.wav"}},
         .make = MakeSkill<CSpellOf<179>>},
        {.id = 180,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 80,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 200,
                    .silence = 100,
                    .gaugeAfter = 3500},
         .lastFrame = 70,
         .art = {.graphs = {"img/Spell_Spell5_Graph1.png", "img/Spell_Spell69_Graph3.png"},
                 .sounds = {"wav/Kestrune-属性-闇01.wav"}},
         .make = MakeSkill<CSpellOf<180>>,
         .prepare = PoisonByEnemyLevel<12>},
        {.id = 181,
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
                    .gaugeAfter = 4000},
         .lastFrame = 110,
         .art = {.graphs = kGraphs49, .sounds = {"wav/風04.wav"}},
         .make = MakeSkill<CSpellOf<181>>},
        {.id = 182,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 75,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 70,
                    .element = kElementMystic,
                    .gaugeAfter = 4500},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell130_Graph1.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/power34.wav", "wav/tm2_sonic005.wav", "wav/Kestrune-属性-闇02.wav",
                            "wav/Kestrune-マジカル02.wav"}},
         .make = MakeSkill<CSpellOf<182>>},
        {.id = 183,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 70,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 9999999,
                    .element = kElementCold,
                    .gaugeAfter = 3500},
         .lastFrame = 120,
         .art = kArt87,
         .plays = DrawColdRain},
        // 184 and 185 leave their caster's gauge empty: a full wait before its next turn.
        {.id = 184,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 125,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 9999999,
                    .element = kElementNature,
                    .gaugeAfter = 0},
         .lastFrame = 150,
         .art = kArt88,
         .make = MakeSkill<CSpellOf<184>>},
        {.id = 185,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 9999999,
                    .element = kElementNature,
                    .gaugeAfter = 0},
         .lastFrame = 150,
         .art = kArt89,
         .plays = DrawBreathingRings},
        {.id = 186,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 9999999,
                    .element = kElementHeat,
                    .gaugeAfter = 5000},
         .lastFrame = 85,
         .art = {.graphs = {"img/Spell_Spell3_Graph14.png", "img/Spell_Spell3_Graph13.png"},
                 .sounds = {"wav/warp01.wav", "wav/バン.wav"}},
         .make = MakeSkill<CSpellOf<186>>},
        {.id = 187,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 9999999,
                    .element = kElementCold,
                    .gaugeAfter = 3000},
         .lastFrame = 140,
         .art = kArt96,
         .plays = DrawFrostRain},
        {.id = 188,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementNature,
                    .gaugeAfter = 3000},
         .lastFrame = 100,
         .art = kArt97,
         .plays = DrawStarRings},
    };
    return kRows;
}
