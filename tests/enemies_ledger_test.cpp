// The ledger of content classes: what it lists, how it prints, and the enemy ids that must never fall
// back to the stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "battle/enemy.h"
#include "battle/enemy_frame.h"
#include "battle/factories.h"
#include "enemies/enemy_stand_in.h"
#include "party/party.h"
#include "registry/ledger.h"
#include "support/content_fixture.h"

namespace {

struct IdRange {
    int first;
    int last;
};
// Enemy ids whose own rows or classes are written; grows as the roster is built.
const std::vector<IdRange> kBuiltEnemies = {{0, 312}};

TEST(Ledger, ListsEveryIdWithAClassOnceAndInOrder) {
    StartHeadlessLibraryOnceForContent();
    const auto enemies = EnemyLedger();
    const auto skills = SkillLedger();
    ASSERT_EQ(enemies.size(), 313u);
    ASSERT_EQ(skills.size(), 426u);
    for (size_t i = 1; i < enemies.size(); ++i) EXPECT_LT(enemies[i - 1].id, enemies[i].id);
    for (size_t i = 1; i < skills.size(); ++i) EXPECT_LT(skills[i - 1].id, skills[i].id);
    for (const LedgerLine& s : skills) EXPECT_TRUE(SkillIdHasClass(s.id)) << s.id;
    const auto events = EventLedger();
    std::set<int> seen;
    for (const LedgerLine& e : events) {
        EXPECT_TRUE(seen.insert(e.id).second) << e.id;
        EXPECT_EQ(e.family, LedgerFamily::event);
    }
    EXPECT_FALSE(events.empty());
}

TEST(Ledger, PrintsFamilyIdAndState) {
    EXPECT_EQ(LedgerText({LedgerFamily::enemy, 17, true}), "enemy 17 built");
    EXPECT_EQ(LedgerText({LedgerFamily::skill, 301, false}), "skill 301 stand-in");
    EXPECT_EQ(LedgerText({LedgerFamily::event, 122, true}), "event 122 built");
}

TEST(Ledger, AgreesWithWhatTheFactoryMakes) {
    ContentRig rig;
    for (const LedgerLine& line : EnemyLedger()) {
        const std::unique_ptr<CEnemy> e = MakeEnemy(line.id, &rig.battle);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(line.built, !IsStandInEnemy(e.get())) << line.id;
        EXPECT_EQ(e->id, line.id);
    }
}

TEST(Ledger, BuiltEnemiesNeverFallBackToTheStandIn) {
    StartHeadlessLibraryOnceForContent();
    const auto enemies = EnemyLedger();
    for (const IdRange& r : kBuiltEnemies) {
        for (int id = r.first; id <= r.last; ++id) EXPECT_TRUE(enemies[id].built) << "enemy " << id;
    }
}

}  // namespace

namespace {

bool AsciiFileName(const std::string& path) {
    for (char ch : path) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                        ch == '_' || ch == '/' || ch == '.';
        if (!ok) return false;
    }
    return !path.empty();
}

// A built enemy's picture is our own ASCII name, never its display text, and the generator draws it.
TEST(Ledger, BuiltEnemiesHaveTheirOwnAsciiPictures) {
    ContentRig rig;
    for (const IdRange& r : kBuiltEnemies) {
        for (int id = r.first; id <= r.last; ++id) {
            const std::unique_ptr<CEnemy> e = MakeEnemy(id, &rig.battle);
            const auto* row = dynamic_cast<const CRowEnemy*>(e.get());
            if (row == nullptr) continue;  // a class of its own loads its picture itself
            const std::string image = row->row->image;
            EXPECT_TRUE(AsciiFileName(image)) << id << " " << image;
            EXPECT_TRUE(std::filesystem::exists(std::string(GAME_DATA_DIR) + "/" + image))
                << id << " " << image;
        }
    }
}

// The drop chance of an enemy that drops less once its item has been obtained.
TEST(Ledger, DropChanceFallsOnceTheItemWasObtained) {
    ContentRig rig;
    constexpr EnemyRow kRow = {.id = 1,
                               .name = "Test",
                               .image = "img/none.png",
                               .maxHp = 10,
                               .dropItem = 96,
                               .dropRate = 50,
                               .dropRateOnceObtained = 15};
    CRowEnemy before(kRow, &rig.battle);
    EXPECT_EQ(before.dropRate, 50);
    rig.party->itemObtained[96] = 1;
    CRowEnemy after(kRow, &rig.battle);
    EXPECT_EQ(after.dropRate, 15);
}

}  // namespace
