// When pictures are decoded: a member's portraits when a screen first draws them, the town's before
// its first frame, a floor's during the fade-out that leads to it; what is drawn never changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "events/frame/event.h"
#include "party/chara.h"
#include "platform/file_stream.h"
#include "platform/platform.h"
#include "support/platform_harness.h"
#include "support/replay_tempdir.h"
#include "support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Runs the real frame loop with one pad word per frame, noting what each frame decoded itself
// (spare-time decoding after the frame is drawn is not counted) and what it showed.
class CountingHost : public FrameHost {
  public:
    std::function<int(int64_t)> pad = [](int64_t) { return 0; };
    std::function<bool(int64_t)> keepRunning = [](int64_t) { return true; };
    std::function<void(int64_t)> drawn = [](int64_t) {};
    std::vector<int64_t> ownDecodes;
    std::vector<std::vector<uint32_t>> screens;

    void BeforeInput(int64_t frame) override {
        before_ = GetDecodedImageCount();
        SetScriptedInput(pad(frame), {});
    }
    void FrameDrawn(int64_t frame) override {
        drawn(frame);
        ownDecodes.push_back(GetDecodedImageCount() - before_);
        screens.emplace_back(GetScreenPixels(), GetScreenPixels() + kScreenWidth * kScreenHeight);
    }
    bool KeepRunning(int64_t frame) override { return keepRunning(frame); }
    // What the loader decodes between frames does not depend on how busy the machine is.
    int SpareMicroseconds(int) override { return INT_MAX; }

  private:
    int64_t before_ = 0;
};

class AppStartup : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = fs::current_path();
        root_ =
            fs::path(ProcessScratchDir()) /
            ("app_startup_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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
    constexpr int kOtherUnmet = 38;
    // An override for one face of a member nobody has met yet: another unmet member's face in its
    // place (a face nothing decodes before it is drawn).
    fs::create_directories("CharaGraph");
    fs::copy_file(PortraitDefaultPath(kOtherUnmet, kPortraitLargeFace),
                  PortraitOverridePath(kUnmet, kPortraitLargeFace));
    Start();
    ASSERT_EQ(s.party->joined[kUnmet], 0);
    ASSERT_EQ(s.party->joined[kOtherUnmet], 0);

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
    EXPECT_EQ(face, PixelsOf(LoadImageGraph(PortraitDefaultPath(kOtherUnmet, kPortraitLargeFace).c_str())));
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

// The stairs down from floor 1, from the party standing on them to the floor below: with the
// frame loop's spare time (the stairs' own frames decode the floor below) or without any.
struct StairsRun {
    std::vector<int64_t> ownDecodes;
    std::vector<int> floors;
};

StairsRun TakeTheStairs(GameSession& s, bool spareTime) {
    s.dungeon->x = 40;
    s.dungeon->y = 17;
    s.dungeon->eventChecked = 0;
    s.eventList->eventState[122] = EventState::armed;
    StairsRun run;
    CountingHost host;
    host.pad = [](int64_t frame) { return frame == 5 ? kPadDecide : 0; };
    host.keepRunning = [](int64_t frame) { return frame < 100; };
    host.drawn = [&](int64_t) { run.floors.push_back(s.dungeon->floor); };
    if (spareTime) {
        RunFrameLoop(s, &host);
    } else {
        for (int64_t frame = 1; frame <= 100; ++frame) {
            ClearDrawTarget();
            host.BeforeInput(frame);
            s.keyInput->Update();
            RunGameFrame(s);
            host.FrameDrawn(frame);
            PresentFrame();
        }
    }
    run.ownDecodes = host.ownDecodes;
    return run;
}

TEST_F(AppStartup, TheStairsFramesDecodeTheFloorBelowAndTheChangeTakesItReady) {
    for (const bool spareTime : {false, true}) {
        PrepareDir(spareTime ? "spare" : "none");
        Start();
        RunIntoTheWell(s, true);
        ASSERT_EQ(s.dungeon->floor, 1);
        const StairsRun run = TakeTheStairs(s, spareTime);
        ASSERT_EQ(run.floors.back(), 2) << "the stairs were not taken";
        const auto change = std::find(run.floors.begin(), run.floors.end(), 2) - run.floors.begin();
        if (spareTime) {
            EXPECT_EQ(run.ownDecodes[change], 0) << "frame " << change + 1;
        } else {
            EXPECT_GT(run.ownDecodes[change], 0);  // the change decodes the floor itself
        }
        EXPECT_EQ(PixelsOf(s.dungeon->floorGroundImage),
                  PixelsOf(LoadImageGraph("img/Dungeon_FloorGround_2.png")));
        Stop();
    }
}

// An event's pictures: nothing is decoded when it is made; a member's standing portrait is the
// party's decoding, shared; the others are decoded when drawn or ahead, once, and the event's
// release leaves the party's portrait whole.
class PictureEvent : public CEvent {
  public:
    explicit PictureEvent(CEventList* list) : CEvent(list) {
        member = AddStandGraph(0);
        stranger = AddStandGraph(38);
        scene = AddImage("img/Event_EV129_Graph1.png");
    }
    int member = 0, stranger = 0, scene = 0;
};

TEST_F(AppStartup, AnEventsPicturesAreDecodedWhenShownAndAMembersPortraitIsTheParts) {
    PrepareDir("event");
    Start();
    ASSERT_EQ(s.party->joined[0], 1);
    ASSERT_EQ(s.party->joined[38], 0);
    s.party->PreparePortraits();
    DecodeAhead(INT_MAX);
    const std::vector<uint32_t> portrait = PixelsOf(s.party->chara[0]->standImage);
    const int64_t before = GetDecodedImageCount();
    auto event = std::make_unique<PictureEvent>(s.eventList.get());
    EXPECT_EQ(GetDecodedImageCount(), before);
    const int member = event->graphs[event->member];
    ASSERT_GT(member, 0);
    EXPECT_NE(member, s.party->chara[0]->standImage);
    EXPECT_EQ(DrawGraphAt(0, 0, member, 1), 0);
    EXPECT_EQ(GetDecodedImageCount(), before);
    EXPECT_EQ(DrawGraphAt(0, 0, event->graphs[event->stranger], 1), 0);
    EXPECT_EQ(GetDecodedImageCount(), before + 1);
    EXPECT_EQ(DecodeAhead(INT_MAX), 0);  // the scene's picture, ahead of its first drawing
    EXPECT_EQ(GetDecodedImageCount(), before + 2);
    EXPECT_EQ(DrawGraphAt(0, 0, event->graphs[event->scene], 1), 0);
    EXPECT_EQ(GetDecodedImageCount(), before + 2);
    EXPECT_EQ(PixelsOf(member), portrait);
    event.reset();
    EXPECT_EQ(PixelsOf(s.party->chara[0]->standImage), portrait);
}

}  // namespace
