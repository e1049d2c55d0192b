#pragma once
// The table of the game's scripted events: position, state and map symbol of every event id,
// the event running now, the event factory and the event-state files (E00.vqe).
#include <cstdint>
#include <memory>

class CSystem;
class CKeyInput;
class CParty;
class CTown;
class CDungeon;
class CBattle;
class CEvent;

inline constexpr int kEventCount = 3100;
inline constexpr int kSymbolImageCount = 13;
inline constexpr int kEventFileSize = 31 * 104;

// The type of CEventList::eventState; ids without a class hold flags and counters instead.
namespace EventState {
enum : std::int32_t {
    off = 0,    // not available: does not start, symbol not drawn
    armed = 1,  // starts when the party stops on its cell; symbol drawn
    done = 2,   // finished
};
}

// The type of CEventList::eventSymbol: index into symbolImages.
namespace EventSymbol {
enum : std::int32_t {
    none = 0,
    general = 1,
    stairsNext = 2,
    stairsPrev = 3,
    battle = 4,
    relay = 5,
    warp = 6,
    barrier1On = 7,
    barrier1Off = 8,
    barrier2On = 9,
    barrier2Off = 10,
    barrier3On = 11,
    barrier3Off = 12,
};
}

// Ids without a class whose state entry is a flag or counter.
inline constexpr int kColourFlagFirst = 1200;    // 1200..1202, floors 10 to 12
inline constexpr int kCrystalFlagFirst = 1311;   // 1311..1317, floor 13
inline constexpr int kBarrierFlagFirst = 2046;   // 2046..2049, floor 20
inline constexpr int kCompletionCounter = 3013;  // final battles won
inline constexpr int kCarryOverMarker = 3020;

class CEventList {
  public:
    CSystem* system = nullptr;
    CKeyInput* keyInput = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CDungeon* dungeon = nullptr;
    CBattle* battle = nullptr;
    // The event running now, or the one waiting under the fixed battle it handed over to.
    std::unique_ptr<CEvent> currentEvent;
    std::int32_t running = 0;
    std::int32_t eventPos[kEventCount];     // floor * 10000 + x * 100 + y; town place; -1 none
    std::int32_t eventState[kEventCount];   // EventState, or a flag or counter
    std::int32_t eventSymbol[kEventCount];  // EventSymbol
    std::int32_t symbolImages[kSymbolImageCount] = {};

    // Builds the table and loads the symbol images.
    CEventList();
    // Releases the symbol images. The table owns them, so it is not copied.
    ~CEventList();
    CEventList(const CEventList&) = delete;
    CEventList& operator=(const CEventList&) = delete;

    void SetSystem(CSystem* p) { system = p; }
    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetParty(CParty* p) { party = p; }
    void SetTown(CTown* p) { town = p; }
    void SetDungeon(CDungeon* p) { dungeon = p; }
    void SetBattle(CBattle* p) { battle = p; }

    // slot 0 = the new-game template in save/data/, 1..3 = a save slot. A file that does not open
    // leaves the states as they were; false then.
    bool LoadStates(int slot);
    // slot 1..3. The old file is replaced only once the new one is whole; false when it failed.
    bool SaveStates(int slot) const;
    static void StateFilePath(char* out, int size, int slot);
    // The E00 layout: 100 states then 4 filler bytes, 31 times.
    static void EncodeStates(const std::int32_t (&states)[kEventCount], unsigned char (&out)[kEventFileSize]);

    // The event factory: the event of id when it belongs to the current floor (or to the town
    // while no floor is loaded and the dungeon is inactive); nullptr otherwise. Defined with the
    // registry (src/registry/event_factory.cpp), as HasClass is.
    std::unique_ptr<CEvent> MakeEvent(int id);
    // MakeEvent's event made the current one (any earlier one let go); nullptr, with currentEvent
    // unchanged, when there is none.
    CEvent* CreateEvent(int id);
    // Lets the current event go: it has ended, or the fixed battle it handed over to was lost.
    void EndCurrentEvent();
    // True when id has an event class on floor f (0 = the town).
    static bool HasClass(int f, int id);

    // A new graph handle with the standing portrait of roster member k (CharaGraph/ overrides
    // img/ and img2/); 0 for an index outside 0..39, -1 when the load fails.
    int LoadStandGraph(int rosterIndex);
    // The path LoadStandGraph loads for member k: the CharaGraph/ override when it opens as a
    // plain file, else the default. False for an index outside 0..39.
    static bool StandGraphPath(int rosterIndex, char* out, int size);

    // The lowest armed id of floor f standing on (x, y), or -1.
    int FindDungeonEvent(int f, int x, int y) const;
    // The lowest armed town id (0..99) whose place code is place, or -1.
    int FindTownEvent(int place) const;
};
