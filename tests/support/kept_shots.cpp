#include "support/kept_shots.h"

#include <unistd.h>

#include <filesystem>

#include "support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Where the pictures end up.
const fs::path kKept = fs::path(TEST_BINARY_DIR) / "shots";

// Moves what was written under the process's shots/ into the build's when the program ends; made
// after the process's scratch folder, it is gone before that folder is.
class ShotKeeper {
  public:
    ShotKeeper() : owner_(getpid()), from_(fs::path(ProcessScratchDir()) / "shots") {}
    ~ShotKeeper() {
        if (getpid() != owner_) return;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(from_, ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            if (it->is_regular_file(ec)) Keep(it->path());
        }
    }
    ShotKeeper(const ShotKeeper&) = delete;
    ShotKeeper& operator=(const ShotKeeper&) = delete;
    const fs::path& from() const { return from_; }

  private:
    void Keep(const fs::path& picture) const {
        const fs::path to = kKept / fs::relative(picture, from_);
        const fs::path part = to.string() + ".part" + std::to_string(owner_);
        std::error_code ec;
        fs::create_directories(to.parent_path(), ec);
        if (fs::copy_file(picture, part, fs::copy_options::overwrite_existing, ec)) fs::rename(part, to, ec);
        if (ec) fs::remove(part, ec);
    }

    pid_t owner_;
    fs::path from_;
};

}  // namespace

std::string ShotPath(const std::string& name) {
    static const ShotKeeper keeper;
    const fs::path path = keeper.from() / name;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    return path.string();
}
