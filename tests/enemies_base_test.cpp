// The enemy base, its shared helpers, the stand-in enemy and both factories.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/spell.h"
#include "enemies/enemy_stand_in.h"
#include "skills/spell_0.h"
#include "support/content_fixture.h"

namespace {

// The image handle is the exception to the zeroes: -1 means no image, so 0 is not taken for an
// empty one.
TEST(EnemyBase, StartsZeroedWithAnEmptyImage) {
    StartHeadlessLibraryOnceForContent();
    CEnemy e;
    EXPECT_EQ(e.battle, nullptr);
    EXPECT_EQ(e.party, nullptr);
    EXPECT_EQ(e.hp, 0);
    EXPECT_EQ(e.maxMp, 0);
    EXPECT_EQ(e.eva, 0);
    for (int r : e.elementResist) EXPECT_EQ(r, 0);
    for (int r : e.ailmentResist) EXPECT_EQ(r, 0);
    EXPECT_EQ(e.dropItem, 0);
    EXPECT_EQ(e.graph, -1);
    for (int w : e.work) EXPECT_EQ(w, 0);
}

// The six resistances in the row all differ, so two swapped fields would show. A single maxHp
// fills both hp and maxHp, and a drop rate of 256 needs a field wider than a byte.
TEST(EnemyBase, StatsRowLandsInItsFields) {
    StartHeadlessLibraryOnceForContent();
    CEnemy e;
    constexpr EnemyRow row = {.id = 6,
                              .level = 8,
                              .maxHp = 4000,
                              .mp = 1000,
                              .atk = 110,
                              .def = 80,
                              .mag = 102,
                              .mnd = 40,
                              .spd = 148,
                              .heat = 100,
                              .cold = 60,
                              .wind = 101,
                              .nature = 102,
                              .mystic = 150,
                              .spirit = 151,
                              .poison = 30,
                              .paralysis = 15,
                              .death = 7,
                              .debuff = 31,
                              .exp = 212,
                              .skillPoints = 160,
                              .dropItem = 21,
                              .dropRate = 256};
    ApplyEnemyRow(e, row);
    EXPECT_EQ(e.id, 6);
    EXPECT_EQ(e.level, 8);
    EXPECT_EQ(e.hp, 4000);
    EXPECT_EQ(e.maxHp, 4000);
    EXPECT_EQ(e.mp, 1000);
    EXPECT_EQ(e.spd, 148);
    const int resist[6] = {100, 60, 101, 102, 150, 151};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(e.elementResist[i], resist[i]);
    EXPECT_EQ(e.ailmentResist[0], 30);
    EXPECT_EQ(e.ailmentResist[1], 15);
    // The row carries only poison and paralysis, so the third ailment entry keeps its zero.
    EXPECT_EQ(e.ailmentResist[2], 0);
    EXPECT_EQ(e.deathResist, 7);
    EXPECT_EQ(e.debuffResist, 31);
    EXPECT_EQ(e.exp, 212);
    EXPECT_EQ(e.skillPoints, 160);
    EXPECT_EQ(e.dropItem, 21);
    EXPECT_EQ(e.dropRate, 256);
}

// Setup takes the party from the battle, so the battle must have its party before this call. An
// image that cannot be loaded leaves the handle at -1 and the width at 0 without failing the
// setup.
TEST(EnemyBase, SetupLinksTheBattleAndItsParty) {
    ContentRig rig;
    CEnemy e;
    e.work[5] = 9;
    SetupEnemy(e, &rig.battle, "Test Crab", "img/no_such_enemy.png");
    EXPECT_EQ(e.battle, &rig.battle);
    EXPECT_EQ(e.party, rig.party.get());
    EXPECT_STREQ(e.name, "Test Crab");
    EXPECT_EQ(e.graph, -1);
    EXPECT_EQ(e.graphWidth, 0);
    // Setup clears the work values, so starting values for an enemy's turn logic have to be
    // written after it.
    EXPECT_EQ(e.work[5], 0);
}

// The bands are 40, 30, 20 and 10 wide: a roll of 39 gives slot 0, 40 gives slot 1, 70 gives slot
// 2 and 90 gives slot 3. The roll stays in work[1] and the slot in work[0]. Seeding twice lets the
// test predict the draw.
TEST(FrontTarget, RollBandsPickTheSlot) {
    ContentRig rig;
    CEnemy e;
    SetupEnemy(e, &rig.battle, "x", "img/none.png");
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SetRandomSeed(seed);
        const int t = PickRandom(99);
        SetRandomSeed(seed);
        const int slot = RollFrontTarget(e, kWeighted40Bands);
        const int expected = t < 40 ? 0 : t < 70 ? 1 : t < 90 ? 2 : 3;
        EXPECT_EQ(e.work[1], t);
        EXPECT_EQ(e.work[0], expected);
        EXPECT_EQ(slot, expected);
    }
}

// A draw that lands on an empty slot is reported as a negative result and not rolled again; that
// is left to the caller. work[0] still names the slot drawn, so it alone does not prove there is a
// target.
TEST(FrontTarget, EmptySlotReportsNoTarget) {
    ContentRig rig;
    rig.SetFront(255, 255, 5, 255);
    CEnemy e;
    SetupEnemy(e, &rig.battle, "x", "img/none.png");
    int hits = 0;
    for (int i = 0; i < 200; ++i) {
        const int slot = RollFrontTarget(e);
        if (slot >= 0) {
            EXPECT_EQ(slot, 2);
            ++hits;
        } else {
            EXPECT_NE(e.work[0], 2);
        }
    }
    EXPECT_GT(hits, 0);
    // This lookup goes through the front in order and gives slot 2, the only one filled.
    EXPECT_EQ(FirstFrontMember(e), 2);
}

// Several turns are played because the target comes from a draw, yet each must end on slot 2, the
// only occupied one.
TEST(StandInEnemy, AttacksTheOnlyFrontMemberWithThePlainAttack) {
    ContentRig rig;
    rig.SetFront(255, 255, 7, 255);
    std::unique_ptr<CEnemy> e = std::make_unique<CEnemyStandIn>(&rig.battle, 5);
    rig.battle.actorSide = BattleSide::enemy;
    rig.battle.actorSlot = 0;
    for (int turn = 0; turn < 5; ++turn) {
        e->SelectAction();
        ASSERT_NE(rig.battle.currentSpell, nullptr);
        EXPECT_NE(dynamic_cast<CSpell0*>(rig.battle.currentSpell), nullptr);
        EXPECT_EQ(rig.battle.targetSlot, 2);
        // The chosen skill is a new object that the test must delete. Clearing the pointer
        // afterwards lets the next turn's null check prove that a new skill was made.
        delete rig.battle.currentSpell;
        rig.battle.currentSpell = nullptr;
    }
}

TEST(StandInEnemy, ModestAndAlive) {
    ContentRig rig;
    CEnemyStandIn e(&rig.battle, 3);
    EXPECT_GT(e.hp, 0);
    EXPECT_EQ(e.hp, e.maxHp);
    EXPECT_LT(e.maxHp, 1000);
    EXPECT_GT(e.spd, 0);
    EXPECT_EQ(e.dropItem, 255);
    for (int r : e.elementResist) EXPECT_EQ(r, 100);
}

// The bounds are tested on both sides: -1 and 313 give null, and 312 is the last usable id.
TEST(EnemyFactory, EveryIdMakesAnEnemyAndNoOtherDoes) {
    ContentRig rig;
    for (int id = 0; id < kEnemyIdCount; ++id) {
        std::unique_ptr<CEnemy> e = MakeEnemy(id, &rig.battle);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->battle, &rig.battle) << id;
        EXPECT_GT(e->maxHp, 0) << id;
    }
    EXPECT_EQ(MakeEnemy(-1, &rig.battle), nullptr);
    EXPECT_EQ(MakeEnemy(313, &rig.battle), nullptr);
}

TEST(EnemyFactory, DeletionThroughTheBaseReleasesTheImage) {
    ContentRig rig;
    CEnemy* e = MakeEnemy(0, &rig.battle).release();
    // The handle is read first because the enemy no longer exists after ReleaseEnemy. release()
    // gives up the unique_ptr's ownership, so the enemy is not deleted a second time.
    const int graph = e->graph;
    auto calls = RecordCalls([&] { ReleaseEnemy(e); }, {"ReleaseGraph"});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], graph);
}

// The loop runs two ids past each end. Ids 0 to 461 are 462 numbers, and 36 of them have no class,
// which leaves the 426 counted at the end. MakeSpell and SkillIdHasClass must agree on each id, so
// adding a class means updating the set and the count.
TEST(SpellFactory, ExactlyTheIdsWithAClassMakeASkill) {
    ContentRig rig;
    const std::set<int> without = {13,  14,  15,  30,  35,  40,  45,  50,  55,  59,  60,  64,
                                   65,  70,  75,  80,  85,  90,  95,  200, 220, 225, 229, 230,
                                   235, 250, 264, 265, 274, 275, 280, 285, 290, 299, 300, 323};
    int made = 0;
    for (int id = -2; id <= 463; ++id) {
        std::unique_ptr<CSpell> s = MakeSpell(id, &rig.battle);
        const bool expected = id >= 0 && id <= 461 && without.count(id) == 0;
        EXPECT_EQ(s != nullptr, expected) << id;
        EXPECT_EQ(SkillIdHasClass(id), expected) << id;
        if (s == nullptr) continue;
        ++made;
        EXPECT_EQ(s->battle, &rig.battle) << id;
        EXPECT_GT(s->gaugeAfter, -1) << id;
    }
    EXPECT_EQ(made, 426);
}

TEST(SpellFactory, StandInPlaysAsThePlainAttack) {
    ContentRig rig;
    std::unique_ptr<CSpell> s = MakeSpell(0, &rig.battle);
    EXPECT_FALSE(IsStandInSpell(s.get()));
    for (int id : {1, 100, 201, 301, 461}) {
        std::unique_ptr<CSpell> t = MakeSpell(id, &rig.battle);
        if (!IsStandInSpell(t.get())) continue;  // its own class is written
        EXPECT_EQ(t->attackScale, 100) << id;
        EXPECT_EQ(t->gaugeAfter, 5000) << id;
        // Update reports the end with 1 on frame 70 alone; frame 71 returns 0 again.
        for (int f = 0; f <= 71; ++f) EXPECT_EQ(t->Update(f), f == 70 ? 1 : 0) << id << " frame " << f;
    }
}

TEST(BattleFactories, CreateEnemyAndCreateSpellUseThem) {
    ContentRig rig;
    rig.battle.CreateEnemy(312, 1);
    ASSERT_NE(rig.battle.enemy[1], nullptr);
    CEnemy* before = rig.battle.enemy[1];
    // An id outside the range leaves the slot's present enemy in place instead of emptying the
    // slot.
    rig.battle.CreateEnemy(313, 1);
    rig.battle.CreateEnemy(-1, 1);
    EXPECT_EQ(rig.battle.enemy[1], before);
    rig.battle.CreateSpell(13);
    EXPECT_EQ(rig.battle.currentSpell, nullptr);
    rig.battle.CreateSpell(0);
    EXPECT_NE(dynamic_cast<CSpell0*>(rig.battle.currentSpell), nullptr);
}

}  // namespace
