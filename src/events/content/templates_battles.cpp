// Fixed battles that stand on a cell: sigil guardians, glowing butterflies, the ghosts of the
// eighth fathom and the wordless symbol battles as scenes of the fixed-battle family; and the
// bloodstained seals, which ask before they break and so play a routine of their own.
#include <iterator>

#include "events/content/templates.h"
#include "events/frame/event_templates.h"
#include "events/frame/templates_common.h"
#include "platform/platform.h"

namespace {

// Graph slots: Arden, Mirelle and Oriel (the ghosts load Tess in Oriel's place and never show her).
constexpr int rA = 1;
constexpr int rM = 2;
constexpr int rO = 3;
// Slots count from 1, so this is the fourth entry of kSealGraphs. Reordering that table without
// these constants would show the wrong picture.
constexpr int kSealPicture = 4;

// Order matters: the first entry fills slot rA and the second rM, the slots the ghost pages name.
constexpr GraphLoad kGhostGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 3}};

// clang-format off
constexpr TalkPage kGhostPages[] = {
    {0, rA, 0, kSpeakLeft, {"Did the air just turn cold?"}, 10, false},
    {10, rA, rM, kSpeakRight, {"It did. And the water stopped", "moving. Arden, behind you..."}, 20, false},
    {20, rA, rM, kSpeakLeft, {"A ghost. One of the Court's people,", "I think. It doesn't look calm."}, 30, false},
    {30, rA, rM, kSpeakRight, {"Can we talk to it? Calm it down", "somehow?"}, 40, false},
    {40, rA, rM, kSpeakLeft, {"I don't think it's listening."}, 50, false},
    {50, rA, rM, kSpeakRight, {"Then we'll have to put it to rest", "the hard way. I'm sorry, ghost."}, 60, false},
    {60, rA, rM, kSpeakLeft, {"Stay close, Mirelle.", "Here it comes!"}, 70, kKept},
};
// clang-format on

}  // namespace

// clang-format off
const BattleScene kGhostScene = {.graphs = kGhostGraphs, .pages = kGhostPages, .handOffStep = 60, .waitStep = 70, .afterStep = 80, .resumeStep = 90};

// Neither page ends the talk: step 10 hands on to 20 and step 70 to 80, which the scene using this
// table has to supply.
const TalkPage kGuardianCircles5[2] = {
    {10, rA, rO, kSpeakRight, {"A second Moonwell Siren, her sister,", "with coral sentinels! The Court bound", "them to a circle on the fifth fathom."}, 20, false},
    {70, rA, rO, kSpeakLeft, {"So the way it held on the", "fifth fathom is open now?"}, 80, false},
};
// The words say "this fathom", so these pages only suit a guardian standing on the same fathom as
// its circles.
const TalkPage kGuardianCircles15[2] = {
    {10, rA, rO, kSpeakRight, {"A guardian of the sigil! The Court", "bound it to the magic circles", "here on this fathom."}, 20, false},
    {70, rA, rO, kSpeakLeft, {"So the magic circles of this", "fathom work now?"}, 80, false},
};
// For a guardian one fathom above its circles: the text says "one fathom down" and "below us".
const TalkPage kGuardianCircles16[2] = {
    {10, rA, rO, kSpeakRight, {"A guardian of the sigil! The Court", "bound it to the magic circles", "one fathom down, on sixteen."}, 20, false},
    {70, rA, rO, kSpeakLeft, {"So the circles below us", "will wake now?"}, 80, false},
};

// The pages each ghost has of its own: the first keeps the scene's opening, the other three meet
// theirs in words of their own; every one ends in its own way.
const TalkPage kGhostOwn803[3] = {
    {90, rA, 0, kSpeakLeft, {"It's gone... back to sleep, I hope."}, 100, false},
    {100, rA, rM, kSpeakRight, {"Whoever it was, it's at rest now."}, 110, false},
    {110, rA, rM, kSpeakLeft, {"It kept saying a name.", "Someone it was waiting for.", "I hope they find each other."}, kFinish, false},
};
// Steps 0 to 60 lead into the fight and 90 to 110 follow it; the gap holds kGhostScene's waitStep
// 70 and afterStep 80. From step 90 Mirelle stands on the left, so kSpeakLeft is her line there
// and Arden's before the fight.
const TalkPage kGhostOwn804[10] = {
    {0, rA, 0, kSpeakLeft, {"It's gone cold, all at once."}, 10, false},
    {10, rA, rM, kSpeakRight, {"A ghost. I can hear it", "whispering. Arden, over there."}, 20, false},
    {20, rA, rM, kSpeakLeft, {"It says the same word, over", "and over. 'Home.'"}, 30, false},
    {30, rA, rM, kSpeakRight, {"Home? Can we show it the way?", "Would it even listen?"}, 40, false},
    {40, rA, rM, kSpeakLeft, {"It won't hear a word."}, 50, false},
    {50, rA, rM, kSpeakRight, {"Then we show it the hard way,", "as gently as a fight can be."}, 60, false},
    {60, rA, rM, kSpeakLeft, {"Together, Mirelle.", "Here it comes!"}, 70, kKept},
    {90, rM, 0, kSpeakLeft, {"Brr. My fingers are still cold."}, 100, false},
    {100, rM, rA, kSpeakRight, {"Ghosts do that. Let's keep moving."}, 110, false},
    {110, rM, rA, kSpeakLeft, {"Right behind you. Very close behind."}, kFinish, false},
};
// Same steps, slots and hand-overs as kGhostOwn804, with other words. Step 60 must stay the last
// page before the fight, as kGhostScene names it as handOffStep.
const TalkPage kGhostOwn805[10] = {
    {0, rA, 0, kSpeakLeft, {"Listen. Someone's weeping."}, 10, false},
    {10, rA, rM, kSpeakRight, {"In the corner. A ghost,", "and it knows we're here."}, 20, false},
    {20, rA, rM, kSpeakLeft, {"The weeping's stopped. Now", "it's only staring at us."}, 30, false},
    {30, rA, rM, kSpeakRight, {"I'd rather it wept. Arden,", "is it coming closer?"}, 40, false},
    {40, rA, rM, kSpeakLeft, {"Closer, and faster."}, 50, false},
    {50, rA, rM, kSpeakRight, {"Then we meet it first.", "Carefully, everyone."}, 60, false},
    {60, rA, rM, kSpeakLeft, {"Backs together, all of you.", "Here it comes!"}, 70, kKept},
    {90, rM, 0, kSpeakLeft, {"That one was angry.", "Did you see its eyes?"}, 100, false},
    {100, rM, rA, kSpeakRight, {"It was guarding something.", "Or someone."}, 110, false},
    {110, rM, rA, kSpeakLeft, {"Then we're getting close."}, kFinish, false},
};
// The length is also part of the declaration in templates.h, so adding a page means changing both.
const TalkPage kGhostOwn806[10] = {
    {0, rA, 0, kSpeakLeft, {"The middle hall. It's so quiet."}, 10, false},
    {10, rA, rM, kSpeakRight, {"Too quiet. If a ghost waits", "anywhere, it's here. Arden, above us."}, 20, false},
    {20, rA, rM, kSpeakLeft, {"It's waited longest, I think.", "Look how still it is."}, 30, false},
    {30, rA, rM, kSpeakRight, {"Waiting for what? Oh, Arden,", "do we have to?"}, 40, false},
    {40, rA, rM, kSpeakLeft, {"It's hurting. We can help it."}, 50, false},
    {50, rA, rM, kSpeakRight, {"Then we send it on. Gently,", "so it can finally sleep."}, 60, false},
    {60, rA, rM, kSpeakLeft, {"Stay close to me, Mirelle.", "Here it comes!"}, 70, kKept},
    {90, rM, 0, kSpeakLeft, {"It's gone quiet at last.", "No more waiting for it."}, 100, false},
    {100, rM, rA, kSpeakRight, {"So am I. The halls feel", "quieter already."}, 110, false},
    {110, rM, rA, kSpeakLeft, {"Once they're all at rest,", "I'm sleeping for a week.", "Two weeks."}, kFinish, false},
};
// clang-format on

namespace {

// clang-format off
constexpr TalkPage kSealPages[] = {
    {0, rA, 0, kSpeakLeft, {"Another blood seal, on the floor?"}, 1, false},
    {2, rA, 0, kSpeakLeft, {"Red lines and Court letters,", "like the one on the first fathom.", "Something sleeps behind it."}, 3, false},
    {10, rA, rO, kSpeakLeft, {"All right. Stand back, everyone."}, 11, false},
    {15, rA, 0, kSpeakLeft, {"It's over... whatever that was,", "it's gone now."}, 16, false},
    {16, rA, rM, kSpeakRight, {"That thing was far stronger than", "anything else on this fathom.", "I can still feel it in my teeth."}, 17, false},
    {17, rA, rM, kSpeakLeft, {"The Court sealed it for a reason.", "One fewer holds the great seal."}, 19, kKept},
    {19, rA, rM, kSpeakLeft, {"Look at the floor."}, 20, kKept},
    {20, rA, rM, kSpeakLeft, {"The seal's lines have faded.", "Its power has weakened,", "maybe for good."}, 21, false},
    {21, rA, rM, kSpeakRight, {"Good. One less nightmare under", "our feet. Let's get some air,", "or what passes for it down here."}, kFinish, false},
    {30, rA, rO, kSpeakLeft, {"No. We're not ready for whatever", "is behind that. Let's leave it."}, kFinish, false},
};
constexpr const char* kBreakAsk[2] = {"This seal holds something back.", "Shall we break it open?"};
// The key named in a label is only text; ReadChoice settles which key counts, so the two have to
// agree.
constexpr const char* kBreakYes = "Break it (Z)";
constexpr const char* kBreakNo = "Leave it (X)";
// Kept out of kSealPages because its end starts the fight, which the general page branch of Update
// doesn't do.
constexpr TalkPage kSealWhite = {12, rA, rM, kSpeakRight, {"Arden! The light... what is that?!"}, 13, kKept};
// clang-format on

constexpr GraphLoad kSealGraphs[] = {
    {.roster = 0}, {.roster = 1}, {.roster = 4}, {.path = "img/Event_EV117_Graph4.png"}};

}  // namespace

// The row is held by reference, so the SealRow passed in must outlive the event.
CSealBattleEvent::CSealBattleEvent(CEventList* list, const SealRow& r) : CEvent(list, r.id), row(r) {
    scene::LoadGraphs(*this, kSealGraphs, 4);
}

// Step 3: the question beside Oriel's page; the answer is read from the first frame.
int CSealBattleEvent::PromptStep() {
    scene::RiseTick(*this, 4);
    // The page names itself as next, since only the answer leaves step 3.
    const TalkPage ask = {3, rA, rO, kSpeakRight, {kBreakAsk[0], kBreakAsk[1]}, 3, false};
    scene::DrawTalkPage(*this, ask);
    scene::DrawChoice(tpl::System(*this), kTalkChoice, tick, kBreakYes, kBreakNo);
    const int answer = scene::ReadChoice(eventList->keyInput);
    // 0 means no answer yet and the step stays. 1 goes to 10, towards the fight; any other answer
    // goes to 30, the refusal page.
    if (answer != 0) scene::GoTo(*this, answer == 1 ? 10 : 30);
    return 0;
}

// One step runs per frame. The talk goes 0, 1, 2 to the question at 3; yes leads through 10, 11
// and 12 into the fight and then the pages from 15 to 21, no leads to 30. Steps needing more than
// a plain page have branches ahead of the table lookup.
int CSealBattleEvent::Update() {
    scene::DungeonBackdrop(*this);
    CSystem* system = tpl::System(*this);
    const int seal = graphs[kSealPicture];
    // The steps where the seal lies at rest. Step 1 draws it sliding in, step 12 is under full
    // white, and after the fight it is no longer drawn.
    if (step == 2 || step == 3 || step == 10 || step == 11 || step == 30) DrawGraphAt(260, 75, seal, 0);
    if (step == 1) {
        scene::RiseTick(*this, 10);
        // Slides in from the right: x is 660 at tick 0 and 260 at tick 10, exactly where the later
        // steps draw it, so it doesn't jump.
        DrawGraphAt(660 - 40 * tick, 75, seal, 0);
        scene::DrawTalkAtRest(*this, rA, 0, kSpeakLeft, kSealPages[0].lines, 1);
        // A decide before tick 10 is ignored, so the slide always finishes.
        if (tick == 10 && tpl::Decide(*this)) {
            scene::GoTo(*this, 2);
            tick = 4;  // the next page stands at rest at once
        }
    } else if (step == 3) {
        PromptStep();
    } else if (step == 11) {
        scene::RiseTick(*this, 60);
        // The veil's strength is tick times 5, so tick 51 gives 255, the full white that step 12
        // holds. The talk is drawn afterwards and stays readable over it.
        scene::OverlayFade(system, tick, 5);
        scene::DrawTalkAtRest(*this, rA, rO, kSpeakLeft, kSealPages[2].lines, 1);
        // Not tied to the tick: an early decide cuts the fade short and step 12 is fully white at
        // once.
        if (tpl::Decide(*this)) scene::GoTo(*this, 12);
    } else if (step == 12) {
        scene::OverlayFade(system, 1, 255);
        // The same Fight() is handed to FightStep below, so the start and the waits work from one
        // description.
        if (scene::TalkPageStep(*this, kSealWhite) == 1) scene::StartFight(*this, Fight());
    } else if (scene::FightStep(*this, Fight()) >= 0) {
        // the fight's waits
    } else if (const TalkPage* page = scene::FindPage(kSealPages, std::size(kSealPages), step)) {
        // A copy, because the table is constant and shared by every seal while the line count
        // differs per row.
        TalkPage shown = *page;
        const int lines = step == 16 ? row.page16Lines : step == 17 ? row.page17Lines : 4;
        for (int k = lines; k < 4; ++k) shown.lines[k] = nullptr;
        // Taken before TalkPageStep, which may change the step; the ending below needs to know
        // which page closed.
        const int at = step;
        // Two pages finish the event: 21, after the fight, marks the seal done, while 30, the
        // refusal, passes -1 and doesn't.
        if (scene::TalkPageStep(*this, shown) == 1 && shown.next == kFinish)
            return scene::EventEnd(*this, at == 21 ? EventState::done : -1, at == 21);
    }
    return scene::FloorFrameEnd(*this);
}
