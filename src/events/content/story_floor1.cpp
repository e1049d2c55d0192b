// The story of the first fathom, the Tide Stair: the landing and the first talk (which open the
// Upper Well's events), Kestrel's tests, the blood seal, the Tide Garden and the first dark.
#include <iterator>

#include "app/system.h"
#include "events/content/upper_story.h"
#include "events/frame/floor_rows.h"
#include "platform/platform.h"

namespace upper {

namespace {

// The states as plain int values, so that the StateWrite tables below read as pairs of event id
// and new state.
constexpr int kArmed = EventState::armed;
constexpr int kDone = EventState::done;

// ---- 129: the landing ---------------------------------------------------------------------------

constexpr GraphLoad kGraphs129[] = {{.path = "img/Event_EV129_Graph1.png"},
                                    {.path = "img/Event_EV129_Graph2.png"},
                                    {.roster = 0},
                                    {.roster = 1},
                                    {.roster = 3},
                                    {.roster = 2},
                                    {.roster = 4}};

namespace p129 {
// Slots follow the load order, while the digit in a name is the roster number. Two images come
// first in kGraphs129, so roster 0 is slot 3, and roster 3 is loaded before roster 2, so r3 is 5
// and r2 is 6. Slots 1 and 2 hold no portrait and must not appear in a page.
constexpr int r0 = 3, r1 = 4, r3 = 5, r2 = 6, r4 = 7;
// clang-format off
constexpr TalkPage kPages[] = {
    {1, r0, 0, kSpeakLeft, {"So this is the first fathom."}, 2, false},
    {2, r0, r1, kSpeakRight, {"Wet, dark and smelling of salt.", "Just like your room, Arden."}, 3, false},
    {3, r3, r1, kSpeakLeft, {"Ooh, listen to that echo!", "Hellooo down there!"}, 4, false},
    {4, r3, r2, kSpeakRight, {"Quiet, Tess. You'll wake", "everything down here that bites."}, 5, kKept},
    {5, r3, r2, kSpeakRight, {"Watch the water, all of you.", "Eels like the shallow pools,", "and they don't like lanterns."}, 6, false},
    {6, r0, r2, kSpeakLeft, {"We go slowly and stay together.", "That's the promise we made."}, 7, false},
    {7, r0, r1, kSpeakRight, {"Then lead on, lantern-bearer."}, 8, false},
    {8, r2, r1, kSpeakLeft, {"And mind your feet on the steps."}, 9, false},
    {9, r2, r4, kSpeakRight, {"Fascinating. These steps are", "Court work, not miners' work."}, kFinish, false},
};
// clang-format on
}  // namespace p129

// The landing arms 110 in front of the opening list; done first, so the list cannot undo it.
constexpr StateWrite kArm110[] = {{110, kArmed}};
// Step 9 is the page that leads to kFinish. If a page is added behind it, this number has to move
// along, or the arming stays tied to a page that is no longer the last.
constexpr StoryEnd kEnds129[] = {{.step = 9, .writes = kArm110, .armAll = kOpeningArmingList}};
// This row is not in kTalks. CEvent129 hands it to its base class, because step 0 needs code of
// its own before the pages begin at step 1.
constexpr StoryRow kRow129 = {
    .id = 129, .graphs = kGraphs129, .lastGraph = 7, .pages = p129::kPages, .ends = kEnds129};

// The landing: the fathom's title cards for 180 frames, read no key, then the pages.
class CEvent129 : public CStoryEvent {
  public:
    // The row is a constant at namespace scope, so it exists for as long as the event can.
    explicit CEvent129(CEventList* list) : CStoryEvent(list, kRow129) {}

  protected:
    // Step 0 alone has something to draw here. The pages start at 1, so the title cards and the
    // talk never share a step.
    bool UsesUnderFrame() const override { return step == 0; }
    // 1 and 2 are the slots of the two images that kGraphs129 loads by path, the reason why they
    // stand first in that table.
    void UnderFrame() override { scene::DrawAreaBanner(*this, 1, 2); }
    Own OwnStep() override {
        // Own::none leaves the step to the pages of the row. Step 0 has no page, so it has to be
        // caught here.
        if (step != 0) return Own::none;
        // The 1 is the step of the first page, where the talk starts once the cards are over.
        // Renumbering the pages means changing it too.
        scene::AreaBannerStep(*this, 1);
        return Own::ran;
    }
};

// ---- 110: the first talk --------------------------------------------------------------------------

constexpr GraphLoad kGraphs110[] = {{.roster = 0}, {.roster = 1}, {.roster = 3}, {.roster = 4}};

namespace p110 {
// Roster 2 is not loaded for this talk, so rosters 3 and 4 land in slots 3 and 4. The match
// between name and number is a result of the load order, not a rule: r0 is 1 and r1 is 2.
constexpr int r0 = 1, r1 = 2, r3 = 3, r4 = 4;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, r0, 0, kSpeakLeft, {"Wait. Do you hear that?", "Dripping water, and something else."}, 1, false},
    {1, r0, r1, kSpeakRight, {"It's the Well breathing, Arden.", "The tide pulls and pushes down here.", "Oriel read it to us twice."}, 2, false},
    {2, r3, r1, kSpeakLeft, {"Twice! And I fell asleep twice.", "The second time on purpose.", "So what's the plan, leader?"}, 3, false},
    {3, r3, r0, kSpeakRight, {"We learn this fathom first.", "Every stair, every pool."}, 4, false},
    {4, r1, r0, kSpeakLeft, {"Sensible. Almost boring."}, 5, kKept},
    {5, r1, r0, kSpeakLeft, {"But sensible keeps us breathing.", "I'll keep the map."}, 6, false},
    {6, r1, r0, kSpeakRight, {"Thanks. Mark the chests, too.", "The Warden says the miners left some."}, 7, false},
    {7, r4, r0, kSpeakLeft, {"Ahem. If I may, a few notes.", "Warden Cole counts us out at", "the Gate, and counts us back in."}, 8, kKept},
    {8, r4, r0, kSpeakLeft, {"He keeps a chalk mark on the", "Gate's wall for each of us.", "He would like to rub none of", "them out. Neither would I."}, 9, kKept},
    {9, r4, r0, kSpeakLeft, {"So we rest in town often,", "we keep our records with Penn,", "and we do not touch anything", "that glows. Especially you, Tess."}, 10, false},
    {10, r4, r0, kSpeakRight, {"Understood, Oriel.", "And thank you. Truly."}, 11, false},
    {11, r1, r0, kSpeakLeft, {"Right, enough lectures.", "Nerys is waiting somewhere below.", "Let's go and find her."}, kFinish, false},
};
// clang-format on
}  // namespace p110

// 110 also closes the landing, so that the landing never follows it; the list comes after.
constexpr StateWrite kClose129[] = {{129, kDone}};
// Uses the same opening list as the landing, so the list is applied at the end of either event.
// Step 11 is the last page and has to stay in line with p110::kPages.
constexpr StoryEnd kEnds110[] = {{.step = 11, .writes = kClose129, .armAll = kOpeningArmingList}};
// This talk needs no class of its own: portraits, pages and end are all in the tables, and the row
// goes into kTalks.
constexpr StoryRow kRow110 = {
    .id = 110, .graphs = kGraphs110, .lastGraph = 5, .pages = p110::kPages, .ends = kEnds110};

// ---- 111 and 112: Kestrel's tests ------------------------------------------------------------------

constexpr GraphLoad kGraphs111[] = {{.roster = 0}, {.roster = 1}, {.roster = 5}, {.roster = 2}};

namespace p111 {
// Roster 5 is loaded third and roster 2 fourth, so r5 is 3 and r2 is 4. The next talk gives the
// same names other numbers, so rows should be written with the names and not with bare slots.
constexpr int r0 = 1, r1 = 2, r5 = 3, r2 = 4;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, 0, r5, kSpeakRight, {"You. In front. Stop there."}, 1, false},
    {1, r0, r5, kSpeakLeft, {"Who's there? We mean no harm."}, 2, false},
    {2, r0, r5, kSpeakRight, {"Everyone says that. Then they loot."}, 3, false},
    {3, r2, r5, kSpeakLeft, {"Watch your tongue, girl."}, 4, false},
    {4, r2, r1, kSpeakRight, {"Gorrick, please. She's alone,", "and she's been down here a while.", "Look at her boots."}, 5, false},
    {5, r5, r1, kSpeakLeft, {"Sharp eyes. I'm Kestrel.", "A blade dancer. I delve alone.", "This fathom is my hunting ground."}, 6, false},
    {6, r5, r1, kSpeakRight, {"Your hunting ground?"}, 7, kKept},
    {7, r5, r1, kSpeakRight, {"The Well belongs to nobody.", "Certainly not to a girl", "with a scowl and one sword."}, 8, false},
    {8, r5, r1, kSpeakLeft, {"Bold. I like bold.", "But bold delvers drown first.", "I pulled three out this month."}, 9, kKept},
    {9, r5, r1, kSpeakLeft, {"Go home, town folk, before", "I have to pull the lot of you out."}, 10, false},
    {10, r5, r0, kSpeakRight, {"We can't. Someone waits below."}, 11, false},
    {11, r1, r0, kSpeakLeft, {"He means a ghost. Long story."}, 12, false},
    {12, r1, r2, kSpeakRight, {"And we're not leaving.", "So say what you want,", "or step aside."}, 13, false},
    {13, r5, r2, kSpeakLeft, {"What I want? Proof."}, 14, false},
    {14, r5, r0, kSpeakRight, {"Proof of what? That we can", "look after ourselves?"}, 15, false},
    {15, r5, r0, kSpeakLeft, {"That you're quick enough to live.", "Race me to the old pumps.", "Beat me there, and we'll talk."}, 16, false},
    {16, r5, r0, kSpeakRight, {"A race? Down here?", "That's madness."}, 17, false},
    {17, r5, r0, kSpeakLeft, {"It's a test. Fail it,", "and you go back up."}, 18, false},
    {18, r5, r2, kSpeakRight, {"Hmph. Cocky."}, 19, false},
    {19, r0, r2, kSpeakLeft, {"Gorrick, let her speak."}, 20, false},
    {20, r0, r1, kSpeakRight, {"She's done speaking, I think."}, 21, false},
    {21, r5, r1, kSpeakLeft, {"I am. Good luck."}, 22, false},
    {22, r5, r0, kSpeakRight, {"Wait, Kestrel! At least tell us", "where the pumps are!"}, 23, false},
    {23, r2, r0, kSpeakLeft, {"She's not waiting, lad."}, 24, false},
    {24, r2, r5, kSpeakRight, {"Follow the rust on the walls.", "And try to keep up."}, 25, false},
    {26, r0, 0, kSpeakLeft, {"...She's gone."}, 27, false},
    {27, r0, r2, kSpeakRight, {"Like smoke. Good footwork."}, 28, false},
    {28, r1, r2, kSpeakLeft, {"You admire her?", "She just called us slow!"}, 29, false},
    {29, r1, r0, kSpeakRight, {"She also pulled delvers out", "of the water. Three of them.", "That's not nothing."}, 30, false},
    {30, r2, r0, kSpeakLeft, {"Aye. She's no thief."}, 31, false},
    {31, r2, r1, kSpeakRight, {"Fine. She's a hero.", "A rude, scowling hero", "with a very nice sword."}, 32, false},
    {32, r0, r1, kSpeakLeft, {"Let's find those pumps, then.", "Rust on the walls, she said."}, 33, false},
    {33, r0, r1, kSpeakRight, {"Rust. Wonderful. It's everywhere."}, 34, false},
    {34, r2, r1, kSpeakLeft, {"Then we look closely.", "Come on."}, 35, false},
    {35, r2, r0, kSpeakRight, {"Stay together, everyone.", "We'll do this properly."}, 36, false},
    {36, r1, r0, kSpeakLeft, {"Properly, and quickly.", "I refuse to be called slow", "twice in one day."}, kFinish, false},
};
// Step 25 stands here and not among the pages: page 24 leads to it, and the last field leads on to
// 26. There r0 stands alone with the right place empty, which matches the words about her being
// gone. If the steps are renumbered, page 24, this row and page 26 change together.
constexpr StoryExit kExits[] = {
    {25, r2, r5, {"Oh, and mind the eels.", "They like slow delvers."}, 12, 30, 26},
};
// clang-format on
}  // namespace p111

// First link of the chain made by these tables: the end of 111 arms 112, and the end of 112 arms
// 113.
constexpr StateWrite kArm112[] = {{112, kArmed}};
// Step 36 is the last page, well behind the exit at 25, so leaving the talk's middle does not arm
// the next test yet.
constexpr StoryEnd kEnds111[] = {{.step = 36, .writes = kArm112}};
// Pages and exits together make the unbroken run of steps from 0 to 36. Without the exits there
// would be nothing to show at step 25.
constexpr StoryRow kRow111 = {.id = 111,
                              .graphs = kGraphs111,
                              .lastGraph = 5,
                              .pages = p111::kPages,
                              .ends = kEnds111,
                              .exits = p111::kExits};

// Roster 1 is loaded last and gets slot 6. Moving it up to second place, as in the other talks,
// would shift the four portraits behind it and with them the slots below.
constexpr GraphLoad kGraphs112[] = {{.roster = 0}, {.roster = 2}, {.roster = 3},
                                    {.roster = 4}, {.roster = 5}, {.roster = 1}};

namespace p112 {
// From r2 to r5 the slot equals the roster number, but r0 is 1 and r1 is 6. Only the closing page,
// 31, uses r1.
constexpr int r0 = 1, r2 = 2, r3 = 3, r4 = 4, r5 = 5, r1 = 6;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, 0, r5, kSpeakRight, {"So you found the pumps. Finally."}, 1, false},
    {1, r3, r5, kSpeakLeft, {"Finally? We practically ran!"}, 2, false},
    {2, r3, r4, kSpeakRight, {"I... may need... a moment."}, 3, false},
    {3, r5, r4, kSpeakLeft, {"The scholar is wheezing.", "The small one talks too much."}, 4, false},
    {4, r5, r2, kSpeakRight, {"And the big one is losing", "his patience. What now?"}, 5, false},
    {5, r3, r2, kSpeakLeft, {"Hey! I'm not small. I'm compact."}, 6, false},
    {6, r3, r2, kSpeakRight, {"Tess. Not now.", "Let her say her piece."}, 7, false},
    {7, r3, r2, kSpeakLeft, {"No, wait, I want to know.", "Why test us at all?", "Why not just let us pass", "and drown on our own?"}, 8, false},
    {8, r3, r2, kSpeakRight, {"...That's a fair question,", "put rudely."}, 9, false},
    {9, r3, r2, kSpeakLeft, {"Rudely? I said it nicely!", "Anyway, she's been watching us", "since the stair. I saw her", "twice, up on the ledges."}, 10, false},
    {10, r3, r2, kSpeakRight, {"You saw her and said nothing?", "Tess..."}, 11, false},
    {11, r4, r2, kSpeakLeft, {"If I may. Kestrel fights", "in the old reef style."}, 12, kKept},
    {12, r4, r2, kSpeakLeft, {"It is taught by trial.", "She wants our measure first."}, 13, false},
    {13, r4, r5, kSpeakRight, {"The scholar knows things.", "I hunt tonight. Come and watch,", "and see why I need no company."}, 14, false},
    {14, r4, r5, kSpeakLeft, {"And if the hunt goes badly?", "Hypothetically."}, 15, false},
    {15, r4, r3, kSpeakRight, {"It won't. We have Gorrick.", "And me. Mostly me."}, 16, false},
    {16, r2, r3, kSpeakLeft, {"Listen, Kestrel.", "We'll come, and we'll watch.", "But if it goes wrong, we", "step in. Understood?"}, 17, false},
    {17, r2, r3, kSpeakRight, {"Listen to him. Ever so", "serious and sensible."}, 18, false},
    {18, r2, r3, kSpeakLeft, {"One of us has to be.", "Where is this hunt?", "Here, by the pumps?"}, 19, false},
    {19, r2, r5, kSpeakRight, {"In the flooded hall, south-east."}, 20, false},
    {21, r0, 0, kSpeakLeft, {"So. A hunt with a blade dancer."}, 22, false},
    {22, r0, r2, kSpeakRight, {"You sound almost pleased."}, 23, false},
    {23, r0, r2, kSpeakLeft, {"If she joins us, we're stronger."}, 24, false},
    {24, r0, r2, kSpeakRight, {"If her prey doesn't eat us first."}, 25, false},
    {25, r3, r2, kSpeakLeft, {"Nothing eats me. I'm too quick."}, 26, false},
    {26, r3, r4, kSpeakRight, {"Quick, until the day you're not."}, 27, false},
    {27, r0, r4, kSpeakLeft, {"Let's rest a little, then go."}, 28, false},
    {28, r0, r2, kSpeakRight, {"South-east. I'll lead."}, 29, false},
    {29, r3, r2, kSpeakLeft, {"I'll sharpen my knives.", "All three of them."}, 30, false},
    {30, r3, r4, kSpeakRight, {"Only three? For a whole hunt?"}, 31, false},
    {31, r1, r4, kSpeakLeft, {"She never needs a fourth,", "Oriel. Trust me."}, kFinish, false},
};
// The same pattern as in 111: page 19 leads to step 20, which has no page, and the row leads on to
// 21, where r0 stands alone. The pair r2 and r5 is the one of page 19, so the faces stay the same
// into the exit.
constexpr StoryExit kExits[] = {
    {20, r2, r5, {"Don't keep me waiting."}, 12, 30, 21},
};
// clang-format on
}  // namespace p112

// Passes the story on to 113, just as 111 passed it on to 112. An event armed at an end like this
// one cannot follow before the talk that arms it has reached its last page.
constexpr StateWrite kArm113[] = {{113, kArmed}};
// Step 31 is the page that leads to kFinish, and the arming of 113 hangs on it.
constexpr StoryEnd kEnds112[] = {{.step = 31, .writes = kArm113}};
// Takes its portraits from kGraphs112 and not from kGraphs111. Both tables hold roster 5, but in
// slot 5 here and slot 3 there, so a mix-up would compile and show the wrong faces.
constexpr StoryRow kRow112 = {.id = 112,
                              .graphs = kGraphs112,
                              .lastGraph = 7,
                              .pages = p112::kPages,
                              .ends = kEnds112,
                              .exits = p112::kExits};

// ---- 114 and 134: the miners' tally board ---------------------------------------------------------

constexpr GraphLoad kGraphsTally[] = {{.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 3}};

namespace tally {
// Rosters 0 to 3 are loaded in order, so each slot is the roster number plus one. The shared board
// and both endings use these numbers, which is why 114 and 134 have to load the same table.
constexpr int r0 = 1, r1 = 2, r2 = 3, r3 = 4;
// clang-format off
// The board itself, read the same way in both scenes.
constexpr TalkPage kBoard[] = {
    {0, r3, 0, kSpeakLeft, {"Psst. Everyone. Look at this."}, 1, false},
    {1, r3, r0, kSpeakRight, {"What is it, Tess? A chest?"}, 2, false},
    {2, r3, r0, kSpeakLeft, {"Better. A miners' tally board."}, 3, false},
    {3, r3, r0, kSpeakRight, {"Names, and marks by each one.", "Shifts worked, I suppose."}, 4, false},
    {4, r1, r0, kSpeakLeft, {"The last shift has no marks.", "Nobody signed out."}, 5, false},
    {5, r1, r2, kSpeakRight, {"The Flood came mid-shift, then.", "The whole crew at once."}, 6, false},
    {6, r1, r2, kSpeakLeft, {"The foreman's name is on top.", "Foreman Tobin Marsh."}, 7, false},
};
// Goes on at step 7, where the last page of kBoard leads. The whole talk is then 0 to 6 from the
// board and 7 to 10 from here. A page added to the board would push the first step of both endings
// back.
constexpr TalkPage kPages114[] = {
    {7, r1, r3, kSpeakRight, {"Marsh? My gran knew him.", "He never left a man behind."}, 8, false},
    {8, r2, r3, kSpeakLeft, {"Then he's still down here,", "looking for his crew."}, 9, false},
    {9, r2, r1, kSpeakRight, {"Gorrick, don't say that.", "Not in a place like this.", "I'll have nightmares."}, 10, false},
    {10, r3, r1, kSpeakLeft, {"Let's go. This place is sad."}, kFinish, false},
};
// The ending for 134 covers the same steps, 7 to 10, as the one for 114. The two tables are
// alternatives: each row names one of them beside the board, so a step is never described twice
// within a talk.
constexpr TalkPage kPages134[] = {
    {7, r1, r0, kSpeakRight, {"Hale said the Witch fed on", "these miners' spirits."}, 8, false},
    {8, r2, r0, kSpeakLeft, {"Then Marsh may be one of them,", "still working his last shift."}, 9, false},
    {9, r2, r1, kSpeakRight, {"We can't leave him like that.", "Back to the hall where Hale was.", "Let's give the man his rest."}, 10, false},
    {10, r0, r1, kSpeakLeft, {"Agreed. Let's go back."}, kFinish, false},
};
// clang-format on
}  // namespace tally

// The tally board's lines stand closer than a talk page's.
constexpr int kTallyGap = 15;
// No writes: by this row, reading the board for the first time arms no other event.
constexpr StoryEnd kEnds114[] = {{.step = 10}};
// The second reading does lead on: its last lines send the party back to the hall, and 135 is
// armed for that.
constexpr StateWrite kArm135[] = {{135, kArmed}};
// Ends at 10 like kEnds114, since both endings have the same length. If one of them grows, only
// its own end row changes.
constexpr StoryEnd kEnds134[] = {{.step = 10, .writes = kArm135}};
// The board comes in through sharedPages, so its seven pages are written once for both events.
// With a gap of 15 the third line stands 30 below the first; at the 17 that the seen-count page
// uses it would be 34.
constexpr StoryRow kRow114 = {.id = 114,
                              .graphs = kGraphsTally,
                              .lastGraph = 4,
                              .pages = tally::kPages114,
                              .sharedPages = tally::kBoard,
                              .ends = kEnds114,
                              .lineGap = kTallyGap};
// Same portraits, board and gap as 114, with its own pages and end. A change to the board's words
// therefore shows in both scenes, so nothing may be said there that is true in only one of them.
constexpr StoryRow kRow134 = {.id = 134,
                              .graphs = kGraphsTally,
                              .lastGraph = 4,
                              .pages = tally::kPages134,
                              .sharedPages = tally::kBoard,
                              .ends = kEnds134,
                              .lineGap = kTallyGap};

// ---- 115: a cry for help ---------------------------------------------------------------------------

constexpr GraphLoad kGraphs115[] = {{.roster = 0}, {.roster = 2}, {.roster = 3}};

namespace p115 {
// Roster 1 is not loaded, so there is no r1 here and roster 2 takes slot 2. The first two pages
// have 0 on both sides: the voice is heard before a face is shown.
constexpr int r0 = 1, r2 = 2, r3 = 3;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, 0, 0, kSpeakRight, {"...Help! Is anyone there?"}, 1, kKept},
    {1, 0, 0, kSpeakRight, {"Over here! Past the pools!", "Hurry, please!"}, 2, false},
    {2, r0, 0, kSpeakLeft, {"Did you hear that? A voice!"}, 3, false},
    {3, r0, r3, kSpeakRight, {"East, I think. Past the water."}, 4, false},
    {4, r2, r3, kSpeakLeft, {"Could be a trick of the Well.", "Voices carry strangely here."}, 5, false},
    {5, r2, r3, kSpeakRight, {"Could be. Could also be", "someone in real trouble.", "Do we want to bet on it?"}, 6, false},
    {6, r2, r3, kSpeakLeft, {"No. We don't.", "We go and look."}, 7, false},
    {7, r2, r0, kSpeakRight, {"Carefully. Weapons ready.", "If it's a trap, we back off."}, 8, false},
    {8, r3, r0, kSpeakLeft, {"And if it isn't?"}, 9, kKept},
    {9, r3, r0, kSpeakLeft, {"If someone's really out there,", "hurt, and all alone...", "I'm not leaving them.", "Trap or no trap."}, 10, false},
    {10, r3, r0, kSpeakRight, {"Neither am I. Let's go."}, kFinish, false},
};
// clang-format on
}  // namespace p115

// Arms nothing. The cry sets a direction in words, and this row changes no other event.
constexpr StoryEnd kEnds115[] = {{.step = 10}};
// Without exits or a class of its own the talk is a plain run of pages from 0 to 10, so kTalks is
// enough to register it.
constexpr StoryRow kRow115 = {
    .id = 115, .graphs = kGraphs115, .lastGraph = 4, .pages = p115::kPages, .ends = kEnds115};

// ---- 117: the blood seal ---------------------------------------------------------------------------

constexpr GraphLoad kGraphs117[] = {
    {.roster = 0}, {.roster = 1}, {.roster = 4}, {.path = "img/Event_EV117_Graph4.png"}};

namespace p117 {
// g4 is the picture of the seal and not a portrait. No page names it; CEvent117 draws it by
// itself, next to the talk.
constexpr int r0 = 1, r1 = 2, r4 = 3, g4 = 4;
// The two steps that CEvent117 runs itself. Step 3 has a page, which lends its pair and its words.
// Step 21 has none: page 20 leads to it and 22 follows. Both numbers must move with the pages.
constexpr int kArrival = 3, kSilent = 21;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, r0, 0, kSpeakLeft, {"There's a red glow ahead.", "Everyone, slow down."}, 1, false},
    {1, r0, r1, kSpeakRight, {"It's coming from the wall.", "Arden, look at this."}, 2, false},
    {2, r0, r1, kSpeakLeft, {"A mark of some kind,", "cut into the stone itself.", "It's... pulsing."}, 3, false},
    {3, r0, r1, kSpeakLeft, {"Red stone, Court letters round it.", "It's warm, like a living thing.", "Oriel, have you seen this before?"}, 4, false},
    {4, r0, r1, kSpeakRight, {"Don't touch it! Whatever it is,", "it looks angry.", "Oriel? Oriel, come and see."}, 5, false},
    {5, r4, r1, kSpeakLeft, {"Oh. Oh my. A blood seal.", "I've only read of them."}, 6, false},
    {6, r4, r0, kSpeakRight, {"A blood seal? What does it do?"}, 7, false},
    {7, r1, r0, kSpeakLeft, {"Nothing nice, by the name."}, 8, false},
    {8, r1, r4, kSpeakRight, {"The Court used them to bind", "a guardian to a place.", "The guardian sleeps inside."}, 9, false},
    {9, r1, r4, kSpeakLeft, {"Inside the wall? A monster", "asleep in the stone?", "For how long?"}, 10, false},
    {10, r1, r0, kSpeakRight, {"Since the Court was young,", "if Oriel's books are right."}, 11, false},
    {11, r4, r0, kSpeakLeft, {"They usually are. Mostly.", "But there is more."}, 12, kKept},
    {12, r4, r0, kSpeakLeft, {"Seals come in sets. One great", "seal, held shut by lesser ones.", "This is the great one itself."}, 13, false},
    {13, r4, r1, kSpeakRight, {"How many lesser ones?"}, 14, false},
    {14, r4, r1, kSpeakLeft, {"Four, as a rule. Break all four", "and the great seal opens.", "What sleeps behind it is", "worse than all four guards."}, 15, false},
    {15, r4, r0, kSpeakRight, {"Then why break any?", "Why not leave them sleeping?"}, 16, false},
    {16, r4, r0, kSpeakLeft, {"Because they do not sleep well."}, 17, kKept},
    {17, r4, r0, kSpeakLeft, {"Seals weaken as the water rises.", "Sooner or later they wake", "on their own, and roam.", "Better that we choose the hour."}, 18, false},
    {18, r4, r0, kSpeakRight, {"So we break them when we're", "ready, and not before.", "Can you tell where the others are?"}, 19, false},
    {19, r1, r0, kSpeakLeft, {"I can draw them on the map,", "if Oriel can read them."}, 20, false},
    {20, r1, r4, kSpeakRight, {"Let me try. Stand back, please."}, 21, false},
    {22, r1, r4, kSpeakLeft, {"Oriel! Are you all right?"}, 23, false},
    {23, r1, r4, kSpeakRight, {"Quite all right. It answered me.", "I felt where its sisters lie."}, 24, false},
    {24, r1, r4, kSpeakLeft, {"Its sisters? Where?"}, 25, false},
    {25, r1, r4, kSpeakRight, {"One on this fathom, not far."}, 26, false},
    {26, r0, r4, kSpeakLeft, {"And the other three?"}, 27, false},
    {27, r0, r4, kSpeakRight, {"Far below. Far, far below."}, 28, false},
    {28, r0, r4, kSpeakLeft, {"Then it's a long road.", "We find the near one first,", "and mark the great seal here.", "The rest can wait for us."}, 29, false},
    {29, r0, r4, kSpeakRight, {"A sound plan. I'll note it all.", "The sixth fathom, the ninth...", "and the last one, very deep."}, 30, false},
    {30, r0, r4, kSpeakLeft, {"How deep is very deep, Oriel?", "The tenth? The fifteenth?", "Don't spare us."}, 31, false},
    {31, r0, r1, kSpeakRight, {"He's gone pale, Arden.", "That means very, very deep.", "Let's not ask tonight."}, 32, false},
    {32, r4, r1, kSpeakLeft, {"The twentieth. The last seal", "lies where the Sovereign sits.", "We will need to be stronger."}, kFinish, false},
};
// clang-format on
}  // namespace p117

// The writes reach past this fathom: 617 is numbered with the sixth, the next depth named in the
// talk.
constexpr StateWrite kSeals117[] = {{127, kArmed}, {128, kArmed}, {617, kArmed}};
// The arming waits for page 32, so it comes after both steps that the class runs itself.
constexpr StoryEnd kEnds117[] = {{.step = 32, .writes = kSeals117}};
// Registered through CEvent117 and not in kTalks, because the table alone has nothing to show at
// step 21 and cannot move the picture at step 3.
constexpr StoryRow kRow117 = {
    .id = 117, .graphs = kGraphs117, .lastGraph = 5, .pages = p117::kPages, .ends = kEnds117};

// The seal's picture flies in beside the talk and stays; when Oriel reads it, the screen whitens.
class CEvent117 : public CStoryEvent {
  public:
    explicit CEvent117(CEventList* list) : CStoryEvent(list, kRow117) {}

  protected:
    // Draws the seal at its resting place beneath the page.
    void UnderPage() override {
        // Greater than, not equal: at step 3 OwnStep draws the moving picture, and drawing it here
        // too would show it twice. From step 4 on it stays at 260, exactly where the flight ends.
        if (step > p117::kArrival) DrawGraphAt(260, 75, graphs[p117::g4], 0);
    }
    // Takes over steps 3 and 21 completely, drawing and key included, and leaves the others to the
    // pages of the row.
    Own OwnStep() override {
        // The picture must move while the talk around it stands still, so pose and bubble are
        // drawn in their resting form instead of entering like a new page.
        if (step == p117::kArrival) {
            // The flight and the key below both count on a tick that ends at 10. Another limit
            // here would need new numbers in both places.
            scene::RiseTick(*this, 10);
            // Indexing by step works here because pages 0 to 3 sit at the indices 0 to 3. It would
            // fail behind the gap at 21, where page 22 has index 21.
            const TalkPage& page = p117::kPages[p117::kArrival];
            scene::DrawPoseAtRest(*this, page.left, page.right, kSpeakLeft);
            // The seal comes in from the right, 40 pixels per tick: x is 620 at tick 1, 460 at
            // tick 5 and 260 at tick 10. That last value is the resting place in UnderPage, so the
            // change to step 4 shows no jump.
            DrawGraphAt(660 - 40 * tick, 75, graphs[p117::g4], 0);
            // The 3 is the number of text lines on this page and is not taken from the page
            // itself, so a line added there has to be counted here.
            scene::DrawBubbleAtRest(*this, kSpeakLeft, page.lines, 3);
        } else if (step == p117::kSilent) {
            // The same ten ticks as in step 3; here they time the white veil that AfterFooter
            // draws.
            scene::RiseTick(*this, 10);
            // Only the pose is drawn, no bubble, so the moment passes without words. The pair and
            // the side are those of page 20, so the portraits do not change as the step begins.
            scene::DrawPoseAtRest(*this, p117::r1, p117::r4, kSpeakRight);
        } else {
            // Without this return the key check below would also run on ordinary pages and move
            // them on in place of their own next.
            return Own::none;
        }
        // A key pressed during the ten ticks does nothing, so the movement cannot be cut short.
        // Adding one is right for both steps, 3 to 4 and 21 to 22, because the page behind each
        // has the next number.
        if (tick == 10 && DecidePressed()) scene::GoTo(*this, step + 1);
        return Own::ran;
    }
    // The veil is drawn after the footer, so that it covers the whole picture, text area included.
    void AfterFooter() override {
        // Limits the veil to the first ticks of the silent step. From tick 9 on nothing is drawn
        // here, and the scene shows again before the key is accepted at tick 10.
        if (step != p117::kSilent || tick >= 9) return;
        // The white thickens by 35 per tick: 35 at tick 1, 140 at tick 4, 245 at tick 7.
        SetBlendMode(kBlendAlpha, 35 * tick);
        // Without a system there is no image to draw. Only the drawing is skipped then, so the
        // blend mode is still put back below.
        if (CSystem* system = System()) DrawGraphAt(0, 0, system->whiteScreenImage, 1);
        // The blend mode holds for whatever is drawn next, so leaving it set would make later
        // drawing translucent as well.
        SetBlendMode(kBlendNone, 0);
    }
};

// ---- 123, 124 and 126: the Tide Garden ----------------------------------------------------------------

constexpr GraphLoad kGraphs123[] = {{.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 4}};
// The first three loads are the same as for 123, so r0 and r1 mean the same faces in both talks.
constexpr GraphLoad kGraphs124[] = {{.roster = 0}, {.roster = 1}, {.roster = 2}};
// Roster 7 is loaded second and takes slot 2, the slot that roster 1 has in the other two garden
// talks.
constexpr GraphLoad kGraphs126[] = {{.roster = 0}, {.roster = 7}};

namespace garden {
// One set of names serves three talks with different loads. r1 and r7 are both 2: the number is
// right only together with the portraits of its own event, r7 with kGraphs126 and r1 with the
// other two. r4 exists for 123 alone.
constexpr int r0 = 1, r1 = 2, r2 = 3, r4 = 4, r7 = 2;
// clang-format off
constexpr TalkPage kPages123[] = {
    {0, r0, 0, kSpeakLeft, {"A pool, ringed with dead coral."}, 1, false},
    {1, r0, r1, kSpeakRight, {"It's grey. All of it."}, 2, false},
    {2, r0, r1, kSpeakLeft, {"It looks like a garden.", "Someone planted these in rows."}, 3, kKept},
    {3, r0, r1, kSpeakLeft, {"Reef coral doesn't grow in rows", "by itself, does it?"}, 4, false},
    {4, r0, r1, kSpeakRight, {"Not that I know of.", "Gorrick, you've been down here."}, 5, false},
    {5, r2, r1, kSpeakLeft, {"The miners called it", "the Tide Garden."}, 6, kKept},
    {6, r2, r1, kSpeakLeft, {"It glowed, in my father's day.", "Green and gold, like a lantern."}, 7, false},
    {7, r2, r0, kSpeakRight, {"What happened to it?", "Coral doesn't just die,", "does it? Not a whole", "garden, all at once."}, 8, false},
    {8, r2, r0, kSpeakLeft, {"Nobody knows.", "One day the light went out.", "The miners said the garden's", "heart had been stolen."}, 9, false},
    {9, r2, r0, kSpeakRight, {"Its heart? Oriel, do you", "know what he means?"}, 10, false},
    {10, r4, r0, kSpeakLeft, {"Reef gardens grow around", "a heart-coral, a kind of seed."}, 11, kKept},
    {11, r4, r0, kSpeakLeft, {"Gardeners keep them.", "If the seed is taken, the", "garden withers, and its", "gardener sleeps with it."}, 12, false},
    {12, r4, r1, kSpeakRight, {"Sleeps? Where?", "There's no one here."}, 13, false},
    {13, r4, r1, kSpeakLeft, {"In the coral itself, perhaps.", "The old texts are unclear.", "Maddeningly so."}, 14, kKept},
    {14, r4, r1, kSpeakLeft, {"But if we found the seed", "and brought it back...", "the garden might wake."}, 15, false},
    {15, r4, r1, kSpeakRight, {"Then we keep our eyes open.", "A glowing seed can't hide well."}, 16, false},
    {16, r0, r1, kSpeakLeft, {"Let's remember this pool.", "We'll come back."}, kFinish, false},
};
// The words assume that the first visit has taken place and that the garden is still grey, which
// fits 124 being armed by the end of 123.
constexpr TalkPage kPages124[] = {
    {0, r0, 0, kSpeakLeft, {"The Tide Garden again.", "Still grey, still silent."}, 1, false},
    {1, r0, r1, kSpeakRight, {"No heart, no light.", "Poor thing."}, 2, kKept},
    {2, r0, r1, kSpeakRight, {"A seed like that should glow.", "If it were on this fathom,", "we would have seen it by now.", "It must be deeper."}, 3, false},
    {3, r0, r1, kSpeakLeft, {"Then we look deeper."}, 4, false},
    {4, r0, r1, kSpeakRight, {"Come on. Nothing more to do here."}, kFinish, false},
};
// Slot 2 speaks as the one who froze the heart, so these pages must go with kGraphs126. With the
// loads of 124 the line would appear beside roster 1.
constexpr TalkPage kPages126[] = {
    {0, r0, 0, kSpeakLeft, {"The Tide Garden is green again.", "Listen, you can hear it hum.", "Like it's happy."}, 1, false},
    {1, r0, r7, kSpeakRight, {"I froze its heart to keep it safe.", "I am glad the thaw came in time."}, kFinish, false},
};
// clang-format on
}  // namespace garden

// Written as the first visit ends, so the short second talk cannot come before the long one
// through this table.
constexpr StateWrite kArm124[] = {{124, kArmed}};
// Step 16 is the page that promises to come back, and the arming of 124 hangs on it.
constexpr StoryEnd kEnds123[] = {{.step = 16, .writes = kArm124}};
// Names the own state as -1, where the end of 123 leaves it at its default, and writes to no other
// event.
constexpr StoryEnd kEnds124[] = {{.step = 4, .ownState = -1}};
// Treated like the end of 124, with the same own state and no writes. Step 1 is already the last
// page.
constexpr StoryEnd kEnds126[] = {{.step = 1, .ownState = -1}};
// Pages and portraits have to come from the same event. The garden constants fit several tables,
// so the compiler would not notice a wrong pair.
constexpr StoryRow kRow123 = {
    .id = 123, .graphs = kGraphs123, .lastGraph = 5, .pages = garden::kPages123, .ends = kEnds123};
constexpr StoryRow kRow124 = {
    .id = 124, .graphs = kGraphs124, .lastGraph = 4, .pages = garden::kPages124, .ends = kEnds124};
constexpr StoryRow kRow126 = {
    .id = 126, .graphs = kGraphs126, .lastGraph = 2, .pages = garden::kPages126, .ends = kEnds126};

// ---- 131: the first dark ----------------------------------------------------------------------------

constexpr GraphLoad kGraphs131[] = {{.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 4}};

namespace p131 {
// Roster 3 is not loaded, so r4 is 4 by load order. On pages 11, 13 and 15 the right place speaks
// but holds 0: the voice has no portrait.
constexpr int r0 = 1, r1 = 2, r2 = 3, r4 = 4;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, r0, 0, kSpeakLeft, {"The lanterns are flickering."}, 1, false},
    {1, r0, r1, kSpeakRight, {"There's no wind down here..."}, 2, false},
    {2, r2, r1, kSpeakLeft, {"Stay close. Backs together."}, 3, false},
    {3, r2, r0, kSpeakRight, {"It's getting darker. Much darker."}, 4, false},
    {4, r1, r0, kSpeakLeft, {"Arden, I can't see my hands!"}, 5, false},
    {5, r1, r4, kSpeakRight, {"The lanterns aren't failing.", "Something is eating the light."}, 6, false},
    {6, r2, r4, kSpeakLeft, {"Eating it? Can we fight it?", "Where is it?"}, 7, false},
    {7, r2, r1, kSpeakRight, {"Everywhere! It's all around us!", "Arden!"}, 8, false},
    {8, r0, r1, kSpeakLeft, {"I'm here. Take my hand.", "Everyone, hold on to someone."}, 9, false},
    {9, r0, r4, kSpeakRight, {"Done. I have Gorrick's belt.", "I am not letting go of it."}, 10, false},
    {10, r1, r4, kSpeakLeft, {"Arden? Say something."}, 11, false},
    {11, r1, 0, kSpeakRight, {"...Little lights. So small."}, 12, false},
    {12, r0, 0, kSpeakLeft, {"Who's there? Show yourself!"}, 13, false},
    {13, r0, 0, kSpeakRight, {"Go back up. The water is mine."}, 14, false},
    {14, r1, 0, kSpeakLeft, {"Arden, did you hear that voice?"}, 15, false},
    {15, r0, 0, kSpeakRight, {"Go back... before you drown..."}, 16, false},
    {16, r0, 0, kSpeakLeft, {"Never. We made a promise!"}, 17, false},
    {17, r0, r1, kSpeakRight, {"It's... it's getting lighter."}, 18, false},
    {18, r0, r1, kSpeakLeft, {"It's gone. Is everyone all right?", "That voice... cold and slow,", "like a king talking", "in his sleep."}, 19, false},
    {19, r0, r1, kSpeakRight, {"The Sovereign? Dreaming at us?", "From twenty fathoms down?"}, 20, false},
    {20, r0, r1, kSpeakLeft, {"Whatever it was, it fears us.", "Let's keep going."}, kFinish, false},
};
// clang-format on
}  // namespace p131

// Leads on to the second fathom: by its number 221 belongs to the floor below.
constexpr StateWrite kArm221[] = {{221, kArmed}};
// Page 20 is the last one. The veil is gone from step 17 on, so the talk ends in full light.
constexpr StoryEnd kEnds131[] = {{.step = 20, .writes = kArm221}};
// Goes through CEvent131, since the tables hold the words but not the darkness behind them.
constexpr StoryRow kRow131 = {
    .id = 131, .graphs = kGraphs131, .lastGraph = 4, .pages = p131::kPages, .ends = kEnds131};

// The dark falls over the first pages and lifts over the last four of them.
class CEvent131 : public CStoryEvent {
  public:
    // Hands the row to the base class, which plays the pages; the class itself adds nothing but
    // the veil.
    explicit CEvent131(CEventList* list) : CStoryEvent(list, kRow131) {}

  protected:
    // Works out the veil from the step and the tick alone and keeps no state, so each page shows
    // its own darkness. It is drawn beneath the page, so the words stay readable in the dark.
    void UnderPage() override {
        // The formulas below are built on four ticks per page: each step ends at t = 4 near the
        // value with which the next one starts.
        const int t = NextTick(4);
        // -1 means no veil at all. It stays so from step 17 on, when the light is back.
        int alpha = -1;
        // Each page darkens by 40 in four parts of 10. Step 0 goes from 0 to 40, step 1 from 40 to
        // 80, and step 5 reaches 240, just short of full black.
        if (step <= 5) alpha = 40 * step + 10 * t;
        // Full black for seven pages, 6 to 12, while the voice begins to speak.
        if (step >= 6 && step <= 12) alpha = 255;
        // The way back in the same parts: step 13 goes from 240 to 200, step 14 to 160 and step 15
        // to 120. Subtracting 13 makes the count start at 0 on the first of these pages.
        if (step >= 13 && step <= 15) alpha = 240 - 40 * (step - 13) - 10 * t;
        // The last page of the dark clears faster, 30 per tick, because 120 has to reach 0 within
        // the four ticks: 90, 60, 30, 0.
        if (step == 16) alpha = 120 - 30 * t;
        // The test lets 0 through and stops only the -1 set above, so no negative value reaches
        // the drawing call.
        if (alpha >= 0) DrawBlackVeil(System(), alpha);
    }
};
}  // namespace

namespace {

// The talks that need nothing beyond their tables. 117, 129 and 131 are not listed, because their
// classes in kClasses bring their own rows. A talk that gets a class should move from here to
// there, so that its id is not registered twice.
constexpr StoryRow kTalks[] = {kRow110, kRow111, kRow112, kRow114, kRow115,
                               kRow123, kRow124, kRow126, kRow134};
// Pairs an event id with the function that makes its class. The id must equal the one in the row
// that the class hands to its base, since it is written in both places.
constexpr EventMaker kClasses[] = {
    {117, MakeOwn<CEvent117>},
    {129, MakeOwn<CEvent129>},
    {131, MakeOwn<CEvent131>},
};

}  // namespace

// Joins both ways of registering an event for this floor: rows played by the common code and
// classes with steps of their own. A new event on the first fathom has to enter one of the two
// tables to be part of it.
const FloorRows kStoriesFloor1 = {.stories = kTalks, .own = kClasses};

}  // namespace upper
