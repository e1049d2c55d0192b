#include "town/town_slot.h"

#include <cstdio>
#include <sstream>

#include "dungeon/event_list.h"
#include "party/party.h"
#include "platform/safe_file.h"

namespace slotfiles {

namespace {

constexpr const char* kMarker = "backup.complete";
constexpr size_t kMarkerLimit = 4096;  // 75 names at most
constexpr int kRoster = 40;
constexpr int kItems = 150;
constexpr int kEmpty = 255;

struct MarkerEntry {
    std::string name;
    bool had = false;  // the slot held the file when the backup was made
};

std::string BackupDir(int slot) {
    return SlotDir(slot) + ".bak";
}

int Be(const std::vector<unsigned char>& b, int offset, int size) {
    return ReadField(b.data() + offset, size);
}

bool ReadSlotFile(const std::string& path, const std::string& name, std::vector<unsigned char>& out) {
    const size_t size = static_cast<size_t>(ExpectedSize(name));
    return size > 0 && safefile::ReadRegularFile(path, size, out) && out.size() == size;
}

std::string CharaName(int k) {
    char name[16];
    std::snprintf(name, sizeof name, "C%02d.vqe", k);
    return name;
}

// The marker lists each backed-up name with 1 when the slot had that file, 0 when not. Only the
// slot's own names count: a marker is a file on disk like any other.
bool ReadMarker(int slot, std::vector<MarkerEntry>& entries) {
    std::vector<unsigned char> bytes;
    if (!safefile::ReadRegularFile(BackupDir(slot) + "/" + kMarker, kMarkerLimit, bytes)) return false;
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
        } else if (safefile::IsRegularFile(backup + e.name)) {
            if (e.name == "A00.vqe") remove.insert(remove.begin(), dir + e.name);
            (e.name == "A00.vqe" ? a00 : moves).emplace_back(backup + e.name, dir + e.name);
        }
    }
    return safefile::RemoveFiles(remove) && safefile::MoveFiles(moves) && safefile::MoveFiles(a00);
}

// Copies the slot's present files into a fresh backup folder and writes the marker last; false
// (the slot untouched, no backup left) when that cannot be done.
bool MakeBackup(int slot, const std::vector<std::string>& names, std::vector<MarkerEntry>& entries) {
    const std::string dir = SlotDir(slot) + "/";
    const std::string backup = BackupDir(slot);
    if (!safefile::RemoveTree(backup) || !safefile::MakeFolders(backup)) return false;
    std::vector<safefile::PendingFile> copies;
    std::string marker;
    for (const std::string& name : names) {
        std::vector<unsigned char> bytes;
        const bool had = ReadSlotFile(dir + name, name, bytes);
        if (had) copies.push_back({backup + "/" + name, std::move(bytes)});
        entries.push_back({name, had});
        marker += name + (had ? " 1\n" : " 0\n");
    }
    if (safefile::ReplaceFiles(copies) &&
        safefile::WriteFileAtomic(backup + "/" + kMarker,
                                  std::vector<unsigned char>(marker.begin(), marker.end())))
        return true;
    safefile::RemoveTree(backup);
    return false;
}

bool AllWhole(int slot, const std::vector<std::string>& names) {
    std::vector<unsigned char> bytes;
    for (const std::string& name : names) {
        if (!ReadSlotFile(SlotDir(slot) + "/" + name, name, bytes)) return false;
    }
    return true;
}

// The party makes sense: flags are flags, someone joined, and the formation holds joined members,
// each once, and at least one of them.
bool PartyFileMakesSense(const std::vector<unsigned char>& a00) {
    int joined = 0;
    for (int k = 0; k < kRoster; ++k) {
        if (a00[k] > 1) return false;
        joined += a00[k];
    }
    bool seen[kRoster] = {};
    int members = 0;
    for (int i = 50; i < 62; ++i) {
        const int m = a00[i];
        if (m == kEmpty) continue;
        if (m >= kRoster || a00[m] != 1 || seen[m]) return false;
        seen[m] = true;
        ++members;
    }
    const int top = Be(a00, 68, 2);
    return joined > 0 && members > 0 && top < kRoster;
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

}  // namespace

std::string SlotDir(int slot) {
    return "save/save" + std::to_string(slot);
}

bool IsSlotFileName(const std::string& name) {
    return ExpectedSize(name) > 0;
}

int ExpectedSize(const std::string& name) {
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
    for (const auto& [known, size] : kNames) {
        if (known == name) return size;
    }
    return 0;
}

SlotSummary InspectSlot(int slot) {
    SlotSummary s;
    const std::string dir = SlotDir(slot) + "/";
    std::vector<unsigned char> a00, buf;
    if (!ReadSlotFile(dir + "A00.vqe", "A00.vqe", a00) || !PartyFileMakesSense(a00)) return s;
    if (!ReadSlotFile(dir + "B00.vqe", "B00.vqe", buf) || !ItemFileMakesSense(buf)) return s;
    if (!ReadSlotFile(dir + "B01.vqe", "B01.vqe", buf) || !ItemFileMakesSense(buf)) return s;
    if (!ReadSlotFile(dir + "F00.vqe", "F00.vqe", buf)) return s;
    if (!ReadSlotFile(dir + "E00.vqe", "E00.vqe", buf)) return s;
    for (int k = 0; k < kRoster; ++k) {
        if (a00[k] != 1) continue;
        if (!ReadSlotFile(dir + CharaName(k), CharaName(k), buf) || !CharaFileMakesSense(buf)) return s;
    }
    s.present = true;
    s.deepestFloor = Be(a00, 66, 2);
    s.topMember = Be(a00, 68, 2);
    s.topLevel = Be(a00, 70, 2);
    s.battles = Be(a00, 72, 4);
    s.seconds = Be(a00, 76, 4);
    return s;
}

bool RecoverSlot(int slot) {
    const std::string backup = BackupDir(slot);
    std::vector<MarkerEntry> entries;
    // Without the marker the backup was never finished and the slot was not touched yet (or the
    // save was confirmed and only the backup's removal was cut short).
    if (ReadMarker(slot, entries) && !RollBack(slot, entries)) return false;
    return safefile::RemoveFile(backup + "/" + kMarker) && safefile::RemoveTree(backup);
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

bool WriteSlotAtomically(int slot, const std::vector<std::string>& names,
                         const std::function<bool()>& write) {
    // A backup that could not be rolled back is the only copy of the last save: never replace it.
    if (!RecoverSlot(slot)) return false;
    const std::string dir = SlotDir(slot) + "/";
    std::vector<std::string> own;
    for (const std::string& name : names) {
        if (IsSlotFileName(name)) own.push_back(name);
    }
    std::vector<MarkerEntry> entries;
    if (!safefile::MakeFolders(SlotDir(slot)) || !MakeBackup(slot, own, entries)) return false;

    // From here until the marker goes, a restart rolls the slot back to the backup. Old files are
    // removed first (the party file before the rest) so that a file the writers fail to create is
    // noticed instead of left stale.
    std::vector<std::string> old = {dir + "A00.vqe"};
    for (const std::string& name : own) old.push_back(dir + name);
    safefile::RemoveFiles(old);

    bool ok = write() && AllWhole(slot, own) && InspectSlot(slot).present;
    if (!ok && !RollBack(slot, entries)) return false;
    // The marker's removal confirms the save (or the finished roll-back).
    safefile::RemoveFile(BackupDir(slot) + "/" + kMarker);
    safefile::RemoveTree(BackupDir(slot));
    return ok;
}

}  // namespace slotfiles
