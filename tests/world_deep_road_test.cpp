// End to end: the Palace Deep from the sixteenth fathom's start point to the throne and back to town,
// through the real start-up and frame loop (the band's walker says how), then saved at the records
// house. The new-game states are those of a company come down that far.
#include <gtest/gtest.h>

#include "support/band_alone.h"
#include "support/road_palace_deep.h"

namespace {

TEST(WorldDeepRoad, FromTheSixteenthFathomToTheThroneAndBackToTown) {
    PlayBandAlone<PalaceDeepRoad>("deep_road", 2, PalaceDeepStates(), ExpectPalaceDeepRoad);
}

}  // namespace
