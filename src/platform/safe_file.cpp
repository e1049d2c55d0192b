/*
 * Wraps POSIX and std::filesystem calls into file routines that report failure as false, -1 or
 * nullptr. Reads go through OpenRegularDescriptor, which vets the opened descriptor, and then
 * ReadDescriptor, which takes it over and closes it. ReplaceFiles stages new files beside their
 * targets and renames them, while WriteInPlace overwrites the existing file. Steps that change the
 * disk ask Announce first, so the one hook shared by the process can refuse them; cleanup unlinks
 * and folder syncs go unannounced.
 */
#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace safefile {

namespace {

// A plain global without a lock: SetStepHook must not run while another thread is inside one of
// these routines.
StepHook g_hook = nullptr;

// False when a test's hook refuses the step.
bool Announce(Step step, const std::string& path) {
    return g_hook == nullptr || g_hook(step, path);
}

// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the type is checked on the open
// descriptor, so a path swapped after a check cannot slip through.
int OpenRegularDescriptor(const char* path, bool followLink = true) {
    if (path == nullptr) return -1;
    // O_NOFOLLOW refuses a link only as the last part of the path; links among the parent folders
    // are still followed.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    // Non-blocking mode was needed only for the open, so callers get an ordinary blocking
    // descriptor.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Reads at most maxBytes and closes the descriptor.
bool ReadDescriptor(int fd, size_t maxBytes, std::vector<unsigned char>& out) {
    // The limit is also the allocation, made before the first read. With maxBytes 4096 and a
    // 100-byte file, one read returns 100, the next returns 0, and out shrinks to 100. A longer
    // file is cut at maxBytes and still gives true.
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

// A bare name such as "a.sav" has an empty parent, which open() would refuse, so it becomes ".";
// "saves/a.sav" gives "saves".
std::string FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

// write() may take less than it was offered: if 4096 of 10000 bytes go out, the next turn starts
// at byte 4096 with 5904 left.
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
    if (!Announce(Step::write, temp)) return false;
    // A leftover of an earlier attempt goes first; whatever else sits at the name makes the write fail.
    unlink(temp.c_str());
    // O_EXCL fails on anything already at the name, a link included, so the bytes only ever land
    // in a file created here.
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    // The call stands before "&& ok" here and on the close, so both run even after a failed write;
    // the other way round, a failure would skip the close and leak the descriptor.
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok) unlink(temp.c_str());
    return ok;
}

}  // namespace

// On success the stream owns the descriptor, and the caller's fclose releases both; when fdopen
// fails it is still ours to close.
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
    return ReadDescriptor(fd, maxBytes, out);
}

// Paths must be distinct. Two entries with one path share a temp name, so the first rename uses it
// up and the second fails.
bool ReplaceFiles(const std::vector<PendingFile>& files) {
    std::vector<std::string> temps;
    for (const PendingFile& f : files) {
        const std::string temp = f.path + ".tmp";
        if (!StageFile(temp, f.bytes)) {
            // Holds only the temps finished earlier; StageFile cleans up after its own failure.
            for (const std::string& t : temps) unlink(t.c_str());
            return false;
        }
        temps.push_back(temp);
    }
    bool ok = true;
    std::vector<std::string> folders;
    for (size_t i = 0; i < files.size(); ++i) {
        // A failed rename does not stop the loop, so false from this stage can mean that some
        // targets are new and others old. The index i pairs each temp with its file.
        if (!Announce(Step::rename, files[i].path) ||
            std::rename(temps[i].c_str(), files[i].path.c_str()) != 0) {
            unlink(temps[i].c_str());
            ok = false;
        }
        const std::string folder = FolderOf(files[i].path);
        // Compares with the last folder only: files in a, a, b give two syncs, while a, b, a gives
        // three, which costs time but does no harm.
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
        if (!Announce(Step::rename, to) || std::rename(from.c_str(), to.c_str()) != 0) ok = false;
        for (const std::string& folder : {FolderOf(from), FolderOf(to)}) {
            // Source and target folders alternate, so the whole list is searched: moving a/1 to
            // b/1 and a/2 to b/2 syncs a and b once each.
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
        // symlink_status looks at the entry itself, so a dangling link is still found and removed.
        // A path that is already gone counts as success and is not announced.
        if (!fs::exists(fs::symlink_status(path, ec))) continue;
        if (!Announce(Step::remove, path) || !fs::remove(path, ec) || ec) ok = false;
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
    if (!Announce(Step::remove, path)) return false;
    fs::remove_all(path, ec);
    SyncFolder(FolderOf(path));
    return !ec;
}

bool MakeFolders(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    if (!Announce(Step::makeFolder, path)) return false;
    fs::create_directories(path, ec);
    SyncFolder(FolderOf(path));
    // The final state decides, not the result of create_directories, so a folder that someone else
    // made in the meantime counts as success.
    return fs::is_directory(path, ec);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

bool IsRealFolder(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ReadOwnFile(const std::string& path, size_t maxBytes, std::vector<unsigned char>& out) {
    out.clear();
    const int fd = OpenRegularDescriptor(path.c_str(), false);
    if (fd < 0) return false;
    return ReadDescriptor(fd, maxBytes, out);
}

namespace {

// Opens without O_TRUNC, so the old bytes stay until they are overwritten. An entry that cannot be
// written in place is removed, and a new file is created under the name.
bool WriteInPlace(const std::string& path, const std::vector<unsigned char>& bytes, bool sync) {
    if (!Announce(Step::write, path)) return false;
    // O_NONBLOCK: a FIFO without a reader refuses at once instead of waiting for one.
    int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat st {};
    // A link count other than 1 means that another name shares this content and would change with
    // it. Setting errno to EEXIST sends the case into the removal branch below, which skips
    // removal only for ENOENT.
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)) {
        close(fd);
        fd = -1;
        errno = EEXIST;
    }
    if (fd < 0) {
        if (errno != ENOENT && !RemoveEntry(path)) return false;
        fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) return false;
    }
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // Cuts off the tail of a longer old file: writing 200 bytes over 300 would otherwise leave the
    // last 100 old ones in place.
    ok = ok && ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
    if (sync) ok = fsync(fd) == 0 && ok;
    return close(fd) == 0 && ok;
}

}  // namespace

bool WriteSynced(const std::string& path, const std::vector<unsigned char>& bytes) {
    return WriteInPlace(path, bytes, true);
}

bool WriteUnsynced(const std::string& path, const std::vector<unsigned char>& bytes) {
    return WriteInPlace(path, bytes, false);
}

// Announces its own remove step, so a WriteInPlace that has to clear the path passes the hook
// twice. The closing Exists check makes true mean that the path is really free.
bool RemoveEntry(const std::string& path) {
    if (!Exists(path)) return true;
    if (!Announce(Step::remove, path)) return false;
    std::error_code ec;
    fs::remove_all(path, ec);  // never follows a link, at the top or inside
    return !ec && !Exists(path);
}

bool MakeFolder(const std::string& path) {
    return Announce(Step::makeFolder, path) && mkdir(path.c_str(), 0755) == 0;
}

// A rename or removal changes the folder's entries, not the file, so it is the folder that needs
// the fsync to make the change last.
bool SyncFolder(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

// Both paths must exist, and they should share a parent, since only the folder of b is synced.
Swap ExchangeFolders(const std::string& a, const std::string& b) {
    if (!Announce(Step::exchange, b)) return Swap::unsupported;
    if (renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) != 0) {
        // These codes mean that the exchange itself is not offered, so a caller can choose another
        // way; others, such as ENOENT for a missing folder, are real failures.
        return errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == ENOTSUP
                   ? Swap::unsupported
                   : Swap::failed;
    }
    SyncFolder(FolderOf(b));
    return Swap::done;
}

void SetStepHook(StepHook hook) {
    g_hook = hook;
}

}  // namespace safefile
