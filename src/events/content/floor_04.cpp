// The table of floor 4's events (ids 400..499).
#include "events/content/recruit_scenes.h"
#include "events/content/recurring_scenes.h"
#include "events/content/upper_story.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"

using namespace upper;

namespace {

// Events 421, 423 and 424 give skill points instead of items.
constexpr ChestRow kChests[] = {
    {.id = 419, .item = 17, .chestY = 35},          {.id = 420, .item = 32, .chestY = 35},
    {.id = 421, .skillPoints = 1200, .chestY = 35}, {.id = 422, .item = 56, .chestY = 35},
    {.id = 423, .skillPoints = 1200, .chestY = 35}, {.id = 424, .skillPoints = 1000, .chestY = 35},
    {.id = 425, .item = 49, .chestY = 35},
};

// None of these rows sets raiseDeepestTo, unlike three of floor 3's stairs, so they keep its
// default.
constexpr StairsRow kStairs[] = {
    {.id = 401},
    {.id = 402},
    {.id = 403},
    {.id = 414},
};

// Each relay has its own marker event and its own startPoint. The second takes 5, which is why
// floor 5's relay starts from 6.
constexpr RelayRow kRelays[] = {
    {.id = 404, .marker = 405, .startPoint = 4},
    {.id = 406, .marker = 407, .startPoint = 5},
};

// Both warps take one shared list of guards, so a change to kDollBattleIds alters the condition
// for 411 and 412 together.
constexpr WarpRow kWarps[] = {
    {.id = 411, .guards = kDollBattleIds, .sealed = &kDollSealScene},
    {.id = 412, .guards = kDollBattleIds, .sealed = &kDollSealScene},
};

// Event 415 also guards warps 310 and 311 on floor 3, which refer to it by this id. Events 408 to
// 410 share one scene and differ by their battle and their override pages. Event 428 is the only
// midBossB row here; its star and starNeeds are the same ones that floor 5 gives to events 527 to
// 529, so the four rows have to be kept in step.
constexpr BattleRow kBattles[] = {
    {.id = 408, .battleId = 7, .role = BattleRole::midBossA, .scene = &kDollScene, .pageOverrides = kDollOwn408},
    {.id = 409, .battleId = 8, .role = BattleRole::midBossA, .scene = &kDollScene, .pageOverrides = kDollOwn409},
    {.id = 410, .battleId = 9, .role = BattleRole::midBossA, .scene = &kDollScene, .pageOverrides = kDollOwn410},
    {.id = 415, .battleId = 11, .role = BattleRole::midBossA, .scene = &kGuardianScene},
    {.id = 416, .battleId = 12, .role = BattleRole::midBossA, .scene = &kWaspNestScene, .pageOverrides = kWaspOwn416, .partyLeave = false},
    {.id = 426, .battleId = 24, .role = BattleRole::midBossA, .scene = &kButterflyScene},
    {.id = 428,
     .battleId = 64,
     .role = BattleRole::midBossB,
     .scene = &kSymbolScene,
     .star = kSymbolStar,
     .starNeeds = kSymbolBattleIds},
};

// The fourth fathom's arrival: the cards in 1 and 2, then r0, r1, r7, r4.
constexpr GraphLoad kArrivalGraphs[] = {{.path = "img/Event_EV400_Graph1.png"},
                                        {.path = "img/Event_EV400_Graph2.png"},
                                        {.roster = 0},
                                        {.roster = 1},
                                        {.roster = 7},
                                        {.roster = 4}};
// The cards take slots 1 and 2, so the portraits start at 3: slot 4 is roster 1, slot 5 is roster
// 7 and slot 6 is roster 4. The same member can have another slot on another floor; roster 1 is
// slot 6 on floor 3. Copying a page between floors therefore means translating its slots. Pages 40
// and 80 carry kKept, as their speaker continues on 50 and 90.
constexpr TalkPage kArrivalPages[] = {
    {10, 3, 0, kSpeakLeft, {"The fourth fathom, at last."}, 20, false},
    {20, 3, 6, kSpeakRight, {"Look at the walls: Court masonry."}, 30, false},
    {30, 4, 6, kSpeakLeft, {"Carved stone, this deep down?"}, 40, false},
    {40, 4, 6, kSpeakRight, {"The Court's outer halls began", "somewhere around here."}, 50, kKept},
    {50,
     4,
     6,
     kSpeakRight,
     {"If the records are right, the", "old watch posts of the Court", "line these halls. Some may",
      "still be manned... by something."},
     60,
     false},
    {60, 3, 6, kSpeakLeft, {"Then we tread carefully."}, 70, false},
    {70, 3, 6, kSpeakRight, {"And Sigrun knows watch posts.", "She kept one on the second."}, 80, false},
    {80,
     5,
     6,
     kSpeakLeft,
     {"The Gate watch keeps the town,", "not the Court. But my oath", "goes where the danger goes.",
      "I will stand at the front."},
     90,
     kKept},
    {90,
     5,
     6,
     kSpeakLeft,
     {"Whatever kept watch here", "before us will find us", "just as watchful.", "Stay close behind me."},
     100,
     false},
    {100,
     5,
     4,
     kSpeakRight,
     {"Thank you, Sigrun.", "Lead on, then. We'll keep up,", "and keep our eyes open."},
     kFinish,
     false},
};

// firstPage must name a step that exists in the pages, and this talk counts in tens, so it is 10.
// The gaps leave room to insert a page, say 45, by changing only the next step of page 40.
constexpr ArrivalRow kArrivals[] = {
    {.id = 400,
     .graphs = kArrivalGraphs,
     .lastGraph = 6,
     .cardA = 1,
     .cardB = 2,
     .pages = kArrivalPages,
     .firstPage = 10},
};

// There is no story table for this floor in the list, only the two tables it shares with other
// floors.
constexpr const FloorRows* kIncludes[] = {&upper::kSharedTalks, &kRecruitsFloors2To5};

}  // namespace

// clang-format off
const FloorRows kFloorRows04 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .warps = kWarps, .battles = kBattles, .arrivals = kArrivals, .includes = kIncludes};
// clang-format on
