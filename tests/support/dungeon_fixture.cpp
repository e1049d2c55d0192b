#include "dungeon_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/platform.h"

void StartHeadlessLibraryOnce() {
    // Starting is a no-op while the library runs; a replay in the same process may have ended it.
    SetHeadless(true);
    SetRandomSeed(1);
    StartLibrary();
}

ScratchGameDir::ScratchGameDir(bool withSlotFolders) {
    namespace fs = std::filesystem;
    previous_ = fs::current_path().string();
    std::string pattern = (fs::temp_directory_path() / "dungeon_test_XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    dir_ = made != nullptr ? std::string(made) : pattern;
    fs::create_directories(fs::path(dir_) / "save" / "data");
    if (withSlotFolders) {
        for (int k = 1; k <= 3; ++k)
            fs::create_directories(fs::path(dir_) / "save" / ("save" + std::to_string(k)));
    }
    fs::current_path(dir_);
}

ScratchGameDir::~ScratchGameDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(dir_, ec);
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
