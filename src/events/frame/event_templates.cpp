/*
 * Plays the recurring floor events as small state machines: Update draws the dungeon first, then
 * acts on the inherited step and tick until the event ends. The scene helpers do the drawing,
 * timing and moving between steps, while the classes here choose what follows a decide press or an
 * answer. Progress goes into the event list's shared eventState table, which other rows consult
 * through their guards and needs. Rows are held by reference, so a row must outlive the event that
 * plays it.
 */
#include "events/frame/event_templates.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/key_input.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "party/equip.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

// A missing list or key input counts as not pressed, so a step that waits for the decide button
// just keeps waiting.
bool Decided(const CEvent& ev) {
    const CKeyInput* keys = ev.eventList != nullptr ? ev.eventList->keyInput : nullptr;
    return keys != nullptr && keys->IsPressed(kButtonDecide) != 0;
}

CSystem* SystemOf(const CEvent& ev) {
    return ev.eventList != nullptr ? ev.eventList->system : nullptr;
}

// --- Chest texts --------------------------------------------------------------------------------
constexpr TalkPage kChestSpotted = {0, 1, 0, kSpeakLeft, {"Hold on. What's that over there?"}, 1, false};
// The first number of a page is its step and the one after the lines is the step that follows: 2
// leads to 3, 3 to the choice at 4. The answer then jumps to 10, which leads to the fade at 11, or
// to 20, which ends the event.
constexpr TalkPage kChestNamed = {
    2, 1, 2, kSpeakRight, {"A chest! Somebody left it", "down here long ago."}, 3, false};
constexpr TalkPage kChestAsk = {3, 1, 2, kSpeakLeft, {"Shall we open it?"}, 4, false};
constexpr TalkPage kChestOpen = {10, 1, 2, kSpeakLeft, {"Right. Let's see what's inside..."}, 11, false};
constexpr TalkPage kChestLeave = {20, 1, 2, kSpeakLeft, {"Let's leave it be for now."}, kFinish, false};
constexpr const char* kChestYes = "Open (Z)";
constexpr const char* kChestNo = "Leave it (X)";

// --- Stairs texts -------------------------------------------------------------------------------
constexpr const char* kStairsDownQuestion = "Go down to the next fathom?";
constexpr const char* kStairsUpQuestion = "Climb back up a fathom?";
constexpr const char* kStairsYes = "Yes (Z)";
constexpr const char* kStairsNo = "No (X)";

// --- Relay texts --------------------------------------------------------------------------------
constexpr const char* kRelayLines[4] = {
    "You set a relay line at this point.",
    "",
    "From now on the Well Gate can send",
    "you straight down to this place.",
};

// Steps of the families.
constexpr int kChestStepSlide = 1;
constexpr int kChestStepChoice = 4;
constexpr int kChestStepChoiceAtRest = 5;
constexpr int kChestStepFade = 11;
// The silent move begins at step 0, while the sealed ones begin at 10 because step 0 is taken by
// the frame that decides between move and pages.
constexpr OverlayMove kSilentMove = {.fadeStep = 0, .moveStep = 10, .backStep = 20};
constexpr OverlayMove kSealedMove = {.fadeStep = 10, .moveStep = 20, .backStep = 30};
// Must keep the same fadeStep as kSealedMove: SealedStart returns that one's step for both forms.
constexpr OverlayMove kSealedMoveUnseen = {.fadeStep = 10, .moveStep = 20, .backStep = 30, .observe = false};
// Divides the sealed warp's steps: below 100 they belong to the move, from 100 on to the pages.
constexpr int kSealedFirstPage = 100;

// The first step of a sealed warp: the move when its guards are done (and its member has joined),
// else its first sealed page.
int SealedStart(const CEventList& list, const WarpRow& row) {
    // A row without a member passes, but a missing party or a number outside the roster counts as
    // not joined.
    const bool memberIn = row.member < 0 || (list.party != nullptr && row.member < kRosterSize &&
                                             list.party->joined[row.member] == 1);
    // Asked before the guards, so the missing member's page wins even when the guards are
    // unfinished too. Its step must be 100 or more, or Update would take it for a step of the
    // move.
    if (!memberIn && row.withoutMember >= 0) return row.withoutMember;
    return memberIn && scene::AllDone(list, row.guards) ? kSealedMove.fadeStep : kSealedFirstPage;
}

}  // namespace

// --- Chests -------------------------------------------------------------------------------------

CChestEvent::CChestEvent(CEventList* list, const ChestRow& chest) : CEvent(list, chest.id), row(chest) {
    // DrawChest takes the chest picture from graphs[3], so the two stand graphs have to be loaded
    // before it.
    AddStandGraph(0);
    AddStandGraph(1);
    AddImage("img/Event_TresureBox.png");
    lastGraph = 4;  // slot 4 stays empty
}

void CChestEvent::DrawChest(int x, int alpha) const {
    // Blending is switched on just for a translucent chest and reset right after, so what is drawn
    // next is not faded with it.
    if (alpha < 255) SetBlendMode(kBlendAlpha, alpha);
    DrawGraphAt(x, row.chestY, graphs[3], 1);
    if (alpha < 255) SetBlendMode(kBlendNone, 0);
}

void CChestEvent::Reward() {
    CParty* party = eventList->party;
    // Item 0 is a valid item, so the test is for a negative number; the skill points are paid only
    // when the row names no item.
    if (row.item >= 0) {
        scene::GiveItem(party, row.item);
    } else {
        scene::GiveSkillPoints(party, row.skillPoints);
    }
}

int CChestEvent::Update() {
    scene::DungeonBackdrop(*this);
    CSystem* system = SystemOf(*this);
    if (step == 0) {
        scene::TalkPageStep(*this, kChestSpotted);
    } else if (step == kChestStepSlide) {
        scene::RiseTick(*this, 10);
        // The chest slides in from the right by 40 a tick: x is 580 at tick 1 and reaches its
        // resting 220 at tick 10. The decide press below counts only from then on.
        DrawChest(620 - 40 * tick, 255);
        scene::DrawTalkAtRest(*this, 1, 0, kSpeakLeft, kChestSpotted.lines, 1);
        if (tick == 10 && Decided(*this)) scene::GoTo(*this, 2);
    } else if (step == kChestStepChoice || step == kChestStepChoiceAtRest) {
        DrawChest(220, 255);
        scene::DrawTalkAtRest(*this, 1, 2, kSpeakLeft, kChestAsk.lines, 1);
        const int answer = scene::ChoiceStep(*this, kChestChoice, kChestYes, kChestNo, false);
        // While the choice is still opening its answer is ignored. The step changes to the resting
        // one once the tick reaches the cap, and from there an answer is taken.
        if (step == kChestStepChoice && tick == kChestChoice.cap)
            scene::GoTo(*this, kChestStepChoiceAtRest, kKept);
        if (step == kChestStepChoiceAtRest && answer != 0) {
            // Answer 1 goes to the opening page at 10, any other answer to the leaving page at 20.
            // The tick is set after GoTo so that the step change cannot overwrite it.
            scene::GoTo(*this, answer == 1 ? 10 : 20);
            tick = 4;  // the next page stands at rest from its first frame
        }
    } else if (step == kChestStepFade) {
        scene::RiseTick(*this, 10);
        // The picture loses 26 of its alpha a tick: 229 at tick 1, 21 at tick 9 and past zero at
        // tick 10, when the decide press is first accepted.
        DrawChest(220, 255 - 26 * tick);
        scene::DrawTalkAtRest(*this, 1, 2, kSpeakLeft, kChestOpen.lines, 1);
        char line[96];
        // The row's own notice wins over wording made from the reward. It is printed through "%s",
        // so a percent sign in it stays plain text, and snprintf cuts it at 95 characters.
        if (row.notice != nullptr) {
            std::snprintf(line, sizeof line, "%s", row.notice);
        } else if (row.item >= 0) {
            const CEquip* items = eventList->party != nullptr ? eventList->party->catalogue : nullptr;
            // The name falls back to "an item" when there is no catalogue, the number lies past
            // its end or the entry has no name.
            const char* name =
                items != nullptr && row.item < kItemCount ? items->itemName[row.item] : nullptr;
            std::snprintf(line, sizeof line, "Found: %s", name != nullptr ? name : "an item");
        } else {
            std::snprintf(line, sizeof line, "Found %d skill points!", row.skillPoints);
        }
        scene::BannerBox(system, kBannerQuestion, line);
        // The reward is handed out on the same frame that marks the chest done, so it cannot be
        // collected twice.
        if (tick == 10 && Decided(*this)) {
            Reward();
            return scene::EventEnd(*this, EventState::done, false);
        }
    } else {
        const TalkPage& page = step == 2    ? kChestNamed
                               : step == 3  ? kChestAsk
                               : step == 10 ? kChestOpen
                                            : kChestLeave;
        DrawChest(220, 255);
        // Of these four pages only the leaving one has kFinish as its next step. The event then
        // ends with -1 instead of a state, so a chest left alone is not marked done.
        if (scene::TalkPageStep(*this, page) == 1 && page.next == kFinish)
            return scene::EventEnd(*this, -1, false);
    }
    return scene::FloorFrameEnd(*this);
}

// --- Stairs -------------------------------------------------------------------------------------

CStairsEvent::CStairsEvent(CEventList* list, const StairsRow& stairs)
    : CEvent(list, stairs.id), row(stairs) {}

bool CStairsEvent::Down() const {
    // The hundreds of an id are the floor it stands on: id 1204 is on floor 12, so a destination
    // on floor 13 leads down and one on floor 11 leads up.
    return scene::Destination(id).floor > id / 100;
}

int CStairsEvent::Update() {
    scene::DungeonBackdrop(*this);
    CSystem* system = SystemOf(*this);
    // Down depends on the id alone and not on the current floor, so its result stays the same
    // after the party has moved.
    const char* question = Down() ? kStairsDownQuestion : kStairsUpQuestion;
    if (step == 0) {
        scene::BannerBox(system, kBannerQuestion, question);
        const int answer = scene::ChoiceStep(*this, kStairsChoice, kStairsYes, kStairsNo, true);
        if (answer == 2) return scene::EventEnd(*this, -1, false);
        if (answer == 1) {
            // The fade starts with the yes, and step 1 then gives it 36 ticks before the floor is
            // exchanged.
            if (system != nullptr) system->fadeMode = kFadeOut;
            scene::GoTo(*this, 1);
        }
    } else if (step == 1) {
        ++tick;
        // The question and its fully opened choice stay on screen while the fade covers them; no
        // answer is read any more.
        scene::BannerBox(system, kBannerQuestion, question);
        scene::DrawChoice(system, kStairsChoice, kStairsChoice.cap, kStairsYes, kStairsNo);
        if (tick == 36) {
            // The screen is covered: the floor changes under it.
            const scene::EventCell to = scene::Destination(id);
            scene::ChangeFloor(*eventList, {.floor = to.floor,
                                            .x = to.x,
                                            .y = to.y,
                                            .searchArrival = Down(),
                                            .raiseDeepestTo = row.raiseDeepestTo});
            scene::GoTo(*this, 2, kKept);
        }
    } else {
        // The tick was kept at 36 by the floor change and now runs back down, so the new floor is
        // shown for a while before control returns at 0.
        scene::FallTick(*this);
        if (tick == 0) return scene::EventEnd(*this, -1, false);
    }
    return scene::FloorFrameEnd(*this);
}

// --- Relay points -------------------------------------------------------------------------------

CRelayEvent::CRelayEvent(CEventList* list, const RelayRow& relay) : CEvent(list, relay.id), row(relay) {}

int CRelayEvent::Update() {
    scene::DungeonBackdrop(*this);
    if (step == 0) {
        // The pulse runs for 24 ticks before the notice box takes over.
        scene::RiseTick(*this, 24);
        if (tick == 24) scene::GoTo(*this, 1);
    } else if (scene::NoticeBoxStep(*this, kRelayLines, 4, false) == 1) {
        // The relay is unlocked only after the notice has been dismissed. UnlockRelay receives
        // both the point's id and its marker, and the event itself ends without passing a state.
        scene::UnlockRelay(*eventList, row.id, row.marker);
        return scene::EventEnd(*this, -1, false);
    }
    return scene::FloorFrameEnd(*this, [](CEvent& ev) {
        if (ev.step == 0) scene::RelayPulse(SystemOf(ev), ev.tick);
    });
}

CRelayMarkerEvent::CRelayMarkerEvent(CEventList* list, int markerId) : CEvent(list, markerId) {}

int CRelayMarkerEvent::Update() {
    // A marker has nothing to play: it ends on its first frame and passes no state.
    scene::DungeonBackdrop(*this);
    return scene::EventEnd(*this, -1, false);
}

// --- Warps --------------------------------------------------------------------------------------

CWarpEvent::CWarpEvent(CEventList* list, const WarpRow& warp) : CEvent(list, warp.id), row(warp) {
    if (row.sealed != nullptr) scene::LoadGraphs(*this, row.sealed->graphs, 0);
}

const OverlayMove& CWarpEvent::Move() const {
    // Without guards the silent move is used whatever observeArrival says.
    if (row.guards.empty()) return kSilentMove;
    return row.observeArrival ? kSealedMove : kSealedMoveUnseen;
}

int CWarpEvent::Update() {
    scene::DungeonBackdrop(*this);
    // The guards alone make a warp sealed. A row that names a member but has no guards never
    // reaches SealedStart, so its member is not asked for.
    const bool sealedForm = !row.guards.empty();
    if (sealedForm && step == 0) {
        scene::GoTo(*this, SealedStart(*eventList, row));
    } else if (step < kSealedFirstPage) {
        // Read before OverlayMoveStep, which may change the step: the id is then still armed on
        // the frame that leaves the fade step.
        const bool rising = step == Move().fadeStep;
        const scene::EventCell to = scene::Destination(id);
        if (scene::OverlayMoveStep(*this, Move(), to.x, to.y) == 1) return scene::EventEnd(*this, -1, false);
        if (rising && row.arms >= 0 && row.arms < kEventCount)
            eventList->eventState[row.arms] = EventState::armed;
    } else if (row.sealed != nullptr) {
        const TalkPage* page = scene::FindPage(row.sealed->pages.data(), row.sealed->pages.size(), step);
        // A step with no page ends the event instead of leaving the party stuck in it.
        if (page == nullptr) return scene::EventEnd(*this, -1, false);
        if (scene::TalkPageStep(*this, *page) == 1 && page->next == kFinish)
            return scene::EventEnd(*this, -1, false);
    } else {
        // A warp that is still sealed but has no pages to show ends here without moving the party.
        return scene::EventEnd(*this, -1, false);
    }
    return scene::FloorFrameEnd(*this, [](CEvent& ev) {
        // Only the move's own steps draw the veil: never the sealed form's deciding frame or pages.
        scene::DrawMoveVeil(ev, static_cast<CWarpEvent&>(ev).Move());
    });
}

// --- Slides -------------------------------------------------------------------------------------

CSlideEvent::CSlideEvent(CEventList* list, const SlideRow& slide) : CEvent(list, slide.id), row(slide) {}

int CSlideEvent::Update() {
    scene::DungeonBackdrop(*this);
    // The way is read as the party moves: a turn pressed on the frame the tile fired still counts.
    const CDungeon* dungeon = eventList->dungeon;
    int x = dungeon != nullptr ? dungeon->x : 0;
    int y = dungeon != nullptr ? dungeon->y : 0;
    // The target is the cell ahead of the party, worked out again on each frame. Without a dungeon
    // it stays at 0, 0.
    if (dungeon != nullptr) StepOn(dungeon->facing, x, y);
    if (scene::OverlayMoveStep(*this, kSilentMove, x, y) == 1) return scene::EventEnd(*this, -1, false);
    return scene::FloorFrameEnd(*this, [](CEvent& ev) { scene::DrawMoveVeil(ev, kSilentMove); });
}

// --- Fixed battles ------------------------------------------------------------------------------

CBattleEvent::CBattleEvent(CEventList* list, const BattleRow& battle) : CEvent(list, battle.id), row(battle) {
    if (row.scene != nullptr) scene::LoadGraphs(*this, row.scene->graphs, 0);
}

const TalkPage* CBattleEvent::PageOf(int s) const {
    // Overrides are searched first, so one with the same step hides the scene's page. One with a
    // step the scene lacks adds a page.
    for (const TalkPage& page : row.pageOverrides) {
        if (page.step == s) return &page;
    }
    return scene::FindPage(row.scene->pages.data(), row.scene->pages.size(), s);
}

int CBattleEvent::Finish() {
    // Own state, the party-leave check, then the star once every battle it needs is won.
    eventList->eventState[id] = EventState::done;
    // The battle's own state was set to done just above, because starNeeds and armNeeds may list
    // this very id and would otherwise fail here.
    if (row.star >= 0 && row.star < 6 && eventList->party != nullptr &&
        scene::AllDone(*eventList, row.starNeeds))
        eventList->party->stars[row.star] = 1;
    if (row.armsWhenDone >= 0 && row.armsWhenDone < kEventCount && scene::AllDone(*eventList, row.armNeeds))
        eventList->eventState[row.armsWhenDone] = EventState::armed;
    return scene::EventEnd(*this, EventState::done, row.partyLeave);
}

SceneFight CBattleEvent::Fight() const {
    // The scene is read on each frame without a check, so a battle row has to carry one.
    const BattleScene& sc = *row.scene;
    return {.handOffStep = sc.handOffStep,
            .battleId = row.battleId,
            .role = row.role,
            .waitStep = sc.waitStep,
            .afterStep = sc.afterStep,
            .resumeStep = sc.resumeStep};
}

int CBattleEvent::Update() {
    scene::DungeonBackdrop(*this);
    const SceneFight fight = Fight();
    // The fight has the first say: a negative result means this step is none of its waits and the
    // pages may have the frame. A result of 1 ends the event here only when the scene has no step
    // to resume at.
    if (const int waited = scene::FightStep(*this, fight); waited >= 0) {
        if (waited == 1 && fight.resumeStep == kFinish) return Finish();
    } else if (const TalkPage* page = PageOf(step)) {
        if (scene::TalkPageStep(*this, *page) == 1) {
            // The page's own step is passed because TalkPageStep may already have moved the event
            // on to the next one.
            scene::FightOnDecide(*this, fight, page->step);
            if (page->next == kFinish) return Finish();
        }
    } else if (step == fight.handOffStep) {
        // A battle without words starts on the event's first frame.
        scene::StartFight(*this, fight);
    } else {
        // A step that is neither a wait, a page nor the hand-off ends the event without marking
        // the battle done.
        return scene::EventEnd(*this, -1, false);
    }
    return scene::FloorFrameEnd(*this);
}

// --- Arrivals -----------------------------------------------------------------------------------

CArrivalEvent::CArrivalEvent(CEventList* list, const ArrivalRow& arrival)
    : CEvent(list, arrival.id), row(arrival) {
    scene::LoadGraphs(*this, row.graphs, row.lastGraph);
}

int CArrivalEvent::Finish() {
    eventList->eventState[id] = EventState::done;
    // Clearing comes before all arming, so an id in both runs ends up armed. Both ends are clipped
    // to the table, and the default run of 0 to -1 does nothing.
    for (int k = std::max(row.clearRun.first, 0); k <= row.clearRun.last && k < kEventCount; ++k)
        eventList->eventState[k] = EventState::off;
    for (const IdSpan& run : row.armRuns) {
        for (int k = std::max(run.first, 0); k <= run.last && k < kEventCount; ++k)
            eventList->eventState[k] = EventState::armed;
    }
    CParty* party = eventList->party;
    // A missing party or a number outside the roster counts as not joined, and the extra id then
    // keeps its state.
    const bool memberIn = row.armIfJoined >= 0 && row.armIfJoined < kRosterSize && party != nullptr &&
                          party->joined[row.armIfJoined] == 1;
    if (memberIn && row.armIfJoinedId >= 0 && row.armIfJoinedId < kEventCount)
        eventList->eventState[row.armIfJoinedId] = EventState::armed;
    // The arrival gives control back to the dungeon itself instead of going through EventEnd.
    eventList->running = 0;
    if (eventList->dungeon != nullptr) eventList->dungeon->active = 1;
    scene::RaiseDeepestFloor(party, id / 100);
    if (row.clearStars && party != nullptr) std::fill(std::begin(party->stars), std::end(party->stars), 0);
    // Runs after the clearing, so ids that clearRun has just set off can be armed here. The row's
    // onFinish comes last and sees all the states written above.
    scene::ArmIds(*eventList, row.armIfOff);
    if (row.onFinish != nullptr) row.onFinish(*eventList);
    return 1;
}

int CArrivalEvent::Update() {
    if (step == 0) {
        scene::DungeonBackdrop(*this, [](CEvent& ev) {
            const auto& arrival = static_cast<CArrivalEvent&>(ev);
            scene::DrawAreaBanner(ev, arrival.row.cardA, arrival.row.cardB);
        });
        scene::AreaBannerStep(*this, row.firstPage);
    } else {
        scene::DungeonBackdrop(*this);
        const TalkPage* page = scene::FindPage(row.pages.data(), row.pages.size(), step);
        // A step without a page still goes through Finish, so an arrival with no pages is marked
        // done and arms its ids once the title cards are over.
        if (page == nullptr) return Finish();
        if (scene::TalkPageStep(*this, *page) == 1) {
            // The gate is asked only after the decide on its own page. A shut gate leads to the
            // same Finish as the last page, so the arrival is done either way and just the
            // remaining pages are skipped.
            const bool gateShut = page->step == row.gateStep && row.gate.kind != SceneTestKind::none &&
                                  !scene::TestHolds(*eventList, row.gate);
            if (page->next == kFinish || gateShut) return Finish();
        }
    }
    // These scenes never ask for a fade; the footer ends their frame.
    scene::StatusFooter(*this, true);
    return 0;
}

void StepOn(int facing, int& x, int& y) {
    // Two half turns cancel out: facing 1 is passed on as 3, which StepBack turns into 1 again for
    // StepAlong.
    StepBack((facing + 2) % 4, x, y);
}

void StepBack(int facing, int& x, int& y) {
    // A facing outside west to north leaves the cell unchanged.
    if (facing >= Direction::west && facing <= Direction::north) StepAlong((facing + 2) % 4, x, y);
}
