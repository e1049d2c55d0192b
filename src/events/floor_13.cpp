// The factory hook of floor 13's events (ids 1300..1399) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1334, .floor = 13, .x = 11, .y = 46, .item = 44},
    {.id = 1335, .floor = 13, .x = 6, .y = 34, .item = 23},
    {.id = 1336, .floor = 13, .x = 5, .y = 33, .item = 15},
    {.id = 1337, .floor = 13, .x = 4, .y = 32, .item = 7},
    {.id = 1338, .floor = 13, .x = 3, .y = 31, .item = 3},
    {.id = 1339, .floor = 13, .x = 44, .y = 34, .item = 81},
    {.id = 1340, .floor = 13, .x = 43, .y = 26, .skillPoints = 10000},
    {.id = 1341, .floor = 13, .x = 34, .y = 21, .skillPoints = 15000},
    {.id = 1342, .floor = 13, .x = 7, .y = 14, .item = 6},
    {.id = 1343, .floor = 13, .x = 7, .y = 10, .item = 80},
    {.id = 1344, .floor = 13, .x = 3, .y = 4, .item = 77},
    {.id = 1345, .floor = 13, .x = 22, .y = 11, .item = 45},
    {.id = 1346, .floor = 13, .x = 47, .y = 4, .item = 78},
    {.id = 1347, .floor = 13, .x = 44, .y = 11, .item = 79},
};
constexpr StairsRow kStairs[] = {
    {.id = 1301, .floor = 13, .x = 25, .y = 10, .toFloor = 12, .toX = 25, .toY = 10, .down = false},
    {.id = 1332, .floor = 13, .x = 25, .y = 3, .toFloor = 14, .toX = 26, .toY = 9, .down = true},
};
constexpr RelayRow kRelays[] = {
    {.id = 1302, .marker = 1303, .floor = 13, .x = 25, .y = 19, .startPoint = 11},
};
constexpr WarpRow kWarps[] = {
    {.id = 1319, .floor = 13, .x = 25, .y = 41, .toX = 25, .toY = 26},
};
// clang-format on

}  // namespace

const FloorRows kFloorRows13 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .warps = kWarps};

CEvent* CreateFloorEvent13(int id, CEventList* list) {
    switch (id) {
        default:
            return CreateTemplateEvent(id, list);
    }
}
