#pragma once
// The recurring events of floors 6 to 20 beyond the shared families of event_templates.h: star
// gates, pushbacks, colour switches, fail-safe terminals, blood seals, the wanderer's relic finds
// and three talks. One class per family, one row per event id; the floors' fixed battles use the
// battle scenes declared here.
#include <cstddef>
#include <cstdint>
#include <span>

#include "events/content/recurring_scenes.h"
#include "events/frame/event.h"
#include "events/frame/event_scene.h"
#include "events/frame/event_templates.h"

// ---- Battle scenes of the fixed-battle family -------------------------------------------------
// The guardians, butterflies and symbol battles use the shared scenes of recurring_scenes.h.

extern const BattleScene kGhostScene;  // a ghost of the eighth fathom; each but the first has its own pages
// The guardians' pages that name the fathom whose circles they hold (steps 10 and 70).
extern const TalkPage kGuardianCircles5[2], kGuardianCircles15[2], kGuardianCircles16[2];
extern const TalkPage kGhostOwn803[3], kGhostOwn804[10], kGhostOwn805[10], kGhostOwn806[10];

// ---- Blood seals ------------------------------------------------------------------------------

struct SealRow {
    int id;
    int battleId;
    int page16Lines;  // the pages after the fight that differ from seal to seal
    int page17Lines;
};

class CSealBattleEvent : public CEvent {
  public:
    CSealBattleEvent(CEventList* list, const SealRow& row);
    int Update() override;
    const SealRow& row;

  private:
    int PromptStep();
    // The seal's fight: the white page's decide hands over.
    SceneFight Fight() const { return FightOnPage(12, row.battleId, BattleRole::hiddenBoss, 1); }
};

// ---- Gates, switches, pushbacks and terminals -------------------------------------------------

// A gate that lets the party through to the cell beyond it when enough stars are held. A sigil
// barrier is the same gate opened by a guardian instead: once that guardian is done it carries the
// party one cell on, the way it was walking. A roster gate asks its own question instead of the
// stars (members joined, states done) and carries the party to the cell beyond it as a star gate does.
struct StarGateRow {
    int id;
    bool bounded = false;                      // counts only stars of value 1 to 9
    int stars = 0;                             // stars needed
    int guardian = -1;                         // a sigil barrier's guardian, -1 for a star gate
    std::span<const char* const> notice = {};  // the notice's lines; none: the stars needed, spelled out
    SceneTest opens = {};                      // a roster gate's question (none: the stars or the guardian)
};

class CStarGateEvent : public CEvent {
  public:
    CStarGateEvent(CEventList* list, const StarGateRow& row);
    int Update() override;
    const StarGateRow& row;

  private:
    bool Opens() const;
    // Where the party stands once the veil is up: through, or back one cell.
    void Landing(int& x, int& y) const;
};

struct PushbackRow {
    int id;
    int flag;    // colour flag 1200..1202, or -1: turns the party back while armed
    int wanted;  // the value that lets the party stay
};

class CPushbackEvent : public CEvent {
  public:
    CPushbackEvent(CEventList* list, const PushbackRow& row);
    int Update() override;
    const PushbackRow& row;
};

struct SwitchRow {
    int id;
    int flag;
    bool strictFlip = false;  // flips only 0 and 1; any other value stays as it is
};

class CColourSwitchEvent : public CEvent {
  public:
    CColourSwitchEvent(CEventList* list, const SwitchRow& row);
    int Update() override;
    const SwitchRow& row;
};

class CTerminalEvent : public CEvent {
  public:
    CTerminalEvent(CEventList* list, int id);
    int Update() override;

  private:
    void DrawFooterAndScreen();
};

// Stars that count for a gate: above 0, or 1 to 9 for a bounded gate.
int CountGateStars(const std::int32_t (&stars)[6], bool bounded);

// The gates that show a notice first (star gates, crystal gates and barriers): on step 0 the tick
// rises to 4 and decide, at any tick, starts the veil; the party is set on (x, y) when the veil is
// full, and the veil falls. 1 on the frame it is back at 0 (the caller ends the event then).
int NoticeGateStep(CEvent& ev, int x, int y);
// After the footer: the gate's notice while on step 0 (counted by the footer notice's element,
// which nothing here resets), then the veil, faint (7 to 28) under the notice.
void NoticeGateOverlay(CEvent& ev, const char* const* lines, int count);

// ---- Join and dialogue scenes -----------------------------------------------------------------

// The seven finds of the wanderer's relic; the last one found brings the wanderer herself.
inline constexpr int kRelicFindIds[7] = {516, 517, 607, 762, 807, 808, 809};

class CRelicFindEvent : public CEvent {
  public:
    CRelicFindEvent(CEventList* list, int id);
    int Update() override;

  private:
    int ResultStep();
};

enum class DialogueFamily { long324, twin704, short323 };

struct DialogueRow {
    int id;
    DialogueFamily family;
    int otherId;  // twin704: the twin; short323: the id armed at the end; else -1
    std::span<const TalkPage> ownPages = {};  // long324: a talk of its own instead of the shared one
};
// The long talks further down that have words of their own: the maze of the seventh fathom, the
// lanterns of the ninth, the drowned market of the eleventh and the quay of the twelfth.
extern const TalkPage kLongTalk774[10], kLongTalk917[10], kLongTalk1122[10], kLongTalk1230[10];

class CDialogueEvent : public CEvent {
  public:
    CDialogueEvent(CEventList* list, const DialogueRow& row);
    int Update() override;
    const DialogueRow& row;
};

// ---- Lookup -----------------------------------------------------------------------------------

// The rows of these families, a table the tables of floors 6 to 20 include.
struct FloorRows;
extern const FloorRows kRecurringRows;
// The event of one of these families for this id (the caller owns it), or nullptr when none holds it.
CEvent* CreateTemplateEvent(int id, CEventList* list);
// Every id these families hold, for the ledger and the tests.
std::size_t TemplateIdCount();
int TemplateIdAt(std::size_t k);
