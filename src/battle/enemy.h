#pragma once
// Base of every enemy class (CEnemy0 .. CEnemy312). The battle knows enemies only through this class.
//
// How an enemy is written
// -----------------------
// 1. Its constants are one EnemyRow in its group's file (src/enemies/enemies_*.cpp), keyed by id and
//    written with designated initializers in the row's field order, in the one compact layout of the
//    tables (clang-format off around them): name and picture on the first line, the rest flowed after.
//        {.id = 17, .name = "Lantern Jelly", .image = "img/Enemy_2F_<Name>.png",
//         .level = 10, .maxHp = 460, ..., .dropRate = 30, .chain = &kChain17},
//    A field the enemy does not set is left out and stays 0. Picture names are our own ASCII names;
//    the picture itself is a row of tools/assetgen/enemy_assets.h. What a constructor derives or
//    presets is in the row too: a form table (forms), work entries (startWork), statistics from the
//    game's progress (progress). A twin with the same numbers is Twin(base, id, name, picture).
// 2. Its turn logic is a Chain (battle/enemy_frame.h): turn steps, openers, pass steps and rules of
//    conditions and bands. The group function returns MakeRowEnemy(kRows, id, battle), a CRowEnemy;
//    an id without a row stands in. Twins and re-fights name their base's chain, an instance of a
//    chain template where their numbers differ.
// 3. What the vocabulary cannot say is the enemy's own: a small function next to its row, called from
//    its chain as a test (Holds) or a write (Call).
// 4. The turn creates exactly one skill with CBattle::CreateSpell and sets CBattle::targetSlot for a
//    single target; every random draw is its own statement, in the order the enemy's rules draw them;
//    loops are bounded (kMaxChainPasses) and a target on the party never names an empty front slot.
// 5. Tests: a table per group of (state, seeded draws) -> (skill, target), and the stats rows checked
//    against the tables by a few rows each; the ledger test lists the ids that must be built.
#include <cstdint>
#include <span>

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

    int32_t id = -1;  // its enemy id; -1 for a bare base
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
// The HP each element form starts with (a resting form regenerates up to it, never beyond) and the
// boss's maximum HP, which no change of form touches.
struct Table {
    int32_t startHp[6];  // forms 1..6
    int32_t maxHp = 0;
};
// The three bosses that change form: the deep fathoms' elemental, its re-fight and its last stand.
inline constexpr Table kForms174 = {{1260000, 1280000, 1280000, 1240000, 1220000, 1240000}, 1360000};
inline constexpr Table kForms208 = {{1520000, 1520000, 1520000, 1520000, 1520000, 1520000}, 1660000};
inline constexpr Table kForms309 = {{105000000, 105000000, 105000000, 105000000, 105000000, 105000000},
                                    105000000};
// The constructor's step: every form 1..6 available with its start HP, the opening form current.
void Setup(CEnemy& enemy, const Table& table);

// The final form's HP, whatever the boss had left when its last element form broke.
inline constexpr int32_t kFinalHp = 200000;
// Every form picture is taken as this size, without asking the file.
inline constexpr int32_t kImageWidth = 440;
inline constexpr int32_t kImageHeight = 362;

// Elements pair up (heat and cold, wind and nature, mystic and spirit): form f of 1..6 shrugs off its
// own element (500), is open to its partner's (50) and takes the other four plainly (100); the final
// form resists all six a little (150). Any other form is left as the boss's row set it.
inline constexpr int32_t FormResistance(int form, int element) {
    if (form == final) return 150;
    const int partner = form % 2 == 1 ? form + 1 : form - 1;
    return element == form ? 500 : element == partner ? 50 : 100;
}
// The picture of form 0..7, shared by the three bosses: "img/Enemy_BOSS_Wellspring_<Word>.png".
const char* ImagePath(int form);
// True when any of forms 1..6 is still available.
bool AnyAvailable(const CEnemy& enemy);
// Puts the boss into form 1..7 as the battle sees it: the old picture released, the form's
// resistances, the form's picture loaded in its place at the form size. HP and the table stay as
// they are.
void ShowForm(CEnemy& enemy, int form);
}  // namespace BossForm

// A value a constructor derives from the game's progress: c is an event state that counts (the final
// battles won), read once and kept within 0..255, the byte the state files hold. The value is
// [base + perStep * (c / per)] * (1 + growth * c), the product in double precision truncated toward
// zero, and at most cap. It goes into a statistic (maxHp sets hp too) or into a work entry.
struct ProgressValue {
    int32_t CEnemy::*stat = nullptr;
    int work = -1;
    int32_t base = 0;
    int32_t perStep = 0;
    int32_t per = 1;
    double growth = 0;
    int32_t cap = INT32_MAX;
};
struct ProgressScale {
    int eventId = -1;  // the counting event state
    std::span<const ProgressValue> values = {};
};
// The counter an event state holds, within 0..255; 0 without an event list or for a bad id.
int ProgressCounter(const CEnemy& enemy, int eventId);
// The value of `v` for the counter c (0..255).
int32_t ProgressDerived(const ProgressValue& v, int c);
// Writes the value of `v` for the counter c into its statistic or work entry.
void ApplyProgress(CEnemy& enemy, const ProgressValue& v, int c);

// A work entry a constructor presets after clearing the work area.
struct WorkStart {
    int index;
    int32_t value;
};

// One enemy's constants, keyed by its id: the statistics, resistances, rewards and drop its
// constructor writes, its display name and picture, what its constructor derives or presets, and its
// turn logic. Rows are written with designated initializers in the order of the fields below (the
// enemy tables' column order); a field left out is 0, as the base leaves a statistic that a class
// does not set.
struct Chain;
struct EnemyRow {
    int32_t id = -1;
    const char* name = "";
    const char* image = "";  // our own ASCII file name under img/ or img2/
    int32_t level = 0;
    int32_t maxHp = 0;
    int32_t mp = 0;
    int32_t maxMp = 0;
    int32_t atk = 0;
    int32_t def = 0;
    int32_t mag = 0;
    int32_t mnd = 0;
    int32_t spd = 0;
    int32_t eva = 0;
    int32_t heat = 0, cold = 0, wind = 0, nature = 0, mystic = 0, spirit = 0;
    int32_t poison = 0;
    int32_t paralysis = 0;
    int32_t death = 0;
    int32_t debuff = 0;
    int32_t exp = 0;
    int32_t skillPoints = 0;
    int32_t dropItem = 0;
    int32_t dropRate = 0;
    // Above 0: the drop chance once the party has obtained the drop item at least once (dropRate
    // holds the chance before that). The party's obtained flag is read once, at construction.
    int32_t dropRateOnceObtained = 0;
    const BossForm::Table* forms = nullptr;  // a multi-form boss's form table
    std::span<const WorkStart> startWork = {};
    ProgressScale progress = {};   // statistics from the game's progress
    const Chain* chain = nullptr;  // the turn logic
};

// A twin: `base` with its own id, name and picture (the twin's statistics and turn logic are the
// base's). Twins whose numbers differ write a row of their own and share the base's chain.
constexpr EnemyRow Twin(EnemyRow base, int32_t id, const char* name, const char* image) {
    base.id = id;
    base.name = name;
    base.image = image;
    return base;
}

// Writes a row's constants into the enemy (hp = maxHp, its id too). What depends on the party, the
// battle or the work area is settled by SetupRowEnemy, once they are linked.
void ApplyEnemyRow(CEnemy& enemy, const EnemyRow& row);

// The closing steps every enemy constructor shares: sets the display name, loads and measures the
// image (a failed load leaves -1 and a size of 0 x 0), links the battle and its party, clears work.
void SetupEnemy(CEnemy& enemy, CBattle* battle, const char* name, const char* imagePath);

// A row enemy's whole construction: the row's constants, SetupEnemy with its name and picture, the
// drop chance that depends on what the party has obtained, then the work presets: the form table,
// the start entries, and the values derived from the game's progress.
void SetupRowEnemy(CEnemy& enemy, const EnemyRow& row, CBattle* battle);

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
