// What the skills of members 30 to 32 change besides the picture: the familiar's rates fixed from the
// formation (253), the oath fixed from Valka's TP and paid with it (257), the gauges wound up (254) and
// run back (262), each the same when the animation is cut short; the battle around 262 when it knocks
// out its own caster or the whole front row; and the petal strip of 258 cut from a picture too small.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/image_codec.h"
#include "support/battle_fixture.h"
#include "support/replay_tempdir.h"
#include "support/skill_frames.h"

namespace {

// Runs a skill to its end as the battle does: the ordinary way, or cut short at frame 30.
void Drive(CSpell& s, int showAnimation) {
    int32_t frame = 0;
    for (int calls = 0; calls < 1000; ++calls) {
        if (DriveSpellFrame(s, frame, showAnimation)) return;
        ++frame;
    }
    FAIL() << "never ended";
}

// ---- 253: Kestrel (roster 5) and Caspian (roster 20) lend the familiar power ----

enum Where { absent, reserve, front };

struct FamiliarCase {
    Where kestrel, caspian;
    int mag, damageScale;
};
constexpr FamiliarCase kFamiliarCases[] = {
    {absent, absent, 150, 150},  {reserve, absent, 200, 150}, {front, absent, 250, 150},
    {absent, reserve, 150, 200}, {absent, front, 150, 250},   {reserve, reserve, 200, 200},
    {front, reserve, 250, 200},  {reserve, front, 200, 250},  {front, front, 300, 300},
};

TEST(Members30To32State, TheFamiliarTakesItsRatesFromWhereKestrelAndCaspianStand) {
    for (const FamiliarCase& c : kFamiliarCases) {
        SkillRig rig;
        CParty& party = *rig.rig.party;
        rig.rig.SetFront(30, 1, 255, 2);  // Quill casts from slot 0
        party.formation[4] = 7;
        party.formation[9] = 8;
        if (c.kestrel == front) party.formation[2] = 5;
        if (c.kestrel == reserve) party.formation[11] = 5;
        if (c.caspian == front) party.formation[3] = 20;
        if (c.caspian == reserve) party.formation[6] = 20;
        std::unique_ptr<CSpell> s(MakeSpell(253, &rig.battle()));
        EXPECT_EQ(s->magRate, c.mag) << c.kestrel << " " << c.caspian;
        EXPECT_EQ(s->damageScale, c.damageScale) << c.kestrel << " " << c.caspian;
    }
}

// ---- 254: every other front member acts next, Lioren (roster 27) furthest ----

TEST(Members30To32State, OverclockWindsUpTheOtherFrontMembersOnceOnFrame100) {
    for (int show : {1, 0}) {
        SkillRig rig;
        CBattle& b = rig.battle();
        rig.rig.SetFront(30, 27, 255, 4);
        b.party->formation[5] = 9;
        b.actorSlot = 0;
        const int before[12] = {10400, 3000, 4444, 0, 100, 200, 300, 400, 500, 600, 700, 800};
        for (int i = 0; i < 12; ++i) b.partyGauge[i] = before[i];
        std::unique_ptr<CSpell> s(MakeSpell(254, &rig.battle()));
        RunFrames(*s, 0, 98);
        EXPECT_EQ(b.partyGauge[1], 3000) << "nothing before the end frame";
        Drive(*s, show);
        const int want[12] = {10400, 12000, 4444, 10000, 100, 200, 300, 400, 500, 600, 700, 800};
        for (int i = 0; i < 12; ++i) EXPECT_EQ(b.partyGauge[i], want[i]) << "slot " << i << " show " << show;
        RunFrames(*s, 101, 140);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(b.partyGauge[i], want[i]) << "past the end, slot " << i;
    }
}

// ---- 257: the oath, fixed by Valka's TP when it is chosen, spends it all ----

TEST(Members30To32State, TheOathLiftsTheFrontRowOnlyWhenValkaHadTpAndSpendsItAll) {
    for (int tp : {0, 1, 7}) {
        for (int show : {1, 0}) {
            SkillRig rig;
            rig.rig.SetFront(1, 2, 31, 3);
            rig.battle().actorSlot = 2;
            CChara& valka = *rig.rig.party->chara[31];
            valka.tp = tp;
            std::unique_ptr<CSpell> s(MakeSpell(257, &rig.battle()));
            const int lift = tp > 0 ? 100 : 0;
            EXPECT_EQ(s->hasAfterEffects, tp > 0 ? 1 : 0);
            const int want[6] = {lift, lift, lift, lift, 0, 0};
            for (int i = 0; i < 6; ++i) EXPECT_EQ(s->statMod[i], want[i]) << "tp " << tp;
            valka.tp = tp + 5;  // TP won after the choice changes nothing of the sheet
            if (show == 1) {
                RunFrames(*s, 0, 119);
                EXPECT_EQ(valka.tp, tp + 5) << "nothing before frame 120";
                EXPECT_EQ(s->Update(120), 1);
            } else {
                Drive(*s, 0);
            }
            EXPECT_EQ(valka.tp, 0) << "tp " << tp << " show " << show;
            EXPECT_EQ(rig.rig.party->chara[1]->tp, 0);
            EXPECT_EQ(s->hasAfterEffects, tp > 0 ? 1 : 0) << "the sheet stays as it was made";
        }
    }
}

// A caster slot holding nobody is never used as a roster index: no oath, and no TP written anywhere.
TEST(Members30To32State, AnEmptyCasterSlotChangesNothing) {
    SkillRig rig;
    rig.rig.SetFront(255, 1, 2, 3);
    rig.battle().actorSlot = 0;
    for (int k = 0; k < kRosterSize; ++k) rig.rig.party->chara[k]->tp = 4;
    for (int id : {254, 257, 262}) {
        std::unique_ptr<CSpell> s(MakeSpell(id, &rig.battle()));
        EXPECT_EQ(s->hasAfterEffects, id == 262 ? 1 : 0);
        Drive(*s, 1);
    }
    for (int k = 0; k < kRosterSize; ++k) EXPECT_EQ(rig.rig.party->chara[k]->tp, 4) << k;
}

// ---- 262: the other front gauges run back to half ----

TEST(Members30To32State, WindUpHalvesTheOtherFrontGaugesOnceEvenOfAnEmptySlot) {
    struct Case {
        int actor;
        int front[4];
        int before[4];
        int after[4];
    } cases[] = {
        {1, {1, 32, 2, 3}, {9001, 12345, 7500, 5000}, {4500, 12345, 3750, 2500}},
        {3, {1, 255, 2, 32}, {-3, 8001, 1, 6000}, {-1, 4000, 0, 6000}},
    };
    for (const Case& c : cases) {
        for (int show : {1, 0}) {
            SkillRig rig;
            CBattle& b = rig.battle();
            rig.rig.SetFront(c.front[0], c.front[1], c.front[2], c.front[3]);
            b.actorSlot = c.actor;
            for (int i = 0; i < 4; ++i) b.partyGauge[i] = c.before[i];
            for (int i = 4; i < 12; ++i) b.partyGauge[i] = 9000 + i;
            std::unique_ptr<CSpell> s(MakeSpell(262, &b));
            Drive(*s, show);
            RunFrames(*s, 121, 150);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(b.partyGauge[i], c.after[i]) << "slot " << i << " show " << show;
            for (int i = 4; i < 12; ++i) EXPECT_EQ(b.partyGauge[i], 9000 + i) << "reserve untouched";
        }
    }
}

// ---- 262 in the battle: its jolt can knock out its own caster, or the whole front row ----

class Members30To32WindUpBattle : public BattleFixture {
  protected:
    void Cast(int actorSlot, int showAnimation) {
        AddEnemy(0, 5000);
        battle->showAnimation = showAnimation;
        battle->actorSide = BattleSide::party;
        battle->actorSlot = actorSlot;
        party->chara[party->formation[actorSlot]]->mag = 400;
        battle->CreateSpell(262);
        ASSERT_NE(battle->currentSpell, nullptr);
        battle->phase = BattlePhase::resolveSpell;
        battle->resolveStep = ResolveStep::animation;
        battle->actionFrame = 0;
        RunAction();
    }
};

TEST_F(Members30To32WindUpBattle, ACasterItKnocksOutLeavesTheFormationWithNoGaugeOrModifiers) {
    for (int show : {1, 0}) {
        SetUp();
        party->chara[1]->hp = 1;
        for (int i = 0; i < 4; ++i) battle->partyGauge[i] = 8000;
        Cast(1, show);
        EXPECT_EQ(battle->phase, BattlePhase::pickActor);
        EXPECT_EQ(party->formation[1], 255);
        EXPECT_EQ(battle->partyGauge[1], 0);
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(battle->partyBuff[1][j], 0) << "nothing through the empty slot";
        for (int slot : {0, 2, 3}) {
            EXPECT_EQ(party->formation[slot], slot);
            EXPECT_EQ(battle->partyGauge[slot], 4000) << slot;  // halved by the skill itself
            for (int j = 0; j < 4; ++j) EXPECT_EQ(battle->partyBuff[slot][j], 75) << slot;
        }
        EXPECT_EQ(battle->currentSpell, nullptr);
        TearDown();
    }
}

TEST_F(Members30To32WindUpBattle, EmptyingTheFrontRowLosesTheBattle) {
    for (int show : {1, 0}) {
        SetUp();
        for (int k = 0; k < 4; ++k) party->chara[k]->hp = 1;
        party->formation[5] = 6;  // a reserve member does not keep the battle going
        Cast(2, show);
        EXPECT_EQ(battle->phase, BattlePhase::defeat);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(party->formation[i], 255);
        for (CEnemy* e : battle->enemy) EXPECT_EQ(e, nullptr);
        EXPECT_EQ(battle->currentSpell, nullptr);
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 12; ++j) EXPECT_EQ(battle->partyBuff[i][j], 0);
        }
        TearDown();
    }
}

// ---- 258: a petal strip smaller than six cells of 40 gives only the cells that fit ----

TEST(Members30To32State, PetalCellsPastASmallStripAreRefusedAndTheSkillStillRuns) {
    StartHeadlessLibraryOnceForContent();
    for (int width : {240, 100}) {
        ScopedGameDir dir(("petals" + std::to_string(width)).c_str());
        std::filesystem::create_directories("img");
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * 40, 0x336633);
        ASSERT_TRUE(platform::WritePng("img/Spell_Spell49_Graph3.png", pixels.data(), width, 40, width));
        SkillRig rig;
        std::unique_ptr<CSpell> s(MakeSpell(258, &rig.battle()));
        ASSERT_EQ(s->lastGraph, 11);
        EXPECT_NE(s->graph[3], -1);
        for (int cell = 0; cell < 6; ++cell) {
            const bool fits = 40 * (cell + 1) <= width;
            EXPECT_EQ(s->graph[4 + cell] != -1, fits) << "width " << width << " cell " << cell;
            int w = 0, h = 0;
            if (fits) {
                ASSERT_EQ(QueryGraphSize(s->graph[4 + cell], &w, &h), 0);
                EXPECT_EQ(w, 40);
                EXPECT_EQ(h, 40);
            }
        }
        for (int f = 0; f <= 120; ++f) EXPECT_EQ(s->Update(f), f == 120 ? 1 : 0);
    }
}

}  // namespace
