// The skills of roster members 10 to 19 (ids 51 to 99) as a whole: every id builds its own class with
// the row, resources and last frame of its member's table, ends on that frame only, leaves the drawing
// state reset, draws nothing before frame 30 and never writes past its record tables, however long it
// is driven.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "support/member_skill_rows.h"
#include "support/skill_frames.h"

namespace {

// clang-format off
constexpr MemberSkillRow kRows[] = {
    {51, 1, 1, 36, 0, 250, 50, 0, 100, 200, 105, 1, 0, 0, 0, 0, {-18, 0, 0, 0, 0, 0}, 1, 4000, 120, 4, 4},
    {52, 1, 3, 48, 0, 150, 0, 50, 100, 275, 160, 1, 0, 0, 0, 0, {0, 0, -18, 0, 0, 0}, 0, 4000, 200, 5, 4},
    {53, 1, 3, 60, 0, 200, 50, 0, 100, 200, 125, 1, 0, 0, 0, 0, {0, -25, 0, 0, 0, 0}, 0, 3000, 180, 4, 3},
    {54, 1, 3, 48, 0, 100, 0, 50, 100, 500, 160, 1, 0, 0, 0, 0, {0, 0, 0, -25, 0, 0}, 5, 3000, 180, 4, 3},
    {56, 1, 1, 32, 0, 250, 0, 50, 100, 265, 140, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 5, 4000, 150, 4, 3},
    {57, 1, 3, 40, 0, 200, 0, 0, 100, 100, 150, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 5, 3800, 160, 4, 4},
    {58, 0, 3, 36, 0, -25, 0, 0, 100, 100, 9999, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 3000, 150, 1, 3},
    {61, 1, 1, 28, 150, 0, 50, 0, 100, 200, 125, 1, kLevelScaled, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 4500, 140, 3, 3},
    {62, 1, 3, 50, 125, 0, 50, 0, 100, 200, 110, 1, kLevelScaled, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 3600, 140, 3, 3},
    {63, 1, 3, 68, 200, 0, 50, 0, 100, 225, 140, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 3200, 140, 3, 3},
    {66, 1, 1, 30, 175, 0, 50, 0, 100, 200, 100, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 1800, 110, 4, 4},
    {67, 1, 1, 32, 150, 0, 50, 0, 100, 100, 140, 1, kLevelScaled, 30, 0, 0, {0, 0, 0, 0, 0, 0}, 6, 6500, 160, 0, 2},
    {68, 1, 3, 48, 100, 0, 50, 0, 100, 250, 150, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 3, 4000, 160, 1, 2},
    {69, 1, 1, 58, 250, 0, 40, 0, 100, 200, 110, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 1, 0, 180, 8, 4},
    {71, 1, 1, 32, 165, 0, 50, 0, 100, 200, 115, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 3, 6500, 100, 5, 3},
    {72, 1, 3, 50, 115, 0, 50, 0, 100, 250, 140, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 3, 6000, 180, 3, 3},
    {73, 0, 1, 28, 0, 0, 0, 0, 0, 0, 99999999, 1, 0, 0, 0, 0, {0, 0, 0, 0, 50, 0}, 0, 7500, 110, 1, 1},
    {74, 1, 1, 70, 150, 0, 50, 0, 100, 250, 140, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 3, 7000, 210, 4, 3},
    {76, 1, 1, 25, 0, 200, 0, 50, 100, 200, 140, 1, 0, 0, 0, 0, {0, -50, 0, 0, 0, 0}, 3, 4500, 140, 4, 4},
    {77, 1, 3, 48, 0, 200, 0, 50, 100, 190, 160, 1, 0, 0, 0, 0, {0, -40, 0, 0, 0, 0}, 3, 3800, 150, 6, 4},
    {78, 0, 1, 40, 0, 0, 0, 0, 0, 0, 9999, 1, 0, 300, 0, 0, {72, 0, 72, 0, 0, 0}, 0, 6000, 150, 1, 2},
    {79, 1, 3, 60, 0, 250, 0, 50, 100, 175, 150, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 3, 2800, 150, 4, 4},
    {81, 1, 1, 32, 165, 0, 50, 0, 100, 165, 110, 1, 0, 0, 0, 40, {0, 0, 0, 0, 0, 0}, 0, 4500, 140, 3, 5},
    {82, 1, 2, 48, 150, 0, 50, 0, 100, 165, 125, 1, 0, 0, 0, 40, {0, 0, 0, 0, 0, 0}, 2, 4000, 140, 3, 2},
    {83, 1, 3, 60, 50, 0, 50, 0, 100, 250, 150, 1, kLevelScaled, 30, 0, 30, {0, -25, 0, -25, -25, -150}, 6, 5000, 150, 3, 3},
    {84, 1, 1, 54, 250, 0, 50, 0, 100, 200, 125, 1, 0, 0, 0, 75, {0, 0, 0, 0, 0, 0}, 6, 4000, 90, 3, 5},
    {86, 1, 1, 30, 200, 0, 50, 0, 100, 250, 140, 1, 0, 80, 0, 0, {0, 0, 0, 0, 0, 0}, 5, 4500, 140, 1, 3},
    {87, 1, 3, 65, 0, 200, 0, 50, 100, 225, 180, 1, 0, 0, 0, 0, {0, 0, 0, -25, 0, 0}, 2, 2800, 120, 1, 1},
    {88, 1, 1, 50, 300, 0, 50, 0, 100, 265, 140, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 2000, 150, 5, 2},
    {89, 1, 3, 55, 0, 200, 0, 50, 100, 225, 160, 1, 0, 0, 0, 0, {0, -15, 0, 0, 0, 0}, 4, 2800, 150, 2, 5},
    {91, 1, 3, 46, 0, 180, 0, 50, 100, 180, 180, 1, 0, 0, 0, 0, {0, 0, 0, 0, 0, -50}, 6, 3500, 120, 3, 3},
    {92, 1, 2, 66, 0, 200, 0, 50, 100, 200, 180, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 4500, 80, 1, 3},
    {93, 0, 1, 48, 0, -100, 0, 0, 100, 100, 99999, 1, -1, -1, -1, 0, {0, 0, 0, 0, 0, 0}, 0, 2500, 120, 2, 3},
    {94, 0, 1, 68, 0, 0, 0, 0, 0, 0, 9999, 1, 0, 0, 0, 0, {35, 35, 35, 35, 35, 35}, 0, 3500, 100, 1, 3},
    {96, 1, 3, 48, 100, 0, 50, 0, 100, 550, 180, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 2, 4000, 140, 2, 2},
    {97, 1, 3, 50, 200, 0, 50, 0, 100, 250, 180, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 3600, 100, 1, 1},
    {98, 0, 0, 64, 0, 0, 0, 0, 0, 0, 9999, 1, 0, 0, 0, 0, {0, 50, 0, 50, 50, 66}, 4, 3600, 90, 1, 3},
    {99, 1, 1, 88, 800, 0, 50, 0, 100, 125, 110, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 0, 140, 7, 4},
};
// clang-format on

constexpr WorkSpan kWorkSpans[] = {
    {51, 0, -1},    {52, 200, -1},  {53, 1160, -1},   {54, 0, -1},    {56, 1, -1},    {57, 60, -1},
    {58, 4, -1},    {61, 400, -1},  {62, 480, -1},    {63, 4000, -1}, {66, 700, -1},  {67, 0, -1},
    {68, 7600, -1}, {69, 4500, -1}, {71, 8036, -1},   {72, 2800, -1}, {73, 366, -1},  {74, 92, 9999},
    {76, 2400, -1}, {77, 0, -1},    {78, 4500, -1},   {79, 8000, -1}, {81, 2100, -1}, {82, 9000, -1},
    {83, 7000, -1}, {84, 250, -1},  {86, 0, -1},      {87, 6800, -1}, {88, 9100, -1}, {89, 200, -1},
    {91, 720, -1},  {92, 500, -1},  {93, 3000, 9999}, {94, 5900, -1}, {96, 6800, -1}, {97, 720, -1},
    {98, 0, -1},    {99, 2200, -1},
};

// The fixture is empty, so the tests share nothing through it. GoogleTest makes a fresh object for
// each pairing of a test with a row, and GetParam() returns that row. With 38 rows and three
// TEST_P bodies this gives 114 separate tests, and one skill's failure does not stop the others
// from running.
class MemberSkills : public ::testing::TestWithParam<MemberSkillRow> {};

// Rows 61, 62, 67 and 83 carry kLevelScaled instead of a fixed number, because their poison
// depends on the caster's level. The worked values for those four are checked by
// PoisonGrowsWithTheCastersLevel.
TEST_P(MemberSkills, BuildsItsOwnClassWithItsRowAndResources) {
    ExpectBuiltWithItsRowAndResources(GetParam());
}

// The last frame comes from the row, so a change to a skill's length has to be made there too.
// Skill 74 has the highest one here, 210, which is why the state test begins its past-the-end
// frames at 211.
TEST_P(MemberSkills, EndsOnItsLastFrameOnlyWithTheDrawingStateReset) {
    ExpectEndsOnItsLastFrameOnly(GetParam(), false);
}

// kWorkSpans lists the same 38 ids as kRows, one entry each. Keep the two tables in step when a
// skill is added or removed.
TEST_P(MemberSkills, NeverWritesPastItsTablesHoweverLongItRuns) {
    ExpectNoWritesPastItsTables(GetParam(), kWorkSpans);
}

// This line turns the three TEST_P bodies into running tests, one set per row. GoogleTest needs
// the names from MemberSkillTestName to be unique and made of letters, digits and underscores, so
// two rows must not yield the same name.
INSTANTIATE_TEST_SUITE_P(Members10To19, MemberSkills, ::testing::ValuesIn(kRows), MemberSkillTestName);

// From 50 to 99 there are 50 ids and kRows lists 38, which leaves twelve gaps: 50, 55, 59, 60, 64,
// 65, 70, 75, 80, 85, 90 and 95. Giving one of these a class means adding its row as well.
TEST(MemberSkillsLedger, EveryIdOfMembers10To19IsBuiltAndTheGapsHaveNoClass) {
    ExpectListedIdsBuiltAndGapsEmpty(50, 99, kRows);
}

// Members 6 to 19: every roster slot names a skill whose class carries the same name and cost (some
// skills of members 0 to 5 price themselves from their caster; their own tests check them).
TEST(MemberSkillsLedger, TheRosterSlotsNameTheSkillsAndTheirCosts) {
    // One rig serves the whole loop, so every skill is built against the same battle.
    SkillRig rig;
    for (int k = 6; k <= 19; ++k) {
        const CChara& c = *rig.rig.party->chara[k];
        for (int j = 0; j < 5; ++j) {
            // A negative id marks a slot without a skill. Id 0 is not skipped and would have to
            // build a real class.
            if (c.spellId[j] < 0) continue;
            // The unique_ptr deletes each skill before the next is built, also when the assertion
            // below leaves the test early.
            std::unique_ptr<CSpell> s(MakeSpell(c.spellId[j], &rig.battle()));
            // This has to be an ASSERT because the lines below dereference s. It ends the whole
            // test, so later slots go unchecked, while the EXPECT lines let the loop carry on and
            // report every mismatch.
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(IsStandInSpell(s.get())) << "member " << k << " slot " << j;
            EXPECT_EQ(s->spCost, c.spellSpCost[j]) << "member " << k << " slot " << j;
            // The text is compared character by character, as EXPECT_EQ on C strings would compare
            // only their addresses.
            EXPECT_STREQ(s->name, c.spellName[j]);
            // The limit is 34 bytes without the terminator: 34 passes and 35 fails. A character
            // encoded in several bytes counts as several.
            for (const char* line : c.spellText[j]) EXPECT_LE(std::strlen(line), 34u) << line;
        }
    }
}

}  // namespace
