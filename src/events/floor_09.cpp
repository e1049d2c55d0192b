// The factory hook of floor 9's events (ids 900..999) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 909, .floor = 9, .x = 41, .y = 5, .item = 64},
    {.id = 910, .floor = 9, .x = 31, .y = 21, .item = 51},
    {.id = 911, .floor = 9, .x = 21, .y = 8, .item = 67},
    {.id = 912, .floor = 9, .x = 16, .y = 15, .item = 45},
    {.id = 913, .floor = 9, .x = 47, .y = 19, .skillPoints = 3600},
    {.id = 914, .floor = 9, .x = 13, .y = 26, .skillPoints = 4000},
};
constexpr StairsRow kStairs[] = {
    {.id = 901, .floor = 9, .x = 25, .y = 12, .toFloor = 8, .toX = 42, .toY = 31, .down = false},
    {.id = 915, .floor = 9, .x = 24, .y = 11, .toFloor = 10, .toX = 23, .toY = 26, .down = true},
};
constexpr RelayRow kRelays[] = {
    {.id = 902, .marker = 903, .floor = 9, .x = 27, .y = 12, .startPoint = 8},
    {.id = 904, .marker = 905, .floor = 9, .x = 18, .y = 11, .startPoint = 9},
};
constexpr WarpRow kWarps[] = {
    {.id = 921, .floor = 9, .x = 24, .y = 16, .toX = 24, .toY = 15, .arms = 922},
    {.id = 922, .floor = 9, .x = 24, .y = 15, .toX = 24, .toY = 16},
};
constexpr BattleRow kBattles[] = {
    {.id = 916, .floor = 9, .x = 45, .y = 24, .battleId = 24, .role = BattleRole::midBossA, .scene = &kButterflyScene},
};
// clang-format on

}  // namespace

const FloorRows kFloorRows09 = {
    .chests = kChests, .stairs = kStairs, .relays = kRelays, .warps = kWarps, .battles = kBattles};

CEvent* CreateFloorEvent09(int id, CEventList* list) {
    switch (id) {
        default:
            return CreateTemplateEvent(id, list);
    }
}
