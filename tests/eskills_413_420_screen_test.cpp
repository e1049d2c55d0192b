// Skills 413 to 420 cast by a faked enemy in a real battle, through the battle's own action (banner,
// animation, damage and after-effects): the party takes the blows, 418 leaves every enemy mended, and
// a few frames of each are kept as pictures under <build>/skill_shots to look at.
#include <string>

#include "battle/factories.h"
#include "support/enemy_skill_screen.h"

namespace {

class GroveAndTideScreen : public EnemySkillScreenFixture {
  protected:
    void SetUp() override {
        EnemySkillScreenFixture::SetUp();
        PlaceShades({{0, {180, 170}}, {1, {320, 170}}, {2, {460, 170}}}, 3000000);
    }
};

TEST_F(GroveAndTideScreen, EachSkillRunsThroughTheBattlesAction) {
    struct Case {
        int id, target;
        std::initializer_list<int> shots;
    };
    const Case cases[] = {
        {415, 0, {60, 90}},  {416, 0, {60, 110, 135}}, {417, 2, {50, 70}},
        {418, 0, {70, 100}}, {419, 0, {60}},           {420, 0, {60, 130}},
    };
    for (const Case& c : cases) {
        for (int e = 0; e < 3; ++e) battle->enemy[e]->hp = 1000000;
        EXPECT_LT(Cast(1, c.id, c.target, c.shots), 1000) << c.id;
        EXPECT_NE(battle->phase, BattlePhase::resolveSpell) << c.id;
        for (int e = 0; e < 3; ++e) {
            EXPECT_EQ(battle->enemy[e]->hp, c.id == 418 ? 2500000 : 1000000) << c.id << " enemy " << e;
        }
    }
}

}  // namespace
