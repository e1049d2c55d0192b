#pragma once
// The one frame every scripted event is built of: the backdrops (dungeon or town), the status
// footer, talk pages and their rest pose, notices, banners, choice prompts, the white overlay,
// the hand-over to a fixed battle and the event's end, plus the shared steps the floors repeat
// (the veiled move, the floor change, relay points, area banners, chests, joins, state lists).
//
// How an event is written
// -----------------------
// Every event id has one row in the event catalogue (where it stands, its map symbol, its new-game
// state, where it sends the party) and one entry in the table of its floor (floor_NN.cpp, whose
// type is in floor_rows.h). The entry is one of:
// 1. A row of a family (chest, stairs, relay point, warp, fixed battle, arrival, ...) in that
//    family's list, keyed by the event id, with designated initializers:
//    `{.id = 118, .item = 8, .chestY = 75}`. The family's one routine plays every row.
// 2. A talk: a StoryRow (events/story_scenes.h) in `stories`, with its portraits, pages, walk-off
//    pages, fights, joins and ends (the states each end writes); a hook only for steps of its own.
// 3. A behaviour of its own: a class CEventN : CEvent (or derived from a family's routine) and one
//    `{N, MakeOwn<CEventN>}` in `own`. Its constructor loads its graphs in slot order (AddStandGraph,
//    AddImage or LoadGraphs); the factory gives it its id, which scene::EventEnd marks. Its Update
//    reads, in the frame's order:
//      scene::DungeonBackdrop(*this);
//      if (const TalkPage* p = scene::FindPage(kPages, std::size(kPages), step)) {
//          if (scene::TalkPageStep(*this, *p) == 1 && p->next == kFinish)
//              return scene::EventEnd(*this, EventState::done, false);
//      }
//      return scene::FloorFrameEnd(*this);
//    and uses the shared steps below for everything the floors repeat (never a copy of them).
// Town scenes draw scene::TownBackdrop and scene::StatusFooter(ev, false) instead.
// Texts are content (docs/world.md): a talk line fits about 40 characters, a banner line about 30.
#include <cstddef>
#include <cstdint>
#include <span>

#include "events/frame/event.h"

// An event's texts are drawn through "%s" and never read as a format: wherever a format that is not
// written out in the code reaches a printf-style call, the compiler says so.
#pragma GCC diagnostic warning "-Wformat-nonliteral"

class CSystem;
class CKeyInput;
class CParty;
class CEventList;

inline constexpr unsigned int kEventTextColour = 0xffffff;
inline constexpr int kSpeakLeft = 0;
inline constexpr int kSpeakRight = 1;
inline constexpr bool kKept = true;
// A page's next step that ends the event instead of moving on.
inline constexpr int kFinish = -1;

// One dialogue page: its step, the graph slots standing left and right (0 = nobody), who speaks,
// up to four lines (nullptr or "" = an empty row), and where decide leads (the tick kept or reset).
struct TalkPage {
    int step;
    int left;
    int right;
    int side;
    const char* lines[4];
    int next;
    bool keepTick;
};

// A choice prompt's placement: boxes at (x0 + dx * tick, y1) and (.., y2) with the tick capped,
// labels offset from the boxes, and which system box picture is used.
enum class ChoiceBox { small, large };
struct ChoiceForm {
    ChoiceBox box;
    int x0;
    int dx;
    int y1;
    int y2;
    int labelDx;
    int labelDy;
    int cap;
};
// Beside a chest's page at rest: slides in from the right, read only once at rest.
inline constexpr ChoiceForm kChestChoice = {ChoiceBox::large, 620, -40, 300, 324, 12, 2, 5};
// Under the stairs' banner question: slides in from the left, read from the first frame.
inline constexpr ChoiceForm kStairsChoice = {ChoiceBox::large, 60, 40, 190, 212, 10, 2, 8};
// Beside a talk page: slides with the page's own tick.
inline constexpr ChoiceForm kTalkChoice = {ChoiceBox::large, 520, -40, 300, 324, 12, 2, 4};
// The prologue's carry-over questions: still, small boxes under the veil.
inline constexpr ChoiceForm kOfferChoice = {ChoiceBox::small, 400, 0, 250, 274, 10, 2, 0};

// Where a one-line banner stands: the question and reward form, and the join scenes' lower one.
struct BannerForm {
    int x;
    int y;
    int textX;
    int textY;
};
inline constexpr BannerForm kBannerQuestion = {160, 160, 182, 162};
inline constexpr BannerForm kBannerJoin = {160, 180, 188, 182};

// The two music sets of a fixed battle's track.
struct BattleTrack {
    const char* defaultSet;   // bgm3/
    const char* arrangedSet;  // bgm/
};
// The fixed battles' tracks by the role the fight plays in the story.
enum class BattleRole { midBossA, midBossB, boss1, boss2, boss3, lastBoss, hiddenBoss };

// One graph slot an event loads: the standing portrait of a roster member, or a picture file.
struct GraphLoad {
    int roster = -1;             // 0..39, or -1 for a picture
    const char* path = nullptr;  // the picture, when roster is -1; nullptr leaves the slot empty
};

// The veiled move within a floor: the white veil rises on fadeStep to cap, the party moves on
// moveStep (one frame), the veil falls on backStep; factor x tick is the additive strength.
struct OverlayMove {
    int fadeStep = 0;
    int moveStep = 10;
    int backStep = 20;
    int cap = 40;
    int factor = 7;
    int transparent = 0;
    bool moveAtPeak = false;  // the party moves on the frame the veil peaks (no move step of its own)
    bool observe = true;      // the cells around the arrival are observed
};

// A floor change: the arrival floor and cell, whether the dungeon searches the arrival cell for an
// event at once (stairs down), and the deepest-floor record it raises (0 = none).
struct FloorChange {
    int floor = 0;
    int x = 0;
    int y = 0;
    bool searchArrival = false;
    int raiseDeepestTo = 0;
};

// An item's saved stock is one byte.
inline constexpr int kItemStockCap = 255;

// The elements of CSystem::work that events keep their counters in, each named once. A scene puts
// what it used back to 0 as it ends (the town hub clears the whole array on each of its frames).
inline constexpr int kWorkNotice = 0;          // the footer notice's fade-in count
inline constexpr int kWorkSceneFade = 0;       // a scene's own flash, dark or veil
inline constexpr int kWorkSecondFade = 1;      // a scene's second fade (the countdown flash, the dimming)
inline constexpr int kWorkSceneMusic = 2;      // the handle of music a scene plays itself
inline constexpr int kWorkCarryOver = 1000;    // the save slot the prologue offers to carry over
inline constexpr int kWorkBlackVeil = 9996;    // the ending's closing dark
inline constexpr int kWorkPictureFade = 9997;  // the ending's pictures
inline constexpr int kWorkWhiteVeil = 9998;    // the ending's opening white
inline constexpr int kWorkFlash = 9999;        // a white flash held over a page

// A fixed battle inside a talk scene: the decide of handOffStep's page hands over to it (a step
// with no page hands over on its first frame); the scene then waits on waitStep while the warp
// plays and on afterStep while the fade-in after a win plays, and goes on at resumeStep (kFinish:
// it ends there). The music is the role's, or a track of its own.
struct SceneFight {
    int handOffStep = -1;
    int battleId = 0;
    BattleRole role = BattleRole::midBossA;
    const BattleTrack* track = nullptr;
    int waitStep = -1;
    int afterStep = -1;
    int resumeStep = kFinish;
};

// The usual fight of a scene: handed over on the decide of page, its waits and the page it resumes on
// `stride` steps apart.
constexpr SceneFight FightOnPage(int page, int battleId, BattleRole role, int stride = 10) {
    return {.handOffStep = page,
            .battleId = battleId,
            .role = role,
            .waitStep = page + stride,
            .afterStep = page + 2 * stride,
            .resumeStep = page + 3 * stride};
}

// What a talk scene asks, on its first frame (passStep when it holds, failStep otherwise) or at an
// arrival's gate.
enum class SceneTestKind {
    none,                  // nothing asked
    allDone,               // every id of ids is done
    joinedAtLeast,         // at least value roster members have joined
    memberJoined,          // roster member `member` has joined
    memberBattlesAtLeast,  // roster member `member` has fought at least value battles
    partyBattlesAtLeast,   // the company has fought at least value battles
};
struct SceneTest {
    SceneTestKind kind = SceneTestKind::none;
    std::span<const int> ids = {};
    int member = -1;
    int value = 0;
    int passStep = 0;
    int failStep = 0;
};

// The states a talk scene writes as it ends, in this order: its own (-1 leaves it armed), ids
// marked done, ids written as listed, ids armed whatever they held, ids armed only while still off.
struct StateWrite {
    int id;
    int state;
};
struct SceneEnd {
    int ownState = 2;  // done
    std::span<const int> done = {};
    std::span<const StateWrite> writes = {};
    std::span<const int> armAll = {};
    std::span<const int> armIfOff = {};
};

// The join notice's portraits slide left while it stands (both at x0 - perTick x tick).
struct NoticeDrift {
    int leftX0 = 0;
    int rightX0 = 0;
    int perTick = 0;
};
// The join notice stands over its page until this tick.
inline constexpr int kJoinNoticeLock = 120;

namespace scene {

// Loads the slots 1, 2, ... in order and sets lastGraph (at least the last slot loaded).
void LoadGraphs(CEvent& ev, std::span<const GraphLoad> loads, int lastGraph);

// Ticks: a rising step counts up to its cap, a falling one down to 0.
void RiseTick(CEvent& ev, int cap);
void FallTick(CEvent& ev);
// Next step with the tick reset or kept.
void GoTo(CEvent& ev, int step, bool keepTick = false);

// The dungeon behind a floor event, with the encounter meter. underFrame, when given, is drawn
// between the floor overlay and the screen frame (the area banners).
void DungeonBackdrop(CEvent& ev, void (*underFrame)(CEvent&) = nullptr);
// The town behind a town event: wallpaper, the town base multiplied in, then the scene's picture.
void TownBackdrop(CEvent& ev, int graph, int x = 0, int y = 0);
// The party strip; floor events add "%dF" and the floor's caption.
void StatusFooter(CEvent& ev, bool floorTitle);
// The same with the caption at captionX instead of the floor's own place (the fail-safe consoles).
void StatusFooterAt(CEvent& ev, int captionX);

// Lines drawn as they stand (a '%' prints as '%'), 17 px apart unless told; empty rows draw nothing.
void DrawLines(int x, int y, const char* const* lines, int count, int gap = 17);
// A text line with a number in it: the first kNumberMark of text becomes the number, and every other
// character, '%' included, is copied as it stands (a text is never used as a format). Returns out.
inline constexpr const char* kNumberMark = "{n}";
const char* FillNumber(const char* text, int number, char* out, std::size_t size);
// The line column of a speaker: 208 when the left one speaks, 128 for the right one.
int LineX(int side);

// A talk page: the tick rises to 4, the portraits slide, the lines follow. Returns 1 on the
// frame decide moved on to the page's next step.
// A few scenes set their lines closer (lineGap).
int TalkPageStep(CEvent& ev, const TalkPage& page, int lineGap = 17);
// The talk page's picture without its input, at the event's current tick.
void DrawTalkPage(CEvent& ev, const TalkPage& page, int lineGap = 17);
// The tick-4 pose drawn by hand while the tick drives something else.
void DrawTalkAtRest(CEvent& ev, int left, int right, int side, const char* const* lines, int count);
// The same two portraits at rest without bubble or lines (a silent pose).
void DrawPoseAtRest(CEvent& ev, int left, int right, int side);
// The bubble and lines of a page at rest, on their own (a picture may stand between them and the
// portraits).
void DrawBubbleAtRest(CEvent& ev, int side, const char* const* lines, int count);
// The right speaker walks off while speaking: the tick rises to cap, the portrait moves dx px a tick
// from x 340, the left one stays tinted; decide counts only at cap. Returns 1 on that decide.
int ExitPageStep(CEvent& ev, int left, int right, const char* const* lines, int cap, int dx);
// The page of a step in a table, or nullptr.
const TalkPage* FindPage(const TalkPage* table, std::size_t count, int step);

// The message-box notice: the tick rises to 4 while box and lines fade in (alpha 66 x tick).
// Returns 1 on an accepted decide: only at rest unless acceptAtOnce.
int NoticeBoxStep(CEvent& ev, const char* const* lines, int count, bool acceptAtOnce);
void DrawNoticeBox(CSystem* system, int alpha, const char* const* lines, int count);
// The notice drawn after the footer on a step, counted by the system's kWorkNotice (32 x count,
// opaque from the eighth frame); nothing here resets the counter.
void FooterNotice(CSystem* system, const char* const* lines, int count);

// The one-line banner.
void BannerBox(CSystem* system, const BannerForm& form, const char* line);

// Two answer boxes at the form's place for this tick (capped at the form's cap).
void DrawChoice(CSystem* system, const ChoiceForm& form, int tick, const char* yesLabel, const char* noLabel);
// 1 decide (yes), 2 cancel (no), 0 neither; decide is tested first.
int ReadChoice(CKeyInput* keys);

// The white screen over the finished frame, additive at factor x tick (clamped by the library).
void OverlayFade(CSystem* system, int tick, int factor = 7, int transparent = 0);

// On the decide before a fixed battle: its music replaces the last one's, the floor music stops,
// the battle id is set and the warp requested; the event moves on with its tick kept.
void BattleHandOff(CEvent& ev, const BattleTrack& track, int battleId, int waitStep);
void BattleHandOff(CEvent& ev, BattleRole role, int battleId, int waitStep);
const BattleTrack& TrackFor(BattleRole role);
// The wait step: the tick runs on to 60, then the battle takes over. Returns 1 on that frame.
int BattleWait(CEvent& ev, int afterStep);
// After a won battle: the fade-in plays under the backdrop while the tick rises to 40, then the
// pages after the fight follow. Returns 1 on the frame it moves on.
int AfterBattleWait(CEvent& ev, int nextStep);

// Ends a floor event: its own state (ev.id; -1 leaves it as it is), running off, the dungeon back,
// and partyLeave for the scenes that drain TP or fought. The footer (cards and the floor's title,
// or the caption at captionX when above 0) is drawn first, as the frame's last picture, so call it
// where the frame would draw its footer. Always returns 1.
int EventEnd(CEvent& ev, int ownState, bool partyLeave, int captionX = 0);
// Ends a town event: its own id marked done, running off, the town back. Always returns 1.
int TownEventEnd(CEvent& ev);
// Runs the pending transition; the result of CSystem::Fade, 0 when none runs.
int FadePump(CSystem* system);
// The close of a floor event's frame, in its fixed order: the footer with the floor's title, the
// event's overlay if it has one, then the pending transition (its result ignored). Returns 0.
int FloorFrameEnd(CEvent& ev, void (*overlay)(CEvent&) = nullptr);

// --- Event states -------------------------------------------------------------------------------
// Arms the ids of the list that are still off: a done chest, notice, guardian or recruit stays
// done, and an armed one stays armed. Ids outside the table are skipped.
void ArmIds(CEventList& list, std::span<const int> ids);
// Writes each state exactly as listed (a scene's end: done marks, and ids armed again even when done).
void WriteStates(CEventList& list, std::span<const StateWrite> writes);
// Every id of the list set to one state, whatever it held.
void SetStates(CEventList& list, std::span<const int> ids, int state);
// True when every id of the list is done (an empty list is).
bool AllDone(const CEventList& list, std::span<const int> ids);
// The deepest-floor record only rises.
void RaiseDeepestFloor(CParty* party, int floor);

// The states of a scene's end, written for the event's own id.
void WriteEnd(CEvent& ev, const SceneEnd& end);

// --- Talk-scene steps -----------------------------------------------------------------------------
// The fight's hand-over, on the decide of its page.
void StartFight(CEvent& ev, const SceneFight& fight);
// The hand-over when pageStep is the fight's page; true then.
bool FightOnDecide(CEvent& ev, const SceneFight& fight, int pageStep);
// The fight's waiting steps: -1 when the step is neither of them; else 1 on the frame the scene
// moves on to resumeStep after the win, 0 on the others.
int FightStep(CEvent& ev, const SceneFight& fight);
// Whether the scene's question holds now.
bool TestHolds(const CEventList& list, const SceneTest& test);
// The first frame of a scene that asks: nothing drawn, the answer's step chosen at once.
void TestStep(CEvent& ev, const SceneTest& test);
// The join notice over a page at rest (nullptr: none; drift slides its portraits): the tick rises
// to the lock, and decide counts once it is reached, or on any frame when atOnce. 1 on that decide.
int JoinNoticeStep(CEvent& ev, const TalkPage* page, const char* notice, bool atOnce,
                   const NoticeDrift* drift = nullptr);
// The system's work element, named above.
std::int32_t& Work(const CEvent& ev, int element);

// --- Prompts -------------------------------------------------------------------------------------
// A yes/no prompt step at the form's place: the tick rises to the form's cap, the boxes follow it;
// the keys count from the first frame (readAtOnce) or only once at rest. 1 yes, 2 no, 0 neither.
int ChoiceStep(CEvent& ev, const ChoiceForm& form, const char* yesLabel, const char* noLabel,
               bool readAtOnce);
// A question over a page frozen at rest (nullptr: none): on slideStep the chest-form boxes slide in
// while the tick rises to 5, on slideStep + 10 they are read. 1 yes, 2 no, 0 neither.
int FrozenPromptStep(CEvent& ev, const TalkPage* page, int slideStep, const char* yesLabel,
                     const char* noLabel);

// --- The veiled move -----------------------------------------------------------------------------
// One frame of the move on whichever of its steps the event is; 1 on the frame the veil is back
// at 0 (the caller ends the event then).
int OverlayMoveStep(CEvent& ev, const OverlayMove& move, int x, int y);
// After the footer: the veil of the move's steps (nothing on other steps).
void DrawMoveVeil(CEvent& ev, const OverlayMove& move);
// The party stands on (x, y) of its floor, the cells around observed; facing and meter unchanged.
void MoveParty(CEventList& list, int x, int y);

// --- Where events send the party -----------------------------------------------------------------
// The floor and cell the event catalogue gives as where event id sends the party; its own cell when
// it sends it nowhere.
struct EventCell {
    int floor;
    int x;
    int y;
};
EventCell Destination(int id);

// --- The floor change ----------------------------------------------------------------------------
// Writes the observed map of the floor left to its working file (replaced whole, or skipped when
// it cannot be written: the move completes either way), then puts the party on the arrival cell of
// the new floor and loads it. Returns whether the map was written.
bool ChangeFloor(CEventList& list, const FloorChange& change);

// --- Curtains ------------------------------------------------------------------------------------
// Two black screens closing from both sides as the tick rises (they meet at 32) and opening as it falls.
void DrawCurtains(CSystem* system, int tick);

// --- Relay points --------------------------------------------------------------------------------
// The blue pulse over the finished frame: tint (0, 0, 255), additive 11 x tick, the grey screen.
void RelayPulse(CSystem* system, int tick);
// The relay point done and its marker armed: the town's entry lists the start point from now on.
void UnlockRelay(CEventList& list, int relayId, int markerId);

// --- Area banners and title cards -----------------------------------------------------------------
// The two cards of an area's arrival, by the tick of its first step: they slide and fade in over 60
// frames, stand until 118 and are gone at 150. Drawn between the floor overlay and the screen frame.
void DrawAreaBanner(CEvent& ev, int slotA, int slotB);
// The tick rises to 180; on that frame the step moves on (tick 0). Returns 1 then.
int AreaBannerStep(CEvent& ev, int nextStep);

// --- Rewards -------------------------------------------------------------------------------------
// One copy of an item: obtained, stock + 1 up to the byte's 255. False for an id outside 0..149.
bool GiveItem(CParty* party, int item);
void GiveSkillPoints(CParty* party, int amount);

// --- Joins ---------------------------------------------------------------------------------------
// Member k joins: only when not joined yet, the new-game record, full stats and the starting
// experience (then member k's own presets of the join scenes when asked). False when k had joined
// already or lies outside the roster. The member is not put into the formation.
bool JoinMember(CParty* party, int k, bool applyPresets);

}  // namespace scene
