#pragma once
// The recurring events of floors 6 to 20: one class per family, one row per event id. A family's
// Update is written once; its rows (keyed by id) carry the numbers that differ from cell to cell.
#include <cstddef>
#include <cstdint>

#include "dungeon/event.h"
#include "events/event_scene.h"

// ---- Stairs and relay points -----------------------------------------------------------------

enum class StairsKind { prev, next, nextDepth };

struct StairsRow {
    int id;
    StairsKind kind;
    int floor;    // the floor the stairs stand on; its observed map is written on leaving
    int toFloor;  // floor - 1 or floor + 1; stairs of kind nextDepth raise the deepest floor to it
    int toX;
    int toY;
};

class CStairsEvent : public CEvent {
  public:
    CStairsEvent(CEventList* list, const StairsRow& row);
    int Update() override;
    const StairsRow& row;

  private:
    void ChangeFloor();
};

// A relay point (its marker is always id + 1) or the marker left on its cell.
class CRelayPointEvent : public CEvent {
  public:
    CRelayPointEvent(CEventList* list, int id);
    int Update() override;
    int id;
};

class CRelayMarkerEvent : public CEvent {
  public:
    explicit CRelayMarkerEvent(CEventList* list);
    int Update() override;
};

// ---- Warps ------------------------------------------------------------------------------------

struct WarpRow {
    int id;
    int toX;
    int toY;
    int armsId;  // -1 = a silent warp; else the id armed while the veil rises
};

class CWarpEvent : public CEvent {
  public:
    CWarpEvent(CEventList* list, const WarpRow& row);
    int Update() override;
    const WarpRow& row;
};

// ---- Treasure chests --------------------------------------------------------------------------

struct ChestRow {
    int id;
    int item;    // catalogue item given, -1 for a chest of skill points
    int points;  // skill points given when item is -1
};

class CChestEvent : public CEvent {
  public:
    CChestEvent(CEventList* list, const ChestRow& row);
    int Update() override;
    const ChestRow& row;

  private:
    void RewardLine(char* out, int size) const;
    void TakeReward();
};

// ---- Battle events ----------------------------------------------------------------------------

enum class BattleFamily { guardian, butterfly, seal, ghost, symbol };

// One page after a ghost's defeat: portraits as roster indices (-1 = nobody), speaker, lines.
struct GhostPage {
    int leftRoster;
    int rightRoster;
    int side;
    const char* lines[4];
};

struct BattleRow {
    int id;
    BattleFamily family;
    int battleId;
    int circleFloor = 0;  // guardian: the floor whose sealed circles its defeat opens
    int page16Lines = 0;  // seal: lines on the pages after the fight that differ
    int page17Lines = 0;
    const GhostPage* ghost = nullptr;  // ghost: its three pages after the fight
};

struct BattleScript;

class CBattleEvent : public CEvent {
  public:
    CBattleEvent(CEventList* list, const BattleRow& row);
    int Update() override;
    const BattleRow& row;

  private:
    int RunScript(const BattleScript& script, const TalkPage* special);
    int Finish(bool partyLeave);
    const TalkPage* GuardianPage();
    const TalkPage* AfterFightPage();
    int UpdateSeal();
    int UpdateSymbol();
    char dynamicLine[48] = {};
    TalkPage shownPage = {};  // a page whose lines differ by member
};

// The eighteen symbol battles whose last win earns star 3.
inline constexpr int kSymbolBattleIds[18] = {428,  527,  528,  529,  816,  1036, 1241, 1242, 1817,
                                             1932, 1933, 1934, 1935, 2032, 2033, 2034, 2035, 2036};

// ---- Gates, switches, pushbacks and terminals -------------------------------------------------

struct StarGateRow {
    int id;
    bool bounded;  // counts only stars of value 1 to 9
    int stars;     // stars needed
    int passX;
    int passY;
};

class CStarGateEvent : public CEvent {
  public:
    CStarGateEvent(CEventList* list, const StarGateRow& row);
    int Update() override;
    const StarGateRow& row;
};

struct PushbackRow {
    int id;
    int flag;    // colour flag 1200..1202
    int wanted;  // the value that lets the party stay
};

class CPushbackEvent : public CEvent {
  public:
    CPushbackEvent(CEventList* list, const PushbackRow& row);
    int Update() override;
    const PushbackRow& row;
};

class CColourSwitchEvent : public CEvent {
  public:
    CColourSwitchEvent(CEventList* list, int flag);
    int Update() override;
    int flag;
};

class CTerminalEvent : public CEvent {
  public:
    CTerminalEvent(CEventList* list, int id);
    int Update() override;
    int id;
};

// Stars that count for a gate: above 0, or 1 to 9 for a bounded gate.
int CountGateStars(const int (&stars)[6], bool bounded);
// The cell one step against the facing the party arrived in.
void StepBack(int facing, int& x, int& y);

// ---- Join and dialogue scenes -----------------------------------------------------------------

// The seven finds of the wanderer's relic; the last one found brings the wanderer herself.
inline constexpr int kRelicFindIds[7] = {516, 517, 607, 762, 807, 808, 809};

class CRelicFindEvent : public CEvent {
  public:
    CRelicFindEvent(CEventList* list, int id);
    int Update() override;
    int id;

  private:
    static bool AllFound(const std::int32_t* states);
};

enum class DialogueFamily { long324, twin704, short323 };

struct DialogueRow {
    int id;
    DialogueFamily family;
    int otherId;  // twin704: the twin; short323: the id armed at the end; else -1
};

class CDialogueEvent : public CEvent {
  public:
    CDialogueEvent(CEventList* list, const DialogueRow& row);
    int Update() override;
    const DialogueRow& row;
};

// ---- Lookup -----------------------------------------------------------------------------------

// The event of a template row for this id, or nullptr when no family holds it.
CEvent* CreateTemplateEvent(int id, CEventList* list);
// Every id a family holds, for the ledger and the tests.
std::size_t TemplateIdCount();
int TemplateIdAt(std::size_t k);
