#pragma once
// Rows of the pictures and sounds of members 6 to 9 (skills 31 to 49) that the first table does not
// hold. Included by skill_assets.h; its Append functions take these after the other tables and skip a
// path already there.
#include "skill_assets.h"

namespace assetgen {

// Colours as in skill_assets.h.
inline constexpr SkillArtRow kSkillArtRowsC[] = {
    // Hale: spirit blows and healing.
    {"img/Spell_Spell31_Graph2.png", 128, 128, ArtKind::kRing, 6},
    {"img/Spell_Spell32_Graph0.png", 32, 128, ArtKind::kPillar, 6},
    {"img/Spell_Spell32_Graph1.png", 64, 64, ArtKind::kHalo, 6},
    {"img/Spell_Spell32_Graph2.png", 128, 128, ArtKind::kRing, 0},
    {"img/Spell_Spell32_Graph3.png", 16, 16, ArtKind::kSpark, 0},
    {"img/Spell_Spell33_Graph1.png", 200, 200, ArtKind::kRing, 6},
    {"img/Spell_Spell33_Graph2.png", 200, 200, ArtKind::kRing, 3},
    // Sigrun: the falling shard, the sheet of glints the cuts divide (280 x 76) and the crystal.
    {"img/Spell_Spell36_Graph0.png", 64, 64, ArtKind::kSpear, 2},
    {"img/Spell_Spell36_Graph1.png", 280, 76, ArtKind::kCross, 2, 7, 1},
    {"img/Spell_Spell38_Graph0.png", 64, 64, ArtKind::kCross, 6},
    // Fenna: a leaf turning about (80, 80), and the ward sigil.
    {"img/Spell_Spell41_Graph0.png", 160, 160, ArtKind::kBlade, 4},
    {"img/Spell_Spell43_Graph0.png", 128, 128, ArtKind::kFloorCircle, 4},
    // Dorran: the slash, the seal, the burst, the petal strip (six cells of 40) and a wind line.
    {"img/Spell_Spell47_Graph1.png", 128, 32, ArtKind::kRay, 7},
    {"img/Spell_Spell47_Graph3.png", 200, 200, ArtKind::kFloorCircle, 7},
    {"img/Spell_Spell48_Graph1.png", 64, 64, ArtKind::kHalo, 0},
    {"img/Spell_Spell49_Graph3.png", 240, 40, ArtKind::kSpark, 1, 6, 1},
    {"img/Spell_Spell49_Graph12.png", 64, 4, ArtKind::kRay, 4},
};

inline const SkillSoundRow kSkillSoundRowsC[] = {
    {"wav/Kestrune-マジカル26.wav", Voice::kMagic, 3},
    {"wav/crash05.wav", Voice::kBlast, 1},
    {"wav/freeze01.wav", Voice::kMagic, 2},
    {"wav/freeze02.wav", Voice::kMagic, 3},
    {"wav/freeze06.wav", Voice::kMagic, 4},
    {"wav/tm2_hit003.wav", Voice::kHit, 0},
    {"wav/water02_0.wav", Voice::kMagic, 2},
    {"wav/がらがら.wav", Voice::kRumble, 0},
    {"wav/氷破壊.wav", Voice::kHit, 1},
    {"wav/風02.wav", Voice::kSlash, 1},
};

}  // namespace assetgen
