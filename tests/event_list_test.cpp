/*
 * Checks the event list's table of places, symbols and states, the searches that pick an event for
 * a cell or a town place, and the state file of each save slot. A new list takes its places and
 * symbols from the catalogue and starts with every state off; the searches then need both a
 * matching place and an armed state. The file holds 31 blocks of 104 bytes, 100 states and 4
 * filler bytes each, so state id sits at byte id + 4 * (id / 100).
 */
#include "events/frame/event_list.h"

#include <gtest/gtest.h>

#include <string>

#include "events/frame/event_catalogue.h"
#include "platform/platform.h"
#include "support/dungeon_fixture.h"

namespace {

class EventListTest : public ::testing::Test {
  protected:
    void SetUp() override { StartHeadlessLibraryOnce(); }
    ScratchGameDir dir;
    CEventList list;
};

// Ids missing from the catalogue keep the defaults, place -1 and the general symbol, so the place
// and not the symbol tells whether an id is in use.
TEST_F(EventListTest, TableHoldsTheCatalogueAndNothingElse) {
    int placed = 0;
    for (int id = 0; id < kEventCount; ++id) {
        const EventCatalogueEntry* e = FindEventEntry(id);
        if (e == nullptr) {
            EXPECT_EQ(list.eventPos[id], -1) << id;
            EXPECT_EQ(list.eventSymbol[id], EventSymbol::general) << id;
        } else {
            ++placed;
            EXPECT_EQ(list.eventPos[id], e->pos) << id;
            EXPECT_EQ(list.eventSymbol[id], e->symbol) << id;
        }
        EXPECT_EQ(list.eventState[id], EventState::off) << id;
    }
    EXPECT_EQ(placed, 1126);
    EXPECT_EQ(list.running, 0);
    EXPECT_EQ(list.currentEvent, nullptr);
    EXPECT_EQ(list.symbolImages[0], 0);
}

TEST_F(EventListTest, FixedCellsOfFloorOne) {
    struct Cell {
        int id, x, y;
    };
    for (Cell c :
         {Cell{129, 19, 19}, Cell{122, 40, 17}, Cell{123, 11, 27}, Cell{126, 11, 27}, Cell{110, 19, 15}}) {
        // A dungeon place packs floor, x and y in one number: 129 on floor 1 at (19, 19) is 10000
        // + 1900 + 19 = 11919.
        EXPECT_EQ(list.eventPos[c.id], 10000 + c.x * 100 + c.y) << c.id;
    }
    // Ids below 100 hold a bare town place code instead, and several may share one, as 0 and 7 do
    // here.
    EXPECT_EQ(list.eventPos[0], 0);
    EXPECT_EQ(list.eventPos[5], 5);
    EXPECT_EQ(list.eventPos[7], 0);
    EXPECT_EQ(list.eventPos[4], -1);
    EXPECT_EQ(list.eventSymbol[129], EventSymbol::none);
    EXPECT_EQ(list.eventSymbol[122], EventSymbol::stairsNext);
}

TEST_F(EventListTest, SymbolCountsAndEveryFloorIdOnItsFloor) {
    // These add up to 1126, the number of placed ids, so a symbol changed in the catalogue moves
    // two counts and leaves the sum alone.
    const int expected[kSymbolImageCount] = {29, 420, 43, 43, 94, 52, 306, 8, 10, 7, 4, 106, 4};
    int counts[kSymbolImageCount] = {};
    for (int id = 0; id < kEventCount; ++id) {
        // Ids without a place carry the general symbol by default and would inflate its count.
        if (list.eventPos[id] == -1) continue;
        const int symbol = list.eventSymbol[id];
        // Asserted, not expected, because the symbol is used as an index into counts just below.
        ASSERT_GE(symbol, 0);
        ASSERT_LT(symbol, kSymbolImageCount);
        ++counts[symbol];
        if (id >= 100) {
            // Unpacks the place again: 11919 gives floor 1, x 19 and y 19. Both coordinates must
            // stay below 50.
            const int p = list.eventPos[id];
            EXPECT_EQ(p / 10000, id / 100) << id;
            EXPECT_LT((p % 10000) / 100, 50) << id;
            EXPECT_LT(p % 100, 50) << id;
        }
    }
    for (int k = 0; k < kSymbolImageCount; ++k) EXPECT_EQ(counts[k], expected[k]) << "symbol " << k;
}

TEST_F(EventListTest, SearchTakesTheLowestArmedIdOfTheCell) {
    // These four ids share one cell. Each step below takes the current winner out with a state
    // other than armed, and the search moves on to the next id.
    for (int id = 123; id <= 126; ++id) list.eventState[id] = EventState::armed;
    EXPECT_EQ(list.FindDungeonEvent(1, 11, 27), 123);
    list.eventState[123] = EventState::done;
    EXPECT_EQ(list.FindDungeonEvent(1, 11, 27), 124);
    list.eventState[124] = EventState::off;
    list.eventState[125] = -1;  // what a short state file leaves
    EXPECT_EQ(list.FindDungeonEvent(1, 11, 27), 126);
    // An id without a place never starts, whatever its state says.
    list.eventState[4] = EventState::armed;
    EXPECT_EQ(list.FindTownEvent(0), -1);
    EXPECT_EQ(list.FindDungeonEvent(1, 12, 27), -1);
    EXPECT_EQ(list.FindDungeonEvent(0, 0, 0), -1);
}

TEST_F(EventListTest, TownSearchMatchesThePlaceCode) {
    // Ids 0 and 7 also lie at place 0, but they are off, so 6 is found.
    list.eventState[6] = EventState::armed;
    list.eventState[5] = EventState::armed;
    EXPECT_EQ(list.FindTownEvent(0), 6);
    EXPECT_EQ(list.FindTownEvent(5), 5);
    EXPECT_EQ(list.FindTownEvent(1), -1);
}

TEST_F(EventListTest, SaveThenLoadGivesBackEveryState) {
    // Each value fits a byte, and neighbouring ids differ, so a state shifted by even one place
    // would show.
    for (int id = 0; id < kEventCount; ++id) list.eventState[id] = (id * 7) % 256;
    ASSERT_TRUE(list.SaveStates(2));
    const std::string bytes = ReadBytes("save/save2/E00.vqe");
    ASSERT_EQ(bytes.size(), 3224u);
    for (int b = 0; b < 31; ++b) {
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(static_cast<unsigned char>(bytes[104 * b + 100 + k]), 0xFF) << b;
    }
    // Id 105 lies in block 1 at offset 5, byte 109, and holds 735 % 256 = 223.
    EXPECT_EQ(static_cast<unsigned char>(bytes[1 * 104 + 5]), (105 * 7) % 256);

    // Loaded into a second list, whose states start off, so that what is compared must have come
    // from the file.
    CEventList other;
    ASSERT_TRUE(other.LoadStates(2));
    for (int id = 0; id < kEventCount; ++id) ASSERT_EQ(other.eventState[id], list.eventState[id]) << id;
}

TEST_F(EventListTest, FillerIsSkippedNotCompared) {
    std::string bytes(3224, '\0');
    for (int id = 0; id < kEventCount; ++id) bytes[id + 4 * (id / 100)] = static_cast<char>(id % 3);
    // Uses 0x11 to 0x44 where saving writes 0xFF: the loader must step over these bytes whatever
    // they hold.
    for (int b = 0; b < 31; ++b)
        for (int k = 0; k < 4; ++k) bytes[104 * b + 100 + k] = static_cast<char>(0x11 * (k + 1));
    ASSERT_TRUE(WriteBytes("save/data/E00.vqe", bytes));
    ASSERT_TRUE(list.LoadStates(0));
    for (int id = 0; id < kEventCount; ++id) ASSERT_EQ(list.eventState[id], id % 3) << id;
}

TEST_F(EventListTest, ShortFileGivesMinusOneAndMissingFileKeepsStates) {
    // Of the 150 bytes, 104 are the first block with its filler, and the other 46 reach as far as
    // id 145.
    ASSERT_TRUE(WriteBytes("save/save1/E00.vqe", std::string(150, '\x01')));
    ASSERT_TRUE(list.LoadStates(1));
    EXPECT_EQ(list.eventState[99], 1);
    EXPECT_EQ(list.eventState[100], 1);  // bytes 104..149 hold ids 100..145
    EXPECT_EQ(list.eventState[145], 1);
    EXPECT_EQ(list.eventState[146], -1);
    EXPECT_EQ(list.eventState[3099], -1);

    list.eventState[10] = 2;
    // A missing file is reported as false, whereas the short one above still counts as loaded.
    EXPECT_FALSE(list.LoadStates(3));
    EXPECT_EQ(list.eventState[10], 2);
}

TEST_F(EventListTest, TemplateIsNeverWritten) {
    EXPECT_FALSE(list.SaveStates(0));
    EXPECT_TRUE(ReadBytes("save/data/E00.vqe").empty());
}

// 300 is 0x12C and is stored as 0x2C, 44. -1 is stored as 0xFF, which loads back as 255 and not as
// -1.
TEST_F(EventListTest, ValuesOutsideAByteKeepTheirLowByte) {
    list.eventState[0] = 300;
    list.eventState[1] = -1;
    ASSERT_TRUE(list.SaveStates(1));
    const std::string bytes = ReadBytes("save/save1/E00.vqe");
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 300 & 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xFF);
}

TEST(EventListSlots, SaveIntoAMissingSlotFolderStillWritesWhole) {
    StartHeadlessLibraryOnce();
    ScratchGameDir dir(false);
    CEventList list;
    // Id 3013 is in the last block, at byte 30 * 104 + 13 = 3133, and the file is still written to
    // its full length.
    list.eventState[3013] = 4;
    ASSERT_TRUE(list.SaveStates(3));
    EXPECT_EQ(ReadBytes("save/save3/E00.vqe").size(), 3224u);
}

// The table's pictures go with it: a rule or a test that builds one list after another holds no
// more than one list's pictures.
TEST(EventListPictures, ReleasedWithTheList) {
    StartHeadlessLibraryOnce();
    ScratchGameDir dir;
    // The pictures must be in the scratch folder before the list is built, since its constructor
    // loads them. Symbol 0 has no picture.
    for (int k = 1; k < kSymbolImageCount; ++k) {
        const std::string name = "img/Event_Symbol" + std::to_string(k) + ".png";
        ASSERT_TRUE(WriteBytes(name, ReadBytes(std::string(GAME_DATA_DIR) + "/" + name))) << name;
    }
    // Kept outside the inner scope so that the handles can be tried again after the list is gone,
    // when drawing them must return -1.
    int handles[kSymbolImageCount] = {};
    {
        CEventList list;
        for (int k = 1; k < kSymbolImageCount; ++k) {
            handles[k] = list.symbolImages[k];
            ASSERT_GT(handles[k], 0) << k;
            EXPECT_EQ(DrawGraphAt(0, 0, handles[k], 1), 0) << k;
        }
    }
    for (int k = 1; k < kSymbolImageCount; ++k) EXPECT_EQ(DrawGraphAt(0, 0, handles[k], 1), -1) << k;
}

}  // namespace
