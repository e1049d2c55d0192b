// Enemy skills 440, 441, 443 and 448 to 452, which the last sovereign casts on itself: rows, the red aura
// that six of them share and the restorative rain of the other two, key frames about the caster, the
// rolls of their streaks and sparks in order, and the cut-short path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"

namespace {

constexpr int kAuraIds[] = {440, 441, 443, 448, 449, 450};

void RunFrames(CSpell& s, int from, int to) {
    for (int f = from; f <= to; ++f) s.Update(f);
}

// The caster casts on itself: slot 2, centred on (380, 140).
struct SelfRig : EnemySkillRig {
    SelfRig() { rig.battle.targetSlot = 2; }
};

// The aura on its first frame, about (x, y), under the red tint: only the first ring has started, at
// full strength and half size.
std::vector<std::string> FirstRing(int x, int y, const std::string& g) {
    return {Tint(255, 180, 180), Add(255), Rot(x, y, 0.5, 0.0, g), None(), Tint(255, 255, 255)};
}

// The draws of one climbing streak: age, x (+ one, - another), y, bottom, top, width.
const std::vector<int> kStreakBounds = {10, 30, 60, 30, 4, 20, 4};

TEST(EnemySkills440To452, TheSixEmpoweringSkillsDrawOneAuraAndTheTwoRestorativesOneRain) {
    SelfRig r;
    auto frames = [&](int id) {
        SetRandomSeed(440);
        auto s = r.Make(id);
        std::vector<std::string> all;
        for (int f = 0; f <= s->lastFrame; ++f) {
            for (const std::string& c : SpellFrame(*s, f)) all.push_back(c);
        }
        return all;
    };
    const std::vector<std::string> aura = frames(440);
    for (int id : kAuraIds) EXPECT_EQ(frames(id), aura) << id;
    EXPECT_EQ(frames(452), frames(451));
}

// ---- The red aura ----

TEST(EnemySkills440To452, TheAuraRingsAndItsFirstStreakAboutTheCaster) {
    SelfRig r;
    auto s = r.Make(449);
    RunFrames(*s, 0, 29);
    auto twin = r.Make(449);
    RunFrames(*twin, 0, 29);
    SetRandomSeed(449);
    const Draws d = DrawsOf(*twin, 30);
    EXPECT_EQ(d.bounds, kStreakBounds);
    EXPECT_EQ(d.values, (std::vector<int>{7, 24, 53, 7, 2, 11, 2}));
    // Seed 449: age 7, x 380 + 24 - 53 = 351, y 140 + 7 = 147, bottom 4 + 2, top 10 + 11, width 4 + 2;
    // drawn at add 255 - 70 from (351, 147 - 21 x 7) to (357, 147 - 6 x 7).
    SetRandomSeed(449);
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(17),
                                        FirstRing(380, 140, "g0"),
                                        {Add(185), Stretch(351, 0, 357, 105, "g1")},
                                        {None(), Play(0)}}));
    EXPECT_EQ((std::vector<int>{s->work[0], s->work[1], s->work[2], s->work[3], s->work[4], s->work[5]}),
              (std::vector<int>{8, 351, 147, 6, 21, 6}));
    RunFrames(*s, 31, 49);
    const std::vector<std::string> f50 = SpellFrame(*s, 50);
    EXPECT_EQ(f50.back(), Play(1));
    // The veil holds 170 to 89 and is gone from 100, ten frames before the end.
    EXPECT_EQ(std::vector<std::string>(f50.begin(), f50.begin() + 3), Veil(170));
    RunFrames(*s, 51, 89);
    EXPECT_EQ(SpellFrame(*s, 90)[0], Blend(1, 170));
    RunFrames(*s, 91, 94);
    EXPECT_EQ(SpellFrame(*s, 95)[0], Blend(1, 85));
}

TEST(EnemySkills440To452, FiftyStreaksAndNothingLeftToSeeAtTheEnd) {
    SelfRig r;
    SetRandomSeed(4);
    auto s = r.Make(440);
    RunFrames(*s, 0, 79);
    EXPECT_EQ(s->work[6 * 50 + 1], 0) << "the pool holds fifty";
    RunFrames(*s, 80, 99);
    // The last streak may start at age 1 on frame 79 and so fades out on frame 104; from there on every
    // blend is at strength 0 or below.
    RunFrames(*s, 100, 103);
    for (int f = 104; f <= 110; ++f) {
        const std::vector<std::string> calls = SpellFrame(*s, f);
        for (const std::string& c : Only(calls, "SetBlendMode")) {
            const double p = std::stod(c.substr(c.find(", ") + 2));
            EXPECT_LE(p, 0) << f << " " << c;
        }
    }
}

// ---- The restorative rain ----

TEST(EnemySkills440To452, TheRainFallsOnTheCasterUnderTheSigilWithTheAuraLower) {
    SelfRig r;
    auto s = r.Make(451);
    RunFrames(*s, 0, 29);
    auto twin = r.Make(451);
    RunFrames(*twin, 0, 29);
    SetRandomSeed(451);
    const Draws d = DrawsOf(*twin, 30);
    std::vector<int> bounds = {120, 4, 12};
    bounds.insert(bounds.end(), kStreakBounds.begin(), kStreakBounds.end());
    EXPECT_EQ(d.bounds, bounds);
    EXPECT_EQ(d.values, (std::vector<int>{89, 0, 5, 10, 28, 27, 4, 2, 18, 0}));
    // Seed 451: the spark at x 380 + 89 - 60 = 409, falling 4 + 0, size 6 + 5 = 11, drawn at scale
    // 11 / 10 = 1 (whole numbers) before it falls. The low streak: age 10, x 380 + 28 - 27 = 381,
    // y 220 + 4 = 224, bottom 6, top 28, width 4: add 155 from (381, 224 - 280) to (385, 224 - 60).
    SetRandomSeed(451);
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(17),
                                        {Add(700), Rot(380, -260, 3.5, 0.0, "g0")},
                                        {Add(251), Rot(409, -160, 1, 0.1, "g1")},
                                        FirstRing(380, 220, "g2"),
                                        {Add(155), Stretch(381, -56, 385, 164, "g3")},
                                        {None(), Play(0), Play(1), Play(2)}}));
    EXPECT_EQ((std::vector<int>{s->work[0], s->work[1], s->work[2], s->work[3], s->work[4]}),
              (std::vector<int>{2, 409, -156, 4, 11}));
    EXPECT_EQ(s->work[1001], 381);
    EXPECT_EQ(s->work[1002], 224);
}

TEST(EnemySkills440To452, ThirtyOneSparksFallAndFiftyLowStreaksClimb) {
    SelfRig r;
    SetRandomSeed(452);
    auto s = r.Make(452);
    RunFrames(*s, 0, 100);
    // One spark a frame from 30 to 60, each aged on every frame to 100: spark 0 is 1 + 71 = 72, spark 30
    // (frame 60) 1 + 41 = 42.
    EXPECT_EQ(s->work[0], 72);
    EXPECT_EQ(s->work[5 * 30], 42);
    for (int i = 0; i < 31; ++i) {
        if (i > 0) {
            EXPECT_EQ(s->work[5 * i], s->work[5 * (i - 1)] - 1) << "one frame younger " << i;
        }
        EXPECT_GE(s->work[5 * i + 4], 6);
        EXPECT_LE(s->work[5 * i + 4], 18);
    }
    EXPECT_EQ(s->work[5 * 31], 0);
    EXPECT_NE(s->work[1000 + 6 * 49 + 1], 0);
    EXPECT_EQ(s->work[1000 + 6 * 50 + 1], 0);
}

}  // namespace
