// The item catalogue: 150 accessories salvaged from the Well.
#include "party/equip.h"

#include <string>

namespace {

struct ItemRow {
    const char* name;
    const char* flavour[2];
    int hp, sp, tp;
    int stat[6];     // ATK, DEF, MAG, MND, SPD, EVA
    int element[6];  // heat, cold, wind, nature, mystic, spirit
    int ailment[5];  // poison, paralysis, silence, instant death, stat lowering
    int recovery;
    int price;
};

#define S(a, d, m, n, s, e) \
    { a, d, m, n, s, e }
#define E(h, c, w, n, m, s) \
    { h, c, w, n, m, s }
#define A(p, pa, si, de, lo) \
    { p, pa, si, de, lo }
#define Z6 \
    { 0, 0, 0, 0, 0, 0 }
#define Z5 \
    { 0, 0, 0, 0, 0 }

// clang-format off
constexpr ItemRow kItems[kItemCount] = {
    {"Shell Charm", {"A cockle shell on a cord.", "Divers wear one for luck."}, 10, 0, 0, Z6, Z6, Z5, 0, 35},
    {"Coral Charm", {"Red coral, warm to the touch.", " "}, 20, 0, 0, Z6, Z6, Z5, 0, 250},
    {"Pearl Charm", {"A pearl from the Coral Halls.", " "}, 30, 0, 0, Z6, Z6, Z5, 0, 1800},
    {"Heart of the Reef", {"It beats, slowly.", " "}, 40, 0, 0, Z6, Z6, Z5, 0, 5800},
    {"Tide Bead", {"A blue glass bead.", " "}, 0, 10, 0, Z6, Z6, Z5, 0, 120},
    {"Moon Bead", {"It glows at low tide.", " "}, 0, 20, 0, Z6, Z6, Z5, 0, 400},
    {"Star Bead", {"A bead with a star inside.", " "}, 0, 30, 0, Z6, Z6, Z5, 0, 1800},
    {"Court Bead", {"A bead of the Sunken Court.", " "}, 0, 40, 0, Z6, Z6, Z5, 0, 6000},
    {"Guide Rope", {"A knotted rope to the surface.", " "}, 0, 0, 2, Z6, Z6, Z5, 0, 2000},
    {"Silver Line", {"A thin line that never snaps.", " "}, 0, 0, 4, Z6, Z6, Z5, 0, 5000},
    {"Lantern Line", {"A line with a lamp on it.", " "}, 0, 0, 6, Z6, Z6, Z5, 0, 10000},
    {"Sun Tether", {"Tied to the light above.", " "}, 0, 0, 8, Z6, Z6, Z5, 0, 20000},
    {"Iron Ring", {"A plain diver's ring.", " "}, 0, 0, 0, S(10, 0, 0, 0, 0, 0), Z6, Z5, 0, 60},
    {"Steel Ring", {"Heavy and sure.", " "}, 0, 0, 0, S(20, 0, 0, 0, 0, 0), Z6, Z5, 0, 500},
    {"Knight's Ring", {"Worn by the old Gate watch.", " "}, 0, 0, 0, S(30, 0, 0, 0, 0, 0), Z6, Z5, 0, 2200},
    {"Champion Ring", {"A ring of a Court champion.", " "}, 0, 0, 0, S(40, 0, 0, 0, 0, 0), Z6, Z5, 0, 6500},
    {"Leather Guard", {"A cuff of tough eel skin.", " "}, 0, 0, 0, S(0, 10, 0, 0, 0, 0), Z6, Z5, 0, 75},
    {"Scale Guard", {"Fish scales sewn in rows.", " "}, 0, 0, 0, S(0, 20, 0, 0, 0, 0), Z6, Z5, 0, 300},
    {"Shell Guard", {"Hard as stone.", " "}, 0, 0, 0, S(0, 30, 0, 0, 0, 0), Z6, Z5, 0, 2000},
    {"Turtle Guard", {"From an ancient sea turtle.", " "}, 0, 0, 0, S(0, 40, 0, 0, 0, 0), Z6, Z5, 0, 4800},
    {"Chalk Pendant", {"Scratched with small runes.", " "}, 0, 0, 0, S(0, 0, 10, 0, 0, 0), Z6, Z5, 0, 100},
    {"Rune Pendant", {"The runes shift when read.", " "}, 0, 0, 0, S(0, 0, 20, 0, 0, 0), Z6, Z5, 0, 600},
    {"Sage Pendant", {"A scholar's keepsake.", " "}, 0, 0, 0, S(0, 0, 30, 0, 0, 0), Z6, Z5, 0, 3200},
    {"Archmage Pendant", {"It hums with old spells.", " "}, 0, 0, 0, S(0, 0, 40, 0, 0, 0), Z6, Z5, 0, 7000},
    {"Prayer Cord", {"A cord of a hundred knots.", " "}, 0, 0, 0, S(0, 0, 0, 10, 0, 0), Z6, Z5, 0, 40},
    {"Shrine Cord", {"Blessed by Elder Maud.", " "}, 0, 0, 0, S(0, 0, 0, 20, 0, 0), Z6, Z5, 0, 270},
    {"Saint's Cord", {"Calm settles on the wearer.", " "}, 0, 0, 0, S(0, 0, 0, 30, 0, 0), Z6, Z5, 0, 2440},
    {"Oracle Cord", {"It knows what you fear.", " "}, 0, 0, 0, S(0, 0, 0, 40, 0, 0), Z6, Z5, 0, 6000},
    {"Fin Anklet", {"A fish fin on a chain.", " "}, 0, 0, 0, S(0, 0, 0, 0, 10, 0), Z6, Z5, 0, 250},
    {"Current Anklet", {"It pulls you forward.", " "}, 0, 0, 0, S(0, 0, 0, 0, 20, 0), Z6, Z5, 0, 600},
    {"Swift Anklet", {"Light as foam.", " "}, 0, 0, 0, S(0, 0, 0, 0, 30, 0), Z6, Z5, 0, 3000},
    {"Riptide Anklet", {"Nothing can keep up.", " "}, 0, 0, 0, S(0, 0, 0, 0, 40, 0), Z6, Z5, 0, 12000},
    {"Mist Veil", {"A scrap of grey silk.", " "}, 0, 0, 0, S(0, 0, 0, 0, 0, 10), Z6, Z5, 0, 96},
    {"Fog Veil", {"Blows hit only the fog.", " "}, 0, 0, 0, S(0, 0, 0, 0, 0, 20), Z6, Z5, 0, 440},
    {"Shadow Veil", {"Woven in the dark.", " "}, 0, 0, 0, S(0, 0, 0, 0, 0, 30), Z6, Z5, 0, 3500},
    {"Phantom Veil", {"The wearer is barely there.", " "}, 0, 0, 0, S(0, 0, 0, 0, 0, 40), Z6, Z5, 0, 8000},
    {"Kelp Bracelet", {"Dried kelp, still green.", " "}, 0, 0, 0, S(0, 0, 0, 8, 0, 0), E(0, 0, 0, 36, 0, 0), Z5, 0, 60},
    {"Brass Knuckle", {"A delver's old friend.", " "}, 0, 0, 0, S(10, 10, 0, 0, 0, 0), Z6, Z5, 0, 150},
    {"Gift of the Seven", {"Left where seven paths meet.", " "}, 10, 0, 0, Z6, Z6, Z5, 2, 300},
    {"Dancer's Ribbon", {"It never stops moving.", " "}, 0, 0, 0, S(0, 0, 0, 0, 10, 10), Z6, Z5, 0, 900},
    {"Twin Stones", {"One warm, one cold.", " "}, 0, 0, 0, Z6, E(80, 80, 0, 0, 0, 0), Z5, 0, 80000},
    {"Ember Stone", {"Holds back fire.", " "}, 0, 0, 0, Z6, E(128, 0, 0, 0, 0, 0), Z5, 0, 12000},
    {"Gale Stone", {"Holds back the wind.", " "}, 0, 0, 0, Z6, E(0, 0, 128, 0, 0, 0), Z5, 0, 12000},
    {"Frost Stone", {"Holds back the cold.", " "}, 0, 0, 0, Z6, E(0, 128, 0, 0, 0, 0), Z5, 0, 12000},
    {"Root Stone", {"Holds back nature's anger", "and slowly mends wounds."}, 0, 0, 0, Z6, E(0, 0, 0, 100, 0, 0), Z5, 8, 15000},
    {"Dusk Stone", {"Holds back starlight.", " "}, 0, 0, 0, Z6, E(0, 0, 0, 0, 128, 0), Z5, 0, 12000},
    {"Soul Stone", {"Holds back the spirits.", " "}, 0, 0, 0, Z6, E(0, 0, 0, 0, 0, 128), Z5, 0, 12000},
    {"Antidote Charm", {"Smells of bitter herbs.", " "}, 0, 0, 0, Z6, Z6, A(20, 0, 0, 0, 0), 0, 1500},
    {"Nerve Charm", {"Keeps the limbs moving.", " "}, 0, 0, 0, Z6, Z6, A(0, 20, 0, 0, 0), 0, 1500},
    {"Voice Charm", {"Keeps the voice clear.", " "}, 0, 0, 0, Z6, Z6, A(0, 0, 20, 0, 0), 0, 1500},
    {"Life Charm", {"Wards off sudden death.", " "}, 0, 0, 0, Z6, Z6, A(0, 0, 0, 20, 0), 0, 4000},
    {"Will Charm", {"Keeps strength from fading.", " "}, 0, 0, 0, Z6, Z6, A(0, 0, 0, 0, 20), 0, 3000},
    {"Healing Moss", {"A pouch of soft green moss.", " "}, 0, 0, 0, Z6, Z6, Z5, 4, 80},
    {"Salt Amulet", {"Pure salt keeps venom out.", " "}, 0, 0, 0, Z6, Z6, A(6, 6, 0, 0, 0), 0, 200},
    {"Hunter's Band", {"For the first strike.", " "}, 0, 0, 0, S(12, 0, 0, 0, 10, 0), Z6, Z5, 0, 400},
    {"Scholar's Band", {"Ink-stained and wise.", " "}, 0, 0, 0, S(0, 0, 12, 12, 0, 0), Z6, Z5, 0, 500},
    {"Sentinel Band", {"Stand and hold.", " "}, 15, 0, 0, S(0, 12, 0, 0, 0, 0), Z6, Z5, 0, 700},
    {"Mystic Band", {"A band of dark blue glass.", " "}, 0, 15, 0, S(0, 0, 10, 0, 0, 0), Z6, Z5, 0, 800},
    {"Reef Totem", {"Carved from living coral.", " "}, 0, 0, 0, Z6, E(0, 0, 40, 40, 0, 0), Z5, 0, 1200},
    {"Twilight Totem", {"Half stars, half souls.", " "}, 0, 0, 0, Z6, E(0, 0, 0, 0, 40, 40), Z5, 0, 1500},
    {"Delver's Token", {"Given to those who return.", " "}, 20, 20, 0, Z6, Z6, Z5, 0, 2500},
    {"Court Medal", {"A medal of the Sunken Court.", "Every skill grows a little."}, 0, 0, 0, S(30, 30, 30, 30, 30, 30), Z6, Z5, 0, 24000},
    {"Duelist's Crest", {"Strike first, never be hit.", " "}, 0, 0, 0, S(50, 0, 0, 0, 0, 20), Z6, Z5, 0, 26000},
    {"Sorcerer's Crest", {"Fire in a calm mind.", " "}, 0, 0, 0, S(0, 0, 50, 20, 0, 0), Z6, Z5, 0, 28000},
    {"Warden's Crest", {"For those who guard others.", " "}, 0, 0, 0, S(0, 50, 0, 50, 0, 0), Z6, Z5, 0, 30000},
    {"Vital Crest", {"Wounds close as you walk.", " "}, 40, 0, 0, Z6, Z6, Z5, 6, 34000},
    {"Spirit Crest", {"Thoughts clear as you walk.", " "}, 0, 40, 0, Z6, Z6, Z5, 6, 36000},
    {"Anchor Crest", {"Holds you to the world.", " "}, 0, 0, 4, Z6, Z6, Z5, 4, 40000},
    {"Prism Crest", {"Every colour, every guard.", " "}, 0, 0, 0, Z6, E(48, 48, 48, 48, 48, 48), A(12, 12, 12, 12, 12), 0, 108000},
    {"Salamander Crest", {"Fire cannot hurt it.", " "}, 0, 0, 0, S(40, 0, 0, 0, 0, 0), E(100, 0, 0, 0, 0, 0), Z5, 0, 110000},
    {"Walrus Crest", {"Cold cannot hurt it.", " "}, 0, 0, 0, S(0, 40, 0, 0, 0, 0), E(0, 100, 0, 0, 0, 0), Z5, 0, 112000},
    {"Gull Crest", {"Wind cannot hurt it.", " "}, 0, 0, 0, S(0, 0, 0, 0, 40, 0), E(0, 0, 100, 0, 0, 0), Z5, 0, 114000},
    {"Kelp Crest", {"Thorns cannot hurt it.", " "}, 0, 0, 0, S(0, 0, 0, 40, 0, 0), E(0, 0, 0, 100, 0, 0), Z5, 0, 116000},
    {"Owl Crest", {"Stars cannot hurt it.", " "}, 0, 0, 0, S(0, 0, 40, 0, 0, 0), E(0, 0, 0, 0, 100, 0), Z5, 0, 118000},
    {"Lamp Crest", {"Ghosts cannot hurt it.", " "}, 40, 0, 0, Z6, E(0, 0, 0, 0, 0, 100), Z5, 0, 120000},
    {"Shark Tooth", {"It still wants to bite.", " "}, 0, 0, 0, S(80, 0, 0, 0, 30, 0), Z6, Z5, 0, 140000},
    {"Squid Ink Vial", {"Write spells in the dark.", " "}, 0, 30, 0, S(0, 0, 80, 0, 0, 0), Z6, Z5, 0, 150000},
    {"Whale Bone", {"Heavy, strong, enduring.", " "}, 30, 0, 0, S(0, 80, 0, 0, 0, 0), Z6, Z5, 0, 160000},
    {"Monk's Beads", {"Worn smooth by prayer.", " "}, 0, 0, 0, S(0, 0, 0, 80, 0, 0), Z6, Z5, 8, 170000},
    {"Flying Fish Fin", {"Leaps out of danger.", " "}, 0, 0, 0, S(0, 0, 0, 0, 60, 40), Z6, Z5, 0, 180000},
    {"Surface Compass", {"Always points up.", " "}, 30, 0, 6, Z6, Z6, Z5, 0, 200000},
    {"Purity Seal", {"Nothing foul may touch you.", " "}, 0, 0, 0, Z6, Z6, A(24, 24, 24, 24, 24), 0, 400000},
    {"Bloodied Gauntlet", {"It once broke a gate.", " "}, 0, 0, 0, S(100, 60, 0, 0, 0, 0), Z6, Z5, 0, 410000},
    {"Astrolabe", {"Maps the stars of the deep.", " "}, 0, 0, 0, S(0, 0, 100, 60, 0, 0), Z6, Z5, 0, 420000},
    {"Steam Pearl", {"Fire and ice, at peace.", " "}, 0, 0, 0, Z6, E(120, 120, 0, 0, 0, 0), Z5, 0, 430000},
    {"Storm Seed", {"Wind and root, at peace.", " "}, 0, 0, 0, Z6, E(0, 0, 120, 120, 0, 0), Z5, 0, 440000},
    {"Eclipse Pearl", {"Stars and souls, at peace.", " "}, 0, 0, 0, Z6, E(0, 0, 0, 0, 120, 120), Z5, 0, 450000},
    {"Lifeblood Vial", {"Red and bright as morning.", " "}, 60, 60, 0, Z6, Z6, Z5, 0, 455000},
    {"Current Crown", {"Rides the fastest tide.", " "}, 0, 0, 0, S(0, 0, 0, 0, 100, 0), Z6, Z5, 0, 460000},
    {"Mirage Mask", {"Foes strike a false face.", " "}, 0, 0, 0, S(0, 0, 0, 0, 0, 80), Z6, Z5, 0, 465000},
    {"Healer's Satchel", {"Herbs for every sting.", " "}, 0, 0, 0, Z6, Z6, A(30, 30, 30, 0, 0), 0, 470000},
    {"Gravewarden Seal", {"Death and decay stay away.", " "}, 0, 0, 0, Z6, Z6, A(0, 0, 0, 40, 40), 0, 472000},
    {"Spring Water Flask", {"It never runs dry.", " "}, 0, 0, 0, Z6, Z6, Z5, 15, 475000},
    {"Delver's Regalia", {"Worn by the best of Lowmere.", "A little of everything."}, 30, 30, 0, S(40, 40, 40, 40, 40, 40), E(48, 48, 48, 48, 48, 48), A(12, 12, 12, 12, 12), 6, 480000},
    {"Tyrant's Gauntlet", {"Steel and spell, unmatched.", " "}, 0, 0, 0, S(150, 0, 150, 0, 0, 0), Z6, Z5, 0, 600000},
    {"Bastion Plate", {"A wall you can wear.", " "}, 0, 0, 0, S(0, 150, 0, 150, 0, 0), Z6, Z5, 0, 700000},
    {"Leviathan Heart", {"Huge and patient.", " "}, 100, 0, 10, Z6, Z6, Z5, 0, 800000},
    {"Fountain Orb", {"Mind and body refilled.", " "}, 0, 100, 0, Z6, Z6, Z5, 20, 900000},
    {"Wind Walker", {"The wearer is a rumour.", " "}, 0, 0, 0, S(0, 0, 0, 0, 150, 100), Z6, Z5, 0, 1000000},
    {"Crown of the Deep", {"The Court's own crown.", "Every strength, doubled."}, 0, 0, 0, S(100, 100, 100, 100, 100, 100), Z6, Z5, 0, 5000000},
    {"Berserker Ring", {"A ring that wants blood.", " "}, 0, 0, 0, S(88, 0, 0, 0, 0, 0), Z6, Z5, 0, 25000},
    {"Titan Ring", {"Forged in the palace deep.", " "}, 0, 0, 0, S(124, 0, 0, 0, 0, 0), Z6, Z5, 0, 80000},
    {"Sovereign Ring", {"The Sovereign's own blade-ring.", " "}, 0, 0, 0, S(168, 0, 0, 0, 0, 0), Z6, Z5, 0, 200000},
    {"Bulwark Guard", {"Coral grown into armour.", " "}, 0, 0, 0, S(0, 88, 0, 0, 0, 0), Z6, Z5, 0, 32000},
    {"Fortress Guard", {"Palace stone, thin as cloth.", " "}, 0, 0, 0, S(0, 124, 0, 0, 0, 0), Z6, Z5, 0, 88000},
    {"Aegis Guard", {"Nothing has broken it.", " "}, 0, 0, 0, S(0, 168, 0, 0, 0, 0), Z6, Z5, 0, 160000},
    {"Arcane Pendant", {"Old spells sleep inside.", " "}, 0, 0, 0, S(0, 0, 88, 0, 0, 0), Z6, Z5, 0, 30000},
    {"Eldritch Pendant", {"It whispers formulas.", " "}, 0, 0, 0, S(0, 0, 124, 0, 0, 0), Z6, Z5, 0, 75000},
    {"Starfall Pendant", {"A falling star, caught.", " "}, 0, 0, 0, S(0, 0, 168, 0, 0, 0), Z6, Z5, 0, 176000},
    {"Serene Cord", {"The sea is calm inside.", " "}, 0, 0, 0, S(0, 0, 0, 88, 0, 0), Z6, Z5, 0, 40000},
    {"Holy Cord", {"Woven by the first priests.", " "}, 0, 0, 0, S(0, 0, 0, 124, 0, 0), Z6, Z5, 0, 88000},
    {"Divine Cord", {"It shines in any dark.", " "}, 0, 0, 0, S(0, 0, 0, 168, 0, 0), Z6, Z5, 0, 212000},
    {"Eel Anklet", {"Slippery and fast.", " "}, 0, 0, 0, S(0, 0, 0, 0, 88, 0), Z6, Z5, 0, 40000},
    {"Marlin Anklet", {"The fastest thing in the sea.", " "}, 0, 0, 0, S(0, 0, 0, 0, 124, 0), Z6, Z5, 0, 100000},
    {"Lightning Anklet", {"Gone before the thunder.", " "}, 0, 0, 0, S(0, 0, 0, 0, 168, 0), Z6, Z5, 0, 256000},
    {"Giant's Heart", {"Beats like a drum.", " "}, 88, 0, 0, Z6, Z6, Z5, 0, 32000},
    {"Behemoth Heart", {"Beats like a landslide.", " "}, 124, 0, 0, Z6, Z6, Z5, 0, 98000},
    {"Dragon Heart", {"Beats like the sea itself.", " "}, 168, 0, 0, Z6, Z6, Z5, 0, 198000},
    {"Wisdom Bead", {"Full of quiet thoughts.", " "}, 0, 88, 0, Z6, Z6, Z5, 0, 36000},
    {"Oracle Bead", {"Full of answers.", " "}, 0, 124, 0, Z6, Z6, Z5, 0, 91200},
    {"Infinity Bead", {"Full of everything.", " "}, 0, 168, 0, Z6, Z6, Z5, 0, 200000},
    {"Warlord's Sigil", {"For those who lead the charge.", " "}, 0, 0, 0, S(200, 0, 0, 0, 50, 0), Z6, Z5, 0, 260000},
    {"Magus Sigil", {"For those who end battles.", " "}, 0, 50, 0, S(0, 0, 200, 0, 0, 0), Z6, Z5, 0, 280000},
    {"Paladin Sigil", {"For those who never fall.", " "}, 50, 0, 0, S(0, 200, 0, 0, 0, 0), Z6, Z5, 0, 300000},
    {"Abbot's Sigil", {"For those who heal others.", " "}, 0, 0, 0, S(0, 0, 0, 200, 0, 0), Z6, Z5, 10, 320000},
    {"Wraith Sigil", {"For those never seen.", " "}, 0, 0, 0, S(0, 0, 0, 0, 80, 150), Z6, Z5, 0, 360000},
    {"Magma Core", {"The heart of a deep volcano.", " "}, 0, 0, 0, S(60, 0, 0, 0, 0, 0), E(256, 0, 0, 0, 0, 0), Z5, 0, 400000},
    {"Glacier Core", {"Ice older than the town.", " "}, 0, 0, 0, S(0, 60, 0, 0, 0, 0), E(0, 256, 0, 0, 0, 0), Z5, 0, 450000},
    {"Cyclone Core", {"A storm in a shell.", " "}, 0, 0, 0, S(0, 0, 0, 0, 60, 0), E(0, 0, 256, 0, 0, 0), Z5, 0, 500000},
    {"World Seed", {"A whole forest, asleep.", " "}, 0, 0, 0, S(0, 0, 0, 60, 0, 0), E(0, 0, 0, 256, 0, 0), Z5, 0, 550000},
    {"Void Core", {"A piece of the night sky.", " "}, 0, 0, 0, S(0, 0, 60, 0, 0, 0), E(0, 0, 0, 0, 256, 0), Z5, 0, 600000},
    {"Halo Core", {"A ring of living light.", " "}, 60, 0, 0, Z6, E(0, 0, 0, 0, 0, 256), Z5, 0, 656000},
    {"Lucky Thirteen", {"Thirteen knots, thirteen charms.", " "}, 0, 0, 13, Z6, Z6, A(13, 13, 13, 13, 13), 13, 222222},
    {"Lifeline", {"It has pulled many back up.", " "}, 80, 0, 20, Z6, Z6, Z5, 0, 700000},
    {"Conqueror's Mark", {"Taken from the Sovereign's guard.", " "}, 0, 0, 0, S(250, 100, 0, 0, 0, 0), Z6, Z5, 0, 800000},
    {"Archsage's Mark", {"Taken from the Court's library.", " "}, 0, 0, 0, S(0, 0, 250, 100, 0, 0), Z6, Z5, 0, 850000},
    {"Twin Hearts", {"Two hearts beat as one.", " "}, 200, 200, 0, Z6, Z6, Z5, 0, 900000},
    {"Tempest Wings", {"Faster than thought.", " "}, 0, 0, 0, S(0, 0, 0, 0, 250, 200), Z6, Z5, 0, 1000000},
    {"Untouchable Seal", {"Nothing foul can reach you.", " "}, 0, 0, 0, Z6, Z6, A(50, 50, 50, 50, 50), 0, 1100000},
    {"Golden Tether", {"The surface will not let go.", " "}, 0, 0, 30, Z6, Z6, Z5, 0, 1200000},
    {"Phoenix Feather", {"Wounds close in moments.", " "}, 0, 0, 0, Z6, Z6, Z5, 40, 1500000},
    {"Ruin Bringer", {"Power beyond all reason.", " "}, 0, 0, 0, S(300, 0, 300, 0, 0, 0), Z6, Z5, 0, 1800000},
    {"Everlasting Wall", {"It will stand forever.", " "}, 0, 0, 0, S(0, 300, 0, 300, 0, 0), Z6, Z5, 0, 2000000},
    {"Undying Heart", {"It refuses to stop.", " "}, 250, 0, 0, Z6, Z6, Z5, 20, 2200000},
    {"Six-Sided Prism", {"Every element bends away.", " "}, 0, 0, 0, Z6, E(256, 256, 256, 256, 256, 256), Z5, 0, 3000000},
    {"Time Splinter", {"A splinter of a stopped clock.", " "}, 0, 0, 0, S(0, 0, 0, 0, 300, 0), Z6, Z5, 0, 3200000},
    {"Nowhere Cloak", {"The wearer is not here.", " "}, 0, 0, 0, S(0, 0, 0, 0, 0, 300), Z6, Z5, 0, 3400000},
    {"Cradle Fang", {"From the first beast of all.", " "}, 0, 0, 0, S(360, 0, 350, 0, 200, 0), Z6, Z5, 0, 4000000},
    {"Cradle Shell", {"The shell the Court grew in.", "Nothing gets through."}, 0, 0, 0, S(0, 400, 0, 400, 0, 0), Z6, Z5, 0, 10000000},
    {"Thirty Fathoms", {"The whole Well in one stone.", "Everything, at its best."}, 300, 300, 0, S(300, 300, 300, 300, 300, 300), E(100, 100, 100, 100, 100, 100), A(20, 20, 20, 20, 20), 0, 2400000},
};

// clang-format on
#undef S
#undef E
#undef A
#undef Z6
#undef Z5

// The bonus summary lines shown under each item's flavour text, built once.
std::string gBonusLines[2][kItemCount];

void BuildBonusLines(int id, const ItemRow& r) {
    static const char* kStat[6] = {"ATK", "DEF", "MAG", "MND", "SPD", "EVA"};
    static const char* kElement[6] = {"Heat", "Cold", "Wind", "Nature", "Mystic", "Spirit"};
    static const char* kAilment[5] = {"Poison", "Paralysis", "Silence", "Death", "Weaken"};
    std::string parts[32];
    int n = 0;
    auto add = [&](const char* label, int v, const char* unit) {
        if (v != 0) parts[n++] = std::string(label) + " +" + std::to_string(v) + unit;
    };
    bool allStats = true;
    bool allElements = true;
    bool allAilments = true;
    for (int i = 1; i < 6; ++i) allStats = allStats && r.stat[i] == r.stat[0];
    for (int i = 1; i < 6; ++i) allElements = allElements && r.element[i] == r.element[0];
    for (int i = 1; i < 5; ++i) allAilments = allAilments && r.ailment[i] == r.ailment[0];
    add("HP", r.hp, "%");
    add("SP", r.sp, "%");
    add("TP", r.tp, "");
    if (allStats && r.stat[0] != 0) {
        add("All stats", r.stat[0], "%");
    } else {
        for (int i = 0; i < 6; ++i) add(kStat[i], r.stat[i], "%");
    }
    if (allElements && r.element[0] != 0) {
        add("All elements", r.element[0], "");
    } else {
        for (int i = 0; i < 6; ++i) add(kElement[i], r.element[i], "");
    }
    if (allAilments && r.ailment[0] != 0) {
        add("All ailments", r.ailment[0], "");
    } else {
        for (int i = 0; i < 5; ++i) add(kAilment[i], r.ailment[i], "");
    }
    add("Recovery", r.recovery, "%");
    // Two lines of at most three bonuses each.
    for (int line = 0; line < 2; ++line) {
        std::string text;
        for (int i = line * 3; i < n && i < line * 3 + 3; ++i) {
            if (!text.empty()) text += "  ";
            text += parts[i];
        }
        gBonusLines[line][id] = text.empty() ? " " : text;
    }
}

}  // namespace

CEquip::CEquip() {
    for (int id = 0; id < kItemCount; ++id) {
        const ItemRow& r = kItems[id];
        BuildBonusLines(id, r);
        itemName[id] = r.name;
        itemText[0][id] = r.flavour[0];
        itemText[1][id] = r.flavour[1];
        itemText[2][id] = gBonusLines[0][id].c_str();
        itemText[3][id] = gBonusLines[1][id].c_str();
        hpRate[id] = r.hp;
        spRate[id] = r.sp;
        maxTp[id] = r.tp;
        for (int i = 0; i < 6; ++i) statRate[i][id] = r.stat[i];
        for (int i = 0; i < 6; ++i) elementResist[i][id] = r.element[i];
        for (int i = 0; i < 5; ++i) ailmentResist[i][id] = r.ailment[i];
        recovery[id] = r.recovery;
        price[id] = r.price;
    }
}

int64_t ItemSalePrice(int32_t price, int soldBefore) {
    return static_cast<int64_t>(static_cast<double>(price) * (soldBefore * 0.1 + 1));
}
