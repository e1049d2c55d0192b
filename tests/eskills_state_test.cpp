// Enemy skills that change the battle from their timeline: 143 drains SP on its last frame, 191 calls
// new enemies into the empty slots on frame 60. Both with and without animations. Then the summoning
// family the later summoners stand on: fixed places and the change of form in slot 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/enemy.h"
#include "battle/enemy_spell_frame.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"

namespace {

TEST(EnemySkillState, SoulSiphonTakesSixtySpFlooredAtZeroOnFrame90) {
    struct Case {
        int sp, want;
        int showAnimation;
    } cases[] = {{40, 0, 1}, {100, 40, 1}, {60, 0, 1}, {40, 0, 0}, {100, 40, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        EnemySkillRig r;
        r.rig.SetFront(4, 7, 9, 12);
        r.rig.battle.targetSlot = 2;
        r.rig.party->chara[9]->sp = c.sp;
        r.rig.party->chara[7]->sp = 100;
        auto s = r.Make(143);
        ASSERT_FALSE(IsStandInSpell(s.get()));
        if (c.showAnimation == 1) {
            for (int f = 0; f < 90; ++f) s->Update(f);
            EXPECT_EQ(r.rig.party->chara[9]->sp, c.sp) << "nothing before the last frame";
        }
        EXPECT_EQ(RunToEnd(*s, c.showAnimation), 90);
        EXPECT_EQ(r.rig.party->chara[9]->sp, c.want) << c.sp << " animation " << c.showAnimation;
        EXPECT_EQ(r.rig.party->chara[7]->sp, 100) << "only the target pays";
    }
}

TEST(EnemySkillState, SoulSiphonOnAnEmptySlotChangesNothing) {
    ExpectEmptyTargetLeavesSp(143, 0, 90);
}

TEST(EnemySkillState, SoulSiphonRowAndKeyFrame) {
    EnemySkillRig r;
    auto s = r.Make(143);
    EXPECT_EQ(s->ailment[1], 30);
    EXPECT_EQ(s->element, kElementSpirit);
    EXPECT_EQ(s->hasAfterEffects, 1);
    EXPECT_EQ(s->gaugeAfter, 5000);
    EXPECT_STREQ(s->name, EnemySkillName(143));
    EXPECT_EQ(SpellFrame(*s, 60),
              (std::vector<std::string>{Blend(1, 170), Screen("black", 1), None(), Add(135),
                                        Rot(356, 406, 0.2 + 0.05 * 30, 0.1 * 60, "g0"),
                                        Rot(356, 406, 0.5 + 0.06 * 30, -0.1 * 60, "g0"), Add(255),
                                        Rot(356, 406, 5, 0, "g1"), Play(1), Play(2), None()}));
}

TEST(EnemySkillState, TetherDrainEmptiesOccupiedFrontSlotsOnFrame140) {
    for (int showAnimation : {1, 0}) {
        EnemySkillRig r;
        r.rig.SetFront(3, 255, 5, 255);
        r.rig.party->formation[4] = 8;  // a reserve member keeps its SP
        for (int k : {3, 5, 8}) r.rig.party->chara[k]->sp = 77;
        auto s = r.Make(166);
        ASSERT_FALSE(IsStandInSpell(s.get()));
        EXPECT_EQ(s->gaugeAfter, 0);
        if (showAnimation == 1) {
            int soundFrames = 0;
            for (int f = 0; f < 140; ++f) {
                soundFrames += Only(SpellFrame(*s, f), "PlaySoundHandle").size() == 3 ? 1 : 0;
            }
            EXPECT_EQ(soundFrames, 4) << "all four triples play, empty slots too";
            EXPECT_EQ(r.rig.party->chara[3]->sp, 77);
            for (int i = 0; i < 60; ++i) EXPECT_GT(s->work[7 * i], 0);
            for (int i = 60; i < 120; ++i) EXPECT_EQ(s->work[7 * i], 0);  // slot 1 is empty: no burst
        }
        EXPECT_EQ(RunToEnd(*s, showAnimation), 140);
        EXPECT_EQ(r.rig.party->chara[3]->sp, 0);
        EXPECT_EQ(r.rig.party->chara[5]->sp, 0);
        EXPECT_EQ(r.rig.party->chara[8]->sp, 77);
    }
}

// A battle with the caster in slot 2 and a fallen enemy's leftovers in slots 1 and 3.
struct SummonRig : EnemySkillRig {
    SummonRig() {
        rig.battle.actorSlot = 2;
        rig.battle.targetSlot = 2;
        rig.battle.enemy[2] = new CEnemy();
        for (int slot : {0, 1, 3}) {
            rig.battle.enemyGauge[slot] = 9000;
            rig.battle.enemyAilment[slot][0] = 5;
            rig.battle.enemyBuff[slot][1] = -30;
        }
    }
};

TEST(EnemySkillState, CallOfTheDeepFillsEmptySlotsOneToThreeAtTheirPlaces) {
    for (int showAnimation : {1, 0}) {
        SummonRig r;
        CEnemy* caster = r.rig.battle.enemy[2];
        auto s = r.Make(191);
        ASSERT_FALSE(IsStandInSpell(s.get()));
        if (showAnimation == 1) {
            for (int f = 0; f < 60; ++f) s->Update(f);
            EXPECT_EQ(r.rig.battle.enemy[1], nullptr) << "nobody before frame 60";
        }
        EXPECT_EQ(RunToEnd(*s, showAnimation), 90);
        EXPECT_EQ(r.rig.battle.enemy[0], nullptr) << "slot 0 is never filled";
        EXPECT_EQ(r.rig.battle.enemy[2], caster);
        for (int slot : {1, 3}) {
            ASSERT_NE(r.rig.battle.enemy[slot], nullptr) << slot;
            EXPECT_EQ(r.rig.battle.enemyPos[slot].x, slot == 1 ? 200 : 440);
            EXPECT_EQ(r.rig.battle.enemyPos[slot].y, 220);
            // The newcomer does not take over what the fallen one left behind.
            EXPECT_EQ(r.rig.battle.enemyGauge[slot], 0);
            EXPECT_EQ(r.rig.battle.enemyAilment[slot][0], 0);
            EXPECT_EQ(r.rig.battle.enemyBuff[slot][1], 0);
        }
        EXPECT_EQ(r.rig.battle.enemyGauge[0], 9000) << "an untouched slot keeps its values";
        EXPECT_EQ(r.rig.battle.enemyPos[0].x, 120);
    }
}

// Slots 1 and 3 are empty: exactly two rolls of PickRandom(100) are drawn, on frame 60 only.
TEST(EnemySkillState, CallOfTheDeepDrawsOneRollPerEmptySlot) {
    SummonRig r;
    SetRandomSeed(42);
    PickRandom(100);
    PickRandom(100);
    const int third = PickRandom(100);
    const int fourth = PickRandom(100);
    SetRandomSeed(42);
    auto s = r.Make(191);
    for (int f = 0; f <= 59; ++f) s->Update(f);
    for (int f = 61; f <= 90; ++f) s->Update(f);  // frames after 60 draw nothing either
    SetRandomSeed(42);
    s->Update(60);
    EXPECT_EQ(PickRandom(100), third);
    EXPECT_EQ(PickRandom(100), fourth);
}

TEST(EnemySkillState, CallOfTheDeepWithEveryOtherSlotTakenSummonsNothing) {
    SummonRig r;
    CEnemy* taken[4] = {nullptr, new CEnemy(), r.rig.battle.enemy[2], new CEnemy()};
    r.rig.battle.enemy[1] = taken[1];
    r.rig.battle.enemy[3] = taken[3];
    auto s = r.Make(191);
    EXPECT_EQ(RunToEnd(*s, 1), 90);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(r.rig.battle.enemy[slot], taken[slot]) << slot;
    EXPECT_EQ(r.rig.battle.enemyGauge[1], 9000);
    EXPECT_EQ(s->gaugeAfter, 0);
    EXPECT_EQ(s->statMod[1], 15);
    EXPECT_EQ(s->statMod[3], 15);
    EXPECT_EQ(s->hitValue, 99999);
}

// The places of the later summoners as their rows will give them: 404 puts enemy 180 into slot 1 while
// it is empty; 321 changes the enemy of slot 0 into enemy 109.
constexpr SummonPlace kPlace404[] = {{1, 458, 209, 180}};
constexpr Summons kSummons404 = {.frame = 60, .places = kPlace404};
constexpr SummonPlace kPlace321[] = {{0, 335, 95, 109}};
constexpr Summons kSummons321 = {.frame = 100, .places = kPlace321, .replaces = true};

TEST(EnemySkillState, AFixedSummonFillsItsOwnSlotOnlyWhileEmptyAndOnlyOnItsFrame) {
    SummonRig r;
    CSpell s;
    s.battle = &r.rig.battle;
    PlaceSummons(s, 59, kSummons404);
    EXPECT_EQ(r.rig.battle.enemy[1], nullptr);
    PlaceSummons(s, 60, kSummons404);
    CEnemy* placed = r.rig.battle.enemy[1];
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->id, 180);
    EXPECT_EQ(r.rig.battle.enemyPos[1].x, 458);
    EXPECT_EQ(r.rig.battle.enemyPos[1].y, 209);
    EXPECT_EQ(r.rig.battle.enemy[3], nullptr) << "only its own slot";
    PlaceSummons(s, 60, kSummons404);
    EXPECT_EQ(r.rig.battle.enemy[1], placed) << "an occupied slot is left alone";
}

// An enemy that says when it is deleted.
struct WatchedEnemy : CEnemy {
    explicit WatchedEnemy(bool* gone) : gone(gone) {}
    ~WatchedEnemy() override { *gone = true; }
    bool* gone;
};

TEST(EnemySkillState, AChangeOfFormDeletesSlotZerosEnemyAndPutsTheNewFormThere) {
    for (bool occupied : {true, false}) {
        SummonRig r;
        bool gone = false;
        if (occupied) r.rig.battle.enemy[0] = new WatchedEnemy(&gone);
        CSpell s;
        s.battle = &r.rig.battle;
        PlaceSummons(s, 99, kSummons321);
        EXPECT_FALSE(gone);
        PlaceSummons(s, 100, kSummons321);
        EXPECT_EQ(gone, occupied);
        ASSERT_NE(r.rig.battle.enemy[0], nullptr) << occupied;
        EXPECT_EQ(r.rig.battle.enemy[0]->id, 109);
        EXPECT_EQ(r.rig.battle.enemyPos[0].x, 335);
        EXPECT_EQ(r.rig.battle.enemyPos[0].y, 95);
        // The slot's gauge, ailments and modifiers are the caster's own, kept for the new form.
        EXPECT_EQ(r.rig.battle.enemyGauge[0], 9000);
        EXPECT_EQ(r.rig.battle.enemyAilment[0][0], 5);
        EXPECT_EQ(r.rig.battle.enemyBuff[0][1], -30);
    }
}

}  // namespace
