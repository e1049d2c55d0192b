/*
 * Maps a skill id to the function that constructs its object. The ids 0 to 461 are cut into
 * consecutive ranges, ten ids wide except for the last, and a constant table pairs both ends of a
 * range with its builder. A lookup finds the row whose range holds the id, calls that builder with
 * the id and the battle, and must be ready for a null result. Nothing here keeps state, so lookups
 * can come in any order. An id below 0 or above 461 belongs to no row.
 */
#pragma once
// The skill groups behind MakeEnemy / MakeSpell. Each group function returns a new object of the class
// of an id in its range, or null while that id's class is not written yet (the factory then makes a
// stand-in). A content file adds its classes and their cases to its own group only.
class CBattle;
// Both classes appear here only behind pointers, so these declarations are enough and the header
// pulls in neither definition. Code that uses or deletes a returned object needs the full CSpell.
class CSpell;

using SpellGroupFn = CSpell* (*)(int id, CBattle* battle);

// Each builder has to match SpellGroupFn, or its row in the table below stops compiling. It also
// needs a definition while it has no classes to offer, since the table takes its address: such a
// group still has a body that returns null.
CSpell* MakeSpells0To9(int id, CBattle* battle);  // 0..9, spells_0_9.cpp
CSpell* MakeSpells10To19(int id, CBattle* battle);  // 10..19, spells_10_19.cpp
CSpell* MakeSpells20To29(int id, CBattle* battle);  // 20..29, spells_20_29.cpp
CSpell* MakeSpells30To39(int id, CBattle* battle);  // 30..39, spells_30_39.cpp
CSpell* MakeSpells40To49(int id, CBattle* battle);  // 40..49, spells_40_49.cpp
CSpell* MakeSpells50To59(int id, CBattle* battle);  // 50..59, spells_50_59.cpp
CSpell* MakeSpells60To69(int id, CBattle* battle);  // 60..69, spells_60_69.cpp
CSpell* MakeSpells70To79(int id, CBattle* battle);  // 70..79, spells_70_79.cpp
CSpell* MakeSpells80To89(int id, CBattle* battle);  // 80..89, spells_80_89.cpp
CSpell* MakeSpells90To99(int id, CBattle* battle);  // 90..99, spells_90_99.cpp
CSpell* MakeSpells100To109(int id, CBattle* battle);  // 100..109, spells_100_109.cpp
CSpell* MakeSpells110To119(int id, CBattle* battle);  // 110..119, spells_110_119.cpp
CSpell* MakeSpells120To129(int id, CBattle* battle);  // 120..129, spells_120_129.cpp
CSpell* MakeSpells130To139(int id, CBattle* battle);  // 130..139, spells_130_139.cpp
CSpell* MakeSpells140To149(int id, CBattle* battle);  // 140..149, spells_140_149.cpp
CSpell* MakeSpells150To159(int id, CBattle* battle);  // 150..159, spells_150_159.cpp
CSpell* MakeSpells160To169(int id, CBattle* battle);  // 160..169, spells_160_169.cpp
CSpell* MakeSpells170To179(int id, CBattle* battle);  // 170..179, spells_170_179.cpp
CSpell* MakeSpells180To189(int id, CBattle* battle);  // 180..189, spells_180_189.cpp
CSpell* MakeSpells190To199(int id, CBattle* battle);  // 190..199, spells_190_199.cpp
CSpell* MakeSpells200To209(int id, CBattle* battle);  // 200..209, spells_200_209.cpp
CSpell* MakeSpells210To219(int id, CBattle* battle);  // 210..219, spells_210_219.cpp
CSpell* MakeSpells220To229(int id, CBattle* battle);  // 220..229, spells_220_229.cpp
CSpell* MakeSpells230To239(int id, CBattle* battle);  // 230..239, spells_230_239.cpp
CSpell* MakeSpells240To249(int id, CBattle* battle);  // 240..249, spells_240_249.cpp
CSpell* MakeSpells250To259(int id, CBattle* battle);  // 250..259, spells_250_259.cpp
CSpell* MakeSpells260To269(int id, CBattle* battle);  // 260..269, spells_260_269.cpp
CSpell* MakeSpells270To279(int id, CBattle* battle);  // 270..279, spells_270_279.cpp
CSpell* MakeSpells280To289(int id, CBattle* battle);  // 280..289, spells_280_289.cpp
CSpell* MakeSpells290To299(int id, CBattle* battle);  // 290..299, spells_290_299.cpp
CSpell* MakeSpells300To309(int id, CBattle* battle);  // 300..309, spells_300_309.cpp
CSpell* MakeSpells310To319(int id, CBattle* battle);  // 310..319, spells_310_319.cpp
CSpell* MakeSpells320To329(int id, CBattle* battle);  // 320..329, spells_320_329.cpp
CSpell* MakeSpells330To339(int id, CBattle* battle);  // 330..339, spells_330_339.cpp
CSpell* MakeSpells340To349(int id, CBattle* battle);  // 340..349, spells_340_349.cpp
CSpell* MakeSpells350To359(int id, CBattle* battle);  // 350..359, spells_350_359.cpp
CSpell* MakeSpells360To369(int id, CBattle* battle);  // 360..369, spells_360_369.cpp
CSpell* MakeSpells370To379(int id, CBattle* battle);  // 370..379, spells_370_379.cpp
CSpell* MakeSpells380To389(int id, CBattle* battle);  // 380..389, spells_380_389.cpp
CSpell* MakeSpells390To399(int id, CBattle* battle);  // 390..399, spells_390_399.cpp
CSpell* MakeSpells400To409(int id, CBattle* battle);  // 400..409, spells_400_409.cpp
CSpell* MakeSpells410To419(int id, CBattle* battle);  // 410..419, spells_410_419.cpp
CSpell* MakeSpells420To429(int id, CBattle* battle);  // 420..429, spells_420_429.cpp
CSpell* MakeSpells430To439(int id, CBattle* battle);  // 430..439, spells_430_439.cpp
CSpell* MakeSpells440To449(int id, CBattle* battle);  // 440..449, spells_440_449.cpp
CSpell* MakeSpells450To459(int id, CBattle* battle);  // 450..459, spells_450_459.cpp
// The last range holds two ids. A higher id means widening this range, or adding a group, both
// here and in the table.
CSpell* MakeSpells460To461(int id, CBattle* battle);  // 460..461, spells_460_461.cpp

// Both ends are inclusive: 19 still belongs to {10, 19} and 20 to the next row.
struct SpellGroup {
    int firstId;
    int lastId;
    // Takes the full skill id, not the offset within the range: 137 is passed as 137, not as 7.
    SpellGroupFn make;
};

// The rows are sorted, do not overlap and leave no gap, so an id matches at most one of them. Row
// n starts at 10 * n, which makes id / 10 the row's index: 137 gives row 13, {130, 139}, and 461
// gives row 46, the last. A new group should keep this pattern.
inline constexpr SpellGroup kSpellGroups[] = {
    {0, 9, MakeSpells0To9},
    {10, 19, MakeSpells10To19},
    {20, 29, MakeSpells20To29},
    {30, 39, MakeSpells30To39},
    {40, 49, MakeSpells40To49},
    {50, 59, MakeSpells50To59},
    {60, 69, MakeSpells60To69},
    {70, 79, MakeSpells70To79},
    {80, 89, MakeSpells80To89},
    {90, 99, MakeSpells90To99},
    {100, 109, MakeSpells100To109},
    {110, 119, MakeSpells110To119},
    {120, 129, MakeSpells120To129},
    {130, 139, MakeSpells130To139},
    {140, 149, MakeSpells140To149},
    {150, 159, MakeSpells150To159},
    {160, 169, MakeSpells160To169},
    {170, 179, MakeSpells170To179},
    {180, 189, MakeSpells180To189},
    {190, 199, MakeSpells190To199},
    {200, 209, MakeSpells200To209},
    {210, 219, MakeSpells210To219},
    {220, 229, MakeSpells220To229},
    {230, 239, MakeSpells230To239},
    {240, 249, MakeSpells240To249},
    {250, 259, MakeSpells250To259},
    {260, 269, MakeSpells260To269},
    {270, 279, MakeSpells270To279},
    {280, 289, MakeSpells280To289},
    {290, 299, MakeSpells290To299},
    {300, 309, MakeSpells300To309},
    {310, 319, MakeSpells310To319},
    {320, 329, MakeSpells320To329},
    {330, 339, MakeSpells330To339},
    {340, 349, MakeSpells340To349},
    {350, 359, MakeSpells350To359},
    {360, 369, MakeSpells360To369},
    {370, 379, MakeSpells370To379},
    {380, 389, MakeSpells380To389},
    {390, 399, MakeSpells390To399},
    {400, 409, MakeSpells400To409},
    {410, 419, MakeSpells410To419},
    {420, 429, MakeSpells420To429},
    {430, 439, MakeSpells430To439},
    {440, 449, MakeSpells440To449},
    {450, 459, MakeSpells450To459},
    {460, 461, MakeSpells460To461},
};
