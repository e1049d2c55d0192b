#include "battle/enemy.h"

#include "battle/battle.h"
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
    SetupEnemy(enemy, battle, row.name, row.image);
    if (row.dropRateOnceObtained > 0 && enemy.party != nullptr && row.dropItem >= 0 &&
        row.dropItem < kItemCount && enemy.party->itemObtained[row.dropItem] != 0) {
        enemy.dropRate = row.dropRateOnceObtained;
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
    enemy.work[0] = t < b1 ? 0 : t < b2 ? 1 : t < b3 ? 2 : 3;
    return FrontSlotOccupied(enemy, enemy.work[0]) ? enemy.work[0] : -1;
}
