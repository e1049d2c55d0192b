// The stairs, relay points and warps of fathoms 21 to 25, one table per floor. Where each stands and
// where it sends the party are the event catalogue's; a row holds only what its routine plays.
#include "events/content/fathoms21_25.h"

namespace {

// clang-format off
// --- Fathom 21: the stairs both ways and one warp pair ------------------------------------------
constexpr StairsRow kStairs21[] = {
    {.id = 2101},  // up to fathom 20
    {.id = 2104},  // down to fathom 22
};
constexpr WarpRow kWarps21[] = {
    {.id = 2112, .arms = 2113},  // its way back opens as it is first taken
    {.id = 2113},
};

// --- Fathom 22: the relay by the stair up, whose marker sits further along the ids ---------------
constexpr StairsRow kStairs22[] = {
    {.id = 2201},
    {.id = 2206},
};
constexpr RelayRow kRelays22[] = {
    {.id = 2208, .marker = 2214, .startPoint = 18},
};
constexpr WarpRow kWarps22[] = {
    {.id = 2210, .arms = 2211},
    {.id = 2211},
};

// --- Fathom 23: the current's nine mouths, all ending at two pools -------------------------------
constexpr StairsRow kStairs23[] = {
    {.id = 2301},
    {.id = 2302},
};
constexpr RelayRow kRelays23[] = {
    {.id = 2303, .marker = 2304, .startPoint = 19},
};
constexpr WarpRow kWarps23[] = {
    {.id = 2307}, {.id = 2308}, {.id = 2309}, {.id = 2310}, {.id = 2311}, {.id = 2312},
    {.id = 2313}, {.id = 2314}, {.id = 2315},
};

// --- Fathom 24: stairs and the relay, no warps -----------------------------------------------------
constexpr StairsRow kStairs24[] = {
    {.id = 2401},
    {.id = 2402},
};
constexpr RelayRow kRelays24[] = {
    {.id = 2403, .marker = 2404, .startPoint = 20},
};

// --- Fathom 25: the vents' paired warps; the stairs down lead into the Cradle ----------------------
constexpr StairsRow kStairs25[] = {
    {.id = 2501},
    {.id = 2502},
};
constexpr RelayRow kRelays25[] = {
    {.id = 2503, .marker = 2504, .startPoint = 21},
};
constexpr WarpRow kWarps25[] = {
    {.id = 2506, .arms = 2507},
    {.id = 2507},
    {.id = 2516}, {.id = 2517}, {.id = 2518}, {.id = 2519},
    {.id = 2520}, {.id = 2521}, {.id = 2522}, {.id = 2523},
};
// clang-format on

}  // namespace

const FloorRows kPassageRows21[5] = {
    {.stairs = kStairs21, .warps = kWarps21},
    {.stairs = kStairs22, .relays = kRelays22, .warps = kWarps22},
    {.stairs = kStairs23, .relays = kRelays23, .warps = kWarps23},
    {.stairs = kStairs24, .relays = kRelays24},
    {.stairs = kStairs25, .relays = kRelays25, .warps = kWarps25},
};
