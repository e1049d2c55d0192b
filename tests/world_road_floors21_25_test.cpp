// End to end: the Abyssal Roots, from the twentieth fathom's relay (where the throne's hand-back
// leaves a finished company) down through fathoms 21 to 25 to the stairs onto fathom 26, through the
// real start-up and frame loop (tests/support/road_fathoms.h says what the road plays), then home
// and saved at the records house.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/replay_tempdir.h"
#include "support/road_band.h"
#include "support/road_fathoms.h"
#include "support/road_steer.h"

namespace {

BandRun RootsRun(const std::string& dir) {
    BandRun run;
    run.dir = dir;
    run.seed = RootsRoad::kSeed;
    run.script = NewGameScript();
    run.frames = RootsRoad::kFrames;
    return run;
}

TEST(WorldRoadRoots, FromTheTwentiethFathomsRelayThroughTheRootsToFathomTwentySix) {
    ScopedGameDir scratch("roots_road");
    BandRun band = RootsRun(scratch.path() + "/game");
    band.saveSlot = 1;
    const auto states = RootsStates();
    ASSERT_TRUE(SetStates(band.dir, states));
    RootsRoad run;
    const BandResult result = RunBand(band, run);
    ASSERT_TRUE(result.replay.ok) << result.replay.error;
    ExpectRootsRoad(run, result);
    EXPECT_TRUE(result.saved);

    // With EVENT_SHOTS_DIR set, the same road again from the same states, saving the frames noted.
    const char* shots = std::getenv("EVENT_SHOTS_DIR");
    if (shots == nullptr) return;
    BandRun again = RootsRun(scratch.path() + "/game_again");
    ASSERT_TRUE(SetStates(again.dir, states));
    for (const auto& [frame, name] : run.shots) again.shots.push_back({frame, std::string(shots) + "/" + name});
    RootsRoad second;
    EXPECT_TRUE(RunBand(again, second).replay.ok);
}

}  // namespace
