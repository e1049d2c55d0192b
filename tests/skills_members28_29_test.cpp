// The skills of roster members 28 and 29 (ids 241 to 249) as a whole: every id builds its own class with
// its row, resources and last frame, ends on that frame only, leaves the drawing state reset and never
// writes past its record tables; and what they change besides the picture (243 clears its ally's
// modifiers, 246 and 248 hold the foes' gauges back), the same when the animation is cut short.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/image_codec.h"
#include "support/battle_fixture.h"
#include "support/member_skill_rows.h"
#include "support/replay_tempdir.h"
#include "support/skill_frames.h"
#include "support/spell_action.h"

namespace {

// clang-format off
constexpr MemberSkillRow kRows[] = {
    {241, 1, 1, 36, 225, 0, 50, 0, 100, 100, 110, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 4500, 120, 12, 3},
    {242, 1, 3, 60, 150, 150, 50, 50, 100, 150, 999999, 1, 0, 0, 0, 0, {0, 0, 0, 0, -40, 0}, 3, 2500, 120, 2, 2},
    {243, 0, 1, 48, 0, 0, 0, 0, 0, 0, 999999, 1, -1, -1, -1, 0, {0, 0, 0, 0, 0, 0}, 0, 5000, 120, 1, 2},
    {244, 0, 0, 80, 0, 0, 0, 0, 0, 0, 999999, 1, 0, 0, 0, 0, {75, 75, 0, 0, -75, 0}, 0, 8000, 100, 1, 2},
    {245, 1, 1, 88, 250, 0, 40, 0, 100, 200, 110, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 3, 0, 130, 14, 4},
    {246, 1, 1, 64, 0, 175, 0, 50, 100, 175, 999999, 1, 0, 0, 0, 75, {0, 0, 0, 0, 0, 0}, 6, 3800, 90, 3, 2},
    {247, 1, 2, 64, 0, 300, 0, 50, 100, 125, 125, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 6, 3000, 120, 5, 2},
    {248, 1, 3, 96, 0, 200, 0, 50, 100, 200, 999999, 1, 0, 0, 0, 66, {0, 0, 0, 0, 0, 0}, 6, 1000, 130, 2, 5},
    {249, 1, 3, 188, 0, 300, 0, 50, 100, 300, 180, 1, 0, 0, 0, 100, {0, 0, 0, 0, 0, 0}, 6, 4000, 140, 16, 7},
};
// clang-format on

// Record tables end where the last group ends; the scratch cells hold the rocks, the drawn angles and
// the requiem's spin.
constexpr WorkSpan kWorkSpans[] = {
    {241, 920, 9998}, {242, 3000, -1}, {243, 7800, 9999}, {244, 300, -1},    {245, 8210, 9996},
    {246, 840, -1},   {247, 5500, -1}, {248, 3360, -1},   {249, 3600, 9998},
};

class MemberSkills28To29 : public ::testing::TestWithParam<MemberSkillRow> {};

TEST_P(MemberSkills28To29, BuildsItsOwnClassWithItsRowAndResources) {
    ExpectBuiltWithItsRowAndResources(GetParam());
}

TEST_P(MemberSkills28To29, EndsOnItsLastFrameOnlyWithTheDrawingStateReset) {
    ExpectEndsOnItsLastFrameOnly(GetParam(), true);
}

TEST_P(MemberSkills28To29, NeverWritesPastItsTablesHoweverLongItRuns) {
    ExpectNoWritesPastItsTables(GetParam(), kWorkSpans);
}

INSTANTIATE_TEST_SUITE_P(Members28To29, MemberSkills28To29, ::testing::ValuesIn(kRows), MemberSkillTestName);

TEST(MemberSkills28To29Ledger, EveryIdIsBuiltAndSkill250HasNoClass) {
    ExpectListedIdsBuiltAndGapsEmpty(241, 250, kRows);
}

TEST(MemberSkills28To29Ledger, TheRosterSlotsNameTheSkillsAndTheirCosts) {
    SkillRig rig;
    for (int k : {28, 29}) {
        const CChara& c = *rig.rig.party->chara[k];
        for (int j = 0; j < 5; ++j) {
            if (c.spellId[j] < 0) continue;
            std::unique_ptr<CSpell> s(MakeSpell(c.spellId[j], &rig.battle()));
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(IsStandInSpell(s.get())) << "member " << k << " slot " << j;
            EXPECT_EQ(s->spCost, c.spellSpCost[j]) << "member " << k << " slot " << j;
            EXPECT_STREQ(s->name, c.spellName[j]);
            for (const char* line : c.spellText[j]) EXPECT_LE(std::strlen(line), 34u) << line;
        }
    }
    const CChara& seraphine = *rig.rig.party->chara[29];
    EXPECT_EQ(seraphine.spellId[4], -1);
    EXPECT_EQ(seraphine.spellSpCost[4], 0);
}

// ---- State written on the last frame ----

// Runs a skill to its end as the battle does: the ordinary way, or cut short at frame 30. Returns the
// frame that ended it.
int Drive(CSpell& s, int showAnimation) {
    int32_t frame = 0;
    for (int calls = 0; calls < 1000; ++calls) {
        if (DriveSpellFrame(s, frame, showAnimation)) return frame;
        ++frame;
    }
    ADD_FAILURE() << "never ended";
    return -1;
}

// Field dressing on slot 2: the six stat modifiers of that row go to 0, raised or lowered; the
// affinities and the other rows stay.
TEST(MemberSkills28To29State, FieldDressingClearsTheSixModifiersOfItsAllyOnce) {
    for (int show : {1, 0}) {
        SkillRig rig;
        rig.rig.SetFront(28, 1, 2, 3);
        rig.battle().actorSlot = 0;
        rig.battle().targetSlot = 2;
        int before[12][12];
        for (int i = 0; i < 12; ++i) {
            for (int j = 0; j < 12; ++j)
                before[i][j] = rig.battle().partyBuff[i][j] = (i + 1) * (j % 2 ? -3 : 4);
        }
        std::unique_ptr<CSpell> s(MakeSpell(243, &rig.battle()));
        RunFrames(*s, 0, 0);
        EXPECT_EQ(Drive(*s, show), 120);
        for (int i = 0; i < 12; ++i) {
            for (int j = 0; j < 12; ++j) {
                const int want = i == 2 && j < 6 ? 0 : before[i][j];
                EXPECT_EQ(rig.battle().partyBuff[i][j], want)
                    << "show " << show << " [" << i << "][" << j << "]";
            }
        }
        // Frames past the last change nothing again.
        rig.battle().partyBuff[2][0] = 9;
        RunFrames(*s, 121, 200);
        EXPECT_EQ(rig.battle().partyBuff[2][0], 9);
    }
}

struct GaugeCase {
    int battleId;
    int before[4];
    int after246[4];  // on target slot 1
    int after248[4];
};
// A random encounter takes 2500, a fixed battle 1000; nothing falls below 0. Skill 248 lowers every slot,
// the empty ones too (slot 3 holds no enemy here).
constexpr GaugeCase kGaugeCases[] = {
    {0, {5000, 9000, 2400, 0}, {5000, 6500, 2400, 0}, {2500, 6500, 0, 0}},
    {0, {12000, 1800, 2500, 2501}, {12000, 0, 2500, 2501}, {9500, 0, 0, 1}},
    {7, {5000, 9000, 1000, 999}, {5000, 8000, 1000, 999}, {4000, 8000, 0, 0}},
    {83, {0, 700, 10000, 1001}, {0, 0, 10000, 1001}, {0, 0, 9000, 1}},
};

TEST(MemberSkills28To29State, NeedleAndKnellHoldTheGaugesBackOnceInBothModes) {
    for (const GaugeCase& c : kGaugeCases) {
        for (int id : {246, 248}) {
            for (int show : {1, 0}) {
                SkillRig rig;
                rig.battle().battleId = c.battleId;
                rig.battle().targetSlot = 1;
                for (int k = 0; k < 4; ++k) rig.battle().enemyGauge[k] = c.before[k];
                std::unique_ptr<CSpell> s(MakeSpell(id, &rig.battle()));
                EXPECT_EQ(Drive(*s, show), id == 246 ? 90 : 130);
                const int* want = id == 246 ? c.after246 : c.after248;
                for (int k = 0; k < 4; ++k) {
                    EXPECT_EQ(rig.battle().enemyGauge[k], want[k])
                        << id << " battle " << c.battleId << " show " << show << " slot " << k;
                }
                RunFrames(*s, (id == 246 ? 91 : 131), 250);
                for (int k = 0; k < 4; ++k) EXPECT_EQ(rig.battle().enemyGauge[k], want[k]) << "past the end";
            }
        }
    }
}

// The two battle writes refuse a slot outside the tables, whatever the battle holds there.
TEST(MemberSkills28To29State, TheBattleWritesLeaveSlotsOutsideTheTablesAlone) {
    SkillRig rig;
    std::unique_ptr<CSpell> spell(MakeSpell(246, &rig.battle()));
    const CSpell& s = *spell;
    for (int k = 0; k < 4; ++k) rig.battle().enemyGauge[k] = 3000;
    for (int i = 0; i < 12; ++i) rig.battle().partyBuff[i][0] = 7;
    for (int slot : {-1, 4, 11, 255}) {
        SlowEnemyGauge(s, slot, 2500, 1000);
        ZeroPartyBuffs(s, slot, 6);
    }
    for (int k = 0; k < 4; ++k) EXPECT_EQ(rig.battle().enemyGauge[k], 3000);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(rig.battle().partyBuff[i][0], 7);
    ZeroPartyBuffs(s, 3, 99);  // never past the row's twelve entries
    EXPECT_EQ(rig.battle().partyBuff[4][0], 7);
}

// The other skills of the two members leave every table of the battle as it was: all they do comes
// through the battle's damage and after-effect steps.
TEST(MemberSkills28To29State, TheOtherSkillsTouchNothingOfTheBattle) {
    auto tables = [](const CBattle& b) {
        std::vector<int32_t> out(std::begin(b.enemyGauge), std::end(b.enemyGauge));
        out.insert(out.end(), std::begin(b.partyGauge), std::end(b.partyGauge));
        for (const auto& row : b.partyBuff) out.insert(out.end(), std::begin(row), std::end(row));
        for (const auto& row : b.enemyBuff) out.insert(out.end(), std::begin(row), std::end(row));
        for (const auto& row : b.partyAilment) out.insert(out.end(), std::begin(row), std::end(row));
        return out;
    };
    for (int id : {241, 242, 244, 245, 247, 249}) {
        SkillRig rig;
        rig.battle().targetSlot = 1;
        rig.battle().actorSlot = 1;
        for (int k = 0; k < 4; ++k) rig.battle().enemyGauge[k] = 4000 + k;
        for (int i = 0; i < 12; ++i) rig.battle().partyBuff[i][i] = -5;
        const std::vector<int32_t> before = tables(rig.battle());
        std::unique_ptr<CSpell> s(MakeSpell(id, &rig.battle()));
        Drive(*s, 1);
        EXPECT_EQ(tables(rig.battle()), before) << id;
    }
}

// ---- Through the battle's own action ----

class MemberSkills28To29Battle : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        for (int slot = 0; slot < 2; ++slot) AddEnemy(slot, 100000);
    }
    void Use(int slot, int id, int target) {
        battle->actorSide = BattleSide::party;
        battle->actorSlot = slot;
        battle->CreateSpell(id);
        battle->targetSlot = target;
        PlayCurrentSpell(*battle, id);
    }
};

// The worked case: an ally with ATK +40, DEF -30 and poison comes out with both at 0 and cured; a
// raised affinity stays, and the skill's modifiers add nothing back. Cast on the caster itself alike.
TEST_F(MemberSkills28To29Battle, FieldDressingLeavesItsAllyClearAndCuredInBothModes) {
    for (int show : {1, 0}) {
        for (int target : {1, 0}) {
            battle->showAnimation = show;
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 12; ++j) battle->partyBuff[i][j] = 0;
                for (int a = 0; a < 5; ++a) battle->partyAilment[i][a] = 0;
            }
            battle->partyBuff[target][0] = 40;
            battle->partyBuff[target][1] = -30;
            battle->partyBuff[target][7] = 20;
            battle->partyAilment[target][0] = 6;
            battle->partyAilment[target][2] = 3;
            party->chara[0]->sp = 100;
            Use(0, 243, target);
            EXPECT_EQ(battle->partyBuff[target][0], 0) << show << target;
            EXPECT_EQ(battle->partyBuff[target][1], 0) << show << target;
            EXPECT_EQ(battle->partyBuff[target][7], 20) << show << target;
            EXPECT_EQ(battle->partyAilment[target][0], 0) << show << target;
            EXPECT_EQ(battle->partyAilment[target][2], 0) << show << target;
            EXPECT_EQ(party->chara[0]->sp, 52);
            battle->phase = BattlePhase::fillGauges;
        }
    }
}

// ---- Cut strips ----

// A strip picture smaller than the six cuts a skill takes from it: the cuts that would reach past its
// edge are refused (no handle), the others share its pixels, and the skill still runs to its end.
TEST(MemberSkills28To29Art, CutsPastASmallStripAreRefusedAndTheSkillRunsOn) {
    StartHeadlessLibraryOnceForContent();
    ScopedGameDir dir("skills_small_strips");
    std::filesystem::create_directories("img");
    const std::vector<uint32_t> rock(250 * 100, 0xff808080u);
    ASSERT_TRUE(platform::WritePng("img/Spell_Spell304_Graph1.png", rock.data(), 250, 100, 250));
    const std::vector<uint32_t> ember(100 * 40, 0xffffc080u);
    ASSERT_TRUE(platform::WritePng("img/Spell_Spell49_Graph3.png", ember.data(), 100, 40, 100));
    struct Strip {
        int id, source, firstCut, fitting;
    };
    // 250 px holds two cuts of 100; 100 px holds two cuts of 40.
    for (const Strip& st : {Strip{241, 6, 7, 2}, Strip{245, 2, 3, 2}, Strip{249, 9, 10, 2}}) {
        SkillRig rig;
        rig.battle().targetSlot = 0;
        std::unique_ptr<CSpell> s(MakeSpell(st.id, &rig.battle()));
        ASSERT_NE(s->graph[st.source], -1) << st.id;
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(s->graph[st.firstCut + k] != -1, k < st.fitting) << st.id << " cut " << k;
        }
        int32_t frame = 0;
        while (!DriveSpellFrame(*s, frame, 1)) ++frame;
        EXPECT_EQ(frame, s->lastFrame);
    }
}

}  // namespace
