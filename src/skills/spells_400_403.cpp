// Skills 400 to 403 of the two summoning bosses: the black gale of laser bursts (Thorne's own), a buff
// whose rings turn about the middle of the field, a sigil that wipes out one member's gauge, and the
// star duel with the sky breaking (Thorne's too, with four more sounds when it breaks). Only 402 touches
// the battle itself: on its last frame the target's gauge is emptied.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// The party skills whose animations these bosses borrow whole.
template <>
int CSpellOf<268>::Update(int f);
template <>
int CSpellOf<269>::Update(int f);

// ---- 401: two flat rings turn about the middle of the field and sparks spiral up from it ----

namespace {

inline constexpr int kCentreX401 = 320;
inline constexpr int kCentreY401 = 240;

// Sparks: age, x, y, angle (degrees), rise, spread. They leave a flat ellipse about the centre and climb
// in a widening spiral.
RecordPool Sparks401(CSpell& s) {
    return RecordPool(s, 0, 6, 500);
}

void SpawnSpark401(CSpell& s) {
    const int a = PickRandom(359);
    const int rise = 4 + PickRandom(8);
    const int spread = 2 + PickRandom(8);
    int32_t* r = Sparks401(s).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = static_cast<int32_t>(kCentreX401 + 50 * std::cos(DegreeAngle(a)));
    r[2] = static_cast<int32_t>(kCentreY401 + 50 * std::sin(DegreeAngle(a)) / 3);
    r[3] = a;
    r[4] = rise;
    r[5] = spread;
}

void DrawSparks401(CSpell& s) {
    Sparks401(s).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - 8 * r[0]);
        SpinDraw(s, r[1], r[2], 0.8, 0.0, 1);
        r[0] += 1;
        const int q = r[0];
        const int radius = 50 + q * r[5];
        const double a = DegreeAngle(r[3]);
        r[1] = static_cast<int32_t>(kCentreX401 + std::cos(a) * radius);
        r[2] = static_cast<int32_t>(kCentreY401 - q * r[4] + std::sin(a) * radius / 3);
        r[3] += 5;
    });
}

// The two rings, laid flat and turning against each other, and the glow at their middle.
void DrawRings401(const CSpell& s, int f) {
    const int c = f - 30;
    const int ring = f < 100 ? 10 * c : 255 - 12 * (f - 100);
    const float turn = 0.12f * static_cast<float>(f);
    BlendAdd(ring);
    DrawWarpedQuad(s, 140.0f, kCentreX401, kCentreY401, turn, 1.0f, 0.3f, 0);
    BlendAdd(ring);
    DrawWarpedQuad(s, 140.0f, kCentreX401, kCentreY401, -0.12f * static_cast<float>(f), 1.5f, 0.5f, 0);
    BlendAdd(f < 80 ? 10 * c : 255 - 8 * (f - 80));
    SpinDraw(s, kCentreX401, kCentreY401, 1 + 0.1 * c, 0.0, 2);
}

constexpr SoundCue kCues401[] = {{30, 0}, {30, 1}, {30, 2}, {30, 3}};

}  // namespace

template <>
int CSpellOf<401>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) DrawRings401(*this, f);
    if (InWindow(f, 30, 79)) {
        SpawnSpark401(*this);
        SpawnSpark401(*this);
    }
    DrawSparks401(*this);
    return EndSpellFrame(*this, f, kCues401, lastFrame);
}

// ---- 402: a sigil turns on the target's card, rings burst from it, and its gauge runs dry ----

namespace {

inline constexpr int kRingY402 = 405;  // the rings rise from a pixel above the card's centre

// A ring every ninth frame from 39 to 84.
bool RingFrame402(int f) {
    return FromFrame(f, 31) && (f - 30) % 9 == 0;
}

// Rings: age, x, y, angle (degrees), size (percent), growth.
RecordPool Rings402(CSpell& s) {
    return RecordPool(s, 0, 6, 10);
}

void SpawnRing402(CSpell& s, int x) {
    int32_t* r = Rings402(s).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = x;
    r[2] = kRingY402;
    r[3] = PickRandom(359);
    r[4] = 140;
    r[5] = 14;
}

// The sigil is laid twice, bright over the card and dark within it, each pair turning apart.
void DrawSigil402(const CSpell& s, int f, int x) {
    const int b = f - 30;
    const int c = f < 80 ? 15 * b : 255 - 25 * (f - 80);
    BlendAdd(c);
    SpinDraw(s, x, kCardCenterY, 1.5, DegreeAngle(5 * b), 0);
    BlendAdd(c);
    SpinDraw(s, x, kCardCenterY, 1.5, DegreeAngle(-5 * b), 0);
    SetBlendMode(kBlendSubtract, c);
    SpinDraw(s, x, kCardCenterY, 1.0, DegreeAngle(-5 * b), 0);
    SetBlendMode(kBlendSubtract, c);
    SpinDraw(s, x, kCardCenterY, 1.0, DegreeAngle(5 * b), 0);
}

// Each ring and its star flare, bright and then darkened at seven tenths of their size.
void DrawRings402(CSpell& s) {
    Rings402(s).ForEachLive([&](int, int32_t* r) {
        const int p = r[0];
        const double ring = r[4] / 100.0;
        const double flare = 0.5 * p + 0.5;
        const double angle = DegreeAngle(r[3]);
        BlendAdd(300 - 30 * p);
        SpinDraw(s, r[1], r[2], ring, 0.0, 1);
        BlendAdd(400 - 40 * p);
        SpinDraw(s, r[1], r[2], flare, angle, 2);
        SetBlendMode(kBlendSubtract, 300 - 30 * p);
        SpinDraw(s, r[1], r[2], ring * 0.7, 0.0, 1);
        SetBlendMode(kBlendSubtract, 400 - 40 * p);
        SpinDraw(s, r[1], r[2], flare * 0.7, angle, 2);
        r[0] += 1;
        r[4] += r[5];
    });
}

constexpr SoundCue kCues402[] = {{30, 0}};

}  // namespace

template <>
int CSpellOf<402>::Update(int f) {
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) DrawSigil402(*this, f, x);
    if (RingFrame402(f)) SpawnRing402(*this, x);
    DrawRings402(*this);
    PlayCues(*this, f, kCues402);
    if (RingFrame402(f)) {
        for (int i : {1, 2, 3}) PlayCue(*this, i);
    }
    // The target waits a whole gauge for its next turn.
    if (f == lastFrame) SetPartyGauge(*this, SpellTargetSlot(*this), 0);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 403: Thorne's star duel, with four more sounds as the sky breaks ----

namespace {

constexpr SoundCue kBreakCues403[] = {{106, 11}, {106, 8}, {106, 9}, {106, 12}};

class CSkyBreak403 final : public CSpellOf<268> {
  public:
    int Update(int f) override {
        const int done = CSpellOf<268>::Update(f);
        PlayCues(*this, f, kBreakCues403);
        return done;
    }
};

}  // namespace

// ---- The rows ----

std::span<const SkillRow> Skills400To403() {
    static const SkillRow kRows[] = {
        {.id = 400,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 300,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 999999,
                    .element = kElementWind,
                    .gaugeAfter = 2500},
         .lastFrame = 190,
         .art = {.graphs = {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png",
                            "img/Spell_Spell3_Graph13.png"},
                 .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/tm2_laser000.wav",
                            "wav/tm2_laser002.wav", "wav/tm2_metalhit001.wav"}},
         .make = MakeSkill<CSpellOf<269>>},
        {.id = 401,
         .params = {.targetSide = SpellSide::ownSide,
                    .scope = SpellScope::single,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {50, 50, 50, 50, 50},
                    .gaugeAfter = 5000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell12_Graph0.png", "img/Spell_Spell81_Graph3.png",
                            "img/Spell_Spell382_Graph3.png"},
                 .sounds = {"wav/noise15.wav", "wav/warp02.wav", "wav/tm2_sonic005.wav",
                            "wav/Kestrune-属性-闇01.wav"}},
         .make = MakeSkill<CSpellOf<401>>},
        {.id = 402,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .magRate = 100,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 999999,
                    .hasAfterEffects = 1,
                    .statMod = {-100, -100, -100, -100, -100},
                    .element = kElementSpirit,
                    .gaugeAfter = 4000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell376_Graph0.png", "img/Spell_Spell376_Graph1.png",
                            "img/Spell_Spell37_Graph0.png"},
                 .sounds = {"wav/warp01_a.wav", "wav/tm2_power000.wav", "wav/power36.wav", "wav/eco00.wav"}},
         .make = MakeSkill<CSpellOf<402>>},
        {.id = 403,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .magRate = 100,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 999999,
                    .element = kElementMystic,
                    .gaugeAfter = 4000},
         .lastFrame = 150,
         .art = {.graphs = {"img/Spell_Spell403_Graph0.png", "img/Spell_Spell403_Graph1.png",
                            "img/Spell_Spell16_Graph0.png", "img/Spell_Spell194_Graph0.png",
                            SpellStrip{3, 0, 0, 120, 200, 4, 120, 0}},
                 .sounds = {"wav/crash25r.wav", "wav/warp01_a.wav", "wav/氷破壊.wav",
                            "wav/Kestrune-マジカル13.wav", "wav/Kestrune-属性-闇02.wav",
                            "wav/Kestrune-属性-闇01.wav", "wav/freeze04_0.wav", "wav/tm2_power000.wav",
                            "wav/sha04.wav", "wav/Kestrune-属性-闇01.wav", "wav/tm2_sonic005.wav",
                            "wav/crash22_a.wav", "wav/don06.wav"}},
         .make = MakeSkill<CSkyBreak403>},
    };
    return kRows;
}
