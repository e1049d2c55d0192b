// Skills 431 to 434 on the battle screen: a caster takes the field of a real battle through the real
// frame loop and casts the four in turn (431 on itself, 433, 434, then 432, the screen cut, on front
// slot 0). The party holds still (Focus). The same run is replayed for pictures of each skill, left in
// shots/ of the build (eskill<id>_lord_f<action frame>.png) to look at.
#include <gtest/gtest.h>

#include <vector>

#include "support/replay_tempdir.h"
#include "support/skill_screen.h"

namespace {

constexpr int kCastOrder[] = {431, 433, 434, 432};

ScreenStage LordStage() {
    ScreenStage stage;
    stage.seed = 431;
    stage.casterGauge = 8000;
    stage.skills.assign(std::begin(kCastOrder), std::end(kCastOrder));
    stage.aims = {kAimSelf, 0, 0, 0};
    stage.casterName = "Abyss Lord";
    stage.casterImage = "img/Enemy_BOSS_StormRegent.png";
    return stage;
}

TEST(EnemySkills431To434Screen, TheLordsFourSkillsPlayOnTheBattleScreen) {
    ScopedGameDir scratch("eskills_lord_431");
    ScreenRun run;
    ReplayOptions options = SkillScreenOptions(LordStage(), scratch.path() + "/game", run);
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_TRUE(run.began) << "no battle began";
    ASSERT_EQ(run.casts.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(run.casts[k].id, kCastOrder[k]) << k;

    // Again under the same seed and steering, for pictures of each skill.
    ScopedGameDir again("eskills_lord_431_shots");
    ScreenRun replayed;
    options = SkillScreenOptions(LordStage(), again.path() + "/game", replayed);
    AddCastShots(options, run.casts, 431, "lord", {50, 85});
    AddCastShots(options, run.casts, 432, "lord", {30, 40, 60, 75});
    AddCastShots(options, run.casts, 433, "lord", {33, 40});
    AddCastShots(options, run.casts, 434, "lord", {45, 75});
    ASSERT_TRUE(RunReplay(options).ok);
    ASSERT_EQ(replayed.casts.size(), 4u);
    EXPECT_EQ(replayed.casts.back().firstFrame, run.casts.back().firstFrame);
}

}  // namespace
