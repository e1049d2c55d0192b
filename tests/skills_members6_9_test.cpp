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
#include "support/skill_frames.h"

namespace {

// One row per skill in the column order of the tables, with the last frame, lastGraph and lastSound.
struct Row {
    int id, side, scope, sp, atk, mag, def, mnd, attackScale, damageScale, hit, after;
    int poison, paralysis, silence, death;
    int mods[6];  // atk, def, mag, mnd, spd, eva
    int element, gauge, last, lastGraph, lastSound;
};

// clang-format off
constexpr Row kRows[] = {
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

// The end (exclusive) of the work entries a skill's record tables cover, and where a block of scratch
// words past them begins (-1 none). Nothing else may ever be written.
struct WorkSpan {
    int id, end, scratchFrom;
};
constexpr WorkSpan kWorkSpans[] = {
    {31, 0, -1},    {32, 180, -1},   {33, 80, -1},   {34, 1080, -1}, {36, 180, -1}, {37, 840, -1},
    {38, 7000, -1}, {39, 0, -1},     {41, 150, -1},  {42, 400, -1},  {43, 0, -1},   {44, 1080, -1},
    {46, 30, -1},   {47, 800, 9996}, {48, 7080, -1}, {49, 4800, -1},
};

class MemberSkills6To9 : public ::testing::TestWithParam<Row> {};

TEST_P(MemberSkills6To9, BuildsItsOwnClassWithItsRowAndResources) {
    const Row& r = GetParam();
    SkillRig rig;
    std::unique_ptr<CSpell> s(MakeSpell(r.id, &rig.battle()));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(IsStandInSpell(s.get()));
    EXPECT_EQ(s->battle, &rig.battle());
    EXPECT_STREQ(s->name, RosterSkillName(r.id));
    EXPECT_STRNE(s->name, "");
    const int got[] = {s->targetSide,  s->scope,    s->spCost,         s->atkRate,
                       s->magRate,     s->defRate,  s->mndRate,        s->attackScale,
                       s->damageScale, s->hitValue, s->hasAfterEffects};
    const int want[] = {r.side, r.scope,       r.sp,          r.atk, r.mag,  r.def,
                        r.mnd,  r.attackScale, r.damageScale, r.hit, r.after};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(got[i], want[i]) << "column " << i;
    EXPECT_EQ(s->ailment[0], r.poison);
    EXPECT_EQ(s->ailment[1], r.paralysis);
    EXPECT_EQ(s->ailment[2], r.silence);
    EXPECT_EQ(s->deathChance, r.death);
    EXPECT_EQ(s->reserved, 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s->statMod[i], r.mods[i]) << "modifier " << i;
    for (int i = 6; i < 12; ++i) EXPECT_EQ(s->statMod[i], 0);
    EXPECT_EQ(s->element, r.element);
    EXPECT_EQ(s->gaugeAfter, r.gauge);
    EXPECT_EQ(s->lastGraph, r.lastGraph);
    EXPECT_EQ(s->lastSound, r.lastSound);
}

TEST_P(MemberSkills6To9, EndsOnItsLastFrameOnlyWithTheDrawingStateReset) {
    const Row& r = GetParam();
    SkillRig rig;
    rig.battle().enemyPos[0] = {320, 200};
    std::unique_ptr<CSpell> s(MakeSpell(r.id, &rig.battle()));
    for (int f = 0; f <= r.last + 1; ++f) {
        std::vector<RecordedCall> calls;
        int result = 0;
        calls = RecordCalls([&] { result = s->Update(f); }, AnimationOps());
        ASSERT_EQ(result, f == r.last ? 1 : 0) << "frame " << f;
        int blend = 0, tint = 255 * 3;
        for (const RecordedCall& c : calls) {
            if (c.op == "SetBlendMode") blend = int(c.args[0]);
            if (c.op == "SetDrawTint") tint = int(c.args[0] + c.args[1] + c.args[2]);
            // Before frame 30 only the battle's banner shows, and nothing sounds.
            if (f < 30) {
                EXPECT_EQ(c.op.rfind("DrawGraph", 0), std::string::npos) << "frame " << f << " " << c.op;
                EXPECT_NE(c.op, "PlaySoundHandle") << "frame " << f;
            }
        }
        ASSERT_EQ(blend, 0) << "frame " << f;
        ASSERT_EQ(tint, 765) << "frame " << f;
    }
}

// Driven far past its end and through frame 30 twice (the animation option off), a skill writes
// nothing past its record tables.
TEST_P(MemberSkills6To9, NeverWritesPastItsTablesHoweverLongItRuns) {
    const Row& r = GetParam();
    const WorkSpan* span = nullptr;
    for (const WorkSpan& w : kWorkSpans) {
        if (w.id == r.id) span = &w;
    }
    ASSERT_NE(span, nullptr);
    SkillRig rig;
    std::unique_ptr<CSpell> s(MakeSpell(r.id, &rig.battle()));
    RunFrames(*s, 0, 30);
    RunFrames(*s, 30, r.last + 600);
    const int stop = span->scratchFrom >= 0 ? span->scratchFrom : CSpell::kWorkSize;
    for (int i = span->end; i < stop; ++i) ASSERT_EQ(s->work[i], 0) << "work[" << i << "]";
}

// The cut-short path: with the animation option off the step ends within the frame that reaches 30,
// on the skill's own last frame.
TEST_P(MemberSkills6To9, TheCutShortPathEndsOnTheLastFrameWithinOneCall) {
    const Row& r = GetParam();
    SkillRig rig;
    std::unique_ptr<CSpell> s(MakeSpell(r.id, &rig.battle()));
    int32_t frame = 0;
    for (; frame < 30; ++frame) ASSERT_FALSE(DriveSpellFrame(*s, frame, 0)) << frame;
    EXPECT_TRUE(DriveSpellFrame(*s, frame, 0));
    EXPECT_EQ(frame, r.last);
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return "Skill" + std::to_string(info.param.id);
}

INSTANTIATE_TEST_SUITE_P(Members6To9, MemberSkills6To9, ::testing::ValuesIn(kRows), RowName);

TEST(MemberSkills6To9Ledger, EveryIdOfMembers6To9IsBuiltAndTheGapsHaveNoClass) {
    SkillRig rig;
    for (int id = 30; id <= 50; ++id) {
        bool listed = false;
        for (const Row& r : kRows) listed = listed || r.id == id;
        std::unique_ptr<CSpell> s(MakeSpell(id, &rig.battle()));
        if (listed) {
            ASSERT_NE(s, nullptr) << id;
            EXPECT_FALSE(IsStandInSpell(s.get())) << id;
        } else {
            EXPECT_EQ(s, nullptr) << id;
        }
    }
}

}  // namespace
