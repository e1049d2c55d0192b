/*
 * Gives a test its own game folder and small helpers to fill, read and prepare such folders. The
 * working directory belongs to the whole process, so objects that overlap must end in the reverse
 * order of their making, or a later one returns to a folder already removed.
 */
#include "support/replay_tempdir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/shell/replay.h"
#include "support/floor_one_road.h"
#include "support/scratch_dir.h"

namespace fs = std::filesystem;

ScopedGameDir::ScopedGameDir(const char* tag, bool withSlotFolders) {
    previous_ = fs::current_path().string();
    path_ = MakeScratchDir(tag);
    if (path_.empty()) throw std::runtime_error(std::string("no scratch folder for ") + tag);
    fs::create_directories(fs::path(path_) / "save/data");
    if (withSlotFolders) {
        for (const char* slot : {"save/save1", "save/save2", "save/save3"})
            fs::create_directories(fs::path(path_) / slot);
    }
    // Entered last: if a step above throws, the destructor does not run, and the process is still
    // in its old directory.
    fs::current_path(path_);
}

ScopedGameDir::~ScopedGameDir() {
    // The error-code overloads keep the destructor from throwing. The old directory is restored
    // first because some platforms refuse to remove the current one.
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
}

bool WriteTestFile(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadTestFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool PrepareGameDirWithEventsDone(const std::string& gameDir, std::initializer_list<int> ids) {
    // A folder that already exists is not replayed into; only its event states are marked.
    if (!fs::exists(gameDir)) {
        ReplayOptions prepare;
        prepare.dir = gameDir;
        prepare.frames = 1;
        if (!RunReplay(prepare).ok) return false;
    }
    return MarkEventsDone(gameDir, ids);
}
