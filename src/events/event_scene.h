#pragma once
// The one frame every scripted event is built of: the backdrops (dungeon or town), the status
// footer, talk pages and their rest pose, notices, banners, choice prompts, the white overlay,
// the hand-over to a fixed battle and the event's end. A content event is its page table plus
// what is special to it; the routines take explicit arguments where floors draw them differently.
//
// A floor scene's Update reads, in the frame's fixed order:
//   scene::DungeonBackdrop(*this);
//   if (const TalkPage* p = scene::FindPage(kPages, std::size(kPages), step)) scene::TalkPageStep(*this, *p);
//   else if (step == kLast) return scene::EventEnd(*this, 130, EventState::done, false);
//   return scene::FloorFrameEnd(*this);
// Town scenes draw scene::TownBackdrop and scene::StatusFooter(ev, false) instead.
#include <cstddef>

#include "dungeon/event.h"

class CSystem;
class CKeyInput;

inline constexpr unsigned int kEventTextColour = 0xffffff;
inline constexpr int kSpeakLeft = 0;
inline constexpr int kSpeakRight = 1;
inline constexpr bool kKept = true;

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

namespace scene {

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

// Lines drawn as they stand (a '%' prints as '%'), 17 px apart; empty rows draw nothing.
void DrawLines(int x, int y, const char* const* lines, int count);
// The line column of a speaker: 208 when the left one speaks, 128 for the right one.
int LineX(int side);

// A talk page: the tick rises to 4, the portraits slide, the lines follow. Returns 1 on the
// frame decide moved on to the page's next step.
int TalkPageStep(CEvent& ev, const TalkPage& page);
// The talk page's picture without its input, at the event's current tick.
void DrawTalkPage(CEvent& ev, const TalkPage& page);
// The tick-4 pose drawn by hand while the tick drives something else.
void DrawTalkAtRest(CEvent& ev, int left, int right, int side, const char* const* lines, int count);
// The page of a step in a table, or nullptr.
const TalkPage* FindPage(const TalkPage* table, std::size_t count, int step);

// The message-box notice: the tick rises to 4 while box and lines fade in (alpha 66 x tick).
// Returns 1 on an accepted decide: only at rest unless acceptAtOnce.
int NoticeBoxStep(CEvent& ev, const char* const* lines, int count, bool acceptAtOnce);
void DrawNoticeBox(CSystem* system, int alpha, const char* const* lines, int count);
// The notice drawn after the footer on a step, counted by work[0] of the system (32 x count,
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
// The wait step: the tick runs on to 60, then the battle takes over. Returns 1 on that frame.
int BattleWait(CEvent& ev, int afterStep);
// After a won battle: the fade-in plays under the backdrop while the tick rises to 40, then the
// pages after the fight follow. Returns 1 on the frame it moves on.
int AfterBattleWait(CEvent& ev, int nextStep);

// Ends a floor event: its own state (-1 leaves it as it is), running off, the dungeon back, and
// partyLeave for the scenes that drain TP or fought. Always returns 1.
int EventEnd(CEvent& ev, int ownId, int ownState, bool partyLeave);
// Ends a town event: marked done, running off, the town back. Always returns 1.
int TownEventEnd(CEvent& ev, int ownId);
// Runs the pending transition; the result of CSystem::Fade, 0 when none runs.
int FadePump(CSystem* system);
// The close of a floor event's frame, in its fixed order: the footer with the floor's title, the
// event's overlay if it has one, then the pending transition (its result ignored). Returns 0.
int FloorFrameEnd(CEvent& ev, void (*overlay)(CEvent&) = nullptr);

}  // namespace scene
