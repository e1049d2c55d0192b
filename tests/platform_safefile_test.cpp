// The one way the game reads and writes its files: anything but a regular file is refused without
// hanging, no reader reads past what its format needs, and every save, map and state file is
// staged, synced and renamed into place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/title.h"
#include "app/system.h"
#include "platform/file_stream.h"
#include "platform/safe_file.h"
#include "support/contained.h"
#include "support/town_fixture.h"
#include "town/town_slot.h"

namespace fs = std::filesystem;

namespace {

constexpr OddFile kOddKinds[] = {OddFile::folder, OddFile::fifo, OddFile::endlessLink};

// Makes a file sparse: `size` bytes on the books, nothing on the disk.
void MakeSparse(const std::string& path, off_t size) {
    WriteBytes(path, "");
    ASSERT_EQ(truncate(path.c_str(), size), 0);
}

TEST(SafeFile, ReadsAtMostWhatIsAsked) {
    ScratchGameDir dir;
    WriteBytes("long.bin", std::string(5000, 'x'));
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(safefile::ReadRegularFile("long.bin", 100, bytes));
    EXPECT_EQ(bytes.size(), 100u);
    ASSERT_TRUE(safefile::ReadRegularFile("long.bin", 9000, bytes));
    EXPECT_EQ(bytes.size(), 5000u);
    EXPECT_FALSE(safefile::ReadRegularFile("missing.bin", 100, bytes));
}

// Every reader of the game meets a folder, a FIFO and a link to an endless device where its file
// should be: each finishes, and treats the file as missing or damaged.
TEST(SafeFile, EveryReaderRefusesWhatIsNoRegularFile) {
    for (OddFile kind : kOddKinds) {
        TownWorld w;
        ASSERT_TRUE(w.town->SaveSlot(1));
        struct Reader {
            const char* name;
            std::string path;
            std::function<int()> read;  // 0 when the odd file was treated as missing or damaged
        };
        const std::string override = PortraitOverridePath(5, kPortraitStand);
        const Reader readers[] = {
            {"save file", "save/save1/B00.vqe",
             [&] {
                 const bool shown =
                     slotfiles::CheckSlot(1).present || !IsSlotEmpty(ReadSlotDetailsFile(1).member);
                 return shown ? 1 : 0;
             }},
            {"party file on load", "save/save1/A00.vqe",
             [&] {
                 const int before = w.party->skillPoints;
                 w.party->skillPoints = before + 1;
                 w.party->Load(1);
                 return w.party->skillPoints != before + 1;
             }},
            {"event-state file", "save/save1/E00.vqe", [&] { return w.events->LoadStates(1) ? 1 : 0; }},
            {"map file", "save/data/DD04.vqe",
             [&] { return CDungeon::ReadMapFile("save/data/DD04.vqe", w.dungeon->trueMap) ? 1 : 0; }},
            {"setting", "setting",
             [&] {
                 settingVolume = 3;
                 return ReadSettingsFile("setting") == 1 && settingVolume == 255 ? 0 : 1;
             }},
            {"portrait override", override,
             [&] {
                 char path[160];
                 CEventList::StandGraphPath(5, path, sizeof path);
                 LoadPortrait(5, kPortraitStand);
                 return path == override ? 1 : 0;
             }},
            {"asset", "img/odd.png",
             [&] {
                 std::vector<unsigned char> bytes;
                 return ReadAssetFile("img/odd.png", bytes) ? 1 : 0;
             }},
        };
        for (const Reader& r : readers) {
            ASSERT_TRUE(MakeOddFile(r.path, kind)) << r.name;
            EXPECT_EQ(RunContained(r.read), 0) << r.name << ", " << OddFileName(kind);
            std::error_code ec;
            fs::remove_all(r.path, ec);
        }
    }
}

TEST(SafeFile, HugeSparseFilesAreNotReadWhole) {
    TownWorld w;
    ASSERT_TRUE(w.town->SaveSlot(1));
    MakeSparse("save/save1/C03.vqe", off_t{4} << 30);
    EXPECT_EQ(RunContained([&] { return slotfiles::CheckSlot(1).present ? 1 : 0; }), 0);
    EXPECT_EQ(RunContained([&] {
                  w.party->Load(1);
                  return 0;
              }),
              0);
    // No asset of the game is anywhere near this big.
    MakeSparse("img/huge.png", off_t{100} << 20);
    std::vector<unsigned char> bytes;
    EXPECT_FALSE(ReadAssetFile("img/huge.png", bytes));
}

std::vector<std::pair<safefile::Step, std::string>> g_steps;

bool RecordStep(safefile::Step step, const std::string& path) {
    g_steps.emplace_back(step, path);
    return true;
}

// Each file is staged beside its target and renamed over it; nothing is written in place.
void ExpectStagedAndRenamed(const std::vector<std::string>& targets, const char* writer) {
    for (const std::string& target : targets) {
        size_t staged = g_steps.size();
        size_t renamed = g_steps.size();
        for (size_t i = 0; i < g_steps.size(); ++i) {
            if (g_steps[i] == std::make_pair(safefile::Step::write, target + ".tmp")) staged = i;
            if (g_steps[i] == std::make_pair(safefile::Step::rename, target)) renamed = i;
        }
        EXPECT_LT(staged, renamed) << writer << ": " << target;
        EXPECT_LT(renamed, g_steps.size()) << writer << ": " << target;
    }
    for (const auto& [step, path] : g_steps) {
        if (step == safefile::Step::write) {
            EXPECT_TRUE(path.ends_with(".tmp")) << writer << ": " << path;
        }
    }
    g_steps.clear();
}

TEST(SafeFile, EverySaveMapAndStateWriterReplacesAtomically) {
    TownWorld w;
    w.Join(7);
    safefile::SetStepHook(RecordStep);
    g_steps.clear();
    w.party->Save(1);
    ExpectStagedAndRenamed({"save/save1/A00.vqe", "save/save1/B00.vqe", "save/save1/B01.vqe",
                            "save/save1/F00.vqe", "save/save1/C07.vqe"},
                           "party save");
    w.party->SaveChara(7, 2);
    ExpectStagedAndRenamed({"save/save2/C07.vqe"}, "character save");
    w.events->SaveStates(1);
    ExpectStagedAndRenamed({"save/save1/E00.vqe"}, "event states");
    w.dungeon->CopyMapToSlot(4, 1);
    ExpectStagedAndRenamed({"save/save1/DS04.vqe"}, "map copy");
    w.dungeon->floor = 4;
    w.dungeon->SaveObservedMap();
    ExpectStagedAndRenamed({"save/data/DT04.vqe"}, "observed map");
    w.menu->WriteObservedMap();
    ExpectStagedAndRenamed({"save/data/DT04.vqe"}, "camp menu map");
    // Two working maps differ from the slot's copies; the others already hold them and stay untouched.
    // The working maps are no durable record: a load writes each over in place, in one step.
    for (const char* changed : {"save/data/DT01.vqe", "save/data/DT30.vqe"}) {
        std::ofstream(changed, std::ios::binary) << "a map from another game";
    }
    g_steps.clear();
    w.party->Load(1);
    for (const auto& [step, path] : g_steps) {
        EXPECT_EQ(step, safefile::Step::write) << path;
        EXPECT_TRUE(path.starts_with("save/data/DT") && path.ends_with(".vqe")) << path;
        EXPECT_EQ(path.find("DT02"), std::string::npos) << path;
    }
    for (const char* changed : {"save/data/DT01.vqe", "save/data/DT30.vqe"}) {
        EXPECT_NE(std::find(g_steps.begin(), g_steps.end(),
                            std::make_pair(safefile::Step::write, std::string(changed))),
                  g_steps.end())
            << changed;
        EXPECT_EQ(ReadBytes(changed), std::string(2500, '\xff')) << changed;  // the slot has no copy of it
    }
    g_steps.clear();
    // A slot is written whole into its spare folder, which then takes the slot's place in one step.
    ASSERT_TRUE(w.town->SaveSlot(3));
    ASSERT_FALSE(g_steps.empty());
    for (size_t i = 0; i + 1 < g_steps.size(); ++i)
        EXPECT_EQ(g_steps[i].second.rfind("save/save3.spare", 0), 0u) << g_steps[i].second;
    for (const char* name : {"A00.vqe", "E00.vqe", "DS17.vqe", "C07.vqe"}) {
        const auto written = std::make_pair(safefile::Step::write, std::string("save/save3.spare/") + name);
        EXPECT_NE(std::find(g_steps.begin(), g_steps.end(), written), g_steps.end()) << name;
    }
    EXPECT_EQ(g_steps.back(), std::make_pair(safefile::Step::exchange, std::string("save/save3")));
    safefile::SetStepHook(nullptr);
}

}  // namespace
