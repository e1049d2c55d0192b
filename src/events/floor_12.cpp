// The factory hook of floor 12's events (ids 1200..1299) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1233, .floor = 12, .x = 47, .y = 25, .item = 42},
    {.id = 1234, .floor = 12, .x = 23, .y = 38, .skillPoints = 10000},
    {.id = 1235, .floor = 12, .x = 11, .y = 24, .skillPoints = 10000},
    {.id = 1236, .floor = 12, .x = 17, .y = 25, .item = 61},
    {.id = 1237, .floor = 12, .x = 6, .y = 18, .item = 64},
    {.id = 1238, .floor = 12, .x = 6, .y = 5, .item = 50},
    {.id = 1239, .floor = 12, .x = 1, .y = 1, .item = 34},
    {.id = 1240, .floor = 12, .x = 18, .y = 3, .item = 65},
};
constexpr StairsRow kStairs[] = {
    {.id = 1203, .floor = 12, .x = 23, .y = 25, .toFloor = 11, .toX = 23, .toY = 24, .down = false},
    {.id = 1204, .floor = 12, .x = 44, .y = 47, .toFloor = 11, .toX = 45, .toY = 47, .down = false},
    {.id = 1205, .floor = 12, .x = 44, .y = 5, .toFloor = 11, .toX = 44, .toY = 6, .down = false},
    {.id = 1206, .floor = 12, .x = 49, .y = 48, .toFloor = 11, .toX = 49, .toY = 47, .down = false},
    {.id = 1207, .floor = 12, .x = 13, .y = 49, .toFloor = 11, .toX = 13, .toY = 49, .down = false},
    {.id = 1208, .floor = 12, .x = 32, .y = 30, .toFloor = 11, .toX = 32, .toY = 31, .down = false},
    {.id = 1226, .floor = 12, .x = 25, .y = 9, .toFloor = 13, .toX = 25, .toY = 11, .down = true},
};
constexpr RelayRow kRelays[] = {
    {.id = 1227, .marker = 1228, .floor = 12, .x = 32, .y = 45, .startPoint = 10},
};
constexpr BattleRow kBattles[] = {
    {.id = 1241, .floor = 12, .x = 26, .y = 12, .battleId = 62, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 1242, .floor = 12, .x = 24, .y = 12, .battleId = 63, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
};
// clang-format on

}  // namespace

const FloorRows kFloorRows12 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .battles = kBattles};

CEvent* CreateFloorEvent12(int id, CEventList* list) {
    switch (id) {
        default:
            return CreateTemplateEvent(id, list);
    }
}
