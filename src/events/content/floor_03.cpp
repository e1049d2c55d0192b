// The table of floor 3's events (ids 300..399).
#include "events/content/recruit_scenes.h"
#include "events/content/recurring_scenes.h"
#include "events/content/upper_story.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"

using namespace upper;

namespace {

// Events 316 and 320 give skill points, 1000 and 800; the other four give items.
constexpr ChestRow kChests[] = {
    {.id = 316, .skillPoints = 1000, .chestY = 35}, {.id = 317, .item = 53, .chestY = 35},
    {.id = 318, .item = 63, .chestY = 35},          {.id = 319, .item = 4, .chestY = 35},
    {.id = 320, .skillPoints = 800, .chestY = 35},  {.id = 321, .item = 5, .chestY = 35},
};

// Three ways down to the fourth fathom; they raise the deepest-floor record themselves.
constexpr StairsRow kStairs[] = {
    {.id = 301},
    {.id = 305, .raiseDeepestTo = 4},
    {.id = 306, .raiseDeepestTo = 4},
    {.id = 307, .raiseDeepestTo = 4},
};

// startPoint happens to equal the floor number here, but it is a running number: floor 4 has two
// relays and uses 4 and 5, so floor 5 carries on with 6.
constexpr RelayRow kRelays[] = {
    {.id = 302, .marker = 303, .startPoint = 3},
};

// This is an event id, not a battle id: event 415 is a row in floor 4's battle table, where its
// battleId is 11. If that event is renumbered, this value has to follow.
constexpr int kGuardian415[] = {415};
// Both warps depend on the same guardian one floor further down and share one scene for the sealed
// state.
constexpr WarpRow kWarps[] = {
    {.id = 310, .guards = kGuardian415, .sealed = &kSigilScene415},
    {.id = 311, .guards = kGuardian415, .sealed = &kSigilScene415},
};

// The doll scene appears here without overrides, for battle 6; floor 4 uses it again for battles
// 7, 8 and 9 with pages of its own. Changing the shared scene therefore touches both floors.
constexpr BattleRow kBattles[] = {
    {.id = 308, .battleId = 6, .role = BattleRole::midBossA, .scene = &kDollScene},
    {.id = 312, .battleId = 12, .role = BattleRole::midBossA, .scene = &kWaspNestScene, .pageOverrides = kWaspOwn312, .partyLeave = false},
    {.id = 322, .battleId = 24, .role = BattleRole::midBossA, .scene = &kButterflyScene},
};

// The third fathom's arrival: the cards in 1 and 2, then r0, r2, r4, r1, r6.
constexpr GraphLoad kArrivalGraphs[] = {{.path = "img/Event_EV300_Graph1.png"},
                                        {.path = "img/Event_EV300_Graph2.png"},
                                        {.roster = 0},
                                        {.roster = 2},
                                        {.roster = 4},
                                        {.roster = 1},
                                        {.roster = 6}};
// Slots follow the load order and not the roster: slot 6 is roster 1, while roster 6 sits in slot
// 7. Pages 1 to 10 use slots 3 to 6 only, so they make sense without roster 6, who first speaks on
// page 11. Pages 4, 8 and 11 carry kKept because the next page has the same speaker and the same
// portraits.
constexpr TalkPage kArrivalPages[] = {
    {1, 3, 0, kSpeakLeft, {"The third fathom. It's warmer."}, 2, false},
    {2, 3, 6, kSpeakRight, {"Warm water... that's not good."}, 3, false},
    {3, 3, 6, kSpeakLeft, {"Why not? It's nicer than the cold."}, 4, false},
    {4,
     3,
     4,
     kSpeakRight,
     {"Warm water means it comes from", "below. From something that", "breathes down there."},
     5,
     kKept},
    {5,
     3,
     4,
     kSpeakRight,
     {"I've heard the old hands say", "the Well has a heart.", "Never believed it before."},
     6,
     false},
    {6,
     5,
     4,
     kSpeakLeft,
     {"A heart of stone and tide, perhaps.", "The Court built strange things."},
     7,
     false},
    {7, 5, 3, kSpeakRight, {"Strange or not, we keep going."}, 8, false},
    {8, 6, 3, kSpeakLeft, {"Of course we do. But slowly,", "and with the map open."}, 9, kKept},
    {9,
     6,
     3,
     kSpeakLeft,
     {"I marked where the floor sags.", "Step where I step, all of you.", "Especially you, Gorrick."},
     10,
     false},
    {10, 6, 4, kSpeakRight, {"Hmph. Fine."}, 11, false},
    {11,
     7,
     4,
     kSpeakLeft,
     {"The warmth carries prayers too.", "I feel many souls below us,", "restless ones."},
     12,
     kKept},
    {12,
     7,
     4,
     kSpeakLeft,
     {"Let me walk at the front a while.", "If they come, I'll hear them", "before they reach us."},
     13,
     false},
    {13, 7, 3, kSpeakRight, {"Thank you, Hale."}, 14, false},
    {14, 6, 3, kSpeakLeft, {"He's a good man to have along."}, 15, false},
    {15,
     6,
     5,
     kSpeakRight,
     {"Indeed. The spirit arts are rare,", "and his are very fine.", "I should take notes."},
     16,
     false},
    {16, 6, 5, kSpeakLeft, {"You take notes on everything,", "Oriel."}, 17, false},
    {17, 6, 5, kSpeakRight, {"And I am never sorry for it."}, kFinish, false},
};

// The gate at step 10 tests whether member 6 has joined, as the pages from 11 on bring him in and
// talk about him. Keep gateStep on the last page that does without him: if a page is added before
// it, the number must move too. The gate's member is a roster number, while lastGraph and the
// cards are slot numbers.
constexpr ArrivalRow kArrivals[] = {
    {.id = 300,
     .graphs = kArrivalGraphs,
     .lastGraph = 7,
     .cardA = 1,
     .cardB = 2,
     .pages = kArrivalPages,
     .firstPage = 1,
     .gateStep = 10,
     .gate = {.kind = SceneTestKind::memberJoined, .member = 6}},
};

constexpr const FloorRows* kIncludes[] = {&upper::kSharedTalks, &kRecruitsFloors2To5};

}  // namespace

// clang-format off
const FloorRows kFloorRows03 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .warps = kWarps, .battles = kBattles, .arrivals = kArrivals, .includes = kIncludes};
// clang-format on
