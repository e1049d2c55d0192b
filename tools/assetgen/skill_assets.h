/*
 * Holds two constant tables, one of pictures and one of sounds, and the two functions that copy
 * them into the caller's lists together with the tables named by the other skill headers. Each
 * function walks its tables in a fixed order and passes their rows through a check on the path, so
 * the row that arrives first decides how that file is made. The order of the text matters too: the
 * row structs stand above the block of includes, and the functions stand below it because their
 * loops need the tables to be declared. The namespace is closed around the includes so that those
 * headers open at global scope.
 */
#pragma once
// Rows of the skills' pictures and sounds, kept apart from the rest of the table. Included by
// asset_table.h after the row types; ImageAssets() and SoundAssets() append these.
//
// A picture's look is Look::kSkillArt; its variant is SkillArt(kind, colour) (painted in
// painter_skills.cpp). Sizes follow the skills' drawing: an image drawn about a pivot (p, p) is
// 2p wide, a warped quad of half-size h gets a square image, stretched rays and pillars are thin.
#include <string>
#include <vector>

namespace assetgen {

// The numbers are part of the data: SkillArt multiplies them by ten to form the stored variant.
// They are written out so that adding or moving a name can't shift the others. Renumbering a kind
// changes the variant of every row that uses it, and whatever reads the variant has to agree.
enum class ArtKind {
    // Zero leaves the colour digit alone as the variant, so a ball of colour 5 is stored as plain
    // 5.
    kBall = 0,
    kRing = 1,
    kFlare = 2,
    kSpark = 3,
    kHalo = 4,
    kRay = 5,
    // In the table below the pillars are taller than wide (16 by 256) and the rays wider than tall
    // (64 by 16). The row's size sets the direction the image runs in, so swapping width and
    // height is not harmless.
    kPillar = 6,
    kSwirl = 7,
    // A kind fixes no size. The floor circles below run from 106 to 400 pixels square, each taken
    // from its own row.
    kFloorCircle = 8,
    kPanel = 9,
    kShard = 10,
    kCross = 11,
    kBlade = 12,
    kSpear = 13,
    kKnife = 14,
    // Not necessarily square: one dial row below is 240 by 240, another 500 by 238.
    kDial = 15,
    // The twelve numeral rows below share one size and colour, so all get variant 160. Only the
    // path differs between them in the final list.
    kNumeral = 16,
    kFrost = 17,
    // The highest number so far, giving variants from 180 up. A new kind can take 19 without
    // disturbing the existing ones.
    kFigure = 18,
};
// Colours: 0 white-gold (light), 1 coral (heat), 2 aqua (cold), 3 violet (mystic), 4 green (nature),
// 5 dusk (shadow), 6 pale spirit, 7 silver (steel).
inline constexpr int SkillArt(ArtKind kind, int colour) {
    // Packs both choices into one integer, the kind in the tens and the colour in the last digit:
    // a panel (9) in colour 6 gives 96. The pair can be recovered by dividing by ten and taking
    // the remainder, but only while colour stays within 0 to 9. Nothing checks this: a ball with
    // colour 10 would give 10, the same as a ring with colour 0.
    return static_cast<int>(kind) * 10 + colour;
}

// One picture as written in the tables. Rows are filled by position, so reordering the fields
// would change the meaning of every row. The last two have defaults, which lets a row for a single
// picture stop after its colour.
struct SkillArtRow {
    // Also the key for spotting repeats, compared as exact text, so a difference in letter case
    // makes another picture.
    const char* path;
    // Width and height cover the whole sheet, all cells together. AppendSkillImages divides them
    // by the cell counts before storing them.
    int width;
    int height;
    ArtKind kind;
    int colour;
    // Cells per row of the sheet, and below it the number of rows. Both are divisors, so they must
    // be at least 1, and they should divide the size evenly: 190 pixels over 4 cells gives 47 and
    // drops the 2 left over.
    int across = 1;
    int down = 1;
};

// Members 0 to 9 (skills 1 to 49). Paths some other screen already draws (the title's ring and
// glows, the attack's hit) are not repeated here.
inline constexpr SkillArtRow kSkillArtRows[] = {
    // Arden: spirit light.
    {"img/Spell_Spell1_Graph0.png", 300, 300, ArtKind::kSwirl, 6},
    {"img/Spell_Spell1_Graph1.png", 128, 128, ArtKind::kRing, 6},
    {"img/Spell_Spell5_Graph2.png", 128, 128, ArtKind::kBall, 6},
    {"img/Spell_Spell46_Graph0.png", 128, 128, ArtKind::kFlare, 0},
    {"img/Spell_Spell10_Graph0.png", 64, 64, ArtKind::kHalo, 3},
    {"img/Spell_Spell46_Graph2.png", 128, 128, ArtKind::kBlade, 7},
    {"img/Spell_Spell2_Graph0.png", 128, 128, ArtKind::kRing, 6},
    {"img/Spell_Spell37_Graph0.png", 32, 32, ArtKind::kCross, 2},
    {"img/Spell_Spell3_Graph0.png", 400, 400, ArtKind::kSwirl, 0},
    {"img/Spell_Spell3_Graph1.png", 128, 128, ArtKind::kRing, 0},
    {"img/Spell_Spell3_Graph2.png", 400, 400, ArtKind::kSwirl, 6},
    {"img/Spell_Spell3_Graph3.png", 128, 128, ArtKind::kRing, 6},
    {"img/Spell_Spell3_Graph13.png", 32, 32, ArtKind::kSpark, 3},
    {"img/Spell_Spell3_Graph14.png", 64, 64, ArtKind::kHalo, 3},
    {"img/Spell_Spell18_Graph1.png", 128, 128, ArtKind::kFlare, 7},
    {"img/Spell_Spell21_Graph0.png", 32, 32, ArtKind::kSpark, 1},
    {"img/Spell_Spell21_Graph1.png", 64, 64, ArtKind::kHalo, 1},
    {"img/Spell_Spell6_Graph2.png", 128, 128, ArtKind::kFlare, 3},
    {"img/Spell_Spell34_Graph0.png", 32, 32, ArtKind::kSpark, 4},
    {"img/Spell_Spell34_Graph1.png", 64, 64, ArtKind::kHalo, 4},
    {"img/Spell_Spell4_Graph0.png", 64, 68, ArtKind::kPanel, 0},
    {"img/Spell_Spell4_Graph1.png", 64, 68, ArtKind::kPanel, 6},
    {"img/Spell_Spell46_Graph1.png", 64, 16, ArtKind::kRay, 0},
    {"img/Spell_Spell22_Graph1.png", 128, 128, ArtKind::kRing, 0},
    {"img/Spell_Spell5_Graph1.png", 400, 400, ArtKind::kFloorCircle, 0},
    {"img/Spell_Spell4_Graph5.png", 32, 32, ArtKind::kCross, 0},
    {"img/Spell_Spell5_Graph3.png", 16, 256, ArtKind::kPillar, 0},
    {"img/Spell_Spell5_Graph0.png", 330, 330, ArtKind::kFloorCircle, 6},
    // Mirelle: starlight.
    {"img/Spell_Spell6_Graph0.png", 64, 64, ArtKind::kFlare, 3},
    {"img/Spell_Spell6_Graph1.png", 32, 32, ArtKind::kSpark, 3},
    {"img/Spell_Spell6_Graph3.png", 128, 128, ArtKind::kRing, 3},
    {"img/Spell_Spell7_Graph3.png", 330, 330, ArtKind::kFloorCircle, 3},
    {"img/Spell_Spell7_Graph0.png", 106, 106, ArtKind::kFloorCircle, 6},
    {"img/Spell_Spell7_Graph4.png", 64, 64, ArtKind::kBall, 3},
    {"img/Spell_Spell7_Graph1.png", 64, 64, ArtKind::kRing, 3},
    {"img/Spell_Spell7_Graph2.png", 256, 56, ArtKind::kRay, 3},
    {"img/Spell_Spell8_Graph1.png", 32, 32, ArtKind::kCross, 7},
    {"img/Spell_Spell9_Graph0.png", 128, 128, ArtKind::kRing, 3},
    {"img/Spell_Spell9_Graph1.png", 128, 128, ArtKind::kSwirl, 3},
    {"img/Spell_Spell9_Graph2.png", 32, 32, ArtKind::kSpark, 3},
    {"img/Spell_Spell19_Graph13.png", 128, 128, ArtKind::kRing, 7},
    {"img/Spell_Spell9_Graph4.png", 160, 160, ArtKind::kShard, 3},
    {"img/Spell_Spell9_Graph5.png", 160, 160, ArtKind::kShard, 6},
    {"img/Spell_Spell9_Graph6.png", 160, 160, ArtKind::kShard, 0},
    {"img/Spell_Spell9_Graph7.png", 128, 128, ArtKind::kBall, 6},
    {"img/Spell_Spell9_Graph8.png", 128, 128, ArtKind::kFlare, 3},
    {"img/Spell_Spell10_Graph1.png", 64, 64, ArtKind::kHalo, 6},
    // Gorrick: cursed spears.
    {"img/Spell_Spell11_Graph0.png", 40, 160, ArtKind::kSpear, 7},
    {"img/Spell_Spell49_Graph0.png", 128, 128, ArtKind::kSwirl, 1},
    {"img/Spell_Spell49_Graph1.png", 64, 64, ArtKind::kCross, 1},
    {"img/Spell_Spell49_Graph2.png", 128, 128, ArtKind::kRing, 1},
    {"img/Spell_Spell11_Graph5.png", 64, 64, ArtKind::kRing, 5},
    {"img/Spell_Spell12_Graph0.png", 200, 200, ArtKind::kFloorCircle, 5},
    {"img/Spell_Spell12_Graph1.png", 64, 64, ArtKind::kBall, 5},
    {"img/Spell_Spell12_Graph2.png", 64, 64, ArtKind::kHalo, 5},
    {"img/Spell_Spell12_Graph3.png", 234, 234, ArtKind::kFloorCircle, 1},
    // Oriel: the elements.
    {"img/Spell_Spell33_Graph0.png", 128, 128, ArtKind::kSwirl, 1},
    {"img/Spell_Spell21_Graph4.png", 64, 8, ArtKind::kRay, 1},
    {"img/Spell_Spell21_Graph5.png", 128, 128, ArtKind::kFlare, 1},
    {"img/Spell_Spell21_Graph6.png", 128, 128, ArtKind::kRing, 1},
    {"img/Spell_Spell21_Graph7.png", 128, 128, ArtKind::kFlare, 0},
    {"img/Spell_Spell22_Graph0.png", 256, 256, ArtKind::kSwirl, 2},
    {"img/Spell_Spell22_Graph2.png", 90, 256, ArtKind::kPillar, 2},
    {"img/Spell_Spell23_Graph0.png", 64, 8, ArtKind::kRay, 7},
    {"img/Spell_Spell33_Graph5.png", 200, 200, ArtKind::kSwirl, 7},
    {"img/Spell_Spell24_Graph0.png", 200, 200, ArtKind::kSwirl, 4},
    {"img/Spell_Spell33_Graph4.png", 200, 200, ArtKind::kRing, 4},
    {"img/Spell_Spell25_Graph0.png", 100, 300, ArtKind::kPillar, 6},
    {"img/Spell_Spell25_Graph1.png", 128, 128, ArtKind::kFlare, 6},
    // Kestrel: blades and flame.
    {"img/Spell_Spell26_Graph0.png", 96, 24, ArtKind::kKnife, 0},
    {"img/Spell_Spell26_Graph1.png", 64, 16, ArtKind::kRay, 0},
    {"img/Spell_Spell48_Graph0.png", 128, 128, ArtKind::kFlare, 7},
    {"img/Spell_Spell27_Graph0.png", 64, 16, ArtKind::kRay, 1},
    {"img/Spell_Spell29_Graph1.png", 8, 64, ArtKind::kPillar, 1},
    // Tess: knives and clockwork.
    {"img/Spell_Spell16_Graph0.png", 128, 128, ArtKind::kRing, 7},
    {"img/Spell_Spell16_Graph2.png", 48, 14, ArtKind::kKnife, 7},
    {"img/Spell_Spell362_Graph0.png", 128, 128, ArtKind::kBlade, 0},
    {"img/Spell_Spell19_Graph0.png", 240, 240, ArtKind::kDial, 0},
    {"img/Spell_Spell19_Graph1.png", 40, 40, ArtKind::kNumeral, 0},
    {"img/Spell_Spell19_Graph2.png", 40, 40, ArtKind::kNumeral, 0},
    {"img/Spell_Spell19_Graph3.png", 40, 40, ArtKind::kNumeral, 0},
    {"img/Spell_Spell19_Graph4.png", 40, 40, ArtKind::kNumeral, 0},
    {"img/Spell_Spell19_Graph5.png", 40, 40, ArtKind::kNumeral, 0},
    {"img/Spell_Spell19_Graph6.png", 40, 40, ArtKind::kNumeral, 0},
    {"img/Spell_Spell19_Graph7.png", 40, 40, ArtKind::kNumeral, 0},
    {"img/Spell_Spell19_Graph8.png", 40, 40, ArtKind::kNumeral, 0},
    {"img/Spell_Spell19_Graph9.png", 40, 40, ArtKind::kNumeral, 0},
    {"img/Spell_Spell19_Graph10.png", 40, 40, ArtKind::kNumeral, 0},
    {"img/Spell_Spell19_Graph11.png", 40, 40, ArtKind::kNumeral, 0},
    {"img/Spell_Spell19_Graph12.png", 40, 40, ArtKind::kNumeral, 0},
    {"img/Spell_Spell20_Graph0.png", 640, 480, ArtKind::kFrost, 2},
    {"img/Spell_Spell20_Graph1.png", 48, 96, ArtKind::kFigure, 2},
    {"img/Spell_Spell20_Graph2.png", 640, 480, ArtKind::kFrost, 6},
    {"img/Spell_Spell20_Graph3.png", 500, 238, ArtKind::kDial, 2},
};

// One sound as written in the tables. Voice and variant are copied as they stand, without the
// packing used for pictures, and different paths may share the same pair: wav/01.wav and
// wav/power04.wav both use kMagic with variant 1.
struct SkillSoundRow {
    const char* path;
    Voice voice;
    int variant;
};

// Paths with Japanese characters are matched byte for byte like the rest, so the encoding this
// text is saved and compiled in has to stay the same for them to name the same files.
inline const SkillSoundRow kSkillSoundRows[] = {
    {"wav/00.wav", Voice::kMagic, 0},
    {"wav/01.wav", Voice::kMagic, 1},
    {"wav/cursor24.wav", Voice::kChime, 0},
    {"wav/cursor26.wav", Voice::kChime, 0},
    {"wav/tm2_death000.wav", Voice::kBlast, 1},
    {"wav/Kestrune-マジカル10.wav", Voice::kMagic, 0},
    {"wav/Kestrune-マジカル13.wav", Voice::kMagic, 2},
    {"wav/Kestrune-マジカル14.wav", Voice::kMagic, 3},
    {"wav/Kestrune-マジカル21.wav", Voice::kMagic, 4},
    {"wav/Kestrune-マジカル27.wav", Voice::kMagic, 5},
    {"wav/freeze03.wav", Voice::kMagic, 2},
    {"wav/freeze04.wav", Voice::kMagic, 3},
    {"wav/power04.wav", Voice::kMagic, 1},
    {"wav/power32.wav", Voice::kBlast, 0},
    {"wav/power37.wav", Voice::kMagic, 4},
    {"wav/tm2_slash003.wav", Voice::kSlash, 2},
    {"wav/warp01.wav", Voice::kWarp, 0},
    {"wav/warp01_a.wav", Voice::kWarp, 0},
    {"wav/warp02.wav", Voice::kWarp, 0},
    {"wav/noise02.wav", Voice::kRumble, 0},
    {"wav/don14.wav", Voice::kBlast, 0},
    {"wav/don20.wav", Voice::kBlast, 0},
    {"wav/bom36.wav", Voice::kBlast, 1},
    {"wav/tm2_metalhit000.wav", Voice::kHit, 1},
    {"wav/tm2_metalhit001.wav", Voice::kHit, 0},
    {"wav/eco00_r.wav", Voice::kChime, 0},
    {"wav/tm2_power000.wav", Voice::kMagic, 1},
    {"wav/tm2_laser000.wav", Voice::kMagic, 2},
    {"wav/tm2_laser002.wav", Voice::kMagic, 3},
    {"wav/gun11.wav", Voice::kBlast, 0},
    {"wav/gun11_r.wav", Voice::kBlast, 0},
    {"wav/shoot03.wav", Voice::kSlash, 4},
    {"wav/風04.wav", Voice::kSlash, 1},
    {"wav/Zavrel.wav", Voice::kBlast, 1},
    {"wav/crash17.wav", Voice::kBlast, 0},
    {"wav/crash22_a.wav", Voice::kBlast, 1},
    {"wav/sha04.wav", Voice::kSlash, 3},
    {"wav/don06.wav", Voice::kBlast, 1},
    {"wav/tm2_sonic005.wav", Voice::kSlash, 5},
    {"wav/Kestrune-属性-闇01.wav", Voice::kMagic, 5},
    {"wav/Kestrune-属性-闇02.wav", Voice::kMagic, 5},
    {"wav/Kestrune-属性-氷01.wav", Voice::kMagic, 2},
    {"wav/Kestrune-マジカル02.wav", Voice::kMagic, 4},
    {"wav/Kestrune-マジカル08.wav", Voice::kMagic, 1},
    {"wav/Kestrune-マジカル23.wav", Voice::kMagic, 2},
    {"wav/Kestrune-属性-炎01.wav", Voice::kMagic, 1},
    {"wav/Kestrune-属性-炎05.wav", Voice::kBlast, 0},
    {"wav/Kestrune-属性-炎06.wav", Voice::kBlast, 1},
    {"wav/Kestrune-属性-炎08.wav", Voice::kMagic, 4},
    {"wav/Kestrune-属性-水01.wav", Voice::kMagic, 2},
    {"wav/Kestrune-属性-水06.wav", Voice::kMagic, 2},
    {"wav/Kestrune-属性-水07.wav", Voice::kMagic, 3},
    {"wav/Kestrune-属性-水12.wav", Voice::kMagic, 2},
    {"wav/water02.wav", Voice::kRumble, 0},
    {"wav/tm2_gun002.wav", Voice::kBlast, 0},
    {"wav/bom14.wav", Voice::kBlast, 1},
    {"wav/風_023.wav", Voice::kSlash, 2},
    {"wav/eco00.wav", Voice::kChime, 0},
    {"wav/power36.wav", Voice::kMagic, 4},
    {"wav/Kestrune-マジカル12.wav", Voice::kMagic, 0},
    {"wav/Kestrune-マジカル15.wav", Voice::kMagic, 3},
    {"wav/Kestrune-属性-炎04.wav", Voice::kBlast, 0},
    {"wav/hit11.wav", Voice::kHit, 0},
    {"wav/tm2_sonic001.wav", Voice::kSlash, 3},
    {"wav/風01.wav", Voice::kSlash, 1},
    {"wav/noise15.wav", Voice::kRumble, 0},
    {"wav/chari15_a.wav", Voice::kSlash, 6},
    {"wav/chari15_b.wav", Voice::kSlash, 7},
    {"wav/chari16.wav", Voice::kSlash, 8},
    {"wav/hit_s08_a.wav", Voice::kHit, 0},
    {"wav/hit34.wav", Voice::kHit, 1},
    {"wav/tm2_coin000.wav", Voice::kChime, 0},
    {"wav/tm2_mind000.wav", Voice::kMagic, 3},
    {"wav/tm2_mind001.wav", Voice::kMagic, 2},
    {"wav/crash20_c.wav", Voice::kBlast, 1},
    {"wav/mizu10_b.wav", Voice::kMagic, 2},
};

}  // namespace assetgen

#include "eskill_assets_301_304.h"
#include "eskill_assets_313_320.h"
#include "eskill_assets_321_324.h"
#include "eskill_assets_340_347.h"
#include "eskill_assets_348_362.h"
#include "eskill_assets_378_381.h"
#include "eskill_assets_382_386.h"
#include "eskill_assets_389_395.h"
#include "eskill_assets_413_420.h"
#include "skill_assets_201_215.h"
#include "skill_assets_216_225.h"
#include "skill_assets_226_240.h"
#include "skill_assets_241_250.h"
#include "skill_assets_251_263.h"
#include "skill_assets_266_280.h"
#include "skill_assets_281_298.h"
#include "skill_assets_b.h"
#include "skill_assets_c.h"

namespace assetgen {

namespace detail {
// Works for either list, since it needs nothing from a row but a path that compares with a string.
// Taking the wanted path as std::string makes the test compare text, not the addresses of two
// literals.
template <typename Row>
bool HasPath(const std::vector<Row>& rows, const std::string& path) {
    // A plain scan from the front, run again for each row offered, so the work grows with the
    // square of the list's length. That suits tables of some hundreds of rows.
    for (const Row& r : rows) {
        if (r.path == path) return true;
    }
    // Also the answer for an empty list, so the first row offered to one is accepted.
    return false;
}
}  // namespace detail

// Both tables in order; a path that is already a row (art shared between skills) is not added twice.
inline void AppendSkillImages(std::vector<ImageAsset>& rows) {
    // Captures the caller's list by reference, so each check sees both the rows that were there
    // before the call and those added a moment ago.
    auto add = [&](const SkillArtRow& r) {
        // The later row is dropped whole, not merged: its size, kind and colour are lost even
        // where they differ from the row already present.
        if (detail::HasPath(rows, r.path)) return;
        // Stores the size of one cell, not of the sheet. A 192 by 96 sheet with 4 across and 2
        // down is stored as 48 by 48 with counts 4 and 2. With the default counts the size passes
        // unchanged: the 500 by 238 dial in colour 2 stays that size and gets variant 152.
        rows.push_back({r.path, r.width / r.across, r.height / r.down, r.across, r.down, Look::kSkillArt,
                        SkillArt(r.kind, r.colour)});
    };
    // Goes first, so its rows win over any later table that names the same path. A new table needs
    // a loop of its own in this list; including its header adds no rows.
    for (const SkillArtRow& r : kSkillArtRows) add(r);
    for (const SkillArtRow& r : kSkillArtRowsB) add(r);
    for (const SkillArtRow& r : kSkillArtRowsC) add(r);
    for (const SkillArtRow& r : kSkillArtRows201To215) add(r);
    for (const SkillArtRow& r : kSkillArtRows216To225) add(r);
    // Receives the list itself instead of going through add, so the check above does not cover
    // what it does with repeats. It runs once the 216 to 225 rows are in place, and the tables
    // after it are checked against whatever it leaves in the list.
    AppendShapes216To225(rows);
    for (const SkillArtRow& r : kSkillArtRows226To240) add(r);
    for (const SkillArtRow& r : kSkillArtRows241To250) add(r);
    for (const SkillArtRow& r : kSkillArtRows251To263) add(r);
    for (const SkillArtRow& r : kSkillArtRows266) add(r);
    for (const SkillArtRow& r : kSkillArtRows281To298) add(r);
    for (const SkillArtRow& r : kSkillArtRows301To304) add(r);
    for (const SkillArtRow& r : kSkillArtRows340To347) add(r);
    AppendSkillImages321To324(rows);
    for (const SkillArtRow& r : kSkillArtRows348To362) add(r);
    // Runs ahead of the 378 to 381 table, so the order is not purely numeric. Swapping the two
    // could change which row is kept if they ever share a path.
    AppendSkillImages382To386(rows);
    for (const SkillArtRow& r : kSkillArtRows378To381) add(r);
    AppendSkillImages389To395(rows);
    for (const SkillArtRow& r : kSkillArtRows413To420) add(r);
}

// Follows the same rule as the pictures: the first row for a path stays, including one the caller
// had put in the list beforehand. Since all rows pass through the check, a second call on the same
// list adds nothing.
inline void AppendSkillSounds(std::vector<SoundAsset>& rows) {
    auto add = [&](const SkillSoundRow& r) {
        // If the path is already listed, its existing voice and variant stay in force and this
        // row's are ignored.
        if (!detail::HasPath(rows, r.path)) rows.push_back({r.path, r.voice, r.variant});
    };
    // The order of these loops settles both the order of the final list and which table wins a
    // shared path, so a row meant to override another must come from an earlier table.
    for (const SkillSoundRow& r : kSkillSoundRows) add(r);
    for (const SkillSoundRow& r : kSkillSoundRowsB) add(r);
    for (const SkillSoundRow& r : kSkillSoundRowsC) add(r);
    for (const SkillSoundRow& r : kSkillSoundRows201To215) add(r);
    for (const SkillSoundRow& r : kSkillSoundRows216To225) add(r);
    for (const SkillSoundRow& r : kSkillSoundRows241To250) add(r);
    for (const SkillSoundRow& r : kSkillSoundRows251To263) add(r);
    for (const SkillSoundRow& r : kSkillSoundRows266) add(r);
    for (const SkillSoundRow& r : kSkillSoundRows281To298) add(r);
    for (const SkillSoundRow& r : kSkillSoundRows301To304) add(r);
    for (const SkillSoundRow& r : kSkillSoundRows313To320) add(r);
    for (const SkillSoundRow& r : kSkillSoundRows348To362) add(r);
    for (const SkillSoundRow& r : kSkillSoundRows378To381) add(r);
}

}  // namespace assetgen
