#pragma once
// Story scenes of the Sunken Streets and below: talks, fights and joins written as tables. A scene
// is its graphs, its talk pages and the few step kinds the stories repeat: a fight after a page, a
// page held while a shared counter runs (flashes and veils), a question over a frozen page and the
// join page. One routine (CStoryEvent) plays every scene; a scene that does something no other
// does adds a hook.
#include <span>

#include "dungeon/event.h"
#include "events/event_scene.h"

class CEventList;
class CParty;

// The streets' scenes keep their own names until every band's scene rows share one runner.
namespace streets {

// A page's next step that ends the scene without writing its state: it fires again on the next
// stop on its cell.
inline constexpr int kLeave = -2;

// The page of pageStep hands over to a fixed battle on its decide (its row leads to waitStep with
// the tick kept); after a win the scene waits on afterStep and goes on at resumeStep.
struct StoryBattle {
    int pageStep;
    int battleId;
    BattleRole role;
    int waitStep;
    int afterStep;
    int resumeStep;
};

// On step, the page of pageStep stays drawn at rest (-1: no page) while CSystem::work[counter]
// moves one a frame towards target; when it gets there, next with the tick reset. No key counts.
struct StoryHold {
    int step;
    int pageStep;
    int counter;
    int target;
    int next;
};

// On the decide of the page of pageStep, CSystem::work[counter] := value.
struct StoryCounterSet {
    int pageStep;
    int counter;
    int value;
};

// A yes/no question: on step the boxes slide in over the page of pageStep frozen at rest, on
// step + 10 they are read; yes and no go on with the tick at 4.
struct StoryPrompt {
    int step;
    int pageStep;
    const char* yes;
    const char* no;
    int yesStep;
    int noStep;
};

// The join page: the page of pageStep at rest under the join notice; the tick rises to 120, and
// decide counts at once or only at 120 (waitCap). Member joins (with the set-up its story gives)
// unless it has already; then next (kFinish ends the scene done).
struct StoryJoin {
    int step;
    int pageStep;
    int member;
    bool waitCap;
    const char* notice;
    int next;
};

// A veil over the finished frame, its strength factor x CSystem::work[counter].
enum class StoryVeil { none, white, black };
struct StoryOverlay {
    StoryVeil veil = StoryVeil::none;
    int counter = 0;
    int factor = 6;
};

struct StoryScene {
    std::span<const GraphLoad> graphs = {};
    std::span<const TalkPage> pages = {};
    // The road chosen on the first frame (the step the pages start at); nullptr: the pages start at 0.
    int (*firstStep)(const CEventList& list) = nullptr;
    std::span<const StoryBattle> battles = {};
    std::span<const StoryHold> holds = {};
    std::span<const StoryCounterSet> counterSets = {};
    std::span<const StoryPrompt> prompts = {};
    std::span<const StoryJoin> joins = {};
    StoryOverlay overlay = {};
    std::span<const int> arms = {};      // armed when the scene ends done ...
    std::span<const int> armNeeds = {};  // ... once all of these are done (its own state included)
    bool partyLeave = false;             // the scenes that fought hand the dungeon partyLeave
    int captionX = 0;                    // the floor caption's x when not the floor's own (0)
    // Hooks of scenes with a behaviour of their own: a step only they have (returns -1 when it is
    // not theirs, else what Update returns), their effects on a page's decide, their end, and
    // what they draw over the finished frame.
    int (*ownStep)(CEvent& ev) = nullptr;
    void (*onDecide)(CEvent& ev, int pageStep) = nullptr;
    void (*onEnd)(CEvent& ev) = nullptr;
    void (*overFrame)(CEvent& ev) = nullptr;
};

struct StoryRow {
    int id;
    const StoryScene* scene;
};

// The routine every story scene runs.
class CStoryEvent : public CEvent {
  public:
    CStoryEvent(CEventList* list, const StoryRow& row);
    int Update() override;
    const StoryScene& scene;

    // Ends the scene: done (with what it arms) or left armed; the counters it used back to 0.
    int End(bool done);

  private:
    int PlayPage(const TalkPage& page);
    int JoinStep(const StoryJoin& join);
    void HoldStep(const StoryHold& hold);
    void PromptStep(const StoryPrompt& prompt);
};

// The story scene of a row list for an id, or nullptr.
CEvent* CreateStoryEvent(std::span<const StoryRow> rows, int id, CEventList* list);

namespace story {

// The battles fought by these roster members, added up.
int BattleSum(const CParty& party, std::span<const int> members);
// Member k joins with the set-up its join scene gives (recovery, resistances, TP); false when k
// had joined already, which leaves the record untouched.
bool JoinWithSetUp(CParty* party, int k);

}  // namespace story

}  // namespace streets
