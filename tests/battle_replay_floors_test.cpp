// End to end: a strong party fights a random encounter on the first, fifth, tenth, fifteenth,
// twentieth, twenty-first, twenty-fifth and thirtieth fathoms, and an echo of the memory pool, through
// the real frame loop. The enemies on the field are the fathom's own
// (built, not stand-ins), the battle is won, and the skill points their rows give are paid.
// Screenshots of each battle are left in shots/ of the build (battle_floorN_field.png, _victory.png and
// _end.png) to look at.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/formations.h"
#include "dungeon/dungeon.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/kept_shots.h"
#include "support/party_preset.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"

namespace {

struct FloorCase {
    int floor;
    int x, y;             // a cell of that floor to stand on
    int level;            // the front row is raised to this level before the battle
    int firstId, lastId;  // the regulars of the fathom's encounters lie in this range
    int fixedBattle = 0;  // above 0: this fixed battle's enemies take the field instead of the roll's
};

void PrintTo(const FloorCase& f, std::ostream* os) {
    if (f.fixedBattle > 0) *os << "battle " << f.fixedBattle << " on ";
    *os << "floor " << f.floor << " at level " << f.level;
}

// What the steer saw, for the checks after the replay.
struct Seen {
    std::vector<int> ids;
    bool standIn = false;
    int rewardSkillPoints = 0;
    int skillPointsBefore = -1;
    int skillPointsAfter = -1;
    bool won = false;
    bool backInDungeon = false;
    int64_t fieldFrame = 0;    // a frame with the enemies on the field
    int64_t victoryFrame = 0;  // the first frame of the reward screen
    int64_t endFrame = 0;      // the first frame back in the dungeon
};

// Steers one encounter: once the party stands in the dungeon, the preset, the move to the fathom
// and the encounter; in the battle, decide on every other frame; then back in the dungeon, stop.
ReplaySteer EncounterSteer(const FloorCase& f, Seen& seen) {
    int step = 0;
    int64_t battleStart = 0;
    return [=, &seen](int64_t frame, const GameSession& s, int& padBits) mutable {
        padBits = 0;
        CDungeon& d = *s.dungeon;
        CBattle& b = *s.battle;
        switch (step) {
            case 0:
                if (d.active == 0 || s.system->fadeMode != kFadeNone) return frame < 4000;
                RaiseFrontRow(*s.party, f.level);
                if (d.floor != f.floor) {
                    d.ReleaseFloor();
                    d.SetPosition(f.floor, f.x, f.y);
                    d.EnterFloor(f.floor);
                }
                seen.skillPointsBefore = s.party->skillPoints;
                d.encounterMeter = 1000.0f;
                d.RollEncounter();
                step = 1;
                return true;
            case 1:
                if (b.IsActive() != 0 && b.formationDone == 0 && f.fixedBattle > 0) {
                    PlaceFormation(b, *FixedFormation(f.fixedBattle));
                    b.formationDone = 1;
                }
                if (b.IsActive() == 0 || b.formationDone == 0) return frame < 6000;
                for (const CEnemy* e : b.enemy) {
                    if (e == nullptr) continue;
                    seen.ids.push_back(e->id);
                    seen.standIn = seen.standIn || IsStandInEnemy(e);
                    seen.rewardSkillPoints += e->skillPoints;
                }
                battleStart = frame;
                seen.fieldFrame = frame + 40;
                step = 2;
                return true;
            case 2:
                if (b.phase == BattlePhase::victory && !seen.won) {
                    seen.won = true;
                    seen.victoryFrame = frame;
                }
                if (b.phase == BattlePhase::defeat) return false;
                if (seen.won && d.active != 0 && b.IsActive() == 0) {
                    seen.endFrame = frame;
                    seen.skillPointsAfter = s.party->skillPoints;
                    seen.backInDungeon = true;
                    return false;
                }
                padBits = (frame % 8 < 2) ? kPadDecide : 0;
                return frame < battleStart + 30000;
        }
        return false;
    };
}

class FloorEncounter : public ::testing::TestWithParam<FloorCase> {};

TEST_P(FloorEncounter, AStrongPartyBeatsTheFathomsOwnEnemiesAndIsPaid) {
    const FloorCase f = GetParam();
    const std::string tag =
        f.fixedBattle > 0 ? "battle" + std::to_string(f.fixedBattle) : "floor" + std::to_string(f.floor);
    ScopedGameDir scratch(tag.c_str());
    ReplayOptions options;
    options.seed = 11 + f.floor;
    options.dir = scratch.path() + "/game";
    ASSERT_TRUE(PrepareGameDirWithEventsDone(options.dir, {0, 6, 129, 110}));
    std::string error;
    ASSERT_TRUE(ParseReplayScript(GateScript(1), options.input, error)) << error;
    options.frames = 40000;
    Seen seen;
    options.steer = EncounterSteer(f, seen);
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;

    ASSERT_FALSE(seen.ids.empty()) << "no battle began";
    EXPECT_FALSE(seen.standIn);
    for (int id : seen.ids) {
        EXPECT_GE(id, f.firstId);
        EXPECT_LE(id, f.lastId);
    }
    EXPECT_TRUE(seen.won) << result.stateJson;
    EXPECT_TRUE(seen.backInDungeon) << result.stateJson;
    EXPECT_GT(seen.rewardSkillPoints, 0);
    EXPECT_EQ(seen.skillPointsAfter - seen.skillPointsBefore, seen.rewardSkillPoints);

    // The same seed and steering again, for the pictures of the field and of the way back.
    ScopedGameDir again((tag + "shots").c_str());
    options.dir = again.path() + "/game";
    ASSERT_TRUE(PrepareGameDirWithEventsDone(options.dir, {0, 6, 129, 110}));
    const std::string prefix = ShotPath("battle_" + tag);
    options.shots = {{seen.fieldFrame, prefix + "_field.png"},
                     {seen.victoryFrame + 90, prefix + "_victory.png"},
                     {seen.endFrame, prefix + "_end.png"}};
    options.frames = seen.endFrame;
    Seen replayed;
    options.steer = EncounterSteer(f, replayed);
    ASSERT_TRUE(RunReplay(options).ok);
    EXPECT_EQ(replayed.ids, seen.ids);
}

INSTANTIATE_TEST_SUITE_P(Fathoms, FloorEncounter,
                         ::testing::Values(FloorCase{1, 19, 19, 10, 0, 5}, FloorCase{5, 24, 31, 40, 30, 48},
                                           FloorCase{10, 25, 25, 85, 69, 91},
                                           FloorCase{15, 45, 47, 400, 112, 135},
                                           FloorCase{20, 24, 9, 700, 154, 169},
                                           FloorCase{21, 25, 25, 3000, 217, 244},
                                           FloorCase{25, 25, 25, 3000, 217, 244},
                                           FloorCase{30, 25, 25, 5000, 284, 312},
                                           FloorCase{20, 24, 9, 3000, 183, 183, 48}),
                         [](const auto& info) {
                             return info.param.fixedBattle > 0 ? "Battle" + std::to_string(info.param.fixedBattle)
                                                               : "Floor" + std::to_string(info.param.floor);
                         });

}  // namespace
