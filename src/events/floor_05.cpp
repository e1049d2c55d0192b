// The factory hook of floor 5's events (ids 500..599): add one EVENT_CASE per class as it is written.
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/recurring_scenes.h"
#include "events/upper_story.h"

using namespace upper;

namespace {

// 518 is the one row here that pays skill points; the others name an item. chestY is 35 on this
// floor and 75 on floor 1, so rows copied between the two need it changed.
constexpr ChestRow kChests[] = {
    {.id = 518, .floor = 5, .x = 5, .y = 11, .skillPoints = 2000, .chestY = 35},
    {.id = 519, .floor = 5, .x = 3, .y = 25, .item = 48, .chestY = 35},
    {.id = 520, .floor = 5, .x = 29, .y = 1, .item = 43, .chestY = 35},
    {.id = 521, .floor = 5, .x = 33, .y = 43, .item = 58, .chestY = 35},
};

// A flight is two rows in two floor files, and each lands beside the other's cell, not on it: 513
// leads from (18, 33) to (4, 33) on floor 6, where 601 stands on (4, 32) and leads back to (17,
// 33). Moving one end means correcting the target in the partner's row.
constexpr StairsRow kStairs[] = {
    {.id = 501, .floor = 5, .x = 24, .y = 25, .toFloor = 4, .toX = 27, .toY = 9, .down = false},
    {.id = 513, .floor = 5, .x = 18, .y = 33, .toFloor = 6, .toX = 4, .toY = 33, .down = true},
    {.id = 514, .floor = 5, .x = 24, .y = 43, .toFloor = 6, .toX = 9, .toY = 44, .down = true},
    {.id = 526, .floor = 5, .x = 31, .y = 20, .toFloor = 6, .toX = 32, .toY = 6, .down = true},
};

// One relay uses up two event ids, its own and the marker's, so 503 must not be given to another
// row.
constexpr RelayRow kRelays[] = {
    {.id = 502, .marker = 503, .floor = 5, .x = 24, .y = 31, .startPoint = 6},
};

// Event ids are shared by all floors: 605 is a battle in floor 6's table, while 508 below is one
// of this floor's own.
constexpr int kGuardian605[] = {605};
constexpr int kGuardian508[] = {508};
// A warp row has no target floor, only a cell. 504 and 505 are the two directions of one passage,
// each landing on the other's cell, and so are 506 and 507; both rows of a pair carry the same
// guards and sealed scene, so change them together. 523 to 525 name no guards, and no row here
// leads back from them.
constexpr WarpRow kWarps[] = {
    {.id = 504,
     .floor = 5,
     .x = 24,
     .y = 34,
     .toX = 24,
     .toY = 36,
     .guards = kGuardian605,
     .sealed = &kSigilScene605},
    {.id = 505,
     .floor = 5,
     .x = 24,
     .y = 36,
     .toX = 24,
     .toY = 34,
     .guards = kGuardian605,
     .sealed = &kSigilScene605},
    {.id = 506,
     .floor = 5,
     .x = 16,
     .y = 31,
     .toX = 17,
     .toY = 32,
     .guards = kGuardian508,
     .sealed = &kSigilScene508},
    {.id = 507,
     .floor = 5,
     .x = 17,
     .y = 32,
     .toX = 16,
     .toY = 31,
     .guards = kGuardian508,
     .sealed = &kSigilScene508},
    {.id = 523, .floor = 5, .x = 33, .y = 19, .toX = 33, .toY = 18},
    {.id = 524, .floor = 5, .x = 32, .y = 17, .toX = 31, .toY = 17},
    {.id = 525, .floor = 5, .x = 30, .y = 18, .toX = 30, .toY = 19},
};

// 508 is also the id held in kGuardian508, so renumbering this battle means changing that array
// too. It shares kGuardianScene with floor 6's 605 and differs through its page overrides. 527 to
// 529 share one scene, star and list of needed battles, and are told apart by battle ids 57 to 59.
constexpr BattleRow kBattles[] = {
    {.id = 508,
     .floor = 5,
     .x = 45,
     .y = 47,
     .battleId = 14,
     .role = BattleRole::midBossA,
     .scene = &kGuardianScene,
     .pageOverrides = kGuardianPages508},
    {.id = 522,
     .floor = 5,
     .x = 35,
     .y = 11,
     .battleId = 24,
     .role = BattleRole::midBossA,
     .scene = &kButterflyScene},
    {.id = 527,
     .floor = 5,
     .x = 24,
     .y = 45,
     .battleId = 57,
     .role = BattleRole::midBossB,
     .scene = &kSymbolScene,
     .star = kSymbolStar,
     .starNeeds = kSymbolBattleIds},
    {.id = 528,
     .floor = 5,
     .x = 18,
     .y = 17,
     .battleId = 58,
     .role = BattleRole::midBossB,
     .scene = &kSymbolScene,
     .star = kSymbolStar,
     .starNeeds = kSymbolBattleIds},
    {.id = 529,
     .floor = 5,
     .x = 30,
     .y = 33,
     .battleId = 59,
     .role = BattleRole::midBossB,
     .scene = &kSymbolScene,
     .star = kSymbolStar,
     .starNeeds = kSymbolBattleIds},
};

// The fifth fathom's arrival: the cards in 1 and 2, then r0, r1, r2, r4.
constexpr GraphLoad kArrivalGraphs[] = {{.path = "img/Event_EV500_Graph1.png"},
                                        {.path = "img/Event_EV500_Graph2.png"},
                                        {.roster = 0},
                                        {.roster = 1},
                                        {.roster = 2},
                                        {.roster = 4}};
// Slots follow the load order above: the cards take 1 and 2, so roster 0, 1, 2 and 4 stand in 3,
// 4, 5 and 6. On page 50 the left slot 6 is therefore roster 4. The speaker changes on each page,
// so the tick is reset each time and the new pose slides in.
constexpr TalkPage kArrivalPages[] = {
    {10, 4, 0, kSpeakLeft, {"The fifth fathom. Listen...", "the water is singing."}, 20, false},
    {20, 4, 3, kSpeakRight, {"It's the current in the pipes."}, 30, false},
    {30, 4, 3, kSpeakLeft, {"Pipes? Then the Court pumped", "water down here on purpose."}, 40, false},
    {40, 4, 5, kSpeakRight, {"Or up. Whatever it moved,", "it's still moving."}, 50, false},
    {50, 6, 5, kSpeakLeft, {"Then let's find out where", "it all flows to."}, kFinish, false},
};

// lastGraph equals the number of entries in kArrivalGraphs, and the card numbers are slots in that
// same order; adding or moving a graph means adjusting these and the slots in the pages. firstPage
// must be a step that the page table holds.
constexpr ArrivalRow kArrivals[] = {
    {.id = 500,
     .floor = 5,
     .x = 24,
     .y = 26,
     .graphs = kArrivalGraphs,
     .lastGraph = 6,
     .cardA = 1,
     .cardB = 2,
     .pages = kArrivalPages,
     .firstPage = 10},
};

}  // namespace

const FloorRows kFloorRows05 = {.chests = kChests,
                                .stairs = kStairs,
                                .relays = kRelays,
                                .warps = kWarps,
                                .battles = kBattles,
                                .arrivals = kArrivals};

CEvent* CreateFloorEvent05(int id, CEventList* list) {
    // There is no switch here, so every id goes straight to the story factory. A class of this
    // floor's own needs its case tested before this call.
    return CreateStoryEvent(id, list);
}
