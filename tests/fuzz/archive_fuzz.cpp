// Fuzz target for the archive reader and the unpacker. Built with libFuzzer under clang
// (GAME_BUILD_FUZZ=ON), and always as a short sanitizer smoke run driven by tests/fuzz/fuzz_driver.cpp.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "support/scratch_dir.h"

namespace {

void Drain(ArchiveContext* c, const char* path) {
    ArchiveFileStream stream;
    if (OpenFileInArchive(&stream, c, path, 0) != 0) return;
    std::vector<uint8_t> buffer(4096);
    SeekFileInArchive(&stream, -3, 2);
    SeekFileInArchive(&stream, 0, 0);
    while (ReadFileInArchive(&stream, buffer.data(), buffer.size()) > 0) {
    }
    CloseFileInArchive(&stream);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The unpacker alone, on the raw input.
    int64_t unpacked = ArchiveDecode(data, size, nullptr, 0);
    if (unpacked >= 0 && unpacked < (1 << 20)) {
        std::vector<uint8_t> out(static_cast<size_t>(unpacked));
        ArchiveDecode(data, size, out.data(), out.size());
    }
    // The reader, on the input as an archive file scrambled with the game's key.
    static const std::string path = ProcessScratchDir() + "/input.DXA";
    std::vector<uint8_t> scrambled(data, data + size);
    ArchiveXor(scrambled.data(), scrambled.size(), 0, BuildArchiveKey("kelavir591"));
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return 0;
    fwrite(scrambled.data(), 1, scrambled.size(), f);
    fclose(f);
    ArchiveContext c;
    if (OpenArchiveFile(&c, path.c_str(), "kelavir591") == 0) {
        for (const char* name : {"A.PNG", "b.png", "sub/deep/c.txt", "sub/B.PNG", "x"}) Drain(&c, name);
        FileInfo info;
        for (const char* pattern : {"*", "sub/*", "sub/deep/*.TXT"}) {
            if (ArchiveSearch* search = FindFirstInArchive(&c, pattern, &info)) {
                int guard = 0;
                while (FindNextInArchive(search, &info) == 0 && ++guard < 100000) {
                }
                FindCloseInArchive(search);
            }
        }
        ChangeArchiveDirectory(&c, "sub/deep", 1, nullptr);
        ChangeArchiveDirectory(&c, "..", 0, nullptr);
        CloseArchive(&c);
    }
    return 0;
}
