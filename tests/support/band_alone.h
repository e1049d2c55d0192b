#pragma once
// A band of the road played on its own: a new game in a scratch game directory whose states are set
// to those the band's start needs, the road run and checked, then home and saved into a slot. With
// EVENT_SHOTS_DIR set, the same road is played again from the same states and the frames the first
// run noted are saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/replay_tempdir.h"
#include "support/road_band.h"
#include "support/road_steer.h"

// A new game of the walker's seed and frames in `dir`.
template <typename Walker>
BandRun NewGameBand(const std::string& dir) {
    BandRun run;
    run.dir = dir;
    run.seed = Walker::kSeed;
    run.script = NewGameScript();
    run.frames = Walker::kFrames;
    return run;
}

// Plays the band from `states` in a scratch directory tagged `tag`, saving into `saveSlot`, and checks
// its road with `expect`; the walker notes in `shots` the frames worth a picture.
template <typename Walker>
void PlayBandAlone(const char* tag, int saveSlot, const std::vector<std::pair<int, int>>& states,
                   void (*expect)(const Walker&, const BandResult&)) {
    ScopedGameDir scratch(tag);
    BandRun band = NewGameBand<Walker>(scratch.path() + "/game");
    band.saveSlot = saveSlot;
    ASSERT_TRUE(SetStates(band.dir, states));
    Walker run;
    const BandResult result = RunBand(band, run);
    ASSERT_TRUE(result.replay.ok) << result.replay.error;
    expect(run, result);
    EXPECT_TRUE(result.saved);

    const char* shots = std::getenv("EVENT_SHOTS_DIR");
    if (shots == nullptr) return;
    BandRun again = NewGameBand<Walker>(scratch.path() + "/game_again");
    ASSERT_TRUE(SetStates(again.dir, states));
    for (const auto& [frame, name] : run.shots)
        again.shots.push_back({frame, std::string(shots) + "/" + name});
    Walker second;
    EXPECT_TRUE(RunBand(again, second).replay.ok);
}
