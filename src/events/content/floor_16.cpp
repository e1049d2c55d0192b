// The table of floor 16's events (ids 1600..1699) and the rows of its recurring events; it includes
// the recurring families of floors 6 to 20.
#include "events/content/deep_scenes.h"
#include "events/content/templates.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1614, .item = 88},
    {.id = 1615, .item = 74},
    {.id = 1616, .item = 86},
    {.id = 1617, .item = 19},
    {.id = 1618, .item = 35},
    {.id = 1619, .skillPoints = 24000},
    {.id = 1620, .skillPoints = 28000},
    {.id = 1621, .item = 82},
    {.id = 1622, .item = 11},
    {.id = 1623, .item = 50},
    {.id = 1624, .item = 84},
};
constexpr StairsRow kStairs[] = {
    {.id = 1601},
    {.id = 1613},
};
constexpr RelayRow kRelays[] = {
    {.id = 1602, .marker = 1603, .startPoint = 14},
};
constexpr int kSigilOfFifteen[] = {1527};
const WarpRow kWarps[] = {
    {.id = 1625, .guards = kSigilOfFifteen, .sealed = &kDeepSeal1527},
    {.id = 1626, .guards = kSigilOfFifteen, .sealed = &kDeepSeal1527},
    {.id = 1627, .guards = kSigilOfFifteen, .sealed = &kDeepSeal1527},
    {.id = 1628, .guards = kSigilOfFifteen, .sealed = &kDeepSeal1527},
    {.id = 1629, .guards = kSigilOfFifteen, .sealed = &kDeepSeal1527},
    {.id = 1630, .guards = kSigilOfFifteen, .sealed = &kDeepSeal1527},
};
// The four wards near the middle turn the party back until their orbs are put out.
constexpr PushbackRow kOrbWards[] = {
    {.id = 1604, .flag = -1, .wanted = 0}, {.id = 1605, .flag = -1, .wanted = 0},
    {.id = 1606, .flag = -1, .wanted = 0}, {.id = 1607, .flag = -1, .wanted = 0},
};
constexpr OrbRow kOrbs[] = {
    {.id = 1608, .lifts = 1604}, {.id = 1609, .lifts = 1605}, {.id = 1610, .lifts = 1606}, {.id = 1611, .lifts = 1607},
};
// clang-format on

constexpr RowFamily kLocal[] = {FamilyOf<CPushbackEvent>(kOrbWards), FamilyOf<COrbDialogueEvent>(kOrbs)};
constexpr const FloorRows* kIncludes[] = {&kDeepStories, &kRecurringRows};

}  // namespace

// clang-format off
const FloorRows kFloorRows16 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .warps = kWarps, .arrivals = kDeepArrivals16, .families = kLocal, .includes = kIncludes};
// clang-format on
