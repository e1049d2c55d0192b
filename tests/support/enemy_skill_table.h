#pragma once
// Every enemy skill's parameter row, with what its frames may leave behind and show under the banner
// (frames 0 to 29), and the battle it is cast in.
#include <span>
#include <string>
#include <vector>

#include "support/enemy_skill_rig.h"

// The blend a frame may end on: mode none at 0, or at 255 (some skills close with either).
enum class Reset { kNone, kNoneOr255, k255 };
// What the banner's frames may hold: anything (the skill's own test says), only the closing blend, no
// picture drawn and no sound played, or only the closing blend and tints.
enum class Banner { kAny, kBare, kDark, kHarmless };
// The battle the skill is cast in: the rig as made, aimed at the caster's own slot, with the form boss
// casting, or with an enemy standing in slot 0.
enum class Stage { kPlain, kAtSelf, kFormBoss, kEnemyInSlot0 };

struct EnemySkillCase {
    EnemySkillRow row;
    Reset reset;
    Banner banner;
    Stage stage = Stage::kPlain;
    bool whole = true;  // made with every picture and sound live and the work area zero
};

std::span<const EnemySkillCase> EnemySkillCases();
// The row of skill `id` (the test fails when the table has none).
const EnemySkillRow& EnemySkillRowOf(int id);
// The closing blends a frame of `reset` may end on.
std::vector<std::string> ResetCalls(Reset reset);
// The rig set up as `stage` asks.
void SetStage(EnemySkillRig& r, Stage stage);
