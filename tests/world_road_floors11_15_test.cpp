// End to end through the Sunken Streets: a company set down at floor 11's entrance plays down to the
// sixteenth fathom through the real frame loop (the band's walker says how), marks its relay, and
// goes home to save. The story states are those a company coming down from the Coral Halls has.
#include <gtest/gtest.h>

#include <string>

#include "support/replay_tempdir.h"
#include "support/road_band.h"
#include "support/road_sunken_streets.h"

namespace {

TEST(WorldRoad, FloorElevenToSixteenSolvingTheColourAndCrystalPuzzles) {
    ScopedGameDir scratch("road");
    BandRun band;
    band.dir = scratch.path() + "/game";
    band.seed = SunkenStreetsRoad::kSeed;
    band.script = NewGameScript();
    band.frames = SunkenStreetsRoad::kFrames;
    band.saveSlot = 3;
    ASSERT_TRUE(PrepareGameDirWithEventsDone(band.dir, {0, 6, 129, 110}));
    // Skills complete at once after their names: the road is about the maps, not the animations.
    ASSERT_TRUE(SkipSkillAnimations(band.dir));
    SunkenStreetsRoad run;
    run.startStates = SetSunkenStreetsStart;
    const BandResult result = RunBand(band, run);
    ASSERT_TRUE(result.replay.ok) << result.replay.error;
    ExpectSunkenStreetsRoad(run, result);
    EXPECT_TRUE(result.saved);
}

}  // namespace
