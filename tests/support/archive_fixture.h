#pragma once
// A scratch folder for archive tests: files written in it, archives packed from it, and the working
// directory moved into it for the duration of a test.
#include <filesystem>
#include <string>
#include <vector>

class ArchiveScratch {
public:
    ArchiveScratch();
    ~ArchiveScratch();
    std::filesystem::path root;
    void Write(const std::string& relative, const std::vector<unsigned char>& bytes);
    void Write(const std::string& relative, const std::string& text);
    std::vector<unsigned char> Read(const std::string& relative) const;

private:
    std::filesystem::path previous_;
};
