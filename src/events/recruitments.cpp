/*
 * Runs joining scenes from their rows, adds one scene with steps of its own, and looks rows up by
 * event id. Update offers a step to the opening test, then to OwnStep, the fight and the pages;
 * CEvent125 takes steps 6, 9, 10 and 11 this way and leaves the others to the shared handling. Its
 * DrawUnderPage and OwnStep share the tick: the picture is drawn first, from the tick as it stands
 * before OwnStep moves it.
 */
#include "events/recruitments.h"

#include "events/templates.h"
#include "events/templates_common.h"
#include "platform/platform.h"


CRecruitEvent::CRecruitEvent(CEventList* list, const RecruitRow& r) : CEvent(list, r.id), row(r) {
    scene::LoadGraphs(*this, row.graphs, row.lastGraph);
}

const TalkPage* CRecruitEvent::PageOf(int s) const {
    return scene::FindPage(row.pages.data(), row.pages.size(), s);
}

int CRecruitEvent::Update() {
    scene::DungeonBackdrop(*this);
    DrawUnderPage();
    // While the row has a test, step 0 never reaches OwnStep.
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
    // When the notice stands on another step than joinStep, its decide only moves the scene on,
    // and a later page's decide reaches Finish.
    if (step == row.joinStep) return Finish();
    scene::GoTo(*this, page.next);
    return 0;
}

int CRecruitEvent::Finish() {
    scene::JoinMember(tpl::Party(*this), row.member, true);
    std::int32_t* states = tpl::States(*this);
    // ownState is -1 here because EventEnd below is given the done state.
    scene::WriteEnd(*this, {.ownState = -1, .done = row.doneIds, .armIfOff = row.armIds});
    if (row.detourId >= 0 && states[row.detourId] == EventState::armed) {
        states[row.detourId] = EventState::done;
        const int arms[1] = {row.detourArms};
        scene::ArmIds(*eventList, arms);
    }
    return scene::EventEnd(*this, EventState::done, row.partyLeave);
}

// ---- The garden (125) -----------------------------------------------------------------------------

namespace {

constexpr int kGardenPicture = 6;

}  // namespace

CEvent125::CEvent125(CEventList* list, const RecruitRow& row) : CRecruitEvent(list, row) {}

std::unique_ptr<CEvent> MakeGardenScene(CEventList* list, const RecruitRow& row) {
    return std::make_unique<CEvent125>(list, row);
}

void CEvent125::DrawUnderPage() {
    // x runs from 738 at tick 0 to 738 - 80 * 8 = 98 at tick 8, the place where steps 7 to 10 hold
    // the picture.
    if (step == 6) DrawGraphAt(738 - 80 * tick, 48, graphs[kGardenPicture], 0);
    if (step >= 7 && step <= 10) DrawGraphAt(98, 48, graphs[kGardenPicture], 0);
}

bool CEvent125::OwnStep() {
    CSystem* system = tpl::System(*this);
    if (step == 6) {
        // The garden slides in beside Hale's last words.
        scene::RiseTick(*this, 8);
        const TalkPage& said = *PageOf(5);
        scene::DrawTalkAtRest(*this, said.left, said.right, said.side, said.lines, 4);
        if (tick == 8 && tpl::Decide(*this)) scene::GoTo(*this, 7);
    } else if (step == 9) {
        scene::RiseTick(*this, 60);
        const TalkPage& said = *PageOf(8);
        scene::DrawTalkAtRest(*this, said.left, said.right, said.side, said.lines, 4);
        // The alpha reaches 255 at tick 51, so the screen stays fully black for the last nine
        // ticks.
        SetBlendMode(kBlendAlpha, 5 * tick);
        DrawGraphAt(0, 0, system->blackScreenImage, 1);
        SetBlendMode(kBlendNone, 0);
        // kKept carries the tick of 60 through step 10 into step 11, which counts it back down;
        // from 0 the black would vanish at once.
        if (tick == 60) scene::GoTo(*this, 10, kKept);
    } else if (step == 10) {
        DrawGraphAt(0, 0, system->blackScreenImage, 1);
        scene::BannerBox(system, kBannerJoin, kGardenInterludeLine);
        if (tpl::Decide(*this)) scene::GoTo(*this, 11, kKept);
    } else if (step == 11) {
        // DrawUnderPage stops drawing the picture from this step on, while the black still hides
        // the change.
        scene::FallTick(*this);
        SetBlendMode(kBlendAlpha, 5 * tick);
        DrawGraphAt(0, 0, system->blackScreenImage, 1);
        SetBlendMode(kBlendNone, 0);
        if (tick == 0) scene::GoTo(*this, 12);
    } else {
        return false;
    }
    return true;
}

// ---- Lookup ---------------------------------------------------------------------------------------

const RecruitRow* FindRecruitRow(int id) {
    // Floor 1 is searched first, so its row would win if an id stood in both lists.
    for (std::span<const RecruitRow> rows : {RecruitRowsFloor1(), RecruitRowsFloors2To5()}) {
        for (const RecruitRow& r : rows) {
            if (r.id == id) return &r;
        }
    }
    return nullptr;
}

// 516 and 517 are accepted without a lookup, so a true result does not promise that FindRecruitRow
// returns a row.
bool IsRecruitId(int id) {
    return FindRecruitRow(id) != nullptr || id == 516 || id == 517;
}
