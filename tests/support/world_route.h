#pragma once
// Routes through the puzzle floors of the Sunken Streets (11 to 15) as the game plays them: colour
// gates that pass only on their flag's wanted value, colour switches and crystal rings that flip a
// flag each time the party stops on them (a player who answers yes), the master switch, stairs
// between the floors, the crystal teleporter, plain warps and the fail-safe door. Armed events the
// route does not use are walls; the goal cell is always allowed.
#include <cstdint>
#include <vector>

class CEventList;

struct RouteSpot {
    int floor = 0;
    int x = 0;
    int y = 0;
    std::uint32_t flags = 0;  // bits 0..2 colours 1200..1202, bits 3..9 crystals 1311..1317
    int via = -1;             // the direction of the step that led here (-1 for a route's start)
    bool operator==(const RouteSpot& o) const {
        return floor == o.floor && x == o.x && y == o.y && flags == o.flags;
    }
};

// The flags of the list as route bits (only a value of exactly 1 counts as set).
std::uint32_t RouteFlags(const CEventList& list);

// The shortest route from `from` to the goal cell (any cell of goalFloor when goalX < 0): the spots
// passed, `from` first; empty when there is none. Floors outside 11..16 are not entered.
std::vector<RouteSpot> PlanRoute(const CEventList& list, const RouteSpot& from, int goalFloor, int goalX,
                                 int goalY);

// The same rules for the checker: every move from one spot (stepping onto the teleporter only when
// `teleporter`).
std::vector<RouteSpot> RouteMoves(const CEventList& list, const RouteSpot& s, bool teleporter = true);

// Whether the route rules give stepping onto this event's cell an effect of its own (a gate, a
// switch, stairs, a warp, the teleporter, the door); any other armed event is a wall to them.
bool RouteModels(int id);
