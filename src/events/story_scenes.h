#pragma once
// The story scenes of the Coral Halls (and any floor that tells a story the same way): talk pages
// run from a table, with the few step kinds these scenes add to the shared frame: a branch on the
// first frame, a veiled move before the talk, a fixed battle in the middle, pauses, white flashes,
// and a join at the end. One routine plays every row; a row is keyed by its event id.
#include <cstddef>
#include <span>

#include "dungeon/event.h"
#include "events/event_scene.h"

// A page's next step that ends the scene but leaves it armed (it plays again on the next visit).
inline constexpr int kFinishStay = -2;

// What the scene asks on its first frame; true leads to passStep, false to failStep.
enum class StoryTest {
    none,            // no branch: the first page is step 0
    allDone,         // every id of testIds is done
    joinedAtLeast,   // at least testValue roster members have joined
    memberJoined,    // roster member testMember has joined
    battlesAtLeast,  // roster member testMember has fought at least testValue battles
};

// The veiled move some scenes open with: the party is carried to (x, y), then the talk begins at
// thenStep. The move's own steps come from the shared veiled move.
struct StoryMove {
    OverlayMove move = {};
    int x = 0;
    int y = 0;
    int thenStep = 0;
};

// A member who joins at the end of a scene: the result box over the page of restPage, held until the
// tick reaches 120 (or taken at once), then the join itself and the member's own presets.
struct StoryJoin {
    int step = -1;
    int restPage = -1;
    int member = -1;
    const char* line = nullptr;
    bool atOnce = false;
    bool presets = false;
};

// A fixed battle inside a scene: the decide of handOffStep hands over, then the two waits.
struct StoryBattle {
    int battleId = 0;
    BattleRole role = BattleRole::midBossA;
    int handOffStep = -1;
    int waitStep = -1;
    int afterStep = -1;
    int resumeStep = -1;
};

// A white flash. Fading: during step `step` a counter (work[0]) rises each frame and the flash fades
// from full white. Countdown: the decide of page `from` sets work[1] to 40 and enters `step`, where
// that page stands at rest while the counter falls; at 0 the scene goes on at `next`.
enum class FlashKind { none, fading, countdown };
struct StoryFlash {
    FlashKind kind = FlashKind::none;
    int step = -1;
    int from = -1;
    int next = -1;
};

struct StoryRow {
    int id = -1;
    std::span<const GraphLoad> graphs = {};
    std::span<const TalkPage> pages = {};
    StoryTest test = StoryTest::none;
    std::span<const int> testIds = {};
    int testMember = -1;
    int testValue = 0;
    int passStep = 0;
    int failStep = 0;
    const StoryMove* move = nullptr;       // played from step 0 (or from failStep when tested)
    std::span<const int> pauseSteps = {};  // the tick rises to 60 with no page, then step + 10
    StoryBattle battle = {};
    StoryFlash flash = {};
    StoryJoin join = {};
    std::span<const int> armsOnDone = {};      // set to 1 when the scene ends done
    std::span<const int> armWhenAllDone = {};  // ... and armTarget when all of these are done then
    int armTarget = -1;
    bool partyLeave = false;
};

// The chests of the warp maze (floor 7), which the arrivals further down arm while still off.
extern const int kMazeChestIds[7];

// The scene of a row among `rows` with this id, or nullptr.
CEvent* CreateStoryEvent(std::span<const StoryRow> rows, int id, CEventList* list);

class CStoryEvent : public CEvent {
  public:
    CStoryEvent(CEventList* list, const StoryRow& row);
    int Update() override;
    const StoryRow& row;

  private:
    bool Test() const;
    bool IsPause(int s) const;
    int PageStep(const TalkPage& page);
    int JoinStep();
    int Finish(bool done);
};
