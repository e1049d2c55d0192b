#include "support/road_sunken_streets.h"

#include <gtest/gtest.h>

#include <iterator>

#include "app/shell/game.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "events/frame/event_scene.h"
#include "platform/platform.h"
#include "support/party_preset.h"

namespace {

constexpr int kRoadLevel = 70;
constexpr int kFirstFathomGate = 1;

struct Goal {
    int floor;
    int x;
    int y;
    int doneId;  // the goal is met when this id is done (-1: when the party is on the floor)
};
// clang-format off
constexpr Goal kGoals[] = {
    {11, 17, 30, 1121},  // floor 11's terminal, behind the colour gates
    {12, 0, 33, 1222},   // floor 12's two terminals
    {12, 4, 49, 1223},
    {13, -1, -1, -1},    // through the fail-safe door and down
    {14, -1, -1, -1},    // the crystal code
    {15, -1, -1, -1},
    {16, -1, -1, -1},
    {16, 22, 25, 1602},  // the sixteenth fathom's relay
};
// clang-format on

bool GoalMet(const Goal& g, const GameSession& s) {
    return g.doneId >= 0 ? s.eventList->eventState[g.doneId] == EventState::done
                         : s.dungeon->floor == g.floor;
}

}  // namespace

void SetSunkenStreetsStart(CEventList& list) {
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        const int f = e.id / 100;
        if (((f >= 11 && f <= 15) || (e.id >= 1600 && e.id <= 1602)) &&
            list.eventState[e.id] == EventState::off)
            list.eventState[e.id] = EventState::armed;
    }
    // Scenes the later stories arm, and relay markers: off until their time.
    for (int id : {1225, 1228, 1231, 1232, 1241, 1242, 1303, 1333, 1405, 1406, 1407, 1408, 1409, 1410, 1412,
                   1413, 1503, 1505, 1529})
        list.eventState[id] = EventState::off;
    list.eventState[1017] = EventState::done;
}

bool SunkenStreetsRoad::Done() const {
    return goal == std::size(kGoals);
}

std::string SunkenStreetsRoad::Trail() const {
    std::string trail = lost + "\nstopped before goal " + std::to_string(goal) + "\n";
    for (const std::string& l : log) trail += l + "\n";
    return trail;
}

bool SunkenStreetsRoad::Steer(int64_t frame, const GameSession& s, int& pad) {
    if (!setDown_) {
        if (s.dungeon->active && s.dungeon->floor == 1) {
            if (startStates) startStates(*s.eventList);
            RaiseFrontRow(*s.party, kRoadLevel);
            scene::ChangeFloor(*s.eventList, {.floor = 11, .x = 26, .y = 25});
            setDown_ = true;
        } else if (s.town->active) {
            pad = GatePad(frame, s, kFirstFathomGate);
        }
        return true;
    }
    // The road is about the maps: random battles are held off by keeping the meter empty.
    s.dungeon->encounterMeter = 0;
    const CEventList& list = *s.eventList;
    while (goal < std::size(kGoals) && GoalMet(kGoals[goal], s)) {
        ++goal;
        plan_.clear();
    }
    if (Done()) {
        floorAtEnd = s.dungeon->floor;
        return false;
    }
    if (s.battle->active || !s.dungeon->active || s.dungeon->state != 0) {
        if (frame % 8 == 0) pad = kPadDecide;  // every command attacks, every prompt says yes
        return true;
    }
    const RouteSpot here{s.dungeon->floor, s.dungeon->x, s.dungeon->y, RouteFlags(list)};
    if (at_ >= plan_.size() || !(plan_[at_] == here)) {
        plan_ = PlanRoute(list, here, kGoals[goal].floor, kGoals[goal].x, kGoals[goal].y);
        at_ = 0;
        log.push_back("plan from floor " + std::to_string(here.floor) + " (" + std::to_string(here.x) + ", " +
                      std::to_string(here.y) + ") flags " + std::to_string(here.flags) + ": " +
                      std::to_string(plan_.size()) + " spots");
        if (plan_.size() < 2) {
            lost = "no route to goal " + std::to_string(goal);
            return false;
        }
    }
    if (frame - lastPress_ >= 12 && at_ + 1 < plan_.size()) {
        static const int kDirectionPad[4] = {kPadLeft, kPadDown, kPadRight, kPadUp};
        pad = kDirectionPad[plan_[at_ + 1].via];
        lastPress_ = frame;
        ++at_;
    }
    return true;
}

void ExpectSunkenStreetsRoad(const SunkenStreetsRoad& run, const BandResult& result) {
    EXPECT_TRUE(result.roadDone) << run.Trail() << result.replay.stateJson;
    EXPECT_EQ(run.goal, std::size(kGoals)) << run.Trail();
    EXPECT_EQ(run.floorAtEnd, 16);
}
