// The factory hook of floor 18's events (ids 1800..1899) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/deep_scenes.h"
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1808, .floor = 18, .x = 11, .y = 17, .skillPoints = 32000},
    {.id = 1809, .floor = 18, .x = 47, .y = 33, .skillPoints = 30000},
    {.id = 1810, .floor = 18, .x = 9, .y = 2, .item = 75},
    {.id = 1811, .floor = 18, .x = 32, .y = 11, .item = 23},
    {.id = 1812, .floor = 18, .x = 47, .y = 24, .item = 89},
    {.id = 1813, .floor = 18, .x = 12, .y = 40, .item = 91},
    {.id = 1814, .floor = 18, .x = 1, .y = 48, .item = 15},
    {.id = 1815, .floor = 18, .x = 19, .y = 47, .item = 90},
};
constexpr StairsRow kStairs[] = {
    {.id = 1801, .floor = 18, .x = 25, .y = 5, .toFloor = 17, .toX = 25, .toY = 4, .down = false},
    {.id = 1804, .floor = 18, .x = 24, .y = 48, .toFloor = 19, .toX = 24, .toY = 47, .down = true},
};
constexpr RelayRow kRelays[] = {
    {.id = 1802, .marker = 1803, .floor = 18, .x = 24, .y = 43, .startPoint = 16},
};
constexpr WarpRow kWarps[] = {
    {.id = 1805, .floor = 18, .x = 30, .y = 16, .toX = 25, .toY = 0},
    {.id = 1806, .floor = 18, .x = 40, .y = 26, .toX = 14, .toY = 22},
    {.id = 1807, .floor = 18, .x = 1, .y = 45, .toX = 14, .toY = 22},
};
constexpr BattleRow kBattles[] = {
    {.id = 1817, .floor = 18, .x = 23, .y = 3, .battleId = 47, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
};
// clang-format on

}  // namespace

const FloorRows kFloorRows18 = {.chests = kChests,
                                .stairs = kStairs,
                                .relays = kRelays,
                                .warps = kWarps,
                                .battles = kBattles,
                                .arrivals = kDeepArrivals18};

CEvent* CreateFloorEvent18(int id, CEventList* list) {
    if (id == 1816) return CreateStoryEvent(DeepStoryRows(), id, list);
    return CreateTemplateEvent(id, list);
}
