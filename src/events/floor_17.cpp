// The factory hook of floor 17's events (ids 1700..1799) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/deep_scenes.h"
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr StairsRow kStairs[] = {
    {.id = 1701, .floor = 17, .x = 25, .y = 24, .toFloor = 16, .toX = 26, .toY = 21, .down = false},
    {.id = 1773, .floor = 17, .x = 25, .y = 5, .toFloor = 18, .toX = 25, .toY = 6, .down = true},
};
// Start point 15 lies between 14 on floor 16 and 16 on floor 18, so a new relay must not reuse a
// neighbour's number. The relay stands at (25, 3) and the stairs down at (25, 5); stairs 1801 of
// floor 18 bring the party back to (25, 4), the tile between them.
constexpr RelayRow kRelays[] = {
    {.id = 1774, .marker = 1775, .floor = 17, .x = 25, .y = 3, .startPoint = 15},
};
// A warp row has no target floor, so these jumps stay on floor 17. Many are two-way pairs: 1702
// goes from (8, 9) to (13, 28) and 1703 goes back. Such pairs need a landing not to fire the
// circle underfoot, or the party would bounce between them. Others run one way: 1711 lands on (23,
// 31), where 1741 leads on to (16, 40) instead of back to (17, 10). When a circle moves, change
// its own x and y and also each toX and toY that aims at it; (25, 19), for instance, is the target
// of 1708, 1726, 1744 and 1754.
constexpr WarpRow kWarps[] = {
    {.id = 1702, .floor = 17, .x = 8, .y = 9, .toX = 13, .toY = 28},
    {.id = 1703, .floor = 17, .x = 13, .y = 28, .toX = 8, .toY = 9},
    {.id = 1704, .floor = 17, .x = 7, .y = 14, .toX = 37, .toY = 28},
    {.id = 1705, .floor = 17, .x = 37, .y = 28, .toX = 7, .toY = 14},
    {.id = 1706, .floor = 17, .x = 7, .y = 16, .toX = 25, .toY = 0},
    {.id = 1707, .floor = 17, .x = 25, .y = 0, .toX = 7, .toY = 16},
    {.id = 1708, .floor = 17, .x = 11, .y = 14, .toX = 25, .toY = 19},
    {.id = 1709, .floor = 17, .x = 14, .y = 10, .toX = 17, .toY = 18},
    {.id = 1710, .floor = 17, .x = 17, .y = 18, .toX = 14, .toY = 10},
    {.id = 1711, .floor = 17, .x = 17, .y = 10, .toX = 23, .toY = 31},
    {.id = 1712, .floor = 17, .x = 17, .y = 14, .toX = 11, .toY = 22},
    {.id = 1713, .floor = 17, .x = 11, .y = 22, .toX = 17, .toY = 14},
    {.id = 1714, .floor = 17, .x = 9, .y = 22, .toX = 17, .toY = 30},
    {.id = 1715, .floor = 17, .x = 17, .y = 30, .toX = 9, .toY = 22},
    {.id = 1716, .floor = 17, .x = 17, .y = 16, .toX = 26, .toY = 46},
    {.id = 1717, .floor = 17, .x = 26, .y = 46, .toX = 29, .toY = 30},
    {.id = 1718, .floor = 17, .x = 13, .y = 22, .toX = 17, .toY = 26},
    {.id = 1719, .floor = 17, .x = 15, .y = 22, .toX = 25, .toY = 30},
    {.id = 1720, .floor = 17, .x = 10, .y = 24, .toX = 24, .toY = 46},
    {.id = 1721, .floor = 17, .x = 24, .y = 46, .toX = 10, .toY = 24},
    {.id = 1722, .floor = 17, .x = 11, .y = 26, .toX = 13, .toY = 22},
    {.id = 1723, .floor = 17, .x = 19, .y = 18, .toX = 35, .toY = 30},
    {.id = 1724, .floor = 17, .x = 35, .y = 30, .toX = 19, .toY = 18},
    {.id = 1725, .floor = 17, .x = 18, .y = 22, .toX = 25, .toY = 17},
    {.id = 1726, .floor = 17, .x = 18, .y = 24, .toX = 25, .toY = 19},
    {.id = 1727, .floor = 17, .x = 13, .y = 30, .toX = 15, .toY = 22},
    {.id = 1728, .floor = 17, .x = 15, .y = 30, .toX = 14, .toY = 38},
    {.id = 1729, .floor = 17, .x = 14, .y = 38, .toX = 15, .toY = 30},
    {.id = 1730, .floor = 17, .x = 17, .y = 26, .toX = 29, .toY = 30},
    {.id = 1731, .floor = 17, .x = 29, .y = 30, .toX = 17, .toY = 26},
    {.id = 1732, .floor = 17, .x = 20, .y = 24, .toX = 32, .toY = 22},
    {.id = 1733, .floor = 17, .x = 32, .y = 22, .toX = 20, .toY = 24},
    {.id = 1734, .floor = 17, .x = 23, .y = 17, .toX = 26, .toY = 13},
    {.id = 1735, .floor = 17, .x = 24, .y = 13, .toX = 25, .toY = 11},
    {.id = 1736, .floor = 17, .x = 26, .y = 13, .toX = 43, .toY = 16},
    {.id = 1737, .floor = 17, .x = 43, .y = 16, .toX = 26, .toY = 13},
    {.id = 1738, .floor = 17, .x = 21, .y = 30, .toX = 16, .toY = 38},
    {.id = 1739, .floor = 17, .x = 16, .y = 38, .toX = 21, .toY = 30},
    {.id = 1740, .floor = 17, .x = 16, .y = 40, .toX = 23, .toY = 31},
    {.id = 1741, .floor = 17, .x = 23, .y = 31, .toX = 16, .toY = 40},
    {.id = 1742, .floor = 17, .x = 25, .y = 28, .toX = 41, .toY = 22},
    {.id = 1743, .floor = 17, .x = 41, .y = 22, .toX = 25, .toY = 28},
    {.id = 1744, .floor = 17, .x = 27, .y = 17, .toX = 25, .toY = 19},
    {.id = 1745, .floor = 17, .x = 30, .y = 24, .toX = 34, .toY = 40},
    {.id = 1746, .floor = 17, .x = 34, .y = 40, .toX = 30, .toY = 24},
    {.id = 1747, .floor = 17, .x = 27, .y = 31, .toX = 26, .toY = 44},
    {.id = 1748, .floor = 17, .x = 26, .y = 44, .toX = 27, .toY = 31},
    {.id = 1749, .floor = 17, .x = 23, .y = 42, .toX = 34, .toY = 38},
    {.id = 1750, .floor = 17, .x = 34, .y = 38, .toX = 23, .toY = 42},
    {.id = 1751, .floor = 17, .x = 25, .y = 42, .toX = 25, .toY = 30},
    {.id = 1752, .floor = 17, .x = 24, .y = 44, .toX = 36, .toY = 38},
    {.id = 1753, .floor = 17, .x = 27, .y = 42, .toX = 14, .toY = 38},
    {.id = 1754, .floor = 17, .x = 33, .y = 26, .toX = 25, .toY = 19},
    {.id = 1755, .floor = 17, .x = 31, .y = 18, .toX = 32, .toY = 24},
    {.id = 1756, .floor = 17, .x = 32, .y = 24, .toX = 31, .toY = 18},
    {.id = 1757, .floor = 17, .x = 33, .y = 30, .toX = 37, .toY = 22},
    {.id = 1758, .floor = 17, .x = 37, .y = 22, .toX = 33, .toY = 30},
    {.id = 1759, .floor = 17, .x = 36, .y = 38, .toX = 37, .toY = 30},
    {.id = 1760, .floor = 17, .x = 37, .y = 30, .toX = 36, .toY = 38},
    {.id = 1761, .floor = 17, .x = 33, .y = 16, .toX = 31, .toY = 18},
    {.id = 1762, .floor = 17, .x = 33, .y = 14, .toX = 17, .toY = 18},
    {.id = 1763, .floor = 17, .x = 33, .y = 10, .toX = 33, .toY = 18},
    {.id = 1764, .floor = 17, .x = 33, .y = 18, .toX = 39, .toY = 22},
    {.id = 1765, .floor = 17, .x = 39, .y = 22, .toX = 33, .toY = 18},
    {.id = 1766, .floor = 17, .x = 35, .y = 22, .toX = 39, .toY = 14},
    {.id = 1767, .floor = 17, .x = 39, .y = 14, .toX = 35, .toY = 22},
    {.id = 1768, .floor = 17, .x = 39, .y = 26, .toX = 36, .toY = 10},
    {.id = 1769, .floor = 17, .x = 36, .y = 10, .toX = 39, .toY = 26},
    {.id = 1770, .floor = 17, .x = 43, .y = 14, .toX = 25, .toY = 17},
    {.id = 1771, .floor = 17, .x = 42, .y = 9, .toX = 40, .toY = 24},
    {.id = 1772, .floor = 17, .x = 40, .y = 24, .toX = 42, .toY = 9},
};
// clang-format on

}  // namespace

// Chests and battles are left out because this floor has no such rows here, and those members keep
// their defaults. A new table takes effect only once it is named here, in the member order of
// FloorRows. The constant stands outside the unnamed namespace, but a const at namespace scope is
// still private to its file unless an earlier declaration makes it extern.
const FloorRows kFloorRows17 = {
    .stairs = kStairs, .relays = kRelays, .warps = kWarps, .arrivals = kDeepArrivals17};

// The id alone picks the event; the list is only handed on. The hook reads none of the tables
// above, so adding a warp or a flight of stairs needs no change here.
CEvent* CreateFloorEvent17(int id, CEventList* list) {
    switch (id) {
        // A case for a single class goes beside this label and takes its id away from the
        // template. There is no range check, so an id outside 1700..1799 would come through here
        // too.
        default:
            // The result goes back as it is, so a caller sees exactly what the template factory
            // answered, a null pointer included.
            return CreateTemplateEvent(id, list);
    }
}
