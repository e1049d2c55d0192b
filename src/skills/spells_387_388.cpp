// Skills 387 and 388 of one boss and its re-fights: a ring of coloured stars circling over one
// member's card while seven stars climb and strike down, and lights orbiting the middle of the screen
// while motes spiral out of the top and bottom edges and flat rings sweep across. Neither touches the
// battle itself: the damage comes after the animation.

#include <cmath>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/shared_animations.h"
#include "skills/skill_blocks.h"

// ---- 387: a star ring over the target's card, and seven stars that climb and strike ----

namespace {

// Ring stars: age, x, y, phase in degrees, colour.
constexpr int kRingStride387 = 5;
constexpr int kRingCount387 = 14;
// Flying stars: age, x, y, dx, dy, colour; records 20 to 26 of six-int records from work[0].
constexpr int kFlyerStride387 = 6;
constexpr int kFirstFlyer387 = 20;
constexpr int kFlyerCount387 = 7;

RecordPool Ring387(CSpell& s) {
    return RecordPool(s, 0, kRingStride387, kRingCount387);
}
RecordPool Flyers387(CSpell& s) {
    return RecordPool(s, kFlyerStride387 * kFirstFlyer387, kFlyerStride387, kFlyerCount387);
}

void SetRing387(CSpell& s, int cx) {
    for (int i = 0; i < kRingCount387; ++i) {
        int32_t* r = Ring387(s).At(i);
        r[0] = 1;
        r[1] = static_cast<int>(std::cos(DegreeAngle(10 * i)) * 80 + cx);
        r[2] = 240;
        r[3] = 20 * i;
        r[4] = i % 7;
    }
}

// The ring narrows towards the card's centre up to frame 80, then widens again.
void DrawRing387(CSpell& s, int f, int cx) {
    Ring387(s).ForEachLive([&](int, int32_t* r) {
        TintByColourIndex(r[4]);
        BlendAdd(650 - 5 * f);
        SpinDraw(s, r[1], r[2], 1.5, 1.57, 0);
        r[0] += 1;
        const int reach = f < 80 ? 80 - r[0] : 4 * r[0] - 170;
        r[1] = static_cast<int>(cx + std::cos(DegreeAngle(r[3])) * reach);
        r[3] += 8;
    });
}

void SpawnFlyer387(CSpell& s, int cx) {
    const int i = FirstFreeRecord(s, kFlyerStride387 * kFirstFlyer387, kFlyerStride387, kFlyerCount387);
    int32_t* r = Flyers387(s).At(i);
    if (r == nullptr) return;
    const int index = kFirstFlyer387 + i;
    r[0] = 1;
    r[1] = cx + 100 - PickRandom(200);
    r[2] = 580 - PickRandom(100);
    if (index % 2 == 0) {
        r[3] = PickRandom(5) + 10;
    } else {
        r[3] = -10 - PickRandom(5);
    }
    r[4] = -3 - PickRandom(7);
    r[5] = index - kFirstFlyer387;
}

// A star climbs faster and faster, curving back, until it passes the top; from age 50 it strikes
// down 150 px a frame over a fading column at the ring's height.
void DrawFlyers387(CSpell& s) {
    Flyers387(s).ForEachLive([&](int i, int32_t* r) {
        const bool even = (kFirstFlyer387 + i) % 2 == 0;
        const int age = r[0];
        TintByColourIndex(r[5]);
        if (age < 50) {
            BlendAdd(255);
            SpinDraw(s, r[1], r[2], 3.5, 0.0, 1);
            if (r[2] > -50) {
                r[1] += r[3];
                r[2] += r[4];
                r[3] += even ? -1 : 1;
                r[4] -= 1;
            }
        } else {
            BlendAdd(255 - 12 * (age - 50));
            SpinDraw(s, r[1], 240, 7 - 0.3 * (age - 50), 1.57, 0);
            SpinDraw(s, r[1], 240, 7 - 0.3 * (age - 50), 1.57, 0);
            BlendAdd(255);
            SpinDraw(s, r[1], r[2], 3.0, 1.57, 2);
            SpinDraw(s, r[1], r[2], 3.0, 1.57, 2);
            r[2] += 150;
        }
        r[0] += 1;
    });
}

}  // namespace

template <>
int CSpellOf<387>::Update(int f) {
    const int cx = CardCenterX(SpellTargetSlot(*this));
    const bool flyerFrame = EveryNth(f, 30, 70, 5);
    DrawVeil(*this, f, 120);
    if (f == 30) SetRing387(*this, cx);
    DrawRing387(*this, f, cx);
    SetDrawTint(255, 255, 255);
    if (flyerFrame) SpawnFlyer387(*this, cx);
    DrawFlyers387(*this);
    SetDrawTint(255, 255, 255);
    if (FromFrame(f, 80)) DrawScreenFlash(*this, kBlendAdd, 120 - 8 * (f - 80), ScreenLayer::white, 1);
    if (f == 30) PlayCue(*this, 0);
    if (InWindow(f, 70, 100) && f % 2 == 0) {
        PlayCue(*this, 1);
        PlayCue(*this, 2);
    }
    if (flyerFrame) PlayCue(*this, 3);
    BlendNone();
    return LastFrame(f, lastFrame);
}

// ---- 388: lights orbit the middle, motes spiral out of both edges and flat rings sweep across (227's
// pillars and spirals, without the gauges) ----

template <>
int CSpellOf<388>::Update(int f) {
    DrawPillarSpirals(*this, f);
    return LastFrame(f, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills387To388() {
    static constexpr SkillRow kRows[] = {
        {.id = 387,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 250,
                    .hitValue = 9999999,
                    .element = kElementNone,
                    .gaugeAfter = 5000},
         .lastFrame = 130,
         .art = {.graphs = {"img/Spell_Spell342_Graph0.png", "img/Spell_Spell308_Graph2.png",
                            "img/Spell_Spell342_Graph1.png", "img/Spell_Spell21_Graph0.png"},
                 .sounds = {"wav/tm2_power001.wav", "wav/tm2_laser000.wav", "wav/tm2_laser002.wav",
                            "wav/warp01.wav"}},
         .make = MakeSkill<CSpellOf<387>>},
        {.id = 388,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 100,
                    .magRate = 100,
                    .defRate = 50,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 180,
                    .hitValue = 9999999,
                    .element = kElementMystic,
                    .gaugeAfter = 1000},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell21_Graph4.png", "img/Spell_Spell8_Graph0.png",
                            "img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph13.png",
                            "img/Spell_Spell205_Graph3.png", "img/Spell_Spell67_Graph0.png"},
                 .sounds = {"wav/warp01.wav", "wav/eco00_r.wav", "wav/tm2_laser000.wav",
                            "wav/tm2_laser002.wav", "wav/warp02.wav"}},
         .make = MakeSkill<CSpellOf<388>>},
    };
    return kRows;
}
