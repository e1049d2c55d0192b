/*
 * Builds an enemy from its constant row and gives the turn logic its basic rolls and target
 * lookups. Construction copies the plain numbers, links the enemy to its battle and party, then
 * adds what needs those links or a cleared work array: the drop chance, form table, start entries
 * and progress values. The work array is the shared state: the form table lives in it, and the
 * rolls leave their results there for later steps to read.
 */
#include "battle/enemy.h"

#include <algorithm>

#include "battle/battle.h"
#include "events/frame/event_list.h"
#include "party/party.h"
#include "platform/platform.h"

CEnemy::CEnemy() = default;

CEnemy::~CEnemy() {
    ReleaseGraph(graph, 0);
}

void CEnemy::SelectAction() {}

void ApplyEnemyRow(CEnemy& enemy, const EnemyRow& row) {
    enemy.id = row.id;
    enemy.level = row.level;
    enemy.maxHp = row.maxHp;
    enemy.hp = row.maxHp;
    enemy.mp = row.mp;
    enemy.maxMp = row.maxMp;
    enemy.atk = row.atk;
    enemy.def = row.def;
    enemy.mag = row.mag;
    enemy.mnd = row.mnd;
    enemy.spd = row.spd;
    enemy.eva = row.eva;
    enemy.elementResist[0] = row.heat;
    enemy.elementResist[1] = row.cold;
    enemy.elementResist[2] = row.wind;
    enemy.elementResist[3] = row.nature;
    enemy.elementResist[4] = row.mystic;
    enemy.elementResist[5] = row.spirit;
    // A row has columns for two ailments only, so ailmentResist[2] is not written here and keeps
    // its default of 0.
    enemy.ailmentResist[0] = row.poison;
    enemy.ailmentResist[1] = row.paralysis;
    enemy.deathResist = row.death;
    enemy.debuffResist = row.debuff;
    enemy.exp = row.exp;
    enemy.skillPoints = row.skillPoints;
    enemy.dropItem = row.dropItem;
    enemy.dropRate = row.dropRate;
}

void SetupRowEnemy(CEnemy& enemy, const EnemyRow& row, CBattle* battle) {
    ApplyEnemyRow(enemy, row);
    // Has to run before everything below: it sets enemy.party, which the drop check reads, and it
    // zeroes work, which would wipe the form table and start entries if it came later.
    SetupEnemy(enemy, battle, row.name, row.image);
    if (row.dropRateOnceObtained > 0 && enemy.party != nullptr && row.dropItem >= 0 &&
        row.dropItem < kItemCount && enemy.party->itemObtained[row.dropItem] != 0) {
        enemy.dropRate = row.dropRateOnceObtained;
    }
    if (row.forms != nullptr) BossForm::Setup(enemy, *row.forms);
    // Start entries follow the form table and progress values follow both, so where two of them
    // name the same work index the later write wins.
    for (const WorkStart& w : row.startWork) {
        if (w.index >= 0 && w.index < 100) enemy.work[w.index] = w.value;
    }
    if (!row.progress.values.empty()) {
        const int c = ProgressCounter(enemy, row.progress.eventId);
        for (const ProgressValue& v : row.progress.values) ApplyProgress(enemy, v, c);
    }
}

void BossForm::Setup(CEnemy& enemy, const Table& table) {
    enemy.work[kCurrentIndex] = opening;
    for (int form = heat; form <= spirit; ++form) {
        // A form's two entries sit side by side: form 1 uses work[5] and work[6], form 6 uses
        // work[15] and work[16].
        enemy.work[AvailableIndex(form)] = 1;
        enemy.work[KeptHpIndex(form)] = table.startHp[form - 1];
    }
}

const char* BossForm::ImagePath(int form) {
    static constexpr const char* kPaths[] = {
        "img/Enemy_BOSS_Wellspring_Opening.png", "img/Enemy_BOSS_Wellspring_Heat.png",
        "img/Enemy_BOSS_Wellspring_Cold.png",    "img/Enemy_BOSS_Wellspring_Wind.png",
        "img/Enemy_BOSS_Wellspring_Nature.png",  "img/Enemy_BOSS_Wellspring_Mystic.png",
        "img/Enemy_BOSS_Wellspring_Spirit.png",  "img/Enemy_BOSS_Wellspring_Final.png",
    };
    return form >= opening && form <= final ? kPaths[form] : "";
}

bool BossForm::AnyAvailable(const CEnemy& enemy) {
    for (int form = heat; form <= spirit; ++form) {
        if (enemy.work[AvailableIndex(form)] == 1) return true;
    }
    return false;
}

void BossForm::ShowForm(CEnemy& enemy, int form) {
    if (form < heat || form > final) return;
    // The old handle goes first because the field is about to be overwritten, and the destructor
    // releases only the handle held at the end.
    ReleaseGraph(enemy.graph, 0);
    for (int element = 1; element <= 6; ++element)
        enemy.elementResist[element - 1] = FormResistance(form, element);
    enemy.graph = LoadImageGraph(ImagePath(form), 0);
    enemy.graphWidth = kImageWidth;
    enemy.graphHeight = kImageHeight;
}

int ProgressCounter(const CEnemy& enemy, int eventId) {
    if (enemy.battle == nullptr || enemy.battle->eventList == nullptr || eventId < 0 ||
        eventId >= kEventCount) {
        return 0;
    }
    return std::clamp(enemy.battle->eventList->eventState[eventId], 0, 255);
}

int32_t ProgressDerived(const ProgressValue& v, int c) {
    // Integer division, so the steps grow only at full multiples of per. With base 100, perStep
    // 10, per 2, growth 0.5 and c = 3 there is 1 step, the whole is 110, the factor 2.5 and the
    // result 275.
    const int64_t steps = v.per > 0 ? c / v.per : 0;
    const int64_t whole = static_cast<int64_t>(v.base) + static_cast<int64_t>(v.perStep) * steps;
    // The factor is c * growth + 1, in that order; growth 0 leaves the whole number as it is.
    const double scaled = static_cast<double>(whole) * (c * v.growth + 1.0);
    // The bounds are applied while the value is still a double, because converting a double
    // outside the int32_t range is undefined behaviour.
    const double bounded = std::clamp(scaled, static_cast<double>(INT32_MIN), static_cast<double>(v.cap));
    return static_cast<int32_t>(bounded);
}

void ApplyProgress(CEnemy& enemy, const ProgressValue& v, int c) {
    const int32_t value = ProgressDerived(v, std::clamp(c, 0, 255));
    // A statistic takes precedence: when stat is set, the work index is ignored.
    if (v.stat != nullptr) {
        enemy.*v.stat = value;
        if (v.stat == &CEnemy::maxHp) enemy.hp = value;
    } else if (v.work >= 0 && v.work < 100) {
        enemy.work[v.work] = value;
    }
}

void SetupEnemy(CEnemy& enemy, CBattle* battle, const char* name, const char* imagePath) {
    enemy.name = name;
    enemy.graph = LoadImageGraph(imagePath, 0);
    int width = 0;
    int height = 0;
    if (QueryGraphSize(enemy.graph, &width, &height) == 0) {
        enemy.graphWidth = width;
        enemy.graphHeight = height;
    }
    enemy.battle = battle;
    enemy.party = battle != nullptr ? battle->party : nullptr;
    for (int32_t& w : enemy.work) w = 0;
}

bool FrontSlotOccupied(const CEnemy& enemy, int slot) {
    // Without a party each slot counts as empty, so target searches built on this return -1
    // instead of reading through a null pointer.
    if (enemy.party == nullptr || slot < 0 || slot > 3) return false;
    return enemy.party->formation[slot] != 255;
}

int FirstFrontMember(const CEnemy& enemy) {
    for (int slot = 0; slot < 4; ++slot) {
        if (FrontSlotOccupied(enemy, slot)) return slot;
    }
    return -1;
}

int ActionRoll(CEnemy& enemy) {
    enemy.work[2] = PickRandom(99);
    return enemy.work[2];
}

int RollFrontTarget(CEnemy& enemy, int b1, int b2, int b3) {
    const int t = PickRandom(99);
    enemy.work[1] = t;
    // With bands 50/85/97 a roll of 60 picks slot 1. The slot stays in work[0] even when it is
    // empty and -1 is returned, so code that reads work[0] later has to check it again.
    enemy.work[0] = t < b1 ? 0 : t < b2 ? 1 : t < b3 ? 2 : 3;
    return FrontSlotOccupied(enemy, enemy.work[0]) ? enemy.work[0] : -1;
}
