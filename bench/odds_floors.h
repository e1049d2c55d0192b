#pragma once
// The floors the encounter-odds benchmark fights on: a cell in each encounter area of every floor,
// and the fixed battles a player must win on a floor to go further.
#include <span>

struct FormationSet;

inline constexpr int kOddsLastFloor = 30;

// A cell of one encounter area: the set a random encounter there rolls from is the area's.
struct Area {
    int floor;
    int x, y;
};

// The encounter areas of the floor (1..30), one cell each.
std::span<const Area> AreasOf(int floor);
// The set an encounter on the area's cell rolls from.
const FormationSet& SetOf(const Area& area);
// The fixed battles the story gates the way on: won before the floor lets the company further.
std::span<const int> GuardiansOf(int floor);
