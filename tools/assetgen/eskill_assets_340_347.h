#pragma once
// Rows of the pictures of enemy skills 340 to 347 that the other tables do not hold. Included by
// skill_assets.h; its Append functions take these after the other tables and skip a path already there.
#include "skill_assets.h"

namespace assetgen {

// Colours as in skill_assets.h.
inline constexpr SkillArtRow kSkillArtRows340To347[] = {
    // A silver warding sigil over the centre of the field, drawn at about its own size.
    {"img/Spell_Spell347_Graph0.png", 200, 200, ArtKind::kFloorCircle, 7},
};

}  // namespace assetgen
