// The item and skill-point chests of fathoms 21 to 29, one table per floor. Every chest plays the
// one chest scene; a row holds its reward and the notice that tells what was found (an item by its
// catalogue name, skill points by their number written out).
#include "events/content/fathoms21_25.h"

namespace {

// Each row fills either skillPoints or item, and in every table here the skill-point chests come
// first. The notice is plain text and is not built from the reward, so the two must be changed
// together: 240000 goes with "240,000" on 2117. All the ids, 2114 to 2124, lie in the span 2114 to
// 2133 that the Root Gate's introduction arms, so these chests stand open from the start.
constexpr ChestRow kChests21[] = {
    {.id = 2114, .skillPoints = 100000, .notice = "Found 100,000 skill points!"},
    {.id = 2115, .skillPoints = 100000, .notice = "Found 100,000 skill points!"},
    {.id = 2116, .skillPoints = 60000, .notice = "Found 60,000 skill points!"},
    {.id = 2117, .skillPoints = 240000, .notice = "Found 240,000 skill points!"},
    {.id = 2118, .skillPoints = 60000, .notice = "Found 60,000 skill points!"},
    {.id = 2119, .item = 80, .notice = "Found: Surface Compass"},
    {.id = 2120, .item = 110, .notice = "Found: Holy Cord"},
    {.id = 2121, .item = 127, .notice = "Found: Glacier Core"},
    {.id = 2122, .item = 112, .notice = "Found: Eel Anklet"},
    {.id = 2123, .item = 78, .notice = "Found: Monk's Beads"},
    {.id = 2124, .item = 71, .notice = "Found: Gull Crest"},
};

// The armed span 2221 to 2278 ends exactly at the last chest. A further chest at 2279 would need
// that span in kOpenBelowTheCourt made longer as well, or it would not be armed with the others.
// 2268 alone holds 660,000 of the floor's 1,080,000 skill points, the largest single reward in
// these tables.
constexpr ChestRow kChests22[] = {
    {.id = 2262, .skillPoints = 80000, .notice = "Found 80,000 skill points!"},
    {.id = 2263, .skillPoints = 80000, .notice = "Found 80,000 skill points!"},
    {.id = 2264, .skillPoints = 80000, .notice = "Found 80,000 skill points!"},
    {.id = 2265, .skillPoints = 60000, .notice = "Found 60,000 skill points!"},
    {.id = 2266, .skillPoints = 60000, .notice = "Found 60,000 skill points!"},
    {.id = 2267, .skillPoints = 60000, .notice = "Found 60,000 skill points!"},
    {.id = 2268, .skillPoints = 660000, .notice = "Found 660,000 skill points!"},
    {.id = 2269, .item = 125, .notice = "Found: Wraith Sigil"},
    {.id = 2270, .item = 128, .notice = "Found: Cyclone Core"},
    {.id = 2271, .item = 76, .notice = "Found: Squid Ink Vial"},
    {.id = 2272, .item = 122, .notice = "Found: Magus Sigil"},
    {.id = 2273, .item = 74, .notice = "Found: Lamp Crest"},
    {.id = 2274, .item = 100, .notice = "Found: Berserker Ring"},
    {.id = 2275, .item = 103, .notice = "Found: Bulwark Guard"},
    {.id = 2276, .item = 69, .notice = "Found: Salamander Crest"},
    {.id = 2277, .item = 138, .notice = "Found: Untouchable Seal"},
    {.id = 2278, .item = 79, .notice = "Found: Flying Fish Fin"},
};

// 2316 and 2317 fall between the armed spans 2306 to 2315 and 2318 to 2329, so unlike the other
// twelve they do not stand open from the start. Their states are cleared with the rest, and they
// wait until something else arms them. Closing that gap in the spans would give both away at once.
constexpr ChestRow kChests23[] = {
    {.id = 2316, .skillPoints = 100000, .notice = "Found 100,000 skill points!"},
    {.id = 2317, .skillPoints = 100000, .notice = "Found 100,000 skill points!"},
    {.id = 2318, .skillPoints = 144000, .notice = "Found 144,000 skill points!"},
    {.id = 2319, .skillPoints = 240000, .notice = "Found 240,000 skill points!"},
    {.id = 2320, .skillPoints = 112000, .notice = "Found 112,000 skill points!"},
    {.id = 2321, .item = 109, .notice = "Found: Serene Cord"},
    {.id = 2322, .item = 77, .notice = "Found: Whale Bone"},
    {.id = 2323, .item = 132, .notice = "Found: Lucky Thirteen"},
    {.id = 2324, .item = 75, .notice = "Found: Shark Tooth"},
    {.id = 2325, .item = 106, .notice = "Found: Arcane Pendant"},
    {.id = 2326, .item = 86, .notice = "Found: Eclipse Pearl"},
    {.id = 2327, .item = 115, .notice = "Found: Giant's Heart"},
    {.id = 2328, .item = 118, .notice = "Found: Wisdom Bead"},
    {.id = 2329, .item = 84, .notice = "Found: Steam Pearl"},
};

// The shortest of the nine tables, with two skill-point chests and five items. An item may lie on
// more than one floor: 106 is here in 2437 and also in 2325 one fathom up. What tells the chests
// apart is the id, so the item number must not be used to find a row.
constexpr ChestRow kChests24[] = {
    {.id = 2431, .skillPoints = 488000, .notice = "Found 488,000 skill points!"},
    {.id = 2432, .skillPoints = 156000, .notice = "Found 156,000 skill points!"},
    {.id = 2433, .item = 87, .notice = "Found: Lifeblood Vial"},
    {.id = 2434, .item = 134, .notice = "Found: Conqueror's Mark"},
    {.id = 2435, .item = 104, .notice = "Found: Fortress Guard"},
    {.id = 2436, .item = 123, .notice = "Found: Paladin Sigil"},
    {.id = 2437, .item = 106, .notice = "Found: Arcane Pendant"},
};

// Seven skill-point chests give 990,000 together, and eleven hold items. Four of those items have
// already turned up on higher floors: 100 and 103 on fathom 22, 109 and 115 on fathom 23. When an
// item is renamed, every notice that spells its old name has to be found and changed, since none
// of them looks the name up.
constexpr ChestRow kChests25[] = {
    {.id = 2524, .skillPoints = 124000, .notice = "Found 124,000 skill points!"},
    {.id = 2525, .skillPoints = 100000, .notice = "Found 100,000 skill points!"},
    {.id = 2526, .skillPoints = 72000, .notice = "Found 72,000 skill points!"},
    {.id = 2527, .skillPoints = 80000, .notice = "Found 80,000 skill points!"},
    {.id = 2528, .skillPoints = 320000, .notice = "Found 320,000 skill points!"},
    {.id = 2529, .skillPoints = 80000, .notice = "Found 80,000 skill points!"},
    {.id = 2530, .skillPoints = 214000, .notice = "Found 214,000 skill points!"},
    {.id = 2531, .item = 119, .notice = "Found: Oracle Bead"},
    {.id = 2532, .item = 100, .notice = "Found: Berserker Ring"},
    {.id = 2533, .item = 107, .notice = "Found: Eldritch Pendant"},
    {.id = 2534, .item = 103, .notice = "Found: Bulwark Guard"},
    {.id = 2535, .item = 129, .notice = "Found: World Seed"},
    {.id = 2536, .item = 116, .notice = "Found: Behemoth Heart"},
    {.id = 2537, .item = 115, .notice = "Found: Giant's Heart"},
    {.id = 2538, .item = 131, .notice = "Found: Halo Core"},
    {.id = 2539, .item = 101, .notice = "Found: Titan Ring"},
    {.id = 2540, .item = 109, .notice = "Found: Serene Cord"},
    {.id = 2541, .item = 130, .notice = "Found: Void Core"},
};

// The ids run without a gap from 2626 to 2640, which is also where the armed span that starts at
// 2607 ends. The seven skill-point chests add up to 880,000. A new chest cannot take a number in
// the middle without moving the later ones, and a moved id would then read the state of another
// chest.
constexpr ChestRow kChests26[] = {
    {.id = 2626, .skillPoints = 96000, .notice = "Found 96,000 skill points!"},
    {.id = 2627, .skillPoints = 100000, .notice = "Found 100,000 skill points!"},
    {.id = 2628, .skillPoints = 100000, .notice = "Found 100,000 skill points!"},
    {.id = 2629, .skillPoints = 132000, .notice = "Found 132,000 skill points!"},
    {.id = 2630, .skillPoints = 144000, .notice = "Found 144,000 skill points!"},
    {.id = 2631, .skillPoints = 188000, .notice = "Found 188,000 skill points!"},
    {.id = 2632, .skillPoints = 120000, .notice = "Found 120,000 skill points!"},
    {.id = 2633, .item = 76, .notice = "Found: Squid Ink Vial"},
    {.id = 2634, .item = 133, .notice = "Found: Lifeline"},
    {.id = 2635, .item = 126, .notice = "Found: Magma Core"},
    {.id = 2636, .item = 124, .notice = "Found: Abbot's Sigil"},
    {.id = 2637, .item = 93, .notice = "Found: Delver's Regalia"},
    {.id = 2638, .item = 121, .notice = "Found: Warlord's Sigil"},
    {.id = 2639, .item = 110, .notice = "Found: Holy Cord"},
    {.id = 2640, .item = 90, .notice = "Found: Healer's Satchel"},
};

// The armed span here runs from 2705 to 2729, one id past the last chest. 2729 is therefore armed
// but has no row in this table, so it is not simply free for a fifteenth chest. Four rows give
// 894,000 skill points and ten give items.
constexpr ChestRow kChests27[] = {
    {.id = 2715, .skillPoints = 148000, .notice = "Found 148,000 skill points!"},
    {.id = 2716, .skillPoints = 324000, .notice = "Found 324,000 skill points!"},
    {.id = 2717, .skillPoints = 158000, .notice = "Found 158,000 skill points!"},
    {.id = 2718, .skillPoints = 264000, .notice = "Found 264,000 skill points!"},
    {.id = 2719, .item = 85, .notice = "Found: Storm Seed"},
    {.id = 2720, .item = 105, .notice = "Found: Aegis Guard"},
    {.id = 2721, .item = 135, .notice = "Found: Archsage's Mark"},
    {.id = 2722, .item = 137, .notice = "Found: Tempest Wings"},
    {.id = 2723, .item = 125, .notice = "Found: Wraith Sigil"},
    {.id = 2724, .item = 122, .notice = "Found: Magus Sigil"},
    {.id = 2725, .item = 113, .notice = "Found: Marlin Anklet"},
    {.id = 2726, .item = 123, .notice = "Found: Paladin Sigil"},
    {.id = 2727, .item = 100, .notice = "Found: Berserker Ring"},
    {.id = 2728, .item = 112, .notice = "Found: Eel Anklet"},
};

// Items follow no order of number: 44 in 2858, the lowest in these tables, stands between 104 and
// 68. Rows are in order of id alone, from 2849 to 2866, and the last is again the end of its armed
// span. The six skill-point chests come to 958,000.
constexpr ChestRow kChests28[] = {
    {.id = 2849, .skillPoints = 196000, .notice = "Found 196,000 skill points!"},
    {.id = 2850, .skillPoints = 128000, .notice = "Found 128,000 skill points!"},
    {.id = 2851, .skillPoints = 218000, .notice = "Found 218,000 skill points!"},
    {.id = 2852, .skillPoints = 120000, .notice = "Found 120,000 skill points!"},
    {.id = 2853, .skillPoints = 168000, .notice = "Found 168,000 skill points!"},
    {.id = 2854, .skillPoints = 128000, .notice = "Found 128,000 skill points!"},
    {.id = 2855, .item = 128, .notice = "Found: Cyclone Core"},
    {.id = 2856, .item = 127, .notice = "Found: Glacier Core"},
    {.id = 2857, .item = 104, .notice = "Found: Fortress Guard"},
    {.id = 2858, .item = 44, .notice = "Found: Root Stone"},
    {.id = 2859, .item = 68, .notice = "Found: Prism Crest"},
    {.id = 2860, .item = 124, .notice = "Found: Abbot's Sigil"},
    {.id = 2861, .item = 107, .notice = "Found: Eldritch Pendant"},
    {.id = 2862, .item = 80, .notice = "Found: Surface Compass"},
    {.id = 2863, .item = 94, .notice = "Found: Tyrant's Gauntlet"},
    {.id = 2864, .item = 119, .notice = "Found: Oracle Bead"},
    {.id = 2865, .item = 141, .notice = "Found: Ruin Bringer"},
    {.id = 2866, .item = 116, .notice = "Found: Behemoth Heart"},
};

// Only four skill-point chests, yet with 1,676,000 together they give more than those of any other
// floor here. For comparison, the seven of fathom 25 give 990,000. The armed span 2917 to 2949
// covers all twelve rows and ends with the last of them.
constexpr ChestRow kChests29[] = {
    {.id = 2938, .skillPoints = 368000, .notice = "Found 368,000 skill points!"},
    {.id = 2939, .skillPoints = 448000, .notice = "Found 448,000 skill points!"},
    {.id = 2940, .skillPoints = 300000, .notice = "Found 300,000 skill points!"},
    {.id = 2941, .skillPoints = 560000, .notice = "Found 560,000 skill points!"},
    {.id = 2942, .item = 138, .notice = "Found: Untouchable Seal"},
    {.id = 2943, .item = 135, .notice = "Found: Archsage's Mark"},
    {.id = 2944, .item = 121, .notice = "Found: Warlord's Sigil"},
    {.id = 2945, .item = 101, .notice = "Found: Titan Ring"},
    {.id = 2946, .item = 126, .notice = "Found: Magma Core"},
    {.id = 2947, .item = 140, .notice = "Found: Phoenix Feather"},
    {.id = 2948, .item = 142, .notice = "Found: Everlasting Wall"},
    {.id = 2949, .item = 136, .notice = "Found: Twin Hearts"},
};

}  // namespace

// The place in the array is the fathom less 21, so 2716 is found under index 6. Unlike the
// introductions, which are split into two arrays of five, the chests of nine floors share one
// array. Fathom 30 has no entry, and index 9 would read past the end. The size is written out, so
// one entry too many does not compile, but one too few does and leaves the last floor without its
// table. An entry dropped from the middle would also shift every later floor onto the wrong
// chests.
const FloorRows kChestRows21[9] = {
    {.chests = kChests21}, {.chests = kChests22}, {.chests = kChests23},
    {.chests = kChests24}, {.chests = kChests25}, {.chests = kChests26},
    {.chests = kChests27}, {.chests = kChests28}, {.chests = kChests29},
};
