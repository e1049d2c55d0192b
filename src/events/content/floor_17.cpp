// The table of floor 17's events (ids 1700..1799) and the rows of its recurring events; it includes
// the recurring families of floors 6 to 20.
#include "events/content/deep_scenes.h"
#include "events/content/templates.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"

namespace {

// clang-format off
constexpr StairsRow kStairs[] = {
    {.id = 1701},
    {.id = 1773},
};
// The relay takes two ids of this floor, its own 1774 and its marker's 1775, so neither is free
// for another event. The start point runs on from relay to relay and does not follow the floor
// number: 14 on floor 16, 15 here, 16 on floor 18 and 17 on floor 20, with no relay row in floor
// 19's file.
constexpr RelayRow kRelays[] = {
    {.id = 1774, .marker = 1775, .startPoint = 15},
};
// These rows set only an id, so unlike floor 16's circles they name no guards and no sealed scene.
// The ids run without a gap from 1702 to 1772, between the stairs 1701 and 1773; a further warp
// can't simply continue the run, because 1773 to 1775 are taken.
constexpr WarpRow kWarps[] = {
    {.id = 1702},
    {.id = 1703},
    {.id = 1704},
    {.id = 1705},
    {.id = 1706},
    {.id = 1707},
    {.id = 1708},
    {.id = 1709},
    {.id = 1710},
    {.id = 1711},
    {.id = 1712},
    {.id = 1713},
    {.id = 1714},
    {.id = 1715},
    {.id = 1716},
    {.id = 1717},
    {.id = 1718},
    {.id = 1719},
    {.id = 1720},
    {.id = 1721},
    {.id = 1722},
    {.id = 1723},
    {.id = 1724},
    {.id = 1725},
    {.id = 1726},
    {.id = 1727},
    {.id = 1728},
    {.id = 1729},
    {.id = 1730},
    {.id = 1731},
    {.id = 1732},
    {.id = 1733},
    {.id = 1734},
    {.id = 1735},
    {.id = 1736},
    {.id = 1737},
    {.id = 1738},
    {.id = 1739},
    {.id = 1740},
    {.id = 1741},
    {.id = 1742},
    {.id = 1743},
    {.id = 1744},
    {.id = 1745},
    {.id = 1746},
    {.id = 1747},
    {.id = 1748},
    {.id = 1749},
    {.id = 1750},
    {.id = 1751},
    {.id = 1752},
    {.id = 1753},
    {.id = 1754},
    {.id = 1755},
    {.id = 1756},
    {.id = 1757},
    {.id = 1758},
    {.id = 1759},
    {.id = 1760},
    {.id = 1761},
    {.id = 1762},
    {.id = 1763},
    {.id = 1764},
    {.id = 1765},
    {.id = 1766},
    {.id = 1767},
    {.id = 1768},
    {.id = 1769},
    {.id = 1770},
    {.id = 1771},
    {.id = 1772},
};
// clang-format on

constexpr const FloorRows* kIncludes[] = {&kRecurringRows};

}  // namespace

// clang-format off
const FloorRows kFloorRows17 = {.stairs = kStairs, .relays = kRelays, .warps = kWarps, .arrivals = kDeepArrivals17, .includes = kIncludes};
// clang-format on
