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

class EnemySkillTable : public ::testing::TestWithParam<EnemySkillCase> {
  protected:
    EnemySkillTable() { SetStage(rig, GetParam().stage); }
    EnemySkillRig rig;
};

TEST_P(EnemySkillTable, MadeAsItsRowSaysAndEndsOnItsLastFrame) {
    ExpectEnemySkillRow(rig, GetParam().row, GetParam().whole);
}

TEST_P(EnemySkillTable, EveryFrameLeavesTheLibraryResetAndTheBannerAsItsRowSays) {
    const EnemySkillCase& c = GetParam();
    ExpectEveryFrameLeavesReset(rig, c.row.id, c.row.last + kPastLast, ResetCalls(c.reset),
                                [&](int f, const std::vector<std::string>& calls) {
                                    if (f < kBannerFrames) ExpectBannerFrame(c, f, calls);
                                });
}

TEST_P(EnemySkillTable, CutShortEndsOnTheLastFrame) {
    ExpectCutShortEndsOn(rig, GetParam().row.id, GetParam().row.last);
}

INSTANTIATE_TEST_SUITE_P(EnemySkills, EnemySkillTable, ::testing::ValuesIn(EnemySkillCases()),
                         [](const ::testing::TestParamInfo<EnemySkillCase>& info) {
                             return "Skill" + std::to_string(info.param.row.id);
                         });

}  // namespace
