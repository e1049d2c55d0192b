// The factory hook of floor 14's events (ids 1400..1499) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1414, .floor = 14, .x = 17, .y = 38, .item = 40},
    {.id = 1415, .floor = 14, .x = 29, .y = 29, .skillPoints = 20000},
    {.id = 1416, .floor = 14, .x = 2, .y = 26, .item = 43},
    {.id = 1417, .floor = 14, .x = 23, .y = 20, .skillPoints = 20000},
    {.id = 1418, .floor = 14, .x = 38, .y = 5, .item = 83},
    {.id = 1419, .floor = 14, .x = 2, .y = 2, .item = 82},
};
constexpr StairsRow kStairs[] = {
    {.id = 1401, .floor = 14, .x = 26, .y = 10, .toFloor = 13, .toX = 25, .toY = 4, .down = false},
    {.id = 1402, .floor = 14, .x = 42, .y = 45, .toFloor = 15, .toX = 42, .toY = 46, .down = true},
};
constexpr RelayRow kRelays[] = {
    {.id = 1404, .marker = 1405, .floor = 14, .x = 26, .y = 11, .startPoint = 12},
};
constexpr BattleRow kBattles[] = {
    {.id = 1420, .floor = 14, .x = 2, .y = 5, .battleId = 37, .role = BattleRole::midBossA, .scene = &kGuardianScene, .pageOverrides = kGuardianCircles15},
    {.id = 1421, .floor = 14, .x = 47, .y = 26, .battleId = 38, .role = BattleRole::midBossA, .scene = &kGuardianScene, .pageOverrides = kGuardianCircles15},
};
// clang-format on

}  // namespace

const FloorRows kFloorRows14 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .battles = kBattles};

CEvent* CreateFloorEvent14(int id, CEventList* list) {
    switch (id) {
        default:
            return CreateTemplateEvent(id, list);
    }
}
