// Skills 400 to 403, 408 and 409 cast by an enemy in a real battle on the real frame loop (no enemy that
// casts them stands in the game yet): pictures of their key frames under <build>/skill_shots, and the
// gauge 402 empties seen from the battle itself.
#include <string>

#include "battle/factories.h"
#include "support/enemy_skill_screen.h"

namespace {

class EnemySkillScreens : public EnemySkillScreenFixture {
  protected:
    void SetUp() override {
        EnemySkillScreenFixture::SetUp();
        PlaceShades({{0, {180, 170}}, {2, {400, 160}}}, 100000);
        for (int k = 0; k < 4; ++k) party->chara[k]->hp = party->chara[k]->maxHp = 50000;
    }
    // The enemy in slot 2 casts; the action ends with the battle picking the next actor.
    void CastToTheEnd(int id, int target, std::initializer_list<int> shots) {
        Cast(2, id, target, shots);
        EXPECT_EQ(battle->phase, BattlePhase::pickActor) << id;
    }
};

TEST_F(EnemySkillScreens, SummoningBossSkills) {
    CastToTheEnd(400, 0, {50, 80, 120});
    CastToTheEnd(401, 2, {60, 100});
    CastToTheEnd(403, 0, {40, 90, 112});
}

// The target's gauge runs dry on the sigil's last frame; the others keep theirs, the caster gets 4000.
TEST_F(EnemySkillScreens, StillingSigilEmptiesTheGaugeOfItsTarget) {
    for (int k = 0; k < 4; ++k) battle->partyGauge[k] = 6000 + 1000 * k;
    CastToTheEnd(402, 2, {45, 70, 89});
    EXPECT_EQ(battle->partyGauge[2], 0);
    EXPECT_EQ(battle->partyGauge[0], 6000);
    EXPECT_EQ(battle->partyGauge[1], 7000);
    EXPECT_EQ(battle->partyGauge[3], 9000);
    EXPECT_EQ(battle->enemyGauge[2], 4000);
}

TEST_F(EnemySkillScreens, SpiralVortexAboutTheCaster) {
    CastToTheEnd(408, 0, {40, 70, 100});
    CastToTheEnd(409, 0, {40, 70, 100});
}

}  // namespace
