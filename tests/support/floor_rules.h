#pragma once
// The shared ground of the map-rule tests of the deep fathoms: the cells the catalogue puts events
// on and leads them to, the ways onto a floor, the walk repeated until what the party meets opens
// nothing more, and the wall maps the build generates, loaded once for every test of a fixture.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <vector>

#include "dungeon/dungeon.h"
#include "support/world_walk.h"

// What has happened on the walk: the ids of the events met (and what a test adds as held).
using Facts = std::set<int>;

inline constexpr int kFloorCells = 50;

// The cell an event stands on, or (-1, -1) when the catalogue has no such event.
WalkCell EventCell(int id);
// The cell an event leads to, or (-1, -1) when it leads nowhere.
WalkCell EventDest(int id);
bool OnFloorMap(WalkCell c);
// Where the party first comes onto a floor: the stairs from above set it down on the introduction.
WalkCell ArrivalCell(int floor);
// Every way onto a floor: the arrival, the stairs from below, the relay cells of the town's entry.
std::vector<WalkCell> FloorEntrances(int floor);
// Once the floor is open, the party steps onto every event cell of it.
void ExpectEveryEventStepped(const std::set<WalkCell>& stepped, int floor);

// Walks a floor with `walker` (a From(from, facts, shut) that gives what the walk stepped onto and
// what happened) until nothing new happens: what the party meets opens what waits on it.
template <typename Walker>
auto WalkUntilNothingOpens(const Walker& walker, const std::vector<WalkCell>& from, Facts& facts,
                           const std::set<int>& shut) {
    for (;;) {
        auto walk = walker.From(from, facts, shut);
        const std::size_t before = facts.size();
        facts.insert(walk.happened.begin(), walk.happened.end());
        if (facts.size() == before) return walk;
    }
}

// The generated wall maps of fathoms First to Last, loaded for every test of a fixture.
template <int First, int Last>
class FloorMapsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int f = First; f <= Last; ++f) ASSERT_TRUE(LoadGeneratedWallMap(maps_[f - First], f)) << f;
    }
    const CDungeon& Map(int floor) const { return maps_[floor - First]; }

  private:
    CDungeon maps_[Last - First + 1];
};
