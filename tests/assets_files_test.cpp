// Every picture and sound the engine loads exists in the game directory, decodes, and has the size
// and cell grid the screens cut it into.
#include <gtest/gtest.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../tools/assetgen/asset_table.h"
#include "dungeon/dungeon.h"
#include "party/chara.h"
#include "platform/image_codec.h"
#include "platform/sound_codec.h"
#include "support/picture_bounds.h"

namespace fs = std::filesystem;
using assetgen::ImageAsset;
using assetgen::SoundAsset;

namespace {

// Table paths are read as UTF-8, whatever the system's own narrow encoding is.
fs::path GamePath(const std::string& relative) {
    return fs::path(GAME_DATA_DIR) / fs::u8path(relative);
}

// Pixels are stored row by row, four bytes each in the order red, green, blue, alpha. Check ok
// first: after a failed read the buffer may already be sized though its content means nothing.
struct Decoded {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Decodes with libpng itself, so the files are judged apart from the engine's own decoder, which
// has a test of its own below.
Decoded DecodePng(const fs::path& path) {
    Decoded d;
    png_image image;
    // libpng's simplified reader wants the struct zeroed and its version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return d;
    // The format must be chosen between the two read calls: PNG_IMAGE_SIZE works out the buffer
    // from it and from the width and height that the first call filled in.
    image.format = PNG_FORMAT_RGBA;
    d.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, d.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return d;
    }
    d.ok = true;
    d.width = static_cast<int>(image.width);
    d.height = static_cast<int>(image.height);
    return d;
}

// Visible pixels inside one cell of a sheet.
int VisiblePixels(const Decoded& d, int x0, int y0, int w, int h) {
    // A cell that reaches past the picture counts as empty, which also keeps the index below
    // inside the buffer.
    if (!AreaOnPicture({x0, y0, x0 + w, y0 + h}, d.width, d.height)) return 0;
    int n = 0;
    // Alpha is the last of a pixel's four bytes: at width 80, x 9 and y 1 it is byte (1 * 80 + 9)
    // * 4 + 3 = 359. Pixels with an alpha of 16 or less count as clear.
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += d.rgba[(static_cast<size_t>(y) * d.width + x) * 4 + 3] > 16;
    return n;
}

// A file that can't be opened gives an empty vector, not an error, so callers rely on their size
// or decode checks to notice it.
std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Lowest byte first: 2C 01 00 00 gives 300. The top byte is widened to unsigned before the shift,
// since 0x80 or more shifted by 24 would not fit a signed int. The caller makes sure that four
// bytes exist from the given position.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

}  // namespace

TEST(AssetTable, PathsAreUniqueAndUnderTheGameFolders) {
    // One set serves pictures and sounds alike, so a path used by both tables is caught too.
    std::set<std::string> seen;
    // Exactly one known folder and then a file name: the name may hold no further slash, so
    // subfolders are refused.
    const std::regex folder("^(img|img2|wav|bgm|bgm2|bgm3)/[^/]+$");
    for (const ImageAsset& a : assetgen::ImageAssets()) {
        EXPECT_TRUE(seen.insert(a.path).second) << a.path;
        EXPECT_TRUE(std::regex_match(a.path, folder)) << a.path;
        EXPECT_EQ(a.path.substr(a.path.size() - 4), ".png") << a.path;
    }
    for (const SoundAsset& s : assetgen::SoundAssets()) {
        EXPECT_TRUE(seen.insert(s.path).second) << s.path;
        EXPECT_TRUE(std::regex_match(s.path, folder)) << s.path;
    }
}

TEST(AssetTable, PortraitPathsFollowTheRosterRule) {
    struct Case {
        int member;
        const char* kind;
        const char* path;
    };
    // The rows sit where the rule changes: members 31 and 33 carry a B after the name, and the
    // folder turns from img to img2 between 33 and 34.
    const Case cases[] = {
        {0, "LFace", "img/Chara_Arden_LFace.png"},    {30, "Stand", "img/Chara_Quill_Stand.png"},
        {31, "Stand", "img/Chara_ValkaB_Stand.png"},  {32, "SFace", "img/Chara_Pip_SFace.png"},
        {33, "LFace", "img/Chara_ThorneB_LFace.png"}, {34, "SFace", "img2/Chara_Ashe_SFace.png"},
        {39, "Stand", "img2/Chara_Morrow_Stand.png"},
    };
    std::set<std::string> table;
    for (const ImageAsset& a : assetgen::ImageAssets()) table.insert(a.path);
    for (const Case& c : cases) {
        EXPECT_EQ(assetgen::PortraitPath(c.member, c.kind), c.path);
        EXPECT_TRUE(table.count(c.path)) << c.path;
    }
    // All 40 members in three kinds make 120 paths, so a gap between the sampled rows above shows
    // up here.
    for (int k = 0; k < 40; ++k)
        for (const char* kind : {"LFace", "SFace", "Stand"})
            EXPECT_TRUE(table.count(assetgen::PortraitPath(k, kind)));
}

// The paths the engine builds at run time (portraits by member, floor music by floor) are rows too.
TEST(AssetTable, HoldsThePathsTheEngineBuilds) {
    std::set<std::string> table;
    for (const ImageAsset& a : assetgen::ImageAssets()) table.insert(a.path);
    for (const SoundAsset& s : assetgen::SoundAssets()) table.insert(s.path);
    // This asks the engine's PortraitDefaultPath, where the test before asked the generator's
    // PortraitPath: both must lead to rows of the same table.
    for (int k = 0; k < 40; ++k)
        for (PortraitKind kind : {kPortraitLargeFace, kPortraitSmallFace, kPortraitStand})
            EXPECT_TRUE(table.count(PortraitDefaultPath(k, kind))) << PortraitDefaultPath(k, kind);
    for (int floor = 1; floor <= 30; ++floor) {
        const char* track = CDungeon::FloorTrackPath(floor);
        // Stops here on null, because the lookup below builds a std::string from the pointer.
        ASSERT_NE(track, nullptr) << floor;
        EXPECT_TRUE(table.count(track)) << track;
    }
}

// Sizes and grids the screens depend on (the cut and the placement on screen).
TEST(AssetTable, SheetsHaveTheCellsTheScreensCut) {
    // Width and height are those of the whole sheet, across and down its number of cells: 80 by 12
    // with 10 across makes cells of 8 by 12.
    struct Case {
        const char* path;
        int width, height, across, down;
    };
    const Case cases[] = {
        {"img/System_SFigure.png", 80, 12, 10, 1},
        {"img/System_MFigure.png", 100, 15, 10, 1},
        {"img/Title_Moji.png", 165, 96, 1, 3},
        {"img/Dungeon_MapGrid.png", 96, 576, 1, 16},
        {"img/Dungeon_MiniGrid.png", 9, 144, 1, 16},
        {"img/Dungeon_CharaSymbol.png", 150, 200, 3, 4},
        {"img/Town_Tallowmere_Contents.png", 208, 140, 1, 5},
        {"img/Town_OstravelShrine_LevelUp.png", 360, 40, 9, 1},
        {"img/System_BlackScreen.png", 640, 480, 1, 1},
        {"img/System_WhiteScreen.png", 640, 480, 1, 1},
        {"img/System_GrayScreen.png", 640, 480, 1, 1},
    };
    // Kept in one local vector so that the iterator found and the end it is compared with belong
    // to the same container.
    std::vector<ImageAsset> all = assetgen::ImageAssets();
    for (const Case& c : cases) {
        auto it = std::find_if(all.begin(), all.end(), [&](const ImageAsset& a) { return a.path == c.path; });
        ASSERT_NE(it, all.end()) << c.path;
        EXPECT_EQ(it->width(), c.width) << c.path;
        EXPECT_EQ(it->height(), c.height) << c.path;
        EXPECT_EQ(it->across, c.across) << c.path;
        EXPECT_EQ(it->down, c.down) << c.path;
    }
}

// Goes through each picture cell by cell, since a sheet of the right size can still have a blank
// cell. One visible pixel is enough to pass.
TEST(AssetFiles, EveryPictureIsGeneratedWithItsSizeAndFilledCells) {
    for (const ImageAsset& a : assetgen::ImageAssets()) {
        SCOPED_TRACE(a.path);
        Decoded d = DecodePng(GamePath(a.path));
        ASSERT_TRUE(d.ok) << "missing or undecodable";
        EXPECT_EQ(d.width, a.width());
        EXPECT_EQ(d.height, a.height());
        // With the wrong size the grid no longer fits the picture, so the cell checks would only
        // repeat the fault. The loop moves on to the next picture.
        if (d.width != a.width() || d.height != a.height()) continue;
        for (int row = 0; row < a.down; ++row)
            for (int col = 0; col < a.across; ++col) {
                // The level-up word's sixth cell is the space between its two words.
                if (a.path == "img/Town_OstravelShrine_LevelUp.png" && col == 5) continue;
                // The cell's corner is its column and row times the cell size: in the level-up
                // sheet, 360 wide with 9 across, column 6 starts at x 240.
                EXPECT_GT(VisiblePixels(d, col * a.cellWidth, row * a.cellHeight, a.cellWidth, a.cellHeight),
                          0)
                    << "empty cell " << col << "," << row;
            }
    }
}

TEST(AssetFiles, FullScreenVeilsAreOpaqueAndTheirOwnShade) {
    const struct {
        const char* path;
        int grey;
    } cases[] = {{"img/System_BlackScreen.png", 0},
                 {"img/System_GrayScreen.png", 128},
                 {"img/System_WhiteScreen.png", 255}};
    for (const auto& c : cases) {
        Decoded d = DecodePng(GamePath(c.path));
        ASSERT_TRUE(d.ok) << c.path;
        // Steps one pixel at a time. The assertions end the test at the first bad pixel, where a
        // wrong veil could otherwise report 640 * 480 = 307200 failures.
        for (size_t i = 0; i < d.rgba.size(); i += 4) {
            ASSERT_EQ(d.rgba[i + 3], 255) << c.path;
            // The shade is read from the red byte, with one level of leeway.
            ASSERT_NEAR(d.rgba[i], c.grey, 1) << c.path;
        }
    }
}

TEST(AssetFiles, EverySoundIsGeneratedAndDecodes) {
    for (const SoundAsset& s : assetgen::SoundAssets()) {
        SCOPED_TRACE(s.path);
        fs::path path = GamePath(s.path);
        ASSERT_TRUE(fs::exists(path)) << "missing";
        // Music must be Ogg Vorbis and every other sound a plain WAV file, so each kind has its
        // own checks.
        if (s.music()) {
            OggVorbis_File vf;
            ASSERT_EQ(ov_fopen(path.c_str(), &vf), 0) << "not Ogg Vorbis";
            vorbis_info* info = ov_info(&vf, -1);
            ASSERT_NE(info, nullptr);
            EXPECT_GE(info->channels, 1);
            // The -1 asks for the length of the whole file, not of one logical stream in it.
            double seconds = ov_time_total(&vf, -1);
            EXPECT_GE(seconds, 2.0);  // a loop of a few bars, not a click
            EXPECT_LE(seconds, 30.0);
            // Also closes the file that ov_fopen opened.
            ov_clear(&vf);
        } else {
            std::vector<uint8_t> b = ReadAll(path);
            // The fixed offsets below need a full header: 12 bytes of RIFF, 24 of format chunk and
            // 8 of data chunk head make 44.
            ASSERT_GE(b.size(), 44u);
            EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
            EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
            EXPECT_EQ(b[20] | (b[21] << 8), 1);   // PCM
            EXPECT_EQ(b[34] | (b[35] << 8), 16);  // bits per sample
            // Found at byte 36 only when the format chunk has its basic 16 bytes and no other
            // chunk comes before the samples.
            EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
            uint32_t bytes = Le32(b, 40);
            EXPECT_GT(bytes, 0u);
            // The samples must run to the end of the file with nothing after them: 1000 bytes of
            // data make a file of 1044.
            EXPECT_EQ(bytes + 44, b.size());
        }
    }
}

// The engine's own decoders take every file: the sizes it sees are the table's, the sounds have samples.
TEST(AssetFiles, TheEngineDecodesEveryFile) {
    for (const ImageAsset& a : assetgen::ImageAssets()) {
        std::vector<uint8_t> bytes = ReadAll(GamePath(a.path));
        platform::Image image;
        ASSERT_TRUE(platform::DecodePng(bytes.data(), bytes.size(), image)) << a.path;
        EXPECT_EQ(image.width, a.width()) << a.path;
        EXPECT_EQ(image.height, a.height()) << a.path;
    }
    for (const SoundAsset& s : assetgen::SoundAssets()) {
        std::vector<uint8_t> bytes = ReadAll(GamePath(s.path));
        platform::SoundData sound;
        ASSERT_TRUE(platform::DecodeSound(bytes, false, sound)) << s.path;
        // A fiftieth of a second: at a rate of 44100 the sound needs more than 882 frames.
        EXPECT_GT(sound.frames, sound.rate / 50) << s.path;  // longer than a click
        int16_t peak = 0;
        for (int16_t v : sound.pcm) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(v)));
        // Samples reach 32767 at full scale, so a sound whose peak stays within 3000, about 9
        // percent, counts as silent.
        EXPECT_GT(peak, 3000) << s.path << " is silent";
    }
}

// Every complete asset path written anywhere in the game's sources (engine, events, skills, enemies)
// must be one the generator makes.
TEST(AssetFiles, EveryLiteralPathInTheSourcesIsInTheTable) {
    std::set<std::string> table;
    for (const ImageAsset& a : assetgen::ImageAssets()) table.insert(a.path);
    for (const SoundAsset& s : assetgen::SoundAssets()) table.insert(s.path);
    // Matches only a whole quoted literal, from folder to extension. The first group is the path
    // without its quotes.
    const std::regex literal("\"((img|img2|wav|bgm|bgm2|bgm3)/[^\"<>]+\\.(png|wav|ogg|OGG))\"");
    const std::regex number("%[0-9]*d");
    const std::regex word("%s");
    const fs::path src = fs::path(TEST_SOURCE_DIR) / ".." / "src";
    // Remembers where paths were found: a scan that matched nothing would pass every check in the
    // loop, and the folder check at the end catches that.
    std::set<std::string> foldersWithPaths;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The iterator points into text, which therefore has to live as long as the loop. A
        // default-built iterator marks the end.
        for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
            // A doubled slash reaches the same file (a few skills name their sounds so).
            const std::string path = std::regex_replace((*m)[1].str(), std::regex("/+"), "/");
            if (path.find('%') == std::string::npos) {
                // Expects rather than asserts, so one run lists every stray path with the file it
                // stands in.
                EXPECT_TRUE(table.count(path)) << path << " in " << entry.path().filename();
            } else {
                // A path the code formats at run time must match at least one row.
                std::string pattern = std::regex_replace(path, std::regex("\\."), "\\.");
                // Turns the format into a pattern: a name such as a_%02d.png becomes
                // a_[0-9]+\.png. Text put in for %s may not hold a slash, so it can't match across
                // folders.
                pattern = std::regex_replace(std::regex_replace(pattern, number, "[0-9]+"), word, "[^/]+");
                const std::regex formatted(pattern);
                // The whole row must match, not just a part of it, and one such row is enough: the
                // numbers the code really passes in are not checked here.
                EXPECT_TRUE(
                    std::any_of(table.begin(), table.end(),
                                [&](const std::string& row) { return std::regex_match(row, formatted); }))
                    << path << " in " << entry.path().filename();
            }
            // The top folder under src/ (the events keep theirs in frame/ and content/ below it).
            foldersWithPaths.insert(fs::relative(entry.path(), src).begin()->string());
        }
    }
    // The content folders name most of the game's pictures and sounds: the scan must reach them.
    for (const char* folder : {"app", "battle", "dungeon", "town", "events", "skills", "enemies"})
        EXPECT_TRUE(foldersWithPaths.count(folder)) << "no asset path found in src/" << folder;
}
