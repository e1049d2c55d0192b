#pragma once
// The scenes in which a member joins the company: one routine plays them all from their rows (pages,
// an optional fixed battle, an optional opening test with its refusal pages, the join notice, the
// join and the end writes); a scene with steps of its own derives from it and names its class in
// its row.
#include <memory>
#include <span>

#include "events/frame/event.h"
#include "events/frame/event_scene.h"

struct RecruitRow {
    int id = -1;
    int member = -1;
    std::span<const GraphLoad> graphs = {};
    int lastGraph = 0;
    std::span<const TalkPage> pages = {};

    SceneFight fight = {};  // none unless it has a hand-off step

    // The opening test of step 0: its failStep leads to the refusal pages, which end on a page whose
    // next is kFinish and leave the scene armed.
    SceneTest test = {};

    // The join notice stands over the page of noticeStep at rest; decide counts at the lock (or on
    // any frame) and joins there, or moves on to that page's next step when the join comes later.
    int noticeStep = -1;
    const char* noticeLine = nullptr;
    bool noticeAtOnce = false;
    const NoticeDrift* drift = nullptr;
    int joinStep = -1;  // the step whose decide joins the member and ends the scene

    // The end: these ids done (the scene's own id always), these armed, the party-leave check; and
    // while detourId is still armed, it is closed (done) and detourArms armed in its place.
    std::span<const int> doneIds = {};
    std::span<const int> armIds = {};
    bool partyLeave = false;
    int detourId = -1;
    int detourArms = -1;

    // A scene with steps of its own: how its class is made from the row (nullptr: the routine alone).
    std::unique_ptr<CEvent> (*make)(CEventList* list, const RecruitRow& row) = nullptr;
};

// The recruitments' fights: the default set's second battle track; the arranged set's mid-boss
// track, or its first boss track for the two boss fights (Dorran's and Vesper's).
// The maker of a scene class built from the list and its row, for a row's `make`.
template <class Event>
std::unique_ptr<CEvent> MakeOwnRow(CEventList* list, const RecruitRow& row) {
    return std::make_unique<Event>(list, row);
}

inline constexpr BattleTrack kRecruitFightTrack = {"bgm3/戦闘04.OGG", "bgm/戦闘03.OGG"};
inline constexpr BattleTrack kRecruitBossTrack = {"bgm3/戦闘04.OGG", "bgm/戦闘05.OGG"};

class CRecruitEvent : public CEvent {
  public:
    CRecruitEvent(CEventList* list, const RecruitRow& row);
    int Update() override;
    const RecruitRow& row;

  protected:
    // A scene's own steps before the shared ones; true when the step was one of them.
    virtual bool OwnStep() { return false; }
    // Drawn between the backdrop and the step (a scene's picture).
    virtual void DrawUnderPage() {}
    const TalkPage* PageOf(int s) const;

  private:
    int NoticeStep(const TalkPage& page);
    int Finish();
};
