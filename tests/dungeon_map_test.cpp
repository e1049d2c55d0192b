/*
 * Covers the dungeon's map files and the rules that work on its grid. Maps are 50 x 50 cells, one
 * byte each, stored row by row, so cell (x, y) is byte y * 50 + x and arrays are indexed [y][x].
 * DD files hold the walls, DT files the working record of what the party has seen, and DS files
 * that record's copy in a save slot. The tests write such files into a scratch folder, let
 * CDungeon load, save or copy them, and compare cells or bytes. Others check the per-floor tables,
 * movement and the marking of seen cells.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dungeon/dungeon.h"
#include "support/dungeon_fixture.h"

namespace {

// GoogleTest builds a new fixture for each test, so neither files nor dungeon state carry over.
// dir is declared before dungeon and therefore outlives it.
class DungeonMapTest : public ::testing::Test {
  protected:
    void SetUp() override { StartHeadlessLibraryOnce(); }
    ScratchGameDir dir;
    CDungeon dungeon;
};

// 60 bytes fill row 0 and the first ten cells of row 1, so [1][9] is the last one read and [1][10]
// the first without data. A short file still counts as read, while a missing one returns false.
TEST_F(DungeonMapTest, ShortFileReadsMinusOnePastItsEnd) {
    std::string bytes(60, '\x0F');
    ASSERT_TRUE(WriteBytes("save/data/DD01.vqe", bytes));
    std::int32_t map[kMapSize][kMapSize];
    ASSERT_TRUE(CDungeon::ReadMapFile("save/data/DD01.vqe", map));
    EXPECT_EQ(map[0][49], 15);
    EXPECT_EQ(map[1][9], 15);
    EXPECT_EQ(map[1][10], -1);
    EXPECT_EQ(map[49][49], -1);
    EXPECT_FALSE(CDungeon::ReadMapFile("save/data/DD02.vqe", map));
}

TEST_F(DungeonMapTest, EnterFloorReadsBothMapsRowByRow) {
    std::string walls(2500, '\0');
    std::string seen(2500, '\xFF');
    walls[3 * 50 + 7] = 6;  // x 7, y 3
    seen[3 * 50 + 7] = 1;
    ASSERT_TRUE(WriteBytes("save/data/DD05.vqe", walls));
    // Cut to four full rows: [3][8] still gets its 0xFF byte as 255, and [4][0], the first cell
    // past the end, reads -1.
    ASSERT_TRUE(WriteBytes("save/data/DT05.vqe", seen.substr(0, 200)));
    dungeon.facing = Direction::north;
    dungeon.encounterMeter = 12.0f;
    dungeon.EnterFloor(5);
    EXPECT_EQ(dungeon.trueMap[3][7], 6);
    EXPECT_EQ(dungeon.observedMap[3][7], 1);
    EXPECT_EQ(dungeon.observedMap[3][8], 255);
    EXPECT_EQ(dungeon.observedMap[4][0], -1);
    // Entering a floor turns the party south whatever it faced before, and sets the growth for
    // that floor. The meter keeps its value until ReleaseFloor clears it.
    EXPECT_EQ(dungeon.facing, Direction::south);
    EXPECT_FLOAT_EQ(dungeon.encounterGrowth, 2.2f);
    EXPECT_FLOAT_EQ(dungeon.encounterMeter, 12.0f);
    // A cell that read -1 goes back to disk as 255.
    dungeon.floor = 5;
    ASSERT_TRUE(dungeon.SaveObservedMap());
    const std::string back = ReadBytes("save/data/DT05.vqe");
    ASSERT_EQ(back.size(), 2500u);
    // Byte 157 is 3 * 50 + 7, the cell marked above. The casts matter where char is signed, since
    // 0xFF would then compare as -1 and not as 255.
    EXPECT_EQ(static_cast<unsigned char>(back[157]), 1);
    EXPECT_EQ(static_cast<unsigned char>(back[2499]), 255);
    dungeon.ReleaseFloor();
    EXPECT_FLOAT_EQ(dungeon.encounterMeter, 0.0f);
}

TEST_F(DungeonMapTest, MissingMapsLeaveAClosedUnexploredFloor) {
    // Leftovers from another floor. They must be overwritten even though floor 9 has no files to
    // read.
    dungeon.trueMap[10][10] = 15;
    dungeon.observedMap[10][10] = 1;
    dungeon.EnterFloor(9);
    EXPECT_EQ(dungeon.trueMap[10][10], 0);
    EXPECT_EQ(dungeon.observedMap[10][10], 255);
    dungeon.ReleaseFloor();
}

TEST_F(DungeonMapTest, FloorTables) {
    struct Row {
        int floor;
        float growth;
        int track;
    };
    // Samples on both sides of changes in the tables; a track can serve several floors, as 11 does
    // for 20 and 30.
    for (Row r : {Row{1, 3.0f, 1}, Row{4, 1.7f, 3}, Row{18, 1.2f, 10}, Row{20, 1.6f, 11}, Row{21, 1.6f, 8},
                  Row{26, 1.6f, 1}, Row{29, 1.6f, 3}, Row{30, 1.6f, 11}}) {
        EXPECT_FLOAT_EQ(CDungeon::EncounterGrowth(r.floor), r.growth) << r.floor;
        EXPECT_EQ(CDungeon::FloorTrack(r.floor), r.track) << r.floor;
    }
    EXPECT_EQ(CDungeon::FloorTrack(0), 0);
    EXPECT_EQ(CDungeon::FloorTrackPath(31), nullptr);
    // Captions exist for floors 1 to 30, and floor 0 yields nullptr.
    for (int f = 1; f <= 30; ++f) EXPECT_NE(CDungeon::FloorCaption(f), nullptr) << f;
    EXPECT_EQ(CDungeon::FloorCaption(0), nullptr);
    EXPECT_EQ(CDungeon::FloorCaptionX(1), 424);
    EXPECT_EQ(CDungeon::FloorCaptionX(19), 320);
}

TEST_F(DungeonMapTest, CopyMapToSlotCopiesTheFileNotTheMemory) {
    std::string seen(2500, '\xFF');
    seen[0] = 1;
    ASSERT_TRUE(WriteBytes("save/data/DT03.vqe", seen));
    dungeon.observedMap[0][1] = 1;  // never written: must not reach the slot
    ASSERT_TRUE(dungeon.CopyMapToSlot(3, 2));
    EXPECT_EQ(ReadBytes("save/save2/DS03.vqe"), seen);
    // A floor never written since the new game is saved unexplored.
    ASSERT_TRUE(dungeon.CopyMapToSlot(4, 1));
    EXPECT_EQ(ReadBytes("save/save1/DS04.vqe"), std::string(2500, '\xFF'));
    // Slot 0 and floor 31 lie outside the accepted ranges and are refused.
    EXPECT_FALSE(dungeon.CopyMapToSlot(4, 0));
    EXPECT_FALSE(dungeon.CopyMapToSlot(31, 1));
}

// No DT file was written, so the copy is a full unexplored map, and its folder has to be made
// first.
TEST(DungeonMapSlots, MissingSlotFolderIsCreated) {
    StartHeadlessLibraryOnce();
    ScratchGameDir dir(false);
    CDungeon dungeon;
    ASSERT_TRUE(dungeon.CopyMapToSlot(1, 3));
    EXPECT_EQ(ReadBytes("save/save3/DS01.vqe").size(), 2500u);
}

TEST(DungeonMapSlots, UnusableSlotFolderFailsWithoutTouchingAnything) {
    StartHeadlessLibraryOnce();
    ScratchGameDir dir(false);
    // A plain file occupies the folder's name, so the folder can't be created. The copy must fail
    // and leave that file's content alone.
    ASSERT_TRUE(WriteBytes("save/save2", "not a folder"));
    CDungeon dungeon;
    EXPECT_FALSE(dungeon.CopyMapToSlot(1, 2));
    EXPECT_EQ(ReadBytes("save/save2"), "not a folder");
    // Leaving a floor whose working map cannot be written reports it and keeps going.
    std::filesystem::remove_all("save/data");
    dungeon.floor = 1;
    EXPECT_FALSE(dungeon.SaveObservedMap());
}

// One wall value at one position, with 1 for each direction that should be passable and 0 for the
// others.
struct MoveCase {
    int cell;
    int x, y;
    int west, south, east, north;
};

TEST_F(DungeonMapTest, CanMoveOnlyThroughOpenSidesInsideTheGrid) {
    // In 5, two of the four side bits are set, which opens west and east. 18 has a side bit set
    // too but is rejected as a whole. At (0, 0) only south and east remain, at (49, 49) only west
    // and north.
    const MoveCase cases[] = {
        {15, 10, 10, 1, 1, 1, 1},  {5, 10, 10, 1, 0, 1, 0},
        {-1, 10, 10, 0, 0, 0, 0},  {16 + 2, 10, 10, 0, 0, 0, 0},  // a value above 15 is no wall cell
        {255, 10, 10, 0, 0, 0, 0}, {15, 0, 0, 0, 1, 1, 0},        // open border sides lead nowhere
        {15, 49, 49, 1, 0, 0, 1},
    };
    for (const MoveCase& c : cases) {
        dungeon.trueMap[c.y][c.x] = c.cell;
        dungeon.x = c.x;
        dungeon.y = c.y;
        EXPECT_EQ(dungeon.CanMove(Direction::west), c.west) << c.cell;
        EXPECT_EQ(dungeon.CanMove(Direction::south), c.south) << c.cell;
        EXPECT_EQ(dungeon.CanMove(Direction::east), c.east) << c.cell;
        EXPECT_EQ(dungeon.CanMove(Direction::north), c.north) << c.cell;
    }
}

// North is y - 1 and east is x + 1. The cell itself and the neighbours behind open sides become 1;
// those behind closed sides keep the 0 they had.
TEST_F(DungeonMapTest, ObserveMarksOpenNeighboursAndStaysInTheGrid) {
    dungeon.trueMap[20][20] = kOpenNorth | kOpenEast;
    dungeon.Observe(20, 20);
    EXPECT_EQ(dungeon.observedMap[20][20], 1);
    EXPECT_EQ(dungeon.observedMap[19][20], 1);
    EXPECT_EQ(dungeon.observedMap[20][21], 1);
    EXPECT_EQ(dungeon.observedMap[21][20], 0);
    EXPECT_EQ(dungeon.observedMap[20][19], 0);

    dungeon.trueMap[0][0] = 15;
    dungeon.Observe(0, 0);
    EXPECT_EQ(dungeon.observedMap[0][1], 1);
    EXPECT_EQ(dungeon.observedMap[1][0], 1);
    dungeon.Observe(-1, 50);  // outside: nothing happens
}

}  // namespace
