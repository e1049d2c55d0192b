/*
 * Answers three lookups for the dungeon screen from two constant tables: a floor's caption, that
 * caption's x position, and one line of a roster member's farewell. Floors count from 1 and are
 * shifted down by one to index their table, while roster indices and line numbers count from 0 and
 * are used as they are. Each lookup checks its range first, so a bad number gives nullptr, or a
 * default x, instead of a read outside the table. Nothing here changes at run time, so the lookups
 * can be called in any order and as often as a frame needs.
 */
#include "dungeon/dungeon_texts.h"

namespace {

// One row per floor, in floor order: inserting or moving a row shifts the caption of every floor
// after it. The array has a fixed size, so an extra row fails to compile, but a missing one would
// leave the last floor with x 0 and a null text.
struct FloorCaptionRow {
    // Left edge of the text in screen pixels; longer captions start further left, such as 320 for
    // floor 19 against 410 for floor 20.
    int x;
    const char* text;
};

// Caption x positions are fixed per floor. The camp menu's equipment screen lays its slot boxes
// (x 240 to 570) over the same caption, so each text ends before x 570 to be hidden whole there.
constexpr FloorCaptionRow kFloorCaptions[kFloorCaptionCount] = {
    {424, "Tide Stair"},
    {410, "Miners' Drift"},
    {410, "Salt Galleries"},
    {410, "Pool of Eels"},
    {410, "The Flooded Pit"},
    {410, "Outer Reef"},
    {410, "Glowing Maze"},
    {410, "Sealed Atrium"},
    {410, "Lantern Court"},
    {410, "Gate of Tides"},
    {360, "The Lower Market"},
    {410, "Old Quay"},
    {410, "Dark Gems"},
    {410, "Ghost Lanes"},
    {410, "Circle Ward"},
    {340, "The Drowned Antechamber"},
    {410, "The Shifting Halls"},
    {410, "Mirror Hall"},
    {320, "Halls of the Silent Guard"},
    {410, "The Throne"},
    {410, "The Root Gate"},
    {380, "The Bone Reef"},
    {410, "The Black Current"},
    {410, "The Root Gardens"},
    {410, "The Ember Vents"},
    {410, "The Inverted Shore"},
    {380, "The Star Nursery"},
    {400, "The Glass Tides"},
    {400, "The Lower Tides"},
    {410, "The Cradle Heart"},
};

// Up to three lines each, by roster index.
constexpr const char* kFarewells[kFarewellCount][3] = {
    {"My tether's gone slack...", "Go on without me. I'll wait up top.", nullptr},
    {"Ugh, I can barely feel the line.", "Don't you dare get lost without me!", nullptr},
    {"Line's spent. I'm heading up.", "Keep your spears sharp.", nullptr},
    {"Out of rope, out of luck!", "See you at the Low Tide, yeah?", nullptr},
    {"Oh dear, my tether is quite exhausted.", "I shall return to my books, I think.", nullptr},
    {"I am done for today.", "Do not fall before I see you again.", nullptr},
    {"The line grows thin. I must rise.", "Walk carefully, friends.", nullptr},
    {"My tether is spent.", "By the Gate's rule, I withdraw.", "Fight well."},
    {"I... I can't go on, sorry.", "Please be careful down here.", nullptr},
    {"Bah! Even heroes need a rest!", "Save some monsters for me!", nullptr},
    {"Well. That's me finished.", "Try not to miss me too much.", nullptr},
    {"The stars ask me to return.", "May their light keep you.", nullptr},
    {"Tether's out. Going up.", nullptr, nullptr},
    {"Tch. My line's done.", "Next time I go deeper than any of you!", nullptr},
    {"Time for me to float away, darlings.", "Don't have fun without me.", nullptr},
    {"My tether has reached its limit.", "A predictable result. I withdraw.", nullptr},
    {"...the line... calls me up...", "...I will come back... for you...", nullptr},
    {"Never could stay anywhere long.", "Looks like this is my stop.", nullptr},
    {"That's all I have, children.", "Mind you eat something on the way.", nullptr},
    {"Spent.", "Hold the line.", nullptr},
    {"My tether is exhausted.", "I leave the company in your hands.", nullptr},
    {"Oh! The line's all used up!", "I'll write down what we found, promise!", nullptr},
    {"Hm. Old ropes fray first.", "I shall wait for you by the fire.", nullptr},
    {"Out of breath and out of line!", "Go win one for me!", nullptr},
    {"Seriously? Already?", "Fine. I'm going. Hurry back!", nullptr},
    {"Ha! Spent it all! Worth it!", "Bring me something to fight next time!", nullptr},
    {"The souls let go of my line.", "Forgive me for leaving so soon.", nullptr},
    {"How tiresome. My tether is spent.", "Do try to stay presentable.", nullptr},
    {"Line's done.", "Watch the water.", nullptr},
    {"I have nothing left to give today.", "Do not make me come back for you.", nullptr},
    {"Oh, the gears are winding down,", "the spring's unwound, the line's out,", "I'll tinker up top!"},
    {"Hmph. My tether failed me, not my will.", "I will return stronger.", nullptr},
    {"Whoops! Out of time!", "Hee hee, see you later!", nullptr},
    {"My line is spent.", "Perhaps it is what I deserve.", nullptr},
    {"So this is the end of my rope.", "I'll go see that sun of yours.", nullptr},
    {"Cold, isn't it? I'm off.", "Try not to drown without me.", nullptr},
    {"The gardens are calling me home...", "Dream of me, delvers.", nullptr},
    {"Line's gone. So am I.", nullptr, nullptr},
    {"Contract says I rest when I'm spent.", "You still owe me for today.", nullptr},
    {"The old tether yields at last.", "The deep remembers. I will return.", nullptr},
};

}  // namespace

// The returned pointer is to a string literal, so it stays valid for the whole run and the caller
// must not free it.
const char* FloorCaptionText(int floor) {
    // This also turns away floor 0, the value used while the party is in town, which would
    // otherwise index row -1.
    if (floor < 1 || floor > kFloorCaptionCount) return nullptr;
    // Floor 1 reads row 0, "Tide Stair", and floor 30 reads row 29, "The Cradle Heart".
    return kFloorCaptions[floor - 1].text;
}

// Must index the same row as FloorCaptionText, since each x was chosen for the length of its own
// text.
int FloorCaptionTextX(int floor) {
    // A floor without a caption still gets a usable position, the x that many of the rows share.
    if (floor < 1 || floor > kFloorCaptionCount) return 410;
    return kFloorCaptions[floor - 1].x;
}

const char* FarewellLine(int rosterIndex, int line) {
    if (rosterIndex < 0 || rosterIndex >= kFarewellCount || line < 0 || line > 2) return nullptr;
    return kFarewells[rosterIndex][line];
}
