#include "events/story_scenes.h"

#include <algorithm>

#include "app/key_input.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

constexpr int kJoinHold = 120;
constexpr int kPauseLength = 60;
constexpr int kCountdownStart = 40;
constexpr int kFadingCounter = 0;     // work[0]: the fading flash
constexpr int kCountdownCounter = 1;  // work[1]: the countdown flash

bool Decided(const CEvent& ev) {
    const CKeyInput* keys = ev.eventList->keyInput;
    return keys != nullptr && keys->IsPressed(kButtonDecide) != 0;
}

int* Work(const CEvent& ev, int k) {
    CSystem* system = ev.eventList->system;
    return system != nullptr ? &system->work[k] : nullptr;
}

bool IsMoveStep(const StoryMove* m, int s) {
    return m != nullptr && (s == m->move.fadeStep || s == m->move.moveStep || s == m->move.backStep);
}

void DrawFlash(CEvent& ev) {
    const auto& story = static_cast<CStoryEvent&>(ev);
    CSystem* system = ev.eventList->system;
    if (system == nullptr) return;
    if (IsMoveStep(story.row.move, ev.step)) scene::DrawMoveVeil(ev, story.row.move->move);
    const StoryFlash& flash = story.row.flash;
    if (flash.kind == FlashKind::fading && ev.step == flash.step) {
        int& counter = system->work[kFadingCounter];
        ++counter;
        scene::OverlayFade(system, 1, 255 - 5 * counter, 1);
    } else if (flash.kind == FlashKind::countdown && system->work[kCountdownCounter] > 0) {
        scene::OverlayFade(system, system->work[kCountdownCounter], 6, 0);
    }
}

}  // namespace

CEvent* CreateStoryEvent(std::span<const StoryRow> rows, int id, CEventList* list) {
    for (const StoryRow& row : rows) {
        if (row.id == id) return new CStoryEvent(list, row);
    }
    return nullptr;
}

CStoryEvent::CStoryEvent(CEventList* list, const StoryRow& story) : CEvent(list, story.id), row(story) {
    scene::LoadGraphs(*this, row.graphs, 0);
}

bool CStoryEvent::Test() const {
    const CParty* party = eventList->party;
    const bool member = row.testMember >= 0 && row.testMember < kRosterSize;
    switch (row.test) {
        case StoryTest::allDone:
            return scene::AllDone(*eventList, row.testIds);
        case StoryTest::joinedAtLeast:
            return party != nullptr &&
                   std::count(std::begin(party->joined), std::end(party->joined), 1) >= row.testValue;
        case StoryTest::memberJoined:
            return party != nullptr && member && party->joined[row.testMember] == 1;
        case StoryTest::battlesAtLeast:
            return party != nullptr && member && party->chara[row.testMember] != nullptr &&
                   party->chara[row.testMember]->battles >= row.testValue;
        case StoryTest::none:
            break;
    }
    return true;
}

bool CStoryEvent::IsPause(int s) const {
    return std::find(row.pauseSteps.begin(), row.pauseSteps.end(), s) != row.pauseSteps.end();
}

int CStoryEvent::Finish(bool done) {
    CSystem* system = eventList->system;
    if (system != nullptr) {
        if (row.flash.kind == FlashKind::fading) system->work[kFadingCounter] = 0;
        if (row.flash.kind == FlashKind::countdown) system->work[kCountdownCounter] = 0;
    }
    if (!done) return scene::EventEnd(*this, -1, false);
    eventList->eventState[id] = EventState::done;
    for (int other : row.armsOnDone) {
        if (other >= 0 && other < kEventCount) eventList->eventState[other] = EventState::armed;
    }
    if (row.armTarget >= 0 && row.armTarget < kEventCount && scene::AllDone(*eventList, row.armWhenAllDone))
        eventList->eventState[row.armTarget] = EventState::armed;
    return scene::EventEnd(*this, EventState::done, row.partyLeave);
}

int CStoryEvent::PageStep(const TalkPage& page) {
    if (scene::TalkPageStep(*this, page) == 0) return 0;
    if (page.step == row.flash.from && row.flash.kind == FlashKind::countdown) {
        if (int* counter = Work(*this, kCountdownCounter)) *counter = kCountdownStart;
    }
    if (page.step == row.battle.handOffStep)
        scene::BattleHandOff(*this, row.battle.role, row.battle.battleId, row.battle.waitStep);
    if (page.next == kFinish) return Finish(true);
    if (page.next == kFinishStay) return Finish(false);
    return 0;
}

int CStoryEvent::JoinStep() {
    scene::RiseTick(*this, kJoinHold);
    const TalkPage* rest = scene::FindPage(row.pages.data(), row.pages.size(), row.join.restPage);
    if (rest != nullptr) scene::DrawTalkAtRest(*this, rest->left, rest->right, rest->side, rest->lines, 4);
    scene::BannerBox(eventList->system, kBannerJoin, row.join.line);
    if (!Decided(*this) || (!row.join.atOnce && tick < kJoinHold)) return 0;
    CParty* party = eventList->party;
    const int k = row.join.member;
    if (scene::JoinMember(party, k, false) && row.join.presets && party->chara[k] != nullptr) {
        if (const JoinPreset* preset = FindJoinPreset(k)) ApplyJoinPreset(*party->chara[k], *preset);
    }
    return Finish(true);
}

int CStoryEvent::Update() {
    scene::DungeonBackdrop(*this);
    const StoryBattle& battle = row.battle;
    if (step == 0 && row.test != StoryTest::none) {
        scene::GoTo(*this, Test() ? row.passStep : row.failStep);
    } else if (IsMoveStep(row.move, step)) {
        const bool last = step == row.move->move.backStep;
        if (scene::OverlayMoveStep(*this, row.move->move, row.move->x, row.move->y) == 1 && last)
            scene::GoTo(*this, row.move->thenStep);
    } else if (IsPause(step)) {
        scene::RiseTick(*this, kPauseLength);
        if (tick == kPauseLength) scene::GoTo(*this, step + 10);
    } else if (step == battle.waitStep) {
        scene::BattleWait(*this, battle.afterStep);
    } else if (step == battle.afterStep) {
        scene::AfterBattleWait(*this, battle.resumeStep);
    } else if (step == row.join.step) {
        if (JoinStep() == 1) return 1;
    } else if (row.flash.kind == FlashKind::countdown && step == row.flash.step) {
        const TalkPage* page = scene::FindPage(row.pages.data(), row.pages.size(), row.flash.from);
        if (page != nullptr) scene::DrawTalkPage(*this, *page);
        int* counter = Work(*this, kCountdownCounter);
        if (counter != nullptr && *counter > 0) --*counter;
        if (counter == nullptr || *counter == 0) scene::GoTo(*this, row.flash.next);
    } else if (const TalkPage* page = scene::FindPage(row.pages.data(), row.pages.size(), step)) {
        if (PageStep(*page) == 1) return 1;
    } else {
        return Finish(false);  // a step the table does not know ends the scene as it stands
    }
    return scene::FloorFrameEnd(*this, DrawFlash);
}
