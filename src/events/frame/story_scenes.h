#pragma once
// The story scenes of every fathom: talk pages run from a table, with the few step kinds these
// scenes add to the shared frame: a branch on the first frame, a veiled move before the talk, fixed
// battles in the middle, pauses, white flashes, pages held while a shared counter runs, yes/no
// questions over a frozen page, veils over the frame, joins, pages on which a speaker walks off, and
// ends that each write their own states. One routine (CStoryEvent) plays every row; a row is keyed
// by its event id, and a scene that does something no other does adds a hook, or derives from
// CStoryEvent when it keeps a state of its own.
#include <cstddef>
#include <span>

#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "events/frame/event_scene.h"

class CEventList;
class CParty;

// A page's next step that ends the scene but leaves it armed (it plays again on the next visit).
inline constexpr int kFinishStay = -2;

// The veiled move some scenes open with: the party is carried to (x, y), then the talk begins at
// thenStep. The move's own steps come from the shared veiled move.
struct StoryMove {
    OverlayMove move = {};
    int x = 0;
    int y = 0;
    int thenStep = 0;
};

// The join page: the page of pageStep at rest under the join notice; the tick rises to 120, and
// decide counts at once or only at 120 (waitCap). The member joins unless it has already, with the
// set-up its story gives when presets; then next (kFinish ends the scene done).
struct StoryJoin {
    int step = -1;
    int pageStep = -1;
    int member = -1;
    bool waitCap = true;
    const char* notice = nullptr;
    int next = kFinish;
    bool presets = false;
};

// A white flash. Fading: during step `step` the scene's fade count rises each frame and the flash
// fades from full white. Countdown: the decide of page `from` sets the second fade count to 40 and
// enters `step`, where that page stands at rest while the count falls; at 0 the scene goes on at
// `next`.
enum class FlashKind { none, fading, countdown };
struct StoryFlash {
    FlashKind kind = FlashKind::none;
    int step = -1;
    int from = -1;
    int next = -1;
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

// A veil over the finished frame, its strength factor x CSystem::work[counter].
enum class StoryVeil { none, white, black };
struct StoryOverlay {
    StoryVeil veil = StoryVeil::none;
    int counter = 0;
    int factor = 6;
};

// How a scene ends on the decide of one page: its own state then (-1 leaves it armed, so the scene
// plays again at the next stop), the other states written, whether the dungeon runs its party-leave
// check, and whether it searches the party's cell again at once (the next event there follows).
// armAll: ids set armed after the writes whatever they held (the opening list).
struct StoryEnd {
    int step = 0;
    int ownState = EventState::done;
    std::span<const StateWrite> writes = {};
    std::span<const int> armAll = {};
    bool partyLeave = false;
    bool searchCell = false;
};

// A page on which the right speaker walks off: the tick rises to cap, the portrait moves dx px a
// tick; decide counts only at cap.
struct StoryExit {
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
    int lastGraph = 0;  // the graph slots the scene holds when more than those loaded
    std::span<const TalkPage> pages = {};
    std::span<const TalkPage> sharedPages = {};  // pages two scenes show alike, searched second
    std::span<const StoryEnd> ends = {};         // an end of its own on the page it ends on
    std::span<const StoryExit> exits = {};
    int lineGap = 17;
    SceneTest test = {};  // asked on the first frame
    // A road of the scene's own chosen on the first frame (the step the pages start at).
    int (*firstStep)(const CEventList& list) = nullptr;
    const StoryMove* move = nullptr;       // played from step 0 (or from the test's failStep)
    std::span<const int> pauseSteps = {};  // the tick rises to 60 with no page, then step + 10
    std::span<const SceneFight> battles = {};
    StoryFlash flash = {};
    std::span<const StoryHold> holds = {};
    std::span<const StoryCounterSet> counterSets = {};
    std::span<const StoryPrompt> prompts = {};
    std::span<const StoryJoin> joins = {};
    StoryOverlay overlay = {};
    std::span<const int> armsOnDone = {};  // written armed when the scene ends done, whatever they held
    std::span<const int> arms = {};        // armed if still off when the scene ends done ...
    std::span<const int> armNeeds = {};    // ... once all of these are done (its own state included)
    bool armsWhatever = false;             // ... and then armed whatever they held, not only if off
    bool partyLeave = false;               // the scenes that fought hand the dungeon partyLeave
    int captionX = 0;                      // the floor caption's x when not the floor's own (0)
    // Hooks of scenes with a behaviour of their own: a step only they have (returns -1 when it is
    // not theirs, else what Update returns), their effects on a page's decide, their end, and
    // what they draw over the finished frame.
    int (*ownStep)(CEvent& ev) = nullptr;
    void (*onDecide)(CEvent& ev, int pageStep) = nullptr;
    void (*onEnd)(CEvent& ev) = nullptr;
    void (*overFrame)(CEvent& ev) = nullptr;
};

// The chests of the warp maze (floor 7), which the arrivals further down arm while still off.
extern const int kMazeChestIds[7];

class CStoryEvent : public CEvent {
  public:
    CStoryEvent(CEventList* list, const StoryRow& row);
    int Update() override;
    const StoryRow& row;

  protected:
    enum class Own { none, ran, ended };
    // A step outside the tables (drawing included); none hands the step to the tables. By default
    // the row's ownStep hook.
    virtual Own OwnStep();
    // Drawn between the floor overlay and the screen frame (title cards); only when UsesUnderFrame.
    virtual bool UsesUnderFrame() const { return false; }
    virtual void UnderFrame() {}
    // Drawn over the backdrop, before the page (pictures, the dark).
    virtual void UnderPage() {}
    // Drawn after the footer (flashes); by default the row's overFrame hook.
    virtual void AfterFooter();
    // A page's decide has moved on from step `from` (branches, spells); by default the row's
    // onDecide hook.
    virtual void Left(int from);
    // The end of the scene on the decide of that step's page (its end row, else done); returns 1.
    int FinishAt(int atStep);
    // The page of a step (the row's own pages, then the shared ones), or nullptr.
    const TalkPage* PageAt(int pageStep) const;
    // The page of a step shown again at rest (its portraits, side and lines).
    void DrawPageAtRest(int pageStep);
    // The tick a page of this cap shows on this frame (pictures drawn before the page rises it).
    int NextTick(int cap) const { return tick < cap ? tick + 1 : tick; }
    CSystem* System() const;
    bool DecidePressed() const;

  private:
    bool Asks() const;
    bool IsPause(int s) const;
    int PlayStep();
    void MoveStep();
    int PageStep(const TalkPage& page);
    int JoinStep(const StoryJoin& join);
    // A fight's waiting steps; true when the step was one of them.
    bool FightStep();
    void ExitStep(const StoryExit& exit);
    void HoldStep(const StoryHold& hold);
    void PromptStep(const StoryPrompt& prompt);
    void SetCounter(int counter, int value);
    // Ends the scene: done (with what it arms) or left armed; the counters it used back to 0.
    int Finish(bool done);
    int FinishBy(const StoryEnd& end);
    void ResetCounters();
    // The footer (unless the scene ended: its end drew it), the scene's own overlays and, unless it
    // ended, the pending transition.
    void FrameEnd(bool ended);
};

namespace story {

// Draws the black veil over the dungeon view at this strength (clamped by the library).
void DrawBlackVeil(CSystem* system, int alpha);
// The battles fought by these roster members, added up.
int BattleSum(const CParty& party, std::span<const int> members);

}  // namespace story
