// End to end: the new party's first random fight on floor 1, played as a player meets it through the
// real frame loop: the command menu with a command chosen, the skill list with a description, the
// swap prompt once a member has fallen, and the victory screen before and after its rewards are paid.
// Each moment's drawing calls are recorded and checked; its screenshot is left in shots/ of the build
// (first_fight_<moment>.png) to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "dungeon/dungeon.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/kept_shots.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"

namespace {

// One press of the player's: a button held for a frame (0: none), then frames without input; a
// moment named here is recorded on the last of those frames.
struct Press {
    int pad;
    int wait;
    const char* moment = nullptr;
};

// The player's presses for one turn of the party. The first turn looks at the menu and the skills
// before attacking; the first turn after a member has fallen opens the swap prompt and backs out.
std::deque<Press> TurnPlan(int turn, bool fallenSeen, bool& swapShown) {
    if (turn == 0) {
        return {{0, 12},
                {kPadDown, 10, "command"},
                {kPadDecide, 10, "skills"},
                {kPadCancel, 4},
                {kPadUp, 4},
                {kPadDecide, 6},
                {kPadDecide, 4}};
    }
    if (fallenSeen && !swapShown) {
        swapShown = true;
        return {{kPadDown, 3}, {kPadDown, 3}, {kPadDown, 3}, {kPadDecide, 12, "swap"}, {kPadCancel, 4},
                {kPadUp, 3},   {kPadUp, 3},   {kPadUp, 3},   {kPadDecide, 6},          {kPadDecide, 4}};
    }
    return {{kPadDecide, 6}, {kPadDecide, 4}};
}

struct Seen {
    std::vector<int> ids;
    int rewardExp = 0;
    int expBefore[5] = {};
    int expAfter[5] = {};
    bool won = false;
    bool backInDungeon = false;
    int64_t endFrame = 0;
    // Picture handles of this run, to find their draws among the recorded calls.
    int fallen = -1;  // the roster index knocked out before the first turn
    int portrait = -1, messageBox = -1, emptyFace = -1, cardFrame = -1, badge = -1, leftEnemy = -1;
    std::map<std::string, int64_t> frames;                   // moment -> frame
    std::map<std::string, std::vector<RecordedCall>> drawn;  // moment -> that frame's calls
};

// Records the calls of the frame about to run under `moment`; the next call of the steer keeps them.
class MomentRecorder {
  public:
    void Begin(const std::string& moment, int64_t frame, Seen& seen) {
        seen.frames[moment] = frame;
        pending_ = moment;
        ClearRecordedCalls();
        StartRecording();
    }
    void Collect(Seen& seen) {
        if (pending_.empty()) return;
        StopRecording();
        seen.drawn[pending_] = GetRecordedCalls();
        ClearRecordedCalls();
        pending_.clear();
    }

  private:
    std::string pending_;
};

// Steers the fight: from the dungeon an encounter where the party stands, then the player's presses
// turn by turn, then the victory screen read at rest, paid, and left.
ReplaySteer FirstFightSteer(Seen& seen) {
    int step = 0;
    int turn = 0;
    bool inTurn = false;
    bool swapShown = false;
    int64_t pressAt = 0;
    int64_t paidAt = 0;
    std::deque<Press> plan;
    MomentRecorder recorder;
    return [=, &seen](int64_t frame, const GameSession& s, int& padBits) mutable {
        padBits = 0;
        recorder.Collect(seen);
        CDungeon& d = *s.dungeon;
        CBattle& b = *s.battle;
        const CParty& p = *s.party;
        if (step == 0) {
            if (d.active == 0 || s.system->fadeMode != kFadeNone) return frame < 4000;
            for (int k = 0; k < 5; ++k) seen.expBefore[k] = p.chara[k]->exp;
            d.encounterMeter = 1000.0f;
            d.RollEncounter();
            step = 1;
            return true;
        }
        if (step == 1) {
            if (b.IsActive() == 0 || b.formationDone == 0) return frame < 6000;
            for (const CEnemy* e : b.enemy) {
                if (e == nullptr) continue;
                seen.ids.push_back(e->id);
                seen.rewardExp += e->exp;
            }
            seen.messageBox = s.system->messageBoxImage;
            seen.emptyFace = p.imgEmptyFace;
            seen.cardFrame = s.system->charaInfoFrameImage;
            seen.badge = b.battleEndImage[2];
            seen.leftEnemy = b.enemy[0] != nullptr ? b.enemy[0]->graph : -1;
            // The new company wins its first fights whole: front slot 0 is knocked out before the
            // first turn, left as a blow leaves it (HP 0, out of the formation), so that the fight
            // also shows a fallen member's card, the swap prompt and the fallen's share of EXP.
            seen.fallen = p.formation[0];
            s.party->chara[seen.fallen]->hp = 0;
            s.party->formation[0] = 255;
            step = 2;
            return true;
        }
        if (step == 2) {
            if (b.phase == BattlePhase::defeat) return false;
            if (b.phase == BattlePhase::victory) {
                step = 3;
                return true;
            }
            if (b.phase != BattlePhase::partyCommand) {
                inTurn = false;
                return frame < 30000;
            }
            if (!inTurn) {
                if (seen.portrait < 0) seen.portrait = p.chara[p.formation[b.actorSlot]]->standImage;
                bool fallen = false;
                for (int i = 0; i < 4; ++i) fallen = fallen || p.formation[i] == 255;
                plan = TurnPlan(turn++, fallen, swapShown);
                inTurn = true;
                pressAt = frame;
            }
            if (!plan.empty() && frame == pressAt) {
                const Press press = plan.front();
                plan.pop_front();
                padBits = press.pad;
                pressAt = frame + 1 + press.wait;
                if (press.moment != nullptr) recorder.Begin(press.moment, pressAt - 1, seen);
            }
            return frame < 30000;
        }
        // The victory screen: at rest on frame 80 it waits for the first decide, which pays; the
        // second leaves.
        if (step == 3 && b.resultFrame == 80) {
            if (seen.frames.count("victory") == 0) recorder.Begin("victory", frame, seen);
            if (frame == seen.frames["victory"] + 10) {
                padBits = kPadDecide;
                step = 4;
            }
        } else if (step == 4 && b.resultFrame == 81) {
            paidAt = frame + 10;
            step = 5;
        } else if (step == 5 && frame == paidAt) {
            recorder.Begin("paid", frame, seen);
            step = 6;
        } else if (step == 6 && frame == paidAt + 5) {
            padBits = kPadDecide;
            seen.won = true;
            step = 7;
        } else if (step == 7 && d.active != 0 && b.IsActive() == 0) {
            for (int k = 0; k < 5; ++k) seen.expAfter[k] = p.chara[k]->exp;
            seen.backInDungeon = true;
            seen.endFrame = frame;
            return false;
        }
        return frame < 30000;
    };
}

const RecordedCall* TextAt(const std::vector<RecordedCall>& calls, const std::string& text) {
    for (const RecordedCall& c : calls) {
        if (c.op == "DrawFormattedText" && c.text == text) return &c;
    }
    return nullptr;
}

// Where `graph` was drawn with DrawGraphAt on that frame, in drawing order.
std::vector<std::pair<int, int>> PlacesOf(const std::vector<RecordedCall>& calls, int graph) {
    std::vector<std::pair<int, int>> out;
    for (const RecordedCall& c : calls) {
        if (c.op == "DrawGraphAt" && c.args.size() >= 3 && c.args[2] == graph)
            out.emplace_back(static_cast<int>(c.args[0]), static_cast<int>(c.args[1]));
    }
    return out;
}

// A game past the opening scenes, walked from the hub through the Well Gate to floor 1's entry, then
// steered through the fight; false when the game directory cannot be prepared.
bool FightOptions(const std::string& gameDir, Seen& seen, ReplayOptions& options) {
    options.seed = 3;
    options.dir = gameDir;
    options.frames = 40000;
    options.steer = FirstFightSteer(seen);
    std::string error;
    return PrepareGameDirWithEventsDone(gameDir, {0, 6, 129, 110}) &&
           ParseReplayScript(GateScript(1), options.input, error);
}

class FirstFight : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        seen_ = new Seen;
        state_ = new std::string;
        ScopedGameDir scratch("firstfight");
        ReplayOptions options;
        ASSERT_TRUE(FightOptions(scratch.path() + "/game", *seen_, options));
        const ReplayResult result = RunReplay(options);
        ASSERT_TRUE(result.ok) << result.error;
        *state_ = result.stateJson;
    }
    static void TearDownTestSuite() {
        delete seen_;
        delete state_;
        seen_ = nullptr;
        state_ = nullptr;
    }
    static Seen* seen_;
    static std::string* state_;
};
Seen* FirstFight::seen_ = nullptr;
std::string* FirstFight::state_ = nullptr;

// Set 1-inner, roll 3: two enemy 1 and one enemy 2, worth 3 + 3 + 5 = 11 EXP and as many skill points.
TEST_F(FirstFight, TheNewPartyWinsItsFirstFloorOneFight) {
    ASSERT_NE(seen_, nullptr);
    EXPECT_EQ(seen_->ids, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(seen_->rewardExp, 11);
    EXPECT_TRUE(seen_->won) << *state_;
    EXPECT_TRUE(seen_->backInDungeon) << *state_;
    EXPECT_NE(state_->find("\"skillPoints\":11,"), std::string::npos) << *state_;
}

// The same seed and presses again give the same moments, whose screenshots are left to look at.
TEST_F(FirstFight, ReplayedFightMeetsTheSameMomentsAndLeavesTheirScreenshots) {
    ASSERT_NE(seen_, nullptr);
    ScopedGameDir again("firstfightshots");
    Seen replayed;
    ReplayOptions options;
    ASSERT_TRUE(FightOptions(again.path() + "/game", replayed, options));
    std::vector<std::string> pngs;
    for (const auto& [moment, frame] : seen_->frames) {
        pngs.push_back(ShotPath("first_fight_" + moment + ".png"));
        std::filesystem::remove(pngs.back());
        options.shots.emplace_back(frame, pngs.back());
    }
    options.frames = seen_->endFrame;
    ASSERT_TRUE(RunReplay(options).ok);
    EXPECT_EQ(replayed.frames, seen_->frames);
    EXPECT_EQ(pngs.size(), 5u);
    for (const std::string& png : pngs) EXPECT_TRUE(std::filesystem::exists(png)) << png;
}

// Members 0, 3 and 4 end the fight in the front row (slots 2, 1 and 3) and member 1 in the reserve:
// 11 each. Member 2, knocked out in slot 0, left the formation: trunc(11 x 0.8) = 8.
TEST_F(FirstFight, StandingMembersEarnTheFullExpAndFallenOnesEightTenths) {
    ASSERT_NE(seen_, nullptr);
    const int gain[5] = {11, 11, 8, 11, 11};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(seen_->expAfter[k] - seen_->expBefore[k], gain[k]) << "member " << k;
}

// The first turn's menu at rest with Skills chosen: box k at (8k + 8, 356 + 23k), the chosen one 16 px
// further right, its name 12 px in and 2 px down. The acting member's portrait stands at (0, 30) and is
// drawn after the enemies, so it covers whatever enemy stands at its left.
TEST_F(FirstFight, CommandMenuShowsTheChosenCommandAndThePortraitOverTheEnemies) {
    ASSERT_EQ(seen_->drawn.count("command"), 1u);
    const auto& calls = seen_->drawn["command"];
    const RecordedCall* attack = TextAt(calls, "Attack");
    const RecordedCall* skills = TextAt(calls, "Skills");
    ASSERT_NE(attack, nullptr);
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(attack->args[0], 8 + 12);
    EXPECT_EQ(attack->args[1], 356 + 2);
    EXPECT_EQ(skills->args[0], 16 + 16 + 12);
    EXPECT_EQ(skills->args[1], 379 + 2);
    EXPECT_EQ(PlacesOf(calls, seen_->portrait), (std::vector<std::pair<int, int>>{{0, 30}}));
    size_t enemyAt = calls.size(), portraitAt = calls.size();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op != "DrawGraphAt" || calls[i].args.size() < 3) continue;
        if (calls[i].args[2] == seen_->leftEnemy && enemyAt == calls.size()) enemyAt = i;
        if (calls[i].args[2] == seen_->portrait) portraitAt = i;
    }
    EXPECT_LT(enemyAt, portraitAt);
}

// Flash Burst, the first skill of Tess, who acts first (Gorrick, in front slot 0, is down): the box at (160, 2), the name at (200, 14), the cost line at
// (508, 14) and the four description lines from (164, 42) 17 px apart.
TEST_F(FirstFight, SkillListShowsTheDescriptionOfTheSkillUnderTheCursor) {
    ASSERT_EQ(seen_->drawn.count("skills"), 1u);
    const auto& calls = seen_->drawn["skills"];
    EXPECT_EQ(PlacesOf(calls, seen_->messageBox), (std::vector<std::pair<int, int>>{{160, 2}}));
    std::vector<const RecordedCall*> name;
    for (const RecordedCall& c : calls) {
        if (c.op == "DrawFormattedText" && c.text == "Flash Burst") name.push_back(&c);
    }
    ASSERT_EQ(name.size(), 2u);  // in the list and in the box
    EXPECT_EQ(name[0]->args[0], 240);
    EXPECT_EQ(name[0]->args[1], 222);
    EXPECT_EQ(name[1]->args[0], 200);
    EXPECT_EQ(name[1]->args[1], 14);
    const RecordedCall* cost = TextAt(calls, "Cost 24");
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->args[0], 508);
    EXPECT_EQ(cost->args[1], 14);
    std::vector<double> lineY;
    for (const RecordedCall& c : calls) {
        if (c.op == "DrawFormattedText" && c.args[0] == 164) lineY.push_back(c.args[1]);
    }
    EXPECT_EQ(lineY, (std::vector<double>{42, 59, 76, 93}));
    const RecordedCall* first = TextAt(calls, "A burst of blades around Tess");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->args[1], 42);
}

// Front slot 0 is down: it holds no one, so its card is the empty one (the empty face at
// (184 + 2, 356 + 1), no numbers), and the swap cursor starts on front slot 0 (frame at (182, 356)),
// which may be chosen to bring a reserve member in.
TEST_F(FirstFight, SwapPromptStartsOnFrontSlotZeroShownEmptyOnceItsMemberFell) {
    ASSERT_EQ(seen_->drawn.count("swap"), 1u);
    const auto& calls = seen_->drawn["swap"];
    const RecordedCall* prompt = TextAt(calls, "Who steps back?");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->args[0], 300);
    EXPECT_EQ(prompt->args[1], 322);
    EXPECT_EQ(PlacesOf(calls, seen_->cardFrame), (std::vector<std::pair<int, int>>{{182, 356}}));
    EXPECT_EQ(PlacesOf(calls, seen_->emptyFace), (std::vector<std::pair<int, int>>{{186, 357}}));
    // The card's TP, HP and SP rows (y 428, 444, 458) hold glyphs between x 184 and 294 only when
    // the slot holds a member.
    for (const RecordedCall& c : calls) {
        if (c.op != "DrawGraphAt" || c.args.size() < 3) continue;
        const bool onCardZero = c.args[0] >= 184 && c.args[0] < 294;
        const bool numberRow = c.args[1] == 428 || c.args[1] == 444 || c.args[1] == 458;
        EXPECT_FALSE(onCardZero && numberRow) << c.args[0] << ", " << c.args[1];
    }
}

// Frame 80, before the decide: the rewards still to pay (11 and 11), the party's pool (0), and each
// standing member's own unspent EXP (0 in a new game) on its badge; the fallen slot 0 has none.
TEST_F(FirstFight, VictoryScreenShowsTheRewardsAndEachMembersPoolBeforePaying) {
    ASSERT_EQ(seen_->drawn.count("victory"), 1u);
    const auto& calls = seen_->drawn["victory"];
    const std::pair<const char*, std::pair<int, int>> texts[] = {{"Skill points won: 11", {180, 247}},
                                                                 {"Party skill points: 0", {208, 272}},
                                                                 {"EXP won: 11", {180, 310}}};
    for (const auto& [text, at] : texts) {
        const RecordedCall* c = TextAt(calls, text);
        ASSERT_NE(c, nullptr) << text;
        EXPECT_EQ(c->args[0], at.first) << text;
        EXPECT_EQ(c->args[1], at.second) << text;
    }
    std::vector<std::pair<int, int>> pools;
    for (const RecordedCall& c : calls) {
        if (c.op == "DrawFormattedText" && c.text == "EXP 0") pools.emplace_back(c.args[0], c.args[1]);
    }
    EXPECT_EQ(pools, (std::vector<std::pair<int, int>>{{304, 336}, {418, 336}, {532, 336}}));
    EXPECT_EQ(PlacesOf(calls, seen_->badge),
              (std::vector<std::pair<int, int>>{{297, 334}, {410, 334}, {524, 334}}));
}

// After the decide: the rewards read 0, the party's pool 11 and each standing member's pool 11.
TEST_F(FirstFight, VictoryScreenShowsTheNewPoolsOnceThePayIsMade) {
    ASSERT_EQ(seen_->drawn.count("paid"), 1u);
    const auto& calls = seen_->drawn["paid"];
    for (const char* text : {"Skill points won: 0", "Party skill points: 11", "EXP won: 0"})
        EXPECT_NE(TextAt(calls, text), nullptr) << text;
    std::vector<std::pair<int, int>> pools;
    for (const RecordedCall& c : calls) {
        if (c.op == "DrawFormattedText" && c.text == "EXP 11") pools.emplace_back(c.args[0], c.args[1]);
    }
    EXPECT_EQ(pools, (std::vector<std::pair<int, int>>{{304, 336}, {418, 336}, {532, 336}}));
}

}  // namespace
