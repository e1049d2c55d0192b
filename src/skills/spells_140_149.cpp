// Skills 140 to 149: fire and slashes (140 to 142), a spirit drain that takes a member's SP on its last
// frame (143), a red swirl (144), paralysing motes, falling orbs (146, 149), Vesper's twinkles (147) and
// orbiting shards.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// A fixed amount handed to the drain on the last frame; the row's rates and scales play no part in
// it.
constexpr int kSpDrain143 = 60;
constexpr SoundCue kCues143[] = {{30, 0}, {60, 1}, {60, 2}};

}  // namespace

// ---- 143: a spirit drain on one member ----

template <>
int CSpellOf<143>::Update(int f) {
    const int x = TargetCardX(*this);
    const int y = kCardCenterY;
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        // Two copies turn against each other and grow, to 3.2 and 4.1 on frame 90, while the
        // strength drops from 255 to 15.
        BlendAdd(375 - 4 * f);
        SpinDraw(*this, x, y, 0.2 + 0.05 * (f - 30), 0.1 * f, 0);
        SpinDraw(*this, x, y, 0.5 + 0.06 * (f - 30), -0.1 * f, 0);
    }
    if (InWindow(f, 30, 59)) {
        // The large figure fades in on the spot, from 0 to 232 on frame 59. From frame 60 it
        // starts again at 255, loses 10 a frame and rises 14 pixels a frame, so it is gone after
        // 25 frames, some 350 pixels higher.
        BlendAdd(8 * (f - 30));
        SpinDraw(*this, x, y, 5.0, 0.0, 1);
    } else if (FromFrame(f, 60)) {
        BlendAdd(255 - 10 * (f - 60));
        SpinDraw(*this, x, y - 14 * (f - 60), 5.0, 0.0, 1);
    }
    // The closing steps are written out here instead of using EndSpellFrame, with the drain placed
    // between them and the return.
    PlayCues(*this, f, kCues143);
    BlendNone();
    // The drain happens on the last frame whether or not the animation is shown.
    if (f == lastFrame) DrainFrontMemberSp(*this, SpellTargetSlot(*this), kSpDrain143);
    return LastFrame(f, lastFrame);
}

// ---- 140: three chains of fire pillars ----

namespace {

// Chains start at their frame in their own stretch of the pool: (record, frame, y, limit).
struct Chain140 {
    // `limit` is the age at which the chain's first pillar starts to fade. `record` leaves each
    // chain 300 or more records: a pillar needs several frames before it starts the next, so in
    // the hundred frames from 30 to 130 a chain comes nowhere near running into its neighbour.
    int record, frame, y, limit;
};
constexpr Chain140 kChains140[3] = {{0, 30, 406, 12}, {300, 40, 370, 10}, {600, 52, 440, 16}};
// Rings of g2: from `first` for 40 frames; growing ones fade in (add 30 t), shrinking ones fade out.
struct Ring140 {
    int first, x, y;
    bool fadeIn;
};
constexpr Ring140 kRings140[6] = {{30, 300, 340, true},  {40, 80, 420, false}, {50, 120, 450, true},
                                  {60, 400, 380, false}, {70, 340, 400, true}, {80, 510, 380, false}};
// Sound 2 goes with the chain starts (30, 40, 52) and sound 3 with the ring starts (30, 40, 50,
// 60, 70, 80). The entries are not in frame order, 52 standing before 50, so a lookup that stopped
// at the first later frame would miss some.
constexpr SoundCue kCues140[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}, {40, 2}, {40, 3},
                                 {52, 2}, {50, 3}, {60, 3}, {70, 3}, {80, 3}};

void DrawPillars140(CSpell& s) {
    const RecordPool pillars(s, 0, 4, 1000);
    pillars.ForEachLive([&](int i, int32_t* r) {
        const int age = r[0];
        const int limit = r[3];
        // A finished pillar returns before its age is raised, so it stays at limit + 6 and is
        // skipped from then on. The fade above the limit goes 255, 215 and so on to 55 at limit +
        // 5, so the strength does not get below zero.
        if (age >= limit + 6) return;
        BlendAdd(age < limit ? 255 : 255 - 40 * (age - limit));
        // The pillar grows mostly upwards: at age 1 it is 44 wide and 11 high, at age 10 it is 80
        // wide and 110 high, with its foot sinking one pixel a frame.
        StretchDraw(s, r[1] - 2 * age - 20, r[2] - 10 * age, r[1] + 2 * age + 20, r[2] + age, 0);
        BlendAdd(240 - 20 * age);
        SpinDraw(s, r[1], r[2], 1.2 + 0.3 * age, 0.0, 1);
        BlendNone();
        ++r[0];
        // The age passes 5 once in a pillar's life, so each pillar starts just one successor. All
        // limits are 10 or more, so no pillar fades out before it has passed the chain on.
        if (r[0] == 5) {  // the next pillar of the chain rises 38 px further right, a frame longer-lived
            // At gives null past the end of the pool, and the chain simply stops there. The new
            // record is the next index, so whether it is already drawn in this same pass depends
            // on the order of the walk.
            if (int32_t* next = pillars.At(i + 1)) {
                next[0] = 1;
                next[1] = r[1] + 38;
                next[2] = r[2];
                next[3] = limit + 1;
            }
        }
    });
}

}  // namespace

template <>
int CSpellOf<140>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    for (const Chain140& c : kChains140) {
        // Equality makes each chain start once. This loop runs before DrawPillars140, so the first
        // pillar shows on its chain's own start frame.
        if (f != c.frame) continue;
        int32_t* r = RecordPool(*this, 0, 4, 1000).At(c.record);
        r[0] = 1;
        r[1] = 60;
        r[2] = c.y;
        r[3] = c.limit;
    }
    DrawPillars140(*this);
    for (const Ring140& ring : kRings140) {
        if (!InWindow(f, ring.first, ring.first + 39)) continue;
        const int t = f - ring.first;
        // With fadeIn the strength climbs by 30 a frame while the ring closes from scale 3 to 0.27
        // at t = 39. Without it the strength goes from 600 down to 15 over the same 40 frames.
        BlendAdd(ring.fadeIn ? 30 * t : 600 - 15 * t);
        SpinDraw(*this, ring.x, ring.y, (ring.fadeIn ? 3 : 0.1) - 0.07 * t, 0.1 * f, 2);
        BlendNone();
    }
    return EndSpellFrame(*this, f, kCues140, lastFrame);
}

// ---- 141: four slashes across one member ----

namespace {

// `dx` is the slash's x for front slot 0, to which each further slot adds 114 pixels. y is the top
// edge, 0, or 480, so the slashes come in turn from above and from below.
struct Slash141 {
    int start, dx, y;
    double angle;
};
constexpr Slash141 kSlashes141[4] = {{30, 252, 0, 0.10466666666666669},
                                     {36, 282, 480, -0.43611111111111117},
                                     {42, 292, 0, 0.2616666666666667},
                                     {48, 216, 480, -0.06977777777777779}};
// Each impact falls 3 or 5 frames after the start of its slash. The same frames are repeated in
// the cue table, three sounds for each, so both must be changed together.
constexpr int kImpacts141[4] = {35, 39, 47, 51};
constexpr BurstSteps kSteps141 = {0.12, 0.15, 0.24};
constexpr SoundCue kCues141[] = {{30, 0}, {35, 1}, {35, 2}, {35, 3}, {39, 1}, {39, 2}, {39, 3},
                                 {47, 1}, {47, 2}, {47, 3}, {51, 1}, {51, 2}, {51, 3}};

}  // namespace

template <>
int CSpellOf<141>::Update(int f) {
    const int t = SpellTargetSlot(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        // One strength serves all four slashes, taken from f and not from each start: 600 on frame
        // 30, 420 when the last slash begins on frame 48, and 0 on frame 90. They therefore
        // disappear together.
        BlendAdd(900 - 10 * f);
        for (const Slash141& sl : kSlashes141) {
            if (!FromFrame(f, sl.start)) continue;
            // A slash shoots out from scale 0 to 1.8 in its first ten frames and then holds at
            // 2.0, the next step of 0.2.
            const double scale = f <= sl.start + 9 ? 0.2 * (f - sl.start) : 2.0;
            SpinDraw(*this, 114 * t + sl.dx, sl.y, scale, sl.angle, 0);
        }
    }
    const RecordPool impacts(*this, 0, 3, 10);
    for (int k = 0; k < 4; ++k) {
        if (f != kImpacts141[k]) continue;
        int32_t* r = impacts.At(k);
        r[0] = 1;
        // Picks are taken one per statement to fix the order in which the random sequence is used.
        // The offset is -100 to +50 on both axes, so impacts lean left and upwards.
        const int right = PickRandom(50);
        const int left = PickRandom(100);
        r[1] = 242 + 114 * t + right - left;
        const int down = PickRandom(50);
        const int up = PickRandom(100);
        r[2] = 406 + down - up;
    }
    impacts.ForEachLive([&](int, int32_t* r) {
        DrawStepBurst(*this, r[1], r[2] + 8, r[0], kSteps141, 1, 2);
        // The age is raised here, after the draw, so the burst begins at age 1 on the impact's own
        // frame.
        ++r[0];
    });
    return EndSpellFrame(*this, f, kCues141, lastFrame);
}

// ---- 142: flames rising around one member ----

namespace {

// The flames' 10 records of 3 ints take 30 ints from 0, so starting the embers at 100 keeps the
// two pools apart.
constexpr int kEmberBase142 = 100;

void SpawnFlame142(CSpell& s, int c, int t) {
    int32_t* flame = RecordPool(s, 0, 3, 10).At(c);
    flame[0] = 1;
    // 302 less a pick of 0 to 120 gives 182 to 302, centred on 242 for slot 0, the same middle
    // skill 141 uses. In the same way y lies between 346 and 466, centred on 406.
    flame[1] = 302 + 114 * t - PickRandom(120);
    flame[2] = 466 - PickRandom(120);
    const RecordPool embers(s, kEmberBase142, 4, 500);
    // Flame c owns embers 4c to 4c + 3, scattered up to 60 pixels to each side of it. Each has its
    // own life of 20 to 32 frames, so they do not go out together.
    for (int k = 4 * c; k < 4 * c + 4; ++k) {
        int32_t* e = embers.At(k);
        e[0] = 1;
        e[1] = flame[1] + 60 - PickRandom(120);
        e[2] = flame[2] + 60 - PickRandom(120);
        e[3] = 20 + PickRandom(12);
    }
}

}  // namespace

template <>
int CSpellOf<142>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    const bool flameFrame = EveryNth(f, 30, 80, 8);
    // Over frames 30 to 80 the index is 0 to 6, inside the 10 flame records. The spawn comes
    // before both walks, so the flame and its embers are drawn at once.
    if (flameFrame) SpawnFlame142(*this, (f - 30) / 8, SpellTargetSlot(*this));
    RecordPool(*this, 0, 3, 10).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        if (age > 30) return;
        // The strength rises by 15 a frame to 225 at age 15, peaks at 240 at age 16 and is back to
        // 30 at age 30. At 31 the early return stops both the drawing and the ageing.
        BlendAdd(age < 16 ? 15 * age : 480 - 15 * age);
        // The foot stays at r[2] while the top climbs 5 pixels a frame: at age 30 the flame is 80
        // wide and 200 high. The second draw puts a growing copy of the same graph over it,
        // drifting up more slowly.
        StretchDraw(*this, r[1] - age - 10, r[2] - 5 * age - 50, r[1] + age + 10, r[2], 0);
        SpinDraw(*this, r[1], r[2] - 70 - 2 * age, 1 + 0.04 * age, 0.0, 0);
        ++r[0];
    });
    RecordPool(*this, kEmberBase142, 4, 500).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        if (age >= r[3]) return;
        // The strength reaches 96 at age 16 and then falls by 6 a frame. A life is at most 32, so
        // the last age drawn is 31, with 10 left, and the number stays above zero. An ember with a
        // life of 20 is cut off sooner, at 82.
        BlendAdd(age < 17 ? 6 * age : 196 - 6 * age);
        SpinDraw(*this, r[1], r[2] - age, 0.4 + 0.06 * age, 0.0, 1);
        ++r[0];
    });
    if (f == 30) PlayCue(*this, 0);
    if (flameFrame) PlayCue(*this, 1);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 145: paralysing motes on one member ----

template <>
int CSpellOf<145>::Update(int f) {
    // The base plus half the range is 212 + 30 = 242 for slot 0, the middle used by 141 and 142.
    // Motes and twinkles are given the same area, so they stay over the same member.
    const MistArea area = {.xBase = 212 + 114 * SpellTargetSlot(*this), .xRange = 60};
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 69)) SpawnMist(*this, 0, 1000, 1, area);
    DrawMist(*this, 0, 300, 0, 40, 5);  // only the first 300 records are walked; 40 spawns never reach them
    // Twinkles come on every third frame from 30 to 99, 24 in all, kept from 5000 on, away from
    // the motes at 0.
    if (InWindow(f, 30, 100) && f % 3 == 0) SpawnTwinkle(*this, 5000, 200, f - 30, area);
    DrawTwinkles(*this, 5000, 200, 1);
    if (f == 30) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 146 and 149: a falling orb bursting over a position ----

namespace {

// Both aim at the enemy position whose slot number is the target's front slot, whoever stands there.
void DrawFallingOrb(const CSpell& s, int f, int ex, int ey) {
    if (!InWindow(f, 30, 69)) return;
    // The drop doubles every five frames, so the orb hangs and then plunges: it is 219 pixels
    // above the spot on frame 30, still 204 above on frame 50, and 2 below it on frame 69, just
    // before the burst on frame 70. Dividing by 5.0 matters, as whole-number division would move
    // the orb in five-frame jumps.
    const int y = (ey - 220) + static_cast<int>(std::pow(2.0, (f - 30) / 5.0));
    // The orb shrinks from 2.0 to 0.44 as it falls. No blend mode is set here, so it is drawn with
    // the one in force after the veil.
    SpinDraw(s, ex, y, 2.0 - 0.04 * (f - 30), 0.14 * f, 0);
}

constexpr SoundCue kCues146[] = {{30, 0}, {30, 1}, {30, 2}, {70, 3}};
constexpr SoundCue kCues149[] = {{30, 0}, {30, 1}, {30, 2}, {70, 3}, {70, 4}};

}  // namespace

template <>
int CSpellOf<146>::Update(int f) {
    const int t = SpellTargetSlot(*this);
    const int ex = EnemySpotX(*this, t);
    const int ey = EnemySpotY(*this, t);
    DrawVeil(*this, f, lastFrame - 10);
    DrawFallingOrb(*this, f, ex, ey);
    // The burst gets its own clock, 0 on frame 70, one frame after the orb was last drawn. Sound 3
    // is cued for the same frame.
    if (FromFrame(f, 70)) DrawFlameBurst(*this, f - 70, ex, ey, false);
    if (InWindow(f, 70, 89)) WhiteFlash(*this, 100 - 10 * (f - 70));
    return EndSpellFrame(*this, f, kCues146, lastFrame);
}

template <>
int CSpellOf<149>::Update(int f) {
    const int t = SpellTargetSlot(*this);
    const int ex = EnemySpotX(*this, t);
    const int ey = EnemySpotY(*this, t);
    DrawVeil(*this, f, lastFrame - 10);
    DrawFallingOrb(*this, f, ex, ey);
    if (FromFrame(f, 70)) {
        // This is the stronger form of 146: the burst's last argument is true, shards are added on
        // the same clock, a second sound joins on frame 70, and the flash begins at 200 instead of
        // 100.
        DrawFlameBurst(*this, f - 70, ex, ey, true);
        DrawFlameShards(*this, f - 70, ex, ey);
    }
    // Goes from 200 to 10 over the twenty frames of the window.
    if (InWindow(f, 70, 89)) WhiteFlash(*this, 200 - 10 * (f - 70));
    return EndSpellFrame(*this, f, kCues149, lastFrame);
}

// ---- 148: orbiting shards and blasts across the screen ----

template <>
int CSpellOf<148>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    // Shards come on frames 30, 33 and so on to 147, so the index passed below runs from 0 to 39.
    // The skill lasts until frame 180, which leaves the last one 33 frames.
    const bool spawnFrame = InWindow(f, 30, 149) && (f - 30) % 3 == 0;
    if (spawnFrame) {
        SpawnShardOrbit(*this, (f - 30) / 3);
        // All four sounds are played again with each spawn, every third frame, so they are not
        // kept in a cue table.
        for (int k = 0; k < 4; ++k) PlayCue(*this, k);
    }
    DrawShardOrbits(*this);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills140To149() {
    // Rows 144 and 147 have no class here and name a drawing function in `plays`; 144 passes its
    // settings as a template argument. Row 146 borrows the graphs of kArt51 but lists four sounds
    // of its own, matching its cues 0 to 3. Row 149 takes kArt51 whole, and its cues go up to
    // index 4, so that shared list must keep at least five sounds.
    static constexpr SkillRow kRows[] = {
        {.id = 140,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 9999999,
                    .element = kElementHeat,
                    .gaugeAfter = 3500},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell140_Graph0.png", "img/Spell_Spell26_Graph1.png",
                            "img/Spell_Spell130_Graph1.png"},
                 .sounds = {"wav/Kestrune-属性-炎05.wav", "wav/fire02.wav", "wav/Kestrune-属性-炎08.wav",
                            "wav/bom36.wav"}},
         .make = MakeSkill<CSpellOf<140>>},
        {.id = 141,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 130,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementNature,
                    .gaugeAfter = 4500},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell141_Graph0.png", "img/Spell_Spell74_Graph2.png",
                            "img/Spell_Spell141_Graph2.png"},
                 .sounds = {"wav/Kestrune-マジカル14.wav", "wav/swing02.wav", "wav/swing04.wav",
                            "wav/swing08.wav"}},
         .make = MakeSkill<CSpellOf<141>>},
        {.id = 142,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 100,
                    .mndRate = 75,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 9999999,
                    .element = kElementHeat,
                    .gaugeAfter = 4800},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell142_Graph0.png", "img/Spell_Spell125_Graph1.png"},
                 .sounds = {"wav/Kestrune-マジカル15.wav", "wav/Kestrune-属性-炎06.wav"}},
         .make = MakeSkill<CSpellOf<142>>},
        {.id = 143,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 30,
                    .element = kElementSpirit,
                    .gaugeAfter = 5000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell143_Graph0.png", "img/Spell_Spell69_Graph1.png"},
                 .sounds = {"wav/tm2_death000.wav", "wav/tm2_power001.wav", "wav/Kestrune-マジカル12.wav"}},
         .make = MakeSkill<CSpellOf<143>>},
        {.id = 144,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 999999,
                    .element = kElementHeat,
                    .gaugeAfter = 3000},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell144_Graph1.png", "img/Spell_Spell144_Graph1.png"},
                 .sounds = {"wav/風04.wav", "wav/Kestrune-マジカル13.wav", "wav/Kestrune-属性-水09.wav",
                            "wav/fire02.wav", "wav/mecha08.wav"}},
         .plays = PlayTintedSwirl<TintedSwirl{255, 0, 0, 3, 5}>},
        {.id = 145,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 250,
                    .gaugeAfter = 4500},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell113_Graph0.png", "img/Spell_Spell77_Graph3.png"},
                 .sounds = {"wav/Kestrune-属性-闇01.wav", "wav/noise19.wav"}},
         .make = MakeSkill<CSpellOf<145>>},
        {.id = 146,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 100,
                    .defRate = 70,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 999999,
                    .gaugeAfter = 4500},
         .lastFrame = 120,
         .art = {.graphs = kArt51.graphs,
                 .sounds = {"wav/warp02.wav", "wav/power36.wav", "wav/Kestrune-マジカル14.wav",
                            "wav/tm2r_bom34.wav"}},
         .make = MakeSkill<CSpellOf<146>>},
        {.id = 147,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, -66, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementMystic,
                    .gaugeAfter = 4500},
         .lastFrame = 200,
         .art = kArt52,
         .plays = DrawTwinkleField},
        {.id = 148,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 150,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 999999,
                    .gaugeAfter = 3000},
         .lastFrame = 180,
         .art = kArt53,
         .make = MakeSkill<CSpellOf<148>>},
        {.id = 149,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 150,
                    .defRate = 70,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 999999,
                    .gaugeAfter = 3000},
         .lastFrame = 120,
         .art = kArt51,
         .make = MakeSkill<CSpellOf<149>>},
    };
    // The caller gets a view of the static array, not a copy, so the rows remain valid for the
    // whole run.
    return kRows;
}
