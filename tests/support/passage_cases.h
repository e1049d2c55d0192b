#pragma once
// The stairs, relay points and warps of the deep fathoms as the passage tests table them: where each
// stands and leads in the catalogue and in its floor's rows, and the fixture that makes one on its
// cell and runs it frame by frame. The tests keep their own tables of cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "support/town_fixture.h"

class CEvent;
struct FloorRows;

// Map symbols of the catalogue.
inline constexpr int kSymbolStairsNext = 2;
inline constexpr int kSymbolStairsPrev = 3;
inline constexpr int kSymbolRelay = 5;
inline constexpr int kSymbolWarp = 6;

struct StairsCase {
    int id, floor, x, y, toFloor, toX, toY, ownCaptionX, destCaptionX;
};

struct RelayCase {
    int id, marker, floor, x, y, startPoint;
};

struct WarpCase {
    int id, floor, x, y, toX, toY, arms;
};

// The relay and its marker share the relay's cell, its floor's one relay row names both, and the
// start point it opens stands on the same cell.
void ExpectRelayRow(const RelayCase& c, const FloorRows& rows);
// The warp stands and leads where the case says, and its floor's row arms what the case says.
void ExpectWarpRow(const WarpCase& c, const FloorRows& rows);

class PassageTest : public ::testing::Test {
  protected:
    void SetUp() override { world.events->running = 1; }
    void TearDown() override { ClearRecordedCalls(); }

    std::unique_ptr<CEvent> Make(int floor, int id, int x, int y);
    // One frame with decide, cancel or nothing pressed, recorded from a clean list.
    int Frame(CEvent& ev, int button = 0);
    // The stairs stand and lead where the case says, both floors' captions stand at its x, and the
    // factory makes stairs of it.
    void ExpectStairsEntry(const StairsCase& c);
    // No fade running, the cell searched already, and the meter and facing the stairs must reset.
    void StandBeforeTheStairs(float encounterMeter, int facing);
    // From the 38th frame of the stairs on: nothing pressed, they end on the 73rd (tick 0), still armed.
    void ExpectTheStairsEndOnThe73rdFrame(CEvent& ev, int id);
    // Decide on the stairs' prompt, then frames with nothing pressed until they end: the frames after
    // the decide's, the last one not counted.
    int FramesThroughTheStairs(CEvent& ev);
    // Dungeon frames with nothing pressed, up to `most`, until an event runs: the frame it started
    // on, or -1.
    int FramesUntilAnEventStarts(int most);
    // With EVENT_SHOTS_DIR set, the screen is saved there as `file`.
    void Shot(const std::string& file);
    std::int32_t* States() { return world.events->eventState; }

    TownWorld world;
};
