#pragma once
// Rows of the pictures and sounds of members 28 and 29 (skills 241 to 249) that the other tables do not
// hold, with the enemies' spirit needles and light column that Seraphine borrows. Included by
// skill_assets.h; its Append functions take these after the other tables and skip a path already there.
#include "skill_assets.h"

namespace assetgen {

// Colours as in skill_assets.h.
inline constexpr SkillArtRow kSkillArtRows241To250[] = {
    // Moss: the vortex the squall darkens the field with, the green sparks of the dressing and the
    // ring of his brace (tinted rose when drawn).
    {"img/Spell_Spell242_Graph0.png", 256, 256, ArtKind::kSwirl, 0},
    {"img/Spell_Spell243_Graph0.png", 32, 32, ArtKind::kSpark, 4},
    {"img/Spell_Spell244_Graph0.png", 64, 64, ArtKind::kRing, 7},
    // A pale spirit needle and a spirit blade, both pointing along their flight (right), and a column
    // of pale light the skills stretch over the field.
    {"img/Spell_Spell329_Graph0.png", 64, 12, ArtKind::kRay, 6},
    {"img/Spell_Spell329_Graph1.png", 64, 32, ArtKind::kKnife, 6},
    {"img/Spell_Spell330_Graph0.png", 64, 256, ArtKind::kPillar, 6},
};

inline const SkillSoundRow kSkillSoundRows241To250[] = {
    {"wav/power19.wav", Voice::kMagic, 1},
};

}  // namespace assetgen
