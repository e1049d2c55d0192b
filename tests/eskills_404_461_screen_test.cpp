// The summoners' calls and the shedding shell on the battle screen: no built enemy casts them yet, so a
// faked warden takes the field of a real battle and, through the real frame loop, calls its retinue
// into slot 1 (404), its brood into the slots still empty (407) and then sheds its shell, leaving
// enemy 283 in slot 0 (454); a second warden chants the quickening chant (461), readying the enemy at
// its side. The newcomers are not built yet and come as the stand-in of their ids. The
// same run is replayed for pictures of each cast, left in the build folder (eskill<id>_<tag>_f<frame>.png)
// to look at.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle.h"
#include "support/replay_tempdir.h"
#include "support/skill_screen.h"

namespace {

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
    AddCastShots(options, run.casts, 461, "chant", {45, 65, 85});
    ASSERT_TRUE(RunReplay(options).ok);
}

// The last lord's rain of cards (439) and its stopped dial (453) over the front row: the party keeps its
// HP (the steering restores it) but the pictures show the cards falling on every member and the dial.
ScreenStage LordStage() {
    ScreenStage stage;
    stage.seed = 439;
    stage.skills = {439, 453};
    stage.aims = {0, 0};
    stage.casterName = "Abyss Lord";
    stage.casterImage = "img/Enemy_BOSS_StormRegent.png";
    return stage;
}

TEST(EnemySkills404To461Screen, TheLordsCardsFallAndItsDialStopsTheFrontRow) {
    ScopedGameDir scratch("eskills_lord_cards");
    ScreenRun run;
    ReplayOptions options = SkillScreenOptions(LordStage(), scratch.path() + "/game", run);
    ASSERT_TRUE(RunReplay(options).ok);
    ASSERT_EQ(run.casts.size(), 2u);
    EXPECT_EQ(run.casts[0].id, 439);
    EXPECT_EQ(run.casts[1].id, 453);

    ScopedGameDir again("eskills_lord_cards_shots");
    ScreenRun replayed;
    options = SkillScreenOptions(LordStage(), again.path() + "/game", replayed);
    AddCastShots(options, run.casts, 439, "cards", {36, 50, 100});
    AddCastShots(options, run.casts, 453, "dial", {60, 95, 110});
    ASSERT_TRUE(RunReplay(options).ok);
}

}  // namespace
