#pragma once
// Helpers for the dungeon and event tests: a headless library and a scratch game directory.
#include <string>

// Makes sure the game library runs, headless, and seeds it.
void StartHeadlessLibraryOnce();

// A fresh game directory (save/data, save/save1..3) made the working directory for its lifetime.
class ScratchGameDir {
  public:
    explicit ScratchGameDir(bool withSlotFolders = true);
    ~ScratchGameDir();
    ScratchGameDir(const ScratchGameDir&) = delete;
    ScratchGameDir& operator=(const ScratchGameDir&) = delete;
    const std::string& path() const { return dir_; }

  private:
    std::string dir_;
    std::string previous_;
};

// Whole-file helpers relative to the working directory.
bool WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
