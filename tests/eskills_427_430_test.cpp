// Enemy skills 427 to 430: rows, the sweep's strikes on the occupied cards only, the three shots at one
// card with their fragments drawn in order under a seed, the twins' glow and flare stream, and the
// cut-short path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
            const std::vector<std::string> calls = SpellFrame(*s, f);
            if (firstSlash < 0 && CountWith(calls, ", g1, ") > 0) firstSlash = f;
            for (int k = 0; k < 4; ++k) {
                // A slash starts 200 px left of and above its card, at full size.
                const bool starts = Has(calls, Rot(42 + 114 * k, 206, 5.0, kSlashAngle, "g1"));
                EXPECT_EQ(starts, f == 32 + 4 * k && c.front[k] != 255) << k << " frame " << f;
            }
            if (f == 44 && c.front[3] != 255) {
                // The burst of card 3 is filled on its frame and drawn at once, one step from its card.
                EXPECT_EQ(s->work[7 * 180], 2);
                EXPECT_EQ(s->work[7 * 180 + 1], 242 + 342 + s->work[7 * 180 + 3]);
                EXPECT_EQ(s->work[7 * 180 + 2], 406 + s->work[7 * 180 + 4]);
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

// ---- 428 ----

struct Fragment {
    int x10, vx10, y10, vy10, size, growth, spin, life;
};

// The fragment rolls, in the order a burst draws them.
std::vector<Fragment> RollBurst(int px, int py) {
    std::vector<Fragment> burst;
    for (int i = 0; i < 30; ++i) {
        Fragment g{};
        g.x10 = 10 * px;
        g.y10 = 10 * py;
        g.vx10 = PickRandom(40) + 16;
        if (PickRandom(1) == 1) g.vx10 = -g.vx10;
        const int speed = PickRandom(40) + 16;
        const int still = PickRandom(1) - 1;
        g.vy10 = speed * still;
        if (PickRandom(1) == 1) g.vy10 = -g.vy10;
        g.size = PickRandom(10) + 10;
        g.growth = PickRandom(4) + 1;
        g.spin = PickRandom(1) == 1 ? -1 : 1;
        g.life = PickRandom(32) + 20;
        burst.push_back(g);
    }
    return burst;
}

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

TEST(EnemySkills428, BurstFillsOnItsFrameAndIsFirstDrawnNextFrameInOrder) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    auto s = r.Make(428);
    RunUnrecorded(*s, 0, 49);
    SetRandomSeed(428);
    const std::vector<Fragment> want = RollBurst(564, 376);
    SetRandomSeed(428);
    const std::vector<std::string> f50 = SpellFrame(*s, 50);
    EXPECT_EQ(CountWith(f50, ", g1, "), 0u);
    for (int i = 0; i < 30; ++i) {
        const int* g = &s->work[8 * i];
        const Fragment& w = want[static_cast<size_t>(i)];
        EXPECT_EQ((std::vector<int>{g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7]}),
                  (std::vector<int>{w.x10, w.vx10, w.y10, w.vy10, w.size, w.growth, w.spin, w.life}))
            << i;
        EXPECT_TRUE(w.vy10 == 0 || (std::abs(w.vy10) >= 16 && std::abs(w.vy10) <= 56)) << i;
    }
    EXPECT_EQ(s->work[8 * 30], 0);  // the second burst waits for frame 65
    // Frame 51: after the veil the thirty fragments at the impact point, each under its own fade.
    const std::vector<std::string> f51 = SpellFrame(*s, 51);
    std::vector<std::string> fragments;
    for (const Fragment& w : want) {
        fragments.push_back(Add(6 * w.life));
        fragments.push_back(Rot(564, 376, w.size / 100.0, w.spin * 3.14 / 36 * (51 - 80), "g1"));
    }
    fragments.push_back(None());
    EXPECT_EQ(Slice(f51, 3, fragments.size()), fragments);
    // One step on: moved by a tenth of their speed, grown, one fade spent.
    for (int i = 0; i < 30; ++i) {
        const Fragment& w = want[static_cast<size_t>(i)];
        EXPECT_EQ(s->work[8 * i], w.x10 + w.vx10) << i;
        EXPECT_EQ(s->work[8 * i + 4], w.size + w.growth) << i;
        EXPECT_EQ(s->work[8 * i + 7], w.life - 1) << i;
    }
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
    // Flares born on 30, 33, 36 and 39 take slots 0, 1, 3 and 4; slot 2 stays empty.
    const int slots[] = {0, 1, 3, 4};
    const int ages[] = {11, 8, 5, 2};
    EXPECT_EQ(s->work[2 * 2], 0);
    std::vector<std::string> flares;
    for (int k = 0; k < 4; ++k) {
        const int turn = s->work[2 * slots[k] + 1];
        EXPECT_TRUE(turn >= 0 && turn <= 359) << k;
        flares.push_back(Add(255 - 8 * ages[k]));
        flares.push_back(Rot(320, 240, 0.5 * ages[k], turn, "g0"));
    }
    // The tint is back to white before the first flare, so the flares keep their own colours.
    EXPECT_EQ(SpellFrame(*s, 40), Join({{Blend(2, 170), Tint(255, 0, 0), Screen("gray", 1), Tint(255, 255, 255),
                                         None()},
                                        flares,
                                        {None()}}));
}

TEST(EnemySkills429To430, TheBlueGlowFadesAndTheLastFlareIsStillDrawnAtTheEnd) {
    EnemySkillRig r;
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
    // Of the flares only those born from frame 71 on are younger than 41; the last one is 21 frames old.
    const std::vector<std::string> last = {Add(255 - 8 * 21), Rot(320, 240, 0.5 * 21, s->work[61], "g0"), None()};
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
