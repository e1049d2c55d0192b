// Reading archives: open by path with reference counts, look files up by name, stream them.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "archive/archive.h"
#include "platform/safe_file.h"

namespace {

// Opens archives from disk or from a caller's memory image, shares them through counted slots, and
// finds, streams and lists the files inside. Opening unscrambles the header and makes the block
// with the name, file and directory tables readable; lookups then walk those tables from the
// context's current directory. A lookup yields an entry offset, from which a stream is set up that
// either reads the archive on demand or serves a fully decoded copy. Streams and searches hold a
// bare pointer to the context, so the archive must stay open while they are in use.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint64_t U64(const uint8_t* p) { return static_cast<uint64_t>(U32(p)) | static_cast<uint64_t>(U32(p + 4)) << 32; }

// One record of the file table, describing a file or a folder. For a file, dataOffset counts from
// the header's dataOffset; for a folder it is instead the byte offset of its record in the
// directory table. nameOffset counts from the start of the header block.
struct Entry {
    uint32_t nameOffset;
    uint32_t attributes;
    uint64_t creationTime, accessTime, writeTime;
    uint32_t dataOffset;
    uint32_t size;
    uint32_t packedSize;  // kArchiveStoredMark when stored
    bool IsDirectory() const { return (attributes & kArchiveDirectoryAttribute) != 0; }
};

// A folder's record. parent is a byte offset in the directory table, with 0xFFFFFFFF marking the
// root, and firstEntry is a byte offset in the file table, not an index; the folder's count
// entries follow one another from there.
struct Directory {
    uint32_t ownEntry;
    uint32_t parent;
    uint32_t count;
    uint32_t firstEntry;
};

// Versions 0 and 1 have no packed size field, so their records are 4 bytes shorter. Walking a
// folder with the wrong step would misread every entry after the first.
size_t EntrySize(const ArchiveContext* c) { return c->header.version < 2 ? 40 : 44; }

bool ReadEntry(const ArchiveContext* c, uint64_t offset, Entry* e) {
    size_t size = EntrySize(c);
    // Testing the offset first keeps the subtraction from wrapping. With a table of 100 bytes and
    // 40-byte entries, offset 60 passes and offset 61 leaves only 39 bytes and is refused.
    if (offset > c->fileTableSize || c->fileTableSize - offset < size) return false;
    const uint8_t* p = c->headerBlock + c->header.fileTableOffset + offset;
    e->nameOffset = U32(p);
    e->attributes = U32(p + 4);
    e->creationTime = U64(p + 8);
    e->accessTime = U64(p + 16);
    e->writeTime = U64(p + 24);
    e->dataOffset = U32(p + 32);
    e->size = U32(p + 36);
    // Older entries get the stored mark here, so later code sees a defined value whatever the
    // version.
    e->packedSize = size == 44 ? U32(p + 40) : kArchiveStoredMark;
    return true;
}

bool ReadDirectory(const ArchiveContext* c, uint64_t offset, Directory* d) {
    if (offset > c->directoryTableSize || c->directoryTableSize - offset < kArchiveDirectorySize) return false;
    const uint8_t* p = c->headerBlock + c->header.directoryTableOffset + offset;
    d->ownEntry = U32(p);
    d->parent = U32(p + 4);
    d->count = U32(p + 8);
    d->firstEntry = U32(p + 12);
    return true;
}

// The name record at `offset` of the name table, checked against the block's end.
bool NameRecord(const ArchiveContext* c, uint32_t offset, uint16_t* units, uint16_t* checksum,
                const uint8_t** upper, std::string* written) {
    size_t block = c->header.headerBlockSize;
    if (offset > block || block - offset < 4) return false;
    const uint8_t* p = c->headerBlock + offset;
    *units = U16(p);
    *checksum = U16(p + 2);
    // The uppercase form takes four bytes per unit, and the name as written follows it directly. A
    // record with units 3 therefore has 12 bytes of uppercase name at offset 4 and the written
    // name at offset 16.
    size_t upperBytes = static_cast<size_t>(*units) * 4;
    if (block - offset - 4 < upperBytes) return false;
    *upper = p + 4;
    if (written) {
        const uint8_t* s = p + 4 + upperBytes;
        const uint8_t* end = c->headerBlock + block;
        // The written name has no stored length, so its terminator must be found before the block
        // ends; otherwise the copy would run past the block.
        const uint8_t* z = static_cast<const uint8_t*>(memchr(s, 0, end - s));
        if (!z) return false;
        written->assign(reinterpret_cast<const char*>(s), z - s);
    }
    return true;
}

// The unit count and checksum are compared first, so the bytes are looked at only for a likely
// match. A name record that fails its bounds check counts as no match, and the caller's scan goes
// on.
bool NameMatches(const ArchiveContext* c, uint32_t nameOffset, const ArchiveName& key) {
    uint16_t units, checksum;
    const uint8_t* upper;
    if (!NameRecord(c, nameOffset, &units, &checksum, &upper, nullptr)) return false;
    return units == key.units && checksum == key.checksum && memcmp(upper, key.upper.data(), key.upper.size()) == 0;
}

// Reads n bytes at an absolute archive position, all or nothing. The position is passed on to
// ArchiveXor because the key stream depends on it, which lets any range be read on its own. The
// file branch seeks every time, so streams sharing one FILE do not depend on where another left
// it.
bool ReadScrambled(ArchiveContext* c, uint64_t position, uint8_t* buffer, size_t n) {
    if (position > c->fileSize || c->fileSize - position < n) return false;
    if (c->memory) {
        memcpy(buffer, c->image + position, n);  // the image is unscrambled in place at open
        return true;
    }
    if (fseeko(c->file, static_cast<off_t>(position), SEEK_SET) != 0) return false;
    if (fread(buffer, 1, n, c->file) != n) return false;
    ArchiveXor(buffer, n, position, c->key);
    return true;
}

// Decodes the fixed fields and tells whether they look like an archive. Both open functions use a
// false result as the sign that the key did not fit, and retry with the fallback key.
bool ParseHeader(const uint8_t* raw, ArchiveHeader* h) {
    h->signature = U16(raw);
    h->version = U16(raw + 2);
    h->headerBlockSize = U32(raw + 4);
    h->dataOffset = U32(raw + 8);
    h->headerBlockOffset = U32(raw + 12);
    h->fileTableOffset = U32(raw + 16);
    h->directoryTableOffset = U32(raw + 20);
    return h->signature == kArchiveSignature && h->version <= 3;
}

// The block and its tables must lie inside the file.
bool HeaderFits(const ArchiveContext* c) {
    const ArchiveHeader& h = c->header;
    // The two tests together prove offset plus size stays within the file without ever adding
    // them, so no sum can overflow.
    if (h.headerBlockOffset > c->fileSize || c->fileSize - h.headerBlockOffset < h.headerBlockSize) return false;
    if (h.fileTableOffset > h.headerBlockSize || h.directoryTableOffset > h.headerBlockSize) return false;
    if (h.dataOffset > c->fileSize) return false;
    return true;
}

// Both tables are taken to run to the end of the header block, so these sizes are upper limits for
// bounds checks, not exact lengths. HeaderFits must have passed first, or the subtractions could
// wrap. Offset 0 of the directory table is the root.
void SetTables(ArchiveContext* c) {
    c->fileTableSize = c->header.headerBlockSize - c->header.fileTableOffset;
    c->directoryTableSize = c->header.headerBlockSize - c->header.directoryTableOffset;
    c->currentDirectory = 0;
}

// A slot is occupied exactly when context is set. An occupied slot may have zero references: the
// archive then stays open for reuse until FreeUnreferencedArchives or CloseAllArchives closes it.
// The context lives on the heap, so its address stays the same when ownership moves into the slot.
struct Slot {
    int references = 0;
    std::unique_ptr<ArchiveContext> context;
    std::string keyPath;
};
std::array<Slot, kArchiveSlotCount>& Slots() {
    static std::array<Slot, kArchiveSlotCount> slots;
    return slots;
}
// Number of occupied slots. Whoever fills or empties a slot must change this as well, since
// OpenArchiveByName relies on it to decide whether there is room.
int& OpenCount() {
    static int count = 0;
    return count;
}

std::string UpperAscii(const std::string& s) {
    std::string out = s;
    for (size_t i = 0; i < out.size(); ++i) {
        auto b = static_cast<uint8_t>(out[i]);
        // The second byte of a double-byte character can fall in the range a to z, as in 0x83
        // 0x61. Skipping it keeps the character from turning into another one.
        if (IsCp932LeadByte(b) && i + 1 < out.size()) {
            ++i;
        } else if (b >= 'a' && b <= 'z') {
            out[i] = static_cast<char>(b - 'a' + 'A');
        }
    }
    return out;
}

bool IsSeparator(char ch) { return ch == '/' || ch == '\\'; }

// Splits a code page 932 path at '/' and '\', keeping empty components.
std::vector<std::string> SplitComponents(const std::string& path) {
    std::vector<std::string> parts;
    std::string current;
    for (size_t i = 0; i < path.size(); ++i) {
        auto b = static_cast<uint8_t>(path[i]);
        // A second byte may equal the backslash, as in 0x83 0x5C, so the pair is copied whole
        // before the separator test can see it.
        if (IsCp932LeadByte(b) && i + 1 < path.size()) {
            current += path[i];
            current += path[++i];
        } else if (IsSeparator(path[i])) {
            parts.push_back(current);
            current.clear();
        } else {
            current += path[i];
        }
    }
    parts.push_back(current);
    return parts;
}

// A null info is accepted, which lets a search be stepped without collecting results. A name that
// cannot be converted to UTF-8 is passed on in its original bytes, and one longer than the field
// is cut to fit with its terminator.
void FillInfo(FileInfo* info, const std::string& cp932Name, uint32_t attributes, uint64_t size, uint64_t created,
              uint64_t accessed, uint64_t written) {
    if (!info) return;
    std::string utf8;
    if (!Cp932ToUtf8(cp932Name, utf8)) utf8 = cp932Name;
    memset(info, 0, sizeof(*info));
    snprintf(info->name, sizeof(info->name), "%s", utf8.c_str());
    info->attributes = attributes;
    info->size = size;
    info->creationTime = created;
    info->lastAccessTime = accessed;
    info->lastWriteTime = written;
}

}  // namespace

void ClearArchiveContext(ArchiveContext* context) { *context = ArchiveContext{}; }

// Returns 0 with the context ready for lookups, or -1. A context already in use is refused
// untouched; failures after the file is open close it and clear the context, so the caller has
// nothing to undo.
int OpenArchiveFile(ArchiveContext* c, const char* path, const char* keyString) {
    if (c == nullptr || c->inUse || path == nullptr) return -1;
    FILE* f = safefile::OpenRegularFile(path);
    if (!f) return -1;
    auto fail = [&]() {
        fclose(f);
        ClearArchiveContext(c);
        return -1;
    };
    if (fseeko(f, 0, SEEK_END) != 0) return fail();
    off_t end = ftello(f);
    if (end < static_cast<off_t>(kArchiveHeaderSize)) return fail();
    // File, size and key must be set before the first ReadScrambled, which uses all three.
    c->file = f;
    c->fileSize = static_cast<uint64_t>(end);
    c->key = BuildArchiveKey(keyString);
    uint8_t raw[kArchiveHeaderSize];
    if (!ReadScrambled(c, 0, raw, sizeof raw)) return fail();
    if (!ParseHeader(raw, &c->header)) {
        // The size and file stay as they are; only the key changes, and the header is read again
        // because raw was unscrambled with the first key.
        c->key = FallbackArchiveKey();
        if (!ReadScrambled(c, 0, raw, sizeof raw) || !ParseHeader(raw, &c->header)) return fail();
    }
    if (!HeaderFits(c)) return fail();
    try {
        c->headerBlockStore.resize(c->header.headerBlockSize);
    } catch (const std::bad_alloc&) {
        return fail();
    }
    if (!ReadScrambled(c, c->header.headerBlockOffset, c->headerBlockStore.data(), c->header.headerBlockSize))
        return fail();
    // This points into headerBlockStore, so the vector must not be resized while the archive is
    // open.
    c->headerBlock = c->headerBlockStore.data();
    SetTables(c);
    c->inUse = true;
    return 0;
}

// Opens an archive held in the caller's buffer without copying it. The buffer is changed in place
// and must outlive the context; CloseArchive puts the scrambled bytes back.
int OpenArchiveMemory(ArchiveContext* c, uint8_t* image, size_t size, const char* keyString) {
    if (c == nullptr || c->inUse || image == nullptr || size < kArchiveHeaderSize) return -1;
    c->key = BuildArchiveKey(keyString);
    uint8_t raw[kArchiveHeaderSize];
    // The header is tested on a copy, and HeaderFits runs before the image itself is touched, so a
    // failed open leaves the caller's bytes as they were.
    memcpy(raw, image, sizeof raw);
    ArchiveXor(raw, sizeof raw, 0, c->key);
    if (!ParseHeader(raw, &c->header)) {
        c->key = FallbackArchiveKey();
        memcpy(raw, image, sizeof raw);
        ArchiveXor(raw, sizeof raw, 0, c->key);
        if (!ParseHeader(raw, &c->header)) {
            ClearArchiveContext(c);
            return -1;
        }
    }
    c->fileSize = size;
    if (!HeaderFits(c)) {
        ClearArchiveContext(c);
        return -1;
    }
    ArchiveXor(image, size, 0, c->key);
    c->image = image;
    c->imageSize = size;
    c->memory = 1;
    c->restore = 1;
    c->headerBlock = image + c->header.headerBlockOffset;
    SetTables(c);
    c->inUse = true;
    return 0;
}

void CloseArchive(ArchiveContext* c) {
    if (!c) return;
    if (c->file) fclose(c->file);
    // Applying the same key from position 0 a second time undoes the pass made at open. This has
    // to happen before the context is cleared, as the key and image pointer are lost there.
    if (c->memory && c->restore && c->image) ArchiveXor(c->image, c->imageSize, 0, c->key);
    ClearArchiveContext(c);
}

void CloseArchiveAndClear(ArchiveContext* c) { CloseArchive(c); }

// Returns the slot of an archive identified by keyPath, adding one reference the caller must give
// back with ReleaseArchiveReference. The hint is only a shortcut: its key path is compared too,
// since the slot may have been reused. realPath is the file to open and falls back to keyPath when
// null.
int OpenArchiveByName(int slotHint, const char* keyPath, const char* realPath) {
    auto& slots = Slots();
    if (keyPath == nullptr) return -1;
    if (slotHint >= 0 && slotHint < kArchiveSlotCount && slots[slotHint].context &&
        slots[slotHint].keyPath == keyPath) {
        ++slots[slotHint].references;
        return slotHint;
    }
    for (int i = 0; i < kArchiveSlotCount; ++i) {
        if (slots[i].context && slots[i].keyPath == keyPath) {
            ++slots[i].references;
            return i;
        }
    }
    // Idle archives are closed only when every slot is occupied. If all of them are still
    // referenced, nothing is freed and the open is refused.
    if (OpenCount() >= kArchiveSlotCount) FreeUnreferencedArchives();
    if (OpenCount() >= kArchiveSlotCount) return -1;
    auto context = std::make_unique<ArchiveContext>();
    if (OpenArchiveFile(context.get(), realPath ? realPath : keyPath, GetArchiveKeyString()) != 0) return -1;
    for (int i = 0; i < kArchiveSlotCount; ++i) {
        if (!slots[i].context) {
            slots[i].context = std::move(context);
            slots[i].keyPath = keyPath;
            slots[i].references = 1;
            ++OpenCount();
            return i;
        }
    }
    CloseArchive(context.get());
    return -1;
}

void FreeUnreferencedArchives() {
    for (auto& slot : Slots()) {
        if (slot.context && slot.references <= 0) {
            CloseArchive(slot.context.get());
            slot = Slot{};
            --OpenCount();
        }
    }
}

// Closes every archive whatever its reference count. Streams and searches opened on these contexts
// must not be used afterwards.
void CloseAllArchives() {
    for (auto& slot : Slots()) {
        if (slot.context) {
            CloseArchive(slot.context.get());
            slot = Slot{};
        }
    }
    OpenCount() = 0;
}

int ArchiveReferenceCount(int slot) {
    if (slot < 0 || slot >= kArchiveSlotCount || !Slots()[slot].context) return -1;
    return Slots()[slot].references;
}

ArchiveContext* ArchiveSlotContext(int slot) {
    if (slot < 0 || slot >= kArchiveSlotCount) return nullptr;
    return Slots()[slot].context.get();
}

// Only lowers the count, never below zero, and closes nothing. The context therefore stays valid
// right after the call.
void ReleaseArchiveReference(int slot) {
    if (slot < 0 || slot >= kArchiveSlotCount || !Slots()[slot].context) return;
    if (Slots()[slot].references > 0) --Slots()[slot].references;
}

// Makes the named subfolder of the current directory current. The folder's record is read before
// currentDirectory changes, so a failed call leaves it as it was and a successful one always
// points at a readable record.
int FindArchiveSubdirectory(ArchiveContext* c, const ArchiveName& key) {
    Directory dir;
    if (!ReadDirectory(c, c->currentDirectory, &dir)) return -1;
    size_t step = EntrySize(c);
    for (uint32_t i = 0; i < dir.count; ++i) {
        Entry e;
        if (!ReadEntry(c, dir.firstEntry + static_cast<uint64_t>(i) * step, &e)) return -1;
        if (e.IsDirectory() && NameMatches(c, e.nameOffset, key)) {
            Directory sub;
            if (!ReadDirectory(c, e.dataOffset, &sub)) return -1;
            c->currentDirectory = e.dataOffset;
            return 0;
        }
    }
    return -1;
}

// Moves the current directory along a path. On failure a nonzero keepOnFailure restores the
// starting folder; with zero the context stays at the last folder reached. nameOut receives the
// last component looked up, even when that lookup failed.
int ChangeArchiveDirectory(ArchiveContext* c, const char* path, int keepOnFailure, ArchiveName* nameOut) {
    if (!c || !c->inUse || !path) return -1;
    uint32_t start = c->currentDirectory;
    std::string p = path;
    auto failed = [&]() {
        if (keepOnFailure) c->currentDirectory = start;
        return -1;
    };
    if (p == ".") return 0;
    if (p == "/" || p == "\\") {
        c->currentDirectory = 0;
        return 0;
    }
    if (p == "..") {
        Directory d;
        if (!ReadDirectory(c, c->currentDirectory, &d) || d.parent == 0xFFFFFFFFu) return failed();
        Directory parent;
        if (!ReadDirectory(c, d.parent, &parent)) return failed();
        c->currentDirectory = d.parent;
        return 0;
    }
    std::vector<std::string> parts = SplitComponents(p);
    if (parts.size() > 1 && parts.back().empty()) parts.pop_back();  // one trailing separator
    for (const std::string& part : parts) {
        // A leading separator produces an empty first component, which restarts at the root:
        // "/img/bg" splits into "", "img" and "bg".
        if (part.empty()) {
            c->currentDirectory = 0;
            continue;
        }
        ArchiveName key = MakeArchiveName(part);
        if (nameOut) *nameOut = key;
        if (FindArchiveSubdirectory(c, key) != 0) return failed();
    }
    return 0;
}

// Returns the entry's byte offset in the file table, or -1; 0 is a valid result. Folders in the
// path are entered by moving currentDirectory, which is put back before returning whether or not
// the file was found.
int64_t FindArchiveFile(ArchiveContext* c, const char* path) {
    if (!c || !c->inUse || !path) return -1;
    uint32_t start = c->currentDirectory;
    std::vector<std::string> parts = SplitComponents(path);
    ArchiveName key;
    bool ok = true;
    if (parts.size() == 1) {
        key = MakeArchiveName(parts[0]);
    } else {
        // Walk the folders; the file is the last component.
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            if (parts[i].empty()) {
                c->currentDirectory = 0;
                continue;
            }
            if (FindArchiveSubdirectory(c, MakeArchiveName(parts[i])) != 0) {
                ok = false;
                break;
            }
        }
        if (parts.back().empty()) ok = false;  // names a folder
        key = MakeArchiveName(parts.back());
    }
    int64_t result = -1;
    Directory dir;
    if (ok && ReadDirectory(c, c->currentDirectory, &dir)) {
        size_t step = EntrySize(c);
        for (uint32_t i = 0; i < dir.count; ++i) {
            uint64_t offset = dir.firstEntry + static_cast<uint64_t>(i) * step;
            Entry e;
            if (!ReadEntry(c, offset, &e)) break;
            if (!e.IsDirectory() && NameMatches(c, e.nameOffset, key)) {
                result = static_cast<int64_t>(offset);
                break;
            }
        }
    }
    c->currentDirectory = start;
    return result;
}

// Gives the absolute position of the file's data and its unpacked size. For a packed entry the
// bytes at that position are still in packed form, so the size does not tell how many of them
// there are.
int GetArchiveFileData(ArchiveContext* c, const char* path, uint64_t* offsetOut, uint64_t* sizeOut) {
    int64_t offset = FindArchiveFile(c, path);
    Entry e;
    if (offset < 0 || !ReadEntry(c, offset, &e)) return -1;
    if (offsetOut) *offsetOut = static_cast<uint64_t>(c->header.dataOffset) + e.dataOffset;
    if (sizeOut) *sizeOut = e.size;
    return 0;
}

uint8_t* GetArchiveImage(ArchiveContext* c) { return c && c->memory ? c->image : nullptr; }

// Prepares a stream for a file. Stored data is only checked to lie within the archive and is read
// later on demand; packed data is read and decoded completely here, so later reads and seeks work
// on memory alone.
int OpenFileInArchive(ArchiveFileStream* s, ArchiveContext* c, const char* path, int /*background*/) {
    if (!s || !c || !c->inUse) return -1;
    int64_t offset = FindArchiveFile(c, path);
    Entry e;
    if (offset < 0 || !ReadEntry(c, offset, &e)) return -1;
    *s = ArchiveFileStream{};
    s->context = c;
    s->entry = static_cast<uint32_t>(offset);
    s->size = e.size;
    s->dataPosition = static_cast<uint64_t>(c->header.dataOffset) + e.dataOffset;
    bool stored = c->header.version < 2 || e.packedSize == kArchiveStoredMark;
    if (stored) {
        if (s->dataPosition > c->fileSize || c->fileSize - s->dataPosition < e.size) return -1;
        return 0;
    }
    if (e.packedSize < kArchivePackedHeadSize || s->dataPosition > c->fileSize ||
        c->fileSize - s->dataPosition < e.packedSize)
        return -1;
    // A copy token of three bytes yields at most 8195; a size beyond that is damage, not data.
    if (e.size / 2732 > e.packedSize) return -1;
    // Both buffers are sized from values in the archive, so they are allocated only after the
    // range and ratio checks above, and running out of memory is reported as a failed open.
    std::vector<uint8_t> block;
    try {
        block.resize(e.packedSize);
        s->unpacked.resize(e.size);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    if (!ReadScrambled(c, s->dataPosition, block.data(), block.size())) return -1;
    // The head must agree with the table; a disagreement is a damaged archive.
    if (ArchiveDecode(block.data(), block.size(), nullptr, 0) != e.size ||
        U32(block.data() + 4) != e.packedSize ||
        ArchiveDecode(block.data(), block.size(), s->unpacked.data(), s->unpacked.size()) != e.size) {
        *s = ArchiveFileStream{};
        return -1;
    }
    s->packed = true;
    return 0;
}

// Returns the bytes delivered, cut to what is left. With size 100 and position 90, a request for
// 64 gives 10 and leaves eof clear; the next call gives 0 and sets it. A failed archive read also
// gives 0, but moves nothing and does not set eof.
size_t ReadFileInArchive(ArchiveFileStream* s, void* buffer, size_t n) {
    if (!s || !s->context) return 0;
    if (s->eof) return 0;
    if (s->position >= s->size) {
        s->eof = 1;
        return 0;
    }
    n = static_cast<size_t>(std::min<uint64_t>(n, s->size - s->position));
    if (s->packed) {
        memcpy(buffer, s->unpacked.data() + s->position, n);
    } else if (!ReadScrambled(s->context, s->dataPosition + s->position, static_cast<uint8_t*>(buffer), n)) {
        return 0;
    }
    s->position += n;
    s->eof = 0;
    return n;
}

// Origin 0 counts from the start, 1 from the current position and any other value from the end.
// The target is held within the file: at position 90 of 100, moving 20 forward lands on 100.
// Seeking clears eof, which returns only when a read finds nothing left.
int SeekFileInArchive(ArchiveFileStream* s, int64_t offset, int origin) {
    if (!s || !s->context) return -1;
    int64_t base = origin == 0 ? 0 : origin == 1 ? static_cast<int64_t>(s->position) : static_cast<int64_t>(s->size);
    int64_t target = base + offset;
    target = std::clamp<int64_t>(target, 0, static_cast<int64_t>(s->size));
    s->position = static_cast<uint64_t>(target);
    s->eof = 0;
    return 0;
}

int64_t TellFileInArchive(ArchiveFileStream* s) { return s && s->context ? static_cast<int64_t>(s->position) : -1; }
int EofFileInArchive(ArchiveFileStream* s) { return s && s->eof ? -1 : 0; }
// Reads finish before ReadFileInArchive returns, so there is never one pending.
int IsArchiveFileIdle(ArchiveFileStream*) { return 1; }
void CloseFileInArchive(ArchiveFileStream* s) {
    if (s) *s = ArchiveFileStream{};
}

void SplitArchivePath(const std::string& path, std::string* nameOut, std::string* dirOut) {
    size_t split = std::string::npos;  // index of the last separator
    for (size_t i = 0; i < path.size(); ++i) {
        auto b = static_cast<uint8_t>(path[i]);
        if (IsCp932LeadByte(b) && i + 1 < path.size()) {
            ++i;
        } else if (path[i] == '/' || path[i] == '\\' || path[i] == ':') {
            split = i;
        }
    }
    if (split == std::string::npos) {
        if (nameOut) *nameOut = path;
        if (dirOut) dirOut->clear();
    } else {
        if (nameOut) *nameOut = path.substr(split + 1);
        if (dirOut) *dirOut = path.substr(0, split);
    }
}

int MatchWildcard(const char* name, const char* pattern) {
    const auto* n = reinterpret_cast<const uint8_t*>(name);
    const auto* p = reinterpret_cast<const uint8_t*>(pattern);
    for (;;) {
        if (*p == 0) return *n == 0 ? 0 : -1;
        if (*p == '*') {
            while (*p == '*') ++p;
            if (*p == 0) return 0;
            if (*n == 0) return -1;
            while (*n && *n != *p) ++n;
            if (*n == 0) return -1;
            ++n;
            ++p;
        } else if (IsCp932LeadByte(*p) && p[1] != 0) {
            // The second byte of name is looked at only when the first equals a nonzero lead byte,
            // so the comparison cannot step past the name's terminator.
            if (n[0] != p[0] || n[1] != p[1]) return -1;
            n += 2;
            p += 2;
        } else if (*p == '?') {
            if (*n == 0) return -1;
            ++n;
            ++p;
        } else {
            if (*n != *p) return -1;
            ++n;
            ++p;
        }
        if (*p == 0) return *n == 0 ? 0 : -1;
        if (*n == 0) return -1;
    }
}

// Delivers the next match and returns 0, or -1 when none is left. Numbering starts with "." and,
// outside the root, "..", before the real entries: in a subfolder, index 2 is the folder's first
// entry.
int FindNextInArchive(ArchiveSearch* search, FileInfo* info) {
    if (!search || !search->context) return -1;
    ArchiveContext* c = search->context;
    Directory dir;
    if (!ReadDirectory(c, search->directory, &dir)) return -1;
    uint32_t pseudo = dir.parent == 0xFFFFFFFFu ? 1 : 2;
    size_t step = EntrySize(c);
    while (search->next < pseudo + dir.count) {
        // The counter advances before the match is tested, so the following call resumes behind
        // this entry.
        uint32_t index = search->next++;
        if (index < pseudo) {
            const char* name = index == 0 ? "." : "..";
            if (MatchWildcard(name, search->pattern.c_str()) == 0) {
                FillInfo(info, name, kArchiveDirectoryAttribute, 0, 0, 0, 0);
                return 0;
            }
            continue;
        }
        Entry e;
        if (!ReadEntry(c, dir.firstEntry + static_cast<uint64_t>(index - pseudo) * step, &e)) return -1;
        uint16_t units, checksum;
        const uint8_t* upper;
        std::string written;
        if (!NameRecord(c, e.nameOffset, &units, &checksum, &upper, &written)) continue;
        // The uppercase field need not end in a zero byte, so the length is limited to the field
        // before a terminated copy is made for MatchWildcard.
        std::string upperName(reinterpret_cast<const char*>(upper), strnlen(reinterpret_cast<const char*>(upper), units * 4u));
        if (MatchWildcard(upperName.c_str(), search->pattern.c_str()) == 0) {
            FillInfo(info, written, e.attributes, e.size, e.creationTime, e.accessTime, e.writeTime);
            return 0;
        }
    }
    return -1;
}

// Starts a search and delivers its first match, or returns null when there is none. The pattern is
// put in uppercase because it is matched against the uppercase names. The folder is remembered in
// the search and the context's current directory restored, so later directory changes do not
// affect it. The caller ends it with FindCloseInArchive.
ArchiveSearch* FindFirstInArchive(ArchiveContext* c, const char* path, FileInfo* info) {
    if (!c || !c->inUse || !path) return nullptr;
    std::string name, dir;
    SplitArchivePath(path, &name, &dir);
    name = UpperAscii(name);
    dir = UpperAscii(dir);
    uint32_t start = c->currentDirectory;
    if (!dir.empty() && ChangeArchiveDirectory(c, dir.c_str(), 0, nullptr) != 0) {
        c->currentDirectory = start;
        return nullptr;
    }
    auto search = std::make_unique<ArchiveSearch>();
    search->context = c;
    search->pattern = name;
    search->directory = c->currentDirectory;
    c->currentDirectory = start;
    if (FindNextInArchive(search.get(), info) != 0) return nullptr;
    return search.release();
}

void FindCloseInArchive(ArchiveSearch* search) { delete search; }
