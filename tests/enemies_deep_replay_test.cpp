// End to end: a strong party enters fathoms 15 and 20 at their start points, walks until a random
// battle starts, and wins it against the floor's own enemies; the rows' rewards are paid.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "app/replay.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/replay_tempdir.h"

namespace {

// Title, new game, the Well Gate, the first start point past the gate.
constexpr const char* kToFirstStartPoint = R"(
300 -
2 decide
150 -
2 down
10 -
2 down
10 -
2 down
10 -
2 decide
100 -
2 down
10 -
2 down
10 -
2 decide
150 -
)";

// Levels and rates well past anything of fathom 20: the front row hits hard and takes nothing,
// at an ordinary speed so that the enemies get their turns too.
bool StrengthenFrontRow(const std::string& dir) {
    CEquip equip;
    CParty party;
    party.SetEquip(&equip);
    const std::string partyBytes = ReadTestFile(dir + "/save/data/A00.vqe");
    if (!party.DecodePartyFile(reinterpret_cast<const uint8_t*>(partyBytes.data()), partyBytes.size()))
        return false;
    for (int i = 0; i < 4; ++i) {
        const int k = party.formation[i];
        if (k == 255) continue;
        char name[32];
        std::snprintf(name, sizeof name, "/save/data/C%02d.vqe", k);
        const std::string bytes = ReadTestFile(dir + name);
        CChara c;
        if (!DecodeCharaFile(c, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) return false;
        c.level = 999;
        for (int s = 0; s < 4; ++s) c.statRate[s] = 3000;
        c.hpRate = 3000;
        uint8_t out[kCharaFileSize];
        EncodeCharaFile(c, out);
        if (!WriteTestFile(dir + name, std::string(reinterpret_cast<const char*>(out), kCharaFileSize)))
            return false;
    }
    return true;
}

struct Fought {
    int floor = 0;
    std::vector<int> ids;
    int64_t exp = 0;  // the rewards their rows promise
    int64_t skillPoints = 0;
    int64_t pointsBefore = 0;  // the party's shared skill points as the battle began
    int64_t expBefore = 0;     // the first front member's experience then
    int64_t pointsAfter = 0;   // and both once the party is back in the dungeon
    int64_t expAfter = 0;
    int member = -1;
    int battlesBefore = 0;
    int64_t startFrame = -1;
    bool won = false;
};

// Plays the road to the floor and its first battle; `shots` are taken at their frames (the replay is
// the same for the same seed, so a second run can picture the battle the first one found).
Fought FightOnFloor(int floor, int unlockEvent, uint32_t seed,
                    const std::vector<std::pair<int64_t, std::string>>& shots = {}) {
    Fought f;
    ScopedGameDir scratch(("deep" + std::to_string(floor)).c_str());
    ReplayOptions options;
    options.seed = seed;
    options.dir = scratch.path() + "/game";
    if (!PrepareGameDirWithEventsDone(options.dir, {0, 6, unlockEvent}) || !StrengthenFrontRow(options.dir)) {
        ADD_FAILURE() << "game directory not prepared";
        return f;
    }
    std::string error;
    if (!ParseReplayScript(kToFirstStartPoint, options.input, error)) {
        ADD_FAILURE() << error;
        return f;
    }
    options.frames = 40000;
    options.shots = shots;
    int64_t lastPress = 0, doneAt = -1;
    int lastDir = -1;
    options.steer = [&](int64_t frame, const GameSession& s, int& pad) {
        if (s.battle->active) {
            if (f.startFrame < 0) {
                f.startFrame = frame;
                f.floor = s.dungeon->floor;
                f.battlesBefore = s.party->battleCount;
                f.pointsBefore = s.party->skillPoints;
                f.member = s.party->formation[0];
                f.expBefore = s.party->chara[f.member]->exp;
            }
            if (frame == f.startFrame + 1) {
                for (const CEnemy* e : s.battle->enemy) {
                    if (e == nullptr) continue;
                    f.ids.push_back(e->id);
                    f.exp += e->exp;
                    f.skillPoints += e->skillPoints;
                }
            }
            if (frame % 8 == 0) pad = kPadDecide;  // attack, the first target, confirm; the result screen
            return true;
        }
        if (f.startFrame >= 0) {
            if (doneAt < 0) doneAt = frame;
            f.won = s.dungeon->active && s.party->battleCount == f.battlesBefore + 1;
            f.pointsAfter = s.party->skillPoints;
            f.expAfter = s.party->chara[f.member]->exp;
            return frame - doneAt < 30;
        }
        // Walk to and fro along an open side until the encounter meter calls a battle.
        if (s.dungeon->active && s.dungeon->floor == floor && s.dungeon->state == 0 &&
            frame - lastPress >= 14) {
            static const int kSide[4] = {1, 2, 4, 8};  // west, south, east, north
            static const int kPad[4] = {kPadLeft, kPadDown, kPadRight, kPadUp};
            const int open = s.dungeon->trueMap[s.dungeon->y][s.dungeon->x];
            const int back = lastDir < 0 ? -1 : (lastDir + 2) % 4;
            int dir = -1;
            for (int d = 0; d < 4 && dir < 0; ++d)
                if ((open & kSide[d]) != 0 && d != back) dir = d;
            if (dir < 0) dir = back;
            if (dir >= 0) {
                pad = kPad[dir];
                lastDir = dir;
                lastPress = frame;
            }
        }
        return true;
    };
    const ReplayResult result = RunReplay(options);
    EXPECT_TRUE(result.ok) << result.error;
    return f;
}

void ExpectWonAgainst(const Fought& f, int floor, const std::set<int>& floorIds) {
    ASSERT_GE(f.startFrame, 0) << "no battle on floor " << floor;
    EXPECT_EQ(f.floor, floor);
    ASSERT_FALSE(f.ids.empty());
    for (int id : f.ids) EXPECT_TRUE(floorIds.count(id) == 1) << "enemy " << id << " on floor " << floor;
    EXPECT_TRUE(f.won) << "floor " << floor;
    EXPECT_GT(f.skillPoints, 0);
    EXPECT_EQ(f.pointsAfter - f.pointsBefore, f.skillPoints);
    EXPECT_EQ(f.expAfter - f.expBefore, f.exp);
}

// Fights on the floor, then plays the same road again to picture the battle: its opening with the
// enemies standing, and a moment of the fight. The pictures go to <build>/replay-shots/.
Fought FightAndPicture(int floor, int unlockEvent, uint32_t seed) {
    const Fought f = FightOnFloor(floor, unlockEvent, seed);
    if (f.startFrame < 0) return f;
    const std::filesystem::path dir = std::filesystem::path(GAME_DATA_DIR).parent_path() / "replay-shots";
    std::filesystem::create_directories(dir);
    const std::string prefix = (dir / ("enemies_floor" + std::to_string(floor))).string();
    const Fought again = FightOnFloor(
        floor, unlockEvent, seed,
        {{f.startFrame + 90, prefix + "_start.png"}, {f.startFrame + 300, prefix + "_fight.png"}});
    EXPECT_EQ(again.ids, f.ids);
    EXPECT_TRUE(std::filesystem::exists(prefix + "_start.png"));
    return f;
}

TEST(EnemiesDeepReplay, ARandomBattleOnFathomFifteenIsWonAgainstItsOwnEnemies) {
    const Fought f = FightAndPicture(15, 1502, 5);
    ExpectWonAgainst(
        f, 15, {112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 130, 131, 132, 133, 134, 135});
}

TEST(EnemiesDeepReplay, ARandomBattleOnFathomTwentyIsWonAgainstItsOwnEnemies) {
    const Fought f = FightAndPicture(20, 2010, 5);
    ExpectWonAgainst(f, 20, {154, 159, 160, 164, 165, 166, 167, 168, 169});
}

}  // namespace
