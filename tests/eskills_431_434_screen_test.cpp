// Skills 431 to 434 on the battle screen: the abyss's last lord is not on the field yet, so a caster
// faked for the test takes the field of a real battle through the real frame loop and casts the four in
// turn (431, 433, 434, then 432, the screen cut). The party holds still (Focus). The same run is replayed
// for pictures of each skill, left in the build folder (eskill<id>_f<action frame>.png) to look at.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "support/party_preset.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"

namespace {

constexpr int kCastOrder[] = {431, 433, 434, 432};

// A stand-in for the lord: strong enough to outlast the test, it casts the four skills in turn, 431 on
// itself and the others on front slot 0.
class LordCaster : public CEnemy {
  public:
    explicit LordCaster(CBattle* b) {
        battle = b;
        name = "Abyss Lord";
        level = 99;
        hp = maxHp = 999999;
        atk = mag = 300;
        def = mnd = 200;
        spd = 200;
        deathResist = 34;
        graph = LoadImageGraph("img/Enemy_BOSS_StormRegent.png", 0);
        graphWidth = 260;
        graphHeight = 230;
    }
    void SelectAction() override {
        const int id = kCastOrder[turn_ % 4];
        ++turn_;
        battle->CreateSpell(id);
        battle->targetSlot = id == 431 ? battle->actorSlot : 0;
    }

  private:
    int turn_ = 0;
};

struct Cast {
    int id = -1;
    int64_t firstFrame = 0;  // the first frame that draws action frame 1
};

struct LordRun {
    std::vector<Cast> casts;
    bool began = false;
};

// Into a battle on fathom 20, the caster alone in slot 0 in place of the fathom's enemies; Focus on every
// party turn; the casts followed until 432 has ended.
ReplaySteer LordSteer(LordRun& run) {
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
                b.enemy[0] = new LordCaster(&b);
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
        if (!inAction && acting && b.actorSide == BattleSide::enemy) {
            inAction = true;
            run.casts.push_back({.id = b.currentSpell->id, .firstFrame = frame});
        }
        if (inAction && !acting) {
            inAction = false;
            if (run.casts.back().id == 432) return false;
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

ReplayOptions LordOptions(const std::string& dir) {
    ReplayOptions options;
    options.seed = 431;
    options.dir = dir;
    std::string error;
    EXPECT_TRUE(ParseReplayScript(GateScript(1), options.input, error)) << error;
    options.frames = 40000;
    return options;
}

// The action frames each skill is pictured on.
std::vector<int> ShotFrames(int id) {
    switch (id) {
        case 431:
            return {50, 85};
        case 432:
            return {30, 40, 60, 75};
        case 433:
            return {33, 40};
        default:
            return {45, 75};
    }
}

TEST(EnemySkills431To434Screen, TheLordsFourSkillsPlayOnTheBattleScreen) {
    ScopedGameDir scratch("eskills_lord_431");
    ReplayOptions options = LordOptions(scratch.path() + "/game");
    ASSERT_TRUE(PrepareGameDirWithEventsDone(options.dir, {0, 6, 129, 110}));
    LordRun run;
    options.steer = LordSteer(run);
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_TRUE(run.began) << "no battle began";
    ASSERT_EQ(run.casts.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(run.casts[k].id, kCastOrder[k]) << k;

    // Again under the same seed and steering, for pictures of each skill.
    ScopedGameDir again("eskills_lord_431_shots");
    options = LordOptions(again.path() + "/game");
    ASSERT_TRUE(PrepareGameDirWithEventsDone(options.dir, {0, 6, 129, 110}));
    int64_t lastShot = 0;
    for (const Cast& c : run.casts) {
        for (int at : ShotFrames(c.id)) {
            const int64_t frame = c.firstFrame + at - 1;
            options.shots.push_back({frame, std::string(TEST_BINARY_DIR) + "/eskill" + std::to_string(c.id) +
                                                "_f" + std::to_string(at) + ".png"});
            lastShot = std::max(lastShot, frame);
        }
    }
    options.frames = lastShot;
    LordRun replayed;
    options.steer = LordSteer(replayed);
    ASSERT_TRUE(RunReplay(options).ok);
    ASSERT_EQ(replayed.casts.size(), 4u);
    EXPECT_EQ(replayed.casts.back().firstFrame, run.casts.back().firstFrame);
}

}  // namespace
