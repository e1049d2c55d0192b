// The Well Gate: the list of ways into the dungeon and the hand-over to the dungeon.
#include <algorithm>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "town/town.h"
#include "town/town_common.h"

using namespace townui;

namespace {

// Labels of the start points by id; floors 4 and 9 have a west and an east start.
constexpr const char* kStartLabels[kStartPointCount + 1] = {
    nullptr,     "Fathom 1",  "Fathom 2",        "Fathom 3",        "Fathom 4 (west)", "Fathom 4 (east)",
    "Fathom 5",  "Fathom 7",  "Fathom 9 (east)", "Fathom 9 (west)", "Fathom 12",       "Fathom 13",
    "Fathom 14", "Fathom 15", "Fathom 16",       "Fathom 17",       "Fathom 18",       "Fathom 20",
    "Fathom 22", "Fathom 23", "Fathom 24",       "Fathom 25",       "Fathom 26",       "Fathom 27",
    "Fathom 29", "Fathom 30",
};

}  // namespace

// Appends the id of each start point whose unlock event has reached state 2. Rows 0 and 1 are
// fixed choices, so ids go in from index 2: with only events 203 and 404 finished, entryPoints[2]
// is 2, entryPoints[3] is 4 and lastEntry is 3. It adds to what is there, so ResetEntryList must
// run before a second build.
void CTown::BuildEntryList() {
    for (int id = 2; id <= kStartPointCount; ++id) {
        if (eventList->eventState[kStartPoints[id - 1].unlockEvent] == 2 && lastEntry < 31) {
            lastEntry += 1;
            entryPoints[lastEntry] = id;
        }
    }
    entryListBuilt = 1;
}

// Puts lastEntry back to 1 and clears the built flag together, so the next draw rebuilds the list
// and picks up events finished since.
void CTown::ResetEntryList() {
    entryCursor = 0;
    entryListBuilt = 0;
    lastEntry = 1;
    std::fill(std::begin(entryPoints), std::end(entryPoints), 0);
}

void CTown::UpdateDungeonEntry() {
    if (keyInput->IsPressed(1)) {
        entryCursor = entryCursor == 0 ? lastEntry : entryCursor - 1;
        Play(system->selectSound);
    } else if (keyInput->IsPressed(2)) {
        entryCursor = entryCursor >= lastEntry ? 0 : entryCursor + 1;
        Play(system->selectSound);
    } else if (keyInput->IsPressed(5)) {
        // Both outcomes only start the fade here; OnEntryFadeEnd reads entryCursor to tell a
        // return to town from a descent, so the cursor must keep its value until then.
        system->fadeMode = 2;
        Play(entryCursor == 0 ? system->cancelSound : system->warpSound);
        if (entryCursor > 0) {
            // The fade-out's frames decode the floor's pictures, so its last frame only hands over.
            int floor = 1, x = 19, y = 19;
            EntryStart(floor, x, y);
            dungeon->PrefetchFloor(floor);
            battle->PrefetchResources(floor);
        }
    } else if (keyInput->IsPressed(6)) {
        // Cancel is turned into row 0, the "Back to town" choice, which OnEntryFadeEnd handles.
        entryCursor = 0;
        system->fadeMode = 2;
        Play(system->cancelSound);
    }
}

void CTown::EntryStart(int& floor, int& x, int& y) const {
    floor = 1;
    x = 19;
    y = 19;
    // Rows 0 and 1 give id 0 and keep the floor 1 default. A row holding id 5 gives floor 4 at
    // (28, 47).
    const int id = entryCursor >= 2 && entryCursor < 32 ? entryPoints[entryCursor] : 0;
    if (id >= 1 && id <= kStartPointCount) {
        floor = kStartPoints[id - 1].floor;
        x = kStartPoints[id - 1].x;
        y = kStartPoints[id - 1].y;
    }
}

void CTown::OnEntryFadeEnd() {
    if (entryCursor <= 0) {
        place = TownPlace::hub;
        ResetEntryList();
        LoadHubTrack();
        return;
    }
    int floor = 1, x = 19, y = 19;
    // Has to come before ResetEntryList, which clears both the cursor and the ids this lookup
    // needs.
    EntryStart(floor, x, y);
    if (entryCursor == 1 && party->joined[6] == 0) {
        // Only state 0 is raised to 1, so progress already made in these events is kept.
        if (eventList->eventState[115] == 0) eventList->eventState[115] = 1;
        if (eventList->eventState[116] == 0) eventList->eventState[116] = 1;
    }
    place = TownPlace::hub;
    hubCursor = 0;
    ResetEntryList();
    std::copy(std::begin(party->formation), std::end(party->formation), savedFormation);
    // The position is set first because the calls below read floor, x and y back from the dungeon.
    dungeon->SetPosition(floor, x, y);
    SetActive(0);
    dungeon->SetActive(1);
    dungeon->EnterFloor(dungeon->floor);
    battle->LoadResources();
    dungeon->Observe(dungeon->x, dungeon->y);
}

void CTown::DrawDungeonEntry() {
    if (entryListBuilt == 0) BuildEntryList();
    DrawGraphAt(0, 0, placeImages[5], 1);
    DrawGraphAt(0, 30, party->chara[0]->standImage, 1);
    DrawFrontCards();
    DrawAlpha(48, 300, bubbleImage, 200);
    DrawFormattedText(88, 350, kWhite, "%s", "Here's the Well Gate.");
    DrawFormattedText(88, 367, kWhite, "%s", "Warden Cole will let us down");
    DrawFormattedText(88, 384, kWhite, "%s", "wherever we've reached before.");
    for (int i = 0; i <= lastEntry; ++i) {
        // Eighteen rows fill a column and the next column lies 200 pixels to the left: entry 20 is
        // column 1, row 2, drawn at (220, 92).
        const int c = i / 18;
        const int r = i % 18;
        DrawGraphAt(420 - 200 * c, 48 + 22 * r, system->llChoicesImage, 1);
        if (i == entryCursor) DrawAdd(420 - 200 * c, 48 + 22 * r, system->llChoicesImage, 127);
        const char* label = i == 0   ? "Back to town"
                            : i == 1 ? "Enter the Well"
                                     : kStartLabels[std::clamp(entryPoints[i], 1, kStartPointCount)];
        DrawFormattedText(436 - 200 * c, 50 + 22 * r, kWhite, "%s", label);
    }
}
