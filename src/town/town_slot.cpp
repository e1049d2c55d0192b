#include "town/town_slot.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace slotfiles {

namespace {

constexpr const char* kMarker = "backup.complete";

std::string BackupDir(int slot) {
    return SlotDir(slot) + ".bak";
}

int Be(const std::vector<unsigned char>& b, int offset, int size) {
    int v = 0;
    for (int i = 0; i < size; ++i) v = v * 256 + b[offset + i];
    return v;
}

bool CopyFileAtomic(const std::string& from, const std::string& to) {
    std::vector<unsigned char> data;
    return ReadFile(from, data) && WriteFileAtomic(to, data);
}

// The backup marker lists each backed-up name with 1 when the slot had that file, 0 when not.
bool ReadMarker(int slot, std::vector<std::pair<std::string, bool>>& entries) {
    std::ifstream in(BackupDir(slot) + "/" + kMarker);
    if (!in) return false;
    std::string name;
    int had = 0;
    while (in >> name >> had) entries.emplace_back(name, had == 1);
    return true;
}

void RollBack(int slot, const std::vector<std::pair<std::string, bool>>& entries) {
    std::error_code ec;
    const std::string dir = SlotDir(slot);
    const std::string backup = BackupDir(slot);
    // The party file goes first and comes back last, so a slot caught half-restored reads as empty.
    fs::remove(dir + "/A00.vqe", ec);
    for (const auto& [name, had] : entries) {
        if (name == "A00.vqe") continue;
        if (had) {
            CopyFileAtomic(backup + "/" + name, dir + "/" + name);
        } else {
            fs::remove(dir + "/" + name, ec);
        }
    }
    for (const auto& [name, had] : entries) {
        if (name == "A00.vqe" && had) CopyFileAtomic(backup + "/" + name, dir + "/" + name);
    }
}

}  // namespace

std::string SlotDir(int slot) {
    return "save/save" + std::to_string(slot);
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteFileAtomic(const std::string& path, const std::vector<unsigned char>& data) {
    const std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

int ExpectedSize(const std::string& name) {
    if (name == "A00.vqe") return kA00Size;
    if (name == "B00.vqe") return kB00Size;
    if (name == "B01.vqe") return kB01Size;
    if (name == "F00.vqe") return kF00Size;
    if (name == "E00.vqe") return kEventSize;
    if (name.size() == 7 && name[0] == 'C') return kCharaSize;
    if (name.size() == 8 && name.rfind("DS", 0) == 0) return kMapSize;
    return 0;
}

SlotSummary InspectSlot(int slot) {
    SlotSummary s;
    const std::string dir = SlotDir(slot) + "/";
    std::vector<unsigned char> a00, buf;
    if (!ReadFile(dir + "A00.vqe", a00) || a00.size() < kA00Size) return s;
    const int top = Be(a00, 68, 2);
    if (top < 0 || top >= 40) return s;  // 0xFFFF: never saved; anything else is damage
    for (int k = 0; k < 40; ++k) {
        if (a00[k] > 1) return s;
    }
    for (int i = 50; i < 62; ++i) {
        if (a00[i] >= 40 && a00[i] != 255) return s;
    }
    if (!ReadFile(dir + "B00.vqe", buf) || buf.size() < kB00Size) return s;
    for (int i = 0; i < kB00Size; i += 2) {
        if (buf[i] > 1) return s;
    }
    if (!ReadFile(dir + "B01.vqe", buf) || buf.size() < kB01Size) return s;
    for (int i = 0; i < kB01Size; i += 2) {
        if (buf[i] > 1) return s;
    }
    if (!ReadFile(dir + "F00.vqe", buf) || buf.size() < kF00Size) return s;
    if (!ReadFile(dir + "E00.vqe", buf) || buf.size() < kEventSize) return s;
    for (int k = 0; k < 40; ++k) {
        if (a00[k] != 1) continue;
        char name[16];
        std::snprintf(name, sizeof name, "C%02d.vqe", k);
        if (!ReadFile(dir + name, buf) || buf.size() < kCharaSize) return s;
        for (int e = 81; e < 84; ++e) {
            if (buf[e] >= 150 && buf[e] != 255) return s;
        }
    }
    s.present = true;
    s.deepestFloor = Be(a00, 66, 2);
    s.topMember = top;
    s.topLevel = Be(a00, 70, 2);
    s.battles = Be(a00, 72, 4);
    s.seconds = Be(a00, 76, 4);
    return s;
}

void RecoverSlot(int slot) {
    std::error_code ec;
    const std::string backup = BackupDir(slot);
    if (!fs::exists(backup, ec)) return;
    std::vector<std::pair<std::string, bool>> entries;
    // Without the marker the backup was never finished and the slot was not touched yet.
    if (ReadMarker(slot, entries)) RollBack(slot, entries);
    fs::remove_all(backup, ec);
}

bool WriteSlotAtomically(int slot, const std::vector<std::string>& names,
                         const std::function<bool()>& write) {
    std::error_code ec;
    RecoverSlot(slot);
    const std::string dir = SlotDir(slot);
    const std::string backup = BackupDir(slot);
    fs::create_directories(dir, ec);
    fs::remove_all(backup, ec);
    if (!fs::create_directories(backup, ec)) return false;

    std::vector<std::pair<std::string, bool>> entries;
    std::string marker;
    for (const std::string& name : names) {
        const bool had = fs::exists(dir + "/" + name, ec);
        if (had && !CopyFileAtomic(dir + "/" + name, backup + "/" + name)) {
            fs::remove_all(backup, ec);
            return false;
        }
        entries.emplace_back(name, had);
        marker += name + (had ? " 1\n" : " 0\n");
    }
    if (!WriteFileAtomic(backup + "/" + kMarker, std::vector<unsigned char>(marker.begin(), marker.end()))) {
        fs::remove_all(backup, ec);
        return false;
    }

    // From here until the marker goes, a restart rolls the slot back to the backup. Old files are
    // removed first so that a file the writers fail to create is noticed instead of left stale.
    fs::remove(dir + "/A00.vqe", ec);
    for (const std::string& name : names) fs::remove(dir + "/" + name, ec);

    bool ok = write();
    for (const std::string& name : names) {
        const auto size = fs::file_size(dir + "/" + name, ec);
        const int expected = ExpectedSize(name);
        if (ec || (expected > 0 && size != static_cast<std::uintmax_t>(expected))) ok = false;
    }
    if (ok && !InspectSlot(slot).present) ok = false;

    if (!ok) RollBack(slot, entries);
    fs::remove(backup + "/" + kMarker, ec);
    fs::remove_all(backup, ec);
    return ok;
}

}  // namespace slotfiles
