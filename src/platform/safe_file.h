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

// The save slots' own files and folders are never reached through a link: a link there may name
// anything outside the game directory.
// True when something of any kind sits at path (a link counts, whatever it names).
bool Exists(const std::string& path);
// True when path itself is a folder, not a link to one.
bool IsRealFolder(const std::string& path);
// ReadRegularFile that treats a link at the path as a missing file.
bool ReadOwnFile(const std::string& path, size_t maxBytes, std::vector<unsigned char>& out);
// Writes a whole file in place and syncs it; whatever else sits at the path (a link, a folder, a
// file with a second name elsewhere) is removed first, never written through.
bool WriteSynced(const std::string& path, const std::vector<unsigned char>& bytes);
// WriteSynced without the sync, for a working copy that is no durable record (the game rewrites it
// from the durable one before it reads it after a crash). A file of a page or less is written in one
// step, so the program stopping leaves it whole, old or new; a system crash may leave it cut.
bool WriteUnsynced(const std::string& path, const std::vector<unsigned char>& bytes);
// Removes what sits at path, a folder with all it holds; a link goes, not what it names. No sync.
bool RemoveEntry(const std::string& path);
// A new, empty folder (its parent must exist); false when something already sits at path.
bool MakeFolder(const std::string& path);
bool SyncFolder(const std::string& path);
// Swaps two folders in one rename and syncs their parent. `unsupported` when the file system has
// no such rename (nothing changed then).
enum class Swap { done, unsupported, failed };
Swap ExchangeFolders(const std::string& a, const std::string& b);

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
// what a crash at that step leaves behind, or answer false to make the step fail as a full or
// refusing disk would (a refused exchange is one the file system does not offer). nullptr (the
// default) turns it off.
enum class Step { write, rename, remove, makeFolder, exchange };
using StepHook = bool (*)(Step step, const std::string& path);
void SetStepHook(StepHook hook);

}  // namespace safefile
