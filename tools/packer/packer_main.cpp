// packer: makes a data archive of an asset folder, e.g. `packer img IMG.DXA` for the game's img/.
#include <cstdio>
#include <cstring>
#include <string>

#include "archive/archive.h"

// Turns the command line into archive options and hands the folder to WriteArchiveFromFolder. The
// first two plain arguments become source and target, flags may stand before, between or after
// them, and the last key flag given wins. Exit code 2 means bad usage, 1 a failed write.
int main(int argc, char** argv) {
    ArchiveWriteOptions options;
    options.keyString = GAME_ARCHIVE_KEY;
    const char* source = nullptr;
    const char* target = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--key") == 0 && i + 1 < argc) {
            options.keyString = argv[++i];
        } else if (strcmp(argv[i], "--no-key") == 0) {
            options.keyString = nullptr;
        } else if (strcmp(argv[i], "--store") == 0) {
            options.pack = false;
        } else if (!source) {
            source = argv[i];
        } else if (!target) {
            target = argv[i];
        } else {
            // Clearing source makes the check below print the usage; leaving the loop stops a
            // later argument from filling it again.
            source = nullptr;
            break;
        }
    }
    if (!source || !target) {
        fprintf(stderr,
                "usage: packer [--key KEY | --no-key] [--store] FOLDER ARCHIVE.DXA\n"
                "  Packs the contents of FOLDER into ARCHIVE.DXA, scrambled with KEY\n"
                "  (default: the key the game was built with).\n");
        return 2;
    }
    std::string error;
    if (!WriteArchiveFromFolder(source, target, options, &error)) {
        fprintf(stderr, "packer: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
