#pragma once
// Rows of the pictures and sounds of members 20 to 22 (skills 201 to 215) that the other tables do not
// hold, and the later skills' pictures these members borrow. Included by skill_assets.h; its Append
// functions take these after the other tables and skip a path already there.
#include "skill_assets.h"

namespace assetgen {

// Colours as in skill_assets.h.
inline constexpr SkillArtRow kSkillArtRows201To215[] = {
    // Caspian: the coral comet's core and its sparks; the royal circles of command, coral.
    {"img/Spell_Spell201_Graph5.png", 32, 32, ArtKind::kFlare, 1},
    {"img/Spell_Spell201_Graph6.png", 32, 8, ArtKind::kRay, 1},
    {"img/Spell_Spell205_Graph0.png", 330, 330, ArtKind::kFloorCircle, 1},
    {"img/Spell_Spell205_Graph3.png", 240, 240, ArtKind::kFloorCircle, 1},
    // The court's fire burst, which later members' fire skills swell and shrink.
    {"img/Spell_Spell203_Graph3.png", 64, 64, ArtKind::kBall, 1},
    // Halvard: the aurora's veil.
    {"img/Spell_Spell215_Graph3.png", 256, 256, ArtKind::kSwirl, 6},
    // Later skills' pictures: a white star, a white spark streak, a steel knife, a white orb and a white
    // beam (both tinted where they are drawn), an ice glint.
    {"img/Spell_Spell380_Graph1.png", 32, 32, ArtKind::kFlare, 0},
    {"img/Spell_Spell381_Graph2.png", 32, 8, ArtKind::kRay, 0},
    {"img/Spell_Spell330_Graph2.png", 64, 16, ArtKind::kKnife, 7},
    {"img/Spell_Spell312_Graph0.png", 64, 64, ArtKind::kBall, 0},
    {"img/Spell_Spell312_Graph2.png", 48, 8, ArtKind::kRay, 0},
    {"img/Spell_Spell314_Graph1.png", 64, 64, ArtKind::kCross, 2},
};

inline const SkillSoundRow kSkillSoundRows201To215[] = {
    {"wav/Kestrune-属性-水04.wav", Voice::kMagic, 2},
    {"wav/Kestrune-属性-水13.wav", Voice::kMagic, 3},
};

}  // namespace assetgen
