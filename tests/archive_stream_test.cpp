/*
 * Checks that asset reads through the archive-backed stream functions give the same bytes as the
 * plain files, and that the handles behind them are checked, limited and given back. The fixture
 * sets the key, installs the archive functions as the stream table and packs scratch folders into
 * archives. Tests then read whole files through ReadAssetFile or call the open, find and close
 * functions directly. Looked-up paths and open archives outlive a single read, so a test that adds
 * or replaces an archive after reading clears that state first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/archive.h"
#include "platform/file_stream.h"
#include "support/archive_fixture.h"

namespace {

namespace fs = std::filesystem;

class ArchiveStreams : public ::testing::Test {
protected:
    // The key here must equal the one PackFolder writes with, or the archives could not be read
    // back. The stream table is shared by the whole process, so TearDown clears it again.
    void SetUp() override {
        SetArchiveKeyString("kelavir591");
        SetStreamFunctionTable(&ArchiveStreamFunctions());
    }
    void TearDown() override { SetStreamFunctionTable(nullptr); }

    // A failed ASSERT_TRUE in this helper leaves only the helper: the test is marked failed but
    // runs on.
    void PackFolder(const std::string& folder, const std::string& archive, bool pack = true) {
        ArchiveWriteOptions options;
        options.keyString = "kelavir591";
        options.pack = pack;
        std::string error;
        ASSERT_TRUE(WriteArchiveFromFolder((s.root / folder).string(), (s.root / archive).string(), options, &error))
            << error;
    }
    // A failed read comes back as a marker text, so it can't be mistaken for an empty file.
    std::string Asset(const char* path) {
        std::vector<unsigned char> bytes;
        if (!ReadAssetFile(path, bytes)) return "<missing>";
        return std::string(bytes.begin(), bytes.end());
    }

    ArchiveScratch s;
};

TEST_F(ArchiveStreams, AFolderWithAnArchiveIsReadFromTheArchiveOnly) {
    s.Write("img/a.png", std::string("plain a"));
    s.Write("img/only-plain.png", std::string("plain only"));
    EXPECT_EQ(Asset("img/a.png"), "plain a");  // no archive yet: the plain file
    s.Write("pack/a.png", std::string("packed a"));
    s.Write("pack/戦闘/ＤＡＴＡ.png", std::string("wide name"));
    PackFolder("pack", "img.dxa");  // found without regard to case
    // The read above already looked up img/ when it had no archive, so that answer must be dropped
    // before img.dxa can be found.
    ResetArchivePathCache();
    EXPECT_EQ(Asset("img/a.png"), "packed a");
    EXPECT_EQ(Asset("IMG/A.PNG"), "packed a");
    EXPECT_EQ(Asset("./img/../img//a.png"), "packed a");
    EXPECT_EQ(Asset((s.root / "img" / "a.png").c_str()), "packed a");
    EXPECT_EQ(Asset("img/戦闘/ＤＡＴＡ.png"), "wide name");
    EXPECT_EQ(Asset("img/only-plain.png"), "<missing>");  // no falling back once an archive serves img/
    EXPECT_EQ(Asset("other.txt"), "<missing>");
}

TEST_F(ArchiveStreams, PackedAndStoredArchivesRoundTripATreeByteForByte) {
    std::vector<std::string> files;
    for (int i = 0; i < 20; ++i) {
        // Sizes vary from file to file: file 0 is empty, file 1 has 977 bytes, file 6 has 5862 %
        // 5000 = 862.
        std::vector<unsigned char> bytes(i * 977 % 5000);
        // Small repeating values give the packer runs to shorten: file 5 is 4885 zero bytes, since
        // k * 8 is always even.
        for (size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<unsigned char>((k * (i + 3)) % (i % 5 + 2));
        std::string name = "tree/" + std::string(i % 3 ? "d" + std::to_string(i % 3) + "/" : "") + "f" +
                           std::to_string(i) + ".bin";
        s.Write(name, bytes);
        files.push_back(name);
    }
    for (bool pack : {true, false}) {
        PackFolder("tree", "ARCH.DXA", pack);
        fs::create_directories(s.root / "arch");
        // Both passes write the same ARCH.DXA, so the stored pass must not be served from the
        // archive the packed pass opened.
        CloseAllArchives();
        ResetArchivePathCache();
        for (const std::string& name : files) {
            // Swaps the five characters of "tree/" for the archive's folder: tree/d1/f4.bin is
            // read as arch/d1/f4.bin.
            std::string inArchive = "arch/" + name.substr(5);
            std::vector<unsigned char> bytes;
            ASSERT_TRUE(ReadAssetFile(inArchive.c_str(), bytes)) << inArchive;
            EXPECT_EQ(bytes, s.Read(name)) << name << (pack ? " packed" : " stored");
        }
    }
}

TEST_F(ArchiveStreams, HandlesAreCheckedAndLimitedTo512) {
    s.Write("pack/a.png", std::string("a"));
    PackFolder("pack", "IMG.DXA");
    for (StreamHandle bad : {StreamHandle{0}, StreamHandle{0xF0000000u}, StreamHandle{0xF0000000u | 600}}) {
        EXPECT_EQ(CloseArchiveStream(bad), -1);
        EXPECT_EQ(TellArchiveStream(bad), -1);
        EXPECT_EQ(SeekArchiveStream(bad, 0, 0), -1);
        EXPECT_EQ(EofArchiveStream(bad), -1);
        EXPECT_EQ(IsArchiveStreamIdle(bad), -1);
        char buffer[4];
        EXPECT_EQ(ReadArchiveStream(buffer, 1, 4, bad), 0u);
    }
    std::vector<StreamHandle> open;
    for (int i = 0; i < kArchiveStreamSlotCount; ++i) {
        StreamHandle h = OpenArchiveStream("img/a.png", nullptr, 1, 0);
        ASSERT_NE(h, 0u) << i;
        open.push_back(h);
    }
    EXPECT_EQ(OpenArchiveStream("img/a.png", nullptr, 1, 0), 0u);
    // Checked straight after the refused open, before another call can log a line of its own.
    EXPECT_EQ(LastArchiveLogLine(), "同時に開けるファイルの数が限界を超えました\n");
    for (StreamHandle h : open) EXPECT_EQ(CloseArchiveStream(h), 0);
    EXPECT_EQ(CloseArchiveStream(open[0]), -1);  // closed slot
}

TEST_F(ArchiveStreams, AFailedSearchLeavesTheArchiveReferencesAlone) {
    s.Write("pack/a.png", std::string("a"));
    PackFolder("pack", "IMG.DXA");
    StreamHandle h = OpenArchiveStream("img/a.png", nullptr, 1, 0);
    ASSERT_NE(h, 0u);
    int slot = -1;
    ResolveArchivePath("img/a.png", &slot, nullptr, nullptr);
    // The lookup is only there to learn the slot. Its own reference is given back at once, so the
    // count below is taken with just h open.
    ReleaseArchiveReference(slot);
    int before = ArchiveReferenceCount(slot);
    FileInfo info;
    EXPECT_EQ(FindFirstArchiveStream("img/*.jpg", &info), -1);
    EXPECT_EQ(ArchiveReferenceCount(slot), before);
    SearchHandle found = FindFirstArchiveStream("img/*.png", &info);
    ASSERT_NE(found, -1);
    EXPECT_STREQ(info.name, "a.png");
    EXPECT_EQ(FindNextArchiveStream(found, &info), -1);
    EXPECT_EQ(FindCloseArchiveStream(found), 0);
    EXPECT_EQ(FindCloseArchiveStream(found), -1);  // already closed
    EXPECT_EQ(ArchiveReferenceCount(slot), before);
    CloseArchiveStream(h);
}

}  // namespace
