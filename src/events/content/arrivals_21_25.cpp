// The area introductions of fathoms 21 to 25, one table per floor: the two title cards, then the
// company talks the new fathom over. The Root Gate's introduction also readies the ten fathoms
// below the Court: it clears their states and arms what stands open from the start. Texts follow
// docs/world.md; a talk line fits 40 characters.
#include "events/content/fathoms21_25.h"

namespace {

// Everything of fathoms 21 to 30 that stands open from the start, and Yara's hermitage on the
// first fathom, offered again whatever came of it before.
constexpr IdSpan kOpenBelowTheCourt[] = {
    {2105, 2105}, {2110, 2112}, {2114, 2133},                                            // the Root Gate
    {2200, 2201}, {2203, 2204}, {2206, 2210}, {2212, 2213}, {2215, 2216}, {2221, 2278},  // the Bone Reef
    {2300, 2303}, {2306, 2315}, {2318, 2329},                                            // the Black Current
    {2400, 2403}, {2406, 2408}, {2412, 2437},                                            // the Root Gardens
    {2500, 2503}, {2505, 2506}, {2508, 2541},                                            // the Ember Vents
    {2600, 2603}, {2605, 2605}, {2607, 2640},                                            // the Inverted Shore
    {2700, 2703}, {2705, 2729},                                                          // the Star Nursery
    {2800, 2866}, {2900, 2915}, {2917, 2949},                                            // the Glass Tides
    {3000, 3002}, {3004, 3012},                                                          // the Cradle Heart
    {136, 136},
};
// Everything after the Root Gate's first five ids (its introduction and the ways in from above keep
// their states) to the end of the table: the states, flags and counters of the fathoms below, the
// Tide-Heart's count among them, start again from nothing.
constexpr IdSpan kClearedBelowTheCourt = {2105, kEventCount - 1};

// clang-format off
// The cards in 1 and 2, then 3 Arden, 4 Mirelle, 5 Oriel, 6 Gorrick, 7 Dorran.
constexpr GraphLoad kGraphs2100[] = {{.path = "img2/Event_EV2100_Graph1.png"}, {.path = "img2/Event_EV2100_Graph2.png"}, {.roster = 0}, {.roster = 1}, {.roster = 4}, {.roster = 2}, {.roster = 9}};
constexpr TalkPage kPages2100[] = {
    {10, 4, 0, kSpeakLeft, {"Black water... and no marble at all."}, 20, false},
    {20, 4, 5, kSpeakRight, {"Look at the walls. No mortar, no", "carving. These are roots of stone,", "older than any hall of the Court."}, 30, false},
    {30, 4, 5, kSpeakLeft, {"\"The Court,\" said Nerys, \"did not", "begin with the king.\" Is this where?"}, 40, false},
    {40, 4, 5, kSpeakRight, {"Where it began, or near it.", "Listen... the water beats,", "slow and warm, like a heart."}, 50, false},
    {50, 4, 5, kSpeakLeft, {"I'd rather it didn't.", "Hearts wake up."}, 60, false},
    {60, 4, 6, kSpeakRight, {"Lights ahead. Four of them,", "standing across the way down."}, 70, false},
    {70, 4, 6, kSpeakLeft, {"Sigils, like on nineteen. Each one", "has a guard somewhere, and behind", "each the Court sealed something.", "Old powers, by the feel of it."}, 80, false},
    {80, 4, 6, kSpeakRight, {"Then we find the guards and break", "them. My curse has itched since the", "stairs. It likes this place."}, 90, false},
    {90, 3, 6, kSpeakLeft, {"Not so fast, Gorrick. We don't", "know what the Court locked away.", "We look first."}, 100, false},
    {100, 3, 5, kSpeakRight, {"Wise. Warm water runs from the", "east, too. A vent, I think."}, 110, false},
    {110, 7, 5, kSpeakLeft, {"Ha! Let the old powers come!"}, 120, false},
    {120, 7, 6, kSpeakRight, {"Loud words for old knees, Dorran.", "Mind you don't trip on the roots.", "I'll still want that sword of yours", "beside me when they come."}, 130, false},
    {130, 4, 6, kSpeakLeft, {"We're not alone down here, either.", "Footprints in the ash by the vent.", "Small ones. Bare feet."}, 140, false},
    {140, 4, 3, kSpeakRight, {"Then we find them before the dark does."}, 150, false},
    {150, 7, 3, kSpeakLeft, {"Lead on, Arden! The Roots won't", "know what hit them!"}, kFinish, false},
};

// 3 Arden, 4 Mirelle, 5 Vesper.
constexpr GraphLoad kGraphs2200[] = {{.path = "img2/Event_EV2200_Graph1.png"}, {.path = "img2/Event_EV2200_Graph2.png"}, {.roster = 0}, {.roster = 1}, {.roster = 10}};
constexpr TalkPage kPages2200[] = {
    {10, 4, 0, kSpeakLeft, {"Bones. A whole reef of them,", "white as salt."}, 20, false},
    {20, 4, 5, kSpeakRight, {"Beasts that never saw the Court,", "picked clean. Charming."}, 30, false},
    {30, 3, 5, kSpeakLeft, {"There are crystals set in the bone.", "Some glow, some are dark."}, 40, false},
    {40, 3, 4, kSpeakRight, {"Switches. The gates answer to them."}, 50, false},
    {50, 5, 4, kSpeakLeft, {"Then we light the right ones and", "leave the wrong ones dark.", "Try not to guess, Arden."}, 60, false},
    {60, 5, 3, kSpeakRight, {"I never guess. I try things", "until they work."}, 70, false},
    {70, 4, 3, kSpeakLeft, {"That's guessing. And mind the", "stair: something old keeps it."}, kFinish, false},
};

// 3 Arden, 4 Mirelle, 5 Kestrel.
constexpr GraphLoad kGraphs2300[] = {{.path = "img2/Event_EV2300_Graph1.png"}, {.path = "img2/Event_EV2300_Graph2.png"}, {.roster = 0}, {.roster = 1}, {.roster = 5}};
constexpr TalkPage kPages2300[] = {
    {10, 5, 0, kSpeakLeft, {"The water moves here.", "Under the floor. Along the walls."}, 20, false},
    {20, 5, 4, kSpeakRight, {"Currents. Black ones."}, 30, false},
    {30, 5, 4, kSpeakLeft, {"They pull toward the dark gaps.", "A crab went into one.", "It did not come out here."}, 40, false},
    {40, 5, 3, kSpeakRight, {"Warp currents, then, like the tiles", "of seventeen. And star gates too;", "I can see their marks from here."}, 50, false},
    {50, 4, 3, kSpeakLeft, {"The gates want stars again.", "Stars are earned, not found:", "hard fights, old foes...", "the usual way, I suppose."}, 60, false},
    {60, 4, 3, kSpeakRight, {"Then we earn them.", "Kestrel, you read water best.", "Take the lead."}, kFinish, false},
};

// 3 Arden, 4 Mirelle, 5 Gorrick.
constexpr GraphLoad kGraphs2400[] = {{.path = "img2/Event_EV2400_Graph1.png"}, {.path = "img2/Event_EV2400_Graph2.png"}, {.roster = 0}, {.roster = 1}, {.roster = 2}};
constexpr TalkPage kPages2400[] = {
    {10, 4, 0, kSpeakLeft, {"Flowers? This far down?"}, 20, false},
    {20, 4, 3, kSpeakRight, {"Pale ones, growing on the roots.", "Someone has been tending them.", "But half of them are rotting."}, 30, false},
    {30, 5, 3, kSpeakLeft, {"Rot that moves. I can smell it.", "Something is eating this garden."}, 40, false},
    {40, 5, 4, kSpeakRight, {"And crystals on the paths again.", "Another puzzle, Gorrick.", "Your spear won't solve this one."}, kFinish, false},
};

// 3 Arden, 4 Mirelle, 5 Nerys (outside the roster), 6 Quill.
constexpr GraphLoad kGraphs2500[] = {{.path = "img2/Event_EV2500_Graph1.png"}, {.path = "img2/Event_EV2500_Graph2.png"}, {.roster = 0}, {.roster = 1}, {.path = "img/Chara_Nerys_Stand.png"}, {.roster = 30}};
constexpr TalkPage kPages2500[] = {
    {10, 3, 0, kSpeakLeft, {"The heat... the water is boiling."}, 20, false},
    {20, 3, 4, kSpeakRight, {"Vents and ash. It's a furnace."}, 30, false},
    {30, 3, 4, kSpeakLeft, {"Wait. Someone stands by the vent."}, 40, false},
    {40, 3, 4, kSpeakRight, {"That pale light... it can't be."}, 50, false},
    {50, 5, 4, kSpeakLeft, {"So you came this far. I hoped you would."}, 60, false},
    {60, 5, 3, kSpeakRight, {"Nerys? We thought you had rested."}, 70, false},
    {70, 4, 3, kSpeakLeft, {"Arden, is she a ghost, or an echo?"}, 80, false},
    {80, 3, 4, kSpeakLeft, {"Whatever she is, she's still Nerys."}, 90, false},
    {90, 3, 4, kSpeakRight, {"Then let's hear what brought her."}, 100, false},
    {100, 5, 4, kSpeakLeft, {"The Heart stirs, and I cannot sleep.", "Past this fire the Cradle begins."}, 110, false},
    {110, 5, 6, kSpeakRight, {"Little Nerys, up again! Your tin birds..."}, 120, false},
    {120, 5, 6, kSpeakLeft, {"And you still talk too much, Quill."}, kFinish, false},
};

constexpr ArrivalRow kRootGate[] = {{.id = 2100, .graphs = kGraphs2100, .lastGraph = 7, .cardA = 1, .cardB = 2, .pages = kPages2100, .firstPage = 10, .armRuns = kOpenBelowTheCourt, .clearRun = kClearedBelowTheCourt}};
constexpr ArrivalRow kBoneReef[] = {{.id = 2200, .graphs = kGraphs2200, .lastGraph = 5, .cardA = 1, .cardB = 2, .pages = kPages2200, .firstPage = 10}};
constexpr ArrivalRow kBlackCurrent[] = {{.id = 2300, .graphs = kGraphs2300, .lastGraph = 5, .cardA = 1, .cardB = 2, .pages = kPages2300, .firstPage = 10}};
constexpr ArrivalRow kRootGardens[] = {{.id = 2400, .graphs = kGraphs2400, .lastGraph = 5, .cardA = 1, .cardB = 2, .pages = kPages2400, .firstPage = 10}};
constexpr ArrivalRow kEmberVents[] = {{.id = 2500, .graphs = kGraphs2500, .lastGraph = 6, .cardA = 1, .cardB = 2, .pages = kPages2500, .firstPage = 10}};
// clang-format on

}  // namespace

const FloorRows kArrivalRows21[5] = {
    {.arrivals = kRootGate},    {.arrivals = kBoneReef},   {.arrivals = kBlackCurrent},
    {.arrivals = kRootGardens}, {.arrivals = kEmberVents},
};
