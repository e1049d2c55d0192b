// Skills 130 to 139: guards, gusts, mystic strikes and stars, shards, motes and a seal. None of them
// touches the battle itself.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

// ---- 130: the caster's shell closes ----

namespace {

// Rings closing from `from` by 0.1 a frame for 30 frames, then resting at `rest`.
struct Ring130 {
    int start;
    double from, rest;
};
// Each `rest` lies exactly 3.0 below its `from`, which is 30 steps of 0.1. The first ring stands
// at 4.0 - 2.9 = 1.1 on frame 59 and at 1.0 from frame 60, so closing runs into resting without a
// jump. Change one of these numbers and the others have to follow.
constexpr Ring130 kRings130[3] = {{30, 4.0, 1.0}, {40, 4.3, 1.3}, {50, 4.6, 1.6}};
// A cue pairs a frame with an index into the row's sounds. Sound 0 marks the start of each ring,
// and sound 1 falls on frame 60, when the first ring comes to rest. The third ring gets there on
// frame 80, the skill's last.
constexpr SoundCue kCues130[] = {{30, 0}, {40, 0}, {50, 0}, {60, 1}};
}  // namespace

template <>
int CSpellOf<130>::Update(int f) {
    const int x = EnemyTargetX(*this);
    const int y = EnemyTargetY(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(255);
        for (const Ring130& ring : kRings130) {
            if (!FromFrame(f, ring.start)) continue;
            // The scale is worked out from f alone, so nothing has to be kept between frames. The
            // limit of start + 29 counts the start frame itself as the first of the 30 closing
            // frames.
            const double scale = f <= ring.start + 29 ? ring.from - 0.1 * (f - ring.start) : ring.rest;
            SpinDraw(*this, x, y, scale, 0.0, 0);
        }
    }
    return EndSpellFrame(*this, f, kCues130, lastFrame);
}

// ---- 131: a tide wall over every enemy ----

namespace {

// Three sounds start together with the closing swirls; sound 3 goes with the flash on frame 80.
constexpr SoundCue kCues131[] = {{30, 0}, {30, 1}, {30, 2}, {80, 3}};
}  // namespace

template <>
int CSpellOf<131>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    for (int i = 0; i < 4; ++i) {
        // The row's scope is the whole own side, so all four positions are walked and empty ones
        // passed over. Every enemy found gets the same two phases on the same frames.
        if (EnemySlotEmpty(*this, i)) continue;
        const int x = EnemySpotX(*this, i);
        const int y = EnemySpotY(*this, i);
        if (InWindow(f, 30, 79)) {
            BlendAdd(255);
            // Two copies of the same graph turn against each other while closing at different
            // speeds: over frames 30 to 79 one goes from 5.4 to 0.5 and the other from 6.8 to
            // 0.675.
            SpinDraw(*this, x, y, 5.4 - 0.1 * (f - 30), 0.2 * f, 1);
            SpinDraw(*this, x, y, 6.8 - 0.125 * (f - 30), -0.13 * f, 1);
        } else if (InWindow(f, 80, 109)) {
            // The alpha number is 750 on frame 80, comes under 255 from frame 100 and is 25 on
            // frame 109. The added copy goes from 150 to 5 meanwhile and grows from 1 to 2.74.
            // Both formulas would give 0 on frame 110, the first frame the window leaves out.
            BlendAlpha(2750 - 25 * f);
            SpinDraw(*this, x, y, 1, 0.0, 0);
            BlendAdd(550 - 5 * f);
            SpinDraw(*this, x, y, 1 + 0.06 * (f - 80), 0.0, 0);
        }
    }
    // The flash stands outside the loop, so it is drawn once however many enemies there are. It
    // starts at 740 - 640 = 100 and is down to 4 on frame 92.
    if (FromFrame(f, 80)) DrawScreenFlash(*this, kBlendAdd, 740 - 8 * f, ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues131, lastFrame);
}

// ---- 132: a gust sweeping the front row ----

namespace {

// A sweep moves right by `rate` pixels a frame along a fixed y, from x = -100 on its start frame.
// At rate 78 it is at 680 ten frames later; at rate 60 it is at 500. It has no end frame: x just
// keeps growing until the skill is over.
struct Sweep132 {
    int start, rate, y;
};
constexpr Sweep132 kSweeps132[3] = {{30, 78, 406}, {39, 60, 440}, {45, 78, 396}};
// First frame of each wave of impacts. A wave takes four frames, one per front slot, so the waves
// cover frames 32 to 35, 42 to 45 and 47 to 50 and do not overlap. The frames are repeated in the
// cue table below and must be moved there too.
constexpr int kWaves132[3] = {32, 42, 47};
constexpr SoundCue kCues132[] = {{25, 1}, {30, 0}, {32, 2}, {42, 3}, {47, 2}};

void SpawnImpact132(CSpell& s, int f) {
    for (int w = 0; w < 3; ++w) {
        const int k = f - kWaves132[w];
        // k is both the wave's age in frames and the front slot, so impacts run through the slots
        // in order, one a frame. The range test comes first, so the slot check is asked about 0 to
        // 3 and nothing else.
        if (k < 0 || k > 3 || !SpellFrontSlotOccupied(s, k)) continue;
        // Wave w owns records 4w to 4w + 3, so the three waves fill at most records 0 to 11 of the
        // 20 and cannot overwrite each other. A fourth wave would still fit, a sixth would not.
        int32_t* r = RecordPool(s, 0, 3, 20).At(4 * w + k);
        r[0] = 1;
        // The two picks are taken in separate statements because C++ does not fix which operand of
        // an expression is evaluated first; this way the random sequence is used in a known order.
        // The offset runs from -100 to +50, so impacts lean to the left of the card's centre and,
        // with the same picks below, upwards.
        const int right = PickRandom(50);
        const int left = PickRandom(100);
        r[1] = CardCenterX(k) + right - left;
        const int down = PickRandom(50);
        const int up = PickRandom(100);
        r[2] = 406 + down - up;
    }
}

}  // namespace

template <>
int CSpellOf<132>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(155);
        for (const Sweep132& sw : kSweeps132) {
            if (FromFrame(f, sw.start)) SpinDraw(*this, sw.rate * (f - sw.start) - 100, sw.y, 1, 0.0, 0);
        }
    }
    // Spawning comes before the walk, so a new impact is drawn at age 1 on the very frame it is
    // made.
    SpawnImpact132(*this, f);
    RecordPool(*this, 0, 3, 20).ForEachLive([&](int, int32_t* r) {
        // The age drives all three layers: two turn against each other and fade to 0 at age 15,
        // the third grows fastest and is gone at age 8. The last wave ends on frame 50, so its
        // last impact reaches age 15 on frame 64, before the skill's last frame, 70.
        const int a = r[0];
        BlendAdd(240 - 16 * a);
        SpinDraw(*this, r[1], r[2] + 8, 0.4 + 0.08 * a, 0.1 * a, 1);
        BlendAdd(300 - 20 * a);
        SpinDraw(*this, r[1], r[2] + 8, 0.3 + 0.1 * a, -0.1 * a, 1);
        BlendAdd(240 - 30 * a);
        SpinDraw(*this, r[1], r[2] + 8, 0.2 + 0.16 * a, 0.0, 2);
        ++r[0];
    });
    return EndSpellFrame(*this, f, kCues132, lastFrame);
}

// ---- 133: a mystic strike on one member ----

namespace {

struct Blade133 {
    int fade;  // add 600 - fade b
    double angle, rate;
};
// The fade rates spread out the moment a blade vanishes: 600 - 20b reaches 0 at b = 30, 600 - 30b
// already at b = 20. The mixed signs of `rate` make some blades turn one way and some the other.
constexpr Blade133 kBlades133[8] = {{20, 2.0933333333333337, 0.02},  {25, 5.233333333333334, -0.02},
                                    {22, 3.1400000000000006, 0.024}, {30, 0.6977777777777778, -0.028},
                                    {20, 3.3144444444444447, -0.03}, {25, 4.535555555555556, -0.02},
                                    {22, 1.5700000000000003, 0.024}, {30, 5.582222222222223, 0.02}};
constexpr SoundCue kCues133[] = {{30, 0}, {38, 1}, {38, 2}, {38, 3}, {38, 4}};

}  // namespace

template <>
int CSpellOf<133>::Update(int f) {
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    // The mark closes in from scale 5.2 to exactly 1.0 on frame 37, eight frames in all, and the
    // burst takes over on the next frame, together with four of the five sounds.
    if (InWindow(f, 30, 37)) {
        SetBlendMode(kBlendNone, 100 + 20 * (f - 30));
        SpinDraw(*this, x, 406, 5.2 - 0.6 * (f - 30), 0.0, 1);
    }
    if (FromFrame(f, 38)) {
        const int b = f - 38;
        BlendAdd(600 - 20 * b);
        SpinDraw(*this, x, 406, 0.4 + 0.08 * b, 0.06 * b, 0);
        BlendAdd(600 - 25 * b);
        SpinDraw(*this, x, 406, 0.3 + 0.1 * b, -0.06 * b, 0);
        for (const Blade133& bl : kBlades133) {
            BlendAdd(600 - bl.fade * b);
            // The angle uses the skill's frame f, not b, so a blade with rate 0.02 has already
            // turned 0.76 past its table angle when it first shows on frame 38.
            SpinDraw(*this, x, 406, 1, bl.angle + bl.rate * f, 2);
        }
        // Starts at 424 - 304 = 120 and reaches 0 on frame 53.
        DrawScreenFlash(*this, kBlendAdd, 424 - 8 * f, ScreenLayer::white, 1);
    }
    return EndSpellFrame(*this, f, kCues133, lastFrame);
}

// ---- 135: falling stars and a central blast ----

namespace {

constexpr SoundCue kCues135[] = {{30, 0}, {110, 3}, {110, 4}};

}  // namespace

template <>
int CSpellOf<135>::Update(int f) {
    DrawGlintVeil(*this, f);
    const RecordPool stars(*this, 0, 3, 20);
    // The test is on f itself, not on f - 30, so stars come on frames 32, 40 and so on to 112:
    // eleven in all, and none on frame 30.
    const bool starFrame = InWindow(f, 30, 119) && f % 8 == 0;
    if (starFrame) {
        // Integer division gives each star its own record: frame 32 gives 0, frame 40 gives 1 and
        // frame 112 gives 10, well inside the 20 records. A shorter interval or a longer window
        // has to be checked against that size.
        int32_t* r = stars.At((f - 30) / 8);
        r[0] = 1;
        r[1] = 80 + PickRandom(480);
        r[2] = 40 + PickRandom(280);
        // These two sounds repeat with each star, so they are played here and not listed in the
        // cue table, which holds the single ones.
        PlayCue(*this, 1);
        PlayCue(*this, 2);
    }
    // This method sets a star up once and does not touch it again; DrawGlint is handed the
    // writable record itself. The stars are drawn before the blast, which therefore lies over
    // them.
    stars.ForEachLive([&](int, int32_t* r) { DrawGlint(*this, r); });
    DrawGlintBlast(*this, f);
    return EndSpellFrame(*this, f, kCues135, lastFrame);
}

// ---- 136: rings that swell and collapse ----

namespace {

// Rings 0..2: from `start`, scale w / 200 turned by turn x f, then w += peak - f (they swell, shrink
// through 0 and come back mirrored).
struct Swell136 {
    int start, peak;
    double turn;
};
// All three rings are back at 0 on the same frame. Ring 0 adds 40, 39 and so on to 1, which makes
// 820 or scale 4.1 on frame 70, then loses the same amounts by the end of frame 110. Ring 1 peaks
// at 465 (2.325) and ring 2 at 210 (1.05). This holds because 2 x peak - start is 110 for each;
// keep that sum when changing a row.
constexpr Swell136 kSwells136[3] = {{30, 70, 0.1}, {50, 80, -0.1}, {70, 90, 0.1}};
constexpr SoundCue kCues136[] = {{30, 0}, {50, 0}, {70, 0}, {30, 1}, {90, 2}, {90, 3}};

}  // namespace

template <>
int CSpellOf<136>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) BlendAdd(255);
    for (int k = 0; k < 3; ++k) {
        if (!FromFrame(f, kSwells136[k].start)) continue;
        SpinDraw(*this, 320, 180, work[k] / 200.0, kSwells136[k].turn * f, 0);
        // work[k] is a running sum, drawn first and then stepped, so the ring depends on Update
        // running once for each frame. A repeated or skipped frame would change its size for the
        // rest of the skill.
        work[k] += kSwells136[k].peak - f;
    }
    if (FromFrame(f, 90)) {
        SpinDraw(*this, 320, 180, work[3] / 200.0, -0.1 * f, 1);
        // Both layers read the same sum, at two sizes and turning opposite ways. The sum grows by
        // 0, 1, 2 and so on, so on frame 130 it is 780, giving scales 3.9 and 2.6.
        SpinDraw(*this, 320, 180, work[3] / 300.0, 0.14 * f, 1);
        work[3] += f - 90;
    }
    // The flash builds from 15 to 243 over these twenty frames; it is not drawn on the last frame,
    // 150.
    if (InWindow(f, 130, 149)) WhiteFlash(*this, 15 + 12 * (f - 130));
    return EndSpellFrame(*this, f, kCues136, lastFrame);
}

// ---- 137: a falling blade and a spray of shards ----

namespace {

constexpr SoundCue kCues137[] = {{30, 0}, {30, 1}, {50, 2}};

// Shards of 8 ints (x, vx, y, vy, size, growth, spin, life); no age, never retired.
void SpawnShards137(CSpell& s, int x) {
    // The 30 shards take ints 0 to 239 of `work` directly, without a RecordPool, so there is no
    // live mark: the drawing loop walks all 30 and relies on this having run.
    for (int i = 0; i < 30; ++i) {
        int32_t* r = &s.work[8 * i];
        r[0] = x;
        // PickRandom includes its upper bound, as the comparison of PickRandom(1) with 1 shows, so
        // speeds are 3 to 6 and the sign is an even choice.
        r[1] = 3 + PickRandom(3);
        if (PickRandom(1) == 1) r[1] = -r[1];
        r[2] = 406;
        const int speed = 3 + PickRandom(3);
        const int level = PickRandom(1) - 1;  // 0 for about half the shards: they fly level
        r[3] = speed * level;
        if (PickRandom(1) == 1) r[3] = -r[3];
        r[4] = 10 + PickRandom(10);
        r[5] = 1 + PickRandom(4);
        r[6] = PickRandom(1) == 1 ? -1 : 1;
        // The life is also the brightness, drawn as 6 x life: 20 to 50 gives 120 to 300. The
        // longest-lived shard, spawned on frame 50, comes to 0 on frame 100, the skill's last.
        r[7] = 20 + PickRandom(30);
    }
}

}  // namespace

template <>
int CSpellOf<137>::Update(int f) {
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(255);
        // The blade starts above the screen at y = -206 and falls 30 pixels a frame. On frame 50
        // it is at 394, just short of the 406 where the burst opens on that same frame.
        SpinDraw(*this, x, 30 * (f - 30) - 206, 1.3, 1.57, 0);
    }
    if (FromFrame(f, 50)) {
        const int b = f - 50;
        BlendAdd(600 - 30 * b);
        SpinDraw(*this, x, 406, 0.8 + 0.07 * b, 0.1 * b, 2);
        SpinDraw(*this, x, 406, 0.6 + 0.1 * b, -0.1 * b, 2);
        // The spawn must stay ahead of the loop, which already draws and moves the shards on frame
        // 50.
        if (f == 50) SpawnShards137(*this, x);
        for (int i = 0; i < 30; ++i) {
            int32_t* r = &work[8 * i];
            BlendAdd(6 * r[7]);
            // The size is kept in hundredths, so 10 to 20 means a scale of 0.1 to 0.2 that grows
            // by 0.01 to 0.05 a frame. Multiplying by 3.14 before dividing by 36 keeps the turn a
            // fraction, about 5 degrees a frame.
            SpinDraw(*this, r[0], r[2], r[4] / 100.0, (f - 80) * r[6] * 3.14 / 36, 1);
            r[0] += r[1];
            r[2] += r[3];
            r[4] += r[5];
            --r[7];
        }
        BlendNone();
        DrawScreenFlash(*this, kBlendAdd, 120 - 8 * (f - 50), ScreenLayer::white, 1);
    }
    return EndSpellFrame(*this, f, kCues137, lastFrame);
}

// ---- 138: numbing motes and sparks ----

namespace {

// Start of the sparks' stretch of `work`. The motes are kept from 0 on, and the two must not
// overlap.
constexpr int kSparkBase138 = 5000;
constexpr SoundCue kCues138[] = {{30, 0}, {30, 1}, {30, 2}};
}  // namespace

template <>
int CSpellOf<138>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 79)) SpawnMist(*this, 0, 1000, 3);
    DrawMist(*this, 0, 1000, 0);
    // Sparks come on every third frame from 30 to 117, thirty in all, and f - 30 runs from 0 to
    // 87. The empty braces pass a default area, where skill 145 names a strip over one card.
    if (InWindow(f, 30, 118) && f % 3 == 0) SpawnTwinkle(*this, kSparkBase138, 200, f - 30, {});
    DrawTwinkles(*this, kSparkBase138, 200, 1);
    return EndSpellFrame(*this, f, kCues138, lastFrame);
}

// ---- 139: a seal on one member ----

namespace {

constexpr SoundCue kCues139[] = {{30, 0}, {30, 1}, {60, 2}};
}  // namespace

template <>
int CSpellOf<139>::Update(int f) {
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 59)) {
        const int b = f - 30;
        BlendAdd(60 + 3 * b);
        // The seal closes from 1.9 to 1.03 while making nearly one full turn, 6.28 being about two
        // pi. The next phase can therefore go on at scale 1 and angle 0 without a visible jump.
        SpinDraw(*this, x, 406, 1.9 - 0.03 * b, 6.28 * b / 30, 0);
        BlendNone();
    }
    if (InWindow(f, 60, 89)) {
        const int b = f - 60;
        BlendAdd(400 - 30 * b);
        // A copy of the other graph bursts outwards from 1.5 and is used up after 13 frames, while
        // the seal itself stays at scale 1 and fades more slowly, to 20 on frame 89.
        SpinDraw(*this, x, 406, 1.5 + 0.1 * b, 0.0, 1);
        BlendAdd(600 - 20 * b);
        SpinDraw(*this, x, 406, 1, 0.0, 0);
        BlendNone();
    }
    return EndSpellFrame(*this, f, kCues139, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills130To139() {
    // The table stands last because C++ wants an Update specialization declared before the first
    // use that would instantiate it. Row 134 has no class here: it names a drawing function in
    // `plays` and a place in `at` instead of `make`. The lengths agree with the header's
    // declarations and should be kept equal. Cue indexes count into a row's own `sounds`, so
    // reordering that list changes what is heard.
    static constexpr SkillRow kRows[] = {
        {.id = 130,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::self,
                    .hitValue = 9999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 6000},
         .lastFrame = 80,
         .art = {.graphs = {"img/Spell_Spell10_Graph0.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/tm2_coin000.wav", "wav/power33.wav"}},
         .make = MakeSkill<CSpellOf<130>>},
        {.id = 131,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::all,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    .gaugeAfter = 5000},
         .lastFrame = 110,
         .art = {.graphs = {"img/Spell_Spell131_Graph0.png", "img/Spell_Spell130_Graph1.png"},
                 .sounds = {"wav/power34.wav", "wav/Kestrune-マジカル08.wav", "wav/Kestrune-マジカル13.wav",
                            "wav/power32.wav"}},
         .make = MakeSkill<CSpellOf<131>>},
        {.id = 132,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 125,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementWind,
                    .gaugeAfter = 3800},
         .lastFrame = 70,
         .art = {.graphs = {"img/Spell_Spell74_Graph4.png", "img/Spell_Spell74_Graph2.png",
                            "img/Spell_Spell46_Graph2.png"},
                 .sounds = {"wav/tm2_sonic001.wav", "wav/warp01.wav", "wav/tm2_hit000.wav",
                            "wav/tm2_hit001.wav"}},
         .make = MakeSkill<CSpellOf<132>>},
        {.id = 133,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 100,
                    .mndRate = 70,
                    .attackScale = 100,
                    .damageScale = 200,
                    .hitValue = 9999999,
                    .element = kElementMystic,
                    .gaugeAfter = 5000},
         .lastFrame = 76,
         .art = {.graphs = {"img/Spell_Spell46_Graph0.png", "img/Spell_Spell10_Graph0.png",
                            "img/Spell_Spell133_Graph2.png"},
                 .sounds = {"wav/Kestrune-マジカル14.wav", "wav/tm2_power001.wav", "wav/tm2r_bom27_a.wav",
                            "wav/tm2_slash003.wav", "wav/バン.wav"}},
         .make = MakeSkill<CSpellOf<133>>},
        {.id = 134,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 80,
                    .mndRate = 100,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 9999999,
                    .element = kElementMystic,
                    .gaugeAfter = 5000},
         .lastFrame = 150,
         .art = kArt56,
         .plays = DrawTwinStarStrike,
         .at = SkillSpot::targetCard},
        {.id = 135,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 80,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementMystic,
                    .gaugeAfter = 3600},
         .lastFrame = 160,
         .art = kArt57,
         .make = MakeSkill<CSpellOf<135>>},
        {.id = 136,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 100,
                    .mndRate = 100,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .statMod = {-50, -50, -50, -50, -50, 0, 0, 0, 0, 0, 0, 0},
                    .element = kElementMystic,
                    .gaugeAfter = 5000},
         .lastFrame = 150,
         .art = kArt58,
         .make = MakeSkill<CSpellOf<136>>},
        {.id = 137,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 120,
                    .hitValue = 9999999,
                    .gaugeAfter = 6500},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell74_Graph0.png", "img/Spell_Spell6_Graph1.png",
                            "img/Spell_Spell74_Graph2.png"},
                 .sounds = {"wav/tm2_sonic001.wav", "wav/tm2_sonic005.wav", "wav/tm2_slash003.wav"}},
         .make = MakeSkill<CSpellOf<137>>},
        {.id = 138,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 120,
                    .gaugeAfter = 4000},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell113_Graph0.png", "img/Spell_Spell77_Graph3.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/Kestrune-マジカル15.wav", "wav/noise19.wav"}},
         .make = MakeSkill<CSpellOf<138>>},
        {.id = 139,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .silence = 200,
                    .gaugeAfter = 4500},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell139_Graph0.png", "img/Spell_Spell10_Graph0.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/tm2_metalhit000.wav"}},
         .make = MakeSkill<CSpellOf<139>>},
    };
    // The span does not own the rows; it stays valid after the return because the array is static.
    return kRows;
}
