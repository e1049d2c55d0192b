// End to end: one road through the main screens of a new game (title, the prologue, the town's hub,
// a floor of the dungeon with its symbols, a battle) loads every picture and sound it asks for, and
// leaves a screenshot of each screen in shots/ of the build to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/shell/replay.h"
#include "platform/platform.h"
#include "support/kept_shots.h"
#include "support/replay_tempdir.h"

namespace {

int64_t ScriptFrames(const std::vector<ReplayStep>& steps) {
    int64_t frames = 0;
    for (const ReplayStep& s : steps) frames += s.frames;
    return frames;
}

TEST(ScreensReplay, MainScreensLoadEveryAssetTheyAskFor) {
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/replay/events_prologue.txt");
    std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(script.empty());
    std::vector<ReplayStep> prologue;
    std::string error;
    ASSERT_TRUE(ParseReplayScript(script, prologue, error)) << error;
    const int64_t hub = ScriptFrames(prologue);

    // From the hub: the Well Gate, floor 1, two steps, the full map, then M held into a battle.
    script += "2 down\n10 -\n2 down\n10 -\n2 down\n10 -\n2 decide\n100 -\n2 down\n10 -\n2 decide\n150 -\n";
    // The landing scene: its title cards, then nine pages.
    constexpr int64_t kLanding = 200 + 9 * 8;
    script += "200 -\n";
    for (int page = 0; page < 9; ++page) script += "2 decide\n6 -\n";
    script += "2 down\n30 -\n2 down\n30 -\n40 up keyM\n600 -\n";
    ScopedGameDir scratch("screens");
    ReplayOptions options;
    options.seed = 11;
    options.dir = scratch.path() + "/game";
    ASSERT_TRUE(ParseReplayScript(script, options.input, error)) << error;

    const std::pair<int64_t, const char*> screens[] = {{280, "title"},
                                                       {hub - 5, "hub"},
                                                       {hub + 350 + kLanding, "dungeon"},
                                                       {hub + 850 + kLanding, "battle"}};
    for (const auto& [frame, name] : screens)
        options.shots.emplace_back(frame, ShotPath("screens/" + std::string(name) + ".png"));

    ClearRecordedCalls();
    StartRecording();
    const ReplayResult result = RunReplay(options);
    StopRecording();
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_NE(result.stateJson.find("\"screen\":\"battle\""), std::string::npos) << result.stateJson;

    int loads = 0;
    for (const RecordedCall& call : GetRecordedCalls()) {
        if (call.op != "LoadImageGraph" && call.op != "LoadImageGraphGrid" && call.op != "LoadSoundFile")
            continue;
        ++loads;
        EXPECT_NE(call.result, -1) << call.op << " \"" << call.text << "\" failed";
    }
    EXPECT_GT(loads, 100);
    ClearRecordedCalls();

    for (const auto& [frame, name] : screens)
        EXPECT_TRUE(std::filesystem::exists(ShotPath("screens/" + std::string(name) + ".png"))) << name;
}

}  // namespace
