// The factory hook of floor 6's events (ids 600..699) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 608, .floor = 6, .x = 5, .y = 3, .item = 9},
    {.id = 609, .floor = 6, .x = 7, .y = 11, .item = 59},
    {.id = 610, .floor = 6, .x = 22, .y = 22, .skillPoints = 2400},
    {.id = 611, .floor = 6, .x = 43, .y = 21, .item = 62},
    {.id = 612, .floor = 6, .x = 35, .y = 33, .skillPoints = 3000},
    {.id = 613, .floor = 6, .x = 48, .y = 29, .item = 26},
};
constexpr StairsRow kStairs[] = {
    {.id = 601, .floor = 6, .x = 4, .y = 32, .toFloor = 5, .toX = 17, .toY = 33, .down = false},
    {.id = 602, .floor = 6, .x = 9, .y = 43, .toFloor = 5, .toX = 24, .toY = 44, .down = false},
    {.id = 606, .floor = 6, .x = 48, .y = 9, .toFloor = 7, .toX = 28, .toY = 14, .down = true},
    {.id = 616, .floor = 6, .x = 32, .y = 7, .toFloor = 5, .toX = 31, .toY = 19, .down = false},
};
constexpr BattleRow kBattles[] = {
    {.id = 605, .floor = 6, .x = 15, .y = 10, .battleId = 15, .role = BattleRole::midBossA, .scene = &kGuardianScene, .pageOverrides = kGuardianCircles5},
    {.id = 614, .floor = 6, .x = 24, .y = 7, .battleId = 24, .role = BattleRole::midBossA, .scene = &kButterflyScene},
};
// clang-format on

}  // namespace

const FloorRows kFloorRows06 = {.chests = kChests, .stairs = kStairs, .battles = kBattles};

CEvent* CreateFloorEvent06(int id, CEventList* list) {
    switch (id) {
        default:
            return CreateTemplateEvent(id, list);
    }
}
