// End to end through the Sunken Streets: a company set down at floor 11's entrance plays down to the
// sixteenth fathom through the real frame loop. It steers by the game's own state: each time the
// party stands still it plans the way from where it is, with the colour and crystal flags as they
// are, so the colour gates of floors 11 and 12 and the crystal code of floor 13 are solved by
// walking onto switches, terminals, the fail-safe door and the teleporter. Every scene on the way
// is answered with decide; the encounter meter is held empty, so no random battle interrupts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "dungeon/event_list.h"
#include "events/content/event_catalogue.h"
#include "events/frame/event_scene.h"
#include "platform/platform.h"
#include "support/party_preset.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"
#include "support/world_route.h"

namespace {

constexpr int kRoadLevel = 70;

// The company's state at floor 11's entrance: the tenth fathom's arrival has armed the fathoms
// below as it does, the tenth fathom's terminal is released, the colours and crystals are as a new
// game has them.
void SetDownAtFloorEleven(const GameSession& s) {
    CEventList& list = *s.eventList;
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        const int f = e.id / 100;
        if (f >= 11 && f <= 15 && list.eventState[e.id] == EventState::off)
            list.eventState[e.id] = EventState::armed;
    }
    // Scenes the later stories arm, and relay markers: off until their time.
    for (int id : {1225, 1228, 1231, 1232, 1241, 1242, 1303, 1333, 1405, 1406, 1407, 1408, 1409, 1410, 1412,
                   1413, 1503, 1505, 1529})
        list.eventState[id] = EventState::off;
    list.eventState[1017] = EventState::done;
    RaiseFrontRow(*s.party, kRoadLevel);
    scene::ChangeFloor(list, {.floor = 11, .x = 26, .y = 25});
}

struct Goal {
    int floor;
    int x;
    int y;
    int doneId;  // the goal is met when this id is done (-1: when the party is on the floor)
};
constexpr Goal kGoals[] = {
    {11, 17, 30, 1121},                    // floor 11's terminal, behind the colour gates
    {12, 0, 33, 1222},                     // floor 12's two terminals
    {12, 4, 49, 1223},  {13, -1, -1, -1},  // through the fail-safe door and down
    {14, -1, -1, -1},                      // the crystal code
    {15, -1, -1, -1},   {16, -1, -1, -1},
};

TEST(WorldRoad, FloorElevenToSixteenSolvingTheColourAndCrystalPuzzles) {
    ScopedGameDir scratch("road");
    ReplayOptions options;
    options.seed = 5;
    options.dir = scratch.path() + "/game";
    ASSERT_TRUE(PrepareGameDirWithEventsDone(options.dir, {0, 6, 129, 110}));
    // Skills complete at once after their names: the road is about the maps, not the animations.
    std::string setting(16, '\0');
    ASSERT_TRUE(WriteTestFile(options.dir + "/setting", setting));
    std::string error;
    ASSERT_TRUE(ParseReplayScript(GateScript(1), options.input, error)) << error;
    options.frames = 150000;

    bool setDown = false;
    size_t goal = 0;
    std::vector<RouteSpot> plan;
    size_t at = 0;
    int64_t lastPress = 0;
    std::vector<std::string> log;
    options.steer = [&](int64_t frame, const GameSession& s, int& pad) {
        if (!setDown) {
            if (s.dungeon->active && s.dungeon->floor == 1) {
                SetDownAtFloorEleven(s);
                setDown = true;
            }
            return true;
        }
        // The road is about the maps: random battles are held off by keeping the meter empty.
        s.dungeon->encounterMeter = 0;
        const CEventList& list = *s.eventList;
        while (goal < std::size(kGoals) &&
               (kGoals[goal].doneId >= 0 ? list.eventState[kGoals[goal].doneId] == EventState::done
                                         : s.dungeon->floor == kGoals[goal].floor)) {
            ++goal;
            plan.clear();
        }
        if (goal == std::size(kGoals)) return false;
        if (s.battle->active || !s.dungeon->active || s.dungeon->state != 0) {
            if (frame % 8 == 0) pad = kPadDecide;  // every command attacks, every prompt says yes
            return true;
        }
        const RouteSpot here{s.dungeon->floor, s.dungeon->x, s.dungeon->y, RouteFlags(list)};
        if (at >= plan.size() || !(plan[at] == here)) {
            plan = PlanRoute(list, here, kGoals[goal].floor, kGoals[goal].x, kGoals[goal].y);
            at = 0;
            log.push_back("plan from floor " + std::to_string(here.floor) + " (" + std::to_string(here.x) +
                          ", " + std::to_string(here.y) + ") flags " + std::to_string(here.flags) + ": " +
                          std::to_string(plan.size()) + " spots");
            if (plan.size() < 2) return false;
        }
        if (frame - lastPress >= 12 && at + 1 < plan.size()) {
            static const int kDirectionPad[4] = {kPadLeft, kPadDown, kPadRight, kPadUp};
            pad = kDirectionPad[plan[at + 1].via];
            lastPress = frame;
            ++at;
        }
        return true;
    };
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    std::string trail;
    for (const std::string& l : log) trail += l + "\n";
    EXPECT_EQ(goal, std::size(kGoals)) << "stopped before goal " << goal << "\n" << trail << result.stateJson;
    EXPECT_NE(result.stateJson.find("\"floor\":16"), std::string::npos) << result.stateJson;
}

}  // namespace
