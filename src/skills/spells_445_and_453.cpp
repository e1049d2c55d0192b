// Skills 445 and 453 of the last lord: the annihilation, a flattened seal spinning open over swaying
// pillars, dark streaks and glyphs before a white-out, whose strike may fell the whole front row at
// once; and the gauge freeze, a dial whose hand slows to a stop and turns back, leaving every front
// member paralysed with a held-back gauge.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// ---- 445: the annihilation ----

namespace {

// Pillars and rising streaks share one run of 7-int records from work[0]: records 0..13 are pillars
// (age, x, y, angle in degrees, unused, radius, radius step), records 14..499 streaks (age, x, y,
// bottom rise, top rise, width, kind). Glyphs: records of 6 ints from work[3600].
constexpr int kStride445 = 7;
constexpr int kPillarCount445 = 14;
constexpr int kStreakBase445 = kStride445 * kPillarCount445;
constexpr int kStreakCount445 = 486;
constexpr int kGlyphBase445 = 3600;
constexpr int kGlyphCount445 = 100;

// The seal: a square spinning 0.18 rad a frame, laid flat to a quarter of its height, widening and
// brightening around (320, 300).
void DrawSeal445(const CSpell& s, int f) {
    const float theta = 0.18f * static_cast<float>(f);
    const auto scale = static_cast<float>(0.3 + 0.04 * (f - 30));
    DrawWarpedQuadBlended(s, 200.0f, 320.0f, 300.0f, theta, scale, scale / 4.0f, 3, 2, 4 * (f - 30));
}

// All fourteen stand along the bottom edge, 120 px either side of the centre, whatever they held.
void RaisePillars445(CSpell& s) {
    const RecordPool pool(s, 0, kStride445, kPillarCount445);
    for (int j = 0; j < kPillarCount445; ++j) {
        int32_t* r = pool.At(j);
        r[0] = 1;
        r[1] = static_cast<int32_t>(std::cos(DegreeAngle(20 * j)) * 120 + 320);
        r[2] = 480;
        r[3] = 20 * j;
        r[4] = 0;
        r[5] = 120;
        r[6] = -4;
    }
}

// Their swing narrows to nothing and widens again mirrored; each x trails its angle by a frame.
void DrawPillars445(CSpell& s, int f) {
    RecordPool(s, 0, kStride445, kPillarCount445).ForEachLive([&](int, int32_t* r) {
        BlendAdd(1500 - 10 * f);
        const double scale = r[0] < 70 ? 1.5 : 1.5 + 0.1 * (r[0] - 70);
        SpinDraw(s, r[1], r[2], scale, 1.57, 0);
        ++r[0];
        r[1] = static_cast<int32_t>(std::cos(DegreeAngle(r[3])) * r[5] + 320);
        r[3] += 8;
        r[5] += r[6];
    });
}

// One streak into the lowest free record; an age of 0 leaves the record free for the next one.
void SpawnStreak445(CSpell& s, int f) {
    int32_t* r = PoolRecord(s, kStreakBase445, kStride445,
                            FirstFreeRecord(s, kStreakBase445, kStride445, kStreakCount445));
    if (r == nullptr) return;
    r[0] = PickRandom(10);
    r[1] = 320 + 3 * f - PickRandom(6 * f);
    r[2] = 480 - PickRandom(200);
    r[3] = 8 + PickRandom(8);
    r[4] = 17 + PickRandom(10);
    r[5] = 4 + PickRandom(4);
    if (PickRandom(7) == 0) {
        r[6] = 3;
    } else {
        r[6] = 1 + PickRandom(1);
    }
}

// Dark bars climbing from the bottom edge; the wide kind takes the second streak at 50 px.
void DrawStreaks445(CSpell& s) {
    RecordPool(s, kStreakBase445, kStride445, kStreakCount445).ForEachLive([&](int, int32_t* r) {
        SetBlendMode(3, 255 - 10 * r[0]);
        const int width = r[6] == 3 ? 50 : r[5];
        const int graph = r[6] == 1 ? 1 : 2;
        DrawRisingStreak(s, r[1], r[2], width, r[4], r[3], r[0], graph);
        ++r[0];
    });
    BlendNone();
}

void PlayCues445(const CSpell& s, int f) {
    if (f == 30) {
        PlayCue(s, 0);
        PlayCue(s, 1);
        PlayCue(s, 2);
    }
    if (EveryNth(f, 30, 116, 2)) PlayCue(s, 3);
    if (EveryNth(f, 30, 85, 5)) PlayCue(s, 0);
    if (f == 50) PlayCue(s, 5);
    if (f == 100) {
        for (int k = 0; k < 3; ++k) PlayCue(s, 6);
    }
}

}  // namespace

template <>
int CSpellOf<445>::Update(int f) {
    DrawVeil(*this, f, 140);
    if (InWindow(f, 30, 149)) DrawSeal445(*this, f);
    if (f == 30) RaisePillars445(*this);
    DrawPillars445(*this, f);
    if (InWindow(f, 30, 120)) {
        for (int k = 0; k < 6; ++k) SpawnStreak445(*this, f);
    }
    if (InWindow(f, 30, 149)) DrawStreaks445(*this);
    if (EveryNth(f, 30, 90, 2)) SpawnLight(*this, kGlyphBase445, kGlyphCount445, 4);
    DrawLights(*this, kGlyphBase445, kGlyphCount445, 6);
    if (FromFrame(f, 130)) DrawScreenFlash(*this, 2, 13 * (f - 130), ScreenLayer::white);
    PlayCues445(*this, f);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 453: the gauge freeze ----

namespace {

constexpr int kTrail453 = 20;  // work[0..19]: the dial's angles in whole degrees, head first

// The dial's head slows from 6 degrees a frame to a standstill at 81 and turns back from 100; the
// nineteen copies behind it are its last positions, fading.
void DrawDial453(CSpell& s, int f) {
    if (f == 30) {
        for (int i = 0; i < kTrail453; ++i) s.work[i] = -6 * i;
    }
    for (int i = kTrail453 - 1; i >= 0; --i) {
        BlendAdd(200 - 10 * i);
        SpinDraw(s, 320, 240, 1.5, DegreeAngle(s.work[i]), 0);
        if (i > 0) {
            s.work[i] = s.work[i - 1];
        } else {
            s.work[0] += (90 - f) / 10;
        }
    }
}

// Every front member: a full gauge is held back to 9999 (a lower one keeps its value), and paralysis
// of 25 replaces whatever it had, without a resistance roll. Empty slots and the reserve stay.
void FreezeFrontRow453(const CSpell& s) {
    for (int i = 0; i < 4; ++i) {
        if (SpellFormationEntry(s, i) == 255) continue;
        if (PartyGauge(s, i) >= 10000) SetPartyGauge(s, i, 9999);
        SetPartyAilment(s, i, kAilmentParalysis, 25);
    }
}

}  // namespace

template <>
int CSpellOf<453>::Update(int f) {
    DrawVeil(*this, f, 100);
    if (FromFrame(f, 30)) DrawDial453(*this, f);
    if (FromFrame(f, 90)) DrawScreenFlash(*this, 2, 12 * (f - 90), ScreenLayer::white);
    BlendNone();
    if (f == 110) FreezeFrontRow453(*this);
    return LastFrame(f, lastFrame);
}

std::span<const SkillRow> Skills445And453() {
    static constexpr SkillRow kRows[] = {
        {.id = 445,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 70,
                    .magRate = 70,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .deathChance = 1000,
                    .gaugeAfter = 0},
         .lastFrame = 150,
         // Sound 4 is loaded with the skill and never played.
         .art = {.graphs = {"img/Spell_Spell203_Graph3.png", "img/Spell_Spell16_Graph1.png",
                            "img/Spell_Spell81_Graph3.png", "img/Spell_Spell260_Graph0.png",
                            "img/Spell_Spell346_Graph0.png", "img/Spell_Spell346_Graph1.png",
                            "img/Spell_Spell346_Graph2.png"},
                 .sounds = {"wav/01.wav", "wav/Kestrune-マジカル15.wav", "wav/tm2_sonic004.wav",
                            "wav/tm2_mind001.wav", "wav/power07.wav", "wav/00.wav",
                            "wav/Kestrune-マジカル13.wav"}},
         .make = MakeSkill<CSpellOf<445>>},
        {.id = 453,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 99999999,
                    .gaugeAfter = 0},
         .lastFrame = 110,
         // Graph 1 is loaded with the skill and never drawn.
         .art = {.graphs = {"img2/Spell_Spell261_Graph0.png", "img/Spell_Spell16_Graph1.png"},
                 .sounds = {kEmptySoundSlot}},
         .make = MakeSkill<CSpellOf<453>>},
    };
    return kRows;
}
