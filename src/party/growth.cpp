// The growth rules: EXP curve, level-up, skill lines, skill points and equipping.
#include <cstdint>

#include "party/party.h"

namespace {

// Out-of-range values saturate instead of wrapping, so a huge price stays a huge positive number.
int32_t ClampToInt32(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// Converting a NaN or out-of-range float to an integer is undefined in C++, so those cases are
// settled before the cast. The 9.0e18 bound lies just inside the int64 limit of about 9.22e18.
int64_t TruncToInt64(float v) {
    if (!(v == v)) return 0;
    if (v >= 9.0e18f) return INT64_MAX;
    if (v <= -9.0e18f) return INT64_MIN;
    return static_cast<int64_t>(v);
}

// The snapshot's index counts as valid, so the growth rules can also be tried on the preview copy.
bool ValidRecord(int k) {
    return k >= 0 && k <= kSnapshotIndex;
}

}  // namespace

// At L = 1 and g = 150, t is 24 x 2 x 1.5 = 72 and the price is 72 x 150 / 100 = 108. For a
// positive g the cap of g x 1000000 takes over once t passes 100 million.
int32_t ExpPrice(int L, int g) {
    float t = static_cast<float>(
        TruncToInt64(24.0f * static_cast<float>(L + 1) * (static_cast<float>(L) * 0.5f + 1.0f)));
    float product = t * static_cast<float>(g);
    int64_t p = TruncToInt64(product / 100.0f);
    int64_t cap = static_cast<int64_t>(g) * 1000000;
    return ClampToInt32(p < cap ? p : cap);
}

// The halving is done in integers and drops the remainder before the rate applies: n = 2 at rate
// 150 gives 15, then 7, then 10.5, paid as 10. A line at level 0 costs nothing.
int32_t SkillLinePrice(int n, int rate) {
    int64_t s = 5 * (static_cast<int64_t>(n) * (n + 1) / 2);
    s /= 2;
    float price = static_cast<float>(s) * (static_cast<float>(rate) / 100.0f);
    return ClampToInt32(TruncToInt64(price));
}

int32_t JoinExpFromTotal(int64_t total) {
    // The exact product rounded once to single precision.
    long double exact = static_cast<long double>(total) * static_cast<long double>(0.9f);
    // Rounding before truncation matters because 0.9f lies slightly below 0.9: a total of 1000
    // gives about 899.99998, which rounds to 900 here but would truncate to 899.
    float rounded = static_cast<float>(exact);
    int64_t result = TruncToInt64(rounded);
    if (result >= 2147483647) return 2147483646;
    return ClampToInt32(result);
}

int32_t CParty::ExpToNext(int k) {
    if (!ValidRecord(k)) return -1;
    // The range test comes first because joined has no entry for the snapshot. The result is the
    // whole price of the level, without subtracting the EXP already held.
    if (k < kRosterSize && joined[k] == 0) return -1;
    const CChara* c = Record(k);
    return ExpPrice(c->level, c->expRate);
}

int32_t CParty::ExpForLevel(int k, int a) {
    if (!ValidRecord(k)) return -1;
    if (k < kRosterSize && joined[k] == 0) return -1;
    return ExpPrice(a - 1, Record(k)->expRate);
}

// Adds one price per level gained: from 3 to 5 sums ExpPrice(3) and ExpPrice(4). When to is not
// above from, the sum is 0.
int32_t CParty::ExpForLevels(int k, int from, int to) {
    if (!ValidRecord(k)) return -1;
    if (k < kRosterSize && joined[k] == 0) return -1;
    int64_t sum = 0;
    for (int a = from + 1; a <= to; ++a) sum += ExpPrice(a - 1, Record(k)->expRate);
    return ClampToInt32(sum);
}

// LevelUp takes each price out of exp, so the leader's lifetime total is rebuilt from what is left
// plus the prices of all levels since 1.
int32_t CParty::JoinExp() {
    const CChara* leader = chara[0];
    int64_t total = leader->exp;
    for (int a = 2; a <= leader->level; ++a) total += ExpPrice(a - 1, leader->expRate);
    return JoinExpFromTotal(total);
}

// Nothing here checks that exp covers the price; the caller must compare with ExpToNext first, or
// exp goes below zero.
void CParty::LevelUp(int k) {
    if (!ValidRecord(k)) return;
    CChara* c = Record(k);
    // Read before the level rises, since the price depends on the level being left.
    int32_t price = ExpPrice(c->level, c->expRate);
    c->exp -= price;
    c->level += 1;
    c->hpRate += 3;
    for (int i = 0; i < 6; ++i) c->statRate[i] += 2;
    c->RecalcStats(0);
}

int32_t CParty::SkillCost(int k, int line) {
    if (!ValidRecord(k) || line < 0 || line >= kSkillLineCount) return 0;
    const CChara* c = Record(k);
    return SkillLinePrice(c->skillLevel[line], c->skillCostRate[line]);
}

// The points are taken without checking the balance, so the caller compares skillPoints with
// SkillCost beforehand.
void CParty::RaiseSkill(int k, int line) {
    if (!ValidRecord(k) || line < 0 || line >= kSkillLineCount) return;
    CChara* c = Record(k);
    // Must come before the level is raised, because SkillCost prices the line at its current
    // level.
    skillPoints -= SkillCost(k, line);
    c->skillLevel[line] += 1;
    if (line == kLineHp) {
        c->hpRate += 4;
    } else if (line == kLineSp) {
        c->spRate += 1;
    } else if (line == kLineTp) {
        // The tests below rely on the order of the line constants: HP, SP and TP are handled
        // first, then a contiguous run from ATK to EVA, and the rest are the elements starting at
        // heat.
        c->maxTp += 1;
    } else if (line <= kLineEva) {
        c->statRate[line - kLineAtk] += 4;
    } else {
        c->elementResist[line - kLineHeat] += 3;
    }
    c->RecalcStats(0);
}

void CParty::AddSkillPoints(int n) {
    AddClamped(skillPoints, n);
}

int32_t CParty::AddExp(int k, int n) {
    if (!ValidRecord(k)) return 0;
    Record(k)->exp += n;
    return Record(k)->exp;
}

namespace {

// Equip passes +1 and Unequip -1 over the same columns, so taking an item off exactly undoes
// putting it on while the catalogue is unchanged.
void ApplyItem(CChara* c, const CEquip& e, int item, int sign) {
    c->hpRate += sign * e.hpRate[item];
    c->spRate += sign * e.spRate[item];
    c->maxTp += sign * e.maxTp[item];
    for (int i = 0; i < 6; ++i) c->statRate[i] += sign * e.statRate[i][item];
    for (int i = 0; i < 6; ++i) c->elementResist[i] += sign * e.elementResist[i][item];
    for (int i = 0; i < 5; ++i) c->ailmentResist[i] += sign * e.ailmentResist[i][item];
    c->recovery += sign * e.recovery[item];
}

}  // namespace

// The slot should already be empty: the bonuses of an item being replaced are not removed here, so
// Unequip goes first. Unlike LevelUp, this does not call RecalcStats.
void CParty::Equip(int k, int slot, int item) {
    if (item == kEmptySlot) return;
    if (!ValidRecord(k) || slot < 0 || slot > 2 || item < 0 || item >= kItemCount) return;
    CChara* c = Record(k);
    c->equipment[slot] = item;
    if (catalogue != nullptr) ApplyItem(c, *catalogue, item, +1);
}

void CParty::Unequip(int k, int slot) {
    if (!ValidRecord(k) || slot < 0 || slot > 2) return;
    CChara* c = Record(k);
    int item = c->equipment[slot];
    if (item == kEmptySlot) return;
    c->equipment[slot] = kEmptySlot;
    // A slot that holds no catalogue id (only a damaged file could do that) just empties.
    if (item >= 0 && item < kItemCount && catalogue != nullptr) ApplyItem(c, *catalogue, item, -1);
}

// Covers members who have not joined too; a member without a preset keeps the record as it is.
void CParty::ApplyJoinPresets() {
    for (int k = 0; k < kRosterSize; ++k)
        if (const JoinPreset* p = FindJoinPreset(k)) ApplyJoinPreset(*chara[k], *p);
}
