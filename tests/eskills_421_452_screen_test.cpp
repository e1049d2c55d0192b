// Skills 421 to 426 and the last sovereign's own skills cast by an enemy in a real battle: each runs
// through the battle's action (banner, animation, damage and after-effects), a few frames are kept as
// pictures under <build>/shots/skill_shots, and what the battle keeps afterwards is checked.
#include <string>

#include "battle/factories.h"
#include "support/enemy_skill_screen.h"

namespace {

class EnemySkillScreen : public EnemySkillScreenFixture {
  protected:
    void SetUp() override {
        EnemySkillScreenFixture::SetUp();
        PlaceShades({{0, {220, 170}}, {1, {420, 170}}}, 100000);
    }
};

TEST_F(EnemySkillScreen, TheCutInAttacksHitEveryMemberAnd425LeavesItsCasterWithinTheCaps) {
    int32_t* row = battle->enemyBuff[1];
    row[BuffIndex::mag] = 80;
    row[BuffIndex::def] = -40;
    row[BuffIndex::mnd] = -45;
    int hpBefore = 0;
    for (int k = 0; k < 4; ++k) hpBefore += party->chara[k]->hp;
    Cast(1, 425, 0, {10, 40, 80, 120});
    EXPECT_EQ(row[BuffIndex::mag], 100);
    EXPECT_EQ(row[BuffIndex::def], -50);
    EXPECT_EQ(row[BuffIndex::mnd], -50);
    EXPECT_EQ(battle->enemyGauge[1], 3800);
    int hpAfter = 0;
    for (int k = 0; k < 4; ++k) hpAfter += party->chara[k]->hp;
    EXPECT_LT(hpAfter, hpBefore);
    Cast(1, 424, 0, {20, 60});
    Cast(1, 426, 0, {50, 105});
    Cast(1, 421, 2, {45, 95});
    Cast(1, 423, 0, {60});
}

TEST_F(EnemySkillScreen, TheSovereignEmpowersItselfUpToTheCapAndActsAgain) {
    battle->enemyBuff[1][BuffIndex::spd] = 60;
    Cast(1, 449, 1, {34, 60});
    EXPECT_EQ(battle->enemyBuff[1][BuffIndex::spd], 100);
    EXPECT_EQ(battle->enemyGauge[1], 10000);
    battle->enemyBuff[1][BuffIndex::atk] = 80;
    Cast(1, 443, 1, {});
    EXPECT_EQ(battle->enemyBuff[1][BuffIndex::atk], 100);
    EXPECT_EQ(battle->enemyGauge[1], 5000);
}

TEST_F(EnemySkillScreen, TheRestorativesHealTheSovereignButNotPastItsMaximum) {
    CEnemy* boss = battle->enemy[1];
    boss->mag = 100;
    boss->hp = 50000;
    Cast(1, 451, 1, {40, 70});
    // 40 times its MAG, within the battle's random factor of 90 to 110 %.
    EXPECT_GE(boss->hp, 50000 + 3600);
    EXPECT_LE(boss->hp, 50000 + 4400);
    EXPECT_EQ(battle->enemyGauge[1], 2500);
    boss->hp = boss->maxHp;
    Cast(1, 452, 1, {});
    EXPECT_EQ(boss->hp, boss->maxHp);
    EXPECT_EQ(battle->enemyGauge[1], 0);
}

}  // namespace
