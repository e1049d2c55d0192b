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

// The cells the party can reach from `from` on a floor. `walls` stop it outright (a gate held shut);
// `passable` cells are walked over as plain ground (a gate that lets it through). Any other cell
// whose event sends the party away is entered only to be moved: to the event's destination when
// followMoves (warps, the sealed arch), else not at all. Cells of events that do not move the party
// are plain ground.
std::set<WalkCell> ReachFrom(const CDungeon& d, int floor, WalkCell from, const std::set<WalkCell>& walls,
                             const std::set<WalkCell>& passable, bool followMoves);

// The shortest route between two cells of a floor as the directions to press, stepping on no cell
// of an armed event but the target's, and through the armed events among them that send the party
// to another cell of the floor (warps, open circles): after such a step the next direction counts
// from where the party lands. `armed` holds the live states of the ids of the floor (an id's state
// at armed[id - floor * 100]). Empty when there is none.
std::vector<int> FindWarpRoute(const CDungeon& d, int floor, WalkCell from, WalkCell to,
                               const int (&armed)[100]);
