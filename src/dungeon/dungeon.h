#pragma once
// The dungeon screen: the floor the party is on, walking cell by cell, the wall and observed
// maps, the encounter meter, the party-leave sequence, the full map and the oblique view.
#include <cstdint>

class CKeyInput;
class CSystem;
class CParty;
class CTown;
class CMenu;
class CBattle;
class CEventList;

inline constexpr int kMapSize = 50;
inline constexpr int kFloorCount = 30;

// The type of CDungeon::facing; the wall-map bit of the side facing d is 1 << d.
namespace Direction {
enum : std::int32_t {
    west = 0,   // x - 1
    south = 1,  // y + 1
    east = 2,   // x + 1
    north = 3,  // y - 1
};
}

// Moves (x, y) one cell along facing `d`; any other value leaves it where it is.
inline void StepAlong(int d, int& x, int& y) {
    switch (d) {
        case Direction::west:
            --x;
            break;
        case Direction::south:
            ++y;
            break;
        case Direction::east:
            ++x;
            break;
        case Direction::north:
            --y;
            break;
        default:
            break;
    }
}

// The type of CDungeon::state.
namespace DungeonState {
enum : std::int32_t {
    idle = 0,        // standing on a cell, reading the buttons
    stepping = 1,    // the view scrolls toward the next cell for ten frames
    partyLeave = 3,  // members without TP say goodbye one by one
    fullMap = 4,     // the whole floor is shown over the darkened view
};
}

// Wall-map sides, as bits of a TrueMap cell.
inline constexpr int kOpenWest = 1;
inline constexpr int kOpenSouth = 2;
inline constexpr int kOpenEast = 4;
inline constexpr int kOpenNorth = 8;

class CDungeon {
  public:
    CKeyInput* keyInput = nullptr;
    CSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CBattle* battle = nullptr;
    CEventList* eventList = nullptr;

    std::int32_t active = 0;
    std::int32_t state = DungeonState::idle;
    std::int32_t floor = 0;                             // 1..30; 0 while the party is in town
    std::int32_t trueMap[kMapSize][kMapSize] = {};      // [y][x]: open sides, 0..15
    std::int32_t observedMap[kMapSize][kMapSize] = {};  // [y][x]: 1 = observed
    std::int32_t x = 0;
    std::int32_t y = 0;
    float encounterMeter = 0.0f;
    float encounterGrowth = 0.0f;
    std::int32_t stepFrame = 0;  // 0..9
    std::int32_t facing = Direction::south;
    // The facing the party had when its cell's event fired. A direction pressed on that same frame
    // still turns the party, so whatever sends it back the way it came reads this one.
    std::int32_t eventFacing = Direction::south;
    std::int32_t leaveSlot = 0;   // formation slot the party-leave scan stands on, 0..12
    std::int32_t leavePhase = 0;  // 0 scanning, 1 message in, 2 message out, 3 front row gone
    std::int32_t leaveFrame = 0;  // 0..8
    std::int32_t eventChecked = 0;
    std::int32_t tileImages[16] = {};
    std::int32_t miniTileImages[16] = {};
    std::int32_t miniPartyImage = 0;
    std::int32_t miniEventImage = 0;
    std::int32_t backgroundImage = 0;
    std::int32_t floorGroundImage = 0;
    std::int32_t leaderImages[12] = {};  // facing * 3 + animation column
    std::int32_t floorBgm = 0;

    CDungeon();
    ~CDungeon() = default;

    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetSystem(CSystem* p) { system = p; }
    void SetParty(CParty* p) { party = p; }
    void SetTown(CTown* p) { town = p; }
    void SetMenu(CMenu* p) { menu = p; }
    void SetBattle(CBattle* p) { battle = p; }
    void SetEventList(CEventList* p) { eventList = p; }
    int IsActive() const { return active; }

    void SetPosition(int newFloor, int newX, int newY) {
        floor = newFloor;
        x = newX;
        y = newY;
    }
    int GetFloor() const { return floor; }
    int GetX() const { return x; }
    int GetY() const { return y; }
    void SetActive(int value) { active = value; }
    void SetState(int value) { state = value; }

    // Loading and leaving a floor.
    void EnterFloor(int n);
    // Has floor n's pictures decoded in the coming frames' spare time, so that EnterFloor (n) at
    // the end of the fade-out finds them ready instead of decoding them in that one frame.
    void PrefetchFloor(int n);
    void ReleaseFloor();
    // Copies save/data/DTnn.vqe to save/saveK/DSnn.vqe; false when it could not be copied whole.
    bool CopyMapToSlot(int n, int slot);
    // Writes observedMap to the current floor's save/data/DTnn.vqe; false when it failed.
    bool SaveObservedMap() const;
    // Reads one 2500-byte map file into map; cells past a short file's end read as -1.
    // False (map untouched) when the file does not open.
    static bool ReadMapFile(const char* path, std::int32_t (&map)[kMapSize][kMapSize]);
    // Writes a map whole (low byte of each cell); the old file is replaced only once the new one
    // is complete. False when it could not be written.
    static bool WriteMapFile(const char* path, const std::int32_t (&map)[kMapSize][kMapSize]);
    static void MapFilePath(char* out, int size, const char* folder, const char* kind, int n);

    // The exploration loop.
    void Update();
    void OnFadeEnd();
    void Walk();
    int CanMove(int direction) const;
    void Observe(int cellX, int cellY);
    void RollEncounter();
    void UpdatePartyLeave();
    void UpdateFullMap();
    // The lowest armed event id of the current floor on the party's cell, or -1.
    int FindCellEvent() const;

    // Drawing; none of these changes game state.
    void Draw();
    void DrawFloor();
    void DrawRowEvents(int row);
    void DrawLeader();
    void DrawLeaveOverlay();
    void DrawFullMap();
    // Tiles, row symbols and the leader in their shared order (also behind every floor event).
    void DrawMapView();
    // "%dF" and the floor's caption at the top right.
    void DrawFloorTitle() const;

    // Per-floor tables.
    static float EncounterGrowth(int n);
    static int FloorTrack(int n);              // 1..11, 0 for a floor outside 1..30
    static const char* FloorTrackPath(int n);  // under bgm/, nullptr outside 1..30
    static const char* FloorCaption(int n);    // nullptr outside 1..30
    static int FloorCaptionX(int n);
    // Anchor of map cell (row i, column j) with the party at (x, y), step offset included.
    void CellAnchor(int i, int j, int& sx, int& sy) const;
    int LeaderColumn() const;
};
