#include "battle/enemy.h"

#include "battle/battle.h"
#include "party/party.h"
#include "platform/platform.h"

CEnemy::CEnemy() = default;

CEnemy::~CEnemy() {
    ReleaseGraph(graph, 0);
}

void CEnemy::SelectAction() {}

void ApplyEnemyStats(CEnemy& enemy, const EnemyStats& stats) {
    enemy.level = stats.level;
    enemy.maxHp = stats.maxHp;
    enemy.hp = stats.maxHp;
    enemy.mp = stats.mp;
    enemy.atk = stats.atk;
    enemy.def = stats.def;
    enemy.mag = stats.mag;
    enemy.mnd = stats.mnd;
    enemy.spd = stats.spd;
    enemy.elementResist[0] = stats.heat;
    enemy.elementResist[1] = stats.cold;
    enemy.elementResist[2] = stats.wind;
    enemy.elementResist[3] = stats.nature;
    enemy.elementResist[4] = stats.mystic;
    enemy.elementResist[5] = stats.spirit;
    enemy.ailmentResist[0] = stats.poison;
    enemy.ailmentResist[1] = stats.paralysis;
    enemy.deathResist = stats.death;
    enemy.debuffResist = stats.debuff;
    enemy.exp = stats.exp;
    enemy.skillPoints = stats.skillPoints;
    enemy.dropItem = stats.dropItem;
    enemy.dropRate = stats.dropRate;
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
