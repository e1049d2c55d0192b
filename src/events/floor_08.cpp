// The factory hook of floor 8's events (ids 800..899) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 812, .floor = 8, .x = 49, .y = 0, .item = 51},
    {.id = 813, .floor = 8, .x = 17, .y = 17, .item = 41},
    {.id = 814, .floor = 8, .x = 35, .y = 48, .item = 44},
};
constexpr StairsRow kStairs[] = {
    {.id = 801, .floor = 8, .x = 24, .y = 0, .toFloor = 7, .toX = 24, .toY = 1, .down = false},
    {.id = 802, .floor = 8, .x = 41, .y = 31, .toFloor = 9, .toX = 26, .toY = 12, .down = true},
};
constexpr BattleRow kBattles[] = {
    {.id = 803, .floor = 8, .x = 0, .y = 47, .battleId = 17, .role = BattleRole::midBossA, .scene = &kGhostScene, .pageOverrides = kGhostAfter803, .partyLeave = false},
    {.id = 804, .floor = 8, .x = 29, .y = 31, .battleId = 17, .role = BattleRole::midBossA, .scene = &kGhostScene, .pageOverrides = kGhostAfter804, .partyLeave = false},
    {.id = 805, .floor = 8, .x = 6, .y = 22, .battleId = 17, .role = BattleRole::midBossA, .scene = &kGhostScene, .pageOverrides = kGhostAfter805, .partyLeave = false},
    {.id = 806, .floor = 8, .x = 18, .y = 32, .battleId = 17, .role = BattleRole::midBossA, .scene = &kGhostScene, .pageOverrides = kGhostAfter806, .partyLeave = false},
    {.id = 815, .floor = 8, .x = 32, .y = 5, .battleId = 24, .role = BattleRole::midBossA, .scene = &kButterflyScene},
    {.id = 816, .floor = 8, .x = 43, .y = 39, .battleId = 60, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
};
// clang-format on

}  // namespace

const FloorRows kFloorRows08 = {.chests = kChests, .stairs = kStairs, .battles = kBattles};

CEvent* CreateFloorEvent08(int id, CEventList* list) {
    switch (id) {
        default:
            return CreateTemplateEvent(id, list);
    }
}
