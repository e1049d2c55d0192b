// The skills of roster members 6 to 9 (ids 31 to 49) as a whole: every id builds its own class with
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
    {31, 1, 1, 20, 150, 0, 50, 0, 100, 300, 150, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 6, 5000, 100, 3, 2},
    {32, 1, 1, 20, 450, 0, 50, 0, 100, 100, 95, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 5000, 120, 4, 4},
    {33, 0, 0, 44, -120, -120, 0, 0, 100, 100, 9999, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 5000, 160, 5, 3},
    {34, 0, 1, 10, -33, -33, 0, 0, 100, 100, 99999, 1, -1, -1, -1, 0, {0, 0, 0, 0, 0, 0}, 0, 5000, 96, 2, 4},
    {36, 1, 1, 20, 150, 150, 50, 50, 130, 130, 115, 1, 0, 0, 0, 0, {0, 0, 0, 0, -50, 0}, 2, 5000, 120, 8, 2},
    {37, 1, 3, 40, 200, 0, 50, 0, 100, 165, 135, 1, 0, 35, 0, 0, {0, 0, 0, 0, 0, 0}, 2, 4000, 160, 9, 4},
    {38, 1, 3, 52, 200, 200, 50, 50, 100, 135, 130, 1, 0, 0, 0, 0, {0, 0, 0, 0, -30, 0}, 2, 2500, 180, 9, 3},
    {39, 0, 0, 36, 0, 0, 0, 0, 0, 0, 9999, 1, 0, 0, 0, 0, {0, 50, 0, 50, 0, 0}, 0, 5000, 140, 7, 3},
    {41, 1, 1, 20, 0, 225, 0, 10, 100, 150, 110, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 5000, 120, 1, 3},
    {42, 1, 3, 38, 0, 200, 0, 30, 100, 150, 150, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 5000, 152, 1, 2},
    {43, 0, 1, 12, 0, 0, 0, 0, 0, 0, 9999, 1, 0, 0, 0, 0, {0, 50, 0, 50, 0, 0}, 0, 6500, 120, 1, 3},
    {44, 0, 1, 18, 0, -180, 0, 0, 100, 100, 9999, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 5000, 130, 2, 3},
    {46, 1, 1, 40, 200, 0, 50, 0, 100, 200, 120, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 4000, 90, 3, 4},
    {47, 1, 1, 88, 250, 0, 50, 0, 100, 300, 150, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 1000, 200, 3, 6},
    {48, 1, 3, 110, 250, 0, 50, 0, 100, 250, 110, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 3, 0, 180, 4, 6},
    {49, 1, 3, 88, 200, 0, 25, 0, 100, 200, 125, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 5000, 210, 12, 6},
};
// clang-format on

constexpr WorkSpan kWorkSpans[] = {
    {31, 0, -1},    {32, 180, -1},   {33, 80, -1},   {34, 1080, -1}, {36, 180, -1}, {37, 840, -1},
    {38, 7000, -1}, {39, 0, -1},     {41, 150, -1},  {42, 400, -1},  {43, 0, -1},   {44, 1080, -1},
    {46, 30, -1},   {47, 800, 9996}, {48, 7080, -1}, {49, 4800, -1},
};

class MemberSkills6To9 : public ::testing::TestWithParam<MemberSkillRow> {};

TEST_P(MemberSkills6To9, BuildsItsOwnClassWithItsRowAndResources) {
    ExpectBuiltWithItsRowAndResources(GetParam());
}

TEST_P(MemberSkills6To9, EndsOnItsLastFrameOnlyWithTheDrawingStateReset) {
    ExpectEndsOnItsLastFrameOnly(GetParam(), true);
}

TEST_P(MemberSkills6To9, NeverWritesPastItsTablesHoweverLongItRuns) {
    ExpectNoWritesPastItsTables(GetParam(), kWorkSpans);
}

// The cut-short path: with the animation option off the step ends within the frame that reaches 30,
// on the skill's own last frame.
TEST_P(MemberSkills6To9, TheCutShortPathEndsOnTheLastFrameWithinOneCall) {
    const MemberSkillRow& r = GetParam();
    SkillRig rig;
    std::unique_ptr<CSpell> s(MakeSpell(r.id, &rig.battle()));
    int32_t frame = 0;
    for (; frame < 30; ++frame) ASSERT_FALSE(DriveSpellFrame(*s, frame, 0)) << frame;
    EXPECT_TRUE(DriveSpellFrame(*s, frame, 0));
    EXPECT_EQ(frame, r.last);
}

INSTANTIATE_TEST_SUITE_P(Members6To9, MemberSkills6To9, ::testing::ValuesIn(kRows), MemberSkillTestName);

TEST(MemberSkills6To9Ledger, EveryIdOfMembers6To9IsBuiltAndTheGapsHaveNoClass) {
    ExpectListedIdsBuiltAndGapsEmpty(30, 50, kRows);
}

}  // namespace
