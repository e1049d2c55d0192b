#pragma once
// Rows of the pictures of enemy skills 413 to 420 that the other tables do not hold. Included by
// skill_assets.h; its Append functions take these after the other tables and skip a path already there.
#include "skill_assets.h"

namespace assetgen {

// Colours as in skill_assets.h.
inline constexpr SkillArtRow kSkillArtRows413To420[] = {
    // The tide: a long pale band of light that sweeps across the whole screen in up to three crossing
    // layers, drawn at one to two times its size.
    {"img2/Spell_Spell413_Graph0.png", 800, 96, ArtKind::kRay, 6},
    // A soft pale puff drifting across the middle of the screen, drawn from under its size to three times.
    {"img2/Spell_Spell416_Graph3.png", 64, 64, ArtKind::kHalo, 6},
};

}  // namespace assetgen
