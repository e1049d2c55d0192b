// A new game played as a plain player plays it: down to the first fathom, twenty random fights
// called by walking back and forth in the corridor below the entry and fought with Attack only, home
// when the tether sends the company back or through the camp menu once the twenty are fought, then
// one level bought for each of the five at the Shrine. The new-game company's first levels cost 64
// (Arden) to 95 (Gorrick) EXP, and a fight of the fathom's inner rooms pays 6 to 14: each of the five
// goes up from level 1 to level 2. Pictures of the first fight, the last one's
// rewards and each level bought are saved under shots/first_levels/ of the build for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/game.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/kept_shots.h"
#include "support/replay_tempdir.h"
#include "support/road_band.h"
#include "town/menu.h"
#include "town/town.h"

namespace {

constexpr int kFights = 20;
constexpr int kCompany = 5;  // Arden, Mirelle, Gorrick, Tess and Oriel
constexpr int kPressEvery = 10;
constexpr int kBackListCursor = 4;  // the camp menu's "Back to Lowmere"
constexpr uint32_t kSeed = 11;
constexpr int64_t kFrames = 60000;

// The corridor below the first fathom's entry (19, 19): one step south, then east and west along
// row 20, where no scene stands.
int WalkPad(const CDungeon& d) {
    if (d.x == 19 && d.y == 19) return kPadDown;
    return d.x == 19 ? kPadRight : kPadLeft;
}

class FirstLevelsWalk {
  public:
    bool Steer(int64_t frame, const GameSession& s, int& pad) {
        pad = 0;
        NoteBattle(frame, s);
        if (s.battle->active) {
            pad = frame % 4 == 0 ? kPadDecide : 0;  // Attack on the first standing foe, the rewards
            return true;
        }
        if (s.system->fadeMode != 0 || frame % kPressEvery != 0) return true;
        if (s.eventList->running) {
            pad = kPadDecide;
        } else if (s.menu->active) {
            pad = MenuPad(*s.menu);
        } else if (s.dungeon->active) {
            pad = DungeonPad(*s.dungeon);
        } else if (s.town->active) {
            return TownPad(frame, s, pad);
        }
        return true;
    }

    int fights = 0;
    int won = 0;
    int levelsBefore[kCompany] = {};
    int expBefore[kCompany] = {};
    int levelsAfter[kCompany] = {};
    int bought = 0;  // members served at the Shrine
    std::vector<std::pair<int64_t, std::string>> pictures;

  private:
    void NoteBattle(int64_t frame, const GameSession& s) {
        const CBattle& b = *s.battle;
        if (b.active && !inBattle_) {
            ++fights;
            if (fights == 1) pictures.push_back({frame + 400, "first_fight.png"});
        }
        if (b.active && b.phase == BattlePhase::victory && !wonThis_) {
            ++won;
            wonThis_ = true;
            if (won == kFights) pictures.push_back({frame + 70, "fight_20_rewards.png"});
        }
        if (!b.active) wonThis_ = false;
        inBattle_ = b.active != 0;
    }

    int DungeonPad(const CDungeon& d) const {
        // The tether's notices, and the way home once the front row is spent.
        if (d.state == DungeonState::partyLeave) return kPadDecide;
        if (d.state != DungeonState::idle) return 0;
        return won >= kFights ? kPadCancel : WalkPad(d);
    }

    static int MenuPad(const CMenu& menu) {
        if (menu.screen == static_cast<int>(MenuScreen::list))
            return menu.cursor == kBackListCursor ? kPadDecide : kPadDown;
        if (menu.screen == static_cast<int>(MenuScreen::back)) return menu.backChoice == 1 ? kPadDecide : kPadDown;
        return kPadCancel;
    }

    bool TownPad(int64_t frame, const GameSession& s, int& pad) {
        if (won < kFights) {
            pad = std::max(GatePad(frame, s, 1), 0);
            return true;
        }
        const CTown& town = *s.town;
        if (town.place == TownPlace::hub) {
            pad = town.hubCursor == 0 ? kPadDecide : kPadUp;
        } else if (town.place == TownPlace::levelUp) {
            return ShrinePad(frame, s, pad);
        } else {
            pad = kPadCancel;
        }
        return true;
    }

    // One level for each of the five in turn: the member chosen, one level taken, the light skipped,
    // the one bonus point placed on HP and the placing finished.
    bool ShrinePad(int64_t frame, const GameSession& s, int& pad) {
        const CTown& town = *s.town;
        const CParty& party = *s.party;
        if (bought == 0 && town.levelUpPhase == 0 && !noted_) {
            for (int k = 0; k < kCompany; ++k) {
                levelsBefore[k] = party.chara[k]->level;
                expBefore[k] = party.chara[k]->exp;
            }
            noted_ = true;
        }
        if (town.levelUpPhase == 0) {
            if (served_) {
                levelsAfter[bought] = party.chara[bought]->level;
                ++bought;
                served_ = false;
            }
            if (bought == kCompany) return false;
            pad = GridPad(town.levelUpCursor, bought);
            return true;
        }
        // A member who cannot pay for the level would keep the count screen up: the run ends there.
        if (town.levelUpPhase == 1 && party.chara[bought]->exp < town.levelUpCost) return false;
        if (town.levelUpPhase == 4 && !served_) {
            pictures.push_back({frame - 1, "shrine_" + std::to_string(bought) + ".png"});
            served_ = true;
        }
        pad = kPadDecide;
        return true;
    }

    // The Shrine's member grid is two cards wide.
    static int GridPad(int cursor, int k) {
        if (cursor == k) return kPadDecide;
        if (cursor / 2 != k / 2) return cursor / 2 < k / 2 ? kPadDown : kPadUp;
        return cursor < k ? kPadRight : kPadLeft;
    }

    bool inBattle_ = false;
    bool wonThis_ = false;
    bool noted_ = false;
    bool served_ = false;
};

ReplayResult Play(const std::string& dir, FirstLevelsWalk& walk,
                  const std::vector<std::pair<int64_t, std::string>>& shots, int64_t frames) {
    ReplayOptions options;
    options.seed = kSeed;
    options.dir = dir;
    options.frames = frames;
    options.shots = shots;
    std::string error;
    EXPECT_TRUE(ParseReplayScript(NewGameScript(), options.input, error)) << error;
    options.steer = [&walk](int64_t frame, const GameSession& s, int& pad) { return walk.Steer(frame, s, pad); };
    return RunReplay(options);
}

// The prologue, the town's opening scene and the first fathom's arrival have replays of their own.
bool PrepareNewGame(const std::string& dir) {
    return PrepareGameDirWithEventsDone(dir, {0, 6, 129});
}

TEST(FirstLevelsReplay, TwentyFirstFathomFightsBuyEachOfTheFiveItsSecondLevel) {
    ScopedGameDir scratch("first_levels");
    const std::string dir = scratch.path() + "/game";
    ASSERT_TRUE(PrepareNewGame(dir));
    FirstLevelsWalk walk;
    const ReplayResult result = Play(dir, walk, {}, kFrames);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(walk.won, kFights) << "fights begun: " << walk.fights;
    ASSERT_EQ(walk.bought, kCompany) << "members served at the Shrine";
    // Level 1 to 2 costs 72 EXP at a rate of 100: Arden (90) 64, Mirelle (110) 79, Gorrick (132) 95,
    // Tess (104) 74, Oriel (128) 92.
    const int firstLevelCost[kCompany] = {64, 79, 95, 74, 92};
    for (int k = 0; k < kCompany; ++k) {
        EXPECT_EQ(walk.levelsBefore[k], 1) << k;
        EXPECT_GE(walk.expBefore[k], firstLevelCost[k]) << k;
        EXPECT_EQ(walk.levelsAfter[k], 2) << k;
    }

    // The same game again up to the last picture, saving the pictures the first run noted.
    std::vector<std::pair<int64_t, std::string>> frames;
    for (const auto& [frame, name] : walk.pictures) frames.push_back({frame, ShotPath("first_levels/" + name)});
    const std::string again = scratch.path() + "/again";
    ASSERT_TRUE(PrepareNewGame(again));
    FirstLevelsWalk second;
    EXPECT_TRUE(Play(again, second, frames, walk.pictures.back().first).ok);
    for (const auto& [frame, name] : frames) EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

}  // namespace
