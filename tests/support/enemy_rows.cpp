#include "support/enemy_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "battle/enemy.h"
#include "battle/enemy_frame.h"
#include "battle/factories.h"
#include "battle/ledger.h"
#include "enemies/enemy_stand_in.h"
#include "support/content_fixture.h"

namespace {

void CheckOptionalColumns(const StatsCase& c, const CEnemy& e) {
    if (c.eva) {
        EXPECT_EQ(e.eva, *c.eva);
    }
    if (c.maxMp) {
        EXPECT_EQ(e.maxMp, *c.maxMp);
        EXPECT_EQ(e.mp, 0);
    }
    if (c.image != nullptr) {
        const auto* row = dynamic_cast<const CRowEnemy*>(&e);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->row->image, c.image);
    }
}

}  // namespace

void CheckStatsCase(const StatsCase& c) {
    SCOPED_TRACE("enemy " + std::to_string(c.id));
    ContentRig rig;
    std::unique_ptr<CEnemy> e = MakeEnemy(c.id, &rig.battle);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->id, c.id);
    EXPECT_EQ(e->level, c.level);
    EXPECT_EQ(e->maxHp, c.maxHp);
    EXPECT_EQ(e->hp, c.maxHp);
    EXPECT_EQ(e->atk, c.atk);
    EXPECT_EQ(e->def, c.def);
    EXPECT_EQ(e->mag, c.mag);
    EXPECT_EQ(e->mnd, c.mnd);
    EXPECT_EQ(e->spd, c.spd);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(e->elementResist[i], c.resist[i]) << "element " << i + 1;
    EXPECT_EQ(e->ailmentResist[0], c.poison);
    EXPECT_EQ(e->ailmentResist[1], c.paralysis);
    EXPECT_EQ(e->ailmentResist[2], 0);
    EXPECT_EQ(e->deathResist, c.death);
    EXPECT_EQ(e->debuffResist, c.debuff);
    EXPECT_EQ(e->exp, c.exp);
    EXPECT_EQ(e->skillPoints, c.skillPoints);
    EXPECT_EQ(e->dropItem, c.dropItem);
    EXPECT_EQ(e->dropRate, c.dropRate);
    for (int w : e->work) EXPECT_EQ(w, 0);
    EXPECT_STRNE(e->name, "");
    CheckOptionalColumns(c, *e);
}

void CheckStatsCases(std::span<const StatsCase> cases) {
    for (const StatsCase& c : cases) CheckStatsCase(c);
}

void ExpectBuiltWithNamesOfTheirOwn(int first, int last) {
    ContentRig rig;
    const auto ledger = EnemyLedger();
    std::set<std::string> names;
    for (int id = first; id <= last; ++id) {
        EXPECT_TRUE(ledger[id].built) << id;
        const std::unique_ptr<CEnemy> e = MakeEnemy(id, &rig.battle);
        EXPECT_FALSE(IsStandInEnemy(e.get())) << id;
        EXPECT_TRUE(names.insert(e->name).second) << e->name;
    }
}
