/*
 * Gives each instance an empty folder of its own and makes it the working directory until
 * destruction, so relative paths resolve inside it. Open archives and the path cache are cleared
 * at both ends, so no archive state carries over from one test to the next. Write and Read work
 * from the stored root.
 */
#include "support/archive_fixture.h"

#include <atomic>
#include <fstream>

#include "archive/archive.h"
#include "support/scratch_dir.h"

namespace fs = std::filesystem;

ArchiveScratch::ArchiveScratch() {
    static std::atomic<int> counter{0};
    root = fs::path(ProcessScratchDir()) / ("archive_" + std::to_string(counter++));
    fs::remove_all(root);
    fs::create_directories(root);
    previous_ = fs::current_path();
    fs::current_path(root);
    CloseAllArchives();
    ResetArchivePathCache();
}

ArchiveScratch::~ArchiveScratch() {
    CloseAllArchives();
    ResetArchivePathCache();
    fs::current_path(previous_);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(root, ec);
}

void ArchiveScratch::Write(const std::string& relative, const std::vector<unsigned char>& bytes) {
    fs::path p = root / relative;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void ArchiveScratch::Write(const std::string& relative, const std::string& text) {
    Write(relative, std::vector<unsigned char>(text.begin(), text.end()));
}

std::vector<unsigned char> ArchiveScratch::Read(const std::string& relative) const {
    std::ifstream in(root / relative, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
