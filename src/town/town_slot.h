#pragma once
// Save slot files on disk: checking a slot before it is shown or loaded, and writing a slot so
// that a save cut short anywhere leaves the slot whole, old or new. The title's and the town's load
// screens both go through CheckSlot and LoadSlot.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/safe_file.h"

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
// Where the next save of the slot is written before it is swapped in; between saves it holds the
// save before the slot's current one, to be rewritten in place.
std::string SpareDir(int slot);

// Checks every file a load would read: sizes, values that would index the roster, the formation
// or the catalogue, and that the party makes sense (someone joined, the formation holds joined
// members once each, the front row someone). A slot that fails is treated as holding no data, as is
// a slot folder that is a link or no folder at all.
SlotSummary InspectSlot(int slot);

// Finishes or undoes a save that was cut short and clears what it left in the slot folder (called
// before a slot is read or written); false when a roll-back could not be finished (the backup then
// stays for the next try).
bool RecoverSlot(int slot);

// The check both load screens make before they show or load a slot: recovery, then inspection.
SlotSummary CheckSlot(int slot);

// Loads slot 1..3 into the party and the event states when it passes the check; false, with
// nothing changed, when it does not.
bool LoadSlot(int slot, CParty& party, CEventList* events);

// One save of a slot, spread over frames so that the screen keeps drawing: each file is written
// and synced in the spare folder, and then the spare and the slot swap places in one rename. Until
// that rename the slot is the old save, after it the new one. The disk work runs on a thread of its
// own, a few steps for each frame: a frame lets the next few go and waits only for those the frame
// before let go, so the frames a save takes, and what a run ended at a frame leaves on the disk, do
// not depend on the disk's speed.
class SlotWriter {
  public:
    enum class State {
        idle,     // no save asked for yet
        writing,  // files still going to the disk; the player sees the save under way
        saved,    // the slot holds the new save
        failed,   // the slot kept the old save
    };
    SlotWriter() = default;
    SlotWriter(const SlotWriter&) = delete;
    SlotWriter& operator=(const SlotWriter&) = delete;
    // Lets the steps already let go finish (a save is never cut by our own hand mid-file).
    ~SlotWriter();
    // Takes the new save's files (by name, the slot's own names); the disk is first touched by Step.
    // Files of the slot that the save does not write (members who have not joined) are kept.
    void Begin(int slot, std::vector<safefile::PendingFile> files);
    // One frame: the state once the steps the last frame let go are done; lets the next ones go.
    State Step();
    State state() const { return state_; }

  private:
    enum class Stage { prepare, clear, write, swap, done };
    void Work();
    void Finish();
    bool Advance();
    bool Prepare();
    bool Swap();

    int slot_ = 0;
    State state_ = State::idle;
    // The worker's own while it runs.
    Stage stage_ = Stage::prepare;
    std::vector<safefile::PendingFile> files_;
    std::vector<std::string> unwanted_;  // entries of the spare that are no file of the new save
    size_t next_ = 0;
    // Shared with the worker, under mutex_.
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int allowed_ = 0;  // steps the frames have let go
    int done_ = 0;     // steps finished
    bool ended_ = false;
    bool ok_ = false;
    bool stop_ = false;
};

// Whether a name is one of a slot's own files (A00.vqe, B00, B01, F00, E00, C00..C39, DS01..DS30).
bool IsSlotFileName(const std::string& name);
// Expected size of a slot file by name; 0 for a name that is no slot file.
int ExpectedSize(const std::string& name);

}  // namespace slotfiles
