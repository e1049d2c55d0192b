/*
 * Plays a single enemy turn under chosen random draws and reports what it did. PlayTurn searches a
 * seed first, then plays the turn under it with its PickRandom calls recorded. CheckTurnCase
 * builds a battle for one case, while EnemyStage keeps one alive for several turns. Both empty the
 * battle's enemy slots before the enemies in them are destroyed.
 */
#include "support/enemy_turns.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/enemy.h"
#include "battle/enemy_frame.h"
#include "battle/factories.h"
#include "battle/spell.h"

// Drops a seed at its first value outside the range. For draws {99, 0, 49} and {99, 50, 99}, a
// seed giving 12 then 30 fails on the second, and one giving 12 then 70 is returned. With no
// draws, seed 1 fits at once.
uint32_t SeedForDraws(std::span<const Draw> draws) {
    for (uint32_t seed = 1; seed < 50000000; ++seed) {
        SetRandomSeed(seed);
        bool fits = true;
        for (const Draw& d : draws) {
            const int v = PickRandom(d.max);
            if (v < d.lo || v > d.hi) {
                fits = false;
                break;
            }
        }
        if (fits) return seed;
    }
    // 0 lies outside the searched seeds, so it means that none fitted.
    return 0;
}

TurnResult PlayTurn(ContentRig& rig, CEnemy& enemy, std::span<const Draw> draws, int actorSlot) {
    const uint32_t seed = SeedForDraws(draws);
    ReleaseSpell(rig.battle.currentSpell);
    rig.battle.currentSpell = nullptr;
    rig.battle.actorSide = 1;
    rig.battle.actorSlot = actorSlot;
    rig.battle.targetSlot = kUntouchedTarget;
    TurnResult result;
    // The search has used up random values, so the seed is set again to start the turn from the
    // first of them.
    SetRandomSeed(seed);
    const auto calls = RecordCalls([&] { enemy.SelectAction(); }, {"PickRandom"});
    for (const RecordedCall& c : calls) {
        result.drawMax.push_back(static_cast<int>(c.args[0]));
        result.drawValue.push_back(static_cast<int>(c.result));
    }
    result.created = rig.battle.currentSpell != nullptr ? 1 : 0;
    if (rig.battle.currentSpell != nullptr) result.skill = rig.battle.currentSpell->id;
    result.target = rig.battle.targetSlot;
    ReleaseSpell(rig.battle.currentSpell);
    rig.battle.currentSpell = nullptr;
    return result;
}

void CheckTurnCase(const TurnCase& c) {
    SCOPED_TRACE("enemy " + std::to_string(c.id) + ", skill " + std::to_string(c.skill));
    ContentRig rig;
    rig.SetFront(c.front[0], c.front[1], c.front[2], c.front[3]);
    std::unique_ptr<CEnemy> e = MakeEnemy(c.id, &rig.battle);
    ASSERT_NE(e, nullptr);
    ASSERT_FALSE(IsStandInEnemy(e.get()));
    if (c.hp >= 0) e->hp = c.hp;
    for (const auto& [index, value] : c.work) e->work[index] = value;
    CEnemy partner[4];
    for (int slot = 0; slot < 4; ++slot) {
        // Bit n of the mask stands for slot n: partners 6 (binary 110) fills slots 1 and 2, less
        // the actor's own.
        if ((c.partners & (1 << slot)) == 0 || slot == c.actorSlot) continue;
        partner[slot].hp = partner[slot].maxHp = c.partnerHp;
        rig.battle.enemy[slot] = &partner[slot];
    }
    rig.battle.enemy[c.actorSlot] = e.get();
    for (const auto& b : c.buffs) rig.battle.enemyBuff[b[0]][b[1]] = b[2];
    const TurnResult r = PlayTurn(rig, *e, c.draws, c.actorSlot);
    for (CEnemy*& slot : rig.battle.enemy) slot = nullptr;
    EXPECT_EQ(r.skill, c.skill);
    EXPECT_EQ(r.target, c.target);
    EXPECT_EQ(r.drawMax.size(), c.draws.size());
    for (size_t i = 0; i < r.drawMax.size() && i < c.draws.size(); ++i)
        EXPECT_EQ(r.drawMax[i], c.draws[i].max);
    for (const auto& [index, value] : c.after) EXPECT_EQ(e->work[index], value) << "work[" << index << "]";
}

EnemyStage::EnemyStage(int id, int slot)
    : owned(MakeEnemy(id, &rig.battle)), enemy(*owned), others(std::make_unique<CEnemy[]>(4)), slot(slot) {
    rig.battle.enemy[slot] = &enemy;
}

EnemyStage::EnemyStage(const EnemyRow& row, int slot)
    : owned(std::make_unique<CRowEnemy>(row, &rig.battle)),
      enemy(*owned),
      others(std::make_unique<CEnemy[]>(4)),
      slot(slot) {
    rig.battle.enemy[slot] = &enemy;
}

// The body runs before the members are destroyed, so the battle holds no pointer to owned or
// others when they go.
EnemyStage::~EnemyStage() {
    for (CEnemy*& e : rig.battle.enemy) e = nullptr;
}

// A second Put on the same slot rewrites the same object, so a reference returned earlier sees the
// new HP.
CEnemy& EnemyStage::Put(int s, int hp, int maxHp) {
    others[s].hp = hp;
    others[s].maxHp = maxHp > 0 ? maxHp : hp;
    rig.battle.enemy[s] = &others[s];
    return others[s];
}

void EnemyStage::Clear(int s) {
    rig.battle.enemy[s] = nullptr;
}

TurnResult EnemyStage::Turn(std::vector<Draw> draws) {
    return PlayTurn(rig, enemy, draws, slot);
}
