#include "battle/enemy_spell_frame.h"

#include "platform/platform.h"

void SetUpEnemySpell(CSpell& spell, CBattle* battle, int skillId, const SpellParams& row) {
    spell.battle = battle;
    spell.name = EnemySkillName(skillId);
    ApplySpellParams(spell, row);
}

#include "battle/battle.h"
#include "battle/enemy.h"

int EnemyCasterLevel(const CSpell& spell) {
    if (spell.battle == nullptr) return 0;
    const CEnemy* caster = spell.battle->enemy[SpellActorSlot(spell)];
    return caster != nullptr ? caster->level : 0;
}

void SpawnMist(CSpell& spell, int base, int poolSize, int perFrame, const MistArea& area) {
    const RecordPool pool(spell, base, 4, poolSize);
    for (int k = 0; k < perFrame; ++k) {
        int32_t* r = pool.SpawnLowestFree();
        if (r == nullptr) return;
        r[1] = PickRandom(1) == 1 ? 1 : 0;
        r[2] = area.xBase + PickRandom(area.xRange);
        r[3] = area.yBase + PickRandom(area.yRange);
    }
}

void DrawMist(CSpell& spell, int base, int walked, int graphIndex, int life, int rate) {
    RecordPool(spell, base, 4, walked).ForEachLive([&](int, int32_t* r) {
        if (r[0] >= life) return;
        BlendAdd(r[0] < life / 2 ? rate * r[0] : rate * life - rate * r[0]);
        SpinDraw(spell, r[2], r[3], 2.0, 0.0, graphIndex);
        r[2] += r[1] == 1 ? -2 : 2;
        ++r[0];
    });
}

void SpawnTwinkle(CSpell& spell, int base, int poolSize, int index, const MistArea& area) {
    int32_t* r = RecordPool(spell, base, 4, poolSize).At(index);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = area.xBase + PickRandom(area.xRange);
    r[2] = area.yBase + PickRandom(area.yRange);
    r[3] = PickRandom(359);
}

void DrawTwinkles(CSpell& spell, int base, int poolSize, int graphIndex) {
    RecordPool(spell, base, 4, poolSize).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 10) return;
        BlendAdd(255 - 20 * r[0]);
        SpinDraw(spell, r[1], r[2], 0.1 + 0.05 * r[0], DegreeAngle(r[3]), graphIndex);
        BlendNone();
        ++r[0];
    });
}

void DrawCentreSwirl(CSpell& spell, int frame, int every, int graphIndex, int lastSpawn, int alphaBase) {
    const RecordPool swirl(spell, 0, 2, 50);
    if (EveryNth(frame, 30, lastSpawn, every)) {
        int32_t* r = swirl.At((frame - 30) / 2);
        r[0] = 1;
        r[1] = PickRandom(359);
    }
    swirl.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 40) return;
        BlendAdd(alphaBase - 8 * r[0]);
        SpinDraw(spell, 320, 240, 0.5 * r[0], r[1], graphIndex);
        ++r[0];
    });
}

namespace {
constexpr int kStreakPoolA = 200;
constexpr int kStreakBaseB = 3000;
constexpr int kStreakPoolB = 600;
}  // namespace

void SpawnStreaks(CSpell& spell, int index, const StreakPools& streaks) {
    if (int32_t* a = RecordPool(spell, 0, 6, kStreakPoolA).At(index)) {
        a[0] = 1;
        a[1] = -100;
        a[2] = streaks.yBase + PickRandom(streaks.yRange);
        a[3] = 8 + PickRandom(8);
        a[4] = 40 + PickRandom(80);
        a[5] = 6 + PickRandom(24);
    }
    const RecordPool b(spell, kStreakBaseB, 3, kStreakPoolB);
    for (int k = 0; k < 3; ++k) {
        int32_t* r = b.At(3 * index + k);
        if (r == nullptr) continue;
        r[0] = 1;
        r[1] = 20 + PickRandom(30);
        r[2] = streaks.yBase + PickRandom(streaks.yRange);
    }
}

void DrawStreaks(CSpell& spell, const StreakPools& streaks) {
    RecordPool(spell, 0, 6, kStreakPoolA).ForEachLive([&](int, int32_t* a) {
        if (a[0] > streaks.life) return;
        BlendAdd(streaks.alpha0 - streaks.alphaRate * a[0]);
        StretchDraw(spell, a[1], a[2], a[1] + a[4] * a[0], a[2] + a[5], streaks.graph);
        ++a[0];
        a[1] += a[3];
    });
    RecordPool(spell, kStreakBaseB, 3, kStreakPoolB).ForEachLive([&](int, int32_t* b) {
        if (b[0] > streaks.life) return;
        BlendAdd(streaks.alpha0 - streaks.alphaRate * b[0]);
        StretchDraw(spell, b[1] * b[0] - 140, b[2], b[1] * b[0] + 20, b[2] + 3, streaks.graph);
        ++b[0];
    });
}

void SpawnRisingSpark(CSpell& spell, int index, int x, int y) {
    int32_t* r = RecordPool(spell, 0, 6, 50).At(index);
    if (r == nullptr) return;
    r[0] = PickRandom(10);
    const int right = PickRandom(30);
    const int left = PickRandom(60);
    r[1] = x + right - left;
    r[2] = y + PickRandom(30);
    r[3] = PickRandom(4) + 4;
    r[4] = PickRandom(20) + 10;
    r[5] = PickRandom(4) + 4;
}

void DrawRisingSparks(CSpell& spell, int fadeRate, int graphIndex) {
    RecordPool(spell, 0, 6, 50).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - fadeRate * r[0]);
        DrawRisingStreak(spell, r[1], r[2], r[5], r[4], r[3], r[0], graphIndex);
        ++r[0];
    });
    BlendNone();
}

void SpawnCardDrop(CSpell& spell, int index, int x, int sway) {
    int32_t* r = PoolRecord(spell, 0, kDropStride, index);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = x;
    r[2] = kCardCenterY;
    r[3] = PickRandom(2 * sway) - sway;
    r[4] = PickRandom(12) + 6;
    r[5] = -1 - PickRandom(2);
}

void DrawPetals(CSpell& spell, int base, int poolSize, int firstPiece, bool drift) {
    RecordPool(spell, base, 6, poolSize).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        SpinDraw(spell, r[1], r[2], 0.8, 0.0, firstPiece + r[5]);
        ++r[0];
        r[1] += r[3];
        r[2] -= r[4] / 10;
        if (drift) ++r[3];
        if (r[4] > -20) r[4] -= 3;
        if (r[0] % 5 == 0) r[5] = (r[5] + 1) % 6;
    });
}

void SpawnThinStreaks(CSpell& spell, const ThinStreaks& streaks, int index) {
    const RecordPool pool(spell, streaks.base, 3, streaks.poolSize);
    for (int k = 0; k < 3; ++k) {
        int32_t* r = pool.At(3 * index + k);
        if (r == nullptr) return;
        r[0] = 1;
        r[1] = PickRandom(streaks.speedRange) + streaks.speedMin;
        r[2] = PickRandom(streaks.yRange) + streaks.yMin;
    }
}

void DrawThinStreaks(CSpell& spell, const ThinStreaks& streaks) {
    RecordPool(spell, streaks.base, 3, streaks.poolSize).ForEachLive([&](int, int32_t* r) {
        if (streaks.alpha >= 0) BlendAdd(streaks.alpha);
        StretchDraw(spell, r[1] * r[0] - 140, r[2], r[1] * r[0] + 20, r[2] + 3, streaks.graph);
        ++r[0];
    });
}

void DrawTurnedHitBurst(const CSpell& spell, int x, int y, int age, double angleA, double angleB, int graphA,
                        int graphB) {
    BlendAdd(600 - 40 * age);
    SpinDraw(spell, x, y, 0.12 * age + 0.4, angleA, graphA);
    BlendAdd(600 - 50 * age);
    SpinDraw(spell, x, y, 0.15 * age + 0.3, angleB, graphA);
    BlendAdd(500 - 60 * age);
    SpinDraw(spell, x, y, 0.24 * age + 0.2, 0.0, graphB);
}

namespace {
constexpr int kTetherPool = 300;
}  // namespace

void SpawnTetherSparks(CSpell& spell, int first, int slot) {
    const RecordPool sparks(spell, 0, kSparkStride, kTetherPool);
    for (int i = first; i < first + 60; ++i)
        SpawnSpark(spell, sparks.At(i), CardCenterX(slot), 406, 12, 2, 10, 10);
}

void DrawTetherSparks(CSpell& spell, int graphIndex) {
    DrawSparkPool(spell, 0, kTetherPool, graphIndex,
                  {.alphaBase = 500, .divisor = 100.0, .offset = 0.15, .ageLimit = 50});
}

void DrawTetherRings(const CSpell& spell, int frame, int c, int slot, int graphIndex) {
    const int x = CardCenterX(slot);
    BlendAdd(255 - 5 * c);
    SpinDraw(spell, x, kCardCenterY, 0.2 + 0.05 * c, 0.1 * frame, graphIndex);
    SpinDraw(spell, x, kCardCenterY, 0.5 + 0.06 * c, -0.1 * frame, graphIndex);
    DrawScreenFlash(spell, kBlendAdd, 120 - 8 * c, ScreenLayer::white, 1);
}

#include <algorithm>

#include "party/chara.h"
#include "party/party.h"

void DrainFrontMemberSp(const CSpell& spell, int slot, int amount) {
    if (spell.battle == nullptr || spell.battle->party == nullptr || slot < 0 || slot > 3) return;
    CParty& party = *spell.battle->party;
    const int member = party.formation[slot];
    if (member < 0 || member >= kRosterSize || party.chara[member] == nullptr) return;
    CChara& chara = *party.chara[member];
    chara.sp = std::max(0, chara.sp - amount);
}

void SummonEnemy(const CSpell& spell, int slot, int enemyId, int x, int y) {
    if (spell.battle == nullptr || slot < 0 || slot > 3) return;
    CBattle& battle = *spell.battle;
    battle.enemyPos[slot] = {x, y};
    battle.enemyGauge[slot] = 0;
    for (int32_t& a : battle.enemyAilment[slot]) a = 0;
    for (int32_t& b : battle.enemyBuff[slot]) b = 0;
    battle.CreateEnemy(enemyId, slot);
}

bool EnemySlotEmpty(const CSpell& spell, int slot) {
    return spell.battle == nullptr || slot < 0 || slot > 3 || spell.battle->enemy[slot] == nullptr;
}
