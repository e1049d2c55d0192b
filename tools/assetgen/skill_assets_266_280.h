#pragma once
// Rows of the pictures and sounds of members 33 to 35 (skills 266 to 279) that the other tables do not
// hold, with the enemy-skill pictures those skills borrow. Included by skill_assets.h; its Append
// functions take these after the other tables and skip a path already there.
#include "skill_assets.h"

namespace assetgen {

// Colours as in skill_assets.h.
inline constexpr SkillArtRow kSkillArtRows266[] = {
    // Thorne: the spirit sigil laid over a foe (its rift turns it at the centre), the great sigil that
    // turns over the whole field, and the rings it throws off.
    {"img/Spell_Spell376_Graph0.png", 160, 160, ArtKind::kFloorCircle, 6},
    {"img/Spell_Spell377_Graph0.png", 128, 128, ArtKind::kSwirl, 6},
    {"img/Spell_Spell377_Graph1.png", 128, 128, ArtKind::kRing, 6},
    // The falling stars of the duel: a star and an orb.
    {"img/Spell_Spell403_Graph0.png", 96, 96, ArtKind::kFlare, 3},
    {"img/Spell_Spell403_Graph1.png", 96, 96, ArtKind::kBall, 3},
    // Ashe: the flames that sweep across under the banner, and an ember.
    {"img2/Spell_Spell271_Graph0.png", 320, 48, ArtKind::kRay, 1},
    {"img2/Spell_Spell271_Graph1.png", 320, 24, ArtKind::kRay, 0},
    {"img2/Spell_Spell271_Graph2.png", 64, 64, ArtKind::kBall, 1},
    // Sorrel: the violet dart of the rift's second fan.
    {"img2/Spell_Spell277_Graph1.png", 48, 14, ArtKind::kKnife, 3},
};

inline const SkillSoundRow kSkillSoundRows266[] = {
    {"wav/Kestrune-属性-水08.wav", Voice::kMagic, 2},
};

}  // namespace assetgen
