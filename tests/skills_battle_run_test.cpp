// A battle of the starting members using their own skills: each skill runs through the battle's
// real action (name banner, animation, damage and after-effects), a few frames of each are kept as
// pictures under <build>/shots/skill_shots, and the effect on the battle is checked.
#include <filesystem>
#include <string>

#include "battle/factories.h"
#include "support/battle_fixture.h"
#include "support/kept_shots.h"

namespace {

class SkillBattleRun : public BattleFixture {
  protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(GAME_DATA_DIR);
        BattleFixture::SetUp();
        system = std::make_unique<CSystem>();  // now with the screen images of the game directory
        system->fadeMode = 0;
        battle->SetSystem(system.get());
        for (int slot = 0; slot < 3; ++slot) {
            AddEnemy(slot, 100000);
            battle->enemy[slot]->graph = LoadImageGraph("img/Enemy_Shade.png", 0);
            battle->enemyPos[slot] = {180 + 140 * slot, 170};
        }
        for (int k = 0; k < 4; ++k) party->chara[k]->level = 10;
    }
    void TearDown() override {
        BattleFixture::TearDown();
        std::filesystem::current_path(previous_);
    }

    // Member in front slot `slot` uses skill `id` on `target`; pictures of the listed frames are kept.
    int Use(int slot, int id, int target, std::initializer_list<int> shots) {
        battle->actorSide = BattleSide::party;
        battle->actorSlot = slot;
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
                    const std::string name = "skill" + std::to_string(id) + "_f" + std::to_string(f) + ".png";
                    SaveScreenPng(ShotPath("skill_shots/" + name).c_str());
                }
            }
        }
        return frames;
    }

    std::filesystem::path previous_;
};

TEST_F(SkillBattleRun, StartingMembersUseTheirSkills) {
    struct Case {
        int slot, id, target;
        bool hurtsEnemy;
    } cases[] = {
        {0, 1, 1, true},   {0, 2, 0, true},   {0, 3, 0, true},  {0, 4, 0, false}, {0, 5, 0, false},
        {1, 6, 0, true},   {1, 7, 0, true},   {1, 8, 0, true},  {1, 9, 2, true},  {1, 10, 1, false},
        {2, 11, 1, true},  {2, 12, 2, false}, {3, 16, 0, true}, {3, 17, 1, true}, {3, 18, 0, true},
        {3, 19, 0, false}, {3, 20, 0, false}, {3, 21, 0, true}, {3, 22, 0, true}, {3, 23, 0, true},
        {3, 24, 0, true},  {3, 25, 2, true},  {2, 26, 1, true}, {2, 27, 0, true}, {2, 28, 2, false},
        {2, 29, 2, false},
    };
    for (const Case& c : cases) {
        party->chara[c.slot]->sp = 300;
        int hpBefore = 0;
        for (int e = 0; e < 3; ++e) hpBefore += battle->enemy[e]->hp;
        const int frames = Use(c.slot, c.id, c.target, {40, 90, 130});
        EXPECT_LT(frames, 1000) << c.id;
        EXPECT_NE(battle->phase, BattlePhase::resolveSpell) << c.id;
        int hpAfter = 0;
        for (int e = 0; e < 3; ++e) hpAfter += battle->enemy[e]->hp;
        if (c.hurtsEnemy) {
            EXPECT_LT(hpAfter, hpBefore) << c.id;
        } else {
            EXPECT_EQ(hpAfter, hpBefore) << c.id;
        }
        if (c.id == 9) {
            EXPECT_EQ(party->chara[1]->sp, 0);  // All or Nothing spends every SP
        }
        battle->phase = BattlePhase::fillGauges;
    }
    // The buffs came through the after-effects step: Steady Ward on the whole front row, Focus and the
    // curse on their casters.
    EXPECT_GT(battle->partyBuff[2][0], 0);
    EXPECT_GT(battle->partyBuff[1][2], 0);
    EXPECT_GT(battle->partyBuff[3][1], 0);
}

// Members 6 to 9's skills, cast from the starting party's slots: the attacks hurt the foes, the heals
// and wards leave them whole, and the wards raise DEF through the after-effects step.
TEST_F(SkillBattleRun, StartingMembersUseTheSkillsOfMembers6To9) {
    struct Case {
        int slot, id, target;
        bool hurtsEnemy;
    } cases[] = {
        {0, 31, 1, true}, {0, 32, 0, true}, {0, 33, 0, false}, {0, 34, 1, false},
        {1, 36, 0, true}, {1, 37, 0, true}, {1, 38, 0, true},  {1, 39, 1, false},
        {2, 41, 1, true}, {2, 42, 0, true}, {2, 43, 3, false}, {2, 44, 2, false},
        {3, 46, 0, true}, {3, 47, 1, true}, {3, 48, 0, true},  {3, 49, 0, true},
    };
    for (const Case& c : cases) {
        party->chara[c.slot]->sp = 300;
        int hpBefore = 0;
        for (int e = 0; e < 3; ++e) hpBefore += battle->enemy[e]->hp;
        const int frames = Use(c.slot, c.id, c.target, {40, 60, 90});
        EXPECT_LT(frames, 1000) << c.id;
        EXPECT_NE(battle->phase, BattlePhase::resolveSpell) << c.id;
        int hpAfter = 0;
        for (int e = 0; e < 3; ++e) hpAfter += battle->enemy[e]->hp;
        if (c.hurtsEnemy) {
            EXPECT_LT(hpAfter, hpBefore) << c.id;
        } else {
            EXPECT_EQ(hpAfter, hpBefore) << c.id;
        }
        battle->phase = BattlePhase::fillGauges;
    }
    EXPECT_GT(battle->partyBuff[1][1], 0);  // Ice Shell on Sigrun's caster slot
    EXPECT_GT(battle->partyBuff[3][1], 0);  // Bark Sigil on the chosen member
}

}  // namespace
