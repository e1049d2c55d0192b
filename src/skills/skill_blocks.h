/*
 * Joins the tables of the separate skill files into one constant array of function pointers, so
 * that a lookup by id can call the entries in turn and search the rows each one returns. A
 * function gives out a view of a table that stays in its own source file, so code including this
 * header sees neither the rows nor the skill classes. The ids in a function's name only tell a
 * reader where to look: nothing here checks them against the rows, and a lookup has to compare the
 * id stored in the row itself.
 */
#pragma once
// The skill blocks behind MakeSpell: each file of skills ends with the table of its rows, one row per id
// it writes (battle/spell_frame.h says how a row is written). An id with a class but no row yet is played by
// a stand-in. A new file of skills adds its block function here and to kSkillBlocks.
#include <span>

// A forward declaration is enough here, because spans of SkillRow appear only as the return type
// of functions that are declared and pointed to, not called. Code that calls a block and reads its
// rows needs the full definition first.
struct SkillRow;

using SkillBlock = std::span<const SkillRow> (*)();

// A span is a pointer and a length and owns nothing, so the rows behind it must outlive the call:
// each block has to return a table with static storage, not a local one. The row for id 0 is
// kSkill0 in skills/spell_0.h, which this block's table takes as its first row, so the plain
// attack has no block function of its own.
std::span<const SkillRow> Skills0To9();                        // spells_0_9.cpp (0 in spell_0.cpp)
std::span<const SkillRow> Skills10To19();                      // spells_10_19.cpp
std::span<const SkillRow> Skills20To29();                      // spells_20_29.cpp
std::span<const SkillRow> Skills30To39();                      // spells_30_39.cpp
std::span<const SkillRow> Skills40To49();                      // spells_40_49.cpp
std::span<const SkillRow> Skills50To59();                      // spells_50_59.cpp
std::span<const SkillRow> Skills60To69();                      // spells_60_69.cpp
std::span<const SkillRow> Skills70To79();                      // spells_70_79.cpp
std::span<const SkillRow> Skills80To89();                      // spells_80_89.cpp
std::span<const SkillRow> Skills90To99();                      // spells_90_99.cpp
std::span<const SkillRow> Skills100To109();                    // spells_100_109.cpp
std::span<const SkillRow> Skills110To119();                    // spells_110_119.cpp
std::span<const SkillRow> Skills120To129();                    // spells_120_129.cpp
std::span<const SkillRow> Skills130To139();                    // spells_130_139.cpp
std::span<const SkillRow> Skills140To149();                    // spells_140_149.cpp
std::span<const SkillRow> Skills150To159();                    // spells_150_159.cpp
std::span<const SkillRow> Skills160To169();                    // spells_160_169.cpp
std::span<const SkillRow> Skills170To178();                    // spells_170_178.cpp
std::span<const SkillRow> Skills179To188();                    // spells_179_188.cpp
std::span<const SkillRow> Skills189To199();                    // spells_189_199.cpp
// The names are not continuous: 200 falls between this block and the one before, and 264, 265, 299
// and 300 are likewise in no block's name. An id therefore can't be turned into a position in the
// array by arithmetic.
std::span<const SkillRow> Skills201To215();                    // spells_201_215.cpp
std::span<const SkillRow> Skills216To225();                    // spells_216_225.cpp
std::span<const SkillRow> Skills226To240();                    // spells_226_240.cpp
std::span<const SkillRow> Skills241To250();                    // spells_241_250.cpp
std::span<const SkillRow> Skills251To263();                    // spells_251_263.cpp
std::span<const SkillRow> Skills266To280();                    // spells_266_280.cpp
std::span<const SkillRow> Skills281To298();                    // spells_281_298.cpp
std::span<const SkillRow> Skills301To304();                    // spells_301_304.cpp
std::span<const SkillRow> Skills305To312();                    // spells_305_312.cpp
std::span<const SkillRow> Skills313To320();                    // spells_313_320.cpp
std::span<const SkillRow> Skills321To324();                    // spells_321_324.cpp
std::span<const SkillRow> Skills325To332();                    // spells_325_332.cpp
std::span<const SkillRow> Skills333To339();                    // spells_333_339.cpp
std::span<const SkillRow> Skills340To347();                    // spells_340_347.cpp
// From here on some blocks hold ids that are not consecutive. This one goes around 353 to 357,
// which have the next block, so a block can't be treated as a range with a first and a last id.
std::span<const SkillRow> Skills348To352And358To362();         // spells_348_352_and_358_362.cpp
std::span<const SkillRow> Skills353To357();                    // spells_353_357.cpp
std::span<const SkillRow> Skills363And366To369();              // spells_363_and_366_369.cpp
std::span<const SkillRow> Skills364And365And370To372();        // spells_364_365_and_370_372.cpp
std::span<const SkillRow> Skills373To377();                    // spells_373_377.cpp
std::span<const SkillRow> Skills378To381();                    // spells_378_381.cpp
std::span<const SkillRow> Skills382To386();                    // spells_382_386.cpp
std::span<const SkillRow> Skills387To388();                    // spells_387_388.cpp
std::span<const SkillRow> Skills389To395();                    // spells_389_395.cpp
std::span<const SkillRow> Skills396To399();                    // spells_396_399.cpp
std::span<const SkillRow> Skills400To403();                    // spells_400_403.cpp
std::span<const SkillRow> Skills404To407And410To412And455();   // spells_404_407_410_412_and_455.cpp
std::span<const SkillRow> Skills408To409();                    // spells_408_409.cpp
std::span<const SkillRow> Skills413To416();                    // spells_413_416.cpp
std::span<const SkillRow> Skills417To420();                    // spells_417_420.cpp
std::span<const SkillRow> Skills421To426();                    // spells_421_426.cpp
std::span<const SkillRow> Skills427To430();                    // spells_427_430.cpp
std::span<const SkillRow> Skills431To434();                    // spells_431_434.cpp
std::span<const SkillRow> Skills435To439();                    // spells_435_439.cpp
// Ids 440 to 461 are interleaved over this block and the three after it, apart from 455, which is
// with the summoners in the block of 404. For example, 442 is in the next block, 445 in the one
// after that and 454 in the last.
std::span<const SkillRow> Skills440And441And443And448To452();  // spells_440_441_443_and_448_452.cpp
std::span<const SkillRow> Skills442And444And446And447();       // spells_442_444_446_447.cpp
std::span<const SkillRow> Skills445And453();                   // spells_445_and_453.cpp
std::span<const SkillRow> Skills454And456To461();              // spells_454_and_456_461.cpp

// The entries follow the order of the declarations above, and the array takes its size from the
// list, so a new block needs no count changed. Declaring a function without adding it here still
// compiles, but its rows then can't be reached through this array. The entries are plain function
// addresses fixed at compile time, so the array is ready before any static initialisation runs;
// the tables are only asked for when an entry is called.
inline constexpr SkillBlock kSkillBlocks[] = {
    Skills0To9,
    Skills10To19,
    Skills20To29,
    Skills30To39,
    Skills40To49,
    Skills50To59,
    Skills60To69,
    Skills70To79,
    Skills80To89,
    Skills90To99,
    Skills100To109,
    Skills110To119,
    Skills120To129,
    Skills130To139,
    Skills140To149,
    Skills150To159,
    Skills160To169,
    Skills170To178,
    Skills179To188,
    Skills189To199,
    Skills201To215,
    Skills216To225,
    Skills226To240,
    Skills241To250,
    Skills251To263,
    Skills266To280,
    Skills281To298,
    Skills301To304,
    Skills305To312,
    Skills313To320,
    Skills321To324,
    Skills325To332,
    Skills333To339,
    Skills340To347,
    Skills348To352And358To362,
    Skills353To357,
    Skills363And366To369,
    Skills364And365And370To372,
    Skills373To377,
    Skills378To381,
    Skills382To386,
    Skills387To388,
    Skills389To395,
    Skills396To399,
    Skills400To403,
    Skills404To407And410To412And455,
    Skills408To409,
    Skills413To416,
    Skills417To420,
    Skills421To426,
    Skills427To430,
    Skills431To434,
    Skills435To439,
    Skills440And441And443And448To452,
    Skills442And444And446And447,
    Skills445And453,
    Skills454And456To461,
};
