// Skills 400 to 403, 408 and 409 cast by an enemy in a real battle on the real frame loop (no enemy that
// casts them stands in the game yet): pictures of their key frames under <build>/skill_shots, and the
// gauge 402 empties seen from the battle itself.
#include <filesystem>
#include <string>

#include "battle/factories.h"
#include "support/battle_fixture.h"

namespace {

class EnemySkillScreens : public BattleFixture {
  protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(GAME_DATA_DIR);
        BattleFixture::SetUp();
        system = std::make_unique<CSystem>();  // with the screen images of the game directory
        system->fadeMode = 0;
        battle->SetSystem(system.get());
        for (int slot : {0, 2}) {
            AddEnemy(slot, 100000);
            battle->enemy[slot]->graph = LoadImageGraph("img/Enemy_Shade.png", 0);
        }
        battle->enemyPos[0] = {180, 170};
        battle->enemyPos[2] = {400, 160};
        for (int k = 0; k < 4; ++k) party->chara[k]->hp = party->chara[k]->maxHp = 50000;
        shots_ = std::filesystem::path(GAME_DATA_DIR).parent_path() / "skill_shots";
        std::filesystem::create_directories(shots_);
    }
    void TearDown() override {
        BattleFixture::TearDown();
        std::filesystem::current_path(previous_);
    }

    // The enemy in slot 2 casts `id` at front slot `target` (at itself for its own buff); pictures of the
    // listed frames are kept. Returns the frames the action took.
    int Cast(int id, int target, std::initializer_list<int> shots) {
        battle->actorSide = BattleSide::enemy;
        battle->actorSlot = 2;
        battle->showAnimation = 1;
        battle->CreateSpell(id);
        EXPECT_NE(battle->currentSpell, nullptr);
        EXPECT_FALSE(IsStandInSpell(battle->currentSpell)) << id;
        battle->targetSlot = target;
        battle->phase = BattlePhase::resolveSpell;
        battle->resolveStep = ResolveStep::animation;
        battle->actionFrame = 0;
        battle->Draw();
        int frames = 0;
        while (battle->phase == BattlePhase::resolveSpell && frames < 1000) {
            battle->Update();
            battle->Draw();
            ++frames;
            for (int f : shots) {
                if (battle->resolveStep == ResolveStep::animation && battle->actionFrame == f) {
                    const std::string name = "eskill" + std::to_string(id) + "_f" + std::to_string(f) + ".png";
                    EXPECT_TRUE(SaveScreenPng((shots_ / name).string().c_str()));
                }
            }
        }
        EXPECT_EQ(battle->phase, BattlePhase::pickActor) << id;
        return frames;
    }

    std::filesystem::path previous_;
    std::filesystem::path shots_;
};

TEST_F(EnemySkillScreens, SummoningBossSkills) {
    Cast(400, 0, {50, 80, 120});
    Cast(401, 2, {60, 100});
    Cast(403, 0, {40, 90, 112});
}

// The target's gauge runs dry on the sigil's last frame; the others keep theirs, the caster gets 4000.
TEST_F(EnemySkillScreens, StillingSigilEmptiesTheGaugeOfItsTarget) {
    for (int k = 0; k < 4; ++k) battle->partyGauge[k] = 6000 + 1000 * k;
    Cast(402, 2, {45, 70, 89});
    EXPECT_EQ(battle->partyGauge[2], 0);
    EXPECT_EQ(battle->partyGauge[0], 6000);
    EXPECT_EQ(battle->partyGauge[1], 7000);
    EXPECT_EQ(battle->partyGauge[3], 9000);
    EXPECT_EQ(battle->enemyGauge[2], 4000);
}

TEST_F(EnemySkillScreens, SpiralVortexAboutTheCaster) {
    Cast(408, 0, {40, 70, 100});
    Cast(409, 0, {40, 70, 100});
}

}  // namespace
