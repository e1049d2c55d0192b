// Skills 413 to 420 cast by a faked enemy in a real battle, through the battle's own action (banner,
// animation, damage and after-effects): the party takes the blows (every front member, or 417's one target;
// 415 only strengthens its caster), 418 leaves every enemy mended, and a few frames of each are kept as
// pictures under <build>/shots/skill_shots to look at.
#include <string>

#include "battle/factories.h"
#include "support/enemy_skill_screen.h"

namespace {

class GroveAndTideScreen : public EnemySkillScreenFixture {
  protected:
    void SetUp() override {
        EnemySkillScreenFixture::SetUp();
        PlaceShades({{0, {180, 170}}, {1, {320, 170}}, {2, {460, 170}}}, 3000000);
        // A shade's own magic is too weak to hurt the party at all; the caster's must show.
        battle->enemy[1]->mag = 200;
    }
};

TEST_F(GroveAndTideScreen, EachSkillRunsThroughTheBattlesAction) {
    struct Case {
        int id, target;
        std::initializer_list<int> shots;
        bool hits[4];  // the front members the blow reaches (415 only strengthens the caster)
    };
    const Case cases[] = {
        {415, 0, {60, 90}, {false, false, false, false}}, {416, 0, {60, 110, 135}, {true, true, true, true}},
        {417, 2, {50, 70}, {false, false, true, false}},  {418, 0, {70, 100}, {true, true, true, true}},
        {419, 0, {60}, {true, true, true, true}},         {420, 0, {60, 130}, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        for (int e = 0; e < 3; ++e) battle->enemy[e]->hp = 1000000;
        for (int k = 0; k < 4; ++k) party->chara[k]->hp = party->chara[k]->maxHp = 50000;
        EXPECT_LT(Cast(1, c.id, c.target, c.shots), 1000) << c.id;
        EXPECT_NE(battle->phase, BattlePhase::resolveSpell) << c.id;
        for (int k = 0; k < 4; ++k) {
            const int hp = party->chara[k]->hp;
            if (c.hits[k]) {
                EXPECT_LT(hp, 50000) << c.id << " leaves member " << k << " unhurt";
                EXPECT_GT(hp, 45000) << c.id << " member " << k;
            } else {
                EXPECT_EQ(hp, 50000) << c.id << " reaches member " << k;
            }
        }
        for (int e = 0; e < 3; ++e) {
            EXPECT_EQ(battle->enemy[e]->hp, c.id == 418 ? 2500000 : 1000000) << c.id << " enemy " << e;
        }
    }
}

}  // namespace
