// The factory hook of floor 19's events (ids 1900..1999) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/deep_scenes.h"
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1917, .floor = 19, .x = 8, .y = 3, .item = 80},
    {.id = 1918, .floor = 19, .x = 13, .y = 14, .item = 76},
    {.id = 1919, .floor = 19, .x = 4, .y = 15, .item = 68},
    {.id = 1920, .floor = 19, .x = 0, .y = 30, .item = 7},
    {.id = 1921, .floor = 19, .x = 9, .y = 42, .item = 93},
    {.id = 1922, .floor = 19, .x = 11, .y = 48, .item = 3},
    {.id = 1923, .floor = 19, .x = 30, .y = 4, .item = 79},
    {.id = 1924, .floor = 19, .x = 43, .y = 6, .item = 40},
    {.id = 1925, .floor = 19, .x = 47, .y = 12, .item = 31},
    {.id = 1926, .floor = 19, .x = 46, .y = 25, .skillPoints = 88000},
    {.id = 1927, .floor = 19, .x = 41, .y = 29, .item = 23},
    {.id = 1928, .floor = 19, .x = 38, .y = 36, .skillPoints = 70000},
    {.id = 1929, .floor = 19, .x = 49, .y = 37, .item = 15},
    {.id = 1930, .floor = 19, .x = 37, .y = 40, .item = 87},
    {.id = 1931, .floor = 19, .x = 44, .y = 44, .item = 94},
};
// Stairs 1901 here and 1804 on floor 18 both stand at (24, 48) and both land at (24, 47), one tile
// off the way back. No relay stands on this floor; start points go from 16 on floor 18 to 17 on
// floor 20.
constexpr StairsRow kStairs[] = {
    {.id = 1901, .floor = 19, .x = 24, .y = 48, .toFloor = 18, .toX = 24, .toY = 47, .down = false},
    {.id = 1902, .floor = 19, .x = 24, .y = 39, .toFloor = 20, .toX = 24, .toY = 38, .down = true},
};
// Five circles in a row at y = 43, x = 22 to 26, lead back to the far ends. Each far circle names
// its return in arms: 1907 to 1910 arm the id four higher, while 1916 arms 1915, the one before
// it. The first four far circles lie three tiles from a guardian, as 1907 at (1, 15) does from
// 1903 at (1, 12).
constexpr WarpRow kWarps[] = {
    {.id = 1907, .floor = 19, .x = 1, .y = 15, .toX = 22, .toY = 43, .arms = 1911},
    {.id = 1908, .floor = 19, .x = 23, .y = 7, .toX = 23, .toY = 43, .arms = 1912},
    {.id = 1909, .floor = 19, .x = 26, .y = 7, .toX = 25, .toY = 43, .arms = 1913},
    {.id = 1910, .floor = 19, .x = 32, .y = 8, .toX = 26, .toY = 43, .arms = 1914},
    {.id = 1911, .floor = 19, .x = 22, .y = 43, .toX = 1, .toY = 15},
    {.id = 1912, .floor = 19, .x = 23, .y = 43, .toX = 23, .toY = 7},
    {.id = 1913, .floor = 19, .x = 25, .y = 43, .toX = 26, .toY = 7},
    {.id = 1914, .floor = 19, .x = 26, .y = 43, .toX = 32, .toY = 8},
    {.id = 1915, .floor = 19, .x = 24, .y = 43, .toX = 24, .toY = 14},
    {.id = 1916, .floor = 19, .x = 24, .y = 14, .toX = 24, .toY = 43, .arms = 1915},
};
// The four sigil guardians; the one that completes the set arms the twentieth fathom's arrival.
constexpr int kSigilGuards[] = {1903, 1904, 1905, 1906};
// Any guardian may fall last, so all four rows carry the same armsWhenDone and armNeeds: with
// 1904, 1906 and 1903 beaten, 1905 is the one that arms 2000. Their ids also guard the circles of
// floor 20, so renumbering one means changing both files. Rows 1932 to 1935 stand on the same four
// tiles with other battles, so a guardian that moves leaves its later counterpart behind unless
// both rows change.
const BattleRow kBattles[] = {
    {.id = 1903, .floor = 19, .x = 1, .y = 12, .battleId = 42, .role = BattleRole::midBossA, .scene = &kSigilGuardScene,
     .pageOverrides = kSigilGuardPages[0], .armsWhenDone = 2000, .armNeeds = kSigilGuards},
    {.id = 1904, .floor = 19, .x = 23, .y = 10, .battleId = 43, .role = BattleRole::midBossA, .scene = &kSigilGuardScene,
     .pageOverrides = kSigilGuardPages[1], .armsWhenDone = 2000, .armNeeds = kSigilGuards},
    {.id = 1905, .floor = 19, .x = 26, .y = 10, .battleId = 44, .role = BattleRole::midBossA, .scene = &kSigilGuardScene,
     .pageOverrides = kSigilGuardPages[2], .armsWhenDone = 2000, .armNeeds = kSigilGuards},
    {.id = 1906, .floor = 19, .x = 29, .y = 8, .battleId = 45, .role = BattleRole::midBossA, .scene = &kSigilGuardScene,
     .pageOverrides = kSigilGuardPages[3], .armsWhenDone = 2000, .armNeeds = kSigilGuards},
    {.id = 1932, .floor = 19, .x = 1, .y = 12, .battleId = 53, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 1933, .floor = 19, .x = 23, .y = 10, .battleId = 54, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 1934, .floor = 19, .x = 26, .y = 10, .battleId = 55, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 1935, .floor = 19, .x = 29, .y = 8, .battleId = 56, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
};
// clang-format on

}  // namespace

// Relays are left out and keep their default; the other members follow the declaration order, as
// designated initializers require.
const FloorRows kFloorRows19 = {
    .chests = kChests, .stairs = kStairs, .warps = kWarps, .battles = kBattles, .arrivals = kDeepArrivals19};

CEvent* CreateFloorEvent19(int id, CEventList* list) {
    switch (id) {
        // Guardians and symbol battles need no case of their own, since their differences lie in
        // the rows.
        default:
            return CreateTemplateEvent(id, list);
    }
}
