#pragma once
// The scenes in which a member joins the company on the Upper Well: one routine plays them all from
// their rows (pages, an optional fixed battle, an optional opening test with its refusal pages, the
// join notice, the join and the end writes). The garden scene (125) adds its picture and its dark
// interlude; the relic finds of the fifth fathom (516, 517) are the wanderer's template.
#include <span>

#include "dungeon/event.h"
#include "events/event_scene.h"

// What a scene tests on its first frame: nothing, that every listed id is done, or that the party
// has fought a number of battles.
enum class RecruitTest { none, allDone, battles };

// The notice's portraits slide left while it stands (both at x0 - perTick x tick).
struct NoticeDrift {
    int leftX0 = 0;
    int rightX0 = 0;
    int perTick = 0;
};

struct RecruitRow {
    int id = -1;
    int member = -1;
    std::span<const GraphLoad> graphs = {};
    int lastGraph = 0;
    std::span<const TalkPage> pages = {};

    // The fixed battle: its page's decide hands over; wait, after-battle wait, resume.
    int battleId = 0;  // 0: no battle
    const BattleTrack* track = nullptr;
    int handOffStep = -1;
    int waitStep = -1;
    int afterStep = -1;
    int resumeStep = -1;

    // The opening test of step 0: passStep when it holds, refuseStep otherwise. The refusal pages end
    // on a page whose next is kFinish and leave the scene armed.
    RecruitTest test = RecruitTest::none;
    std::span<const int> testIds = {};
    int testBattles = 0;
    int passStep = 0;
    int refuseStep = 0;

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
};

inline constexpr int kJoinNoticeLock = 120;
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
    int OpeningTest();
    int NoticeStep(const TalkPage& page);
    int Finish();
};

inline constexpr const char* kGardenInterludeLine = "The seed takes root in the dark.";

// The Tide Garden: the Heartseed slides in beside a page, then the screen goes dark for a night.
class CEvent125 : public CRecruitEvent {
  public:
    explicit CEvent125(CEventList* list);

  private:
    bool OwnStep() override;
    void DrawUnderPage() override;
};

// The recruitment scene of an id (floors 1 to 5, the relic finds of fathom 5 included), or nullptr.
CEvent* CreateRecruitEvent(int id, CEventList* list);
bool IsRecruitId(int id);
// The rows, by the file that holds their pages; FindRecruitRow searches both.
std::span<const RecruitRow> RecruitRowsFloor1();
std::span<const RecruitRow> RecruitRowsFloors2To5();
const RecruitRow* FindRecruitRow(int id);
