// The dungeon screen's drawing: oblique view, event symbols, leader, frame, status strip, meter,
// floor title, party-leave overlay and full map. Nothing here changes game state.
#include <algorithm>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_texts.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

unsigned int White() {
    return MakeColorCode(255, 255, 255);
}

// A wall-map value that can index the tile tables; anything else has no picture.
bool IsTileValue(int v) {
    // The four side bits 1, 2, 4 and 8 combine to 0..15, one picture for each; a short map file
    // can leave -1 in a cell, which must not reach the tile arrays.
    return v >= 0 && v <= 15;
}

}  // namespace

// The party's cell sits at (280, 174). A step east adds 48 to sx; a step south adds 36 to sy and
// takes 48 from sx, which slants the grid. With the party at (10, 10), the cell at x 11, y 12
// lands at (280 + 48 * (1 - 2), 174 + 72) = (232, 246).
void CDungeon::CellAnchor(int i, int j, int& sx, int& sy) const {
    sx = 280 + 48 * ((j - x) - (i - y));
    sy = 174 + 36 * (i - y);
    // Outside a step the offset is left out, whatever value stepFrame still holds.
    if (state != DungeonState::stepping) return;
    // Multiplying before dividing keeps the integer scroll even: frame 1 gives 5, and frame 9
    // gives 48, one full column. The vertical part reaches 36, one full row, on the same frame, so
    // the cell ahead ends exactly on the party's anchor.
    const int h = stepFrame * 16 / 3;
    const int v = 4 * stepFrame;
    switch (facing) {
        case Direction::east:
            sx -= h;
            break;
        case Direction::west:
            sx += h;
            break;
        // The cell to the north is up and to the right, so the map slides left and down to bring
        // it in; south is the mirror image.
        case Direction::north:
            sx -= h;
            sy += v;
            break;
        case Direction::south:
            sx += h;
            sy -= v;
            break;
        default:
            break;
    }
}

int CDungeon::LeaderColumn() const {
    if (state != DungeonState::stepping) return 0;
    // A step shows column 1 for frames 0 to 2, the standing column 0 for 3 to 5, and column 2 for
    // 6 to 9.
    if (stepFrame <= 2) return 1;
    if (stepFrame <= 5) return 0;
    return 2;
}

void CDungeon::DrawFloor() {
    // Only cells near the party are drawn: 15 columns to the west and 14 to the east, 10 rows to
    // the north and 9 to the south, clipped to the map. At x = 3 the columns run from 0 to 17.
    const int j0 = std::max(0, x - 15);
    const int j1 = std::min(kMapSize, x + 15);
    const int i0 = std::max(0, y - 10);
    const int i1 = std::min(kMapSize, y + 10);
    for (int i = i0; i < i1; ++i) {
        for (int j = j0; j < j1; ++j) {
            if (observedMap[i][j] != 1 || !IsTileValue(trueMap[i][j])) continue;
            int sx = 0;
            int sy = 0;
            CellAnchor(i, j, sx, sy);
            const int tile = tileImages[trueMap[i][j]];
            // The same tile, tinted black at half strength and 10 pixels lower, serves as its
            // shadow. Tint and blend mode stay set until changed, so both are put back before the
            // tile itself is drawn.
            SetDrawTint(0, 0, 0);
            SetBlendMode(kBlendAlpha, 128);
            DrawGraphAt(sx, sy + 10, tile, 1);
            SetBlendMode(kBlendNone, 0);
            SetDrawTint(255, 255, 255);
            DrawGraphAt(sx, sy, tile, 1);
        }
    }
}

void CDungeon::DrawRowEvents(int row) {
    if (row < 0 || row >= kMapSize || eventList == nullptr) return;
    if (floor < 1 || floor > kFloorCount) return;
    for (int j = 0; j < kMapSize; ++j) {
        if (observedMap[row][j] != 1) continue;
        int sx = 0;
        int sy = 0;
        CellAnchor(row, j, sx, sy);
        // A floor owns the hundred ids from floor * 100, so floor 3 scans 300 to 399. When several
        // armed events share a cell, the higher id is drawn on top.
        for (int id = floor * 100; id <= floor * 100 + 99 && id < kEventCount; ++id) {
            const int p = eventList->eventPos[id];
            // eventPos packs floor, column and row as floor * 10000 + x * 100 + y: 31207 is floor
            // 3, x 12, y 7.
            if (p / 10000 != floor || (p % 10000) / 100 != j || p % 100 != row) continue;
            if (eventList->eventState[id] != EventState::armed) continue;
            const int symbol = eventList->eventSymbol[id];
            // An event without a valid symbol stays invisible in this view, though DrawFullMap
            // still marks it.
            if (symbol <= 0 || symbol >= kSymbolImageCount) continue;
            DrawGraphRotated(sx, sy, 1.0, 0.0, eventList->symbolImages[symbol], 1, 0);
        }
    }
}

void CDungeon::DrawLeader() {
    // An unknown facing falls back to south, which keeps the index within the 12 leader images.
    const int d = (facing >= 0 && facing <= 3) ? facing : Direction::south;
    DrawGraphAt(300, 146, leaderImages[d * 3 + LeaderColumn()], 1);
}

// All tiles go down first so that no shadow covers a symbol. The leader follows the symbols of its
// own row, so it hides those and those further north, while symbols further south can overlap it.
void CDungeon::DrawMapView() {
    DrawFloor();
    for (int row = 0; row < kMapSize; ++row) {
        DrawRowEvents(row);
        if (row == y) DrawLeader();
    }
}

void CDungeon::DrawFloorTitle() const {
    DrawFormattedText(512, 14, White(), "%dF", floor);
    if (const char* caption = FloorCaption(floor))
        DrawFormattedText(FloorCaptionX(floor), 31, White(), "%s", caption);
}

// Order is depth here: the two floor pictures cover the map, the cards cover the leave overlay,
// and the full map comes last so that its darkening reaches everything. system and party must be
// set before the first call.
void CDungeon::Draw() {
    DrawGraphAt(0, 0, system->wallPaperImage, 0);
    DrawMapView();
    DrawGraphAt(0, 0, floorGroundImage, 1);
    DrawGraphAt(0, 0, backgroundImage, 1);
    if (state == DungeonState::partyLeave) DrawLeaveOverlay();
    party->DrawCardFrame(0, 350);
    for (int k = 0; k < 4; ++k) party->DrawCard(k, 184 + 114 * k, 356);
    if (state != DungeonState::partyLeave)
        DrawFormattedText(74, 360, White(), "%.1f\xEF\xBC\x85", static_cast<double>(encounterMeter));
    DrawFloorTitle();
    if (state == DungeonState::fullMap) DrawFullMap();
}

void CDungeon::DrawLeaveOverlay() {
    const int f = leaveFrame;
    // Position and opacity both follow leaveFrame: frame 0 is fully transparent at x -80, frame 4
    // is at x -40 with alpha 140, and frame 8 rests at x 0.
    const auto slide = [f](int standImage) {
        SetBlendMode(kBlendAlpha, 35 * f);
        DrawGraphAt(10 * f - 80, 30, standImage, 1);
        SetBlendMode(kBlendNone, 0);
    };
    const auto window = [this]() {
        SetBlendMode(kBlendAlpha, 200);
        DrawGraphAt(168, 200, system->speechBubbleImage, 1);
        SetBlendMode(kBlendNone, 0);
    };
    if (leavePhase == 1 || leavePhase == 2) {
        // leaveSlot can reach 12, one past the last formation slot, and a slot may hold no member.
        if (leaveSlot < 0 || leaveSlot >= 12) return;
        const int m = party->formation[leaveSlot];
        if (m < 0 || m >= kRosterSize || party->chara[m] == nullptr) return;
        slide(party->chara[m]->standImage);
        // The windows and text wait for the picture to arrive at frame 8; phase 2 shows the
        // picture alone.
        if (leavePhase == 1 && f == 8) {
            window();
            DrawGraphAt(220, 150, system->llChoicesImage, 1);
            DrawGraphAt(244, 172, system->lllChoicesImage, 1);
            DrawFormattedText(240, 152, White(), "%s", kLeaveNotice);
            DrawFormattedText(264, 174, White(), kLeaveNameLine, party->chara[m]->name);
            for (int line = 0; line < 3; ++line) {
                if (const char* text = FarewellLine(m, line))
                    DrawFormattedText(208, 230 + 17 * line, White(), "%s", text);
            }
        }
    } else if (leavePhase == 3) {
        // The closing words are spoken by roster member 0, whatever the formation.
        if (party->chara[0] == nullptr) return;
        slide(party->chara[0]->standImage);
        if (f == 8) {
            window();
            DrawFormattedText(208, 230, White(), "%s", kAllGoneLines[0]);
            DrawFormattedText(208, 247, White(), "%s", kAllGoneLines[1]);
        }
    }
}

void CDungeon::DrawFullMap() {
    SetBlendMode(kBlendAlpha, 150);
    DrawGraphAt(0, 0, system->blackScreenImage, 1);
    SetBlendMode(kBlendNone, 0);
    for (int i = 0; i < kMapSize; ++i) {
        for (int j = 0; j < kMapSize; ++j) {
            // This map is a plain square grid of 9 pixels a cell, so cell (49, 49) is drawn at
            // (536, 456).
            if (observedMap[i][j] == 1 && IsTileValue(trueMap[i][j]))
                DrawGraphAt(95 + 9 * j, 15 + 9 * i, miniTileImages[trueMap[i][j]], 1);
        }
    }
    // A second pass over the cells keeps neighbouring tiles from covering the markers, which start
    // 6 pixels left of and 5 above their cell's tile.
    if (eventList != nullptr && floor >= 1 && floor <= kFloorCount) {
        for (int i = 0; i < kMapSize; ++i) {
            for (int j = 0; j < kMapSize; ++j) {
                if (observedMap[i][j] != 1) continue;
                for (int id = floor * 100; id <= floor * 100 + 99 && id < kEventCount; ++id) {
                    const int p = eventList->eventPos[id];
                    if (p / 10000 != floor || (p % 10000) / 100 != j || p % 100 != i) continue;
                    if (eventList->eventState[id] != EventState::armed) continue;
                    DrawGraphAt(89 + 9 * j, 10 + 9 * i, miniEventImage, 1);
                }
            }
        }
    }
    // Drawn last so the party stays visible on a cell that also has an event.
    DrawGraphAt(89 + 9 * x, 10 + 9 * y, miniPartyImage, 1);
}
