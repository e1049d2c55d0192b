// Party and character files: byte layouts, round trips, damaged input and safe saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "party/party.h"
#include "support/replay_tempdir.h"

namespace {

// Tests the save format twice over: as bytes in memory through the encode and decode functions,
// and as files on disk through CParty's Save and Load. FillSample gives the party recognisable
// values, which the tests encode, decode, damage or overwrite and then compare. The disk tests
// first enter a ScopedGameDir, because the save paths are relative. There slot 0 is the working
// folder save/data, and a numbered slot such as 2 is save/save2.
std::string Bytes(const uint8_t* data, size_t n) {
    // The explicit length keeps zero bytes inside the data, and a string makes whole buffers
    // comparable in one EXPECT_EQ.
    return std::string(reinterpret_cast<const char*>(data), n);
}

class PartyFiles : public ::testing::Test {
  protected:
    // Declared before the party, which is given its address, so that it is destroyed after it.
    CEquip equip;
    CParty party;
    void SetUp() override { party.SetEquip(&equip); }

    void FillSample() {
        for (int k = 0; k < kRosterSize; ++k) party.joined[k] = k < 6 ? 1 : 0;
        // Members 0 to 5 stand in the first six places; 255 marks a place as empty.
        const int formation[12] = {0, 1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 255};
        for (int i = 0; i < 12; ++i) party.formation[i] = formation[i];
        party.skillPoints = 70000;
        party.deepestFloor = 12;
        // One more than 2 to the 24th: a float cannot hold it, and it needs all four bytes of its
        // field. The experience values below start at the same limit.
        party.battleCount = 16777217;
        party.playSeconds = 3725;
        party.stars[2] = 1;
        for (int i = 0; i < kItemCount; ++i) {
            party.itemStock[i] = i % 7;
            party.itemObtained[i] = i % 3 == 0;
            party.itemSold[i] = i % 5;
        }
        for (int k = 0; k < kRosterSize; ++k) {
            CChara& c = *party.chara[k];
            c.level = 10 + k;
            c.exp = 16777216 + k;
            c.maxTp = 20;
            for (int i = 0; i < 6; ++i) c.statRate[i] = 100 + i;
            c.hpRate = 110;
            c.spRate = 105;
            for (int i = 0; i < 6; ++i) c.elementResist[i] = 100 + 10 * i;
            for (int i = 0; i < kSkillLineCount; ++i) c.skillLevel[i] = i % 4;
            // Members 3 and 5 tie for the most battles, so the layout test can tell that the first
            // of them is the one stored.
            c.battles = k == 3 || k == 5 ? 5 : 1;
            c.recovery = 8;
            for (int i = 0; i < 5; ++i) c.ailmentResist[i] = i;
            // The three slots hold an ordinary item, none, and 149, the highest id that loading
            // accepts.
            c.equipment[0] = 12;
            c.equipment[1] = kEmptySlot;
            c.equipment[2] = 149;
        }
    }
};

TEST_F(PartyFiles, PartyFileLayout) {
    FillSample();
    uint8_t a[kPartyFileSize];
    party.EncodePartyFile(a);
    // The joined flags start at byte 0 and the formation at byte 50, so member 6 is the first zero
    // flag and byte 56 the first empty place.
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[6], 0);
    EXPECT_EQ(a[50], 0);
    EXPECT_EQ(a[56], 255);
    // Numbers are stored high byte first: 70000 is 0x00011170, that is 65536 + 17 x 256 + 112.
    EXPECT_EQ(Bytes(a + 62, 4), Bytes((const uint8_t*)"\x00\x01\x11\x70", 4));
    EXPECT_EQ(a[66], 0);
    EXPECT_EQ(a[67], 12);
    EXPECT_EQ(a[68], 0);
    EXPECT_EQ(a[69], 3);                 // the first joined member with the most battles
    EXPECT_EQ(a[70] * 256 + a[71], 15);  // the highest level among the joined
    EXPECT_EQ(Bytes(a + 72, 4), Bytes((const uint8_t*)"\x01\x00\x00\x01", 4));
    EXPECT_EQ(a[82], 1);
    // The buffer was not cleared beforehand, so the encoder itself has to write the zeros of the
    // tail.
    for (int i = 86; i < 100; ++i) EXPECT_EQ(a[i], 0) << i;
}

TEST_F(PartyFiles, SlotDetailWithoutBattlesOrMembers) {
    for (int k = 0; k < kRosterSize; ++k) {
        // Only member 7 has joined, and nobody has fought. The favourite then falls back to 0
        // rather than 7, while the highest level is still the member's own 9.
        party.joined[k] = k == 7 ? 1 : 0;
        party.chara[k]->battles = 0;
        party.chara[k]->level = 9;
    }
    uint8_t a[kPartyFileSize];
    party.EncodePartyFile(a);
    EXPECT_EQ(a[68], 0);
    EXPECT_EQ(a[69], 0);
    EXPECT_EQ(a[71], 9);
    // With nobody joined the highest level is 0, although all the records still hold 9.
    party.joined[7] = 0;
    party.EncodePartyFile(a);
    EXPECT_EQ(a[70], 0);
    EXPECT_EQ(a[71], 0);
}

TEST_F(PartyFiles, EveryFileRoundTrips) {
    FillSample();
    uint8_t a[kPartyFileSize], b0[kItemFileSize0], b1[kItemFileSize1], f[kSoldFileSize];
    party.EncodePartyFile(a);
    party.EncodeItemFile0(b0);
    party.EncodeItemFile1(b1);
    party.EncodeSoldFile(f);
    // A fresh party, so that values which compare equal must have come out of the buffers.
    CParty other;
    ASSERT_TRUE(other.DecodePartyFile(a, sizeof a));
    ASSERT_TRUE(other.DecodeItemFile0(b0, sizeof b0));
    ASSERT_TRUE(other.DecodeItemFile1(b1, sizeof b1));
    ASSERT_TRUE(other.DecodeSoldFile(f, sizeof f));
    for (int k = 0; k < kRosterSize; ++k) EXPECT_EQ(other.joined[k], party.joined[k]);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(other.formation[i], party.formation[i]);
    EXPECT_EQ(other.skillPoints, 70000);
    EXPECT_EQ(other.deepestFloor, 12);
    EXPECT_EQ(other.battleCount, 16777217);
    EXPECT_EQ(other.playSeconds, 3725);
    EXPECT_EQ(other.stars[2], 1);
    for (int i = 0; i < kItemCount; ++i) {
        EXPECT_EQ(other.itemStock[i], party.itemStock[i]);
        EXPECT_EQ(other.itemObtained[i], party.itemObtained[i]);
        EXPECT_EQ(other.itemSold[i], party.itemSold[i]);
    }
    uint8_t c[kCharaFileSize], again[kCharaFileSize];
    // Encoding the decoded copy again and comparing the bytes covers every stored field without
    // naming them. Three fields are then checked by value, since a loss common to both encodings
    // would leave the bytes equal.
    EncodeCharaFile(*party.chara[4], c);
    CChara copy;
    ASSERT_TRUE(DecodeCharaFile(copy, c, sizeof c));
    EncodeCharaFile(copy, again);
    EXPECT_EQ(Bytes(c, sizeof c), Bytes(again, sizeof again));
    EXPECT_EQ(copy.exp, 16777220);
    EXPECT_EQ(copy.equipment[1], kEmptySlot);
    EXPECT_EQ(copy.equipment[2], 149);
}

TEST_F(PartyFiles, DamagedValuesAreBoundedOnLoad) {
    uint8_t a[kPartyFileSize] = {};
    // The last member is 39, so 40 is the first number out of range and 39 has to survive.
    a[50] = 40;  // no such member
    a[51] = 200;
    a[52] = 39;
    ASSERT_TRUE(party.DecodePartyFile(a, sizeof a));
    EXPECT_EQ(party.formation[0], kEmptySlot);
    EXPECT_EQ(party.formation[1], kEmptySlot);
    EXPECT_EQ(party.formation[2], 39);
    uint8_t c[kCharaFileSize] = {};
    // Bytes 81 to 83 are the equipment slots. Item 150 is just past the last one. A bad value
    // empties its own slot and decoding still succeeds, so the rest of the record is kept.
    c[81] = 150;
    c[82] = 254;
    c[83] = 149;
    CChara record;
    ASSERT_TRUE(DecodeCharaFile(record, c, sizeof c));
    EXPECT_EQ(record.equipment[0], kEmptySlot);
    EXPECT_EQ(record.equipment[1], kEmptySlot);
    EXPECT_EQ(record.equipment[2], 149);
}

TEST_F(PartyFiles, ArbitraryBytesStayInBounds) {
    // A fixed seed makes any failure repeat exactly. The arithmetic wraps at 32 bits, and the top
    // byte is taken because the low bits of such a generator repeat in short cycles.
    uint32_t state = 12345;
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return static_cast<uint8_t>(state >> 24);
    };
    for (int round = 0; round < 200; ++round) {
        uint8_t a[kPartyFileSize], c[kCharaFileSize];
        for (uint8_t& b : a) b = next();
        for (uint8_t& b : c) b = next();
        ASSERT_TRUE(party.DecodePartyFile(a, sizeof a));
        for (int v : party.formation) EXPECT_TRUE(v == kEmptySlot || (v >= 0 && v < kRosterSize)) << v;
        // Decodes into the party's own record, so the calls below work on the damaged values.
        CChara& record = *party.chara[round % kRosterSize];
        ASSERT_TRUE(DecodeCharaFile(record, c, sizeof c));
        for (int v : record.equipment) EXPECT_TRUE(v == kEmptySlot || (v >= 0 && v < kItemCount)) << v;
        // Bounded ids alone are not the point: recalculating and unequipping use them as table
        // indices, so both run here on whatever the random bytes produced.
        record.RecalcStats(0);
        for (int slot = 0; slot < 3; ++slot) party.Unequip(round % kRosterSize, slot);
        EXPECT_GE(party.ExpToNext(kSnapshotIndex), 0);
    }
}

TEST_F(PartyFiles, ShortBuffersChangeNothing) {
    FillSample();
    // Zeros differ from the sample, so a decoder that wrote anything before refusing would turn
    // the 70000 points or level 10 into 0.
    uint8_t zeros[kPartyFileSize] = {};
    EXPECT_FALSE(party.DecodePartyFile(zeros, kPartyFileSize - 1));
    EXPECT_FALSE(party.DecodeItemFile0(zeros, kItemFileSize0 - 1));
    EXPECT_FALSE(party.DecodeItemFile1(zeros, kItemFileSize1 - 1));
    EXPECT_FALSE(party.DecodeSoldFile(zeros, kSoldFileSize - 1));
    EXPECT_FALSE(DecodeCharaFile(*party.chara[0], zeros, kCharaFileSize - 1));
    EXPECT_EQ(party.skillPoints, 70000);
    EXPECT_EQ(party.chara[0]->level, 10);
}

TEST_F(PartyFiles, SaveThenLoadRoundTripsByteForByte) {
    ScopedGameDir dir("party_save");
    FillSample();
    ASSERT_TRUE(party.Save(2));
    std::string a00 = ReadTestFile("save/save2/A00.vqe");
    ASSERT_EQ(a00.size(), 100u);
    EXPECT_FALSE(std::filesystem::exists("save/save2/C06.vqe"));  // not joined: no file
    EXPECT_FALSE(std::filesystem::exists("save/save2/A00.vqe.tmp"));

    CParty loaded;
    loaded.SetEquip(&equip);
    // These two are not part of the save: they are set to odd values before loading and must come
    // through it unchanged.
    loaded.playFrames = 33;
    loaded.bgmSet = 1;
    loaded.Load(2);
    EXPECT_EQ(loaded.playFrames, 33);
    EXPECT_EQ(loaded.bgmSet, 1);
    // Current HP is not restored from the file but refilled to the maximum on load.
    EXPECT_EQ(loaded.chara[3]->hp, loaded.chara[3]->maxHp);
    // Saving what was loaded to another slot and comparing the files shows that nothing was lost
    // in either direction.
    ASSERT_TRUE(loaded.Save(3));
    for (const char* name : {"A00", "B00", "B01", "F00", "C00", "C05"}) {
        std::string first = ReadTestFile(std::string("save/save2/") + name + ".vqe");
        std::string second = ReadTestFile(std::string("save/save3/") + name + ".vqe");
        // Needed beside the comparison, as two empty reads would count as equal.
        EXPECT_FALSE(first.empty()) << name;
        EXPECT_EQ(first, second) << name;
    }
}

TEST_F(PartyFiles, SaveToSlotZeroWritesNothing) {
    ScopedGameDir dir("party_slot0");
    // Slot 0 is the working folder, which Load reads for a new game; Save refuses it and leaves no
    // file there.
    EXPECT_FALSE(party.Save(0));
    EXPECT_FALSE(std::filesystem::exists("save/data/A00.vqe"));
}

TEST_F(PartyFiles, FailedSaveKeepsThePreviousSlot) {
    ScopedGameDir dir("party_failed");
    FillSample();
    ASSERT_TRUE(party.Save(1));
    std::string before = ReadTestFile("save/save1/A00.vqe");
    // A directory where the new character file would be staged makes that write fail.
    std::filesystem::create_directories("save/save1/C04.vqe.tmp");
    // Changes what A00 would contain, so that an overwritten file could be told from the old one.
    party.skillPoints = 5;
    EXPECT_FALSE(party.Save(1));
    // The failure is in C04, yet A00 is untouched: files are staged under .tmp names and replace
    // the old ones only after the staging has succeeded. The staged A00 is also removed again.
    EXPECT_EQ(ReadTestFile("save/save1/A00.vqe"), before);
    EXPECT_FALSE(std::filesystem::exists("save/save1/A00.vqe.tmp"));
}

// A slot folder that is a link to a folder elsewhere is neither written through nor read through.
TEST_F(PartyFiles, ALinkedSlotFolderIsNeverFollowed) {
    ScopedGameDir dir("party_linked");
    FillSample();
    ASSERT_TRUE(party.Save(1));
    // Beside the scratch directory rather than inside it, which is why the test removes it itself
    // at the end.
    const std::string elsewhere = dir.path() + "_elsewhere";
    // The real slot moves away and a link takes its place, so following the link would reach
    // perfectly valid files.
    std::filesystem::rename("save/save1", elsewhere);
    std::filesystem::create_directory_symlink(elsewhere, "save/save1");
    const std::string before = ReadTestFile(elsewhere + "/A00.vqe");
    party.skillPoints = 5;
    EXPECT_FALSE(party.Save(1));
    EXPECT_FALSE(party.SaveChara(0, 1));
    EXPECT_EQ(ReadTestFile(elsewhere + "/A00.vqe"), before);
    EXPECT_FALSE(std::filesystem::exists(elsewhere + "/A00.vqe.tmp"));
    party.Load(1);
    // The linked A00 holds 70000 points, so 5 shows that nothing was read through it.
    EXPECT_EQ(party.skillPoints, 5);
    std::filesystem::remove_all(elsewhere);
}

TEST_F(PartyFiles, NewGameLoadResetsWorkingMaps) {
    ScopedGameDir dir("party_maps");
    FillSample();
    uint8_t a[kPartyFileSize], b0[kItemFileSize0], b1[kItemFileSize1], f[kSoldFileSize];
    party.EncodePartyFile(a);
    party.EncodeItemFile0(b0);
    party.EncodeItemFile1(b1);
    party.EncodeSoldFile(f);
    // The files are written by hand because Save refuses slot 0.
    WriteTestFile("save/data/A00.vqe", Bytes(a, sizeof a));
    WriteTestFile("save/data/B00.vqe", Bytes(b0, sizeof b0));
    WriteTestFile("save/data/B01.vqe", Bytes(b1, sizeof b1));
    WriteTestFile("save/data/F00.vqe", Bytes(f, sizeof f));
    // A map left over from an earlier game, which the new game must replace.
    WriteTestFile("save/data/DT07.vqe", "old");
    party.Load(0);
    // Map 7 existed before and maps 1 and 30 did not; all three must end up as 2500 bytes of 0xFF.
    for (int n : {1, 7, 30}) {
        char name[32];
        std::snprintf(name, sizeof name, "save/data/DT%02d.vqe", n);
        EXPECT_EQ(ReadTestFile(name), std::string(2500, '\xFF')) << n;
    }
}

TEST_F(PartyFiles, SlotLoadPadsAShortMap) {
    ScopedGameDir dir("party_short_map");
    FillSample();
    ASSERT_TRUE(party.Save(1));
    // Map 5 of the slot, DS05, is cut to 1000 bytes after the save. Loading copies it to the
    // working file DT05 and fills the missing 1500 bytes with 0xFF.
    WriteTestFile("save/save1/DS05.vqe", std::string(1000, '\x01'));
    party.Load(1);
    std::string dt = ReadTestFile("save/data/DT05.vqe");
    ASSERT_EQ(dt.size(), 2500u);
    EXPECT_EQ(dt.substr(0, 1000), std::string(1000, '\x01'));
    EXPECT_EQ(dt.substr(1000), std::string(1500, '\xFF'));
}

TEST_F(PartyFiles, MissingOrShortFilesStopTheLoad) {
    ScopedGameDir dir("party_missing");
    FillSample();
    party.Load(1);  // nothing there: nothing changes
    EXPECT_EQ(party.skillPoints, 70000);
    ASSERT_TRUE(party.Save(1));
    // Half of the 100 bytes the party file needs. The load must stop there and leave the 9 points
    // set next.
    WriteTestFile("save/save1/A00.vqe", std::string(50, '\0'));
    party.skillPoints = 9;
    party.Load(1);
    EXPECT_EQ(party.skillPoints, 9);
    // Writes a whole A00 again, so that the next load gets as far as the character files and C02
    // is the one damaged.
    ASSERT_TRUE(party.Save(1));
    WriteTestFile("save/save1/C02.vqe", std::string(10, '\x05'));
    // The saved level was 12, so 77 shows that the record in memory was left alone. Its HP is
    // refilled all the same.
    party.chara[2]->level = 77;
    party.Load(1);
    EXPECT_EQ(party.chara[2]->level, 77);  // a short character file leaves the record
    EXPECT_EQ(party.chara[2]->hp, party.chara[2]->maxHp);
}

}  // namespace
