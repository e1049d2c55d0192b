#pragma once
// Rows of the pictures of enemy skills 373 to 377 that the other tables do not hold: the two lightning
// strokes the storm skills strike with, long rays that the skills stand upright. Included by
// skill_assets.h; its Append functions take these after the other tables and skip a path already there.
#include "skill_assets.h"

namespace assetgen {

// Colours as in skill_assets.h.
inline constexpr SkillArtRow kSkillArtRows373To377[] = {
    // A white-gold lightning stroke and a pale aqua one, drawn upright at their own size.
    {"img/Spell_Spell351_Graph0.png", 256, 48, ArtKind::kRay, 0},
    {"img/Spell_Spell351_Graph1.png", 256, 48, ArtKind::kRay, 2},
};

}  // namespace assetgen
