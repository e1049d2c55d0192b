// The skills of roster members 20 to 22 (ids 201 to 215) as a whole: every id builds its own class with
// the row, resources and last frame of its member's table, ends on that frame only, leaves the drawing
// state reset, draws nothing before frame 30 and never writes past its record tables. Then what they
// change besides the picture: the poison taken from the caster's level, the reserve's buffs of 204 and
// 205 and the years 214 shares, the same whether the animation plays or is cut short.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "support/member_skill_rows.h"
#include "support/replay_tempdir.h"
#include "support/skill_frames.h"

namespace {

// clang-format off
constexpr MemberSkillRow kRows[] = {
    {201, 1, 3, 60, 0, 250, 0, 50, 100, 150, 174, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 6, 4000, 100, 7, 2},
    {202, 1, 3, 60, 0, 150, 0, 50, 100, 350, 174, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 5, 4000, 130, 8, 3},
    {203, 1, 2, 48, 175, 175, 50, 50, 100, 200, 120, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 7000, 100, 2, 3},
    {204, 0, 3, 112, 0, 0, 0, 0, 0, 0, 99999, 1, 0, 0, 0, 0, {0, 20, 0, 20, 0, 0}, 0, 4000, 120, 3, 3},
    {205, 0, 3, 112, 0, 0, 0, 0, 0, 0, 99999, 1, 0, 0, 0, 0, {20, 0, 20, 0, 0, 0}, 0, 3500, 120, 3, 3},
    {206, 1, 3, 56, 0, 155, 0, 50, 100, 250, 160, 1, 0, 0, 0, 0, {0, 0, 0, -35, 0, 0}, 5, 3500, 90, 2, 2},
    {207, 1, 3, 56, 0, 135, 0, 50, 100, 350, 132, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 5, 3500, 80, 2, 3},
    {208, 1, 1, 48, 0, 200, 0, 50, 100, 200, 116, 1, 0, 0, 0, 0, {-15, -15, -15, -15, -15, -15}, 1, 3000, 90, 8, 2},
    {209, 1, 3, 48, 0, 100, 0, 50, 100, 200, 180, 1, kLevelScaled, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 3000, 130, 0, 1},
    {210, 0, 0, 72, 0, 0, 0, 0, 0, 0, 999999, 1, 0, 0, 0, 0, {40, 40, 40, 40, 40, 40}, 0, 8400, 110, 1, 2},
    {211, 1, 1, 40, 0, 250, 0, 50, 100, 150, 132, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 4000, 130, 2, 5},
    {212, 1, 3, 60, 0, 175, 0, 50, 100, 175, 180, 1, 0, 0, 0, 0, {-18, 0, 0, 0, 0, 0}, 2, 3000, 120, 1, 2},
    {213, 1, 3, 60, 0, 175, 0, 50, 100, 175, 180, 1, 0, 0, 0, 0, {0, 0, -18, 0, 0, 0}, 5, 3000, 110, 3, 9},
    {214, 0, 1, 88, 0, 0, 0, 0, 0, 0, 9999999, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 2500, 100, 3, 2},
    {215, 1, 3, 138, 0, 200, 0, 50, 100, 300, 200, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 6, 0, 120, 4, 3},
};
// clang-format on

// 213 keeps its five ring ages at work[9000]; 204 and 205 the angle of the next mote at work[9999].
constexpr WorkSpan kWorkSpans[] = {
    {201, 650, -1},  {202, 2100, -1}, {203, 5500, -1}, {204, 3000, 9999}, {205, 3000, 9999},
    {206, 100, -1},  {207, 8000, -1}, {208, 1120, -1}, {209, 4000, -1},   {210, 300, -1},
    {211, 7200, -1}, {212, 960, -1},  {213, 98, 9000}, {214, 1300, -1},   {215, 0, -1},
};

class MemberSkills20To22 : public ::testing::TestWithParam<MemberSkillRow> {};

TEST_P(MemberSkills20To22, BuildsItsOwnClassWithItsRowAndResources) {
    ExpectBuiltWithItsRowAndResources(GetParam());
}

// Only 212 sounds before frame 30: its breath starts under the name banner.
TEST_P(MemberSkills20To22, EndsOnItsLastFrameOnlyWithTheDrawingStateReset) {
    ExpectEndsOnItsLastFrameOnly(GetParam(), GetParam().id != 212);
}

TEST_P(MemberSkills20To22, NeverWritesPastItsTablesHoweverLongItRuns) {
    ExpectNoWritesPastItsTables(GetParam(), kWorkSpans);
}

INSTANTIATE_TEST_SUITE_P(Members20To22, MemberSkills20To22, ::testing::ValuesIn(kRows), MemberSkillTestName);

TEST(MemberSkillsLedger, EveryIdOfMembers20To22IsBuilt) {
    ExpectListedIdsBuiltAndGapsEmpty(201, 215, kRows);
}

TEST(MemberSkillsLedger, TheRosterSlotsOfMembers20To22NameTheSkillsAndTheirCosts) {
    SkillRig rig;
    for (int k = 20; k <= 22; ++k) {
        const CChara& c = *rig.rig.party->chara[k];
        for (int j = 0; j < 5; ++j) {
            ASSERT_EQ(c.spellId[j], 201 + 5 * (k - 20) + j);
            std::unique_ptr<CSpell> s(MakeSpell(c.spellId[j], &rig.battle()));
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->spCost, c.spellSpCost[j]) << "member " << k << " slot " << j;
            EXPECT_STREQ(s->name, c.spellName[j]);
            for (const char* line : c.spellText[j]) EXPECT_LE(std::strlen(line), 34u) << line;
        }
    }
}

// ---- Cut pictures ----

struct SheetCase {
    int id;
    const char* sheet;
    int first, count;  // the graph entries cut from it
};

// A sheet smaller than the strip cut from it (here 32 x 32 against six cells of 40 x 40 and four of
// 120 x 200) gives refused pieces, never pixels read past the sheet, and the skill plays on to its end.
TEST(MemberSkillsArt, PiecesPastASmallSheetAreRefusedAndTheSkillStillEnds) {
    const SheetCase cases[] = {{202, "img/Spell_Spell49_Graph3.png", 1, 6},
                               {208, "img/Spell_Spell194_Graph0.png", 1, 4}};
    const std::string png = ReadTestFile(std::string(TESTDATA_DIR) + "/pngsuite/basn6a08.png");
    ASSERT_FALSE(png.empty());
    for (const SheetCase& c : cases) {
        ScopedGameDir dir("small_sheet");
        ASSERT_TRUE(WriteTestFile(dir.path() + "/" + c.sheet, png));
        SkillRig rig;
        std::unique_ptr<CSpell> s(MakeSpell(c.id, &rig.battle()));
        ASSERT_NE(s->graph[0], -1) << c.id;
        for (int k = c.first; k < c.first + c.count; ++k)
            EXPECT_EQ(s->graph[k], -1) << c.id << " piece " << k;
        int32_t frame = 0;
        while (!DriveSpellFrame(*s, frame, 1) && frame < 1000) ++frame;
        EXPECT_EQ(frame, s->lastFrame) << c.id;
    }
}

// ---- What they change ----

// Runs a skill to its end as the battle does: the ordinary way, or cut short at frame 30 (frame 30 runs
// twice and draws more random numbers, so only the end frame's writes are compared).
void Drive(CSpell& s, int showAnimation) {
    int32_t frame = 0;
    for (int calls = 0; calls < 1000; ++calls) {
        if (DriveSpellFrame(s, frame, showAnimation)) return;
        ++frame;
    }
    FAIL() << "never ended";
}

struct PoisonCase {
    int level, poison;
};

TEST(MemberSkillsState, ToxicCloudPoisonGrowsWithTheCastersLevel) {
    for (const PoisonCase& c : {PoisonCase{1, 61}, {10, 781}, {33, 3960}, {50, 7545}, {99, 23760}}) {
        SkillRig rig;
        rig.rig.SetFront(255, 21, 255, 255);
        rig.battle().actorSlot = 1;
        rig.rig.party->chara[21]->level = c.level;
        std::unique_ptr<CSpell> s(MakeSpell(209, &rig.battle()));
        EXPECT_EQ(s->ailment[0], c.poison) << "level " << c.level;
    }
}

// The reserve of the royal circle: slot 4 near the cap, slot 5 empty, slot 7 lowered, slot 11 at the cap.
struct ReserveCase {
    int id;
    int entryA, entryB;
};

TEST(MemberSkillsState, RoyalCircleLiftsEachOccupiedReserveRowOnceByFifteenCappedAtHundred) {
    for (const ReserveCase& c : {ReserveCase{204, 1, 3}, {205, 0, 2}}) {
        for (int show : {1, 0}) {
            SkillRig rig;
            CParty& party = *rig.rig.party;
            rig.rig.SetFront(20, 1, 2, 255);
            for (int slot = 4; slot < 12; ++slot) party.formation[slot] = 255;
            party.formation[4] = 5;
            party.formation[7] = 6;
            party.formation[11] = 7;
            const int start[12] = {3, 3, 3, 3, 90, 7, 3, -20, 3, 3, 3, 100};
            for (int slot = 0; slot < 12; ++slot) {
                for (int j = 0; j < 12; ++j) rig.battle().partyBuff[slot][j] = start[slot];
            }
            std::unique_ptr<CSpell> s(MakeSpell(c.id, &rig.battle()));
            Drive(*s, show);
            for (int f = 121; f < 200; ++f) s->Update(f);
            const int want[12] = {3, 3, 3, 3, 100, 7, 3, -5, 3, 3, 3, 100};
            for (int slot = 0; slot < 12; ++slot) {
                for (int j = 0; j < 12; ++j) {
                    const bool raised = j == c.entryA || j == c.entryB;
                    EXPECT_EQ(rig.battle().partyBuff[slot][j], raised ? want[slot] : start[slot])
                        << c.id << (show ? " shown" : " cut short") << " [" << slot << "][" << j << "]";
                }
            }
        }
    }
}

struct YearsCase {
    int hp, maxHp, after;
};

// Half the maximum on top, past the maximum, unless the HP already stands above it.
TEST(MemberSkillsState, SharedYearsGiveHalfTheMaximumOnceOnEitherPath) {
    const YearsCase cases[] = {{45, 100, 95}, {100, 100, 150}, {120, 100, 120}, {0, 100, 50}, {50, 101, 100}};
    for (const YearsCase& c : cases) {
        for (int show : {1, 0}) {
            SkillRig rig;
            rig.rig.SetFront(22, 3, 4, 5);
            rig.battle().actorSlot = 0;
            rig.battle().targetSlot = 2;
            CChara& target = *rig.rig.party->chara[4];
            const int casterHp = rig.rig.party->chara[22]->hp;
            target.hp = c.hp;
            target.maxHp = c.maxHp;
            std::unique_ptr<CSpell> s(MakeSpell(214, &rig.battle()));
            Drive(*s, show);
            for (int f = 101; f < 160; ++f) s->Update(f);
            EXPECT_EQ(target.hp, c.after) << c.hp << "/" << c.maxHp << (show ? " shown" : " cut short");
            EXPECT_EQ(rig.rig.party->chara[22]->hp, casterHp);
        }
    }
}

// A target slot that has emptied leaves every record alone: nothing is written through the 255.
TEST(MemberSkillsState, SharedYearsOnAnEmptiedSlotChangeNobody) {
    SkillRig rig;
    rig.rig.SetFront(22, 3, 255, 5);
    rig.battle().targetSlot = 2;
    int before[40];
    for (int k = 0; k < 40; ++k) before[k] = rig.rig.party->chara[k]->hp;
    std::unique_ptr<CSpell> s(MakeSpell(214, &rig.battle()));
    Drive(*s, 1);
    for (int k = 0; k < 40; ++k) EXPECT_EQ(rig.rig.party->chara[k]->hp, before[k]) << k;
}

// Frame 30 runs twice on the cut-short path and the drawing skills change nothing of the battle either
// way: the whole battle state after the end frame is the same as played through.
TEST(MemberSkillsState, CutShortRunsLeaveTheBattleAsThePlayedOnes) {
    for (const MemberSkillRow& r : kRows) {
        int32_t buffs[2][12][12];
        int hp[2][4];
        for (int show : {1, 0}) {
            SkillRig rig;
            rig.rig.SetFront(20, 21, 22, 0);
            rig.battle().targetSlot = 1;
            rig.rig.party->formation[6] = 9;
            std::unique_ptr<CSpell> s(MakeSpell(r.id, &rig.battle()));
            Drive(*s, show);
            std::memcpy(buffs[show], rig.battle().partyBuff, sizeof(buffs[show]));
            for (int i = 0; i < 4; ++i) hp[show][i] = rig.rig.party->chara[rig.rig.party->formation[i]]->hp;
        }
        EXPECT_EQ(std::memcmp(buffs[0], buffs[1], sizeof(buffs[0])), 0) << r.id;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(hp[0][i], hp[1][i]) << r.id;
    }
}

}  // namespace
