/*
 * Serves plain files through small integer handles, and lets another table of functions take over
 * at run time. Opening puts a FILE in a free slot and returns the slot number under a tag; the
 * other handle calls look the slot up again, so a closed or foreign handle fails instead of
 * touching a stream. Directory searches instead use a heap object's address as the handle, freed
 * only by closing the search. Whole-asset reads go through the table in force.
 */
#include "platform/file_stream.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/safe_file.h"

namespace {

// Handles carry a tag in the high bits so a stray small integer is never taken for an open file.
constexpr uint32_t kRawTag = 0xE0000000u;
constexpr int kMaxRawFiles = 512;
FILE* g_rawFiles[kMaxRawFiles] = {};

FILE* RawFile(StreamHandle handle) {
    if ((handle & 0xF0000000u) != kRawTag) return nullptr;
    uint32_t slot = handle & 0x0FFFFFFFu;
    if (slot >= kMaxRawFiles) return nullptr;
    return g_rawFiles[slot];
}

struct RawSearch {
    DIR* dir = nullptr;
    std::string folder;   // with a trailing '/', or empty for the current directory
    std::string pattern;  // the last path component, wildcards allowed
};

// 1970 lies 11644473600 seconds after 1601, so a time of 0 s and 250 ns gives 116444736000000002:
// the division drops what is under a tick.
uint64_t ToFileTime(const timespec& t) {
    // 100-ns ticks since 1601, as directory searches report times.
    return (static_cast<uint64_t>(t.tv_sec) + 11644473600ull) * 10000000ull +
           static_cast<uint64_t>(t.tv_nsec) / 100u;
}

// Goes on from where the directory stream stands, so each call yields the next match. An entry
// that stat cannot examine, such as a link to nothing, is passed over. A null info only asks
// whether there is a match.
bool NextMatch(RawSearch* search, FileInfo* info) {
    while (dirent* entry = readdir(search->dir)) {
        if (fnmatch(search->pattern.c_str(), entry->d_name, FNM_CASEFOLD) != 0) continue;
        std::string full = search->folder + entry->d_name;
        struct stat st {};
        if (stat(full.c_str(), &st) != 0) continue;
        if (info) {
            std::memset(info, 0, sizeof(*info));
            std::snprintf(info->name, sizeof(info->name), "%s", entry->d_name);
            info->attributes = S_ISDIR(st.st_mode) ? 0x10u : 0u;
            info->creationTime = ToFileTime(st.st_ctim);
            info->lastAccessTime = ToFileTime(st.st_atim);
            info->lastWriteTime = ToFileTime(st.st_mtim);
            info->size = static_cast<uint64_t>(st.st_size);
        }
        return true;
    }
    return false;
}

// Asset paths may be written with either separator.
std::string PortablePath(const char* path) {
    std::string p = path ? path : "";
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

// The order must follow the fields of StreamFunctionTable: Close, Eof and IsIdle share one
// signature, so swapping them would still compile.
const StreamFunctionTable kRawTable = {
    OpenRawFile,   CloseRawFile,       TellRawFile,     SeekRawFile,      ReadRawFile,     IsRawFileEnd,
    IsRawFileIdle, ChangeRawDirectory, GetRawDirectory, FindFirstRawFile, FindNextRawFile, FindCloseRawFile,
};
const StreamFunctionTable* g_current = &kRawTable;

constexpr int64_t kLargestAsset = int64_t{64} << 20;

}  // namespace

StreamHandle OpenRawFile(const char* path, const char* mode, int, int) {
    if (!path) return 0;
    // Assets are only ever read; a write mode here would be a caller's mistake.
    (void)mode;
    // The lowest free slot is taken: slot 3 gives 0xE0000003, and slot 0 still gives a handle
    // other than 0, the failure value. A closed slot's number is handed out again, so a handle
    // must not be used after closing.
    int slot = 0;
    while (slot < kMaxRawFiles && g_rawFiles[slot]) ++slot;
    if (slot == kMaxRawFiles) return 0;
    FILE* f = safefile::OpenRegularFile(PortablePath(path).c_str());
    if (!f) return 0;
    g_rawFiles[slot] = f;
    return kRawTag | static_cast<uint32_t>(slot);
}

int CloseRawFile(StreamHandle handle) {
    FILE* f = RawFile(handle);
    if (!f) return -1;
    std::fclose(f);
    g_rawFiles[handle & 0x0FFFFFFFu] = nullptr;
    return 0;
}

int64_t TellRawFile(StreamHandle handle) {
    FILE* f = RawFile(handle);
    if (!f) return -1;
    return static_cast<int64_t>(ftello(f));
}

int SeekRawFile(StreamHandle handle, int64_t offset, int origin) {
    FILE* f = RawFile(handle);
    if (!f) return -1;
    int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
    return fseeko(f, static_cast<off_t>(offset), whence) == 0 ? 0 : -1;
}

size_t ReadRawFile(void* buffer, size_t elementSize, size_t elementCount, StreamHandle handle) {
    FILE* f = RawFile(handle);
    if (!f || !buffer) return 0;
    return std::fread(buffer, elementSize, elementCount, f);
}

int IsRawFileEnd(StreamHandle handle) {
    FILE* f = RawFile(handle);
    if (!f) return -1;
    // Set only once a read has tried to go past the end: after reading exactly the 10 bytes of a
    // 10-byte file this is still 0.
    return std::feof(f) ? 1 : 0;
}

int IsRawFileIdle(StreamHandle handle) {
    return RawFile(handle) ? 1 : -1;
}

int ChangeRawDirectory(const char* path) {
    if (!path) return -1;
    return chdir(PortablePath(path).c_str()) == 0 ? 0 : -1;
}

int GetRawDirectory(char* buffer256) {
    if (!buffer256) return -1;
    // A path that does not fit in 256 bytes with its terminator fails, and the buffer is left as
    // an empty string.
    if (!getcwd(buffer256, 256)) {
        buffer256[0] = '\0';
        return -1;
    }
    return 0;
}

SearchHandle FindFirstRawFile(const char* pattern, FileInfo* info) {
    if (!pattern) return -1;
    std::string p = PortablePath(pattern);
    auto* search = new RawSearch;
    // img\a*.png splits into folder img/ and pattern a*.png; the folder keeps its slash because
    // NextMatch puts the entry name straight after it.
    size_t slash = p.rfind('/');
    if (slash == std::string::npos) {
        search->pattern = p;
    } else {
        search->folder = p.substr(0, slash + 1);
        search->pattern = p.substr(slash + 1);
    }
    if (search->pattern.empty()) search->pattern.assign(1, '*');
    search->dir = opendir(search->folder.empty() ? "." : search->folder.c_str());
    if (!search->dir || !NextMatch(search, info)) {
        if (search->dir) closedir(search->dir);
        delete search;
        return -1;
    }
    return reinterpret_cast<SearchHandle>(search);
}

int FindNextRawFile(SearchHandle search, FileInfo* info) {
    if (search == -1 || search == 0) return -1;
    return NextMatch(reinterpret_cast<RawSearch*>(search), info) ? 0 : -1;
}

int FindCloseRawFile(SearchHandle search) {
    if (search == -1 || search == 0) return -1;
    auto* s = reinterpret_cast<RawSearch*>(search);
    closedir(s->dir);
    delete s;
    return 0;
}

const StreamFunctionTable& RawStreamFunctions() {
    return kRawTable;
}

void SetStreamFunctionTable(const StreamFunctionTable* table) {
    // The pointer is kept, not a copy, so the table must outlive its use.
    g_current = table ? table : &kRawTable;
}

const StreamFunctionTable& CurrentStreamFunctions() {
    return *g_current;
}

bool ReadAssetFile(const char* path, std::vector<unsigned char>& out) {
    out.clear();
    // One table serves the whole read, since a handle means something only to the table that
    // opened it.
    const StreamFunctionTable& t = *g_current;
    StreamHandle h = t.Open(path, nullptr, 1, 0);
    if (h == 0) return false;
    bool ok = false;
    if (t.Seek(h, 0, 2) == 0) {
        int64_t size = t.Tell(h);
        // The largest asset (a music track) is a few megabytes: anything past this is not ours
        // (a sparse file, say); refuse rather than exhaust memory.
        if (size >= 0 && size <= kLargestAsset && t.Seek(h, 0, 0) == 0) {
            out.resize(static_cast<size_t>(size));
            // An empty file needs no Read call and succeeds with out empty.
            size_t got = size > 0 ? t.Read(out.data(), 1, out.size(), h) : 0;
            ok = got == out.size();
        }
    }
    t.Close(h);
    if (!ok) out.clear();
    return ok;
}
