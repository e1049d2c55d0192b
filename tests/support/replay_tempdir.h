#pragma once
// A fresh temporary directory that becomes the working directory for the lifetime of the object.
#include <string>

class ScopedGameDir {
  public:
    explicit ScopedGameDir(const char* tag);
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
