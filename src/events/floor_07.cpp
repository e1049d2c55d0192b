// The factory hook of floor 7's events (ids 700..799) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 765, .floor = 7, .x = 19, .y = 32, .item = 66},
    {.id = 766, .floor = 7, .x = 29, .y = 32, .item = 70},
    {.id = 767, .floor = 7, .x = 40, .y = 31, .item = 60},
    {.id = 768, .floor = 7, .x = 29, .y = 48, .item = 42},
    {.id = 769, .floor = 7, .x = 23, .y = 42, .item = 13},
    {.id = 770, .floor = 7, .x = 17, .y = 42, .skillPoints = 3600},
    {.id = 771, .floor = 7, .x = 26, .y = 45, .skillPoints = 3600},
};
// Both flights land one cell from their return stairs: 701 arrives on (48, 10) of floor 6, where
// 606 stands on (48, 9), and 606 comes back to (28, 14), next to 701's (27, 14).
constexpr StairsRow kStairs[] = {
    {.id = 701, .floor = 7, .x = 27, .y = 14, .toFloor = 6, .toX = 48, .toY = 10, .down = false},
    {.id = 708, .floor = 7, .x = 24, .y = 0, .toFloor = 8, .toX = 24, .toY = 1, .down = true},
};
// The marker takes id 703 besides the relay's own 702, so both are spoken for. startPoint differs
// from relay to relay: 6 on floor 5, 7 here, 8 and 9 on floor 9.
constexpr RelayRow kRelays[] = {
    {.id = 702, .marker = 703, .floor = 7, .x = 24, .y = 10, .startPoint = 7},
};
// Some rows are two-way pairs, such as 709 and 710, which land on each other's cell; others, such
// as 713, have no row leading back. Rows 748 to 759 close column x = 6 from y = 22 to 34 by
// sending the party to (13, 15). The one gap is y = 29, where 720 leads on to (29, 42) instead, so
// a change to that column must keep 720 apart. No two rows start on the same cell, and (13, 15)
// itself starts no warp.
constexpr WarpRow kWarps[] = {
    {.id = 709, .floor = 7, .x = 6, .y = 0, .toX = 40, .toY = 26},
    {.id = 710, .floor = 7, .x = 40, .y = 26, .toX = 6, .toY = 0},
    {.id = 711, .floor = 7, .x = 4, .y = 2, .toX = 8, .toY = 25},
    {.id = 712, .floor = 7, .x = 8, .y = 25, .toX = 4, .toY = 2},
    {.id = 713, .floor = 7, .x = 6, .y = 2, .toX = 23, .toY = 45},
    {.id = 714, .floor = 7, .x = 8, .y = 2, .toX = 29, .toY = 19},
    {.id = 715, .floor = 7, .x = 8, .y = 7, .toX = 14, .toY = 8},
    {.id = 716, .floor = 7, .x = 14, .y = 8, .toX = 8, .toY = 7},
    {.id = 717, .floor = 7, .x = 2, .y = 15, .toX = 49, .toY = 0},
    {.id = 718, .floor = 7, .x = 49, .y = 0, .toX = 2, .toY = 15},
    {.id = 719, .floor = 7, .x = 2, .y = 21, .toX = 13, .toY = 15},
    {.id = 720, .floor = 7, .x = 6, .y = 29, .toX = 29, .toY = 42},
    {.id = 721, .floor = 7, .x = 18, .y = 10, .toX = 40, .toY = 10},
    {.id = 722, .floor = 7, .x = 40, .y = 10, .toX = 18, .toY = 10},
    {.id = 723, .floor = 7, .x = 16, .y = 13, .toX = 34, .toY = 23},
    {.id = 724, .floor = 7, .x = 34, .y = 23, .toX = 16, .toY = 13},
    {.id = 725, .floor = 7, .x = 12, .y = 21, .toX = 40, .toY = 24},
    {.id = 726, .floor = 7, .x = 40, .y = 24, .toX = 12, .toY = 21},
    {.id = 727, .floor = 7, .x = 14, .y = 23, .toX = 17, .toY = 45},
    {.id = 728, .floor = 7, .x = 45, .y = 36, .toX = 19, .toY = 33},
    {.id = 729, .floor = 7, .x = 14, .y = 25, .toX = 44, .toY = 29},
    {.id = 730, .floor = 7, .x = 44, .y = 29, .toX = 14, .toY = 25},
    {.id = 731, .floor = 7, .x = 13, .y = 38, .toX = 36, .toY = 21},
    {.id = 732, .floor = 7, .x = 36, .y = 21, .toX = 13, .toY = 38},
    {.id = 733, .floor = 7, .x = 20, .y = 40, .toX = 24, .toY = 16},
    {.id = 734, .floor = 7, .x = 29, .y = 40, .toX = 24, .toY = 16},
    {.id = 735, .floor = 7, .x = 40, .y = 0, .toX = 34, .toY = 8},
    {.id = 736, .floor = 7, .x = 34, .y = 8, .toX = 40, .toY = 0},
    {.id = 737, .floor = 7, .x = 30, .y = 10, .toX = 13, .toY = 15},
    {.id = 738, .floor = 7, .x = 35, .y = 36, .toX = 20, .toY = 48},
    {.id = 739, .floor = 7, .x = 43, .y = 2, .toX = 35, .toY = 15},
    {.id = 740, .floor = 7, .x = 46, .y = 10, .toX = 35, .toY = 15},
    {.id = 741, .floor = 7, .x = 45, .y = 4, .toX = 29, .toY = 33},
    {.id = 742, .floor = 7, .x = 47, .y = 16, .toX = 35, .toY = 15},
    {.id = 743, .floor = 7, .x = 41, .y = 4, .toX = 40, .toY = 33},
    {.id = 744, .floor = 7, .x = 40, .y = 33, .toX = 41, .toY = 4},
    {.id = 745, .floor = 7, .x = 32, .y = 13, .toX = 43, .toY = 8},
    {.id = 746, .floor = 7, .x = 43, .y = 8, .toX = 32, .toY = 13},
    {.id = 747, .floor = 7, .x = 36, .y = 29, .toX = 19, .toY = 19},
    {.id = 748, .floor = 7, .x = 6, .y = 22, .toX = 13, .toY = 15},
    {.id = 749, .floor = 7, .x = 6, .y = 23, .toX = 13, .toY = 15},
    {.id = 750, .floor = 7, .x = 6, .y = 24, .toX = 13, .toY = 15},
    {.id = 751, .floor = 7, .x = 6, .y = 25, .toX = 13, .toY = 15},
    {.id = 752, .floor = 7, .x = 6, .y = 26, .toX = 13, .toY = 15},
    {.id = 753, .floor = 7, .x = 6, .y = 27, .toX = 13, .toY = 15},
    {.id = 754, .floor = 7, .x = 6, .y = 28, .toX = 13, .toY = 15},
    {.id = 755, .floor = 7, .x = 6, .y = 30, .toX = 13, .toY = 15},
    {.id = 756, .floor = 7, .x = 6, .y = 31, .toX = 13, .toY = 15},
    {.id = 757, .floor = 7, .x = 6, .y = 32, .toX = 13, .toY = 15},
    {.id = 758, .floor = 7, .x = 6, .y = 33, .toX = 13, .toY = 15},
    {.id = 759, .floor = 7, .x = 6, .y = 34, .toX = 13, .toY = 15},
};
// Battle 24 with kButterflyScene is used on several floors, each time under a different event id;
// the event id is what tells the encounters apart, so a new one needs its own.
constexpr BattleRow kBattles[] = {
    {.id = 772, .floor = 7, .x = 18, .y = 41, .battleId = 24, .role = BattleRole::midBossA, .scene = &kButterflyScene},
};
// clang-format on

}  // namespace

// The tables sit in an unnamed namespace, which lets each floor file reuse names such as kChests;
// this constant is what gathers them. Being const at namespace scope, it has external linkage only
// if a declaration marked extern comes before it. A new table has to be named here as well, or its
// rows belong to no floor.
const FloorRows kFloorRows07 = {
    .chests = kChests, .stairs = kStairs, .relays = kRelays, .warps = kWarps, .battles = kBattles};

CEvent* CreateFloorEvent07(int id, CEventList* list) {
    switch (id) {
        default:
            // With no case above, every id ends here, including those without a row in this file,
            // such as 704; the template factory decides what comes back for them, and its result
            // is passed on unchanged. A case for a single id takes precedence over this branch
            // wherever it stands in the switch.
            return CreateTemplateEvent(id, list);
    }
}
