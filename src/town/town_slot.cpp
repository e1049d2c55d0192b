#include "town/town_slot.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>

#include "events/frame/event_list.h"
#include "party/party.h"

namespace fs = std::filesystem;

namespace slotfiles {

namespace {

constexpr const char* kMarker = "backup.complete";
constexpr size_t kMarkerLimit = 4096;  // 75 names at most
constexpr int kRoster = 40;
constexpr int kFrontRow = 4;
constexpr int kItems = 150;
constexpr int kEmpty = 255;
// Steps a frame lets go, each a file written and synced: a sync costs a few milliseconds on a disk,
// and a frame that has to wait for the steps of the frame before must still fit in a 60 Hz frame.
constexpr int kStepsPerFrame = 2;

struct MarkerEntry {
    std::string name;
    bool had = false;  // the slot held the file when the backup was made
};

// Earlier builds backed the slot's files up here before rewriting them in place.
std::string BackupDir(int slot) {
    return SlotDir(slot) + ".bak";
}

// Where the slot waits while the spare takes its place, on a file system that cannot exchange two
// folders in one rename.
std::string AsideDir(int slot) {
    return SlotDir(slot) + ".prev";
}

int Be(const std::vector<unsigned char>& b, int offset, int size) {
    return ReadField(b.data() + offset, size);
}

bool ReadSlotFile(const std::string& path, const std::string& name, std::vector<unsigned char>& out) {
    const size_t size = static_cast<size_t>(ExpectedSize(name));
    return size > 0 && safefile::ReadOwnFile(path, size, out) && out.size() == size;
}

bool IsOwnFile(const std::string& path) {
    std::vector<unsigned char> none;
    return safefile::ReadOwnFile(path, 0, none);
}

std::string CharaName(int k) {
    char name[16];
    std::snprintf(name, sizeof name, "C%02d.vqe", k);
    return name;
}

const std::vector<std::pair<std::string, int>>& SlotFiles() {
    static const std::vector<std::pair<std::string, int>> kNames = [] {
        std::vector<std::pair<std::string, int>> names = {
            {"A00.vqe", kA00Size}, {"B00.vqe", kB00Size},   {"B01.vqe", kB01Size},
            {"F00.vqe", kF00Size}, {"E00.vqe", kEventSize},
        };
        for (int k = 0; k < kRoster; ++k) names.emplace_back(CharaName(k), kCharaSize);
        for (int f = 1; f <= 30; ++f) {
            char map[16];
            std::snprintf(map, sizeof map, "DS%02d.vqe", f);
            names.emplace_back(map, kMapSize);
        }
        return names;
    }();
    return kNames;
}

// The marker lists each backed-up name with 1 when the slot had that file, 0 when not. Only the
// slot's own names count: a marker is a file on disk like any other.
bool ReadMarker(int slot, std::vector<MarkerEntry>& entries) {
    std::vector<unsigned char> bytes;
    if (!safefile::ReadOwnFile(BackupDir(slot) + "/" + kMarker, kMarkerLimit, bytes)) return false;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string name, had;
    while (in >> name >> had) {
        if (!IsSlotFileName(name) || (had != "0" && had != "1")) continue;
        entries.push_back({name, had == "1"});
    }
    return true;
}

// Moves the backed-up files back and removes the files the slot did not have; false when a step
// failed (the marker then stays, and the next look at the slot tries again). A roll-back cut
// short is run again from the marker: a backed-up file already gone from the backup is back in the
// slot. The party file goes first and comes back last, so a slot caught half-restored reads as empty.
bool RollBack(int slot, const std::vector<MarkerEntry>& entries) {
    const std::string dir = SlotDir(slot) + "/";
    const std::string backup = BackupDir(slot) + "/";
    std::vector<std::string> remove;
    std::vector<std::pair<std::string, std::string>> moves;
    std::vector<std::pair<std::string, std::string>> a00;
    for (const MarkerEntry& e : entries) {
        if (!e.had) {
            remove.insert(e.name == "A00.vqe" ? remove.begin() : remove.end(), dir + e.name);
        } else if (IsOwnFile(backup + e.name)) {
            if (e.name == "A00.vqe") remove.insert(remove.begin(), dir + e.name);
            (e.name == "A00.vqe" ? a00 : moves).emplace_back(backup + e.name, dir + e.name);
        }
    }
    return safefile::RemoveFiles(remove) && safefile::MoveFiles(moves) && safefile::MoveFiles(a00);
}

// The party makes sense: flags are flags, someone joined, and the formation holds joined members,
// each once, with at least one in the front row (a battle with nobody in it never ends).
bool PartyFileMakesSense(const std::vector<unsigned char>& a00) {
    int joined = 0;
    for (int k = 0; k < kRoster; ++k) {
        if (a00[k] > 1) return false;
        joined += a00[k];
    }
    bool seen[kRoster] = {};
    int front = 0;
    for (int i = 0; i < 12; ++i) {
        const int m = a00[50 + i];
        if (m == kEmpty) continue;
        if (m >= kRoster || a00[m] != 1 || seen[m]) return false;
        seen[m] = true;
        if (i < kFrontRow) ++front;
    }
    const int top = Be(a00, 68, 2);
    return joined > 0 && front > 0 && top < kRoster;
}

bool ItemFileMakesSense(const std::vector<unsigned char>& b) {
    for (size_t i = 0; i < b.size(); i += 2) {
        if (b[i] > 1) return false;
    }
    return true;
}

bool CharaFileMakesSense(const std::vector<unsigned char>& c) {
    for (int e = 81; e < 84; ++e) {
        if (c[e] >= kItems && c[e] != kEmpty) return false;
    }
    return Be(c, 0, 2) >= 1;  // a joined member has a level
}

// Reads a slot file by name, whole and of its size, or fails.
using SlotReader = std::function<bool(const std::string& name, std::vector<unsigned char>& out)>;

// The same check for a slot on disk and for a save about to be written.
SlotSummary Inspect(const SlotReader& read) {
    SlotSummary s;
    std::vector<unsigned char> a00, buf;
    if (!read("A00.vqe", a00) || !PartyFileMakesSense(a00)) return s;
    if (!read("B00.vqe", buf) || !ItemFileMakesSense(buf)) return s;
    if (!read("B01.vqe", buf) || !ItemFileMakesSense(buf)) return s;
    if (!read("F00.vqe", buf)) return s;
    if (!read("E00.vqe", buf)) return s;
    for (int k = 0; k < kRoster; ++k) {
        if (a00[k] != 1) continue;
        if (!read(CharaName(k), buf) || !CharaFileMakesSense(buf)) return s;
    }
    s.present = true;
    s.deepestFloor = Be(a00, 66, 2);
    s.topMember = Be(a00, 68, 2);
    s.topLevel = Be(a00, 70, 2);
    s.battles = Be(a00, 72, 4);
    s.seconds = Be(a00, 76, 4);
    return s;
}

const safefile::PendingFile* Find(const std::vector<safefile::PendingFile>& files, const std::string& name) {
    for (const safefile::PendingFile& f : files) {
        if (f.path == name) return &f;
    }
    return nullptr;
}

// An earlier build's save cut short: its backup is rolled back into the slot. Only a real folder
// beside a real slot folder is ours; a link there may name any folder, and nothing is read from it,
// moved out of it or removed in it.
bool RecoverBackup(int slot) {
    const std::string backup = BackupDir(slot);
    if (!safefile::IsRealFolder(backup)) return true;
    if (!safefile::Exists(SlotDir(slot)) && !safefile::MakeFolders(SlotDir(slot))) return false;
    if (!safefile::IsRealFolder(SlotDir(slot))) return false;
    std::vector<MarkerEntry> entries;
    // Without the marker the backup was never finished and the slot was not touched yet (or the
    // save was confirmed and only the backup's removal was cut short).
    if (ReadMarker(slot, entries) && !RollBack(slot, entries)) return false;
    return safefile::RemoveFile(backup + "/" + kMarker) && safefile::RemoveTree(backup);
}

// A swap cut between its renames: the slot was moved aside only once the spare was whole, so the
// spare takes the slot's place; without a spare the slot comes back.
void RecoverSwap(int slot) {
    const std::string dir = SlotDir(slot);
    const std::string aside = AsideDir(slot);
    const std::string spare = SpareDir(slot);
    if (!safefile::Exists(aside)) return;
    if (!safefile::Exists(dir)) {
        if (safefile::IsRealFolder(spare)) {
            safefile::MoveFiles({{spare, dir}});
        } else if (safefile::IsRealFolder(aside)) {
            safefile::MoveFiles({{aside, dir}});
        }
    }
    if (!safefile::Exists(aside)) return;
    if (safefile::IsRealFolder(aside) && !safefile::Exists(spare)) {
        safefile::MoveFiles({{aside, spare}});
    } else {
        safefile::RemoveEntry(aside);
    }
}

// Files that single-file writers stage beside their targets, left behind when they were cut short.
void ClearStagedFiles(int slot) {
    const std::string dir = SlotDir(slot);
    if (!safefile::IsRealFolder(dir)) return;
    std::vector<std::string> stale;
    for (const auto& [name, size] : SlotFiles()) {
        const std::string temp = dir + "/" + name + ".tmp";
        if (safefile::Exists(temp) && !safefile::IsRealFolder(temp)) stale.push_back(temp);
    }
    safefile::RemoveFiles(stale);
}

}  // namespace

std::string SlotDir(int slot) {
    return "save/save" + std::to_string(slot);
}

std::string SpareDir(int slot) {
    return SlotDir(slot) + ".spare";
}

bool IsSlotFileName(const std::string& name) {
    return ExpectedSize(name) > 0;
}

int ExpectedSize(const std::string& name) {
    for (const auto& [known, size] : SlotFiles()) {
        if (known == name) return size;
    }
    return 0;
}

SlotSummary InspectSlot(int slot) {
    const std::string dir = SlotDir(slot) + "/";
    if (!safefile::IsRealFolder(SlotDir(slot))) return SlotSummary{};
    return Inspect([&dir](const std::string& name, std::vector<unsigned char>& out) {
        return ReadSlotFile(dir + name, name, out);
    });
}

bool RecoverSlot(int slot) {
    if (!RecoverBackup(slot)) return false;
    RecoverSwap(slot);
    ClearStagedFiles(slot);
    return true;
}

SlotSummary CheckSlot(int slot) {
    RecoverSlot(slot);
    return InspectSlot(slot);
}

bool LoadSlot(int slot, CParty& party, CEventList* events) {
    if (slot < 1 || slot > 3 || !CheckSlot(slot).present) return false;
    party.Load(slot);
    if (events != nullptr) events->LoadStates(slot);
    return true;
}

// ---- Writing a slot ----

SlotWriter::~SlotWriter() {
    Finish();
}

void SlotWriter::Begin(int slot, std::vector<safefile::PendingFile> files) {
    Finish();
    slot_ = slot;
    files_ = std::move(files);
    unwanted_.clear();
    next_ = 0;
    stage_ = Stage::prepare;
    state_ = slot >= 1 && slot <= 3 ? State::writing : State::failed;
    allowed_ = done_ = 0;
    ended_ = ok_ = stop_ = false;
    if (state_ == State::writing) worker_ = std::thread(&SlotWriter::Work, this);
}

SlotWriter::State SlotWriter::Step() {
    if (state_ != State::writing) return state_;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return ended_ || done_ >= allowed_; });
        if (ended_)
            state_ = ok_ ? State::saved : State::failed;
        else
            allowed_ += kStepsPerFrame;
    }
    changed_.notify_all();
    if (state_ != State::writing) Finish();
    return state_;
}

void SlotWriter::Finish() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

// The worker: each step once a frame has let it go, until the save is in, has failed, or the
// steps let go are done after a stop.
void SlotWriter::Work() {
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return stop_ || done_ < allowed_; });
            if (done_ >= allowed_) return;
        }
        const bool ok = Advance();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++done_;
            ended_ = !ok || stage_ == Stage::done;
            ok_ = ok;
        }
        changed_.notify_all();
        if (!ok || stage_ == Stage::done) return;
    }
}

// One piece of work that may wait for the disk.
bool SlotWriter::Advance() {
    const std::string spare = SpareDir(slot_);
    switch (stage_) {
        case Stage::prepare:
            stage_ = Stage::clear;
            return Prepare();
        case Stage::clear:
            if (next_ < unwanted_.size()) return safefile::RemoveEntry(spare + "/" + unwanted_[next_++]);
            stage_ = Stage::write;
            next_ = 0;
            [[fallthrough]];
        case Stage::write:
            if (next_ < files_.size()) {
                const safefile::PendingFile& f = files_[next_++];
                return safefile::WriteSynced(spare + "/" + f.path, f.bytes);
            }
            stage_ = Stage::swap;
            return safefile::SyncFolder(spare);
        case Stage::swap:
            stage_ = Stage::done;
            return Swap();
        case Stage::done:
            break;
    }
    return false;
}

bool SlotWriter::Prepare() {
    const std::string dir = SlotDir(slot_);
    const std::string spare = SpareDir(slot_);
    // A backup that could not be rolled back is the only copy of the last save: never replace it.
    if (!RecoverSlot(slot_)) return false;
    // The slot is swapped whole; something there that is no folder of ours is left as it is.
    const bool hadSlot = safefile::Exists(dir);
    if (hadSlot && !safefile::IsRealFolder(dir)) return false;
    for (const safefile::PendingFile& f : files_) {
        if (static_cast<size_t>(ExpectedSize(f.path)) != f.bytes.size()) return false;
    }
    // Files this save does not write (members who have not joined) stay as the slot had them.
    std::vector<unsigned char> bytes;
    for (const auto& [name, size] : SlotFiles()) {
        if (hadSlot && Find(files_, name) == nullptr && ReadSlotFile(dir + "/" + name, name, bytes))
            files_.push_back({name, bytes});
    }
    // Never swap in a save that the load screens would refuse.
    const SlotSummary check = Inspect([this](const std::string& name, std::vector<unsigned char>& out) {
        const safefile::PendingFile* f = Find(files_, name);
        if (f != nullptr) out = f->bytes;
        return f != nullptr;
    });
    if (!check.present || !safefile::MakeFolders(fs::path(dir).parent_path().string())) return false;

    if (safefile::Exists(spare) && !safefile::IsRealFolder(spare) && !safefile::RemoveEntry(spare))
        return false;
    if (!safefile::Exists(spare)) return safefile::MakeFolder(spare);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(spare, ec)) {
        const std::string name = entry.path().filename().string();
        if (Find(files_, name) == nullptr) unwanted_.push_back(name);
    }
    return !ec;
}

bool SlotWriter::Swap() {
    const std::string dir = SlotDir(slot_);
    const std::string spare = SpareDir(slot_);
    const std::string aside = AsideDir(slot_);
    bool ok = false;
    if (!safefile::Exists(dir)) {
        ok = safefile::MoveFiles({{spare, dir}});
    } else {
        switch (safefile::ExchangeFolders(spare, dir)) {
            case safefile::Swap::done:
                ok = true;
                break;
            case safefile::Swap::failed:
                break;
            case safefile::Swap::unsupported:
                // Three renames instead; a cut between them is finished by the next look at the slot.
                if (!safefile::MoveFiles({{dir, aside}})) break;
                if (!safefile::MoveFiles({{spare, dir}})) {
                    safefile::MoveFiles({{aside, dir}});
                    break;
                }
                safefile::MoveFiles({{aside, spare}});
                ok = true;
                break;
        }
    }
    return ok;
}

}  // namespace slotfiles
