// Skills 120 to 129: heavy strikes, wind and petal storms, a guard, cold, heat and spirit magic, and
// the rally of an ally. None of them touches the battle itself.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

// ---- 121: a gale with slashes over the party ----

namespace {

// The three fade numbers belong together: 600 - 10 * 60 is 0, so a streak's level runs out just as
// its life does. A longer life needs a slower rate.
constexpr StreakPools kGale121 = {
    .yBase = 250, .yRange = 230, .life = 60, .alpha0 = 600, .alphaRate = 10, .graph = 4};
// The slashes, the gusts and the gale's streaks are in use during the same skill, so each pool
// needs a stretch of the spell's storage that the others do not touch.
constexpr int kSlashBase121 = 6000;
constexpr int kGustBase121 = 7000;
// Sounds 2 and 3 are missing here because Update plays them itself with each slash.
constexpr SoundCue kCues121[] = {{30, 0}, {30, 1}, {100, 4}, {140, 5}, {140, 6}};

// Starts a slash every sixth frame and draws the live ones. Frames 30 to 96 give records 0 to 11,
// so no slash replaces another in the pool of 50. Positions are picked once, at the start: x from
// 100 to 540, y from 250 to 450.
void DrawSlashes121(CSpell& s, int f) {
    const RecordPool slashes(s, kSlashBase121, 3, 50);
    if (EveryNth(f, 30, 100, 6)) {
        int32_t* r = slashes.At((f - 30) / 6);
        r[0] = 1;
        r[1] = 100 + PickRandom(440);
        r[2] = 250 + PickRandom(200);
    }
    slashes.ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        // An old slash stays at age 31 and is skipped. By then its four layers have run out: the
        // first two reach 0 at age 25, the counter-turning one is under 0 from age 22 and the last
        // from age 13.
        if (age > 30) return;
        BlendAdd(1000 - 40 * age);
        SpinDraw(s, r[1], r[2], 0.3 * age + 0.6, 0.0, 1);
        BlendAdd(600 - 24 * age);
        SpinDraw(s, r[1], r[2], 0.05 * age + 0.6, 0.07 * age, 0);
        BlendAdd(600 - 28 * age);
        SpinDraw(s, r[1], r[2], 0.08 * age + 0.3, -0.07 * age, 0);
        BlendAdd(500 - 40 * age);
        SpinDraw(s, r[1], r[2], 0.12 * age + 0.4, 0.0, 2);
        ++r[0];
    });
}

// The finish: a swelling glow at the left edge and six gusts rising along the bottom.
void DrawFinish121(CSpell& s, int f) {
    // c counts from 0 and is also used for the gust index, so the function must not be called
    // before frame 140; Update guards this.
    const int c = f - 140;
    // The glow grows by 0.8 a frame while its level falls from 800 and passes below 0 at c = 34,
    // frame 174, shortly before the skill ends at 180.
    BlendAdd(800 - 24 * c);
    SpinDraw(s, 0, 360, 0.8 * c + 1, 0.0, 1);
    const RecordPool gusts(s, kGustBase121, 3, 6);
    if (EveryNth(f, 140, 150, 2)) {
        // Frames 140 to 150 in steps of two give indices 0 to 5, exactly the six records of the
        // pool. The x positions run from 60 to 460 in steps of 80, left to right.
        int32_t* r = gusts.At(c / 2);
        r[0] = 1;
        r[1] = 80 * (c / 2) + 60;
        r[2] = 255;
    }
    gusts.ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        DrawWarpedQuadBlended(s, 100, static_cast<float>(r[1]), 360, static_cast<float>(age / 2.4),
                              static_cast<float>(0.08 * age + 0.33), static_cast<float>(0.24 * age + 1), 3,
                              kBlendAdd, r[2]);
        BlendNone();
        ++r[0];
        // The level is kept in the record and lowered after drawing, so a gust appears at the full
        // 255 first. It is down to 3 on its 22nd frame and negative afterwards.
        r[2] -= 12;
    });
}

}  // namespace

template <>
int CSpellOf<121>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    // New streaks stop at frame 150, but drawing goes on to the end so that those already under
    // way can finish.
    if (InWindow(f, 30, 150)) SpawnStreaks(*this, f - 30, kGale121);
    if (FromFrame(f, 30)) DrawStreaks(*this, kGale121);
    DrawSlashes121(*this, f);
    if (FromFrame(f, 140)) DrawFinish121(*this, f);
    // The flash repeats every six frames, 100 down to 10, in step with the slashes. A changed
    // slash interval has to be changed here, in the sound block below and in DrawSlashes121.
    if (InWindow(f, 30, 104)) WhiteFlash(*this, 100 - 18 * ((f - 30) % 6));
    // One long flash opens the finish, from 255 at frame 140 to 15 at frame 156.
    if (InWindow(f, 140, 156)) WhiteFlash(*this, 255 - 15 * (f - 140));
    if (EveryNth(f, 30, 100, 6)) {
        PlayCue(*this, 2);
        PlayCue(*this, 3);
    }
    return EndSpellFrame(*this, f, kCues121, lastFrame);
}

// ---- 122: petals, impacts and blooming explosions ----

namespace {

struct Bloom122 {
    int x, y;
    int impact;     // the impact's first frame
    int explosion;  // the explosion's first frame, and its petal burst
    int y1, y2;     // the burst's petals start below y1 or above y2
    int first;      // the burst's first record
};
// The last column splits the pool of 250 petals: the opening burst owns records 0 to 99, and the
// blooms own 50 each from 100, 150 and 200. The blocks must not overlap, and a fourth bloom would
// need a larger pool here, in both spawn functions and in the DrawPetals call.
constexpr Bloom122 kBlooms122[3] = {{320, 440, 70, 120, 440, 240, 100},
                                    {400, 370, 74, 132, 370, 170, 150},
                                    {200, 400, 78, 144, 400, 280, 200}};
// Sound 0 at 64 marks the start of the streaks. Sounds 3 and 4 have separate numbers but name the
// same file in the table row.
constexpr SoundCue kCues122[] = {{30, 1}, {30, 2},  {64, 0},  {70, 3}, {74, 2},
                                 {78, 4}, {120, 5}, {134, 6}, {144, 5}};

// The opening burst of 100 petals around the field's centre.
void SpawnOpeningPetals(CSpell& s) {
    // Base, record size and count must match SpawnBloomPetals and the DrawPetals call in Update,
    // because they work on the same records.
    const RecordPool petals(s, 0, 6, 250);
    for (int i = 0; i < 100; ++i) {
        int32_t* r = petals.At(i);
        r[0] = PickRandom(5) + 1;
        r[1] = SignedJitter(320, 60);
        // Half the petals start between y 340 and 380, the others between 200 and 240, which
        // leaves a gap from 240 to 340 at the centre. PickRandom(1) serves as a coin toss and is
        // rolled anew for r[3], so the signs there do not follow the side a petal starts on.
        r[2] = PickRandom(1) == 1 ? 340 + PickRandom(40) : 240 - PickRandom(40);
        r[3] = PickRandom(1) == 1 ? PickRandom(4) : -PickRandom(8);
        r[4] = PickRandom(120) + 30;
        r[5] = PickRandom(5);
    }
}

// Refills one bloom's own block of 50 records. For the first bloom that is records 100 to 149,
// with petals at y 440 to 480 or 200 to 240. It must run once per bloom, since another call would
// restart petals in flight. Here r[3] is always negative, -4 to -14, unlike in the opening burst.
void SpawnBloomPetals(CSpell& s, const Bloom122& b) {
    const RecordPool petals(s, 0, 6, 250);
    for (int i = b.first; i < b.first + 50; ++i) {
        int32_t* r = petals.At(i);
        r[0] = PickRandom(5) + 1;
        r[1] = SignedJitter(b.x, 60);
        r[2] = PickRandom(1) == 1 ? b.y1 + PickRandom(40) : b.y2 - PickRandom(40);
        r[3] = -PickRandom(10) - 4;
        r[4] = PickRandom(150);
        r[5] = PickRandom(5);
    }
}

// c is the time since the explosion began. Five layers share one centre and fade at their own
// pace: the level of the fourth reaches 0 first, at c = 12, and that of the first last, at c = 30.
// The second and third turn in opposite directions.
void DrawExplosion122(const CSpell& s, const Bloom122& b, int c) {
    BlendAdd(300 - 10 * c);
    SpinDraw(s, b.x, b.y, 0.3 * c + 0.5, 0.0, 11);
    BlendAdd(600 - 32 * c);
    SpinDraw(s, b.x, b.y, 0.1 * c + 1.2, 0.1 * c, 0);
    BlendAdd(600 - 40 * c);
    SpinDraw(s, b.x, b.y, 0.14 * c + 0.9, -0.1 * c, 0);
    BlendAdd(600 - 50 * c);
    SpinDraw(s, b.x, b.y, 0.14 * c + 0.9, 0.0, 2);
    BlendAdd(600 - 24 * c);
    SpinDraw(s, b.x, b.y, 0.3 * c + 0.5, 0.0, 1);
}

// The streaks are drawn in the blend already set (none: opaque).
constexpr ThinStreaks kStreaks122 = {.base = 3000,
                                     .poolSize = 303,
                                     .speedMin = 20,
                                     .speedRange = 30,
                                     .yMin = 150,
                                     .yRange = 300,
                                     .graph = 12,
                                     .alpha = -1};

void DrawStreaks122(CSpell& s, int f) {
    // Streaks are spawned on 101 frames, 64 to 164, and the pool of 303 has room for three on each
    // of them. A longer window needs a larger poolSize to keep that room.
    if (InWindow(f, 64, 164)) SpawnThinStreaks(s, kStreaks122, f - 64);
    if (FromFrame(f, 64)) DrawThinStreaks(s, kStreaks122);
}

}  // namespace

template <>
int CSpellOf<122>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    // The opening glow falls from level 300 to 10 while its scale grows from 1 to 15.5.
    if (InWindow(f, 30, 59)) {
        BlendAdd(600 - 10 * f);
        SpinDraw(*this, 320, 340, 0.5 * (f - 30) + 1, 0.0, 10);
    }
    if (f == 30) SpawnOpeningPetals(*this);
    BlendNone();  // the streaks are drawn opaque
    DrawStreaks122(*this, f);
    // Each bloom's impact lasts 16 frames, and they start four frames apart, so up to three are
    // drawn at once. The first layer is out at u = 10; the second still has level 120 when the
    // window closes.
    for (const Bloom122& b : kBlooms122) {
        const int u = f - b.impact;
        if (u < 0 || u >= 16) continue;
        BlendAdd(600 - 60 * u);
        SpinDraw(*this, b.x, b.y, 0.6 * u + 0.5, 0.0, 1);
        BlendAdd(300 - 12 * u);
        SpinDraw(*this, b.x, b.y, 0.1 * u + 0.3, 0.0, 11);
    }
    // The explosions have no end frame and fade through their own levels. The petals are spawned
    // on the exact start frame, before DrawPetals below, so they appear together with the
    // explosion.
    for (const Bloom122& b : kBlooms122) {
        if (!FromFrame(f, b.explosion)) continue;
        DrawExplosion122(*this, b, f - b.explosion);
        if (f == b.explosion) SpawnBloomPetals(*this, b);
    }
    DrawPetals(*this, 0, 250, 4, FromFrame(f, 70));
    if (InWindow(f, 30, 39)) WhiteFlash(*this, 488 - 12 * f);
    // Three flashes of four frames, starting with the impacts at 70, 74 and 78.
    if (InWindow(f, 70, 81)) WhiteFlash(*this, 70 - 20 * ((f - 70) % 4));
    // These flashes repeat every eight frames, while the explosions start twelve apart, so they
    // meet at 120 and 144 but not at 132.
    if (InWindow(f, 120, 149)) WhiteFlash(*this, 200 - 25 * ((f - 120) % 8));
    return EndSpellFrame(*this, f, kCues122, lastFrame);
}

// ---- 123: the caster braces ----

namespace {

constexpr SoundCue kCues123[] = {{30, 0}, {30, 1}, {60, 2}};
}  // namespace

template <>
int CSpellOf<123>::Update(int f) {
    // The caster is on the enemy side, so the position comes from the enemy target and not from a
    // party card as in the attacks on one member.
    const int x = EnemyTargetX(*this);
    const int y = EnemyTargetY(*this);
    DrawVeil(*this, f, lastFrame - 10);
    // The first image closes in, from scale 8.5 to 0.7, while its level falls from 600 to 15.
    if (InWindow(f, 30, 69)) {
        BlendAdd(1050 - 15 * f);
        SpinDraw(*this, x, y, 8.5 - 0.2 * (f - 30), 0.0, 0);
    }
    // The second image opens at scale 0.7, the size at which the first one ends, and spreads to
    // 2.65. It overlaps the first for ten frames and its level is under 0 from frame 93.
    if (InWindow(f, 60, 99)) {
        BlendAdd(555 - 6 * f);
        SpinDraw(*this, x, y, 0.05 * (f - 50) + 0.2, 0.0, 1);
    }
    return EndSpellFrame(*this, f, kCues123, lastFrame);
}

// ---- 124 and 129: vortices ----

namespace {

// Both vortices use this list, but the numbers point into each skill's own sounds, so sound 1 is a
// different file for 124 and 129.
constexpr SoundCue kCuesVortex[] = {{30, 0}, {30, 1}};

}  // namespace

template <>
int CSpellOf<124>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    // The blue layer gets its level from the same end frame as the veil, so it fades together with
    // it.
    if (FromFrame(f, 30)) DrawTintedLayer(*this, kBlendAdd, VeilAlpha(f, lastFrame - 10), 0, 0, 255);
    DrawCentreSwirl(*this, f, 2, 0);
    return EndSpellFrame(*this, f, kCuesVortex, lastFrame);
}

template <>
int CSpellOf<129>::Update(int f) {
    // Unlike 124, this skill draws no veil, so the red light lies directly on the scene.
    if (FromFrame(f, 30)) DrawTintedLayer(*this, kBlendAdd, VeilAlpha(f, lastFrame - 10), 255, 0, 0);
    DrawCentreSwirl(*this, f, 2, 0);
    return EndSpellFrame(*this, f, kCuesVortex, lastFrame);
}

// ---- 125: binding rings on one member ----

namespace {

// The motes' pool begins at 0 with 50 records of 5 values; the rings begin at 1000 to stay clear
// of it.
constexpr int kRingBase125 = 1000;
// Sound 2 leads at frame 20, ten frames before the dark wash and the first mote.
constexpr SoundCue kCues125[] = {{20, 2}, {30, 0}, {30, 1}};

// The record index is f - 30, so f must be at least 30; frames 30 to 59 fill records 0 to 29. The
// motes start lower with each frame, around y 106 at first and 396 at the end. r[3] is the scale
// in tenths, 0.3 to 1.0, and r[4] the level lost per frame, 4 to 8.
void SpawnMote125(CSpell& s, int f, int x) {
    int32_t* r = RecordPool(s, 0, 5, 50).At(f - 30);
    r[0] = 1;
    r[1] = SignedJitter(x, 40);
    r[2] = SignedJitter(10 * f - 194, 40);
    r[3] = PickRandom(7) + 3;
    r[4] = PickRandom(4) + 4;
}

// Called on 32, 36, 40, 44 and 48, which the integer division turns into k = 0 to 4. The rings
// step down the card by 40 or by 60 per k with a random shift: for k = 2 that is y 186 to 226 or
// 186 to 226 again. r[3] is the starting angle in degrees and r[4] the turn per frame.
void SpawnRing125(CSpell& s, int f, int x) {
    const int k = (f - 30) / 4;
    int32_t* r = RecordPool(s, kRingBase125, 5, 10).At(k);
    r[0] = 1;
    r[1] = x;
    const int below = PickRandom(1);
    const int spread = PickRandom(40);
    r[2] = below == 1 ? 40 * k + spread + 106 : 60 * k - spread + 106;
    r[3] = PickRandom(359);
    r[4] = PickRandom(20) + 12;
}

}  // namespace

template <>
int CSpellOf<125>::Update(int f) {
    const int x = TargetCardX(*this);
    if (FromFrame(f, 30)) BlackWash(*this, VeilAlpha(f, lastFrame - 10), 1);  // the motes set their own blend
    if (InWindow(f, 30, 59)) SpawnMote125(*this, f, x);
    if (InWindow(f, 30, 50) && f % 4 == 0) SpawnRing125(*this, f, x);
    RecordPool(*this, 0, 5, 50).ForEachLive([&](int, int32_t* r) {
        // The slowest mote loses 4 a frame and still has level 3 at age 63, so the limit of 64
        // cuts off none that is still visible.
        if (r[0] > 64) return;
        BlendAdd(255 - r[0] * r[4]);
        SpinDraw(*this, r[1], r[2], r[3] / 10.0, 0.0, 1);
        ++r[0];
    });
    RecordPool(*this, kRingBase125, 5, 10).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        // The angle is rebuilt from the age instead of being added up in the record: a start of 90
        // degrees with 20 per frame gives 150 degrees at age 3.
        const double angle = DegreeAngle(r[3]) + DegreeAngle(r[4]) * age;
        DrawWarpedQuadBlended(*this, 80, static_cast<float>(r[1]), static_cast<float>(r[2]),
                              static_cast<float>(angle), static_cast<float>(0.07 * age + 1),
                              static_cast<float>(0.014 * age + 0.2), 0, kBlendAdd, 255 - 10 * age);
        ++r[0];
    });
    return EndSpellFrame(*this, f, kCues125, lastFrame);
}

// ---- 127: two fangs cross on one member ----

namespace {

// Sound 0 comes with the first fang at 30, sound 1 with the second at 40 and sound 2 with the
// second burst at 44.
constexpr SoundCue kCues127[] = {{30, 0}, {40, 1}, {44, 2}};
}  // namespace

template <>
int CSpellOf<127>::Update(int f) {
    const int x = TargetCardX(*this);
    const int y = kCardCenterY;
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 44)) {
        BlendAdd(1700 - 40 * f);
        SpinDraw(*this, x - 28, 30 * f - 682, 1.0, 0.0, 0);
    }
    if (FromFrame(f, 34)) DrawHitBurst(*this, x - 28, y - 28, f - 34, 1, 2);
    // The second fang repeats the first ten frames later, with the same levels from 500 down, but
    // it rises from y 586 to 166 instead of falling, and it strikes on the other side of the
    // centre.
    if (InWindow(f, 40, 54)) {
        BlendAdd(2100 - 40 * f);
        SpinDraw(*this, x + 20, 1786 - 30 * f, 1.0, 0.0, 0);
    }
    // The two angles mirror each other, -1.0 and 1.0 at frame 44. They meet at 0 on frame 54 and
    // then part again.
    if (FromFrame(f, 44))
        DrawTurnedHitBurst(*this, x + 20, y + 20, f - 44, 0.1 * (f - 54), 0.1 * (54 - f), 1, 2);
    return EndSpellFrame(*this, f, kCues127, lastFrame);
}

// ---- 128: a diving strike on one member ----

namespace {

constexpr SoundCue kCues128[] = {{25, 0}, {30, 1}, {35, 2}};
}  // namespace

template <>
int CSpellOf<128>::Update(int f) {
    const int x = TargetCardX(*this);
    const int y = kCardCenterY;
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        // One value serves as both level and height: the image starts unseen at y 0 on frame 30
        // and is past 255 in both by frame 37.
        const int a = 40 * (f - 30);
        BlendAdd(a);
        SpinDraw(*this, x, a, 1.4, 1.57, 0);
        BlendAdd(10 * (f - 30));
        // The second image starts above the screen at y -340 and moves 84 a frame, more than twice
        // as fast as the first, so it catches up with it on the way down.
        SpinDraw(*this, x, 84 * f - 2860, 1.0, 1.57, 1);
    }
    // The impact's three parts start together at frame 35 with levels 255, 255 and 120. The turned
    // one is under 0 from frame 42, the glow from 48, and the flash reaches 0 at frame 50, ten
    // frames before the end.
    if (FromFrame(f, 35)) {
        BlendAdd(955 - 20 * f);
        SpinDraw(*this, x, y, 0.3 * (f - 35) + 3, 0.0, 2);
        BlendAdd(1655 - 40 * f);
        SpinDraw(*this, x, y, 0.8 * (f - 35) + 3, 1.57, 3);
        DrawScreenFlash(*this, kBlendAdd, 400 - 8 * f, ScreenLayer::white, 1);
    }
    return EndSpellFrame(*this, f, kCues128, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills120To129() {
    // 120 and 126 are played by shared functions and have no class here. 124 and 129 carry the
    // same numbers and differ in element, images and sounds, so a balance change to one probably
    // concerns the other. 127 shares its image list kGraphs111 with skill 111, and both address
    // its images by position.
    static constexpr SkillRow kRows[] = {
        {.id = 120,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 9999999,
                    .gaugeAfter = 5000},
         .lastFrame = 200,
         .art = {.graphs = kGraphs47,
                 .sounds = {"wav//Kestrune-マジカル26.wav", "wav//Kestrune-マジカル15.wav", "wav//hit34.wav",
                            "wav//hit_s08_a.wav", "wav//Kestrune-マジカル13.wav", "wav//tm2_metalhit001.wav",
                            "wav//tm2_metalhit000.wav"}},
         .plays = DrawSealSlashes,
         .at = SkillSpot::targetCard},
        {.id = 121,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 9999999,
                    .element = kElementWind,
                    .gaugeAfter = 3000},
         .lastFrame = 180,
         .art = {.graphs = kGraphs48,
                 .sounds = {"wav/風04.wav", "wav/Kestrune-属性-水07.wav", "wav/tm2_slash003.wav",
                            "wav/hit_s08_a.wav", "wav/Kestrune-マジカル13.wav", "wav/tm2_power000.wav",
                            "wav/tm2_metalhit001.wav"}},
         .make = MakeSkill<CSpellOf<121>>},
        {.id = 122,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementNature,
                    .gaugeAfter = 3000},
         .lastFrame = 210,
         .art = {.graphs = kGraphs49,
                 .sounds = {"wav/風00.wav", "wav/tm2_gun002.wav", "wav/crash17.wav", "wav/tm2_slash003.wav",
                            "wav/tm2_slash003.wav", "wav/freeze07.wav", "wav/freeze06.wav"}},
         .make = MakeSkill<CSpellOf<122>>},
        {.id = 123,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .hitValue = 9999999,
                    .statMod = {0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 0},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell46_Graph2.png", "img/Spell_Spell10_Graph0.png"},
                 .sounds = {"wav/Kestrune-マジカル14.wav", "wav/warp02.wav", "wav/tm2_metalhit000.wav"}},
         .make = MakeSkill<CSpellOf<123>>},
        {.id = 124,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 130,
                    .hitValue = 9999999,
                    .element = kElementCold,
                    .gaugeAfter = 4000},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell46_Graph2.png", "img/Spell_Spell10_Graph0.png"},
                 .sounds = {"wav/風04.wav", "wav/Kestrune-属性-水07.wav"}},
         .make = MakeSkill<CSpellOf<124>>},
        {.id = 125,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 100,
                    .element = kElementSpirit,
                    .gaugeAfter = 4000},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell125_Graph0.png", "img/Spell_Spell125_Graph1.png"},
                 .sounds = {"wav/noise15.wav", "wav/Kestrune-属性-闇01.wav", "wav/tm2_sonic004.wav"}},
         .make = MakeSkill<CSpellOf<125>>},
        {.id = 126,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {50, -10, 0, -10, 0, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 5000},
         .lastFrame = 70,
         .art = {.graphs = {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"}},
         .plays = DrawWarCry},
        {.id = 127,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 9999999,
                    .gaugeAfter = 4000},
         .lastFrame = 70,
         .art = {.graphs = kGraphs111,
                 .sounds = {"wav/warp01.wav", "wav/tm2_slash003.wav", "wav/tm2_metalhit001.wav"}},
         .make = MakeSkill<CSpellOf<127>>},
        {.id = 128,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 120,
                    .defRate = 40,
                    .attackScale = 100,
                    .damageScale = 140,
                    .hitValue = 9999999,
                    .gaugeAfter = 4000},
         .lastFrame = 60,
         .art = {.graphs = {"img/Spell_Spell74_Graph0.png", "img/Spell_Spell74_Graph4.png",
                            "img/Spell_Spell74_Graph3.png", "img/Spell_Spell68_Graph1.png"},
                 .sounds = {"wav/tm2_sonic001.wav", "wav/warp01.wav", "wav/tm2_slash003.wav"}},
         .make = MakeSkill<CSpellOf<128>>},
        {.id = 129,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 130,
                    .hitValue = 9999999,
                    .element = kElementHeat,
                    .gaugeAfter = 4000},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell10_Graph0.png"},
                 .sounds = {"wav/風04.wav", "wav/fire02.wav"}},
         .make = MakeSkill<CSpellOf<129>>},
    };
    return kRows;
}
