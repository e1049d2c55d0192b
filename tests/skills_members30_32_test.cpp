// The skills of roster members 30 to 32 (ids 251 to 263) as a whole: every id builds its own class with
// the row, resources and last frame of its member's table, ends on that frame only, leaves the drawing
// state reset, shows nothing before frame 30 and never writes past its record tables, however long it
// is driven. The roster slots name the same skills at the same costs.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "support/member_skill_rows.h"
#include "support/skill_frames.h"

namespace {

// The default rig: front row 0 to 3 (neither roster 5 nor 20, so 253 keeps its starting rates), every
// TP 0 (so 257 has no after-effects).
// clang-format off
constexpr MemberSkillRow kRows[] = {
    {251, 1, 3, 64, 0, 125, 0, 50, 100, 300, 180, 1, 0, 35, 0, 0, {0, 0, 0, 0, -15, 0}, 6, 4000, 100, 3, 3},
    {252, 1, 2, 64, 0, 250, 50, 0, 100, 150, 130, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 3, 4000, 160, 2, 3},
    {253, 1, 1, 100, 0, 150, 50, 0, 100, 150, 140, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 5000, 120, 5, 3},
    {254, 0, 3, 244, 0, 0, 0, 0, 100, 100, 999999, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 0, 100, 3, 3},
    {255, 0, 3, 88, 0, 0, 0, 0, 0, 0, 999999, 1, 0, 0, 0, 0, {0, 50, 0, 50, 0, 0}, 0, 3000, 120, 3, 2},
    {256, 1, 1, 52, 200, 0, 25, 0, 100, 175, 125, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 4800, 76, 5, 3},
    {257, 0, 3, 188, 0, 0, 0, 0, 100, 100, 9999999, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 0, 120, 1, 5},
    {258, 1, 3, 88, 200, 0, 50, 0, 100, 200, 200, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 3000, 120, 11, 5},
    {259, 1, 2, 88, 150, 150, 50, 50, 100, 250, 200, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 5, 3000, 150, 3, 4},
    {260, 1, 3, 132, 150, 150, 50, 50, 100, 200, 300, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 2000, 150, 6, 6},
    {261, 1, 3, 60, 0, 50, 0, 0, 100, 100, 200, 1, 0, 120, 0, 0, {0, 0, 0, 0, -100, 0}, 0, 0, 110, 1, 3},
    {262, 0, 3, 124, 0, 50, 0, 0, 100, 100, 99999999, 1, 0, 0, 0, 0, {75, 75, 75, 75, 0, 0}, 0, 0, 120, 1, 3},
    {263, 1, 3, 88, 0, 0, 0, 0, 0, 0, 200, 1, 0, 0, 0, 0, {-100, -100, -100, -100, 0, 0}, 0, 0, 110, 6, 5},
};
// clang-format on

constexpr WorkSpan kWorkSpans[] = {
    {251, 650, -1}, {252, 12, -1},   {253, 1240, -1}, {254, 3200, -1}, {255, 0, -1},
    {256, 420, -1}, {257, 1800, -1}, {258, 600, -1},  {259, 8070, -1}, {260, 4200, -1},
    {261, 20, -1},  {262, 2400, -1}, {263, 1200, -1},
};

class Members30To32Skills : public ::testing::TestWithParam<MemberSkillRow> {};

TEST_P(Members30To32Skills, BuildsItsOwnClassWithItsRowAndResources) {
    ExpectBuiltWithItsRowAndResources(GetParam());
}

TEST_P(Members30To32Skills, EndsOnItsLastFrameOnlyWithTheDrawingStateReset) {
    ExpectEndsOnItsLastFrameOnly(GetParam(), false);
}

TEST_P(Members30To32Skills, NeverWritesPastItsTablesHoweverLongItRuns) {
    ExpectNoWritesPastItsTables(GetParam(), kWorkSpans);
}

INSTANTIATE_TEST_SUITE_P(Rows, Members30To32Skills, ::testing::ValuesIn(kRows), MemberSkillTestName);

TEST(Members30To32Ledger, EveryIdOfMembers30To32IsBuiltAndTheGapsHaveNoClass) {
    ExpectListedIdsBuiltAndGapsEmpty(251, 265, kRows);
}

TEST(Members30To32Ledger, TheRosterSlotsOfMembers30To32NameTheSkillsAndTheirCosts) {
    SkillRig rig;
    for (int k = 30; k <= 32; ++k) {
        const CChara& c = *rig.rig.party->chara[k];
        for (int j = 0; j < 5; ++j) {
            if (c.spellId[j] < 0) {
                EXPECT_EQ(k, 32) << "slot " << j;  // only Pip's last two slots are empty
                EXPECT_EQ(c.spellSpCost[j], -1);
                continue;
            }
            EXPECT_EQ(c.spellId[j], 251 + 5 * (k - 30) + j);
            std::unique_ptr<CSpell> s(MakeSpell(c.spellId[j], &rig.battle()));
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(IsStandInSpell(s.get())) << "member " << k << " slot " << j;
            EXPECT_EQ(s->spCost, c.spellSpCost[j]) << "member " << k << " slot " << j;
            EXPECT_STREQ(s->name, c.spellName[j]);
            for (const char* line : c.spellText[j]) EXPECT_LE(std::strlen(line), 34u) << line;
        }
    }
}

}  // namespace
