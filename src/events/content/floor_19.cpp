// The table of floor 19's events (ids 1900..1999) and the rows of its recurring events; it includes
// the recurring families of floors 6 to 20.
#include "events/content/deep_scenes.h"
#include "events/content/templates.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1917, .item = 80},
    {.id = 1918, .item = 76},
    {.id = 1919, .item = 68},
    {.id = 1920, .item = 7},
    {.id = 1921, .item = 93},
    {.id = 1922, .item = 3},
    {.id = 1923, .item = 79},
    {.id = 1924, .item = 40},
    {.id = 1925, .item = 31},
    {.id = 1926, .skillPoints = 88000},
    {.id = 1927, .item = 23},
    {.id = 1928, .skillPoints = 70000},
    {.id = 1929, .item = 15},
    {.id = 1930, .item = 87},
    {.id = 1931, .item = 94},
};
// The two stairs sit side by side here, and the guardians' ids start right after them at 1903.
constexpr StairsRow kStairs[] = {
    {.id = 1901},
    {.id = 1902},
};
// A row's arms value is the id of another warp in this same table: 1907 names 1911, 1908 names
// 1912, and so on four ids up, while 1916 points one down to 1915. The named rows 1911 to 1915 arm
// nothing themselves, so no chain runs past one step. Renumbering one of them means changing the
// row that names it too.
constexpr WarpRow kWarps[] = {
    {.id = 1907, .arms = 1911},
    {.id = 1908, .arms = 1912},
    {.id = 1909, .arms = 1913},
    {.id = 1910, .arms = 1914},
    {.id = 1911},
    {.id = 1912},
    {.id = 1913},
    {.id = 1914},
    {.id = 1915},
    {.id = 1916, .arms = 1915},
};
// The four sigil guardians; the one that completes the set arms the twentieth fathom's arrival.
constexpr int kSigilGuards[] = {1903, 1904, 1905, 1906};
// The four guardians share one needs list that holds their own ids, so they may fall in any order
// and only the last of them finds it complete. What they arm, 2000, is an id of floor 20's range.
// The page override follows the id, as 1905 - 1903 gives entry 2. These ids are also the guards of
// floor 20's warps. The symbol battles 1932 to 1935 arm nothing and share their scene, star and
// needs list with rows on floors 18 and 20.
const BattleRow kBattles[] = {
    {.id = 1903, .battleId = 42, .role = BattleRole::midBossA, .scene = &kSigilGuardScene,
     .pageOverrides = kSigilGuardPages[0], .armsWhenDone = 2000, .armNeeds = kSigilGuards},
    {.id = 1904, .battleId = 43, .role = BattleRole::midBossA, .scene = &kSigilGuardScene,
     .pageOverrides = kSigilGuardPages[1], .armsWhenDone = 2000, .armNeeds = kSigilGuards},
    {.id = 1905, .battleId = 44, .role = BattleRole::midBossA, .scene = &kSigilGuardScene,
     .pageOverrides = kSigilGuardPages[2], .armsWhenDone = 2000, .armNeeds = kSigilGuards},
    {.id = 1906, .battleId = 45, .role = BattleRole::midBossA, .scene = &kSigilGuardScene,
     .pageOverrides = kSigilGuardPages[3], .armsWhenDone = 2000, .armNeeds = kSigilGuards},
    {.id = 1932, .battleId = 53, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 1933, .battleId = 54, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 1934, .battleId = 55, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 1935, .battleId = 56, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
};
// clang-format on

constexpr const FloorRows* kIncludes[] = {&kRecurringRows};

}  // namespace

// clang-format off
const FloorRows kFloorRows19 = {.chests = kChests, .stairs = kStairs, .warps = kWarps, .battles = kBattles, .arrivals = kDeepArrivals19, .includes = kIncludes};
// clang-format on
