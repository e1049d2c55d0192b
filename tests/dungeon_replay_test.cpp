// End to end: a new game walks from floor 1's entry, reveals cells, meets an armed event, opens the
// full map and runs into a random battle, all through the real frame loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell/replay.h"
#include "platform/platform.h"
#include "support/dungeon_fixture.h"
#include "support/floor_one_road.h"
#include "support/replay_tempdir.h"

namespace {

constexpr int kFullMapFrame = 1150 + 66;  // after the eleven pages of event 115
constexpr int kArrivalFrame = 1109;

uint32_t PixelOf(const std::string& png, int x, int y) {
    const int graph = LoadImageGraph(png.c_str());
    int w = 0, h = 0, pitch = 0;
    const uint32_t* pixels = GetGraphPixels(graph, &w, &h, &pitch);
    const uint32_t value = (pixels != nullptr && x < w && y < h) ? pixels[y * pitch + x] : 0;
    ReleaseGraph(graph);
    return value;
}

TEST(DungeonReplay, NewPartyWalksFloorOne) {
    ScratchGameDir dir;
    ReplayOptions options;
    options.seed = 1;
    options.dir = dir.path() + "/game";
    // The prologue, the square scene and the opening scenes of floor 1 are played elsewhere; this
    // walk starts at the hub.
    ASSERT_TRUE(PrepareGameDirWithEventsDone(options.dir, {0, 6, 129, 110}));
    std::string error;
    // Through the eleven pages of event 115.
    ASSERT_TRUE(ParseReplayScript(FloorOneRoad(11), options.input, error)) << error;
    const std::string arrival = dir.path() + "/arrival.png";
    const std::string fullMap = dir.path() + "/fullmap.png";
    const std::string battle = dir.path() + "/battle.png";
    options.shots = {{kArrivalFrame, arrival}, {kFullMapFrame, fullMap}, {1355 + 66, battle}};

    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    const std::string& s = result.stateJson;
    EXPECT_NE(s.find("\"screen\":\"battle\""), std::string::npos) << s;
    EXPECT_NE(s.find("\"floor\":1,\"x\":23,\"y\":29,\"facing\":0"), std::string::npos) << s;
    EXPECT_NE(s.find("\"115\":2"), std::string::npos) << s;  // the armed event ran and finished
    EXPECT_NE(s.find("\"129\":2"), std::string::npos) << s;  // nothing fires again on the entry cell

    for (const std::string& shot : {arrival, fullMap, battle})
        EXPECT_TRUE(std::filesystem::exists(shot)) << shot;

    // On the full map a walked cell shows its mini tile; a cell never seen shows only the veil.
    StartHeadlessLibraryOnce();
    const uint32_t walked = PixelOf(fullMap, 95 + 9 * 19 + 4, 15 + 9 * 22 + 1);
    const uint32_t unseen = PixelOf(fullMap, 95 + 9 * 40 + 4, 15 + 9 * 40 + 4);
    EXPECT_NE(walked, unseen);
}

}  // namespace
