// The Wellspring's changes of form on the battle screen: the boss, faked from its shared presets, takes
// the field of a real battle through the real frame loop and acts on its own: it shifts out of its
// opening form (390) and then breaks the form it took (391). The party holds still (Focus). Both
// changes must leave the boss in a new form with its picture, and the same run is replayed for pictures
// of each change, left in shots/ of the build (eskill<id>_form_f<frame>.png) to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "support/form_boss.h"
#include "support/replay_tempdir.h"
#include "support/skill_screen.h"

namespace {

// What a change of form left on the boss.
struct FormCast {
    int formBefore = -1;
    int formAfter = -1;
    int graphBefore = -1;
    int graphAfter = -1;
    int widthAfter = 0;
    int hpAfter = 0;
    int availableAfter[7] = {};
};

// The boss alone in slot 0, followed until a 391 has ended; what each cast changed goes into `forms`.
ScreenStage FormStage(std::vector<FormCast>& forms) {
    ScreenStage stage;
    stage.seed = 174;
    stage.casterGauge = 8000;
    stage.makeCaster = [](CBattle& b) { return MakeFormBoss(&b, 174).release(); };
    stage.lastCast = [](const ScreenCast& c) { return c.id == 391; };
    stage.follow = [&forms](const CBattle& b, const ScreenCast&, bool ended) {
        const CEnemy* boss = b.enemy[0];
        if (boss == nullptr) return;
        if (!ended) {
            forms.push_back({.formBefore = boss->work[BossForm::kCurrentIndex], .graphBefore = boss->graph});
            return;
        }
        FormCast& c = forms.back();
        c.formAfter = boss->work[BossForm::kCurrentIndex];
        c.graphAfter = boss->graph;
        c.widthAfter = boss->graphWidth;
        c.hpAfter = boss->hp;
        for (int f = 1; f <= 6; ++f) c.availableAfter[f] = boss->work[BossForm::AvailableIndex(f)];
    };
    return stage;
}

TEST(EnemySkills389To395Screen, TheWellspringShiftsAndBreaksItsFormOnTheBattleScreen) {
    ScopedGameDir scratch("eskills_wellspring_forms");
    std::vector<FormCast> forms;
    ScreenRun run;
    ReplayOptions options = SkillScreenOptions(FormStage(forms), scratch.path() + "/game", run);
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_TRUE(run.began) << "no battle began";
    ASSERT_GE(run.casts.size(), 2u);
    ASSERT_EQ(forms.size(), run.casts.size());
    EXPECT_EQ(run.casts.front().id, 390);
    const FormCast& shift = forms.front();
    EXPECT_EQ(shift.formBefore, BossForm::opening);
    EXPECT_GE(shift.formAfter, BossForm::heat);
    EXPECT_LE(shift.formAfter, BossForm::spirit);
    EXPECT_EQ(shift.hpAfter, BossForm::kForms174.startHp[shift.formAfter - 1]);
    EXPECT_NE(shift.graphAfter, shift.graphBefore);
    EXPECT_GT(shift.graphAfter, 0) << "the form's picture loaded";
    EXPECT_EQ(shift.widthAfter, 440);
    EXPECT_EQ(run.casts.back().id, 391);
    const FormCast& broken = forms.back();
    EXPECT_EQ(broken.formBefore, shift.formAfter);
    EXPECT_EQ(broken.availableAfter[broken.formBefore], 0);
    EXPECT_NE(broken.formAfter, broken.formBefore);
    EXPECT_GT(broken.graphAfter, 0);

    // Again under the same seed and steering, for pictures of each change: the flash rising, the new form
    // as the flash falls, the veil lifting and the battle going on.
    ScopedGameDir again("eskills_wellspring_forms_shots");
    std::vector<FormCast> replayedForms;
    ScreenRun replayed;
    options = SkillScreenOptions(FormStage(replayedForms), again.path() + "/game", replayed);
    for (int id : {390, 391})
        AddCastShots(options, {run.casts.front(), run.casts.back()}, id, "form", {40, 62, 80, 100});
    ASSERT_TRUE(RunReplay(options).ok);
    ASSERT_GE(replayed.casts.size(), 1u);
    EXPECT_EQ(replayed.casts.front().firstFrame, run.casts.front().firstFrame);
}

}  // namespace
