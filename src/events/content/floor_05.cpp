// The table of floor 5's events (ids 500..599).
#include "events/content/recruit_scenes.h"
#include "events/content/recurring_scenes.h"
#include "events/content/templates.h"
#include "events/content/upper_story.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"

using namespace upper;

namespace {

// Only event 518 gives skill points, 2000 of them; the other rows give items.
constexpr ChestRow kChests[] = {
    {.id = 518, .skillPoints = 2000, .chestY = 35},
    {.id = 519, .item = 48, .chestY = 35},
    {.id = 520, .item = 43, .chestY = 35},
    {.id = 521, .item = 58, .chestY = 35},
};

constexpr StairsRow kStairs[] = {
    {.id = 501},
    {.id = 513},
    {.id = 514},
    {.id = 526},
};

// Floor 4 already uses start points 4 and 5, so this relay takes 6 even though the floor is 5.
constexpr RelayRow kRelays[] = {
    {.id = 502, .marker = 503, .startPoint = 6},
};

// An event id from floor 6's range, so the two warps that use it depend on a guardian outside this
// floor.
constexpr int kGuardian605[] = {605};
// This guardian is on this floor: it is the first row of kBattles below, and the two ids must
// match.
constexpr int kGuardian508[] = {508};
// Three groups: 504 and 505 depend on guardian 605, 506 and 507 on 508, and each pair has the
// sigil scene that goes with its guardian. Warps 523 to 525 name neither a guard nor a sealed
// scene. When a warp changes its guardian, its scene should change with it.
constexpr WarpRow kWarps[] = {
    {.id = 504, .guards = kGuardian605, .sealed = &kSigilScene605},
    {.id = 505, .guards = kGuardian605, .sealed = &kSigilScene605},
    {.id = 506, .guards = kGuardian508, .sealed = &kSigilScene508},
    {.id = 507, .guards = kGuardian508, .sealed = &kSigilScene508},
    {.id = 523},
    {.id = 524},
    {.id = 525},
};

// Event 508 uses the same guardian scene as floor 4's 415 but replaces pages of it. Events 527 to
// 529 differ only in id and battleId, 57 to 59; they share one star and one starNeeds list, also
// used by floor 4's event 428.
constexpr BattleRow kBattles[] = {
    {.id = 508,
     .battleId = 14,
     .role = BattleRole::midBossA,
     .scene = &kGuardianScene,
     .pageOverrides = kGuardianPages508},
    {.id = 522, .battleId = 24, .role = BattleRole::midBossA, .scene = &kButterflyScene},
    {.id = 527,
     .battleId = 57,
     .role = BattleRole::midBossB,
     .scene = &kSymbolScene,
     .star = kSymbolStar,
     .starNeeds = kSymbolBattleIds},
    {.id = 528,
     .battleId = 58,
     .role = BattleRole::midBossB,
     .scene = &kSymbolScene,
     .star = kSymbolStar,
     .starNeeds = kSymbolBattleIds},
    {.id = 529,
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
// Here slot 5 is roster 2 and slot 6 is roster 4. The speaking side changes on every page, so no
// page needs kKept. Slot 6 appears only on page 50, where it replaces slot 4 on the left.
constexpr TalkPage kArrivalPages[] = {
    {10, 4, 0, kSpeakLeft, {"The fifth fathom. Listen...", "the water is singing."}, 20, false},
    {20, 4, 3, kSpeakRight, {"It's the current in the pipes."}, 30, false},
    {30, 4, 3, kSpeakLeft, {"Pipes? Then the Court pumped", "water down here on purpose."}, 40, false},
    {40, 4, 5, kSpeakRight, {"Or up. Whatever it moved,", "it's still moving."}, 50, false},
    {50, 6, 5, kSpeakLeft, {"Then let's find out where", "it all flows to."}, kFinish, false},
};

// lastGraph is 6 because the two cards and four portraits fill slots 1 to 6; another load would
// raise it.
constexpr ArrivalRow kArrivals[] = {
    {.id = 500,
     .graphs = kArrivalGraphs,
     .lastGraph = 6,
     .cardA = 1,
     .cardB = 2,
     .pages = kArrivalPages,
     .firstPage = 10},
};

// The fifth fathom's two relic finds; the deeper ones are the recurring rows'.
constexpr RowFamily kFinds[] = {FamilyOfIds<CRelicFindEvent>(std::span<const int>(kRelicFindIds).first(2))};
// Besides the shared tables this floor has a story table of its own, as floors 1 and 2 do.
constexpr const FloorRows* kIncludes[] = {&upper::kStoriesFloor5, &upper::kSharedTalks, &kRecruitsFloors2To5};

}  // namespace

// clang-format off
const FloorRows kFloorRows05 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .warps = kWarps, .battles = kBattles, .arrivals = kArrivals, .families = kFinds, .includes = kIncludes};
// clang-format on
