#pragma once
// Images and sounds that more than one skill loads: an enemy's skill often borrows the whole art of a
// party skill, or its images with sounds of its own (`.art = {.graphs = kGraphs36, .sounds = {...}}`).
#include <initializer_list>

#include "battle/spell_frame.h"

// The images of skill 26, which skill 107 loads too.
inline constexpr std::initializer_list<SpellGraphStep> kGraphs26 = {
    "img/Spell_Spell26_Graph0.png", "img/Spell_Spell26_Graph1.png", "img/Spell_Spell48_Graph0.png"};

// The images and sounds of skill 31, which skill 105 loads too.
inline constexpr SpellArt kArt31 = {
    .graphs = {"img/Spell_Spell31_Graph0.png", "img/Spell_Spell31_Graph1.png", "img/Spell_Spell31_Graph2.png",
               "img/Spell_Spell25_Graph1.png"},
    .sounds = {"wav/warp02.wav", "wav/tm2_laser002.wav", "wav/tm2_sonic004.wav"}};

// The images and sounds of skill 32, which skill 106 loads too.
inline constexpr SpellArt kArt32 = {
    .graphs = {"img/Spell_Spell32_Graph0.png", "img/Spell_Spell32_Graph1.png", "img/Spell_Spell32_Graph2.png",
               "img/Spell_Spell32_Graph3.png", "img/Spell_Spell33_Graph0.png"},
    .sounds = {"wav/hit_p09.wav", "wav/Kestrune-マジカル10.wav", "wav/Kestrune-マジカル14.wav",
               "wav/crash05.wav", "wav/bom36.wav"}};

// The images and sounds of skill 33, which skill 110 loads too.
inline constexpr SpellArt kArt33 = {
    .graphs = {"img/Spell_Spell33_Graph0.png", "img/Spell_Spell33_Graph1.png", "img/Spell_Spell33_Graph2.png",
               "img/Spell_Spell33_Graph3.png", "img/Spell_Spell33_Graph4.png",
               "img/Spell_Spell33_Graph5.png"},
    .sounds = {"wav/Kestrune-マジカル10.wav", "wav/Kestrune-属性-水06.wav", "wav/warp01.wav", "wav/00.wav"}};

// The images of skill 36, which skill 116 loads too.
inline constexpr std::initializer_list<SpellGraphStep> kGraphs36 = {
    "img/Spell_Spell36_Graph0.png", "img/Spell_Spell36_Graph1.png", SpellPieces{1, kIceShardPieces},
    "img/Spell_Spell10_Graph0.png"};

// The images of skill 37, which skill 117 loads too.
inline constexpr std::initializer_list<SpellGraphStep> kGraphs37 = {
    "img/Spell_Spell37_Graph0.png", "img/Spell_Spell36_Graph1.png", SpellPieces{1, kIceShardPieces},
    "img/Spell_Spell36_Graph0.png", "img/Spell_Spell10_Graph0.png"};

// The images of skill 38, which skill 118 loads too.
inline constexpr std::initializer_list<SpellGraphStep> kGraphs38 = {
    "img/Spell_Spell38_Graph0.png", "img/Spell_Spell10_Graph0.png", "img/Spell_Spell37_Graph0.png",
    "img/Spell_Spell36_Graph1.png", SpellPieces{3, kIceShardPieces}};

// The images of skill 46, which skill 119 loads too.
inline constexpr std::initializer_list<SpellGraphStep> kGraphs46 = {
    "img/Spell_Spell46_Graph0.png", "img/Spell_Spell46_Graph1.png", "img/Spell_Spell46_Graph2.png",
    "img/Spell_Spell10_Graph0.png"};

// The images of skill 47, which skill 120 loads too.
inline constexpr std::initializer_list<SpellGraphStep> kGraphs47 = {
    "img/Spell_Spell46_Graph0.png", "img/Spell_Spell47_Graph1.png", "img/Spell_Spell46_Graph2.png",
    "img/Spell_Spell47_Graph3.png"};

// The images of skill 48, which skill 121 loads too.
inline constexpr std::initializer_list<SpellGraphStep> kGraphs48 = {
    "img/Spell_Spell48_Graph0.png", "img/Spell_Spell48_Graph1.png", "img/Spell_Spell48_Graph2.png",
    "img/Spell_Spell33_Graph5.png", "img/Spell_Spell23_Graph0.png"};

// The images of skill 49, which skills 122 and 181 load too.
inline constexpr std::initializer_list<SpellGraphStep> kGraphs49 = {
    "img/Spell_Spell49_Graph0.png",  "img/Spell_Spell49_Graph1.png",        "img/Spell_Spell49_Graph2.png",
    "img/Spell_Spell49_Graph3.png",  SpellStrip{3, 0, 0, 40, 40, 6, 40, 0}, "img/Spell_Spell16_Graph0.png",
    "img/Spell_Spell49_Graph11.png", "img/Spell_Spell49_Graph12.png"};

// The images and sounds of skill 51, which skill 149 loads too; 146 loads its images.
inline constexpr SpellArt kArt51 = {
    .graphs = {"img/Spell_Spell51_Graph0.png", "img/Spell_Spell51_Graph1.png", "img/Spell_Spell25_Graph1.png",
               "img/Spell_Spell22_Graph2.png", "img/Spell_Spell9_Graph4.png"},
    .sounds = {"wav/warp02.wav", "wav/power36.wav", "wav/Kestrune-マジカル14.wav", "wav/bom00.wav",
               "wav/Kestrune-属性-炎06.wav"}};

// The images and sounds of skill 52, which skill 147 loads too.
inline constexpr SpellArt kArt52 = {
    .graphs = {"img/Spell_Spell52_Graph1.png", "img/Spell_Spell51_Graph0.png", "img/Spell_Spell10_Graph0.png",
               "img/Spell_Spell52_Graph3.png", "img/Spell_Spell52_Graph4.png",
               "img/Spell_Spell52_Graph5.png"},
    .sounds = {"wav/Kestrune-マジカル24.wav", "wav/shoot08.wav", "wav/gun11_r.wav", "wav/warp02.wav",
               "wav/power01_b.wav"}};

// The images and sounds of skill 53, which skill 148 loads too.
inline constexpr SpellArt kArt53 = {
    .graphs = {"img/Spell_Spell52_Graph1.png", "img/Spell_Spell51_Graph0.png", "img/Spell_Spell46_Graph0.png",
               "img/Spell_Spell46_Graph1.png", "img/Spell_Spell46_Graph2.png"},
    .sounds = {"wav/warp01.wav", "wav/tm2_sonic004.wav", "wav/hit34.wav", "wav/hit_s08_a.wav"}};

// The images and sounds of skill 56, which skill 134 loads too.
inline constexpr SpellArt kArt56 = {
    .graphs = {"img/Spell_Spell56_Graph0.png", "img/Spell_Spell56_Graph1.png", "img/Spell_Spell54_Graph2.png",
               "img/Spell_Spell48_Graph0.png", "img/Spell_Spell48_Graph2.png"},
    .sounds = {"wav/Kestrune-マジカル27.wav", "wav/tm2_laser000.wav", "wav/warp02.wav",
               "wav/tm2_sonic004.wav"}};

// The images and sounds of skill 57, which skill 135 loads too.
inline constexpr SpellArt kArt57 = {
    .graphs = {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell57_Graph1.png", "img/Spell_Spell57_Graph2.png",
               "img/Spell_Spell19_Graph0.png", "img/Spell_Spell23_Graph0.png"},
    .sounds = {"wav/Kestrune-マジカル27.wav", "wav/warp01.wav", "wav/hit_p09.wav",
               "wav/Kestrune-属性-闇01.wav", "wav/freeze04_0.wav"}};

// The images and sounds of skill 58, which skill 136 loads too.
inline constexpr SpellArt kArt58 = {.graphs = {"img/Spell_Spell54_Graph2.png", "img/Spell_Spell7_Graph0.png"},
                                    .sounds = {"wav/Kestrune-マジカル12.wav", "wav/Kestrune-マジカル02.wav",
                                               "wav/warp02.wav", "wav/warp01.wav"}};

// The images and sounds of skill 66, which skill 174 loads too.
inline constexpr SpellArt kArt66 = {
    .graphs = {"img/Spell_Spell6_Graph0.png", "img/Spell_Spell23_Graph0.png", "img/Spell_Spell9_Graph4.png",
               "img/Spell_Spell57_Graph1.png", "img/Spell_Spell57_Graph2.png"},
    .sounds = {"wav/warp02.wav", "wav/warp01.wav", "wav/power04.wav", "wav/バン.wav", "wav/don14.wav"}};

// The images and sounds of skill 69, which skill 176 loads too.
inline constexpr SpellArt kArt69 = {
    .graphs = {"img/Spell_Spell69_Graph0.png", "img/Spell_Spell69_Graph1.png", "img/Spell_Spell69_Graph2.png",
               "img/Spell_Spell69_Graph3.png", "img/Spell_Spell3_Graph1.png", "img/Spell_Spell49_Graph11.png",
               "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png", "img/Spell_Spell9_Graph4.png"},
    .sounds = {"wav/tm2_gun002.wav", "wav/バン.wav", "wav/warp02.wav", "wav/crash21.wav", "wav/gun13_a.wav"}};

// The images and sounds of skill 87, which skill 183 loads too.
inline constexpr SpellArt kArt87 = {
    .graphs = {"img/Spell_Spell177_Graph1.png", "img/Spell_Spell10_Graph1.png"},
    .sounds = {"wav/風01.wav", "wav/Kestrune-属性-水05.wav"}};

// The images and sounds of skill 88, which skill 184 loads too.
inline constexpr SpellArt kArt88 = {
    .graphs = {"img/Spell_Spell10_Graph1.png", "img/Spell_Spell3_Graph13.png", "img/Spell_Spell34_Graph2.png",
               "img/Spell_Spell34_Graph0.png", "img/Spell_Spell10_Graph0.png", "img/Spell_Spell3_Graph3.png"},
    .sounds = {"wav/Kestrune-マジカル08.wav", "wav/tm2_gun002.wav", "wav/hit_p09.wav"}};

// The images and sounds of skill 89, which skill 185 loads too.
inline constexpr SpellArt kArt89 = {
    .graphs = {"img/Spell_Spell185_Graph0.png", "img/Spell_Spell185_Graph1.png",
               "img/Spell_Spell3_Graph3.png"},
    .sounds = {"wav/power16.wav", "wav/power32.wav", "wav/00.wav", "wav/Kestrune-属性-水05.wav",
               "wav/warp02.wav", "wav/power33.wav"}};

// The images and sounds of skill 96, which skill 187 loads too.
inline constexpr SpellArt kArt96 = {
    .graphs = {"img/Spell_Spell22_Graph2.png", "img/Spell_Spell3_Graph13.png",
               "img/Spell_Spell10_Graph1.png"},
    .sounds = {"wav/Kestrune-属性-水10.wav", "wav/風04.wav", "wav/Kestrune-属性-炎02.wav"}};

// The images and sounds of skill 97, which skill 188 loads too.
inline constexpr SpellArt kArt97 = {.graphs = {"img/Spell_Spell7_Graph0.png", "img/Spell_Spell46_Graph1.png"},
                                    .sounds = {"wav/tm2_laser000.wav", "wav/01.wav"}};

// The images and sounds of skill 99, which skill 190 loads too.
inline constexpr SpellArt kArt99 = {
    .graphs = {"img/Spell_Spell164_Graph0.png", "img/Spell_Spell144_Graph1.png",
               "img/Spell_Spell56_Graph0.png", "img/Spell_Spell48_Graph0.png",
               "img/Spell_Spell130_Graph0.png", "img/Spell_Spell9_Graph5.png", "img/Spell_Spell44_Graph1.png",
               "img/Spell_Spell48_Graph2.png"},
    .sounds = {"wav/tm2_power001.wav", "wav/tm2_power000.wav", "wav/warp01.wav", "wav/don06.wav",
               "wav/hit_p09.wav"}};

// The images of skill 111, which skill 127 loads too.
inline constexpr std::initializer_list<SpellGraphStep> kGraphs111 = {
    "img/Spell_Spell111_Graph0.png", "img/Spell_Spell46_Graph0.png", "img/Spell_Spell46_Graph2.png"};

// The images and sounds of the summoning call (191, and the summoners 404 to 407, 410 to 412 and 455):
// the images are loaded and never drawn.
inline constexpr SpellArt kSummonArt = {
    .graphs = {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"},
    .sounds = {"wav/power03.wav", "wav/power09.wav"}};

// The images and sounds of the red veil rings (192) and the comets with blossoms (193), which Wren's
// brews 206 and 207 load too.
inline constexpr SpellArt kArt192 = {
    .graphs = {"img/Spell_Spell192_Graph0.png", "img/Spell_Spell49_Graph11.png", "img/Spell_Spell49_Graph2.png"},
    .sounds = {"wav/noise15.wav", "wav/Kestrune-属性-闇02.wav", "wav/Kestrune-属性-闇01.wav"}};
inline constexpr SpellArt kArt193 = {
    .graphs = {"img/Spell_Spell193_Graph0.png", "img/Spell_Spell193_Graph1.png", "img/Spell_Spell21_Graph0.png"},
    .sounds = {"wav/Kestrune-属性-炎08.wav", "wav/warp00.wav", "wav/power39.wav", "wav/don14.wav"}};

// The images and sounds of Osric's skills 231 to 234, which the enemies' skills 336 to 339 load too.
inline constexpr SpellArt kArt231 = {
    .graphs = {"img/Spell_Spell0_Graph0.png", "img/Spell_Spell21_Graph0.png"},
    .sounds = {"wav/fm001.wav", "wav/fm000.wav", "wav/hit_p09.wav", "wav/warp01_a.wav"}};
inline constexpr SpellArt kArt232 = {
    .graphs = {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell312_Graph2.png",
               "img/Spell_Spell21_Graph5.png", "img/Spell_Spell21_Graph6.png"},
    .sounds = {"wav/Kestrune-マジカル15.wav", "wav/Kestrune-マジカル13.wav", "wav/don14.wav",
               "wav/fire02.wav", "wav/Kestrune-属性-炎08.wav", "wav/don20.wav"}};
inline constexpr SpellArt kArt233 = {
    .graphs = {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph5.png",
               "img/Spell_Spell21_Graph6.png", "img/Spell_Spell68_Graph1.png"},
    .sounds = {"wav/tm2_laser000.wav", "wav/warp01.wav", "wav/Kestrune-属性-炎08.wav",
               "wav/Kestrune-属性-闇01.wav"}};
inline constexpr SpellArt kArt234 = {
    .graphs = {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph0.png", "img/Spell_Spell3_Graph4.png",
               "img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph6.png", "img/Spell_Spell31_Graph1.png",
               "img/Spell_Spell21_Graph5.png"},
    .sounds = {"wav/Kestrune-属性-炎05.wav", "wav/warp02.wav", "wav/Kestrune-属性-炎08.wav",
               "wav/Kestrune-属性-闇01.wav"}};

// The six 40 x 40 petals of Briar's garden (281 to 284, and 417 to 419) cut from the strip in graph 3
// into graphs 4 to 9.
inline constexpr SpellStrip kPetalStrip = {3, 0, 0, 40, 40, 6, 40, 0};

// The images and sounds of the halberd of stars (259), which the enemies' skill 396 loads too; graph 3
// is loaded and never drawn.
inline constexpr SpellArt kArt259 = {
    .graphs = {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell49_Graph0.png", "img/Spell_Spell81_Graph3.png",
               "img/Spell_Spell16_Graph1.png"},
    .sounds = {"wav/tm2_laser000.wav", "wav/tm2_laser002.wav", "wav/shoot08.wav", "wav/warp02.wav",
               "wav/warp01.wav"}};

// The images and sounds of Lioren's wheels of sparks (236), which the enemies' skill 308 loads too.
inline constexpr SpellArt kArt236 = {
    .graphs = {"img/Spell_Spell308_Graph0.png", "img/Spell_Spell9_Graph0.png", "img/Spell_Spell308_Graph2.png"},
    .sounds = {"wav/tm2_laser002.wav", "wav/tm2_laser000.wav", "wav/00.wav", "wav/01.wav"}};

// The images and sounds of Sabine's firebird (221), which skill 340 loads too.
inline constexpr SpellArt kArt221 = {
    .graphs = {"img/Spell_Spell340_Graph0.png", "img/Spell_Spell21_Graph4.png",
               "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png"},
    .sounds = {"wav/tm2_sonic001.wav", "wav/Kestrune-属性-炎06.wav", "wav/tm2_slash003.wav",
               "wav/Kestrune-属性-炎08.wav", "wav/fire02.wav", "wav/Kestrune-属性-炎05.wav", "wav/バン.wav"}};

// The images and sounds of Sabine's storm front (222), which skill 341 loads too; graph 3 is never drawn.
inline constexpr SpellArt kArt222 = {
    .graphs = {"img/Spell_Spell340_Graph0.png", "img/Spell_Spell312_Graph2.png",
               "img/Spell_Spell16_Graph2.png", "img/Spell_Spell25_Graph1.png"},
    .sounds = {"wav/風04.wav", "wav/Kestrune-属性-炎06.wav", "wav/gun11.wav", "wav/chari15_b.wav"}};

// The images and sounds of Sabine's coloured comets (223), which skill 342 loads too; graph 3 is never drawn.
inline constexpr SpellArt kArt223 = {
    .graphs = {"img/Spell_Spell342_Graph0.png", "img/Spell_Spell342_Graph1.png",
               "img/Spell_Spell312_Graph2.png", "img/Spell_Spell25_Graph1.png"},
    .sounds = {"wav/warp01.wav", "wav/warp02.wav", "wav/cursor25.wav", "wav/power09.wav", "wav/power27.wav"}};

// The images and sounds of Sabine's rain of fire (224), which skill 343 loads too.
inline constexpr SpellArt kArt224 = {
    .graphs = {"img/Spell_Spell340_Graph0.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell0_Graph0.png",
               "img/Spell_Spell144_Graph1.png", "img/Spell_Spell48_Graph2.png"},
    .sounds = {"wav/tm2_sonic001.wav", "wav/warp01_a.wav", "wav/バン.wav", "wav/tm2_slash003.wav",
               "wav/warp02.wav", "wav/don14.wav"}};

// The images and sounds of skill 260, which skill 393 loads too.
inline constexpr SpellArt kArt260 = {
    .graphs = {"img/Spell_Spell203_Graph3.png", "img/Spell_Spell16_Graph1.png",
               "img/Spell_Spell81_Graph3.png", "img/Spell_Spell260_Graph0.png",
               "img/Spell_Spell346_Graph0.png", "img/Spell_Spell346_Graph1.png",
               "img/Spell_Spell346_Graph2.png"},
    .sounds = {"wav/01.wav", "wav/Kestrune-マジカル15.wav", "wav/tm2_sonic004.wav", "wav/tm2_mind001.wav",
               "wav/power07.wav", "wav/00.wav", "wav/Kestrune-マジカル13.wav"}};

// The images and sounds of skill 374, which skill 434 loads too.
inline constexpr SpellArt kArt374 = {
    .graphs = {"img/Spell_Spell351_Graph0.png", "img/Spell_Spell351_Graph1.png",
               "img/Spell_Spell48_Graph0.png", "img/Spell_Spell44_Graph1.png", "img/Spell_Spell56_Graph0.png",
               "img/Spell_Spell26_Graph1.png"},
    .sounds = {"wav/tm2_lightning000.wav", "wav/don06.wav", "wav/noise19.wav", "wav/don14.wav"}};
