// The skills of roster members 36 to 39 (ids 281 to 298) as a whole: every id builds its own class with
// the row, resources and last frame of its member's table, ends on that frame only, leaves the drawing
// state reset and never writes past its record tables; and what they change besides the picture: the
// caster's SP spent by 284, the poisons that grow with the caster's level, the front row mended by 282,
// the lowered stats halved by 283 and turned into raises by 289, the same when the animation is cut
// short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/image_codec.h"
#include "support/member_skill_rows.h"
#include "support/replay_tempdir.h"
#include "support/skill_frames.h"

namespace {

// clang-format off
constexpr MemberSkillRow kRows[] = {
    {281, 1, 1, 32, 0, 175, 0, 50, 100, 175, 225, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 6600, 110, 9, 2},
    {282, 1, 3, 144, 0, 150, 0, 50, 100, 300, 150, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 1000, 150, 9, 4},
    {283, 1, 3, 96, 0, 300, 0, 50, 100, 125, 125, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 2400, 120, 11, 6},
    {286, 1, 1, 24, 200, 0, 50, 0, 100, 200, 125, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 6800, 70, 2, 3},
    {287, 1, 3, 80, 200, 0, 50, 0, 100, 200, 150, 1, kLevelScaled, 70, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 2500, 90, 1, 2},
    {288, 1, 3, 80, 200, 0, 50, 0, 100, 300, 150, 1, 0, 20, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 3500, 150, 2, 4},
    {289, 0, 1, 40, 0, 0, 0, 0, 0, 0, 99999999, 1, -1, -1, -1, 0, {0, 0, 0, 0, 0, 0}, 0, 6500, 120, 1, 2},
    {291, 1, 3, 52, 185, 0, 50, 0, 100, 185, 140, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 4000, 110, 2, 3},
    {292, 1, 3, 52, 185, 0, 0, 50, 100, 185, 140, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 4000, 110, 2, 3},
    {293, 0, 3, 80, 0, 0, 0, 0, 0, 0, 99999999, 1, 0, 0, 0, 0, {48, 0, 0, 0, 0, 0}, 0, 3000, 100, 1, 3},
    {294, 0, 3, 80, 0, 0, 0, 0, 0, 0, 99999999, 1, 0, 0, 0, 0, {0, 0, 48, 0, 0, 0}, 0, 3000, 100, 1, 3},
    {295, 0, 3, 80, 0, 0, 0, 0, 0, 0, 99999999, 1, 0, 0, 0, 0, {0, 48, 0, 0, 0, 0}, 0, 3000, 100, 1, 3},
    {296, 1, 1, 120, 666, 0, 0, 0, 100, 100, 99999999, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 1500, 150, 5, 6},
    {297, 1, 3, 100, 0, 130, 0, 50, 100, 300, 150, 1, kLevelScaled, 30, 0, 40, {-20, -20, -20, -20, -20, -20}, 6, 1400, 140, 3, 3},
    {298, 1, 3, 240, 0, 200, 0, 50, 100, 300, 160, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 4000, 120, 3, 6},
};
// clang-format on

// The spending skill's row as the rig's caster (roster member 0 in front slot 0) pays for it.
MemberSkillRow DreamRow() {
    SkillRig rig;
    const int sp = rig.rig.party->chara[0]->sp;
    const int scale = std::min(200, 100 + (sp - 160) / 10);
    return {284, 1, 3,   sp, 0, 550, 0, 50, 100, scale, 125, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0},
            5,   0, 160, 8,  5};
}

constexpr WorkSpan kWorkSpans[] = {
    {281, 1860, -1}, {282, 7000, 9999}, {283, 3660, -1}, {284, 1320, -1}, {286, 0, -1},  {287, 3200, -1},
    {288, 3000, -1}, {289, 7800, 9999}, {291, 0, -1},    {292, 0, -1},    {293, 90, -1}, {294, 90, -1},
    {295, 90, -1},   {296, 600, -1},    {297, 9000, -1}, {298, 7500, -1},
};

class Members36To39Skills : public ::testing::TestWithParam<MemberSkillRow> {};

TEST_P(Members36To39Skills, BuildsItsOwnClassWithItsRowAndResources) {
    ExpectBuiltWithItsRowAndResources(GetParam());
}

TEST_P(Members36To39Skills, EndsOnItsLastFrameOnlyWithTheDrawingStateReset) {
    ExpectEndsOnItsLastFrameOnly(GetParam(), true);
}

TEST_P(Members36To39Skills, NeverWritesPastItsTablesHoweverLongItRuns) {
    ExpectNoWritesPastItsTables(GetParam(), kWorkSpans);
}

INSTANTIATE_TEST_SUITE_P(Rows, Members36To39Skills, ::testing::ValuesIn(kRows), MemberSkillTestName);

TEST(Members36To39Ledger, EveryIdOfMembers36To39IsBuiltAndTheGapsHaveNoClass) {
    std::vector<MemberSkillRow> rows(std::begin(kRows), std::end(kRows));
    rows.push_back(DreamRow());
    ExpectListedIdsBuiltAndGapsEmpty(281, 300, rows);
}

// The longest description line of members 0 to 19: the box every later line has to fit.
size_t LongestEarlyLine(SkillRig& rig) {
    size_t longest = 0;
    for (int k = 0; k < 20; ++k) {
        for (const auto& text : rig.rig.party->chara[k]->spellText) {
            for (const char* line : text)
                longest = std::max(longest, line != nullptr ? std::strlen(line) : 0);
        }
    }
    return longest;
}

// The menu offers each slot at the roster's cost and shows the class's own name; the spending skill is
// offered from 160 SP and charges what the caster has.
TEST(Members36To39Ledger, TheRosterSlotsNameTheSkillsAndTheirCosts) {
    SkillRig rig;
    for (int k = 36; k <= 39; ++k) {
        CChara& c = *rig.rig.party->chara[k];
        rig.rig.SetFront(k, 255, 255, 255);
        c.sp = 777;
        for (int j = 0; j < 5; ++j) {
            if (c.spellId[j] < 0) {
                EXPECT_EQ(c.spellSpCost[j], -1) << "member " << k << " slot " << j;
                continue;
            }
            std::unique_ptr<CSpell> s(MakeSpell(c.spellId[j], &rig.battle()));
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(IsStandInSpell(s.get())) << "member " << k << " slot " << j;
            EXPECT_EQ(s->spCost, c.spellId[j] == 284 ? 777 : c.spellSpCost[j])
                << "member " << k << " slot " << j;
            EXPECT_STREQ(s->name, c.spellName[j]);
            for (const char* line : c.spellText[j])
                EXPECT_LE(std::strlen(line), LongestEarlyLine(rig)) << line;
        }
    }
    EXPECT_EQ(rig.rig.party->chara[36]->spellSpCost[3], 160);
}

TEST(Members36To39Dream, BuildsWithItsRowAndNeverWritesPastItsTables) {
    const MemberSkillRow row = DreamRow();
    ExpectBuiltWithItsRowAndResources(row);
    ExpectNoWritesPastItsTables(row, kWorkSpans);
}

// Its opening ring shows from frame 20, under the banner; it ends on frame 160 only and leaves the
// drawing state reset on every frame.
TEST(Members36To39Dream, EndsOnFrame160OnlyAndDrawsNothingBeforeFrame20) {
    SkillRig rig;
    std::unique_ptr<CSpell> s(MakeSpell(284, &rig.battle()));
    for (int f = 0; f <= 161; ++f) {
        int result = 0;
        const std::vector<RecordedCall> calls = RecordCalls([&] { result = s->Update(f); }, AnimationOps());
        ASSERT_EQ(result, f == 160 ? 1 : 0) << "frame " << f;
        ASSERT_FALSE(calls.empty()) << "frame " << f;
        EXPECT_EQ(DescribeCall(calls.back()), "SetBlendMode(0, 0)") << "frame " << f;
        if (f < 20) {
            EXPECT_EQ(calls.size(), 1u) << "frame " << f;
        }
    }
}

struct DreamCase {
    int sp, damageScale;
};
// A caster with 160 to 169 SP hits at 100 %, one with 500 at 134 %, and from 1160 the scale stays 200.
constexpr DreamCase kDreamCases[] = {{160, 100},  {169, 100},  {170, 101}, {500, 134},
                                     {1159, 199}, {1160, 200}, {1300, 200}};

TEST(Members36To39Dream, SpendsTheCastersWholeSpAndHitsHarderWithIt) {
    for (const DreamCase& c : kDreamCases) {
        SkillRig rig;
        rig.rig.SetFront(255, 255, 36, 255);
        rig.battle().actorSlot = 2;
        rig.rig.party->chara[36]->sp = c.sp;
        std::unique_ptr<CSpell> s(MakeSpell(284, &rig.battle()));
        EXPECT_EQ(s->spCost, c.sp);
        EXPECT_EQ(s->damageScale, c.damageScale) << c.sp;
    }
}

struct PoisonCase {
    int id, level, poison;
};
// perLevel x L, then times (L / 33 + 1), truncated.
constexpr PoisonCase kPoisonCases[] = {{287, 1, 72},     {287, 10, 912},  {287, 33, 4620}, {287, 50, 8803},
                                       {287, 99, 27720}, {297, 1, 41},    {297, 10, 521},  {297, 33, 2640},
                                       {297, 50, 5030},  {297, 99, 15840}};

TEST(Members36To39State, PoisonGrowsWithTheCastersLevel) {
    for (const PoisonCase& c : kPoisonCases) {
        SkillRig rig;
        rig.rig.SetFront(255, 37, 255, 255);
        rig.battle().actorSlot = 1;
        rig.rig.party->chara[37]->level = c.level;
        std::unique_ptr<CSpell> s(MakeSpell(c.id, &rig.battle()));
        EXPECT_EQ(s->ailment[0], c.poison) << "skill " << c.id << " level " << c.level;
    }
}

// Runs a skill to its end as the battle does: the ordinary way, or cut short at frame 30.
void Drive(CSpell& s, int showAnimation) {
    int32_t frame = 0;
    for (int calls = 0; calls < 1000; ++calls) {
        if (DriveSpellFrame(s, frame, showAnimation)) return;
        ++frame;
    }
    FAIL() << "never ended";
}

// 282 on members at 95 of 100 HP, 40 of 100 and 7 of 99 (slot 2 empty, a reserve member at 10 of 100):
// 100, 50 and 16, the reserve untouched; once, on the last frame, in both modes.
TEST(Members36To39State, DeepGardenMendsEachFrontMemberByATenthOnce) {
    for (int show : {1, 0}) {
        SkillRig rig;
        rig.rig.SetFront(36, 21, 255, 22);
        CParty& p = *rig.rig.party;
        p.formation[4] = 23;
        const int hp[4][2] = {{36, 95}, {21, 40}, {22, 7}, {23, 10}};
        const int maxHp[4] = {100, 100, 99, 100};
        for (int i = 0; i < 4; ++i) {
            p.chara[hp[i][0]]->hp = hp[i][1];
            p.chara[hp[i][0]]->maxHp = maxHp[i];
        }
        std::unique_ptr<CSpell> s(MakeSpell(282, &rig.battle()));
        RunFrames(*s, 0, 149);
        if (show == 1) {
            EXPECT_EQ(p.chara[21]->hp, 40) << "nothing before the last frame";
            EXPECT_EQ(s->Update(150), 1);
        } else {
            s = MakeSpell(282, &rig.battle());
            Drive(*s, 0);
        }
        EXPECT_EQ(p.chara[36]->hp, 100);
        EXPECT_EQ(p.chara[21]->hp, 50);
        EXPECT_EQ(p.chara[22]->hp, 16);
        EXPECT_EQ(p.chara[23]->hp, 10) << "the reserve";
        for (int f = 151; f < 200; ++f) s->Update(f);
        EXPECT_EQ(p.chara[21]->hp, 50) << "past the end";
    }
}

// An empty front slot names no member: nothing is written through it, and a formation entry that is
// no roster index at all is passed over the same way.
TEST(Members36To39State, DeepGardenWritesNothingThroughAnEmptySlot) {
    SkillRig rig;
    rig.rig.SetFront(255, 255, 255, 255);
    std::unique_ptr<CSpell> s(MakeSpell(282, &rig.battle()));
    Drive(*s, 1);
    rig.rig.SetFront(254, 40, -1, 255);
    s = MakeSpell(282, &rig.battle());
    Drive(*s, 0);
    EXPECT_EQ(SpellFrontMember(*s, 0), nullptr);
    EXPECT_EQ(SpellFrontMember(*s, 1), nullptr);
    EXPECT_EQ(SpellFrontMember(*s, 2), nullptr);
}

struct BuffCase {
    int id;
    int target;
    int before[4][12];
    int after[4][12];
};

void ExpectBuffs(const CBattle& b, const int (&want)[4][12], const char* how, int id) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(b.partyBuff[i][j], want[i][j]) << how << " " << id << " [" << i << "][" << j << "]";
    }
}

// 283 halves every lowered ATK to EVA of the occupied front slots (slot 2 is empty here; the elements
// stay): -50, -25, -1 and +40 become -25, -12, 0 and +40. 289 turns the lowered ATK to EVA of its
// target (slot 1) into raises: ATK -50 becomes +50, SPD +30 stays, a lowered element stays.
const BuffCase kBuffCases[] = {
    {283,
     1,
     {{-50, -25, -1, 40, 0, -3, -10, 0, 0, 0, 0, -4},
      {0, 0, -50, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {-9, -9, -9, -9, -9, -9, -9, -9, -9, -9, -9, -9},
      {-7, 100, -49, 0, 0, 0, 0, 0, 0, 0, 0, -50}},
     {{-25, -12, 0, 40, 0, -1, -10, 0, 0, 0, 0, -4},
      {0, 0, -25, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {-9, -9, -9, -9, -9, -9, -9, -9, -9, -9, -9, -9},
      {-3, 100, -24, 0, 0, 0, 0, 0, 0, 0, 0, -50}}},
    {289,
     1,
     {{-5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {-50, -1, 0, -20, 30, -7, -10, 0, 0, 0, 0, -3},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
     {{-5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {50, 1, 0, 20, 30, 7, -10, 0, 0, 0, 0, -3},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {289,
     3,
     {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {10, 20, 30, 40, 50, 60, 0, 0, 0, 0, 0, 0}},
     {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {10, 20, 30, 40, 50, 60, 0, 0, 0, 0, 0, 0}}},
};

TEST(Members36To39State, BuffEditsHappenOnceOnTheLastFrameAndTheSameWhenCutShort) {
    for (const BuffCase& c : kBuffCases) {
        for (int show : {1, 0}) {
            SkillRig rig;
            rig.rig.SetFront(36, 37, 255, 39);
            rig.battle().actorSlot = 0;
            rig.battle().targetSlot = c.target;
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 12; ++j) rig.battle().partyBuff[i][j] = c.before[i][j];
            }
            for (int j = 0; j < 12; ++j) rig.battle().partyBuff[5][j] = -8;
            std::unique_ptr<CSpell> s(MakeSpell(c.id, &rig.battle()));
            if (show == 1) {
                RunFrames(*s, 0, s->lastFrame - 1);
                ExpectBuffs(rig.battle(), c.before, "before the last frame", c.id);
            }
            s = MakeSpell(c.id, &rig.battle());
            Drive(*s, show);
            const char* how = show == 1 ? "shown" : "cut short";
            ExpectBuffs(rig.battle(), c.after, how, c.id);
            for (int j = 0; j < 12; ++j) EXPECT_EQ(rig.battle().partyBuff[5][j], -8) << "reserve untouched";
            for (int f = s->lastFrame + 1; f < 260; ++f) s->Update(f);
            ExpectBuffs(rig.battle(), c.after, "past the end", c.id);
        }
    }
}

// A petal strip narrower than six cells: the cuts past its edge are refused (no handle), never read
// outside the picture, and the skill runs its whole timeline all the same.
TEST(Members36To39Art, ANarrowPetalStripGivesRefusedCutsAndTheSkillStillRuns) {
    std::unique_ptr<CSpell> s;
    SkillRig rig;
    {
        ScopedGameDir scratch("skills_members36_39_strip");
        std::vector<uint32_t> pixels(100 * 40, 0xff80c0ffu);
        std::filesystem::create_directories("img");
        ASSERT_TRUE(platform::WritePng("img/Spell_Spell49_Graph3.png", pixels.data(), 100, 40, 100));
        s = MakeSpell(281, &rig.battle());
    }
    ASSERT_NE(s->graph[3], -1);
    for (int i = 4; i <= 5; ++i) EXPECT_NE(s->graph[i], -1) << "cell " << i - 4 << " lies inside";
    for (int i = 6; i <= 9; ++i) EXPECT_EQ(s->graph[i], -1) << "cell " << i - 4 << " reaches past the edge";
    EXPECT_EQ(s->lastGraph, 9);
    int ended = 0;
    for (int f = 0; f <= 110; ++f) ended += s->Update(f);
    EXPECT_EQ(ended, 1);
}

}  // namespace
