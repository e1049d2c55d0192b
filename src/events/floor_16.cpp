// The factory hook of floor 16's events (ids 1600..1699) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/deep_scenes.h"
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
constexpr int kSigilOfFifteen[] = {1527};
const WarpRow kWarps[] = {
    {.id = 1625, .floor = 16, .x = 13, .y = 47, .toX = 14, .toY = 47, .guards = kSigilOfFifteen, .sealed = &kDeepSeal1527},
    {.id = 1626, .floor = 16, .x = 14, .y = 47, .toX = 13, .toY = 47, .guards = kSigilOfFifteen, .sealed = &kDeepSeal1527},
    {.id = 1627, .floor = 16, .x = 49, .y = 45, .toX = 49, .toY = 46, .guards = kSigilOfFifteen, .sealed = &kDeepSeal1527},
    {.id = 1628, .floor = 16, .x = 49, .y = 46, .toX = 49, .toY = 45, .guards = kSigilOfFifteen, .sealed = &kDeepSeal1527},
    {.id = 1629, .floor = 16, .x = 28, .y = 2, .toX = 28, .toY = 3, .guards = kSigilOfFifteen, .sealed = &kDeepSeal1527},
    {.id = 1630, .floor = 16, .x = 28, .y = 3, .toX = 28, .toY = 2, .guards = kSigilOfFifteen, .sealed = &kDeepSeal1527},
};
// The four wards near the middle turn the party back until their orbs are put out.
constexpr PushbackRow kOrbWards[] = {
    {.id = 1604, .flag = -1, .wanted = 0}, {.id = 1605, .flag = -1, .wanted = 0},
    {.id = 1606, .flag = -1, .wanted = 0}, {.id = 1607, .flag = -1, .wanted = 0},
};
constexpr OrbRow kOrbs[] = {
    {.id = 1608, .lifts = 1604}, {.id = 1609, .lifts = 1605}, {.id = 1610, .lifts = 1606}, {.id = 1611, .lifts = 1607},
};
// clang-format on

}  // namespace

const FloorRows kFloorRows16 = {
    .chests = kChests, .stairs = kStairs, .relays = kRelays, .warps = kWarps, .arrivals = kDeepArrivals16};

CEvent* CreateFloorEvent16(int id, CEventList* list) {
    if (id >= 1604 && id <= 1607) return new CPushbackEvent(list, kOrbWards[id - 1604]);
    if (id >= 1608 && id <= 1611) return new COrbDialogueEvent(list, kOrbs[id - 1608]);
    if (id == 1612) return CreateStoryEvent(DeepStoryRows(), id, list);
    return CreateTemplateEvent(id, list);
}
