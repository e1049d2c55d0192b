#pragma once
// Helpers for the dungeon and event tests: a headless library and a scratch game directory.
#include <string>

#include "support/replay_tempdir.h"

// Makes sure the game library runs, headless, and seeds it.
void StartHeadlessLibraryOnce();

// A fresh game directory (save/data, save/save1..3) made the working directory for its lifetime.
class ScratchGameDir : public ScopedGameDir {
  public:
    explicit ScratchGameDir(bool withSlotFolders = true) : ScopedGameDir("dungeon_test", withSlotFolders) {}
};

// Whole-file helpers relative to the working directory.
inline bool WriteBytes(const std::string& path, const std::string& bytes) { return WriteTestFile(path, bytes); }
inline std::string ReadBytes(const std::string& path) { return ReadTestFile(path); }
