/*
 * Plays a scene row frame by frame. Update draws the backdrop, PlayStep gives the current step to
 * the first handler that claims it, and FrameEnd puts the footer, flashes and veils on top, on the
 * last frame too. Handlers move the scene by changing `step`, so what FrameEnd draws already
 * belongs to the new step. Flashes, holds and overlays talk through slots of CSystem::work:
 * PageStep sets them, HoldStep moves them, the drawing helpers read them, and the finishing
 * methods clear them before the end states are written.
 */
#include "events/frame/story_scenes.h"

#include <algorithm>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "events/frame/templates_common.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

constexpr int kPauseLength = 60;
constexpr int kCountdownStart = 40;
// Both are slots in CSystem::work, not fields of the scene, so their values do not go away with
// it.
constexpr int kFadingCounter = kWorkSceneFade;
constexpr int kCountdownCounter = kWorkSecondFade;

// The first row whose field holds this step, or nullptr.
template <class Row>
const Row* RowOn(std::span<const Row> rows, int Row::*field, int step) {
    for (const Row& r : rows) {
        if (r.*field == step) return &r;
    }
    return nullptr;
}

// A question is asked on its step and read ten steps on.
const StoryPrompt* PromptOn(std::span<const StoryPrompt> rows, int step) {
    // A question on step 20 is found on 20 and on 30. The first match wins, so steps ten apart
    // must not both open a question.
    for (const StoryPrompt& p : rows) {
        if (p.step == step || p.step + 10 == step) return &p;
    }
    return nullptr;
}

bool ValidCounter(int counter) {
    return counter >= 0 && counter < kSystemWorkSize;
}

bool IsMoveStep(const StoryMove* m, int s) {
    return m != nullptr && (s == m->move.fadeStep || s == m->move.moveStep || s == m->move.backStep);
}

const TalkPage* PageOf(const StoryRow& row, int step) {
    // The row's own pages come first, so one of them replaces a shared page with the same step.
    const TalkPage* page = scene::FindPage(row.pages.data(), row.pages.size(), step);
    return page != nullptr ? page : scene::FindPage(row.sharedPages.data(), row.sharedPages.size(), step);
}

// The countdown flash is a page held while its count falls to 0.
StoryHold CountdownHold(const StoryFlash& flash) {
    // PageStep sets the count to 40 on the decide of `from`, and HoldStep takes one off a frame,
    // so the page stands for 40 frames before `next`.
    return {.step = flash.step,
            .pageStep = flash.from,
            .counter = kCountdownCounter,
            .target = 0,
            .next = flash.next};
}

void DrawFlash(CEvent& ev, const StoryRow& row) {
    CSystem* system = tpl::System(ev);
    if (system == nullptr) return;
    if (IsMoveStep(row.move, ev.step)) scene::DrawMoveVeil(ev, row.move->move);
    const StoryFlash& flash = row.flash;
    if (flash.kind == FlashKind::fading && ev.step == flash.step) {
        // The count goes up here, in the drawing, so it needs one call a frame and a start at 0:
        // 255 - 5 * counter is then 250 on the first frame and 0 on the 51st.
        int& counter = system->work[kFadingCounter];
        ++counter;
        scene::OverlayFade(system, 1, 255 - 5 * counter, 1);
    } else if (flash.kind == FlashKind::countdown && system->work[kCountdownCounter] > 0) {
        // The condition looks at the count and not at the step, so the flash already shows on the
        // frame of the decide, when PageStep has just set 40.
        scene::OverlayFade(system, system->work[kCountdownCounter], 6, 0);
    }
}

void DrawVeil(CEvent& ev, const StoryOverlay& overlay) {
    CSystem* system = tpl::System(ev);
    if (overlay.veil == StoryVeil::none || system == nullptr || !ValidCounter(overlay.counter)) return;
    // With the default factor of 6, a count of 40 gives a strength of 240.
    const int strength = overlay.factor * system->work[overlay.counter];
    if (overlay.veil == StoryVeil::white) {
        scene::OverlayFade(system, strength, 1);
    } else {
        story::DrawBlackVeil(system, strength);
    }
}

}  // namespace

CStoryEvent::CStoryEvent(CEventList* list, const StoryRow& story) : CEvent(list, story.id), row(story) {
    scene::LoadGraphs(*this, row.graphs, row.lastGraph);
}

CStoryEvent::Own CStoryEvent::OwnStep() {
    // Without a hook the step counts as not its own. From a hook, a negative value means the same,
    // 1 means the scene ended, and any other value means the step was played.
    const int own = row.ownStep != nullptr ? row.ownStep(*this) : -1;
    if (own < 0) return Own::none;
    return own == 1 ? Own::ended : Own::ran;
}

void CStoryEvent::AfterFooter() {
    if (row.overFrame != nullptr) row.overFrame(*this);
}

void CStoryEvent::Left(int from) {
    if (row.onDecide != nullptr) row.onDecide(*this, from);
}

const TalkPage* CStoryEvent::PageAt(int pageStep) const {
    return PageOf(row, pageStep);
}

void CStoryEvent::DrawPageAtRest(int pageStep) {
    if (const TalkPage* page = PageAt(pageStep))
        scene::DrawTalkAtRest(*this, page->left, page->right, page->side, page->lines, 4);
}

CSystem* CStoryEvent::System() const {
    return tpl::System(*this);
}

bool CStoryEvent::DecidePressed() const {
    return tpl::Decide(*this);
}

bool CStoryEvent::Asks() const {
    return row.test.kind != SceneTestKind::none;
}

bool CStoryEvent::IsPause(int s) const {
    return std::find(row.pauseSteps.begin(), row.pauseSteps.end(), s) != row.pauseSteps.end();
}

void CStoryEvent::SetCounter(int counter, int value) {
    CSystem* system = tpl::System(*this);
    if (system != nullptr && ValidCounter(counter)) system->work[counter] = value;
}

// The slots are shared, so a value left behind would reach the next scene that reads them. Only
// slots named by the flash, the holds or the overlay are cleared; one named in counterSets alone
// keeps its value.
void CStoryEvent::ResetCounters() {
    if (row.flash.kind == FlashKind::fading) SetCounter(kFadingCounter, 0);
    if (row.flash.kind == FlashKind::countdown) SetCounter(kCountdownCounter, 0);
    for (const StoryHold& h : row.holds) SetCounter(h.counter, 0);
    if (row.overlay.veil != StoryVeil::none) SetCounter(row.overlay.counter, 0);
}

// An end row replaces the usual ending altogether: armsOnDone, arms and armNeeds take effect only
// through Finish(true).
int CStoryEvent::FinishAt(int atStep) {
    if (const StoryEnd* end = RowOn(row.ends, &StoryEnd::step, atStep)) return FinishBy(*end);
    return Finish(true);
}

int CStoryEvent::FinishBy(const StoryEnd& end) {
    // Cleared before the hook runs, so a counter that onEnd sets is not wiped here.
    ResetCounters();
    if (row.onEnd != nullptr) row.onEnd(*this);
    // The own mark first, then the other states in the order listed.
    scene::WriteEnd(*this, {.ownState = end.ownState, .writes = end.writes, .armAll = end.armAll});
    if (end.searchCell && eventList != nullptr && eventList->dungeon != nullptr)
        eventList->dungeon->eventChecked = 0;
    // WriteEnd has already dealt with the own state, so EventEnd gets -1.
    return scene::EventEnd(*this, -1, end.partyLeave, row.captionX);
}

int CStoryEvent::Finish(bool done) {
    ResetCounters();
    if (row.onEnd != nullptr) row.onEnd(*this);
    if (!done) return scene::EventEnd(*this, -1, false, row.captionX);
    // Written before the armNeeds check, because that list may include this scene's own id;
    // written later, the check would still see it as not done.
    eventList->eventState[id] = EventState::done;
    scene::SetStates(*eventList, row.armsOnDone, EventState::armed);
    if (scene::AllDone(*eventList, row.armNeeds)) {
        // SetStates arms even an id that is already done, while ArmIds touches only those still
        // off.
        if (row.armsWhatever) {
            scene::SetStates(*eventList, row.arms, EventState::armed);
        } else {
            scene::ArmIds(*eventList, row.arms);
        }
    }
    return scene::EventEnd(*this, EventState::done, row.partyLeave, row.captionX);
}

int CStoryEvent::PageStep(const TalkPage& page) {
    if (scene::TalkPageStep(*this, page, row.lineGap) == 0) return 0;
    // `step` already holds the next step here, so page.step names the page just left. The counter
    // sets follow the hook and overwrite a slot it wrote.
    Left(page.step);
    for (const StoryCounterSet& s : row.counterSets) {
        if (s.pageStep == page.step) SetCounter(s.counter, s.value);
    }
    if (row.flash.kind == FlashKind::countdown && page.step == row.flash.from)
        SetCounter(kCountdownCounter, kCountdownStart);
    for (const SceneFight& fight : row.battles) scene::FightOnDecide(*this, fight, page.step);
    if (page.next == kFinish) return FinishAt(page.step);
    // This way out skips the end rows and leaves the own state as it was.
    if (page.next == kFinishStay) return Finish(false);
    return 0;
}

bool CStoryEvent::FightStep() {
    for (const SceneFight& fight : row.battles) {
        if (scene::FightStep(*this, fight) >= 0) return true;
    }
    return false;
}

void CStoryEvent::ExitStep(const StoryExit& exit) {
    if (scene::ExitPageStep(*this, exit.left, exit.right, exit.lines, exit.cap, exit.dx) == 0) return;
    // GoTo comes before Left, as on a talk page, so a hook that picks another step has the last
    // word.
    scene::GoTo(*this, exit.next);
    Left(exit.step);
}

int CStoryEvent::JoinStep(const StoryJoin& join) {
    if (scene::JoinNoticeStep(*this, PageAt(join.pageStep), join.notice, !join.waitCap) == 0) return 0;
    scene::JoinMember(tpl::Party(*this), join.member, join.presets);
    // A join that finishes here always ends done; an end row for this step is not looked up.
    if (join.next == kFinish) return Finish(true);
    scene::GoTo(*this, join.next);
    return 0;
}

void CStoryEvent::HoldStep(const StoryHold& hold) {
    if (const TalkPage* shown = PageOf(row, hold.pageStep)) scene::DrawTalkPage(*this, *shown);
    CSystem* system = tpl::System(*this);
    // Without a usable counter the target could never be reached, so the scene goes straight on.
    if (system == nullptr || !ValidCounter(hold.counter)) return scene::GoTo(*this, hold.next);
    int& counter = system->work[hold.counter];
    // The two conditions cannot undo each other: counting up stops at the target, which is not
    // above itself. From 4 with target 5, the count becomes 5 and the scene goes on in the same
    // frame; a count already at the target leaves at once.
    if (counter < hold.target) ++counter;
    if (counter > hold.target) --counter;
    if (counter == hold.target) scene::GoTo(*this, hold.next);
}

void CStoryEvent::PromptStep(const StoryPrompt& prompt) {
    const int answer =
        scene::FrozenPromptStep(*this, PageOf(row, prompt.pageStep), prompt.step, prompt.yes, prompt.no);
    if (answer != 0) {
        scene::GoTo(*this, answer == 1 ? prompt.yesStep : prompt.noStep);
        // Set after GoTo, which resets the tick.
        tick = 4;
    }
}

void CStoryEvent::MoveStep() {
    const StoryMove& m = *row.move;
    // Read before OverlayMoveStep, which may change `step`. Only the end of backStep leads to
    // thenStep; the earlier steps are left to the shared routine.
    const bool last = step == m.move.backStep;
    if (scene::OverlayMoveStep(*this, m.move, m.x, m.y) == 1 && last) scene::GoTo(*this, m.thenStep);
}

// One step of the scene; 1 when it ended on this frame.
int CStoryEvent::PlayStep() {
    // The order of the branches decides when a step fits several. On step 0 a test hides
    // firstStep, and either of them hides a move that starts there. A fight, question, hold, join
    // or countdown likewise hides a page with the same step.
    if (const Own own = OwnStep(); own != Own::none) return own == Own::ended ? 1 : 0;
    if (step == 0 && Asks()) {
        scene::TestStep(*this, row.test);
    } else if (step == 0 && row.firstStep != nullptr) {
        scene::GoTo(*this, row.firstStep(*eventList));
    } else if (IsMoveStep(row.move, step)) {
        MoveStep();
    } else if (IsPause(step)) {
        scene::RiseTick(*this, kPauseLength);
        // A pause on step 30 goes on at step 40, so the table needs an entry there.
        if (tick == kPauseLength) scene::GoTo(*this, step + 10);
    } else if (FightStep()) {
        // a fight's waits
    } else if (const StoryPrompt* prompt = PromptOn(row.prompts, step)) {
        PromptStep(*prompt);
    } else if (const StoryHold* hold = RowOn(row.holds, &StoryHold::step, step)) {
        HoldStep(*hold);
    } else if (const StoryJoin* join = RowOn(row.joins, &StoryJoin::step, step)) {
        return JoinStep(*join);
    } else if (row.flash.kind == FlashKind::countdown && step == row.flash.step) {
        HoldStep(CountdownHold(row.flash));
    } else if (const TalkPage* page = PageOf(row, step)) {
        return PageStep(*page);
    } else if (const StoryExit* exit = RowOn(row.exits, &StoryExit::step, step)) {
        ExitStep(*exit);
    } else {
        return Finish(false);  // a step the table does not know ends the scene as it stands
    }
    return 0;
}

void CStoryEvent::FrameEnd(bool ended) {
    // On the frame the scene ended, its end already drew the footer.
    if (!ended && row.captionX > 0) {
        scene::StatusFooterAt(*this, row.captionX);
    } else if (!ended) {
        scene::StatusFooter(*this, true);
    }
    // These come after the footer so that flashes and veils cover it as well, and AfterFooter
    // draws over them all.
    DrawFlash(*this, row);
    DrawVeil(*this, row.overlay);
    AfterFooter();
    // No transition runs on that frame either: the dungeon, back from the next frame, runs it.
    if (!ended) scene::FadePump(tpl::System(*this));
}

int CStoryEvent::Update() {
    if (UsesUnderFrame()) {
        // The lambda captures nothing and gets the event back as its argument; the cast holds
        // because the event passed in is this one.
        scene::DungeonBackdrop(*this, [](CEvent& ev) { static_cast<CStoryEvent&>(ev).UnderFrame(); });
    } else {
        scene::DungeonBackdrop(*this);
    }
    UnderPage();
    // The last frame is drawn whole too, so the scene hands the screen back to the dungeon without
    // a frame of bare portraits.
    const int ended = PlayStep();
    FrameEnd(ended == 1);
    return ended;
}

namespace story {

void DrawBlackVeil(CSystem* system, int alpha) {
    SetBlendMode(kBlendAlpha, alpha);
    if (system != nullptr) DrawGraphAt(0, 0, system->blackScreenImage, 0);
    // Put back to none so that later drawing is not blended too.
    SetBlendMode(kBlendNone, 0);
}

int BattleSum(const CParty& party, std::span<const int> members) {
    int sum = 0;
    for (int k : members) {
        // Members out of range or absent add nothing, and one listed twice is counted twice.
        if (k >= 0 && k < kRosterSize && party.chara[k] != nullptr) sum += party.chara[k]->battles;
    }
    return sum;
}

}  // namespace story
