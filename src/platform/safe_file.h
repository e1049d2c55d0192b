#pragma once
// Every file the game opens is outside input, and every file it writes must survive the program
// stopping at any moment. These routines are the only way the game touches its files:
// - reads open a path only when it is a regular file (a folder, a FIFO, a device or a link to one
//   is refused without blocking) and read no more than the format needs;
// - writes go beside the target, are flushed and synced, renamed into place, and the folder is
//   synced, so a file is always either its old or its new content, whole.
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace safefile {

// A read-only stream of a regular file, or nullptr (missing, not regular, or not readable).
FILE* OpenRegularFile(const char* path);
bool IsRegularFile(const std::string& path);
// Reads at most maxBytes from the start of a regular file; false (out empty) when it does not open.
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<unsigned char>& out);

struct PendingFile {
    std::string path;
    std::vector<unsigned char> bytes;
};
// Writes every file beside its target ("<path>.tmp", synced) first; only when all of them are
// whole does each replace its target, and the folders are synced. False when a file could not be
// staged (no target changed then) or replaced.
bool ReplaceFiles(const std::vector<PendingFile>& files);
bool WriteFileAtomic(const std::string& path, const unsigned char* data, size_t size);
inline bool WriteFileAtomic(const std::string& path, const std::vector<unsigned char>& data) {
    return WriteFileAtomic(path, data.data(), data.size());
}

// Renames each (from, to) pair, then syncs the folders involved; false when one rename failed.
bool MoveFiles(const std::vector<std::pair<std::string, std::string>>& moves);

// Folder changes, each synced: true when the file or tree is gone, or the folder exists.
bool RemoveFile(const std::string& path);
bool RemoveFiles(const std::vector<std::string>& paths);  // one folder sync for them all
bool RemoveTree(const std::string& path);
bool MakeFolders(const std::string& path);

// Each step that changes the disk calls the hook first: a test can end the program there to see
// what a crash at that step leaves behind. nullptr (the default) turns it off.
enum class Step { write, rename, remove, makeFolder };
using StepHook = void (*)(Step step, const std::string& path);
void SetStepHook(StepHook hook);

}  // namespace safefile
