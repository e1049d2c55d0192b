// Enemy skills 179 to 199 (191 aside) through the battle's own action: the name banner, the animation
// (shown or cut short), the damage and after-effect steps and the caster's next gauge. What each leaves
// on the front row and on its caster is checked against its parameters.
#include <string>

#include "battle/factories.h"
#include "support/battle_fixture.h"
#include "support/spell_action.h"

namespace {

class EnemySkillBattle : public BattleFixture {
  protected:
    // The enemy in slot 2 (of level `level`) acts with skill `id` on front slot `target` (on itself for
    // the own-side skills); the whole action is played, frame by frame as the game does.
    void Cast(int id, int target, int level, int showAnimation) {
        AddEnemy(0, 5000);
        caster = AddEnemy(2, 5000);
        caster->level = level;
        caster->atk = 200;
        caster->mag = 200;
        for (int k = 0; k < 4; ++k) party->chara[k]->hp = party->chara[k]->maxHp = kMemberHp;
        battle->actorSide = BattleSide::enemy;
        battle->actorSlot = 2;
        battle->showAnimation = showAnimation;
        battle->CreateSpell(id);
        battle->targetSlot = target;
        PlayCurrentSpell(*battle, id);
    }
    static constexpr int kMemberHp = 5000;  // no blow knocks a member out
    CEnemy* caster = nullptr;
};

struct Effect {
    int id;
    int target;      // front slot (the own-side skills act on the caster's slot 2)
    int hitMask;     // front slots that lose HP (bit i = slot i)
    int gauge;       // the caster's gauge after the action
    int ailment[3];  // poison, paralysis, silence on every hit or marked member
    int death;       // 1: the marked members die (a sure chance); 0: nobody; -1: by chance, not checked
    int partyBuff[6];
    int casterBuff[6];
};
// A level-20 caster; every member resists nothing, so only a roll of 0 could resist (none does under
// the fixture's seed).
constexpr Effect kEffects[] = {
    {179, 1, 0b0010, 3500, {}, 1, {}, {}},
    {180, 0, 0b1111, 3500, {240, 200, 100}, 0, {}, {}},
    {181, 0, 0b1111, 4000, {}, 0, {}, {}},
    {182, 3, 0b1000, 4500, {0, 70, 0}, 0, {}, {}},
    {183, 0, 0b1111, 3500, {}, 0, {}, {}},
    {184, 2, 0b0100, 0, {}, 0, {}, {}},
    {185, 0, 0b1111, 0, {}, 0, {}, {}},
    {186, 0, 0b0001, 5000, {}, 0, {}, {}},
    {187, 0, 0b1111, 3000, {}, 0, {}, {}},
    {188, 0, 0b1111, 3000, {}, 0, {}, {}},
    {189, 2, 0, 5000, {}, 0, {}, {0, 100, 0, 100, 50, 100}},
    {190, 3, 0b1000, 1000, {}, 0, {}, {}},
    {192, 0, 0b1111, 3500, {}, 0, {0, -25, 0, -25, 0, 0}, {}},
    {193, 0, 0b1111, 3000, {}, 0, {-50, -50, -50, -50, -50, 0}, {}},
    {194, 1, 0b0010, 4000, {}, 0, {-50, -50, -50, -50, -50, 0}, {}},  // -100 floored at -50
    {195, 0, 0b1111, 3500, {600, 0, 0}, 0, {}, {}},
    {196, 2, 0, 5000, {}, 0, {}, {40, 40, 40, 40, 40, 0}},
    {197, 2, 0b0100, 4000, {}, 1, {}, {}},
    {198, 0, 0b1111, 2500, {}, -1, {}, {}},
    {199, 0, 0b1111, 4000, {}, 0, {}, {}},
};

TEST_F(EnemySkillBattle, EachSkillLeavesItsParametersOnTheBattle) {
    for (const int showAnimation : {0, 1}) {
        for (const Effect& e : kEffects) {
            SCOPED_TRACE("skill " + std::to_string(e.id) + " animation " + std::to_string(showAnimation));
            TearDown();
            SetUp();
            Cast(e.id, e.target, 20, showAnimation);
            EXPECT_EQ(battle->enemyGauge[2], e.gauge);
            EXPECT_EQ(caster->hp, 5000) << "a skill of its own side does the caster no harm";
            for (int i = 0; i < 4; ++i) {
                const CChara* c = party->chara[i];
                const bool hit = (e.hitMask >> i & 1) != 0;
                const bool marked = hit;  // the marked members are those the damage step hits
                EXPECT_EQ(c->hp < kMemberHp, hit) << "slot " << i;
                for (int j = 0; j < 3; ++j) {
                    EXPECT_EQ(battle->partyAilment[i][j], marked ? e.ailment[j] : 0)
                        << "slot " << i << " ailment " << j;
                }
                if (e.death >= 0) {
                    // A member struck dead leaves the front row when the action ends.
                    EXPECT_EQ(party->formation[i] == 255, marked && e.death == 1) << "slot " << i;
                }
                for (int j = 0; j < 6; ++j) {
                    EXPECT_EQ(battle->partyBuff[i][j], marked ? e.partyBuff[j] : 0)
                        << "slot " << i << " mod " << j;
                }
            }
            for (int j = 0; j < 6; ++j) EXPECT_EQ(battle->enemyBuff[2][j], e.casterBuff[j]) << "mod " << j;
            for (int j = 0; j < 6; ++j) EXPECT_EQ(battle->enemyBuff[0][j], 0) << "the other enemy, mod " << j;
        }
    }
}

TEST_F(EnemySkillBattle, FoulTidePoisonsByTheCastersLevel) {
    for (const int level : {5, 33}) {
        TearDown();
        SetUp();
        Cast(180, 0, level, 0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(battle->partyAilment[i][kAilmentPoison], level * 12) << level;
    }
}

}  // namespace
