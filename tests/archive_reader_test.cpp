#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "support/archive_fixture.h"

namespace {

namespace fs = std::filesystem;

// A small tree: root files, a folder with a packed text, a nested folder.
void MakeTree(ArchiveScratch& s, const std::string& folder) {
    s.Write(folder + "/A.PNG", std::string("alpha"));
    s.Write(folder + "/b.png", std::string("bravo bravo bravo bravo bravo bravo bravo bravo"));
    s.Write(folder + "/sub/deep/c.txt", std::string(5000, 'c'));
    s.Write(folder + "/sub/B.PNG", std::string("last"));
}

std::string Pack(ArchiveScratch& s, const std::string& folder, const std::string& archive, bool pack = true,
                 const char* key = "kelavir591") {
    ArchiveWriteOptions options;
    options.keyString = key;
    options.pack = pack;
    std::string error;
    EXPECT_TRUE(WriteArchiveFromFolder((s.root / folder).string(), (s.root / archive).string(), options, &error))
        << error;
    return (s.root / archive).string();
}

std::string ReadAll(ArchiveContext* c, const char* path) {
    ArchiveFileStream stream;
    if (OpenFileInArchive(&stream, c, path, 0) != 0) return "<missing>";
    std::string out(stream.size, '\0');
    size_t n = ReadFileInArchive(&stream, out.data(), out.size());
    out.resize(n);
    CloseFileInArchive(&stream);
    return out;
}

TEST(ArchiveReader, FindsFilesByNameWithoutRegardToCaseOrSeparator) {
    ArchiveScratch s;
    SetArchiveKeyString("kelavir591");
    MakeTree(s, "tree");
    std::string path = Pack(s, "tree", "TREE.DXA");
    ArchiveContext c;
    ASSERT_EQ(OpenArchiveFile(&c, path.c_str(), "kelavir591"), 0);
    EXPECT_EQ(ReadAll(&c, "a.png"), "alpha");
    EXPECT_EQ(ReadAll(&c, "sub/deep/c.txt"), std::string(5000, 'c'));
    EXPECT_EQ(ReadAll(&c, "SUB\\DEEP\\C.TXT"), std::string(5000, 'c'));
    EXPECT_EQ(ReadAll(&c, "/sub/b.png"), "last");
    EXPECT_EQ(ReadAll(&c, "sub"), "<missing>");       // a folder is not a file
    EXPECT_EQ(ReadAll(&c, "sub/deep/"), "<missing>");
    EXPECT_EQ(ReadAll(&c, "nope/c.txt"), "<missing>");
    EXPECT_EQ(c.currentDirectory, 0u);                // lookups leave the current folder alone
    ASSERT_EQ(ChangeArchiveDirectory(&c, "sub/deep", 0, nullptr), 0);
    EXPECT_EQ(ReadAll(&c, "c.txt"), std::string(5000, 'c'));
    EXPECT_EQ(ChangeArchiveDirectory(&c, "..", 0, nullptr), 0);
    EXPECT_EQ(ChangeArchiveDirectory(&c, "..", 0, nullptr), 0);
    EXPECT_EQ(ChangeArchiveDirectory(&c, "..", 0, nullptr), -1);  // at the root
    CloseArchive(&c);
}

TEST(ArchiveReader, WrongKeyFailsAndTheFallbackKeyIsTried) {
    ArchiveScratch s;
    MakeTree(s, "tree");
    std::string path = Pack(s, "tree", "T.DXA");
    ArchiveContext c;
    EXPECT_EQ(OpenArchiveFile(&c, path.c_str(), "otherkey12"), -1);
    EXPECT_FALSE(c.inUse);
    // An archive scrambled with the fallback key opens under any key string.
    std::vector<uint8_t> bytes = s.Read("T.DXA");
    ArchiveXor(bytes.data(), bytes.size(), 0, BuildArchiveKey("kelavir591"));
    ArchiveXor(bytes.data(), bytes.size(), 0, FallbackArchiveKey());
    s.Write("F.DXA", bytes);
    ASSERT_EQ(OpenArchiveFile(&c, (s.root / "F.DXA").c_str(), "whatever"), 0);
    EXPECT_EQ(ReadAll(&c, "A.png"), "alpha");
    CloseArchive(&c);
}

TEST(ArchiveReader, ReadsStopAtTheEndAndSeekClearsTheFlag) {
    ArchiveScratch s;
    MakeTree(s, "tree");
    for (bool pack : {true, false}) {
        std::string path = Pack(s, "tree", pack ? "P.DXA" : "S.DXA", pack);
        ArchiveContext c;
        ASSERT_EQ(OpenArchiveFile(&c, path.c_str(), "kelavir591"), 0);
        ArchiveFileStream stream;
        ASSERT_EQ(OpenFileInArchive(&stream, &c, "b.png", 0), 0);
        EXPECT_EQ(stream.packed, pack);
        char buffer[16];
        ASSERT_EQ(SeekFileInArchive(&stream, -4, 2), 0);
        EXPECT_EQ(ReadFileInArchive(&stream, buffer, 10), 4u);
        EXPECT_EQ(std::string(buffer, 4), "ravo");
        EXPECT_EQ(EofFileInArchive(&stream), 0);  // raised only by a read attempted at the end
        EXPECT_EQ(ReadFileInArchive(&stream, buffer, 10), 0u);
        EXPECT_EQ(EofFileInArchive(&stream), -1);
        SeekFileInArchive(&stream, 0, 0);
        EXPECT_EQ(EofFileInArchive(&stream), 0);
        SeekFileInArchive(&stream, 1000, 0);  // limited to the size
        EXPECT_EQ(TellFileInArchive(&stream), static_cast<int64_t>(stream.size));
        CloseFileInArchive(&stream);
        CloseArchive(&c);
    }
}

TEST(ArchiveReader, PackedFilesAreUnpackedWholeAtOpen) {
    ArchiveScratch s;
    MakeTree(s, "tree");
    std::string path = Pack(s, "tree", "P.DXA");
    ArchiveContext c;
    ASSERT_EQ(OpenArchiveFile(&c, path.c_str(), "kelavir591"), 0);
    ArchiveFileStream stream;
    ASSERT_EQ(OpenFileInArchive(&stream, &c, "sub/deep/c.txt", 0), 0);
    ASSERT_TRUE(stream.packed);
    fs::resize_file(path, 24);  // the archive file no longer holds the data
    std::string out(5000, '\0');
    EXPECT_EQ(ReadFileInArchive(&stream, out.data(), out.size()), 5000u);
    EXPECT_EQ(out, std::string(5000, 'c'));
    CloseFileInArchive(&stream);
    CloseArchive(&c);
}

TEST(ArchiveReader, OpenByNameCountsReferencesAndFreesOnlyUnreferencedSlots) {
    ArchiveScratch s;
    SetArchiveKeyString("kelavir591");
    s.Write("one/x", std::string("x"));
    std::string path = Pack(s, "one", "ONE.DXA");
    int a = OpenArchiveByName(-1, path.c_str());
    int b = OpenArchiveByName(-1, path.c_str());
    ASSERT_GE(a, 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(ArchiveReferenceCount(a), 2);
    ReleaseArchiveReference(a);
    ReleaseArchiveReference(a);
    ReleaseArchiveReference(a);
    EXPECT_EQ(ArchiveReferenceCount(a), 0);  // never below zero, and still open
    // Fill every slot: copies of the archive under other names, all referenced.
    std::vector<uint8_t> bytes = s.Read("ONE.DXA");
    for (int i = 0; i < kArchiveSlotCount; ++i) {
        std::string copy = (s.root / ("c" + std::to_string(i) + ".DXA")).string();
        std::ofstream(copy, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        int slot = OpenArchiveByName(-1, copy.c_str());
        ASSERT_GE(slot, 0) << i;
        // The last one finds the table full and takes the slot of the unreferenced ONE.DXA.
        if (i == kArchiveSlotCount - 1) {
            EXPECT_EQ(slot, a);
        }
    }
    EXPECT_EQ(OpenArchiveByName(-1, path.c_str()), -1);  // all 512 referenced
}

TEST(ArchiveWildcard, Matching) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"A.PNG", "*.PNG", true},   {"A.B.PNG", "*.PNG", false}, {"A", "A*", false},
        {"ANY", "*", true},         {"", "*", true},             {"AB", "A?", true},
        {"A", "A?", false},         {"ABC", "A*C", true},        {"ABC", "ABC", true},
        {"ABCD", "ABC", false},     {"AB", "**B", true},         {"\x83\x41Z", "\x83\x41?", true},
        {"\x83\x42Z", "\x83\x41?", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchWildcard(c.name, c.pattern) == 0, c.match) << c.name << " ~ " << c.pattern;
}

TEST(ArchiveSearch, ReportsPseudoEntriesThenEveryMatchingEntry) {
    ArchiveScratch s;
    MakeTree(s, "tree");
    std::string path = Pack(s, "tree", "T.DXA");
    ArchiveContext c;
    ASSERT_EQ(OpenArchiveFile(&c, path.c_str(), "kelavir591"), 0);
    auto names = [&](const char* pattern) {
        std::vector<std::string> out;
        FileInfo info;
        ArchiveSearch* search = FindFirstInArchive(&c, pattern, &info);
        if (!search) return out;
        do out.push_back(info.name);
        while (FindNextInArchive(search, &info) == 0);
        FindCloseInArchive(search);
        return out;
    };
    EXPECT_EQ(names("*"), (std::vector<std::string>{".", "A.PNG", "b.png", "sub"}));
    EXPECT_EQ(names("sub/*"), (std::vector<std::string>{".", "..", "B.PNG", "deep"}));
    EXPECT_EQ(names("sub/a*"), std::vector<std::string>{});  // B.PNG, the last entry, is tested too
    EXPECT_EQ(names("*.png"), (std::vector<std::string>{"A.PNG", "b.png"}));
    EXPECT_EQ(names("missing/*"), std::vector<std::string>{});
    CloseArchive(&c);
}

// Reads a whole file of an archive in pieces; the bytes the reader hands out, at most `cap`.
uint64_t BytesRead(ArchiveFileStream& stream, uint64_t cap) {
    std::vector<char> piece(4096);
    uint64_t total = 0;
    while (total <= cap) {
        const size_t n = ReadFileInArchive(&stream, piece.data(), piece.size());
        if (n == 0) break;
        total += n;
    }
    return total;
}

// Damaged archives. The tables lie at the end, so every truncation is refused at once. A flipped byte
// may leave an archive that opens; then every file it lets open reads in full, its size lying within
// the archive, and a folder search walks no more entries than the file table holds (the sanitizer build
// also turns any stray access into a failure).
TEST(ArchiveReader, DamagedArchivesAreRefusedOrReadWithinBounds) {
    ArchiveScratch s;
    MakeTree(s, "tree");
    std::vector<uint8_t> good = s.Read(fs::path(Pack(s, "tree", "G.DXA")).filename().string());
    ArchiveKey key = BuildArchiveKey("kelavir591");
    const char* const kFiles[] = {"A.PNG", "b.png", "sub/deep/c.txt", "sub/B.PNG"};
    // -1 when the archive is refused, else how many of the four files open in it.
    auto tryArchive = [&](const std::vector<uint8_t>& bytes, const std::string& what) {
        s.Write("D.DXA", bytes);
        ArchiveContext c;
        if (OpenArchiveFile(&c, (s.root / "D.DXA").c_str(), "kelavir591") != 0) return -1;
        int opened = 0;
        for (const char* name : kFiles) {
            ArchiveFileStream stream;
            if (OpenFileInArchive(&stream, &c, name, 0) != 0) continue;
            ++opened;
            EXPECT_EQ(BytesRead(stream, stream.size), stream.size) << what << ", " << name;
            if (!stream.packed) {
                EXPECT_LE(stream.dataPosition + stream.size, bytes.size()) << what << ", " << name;
            }
            CloseFileInArchive(&stream);
        }
        FileInfo info;
        const size_t entries = c.fileTableSize / 40;  // entries are 40 or 44 bytes
        if (ArchiveSearch* search = FindFirstInArchive(&c, "sub/*", &info)) {
            size_t found = 1;
            while (found <= entries + 2 && FindNextInArchive(search, &info) == 0) ++found;
            EXPECT_LE(found, entries + 2) << what;  // "." and ".." besides the entries
            FindCloseInArchive(search);
        }
        CloseArchive(&c);
        return opened;
    };
    ASSERT_EQ(tryArchive(good, "the whole archive"), 4);
    for (size_t length = 0; length < good.size(); length += 7) {
        EXPECT_EQ(tryArchive(std::vector<uint8_t>(good.begin(), good.begin() + length),
                             "cut to " + std::to_string(length)),
                  -1);
    }
    int refused = 0;
    int opened = 0;
    for (size_t i = 0; i < good.size(); ++i) {
        for (uint8_t value : {0x00, 0xFF}) {
            std::vector<uint8_t> bad = good;
            // Damage the plain byte, then scramble it again, so the header still checks out.
            uint8_t plain = bad[i] ^ key.bytes[i % 12];
            if (plain == value) continue;
            bad[i] = value ^ key.bytes[i % 12];
            if (tryArchive(bad, "byte " + std::to_string(i) + " set to " + std::to_string(value)) < 0)
                ++refused;
            else
                ++opened;
        }
    }
    // The sweep meets both: damage the header refuses, damage the data leaves to be read.
    EXPECT_GT(refused, 0);
    EXPECT_GT(opened, 0);
}

}  // namespace
