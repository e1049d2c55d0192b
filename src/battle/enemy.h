#pragma once
// Base of every enemy class (CEnemy0 .. CEnemy312). The battle knows enemies only through this class.
#include <cstdint>

class CBattle;
class CParty;

class CEnemy {
  public:
    CEnemy();
    // Enemies are deleted through the base; the only resource is the image handle.
    virtual ~CEnemy();
    CEnemy(const CEnemy&) = delete;
    CEnemy& operator=(const CEnemy&) = delete;

    // Turn logic: calls CBattle::CreateSpell exactly once and sets CBattle::targetSlot for a
    // single-target skill. The base version does nothing.
    virtual void SelectAction();

    CBattle* battle = nullptr;
    CParty* party = nullptr;  // the battle's party, copied at construction
    const char* name = "";
    int32_t level = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t mp = 0;
    int32_t maxMp = 0;  // stored only
    int32_t atk = 0;
    int32_t def = 0;
    int32_t mag = 0;
    int32_t mnd = 0;
    int32_t spd = 0;
    int32_t eva = 0;                // stored only: the battle has no hit roll
    int32_t elementResist[6] = {};  // percent by Element 1..6 (index element - 1), 100 = normal
    int32_t ailmentResist[3] = {};  // poison, paralysis, silence
    int32_t deathResist = 0;        // 34 and above: immune to instant death
    int32_t debuffResist = 0;
    int32_t exp = 0;
    int32_t skillPoints = 0;
    int32_t dropItem = 0;  // item id, 255 = none
    int32_t dropRate = 0;  // chance out of 1025 rolls
    int graph = -1;
    int32_t graphWidth = 0;
    int32_t graphHeight = 0;
    // Scratch of the turn logic. work[0] the chosen front slot, work[1] the target roll,
    // work[2] the action roll; the rest belongs to each class.
    int32_t work[100] = {};
};

// One row of an enemy statistics table, columns in the order the enemy tables use.
struct EnemyStats {
    int32_t level;
    int32_t maxHp;
    int32_t mp;
    int32_t atk;
    int32_t def;
    int32_t mag;
    int32_t mnd;
    int32_t spd;
    int32_t heat, cold, wind, nature, mystic, spirit;
    int32_t poison;
    int32_t paralysis;
    int32_t death;
    int32_t debuff;
    int32_t exp;
    int32_t skillPoints;
    int32_t dropItem;
    int32_t dropRate;
};

// Writes a statistics row into the enemy (hp = maxHp). maxMp and eva stay as they are.
void ApplyEnemyStats(CEnemy& enemy, const EnemyStats& stats);

// The closing steps every enemy constructor shares: sets the display name, loads and measures the
// image (a failed load leaves -1 and a size of 0 x 0), links the battle and its party, clears work.
void SetupEnemy(CEnemy& enemy, CBattle* battle, const char* name, const char* imagePath);

// The action roll of a pass: work[2] := PickRandom(99); returns it.
int ActionRoll(CEnemy& enemy);

// The front-row target roll: t := PickRandom(99) into work[1]; work[0] := 0 below b1, 1 below b2,
// 2 below b3, else 3. Returns work[0] when that front slot is occupied, -1 when it is empty
// (the caller starts a new pass). The standard weighted roll is 50/85/97.
int RollFrontTarget(CEnemy& enemy, int b1 = 50, int b2 = 85, int b3 = 97);

// The band sets the enemy tables name: weighted (50/85/97), even (25/50/75), weighted45, weighted40.
struct TargetBands {
    int b1, b2, b3;
};
inline constexpr TargetBands kWeightedBands = {50, 85, 97};
inline constexpr TargetBands kEvenBands = {25, 50, 75};
inline constexpr TargetBands kWeighted45Bands = {45, 80, 95};
inline constexpr TargetBands kWeighted40Bands = {40, 70, 90};
inline int RollFrontTarget(CEnemy& enemy, const TargetBands& bands) {
    return RollFrontTarget(enemy, bands.b1, bands.b2, bands.b3);
}

// The lowest occupied front slot 0..3, or -1 when the front row is empty.
int FirstFrontMember(const CEnemy& enemy);

// True when front slot 0..3 holds a member.
bool FrontSlotOccupied(const CEnemy& enemy, int slot);

// The form table of a multi-form boss in its work area, shared by the bosses and the skills that
// shift their form: work[3] the current form, work[4] the turns spent in it, and for each form 1..6
// an available flag and the HP it keeps while the boss is in another form.
namespace BossForm {
enum Value : int32_t {
    opening = 0,
    heat = 1,  // forms 1..6 are numbered like Element
    cold = 2,
    wind = 3,
    nature = 4,
    mystic = 5,
    spirit = 6,
    final = 7,
};
inline constexpr int kCurrentIndex = 3;
inline constexpr int kTurnsIndex = 4;
// work index of form f's available flag (1 = available) and of its kept HP, for f = 1..6.
inline constexpr int AvailableIndex(int form) {
    return 3 + 2 * form;
}
inline constexpr int KeptHpIndex(int form) {
    return 4 + 2 * form;
}
}  // namespace BossForm
