// The dialogues and fixed battles of fathoms 21 to 25, one table per floor: the root door by the Root
// Gate (2105), Sorrel's four trail marks (2109, 2205, 2305, 2405), the three listening roots (2110,
// 2207, 2306), the sluice of the Root Gardens (2423), the four sentinels of the Cradle (2111, 2209,
// 2406, 2505) and the four blood seals of the Root Gate's crown (2126 to 2129). Texts follow
// docs/world.md; a talk line fits 40 characters.
#include "events/content/talks_21_25.h"

#include <iterator>

#include "events/content/fathoms21_25.h"

namespace {

// clang-format off

// ---- 2105: the root door ------------------------------------------------------------------------
// Slots: Arden 1, Mirelle 2, Oriel 3, Aud 4.
constexpr GraphLoad kGraphs2105[] = {{.roster = 0}, {.roster = 1}, {.roster = 4}, {.roster = 18}};

// From page to page at most one side changes, and it is the side that speaks next, so the listener
// stays in view: 110 brings in slot 2 on the right, 120 puts slot 3 on the left. A page put in
// between should fit both of its neighbours in the same way.
constexpr TalkPage kPages2105[] = {
    {100, 1, 0, kSpeakLeft, {"A door of roots, grown shut."}, 110, false},
    {110, 1, 2, kSpeakRight, {"There's a draught behind it. Warm.", "Something lies past this wall."}, 120, false},
    {120, 3, 2, kSpeakLeft, {"Look at these cuts in the bark.", "Someone marks these roots on purpose.", "A hunter's sign, if I read it right.", "The door opens for those it knows."}, 130, false},
    {130, 3, 4, kSpeakRight, {"Then it knows someone, and not us.", "The dead down here speak of a hunter,", "a woman who sleeps by the warm vent", "in the south-east of this fathom."}, 140, false},
    {140, 1, 4, kSpeakLeft, {"A hunter who lives down here?", "She'd know these roots better", "than anyone alive."}, 150, false},
    {150, 1, 4, kSpeakRight, {"Alive, and not fond of company,", "I'd wager. Go gently, Arden.", "Folk who live alone in the dark", "don't care to be found."}, 160, false},
    {160, 1, 4, kSpeakLeft, {"We'll go gently. I promise."}, 170, false},
    {170, 1, 2, kSpeakRight, {"He says that every time, you know."}, 180, false},
    {180, 3, 2, kSpeakLeft, {"I'll copy the marks for my notes.", "If she cut them, she can read them", "to us, and to the door."}, 190, false},
    {190, 3, 4, kSpeakRight, {"The warm vent, then. South-east.", "Keep your hands where she can see."}, 200, false},
    {200, 3, 4, kSpeakLeft, {"And my book where she can't.", "Hunters hate being written down."}, 210, false},
    {210, 3, 2, kSpeakRight, {"Then it's settled. To the vent,", "to find our hunter.", "This door isn't going anywhere."}, kFinish, false},
};

// ---- 2109, 2205, 2305, 2405: Sorrel's trail marks -----------------------------------------------
// Slots: Arden 1, Mirelle 2, Sorrel 3. The same pages on every fathom; page 40 is the count's.
constexpr GraphLoad kGraphsTrailMark[] = {{.roster = 0}, {.roster = 1}, {.roster = 35}};

// One table with two endings. Page 30 goes on to 40, which is held in kTrailMarkCount and not
// here. From there the talk takes up again at 100 when all the marks are seen, or at 300 while
// some are missing, and finishes at 120 or 320.
constexpr TalkPage kPagesTrailMark[] = {
    {0, 3, 0, kSpeakLeft, {"Hold up. This old camp is mine."}, 10, false},
    {10, 3, 1, kSpeakRight, {"A cold hearth, and a root", "scored with claw marks?"}, 20, false},
    {20, 3, 1, kSpeakLeft, {"My mark. I cut one by every camp", "of mine, all the way to the gardens."}, 30, false},
    {30, 3, 2, kSpeakRight, {"So the roots remember who cut it,", "and who came to stand by it with you?"}, 40, false},
    // Every mark walked: the root door by the Root Gate opens now.
    {100, 3, 1, kSpeakRight, {"All four. So the root door up by", "the Gate will open for us now?"}, 110, false},
    {110, 3, 1, kSpeakLeft, {"It opened for my teacher, and for me.", "Now it knows your smell as well.", "Back up to the Root Gate, delvers.", "The door by the warm draught."}, 120, false},
    {120, 3, 2, kSpeakRight, {"Four fathoms of walking for one door.", "This had better be a good door."}, kFinish, false},
    // Marks still to find.
    {300, 3, 1, kSpeakRight, {"And the other camps?"}, 310, false},
    {310, 3, 1, kSpeakLeft, {"Further down. Try to keep up."}, 320, false},
    {320, 3, 2, kSpeakRight, {"She's enjoying this far too much.", "Come on, Arden. Next camp."}, kFinish, false},
};

// The ids that the count looks at. A fifth mark would need its id here, a row of its own and a new
// text in kTrailMarkCount, where the 4 is written out and not taken from the length of this array.
constexpr int kTrailMarkIds[] = {2109, 2205, 2305, 2405};

// ---- 2110, 2207, 2306: the listening roots -------------------------------------------------------
// Slots: Arden 1, Mirelle 2. Every page is shared but the first line of page 30, each root's own.
constexpr GraphLoad kGraphsListeningRoot[] = {{.roster = 0}, {.roster = 1}};

// Page 20 goes on to 30, which is not in this table. Each root's own one-page table fills the gap
// and leads back to 40; without it the chain would break off in the middle.
constexpr TalkPage kPagesListeningRoot[] = {
    {0, 2, 0, kSpeakLeft, {"Arden, wait. Put your ear to this root.", "It's humming. Like a kettle."}, 10, false},
    {10, 2, 1, kSpeakRight, {"I hear it. Low and slow, like", "something breathing under water."}, 20, false},
    {20, 2, 1, kSpeakLeft, {"It's a garden root. Pale as milk.", "It runs down and down, past the bones."}, 30, false},
    {40, 2, 1, kSpeakLeft, {"To the gardens on the twenty-fourth.", "Roots like this grow into walls there,", "woven right across the way."}, 50, kKept},
    {50, 2, 1, kSpeakLeft, {"But a root that has been listened to", "lets you by. An old gardeners' trick.", "Oriel's books are good for something."}, 60, false},
    {60, 2, 1, kSpeakRight, {"So we listen, and a wall lets us by?", "That's the oddest key I've ever held."}, 70, false},
    {70, 2, 1, kSpeakLeft, {"Hush, then. Let it learn our voices.", "...There. It knows us now."}, kFinish, false},
};
// Has to keep step 30 and the next step 40 to fit the gap in the shared pages, and slots 2 and 1
// to match the pages on both sides. A whole page is repeated for each root, though nothing but the
// words differs.
constexpr TalkPage kPages2110[] = {
    {30, 2, 1, kSpeakRight, {"It's climbed all the way to the Gate.", "Where does it lead, do you think?"}, 40, false}};
constexpr TalkPage kPages2207[] = {
    {30, 2, 1, kSpeakRight, {"It even grows right through the reef.", "How far down does it go?"}, 40, false}};
constexpr TalkPage kPages2306[] = {
    {30, 2, 1, kSpeakRight, {"It drinks straight from the current.", "What is it feeding, I wonder?"}, 40, false}};

// ---- 2423: the sluice of the Root Gardens -------------------------------------------------------
// Slots: Arden 1, Mirelle 2.
constexpr GraphLoad kGraphs2423[] = {{.roster = 0}, {.roster = 1}};

// The steps run from 0 to 100 without a gap, so the table alone can play them. The talk says that
// the south path is draining, but the row of 2423 names no arms and no hooks: the water itself is
// not changed from here.
constexpr TalkPage kPages2423[] = {
    {0, 1, 0, kSpeakLeft, {"A sluice wheel, in a garden?"}, 10, false},
    {10, 1, 2, kSpeakRight, {"The gardeners flooded the south beds", "to keep something out. Or in."}, 20, false},
    {20, 1, 2, kSpeakLeft, {"It's stiff, but it turns.", "Help me lean on it...", "There. Hear the water going?"}, 30, false},
    {30, 1, 2, kSpeakRight, {"The south path is draining.", "We can cross by the old current now."}, 40, false},
    {40, 1, 2, kSpeakLeft, {"You've gone quiet, Mirelle.", "That's not like you."}, 50, false},
    {50, 1, 2, kSpeakRight, {"Water going down, slow and steady.", "That's how Pip let the old sea go."}, 60, false},
    {60, 1, 2, kSpeakLeft, {"Bit by bit, so the town stayed dry.", "The clock's been quiet ever since."}, 70, false},
    {70, 1, 2, kSpeakRight, {"Pip borrowed a minute of everyone's", "time for us, up at the throne. I still", "think about that minute every night."}, 80, false},
    {80, 1, 2, kSpeakLeft, {"Then we go all the way down.", "If the Heart sleeps again, the Well", "stays where Pip left it."}, 90, false},
    {90, 1, 2, kSpeakRight, {"You always say the right thing,", "just a little too late."}, 100, kKept},
    {100, 1, 2, kSpeakRight, {"...But thank you. Really.", "Come on. The south path is clear,", "and I want to see what the gardeners", "were so keen to keep under water."}, kFinish, false},
};

// ---- The sentinels of the Cradle: 2111, 2209, 2406, 2505 --------------------------------------------
// Slots: Arden 1, Mirelle 2, Oriel 3. Page 20 hands over to the battle, its tick kept for the wait.
constexpr GraphLoad kGraphsFight[] = {{.roster = 0}, {.roster = 1}, {.roster = 4}};

// Steps 30 and 40 are left out between the two halves. Page 20 names 30 as its next, where the
// wait of SentinelFight begins, and page 50 is the first after the battle, so its text can speak
// of the sentinel as beaten. A new number here has to be matched in SentinelFight, which the other
// three sentinels use as well.
constexpr TalkPage kPages2111[] = {
    {0, 1, 0, kSpeakLeft, {"Something floats in the dark ahead.", "Glass wings. It's waiting for us."}, 10, false},
    {10, 1, 3, kSpeakRight, {"A sentinel of the Cradle. It holds", "one of the Root Gate's four sigils."}, 20, false},
    {20, 2, 3, kSpeakLeft, {"It's dreaming with its eyes open.", "Let's wake it up the hard way!"}, 30, kKept},
    {50, 2, 0, kSpeakLeft, {"It's fading like a dream at dawn.", "And the sigil's light with it."}, 60, false},
    {60, 2, 3, kSpeakRight, {"One barrier at the Root Gate falls.", "The others answer to other sigils."}, 70, false},
    {70, 1, 3, kSpeakLeft, {"Then we find the other three."}, 80, false},
    {80, 1, 3, kSpeakRight, {"Deeper down, I fear. The Cradle", "set its sentinels on the fathoms", "below this one."}, kFinish, false},
};
// Steps and slots are those of 2111, because both tables run on the same fight steps. The right
// side is empty on page 50 and slot 3 comes back on 60.
constexpr TalkPage kPages2209[] = {
    {0, 1, 0, kSpeakLeft, {"Stars, on the bone reef? No...", "a crown of them, on a glass guard."}, 10, false},
    {10, 1, 3, kSpeakRight, {"A Cradle sentinel, and this one", "holds a sigil of the Root Gate."}, 20, false},
    {20, 2, 3, kSpeakLeft, {"It's counting us like stars.", "Let's give it something to count!"}, 30, kKept},
    {50, 2, 0, kSpeakLeft, {"Its stars are going out, one by one.", "The sigil has gone dark."}, 60, false},
    {60, 2, 3, kSpeakRight, {"One of the Root Gate's barriers", "has fallen with it."}, 70, false},
    {70, 1, 3, kSpeakLeft, {"Good. On to the next one."}, 80, false},
    {80, 1, 3, kSpeakRight, {"I'd look in the gardens below the", "black current. Sentinels keep to", "quiet places."}, kFinish, false},
};
// The last pages of the sentinels point the way down: 2209 names the gardens, and this one the
// vents of the twenty-fifth fathom. A sentinel moved elsewhere would need the last page of the one
// before it changed too.
constexpr TalkPage kPages2406[] = {
    {0, 1, 0, kSpeakLeft, {"It's warm here. Too warm.", "Like standing in the sun."}, 10, false},
    {10, 1, 3, kSpeakRight, {"A sentinel with a sun for a halo:", "a dream of the sky, this far down."}, 20, false},
    {20, 2, 3, kSpeakLeft, {"A sun? It's a fake, then.", "Let's put it out!"}, 30, kKept},
    {50, 2, 0, kSpeakLeft, {"It's setting... and that was all.", "A sunset nobody will miss."}, 60, false},
    {60, 2, 3, kSpeakRight, {"Its sigil fails. Up at the Gate,", "one more way stands open."}, 70, false},
    {70, 1, 3, kSpeakLeft, {"Are there more sentinels below?"}, 80, false},
    {80, 1, 3, kSpeakRight, {"The oldest waits by the vents of the", "twenty-fifth fathom, if the carvings", "are right. The strongest, too."}, kFinish, false},
};
// With no sentinel left to point to, the last page sends the party on to the Cradle.
constexpr TalkPage kPages2505[] = {
    {0, 1, 0, kSpeakLeft, {"There it is, in the ash. A glass", "guard, holding a sleeping heart."}, 10, false},
    {10, 1, 3, kSpeakRight, {"The Cradle Sentinel, eldest of", "the four. The rest are its shadows."}, 20, false},
    {20, 2, 3, kSpeakLeft, {"Shadow or not, it's in our way.", "Everyone, together. Now!"}, 30, kKept},
    {50, 2, 0, kSpeakLeft, {"It's down, and its glass is", "settling into the ash."}, 60, false},
    {60, 2, 3, kSpeakRight, {"Its sigil is broken, and its", "barrier at the Gate with it."}, 70, false},
    {70, 1, 3, kSpeakLeft, {"The Roots are ours to walk, then."}, 80, false},
    {80, 1, 3, kSpeakRight, {"And the Cradle lies below them.", "Whatever set these sentinels here", "is waiting for us there."}, kFinish, false},
};

// ---- The blood seals of the Root Gate's crown: 2126 to 2129 -----------------------------------------
// Same slots; Oriel's portrait is loaded but never shown. Page 30 carries on page 20's speech and hands
// over to the battle, its tick kept for the wait.
constexpr TalkPage kPages2126[] = {
    {0, 1, 0, kSpeakLeft, {"A blood seal, down here as well."}, 10, false},
    {10, 1, 2, kSpeakRight, {"Red as the great seal up on the first.", "And warm. Something is inside."}, 20, false},
    {20, 1, 2, kSpeakLeft, {"The four seals behind the sigils,", "all round the crown of the Root Gate.", "The Court bound something to each."}, 30, kKept},
    {30, 1, 2, kSpeakLeft, {"Whatever the Court shut in here,", "is still awake, by the heat of it.", "Ready, everyone?", "Then break it!"}, 70, kKept},
    {90, 2, 0, kSpeakLeft, {"The Crimson Regent, the seal says.", "Or the echo of it that the seal kept."}, 100, false},
    {100, 2, 1, kSpeakRight, {"A seal remembers what it held.", "Its light is gone from the crown now."}, kFinish, false},
};
// Page 30 goes straight to 70 and the talk takes up again at 90. Steps 70 and 80 have no page, as
// SealFight names them for the time around the battle.
constexpr TalkPage kPages2127[] = {
    {0, 1, 0, kSpeakLeft, {"This seal is humming, Mirelle."}, 10, false},
    {10, 1, 2, kSpeakRight, {"The air's turning round it, Arden.", "Like a whirlpool with no water."}, 20, false},
    {20, 1, 2, kSpeakLeft, {"I know that wind. The seal of the", "twentieth fathom has the same", "whirl carved on its face."}, 30, kKept},
    {30, 1, 2, kSpeakLeft, {"If it's what I think, it won't", "stand still for long. Keep moving,", "keep your guard up, and strike", "together. Now!"}, 70, kKept},
    {90, 2, 0, kSpeakLeft, {"The Vortex Warden's echo, by the", "letters on the seal. Only an echo,", "and it still spun me dizzy."}, 100, false},
    {100, 2, 1, kSpeakRight, {"Sit a moment, then.", "The crown's humming seal is quiet."}, kFinish, false},
};
// Two pages in a row keep their tick, for different reasons: page 20 because the same speaker goes
// on over the turn of the page, page 30 for the wait at step 70.
constexpr TalkPage kPages2128[] = {
    {0, 1, 0, kSpeakLeft, {"This seal is carved over and over."}, 10, false},
    {10, 1, 2, kSpeakRight, {"Sigils inside sigils. Someone really", "didn't want this one opened."}, 20, false},
    {20, 1, 2, kSpeakLeft, {"Something old sleeps behind it:", "a warden of the Roots,", "older than the Court itself."}, 30, kKept},
    {30, 1, 2, kSpeakLeft, {"The Court didn't make it. It only", "chained it here to guard the Gate.", "Let's set it free the only way", "we can. Everyone, with me!"}, 70, kKept},
    {90, 2, 0, kSpeakLeft, {"A Sigil Warden. It wrote new seals", "as fast as we could break them."}, 100, false},
    {100, 2, 1, kSpeakRight, {"And still it fell. Not one of its", "sigils is left burning on the crown."}, kFinish, false},
};
// The two speakers change sides over the battle. Slot 1 is on the left up to page 30, slot 2 opens
// page 90 from the left with nobody facing her, and slot 1 comes back on the right at 100.
constexpr TalkPage kPages2129[] = {
    {0, 1, 0, kSpeakLeft, {"The ground shakes under this seal."}, 10, false},
    {10, 1, 2, kSpeakRight, {"Arden, the roots are moving.", "All of them. Toward the seal."}, 20, false},
    {20, 1, 2, kSpeakLeft, {"Something huge is wrapped in them.", "A warden of the Roots, it must be.", "It's been asleep here for ages."}, 30, kKept},
    {30, 1, 2, kSpeakLeft, {"It will be slow, but it will hit", "like the Well falling on our heads.", "Stay apart, heal often, and don't", "stop. Break the seal!"}, 70, kKept},
    {90, 2, 0, kSpeakLeft, {"A colossus made of roots...", "The Court chained that to a seal?", "I'd hate to meet whoever did it."}, 100, false},
    {100, 2, 1, kSpeakRight, {"Whoever did is far below us now.", "And the crown's roots lie still."}, kFinish, false},
};

// clang-format on

// ---- The rows ---------------------------------------------------------------------------------------

// The pages of 2105 begin at 100: its first frame only moves there.
int RootDoorFirstStep(const CEventList&) {
    // The event list is not read, so the talk starts on the same page whatever state the other
    // events are in. Step 0 has no page in kPages2105, so this number has to follow the table's
    // first step.
    return 100;
}
// Reaches the row as .armsOnDone: these three events on the same fathom are armed once the talk at
// the door is done.
constexpr int kRootDoorArms[] = {2106, 2107, 2108};

// Sorrel's marks: the count is taken as page 30 is left and shown on page 40.
int TrailMarkStep(CEvent& ev) {
    // Claims the count's page alone, and for the other steps -1 leaves the frame to the page
    // table. The step is read from kTrailMarkCount and not written as 40, so the test and the page
    // cannot drift apart.
    if (ev.step != kTrailMarkCount.page.step) return -1;
    talk::SeenCountStep(ev, kTrailMarkCount);
    return 0;
}
// Takes the count on the decide of page 30, before the first frame of step 40. TrailMarkStep runs
// on every frame of that page, so taking it there would repeat the work for as long as the page is
// shown.
void TrailMarkDecide(CEvent& ev, int pageStep) {
    if (pageStep == kTrailMarkCount.countStep) talk::TakeSeenCount(ev, kTrailMarkCount);
}
// Both branches come through here, whether the talk finished at 120 or at 320, so no count is left
// over for the next talk that takes one.
void TrailMarkEnd(CEvent& ev) {
    talk::ClearSeenCount(ev);
}
// Builds the four rows, which differ in the id alone. The three hooks depend on one another:
// onDecide takes the count, ownStep shows it and onEnd clears it, so they have to be set or left
// out together.
constexpr StoryRow TrailMark(int id) {
    // The id passed in here is listed again in kTrailMarkIds. A mark missing from that list would
    // still play its talk but would not be counted.
    return {.id = id,
            .graphs = kGraphsTrailMark,
            .pages = kPagesTrailMark,
            .ownStep = TrailMarkStep,
            .onDecide = TrailMarkDecide,
            .onEnd = TrailMarkEnd};
}

// The root's own page goes in as .pages and the common ones as .sharedPages, and the talk finds
// its way through both by step number. The span just points at the caller's table, so that table
// has to outlive the row, as the constants above do.
constexpr StoryRow ListeningRoot(int id, std::span<const TalkPage> ownPage) {
    return {.id = id, .graphs = kGraphsListeningRoot, .pages = ownPage, .sharedPages = kPagesListeningRoot};
}

// A sentinel hands over on the decide of page 20, waits on 30 and 40 and goes on at 50; a blood seal
// hands over on page 30, waits on 70 and 80 and goes on at 90. Both play the guardians' track.
constexpr SceneFight SentinelFight(int battleId) {
    // These steps mirror the gap in the sentinels' tables: 20 is the last page before the battle
    // and names 30 as its next, and 50 is the first page after it. Steps 30 and 40 have to stay
    // free of pages in a table used with this.
    return {.handOffStep = 20,
            .battleId = battleId,
            .track = &kDeepGuardianTrack,
            .waitStep = 30,
            .afterStep = 40,
            .resumeStep = 50};
}
constexpr SceneFight SealFight(int battleId) {
    // The seals talk for one page longer before the battle, and that page uses 30, the sentinels'
    // wait step, so one set of numbers could not serve both. Page 30 names 70 as its next, which
    // is where the wait starts here.
    return {.handOffStep = 30,
            .battleId = battleId,
            .track = &kDeepGuardianTrack,
            .waitStep = 70,
            .afterStep = 80,
            .resumeStep = 90};
}
// Arrays of one, because a row takes its battles as a span. They are named constants so that the
// span in the row has something lasting to point at.
constexpr SceneFight kFight2111[] = {SentinelFight(69)};
constexpr SceneFight kFight2209[] = {SentinelFight(70)};
constexpr SceneFight kFight2406[] = {SentinelFight(71)};
// The battle numbers run 69, 70, 71 and then 73, so they cannot be worked out from the order of
// the sentinels and have to be given one by one.
constexpr SceneFight kFight2505[] = {SentinelFight(73)};
// For the seals the battle numbers do run along with the ids, from 2126 with 80 to 2129 with 83.
// They are still passed in by hand, so a new seal has to bring its own.
constexpr SceneFight kFight2126[] = {SealFight(80)};
constexpr SceneFight kFight2127[] = {SealFight(81)};
constexpr SceneFight kFight2128[] = {SealFight(82)};
constexpr SceneFight kFight2129[] = {SealFight(83)};

// The battle's end leaves the dungeon its party-leave check, as after a random encounter.
constexpr StoryRow FixedBattle(int id, std::span<const TalkPage> pages, std::span<const SceneFight> fight) {
    // Sentinels and seals go through the same builder and the same portraits. What tells them
    // apart is the fight passed in, and it has to be of the kind the pages were numbered for: a
    // seal's pages with SentinelFight would hand over at 20 and put the wait on 30, where the
    // speech still has a page.
    return {.id = id, .graphs = kGraphsFight, .pages = pages, .battles = fight, .partyLeave = true};
}

// The fullest of the five: the door, a mark, a root, a sentinel and all four seals lie on this
// fathom. The door's row is written out because no other row here needs a first step or arms.
constexpr StoryRow kStories21[] = {
    {.id = 2105,
     .graphs = kGraphs2105,
     .pages = kPages2105,
     .firstStep = RootDoorFirstStep,
     .armsOnDone = kRootDoorArms},
    TrailMark(2109),
    ListeningRoot(2110, kPages2110),
    FixedBattle(2111, kPages2111, kFight2111),
    FixedBattle(2126, kPages2126, kFight2126),
    FixedBattle(2127, kPages2127, kFight2127),
    FixedBattle(2128, kPages2128, kFight2128),
    FixedBattle(2129, kPages2129, kFight2129),
};
// Rows are grouped by fathom, which is the id without its last two digits: 2205, 2207 and 2209 all
// belong to 22. The compiler does not check this, so a row in the wrong table would be handed out
// for the wrong floor.
constexpr StoryRow kStories22[] = {
    TrailMark(2205),
    ListeningRoot(2207, kPages2207),
    FixedBattle(2209, kPages2209, kFight2209),
};
// No fixed battle on this fathom, since the sentinels stand on 21, 22, 24 and 25.
constexpr StoryRow kStories23[] = {
    TrailMark(2305),
    ListeningRoot(2306, kPages2306),
};
// Holds the last of the four marks but no listening root: the roots heard on the three fathoms
// above lead down to the gardens here.
constexpr StoryRow kStories24[] = {
    TrailMark(2405),
    FixedBattle(2406, kPages2406, kFight2406),
    {.id = 2423, .graphs = kGraphs2423, .pages = kPages2423},
};
// A table of one row, so that kTalkRows21 can be filled in the same way for all five fathoms.
constexpr StoryRow kStories25[] = {
    FixedBattle(2505, kPages2505, kFight2505),
};

// clang-format off
constexpr DeepPageTable kTables[] = {
    {2105, kGraphs2105, kPages2105},
    {2109, kGraphsTrailMark, kPagesTrailMark}, {2205, kGraphsTrailMark, kPagesTrailMark},
    {2305, kGraphsTrailMark, kPagesTrailMark}, {2405, kGraphsTrailMark, kPagesTrailMark},
    {2110, kGraphsListeningRoot, kPagesListeningRoot}, {2110, kGraphsListeningRoot, kPages2110},
    {2207, kGraphsListeningRoot, kPagesListeningRoot}, {2207, kGraphsListeningRoot, kPages2207},
    {2306, kGraphsListeningRoot, kPagesListeningRoot}, {2306, kGraphsListeningRoot, kPages2306},
    {2423, kGraphs2423, kPages2423},
    {2111, kGraphsFight, kPages2111}, {2209, kGraphsFight, kPages2209},
    {2406, kGraphsFight, kPages2406}, {2505, kGraphsFight, kPages2505},
    {2126, kGraphsFight, kPages2126}, {2127, kGraphsFight, kPages2127},
    {2128, kGraphsFight, kPages2128}, {2129, kGraphsFight, kPages2129},
};
// clang-format on

}  // namespace

const SeenCountPage kTrailMarkCount = {
    .countStep = 30,
    .page = {40,
             3,
             2,
             kSpeakLeft,
             {"Clever girl. Lay a hand on it, both.", "The roots learn your smell this way."},
             300,
             false},
    .countLine = 2,
    .before = "That's ",
    .after = " of my 4 camps so far.",
    .ids = kTrailMarkIds,
    .allSeenStep = 100,
};

// Pairs the pages of each talk with the portrait list that their slots refer to. A talk with two
// tables has two entries, as 2110 has for the shared pages and its own, and a table used by
// several talks is listed under each of their ids. New pages have to be entered by hand. The
// count's page 40 is not among them, as it is kept in kTrailMarkCount.
std::span<const DeepPageTable> FathomTalkTables() {
    // A view of a constant that lasts as long as the program, so the caller has nothing to free
    // and may keep it.
    return kTables;
}

// The place in the array stands for the fathom: index 0 is 21 and index 4 is 25, so a fathom's
// rows are found at its number less 21. No .own is set, because the hooks and fights named in the
// rows do here what the upper fathoms use classes for.
const FloorRows kTalkRows21[5] = {
    {.stories = kStories21}, {.stories = kStories22}, {.stories = kStories23},
    {.stories = kStories24}, {.stories = kStories25},
};
