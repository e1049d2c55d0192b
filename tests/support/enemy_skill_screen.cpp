/*
 * Casts an enemy skill through the real battle loop and keeps the screens of chosen frames. SetUp
 * prepares the game directory and system, PlaceShades fills the field, and Cast then drives Update
 * and Draw until the resolve phase ends. ShotScreen and ScreenBeforeCast read what the latest Cast
 * stored, so they are meaningful only after it.
 */
#include "support/enemy_skill_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/system.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "platform/platform.h"
#include "support/kept_shots.h"

namespace {

std::vector<uint32_t> Screen() {
    return std::vector<uint32_t>(GetScreenPixels(), GetScreenPixels() + kScreenWidth * kScreenHeight);
}

}  // namespace

void EnemySkillScreenFixture::SetUp() {
    previous_ = std::filesystem::current_path();
    // Changed before the base setup and the CSystem construction, so relative image paths resolve
    // in the game directory.
    std::filesystem::current_path(GAME_DATA_DIR);
    BattleFixture::SetUp();
    system = std::make_unique<CSystem>();  // with the screen images of the game directory
    system->fadeMode = 0;
    battle->SetSystem(system.get());
}

void EnemySkillScreenFixture::TearDown() {
    BattleFixture::TearDown();
    std::filesystem::current_path(previous_);
}

void EnemySkillScreenFixture::PlaceShades(std::initializer_list<Shade> shades, int hp) {
    for (const Shade& s : shades) {
        // The enemy must exist before its graph can be set.
        AddEnemy(s.slot, hp);
        battle->enemy[s.slot]->graph = LoadImageGraph("img/Enemy_Shade.png", 0);
        battle->enemyPos[s.slot] = s.pos;
    }
}

int EnemySkillScreenFixture::Cast(int casterSlot, int id, int target, std::initializer_list<int> shots) {
    battle->actorSide = BattleSide::enemy;
    battle->actorSlot = casterSlot;
    battle->showAnimation = 1;
    battle->CreateSpell(id);
    EXPECT_NE(battle->currentSpell, nullptr);
    EXPECT_FALSE(IsStandInSpell(battle->currentSpell)) << id;
    battle->targetSlot = target;
    // Enters the action directly at its animation step, without a turn being played.
    battle->phase = BattlePhase::resolveSpell;
    battle->resolveStep = ResolveStep::animation;
    battle->actionFrame = 0;
    // Each frame starts from a cleared screen, as in the game's frame loop: nothing a frame (or an
    // earlier test) drew shows through the next.
    ClearDrawTarget();
    battle->Draw();
    before_ = Screen();
    shotScreens_.clear();
    int frames = 0;
    // The cap stops a skill that never finishes, so a result of 1000 can mean the action was cut
    // off.
    while (battle->phase == BattlePhase::resolveSpell && frames < 1000) {
        ClearDrawTarget();
        battle->Update();
        battle->Draw();
        ++frames;
        for (int f : shots) {
            // Compared after Update, so a shot is taken by the frame number the battle holds once
            // it has drawn. A number it never shows leaves no entry.
            if (battle->resolveStep != ResolveStep::animation || battle->actionFrame != f) continue;
            const std::string name = "eskill" + std::to_string(id) + "_f" + std::to_string(f) + ".png";
            EXPECT_TRUE(SaveScreenPng(ShotPath("skill_shots/" + name).c_str()));
            shotScreens_[f] = Screen();
        }
    }
    return frames;
}

const std::vector<uint32_t>& EnemySkillScreenFixture::ShotScreen(int frame) const {
    // Static, so the returned reference stays valid when the shot is absent.
    static const std::vector<uint32_t> kNone;
    const auto it = shotScreens_.find(frame);
    EXPECT_NE(it, shotScreens_.end()) << "no shot of frame " << frame;
    return it != shotScreens_.end() ? it->second : kNone;
}
