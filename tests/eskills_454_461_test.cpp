// Enemy skills 454 and 456 to 461: rows and names, key frames of the shedding shell (the colossus's change
// of form) and of the chants (the calming glow), the exchange of slot 0 for enemy 283, the quickening
// chant readying the other enemies, the cut-short path, and what the battle's own action then leaves on
// the casters.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "support/battle_fixture.h"
#include "support/enemy_skill_rig.h"
#include "support/spell_action.h"

namespace {

constexpr int kChants[] = {456, 457, 458, 459, 460, 461};

TEST(EnemySkills454To461, EachHasANameOfItsOwn) {
    EnemySkillRig r;
    std::set<std::string> names;
    for (const int id : {454, 456, 457, 458, 459, 460, 461}) names.insert(r.Make(id)->name);
    EXPECT_EQ(names.size(), 7u);
}

// ---- 454: the shedding shell ----

// The slit opening, the silhouette fading in at (335, 95), its colours coming up, the rise; sounds 0 and
// 1 on 30, 2 and 3 on 70.
TEST(EnemySkills454To461, SheddingShellKeyFrames) {
    EnemySkillRig r;
    r.rig.battle.actorSlot = 0;
    r.rig.battle.enemy[0] = new CEnemy();
    auto s = r.Make(454);
    EXPECT_EQ(SpellFrame(*s, 30), (std::vector<std::string>{Blend(1, 17), Screen("black", 1), None(), Add(0),
                                                            Play(0), Play(1), None()}));
    EXPECT_EQ(SpellFrame(*s, 80), (std::vector<std::string>{
                                      Blend(1, 170), Screen("black", 1), None(), Add(500), Tint(0, 0, 0),
                                      Blend(1, 80), Rot(335, 95, 1, 0, "g0"), Tint(255, 255, 255), None()}));
    EXPECT_EQ(Only(SpellFrame(*s, 70), "PlaySoundHandle"), (std::vector<std::string>{Play(2), Play(3)}));
    EXPECT_EQ(
        SpellFrame(*s, 110),
        (std::vector<std::string>{Blend(1, 170), Screen("black", 1), None(), Add(800), Tint(80, 80, 80),
                                  Blend(1, 255), Rot(335, 95, 1, 0, "g0"), Tint(255, 255, 255), None()}));
    EXPECT_EQ(SpellFrame(*s, 145),
              (std::vector<std::string>{Blend(1, 170), Screen("black", 1), None(), Add(1150), Blend(1, 255),
                                        Rot(335, -55, 1, 0, "g0"), None()}));
    EXPECT_EQ(SpellFrame(*s, 195),
              (std::vector<std::string>{Blend(1, 85), Screen("black", 1), None(), Add(45), None()}));
    const std::vector<RecordedCall> slit = RecordCalls([&] { s->Update(50); }, {"DrawRectangle"});
    ASSERT_EQ(slit.size(), 1u);
    EXPECT_EQ(slit[0].args, (std::vector<double>{-480, 58, 1120, 302, 0xFFFFFF, 1}));
}

// An enemy that counts its deletions.
struct CountedEnemy : CEnemy {
    explicit CountedEnemy(int* gone) : gone(gone) {}
    ~CountedEnemy() override { ++*gone; }
    int* gone;
};

// The boss alone in slot 0, poisoned and with DEF raised by 80.
struct ShellRig : EnemySkillRig {
    ShellRig() {
        rig.battle.actorSlot = 0;
        rig.battle.targetSlot = 0;
        rig.battle.enemy[0] = new CountedEnemy(&gone);
        rig.battle.enemyGauge[0] = 6000;
        rig.battle.enemyAilment[0][0] = 9;
        rig.battle.enemyBuff[0][1] = 80;
    }
    void ExpectNewcomer() const {
        const CEnemy* e = rig.battle.enemy[0];
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->id, 283);
        EXPECT_EQ(rig.battle.enemyPos[0].x, 335);
        EXPECT_EQ(rig.battle.enemyPos[0].y, 95);
        EXPECT_EQ(rig.battle.enemyGauge[0], 6000) << "the slot's rows are not touched";
        EXPECT_EQ(rig.battle.enemyAilment[0][0], 9);
        EXPECT_EQ(rig.battle.enemyBuff[0][1], 80);
    }
    int gone = 0;
};

TEST(EnemySkills454To461, SheddingShellExchangesSlotZeroOnFrame100) {
    ShellRig r;
    CEnemy* caster = r.rig.battle.enemy[0];
    auto s = r.Make(454);
    for (int f = 0; f <= 99; ++f) s->Update(f);
    EXPECT_EQ(r.gone, 0) << "nothing before frame 100";
    EXPECT_EQ(r.rig.battle.enemy[0], caster);
    EXPECT_EQ(r.rig.battle.enemyPos[0].x, 120);
    s->Update(100);
    EXPECT_EQ(r.gone, 1) << "the boss itself is deleted on frame 100";
    r.ExpectNewcomer();
    CEnemy* newcomer = r.rig.battle.enemy[0];
    for (int f = 101; f <= 200; ++f) s->Update(f);
    EXPECT_EQ(r.rig.battle.enemy[0], newcomer);
    EXPECT_EQ(r.gone, 1);
}

TEST(EnemySkills454To461, SheddingShellExchangesOnceOnEitherPathAndFillsAnEmptySlotZero) {
    for (int showAnimation : {1, 0}) {
        ShellRig r;
        auto s = r.Make(454);
        EXPECT_EQ(RunToEnd(*s, showAnimation), 200);
        EXPECT_EQ(r.gone, 1) << showAnimation;
        r.ExpectNewcomer();
    }
    ShellRig empty;
    ReleaseEnemy(empty.rig.battle.enemy[0]);
    empty.rig.battle.enemy[0] = nullptr;
    empty.gone = 0;
    auto s = empty.Make(454);
    EXPECT_EQ(RunToEnd(*s, 0), 200);
    EXPECT_EQ(empty.gone, 0) << "nothing to delete";
    empty.ExpectNewcomer();
}

// ---- 456 to 461: the chants ----

// The glow: graph 0 turning at scale 1 and three copies of graph 1 shrinking from scale 3 from 30, 40 and
// 50 (through 0 into a turned, growing picture), each brightening 8 a frame until 80 and then fading 12
// a frame; sounds 0 and 1 on 30, 2 on 40 and 50, 3 on 60.
TEST(EnemySkills454To461, TheChantsKeyFrames) {
    auto glow = [](double scale, double angle, int g, int strength) {
        return std::vector<std::string>{Add(strength), Rot(320, 180, scale, angle, "g" + std::to_string(g))};
    };
    auto veil = [](int alpha) {
        return std::vector<std::string>{Blend(1, alpha), Screen("black", 1), None()};
    };
    struct Case {
        int frame;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {30,
         Join({veil(17), glow(1, 0.12 * 30, 0, 0), glow(3, -0.12 * 30, 1, 0), {None(), Play(0), Play(1)}})},
        {45, Join({veil(170),
                   glow(1, 0.12 * 45, 0, 120),
                   glow(3 - 0.1 * 15, -0.12 * 45, 1, 120),
                   glow(3 - 0.1 * 5, -0.12 * 45, 1, 40),
                   {None()}})},
        {65, Join({veil(170),
                   glow(1, 0.12 * 65, 0, 280),
                   glow(3 - 0.1 * 35, -0.12 * 65, 1, 280),
                   glow(3 - 0.1 * 25, -0.12 * 65, 1, 200),
                   glow(3 - 0.1 * 15, -0.12 * 65, 1, 120),
                   {None()}})},
        {85, Join({veil(170),
                   glow(1, 0.12 * 85, 0, 180),
                   glow(3 - 0.1 * 55, -0.12 * 85, 1, 180),
                   glow(3 - 0.1 * 45, -0.12 * 85, 1, 180),
                   glow(3 - 0.1 * 35, -0.12 * 85, 1, 180),
                   {None()}})},
        {100, Join({veil(0),
                    glow(1, 0.12 * 100, 0, 0),
                    glow(3 - 0.1 * 70, -0.12 * 100, 1, 0),
                    glow(3 - 0.1 * 60, -0.12 * 100, 1, 0),
                    glow(3 - 0.1 * 50, -0.12 * 100, 1, 0),
                    {None()}})},
    };
    for (int id : kChants) {
        EnemySkillRig r;
        auto s = r.Make(id);
        for (const Case& c : cases) EXPECT_EQ(SpellFrame(*s, c.frame), c.calls) << id << " frame " << c.frame;
        EXPECT_EQ(Only(SpellFrame(*s, 40), "PlaySoundHandle"), std::vector<std::string>{Play(2)}) << id;
        EXPECT_EQ(Only(SpellFrame(*s, 50), "PlaySoundHandle"), std::vector<std::string>{Play(2)}) << id;
        EXPECT_EQ(Only(SpellFrame(*s, 60), "PlaySoundHandle"), std::vector<std::string>{Play(3)}) << id;
    }
}

// Enemies in slots 0, 1 and 3; the caster in slot 1.
struct ChantRig : EnemySkillRig {
    ChantRig() {
        rig.battle.actorSlot = 1;
        rig.battle.targetSlot = 0;
        for (int slot : {0, 1, 3}) rig.battle.enemy[slot] = new CEnemy();
        rig.battle.enemyGauge[0] = 2000;
        rig.battle.enemyGauge[1] = 3000;
        rig.battle.enemyGauge[2] = 4000;
        rig.battle.enemyGauge[3] = 12000;
    }
    std::vector<int> Gauges() const {
        return {rig.battle.enemyGauge[0], rig.battle.enemyGauge[1], rig.battle.enemyGauge[2],
                rig.battle.enemyGauge[3]};
    }
};

// The quickening chant readies every other standing enemy on its last frame, after the drawing: a gauge
// above 10000 comes down to it; the empty slot and the caster keep theirs. The other chants write none.
TEST(EnemySkills454To461, TheQuickeningChantReadiesTheOtherEnemiesOnItsLastFrame) {
    for (int id : kChants) {
        for (int showAnimation : {1, 0}) {
            ChantRig r;
            auto s = r.Make(id);
            if (showAnimation == 1) {
                for (int f = 0; f <= 99; ++f) s->Update(f);
                EXPECT_EQ(r.Gauges(), (std::vector<int>{2000, 3000, 4000, 12000})) << id;
            }
            EXPECT_EQ(RunToEnd(*s, showAnimation), 100);
            const std::vector<int> want = id == 461 ? std::vector<int>{10000, 3000, 4000, 10000}
                                                    : std::vector<int>{2000, 3000, 4000, 12000};
            EXPECT_EQ(r.Gauges(), want) << id << " " << showAnimation;
        }
    }
    EnemySkillRig alone;
    alone.rig.battle.enemy[2] = new CEnemy();
    alone.rig.battle.enemyGauge[2] = 3000;
    alone.rig.battle.enemyGauge[0] = 1000;
    auto s = alone.Make(461);
    EXPECT_EQ(RunToEnd(*s, 1), 100);
    EXPECT_EQ(alone.rig.battle.enemyGauge[2], 3000);
    EXPECT_EQ(alone.rig.battle.enemyGauge[0], 1000) << "an empty slot is not readied";
}

// ---- Through the battle's own action ----

class EnemySkills454To461Battle : public BattleFixture {
  protected:
    // The enemy in `casterSlot` acts with skill `id`; the whole action is played as the game plays it.
    void Cast(int id, int casterSlot, int showAnimation) {
        battle->actorSide = BattleSide::enemy;
        battle->actorSlot = casterSlot;
        battle->targetSlot = 0;
        battle->showAnimation = showAnimation;
        battle->CreateSpell(id);
        PlayCurrentSpell(*battle, id);
    }
    // The boss alone in slot 0, poisoned and with DEF raised by 80, sheds its shell: enemy 283 stands in
    // slot 0 keeping the poison, and the action's end gives it the four raises (DEF 80 + 50 capped at
    // 100) and gauge 0.
    void ShedAndCheck(int showAnimation) {
        AddEnemy(0, 50000);
        battle->enemyGauge[0] = 10000;
        battle->enemyAilment[0][0] = 9;
        battle->enemyBuff[0][1] = 80;
        Cast(454, 0, showAnimation);
        const CEnemy* e = battle->enemy[0];
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->id, 283);
        EXPECT_EQ(battle->enemyPos[0].x, 335);
        EXPECT_EQ(battle->enemyAilment[0][0], 9);
        EXPECT_EQ(battle->enemyBuff[0][0], 50);
        EXPECT_EQ(battle->enemyBuff[0][1], 100);
        EXPECT_EQ(battle->enemyBuff[0][2], 50);
        EXPECT_EQ(battle->enemyBuff[0][3], 50);
        EXPECT_EQ(battle->enemyGauge[0], 0);
    }
};

TEST_F(EnemySkills454To461Battle, TheNewcomerOfTheSheddingShellTakesTheRaisesAndGaugeZero) {
    ShedAndCheck(1);
}

TEST_F(EnemySkills454To461Battle, CutShortTheNewcomerOfTheSheddingShellTakesTheRaisesAndGaugeZero) {
    ShedAndCheck(0);
}

// The chants raise every standing enemy's modifiers, capped at 100; the quickening chant readies the
// others and leaves its caster at 5000.
TEST_F(EnemySkills454To461Battle, TheChantsRaiseEveryEnemyAndTheQuickeningChantReadiesTheOthers) {
    AddEnemy(0, 5000);
    AddEnemy(1, 5000);
    AddEnemy(3, 5000);
    battle->enemyBuff[0][1] = 100;
    battle->enemyBuff[3][1] = 70;
    Cast(457, 1, 1);
    EXPECT_EQ(battle->enemyBuff[0][1], 100);
    EXPECT_EQ(battle->enemyBuff[1][1], 100);
    EXPECT_EQ(battle->enemyBuff[3][1], 100);
    EXPECT_EQ(battle->enemyGauge[1], 5000);

    battle->enemyGauge[0] = 2000;
    battle->enemyGauge[3] = 3000;
    battle->enemyGauge[2] = 4000;
    Cast(461, 1, 0);
    EXPECT_EQ(battle->enemyGauge[0], 10000);
    EXPECT_EQ(battle->enemyGauge[3], 10000);
    EXPECT_EQ(battle->enemyGauge[2], 4000);
    EXPECT_EQ(battle->enemyGauge[1], 5000);
    for (int slot : {0, 1, 3}) EXPECT_EQ(battle->enemyBuff[slot][4], 100) << slot;
}

}  // namespace
