#pragma once
// Save slot files on disk: checking a slot before it is shown or loaded, and writing a slot so
// that an interrupted save leaves the previous save whole. The title's and the town's load screens
// both go through CheckSlot and LoadSlot.
#include <functional>
#include <string>
#include <vector>

class CParty;
class CEventList;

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

// Checks every file a load would read: sizes, values that would index the roster, the formation
// or the catalogue, and that the party makes sense (someone joined, the formation holds joined
// members once each). A slot that fails is treated as holding no data.
SlotSummary InspectSlot(int slot);

// Finishes or undoes a save that was interrupted (called before a slot is read or written); false
// when the roll-back could not be finished (the backup then stays for the next try).
bool RecoverSlot(int slot);

// The check both load screens make before they show or load a slot: recovery, then inspection.
SlotSummary CheckSlot(int slot);

// Loads slot 1..3 into the party and the event states when it passes the check; false, with
// nothing changed, when it does not.
bool LoadSlot(int slot, CParty& party, CEventList* events);

// Runs `write`, which writes the slot's files in place, as one step: the files it will write
// (`names`, relative to the slot folder) are backed up first, and restored when `write` fails,
// leaves one of them missing or short, or the program stops before the save is confirmed.
bool WriteSlotAtomically(int slot, const std::vector<std::string>& names, const std::function<bool()>& write);

// Whether a name is one of a slot's own files (A00.vqe, B00, B01, F00, E00, C00..C39, DS01..DS30).
bool IsSlotFileName(const std::string& name);
// Expected size of a slot file by name; 0 for a name that is no slot file.
int ExpectedSize(const std::string& name);

}  // namespace slotfiles
