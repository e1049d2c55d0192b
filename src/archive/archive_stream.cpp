// The stream table every asset is opened through: a path whose folder has an archive beside it
// (img/ -> IMG.DXA, matched without regard to case) is read from the archive, any other from disk.
#include <dirent.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <set>

#include "archive/archive.h"

namespace {

// Gives callers one set of open, read, seek and search functions over both archives and plain
// files. A path is made absolute and uppercase, and its folders are tried for an archive; a hit
// yields a slot, which holds a reference, and the path inside it, while a miss passes the path to
// the raw file functions. Open files sit in a fixed table and searches in a set, and each handle
// is looked up there before use. Each open file or search in an archive owns one slot reference
// until it is closed. The archive key must be set before an archive is first opened.
constexpr const char* kArchiveExtension = "DXA";
// Set on every stream handle so that the file at index 0 gets 0xF0000000 instead of 0, the value
// that means failure. Index 3 becomes 0xF0000003, and masking the top four bits gives the index
// back.
constexpr StreamHandle kHandleTag = 0xF0000000u;

// An optional keeps "no key set" apart from an empty key; GetArchiveKeyString reports the first as
// null.
std::optional<std::string>& KeyString() {
    static std::optional<std::string> key;
    return key;
}

std::string& LogLine() {
    static std::string line;
    return line;
}
void WriteLog(const char* text) { LogLine() = text; }

// Remembers the last archive a path resolved to, so that further files from the same folder skip
// the directory scans. It holds no reference of its own, so slot is only a hint that
// OpenArchiveByName checks again. prefixLength is the length of the folder part of archiveKeyPath,
// without the extension.
struct PathCache {
    std::string archiveKeyPath;
    std::string archiveRealPath;
    size_t prefixLength = 0;  // 0 = nothing cached
    int slot = -1;
};
PathCache& Cache() {
    static PathCache cache;
    return cache;
}

// Either raw or the slot and stream pair is meaningful, as inArchive says. The slot is kept
// because closing has to release its reference.
struct OpenFile {
    bool inArchive = false;
    StreamHandle raw = 0;
    int slot = -1;
    ArchiveFileStream stream;
};
std::array<std::unique_ptr<OpenFile>, kArchiveStreamSlotCount>& Files() {
    static std::array<std::unique_ptr<OpenFile>, kArchiveStreamSlotCount> files;
    return files;
}
int& FileCount() {
    static int count = 0;
    return count;
}

// Returns null for a handle without the tag, with an index beyond the table, or whose place is
// empty, and callers turn that into their failure value.
OpenFile* FileOf(StreamHandle handle) {
    if ((handle & kHandleTag) != kHandleTag) return nullptr;
    uint32_t slot = handle & 0x0FFFFFFFu;
    if (slot >= static_cast<uint32_t>(kArchiveStreamSlotCount)) return nullptr;
    return Files()[slot].get();
}

struct Search {
    bool inArchive = false;
    int slot = -1;
    ArchiveSearch* inner = nullptr;
    SearchHandle raw = -1;
};
// Live searches, so that a stale or made-up search handle is refused rather than followed.
std::set<Search*>& Searches() {
    static std::set<Search*> searches;
    return searches;
}
// The handle is the object's address, but it is only compared with the live ones and not
// dereferenced until it has been found among them.
Search* SearchOf(SearchHandle handle) {
    auto* search = reinterpret_cast<Search*>(handle);
    return Searches().count(search) ? search : nullptr;
}

bool IsSeparator(char ch) { return ch == '/' || ch == '\\'; }

// The file in `dir` whose name equals `name` without regard to ASCII case, exact matches first.
std::optional<std::string> FindCaseInsensitive(const std::string& dir, const std::string& name) {
    std::string exact = dir + "/" + name;
    if (access(exact.c_str(), F_OK) == 0) return exact;
    // An empty dir stands for the root: for "/img" the parent part is "", and opendir needs "/"
    // instead.
    DIR* d = opendir(dir.empty() ? "/" : dir.c_str());
    if (!d) return std::nullopt;
    std::optional<std::string> found;
    while (dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, name.c_str()) == 0) {
            found = dir + "/" + e->d_name;
            break;
        }
    }
    closedir(d);
    return found;
}

std::string UpperComponent(const std::string& s) {
    std::string out = s;
    for (char& ch : out)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return out;
}

}  // namespace

// Keeps at most the first 12 bytes; null removes the key. Archives already open keep the key they
// were opened with, as the string is read only when a new one is opened. The pointer from
// GetArchiveKeyString should not be held across this call.
int SetArchiveKeyString(const char* keyString) {
    if (keyString == nullptr)
        KeyString().reset();
    else
        KeyString() = std::string(keyString, strnlen(keyString, 12));
    return 0;
}

const char* GetArchiveKeyString() { return KeyString() ? KeyString()->c_str() : nullptr; }

const std::string& LastArchiveLogLine() { return LogLine(); }

// Returns the absolute path in ASCII uppercase for comparing, and through realOut the same path in
// its own case for the disk. Only letters are replaced one for one, so both have equal length and
// a position found in one is valid in the other. Symbolic links are not resolved.
std::string NormalizePath(const char* path, std::string* realOut) {
    std::vector<std::string> real;  // components in their own case
    std::string p = path ? path : "";
    if (p.empty() || !IsSeparator(p[0])) {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd)) {
            std::string c = cwd;
            size_t start = 0;
            while (start <= c.size()) {
                size_t next = c.find('/', start);
                if (next == std::string::npos) next = c.size();
                if (next > start) real.push_back(c.substr(start, next - start));
                start = next + 1;
            }
        }
    }
    // UTF-8 continuation bytes are never separators or letters, so a byte walk is safe.
    size_t start = 0;
    while (start < p.size()) {
        size_t next = start;
        while (next < p.size() && !IsSeparator(p[next])) ++next;
        std::string part = p.substr(start, next - start);
        bool last = next >= p.size();
        if (!part.empty()) {
            // "." and ".." are resolved only where a separator follows; as the last component they
            // are kept like a file name. In the folder /g, "img/../a.png" becomes /g/a.png, and
            // ".." at the root has no effect.
            if (!last && part == ".") {
            } else if (!last && part == "..") {
                if (!real.empty()) real.pop_back();
            } else {
                real.push_back(part);
            }
        }
        start = next + 1;
    }
    std::string key, own;
    for (const std::string& part : real) {
        key += "/" + UpperComponent(part);
        own += "/" + part;
    }
    if (key.empty()) key = own = "/";
    if (realOut) *realOut = own;
    return key;
}

void ResetArchivePathCache() { Cache() = PathCache{}; }

// Finds the archive responsible for a path and returns its slot, or -1 when the file is to be read
// from disk. Success adds a reference that the caller must release. The inner path keeps its own
// case and has no leading separator.
int ResolveArchivePath(const char* path, int* slotOut, std::string* archivePathOut, std::string* innerPathOut) {
    std::string real;
    std::string full = NormalizePath(path, &real);
    PathCache& cache = Cache();
    auto succeed = [&](int slot, const std::string& archivePath, size_t prefixLength) {
        if (slotOut) *slotOut = slot;
        if (archivePathOut) *archivePathOut = archivePath;
        if (innerPathOut) *innerPathOut = real.substr(prefixLength + 1);
        return slot;
    };
    // The character after the prefix must be a separator, or a cached /G/IMG would also claim
    // /G/IMG2/A.PNG. For /G/IMG/A.PNG the prefix length is 6 and the inner path starts at 7.
    if (cache.prefixLength > 0 && full.size() > cache.prefixLength &&
        full.compare(0, cache.prefixLength, cache.archiveKeyPath, 0, cache.prefixLength) == 0 &&
        full[cache.prefixLength] == '/') {
        int slot = OpenArchiveByName(cache.slot, cache.archiveKeyPath.c_str(), cache.archiveRealPath.c_str());
        if (slot < 0) return -1;
        cache.slot = slot;
        return succeed(slot, cache.archiveKeyPath, cache.prefixLength);
    }
    // Try each folder of the path, shortest first; the file name itself is never an archive.
    size_t position = 1;
    while (true) {
        size_t next = full.find('/', position);
        if (next == std::string::npos) return -1;
        if (next == position) return -1;
        std::string prefixKey = full.substr(0, next);
        std::string candidateKey = prefixKey + "." + kArchiveExtension;
        std::string realPrefix = real.substr(0, next);
        size_t slash = realPrefix.rfind('/');
        std::string parent = realPrefix.substr(0, slash);
        std::string leaf = realPrefix.substr(slash + 1) + "." + kArchiveExtension;
        // For /g/img/a.png this looks for g.DXA in the root and then img.DXA in /g. A file that is
        // found but cannot be opened as an archive does not end the search; the next deeper folder
        // is tried.
        if (auto onDisk = FindCaseInsensitive(parent, leaf)) {
            int slot = OpenArchiveByName(-1, candidateKey.c_str(), onDisk->c_str());
            if (slot >= 0) {
                cache.archiveKeyPath = candidateKey;
                cache.archiveRealPath = *onDisk;
                cache.prefixLength = next;
                cache.slot = slot;
                return succeed(slot, candidateKey, next);
            }
        }
        position = next + 1;
    }
}

// Opens a file from an archive or from disk and returns a tagged handle, or 0. The table place is
// filled and the count raised only after the open succeeded, so failure paths just have to release
// the slot reference.
StreamHandle OpenArchiveStream(const char* path, const char* mode, int /*unused*/, int background) {
    if (FileCount() >= kArchiveStreamSlotCount) {
        WriteLog("同時に開けるファイルの数が限界を超えました\n");
        return 0;
    }
    auto& files = Files();
    int index = 0;
    while (index < kArchiveStreamSlotCount && files[index]) ++index;
    if (index == kArchiveStreamSlotCount) return 0;
    std::unique_ptr<OpenFile> file(new (std::nothrow) OpenFile);
    if (!file) {
        WriteLog("ファイルの情報を格納するメモリの確保に失敗しました\n");
        return 0;
    }
    int slot = -1;
    std::string inner;
    if (ResolveArchivePath(path, &slot, nullptr, &inner) < 0) {
        file->raw = OpenRawFile(path, mode, 1, background);
        if (file->raw == 0) return 0;
    } else {
        // Names inside an archive are code page 932.
        std::string innerCp932;
        if (!Utf8ToCp932(inner, innerCp932) ||
            OpenFileInArchive(&file->stream, ArchiveSlotContext(slot), innerCp932.c_str(), background) != 0) {
            ReleaseArchiveReference(slot);
            return 0;
        }
        file->inArchive = true;
        file->slot = slot;
    }
    files[index] = std::move(file);
    ++FileCount();
    return static_cast<StreamHandle>(index) | kHandleTag;
}

// Undoes what the open acquired and frees the place in the table. Releasing the reference before
// the stream is harmless, since that only lowers a count and the context stays open.
int CloseArchiveStream(StreamHandle handle) {
    OpenFile* file = FileOf(handle);
    if (!file) return -1;
    if (file->inArchive) {
        ReleaseArchiveReference(file->slot);
        CloseFileInArchive(&file->stream);
    } else {
        CloseRawFile(file->raw);
    }
    Files()[handle & 0x0FFFFFFFu].reset();
    --FileCount();
    return 0;
}

int64_t TellArchiveStream(StreamHandle handle) {
    OpenFile* file = FileOf(handle);
    if (!file) return -1;
    return file->inArchive ? TellFileInArchive(&file->stream) : TellRawFile(file->raw);
}

int SeekArchiveStream(StreamHandle handle, int64_t offset, int origin) {
    OpenFile* file = FileOf(handle);
    if (!file) return -1;
    return file->inArchive ? SeekFileInArchive(&file->stream, offset, origin) : SeekRawFile(file->raw, offset, origin);
}

size_t ReadArchiveStream(void* buffer, size_t elementSize, size_t elementCount, StreamHandle handle) {
    OpenFile* file = FileOf(handle);
    if (!file) return 0;  // nothing delivered: a byte count of -1 would read as a huge length
    if (!file->inArchive) return ReadRawFile(buffer, elementSize, elementCount, file->raw);
    // The product is checked by division before it is formed, since a wrapped value would silently
    // ask for fewer bytes. The archive branch below returns a number of bytes, not of elements.
    if (elementSize != 0 && elementCount > SIZE_MAX / elementSize) return 0;
    return ReadFileInArchive(&file->stream, buffer, elementSize * elementCount);
}

// An unknown handle gives -1, the same value EofFileInArchive gives at the end, so a loop that
// reads until the end stops there too.
int EofArchiveStream(StreamHandle handle) {
    OpenFile* file = FileOf(handle);
    if (!file) return -1;
    return file->inArchive ? EofFileInArchive(&file->stream) : IsRawFileEnd(file->raw);
}

int IsArchiveStreamIdle(StreamHandle handle) {
    OpenFile* file = FileOf(handle);
    if (!file) return -1;
    return file->inArchive ? IsArchiveFileIdle(&file->stream) : IsRawFileIdle(file->raw);
}

// Changes the working directory of the whole process, which NormalizePath puts in front of
// relative paths. The path cache stores absolute paths and so needs no reset.
int ChangeStreamDirectory(const char* path) { return path && chdir(path) == 0 ? 0 : -1; }

// The buffer must hold 256 bytes. A directory that does not fit yields an empty string, and the
// result is still 0.
int GetStreamDirectory(char* buffer256) {
    if (!buffer256) return -1;
    if (!getcwd(buffer256, 256)) buffer256[0] = 0;
    return 0;
}

// Starts a search in the archive or on disk and returns a handle, or -1 if nothing matches. When
// the folder resolves to an archive, only the archive is searched; a miss there does not fall back
// to the disk.
SearchHandle FindFirstArchiveStream(const char* pattern, FileInfo* info) {
    auto search = std::make_unique<Search>();
    int slot = -1;
    std::string inner;
    if (ResolveArchivePath(pattern, &slot, nullptr, &inner) < 0) {
        search->raw = FindFirstRawFile(pattern, info);
        if (search->raw == -1) return -1;
    } else {
        std::string innerCp932;
        ArchiveSearch* found = nullptr;
        if (Utf8ToCp932(inner, innerCp932)) found = FindFirstInArchive(ArchiveSlotContext(slot), innerCp932.c_str(), info);
        if (!found) {
            ReleaseArchiveReference(slot);
            return -1;
        }
        search->inArchive = true;
        search->slot = slot;
        search->inner = found;
    }
    Searches().insert(search.get());
    // Ownership passes to the handle: the object lives until FindCloseArchiveStream deletes it.
    return reinterpret_cast<SearchHandle>(search.release());
}

int FindNextArchiveStream(SearchHandle handle, FileInfo* info) {
    Search* search = SearchOf(handle);
    if (!search) return -1;
    return search->inArchive ? FindNextInArchive(search->inner, info) : FindNextRawFile(search->raw, info);
}

int FindCloseArchiveStream(SearchHandle handle) {
    Search* search = SearchOf(handle);
    if (!search) return -1;
    // The entry is removed before the object is deleted, so the handle is refused from then on.
    // The inner search is closed while the reference still holds its archive.
    Searches().erase(search);
    if (search->inArchive) {
        FindCloseInArchive(search->inner);
        ReleaseArchiveReference(search->slot);
    } else {
        FindCloseRawFile(search->raw);
    }
    delete search;
    return 0;
}

const StreamFunctionTable& ArchiveStreamFunctions() {
    // The entries are matched by position, so their order must follow the members of
    // StreamFunctionTable.
    static const StreamFunctionTable table = {
        OpenArchiveStream,      CloseArchiveStream,       TellArchiveStream,     SeekArchiveStream,
        ReadArchiveStream,      EofArchiveStream,         IsArchiveStreamIdle,   ChangeStreamDirectory,
        GetStreamDirectory,     FindFirstArchiveStream,   FindNextArchiveStream, FindCloseArchiveStream,
    };
    return table;
}
