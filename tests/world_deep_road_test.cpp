// End to end: the Palace Deep from the sixteenth fathom's start point to the throne and back to town,
// through the real start-up and frame loop (the band's walker says how), then saved at the records
// house. The new-game states are those of a company come down that far.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/replay_tempdir.h"
#include "support/road_band.h"
#include "support/road_palace_deep.h"
#include "support/road_steer.h"

namespace {

BandRun DeepRun(const std::string& dir) {
    BandRun run;
    run.dir = dir;
    run.seed = PalaceDeepRoad::kSeed;
    run.script = NewGameScript();
    run.frames = PalaceDeepRoad::kFrames;
    return run;
}

TEST(WorldDeepRoad, FromTheSixteenthFathomToTheThroneAndBackToTown) {
    ScopedGameDir scratch("deep_road");
    BandRun band = DeepRun(scratch.path() + "/game");
    band.saveSlot = 2;
    const auto states = PalaceDeepStates();
    ASSERT_TRUE(SetStates(band.dir, states));
    PalaceDeepRoad run;
    const BandResult result = RunBand(band, run);
    ASSERT_TRUE(result.replay.ok) << result.replay.error;
    ExpectPalaceDeepRoad(run, result);
    EXPECT_TRUE(result.saved);

    // With EVENT_SHOTS_DIR set, the same road again from the same states, saving the frames noted.
    const char* shots = std::getenv("EVENT_SHOTS_DIR");
    if (shots == nullptr) return;
    BandRun again = DeepRun(scratch.path() + "/game_again");
    ASSERT_TRUE(SetStates(again.dir, states));
    for (const auto& [frame, name] : run.shots)
        again.shots.push_back({frame, std::string(shots) + "/" + name});
    PalaceDeepRoad second;
    EXPECT_TRUE(RunBand(again, second).replay.ok);
}

}  // namespace
