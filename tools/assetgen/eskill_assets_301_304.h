#pragma once
// Rows of the pictures and sounds of the enemy skills 301 to 304 that the other tables do not hold.
// Included by skill_assets.h; its Append functions take these after the other tables and skip a path
// already there.
#include "skill_assets.h"

namespace assetgen {

// Colours as in skill_assets.h.
inline constexpr SkillArtRow kSkillArtRows301To304[] = {
    // The drifting starlight motes: a violet glowing ball, drawn at a third to nine tenths of its size.
    {"img/Spell_Spell301_Graph0.png", 64, 64, ArtKind::kBall, 3},
};

inline const SkillSoundRow kSkillSoundRows301To304[] = {
    {"wav/power05.wav", Voice::kMagic, 3},
};

}  // namespace assetgen
