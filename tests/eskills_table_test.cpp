// Every enemy skill from its row: made as the row says, each frame leaving the library reset and the
// banner's frames as the row says, and cut short ending on the row's last frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "support/enemy_skill_rig.h"
#include "support/enemy_skill_table.h"
#include "support/platform_harness.h"

namespace {

// Enemy skills checked by name in tests of their own instead of by a row here: 143 drains SP on its
// last frame, 166 empties the front row's SP on frame 140 and 191 calls new enemies into the empty
// slots (tests/eskills_state_test.cpp); 416 has its own row test (tests/eskills_413_420_test.cpp).
constexpr int kCheckedByName[] = {143, 166, 191, 416};

// The enemy skills: the first block (100..199), then the second and third (301..461); between them
// the party's skills of the second half of the roster.
bool IsEnemySkill(int id) {
    return (id >= 100 && id <= 199) || (id >= 301 && id < kSkillIdCount);
}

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

// A built enemy skill in neither the table nor the list above would go unchecked by every test here.
bool HasRow(int id) {
    const auto cases = EnemySkillCases();
    return std::any_of(cases.begin(), cases.end(), [id](const EnemySkillCase& c) { return c.row.id == id; });
}

TEST(EnemySkillTable, EveryEnemySkillTheFactoryBuildsHasARowOrIsCheckedByName) {
    int built = 0;
    for (int id = 0; id < kSkillIdCount; ++id) {
        if (!IsEnemySkill(id) || !SkillIdBuilt(id)) continue;
        ++built;
        const bool named =
            std::find(std::begin(kCheckedByName), std::end(kCheckedByName), id) != std::end(kCheckedByName);
        EXPECT_TRUE(HasRow(id) || named)
            << "enemy skill " << id << " is built but has no row in the enemy skill table";
    }
    EXPECT_GT(built, 0) << "no enemy skill is built";
    // The list stays true: each of its skills is built and has no row.
    for (int id : kCheckedByName) {
        EXPECT_TRUE(IsEnemySkill(id) && SkillIdBuilt(id)) << id;
        EXPECT_FALSE(HasRow(id)) << "skill " << id << " has a row: it leaves the list";
    }
}

TEST(EnemySkillTable, EverySkillIsMadeAsItsRowSaysAndEndsOnItsLastFrame) {
    ForEverySkill(
        [](EnemySkillRig& rig, const EnemySkillCase& c) { ExpectEnemySkillRow(rig, c.row, c.whole); });
}

TEST(EnemySkillTable, EverySkillFrameLeavesTheLibraryResetAndTheBannerAsItsRowSays) {
    // Only the calls of each frame are read: their pixels are left undrawn, in half the time.
    const PixelsUndrawn undrawn;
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
