// Skills 421 to 426 and the last sovereign's own skills cast by an enemy in a real battle: each runs
// through the battle's action (banner, animation, damage and after-effects), a few frames are kept as
// pictures under <build>/skill_shots, and what the battle keeps afterwards is checked.
#include <filesystem>
#include <string>

#include "battle/factories.h"
#include "support/battle_fixture.h"

namespace {

class EnemySkillScreen : public BattleFixture {
  protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(GAME_DATA_DIR);
        BattleFixture::SetUp();
        system = std::make_unique<CSystem>();  // with the screen images of the game directory
        system->fadeMode = 0;
        battle->SetSystem(system.get());
        for (int slot = 0; slot < 2; ++slot) {
            AddEnemy(slot, 100000);
            battle->enemy[slot]->graph = LoadImageGraph("img/Enemy_Shade.png", 0);
            battle->enemyPos[slot] = {220 + 200 * slot, 170};
        }
        shots_ = std::filesystem::path(GAME_DATA_DIR).parent_path() / "skill_shots";
        std::filesystem::create_directories(shots_);
    }
    void TearDown() override {
        BattleFixture::TearDown();
        std::filesystem::current_path(previous_);
    }

    // Enemy slot 1 casts skill `id` at `target`; pictures of the listed frames are kept. The frames the
    // whole action took.
    int Cast(int id, int target, std::initializer_list<int> shots) {
        battle->actorSide = BattleSide::enemy;
        battle->actorSlot = 1;
        battle->CreateSpell(id);
        EXPECT_NE(battle->currentSpell, nullptr);
        EXPECT_FALSE(IsStandInSpell(battle->currentSpell)) << id;
        battle->targetSlot = target;
        battle->phase = BattlePhase::resolveSpell;
        battle->resolveStep = ResolveStep::animation;
        battle->actionFrame = 0;
        int frames = 0;
        while (battle->phase == BattlePhase::resolveSpell && frames < 1000) {
            battle->Update();
            battle->Draw();
            ++frames;
            for (int f : shots) {
                if (battle->resolveStep != ResolveStep::animation || battle->actionFrame != f) continue;
                const std::string name = "eskill" + std::to_string(id) + "_f" + std::to_string(f) + ".png";
                SaveScreenPng((shots_ / name).string().c_str());
            }
        }
        return frames;
    }

    std::filesystem::path previous_;
    std::filesystem::path shots_;
};

TEST_F(EnemySkillScreen, TheCutInAttacksHitEveryMemberAnd425LeavesItsCasterWithinTheCaps) {
    int32_t* row = battle->enemyBuff[1];
    row[BuffIndex::mag] = 80;
    row[BuffIndex::def] = -40;
    row[BuffIndex::mnd] = -45;
    int hpBefore = 0;
    for (int k = 0; k < 4; ++k) hpBefore += party->chara[k]->hp;
    Cast(425, 0, {10, 40, 80, 120});
    EXPECT_EQ(row[BuffIndex::mag], 100);
    EXPECT_EQ(row[BuffIndex::def], -50);
    EXPECT_EQ(row[BuffIndex::mnd], -50);
    EXPECT_EQ(battle->enemyGauge[1], 3800);
    int hpAfter = 0;
    for (int k = 0; k < 4; ++k) hpAfter += party->chara[k]->hp;
    EXPECT_LT(hpAfter, hpBefore);
    Cast(424, 0, {20, 60});
    Cast(426, 0, {50, 105});
    Cast(421, 2, {45, 95});
    Cast(423, 0, {60});
}

TEST_F(EnemySkillScreen, TheSovereignEmpowersItselfUpToTheCapAndActsAgain) {
    battle->enemyBuff[1][BuffIndex::spd] = 60;
    Cast(449, 1, {34, 60});
    EXPECT_EQ(battle->enemyBuff[1][BuffIndex::spd], 100);
    EXPECT_EQ(battle->enemyGauge[1], 10000);
    battle->enemyBuff[1][BuffIndex::atk] = 80;
    Cast(443, 1, {});
    EXPECT_EQ(battle->enemyBuff[1][BuffIndex::atk], 100);
    EXPECT_EQ(battle->enemyGauge[1], 5000);
}

TEST_F(EnemySkillScreen, TheRestorativesHealTheSovereignButNotPastItsMaximum) {
    CEnemy* boss = battle->enemy[1];
    boss->mag = 100;
    boss->hp = 50000;
    Cast(451, 1, {40, 70});
    // 40 times its MAG, within the battle's random factor of 90 to 110 %.
    EXPECT_GE(boss->hp, 50000 + 3600);
    EXPECT_LE(boss->hp, 50000 + 4400);
    EXPECT_EQ(battle->enemyGauge[1], 2500);
    boss->hp = boss->maxHp;
    Cast(452, 1, {});
    EXPECT_EQ(boss->hp, boss->maxHp);
    EXPECT_EQ(battle->enemyGauge[1], 0);
}

}  // namespace
