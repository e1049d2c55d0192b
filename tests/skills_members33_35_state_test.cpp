// What the skills of members 33 to 35 change besides the picture: only 272 writes the battle's tables
// itself (Ashe trades DEF and MND for MAG on its last frame, before the damage step), and every skill
// leaves the same battle state whether its animation is shown or cut short at frame 30; on the cut-short
// path frame 30 runs twice, so some skills start a few more particles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "support/battle_fixture.h"
#include "support/skill_frames.h"
#include "support/spell_action.h"

namespace {

// The battle's own tables that a skill could write.
struct BattleTables {
    int32_t partyGauge[12];
    int32_t enemyGauge[4];
    int32_t partyAilment[12][5];
    int32_t enemyAilment[4][5];
    int32_t partyBuff[12][12];
    int32_t enemyBuff[4][12];

    explicit BattleTables(const CBattle& b) {
        std::memcpy(partyGauge, b.partyGauge, sizeof partyGauge);
        std::memcpy(enemyGauge, b.enemyGauge, sizeof enemyGauge);
        std::memcpy(partyAilment, b.partyAilment, sizeof partyAilment);
        std::memcpy(enemyAilment, b.enemyAilment, sizeof enemyAilment);
        std::memcpy(partyBuff, b.partyBuff, sizeof partyBuff);
        std::memcpy(enemyBuff, b.enemyBuff, sizeof enemyBuff);
    }
    bool operator==(const BattleTables& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

// A battle whose tables all hold distinct values, Ashe (roster 34) casting from front slot 2.
void FillTables(SkillRig& rig) {
    CBattle& b = rig.battle();
    rig.rig.SetFront(33, 35, 34, 255);
    b.actorSlot = 2;
    b.targetSlot = 1;
    for (int i = 0; i < 12; ++i) {
        b.partyGauge[i] = 100 * i + 7;
        for (int j = 0; j < 5; ++j) b.partyAilment[i][j] = i + j;
        for (int j = 0; j < 12; ++j) b.partyBuff[i][j] = (i * 12 + j) % 90 - 40;
    }
    for (int i = 0; i < 4; ++i) {
        b.enemyGauge[i] = 5000 + i;
        for (int j = 0; j < 5; ++j) b.enemyAilment[i][j] = 2 * i + j;
        for (int j = 0; j < 12; ++j) b.enemyBuff[i][j] = j - i;
    }
}

// The party's HP, SP and TP.
std::vector<int> PartyMeters(const CParty& p) {
    std::vector<int> out;
    for (const CChara* c : p.chara) {
        out.push_back(c->hp);
        out.push_back(c->sp);
        out.push_back(c->tp);
    }
    return out;
}

TEST(Members33To35State, NoSkillButAshesEmberRainTouchesTheBattleOnEitherPath) {
    for (int id : {266, 267, 268, 269, 270, 271, 273, 276, 277, 278, 279}) {
        for (int show : {1, 0}) {
            SkillRig rig;
            FillTables(rig);
            const BattleTables before(rig.battle());
            const std::vector<int> meters = PartyMeters(*rig.rig.party);
            std::unique_ptr<CSpell> s(MakeSpell(id, &rig.battle()));
            EXPECT_EQ(DriveToEnd(*s, show), s->lastFrame) << id;
            EXPECT_TRUE(BattleTables(rig.battle()) == before) << "skill " << id << " show " << show;
            EXPECT_EQ(PartyMeters(*rig.rig.party), meters) << id;
        }
    }
}

struct TradeCase {
    int mag, def, mnd;     // the caster's modifiers before
    int mag2, def2, mnd2;  // and after
};
// MAG rises by 35 up to 100; DEF and MND fall by 20 down to -50.
constexpr TradeCase kTrades[] = {
    {80, -40, 0, 100, -50, -20},    {100, 0, 0, 100, -20, -20},  {0, 0, 0, 35, -20, -20},
    {-50, -50, -31, -15, -50, -50}, {65, 30, -30, 100, 10, -50},
};

TEST(Members33To35State, EmberRainTradesTheCastersGuardForMagicOnceOnEitherPath) {
    for (const TradeCase& c : kTrades) {
        for (int show : {1, 0}) {
            SkillRig rig;
            FillTables(rig);
            CBattle& b = rig.battle();
            b.partyBuff[2][BuffIndex::mag] = c.mag;
            b.partyBuff[2][BuffIndex::def] = c.def;
            b.partyBuff[2][BuffIndex::mnd] = c.mnd;
            BattleTables want(b);
            want.partyBuff[2][BuffIndex::mag] = c.mag2;
            want.partyBuff[2][BuffIndex::def] = c.def2;
            want.partyBuff[2][BuffIndex::mnd] = c.mnd2;
            std::unique_ptr<CSpell> s(MakeSpell(272, &b));
            // Shown: frames 0 to 139 one by one; cut short: frames 0 to 29, then the rest in one go.
            const int32_t stop = show == 1 ? 140 : 30;
            int32_t frame = 0;
            for (; frame < stop; ++frame) ASSERT_FALSE(DriveSpellFrame(*s, frame, show));
            EXPECT_EQ(b.partyBuff[2][BuffIndex::mag], c.mag) << "nothing changes before the last frame";
            EXPECT_TRUE(DriveSpellFrame(*s, frame, show));
            EXPECT_EQ(frame, 140);
            EXPECT_TRUE(BattleTables(b) == want) << "mag " << c.mag << " show " << show;
            // Frames past the last change nothing more.
            for (int f = 141; f < 200; ++f) s->Update(f);
            EXPECT_TRUE(BattleTables(b) == want);
        }
    }
}

// Records with an age (or a record ever started) in a group of the work area.
int StartedRecords(const CSpell& s, int base, int stride, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += s.work[base + stride * i] != 0 ? 1 : 0;
    return n;
}

struct SpawnCase {
    int id, base, stride, count;
    int shown, cutShort;
};
// Frame 30 runs twice when cut short: 270 starts two more motes, 272 a core and two halos, 276 a pair of
// bolts and 278 four bursts; 268 sets orbs 0 to 2 again and 277 writes darts 0 to 7 again, so their
// counts stay. No group ever runs full.
constexpr SpawnCase kSpawns[] = {
    {266, 0, 6, 10, 6, 6},         {267, 0, 6, 30, 14, 14},      {268, 0, 6, 12, 12, 12},
    {268, 1200, 12, 30, 30, 30},   {269, 0, 4, 10, 10, 10},      {270, 0, 6, 500, 100, 102},
    {272, 0, 7, 30, 25, 26},       {272, 350, 7, 250, 140, 142}, {276, 0, 5, 50, 22, 24},
    {277, 5000, 6, 500, 144, 144}, {278, 0, 7, 500, 164, 168},   {279, 0, 10, 50, 24, 24},
};

TEST(Members33To35State, EveryGroupHasRoomAndFrameThirtyTwiceStartsOnlyWhatItSpawns) {
    for (const SpawnCase& c : kSpawns) {
        for (int show : {1, 0}) {
            SkillRig rig;
            rig.battle().targetSlot = 1;
            rig.battle().enemyPos[1] = {300, 200};
            std::unique_ptr<CSpell> s(MakeSpell(c.id, &rig.battle()));
            ASSERT_EQ(DriveToEnd(*s, show), s->lastFrame);
            EXPECT_EQ(StartedRecords(*s, c.base, c.stride, c.count), show == 1 ? c.shown : c.cutShort)
                << "skill " << c.id << " group at " << c.base << " show " << show;
        }
    }
}

// 271's embers burn down and free their records: at most 15 burn at once, however many have fallen.
// Driven past its last frame, the skill lets the last ember burn out.
TEST(Members33To35State, DeepStarsEmbersBurnDownAndFreeTheirRecords) {
    SkillRig rig;
    std::unique_ptr<CSpell> s(MakeSpell(271, &rig.battle()));
    int most = 0;
    for (int f = 0; f <= 178; ++f) {
        s->Update(f);
        most = std::max(most, StartedRecords(*s, 0, 6, 30));
    }
    EXPECT_LE(most, 15);
    EXPECT_GE(most, 8);
    EXPECT_EQ(StartedRecords(*s, 0, 6, 30), 0) << "the last, of size 270 at most, is gone 90 frames after frame 88";
}

// The damage step follows the last frame, so the raised MAG already counts: a caster whose MAG modifier
// stands at 65 hits as hard as one at 100, and one at 0 (raised to 35) less hard.
class EmberRainInBattle : public BattleFixture {
  protected:
    int DamageWithMagModifier(int mag) {
        SetRandomSeed(77);
        CEnemy* e = battle->enemy[0] != nullptr ? battle->enemy[0] : AddEnemy(0);
        e->hp = e->maxHp = 100000;
        battle->enemyPos[0] = {320, 170};
        party->chara[0]->mag = 120;
        party->chara[0]->sp = 500;
        battle->partyBuff[0][BuffIndex::mag] = mag;
        battle->actorSide = BattleSide::party;
        battle->actorSlot = 0;
        battle->CreateSpell(272);
        PlayCurrentSpell(*battle, 272);
        EXPECT_EQ(battle->partyBuff[0][BuffIndex::mag], std::min(mag + 35, 100));
        const int damage = 100000 - e->hp;
        battle->phase = BattlePhase::fillGauges;
        return damage;
    }
};

TEST_F(EmberRainInBattle, TheDamageOfTheSameActionUsesTheRaisedMagic) {
    const int at100 = DamageWithMagModifier(100);
    EXPECT_GT(at100, 0);
    EXPECT_EQ(DamageWithMagModifier(65), at100);
    EXPECT_LT(DamageWithMagModifier(0), at100);
}

}  // namespace
