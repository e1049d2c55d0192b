/*
 * Runs one dungeon floor: loads its pictures, music and two maps, walks the party cell by cell,
 * and hands the frame loop over to an event, a battle, the menu or the town. Walls are read from
 * trueMap, while observedMap records what the party has seen and is the one written back to disk.
 * Update drives each frame: state picks the handler, Draw follows, and a running fade goes last. A
 * handler leaves the dungeon by setting system->fadeMode; OnFadeEnd then uses the fade mode and
 * state to choose the destination. EnterFloor and ReleaseFloor are a pair around each floor.
 */
#include "dungeon/dungeon.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon_texts.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/safe_file.h"
#include "town/menu.h"
#include "town/town.h"

namespace {

// Map files hold one byte per cell, row after row, so byte k belongs to row k / kMapSize and
// column k % kMapSize.
constexpr int kMapBytes = kMapSize * kMapSize;
constexpr int kFormationSlots = 12;

// The pictures of a floor: the ones every floor shows, and its own ground and battle panorama.
constexpr const char* kMapGridPath = "img/Dungeon_MapGrid.png";
constexpr const char* kMiniGridPath = "img/Dungeon_MiniGrid.png";
constexpr const char* kMiniPartyPath = "img/Dungeon_MiniCharaSymbol.png";
constexpr const char* kMiniEventPath = "img/Dungeon_MiniEventSymbol.png";
constexpr const char* kBackgroundPath = "img/Dungeon_BackGround.png";
constexpr const char* kLeaderPath = "img/Dungeon_CharaSymbol.png";
constexpr const char* kGroundPattern = "%s/Dungeon_FloorGround_%d.png";
constexpr const char* kPanoramaPattern = "%s/Battle_Panorama_%dF.png";

// Floors up to 20 take their pictures from img and later ones from img2, so floor 21 with the
// ground pattern gives img2/Dungeon_FloorGround_21.png.
std::string FloorPicturePath(const char* pattern, int n) {
    char path[64];
    std::snprintf(path, sizeof path, pattern, n <= 20 ? "img" : "img2", n);
    return path;
}

bool InGrid(int cx, int cy) {
    return cx >= 0 && cx < kMapSize && cy >= 0 && cy < kMapSize;
}

// A wall-map cell's side is open only for a real cell value (0..15) with that bit, and only when
// the neighbour behind it lies inside the grid: a map that opens its border cannot walk the party
// off the floor.
bool SideOpen(const std::int32_t (&map)[kMapSize][kMapSize], int cx, int cy, int direction) {
    if (!InGrid(cx, cy) || direction < 0 || direction > 3) return false;
    const int v = map[cy][cx];
    // Bit 0 opens the side towards x - 1, bit 1 towards y + 1, bit 2 towards x + 1 and bit 3
    // towards y - 1, matching the offset tables below. A value of 6 has bits 1 and 2 set, so only
    // the cells below and to the right can be reached. The range test also rejects the -1 of a
    // short file, whose bits would otherwise all read as open.
    if (v < 0 || v > 15 || (v & (1 << direction)) == 0) return false;
    static constexpr int kDx[4] = {-1, 0, 1, 0};
    static constexpr int kDy[4] = {0, 1, 0, -1};
    return InGrid(cx + kDx[direction], cy + kDy[direction]);
}

}  // namespace

CDungeon::CDungeon() = default;

// ---- Per-floor tables ----

float CDungeon::EncounterGrowth(int n) {
    static constexpr float kGrowthOfFloor[kFloorCount] = {
        3.0f, 1.8f, 2.4f, 1.7f, 2.2f, 2.4f, 1.8f, 3.0f, 1.5f, 1.5f,  // 1..10
        1.5f, 1.5f, 2.4f, 2.4f, 2.2f, 2.0f, 1.8f, 1.2f, 1.6f, 1.6f,  // 11..20
        1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f,  // 21..30
    };
    // The table starts at floor 1, hence the n - 1; a number outside it gets a middling rate
    // instead of reading past the array.
    if (n < 1 || n > kFloorCount) return 1.6f;
    return kGrowthOfFloor[n - 1];
}

int CDungeon::FloorTrack(int n) {
    static constexpr int kTrackOfFloor[kFloorCount] = {
        1, 2, 3, 3, 4, 4, 5,  6,  7, 8,   // 1..10
        8, 8, 5, 9, 9, 6, 10, 10, 7, 11,  // 11..20
        8, 5, 6, 5, 9, 1, 2,  7,  3, 11,  // 21..30
    };
    if (n < 1 || n > kFloorCount) return 0;
    return kTrackOfFloor[n - 1];
}

const char* CDungeon::FloorTrackPath(int n) {
    static constexpr const char* kTracks[11] = {
        "bgm/Floor01.ogg", "bgm/Floor02.ogg", "bgm/Floor03.ogg", "bgm/Floor04.ogg",
        "bgm/Floor05.ogg", "bgm/Floor06.ogg", "bgm/Floor07.ogg", "bgm/Floor08.ogg",
        "bgm/Floor09.ogg", "bgm/Floor10.ogg", "bgm/Floor11.ogg",
    };
    // FloorTrack gives 0 only for a floor out of range, which becomes a null path here. The other
    // values run from 1 to 11, so track - 1 stays inside kTracks. Floors may share a track: 1 and
    // 26 both use the first.
    const int track = FloorTrack(n);
    return track == 0 ? nullptr : kTracks[track - 1];
}

const char* CDungeon::FloorCaption(int n) {
    return FloorCaptionText(n);
}
int CDungeon::FloorCaptionX(int n) {
    return FloorCaptionTextX(n);
}

// ---- Map files ----

void CDungeon::MapFilePath(char* out, int size, const char* folder, const char* kind, int n) {
    // The floor number is padded to two digits: folder save/data, kind DT and floor 7 give
    // save/data/DT07.vqe.
    std::snprintf(out, size, "%s/%s%02d.vqe", folder, kind, n);
}

bool CDungeon::ReadMapFile(const char* path, std::int32_t (&map)[kMapSize][kMapSize]) {
    std::vector<unsigned char> bytes;
    // On failure the map is left untouched, so the caller has to fill in its own default: closed
    // walls for a wall map, unexplored cells for an observed one.
    if (!safefile::ReadRegularFile(path, kMapBytes, bytes)) return false;
    // Cells past the end of a short file read as -1 (neither a wall code nor observed).
    for (int k = 0; k < kMapBytes; ++k)
        map[k / kMapSize][k % kMapSize] = k < static_cast<int>(bytes.size()) ? bytes[k] : -1;
    return true;
}

bool CDungeon::WriteMapFile(const char* path, const std::int32_t (&map)[kMapSize][kMapSize]) {
    unsigned char bytes[kMapBytes];
    // Only the low byte of a cell is kept. A -1 from a short file is therefore written as 255, the
    // same value that stands for an unexplored cell elsewhere.
    for (int k = 0; k < kMapBytes; ++k)
        bytes[k] = static_cast<unsigned char>(map[k / kMapSize][k % kMapSize] & 0xFF);
    return safefile::WriteFileAtomic(path, bytes, kMapBytes);
}

bool CDungeon::SaveObservedMap() const {
    // Floor 0 means the party is on no floor, so a caller that clears floor has to save first.
    if (floor < 1 || floor > kFloorCount) return false;
    char path[64];
    MapFilePath(path, sizeof path, "save/data", "DT", floor);
    return WriteMapFile(path, observedMap);
}

bool CDungeon::CopyMapToSlot(int n, int slot) {
    // The copy is made from the working file on disk, not from observedMap. Cells seen since the
    // last SaveObservedMap are not in it, so save first when the current floor is to be included.
    if (n < 1 || n > kFloorCount || slot < 1 || slot > 3) return false;
    char from[64];
    MapFilePath(from, sizeof from, "save/data", "DT", n);
    std::int32_t map[kMapSize][kMapSize];
    // A working map never written since the new game counts as unexplored.
    if (!ReadMapFile(from, map)) {
        for (auto& row : map)
            for (auto& cell : row) cell = 255;
    }
    char folder[32];
    std::snprintf(folder, sizeof folder, "save/save%d", slot);
    if (!safefile::MakeFolders(folder)) return false;
    char to[64];
    MapFilePath(to, sizeof to, folder, "DS", n);
    return WriteMapFile(to, map);
}

// ---- Entering and leaving a floor ----

void CDungeon::EnterFloor(int n) {
    // Handles are overwritten here without being released, so a floor loaded earlier must go
    // through ReleaseFloor first. The members floor, x and y are not touched: setting them is up
    // to the caller, and SaveObservedMap and FindCellEvent depend on them.
    if (n < 1 || n > kFloorCount) return;
    encounterGrowth = EncounterGrowth(n);
    facing = Direction::south;
    LoadImageGraphGrid(kMapGridPath, 16, 1, 16, 96, 36, tileImages);
    LoadImageGraphGrid(kMiniGridPath, 16, 1, 16, 9, 9, miniTileImages);
    miniPartyImage = LoadImageGraph(kMiniPartyPath);
    miniEventImage = LoadImageGraph(kMiniEventPath);
    backgroundImage = LoadImageGraph(kBackgroundPath);
    LoadImageGraphGrid(kLeaderPath, 12, 3, 4, 50, 50, leaderImages);
    floorGroundImage = LoadImageGraph(FloorPicturePath(kGroundPattern, n).c_str());
    // The panorama belongs to the floor but is kept in the battle object, and ReleaseFloor frees
    // it from there. With no battle to hold it, it is released at once so the handle is not lost.
    const int panorama = LoadImageGraph(FloorPicturePath(kPanoramaPattern, n).c_str());
    if (battle != nullptr)
        battle->panoramaImage = panorama;
    else
        ReleaseGraph(panorama);

    char path[64];
    // A missing wall map leaves every side closed; a missing working map shows nothing explored.
    MapFilePath(path, sizeof path, "save/data", "DD", n);
    if (!ReadMapFile(path, trueMap)) {
        for (auto& row : trueMap)
            for (auto& cell : row) cell = 0;
    }
    MapFilePath(path, sizeof path, "save/data", "DT", n);
    if (!ReadMapFile(path, observedMap)) {
        for (auto& row : observedMap)
            for (auto& cell : row) cell = 255;
    }

    floorBgm = LoadSoundFile(FloorTrackPath(n), 3);
}

void CDungeon::PrefetchFloor(int n) {
    // The list has to match what EnterFloor loads; a picture added there but not here is simply
    // not fetched ahead.
    if (n < 1 || n > kFloorCount) return;
    for (const char* path :
         {kMapGridPath, kMiniGridPath, kMiniPartyPath, kMiniEventPath, kBackgroundPath, kLeaderPath})
        PrefetchImage(path);
    PrefetchImage(FloorPicturePath(kGroundPattern, n).c_str());
    PrefetchImage(FloorPicturePath(kPanoramaPattern, n).c_str());
    PrefetchSound(FloorTrackPath(n));
}

void CDungeon::ReleaseFloor() {
    for (int& h : tileImages) ReleaseGraph(h);
    for (int& h : miniTileImages) ReleaseGraph(h);
    ReleaseGraph(miniPartyImage);
    ReleaseGraph(miniEventImage);
    for (int& h : leaderImages) ReleaseGraph(h);
    ReleaseGraph(backgroundImage);
    ReleaseGraph(floorGroundImage);
    if (battle != nullptr) ReleaseGraph(battle->panoramaImage);
    ReleaseSoundHandle(floorBgm);
    encounterMeter = 0.0f;
    facing = Direction::south;
}

// ---- The exploration loop ----

int CDungeon::CanMove(int direction) const {
    return SideOpen(trueMap, x, y, direction) ? 1 : 0;
}

void CDungeon::Observe(int cellX, int cellY) {
    // Marks the cell and those neighbours that its open sides lead to, so nothing behind a wall is
    // revealed. SideOpen has already checked that each neighbour is in the grid, which keeps the
    // writes below in bounds.
    if (!InGrid(cellX, cellY)) return;
    observedMap[cellY][cellX] = 1;
    if (SideOpen(trueMap, cellX, cellY, Direction::north)) observedMap[cellY - 1][cellX] = 1;
    if (SideOpen(trueMap, cellX, cellY, Direction::east)) observedMap[cellY][cellX + 1] = 1;
    if (SideOpen(trueMap, cellX, cellY, Direction::south)) observedMap[cellY + 1][cellX] = 1;
    if (SideOpen(trueMap, cellX, cellY, Direction::west)) observedMap[cellY][cellX - 1] = 1;
}

int CDungeon::FindCellEvent() const {
    // Without an event list the answer is -1, and Update relies on that: it uses eventList
    // unchecked once the id is 0 or more.
    if (eventList == nullptr) return -1;
    return eventList->FindDungeonEvent(floor, x, y);
}

void CDungeon::Update() {
    // The floor track is restarted whenever it is not playing, except during the warp fade:
    // RollEncounter has just stopped it and started the battle track, and without this test both
    // would sound together.
    if (IsSoundPlaying(floorBgm) != 1 && system->fadeMode != kFadeWarp) PlaySoundHandle(floorBgm, kPlayLoop);

    if (system->fadeMode == kFadeNone) {
        bool eventStarted = false;
        // A cell is checked once per arrival, because the end of a step clears eventChecked.
        // Without the flag an event would start again on every idle frame spent on its cell.
        if (state == DungeonState::idle && eventChecked == 0) {
            const int id = FindCellEvent();
            // Only a created event takes over the frame loop; otherwise the dungeon would stop
            // running with nothing to run in its place.
            if (id >= 0 && eventList->CreateEvent(id) != nullptr) {
                active = 0;
                eventList->running = 1;
                eventFacing = facing;
                eventStarted = true;
            }
            eventChecked = 1;
        }
        Walk();
        // The event that has just taken over runs the fades from now on; a camp-menu fade started
        // under it would be lost and leave its own transitions a stale counter.
        if (!eventStarted && state == DungeonState::idle && keyInput->IsPressed(kButtonCancel)) {
            system->fadeMode = kFadeOut;
            PlaySoundHandle(system->decisionSound, kPlayBackground);
        } else if (state == DungeonState::partyLeave) {
            UpdatePartyLeave();
        } else if (state == DungeonState::fullMap) {
            UpdateFullMap();
        }
    }

    Draw();

    // A fade begun by the handlers above gets its first Fade call in this same frame, after the
    // picture is drawn. While it lasts the block above is skipped, so input and movement stand
    // still.
    if (system->fadeMode != kFadeNone) {
        if (system->Fade() == 1) OnFadeEnd();
    }
}

void CDungeon::Walk() {
    if (state == DungeonState::idle) {
        static constexpr struct {
            int button;
            int direction;
        } kOrder[4] = {
            {kButtonUp, Direction::north},
            {kButtonDown, Direction::south},
            {kButtonRight, Direction::east},
            {kButtonLeft, Direction::west},
        };
        // With several buttons held, the first in table order whose side is open wins, so a
        // blocked direction gives way to the next one. The party turns only when it can actually
        // step.
        for (const auto& o : kOrder) {
            if (keyInput->IsPressed(o.button) && CanMove(o.direction) == 1) {
                facing = o.direction;
                state = DungeonState::stepping;
                const float roll = static_cast<float>(PickRandom(15) + 5);
                // The meter grows when a step starts and is tested when it ends. A roll of 10 on a
                // floor with growth 2.4 adds 2.4.
                encounterMeter = encounterMeter + roll * encounterGrowth / 10.0f;
                return;
            }
        }
        if (keyInput->IsPressed(kButtonMap)) {
            PlaySoundHandle(system->decisionSound, kPlayBackground);
            state = DungeonState::fullMap;
        } else if (IsKeyHeld(kKeyM) == 1) {
            encounterMeter = 200.0f;
        }
        return;
    }
    if (state == DungeonState::stepping) {
        // The party stays on its old cell for nine calls while stepFrame climbs to 9; the tenth
        // call makes the move.
        if (stepFrame < 9) {
            ++stepFrame;
            return;
        }
        // CanMove checked the side when the step began; an event may have changed the map since,
        // so the move stays inside the grid whatever the map says now.
        int nx = x;
        int ny = y;
        StepAlong(facing, nx, ny);
        if (InGrid(nx, ny)) {
            x = nx;
            y = ny;
        }
        // The position must be final before this point: Observe, the event check re-armed below
        // and the encounter roll all concern the new cell.
        Observe(x, y);
        state = DungeonState::idle;
        stepFrame = 0;
        eventChecked = 0;
        RollEncounter();
    }
}

void CDungeon::RollEncounter() {
    if (encounterMeter < 50.0f) return;
    const int r = PickRandom(100);
    // Below 50 nothing can happen; above it, each whole point widens the range of r that starts a
    // battle. At 80 t is 30, so an r of 29 starts one and 30 does not. The meter is kept on a miss
    // and cleared by OnFadeEnd after a hit.
    const int t = static_cast<int>(encounterMeter - 50.0f);
    if (r >= t) return;
    system->fadeMode = kFadeWarp;
    // Only the four front slots are credited with the battle.
    for (int slot = 0; slot < 4; ++slot) {
        const int m = party->formation[slot];
        if (m >= 0 && m < kRosterSize && party->chara[m] != nullptr) AddClamped(party->chara[m]->battles, 1);
    }
    StopSoundHandle(floorBgm);
    PlaySoundHandle(battle->bgm, kPlayLoop);
}

void CDungeon::UpdatePartyLeave() {
    // The town's track is loaded when the leave's fade ends: its frames decode it first.
    PrefetchSound(CTown::TrackPath(party->bgmSet, 0));
    const auto slotMember = [this](int slot) -> int {
        if (slot < 0 || slot >= kFormationSlots) return kEmptySlot;
        const int m = party->formation[slot];
        return (m >= 0 && m < kRosterSize) ? m : kEmptySlot;
    };
    // Phase 0 looks at one slot per frame for a member whose tp is below 1. Phase 1 counts
    // leaveFrame up to 8 and waits for the decide button, phase 2 counts back to 0 and empties the
    // slot, then the scan goes on with the next. Phase 3 is reached only when the front row has
    // ended up empty.
    if (leavePhase == 0) {
        const int m = slotMember(leaveSlot);
        if (m == kEmptySlot || party->chara[m] == nullptr || party->chara[m]->tp >= 1) {
            ++leaveSlot;
        } else {
            leavePhase = 1;
        }
    }
    if (leavePhase == 1) {
        if (leaveFrame < 8) ++leaveFrame;
        if (leaveFrame == 8 && keyInput->IsPressed(kButtonDecide)) leavePhase = 2;
    } else if (leavePhase == 2) {
        if (leaveFrame > 0) --leaveFrame;
        if (leaveFrame == 0) {
            if (leaveSlot >= 0 && leaveSlot < kFormationSlots) party->formation[leaveSlot] = kEmptySlot;
            leavePhase = 0;
            ++leaveSlot;
        }
    } else if (leavePhase == 3) {
        if (leaveFrame < 8) ++leaveFrame;
        if (leaveFrame == 8 && keyInput->IsPressed(kButtonDecide)) system->fadeMode = kFadeOut;
    }
    // The whole formation has been scanned. If anyone is left in front, exploring resumes;
    // otherwise phase 3 waits for a decide press and starts the fade to town. Resetting leaveSlot
    // lets a later leave begin from the first slot.
    if (leaveSlot >= kFormationSlots) {
        leaveSlot = 0;
        bool frontEmpty = true;
        for (int slot = 0; slot < 4; ++slot) {
            if (slotMember(slot) != kEmptySlot) frontEmpty = false;
        }
        if (frontEmpty) {
            leavePhase = 3;
        } else {
            state = DungeonState::idle;
        }
    }
}

void CDungeon::UpdateFullMap() {
    if (keyInput->IsPressed(kButtonDecide) || keyInput->IsPressed(kButtonCancel)) {
        PlaySoundHandle(system->cancelSound, kPlayBackground);
        state = DungeonState::idle;
    }
}

void CDungeon::OnFadeEnd() {
    // This test has to come first: an encounter starts after the step has set state back to idle,
    // so the idle branch below would open the menu instead of the battle.
    if (system->fadeMode == kFadeWarp) {
        active = 0;
        encounterMeter = 0.0f;
        battle->SetActive(1);
        battle->SetBattleId(0);
        StopSoundHandle(floorBgm);
        return;
    }
    if (state == DungeonState::idle) {
        active = 0;
        menu->SetActive(1);
        menu->context = 1;
        return;
    }
    if (state == DungeonState::partyLeave) {
        // Saving must precede floor = 0, since SaveObservedMap refuses floor 0 and the exploration
        // would be lost.
        SaveObservedMap();
        StopSoundHandle(floorBgm);
        active = 0;
        state = DungeonState::idle;
        floor = 0;
        encounterMeter = 0.0f;
        leaveSlot = 0;
        leavePhase = 0;
        leaveFrame = 0;
        ReleaseFloor();
        battle->ReleaseResources();
        // The old town track is released before its handle is overwritten. The new path is the one
        // UpdatePartyLeave has been prefetching, so both calls must keep the same arguments.
        ReleaseSoundHandle(town->townBgm);
        town->townBgm = LoadSoundFile(CTown::TrackPath(party->bgmSet, 0), 3);
        town->SetActive(1);
        town->RestoreParty();
        PlaySoundHandle(town->townBgm, kPlayLoop);
    }
}
