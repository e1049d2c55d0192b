// The game reads the same pictures and sounds from packed archives as from plain folders: two
// replays with the same seed and input, one over the plain game directory and one where every asset
// folder has been packed into its archive and removed, draw the same frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/shell/replay.h"
#include "archive/archive.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ReplayResult PlayScript(const fs::path& dir, const fs::path& shots) {
    ReplayOptions options;
    options.seed = 7;
    options.dir = dir.string();
    std::string error;
    EXPECT_TRUE(ParseReplayScript("90 -\n2 decide\n60 -\n2 decide\n120 -\n", options.input, error)) << error;
    for (int frame : {40, 150, 270}) options.shots.emplace_back(frame, (shots / (std::to_string(frame) + ".png")).string());
    return RunReplay(options);
}

TEST(ArchiveReplay, PackedAssetFoldersDrawTheSameFramesAsPlainOnes) {
    fs::path root = fs::path(ProcessScratchDir()) / "archive_replay";
    fs::remove_all(root);
    fs::create_directories(root / "shots-plain");
    fs::create_directories(root / "shots-packed");
    ReplayResult plain = PlayScript(root / "plain", root / "shots-plain");
    ASSERT_TRUE(plain.ok) << plain.error;

    // A second game directory, with each asset folder packed into NAME.DXA beside it.
    ReplayOptions prepare;
    prepare.dir = (root / "packed").string();
    prepare.frames = 1;
    ASSERT_TRUE(RunReplay(prepare).ok);
    int packedFolders = 0;
    for (const char* folder : {"img", "img2", "wav", "bgm", "bgm2", "bgm3"}) {
        fs::path source = root / "packed" / folder;
        if (!fs::is_directory(source)) continue;
        std::string upper = folder;
        for (char& ch : upper) ch = static_cast<char>(toupper(ch));
        ArchiveWriteOptions options;
        options.keyString = GAME_ARCHIVE_KEY;
        std::string error;
        ASSERT_TRUE(WriteArchiveFromFolder(source.string(), (root / "packed" / (upper + ".DXA")).string(), options,
                                           &error))
            << error;
        fs::remove_all(source);
        ++packedFolders;
    }
    ASSERT_GT(packedFolders, 0);
    CloseAllArchives();
    ResetArchivePathCache();
    ReplayResult packed = PlayScript(root / "packed", root / "shots-packed");
    ASSERT_TRUE(packed.ok) << packed.error;

    EXPECT_EQ(plain.stateJson, packed.stateJson);
    for (int frame : {40, 150, 270}) {
        std::string name = std::to_string(frame) + ".png";
        std::vector<char> a = Bytes(root / "shots-plain" / name);
        ASSERT_FALSE(a.empty()) << name;
        EXPECT_TRUE(a == Bytes(root / "shots-packed" / name)) << "frame " << frame << " differs";
    }
    CloseAllArchives();
    ResetArchivePathCache();
    fs::remove_all(root);
}

}  // namespace
