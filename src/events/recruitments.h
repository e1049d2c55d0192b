#pragma once
// The scenes in which a member joins the company on the Upper Well: one routine plays them all from
// their rows (pages, an optional fixed battle, an optional opening test with its refusal pages, the
// join notice, the join and the end writes). The garden scene (125) adds its picture and its dark
// interlude; the relic finds of the fifth fathom (516, 517) are the wanderer's template.
#include <memory>
#include <span>

#include "dungeon/event.h"
#include "events/event_scene.h"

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

inline constexpr const char* kGardenInterludeLine = "The seed takes root in the dark.";

// The Tide Garden: the Heartseed slides in beside a page, then the screen goes dark for a night.
class CEvent125 : public CRecruitEvent {
  public:
    CEvent125(CEventList* list, const RecruitRow& row);

  private:
    bool OwnStep() override;
    void DrawUnderPage() override;
};

// The garden's class, for its row.
std::unique_ptr<CEvent> MakeGardenScene(CEventList* list, const RecruitRow& row);

// Whether an id is a recruitment of floors 1 to 5 (the relic finds of fathom 5 included).
bool IsRecruitId(int id);
// The rows, by the file that holds their pages, as parts of the floors' tables; FindRecruitRow
// searches both.
struct FloorRows;
extern const FloorRows kRecruitsFloor1, kRecruitsFloors2To5;
std::span<const RecruitRow> RecruitRowsFloor1();
std::span<const RecruitRow> RecruitRowsFloors2To5();
const RecruitRow* FindRecruitRow(int id);
