// The real start-up, frame loop and replay tool, run headless in this process.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "events/frame/event.h"
#include "platform/platform.h"
#include "support/replay_tempdir.h"

namespace fs = std::filesystem;

namespace {

std::string FreshDir(const ScopedGameDir& scratch, const char* name) {
    return scratch.path() + "/" + name;
}

// 185 idle frames, one with decide pressed and 80 more make a run of 266 frames that starts a new
// game from the title. A failed parse is reported with EXPECT because the fatal ASSERT macros need
// a function returning void.
ReplayOptions NewGameOptions(const std::string& dir) {
    ReplayOptions o;
    o.seed = 7;
    o.dir = dir;
    std::string error;
    EXPECT_TRUE(ParseReplayScript("185 -\n1 decide\n80 -\n", o.input, error)) << error;
    return o;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ReplayScript, ParsesButtonsAndRejectsBadLines) {
    std::vector<ReplayStep> steps;
    std::string error;
    // The comment and the blank line yield no step. Pad buttons are joined into padBits, while esc
    // and keyM go to heldKeys in the order written, so the last line fills both.
    ASSERT_TRUE(ParseReplayScript("# comment\n\n3 up decide\n2 -\n1 esc keyM map\n", steps, error));
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].frames, 3);
    EXPECT_EQ(steps[0].padBits, kPadUp | kPadDecide);
    EXPECT_EQ(steps[1].padBits, 0);
    EXPECT_EQ(steps[2].padBits, kPadMap);
    EXPECT_EQ(steps[2].heldKeys, (std::vector<int>{kKeyEscape, kKeyM}));
    // Three ways to fail: an unknown button, a frame count that is no number, and a count with
    // nothing after it, since an idle step has to be written with a dash.
    EXPECT_FALSE(ParseReplayScript("3 jump\n", steps, error));
    EXPECT_TRUE(Contains(error, "line 1"));
    EXPECT_FALSE(ParseReplayScript("x up\n", steps, error));
    EXPECT_FALSE(ParseReplayScript("4\n", steps, error));
}

TEST(ReplaySession, NewGameReachesTheTown) {
    ScopedGameDir scratch("replay_new");
    std::string dir = FreshDir(scratch, "game");
    ReplayOptions o = NewGameOptions(dir);
    o.shots.push_back({180, scratch.path() + "/title.png"});
    o.statePath = scratch.path() + "/state.json";
    ReplayResult r = RunReplay(o);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.framesRun, 266);
    EXPECT_TRUE(Contains(r.stateJson, "\"gameMode\":1"));
    EXPECT_TRUE(Contains(r.stateJson, "\"formation\":["));
    EXPECT_TRUE(Contains(r.stateJson, "\"members\":[{\"index\":0,"));
    EXPECT_FALSE(Contains(r.stateJson, "\"screen\":\"title\""));
    EXPECT_TRUE(fs::exists(scratch.path() + "/title.png"));
    EXPECT_EQ(ReadTestFile(o.statePath), r.stateJson + "\n");
    // The game directory was prepared like a player's, and the working maps were reset.
    EXPECT_TRUE(fs::exists(dir + "/save/save3"));
    EXPECT_EQ(ReadTestFile(dir + "/save/data/DT01.vqe"), std::string(2500, '\xFF'));
}

TEST(ReplaySession, SameSeedAndInputGiveTheSameRun) {
    ScopedGameDir scratch("replay_same");
    // Each run has a directory of its own, so files written by the first cannot influence the
    // second. Frame 150 falls before decide is pressed and 266 is the last frame; both are
    // compared by the bytes of their PNG files.
    ReplayOptions a = NewGameOptions(FreshDir(scratch, "a"));
    ReplayOptions b = NewGameOptions(FreshDir(scratch, "b"));
    a.shots.push_back({150, scratch.path() + "/a.png"});
    b.shots.push_back({150, scratch.path() + "/b.png"});
    a.shots.push_back({266, scratch.path() + "/a2.png"});
    b.shots.push_back({266, scratch.path() + "/b2.png"});
    ReplayResult ra = RunReplay(a);
    ReplayResult rb = RunReplay(b);
    ASSERT_TRUE(ra.ok && rb.ok);
    EXPECT_EQ(ra.stateJson, rb.stateJson);
    EXPECT_EQ(ReadTestFile(scratch.path() + "/a.png"), ReadTestFile(scratch.path() + "/b.png"));
    EXPECT_EQ(ReadTestFile(scratch.path() + "/a2.png"), ReadTestFile(scratch.path() + "/b2.png"));
}

TEST(ReplaySession, EscapeAndQuitEndTheLoop) {
    ScopedGameDir scratch("replay_end");
    ReplayOptions esc;
    esc.dir = FreshDir(scratch, "g");
    std::string error;
    ASSERT_TRUE(ParseReplayScript("5 -\n1 esc\n100 -\n", esc.input, error));
    ReplayResult r = RunReplay(esc);
    ASSERT_TRUE(r.ok) << r.error;
    // Five idle frames and the one with escape give 6: the escape frame still counts, and the 100
    // after it are not run.
    EXPECT_EQ(r.framesRun, 6);

    ReplayOptions quit;
    quit.dir = esc.dir;
    // One up moves the title's cursor to the entry that ends the game. The frames before decide
    // number 180 + 1 + 1 = 182, and the decide frame itself is not counted.
    ASSERT_TRUE(ParseReplayScript("180 -\n1 up\n1 -\n1 decide\n50 -\n", quit.input, error));
    r = RunReplay(quit);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.framesRun, 182);  // the quitting frame is neither drawn to the host nor presented
    EXPECT_TRUE(Contains(r.stateJson, "\"screen\":\"title\""));
}

TEST(ReplaySession, PreparingKeepsThePlayersSaves) {
    ScopedGameDir scratch("replay_prepare");
    std::string dir = FreshDir(scratch, "g");
    ASSERT_TRUE(PrepareGameDirectory(dir));
    WriteTestFile(dir + "/save/save1/A00.vqe", "mine");
    WriteTestFile(dir + "/save/data/DT03.vqe", "working");
    WriteTestFile(dir + "/setting", "edited");
    // Preparing a second time may add missing files but must not replace existing ones, be they in
    // a save slot, the working data or the settings.
    ASSERT_TRUE(PrepareGameDirectory(dir));
    EXPECT_EQ(ReadTestFile(dir + "/save/save1/A00.vqe"), "mine");
    EXPECT_EQ(ReadTestFile(dir + "/save/data/DT03.vqe"), "working");
    EXPECT_EQ(ReadTestFile(dir + "/setting"), "edited");
    EXPECT_TRUE(fs::exists(dir + "/save/data/A00.vqe"));
    EXPECT_FALSE(PrepareGameDirectory(dir, scratch.path() + "/no-template"));
}

// The new-game templates load and re-encode to the same bytes.
TEST(ReplaySession, TemplatesRoundTripThroughTheParty) {
    ScopedGameDir scratch("replay_templates");
    std::string dir = FreshDir(scratch, "g");
    ASSERT_TRUE(PrepareGameDirectory(dir));
    // The file names used below are relative to the game directory, so it has to be the current
    // one. equip is declared before party, which is given its address, and is therefore destroyed
    // after it.
    fs::current_path(dir);
    CEquip equip;
    CParty party;
    party.SetEquip(&equip);
    party.Load(0);
    uint8_t b0[kItemFileSize0], b1[kItemFileSize1], f[kSoldFileSize], c[kCharaFileSize];
    party.EncodeItemFile0(b0);
    party.EncodeItemFile1(b1);
    party.EncodeSoldFile(f);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(b0), sizeof b0), ReadTestFile("save/data/B00.vqe"));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(b1), sizeof b1), ReadTestFile("save/data/B01.vqe"));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(f), sizeof f), ReadTestFile("save/data/F00.vqe"));
    for (int k = 0; k < kRosterSize; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "save/data/C%02d.vqe", k);
        EncodeCharaFile(*party.chara[k], c);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(c), sizeof c), ReadTestFile(name)) << k;
    }
    uint8_t a[kPartyFileSize];
    party.EncodePartyFile(a);
    std::string a00 = ReadTestFile("save/data/A00.vqe");
    // The size is checked first because substr throws when its start lies beyond the end. Bytes 66
    // to 71 take no part in the comparisons: the 66 before them and the 28 from 72 on complete the
    // 100.
    ASSERT_EQ(a00.size(), 100u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(a), 66), a00.substr(0, 66));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(a) + 72, 28), a00.substr(72));
}

// A slot saved through the party files is loaded back by the title's load screen.
TEST(ReplaySession, TitleLoadsASavedSlot) {
    ScopedGameDir scratch("replay_load");
    std::string dir = FreshDir(scratch, "g");
    ASSERT_TRUE(PrepareGameDirectory(dir));
    fs::current_path(dir);
    {
        CEquip equip;
        CParty party;
        party.SetEquip(&equip);
        party.Load(0);
        party.skillPoints = 4321;
        party.playSeconds = 3725;
        party.chara[0]->level = 12;
        // Save leaves E00.vqe to the copy below, which would throw if the file already existed, as
        // copy_file does not overwrite by default.
        ASSERT_TRUE(party.Save(1));
        // A whole slot holds the event states too; the load screens check for every file.
        fs::copy_file("save/data/E00.vqe", "save/save1/E00.vqe");
    }
    std::string a00 = ReadTestFile("save/save1/A00.vqe");
    fs::current_path(scratch.path());

    ReplayOptions o;
    o.seed = 2;
    o.dir = dir;
    std::string error;
    // Down once reaches the load entry, the first decide opens the load screen and the second
    // takes the saved slot. Without the idle frame between them the two decides would be one
    // button held for two frames. Play time gains a second every 60 counted frames, so a tail
    // longer than 70 could carry playSeconds past the 3725 checked below.
    ASSERT_TRUE(ParseReplayScript("180 -\n1 down\n1 -\n1 decide\n1 -\n1 decide\n70 -\n", o.input, error));
    ReplayResult r = RunReplay(o);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(Contains(r.stateJson, "\"gameMode\":1"));
    EXPECT_TRUE(Contains(r.stateJson, "\"skillPoints\":4321"));
    EXPECT_TRUE(Contains(r.stateJson, "{\"index\":0,\"level\":12,"));
    EXPECT_TRUE(Contains(r.stateJson, "\"playSeconds\":3725"));
    EXPECT_EQ(ReadTestFile(dir + "/save/save1/A00.vqe"), a00);  // loading leaves the slot as it was
}

// A minimal event for the frame loop: it returns 1 from its first Update, which ends it, and
// counts its destructions so that the test can see the loop free it.
class OneFrameEvent : public CEvent {
  public:
    static int deleted;
    ~OneFrameEvent() override { ++deleted; }
    int Update() override { return 1; }
};
int OneFrameEvent::deleted = 0;

TEST(ReplaySession, GameFramesDispatchAndCountPlayTime) {
    ScopedGameDir scratch("replay_loop");
    std::string dir = FreshDir(scratch, "g");
    ASSERT_TRUE(PrepareGameDirectory(dir));
    fs::current_path(dir);
    SetHeadless(true);
    ASSERT_EQ(StartLibrary(), 0);
    ApplyLibrarySettings();
    {
        // The session lives in an inner scope so that it is destroyed while the library still
        // runs, before EndLibrary frees the handles.
        GameSession s;
        StartGame(s, ReadSettingsFile("setting"));
        EXPECT_EQ(s.system->gameMode, kGameModeTitle);
        EXPECT_EQ(s.system->fadeMode, kFadeIn);
        EXPECT_EQ(s.system->fadeCounter, 36);
        EXPECT_EQ(s.town->IsActive(), 1);
        EXPECT_EQ(s.eventList->running, 0);
        EXPECT_EQ(s.party->catalogue, s.equip.get());
        EXPECT_EQ(ActiveScreenName(s), "title");

        s.system->gameMode = kGameModeGame;
        s.town->SetActive(0);
        int seconds = s.party->playSeconds;
        int frames = s.party->playFrames;
        // Sixty frames make a second, so 120 add exactly 2 and bring playFrames back to where it
        // began.
        for (int i = 0; i < 120; ++i) RunGameFrame(s);  // nothing active: play time still runs
        EXPECT_EQ(s.party->playSeconds, seconds + 2);
        EXPECT_EQ(s.party->playFrames, frames);
        s.party->playSeconds = INT32_MAX;
        for (int i = 0; i < 60; ++i) RunGameFrame(s);
        EXPECT_EQ(s.party->playSeconds, INT32_MAX);  // a counter at its limit stays there
        EXPECT_EQ(ActiveScreenName(s), "none");

        s.eventList->running = 1;
        s.eventList->currentEvent = std::make_unique<OneFrameEvent>();
        EXPECT_EQ(ActiveScreenName(s), "(anonymous namespace)::OneFrameEvent");
        // The 1 from Update makes the loop destroy the event within the same frame and leave
        // currentEvent null, a state the next frame has to tolerate.
        RunGameFrame(s);
        EXPECT_EQ(OneFrameEvent::deleted, 1);
        EXPECT_EQ(s.eventList->currentEvent, nullptr);
        RunGameFrame(s);  // running with no event: nothing runs

        // The factory's events are named by their id, a written class and a stand-in alike.
        const struct {
            int floor, id;
            const char* name;
        } made[] = {{0, 5, "event5"}, {0, 0, "event0"}, {1, 110, "event110"}};
        for (const auto& m : made) {
            // The floor is set before the event is created, as the table pairs each id with one,
            // such as 110 with floor 1. Ending the event afterwards makes way for the next row.
            s.dungeon->floor = m.floor;
            ASSERT_NE(s.eventList->CreateEvent(m.id), nullptr) << m.id;
            EXPECT_EQ(ActiveScreenName(s), m.name);
            s.eventList->EndCurrentEvent();
        }
        s.dungeon->floor = 0;
        s.eventList->running = 0;
    }
    EndLibrary();
}

TEST(ReplaySession, SettingsFileOption) {
    ScopedGameDir scratch("replay_setting");
    EXPECT_EQ(ReadSettingsFile("missing"), 1);
    EXPECT_EQ(settingVolume, 255);
    // The length 9 is given because the text holds zero bytes, at which a plain C string would
    // end. Byte 0 sets the volume, 0x40, and byte 8 decides the returned option: 0 gives 0 and 7
    // gives 1. A file of 8 bytes lacks that last byte and gives 1, as a missing file does.
    WriteTestFile("s0", std::string("\x40\0\0\0\0\0\0\0\0", 9));
    EXPECT_EQ(ReadSettingsFile("s0"), 0);
    EXPECT_EQ(settingVolume, 0x40);
    WriteTestFile("s7", std::string("\x40\0\0\0\0\0\0\0\x07", 9));
    EXPECT_EQ(ReadSettingsFile("s7"), 1);
    WriteTestFile("short", std::string(8, '\0'));
    EXPECT_EQ(ReadSettingsFile("short"), 1);
}

}  // namespace

namespace {

TEST(ReplayFrameTimes, ReportCountsFramesOverTheBudgetInCpuAndWallTime) {
    // Frame 2 is slow on the processor, frame 3 only waits (for the disk, say), frame 5 both.
    const std::string report = FrameTimeReport({5.0, 20.25, 16.6, 16.7, 17.0}, {6.0, 21.0, 40.5, 16.7, 18.0},
                                               {"title", "town", "town", "battle", "battle"});
    // Frames are numbered from 1, and only more than 16.7 ms counts as over. CPU time has 20.25
    // and 17.0, so 2; wall time has 21.0, 40.5 and 18.0, so 3. Frame 4, at exactly 16.7 in both,
    // stays out, though a limit of 1000 / 60 = 16.667 would include it.
    EXPECT_TRUE(Contains(report, "# frame cpu_ms wall_ms screen\n")) << report;
    EXPECT_TRUE(Contains(report, "\n2 20.250 21.000 town\n")) << report;
    EXPECT_TRUE(Contains(report, "# cpu: frames 5, slowest 20.250 ms (frame 2, town), over 16.7 ms: 2\n"))
        << report;
    EXPECT_TRUE(Contains(report, "# wall: frames 5, slowest 40.500 ms (frame 3, town), over 16.7 ms: 3\n"))
        << report;
    // Being over in either time is enough to be listed, and both times are shown: frame 3 used
    // 16.6 ms of processor time but took 40.5 ms.
    EXPECT_TRUE(Contains(report, "# over: frame 3 cpu 16.600 ms wall 40.500 ms town\n")) << report;
    EXPECT_TRUE(Contains(report, "# over: frame 5 cpu 17.000 ms wall 18.000 ms battle\n")) << report;
    EXPECT_FALSE(Contains(report, "# over: frame 4")) << report;
    EXPECT_TRUE(Contains(FrameTimeReport({}, {}, {}), "# no frames"));
}

TEST(ReplayFrameTimes, OneLinePerFrameWhenAsked) {
    ScopedGameDir scratch("replay_times");
    ReplayOptions o;
    o.dir = FreshDir(scratch, "game");
    o.frames = 40;
    o.frameTimesPath = scratch.path() + "/times.txt";
    ReplayResult r = RunReplay(o);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.frameCpuMs.size(), 40u);
    EXPECT_EQ(r.frameWallMs.size(), 40u);
    const std::string text = ReadTestFile(o.frameTimesPath);
    EXPECT_TRUE(Contains(text, "\n40 ")) << text;
    EXPECT_TRUE(Contains(text, "# wall: frames 40, slowest ")) << text;
    // The arguments are std::string objects because argv needs pointers to writable text, which
    // string literals do not give. They are only parsed here; no second replay runs.
    std::string args[] = {"replay", "--dir", "d", "--frame-times", "t.txt"};
    char* argv[5];
    for (int i = 0; i < 5; ++i) argv[i] = args[i].data();
    ReplayOptions parsed;
    std::string error;
    ASSERT_TRUE(ParseReplayArguments(5, argv, parsed, error)) << error;
    EXPECT_EQ(parsed.frameTimesPath, "t.txt");
}

}  // namespace
