/*
 * Makes uniquely named folders with mkdtemp, and keeps one more for the whole process in a
 * function-local static whose destructor deletes it with its contents at program exit.
 */
#include "support/scratch_dir.h"

#include <errno.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class ProcessDir {
  public:
    ProcessDir() : owner_(getpid()), path_(MakeScratchDir(program_invocation_short_name)) {}
    ~ProcessDir() {
        // A child forked by a test leaves the folder to its parent.
        if (getpid() != owner_ || path_.empty()) return;
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ProcessDir(const ProcessDir&) = delete;
    ProcessDir& operator=(const ProcessDir&) = delete;
    const std::string& path() const { return path_; }

  private:
    pid_t owner_;
    std::string path_;
};

}  // namespace

std::string MakeScratchDir(const std::string& tag) {
    std::error_code ec;
    fs::path root = fs::temp_directory_path(ec);
    if (ec) root = "/tmp";
    // mkdtemp writes the final name over the six X's, so it needs this string's own buffer.
    std::string pattern = (root / ("tf_" + tag + "_XXXXXX")).string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : "";
}

const std::string& ProcessScratchDir() {
    static const ProcessDir dir;
    return dir.path();
}
