// End to end: the Cradle, fathoms 26 to 30, played on from the slot the Roots' road saved (the
// company back from fathom 26 with every state of 21 to 25 that its play wrote), with the whole
// company of forty and six stars added on top: the three other blood seals, Morrow, the Star
// Nursery, the glass tides, the Cradle Heart's gates and its three guards, the Tide-Heart lulled
// once; home to the records house, which arms the re-fights; then the Tide-Heart again from the
// Cradle Heart's relay, the count at two. (tests/support/road_fathoms.h says what each road plays.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/replay_tempdir.h"
#include "support/road_band.h"
#include "support/road_fathoms.h"
#include "support/road_steer.h"

namespace {

TEST(WorldRoadCradle, FromTheRootsSlotThroughTheCradleToTheTideHeartTwice) {
    ScopedGameDir scratch("cradle_road");
    const std::string dir = scratch.path() + "/game";
    ASSERT_TRUE(SetStates(dir, RootsStates()));
    ASSERT_TRUE(SkipSkillAnimations(dir));
    const std::vector<ChainBand> bands = {
        ChainBandOf<RootsRoad>("fathoms 21 to 25", ExpectRootsRoad),
        ChainBandOf<CradleRoad>("fathoms 26 to 30", ExpectCradleRoad),
        ChainBandOf<TideHeartAgainRoad>("the Tide-Heart again", ExpectTideHeartAgainRoad),
    };
    EXPECT_EQ(RunChain(dir, bands), static_cast<int>(bands.size()));
}

}  // namespace
