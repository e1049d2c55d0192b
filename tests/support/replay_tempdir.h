#pragma once
// A fresh temporary directory that becomes the working directory for the lifetime of the object.
#include <initializer_list>
#include <string>

class ScopedGameDir {
  public:
    // withSlotFolders false leaves out save/save1..3 (for tests of a missing slot folder).
    explicit ScopedGameDir(const char* tag, bool withSlotFolders = true);
    ~ScopedGameDir();
    ScopedGameDir(const ScopedGameDir&) = delete;
    ScopedGameDir& operator=(const ScopedGameDir&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::string previous_;
};

// Writes a file (creating its folders); false on failure.
bool WriteTestFile(const std::string& path, const std::string& bytes);
std::string ReadTestFile(const std::string& path);

// Prepares gameDir as a player's game directory (when it does not exist yet) and marks the given
// event ids as done in its new-game event states, so that a replay about something else does not
// play those scenes first.
bool PrepareGameDirWithEventsDone(const std::string& gameDir, std::initializer_list<int> ids);
