// The item catalogue: 150 accessories salvaged from the Well. Each row names only the bonus columns
// its item uses; the rest stay 0.
#include "party/equip.h"

#include <array>
#include <string>
#include <vector>

namespace {

// One catalogue row, written with designated initializers. These must follow the declaration order
// below, so moving a field here means reordering it in the rows that use it. A column left out of
// a row is 0, which the bonus summary treats as nothing to show and the catalogue stores as no
// bonus.
struct ItemRow {
    const char* name = nullptr;
    // Both entries default to null, so a row has to give two strings. An item with a single line
    // of description passes " " as the second, the same filler BuildBonusLines uses for an empty
    // summary line.
    const char* text[2] = {};  // the first two description lines; the bonus summary fills the other two
    // hpRate and spRate are shown as percentages, while maxTp is shown as plain points: 10 in the
    // first reads "HP +10%" and 2 in the last reads "TP +2".
    int32_t hpRate = 0, spRate = 0, maxTp = 0;
    // These six are shown as percentages. Stats() gathers them into an array, and from there on a
    // column is known only by its position.
    int32_t atk = 0, def = 0, mag = 0, mnd = 0, spd = 0, eva = 0;
    // Resistances, shown as bare numbers without a percent sign. The rows go up to 300 here, so
    // 100 is not a ceiling.
    int32_t heat = 0, cold = 0, wind = 0, nature = 0, mystic = 0, spirit = 0;
    // Shown as bare numbers too. The column called lowering appears to the player as "Weaken".
    int32_t poison = 0, paralysis = 0, silence = 0, death = 0, lowering = 0;
    int32_t recovery = 0;
    int32_t price = 0;
};

// clang-format off
constexpr ItemRow kItems[kItemCount] = {
    {.name = "Shell Charm", .text = {"A cockle shell on a cord.", "Divers wear one for luck."},
     .hpRate = 10, .price = 35},
    {.name = "Coral Charm", .text = {"Red coral, warm to the touch.", " "}, .hpRate = 20, .price = 250},
    {.name = "Pearl Charm", .text = {"A pearl from the Coral Halls.", " "}, .hpRate = 30, .price = 1800},
    {.name = "Heart of the Reef", .text = {"It beats, slowly.", " "}, .hpRate = 40, .price = 5800},
    {.name = "Tide Bead", .text = {"A blue glass bead.", " "}, .spRate = 10, .price = 120},
    {.name = "Moon Bead", .text = {"It glows at low tide.", " "}, .spRate = 20, .price = 400},
    {.name = "Star Bead", .text = {"A bead with a star inside.", " "}, .spRate = 30, .price = 1800},
    {.name = "Court Bead", .text = {"A bead of the Sunken Court.", " "}, .spRate = 40, .price = 6000},
    {.name = "Guide Rope", .text = {"A knotted rope to the surface.", " "}, .maxTp = 2, .price = 2000},
    {.name = "Silver Line", .text = {"A thin line that never snaps.", " "}, .maxTp = 4, .price = 5000},
    {.name = "Lantern Line", .text = {"A line with a lamp on it.", " "}, .maxTp = 6, .price = 10000},
    {.name = "Sun Tether", .text = {"Tied to the light above.", " "}, .maxTp = 8, .price = 20000},
    {.name = "Iron Ring", .text = {"A plain diver's ring.", " "}, .atk = 10, .price = 60},
    {.name = "Steel Ring", .text = {"Heavy and sure.", " "}, .atk = 20, .price = 500},
    {.name = "Knight's Ring", .text = {"Worn by the old Gate watch.", " "}, .atk = 30, .price = 2200},
    {.name = "Champion Ring", .text = {"A ring of a Court champion.", " "}, .atk = 40, .price = 6500},
    {.name = "Leather Guard", .text = {"A cuff of tough eel skin.", " "}, .def = 10, .price = 75},
    {.name = "Scale Guard", .text = {"Fish scales sewn in rows.", " "}, .def = 20, .price = 300},
    {.name = "Shell Guard", .text = {"Hard as stone.", " "}, .def = 30, .price = 2000},
    {.name = "Turtle Guard", .text = {"From an ancient sea turtle.", " "}, .def = 40, .price = 4800},
    {.name = "Chalk Pendant", .text = {"Scratched with small runes.", " "}, .mag = 10, .price = 100},
    {.name = "Rune Pendant", .text = {"The runes shift when read.", " "}, .mag = 20, .price = 600},
    {.name = "Sage Pendant", .text = {"A scholar's keepsake.", " "}, .mag = 30, .price = 3200},
    {.name = "Archmage Pendant", .text = {"It hums with old spells.", " "}, .mag = 40, .price = 7000},
    {.name = "Prayer Cord", .text = {"A cord of a hundred knots.", " "}, .mnd = 10, .price = 40},
    {.name = "Shrine Cord", .text = {"Blessed by Elder Maud.", " "}, .mnd = 20, .price = 270},
    {.name = "Saint's Cord", .text = {"Calm settles on the wearer.", " "}, .mnd = 30, .price = 2440},
    {.name = "Oracle Cord", .text = {"It knows what you fear.", " "}, .mnd = 40, .price = 6000},
    {.name = "Fin Anklet", .text = {"A fish fin on a chain.", " "}, .spd = 10, .price = 250},
    {.name = "Current Anklet", .text = {"It pulls you forward.", " "}, .spd = 20, .price = 600},
    {.name = "Swift Anklet", .text = {"Light as foam.", " "}, .spd = 30, .price = 3000},
    {.name = "Riptide Anklet", .text = {"Nothing can keep up.", " "}, .spd = 40, .price = 12000},
    {.name = "Mist Veil", .text = {"A scrap of grey silk.", " "}, .eva = 10, .price = 96},
    {.name = "Fog Veil", .text = {"Blows hit only the fog.", " "}, .eva = 20, .price = 440},
    {.name = "Shadow Veil", .text = {"Woven in the dark.", " "}, .eva = 30, .price = 3500},
    {.name = "Phantom Veil", .text = {"The wearer is barely there.", " "}, .eva = 40, .price = 8000},
    {.name = "Kelp Bracelet", .text = {"Dried kelp, still green.", " "}, .mnd = 8, .nature = 36, .price = 60},
    {.name = "Brass Knuckle", .text = {"A delver's old friend.", " "}, .atk = 10, .def = 6, .price = 150},
    {.name = "Gift of the Seven", .text = {"Left where seven paths meet.", "A little of every strength."},
     .hpRate = 10, .spRate = 10, .atk = 10, .def = 10, .mag = 10, .mnd = 10, .spd = 10, .eva = 10,
     .recovery = 2, .price = 600},
    {.name = "Dancer's Ribbon", .text = {"It never stops moving.", " "},
     .spd = 10, .eva = 10, .paralysis = 6, .price = 900},
    {.name = "Twin Stones", .text = {"One warm, one cold.", " "}, .heat = 80, .cold = 80, .price = 80000},
    {.name = "Ember Stone", .text = {"Holds back fire.", " "}, .heat = 128, .price = 12000},
    {.name = "Gale Stone", .text = {"Holds back the wind.", " "}, .wind = 128, .price = 12000},
    {.name = "Frost Stone", .text = {"Holds back the cold.", " "}, .cold = 128, .price = 12000},
    {.name = "Root Stone", .text = {"Holds back nature's anger", "and slowly mends wounds."},
     .nature = 100, .recovery = 8, .price = 15000},
    {.name = "Dusk Stone", .text = {"Holds back starlight.", " "}, .mystic = 128, .price = 12000},
    {.name = "Soul Stone", .text = {"Holds back the spirits.", " "}, .spirit = 128, .price = 12000},
    {.name = "Antidote Charm", .text = {"Smells of bitter herbs.", " "}, .poison = 20, .price = 1500},
    {.name = "Nerve Charm", .text = {"Keeps the limbs moving.", " "}, .paralysis = 20, .price = 1500},
    {.name = "Voice Charm", .text = {"Keeps the voice clear.", " "}, .silence = 20, .price = 1500},
    {.name = "Life Charm", .text = {"Wards off sudden death.", " "}, .death = 20, .price = 4000},
    {.name = "Will Charm", .text = {"Keeps strength from fading.", " "}, .lowering = 20, .price = 3000},
    {.name = "Healing Moss", .text = {"A pouch of soft green moss.", " "}, .recovery = 4, .price = 80},
    {.name = "Salt Amulet", .text = {"Pure salt keeps foul things out.", " "},
     .poison = 6, .paralysis = 6, .silence = 6, .death = 6, .lowering = 6, .price = 200},
    {.name = "Hunter's Band", .text = {"For the first strike.", " "},
     .atk = 12, .spd = 10, .poison = 8, .price = 400},
    {.name = "Scholar's Band", .text = {"Ink-stained and wise.", " "},
     .spRate = 10, .mag = 12, .mnd = 12, .mystic = 32, .silence = 8, .price = 500},
    {.name = "Sentinel Band", .text = {"Stand and hold.", " "},
     .hpRate = 15, .def = 12, .mnd = 10, .paralysis = 8, .price = 700},
    {.name = "Mystic Band", .text = {"A band of dark blue glass.", " "},
     .spRate = 15, .mag = 10, .mnd = 10, .lowering = 8, .price = 800},
    {.name = "Reef Totem", .text = {"Carved from living coral.", " "},
     .heat = 32, .cold = 32, .wind = 32, .nature = 32, .mystic = 32, .spirit = 32, .recovery = 2,
     .price = 1200},
    {.name = "Twilight Totem", .text = {"Half stars, half souls.", " "},
     .mag = 10, .mnd = 10, .mystic = 40, .spirit = 40, .recovery = 3, .price = 1500},
    {.name = "Delver's Token", .text = {"Given to those who return.", " "},
     .hpRate = 20, .spRate = 20, .maxTp = 2, .atk = 10, .def = 10, .death = 8, .recovery = 3, .price = 2500},
    {.name = "Court Medal", .text = {"A medal of the Sunken Court.", "Every skill grows a little."},
     .atk = 30, .def = 30, .mag = 30, .mnd = 30, .spd = 30, .eva = 30, .price = 24000},
    {.name = "Duelist's Crest", .text = {"Strike first, never be hit.", " "},
     .atk = 50, .spd = 20, .eva = 20, .paralysis = 16, .price = 26000},
    {.name = "Sorcerer's Crest", .text = {"Fire in a calm mind.", " "},
     .spRate = 20, .mag = 50, .mnd = 20, .silence = 16, .price = 28000},
    {.name = "Warden's Crest", .text = {"For those who guard others.", " "},
     .hpRate = 20, .def = 50, .mnd = 50, .heat = 40, .cold = 40, .wind = 40, .nature = 40, .mystic = 40,
     .spirit = 40, .price = 30000},
    {.name = "Vital Crest", .text = {"Wounds close as you walk.", " "},
     .hpRate = 40, .def = 20, .nature = 48, .poison = 16, .recovery = 6, .price = 34000},
    {.name = "Spirit Crest", .text = {"Thoughts clear as you walk.", " "},
     .spRate = 40, .mag = 20, .mnd = 20, .lowering = 16, .recovery = 6, .price = 36000},
    {.name = "Anchor Crest", .text = {"Holds you to the world.", " "},
     .maxTp = 4, .def = 20, .death = 16, .recovery = 4, .price = 40000},
    {.name = "Prism Crest", .text = {"Every colour, every guard.", " "},
     .heat = 48, .cold = 48, .wind = 48, .nature = 48, .mystic = 48, .spirit = 48, .poison = 12,
     .paralysis = 12, .silence = 12, .death = 12, .lowering = 12, .price = 108000},
    {.name = "Salamander Crest", .text = {"Fire cannot hurt it.", " "},
     .atk = 40, .mag = 20, .heat = 100, .price = 110000},
    {.name = "Walrus Crest", .text = {"Cold cannot hurt it.", " "},
     .def = 40, .heat = 48, .cold = 100, .paralysis = 20, .price = 112000},
    {.name = "Gull Crest", .text = {"Wind cannot hurt it.", " "},
     .atk = 20, .mag = 20, .spd = 40, .wind = 100, .nature = 48, .lowering = 20, .price = 114000},
    {.name = "Kelp Crest", .text = {"Thorns cannot hurt it.", " "},
     .mnd = 40, .cold = 48, .nature = 100, .poison = 20, .recovery = 6, .price = 116000},
    {.name = "Owl Crest", .text = {"Stars cannot hurt it.", " "},
     .spRate = 20, .mag = 40, .mnd = 20, .mystic = 100, .spirit = 48, .silence = 20, .price = 118000},
    {.name = "Lamp Crest", .text = {"Ghosts cannot hurt it.", " "},
     .hpRate = 40, .mnd = 40, .mystic = 48, .spirit = 100, .death = 20, .price = 120000},
    {.name = "Shark Tooth", .text = {"It still wants to bite.", " "},
     .atk = 80, .spd = 30, .poison = 20, .price = 140000},
    {.name = "Squid Ink Vial", .text = {"Write spells in the dark.", " "},
     .spRate = 30, .mag = 80, .mnd = 30, .mystic = 64, .silence = 20, .price = 150000},
    {.name = "Whale Bone", .text = {"Heavy, strong, enduring.", " "},
     .hpRate = 30, .atk = 40, .def = 80, .cold = 64, .recovery = 5, .price = 160000},
    {.name = "Monk's Beads", .text = {"Worn smooth by prayer.", " "},
     .atk = 30, .mnd = 80, .spirit = 64, .poison = 24, .recovery = 8, .price = 170000},
    {.name = "Flying Fish Fin", .text = {"Leaps out of danger.", " "},
     .atk = 30, .spd = 60, .eva = 40, .wind = 64, .paralysis = 24, .price = 180000},
    {.name = "Surface Compass", .text = {"Always points up.", " "},
     .hpRate = 30, .maxTp = 6, .atk = 30, .death = 20, .recovery = 6, .price = 200000},
    {.name = "Purity Seal", .text = {"Nothing foul may touch you.", " "},
     .poison = 24, .paralysis = 24, .silence = 24, .death = 24, .lowering = 24, .price = 400000},
    {.name = "Bloodied Gauntlet", .text = {"It once broke a gate.", " "},
     .atk = 100, .def = 60, .spd = 30, .heat = 64, .lowering = 20, .price = 410000},
    {.name = "Astrolabe", .text = {"Maps the stars of the deep.", " "},
     .spRate = 30, .mag = 100, .mnd = 60, .mystic = 64, .silence = 24, .price = 420000},
    {.name = "Steam Pearl", .text = {"Fire and ice, at peace.", " "},
     .atk = 50, .def = 50, .heat = 120, .cold = 120, .price = 430000},
    {.name = "Storm Seed", .text = {"Wind and root, at peace.", " "},
     .mnd = 50, .wind = 120, .nature = 120, .recovery = 8, .price = 440000},
    {.name = "Eclipse Pearl", .text = {"Stars and souls, at peace.", " "},
     .spRate = 30, .def = 50, .mag = 50, .mystic = 120, .spirit = 120, .price = 450000},
    {.name = "Lifeblood Vial", .text = {"Red and bright as morning.", " "},
     .hpRate = 60, .spRate = 60, .maxTp = 4, .mnd = 30, .poison = 16, .paralysis = 16, .silence = 16,
     .death = 16, .lowering = 16, .recovery = 10, .price = 455000},
    {.name = "Current Crown", .text = {"Rides the fastest tide.", " "}, .spd = 120, .price = 460000},
    {.name = "Mirage Mask", .text = {"Foes strike a false face.", " "}, .eva = 100, .price = 465000},
    {.name = "Healer's Satchel", .text = {"Herbs for every sting.", " "},
     .mnd = 40, .poison = 30, .paralysis = 30, .silence = 30, .price = 470000},
    {.name = "Gravewarden Seal", .text = {"Death and decay stay away.", " "},
     .def = 40, .mag = 40, .death = 40, .lowering = 40, .price = 472000},
    {.name = "Spring Water Flask", .text = {"It never runs dry.", " "},
     .mnd = 60, .recovery = 15, .price = 475000},
    {.name = "Delver's Regalia", .text = {"Worn by the best of Lowmere.", "A little of everything."},
     .hpRate = 30, .spRate = 30, .atk = 40, .def = 40, .mag = 40, .mnd = 40, .spd = 40, .eva = 40, .heat = 48,
     .cold = 48, .wind = 48, .nature = 48, .mystic = 48, .spirit = 48, .poison = 12, .paralysis = 12,
     .silence = 12, .death = 12, .lowering = 12, .recovery = 6, .price = 480000},
    {.name = "Tyrant's Gauntlet", .text = {"Steel and spell, unmatched.", " "},
     .atk = 150, .mag = 150, .heat = 128, .price = 600000},
    {.name = "Bastion Plate", .text = {"A wall you can wear.", " "},
     .hpRate = 60, .def = 150, .mnd = 150, .heat = 64, .cold = 64, .wind = 64, .nature = 64, .mystic = 64,
     .spirit = 64, .price = 700000},
    {.name = "Leviathan Heart", .text = {"Huge and patient.", " "},
     .hpRate = 100, .maxTp = 10, .atk = 80, .def = 80, .cold = 80, .recovery = 10, .price = 800000},
    {.name = "Fountain Orb", .text = {"Mind and body refilled.", " "},
     .spRate = 100, .mag = 80, .mnd = 80, .nature = 96, .poison = 30, .recovery = 20, .price = 900000},
    {.name = "Wind Walker", .text = {"The wearer is a rumour.", " "},
     .atk = 100, .spd = 150, .eva = 100, .wind = 128, .price = 1000000},
    {.name = "Crown of the Deep", .text = {"The Court's own crown.", "Every strength, doubled."},
     .atk = 100, .def = 100, .mag = 100, .mnd = 100, .spd = 100, .eva = 100, .price = 5000000},
    {.name = "Berserker Ring", .text = {"A ring that wants blood.", " "}, .atk = 88, .price = 25000},
    {.name = "Titan Ring", .text = {"Forged in the palace deep.", " "}, .atk = 124, .price = 80000},
    {.name = "Sovereign Ring", .text = {"The Sovereign's own blade-ring.", " "}, .atk = 168, .price = 200000},
    {.name = "Bulwark Guard", .text = {"Coral grown into armour.", " "}, .def = 88, .price = 32000},
    {.name = "Fortress Guard", .text = {"Palace stone, thin as cloth.", " "}, .def = 124, .price = 88000},
    {.name = "Aegis Guard", .text = {"Nothing has broken it.", " "}, .def = 168, .price = 160000},
    {.name = "Arcane Pendant", .text = {"Old spells sleep inside.", " "}, .mag = 88, .price = 30000},
    {.name = "Eldritch Pendant", .text = {"It whispers formulas.", " "}, .mag = 124, .price = 75000},
    {.name = "Starfall Pendant", .text = {"A falling star, caught.", " "}, .mag = 168, .price = 176000},
    {.name = "Serene Cord", .text = {"The sea is calm inside.", " "}, .mnd = 88, .price = 40000},
    {.name = "Holy Cord", .text = {"Woven by the first priests.", " "}, .mnd = 124, .price = 88000},
    {.name = "Divine Cord", .text = {"It shines in any dark.", " "}, .mnd = 168, .price = 212000},
    {.name = "Eel Anklet", .text = {"Slippery and fast.", " "}, .spd = 88, .price = 40000},
    {.name = "Marlin Anklet", .text = {"The fastest thing in the sea.", " "}, .spd = 124, .price = 100000},
    {.name = "Lightning Anklet", .text = {"Gone before the thunder.", " "}, .spd = 168, .price = 256000},
    {.name = "Giant's Heart", .text = {"Beats like a drum.", " "}, .hpRate = 88, .price = 32000},
    {.name = "Behemoth Heart", .text = {"Beats like a landslide.", " "}, .hpRate = 124, .price = 98000},
    {.name = "Dragon Heart", .text = {"Beats like the sea itself.", " "}, .hpRate = 168, .price = 198000},
    {.name = "Wisdom Bead", .text = {"Full of quiet thoughts.", " "}, .spRate = 88, .price = 36000},
    {.name = "Oracle Bead", .text = {"Full of answers.", " "}, .spRate = 124, .price = 91200},
    {.name = "Infinity Bead", .text = {"Full of everything.", " "}, .spRate = 168, .price = 200000},
    {.name = "Warlord's Sigil", .text = {"For those who lead the charge.", " "},
     .atk = 200, .def = 50, .spd = 50, .heat = 96, .price = 260000},
    {.name = "Magus Sigil", .text = {"For those who end battles.", " "},
     .spRate = 50, .mag = 200, .mnd = 50, .cold = 96, .silence = 36, .price = 280000},
    {.name = "Paladin Sigil", .text = {"For those who never fall.", " "},
     .hpRate = 50, .maxTp = 8, .atk = 100, .def = 200, .heat = 64, .cold = 64, .wind = 64, .nature = 64,
     .mystic = 64, .spirit = 64, .price = 300000},
    {.name = "Abbot's Sigil", .text = {"For those who heal others.", " "},
     .spRate = 60, .mag = 100, .mnd = 200, .spirit = 128, .poison = 30, .paralysis = 30, .silence = 30,
     .death = 30, .lowering = 30, .recovery = 10, .price = 320000},
    {.name = "Wraith Sigil", .text = {"For those never seen.", " "},
     .atk = 120, .spd = 80, .eva = 150, .mystic = 96, .death = 36, .price = 360000},
    {.name = "Magma Core", .text = {"The heart of a deep volcano.", " "},
     .atk = 60, .mag = 60, .spd = 60, .heat = 256, .cold = 64, .price = 400000},
    {.name = "Glacier Core", .text = {"Ice older than the town.", " "},
     .atk = 60, .def = 60, .heat = 64, .cold = 256, .price = 450000},
    {.name = "Cyclone Core", .text = {"A storm in a shell.", " "},
     .atk = 60, .mag = 60, .spd = 60, .wind = 256, .nature = 64, .price = 500000},
    {.name = "World Seed", .text = {"A whole forest, asleep.", " "},
     .def = 60, .mnd = 60, .wind = 64, .nature = 256, .recovery = 12, .price = 550000},
    {.name = "Void Core", .text = {"A piece of the night sky.", " "},
     .def = 60, .mag = 60, .mnd = 60, .mystic = 256, .spirit = 64, .price = 600000},
    {.name = "Halo Core", .text = {"A ring of living light.", " "},
     .hpRate = 60, .mag = 60, .mnd = 60, .mystic = 64, .spirit = 256, .recovery = 12, .price = 656000},
    {.name = "Lucky Thirteen", .text = {"Thirteen knots, thirteen charms.", " "},
     .maxTp = 13, .poison = 13, .paralysis = 13, .silence = 13, .death = 13, .lowering = 13, .recovery = 13,
     .price = 222222},
    {.name = "Lifeline", .text = {"It has pulled many back up.", " "},
     .hpRate = 80, .maxTp = 20, .def = 100, .poison = 30, .paralysis = 30, .silence = 30, .death = 30,
     .lowering = 30, .recovery = 16, .price = 700000},
    {.name = "Conqueror's Mark", .text = {"Taken from the Sovereign's guard.", " "},
     .atk = 250, .def = 100, .spd = 100, .heat = 128, .lowering = 40, .price = 800000},
    {.name = "Archsage's Mark", .text = {"Taken from the Court's library.", " "},
     .spRate = 100, .mag = 250, .mnd = 100, .heat = 128, .cold = 128, .wind = 128, .nature = 128,
     .mystic = 128, .spirit = 128, .price = 850000},
    {.name = "Twin Hearts", .text = {"Two hearts beat as one.", " "},
     .hpRate = 200, .spRate = 200, .maxTp = 12, .atk = 100, .mnd = 100, .recovery = 24, .price = 900000},
    {.name = "Tempest Wings", .text = {"Faster than thought.", " "},
     .atk = 150, .spd = 250, .eva = 200, .wind = 200, .price = 1000000},
    {.name = "Untouchable Seal", .text = {"Nothing foul can reach you.", " "},
     .poison = 50, .paralysis = 50, .silence = 50, .death = 50, .lowering = 50, .price = 1100000},
    {.name = "Golden Tether", .text = {"The surface will not let go.", " "}, .maxTp = 30, .price = 1200000},
    {.name = "Phoenix Feather", .text = {"Wounds close in moments.", " "}, .recovery = 40, .price = 1500000},
    {.name = "Ruin Bringer", .text = {"Power beyond all reason.", " "},
     .atk = 300, .mag = 300, .heat = 200, .price = 1800000},
    {.name = "Everlasting Wall", .text = {"It will stand forever.", " "},
     .def = 300, .mnd = 300, .heat = 160, .cold = 160, .wind = 160, .nature = 160, .mystic = 160,
     .spirit = 160, .recovery = 30, .price = 2000000},
    {.name = "Undying Heart", .text = {"It refuses to stop.", " "},
     .hpRate = 250, .maxTp = 16, .atk = 200, .def = 150, .poison = 40, .paralysis = 40, .silence = 40,
     .death = 40, .lowering = 40, .recovery = 20, .price = 2200000},
    {.name = "Six-Sided Prism", .text = {"Every element bends away.", " "},
     .heat = 256, .cold = 256, .wind = 256, .nature = 256, .mystic = 256, .spirit = 256, .price = 3000000},
    {.name = "Dawn Shard", .text = {"A shard of the first morning.", "Heat, wind and spirit bow to it."},
     .atk = 150, .mag = 150, .mnd = 150, .spd = 150, .heat = 300, .wind = 300, .spirit = 300, .recovery = 20,
     .price = 3200000},
    {.name = "Dusk Shard", .text = {"A shard of the last night.", "Cold, nature and mystic bow to it."},
     .atk = 150, .def = 150, .mag = 150, .mnd = 150, .spd = 150, .eva = 150, .cold = 300, .nature = 300,
     .mystic = 300, .price = 3400000},
    {.name = "Cradle Fang", .text = {"From the first beast of all.", " "},
     .atk = 360, .mag = 350, .spd = 200, .price = 4000000},
    {.name = "Cradle Shell", .text = {"The shell the Court grew in.", "Nothing gets through."},
     .def = 400, .mnd = 400, .price = 10000000},
    {.name = "Thirty Fathoms", .text = {"The whole Well in one stone.", "Everything, at its best."},
     .hpRate = 300, .spRate = 300, .atk = 300, .def = 300, .mag = 300, .mnd = 300, .spd = 300, .eva = 300,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 20,
     .paralysis = 20, .silence = 20, .death = 20, .lowering = 20, .price = 2400000},
};
// clang-format on

// The grouped columns of a row in the catalogue's order: ATK..EVA, heat..spirit, poison..lowering.
std::array<int32_t, 6> Stats(const ItemRow& r) {
    // The position in this array is the statistic's index everywhere below: the constructor copies
    // entry i to statRate[i], and BuildBonusLines pairs it with label i. Swapping two entries here
    // alone would show one statistic's bonus under another's name.
    return {r.atk, r.def, r.mag, r.mnd, r.spd, r.eva};
}
std::array<int32_t, 6> Elements(const ItemRow& r) {
    // Heat is entry 0 here, while the Element enum keeps 0 for kElementNone and starts heat at 1.
    // An Element value therefore needs 1 subtracted before it can index this array or the
    // elementResist rows filled from it.
    return {r.heat, r.cold, r.wind, r.nature, r.mystic, r.spirit};
}
std::array<int32_t, 5> Ailments(const ItemRow& r) {
    // Unlike the elements, these positions equal the Ailment values directly, from kAilmentPoison
    // at 0 to kAilmentStatLowering at 4.
    return {r.poison, r.paralysis, r.silence, r.death, r.lowering};
}

// Characters a summary line may hold: the description box at (164, 392) ends at the screen's edge.
constexpr size_t kSummaryChars = 46;

// "ATK/MAG +50%" for the columns of one kind that share a value, or "All stats +30%" when every column
// of the kind has the same one.
void AddGroup(std::vector<std::string>& parts, const char* const* labels, const int32_t* values, int count,
              const char* allLabel, const char* unit) {
    // A null allLabel switches the shared wording off from the start. This also keeps the null
    // pointer away from the std::string built from it below, which would be undefined behaviour.
    bool same = allLabel != nullptr;
    for (int i = 1; i < count; ++i) same = same && values[i] == values[0];
    // The test for zero matters because a kind the item does not touch also has equal values
    // everywhere. Without it a plain ring would list "All elements +0"; with it, such a kind falls
    // through to the loop, which skips each zero and adds nothing.
    if (same && values[0] != 0) {
        parts.push_back(std::string(allLabel) + " +" + std::to_string(values[0]) + unit);
        return;
    }
    // Marks columns already named in an earlier part, so that a shared value is listed once. Its
    // size limits count to 6, the largest kind in use; a longer kind needs a larger array here.
    bool done[6] = {};
    for (int i = 0; i < count; ++i) {
        // The first unmarked column with a value leads a new part, so parts come out in column
        // order. Duelist's Crest has 50 in ATK and 20 in both SPD and EVA, which gives "ATK +50%"
        // and then "SPD/EVA +20%".
        if (values[i] == 0 || done[i]) continue;
        std::string label = labels[i];
        for (int j = i + 1; j < count; ++j) {
            // No check of done[j] is needed. Had an earlier leader claimed column j, it would have
            // claimed column i as well, since both hold the same value, and the loop would have
            // skipped i.
            if (values[j] != values[i]) continue;
            label += std::string("/") + labels[j];
            done[j] = true;
        }
        // The plus sign is fixed text, so the wording suits bonuses above zero, which is what the
        // rows contain.
        parts.push_back(label + " +" + std::to_string(values[i]) + unit);
    }
}

// Works in two passes: AddGroup first turns each kind of column into short parts, then the parts
// are laid out over the two lines. Both strings must arrive empty, because text is appended to
// them; BonusTable passes freshly constructed ones. The order of the AddGroup calls is the order
// the player reads, and it also decides which bonuses get room on the first line.
void BuildBonusLines(const ItemRow& r, std::string (&lines)[2]) {
    static const char* const kRate[2] = {"HP", "SP"};
    static const char* const kTp[1] = {"TP"};
    // Label i belongs to entry i of Stats(); the element and ailment labels below pair up with
    // Elements() and Ailments() in the same way. A new column has to be added to both sides at the
    // same position.
    static const char* const kStat[6] = {"ATK", "DEF", "MAG", "MND", "SPD", "EVA"};
    static const char* const kElement[6] = {"Heat", "Cold", "Wind", "Nature", "Mystic", "Spirit"};
    static const char* const kAilment[5] = {"Poison", "Paralysis", "Silence", "Death", "Weaken"};
    static const char* const kRecovery[1] = {"Recovery"};
    // AddGroup walks a contiguous array, so the two separate fields are copied into one. Being in
    // one group lets equal values merge.
    const int32_t rates[2] = {r.hpRate, r.spRate};
    std::vector<std::string> parts;
    // With no shared label, equal rates still come out as one part, such as "HP/SP +10%" for Gift
    // of the Seven, so both names stay visible.
    AddGroup(parts, kRate, rates, 2, nullptr, "%");
    // A single field serves as an array of one through its address. With a count of 1 both
    // comparison loops have nothing to do, and the part is simply the label and value, or nothing
    // when the value is 0.
    AddGroup(parts, kTp, &r.maxTp, 1, nullptr, "");
    // Stats() returns a temporary array that lives until the end of this statement, so its data
    // pointer is good for the duration of the call. AddGroup copies the values into text and must
    // not keep the pointer. The same holds for the two calls below.
    AddGroup(parts, kStat, Stats(r).data(), 6, "All stats", "%");
    AddGroup(parts, kElement, Elements(r).data(), 6, "All elements", "");
    AddGroup(parts, kAilment, Ailments(r).data(), 5, "All ailments", "");
    AddGroup(parts, kRecovery, &r.recovery, 1, nullptr, "%");
    // The first line takes bonuses while they fit; every later one goes on the second, never dropped.
    int line = 0;
    for (const std::string& part : parts) {
        // The 2 counts the two spaces placed between parts. Delver's Token has parts of 10, 5, 12,
        // 8 and 12 characters: the first line grows to 10, 17, 31 and 41, and the last part would
        // make it 55, past 46, so "Recovery +3%" opens the second line. The check for an empty
        // line keeps an overlong first part from leaving the first line blank. Once line is 1 it
        // never returns to 0, so a short later part cannot jump ahead of a longer one.
        if (line == 0 && !lines[0].empty() && lines[0].size() + 2 + part.size() > kSummaryChars) line = 1;
        // The separator goes in only before a part that follows another, so neither line starts
        // with spaces.
        if (!lines[line].empty()) lines[line] += "  ";
        lines[line] += part;
    }
    for (std::string& text : lines) {
        // An item with one bonus fills only the first line: Shell Charm gets "HP +10%" and then "
        // ". The filler matches the blank description lines in the rows, so all four text lines
        // have at least one character.
        if (text.empty()) text = " ";
    }
}

// The bonus lines of every item, built on first use and kept for the life of the program like the
// static texts, so every catalogue's pointers stay valid.
struct BonusTable {
    // The catalogues take c_str() pointers into these strings, so they must not change once built.
    // The table must not be moved or copied for that purpose either: a short std::string may keep
    // its characters inside the object itself, and the pointers would then refer to the old place.
    std::string lines[kItemCount][2];
    BonusTable() {
        // Entry id here describes row id of kItems, and the CEquip constructor relies on that
        // match when it joins the two. kItems is a compile-time constant, so it is ready whenever
        // this runs, even during the program's static initialization.
        for (int id = 0; id < kItemCount; ++id) BuildBonusLines(kItems[id], lines[id]);
    }
};

// Hands out a reference to the one shared table; callers should hold it as a reference, since
// pointers taken from a copy would die with that copy.
const BonusTable& Bonuses() {
    // A local static is constructed the first time control gets here, and the language guarantees
    // that this happens once even with several threads. It also means a CEquip created as a global
    // object finds the table built, whatever order the globals start in.
    static const BonusTable table;
    return table;
}

}  // namespace

// Turns the catalogue from rows into columns: each row of kItems is spread over arrays whose last
// index is the item id. The data is the same for every CEquip, and building one costs a pass over
// the table, plus the making of the summary texts the first time.
CEquip::CEquip() {
    const BonusTable& bonuses = Bonuses();
    for (int id = 0; id < kItemCount; ++id) {
        const ItemRow& r = kItems[id];
        // An item's id is its position in kItems. Iron Ring is the thirteenth row and so has id
        // 12; inserting a row above it would renumber it and everything after it, which makes the
        // end of the list the place that leaves existing ids alone.
        itemName[id] = r.name;
        itemText[0][id] = r.text[0];
        itemText[1][id] = r.text[1];
        itemText[2][id] = bonuses.lines[id][0].c_str();
        itemText[3][id] = bonuses.lines[id][1].c_str();
        hpRate[id] = r.hpRate;
        spRate[id] = r.spRate;
        maxTp[id] = r.maxTp;
        // Each grouping is fetched once per item and kept in a local, so the loops below read from
        // an array that outlives the call that made it.
        const std::array<int32_t, 6> stats = Stats(r);
        const std::array<int32_t, 6> elements = Elements(r);
        const std::array<int32_t, 5> ailments = Ailments(r);
        // The column comes first and the item second, the reverse of how the rows are written. For
        // Iron Ring this sets statRate[0][12] to 10 and leaves its other five entries at 0.
        for (int i = 0; i < 6; ++i) statRate[i][id] = stats[i];
        // Ember Stone, id 41, puts its 128 in elementResist[0][41]: index 0 is heat, although
        // kElementHeat itself is 1.
        for (int i = 0; i < 6; ++i) elementResist[i][id] = elements[i];
        // Here the Ailment value is the index: Life Charm, id 50, puts its 20 in
        // ailmentResist[3][50], and kAilmentDeath is 3.
        for (int i = 0; i < 5; ++i) ailmentResist[i][id] = ailments[i];
        recovery[id] = r.recovery;
        price[id] = r.price;
    }
}

// The price rises by a tenth of the base price for each unit of soldBefore. The rise is linear,
// not compound: a price of 2000 gives 2000 at 0, 3000 at 5 and 4000 at 10.
int64_t ItemSalePrice(int32_t price, int soldBefore) {
    // The sum is done in double and the cast drops the fraction, so 35 at soldBefore 1 is 38.5 and
    // yields 38. The 64-bit result leaves room for dear items: 10000000, the highest price in the
    // catalogue, passes the int32 limit once soldBefore reaches 2138.
    return static_cast<int64_t>(static_cast<double>(price) * (soldBefore * 0.1 + 1));
}
