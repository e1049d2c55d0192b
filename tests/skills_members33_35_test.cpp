// The skills of roster members 33 to 35 (ids 266 to 279) as a whole: every id builds its own class with
// the row, resources and last frame of its member's table, ends on that frame only, leaves the drawing
// state reset, draws nothing before its opening and never writes past its record tables, however long it
// is driven.
#include <gtest/gtest.h>

#include "support/member_skill_rows.h"

namespace {

// clang-format off
constexpr MemberSkillRow kRows[] = {
    {266, 1, 1, 48, 0, 150, 0, 50, 100, 250, 140, 1, 0, 0, 0, 0, {-15, -15, -15, -15, 0, 0}, 6, 5000, 90, 2, 3},
    {267, 1, 3, 144, 0, 150, 0, 50, 100, 350, 160, 1, 0, 0, 0, 0, {-25, -25, -25, -25, 0, 0}, 6, 1500, 120, 3, 5},
    {268, 1, 3, 92, 200, 200, 50, 50, 100, 150, 200, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 5, 4000, 150, 7, 7},
    {269, 1, 2, 144, 0, 300, 0, 50, 100, 150, 200, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 3, 3000, 190, 2, 4},
    {270, 0, 0, 88, 0, 0, 0, 0, 0, 0, 99999999, 1, 0, 0, 0, 0, {75, 75, 75, 75, 75, 75}, 0, 0, 120, 2, 3},
    {271, 1, 3, 168, 0, 350, 0, 0, 100, 100, 99999999, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 5, 0, 130, 3, 6},
    {272, 1, 3, 80, 0, 150, 0, 50, 100, 150, 99999999, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 1, 5000, 140, 3, 8},
    {273, 1, 3, 112, 0, 150, 0, 50, 100, 300, 200, 1, 0, 0, 0, 0, {0, 0, 0, -25, 0, 0}, 1, 3000, 120, 4, 6},
    {276, 1, 1, 48, 100, 150, 10, 50, 100, 150, 125, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 6, 6600, 90, 1, 4},
    {277, 1, 3, 96, 0, 200, 50, 0, 100, 175, 150, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 3500, 136, 2, 3},
    {278, 1, 1, 88, 0, 250, 0, 50, 100, 250, 125, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 2, 2500, 90, 1, 3},
    {279, 1, 3, 148, 0, 200, 0, 50, 100, 300, 125, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 3, 2000, 150, 7, 5},
};
// clang-format on

// 268 keeps its orbs below work[72] and its shards in work[1200..1559]; 270 and 278 keep the angle they
// last drew in work[9999]; 277's darts lie from work[5000].
constexpr WorkSpan kWorkSpans[] = {
    {266, 60, -1},   {267, 180, -1}, {268, 1560, -1}, {269, 40, -1},   {270, 3000, 9999}, {271, 180, -1},
    {272, 2100, -1}, {273, 0, -1},   {276, 250, -1},  {277, 8000, -1}, {278, 3500, 9999}, {279, 500, -1},
};

// Ashe's three skills open with their sweep under the banner, from frame 0, and cue sounds there.
bool OpensUnderTheBanner(int id) {
    return id >= 271 && id <= 273;
}

class Members33To35Skills : public ::testing::TestWithParam<MemberSkillRow> {};

TEST_P(Members33To35Skills, BuildsItsOwnClassWithItsRowAndResources) {
    ExpectBuiltWithItsRowAndResources(GetParam());
}

TEST_P(Members33To35Skills, EndsOnItsLastFrameOnlyWithTheDrawingStateReset) {
    const bool early = OpensUnderTheBanner(GetParam().id);
    ExpectEndsOnItsLastFrameOnly(GetParam(), !early, early ? 0 : 30);
}

TEST_P(Members33To35Skills, NeverWritesPastItsTablesHoweverLongItRuns) {
    ExpectNoWritesPastItsTables(GetParam(), kWorkSpans);
}

INSTANTIATE_TEST_SUITE_P(Members33To35, Members33To35Skills, ::testing::ValuesIn(kRows), MemberSkillTestName);

// 274, 275 and 280 stand in no slot and have no class.
TEST(Members33To35Ledger, EveryIdOfMembers33To35IsBuiltAndTheGapsHaveNoClass) {
    ExpectListedIdsBuiltAndGapsEmpty(266, 280, kRows);
}

TEST(Members33To35Ledger, TheRosterSlotsOfMembers33To35NameTheirSkillsAndCosts) {
    ExpectRosterSlotsNameTheirSkills(33, 35);
}

}  // namespace
