#pragma once
// Rows of the pictures and sounds of members 30 to 32 (skills 251 to 263), with the enemy skills'
// pictures they load first. Included by skill_assets.h; its Append functions take these after the
// other tables and skip a path already there.
#include "skill_assets.h"

namespace assetgen {

// Colours as in skill_assets.h.
inline constexpr SkillArtRow kSkillArtRows251To263[] = {
    // Quill: the familiar (a clock face flying on its own), its bolt and the sparks of its hits.
    {"img/Spell_Spell253_Graph0.png", 96, 96, ArtKind::kDial, 7},
    {"img/Spell_Spell253_Graph1.png", 48, 48, ArtKind::kFlare, 0},
    {"img/Spell_Spell253_Graph3.png", 64, 64, ArtKind::kFlare, 6},
    // A pale swirl turning about whatever flies inside it.
    {"img/Spell_Spell376_Graph1.png", 96, 96, ArtKind::kSwirl, 6},
    // The ward laid on the floor: its circle, its wide ring and the small circle on each post.
    {"img/Spell_Spell382_Graph0.png", 330, 330, ArtKind::kFloorCircle, 7},
    {"img/Spell_Spell382_Graph1.png", 400, 400, ArtKind::kRing, 0},
    {"img/Spell_Spell382_Graph2.png", 158, 158, ArtKind::kFloorCircle, 0},
    // Valka: screens of green over the whole field: a glow in the middle, a vortex, a leafy haze at the
    // edges with glints.
    {"img/Spell_Spell395_Graph0.png", 640, 480, ArtKind::kHalo, 4},
    {"img/Spell_Spell395_Graph1.png", 640, 480, ArtKind::kSwirl, 4},
    {"img/Spell_Spell395_Graph2.png", 640, 480, ArtKind::kFrost, 4},
    // The court's turning seal, two kinds of sparkle and a shaft of light that rises from them.
    {"img/Spell_Spell260_Graph0.png", 400, 400, ArtKind::kFloorCircle, 0},
    {"img/Spell_Spell346_Graph0.png", 64, 64, ArtKind::kCross, 0},
    {"img/Spell_Spell346_Graph1.png", 64, 64, ArtKind::kCross, 6},
    {"img/Spell_Spell346_Graph2.png", 128, 10, ArtKind::kRay, 6},
    // Pip: the dial that slows every foe, drawn twenty times over at one and a half times its size.
    {"img2/Spell_Spell261_Graph0.png", 160, 160, ArtKind::kDial, 3},
};

inline const SkillSoundRow kSkillSoundRows251To263[] = {
    {"wav/Kestrune-マジカル09.wav", Voice::kMagic, 1},
    {"wav/Kestrune-マジカル11.wav", Voice::kMagic, 3},
    {"wav/power07.wav", Voice::kMagic, 4},
};

}  // namespace assetgen
