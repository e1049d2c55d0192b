// Enemy skills 427 to 430: rows, the sweep's strikes on the occupied cards only, the three shots at one
// card with their fragments drawn in order under a seed, the twins' glow and flare stream, and the
// cut-short path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"

namespace {

constexpr double kSlashAngle = 0.7850000000000001;  // 45 degrees at 3.14 / 180

void RunUnrecorded(CSpell& s, int from, int to) {
    for (int f = from; f <= to; ++f) s.Update(f);
}

bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

size_t CountWith(const std::vector<std::string>& calls, const std::string& part) {
    size_t n = 0;
    for (const std::string& c : calls) n += c.find(part) != std::string::npos ? 1 : 0;
    return n;
}

std::vector<std::string> Slice(const std::vector<std::string>& v, size_t from, size_t count) {
    return std::vector<std::string>(v.begin() + static_cast<long>(std::min(v.size(), from)),
                                    v.begin() + static_cast<long>(std::min(v.size(), from + count)));
}

// ---- 427 ----

TEST(EnemySkills427, SlashesAndBurstsOnlyOnOccupiedCardsOnTheirOwnFrames) {
    struct Case {
        int front[4];
        int firstSlash;  // the frame of the first slash
    } cases[] = {
        {{4, 7, 9, 12}, 32},
        {{4, 7, 255, 12}, 32},
        {{255, 255, 255, 12}, 44},
        {{255, 255, 255, 255}, -1},
    };
    for (const Case& c : cases) {
        EnemySkillRig r;
        r.rig.SetFront(c.front[0], c.front[1], c.front[2], c.front[3]);
        auto s = r.Make(427);
        int firstSlash = -1;
        for (int f = 0; f <= 70; ++f) {
            if (f == 44) SetRandomSeed(427);
            const std::vector<std::string> calls = SpellFrame(*s, f);
            if (firstSlash < 0 && CountWith(calls, ", g1, ") > 0) firstSlash = f;
            for (int k = 0; k < 4; ++k) {
                // A slash starts 200 px left of and above its card, at full size.
                const bool starts = Has(calls, Rot(42 + 114 * k, 206, 5.0, kSlashAngle, "g1"));
                EXPECT_EQ(starts, f == 32 + 4 * k && c.front[k] != 255) << k << " frame " << f;
            }
            if (f == 44 && c.front[3] != 255) {
                // The burst of card 3 is filled on its frame and drawn at once, one step from its card.
                // Under seed 427 its first spark draws 19, 2, 1, 5: vx 19 - 12 = 7, vy 2 - 12 = -10,
                // grow 1, fade 20; drawn at age 1 at (584, 406), then moved to (591, 396) at age 2.
                EXPECT_TRUE(Has(calls, Rot(584, 406, 0.16, 0, "g2"))) << "frame " << f;
                EXPECT_EQ(s->work[7 * 180], 2);
                EXPECT_EQ(s->work[7 * 180 + 1], 591);
                EXPECT_EQ(s->work[7 * 180 + 2], 396);
            }
        }
        EXPECT_EQ(firstSlash, c.firstSlash);
        for (int k = 0; k < 4; ++k) {
            for (int i = 60 * k; i < 60 * k + 60; ++i) {
                ASSERT_EQ(s->work[7 * i] > 0, c.front[k] != 255) << k << " " << i;
            }
        }
    }
}

TEST(EnemySkills427, KeyFrameRingSlashesSparksAndFlash) {
    EnemySkillRig r;
    auto s = r.Make(427);
    RunUnrecorded(*s, 0, 35);
    const std::vector<std::string> f36 = SpellFrame(*s, 36);
    EXPECT_EQ(Slice(f36, 0, 9), (std::vector<std::string>{Blend(1, 119), Screen("black", 1), None(), Add(408),
                                                           Rot(320, 406, 5.0 - 0.1 * 6, 0, "g0"), Add(220),
                                                           Rot(42 + 120, 206 + 120, 5.0 - 0.1 * 4, kSlashAngle, "g1"),
                                                           Add(300), Rot(156, 206, 5.0, kSlashAngle, "g1")}));
    EXPECT_EQ(CountWith(f36, ", g2, "), 120u);  // the bursts of cards 0 and 1
    EXPECT_EQ(Slice(f36, f36.size() - 3, 3), (std::vector<std::string>{Add(32), Screen("white", 1), None()}));
    std::vector<std::string> sounds;
    auto again = r.Make(427);
    for (int f = 0; f <= 70; ++f) {
        for (const std::string& p : Only(SpellFrame(*again, f), "PlaySoundHandle"))
            sounds.push_back(std::to_string(f) + p);
    }
    EXPECT_EQ(sounds, (std::vector<std::string>{"30" + Play(0), "32" + Play(1), "32" + Play(2)}));
}

TEST(EnemySkills427, ABurstRollsItsSparksSlotBySlotAndMovesThemAtOnce) {
    EnemySkillRig r;
    r.rig.SetFront(4, 7, 9, 12);
    auto s = r.Make(427);
    RunUnrecorded(*s, 0, 43);
    SetRandomSeed(427);
    const Draws d = DrawsOf(*s, 44);
    // Card 3's sixty sparks, each rolling vx, vy, grow and fade in turn.
    std::vector<int> bounds;
    for (int i = 0; i < 60; ++i) bounds.insert(bounds.end(), {24, 24, 2, 20});
    ASSERT_EQ(d.bounds, bounds);
    EXPECT_EQ((std::vector<int>(d.values.begin(), d.values.begin() + 8)),
              (std::vector<int>{19, 2, 1, 5, 0, 20, 1, 12}));
    // Spark 180: vx 19 - 12 = 7, vy 2 - 12 = -10, grow 1, fade 5 + 15 = 20, one step from (584, 406).
    // Spark 181: vx 0 - 12 = -12, vy 20 - 12 = 8, grow 1, fade 12 + 15 = 27.
    const int* a = &s->work[7 * 180];
    EXPECT_EQ((std::vector<int>(a, a + 14)),
              (std::vector<int>{2, 591, 396, 7, -10, 1, 20, 2, 572, 414, -12, 8, 1, 27}));
}

// ---- 428 ----

TEST(EnemySkills428, ThreeShotsStrikeNearTheLastCard) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    auto s = r.Make(428);
    // Shot 1 closes in from 80 px left of and 40 px above its point, keeping scale 2 for twelve frames.
    EXPECT_EQ(Slice(SpellFrame(*s, 30), 3, 1), (std::vector<std::string>{Rot(564 - 80, 376 - 40, 2, 0, "g0")}));
    RunUnrecorded(*s, 31, 41);
    EXPECT_EQ(Slice(SpellFrame(*s, 42), 3, 1), (std::vector<std::string>{Rot(564 - 32, 376 - 16, 1, 0, "g0")}));
    RunUnrecorded(*s, 43, 49);
    // Each impact opens its rings on its frame at its point.
    const struct {
        int frame, x, y;
    } impacts[] = {{50, 564, 376}, {65, 604, 406}, {80, 574, 436}};
    for (const auto& at : impacts) {
        const std::vector<std::string> rings = {Add(400), Rot(at.x, at.y, 0.6, 0, "g2"),
                                                Rot(at.x, at.y, 0.4, -0.1 * 0, "g2"), Add(400),
                                                Rot(at.x, at.y, 0.5, -0.1 * 0, "g3")};
        std::vector<std::string> calls;
        for (int f = (at.frame == 50 ? 50 : at.frame - 14); f <= at.frame; ++f) calls = SpellFrame(*s, f);
        EXPECT_NE(std::search(calls.begin(), calls.end(), rings.begin(), rings.end()), calls.end()) << at.frame;
        // The white flash of the impact at full strength, then the cue.
        EXPECT_EQ(Slice(calls, calls.size() - 4, 4),
                  (std::vector<std::string>{Add(200), Screen("white", 0), Play(2), None()}))
            << at.frame;
    }
}

// The draws of one fragment, in the order a burst rolls them: vx10, its sign, the speed of vy10, whether
// it moves at all, its sign, size, growth, spin, life.
constexpr int kFragmentBounds[] = {40, 1, 40, 1, 1, 10, 4, 1, 32};

TEST(EnemySkills428, BurstRollsEachFragmentInOrderOnItsFrame) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    auto s = r.Make(428);
    RunUnrecorded(*s, 0, 49);
    SetRandomSeed(428);
    const Draws d = DrawsOf(*s, 50);
    std::vector<int> bounds;
    for (int i = 0; i < 30; ++i)
        bounds.insert(bounds.end(), std::begin(kFragmentBounds), std::end(kFragmentBounds));
    ASSERT_EQ(d.bounds, bounds);
    EXPECT_EQ((std::vector<int>(d.values.begin(), d.values.begin() + 18)),
              (std::vector<int>{33, 1, 13, 0, 1, 4, 1, 0, 12, 9, 0, 31, 1, 0, 4, 2, 0, 19}));
    // Fields: x10, vx10, y10, vy10, size, growth, spin, life; every burst starts at (5640, 3760).
    // 0: vx10 -(33 + 16) = -49; vy10 (13 + 16) x (0 - 1) = -29, negated 29; size 14, growth 2, spin 1,
    //    life 32.
    // 1: vx10 9 + 16 = 25; vy10 (31 + 16) x (1 - 1) = 0; size 14, growth 3, spin 1, life 39.
    // 2 (draws 5 1 21 0 1 6 0 1 19): vx10 -21; vy10 -37 negated 37; size 16, growth 1, spin -1, life 39.
    // 29 (draws 25 1 25 0 1 3 3 1 7): vx10 -41; vy10 -41 negated 41; size 13, growth 4, spin -1, life 27.
    const auto fragment = [&](int i) { return std::vector<int>(&s->work[8 * i], &s->work[8 * i + 8]); };
    EXPECT_EQ(fragment(0), (std::vector<int>{5640, -49, 3760, 29, 14, 2, 1, 32}));
    EXPECT_EQ(fragment(1), (std::vector<int>{5640, 25, 3760, 0, 14, 3, 1, 39}));
    EXPECT_EQ(fragment(2), (std::vector<int>{5640, -21, 3760, 37, 16, 1, -1, 39}));
    EXPECT_EQ(fragment(29), (std::vector<int>{5640, -41, 3760, 41, 13, 4, -1, 27}));
    for (int i = 0; i < 30; ++i) {
        const std::vector<int> g = fragment(i);
        EXPECT_EQ(g[0], 5640) << i;
        EXPECT_EQ(g[2], 3760) << i;
        EXPECT_TRUE(std::abs(g[1]) >= 16 && std::abs(g[1]) <= 56) << i;
        EXPECT_TRUE(g[3] == 0 || (std::abs(g[3]) >= 16 && std::abs(g[3]) <= 56)) << i;
        EXPECT_TRUE(g[4] >= 10 && g[4] <= 20 && g[5] >= 1 && g[5] <= 5) << i;
        EXPECT_TRUE((g[6] == 1 || g[6] == -1) && g[7] >= 20 && g[7] <= 52) << i;
    }
    EXPECT_EQ(s->work[8 * 30], 0);  // the second burst waits for frame 65
}

TEST(EnemySkills428, BurstIsFirstDrawnTheFrameAfterItsFillAtTheImpactPoint) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    auto s = r.Make(428);
    RunUnrecorded(*s, 0, 49);
    SetRandomSeed(428);
    EXPECT_EQ(CountWith(SpellFrame(*s, 50), ", g1, "), 0u);
    // Frame 51: after the veil the thirty fragments at the impact point, each under its own fade; fragment
    // 0 (life 32, size 14, spin 1) at 6 x 32 = 192, scale 0.14, angle 3.14 / 36 x (51 - 80) =
    // -2.5294444444444446; fragment 1 (life 39, size 14, spin 1) at 234; fragment 29 (life 27, size 13,
    // spin -1) at 162, angle 2.5294444444444446.
    const std::vector<std::string> f51 = SpellFrame(*s, 51);
    EXPECT_EQ(Slice(f51, 3, 4),
              (std::vector<std::string>{Add(192), Rot(564, 376, 0.14, -2.5294444444444446, "g1"), Add(234),
                                        Rot(564, 376, 0.14, -2.5294444444444446, "g1")}));
    EXPECT_EQ(Slice(f51, 3 + 58, 3),
              (std::vector<std::string>{Add(162), Rot(564, 376, 0.13, 2.5294444444444446, "g1"), None()}));
    EXPECT_EQ(CountWith(f51, ", g1, "), 30u);
    // One step on: moved by a tenth of their speed, grown, one fade spent: fragment 0 at x10 5640 - 49,
    // y10 3760 + 29, size 16, life 31; fragment 29 at 5640 - 41, 3760 + 41, size 17, life 26.
    const int* g0 = &s->work[0];
    const int* g29 = &s->work[8 * 29];
    EXPECT_EQ((std::vector<int>{g0[0], g0[2], g0[4], g0[7]}), (std::vector<int>{5591, 3789, 16, 31}));
    EXPECT_EQ((std::vector<int>{g29[0], g29[2], g29[4], g29[7]}), (std::vector<int>{5599, 3801, 17, 26}));
}

TEST(EnemySkills428, CuesOfTheThreeShots) {
    EnemySkillRig r;
    auto s = r.Make(428);
    std::vector<std::string> sounds;
    for (int f = 0; f <= 130; ++f) {
        for (const std::string& p : Only(SpellFrame(*s, f), "PlaySoundHandle")) sounds.push_back(std::to_string(f) + p);
    }
    EXPECT_EQ(sounds, (std::vector<std::string>{"30" + Play(0), "30" + Play(1), "45" + Play(0), "45" + Play(1),
                                                "50" + Play(2), "60" + Play(0), "60" + Play(1), "65" + Play(2),
                                                "80" + Play(2)}));
}

// ---- 429 and 430 ----

TEST(EnemySkills429To430, TheRedGlowLightsTheFieldAndTheFlaresComeEveryThirdFrame) {
    EnemySkillRig r;
    SetRandomSeed(429);
    auto s = r.Make(429);
    RunUnrecorded(*s, 0, 39);
    // Flares born on 30, 33, 36 and 39 take slots 0, 1, 3 and 4; slot 2 stays empty. Under seed 429 their
    // turns draw 159, 241, 54 and 99; at frame 40 they are 11, 8, 5 and 2 frames old: fades 255 - 88 = 167,
    // 191, 215, 239 and scales 5.5, 4, 2.5, 1.
    EXPECT_EQ((std::vector<int>(&s->work[0], &s->work[10])),
              (std::vector<int>{11, 159, 8, 241, 0, 0, 5, 54, 2, 99}));
    const std::vector<std::string> flares = {
        Add(167), Rot(320, 240, 5.5, 159, "g0"), Add(191), Rot(320, 240, 4, 241, "g0"),
        Add(215), Rot(320, 240, 2.5, 54, "g0"),  Add(239), Rot(320, 240, 1, 99, "g0")};
    // The tint is back to white before the first flare, so the flares keep their own colours.
    EXPECT_EQ(SpellFrame(*s, 40), Join({{Blend(2, 170), Tint(255, 0, 0), Screen("gray", 1), Tint(255, 255, 255),
                                         None()},
                                        flares,
                                        {None()}}));
}

TEST(EnemySkills429To430, TheBlueGlowFadesAndTheLastFlareIsStillDrawnAtTheEnd) {
    EnemySkillRig r;
    SetRandomSeed(430);
    auto s = r.Make(430);
    RunUnrecorded(*s, 0, 29);
    EXPECT_EQ(Slice(SpellFrame(*s, 30), 0, 3), (std::vector<std::string>{Blend(2, 17), Tint(0, 0, 255), Screen("gray", 1)}));
    RunUnrecorded(*s, 31, 89);
    for (int i = 0; i < 30; ++i) EXPECT_GE(s->work[2 * i], 1) << i;  // a flare every second frame
    EXPECT_EQ(s->work[2 * 30], 0);
    RunUnrecorded(*s, 90, 109);
    EXPECT_EQ(s->work[2 * 30], 21);  // the last one, born on frame 90
    EXPECT_EQ(s->work[2 * 31], 0);
    const std::vector<std::string> f110 = SpellFrame(*s, 110);
    EXPECT_EQ(Slice(f110, 0, 1), (std::vector<std::string>{Blend(2, 0)}));
    // Of the flares only those born from frame 71 on are younger than 41; the last one is 21 frames old
    // (fade 255 - 168 = 87, scale 10.5) and its turn is the 31st draw under seed 430, 140.
    const std::vector<std::string> last = {Add(87), Rot(320, 240, 10.5, 140, "g0"), None()};
    EXPECT_EQ(Slice(f110, f110.size() - 3, 3), last);
    EXPECT_EQ(CountWith(f110, ", g0, "), 10u);
    EXPECT_EQ(s->Update(110), 1);
}

TEST(EnemySkills429To430, CuesAndNoDarkVeil) {
    const struct {
        int id;
        std::vector<std::string> cues;
    } cases[] = {
        {429, {"30" + Play(0), "30" + Play(1), "30" + Play(2), "30" + Play(3), "30" + Play(4)}},
        {430, {"30" + Play(0), "30" + Play(1), "30" + Play(2), "30" + Play(3), "50" + Play(0), "70" + Play(0),
               "90" + Play(0)}},
    };
    for (const auto& c : cases) {
        EnemySkillRig r;
        auto s = r.Make(c.id);
        std::vector<std::string> sounds;
        for (int f = 0; f <= 110; ++f) {
            const std::vector<std::string> calls = SpellFrame(*s, f);
            EXPECT_EQ(CountWith(calls, "black"), 0u) << c.id << " frame " << f;
            EXPECT_EQ(CountWith(calls, ", g1, "), 0u) << c.id << " frame " << f;
            for (const std::string& p : Only(calls, "PlaySoundHandle")) sounds.push_back(std::to_string(f) + p);
        }
        EXPECT_EQ(sounds, c.cues) << c.id;
    }
}

}  // namespace
