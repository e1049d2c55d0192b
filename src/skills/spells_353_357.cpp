// Skills 353 to 357: stars falling in showers of shards, a shock ring with flashes over the party row,
// shots striking the lower screen, a line of spinning whirls sweeping the row, and the screen split
// into two swinging copies of itself. None of them touches the battle itself: damage, ailments and
// modifiers come after the animation.

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// ---- 353: stars fall and scatter into shards and streaks ----

namespace {

// Stars: age, x, y. The stored y never changes; the star's head falls 120 px a frame from it.
RecordPool Stars353(CSpell& s) {
    return RecordPool(s, 0, 3, 20);
}
// Shards and streaks share one record: age, x, y, dx, dy, strength, fade.
constexpr int kDebrisStride353 = 7;
RecordPool Shards353(CSpell& s) {
    return RecordPool(s, 100, kDebrisStride353, 250);
}
RecordPool Streaks353(CSpell& s) {
    return RecordPool(s, 2000, kDebrisStride353, 500);
}

void SpawnStar353(CSpell& s) {
    int32_t* star = Stars353(s).SpawnLowestFree();
    if (star == nullptr) return;
    star[1] = PickRandom(560) + 40;
    star[2] = -160;
}

// A star one frame into its fall breaks into six shards and eighteen streaks at its stored point.
void ScatterStar353(CSpell& s, int x, int y) {
    for (int k = 0; k < 6; ++k) {
        int32_t* shard = Shards353(s).SpawnLowestFree();
        if (shard == nullptr) break;
        shard[1] = x;
        shard[2] = y;
        shard[3] = PickRandom(20) - 10;
        shard[4] = PickRandom(18) + 18;
        shard[5] = 255;
        shard[6] = PickRandom(6) + 6;
    }
    for (int k = 0; k < 18; ++k) {
        int32_t* streak = Streaks353(s).SpawnLowestFree();
        if (streak == nullptr) break;
        streak[1] = x + 24 - PickRandom(48);
        streak[2] = y;
        streak[3] = 0;
        streak[4] = PickRandom(45) + 15;
        streak[5] = 255;
        streak[6] = PickRandom(8) + 8;
    }
}

void DrawStars353(CSpell& s) {
    Stars353(s).ForEachLive([&](int, int32_t* star) {
        const int age = star[0];
        BlendAdd(600 - 48 * age);
        SpinDraw(s, star[1], star[2], 0.5 + 0.6 * age, 0.0, 3);
        BlendAdd(600 - 60 * age);
        SpinDraw(s, star[1], 240, 8 - 0.8 * age, 1.5700000000000003, 5);
        BlendAdd(255);
        SpinDraw(s, star[1], star[2] + 120 * age, 3.2, 1.5700000000000003, 2);
        star[0] += 1;
        if (star[0] == 2) ScatterStar353(s, star[1], star[2]);
    });
}

// Each piece still brighter than 1 is drawn at its strength (`draw`), then moves and dims by its fade.
template <typename Draw>
void DrawDebris353(const RecordPool& pool, Draw draw) {
    pool.ForEachLive([&](int, int32_t* r) {
        if (r[5] <= 1) return;
        BlendAdd(r[5]);
        draw(r);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[5] -= r[6];
    });
}

}  // namespace

template <>
int CSpellOf<353>::Update(int f) {
    const bool starFrame = InWindow(f, 30, 90) && f % 4 == 0;
    DrawVeil(*this, f, 95);
    if (starFrame) SpawnStar353(*this);
    DrawStars353(*this);
    DrawDebris353(Shards353(*this),
                  [&](const int32_t* r) { SpinDraw(*this, r[1], r[2], 2.0, 0.1 * r[0], 1); });
    DrawDebris353(Streaks353(*this), [&](const int32_t* r) {
        SpinDraw(*this, r[1], r[2], 0.6, 0.0, 4);
        SpinDraw(*this, r[1], r[2], 0.6, 0.0, 4);
    });
    if (starFrame) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
        PlayCue(*this, 2);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 354: a shock ring grows from the middle while flashes light up over the party row ----

namespace {

// Flashes: age, x, y, angle in degrees, image (graph 0 or 1).
RecordPool Flashes354(CSpell& s) {
    return RecordPool(s, 0, 5, 10);
}

void SpawnFlash354(CSpell& s) {
    int32_t* r = Flashes354(s).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = PickRandom(520) + 60;
    r[2] = PickRandom(120) + 220;
    r[3] = 180 * PickRandom(1);
    r[4] = PickRandom(1);
}

// A flash brightens with its age and never fades; a crossing bar of graph 2 lies over it.
void DrawFlashes354(CSpell& s) {
    Flashes354(s).ForEachLive([&](int, int32_t* r) {
        BlendAdd(10 * r[0]);
        SpinDraw(s, r[1], r[2], 1.0, DegreeAngle(r[3]), r[4]);
        SpinDraw(s, r[1], r[2], 1.0, -1.5700000000000003, 2);
        r[0] += 1;
    });
}

}  // namespace

template <>
int CSpellOf<354>::Update(int f) {
    DrawVeil(*this, f, 140);
    if (FromFrame(f, 30)) {
        BlendAdd(255);
        SpinDraw(*this, 320, 260, 1 + 3 * (f - 30), 0.0, 3);
    }
    if (FromFrame(f, 30) && f % 6 == 0) SpawnFlash354(*this);
    DrawFlashes354(*this);
    if (f == 30) PlayCue(*this, 0);
    if (InWindow(f, 30, 100) && f % 6 == 0) {
        PlayCue(*this, 1);
        PlayCue(*this, 2);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 355: shots strike at random along the lower screen ----

namespace {

// Shots: age, x, y. Drawn and aged only up to age 39.
RecordPool Shots355(CSpell& s) {
    return RecordPool(s, 0, 3, 200);
}

void DrawShots355(CSpell& s) {
    Shots355(s).ForEachLive([&](int, int32_t* r) {
        const int age = r[0];
        if (age > 39) return;
        BlendAdd(255 - 6 * age);
        SpinDraw(s, r[1], r[2], 5 - 0.1 * age, 1.57, 0);
        BlendAdd(255 - 18 * age);
        SpinDraw(s, r[1], r[2], 1 + 0.33 * age, 0.0, 1);
        r[0] += 1;
    });
}

}  // namespace

template <>
int CSpellOf<355>::Update(int f) {
    const bool shotFrame = EveryNth(f, 30, 86, 4);
    DrawVeil(*this, f, 90);
    if (shotFrame) {
        int32_t* shot = Shots355(*this).SpawnLowestFree();
        if (shot != nullptr) {
            shot[1] = PickRandom(600) + 20;
            shot[2] = 466 - PickRandom(120);
        }
    }
    DrawShots355(*this);
    if (shotFrame) {
        PlayCue(*this, 0);
        PlayCue(*this, 1);
        PlayCue(*this, 2);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 356: a line of whirls sweeps over the party row, all turning together ----

namespace {

// Whirls: age, x, y, an unused word, size in hundredths, growth a frame.
constexpr int kWhirlStride356 = 6;
constexpr int kWhirlCount356 = 40;

void SpawnWhirl356(CSpell& s) {
    const int i = FirstFreeRecord(s, 0, kWhirlStride356, kWhirlCount356);
    int32_t* r = RecordPool(s, 0, kWhirlStride356, kWhirlCount356).At(i);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = 120 + 25 * i;
    r[2] = 406;
    r[3] = 0;
    r[4] = 50 + 5 * i;
    r[5] = 10 + i;
}

// Each whirl is a square turned with the frame, then squeezed to a third of its height in width.
void DrawWhirls356(CSpell& s, int f) {
    const float turn = static_cast<float>(0.33 * f);
    RecordPool(s, 0, kWhirlStride356, kWhirlCount356).ForEachLive([&](int, int32_t* r) {
        const float size = static_cast<float>(r[4]) / 100.0f;
        DrawWarpedQuadBlended(s, 100.0f, static_cast<float>(r[1]), static_cast<float>(r[2]), turn,
                              static_cast<float>(0.33 * size), size, 0, kBlendAdd, 255 - 15 * r[0]);
        r[0] += 1;
        r[4] += r[5];
    });
}

}  // namespace

template <>
int CSpellOf<356>::Update(int f) {
    DrawVeil(*this, f, 70);
    if (FromFrame(f, 30)) {
        BlendAdd(375 - 4 * f);
        SpinDraw(*this, 320, 406, 10 - 0.2 * (f - 30), 0.0, 1);
    }
    if (InWindow(f, 30, 69)) SpawnWhirl356(*this);
    DrawWhirls356(*this, f);
    if (f == 30) PlayCue(*this, 0);
    if (f == 50) PlayCue(*this, 1);
    if (EveryNth(f, 30, 69, 3)) PlayCue(*this, 2);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 357: the screen is copied once and its two copies swing apart and back ----

namespace {

// Copies: age, x, y, velocity, acceleration.
RecordPool Copies357(CSpell& s) {
    return RecordPool(s, 0, 5, 2);
}

void SetCopy357(int32_t* r, int velocity, int acceleration) {
    r[0] = 1;
    r[1] = 320;
    r[2] = 240;
    r[3] = velocity;
    r[4] = acceleration;
}

// A copy moves by its velocity every frame and changes velocity every second frame.
void DrawCopies357(CSpell& s) {
    Copies357(s).ForEachLive([&](int, int32_t* r) {
        BlendAdd(5 * r[0]);
        SpinDraw(s, r[1], r[2], 1.0, 0.0, 0);
        r[0] += 1;
        r[1] += r[3];
        if (r[0] % 2 == 0) r[3] += r[4];
    });
}

}  // namespace

template <>
int CSpellOf<357>::Update(int f) {
    DrawVeil(*this, f, 90);
    if (f == 30) {
        // The battle as drawn so far this frame, under the veil's first step.
        CopyScreenToGraph(0, 0, 640, 480, SpellGraph(*this, 0), 1);
        SetCopy357(Copies357(*this).At(0), 9, -1);
        SetCopy357(Copies357(*this).At(1), -9, 1);
    }
    DrawCopies357(*this);
    if (f == 30) {
        for (int j = 0; j < 4; ++j) PlayCue(*this, j);
    }
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills353To357() {
    static constexpr SkillRow kRows[] = {
        {.id = 353,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 99999999,
                    .hasAfterEffects = 1,
                    .paralysis = 50,
                    .element = kElementSpirit,
                    .gaugeAfter = 1000},
         .lastFrame = 105,
         .art = {.graphs = {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell4_Graph5.png",
                            "img/Spell_Spell3_Graph4.png", "img/Spell_Spell330_Graph3.png",
                            "img/Spell_Spell3_Graph13.png", "img/Spell_Spell8_Graph0.png"},
                 .sounds = {"wav/eco00.wav", "wav/eco00_r.wav", "wav/tm2_laser000.wav"}},
         .make = MakeSkill<CSpellOf<353>>},
        {.id = 354,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 135,
                    .hitValue = 9999999,
                    .element = kElementNature,
                    .gaugeAfter = 2000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell346_Graph0.png", "img/Spell_Spell346_Graph1.png",
                            "img/Spell_Spell346_Graph2.png", "img/Spell_Spell26_Graph1.png"},
                 .sounds = {"wav/バン.wav", "wav/crash20_c.wav", "wav/bosu11_a.wav"}},
         .make = MakeSkill<CSpellOf<354>>},
        {.id = 355,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .element = kElementNone,
                    .gaugeAfter = 3000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell25_Graph1.png",
                            "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                 .sounds = {"wav/shoot08.wav", "wav/tm2_laser002.wav", "wav/eco00_r.wav"}},
         .make = MakeSkill<CSpellOf<355>>},
        {.id = 356,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 9999999,
                    .element = kElementWind,
                    .gaugeAfter = 3000},
         .lastFrame = 80,
         .art = {.graphs = {"img/Spell_Spell33_Graph3.png", "img/Spell_Spell8_Graph0.png"},
                 .sounds = {"wav/eco00.wav", "wav/eco00_r.wav", "wav/tm2_slash003.wav"}},
         .make = MakeSkill<CSpellOf<356>>},
        {.id = 357,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .magRate = 100,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 50,
                    .silence = 100,
                    .deathChance = 50,
                    .statMod = {-50, -50, -50, -50},
                    .element = kElementMystic,
                    .gaugeAfter = 0},
         .lastFrame = 100,
         .art = {.graphs = {SpellBlank{640, 480}, "img/Spell_Spell21_Graph0.png",
                            "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                 .sounds = {"wav/tm2_metalhit000.wav", "wav/tm2_power001.wav", "wav/power36.wav",
                            "wav/01.wav"}},
         .make = MakeSkill<CSpellOf<357>>},
    };
    return kRows;
}
