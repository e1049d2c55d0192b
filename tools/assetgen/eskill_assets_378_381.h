#pragma once
// Rows of the pictures and sounds of enemy skills 378 to 381 that the other tables do not hold. Included
// by skill_assets.h; its Append functions take these after the other tables and skip a path already there.
#include "skill_assets.h"

namespace assetgen {

// Colours as in skill_assets.h.
inline constexpr SkillArtRow kSkillArtRows378To381[] = {
    // A pale streak of light running along an edge of the screen, drawn from under half to four times
    // its size.
    {"img/Spell_Spell378_Graph0.png", 128, 16, ArtKind::kRay, 6},
};

inline const SkillSoundRow kSkillSoundRows378To381[] = {
    {"wav/Kestrune-マジカル06.wav", Voice::kMagic, 5},
};

}  // namespace assetgen
