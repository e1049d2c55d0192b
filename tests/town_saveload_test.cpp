// Saving and loading the three slots: the round trip, the overview, damaged slots and
// interrupted or failed saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/platform.h"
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

void CopyFolder(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::remove_all(to, ec);
    fs::create_directories(fs::path(to).parent_path(), ec);
    if (fs::exists(from)) fs::copy(from, to, fs::copy_options::recursive, ec);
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

TEST(TownSaveLoad, SaveScreenShowsTheNewValuesAtOnce) {
    TownWorld w;
    Progress(w, 0);
    w.town->place = TownPlace::records;
    w.town->housePhase = 1;
    w.Release();
    w.town->UpdateSave();
    EXPECT_EQ(w.town->slotInfo[1][1], 0xFFFF);  // an empty slot
    w.Press(kButtonDown);
    w.town->UpdateSave();
    w.Press(kButtonDecide);
    w.town->UpdateSave();
    w.Press(kButtonDown);
    w.town->UpdateSave();
    w.Press(kButtonDecide);
    w.town->UpdateSave();
    ASSERT_EQ(w.town->housePhase, 3);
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
        int offset;  // -1: cut the file short; -2: remove it
        unsigned char value;
    };
    const Case cases[] = {
        {"short party file", "A00.vqe", -1, 0},
        {"missing item file", "B01.vqe", -2, 0},
        {"short event file", "E00.vqe", -1, 0},
        {"formation outside the roster", "A00.vqe", 55, 200},
        {"top member outside the roster", "A00.vqe", 69, 77},
        {"equipment outside the catalogue", "C12.vqe", 82, 151},
        {"missing character file", "C03.vqe", -2, 0},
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
        } else {
            bytes[k.offset] = static_cast<char>(k.value);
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
    }
}

TEST(TownSaveLoad, FailedSaveSaysSoAndKeepsThePreviousSave) {
    TownWorld w;
    Progress(w, 0);
    ASSERT_TRUE(w.town->SaveSlot(2));
    const auto before = FolderFiles("save/save2");
    Progress(w, 1);
    fs::create_directories("save/save2/E00.vqe.tmp/blocked");  // the event file cannot be written
    w.town->housePhase = 3;
    w.town->slotCursor = 1;
    w.Release();
    w.town->UpdateSave();
    EXPECT_EQ(w.town->saveDone, 2);
    ClearRecordedCalls();
    w.town->DrawSave();
    bool saidSaved = false;
    for (const RecordedCall& call : GetRecordedCalls()) saidSaved = saidSaved || call.text == "Saved.";
    EXPECT_FALSE(saidSaved);
    EXPECT_EQ(FolderFiles("save/save2"), before);
    EXPECT_FALSE(fs::exists("save/save2.bak"));
}

TEST(TownSaveLoad, SaveInterruptedAtAnyPointLeavesThePreviousSaveWhole) {
    // The disk as a crash would leave it: copied from inside the write, after each step.
    for (int stopAfter = 0; stopAfter < 4; ++stopAfter) {
        TownWorld w;
        Progress(w, 0);
        ASSERT_TRUE(w.town->SaveSlot(2));
        const auto before = FolderFiles("save/save2");
        Progress(w, 1);
        std::vector<std::string> names = {"A00.vqe", "B00.vqe", "B01.vqe", "F00.vqe",
                                          "E00.vqe", "C00.vqe", "C03.vqe", "C12.vqe"};
        for (int f = 1; f <= 30; ++f) {
            char name[16];
            std::snprintf(name, sizeof name, "DS%02d.vqe", f);
            names.emplace_back(name);
        }
        slotfiles::WriteSlotAtomically(2, names, [&] {
            int step = 0;
            if (step++ < stopAfter) w.party->Save(2);
            if (step++ < stopAfter) w.events->SaveStates(2);
            if (step++ < stopAfter) {
                for (int f = 1; f <= 15; ++f) w.dungeon->CopyMapToSlot(f, 2);
            }
            CopyFolder("save/save2", "crash/save2");
            CopyFolder("save/save2.bak", "crash/save2.bak");
            return true;
        });
        std::error_code ec;
        fs::remove_all("save/save2", ec);
        fs::remove_all("save/save2.bak", ec);
        CopyFolder("crash/save2", "save/save2");
        CopyFolder("crash/save2.bak", "save/save2.bak");

        w.town->slotInfoLoaded = 0;
        w.town->ReadSlotInfo();  // the next look at the slots finishes the interrupted save
        EXPECT_EQ(FolderFiles("save/save2"), before) << stopAfter;
        EXPECT_EQ(w.town->slotInfo[1][1], 12) << stopAfter;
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

}  // namespace
