// Banner names of the enemies' skills. Plain words for what the creatures of the Well do; the banner
// colour already tells the element.
#include "battle/enemy_spell_frame.h"

namespace {

// One skill id and the name shown for it. The id is stored in the row rather than taken from the
// row's position, because the numbers do not run through: 199 is followed directly by 301. The
// name points at a string literal, which lives as long as the program, so a row owns nothing and
// copying one copies only the pointer. A name assembled at run time would need storage of its own
// that outlasts every use of the pointer.
struct EnemySkillNameRow {
    int id;
    const char* name;
};

// There are 261 rows: 100 for the ids 100 to 199 and 161 for 301 to 461. Each id appears once, and
// has to, since the lookup stops at the first match and a second row for the same id would never
// be read. Names may repeat: 325 and 326 are both "Searing Nova", and 413 to 416 all read "Dark
// Tide". A name therefore cannot be turned back into one skill id. The array takes its length from
// the rows, so adding or removing one needs no count changed elsewhere.
constexpr EnemySkillNameRow kEnemySkillNames[] = {
    {100, "Rime Drift"},       {101, "Sluggish Murk"},     {102, "Leaf Squall"},
    {103, "Thorn Rain"},       {104, "Crushing Blow"},     {105, "Soul Piercer"},
    {106, "Spinning Ram"},     {107, "Claw Flurry"},       {108, "Flame Wing"},
    {109, "War Cry"},          {110, "Tide Mending"},      {111, "Falling Edge"},
    {112, "Shadow Grip"},      {113, "Poison Mist"},       {114, "Ice Fall"},
    {115, "Ember Orbit"},      {116, "Icicle Lance"},      {117, "Frost Spiral"},
    {118, "Glacier Bloom"},    {119, "Rending Cut"},       {120, "Ring of Cuts"},
    {121, "Gale Reaver"},      {122, "Bramble Bloom"},     {123, "Stone Stance"},
    {124, "Chill Vortex"},     {125, "Binding Chime"},     {126, "Rallying Howl"},
    {127, "Twin Fangs"},       {128, "Diving Strike"},     {129, "Ember Vortex"},
    {130, "Shell Guard"},      {131, "Tide Wall"},         {132, "Sweeping Gust"},
    {133, "Star Rend"},        {134, "Twin Gates"},        {135, "Falling Stars"},
    {136, "Collapsing Rings"}, {137, "Shard Blade"},       {138, "Numbing Motes"},
    {139, "Silent Seal"},      {140, "Fire Procession"},   {141, "Fourfold Slash"},
    {142, "Rising Flames"},    {143, "Soul Siphon"},       {144, "Scarlet Swirl"},
    {145, "Numbing Touch"},    {146, "Falling Orb"},       {147, "Corner Bolts"},
    {148, "Orbit Shards"},     {149, "Shattering Orb"},    {150, "Hushing Mist"},
    {151, "Calm Tide"},        {152, "Golden Gale"},       {153, "Verdant Gale"},
    {154, "Violet Gale"},      {155, "Pale Gale"},         {156, "Healing Rain"},
    {157, "Draining Rain"},    {158, "Healing Halo"},      {159, "Still Waters"},
    {160, "Closing Strike"},   {161, "Venom Stabs"},       {162, "Poison Spores"},
    {163, "Shadow Slashes"},   {164, "Closing Seals"},     {165, "Dark Brand"},
    {166, "Tether Drain"},     {167, "Numbing Spores"},    {168, "Leaf Whirl"},
    {169, "Gust Bursts"},      {170, "Mind Tether"},       {171, "Waning Rings"},
    {172, "Falling Brand"},    {173, "Star Gathering"},    {174, "Circling Wisps"},
    {175, "Binding Mark"},     {176, "Splinter Storm"},    {177, "Blizzard"},
    {178, "Star Sweep"},       {179, "Soul Spray"},        {180, "Foul Tide"},
    {181, "Petal Gale"},       {182, "Binding Orbit"},     {183, "Whiteout"},
    {184, "Twin Whirl"},       {185, "Widening Rings"},    {186, "Searing Arcs"},
    {187, "Hailstorm"},        {188, "Coral Spikes"},      {189, "Tidal Ward"},
    {190, "Molten Crash"},     {191, "Call of the Deep"},  {192, "Crimson Hex"},
    {193, "Comet Hex"},        {194, "Shattering Hex"},    {195, "Miasma"},
    {196, "Deep Resolve"},     {197, "Soul Reaper"},       {198, "Drowning Knell"},
    {199, "Flare Orbs"},       {301, "Drifting Motes"},    {302, "Brand Strike"},
    {303, "Rending Sweep"},    {304, "Falling Stone"},     {305, "Earthfall"},
    {306, "Hexing Light"},     {307, "Guarding Glow"},     {308, "Prism Rain"},
    {309, "Blooming Rally"},   {310, "Burning Arcs"},      {311, "Closing Circle"},
    {312, "Sevenfold Orbs"},   {313, "Spark Orbit"},       {314, "Frost Bubbles"},
    {315, "Collapsing Halo"},  {316, "Great Mending"},     {317, "Spirit Vortex"},
    {318, "Wing Storm"},       {319, "Needle Burst"},      {320, "Seeking Flare"},
    {321, "Risen Colossus"},   {322, "Twin Beacons"},      {323, "Smoulder"},
    {324, "Gale Pillar"},      {325, "Searing Nova"},      {326, "Searing Nova"},
    {327, "Falling Gale"},     {328, "Falling Gale"},      {329, "Hollow Needle"},
    {330, "Spirit Lances"},    {331, "Withering Knell"},   {332, "Last Requiem"},
    {333, "Row Breaker"},      {334, "Petal Tempest"},     {335, "Triple Rend"},
    {336, "Flaring Rings"},    {337, "Closing Souls"},     {338, "Soul Spiral"},
    {339, "Pyre Arms"},        {340, "Rising Firebird"},   {341, "Storm of Darts"},
    {342, "Prism Comets"},     {343, "Shell Barrage"},     {344, "Ember Guard"},
    {345, "Blazing Sigil"},    {346, "Verdant Flare"},     {347, "Iron Covenant"},
    {348, "Umbral Maelstrom"}, {349, "Thorn Flares"},      {350, "Verdant Crush"},
    {351, "Gale Stun"},        {352, "Rallying Cry"},      {353, "Starfall Shower"},
    {354, "Shock Ring"},       {355, "Striking Shots"},    {356, "Whirl Sweep"},
    {357, "Split Heavens"},    {358, "Swift Gale"},        {359, "Inferno Burst"},
    {360, "Lancing Rays"},     {361, "Piercing Rays"},     {362, "Overdrive Rays"},
    {363, "Violet Blight"},    {364, "Stunning Bursts"},   {365, "Blazing Fan"},
    {366, "Quickening Rain"},  {367, "Shattering Glints"}, {368, "Silencing Sweep"},
    {369, "Sundering Cut"},    {370, "Sundering Cross"},   {371, "Tenfold Bursts"},
    {372, "Starlit Fan"},      {373, "Sentinel Call"},     {374, "Storm Row"},
    {375, "Gale Convergence"}, {376, "Stilling Seal"},     {377, "Great Stilling Seal"},
    {378, "Edge Lights"},      {379, "Flare Volley"},      {380, "Charged Shots"},
    {381, "Falling Streaks"},  {382, "Brass Bastion"},     {383, "Draining Storm"},
    {384, "Pure Light"},       {385, "Shed Casing"},       {386, "Shed Casing"},
    {387, "Star Ring"},        {388, "Star Vortex"},       {389, "Sunfall Storm"},
    {390, "Shifting Tide"},    {391, "Breaking Tide"},     {392, "Tether Cutter"},
    {393, "Severing Circle"},  {394, "Mist Rings"},        {395, "Forest Storm"},
    {396, "Comet Sweep"},      {397, "Court's Might"},     {398, "Gathering Power"},
    {399, "Soul Vortex"},      {400, "Black Tempest"},     {401, "Tyrant's Vigour"},
    {402, "Stilling Sigil"},   {403, "Starfall Duel"},     {404, "Call the Retinue"},
    {405, "Call the Retinue"}, {406, "Call the Retinue"},  {407, "Call the Brood"},
    {408, "Violet Maelstrom"}, {409, "Spiral Tempest"},    {410, "Call the Retinue"},
    {411, "Call the Retinue"}, {412, "Call the Retinue"},  {413, "Dark Tide"},
    {414, "Dark Tide"},        {415, "Dark Tide"},         {416, "Dark Tide"},
    {417, "Seed Volley"},      {418, "Grove's Renewal"},   {419, "Scattered Bloom"},
    {420, "Dreaming Star"},    {421, "Closing Pillars"},   {422, "Soul Tempest"},
    {423, "Radiant Fan"},      {424, "Falling Drops"},     {425, "Scattered Embers"},
    {426, "Turning Halos"},    {427, "Abyssal Sweep"},     {428, "Threefold Fall"},
    {429, "Scalding Tide"},    {430, "Freezing Tide"},     {431, "Abyssal Bulwark"},
    {432, "Rending Deep"},     {433, "Abyssal Brand"},     {434, "Abyssal Storm"},
    {435, "Quartering Blows"}, {436, "Crossing Cuts"},     {437, "Crushing Weight"},
    {438, "Thorn Thicket"},    {439, "Soul Harvest"},      {440, "Swift Fury"},
    {441, "Hardened Will"},    {442, "Comet Rain"},        {443, "Rising Wrath"},
    {444, "Blade Storm"},      {445, "Annihilation"},      {446, "Dark Vortex"},
    {447, "Arcane Storm"},     {448, "Stone Resolve"},     {449, "Endless Haste"},
    {450, "Unbroken Guard"},   {451, "Mending Rain"},      {452, "Reviving Rain"},
    {453, "Stilled Hour"},     {454, "Shedding Shell"},    {455, "Call the Brood"},
    {456, "Chant of Might"},   {457, "Chant of Stone"},    {458, "Chant of Lore"},
    {459, "Chant of Will"},    {460, "Grand Chant"},       {461, "Quickening Chant"},
};

}  // namespace

// Finds the name by walking the table from the top and comparing ids. Skill 100 matches at index
// 0, 177 at index 77 ("Blizzard"), 301 at index 100 and 461 at index 260. Any int may be passed: a
// negative id, one in the gap from 200 to 300 or one above 461 matches no row and falls through to
// the last line. The returned pointer belongs to the program, so the caller must not free it and
// may keep it as long as it likes.
const char* EnemySkillName(int skillId) {
    // The ids are not used as indexes, so the walk relies neither on their order nor on the
    // absence of gaps; the rising order only helps a reader find a row. Indexing by id - 100 would
    // go wrong from 301 on, where 301 - 100 is 201 but the row stands at 100. An id that is not
    // listed costs the full 261 comparisons. Rows are taken by reference, so none is copied on the
    // way.
    for (const EnemySkillNameRow& row : kEnemySkillNames) {
        // Returning the pointer out of the loop is sound although `row` ends here: it refers to an
        // element of the static table, and the name is a literal that outlives both.
        if (row.id == skillId) return row.name;
    }
    // A miss still gives a valid pointer and not null, so a caller can build a std::string from
    // the result or measure it without a test of its own; doing either with null would be
    // undefined.
    return "";
}
