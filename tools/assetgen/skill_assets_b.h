/*
 * Two constant tables tie a file path to the recipe for making that file: a picture row gives
 * width, height, shape and colour, a sound row gives a voice and a number. Nothing runs here; the
 * path is the key, so the earliest table to list one settles how it is made and a later row for it
 * has no effect. Picture rows here stop at the colour, which leaves the cell counts that sheets
 * use at their defaults. Include skill_assets.h rather than this header: the two include each
 * other, and starting here would put its Append functions ahead of the tables they read.
 */
#pragma once
// Rows of the pictures and sounds of members 10 to 19 (skills 51 to 99), and the art of later skills
// they borrow. Included by skill_assets.h; its Append functions take these after the first table and
// skip a path already there, so art shared with earlier skills is painted once.
#include "skill_assets.h"

namespace assetgen {

// Colours as in skill_assets.h: 0 white-gold (wind and light), 1 coral (heat), 2 aqua (cold),
// 3 violet (mystic), 4 green (nature), 5 dusk (death and hexes), 6 pale spirit, 7 silver (steel).
inline constexpr SkillArtRow kSkillArtRowsB[] = {
    // Vesper: fire and withering hexes.
    {"img/Spell_Spell51_Graph0.png", 48, 48, ArtKind::kFlare, 1},
    {"img/Spell_Spell51_Graph1.png", 128, 128, ArtKind::kBall, 1},
    {"img/Spell_Spell52_Graph1.png", 48, 48, ArtKind::kFlare, 5},
    {"img/Spell_Spell52_Graph3.png", 64, 64, ArtKind::kRing, 5},
    {"img/Spell_Spell52_Graph4.png", 64, 64, ArtKind::kHalo, 5},
    {"img/Spell_Spell52_Graph5.png", 64, 64, ArtKind::kHalo, 3},
    {"img/Spell_Spell54_Graph0.png", 96, 96, ArtKind::kFlare, 5},
    {"img/Spell_Spell54_Graph2.png", 128, 128, ArtKind::kRing, 3},
    {"img/Spell_Spell54_Graph3.png", 128, 128, ArtKind::kCross, 3},
    // Ilse: starlight.
    {"img/Spell_Spell56_Graph0.png", 64, 64, ArtKind::kBall, 3},
    {"img/Spell_Spell56_Graph1.png", 128, 128, ArtKind::kSwirl, 3},
    {"img/Spell_Spell57_Graph1.png", 64, 64, ArtKind::kRing, 3},
    {"img/Spell_Spell57_Graph2.png", 64, 64, ArtKind::kHalo, 3},
    // Rook: arrows and venom.
    {"img/Spell_Spell63_Graph0.png", 128, 128, ArtKind::kBlade, 4},
    {"img/Spell_Spell63_Graph1.png", 128, 128, ArtKind::kBlade, 7},
    // Bram: fists of spirit, wind and heat.
    {"img/Spell_Spell67_Graph0.png", 240, 240, ArtKind::kFloorCircle, 6},
    {"img/Spell_Spell68_Graph0.png", 32, 32, ArtKind::kFlare, 4},
    {"img/Spell_Spell68_Graph1.png", 96, 12, ArtKind::kRay, 0},
    {"img/Spell_Spell69_Graph0.png", 16, 16, ArtKind::kSpark, 1},
    {"img/Spell_Spell69_Graph1.png", 16, 16, ArtKind::kSpark, 0},
    {"img/Spell_Spell69_Graph2.png", 64, 64, ArtKind::kHalo, 1},
    {"img/Spell_Spell69_Graph3.png", 64, 64, ArtKind::kRing, 1},
    // Lark: wind.
    {"img/Spell_Spell71_Graph0.png", 64, 64, ArtKind::kSwirl, 0},
    {"img/Spell_Spell71_Graph1.png", 200, 200, ArtKind::kRing, 0},
    {"img/Spell_Spell72_Graph3.png", 128, 128, ArtKind::kSwirl, 0},
    {"img/Spell_Spell73_Graph0.png", 64, 64, ArtKind::kRing, 0},
    {"img/Spell_Spell74_Graph0.png", 128, 128, ArtKind::kBlade, 0},
    {"img/Spell_Spell74_Graph2.png", 64, 64, ArtKind::kFlare, 0},
    {"img/Spell_Spell74_Graph3.png", 128, 16, ArtKind::kRay, 0},
    {"img/Spell_Spell74_Graph4.png", 64, 64, ArtKind::kHalo, 0},
    // Corvin: armour-breaking wind.
    {"img/Spell_Spell76_Graph4.png", 64, 64, ArtKind::kFlare, 0},
    {"img/Spell_Spell77_Graph3.png", 64, 8, ArtKind::kRay, 0},
    {"img/Spell_Spell77_Graph4.png", 32, 32, ArtKind::kHalo, 0},
    {"img/Spell_Spell78_Graph0.png", 64, 64, ArtKind::kRing, 2},
    {"img/Spell_Spell79_Graph3.png", 64, 64, ArtKind::kBlade, 0},
    {"img/Spell_Spell79_Graph4.png", 64, 64, ArtKind::kSwirl, 0},
    // Nyx: shadow and death.
    {"img/Spell_Spell81_Graph0.png", 128, 128, ArtKind::kSwirl, 5},
    {"img/Spell_Spell81_Graph3.png", 64, 64, ArtKind::kHalo, 5},
    {"img/Spell_Spell83_Graph0.png", 64, 64, ArtKind::kHalo, 6},
    {"img/Spell_Spell83_Graph3.png", 400, 400, ArtKind::kFloorCircle, 5},
    // Aud: spirit.
    {"img/Spell_Spell93_Graph0.png", 280, 280, ArtKind::kFloorCircle, 6},
    // Art of later skills that these members borrow.
    {"img/Spell_Spell125_Graph1.png", 64, 64, ArtKind::kShard, 5},
    {"img/Spell_Spell130_Graph0.png", 128, 128, ArtKind::kRing, 0},
    {"img/Spell_Spell130_Graph1.png", 240, 200, ArtKind::kRing, 3},
    {"img/Spell_Spell144_Graph1.png", 128, 128, ArtKind::kHalo, 0},
    {"img/Spell_Spell164_Graph0.png", 160, 160, ArtKind::kRing, 7},
    {"img/Spell_Spell177_Graph1.png", 16, 96, ArtKind::kPillar, 2},
    {"img/Spell_Spell185_Graph0.png", 128, 128, ArtKind::kRing, 4},
    {"img/Spell_Spell185_Graph1.png", 128, 128, ArtKind::kFloorCircle, 4},
    {"img/Spell_Spell189_Graph0.png", 128, 128, ArtKind::kSwirl, 4},
    {"img/Spell_Spell308_Graph2.png", 32, 32, ArtKind::kSpark, 6},
    {"img/Spell_Spell330_Graph3.png", 128, 128, ArtKind::kBlade, 5},
    {"img/Spell_Spell360_Graph0.png", 128, 128, ArtKind::kBlade, 6},
    {"img/Spell_Spell382_Graph3.png", 64, 64, ArtKind::kHalo, 5},
};

// Rows may agree in both voice and number, as noise18 to noise21 do (kRumble, 0), so only the path
// tells such rows apart. The number belongs with its voice and is not the colour scale of the
// pictures above. A path has to match the name the sound is asked for under, character for
// character; several hold Japanese text, so saving this source in another encoding could change
// those names. Being inline, the table is one object for the whole program however many sources
// include it. A new row can go anywhere in the list, provided its path is not already in an
// earlier table.
inline const SkillSoundRow kSkillSoundRowsB[] = {
    {"wav/Kestrune-マジカル03.wav", Voice::kMagic, 4},
    {"wav/Kestrune-マジカル08.wav", Voice::kMagic, 1},
    {"wav/Kestrune-マジカル12.wav", Voice::kMagic, 0},
    {"wav/Kestrune-マジカル15.wav", Voice::kMagic, 1},
    {"wav/Kestrune-マジカル24.wav", Voice::kMagic, 3},
    {"wav/Kestrune-マジカル25.wav", Voice::kMagic, 4},
    {"wav/Kestrune-属性-水05.wav", Voice::kMagic, 2},
    {"wav/Kestrune-属性-水06.wav", Voice::kMagic, 2},
    {"wav/Kestrune-属性-水10.wav", Voice::kMagic, 2},
    {"wav/Kestrune-属性-炎01.wav", Voice::kBlast, 0},
    {"wav/Kestrune-属性-炎02.wav", Voice::kBlast, 0},
    {"wav/Kestrune-属性-炎03.wav", Voice::kMagic, 0},
    {"wav/Kestrune-属性-炎06.wav", Voice::kBlast, 1},
    {"wav/Kestrune-属性-闇03.wav", Voice::kMagic, 5},
    {"wav/bom00.wav", Voice::kBlast, 1},
    {"wav/chari15_a.wav", Voice::kChime, 0},
    {"wav/crash21.wav", Voice::kBlast, 1},
    {"wav/cursor25.wav", Voice::kChime, 0},
    {"wav/freeze04_0.wav", Voice::kMagic, 3},
    {"wav/freeze07.wav", Voice::kMagic, 2},
    {"wav/gun13_a.wav", Voice::kBlast, 0},
    {"wav/hit34.wav", Voice::kHit, 1},
    {"wav/hit_p09.wav", Voice::kHit, 0},
    {"wav/hit_s06.wav", Voice::kHit, 0},
    {"wav/hit_s08_a.wav", Voice::kHit, 1},
    {"wav/noise18.wav", Voice::kRumble, 0},
    {"wav/noise19.wav", Voice::kRumble, 0},
    {"wav/noise20.wav", Voice::kRumble, 0},
    {"wav/noise21.wav", Voice::kRumble, 0},
    {"wav/power01_b.wav", Voice::kMagic, 1},
    {"wav/power16.wav", Voice::kMagic, 4},
    {"wav/power33.wav", Voice::kBlast, 0},
    {"wav/power34.wav", Voice::kMagic, 5},
    {"wav/power36.wav", Voice::kMagic, 0},
    {"wav/shoot08.wav", Voice::kSlash, 4},
    {"wav/swing08.wav", Voice::kSlash, 0},
    {"wav/swing08_e.wav", Voice::kSlash, 1},
    {"wav/tm2_gun002.wav", Voice::kBlast, 0},
    {"wav/tm2_lightning000.wav", Voice::kBlast, 1},
    {"wav/tm2_power001.wav", Voice::kMagic, 1},
    {"wav/tm2_slash001.wav", Voice::kSlash, 2},
    {"wav/tm2_slash001r.wav", Voice::kSlash, 3},
    {"wav/tm2_sonic004.wav", Voice::kSlash, 5},
    {"wav/tm2r_bom34.wav", Voice::kBlast, 1},
    {"wav/バン.wav", Voice::kBlast, 0},
    {"wav/風00.wav", Voice::kSlash, 1},
    {"wav/風01.wav", Voice::kSlash, 2},
};

}  // namespace assetgen
