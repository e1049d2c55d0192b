// The summoners' calls and the shedding shell on the battle screen: no built enemy casts them yet, so a
// faked warden takes the field of a real battle and, through the real frame loop, calls its retinue
// into slot 1 (404), its brood into the slots still empty (407) and then sheds its shell, leaving
// enemy 283 in slot 0 (454); a second warden chants the quickening chant (461), readying the enemy at
// its side. The newcomers are not built yet and come as the stand-in of their ids. The
// same run is replayed for pictures of each cast, left in shots/ of the build (eskill<id>_<tag>_f<frame>.png;
// the chant's and the lord's are measured against the battle just before the action).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/battle.h"
#include "party/chara.h"
#include "party/party.h"
#include "support/replay_tempdir.h"
#include "support/screen_change.h"
#include "support/skill_screen.h"

namespace {

constexpr ScreenRect kWholeScreen = {0, 0, 640, 480};

// What AddCastShots' picture of action frame `f` shows brighter (by more than `by`) within `area` than
// the battle just before the action (its frame 0, which the shots must include).
Brightened LitOnShot(int id, const char* tag, int f, ScreenRect area = kWholeScreen, int by = 90) {
    return BrightenedArea(CastShot(id, tag, 0), CastShot(id, tag, f), area, by);
}

// The smallest rectangle of `area` holding what that picture shows brighter (by more than `by`).
ScreenRect LitBoundsOnShot(int id, const char* tag, int f, ScreenRect area, int by = 90) {
    return BrightenedBounds(CastShot(id, tag, 0), CastShot(id, tag, f), area, by);
}

// The strip of screen above and on party card `k` (centred on x = 242 + 114 k); the last card's strip
// would reach x 641 and stops at the screen's edge.
ScreenRect CardColumn(int k) {
    return {185 + 114 * k, 0, std::min(299 + 114 * k, 640), 480};
}

ScreenStage CallStage() {
    ScreenStage stage;
    stage.seed = 404;
    stage.skills = {404, 407, 454};
    return stage;
}

TEST(EnemySkills404To461Screen, TheWardenCallsItsRetinueAndBroodAndShedsItsShell) {
    ScopedGameDir scratch("eskills_calls");
    ScreenRun run;
    ReplayOptions options = SkillScreenOptions(CallStage(), scratch.path() + "/game", run);
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_TRUE(run.began) << "no battle began";
    ASSERT_EQ(run.casts.size(), 3u);
    const ScreenCast& retinue = run.casts[0];
    EXPECT_EQ(retinue.id, 404);
    EXPECT_EQ(retinue.enemyIdsAfter[1], 180);
    EXPECT_EQ(retinue.enemyIdsAfter[2], -2);
    const ScreenCast& brood = run.casts[1];
    EXPECT_EQ(brood.id, 407);
    EXPECT_EQ(brood.enemyIdsAfter[1], 180) << "a taken slot keeps its enemy";
    for (int slot : {2, 3}) {
        EXPECT_TRUE(brood.enemyIdsAfter[slot] == 197 || brood.enemyIdsAfter[slot] == 198) << slot;
    }
    const ScreenCast& shell = run.casts[2];
    EXPECT_EQ(shell.id, 454);
    EXPECT_EQ(shell.enemyIdsAfter[0], 283);

    // Again for pictures: the flash rising, the newcomers as it falls, the veil lifting; the slit, the
    // silhouette, the exchange (the old boss still drawn on frame 100, the newcomer from 101) and the rise.
    ScopedGameDir again("eskills_calls_shots");
    ScreenRun replayed;
    options = SkillScreenOptions(CallStage(), again.path() + "/game", replayed);
    AddCastShots(options, run.casts, 404, "call", {40, 62, 89});
    AddCastShots(options, run.casts, 407, "call", {62, 89});
    AddCastShots(options, run.casts, 454, "shell", {50, 90, 100, 101, 140, 200});
    ASSERT_TRUE(RunReplay(options).ok);
    ASSERT_GE(replayed.casts.size(), 1u);
    EXPECT_EQ(replayed.casts.front().firstFrame, retinue.firstFrame);
}

// A partner in slot 1 far from its turn; the chant readies it and leaves the caster at 5000.
ScreenStage ChantStage() {
    ScreenStage stage;
    stage.seed = 461;
    stage.skills = {461};
    stage.arrange = [](CBattle& b) {
        b.CreateEnemy(217, 1);
        b.enemyPos[1] = {500, 200};
        b.enemyGauge[1] = 0;
    };
    return stage;
}

TEST(EnemySkills404To461Screen, TheQuickeningChantReadiesThePartner) {
    ScopedGameDir scratch("eskills_chant");
    ScreenRun run;
    ReplayOptions options = SkillScreenOptions(ChantStage(), scratch.path() + "/game", run);
    ASSERT_TRUE(RunReplay(options).ok);
    ASSERT_EQ(run.casts.size(), 1u);
    EXPECT_EQ(run.casts[0].id, 461);
    EXPECT_EQ(run.casts[0].enemyGaugesAfter[1], 10000);
    EXPECT_EQ(run.casts[0].enemyGaugesAfter[0], 5000);

    ScopedGameDir again("eskills_chant_shots");
    ScreenRun replayed;
    options = SkillScreenOptions(ChantStage(), again.path() + "/game", replayed);
    AddCastShots(options, run.casts, 461, "chant", {0, 45, 65, 85});
    ASSERT_TRUE(RunReplay(options).ok);
    // The glow grows as the chant goes on and turns on (320, 180), where each of its pictures is
    // centred. The first (200 x 200, scale 1) has its top-left corner at (220, 80) and its outer ring
    // in the picture's columns and rows 2..197: through its middle the ring lights x 222..417 (196
    // px about 320), and columns 290..299 (the picture's 70..79, left of the banner) meet its chord
    // symmetrically about y 180. On frame 45 the other pictures' rings (scales 1.5 and 2.5) lie
    // beyond both strips; on 65 and 85 the smallest turn at the first's size (scale 0.5 of a 400 px
    // picture whose ring is 195 px out). Within a pixel: a picture moved by two fails.
    int grown = 0;
    for (int f : {45, 65, 85}) {
        SCOPED_TRACE(f);
        const Brightened lit = LitOnShot(461, "chant", f);
        EXPECT_GT(lit.count, grown);
        grown = lit.count;
        const ScreenRect across = LitBoundsOnShot(461, "chant", f, {200, 175, 440, 186});
        EXPECT_LE(std::abs(across.x0 + across.x1 - 2 * 320), 2) << "x " << across.x0 << ".." << across.x1;
        EXPECT_LE(std::abs(across.x1 - across.x0 - 196), 2) << "x " << across.x0 << ".." << across.x1;
        const ScreenRect down = LitBoundsOnShot(461, "chant", f, {290, 60, 300, 300});
        EXPECT_LE(std::abs(down.y0 + down.y1 - 2 * 180), 2) << "y " << down.y0 << ".." << down.y1;
    }
    EXPECT_GT(grown, 50000);
}

// The last lord's rain of cards (439) and its stopped dial (453) over the front row: the steering
// restores the party's HP after each frame, but the cards' halving and blow can still fell the first
// member. The pictures show the cards falling on every member in turn from the left, the dial turning
// in the middle of the screen and the white flash over the whole screen.
ScreenStage LordStage() {
    ScreenStage stage;
    stage.seed = 439;
    stage.skills = {439, 453};
    stage.aims = {0, 0};
    stage.casterName = "Abyss Lord";
    stage.casterImage = "img/Enemy_BOSS_StormRegent.png";
    return stage;
}

TEST(EnemySkills404To461Screen, TheLordsCardsFallOnEveryMemberAndItsDialStopsTheFrontRow) {
    ScopedGameDir scratch("eskills_lord_cards");
    ScreenRun run;
    // The front row as the dial leaves it: every member still standing paralysed for 25, no gauge full.
    int members = 0;
    int stopped = 0;
    ScreenStage stage = LordStage();
    stage.follow = [&](const CBattle& b, const ScreenCast& c, bool ended) {
        if (c.id != 453 || !ended) return;
        for (int k = 0; k < 4; ++k) {
            if (b.party->formation[k] == 255) continue;
            ++members;
            const bool held = b.partyAilment[k][kAilmentParalysis] == 25 && b.partyGauge[k] <= 9999;
            stopped += held ? 1 : 0;
        }
    };
    ReplayOptions options = SkillScreenOptions(stage, scratch.path() + "/game", run);
    ASSERT_TRUE(RunReplay(options).ok);
    ASSERT_EQ(run.casts.size(), 2u);
    EXPECT_EQ(run.casts[0].id, 439);
    EXPECT_EQ(run.casts[1].id, 453);
    EXPECT_GE(members, 3) << "the dial found the front row empty";
    EXPECT_EQ(stopped, members);

    ScopedGameDir again("eskills_lord_cards_shots");
    ScreenRun replayed;
    options = SkillScreenOptions(LordStage(), again.path() + "/game", replayed);
    AddCastShots(options, run.casts, 439, "cards", {0, 36, 50, 100});
    AddCastShots(options, run.casts, 453, "dial", {0, 60, 95, 110});
    ASSERT_TRUE(RunReplay(options).ok);
    // Frame 36: the first member's cards fall, the second's begin, the last's are still to come.
    const Brightened first = LitOnShot(439, "cards", 36, CardColumn(0));
    EXPECT_GT(first.count, 2000);
    EXPECT_LE(std::abs(first.x - 242), 8);
    EXPECT_GT(LitOnShot(439, "cards", 36, CardColumn(1)).count, 300);
    EXPECT_EQ(LitOnShot(439, "cards", 36, CardColumn(3)).count, 0);
    // Frame 50: cards over every member's card.
    for (int k = 0; k < 4; ++k) {
        const Brightened cards = LitOnShot(439, "cards", 50, CardColumn(k));
        EXPECT_GT(cards.count, 2000) << k;
        EXPECT_LE(std::abs(cards.x - (242 + 114 * k)), 16) << k << ": x " << cards.x;
    }
    // Frame 100: the rain is over.
    EXPECT_LT(LitOnShot(439, "cards", 100).count, 1000);
    // The dial turns about the screen's middle, then the white flash takes the whole screen.
    const Brightened dial = LitOnShot(453, "dial", 60);
    EXPECT_GT(dial.count, 20000);
    EXPECT_LE(std::hypot(dial.x - 320, dial.y - 240), 8) << "(" << dial.x << ", " << dial.y << ")";
    EXPECT_GT(LitOnShot(453, "dial", 95).count, 100000);
    EXPECT_GT(LitOnShot(453, "dial", 110).count, 300000);
}

}  // namespace
