// Skills 400 to 403, 408 and 409 cast by an enemy in a real battle on the real frame loop (no enemy that
// casts them stands in the game yet): what the screen shows on their key frames, measured against the
// battle as it was drawn just before the action (pictures of them under <build>/shots/skill_shots to look
// at), and the gauge 402 empties seen from the battle itself.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/factories.h"
#include "support/enemy_skill_screen.h"
#include "support/screen_change.h"

namespace {

constexpr ScreenRect kWholeScreen = {0, 0, 640, 480};
// The first party card, well left of anything 402 draws on the third.
constexpr ScreenRect kFirstCard = {184, 356, 298, 430};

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
    // The pixels of `area` that shot `frame` shows brighter (by more than `by`) than before the action.
    Brightened Lit(int frame, ScreenRect area = kWholeScreen, int by = 90) const {
        return BrightenedArea(ScreenBeforeCast(), ShotScreen(frame), area, by);
    }
    // What shot `frame` lights up is centred within `within` pixels of (x, y).
    void ExpectLitAbout(int id, int frame, int x, int y, int within) const {
        const Brightened lit = Lit(frame);
        EXPECT_GT(lit.count, 500) << id << " on frame " << frame;
        EXPECT_LE(std::hypot(lit.x - x, lit.y - y), within)
            << id << " on frame " << frame << " lights about (" << lit.x << ", " << lit.y << ")";
    }
};

TEST_F(EnemySkillScreens, SummoningBossSkills) {
    // The black gale sweeps the field off to the right, then is gone with the veil by its end (the
    // banner's lines alone are new then).
    CastToTheEnd(400, 0, {50, 80, 120});
    EXPECT_GT(Lit(50).count, 50000);
    EXPECT_GE(Lit(50, kWholeScreen, 200).x, 480);
    EXPECT_LT(Lit(120, kWholeScreen, 30).count, 1000);
    // The rings turn about the middle of the field.
    CastToTheEnd(401, 2, {60, 100});
    ExpectLitAbout(401, 100, 320, 240, 16);
    // The sky breaks into shards over the middle of the screen: near-white pixels, centred there.
    CastToTheEnd(403, 0, {40, 90, 112});
    const std::vector<uint32_t> lightGrey(ScreenBeforeCast().size(), 0xFFC8C8C8u);
    const Brightened shards = BrightenedArea(lightGrey, ShotScreen(112), kWholeScreen, 100);
    EXPECT_GT(shards.count, 20000);
    EXPECT_LE(std::hypot(shards.x - 320, shards.y - 240), 60) << "(" << shards.x << ", " << shards.y << ")";
    EXPECT_LT(BrightenedArea(lightGrey, ShotScreen(40), kWholeScreen, 100).count, shards.count / 4);
}

// The sigil turns on the target's card (front slot 2, centred on (470, 406)) and leaves the first card
// alone; the target's gauge runs dry on the sigil's last frame; the others keep theirs, the caster gets
// 4000.
TEST_F(EnemySkillScreens, StillingSigilEmptiesTheGaugeOfItsTarget) {
    for (int k = 0; k < 4; ++k) battle->partyGauge[k] = 6000 + 1000 * k;
    CastToTheEnd(402, 2, {45, 70, 89});
    for (int f : {45, 70, 89}) {
        // The screen's bottom edge cuts the sigil's lower part off, which lifts the centre of what it
        // lights above the card's.
        const Brightened lit = Lit(f);
        EXPECT_GT(lit.count, 2000) << f;
        EXPECT_LE(std::abs(lit.x - 470), 16) << f;
        EXPECT_GE(lit.y, 350) << f;
        EXPECT_LE(lit.y, 406) << f;
        EXPECT_EQ(Lit(f, kFirstCard, 30).count, 0) << f;
    }
    EXPECT_EQ(battle->partyGauge[2], 0);
    EXPECT_EQ(battle->partyGauge[0], 6000);
    EXPECT_EQ(battle->partyGauge[1], 7000);
    EXPECT_EQ(battle->partyGauge[3], 9000);
    EXPECT_EQ(battle->enemyGauge[2], 4000);
}

// Once the spirals have flown off, the ten images still orbit the caster (slot 2, at (400, 160)).
TEST_F(EnemySkillScreens, SpiralVortexAboutTheCaster) {
    for (int id : {408, 409}) {
        CastToTheEnd(id, 0, {40, 70, 100});
        EXPECT_GT(Lit(70).count, 40000) << id;
        ExpectLitAbout(id, 100, 400, 160, 30);
    }
}

}  // namespace
