// Enemy skills 404 to 407, 410 to 412 and 455, the summoners' calls: rows and shared names, key frames of
// the call, the newcomers' slots, places and rolls, what a newcomer takes over of its slot, and the
// cut-short path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"

namespace {

// The six retinue calls share one name, the two brood calls another.
TEST(EnemySkills404To455, TheRetinueCallsShareOneNameAndTheBroodCallsAnother) {
    EnemySkillRig r;
    const std::string retinue = r.Make(404)->name;
    const std::string brood = r.Make(407)->name;
    EXPECT_NE(retinue, brood);
    for (int id : {405, 406, 410, 411, 412}) EXPECT_EQ(r.Make(id)->name, retinue) << id;
    EXPECT_EQ(r.Make(455)->name, brood);
}

// The call: the veil fading from frame 80, the white flash rising 10 a frame from 30 (clamped by the
// library from 56 on) and falling from 60, both sounds on 30; the two pictures are never drawn.
TEST(EnemySkills404To455, TheCallsKeyFrames) {
    struct Case {
        int frame;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {30,
         {Blend(1, 17), Screen("black", 1), None(), Add(0), Screen("white", 1), Play(0), Play(1), None()}},
        {37, {Blend(1, 136), Screen("black", 1), None(), Add(70), Screen("white", 1), None()}},
        {38, {Blend(1, 170), Screen("black", 1), None(), Add(80), Screen("white", 1), None()}},
        {59, {Blend(1, 170), Screen("black", 1), None(), Add(290), Screen("white", 1), None()}},
        {60, {Blend(1, 170), Screen("black", 1), None(), Add(255), Screen("white", 1), None()}},
        {80, {Blend(1, 170), Screen("black", 1), None(), Add(55), Screen("white", 1), None()}},
        {85, {Blend(1, 85), Screen("black", 1), None(), Add(5), Screen("white", 1), None()}},
        {89, {Blend(1, 17), Screen("black", 1), None(), Add(-35), Screen("white", 1), None()}},
        {90, {Blend(1, 0), Screen("black", 1), None(), None()}},
    };
    for (const int id : {404, 405, 406, 407, 410, 411, 412, 455}) {
        EnemySkillRig r;
        auto s = r.Make(id);
        for (const Case& c : cases) EXPECT_EQ(SpellFrame(*s, c.frame), c.calls) << id << " frame " << c.frame;
    }
}

// The caster alone in slot 0 of a battle that has just begun: every other slot empty, gauge 5000.
struct CallRig : EnemySkillRig {
    CallRig() {
        rig.battle.actorSlot = 0;
        rig.battle.targetSlot = 0;
        rig.battle.enemy[0] = new CEnemy();
        for (int slot = 0; slot < 4; ++slot) rig.battle.enemyGauge[slot] = 5000;
    }
    CBattle& battle() { return rig.battle; }
};

// The fixed-slot calls: each fills its own slot on frame 60 and no other, with an enemy that is not built
// yet and so comes as the stand-in of its id, never as nothing.
TEST(EnemySkills404To455, EachRetinueCallFillsItsOwnSlotOnFrame60) {
    struct Place {
        int id, slot, x, y, enemy;
    };
    constexpr Place kPlaces[] = {
        {404, 1, 458, 209, 180}, {405, 2, 148, 162, 181}, {406, 3, 308, 67, 182},
        {410, 1, 490, 165, 214}, {411, 2, 143, 165, 215}, {412, 3, 317, 72, 216},
    };
    for (const Place& p : kPlaces) {
        CallRig r;
        const BattlePos before = r.battle().enemyPos[p.slot];
        auto s = r.Make(p.id);
        for (int f = 0; f <= 59; ++f) s->Update(f);
        EXPECT_EQ(r.battle().enemy[p.slot], nullptr) << p.id << ": nobody before frame 60";
        EXPECT_EQ(r.battle().enemyPos[p.slot].x, before.x) << p.id;
        s->Update(60);
        const CEnemy* placed = r.battle().enemy[p.slot];
        ASSERT_NE(placed, nullptr) << p.id;
        EXPECT_EQ(placed->id, p.enemy) << p.id;
        EXPECT_EQ(r.battle().enemyPos[p.slot].x, p.x) << p.id;
        EXPECT_EQ(r.battle().enemyPos[p.slot].y, p.y) << p.id;
        for (int slot = 1; slot < 4; ++slot) {
            if (slot == p.slot) continue;
            EXPECT_EQ(r.battle().enemy[slot], nullptr) << p.id << " slot " << slot;
        }
        for (int f = 61; f <= 90; ++f) s->Update(f);
        EXPECT_EQ(r.battle().enemy[p.slot], placed) << p.id << ": later frames leave it alone";
    }
}

// An occupied slot is left as it is: no new enemy, no position written; the rest of the call plays on.
TEST(EnemySkills404To455, ARetinueCallIntoAnOccupiedSlotDoesNothing) {
    CallRig r;
    CEnemy* standing = new CEnemy();
    r.battle().enemy[2] = standing;
    auto s = r.Make(405);
    EXPECT_EQ(RunToEnd(*s, 1), 90);
    EXPECT_EQ(r.battle().enemy[2], standing);
    EXPECT_EQ(r.battle().enemyPos[2].x, 380);
    EXPECT_EQ(r.battle().enemyPos[2].y, 140);
    EXPECT_EQ(r.battle().enemy[1], nullptr);
    EXPECT_EQ(r.battle().enemy[3], nullptr);
}

// A newcomer takes its slot's gauge, ailments and modifiers as the battle holds them: 5000 and clean in a
// slot empty since the battle began; 0 in a slot whose enemy fell, with whatever an instant death left.
TEST(EnemySkills404To455, ANewcomerTakesOverWhatTheBattleHoldsForItsSlot) {
    for (int showAnimation : {1, 0}) {
        CallRig r;
        r.battle().enemyGauge[3] = 0;
        r.battle().enemyAilment[3][0] = 12;
        r.battle().enemyBuff[3][1] = -20;
        auto s = r.Make(407);
        EXPECT_EQ(RunToEnd(*s, showAnimation), 90);
        for (int slot = 1; slot <= 3; ++slot) ASSERT_NE(r.battle().enemy[slot], nullptr) << slot;
        EXPECT_EQ(r.battle().enemyGauge[1], 5000);
        EXPECT_EQ(r.battle().enemyGauge[2], 5000);
        EXPECT_EQ(r.battle().enemyAilment[1][0], 0);
        EXPECT_EQ(r.battle().enemyGauge[3], 0);
        EXPECT_EQ(r.battle().enemyAilment[3][0], 12);
        EXPECT_EQ(r.battle().enemyBuff[3][1], -20);
    }
}

// The brood calls with slots 1 and 3 empty and slot 2 taken: two rolls of PickRandom(100), slot 1's
// first, both on frame 60 and nowhere else; slot 2 keeps its enemy and its position. A roll of 50 or less
// brings the second enemy (198, 299), 51 or more the first (197, 298).
TEST(EnemySkills404To455, TheBroodCallsRollOncePerEmptySlotInSlotOrder) {
    const struct {
        uint32_t seed;
        int rolls[2];       // what the seed draws for slots 1 and 3
        int enemies[2][2];  // the enemies of slots 1 and 3 for 407, then for 455
    } cases[] = {
        {76, {50, 16}, {{198, 198}, {299, 299}}},
        {1196, {50, 99}, {{198, 197}, {299, 298}}},
        {31, {51, 24}, {{197, 198}, {298, 299}}},
        {168, {51, 98}, {{197, 197}, {298, 298}}},
    };
    const int ids[] = {407, 455};
    for (const auto& c : cases) {
        for (int k = 0; k < 2; ++k) {
            const int id = ids[k];
            CallRig r;
            CEnemy* caster = r.battle().enemy[0];
            CEnemy* standing = new CEnemy();
            r.battle().enemy[2] = standing;
            auto s = r.Make(id);
            SetRandomSeed(c.seed);
            std::vector<RecordedCall> rolls;
            for (int f = 0; f <= 90; ++f) {
                for (const RecordedCall& call : RecordCalls([&] { s->Update(f); }, {"PickRandom"})) {
                    EXPECT_EQ(f, 60) << id;
                    rolls.push_back(call);
                }
            }
            ASSERT_EQ(rolls.size(), 2u) << id;
            EXPECT_EQ(rolls[0].args, std::vector<double>{100});
            EXPECT_EQ(rolls[1].args, std::vector<double>{100});
            EXPECT_EQ(rolls[0].result, c.rolls[0]) << c.seed;
            EXPECT_EQ(rolls[1].result, c.rolls[1]) << c.seed;
            ASSERT_NE(r.battle().enemy[1], nullptr);
            ASSERT_NE(r.battle().enemy[3], nullptr);
            EXPECT_EQ(r.battle().enemy[1]->id, c.enemies[k][0]) << id << " seed " << c.seed;
            EXPECT_EQ(r.battle().enemy[3]->id, c.enemies[k][1]) << id << " seed " << c.seed;
            EXPECT_EQ(r.battle().enemyPos[1].x, 200);
            EXPECT_EQ(r.battle().enemyPos[3].x, 440);
            EXPECT_EQ(r.battle().enemyPos[1].y, 220);
            EXPECT_EQ(r.battle().enemyPos[3].y, 220);
            EXPECT_EQ(r.battle().enemy[2], standing);
            EXPECT_EQ(r.battle().enemyPos[2].x, 380) << "no place written for a taken slot";
            EXPECT_EQ(r.battle().enemy[0], caster);
        }
    }
}

// With slots 1 to 3 all taken the brood call draws nothing and places nobody; slot 0 is never filled,
// even when empty.
TEST(EnemySkills404To455, ABroodCallWithNoRoomDrawsNothing) {
    CallRig r;
    CEnemy* taken[4] = {nullptr, new CEnemy(), new CEnemy(), new CEnemy()};
    r.battle().actorSlot = 2;
    ReleaseEnemy(r.battle().enemy[0]);
    for (int slot = 0; slot < 4; ++slot) r.battle().enemy[slot] = taken[slot];
    auto s = r.Make(455);
    size_t draws = 0;
    for (int f = 0; f <= 90; ++f) draws += RecordCalls([&] { s->Update(f); }, {"PickRandom"}).size();
    EXPECT_EQ(draws, 0u);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(r.battle().enemy[slot], taken[slot]) << slot;
}

// Cut short, the call places its newcomers in the screen frame of frame 30, exactly once: three rolls for
// three empty slots, and the fixed call its one enemy.
TEST(EnemySkills404To455, CutShortTheCallPlacesOnceInTheFrameOf30) {
    CallRig r;
    auto s = r.Make(407);
    int32_t frame = 0;
    for (; frame < 30; ++frame) ASSERT_FALSE(DriveSpellFrame(*s, frame, 0));
    size_t draws = 0;
    bool over = false;
    draws = RecordCalls([&] { over = DriveSpellFrame(*s, frame, 0); }, {"PickRandom"}).size();
    EXPECT_TRUE(over);
    EXPECT_EQ(frame, 90);
    EXPECT_EQ(draws, 3u);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_NE(r.battle().enemy[slot], nullptr) << slot;

    CallRig fixed;
    auto s412 = fixed.Make(412);
    frame = 0;
    for (; frame < 30; ++frame) DriveSpellFrame(*s412, frame, 0);
    EXPECT_EQ(fixed.battle().enemy[3], nullptr);
    EXPECT_TRUE(DriveSpellFrame(*s412, frame, 0));
    ASSERT_NE(fixed.battle().enemy[3], nullptr);
    EXPECT_EQ(fixed.battle().enemy[3]->id, 216);
    EXPECT_EQ(fixed.battle().enemyPos[3].x, 317);
}

}  // namespace
