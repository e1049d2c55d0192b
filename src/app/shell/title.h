#pragma once
// The title screen: the opening, the menu (new game, load, quit) and the load screen.
#include <cstdint>

class CKeyInput;
class CParty;
class CSystem;
class CEventList;

enum TitleMode : int {
    kTitleMenu = 0,     // the opening and the three-entry menu
    kTitleNewGame = 1,  // the 60-frame veil after New game
    kTitleLoad = 2,     // the load screen with the three slots
};

inline constexpr int kTitleEmptySlot = 0xFFFF;

class CTitle {
  public:
    CKeyInput* keyInput = nullptr;
    CParty* party = nullptr;
    CSystem* system = nullptr;
    CEventList* eventList = nullptr;
    int32_t frame = 0;
    int32_t cursor = 0;
    int32_t mode = kTitleMenu;
    int32_t startWait = 0;
    int32_t slotsRead = 0;
    int32_t slotChosen = 0;
    int32_t slotCursor = 0;
    int32_t loadWait = 0;
    int32_t slotFloor[3] = {};
    int32_t slotMember[3] = {};
    int32_t slotLevel[3] = {};
    int32_t slotBattles[3] = {};
    int32_t slotSeconds[3] = {};
    int32_t imgBack = -1;
    int32_t imgOpeningLogo = -1;
    int32_t imgTitleLogo = -1;
    int32_t imgLoadPanel = -1;
    int32_t imgSlotButton = -1;
    int32_t imgRing = -1;
    int32_t imgSmallSpark = -1;
    int32_t imgSpark = -1;
    int32_t imgOrnament1 = -1;
    int32_t imgOrnament2 = -1;
    int32_t imgRelief1 = -1;
    int32_t imgRelief2 = -1;
    int32_t imgColor = -1;
    int32_t imgMenuWords[3] = {-1, -1, -1};
    int32_t titleBgm = -1;

    CTitle();
    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetParty(CParty* p) { party = p; }
    void SetSystem(CSystem* p) { system = p; }
    void SetEventList(CEventList* p) { eventList = p; }

    // One frame; 1 = quit the program.
    int Update();
    void UpdateLoad();
    void DrawLoad();

    // Checks each slot as the town's screens do (an interrupted save is finished or undone first)
    // and takes the details of its A00 file; a slot that fails the check shows as empty.
    void ReadSlotDetails();

  private:
    // The first unused ten-entry spark record in work slots first..end-1, or nullptr.
    int* FreeSparkRecord(int first, int end);
    void SpawnLargeSpark(int f);
    void SpawnSmallSpark(int f);
    void DrawSparks();
};

// Slot details of one A00 file's bytes 66..79 (14 bytes). A slot is empty when the member field is
// 0xFFFF or not a roster index.
struct SlotDetails {
    int floor = 0;
    int member = kTitleEmptySlot;
    int level = 0;
    int battles = 0;
    int seconds = 0;
};
SlotDetails DecodeSlotDetails(const unsigned char* bytes66to79);
bool IsSlotEmpty(int member);
// The details of slot N after the slot check; a missing or damaged slot is an empty slot.
SlotDetails ReadSlotDetailsFile(int slot);
