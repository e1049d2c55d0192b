// Skills 363 and 366 to 369: a violet blight that grows out of the middle of the screen, a quickening
// rain that falls from the top while great shapes spin above it, glints that shrink all over the screen
// under a white flash, a line and sweep along the card row that bursts on every card, and a cut along
// the card row that slides the two halves of the screen apart. None of them touches the battle from its
// animation: the poison, the speed, the damage and the death roll come after it.

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// ---- 363: two images turn over a violet glow while images grow out of the middle ----

namespace {

// Growers: age, angle (its number taken as radians as it stands).
constexpr int kGrowerStride363 = 2;
constexpr int kGrowerCount363 = 50;

// The grey screen added in violet, rising and fading as the veil does; the tint is set on every call.
void DrawVioletGlow363(const CSpell& s, int f) {
    SetDrawTint(100, 0, 255);
    if (FromFrame(f, 30)) {
        BlendAdd(VeilAlpha(f, 100));
        DrawGraphAt(0, 0, ScreenLayerGraph(s, ScreenLayer::gray), 1);
    }
    BlendNone();
    SetDrawTint(255, 255, 255);
}

// The first image turning one way from 30, the second the other way from 40, both in a paler violet.
void DrawTurningPair363(const CSpell& s, int f) {
    SetDrawTint(200, 0, 255);
    if (FromFrame(f, 30)) {
        BlendAdd(f < 60 ? 8 * f - 240 : 240 - 6 * (f - 60));
        SpinDraw(s, 320, 240, 1.0, 0.1 * f, 1);
    }
    if (FromFrame(f, 40)) {
        BlendAdd(f < 70 ? 8 * f - 320 : 240 - 6 * (f - 70));
        SpinDraw(s, 320, 240, 1.0, -0.1 * f, 1);
    }
    SetDrawTint(255, 255, 255);
}

// A grower every other frame from 30 to 90, each swelling from the centre for forty frames.
void DrawGrowers363(CSpell& s, int f) {
    const RecordPool growers(s, 0, kGrowerStride363, kGrowerCount363);
    if (EveryNth(f, 30, 90, 2)) {
        int32_t* r = growers.At((f - 30) / 2);
        r[0] = 1;
        r[1] = PickRandom(359);
    }
    growers.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 40) return;
        BlendAdd(100);
        SpinDraw(s, 320, 240, 0.5 * r[0], r[1], 0);
        ++r[0];
    });
}

}  // namespace

template <>
int CSpellOf<363>::Update(int f) {
    constexpr SoundCue kCues363[] = {{30, 0}, {30, 1}};
    DrawVioletGlow363(*this, f);
    DrawTurningPair363(*this, f);
    DrawGrowers363(*this, f);
    return EndSpellFrame(*this, f, kCues363, lastFrame);
}

// ---- 366: great shapes swell and spin above the top edge while quick lights fall from it ----

namespace {

// Spinners: age, spin (degrees a frame), start angle (degrees).
constexpr int kSpinnerStride366 = 3;
constexpr int kSpinnerCount366 = 100;
// Fallers: age, x, y, dx, fall (negative tenths of a pixel), cell (graph 10 to 15).
constexpr int kFallerBase366 = 3000;
constexpr int kFallerStride366 = 6;
constexpr int kFallerCount366 = 100;
constexpr int kFirstCell366 = 10;
constexpr int kCellCount366 = 6;

// Two enlargements of graph 0 centred above the screen; only their lower parts show.
void DrawSwellingShapes366(const CSpell& s, int f) {
    const int e = f - 30;
    BlendAdd(1100 - 10 * e);
    SpinDraw(s, 320, -140, 3.5 + 0.04 * e, 0.0, 0);
    SpinDraw(s, 320, -800, 10 + 0.3 * e, 0.0, 0);
}

// A spinner every third frame from 30 to 100: one or two degrees a frame, either way, from any angle.
void SpawnSpinner366(CSpell& s, int f) {
    int32_t* r = RecordPool(s, 0, kSpinnerStride366, kSpinnerCount366).At((f - 30) / 3);
    if (r == nullptr) return;
    r[0] = 1;
    const int size = PickRandom(1) + 1;
    r[1] = NegatedOnRoll(size);
    r[2] = PickRandom(359);
}

void DrawSpinners366(CSpell& s) {
    RecordPool(s, 0, kSpinnerStride366, kSpinnerCount366).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        if (age > 40) return;
        BlendAdd(age <= 20 ? 15 * age : 255 - 12 * (age - 20));
        SpinDraw(s, 320, -200, 1.4, r[1] * kDegree * age + r[2] * kDegree, 1);
        ++r[0];
    });
}

// Every faller at once on frame 30, scattered above the top edge over the middle of the screen.
void SpawnFallers366(CSpell& s) {
    const RecordPool fallers(s, kFallerBase366, kFallerStride366, kFallerCount366);
    for (int i = 0; i < kFallerCount366; ++i) {
        int32_t* r = fallers.At(i);
        r[0] = PickRandom(5) + 1;
        r[1] = 260 + PickRandom(120);
        r[2] = PickRandom(80) - 140;
        r[3] = SignedJitter(0, 2);
        r[4] = -20 - PickRandom(50);
        r[5] = kFirstCell366 + PickRandom(5);
    }
}

// Each faller: a soft glow, then its cut-out in pale cyan; it drops at its own speed and steps to the
// next cut-out every fifth frame of its age. From 120 both fade.
void DrawFallers366(CSpell& s, int f) {
    RecordPool(s, kFallerBase366, kFallerStride366, kFallerCount366).ForEachLive([&](int, int32_t* r) {
        BlendAdd(f < 120 ? 128 : 128 - 7 * (f - 120));
        SpinDraw(s, r[1], r[2], 1.0, 0.0, 16);
        BlendAdd(f < 120 ? 255 : 255 - 13 * (f - 120));
        SetDrawTint(100, 255, 255);
        SpinDraw(s, r[1], r[2], 0.8, 0.0, r[5]);
        SetDrawTint(255, 255, 255);
        ++r[0];
        r[1] += r[3];
        r[2] -= r[4] / 10;
        if (r[0] % 5 == 0 && ++r[5] == kFirstCell366 + kCellCount366) r[5] = kFirstCell366;
    });
}

}  // namespace

template <>
int CSpellOf<366>::Update(int f) {
    constexpr SoundCue kCues366[] = {{30, 0}, {30, 1}};
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) DrawSwellingShapes366(*this, f);
    if (EveryNth(f, 30, 100, 3)) SpawnSpinner366(*this, f);
    DrawSpinners366(*this);
    if (f == 30) SpawnFallers366(*this);
    DrawFallers366(*this, f);
    PlayCues(*this, f, kCues366);
    if (EveryNth(f, 30, 100, 6)) PlayCue(*this, 2);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 367: glints shrink all over the screen under a fading white flash ----

namespace {

// Glints: age, x, y, angle (degrees).
constexpr int kGlintStride367 = 4;
constexpr int kGlintCount367 = 200;

void DrawGlints367(CSpell& s, int f) {
    const RecordPool glints(s, 0, kGlintStride367, kGlintCount367);
    if (InWindow(f, 30, 70)) {
        int32_t* r = glints.At(f - 30);
        r[0] = 1;
        r[1] = PickRandom(640);
        r[2] = PickRandom(480);
        r[3] = PickRandom(359);
    }
    glints.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 16) return;
        BlendAdd(1000 - 80 * r[0]);
        SpinDraw(s, r[1], r[2], 2 - 0.1 * r[0], DegreeAngle(r[3]), 0);
        ++r[0];
    });
}

}  // namespace

template <>
int CSpellOf<367>::Update(int f) {
    constexpr SoundCue kCues367[] = {{30, 0}};
    constexpr SoundCue kBeat367[] = {{0, 1}, {0, 2}, {0, 3}};
    DrawVeil(*this, f, lastFrame - 10);
    DrawGlints367(*this, f);
    if (InWindow(f, 30, 60)) WhiteFlash(*this, 255 - (8 * f - 240));
    PlayCues(*this, f, kCues367);
    if (EveryNth(f, 30, 70, 2)) PlayCues(*this, 0, kBeat367);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 368: a line along the card row, a sweep, and a burst with sparks on every member's card ----

namespace {

constexpr int kSparkPool368 = 480;  // 60 a card; the last 240 stay free
constexpr int kSparksPerCard368 = 60;

// Each card's burst starts on its own frame, its two rings turned from their own offsets.
struct CardBurst368 {
    int start;
    double turnA, turnB;
};
constexpr CardBurst368 kCardBursts368[4] = {{55, 0, 0}, {57, 3.0, 2.0}, {58, 1.0, 0}, {59, 4.0, 2.0}};

// From 55: the great image shrinking over the middle of the row, the flash sweeping along it.
void DrawSweep368(const CSpell& s, int t) {
    BlendAdd(500 - 15 * t);
    SpinDraw(s, 320, kCardCenterY, 5 - 0.15 * t, 0.0, 0);
    SpinDraw(s, 120 * t - 100, kCardCenterY, 1.0, 0.0, 3);
}

// Card `slot`'s sixty sparks on its first frame, then its two turning rings and the widening halo; a slot
// that holds nobody gets none of them.
void DrawCardBurst368(CSpell& s, int f, int slot) {
    const CardBurst368& b = kCardBursts368[slot];
    if (!FromFrame(f, b.start) || !SpellFrontSlotOccupied(s, slot)) return;
    const int t = f - b.start;
    const int x = CardCenterX(slot);
    if (t == 0) {
        SpawnSparkBurst(s, 0, kSparkPool368, kSparksPerCard368 * slot, kSparksPerCard368, x, kCardCenterY, 12,
                        3);
    }
    BlendAdd(600 - 40 * t);
    SpinDraw(s, x, kCardCenterY, 0.4 + 0.12 * t, b.turnA + 0.1 * t, 2);
    BlendAdd(600 - 50 * t);
    SpinDraw(s, x, kCardCenterY, 0.3 + 0.15 * t, b.turnB - 0.1 * t, 2);
    SpinDraw(s, x, kCardCenterY, 1 + 0.05 * t, 0.0, 4);
}

}  // namespace

template <>
int CSpellOf<368>::Update(int f) {
    constexpr SoundCue kCues368[] = {{30, 0}, {55, 1}, {55, 2}, {55, 3}};
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 54)) {
        BlendAdd(15 * (f - 30));
        DrawLineSegment(0, kCardCenterY, 640, kCardCenterY, MakeColorCode(255, 255, 255), 1);
    }
    if (FromFrame(f, 55)) DrawSweep368(*this, f - 55);
    for (int slot = 0; slot < 4; ++slot) DrawCardBurst368(*this, f, slot);
    // A spark shows for its first 34 frames only.
    DrawSparkPool(*this, 0, kSparkPool368, 1,
                  {.alphaBase = 500, .divisor = 100.0, .offset = 0.15, .ageLimit = 35});
    if (FromFrame(f, 55)) DrawScreenFlash(*this, kBlendAdd, 100 - (8 * f - 440), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues368, lastFrame);
}

// ---- 369: the screen is cut along the card row and its halves slide apart ----

namespace {

constexpr int kUpperBand369 = 4;  // rows 0 to 405 of the screen
constexpr int kLowerBand369 = 5;  // rows 406 to 479

// The two bands over black, the upper sliding left and the lower right, four pixels a frame.
void DrawSlidingBands369(const CSpell& s, int e) {
    BlackWash(s, 600 - 10 * e, 1);
    PlainDraw(s, -4 * e, 0, kUpperBand369);
    PlainDraw(s, 4 * e, kCardCenterY, kLowerBand369);
}

// The blade's light: a great image shrinking on the cut and two copies running up and down from it.
void DrawCutLight369(const CSpell& s, int t) {
    BlendAdd(255 - 5 * t);
    SpinDraw(s, 320, kCardCenterY, 5 - 0.1 * t, 0.0, 0);
    SpinDraw(s, 320, kCardCenterY + 16 * t, 1 + 0.1 * t, 0.0, 0);
    SpinDraw(s, 320, kCardCenterY - 16 * t, 1 + 0.1 * t, 0.0, 0);
}

}  // namespace

template <>
int CSpellOf<369>::Update(int f) {
    constexpr SoundCue kCues369[] = {{30, 0}, {30, 1}, {30, 2}};
    DrawVeil(*this, f, lastFrame - 10);
    if (f == 30) {
        // The screen as drawn so far, veil included, taken once in two bands cut at the card row.
        CopyScreenToGraph(0, 0, 640, kCardCenterY, SpellGraph(*this, kUpperBand369), 1);
        CopyScreenToGraph(0, kCardCenterY, 640, 480, SpellGraph(*this, kLowerBand369), 1);
    }
    if (FromFrame(f, 30)) {
        DrawSlidingBands369(*this, f - 30);
        DrawCutLight369(*this, f - 30);
        DrawScreenFlash(*this, kBlendAdd, 200 - (8 * f - 240), ScreenLayer::white, 1);
    }
    return EndSpellFrame(*this, f, kCues369, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills363And366To369() {
    static constexpr SkillRow kRows[] = {
        {.id = 363,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .element = kElementNature,
                    .gaugeAfter = 3600},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell49_Graph2.png", "img/Spell_Spell198_Graph2.png",
                            "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                 .sounds = {"wav/noise15.wav", "wav/tm2_death001.wav"}},
         .make = MakeSkill<CSpellOf<363>>,
         .prepare = PoisonByEnemyLevel<120>},
        {.id = 366,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, 0, 60},
                    .gaugeAfter = 2000},
         .lastFrame = 140,
         .art =
             {.graphs =
                  {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell133_Graph2.png", SpellGap{7},
                   "img/Spell_Spell49_Graph3.png",
                   SpellStrip{
                       .source = 9, .x = 0, .y = 0, .width = 40, .height = 40, .count = 6, .dx = 40, .dy = 0},
                   "img/Spell_Spell3_Graph13.png"},
              .sounds = {"wav/00.wav", "wav/tm2_power001.wav", "wav/power19.wav"}},
         .make = MakeSkill<CSpellOf<366>>},
        {.id = 367,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 999999,
                    .gaugeAfter = 2000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell360_Graph0.png", "img/Spell_Spell18_Graph1.png",
                            "img/Spell_Spell49_Graph2.png"},
                 .sounds = {"wav/tm2_metalhit001.wav", "wav/tm2_slash003.wav", "wav/chari15_b.wav",
                            "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<367>>},
        {.id = 368,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .silence = 128,
                    .gaugeAfter = 2500},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell21_Graph4.png", "img/Spell_Spell81_Graph3.png",
                            "img/Spell_Spell49_Graph0.png", "img/Spell_Spell330_Graph2.png",
                            "img/Spell_Spell306_Graph3.png"},
                 .sounds = {"wav/tm2_mind000.wav", "wav/tm2_power000.wav", "wav/tm2_sonic005.wav",
                            "wav/tm2_metalhit001.wav"}},
         .make = MakeSkill<CSpellOf<368>>},
        {.id = 369,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 50,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .deathChance = 66,
                    .gaugeAfter = 2500},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell21_Graph0.png",
                            "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png",
                            SpellBlank{640, 406}, SpellBlank{640, 74}},
                 .sounds = {"wav/tm2_metalhit001.wav", "wav/warp01.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<369>>},
    };
    return kRows;
}
