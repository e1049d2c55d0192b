// End to end: the Cradle, fathoms 26 to 30. The Roots' road is played first from the states the
// throne's hand-back leaves, then the Root Gate's other three seals and the way back down to the
// Cradle's relay, each band loading the slot the one before saved; so the Cradle's road starts on
// fathom 26 with every state of 21 to 25 that a finished road leaves, the whole company of forty
// and six stars on top: Morrow, the Star Nursery, the glass tides, the Cradle Heart's gates and its
// three guards, the Tide-Heart lulled once; home to the records house, which arms the re-fights;
// then the Tide-Heart again from the Cradle Heart's relay, the count at two.
// (tests/support/road_fathoms.h says what each road plays.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/replay_tempdir.h"
#include "support/road_band.h"
#include "support/road_fathoms.h"
#include "support/road_steer.h"

namespace {

constexpr int kSealsSlot = 2;  // the chain saves its bands into slots 1, 2, 3, 1

TEST(WorldRoadCradle, FromTheRootsThroughTheCradleToTheTideHeartTwice) {
    ScopedGameDir scratch("cradle_road");
    const std::string dir = scratch.path() + "/game";
    ASSERT_TRUE(SetStates(dir, RootsStates()));
    ASSERT_TRUE(SkipSkillAnimations(dir));
    const std::vector<ChainBand> bands = {
        ChainBandOf<RootsRoad>("fathoms 21 to 25", ExpectRootsRoad),
        ChainBandOf<RootGateSealsRoad>("the Root Gate's seals", ExpectRootGateSealsRoad),
        ChainBandOf<CradleRoad>("fathoms 26 to 30", ExpectCradleRoad),
        ChainBandOf<TideHeartAgainRoad>("the Tide-Heart again", ExpectTideHeartAgainRoad),
    };
    ASSERT_EQ(RunChain(dir, bands), static_cast<int>(bands.size()));

    // With EVENT_SHOTS_DIR set, the Cradle's road again from the seals' slot, saving the frames noted.
    const char* shots = std::getenv("EVENT_SHOTS_DIR");
    if (shots == nullptr) return;
    CradleRoad first;
    BandRun run{.dir = dir, .seed = CradleRoad::kSeed, .script = LoadSlotScript(kSealsSlot),
                .frames = CradleRoad::kFrames, .saveSlot = kSealsSlot + 1, .shots = {},
                .frameTimesPath = ""};
    const BandResult home = RunBand(run, first);
    for (const auto& [frame, name] : first.shots) run.shots.push_back({frame, std::string(shots) + "/" + name});
    if (home.recordsAt >= 0) run.shots.push_back({home.recordsAt + 20, std::string(shots) + "/records_house.png"});
    CradleRoad again;
    EXPECT_TRUE(RunBand(run, again).replay.ok);
}

}  // namespace
