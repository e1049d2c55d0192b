#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace safefile {

namespace {

StepHook g_hook = nullptr;

void Announce(Step step, const std::string& path) {
    if (g_hook != nullptr) g_hook(step, path);
}

// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the type is checked on the open
// descriptor, so a path swapped after a check cannot slip through.
int OpenRegularDescriptor(const char* path) {
    if (path == nullptr) return -1;
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::string FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool WriteAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool StageFile(const std::string& temp, const std::vector<unsigned char>& bytes) {
    Announce(Step::write, temp);
    // A leftover of an earlier attempt goes first; whatever else sits at the name makes the write fail.
    unlink(temp.c_str());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok) unlink(temp.c_str());
    return ok;
}

}  // namespace

FILE* OpenRegularFile(const char* path) {
    const int fd = OpenRegularDescriptor(path);
    if (fd < 0) return nullptr;
    FILE* f = fdopen(fd, "rb");
    if (f == nullptr) close(fd);
    return f;
}

bool IsRegularFile(const std::string& path) {
    const int fd = OpenRegularDescriptor(path.c_str());
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<unsigned char>& out) {
    out.clear();
    const int fd = OpenRegularDescriptor(path.c_str());
    if (fd < 0) return false;
    out.resize(maxBytes);
    size_t got = 0;
    bool ok = true;
    while (got < maxBytes) {
        const ssize_t n = read(fd, out.data() + got, maxBytes - got);
        if (n == 0) break;
        if (n < 0) {
            ok = false;
            break;
        }
        got += static_cast<size_t>(n);
    }
    close(fd);
    out.resize(ok ? got : 0);
    return ok;
}

bool ReplaceFiles(const std::vector<PendingFile>& files) {
    std::vector<std::string> temps;
    for (const PendingFile& f : files) {
        const std::string temp = f.path + ".tmp";
        if (!StageFile(temp, f.bytes)) {
            for (const std::string& t : temps) unlink(t.c_str());
            return false;
        }
        temps.push_back(temp);
    }
    bool ok = true;
    std::vector<std::string> folders;
    for (size_t i = 0; i < files.size(); ++i) {
        Announce(Step::rename, files[i].path);
        if (std::rename(temps[i].c_str(), files[i].path.c_str()) != 0) {
            unlink(temps[i].c_str());
            ok = false;
        }
        const std::string folder = FolderOf(files[i].path);
        if (folders.empty() || folders.back() != folder) folders.push_back(folder);
    }
    for (const std::string& folder : folders) SyncFolder(folder);
    return ok;
}

bool WriteFileAtomic(const std::string& path, const unsigned char* data, size_t size) {
    std::vector<PendingFile> files(1);
    files[0].path = path;
    files[0].bytes.assign(data, data + size);
    return ReplaceFiles(files);
}

bool MoveFiles(const std::vector<std::pair<std::string, std::string>>& moves) {
    bool ok = true;
    std::vector<std::string> folders;
    for (const auto& [from, to] : moves) {
        Announce(Step::rename, to);
        if (std::rename(from.c_str(), to.c_str()) != 0) ok = false;
        for (const std::string& folder : {FolderOf(from), FolderOf(to)}) {
            if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
        }
    }
    for (const std::string& folder : folders) SyncFolder(folder);
    return ok;
}

bool RemoveFiles(const std::vector<std::string>& paths) {
    bool ok = true;
    std::vector<std::string> folders;
    for (const std::string& path : paths) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path, ec))) continue;
        Announce(Step::remove, path);
        if (!fs::remove(path, ec) || ec) ok = false;
        const std::string folder = FolderOf(path);
        if (folders.empty() || folders.back() != folder) folders.push_back(folder);
    }
    for (const std::string& folder : folders) SyncFolder(folder);
    return ok;
}

bool RemoveFile(const std::string& path) {
    return RemoveFiles({path});
}

bool RemoveTree(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return true;
    Announce(Step::remove, path);
    fs::remove_all(path, ec);
    SyncFolder(FolderOf(path));
    return !ec;
}

bool MakeFolders(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    Announce(Step::makeFolder, path);
    fs::create_directories(path, ec);
    SyncFolder(FolderOf(path));
    return fs::is_directory(path, ec);
}

void SetStepHook(StepHook hook) {
    g_hook = hook;
}

}  // namespace safefile
