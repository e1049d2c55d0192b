// The table of floor 2's events (ids 200..299).
#include "events/content/recruit_scenes.h"
#include "events/content/recurring_scenes.h"
#include "events/content/upper_story.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"

using namespace upper;

namespace {

// Event 218 gives 600 skill points and so names no item. The chestY value is set per row: 35 for
// event 216, 75 for the others.
constexpr ChestRow kChests[] = {
    {.id = 216, .item = 38, .chestY = 35},
    {.id = 217, .item = 37, .chestY = 75},
    {.id = 218, .skillPoints = 600, .chestY = 75},
    {.id = 219, .item = 55, .chestY = 75},
};

constexpr StairsRow kStairs[] = {
    {.id = 201},
    {.id = 222},
};

// The marker is an event id of its own, here the one right after the relay's, so 204 must stay
// free of other rows.
constexpr RelayRow kRelays[] = {
    {.id = 203, .marker = 204, .startPoint = 2},
};

// Both rows reuse a scene shared with other floors and replace some of its pages through
// pageOverrides. Wording meant for this floor alone belongs in those overrides, since a change to
// the scene itself would also reach floor 1.
constexpr BattleRow kBattles[] = {
    {.id = 224, .battleId = 12, .role = BattleRole::midBossA, .scene = &kWaspNestScene, .pageOverrides = kWaspOwn224, .partyLeave = false},
    {.id = 227,
     .battleId = 24,
     .role = BattleRole::midBossA,
     .scene = &kButterflyScene,
     .pageOverrides = kButterflyLastPage227},
};

// The second fathom's arrival: r0 = 1, r1 = 2, r2 = 3, the cards in 4 and 5, slot 6 empty.
constexpr GraphLoad kArrivalGraphs[] = {{.roster = 0},
                                        {.roster = 1},
                                        {.roster = 2},
                                        {.path = "img/Event_EV200_Graph4.png"},
                                        {.path = "img/Event_EV200_Graph5.png"}};
// Portrait slots are not tied to a side: slot 3 speaks from the left on page 3 and from the right
// on page 6, so the speaking side has to be changed together with the slots. The steps run 1 to 10
// without a gap, and a page put in between needs the ones after it renumbered.
constexpr TalkPage kArrivalPages[] = {
    {1, 1, 0, kSpeakLeft, {"The second fathom..."}, 2, false},
    {2, 1, 2, kSpeakRight, {"It smells of salt and old rope."}, 3, false},
    {3,
     3,
     2,
     kSpeakLeft,
     {"Mine shafts. The town dug here", "for salt before the Well rose.", "Watch for loose beams."},
     4,
     false},
    {4,
     3,
     1,
     kSpeakRight,
     {"You know these tunnels, Gorrick?", "I thought hardly anyone came", "past the first fathom any more.",
      "Not since the Flood."},
     5,
     false},
    {5,
     2,
     1,
     kSpeakLeft,
     {"He was a miner before he", "took up the spear. Weren't", "you, Gorrick? Years ago.",
      "Before the curse."},
     6,
     false},
    {6, 2, 3, kSpeakRight, {"Aye. Long ago.", "Don't ask about the rest."}, 7, false},
    {7,
     2,
     3,
     kSpeakLeft,
     {"Sorry. I didn't mean to pry.", "It's just good to have", "someone who knows the way."},
     8,
     false},
    {8,
     2,
     3,
     kSpeakRight,
     {"The ways have changed since.", "Water moves the walls here.", "Trust nothing twice."},
     9,
     false},
    {9,
     2,
     3,
     kSpeakLeft,
     {"Then we map as we go.", "I'll keep the chalk ready.", "Every turn, every door."},
     10,
     false},
    {10, 2, 1, kSpeakRight, {"Good. Let's find the way down", "before the tide finds us."}, kFinish, false},
};

// firstPage is 1 because this talk has no page 0. cardA and cardB are slot numbers counted from 1,
// so 4 and 5 are the two image files at the end of kArrivalGraphs; reordering the loads means
// changing these and the slots in the pages.
constexpr ArrivalRow kArrivals[] = {
    {.id = 200,
     .graphs = kArrivalGraphs,
     .lastGraph = 6,
     .cardA = 4,
     .cardB = 5,
     .pages = kArrivalPages,
     .firstPage = 1},
};

// The recruit table is shared by floors 2 to 5, so an edit there is not confined to this floor.
constexpr const FloorRows* kIncludes[] = {&upper::kStoriesFloor2, &upper::kSharedTalks, &kRecruitsFloors2To5};

}  // namespace

// clang-format off
const FloorRows kFloorRows02 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .battles = kBattles, .arrivals = kArrivals, .includes = kIncludes};
// clang-format on
