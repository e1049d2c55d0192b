// The character record's derived values and the carry-over of a cleared game's skill levels.
#include "party/chara.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "party/party.h"

namespace {

// float -> int by truncation toward zero, kept inside int32 so that a record loaded from a damaged
// file cannot make the conversion undefined.
int32_t TruncToInt(float v) {
    // NaN is the one value unequal to itself. It has to be caught first, because it would fail
    // both range tests below and reach the cast.
    if (!(v == v)) return 0;
    // 2147483520 is the largest float below 2^31, so the final cast only sees values that int32
    // can hold.
    if (v >= 2147483520.0f) return 2147483647;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}

float Ratio(int32_t rate) {
    return static_cast<float>(rate) / 100.0f;
}

// clang-format off
constexpr JoinPreset kJoinPresets[] = {
    {11, true, 0, {}, {}, 14},
    {12, true, 0, {}, {}, 15},
    {13, true, 0, {}, {}, 25},
    {14, true, 0, {}, {}, 14},
    {18, false, 18, {123, 133, 101, 94, 84, 146}, {18, 18, 18, 18, 18}, 18},
    {19, false, 14, {75, 169, 113, 167, 104, 72}, {10, 10, 10, 10, 10}, 14},
    {20, false, 20, {173, 66, 165, 170, 61, 192}, {24, 24, 24, 24, 8}, 18},
    {24, false, 24, {176, 71, 140, 136, 89, 92}, {12, 12, 4, 30, 12}, 18},
    {25, false, 10, {342, 28, 61, 54, 90, 46}, {20, 20, 0, 20, 0}, 7},
    {26, false, 16, {180, 52, 102, 60, 99, 160}, {8, 8, 8, 24, 12}, 15},
    {27, false, 15, {149, 156, 151, 146, 158, 155}, {10, 10, 17, 17, 17}, 12},
    {28, false, 14, {69, 165, 159, 162, 160, 60}, {24, 24, 12, 12, 6}, 16},
    {29, false, 12, {73, 168, 75, 151, 99, 234}, {20, 20, 20, 50, 20}, 8},
    {30, false, 10, {87, 144, 149, 143, 89, 181}, {20, 20, 20, 20, 20}, 6},
    {31, false, 6, {163, 169, 165, 166, 167, 69}, {15, 15, 15, 15, 15}, 2},
    {34, false, 10, {282, 54, 187, 76, 186, 61}, {4, 4, 4, 4, 30}, 6},
    {35, false, 12, {112, 123, 238, 145, 100, 126}, {24, 24, 24, 8, 8}, 9},
    {36, false, 8, {76, 78, 142, 254, 176, 120}, {30, 30, 8, 16, 8}, 5},
    {37, false, 20, {90, 91, 143, 127, 76, 88}, {30, 30, 30, 10, 30}, 18},
    {38, false, 16, {133, 133, 129, 131, 140, 139}, {10, 10, 16, 16, 16}, 14},
    {39, false, 10, {108, 171, 105, 112, 125, 169}, {8, 12, 32, 50, 12}, 10},
};

// clang-format on
}  // namespace

const JoinPreset* FindJoinPreset(int k) {
    for (const JoinPreset& p : kJoinPresets)
        if (p.member == k) return &p;
    return nullptr;
}

// A tpOnly preset leaves recovery and both resistance sets as they were. A full one overwrites
// them rather than adding to them.
void ApplyJoinPreset(CChara& c, const JoinPreset& p) {
    if (!p.tpOnly) {
        c.recovery = p.recovery;
        for (int i = 0; i < 6; ++i) c.elementResist[i] = p.element[i];
        for (int i = 0; i < 5; ++i) c.ailmentResist[i] = p.ailment[i];
    }
    c.maxTp = p.tp;
    c.tp = p.tp;
}

// Works from level, growths and rates alone, so it can be repeated without drift. With level 10,
// hpGrowth 10 and hpRate 120, HP is (16 * 10 + 12) * 1.2 = 206.4, cut to 206. maxTp is not derived
// here; callers must have set it already.
void CChara::RecalcStats(int keep) {
    const int L = level;
    maxHp = TruncToInt(static_cast<float>((L + 6) * hpGrowth + 12) * Ratio(hpRate));
    float spBase = static_cast<float>(spGrowth * L) / 8.0f + 100.0f;
    maxSp = TruncToInt(spBase * Ratio(spRate));
    atk = TruncToInt(static_cast<float>((L + 4) * statGrowth[0] + 3) * Ratio(statRate[0]));
    def = TruncToInt(static_cast<float>((L + 4) * statGrowth[1] + 1) * Ratio(statRate[1]));
    mag = TruncToInt(static_cast<float>((L + 4) * statGrowth[2] + 2) * Ratio(statRate[2]));
    mnd = TruncToInt(static_cast<float>((L + 4) * statGrowth[3] + 1) * Ratio(statRate[3]));
    float spdBase = static_cast<float>(statGrowth[4] * L) / 32.0f;
    // The 100 is added after the rate, so statRate[4] scales only the part that grows with level:
    // growth 16 at level 20 gives 10, and rate 150 makes that 15, for a speed of 115.
    spd = TruncToInt(spdBase * Ratio(statRate[4])) + 100;
    float evaBase = static_cast<float>(statGrowth[5] * L) / 12.0f + 2.0f;
    eva = TruncToInt(evaBase * Ratio(statRate[5]));

    if (hp > maxHp) hp = maxHp;
    if (sp > maxSp) sp = maxSp;
    if (tp > maxTp) tp = maxTp;
    if (keep == 0) {
        hp = maxHp;
        sp = maxSp;
        tp = maxTp;
    }
}

// All levels are read and checked before any field changes, so a false return leaves the record
// untouched. The bonuses are added to the current rates, so a second call on the same record would
// add them again.
bool CChara::ApplyBonusLevels(const uint8_t* file, size_t size, int) {
    if (file == nullptr || size < 65) return false;
    int L[kSkillLineCount];
    for (int i = 0; i < kSkillLineCount; ++i) {
        // High byte first: 1 then 2 is level 258. The last line, index 14, uses bytes 63 and 64,
        // hence the minimum size of 65.
        L[i] = file[35 + 2 * i] * 256 + file[36 + 2 * i];
        // Every line starts at level 1: a 0 is a damaged file, whose levels would take rates away.
        if (L[i] < 1) return false;
    }
    for (int i = 0; i < kSkillLineCount; ++i) skillLevel[i] = L[i];
    // Level 1 adds nothing; level 5 adds 16 to hpRate but 4 to spRate.
    hpRate += 4 * (L[kLineHp] - 1);
    spRate += L[kLineSp] - 1;
    maxTp += L[kLineTp] - 1;
    // Relies on the six stat lines, and below the six element lines, being consecutive in
    // SkillLine and in array order.
    for (int i = 0; i < 6; ++i) statRate[i] += 4 * (L[kLineAtk + i] - 1);
    for (int i = 0; i < 6; ++i) elementResist[i] += 3 * (L[kLineHeat + i] - 1);
    tp = maxTp;
    RecalcStats(0);
    exp = 0;
    return true;
}

void CChara::LoadBonus(int slot, int k) {
    // The preset must come first: it assigns maxTp and the resistances outright and would wipe out
    // the levels' additions. It applies even when the slot is out of range or the file cannot be
    // read.
    if (const JoinPreset* preset = FindJoinPreset(k)) ApplyJoinPreset(*this, *preset);
    if (slot < 1 || slot > 3 || k < 0 || k >= kRosterSize) return;
    char path[64];
    std::snprintf(path, sizeof path, "save/save%d/C%02d.vqe", slot, k);
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) return;
    // A file too short to hold all fifteen levels counts as missing: half a set of levels would
    // give the member rates it never bought.
    ApplyBonusLevels(bytes.data(), bytes.size(), k);
}
