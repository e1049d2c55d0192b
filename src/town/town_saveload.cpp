// The save and load screens of the records house (the load screen also serves the game over).
#include <cstdio>
#include <string>
#include <vector>

#include "app/key_input.h"
#include "app/system.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "town/town.h"
#include "town/town_common.h"
#include "town/town_slot.h"

using namespace townui;

namespace {

// Counted in calls of UpdateLoad, during which DrawLoad darkens the screen.
constexpr int kLoadWaitFrames = 60;
// Stands in slotInfo[1], where a member's index would be. It is far above the 40 indexes
// DrawSlotScreen accepts, so it cannot be mistaken for one.
constexpr int kNoData = 0xFFFF;

}  // namespace

// Reads the three slots once and then serves them from slotInfo. UpdateSave and UpdateLoad call
// this every time, so setting slotInfoLoaded to 0 is how they force a new read.
void CTown::ReadSlotInfo() {
    if (slotInfoLoaded != 0) return;
    slotInfoLoaded = 1;
    for (int s = 0; s < 3; ++s) {
        // Slot numbers start at 1 while slotInfo and slotCursor start at 0, hence the + 1 here and
        // wherever a slot is written or loaded.
        const slotfiles::SlotSummary info = slotfiles::CheckSlot(s + 1);
        slotInfo[0][s] = info.present ? info.deepestFloor : 0;
        slotInfo[1][s] = info.present ? info.topMember : kNoData;
        slotInfo[2][s] = info.present ? info.topLevel : 0;
        slotInfo[3][s] = info.present ? info.battles : 0;
        slotInfo[4][s] = info.present ? info.seconds : 0;
    }
}

// The slot's files as the game stands now: the party files, the event states and the 30 working
// maps. Taken once, when the save starts, so that the frames it spans change nothing in it.
static std::vector<safefile::PendingFile> SlotFilesNow(const CParty& party, const CEventList& events) {
    std::vector<safefile::PendingFile> files = party.EncodeSaveFiles();
    unsigned char states[kEventFileSize];
    CEventList::EncodeStates(events.eventState, states);
    files.push_back({"E00.vqe", std::vector<unsigned char>(states, states + kEventFileSize)});
    for (int f = 1; f <= 30; ++f) {
        char name[32];
        // The working map DT07 goes into the slot as DS07; the same buffer holds first the one
        // name, then the other.
        std::snprintf(name, sizeof name, "save/data/DT%02d.vqe", f);
        std::vector<unsigned char> map;
        // A working map never written, or cut short, counts as unexplored where it has no bytes.
        safefile::ReadRegularFile(name, kMapFileSize, map);
        // Adds 0xFF only behind the bytes that were read, so a short map keeps its explored part
        // and still gets the full size.
        map.resize(kMapFileSize, 0xFF);
        std::snprintf(name, sizeof name, "DS%02d.vqe", f);
        files.push_back({name, std::move(map)});
    }
    return files;
}

// Does the whole save within one call, blocking until the writer leaves its writing state, where
// UpdateSave spreads the steps over frames. Both use the same slotWriter. True means the writer
// ended as saved.
bool CTown::SaveSlot(int slot) {
    slotWriter.Begin(slot, SlotFilesNow(*party, *eventList));
    while (slotWriter.Step() == slotfiles::SlotWriter::State::writing) {
    }
    return slotWriter.state() == slotfiles::SlotWriter::State::saved;
}

bool CTown::LoadSlot(int slot) {
    return slotfiles::LoadSlot(slot, *party, eventList);
}

// Wraps among slots 0 to 2. The caller has already checked that key 1 or 2 is down.
static void MoveSlotCursor(CKeyInput* in, int& cursor) {
    if (in->IsPressed(1)) {
        cursor = cursor == 0 ? 2 : cursor - 1;
    } else if (in->IsPressed(2)) {
        cursor = cursor == 2 ? 0 : cursor + 1;
    }
}

// Phase 1 picks a slot, 2 asks for confirmation and 3 writes. The writing part stands after the if
// chain, so confirming in phase 2 runs the first step in the same call.
void CTown::UpdateSave() {
    CKeyInput* in = keyInput;
    ReadSlotInfo();
    if (housePhase == 1) {
        if (in->IsPressed(1) || in->IsPressed(2)) {
            MoveSlotCursor(in, slotCursor);
        } else if (in->IsPressed(5)) {
            housePhase = 2;
        } else if (in->IsPressed(6)) {
            // Dropping the cached summaries makes the next visit read the slots again. slotCursor
            // is shared with the load screen, so it goes back to the first slot for both.
            slotInfoLoaded = 0;
            slotCursor = 0;
            housePhase = 0;
        }
    } else if (housePhase == 2) {
        if (in->IsPressed(1) || in->IsPressed(2)) {
            confirmCursor = 1 - confirmCursor;
        } else if (in->IsPressed(5)) {
            // 0 is "Don't save", so pressing key 5 twice from the list returns to it and
            // overwrites nothing; saving takes a deliberate move to 1.
            housePhase = confirmCursor == 0 ? 1 : 3;
        } else if (in->IsPressed(6)) {
            confirmCursor = 0;
            housePhase = 1;
        }
    }
    if (housePhase != 3) return;
    // saveDone is 0 while the save runs, 1 once saved and 2 once failed; DrawSave picks its
    // message by it.
    if (saveDone == 0) {
        // The save runs over the next frames while the screen says so; keys wait until it is done.
        if (slotWriter.state() != slotfiles::SlotWriter::State::writing)
            slotWriter.Begin(slotCursor + 1, SlotFilesNow(*party, *eventList));
        // One step per call. While the writer is writing, the test above skips Begin, so the files
        // gathered at the start are kept; a saved or failed state left from an earlier save lets a
        // new one begin.
        const slotfiles::SlotWriter::State state = slotWriter.Step();
        if (state == slotfiles::SlotWriter::State::saved) saveDone = 1;
        if (state == slotfiles::SlotWriter::State::failed) saveDone = 2;
        if (saveDone != 0) {
            // The message stands over the slot's overview: show the slot as the save left it.
            slotInfoLoaded = 0;
            ReadSlotInfo();
        }
    } else if (in->IsPressed(5) || in->IsPressed(6)) {
        // Without this reset the next save would find the old result, show its message and write
        // nothing.
        saveDone = 0;
        slotInfoLoaded = 0;
        housePhase = 1;
        confirmCursor = 0;
    }
}

// Works like UpdateSave with phases 4, 5 and 6, and shares slotCursor, confirmCursor and the
// cached summaries with it.
void CTown::UpdateLoad() {
    CKeyInput* in = keyInput;
    ReadSlotInfo();
    if (housePhase == 4) {
        if (in->IsPressed(1) || in->IsPressed(2)) {
            MoveSlotCursor(in, slotCursor);
        } else if (in->IsPressed(5)) {
            // An empty slot cannot be chosen: the key does nothing and the list stays.
            if (slotInfo[1][slotCursor] != kNoData) housePhase = 5;
        } else if (in->IsPressed(6)) {
            slotInfoLoaded = 0;
            slotCursor = 0;
            housePhase = 0;
        }
    } else if (housePhase == 5) {
        if (in->IsPressed(1) || in->IsPressed(2)) {
            confirmCursor = 1 - confirmCursor;
        } else if (in->IsPressed(5)) {
            housePhase = confirmCursor == 0 ? 4 : 6;
        } else if (in->IsPressed(6)) {
            confirmCursor = 0;
            housePhase = 4;
        }
    }
    if (housePhase != 6) return;
    // Starting from 0, sixty calls raise loadTick to 60 and the next one loads. Keys are not read
    // during the wait, so it cannot be cancelled.
    if (loadTick < kLoadWaitFrames) {
        loadTick += 1;
        return;
    }
    if (!LoadSlot(slotCursor + 1)) {
        // The slot went bad since the list was read: nothing was loaded; show the list again.
        Play(system->errorSound);
        // All the steps towards the load are undone, loadTick included, or a second try would skip
        // the wait.
        housePhase = 4;
        loadTick = 0;
        confirmCursor = 0;
        slotInfoLoaded = 0;
        return;
    }
    confirmCursor = 0;
    slotCursor = 0;
    slotInfoLoaded = 0;
    houseCursor = 0;
    system->fadeMode = 2;
}

// Serves both screens; saving selects the picture, the wording and the phase in which the question
// appears.
void CTown::DrawSlotScreen(bool saving) {
    DrawAlpha(0, 0, system->blackScreenImage, 178, 0);
    DrawGraphAt(0, 210, saving ? saveImage : loadImage1, 1);
    DrawFormattedText(500, 342, kWhite, "ＤＡＴＡ%d", slotCursor + 1);
    for (int i = 0; i < 3; ++i) {
        DrawGraphAt(430, 32 + 50 * i, loadImage2, 1);
        if (i == slotCursor) DrawAdd(430, 32 + 50 * i, loadImage2, 255);
        DrawFormattedText(550, 48 + 50 * i, kWhite, "ＤＡＴＡ%d", i + 1);
    }
    if (slotInfoLoaded == 1 && slotCursor >= 0 && slotCursor < 3) {
        const int s = slotCursor;
        const int member = slotInfo[1][s];
        // The index must be checked before it is used on party->chara below. A slot whose member
        // is out of range is shown as empty.
        if (member == kNoData || member < 0 || member >= 40) {
            DrawFormattedText(60, 220, kWhite, "ＮＯ　ＤＡＴＡ");
        } else {
            int h = 0, m = 0, sec = 0;
            SplitPlayTime(slotInfo[4][s], h, m, sec);
            DrawGraphAt(0, 0, party->chara[member]->standImage, 1);
            DrawFormattedText(416, 274, kWhite, "Lv%d", slotInfo[2][s]);
            DrawFormattedText(440, 310, kWhite, "%dF", slotInfo[0][s]);
            DrawFormattedText(310, 240, kWhite, "Battles   %d", slotInfo[3][s]);
            DrawFormattedText(310, 222, kWhite, "Time %4d:%2d:%2d", h, m, sec);
        }
    }
    // These are the confirmation phases of UpdateSave and UpdateLoad.
    const int confirmPhase = saving ? 2 : 5;
    if (housePhase == confirmPhase) {
        DrawAlpha(0, 0, system->blackScreenImage, 128, 0);
        DrawFormattedText(10, 158, kWhite, "%s", saving ? "Save the journey here?" : "Load this journey?");
        DrawGraphAt(40, 180, system->llChoicesImage, 1);
        DrawGraphAt(40, 204, system->llChoicesImage, 1);
        // The refusal is on top, at y 180 for confirmCursor 0, matching how both update methods
        // read the cursor.
        DrawAdd(40, 180 + 24 * confirmCursor, system->llChoicesImage, 255);
        DrawFormattedText(70, 182, kWhite, "%s", saving ? "Don't save" : "Don't load");
        DrawFormattedText(70, 206, kWhite, "%s", saving ? "Save" : "Load");
    }
}

void CTown::DrawSave() {
    DrawSlotScreen(true);
    if (housePhase != 3) return;
    DrawAlpha(0, 0, system->blackScreenImage, 128, 0);
    // Any value besides 0 and 1 reads as a failure.
    const char* message = saveDone == 0 ? "Saving..." : saveDone == 1 ? "Saved." : "The save failed.";
    DrawGraphAt(110, 200, system->lllChoicesImage, 1);
    DrawFormattedText(140, 202, kWhite, "%s", message);
}

void CTown::DrawLoad() {
    DrawSlotScreen(false);
    // The overlay gets 6 stronger with each waiting frame: a loadTick of 10 gives 60.
    if (housePhase == 6) DrawAlpha(0, 0, system->blackScreenImage, loadTick * 6, 0);
}
