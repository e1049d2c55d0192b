#pragma once
// The town: a hub with five places visited between expeditions, plus the save and load screens
// of the records house (which the battle's game-over screen borrows).
#include <cstdint>

#include "town/town_slot.h"

class CKeyInput;
class CParty;
class CSystem;
class CMenu;
class CDungeon;
class CBattle;
class CEventList;

enum class TownPlace : int {
    hub = 0,           // the town overview with its five-entry menu
    levelUp = 1,       // the shrine: buy levels with experience
    skillUp = 2,       // the library: buy skill-line levels with skill points
    partyChange = 3,   // the mansion: fill the twelve formation slots
    dungeonEntry = 4,  // the gate: pick floor 1 or an unlocked start point
    records = 5,       // the records house: save, load, music set, selling
};

// A way into the dungeon unlocked by finishing a relay point event (id 1 is always open).
struct DungeonStartPoint {
    int id;
    int floor;
    int x;
    int y;
    int unlockEvent;  // 0 for the always-open gate
};

inline constexpr int kStartPointCount = 25;
// Item stock is one byte in the item files.
inline constexpr int kMaxItemStock = 255;
inline constexpr DungeonStartPoint kStartPoints[kStartPointCount] = {
    {1, 1, 19, 19, 0},      {2, 2, 39, 17, 203},    {3, 3, 24, 4, 302},     {4, 4, 21, 47, 404},
    {5, 4, 28, 47, 406},    {6, 5, 24, 31, 502},    {7, 7, 24, 10, 702},    {8, 9, 27, 12, 902},
    {9, 9, 18, 11, 904},    {10, 12, 32, 45, 1227}, {11, 13, 25, 19, 1302}, {12, 14, 26, 11, 1404},
    {13, 15, 45, 47, 1502}, {14, 16, 22, 25, 1602}, {15, 17, 25, 3, 1774},  {16, 18, 24, 43, 1802},
    {17, 20, 24, 9, 2010},  {18, 22, 22, 47, 2208}, {19, 23, 24, 6, 2303},  {20, 24, 7, 33, 2403},
    {21, 25, 25, 30, 2503}, {22, 26, 2, 2, 2603},   {23, 27, 28, 4, 2703},  {24, 29, 28, 4, 2915},
    {25, 30, 24, 2, 3002},
};

class CTown {
  public:
    CKeyInput* keyInput = nullptr;
    CParty* party = nullptr;
    CSystem* system = nullptr;
    CMenu* menu = nullptr;
    CDungeon* dungeon = nullptr;
    CBattle* battle = nullptr;
    CEventList* eventList = nullptr;

    bool active = true;
    TownPlace place = TownPlace::hub;
    int hubCursor = 0;
    int openMenu = 0;  // 1: the hub was left with cancel, the camp menu opens at the fade's end

    // level-up place
    int levelUpPhase = 0;  // 0 member, 1 level count, 2 animation, 3 bonus points, 4 confirm
    int levelUpCursor = 0;
    int levelUpPage = 0;
    int levelUpCount = 1;
    int levelUpCost = 0;
    int levelUpTick = 0;
    int bonusCursor = 0;

    // skill-up place
    int skillUpPhase = 0;  // 0 member, 1 line, 2 line closed, 3 points short
    int skillUpCursor = 0;
    int skillUpPage = 0;
    int skillLineCursor = 0;
    int skillUpTick = 0;

    // party-change place
    int partyPhase = 0;       // 0 slot or command, 1 member, 2 already placed, 3 front row empty, 4 confirm
    int formationCursor = 0;  // 0..11 a slot; -1, -2, -3 the three commands
    int rosterCursor = 0;
    int rosterPage = 0;
    int partyTick = 0;

    int cursorImage = -1;

    // dungeon entry
    int entryCursor = 0;
    int entryListBuilt = 0;
    int lastEntry = 1;
    int entryPoints[32] = {};

    int savedFormation[12] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};

    // records house and its save and load screens
    int housePhase = 0;  // 0 menu, 1-3 save, 4-6 load, 7 music set, 10-12 selling
    int houseCursor = 0;
    int slotInfoLoaded = 0;
    int slotCursor = 0;
    int confirmCursor = 0;
    int saveDone = 0;  // 1 saved, 2 the save failed (message shown until a key)
    int loadTick = 0;
    int musicChoice = 0;
    int sellRow = 0;
    int sellPage = 0;
    int sellCount = 1;
    int sellPrice = 0;
    int sellConfirm = 0;
    int slotInfo[5][3] = {};  // [value][slot]: deepest floor, top member, top level, battles, seconds
    // The save under way while saveDone is 0.
    slotfiles::SlotWriter slotWriter;

    int townBgm = -1;
    int skillUpSound = -1;
    int placeImages[7] = {-1, -1, -1, -1, -1, -1, -1};
    int menuLabels[5] = {-1, -1, -1, -1, -1};
    int bubbleImage = -1;
    int goddessImage = -1;
    int arrowImage = -1;
    int libraryKeeperImage = -1;
    int mansionKeeperImage = -1;
    int inPartyMarkImage = -1;
    int mansionBubbleImage = -1;
    int keeperImage = -1;
    int saveImage = -1;
    int loadImage1 = -1;
    int loadImage2 = -1;

    CTown();
    ~CTown();

    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetParty(CParty* p) { party = p; }
    void SetSystem(CSystem* p) { system = p; }
    void SetMenu(CMenu* p) { menu = p; }
    void SetDungeon(CDungeon* p) { dungeon = p; }
    void SetBattle(CBattle* p) { battle = p; }
    void SetEventList(CEventList* p) { eventList = p; }
    void SetActive(int value) { active = value != 0; }
    int IsActive() const { return active ? 1 : 0; }

    void LoadResources();
    int Update();
    void UpdateHub();
    void OnFadeEnd();
    void RestoreParty();
    void Draw();
    void DrawHub();

    void UpdateLevelUp();
    void ApplyLevelUpBonus(int sign);
    void DrawLevelUp();

    void UpdateSkillUp();
    void DrawSkillUp();

    void UpdatePartyChange();
    void DrawPartyChange();

    void UpdateDungeonEntry();
    void DrawDungeonEntry();
    void BuildEntryList();

    void UpdateRecords();
    void DrawRecords();

    void UpdateSave();
    void UpdateLoad();
    void DrawSave();
    void DrawLoad();
    void ReadSlotInfo();
    bool SaveSlot(int slot);  // true only when every file of the slot was written whole
    bool LoadSlot(int slot);  // false leaves the game in progress as it was

    // Music of the hub (place 0) or a place (1..5) in the chosen set.
    static const char* TrackPath(int bgmSet, int placeIndex);

    // Sells up to `count` copies of an item at the rising price; returns the copies sold.
    int SellCopies(int item, int count);
    // Takes every item off roster member r back into the stock.
    void StripMember(int r);

  private:
    void FirePlaceEvent(int positionCode);
    void LoadHubTrack();
    void ReleaseResources();
    void OnEntryFadeEnd();
    // Floor and cell of the chosen way down (floor 1 at (19, 19) for "Enter the Well").
    void EntryStart(int& floor, int& x, int& y) const;
    void ResetEntryList();
    bool MoveMemberGrid(int& cursor, int& page);
    void DrawMemberPage(int page, int cursor);
    void DrawPageArrows(int page);
    void DrawFrontCards();
    void DrawSlotScreen(bool saving);
};
