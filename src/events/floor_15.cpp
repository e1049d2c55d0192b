// The factory hook of floor 15's events (ids 1500..1599) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/templates.h"

namespace {

// The sealed circles: Arden finds one dark, Oriel names the sigil that seals it.
constexpr GraphLoad kCircleGraphs[] = {{.roster = 0}, {.roster = 4}};
// clang-format off
constexpr TalkPage kSealedBy1421[] = {
    {100, 1, 0, kSpeakLeft, {"...", "The circle is broken. It's dead."}, 110, false},
    {110, 1, 2, kSpeakRight, {"The sigil of the eastern guardian.", "It keeps this circle sealed."}, kFinish, false},
};
// Differs from kSealedBy1421 only in naming the western guardian: 1420 stands at x = 2 on floor
// 14, while 1421 stands at x = 47. Moving either guardian means rewording its text.
constexpr TalkPage kSealedBy1420[] = {
    {100, 1, 0, kSpeakLeft, {"...", "The circle is broken. It's dead."}, 110, false},
    {110, 1, 2, kSpeakRight, {"The sigil of the western guardian.", "It keeps this circle sealed."}, kFinish, false},
};
// Two guardians stand on this floor, but only 1526 is meant here; the sigil of 1527 serves the
// circles of floor 16.
constexpr TalkPage kSealedBy1526[] = {
    {100, 1, 0, kSpeakLeft, {"...", "The circle is broken. It's dead."}, 110, false},
    {110, 1, 2, kSpeakRight, {"The sigil of this fathom's guardian.", "It keeps this circle sealed."}, kFinish, false},
};
// clang-format on
constexpr SealedScene kSealed1421 = {.graphs = kCircleGraphs, .pages = kSealedBy1421};
constexpr SealedScene kSealed1420 = {.graphs = kCircleGraphs, .pages = kSealedBy1420};
constexpr SealedScene kSealed1526 = {.graphs = kCircleGraphs, .pages = kSealedBy1526};
// Guards are ids of battle rows, not battleIds: 1420 and 1421 are fought on floor 14, 1526 in
// kBattles below.
constexpr int kGuard1421[] = {1421};
constexpr int kGuard1420[] = {1420};
constexpr int kGuard1526[] = {1526};

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1506, .floor = 15, .x = 34, .y = 49, .item = 72},
    {.id = 1507, .floor = 15, .x = 48, .y = 36, .item = 69},
    {.id = 1508, .floor = 15, .x = 26, .y = 34, .skillPoints = 20000},
    {.id = 1509, .floor = 15, .x = 11, .y = 30, .skillPoints = 16000},
    {.id = 1510, .floor = 15, .x = 42, .y = 26, .skillPoints = 20000},
    {.id = 1511, .floor = 15, .x = 9, .y = 27, .item = 58},
    {.id = 1512, .floor = 15, .x = 18, .y = 19, .item = 41},
    {.id = 1513, .floor = 15, .x = 16, .y = 11, .item = 75},
    {.id = 1514, .floor = 15, .x = 41, .y = 4, .item = 30},
    {.id = 1515, .floor = 15, .x = 46, .y = 7, .item = 51},
};
// Each flight lands one tile off the stairs that lead back: 1504 arrives at (23, 21) on floor 16,
// where 1601 stands at (23, 20).
constexpr StairsRow kStairs[] = {
    {.id = 1501, .floor = 15, .x = 42, .y = 45, .toFloor = 14, .toX = 41, .toY = 45, .down = false},
    {.id = 1504, .floor = 15, .x = 23, .y = 22, .toFloor = 16, .toX = 23, .toY = 21, .down = true},
};
// One row takes two event ids, its own and its marker's. Start points count on across floors, from
// 12 on floor 14 to 14 on floor 16.
constexpr RelayRow kRelays[] = {
    {.id = 1502, .marker = 1503, .floor = 15, .x = 45, .y = 47, .startPoint = 13},
};
// Sealed circles come in pairs on neighbouring tiles, each landing on the other, so both rows of a
// pair must name the same guard and scene or the seal would differ by side. The pair 1528 and 1529
// has no guard; it lands beside its partner, as 1528 arrives at (44, 47) and 1529 stands at (44,
// 46).
constexpr WarpRow kWarps[] = {
    {.id = 1516, .floor = 15, .x = 48, .y = 23, .toX = 48, .toY = 22, .guards = kGuard1421, .sealed = &kSealed1421},
    {.id = 1517, .floor = 15, .x = 48, .y = 22, .toX = 48, .toY = 23, .guards = kGuard1421, .sealed = &kSealed1421},
    {.id = 1518, .floor = 15, .x = 12, .y = 48, .toX = 13, .toY = 48, .guards = kGuard1421, .sealed = &kSealed1421},
    {.id = 1519, .floor = 15, .x = 13, .y = 48, .toX = 12, .toY = 48, .guards = kGuard1421, .sealed = &kSealed1421},
    {.id = 1520, .floor = 15, .x = 27, .y = 38, .toX = 27, .toY = 39, .guards = kGuard1420, .sealed = &kSealed1420},
    {.id = 1521, .floor = 15, .x = 27, .y = 39, .toX = 27, .toY = 38, .guards = kGuard1420, .sealed = &kSealed1420},
    {.id = 1522, .floor = 15, .x = 19, .y = 26, .toX = 19, .toY = 27, .guards = kGuard1526, .sealed = &kSealed1526},
    {.id = 1523, .floor = 15, .x = 19, .y = 27, .toX = 19, .toY = 26, .guards = kGuard1526, .sealed = &kSealed1526},
    {.id = 1524, .floor = 15, .x = 14, .y = 11, .toX = 15, .toY = 11, .guards = kGuard1526, .sealed = &kSealed1526},
    {.id = 1525, .floor = 15, .x = 15, .y = 11, .toX = 14, .toY = 11, .guards = kGuard1526, .sealed = &kSealed1526},
    {.id = 1528, .floor = 15, .x = 6, .y = 47, .toX = 44, .toY = 47, .arms = 1529},
    {.id = 1529, .floor = 15, .x = 44, .y = 46, .toX = 6, .toY = 48},
};
// The page override follows the floor of the circles a guardian seals, not the floor it stands on:
// 1526 seals circles here and takes kGuardianCircles15, 1527 seals those of floor 16 and takes
// kGuardianCircles16.
constexpr BattleRow kBattles[] = {
    {.id = 1526, .floor = 15, .x = 32, .y = 41, .battleId = 39, .role = BattleRole::midBossA, .scene = &kGuardianScene, .pageOverrides = kGuardianCircles15},
    {.id = 1527, .floor = 15, .x = 18, .y = 22, .battleId = 40, .role = BattleRole::midBossA, .scene = &kGuardianScene, .pageOverrides = kGuardianCircles16},
};
// clang-format on

}  // namespace

// Designated initializers must keep the member order of FloorRows. Arrivals are left out and keep
// their default.
const FloorRows kFloorRows15 = {
    .chests = kChests, .stairs = kStairs, .relays = kRelays, .warps = kWarps, .battles = kBattles};

CEvent* CreateFloorEvent15(int id, CEventList* list) {
    switch (id) {
        default:
            return CreateTemplateEvent(id, list);
    }
}
