/*
 * Lists the pictures and sounds that the enemy skills need and adds them to the lists from which
 * the generator paints and synthesizes files. Each table row pairs an output path with the drawing
 * or voice to use, and the two append functions copy rows across, leaving out a path the list
 * already holds. The first row for a path therefore wins, which makes the order of the append
 * calls part of the result. Look, ArtKind, SkillArt, SkillSoundRow, Voice and the asset types are
 * used here without an include of their own, so they must be declared before this header is read.
 */
#pragma once
// Rows of the enemy skills' pictures and sounds (ids 100 to 199). Included by asset_table.h after
// skill_assets.h. Pictures the party's skills already list are skipped when appended, so both tables
// may name a shared path and it is painted once, from the first row.
//
// Shapes the party's art has (rings, flares, rays...) use Look::kSkillArt; the enemies' own shapes
// (frost, murk, leaves) use Look::kEnemySkillArt with EnemySkillShape(kind, colour), painted in
// painter_enemy_skills.cpp. Colours are those of SkillArt.
#include <algorithm>
#include <string>
#include <vector>

namespace assetgen {

// The values are written out because they become part of the variant number that EnemySkillShape
// builds. Changing one changes the number of each row that uses it, so the painting code would
// have to change in step. A new kind should take an unused value: with a shared one, two kinds
// would give the same variant for the same colour.
enum class EnemyArtKind {
    // Being zero, this kind adds nothing to the variant: with colour 2 the number is plain 2, and
    // with colour 6 it is 6.
    kFrost = 0,     // a six-armed ice crystal
    // The ten pictures of the sequence cannot be told apart by variant: Graph0 to Graph4 share 15
    // and Graph5 to Graph9 share 13. The path is thus an input to the drawing as well as a file
    // name, and renaming one of these pictures can change its size.
    kMurk = 1,      // a dark puff; its size follows the picture number in the path (a growing sequence)
    kLeaf = 2,      // a leaf with its stem at the top-left corner, where the skills pivot it
    // Its row leaves across at 1, so it is listed as a single cell of 280 by 76 and not as a strip
    // of equal cells. The cutting is left to the skills.
    kIceStrip = 3,  // a sheet of ice splinters side by side, cut into pieces by the skills
    // Its row is 240 wide with 6 across, which gives cells of 40 by 40.
    kPetal = 4,     // a petal; a strip of them turns a little further in each cell
    kBlossom = 5,   // a six-petalled flower, drawn opaque
    kComet = 6,     // a comet flying right: its head at the right, the tail to the left
    // Its row is 480 wide with 4 across, which gives cells of 120 by 200.
    kShards = 7,    // broken mirror shards, one to a cell
    kBlizzard = 8,  // a storm curtain: a cold haze thick at the top, snow streaks slanting down
};
// Packs the kind and the colour into the one int that a row can carry, with the colour in the last
// decimal digit. The colour must stay within 0 to 9, and nothing here checks it: kFrost with
// colour 12 would give 12, the same number as kMurk with colour 2. It has to remain constexpr
// because the constexpr picture table below calls it in its initializers.
inline constexpr int EnemySkillShape(EnemyArtKind kind, int colour) {
    // kMurk with colour 5 gives 1 * 10 + 5 = 15, and kBlizzard with colour 6 gives 8 * 10 + 6 =
    // 86. The cast is required because an enum class does not turn into an int by itself.
    return static_cast<int>(kind) * 10 + colour;
}

// An aggregate filled by position, so the order of the fields is the order of the values in each
// row. Width, height, variant and across are all ints, and two of them swapped would still
// compile.
struct EnemySkillArtRow {
    // Relative to the game directory, and also the key by which AppendEnemySkillImages recognises
    // a picture already listed. A plain pointer to a literal lets the table be constexpr.
    const char* path;
    // Must be a multiple of across, since the append function divides the two as integers and
    // drops a remainder: 250 with 6 across would give cells of 41 and lose 4 pixels.
    int width;
    int height;
    // Settles how variant is to be read, so the two must be chosen together.
    Look look;
    // Comes from SkillArt in rows with Look::kSkillArt and from EnemySkillShape in rows with
    // Look::kEnemySkillArt. Both give an int, so the compiler does not notice when a row mixes
    // them.
    int variant;
    // Stands last with a default so that rows for single pictures can leave it out. It must not be
    // 0, because the width is divided by it.
    int across = 1;  // cells side by side (width is the whole strip's)
};

// No path occurs twice in this table, so the order of its rows does not decide which drawing a
// picture gets, and the groups need not follow the skill numbers. A row whose path an earlier
// table already lists has no effect: to change the size or colour of such a picture, edit the
// earlier row. Paths need a folder that Generate in main.cpp creates, such as img.
inline constexpr EnemySkillArtRow kEnemySkillArtRows[] = {
    // 100 to 109.
    {"img/Spell_Spell100_Graph0.png", 64, 64, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kFrost, 2)},
    {"img/Spell_Spell101_Graph0.png", 96, 96, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kMurk, 5)},
    {"img/Spell_Spell101_Graph1.png", 96, 96, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kMurk, 5)},
    {"img/Spell_Spell101_Graph2.png", 96, 96, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kMurk, 5)},
    {"img/Spell_Spell101_Graph3.png", 96, 96, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kMurk, 5)},
    {"img/Spell_Spell101_Graph4.png", 96, 96, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kMurk, 5)},
    {"img/Spell_Spell101_Graph5.png", 96, 96, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kMurk, 3)},
    {"img/Spell_Spell101_Graph6.png", 96, 96, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kMurk, 3)},
    {"img/Spell_Spell101_Graph7.png", 96, 96, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kMurk, 3)},
    {"img/Spell_Spell101_Graph8.png", 96, 96, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kMurk, 3)},
    {"img/Spell_Spell101_Graph9.png", 96, 96, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kMurk, 3)},
    {"img/Spell_Spell102_Graph0.png", 48, 48, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kLeaf, 4)},
    {"img/Spell_Spell48_Graph2.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kRing, 7)},
    {"img/Spell_Spell21_Graph1.png", 64, 64, Look::kSkillArt, SkillArt(ArtKind::kHalo, 1)},
    {"img/Spell_Spell31_Graph0.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kBall, 6)},
    {"img/Spell_Spell31_Graph1.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kSpear, 6)},
    {"img/Spell_Spell31_Graph2.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kSwirl, 6)},
    {"img/Spell_Spell25_Graph1.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kFlare, 6)},
    {"img/Spell_Spell32_Graph0.png", 32, 32, Look::kSkillArt, SkillArt(ArtKind::kHalo, 7)},
    {"img/Spell_Spell32_Graph1.png", 32, 32, Look::kSkillArt, SkillArt(ArtKind::kHalo, 7)},
    {"img/Spell_Spell32_Graph2.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kRing, 7)},
    {"img/Spell_Spell32_Graph3.png", 16, 16, Look::kSkillArt, SkillArt(ArtKind::kSpark, 0)},
    {"img/Spell_Spell33_Graph0.png", 256, 256, Look::kSkillArt, SkillArt(ArtKind::kFloorCircle, 2)},
    {"img/Spell_Spell26_Graph0.png", 160, 12, Look::kSkillArt, SkillArt(ArtKind::kRay, 0)},
    {"img/Spell_Spell26_Graph1.png", 96, 96, Look::kSkillArt, SkillArt(ArtKind::kBlade, 7)},
    {"img/Spell_Spell48_Graph0.png", 96, 96, Look::kSkillArt, SkillArt(ArtKind::kFlare, 7)},
    {"img/Spell_Spell27_Graph0.png", 64, 16, Look::kSkillArt, SkillArt(ArtKind::kRay, 1)},
    {"img/Spell_Spell29_Graph1.png", 8, 32, Look::kSkillArt, SkillArt(ArtKind::kPillar, 1)},
    // 110 to 119.
    {"img/Spell_Spell33_Graph1.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kRing, 6)},
    {"img/Spell_Spell33_Graph2.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kRing, 2)},
    {"img/Spell_Spell33_Graph3.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kRing, 4)},
    {"img/Spell_Spell33_Graph4.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kRing, 0)},
    {"img/Spell_Spell33_Graph5.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kRing, 6)},
    {"img/Spell_Spell111_Graph0.png", 40, 160, Look::kSkillArt, SkillArt(ArtKind::kSpear, 7)},
    {"img/Spell_Spell113_Graph0.png", 64, 64, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kMurk, 4)},
    {"img/Spell_Spell36_Graph0.png", 40, 160, Look::kSkillArt, SkillArt(ArtKind::kSpear, 2)},
    {"img/Spell_Spell36_Graph1.png", 280, 76, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kIceStrip, 2)},
    {"img/Spell_Spell21_Graph5.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kBall, 1)},
    {"img/Spell_Spell38_Graph0.png", 64, 64, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kFrost, 6)},
    // 120 to 129.
    {"img/Spell_Spell47_Graph1.png", 128, 16, Look::kSkillArt, SkillArt(ArtKind::kRay, 7)},
    {"img/Spell_Spell47_Graph3.png", 160, 160, Look::kSkillArt, SkillArt(ArtKind::kFloorCircle, 7)},
    {"img/Spell_Spell48_Graph1.png", 64, 64, Look::kSkillArt, SkillArt(ArtKind::kHalo, 0)},
    {"img/Spell_Spell49_Graph3.png", 240, 40, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kPetal, 4), 6},
    {"img/Spell_Spell49_Graph11.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kHalo, 4)},
    {"img/Spell_Spell49_Graph12.png", 64, 8, Look::kSkillArt, SkillArt(ArtKind::kRay, 4)},
    {"img/Spell_Spell125_Graph0.png", 160, 160, Look::kSkillArt, SkillArt(ArtKind::kFloorCircle, 6)},
    {"img/Spell_Spell125_Graph1.png", 32, 32, Look::kSkillArt, SkillArt(ArtKind::kSpark, 6)},
    {"img/Spell_Spell74_Graph0.png", 160, 48, Look::kSkillArt, SkillArt(ArtKind::kSpear, 7)},
    {"img/Spell_Spell74_Graph4.png", 128, 24, Look::kSkillArt, SkillArt(ArtKind::kRay, 7)},
    {"img/Spell_Spell74_Graph3.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kFlare, 7)},
    {"img/Spell_Spell68_Graph1.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kBlade, 0)},
    // 130 to 142.
    {"img/Spell_Spell131_Graph0.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kFloorCircle, 2)},
    {"img/Spell_Spell130_Graph1.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kRing, 2)},
    {"img/Spell_Spell74_Graph2.png", 96, 96, Look::kSkillArt, SkillArt(ArtKind::kFlare, 0)},
    {"img/Spell_Spell133_Graph2.png", 256, 24, Look::kSkillArt, SkillArt(ArtKind::kRay, 3)},
    {"img/Spell_Spell56_Graph0.png", 160, 160, Look::kSkillArt, SkillArt(ArtKind::kFloorCircle, 3)},
    {"img/Spell_Spell56_Graph1.png", 160, 160, Look::kSkillArt, SkillArt(ArtKind::kSwirl, 3)},
    {"img/Spell_Spell54_Graph2.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kRing, 3)},
    {"img/Spell_Spell57_Graph1.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kRing, 0)},
    {"img/Spell_Spell57_Graph2.png", 64, 64, Look::kSkillArt, SkillArt(ArtKind::kFlare, 0)},
    {"img/Spell_Spell19_Graph0.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kFlare, 3)},
    {"img/Spell_Spell77_Graph3.png", 32, 32, Look::kSkillArt, SkillArt(ArtKind::kCross, 0)},
    {"img/Spell_Spell139_Graph0.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kFloorCircle, 5)},
    {"img/Spell_Spell140_Graph0.png", 32, 128, Look::kSkillArt, SkillArt(ArtKind::kPillar, 1)},
    {"img/Spell_Spell141_Graph0.png", 256, 32, Look::kSkillArt, SkillArt(ArtKind::kRay, 4)},
    {"img/Spell_Spell141_Graph2.png", 64, 64, Look::kSkillArt, SkillArt(ArtKind::kHalo, 4)},
    {"img/Spell_Spell142_Graph0.png", 32, 64, Look::kSkillArt, SkillArt(ArtKind::kPillar, 1)},
    // 156 to 167.
    {"img/Spell_Spell3_Graph4.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kHalo, 4)},
    {"img/Spell_Spell4_Graph5.png", 32, 32, Look::kSkillArt, SkillArt(ArtKind::kBall, 2)},
    {"img/Spell_Spell81_Graph3.png", 32, 32, Look::kSkillArt, SkillArt(ArtKind::kSpark, 4)},
    {"img/Spell_Spell67_Graph0.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kRing, 7)},
    {"img/Spell_Spell160_Graph0.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kFlare, 7)},
    {"img/Spell_Spell78_Graph0.png", 96, 96, Look::kSkillArt, SkillArt(ArtKind::kBlade, 5)},
    // 164 to 178 (the others they draw are the party's art).
    {"img/Spell_Spell177_Graph0.png", 160, 120, Look::kEnemySkillArt,
     EnemySkillShape(EnemyArtKind::kBlizzard, 6)},
    // 143 to 155.
    {"img/Spell_Spell144_Graph1.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kFlare, 1)},
    {"img/Spell_Spell51_Graph0.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kBall, 3)},
    {"img/Spell_Spell51_Graph1.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kFlare, 3)},
    {"img/Spell_Spell22_Graph2.png", 64, 256, Look::kSkillArt, SkillArt(ArtKind::kPillar, 3)},
    {"img/Spell_Spell9_Graph4.png", 160, 160, Look::kSkillArt, SkillArt(ArtKind::kShard, 3)},
    {"img/Spell_Spell52_Graph1.png", 64, 64, Look::kSkillArt, SkillArt(ArtKind::kShard, 3)},
    {"img/Spell_Spell52_Graph3.png", 64, 64, Look::kSkillArt, SkillArt(ArtKind::kBall, 3)},
    {"img/Spell_Spell52_Graph4.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kRing, 3)},
    {"img/Spell_Spell52_Graph5.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kRing, 6)},
    {"img/Spell_Spell150_Graph0.png", 64, 64, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kMurk, 6)},
    {"img/Spell_Spell5_Graph1.png", 400, 400, Look::kSkillArt, SkillArt(ArtKind::kFloorCircle, 0)},
    {"img/Spell_Spell49_Graph2.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kRing, 1)},
    {"img/Spell_Spell155_Graph0.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kRing, 6)},
    {"img/Spell_Spell143_Graph0.png", 128, 128, Look::kSkillArt, SkillArt(ArtKind::kSwirl, 5)},
    {"img/Spell_Spell69_Graph1.png", 32, 32, Look::kSkillArt, SkillArt(ArtKind::kBall, 6)},
    // 179 to 199.
    {"img/Spell_Spell192_Graph0.png", 256, 256, Look::kSkillArt, SkillArt(ArtKind::kFloorCircle, 1)},
    {"img/Spell_Spell193_Graph0.png", 64, 64, Look::kEnemySkillArt,
     EnemySkillShape(EnemyArtKind::kBlossom, 3)},
    {"img/Spell_Spell193_Graph1.png", 128, 48, Look::kEnemySkillArt,
     EnemySkillShape(EnemyArtKind::kComet, 3)},
    {"img/Spell_Spell194_Graph0.png", 480, 200, Look::kEnemySkillArt,
     EnemySkillShape(EnemyArtKind::kShards, 3), 4},
    {"img/Spell_Spell194_Graph5.png", 256, 12, Look::kSkillArt, SkillArt(ArtKind::kRay, 3)},
    {"img/Spell_Spell198_Graph2.png", 320, 320, Look::kSkillArt, SkillArt(ArtKind::kSwirl, 6)},
};

inline const SkillSoundRow kEnemySkillSoundRows[] = {
    {"wav/freeze00.wav", Voice::kMagic, 2},
    {"wav/freeze02.wav", Voice::kMagic, 3},
    {"wav/noise15.wav", Voice::kRumble, 0},
    {"wav/fm001.wav", Voice::kMagic, 5},
    {"wav/fm000.wav", Voice::kMagic, 4},
    {"wav/がらがら.wav", Voice::kRumble, 0},
    {"wav/bosu11_a.wav", Voice::kHit, 1},
    {"wav/bosu13.wav", Voice::kBlast, 0},
    {"wav/tm2_hit002.wav", Voice::kHit, 1},
    {"wav/tm2_sonic004.wav", Voice::kSlash, 5},
    {"wav/hit_p09.wav", Voice::kHit, 0},
    {"wav/crash05.wav", Voice::kBlast, 0},
    {"wav/Kestrune-マジカル15.wav", Voice::kMagic, 1},
    {"wav/hit_s08_a.wav", Voice::kSlash, 2},
    {"wav/hit11.wav", Voice::kHit, 0},
    {"wav/hit34.wav", Voice::kHit, 1},
    {"wav/tm2_sonic001.wav", Voice::kSlash, 4},
    {"wav/Kestrune-属性-炎04.wav", Voice::kBlast, 1},
    {"wav/Kestrune-属性-炎06.wav", Voice::kBlast, 0},
    {"wav/Kestrune-マジカル03.wav", Voice::kMagic, 3},
    {"wav/Kestrune-属性-水06.wav", Voice::kMagic, 2},
    {"wav/tm2_bom001.wav", Voice::kBlast, 0},
    {"wav/tm2_hit004.wav", Voice::kHit, 1},
    {"wav/Kestrune-属性-風02.wav", Voice::kSlash, 1},
    {"wav/氷破壊.wav", Voice::kBlast, 1},
    {"wav/crash25r.wav", Voice::kBlast, 0},
    {"wav/Kestrune-マジカル26.wav", Voice::kMagic, 1},
    {"wav/tm2r_bom34.wav", Voice::kBlast, 1},
    {"wav/tm2_hit003.wav", Voice::kHit, 0},
    {"wav/water02.wav", Voice::kMagic, 2},
    {"wav/風.wav", Voice::kSlash, 0},
    {"wav/freeze01.wav", Voice::kMagic, 1},
    {"wav/Kestrune-属性-水07.wav", Voice::kMagic, 2},
    {"wav/風00.wav", Voice::kSlash, 1},
    {"wav/tm2_gun002.wav", Voice::kBlast, 0},
    {"wav/freeze07.wav", Voice::kMagic, 3},
    {"wav/freeze06.wav", Voice::kMagic, 2},
    {"wav/fire02.wav", Voice::kBlast, 1},
    {"wav/crash17.wav", Voice::kBlast, 0},
    {"wav/tm2_power001.wav", Voice::kMagic, 5},
    {"wav/Kestrune-マジカル12.wav", Voice::kMagic, 4},
    {"wav/power03.wav", Voice::kMagic, 1},
    {"wav/power09.wav", Voice::kRumble, 0},
    {"wav/tm2_coin000.wav", Voice::kChime, 0},
    {"wav/power33.wav", Voice::kMagic, 1},
    {"wav/power34.wav", Voice::kMagic, 0},
    {"wav/Kestrune-マジカル08.wav", Voice::kMagic, 2},
    {"wav/power32.wav", Voice::kBlast, 0},
    {"wav/tm2_hit000.wav", Voice::kHit, 0},
    {"wav/tm2_hit001.wav", Voice::kHit, 1},
    {"wav/tm2r_bom27_a.wav", Voice::kBlast, 1},
    {"wav/バン.wav", Voice::kBlast, 0},
    {"wav/tm2_laser000.wav", Voice::kMagic, 2},
    {"wav/freeze04_0.wav", Voice::kMagic, 3},
    {"wav/noise19.wav", Voice::kRumble, 0},
    {"wav/Kestrune-属性-炎05.wav", Voice::kBlast, 1},
    {"wav/Kestrune-属性-炎08.wav", Voice::kBlast, 0},
    {"wav/swing02.wav", Voice::kSlash, 1},
    {"wav/swing04.wav", Voice::kSlash, 2},
    {"wav/swing08.wav", Voice::kSlash, 3},
    {"wav/tm2_sonic005.wav", Voice::kSlash, 5},
    {"wav/Kestrune-属性-水09.wav", Voice::kMagic, 2},
    {"wav/mecha08.wav", Voice::kRumble, 0},
    {"wav/power36.wav", Voice::kMagic, 3},
    {"wav/bom00.wav", Voice::kBlast, 1},
    {"wav/noise20.wav", Voice::kRumble, 0},
    {"wav/Kestrune-マジカル24.wav", Voice::kMagic, 3},
    {"wav/shoot08.wav", Voice::kSlash, 4},
    {"wav/gun11_r.wav", Voice::kBlast, 0},
    {"wav/power01_b.wav", Voice::kBlast, 1},
    {"wav/tm2_mind000.wav", Voice::kMagic, 4},
    // 164 to 178.
    {"wav/02.wav", Voice::kMagic, 2},
    {"wav/03.wav", Voice::kMagic, 3},
    {"wav/noise05.wav", Voice::kRumble, 0},
    {"wav/hit_p00_a.wav", Voice::kHit, 0},
    {"wav/Kestrune-属性-水14.wav", Voice::kMagic, 2},
    {"wav/tm2_bom005.wav", Voice::kBlast, 0},
    {"wav/warp00.wav", Voice::kWarp, 0},
    {"wav/がらがら2.wav", Voice::kRumble, 0},
    {"wav/tm2_shot003.wav", Voice::kSlash, 4},
    {"wav/tm2_mind001.wav", Voice::kMagic, 5},
    {"wav/Kestrune-マジカル25.wav", Voice::kMagic, 0},
    {"wav/noise17.wav", Voice::kRumble, 0},
    {"wav/saku06.wav", Voice::kHit, 1},
    {"wav/swing38.wav", Voice::kSlash, 2},
    {"wav/swing08_e.wav", Voice::kSlash, 3},
    {"wav/noise11_b.wav", Voice::kRumble, 0},
    {"wav/tm2_death001.wav", Voice::kBlast, 1},
    // 179 to 199.
    {"wav/warp00.wav", Voice::kWarp, 0},
    {"wav/power39.wav", Voice::kBlast, 1},
};

// Adds to the caller's list in place and leaves the rows already there unchanged. A second call on
// the same list adds nothing, since by then each path is found. Appending can make the vector
// reallocate, so references or iterators into it must not be kept across the call.
inline void AppendEnemySkillImages(std::vector<ImageAsset>& rows) {
    // The loop walks the constant table and not the growing list, so the push_back below cannot
    // disturb it.
    for (const EnemySkillArtRow& r : kEnemySkillArtRows) {
        // Searches the whole list afresh for each row, including rows this loop has just added, so
        // a repeat within the table would be caught too. On an empty list any_of is false and the
        // row goes in. Only the path is compared: a row with another size, look or variant under a
        // listed path is dropped silently. Keeping paths unique also matters to Generate, whose
        // threads write one file per row and could otherwise write the same file at once.
        const bool listed =
            std::any_of(rows.begin(), rows.end(), [&](const ImageAsset& a) { return a.path == r.path; });
        // The table holds the width of the whole strip, while the asset takes that of one cell:
        // 240 / 6 = 40 for the petals, and 64 / 1 = 64 for a single picture.
        if (!listed) rows.push_back({r.path, r.width / r.across, r.height, r.across, 1, r.look, r.variant});
    }
}

// Works as the picture version does, with the same rule that the first row for a path wins, but
// has no sizes to convert.
inline void AppendEnemySkillSounds(std::vector<SoundAsset>& rows) {
    for (const SkillSoundRow& r : kEnemySkillSoundRows) {
        // The search must run again for each row, not once before the loop: the second warp00.wav
        // row is caught because the first one may have been added by this same loop.
        const bool listed =
            std::any_of(rows.begin(), rows.end(), [&](const SoundAsset& a) { return a.path == r.path; });
        // Voice and variant pass through unchanged, and Generate hands them to SynthesizeEffect
        // when it writes a sound that is not music.
        if (!listed) rows.push_back({r.path, r.voice, r.variant});
    }
}

}  // namespace assetgen
