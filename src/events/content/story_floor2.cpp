// The story of the second fathom, the Miners' Drift: the relay circle, the Heartseed in its ice,
// Sigrun's tether-frost and her challenge, the seed healed and carried home, the ice bridge, the
// second dark and Rook's wasp hunt.
#include <iterator>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/content/upper_story.h"
#include "events/frame/floor_rows.h"
#include "party/party.h"
#include "platform/platform.h"

namespace upper {

namespace {

// Holds the talks of one story floor as constant tables and adds a class only where a scene does
// more than turn pages. A StoryRow ties a scene's pictures to its pages, its exits and what its
// ends write. Pages are linked by step number, and an end can arm the next scene, so several rows
// form a chain. The classes share one pattern: UnderPage draws beneath the talk, OwnStep runs
// chosen steps and returns Own::none for the others, and Left and AfterFooter add effects around
// them. Rows and classes are both handed out through kStoriesFloor2.
constexpr int kArmed = EventState::armed;
constexpr int kDone = EventState::done;

// ---- 202: the relay circle -------------------------------------------------------------------------

constexpr GraphLoad kGraphs202[] = {{.roster = 0}, {.roster = 1}, {.roster = 3}, {.roster = 4}};

namespace p202 {
// Slots count from 1 in the order of kGraphs202, so roster 0 sits in slot 1 and roster 4 in slot
// 4. Page rows name their left and right figures by slot, and 0 leaves that side empty. Reordering
// the graph list without these constants would put the wrong face beside a line. A row runs: step,
// left, right, speaking side, lines, next step, and whether the tick is kept. kKept stands where
// the same speaker goes on beside the same partner, as from step 3 to step 4.
constexpr int r0 = 1, r1 = 2, r3 = 3, r4 = 4;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, r3, 0, kSpeakLeft, {"Hey, what's this crystal doing here?"}, 1, false},
    {1, r3, r4, kSpeakRight, {"Don't touch... oh. You did."}, 2, false},
    {2, r0, r4, kSpeakLeft, {"Is it dangerous, Oriel?"}, 3, false},
    {3, r0, r4, kSpeakRight, {"Not at all. It's a relay point.", "The miners built them."}, 4, kKept},
    {4, r0, r4, kSpeakRight, {"A relay ties itself to the Gate.", "Stand on it and the Well remembers."}, 5, false},
    {5, r1, r4, kSpeakLeft, {"Remembers what?"}, 6, false},
    {6, r1, r4, kSpeakRight, {"Where you stood. Warden Cole can", "send delvers straight back here."}, 7, false},
    {7, r1, r4, kSpeakLeft, {"So next time we come down,", "we start here instead of", "walking the whole first fathom?"}, 8, false},
    {8, r1, r4, kSpeakRight, {"Precisely. It saves a great deal."}, 9, false},
    {9, r1, r4, kSpeakLeft, {"Oriel, you're a treasure."}, 10, false},
    {10, r1, r3, kSpeakRight, {"A treasure who found nothing,", "I'll point out.", "I found it!"}, 11, false},
    {11, r4, r3, kSpeakLeft, {"You did, Tess. Well done.", "Mind you, the relay needs", "a moment to wake. Stand still", "round the crystal, all of you."}, 12, false},
    {12, r4, r1, kSpeakRight, {"Standing still. Not Tess's", "strongest skill."}, 13, false},
    {13, r0, r1, kSpeakLeft, {"We'll manage. Everyone in.", "Shoulder to shoulder.", "Gorrick, tuck your spear in."}, 14, false},
    {14, r0, r4, kSpeakRight, {"Good. Now the stone should", "feel us. A little warmth", "underfoot, then a glow."}, 15, false},
    {15, r3, r4, kSpeakLeft, {"It tickles!"}, 16, false},
    {16, r3, r0, kSpeakRight, {"Quiet, Tess.", "Let it do its work.", "Here it comes."}, 17, false},
    {17, r1, r0, kSpeakLeft, {"Oh, it's warm. Like sun on", "the stones, up in town.", "I'd forgotten what that", "feels like."}, 18, false},
    {18, r1, r3, kSpeakRight, {"It's been two days, Mirelle."}, 19, false},
    {19, r0, r3, kSpeakLeft, {"It feels longer down here."}, 20, false},
    {20, r0, r4, kSpeakRight, {"There. Hold still, everyone."}, kFinish, false},
};
// clang-format on
}  // namespace p202

// The relay point on the same cell follows at once.
constexpr StoryEnd kEnds202[] = {{.step = 20, .searchCell = true}};
// Needs no class of its own: each page only leads to the next, from step 0 to step 20, so the row
// goes straight into kTalks. Step 20 is the page that leads to kFinish, and the entry in kEnds202
// carries the same number; adding a page at the end means moving both.
constexpr StoryRow kRow202 = {
    .id = 202, .graphs = kGraphs202, .lastGraph = 5, .pages = p202::kPages, .ends = kEnds202};

// ---- 205, 206, 211 and 212: the Heartseed ----------------------------------------------------------------

constexpr const char* kSeedPicture = "img/Event_EV205_Graph1.png";
// The slide in ends exactly here: 738 - 80 x 8 = 98. Changing this value, the start or the speed
// alone would make the picture jump when the first page opens.
constexpr int kSeedX = 98;
constexpr int kSeedY = 48;

// The picture slides in from the right over 8 frames (738 - 80 x tick), or leaves to the left.
void DrawSeed(const CEvent& ev, int slot, int x) {
    // The slot comes from the caller because the picture has no fixed place in the graph lists: it
    // is slot 1 in scenes 205, 206 and 211, but slot 6 in 212.
    DrawGraphAt(x, kSeedY, ev.graphs[slot], 0);
}

constexpr GraphLoad kGraphs205[] = {
    {.path = kSeedPicture}, {.roster = 0}, {.roster = 1}, {.roster = 3}, {.roster = 4}};

namespace p205 {
constexpr int g1 = 1, r0 = 2, r1 = 3, r3 = 4, r4 = 5;
// Steps 3 and 4 have no row in kPages. Page 2 leads to 3, CEvent205::OwnStep runs both steps, and
// the rows resume at 5.
constexpr int kBlackOut = 3, kReveal = 4;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, r1, 0, kSpeakLeft, {"Arden, look. The pool is frozen."}, 1, kKept},
    {1, r1, 0, kSpeakLeft, {"Ice, this far down? The water", "is warm everywhere else."}, 2, false},
    {2, r1, r0, kSpeakRight, {"There's a light under the ice.", "Let me clear away the frost..."}, 3, kKept},
    {5, r1, 0, kSpeakLeft, {"Oh... it's beautiful."}, 6, false},
    {6, r1, r3, kSpeakRight, {"A picture under the ice! Arches", "over water, in a gold frame."}, 7, kKept},
    {7, r1, r3, kSpeakRight, {"Can we keep it? I'm joking.", "Mostly. What is it, though?"}, 8, false},
    {8, r0, r3, kSpeakLeft, {"The Court, before it sank.", "And that gold glow over it is", "the light we saw. A seed's light."}, 9, false},
    {9, r0, r4, kSpeakRight, {"The Heartseed lies under it."}, 10, false},
    {10, r1, r4, kSpeakLeft, {"The garden's heart? Here?", "Who froze it?"}, 11, false},
    {11, r1, r0, kSpeakRight, {"Someone who knows strong magic.", "We'll find out. Carefully."}, kFinish, false},
};
// clang-format on
}  // namespace p205

// Finishing the discovery arms two scenes together: 206, the short second look at the frozen seed,
// and 207, the meeting with Sigrun that starts the chain of 207, 208, 209 and 210.
constexpr StateWrite kOpen206And207[] = {{206, kArmed}, {207, kArmed}};
constexpr StoryEnd kEnds205[] = {{.step = 11, .writes = kOpen206And207}};
constexpr StoryRow kRow205 = {
    .id = 205, .graphs = kGraphs205, .lastGraph = 5, .pages = p205::kPages, .ends = kEnds205};

// Arden clears the frost: the screen goes black and clears again on the seed.
class CEvent205 : public CStoryEvent {
  public:
    explicit CEvent205(CEventList* list) : CStoryEvent(list, kRow205) {}

  protected:
    // The picture is drawn from kReveal on and not yet during the black-out. The change from bare
    // talk to picture therefore falls where the veil is thickest, and the player does not see it
    // pop in.
    void UnderPage() override {
        if (step > p205::kBlackOut) DrawSeed(*this, p205::g1, kSeedX);
    }
    // The tick climbs to 10 on step 3 and comes back down on step 4, and AfterFooter turns it into
    // the strength of the veil. The black-out moves on by itself, while the reveal waits for the
    // decide button once the tick is back at 0. The other steps return Own::none and are left to
    // the page table.
    Own OwnStep() override {
        if (step == p205::kBlackOut) {
            scene::RiseTick(*this, 10);
            // Page 2 is drawn again under the rising veil. Step 3 has no row, so without this call
            // the two figures and their words would vanish before the screen is dark.
            scene::DrawTalkPage(*this, *PageAt(2));
            // kKept carries the tick of 10 into the reveal, which counts down from it. Starting
            // from 0, the reveal would have no veil to lift and would meet its tick == 0 test at
            // once.
            if (tick == 10) scene::GoTo(*this, p205::kReveal, kKept);
        } else if (step == p205::kReveal) {
            scene::FallTick(*this);
            if (tick == 0 && DecidePressed()) scene::GoTo(*this, 5);
        } else {
            return Own::none;
        }
        return Own::ran;
    }
    // Comes after the page and its footer, so the veil covers them as well as the seed. At 26 per
    // tick it stands at 130 on tick 5, on the way up and on the way down alike.
    void AfterFooter() override {
        if (step != p205::kBlackOut && step != p205::kReveal) return;
        SetBlendMode(kBlendAlpha, 26 * tick);
        if (CSystem* system = System()) DrawGraphAt(0, 0, system->blackScreenImage, 1);
        // The blend mode stays in force for later draws until it is changed, so it is put back
        // even when there was no system and nothing was drawn.
        SetBlendMode(kBlendNone, 0);
    }
};

constexpr GraphLoad kGraphs206[] = {{.path = kSeedPicture}, {.roster = 0}, {.roster = 1}};

namespace p206 {
// The picture is loaded first and takes slot 1, which moves the figures up by one. The rows start
// at step 1 because step 0 is the slide that CSeedEvent runs.
constexpr int g1 = 1, r0 = 2, r1 = 3;
// clang-format off
constexpr TalkPage kPages[] = {
    {1, r1, 0, kSpeakLeft, {"The Court's picture, still in ice,", "and the seed glowing under it."}, 2, false},
    {2, r1, r0, kSpeakRight, {"We can't break ice like this.", "Not without hurting the seed."}, kFinish, false},
};
// clang-format on
}  // namespace p206

// This end writes nothing to other scenes and hands over -1 as the scene's own state, just as the
// end of 212 without a healer does.
constexpr StoryEnd kEnds206[] = {{.step = 2, .ownState = -1}};
constexpr StoryRow kRow206 = {
    .id = 206, .graphs = kGraphs206, .lastGraph = 4, .pages = p206::kPages, .ends = kEnds206};

// The seed's scenes open with its picture sliding in (decide once it rests) and show it while
// they talk over it; `leaves` is the step on which it slides out to the left.
class CSeedEvent : public CStoryEvent {
  public:
    // `slot` is the picture's place in the row's graph list, and `lastShown` is the last step that
    // shows it at rest. Leaving `leaves` at -1 turns the slide out off, because a step that low is
    // already caught by the lastShown_ branch. Scene 206 uses this short form; scene 211 passes
    // 31, 50 and 16, so its picture ends at 98 - 50 x 16 = -702.
    CSeedEvent(CEventList* list, const StoryRow& row, int slot, int lastShown, int leaves = -1,
               int leaveDx = 0, int leaveCap = 0)
        : CStoryEvent(list, row),
          slot_(slot),
          lastShown_(lastShown),
          leaves_(leaves),
          leaveDx_(leaveDx),
          leaveCap_(leaveCap) {}

  protected:
    // The order of the branches matters: step 0 also satisfies step <= lastShown_, so the slide in
    // must be tested first or the picture would stand at rest from the start. NextTick gives the
    // tick this frame is about to reach, since OwnStep raises it only afterwards; the slide thus
    // shows 658, then 578, and so on down to 98. Past lastShown_, a step other than leaves_ draws
    // no picture.
    void UnderPage() override {
        if (step == 0) {
            DrawSeed(*this, slot_, 738 - 80 * NextTick(8));
        } else if (step <= lastShown_) {
            DrawSeed(*this, slot_, kSeedX);
        } else if (step == leaves_) {
            DrawSeed(*this, slot_, kSeedX - leaveDx_ * NextTick(leaveCap_));
        }
    }
    // Holds the talk back until the picture rests: a press before tick 8 does nothing. Rows used
    // with this class therefore start at step 1. A subclass that adds steps must still pass step 0
    // on to this method, as CEvent211 does.
    Own OwnStep() override {
        if (step != 0) return Own::none;
        scene::RiseTick(*this, 8);
        if (tick == 8 && DecidePressed()) scene::GoTo(*this, 1);
        return Own::ran;
    }

  private:
    int slot_;
    int lastShown_;
    int leaves_;
    // Distance per tick, subtracted from kSeedX, so a positive value moves the picture to the
    // left.
    int leaveDx_;
    int leaveCap_;
};

// ---- 207, 208 and 209: Sigrun of the Gate watch ---------------------------------------------------------

constexpr GraphLoad kGraphs207[] = {{.roster = 0}, {.roster = 1}, {.roster = 2},
                                    {.roster = 7}, {.roster = 3}, {.roster = 4}};

namespace p207 {
// Roster 7 is loaded fourth here, ahead of rosters 3 and 4, but last in kGraphs208. The name r7
// thus means slot 4 in this scene and slot 6 in the next, and the namespace per scene keeps the
// two apart.
constexpr int r0 = 1, r1 = 2, r2 = 3, r7 = 4, r3 = 5, r4 = 6;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, r0, 0, kSpeakLeft, {"Someone's standing in the path."}, 1, false},
    {1, r0, r7, kSpeakRight, {"Halt, delvers. By order of the Gate."}, 2, false},
    {2, r2, r7, kSpeakLeft, {"The Gate? Down here?"}, 3, false},
    {3, r2, r7, kSpeakRight, {"I am Sigrun, of the Gate watch.", "This fathom is closed."}, 4, false},
    {4, r1, r7, kSpeakLeft, {"Closed? The Warden never said.", "We signed on with Cole himself.", "He let us through!"}, 5, false},
    {5, r1, r7, kSpeakRight, {"Cole does not know."}, 6, kKept},
    {6, r1, r7, kSpeakRight, {"There is a blight in these pools.", "I have sealed it. Go back."}, 7, false},
    {7, r2, r7, kSpeakLeft, {"A blight? What kind?", "We've seen nothing."}, 8, false},
    {8, r2, r7, kSpeakRight, {"You would not, until too late.", "It grows from a seed of coral.", "Whoever touches it, withers."}, 9, false},
    {9, r1, r7, kSpeakLeft, {"The Heartseed! In the ice.", "You froze it?"}, 10, false},
    {10, r1, r2, kSpeakRight, {"Mirelle, let her talk.", "She has the look of a soldier."}, 11, false},
    {11, r7, r2, kSpeakLeft, {"I froze it, and I guard it.", "No one will carry that seed", "up to the town. No one."}, 12, false},
    {12, r7, r0, kSpeakRight, {"We don't want it in town.", "We want to take it home,", "to its garden."}, 13, false},
    {13, r3, r0, kSpeakLeft, {"Yeah! The garden up on", "the first fathom. It's dead."}, 14, false},
    {14, r3, r4, kSpeakRight, {"Without its seed it cannot", "live. Surely you see that."}, 15, false},
    {15, r1, r4, kSpeakLeft, {"Please, Sigrun. Listen to us."}, 16, false},
    {16, r1, r7, kSpeakRight, {"I have listened."}, 17, kKept},
    {17, r1, r7, kSpeakRight, {"And I have heard thieves", "with good stories before."}, 18, false},
    {18, r2, r7, kSpeakLeft, {"Thieves? Careful, knight.", "I'm not in the mood."}, 19, false},
    {19, r2, r7, kSpeakRight, {"Nor am I. So I will be plain.", "Turn back, or I will make you.", "The Gate's frost is not gentle."}, 20, false},
    {20, r2, r7, kSpeakLeft, {"Make us? There's a whole company", "of us, and one of you."}, 21, false},
    {21, r2, r7, kSpeakRight, {"Then let the frost speak", "for me. Go home."}, 22, false},
    {23, r2, 0, kSpeakLeft, {"Gah! My bones are freezing!"}, 24, false},
    {24, r2, r1, kSpeakRight, {"That was a ward on our tethers!", "She's cut into our TP!"}, 25, false},
    {25, r0, r1, kSpeakLeft, {"Is everyone all right?", "Oriel? Tess?"}, 26, false},
    {26, r0, r1, kSpeakRight, {"Cold, and cross, but fine.", "She could have done far worse.", "I think she held back."}, 27, false},
    {27, r0, r1, kSpeakLeft, {"She's no villain, then.", "Just stubborn."}, 28, false},
    {28, r0, r1, kSpeakRight, {"Stubborn, and sure she's right.", "Sound like anyone we know,", "lantern-bearer?"}, 29, false},
    {29, r2, r1, kSpeakLeft, {"Whatever she is, she hits", "where it hurts. Our tethers."}, 30, false},
    {30, r2, r3, kSpeakRight, {"So what now? Give up?", "Go home and cry into our soup?", "I vote no. Loudly.", "Very loudly."}, 31, false},
    {31, r2, r3, kSpeakLeft, {"I vote no too.", "But we go carefully.", "If she freezes us again,", "we'll have to climb back up."}, 32, false},
    {32, r2, r3, kSpeakRight, {"Fine. Careful it is.", "Ugh, my fingers are numb."}, 33, kKept},
    {33, r2, r3, kSpeakRight, {"Whoever she is, she owes", "me a pair of gloves."}, kFinish, false},
};
// Step 22 sits here and not in kPages: page 21 leads to it, and the closing 23 is the step where
// the talk resumes. Sigrun is gone by then, so page 23 leaves the right side empty. The 22 must
// agree with the exit step given to CFrostEvent, or the flash and the TP loss would not fall on
// her exit.
constexpr StoryExit kExits[] = {
    {22, r2, r7, {"Tether-frost! Feel it,", "and remember."}, 16, 40, 23},
};
// clang-format on
}  // namespace p207

constexpr GraphLoad kGraphs208[] = {{.roster = 0}, {.roster = 1}, {.roster = 2},
                                    {.roster = 3}, {.roster = 4}, {.roster = 7}};

namespace p208 {
// Steps need to be linked, not consecutive: page 1 leads straight to 3, and no row carries 2.
constexpr int r0 = 1, r1 = 2, r2 = 3, r3 = 4, r4 = 5, r7 = 6;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, 0, r7, kSpeakRight, {"You again. You did not listen."}, 1, false},
    {1, r0, r7, kSpeakLeft, {"We heard you. We don't agree.", "The seed belongs in its garden."}, 3, false},
    {3, r0, r7, kSpeakRight, {"The seed belongs in the ice."}, 4, false},
    {4, r0, r7, kSpeakLeft, {"Then let's talk about it.", "Please. No more frost."}, 5, false},
    {5, r0, r1, kSpeakRight, {"She won't talk, Arden.", "Look at her. She's already", "drawing the ward."}, 6, false},
    {6, r3, r1, kSpeakLeft, {"Then let's be quick!", "Scatter, everyone!", "She can't freeze all of us!"}, 7, false},
    {7, r3, r2, kSpeakRight, {"She can, Tess. She did.", "Better to stand together", "and take it. Then we", "keep going."}, 8, false},
    {8, r1, r2, kSpeakLeft, {"That's your plan? Take it?"}, 9, false},
    {9, r1, r0, kSpeakRight, {"For now. She's testing us,", "like Kestrel did."}, 10, false},
    {10, r1, r0, kSpeakLeft, {"Kestrel didn't freeze", "our tethers."}, 11, kKept},
    {11, r1, r0, kSpeakLeft, {"Fine. But if I lose my TP,", "you carry me home."}, 12, false},
    {12, r4, r0, kSpeakLeft, {"Sigrun, please. The Heartseed", "is not blighted. It is sick."}, 13, false},
    {13, r4, r7, kSpeakRight, {"Sick or blighted, it spreads.", "I will not allow it."}, 14, false},
    {15, r1, 0, kSpeakLeft, {"Ow! That's twice now!"}, 16, false},
    {16, r1, r0, kSpeakRight, {"She's gone. Everyone, hold on", "to your tethers."}, 17, false},
    {17, r1, r0, kSpeakLeft, {"I'm holding on. Barely.", "Oriel, what did you mean?"}, 18, kKept},
    {18, r1, r0, kSpeakLeft, {"The seed is sick, you said.", "Not blighted?"}, 19, false},
    {19, r1, r4, kSpeakRight, {"Sick things can be healed."}, 20, false},
    {20, r0, r4, kSpeakLeft, {"Healed? By whom?", "And with what?"}, 21, false},
    {21, r0, r4, kSpeakRight, {"That I must think about."}, 22, false},
    {22, r1, r4, kSpeakLeft, {"Then think quickly, Oriel."}, 23, false},
    {23, r1, r0, kSpeakRight, {"And we find Sigrun again."}, 24, false},
    {24, r1, r0, kSpeakLeft, {"Again? Arden, she froze us", "twice! Do you want a third", "helping?"}, 25, false},
    {25, r1, r0, kSpeakRight, {"I want her to listen.", "She guards the seed alone.", "Nobody should do that."}, 26, false},
    {26, r2, r0, kSpeakLeft, {"The lad's right. Alone,", "down here, is no life."}, 27, false},
    {27, r2, r0, kSpeakRight, {"Then we go on.", "Gently, and together."}, 28, false},
    {28, r4, r0, kSpeakLeft, {"I'll keep notes on her ward."}, 29, false},
    {29, r4, r0, kSpeakLeft, {"Perhaps I can find its weak point."}, kFinish, false},
};
// Page 13 leads to this exit and 15 follows with the right side empty. The 14 must match the exit
// step that kClasses passes for scene 208.
constexpr StoryExit kExits[] = {
    {14, r4, r7, {"Tether-frost, again.", "Go home, delvers."}, 16, 40, 15},
};
// clang-format on
}  // namespace p208

// CFrostEvent draws exactly two lines, so each notice needs both. The amount is only words here;
// the loss itself is taken by DrainTethers, and the two have to be changed together.
constexpr const char* kFrostNotice207[2] = {"Sigrun cast tether-frost!", "Every member lost 2 TP."};
constexpr const char* kFrostNotice208[2] = {"Sigrun cast tether-frost again!", "Every member lost 2 TP."};

// Each meeting with Sigrun arms just the next one: 207 arms 208, 208 arms 209, and 209 arms 210.
// The second frost and the hearing she grants therefore follow one after the other.
constexpr StateWrite kArm208[] = {{208, kArmed}};
constexpr StateWrite kArm209[] = {{209, kArmed}};
// The step must be the number CFrostEvent hands to FinishAt, which is also that of the last page.
// If they differed, this end would not belong to the step that finishes, and 208 would be left
// unarmed.
constexpr StoryEnd kEnds207[] = {{.step = 33, .writes = kArm208, .partyLeave = true}};
constexpr StoryEnd kEnds208[] = {{.step = 29, .writes = kArm209, .partyLeave = true}};
constexpr StoryRow kRow207 = {.id = 207,
                              .graphs = kGraphs207,
                              .lastGraph = 7,
                              .pages = p207::kPages,
                              .ends = kEnds207,
                              .exits = p207::kExits};
constexpr StoryRow kRow208 = {.id = 208,
                              .graphs = kGraphs208,
                              .lastGraph = 6,
                              .pages = p208::kPages,
                              .ends = kEnds208,
                              .exits = p208::kExits};

// Sigrun leaves in a blue flash of tether-frost that costs every member 2 TP; the last page
// carries the notice of it, and the end asks for the party-leave check.
class CFrostEvent : public CStoryEvent {
  public:
    // `notice` is kept as a bare pointer and its lines are not copied, so the array must outlive
    // the event; both scenes pass constants. It must hold at least two lines. The two steps tie
    // the class to its row: `exitStep` to the row's exit, `noticeStep` to its last page and its
    // end.
    CFrostEvent(CEventList* list, const StoryRow& row, int exitStep, int noticeStep,
                const char* const* notice)
        : CStoryEvent(list, row), exitStep_(exitStep), noticeStep_(noticeStep), notice_(notice) {}

  protected:
    // The drain hangs on leaving the exit step and not on drawing it, so it is taken once and not
    // on each frame of the flash. Leaving another step has no effect here. Without an event list,
    // DrainTethers is handed null as the party.
    void Left(int from) override {
        if (from == exitStep_) DrainTethers(eventList != nullptr ? eventList->party : nullptr);
    }
    // Takes the last page away from the table so that the notice box can be drawn over it. The
    // value given to the box climbs with the tick, 66 at tick 1 and 198 at tick 3, and a press
    // counts only at tick 4. FinishAt then closes the scene and Own::ended reports it, so nothing
    // here uses the event after that call.
    Own OwnStep() override {
        if (step != noticeStep_) return Own::none;
        scene::RiseTick(*this, 4);
        DrawPageAtRest(noticeStep_);
        scene::DrawNoticeBox(System(), 66 * tick, notice_, 2);
        if (tick != 4 || !DecidePressed()) return Own::ran;
        FinishAt(noticeStep_);
        return Own::ended;
    }
    // Lays an additive blue layer over the scene that grows with each tick: 17 at tick 1, 170 at
    // tick 10. It is bound to the exit step alone, so it is gone as soon as the talk resumes at
    // step 23 or 15.
    void AfterFooter() override {
        if (step != exitStep_) return;
        SetBlendMode(kBlendAdd, 17 * tick);
        SetDrawTint(100, 100, 255);
        if (CSystem* system = System()) DrawGraphMirrored(0, 0, system->grayScreenImage, 1);
        // Tint and blend mode both stay in force for whatever is drawn next. Without these two
        // calls, later figures would come out blue and be added onto the background.
        SetDrawTint(255, 255, 255);
        SetBlendMode(kBlendNone, 0);
    }

  private:
    int exitStep_;
    int noticeStep_;
    const char* const* notice_;
};

constexpr GraphLoad kGraphs209[] = {{.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 7}};

namespace p209 {
constexpr int r0 = 1, r1 = 2, r2 = 3, r7 = 4;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, r2, 0, kSpeakLeft, {"Knight. Sigrun. A word."}, 1, false},
    {1, r2, r7, kSpeakRight, {"You are persistent."}, 2, kKept},
    {2, r2, r7, kSpeakRight, {"I have no more frost for you", "today. Speak, then."}, 3, false},
    {3, r2, r7, kSpeakLeft, {"Give us a fair hearing, knight.", "Fighter to fighter. That's all."}, 4, false},
    {5, r2, 0, kSpeakLeft, {"She'll hear us. Ha!"}, 6, false},
    {6, r2, r1, kSpeakRight, {"Gorrick! How did you manage that?"}, 7, false},
    {7, r0, r1, kSpeakLeft, {"He asked her straight. She liked it."}, 8, false},
    {8, r0, r2, kSpeakRight, {"Knights respect a plain ask.", "Clever words won't move her."}, 9, false},
    {9, r0, r2, kSpeakLeft, {"And at her post?", "What then?"}, 10, kKept},
    {10, r0, r2, kSpeakLeft, {"She'll listen to us?", "About the seed?"}, 11, false},
    {11, r0, r1, kSpeakRight, {"She'll have to. If she shows", "us what she guards, she owes", "us a hearing in turn.", "That's how knights work."}, 12, false},
    {12, r0, r1, kSpeakLeft, {"Then let's go. Back to", "her post, where we met her."}, kFinish, false},
};
// Sigrun leaves without frost this time, so the plain exit is enough and the row can go into
// kTalks. Page 3 leads to step 4, and the talk resumes at 5 with Gorrick alone.
constexpr StoryExit kExits[] = {
    {4, r2, r7, {"Come to my post, and see what I guard."}, 8, 40, 5},
};
// clang-format on
}  // namespace p209

constexpr StateWrite kArm210[] = {{210, kArmed}};
constexpr StoryEnd kEnds209[] = {{.step = 12, .writes = kArm210}};
constexpr StoryRow kRow209 = {.id = 209,
                              .graphs = kGraphs209,
                              .lastGraph = 4,
                              .pages = p209::kPages,
                              .ends = kEnds209,
                              .exits = p209::kExits};

// ---- 211 and 212: the seed healed ----------------------------------------------------------------------

constexpr int kHale = 6;

constexpr GraphLoad kGraphs211[] = {{.path = kSeedPicture}, {.roster = 0}, {.roster = 1},
                                    {.roster = 7},          {.roster = 4}, {.roster = 6}};

namespace p211 {
constexpr int g1 = 1, r0 = 2, r1 = 3, r7 = 4, r4 = 5, r6 = 6;
// Page 24 is the fork: its row leads on to 25, and CEvent211::Left turns that into 40 when Hale is
// not in the company. Steps 25 to 35 are the healing, 40 to 50 the talk without a healer. Step 31
// has no row, as OwnStep runs it while the picture leaves.
constexpr int kBranch = 24, kLeaves = 31;
// clang-format off
constexpr TalkPage kPages[] = {
    {1, r0, 0, kSpeakLeft, {"The Heartseed. Sigrun, will", "you let us take it now?"}, 2, false},
    {2, r0, r7, kSpeakRight, {"You stood with me. I will not bar you."}, 3, false},
    {3, r1, r7, kSpeakLeft, {"But you still think it's blighted."}, 4, false},
    {4, r1, r0, kSpeakRight, {"Look at it, Mirelle. The glow", "is weaker than last time.", "Whatever is wrong with it,", "the ice only slows it down."}, 5, false},
    {5, r7, r0, kSpeakLeft, {"It is a blight. I have seen", "what it does to coral."}, 6, false},
    {6, r7, r0, kSpeakRight, {"Tell us, then.", "What did you see?", "We're listening."}, 7, kKept},
    {7, r7, r0, kSpeakRight, {"All of us.", "No frost needed."}, 8, false},
    {8, r7, r0, kSpeakLeft, {"Gardens turned grey in a night.", "Delvers, too, who touched it."}, 9, false},
    {9, r7, r0, kSpeakRight, {"The Tide Garden, on the first.", "It died like that."}, 10, false},
    {10, r7, r0, kSpeakLeft, {"Yes. I found the seed here,", "carried off by the tide,", "and froze it before it spread."}, 11, false},
    {11, r7, r0, kSpeakRight, {"You saved the rest of the Well,", "then. But the seed itself", "is still dying."}, 12, false},
    {12, r1, r0, kSpeakLeft, {"Unless someone heals it.", "Oriel, you said it could", "be healed."}, 13, false},
    {13, r1, r4, kSpeakRight, {"I did. In theory.", "In practice, it needs a gift."}, 14, kKept},
    {14, r1, r4, kSpeakRight, {"A healer of the spirit, one", "who can draw the sickness out.", "My books can't do that."}, 15, false},
    {15, r0, r4, kSpeakLeft, {"So we need a healer."}, 16, false},
    {16, r0, r1, kSpeakRight, {"A very good one."}, 17, false},
    {17, r4, r1, kSpeakLeft, {"The spirit-healers of the Well", "are monks, as a rule."}, 18, kKept},
    {18, r4, r1, kSpeakLeft, {"They train at the Shrine", "in town, and a few delve", "to help the lost. Gentle folk.", "Patient."}, 19, kKept},
    {19, r4, r1, kSpeakLeft, {"One of them would know", "how to draw a blight out", "of living coral, I'm sure.", "Or at least, I hope."}, 20, false},
    {20, r4, r7, kSpeakRight, {"I have seen them pass the Gate.", "Saffron robes, every one."}, 21, false},
    {21, r4, r7, kSpeakLeft, {"Saffron, and patient hands.", "That is the healer we want."}, 22, false},
    {22, r4, r1, kSpeakRight, {"Here, at the ice. Not one", "praying for us up in town."}, 23, kKept},
    {23, r4, r1, kSpeakRight, {"If one walks with us, he", "could try right now."}, 24, false},
    {24, r4, r1, kSpeakLeft, {"Let us see who is with us."}, 25, kKept},
    {25, r4, r1, kSpeakLeft, {"Hale? Would you look", "at the seed for us?"}, 26, false},
    {26, r4, r6, kSpeakRight, {"Of course. Let me see it.", "Hm. Not a blight.", "A sorrow, more like."}, 27, false},
    {27, r4, r6, kSpeakLeft, {"A sorrow? In coral?", "Is that possible?", "Fascinating."}, 28, false},
    {28, r4, r6, kSpeakRight, {"Everything that lives can", "grieve. It misses its garden."}, 29, false},
    {29, r4, r6, kSpeakLeft, {"Can you heal it?", "Here, and now?"}, 30, false},
    {30, r4, r6, kSpeakRight, {"I can ease it. Sigrun,", "thaw the ice, gently."}, 31, kKept},
    {32, r4, r6, kSpeakLeft, {"The glow! It's brighter already!"}, 33, false},
    {33, r4, r0, kSpeakRight, {"Let's carry it home, then.", "Up to the Tide Garden."}, 34, false},
    {34, r4, r0, kSpeakLeft, {"Carefully. I'll wrap it", "in my scarf."}, 35, false},
    {35, r4, r6, kSpeakRight, {"And I'll walk beside it. Go on."}, kFinish, false},
    {40, r4, r0, kSpeakRight, {"No monk with us, though.", "We'll have to find one."}, 41, false},
    {41, r7, r0, kSpeakLeft, {"Then the seed stays in the ice", "until you do."}, 42, kKept},
    {42, r7, r0, kSpeakLeft, {"I will not thaw it for hope.", "Only for a healer."}, 43, kKept},
    {43, r7, r0, kSpeakLeft, {"Bring one, and I will thaw it", "with my own hands.", "You have my word."}, 44, false},
    {44, r7, r0, kSpeakRight, {"That's fair. Thank you."}, 45, false},
    {45, r1, r0, kSpeakLeft, {"Where do monks delve, anyway?"}, 46, false},
    {46, r1, r0, kSpeakRight, {"Wherever people need help."}, 47, false},
    {47, r1, r0, kSpeakLeft, {"That's everywhere down here."}, 48, false},
    {48, r1, r4, kSpeakRight, {"Then let's ask at the tavern.", "Hesper hears everything."}, 49, kKept},
    {49, r1, r4, kSpeakRight, {"Or keep our eyes open on", "the first fathom. Healers go", "where delvers get hurt."}, 50, kKept},
    {50, r1, r4, kSpeakRight, {"And delvers get hurt a lot."}, kFinish, false},
};
// clang-format on
}  // namespace p211

// Healed: the floor-1 garden scenes are finished and the garden's recruitment opens.
constexpr StateWrite kSeedHealed[] = {{123, kDone}, {124, kDone}, {211, kDone}, {212, kDone}, {125, kArmed}};
constexpr StateWrite kArm212[] = {{212, kArmed}};
// The last step tells the two paths apart. Healing, at 35, marks 211 and 212 done together, so the
// second attempt is not opened. Without a healer, 50 arms 212 for a later visit.
constexpr StoryEnd kEnds211[] = {{.step = 35, .writes = kSeedHealed}, {.step = 50, .writes = kArm212}};
constexpr StoryRow kRow211 = {
    .id = 211, .graphs = kGraphs211, .lastGraph = 6, .pages = p211::kPages, .ends = kEnds211};

// `k` is a roster number, the same one the graph lists use: 6 for Hale, 7 for Sigrun. It must be a
// valid index into joined. The list and the party are tested before the lookup, in that order, so
// a missing one counts as "not joined" and the scene takes its path without the companion.
bool HasJoined(const CEvent& ev, int k) {
    return ev.eventList != nullptr && ev.eventList->party != nullptr && ev.eventList->party->joined[k] != 0;
}

// Whether Hale walks with the company decides the talk's end; the seed leaves with the healer.
class CEvent211 : public CSeedEvent {
  public:
    // The picture rests through step 30 and leaves on 31. The talk without Hale runs on steps 40
    // to 50, which are past lastShown and differ from 31, so the seed is no longer drawn there.
    explicit CEvent211(CEventList* list) : CSeedEvent(list, kRow211, p211::g1, 30, p211::kLeaves, 50, 16) {}

  protected:
    // Step 31 keeps Hale's line from page 30 on screen while UnderPage slides the picture away,
    // then moves to 32 by itself, with no press. The 16 must agree with the cap given to the
    // constructor, or the talk would go on before or after the slide ends. Other steps go to the
    // base class, which needs step 0 for the slide in.
    Own OwnStep() override {
        if (step != p211::kLeaves) return CSeedEvent::OwnStep();
        scene::RiseTick(*this, 16);
        DrawPageAtRest(30);
        if (tick == 16) scene::GoTo(*this, 32);
        return Own::ran;
    }
    // Hale is looked for when page 24 is left, not when the scene starts. Only his absence needs a
    // jump, because the row of page 24 already names 25 as its next step.
    void Left(int from) override {
        // With Hale the same two go on at rest (the page keeps its tick); without him, the other talk.
        if (from == p211::kBranch && !HasJoined(*this, kHale)) scene::GoTo(*this, 40);
    }
};

constexpr GraphLoad kGraphs212[] = {{.roster = 0}, {.roster = 1}, {.roster = 2},
                                    {.roster = 6}, {.roster = 4}, {.path = kSeedPicture}};

namespace p212 {
// The picture is loaded last in this scene and takes slot 6, so the figures keep slots 1 to 5.
constexpr int r0 = 1, r1 = 2, r2 = 3, r6 = 4, r4 = 5, g6 = 6;
// OwnStep draws this step itself, yet its row in kPages must stay: the lines for the bubble are
// read from it through PageAt, and the result is used without a test. The row's link to 13 is
// repeated in OwnStep, so both need changing if the next step moves.
constexpr int kDrift = 12;
// clang-format off
constexpr TalkPage kPages[] = {
    {1, r2, 0, kSpeakLeft, {"Back at the frozen pool.", "Hale, this is the seed."}, 2, false},
    {2, r2, r6, kSpeakRight, {"I see it. Poor thing.", "It's grieving, not blighted."}, 3, false},
    {3, r2, r6, kSpeakLeft, {"Grieving? A seed of coral?"}, 4, false},
    {4, r2, r6, kSpeakRight, {"A living seed, Gorrick.", "It misses its garden."}, 5, false},
    {5, r2, r6, kSpeakLeft, {"Can you fix it?"}, 6, false},
    {6, r2, r6, kSpeakRight, {"I can ease it. Sigrun,", "please thaw the ice."}, 7, false},
    {7, r2, r6, kSpeakLeft, {"You heard him, knight.", "Go gently, now."}, 8, kKept},
    {8, r2, r6, kSpeakLeft, {"That's it... the ice is going.", "Look at the glow, Hale!", "It's getting stronger.", "Ha! He's done it!"}, 9, false},
    {9, r2, r6, kSpeakRight, {"It only needed someone", "to listen to it.", "Now it needs its home."}, 10, false},
    {10, r2, r6, kSpeakLeft, {"The Tide Garden. Up we go."}, 11, false},
    {11, r2, r6, kSpeakRight, {"I'll carry it. Walk slowly,", "all of you."}, 12, false},
    {12, r2, r6, kSpeakRight, {"Gently... gently.", "There. It's warm in my hands."}, 13, false},
    {13, r1, r6, kSpeakLeft, {"It's humming! Can you hear it?"}, 14, false},
    {14, r1, r0, kSpeakRight, {"Let's take it home."}, 15, false},
    {15, r1, r0, kSpeakLeft, {"To the Tide Garden!"}, 16, false},
    {16, r1, r6, kSpeakRight, {"Lead the way, Mirelle."}, kFinish, false},
    {20, r0, 0, kSpeakLeft, {"The seed, still frozen.", "Still no healer with us."}, 21, false},
    {21, r0, r1, kSpeakRight, {"Sigrun won't thaw it until", "we bring a monk of the spirit."}, 22, false},
    {22, r4, r1, kSpeakLeft, {"Then we keep looking.", "Patience, like a monk."}, 23, kKept},
    {23, r4, r1, kSpeakLeft, {"The first fathom, perhaps.", "Near the pools, where the", "eels are worst."}, 24, kKept},
    {24, r4, r1, kSpeakLeft, {"Let's go and look."}, kFinish, false},
};
// clang-format on
}  // namespace p212

// The healing end shares its writes with scene 211, so the story stands the same whichever of the
// two scenes sees the seed healed. The end at 24 writes nothing to other scenes, so the garden's
// recruitment, 125, is not opened by it.
constexpr StoryEnd kEnds212[] = {{.step = 16, .writes = kSeedHealed}, {.step = 24, .ownState = -1}};
constexpr StoryRow kRow212 = {
    .id = 212, .graphs = kGraphs212, .lastGraph = 6, .pages = p212::kPages, .ends = kEnds212};

// Decides its path on the first frame; on the healing path the seed leaves as the two drift apart.
class CEvent212 : public CStoryEvent {
  public:
    explicit CEvent212(CEventList* list) : CStoryEvent(list, kRow212) {}

  protected:
    // Steps 1 to 11 hold the picture at rest and step 12 moves it left by 80 per tick, to 98 - 640
    // = -542. Steps from 13 on draw none, as Hale carries the seed by then. The talk without a
    // healer, on 20 to 24, matches none of the tests either.
    void UnderPage() override {
        if (step == 0) DrawSeed(*this, p212::g6, 738 - 80 * NextTick(8));
        if (step >= 1 && step <= 11) DrawSeed(*this, p212::g6, kSeedX);
        if (step == p212::kDrift) DrawSeed(*this, p212::g6, kSeedX - 80 * NextTick(8));
    }
    Own OwnStep() override {
        if (step == 0) {
            scene::RiseTick(*this, 8);
            // No page is open yet, so the step is set directly and not through GoTo. This frame
            // still returns Own::ran, which leaves the first page, 1 or 20, to the next frame.
            step = HasJoined(*this, kHale) ? 1 : 20;
        } else if (step == p212::kDrift) {
            scene::RiseTick(*this, 8);
            const TalkPage& page = *PageAt(p212::kDrift);
            // Gorrick listens and is dimmed to 170; the tint goes back to 255 before Hale, who
            // speaks, is drawn. Both figures move left by 4 per tick and stay 356 apart: by tick 8
            // Gorrick has gone from 0 to -32 and Hale from 356 to 324.
            SetDrawTint(170, 170, 170);
            DrawGraphAt(-4 * tick, 30, graphs[p212::r2], 1);
            SetDrawTint(255, 255, 255);
            DrawGraphAt(356 - 4 * tick, 30, graphs[p212::r6], 1);
            scene::DrawBubbleAtRest(*this, kSpeakRight, page.lines, 2);
            // The tick is not tested, so a press can cut the drift short. That leaves nothing half
            // drawn, because step 13 shows no picture and places its own figures.
            if (DecidePressed()) scene::GoTo(*this, 13);
        } else {
            return Own::none;
        }
        return Own::ran;
    }
};

// ---- 213: the deep channel ---------------------------------------------------------------------------

constexpr int kSigrun = 7;

constexpr GraphLoad kGraphs213[] = {
    {.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 3}, {.roster = 7}};

namespace p213 {
constexpr int r0 = 1, r1 = 2, r2 = 3, r3 = 4, r7 = 5;
// Page 22 leads to 23 and the pause leads on to 25; neither 23 nor 24 has a row. Steps 1 to 13 are
// the talk without Sigrun, and 20 to 27 are the crossing with her.
constexpr int kCrossing = 23, kPause = 24;
// clang-format off
constexpr TalkPage kPages[] = {
    {1, r1, 0, kSpeakLeft, {"The channel's too deep to wade."}, 2, false},
    {2, r1, r0, kSpeakRight, {"And too wide to jump."}, 3, false},
    {3, r1, r0, kSpeakLeft, {"Can't we swim it?", "It's only a few strokes."}, 4, false},
    {4, r1, r0, kSpeakRight, {"In armour? With eels about?", "No, Mirelle."}, 5, false},
    {5, r1, r0, kSpeakLeft, {"Spoilsport."}, 6, false},
    {6, r1, r2, kSpeakRight, {"The lad's right. That water", "moves. It'd pull us under."}, 7, kKept},
    {7, r1, r2, kSpeakRight, {"We need a bridge.", "Or a boat. Or a miracle."}, 8, false},
    {8, r1, r2, kSpeakLeft, {"I'll settle for a bridge."}, 9, false},
    {9, r1, r3, kSpeakRight, {"What about ice? If someone", "froze the water, we could", "just walk across."}, 10, false},
    {10, r1, r3, kSpeakLeft, {"Anyone here good with ice?"}, 11, false},
    {11, r1, r0, kSpeakRight, {"Not yet. Let's look for", "another way round."}, 12, false},
    {12, r1, r0, kSpeakLeft, {"Another way. Always another way."}, 13, kKept},
    {13, r1, r0, kSpeakLeft, {"Fine. Lead on."}, kFinish, false},
    {20, r0, 0, kSpeakLeft, {"This channel runs deep and fast."}, 21, false},
    {21, r0, r1, kSpeakRight, {"Sigrun? Could you...?"}, 22, false},
    {22, r7, r1, kSpeakLeft, {"Stand back. I will make", "you a bridge of frost."}, 23, false},
    {25, r7, r1, kSpeakRight, {"We're across! And my boots", "are barely wet."}, 26, false},
    {26, r0, r1, kSpeakLeft, {"Thank you, Sigrun.", "That was amazing.", "You make the Well feel", "a little less huge."}, 27, false},
    {27, r0, r1, kSpeakRight, {"Let's move before it melts."}, kFinish, false},
};
// clang-format on
}  // namespace p213

// Both ends hand over -1 as the scene's own state, even after a crossing. What keeps the scene
// quiet once the way is open is the map test on step 0.
constexpr StoryEnd kEnds213[] = {{.step = 13, .ownState = -1}, {.step = 27, .ownState = -1}};
constexpr StoryRow kRow213 = {
    .id = 213, .graphs = kGraphs213, .lastGraph = 5, .pages = p213::kPages, .ends = kEnds213};

// The channel: with Sigrun in the company, her frost carries the party across; a wall value of 10
// on the far bank's marker cell means the way is already open, and the scene shows nothing.
class CEvent213 : public CStoryEvent {
  public:
    explicit CEvent213(CEventList* list) : CStoryEvent(list, kRow213) {}

  protected:
    // Runs the choice of path, the crossing and the pause, and leaves the talk to the page table.
    // The dungeon is looked up again on each call and may be null; the map test is then skipped
    // and the talk starts as usual.
    Own OwnStep() override {
        CDungeon* dungeon = eventList != nullptr ? eventList->dungeon : nullptr;
        if (step == 0) {
            // Tested before a path is picked, so a party that comes back to an open channel does
            // not see a page flash up. EventEnd gets the same -1 as the row's own ends, and the
            // immediate return keeps this method from using the event after it is over.
            if (dungeon != nullptr && dungeon->trueMap[10][20] == 10) {
                scene::EventEnd(*this, -1, false);
                return Own::ended;
            }
            step = HasJoined(*this, kSigrun) ? 20 : 1;
        } else if (step == p213::kCrossing) {
            scene::RiseTick(*this, 60);
            DrawFrostBridge();
            DrawPair();
            if (tick == 60 && dungeon != nullptr) {
                // The move happens once, on tick 60, because GoTo leaves the step in the same
                // pass. SetPosition has to come before Observe, which is given the dungeon's x and
                // y: the other way round, it would get the cell on the near bank.
                dungeon->SetPosition(2, 10, 22);
                dungeon->Observe(dungeon->x, dungeon->y);
                scene::GoTo(*this, p213::kPause);
            }
        } else if (step == p213::kPause) {
            // The pair stands on the far bank for 30 ticks without the light, and then page 25
            // opens with no press needed.
            scene::RiseTick(*this, 30);
            DrawPair();
            if (tick == 30) scene::GoTo(*this, 25);
        } else {
            return Own::none;
        }
        return Own::ran;
    }

  private:
    // The same blue additive light as in Sigrun's tether-frost, but rising by 30 per tick and not
    // 17, so it is at 150 on tick 5. OwnStep draws the pair after it, so the figures stand in
    // front of the light; with tint and blend restored first, they keep their own colours.
    void DrawFrostBridge() {
        SetBlendMode(kBlendAdd, 30 * tick);
        SetDrawTint(100, 100, 255);
        if (CSystem* system = System()) DrawGraphAt(0, 0, system->grayScreenImage, 1);
        SetBlendMode(kBlendNone, 0);
        SetDrawTint(255, 255, 255);
    }
    // Page 22 has the same two in the same places, with the left side speaking, and page 25 keeps
    // them there. Nobody jumps, therefore, while the crossing and the pause run without words.
    void DrawPair() { scene::DrawPoseAtRest(*this, p213::r7, p213::r1, kSpeakLeft); }
};

// ---- 221: the second dark ------------------------------------------------------------------------------

constexpr GraphLoad kGraphs221[] = {{.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 4}};

namespace p221 {
constexpr int r0 = 1, r1 = 2, r2 = 3, r4 = 4;
// Page 50 leads here and no row carries 60. On pages 10 to 50 the left side speaks although its
// slot is 0: the voice has no figure, and Oriel stands alone on the right.
constexpr int kLifts = 60;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, r0, 0, kSpeakLeft, {"The lanterns. They're dimming."}, 1, false},
    {1, r0, r1, kSpeakRight, {"Not again. Not the dark again."}, 2, false},
    {2, r2, r1, kSpeakLeft, {"Grab hands, all of you. Now!"}, 3, false},
    {3, r2, r0, kSpeakRight, {"Everyone together. Oriel?"}, 4, false},
    {4, r1, r0, kSpeakLeft, {"Oriel's let go! Oriel,", "where are you?"}, 5, false},
    {5, r1, r4, kSpeakRight, {"Here... I think. I can't see."}, 10, false},
    {10, 0, r4, kSpeakLeft, {"Little scholar. You read", "the letters of my Court."}, 20, kKept},
    {20, 0, r4, kSpeakLeft, {"You know what we were."}, 30, kKept},
    {30, 0, r4, kSpeakLeft, {"Stay with me, below.", "I will teach you all of it."}, 40, kKept},
    {40, 0, r4, kSpeakLeft, {"Every book. Every song."}, 50, kKept},
    {50, 0, r4, kSpeakLeft, {"Let go of their hands,", "and come down to me."}, 60, kKept},
    {70, 0, r4, kSpeakRight, {"...No. Thank you. No."}, 80, false},
    {80, r2, r4, kSpeakLeft, {"Oriel! There you are.", "Who were you talking to?"}, 90, false},
    {90, r2, r0, kSpeakRight, {"The voice from the first dark.", "It tried to take Oriel from us.", "We stay close from now on."}, kFinish, false},
};
// clang-format on
}  // namespace p221

// The end at step 90 arms 313, so the voice's next scene opens only after the company has talked
// this one over.
constexpr StateWrite kArm313[] = {{313, kArmed}};
constexpr StoryEnd kEnds221[] = {{.step = 90, .writes = kArm313}};
constexpr StoryRow kRow221 = {
    .id = 221, .graphs = kGraphs221, .lastGraph = 5, .pages = p221::kPages, .ends = kEnds221};

// The dark falls, the voice speaks out of it, and it lifts slowly off Oriel alone.
class CEvent221 : public CStoryEvent {
  public:
    explicit CEvent221(CEventList* list) : CStoryEvent(list, kRow221) {}

  protected:
    // The veil thickens in stretches that join up: step 2 ends at 80 + 40 = 120 and step 3 goes on
    // from 130, up to 240 on step 5. While the voice speaks it is a full 255. On step 60 it loses
    // 4 per tick, so 120 is left at tick 30 and 0 at tick 60, and from 70 on none is drawn. Lying
    // under the page, it leaves figures and words visible.
    void UnderPage() override {
        if (step <= 5) DrawBlackVeil(System(), 40 * step + 10 * NextTick(4));
        if (step >= 10 && step <= 50) DrawBlackVeil(System(), 255);
        if (step == p221::kLifts) DrawBlackVeil(System(), 240 - 4 * NextTick(60));
    }
    // Shows Oriel without words while the veil lifts. Naming the empty left side as the speaker
    // keeps the listening pose of page 50. A press counts only at tick 60, the point where the
    // veil is gone.
    Own OwnStep() override {
        if (step != p221::kLifts) return Own::none;
        scene::RiseTick(*this, 60);
        scene::DrawPoseAtRest(*this, 0, p221::r4, kSpeakLeft);
        if (tick == 60 && DecidePressed()) scene::GoTo(*this, 70);
        return Own::ran;
    }
};

// ---- 223: Rook's wasp hunt -----------------------------------------------------------------------------

constexpr GraphLoad kGraphs223[] = {{.roster = 0}, {.roster = 1}, {.roster = 3}, {.roster = 12}};

namespace p223 {
// Roster 12 takes slot 4 because it is the fourth picture loaded; the slot follows the list and
// not the roster number. Steps go up in tens, from 0 to 270. Each row names its successor, so a
// page can be put between two others without renumbering the rest.
constexpr int r0 = 1, r1 = 2, r3 = 3, r12 = 4;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, r12, 0, kSpeakLeft, {"Stop. Don't step there."}, 10, false},
    {10, r12, r0, kSpeakRight, {"Who are you? What's wrong", "with the floor?"}, 20, false},
    {20, r12, r0, kSpeakLeft, {"Nothing. It's the wall.", "Wasp nest. Reef wasps.", "Walk past, and they swarm."}, 30, false},
    {30, r12, r1, kSpeakRight, {"Reef wasps? In a wall this dry?", "Nasty things, whatever the fathom.", "Their stings burn for days."}, 40, false},
    {40, r3, r1, kSpeakLeft, {"And itch, the miners say.", "I'm staying well back."}, 50, false},
    {50, r3, r0, kSpeakRight, {"You're a hunter?", "You're hunting the wasps?"}, 60, false},
    {60, r12, r0, kSpeakLeft, {"Rook. Hunter. Yes.", "Wasps, mostly."}, 70, false},
    {70, r12, r3, kSpeakRight, {"Just wasps? That's a", "strange thing to hunt."}, 80, false},
    {80, r0, r3, kSpeakLeft, {"Tess. Let him explain.", "There must be a reason."}, 90, false},
    {90, r0, r12, kSpeakRight, {"The nests are spreading.", "Four fathoms now, one to four.", "Each bigger than the last."}, 100, false},
    {100, r0, r12, kSpeakLeft, {"And if they keep spreading?", "What happens then?"}, 110, false},
    {110, r0, r12, kSpeakRight, {"They reach the town.", "The Well Gate first."}, 120, false},
    {120, r0, r12, kSpeakLeft, {"Then we'll help. Where", "are the nests?"}, 130, false},
    {130, r0, r1, kSpeakRight, {"Arden! We've got our own work.", "The Heartseed, the dark voice,", "Nerys..."}, 140, false},
    {140, r0, r1, kSpeakLeft, {"I know. But wasps at the Gate", "means Cole, and everyone", "who goes up and down."}, 150, false},
    {150, r0, r12, kSpeakRight, {"You'll hear them first.", "Follow the buzzing."}, 160, kKept},
    {160, r0, r12, kSpeakRight, {"Burn a nest and it's gone.", "But only with fire, or", "steel, and quickly.", "They fight back."}, 170, kKept},
    {170, r0, r12, kSpeakRight, {"I can't take four alone.", "Not fast enough."}, 180, false},
    {180, r1, r12, kSpeakLeft, {"Then we split the work.", "You and us."}, 190, false},
    {190, r1, r3, kSpeakRight, {"Four nests. Easy."}, 200, kKept},
    {200, r1, r3, kSpeakRight, {"Well, easy-ish.", "Wasps are fast. I'm faster."}, 210, false},
    {210, r12, r3, kSpeakLeft, {"Good. Burn all four.", "Then find me here again.", "I'll have something for you."}, 220, false},
    {220, r12, r1, kSpeakRight, {"Something? What is it?", "A reward? A map?", "A very large jar", "of wasp honey?"}, 230, false},
    {230, r0, r1, kSpeakLeft, {"Mirelle."}, 240, false},
    {240, r0, r12, kSpeakRight, {"Me. My bow.", "If you're good enough", "to burn four nests."}, 250, false},
    {250, r0, r12, kSpeakLeft, {"Deal. All four of them,", "burnt to the last wasp.", "You'll see."}, 260, false},
    {260, r0, r12, kSpeakRight, {"Mind the smoke.", "It makes them angry.", "Angrier."}, 270, false},
    {270, r0, r12, kSpeakLeft, {"We'll be careful.", "See you soon, Rook."}, kFinish, false},
};
// clang-format on
}  // namespace p223

// All five are armed together, and only at step 270, so this talk opens no part of the hunt until
// Rook has told the company about the nests to the end.
constexpr StateWrite kNests[] = {{130, kArmed}, {224, kArmed}, {225, kArmed}, {312, kArmed}, {416, kArmed}};
constexpr StoryEnd kEnds223[] = {{.step = 270, .writes = kNests}};
constexpr StoryRow kRow223 = {
    .id = 223, .graphs = kGraphs223, .lastGraph = 4, .pages = p223::kPages, .ends = kEnds223};

}  // namespace

namespace {

// Rows belong here when their pages and exits cover each step. Scene 209 qualifies in spite of its
// exit, since nothing more is hooked to it. A row with steps that have neither, such as 3 and 4 in
// scene 205, needs a class in kClasses instead.
constexpr StoryRow kTalks[] = {kRow202, kRow209, kRow223};
// Pairs an id with the function that builds its scene. MakeOwn serves the classes whose
// constructor takes only the list. CSeedEvent and CFrostEvent also need a row and step numbers,
// which the lambdas supply. The id here and the one in the row must agree.
constexpr EventMaker kClasses[] = {
    {205, MakeOwn<CEvent205>},
    {206,
     [](CEventList* list, int) -> std::unique_ptr<CEvent> {
         // Step 2 is both the last page and the last step that shows the picture, so the seed
         // stays in view for the whole talk and no slide out is asked for.
         return std::make_unique<CSeedEvent>(list, kRow206, p206::g1, 2);
     }},
    {207,
     [](CEventList* list, int) -> std::unique_ptr<CEvent> {
         // 22 is the step in p207::kExits; 33 is the last page and the step in kEnds207.
         // Renumbering the talk means changing all of them together.
         return std::make_unique<CFrostEvent>(list, kRow207, 22, 33, kFrostNotice207);
     }},
    {208,
     [](CEventList* list, int) -> std::unique_ptr<CEvent> {
         // 14 and 29 play the same parts for scene 208, so the second meeting flashes, drains the
         // tethers and shows its notice just as the first does.
         return std::make_unique<CFrostEvent>(list, kRow208, 14, 29, kFrostNotice208);
     }},
    {211, MakeOwn<CEvent211>},
    {212, MakeOwn<CEvent212>},
    {213, MakeOwn<CEvent213>},
    {221, MakeOwn<CEvent221>},
};

}  // namespace

// The one object here that lies outside the unnamed namespaces. A new scene must be entered in
// kTalks or kClasses to be offered through it; a row that is only defined above would not be.
const FloorRows kStoriesFloor2 = {.stories = kTalks, .own = kClasses};

}  // namespace upper
