// The factory hook of floor 1's events (ids 100..199): add one EVENT_CASE per class as it is written.
#include "events/blood_seals.h"
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/recurring_scenes.h"
#include "events/story_scenes.h"

namespace {

// A row pays either an item or skill points: 120 gives 300 points and leaves item at its default,
// while the other three do the reverse. Designated initialisers must keep the order in which the
// row type declares its fields.
constexpr ChestRow kChests[] = {
    {.id = 118, .floor = 1, .x = 36, .y = 6, .item = 8, .chestY = 75},
    {.id = 119, .floor = 1, .x = 39, .y = 14, .item = 52, .chestY = 75},
    {.id = 120, .floor = 1, .x = 26, .y = 13, .skillPoints = 300, .chestY = 75},
    {.id = 121, .floor = 1, .x = 22, .y = 27, .item = 20, .chestY = 75},
};

constexpr StairsRow kStairs[] = {
    {.id = 122, .floor = 1, .x = 40, .y = 17, .toFloor = 2, .toX = 39, .toY = 17, .down = true},
};

// Event 135: the drowned miner's foreman (r0 = 1, r1 = 2).
constexpr GraphLoad kForemanGraphs[] = {{.roster = 0}, {.roster = 1}};
// The graphs above fill the slots from 1, so left slot 2 is roster 1 and right slot 1 is roster 0.
// Steps 70 and 80 have no page because the battle lies between pages 40 and 90. kKept on 100 and
// 120 lets the same speaker go on with the tick still at 4, so the next page opens at rest instead
// of sliding in; on 40 it carries the tick into the battle wait.
constexpr TalkPage kForemanPages[] = {
    {0,
     2,
     0,
     kSpeakLeft,
     {"Arden, look at the end of the shaft.", "Someone is still swinging a pick", "down here..."},
     10,
     false},
    {10, 2, 1, kSpeakRight, {"That's no miner. Not any more."}, 20, false},
    {20, 2, 1, kSpeakLeft, {"He's turning round!"}, 30, false},
    {30, 2, 1, kSpeakRight, {"Get behind me, Mirelle."}, 40, false},
    {40, 2, 1, kSpeakLeft, {"Behind you? Not a chance.", "We face him together!"}, 70, kKept},
    {90, 2, 0, kSpeakLeft, {"He's gone still at last.", "Poor man, drowned at his post."}, 100, false},
    {100,
     2,
     1,
     kSpeakRight,
     {"The old foreman of the shaft.", "His badge is still on his coat."},
     110,
     kKept},
    {110,
     2,
     1,
     kSpeakRight,
     {"The Well took the whole crew", "when it flooded, they say.", "He never stopped working."},
     120,
     false},
    {120, 2, 1, kSpeakLeft, {"Then let him rest now."}, 130, kKept},
    {130,
     2,
     1,
     kSpeakLeft,
     {"We'll tell Warden Cole.", "The town should know", "what became of its miners.",
      "They deserve to be counted."},
     140,
     false},
    {140,
     2,
     1,
     kSpeakRight,
     {"Agreed. And we keep going.", "Whatever drowned them is", "still down there somewhere.",
      "Let's find it."},
     150,
     false},
    {150,
     2,
     1,
     kSpeakLeft,
     {"Right behind you.", "Mind your tether, Arden.", "We've spent a lot of it."},
     kFinish,
     false},
};
// These steps must agree with the page table: page 40 leads to 70, which is the wait, and 90 is
// the first page told after the fight. Renumbering a page means changing both places.
constexpr BattleScene kForemanScene = {.graphs = kForemanGraphs,
                                       .pages = kForemanPages,
                                       .handOffStep = 40,
                                       .waitStep = 70,
                                       .afterStep = 80,
                                       .resumeStep = 90};

constexpr BattleRow kBattles[] = {
    {.id = 130,
     .floor = 1,
     .x = 27,
     .y = 21,
     .battleId = 12,
     .role = BattleRole::midBossA,
     .scene = &kWaspNestScene,
     .partyLeave = false},
    {.id = 133,
     .floor = 1,
     .x = 34,
     .y = 3,
     .battleId = 24,
     .role = BattleRole::midBossA,
     .scene = &kButterflyScene},
    {.id = 135,
     .floor = 1,
     .x = 29,
     .y = 27,
     .battleId = 28,
     .role = BattleRole::midBossA,
     .scene = &kForemanScene},
};

}  // namespace

const FloorRows kFloorRows01 = {.chests = kChests, .stairs = kStairs, .battles = kBattles};

CEvent* CreateFloorEvent01(int id, CEventList* list) {
    switch (id) {
        EVENT_CASE(127);
        EVENT_CASE(128);
        default:
            // The ids in the tables above have no case of their own, so 135, for example, is built
            // through this call. A case added for such an id would be taken ahead of it.
            return CreateStoryEvent(id, list);
    }
}
