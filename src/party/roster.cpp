// The forty roster setups: names, growth values, skill-line cost rates, skill slots and their texts.
#include <cstdio>

#include "party/chara.h"
#include "platform/platform.h"
#include "platform/safe_file.h"

namespace {

// Holds the fixed starting data of the roster and turns it into live characters. Setup takes a
// roster number, clears a character's progress, copies one table row into it, and then loads its
// three pictures. The picture functions build file names from the same number and prefer an
// override file to the default one. RosterSkillName searches the table the other way, from a skill
// id to its name. The table is constant and shared by these functions, so the roster number, which
// is simply the row's position, ties them all together.
struct SkillSlot {
    // Filled ids follow the row: rows 0 to 19 start at 5 * row + 1 and rows 20 to 39 at 5 * row +
    // 101, with the slot position added. Sigrun is row 7, so her first id is 36; Caspian is row
    // 20, so his is 201. Numbers that belong to empty slots are skipped, such as 13 to 15 after
    // Gorrick's two skills. RosterSkillName compares ids directly and does not use this formula,
    // but it returns the first match, so ids must stay unique.
    int id;  // -1 = empty slot
    // Filled slots cost from 10 to 244 SP. Empty ones carry -1, 0 or, in one of Ragna's slots, 60,
    // so the cost does not tell whether a slot is in use; the id does.
    int spCost;
    // Points to a string literal, which lives as long as the program. Empty slots have a dash or a
    // blank here instead of null.
    const char* name;
    // Every row spells out all four lines and pads with a single space. Leaving a line out of an
    // initialiser would make it a null pointer, not a blank, and Setup copies all four without
    // testing them.
    const char* text[4];
};

// Rows are filled by position, so the order of these fields must match the order of values in the
// table; swapping two int fields would compile and silently mix up the numbers. The order of the
// rows matters too: a row's index is the k that Setup and the portrait functions take, and
// PortraitDefaultPath treats some indexes specially. Inserting a row in the middle would move
// every later character to a new number.
struct RosterRow {
    // The name Setup gives the character. It has no part in finding files.
    const char* name;
    // The part of the picture file names that identifies the character. It equals the name in all
    // rows today, but it is kept apart so that a shown name can change without renaming image
    // files.
    const char* word;
    // Ranges from 70 for Kestrel to 144 for Valka. Setup copies it unchanged, as it does the
    // growth values below.
    int expRate;
    int hpGrowth;
    int spGrowth;
    // Six values in the same order as the character's own statGrowth, because Setup copies index
    // to index. Zero is a valid entry, as in the last place for Bram, Juno and Ragna.
    int statGrowth[6];
    // One rate for each skill line, matched by index. The third entry is on a much larger scale,
    // 3500 to 9000, while the others lie between 20 and 1280. Setup reads kSkillLineCount entries
    // from here, so that constant must not exceed 15; adding a skill line means widening this
    // array and extending every row, since omitted values become zero.
    int skillCostRate[15];
    // Filled slots come first and empty ones last in every row. All five are written out, because
    // a slot left out would be zero-filled: its id would be 0, not -1, and its name null.
    SkillSlot slot[5];
};

// Empty slots: a dash for a few early members, a blank for the rest.
#define NONE_DASH(cost)        \
    {                          \
        -1, cost, "-", {       \
            " ", " ", " ", " " \
        }                      \
    }
// The cost is a parameter because the rows do not agree on it: -1, 0 and 60 all occur. The id is
// fixed at -1, which is what marks the slot as empty. The four blanks keep the text pointers valid
// when Setup copies them.
#define NONE(cost)             \
    {                          \
        -1, cost, " ", {       \
            " ", " ", " ", " " \
        }                      \
    }

// clang-format off
constexpr RosterRow kRoster[kRosterSize] = {
    {"Arden", "Arden", 90, 12, 20, {8, 6, 9, 9, 8, 2},
     {120, 100, 5500, 110, 200, 110, 95, 200, 200, 450, 450, 450, 450, 1200, 300},
     {{1, 20, "Soul Edge", {"A spirit blade strikes one foe.", "Element: spirit", "Arden's first lesson.", " "}},
      {2, 40, "Soul Wave", {"Spirit light sweeps the foes;", "the first is hit hardest.", "Element: spirit", " "}},
      {3, 60, "Dawnbreak", {"Spirit light strikes every foe.", "Element: spirit", "It shines even at the bottom.", " "}},
      {4, 72, "Kindle Hope", {"Heals the whole party.", "The light of the living,", "shared with friends.", " "}},
      {5, 88, "Steady Ward", {"Raises the party's DEF and MND.", "Hold the line together.", " ", " "}}}},
    {"Mirelle", "Mirelle", 110, 9, 26, {3, 5, 13, 12, 11, 7},
     {180, 100, 5100, 240, 220, 80, 110, 150, 100, 500, 500, 500, 500, 380, 1000},
     {{6, 16, "Star Bolt", {"Three bolts of starlight", "strike one foe.", "Element: mystic", " "}},
      {7, 32, "Star Lances", {"Beams cut through the foes;", "the first is hit hardest.", "Element: mystic", " "}},
      {8, 56, "Starburst", {"Starlight bursts over", "every foe.", "Element: mystic", " "}},
      {9, 160, "All or Nothing", {"Spends all SP on one foe.", "More SP, more power.", "Needs 160 SP to cast.", "Element: mystic"}},
      {10, 72, "Focus", {"Raises Mirelle's own MAG.", "\"Quiet. I'm thinking.\"", " ", " "}}}},
    {"Gorrick", "Gorrick", 132, 19, 8, {16, 10, 4, 9, 12, 6},
     {120, 150, 4500, 78, 110, 180, 180, 200, 240, 400, 400, 400, 400, 1000, 1200},
     {{11, 24, "Triple Spear", {"Three spears rain on one foe.", "Physical attack.", " ", " "}},
      {12, 66, "Wake the Curse", {"ATK, DEF, MAG, MND up by 60,", "but Gorrick is poisoned", "and paralysed.", "The curse always takes a price."}},
      NONE_DASH(-1), NONE_DASH(-1), NONE_DASH(-1)}},
    {"Tess", "Tess", 104, 15, 14, {11, 8, 5, 7, 10, 4},
     {104, 104, 4000, 104, 180, 104, 180, 200, 132, 600, 600, 600, 600, 600, 600},
     {{16, 24, "Flash Burst", {"A burst of blades around Tess", "hits every foe.", "Physical attack.", " "}},
      {17, 48, "Knife Storm", {"A volley of knives", "at one foe.", "Physical attack.", " "}},
      {18, 68, "Hundred Cuts", {"Blows from everywhere at once", "hit every foe.", "Physical attack.", " "}},
      {19, 122, "Quickclock", {"The front row's SPD +40.", "Tess winds the charm forward.", " ", " "}},
      {20, 100, "Stop the Hands", {"Tess's own SPD +100.", "For her, time stands still.", " ", " "}}}},
    {"Oriel", "Oriel", 128, 6, 30, {2, 2, 16, 17, 5, 1},
     {280, 80, 6600, 360, 300, 80, 80, 288, 288, 380, 380, 380, 380, 380, 380},
     {{21, 52, "Sunflare", {"A burning corona over", "every foe.", "Element: heat", " "}},
      {22, 30, "Maelstrom", {"Whirlpools rise under", "every foe.", "Element: cold", " "}},
      {23, 30, "Gale Wall", {"Tornadoes cross the field", "and hit every foe.", "Element: wind", " "}},
      {24, 30, "Green Vortex", {"Turning vines strike", "every foe.", "Element: nature", " "}},
      {25, 52, "Pure Theory", {"Raw force, no element,", "strikes every foe.", "\"By the book.\"", " "}}}},
    {"Kestrel", "Kestrel", 70, 8, 5, {8, 4, 4, 4, 13, 8},
     {128, 80, 3500, 98, 140, 300, 240, 60, 60, 700, 700, 700, 700, 550, 550},
     {{26, 18, "Eleven Blades", {"Blades fly through one foe.", "Physical attack.", " ", " "}},
      {27, 24, "Flame Dance", {"Sweeps the foes;", "the first is hit hardest.", "Physical attack.", " "}},
      {28, 24, "Featherstep", {"Kestrel's own EVA up.", " ", " ", " "}},
      {29, 48, "Reckless Edge", {"Kestrel's ATK up,", "own DEF and MND down.", " ", " "}},
      NONE_DASH(-1)}},
    {"Hale", "Hale", 94, 17, 6, {7, 9, 4, 6, 7, 5},
     {88, 240, 3500, 100, 90, 300, 100, 260, 140, 450, 450, 450, 450, 450, 450},
     {{31, 20, "Soul Palm", {"A spirit blow at one foe.", "Element: spirit", " ", " "}},
      {32, 20, "Rising Pillar", {"Stone rises under one foe.", "Physical attack.", " ", " "}},
      {33, 44, "Inner Calm", {"Heals Hale himself.", " ", " ", " "}},
      {34, 10, "Cleansing Touch", {"Heals one front member a", "little and cures poison,", "paralysis and silence.", " "}},
      NONE_DASH(-1)}},
    {"Sigrun", "Sigrun", 84, 11, 15, {8, 5, 8, 4, 9, 7},
     {120, 120, 4000, 120, 120, 120, 120, 120, 120, 900, 280, 380, 380, 700, 700},
     {{36, 20, "Ice Shard", {"Shards fall on one foe", "and lower its SPD.", "Element: cold", " "}},
      {37, 40, "Frost Spikes", {"Shards hit every foe and", "may paralyse them.", "Element: cold", " "}},
      {38, 52, "Rime Field", {"Ice crystals cover every foe", "and lower their SPD.", "Element: cold", " "}},
      {39, 36, "Ice Shell", {"Sigrun's own DEF and MND up.", " ", " ", " "}},
      NONE_DASH(-1)}},
    {"Fenna", "Fenna", 88, 10, 16, {3, 3, 8, 9, 7, 2},
     {140, 100, 4500, 300, 100, 100, 100, 300, 300, 800, 1000, 320, 280, 380, 380},
     {{41, 20, "Leaf Rain", {"Bursting leaves hit one foe.", "Element: nature", " ", " "}},
      {42, 38, "Leaf Whirl", {"A whirl of leaves strikes", "every foe.", "Element: nature", " "}},
      {43, 12, "Bark Sigil", {"One front member's", "DEF and MND up.", " ", " "}},
      {44, 18, "Mend", {"Heals one front member.", " ", " ", " "}},
      NONE_DASH(-1)}},
    {"Dorran", "Dorran", 105, 16, 5, {12, 9, 2, 2, 7, 4},
     {90, 120, 6000, 100, 100, 260, 300, 180, 240, 550, 550, 550, 550, 400, 400},
     {{46, 40, "Broad Slash", {"One wide cut at one foe.", "Physical attack.", " ", " "}},
      {47, 88, "Sealing Storm", {"Twenty-three cuts", "at one foe.", "Physical attack.", " "}},
      {48, 110, "Gale Blades", {"Wind blades hit every foe.", "Leaves Dorran's gauge empty.", "Element: wind", " "}},
      {49, 88, "Root Breaker", {"A crushing blow on", "every foe.", "Element: nature", " "}},
      NONE_DASH(-1)}},
    {"Vesper", "Vesper", 106, 12, 22, {6, 7, 12, 10, 8, 3},
     {120, 100, 4500, 150, 230, 100, 100, 200, 200, 500, 500, 500, 500, 500, 500},
     {{51, 36, "Scorch", {"Burns one foe", "and lowers its ATK.", "Element: heat", " "}},
      {52, 48, "Dull Mind", {"Strikes every foe", "and lowers their MAG.", " ", " "}},
      {53, 60, "Rust", {"Strikes every foe", "and lowers their DEF.", " ", " "}},
      {54, 48, "Hollow Stars", {"Strikes every foe", "and lowers their MND.", "Element: mystic", " "}},
      NONE(-1)}},
    {"Ilse", "Ilse", 86, 9, 16, {4, 5, 9, 7, 6, 7},
     {200, 150, 4000, 200, 230, 110, 110, 300, 160, 550, 550, 550, 550, 280, 1000},
     {{56, 32, "Falling Star", {"Starlight strikes one foe.", "Element: mystic", " ", " "}},
      {57, 40, "Star Rain", {"Starlight falls on", "every foe.", "Element: mystic", " "}},
      {58, 36, "Blessing", {"Heals the whole party and", "lifts every lowered stat", "of the front row.", " "}},
      NONE(-1), NONE(-1)}},
    {"Rook", "Rook", 94, 14, 16, {10, 7, 6, 7, 8, 4},
     {120, 160, 4800, 150, 150, 150, 150, 150, 150, 900, 900, 380, 380, 500, 500},
     {{61, 28, "Venom Arrow", {"Hits one foe and poisons it.", "Element: nature", " ", " "}},
      {62, 50, "Venom Volley", {"Hits every foe and", "poisons them.", "Element: nature", " "}},
      {63, 68, "Arrow Rain", {"Arrows fall on every foe.", "Element: nature", " ", " "}},
      NONE(-1), NONE(-1)}},
    {"Bram", "Bram", 115, 16, 7, {17, 12, 1, 3, 7, 0},
     {90, 200, 5500, 90, 90, 300, 200, 200, 200, 400, 800, 400, 800, 400, 800},
     {{66, 30, "Jab", {"A fast blow at one foe.", "Bram acts again sooner.", " ", " "}},
      {67, 32, "Nerve Strike", {"Poisons and paralyses", "one foe.", "Element: spirit", " "}},
      {68, 48, "Whirlwind Kick", {"Kicks every foe.", "Element: wind", " ", " "}},
      {69, 58, "Haymaker", {"Bram's heaviest punch.", "Physical attack.", " ", " "}},
      NONE(-1)}},
    {"Lark", "Lark", 108, 12, 16, {13, 7, 6, 6, 14, 6},
     {160, 120, 5000, 90, 200, 180, 160, 120, 150, 500, 500, 300, 500, 750, 750},
     {{71, 32, "Gust Thrust", {"A wind thrust at one foe.", "Element: wind", " ", " "}},
      {72, 50, "Cyclone Step", {"Wind cuts every foe.", "Element: wind", " ", " "}},
      {73, 28, "Tailwind", {"One member's SPD up.", " ", " ", " "}},
      {74, 70, "Skylark", {"Lark's finest thrust", "at one foe.", "Element: wind", " "}},
      NONE(-1)}},
    {"Corvin", "Corvin", 104, 13, 16, {6, 6, 11, 11, 7, 4},
     {150, 150, 6000, 180, 200, 120, 100, 180, 180, 550, 550, 300, 500, 550, 550},
     {{76, 25, "Shear", {"Wind hits and lowers DEF.", "Element: wind", " ", " "}},
      {77, 48, "Tempest", {"Wind hits every foe and", "lowers their DEF.", "Element: wind", " "}},
      {78, 40, "Clear Sky", {"Raises ATK and MAG.", " ", " ", " "}},
      {79, 60, "Eye of Storm", {"A storm over every foe.", "Element: wind", " ", " "}},
      NONE(-1)}},
    {"Nyx", "Nyx", 120, 28, 10, {14, 3, 3, 2, 8, 1},
     {100, 200, 5000, 110, 120, 200, 120, 200, 200, 600, 600, 600, 600, 400, 300},
     {{81, 32, "Reap", {"Strikes one foe.", "May kill at once.", " ", " "}},
      {82, 48, "Wide Reap", {"Strikes every foe.", "May kill at once.", " ", " "}},
      {83, 60, "Last Rites", {"Poisons, paralyses and", "weakens; may kill at once.", " ", " "}},
      {84, 54, "Grave Call", {"The dead pull at the foes.", "May kill at once.", " ", " "}},
      NONE(-1)}},
    {"Tamsin", "Tamsin", 128, 9, 11, {14, 6, 14, 6, 9, 6},
     {140, 120, 5600, 110, 180, 110, 132, 200, 200, 700, 300, 600, 300, 450, 450},
     {{86, 30, "Numbing Cut", {"Strikes one foe and", "may paralyse it.", " ", " "}},
      {87, 65, "Mind Split", {"Strikes every foe and", "lowers their MND.", " ", " "}},
      {88, 50, "Spellblade", {"Steel and spell at one foe.", " ", " ", " "}},
      {89, 55, "Armour Break", {"Strikes every foe and", "lowers their DEF.", " ", " "}},
      NONE(-1)}},
    {"Aud", "Aud", 102, 10, 21, {4, 5, 12, 8, 7, 6},
     {200, 100, 6200, 300, 240, 100, 128, 160, 300, 400, 400, 400, 400, 400, 400},
     {{91, 46, "Judgement", {"Spirit light hits every foe", "and lowers their EVA.", "Element: spirit", " "}},
      {92, 66, "Rebuke", {"Sweeps the foes;", "the first is hit hardest.", " ", " "}},
      {93, 48, "Absolve", {"Heals one member, cures", "ailments, lifts lowered stats.", " ", " "}},
      {94, 68, "Sanctuary", {"Aud's strongest prayer.", " ", " ", " "}},
      NONE(0)}},
    {"Hollis", "Hollis", 98, 11, 15, {10, 5, 4, 7, 8, 2},
     {160, 110, 6200, 120, 240, 200, 112, 140, 20, 650, 300, 420, 300, 450, 450},
     {{96, 48, "Frost Crash", {"Strikes every foe.", "Element: cold", " ", " "}},
      {97, 50, "Stone Crash", {"Strikes every foe.", "Element: nature", " ", " "}},
      {98, 64, "Bulwark", {"Hollis's own DEF, MND,", "SPD and EVA up.", " ", " "}},
      {99, 88, "One Blow", {"A huge blow at one foe.", "Leaves Hollis's gauge empty.", " ", " "}},
      NONE(0)}},
    {"Caspian", "Caspian", 116, 14, 18, {10, 8, 13, 10, 10, 3},
     {136, 120, 4000, 120, 144, 90, 120, 130, 144, 420, 420, 420, 420, 700, 280},
     {{201, 60, "Royal Comets", {"Spirit comets strike", "every foe.", "Element: spirit", " "}},
      {202, 60, "Crown of Stars", {"Rings of starlight burst", "over every foe.", "Element: mystic", " "}},
      {203, 48, "Court Blades", {"Blades sweep the foes;", "the first is hit hardest.", " ", " "}},
      {204, 112, "Royal Guard", {"The front row's DEF and MND", "up; the reserve's a little.", " ", " "}},
      {205, 112, "Royal Command", {"The front row's ATK and MAG", "up; the reserve's a little.", " ", " "}}}},
    {"Wren", "Wren", 108, 12, 16, {4, 6, 10, 4, 9, 1},
     {128, 128, 5000, 200, 180, 120, 100, 120, 120, 400, 400, 550, 550, 300, 800},
     {{206, 56, "Bitter Stars", {"Hits every foe and", "lowers their MND.", "Element: mystic", " "}},
      {207, 56, "Starflask", {"A flask of starlight bursts", "over every foe.", "Element: mystic", " "}},
      {208, 48, "Firebrew", {"Burns one foe and lowers", "all of its stats.", "Element: heat", " "}},
      {209, 48, "Toxic Cloud", {"Hits every foe and", "poisons them.", "Element: nature", " "}},
      {210, 72, "Elixir", {"All of Wren's own stats up.", " ", " ", " "}}}},
    {"Halvard", "Halvard", 136, 15, 19, {9, 9, 13, 10, 8, 2},
     {160, 120, 6600, 200, 120, 120, 120, 160, 300, 420, 420, 420, 420, 480, 380},
     {{211, 40, "Old Force", {"Raw force at one foe.", " ", " ", " "}},
      {212, 60, "Winter Breath", {"Hits every foe and", "lowers their ATK.", "Element: cold", " "}},
      {213, 60, "Long Night", {"Hits every foe and", "lowers their MAG.", "Element: mystic", " "}},
      {214, 88, "Share Years", {"Restores HP to one", "front member.", " ", " "}},
      {215, 138, "Aurora", {"Spirit light on every foe.", "Leaves his gauge empty.", "Element: spirit", " "}}}},
    {"Juno", "Juno", 110, 11, 14, {10, 12, 6, 12, 6, 0},
     {100, 140, 5500, 114, 88, 160, 98, 180, 300, 450, 480, 800, 280, 400, 360},
     {{216, 48, "Coral Fist", {"A heavy blow at one foe.", "Element: nature", " ", " "}},
      {217, 64, "Reef Quake", {"Strikes every foe.", "Element: nature", " ", " "}},
      {218, 76, "Star Knuckle", {"A mystic blow at one foe.", "Element: mystic", " ", " "}},
      {219, 128, "Stone Stance", {"Juno's DEF and MND up a lot;", "her SPD and EVA go down.", " ", " "}},
      NONE(0)}},
    {"Sabine", "Sabine", 112, 14, 14, {4, 7, 12, 7, 9, 4},
     {144, 144, 5500, 240, 156, 112, 156, 132, 132, 280, 880, 740, 400, 400, 400},
     {{221, 60, "Fireball", {"Burns one foe.", "Element: heat", " ", " "}},
      {222, 60, "Storm Front", {"Hits every foe and lowers", "their ATK and MAG.", "Element: wind", " "}},
      {223, 60, "Thunderclap", {"Strikes the foes;", "the first is hit hardest.", " ", " "}},
      {224, 118, "Firestorm", {"Fire falls on every foe.", "Element: heat", " ", " "}},
      NONE(0)}},
    {"Ragna", "Ragna", 128, 16, 16, {22, 5, 14, 1, 11, 0},
     {90, 220, 7000, 100, 220, 100, 200, 120, 140, 200, 1280, 900, 900, 900, 900},
     {{226, 66, "Blood Axe", {"Hits one foe and drinks", "some of the damage.", " ", " "}},
      {227, 100, "War Cry", {"Strikes every foe.", "Element: mystic", " ", " "}},
      {228, 166, "Inferno Rage", {"Ragna's fury burns", "every foe.", "Element: heat", " "}},
      NONE(60), NONE(0)}},
    {"Osric", "Osric", 106, 10, 17, {11, 5, 9, 10, 11, 5},
     {200, 100, 6200, 110, 240, 100, 128, 160, 300, 400, 400, 400, 400, 400, 400},
     {{231, 10, "Cold Hand", {"A light touch on one foe.", "Osric acts again sooner.", " ", " "}},
      {232, 60, "Drowned Choir", {"Souls wail at one foe;", "poisons and weakens it.", "Element: spirit", " "}},
      {233, 72, "Soul Tide", {"The drowned strike", "every foe.", " ", " "}},
      {234, 84, "Pyre Ghosts", {"Burning ghosts strike", "every foe.", "Element: heat", " "}},
      NONE(0)}},
    {"Lioren", "Lioren", 118, 7, 20, {4, 6, 14, 11, 7, 1},
     {200, 100, 6200, 300, 240, 100, 128, 160, 300, 400, 400, 400, 400, 400, 400},
     {{236, 64, "Court Glamour", {"Magic strikes every foe.", " ", " ", " "}},
      {237, 132, "Enchant", {"An enchantment on", "one member.", " ", " "}},
      {238, 64, "Gilded Flame", {"Fire on every foe.", "Element: heat", " ", " "}},
      {239, 64, "Rose Thorns", {"Thorns strike every foe.", "Element: nature", " ", " "}},
      {240, 158, "Masterpiece", {"Spirit light on every foe.", "Leaves the gauge empty.", "Element: spirit", " "}}}},
    {"Moss", "Moss", 130, 16, 10, {16, 6, 6, 10, 9, 1},
     {140, 168, 6200, 100, 168, 300, 128, 150, 300, 800, 400, 400, 400, 400, 800},
     {{241, 36, "Thorn Shot", {"Shoots one foe.", "Element: nature", " ", " "}},
      {242, 60, "Squall", {"Wind and steel hit", "every foe.", "Element: wind", " "}},
      {243, 48, "Field Dressing", {"Tends one member.", " ", " ", " "}},
      {244, 80, "Hide", {"Moss prepares himself.", " ", " ", " "}},
      {245, 88, "Piercing Gale", {"One deadly shot.", "Leaves the gauge empty.", "Element: wind", " "}}}},
    {"Seraphine", "Seraphine", 136, 14, 17, {4, 5, 12, 13, 6, 4},
     {200, 100, 6200, 300, 240, 100, 128, 160, 300, 400, 400, 400, 400, 400, 400},
     {{246, 64, "Soul Needle", {"Pierces one foe.", "May kill at once.", "Element: spirit", " "}},
      {247, 64, "Pale Wave", {"Sweeps the foes;", "the first is hit hardest.", "Element: spirit", " "}},
      {248, 96, "Death Knell", {"Rings over every foe.", "May kill at once.", "Element: spirit", " "}},
      {249, 188, "Requiem", {"Her great spell on", "every foe.", "Element: spirit", " "}},
      NONE(0)}},
    {"Quill", "Quill", 140, 14, 21, {6, 9, 13, 12, 7, 1},
     {200, 100, 6200, 300, 240, 100, 128, 250, 300, 400, 400, 400, 400, 400, 400},
     {{251, 64, "Spark Coil", {"Sparks hit every foe.", "Element: spirit", " ", " "}},
      {252, 64, "Fan Blast", {"Sweeps the foes;", "the first is hit hardest.", "Element: wind", " "}},
      {253, 100, "Gear Shot", {"A heavy bolt at one foe.", " ", " ", " "}},
      {254, 244, "Overclock", {"Winds up the whole party.", "Leaves the gauge empty.", " ", " "}},
      {255, 88, "Spring Step", {"Speeds up the party.", " ", " ", " "}}}},
    {"Valka", "Valka", 144, 16, 16, {16, 10, 12, 10, 11, 3},
     {100, 100, 9000, 100, 100, 100, 100, 100, 300, 400, 400, 400, 400, 400, 400},
     {{256, 52, "Guard Lunge", {"A lunge at one foe.", " ", " ", " "}},
      {257, 188, "Oath", {"Her oath covers", "the whole party.", " ", " "}},
      {258, 88, "Thorn Charge", {"Charges every foe.", "Element: nature", " ", " "}},
      {259, 88, "Star Halberd", {"Sweeps the foes;", "the first is hit hardest.", "Element: mystic", " "}},
      {260, 132, "Court's Fury", {"Steel and spell on", "every foe.", " ", " "}}}},
    {"Pip", "Pip", 98, 13, 11, {4, 6, 5, 7, 9, 1},
     {132, 132, 8000, 188, 150, 188, 150, 200, 300, 400, 400, 400, 400, 400, 400},
     {{261, 60, "Slow Poke", {"Plays with every foe's gauge.", " ", " ", " "}},
      {262, 124, "Wind Up", {"Plays with the party's gauges.", " ", " ", " "}},
      {263, 88, "Prank", {"A trick on every foe.", " ", " ", " "}},
      NONE(-1), NONE(-1)}},
    {"Thorne", "Thorne", 103, 11, 16, {7, 5, 11, 8, 8, 1},
     {140, 120, 7200, 160, 180, 120, 120, 200, 300, 400, 400, 400, 400, 400, 400},
     {{266, 48, "Penance", {"Spirit steel at one foe.", "Element: spirit", " ", " "}},
      {267, 144, "Atonement", {"Spirit light on every foe.", "Element: spirit", " ", " "}},
      {268, 92, "Dark Duel", {"Steel and stars strike", "every foe.", "Element: mystic", " "}},
      {269, 144, "Black Gale", {"Sweeps the foes;", "the first is hit hardest.", "Element: wind", " "}},
      {270, 88, "Resolve", {"Thorne steels himself.", " ", " ", " "}}}},
    {"Ashe", "Ashe", 130, 12, 15, {8, 8, 14, 8, 10, 1},
     {150, 150, 7500, 180, 160, 100, 120, 200, 300, 300, 400, 400, 400, 400, 400},
     {{271, 168, "Deep Star", {"Pure starlight, no defence", "can stop it.", "Element: mystic", " "}},
      {272, 80, "Ember Rain", {"Fire on every foe.", "Element: heat", " ", " "}},
      {273, 112, "Magma Heart", {"Fire on every foe;", "weakens them.", "Element: heat", " "}},
      NONE(-1), NONE(-1)}},
    {"Sorrel", "Sorrel", 134, 13, 16, {8, 9, 13, 9, 8, 2},
     {140, 140, 8000, 140, 140, 100, 112, 240, 300, 550, 300, 300, 300, 700, 300},
     {{276, 48, "Ghost Edge", {"A spirit cut at one foe.", "Element: spirit", " ", " "}},
      {277, 96, "Rift", {"Strikes every foe.", " ", " ", " "}},
      {278, 88, "Frost Fang", {"Ice bites one foe.", "Element: cold", " ", " "}},
      {279, 148, "Black Squall", {"Wind on every foe.", "Element: wind", " ", " "}},
      NONE(-1)}},
    {"Briar", "Briar", 134, 14, 14, {11, 10, 14, 7, 8, 2},
     {140, 140, 8000, 140, 140, 100, 112, 240, 300, 550, 300, 300, 300, 700, 300},
     {{281, 32, "Thornling", {"Vines lash one foe.", "Briar acts again sooner.", "Element: nature", " "}},
      {282, 144, "Deep Garden", {"Roots drain every foe.", "Element: nature", " ", " "}},
      {283, 96, "Bloom", {"Flowers burst over", "every foe.", "Element: nature", " "}},
      {284, 160, "Dreaming", {"Spends all SP on every foe.", "Needs 160 SP to cast.", "Element: mystic", " "}},
      NONE(-1)}},
    {"Yara", "Yara", 85, 12, 14, {10, 6, 4, 6, 10, 2},
     {168, 140, 6000, 110, 120, 160, 112, 240, 300, 550, 500, 300, 300, 600, 500},
     {{286, 24, "Sting", {"A quick blow at one foe.", " ", " ", " "}},
      {287, 80, "Nettle Storm", {"Venom strikes every foe.", "Element: nature", " ", " "}},
      {288, 80, "Hermit's Rage", {"Strikes every foe.", " ", " ", " "}},
      {289, 40, "Old Remedy", {"Tends one member.", " ", " ", " "}},
      NONE(-1)}},
    {"Dex", "Dex", 106, 15, 19, {11, 8, 7, 7, 9, 2},
     {120, 120, 6800, 110, 120, 200, 132, 200, 300, 550, 550, 550, 550, 550, 550},
     {{291, 52, "Cleave", {"Strikes every foe.", " ", " ", " "}},
      {292, 52, "Sunder", {"Strikes every foe,", "past their magic guard.", " ", " "}},
      {293, 80, "War Drum", {"Rallies the party.", " ", " ", " "}},
      {294, 80, "Shield Wall", {"Guards the party.", " ", " ", " "}},
      {295, 80, "Second Wind", {"Refreshes the party.", " ", " ", " "}}}},
    {"Morrow", "Morrow", 130, 15, 15, {14, 5, 14, 10, 7, 2},
     {140, 180, 8000, 110, 160, 110, 128, 240, 300, 550, 500, 500, 500, 600, 400},
     {{296, 120, "Doom Strike", {"A terrible blow", "at one foe.", " ", " "}},
      {297, 100, "Old Light", {"Spirit light on every foe.", "Element: spirit", " ", " "}},
      {298, 240, "End of Ages", {"His oldest spell on", "every foe.", " ", " "}},
      NONE(-1), NONE(-1)}},
};

// clang-format on
#undef NONE
#undef NONE_DASH

}  // namespace

// Returns the file name word for a roster number and never null, so both path functions can append
// the result to a std::string without a test. The caller must not free it, as it points to a
// literal.
const char* PortraitWord(int k) {
    // Valid numbers run from 0 to kRosterSize - 1, so with forty rows both -1 and 40 give "Empty".
    // The check has to come before the table is indexed, and the path functions below rely on it,
    // having no range check of their own.
    if (k < 0 || k >= kRosterSize) return "Empty";
    return kRoster[k].word;
}

// Gives the ending shared by override and default file names, so both sets follow the same naming.
// It brings its own underscore and extension; callers add neither.
static const char* PortraitSuffix(PortraitKind kind) {
    switch (kind) {
        case kPortraitLargeFace:
            return "_LFace.png";
        case kPortraitSmallFace:
            return "_SFace.png";
        // Covers kPortraitStand and also any value without a case of its own, so there is a result
        // on every path. A new kind of portrait needs its own case, or it will quietly use the
        // standing picture's file name.
        default:
            return "_Stand.png";
    }
}

// Builds the path of a replacement picture, for example "CharaGraph/Arden_LFace.png" for roster
// number 0 and the large face. It uses the plain word for every character, without the folder
// split or the extra letter that the default path has. It only makes the string; LoadPortrait
// tests whether the file is there.
std::string PortraitOverridePath(int k, PortraitKind kind) {
    // The first piece must be a std::string, because the rest are plain char pointers and two of
    // those cannot be joined with +.
    return std::string("CharaGraph/") + PortraitWord(k) + PortraitSuffix(kind);
}

// Builds the path used when there is no override, for example "img/Chara_Tess_SFace.png" for
// number 3 and the small face. The special numbers in it are positions in kRoster, so they must be
// changed together with the order of the table.
std::string PortraitDefaultPath(int k, PortraitKind kind) {
    // Number 34 is Ashe, so Ashe and everyone after her come from img2 and Thorne, at 33, is the
    // last from img. The range is not checked here: -1 leads to "img/Chara_Empty" and 40 to
    // "img2/Chara_Empty", each followed by the suffix.
    std::string folder = k >= 34 ? "img2/Chara_" : "img/Chara_";
    std::string word = PortraitWord(k);
    // These are Valka and Thorne, whose default files have a B after the word. Valka's standing
    // picture is "img/Chara_ValkaB_Stand.png", while her override is still
    // "CharaGraph/Valka_Stand.png". The letter must be added before the suffix is joined on.
    if (k == 31 || k == 33) word += "B";
    return folder + word + PortraitSuffix(kind);
}

// Picks between the two paths and returns the image handle from the loader. The choice is made for
// each picture separately, so a character can have an override for one kind and defaults for the
// other two.
int LoadPortrait(int k, PortraitKind kind) {
    // Only a plain file overrides; archives are not consulted for the test. The file is read now and
    // decoded when first drawn: most of the forty are not met for hours.
    std::string overridePath = PortraitOverridePath(k, kind);
    if (safefile::IsRegularFile(overridePath)) return LoadImageGraphOnUse(overridePath.c_str());
    // Reached only when no override file was found. The default path is not tested first; whatever
    // the loader returns goes straight back to the caller. The temporary string lives until the
    // call has returned, so passing its c_str() is valid here.
    return LoadImageGraphOnUse(PortraitDefaultPath(k, kind).c_str());
}

// Finds the name of a skill by walking every slot of every row, at most 40 * 5 = 200 comparisons.
// For 36 it stops at Sigrun's first slot and returns "Ice Shard". The pointer refers to the
// constant table, so it stays valid and must not be freed.
const char* RosterSkillName(int skillId) {
    // Empty slots hold the id -1, so without this test a search for -1 would match the first of
    // them, Gorrick's third slot, and return "-" as if it were a skill.
    if (skillId < 0) return nullptr;
    // The rows are taken by reference, which avoids copying a whole row, with its slots and texts,
    // on each step.
    for (const RosterRow& row : kRoster) {
        for (const SkillSlot& slot : row.slot) {
            if (slot.id == skillId) return slot.name;
        }
    }
    // Unused ids end here, such as 0, 15 or 100, so callers must be ready for null as well as a
    // name.
    return nullptr;
}

// Turns this object into a fresh copy of roster character k. Progress is cleared first, then the
// row's values are copied, then the pictures are loaded. It can be called on an object that
// already held another character, because each field it handles is overwritten; members not
// assigned here keep their old values. The number k itself is not stored by this function.
void CChara::Setup(int k) {
    // A bad number returns before anything is written, so the object keeps its former contents,
    // and the caller gets no sign that nothing happened. The test must stay ahead of the table
    // access on the next line.
    if (k < 0 || k >= kRosterSize) return;
    const RosterRow& row = kRoster[k];
    // From here to recovery, everything gained in play goes back to zero. None of it comes from
    // the table, so all characters start equal in these fields and differ only in what is copied
    // below.
    battles = 0;
    exp = 0;
    level = 0;
    // The loop bounds 6, 3 and 5 in this block are written as plain numbers and must match the
    // array sizes in CChara. If one of those arrays grows, its new elements would keep old values
    // until the bound here is raised as well.
    for (int i = 0; i < 6; ++i) statRate[i] = 0;
    hpRate = 0;
    spRate = 0;
    for (int i = 0; i < 6; ++i) elementResist[i] = 0;
    // The levels are cleared over the same count as the cost rates copied further down, so each
    // skill line starts at level 0 with its rate from the row.
    for (int i = 0; i < kSkillLineCount; ++i) skillLevel[i] = 0;
    for (int i = 0; i < 3; ++i) equipment[i] = 0;
    for (int i = 0; i < 5; ++i) ailmentResist[i] = 0;
    recovery = 0;

    name = row.name;
    expRate = row.expRate;
    // Slot positions are kept, so spell j of the character is slot j of the row. Empty slots are
    // copied like filled ones, which wipes what an earlier setup left: going from Arden to Gorrick
    // turns the last three spells into id -1, name "-" and blank text.
    for (int j = 0; j < 5; ++j) {
        // The id carries the -1 mark over to the character, so code that uses the spells can tell
        // an empty slot by it and should not go by the name or cost.
        spellId[j] = row.slot[j].id;
        spellName[j] = row.slot[j].name;
        spellSpCost[j] = row.slot[j].spCost;
        for (int line = 0; line < 4; ++line) spellText[j][line] = row.slot[j].text[line];
    }
    hpGrowth = row.hpGrowth;
    spGrowth = row.spGrowth;
    for (int i = 0; i < 6; ++i) statGrowth[i] = row.statGrowth[i];
    // Reads the row up to kSkillLineCount, and the row has 15 entries, so a larger count would run
    // past the end of its array.
    for (int i = 0; i < kSkillLineCount; ++i) skillCostRate[i] = row.skillCostRate[i];

    // Each call makes three separate loads, one for each kind, and every one looks for its own
    // override. The range check at the top guarantees that k names a real row here, so the "Empty"
    // file names cannot come from this function.
    faceLarge = LoadPortrait(k, kPortraitLargeFace);
    faceSmall = LoadPortrait(k, kPortraitSmallFace);
    standImage = LoadPortrait(k, kPortraitStand);
}
