// Skills 413 to 420 cast by a faked enemy in a real battle, through the battle's own action (banner,
// animation, damage and after-effects): the party takes the blows, 418 leaves every enemy mended, and
// a few frames of each are kept as pictures under <build>/eskill_shots to look at.
#include <filesystem>
#include <string>

#include "battle/factories.h"
#include "support/battle_fixture.h"

namespace {

class GroveAndTideScreen : public BattleFixture {
  protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(GAME_DATA_DIR);
        BattleFixture::SetUp();
        system = std::make_unique<CSystem>();  // with the screen images of the game directory
        system->fadeMode = 0;
        battle->SetSystem(system.get());
        for (int slot = 0; slot < 3; ++slot) {
            AddEnemy(slot, 3000000);
            battle->enemy[slot]->graph = LoadImageGraph("img/Enemy_Shade.png", 0);
            battle->enemyPos[slot] = {180 + 140 * slot, 170};
        }
        shots_ = std::filesystem::path(GAME_DATA_DIR).parent_path() / "eskill_shots";
        std::filesystem::create_directories(shots_);
    }
    void TearDown() override {
        BattleFixture::TearDown();
        std::filesystem::current_path(previous_);
    }

    // Enemy slot 1 casts skill `id` on front slot `target`; pictures of the listed frames are kept.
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
        battle->Draw();
        int frames = 0;
        while (battle->phase == BattlePhase::resolveSpell && frames < 1000) {
            battle->Update();
            battle->Draw();
            ++frames;
            for (int f : shots) {
                if (battle->resolveStep == ResolveStep::animation && battle->actionFrame == f) {
                    const std::string name = "eskill" + std::to_string(id) + "_f" + std::to_string(f) + ".png";
                    SaveScreenPng((shots_ / name).string().c_str());
                }
            }
        }
        battle->phase = BattlePhase::fillGauges;
        return frames;
    }

    std::filesystem::path previous_;
    std::filesystem::path shots_;
};

TEST_F(GroveAndTideScreen, EachSkillRunsThroughTheBattlesAction) {
    struct Case {
        int id, target;
        std::initializer_list<int> shots;
    };
    const Case cases[] = {
        {415, 0, {60, 90}}, {416, 0, {60, 110, 135}}, {417, 2, {50, 70}},
        {418, 0, {70, 100}}, {419, 0, {60}},           {420, 0, {60, 130}},
    };
    for (const Case& c : cases) {
        for (int e = 0; e < 3; ++e) battle->enemy[e]->hp = 1000000;
        EXPECT_LT(Cast(c.id, c.target, c.shots), 1000) << c.id;
        EXPECT_NE(battle->phase, BattlePhase::resolveSpell) << c.id;
        for (int e = 0; e < 3; ++e) {
            EXPECT_EQ(battle->enemy[e]->hp, c.id == 418 ? 2500000 : 1000000) << c.id << " enemy " << e;
        }
    }
}

}  // namespace
