// The whole road of the Upper Well through the real start-up and frame loop: a new game from the
// title down to the sixth fathom (the band's walker says how), then home through the camp menu and
// saved into a slot at the records house. A picture of every recruitment scene (its join notice) is
// saved under shots/road/ of the build for review.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "support/band_alone.h"
#include "support/kept_shots.h"
#include "support/replay_tempdir.h"
#include "support/road_band.h"
#include "support/road_upper_well.h"

namespace {

TEST(RoadReplay, FromANewGameThroughTheUpperWellToTheSixthFathom) {
    ScopedGameDir scratch("road");
    UpperWellRoad run;
    BandRun band = NewGameBand<UpperWellRoad>(scratch.path() + "/game");
    band.saveSlot = 1;
    const BandResult result = RunBand(band, run);
    ASSERT_TRUE(result.replay.ok) << result.replay.error;
    ExpectUpperWellRoad(run, result);
    EXPECT_GE(result.home, 0);
    EXPECT_TRUE(result.saved);
    std::cout << "road: " << result.replay.framesRun << " frames\n";

    // The same road again (the same seed and steering give the same frames), up to the last
    // picture, saving the pictures the first run noted under shots/road/ of the build.
    if (run.pictures.empty()) return;
    UpperWellRoad again;
    BandRun second = NewGameBand<UpperWellRoad>(scratch.path() + "/again");
    for (const auto& [frame, name] : run.pictures) second.shots.push_back({frame, ShotPath("road/" + name)});
    second.frames = run.pictures.back().first;
    EXPECT_TRUE(RunBand(second, again).replay.ok);
    for (const auto& [frame, name] : run.pictures)
        EXPECT_TRUE(std::filesystem::exists(ShotPath("road/" + name))) << name;
}

}  // namespace
