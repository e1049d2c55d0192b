#include "odds_floors.h"

#include <iterator>

#include "battle/formations.h"

namespace {

// Floors 1 and 2 have two sets each; floors 10 to 12 share the sets "10", "11" and "12".
constexpr Area kAreas[] = {
    {1, 19, 19},  {1, 40, 40},  {2, 10, 25},  {2, 40, 25},  {3, 25, 25},  {4, 25, 25},
    {5, 24, 31},  {6, 25, 24},  {7, 25, 18},  {8, 30, 25},  {9, 25, 20},  {10, 24, 25},
    {10, 31, 15}, {11, 25, 25}, {11, 29, 25}, {12, 24, 25}, {12, 43, 25}, {12, 25, 21},
    {13, 25, 25}, {14, 25, 22}, {15, 22, 24}, {16, 25, 25}, {17, 25, 25}, {18, 32, 24},
    {19, 25, 25}, {20, 25, 25}, {21, 26, 25}, {22, 25, 25}, {23, 25, 24}, {24, 24, 25},
    {25, 25, 21}, {26, 25, 25}, {27, 25, 25}, {28, 25, 24}, {29, 24, 25}, {30, 25, 27},
};

struct Guardians {
    int floor;
    int battles[5];
    int count;
};

// The fights a sealed way waits for (the fourth fathom's dolls and sigil guardian, the guardians of
// the fifth, sixth, fourteenth, fifteenth and nineteenth fathoms' warps, the Cradle's sentinels, the
// Root Gate's blood seals, the Star Nursery's guardian, the Cradle Heart's three) and the story's
// bosses (the square's guard, the bosses of the sixteenth and eighteenth, the throne).
constexpr Guardians kGuardians[] = {
    {4, {7, 8, 9, 11}, 4},
    {5, {14}, 1},
    {6, {15}, 1},
    {12, {22}, 1},
    {14, {37, 38}, 2},
    {15, {39, 40}, 2},
    {16, {25}, 1},
    {18, {41}, 1},
    {19, {42, 43, 44, 45}, 4},
    {20, {46}, 1},
    {21, {69, 80, 81, 82, 83}, 5},
    {22, {70}, 1},
    {24, {71}, 1},
    {25, {73}, 1},
    {27, {76}, 1},
    {30, {77, 78, 79}, 3},
};

}  // namespace

std::span<const Area> AreasOf(int floor) {
    const Area* first = std::begin(kAreas);
    while (first != std::end(kAreas) && first->floor != floor) ++first;
    const Area* last = first;
    while (last != std::end(kAreas) && last->floor == floor) ++last;
    return {first, last};
}

const FormationSet& SetOf(const Area& area) {
    return *RandomFormationSet(area.floor, area.x, area.y);
}

std::span<const int> GuardiansOf(int floor) {
    for (const Guardians& g : kGuardians)
        if (g.floor == floor) return {g.battles, static_cast<std::size_t>(g.count)};
    return {};
}
