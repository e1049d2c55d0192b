// The Wellspring's changes of form on the battle screen: no enemy of the built fathoms shifts form, so
// the boss, faked from its shared presets, takes the field of a real battle through the real frame loop
// and acts on its own: it shifts out of its opening form (390) and then breaks the form it took (391).
// The party holds still (Focus). Both changes must leave the boss in a new form with its picture, and
// the same run is replayed for pictures of each change, left in the build folder
// (eskill<id>_form_f<frame>.png) to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/form_boss.h"
#include "support/party_preset.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"

namespace {

// One change of form as the battle played it.
struct FormCast {
    int id = -1;
    int64_t firstFrame = 0;  // the first frame that draws action frame 1
    int formBefore = -1;
    int formAfter = -1;
    int graphBefore = -1;
    int graphAfter = -1;
    int widthAfter = 0;
    int hpAfter = 0;
    int availableAfter[7] = {};
};

struct FormRun {
    std::vector<FormCast> casts;
    bool began = false;
};

// Into a battle on fathom 20, the boss alone in slot 0 in place of the fathom's enemies; Focus on every
// party turn; the boss's casts of 390 and 391 followed until a 391 has ended.
ReplaySteer FormSteer(FormRun& run) {
    int step = 0;
    bool inAction = false;
    int64_t battleStart = 0;
    return [=, &run](int64_t frame, const GameSession& s, int& padBits) mutable {
        padBits = 0;
        CDungeon& d = *s.dungeon;
        CBattle& b = *s.battle;
        CParty& p = *s.party;
        if (step == 0) {
            if (d.active == 0 || s.system->fadeMode != kFadeNone) return frame < 4000;
            RaiseFrontRow(p, 99);
            d.ReleaseFloor();
            d.SetPosition(20, 25, 25);
            d.EnterFloor(20);
            d.encounterMeter = 1000.0f;
            d.RollEncounter();
            step = 1;
            return true;
        }
        if (step == 1) {
            if (b.IsActive() == 0) return frame < 6000;
            if (b.formationDone == 0) {
                b.enemy[0] = MakeFormBoss(&b, 174).release();
                b.enemyPos[0] = {320, 180};
                b.enemyGauge[0] = 8000;
                b.formationDone = 1;
                run.began = true;
            }
            battleStart = frame;
            step = 2;
            return true;
        }
        const bool acting = b.phase == BattlePhase::resolveSpell && b.currentSpell != nullptr;
        CEnemy* boss = b.enemy[0];
        if (!inAction && acting && b.actorSide == BattleSide::enemy && boss != nullptr) {
            inAction = true;
            FormCast c;
            c.id = b.currentSpell->id;
            c.firstFrame = frame;
            c.formBefore = boss->work[BossForm::kCurrentIndex];
            c.graphBefore = boss->graph;
            run.casts.push_back(c);
        }
        if (inAction && !acting) {
            inAction = false;
            FormCast& c = run.casts.back();
            if (boss != nullptr) {
                c.formAfter = boss->work[BossForm::kCurrentIndex];
                c.graphAfter = boss->graph;
                c.widthAfter = boss->graphWidth;
                c.hpAfter = boss->hp;
                for (int f = 1; f <= 6; ++f) c.availableAfter[f] = boss->work[BossForm::AvailableIndex(f)];
            }
            if (c.id == 391) return false;
        }
        // The party holds still and keeps its HP.
        for (int slot = 0; slot < 4; ++slot) {
            const int m = p.formation[slot];
            if (m >= 0 && m < kRosterSize && p.chara[m] != nullptr) p.chara[m]->hp = p.chara[m]->maxHp;
        }
        if (b.phase == BattlePhase::partyCommand && b.commandState == CommandState::menu && frame % 4 == 0) {
            padBits = b.command < BattleCommand::focus   ? kPadDown
                      : b.command > BattleCommand::focus ? kPadUp
                                                         : kPadDecide;
        }
        return frame < battleStart + 20000;
    };
}

ReplayOptions FormOptions(const std::string& dir) {
    ReplayOptions options;
    options.seed = 174;
    options.dir = dir;
    std::string error;
    EXPECT_TRUE(ParseReplayScript(GateScript(1), options.input, error)) << error;
    options.frames = 40000;
    return options;
}

TEST(EnemySkills389To395Screen, TheWellspringShiftsAndBreaksItsFormOnTheBattleScreen) {
    ScopedGameDir scratch("eskills_wellspring_forms");
    ReplayOptions options = FormOptions(scratch.path() + "/game");
    ASSERT_TRUE(PrepareGameDirWithEventsDone(options.dir, {0, 6, 129, 110}));
    FormRun run;
    options.steer = FormSteer(run);
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_TRUE(run.began) << "no battle began";
    ASSERT_GE(run.casts.size(), 2u);
    const FormCast& shift = run.casts[0];
    EXPECT_EQ(shift.id, 390);
    EXPECT_EQ(shift.formBefore, BossForm::opening);
    EXPECT_GE(shift.formAfter, BossForm::heat);
    EXPECT_LE(shift.formAfter, BossForm::spirit);
    EXPECT_EQ(shift.hpAfter, BossForm::kForms174.startHp[shift.formAfter - 1]);
    EXPECT_NE(shift.graphAfter, shift.graphBefore);
    EXPECT_GT(shift.graphAfter, 0) << "the form's picture loaded";
    EXPECT_EQ(shift.widthAfter, 440);
    const FormCast& broken = run.casts.back();
    EXPECT_EQ(broken.id, 391);
    EXPECT_EQ(broken.formBefore, shift.formAfter);
    EXPECT_EQ(broken.availableAfter[broken.formBefore], 0);
    EXPECT_NE(broken.formAfter, broken.formBefore);
    EXPECT_GT(broken.graphAfter, 0);

    // Again under the same seed and steering, for pictures of each change: the flash rising, the new form
    // as the flash falls, the veil lifting and the battle going on.
    ScopedGameDir again("eskills_wellspring_forms_shots");
    options = FormOptions(again.path() + "/game");
    ASSERT_TRUE(PrepareGameDirWithEventsDone(options.dir, {0, 6, 129, 110}));
    int64_t lastShot = 0;
    for (const FormCast& c : {shift, broken}) {
        for (int at : {40, 62, 80, 100}) {
            const int64_t frame = c.firstFrame + at - 1;
            options.shots.push_back({frame, std::string(TEST_BINARY_DIR) + "/eskill" + std::to_string(c.id) +
                                                "_form_f" + std::to_string(at) + ".png"});
            lastShot = std::max(lastShot, frame);
        }
    }
    options.frames = lastShot;
    FormRun replayed;
    options.steer = FormSteer(replayed);
    ASSERT_TRUE(RunReplay(options).ok);
    ASSERT_GE(replayed.casts.size(), 1u);
    EXPECT_EQ(replayed.casts.front().firstFrame, shift.firstFrame);
}

}  // namespace
