// The roads of the bands chained from a new game to the Tide-Heart's second lull: fathoms 1 to 5
// from the title, then each band loads from the title the slot the band before it saved at the records house, adds only
// its own presets (the company's training and members) on top, and plays its road, so every story
// state a band needs must have been written by the play of the bands before it. Each band ends in
// town and saves through the game's own save screen; each band's own checks hold in the chain too.
// A band is a row of the table: its name, its walker (with the walker's seed and frame budget) and
// its checks.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "support/replay_tempdir.h"
#include "support/road_band.h"
#include "support/road_coral_halls.h"
#include "support/road_fathoms.h"
#include "support/road_palace_deep.h"
#include "support/road_sunken_streets.h"
#include "support/road_upper_well.h"

namespace {

const std::vector<ChainBand> kBands = {
    ChainBandOf<UpperWellRoad>("fathoms 1 to 5", ExpectUpperWellRoad),
    ChainBandOf<CoralHallsRoad>("fathoms 6 to 10", ExpectCoralHallsRoad),
    ChainBandOf<SunkenStreetsRoad>("fathoms 11 to 15", ExpectSunkenStreetsRoad),
    ChainBandOf<PalaceDeepRoad>("fathoms 16 to 20", ExpectPalaceDeepRoad),
    ChainBandOf<RootsRoad>("fathoms 21 to 25", ExpectRootsRoad),
    ChainBandOf<RootGateSealsRoad>("the Root Gate's seals", ExpectRootGateSealsRoad),
    ChainBandOf<CradleRoad>("fathoms 26 to 30", ExpectCradleRoad),
    ChainBandOf<TideHeartAgainRoad>("the Tide-Heart again", ExpectTideHeartAgainRoad),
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
