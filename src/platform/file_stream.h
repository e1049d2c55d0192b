#pragma once
// The file layer through which the game library opens every asset it loads (images, sounds, music).
// By default the table points at the plain file system; the data-archive layer installs its own
// table so that a folder such as img/ can be served from IMG.DXA.
#include <cstddef>
#include <cstdint>
#include <vector>

// What a directory search reports of one entry.
struct FileInfo {
    char name[260];       // UTF-8, zero-terminated
    uint32_t attributes;  // 0x10 = directory
    uint64_t creationTime;
    uint64_t lastAccessTime;
    uint64_t lastWriteTime;
    uint64_t size;
};

using StreamHandle = uint32_t;  // 0 = failure
using SearchHandle = intptr_t;  // -1 = failure

struct StreamFunctionTable {
    StreamHandle (*Open)(const char* path, const char* mode, int unused, int background);
    int (*Close)(StreamHandle handle);                             // 0, -1 for a handle without a file
    int64_t (*Tell)(StreamHandle handle);                          // position, -1 for a bad handle
    int (*Seek)(StreamHandle handle, int64_t offset, int origin);  // origin 0 start, 1 current, 2 end
    size_t (*Read)(void* buffer, size_t elementSize, size_t elementCount, StreamHandle handle);
    int (*Eof)(StreamHandle handle);
    int (*IsIdle)(StreamHandle handle);  // 1 when no background read is pending
    int (*ChangeDirectory)(const char* path);
    int (*GetDirectory)(char* buffer256);
    SearchHandle (*FindFirst)(const char* pattern, FileInfo* info);
    int (*FindNext)(SearchHandle search, FileInfo* info);  // 0, -1 when no more entries
    int (*FindClose)(SearchHandle search);
};

// The plain file system, as the archive layer falls back to it.
StreamHandle OpenRawFile(const char* path, const char* mode, int unused, int background);
int CloseRawFile(StreamHandle handle);
int64_t TellRawFile(StreamHandle handle);
int SeekRawFile(StreamHandle handle, int64_t offset, int origin);
size_t ReadRawFile(void* buffer, size_t elementSize, size_t elementCount, StreamHandle handle);
int IsRawFileEnd(StreamHandle handle);
int IsRawFileIdle(StreamHandle handle);
int ChangeRawDirectory(const char* path);
int GetRawDirectory(char* buffer256);
SearchHandle FindFirstRawFile(const char* pattern, FileInfo* info);
int FindNextRawFile(SearchHandle search, FileInfo* info);
int FindCloseRawFile(SearchHandle search);

// The raw table, and the table in force (the raw one until another is installed).
const StreamFunctionTable& RawStreamFunctions();
void SetStreamFunctionTable(const StreamFunctionTable* table);  // nullptr restores the raw table
const StreamFunctionTable& CurrentStreamFunctions();

// Reads a whole asset through the table in force: measure by seeking to the end, read, close.
// Returns false (and leaves out empty) when the file cannot be opened or read whole.
bool ReadAssetFile(const char* path, std::vector<unsigned char>& out);
