/*
 * Plays a scene from its row, one call of Update a frame: the backdrop is drawn, the current step
 * goes to the first taker among the opening test, the derived class, the fight and the pages, and
 * the shared frame end follows. A decide on the join step, on a page or under the notice, leads to
 * Finish, which adds the member, writes the states and ends the scene.
 */
#include "events/frame/recruitments.h"

#include "events/frame/templates_common.h"
#include "platform/platform.h"

// The row is kept by reference, so it must outlive the event.
CRecruitEvent::CRecruitEvent(CEventList* list, const RecruitRow& r) : CEvent(list, r.id), row(r) {
    scene::LoadGraphs(*this, row.graphs, row.lastGraph);
}

const TalkPage* CRecruitEvent::PageOf(int s) const {
    return scene::FindPage(row.pages.data(), row.pages.size(), s);
}

int CRecruitEvent::Update() {
    scene::DungeonBackdrop(*this);
    DrawUnderPage();
    if (step == 0 && row.test.kind != SceneTestKind::none) {
        scene::TestStep(*this, row.test);
    } else if (OwnStep()) {
        // the scene's own step has drawn itself
    } else if (scene::FightStep(*this, row.fight) >= 0) {
        // the fight's waits
    } else if (const TalkPage* page = PageOf(step)) {
        if (step == row.noticeStep) {
            if (NoticeStep(*page) == 1) return 1;
        } else {
            // TalkPageStep moves `step` on when it returns 1, so the page just left is remembered
            // for the fight and join checks.
            const int at = step;
            if (scene::TalkPageStep(*this, *page) == 1) {
                if (scene::FightOnDecide(*this, row.fight, at)) {
                    // handed over
                } else if (at == row.joinStep) {
                    return Finish();
                } else if (page->next == kFinish) {
                    return scene::EventEnd(*this, -1, false);  // turned away: the scene stays armed
                }
            }
        }
    }
    return scene::FloorFrameEnd(*this);
}

// The join notice over its page at rest; decide counts once the lock is reached (or at once).
int CRecruitEvent::NoticeStep(const TalkPage& page) {
    if (scene::JoinNoticeStep(*this, &page, row.noticeLine, row.noticeAtOnce, row.drift) == 0) return 0;
    if (step == row.joinStep) return Finish();
    scene::GoTo(*this, page.next);
    return 0;
}

int CRecruitEvent::Finish() {
    scene::JoinMember(tpl::Party(*this), row.member, true);
    std::int32_t* states = tpl::States(*this);
    scene::WriteEnd(*this, {.ownState = -1, .done = row.doneIds, .armIfOff = row.armIds});
    // Runs after WriteEnd, so a detour that doneIds has just closed is no longer armed here and
    // this branch leaves detourArms alone.
    if (row.detourId >= 0 && states[row.detourId] == EventState::armed) {
        states[row.detourId] = EventState::done;
        const int arms[1] = {row.detourArms};
        scene::ArmIds(*eventList, arms);
    }
    return scene::EventEnd(*this, EventState::done, row.partyLeave);
}
