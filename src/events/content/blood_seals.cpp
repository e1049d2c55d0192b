/*
 * Plays two scenes frame by frame, each a state machine in which step picks the page or special
 * moment to draw and tick runs its movement. The page tables give the words and the usual next
 * step, while the Update methods handle the rest: a choice, a flash, a branch and the endings.
 * Both ask the fight helper before they look up a page, so a running fight goes ahead of the talk.
 * The scenes are tied together through the event list's states: the second counts how many of four
 * seals, the first scene's among them, are done.
 */
#include "events/content/blood_seals.h"

#include <iterator>

#include "app/key_input.h"
#include "app/system.h"
#include "events/frame/event_list.h"
#include "events/frame/event_scene.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

// Graph slots of both seals: r0 = 1, r1 = 2, r4 = 3; the seal picture of 127 in 4.
constexpr int kArden = 1;
constexpr int kMirelle = 2;
constexpr int kOriel = 3;
constexpr int kSealPicture = 4;
// The seal's fight follows its white page; the great seal's follows the page of 140.
constexpr SceneFight kSealFight = FightOnPage(12, 3, BattleRole::hiddenBoss, 1);
// Page 140 leads to step 150, which has no row, and the talk picks up again at 170. The smaller
// fight has the same gap between page 12 and page 15. Those missing steps must stay free of talk
// pages.
constexpr SceneFight kSealOfSealsFight = FightOnPage(140, 67, BattleRole::hiddenBoss);
// Index into the party's stars. The entry is set to 1 rather than counted up, so setting it twice
// changes nothing.
constexpr int kBloodSealStar = 4;

// --- 127 ----------------------------------------------------------------------------------------
constexpr const char* kNoticed[1] = {"Look... a red seal, on this wall."};
// Steps 1 and 11 have no row because Update draws them itself, reusing the words of rows 0 and 10.
// Row 3 is only drawn, so its next step of 10 is not what moves the scene on: the answer does. Row
// 30 is the refusal and is reached only from there.
constexpr TalkPage kSealPages[] = {
    {0, kArden, 0, kSpeakLeft, {kNoticed[0]}, 1, false},
    {2,
     kArden,
     0,
     kSpeakLeft,
     {"Smaller than the great one.", "A lesser seal, like Oriel said.", "It's throbbing like a heart."},
     3,
     false},
    {3,
     kArden,
     kOriel,
     kSpeakRight,
     {"A blood seal. Something sleeps", "behind it. Shall we break it?"},
     10,
     false},
    {10, kArden, kOriel, kSpeakLeft, {"We break it. Stand back, all of you."}, 11, false},
    {12, kArden, kMirelle, kSpeakRight, {"Arden! Something's coming out!"}, 13, kKept},
    {15, kArden, 0, kSpeakLeft, {"It's over. The seal is dust."}, 16, false},
    {16,
     kArden,
     kMirelle,
     kSpeakRight,
     {"That thing was far stronger than", "anything else up here."},
     17,
     false},
    {17,
     kArden,
     kMirelle,
     kSpeakLeft,
     {"The Court sealed it away for a", "reason. Three more like it wait", "deeper down, Oriel says.",
      "We should be ready for them."},
     18,
     false},
    {18, kArden, kMirelle, kSpeakRight, {"More of them? Wonderful."}, 19, false},
    {19, kArden, kMirelle, kSpeakLeft, {"Cheer up."}, 20, kKept},
    {20,
     kArden,
     kMirelle,
     kSpeakLeft,
     {"At least we know what to look for:", "red stone, Court writing,", "and a warm wall."},
     21,
     false},
    {21,
     kArden,
     kMirelle,
     kSpeakRight,
     {"And a fight waiting behind it.", "Fine. Let's get some rest", "before the next one."},
     kFinish,
     false},
    {30,
     kArden,
     kOriel,
     kSpeakLeft,
     {"No. Not now. We're not ready", "for whatever sleeps in there."},
     kFinish,
     false},
};
constexpr const char* kBreakYes = "Break it (Z)";
constexpr const char* kBreakNo = "Leave it (X)";

// --- 128 ----------------------------------------------------------------------------------------
constexpr int kFourSeals[] = {127, 617, 923, 2041};
// Page 0 opens four stretches: 1 and 2 when no seal is broken, 10 to 14 when some are, 100 to 140
// when all four are, and 170 to 200 after the fight. Pages 2, 14 and 200 all finish, but only 200
// is a victory.
constexpr TalkPage kSealOfSealsPages[] = {
    {0,
     kMirelle,
     0,
     kSpeakLeft,
     {"The great seal, and its four red", "marks. Shall we try to break it?"},
     1,
     false},
    {1, kMirelle, kArden, kSpeakRight, {"It won't even crack. The four", "marks hold it shut."}, 2, false},
    {2,
     kMirelle,
     kArden,
     kSpeakLeft,
     {"Then the lesser seals come", "first, as Oriel said."},
     kFinish,
     false},
    {10, kMirelle, kArden, kSpeakRight, {"Look, some of the marks are dark."}, 11, kKept},
    {11,
     kMirelle,
     kArden,
     kSpeakRight,
     {"Each seal we broke put one out.", "The others still burn."},
     12,
     kKept},
    {12,
     kMirelle,
     kArden,
     kSpeakRight,
     {"So every blood seal of the Well", "is tied to this one.", "All four must fall first."},
     13,
     false},
    {13, kMirelle, kArden, kSpeakLeft, {"Then we keep going down."}, 14, false},
    {14,
     kMirelle,
     kArden,
     kSpeakRight,
     {"They're on your map: one on this", "fathom, then the sixth, the ninth", "and the twentieth. We break them all,",
      "and then we come back here."},
     kFinish,
     false},
    {100,
     kMirelle,
     kArden,
     kSpeakRight,
     {"All four marks are dark now.", "The great seal is cracking!"},
     110,
     false},
    {110,
     kOriel,
     kArden,
     kSpeakLeft,
     {"Stand ready. Whatever the Court", "locked behind four seals is no", "small thing."},
     120,
     false},
    {120, kOriel, kArden, kSpeakRight, {"Here it comes."}, 130, false},
    {130,
     kMirelle,
     kArden,
     kSpeakLeft,
     {"Two of them! Arden, the left one", "is mine. Take the right!", "Go!"},
     140,
     false},
    {140, kMirelle, kArden, kSpeakRight, {"Together, then.", "For the town!"}, 150, kKept},
    {170, kMirelle, 0, kSpeakLeft, {"We... we did it.", "The seal of seals is gone."}, 180, false},
    {180,
     kMirelle,
     kOriel,
     kSpeakRight,
     {"The Court's worst secrets are", "buried with it. I'll write this", "down for the records house, every",
      "word of it."},
     190,
     false},
    {190, kArden, kOriel, kSpeakLeft, {"Penn will be delighted.", "Let's head home for now."}, 200, false},
    {200,
     kArden,
     kMirelle,
     kSpeakRight,
     {"Home sounds good.", "Hot soup, a dry bed, and", "nothing red on the walls.", "Let's go."},
     kFinish,
     false},
};

// Looks a page up by its step number, not its place, so tables may have gaps. Callers in the if
// chains take a null result to mean that the step has no page.
const TalkPage* PageOf(std::span<const TalkPage> pages, int step) {
    return scene::FindPage(pages.data(), pages.size(), step);
}

}  // namespace

// --- 127 ----------------------------------------------------------------------------------------

CEvent127::CEvent127(CEventList* list) : CEvent(list, 127) {
    // These are roster numbers, while the order of the calls gives the slots: 0, 1 and 4 land in
    // slots 1, 2 and 3, and the picture added last in 4.
    AddStandGraph(0);
    AddStandGraph(1);
    AddStandGraph(4);
    AddImage("img/Event_EV117_Graph4.png");
}

void CEvent127::DrawSeal(int x) const {
    DrawGraphAt(x, 75, graphs[kSealPicture], 0);
}

int CEvent127::Update() {
    scene::DungeonBackdrop(*this);
    CSystem* system = eventList->system;
    // Steps 1 and 11 draw the seal themselves, and from step 12 on it is gone. The value is taken
    // before anything moves step on, so it holds for the whole frame.
    const bool sealShown = step == 2 || step == 3 || step == 10 || step == 30;
    if (step == 1) {
        // The seal slides in beside the first page, which stays at rest.
        scene::RiseTick(*this, 10);
        DrawGraphAt(0, 30, graphs[kArden], 1);
        // Slides in from the right by 40 a tick: 620 at tick 1 and 260 at tick 10, exactly where
        // the later steps draw it, so it does not jump.
        DrawSeal(660 - 40 * tick);
        // Only the speech bubble is see-through; the blend is reset before the words are drawn.
        SetBlendMode(kBlendAlpha, 200);
        DrawGraphAt(168, 200, system->speechBubbleImage, 1);
        SetBlendMode(kBlendNone, 0);
        scene::DrawLines(208, 230, kNoticed, 1);
        // The button counts only once the seal has reached its place.
        if (tick == 10 && eventList->keyInput->IsPressed(kButtonDecide) != 0) {
            scene::GoTo(*this, 2);
            tick = 4;  // the next page stands at rest from its first frame
        }
    } else if (step == 11) {
        // The seal flares white while the last words stand.
        scene::RiseTick(*this, 60);
        DrawSeal(260);
        scene::OverlayFade(system, tick, 5, 1);
        scene::DrawTalkAtRest(*this, kArden, kOriel, kSpeakLeft, PageOf(kSealPages, 10)->lines, 1);
        // The press is taken at any tick, so the player can cut the flare short.
        if (eventList->keyInput->IsPressed(kButtonDecide) != 0) scene::GoTo(*this, 12);
    } else if (scene::FightStep(*this, kSealFight) >= 0) {
        // the fight's waits
    } else if (const TalkPage* page = PageOf(kSealPages, step)) {
        if (sealShown) DrawSeal(260);
        // Drawn before the page, so the words stay readable on top of the white. The fixed 51
        // keeps it steady while tick serves the page's own movement.
        if (step == 12) scene::OverlayFade(system, 51, 5, 1);  // the whole scene white
        // Drawn without TalkPageStep, because here the decide button answers the question instead
        // of turning the page.
        if (step == 3) {
            scene::RiseTick(*this, 4);
            scene::DrawTalkPage(*this, *page);
            scene::DrawChoice(system, kTalkChoice, tick, kBreakYes, kBreakNo);
            const int answer = scene::ReadChoice(eventList->keyInput);
            // 0 means no answer yet, and the page stays. 1 goes on to 10, any other answer to the
            // refusal at 30.
            if (answer != 0) scene::GoTo(*this, answer == 1 ? 10 : 30);
        } else if (scene::TalkPageStep(*this, *page) == 1) {
            scene::FightOnDecide(*this, kSealFight, page->step);
            // Must come before the finish test: row 30 also ends in kFinish and would otherwise
            // mark the seal as broken.
            if (page->step == 30) return scene::EventEnd(*this, -1, false);  // the seal stays armed
            if (page->next == kFinish) return scene::EventEnd(*this, EventState::done, true);
        }
    }
    return scene::FloorFrameEnd(*this);
}

// --- 128 ----------------------------------------------------------------------------------------

CEvent128::CEvent128(CEventList* list) : CEvent(list, 128) {
    AddStandGraph(0);
    AddStandGraph(1);
    AddStandGraph(4);
}

int CEvent128::Update() {
    scene::DungeonBackdrop(*this);
    if (scene::FightStep(*this, kSealOfSealsFight) >= 0) {
        // the fight's waits
    } else if (step == 0) {
        // Takes the row by its place, so page 0 has to stay first in the table.
        if (scene::TalkPageStep(*this, kSealOfSealsPages[0]) == 1) {
            // How many of the four seals are broken decides what the great seal answers.
            int broken = 0;
            for (int seal : kFourSeals) broken += eventList->eventState[seal] == EventState::done ? 1 : 0;
            // Replaces the row's own next step. With only 127 done the count is 1 and the talk
            // goes to 10; with none it goes to 1, with all four to 100.
            scene::GoTo(*this, broken == 4 ? 100 : broken > 0 ? 10 : 1);
        }
    } else if (const TalkPage* page = PageOf(kSealOfSealsPages, step)) {
        if (scene::TalkPageStep(*this, *page) == 1) {
            // Asked first, so that page 140 hands over to the fight before the endings are
            // considered.
            if (scene::FightOnDecide(*this, kSealOfSealsFight, page->step)) {
                // handed over
            } else if (page->next == kFinish && page->step != 200) {
                return scene::EventEnd(*this, -1, false);  // refused: the great seal stays armed
            } else if (page->next == kFinish) {
                // The state is set even without a party; only the star needs one.
                eventList->eventState[id] = EventState::done;
                if (eventList->party != nullptr) eventList->party->stars[kBloodSealStar] = 1;
                return scene::EventEnd(*this, EventState::done, true);
            }
        }
    }
    return scene::FloorFrameEnd(*this);
}
