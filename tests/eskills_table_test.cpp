// Every enemy skill from its row: made as the row says, each frame leaving the library reset and the
// banner's frames as the row says, and cut short ending on the row's last frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/spell_frame.h"
#include "support/enemy_skill_rig.h"
#include "support/enemy_skill_table.h"

namespace {

// Frames this many past the last are checked too: a finished skill draws nothing that stays set.
constexpr int kPastLast = 2;
constexpr int kBannerFrames = 30;

bool DrawsOrPlays(const std::string& call) {
    return call.rfind("Draw", 0) == 0 || call.find("PlaySound") != std::string::npos;
}

// Checks one banner frame's calls against what the row allows there.
void ExpectBannerFrame(const EnemySkillCase& c, int f, const std::vector<std::string>& calls) {
    const std::vector<std::string> resets = ResetCalls(c.reset);
    switch (c.banner) {
        case Banner::kAny:
            return;
        case Banner::kBare:
            EXPECT_EQ(calls, std::vector<std::string>{resets.front()}) << "frame " << f;
            return;
        case Banner::kDark:
            for (const std::string& call : calls)
                EXPECT_FALSE(DrawsOrPlays(call)) << "frame " << f << ": " << call;
            return;
        case Banner::kHarmless:
            for (const std::string& call : calls) {
                const bool harmless = call == None() || call.rfind("SetDrawTint", 0) == 0;
                EXPECT_TRUE(harmless) << "frame " << f << ": " << call;
            }
            return;
    }
}

// Each check walks the whole table in one test, every skill cast in a battle of its own; a failure
// names its skill.
template <class Check>
void ForEverySkill(Check check) {
    for (const EnemySkillCase& c : EnemySkillCases()) {
        SCOPED_TRACE("skill " + std::to_string(c.row.id));
        EnemySkillRig rig;
        SetStage(rig, c.stage);
        check(rig, c);
    }
}

TEST(EnemySkillTable, EverySkillIsMadeAsItsRowSaysAndEndsOnItsLastFrame) {
    ForEverySkill(
        [](EnemySkillRig& rig, const EnemySkillCase& c) { ExpectEnemySkillRow(rig, c.row, c.whole); });
}

TEST(EnemySkillTable, EverySkillFrameLeavesTheLibraryResetAndTheBannerAsItsRowSays) {
    ForEverySkill([](EnemySkillRig& rig, const EnemySkillCase& c) {
        ExpectEveryFrameLeavesReset(rig, c.row.id, c.row.last + kPastLast, ResetCalls(c.reset),
                                    [&](int f, const std::vector<std::string>& calls) {
                                        if (f < kBannerFrames) ExpectBannerFrame(c, f, calls);
                                    });
    });
}

TEST(EnemySkillTable, EverySkillCutShortEndsOnItsLastFrame) {
    ForEverySkill(
        [](EnemySkillRig& rig, const EnemySkillCase& c) { ExpectCutShortEndsOn(rig, c.row.id, c.row.last); });
}

}  // namespace
