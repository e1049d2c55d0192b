#pragma once
// Walks over the floor maps the build generates, for the world tests.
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

// The shortest route between two cells of a floor as the directions to press, stepping on no cell
// of an armed event but the target's, and through the armed events among them that send the party
// to another cell of the floor (warps, open circles): after such a step the next direction counts
// from where the party lands. `armed` holds the live states of the ids of the floor (an id's state
// at armed[id - floor * 100]). Empty when there is none.
std::vector<int> FindWarpRoute(const CDungeon& d, int floor, WalkCell from, WalkCell to,
                               const int (&armed)[100]);
