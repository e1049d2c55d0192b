/*
 * Makes enemies through the factory inside a fresh ContentRig and compares them with expected
 * values. CheckStatsCases hands each row to CheckStatsCase, which compares the fixed columns
 * itself and leaves the optional ones to CheckOptionalColumns. The range check needs no rows: it
 * compares the ledger, the factory and the names with one another.
 */
#include "support/enemy_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "battle/enemy.h"
#include "battle/enemy_frame.h"
#include "battle/factories.h"
#include "enemies/enemy_stand_in.h"
#include "registry/ledger.h"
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
    // The image is reached through CRowEnemy, so a row naming one also requires that type; the
    // fatal check returns before a null row is dereferenced.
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
    // Fatal because everything below dereferences e. It leaves only this function, so
    // CheckStatsCases still goes on to the next row.
    ASSERT_NE(e, nullptr);
    struct Column {
        const char* name;
        int got, want;
    };
    // maxHp is expected twice, as the enemy must start at full health, and the third ailment
    // resistance must be 0 whatever the row says.
    const Column columns[] = {
        {"id", e->id, c.id},
        {"level", e->level, c.level},
        {"maxHp", e->maxHp, c.maxHp},
        {"hp", e->hp, c.maxHp},
        {"atk", e->atk, c.atk},
        {"def", e->def, c.def},
        {"mag", e->mag, c.mag},
        {"mnd", e->mnd, c.mnd},
        {"spd", e->spd, c.spd},
        {"poison", e->ailmentResist[0], c.poison},
        {"paralysis", e->ailmentResist[1], c.paralysis},
        {"ailmentResist[2]", e->ailmentResist[2], 0},
        {"deathResist", e->deathResist, c.death},
        {"debuffResist", e->debuffResist, c.debuff},
        {"exp", e->exp, c.exp},
        {"skillPoints", e->skillPoints, c.skillPoints},
        {"dropItem", e->dropItem, c.dropItem},
        {"dropRate", e->dropRate, c.dropRate},
    };
    for (const Column& col : columns) EXPECT_EQ(col.got, col.want) << col.name;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(e->elementResist[i], c.resist[i]) << "element " << i + 1;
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
        // insert reports false for a name already in the set, so the later of two namesakes fails.
        EXPECT_TRUE(names.insert(e->name).second) << e->name;
    }
}
