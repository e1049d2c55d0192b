#pragma once
// The event families the floors repeat: treasure chests, stairs, relay points and their markers,
// warps (silent and sealed), slide tiles, fixed battles and area arrivals. Each family is one
// routine (its class below) and rows keyed by event id; a floor's rows are gathered in its table
// (floor_rows.h).
// Where an event stands and where it sends the party are the event catalogue's.
#include <cstddef>
#include <span>

#include "events/frame/event.h"
#include "events/frame/event_scene.h"

// A chest gives one item of the catalogue or a number of skill points, once.
struct ChestRow {
    int id = -1;
    int item = -1;        // 0..149, or -1 for a skill-point chest
    int skillPoints = 0;  // the amount of a skill-point chest
    int chestY = 35;      // y of the chest picture (its rest x is 220)
    // The found notice as it stands; nullptr words it from the reward.
    const char* notice = nullptr;
};

// A staircase to another floor; it stays armed and asks every time. Stairs down (to a deeper
// floor) have the arrival cell searched for an event at once.
struct StairsRow {
    int id = -1;
    int raiseDeepestTo = 0;  // the deepest-floor record these stairs raise themselves (0 = none)
};

// A relay point and the marker on its cell that keeps the relay symbol once the point is done.
struct RelayRow {
    int id = -1;
    int marker = -1;
    int startPoint = 0;  // the town's start point the relay point opens
};

// The pages a sealed warp shows while its guards are not all done (steps from 100 on; the last
// page's next is kFinish).
struct SealedScene {
    std::span<const GraphLoad> graphs = {};
    std::span<const TalkPage> pages = {};
};

// A warp within a floor. Without guards it moves the party at once; with guards it moves it only
// when all of them are done and shows its sealed pages otherwise. It stays armed, and so does the
// id it arms: a warp's state is never done, so arming it again never brings anything back.
struct WarpRow {
    int id = -1;
    std::span<const int> guards = {};
    const SealedScene* sealed = nullptr;
    int arms = -1;               // an id armed on every frame the veil rises (a far warp arms its way back)
    bool observeArrival = true;  // false: the arrival's cells are seen only from the next step on
    int member = -1;             // a roster member who must have joined too (-1: none) ...
    int withoutMember = -1;      // ... and the sealed page shown first while they have not
};

// A slide tile: under the white veil the party is carried one more cell the way it faces, through
// any wall, and the veil falls again. It stays armed and writes no state; the landing cell waits
// for the next step, so slides never chain.
struct SlideRow {
    int id = -1;
};

// The steps of a fixed battle scene: the pages, the page whose decide hands over to the battle
// (a step without a page hands over on its first frame), the battle wait, the after-battle wait,
// and where the scene resumes after it (kFinish: it ends there).
struct BattleScene {
    std::span<const GraphLoad> graphs = {};
    std::span<const TalkPage> pages = {};
    int handOffStep = 0;
    int waitStep = 0;
    int afterStep = 0;
    int resumeStep = kFinish;
};

struct BattleRow {
    int id = -1;
    int battleId = 0;
    BattleRole role = BattleRole::midBossA;
    const BattleScene* scene = nullptr;
    std::span<const TalkPage> pageOverrides = {};  // replace the scene's pages of the same steps
    bool partyLeave = true;
    int star = -1;                        // CParty::stars entry earned at the end, -1 none
    std::span<const int> starNeeds = {};  // ... only once all of these are done
    int armsWhenDone = -1;                // an id armed at the end, -1 none
    std::span<const int> armNeeds = {};   // ... only once all of these are done (this one included)
};

// A run of event ids, both ends included.
struct IdSpan {
    int first = 0;
    int last = -1;
};

// The first arrival on a floor: the two title cards, then the pages; the end marks it done and
// raises the deepest-floor record to the floor. With a gate, the decide of gateStep goes on only
// while the gate's question holds, and ends the scene otherwise. The deeper arrivals also
// arm what lies ahead when they end: whole runs of ids (done ones again too), ids only while they
// are still off, and one id only when a given member has joined; some clear the six stars. The
// first arrival below the Court first sets a whole run of ids off (states, flags and counters alike).
struct ArrivalRow {
    int id = -1;
    std::span<const GraphLoad> graphs = {};
    int lastGraph = 0;
    int cardA = 0;
    int cardB = 0;
    std::span<const TalkPage> pages = {};
    int firstPage = 1;
    int gateStep = -1;
    SceneTest gate = {};
    std::span<const IdSpan> armRuns = {};
    std::span<const int> armIfOff = {};
    int armIfJoined = -1;  // roster member
    int armIfJoinedId = -1;
    bool clearStars = false;
    void (*onFinish)(CEventList& list) = nullptr;  // what an arrival opens beyond its own floor
    IdSpan clearRun = {};                           // set off before anything is armed
};

class CChestEvent : public CEvent {
  public:
    CChestEvent(CEventList* list, const ChestRow& row);
    int Update() override;
    const ChestRow& row;

  private:
    void DrawChest(int x, int alpha) const;
    void Reward();
};

class CStairsEvent : public CEvent {
  public:
    CStairsEvent(CEventList* list, const StairsRow& row);
    int Update() override;
    const StairsRow& row;

  private:
    bool Down() const;
};

class CRelayEvent : public CEvent {
  public:
    CRelayEvent(CEventList* list, const RelayRow& row);
    int Update() override;
    const RelayRow& row;
};

class CRelayMarkerEvent : public CEvent {
  public:
    CRelayMarkerEvent(CEventList* list, int markerId);
    int Update() override;
};

class CWarpEvent : public CEvent {
  public:
    CWarpEvent(CEventList* list, const WarpRow& row);
    int Update() override;
    const WarpRow& row;

  private:
    const OverlayMove& Move() const;
};

class CSlideEvent : public CEvent {
  public:
    CSlideEvent(CEventList* list, const SlideRow& row);
    int Update() override;
    const SlideRow& row;
};

class CBattleEvent : public CEvent {
  public:
    CBattleEvent(CEventList* list, const BattleRow& row);
    int Update() override;
    const BattleRow& row;

  private:
    const TalkPage* PageOf(int s) const;
    SceneFight Fight() const;
    int Finish();
};

class CArrivalEvent : public CEvent {
  public:
    CArrivalEvent(CEventList* list, const ArrivalRow& row);
    int Update() override;
    const ArrivalRow& row;

  private:
    int Finish();
};

// The cell one step against the facing the party arrived in.
void StepBack(int facing, int& x, int& y);
// The cell one step on along it.
void StepOn(int facing, int& x, int& y);
