// The area introductions of fathoms 26 to 30, one table per floor (index 0 = fathom 26): the two
// title cards, then the company talks the new fathom over. A page that keeps its tick is followed by
// one with the same two portraits and speaker, which then stand still while only the words change.
// Texts follow docs/world.md; a talk line fits 40 characters.
#include "events/content/fathoms26_30.h"

namespace {

// This goes in a page's last field and speaks for the page after it, not for its own. Three pages
// set it: 10 and 100 of 2700, and 50 of 3000. If page 20, 110 or 60 ever gets another portrait or
// speaker, the flag on the page before it must go back to false.
constexpr bool kKept = true;  // the next page goes on without a new slide-in
// Shared by the graph lists of 2900 and 3000, where it is the fifth entry both times, so she is
// portrait 5 in both talks. The introduction of fathom 25 spells the same path out for itself, so
// a renamed picture has to be changed there too.
constexpr const char* kNerys = "img/Chara_Nerys_Stand.png";

// clang-format off
// The cards in 1 and 2, then 3 Arden, 4 Mirelle, 5 Sigrun, 6 Tamsin, 7 Tess.
constexpr GraphLoad kGraphs2600[] = {{.path = "img2/Event_EV2600_Graph1.png"}, {.path = "img2/Event_EV2600_Graph2.png"}, {.roster = 0}, {.roster = 1}, {.roster = 7}, {.roster = 17}, {.roster = 3}};
// Portrait numbers count the entries of the graph list from 1, cards included, and 0 leaves that
// side empty. Page 30 has 7 and 4: the seventh entry is roster 3, Tess, on the left, and the
// fourth is roster 1, Mirelle, on the right. The field after the words names the step that
// follows, so the chain runs from 10 by tens to 90, where kFinish ends it. Reordering kGraphs2600
// would put other faces to these words.
constexpr TalkPage kPages2600[] = {
    {10, 3, 0, kSpeakLeft, {"Sand overhead, and the sea below...", "No. We're the ones upside down."}, 20, false},
    {20, 3, 4, kSpeakRight, {"Your hair's fine, Arden. It's the", "world that has turned over."}, 30, false},
    {30, 7, 4, kSpeakLeft, {"Hold your pockets! Things fall up!"}, 40, false},
    {40, 7, 4, kSpeakRight, {"Tess, that was your own coin purse."}, 50, false},
    {50, 5, 4, kSpeakLeft, {"Quiet, please. Steel is ringing,", "far off along the shore."}, 60, false},
    {60, 5, 6, kSpeakRight, {"I know that sound. One tired arm,", "and something that never tires."}, 70, false},
    {70, 5, 6, kSpeakLeft, {"Someone is losing a long fight.", "The oath of the Gate watch does", "not let me walk past it."}, 80, false},
    {80, 5, 6, kSpeakRight, {"Nor mine, and I never swore one."}, 90, false},
    {90, 4, 6, kSpeakLeft, {"Then we go and see. Quickly!"}, kFinish, false},
};

// 3 Arden, 4 Mirelle, 5 Halvard, 6 Lioren.
constexpr GraphLoad kGraphs2700[] = {{.path = "img2/Event_EV2700_Graph1.png"}, {.path = "img2/Event_EV2700_Graph2.png"}, {.roster = 0}, {.roster = 1}, {.roster = 22}, {.roster = 27}};
// Two long speeches are cut in two without a break in the pose: Halvard's over pages 10 and 20,
// Arden's over 100 and 110. The six stars of page 50 and the four circles of page 90 are words
// only. Nothing here reads them from the gate or the floor, so a change there has to be carried
// over by hand.
constexpr TalkPage kPages2700[] = {
    {10, 5, 0, kSpeakLeft, {"Ah. Slowly, now. Look up, all of", "you, and say nothing for a moment."}, 20, kKept},
    {20, 5, 0, kSpeakLeft, {"Every spark drifting up there", "is a star not yet grown. The Court's", "astronomers wrote of a nursery", "of stars. I never believed them."}, 30, false},
    {30, 5, 6, kSpeakRight, {"A nursery with excellent light.", "See how it falls on my hair?", "Even newborn stars know a face", "worth shining on."}, 40, false},
    {40, 5, 6, kSpeakLeft, {"They shine on everything, Lioren.", "The Court took its stars from here;", "the gates of the deep still answer."}, 50, false},
    {50, 5, 4, kSpeakRight, {"Gates like the one by that wall?", "It wants stars. Six of them,", "by the marks on its frame."}, 60, false},
    {60, 6, 4, kSpeakLeft, {"Six! And I have only a mirror.", "How very unfair of it."}, 70, false},
    {70, 6, 4, kSpeakRight, {"Your mirror can stay in your pocket."}, 80, false},
    {80, 3, 4, kSpeakLeft, {"There are circles in the corners."}, 90, false},
    {90, 3, 4, kSpeakRight, {"Four of them, and all dark.", "The same carving on each, I bet."}, 100, false},
    {100, 3, 4, kSpeakLeft, {"And something walks between them."}, 110, kKept},
    {110, 3, 4, kSpeakLeft, {"Tall, robed, with a crook of light.", "He moves the sparks along the way", "a shepherd moves his sheep."}, 120, false},
    {120, 3, 4, kSpeakRight, {"A Star Shepherd, then. Be polite."}, 130, false},
    {130, 6, 4, kSpeakLeft, {"I am always polite. To anyone with taste."}, 140, false},
    {140, 6, 3, kSpeakRight, {"Stay close, everyone.", "And Lioren: eyes on the path."}, kFinish, false},
};

// 3 Arden, 4 Mirelle, 5 Vesper, 6 Caspian.
constexpr GraphLoad kGraphs2800[] = {{.path = "img2/Event_EV2800_Graph1.png"}, {.path = "img2/Event_EV2800_Graph2.png"}, {.roster = 0}, {.roster = 1}, {.roster = 10}, {.roster = 20}};
// Mirelle holds the left side throughout, so only the right portrait changes: nobody, Vesper,
// Caspian, Arden, then Caspian again. The speaker field decides whose words they are: on page 60
// it is the right, so Arden explains the tiles, and on page 70 the left, so Mirelle answers him.
constexpr TalkPage kPages2800[] = {
    {10, 4, 0, kSpeakLeft, {"Whoa! The floor is... glass?"}, 20, false},
    {20, 4, 5, kSpeakRight, {"Graceful as ever, Mirelle."}, 30, false},
    {30, 4, 5, kSpeakLeft, {"It isn't glass, it's water. Set hard,", "and still flowing underneath."}, 40, false},
    {40, 4, 6, kSpeakRight, {"My father's histories say the first", "king won the sea in battle, a thousand", "years ago. Here I think it was given:", "a bargain, struck in this very water."}, 50, false},
    {50, 4, 6, kSpeakLeft, {"Does that change anything?", "You're still you, Caspian."}, 60, false},
    {60, 4, 3, kSpeakRight, {"Look at the bright tiles. Step on", "one and the tide carries you a cell", "further, through walls and all."}, 70, false},
    {70, 4, 3, kSpeakLeft, {"So we choose which way we face", "before we step. A puzzle, then."}, 80, false},
    {80, 4, 6, kSpeakRight, {"A line begun with a bargain. Then", "let its last prince pay it well."}, kFinish, false},
};

// 3 Arden, 4 Mirelle, 5 Nerys (outside the roster), 6 Dorran.
constexpr GraphLoad kGraphs2900[] = {{.path = "img2/Event_EV2900_Graph1.png"}, {.path = "img2/Event_EV2900_Graph2.png"}, {.roster = 0}, {.roster = 1}, {.path = kNerys}, {.roster = 9}};
// From one page to the next at most one portrait changes. The side that stays need not be the one
// spoken to: on page 90 Arden asks Nerys something while Dorran, 6, still stands on the right from
// page 80, and Nerys returns as 5 on page 100 to answer.
constexpr TalkPage kPages2900[] = {
    {10, 4, 0, kSpeakLeft, {"More glass, and darker. The tides", "run lower here, and colder.", "Wait... that light again."}, 20, false},
    {20, 4, 5, kSpeakRight, {"Hello again, Mirelle."}, 30, false},
    {30, 4, 5, kSpeakLeft, {"Nerys! You keep finding us.", "Are you following us, or", "are we following you?"}, 40, false},
    {40, 4, 3, kSpeakRight, {"Either way, I'm glad to see you.", "You look clearer down here."}, 50, false},
    {50, 4, 3, kSpeakLeft, {"She does. Less like a ghost,", "more like the girl in the", "stories Quill tells."}, 60, false},
    {60, 4, 5, kSpeakRight, {"The Heart dreams, and its dream", "holds me too. Here I am almost real."}, 70, false},
    {70, 4, 5, kSpeakLeft, {"Then it holds a lot of things.", "Old beasts, old guards... and you.", "Is that why you can't rest?"}, 80, false},
    {80, 4, 6, kSpeakRight, {"Ha! Almost real is real enough for me!", "Good to see you, little one!"}, 90, false},
    {90, 3, 6, kSpeakLeft, {"Nerys, can you take us to the Heart?"}, 100, false},
    {100, 3, 5, kSpeakRight, {"To its door. One fathom more.", "Past the door only you can go,", "and only all together."}, 110, false},
    {110, 4, 5, kSpeakLeft, {"All together, then. We came", "this far that way."}, 120, false},
    {120, 4, 3, kSpeakRight, {"Stairs first. And mind the glass."}, 130, false},
    {130, 4, 3, kSpeakLeft, {"You mind it! You're the one who", "slid the wrong way three times."}, kFinish, false},
};

// 3 Arden, 4 Mirelle, 5 Nerys (outside the roster), 6 Oriel.
constexpr GraphLoad kGraphs3000[] = {{.path = "img2/Event_EV3000_Graph1.png"}, {.path = "img2/Event_EV3000_Graph2.png"}, {.roster = 0}, {.roster = 1}, {.path = kNerys}, {.roster = 4}};
// Page 60 must not keep its tick as page 50 does, because page 70 swaps Mirelle for Arden on the
// right. The gate rules on page 90 are text, not taken from the gates themselves.
constexpr TalkPage kPages3000[] = {
    {10, 5, 0, kSpeakLeft, {"This is the bottom of the Well."}, 20, false},
    {20, 5, 4, kSpeakRight, {"It's warm. And the water moves", "like something breathing."}, 30, false},
    {30, 5, 4, kSpeakLeft, {"The Tide-Heart sleeps to the south.", "The first king knelt here to it,", "and it gave his Court the sea."}, 40, false},
    {40, 5, 4, kSpeakRight, {"Gave it? And what did the Heart", "take from him in return?"}, 50, false},
    {50, 6, 4, kSpeakLeft, {"Nobody wrote that part down.", "A bargain always has two sides."}, 60, kKept},
    {60, 6, 4, kSpeakLeft, {"And look: gates of living water.", "Three, each with a rule of its own."}, 70, false},
    {70, 6, 3, kSpeakRight, {"Read them for us, Oriel."}, 80, false},
    {80, 4, 3, kSpeakLeft, {"Slowly, please. Not like a lecture."}, 90, false},
    {90, 4, 6, kSpeakRight, {"One opens only to a company of forty.", "One waits for the four blood seals.", "The last, for the Heart's guards."}, 100, false},
    {100, 3, 6, kSpeakLeft, {"Then we gather everyone we have."}, 110, false},
    {110, 3, 4, kSpeakRight, {"And sing the Heart back to sleep."}, 120, false},
    {120, 6, 4, kSpeakLeft, {"By beating it, yes. It knows no", "other lullaby. So we'll be loud", "about it."}, kFinish, false},
};

// lastGraph is the number of the last entry in the graph list: two cards and five portraits make
// 7. It has to grow with the list. firstPage must be the step of a row in the page table, here 10.
// The row arms and clears nothing, since the Root Gate's introduction already arms 2600 with the
// span 2600 to 2603.
constexpr ArrivalRow kInvertedShore[] = {{.id = 2600, .graphs = kGraphs2600, .lastGraph = 7, .cardA = 1, .cardB = 2, .pages = kPages2600, .firstPage = 10}};
// Two cards and four portraits make 6 here. The cards must stay the first two entries, since cardA
// and cardB point at them by number.
constexpr ArrivalRow kStarNursery[] = {{.id = 2700, .graphs = kGraphs2700, .lastGraph = 6, .cardA = 1, .cardB = 2, .pages = kPages2700, .firstPage = 10}};
constexpr ArrivalRow kGlassTides[] = {{.id = 2800, .graphs = kGraphs2800, .lastGraph = 6, .cardA = 1, .cardB = 2, .pages = kPages2800, .firstPage = 10}};
// The picture loaded by path counts towards lastGraph just like the roster portraits, so this is 6
// as well.
constexpr ArrivalRow kLowerTides[] = {{.id = 2900, .graphs = kGraphs2900, .lastGraph = 6, .cardA = 1, .cardB = 2, .pages = kPages2900, .firstPage = 10}};
constexpr ArrivalRow kCradleHeart[] = {{.id = 3000, .graphs = kGraphs3000, .lastGraph = 6, .cardA = 1, .cardB = 2, .pages = kPages3000, .firstPage = 10}};
// clang-format on

}  // namespace

// The place in the array is the fathom less 26, so 2900 belongs at index 3. Nothing in a row's
// place checks its id: two entries swapped would still compile and give each floor the other's
// introduction.
const FloorRows kArrivalRows26[5] = {
    {.arrivals = kInvertedShore}, {.arrivals = kStarNursery}, {.arrivals = kGlassTides},
    {.arrivals = kLowerTides},    {.arrivals = kCradleHeart},
};
