/*
 * Holds the words, portraits and step numbers of scenes that more than one event plays. In a fight
 * scene with words the pages form two runs: the last page of the first run leads to waitStep, no
 * page stands on waitStep or afterStep, and resumeStep is the first page of the second run. Tables
 * with an event's own words keep those steps, so one BattleScene fits them as well. The header
 * must be included before the definitions, because its extern declarations give these constants
 * external linkage; a const at namespace scope would otherwise stay private to this file.
 */
#include "events/content/recurring_scenes.h"

namespace {

// Graph slots of the scenes: the portraits in the order each scene loads them.
constexpr GraphLoad kArdenMirelleTess[] = {{.roster = 0}, {.roster = 1}, {.roster = 3}};
// Used by the butterfly and the guardians. Roster 4 is slot 3 here but slot 2 in kArdenOriel, so a
// page cannot move between such scenes without new slot numbers.
constexpr GraphLoad kArdenMirelleOriel[] = {{.roster = 0}, {.roster = 1}, {.roster = 4}};
// The dolls and the circle they seal share this pair, so slot 2 is roster 1 in both sets of pages.
constexpr GraphLoad kArdenMirelle[] = {{.roster = 0}, {.roster = 1}};
// The three sigil scenes use this pair. With roster 1 left out, roster 4 moves up to slot 2, which
// is why their second page names 1 and 2.
constexpr GraphLoad kArdenOriel[] = {{.roster = 0}, {.roster = 4}};

// Wasp nests: r0 = 1, r1 = 2, r3 = 3.
constexpr TalkPage kWaspPages[] = {
    {0, 1, 0, kSpeakLeft, {"Listen... something is buzzing."}, 10, false},
    {10,
     1,
     2,
     kSpeakRight,
     {"Over there! Reef wasps, nesting", "in the cracked wall.", "They sting anyone who walks by."},
     20,
     false},
    {20, 3, 2, kSpeakLeft, {"Leave them to me. I'll have them", "pinned before they take wing."}, 30, false},
    {30, 3, 2, kSpeakRight, {"Careful, Tess. One sting and", "you'll be swollen for a week."}, 40, false},
    {40,
     1,
     2,
     kSpeakLeft,
     {"The nest has to go, or the", "miners' path stays shut.", "Let's do it together."},
     50,
     false},
    {50, 1, 3, kSpeakRight, {"Ready when you are, Arden.", "Knives are out."}, 60, false},
    {60,
     2,
     3,
     kSpeakLeft,
     {"Here they come!", "Keep your backs to the wall", "and watch the air!"},
     70,
     kKept},
    {90, 1, 0, kSpeakLeft, {"That's the last of them."}, 100, false},
    {100, 1, 3, kSpeakRight, {"Not a single sting on me.", "Told you I was fast."}, kFinish, false},
};

// The butterfly: r0 = 1, r1 = 2, r4 = 3.
constexpr TalkPage kButterflyPages[] = {
    {0,
     2,
     0,
     kSpeakLeft,
     {"Look, wings like lantern glass!", "One of Juno's butterflies!"},
     10,
     false},
    {10, 2, 1, kSpeakRight, {"Keep back from it, Mirelle.", "It drinks the tether, remember."}, 20, false},
    {20, 2, 1, kSpeakLeft, {"I know, I know. It's still", "lovely to look at, though."}, 30, false},
    {30,
     2,
     3,
     kSpeakRight,
     {"Lovely and hungry. Juno was right:", "look how its wings drink in",
      "the light of our lamps."},
     40,
     false},
    {40,
     2,
     3,
     kSpeakLeft,
     {"Well, it's not drinking mine.", "Our way home stays ours.", "Oh. It's coming closer."},
     50,
     false},
    {50, 2, 1, kSpeakRight, {"Then we beat it before", "it takes a sip."}, 60, false},
    {60,
     3,
     1,
     kSpeakLeft,
     {"Mind the dust from its wings!", "Don't breathe it in,", "whatever you do!"},
     70,
     kKept},
    {90, 2, 0, kSpeakLeft, {"It's down, and it stays down.", "That's one of Juno's ten."}, 100, false},
    {100, 2, 1, kSpeakRight, {"And no tether lost to it.", "Well done, everyone."}, 110, false},
    {110, 3, 1, kSpeakLeft, {"I shall mark it in my book.", "Juno deserves a proper tally."}, 120, false},
    {120, 3, 2, kSpeakRight, {"Good riddance, little glutton.", "Let's get moving."}, kFinish, false},
};

// The dolls: r0 = 1, r1 = 2.
constexpr TalkPage kDollPages[] = {
    {0, 2, 0, kSpeakLeft, {"A doll... sitting all alone?"}, 10, false},
    {10, 2, 1, kSpeakRight, {"Its eyes just moved.", "That's no child's toy."}, 20, false},
    {20, 2, 1, kSpeakLeft, {"It's standing up! It wants", "to guard this hall!"}, 30, kKept},
    {50, 2, 0, kSpeakLeft, {"It fell apart into sawdust", "and old Court lace."}, 60, false},
    {60, 2, 1, kSpeakRight, {"That's one of Vesper's four.", "Their circles can't be far."}, kFinish, false},
};

// The guardians: r0 = 1, r1 = 2, r4 = 3. These are the lines of the guardian of fathom 4.
constexpr TalkPage kGuardianPages[] = {
    {0, 1, 0, kSpeakLeft, {"Something huge is blocking", "the passage ahead."}, 10, false},
    {10,
     1,
     3,
     kSpeakRight,
     {"The Kiln Salamander! The Court", "bound it to the magic circle", "on the third fathom."},
     20,
     false},
    {20, 2, 3, kSpeakLeft, {"Then we break the sigil by", "breaking its keeper. Ready!"}, 30, kKept},
    {50, 2, 0, kSpeakLeft, {"It's down... and look,", "its mark is fading."}, 60, false},
    {60, 2, 3, kSpeakRight, {"The sigil is broken.", "Its hold on the circle is gone."}, 70, false},
    {70, 1, 3, kSpeakLeft, {"So the sealed circle up on the", "third fathom is open now?"}, 80, false},
    {80, 1, 3, kSpeakRight, {"It should. Let's go and", "see where it leads."}, kFinish, false},
};

// Sealed circles: r0 = 1 and r4 = 2 (sigils), r0 = 1 and r1 = 2 (dolls).
constexpr TalkPage kSigilPages415[] = {
    {100, 1, 0, kSpeakLeft, {"The circle is dark.", "Nothing happens when I step in."}, 110, false},
    {110,
     1,
     2,
     kSpeakRight,
     {"A sigil seals it: the mark of the", "guardian on the fourth fathom."},
     kFinish,
     false},
};
// Same steps as kSigilPages415, 100 to 110 to kFinish, and the same first page. Only the answer
// differs, since this guardian stands one fathom below the circle it holds.
constexpr TalkPage kSigilPages605[] = {
    {100, 1, 0, kSpeakLeft, {"The circle is dark.", "Nothing happens when I step in."}, 110, false},
    {110,
     1,
     2,
     kSpeakRight,
     {"A sigil seals it: the mark of a", "guardian further down, on six."},
     kFinish,
     false},
};
// Here the circle and its guardian are on the same fathom, so the answer points to no other floor.
// Steps and slots match the other two sigil tables.
constexpr TalkPage kSigilPages508[] = {
    {100, 1, 0, kSpeakLeft, {"The circle is dark.", "Nothing happens when I step in."}, 110, false},
    {110,
     1,
     2,
     kSpeakRight,
     {"A sigil seals it: the mark of the", "guardian who walks this fathom."},
     kFinish,
     false},
};
// One page longer than the sigil tables: 100, 110, 120, then kFinish. Page 110 fills all four text
// lines, so a longer text there needs a page of its own. The number four is spoken on two pages
// and has to agree with the length of kDollBattleIds.
constexpr TalkPage kDollSealPages[] = {
    {100,
     1,
     0,
     kSpeakLeft,
     {"This is the circle that leads", "on towards the fifth fathom.", "But it's cold and silent."},
     110,
     false},
    {110,
     1,
     2,
     kSpeakRight,
     {"See the four little marks?", "Each is a doll of the Court.", "It won't wake while they keep",
      "their watch."},
     120,
     false},
    {120, 1, 2, kSpeakLeft, {"Then we go back and find", "those dolls, all four."}, kFinish, false},
};

}  // namespace

// Each nest but the first and each doll but the first meets the company in words of its own; the
// fight and what follows keep the scene's steps.
// clang-format off
const TalkPage kWaspOwn224[9] = {
    {0, 1, 0, kSpeakLeft, {"Hear that? A buzzing, close by."}, 10, false},
    {10, 1, 2, kSpeakRight, {"A nest, in the wall by", "the old drift. A big one,", "too, by the sound."}, 20, false},
    {20, 3, 2, kSpeakLeft, {"Bigger means slower. I'll", "have them before they blink."}, 30, false},
    {30, 3, 2, kSpeakRight, {"Wasps don't blink, Tess.", "Just watch your face."}, 40, false},
    {40, 1, 2, kSpeakLeft, {"Hit it hard and all at once.", "Nests don't forgive slow work.", "On my word."}, 50, false},
    {50, 1, 3, kSpeakRight, {"On your word, leader.", "Knives ready."}, 60, false},
    {60, 2, 3, kSpeakLeft, {"Here they come! Mind", "your eyes, and keep", "moving!"}, 70, kKept},
    {90, 1, 0, kSpeakLeft, {"That's the nest done."}, 100, false},
    {100, 1, 3, kSpeakRight, {"Still no stings. I'm", "starting to enjoy this."}, kFinish, false},
};
// Differs from kWaspPages in its words alone: steps, slots and sides agree page for page. Slot 3
// is roster 3, so these pages need the portraits of kArdenMirelleTess.
const TalkPage kWaspOwn312[9] = {
    {0, 1, 0, kSpeakLeft, {"Wait. Something's humming."}, 10, false},
    {10, 1, 2, kSpeakRight, {"A nest, deep in the salt.", "Look at them crawling", "over the rock."}, 20, false},
    {20, 3, 2, kSpeakLeft, {"Salt wasps. Crunchy. Leave", "the first wave to me."}, 30, false},
    {30, 3, 2, kSpeakRight, {"Mind your ears, Tess.", "They go for ears first."}, 40, false},
    {40, 1, 2, kSpeakLeft, {"Burn it, and the salt path", "opens again. Ready,", "everyone?"}, 50, false},
    {50, 1, 3, kSpeakRight, {"Always ready, Arden.", "Knives are sharp."}, 60, false},
    {60, 2, 3, kSpeakLeft, {"Here they come! Stay", "low and keep them off", "your face!"}, 70, kKept},
    {90, 1, 0, kSpeakLeft, {"The salt's quiet again."}, 100, false},
    {100, 1, 3, kSpeakRight, {"Not a scratch. I'm the", "best at this, admit it."}, kFinish, false},
};
// The bound 9 is also written in the header. Too many pages will not compile, but too few will,
// and the entries left over are then filled with default values instead of words.
const TalkPage kWaspOwn416[9] = {
    {0, 1, 0, kSpeakLeft, {"Listen. The walls are buzzing."}, 10, false},
    {10, 1, 2, kSpeakRight, {"The biggest nest yet, in", "the Court stones. The whole", "wall is moving with them."}, 20, false},
    {20, 3, 2, kSpeakLeft, {"A big one! Save me", "the queen, if there is one."}, 30, false},
    {30, 3, 2, kSpeakRight, {"If there's a queen, Tess,", "you're not fighting her alone."}, 40, false},
    {40, 1, 2, kSpeakLeft, {"Burn this one, and the Court", "halls are safe to walk.", "Together, now."}, 50, false},
    {50, 1, 3, kSpeakRight, {"Together. Knives out,", "and no running off."}, 60, false},
    {60, 2, 3, kSpeakLeft, {"Here they come! Back", "to back, all of you,", "and cover your eyes!"}, 70, kKept},
    {90, 1, 0, kSpeakLeft, {"That's every wasp of it."}, 100, false},
    {100, 1, 3, kSpeakRight, {"Did anyone see that? I", "caught one in mid-air!"}, kFinish, false},
};
// Five pages with the steps of kDollPages: 0 to 20 before the fight, 50 and 60 after it. Page 20
// must keep 30 as its next, which is the waitStep of kDollScene.
const TalkPage kDollOwn408[5] = {
    {0, 2, 0, kSpeakLeft, {"A doll, on a little chair."}, 10, false},
    {10, 2, 1, kSpeakRight, {"A painted smile, and it's", "already turning its head."}, 20, false},
    {20, 2, 1, kSpeakLeft, {"On its feet already!", "Look out!"}, 30, kKept},
    {50, 2, 0, kSpeakLeft, {"Down. Nothing left but", "lace and sawdust."}, 60, false},
    {60, 2, 1, kSpeakRight, {"Vesper will want to know", "how this one fell."}, kFinish, false},
};
// Slot 2 is roster 1 and slot 1 roster 0, the order of kArdenMirelle. The opening page and the
// first one after the fight leave the right place empty with 0.
const TalkPage kDollOwn409[5] = {
    {0, 2, 0, kSpeakLeft, {"Arden, that doll is humming."}, 10, false},
    {10, 2, 1, kSpeakRight, {"A Court lullaby. I don't", "like it one bit."}, 20, false},
    {20, 2, 1, kSpeakLeft, {"It's stopped humming. It's", "coming for us!"}, 30, kKept},
    {50, 2, 0, kSpeakLeft, {"Quiet now. Only the lace", "is left."}, 60, false},
    {60, 2, 1, kSpeakRight, {"Whoever wound these dolls", "meant them to last."}, kFinish, false},
};
// The last page ends with kFinish at step 60, as in the other doll tables, so whatever is tied to
// that step works for all of them.
const TalkPage kDollOwn410[5] = {
    {0, 2, 0, kSpeakLeft, {"A doll. It's sitting very still."}, 10, false},
    {10, 2, 1, kSpeakRight, {"This one has been waiting", "a long time for someone."}, 20, false},
    {20, 2, 1, kSpeakLeft, {"And now it has us. Up it", "comes!"}, 30, kKept},
    {50, 2, 0, kSpeakLeft, {"It broke at last. Lace,", "and sawdust, and dust."}, 60, false},
    {60, 2, 1, kSpeakRight, {"Vesper's sister deserved", "better than these things."}, kFinish, false},
};
// clang-format on

const BattleScene kWaspNestScene = {.graphs = kArdenMirelleTess,
                                    .pages = kWaspPages,
                                    .handOffStep = 60,
                                    .waitStep = 70,
                                    .afterStep = 80,
                                    .resumeStep = 90};
// Traced through the pages: 60 is the last one before the fight and leads to 70, 70 and 80 have no
// page, and 90 opens the talk after the victory. The numbers equal those of the wasp nests, but
// the second run is longer, from 90 to 120.
const BattleScene kButterflyScene = {.graphs = kArdenMirelleOriel,
                                     .pages = kButterflyPages,
                                     .handOffStep = 60,
                                     .waitStep = 70,
                                     .afterStep = 80,
                                     .resumeStep = 90};
// The talk before the fight is only three pages long, so the hand-off comes at 20 already, and
// waiting, aftermath and return follow at 30, 40 and 50. Moving one of these steps means moving it
// in kDollPages and in the three own-word tables too.
const BattleScene kDollScene = {.graphs = kArdenMirelle,
                                .pages = kDollPages,
                                .handOffStep = 20,
                                .waitStep = 30,
                                .afterStep = 40,
                                .resumeStep = 50};
// Takes the steps of the dolls with longer pages: after the fight the talk runs 50, 60, 70, 80.
// Event 508 replaces page 10 before the fight and page 70 after it, so both steps must stay where
// they are.
const BattleScene kGuardianScene = {.graphs = kArdenMirelleOriel,
                                    .pages = kGuardianPages,
                                    .handOffStep = 20,
                                    .waitStep = 30,
                                    .afterStep = 40,
                                    .resumeStep = 50};
// With neither portraits nor pages the hand-off stands on step 0, so the battle comes first. The
// resume step is kFinish, so the scene ends where others would take up their talk again.
const BattleScene kSymbolScene = {
    .graphs = {}, .pages = {}, .handOffStep = 0, .waitStep = 10, .afterStep = 20, .resumeStep = kFinish};

// Carries step 120, the step of the page it replaces in kButterflyPages, and ends the scene as
// that one does. It also keeps slots 3 and 2, so the portraits of the scene still fit.
const TalkPage kButterflyLastPage227[1] = {
    {120,
     3,
     2,
     kSpeakRight,
     {"No more sips for that one.", "Come on, let's go."},
     kFinish,
     false},
};
// The steps 10 and 70 and their nexts 20 and 80 are those of the pages replaced in kGuardianPages,
// so both fit into the chain and the remaining pages need no change.
const TalkPage kGuardianPages508[2] = {
    {10,
     1,
     3,
     kSpeakRight,
     {"The Moonwell Siren! The Court", "bound her to the magic circle", "here on the fifth fathom."},
     20,
     false},
    {70, 1, 3, kSpeakLeft, {"So the magic circle on this", "fathom works now?"}, 80, false},
};

// The hundreds of an id give the fathom: 428 lies on fathom 4 and 1817 on fathom 18. The bound is
// fixed at 18, so taking an id out without lowering it here and in the header would leave a 0 at
// the end that reads as an event id.
const int kSymbolBattleIds[18] = {428,  527,  528,  529,  816,  1036, 1241, 1242, 1817,
                                  1932, 1933, 1934, 1935, 2032, 2033, 2034, 2035, 2036};

// The number in the name is the guardian's event, not the circle's: 415 stands on the fourth
// fathom, while the circle is on the third.
const SealedScene kSigilScene415 = {.graphs = kArdenOriel, .pages = kSigilPages415};
// The guardian is 605 on the sixth fathom and the circle is on the fifth, so the party meets the
// closed circle a floor above its keeper.
const SealedScene kSigilScene605 = {.graphs = kArdenOriel, .pages = kSigilPages605};
// Guardian 508 and its circle share the fifth fathom. The wording of this scene and of
// kGuardianPages508 depends on that.
const SealedScene kSigilScene508 = {.graphs = kArdenOriel, .pages = kSigilPages508};
// Needs kArdenMirelle, because slot 2 speaks the explanation here. With kArdenOriel the code would
// still compile and show roster 4 beside those lines.
const SealedScene kDollSealScene = {.graphs = kArdenMirelle, .pages = kDollSealPages};
// One doll is on the third fathom and three are on the fourth. The first uses kDollPages, the
// other three the tables that carry their ids.
const int kDollBattleIds[4] = {308, 408, 409, 410};
