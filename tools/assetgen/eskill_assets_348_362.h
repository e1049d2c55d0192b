#pragma once
// Rows of the pictures and sounds of enemy skills 348 to 352 and 358 to 362 that the other tables do not
// hold. Included by skill_assets.h; its Append functions take these after the other tables and skip a
// path already there.
#include "skill_assets.h"

namespace assetgen {

// Colours as in skill_assets.h.
inline constexpr SkillArtRow kSkillArtRows348To362[] = {
    // Two strokes of light, white-gold and pale aqua, long and thin: turned across a member's card they
    // are the three-stroke flash; stood upright they are the storm skills' bolts.
    {"img/Spell_Spell351_Graph0.png", 256, 48, ArtKind::kRay, 0},
    {"img/Spell_Spell351_Graph1.png", 256, 48, ArtKind::kRay, 2},
};

inline const SkillSoundRow kSkillSoundRows348To362[] = {
    // The dark vortex's pulse, every fifth frame.
    {"wav/power26.wav", Voice::kMagic, 5},
};

}  // namespace assetgen
