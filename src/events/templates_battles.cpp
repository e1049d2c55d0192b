// Fixed battles that stand on a cell: sigil guardians, glowing butterflies, bloodstained seals,
// the ghosts of the eighth fathom and the wordless symbol battles.
#include <cstdio>
#include <iterator>

#include "events/event_scene.h"
#include "events/templates.h"
#include "events/templates_common.h"
#include "platform/platform.h"

// A battle scene told by its pages: which page starts the fight, where the fight's two waits
// stand, and which page ends the event.
struct BattleScript {
    const TalkPage* pages;
    std::size_t count;
    // When the page of this step is finished, the fight is handed off. The page is found by its
    // step number, not by its place in the table.
    int handOffPage;
    // The next three steps must have no page of their own before resumeStep, because RunScript
    // looks for a page first and reaches the waits only when it finds none.
    int waitStep;
    int afterStep;
    int resumeStep;
    // Finishing this page ends the event. Its table entry names itself as the next step, so the
    // script never points past its own end.
    int lastPage;
    const BattleTrack* track;
    bool partyLeave;
};

namespace {

// Graph slots: Arden, Mirelle and Oriel (the ghosts load Tess in Oriel's place and never show her).
constexpr int rA = 1;
constexpr int rM = 2;
constexpr int rO = 3;
// The fourth slot is filled only for the seal family, so only UpdateSeal may read it.
constexpr int kSealPicture = 4;

constexpr BattleTrack kMidBossA = {"bgm3/戦闘03.OGG", "bgm/戦闘03.OGG"};
constexpr BattleTrack kMidBossB = {"bgm3/戦闘04.OGG", "bgm/戦闘04.OGG"};
constexpr BattleTrack kHiddenBoss = {"bgm3/戦闘10.OGG", "bgm/戦闘10.OGG"};

// clang-format off
constexpr TalkPage kGuardianPages[] = {
    {0, rA, 0, kSpeakLeft, {"Careful. Something strong is waiting", "just ahead of us."}, 10, false},
    {10, rA, rO, kSpeakRight, {"That is a sigil guardian! It keeps", "one of the Court's seals. While it", "stands, the circles it binds stay dark."}, 20, false},
    {20, rM, rO, kSpeakLeft, {"Then it won't be standing long.", "Ready, everyone?"}, 30, kKept},
    {50, rM, 0, kSpeakLeft, {"Phew... that was a tough one.", "Is everybody still in one piece?"}, 60, false},
    {60, rM, rO, kSpeakRight, {"We are. And look, its sigil has", "cracked right through."}, 70, false},
    {70, rA, rO, kSpeakLeft, {"Does that mean the magic circles", "on that fathom will work now?"}, 80, false},
    {80, rA, rO, kSpeakRight, {"It should. The seal that bound them", "is broken. Let us go and see."}, 80, false},
};
// Page 20 hands off the fight, steps 30 and 40 are its two waits, and the talk resumes at page 50
// and runs to 80. These numbers have to match the gap in the page table between 20 and 50.
constexpr BattleScript kGuardian = {kGuardianPages, std::size(kGuardianPages), 20, 30, 40, 50, 80, &kMidBossA, true};

// The steps jump from 60 to 90 on purpose: 70 and 80 belong to the fight's waits.
constexpr TalkPage kButterflyPages[] = {
    {0, rM, 0, kSpeakLeft, {"Oh! Look at that light.", "Is that... a butterfly?"}, 10, false},
    {10, rM, rA, kSpeakRight, {"Down here? It's glowing like", "a lantern."}, 20, false},
    {20, rM, rA, kSpeakLeft, {"It's beautiful. I want to get", "a closer look."}, 30, false},
    {30, rM, rO, kSpeakRight, {"Wait! Those wings shed reef dust.", "One breath of it and you'll sleep", "for a day, if you wake at all."}, 40, false},
    {40, rM, rO, kSpeakLeft, {"So it's pretty and deadly.", "Typical. Everything down here", "is one or the other."}, 50, false},
    {50, rM, rA, kSpeakRight, {"It's coming this way.", "I don't think it's friendly."}, 60, false},
    {60, rO, rA, kSpeakLeft, {"Hold your breath and strike fast!", "Do not let it circle us!", "Here it comes!"}, 70, kKept},
    {90, rM, 0, kSpeakLeft, {"It's gone. Only a little dust", "left on the stones."}, 100, false},
    {100, rM, rA, kSpeakRight, {"Nobody breathe that in.", "Let's keep going."}, 110, false},
    {110, rO, rA, kSpeakLeft, {"I wonder how many of them", "live down here."}, 120, false},
    {120, rO, rM, kSpeakRight, {"Hopefully not many more.", "Hopefully none."}, 120, false},
};
constexpr BattleScript kButterfly = {kButterflyPages, std::size(kButterflyPages), 60, 70, 80, 90, 120, &kMidBossA, true};

// Only the talk before the fight is here. Steps 90, 100 and 110 have no entry, and AfterFightPage
// supplies them from the row.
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
constexpr BattleScript kGhost = {kGhostPages, std::size(kGhostPages), 60, 70, 80, 90, 110, &kMidBossA, false};

// clang-format off
constexpr TalkPage kSealPages[] = {
    {0, rA, 0, kSpeakLeft, {"What's this on the floor?"}, 1, false},
    {2, rA, 0, kSpeakLeft, {"A seal, drawn in something dark.", "It looks like old blood.", "Something is shut in behind it."}, 3, false},
    {10, rA, rO, kSpeakLeft, {"All right. Stand back, everyone."}, 11, false},
    {15, rA, 0, kSpeakLeft, {"It's over... whatever that was,", "it's gone now."}, 16, false},
    {16, rA, rM, kSpeakRight, {"That thing was far stronger than", "anything else on this fathom.", "Where did the Court find it?"}, 17, false},
    {17, rA, rM, kSpeakLeft, {"Somewhere I never want to go.", "Let's hope it was the last one."}, 19, kKept},
    {19, rA, rM, kSpeakLeft, {"Look at the floor."}, 20, kKept},
    {20, rA, rM, kSpeakLeft, {"The seal's lines have faded.", "Its power has weakened,", "maybe for good."}, 21, false},
    {21, rA, rM, kSpeakRight, {"Good. One less nightmare under", "our feet. Let's get some air,", "or what passes for it down here."}, 21, false},
    {30, rA, rO, kSpeakLeft, {"No. We're not ready for whatever", "is behind that. Let's leave it."}, 30, false},
};
constexpr const char* kBreakAsk[2] = {"This seal holds something back.", "Shall we break it open?"};
constexpr const char* kBreakYes = "Break it (Z)";
constexpr const char* kBreakNo = "Leave it (X)";
// This page stays out of kSealPages because step 12 also draws the overlay and starts the fight
// when the page ends, which the general page branch of UpdateSeal does not do.
constexpr TalkPage kSealWhite = {12, rA, rM, kSpeakRight, {"Arden! The light... what is that?!"}, 13, kKept};
// clang-format on

int Slot(int roster) {
    // Any roster index other than 0 or 1, including -1 for nobody, becomes slot 0, which the page
    // tables use for an empty side.
    return roster == 0 ? rA : roster == 1 ? rM : 0;
}

// Stops at the first id that is not done. An empty list would count as all done. The ids index the
// state table directly, so each must lie inside it.
bool AllDone(const std::int32_t* states, const int* ids, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        if (states[ids[k]] != EventState::done) return false;
    }
    return true;
}

}  // namespace

// The loading order fixes the slot numbers rA, rM, rO and kSealPicture. Moving one of these calls
// would put the wrong picture on every page that names the slot.
CBattleEvent::CBattleEvent(CEventList* list, const BattleRow& r) : CEvent(list), row(r) {
    AddStandGraph(0);
    AddStandGraph(1);
    AddStandGraph(row.family == BattleFamily::ghost ? 3 : 4);
    if (row.family == BattleFamily::seal) AddImage("img/Event_EV117_Graph4.png");
}

// Each family's handler returns nonzero only when the event has ended. That frame returns 1
// straight away and skips FloorFrameEnd; all other frames go through it.
int CBattleEvent::Update() {
    scene::DungeonBackdrop(*this);
    int done = 0;
    switch (row.family) {
        case BattleFamily::guardian:
            done = RunScript(kGuardian, GuardianPage());
            break;
        case BattleFamily::butterfly:
            done = RunScript(kButterfly, nullptr);
            break;
        case BattleFamily::ghost:
            done = RunScript(kGhost, AfterFightPage());
            break;
        case BattleFamily::seal:
            done = UpdateSeal();
            break;
        case BattleFamily::symbol:
            done = UpdateSymbol();
            break;
    }
    if (done != 0) return 1;
    return scene::FloorFrameEnd(*this);
}

// Guardians name the fathom whose circles they held on their page 70.
const TalkPage* CBattleEvent::GuardianPage() {
    // On every other step the null result makes RunScript fall back to the table's own page.
    if (step != 70) return nullptr;
    // The page stores only a pointer to this text, so the buffer is a member and outlives this
    // call. A circleFloor of 12 gives "on fathom 12 will work now?".
    std::snprintf(dynamicLine, sizeof dynamicLine, "on fathom %d will work now?", row.circleFloor);
    // Index 5 is the table's page for step 70. It is picked by position, so a page inserted before
    // it would shift the index and replace the wrong text.
    shownPage = kGuardianPages[5];
    shownPage.lines[1] = dynamicLine;
    return &shownPage;
}

// The ghosts differ only in their three pages after the fight.
const TalkPage* CBattleEvent::AfterFightPage() {
    // Only steps 90, 100 and 110 pass, which keeps the index below within 0 to 2. A row without
    // ghost pages shows none here.
    if (row.ghost == nullptr || step < 90 || step > 110 || step % 10 != 0) return nullptr;
    const ::GhostPage& g = row.ghost[(step - 90) / 10];
    // The page is built afresh each frame from the row: step 100 uses entry 1 and leads on to 110,
    // while 110 names itself because the event ends there.
    shownPage = {step,
                 Slot(g.leftRoster),
                 Slot(g.rightRoster),
                 g.side,
                 {g.lines[0], g.lines[1], g.lines[2], g.lines[3]},
                 step == 110 ? 110 : step + 10,
                 false};
    return &shownPage;
}

// Runs one frame of a scripted battle. A special page takes the place of the table's page for the
// same step; without either, the step is one of the two waits. It returns 1 only through Finish.
int CBattleEvent::RunScript(const BattleScript& s, const TalkPage* special) {
    const TalkPage* page = special != nullptr ? special : scene::FindPage(s.pages, s.count, step);
    // Taken before the page runs, so the two tests below go by the page shown this frame even if
    // the call has moved step on.
    const int at = step;
    if (page != nullptr) {
        // Zero means the page is still being read, so neither the hand-off nor the ending may
        // happen yet.
        if (scene::TalkPageStep(*this, *page) == 0) return 0;
        if (at == s.handOffPage) scene::BattleHandOff(*this, *s.track, row.battleId, s.waitStep);
        if (at == s.lastPage) return Finish(s.partyLeave);
    } else if (step == s.waitStep) {
        scene::BattleWait(*this, s.afterStep);
    } else if (step == s.afterStep) {
        scene::AfterBattleWait(*this, s.resumeStep);
    }
    return 0;
}

// The battle's own state is set through EventEnd before AllDone looks at the list. In the other
// order the last of the symbol battles would still count as open, and its win would not give the
// star.
int CBattleEvent::Finish(bool partyLeave) {
    scene::EventEnd(*this, row.id, EventState::done, partyLeave);
    if (row.family == BattleFamily::symbol &&
        AllDone(tpl::States(*this), kSymbolBattleIds, std::size(kSymbolBattleIds)))
        tpl::Party(*this)->stars[3] = 1;
    return 1;
}

// There is no talk here: step 0 hands off the fight on the first frame, 10 and 20 follow it, and
// step 20 ends the event once tick has risen to 40.
int CBattleEvent::UpdateSymbol() {
    if (step == 0) {
        scene::BattleHandOff(*this, kMidBossB, row.battleId, 10);
    } else if (step == 10) {
        scene::BattleWait(*this, 20);
    } else if (step == 20) {
        scene::RiseTick(*this, 40);
        if (tick == 40) return Finish(true);
    }
    return 0;
}

// The path is 0, 1, 2, 3 and then the choice. Yes leads through 10, 11 and 12 to the fight, its
// waits 13 and 14, and the talk from 15 to 21; no leads to 30 and out.
int CBattleEvent::UpdateSeal() {
    CSystem* system = tpl::System(*this);
    const int seal = graphs[kSealPicture];
    // Step 1 is left out because it draws the seal itself while it slides in. From step 12 on the
    // seal is no longer drawn.
    const bool sealShown = step == 2 || step == 3 || step == 10 || step == 11 || step == 30;
    if (sealShown) DrawGraphAt(260, 75, seal, 0);
    const int at = step;
    if (step == 1) {
        scene::RiseTick(*this, 10);
        // The seal slides in from the right: x is 620 at tick 1 and 260 at tick 10, exactly where
        // the resting draw above puts it, so it does not jump at step 2.
        DrawGraphAt(660 - 40 * tick, 75, seal, 0);
        scene::DrawTalkAtRest(*this, rA, 0, kSpeakLeft, kSealPages[0].lines, 1);
        if (tick == 10 && tpl::Decide(*this)) {
            scene::GoTo(*this, 2);
            tick = 4;  // the next page stands at rest at once
        }
    } else if (step == 3) {
        scene::RiseTick(*this, 4);
        // The page names its own step as next, so the question stays up until ReadChoice gives an
        // answer.
        const TalkPage ask = {3, rA, rO, kSpeakRight, {kBreakAsk[0], kBreakAsk[1]}, 3, false};
        scene::DrawTalkPage(*this, ask);
        scene::DrawChoice(system, kTalkChoice, tick, kBreakYes, kBreakNo);
        if (const int answer = scene::ReadChoice(eventList->keyInput); answer != 0)
            scene::GoTo(*this, answer == 1 ? 10 : 30);
    } else if (step == 11) {
        scene::RiseTick(*this, 60);
        scene::OverlayFade(system, tick, 5);
        scene::DrawTalkAtRest(*this, rA, rO, kSpeakLeft, kSealPages[2].lines, 1);
        // The key is not tied to tick here, so the player may go on before the overlay has
        // finished rising.
        if (tpl::Decide(*this)) scene::GoTo(*this, 12);
    } else if (step == 12) {
        // Fixed values replace tick, so the overlay stays the same while the page below uses tick
        // for itself.
        scene::OverlayFade(system, 1, 255);
        if (scene::TalkPageStep(*this, kSealWhite) == 1)
            scene::BattleHandOff(*this, kHiddenBoss, row.battleId, 13);
    } else if (step == 13) {
        scene::BattleWait(*this, 14);
    } else if (step == 14) {
        scene::AfterBattleWait(*this, 15);
    } else if (const TalkPage* page = scene::FindPage(kSealPages, std::size(kSealPages), step)) {
        // The table is constant, so the row's line limits are applied to a copy.
        TalkPage shown = *page;
        const int lines = step == 16 ? row.page16Lines : step == 17 ? row.page17Lines : 4;
        for (int k = lines; k < 4; ++k) shown.lines[k] = nullptr;
        if (scene::TalkPageStep(*this, shown) == 1) {
            if (at == 21) return Finish(true);
            // Declining passes no id and no state, so unlike the ending at step 21 it does not
            // mark the seal as done.
            if (at == 30) return scene::EventEnd(*this, -1, -1, false);
        }
    }
    return 0;
}
