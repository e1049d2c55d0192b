/*
 * Runs a table of enemy turns, with a fresh rig and a factory-made enemy for each row, so battle
 * state from one row does not reach the next. A row's state goes in before PlayTurn, which makes
 * the draws and reports the result. The checks then compare that report and the enemy's work
 * entries with the row.
 */
#include "support/enemy_turn_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/enemy.h"
#include "battle/factories.h"

namespace {

void PlayCase(const TurnCase& c, size_t row) {
    ContentRig rig;
    rig.SetFront(c.front[0], c.front[1], c.front[2], c.front[3]);
    std::unique_ptr<CEnemy> e = MakeEnemy(c.id, &rig.battle);
    // A fatal assertion returns from this function only, so the rows after a failed one still
    // play.
    ASSERT_NE(e, nullptr);
    const std::string where = "enemy " + std::to_string(c.id) + ", case " + std::to_string(row);
    if (c.hp >= 0) e->hp = c.hp;
    for (const WorkEntry& w : c.work) e->work[w.index] = w.value;
    CEnemy others[4];
    for (int slot = 0; slot < 4; ++slot) {
        if (slot == c.actorSlot) {
            rig.battle.enemy[slot] = e.get();
        } else if (c.others[slot] != kNoEnemy) {
            others[slot].hp = c.others[slot];
            rig.battle.enemy[slot] = &others[slot];
        }
    }
    for (const BuffEntry& b : c.enemyBuffs) rig.battle.enemyBuff[b.slot][b.buff] = b.value;
    for (const BuffEntry& b : c.partyBuffs) rig.battle.partyBuff[b.slot][b.buff] = b.value;
    const TurnResult r = PlayTurn(rig, *e, c.draws, c.actorSlot);
    for (CEnemy*& slot : rig.battle.enemy) slot = nullptr;  // the rig's battle owns none of these
    EXPECT_EQ(r.skill, c.skill) << where;
    EXPECT_EQ(r.target, c.target) << where;
    EXPECT_EQ(r.drawMax.size(), c.draws.size()) << where;
    // The count check above does not stop the test, so the loop ends with the shorter list.
    for (size_t i = 0; i < r.drawMax.size() && i < c.draws.size(); ++i) {
        EXPECT_EQ(r.drawMax[i], c.draws[i].max) << where << ", draw " << i;
    }
    for (const WorkEntry& w : c.workAfter)
        EXPECT_EQ(e->work[w.index], w.value) << where << ", work " << w.index;
}

}  // namespace

void ExpectTurns(const std::vector<TurnCase>& cases) {
    for (size_t i = 0; i < cases.size(); ++i) PlayCase(cases[i], i);
}
