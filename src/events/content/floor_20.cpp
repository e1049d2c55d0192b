// The table of floor 20's events (ids 2000..2099) and the rows of its recurring events; it includes
// the recurring families of floors 6 to 20.
#include "events/content/deep_scenes.h"
#include "events/content/templates.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 2012, .item = 95},
    {.id = 2013, .skillPoints = 168000},
    {.id = 2014, .skillPoints = 124000},
    {.id = 2015, .item = 61},
    {.id = 2016, .item = 77},
    {.id = 2017, .item = 85},
    {.id = 2018, .skillPoints = 555555},
};
// The second stairs' id, 2050, stands apart from the other ids in this file, which end at 2040.
constexpr StairsRow kStairs[] = {
    {.id = 2001},
    {.id = 2050},
};
// Start point 17 follows floor 18's 16, as floor 19's file has no relay row.
constexpr RelayRow kRelays[] = {
    {.id = 2010, .marker = 2011, .startPoint = 17},
};
// One guardian id to a list, because a warp's guards are given as a list. The seal in a warp row
// has to match its list: 2004 and 2005 pair kFrost, 1905, with kDeepSeal1905.
constexpr int kTides[] = {1903}, kEmbers[] = {1904}, kFrost[] = {1905}, kStars[] = {1906};
// The circles on the way north to the throne, one guardian of the nineteenth fathom each.
const WarpRow kWarps[] = {
    {.id = 2002, .guards = kTides, .sealed = &kDeepSeal1903},
    {.id = 2003, .guards = kTides, .sealed = &kDeepSeal1903},
    {.id = 2004, .guards = kFrost, .sealed = &kDeepSeal1905},
    {.id = 2005, .guards = kFrost, .sealed = &kDeepSeal1905},
    {.id = 2006, .guards = kEmbers, .sealed = &kDeepSeal1904},
    {.id = 2007, .guards = kEmbers, .sealed = &kDeepSeal1904},
    {.id = 2008, .guards = kStars, .sealed = &kDeepSeal1906},
    {.id = 2009, .guards = kStars, .sealed = &kDeepSeal1906},
    {.id = 2038, .arms = 2039},
    {.id = 2039},
};
// Battle ids 48 to 52 fill the gap between floor 18's 47 and floor 19's 53. The needs list is the
// same on all three floors, so changing it touches each of them.
constexpr BattleRow kBattles[] = {
    {.id = 2032, .battleId = 48, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 2033, .battleId = 49, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 2034, .battleId = 50, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 2035, .battleId = 51, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 2036, .battleId = 52, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
};
// clang-format on
const GauntletRow kGauntlets[] = {
    {.id = 2037, .fights = kDeepFights2037, .flashStep = 1550, .arms = 2040},
    {.id = 2040, .fights = kDeepFights2040, .flashStep = 480, .arms = -1},
};

// The throne has a class of its own and no row data, so its id is paired with a maker and goes in
// through the own field.
constexpr EventMaker kThrone[] = {{2019, MakeOwn<CThroneEvent>}};
// The gauntlets reach the floor's table only through this entry. Their rows form a chain: 2037
// arms 2040, whose -1 names no further event.
constexpr RowFamily kLocal[] = {FamilyOf<CGauntletEvent>(kGauntlets)};
// Like floors 16 and 18, this floor takes in kDeepStories as well as the recurring rows; floors 17
// and 19 include the recurring rows alone.
constexpr const FloorRows* kIncludes[] = {&kDeepStories, &kRecurringRows};

}  // namespace

// clang-format off
const FloorRows kFloorRows20 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .warps = kWarps, .battles = kBattles, .arrivals = kDeepArrivals20, .own = kThrone, .families = kLocal, .includes = kIncludes};
// clang-format on
