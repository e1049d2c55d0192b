// The game: start-up, the window-mode chooser and the frame loop; `game --prepare DIR` sets up a
// game directory and exits.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/shell/chooser.h"
#include "app/shell/game.h"
#include "app/shell/product.h"
#include "platform/platform.h"
#include "platform/window.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--prepare") == 0) {
        if (PrepareGameDirectory(argv[2])) return 0;
        std::fprintf(stderr, "game: cannot prepare %s from %s\n", argv[2], GAME_TEMPLATE_DIR);
        return 1;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: game [--prepare DIR]\n");
        return 2;
    }

    // Without a display the chooser and the game would wait in windows nobody can see.
    const std::string problem = platform::window::OpenDisplay();
    if (!problem.empty()) {
        std::fprintf(stderr, "game: %s\n", problem.c_str());
        return 1;
    }
    SetWindowCaption(kProductTitle);
    ChangeWindowMode(SelectWindowMode(kProductTitle, 1));
    SetLogFileOutput(0);
    if (StartLibrary() == -1) return -1;
    ApplyLibrarySettings();
    int showAnimation = ReadSettingsFile("setting");

    GameSession session;
    StartGame(session, showAnimation);
    RunFrameLoop(session, nullptr);
    EndLibrary();
    return 0;
}
