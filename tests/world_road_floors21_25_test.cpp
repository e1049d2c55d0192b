// End to end: the Abyssal Roots, from the twentieth fathom's relay (where the throne's hand-back
// leaves a finished company) down through fathoms 21 to 25 to the stairs onto fathom 26, through the
// real start-up and frame loop (tests/support/road_fathoms.h says what the road plays), then home
// and saved at the records house.
#include <gtest/gtest.h>

#include "support/band_alone.h"
#include "support/road_fathoms.h"

namespace {

TEST(WorldRoadRoots, FromTheTwentiethFathomsRelayThroughTheRootsToFathomTwentySix) {
    PlayBandAlone<RootsRoad>("roots_road", 1, RootsStates(), ExpectRootsRoad);
}

}  // namespace
