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

// The rings of the aura on (x, y) at frame f, under the red tint.
std::vector<std::string> Rings(int f, int x, int y, const std::string& g) {
    std::vector<std::string> out = {Tint(255, 180, 180)};
    for (int k = 0; k < 8; ++k) {
        const int start = 30 + 4 * k;
        if (f < start) continue;
        out.push_back(Add(255 - 10 * (f - start)));
        out.push_back(Rot(x, y, 0.5 + (0.1 + 0.03 * k) * (f - start), 0.0, g));
    }
    out.push_back(None());
    out.push_back(Tint(255, 255, 255));
    return out;
}

// The rolls of one climbing streak, in the order they are drawn, and its first drawing.
struct StreakRoll {
    int age, x, y, bottom, top, width;
};
StreakRoll RollStreak(int x, int y) {
    StreakRoll r{};
    r.age = PickRandom(10);
    const int right = PickRandom(30);
    const int left = PickRandom(60);
    r.x = x + right - left;
    r.y = y + PickRandom(30);
    r.bottom = 4 + PickRandom(4);
    r.top = 10 + PickRandom(20);
    r.width = 4 + PickRandom(4);
    return r;
}
std::vector<std::string> StreakDrawn(const StreakRoll& r, const std::string& g) {
    if (r.age < 1) return {};
    return {Add(255 - 10 * r.age),
            Stretch(r.x, r.y - r.top * r.age, r.x + r.width, r.y - r.bottom * r.age, g)};
}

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
    SetRandomSeed(449);
    const StreakRoll first = RollStreak(380, 140);
    SetRandomSeed(449);
    EXPECT_EQ(SpellFrame(*s, 30),
              Join({Veil(17), Rings(30, 380, 140, "g0"), StreakDrawn(first, "g1"), {None(), Play(0)}}));
    EXPECT_EQ((std::vector<int>{s->work[1], s->work[2], s->work[3], s->work[4], s->work[5]}),
              (std::vector<int>{first.x, first.y, first.bottom, first.top, first.width}));
    EXPECT_EQ(s->work[0], first.age == 0 ? 0 : first.age + 1) << "a streak rolled age 0 stays dark";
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
    SetRandomSeed(451);
    const int sx = PickRandom(120);
    const int fall = PickRandom(4);
    const int size = PickRandom(12);
    const StreakRoll low = RollStreak(380, 220);
    SetRandomSeed(451);
    const std::vector<std::string> spark = {Add(251), Rot(380 + sx - 60, -160, (6 + size) / 10, 0.1, "g1")};
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(17),
                                        {Add(700), Rot(380, -260, 3.5, 0.0, "g0")},
                                        spark,
                                        Rings(30, 380, 220, "g2"),
                                        StreakDrawn(low, "g3"),
                                        {None(), Play(0), Play(1), Play(2)}}));
    EXPECT_EQ((std::vector<int>{s->work[0], s->work[1], s->work[2], s->work[3], s->work[4]}),
              (std::vector<int>{2, 380 + sx - 60, -160 + 4 + fall, 4 + fall, 6 + size}));
    EXPECT_EQ(s->work[1001], low.x);
    EXPECT_EQ(s->work[1002], low.y);
}

TEST(EnemySkills440To452, ThirtyOneSparksFallAndFiftyLowStreaksClimb) {
    SelfRig r;
    SetRandomSeed(452);
    auto s = r.Make(452);
    RunFrames(*s, 0, 100);
    for (int i = 0; i < 31; ++i) {
        EXPECT_EQ(s->work[5 * i], 72 - i) << i;
        EXPECT_GE(s->work[5 * i + 4], 6);
        EXPECT_LE(s->work[5 * i + 4], 18);
    }
    EXPECT_EQ(s->work[5 * 31], 0);
    EXPECT_NE(s->work[1000 + 6 * 49 + 1], 0);
    EXPECT_EQ(s->work[1000 + 6 * 50 + 1], 0);
}

}  // namespace
