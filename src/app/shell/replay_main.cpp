// `replay`: runs the game headless from a seed and an input script (usage in app/replay.h).
#include <cstdio>
#include <string>

#include "app/shell/replay.h"

int main(int argc, char** argv) {
    ReplayOptions options;
    std::string error;
    if (!ParseReplayArguments(argc, argv, options, error)) {
        std::fprintf(stderr,
                     "replay: %s\nusage: replay --seed N --dir GAMEDIR [--input FILE] [--frames N] "
                     "[--shot FRAME=PATH.png]... [--state PATH.json] [--frame-times PATH]\n",
                     error.c_str());
        return 2;
    }
    ReplayResult result = RunReplay(options);
    if (!result.ok) {
        std::fprintf(stderr, "replay: %s\n", result.error.c_str());
        return 1;
    }
    return 0;
}
