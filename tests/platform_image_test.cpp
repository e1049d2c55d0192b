/*
 * Checks PNG decoding and the graph handles built on it, from plain pixel values up to decoding
 * ahead of need and sharing pictures between loads. Files come from a fixture folder or are
 * written to the scratch folder, go in through one of the load calls and are read back through
 * GetGraphPixels or off the screen. The expected pixels are known values, another graph's pixels,
 * or what the decoder gives when called directly. Many of the later tests rest on
 * GetDecodedImageCount: they take a reading first and compare later ones with it, so an extra load
 * or use placed in between can change what they prove. Removing or rewriting a file between two
 * calls shows which bytes a handle was made from.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/image_codec.h"
#include "platform/platform.h"
#include "support/fixture_files.h"
#include "support/platform_harness.h"
#include "support/scratch_dir.h"

namespace {

// Ends in a slash because file names are appended to it directly.
const std::string kSuite = std::string(TESTDATA_DIR) + "/pngsuite/";

// Gives bare file names, which callers join to kSuite and also inspect by their first letter.
std::vector<std::string> SuiteFiles() {
    return testsupport::FixtureNames(kSuite, ".png");
}

std::string WriteTemp(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::string path = ProcessScratchDir() + "/" + name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before its path is handed on. Writing to a name already in use replaces the
    // old contents.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Builds the pixel a graph should hold for a straight colour: each channel is scaled by alpha and
// packed as ARGB.
uint32_t Premultiplied(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    auto pm = [a](uint32_t c) {
        // Divides by 255 with rounding, using shifts only. For c = 31 and a = 41 the product is
        // 1271, x is 1399, and (1399 + 5) >> 8 gives 5, the nearest whole number to 4.98. At a =
        // 255 a channel comes back unchanged.
        uint32_t x = c * a + 128;
        return (x + (x >> 8)) >> 8;
    };
    return (a << 24) | (pm(r) << 16) | (pm(g) << 8) | pm(b);
}

// Reads one pixel of a graph without a bounds check, so x and y must lie inside it. A graph
// without pixels reads as 0, the same value as a fully clear pixel, which is why tests check the
// handle as well.
uint32_t PixelOf(int graph, int x, int y) {
    int w = 0, h = 0, pitch = 0;
    const uint32_t* p = GetGraphPixels(graph, &w, &h, &pitch);
    // The pitch counts pixels, not bytes, and may be wider than the graph, as it is for a window
    // cut from a larger sheet.
    return p ? p[static_cast<size_t>(y) * pitch + x] : 0;
}

TEST(PlatformImage, EverySuiteImageLoadsAtItsSize) {
    HeadlessLibrary lib;
    std::vector<std::string> files = SuiteFiles();
    // Guards against a missing or empty fixture folder, with which the loop below would pass
    // without checking anything.
    ASSERT_GE(files.size(), 60u);
    for (const std::string& name : files) {
        int g = LoadImageGraph((kSuite + name).c_str(), 0);
        ASSERT_GT(g, 0) << name;
        int w = 0, h = 0;
        EXPECT_EQ(QueryGraphSize(g, &w, &h), 0) << name;
        // Other tests in this file loop over 32 by 32 pixels without asking for the size, so a
        // fixture of another size would break them too.
        EXPECT_EQ(w, 32) << name;
        EXPECT_EQ(h, 32) << name;
        ReleaseGraph(g, 0);
    }
}

// Values read from the files' raw rows, independently of our decoder.
TEST(PlatformImage, KnownPixels) {
    HeadlessLibrary lib;
    struct Case {
        const char* file;
        int x, y;
        uint32_t a, r, g, b;
    } cases[] = {
        {"basn2c08.png", 0, 0, 255, 255, 255, 255},  {"basn2c08.png", 31, 0, 255, 255, 255, 224},
        {"basn2c08.png", 5, 17, 255, 218, 255, 255}, {"basn2c08.png", 31, 31, 255, 0, 0, 0},
        {"basn6a08.png", 0, 0, 0, 255, 0, 8},        {"basn6a08.png", 31, 0, 255, 255, 0, 8},
        {"basn6a08.png", 5, 17, 41, 4, 255, 31},     {"basn6a08.png", 31, 31, 255, 0, 32, 255},
        {"basn0g08.png", 31, 0, 255, 31, 31, 31},    {"basn0g08.png", 5, 17, 255, 39, 39, 39},
    };
    // The table holds straight colours as stored in the files, while graphs hold premultiplied
    // ones. The entry with alpha 0 and red 255 is therefore expected as 0, and the one with alpha
    // 41 and colour (4, 255, 31) as 0x29012905.
    for (const Case& c : cases) {
        int g = LoadImageGraph((kSuite + c.file).c_str(), 0);
        ASSERT_GT(g, 0) << c.file;
        EXPECT_EQ(PixelOf(g, c.x, c.y), Premultiplied(c.a, c.r, c.g, c.b))
            << c.file << " " << c.x << "," << c.y;
    }
}

TEST(PlatformImage, InterlacedImagesMatchTheirPlainTwins) {
    HeadlessLibrary lib;
    for (const std::string& name : SuiteFiles()) {
        // An interlaced file carries the name of its plain twin with an i in front, so
        // ibasn3p02.png is compared with basn3p02.png.
        if (name[0] != 'i') continue;
        int a = LoadImageGraph((kSuite + name).c_str(), 0);
        int b = LoadImageGraph((kSuite + name.substr(1)).c_str(), 0);
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0) << name.substr(1);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(PixelOf(a, x, y), PixelOf(b, x, y)) << name << " " << x << "," << y;
    }
}

TEST(PlatformImage, TransparentColourChunkGivesClearPixels) {
    HeadlessLibrary lib;
    for (const char* name : {"ftbrn2c08.png", "ftbbn3p08.png", "ftbwn0g16.png"}) {
        int g = LoadImageGraph((kSuite + name).c_str(), 0);
        ASSERT_GT(g, 0);
        int clear = 0, solid = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                uint32_t a = PixelOf(g, x, y) >> 24;
                // Only the two ends of the alpha range are counted; a pixel in between would add
                // to neither sum.
                clear += a == 0;
                solid += a == 255;
            }
        EXPECT_GT(clear, 0) << name;
        EXPECT_GT(solid, 0) << name;
    }
}

TEST(PlatformImage, DamagedFilesFailWithoutCrashing) {
    HeadlessLibrary lib;
    std::vector<unsigned char> good = testsupport::ReadFixture(kSuite + "basn2c08.png");
    // The cuts below take fixed numbers of bytes off either end, which needs a file long enough to
    // hold them.
    ASSERT_GT(good.size(), 100u);
    std::vector<std::pair<std::string, std::vector<unsigned char>>> bad;
    bad.push_back({"empty", {}});
    bad.push_back({"signature", std::vector<unsigned char>(good.begin(), good.begin() + 8)});
    // 33 bytes are the 8 of the signature and the 25 of the header chunk: length 4, type 4, data
    // 13 and checksum 4. The file stops just before the next chunk.
    bad.push_back({"header", std::vector<unsigned char>(good.begin(), good.begin() + 33)});
    bad.push_back({"half", std::vector<unsigned char>(good.begin(), good.begin() + good.size() / 2)});
    // The closing chunk has no data and so takes 12 bytes: length, type and checksum. All the
    // image data is still there, yet the file must be refused.
    bad.push_back({"no_end", std::vector<unsigned char>(good.begin(), good.end() - 12)});
    std::vector<unsigned char> flipped = good;
    flipped[good.size() / 2] ^= 0x5A;  // inside the image data: its checksum no longer matches
    bad.push_back({"flipped", flipped});
    std::vector<unsigned char> huge = good;
    // A well-formed header claiming 100000 x 100000 pixels: refused before any allocation.
    huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x86, huge[19] = 0xA0;
    // Bytes 16 to 19 hold the width and 20 to 23 the height, most significant byte first;
    // 0x000186A0 is 100000.
    huge[20] = 0x00, huge[21] = 0x01, huge[22] = 0x86, huge[23] = 0xA0;
    // A chunk's checksum covers its type and data, here 4 + 13 = 17 bytes from offset 12, and is
    // stored big-endian at offset 29. Without the new checksum the file would be refused as
    // corrupt and the size check would go untested.
    uLong crc = crc32(0L, huge.data() + 12, 17);
    for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    bad.push_back({"huge", huge});
    bad.push_back({"text", std::vector<unsigned char>{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g', '!'}});
    for (const auto& [name, bytes] : bad) {
        std::string path = WriteTemp("damaged_" + name + ".png", bytes);
        EXPECT_EQ(LoadImageGraph(path.c_str(), 0), -1) << name;
        // Left unset on purpose of the check below: the -1 in the first cell has to be written by
        // the failing call itself.
        int cells[4];
        EXPECT_EQ(LoadImageGraphGrid(path.c_str(), 4, 2, 2, 8, 8, cells, 0), -1) << name;
        EXPECT_EQ(cells[0], -1) << name;
        std::remove(path.c_str());
    }
    EXPECT_EQ(LoadImageGraph("no/such/file.png", 0), -1);
    EXPECT_EQ(LoadImageGraph(nullptr, 0), -1);
}

TEST(PlatformImage, SubGraphsSharePixelsAndOutliveTheirSource) {
    HeadlessLibrary lib;
    int sheet = LoadImageGraph((kSuite + "basn2c08.png").c_str(), 0);
    ASSERT_GT(sheet, 0);
    // The window starts at (4, 16), so its pixel (1, 1) is the sheet's (5, 17), one of the values
    // listed in KnownPixels. The nested window starts at (1, 1) of this one and reaches the same
    // pixel at its own (0, 0).
    int sub = CreateSubGraph(4, 16, 8, 8, sheet);
    ASSERT_GT(sub, 0);
    int w = 0, h = 0;
    QueryGraphSize(sub, &w, &h);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 8);
    EXPECT_EQ(PixelOf(sub, 1, 1), PixelOf(sheet, 5, 17));
    int nested = CreateSubGraph(1, 1, 2, 2, sub);
    EXPECT_EQ(PixelOf(nested, 0, 0), PixelOf(sheet, 5, 17));
    // Only the sheet's handle dies here. The pixels must live on as long as a graph cut from them
    // does, which the two draws below tell apart.
    ReleaseGraph(sheet, 0);
    EXPECT_EQ(DrawGraphAt(0, 0, sheet, 1), -1);
    EXPECT_EQ(DrawGraphAt(0, 0, sub, 0), 0);
    EXPECT_EQ(GetScreenPixel(1, 1), 0xFF000000u | (218u << 16) | (255u << 8) | 255u);
    // Rectangles that leave the source are refused.
    EXPECT_EQ(CreateSubGraph(4, 4, 8, 8, sub), -1);
    // The limit is the size of the graph being cut, not of the picture behind it. The 8 by 8
    // window at (4, 4) above would end at 12 in an 8 by 8 graph, though it would still fit the 32
    // by 32 sheet.
    EXPECT_EQ(CreateSubGraph(-1, 0, 2, 2, sub), -1);
    EXPECT_EQ(CreateSubGraph(0, 0, 0, 2, sub), -1);
    // The rectangle is a valid one; this fails because the sheet was released above.
    EXPECT_EQ(CreateSubGraph(0, 0, 2, 2, sheet), -1);
}

TEST(PlatformImage, GridCellsGoRowByRow) {
    HeadlessLibrary lib;
    int cells[6] = {};
    // Six cells in 3 columns and 2 rows of 10 by 16 use 30 by 32 pixels of the picture; the two
    // columns left over on the right are no error.
    ASSERT_EQ(LoadImageGraphGrid((kSuite + "basn2c08.png").c_str(), 6, 3, 2, 10, 16, cells, 0), 0);
    int whole = LoadImageGraph((kSuite + "basn2c08.png").c_str(), 0);
    for (int i = 0; i < 6; ++i) {
        int w = 0, h = 0;
        QueryGraphSize(cells[i], &w, &h);
        EXPECT_EQ(w, 10);
        EXPECT_EQ(h, 16);
        // The column is i % 3 and the row i / 3, so cell 4 starts at (10, 16) and its pixel (3, 5)
        // is the picture's (13, 21). The last check of this test asks for 4 columns, 40 pixels, of
        // a picture 32 wide.
        EXPECT_EQ(PixelOf(cells[i], 3, 5), PixelOf(whole, (i % 3) * 10 + 3, (i / 3) * 16 + 5)) << i;
    }
    // Cells that would run off the picture fail as a whole.
    EXPECT_EQ(LoadImageGraphGrid((kSuite + "basn2c08.png").c_str(), 4, 4, 1, 10, 16, cells, 0), -1);
}

TEST(PlatformImage, HandlesAreNeverZeroMinusOneOrReused) {
    // Kept outside the loop so that handles of the second round are also compared with those of
    // the first, across a restart of the library.
    std::vector<int> seen;
    for (int round = 0; round < 2; ++round) {
        HeadlessLibrary lib;
        for (int i = 0; i < 5; ++i) {
            int g = CreateBlankGraph(4, 4, 0);
            ASSERT_GT(g, 0);
            for (int s : seen) ASSERT_NE(s, g);
            seen.push_back(g);
            // Releases the first, third and fifth graph, so that later ones are created both after
            // a release and beside graphs still alive.
            if (i % 2 == 0) {
                EXPECT_EQ(ReleaseGraph(g, 0), 0);
            }
        }
        // Each round adds five handles, so this is the first of the current round, released before
        // the other four were made.
        int released = seen[seen.size() - 5];
        // Released handles stay dead however many graphs come after them.
        for (const int bad : {0, -1, released}) {
            int w = 0;
            EXPECT_EQ(ReleaseGraph(bad, 0), -1);
            EXPECT_EQ(DrawGraphAt(0, 0, bad, 1), -1);
            EXPECT_EQ(DrawGraphRotated(5, 5, 2.0, 1.0, bad, 1, 0), -1);
            EXPECT_EQ(DrawGraphWarped(0, 0, 9, 0, 9, 9, 0, 9, bad, 1), -1);
            EXPECT_EQ(DrawGraphStretched(0, 0, 9, 9, bad, 1), -1);
            EXPECT_EQ(DrawGraphMirrored(0, 0, bad, 1), -1);
            // The size is not looked at, so one variable serves for both results.
            EXPECT_EQ(QueryGraphSize(bad, &w, &w), -1);
            EXPECT_EQ(CreateSubGraph(0, 0, 1, 1, bad), -1);
            EXPECT_EQ(CopyScreenToGraph(0, 0, 4, 4, bad, 1), -1);
        }
    }
}

TEST(PlatformImage, CopyScreenFillsABlankGraph) {
    HeadlessLibrary lib;
    FillScreen(0x102030);
    DrawRectangle(10, 10, 12, 11, MakeColorCode(200, 100, 50), 1);
    int g = CreateBlankGraph(4, 3, 0);
    // The rectangle above covers x 10 and 11 on row 10 only, as its right and bottom edges are
    // left out. A copy from (9, 10) therefore has it at (1, 0) and (2, 0), with background on both
    // sides and below.
    ASSERT_EQ(CopyScreenToGraph(9, 10, 13, 13, g, 1), 0);
    EXPECT_EQ(PixelOf(g, 0, 0), 0xFF102030u);
    EXPECT_EQ(PixelOf(g, 1, 0), 0xFFC86432u);
    EXPECT_EQ(PixelOf(g, 2, 0), 0xFFC86432u);
    EXPECT_EQ(PixelOf(g, 3, 0), 0xFF102030u);
    EXPECT_EQ(PixelOf(g, 1, 1), 0xFF102030u);
}

TEST(PlatformImage, SavedScreenIsAReadablePng) {
    HeadlessLibrary lib;
    FillScreen(0x336699);
    std::string path = ProcessScratchDir() + "/screen.png";
    ASSERT_TRUE(SaveScreenPng(path.c_str()));
    int g = LoadImageGraph(path.c_str(), 0);
    int w = 0, h = 0;
    QueryGraphSize(g, &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    // The last pixel of the last row is checked, which a picture cut short would not have.
    EXPECT_EQ(PixelOf(g, 639, 479), 0xFF336699u);
    std::remove(path.c_str());
}

// ---- Pictures decoded on first use or ahead of need ----

std::vector<uint32_t> PixelsOf(int graph) {
    // Collects a graph's pixels row by row without the gaps the pitch leaves between rows, so
    // pixel (x, y) is at y * width + x and graphs of different pitch can be compared. A graph that
    // has no pixels gives an empty list. Asking for the pixels counts as a use and decodes a
    // picture still waiting.
    int w = 0, h = 0, pitch = 0;
    const uint32_t* p = GetGraphPixels(graph, &w, &h, &pitch);
    std::vector<uint32_t> out;
    for (int y = 0; p != nullptr && y < h; ++y) out.insert(out.end(), p + y * pitch, p + y * pitch + w);
    return out;
}

// Puts a fixture's bytes under a path the test may remove or overwrite, leaving the fixture alone.
std::string CopyToTemp(const std::string& name, const std::string& suiteFile) {
    return WriteTemp(name, testsupport::ReadFixture(kSuite + suiteFile));
}

// The file's pixels as the decoder gives them, without the library.
std::vector<uint32_t> DecodedDirectly(const std::string& path) {
    // Calls the decoder itself, which does not raise GetDecodedImageCount, so tests can use this
    // between two readings of the count.
    const std::vector<unsigned char> bytes = testsupport::ReadFixture(path);
    platform::Image image;
    if (!platform::DecodePng(bytes.data(), bytes.size(), image)) return {};
    return std::vector<uint32_t>(image.pixels.begin(), image.pixels.end());
}

TEST(PlatformImageAhead, OnUsePicturesDecodeOnceWhenFirstUsedAndMatchPlainLoads) {
    HeadlessLibrary lib;
    for (const char* name : {"basn2c08.png", "basn6a08.png", "ibasn3p02.png", "ftbbn3p08.png"}) {
        const int64_t before = GetDecodedImageCount();
        const int later = LoadImageGraphOnUse((kSuite + name).c_str());
        ASSERT_GT(later, 0) << name;
        EXPECT_EQ(GetDecodedImageCount(), before) << name;  // read, not decoded
        EXPECT_EQ(PixelsOf(later), DecodedDirectly(kSuite + name)) << name;
        EXPECT_EQ(GetDecodedImageCount(), before + 1) << name;
        // A plain load of the same file shares that decoding.
        const int now = LoadImageGraph((kSuite + name).c_str(), 0);
        EXPECT_EQ(PixelsOf(now), PixelsOf(later)) << name;
        EXPECT_EQ(GetDecodedImageCount(), before + 1) << name;
        EXPECT_EQ(DrawGraphAt(0, 0, later, 1), 0);
        EXPECT_EQ(GetDecodedImageCount(), before + 1) << name;  // once only
    }
}

TEST(PlatformImageAhead, OnUseShowsTheFileAsItWasWhenLoaded) {
    HeadlessLibrary lib;
    const std::string path = CopyToTemp("on_use.png", "basn2c08.png");
    const int g = LoadImageGraphOnUse(path.c_str());
    ASSERT_GT(g, 0);
    // The file is gone before the first use, so the pixels can only come from bytes read when the
    // handle was made.
    std::remove(path.c_str());
    EXPECT_EQ(PixelOf(g, 5, 17), Premultiplied(255, 218, 255, 255));
}

TEST(PlatformImageAhead, OnUseFailuresNeverGiveAWorkingOrReusedHandle) {
    HeadlessLibrary lib;
    EXPECT_EQ(LoadImageGraphOnUse("no/such/file.png"), -1);
    EXPECT_EQ(LoadImageGraphOnUse(nullptr), -1);
    // A file that opens but does not decode: its handle draws nothing and stays dead.
    const std::string text = WriteTemp("on_use_text.png", {'n', 'o', 't', ' ', 'p', 'n', 'g'});
    const int damaged = LoadImageGraphOnUse(text.c_str());
    // The handle is valid at first because nothing has looked at the contents yet. The first use
    // finds the damage and kills the handle, so even the release further down gets -1.
    ASSERT_GT(damaged, 0);
    int w = 0;
    EXPECT_EQ(DrawGraphAt(0, 0, damaged, 1), -1);
    EXPECT_EQ(QueryGraphSize(damaged, &w, &w), -1);
    EXPECT_EQ(ReleaseGraph(damaged, 0), -1);
    // Released before it was ever drawn: gone without being decoded.
    const int waiting = LoadImageGraphOnUse((kSuite + "basn2c08.png").c_str());
    // Read after the load, so that the count shows that neither the release nor the refused draw
    // decodes anything.
    const int64_t before = GetDecodedImageCount();
    EXPECT_EQ(ReleaseGraph(waiting, 0), 0);
    EXPECT_EQ(DrawGraphAt(0, 0, waiting, 1), -1);
    EXPECT_EQ(GetDecodedImageCount(), before);
    const int next = LoadImageGraphOnUse((kSuite + "basn2c08.png").c_str());
    EXPECT_GT(next, 0);
    EXPECT_NE(next, damaged);
    EXPECT_NE(next, waiting);
    std::remove(text.c_str());
}

TEST(PlatformImageAhead, DecodeAheadWorksThroughTheQueueInOrder) {
    HeadlessLibrary lib;
    int g[3];
    const char* names[3] = {"basn6a08.png", "basn2c08.png", "basn0g08.png"};
    for (int i = 0; i < 3; ++i) {
        g[i] = LoadImageGraphOnUse((kSuite + names[i]).c_str());
        EXPECT_EQ(DecodeGraphAhead(g[i]), 0);
        EXPECT_EQ(DecodeGraphAhead(g[i]), 0);  // asked twice, queued once
    }
    EXPECT_EQ(DecodeGraphAhead(-1), -1);
    const int64_t before = GetDecodedImageCount();
    // DecodeAhead returns how many jobs are still waiting. Three pictures were asked for twice
    // each; one is done and 2 remain, where double entries would have left more.
    EXPECT_EQ(DecodeAhead(0), 2);  // no spare time: still one picture, the first asked for
    EXPECT_EQ(GetDecodedImageCount(), before + 1);
    int w = 0, h = 0;
    EXPECT_EQ(QueryGraphSize(g[0], &w, &h), 0);  // decoded ahead, whole
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 32);
    EXPECT_EQ(PixelsOf(g[0]), DecodedDirectly(kSuite + names[0]));
    EXPECT_EQ(GetDecodedImageCount(), before + 1);
    // With time without practical limit the queue is emptied in one call.
    EXPECT_EQ(DecodeAhead(INT_MAX), 0);
    EXPECT_EQ(GetDecodedImageCount(), before + 3);
    for (int h : g) EXPECT_EQ(DrawGraphAt(0, 0, h, 1), 0);
    EXPECT_EQ(GetDecodedImageCount(), before + 3);
    EXPECT_EQ(DecodeGraphAhead(g[0]), 0);  // decoded already: nothing queued
    EXPECT_EQ(DecodeAhead(INT_MAX), 0);
    EXPECT_EQ(GetDecodedImageCount(), before + 3);
    // Two loads of the same bytes waiting at once: the first decoding serves both.
    const int a = LoadImageGraphAhead((kSuite + "basn3p08.png").c_str());
    const int b = LoadImageGraphAhead((kSuite + "basn3p08.png").c_str());
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(DecodeAhead(INT_MAX), 0);
    EXPECT_EQ(GetDecodedImageCount(), before + 4);
    EXPECT_EQ(PixelsOf(a), PixelsOf(b));
}

TEST(PlatformImageAhead, PrefetchedPicturesAreTakenOnceByTheNextLoad) {
    HeadlessLibrary lib;
    const std::string path = CopyToTemp("prefetch.png", "basn2c08.png");
    const std::vector<uint32_t> expected = DecodedDirectly(path);
    EXPECT_EQ(PrefetchImage(path.c_str()), 0);
    EXPECT_EQ(PrefetchImage(path.c_str()), 0);  // one job per path
    const int64_t before = GetDecodedImageCount();
    EXPECT_EQ(DecodeAhead(INT_MAX), 0);
    EXPECT_EQ(GetDecodedImageCount(), before + 1);
    // With the file removed, the load below can succeed only from the prefetched picture.
    std::remove(path.c_str());
    const int taken = LoadImageGraph(path.c_str(), 0);
    ASSERT_GT(taken, 0);
    EXPECT_EQ(PixelsOf(taken), expected);
    EXPECT_EQ(GetDecodedImageCount(), before + 1);
    EXPECT_EQ(LoadImageGraph(path.c_str(), 0), -1);  // taken: the next load reads the (missing) file

    // A grid takes a prefetched sheet too; a load before the prefetch ran cancels it.
    const std::string sheet = CopyToTemp("prefetch_sheet.png", "basn2c08.png");
    PrefetchImage(sheet.c_str());
    DecodeAhead(INT_MAX);
    int cells[4] = {};
    ASSERT_EQ(LoadImageGraphGrid(sheet.c_str(), 4, 2, 2, 16, 16, cells, 0), 0);
    // Cell 3 is the second column of the second row, so its corner is the sheet's (16, 16), at
    // index 16 * 32 + 16 = 528.
    EXPECT_EQ(PixelOf(cells[3], 0, 0), expected[16 * 32 + 16]);
    PrefetchImage(sheet.c_str());
    // Loads before the queue has run, so the waiting prefetch is dropped. Had it stayed, the next
    // DecodeAhead would have kept a picture for this path and the load after the removal would
    // have succeeded.
    EXPECT_GT(LoadImageGraph(sheet.c_str(), 0), 0);
    EXPECT_EQ(DecodeAhead(INT_MAX), 0);
    std::remove(sheet.c_str());
    EXPECT_EQ(LoadImageGraph(sheet.c_str(), 0), -1);  // nothing was left waiting for a load
}

// A large picture decoded ahead a step at a time: its first use finishes what was begun, once.
TEST(PlatformImageAhead, ALargePictureIsDecodedOverSeveralStepsAndItsUseFinishesIt) {
    HeadlessLibrary lib;
    const std::string path = ProcessScratchDir() + "/ahead_large.png";
    std::vector<uint32_t> pixels(640 * 480);
    // Neighbouring pixels get different values, so rows put in the wrong place would show, and so
    // does the file written again below one pixel further on.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u);
    ASSERT_TRUE(platform::WritePng(path.c_str(), pixels.data(), 640, 480, 640));
    const int g = LoadImageGraphAhead(path.c_str());
    ASSERT_GT(g, 0);
    const int64_t before = GetDecodedImageCount();
    EXPECT_EQ(DecodeAhead(0), 1);  // one step: some rows, not the whole picture
    // A decoding is counted when it begins, not when it ends, so finishing it in PixelsOf leaves
    // the count alone.
    EXPECT_EQ(GetDecodedImageCount(), before + 1);
    EXPECT_EQ(PixelsOf(g), DecodedDirectly(path));
    EXPECT_EQ(GetDecodedImageCount(), before + 1);
    EXPECT_EQ(DecodeAhead(INT_MAX), 0);  // nothing left to do
    // Begun ahead and then taken by a plain load of its path: finished, not begun again.
    PrefetchImage(path.c_str());
    std::remove(path.c_str());
    // Different bytes are needed here, as the earlier picture's decoding would otherwise serve
    // them and nothing new would begin. They are written after the prefetch was asked for and
    // still are what the load shows: the prefetch reads the file when its step runs. 479 rows
    // starting at the second pixel stay inside the buffer.
    ASSERT_TRUE(platform::WritePng(path.c_str(), pixels.data() + 1, 640, 479, 640));  // other bytes
    EXPECT_EQ(DecodeAhead(0), 1);
    const int taken = LoadImageGraph(path.c_str(), 0);
    EXPECT_EQ(GetDecodedImageCount(), before + 2);
    EXPECT_EQ(PixelsOf(taken), DecodedDirectly(path));
    std::remove(path.c_str());
}

// Memory for later decodings is prepared a slice a step, behind the pictures already waiting.
TEST(PlatformImageAhead, MemoryIsPreparedASliceAStepInTurn) {
    HeadlessLibrary lib;
    const int waiting = LoadImageGraphAhead((kSuite + "basn6a08.png").c_str());
    // Asks for 4 MiB. The request waits in the same queue as the pictures and counts as one job
    // until its last slice is done.
    EXPECT_EQ(PrepareDecodingMemory(4 << 20), 0);
    EXPECT_EQ(DecodeAhead(0), 1);  // the picture first
    EXPECT_EQ(DecodeAhead(0), 1);  // then a slice of the memory: more to do
    EXPECT_EQ(DecodeAhead(INT_MAX), 0);
    EXPECT_EQ(PixelsOf(waiting), DecodedDirectly(kSuite + "basn6a08.png"));
    for (const int64_t bad : {int64_t{0}, int64_t{-1}, int64_t{32} << 20})
        EXPECT_EQ(PrepareDecodingMemory(bad), -1);
    // The refused sizes, nothing, a negative one and 32 MiB, left no job behind.
    EXPECT_EQ(DecodeAhead(0), 0);
}

// Decoded a few rows at a time, every picture comes out as decoded in one go; a damaged one fails in
// whichever step meets the damage.
TEST(PlatformImageDecoder, StepsGiveWhatOneDecodingGives) {
    for (const std::string& name : SuiteFiles()) {
        const std::vector<unsigned char> bytes = testsupport::ReadFixture(kSuite + name);
        platform::Image whole;
        const bool decodes = platform::DecodePng(bytes.data(), bytes.size(), whole);
        platform::PngDecoder decoder(bytes.data(), bytes.size());
        // Counts the steps after which there was more to do; the one that ends the decoding
        // returns false and is not included.
        int steps = 0;
        while (decoder.Step(3)) ++steps;
        platform::Image stepped;
        // Both ways must agree on whether the file decodes at all before their results can be
        // compared.
        ASSERT_EQ(decoder.Take(stepped), decodes) << name;
        if (!decodes) continue;
        EXPECT_GT(steps, 1) << name;
        EXPECT_EQ(stepped.width, whole.width) << name;
        EXPECT_EQ(stepped.height, whole.height) << name;
        EXPECT_EQ(stepped.opaque, whole.opaque) << name;
        EXPECT_TRUE(stepped.pixels == whole.pixels) << name;
    }
    std::vector<unsigned char> damaged = testsupport::ReadFixture(kSuite + "basn2c08.png");
    damaged[damaged.size() / 2] ^= 0x5A;
    platform::PngDecoder decoder(damaged.data(), damaged.size());
    // Step returns false on damage as well as at the end, so the loop stops either way, and Failed
    // tells the two apart.
    while (decoder.Step(1)) {
    }
    EXPECT_TRUE(decoder.Failed());
    platform::Image out;
    EXPECT_FALSE(decoder.Take(out));
}

// ---- Decodings shared by loads of the same bytes ----

TEST(PlatformImageStore, LoadsOfTheSameBytesShareOneDecodingWithHandlesOfTheirOwn) {
    HeadlessLibrary lib;
    // The same bytes under two names (a replacement folder holding a copy, say) and other bytes.
    const std::string a = CopyToTemp("store_a.png", "basn6a08.png");
    const std::string b = CopyToTemp("store_b.png", "basn6a08.png");
    const std::string other = CopyToTemp("store_other.png", "basn6a16.png");
    const int64_t before = GetDecodedImageCount();
    const int first = LoadImageGraph(a.c_str(), 0);
    const int second = LoadImageGraph(b.c_str(), 0);
    int cells[4] = {};
    ASSERT_EQ(LoadImageGraphGrid(a.c_str(), 4, 2, 2, 16, 16, cells, 0), 0);
    const int onUse = LoadImageGraphOnUse(b.c_str());
    EXPECT_EQ(GetDecodedImageCount(), before + 1);
    // Equal addresses, not just equal pixels: both handles look at the same memory. The sizes are
    // not wanted, so null is passed for them.
    EXPECT_EQ(GetGraphPixels(first, nullptr, nullptr, nullptr),
              GetGraphPixels(onUse, nullptr, nullptr, nullptr));
    const int different = LoadImageGraph(other.c_str(), 0);
    EXPECT_EQ(GetDecodedImageCount(), before + 2);
    EXPECT_NE(PixelsOf(different), PixelsOf(first));
    // Sharing pixels must not mean sharing handles, or releasing one load would take the others
    // with it. All eight are compared pairwise.
    std::vector<int> handles = {first, second, onUse, different};
    handles.insert(handles.end(), std::begin(cells), std::end(cells));
    for (size_t i = 0; i < handles.size(); ++i) {
        EXPECT_GT(handles[i], 0);
        for (size_t j = 0; j < i; ++j) EXPECT_NE(handles[i], handles[j]);
    }
    // Releasing one handle leaves the others whole.
    const std::vector<uint32_t> pixels = PixelsOf(first);
    EXPECT_EQ(ReleaseGraph(first, 0), 0);
    EXPECT_EQ(DrawGraphAt(0, 0, first, 1), -1);
    EXPECT_EQ(PixelsOf(second), pixels);
    EXPECT_EQ(PixelsOf(onUse), pixels);
    EXPECT_EQ(PixelOf(cells[3], 0, 0), pixels[16 * 32 + 16]);
    // Released to the last handle, the decoding is kept for the next load.
    for (int h : {second, onUse, cells[0], cells[1], cells[2], cells[3]}) EXPECT_EQ(ReleaseGraph(h, 0), 0);
    // No handle uses this picture any longer, yet the count stays at two: one decoding for each of
    // the two different contents.
    const int again = LoadImageGraph(a.c_str(), 0);
    EXPECT_EQ(PixelsOf(again), pixels);
    EXPECT_EQ(GetDecodedImageCount(), before + 2);
    for (const std::string& p : {a, b, other}) std::remove(p.c_str());
}

TEST(PlatformImageStore, ChangedBytesUnderTheSameNameAreDecodedAfresh) {
    HeadlessLibrary lib;
    const std::string path = CopyToTemp("store_changed.png", "basn6a08.png");
    const int old = LoadImageGraph(path.c_str(), 0);
    // Overwrites the file while a handle to its old contents is alive. The path alone must not
    // decide what is shared: the new load gets the new picture and the old handle keeps its own.
    CopyToTemp("store_changed.png", "basn6a16.png");
    const int64_t before = GetDecodedImageCount();
    const int fresh = LoadImageGraph(path.c_str(), 0);
    EXPECT_EQ(GetDecodedImageCount(), before + 1);
    EXPECT_EQ(PixelsOf(fresh), DecodedDirectly(kSuite + "basn6a16.png"));
    EXPECT_EQ(PixelsOf(old), DecodedDirectly(kSuite + "basn6a08.png"));
    std::remove(path.c_str());
}

TEST(PlatformImageStore, CopyingTheScreenIntoAHandleLeavesOtherLoadsOfItsFileAlone) {
    HeadlessLibrary lib;
    const std::string path = kSuite + "basn2c08.png";
    const int shown = LoadImageGraph(path.c_str(), 0);
    const int target = LoadImageGraph(path.c_str(), 0);
    // Cut before the copy, while the target still shares its pixels with the other load, so it has
    // to follow the target to its new ones.
    const int cut = CreateSubGraph(0, 0, 8, 8, target);
    const std::vector<uint32_t> file = PixelsOf(shown);
    FillScreen(0x102030);
    // Both loads share one decoding, so the target needs pixels of its own before it is written
    // to; otherwise the copy would show in every load of the file.
    ASSERT_EQ(CopyScreenToGraph(0, 0, 32, 32, target, 1), 0);
    EXPECT_EQ(PixelOf(target, 5, 5), 0xFF102030u);
    EXPECT_EQ(PixelOf(cut, 5, 5), 0xFF102030u);  // a handle cut from it looks at the copy
    EXPECT_EQ(PixelsOf(shown), file);
    // Drawn, too: the other load shows the file, the written one the screen.
    FillScreen(0x000000);
    DrawGraphAt(0, 0, shown, 0);
    DrawGraphAt(40, 0, target, 0);
    // Screen (5, 17) shows the untouched load's pixel at index 17 * 32 + 5. The written one is
    // drawn 40 further right, so screen x 45 is its column 5.
    EXPECT_EQ(GetScreenPixel(5, 17), file[17 * 32 + 5]);
    EXPECT_EQ(GetScreenPixel(45, 5), 0xFF102030u);
    // A later load of the file shows the file.
    EXPECT_EQ(PixelsOf(LoadImageGraph(path.c_str(), 0)), file);

    // Made writable before it is decoded: decoded ahead into pixels of its own, which a copy of the
    // screen then fills without touching the other loads.
    const int ahead = LoadImageGraphAhead(path.c_str());
    EXPECT_EQ(MakeGraphWritable(ahead), 0);
    EXPECT_EQ(DecodeAhead(INT_MAX), 0);
    EXPECT_EQ(PixelsOf(ahead), file);
    // The file's decoding is in use by another handle, yet this graph must have memory of its own,
    // as it was made writable before being decoded.
    EXPECT_NE(GetGraphPixels(ahead, nullptr, nullptr, nullptr),
              GetGraphPixels(shown, nullptr, nullptr, nullptr));
    FillScreen(0x405060);
    ASSERT_EQ(CopyScreenToGraph(0, 0, 32, 32, ahead, 1), 0);
    EXPECT_EQ(PixelOf(ahead, 5, 5), 0xFF405060u);
    EXPECT_EQ(PixelsOf(shown), file);
    EXPECT_EQ(MakeGraphWritable(-1), -1);
}

TEST(PlatformImageStore, WhatNoHandleUsesStaysOnlyWithinTheBound) {
    HeadlessLibrary lib;
    // Room for about one of the two pictures (32 x 32 pixels of 4 bytes, and the file).
    SetKeptDecodedBytes(6000);
    const std::string first = kSuite + "basn6a08.png", second = kSuite + "basn2c08.png";
    const int64_t before = GetDecodedImageCount();
    // A release that returns 0 also proves that the load inside gave a working handle.
    EXPECT_EQ(ReleaseGraph(LoadImageGraph(first.c_str(), 0), 0), 0);
    // One picture takes 32 * 32 * 4 = 4096 bytes besides its file, so two need at least 8192, over
    // the 6000 allowed. Releasing this one pushes out the first, which has been unused for longer.
    EXPECT_EQ(ReleaseGraph(LoadImageGraph(second.c_str(), 0), 0), 0);
    EXPECT_EQ(GetDecodedImageCount(), before + 2);
    // The second, released last, stayed; the first had to go.
    const int again = LoadImageGraph(second.c_str(), 0);
    EXPECT_EQ(GetDecodedImageCount(), before + 2);
    // Decoded a third time because it was let go above, which proves that the bound was applied.
    EXPECT_EQ(ReleaseGraph(LoadImageGraph(first.c_str(), 0), 0), 0);
    EXPECT_EQ(GetDecodedImageCount(), before + 3);
    // What a handle still uses is never let go, whatever the bound.
    SetKeptDecodedBytes(0);
    EXPECT_EQ(PixelsOf(again), DecodedDirectly(second));
    // Even with a bound of 0 this load shares the decoding, because the handle above still holds
    // it.
    const int more = LoadImageGraph(second.c_str(), 0);
    EXPECT_EQ(GetDecodedImageCount(), before + 3);
    EXPECT_EQ(ReleaseGraph(again, 0), 0);
    EXPECT_EQ(ReleaseGraph(more, 0), 0);
    // Both handles are gone and nothing may be kept, so this load has to decode again and brings
    // the count to four.
    EXPECT_EQ(ReleaseGraph(LoadImageGraph(second.c_str(), 0), 0), 0);
    EXPECT_EQ(GetDecodedImageCount(), before + 4);
}

}  // namespace
