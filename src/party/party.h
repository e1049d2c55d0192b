#pragma once
// The game in progress: the roster and its records, the formation, the shared counters, the items,
// the status cards every screen draws, and the party files under save/.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "party/chara.h"
#include "party/equip.h"
#include "platform/safe_file.h"

class CSystem;

inline constexpr int kFormationSize = 12;
inline constexpr int kPartyFileSize = 100;  // A00
inline constexpr int kItemFileSize0 = 200;  // B00, items 0..99
inline constexpr int kItemFileSize1 = 100;  // B01, items 100..149
inline constexpr int kSoldFileSize = 150;   // F00
inline constexpr int kCharaFileSize = 84;   // C00..C39
inline constexpr int kMapFileSize = 2500;

class CParty {
  public:
    int32_t joined[kRosterSize] = {};
    CChara* chara[kRosterSize] = {};
    CChara* snapshot = nullptr;
    CSystem* system = nullptr;
    CEquip* catalogue = nullptr;
    int32_t skillPoints = 0;
    int32_t formation[kFormationSize] = {};
    int32_t deepestFloor = 0;
    int32_t battleCount = 0;
    int32_t playSeconds = 0;
    int32_t playFrames = 0;
    int32_t stars[6] = {};
    int32_t bgmSet = 0;
    int32_t itemStock[kItemCount] = {};
    int32_t itemObtained[kItemCount] = {};
    int32_t itemSold[kItemCount] = {};
    int32_t imgCardFrame = -1;
    int32_t imgCardBase1 = -1;
    int32_t imgCardBase2 = -1;
    int32_t imgEmptyFace = -1;
    int32_t imgMiniCard = -1;
    int32_t imgStatusPanel = -1;
    // "K" and "M" glyphs: a card row too long for the card shows its large values in thousands or
    // millions.
    int32_t imgCardUnits[2] = {-1, -1};

    // Creates the 40 roster records (each by its setup, loading its portraits) and the snapshot.
    CParty();
    ~CParty();
    CParty(const CParty&) = delete;
    CParty& operator=(const CParty&) = delete;

    void SetSystem(CSystem* p) { system = p; }
    void SetEquip(CEquip* p) { catalogue = p; }

    // Record k: 0..39 the roster, 40 the snapshot.
    CChara* Record(int k) const { return k == kSnapshotIndex ? snapshot : chara[k]; }

    void LoadResources();
    // Asks for the portraits of the joined members to be decoded in the frames' spare time; the
    // setups only read the files, so a member nobody has met costs nothing until it is drawn.
    void PreparePortraits() const;
    void TakeSnapshot(int k);
    void DrawCardFrame(int x, int y);
    void DrawCard(int slot, int x, int y);
    void DrawMiniCard(int k, int x, int y);
    void DrawStatus(int k, int x, int y);
    void DrawStatusCompare(int k, int x, int y);

    // Files. Slot 0 is the new-game folder save/data/, 1..3 the save slots.
    void Load(int slot);
    // Writes A00, B00, B01, F00 and the character files of the joined members; every file replaces
    // the old one only once all of them are written whole. False when nothing was saved (slot 0, or a
    // file could not be written); the slot then keeps its previous files.
    bool Save(int slot);
    // The files Save writes, named without their folder (A00.vqe, ...): the save screen writes them
    // into the slot over several frames.
    std::vector<safefile::PendingFile> EncodeSaveFiles() const;
    void LoadChara(int k, int slot);
    bool SaveChara(int k, int slot);

    // Growth rules.
    int32_t ExpToNext(int k);
    int32_t ExpForLevel(int k, int a);
    int32_t ExpForLevels(int k, int from, int to);
    int32_t JoinExp();
    void LevelUp(int k);
    int32_t SkillCost(int k, int line);
    void RaiseSkill(int k, int line);
    void AddSkillPoints(int n);
    int32_t AddExp(int k, int n);
    void Equip(int k, int slot, int item);
    void Unequip(int k, int slot);

    // Carry-over: every member's join preset.
    void ApplyJoinPresets();

    // Byte images of the party files (the new-game data generator writes templates with these).
    void EncodePartyFile(uint8_t out[kPartyFileSize]) const;
    void EncodeItemFile0(uint8_t out[kItemFileSize0]) const;
    void EncodeItemFile1(uint8_t out[kItemFileSize1]) const;
    void EncodeSoldFile(uint8_t out[kSoldFileSize]) const;
    // Each returns false and changes nothing when the buffer is shorter than the file's size.
    bool DecodePartyFile(const uint8_t* data, size_t size);
    bool DecodeItemFile0(const uint8_t* data, size_t size);
    bool DecodeItemFile1(const uint8_t* data, size_t size);
    bool DecodeSoldFile(const uint8_t* data, size_t size);
};

// Character file Cnn of a record; decoding checks the equipment slots (an id that is no item
// becomes an empty slot) and returns false, leaving the record as it was, for a short buffer.
void EncodeCharaFile(const CChara& c, uint8_t out[kCharaFileSize]);
bool DecodeCharaFile(CChara& c, const uint8_t* data, size_t size);

// The EXP price of going from level L to L + 1 at EXP rate g.
int32_t ExpPrice(int L, int g);
// Skill-point price of raising a line at level n with cost rate `rate`.
int32_t SkillLinePrice(int n, int rate);
// trunc(total x 0.9f), capped at 2147483646.
int32_t JoinExpFromTotal(int64_t total);

// "save/data/" for slot 0, "save/saveN/" for 1..3.
std::string SlotFolder(int slot);
// Reads a save file: a regular file, no more than the largest save file holds (false when it does
// not open). Saves are written through safefile::WriteFileAtomic and ReplaceFiles.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out);
// A big-endian field of n (1, 2 or 4) bytes of a save file. Every field reads as a non-negative
// number; a four-byte value past the largest int32 (only a damaged file holds one) reads as that
// largest value.
int32_t ReadField(const uint8_t* in, int n);
// Adds n to a saved counter (play time, battles, skill points), staying inside int32 at its limits.
void AddClamped(int32_t& counter, int64_t n);
