// The Shrine's bonus screen through the real start-up and frame loop: a new game whose leader has
// the EXP for many levels buys twelve of them, then shares out the twelve bonus points with A and S
// held the way a player holds them: S or A held alone moves nothing, held with a press they move ten
// or all, and the distribution confirmed lands on the leader's record. Each case replays the road up
// to one point of it and reads the screen's state on the next frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "app/system.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/replay_tempdir.h"
#include "town/town.h"

namespace {

// Arden's unspent EXP in the prepared new game: enough for twelve levels from his first.
constexpr int kPurse = 2000000000;

// A press: the buttons (and keys) for one frame, then frames with nothing held.
std::string Press(const std::string& what, int idle = 3) {
    return "1 " + what + "\n" + std::to_string(idle) + " -\n";
}

// From the title to the bonus screen: a new game, the Shrine, Arden, twelve levels, the blessing
// skipped.
std::string ToBonusScreen() {
    std::string s = "185 -\n" + Press("decide", 150) + Press("decide", 100) + Press("decide");
    for (int i = 0; i < 11; ++i) s += Press("up");
    return s + Press("decide") + Press("decide", 5);
}

int64_t Frames(const std::string& script) {
    std::vector<ReplayStep> steps;
    std::string error;
    EXPECT_TRUE(ParseReplayScript(script, steps, error)) << error;
    int64_t frames = 0;
    for (const ReplayStep& step : steps) frames += step.frames;
    return frames;
}

struct Seen {
    int phase = -1, cursor = -1, hp = -1, sp = -1, left = -1;
    int level = -1, hpRate = -1, spRate = -1;
    int newGameHpRate = -1, newGameSpRate = -1;  // from the new-game character file
};

// Replays the script in a fresh game whose leader holds kPurse EXP, and reads the first frame after it;
// the screenshots (frame, file name) go into the run's scratch folder.
Seen RunToEnd(const std::string& script, const std::vector<std::pair<int64_t, std::string>>& shots = {}) {
    ScopedGameDir scratch("bonus_replay");
    const std::string game = scratch.path() + "/game";
    // The town's scenes count as seen, so that the road walks the Shrine's own screens.
    EXPECT_TRUE(PrepareGameDirWithEventsDone(game, {0, 1, 2, 3, 5, 6, 7}));
    std::string arden = ReadTestFile(game + "/save/data/C00.vqe");
    EXPECT_GE(arden.size(), 6u);
    for (int i = 0; i < 4; ++i) arden[2 + i] = static_cast<char>((kPurse >> (24 - 8 * i)) & 255);
    EXPECT_TRUE(WriteTestFile(game + "/save/data/C00.vqe", arden));
    const auto field = [&arden](int at) {
        return static_cast<unsigned char>(arden[at]) * 256 + static_cast<unsigned char>(arden[at + 1]);
    };
    const int newGameHpRate = field(19), newGameSpRate = field(21);

    Seen seen;
    ReplayOptions options;
    options.seed = 7;
    options.dir = game;
    for (const auto& [frame, name] : shots) options.shots.emplace_back(frame, scratch.path() + "/" + name);
    std::string error;
    EXPECT_TRUE(ParseReplayScript(script, options.input, error)) << error;
    options.frames = Frames(script) + 1;
    options.steer = [&](int64_t, const GameSession& s, int& pad) {
        pad = 0;
        const CChara& c = *s.party->chara[0];
        seen = {s.town->levelUpPhase,
                s.town->bonusCursor,
                s.system->work[0],
                s.system->work[1],
                s.system->work[100],
                c.level,
                c.hpRate,
                c.spRate,
                newGameHpRate,
                newGameSpRate};
        return false;
    };
    const ReplayResult result = RunReplay(options);
    EXPECT_TRUE(result.ok) << result.error;
    for (const auto& shot : options.shots) EXPECT_TRUE(std::filesystem::exists(shot.second)) << shot.second;
    return seen;
}

TEST(TownBonusReplay, TwelvePointsMoveOneTenOrAllWithTheKeysHeld) {
    struct Case {
        const char* name;
        std::string road;  // after the bonus screen opens on the HP line
        int cursor, hp, sp, left;
    };
    const std::string tenOnHp = "30 keyS\n30 keyA\n" + Press("decide keyA");
    const Case cases[] = {
        {"the screen opens", "", 0, 0, 0, 12},
        {"S or A held alone", "30 keyS\n30 keyA\n30 keyS keyA\n", 0, 0, 0, 12},
        {"decide with A held gives ten", tenOnHp, 0, 10, 0, 2},
        {"a plain decide then gives one", tenOnHp + Press("decide"), 0, 11, 0, 1},
        {"right with A held gives the two left", tenOnHp + Press("right keyA"), 14, 12, 0, 0},
        {"cancel with A held takes ten back", tenOnHp + Press("decide") + Press("cancel keyA"), 0, 1, 0, 11},
        {"cancel with S held takes the line's all back", tenOnHp + Press("decide") + Press("cancel keyS"), 0,
         0, 0, 12},
        {"right with S held gives every point left",
         tenOnHp + Press("cancel keyS") + Press("down") + Press("right keyS"), 14, 0, 12, 0},
    };
    for (const Case& c : cases) {
        const Seen seen = RunToEnd(ToBonusScreen() + c.road);
        EXPECT_EQ(seen.phase, 3) << c.name;
        EXPECT_EQ(seen.cursor, c.cursor) << c.name;
        EXPECT_EQ(seen.hp, c.hp) << c.name;
        EXPECT_EQ(seen.sp, c.sp) << c.name;
        EXPECT_EQ(seen.left, c.left) << c.name;
    }
}

// On the bonus screen the keeper's hint names the presses that A and S go with, Z and X: held
// alone, they do nothing (above).
TEST(TownBonusReplay, TheHintNamesThePressesAAndSGoWith) {
    ClearRecordedCalls();
    StartRecording();
    const Seen seen = RunToEnd(ToBonusScreen() + "2 -\n");
    StopRecording();
    ASSERT_EQ(seen.phase, 3);
    std::string hint;  // the keeper's lines below the first, on the last frame (the bonus screen)
    for (const RecordedCall& call : GetRecordedCalls()) {
        if (call.op != "DrawFormattedText" || call.args.size() < 2 || call.args[0] != 88) continue;
        if (call.args[1] == 350) hint.clear();
        if (call.args[1] > 350) hint += call.text + " ";
    }
    ClearRecordedCalls();
    for (const char* key : {" A ", " S ", " Z ", " X "})
        EXPECT_NE(hint.find(key), std::string::npos) << "\"" << hint << "\" does not name" << key;
}

// All twelve on SP, confirmed: Arden, who starts at level 1, stands at 13 from the blessing on; the
// twelve levels raise his HP rate by 3 each and leave his SP rate, and the confirmed points add one
// each to his SP rate.
TEST(TownBonusReplay, ConfirmedPointsLandOnTheRecord) {
    const std::string opened = ToBonusScreen();
    const Seen before = RunToEnd(opened);
    const std::string placed = opened + Press("down") + Press("right keyS");
    const Seen after = RunToEnd(placed + Press("decide") + Press("decide"),
                                {{Frames(opened), "bonus_opened.png"},
                                 {Frames(placed), "bonus_placed.png"},
                                 {Frames(placed + Press("decide")), "bonus_confirm.png"}});
    EXPECT_EQ(after.phase, 0);
    EXPECT_EQ(before.level, 13);
    EXPECT_EQ(before.hpRate, before.newGameHpRate + 36);
    EXPECT_EQ(before.spRate, before.newGameSpRate);
    EXPECT_EQ(after.level, 13);
    EXPECT_EQ(after.hpRate, before.newGameHpRate + 36);
    EXPECT_EQ(after.spRate, before.newGameSpRate + 12);
}

}  // namespace
