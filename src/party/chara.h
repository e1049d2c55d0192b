#pragma once
// One roster character: identity and growth values from its setup, progress from its character file,
// and the values derived from both.
#include <cstdint>
#include <string>

inline constexpr int kRosterSize = 40;
inline constexpr int kSnapshotIndex = 40;  // record index of the preview copy
inline constexpr int kSkillLineCount = 15;
inline constexpr int kEmptySlot = 255;

enum Element : int {
    kElementNone = 0,
    kElementHeat = 1,
    kElementCold = 2,
    kElementWind = 3,
    kElementNature = 4,
    kElementMystic = 5,
    kElementSpirit = 6,
};

enum Ailment : int {
    kAilmentPoison = 0,
    kAilmentParalysis = 1,
    kAilmentSilence = 2,
    kAilmentDeath = 3,
    kAilmentStatLowering = 4,
};

// Skill lines, in the order of CChara::skillLevel and CChara::skillCostRate.
enum SkillLine : int {
    kLineHp = 0,
    kLineSp,
    kLineTp,
    kLineAtk,
    kLineDef,
    kLineMag,
    kLineMnd,
    kLineSpd,
    kLineEva,
    kLineHeat,
    kLineCold,
    kLineWind,
    kLineNature,
    kLineMystic,
    kLineSpirit,
};

enum PortraitKind : int { kPortraitLargeFace = 0, kPortraitSmallFace = 1, kPortraitStand = 2 };

class CChara {
  public:
    const char* name = "";
    int32_t level = 0;
    int32_t exp = 0;
    int32_t expRate = 0;
    int32_t recovery = 0;
    int32_t maxHp = 0;
    int32_t hp = 0;
    int32_t maxSp = 0;
    int32_t sp = 0;
    int32_t maxTp = 0;
    int32_t tp = 0;
    int32_t atk = 0;
    int32_t def = 0;
    int32_t mag = 0;
    int32_t mnd = 0;
    int32_t spd = 0;
    int32_t eva = 0;
    int32_t statGrowth[6] = {};
    int32_t hpGrowth = 0;
    int32_t spGrowth = 0;
    int32_t statRate[6] = {};
    int32_t hpRate = 0;
    int32_t spRate = 0;
    int32_t elementResist[6] = {};
    int32_t ailmentResist[5] = {};
    int32_t skillLevel[kSkillLineCount] = {};
    int32_t skillCostRate[kSkillLineCount] = {};
    int32_t spellId[5] = {-1, -1, -1, -1, -1};
    int32_t spellReserved[5] = {};
    const char* spellName[5] = {"", "", "", "", ""};
    int32_t spellSpCost[5] = {};
    const char* spellText[5][4] = {};
    int32_t reserved = 0;
    int32_t battles = 0;
    int32_t equipment[3] = {};
    int32_t faceLarge = -1;
    int32_t faceSmall = -1;
    int32_t standImage = -1;

    // Derives the maxima and statistics; keep 0 refills HP, SP and TP, keep 1 only clamps them.
    void RecalcStats(int keep);
    // Carry-over of a cleared game: member k's join preset, then the skill levels of its character
    // file in save slot 1..3.
    void LoadBonus(int slot, int k);
    // Carry-over from bytes 35..64 of a character file already read; false when it is too short.
    bool ApplyBonusLevels(const uint8_t* file, size_t size, int k);

    // The roster setups; each fills this newly created record for its member.
    void Setup(int k);
    void Setup0() { Setup(0); }
    void Setup1() { Setup(1); }
    void Setup2() { Setup(2); }
    void Setup3() { Setup(3); }
    void Setup4() { Setup(4); }
    void Setup5() { Setup(5); }
    void Setup6() { Setup(6); }
    void Setup7() { Setup(7); }
    void Setup8() { Setup(8); }
    void Setup9() { Setup(9); }
    void Setup10() { Setup(10); }
    void Setup11() { Setup(11); }
    void Setup12() { Setup(12); }
    void Setup13() { Setup(13); }
    void Setup14() { Setup(14); }
    void Setup15() { Setup(15); }
    void Setup16() { Setup(16); }
    void Setup17() { Setup(17); }
    void Setup18() { Setup(18); }
    void Setup19() { Setup(19); }
    void Setup20() { Setup(20); }
    void Setup21() { Setup(21); }
    void Setup22() { Setup(22); }
    void Setup23() { Setup(23); }
    void Setup24() { Setup(24); }
    void Setup25() { Setup(25); }
    void Setup26() { Setup(26); }
    void Setup27() { Setup(27); }
    void Setup28() { Setup(28); }
    void Setup29() { Setup(29); }
    void Setup30() { Setup(30); }
    void Setup31() { Setup(31); }
    void Setup32() { Setup(32); }
    void Setup33() { Setup(33); }
    void Setup34() { Setup(34); }
    void Setup35() { Setup(35); }
    void Setup36() { Setup(36); }
    void Setup37() { Setup(37); }
    void Setup38() { Setup(38); }
    void Setup39() { Setup(39); }
};

// The ASCII word that names member k's three image files.
const char* PortraitWord(int k);
// "CharaGraph/<word>_LFace.png" and the like.
std::string PortraitOverridePath(int k, PortraitKind kind);
// "img/Chara_<word>_LFace.png" (img2/ for members 34..39; members 31 and 33 add a B to the word).
std::string PortraitDefaultPath(int k, PortraitKind kind);
// The name a roster member's skill slot shows for `skillId`; skill classes take their banner text from
// here too, so the menu and the battle always agree. Null for an id no roster slot holds.
const char* RosterSkillName(int skillId);

// The override file when it opens as a plain file, else the default; the handle or -1 when the file
// does not open. The picture is decoded on first use (or ahead of it, see CParty::PreparePortraits).
int LoadPortrait(int k, PortraitKind kind);

// Join presets of the carry-over (the values a member's recruiting scene gives it).
struct JoinPreset {
    int member;
    bool tpOnly;
    int recovery;
    int element[6];
    int ailment[5];
    int tp;
};
// The preset of member k, or nullptr when it has none.
const JoinPreset* FindJoinPreset(int k);
void ApplyJoinPreset(CChara& c, const JoinPreset& p);
