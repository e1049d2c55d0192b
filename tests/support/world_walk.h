#pragma once
// Walks over the floor maps the build generates, for the world tests.
#include <set>
#include <utility>
#include <vector>

class CDungeon;

using WalkCell = std::pair<int, int>;

// Loads save/data/DDnn.vqe of the build's game data into the dungeon's wall map; false when it is
// missing or short.
bool LoadGeneratedWallMap(CDungeon& d, int floor);

// The shortest walk between two cells of a floor that crosses no other event's cell: directions
// (0 west, 1 south, 2 east, 3 north) in order; empty when there is none.
std::vector<int> FindWalk(const CDungeon& d, int floor, WalkCell from, WalkCell to);

// The same search with the cells to keep off given (the target is entered even when listed).
std::vector<int> FindWalkAvoiding(const CDungeon& d, WalkCell from, WalkCell to, std::set<WalkCell> avoid);
