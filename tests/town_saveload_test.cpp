// Saving and loading the three slots: the round trip, the overview, damaged slots and
// interrupted or failed saves.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "app/shell/title.h"
#include "platform/platform.h"
#include "platform/safe_file.h"
#include "support/town_fixture.h"
#include "town/town_slot.h"

namespace fs = std::filesystem;

namespace {

// Every file of a folder by name, with its size and a digest of its content.
std::map<std::string, std::pair<size_t, size_t>> FolderFiles(const std::string& folder) {
    std::map<std::string, std::pair<size_t, size_t>> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = ReadBytes(entry.path().string());
        files[entry.path().filename().string()] = {bytes.size(), std::hash<std::string>()(bytes)};
    }
    return files;
}

bool NoStagedFiles(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".tmp") return false;
    }
    return true;
}

void CopyFolder(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::remove_all(to, ec);
    fs::create_directories(fs::path(to).parent_path(), ec);
    if (fs::exists(from)) fs::copy(from, to, fs::copy_options::recursive, ec);
}

// The game directory on a memory file system when there is one: the sweeps sync thousands of files.
class MemoryTempDir {
  public:
    MemoryTempDir() {
        const char* old = std::getenv("TMPDIR");
        if (old != nullptr) previous_ = old;
        had_ = old != nullptr;
        std::error_code ec;
        if (fs::is_directory("/dev/shm", ec)) setenv("TMPDIR", "/dev/shm", 1);
    }
    ~MemoryTempDir() {
        if (had_) {
            setenv("TMPDIR", previous_.c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

  private:
    std::string previous_;
    bool had_ = false;
};

// A game directory in memory, for tests that write the slots many times over.
std::unique_ptr<TownWorld> WorldInMemory() {
    MemoryTempDir memory;
    return std::make_unique<TownWorld>();
}

// A recognisable game in progress.
void Progress(TownWorld& w, int seed) {
    w.Join(0);
    w.Join(3);
    w.Join(12);
    w.party->formation[5] = 12;
    w.party->skillPoints = 70000 + seed;
    w.party->battleCount = 16777216 + seed;
    w.party->playSeconds = 3725 + seed;
    w.party->deepestFloor = 12;
    w.party->stars[2] = 1;
    w.party->itemObtained[42] = 1;
    w.party->itemStock[42] = 7 + seed;
    w.party->itemSold[42] = 3;
    w.party->chara[12]->level = 20 + seed;
    w.party->chara[12]->exp = 123456 + seed;
    w.party->chara[12]->battles = 9;
    w.party->chara[3]->skillLevel[4] = 6;
    w.party->Equip(12, 1, 42);
    w.events->eventState[203] = 2;
    w.events->eventState[1500] = 1 + seed % 2;
    w.events->eventState[3013] = 4;
    for (int k : {0, 3, 12}) w.party->chara[k]->RecalcStats(0);
    std::string map(2500, '\xff');
    map[seed % 2500] = 1;
    WriteBytes("save/data/DT03.vqe", map);
}

struct PartyState {
    std::vector<int> values;
    bool operator==(const PartyState&) const = default;
};

PartyState Capture(const TownWorld& w) {
    PartyState s;
    const CParty& p = *w.party;
    auto add = [&](const int* first, int n) { s.values.insert(s.values.end(), first, first + n); };
    add(p.joined, 40);
    add(p.formation, 12);
    add(p.stars, 6);
    add(p.itemStock, 150);
    add(p.itemObtained, 150);
    add(p.itemSold, 150);
    s.values.push_back(p.skillPoints);
    s.values.push_back(p.battleCount);
    s.values.push_back(p.playSeconds);
    s.values.push_back(p.deepestFloor);
    for (int k = 0; k < 40; ++k) {
        if (p.joined[k] != 1) continue;
        const CChara& c = *p.chara[k];
        s.values.insert(s.values.end(), {c.level, c.exp, c.battles, c.maxHp, c.hp, c.maxTp, c.atk, c.hpRate});
        add(c.skillLevel, 15);
        add(c.equipment, 3);
        add(c.elementResist, 6);
    }
    add(w.events->eventState, 3100);
    return s;
}

TEST(TownSaveLoad, LoadingASavedSlotRestoresTheGameSaved) {
    TownWorld w;
    Progress(w, 1);
    const PartyState saved = Capture(w);
    const std::string map = ReadBytes("save/data/DT03.vqe");
    ASSERT_TRUE(w.town->SaveSlot(2));
    EXPECT_EQ(ReadBytes("save/save2/DS03.vqe"), map);
    EXPECT_EQ(ReadBytes("save/save2/DS30.vqe").size(), 2500u);  // floors never visited too
    EXPECT_FALSE(fs::exists("save/save2.bak"));

    Progress(w, 2);
    w.party->joined[20] = 1;
    ASSERT_NE(Capture(w), saved);
    ASSERT_TRUE(w.town->LoadSlot(2));
    EXPECT_EQ(Capture(w), saved);
    EXPECT_EQ(ReadBytes("save/data/DT03.vqe"), map);
}

// The records house's save list over a recognisable game, its slots read.
void OpenSaveList(TownWorld& w) {
    Progress(w, 0);
    w.town->place = TownPlace::records;
    w.town->housePhase = 1;
    w.Release();
    w.town->UpdateSave();
}

// One save-screen frame for each press, in turn.
void PressOnSaveScreen(TownWorld& w, std::initializer_list<int> buttons) {
    for (int button : buttons) {
        w.Press(button);
        w.town->UpdateSave();
    }
}

TEST(TownSaveLoad, SaveScreenShowsTheNewValuesAtOnce) {
    TownWorld w;
    OpenSaveList(w);
    EXPECT_EQ(w.town->slotInfo[1][1], 0xFFFF);  // an empty slot
    PressOnSaveScreen(w, {kButtonDown, kButtonDecide, kButtonDown, kButtonDecide});
    ASSERT_EQ(w.town->housePhase, 3);
    // The save takes a few frames; keys pressed meanwhile neither end nor close it.
    int frames = 1;
    for (; w.town->saveDone == 0 && frames < 100; ++frames) {
        w.Press(frames % 2 == 0 ? kButtonDecide : kButtonCancel);
        w.town->UpdateSave();
        ASSERT_EQ(w.town->housePhase, 3);
    }
    EXPECT_GT(frames, 2);
    EXPECT_EQ(w.town->saveDone, 1);
    EXPECT_TRUE(w.TakeSounds().empty());  // the screen is silent
    w.Press(kButtonDecide);
    w.town->UpdateSave();
    EXPECT_EQ(w.town->housePhase, 1);
    w.Release();
    w.town->UpdateSave();  // the list reads the slots again
    EXPECT_EQ(w.town->slotInfo[0][1], 12);
    EXPECT_EQ(w.town->slotInfo[1][1], 12);  // the member with the most battles
    EXPECT_EQ(w.town->slotInfo[2][1], 20);
    EXPECT_EQ(w.town->slotInfo[3][1], 16777216);
    EXPECT_EQ(w.town->slotInfo[4][1], 3725);
}

TEST(TownSaveLoad, PlayTimeLayout) {
    TownWorld w;
    Progress(w, 0);
    ASSERT_TRUE(w.town->SaveSlot(1));
    w.town->housePhase = 4;
    w.Release();
    w.town->UpdateLoad();
    ClearRecordedCalls();
    w.town->DrawLoad();
    bool found = false;
    for (const RecordedCall& call : GetRecordedCalls())
        found = found || call.text.find("   1: 2: 5") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST(TownSaveLoad, LoadWaitsSixtyFramesThenFadesOut) {
    TownWorld w;
    Progress(w, 0);
    ASSERT_TRUE(w.town->SaveSlot(3));
    const PartyState saved = Capture(w);
    Progress(w, 1);
    w.town->housePhase = 4;
    w.town->slotCursor = 2;
    w.Press(kButtonDecide);
    w.town->UpdateLoad();
    w.Press(kButtonDown);
    w.town->UpdateLoad();
    w.Press(kButtonDecide);
    w.town->UpdateLoad();
    ASSERT_EQ(w.town->housePhase, 6);
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_EQ(w.system->fadeMode, kFadeNone) << frame;
        w.Release();
        w.town->UpdateLoad();
    }
    EXPECT_EQ(w.system->fadeMode, kFadeOut);
    EXPECT_EQ(Capture(w), saved);
    EXPECT_EQ(w.town->slotCursor, 0);
}

TEST(TownSaveLoad, DamagedSlotsReadAsEmptyAndAreNeverLoaded) {
    struct Case {
        const char* name;
        const char* file;
        int offset;  // -1: cut the file short; -2: remove it; -3: zero it
        unsigned char value;
        int count = 1;  // bytes from the offset on that take the value
    };
    const Case cases[] = {
        {"short party file", "A00.vqe", -1, 0},
        {"missing item file", "B01.vqe", -2, 0},
        {"short event file", "E00.vqe", -1, 0},
        {"formation outside the roster", "A00.vqe", 55, 200},
        {"top member outside the roster", "A00.vqe", 69, 77},
        {"equipment outside the catalogue", "C12.vqe", 82, 151},
        {"missing character file", "C03.vqe", -2, 0},
        {"half an item file", "B00.vqe", -1, 0},
        {"nobody joined (an all-zero party file)", "A00.vqe", -3, 0},
        {"a member twice in the formation", "A00.vqe", 61, 1},
        {"a formation member who never joined", "A00.vqe", 61, 20},
        {"a joined member at level 0", "C12.vqe", 1, 0},
        {"an empty front row, a member in the reserve", "A00.vqe", 50, 255, 4},
    };
    for (const Case& k : cases) {
        TownWorld w;
        Progress(w, 0);
        ASSERT_TRUE(w.town->SaveSlot(1));
        const std::string path = std::string("save/save1/") + k.file;
        std::string bytes = ReadBytes(path);
        if (k.offset == -1) {
            WriteBytes(path, bytes.substr(0, bytes.size() / 2));
        } else if (k.offset == -2) {
            fs::remove(path);
        } else if (k.offset == -3) {
            WriteBytes(path, std::string(bytes.size(), '\0'));
        } else {
            bytes.replace(k.offset, k.count, k.count, static_cast<char>(k.value));
            WriteBytes(path, bytes);
        }
        Progress(w, 1);
        const PartyState before = Capture(w);
        w.town->housePhase = 4;
        w.Press(kButtonDecide);
        w.town->UpdateLoad();
        EXPECT_EQ(w.town->slotInfo[1][0], 0xFFFF) << k.name;
        EXPECT_EQ(w.town->housePhase, 4) << k.name;  // decide refused
        EXPECT_FALSE(w.town->LoadSlot(1)) << k.name;
        EXPECT_EQ(Capture(w), before) << k.name;
        // The title makes the same check.
        EXPECT_TRUE(IsSlotEmpty(ReadSlotDetailsFile(1).member)) << k.name;
    }
}

// The disk refuses one step of the save, as a full or failing disk would; on a file system without
// an exchange of two folders every exchange is refused too.
struct Refusal {
    int at = -1;
    bool noExchange = false;
    int seen = 0;
} g_refusal;

bool RefuseOneStep(safefile::Step step, const std::string&) {
    if (g_refusal.noExchange && step == safefile::Step::exchange) return false;
    return g_refusal.seen++ != g_refusal.at;
}

bool SaidSaved(TownWorld& w) {
    ClearRecordedCalls();
    w.town->DrawSave();
    bool said = false;
    for (const RecordedCall& call : GetRecordedCalls()) said = said || call.text == "Saved.";
    return said;
}

// Whichever step of the save the disk refuses, the screen tells the truth and the slot holds the
// previous save or the new one, whole, with nothing of the attempt left beside it after a look.
TEST(TownSaveLoad, FailedSaveSaysSoAndKeepsThePreviousSave) {
    const std::unique_ptr<TownWorld> world = WorldInMemory();
    TownWorld& w = *world;
    Progress(w, 0);
    ASSERT_TRUE(w.town->SaveSlot(2));
    const auto before = FolderFiles("save/save2");
    CopyFolder("save/save2", "kept/save2");
    Progress(w, 1);
    ASSERT_TRUE(w.town->SaveSlot(3));
    const auto after = FolderFiles("save/save3");  // the same files as a save into slot 2
    ASSERT_NE(after, before);
    for (const bool noExchange : {false, true}) {
        int failures = 0;
        for (int at = 0;; ++at) {
            // The old save in the slot, and in the spare a whole save to be rewritten in place.
            CopyFolder("kept/save2", "save/save2");
            CopyFolder("kept/save2", "save/save2.spare");
            g_refusal = {at, noExchange, 0};
            safefile::SetStepHook(RefuseOneStep);
            w.town->housePhase = 3;
            w.town->slotCursor = 1;
            for (int frame = 0; frame < 100 && w.town->saveDone == 0; ++frame) {
                w.Release();
                w.town->UpdateSave();
            }
            safefile::SetStepHook(nullptr);
            const bool done = g_refusal.seen <= at;  // every step has been refused once
            const std::string where = "refused step " + std::to_string(at) + (noExchange ? " (renames)" : "");
            const bool saved = w.town->saveDone == 1;
            EXPECT_NE(w.town->saveDone, 0) << where;
            EXPECT_TRUE(saved || !done) << where;
            EXPECT_EQ(SaidSaved(w), saved) << where;
            failures += saved ? 0 : 1;
            w.town->slotInfoLoaded = 0;
            w.town->ReadSlotInfo();
            EXPECT_EQ(FolderFiles("save/save2"), saved ? after : before) << where;
            EXPECT_EQ(w.town->slotInfo[4][1], saved ? 3726 : 3725) << where;
            EXPECT_FALSE(fs::exists("save/save2.prev")) << where;
            EXPECT_FALSE(fs::exists("save/save2.bak")) << where;
            w.Press(kButtonDecide);
            w.town->UpdateSave();
            ASSERT_EQ(w.town->housePhase, 1);
            if (done) break;
        }
        EXPECT_GT(failures, 30) << noExchange;  // every file of the slot is a step that can fail
    }
}

TEST(TownSaveLoad, BackupMarkerNamesOnlyTheSlotsOwnFiles) {
    TownWorld w;
    Progress(w, 0);
    ASSERT_TRUE(w.town->SaveSlot(1));
    const auto before = FolderFiles("save/save1");
    WriteBytes("keep/outside.txt", "mine");
    const std::string absolute = fs::absolute("keep/absolute.txt").string();
    WriteBytes(absolute, "mine");
    ASSERT_TRUE(fs::exists("save/data/DD01.vqe"));
    WriteBytes("save/save1.bak/backup.complete", "../data/DD01.vqe 0\n../../keep/outside.txt 0\n" + absolute +
                                                     " 0\nC05.vqe 0\nB00.vqe 2\nA00.vqe\n");
    w.town->slotInfoLoaded = 0;
    w.town->ReadSlotInfo();
    EXPECT_TRUE(fs::exists("save/data/DD01.vqe"));
    EXPECT_TRUE(fs::exists("keep/outside.txt"));
    EXPECT_TRUE(fs::exists(absolute));
    EXPECT_EQ(FolderFiles("save/save1"), before);
    EXPECT_FALSE(fs::exists("save/save1.bak"));
    EXPECT_EQ(w.town->slotInfo[1][0], 12);
}

TEST(TownSaveLoad, ARollBackThatCannotFinishKeepsTheBackup) {
    TownWorld w;
    Progress(w, 0);
    ASSERT_TRUE(w.town->SaveSlot(1));
    const auto before = FolderFiles("save/save1");
    // A save cut short, and in the slot something the roll-back cannot remove.
    fs::create_directories("save/save1.bak");
    for (const auto& [name, file] : before) fs::copy_file("save/save1/" + name, "save/save1.bak/" + name);
    std::string marker;
    for (const auto& [name, file] : before) marker += name + " 1\n";
    WriteBytes("save/save1.bak/backup.complete", marker + "C05.vqe 0\n");
    fs::remove("save/save1/A00.vqe");
    fs::create_directories("save/save1/C05.vqe/stuck");
    EXPECT_FALSE(w.town->SaveSlot(1));  // the backup is the only copy of the last save
    EXPECT_EQ(FolderFiles("save/save1.bak").size(), before.size() + 1);
    fs::remove_all("save/save1/C05.vqe");
    w.town->ReadSlotInfo();
    EXPECT_EQ(FolderFiles("save/save1"), before);
    EXPECT_EQ(w.town->slotInfo[1][0], 12);
}

TEST(TownSaveLoad, CountersAtTheirLimitsStayThere) {
    TownWorld w;
    Progress(w, 0);
    ASSERT_TRUE(w.town->SaveSlot(1));
    // Only a damaged file holds four-byte values past the largest int32.
    std::string a00 = ReadBytes("save/save1/A00.vqe");
    std::string c12 = ReadBytes("save/save1/C12.vqe");
    for (int offset : {62, 72, 76}) a00.replace(offset, 4, "\xff\xff\xff\xff");
    c12.replace(71, 4, std::string("\x80\0\0\0", 4));
    WriteBytes("save/save1/A00.vqe", a00);
    WriteBytes("save/save1/C12.vqe", c12);
    w.town->ReadSlotInfo();
    EXPECT_EQ(w.town->slotInfo[3][0], INT32_MAX);
    EXPECT_EQ(w.town->slotInfo[4][0], INT32_MAX);
    EXPECT_EQ(ReadSlotDetailsFile(1).battles, INT32_MAX);
    const unsigned char details[14] = {0, 1, 0, 0, 0, 1, 0x80, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(DecodeSlotDetails(details).battles, INT32_MAX);
    EXPECT_EQ(DecodeSlotDetails(details).seconds, INT32_MAX);
    ASSERT_TRUE(w.town->LoadSlot(1));
    for (int value :
         {w.party->skillPoints, w.party->battleCount, w.party->playSeconds, w.party->chara[12]->battles})
        EXPECT_EQ(value, INT32_MAX);
    // Adding at the limit keeps the counter there.
    w.party->AddSkillPoints(5);
    EXPECT_EQ(w.party->skillPoints, INT32_MAX);
    for (int32_t* counter : {&w.party->battleCount, &w.party->playSeconds, &w.party->chara[12]->battles}) {
        AddClamped(*counter, 1);
        EXPECT_EQ(*counter, INT32_MAX);
    }
}

// What a save of slot 2 may change (the slot, the folders beside it and the working maps), by path;
// a folder is kept as its path with a slash, so that an empty one comes back too.
std::map<std::string, std::string> TakeSaveFiles() {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator("save", ec)) {
        const std::string path = entry.path().generic_string();
        const bool working = path.rfind("save/data/DT", 0) == 0;
        const bool slot = path.rfind("save/save2", 0) == 0;
        if (entry.is_directory() && slot) files[path + "/"];
        if (entry.is_regular_file() && (working || slot)) files[path] = ReadBytes(path);
    }
    return files;
}

void RestoreSaveFiles(const std::map<std::string, std::string>& files) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("save", ec)) {
        if (entry.path().filename().string().rfind("save2", 0) == 0) fs::remove_all(entry.path(), ec);
    }
    for (const auto& [path, bytes] : files) {
        if (path.ends_with("/")) {
            fs::create_directories(path, ec);
        } else {
            WriteBytes(path, bytes);
        }
    }
}

int g_stepsTaken = 0;
int g_lastStep = -1;
bool g_noExchange = false;  // a file system that cannot exchange two folders in one rename
bool CountStep(safefile::Step step, const std::string&) {
    ++g_stepsTaken;
    return !g_noExchange || step != safefile::Step::exchange;
}
bool EndAtLastStep(safefile::Step step, const std::string&) {
    if (g_stepsTaken++ == g_lastStep) _exit(0);
    return !g_noExchange || step != safefile::Step::exchange;
}

// Runs the work in a child process that ends at its disk step `last` (from 0), as a crash there
// would, and waits for it.
void EndAtStep(int last, const std::function<void()>& work) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        g_stepsTaken = 0;
        g_lastStep = last;
        safefile::SetStepHook(EndAtLastStep);
        work();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
}

// The title's load screen, as the player uses it: open it, decide on slot 2, wait for the load.
bool LoadFromTitle(TownWorld& w, CTitle& title) {
    title.mode = kTitleLoad;
    title.slotsRead = 0;
    title.slotChosen = 0;
    title.loadWait = 0;
    title.slotCursor = 1;
    w.system->gameMode = kGameModeTitle;
    w.Release();
    title.UpdateLoad();
    if (IsSlotEmpty(title.slotMember[1])) return false;
    w.Press(kButtonDecide);
    title.UpdateLoad();
    for (int frame = 0; frame < 60; ++frame) {
        w.Release();
        title.UpdateLoad();
    }
    return w.system->gameMode == kGameModeGame;
}

class SaveEndedAtAnyStep : public testing::TestWithParam<bool> {};

TEST_P(SaveEndedAtAnyStep, LoadsWholeFromTitleAndTown) {
    g_noExchange = GetParam();
    const std::unique_ptr<TownWorld> world = WorldInMemory();
    TownWorld& w = *world;
    CTitle title;
    title.SetKeyInput(&w.keys);
    title.SetSystem(w.system.get());
    title.SetParty(w.party.get());
    title.SetEventList(w.events.get());

    Progress(w, 0);
    ASSERT_TRUE(w.town->SaveSlot(2));
    ASSERT_TRUE(w.town->SaveSlot(2));  // the spare then holds a whole save, to be rewritten in place
    const PartyState oldState = Capture(w);
    const std::string oldMap = ReadBytes("save/data/DT03.vqe");
    Progress(w, 1);
    w.Join(20);  // one more character file than the old save has
    const PartyState newState = Capture(w);
    const std::string newMap = ReadBytes("save/data/DT03.vqe");
    ASSERT_TRUE(w.town->SaveSlot(3));  // each ended save starts from this game in memory
    const auto start = TakeSaveFiles();

    g_stepsTaken = 0;
    safefile::SetStepHook(CountStep);
    ASSERT_TRUE(w.town->SaveSlot(2));
    safefile::SetStepHook(nullptr);
    const int steps = g_stepsTaken;
    ASSERT_GT(steps, 40);  // every file of the slot is a step

    for (int last = 0; last <= steps; ++last) {
        ASSERT_TRUE(w.town->LoadSlot(3));
        ASSERT_EQ(Capture(w), newState);
        RestoreSaveFiles(start);
        EndAtStep(last, [&w] { w.town->SaveSlot(2); });
        const auto crashed = TakeSaveFiles();
        for (const bool fromTitle : {true, false}) {
            RestoreSaveFiles(crashed);
            Progress(w, 2);  // whatever was in memory before the load
            const char* path = fromTitle ? "title" : "town";
            w.town->slotInfoLoaded = 0;
            const bool loaded = fromTitle ? LoadFromTitle(w, title) : w.town->LoadSlot(2);
            ASSERT_TRUE(loaded) << "ended at step " << last << ", loaded from the " << path;
            EXPECT_TRUE(NoStagedFiles("save/save2")) << last;
            const PartyState got = Capture(w);
            const std::string map = ReadBytes("save/data/DT03.vqe");
            const bool isNew = got == newState && map == newMap;
            const bool isOld = got == oldState && map == oldMap;
            EXPECT_TRUE(isNew || isOld)
                << "ended at step " << last << " of " << steps << ", from the " << path << ": party new "
                << (got == newState) << ", old " << (got == oldState) << "; map new " << (map == newMap)
                << ", old " << (map == oldMap);
            EXPECT_TRUE(last > 0 || isOld) << path;
            EXPECT_TRUE(last < steps || isNew) << path;
        }
        // Saving the loaded game again keeps it whole, story states included.
        const PartyState loaded = Capture(w);
        ASSERT_TRUE(w.town->SaveSlot(2)) << last;
        Progress(w, 2);
        ASSERT_TRUE(w.town->LoadSlot(2)) << last;
        EXPECT_EQ(Capture(w), loaded) << last;
    }
    g_noExchange = false;
}

INSTANTIATE_TEST_SUITE_P(TownSaveLoad, SaveEndedAtAnyStep, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "RenamesInsteadOfAnExchange" : "OneExchange";
                         });

// Every entry below a folder, links not followed: its kind, and a file's bytes or a link's target.
std::map<std::string, std::string> Tree(const std::string& root) {
    std::map<std::string, std::string> tree;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
        const std::string path = entry.path().generic_string();
        const fs::file_status st = entry.symlink_status();
        if (fs::is_symlink(st)) {
            tree[path] = "link to " + fs::read_symlink(entry.path(), ec).generic_string();
        } else if (fs::is_regular_file(st)) {
            tree[path] = "file " + ReadBytes(path);
        } else {
            tree[path] = "other";
        }
    }
    return tree;
}

// A folder beside the game directory (the working directory), gone afterwards.
class OutsideFolder {
  public:
    OutsideFolder() {
        std::string pattern = (fs::current_path().parent_path() / "tf_outside_XXXXXX").string();
        path = mkdtemp(pattern.data()) != nullptr ? pattern : "";
    }
    ~OutsideFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    std::string path;
};

// Links where the save code expects its own folders and files: whatever the title, the town's lists,
// a load or two saves do, nothing outside the game directory changes, and the slot is refused or
// loads whole.
TEST(TownSaveLoad, LinksOutOfTheGameDirectoryAreNeverFollowed) {
    struct Case {
        const char* name;
        // Puts the link (or second name) in place; `outside` holds a whole save and a backup marker.
        std::function<bool(const std::string& outside)> place;
        bool loads;
    };
    const Case cases[] = {
        {"the backup is a link to a folder elsewhere",
         [](const std::string& o) { return symlink(o.c_str(), "save/save2.bak") == 0; }, true},
        {"the slot folder is a link to a folder elsewhere",
         [](const std::string& o) {
             fs::remove_all("save/save2");
             return symlink(o.c_str(), "save/save2") == 0;
         },
         false},
        {"the spare folder is a link to a folder elsewhere",
         [](const std::string& o) {
             fs::remove_all("save/save2.spare");
             return symlink(o.c_str(), "save/save2.spare") == 0;
         },
         true},
        {"the folder a swap parks the slot in is a link",
         [](const std::string& o) { return symlink(o.c_str(), "save/save2.prev") == 0; }, true},
        {"a staged file in the slot is a link to a file elsewhere",
         [](const std::string& o) {
             return symlink((o + "/A00.vqe").c_str(), "save/save2/A00.vqe.tmp") == 0;
         },
         true},
        {"a slot file is a link to a file elsewhere",
         [](const std::string& o) {
             fs::remove("save/save2/B00.vqe");
             return symlink((o + "/B00.vqe").c_str(), "save/save2/B00.vqe") == 0;
         },
         true},  // refused until the save writes the slot anew
        {"a file of the spare has a second name elsewhere",
         [](const std::string& o) {
             fs::remove("save/save2.spare/A00.vqe");
             return link((o + "/A00.vqe").c_str(), "save/save2.spare/A00.vqe") == 0;
         },
         true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TownWorld> world;
        {
            MemoryTempDir memory;
            world = std::make_unique<TownWorld>();
        }
        TownWorld& w = *world;
        CTitle title;
        title.SetKeyInput(&w.keys);
        title.SetSystem(w.system.get());
        title.SetParty(w.party.get());
        title.SetEventList(w.events.get());
        Progress(w, 1);
        ASSERT_TRUE(w.town->SaveSlot(3));
        Progress(w, 0);
        ASSERT_TRUE(w.town->SaveSlot(2));
        ASSERT_TRUE(w.town->SaveSlot(2));  // the spare holds a whole save too
        OutsideFolder outside;
        ASSERT_FALSE(outside.path.empty());
        std::string marker = "C07.vqe 0\n";
        for (const auto& [name, file] : FolderFiles("save/save3")) {
            fs::copy_file("save/save3/" + name, outside.path + "/" + name);
            marker += name + " 1\n";
        }
        WriteBytes(outside.path + "/backup.complete", marker);
        const auto untouched = Tree(outside.path);
        ASSERT_TRUE(c.place(outside.path)) << c.name;

        // Every way the game looks at the slot, loads it or saves into it.
        w.town->slotInfoLoaded = 0;
        w.town->ReadSlotInfo();
        LoadFromTitle(w, title);
        w.town->LoadSlot(2);
        w.town->SaveSlot(2);
        w.town->SaveSlot(2);
        w.town->slotInfoLoaded = 0;
        w.town->ReadSlotInfo();
        EXPECT_EQ(Tree(outside.path), untouched) << c.name;
        EXPECT_EQ(w.town->LoadSlot(2), c.loads) << c.name;
        if (c.loads) {
            EXPECT_TRUE(fs::is_directory(fs::symlink_status("save/save2"))) << c.name;
            EXPECT_TRUE(NoStagedFiles("save/save2")) << c.name;
        }
    }
}

// Files an earlier build staged in the slot and left when its save was cut short: the next look at
// the slot (from either load screen) or the next save clears them, and the slot loads as it was.
TEST(TownSaveLoad, StagedFilesLeftInTheSlotAreCleared) {
    for (const char* by : {"town list", "title", "save"}) {
        TownWorld w;
        CTitle title;
        title.SetKeyInput(&w.keys);
        title.SetSystem(w.system.get());
        title.SetParty(w.party.get());
        title.SetEventList(w.events.get());
        Progress(w, 0);
        ASSERT_TRUE(w.town->SaveSlot(2));
        const auto before = FolderFiles("save/save2");
        const PartyState saved = Capture(w);
        for (const char* name : {"A00.vqe.tmp", "C03.vqe.tmp", "DS05.vqe.tmp", "E00.vqe.tmp"})
            WriteBytes(std::string("save/save2/") + name, "half a file");
        const std::string by_ = by;
        if (by_ == "town list") {
            w.town->slotInfoLoaded = 0;
            w.town->ReadSlotInfo();
            EXPECT_EQ(w.town->slotInfo[1][1], 12) << by;
        } else if (by_ == "title") {
            Progress(w, 1);
            EXPECT_TRUE(LoadFromTitle(w, title)) << by;
            EXPECT_EQ(Capture(w), saved) << by;
        } else {
            EXPECT_TRUE(w.town->SaveSlot(2)) << by;
        }
        EXPECT_TRUE(NoStagedFiles("save/save2")) << by;
        EXPECT_EQ(FolderFiles("save/save2"), before) << by;
    }
}

std::atomic<int> g_frameSteps{0};
std::atomic<int> g_stepsOnFrameThread{0};
std::thread::id g_frameThread;
int g_stepDelayMs = 0;  // a slow disk
bool CountFrameStep(safefile::Step, const std::string&) {
    ++g_frameSteps;
    if (std::this_thread::get_id() == g_frameThread) ++g_stepsOnFrameThread;
    if (g_stepDelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(g_stepDelayMs));
    return true;
}

// The save screen keeps drawing while a save is written: the disk work runs beside the frames, a
// few files for each frame, "Saving..." on each frame until the slot is whole, then the message;
// the full roster's slot takes a couple of dozen frames instead of one long one.
TEST(TownSaveLoad, SaveIsWrittenAFewFilesAFrameBesideTheFrames) {
    TownWorld w;
    Progress(w, 0);
    for (int k = 0; k < 40; ++k) w.Join(k);
    w.town->housePhase = 3;
    w.town->slotCursor = 0;
    g_frameSteps = 0;
    g_stepsOnFrameThread = 0;
    g_frameThread = std::this_thread::get_id();
    safefile::SetStepHook(CountFrameStep);
    int frames = 0;
    for (; w.town->saveDone == 0 && frames < 200; ++frames) {
        // A frame waits for the steps the frame before let go, lets its own go and returns while
        // they may still run: the steps begun between two frames' returns are at most those two
        // frames' own, two each here (a file written, the spare folder made, the swap).
        const int stepsBefore = g_frameSteps;
        w.Release();
        w.town->UpdateSave();
        EXPECT_LE(g_frameSteps - stepsBefore, 2 + 2) << frames;
        ClearRecordedCalls();
        w.town->DrawSave();
        bool saving = false;
        for (const RecordedCall& call : GetRecordedCalls()) saving = saving || call.text == "Saving...";
        EXPECT_EQ(saving, w.town->saveDone == 0) << frames;
    }
    safefile::SetStepHook(nullptr);
    EXPECT_EQ(w.town->saveDone, 1);
    EXPECT_EQ(g_stepsOnFrameThread, 0);
    EXPECT_EQ(FolderFiles("save/save1").size(), 75u);
    EXPECT_GE(frames, 20);
    EXPECT_TRUE(SaidSaved(w));
}

// A run ended at a frame of the save (the window closed) leaves the same steps done, and the save
// takes the same frames, whether the disk is quick or slow.
TEST(TownSaveLoad, SaveEndedAtAFrameLeavesTheSameStepsOnAQuickAndASlowDisk) {
    for (const int endAt : {1, 5, 12}) {
        std::vector<int> stepsDone;
        for (const int delayMs : {0, 6}) {
            TownWorld w;
            Progress(w, 0);
            w.town->housePhase = 3;
            w.town->slotCursor = 0;
            g_frameSteps = 0;
            g_frameThread = std::this_thread::get_id();
            g_stepDelayMs = delayMs;
            safefile::SetStepHook(CountFrameStep);
            for (int frame = 0; frame < endAt; ++frame) {
                w.Release();
                w.town->UpdateSave();
                EXPECT_EQ(w.town->saveDone, 0) << endAt;
            }
            w.town.reset();  // the game closed: the steps under way finish, no more begin
            safefile::SetStepHook(nullptr);
            g_stepDelayMs = 0;
            stepsDone.push_back(g_frameSteps);
        }
        EXPECT_EQ(stepsDone[0], stepsDone[1]) << "ended after frame " << endAt;
        EXPECT_GT(stepsDone[0], 0) << endAt;
    }
}

// Every working map, by floor.
std::vector<std::string> WorkingMaps() {
    std::vector<std::string> maps;
    for (int n = 1; n <= 30; ++n)
        maps.push_back(
            ReadBytes("save/data/DT" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".vqe"));
    return maps;
}

void WriteWorkingMaps(char base) {
    for (int n = 1; n <= 30; ++n)
        WriteBytes("save/data/DT" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".vqe",
                   std::string(2500, static_cast<char>(base + n)));
}

// The load writes the working maps over in place, unsynced, as they are no durable record: a load
// ended at any step leaves each map whole, the game's before or the slot's, and the next start and
// load of the slot make them the slot's again.
TEST(TownSaveLoad, LoadEndedAtAnyStepLeavesEachWorkingMapWholeAndTheNextLoadTheSlots) {
    const std::unique_ptr<TownWorld> world = WorldInMemory();
    TownWorld& w = *world;
    Progress(w, 0);
    WriteWorkingMaps(0);
    ASSERT_TRUE(w.town->SaveSlot(2));
    const std::vector<std::string> slotMaps = WorkingMaps();
    WriteWorkingMaps(64);
    const std::vector<std::string> playedMaps = WorkingMaps();
    g_stepsTaken = 0;
    safefile::SetStepHook(CountStep);
    w.party->Load(2);
    safefile::SetStepHook(nullptr);
    const int steps = g_stepsTaken;
    ASSERT_EQ(steps, 30);  // each map written over
    ASSERT_EQ(WorkingMaps(), slotMaps);
    const std::vector<std::string> unexplored(30, std::string(2500, '\xff'));
    for (int last = 0; last < steps; ++last) {
        WriteWorkingMaps(64);
        EndAtStep(last, [&w] { w.party->Load(2); });
        const std::vector<std::string> cut = WorkingMaps();
        for (int n = 0; n < 30; ++n)
            EXPECT_TRUE(cut[n] == slotMaps[n] || cut[n] == playedMaps[n])
                << "floor " << n + 1 << ", step " << last;
        w.party->Load(0);  // the next start
        EXPECT_EQ(WorkingMaps(), unexplored) << last;
        w.party->Load(2);
        EXPECT_EQ(WorkingMaps(), slotMaps) << last;
    }
}

TEST(TownSaveLoad, GameOverLoadListCannotBeLeft) {
    TownWorld w;
    w.town->housePhase = 4;
    w.town->slotCursor = 2;
    w.Press(kButtonCancel);
    w.town->UpdateLoad();
    EXPECT_EQ(w.town->housePhase, 0);  // the game-over screen sets it back to 4
    EXPECT_EQ(w.town->slotCursor, 0);
}

// The texts the save screen draws in one frame.
std::vector<std::string> SaveScreenTexts(TownWorld& w) {
    ClearRecordedCalls();
    w.town->DrawSave();
    std::vector<std::string> texts;
    for (const RecordedCall& call : GetRecordedCalls())
        if (call.op == "DrawFormattedText") texts.push_back(call.text);
    ClearRecordedCalls();
    return texts;
}

// From the frame the save completes, the slot's overview under "Saved." is the new save's: Progress
// (0) gives the member with the most battles (12) level 20, the deepest floor 12 and 3725 seconds,
// drawn "Lv20", "12F" and "   1: 2: 5"; the empty slot's "NO DATA" is gone.
TEST(TownSaveLoad, SavedMessageShowsTheNewSavesDetails) {
    TownWorld w;
    OpenSaveList(w);
    ASSERT_EQ(w.town->slotInfo[1][0], 0xFFFF);  // slot 1 starts empty
    PressOnSaveScreen(w, {kButtonDecide, kButtonDown, kButtonDecide});
    ASSERT_EQ(w.town->housePhase, 3);
    for (int frames = 0; w.town->saveDone == 0 && frames < 100; ++frames) {
        w.Release();
        w.town->UpdateSave();
    }
    ASSERT_EQ(w.town->saveDone, 1);
    const std::vector<std::string> texts = SaveScreenTexts(w);
    auto shown = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(shown("Saved."));
    EXPECT_FALSE(shown("ＮＯ　ＤＡＴＡ"));
    EXPECT_TRUE(shown("Lv20"));
    EXPECT_TRUE(shown("12F"));
    EXPECT_TRUE(shown("Time    1: 2: 5"));
}

}  // namespace
