// The roads of the bands chained from a new game to the throne: fathoms 1 to 5 from the title, then
// each band loads from the title the slot the band before it saved at the records house, adds only
// its own presets (the company's training and members) on top, and plays its road, so every story
// state a band needs must have been written by the play of the bands before it. Each band ends in
// town and saves through the game's own save screen; each band's own checks hold in the chain too.
// A band is a row of the table: its name, seed, frame budget, walker and checks.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "support/replay_tempdir.h"
#include "support/road_band.h"
#include "support/road_coral_halls.h"
#include "support/road_palace_deep.h"
#include "support/road_sunken_streets.h"
#include "support/road_upper_well.h"

namespace {

template <typename Walker>
std::function<std::unique_ptr<BandWalker>()> Make() {
    return [] { return std::make_unique<Walker>(); };
}

template <typename Walker>
const Walker& As(const BandWalker& w) {
    return static_cast<const Walker&>(w);
}

const std::vector<ChainBand> kBands = {
    {.name = "fathoms 1 to 5",
     .seed = 11,
     .frames = 120000,
     .walker = Make<UpperWellRoad>(),
     .check = [](const BandWalker& w, const BandResult&) { ExpectUpperWellRoad(As<UpperWellRoad>(w)); }},
    {.name = "fathoms 6 to 10",
     .seed = 11,
     .frames = 400000,
     .walker = Make<CoralHallsRoad>(),
     .check = [](const BandWalker& w, const BandResult&) { ExpectCoralHallsRoad(As<CoralHallsRoad>(w)); }},
    {.name = "fathoms 11 to 15",
     .seed = 5,
     .frames = 150000,
     .walker = Make<SunkenStreetsRoad>(),
     .check = [](const BandWalker& w,
                 const BandResult&) { ExpectSunkenStreetsRoad(As<SunkenStreetsRoad>(w)); }},
    {.name = "fathoms 16 to 20",
     .seed = 21,
     .frames = 200000,
     .walker = Make<PalaceDeepRoad>(),
     .check = [](const BandWalker& w,
                 const BandResult& r) { ExpectPalaceDeepRoad(As<PalaceDeepRoad>(w), r.replay.stateJson); }},
};

TEST(RoadChain, FromANewGameThroughEveryBandEachFromTheSlotTheOneBeforeSaved) {
    ScopedGameDir scratch("road_chain");
    const std::string dir = scratch.path() + "/game";
    ASSERT_TRUE(PrepareGameDirWithEventsDone(dir, {}));
    ASSERT_TRUE(SkipSkillAnimations(dir));
    const auto start = std::chrono::steady_clock::now();
    const int finished = RunChain(dir, kBands);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "chain: " << finished << " of " << kBands.size() << " bands in " << seconds << " s\n";
    EXPECT_EQ(finished, static_cast<int>(kBands.size()));
}

}  // namespace
