// Skills 321 to 324: the sunken colossus rising into its second form, twin beacons raining bursts on the
// front row, a smouldering heat that shows only the veil, and a gale pillar under two counter-turning
// rings.

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/skill_blocks.h"

// ---- 321: a slit of light opens, and the colossus's second form rises out of it ----

namespace {

// On frame 100 the enemy in slot 0 gives way to its second form, whichever slot the caster stands in;
// the slot keeps its gauge, ailments and modifiers.
constexpr SummonPlace kPlace321[] = {{.slot = 0, .x = 335, .y = 95, .enemy = 109}};
constexpr Summons kSummons321 = {.frame = 100, .places = kPlace321, .replaces = true};

// The white slit across the screen on frames 30 to 199: it widens 40 px a side each frame, and from
// frame 38 it also opens 10 px up and down; it brightens until 160 and then dies away.
void DrawSlit321(int f) {
    BlendAdd(f < 160 ? 10 * (f - 30) : 255 - 6 * (f - 160));
    const int halfWidth = 40 * (f - 30);
    const int open = f < 38 ? 0 : 10 * (f - 38);
    DrawRectangle(320 - halfWidth, 178 - open, 320 + halfWidth, 182 + open, MakeColorCode(255, 255, 255), 1);
}

// The new form at (335, y): a black silhouette fading in over 70..99, its colours coming up over
// 100..129, then rising 10 px a frame over 130..159.
void DrawNewForm321(const CSpell& s, int f) {
    if (InWindow(f, 70, 99)) {
        SetDrawTint(0, 0, 0);
        BlendAlpha(8 * (f - 70));
        SpinDraw(s, 335, 95, 1.0, 0.0, 0);
        SetDrawTint(255, 255, 255);
    }
    if (InWindow(f, 100, 129)) {
        const int v = 8 * (f - 100);
        SetDrawTint(v, v, v);
        BlendAlpha(255);
        SpinDraw(s, 335, 95, 1.0, 0.0, 0);
        SetDrawTint(255, 255, 255);
    }
    if (InWindow(f, 130, 159)) {
        BlendAlpha(255);
        SpinDraw(s, 335, 95 - 10 * (f - 130), 1.0, 0.0, 0);
    }
}

}  // namespace

// The form rising out of the slit, for the row's summons (321, and 454 with its own newcomer): the veil,
// the slit, the new form, the exchange on the row's frame and the cues.
void DrawRisingForm(CSpell& s, int f, const SkillRow& row) {
    constexpr SoundCue kCuesRisingForm[] = {{30, 0}, {30, 1}, {70, 2}, {70, 3}};
    DrawVeil(s, f, row.lastFrame - 10);
    if (InWindow(f, 30, 199)) DrawSlit321(f);
    DrawNewForm321(s, f);
    // The exchange happens whether or not the animation is shown: the skip loop reaches frame 100 too.
    // The old form is gone from this call on; nothing here or in the battle holds on to it.
    if (row.summons != nullptr) PlaceSummons(s, f, *row.summons);
    PlayCues(s, f, kCuesRisingForm);
    BlendNone();
}

// ---- 322: two beacons spin up over the field and rain bursts on the front row ----

namespace {

constexpr int kSparks322 = 240;  // records per graph: 0..239 draw graph 4, 240..479 graph 5

// A pair of spins of graph g at (x, y), e frames old: a wide one turning forwards, a tight one backwards.
void DrawBeaconGlow322(const CSpell& s, int x, int y, int e, int g) {
    BlendAdd(600 - 20 * e);
    SpinDraw(s, x, y, 0.4 + 0.05 * e, 0.06 * e, g);
    BlendAdd(600 - 25 * e);
    SpinDraw(s, x, y, 0.3 + 0.07 * e, -0.06 * e, g);
}

struct Burst322 {
    int card;
    int start;
    int graph;
    double angle1;
    double angle2;
    int firstSpark;
};

// The first beacon's bursts sweep the cards left to right, the second's right to left.
constexpr Burst322 kBursts322[] = {
    {0, 55, 2, 0, 0, 0},     {1, 57, 2, 3, 2, 60},    {2, 58, 2, 1, 0, 120},   {3, 59, 2, 4, 2, 180},
    {3, 65, 3, 4, 2, 240},   {2, 67, 3, 1, 0, 300},   {1, 69, 3, 3, 2, 360},   {0, 71, 3, 0, 0, 420},
};

// A burst shows only while its card holds a member; its sixty sparks start on its first frame.
void DrawBurst322(CSpell& s, int f, const Burst322& b) {
    if (f < b.start || !SpellFrontSlotOccupied(s, b.card)) return;
    const int x = CardCenterX(b.card);
    const int d = f - b.start;
    if (d == 0) {
        for (int i = 0; i < 60; ++i) {
            SpawnSpark(s, PoolRecord(s, 0, kSparkStride, b.firstSpark + i), x, kCardCenterY, 12, 3, 20, 15);
        }
    }
    BlendAdd(600 - 40 * d);
    SpinDraw(s, x, kCardCenterY, 0.4 + 0.12 * d, b.angle1 + 0.1 * d, b.graph);
    BlendAdd(600 - 50 * d);
    SpinDraw(s, x, kCardCenterY, 0.3 + 0.15 * d, b.angle2 - 0.1 * d, b.graph);
}

// A beacon's own light e frames after it lights: brightening for 15 frames, then dimming.
int BeaconAlpha322(int e) {
    return e < 15 ? 20 * e : 250 - 12 * (e - 15);
}

}  // namespace

template <>
int CSpellOf<322>::Update(int f) {
    constexpr SoundCue kCues322[] = {{30, 0}, {30, 1}, {50, 2}, {50, 0}};
    constexpr SparkLook kSparkLook322 = {.alphaBase = 500, .divisor = 100.0, .offset = 0.15, .ageLimit = 35};
    DrawVeil(*this, f, lastFrame - 10);
    // The beacons turn by half their age each frame (integer halves), kept in the last two work cells.
    if (FromFrame(f, 30)) {
        work[9999] += (f - 30) / 2;
        BlendAdd(BeaconAlpha322(f - 30));
        SpinDraw(*this, 280, 180, 1.0, -(work[9999] - 90) * kDegree, 0);
        SpinDraw(*this, 280, 180, 1.0, -(work[9999] - 90) * kDegree, 0);
        DrawBeaconGlow322(*this, 280, 180, f - 30, 2);
    }
    for (int i = 0; i < 4; ++i) DrawBurst322(*this, f, kBursts322[i]);
    if (FromFrame(f, 50)) {
        work[9998] += (f - 50) / 2;
        BlendAdd(BeaconAlpha322(f - 50));
        SpinDraw(*this, 360, 180, 1.0, (work[9998] - 90) * kDegree, 1);
        DrawBeaconGlow322(*this, 360, 180, f - 50, 3);
    }
    for (int i = 4; i < 8; ++i) DrawBurst322(*this, f, kBursts322[i]);
    DrawSparkPool(*this, 0, kSparks322, 4, kSparkLook322);
    DrawSparkPool(*this, kSparks322 * kSparkStride, kSparks322, 5, kSparkLook322);
    return EndSpellFrame(*this, f, kCues322, lastFrame);
}

// ---- 323: a smouldering heat, shown only as the darkening screen ----

template <>
int CSpellOf<323>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    return LastFrame(f, lastFrame);
}

// ---- 324: two flattened rings counter-turn, then a pillar of wind builds down the screen ----

namespace {

// Frames 30 to 69 the rings shrink, from 70 they grow again and turn twice as fast. Angles and sizes are
// kept in single precision, as the corners are computed.
struct Ring324 {
    double sx0, sxShrink, sxGrow;
    double sy0, syShrink, syGrow;
    int turn;  // 1 forwards, -1 backwards
};
constexpr Ring324 kRings324[] = {
    {1.5, 0.05, 0.024, 0.5, 0.0166, 0.008, 1},
    {1.0, 0.03, 0.01, 0.33, 0.01, 0.0033, -1},
};

void DrawRing324(const CSpell& s, int f, const Ring324& r) {
    const bool early = f < 70;
    const int e = r.turn * (f - 30);
    const float theta = early ? static_cast<float>(e) * 0.04f : static_cast<float>(e) * 0.08f;
    const float sx = static_cast<float>(early ? r.sx0 + r.sxShrink * (70 - f) : r.sx0 + r.sxGrow * (f - 70));
    const float sy = static_cast<float>(early ? r.sy0 + r.syShrink * (70 - f) : r.sy0 + r.syGrow * (f - 70));
    DrawWarpedQuadBlended(s, 120.0f, 320.0f, 180.0f, theta, sx, sy, 0, kBlendAdd,
                          early ? 8 * (f - 30) : 800 - 10 * (f - 70));
}

// The pillar: one more copy a frame from 70, down to y 460.
void DrawPillar324(const CSpell& s, int f) {
    BlendAdd(800 - 10 * (f - 70));
    for (int m = 0; m <= 6 && f >= 70 + m; ++m) SpinDraw(s, 320, 220 + 40 * m, 3.0, 0.1 * f, 1);
}

// Debris records: age, x, y, angle in degrees; three start each frame of 71..137 at fixed records
// 3 (f - 70) + j, along a band whose random place w is kept in work[9999].
void SpawnDebris324(CSpell& s, int f) {
    for (int j = 0; j < 3; ++j) {
        const int w = PickRandom(45);
        s.work[9999] = w;
        int32_t* r = PoolRecord(s, 0, 4, 3 * (f - 70) + j);
        r[0] = 1;
        const int dx = PickRandom(40);
        r[1] = 6 * w + dx + 165;
        const int dy = PickRandom(60);
        r[2] = dy + 150;
        r[3] = -2 * w - 135;
    }
}

// Debris never moves; each piece flashes for nine frames and then stays, unseen.
void DrawDebris324(CSpell& s) {
    RecordPool(s, 0, 4, 300).ForEachLive([&](int, int32_t* r) {
        BlendAdd(250 - 25 * r[0]);
        SpinDraw(s, r[1], r[2], 1.0, r[3] * kDegree, 2);
        SpinDraw(s, r[1], r[2], 0.5, r[3] * kDegree, 3);
        r[0] += 1;
    });
}

}  // namespace

template <>
int CSpellOf<324>::Update(int f) {
    constexpr SoundCue kCues324[] = {{30, 0}, {70, 1}, {70, 3}};
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        for (const Ring324& r : kRings324) DrawRing324(*this, f, r);
    }
    if (FromFrame(f, 70)) DrawPillar324(*this, f);
    if (InWindow(f, 71, 137)) SpawnDebris324(*this, f);
    DrawDebris324(*this);
    if (FromFrame(f, 70)) DrawScreenFlash(*this, kBlendAdd, 150 - 10 * (f - 70), ScreenLayer::white, 1);
    if (EveryNth(f, 75, 137, 5)) PlayCue(*this, 2);
    return EndSpellFrame(*this, f, kCues324, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills321To324() {
    static constexpr SkillRow kRows[] = {
        {.id = 321,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {50, 50, 50, 50},
                    .gaugeAfter = 0},
         .lastFrame = 200,
         .art = {.graphs = {"img/Spell_Spell321_Graph0.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/Kestrune-マジカル14.wav", "wav/tm2_power000.wav",
                            "wav/warp02.wav"}},
         .plays = DrawRisingForm,
         .summons = &kSummons321},
        {.id = 322,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 999999,
                    .gaugeAfter = 4000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell52_Graph5.png", "img/Spell_Spell54_Graph3.png",
                            "img/Spell_Spell18_Graph1.png", "img/Spell_Spell46_Graph0.png",
                            "img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph13.png"},
                 .sounds = {"wav/tm2_laser000.wav", "wav/warp02.wav", "wav/gun11.wav"}},
         .make = MakeSkill<CSpellOf<322>>},
        {.id = 324,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 200,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 999999,
                    .element = kElementWind,
                    .gaugeAfter = 2000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell130_Graph1.png", "img/Spell_Spell56_Graph0.png",
                            "img/Spell_Spell9_Graph6.png", "img/Spell_Spell44_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル08.wav", "wav/バン.wav", "wav/shoot08.wav", "wav/gun11.wav"}},
         .make = MakeSkill<CSpellOf<324>>},
    };
    return kRows;
}

// 323 has a class but no case in the factory, so its row stands apart from the table the factory reads;
// it can still be built and driven from here.
std::span<const SkillRow> Skill323Unmade() {
    static constexpr SkillRow kRows[] = {
        {.id = 323,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 999999,
                    .element = kElementHeat,
                    .gaugeAfter = 3000},
         .lastFrame = 60,
         .art = {.graphs = {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"}},
         .make = MakeSkill<CSpellOf<323>>},
    };
    return kRows;
}
