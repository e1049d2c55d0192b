// The factory hook of floor 16's events (ids 1600..1699) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1614, .floor = 16, .x = 0, .y = 47, .item = 88},
    {.id = 1615, .floor = 16, .x = 17, .y = 41, .item = 74},
    {.id = 1616, .floor = 16, .x = 49, .y = 47, .item = 86},
    {.id = 1617, .floor = 16, .x = 42, .y = 38, .item = 19},
    {.id = 1618, .floor = 16, .x = 34, .y = 35, .item = 35},
    {.id = 1619, .floor = 16, .x = 8, .y = 21, .skillPoints = 24000},
    {.id = 1620, .floor = 16, .x = 43, .y = 17, .skillPoints = 28000},
    {.id = 1621, .floor = 16, .x = 47, .y = 13, .item = 82},
    {.id = 1622, .floor = 16, .x = 28, .y = 6, .item = 11},
    {.id = 1623, .floor = 16, .x = 26, .y = 4, .item = 50},
    {.id = 1624, .floor = 16, .x = 15, .y = 4, .item = 84},
};
constexpr StairsRow kStairs[] = {
    {.id = 1601, .floor = 16, .x = 23, .y = 20, .toFloor = 15, .toX = 23, .toY = 21, .down = false},
    {.id = 1613, .floor = 16, .x = 26, .y = 20, .toFloor = 17, .toX = 25, .toY = 25, .down = true},
};
constexpr RelayRow kRelays[] = {
    {.id = 1602, .marker = 1603, .floor = 16, .x = 22, .y = 25, .startPoint = 14},
};
// clang-format on

}  // namespace

const FloorRows kFloorRows16 = {.chests = kChests, .stairs = kStairs, .relays = kRelays};

CEvent* CreateFloorEvent16(int id, CEventList* list) {
    switch (id) {
        default:
            return CreateTemplateEvent(id, list);
    }
}
