// The road through the Coral Halls, end to end in the real frame loop: a slot saved at the relay of
// fathom 5 by a company that has come that far, loaded from the title, sent down by the Well Gate,
// and walked through fathoms 6 to 10 to fathom 11 (the band's walker says how), then home through
// the camp menu and saved again.
//
// The slot (our choice): a new game whose story states of fathoms 1 to 5 are those of a company at
// the fifth relay (the scenes that arm the deeper floors count as played; the relay and the guardian
// of fathom 5 are done); the skill-animation option is off. The band adds its company on top.
//
// ROAD_SHOT_FRAMES="f1,f2,..." and ROAD_SHOT_DIR save the screen of those frames for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "app/system.h"
#include "events/frame/event_list.h"
#include "support/replay_tempdir.h"
#include "support/road_band.h"
#include "support/road_coral_halls.h"
#include "town/town.h"

namespace {

constexpr int kSlot = 1;

std::vector<std::pair<int64_t, std::string>> ShotsFromEnvironment() {
    std::vector<std::pair<int64_t, std::string>> shots;
    const char* frames = std::getenv("ROAD_SHOT_FRAMES");
    const char* dir = std::getenv("ROAD_SHOT_DIR");
    if (frames == nullptr || dir == nullptr) return shots;
    std::stringstream in(frames);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.empty()) continue;
        shots.push_back({std::stoll(item), std::string(dir) + "/road_" + item + ".png"});
    }
    return shots;
}

// The slot: a new game whose first town frame is given the story states above, then saved.
bool SaveRoadSlot(const std::string& dir) {
    ReplayOptions options;
    options.seed = 5;
    options.dir = dir;
    std::string error;
    if (!ParseReplayScript(NewGameScript() + "150 -\n", options.input, error)) return false;
    options.frames = 2000;
    bool saved = false;
    options.steer = [&](int64_t, const GameSession& s, int&) {
        if (!s.town->active || s.system->fadeMode != 0 || s.eventList->running != 0) return true;
        SetCoralHallsStart(*s.eventList, *s.party);
        saved = s.town->SaveSlot(kSlot);
        return false;
    };
    return RunReplay(options).ok && saved;
}

TEST(CoralHallsRoad, FromTheFifthRelayThroughFathomsSixToTenToFathomEleven) {
    ScopedGameDir scratch("road");
    const std::string dir = scratch.path() + "/game";
    ASSERT_TRUE(PrepareGameDirWithEventsDone(dir, {0, 1, 2, 3, 5, 6, 7}));
    // The player's option that cuts skill animations short after their name banners: the road is
    // about the floors, not the pictures of each blow.
    ASSERT_TRUE(SkipSkillAnimations(dir));
    ASSERT_TRUE(SaveRoadSlot(dir));

    BandRun band;
    band.dir = dir;
    band.seed = CoralHallsRoad::kSeed;
    band.script = LoadSlotScript(kSlot);
    band.frames = CoralHallsRoad::kFrames;
    band.saveSlot = 2;
    band.shots = ShotsFromEnvironment();
    CoralHallsRoad run;
    const BandResult result = RunBand(band, run);
    ASSERT_TRUE(result.replay.ok) << result.replay.error;
    ExpectCoralHallsRoad(run, result);
    EXPECT_TRUE(result.saved);
    std::cout << "road: " << result.replay.framesRun << " frames, " << run.fights << " battles; "
              << run.Trail();
}

}  // namespace
