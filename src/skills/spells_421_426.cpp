// Skills 421 to 426: the attacks of two special bosses. Columns close in on one member under a great
// flare; a storm of streaks trailing sparks (a skill no one casts); a fan, spokes and darts spreading
// from the screen's centre; and, after the same cut-in sliding across the banner, a rain of drops,
// scattering beads that leave their caster stronger in magic and weaker in defence, and great turning
// rings above and below the screen.

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// ---- 421: columns close in on the target's card, then a flare and motes burst over it ----

namespace {

// Motes: age, x, y, scale in tenths, fade. Columns: age, x, y, vy, size in percent.
constexpr int kMoteStride421 = 5;
constexpr int kMoteCount421 = 50;
constexpr int kColumnBase421 = 500;
constexpr int kColumnStride421 = 5;
constexpr int kColumnCount421 = 20;

// A pair of columns every five frames, closer to the card and larger each time; they fall from the top
// on the frames whose fifth is even and rise from the bottom on the others.
void SpawnColumns421(CSpell& s, int f, int t) {
    const RecordPool columns(s, kColumnBase421, kColumnStride421, kColumnCount421);
    const bool falls = (f / 5) % 2 == 0;
    for (int side : {1, -1}) {
        int32_t* r = columns.SpawnLowestFree();
        if (r == nullptr) return;
        r[1] = t + side * (36 + 4 * (60 - f));
        r[2] = falls ? 0 : 480;
        r[3] = falls ? 48 : -48;
        r[4] = 100 + 10 * (f - 30);
    }
}

void DrawColumns421(CSpell& s) {
    RecordPool(s, kColumnBase421, kColumnStride421, kColumnCount421).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - 6 * r[0]);
        SpinDraw(s, r[1], 240, r[4] / 100.0, 0.0, 4);
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], r[4] / 100.0, 1.57, 5);
        ++r[0];
        r[2] += r[3];
    });
}

// The flare shrinking over the card and three upright bars widening from below the screen.
void DrawFlare421(const CSpell& s, int f, int t) {
    const int g = f - 90;
    BlendAdd(705 - 5 * f);
    SpinDraw(s, t, 240, 36 - 0.6 * g, 0.0, 0);
    BlendAdd(2300 - 20 * f);
    SpinDraw(s, t, 486, 3 + 0.2 * g, 1.57, 3);
    SpinDraw(s, t, 486, 5 + 0.3 * g, 1.57, 3);
    SpinDraw(s, t, 486, 1 + g, 1.57, 3);
}

void SpawnMote421(CSpell& s, int t) {
    const RecordPool motes(s, 0, kMoteStride421, kMoteCount421);
    const int j = FirstFreeRecord(s, 0, kMoteStride421, kMoteCount421);
    int32_t* r = motes.At(j);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = t + 200 - PickRandom(400);
    r[2] = 226 + 15 * j - PickRandom(240);
    r[3] = 5 + PickRandom(18);
    r[4] = 4 + PickRandom(8);
}

// Motes stand where they spawned and fade; past age 64 they are left alone.
void DrawMotes421(CSpell& s) {
    RecordPool(s, 0, kMoteStride421, kMoteCount421).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 64) return;
        BlendAdd(255 - r[4] * r[0]);
        SpinDraw(s, r[1], r[2], r[3] / 10.0, 0.0, 1);
        ++r[0];
    });
}

}  // namespace

template <>
int CSpellOf<421>::Update(int f) {
    const int t = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (EveryNth(f, 30, 60, 5)) SpawnColumns421(*this, f, t);
    DrawColumns421(*this);
    if (FromFrame(f, 90)) DrawFlare421(*this, f, t);
    if (InWindow(f, 90, 99)) {
        for (int i = 0; i < 4; ++i) SpawnMote421(*this, t);
    }
    DrawMotes421(*this);
    if (InWindow(f, 90, 109)) WhiteFlash(*this, 660 - 6 * f);
    return EndSpellFrame(*this, f, {}, lastFrame);
}

// ---- 422: streaks race in from the left, shedding rising sparks ----

namespace {

constexpr int kStreakCount422 = 90;

// Its poison grows with the level of the member who casts it; cast by an enemy, or from an empty
// formation slot, there is no member to read and it poisons with 0.
void PoisonByCasterLevel422(CSpell& s) {
    const CChara* caster = SpellActorSide(s) == 0 ? SpellCaster(s) : nullptr;
    s.ailment[0] = caster != nullptr ? 25 * caster->level : 0;
}

void SpawnStreak422(CSpell& s, int index) {
    int32_t* r = RecordPool(s, 0, kDropStride, kStreakCount422).At(index);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = -20;
    r[2] = PickRandom(480);
    r[3] = 20 + PickRandom(20);
    r[4] = PickRandom(24) - 12;
    r[5] = PickRandom(2) - 1;
}

}  // namespace

template <>
int CSpellOf<422>::Update(int f) {
    // The skill loads no sound: the cue on its empty slot 0 plays nothing, and slots 1 and 2 are not
    // its own, so their cues are not even tried.
    static constexpr SoundCue kCues422[] = {{30, 0}, {30, 1}};
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 119)) SpawnStreak422(*this, f - 30);
    DrawDropTrailWith(*this, 0, kStreakCount422, 0, {.dropScale = 1.0, .dropGrow = 0.1, .trailScale = 0.6});
    if (InWindow(f, 30, 59)) WhiteFlash(*this, 480 - 8 * f);
    PlayCues(*this, f, kCues422);
    if (EveryNth(f, 30, 117, 3)) PlayCue(*this, 2);
    return EndSpellFrame(*this, f, {}, lastFrame);
}

// ---- 423: a fan, spokes and darts spread from the screen's centre ----

namespace {

// Spokes: age, x, y, direction in degrees, speed, size in percent. Darts: age, x, y, direction, speed.
constexpr int kSpokeStride423 = 6;
constexpr int kSpokeCount423 = 500;
constexpr int kDartBase423 = 5000;
constexpr int kDartStride423 = 5;
constexpr int kDartCount423 = 500;

// The fan opens a pair of blades every seven frames, 15 degrees further out each side; each pair starts
// at full strength and fades by 5 a frame.
void DrawFan423(const CSpell& s, int f) {
    if (FromFrame(f, 30)) {
        BlendAdd(405 - 5 * f);
        SpinDraw(s, 320, 240, 1.0, DegreeAngle(90), 1);
    }
    for (int pair = 1; pair <= 4; ++pair) {
        if (!FromFrame(f, 30 + 7 * pair)) continue;
        BlendAdd(405 + 35 * pair - 5 * f);
        SpinDraw(s, 320, 240, 1.0, DegreeAngle(90 + 15 * pair), 1);
        SpinDraw(s, 320, 240, 1.0, DegreeAngle(90 - 15 * pair), 1);
    }
}

void SpawnSpokes423(CSpell& s) {
    const RecordPool spokes(s, 0, kSpokeStride423, kSpokeCount423);
    for (int i = 0; i < 12; ++i) {
        int32_t* r = spokes.SpawnLowestFree();
        if (r == nullptr) return;
        r[1] = 320;
        r[2] = 240;
        r[3] = 160 + 20 * i;
        r[4] = 5;
        r[5] = 30;
    }
}

void DrawSpokes423(CSpell& s) {
    RecordPool(s, 0, kSpokeStride423, kSpokeCount423).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], r[5] / 100.0, 0.0, 0);
        SpinDraw(s, r[1], r[2], r[5] / 100.0, 0.0, 0);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
        r[4] += 1;
        r[5] += 4;
    });
}

// 1, 3, 5, ... darts, alternately 15 degrees further either side of straight down.
void SpawnDarts423(CSpell& s, int f) {
    const RecordPool darts(s, kDartBase423, kDartStride423, kDartCount423);
    const int n = 1 + 2 * (f - 30) / 5;
    for (int i = 0; i < n; ++i) {
        int32_t* r = darts.SpawnLowestFree();
        if (r == nullptr) return;
        r[1] = 320;
        r[2] = 240;
        r[3] = i % 2 == 0 ? 90 - 15 * (i / 2) : 105 + 15 * (i / 2);
        r[4] = 60;
    }
}

void DrawDarts423(CSpell& s) {
    RecordPool(s, kDartBase423, kDartStride423, kDartCount423).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        SpinDraw(s, r[1], r[2], 1.0, DegreeAngle(r[3]), 2);
        ++r[0];
        PolarStep(r[1], r[2], r[3], r[4]);
    });
}

}  // namespace

template <>
int CSpellOf<423>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawFan423(*this, f);
    if (InWindow(f, 30, 90) && f % 2 == 0) SpawnSpokes423(*this);
    DrawSpokes423(*this);
    if (EveryNth(f, 30, 95, 5)) SpawnDarts423(*this, f);
    DrawDarts423(*this);
    if (FromFrame(f, 30)) {
        BlendAdd(255);
        SpinDraw(*this, 320, 240, 0.5 + 0.8 * (f - 30), 0.0, 3);
    }
    return EndSpellFrame(*this, f, {}, lastFrame);
}

// ---- The cut-in of 424 to 426 ----

namespace {

// During the banner and just after it: graph 0 slides in from the right at y 200 while two copies of
// graph 1 slide in from the left at y 120 and 280, brightening to frame 20 and gone from frame 42.
void DrawCutIn(const CSpell& s, int f) {
    if (!InWindow(f, 0, 59)) return;
    BlendAdd(f <= 20 ? 12 * f : 495 - 12 * f);
    SpinDraw(s, 640 - 10 * f, 200, 1.0, 0.0, 0);
    SpinDraw(s, 10 * f, 120, 1.0, 0.0, 1);
    SpinDraw(s, 10 * f, 280, 1.0, 0.0, 1);
}

}  // namespace

// ---- 424: after the cut-in, drops fall across the screen ----

namespace {

// Drops: age, x, y, fall per frame, size in percent, shrink per frame.
constexpr int kDropStride424 = 6;
constexpr int kDropCount424 = 30;

void SpawnDrop424(CSpell& s) {
    int32_t* r = RecordPool(s, 0, kDropStride424, kDropCount424).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = PickRandom(640);
    r[2] = 40;
    r[3] = 7;
    r[4] = 120 + PickRandom(150);
    r[5] = 3;
}

// A splash opens where the drop started for its first twenty frames; the drop falls and shrinks until
// nothing is left of it.
void DrawDrops424(CSpell& s) {
    RecordPool(s, 0, kDropStride424, kDropCount424).ForEachLive([&](int, int32_t* r) {
        const int p = r[0];
        if (p <= 20) {
            BlendAdd(240 - 12 * p);
            SpinDraw(s, r[1], r[2], 0.4 * p, 0.0, 3);
        }
        BlendAdd(255);
        SpinDraw(s, r[1], r[2] + r[3] * p, r[4] / 100.0, 0.0, 2);
        ++r[0];
        r[4] -= r[5];
        if (r[4] < 1) r[0] = 0;
    });
}

}  // namespace

template <>
int CSpellOf<424>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawCutIn(*this, f);
    if (InWindow(f, 30, 89) && f % 4 == 0) SpawnDrop424(*this);
    DrawDrops424(*this);
    return EndSpellFrame(*this, f, {}, lastFrame);
}

// ---- 425: after the cut-in, beads and flecks scatter from the centre; the caster gathers its magic ----

namespace {

// Beads and flecks: age, x, vx, y, vy, size in percent, growth per frame.
constexpr int kBeadStride425 = 7;
constexpr int kBeadCount425 = 30;
constexpr int kFleckBase425 = 350;
constexpr int kFleckCount425 = 250;

// One scatter from the centre: each speed is `least` + PickRandom(`range`), its sign drawn after it.
void SpawnScatter425(CSpell& s, int base, int count, int least, int range, int growth) {
    int32_t* r = RecordPool(s, base, kBeadStride425, count).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = 320;
    const int vx = least + PickRandom(range);
    r[2] = NegatedOnRoll(vx);
    r[3] = 240;
    const int vy = least + PickRandom(range);
    r[4] = NegatedOnRoll(vy);
    r[5] = 20 + PickRandom(60);
    r[6] = growth;
}

void DrawScatter425(CSpell& s, int base, int count, bool fleck) {
    RecordPool(s, base, kBeadStride425, count).ForEachLive([&](int, int32_t* r) {
        if (fleck) {
            BlendAlpha(20 * r[0]);
        } else {
            BlendAdd(255);
        }
        SpinDraw(s, r[1], r[3], r[5] / 100.0, 0.0, fleck ? 3 : 2);
        ++r[0];
        r[1] += r[2];
        r[3] += r[4];
        r[5] += r[6];
    });
}

}  // namespace

template <>
int CSpellOf<425>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    DrawCutIn(*this, f);
    if (InWindow(f, 30, 78) && f % 2 == 0) SpawnScatter425(*this, 0, kBeadCount425, 4, 4, 3);
    DrawScatter425(*this, 0, kBeadCount425, false);
    if (InWindow(f, 30, 99)) {
        SpawnScatter425(*this, kFleckBase425, kFleckCount425, 8, 8, 2);
        SpawnScatter425(*this, kFleckBase425, kFleckCount425, 8, 8, 10);
    }
    DrawScatter425(*this, kFleckBase425, kFleckCount425, true);
    // On its last frame the caster's magic rises and its guard falls, before the damage is dealt.
    if (f == lastFrame) {
        const int caster = SpellActorSlot(*this);
        RaiseEnemyBuff(*this, caster, BuffIndex::mag, 35);
        LowerEnemyBuff(*this, caster, BuffIndex::def, 20);
        LowerEnemyBuff(*this, caster, BuffIndex::mnd, 20);
    }
    return EndSpellFrame(*this, f, {}, lastFrame);
}

// ---- 426: after the cut-in, great rings turn above and below the screen ----

namespace {

// Graphs 2 and 3 at (320, y), the two copies of 3 turning opposite ways.
void DrawHalo426(const CSpell& s, int f, int y) {
    SpinDraw(s, 320, y, 6.0, 0.0, 2);
    SpinDraw(s, 320, y, 8.4, 0.04 * f, 3);
    SpinDraw(s, 320, y, 8.4, -0.04 * f, 3);
}

void DrawWheel426(const CSpell& s, int f, int y, double turn) {
    SpinDraw(s, 320, y, 0.08 * (f - 30), turn, 4);
    SpinDraw(s, 320, y, 0.12 * (f - 30), turn, 4);
}

}  // namespace

template <>
int CSpellOf<426>::Update(int f) {
    constexpr int kAbove = -400;
    constexpr int kBelow = 880;
    DrawVeil(*this, f, lastFrame - 10);
    DrawCutIn(*this, f);
    if (FromFrame(f, 30)) {
        BlendAdd(7 * (f - 30));
        DrawHalo426(*this, f, kAbove);
        DrawHalo426(*this, f, kBelow);
        BlendAdd(100);
        DrawWheel426(*this, f, kAbove, 0.05 * f);
        DrawWheel426(*this, f, kBelow, -0.05 * f);
    }
    if (FromFrame(f, 100)) DrawScreenFlash(*this, kBlendAdd, 13 * (f - 100), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, {}, lastFrame);
}

std::span<const SkillRow> Skills421To426() {
    static constexpr SkillRow kRows[] = {
        {.id = 421,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 400,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 99999999,
                    .element = kElementNone,
                    .gaugeAfter = 0},
         .lastFrame = 150,
         // Graph 2 is loaded with the skill and never drawn; graph 4 is graph 0's picture again.
         .art = {.graphs = {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell125_Graph1.png",
                            "img/Spell_Spell81_Graph3.png", "img/Spell_Spell330_Graph3.png",
                            "img/Spell_Spell382_Graph3.png", "img/Spell_Spell330_Graph2.png"},
                 .sounds = {kEmptySoundSlot}},
         .make = MakeSkill<CSpellOf<421>>},
        {.id = 422,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 165,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .paralysis = 40,
                    .deathChance = 40,
                    .statMod = {-40, -40, -40, -40, -40, -40},
                    .element = kElementSpirit,
                    .gaugeAfter = 2000},
         .lastFrame = 140,
         // Graphs 1 to 3 are loaded with the skill and never drawn.
         .art = {.graphs = {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell49_Graph1.png",
                            "img/Spell_Spell49_Graph0.png", "img/Spell_Spell81_Graph3.png"},
                 .sounds = {kEmptySoundSlot}},
         .make = MakeSkill<CSpellOf<422>>,
         .prepare = PoisonByCasterLevel422},
        {.id = 423,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 99999999,
                    .element = kElementNone,
                    .gaugeAfter = 0},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell381_Graph2.png",
                            "img/Spell_Spell380_Graph1.png", "img/Spell_Spell10_Graph0.png"},
                 .sounds = {kEmptySoundSlot}},
         .make = MakeSkill<CSpellOf<423>>},
        {.id = 424,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 300,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 99999999,
                    .element = kElementMystic,
                    .gaugeAfter = 0},
         .lastFrame = 130,
         .art = {.graphs = {"img2/Spell_Spell271_Graph0.png", "img2/Spell_Spell271_Graph1.png",
                            "img2/Spell_Spell271_Graph2.png", "img/Spell_Spell10_Graph0.png"},
                 .sounds = {kEmptySoundSlot}},
         .make = MakeSkill<CSpellOf<424>>},
        {.id = 425,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 150,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 99999999,
                    .element = kElementHeat,
                    .gaugeAfter = 3800},
         .lastFrame = 140,
         .art = {.graphs = {"img2/Spell_Spell271_Graph0.png", "img2/Spell_Spell271_Graph1.png",
                            "img2/Spell_Spell271_Graph2.png", "img/Spell_Spell10_Graph1.png"},
                 .sounds = {kEmptySoundSlot}},
         .make = MakeSkill<CSpellOf<425>>},
        {.id = 426,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 80,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 300,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, -50},
                    .element = kElementHeat,
                    .gaugeAfter = 3000},
         .lastFrame = 120,
         .art = {.graphs = {"img2/Spell_Spell271_Graph0.png", "img2/Spell_Spell271_Graph1.png",
                            "img2/Spell_Spell271_Graph2.png", "img/Spell_Spell21_Graph6.png",
                            "img/Spell_Spell130_Graph1.png"},
                 .sounds = {kEmptySoundSlot}},
         .make = MakeSkill<CSpellOf<426>>},
    };
    return kRows;
}
