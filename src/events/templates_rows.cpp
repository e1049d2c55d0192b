// The rows of the recurring events of floors 6 to 20, keyed by event id, and the lookup that turns
// an id into its family's event. Cells are the destinations an event writes; where an event itself
// stands is the event table's business.
#include <iterator>

#include "events/event_scene.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr StairsRow kStairs[] = {
    {.id = 601, .kind = StairsKind::prev, .floor = 6, .toFloor = 5, .toX = 17, .toY = 33},
    {.id = 602, .kind = StairsKind::prev, .floor = 6, .toFloor = 5, .toX = 24, .toY = 44},
    {.id = 606, .kind = StairsKind::next, .floor = 6, .toFloor = 7, .toX = 28, .toY = 14},
    {.id = 616, .kind = StairsKind::prev, .floor = 6, .toFloor = 5, .toX = 31, .toY = 19},
    {.id = 701, .kind = StairsKind::prev, .floor = 7, .toFloor = 6, .toX = 48, .toY = 10},
    {.id = 708, .kind = StairsKind::next, .floor = 7, .toFloor = 8, .toX = 24, .toY = 1},
    {.id = 801, .kind = StairsKind::prev, .floor = 8, .toFloor = 7, .toX = 24, .toY = 1},
    {.id = 802, .kind = StairsKind::next, .floor = 8, .toFloor = 9, .toX = 26, .toY = 12},
    {.id = 901, .kind = StairsKind::prev, .floor = 9, .toFloor = 8, .toX = 42, .toY = 31},
    {.id = 915, .kind = StairsKind::next, .floor = 9, .toFloor = 10, .toX = 23, .toY = 26},
    {.id = 1001, .kind = StairsKind::prev, .floor = 10, .toFloor = 9, .toX = 23, .toY = 11},
    {.id = 1002, .kind = StairsKind::nextDepth, .floor = 10, .toFloor = 11, .toX = 26, .toY = 25},
    {.id = 1003, .kind = StairsKind::nextDepth, .floor = 10, .toFloor = 11, .toX = 17, .toY = 41},
    {.id = 1004, .kind = StairsKind::nextDepth, .floor = 10, .toFloor = 11, .toX = 1, .toY = 49},
    {.id = 1005, .kind = StairsKind::nextDepth, .floor = 10, .toFloor = 11, .toX = 32, .toY = 36},
    {.id = 1006, .kind = StairsKind::nextDepth, .floor = 10, .toFloor = 11, .toX = 29, .toY = 19},
    {.id = 1009, .kind = StairsKind::next, .floor = 10, .toFloor = 11, .toX = 34, .toY = 24},
    {.id = 1100, .kind = StairsKind::prev, .floor = 11, .toFloor = 10, .toX = 26, .toY = 25},
    {.id = 1101, .kind = StairsKind::prev, .floor = 11, .toFloor = 10, .toX = 16, .toY = 40},
    {.id = 1102, .kind = StairsKind::prev, .floor = 11, .toFloor = 10, .toX = 29, .toY = 19},
    {.id = 1103, .kind = StairsKind::nextDepth, .floor = 11, .toFloor = 12, .toX = 23, .toY = 24},
    {.id = 1104, .kind = StairsKind::nextDepth, .floor = 11, .toFloor = 12, .toX = 44, .toY = 46},
    {.id = 1105, .kind = StairsKind::nextDepth, .floor = 11, .toFloor = 12, .toX = 44, .toY = 6},
    {.id = 1106, .kind = StairsKind::prev, .floor = 11, .toFloor = 10, .toX = 34, .toY = 22},
    {.id = 1107, .kind = StairsKind::nextDepth, .floor = 11, .toFloor = 12, .toX = 48, .toY = 48},
    {.id = 1108, .kind = StairsKind::nextDepth, .floor = 11, .toFloor = 12, .toX = 13, .toY = 48},
    {.id = 1109, .kind = StairsKind::prev, .floor = 11, .toFloor = 10, .toX = 1, .toY = 49},
    {.id = 1110, .kind = StairsKind::nextDepth, .floor = 11, .toFloor = 12, .toX = 32, .toY = 31},
    {.id = 1111, .kind = StairsKind::prev, .floor = 11, .toFloor = 10, .toX = 32, .toY = 37},
    {.id = 1203, .kind = StairsKind::prev, .floor = 12, .toFloor = 11, .toX = 23, .toY = 24},
    {.id = 1204, .kind = StairsKind::prev, .floor = 12, .toFloor = 11, .toX = 45, .toY = 47},
    {.id = 1205, .kind = StairsKind::prev, .floor = 12, .toFloor = 11, .toX = 44, .toY = 6},
    {.id = 1206, .kind = StairsKind::prev, .floor = 12, .toFloor = 11, .toX = 49, .toY = 47},
    {.id = 1207, .kind = StairsKind::prev, .floor = 12, .toFloor = 11, .toX = 13, .toY = 49},
    {.id = 1208, .kind = StairsKind::prev, .floor = 12, .toFloor = 11, .toX = 32, .toY = 31},
    {.id = 1226, .kind = StairsKind::next, .floor = 12, .toFloor = 13, .toX = 25, .toY = 11},
    {.id = 1301, .kind = StairsKind::prev, .floor = 13, .toFloor = 12, .toX = 25, .toY = 10},
    {.id = 1332, .kind = StairsKind::next, .floor = 13, .toFloor = 14, .toX = 26, .toY = 9},
    {.id = 1401, .kind = StairsKind::prev, .floor = 14, .toFloor = 13, .toX = 25, .toY = 4},
    {.id = 1402, .kind = StairsKind::next, .floor = 14, .toFloor = 15, .toX = 42, .toY = 46},
    {.id = 1501, .kind = StairsKind::prev, .floor = 15, .toFloor = 14, .toX = 41, .toY = 45},
    {.id = 1504, .kind = StairsKind::next, .floor = 15, .toFloor = 16, .toX = 23, .toY = 21},
    {.id = 1601, .kind = StairsKind::prev, .floor = 16, .toFloor = 15, .toX = 23, .toY = 21},
    {.id = 1613, .kind = StairsKind::next, .floor = 16, .toFloor = 17, .toX = 25, .toY = 25},
    {.id = 1701, .kind = StairsKind::prev, .floor = 17, .toFloor = 16, .toX = 26, .toY = 21},
    {.id = 1773, .kind = StairsKind::next, .floor = 17, .toFloor = 18, .toX = 25, .toY = 6},
    {.id = 1801, .kind = StairsKind::prev, .floor = 18, .toFloor = 17, .toX = 25, .toY = 4},
    {.id = 1804, .kind = StairsKind::next, .floor = 18, .toFloor = 19, .toX = 24, .toY = 47},
    {.id = 1901, .kind = StairsKind::prev, .floor = 19, .toFloor = 18, .toX = 24, .toY = 47},
    {.id = 1902, .kind = StairsKind::next, .floor = 19, .toFloor = 20, .toX = 24, .toY = 38},
    {.id = 2001, .kind = StairsKind::prev, .floor = 20, .toFloor = 19, .toX = 24, .toY = 40},
    {.id = 2050, .kind = StairsKind::next, .floor = 20, .toFloor = 21, .toX = 24, .toY = 4},
};
constexpr WarpRow kWarps[] = {
    {.id = 709, .toX = 40, .toY = 26, .armsId = -1},
    {.id = 710, .toX = 6, .toY = 0, .armsId = -1},
    {.id = 711, .toX = 8, .toY = 25, .armsId = -1},
    {.id = 712, .toX = 4, .toY = 2, .armsId = -1},
    {.id = 713, .toX = 23, .toY = 45, .armsId = -1},
    {.id = 714, .toX = 29, .toY = 19, .armsId = -1},
    {.id = 715, .toX = 14, .toY = 8, .armsId = -1},
    {.id = 716, .toX = 8, .toY = 7, .armsId = -1},
    {.id = 717, .toX = 49, .toY = 0, .armsId = -1},
    {.id = 718, .toX = 2, .toY = 15, .armsId = -1},
    {.id = 719, .toX = 13, .toY = 15, .armsId = -1},
    {.id = 720, .toX = 29, .toY = 42, .armsId = -1},
    {.id = 721, .toX = 40, .toY = 10, .armsId = -1},
    {.id = 722, .toX = 18, .toY = 10, .armsId = -1},
    {.id = 723, .toX = 34, .toY = 23, .armsId = -1},
    {.id = 724, .toX = 16, .toY = 13, .armsId = -1},
    {.id = 725, .toX = 40, .toY = 24, .armsId = -1},
    {.id = 726, .toX = 12, .toY = 21, .armsId = -1},
    {.id = 727, .toX = 17, .toY = 45, .armsId = -1},
    {.id = 728, .toX = 19, .toY = 33, .armsId = -1},
    {.id = 729, .toX = 44, .toY = 29, .armsId = -1},
    {.id = 730, .toX = 14, .toY = 25, .armsId = -1},
    {.id = 731, .toX = 36, .toY = 21, .armsId = -1},
    {.id = 732, .toX = 13, .toY = 38, .armsId = -1},
    {.id = 733, .toX = 24, .toY = 16, .armsId = -1},
    {.id = 734, .toX = 24, .toY = 16, .armsId = -1},
    {.id = 735, .toX = 34, .toY = 8, .armsId = -1},
    {.id = 736, .toX = 40, .toY = 0, .armsId = -1},
    {.id = 737, .toX = 13, .toY = 15, .armsId = -1},
    {.id = 738, .toX = 20, .toY = 48, .armsId = -1},
    {.id = 739, .toX = 35, .toY = 15, .armsId = -1},
    {.id = 740, .toX = 35, .toY = 15, .armsId = -1},
    {.id = 741, .toX = 29, .toY = 33, .armsId = -1},
    {.id = 742, .toX = 35, .toY = 15, .armsId = -1},
    {.id = 743, .toX = 40, .toY = 33, .armsId = -1},
    {.id = 744, .toX = 41, .toY = 4, .armsId = -1},
    {.id = 745, .toX = 43, .toY = 8, .armsId = -1},
    {.id = 746, .toX = 32, .toY = 13, .armsId = -1},
    {.id = 747, .toX = 19, .toY = 19, .armsId = -1},
    {.id = 748, .toX = 13, .toY = 15, .armsId = -1},
    {.id = 749, .toX = 13, .toY = 15, .armsId = -1},
    {.id = 750, .toX = 13, .toY = 15, .armsId = -1},
    {.id = 751, .toX = 13, .toY = 15, .armsId = -1},
    {.id = 752, .toX = 13, .toY = 15, .armsId = -1},
    {.id = 753, .toX = 13, .toY = 15, .armsId = -1},
    {.id = 754, .toX = 13, .toY = 15, .armsId = -1},
    {.id = 755, .toX = 13, .toY = 15, .armsId = -1},
    {.id = 756, .toX = 13, .toY = 15, .armsId = -1},
    {.id = 757, .toX = 13, .toY = 15, .armsId = -1},
    {.id = 758, .toX = 13, .toY = 15, .armsId = -1},
    {.id = 759, .toX = 13, .toY = 15, .armsId = -1},
    {.id = 921, .toX = 24, .toY = 15, .armsId = 922},
    {.id = 922, .toX = 24, .toY = 16, .armsId = -1},
    {.id = 1319, .toX = 25, .toY = 26, .armsId = -1},
    {.id = 1529, .toX = 6, .toY = 48, .armsId = -1},
    {.id = 1702, .toX = 13, .toY = 28, .armsId = -1},
    {.id = 1703, .toX = 8, .toY = 9, .armsId = -1},
    {.id = 1704, .toX = 37, .toY = 28, .armsId = -1},
    {.id = 1705, .toX = 7, .toY = 14, .armsId = -1},
    {.id = 1706, .toX = 25, .toY = 0, .armsId = -1},
    {.id = 1707, .toX = 7, .toY = 16, .armsId = -1},
    {.id = 1708, .toX = 25, .toY = 19, .armsId = -1},
    {.id = 1709, .toX = 17, .toY = 18, .armsId = -1},
    {.id = 1710, .toX = 14, .toY = 10, .armsId = -1},
    {.id = 1711, .toX = 23, .toY = 31, .armsId = -1},
    {.id = 1712, .toX = 11, .toY = 22, .armsId = -1},
    {.id = 1713, .toX = 17, .toY = 14, .armsId = -1},
    {.id = 1714, .toX = 17, .toY = 30, .armsId = -1},
    {.id = 1715, .toX = 9, .toY = 22, .armsId = -1},
    {.id = 1716, .toX = 26, .toY = 46, .armsId = -1},
    {.id = 1717, .toX = 29, .toY = 30, .armsId = -1},
    {.id = 1718, .toX = 17, .toY = 26, .armsId = -1},
    {.id = 1719, .toX = 25, .toY = 30, .armsId = -1},
    {.id = 1720, .toX = 24, .toY = 46, .armsId = -1},
    {.id = 1721, .toX = 10, .toY = 24, .armsId = -1},
    {.id = 1722, .toX = 13, .toY = 22, .armsId = -1},
    {.id = 1723, .toX = 35, .toY = 30, .armsId = -1},
    {.id = 1724, .toX = 19, .toY = 18, .armsId = -1},
    {.id = 1725, .toX = 25, .toY = 17, .armsId = -1},
    {.id = 1726, .toX = 25, .toY = 19, .armsId = -1},
    {.id = 1727, .toX = 15, .toY = 22, .armsId = -1},
    {.id = 1728, .toX = 14, .toY = 38, .armsId = -1},
    {.id = 1729, .toX = 15, .toY = 30, .armsId = -1},
    {.id = 1730, .toX = 29, .toY = 30, .armsId = -1},
    {.id = 1731, .toX = 17, .toY = 26, .armsId = -1},
    {.id = 1732, .toX = 32, .toY = 22, .armsId = -1},
    {.id = 1733, .toX = 20, .toY = 24, .armsId = -1},
    {.id = 1734, .toX = 26, .toY = 13, .armsId = -1},
    {.id = 1735, .toX = 25, .toY = 11, .armsId = -1},
    {.id = 1736, .toX = 43, .toY = 16, .armsId = -1},
    {.id = 1737, .toX = 26, .toY = 13, .armsId = -1},
    {.id = 1738, .toX = 16, .toY = 38, .armsId = -1},
    {.id = 1739, .toX = 21, .toY = 30, .armsId = -1},
    {.id = 1740, .toX = 23, .toY = 31, .armsId = -1},
    {.id = 1741, .toX = 16, .toY = 40, .armsId = -1},
    {.id = 1742, .toX = 41, .toY = 22, .armsId = -1},
    {.id = 1743, .toX = 25, .toY = 28, .armsId = -1},
    {.id = 1744, .toX = 25, .toY = 19, .armsId = -1},
    {.id = 1745, .toX = 34, .toY = 40, .armsId = -1},
    {.id = 1746, .toX = 30, .toY = 24, .armsId = -1},
    {.id = 1747, .toX = 26, .toY = 44, .armsId = -1},
    {.id = 1748, .toX = 27, .toY = 31, .armsId = -1},
    {.id = 1749, .toX = 34, .toY = 38, .armsId = -1},
    {.id = 1750, .toX = 23, .toY = 42, .armsId = -1},
    {.id = 1751, .toX = 25, .toY = 30, .armsId = -1},
    {.id = 1752, .toX = 36, .toY = 38, .armsId = -1},
    {.id = 1753, .toX = 14, .toY = 38, .armsId = -1},
    {.id = 1754, .toX = 25, .toY = 19, .armsId = -1},
    {.id = 1755, .toX = 32, .toY = 24, .armsId = -1},
    {.id = 1756, .toX = 31, .toY = 18, .armsId = -1},
    {.id = 1757, .toX = 37, .toY = 22, .armsId = -1},
    {.id = 1758, .toX = 33, .toY = 30, .armsId = -1},
    {.id = 1759, .toX = 37, .toY = 30, .armsId = -1},
    {.id = 1760, .toX = 36, .toY = 38, .armsId = -1},
    {.id = 1761, .toX = 31, .toY = 18, .armsId = -1},
    {.id = 1762, .toX = 17, .toY = 18, .armsId = -1},
    {.id = 1763, .toX = 33, .toY = 18, .armsId = -1},
    {.id = 1764, .toX = 39, .toY = 22, .armsId = -1},
    {.id = 1765, .toX = 33, .toY = 18, .armsId = -1},
    {.id = 1766, .toX = 39, .toY = 14, .armsId = -1},
    {.id = 1767, .toX = 35, .toY = 22, .armsId = -1},
    {.id = 1768, .toX = 36, .toY = 10, .armsId = -1},
    {.id = 1769, .toX = 39, .toY = 26, .armsId = -1},
    {.id = 1770, .toX = 25, .toY = 17, .armsId = -1},
    {.id = 1771, .toX = 40, .toY = 24, .armsId = -1},
    {.id = 1772, .toX = 42, .toY = 9, .armsId = -1},
    {.id = 1805, .toX = 25, .toY = 0, .armsId = -1},
    {.id = 1806, .toX = 14, .toY = 22, .armsId = -1},
    {.id = 1807, .toX = 14, .toY = 22, .armsId = -1},
    {.id = 1907, .toX = 22, .toY = 43, .armsId = 1911},
    {.id = 1908, .toX = 23, .toY = 43, .armsId = 1912},
    {.id = 1909, .toX = 25, .toY = 43, .armsId = 1913},
    {.id = 1910, .toX = 26, .toY = 43, .armsId = 1914},
    {.id = 1911, .toX = 1, .toY = 15, .armsId = -1},
    {.id = 1912, .toX = 23, .toY = 7, .armsId = -1},
    {.id = 1913, .toX = 26, .toY = 7, .armsId = -1},
    {.id = 1914, .toX = 32, .toY = 8, .armsId = -1},
    {.id = 1915, .toX = 24, .toY = 14, .armsId = -1},
    {.id = 1916, .toX = 24, .toY = 43, .armsId = 1915},
    {.id = 2038, .toX = 24, .toY = 42, .armsId = 2039},
    {.id = 2039, .toX = 45, .toY = 32, .armsId = -1},
};
constexpr ChestRow kChests[] = {
    {.id = 608, .item = 9, .points = 0},
    {.id = 609, .item = 59, .points = 0},
    {.id = 610, .item = -1, .points = 2400},
    {.id = 611, .item = 62, .points = 0},
    {.id = 612, .item = -1, .points = 3000},
    {.id = 613, .item = 26, .points = 0},
    {.id = 765, .item = 66, .points = 0},
    {.id = 766, .item = 70, .points = 0},
    {.id = 767, .item = 60, .points = 0},
    {.id = 768, .item = 42, .points = 0},
    {.id = 769, .item = 13, .points = 0},
    {.id = 770, .item = -1, .points = 3600},
    {.id = 771, .item = -1, .points = 3600},
    {.id = 812, .item = 51, .points = 0},
    {.id = 813, .item = 41, .points = 0},
    {.id = 814, .item = 44, .points = 0},
    {.id = 909, .item = 64, .points = 0},
    {.id = 910, .item = 51, .points = 0},
    {.id = 911, .item = 67, .points = 0},
    {.id = 912, .item = 45, .points = 0},
    {.id = 913, .item = -1, .points = 3600},
    {.id = 914, .item = -1, .points = 4000},
    {.id = 1022, .item = 74, .points = 0},
    {.id = 1023, .item = 2, .points = 0},
    {.id = 1024, .item = -1, .points = 12000},
    {.id = 1025, .item = 22, .points = 0},
    {.id = 1026, .item = 14, .points = 0},
    {.id = 1027, .item = 73, .points = 0},
    {.id = 1028, .item = 18, .points = 0},
    {.id = 1029, .item = 46, .points = 0},
    {.id = 1030, .item = 47, .points = 0},
    {.id = 1031, .item = -1, .points = 6000},
    {.id = 1032, .item = -1, .points = 7200},
    {.id = 1033, .item = 14, .points = 0},
    {.id = 1034, .item = 26, .points = 0},
    {.id = 1035, .item = 53, .points = 0},
    {.id = 1126, .item = -1, .points = 15000},
    {.id = 1127, .item = -1, .points = 8000},
    {.id = 1128, .item = 60, .points = 0},
    {.id = 1129, .item = 56, .points = 0},
    {.id = 1130, .item = 63, .points = 0},
    {.id = 1131, .item = -1, .points = 10000},
    {.id = 1132, .item = 59, .points = 0},
    {.id = 1133, .item = 10, .points = 0},
    {.id = 1134, .item = 46, .points = 0},
    {.id = 1135, .item = 54, .points = 0},
    {.id = 1136, .item = 37, .points = 0},
    {.id = 1137, .item = 29, .points = 0},
    {.id = 1138, .item = -1, .points = 10000},
    {.id = 1139, .item = -1, .points = 10000},
    {.id = 1140, .item = 27, .points = 0},
    {.id = 1141, .item = 66, .points = 0},
    {.id = 1233, .item = 42, .points = 0},
    {.id = 1234, .item = -1, .points = 10000},
    {.id = 1235, .item = -1, .points = 10000},
    {.id = 1236, .item = 61, .points = 0},
    {.id = 1237, .item = 64, .points = 0},
    {.id = 1238, .item = 50, .points = 0},
    {.id = 1239, .item = 34, .points = 0},
    {.id = 1240, .item = 65, .points = 0},
    {.id = 1334, .item = 44, .points = 0},
    {.id = 1335, .item = 23, .points = 0},
    {.id = 1336, .item = 15, .points = 0},
    {.id = 1337, .item = 7, .points = 0},
    {.id = 1338, .item = 3, .points = 0},
    {.id = 1339, .item = 81, .points = 0},
    {.id = 1340, .item = -1, .points = 10000},
    {.id = 1341, .item = -1, .points = 15000},
    {.id = 1342, .item = 6, .points = 0},
    {.id = 1343, .item = 80, .points = 0},
    {.id = 1344, .item = 77, .points = 0},
    {.id = 1345, .item = 45, .points = 0},
    {.id = 1346, .item = 78, .points = 0},
    {.id = 1347, .item = 79, .points = 0},
    {.id = 1414, .item = 40, .points = 0},
    {.id = 1415, .item = -1, .points = 20000},
    {.id = 1416, .item = 43, .points = 0},
    {.id = 1417, .item = -1, .points = 20000},
    {.id = 1418, .item = 83, .points = 0},
    {.id = 1419, .item = 82, .points = 0},
    {.id = 1506, .item = 72, .points = 0},
    {.id = 1507, .item = 69, .points = 0},
    {.id = 1508, .item = -1, .points = 20000},
    {.id = 1509, .item = -1, .points = 16000},
    {.id = 1510, .item = -1, .points = 20000},
    {.id = 1511, .item = 58, .points = 0},
    {.id = 1512, .item = 41, .points = 0},
    {.id = 1513, .item = 75, .points = 0},
    {.id = 1514, .item = 30, .points = 0},
    {.id = 1515, .item = 51, .points = 0},
    {.id = 1614, .item = 88, .points = 0},
    {.id = 1615, .item = 74, .points = 0},
    {.id = 1616, .item = 86, .points = 0},
    {.id = 1617, .item = 19, .points = 0},
    {.id = 1618, .item = 35, .points = 0},
    {.id = 1619, .item = -1, .points = 24000},
    {.id = 1620, .item = -1, .points = 28000},
    {.id = 1621, .item = 82, .points = 0},
    {.id = 1622, .item = 11, .points = 0},
    {.id = 1623, .item = 50, .points = 0},
    {.id = 1624, .item = 84, .points = 0},
    {.id = 1808, .item = -1, .points = 32000},
    {.id = 1809, .item = -1, .points = 30000},
    {.id = 1810, .item = 75, .points = 0},
    {.id = 1811, .item = 23, .points = 0},
    {.id = 1812, .item = 89, .points = 0},
    {.id = 1813, .item = 91, .points = 0},
    {.id = 1814, .item = 15, .points = 0},
    {.id = 1815, .item = 90, .points = 0},
    {.id = 1917, .item = 80, .points = 0},
    {.id = 1918, .item = 76, .points = 0},
    {.id = 1919, .item = 68, .points = 0},
    {.id = 1920, .item = 7, .points = 0},
    {.id = 1921, .item = 93, .points = 0},
    {.id = 1922, .item = 3, .points = 0},
    {.id = 1923, .item = 79, .points = 0},
    {.id = 1924, .item = 40, .points = 0},
    {.id = 1925, .item = 31, .points = 0},
    {.id = 1926, .item = -1, .points = 88000},
    {.id = 1927, .item = 23, .points = 0},
    {.id = 1928, .item = -1, .points = 70000},
    {.id = 1929, .item = 15, .points = 0},
    {.id = 1930, .item = 87, .points = 0},
    {.id = 1931, .item = 94, .points = 0},
    {.id = 2012, .item = 95, .points = 0},
    {.id = 2013, .item = -1, .points = 168000},
    {.id = 2014, .item = -1, .points = 124000},
    {.id = 2015, .item = 61, .points = 0},
    {.id = 2016, .item = 77, .points = 0},
    {.id = 2017, .item = 85, .points = 0},
    {.id = 2018, .item = -1, .points = 555555},
};

constexpr int kRelayPoints[] = {702, 902, 904, 1227, 1302, 1404, 1502, 1602, 1774, 1802, 2010};

constexpr GhostPage kGhost803[3] = {
    {.leftRoster = 0, .rightRoster = -1, .side = kSpeakLeft, .lines = {"It's gone... back to sleep, I hope."}},
    {.leftRoster = 0, .rightRoster = 1, .side = kSpeakRight, .lines = {"Whoever it was, it's at rest now."}},
    {.leftRoster = 0, .rightRoster = 1, .side = kSpeakLeft, .lines = {"It kept saying a name.", "Someone it was waiting for.", "I hope they find each other."}},
};
constexpr GhostPage kGhost804[3] = {
    {.leftRoster = 1, .rightRoster = -1, .side = kSpeakLeft, .lines = {"Brr. My fingers are still cold."}},
    {.leftRoster = 1, .rightRoster = 0, .side = kSpeakRight, .lines = {"Ghosts do that. Let's keep moving."}},
    {.leftRoster = 1, .rightRoster = 0, .side = kSpeakLeft, .lines = {"Right behind you. Very close behind."}},
};
constexpr GhostPage kGhost805[3] = {
    {.leftRoster = 1, .rightRoster = -1, .side = kSpeakLeft, .lines = {"That one was angry.", "Did you see its eyes?"}},
    {.leftRoster = 1, .rightRoster = 0, .side = kSpeakRight, .lines = {"It was guarding something.", "Or someone."}},
    {.leftRoster = 1, .rightRoster = 0, .side = kSpeakLeft, .lines = {"Then we're getting close."}},
};
constexpr GhostPage kGhost806[3] = {
    {.leftRoster = 1, .rightRoster = -1, .side = kSpeakLeft, .lines = {"That's the last of them,", "isn't it?"}},
    {.leftRoster = 1, .rightRoster = 0, .side = kSpeakRight, .lines = {"I think so. The halls feel", "quieter already."}},
    {.leftRoster = 1, .rightRoster = 0, .side = kSpeakLeft, .lines = {"Let's tell whoever sent us.", "And then let's sleep for a week.", "Two weeks."}},
};

constexpr BattleRow kBattles[] = {
    {.id = 605, .family = BattleFamily::guardian, .battleId = 15, .circleFloor = 5},
    {.id = 614, .family = BattleFamily::butterfly, .battleId = 24},
    {.id = 617, .family = BattleFamily::seal, .battleId = 27, .page16Lines = 2, .page17Lines = 2},
    {.id = 772, .family = BattleFamily::butterfly, .battleId = 24},
    {.id = 803, .family = BattleFamily::ghost, .battleId = 17, .ghost = kGhost803},
    {.id = 804, .family = BattleFamily::ghost, .battleId = 17, .ghost = kGhost804},
    {.id = 805, .family = BattleFamily::ghost, .battleId = 17, .ghost = kGhost805},
    {.id = 806, .family = BattleFamily::ghost, .battleId = 17, .ghost = kGhost806},
    {.id = 815, .family = BattleFamily::butterfly, .battleId = 24},
    {.id = 816, .family = BattleFamily::symbol, .battleId = 60},
    {.id = 916, .family = BattleFamily::butterfly, .battleId = 24},
    {.id = 923, .family = BattleFamily::seal, .battleId = 66, .page16Lines = 3, .page17Lines = 1},
    {.id = 1020, .family = BattleFamily::butterfly, .battleId = 24},
    {.id = 1036, .family = BattleFamily::symbol, .battleId = 61},
    {.id = 1241, .family = BattleFamily::symbol, .battleId = 62},
    {.id = 1242, .family = BattleFamily::symbol, .battleId = 63},
    {.id = 1420, .family = BattleFamily::guardian, .battleId = 37, .circleFloor = 15},
    {.id = 1421, .family = BattleFamily::guardian, .battleId = 38, .circleFloor = 15},
    {.id = 1526, .family = BattleFamily::guardian, .battleId = 39, .circleFloor = 15},
    {.id = 1527, .family = BattleFamily::guardian, .battleId = 40, .circleFloor = 16},
    {.id = 1817, .family = BattleFamily::symbol, .battleId = 47},
    {.id = 1932, .family = BattleFamily::symbol, .battleId = 53},
    {.id = 1933, .family = BattleFamily::symbol, .battleId = 54},
    {.id = 1934, .family = BattleFamily::symbol, .battleId = 55},
    {.id = 1935, .family = BattleFamily::symbol, .battleId = 56},
    {.id = 2032, .family = BattleFamily::symbol, .battleId = 48},
    {.id = 2033, .family = BattleFamily::symbol, .battleId = 49},
    {.id = 2034, .family = BattleFamily::symbol, .battleId = 50},
    {.id = 2035, .family = BattleFamily::symbol, .battleId = 51},
    {.id = 2036, .family = BattleFamily::symbol, .battleId = 52},
    {.id = 2041, .family = BattleFamily::seal, .battleId = 65, .page16Lines = 2, .page17Lines = 1},
};

constexpr StarGateRow kStarGates[] = {
    {.id = 919, .bounded = false, .stars = 2, .passX = 31, .passY = 18},
    {.id = 920, .bounded = false, .stars = 2, .passX = 9, .passY = 0},
    {.id = 2020, .bounded = true, .stars = 2, .passX = 37, .passY = 6},
    {.id = 2021, .bounded = false, .stars = 2, .passX = 37, .passY = 5},
    {.id = 2022, .bounded = false, .stars = 2, .passX = 24, .passY = 13},
    {.id = 2023, .bounded = false, .stars = 2, .passX = 24, .passY = 12},
    {.id = 2024, .bounded = false, .stars = 2, .passX = 27, .passY = 23},
    {.id = 2025, .bounded = false, .stars = 2, .passX = 27, .passY = 22},
    {.id = 2026, .bounded = false, .stars = 3, .passX = 25, .passY = 23},
    {.id = 2027, .bounded = false, .stars = 3, .passX = 25, .passY = 22},
    {.id = 2028, .bounded = false, .stars = 4, .passX = 23, .passY = 23},
    {.id = 2029, .bounded = false, .stars = 4, .passX = 23, .passY = 22},
    {.id = 2030, .bounded = false, .stars = 5, .passX = 21, .passY = 23},
    {.id = 2031, .bounded = false, .stars = 5, .passX = 21, .passY = 22},
};

constexpr PushbackRow kPushbacks[] = {
    {.id = 1007, .flag = 1202, .wanted = 1}, {.id = 1008, .flag = 1202, .wanted = 0},
    {.id = 1010, .flag = 1200, .wanted = 0}, {.id = 1011, .flag = 1201, .wanted = 0},
    {.id = 1012, .flag = 1201, .wanted = 0}, {.id = 1014, .flag = 1201, .wanted = 1},
    {.id = 1015, .flag = 1202, .wanted = 0}, {.id = 1113, .flag = 1202, .wanted = 1},
    {.id = 1114, .flag = 1201, .wanted = 1}, {.id = 1115, .flag = 1201, .wanted = 1},
    {.id = 1116, .flag = 1201, .wanted = 1}, {.id = 1117, .flag = 1202, .wanted = 1},
    {.id = 1118, .flag = 1200, .wanted = 0}, {.id = 1119, .flag = 1200, .wanted = 1},
    {.id = 1120, .flag = 1200, .wanted = 0}, {.id = 1210, .flag = 1200, .wanted = 1},
    {.id = 1211, .flag = 1201, .wanted = 1}, {.id = 1213, .flag = 1200, .wanted = 0},
    {.id = 1214, .flag = 1200, .wanted = 1}, {.id = 1215, .flag = 1202, .wanted = 1},
    {.id = 1216, .flag = 1201, .wanted = 1}, {.id = 1217, .flag = 1201, .wanted = 0},
    {.id = 1219, .flag = 1202, .wanted = 0}, {.id = 1220, .flag = 1200, .wanted = 0},
};

struct SwitchRow {
    int id;
    int flag;
};
constexpr SwitchRow kSwitches[] = {
    {.id = 1013, .flag = 1202}, {.id = 1016, .flag = 1200}, {.id = 1209, .flag = 1201},
    {.id = 1212, .flag = 1202}, {.id = 1218, .flag = 1201},
};

constexpr int kTerminals[] = {1017, 1121, 1222, 1223};

constexpr DialogueRow kDialogues[] = {
    {.id = 615, .family = DialogueFamily::short323, .otherId = 525},
    {.id = 618, .family = DialogueFamily::long324, .otherId = -1},
    {.id = 704, .family = DialogueFamily::twin704, .otherId = 705},
    {.id = 705, .family = DialogueFamily::twin704, .otherId = 704},
    {.id = 774, .family = DialogueFamily::long324, .otherId = -1},
    {.id = 917, .family = DialogueFamily::long324, .otherId = -1},
    {.id = 1122, .family = DialogueFamily::long324, .otherId = -1},
    {.id = 1230, .family = DialogueFamily::long324, .otherId = -1},
};
// clang-format on

template <class Row, std::size_t N>
const Row* FindRow(const Row (&rows)[N], int id) {
    for (const Row& r : rows) {
        if (r.id == id) return &r;
    }
    return nullptr;
}

bool InList(const int* first, const int* last, int id) {
    for (const int* p = first; p != last; ++p) {
        if (*p == id) return true;
    }
    return false;
}

}  // namespace

CEvent* CreateTemplateEvent(int id, CEventList* list) {
    if (const StairsRow* r = FindRow(kStairs, id)) return new CStairsEvent(list, *r);
    if (InList(std::begin(kRelayPoints), std::end(kRelayPoints), id)) return new CRelayPointEvent(list, id);
    if (InList(std::begin(kRelayPoints), std::end(kRelayPoints), id - 1)) return new CRelayMarkerEvent(list);
    if (const WarpRow* r = FindRow(kWarps, id)) return new CWarpEvent(list, *r);
    if (const ChestRow* r = FindRow(kChests, id)) return new CChestEvent(list, *r);
    if (const BattleRow* r = FindRow(kBattles, id)) return new CBattleEvent(list, *r);
    if (const StarGateRow* r = FindRow(kStarGates, id)) return new CStarGateEvent(list, *r);
    if (const PushbackRow* r = FindRow(kPushbacks, id)) return new CPushbackEvent(list, *r);
    if (const SwitchRow* r = FindRow(kSwitches, id)) return new CColourSwitchEvent(list, r->flag);
    if (InList(std::begin(kTerminals), std::end(kTerminals), id)) return new CTerminalEvent(list, id);
    if (id != 516 && id != 517 && InList(std::begin(kRelicFindIds), std::end(kRelicFindIds), id))
        return new CRelicFindEvent(list, id);
    if (const DialogueRow* r = FindRow(kDialogues, id)) return new CDialogueEvent(list, *r);
    return nullptr;
}

namespace {

// Every id held by a family, in family order; built once.
struct IdIndex {
    int ids[700];
    std::size_t count = 0;
    void Add(int id) {
        if (count < std::size(ids)) ids[count++] = id;
    }
    IdIndex() {
        for (const auto& r : kStairs) Add(r.id);
        for (int id : kRelayPoints) {
            Add(id);
            Add(id + 1);
        }
        for (const auto& r : kWarps) Add(r.id);
        for (const auto& r : kChests) Add(r.id);
        for (const auto& r : kBattles) Add(r.id);
        for (const auto& r : kStarGates) Add(r.id);
        for (const auto& r : kPushbacks) Add(r.id);
        for (const auto& r : kSwitches) Add(r.id);
        for (int id : kTerminals) Add(id);
        for (int id : kRelicFindIds) {
            if (id >= 600) Add(id);
        }
        for (const auto& r : kDialogues) Add(r.id);
    }
};

const IdIndex& Index() {
    static const IdIndex index;
    return index;
}

}  // namespace

std::size_t TemplateIdCount() {
    return Index().count;
}

int TemplateIdAt(std::size_t k) {
    return k < Index().count ? Index().ids[k] : -1;
}
