/*
 * These checks hold roster skills to their tables. Each check that needs a skill makes a SkillRig
 * of its own, builds the skill by id through MakeSpell against that rig's battle, and compares the
 * object, its frames or its work area with a MemberSkillRow, a WorkSpan or a roster slot. The rig
 * is declared before the spell, so the spell is destroyed while the battle it points to still
 * exists.
 */
#include "support/member_skill_rows.h"

#include <cstring>
#include <memory>
#include <vector>

#include "battle/factories.h"
#include "battle/spell.h"
#include "party/chara.h"
#include "support/skill_frames.h"

namespace {

// The two arrays pair up by position, so a new column needs the same place in both and a larger
// loop bound. A mismatch is reported by its index: column 2 is the SP cost.
void ExpectColumns(const CSpell& s, const MemberSkillRow& r) {
    const int got[] = {s.targetSide, s.scope,       s.spCost,      s.atkRate,  s.magRate,        s.defRate,
                       s.mndRate,    s.attackScale, s.damageScale, s.hitValue, s.hasAfterEffects};
    const int want[] = {r.side, r.scope,       r.sp,          r.atk, r.mag,  r.def,
                        r.mnd,  r.attackScale, r.damageScale, r.hit, r.after};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(got[i], want[i]) << "column " << i;
    if (r.poison != kLevelScaled) {
        EXPECT_EQ(s.ailment[0], r.poison);
    }
    EXPECT_EQ(s.ailment[1], r.paralysis);
    EXPECT_EQ(s.ailment[2], r.silence);
    EXPECT_EQ(s.deathChance, r.death);
    EXPECT_EQ(s.reserved, 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.statMod[i], r.mods[i]) << "modifier " << i;
    // The row tabulates six modifiers only, so the upper six entries must have stayed 0.
    for (int i = 6; i < 12; ++i) EXPECT_EQ(s.statMod[i], 0);
    EXPECT_EQ(s.element, r.element);
    EXPECT_EQ(s.gaugeAfter, r.gauge);
}

}  // namespace

void ExpectBuiltWithItsRowAndResources(const MemberSkillRow& r) {
    SkillRig rig;
    std::unique_ptr<CSpell> s(MakeSpell(r.id, &rig.battle()));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(IsStandInSpell(s.get()));
    EXPECT_EQ(s->battle, &rig.battle());
    EXPECT_STREQ(s->name, RosterSkillName(r.id));
    EXPECT_STRNE(s->name, "");
    ExpectColumns(*s, r);
    EXPECT_EQ(s->lastGraph, r.lastGraph);
    EXPECT_EQ(s->lastSound, r.lastSound);
}

// The run goes one frame past the end to show that the ending result is not repeated: with a last
// frame of 90, frames 0 to 91 run, 90 must return 1 and 91 must return 0 again.
void ExpectEndsOnItsLastFrameOnly(const MemberSkillRow& r, bool silentBeforeBanner, int drawsFrom) {
    SkillRig rig;
    rig.battle().enemyPos[0] = {320, 200};
    std::unique_ptr<CSpell> s(MakeSpell(r.id, &rig.battle()));
    for (int f = 0; f <= r.last + 1; ++f) {
        int result = 0;
        const std::vector<RecordedCall> calls = RecordCalls([&] { result = s->Update(f); }, AnimationOps());
        ASSERT_EQ(result, f == r.last ? 1 : 0) << "frame " << f;
        // Each frame is read as starting with no blend and a full tint (3 x 255 = 765). That holds
        // because the checks at the bottom of the loop stop the test at the first frame that
        // leaves either changed.
        int blend = 0, tint = 255 * 3;
        bool unseen = false;  // a blend whose parameter has fallen to 0 or below shows nothing
        for (const RecordedCall& c : calls) {
            if (c.op == "SetBlendMode") {
                blend = int(c.args[0]);
                unseen = blend != 0 && c.args[1] <= 0;
            }
            if (c.op == "SetDrawTint") tint = int(c.args[0] + c.args[1] + c.args[2]);
            if (f < drawsFrom && !unseen) {
                // Matching the prefix covers the whole family of draw operations, such as
                // DrawGraphAt and DrawGraphRotated.
                EXPECT_EQ(c.op.rfind("DrawGraph", 0), std::string::npos) << "frame " << f << " " << c.op;
            }
            if (f < 30) {
                if (silentBeforeBanner) {
                    EXPECT_NE(c.op, "PlaySoundHandle") << "frame " << f;
                }
            }
        }
        ASSERT_EQ(blend, 0) << "frame " << f;
        ASSERT_EQ(tint, 765) << "frame " << f;
    }
}

void ExpectNoWritesPastItsTables(const MemberSkillRow& r, std::span<const WorkSpan> spans) {
    const WorkSpan* span = nullptr;
    for (const WorkSpan& w : spans) {
        if (w.id == r.id) span = &w;
    }
    // A skill without an entry in the spans fails here rather than passing unchecked.
    ASSERT_NE(span, nullptr);
    SkillRig rig;
    std::unique_ptr<CSpell> s(MakeSpell(r.id, &rig.battle()));
    RunFrames(*s, 0, 30);
    RunFrames(*s, 30, r.last + 600);
    // With an end of 120 and scratch from 400, entries 120 to 399 must be 0; with scratch at -1
    // the check runs to the end of the work area.
    const int stop = span->scratchFrom >= 0 ? span->scratchFrom : CSpell::kWorkSize;
    for (int i = span->end; i < stop; ++i) ASSERT_EQ(s->work[i], 0) << "work[" << i << "]";
}

void ExpectListedIdsBuiltAndGapsEmpty(int first, int last, std::span<const MemberSkillRow> rows) {
    SkillRig rig;
    for (int id = first; id <= last; ++id) {
        bool listed = false;
        for (const MemberSkillRow& r : rows) listed = listed || r.id == id;
        std::unique_ptr<CSpell> s(MakeSpell(id, &rig.battle()));
        if (listed) {
            ASSERT_NE(s, nullptr) << id;
            EXPECT_FALSE(IsStandInSpell(s.get())) << id;
        } else {
            EXPECT_EQ(s, nullptr) << id;
        }
    }
}

void ExpectRosterSlotsNameTheirSkills(int first, int last) {
    SkillRig rig;
    for (int k = first; k <= last; ++k) {
        const CChara& c = *rig.rig.party->chara[k];
        for (int j = 0; j < 5; ++j) {
            // A negative id marks an empty slot.
            if (c.spellId[j] < 0) continue;
            std::unique_ptr<CSpell> s(MakeSpell(c.spellId[j], &rig.battle()));
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(IsStandInSpell(s.get())) << "member " << k << " slot " << j;
            EXPECT_EQ(s->spCost, c.spellSpCost[j]) << "member " << k << " slot " << j;
            EXPECT_STREQ(s->name, c.spellName[j]);
            for (const char* line : c.spellText[j]) EXPECT_LE(std::strlen(line), 34u) << line;
        }
    }
}

// GoogleTest wants parameter names that are unique and made of letters, digits and underscores, so
// no id may appear twice in one table.
std::string MemberSkillTestName(const ::testing::TestParamInfo<MemberSkillRow>& info) {
    return "Skill" + std::to_string(info.param.id);
}

// GoogleTest finds this overload by the row's namespace; without it a failure would print the row
// as raw bytes.
void PrintTo(const MemberSkillRow& r, std::ostream* os) {
    *os << "skill " << r.id << ", last frame " << r.last;
}
