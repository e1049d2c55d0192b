// End to end: a new party walks floor 1 from its entry to the cell of the stairs down through the
// real frame loop, fighting whatever random battles the walk meets on the way. (The stairs' event
// itself is armed by the floor's story scenes.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "events/frame/event_catalogue.h"
#include "platform/platform.h"
#include "support/party_preset.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"
#include "support/world_walk.h"

namespace {

constexpr int kWalkLevel = 12;

TEST(WorldReplay, FloorOneEntryToTheStairsDownOnFoot) {
    static CDungeon map;
    ASSERT_TRUE(LoadGeneratedWallMap(map, 1));
    const EventCatalogueEntry* stairs = FindEventEntry(122);
    ASSERT_NE(stairs, nullptr);
    const WalkCell target{EventPosX(stairs->pos), EventPosY(stairs->pos)};
    const std::vector<int> walk = FindWalk(map, 1, {19, 19}, target);
    ASSERT_FALSE(walk.empty());

    ScopedGameDir scratch("walk");
    ReplayOptions options;
    options.seed = 3;
    options.dir = scratch.path() + "/game";
    ASSERT_TRUE(PrepareGameDirWithEventsDone(options.dir, {0, 6, 129, 110}));
    std::string error;
    ASSERT_TRUE(ParseReplayScript(GateScript(1), options.input, error)) << error;
    options.frames = 60000;

    // The cells of the walk, so that the next step follows from where the party stands (a press
    // made while the dungeon does not read input is simply made again).
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};
    std::vector<WalkCell> cells{{19, 19}};
    for (int dir : walk) cells.push_back({cells.back().first + dx[dir], cells.back().second + dy[dir]});
    size_t reached = 0;
    int64_t lastPress = 0, arrived = -1;
    bool raised = false;
    options.steer = [&](int64_t frame, const GameSession& s, int& pad) {
        // The walk is about the floor, not its fights: the party goes down trained far beyond the
        // new-game company, so that a whole walk of fights without rest cannot wear it down.
        if (!raised && s.dungeon->active) {
            RaiseFrontRow(*s.party, kWalkLevel);
            raised = true;
        }
        if (s.battle->active || !s.dungeon->active || s.dungeon->floor != 1) {
            if (frame % 8 == 0) pad = kPadDecide;  // every battle command: attack; messages on the way
            return true;
        }
        const WalkCell here{s.dungeon->x, s.dungeon->y};
        for (size_t i = reached; i < cells.size(); ++i)
            if (cells[i] == here) reached = i;
        if (reached + 1 == cells.size()) {
            if (arrived < 0) arrived = frame;
            return frame - arrived < 60;
        }
        if (cells[reached] == here && s.dungeon->state == 0 && frame - lastPress >= 12) {
            static const int kDirectionPad[4] = {kPadLeft, kPadDown, kPadRight, kPadUp};
            pad = kDirectionPad[walk[reached]];
            lastPress = frame;
        }
        return true;
    };
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    const std::string& s = result.stateJson;
    EXPECT_GE(arrived, 0) << "stopped after " << reached << " of " << walk.size() << " steps: " << s;
    EXPECT_NE(s.find("\"floor\":1,\"x\":" + std::to_string(target.first) +
                     ",\"y\":" + std::to_string(target.second)),
              std::string::npos)
        << s;
}

}  // namespace
