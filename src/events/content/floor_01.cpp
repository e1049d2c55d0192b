// The table of floor 1's events (ids 100..199).
#include "events/content/blood_seals.h"
#include "events/content/recruit_scenes.h"
#include "events/content/recurring_scenes.h"
#include "events/content/upper_story.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"

using namespace upper;

namespace {

// A row names either an item or skill points, not both: event 118 holds item 8, while event 120
// holds 300 points.
constexpr ChestRow kChests[] = {
    {.id = 118, .item = 8, .chestY = 75},
    {.id = 119, .item = 52, .chestY = 75},
    {.id = 120, .skillPoints = 300, .chestY = 75},
    {.id = 121, .item = 20, .chestY = 75},
};

constexpr StairsRow kStairs[] = {
    {.id = 122},
};

// Event 135: the drowned miner's foreman (r0 = 1, r1 = 2).
constexpr GraphLoad kForemanGraphs[] = {{.roster = 0}, {.roster = 1}};
// A page reads as step, left portrait slot, right portrait slot, speaking side, lines, next step
// and kKept flag. Slot 0 leaves that side empty, as on pages 0 and 90, which open the talk before
// and after the battle. Pages 100 and 120 carry kKept where the same speaker goes on in the next
// page.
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
     {"Tobin Marsh, the foreman.", "His badge is still on his coat."},
     110,
     kKept},
    {110,
     2,
     1,
     kSpeakRight,
     {"The Flood took his whole crew,", "and him with them.", "He never stopped working."},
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
// These steps must agree with the page table: page 40 is the last before the battle and names 70
// as its next step, 70 and 80 have no page, and 90 picks the talk up again. Renumber both
// together.
constexpr BattleScene kForemanScene = {.graphs = kForemanGraphs,
                                       .pages = kForemanPages,
                                       .handOffStep = 40,
                                       .waitStep = 70,
                                       .afterStep = 80,
                                       .resumeStep = 90};

// The scenes of 130 and 133 are shared with other floors, so an edit to either changes the talk
// there too. Rows without partyLeave keep its default.
constexpr BattleRow kBattles[] = {
    {.id = 130, .battleId = 12, .role = BattleRole::midBossA, .scene = &kWaspNestScene, .partyLeave = false},
    {.id = 133, .battleId = 24, .role = BattleRole::midBossA, .scene = &kButterflyScene},
    {.id = 135, .battleId = 28, .role = BattleRole::midBossA, .scene = &kForemanScene},
};

constexpr EventMaker kSeals[] = {{127, MakeOwn<CEvent127>}, {128, MakeOwn<CEvent128>}};
// The entries are addresses of tables defined elsewhere, so nothing is copied and no
// initialisation order between source files matters.
constexpr const FloorRows* kIncludes[] = {&upper::kStoriesFloor1, &upper::kSharedTalks, &kRecruitsFloor1};

}  // namespace

// clang-format off
const FloorRows kFloorRows01 = {.chests = kChests, .stairs = kStairs, .battles = kBattles, .own = kSeals, .includes = kIncludes};
// clang-format on
