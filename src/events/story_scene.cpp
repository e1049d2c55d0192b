/*
 * Plays a story scene straight from its tables. On each frame Update draws the backdrop, gives the
 * current step to the first handler that claims it, then lays footer, veil and hook drawing on
 * top. Handlers move the scene by changing step, so the tables are linked only through step
 * numbers. Pages, holds and the veil also share counters in CSystem::work: a page can set one, a
 * hold runs it towards its target and the veil takes its strength from it.
 */
#include "events/story_scene.h"

#include "app/system.h"
#include "dungeon/event_list.h"
#include "events/templates_common.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"

namespace streets {

namespace {

// The first row of a step wins, so a second row with the same step is never reached.
template <class Row>
const Row* ByStep(std::span<const Row> rows, int step) {
    for (const Row& r : rows) {
        if (r.step == step) return &r;
    }
    return nullptr;
}

// Battles are matched by the page they follow; their rows have no plain step field for ByStep to
// compare.
const StoryBattle* BattleAfterPage(std::span<const StoryBattle> rows, int pageStep) {
    for (const StoryBattle& b : rows) {
        if (b.pageStep == pageStep) return &b;
    }
    return nullptr;
}

// Guards each index into CSystem::work; a row whose counter is out of range is passed over.
bool ValidCounter(int counter) {
    return counter >= 0 && counter < kSystemWorkSize;
}

void DrawVeil(CEvent& ev, const StoryOverlay& overlay) {
    CSystem* system = tpl::System(ev);
    if (overlay.veil == StoryVeil::none || system == nullptr || !ValidCounter(overlay.counter)) return;
    // With the default factor 6, a counter at 20 gives strength 120, and a counter at 0 gives 0.
    const int strength = overlay.factor * system->work[overlay.counter];
    if (overlay.veil == StoryVeil::white) {
        scene::OverlayFade(system, strength, 1);
    } else {
        SetBlendMode(kBlendAlpha, strength);
        DrawGraphAt(0, 0, system->blackScreenImage, 0);
        // The blend mode goes back to none so that the overFrame hook, drawn next, is not blended
        // as well.
        SetBlendMode(kBlendNone, 0);
    }
}

}  // namespace

// Only a reference to the scene is kept, so row.scene must not be null and must outlive the event.
CStoryEvent::CStoryEvent(CEventList* list, const StoryRow& row) : CEvent(list, row.id), scene(*row.scene) {
    scene::LoadGraphs(*this, scene.graphs, 0);
}

// Both endings clear the counters and run onEnd, in that order, so the hook already sees the
// cleared values. Only a done ending writes the state and arms other events.
int CStoryEvent::End(bool done) {
    CSystem* system = tpl::System(*this);
    if (system != nullptr) {
        for (const StoryHold& h : scene.holds) {
            if (ValidCounter(h.counter)) system->work[h.counter] = 0;
        }
        if (ValidCounter(scene.overlay.counter) && scene.overlay.veil != StoryVeil::none)
            system->work[scene.overlay.counter] = 0;
    }
    if (scene.onEnd != nullptr) scene.onEnd(*this);
    if (!done) return scene::EventEnd(*this, -1, false);
    // Written before the AllDone test because armNeeds may name this scene's own id.
    tpl::States(*this)[id] = EventState::done;
    if (scene::AllDone(*eventList, scene.armNeeds)) scene::ArmIds(*eventList, scene.arms);
    return scene::EventEnd(*this, EventState::done, scene.partyLeave);
}

int CStoryEvent::PlayPage(const TalkPage& page) {
    // The step is kept before the page runs, since the hook and the tables below are matched by
    // the page decided on, not by the one that follows.
    const int at = step;
    if (scene::TalkPageStep(*this, page) == 0) return 0;
    // The hook runs before the counter table, so if both write the same counter the table's value
    // stands.
    if (scene.onDecide != nullptr) scene.onDecide(*this, at);
    for (const StoryCounterSet& s : scene.counterSets) {
        if (s.pageStep == at && ValidCounter(s.counter) && tpl::System(*this) != nullptr)
            tpl::System(*this)->work[s.counter] = s.value;
    }
    if (const StoryBattle* b = BattleAfterPage(scene.battles, at))
        scene::BattleHandOff(*this, b->role, b->battleId, b->waitStep);
    if (page.next == kFinish) return End(true);
    if (page.next == kLeave) return End(false);
    return 0;
}

// Returns 1 only when the join ends the scene; otherwise the frame goes on to its footer and veil.
int CStoryEvent::JoinStep(const StoryJoin& join) {
    scene::RiseTick(*this, 120);
    if (const TalkPage* shown = scene::FindPage(scene.pages.data(), scene.pages.size(), join.pageStep))
        scene::DrawTalkAtRest(*this, shown->left, shown->right, shown->side, shown->lines, 4);
    scene::BannerBox(tpl::System(*this), kBannerJoin, join.notice);
    // With waitCap a decide at tick 119 is ignored and one at 120 counts; without it any tick will
    // do.
    if (!tpl::Decide(*this) || (join.waitCap && tick < 120)) return 0;
    // The result is not looked at: a member who had joined before leaves the scene to go on in the
    // same way.
    story::JoinWithSetUp(tpl::Party(*this), join.member);
    if (join.next == kFinish) return End(true);
    scene::GoTo(*this, join.next);
    return 0;
}

void CStoryEvent::HoldStep(const StoryHold& hold) {
    if (const TalkPage* shown = scene::FindPage(scene.pages.data(), scene.pages.size(), hold.pageStep))
        scene::DrawTalkPage(*this, *shown);
    CSystem* system = tpl::System(*this);
    // Without a usable counter the target could never be reached, so the scene moves on at once
    // instead of standing still.
    if (system == nullptr || !ValidCounter(hold.counter)) return scene::GoTo(*this, hold.next);
    int& counter = system->work[hold.counter];
    // From 0 to a target of 3 this takes three frames, and the third one already moves on. The
    // second test cannot undo the first, as the count up stops at the target. A counter that
    // starts on its target leaves in its first frame.
    if (counter < hold.target) ++counter;
    if (counter > hold.target) --counter;
    if (counter == hold.target) scene::GoTo(*this, hold.next);
}

void CStoryEvent::PromptStep(const StoryPrompt& prompt) {
    const TalkPage* shown = scene::FindPage(scene.pages.data(), scene.pages.size(), prompt.pageStep);
    const int answer = scene::FrozenPromptStep(*this, shown, prompt.step, prompt.yes, prompt.no);
    // 0 means no answer yet, 1 is yes and any other value is taken as no.
    if (answer != 0) {
        scene::GoTo(*this, answer == 1 ? prompt.yesStep : prompt.noStep);
        // Set after GoTo, so the next step starts at 4 whatever the call left in the tick.
        tick = 4;
    }
}

// The order of the tests below decides who gets a step claimed by several tables: own step, first
// step, battle, prompt, hold, join, page. Returning 1 means the scene has ended, and the rest of
// that frame is not drawn.
int CStoryEvent::Update() {
    scene::DungeonBackdrop(*this);
    const StoryBattle* waiting = nullptr;
    const StoryBattle* after = nullptr;
    // This loop has no break, so if two rows name the same step the last one counts, unlike in
    // ByStep.
    for (const StoryBattle& b : scene.battles) {
        if (b.waitStep == step) waiting = &b;
        if (b.afterStep == step) after = &b;
    }
    const StoryPrompt* prompt = nullptr;
    for (const StoryPrompt& p : scene.prompts) {
        // A prompt takes up two steps: one on step 20 also owns step 30, and a hold, join or page
        // put on 30 would not be reached.
        if (p.step == step || p.step + 10 == step) prompt = &p;
    }
    // -1 passes the step on to the tables, 0 means handled with the scene still running, and 1
    // ends the scene.
    if (const int own = scene.ownStep != nullptr ? scene.ownStep(*this) : -1; own >= 0) {
        if (own == 1) return 1;
    } else if (step == 0 && scene.firstStep != nullptr) {
        // The chosen step must not be 0, or the choice would be made again on each frame and no
        // page would come up.
        scene::GoTo(*this, scene.firstStep(*eventList));
    } else if (waiting != nullptr) {
        scene::BattleWait(*this, waiting->afterStep);
    } else if (after != nullptr) {
        scene::AfterBattleWait(*this, after->resumeStep);
    } else if (prompt != nullptr) {
        PromptStep(*prompt);
    } else if (const StoryHold* hold = ByStep(scene.holds, step)) {
        HoldStep(*hold);
    } else if (const StoryJoin* join = ByStep(scene.joins, step)) {
        if (JoinStep(*join) == 1) return 1;
    } else if (const TalkPage* page = scene::FindPage(scene.pages.data(), scene.pages.size(), step)) {
        if (PlayPage(*page) == 1) return 1;
    } else {
        return End(false);  // a step no table names: nothing more to show
    }
    if (scene.captionX > 0) {
        scene::StatusFooterAt(*this, scene.captionX);
    } else {
        scene::StatusFooter(*this, true);
    }
    // The veil follows the footer and so covers it, while what overFrame draws stays on top of the
    // veil.
    DrawVeil(*this, scene.overlay);
    if (scene.overFrame != nullptr) scene.overFrame(*this);
    scene::FadePump(tpl::System(*this));
    return 0;
}

// Makes a new event on each call, from the first row with this id.
CEvent* CreateStoryEvent(std::span<const StoryRow> rows, int id, CEventList* list) {
    for (const StoryRow& r : rows) {
        if (r.id == id) return new CStoryEvent(list, r);
    }
    return nullptr;
}

namespace story {

// Numbers outside the roster and empty places add nothing; a member listed twice is counted twice.
int BattleSum(const CParty& party, std::span<const int> members) {
    int sum = 0;
    for (int k : members) {
        if (k >= 0 && k < kRosterSize && party.chara[k] != nullptr) sum += party.chara[k]->battles;
    }
    return sum;
}

bool JoinWithSetUp(CParty* party, int k) {
    // Leaving here keeps the preset from overwriting the record of a member who has already
    // joined.
    if (!scene::JoinMember(party, k, false)) return false;
    if (const JoinPreset* preset = FindJoinPreset(k); preset != nullptr && party->chara[k] != nullptr)
        ApplyJoinPreset(*party->chara[k], *preset);
    // A member without a preset has still joined, so the result is true.
    return true;
}

}  // namespace story

}  // namespace streets
