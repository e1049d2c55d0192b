// Writing archives: the packer tool's core. The contents of a folder become the archive's root.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>

#include "archive/archive.h"

namespace {

namespace fs = std::filesystem;

// Fields are stored low byte first whatever the host's byte order: 0x1234 goes out as 34 12. Put32
// and Put64 keep the same order, so tables and header can be built byte by byte with no struct
// padding.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put64(std::vector<uint8_t>& out, uint64_t v) {
    Put32(out, static_cast<uint32_t>(v));
    Put32(out, static_cast<uint32_t>(v >> 32));
}

// 100-nanosecond intervals since 1601-01-01, from a file's modification time.
uint64_t FileTimeOf(const fs::path& path) {
    // Resolution is whole seconds. A modification time of 1 gives (1 + 11644473600) * 10000000 =
    // 116444736010000000. A failed stat yields 0 and does not stop the packing.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return 0;
    return (static_cast<uint64_t>(st.st_mtime) + 11644473600ull) * 10000000ull;
}

// One item waiting to be written. Folders are copied into the queue and expanded later; files are
// finished as soon as they are met.
struct Node {
    fs::path path;
    std::string name;  // code page 932
    bool directory = false;
    uint32_t nameOffset = 0;
    uint32_t directoryRecord = 0;  // directories: offset in the directory table
};

// Appends one name record and returns where it starts. Zero padding after the terminator brings
// the table to a multiple of 4, so the next record starts aligned: 21 bytes become 24. Equal names
// in different folders get separate records.
uint32_t AddName(std::vector<uint8_t>& names, const std::string& name) {
    uint32_t offset = static_cast<uint32_t>(names.size());
    ArchiveName key = MakeArchiveName(name);
    Put16(names, key.units);
    Put16(names, key.checksum);
    names.insert(names.end(), key.upper.begin(), key.upper.end());
    names.insert(names.end(), name.begin(), name.end());
    names.push_back(0);
    while (names.size() % 4) names.push_back(0);
    return offset;
}

}  // namespace

// Builds the whole archive in memory, walking the folders breadth first, and touches the disk only
// once everything has succeeded. Any unreadable item or inconvertible name ends the run with false
// and a message.
bool WriteArchiveFromFolder(const std::string& sourceDir, const std::string& archivePath,
                            const ArchiveWriteOptions& options, std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    std::error_code ec;
    if (!fs::is_directory(sourceDir, ec)) return fail("not a folder: " + sourceDir);
    // Decides the entry length: 40 bytes below version 2, 44 from version 2 on, where the packed
    // size is added. Without that field there is nowhere to record packing, so older versions
    // store files raw.
    const bool wide = options.version >= 2;

    // Each buffer grows on its own, and stored offsets count from the start of their own buffer.
    // That lets entries be written before the final sizes are known.
    std::vector<uint8_t> names, fileTable, directoryTable, data;
    // The root's own entry comes first; it has an empty name.
    Node root;
    root.path = sourceDir;
    root.directory = true;
    root.nameOffset = AddName(names, "");
    std::deque<Node> queue{root};
    // Record 0 belongs to the root, so the first subfolder found gets the record right after it.
    uint32_t nextDirectoryRecord = kArchiveDirectorySize;

    // For a folder, dataOffset carries the offset of its directory record instead of a position in
    // the data area. One modification time fills all three time fields.
    auto writeEntry = [&](const Node& node, uint32_t dataOffset, uint32_t size, uint32_t packedSize) {
        uint64_t time = FileTimeOf(node.path);
        Put32(fileTable, node.nameOffset);
        Put32(fileTable, node.directory ? kArchiveDirectoryAttribute : 0x20);
        Put64(fileTable, time);
        Put64(fileTable, time);
        Put64(fileTable, time);
        Put32(fileTable, dataOffset);
        Put32(fileTable, size);
        if (wide) Put32(fileTable, packedSize);
    };
    writeEntry(root, 0, 0, kArchiveStoredMark);

    // Breadth first: each folder's entries are consecutive in the file table.
    std::vector<uint32_t> ownEntries{0};
    // The root has no parent, which this value marks. ownEntries and parents are indexed by
    // folderIndex and must be appended in the same order as the queue, or records would describe
    // the wrong folder.
    std::vector<uint32_t> parents{0xFFFFFFFFu};
    size_t folderIndex = 0;
    while (!queue.empty()) {
        Node folder = queue.front();
        queue.pop_front();
        std::vector<fs::directory_entry> children;
        for (const auto& e : fs::directory_iterator(folder.path, ec)) children.push_back(e);
        // A folder that cannot be opened gives an empty loop, just like an empty folder; ec tells
        // the two apart.
        if (ec) return fail("cannot read folder: " + folder.path.string());
        // Directory iteration has no specified order; sorting makes the entry order repeatable.
        std::sort(children.begin(), children.end(),
                  [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
        // Taken before any child is written, so it points at the first child's entry. The record
        // goes out ahead of the children, which is sound because each child adds exactly one entry
        // or the run fails.
        uint32_t first = static_cast<uint32_t>(fileTable.size());
        uint32_t record = static_cast<uint32_t>(folderIndex * kArchiveDirectorySize);
        Put32(directoryTable, ownEntries[folderIndex]);
        Put32(directoryTable, parents[folderIndex]);
        Put32(directoryTable, static_cast<uint32_t>(children.size()));
        Put32(directoryTable, first);
        for (const auto& child : children) {
            Node node;
            node.path = child.path();
            if (!Utf8ToCp932(child.path().filename().string(), node.name))
                return fail("name has no code page 932 form: " + child.path().string());
            node.directory = child.is_directory();
            node.nameOffset = AddName(names, node.name);
            uint32_t entryOffset = static_cast<uint32_t>(fileTable.size());
            if (node.directory) {
                // Records are handed out in discovery order, and the queue is emptied in that
                // order, so this offset equals the record computed when the folder's turn comes.
                node.directoryRecord = nextDirectoryRecord;
                nextDirectoryRecord += kArchiveDirectorySize;
                writeEntry(node, node.directoryRecord, 0, kArchiveStoredMark);
                ownEntries.push_back(entryOffset);
                parents.push_back(record);
                queue.push_back(node);
                continue;
            }
            std::ifstream in(node.path, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (!in.good() && !in.eof()) return fail("cannot read file: " + node.path.string());
            // Testing the file's own size first keeps the subtraction from wrapping below zero.
            // The check counts the unpacked size even if packing would shrink the file.
            if (bytes.size() > 0xFFFFFFF0u || data.size() > 0xFFFFFFF0u - bytes.size())
                return fail("archive too large");
            uint32_t dataOffset = static_cast<uint32_t>(data.size());
            uint32_t packedSize = kArchiveStoredMark;
            if (wide && options.pack && !bytes.empty()) {
                std::vector<uint8_t> packed = ArchiveEncode(bytes.data(), bytes.size());
                // Packed bytes are kept only when strictly smaller: 1000 bytes packed to 1000 stay
                // raw. Otherwise packedSize keeps the stored mark, which selects the raw copy
                // below.
                if (packed.size() < bytes.size()) {
                    packedSize = static_cast<uint32_t>(packed.size());
                    data.insert(data.end(), packed.begin(), packed.end());
                }
            }
            if (packedSize == kArchiveStoredMark) data.insert(data.end(), bytes.begin(), bytes.end());
            writeEntry(node, dataOffset, static_cast<uint32_t>(bytes.size()), packedSize);
        }
        ++folderIndex;
    }

    // Names, file table and directory table form one block, with offsets counted from its start.
    // With 64 bytes of names and three 44-byte entries, the file table is at 64 and the directory
    // table at 196.
    std::vector<uint8_t> block = names;
    uint32_t fileTableOffset = static_cast<uint32_t>(block.size());
    block.insert(block.end(), fileTable.begin(), fileTable.end());
    uint32_t directoryTableOffset = static_cast<uint32_t>(block.size());
    block.insert(block.end(), directoryTable.begin(), directoryTable.end());

    std::vector<uint8_t> file;
    // These fields add up to 24 bytes, and the offsets below assume the data begins at
    // kArchiveHeaderSize. A field added here needs that constant changed too.
    Put16(file, kArchiveSignature);
    Put16(file, options.version);
    Put32(file, static_cast<uint32_t>(block.size()));
    Put32(file, static_cast<uint32_t>(kArchiveHeaderSize));                // data area
    Put32(file, static_cast<uint32_t>(kArchiveHeaderSize + data.size()));  // header block
    Put32(file, fileTableOffset);
    Put32(file, directoryTableOffset);
    file.insert(file.end(), data.begin(), data.end());
    file.insert(file.end(), block.begin(), block.end());
    // Covers header, data and block alike, so every byte must be final before this call.
    ArchiveXor(file.data(), file.size(), 0, BuildArchiveKey(options.keyString));

    // Written beside the target first, so an interrupted run never leaves half an archive.
    std::string temporary = archivePath + ".part";
    {
        // The enclosing braces close the stream, so the file is flushed and closed before it is
        // renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        if (!out.good()) return fail("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), archivePath.c_str()) != 0) return fail("cannot replace " + archivePath);
    return true;
}
