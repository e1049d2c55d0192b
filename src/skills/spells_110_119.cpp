// Skills 110 to 119: a self-heal, blows, shadows, poison mist, fire and four frost attacks. None of
// them touches the battle itself; 113 reads its caster's level once, when it is made.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// The ice sheet cut into six adjacent pieces of a shell (114).
constexpr SpellPiece kIcePieces114[6] = {{0, 0, 72, 76},   {73, 0, 39, 76},  {113, 0, 65, 76},
                                         {179, 0, 29, 76}, {209, 0, 30, 76}, {240, 0, 31, 76}};

}  // namespace

// ---- 110: the caster mends under turning rings ----

namespace {

// One row per ring. size is the drawn width scale in tenths, and the height scale is a third of
// that: size 14 is drawn 1.4 wide and about 0.47 high. graph is an index into the skill's images.
struct Ring110 {
    int frame, y, size, graph;
};
constexpr Ring110 kRings110[9] = {{50, 260, 14, 5}, {55, 250, 12, 4}, {60, 220, 20, 4},
                                  {65, 200, 16, 3}, {70, 180, 18, 3}, {75, 150, 24, 2},
                                  {80, 140, 30, 2}, {85, 132, 28, 1}, {90, 160, 36, 1}};
// Each cue pairs a frame with an index into the skill's sounds. Three sounds mark the first ring
// at 50, then sound 2 returns at 60, 70, 80 and 90; the rings of 55, 65, 75 and 85 start without
// one.
constexpr SoundCue kCues110[] = {{30, 0}, {50, 1}, {50, 2}, {50, 3}, {60, 2}, {70, 2}, {80, 2}, {90, 2}};

}  // namespace

// The rings live in the spell's record storage and age by one per call, while the large turning
// image takes its angle from f. The method therefore has to run once per frame: a second call on
// the same frame would age the rings twice.
template <>
int CSpellOf<110>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        DrawWarpedQuadBlended(*this, 225, 320, 290, static_cast<float>(-0.17444445 * f), 1, 0.33f, 0,
                              kBlendAdd, 128);
        BlendNone();
    }
    const RecordPool rings(*this, 0, 4, 20);
    for (int i = 0; i < 9; ++i) {
        // A ring starts on the exact frame of its row, so a frame that is never passed in loses
        // its ring. Row i owns record i, so no free record has to be searched for.
        if (f != kRings110[i].frame) continue;
        int32_t* r = rings.At(i);
        r[0] = 1;
        r[1] = kRings110[i].y;
        r[2] = kRings110[i].size;
        r[3] = kRings110[i].graph;
    }
    // A ring set up above is drawn in the same call with age 1. Its level climbs by 12 a frame to
    // 600 at age 50, drops to 240 at age 51 and then loses 15 a frame, reaching 0 at age 67. The
    // ring of frame 90 gets there at frame 156, before the skill ends at 160.
    rings.ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        DrawWarpedQuadBlended(*this, 100, 320, static_cast<float>(r[1]), static_cast<float>(-0.3 * age),
                              static_cast<float>(r[2] / 10.0), static_cast<float>(r[2] / 30.0), r[3],
                              kBlendAdd, age <= 50 ? 12 * age : 1005 - 15 * age);
        BlendNone();
        ++r[0];
    });
    return EndSpellFrame(*this, f, kCues110, lastFrame);
}

// ---- 111: a blade falls on one member ----

template <>
int CSpellOf<111>::Update(int f) {
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    // The blade moves 30 down per frame, from y 246 at frame 30 to 666 at frame 44. Its level
    // starts at 500, drops under 255 at frame 37 and under 0 at frame 43, so it fades while still
    // falling.
    if (InWindow(f, 30, 44)) {
        BlendAdd(1700 - 40 * f);
        SpinDraw(*this, x, 30 * f - 654, 1.0, 0.0, 0);
    }
    // The burst's own count starts at 0 on frame 34, so it overlaps the rest of the blade's fall.
    if (FromFrame(f, 34)) DrawHitBurst(*this, x, kCardCenterY, f - 34, 1, 2);
    if (f == 30) PlayCue(*this, 0);
    // The blend mode is drawing state that outlasts this call, so it is reset before returning.
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 112: shadows grip the party ----

namespace {

// Sounds 1, 2 and 3 form one group each at 50, 60, 70 and 80, one group per possible front slot.
// The list is fixed and does not depend on which slots are occupied.
constexpr SoundCue kCues112[] = {{30, 0}, {50, 1}, {50, 2}, {50, 3}, {60, 1}, {60, 2}, {60, 3},
                                 {70, 1}, {70, 2}, {70, 3}, {80, 1}, {80, 2}, {80, 3}};
}  // namespace

template <>
int CSpellOf<112>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    const RecordPool shadows(*this, 0, 2, 4);
    if (EveryNth(f, 30, 60, 10)) {
        // Frames 30, 40, 50 and 60 give k = 0 to 3, used both as the front slot and as the record
        // index. An empty slot gets no record, and the slots after it keep their own start frames
        // instead of moving up.
        const int k = (f - 30) / 10;
        if (SpellFrontSlotOccupied(*this, k)) {
            int32_t* r = shadows.At(k);
            r[0] = 1;
            r[1] = k;
        }
    }
    shadows.ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        const int x = CardCenterX(r[1]);
        // The level rises to 232 at age 29, continues at 255 at age 30 and drops under 0 at age
        // 62. For the shadow of slot 3 that is frame 121, nine frames before the end.
        BlendAlpha(age < 30 ? 8 * age : 495 - 8 * age);
        // A black tint turns the image into a silhouette. The tint must be white again before the
        // additive burst below, because black adds nothing in that blend, and it would also stay
        // set for later drawing.
        SetDrawTint(0, 0, 0);
        SpinDraw(*this, x, 426, 1.0, 0.0, 0);
        SetDrawTint(255, 255, 255);
        // The burst opens as the shadow begins to fade: scale 0.4 growing by 0.3 a frame, level
        // 255 falling by 12 a frame and under 0 from age 52. Slot 0 reaches this point at frame
        // 59.
        if (age >= 30) {
            BlendAdd(615 - 12 * age);
            SpinDraw(*this, x, 426, 0.3 * (age - 30) + 0.4, 0.0, 1);
        }
        ++r[0];
    });
    // Four flashes of ten frames, each starting at 128 and losing 15 a frame. They follow the
    // frame count and not the records, so empty slots do not change them.
    if (InWindow(f, 60, 99)) WhiteFlash(*this, 128 - 15 * ((f - 60) % 10));
    return EndSpellFrame(*this, f, kCues112, lastFrame);
}

// ---- 113: a poison mist over the party ----

void DrawPoisonMist(CSpell& s, int f, const SkillRow& row) {
    // This skill is played by a function named in its table row instead of a class. The length is
    // read from the row passed in, so the veil follows whichever row uses the function.
    DrawVeil(s, f, row.lastFrame - 10);
    // Mist is added for 50 frames, 30 to 79, but drawn from 30 onwards so that what is already in
    // the air can play out. Both calls must name the same records, base 0 and size 1000.
    if (InWindow(f, 30, 79)) SpawnMist(s, 0, 1000, 4);
    if (FromFrame(f, 30)) DrawMist(s, 0, 1000, 0);
    if (f == 30) {
        PlayCue(s, 0);
        PlayCue(s, 1);
    }
    BlendNone();
}

// ---- 114: ice falls on one member ----

template <>
int CSpellOf<114>::Update(int f) {
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    const RecordPool ice(*this, 0, 4, 100);
    // The test is on multiples of 4, not on the distance from 30, so pieces start at 32, 36 and so
    // on up to 68, ten in total. The flag is kept because the two spawn sounds below must fall on
    // the same frames.
    const bool spawnFrame = InWindow(f, 30, 69) && f % 4 == 0;
    if (spawnFrame) {
        // Ten pieces cannot fill 100 records. Were none free, the piece would be left out while
        // its sounds still played.
        if (int32_t* r = ice.SpawnLowestFree()) {
            r[1] = SignedJitter(0, 40);
            r[2] = SignedJitter(-200, 50);
            // PickRandom can return its upper bound, so this gives 1 to 6, the six cuts of the ice
            // sheet. They follow the whole sheet, graph 0, in the art list; graphs 7 and 8 used
            // below are the two images after them. Adding or removing a cut shifts these numbers.
            r[3] = PickRandom(5) + 1;
        }
    }
    ice.ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        // A piece falls up to age 29 and bursts from 30 to 49. The burst's fixed 406 equals 46 +
        // 12 * 30, so it opens where the fall would have arrived. Its level starts at 255 and
        // reaches 0 at age 47. From age 50 the record only counts on.
        if (age < 30) {
            BlendAdd(12 * age);
            SpinDraw(*this, x + r[1], 46 + r[2] + 12 * age, 0.8, 0.0, r[3]);
        } else if (age < 50) {
            BlendAdd(705 - 15 * age);
            SpinDraw(*this, x + r[1], 406 + r[2], 0.08 * (age - 30) + 0.2, 0.0, 7);
            BlendAdd(705 - 15 * age);
            SpinDraw(*this, x + r[1], 406 + r[2], 0.04 * (age - 30) + 0.4, 0.0, 8);
        }
        // This adds acceleration to the steady 12 a frame. The integer halves sum to 210 over ages
        // 1 to 29, so an offset of -200 becomes 10 and the burst sits at y 416. Stopping at 30
        // keeps the burst still.
        if (age < 30) r[2] += age / 2;
        ++r[0];
    });
    if (spawnFrame) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
    }
    // The landing sounds follow the frame, not the pieces: eight times from 60 to 88. The first
    // piece, spawned at 32, bursts at 61.
    if (EveryNth(f, 60, 88, 4)) {
        PlayCue(*this, 2);
        PlayCue(*this, 3);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 115: three fireballs orbit one member and burst ----

namespace {

// first is the start frame of a run of 40 frames, pivot is used for both pivot coordinates, turn
// is the angle added per frame and offset a constant added to it.
struct Fireball115 {
    int first, pivot;
    double turn, offset;
};
constexpr Fireball115 kFireballs115[3] = {{30, 160, 0.2, 0.0}, {50, -100, 0.2, 3.6}, {70, 180, -0.2, 0.0}};
// The bursts: frame, the point of their embers and the point of their glow, around the target card.
struct Burst115 {
    int frame, dx, dy, glowDx, glowDy, glowBase;
};
// Each burst starts 40 frames after the fireball of the same row, on the first frame that fireball
// is no longer drawn: 30 + 40 = 70. glowBase is 255 + 10 * frame, which makes the glow start at
// 255. Moving a burst therefore means changing frame and glowBase together, and its cues too.
constexpr Burst115 kBursts115[3] = {
    {70, 40, -30, 40, -40, 955}, {90, -40, -10, -40, -10, 1155}, {110, 30, 30, 30, 30, 1355}};
constexpr SoundCue kCues115[] = {{30, 0}, {30, 1}, {70, 2}, {70, 3}, {90, 2}, {90, 3}, {110, 2}, {110, 3}};

}  // namespace

template <>
int CSpellOf<115>::Update(int f) {
    const int x = TargetCardX(*this);
    const int y = kCardCenterY;
    DrawVeil(*this, f, lastFrame - 10);
    for (const Fireball115& b : kFireballs115) {
        if (!InWindow(f, b.first, b.first + 39)) continue;
        BlendAdd(255);
        // The scale shrinks from 1.2 to 0.42 over the run. The angle uses f itself and not the
        // time since first, so a changed start frame also changes the angle at which the fireball
        // appears.
        PivotSpinDraw(*this, x, y, b.pivot, b.pivot, 1.2 - 0.02 * (f - b.first), b.turn * f + b.offset, 0);
    }
    const RecordPool embers(*this, 0, 3, 100);
    for (int k = 0; k < 3; ++k) {
        if (f != kBursts115[k].frame) continue;
        // Burst k fills its own ten records, 10k to 10k + 9, so it does not overwrite embers of an
        // earlier burst that are still fading.
        for (int i = 10 * k; i < 10 * k + 10; ++i) {
            int32_t* r = embers.At(i);
            r[0] = 1;
            r[1] = SignedJitter(x + kBursts115[k].dx, 20);
            r[2] = SignedJitter(y + kBursts115[k].dy, 20);
        }
    }
    if (FromFrame(f, 30)) {
        embers.ForEachLive([&](int, int32_t* r) {
            const int age = r[0];
            // This return skips one ember and does not leave Update. The ember stays at age 41 and
            // is no longer drawn; both its levels have been under 0 since age 26.
            if (age > 40) return;
            BlendAdd(255 - 10 * age);
            SpinDraw(*this, r[1], r[2], 0.1 * age + 0.5, 0.0, 1);
            BlendAdd(100 - 5 * age);
            SpinDraw(*this, r[1], r[2], 0.12 * age + 0.3, 0.0, 2);
            ++r[0];
        });
    }
    for (const Burst115& b : kBursts115) {
        if (!InWindow(f, b.frame, b.frame + 29)) continue;
        // The level runs from 255 down to 5 after 25 frames and is under 0 for the last four
        // frames of the window.
        BlendAdd(b.glowBase - 10 * f);
        SpinDraw(*this, x + b.glowDx, y + b.glowDy, 0.3 * (f - b.frame) + 2, 0.0, 1);
    }
    return EndSpellFrame(*this, f, kCues115, lastFrame);
}

// ---- 116: three icicles shatter on one member ----

namespace {

// The list is grouped by sound, not sorted by frame. Sounds 0 and 1 start at 30, 46 and 62, and
// sound 2 follows each start by 30 frames.
constexpr SoundCue kCues116[] = {{30, 0}, {30, 1}, {46, 0}, {46, 1}, {62, 0},
                                 {62, 1}, {60, 2}, {76, 2}, {92, 2}};
// Each window opens on the start frame of the icicle in the same row of kIcicles116. The tables
// are separate, so an icicle that is moved needs its flash moved by hand.
constexpr FlashWindow kFlashes116[] = {{60, 68, 128, 17}, {70, 78, 128, 17}, {80, 88, 128, 17}};
// Three icicles falling onto the card, ten frames apart.
constexpr FallingShard kIcicles116[3] = {
    {60, -2, -3, -50, 20, 0, -30, 20}, {70, 1, -3, 0, -20, 40, 0, -20}, {80, 4, -1, 40, 30, 50, 30, 20}};
constexpr ShardFall kFall116 = {
    .shards = kIcicles116,
    .burst = {.ageRange = 7, .vxMax = 10, .vyRange = 8, .vyMin = 4, .pieceBase = 2},
    .flashes = kFlashes116,
    .cues = kCues116};

}  // namespace

template <>
int CSpellOf<116>::Update(int f) {
    DrawHeldVeil(*this, f, 13, 128);
    // The blue layer takes its level from the same 13 and 128 as the veil above; both calls have
    // to change together to stay in step.
    if (FromFrame(f, 30)) DrawTintedLayer(*this, kBlendAdd, HeldVeilAlpha(f, 13, 128), 0, 0, 255);
    DrawShardFall(*this, f, TargetCardX(*this), kCardCenterY, kFall116);
    // The cues travel inside kFall116, so no cue list is passed here. Skill 117 does the same with
    // kThrow117.
    return LastFrame(f, lastFrame);
}

// ---- 117: a frost spiral and five falling crystals ----

namespace {

// Sounds 2 and 3 come every 12 frames from 50 to 98, and sound 4 follows each pair by 30 frames,
// from 80 to 128. The last cue lies six frames before the end at 134, so a shorter skill could
// lose it.
constexpr SoundCue kCues117[] = {{30, 0}, {30, 1}, {50, 2},  {50, 3},  {62, 2}, {62, 3},
                                 {74, 2}, {74, 3}, {86, 2},  {86, 3},  {98, 2}, {98, 3},
                                 {80, 4}, {92, 4}, {104, 4}, {116, 4}, {128, 4}};
// Each window opens with the crystal of the same row in kCrystals117 and ends on the frame where
// the next one opens, so the flashes form an unbroken chain from 80 to 120.
constexpr FlashWindow kFlashes117[] = {
    {80, 88, 128, 17}, {88, 96, 128, 17}, {96, 104, 128, 17}, {104, 112, 128, 17}, {112, 120, 128, 17}};
// Five crystals thrown from the centre, eight frames apart.
constexpr ThrownShard kCrystals117[5] = {{80, 140, 270, 80, -6, 1, true},
                                         {88, 230, 150, 88, -3, -3, false},
                                         {96, 320, 270, 96, 0, -1, false},
                                         {104, 410, 390, 104, 3, 5, false},
                                         {112, 440, 300, 112, 4, 2, false}};
constexpr ShardThrow kThrow117 = {
    .shards = kCrystals117,
    .lastRing = 1000,  // to the end: the pool of 20 rings runs out first
    .burst = {.ageRange = 7, .vxMax = 15, .vyRange = 12, .vyMin = 6, .pieceBase = 2},
    .flashes = kFlashes117,
    .cues = kCues117};

}  // namespace

template <>
int CSpellOf<117>::Update(int f) {
    DrawHeldVeil(*this, f, 13, 128);
    DrawShardThrow(*this, f, kThrow117);
    return LastFrame(f, lastFrame);
}

// ---- 118: a field of crystals that shatter ----

template <>
int CSpellOf<118>::Update(int f) {
    // The blue layer climbs from 13 at frame 50 to 104 at frame 57, then stays at 128 through the
    // last frame, with no fade at the end.
    if (FromFrame(f, 50)) DrawTintedLayer(*this, kBlendAdd, f <= 57 ? 13 * (f - 49) : 128, 0, 0, 255);
    DrawIceField(*this, f);
    return LastFrame(f, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills110To119() {
    // A row names either a class through make or a drawing function through plays, as 113 and 119
    // do. Image and sound numbers in the code above are positions in the row's art lists, so
    // reordering a list changes what is drawn or heard. lastFrame repeats the number given to
    // DECLARE_ENEMY_SPELL in the header, and the two have to agree.
    static constexpr SkillRow kRows[] = {
        {.id = 110,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .atkRate = -100,
                    .magRate = -100,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .gaugeAfter = 5000},
         .lastFrame = 160,
         .art = kArt33,
         .make = MakeSkill<CSpellOf<110>>},
        {.id = 111,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 120,
                    .defRate = 40,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .gaugeAfter = 4500},
         .lastFrame = 50,
         .art = {.graphs = kGraphs111, .sounds = {"wav/tm2_slash003.wav"}},
         .make = MakeSkill<CSpellOf<111>>},
        {.id = 112,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 20,
                    .gaugeAfter = 3000},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell12_Graph2.png", "img/Spell_Spell26_Graph1.png"},
                 .sounds = {"wav/Kestrune-属性-闇01.wav", "wav/tm2_bom001.wav", "wav/tm2_hit004.wav",
                            "wav/tm2_hit004.wav"}},
         .make = MakeSkill<CSpellOf<112>>},
        {.id = 113,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .gaugeAfter = 3000},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell113_Graph0.png"},
                 .sounds = {"wav/Kestrune-マジカル02.wav", "wav/Kestrune-マジカル15.wav"}},
         .plays = DrawPoisonMist,
         .prepare = PoisonByEnemyLevel<15>},
        {.id = 114,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 110,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementCold,
                    .gaugeAfter = 4000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell36_Graph1.png", SpellPieces{0, kIcePieces114},
                            "img/Spell_Spell10_Graph0.png", "img/Spell_Spell46_Graph2.png"},
                 .sounds = {"wav/warp01.wav", "wav/Kestrune-属性-風02.wav", "wav/氷破壊.wav",
                            "wav/crash25r.wav"}},
         .make = MakeSkill<CSpellOf<114>>},
        {.id = 115,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 120,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementHeat,
                    .gaugeAfter = 4000},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell21_Graph5.png", "img/Spell_Spell21_Graph0.png",
                            "img/Spell_Spell0_Graph0.png"},
                 .sounds = {"wav/Kestrune-マジカル26.wav", "wav/Kestrune-マジカル27.wav",
                            "wav/tm2r_bom34.wav", "wav/tm2_hit003.wav"}},
         .make = MakeSkill<CSpellOf<115>>},
        {.id = 116,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .magRate = 100,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 70,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, 0, -100, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementCold,
                    .gaugeAfter = 5000},
         .lastFrame = 108,
         .art = {.graphs = kGraphs36,
                 .sounds = {"wav/Kestrune-属性-水06.wav", "wav/water02.wav", "wav/氷破壊.wav"}},
         .make = MakeSkill<CSpellOf<116>>},
        {.id = 117,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 30,
                    .magRate = 100,
                    .defRate = 15,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 75,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 40,
                    .element = kElementCold,
                    .gaugeAfter = 5000},
         .lastFrame = 134,
         .art = {.graphs = kGraphs37,
                 .sounds = {"wav/風.wav", "wav/Kestrune-属性-炎06.wav", "wav/water02.wav",
                            "wav/Kestrune-属性-水06.wav", "wav/氷破壊.wav"}},
         .make = MakeSkill<CSpellOf<117>>},
        {.id = 118,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 50,
                    .magRate = 100,
                    .defRate = 25,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 80,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 0, 0, 0, -40, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementCold,
                    .gaugeAfter = 3000},
         .lastFrame = 180,
         .art = {.graphs = kGraphs38,
                 .sounds = {"wav/freeze04.wav", "wav/freeze02.wav", "wav/freeze01.wav", "wav/氷破壊.wav"}},
         .make = MakeSkill<CSpellOf<118>>},
        // The doubled slashes are passed on as they stand; the file layer reads them as one.
        {.id = 119,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 9999999,
                    .gaugeAfter = 5000},
         .lastFrame = 90,
         .art = {.graphs = kGraphs46,
                 .sounds = {"wav//warp02.wav", "wav//warp01.wav", "wav//tm2_metalhit000.wav",
                            "wav//tm2_metalhit001.wav", "wav//tm2_slash003.wav"}},
         .plays = DrawWideSlash,
         .at = SkillSpot::targetCard},
    };
    // The span points into the array, which is static and so outlives the call.
    return kRows;
}
