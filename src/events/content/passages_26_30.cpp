// The stairs, relay points and warps of fathoms 26 to 30, one table per floor (index 0 = fathom 26).
// Where each stands and where it sends the party are the event catalogue's; a row holds only what its
// routine plays.
#include "events/content/fathoms26_30.h"

namespace {

// clang-format off
// --- Fathom 26: ten pairs of warps across the Cradle's galleries, and one that opens its way back --
constexpr StairsRow kStairs26[] = {
    {.id = 2601},  // up to fathom 25
    {.id = 2602},  // down to fathom 27
};
constexpr RelayRow kRelays26[] = {
    {.id = 2603, .marker = 2604, .startPoint = 22},
};
constexpr WarpRow kWarps26[] = {
    {.id = 2605, .arms = 2606},  // the far hall's way back opens as it is first taken
    {.id = 2606},
    {.id = 2607}, {.id = 2608}, {.id = 2609}, {.id = 2610}, {.id = 2611}, {.id = 2612},
    {.id = 2613}, {.id = 2614}, {.id = 2615}, {.id = 2616}, {.id = 2617}, {.id = 2618},
    {.id = 2619}, {.id = 2620}, {.id = 2621}, {.id = 2622},
    {.id = 2623}, {.id = 2624},  // the first stands on the fathom's top row
};

// --- Fathom 27: two warps that lead one way only ----------------------------------------------------
constexpr StairsRow kStairs27[] = {
    {.id = 2701},
    {.id = 2702},
};
constexpr RelayRow kRelays27[] = {
    {.id = 2703, .marker = 2704, .startPoint = 23},
};
constexpr WarpRow kWarps27[] = {
    {.id = 2711},
    {.id = 2712},
};

// --- Fathom 28: stairs only; the slides carry the party across it -----------------------------------
constexpr StairsRow kStairs28[] = {
    {.id = 2801},
    {.id = 2802},
};

// --- Fathom 29: six pairs of warps between the slide fields -----------------------------------------
constexpr StairsRow kStairs29[] = {
    {.id = 2901},
    {.id = 2902},  // down to the Cradle Heart, onto its arrival cell
};
constexpr RelayRow kRelays29[] = {
    {.id = 2915, .marker = 2916, .startPoint = 24},
};
constexpr WarpRow kWarps29[] = {
    {.id = 2903}, {.id = 2904}, {.id = 2905}, {.id = 2906}, {.id = 2907}, {.id = 2908},
    {.id = 2909}, {.id = 2910}, {.id = 2911}, {.id = 2912}, {.id = 2913}, {.id = 2914},
};

// --- Fathom 30: the last fathom has stairs back only ------------------------------------------------
constexpr StairsRow kStairs30[] = {
    {.id = 3001},  // on the fathom's top row
};
constexpr RelayRow kRelays30[] = {
    {.id = 3002, .marker = 3003, .startPoint = 25},
};
// clang-format on

}  // namespace

const FloorRows kPassageRows26[5] = {
    {.stairs = kStairs26, .relays = kRelays26, .warps = kWarps26},
    {.stairs = kStairs27, .relays = kRelays27, .warps = kWarps27},
    {.stairs = kStairs28},
    {.stairs = kStairs29, .relays = kRelays29, .warps = kWarps29},
    {.stairs = kStairs30, .relays = kRelays30},
};
