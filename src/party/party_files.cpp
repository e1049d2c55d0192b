// The party, item and character files: byte layouts, loading, and saving that never leaves a slot
// with half-written files.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "party/party.h"
#include "platform/safe_file.h"

namespace {

// Big-endian field writer: v div 256^j per position, the last byte v itself, each the low 8 bits.
void PutField(uint8_t* out, int n, int64_t v) {
    for (int j = n - 1; j >= 1; --j) {
        int64_t p = int64_t{1} << (8 * j);
        if (v >= p) {
            *out++ = static_cast<uint8_t>((v / p) & 0xFF);
            v %= p;
        } else {
            *out++ = 0;
        }
    }
    *out = static_cast<uint8_t>(v & 0xFF);
}

bool IsRosterIndex(int v) {
    return v >= 0 && v < kRosterSize;
}

std::string SlotFile(int slot, const char* name) {
    return SlotFolder(slot) + name;
}

// The slot's folder without its final slash.
std::string SlotFolderPath(int slot) {
    const std::string folder = SlotFolder(slot);
    return folder.substr(0, folder.size() - 1);
}

std::string CharaFileName(int k) {
    char name[16];
    std::snprintf(name, sizeof name, "C%02d.vqe", k);
    return name;
}

// The largest save file (E00) fits; anything longer is not read past that.
constexpr size_t kLargestSaveFile = 4096;

// Reads up to maxBytes of a file of the slot's folder. A save slot's files are never read through a
// link, which may name anything outside the game directory.
bool ReadSlotFile(int slot, const std::string& path, size_t maxBytes, std::vector<uint8_t>& out) {
    return slot == 0 ? safefile::ReadRegularFile(path, maxBytes, out)
                     : safefile::ReadOwnFile(path, maxBytes, out);
}

// Reads a file of `size` bytes; false when it does not open or is shorter.
bool ReadSized(int slot, const std::string& path, size_t size, std::vector<uint8_t>& out) {
    return ReadSlotFile(slot, path, size, out) && out.size() == size;
}

}  // namespace

std::string SlotFolder(int slot) {
    if (slot <= 0 || slot > 3) return "save/data/";
    return "save/save" + std::to_string(slot) + "/";
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    return safefile::ReadRegularFile(path, kLargestSaveFile, out);
}

int32_t ReadField(const uint8_t* in, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | in[i];
    return static_cast<int32_t>(std::min<uint32_t>(v, INT32_MAX));
}

void AddClamped(int32_t& counter, int64_t n) {
    counter = static_cast<int32_t>(std::clamp<int64_t>(int64_t{counter} + n, INT32_MIN, INT32_MAX));
}

// ---- Byte layouts ----

void CParty::EncodePartyFile(uint8_t out[kPartyFileSize]) const {
    std::memset(out, 0, kPartyFileSize);
    for (int k = 0; k < kRosterSize; ++k) PutField(out + k, 1, joined[k]);
    for (int i = 0; i < kFormationSize; ++i) PutField(out + 50 + i, 1, formation[i]);
    PutField(out + 62, 4, skillPoints);
    out[66] = 0;
    PutField(out + 67, 1, deepestFloor);
    int detailMember = 0;
    int best = 0;
    int detailLevel = 0;
    for (int k = 0; k < kRosterSize; ++k) {
        if (joined[k] != 1) continue;
        if (chara[k]->battles > best) {
            best = chara[k]->battles;
            detailMember = k;
        }
        if (chara[k]->level > detailLevel) detailLevel = chara[k]->level;
    }
    out[68] = 0;
    PutField(out + 69, 1, detailMember);
    PutField(out + 70, 2, detailLevel);
    PutField(out + 72, 4, battleCount);
    PutField(out + 76, 4, playSeconds);
    for (int i = 0; i < 6; ++i) PutField(out + 80 + i, 1, stars[i]);
}

bool CParty::DecodePartyFile(const uint8_t* data, size_t size) {
    if (data == nullptr || size < kPartyFileSize) return false;
    for (int k = 0; k < kRosterSize; ++k) joined[k] = data[k];
    for (int i = 0; i < kFormationSize; ++i) {
        int v = data[50 + i];
        // Every reader indexes the roster with a formation entry: anything else is an empty slot.
        formation[i] = IsRosterIndex(v) ? v : kEmptySlot;
    }
    skillPoints = ReadField(data + 62, 4);
    deepestFloor = data[67];
    battleCount = ReadField(data + 72, 4);
    playSeconds = ReadField(data + 76, 4);
    for (int i = 0; i < 6; ++i) stars[i] = data[80 + i];
    return true;
}

void CParty::EncodeItemFile0(uint8_t out[kItemFileSize0]) const {
    for (int i = 0; i < 100; ++i) {
        PutField(out + 2 * i, 1, itemObtained[i]);
        PutField(out + 2 * i + 1, 1, itemStock[i]);
    }
}

bool CParty::DecodeItemFile0(const uint8_t* data, size_t size) {
    if (data == nullptr || size < kItemFileSize0) return false;
    for (int i = 0; i < 100; ++i) {
        itemObtained[i] = data[2 * i];
        itemStock[i] = data[2 * i + 1];
    }
    return true;
}

void CParty::EncodeItemFile1(uint8_t out[kItemFileSize1]) const {
    for (int i = 100; i < kItemCount; ++i) {
        PutField(out + 2 * (i - 100), 1, itemObtained[i]);
        PutField(out + 2 * (i - 100) + 1, 1, itemStock[i]);
    }
}

bool CParty::DecodeItemFile1(const uint8_t* data, size_t size) {
    if (data == nullptr || size < kItemFileSize1) return false;
    for (int i = 100; i < kItemCount; ++i) {
        itemObtained[i] = data[2 * (i - 100)];
        itemStock[i] = data[2 * (i - 100) + 1];
    }
    return true;
}

void CParty::EncodeSoldFile(uint8_t out[kSoldFileSize]) const {
    for (int i = 0; i < kItemCount; ++i) PutField(out + i, 1, itemSold[i]);
}

bool CParty::DecodeSoldFile(const uint8_t* data, size_t size) {
    if (data == nullptr || size < kSoldFileSize) return false;
    for (int i = 0; i < kItemCount; ++i) itemSold[i] = data[i];
    return true;
}

void EncodeCharaFile(const CChara& c, uint8_t out[kCharaFileSize]) {
    PutField(out + 0, 2, c.level);
    PutField(out + 2, 4, c.exp);
    PutField(out + 6, 1, c.maxTp);
    for (int i = 0; i < 6; ++i) PutField(out + 7 + 2 * i, 2, c.statRate[i]);
    PutField(out + 19, 2, c.hpRate);
    PutField(out + 21, 2, c.spRate);
    for (int i = 0; i < 6; ++i) PutField(out + 23 + 2 * i, 2, c.elementResist[i]);
    for (int i = 0; i < kSkillLineCount; ++i) PutField(out + 35 + 2 * i, 2, c.skillLevel[i]);
    for (int i = 0; i < 5; ++i) PutField(out + 65 + i, 1, c.spellReserved[i]);
    PutField(out + 70, 1, c.reserved);
    PutField(out + 71, 4, c.battles);
    PutField(out + 75, 1, c.recovery);
    for (int i = 0; i < 5; ++i) PutField(out + 76 + i, 1, c.ailmentResist[i]);
    for (int i = 0; i < 3; ++i) PutField(out + 81 + i, 1, c.equipment[i]);
}

bool DecodeCharaFile(CChara& c, const uint8_t* in, size_t size) {
    if (in == nullptr || size < kCharaFileSize) return false;
    c.level = ReadField(in + 0, 2);
    c.exp = ReadField(in + 2, 4);
    c.maxTp = in[6];
    for (int i = 0; i < 6; ++i) c.statRate[i] = ReadField(in + 7 + 2 * i, 2);
    c.hpRate = ReadField(in + 19, 2);
    c.spRate = ReadField(in + 21, 2);
    for (int i = 0; i < 6; ++i) c.elementResist[i] = ReadField(in + 23 + 2 * i, 2);
    for (int i = 0; i < kSkillLineCount; ++i) c.skillLevel[i] = ReadField(in + 35 + 2 * i, 2);
    for (int i = 0; i < 5; ++i) c.spellReserved[i] = in[65 + i];
    c.reserved = in[70];
    c.battles = ReadField(in + 71, 4);
    c.recovery = in[75];
    for (int i = 0; i < 5; ++i) c.ailmentResist[i] = in[76 + i];
    for (int i = 0; i < 3; ++i) {
        int item = in[81 + i];
        // Equipment ids index the catalogue: an id outside it is an empty slot.
        c.equipment[i] = item < kItemCount ? item : kEmptySlot;
    }
    return true;
}

// ---- Loading and saving ----

void CParty::LoadChara(int k, int slot) {
    if (k < 0 || k >= kRosterSize || slot < 0 || slot > 3) return;
    std::vector<uint8_t> bytes;
    // A short file is treated as missing: the record keeps what it had.
    if (!ReadSized(slot, SlotFile(slot, CharaFileName(k).c_str()), kCharaFileSize, bytes)) return;
    DecodeCharaFile(*chara[k], bytes.data(), bytes.size());
}

void CParty::Load(int slot) {
    if (slot < 0 || slot > 3) return;
    // A save slot's folder that is a link reads as a missing party file.
    if (slot != 0 && !safefile::IsRealFolder(SlotFolderPath(slot))) return;
    std::vector<uint8_t> bytes;
    // A short file counts as one that does not open, so a damaged slot never half-loads a file.
    if (!ReadSized(slot, SlotFile(slot, "A00.vqe"), kPartyFileSize, bytes)) return;
    DecodePartyFile(bytes.data(), bytes.size());
    if (!ReadSized(slot, SlotFile(slot, "B00.vqe"), kItemFileSize0, bytes)) return;
    DecodeItemFile0(bytes.data(), bytes.size());
    if (!ReadSized(slot, SlotFile(slot, "B01.vqe"), kItemFileSize1, bytes)) return;
    DecodeItemFile1(bytes.data(), bytes.size());
    if (!ReadSized(slot, SlotFile(slot, "F00.vqe"), kSoldFileSize, bytes)) return;
    DecodeSoldFile(bytes.data(), bytes.size());
    for (int k = 0; k < kRosterSize; ++k) {
        LoadChara(k, slot);
        chara[k]->RecalcStats(0);
    }
    // The working maps are no durable record: the slot is, and every start rewrites them before
    // they are read again. Each is written over in place, in one step and unsynced, so that a load
    // waits neither for the disk nor for a rename's flush, and a run ended part way leaves each map
    // whole, the old game's or the slot's, for the next start to mend.
    for (int n = 1; n <= 30; ++n) {
        char name[32];
        std::vector<uint8_t> map;
        if (slot != 0) {
            std::snprintf(name, sizeof name, "DS%02d.vqe", n);
            ReadSlotFile(slot, SlotFile(slot, name), kMapFileSize, map);
        }
        map.resize(kMapFileSize, 0xFF);
        std::snprintf(name, sizeof name, "save/data/DT%02d.vqe", n);
        // A map that already holds these bytes stays as it is (every start and every new game).
        std::vector<uint8_t> current;
        if (safefile::ReadRegularFile(name, kMapFileSize + 1, current) && current == map) continue;
        safefile::WriteUnsynced(name, map);
    }
}

std::vector<safefile::PendingFile> CParty::EncodeSaveFiles() const {
    std::vector<safefile::PendingFile> files;
    files.push_back({"A00.vqe", std::vector<uint8_t>(kPartyFileSize)});
    EncodePartyFile(files.back().bytes.data());
    files.push_back({"B00.vqe", std::vector<uint8_t>(kItemFileSize0)});
    EncodeItemFile0(files.back().bytes.data());
    files.push_back({"B01.vqe", std::vector<uint8_t>(kItemFileSize1)});
    EncodeItemFile1(files.back().bytes.data());
    files.push_back({"F00.vqe", std::vector<uint8_t>(kSoldFileSize)});
    EncodeSoldFile(files.back().bytes.data());
    for (int k = 0; k < kRosterSize; ++k) {
        if (joined[k] != 1) continue;
        files.push_back({CharaFileName(k), std::vector<uint8_t>(kCharaFileSize)});
        EncodeCharaFile(*chara[k], files.back().bytes.data());
    }
    return files;
}

bool CParty::Save(int slot) {
    if (slot < 1 || slot > 3) return false;
    const std::string folder = SlotFolder(slot);
    // A slot folder that is a link may lead anywhere: nothing is written through it.
    if (!safefile::MakeFolders(SlotFolderPath(slot)) || !safefile::IsRealFolder(SlotFolderPath(slot)))
        return false;
    std::vector<safefile::PendingFile> files = EncodeSaveFiles();
    for (safefile::PendingFile& f : files) f.path = folder + f.path;
    return safefile::ReplaceFiles(files);
}

bool CParty::SaveChara(int k, int slot) {
    if (k < 0 || k >= kRosterSize || slot < 1 || slot > 3) return false;
    if (!safefile::IsRealFolder(SlotFolderPath(slot))) return false;
    uint8_t bytes[kCharaFileSize];
    EncodeCharaFile(*chara[k], bytes);
    return safefile::WriteFileAtomic(SlotFile(slot, CharaFileName(k).c_str()), bytes, kCharaFileSize);
}
