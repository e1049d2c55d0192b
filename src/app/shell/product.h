#pragma once

// The product title: the caption of the main window and of the window-mode chooser.
inline constexpr const char* kProductTitle = "Thirty Fathoms";
// Folder name of the player's game directory under $XDG_DATA_HOME.
inline constexpr const char* kGameDirName = "thirty-fathoms";
