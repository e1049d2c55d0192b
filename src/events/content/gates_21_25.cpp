// The star gates, sealed warps and sigil barriers of fathoms 21 to 25, one table per floor. The
// gates and barriers are rows of the star-gate family, the sealed warps rows of the warp family;
// where each stands and which cell it sends the party to are the event catalogue's.
#include "events/content/fathoms21_25.h"
#include "events/content/templates.h"

namespace {

// ---- Star gates and sigil barriers --------------------------------------------------------------

// The gate's notice names the stars it wants first; its second line is the same everywhere.
constexpr const char* kThreeStarNotice[] = {"Three stars are needed to pass here.",
                                            "The starlight turns all others back."};
constexpr const char* kFourStarNotice[] = {"Four stars are needed to pass here.",
                                           "The starlight turns all others back."};

// A barrier's notice names the sigil of its guardian first.
constexpr const char* kDreamNotice[] = {"The Dream Sentinel's sigil bars the way.",
                                        "It holds until its guardian falls."};
constexpr const char* kStarNotice[] = {"The Star Sentinel's sigil bars the way.",
                                       "It holds until its guardian falls."};
constexpr const char* kSolarNotice[] = {"The Solar Sentinel's sigil bars the way.",
                                        "It holds until its guardian falls."};
constexpr const char* kCradleNotice[] = {"The Cradle Sentinel's sigil bars the way.",
                                         "It holds until its guardian falls."};

// The four sentinels whose sigils hold the Root Gate's barriers and the sealed circles below it.
constexpr int kDreamSentinel = 2111;
constexpr int kStarSentinel = 2209;
constexpr int kSolarSentinel = 2406;
constexpr int kCradleSentinel = 2505;

// clang-format off
constexpr StarGateRow kGates21[] = {
    {.id = 2102, .bounded = true, .stars = 3, .notice = kThreeStarNotice},
    {.id = 2103, .bounded = true, .stars = 3, .notice = kThreeStarNotice},
    {.id = 2130, .guardian = kDreamSentinel, .notice = kDreamNotice},
    {.id = 2131, .guardian = kSolarSentinel, .notice = kSolarNotice},
    {.id = 2132, .guardian = kCradleSentinel, .notice = kCradleNotice},
    {.id = 2133, .guardian = kStarSentinel, .notice = kStarNotice},
};
constexpr StarGateRow kGates22[] = {
    {.id = 2203, .bounded = true, .stars = 4, .notice = kFourStarNotice},
    {.id = 2204, .bounded = true, .stars = 4, .notice = kFourStarNotice},
};
// clang-format on

// ---- Sealed warps -------------------------------------------------------------------------------

constexpr GraphLoad kArdenOriel[] = {{.roster = 0}, {.roster = 4}};
constexpr GraphLoad kArdenMirelleSorrel[] = {{.roster = 0}, {.roster = 1}, {.roster = 35}};

// Arden finds a circle asleep; the sigil circles and the bone reef's circle open on the same words.
constexpr const char* kAsleepPause = "...";
constexpr const char* kAsleep = "The warp circle won't wake.";
// Oriel names the sentinel whose sigil keeps a circle shut; the rest is the same for every circle.
constexpr const char* kSigilWakes = "It wakes when that guardian falls.";

constexpr TalkPage kDreamPages[] = {
    {100, 1, 0, kSpeakLeft, {kAsleepPause, kAsleep}, 110, false},
    {110, 1, 2, kSpeakRight, {"The Dream Sentinel's sigil holds it.", kSigilWakes}, kFinish, false},
};
constexpr TalkPage kStarPages[] = {
    {100, 1, 0, kSpeakLeft, {kAsleepPause, kAsleep}, 110, false},
    {110, 1, 2, kSpeakRight, {"The Star Sentinel's sigil holds it.", kSigilWakes}, kFinish, false},
};
constexpr TalkPage kSolarPages[] = {
    {100, 1, 0, kSpeakLeft, {kAsleepPause, kAsleep}, 110, false},
    {110, 1, 2, kSpeakRight, {"The Solar Sentinel's sigil holds it.", kSigilWakes}, kFinish, false},
};
constexpr TalkPage kCradlePages[] = {
    {100, 1, 0, kSpeakLeft, {kAsleepPause, kAsleep}, 110, false},
    {110, 1, 2, kSpeakRight, {"The Cradle Sentinel's sigil holds it.", kSigilWakes}, kFinish, false},
};

constexpr SealedScene kDreamSeal = {.graphs = kArdenOriel, .pages = kDreamPages};
constexpr SealedScene kStarSeal = {.graphs = kArdenOriel, .pages = kStarPages};
constexpr SealedScene kSolarSeal = {.graphs = kArdenOriel, .pages = kSolarPages};
constexpr SealedScene kCradleSeal = {.graphs = kArdenOriel, .pages = kCradlePages};

// The Root Gate's circle answers to Sorrel and to the Roots she walks the company through: before
// she has joined Mirelle wonders who knows its trick (300), after it Sorrel tells them to listen.
constexpr TalkPage kRootGatePages[] = {
    {100, 1, 0, kSpeakLeft, {"This circle's cold as stone. Sorrel?"}, 110, false},
    {110,
     1,
     3,
     kSpeakRight,
     {"Patience, surface boy. It answers only", "to delvers who know the Roots.",
      "Walk them with me, fathom by fathom."},
     kFinish,
     false},
    {300, 1, 0, kSpeakLeft, {"A warp circle in the roots, and cold.", "Nothing I try wakes it."}, 310, false},
    {310,
     1,
     2,
     kSpeakRight,
     {"It must be the root door's way through.", "Our hunter by the vent may know it."},
     kFinish,
     false},
};
constexpr SealedScene kRootGateSeal = {.graphs = kArdenMirelleSorrel, .pages = kRootGatePages};

// The bone reef's circle sleeps until its three old marks out on the reef have been found.
constexpr TalkPage kBoneReefPages[] = {
    {100, 1, 0, kSpeakLeft, {kAsleepPause, kAsleep}, 110, false},
    {110,
     1,
     2,
     kSpeakRight,
     {"Look at its rim, Arden: three hollows,", "each carved like a little bell.",
      "This circle was bound to three bells", "somewhere out on the reef."},
     120,
     kKept},
    {120,
     1,
     2,
     kSpeakRight,
     {"Until every one of them has rung,", "the circle will go on sleeping.",
      "The reef is wide, but bones remember.", "Let's go and look for them."},
     kFinish,
     false},
};
constexpr SealedScene kBoneReefSeal = {.graphs = kArdenOriel, .pages = kBoneReefPages};

// The garden circle is choked by pale roots until the gardens' own trouble has been heard out.
constexpr TalkPage kGardenPages[] = {
    {100, 1, 0, kSpeakLeft, {"Roots have grown right over this circle."}, 110, false},
    {110,
     1,
     2,
     kSpeakRight,
     {"Pale ones, too. They drink the light", "the circle needs to wake."},
     120,
     kKept},
    {120,
     1,
     2,
     kSpeakRight,
     {"Cutting them would only wake the rest.", "The old gardeners moved water and",
      "roots with works of their own. One", "of them must still stand nearby."},
     130,
     false},
    {130, 1, 2, kSpeakLeft, {"Then we look for what they left.", "Stay close, Oriel."}, kFinish, false},
};
constexpr SealedScene kGardenSeal = {.graphs = kArdenOriel, .pages = kGardenPages};

constexpr int kDreamGuard[] = {kDreamSentinel};
constexpr int kStarGuard[] = {kStarSentinel};
constexpr int kSolarGuard[] = {kSolarSentinel};
constexpr int kCradleGuard[] = {kCradleSentinel};
// Sorrel's four talks in the Roots.
constexpr int kRootTalks[] = {2109, 2205, 2305, 2405};
// The bone reef's three marks.
constexpr int kBoneMarks[] = {2257, 2258, 2259};
// The gardens' talk.
constexpr int kGardenTalk[] = {2423};
constexpr int kSorrel = 35;
constexpr int kWithoutSorrelPage = 300;

// clang-format off
constexpr WarpRow kWarps21[] = {
    {.id = 2106, .guards = kRootTalks, .sealed = &kRootGateSeal, .member = kSorrel, .withoutMember = kWithoutSorrelPage},
    {.id = 2107, .guards = kRootTalks, .sealed = &kRootGateSeal, .member = kSorrel, .withoutMember = kWithoutSorrelPage},
};
constexpr WarpRow kWarps22[] = {
    {.id = 2212, .guards = kSolarGuard, .sealed = &kSolarSeal},
    {.id = 2213, .guards = kSolarGuard, .sealed = &kSolarSeal},
    {.id = 2215, .guards = kCradleGuard, .sealed = &kCradleSeal},
    {.id = 2216, .guards = kCradleGuard, .sealed = &kCradleSeal},
    {.id = 2260, .guards = kBoneMarks, .sealed = &kBoneReefSeal},
    {.id = 2261, .guards = kBoneMarks, .sealed = &kBoneReefSeal},
};
constexpr WarpRow kWarps24[] = {
    {.id = 2407, .guards = kCradleGuard, .sealed = &kCradleSeal},
    {.id = 2408, .guards = kCradleGuard, .sealed = &kCradleSeal},
    {.id = 2424, .guards = kGardenTalk, .sealed = &kGardenSeal},
    {.id = 2425, .guards = kGardenTalk, .sealed = &kGardenSeal},
};
// The Ember Vents' four circles, one for each sentinel of the Roots.
constexpr WarpRow kWarps25[] = {
    {.id = 2508, .guards = kCradleGuard, .sealed = &kCradleSeal},
    {.id = 2509, .guards = kCradleGuard, .sealed = &kCradleSeal},
    {.id = 2510, .guards = kDreamGuard, .sealed = &kDreamSeal},
    {.id = 2511, .guards = kDreamGuard, .sealed = &kDreamSeal},
    {.id = 2512, .guards = kStarGuard, .sealed = &kStarSeal},
    {.id = 2513, .guards = kStarGuard, .sealed = &kStarSeal},
    {.id = 2514, .guards = kSolarGuard, .sealed = &kSolarSeal},
    {.id = 2515, .guards = kSolarGuard, .sealed = &kSolarSeal},
};
// clang-format on

constexpr RowFamily kGateFamily21[] = {FamilyOf<CStarGateEvent>(kGates21)};
constexpr RowFamily kGateFamily22[] = {FamilyOf<CStarGateEvent>(kGates22)};

}  // namespace

const FloorRows kGateRows21[5] = {
    {.warps = kWarps21, .families = kGateFamily21},
    {.warps = kWarps22, .families = kGateFamily22},
    {},
    {.warps = kWarps24},
    {.warps = kWarps25},
};
