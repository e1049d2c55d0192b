#pragma once
// Rows of the pictures of members 25 to 27 (skills 226 to 240) that the other tables do not hold, and
// of the art they borrow that nobody else paints. Every sound these skills play is already a row.
// Included by skill_assets.h; its Append functions take these after the other tables and skip a path
// already there.
#include "skill_assets.h"

namespace assetgen {

// Colours as in skill_assets.h.
inline constexpr SkillArtRow kSkillArtRows226To240[] = {
    // Ragna: the burning blade that crosses the screen, turned along its flight.
    {"img/Spell_Spell228_Graph2.png", 96, 96, ArtKind::kBlade, 1},
    // A bright streak that flies along its length, drawn under the colour table's tints (Lioren's
    // sparks and fans, and the enemy skill that owns it).
    {"img/Spell_Spell308_Graph0.png", 64, 16, ArtKind::kRay, 0},
    // A green star, drawn large and shrinking through nothing (Lioren's thorn stars).
    {"img/Spell_Spell18_Graph0.png", 32, 32, ArtKind::kCross, 4},
};

}  // namespace assetgen
