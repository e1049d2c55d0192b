/*
 * Keeps the table of event positions, states and symbols, and owns the one current event. The
 * constructor takes positions and symbols from the catalogue but leaves every state off, so states
 * come from a later LoadStates. Lookups walk the table by id and accept only armed entries. Saving
 * and loading share one file layout, in which each block of a hundred states is followed by
 * filler.
 */
#include "events/frame/event_list.h"

#include <cstdio>
#include <string>
#include <vector>

#include "events/frame/event.h"
#include "events/frame/event_catalogue.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "platform/safe_file.h"

CEventList::CEventList() {
    running = 0;
    for (int id = 0; id < kEventCount; ++id) {
        eventState[id] = EventState::off;
        eventPos[id] = -1;
        eventSymbol[id] = EventSymbol::general;
    }
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        if (e.id < 0 || e.id >= kEventCount) continue;
        eventPos[e.id] = e.pos;
        eventSymbol[e.id] = e.symbol;
    }
    // Symbol 0 has no picture, so both loading and releasing start at 1.
    symbolImages[0] = 0;
    char path[64];
    for (int k = 1; k < kSymbolImageCount; ++k) {
        std::snprintf(path, sizeof path, "img/Event_Symbol%d.png", k);
        symbolImages[k] = LoadImageGraph(path);
    }
}

CEventList::~CEventList() {
    // An event still current when the table goes lets its pictures go without settling the
    // dungeon, which may be gone already.
    if (currentEvent != nullptr) currentEvent->eventList = nullptr;
    currentEvent.reset();
    for (int k = 1; k < kSymbolImageCount; ++k) ReleaseGraph(symbolImages[k], 0);
}

void CEventList::StateFilePath(char* out, int size, int slot) {
    if (slot == 0)
        std::snprintf(out, size, "save/data/E00.vqe");
    else
        std::snprintf(out, size, "save/save%d/E00.vqe", slot);
}

bool CEventList::LoadStates(int slot) {
    if (slot < 0 || slot > 3) return false;
    char path[64];
    StateFilePath(path, sizeof path, slot);
    std::vector<unsigned char> bytes;
    // The read comes before any state is touched, so a failure leaves the table whole.
    if (!safefile::ReadRegularFile(path, kEventFileSize, bytes)) return false;
    // Each hundred ids is followed by four unused bytes; ids past the end of a short file read -1.
    for (int id = 0; id < kEventCount; ++id) {
        // Skips the filler of the blocks before: id 250 lies at 250 + 4 * 2 = 258.
        const size_t at = static_cast<size_t>(id + 4 * (id / 100));
        eventState[id] = at < bytes.size() ? bytes[at] : -1;
    }
    return true;
}

void CEventList::EncodeStates(const std::int32_t (&states)[kEventCount],
                              unsigned char (&out)[kEventFileSize]) {
    int k = 0;
    for (int id = 0; id < kEventCount; ++id) {
        // Only the low byte is stored, so flags and counters survive a save only within 0..255.
        // The total is 3100 + 31 * 4 = 3224 bytes, exactly kEventFileSize.
        out[k++] = static_cast<unsigned char>(states[id] & 0xFF);
        if (id % 100 == 99) {
            for (int n = 0; n < 4; ++n) out[k++] = 0xFF;
        }
    }
}

bool CEventList::SaveStates(int slot) const {
    // The template in save/data/ is only ever read.
    if (slot < 1 || slot > 3) return false;
    unsigned char bytes[kEventFileSize];
    EncodeStates(eventState, bytes);
    char folder[32];
    std::snprintf(folder, sizeof folder, "save/save%d", slot);
    // The folder has to exist before the file can be written into it; a failure here ends the
    // save.
    if (!safefile::MakeFolders(folder)) return false;
    char path[64];
    StateFilePath(path, sizeof path, slot);
    return safefile::WriteFileAtomic(path, bytes, sizeof bytes);
}

bool CEventList::StandGraphPath(int rosterIndex, char* out, int size) {
    if (rosterIndex < 0 || rosterIndex >= kRosterSize) return false;
    const std::string over = PortraitOverridePath(rosterIndex, kPortraitStand);
    // Only a test on the plain file system; the load goes through the archive layer.
    if (safefile::IsRegularFile(over)) {
        std::snprintf(out, size, "%s", over.c_str());
        return true;
    }
    std::snprintf(out, size, "%s", PortraitDefaultPath(rosterIndex, kPortraitStand).c_str());
    return true;
}

int CEventList::LoadStandGraph(int rosterIndex) {
    char path[160];
    if (!StandGraphPath(rosterIndex, path, sizeof path)) return 0;
    return LoadImageGraph(path, 0);
}

int CEventList::FindDungeonEvent(int f, int x, int y) const {
    if (f < 1 || f > 30) return -1;
    for (int id = f * 100; id <= f * 100 + 99 && id < kEventCount; ++id) {
        const int p = eventPos[id];
        // Position 51207 means floor 5, x 12, y 7. An unplaced id holds -1, which divides to floor
        // 0 and so never matches floors 1..30.
        if (p / 10000 == f && (p % 10000) / 100 == x && p % 100 == y && eventState[id] == EventState::armed)
            return id;
    }
    return -1;
}

int CEventList::FindTownEvent(int place) const {
    // Ids are tried in ascending order, so when several armed events share a place the lowest one
    // is taken.
    for (int id = 0; id < 100; ++id) {
        if (eventState[id] == EventState::armed && eventPos[id] == place) return id;
    }
    return -1;
}

CEvent* CEventList::CreateEvent(int id) {
    std::unique_ptr<CEvent> event = MakeEvent(id);
    if (event == nullptr) return nullptr;
    // The new event is already built when the assignment destroys the old one, so the old
    // destructor resets the dungeon's step frame and state after the new constructor has run.
    currentEvent = std::move(event);
    return currentEvent.get();
}

void CEventList::EndCurrentEvent() {
    currentEvent.reset();
}
