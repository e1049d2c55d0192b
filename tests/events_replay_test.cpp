// End to end: the recurring events of the Upper Well through the real start-up and frame loop. A
// party walks floor 1 into a wasp nest's fixed battle, opens a chest (and finds it empty on a
// second visit), takes the stairs down, and marks the relay point beside the arrival; a party sent
// from the Well Gate to the fifth fathom's start point takes a silent warp.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "dungeon/dungeon.h"
#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/party_preset.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"
#include "support/world_walk.h"

namespace {

using Shots = std::vector<std::pair<int64_t, std::string>>;

// Screenshots to look at: with EVENT_SHOTS_DIR set, the run is played again from the same states
// (the same seed and steering give the same frames) and saves the frames the first run noted.
void RetakeShots(ReplayOptions options, const Shots& wanted, const std::vector<std::pair<int, int>>& states,
                 const std::function<void()>& reset) {
    const char* dir = std::getenv("EVENT_SHOTS_DIR");
    if (dir == nullptr) return;
    options.dir += "_again";
    ASSERT_TRUE(SetStates(options.dir, states));
    options.shots.clear();
    for (const auto& [frame, name] : wanted) options.shots.push_back({frame, std::string(dir) + "/" + name});
    reset();
    EXPECT_TRUE(RunReplay(options).ok);
}

// Walks the party from cell to cell through legs (floor, cell), pressing decide through every
// event and battle on the way. Random encounters are kept off (the meter is held at 0) and every
// foe of a fixed battle starts with 1 HP: the fights are the battle's own tests. The front row goes
// down trained, since the fathoms' own foes still strike first.
class Walker {
  public:
    struct Leg {
        int floor;
        WalkCell to;
    };
    explicit Walker(std::vector<Leg> legs) : legs_(std::move(legs)) {
        for (int f = 1; f <= 5; ++f) LoadGeneratedWallMap(maps_[f], f);
    }
    bool Done() const { return leg_ >= legs_.size(); }
    size_t LegsDone() const { return leg_; }

    // The pad of this frame for walking or pressing on.
    int Pad(int64_t frame, const GameSession& s) {
        if (!raised_ && s.dungeon->active) {
            RaiseFrontRow(*s.party, 30);
            raised_ = true;
        }
        if (s.battle->active) {
            for (CEnemy* e : s.battle->enemy)
                if (e != nullptr && e->hp > 1) e->hp = 1;
            return frame % 8 == 0 ? kPadDecide : 0;
        }
        if (s.eventList->running && s.eventList->currentEvent != nullptr)
            return frame % 8 == 0 ? kPadDecide : 0;
        if (!s.dungeon->active || Done()) return 0;
        s.dungeon->encounterMeter = 0.0f;
        const WalkCell here{s.dungeon->x, s.dungeon->y};
        const Leg& leg = legs_[leg_];
        if (s.dungeon->floor == leg.floor && here == leg.to) {
            ++leg_;
            planned_ = false;  // the next leg plans afresh from where this one ended
            return 0;
        }
        if (s.dungeon->floor != leg.floor || s.dungeon->state != 0) return 0;
        // Off the route (a leg begins, or an event moved the party): a new route from here.
        if (!planned_ || !route_.OnRoute(here))
            planned_ = route_.Plan(maps_[leg.floor], leg.floor, here, leg.to);
        return planned_ ? route_.Pad(frame, *s.dungeon) : 0;
    }

  private:
    std::vector<Leg> legs_;
    size_t leg_ = 0;
    CDungeon maps_[6];
    RouteWalker route_;
    bool planned_ = false;
    bool raised_ = false;
};

int RunningId(const GameSession& s) {
    return s.eventList->running && s.eventList->currentEvent != nullptr ? s.eventList->currentEvent->id : -1;
}

// The states a run starts from: the opening scenes seen, so that only the events under test play.
std::vector<std::pair<int, int>> OpeningSeen() {
    return {{0, 2}, {6, 2}, {115, 2}, {116, 2}, {129, 2}};
}

TEST(EventsReplay, BattleChestStairsAndRelayOnTheFirstFathoms) {
    ScopedGameDir scratch("events_replay");
    ReplayOptions options;
    options.seed = 5;
    options.dir = scratch.path() + "/game";
    auto states = OpeningSeen();
    for (int id : {118, 122, 130, 200, 203}) states.push_back({id, 1});
    ASSERT_TRUE(SetStates(options.dir, states));
    std::string error;
    ASSERT_TRUE(ParseReplayScript(GateScript(1), options.input, error)) << error;
    options.frames = 40000;

    // A cell beside the chest to step off to before the second visit.
    CDungeon floorOne;
    ASSERT_TRUE(LoadGeneratedWallMap(floorOne, 1));
    floorOne.x = 36;
    floorOne.y = 6;
    WalkCell beside{36, 6};
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};
    for (int dir = 3; dir >= 0; --dir)
        if (floorOne.CanMove(dir)) beside = {36 + dx[dir], 6 + dy[dir]};
    ASSERT_NE(beside, WalkCell(36, 6));
    const std::vector<Walker::Leg> legs = {{1, {27, 21}}, {1, {36, 6}},  {1, beside},
                                           {1, {36, 6}},  {1, {40, 17}}, {2, {38, 17}}};
    Walker walk(legs);
    Walker* walker = &walk;
    struct Seen {
        int64_t decide122 = -1, floorChange = -1, end122 = -1, chestDone = -1, afterChest = -1,
                relayDone = -1;
        int stockAfterChest = -1, stockAtEnd = -1, battleStarted = 0, battleResumed = 0;
        int64_t doneFrame = -1;
    } seen;
    auto& [decide122, floorChange, end122, chestDone, afterChest, relayDone, stockAfterChest, stockAtEnd,
           battleStarted, battleResumed, doneFrame] = seen;
    Shots shots;
    options.steer = [&](int64_t frame, const GameSession& s, int& pad) {
        const int id = RunningId(s);
        if (s.battle->active && s.battle->battleId == 12) battleStarted = 1;
        if (id == 130 && battleStarted && s.eventList->currentEvent->step >= 90) {
            if (!battleResumed) shots.push_back({frame, "battle_after.png"});
            battleResumed = 1;
        }
        if (id == 118 && s.eventList->currentEvent->step == 11 && s.eventList->currentEvent->tick == 10 &&
            chestDone < 0) {
            shots.push_back({frame, "chest_reward.png"});
            chestDone = frame;
        }
        if (chestDone >= 0 && stockAfterChest < 0 && id != 118) stockAfterChest = s.party->itemStock[8];
        if (walker->LegsDone() == 4 && afterChest < 0) afterChest = frame;  // back on the chest's cell
        if (id == 122 && s.eventList->currentEvent->step == 0 && decide122 < 0) {
            if (s.eventList->currentEvent->tick == 8) {
                shots.push_back({frame, "stairs_prompt.png"});
                decide122 = frame;
                pad = kPadDecide;
            }
            return true;
        }
        if (decide122 >= 0 && floorChange < 0 && s.dungeon->floor == 2) floorChange = frame - 1;
        if (floorChange >= 0 && end122 < 0 && id != 122) end122 = frame - 1;
        if (id == 200 && s.eventList->currentEvent->step == 0 && s.eventList->currentEvent->tick == 90)
            shots.push_back({frame, "arrival_card.png"});
        if (id == 203 && s.eventList->currentEvent->step == 1 && relayDone < 0) {
            // The notice has drawn its first frame; it stands at rest two frames later.
            shots.push_back({frame + 2, "relay_notice.png"});
            relayDone = frame;
        }
        pad = walker->Pad(frame, s);
        if (walker->Done() && id < 0) {
            if (doneFrame < 0) doneFrame = frame;
            stockAtEnd = s.party->itemStock[8];
            return frame - doneFrame < 30;
        }
        return true;
    };
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    const std::string& s = result.stateJson;
    EXPECT_TRUE(walk.Done()) << "stopped at leg " << walk.LegsDone() << ": " << s;
    // The wasp nest: the battle started from its page, and the scene went on after the victory.
    EXPECT_EQ(battleStarted, 1);
    EXPECT_EQ(battleResumed, 1);
    EXPECT_NE(s.find("\"130\":2"), std::string::npos) << s;
    // The chest: one copy of item 8, once.
    EXPECT_GE(chestDone, 0);
    EXPECT_NE(s.find("\"118\":2"), std::string::npos) << s;
    EXPECT_GE(afterChest, 0);
    EXPECT_EQ(stockAtEnd, stockAfterChest) << "the second visit gave something";
    // The stairs: the floor changes on the 36th frame after decide and the event ends on the 72nd.
    ASSERT_GE(decide122, 0);
    EXPECT_EQ(floorChange - decide122, 36);
    EXPECT_EQ(end122 - decide122, 72);
    EXPECT_NE(s.find("\"122\":1"), std::string::npos) << "the stairs stay armed: " << s;
    // The second fathom's arrival scene played on the stairs' arrival cell and raised the record.
    EXPECT_NE(s.find("\"200\":2"), std::string::npos) << s;
    // The relay point is done and its marker armed: the Well Gate offers its start point.
    EXPECT_GE(relayDone, 0);
    EXPECT_NE(s.find("\"203\":2"), std::string::npos) << s;
    EXPECT_NE(s.find("\"204\":1"), std::string::npos) << s;
    EXPECT_NE(s.find("\"floor\":2,\"x\":38,\"y\":17"), std::string::npos) << s;
    RetakeShots(options, shots, states, [&] {
        seen = Seen{};
        walk = Walker(legs);
    });
}

TEST(EventsReplay, TheGateSendsThePartyToTheFifthFathomWhereAWarpMovesIt) {
    ScopedGameDir scratch("events_replay");
    ReplayOptions options;
    options.seed = 5;
    options.dir = scratch.path() + "/game";
    auto states = OpeningSeen();
    states.push_back({502, 2});  // the fifth fathom's relay point: start point 6
    states.push_back({523, 1});
    ASSERT_TRUE(SetStates(options.dir, states));
    std::string error;
    ASSERT_TRUE(ParseReplayScript(GateScript(2), options.input, error)) << error;
    options.frames = 20000;

    Walker walk({{5, {33, 19}}});
    struct Seen {
        int arrivedFloor = 0, arrivedX = 0, arrivedY = 0;
        int64_t warpStart = -1, moved = -1, warpEnd = -1, doneFrame = -1;
    } seen;
    auto& [arrivedFloor, arrivedX, arrivedY, warpStart, moved, warpEnd, doneFrame] = seen;
    Shots shots;
    options.steer = [&](int64_t frame, const GameSession& s, int& pad) {
        if (arrivedFloor == 0 && s.dungeon->active && s.dungeon->floor != 0) {
            arrivedFloor = s.dungeon->floor;
            arrivedX = s.dungeon->x;
            arrivedY = s.dungeon->y;
        }
        const int id = RunningId(s);
        if (id == 523 && warpStart < 0) warpStart = frame;
        if (id == 523 && s.eventList->currentEvent->step == 20 && s.eventList->currentEvent->tick == 30)
            shots.push_back({frame, "warp_veil.png"});
        if (warpStart >= 0 && moved < 0 && s.dungeon->y == 18) moved = frame - 1;
        if (moved >= 0 && warpEnd < 0 && id != 523) warpEnd = frame - 1;
        pad = walk.Pad(frame, s);
        if (warpEnd >= 0) {
            if (doneFrame < 0) doneFrame = frame;
            return frame - doneFrame < 20;
        }
        return true;
    };
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    const std::string& s = result.stateJson;
    EXPECT_EQ(arrivedFloor, 5);
    EXPECT_EQ(arrivedX, 24);
    EXPECT_EQ(arrivedY, 31);
    ASSERT_GE(warpStart, 0) << s;
    // The veil rises for 40 frames, the party moves on the 41st, the veil falls for 40 more.
    EXPECT_EQ(moved - warpStart, 40);
    EXPECT_EQ(warpEnd - warpStart, 80);
    EXPECT_NE(s.find("\"floor\":5,\"x\":33,\"y\":18"), std::string::npos) << s;
    EXPECT_NE(s.find("\"523\":1"), std::string::npos) << "the warp stays armed: " << s;
    RetakeShots(options, shots, states, [&] {
        seen = Seen{};
        walk = Walker({{5, {33, 19}}});
    });
}

}  // namespace
