#pragma once
// The roster members' skills checked as a whole, a row of their member's table at a time: the class
// built with its row and resources, its last frame the only one that ends it, and no work entry written
// past its record tables.
#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>

// One row per skill in the column order of the tables, with the last frame, lastGraph and lastSound.
struct MemberSkillRow {
    int id, side, scope, sp, atk, mag, def, mnd, attackScale, damageScale, hit, after;
    int poison, paralysis, silence, death;
    int mods[6];  // atk, def, mag, mnd, spd, eva
    int element, gauge, last, lastGraph, lastSound;
};
// A poison that follows the caster's level; the skill's own tests check it.
inline constexpr int kLevelScaled = -999;

// The end (exclusive) of the work entries a skill's record tables cover, and where a block of scratch
// words past them begins, up to the end of the work area (-1 none). Nothing else may ever be written.
struct WorkSpan {
    int id, end, scratchFrom;
};

void ExpectBuiltWithItsRowAndResources(const MemberSkillRow& r);
// Every frame up to last + 1 leaves blend and tint reset, and draws nothing that shows before frame
// `drawsFrom` (30, where the battle's banner shows, unless the skill opens under the banner);
// `silentBeforeBanner` also wants no sound before frame 30.
void ExpectEndsOnItsLastFrameOnly(const MemberSkillRow& r, bool silentBeforeBanner, int drawsFrom = 30);
// Driven far past its end and through frame 30 twice (the animation option off), the skill writes
// nothing past its record tables as `spans` gives them.
void ExpectNoWritesPastItsTables(const MemberSkillRow& r, std::span<const WorkSpan> spans);
// Every id from `first` to `last` listed in `rows` builds its own class; the others have none.
void ExpectListedIdsBuiltAndGapsEmpty(int first, int last, std::span<const MemberSkillRow> rows);
// Members `first` to `last`: every roster slot that holds an id builds that skill's own class, with the
// slot's SP cost and display name, and the slot's description lines fit their box.
void ExpectRosterSlotsNameTheirSkills(int first, int last);
std::string MemberSkillTestName(const ::testing::TestParamInfo<MemberSkillRow>& info);
void PrintTo(const MemberSkillRow& r, std::ostream* os);
