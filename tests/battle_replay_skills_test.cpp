// A battle in which a company of members 10 to 19 uses every one of their skills, driven frame by
// frame through the battle's own action step and drawing, with the game's pictures and sounds. Each
// skill must animate to its end and take its effect: damage on the foes, heals, cures and the buff
// writes. With SKILL_SHOT_DIR set, a few frames of each skill are saved there as PNG pictures.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/factories.h"
#include "support/battle_fixture.h"

namespace {

namespace fs = std::filesystem;

class SkillBattleReplay : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        previous = fs::current_path();
        fs::current_path(GAME_DATA_DIR);
        system->blackScreenImage = LoadImageGraph("img/System_BlackScreen.png", 0);
        system->whiteScreenImage = LoadImageGraph("img/System_WhiteScreen.png", 0);
        system->grayScreenImage = LoadImageGraph("img/System_GrayScreen.png", 0);
        battle->backgroundImage = LoadImageGraph("img/Battle_BackGround.png", 0);
        battle->panoramaImage = LoadImageGraph("img/Battle_Panorama_16F.png", 0);
        for (int slot = 0; slot < 3; ++slot) {
            CEnemy* e = AddEnemy(slot, 1000000);
            e->graph = LoadImageGraph("img/Enemy_Shade.png", 0);
            e->graphWidth = e->graphHeight = 160;
            e->def = e->mnd = 10;
            e->deathResist = 100;  // the killing skills must not empty the field
            battle->enemyPos[slot] = {170 + 150 * slot, 190};
        }
        if (const char* dir = std::getenv("SKILL_SHOT_DIR")) shotDir = dir;
    }
    void TearDown() override {
        for (int slot = 0; slot < 3; ++slot) ReleaseGraph(battle->enemy[slot]->graph, 0);
        BattleFixture::TearDown();
        fs::current_path(previous);
    }

    // The four members of a company in the front slots, each strong enough to hurt and with SP to spare.
    void Company(int a, int b, int c, int d) {
        const int members[4] = {a, b, c, d};
        for (int slot = 0; slot < 4; ++slot) {
            party->formation[slot] = members[slot];
            CChara* ch = party->chara[members[slot]];
            ch->level = 20;
            ch->maxHp = 900;
            ch->hp = 300;
            ch->maxSp = ch->sp = 999;
            ch->atk = ch->mag = 120;
            ch->def = ch->mnd = 40;
            ch->spd = 100;
            for (int32_t& r : ch->elementResist) r = 100;
            for (int32_t& r : ch->ailmentResist) r = 0;
        }
    }

    // The member in front slot `slot` uses skill `id` on target `target` through the battle's action
    // step; returns the frames the animation took. Pictures of a few frames go to the shot folder.
    int Use(int slot, int id, int target) {
        CSpell* s = MakeSpell(id, battle.get()).release();  // the battle owns its current skill
        EXPECT_NE(s, nullptr);
        EXPECT_FALSE(IsStandInSpell(s));
        battle->currentSpell = s;
        battle->actorSide = BattleSide::party;
        battle->actorSlot = slot;
        battle->targetSlot = target;
        battle->phase = BattlePhase::resolveSpell;
        battle->resolveStep = ResolveStep::animation;
        battle->actionFrame = 0;
        int animationFrames = 0;
        for (int frame = 0; frame < 2000 && battle->phase == BattlePhase::resolveSpell; ++frame) {
            if (battle->resolveStep == ResolveStep::animation) ++animationFrames;
            const int action = battle->actionFrame;
            const bool shoot = battle->resolveStep == ResolveStep::animation &&
                               (action == 45 || action == 75 || action == 105);
            ClearDrawTarget();
            battle->Update();
            if (shoot && !shotDir.empty()) {
                const std::string path =
                    shotDir + "/skill" + std::to_string(id) + "_f" + std::to_string(action) + ".png";
                SaveScreenPng(path.c_str());
            }
        }
        EXPECT_NE(battle->phase, BattlePhase::resolveSpell) << "skill " << id << " never ended";
        EXPECT_EQ(battle->currentSpell, nullptr);
        return animationFrames;
    }

    int EnemyHpSum() const {
        int sum = 0;
        for (int slot = 0; slot < 3; ++slot) sum += battle->enemy[slot]->hp;
        return sum;
    }

    fs::path previous;
    std::string shotDir;
};

struct Cast {
    int member, id, target;
};

// Every skill of members 10 to 19 in four companies; targets are enemy slots for skills on the foes
// and front slots for skills on the own side.
TEST_F(SkillBattleReplay, EveryMemberUsesEverySkillAndItTakesEffect) {
    const int companies[3][4] = {{10, 11, 12, 13}, {14, 15, 16, 17}, {18, 19, 10, 11}};
    const Cast casts[] = {{10, 51, 1}, {10, 52, 0}, {10, 53, 0}, {10, 54, 0}, {11, 56, 1}, {11, 57, 0},
                          {11, 58, 0}, {12, 61, 2}, {12, 62, 0}, {12, 63, 0}, {13, 66, 0}, {13, 67, 1},
                          {13, 68, 0}, {13, 69, 2}, {14, 71, 1}, {14, 72, 0}, {14, 73, 2}, {14, 74, 0},
                          {15, 76, 1}, {15, 77, 0}, {15, 78, 3}, {15, 79, 0}, {16, 81, 0}, {16, 82, 0},
                          {16, 83, 0}, {16, 84, 2}, {17, 86, 1}, {17, 87, 0}, {17, 88, 2}, {17, 89, 0},
                          {18, 91, 0}, {18, 92, 0}, {18, 93, 2}, {18, 94, 3}, {19, 96, 0}, {19, 97, 0},
                          {19, 98, 1}, {19, 99, 1}};
    for (int n = 0; n < 3; ++n) {
        const int(&company)[4] = companies[n];
        Company(company[0], company[1], company[2], company[3]);
        for (const Cast& c : casts) {
            int slot = -1;
            for (int i = 0; i < 4; ++i) {
                if (company[i] == c.member) slot = i;
            }
            if (slot < 0 || (n == 2 && c.member != 18 && c.member != 19)) continue;
            int side = 0, attackScale = 0, magRate = 0, gaugeAfter = 0;
            {
                std::unique_ptr<CSpell> probe(MakeSpell(c.id, battle.get()));
                side = probe->targetSide;
                attackScale = probe->attackScale;
                magRate = probe->magRate;
                gaugeAfter = probe->gaugeAfter;
            }
            const int target = c.target;
            for (int i = 0; i < 4; ++i) party->chara[company[i]]->hp = 300;
            battle->partyBuff[slot][BuffIndex::spd] = 0;
            battle->partyBuff[target][BuffIndex::def] = -30;
            const int hpBefore = EnemyHpSum();
            const int frames = Use(slot, c.id, target);
            EXPECT_GT(frames, 70) << "skill " << c.id;
            if (side == SpellSide::opponents && attackScale > 0) {
                EXPECT_LT(EnemyHpSum(), hpBefore) << "skill " << c.id << " hurt no foe";
            }
            if (side == SpellSide::ownSide && magRate < 0) {
                EXPECT_GT(party->chara[company[target]]->hp, 300) << "skill " << c.id << " healed nobody";
            }
            if (c.id == 58 || c.id == 93) {
                EXPECT_EQ(battle->partyBuff[target][BuffIndex::def], 0) << c.id;
            }
            if (c.id == 74) {
                EXPECT_EQ(battle->partyBuff[slot][BuffIndex::spd], 30);
            }
            EXPECT_EQ(battle->partyGauge[slot], gaugeAfter) << "skill " << c.id;
        }
    }
}

}  // namespace
