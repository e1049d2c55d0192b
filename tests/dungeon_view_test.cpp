/*
 * Checks what the dungeon view and the full map draw, by recording the library calls and comparing
 * handles, positions and order. SetUp gives every picture a fake handle from its own range above
 * kTileBase, so a handle in a recorded call tells which picture was meant. Tests then write cells,
 * event states and the party's position straight into the dungeon and its event list, and run one
 * draw method. In the view the party's cell is anchored at (280, 174) and the other cells are
 * placed around it; the full map uses a fixed grid of 9 px cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/dungeon_fixture.h"

namespace {

constexpr int kTileBase = 900000;  // fake handles, recognisable in the recorded calls

// Members are destroyed in reverse order, so dungeon goes first, while the system, party and event
// list it was given still exist. Keep dungeon declared last.
class DungeonViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartHeadlessLibraryOnce();
        system = std::make_unique<CSystem>();
        party = std::make_unique<CParty>();
        dungeon.SetSystem(system.get());
        dungeon.SetParty(party.get());
        dungeon.SetEventList(&list);
        // The link runs both ways: the dungeon asks the list for events, and the list knows its
        // dungeon.
        list.SetDungeon(&dungeon);
        // Offsets from kTileBase: 0 to 15 tiles, 100 to 115 mini tiles, 200 to 211 leader
        // pictures, 300 and 301 map markers, 401 to 412 event symbols. The ranges don't overlap,
        // and tile k belongs to wall value k.
        for (int k = 0; k < 16; ++k) dungeon.tileImages[k] = kTileBase + k;
        for (int k = 0; k < 16; ++k) dungeon.miniTileImages[k] = kTileBase + 100 + k;
        for (int k = 0; k < 12; ++k) dungeon.leaderImages[k] = kTileBase + 200 + k;
        dungeon.miniEventImage = kTileBase + 300;
        dungeon.miniPartyImage = kTileBase + 301;
        for (int k = 1; k < kSymbolImageCount; ++k) list.symbolImages[k] = kTileBase + 400 + k;
        dungeon.floor = 1;
    }
    // Takes a plain function pointer, so the lambdas passed in can't capture and get the dungeon
    // as their argument. Clearing right before the draw leaves only that draw's calls in the log.
    std::vector<RecordedCall> Record(void (*draw)(CDungeon&)) {
        StartRecording();
        ClearRecordedCalls();
        draw(dungeon);
        StopRecording();
        return GetRecordedCalls();
    }
    // handleArg is the index of the argument compared with handle; for DrawGraphAt the picture is
    // argument 2, after x and y. The size test comes first so that calls with fewer arguments are
    // skipped and not read past their end.
    static std::vector<RecordedCall> Only(const std::vector<RecordedCall>& calls, const std::string& op,
                                          double handle, int handleArg) {
        std::vector<RecordedCall> out;
        for (const RecordedCall& c : calls)
            if (c.op == op && static_cast<int>(c.args.size()) > handleArg && c.args[handleArg] == handle)
                out.push_back(c);
        return out;
    }

    static size_t Count(const std::vector<RecordedCall>& calls, const std::string& op) {
        return static_cast<size_t>(
            std::count_if(calls.begin(), calls.end(), [&](const RecordedCall& c) { return c.op == op; }));
    }
    // Every cell observed and holding wall value `value`.
    void ObserveEverything(int value) {
        for (auto& row : dungeon.observedMap)
            for (auto& cell : row) cell = 1;
        for (auto& row : dungeon.trueMap)
            for (auto& cell : row) cell = value;
    }

    ScratchGameDir dir;
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CParty> party;
    CEventList list;
    CDungeon dungeon;
};

// With the party in the north-west corner, the window holds only the cells to its east and south:
// 15 columns by 10 rows.
TEST_F(DungeonViewTest, WindowAtTheCornerAndShadowBeforeTile) {
    ObserveEverything(3);
    dungeon.x = 0;
    dungeon.y = 0;
    const auto calls = Record([](CDungeon& d) { d.DrawFloor(); });
    const auto tiles = Only(calls, "DrawGraphAt", kTileBase + 3, 2);
    // Each cell gives two calls in a row, shadow then tile. A row of 15 cells therefore takes 30
    // entries, and index 31 is the tile of the first cell in row 1.
    ASSERT_EQ(tiles.size(), 2u * 15 * 10);
    // The first cell is the party's own: shadow 10 px lower, then the tile at its anchor.
    EXPECT_EQ(tiles[0].args[0], 280);
    EXPECT_EQ(tiles[0].args[1], 184);
    EXPECT_EQ(tiles[1].args[0], 280);
    EXPECT_EQ(tiles[1].args[1], 174);
    // Row 1, column 0: one row down moves 36 down and 48 left.
    EXPECT_EQ(tiles[31].args[0], 232);
    EXPECT_EQ(tiles[31].args[1], 210);
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls[0].op, "SetDrawTint");
    EXPECT_EQ(calls[1].op, "SetBlendMode");
    // The shadow is blended at 128, and that has to be set before the first picture is drawn.
    EXPECT_EQ(calls[1].args[1], 128);
    EXPECT_EQ(calls.back().op, "DrawGraphAt");
}

TEST_F(DungeonViewTest, StepOffsetAndLeaderColumn) {
    struct Case {
        int facing;
        int frame;
        int dx, dy;
        int column;
    };
    // A step covers one cell in nine frames, and the floor slides against the walk. One row is
    // (-48, 36) on screen, so north at frame 3 gives a third of it, (-16, 12), and south at frame
    // 9 the whole row reversed. Fractions drop towards zero: 48 / 9 gives 5 and 48 * 5 / 9 gives
    // 26.
    const Case cases[] = {
        {Direction::north, 3, -16, 12, 0},
        {Direction::south, 9, 48, -36, 2},
        {Direction::east, 1, -5, 0, 1},
        {Direction::west, 5, 26, 0, 0},
    };
    dungeon.x = 20;
    dungeon.y = 20;
    // Only the party's own cell is observed, so a recording holds exactly one shadow and one tile.
    dungeon.observedMap[20][20] = 1;
    dungeon.trueMap[20][20] = 15;
    for (const Case& c : cases) {
        dungeon.state = DungeonState::stepping;
        dungeon.facing = c.facing;
        dungeon.stepFrame = c.frame;
        const auto calls = Record([](CDungeon& d) {
            d.DrawFloor();
            d.DrawLeader();
        });
        const auto tiles = Only(calls, "DrawGraphAt", kTileBase + 15, 2);
        ASSERT_EQ(tiles.size(), 2u);
        EXPECT_EQ(tiles[1].args[0], 280 + c.dx) << c.facing;
        EXPECT_EQ(tiles[1].args[1], 174 + c.dy) << c.facing;
        // Leader pictures come in threes, one group for each facing, and the column picks the one
        // within the group.
        const auto leader = Only(calls, "DrawGraphAt", kTileBase + 200 + c.facing * 3 + c.column, 2);
        ASSERT_EQ(leader.size(), 1u) << c.facing;
        // The leader stays at the same screen position through every step; the floor is what
        // moves.
        EXPECT_EQ(leader[0].args[0], 300);
        EXPECT_EQ(leader[0].args[1], 146);
    }
}

// Two events on one cell are both drawn, in the order of their numbers, and at the same spot.
TEST_F(DungeonViewTest, SymbolsOfArmedEventsOnObservedCellsOnly) {
    // 116 and 135 share (29, 27); 113 stands on (36, 28), left unobserved.
    dungeon.x = 29;
    dungeon.y = 27;
    // Row 28 is drawn as well, but its cell was not observed, so 113 must add nothing although it
    // is armed.
    dungeon.observedMap[27][29] = 1;
    list.eventState[116] = EventState::armed;
    list.eventState[135] = EventState::armed;
    list.eventState[113] = EventState::armed;
    const auto calls = Record([](CDungeon& d) {
        d.DrawRowEvents(27);
        d.DrawRowEvents(28);
    });
    std::vector<double> handles;
    for (const RecordedCall& c : calls) {
        if (c.op != "DrawGraphRotated") continue;
        EXPECT_EQ(c.args[0], 280);
        EXPECT_EQ(c.args[1], 174);
        // DrawGraphRotated carries its picture in argument 4, unlike DrawGraphAt.
        handles.push_back(c.args[4]);
    }
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_EQ(handles[0], list.symbolImages[list.eventSymbol[116]]);
    EXPECT_EQ(handles[1], list.symbolImages[list.eventSymbol[135]]);

    // Neither a finished event nor one that is off keeps its symbol; only the armed state shows
    // one.
    list.eventState[116] = EventState::done;
    list.eventState[135] = EventState::off;
    EXPECT_TRUE(Only(Record([](CDungeon& d) { d.DrawRowEvents(27); }), "DrawGraphRotated", 0, 0).empty());
}

// Cells are 9 px wide and high from (95, 15), so (11, 27) lies at 95 + 99, 15 + 243. Event markers
// are placed 6 px further left and 5 px higher than the cell.
TEST_F(DungeonViewTest, FullMapMarksCellsEventsAndParty) {
    dungeon.x = 11;
    dungeon.y = 27;
    dungeon.observedMap[27][11] = 1;
    dungeon.trueMap[27][11] = 4;
    // An observed cell whose event is off must not add a marker to the two counted below.
    dungeon.observedMap[15][19] = 1;  // 110's cell, event off
    dungeon.trueMap[15][19] = 7;
    list.eventState[123] = EventState::armed;
    list.eventState[124] = EventState::armed;
    const auto calls = Record([](CDungeon& d) { d.DrawFullMap(); });
    ASSERT_EQ(Only(calls, "DrawGraphAt", kTileBase + 104, 2).size(), 1u);
    EXPECT_EQ(Only(calls, "DrawGraphAt", kTileBase + 104, 2)[0].args[0], 95 + 99);
    EXPECT_EQ(Only(calls, "DrawGraphAt", kTileBase + 104, 2)[0].args[1], 15 + 243);
    const auto markers = Only(calls, "DrawGraphAt", kTileBase + 300, 2);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].args[0], 89 + 99);
    EXPECT_EQ(markers[0].args[1], 10 + 243);
    // The party's marker comes last, so that no tile or event marker covers it.
    EXPECT_EQ(calls.back().args[2], kTileBase + 301);
}

TEST_F(DungeonViewTest, MeterHiddenDuringPartyLeaveAndFullMapDrawnLast) {
    party->formation[0] = 0;
    // 12.25 is exact in binary and lies halfway between two one-decimal values; the text is
    // expected to show 12.2.
    dungeon.encounterMeter = 12.25f;
    auto texts = [](const std::vector<RecordedCall>& calls) {
        std::vector<std::string> out;
        for (const RecordedCall& c : calls)
            if (c.op == "DrawFormattedText") out.push_back(c.text);
        return out;
    };
    dungeon.state = DungeonState::idle;
    auto shown = texts(Record([](CDungeon& d) { d.Draw(); }));
    ASSERT_GE(shown.size(), 3u);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "12.2\xEF\xBC\x85"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "1F"), shown.end());

    // The same draw with the same meter value; only the state differs, so the missing text is due
    // to the leave state alone.
    dungeon.state = DungeonState::partyLeave;
    dungeon.leavePhase = 0;
    shown = texts(Record([](CDungeon& d) { d.Draw(); }));
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "12.2\xEF\xBC\x85"), shown.end());

    dungeon.state = DungeonState::fullMap;
    const auto calls = Record([](CDungeon& d) { d.Draw(); });
    size_t lastText = 0;
    // If no blend call with 150 is found, this stays 0 and the comparison at the end fails, so a
    // missing veil can't pass unnoticed.
    size_t veil = 0;
    for (size_t k = 0; k < calls.size(); ++k) {
        if (calls[k].op == "DrawFormattedText") lastText = k;
        if (calls[k].op == "SetBlendMode" && calls[k].args[1] == 150) veil = k;
    }
    // The veil has to follow every text of the view, or the floor's texts would show on top of the
    // full map.
    EXPECT_GT(veil, lastText);
}

// A damaged map value has no picture: its cell draws nothing, in the view and on the full map, and
// every other observed cell still draws its own.
TEST_F(DungeonViewTest, CorruptCellValuesDrawNoTile) {
    ObserveEverything(3);
    // One value above the sixteen tile pictures and one below zero, so both ends of the range are
    // tried.
    dungeon.trueMap[0][0] = 200;
    dungeon.trueMap[0][1] = -1;
    dungeon.x = 0;
    dungeon.y = 0;
    // The 15 x 10 cells before the party, less the two damaged ones, each as shadow and tile.
    const auto view = Record([](CDungeon& d) { d.DrawFloor(); });
    // Counting all pictures and then only those with handle 3 gives the same number, which rules
    // out a damaged cell being drawn with some other picture.
    EXPECT_EQ(Count(view, "DrawGraphAt"), 2u * (15 * 10 - 2));
    EXPECT_EQ(Only(view, "DrawGraphAt", kTileBase + 3, 2).size(), 2u * (15 * 10 - 2));

    // The veil, 50 x 50 - 2 mini tiles, then the party's marker (no event is armed).
    const auto map = Record([](CDungeon& d) { d.DrawFullMap(); });
    EXPECT_EQ(Count(map, "DrawGraphAt"), 1u + (50 * 50 - 2) + 1u);
    EXPECT_EQ(Only(map, "DrawGraphAt", kTileBase + 103, 2).size(), 50u * 50 - 2);
}

// An event can set the party down outside the floor: the view then holds no cell of it to draw.
TEST_F(DungeonViewTest, APartyOffTheFloorDrawsNoCell) {
    // Every cell could be drawn if it were in view, so an empty result comes from the position
    // alone, which is beyond the grid on both axes.
    ObserveEverything(3);
    dungeon.x = 70;
    dungeon.y = -4;
    const auto calls = Record([](CDungeon& d) { d.Draw(); });
    EXPECT_TRUE(Only(calls, "DrawGraphAt", kTileBase + 3, 2).empty());
    EXPECT_EQ(Count(calls, "DrawGraphRotated"), 0u);
}

// 110 stands on (19, 15); only a symbol of the table (1 to 12) is drawn there.
TEST_F(DungeonViewTest, ASymbolOutsideTheTableDrawsNothing) {
    dungeon.x = 19;
    dungeon.y = 15;
    dungeon.observedMap[15][19] = 1;
    list.eventState[110] = EventState::armed;
    const struct {
        int symbol;
        size_t draws;
    } cases[] = {{99, 0}, {kSymbolImageCount, 0}, {0, 0}, {-1, 0}, {kSymbolImageCount - 1, 1}};
    // kSymbolImageCount is 13, the first index past the table, and 12 is the last valid one. 0
    // lies inside the array but stands for no symbol. The valid case shows that the event would be
    // drawn here, so the zeros aren't due to the setup.
    for (const auto& c : cases) {
        list.eventSymbol[110] = c.symbol;
        const auto calls = Record([](CDungeon& d) { d.DrawRowEvents(15); });
        ASSERT_EQ(Count(calls, "DrawGraphRotated"), c.draws) << "symbol " << c.symbol;
        if (c.draws > 0) {
            EXPECT_EQ(calls[0].args[4], kTileBase + 400 + 12);
        }
    }
}

// The leave scan's slot outside the twelve of the formation shows no member; slot 0 shows its own.
TEST_F(DungeonViewTest, ALeaveSlotOutsideTheFormationDrawsNoOverlay) {
    party->formation[0] = 0;
    // A handle outside the ranges given out in SetUp, so that the portrait can be recognised.
    party->chara[0]->standImage = kTileBase + 500;
    dungeon.state = DungeonState::partyLeave;
    dungeon.leaveFrame = 8;
    for (int phase : {1, 2}) {
        dungeon.leavePhase = phase;
        // One below the first slot, one past the last and one far outside. The whole recording has
        // to be empty, so not even a blend change is allowed.
        for (int slot : {-1, 12, 40}) {
            dungeon.leaveSlot = slot;
            EXPECT_TRUE(Record([](CDungeon& d) { d.DrawLeaveOverlay(); }).empty())
                << "phase " << phase << ", slot " << slot;
        }
        // Same phase and frame with a valid slot: the portrait appears once, which shows that the
        // empty results above come from the slot.
        dungeon.leaveSlot = 0;
        const auto shown = Record([](CDungeon& d) { d.DrawLeaveOverlay(); });
        EXPECT_EQ(Only(shown, "DrawGraphAt", kTileBase + 500, 2).size(), 1u) << "phase " << phase;
    }
}

}  // namespace
