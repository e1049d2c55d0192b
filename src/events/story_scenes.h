#pragma once
// The story scenes of the Upper Well (fathoms 1 to 5): talks that carry the story and open the next
// events as they end. A scene is a row: its portraits, its page table, the pages on which a speaker
// walks off, and its ends (the states each end writes). The rows run on one routine, CStoryEvent;
// the few scenes with a behaviour of their own (title cards, a picture, the dark, tether-frost, the
// ice bridge, the rest points) derive from it and add only their own steps.
#include <cstddef>
#include <span>

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/event_scene.h"

class CChara;
class CParty;

// How a scene ends on the decide of one page: its own state then (-1 leaves it armed, so the scene
// plays again at the next stop), the other states written, whether the dungeon runs its party-leave
// check, and whether it searches the party's cell again at once (the next event there follows).
// armAll: ids set armed after the writes whatever they held (the opening list).
struct SceneEnd {
    int step = 0;
    int ownState = EventState::done;
    std::span<const scene::StateWrite> writes = {};
    std::span<const int> armAll = {};
    bool partyLeave = false;
    bool searchCell = false;
};

// A page on which the right speaker walks off: the tick rises to cap, the portrait moves dx px a
// tick; decide counts only at cap.
struct ExitPage {
    int step;
    int left;
    int right;
    const char* lines[4];
    int cap;
    int dx;
    int next;
};

struct StoryRow {
    int id = -1;
    std::span<const GraphLoad> graphs = {};
    int lastGraph = 0;
    std::span<const TalkPage> pages = {};
    std::span<const TalkPage> sharedPages = {};  // pages two scenes show alike, searched second
    std::span<const SceneEnd> ends = {};
    std::span<const ExitPage> exits = {};
    int lineGap = 17;
};

class CStoryEvent : public CEvent {
  public:
    CStoryEvent(CEventList* list, const StoryRow& row);
    int Update() override;
    const StoryRow& row;

  protected:
    enum class Own { none, ran, ended };
    // A step outside the tables (drawing included); none hands the step to the tables.
    virtual Own OwnStep() { return Own::none; }
    // Drawn between the floor overlay and the screen frame (title cards); only when UsesUnderFrame.
    virtual bool UsesUnderFrame() const { return false; }
    virtual void UnderFrame() {}
    // Drawn over the backdrop, before the page (pictures, the dark).
    virtual void UnderPage() {}
    // Drawn after the footer (flashes).
    virtual void AfterFooter() {}
    // A page's decide has moved on from step `from` (branches, spells).
    virtual void Left(int from) { (void)from; }
    // The end of the scene on the decide of that step's page; returns 1.
    int Finish(int atStep);
    // The tick a page of this cap shows on this frame (pictures drawn before the page rises it).
    int NextTick(int cap) const { return tick < cap ? tick + 1 : tick; }
    CSystem* System() const;
    bool DecidePressed() const;
};

// Draws the black veil over the dungeon view at this strength (clamped by the library).
void DrawBlackVeil(CSystem* system, int alpha);
// The page of a step of a row, or nullptr.
const TalkPage* PageOf(const StoryRow& row, int step);
// The page of a story row shown again at rest (its step's portraits, side and lines).
void DrawRowPageAtRest(CEvent& ev, const StoryRow& row, int pageStep);

// Each member standing in one of the 12 formation slots (empty slots, 255, are passed over).
void ForEachFormationMember(CParty* party, void (*apply)(CChara& member));
// The tether-frost of the second fathom: every member's TP down by 2, never below 0.
void DrainTethers(CParty* party);
// The springs of the fifth fathom: every member's SP back to its maximum.
void RefillSp(CParty* party);

// The story scene of this id (fathoms 1 to 5), or nullptr.
CEvent* CreateStoryEvent(int id, CEventList* list);
// Each fathom's story scenes (story_floor1.cpp ...); the third fathom's file also holds the talks
// that recur on the first five fathoms.
CEvent* CreateStoryFloor1(int id, CEventList* list);
CEvent* CreateStoryFloor2(int id, CEventList* list);
CEvent* CreateStoryFloor3(int id, CEventList* list);
CEvent* CreateStoryFloor5(int id, CEventList* list);

// The 199 ids the opening scenes arm on fathoms 1 to 10 (the landing scene arms 110 in front).
inline constexpr int kOpeningListSize = 199;
extern const int kOpeningArmingList[kOpeningListSize];
