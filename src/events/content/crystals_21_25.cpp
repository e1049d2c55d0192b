// The crystal switches, gates and barriers of fathoms 21 to 25, one table per floor: the Bone
// Reef's four crystals, sixteen gates and three bone bells, and the Root Gardens' three crystals,
// eight numbered barriers and three remembering barriers. Where each stands and where a gate tile's
// twin is are the event catalogue's.
#include <iterator>

#include "events/content/crystals.h"
#include "events/content/fathoms21_25.h"
#include "events/frame/floor_rows.h"

namespace {

// Fills the rows and texts that the crystal, gate, bell and barrier events run on, and groups them
// into families per floor. A switch row points to its partner and to one talk shared by its whole
// floor, while gate rows name the crystal event they test. Event ids tie it all together:
// switches, gates, barrier codes and notice lines agree only because their numbers follow the same
// order. The families reach the rest of the game through the floor table at the end, and the texts
// also through CrystalTexts.
constexpr int cA = 1;  // Arden
constexpr int cM = 2;  // Mirelle
constexpr int cO = 3;  // Oriel

// clang-format off
constexpr TalkPage kReefCrystalPages[] = {
    {0, cA, 0, kSpeakLeft, {"A crystal grows out of the bone here.", "It hums like a struck glass."}, 10, false},
    {10, cA, cM, kSpeakRight, {"Bone-glass. The reef grows it around", "a spark of old magic.", nullptr, "It feeds some of the reef's gates."}, 20, kKept},
    {20, cA, cM, kSpeakRight, {"Right now it's glowing white.", "Touch it and it will go dark.", "Every gate it feeds will answer."}, 30, false},
    {30, cA, cM, kSpeakLeft, {"Should I touch it?"}, 40, false},
    {100, cA, cM, kSpeakLeft, {"Here goes...", "...there. It changed!"}, 110, false},
    {110, cA, cM, kSpeakRight, {"Somewhere out on the reef,", "a gate just changed its mind too."}, kFinish, false},
    {200, cA, cM, kSpeakLeft, {"Better leave it be for now.", "We can come back to it."}, kFinish, false},
};
// nameLine counts from 0: entry 2 of page 10 is the null that the switch fills with its row's
// name. If the lines of that page move, this index has to move with them.
constexpr CrystalTalk kReefCrystalTalk = {
    .pages = kReefCrystalPages,
    .darkLines = {"Right now it's dark and cold.", "Touch it and it will light up."},
    .nameLine = 2,
};

constexpr TalkPage kGardenCrystalPages[] = {
    {0, cA, 0, kSpeakLeft, {"A crystal in a bed of pale flowers.", "The roots have grown all around it."}, 10, false},
    {10, cA, cM, kSpeakRight, {"Like the ones on the Bone Reef.", "The barriers here read all three", "together, as one number.", nullptr}, 20, kKept},
    {20, cA, cM, kSpeakRight, {"It's glowing now, so it counts", "toward the number.", "A touch will turn it the other way."}, 30, false},
    {30, cA, cM, kSpeakLeft, {"Should I touch it?"}, 40, false},
    {100, cA, cM, kSpeakLeft, {"Here goes...", "...there. It changed!"}, 110, false},
    {110, cA, cM, kSpeakRight, {"The barriers will read", "a new number now."}, kFinish, false},
    {200, cA, cM, kSpeakLeft, {"Better leave it be for now.", "We can come back to it."}, kFinish, false},
};
// Here the empty line of page 10 is the fourth, hence 3. The two dark lines replace the start of
// page 20, and its third line, about a touch turning the crystal, stays for both states.
constexpr CrystalTalk kGardenCrystalTalk = {
    .pages = kGardenCrystalPages,
    .darkLines = {"It's dark now, so it counts", "for nothing at all."},
    .nameLine = 3,
};

constexpr const char* kReefNE = "This one stands north-east of the four.";
constexpr const char* kReefSE = "This one stands south-east of the four.";
constexpr const char* kReefNW = "This one stands north-west of the four.";
constexpr const char* kReefSW = "This one stands south-west of the four.";

// Lit ids run from 2217 to 2220 and each dark partner is four higher, so 2218 pairs with 2222. The
// links must point both ways: a switch turns itself off and arms its other, and a one-way link
// would leave a crystal that cannot be turned back.
constexpr CrystalSwitchRow kReefCrystals[] = {
    {.id = 2217, .other = 2221, .name = kReefNE, .talk = &kReefCrystalTalk, .lit = true},
    {.id = 2218, .other = 2222, .name = kReefSE, .talk = &kReefCrystalTalk, .lit = true},
    {.id = 2219, .other = 2223, .name = kReefNW, .talk = &kReefCrystalTalk, .lit = true},
    {.id = 2220, .other = 2224, .name = kReefSW, .talk = &kReefCrystalTalk, .lit = true},
    {.id = 2221, .other = 2217, .name = kReefNE, .talk = &kReefCrystalTalk, .lit = false},
    {.id = 2222, .other = 2218, .name = kReefSE, .talk = &kReefCrystalTalk, .lit = false},
    {.id = 2223, .other = 2219, .name = kReefNW, .talk = &kReefCrystalTalk, .lit = false},
    {.id = 2224, .other = 2220, .name = kReefSW, .talk = &kReefCrystalTalk, .lit = false},
};

// Tiles come in pairs of neighbouring ids that test the same event, such as 2225 and 2226 on 2217.
// Both halves need the same value, or a gate would open from one side and refuse from the other.
// Testing a dark event, as 2229 does with 2224, makes a gate that opens while the crystal is dark.
constexpr CrystalGateRow kReefGates[] = {
    {.id = 2225, .tested = 2217}, {.id = 2226, .tested = 2217}, {.id = 2227, .tested = 2220},
    {.id = 2228, .tested = 2220}, {.id = 2229, .tested = 2224}, {.id = 2230, .tested = 2224},
    {.id = 2231, .tested = 2223}, {.id = 2232, .tested = 2223}, {.id = 2233, .tested = 2221},
    {.id = 2234, .tested = 2221}, {.id = 2235, .tested = 2217}, {.id = 2236, .tested = 2217},
    {.id = 2237, .tested = 2218}, {.id = 2238, .tested = 2218}, {.id = 2239, .tested = 2219},
    {.id = 2240, .tested = 2219}, {.id = 2241, .tested = 2223}, {.id = 2242, .tested = 2223},
    {.id = 2243, .tested = 2218}, {.id = 2244, .tested = 2218}, {.id = 2245, .tested = 2222},
    {.id = 2246, .tested = 2222}, {.id = 2247, .tested = 2224}, {.id = 2248, .tested = 2224},
    {.id = 2249, .tested = 2220}, {.id = 2250, .tested = 2220}, {.id = 2251, .tested = 2223},
    {.id = 2252, .tested = 2223}, {.id = 2253, .tested = 2220}, {.id = 2254, .tested = 2220},
    {.id = 2255, .tested = 2219}, {.id = 2256, .tested = 2219},
};

// Bells differ in nothing but their id, so they need no row type and are built from plain ids.
constexpr int kBoneBells[] = {2257, 2258, 2259};

constexpr const char* kCountOne = "This one is worth one.";
constexpr const char* kCountTwo = "This one is worth two.";
constexpr const char* kCountFour = "This one is worth four.";

// The partner is three higher here, as there are three crystals. The worth named in each text must
// agree with the order of kGardenCrystals, which is what CrystalCode really counts by: 2411 comes
// third and adds 4.
constexpr CrystalSwitchRow kGardenCrystalRows[] = {
    {.id = 2409, .other = 2412, .name = kCountOne, .talk = &kGardenCrystalTalk, .lit = true},
    {.id = 2410, .other = 2413, .name = kCountTwo, .talk = &kGardenCrystalTalk, .lit = true},
    {.id = 2411, .other = 2414, .name = kCountFour, .talk = &kGardenCrystalTalk, .lit = true},
    {.id = 2412, .other = 2409, .name = kCountOne, .talk = &kGardenCrystalTalk, .lit = false},
    {.id = 2413, .other = 2410, .name = kCountTwo, .talk = &kGardenCrystalTalk, .lit = false},
    {.id = 2414, .other = 2411, .name = kCountFour, .talk = &kGardenCrystalTalk, .lit = false},
};

// The eight codes cover every sum of 1, 2 and 4, so whatever the crystals show, exactly one of
// these barriers matches.
constexpr CrystalBarrierRow kGardenBarriers[] = {
    {.id = 2415, .code = 0}, {.id = 2416, .code = 1}, {.id = 2417, .code = 2}, {.id = 2418, .code = 3},
    {.id = 2419, .code = 4}, {.id = 2420, .code = 5}, {.id = 2421, .code = 6}, {.id = 2422, .code = 7},
};

// Each talk id is an event whose state must be done before its barrier lets the party on; heard
// and memory go into the null lines of pages 110 and 170.
constexpr MemoryBarrierRow kMemoryBarriers[] = {
    {.id = 2426, .talk = 2110, .heard = "The root we listened to at the Gate?", .memory = "The Gate's root carried our voices."},
    {.id = 2427, .talk = 2207, .heard = "The root we heard on the Bone Reef?", .memory = "The reef's root carried our voices."},
    {.id = 2428, .talk = 2306, .heard = "The root that drank from the current?", .memory = "The current's root carried our voices."},
};
// clang-format on

constexpr RowFamily kReefFamilies[] = {
    FamilyOf<CCrystalSwitchEvent>(kReefCrystals),
    FamilyOf<CCrystalGateEvent>(kReefGates),
    FamilyOfIds<CBoneBellEvent>(kBoneBells),
};

// Each family ties one row table to the class built from it, so a new kind of event for this floor
// needs an entry here as well as its rows.
constexpr RowFamily kGardenFamilies[] = {
    FamilyOf<CCrystalSwitchEvent>(kGardenCrystalRows),
    FamilyOf<CCrystalBarrierEvent>(kGardenBarriers),
    FamilyOf<CMemoryBarrierEvent>(kMemoryBarriers),
};

}  // namespace

// clang-format off
const char* const kBoneBellNotice[4] = {"A bell of bone hangs from the reef.", "It looks as if it was never rung.", "", ""};

// The talk starts at step 10 because step 0 belongs to the notice. The size must match the extern
// declaration in the header.
const TalkPage kBoneBellPages[5] = {
    {10, cM, 0, kSpeakLeft, {"A bell... carved from one great bone."}, 20, false},
    {20, cM, cA, kSpeakRight, {"There's writing under the rim.", "Can you read it, Mirelle?"}, 30, false},
    {30, cM, cA, kSpeakLeft, {"'Three bells for the keeper of the", "stair. Ring them, and the sealed way", "will know you.'"}, 40, false},
    {40, cM, cA, kSpeakRight, {"Then let's ring it."}, 50, false},
    {50, cM, cA, kSpeakLeft, {"Listen... the whole reef hums.", "Something near the stair heard it."}, kFinish, false},
};

// Three chains share one table. Page 60 and page 180 finish, while page 110 leads to 120, where
// the veil that carries the party on begins and then hands over to page 150.
const TalkPage kMemoryBarrierPages[9] = {
    {40, cA, 0, kSpeakLeft, {"We're back where we came from?", "The roots threw us out."}, 50, false},
    {50, cA, cM, kSpeakRight, {"It's a wall of roots. It didn't even", "look at the crystals."}, 60, false},
    {60, cO, cM, kSpeakLeft, {"Root-wards remember, they don't count.", "It wants a root we haven't listened", "to yet. Somewhere above us, I'd guess."}, kFinish, false},
    {100, cM, 0, kSpeakLeft, {"The roots are moving...", "They're parting for us!"}, 110, false},
    {110, cM, cA, kSpeakRight, {"It knows our voices, I think.", nullptr, "That must be why."}, 120, false},
    {150, cM, 0, kSpeakLeft, {"We're through. The roots closed", "up again behind us."}, 160, false},
    {160, cM, cA, kSpeakRight, {"They'll part again when we come back."}, 170, false},
    {170, cM, cA, kSpeakLeft, {nullptr, "I think this garden listens to", "everything that happens down here."}, 180, false},
    {180, cM, cA, kSpeakRight, {"Then let's give it something good."}, kFinish, false},
};
// clang-format on

const char* GateNoticeLine(int tested) {
    // By the tested event: the four lit events, then the four dark ones.
    static constexpr const char* kLines[8] = {
        "This gate wants the NE crystal lit.",  "This gate wants the SE crystal lit.",
        "This gate wants the NW crystal lit.",  "This gate wants the SW crystal lit.",
        "This gate wants the NE crystal dark.", "This gate wants the SE crystal dark.",
        "This gate wants the NW crystal dark.", "This gate wants the SW crystal dark.",
    };
    // The tested id becomes an index by taking 2217 away: 2221 gives 4, the north-east crystal
    // dark. The lines therefore have to stay in the id order of the switches.
    return tested >= 2217 && tested <= 2224 ? kLines[tested - 2217] : "";
}

const char* BarrierNoticeLine(int code) {
    static constexpr const char* kLines[8] = {
        "The barrier bears the number zero.", "The barrier bears the number one.",
        "The barrier bears the number two.",  "The barrier bears the number three.",
        "The barrier bears the number four.", "The barrier bears the number five.",
        "The barrier bears the number six.",  "The barrier bears the number seven.",
    };
    return code >= 0 && code < 8 ? kLines[code] : "";
}

std::span<const CrystalTextSet> CrystalTexts() {
    // Static, because the returned spans point into these arrays after the call has ended.
    static const char* const kNotices[] = {
        kBoneBellNotice[0],
        kBoneBellNotice[1],
        kBarrierRuleLine,
        kReefCrystalTalk.darkLines[0],
        kReefCrystalTalk.darkLines[1],
        kGardenCrystalTalk.darkLines[0],
        kGardenCrystalTalk.darkLines[1],
        kReefNE,
        kReefSE,
        kReefNW,
        kReefSW,
        kCountOne,
        kCountTwo,
        kCountFour,
        kMemoryBarriers[0].heard,
        kMemoryBarriers[1].heard,
        kMemoryBarriers[2].heard,
        kMemoryBarriers[0].memory,
        kMemoryBarriers[1].memory,
        kMemoryBarriers[2].memory,
    };
    // The loose lines hang on the first set alone, so a walk over the sets meets each of them
    // once.
    static const CrystalTextSet kSets[] = {
        {kReefCrystalPages, kNotices},
        {kGardenCrystalPages, {}},
        {kBoneBellPages, {}},
        {kMemoryBarrierPages, {}},
    };
    return kSets;
}

// One entry per fathom from 21 to 25: index 1 is fathom 22 and index 3 is fathom 24. The empty
// entries keep the others in place.
const FloorRows kCrystalRows21[5] = {
    {}, {.families = kReefFamilies}, {}, {.families = kGardenFamilies}, {},
};
