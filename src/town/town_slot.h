#pragma once
// Save slot files on disk: checking a slot before it is shown or loaded, and writing a slot so
// that an interrupted save leaves the previous save whole.
#include <functional>
#include <string>
#include <vector>

namespace slotfiles {

inline constexpr int kA00Size = 100;
inline constexpr int kB00Size = 200;
inline constexpr int kB01Size = 100;
inline constexpr int kF00Size = 150;
inline constexpr int kCharaSize = 84;
inline constexpr int kEventSize = 3224;
inline constexpr int kMapSize = 2500;

// What the slot lists show of a slot (bytes 66..79 of its A00 file).
struct SlotSummary {
    bool present = false;  // false: no data, or damaged files
    int deepestFloor = 0;
    int topMember = 0xFFFF;
    int topLevel = 0;
    int battles = 0;
    int seconds = 0;
};

std::string SlotDir(int slot);  // "save/saveN"

// Reads a whole file; false when it does not open.
bool ReadFile(const std::string& path, std::vector<unsigned char>& out);
// Writes a file whole under a temporary name and renames it into place.
bool WriteFileAtomic(const std::string& path, const std::vector<unsigned char>& data);

// Checks every file a load would read: sizes, and values that would index the roster, the
// formation or the catalogue. A slot that fails is treated as holding no data.
SlotSummary InspectSlot(int slot);

// Finishes or undoes a save that was interrupted (called before a slot is read or written).
void RecoverSlot(int slot);

// Runs `write`, which writes the slot's files in place, as one step: the files it will write
// (`names`, relative to the slot folder) are backed up first, and restored when `write` fails,
// leaves one of them missing or short, or the program stops before the save is confirmed.
bool WriteSlotAtomically(int slot, const std::vector<std::string>& names, const std::function<bool()>& write);

// Expected size of a slot file by name (A00.vqe, C07.vqe, DS12.vqe, ...); 0 when unknown.
int ExpectedSize(const std::string& name);

}  // namespace slotfiles
