#pragma once
// Rows of the pictures and sounds of members 36 to 39 (skills 281 to 298) that the other tables do not
// hold. Included by skill_assets.h; its Append functions take these after the other tables and skip a
// path already there.
#include "skill_assets.h"

namespace assetgen {

// Colours as in skill_assets.h.
inline constexpr SkillArtRow kSkillArtRows281To298[] = {
    // A thin ring of venom thorns that grows from the centre (Yara's nettles and an enemy's venom).
    {"img/Spell_Spell372_Graph0.png", 128, 128, ArtKind::kRing, 4},
    // Yara's rage: a dark flare that shrinks onto the field, holds and bursts.
    {"img2/Spell_Spell288_Graph0.png", 160, 160, ArtKind::kFlare, 5},
    // Dex's cleaves: crossed blades turning over the field, steel against armour, violet against minds.
    {"img2/Spell_Spell291_Graph0.png", 200, 200, ArtKind::kCross, 7},
    {"img2/Spell_Spell292_Graph0.png", 200, 200, ArtKind::kCross, 3},
};

inline const SkillSoundRow kSkillSoundRows281To298[] = {
    {"wav/Kestrune-属性-水13.wav", Voice::kMagic, 2},
};

}  // namespace assetgen
