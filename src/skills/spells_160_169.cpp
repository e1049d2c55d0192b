// Skills 160 to 169: a converging strike, poisoned stabs, spores, slashes, closing seals, a dark brand,
// the tether that empties the front row's SP, a swirl of leaves and three gusts with sparks.

#include <cmath>
#include <limits>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"

// ---- 160: a converging strike on one member ----

template <>
int CSpellOf<160>::Update(int f) {
    constexpr SoundCue kCues160[] = {{30, 0}, {30, 1}, {50, 2}};
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    // Two pictures shrink onto the card while they brighten: the scales go from 6.1 to 0.4 and
    // from 10.1 to 0.6, the alphas to 285 and 171. Both scales would turn negative soon after the
    // window, at b = 21, so it must not be stretched without slower rates.
    if (InWindow(f, 30, 49)) {
        const int b = f - 30;
        BlendAdd(15 * b);
        SpinDraw(*this, x, 406, 6.1 - 0.3 * b, 0.0, 1);
        BlendAdd(9 * b);
        SpinDraw(*this, x, 406, 10.1 - 0.5 * b, 1.0, 1);
    }
    // This picture closes from scale 3 to 1.2 by frame 49. One step more would be 1, which is
    // where the impact below takes it over at frame 50.
    if (InWindow(f, 40, 49)) {
        BlendAdd(20 * (f - 40));
        SpinDraw(*this, x, 406, 3 - 0.2 * (f - 40), 0.0, 0);
    }
    if (FromFrame(f, 50)) {
        const int b = f - 50;
        // Two copies of the same picture split at the impact: one spreads quickly and is spent by
        // b = 32 at scale 3.5, the other hardly grows and lasts to b = 36.
        if (f <= 89) {
            BlendAdd(255 - 8 * b);
            SpinDraw(*this, x, 406, 1 + 0.08 * b, 0.0, 0);
            BlendAdd(255 - 7 * b);
            SpinDraw(*this, x, 406, 1 + 0.01 * b, 0.0, 0);
        }
        // The shock rings fade from 200 to 10 by frame 69 and would be at 0 on the next. By then
        // their scales are about 17 and 28, so they have run far past the card.
        if (f <= 69) {
            BlendAdd(200 - 10 * b);
            SpinDraw(*this, x, 406, 1 + 0.85 * b, 0.0, 2);
            SpinDraw(*this, x, 406, 1 + 1.4 * b, 0.0, 2);
        }
        // The flash starts at 150 together with the sound of frame 50 and has run down to 0 by
        // frame 60.
        DrawScreenFlash(*this, kBlendAdd, 150 - 15 * b, ScreenLayer::white, 1);
    }
    return EndSpellFrame(*this, f, kCues160, lastFrame);
}

// ---- 161: two poisoned stabs on one member ----

namespace {

// The stab records take 10 x 3 = 30 ints from the start of the spell's storage, so sparks that
// begin at 100 leave them untouched. The pool size of 300 has to be the same where sparks are
// spawned and where they are drawn.
constexpr int kSparkBase161 = 100;

// Records one stab and throws its sparks from the same point. The caller picks index 0 or 1, so
// the second stab does not overwrite the first, which is still playing ten frames later.
void Stab161(CSpell& s, int index, int x, int y) {
    int32_t* r = RecordPool(s, 0, 3, 10).At(index);
    r[0] = 1;
    r[1] = x;
    r[2] = y;
    SpawnSparks(s, kSparkBase161, 300, 30, x, y, 6, 2, 20, 15);
}

}  // namespace

template <>
int CSpellOf<161>::Update(int f) {
    constexpr SoundCue kCues161[] = {{30, 0}, {30, 1}, {40, 2}, {40, 3}};
    const int t = SpellTargetSlot(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (f == 30) {
        // The point lies on the card of the target: slot 1 gives x from 306 to 406, and y is 366
        // to 446 for every slot.
        const int x = 292 + 114 * t - PickRandom(100);
        const int y = 446 - PickRandom(80);
        Stab161(*this, 0, x, y);
    }
    if (f == 40) {
        // Each roll is stored in turn because C++ leaves the order of calls inside one expression
        // open, and another order would use the random sequence differently. The result lies from
        // 100 px left or above to 50 px right or below the card's centre.
        const int right = PickRandom(50);
        const int left = PickRandom(100);
        const int down = PickRandom(50);
        const int up = PickRandom(100);
        Stab161(*this, 1, CardCenterX(t) + right - left, 406 + down - up);
    }
    // This runs after the spawns, so a stab shows its burst at age 1 in the very frame its sounds
    // play.
    RecordPool(*this, 0, 3, 10).ForEachLive([&](int, int32_t* r) {
        DrawHitBurst(*this, r[1], r[2] + 8, r[0], 0, 1);
        ++r[0];
    });
    // Sparks are drawn last and so lie over the bursts. They use picture 2, while the bursts are
    // given 0 and 1.
    DrawSparks(*this, kSparkBase161, 300, 2);
    return EndSpellFrame(*this, f, kCues161, lastFrame);
}

// ---- 162 and 167: spores over the party ----

namespace {

// Two spores a frame on 30..113 into records 2 (f - 30) and the next, falling from the top edge;
// drawn as sparks of 7 ints.
void DrawSpores(CSpell& s, int f) {
    // 84 frames of two spores fill records 0 to 167 of the 300, so no spore is overwritten. A
    // longer window or more spores a frame must keep 2 (f - 30) + k below 300.
    if (InWindow(f, 30, 113)) {
        const RecordPool spores(s, 0, kSparkStride, 300);
        for (int k = 0; k < 2; ++k) {
            int32_t* r = spores.At(2 * (f - 30) + k);
            r[0] = 1;
            r[1] = 40 + PickRandom(560);
            // Spores start 20 px above the screen and so drift into view instead of popping up,
            // spread from x = 40 to 600.
            r[2] = -20;
            r[3] = PickRandom(2) - 1;
            r[4] = 6 + PickRandom(6);
            r[5] = PickRandom(1);
            r[6] = 10 + PickRandom(14);
        }
    }
    // Drawing stays outside the window so that spores already in the air go on falling after frame
    // 113.
    DrawSparks(s, 0, 300, 0);
}

}  // namespace

template <>
int CSpellOf<162>::Update(int f) {
    // 162 and 167 share the whole animation and differ in their rows and cues; here sound 2 is
    // played a second time at 70, while spores are still appearing.
    constexpr SoundCue kCues162[] = {{30, 0}, {30, 1}, {30, 2}, {70, 2}};
    DrawVeil(*this, f, lastFrame - 10);
    DrawSpores(*this, f);
    return EndSpellFrame(*this, f, kCues162, lastFrame);
}

template <>
int CSpellOf<167>::Update(int f) {
    constexpr SoundCue kCues167[] = {{30, 0}, {30, 1}, {30, 2}};
    DrawVeil(*this, f, lastFrame - 10);
    DrawSpores(*this, f);
    return EndSpellFrame(*this, f, kCues167, lastFrame);
}

// ---- 163: slashes across one member ----

template <>
int CSpellOf<163>::Update(int f) {
    constexpr SoundCue kCues163[] = {{30, 0}, {30, 1}, {40, 2}, {50, 1}};
    const int t = SpellTargetSlot(*this);
    DrawVeil(*this, f, lastFrame - 10);
    const RecordPool slashes(*this, 0, 3, 10);
    if (EveryNth(f, 30, 48, 3)) {
        // Slashes come at 30, 33 and so on to 48, and the division gives records 0, 1, 3, 4, 6, 7
        // and 9: all different, the last one just inside the pool of 10. A further slash at 51
        // would need record 10, so a longer window needs a larger pool.
        int32_t* r = slashes.At((f - 30) / 2);
        r[0] = 1;
        r[1] = 292 + 114 * t - PickRandom(100);
        r[2] = 456 - PickRandom(100);
    }
    slashes.ForEachLive([&](int, int32_t* r) {
        const int a = r[0];
        // Picture 0 is drawn twice, turning opposite ways, with picture 1 unturned over it. They
        // fade at different speeds and reach 0 at ages 20, 15 and 12, so the last slash, born at
        // 48, is gone by frame 67, ahead of the row's last frame of 80.
        BlendAdd(300 - 15 * a);
        SpinDraw(*this, r[1], r[2] + 8, 0.05 + 0.05 * a, 0.1 * a, 0);
        BlendAdd(300 - 20 * a);
        SpinDraw(*this, r[1], r[2] + 8, 0.05 + 0.07 * a, -0.1 * a, 0);
        BlendAdd(300 - 25 * a);
        SpinDraw(*this, r[1], r[2] + 8, 0.1 + 0.1 * a, 0.0, 1);
        ++r[0];
    });
    return EndSpellFrame(*this, f, kCues163, lastFrame);
}

// ---- 166: bursts on every card, then the front row's SP is emptied ----

template <>
int CSpellOf<166>::Update(int f) {
    DrawVeil(*this, f, lastFrame - 10);
    for (int k = 0; k < 4; ++k) {
        // The slots fire at 30, 50, 70 and 90. An empty slot is skipped but keeps its place in
        // time, so the others do not move up. The offset 60 k gives each slot its own stretch of
        // sparks: 0, 60, 120 and 180.
        if (f == 30 + 20 * k && SpellFrontSlotOccupied(*this, k)) SpawnTetherSparks(*this, 60 * k, k);
    }
    DrawTetherSparks(*this, 0);
    for (int k = 0; k < 4; ++k) {
        const int first = 30 + 20 * k;
        // Occupancy is asked again every frame, so the rings of a slot stop as soon as it no
        // longer counts as occupied. They get the slot's own age, counted from its first frame.
        if (FromFrame(f, first) && SpellFrontSlotOccupied(*this, k))
            DrawTetherRings(*this, f, f - first, k, 1);
    }
    // These are the same four beats as the bursts, but all three sounds play on each of them,
    // including the beat of an empty slot.
    if (EveryNth(f, 30, 90, 20)) {
        for (int k = 0; k < 3; ++k) PlayCue(*this, k);
    }
    BlendNone();
    // Whether or not the animation is shown, the last frame empties every front member's SP.
    if (f == lastFrame) {
        // The largest int exceeds or equals any SP an int can hold, so the current value need not
        // be read first. The test for equality with lastFrame keeps this to a single frame; a test
        // for reaching it could repeat the drain.
        for (int i = 0; i < 4; ++i) DrainFrontMemberSp(*this, i, std::numeric_limits<int>::max());
    }
    return LastFrame(f, lastFrame);
}

// ---- 164 and 165: a mark on one member that ends in the same blast ----

namespace {

// The blast from `first` for 30 frames, b = f - first: a flare rising over the card (g1), then a ring
// twice at two speeds (g2).
void DrawCardBlast(const CSpell& s, int f, int first) {
    // Outside its 30 frames the blast returns before touching the blend mode, so the callers can
    // call it on every frame without a check of their own.
    if (!InWindow(f, first, first + 29)) return;
    const int x = TargetCardX(s);
    const int b = f - first;
    // The flare lasts the whole window, with alpha 23 and scale 6.3 at b = 29. The rings go
    // sooner: the slow pair is down to 15 at b = 15, the fast pair to 5 at b = 10. Each ring is
    // drawn twice because additive drawing then doubles its light.
    BlendAdd(255 - 8 * b);
    SpinDraw(s, x, 300, 0.5 + 0.2 * b, 0.0, 1);
    BlendAdd(255 - 16 * b);
    SpinDraw(s, x, 426, 1 + 0.4 * b, 0.0, 2);
    SpinDraw(s, x, 426, 1 + 0.4 * b, 0.0, 2);
    BlendAdd(255 - 25 * b);
    SpinDraw(s, x, 426, 1 + 0.8 * b, 0.0, 2);
    SpinDraw(s, x, 426, 1 + 0.8 * b, 0.0, 2);
}

// A seal laid flat under the card (a square of half-size 110 squashed to a ring), drawn twice for
// strength. The angle is worked out in single precision like the matrices it feeds.
void DrawSeal164(const CSpell& s, float theta, float sx, float sy) {
    const float x = static_cast<float>(TargetCardX(s));
    // The caller sets the blend mode and alpha beforehand, and both draws use them. The position
    // is fixed to the target's card; only angle and the two scales vary between the seals.
    DrawWarpedQuad(s, 110.0f, x, 426.0f, theta, sx, sy, 0);
    DrawWarpedQuad(s, 110.0f, x, 426.0f, theta, sx, sy, 0);
}

}  // namespace

template <>
int CSpellOf<164>::Update(int f) {
    constexpr SoundCue kCues164[] = {{30, 0}, {65, 1}, {85, 2}};
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        // The inner seal turns by 0.1 a frame up to 3.9 at frame 69, then snaps to angle 0 and
        // stays there, as if locked. Its alpha passes 250 at frame 48, so it is fully lit well
        // before that.
        const float theta = f < 70 ? 0.1f * static_cast<float>(f - 30) : 0.0f;
        BlendAdd(14 * (f - 30));
        DrawSeal164(*this, theta, 1.0f, 0.33f);
    }
    if (FromFrame(f, 42)) {
        // Counting 40 - f makes the angle negative, so the outer seal turns against the inner one
        // and a little faster, to -4.06 at 69. It first shows at 42 but counts from 40, and so
        // begins with alpha 28. Both seals lock on the same frame.
        const float theta = f < 70 ? 0.14f * static_cast<float>(40 - f) : 0.0f;
        BlendAdd(14 * (f - 40));
        DrawSeal164(*this, theta, 1.8f, 0.6f);
    }
    // Once the seals are locked a third picture closes on the card, from scale 4.5 to 0.3 at frame
    // 84. It would reach 0 at 85, exactly where the blast and the third sound begin, so these
    // frame numbers have to move together.
    if (InWindow(f, 70, 84)) {
        BlendAdd(14 * (f - 70));
        SpinDraw(*this, TargetCardX(*this), 426, 4.5 - 0.3 * (f - 70), 0.1 * f, 0);
    }
    DrawCardBlast(*this, f, 85);
    // The flash begins with the blast at 128 and is down to 8 at frame 95, after which the value
    // is negative.
    if (FromFrame(f, 85)) DrawScreenFlash(*this, kBlendAdd, 128 - 12 * (f - 85), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues164, lastFrame);
}

template <>
int CSpellOf<165>::Update(int f) {
    constexpr SoundCue kCues165[] = {{30, 0}, {60, 1}, {60, 2}};
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    if (FromFrame(f, 30)) {
        // Subtracted under a black tint, the brand darkens the card; the second picture subtracts its
        // own colours.
        SetBlendMode(kBlendSubtract, 10 * (f - 30));
        // The tint must return to white before the second picture, which would otherwise be
        // blackened too, along with whatever is drawn later. Both pictures use the one alpha set
        // above, which reaches 250 at frame 55.
        SetDrawTint(0, 0, 0);
        SpinDraw(*this, x, 426, 1.6 + 0.02 * (f - 30), 0.0, 0);
        SetDrawTint(255, 255, 255);
        SpinDraw(*this, x, 426, 1.6 + 0.01 * (f - 30), 0.0, 3);
    }
    // The blast is drawn over the brand, which is not ended at 60 but goes on growing beneath it,
    // to scales 3.0 and 2.3 at frame 100. The flash starts on the same frame and is at 0 by 75.
    DrawCardBlast(*this, f, 60);
    if (FromFrame(f, 60)) DrawScreenFlash(*this, kBlendAdd, 120 - 8 * (f - 60), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues165, lastFrame);
}

// ---- 168: a swirl of leaves across the screen ----

template <>
int CSpellOf<168>::Update(int f) {
    constexpr SoundCue kCues168[] = {{30, 0}, {60, 1}, {130, 2}, {130, 3}};
    // Leaves: age, pivot x, pivot y, a field never read, turn per frame in degrees.
    const RecordPool leaves(*this, 0, 5, 100);
    DrawVeil(*this, f, lastFrame - 10);
    if (InWindow(f, 30, 112)) {
        // One leaf a frame for 83 frames stays below the 100 records, so a record is available
        // even if none is given back. The test covers a full pool, where the frame simply adds no
        // leaf.
        if (int32_t* r = leaves.SpawnLowestFree()) {
            const int px = 50 + PickRandom(50);
            // The roll decides the sign, so each pivot offset is 50 to 100 or -100 to -50 and
            // never close to 0. A leaf with a pivot near its middle would spin on the spot instead
            // of sweeping round.
            r[1] = NegatedOnRoll(px);
            const int py = 50 + PickRandom(50);
            r[2] = NegatedOnRoll(py);
            r[3] = 20 + PickRandom(20);
            const int turn = 4 + PickRandom(4);
            // The turn is 4 to 8 degrees a frame either way, so the fastest leaf has gone 640
            // degrees by age 80, nearly two rounds.
            r[4] = NegatedOnRoll(turn);
        }
    }
    // Each leaf hangs from a point 50 to 100 px off its stem, so turning about the screen centre it
    // sweeps a wide circle; its scale shrinks through 0 at age 20 and it comes back mirrored.
    leaves.ForEachLive([&](int, int32_t* r) {
        // A leaf is last drawn at age 80, where its alpha is exactly 0. After that it rests at 81
        // and is neither drawn nor aged.
        if (r[0] > 80) return;
        BlendAdd(800 - 10 * r[0]);
        PivotSpinDraw(*this, 320, 240, r[1], r[2], 1 - 0.05 * r[0], r[4] * kDegree * r[0], 0);
        ++r[0];
    });
    return EndSpellFrame(*this, f, kCues168, lastFrame);
}

// ---- 169: three gusts burst on one member ----

namespace {

// The three gusts: their start frame and their point against the card's centre.
struct Gust169 {
    int first, dx, dy;
};
constexpr Gust169 kGusts169[] = {{30, -30, 0}, {40, 24, -30}, {50, -6, 20}};
// The sparks take 100 records of 7 ints, so they end below 800, far short of the flecks at 5000.
// Both pools lie in the same storage of the spell and must not overlap.
constexpr int kSparkBase169 = 100;
constexpr int kFleckBase169 = 5000;

}  // namespace

template <>
int CSpellOf<169>::Update(int f) {
    constexpr SoundCue kCues169[] = {{30, 0}, {30, 1}, {40, 2}, {50, 1}};
    const int x = TargetCardX(*this);
    DrawVeil(*this, f, lastFrame - 10);
    for (const Gust169& g : kGusts169) {
        if (!FromFrame(f, g.first)) continue;
        // A gust fades to 5 at age 25, when its scale is 11. The last one starts at 50 and is
        // spent by 76, shortly before the row's last frame of 80.
        BlendAdd(255 - 10 * (f - g.first));
        SpinDraw(*this, x + g.dx, 406 + g.dy, 1 + 0.4 * (f - g.first), 0.0, 0);
    }
    const RecordPool sparks(*this, kSparkBase169, kSparkStride, 100);
    for (int k = 0; k < 3; ++k) {
        if (f != kGusts169[k].first) continue;
        // Gust k fills records 30 k to 30 k + 29, so the second uses 30 to 59 and leaves the first
        // one's flying sparks alone. Three gusts need 90 of the 100 records; a fourth would need a
        // larger pool.
        for (int i = 30 * k; i < 30 * k + 30; ++i)
            SpawnSpark(*this, sparks.At(i), x + kGusts169[k].dx, 406 + kGusts169[k].dy, 6, 4, 20, 15);
    }
    DrawSparks(*this, kSparkBase169, 100, 1);
    // Flecks: age, x, y, angle in degrees; one on every other frame, record f - 30.
    const RecordPool flecks(*this, kFleckBase169, 4, 200);
    if (EveryNth(f, 30, 60, 2)) {
        int32_t* r = flecks.At(f - 30);
        r[0] = 1;
        // Flecks appear anywhere within 30 px either side of the card's centre and between y = 320
        // and 460, so they are not tied to the three gust points.
        r[1] = x - 30 + PickRandom(60);
        r[2] = 320 + PickRandom(140);
        r[3] = PickRandom(359);
    }
    flecks.ForEachLive([&](int, int32_t* r) {
        // A fleck lives ten frames, growing from scale 0.16 to 0.7. Its alpha is still 200 at age
        // 10, so it vanishes at once instead of fading out.
        if (r[0] > 10) return;
        BlendAdd(500 - 30 * r[0]);
        SpinDraw(*this, r[1], r[2], 0.06 * r[0] + 0.1, DegreeAngle(r[3]), 2);
        BlendNone();
        ++r[0];
    });
    return EndSpellFrame(*this, f, kCues169, lastFrame);
}

// ---- The table ----

std::span<const SkillRow> Skills160To169() {
    // The Update methods hold fixed frame numbers, so a row's lastFrame has to stay beyond them:
    // 164's blast runs to 114 of 120 and 165's to 89 of 100. Sound and picture indexes likewise
    // depend on the order of each art list. 161 and 162 also name a prepare step, with 20 and 16
    // as its argument.
    static constexpr SkillRow kRows[] = {
        {.id = 160,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 140,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 40,
                    .gaugeAfter = 4000},
         .lastFrame = 90,
         .art = {.graphs = {"img/Spell_Spell160_Graph0.png", "img/Spell_Spell144_Graph1.png",
                            "img/Spell_Spell0_Graph0.png"},
                 .sounds = {"wav/warp02.wav", "wav/warp01.wav", "wav/バン.wav"}},
         .make = MakeSkill<CSpellOf<160>>},
        {.id = 161,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .gaugeAfter = 4500},
         .lastFrame = 70,
         .art = {.graphs = {"img/Spell_Spell49_Graph0.png", "img/Spell_Spell49_Graph2.png",
                            "img/Spell_Spell81_Graph3.png"},
                 .sounds = {"wav/saku06.wav", "wav/swing38.wav", "wav/noise15.wav", "wav/warp01.wav"}},
         .make = MakeSkill<CSpellOf<161>>,
         .prepare = PoisonByEnemyLevel<20>},
        {.id = 162,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 50,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .element = kElementNature,
                    .gaugeAfter = 4000},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/Kestrune-マジカル03.wav", "wav/noise15.wav"}},
         .make = MakeSkill<CSpellOf<162>>,
         .prepare = PoisonByEnemyLevel<16>},
        {.id = 163,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 20,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .gaugeAfter = 4500},
         .lastFrame = 80,
         .art = {.graphs = {"img/Spell_Spell78_Graph0.png", "img/Spell_Spell46_Graph2.png"},
                 .sounds = {"wav/Kestrune-属性-闇01.wav", "wav/swing08_e.wav", "wav/swing08.wav"}},
         .make = MakeSkill<CSpellOf<163>>},
        {.id = 164,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 175,
                    .hitValue = 9999999,
                    .gaugeAfter = 3500},
         .lastFrame = 120,
         .art = {.graphs = {"img/Spell_Spell164_Graph0.png", "img/Spell_Spell5_Graph3.png",
                            "img/Spell_Spell25_Graph1.png"},
                 .sounds = {"wav/tm2_mind000.wav", "wav/tm2_power001.wav", "wav/tm2_laser000.wav"}},
         .make = MakeSkill<CSpellOf<164>>},
        {.id = 165,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 60,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 150,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 400,
                    .gaugeAfter = 4000},
         .lastFrame = 100,
         .art = {.graphs = {"img/Spell_Spell12_Graph2.png", "img/Spell_Spell5_Graph3.png",
                            "img/Spell_Spell25_Graph1.png", "img/Spell_Spell11_Graph5.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/tm2_laser000.wav", "wav/warp01.wav"}},
         .make = MakeSkill<CSpellOf<165>>},
        {.id = 166,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .magRate = 30,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .gaugeAfter = 0},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell143_Graph0.png"},
                 .sounds = {"wav/tm2_death000.wav", "wav/tm2_death001.wav", "wav/tm2_power001.wav"}},
         .make = MakeSkill<CSpellOf<166>>},
        {.id = 167,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::all,
                    .atkRate = 50,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 100,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 128,
                    .element = kElementNature,
                    .gaugeAfter = 4000},
         .lastFrame = 140,
         .art = {.graphs = {"img/Spell_Spell56_Graph0.png", "img/Spell_Spell29_Graph1.png"},
                 .sounds = {"wav/Kestrune-属性-闇02.wav", "wav/Kestrune-マジカル03.wav",
                            "wav/noise11_b.wav"}},
         .make = MakeSkill<CSpellOf<167>>},
        {.id = 168,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::allWithFalloff,
                    .magRate = 115,
                    .mndRate = 50,
                    .attackScale = 100,
                    .damageScale = 125,
                    .hitValue = 9999999,
                    .element = kElementNature,
                    .gaugeAfter = 4000},
         .lastFrame = 152,
         .art = {.graphs = {"img/Spell_Spell102_Graph0.png", "img/Spell_Spell5_Graph1.png"},
                 .sounds = {"wav/00.wav", "wav/01.wav", "wav/02.wav", "wav/03.wav"}},
         .make = MakeSkill<CSpellOf<168>>},
        {.id = 169,
         .params = {.targetSide = SpellSide::opponents,
                    .scope = SpellScope::single,
                    .atkRate = 100,
                    .defRate = 50,
                    .attackScale = 100,
                    .damageScale = 115,
                    .hitValue = 9999999,
                    .hasAfterEffects = 1,
                    .paralysis = 300,
                    .element = kElementWind,
                    .gaugeAfter = 5000},
         .lastFrame = 80,
         .art = {.graphs = {"img/Spell_Spell0_Graph0.png", "img/Spell_Spell3_Graph13.png",
                            "img/Spell_Spell77_Graph3.png"},
                 .sounds = {"wav/noise05.wav", "wav/hit_p00_a.wav", "wav/hit_p00_b.wav"}},
         .make = MakeSkill<CSpellOf<169>>},
    };
    // The span stays valid for the whole run because the array is static, and callers see the rows
    // as const.
    return kRows;
}
