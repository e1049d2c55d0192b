// The gates of fathoms 26 to 30, one table per floor: the Star Nursery's six-star gate (2705/2706),
// its four magic circles (2707 to 2710), each a short talk that wakes its own circle, and the
// sealed warp (2713/2714) that wakes once all four are awake. The gate is a row of the star-gate
// family, the circles rows of the story scenes, the warp a row of the warp family; where each
// stands and which cell it sends the party to are the event catalogue's. Texts follow
// docs/world.md; a talk line fits about 40 characters.
#include "events/content/fathoms26_30.h"
#include "events/content/templates.h"

namespace {

constexpr int L = kSpeakLeft;
constexpr int R = kSpeakRight;
constexpr bool N = false;

// ---- The six-star gate --------------------------------------------------------------------------

// The gate's notice names the stars it wants first; its second line is that of every star gate.
constexpr const char* kSixStarNotice[] = {"All six stars are needed to pass here.",
                                          "The starlight turns all others back."};

// clang-format off
constexpr StarGateRow kGates27[] = {
    {.id = 2705, .bounded = true, .stars = 6, .notice = kSixStarNotice},
    {.id = 2706, .bounded = true, .stars = 6, .notice = kSixStarNotice},
};
// clang-format on

// ---- The magic circles --------------------------------------------------------------------------
// Slots: Arden 1, Mirelle 2. All four circles carry the same verse and play the same pages; each
// wakes only itself.

constexpr GraphLoad kArdenMirelle[] = {{.roster = 0}, {.roster = 1}};

// clang-format off
constexpr TalkPage kCirclePages[] = {
    {0, 1, 0, L, {"A magic circle, dark and cold.", "There's a verse carved round its rim."}, 10, N},
    {10, 1, 2, R, {"It's a lullaby, for the young stars.", "\"Sleep, small light, the sea", "will keep you till you're grown.\""}, 20, N},
    {20, 1, 2, L, {"Its lines run off towards the warp", "by the far wall. They feed it."}, 30, N},
    {30, 1, 2, R, {"Then let's wake it. Read the verse", "with me, softly. Like a lullaby."}, 40, N},
    {40, 1, 2, L, {"...It's glowing."}, 50, N},
    {50, 1, 2, R, {"Awake. It liked your singing."}, 60, N},
    {60, 1, 2, L, {"Not a word about my singing.", "If the warp needs every circle awake,", "let's find any still dark."}, kFinish, N},
};
// clang-format on

constexpr StoryRow MagicCircle(int id) {
    return {.id = id, .graphs = kArdenMirelle, .pages = kCirclePages};
}

constexpr StoryRow kCircles27[] = {MagicCircle(2707), MagicCircle(2708), MagicCircle(2709),
                                   MagicCircle(2710)};

// ---- The sealed warp ----------------------------------------------------------------------------
// Slots: Arden 1, Oriel 2. Arden finds the warp asleep in the words of every sleeping circle of the
// deep; Oriel reads what wakes it.

constexpr GraphLoad kArdenOriel[] = {{.roster = 0}, {.roster = 4}};

// clang-format off
constexpr TalkPage kNurseryWarpPages[] = {
    {100, 1, 0, L, {"...", "The warp circle won't wake."}, 110, N},
    {110, 1, 2, R, {"Its light runs out to the magic", "circles of the Nursery. Every one", "must be woken before this one wakes."}, kFinish, N},
};
// clang-format on
constexpr SealedScene kNurserySeal = {.graphs = kArdenOriel, .pages = kNurseryWarpPages};

// The Nursery's four circles, all awake before the warp will wake.
constexpr int kNurseryCircles[] = {2707, 2708, 2709, 2710};

constexpr WarpRow kWarps27[] = {
    {.id = 2713, .guards = kNurseryCircles, .sealed = &kNurserySeal},
    {.id = 2714, .guards = kNurseryCircles, .sealed = &kNurserySeal},
};

constexpr RowFamily kGateFamily27[] = {FamilyOf<CStarGateEvent>(kGates27)};

}  // namespace

const FloorRows kGateRows26[5] = {
    {}, {.warps = kWarps27, .stories = kCircles27, .families = kGateFamily27}, {}, {}, {},
};
