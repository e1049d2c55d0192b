// The table of floor 18's events (ids 1800..1899) and the rows of its recurring events; it includes
// the recurring families of floors 6 to 20.
#include "events/content/deep_scenes.h"
#include "events/content/templates.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1808, .skillPoints = 32000},
    {.id = 1809, .skillPoints = 30000},
    {.id = 1810, .item = 75},
    {.id = 1811, .item = 23},
    {.id = 1812, .item = 89},
    {.id = 1813, .item = 91},
    {.id = 1814, .item = 15},
    {.id = 1815, .item = 90},
};
constexpr StairsRow kStairs[] = {
    {.id = 1801},
    {.id = 1804},
};
constexpr RelayRow kRelays[] = {
    {.id = 1802, .marker = 1803, .startPoint = 16},
};
constexpr WarpRow kWarps[] = {
    {.id = 1805},
    {.id = 1806},
    {.id = 1807},
};
constexpr BattleRow kBattles[] = {
    {.id = 1817, .battleId = 47, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
};
// clang-format on

constexpr const FloorRows* kIncludes[] = {&kDeepStories, &kRecurringRows};

}  // namespace

// clang-format off
const FloorRows kFloorRows18 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .warps = kWarps, .battles = kBattles, .arrivals = kDeepArrivals18, .includes = kIncludes};
// clang-format on
