// When pictures are decoded: a member's portraits when a screen first draws them, the town's before
// its first frame, a floor's during the fade-out that leads to it; what is drawn never changes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "party/chara.h"
#include "platform/file_stream.h"
#include "platform/platform.h"
#include "support/platform_harness.h"
#include "support/replay_tempdir.h"

namespace fs = std::filesystem;

namespace {

// Runs the real frame loop with one pad word per frame, noting what each frame decoded itself
// (spare-time decoding after the frame is drawn is not counted) and what it showed.
class CountingHost : public FrameHost {
  public:
    std::function<int(int64_t)> pad = [](int64_t) { return 0; };
    std::function<bool(int64_t)> keepRunning = [](int64_t) { return true; };
    std::vector<int64_t> ownDecodes;
    std::vector<std::vector<uint32_t>> screens;

    void BeforeInput(int64_t frame) override {
        before_ = GetDecodedImageCount();
        SetScriptedInput(pad(frame), {});
    }
    void FrameDrawn(int64_t) override {
        ownDecodes.push_back(GetDecodedImageCount() - before_);
        screens.emplace_back(GetScreenPixels(), GetScreenPixels() + kScreenWidth * kScreenHeight);
    }
    bool KeepRunning(int64_t frame) override { return keepRunning(frame); }

  private:
    int64_t before_ = 0;
};

class AppStartup : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = fs::current_path();
        root_ = fs::temp_directory_path() / ("app_startup_" + std::to_string(getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
    }
    void TearDown() override {
        Stop();
        fs::current_path(previous_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // A prepared game directory whose opening scenes are done, so that a new game lands on the hub.
    void PrepareDir(const std::string& name) {
        const fs::path dir = root_ / name;
        ASSERT_TRUE(PrepareGameDirectory(dir.string()));
        fs::current_path(dir);
        ASSERT_TRUE(PrepareGameDirWithEventsDone(dir.string(), {0, 6}));
    }
    void Start() {
        lib_ = std::make_unique<HeadlessLibrary>(77u);
        ApplyLibrarySettings();
        StartGame(s, 1);
    }
    void Stop() {
        s = GameSession{};
        lib_.reset();
        SetStreamFunctionTable(nullptr);
    }
    static std::vector<uint32_t> PixelsOf(int graph) {
        int w = 0, h = 0, pitch = 0;
        const uint32_t* p = GetGraphPixels(graph, &w, &h, &pitch);
        std::vector<uint32_t> out;
        for (int y = 0; p != nullptr && y < h; ++y) out.insert(out.end(), p + y * pitch, p + y * pitch + w);
        return out;
    }

    GameSession s;

  private:
    fs::path previous_, root_;
    std::unique_ptr<HeadlessLibrary> lib_;
};

TEST_F(AppStartup, TownsFirstFrameDecodesNothingAndUnmetMembersWaitForTheirFirstDrawing) {
    PrepareDir("game");
    constexpr int kUnmet = 39;
    // An override for one face of a member nobody has met yet: member 0's face in its place.
    fs::create_directories("CharaGraph");
    fs::copy_file(PortraitDefaultPath(0, kPortraitLargeFace),
                  PortraitOverridePath(kUnmet, kPortraitLargeFace));
    Start();
    ASSERT_EQ(s.party->joined[kUnmet], 0);

    // The title: New game on frame 186; the loop stops after the title's last frame.
    CountingHost title;
    title.pad = [](int64_t frame) { return frame == 186 ? kPadDecide : 0; };
    title.keepRunning = [this](int64_t frame) { return s.system->gameMode == kGameModeTitle && frame < 600; };
    RunFrameLoop(s, &title);
    ASSERT_EQ(s.system->gameMode, kGameModeGame);

    // The town's first frame runs under the opening fade-in and finds every picture it draws ready.
    ASSERT_EQ(ActiveScreenName(s), "town");
    ASSERT_EQ(s.system->fadeMode, kFadeIn);
    const int64_t beforeTown = GetDecodedImageCount();
    ClearDrawTarget();
    RunGameFrame(s);
    EXPECT_EQ(GetDecodedImageCount(), beforeTown);

    // The unmet member's portraits are decoded one by one as they are first drawn, from the
    // override where there is one, with handles of their own.
    const CChara& unmet = *s.party->chara[kUnmet];
    for (int handle : {unmet.faceLarge, unmet.faceSmall, unmet.standImage}) {
        ASSERT_GT(handle, 0);
        for (int k = 0; k < kUnmet; ++k) {
            const CChara& c = *s.party->chara[k];
            EXPECT_NE(handle, c.faceLarge);
            EXPECT_NE(handle, c.faceSmall);
            EXPECT_NE(handle, c.standImage);
        }
        const int64_t before = GetDecodedImageCount();
        EXPECT_EQ(DrawGraphAt(0, 0, handle, 1), 0);
        EXPECT_EQ(GetDecodedImageCount(), before + 1);
        DrawGraphAt(0, 0, handle, 1);
        EXPECT_EQ(GetDecodedImageCount(), before + 1);
    }
    const std::vector<uint32_t> face = PixelsOf(unmet.faceLarge);
    EXPECT_EQ(face, PixelsOf(LoadImageGraph(PortraitDefaultPath(0, kPortraitLargeFace).c_str())));
    EXPECT_NE(face, PixelsOf(LoadImageGraph(PortraitDefaultPath(kUnmet, kPortraitLargeFace).c_str())));
    EXPECT_EQ(PixelsOf(unmet.standImage),
              PixelsOf(LoadImageGraph(PortraitDefaultPath(kUnmet, kPortraitStand).c_str())));
}

// The Well Gate's fade-out into floor 1, either chosen with decide (the floor's pictures are
// prefetched) or with the fade written directly, as before prefetching existed.
CountingHost RunIntoTheWell(GameSession& s, bool choose) {
    s.system->gameMode = kGameModeGame;
    s.system->fadeMode = choose ? kFadeNone : kFadeOut;
    s.system->fadeCounter = 0;
    s.town->place = TownPlace::dungeonEntry;
    s.town->entryCursor = 1;
    s.party->PreparePortraits();
    DecodeAhead(INT_MAX);  // what the title's last frame does
    CountingHost host;
    host.pad = [choose](int64_t frame) { return choose && frame == 1 ? kPadDecide : 0; };
    host.keepRunning = [](int64_t frame) { return frame < 80; };
    RunFrameLoop(s, &host);
    return host;
}

TEST_F(AppStartup, FloorPicturesDecodeDuringTheFadeOutAndTheDungeonDrawsTheSame) {
    PrepareDir("written");
    Start();
    const CountingHost written = RunIntoTheWell(s, false);
    Stop();
    PrepareDir("chosen");
    Start();
    const CountingHost chosen = RunIntoTheWell(s, true);
    ASSERT_EQ(s.dungeon->IsActive(), 1);
    ASSERT_EQ(s.dungeon->floor, 1);

    constexpr size_t kHandOver = 35;  // the 36th frame: the fade-out ends and the dungeon takes over
    ASSERT_EQ(chosen.screens.size(), 80u);
    ASSERT_EQ(written.screens.size(), 80u);
    EXPECT_GT(written.ownDecodes[kHandOver], 0);  // the hand-over decoded the floor itself
    for (size_t f = 0; f <= kHandOver; ++f) EXPECT_EQ(chosen.ownDecodes[f], 0) << "frame " << f + 1;
    for (size_t f = kHandOver; f < 80; ++f)
        EXPECT_TRUE(chosen.screens[f] == written.screens[f]) << "frame " << f + 1;
    EXPECT_EQ(PixelsOf(s.dungeon->floorGroundImage),
              PixelsOf(LoadImageGraph("img/Dungeon_FloorGround_1.png")));
}

}  // namespace
