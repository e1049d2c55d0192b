// The factory hook of floor 10's events (ids 1000..1099) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1022, .floor = 10, .x = 15, .y = 49, .item = 74},
    {.id = 1023, .floor = 10, .x = 16, .y = 44, .item = 2},
    {.id = 1024, .floor = 10, .x = 32, .y = 43, .skillPoints = 12000},
    {.id = 1025, .floor = 10, .x = 46, .y = 49, .item = 22},
    {.id = 1026, .floor = 10, .x = 49, .y = 39, .item = 14},
    {.id = 1027, .floor = 10, .x = 48, .y = 37, .item = 73},
    {.id = 1028, .floor = 10, .x = 39, .y = 31, .item = 18},
    {.id = 1029, .floor = 10, .x = 32, .y = 12, .item = 46},
    {.id = 1030, .floor = 10, .x = 9, .y = 35, .item = 47},
    {.id = 1031, .floor = 10, .x = 17, .y = 37, .skillPoints = 6000},
    {.id = 1032, .floor = 10, .x = 10, .y = 20, .skillPoints = 7200},
    {.id = 1033, .floor = 10, .x = 25, .y = 20, .item = 14},
    {.id = 1034, .floor = 10, .x = 18, .y = 33, .item = 26},
    {.id = 1035, .floor = 10, .x = 22, .y = 31, .item = 53},
};
// Five of the six ways down carry raiseDeepestTo = 11; 1009 leaves it at the default, as does the
// way up, 1001. Targets are checked against the partner row, not against this row's own cell: 1005
// stands on (32, 36) and lands on (32, 36), which is still beside its return stairs, because 1111
// stands on (32, 37) of floor 11.
constexpr StairsRow kStairs[] = {
    {.id = 1001, .floor = 10, .x = 23, .y = 25, .toFloor = 9, .toX = 23, .toY = 11, .down = false},
    {.id = 1002, .floor = 10, .x = 26, .y = 24, .toFloor = 11, .toX = 26, .toY = 25, .down = true, .raiseDeepestTo = 11},
    {.id = 1003, .floor = 10, .x = 17, .y = 40, .toFloor = 11, .toX = 17, .toY = 41, .down = true, .raiseDeepestTo = 11},
    {.id = 1004, .floor = 10, .x = 0, .y = 49, .toFloor = 11, .toX = 1, .toY = 49, .down = true, .raiseDeepestTo = 11},
    {.id = 1005, .floor = 10, .x = 32, .y = 36, .toFloor = 11, .toX = 32, .toY = 36, .down = true, .raiseDeepestTo = 11},
    {.id = 1006, .floor = 10, .x = 29, .y = 20, .toFloor = 11, .toX = 29, .toY = 19, .down = true, .raiseDeepestTo = 11},
    {.id = 1009, .floor = 10, .x = 35, .y = 22, .toFloor = 11, .toX = 34, .toY = 24, .down = true},
};
// 1036 continues the run of symbol battles: 57 to 59 on floor 5, 60 on floor 8 and 61 here. They
// share kSymbolScene and the needed list kSymbolBattleIds, so an edit to either reaches all three
// floors.
constexpr BattleRow kBattles[] = {
    {.id = 1020, .floor = 10, .x = 37, .y = 21, .battleId = 24, .role = BattleRole::midBossA, .scene = &kButterflyScene},
    {.id = 1036, .floor = 10, .x = 22, .y = 28, .battleId = 61, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
};
// clang-format on

}  // namespace

const FloorRows kFloorRows10 = {.chests = kChests, .stairs = kStairs, .battles = kBattles};

CEvent* CreateFloorEvent10(int id, CEventList* list) {
    switch (id) {
        default:
            // Chests, stairs and battles of this floor are all built through this call, since none
            // of their ids has a case here.
            return CreateTemplateEvent(id, list);
    }
}
