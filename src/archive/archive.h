#pragma once
// Data archives: one keyed, scrambled file (e.g. IMG.DXA) that stands in for an asset folder (img/).
// Layers, bottom up: the byte format (key, scrambling, names, packed entries), the reader (open
// archives by path with reference counts, look up and stream files inside them), and the stream table
// that the game library opens every asset through.
//
// Paths are UTF-8 everywhere outside; names inside an archive are code page 932 and are converted at
// this boundary. Archives are outside input: every size, offset and count is checked before use.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_stream.h"

// ---- Format ---------------------------------------------------------------------------------------

inline constexpr uint16_t kArchiveSignature = 0x5844;  // "DX"
inline constexpr uint32_t kArchiveStoredMark = 0xFFFFFFFFu;
inline constexpr uint32_t kArchiveDirectoryAttribute = 0x10;
inline constexpr size_t kArchiveHeaderSize = 24;
inline constexpr size_t kArchiveDirectorySize = 16;
inline constexpr size_t kArchivePackedHeadSize = 9;
inline constexpr int kArchiveSlotCount = 512;
inline constexpr int kArchiveStreamSlotCount = 512;

struct ArchiveKey {
    uint8_t bytes[12];
};

struct ArchiveHeader {
    uint16_t signature;
    uint16_t version;
    uint32_t headerBlockSize;
    uint32_t dataOffset;
    uint32_t headerBlockOffset;
    uint32_t fileTableOffset;
    uint32_t directoryTableOffset;
};

// A name as the archive stores and searches it: upper-cased (a..z only, double-byte characters whole),
// zero-padded to whole 4-byte units, with the byte sum as checksum.
struct ArchiveName {
    std::vector<uint8_t> upper;  // 4 * units bytes, zero-padded
    uint16_t units = 0;
    uint16_t checksum = 0;
};

// keyString nullptr: no key string (a fixed fill). Only the first 12 bytes of a longer string count.
ArchiveKey BuildArchiveKey(const char* keyString);
ArchiveKey FallbackArchiveKey();
// XORs n bytes that sit at file offset `position` with the key.
void ArchiveXor(uint8_t* data, size_t n, uint64_t position, const ArchiveKey& key);
// name: code page 932 bytes of one path component.
ArchiveName MakeArchiveName(const std::string& name);
bool IsCp932LeadByte(uint8_t b);

// Unpacks a packed block (head included). dest nullptr: only reports the unpacked size. Returns the
// unpacked size, or -1 when the block is malformed (bad head, truncated token, a copy reaching before
// the start of the output or past its end, or a result of another length than the head says).
int64_t ArchiveDecode(const uint8_t* block, size_t blockSize, uint8_t* dest, size_t destCapacity);
// Packs data into a block with its 9-byte head.
std::vector<uint8_t> ArchiveEncode(const uint8_t* data, size_t size);

// Code page 932 <-> UTF-8 at the archive boundary. On a byte sequence that does not convert, the
// result is false.
bool Utf8ToCp932(const std::string& utf8, std::string& out);
bool Cp932ToUtf8(const std::string& cp932, std::string& out);

// ---- Reader ---------------------------------------------------------------------------------------

struct ArchiveContext {
    ArchiveHeader header{};
    FILE* file = nullptr;                 // file archive
    uint8_t* image = nullptr;             // archive held in memory
    std::vector<uint8_t> headerBlockStore;
    const uint8_t* headerBlock = nullptr;
    size_t fileTableSize = 0;             // bytes from the file table to the end of the block
    size_t directoryTableSize = 0;
    uint32_t currentDirectory = 0;        // offset of the current directory record
    ArchiveKey key{};
    int memory = 0;
    int restore = 0;
    uint64_t imageSize = 0;
    uint64_t fileSize = 0;
    bool inUse = false;
};

// One file open inside an archive. Reads complete at once, so a stream is never left pending.
struct ArchiveFileStream {
    ArchiveContext* context = nullptr;
    uint32_t entry = 0;                   // offset of the file entry in the file table
    uint64_t size = 0;
    uint64_t dataPosition = 0;            // absolute offset of a stored file's bytes
    std::vector<uint8_t> unpacked;        // packed files only
    bool packed = false;
    int eof = 0;
    uint64_t position = 0;
};

struct ArchiveSearch {
    ArchiveContext* context = nullptr;
    std::string pattern;                  // upper case, code page 932
    uint32_t directory = 0;
    uint32_t next = 0;                    // index over the pseudo entries, then the real ones
};

void ClearArchiveContext(ArchiveContext* context);
int OpenArchiveFile(ArchiveContext* context, const char* path, const char* keyString);
int OpenArchiveMemory(ArchiveContext* context, uint8_t* image, size_t size, const char* keyString);
void CloseArchive(ArchiveContext* context);
void CloseArchiveAndClear(ArchiveContext* context);

// The open-archive table. keyPath is the normalised (upper-case) archive path the table compares;
// realPath is where the file is on disk (nullptr: the same as keyPath).
int OpenArchiveByName(int slotHint, const char* keyPath, const char* realPath = nullptr);
void FreeUnreferencedArchives();
int ArchiveReferenceCount(int slot);
ArchiveContext* ArchiveSlotContext(int slot);
void ReleaseArchiveReference(int slot);
void CloseAllArchives();  // frees every slot, referenced or not (library shutdown, tests)

// Paths inside an archive are code page 932, separators '/' or '\'.
int ChangeArchiveDirectory(ArchiveContext* context, const char* path, int keepOnFailure,
                           ArchiveName* nameOut);
int FindArchiveSubdirectory(ArchiveContext* context, const ArchiveName& key);
// Returns the offset of the entry in the file table, or -1.
int64_t FindArchiveFile(ArchiveContext* context, const char* path);
int GetArchiveFileData(ArchiveContext* context, const char* path, uint64_t* offsetOut, uint64_t* sizeOut);
uint8_t* GetArchiveImage(ArchiveContext* context);

int OpenFileInArchive(ArchiveFileStream* stream, ArchiveContext* context, const char* path, int background);
size_t ReadFileInArchive(ArchiveFileStream* stream, void* buffer, size_t n);
int SeekFileInArchive(ArchiveFileStream* stream, int64_t offset, int origin);
int64_t TellFileInArchive(ArchiveFileStream* stream);
int EofFileInArchive(ArchiveFileStream* stream);
int IsArchiveFileIdle(ArchiveFileStream* stream);
void CloseFileInArchive(ArchiveFileStream* stream);

// Searches: the info name is reported in UTF-8. Returns nullptr when nothing matches.
ArchiveSearch* FindFirstInArchive(ArchiveContext* context, const char* path, FileInfo* info);
int FindNextInArchive(ArchiveSearch* search, FileInfo* info);
void FindCloseInArchive(ArchiveSearch* search);

void SplitArchivePath(const std::string& path, std::string* nameOut, std::string* dirOut);
int MatchWildcard(const char* name, const char* pattern);  // 0 match, -1 no match

// ---- Streams --------------------------------------------------------------------------------------

// The key string archives are opened with; nullptr switches it off. Returns 0.
int SetArchiveKeyString(const char* keyString);
const char* GetArchiveKeyString();  // nullptr when none

// The full path of `path` for archive lookups: absolute, '/'-separated, "." and ".." folded,
// letters a..z upper-cased. realOut (optional) gets the same path in its own case.
std::string NormalizePath(const char* path, std::string* realOut = nullptr);
// Returns the slot of the archive serving the path (holding one new reference), or -1.
int ResolveArchivePath(const char* path, int* slotOut, std::string* archivePathOut, std::string* innerPathOut);
void ResetArchivePathCache();

StreamHandle OpenArchiveStream(const char* path, const char* mode, int unused, int background);
int CloseArchiveStream(StreamHandle handle);
int64_t TellArchiveStream(StreamHandle handle);
int SeekArchiveStream(StreamHandle handle, int64_t offset, int origin);
size_t ReadArchiveStream(void* buffer, size_t elementSize, size_t elementCount, StreamHandle handle);
int EofArchiveStream(StreamHandle handle);
int IsArchiveStreamIdle(StreamHandle handle);
int ChangeStreamDirectory(const char* path);
int GetStreamDirectory(char* buffer256);
SearchHandle FindFirstArchiveStream(const char* pattern, FileInfo* info);
int FindNextArchiveStream(SearchHandle search, FileInfo* info);
int FindCloseArchiveStream(SearchHandle search);

// The twelve operations as one table, for SetStreamFunctionTable.
const StreamFunctionTable& ArchiveStreamFunctions();
// The last line the layer wrote to the library log (too many open files, out of memory).
const std::string& LastArchiveLogLine();

// ---- Writer (the packer tool and tests) -----------------------------------------------------------

struct ArchiveWriteOptions {
    const char* keyString = nullptr;  // nullptr: the no-key fill
    bool pack = true;                 // pack files that get smaller; false stores everything
    uint16_t version = 3;
};
// Builds an archive of the contents of the folder `sourceDir` (its files and subfolders at the
// archive's root). Returns false with a message on failure.
bool WriteArchiveFromFolder(const std::string& sourceDir, const std::string& archivePath,
                            const ArchiveWriteOptions& options, std::string* error);
