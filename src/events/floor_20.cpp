// The factory hook of floor 20's events (ids 2000..2099) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/deep_scenes.h"
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 2012, .floor = 20, .x = 28, .y = 36, .item = 95},
    {.id = 2013, .floor = 20, .x = 20, .y = 35, .skillPoints = 168000},
    {.id = 2014, .floor = 20, .x = 5, .y = 18, .skillPoints = 124000},
    {.id = 2015, .floor = 20, .x = 18, .y = 15, .item = 61},
    {.id = 2016, .floor = 20, .x = 43, .y = 23, .item = 77},
    {.id = 2017, .floor = 20, .x = 36, .y = 41, .item = 85},
    {.id = 2018, .floor = 20, .x = 47, .y = 39, .skillPoints = 555555},
};
// Stairs 1902 of floor 19 land at (24, 38), one tile north of 2001, while 2001 leads up to (24,
// 40), one tile south of 1902.
constexpr StairsRow kStairs[] = {
    {.id = 2001, .floor = 20, .x = 24, .y = 39, .toFloor = 19, .toX = 24, .toY = 40, .down = false},
    {.id = 2050, .floor = 20, .x = 25, .y = 7, .toFloor = 21, .toX = 24, .toY = 4, .down = true},
};
// Start point 17 follows 16 on floor 18, as floor 19 has no relay.
constexpr RelayRow kRelays[] = {
    {.id = 2010, .marker = 2011, .floor = 20, .x = 24, .y = 10, .startPoint = 17},
};
// Each circle pair needs one guardian, not the whole set. Going north the pairs ask for 1903,
// 1905, 1904 and 1906, not in id order, so guards and sealed must be changed together or the scene
// would name the wrong seal.
constexpr int kTides[] = {1903}, kEmbers[] = {1904}, kFrost[] = {1905}, kStars[] = {1906};
// The circles on the way north to the throne, one guardian of the nineteenth fathom each.
const WarpRow kWarps[] = {
    {.id = 2002, .floor = 20, .x = 24, .y = 34, .toX = 24, .toY = 33, .guards = kTides, .sealed = &kDeepSeal1903},
    {.id = 2003, .floor = 20, .x = 24, .y = 33, .toX = 24, .toY = 34, .guards = kTides, .sealed = &kDeepSeal1903},
    {.id = 2004, .floor = 20, .x = 24, .y = 32, .toX = 24, .toY = 31, .guards = kFrost, .sealed = &kDeepSeal1905},
    {.id = 2005, .floor = 20, .x = 24, .y = 31, .toX = 24, .toY = 32, .guards = kFrost, .sealed = &kDeepSeal1905},
    {.id = 2006, .floor = 20, .x = 24, .y = 30, .toX = 24, .toY = 29, .guards = kEmbers, .sealed = &kDeepSeal1904},
    {.id = 2007, .floor = 20, .x = 24, .y = 29, .toX = 24, .toY = 30, .guards = kEmbers, .sealed = &kDeepSeal1904},
    {.id = 2008, .floor = 20, .x = 24, .y = 28, .toX = 24, .toY = 27, .guards = kStars, .sealed = &kDeepSeal1906},
    {.id = 2009, .floor = 20, .x = 24, .y = 27, .toX = 24, .toY = 28, .guards = kStars, .sealed = &kDeepSeal1906},
    {.id = 2038, .floor = 20, .x = 45, .y = 32, .toX = 24, .toY = 42, .arms = 2039},
    {.id = 2039, .floor = 20, .x = 24, .y = 42, .toX = 45, .toY = 32},
};
// The five rows share kSymbolBattleIds with floors 12, 18 and 19, so a change to that list reaches
// the symbol battles of all four floors.
constexpr BattleRow kBattles[] = {
    {.id = 2032, .floor = 20, .x = 39, .y = 18, .battleId = 48, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 2033, .floor = 20, .x = 47, .y = 18, .battleId = 49, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 2034, .floor = 20, .x = 44, .y = 38, .battleId = 50, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 2035, .floor = 20, .x = 28, .y = 39, .battleId = 51, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 2036, .floor = 20, .x = 20, .y = 39, .battleId = 52, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
};
// clang-format on
const GauntletRow kGauntlets[] = {
    {.id = 2037, .fights = kDeepFights2037, .flashStep = 1550, .arms = 2040},
    {.id = 2040, .fights = kDeepFights2040, .flashStep = 480, .arms = -1},
};

}  // namespace

// The gauntlets have no member here; only the factory below reaches them.
const FloorRows kFloorRows20 = {.chests = kChests,
                                .stairs = kStairs,
                                .relays = kRelays,
                                .warps = kWarps,
                                .battles = kBattles,
                                .arrivals = kDeepArrivals20};

// The range and the cases do not overlap, so their order does not matter. Ids between them, such
// as 2041, fall to the template.
CEvent* CreateFloorEvent20(int id, CEventList* list) {
    // These ids share the story rows used for 1612 on floor 16 and 1816 on floor 18.
    if (id >= 2042 && id <= 2045) return CreateStoryEvent(DeepStoryRows(), id, list);
    switch (id) {
        // The throne has no row, so it is given its id directly.
        case 2019:
            return new CThroneEvent(list, id);
        // Rows are picked by position, so the order of kGauntlets must match these cases. 2037
        // arms 2040, whose own arms of -1 names no further event. The table has static storage, so
        // an event may safely hold on to its row.
        case 2037:
            return new CGauntletEvent(list, kGauntlets[0]);
        case 2040:
            return new CGauntletEvent(list, kGauntlets[1]);
        // Chests, stairs, relays, circles and symbol battles have no case above and are left to
        // the template factory.
        default:
            return CreateTemplateEvent(id, list);
    }
}
