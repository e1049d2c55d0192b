// Checks the shipped wall maps against the event catalogue and the floor drawings they come from.
// Every failure names the floor, the cell and the rule it breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../tools/worldgen/floor_drawing.h"
#include "events/frame/event_catalogue.h"
#include "support/case_names.h"

namespace {

constexpr int kN = 50;
using Cell = std::pair<int, int>;
using Map = std::array<std::array<int, kN>, kN>;

// Side bits by direction: west, south, east, north.
constexpr int kDx[4] = {-1, 0, 1, 0};
constexpr int kDy[4] = {0, 1, 0, -1};
constexpr int kBit[4] = {1, 2, 4, 8};
constexpr int kOpposite[4] = {4, 8, 1, 2};

struct StartPoint {
    int floor, x, y;
};
// Floor 1's entry and the dungeon's start points.
constexpr StartPoint kStartPoints[] = {
    {1, 19, 19}, {2, 39, 17}, {3, 24, 4},  {4, 21, 47},  {4, 28, 47},  {5, 24, 31},  {7, 24, 10},
    {9, 27, 12}, {9, 18, 11}, {12, 32, 45}, {13, 25, 19}, {14, 26, 11}, {15, 45, 47}, {16, 22, 25},
    {17, 25, 3}, {18, 24, 43}, {20, 24, 9}, {22, 22, 47}, {23, 24, 6},  {24, 7, 33},  {25, 25, 30},
    {26, 2, 2},  {27, 28, 4},  {29, 28, 4}, {30, 24, 2},
};

struct Rect {
    int x0, x1, y0, y1;
    bool Has(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
// Map regions that pick a random-encounter formation set; each must hold a walkable cell.
struct Band {
    int floor;
    const char* name;
    Rect a, b;  // the band is a, or b when b is not empty
    bool outside;  // the band is everything outside a and b
};
constexpr Rect kNone{1, 0, 1, 0};
constexpr Band kBands[] = {
    {1, "inner", {16, 23, 10, 21}, {9, 29, 2, 9}, false},
    {1, "outer", {16, 23, 10, 21}, {9, 29, 2, 9}, true},
    {2, "west", {0, 22, 0, 49}, kNone, false},
    {2, "east", {23, 49, 0, 49}, kNone, false},
    {10, "set 10", {9, 38, 16, 40}, kNone, false},
    {10, "set 12", {9, 38, 16, 40}, kNone, true},
    {11, "set 10", {21, 28, 22, 27}, {7, 32, 26, 49}, false},
    {11, "set 11", {21, 28, 22, 27}, {7, 32, 26, 49}, true},
    {12, "set 10", {21, 28, 22, 27}, kNone, false},
    {12, "set 11", {39, 49, 0, 28}, kNone, false},
    {12, "set 12", {21, 28, 22, 27}, {39, 49, 0, 28}, true},
};

bool IsSlide(int id) { return (id >= 2803 && id <= 2848) || (id >= 2917 && id <= 2937); }

std::string Where(int floor, int x, int y) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "floor %d cell (%d, %d): ", floor, x, y);
    return buf;
}

bool ReadMap(int floor, Map& map, std::vector<std::string>& errors) {
    char path[256];
    std::snprintf(path, sizeof path, "%s/save/data/DD%02d.vqe", GAME_DATA_DIR, floor);
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != kN * kN) {
        errors.push_back("floor " + std::to_string(floor) + ": rule 'file size': " + path + " holds " +
                         std::to_string(bytes.size()) + " bytes, not 2500");
        return false;
    }
    for (int y = 0; y < kN; ++y)
        for (int x = 0; x < kN; ++x) map[y][x] = bytes[y * kN + x];
    return true;
}

// Cells reached on foot from `sources`. Cells whose event stops a walk are reached but not left,
// unless `throughGates`; then same-floor destinations of reached events are followed too. A slide
// tile is part of walking: it may set the party down on any of its four neighbours, walls or not.
std::set<Cell> Reach(const Map& map, int floor, const std::vector<Cell>& sources, bool throughGates) {
    std::set<Cell> stops;
    std::vector<std::pair<Cell, Cell>> jumps, slides;
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        if (e.reach == EventReach::town || EventPosFloor(e.pos) != floor) continue;
        Cell c{EventPosX(e.pos), EventPosY(e.pos)};
        if (IsSlide(e.id))
            for (int d = 0; d < 4; ++d) slides.push_back({c, {c.first + kDx[d], c.second + kDy[d]}});
        if (e.blocks) stops.insert(c);
        if (e.dest >= 0 && EventPosFloor(e.dest) == floor) jumps.push_back({c, {EventPosX(e.dest), EventPosY(e.dest)}});
    }
    for (const EventExtraDestination& x : EventExtraDestinations()) {
        const EventCatalogueEntry* e = FindEventEntry(x.id);
        if (e && EventPosFloor(e->pos) == floor && EventPosFloor(x.dest) == floor)
            jumps.push_back({{EventPosX(e->pos), EventPosY(e->pos)}, {EventPosX(x.dest), EventPosY(x.dest)}});
    }
    std::set<Cell> seen(sources.begin(), sources.end());
    std::deque<Cell> queue(sources.begin(), sources.end());
    while (!queue.empty()) {
        Cell c = queue.front();
        queue.pop_front();
        auto visit = [&](Cell n) {
            if (seen.insert(n).second) queue.push_back(n);
        };
        for (const auto& j : slides)
            if (j.first == c) visit(j.second);
        if (throughGates) {
            for (const auto& j : jumps)
                if (j.first == c) visit(j.second);
        } else if (stops.count(c) && !std::count(sources.begin(), sources.end(), c)) {
            continue;
        }
        int v = map[c.second][c.first];
        for (int d = 0; d < 4; ++d) {
            int nx = c.first + kDx[d], ny = c.second + kDy[d];
            if ((v & kBit[d]) && nx >= 0 && nx < kN && ny >= 0 && ny < kN) visit({nx, ny});
        }
    }
    return seen;
}

// Where the party arrives on a floor from elsewhere: the entry, start points, stairs of other floors.
std::vector<Cell> Entrances(int floor) {
    std::vector<Cell> out;
    for (const StartPoint& s : kStartPoints)
        if (s.floor == floor) out.push_back({s.x, s.y});
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        if (e.dest < 0 || EventPosFloor(e.dest) != floor) continue;
        if (e.reach != EventReach::town && EventPosFloor(e.pos) == floor) continue;
        out.push_back({EventPosX(e.dest), EventPosY(e.dest)});
    }
    return out;
}

// Every rule that looks at the map alone.
std::vector<std::string> CheckMap(int floor, const Map& map) {
    std::vector<std::string> errors;
    const std::string f = "floor " + std::to_string(floor);

    for (int y = 0; y < kN; ++y) {
        for (int x = 0; x < kN; ++x) {
            int v = map[y][x];
            if (v > 15) {
                errors.push_back(Where(floor, x, y) + "rule 'cell value': " + std::to_string(v) + " is above 15");
                continue;
            }
            for (int d = 0; d < 4; ++d) {
                if (!(v & kBit[d])) continue;
                int nx = x + kDx[d], ny = y + kDy[d];
                if (nx < 0 || nx >= kN || ny < 0 || ny >= kN) {
                    errors.push_back(Where(floor, x, y) + "rule 'closed border': side " + std::to_string(kBit[d]) +
                                     " opens out of the grid");
                } else if (!(map[ny][nx] & kOpposite[d])) {
                    errors.push_back(Where(floor, x, y) + "rule 'symmetric walls': side " + std::to_string(kBit[d]) +
                                     " is open but its neighbour's side is closed");
                }
            }
        }
    }

    // Cells the party is placed on must be open.
    std::vector<std::pair<Cell, std::string>> named;
    for (const Cell& c : Entrances(floor)) named.push_back({c, "entrance"});
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        if (e.reach == EventReach::town) continue;
        if (EventPosFloor(e.pos) == floor) {
            int x = EventPosX(e.pos), y = EventPosY(e.pos);
            named.push_back({{x, y}, "event " + std::to_string(e.id)});
            if (IsSlide(e.id)) {
                for (int d = 0; d < 4; ++d) {
                    int nx = x + kDx[d], ny = y + kDy[d];
                    if (nx < 1 || nx > kN - 2 || ny < 1 || ny > kN - 2) {
                        errors.push_back(Where(floor, x, y) + "rule 'slide run': slide " + std::to_string(e.id) +
                                         " can push the party off the grid");
                        continue;
                    }
                    named.push_back({{nx, ny}, "landing of slide " + std::to_string(e.id)});
                }
            }
        }
        if (e.dest >= 0 && EventPosFloor(e.dest) == floor)
            named.push_back({{EventPosX(e.dest), EventPosY(e.dest)}, "destination of event " + std::to_string(e.id)});
    }
    for (const EventExtraDestination& x : EventExtraDestinations())
        if (EventPosFloor(x.dest) == floor)
            named.push_back({{EventPosX(x.dest), EventPosY(x.dest)}, "destination of event " + std::to_string(x.id)});
    for (const auto& [c, what] : named)
        if (map[c.second][c.first] == 0)
            errors.push_back(Where(floor, c.first, c.second) + "rule 'open cell': " + what + " stands on a closed cell");

    // Reachability: on foot from the floor's entrances, or only through a warp, gate or barrier.
    std::vector<Cell> sources = Entrances(floor);
    if (sources.empty()) {
        errors.push_back(f + ": rule 'walk reach': the floor has no entrance");
        return errors;
    }
    std::set<Cell> walk = Reach(map, floor, sources, false);
    std::set<Cell> full = Reach(map, floor, sources, true);
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        if (e.reach == EventReach::town || EventPosFloor(e.pos) != floor) continue;
        Cell c{EventPosX(e.pos), EventPosY(e.pos)};
        const std::string id = std::to_string(e.id);
        if (e.reach == EventReach::walk && !walk.count(c))
            errors.push_back(Where(floor, c.first, c.second) + "rule 'walk reach': event " + id +
                             " cannot be walked to from the floor's entrances");
        if (e.reach == EventReach::isolated) {
            if (walk.count(c))
                errors.push_back(Where(floor, c.first, c.second) + "rule 'gated': event " + id +
                                 " is meant to be reached only through a warp, gate or barrier, but can be walked to");
            if (!full.count(c))
                errors.push_back(Where(floor, c.first, c.second) + "rule 'gated': event " + id +
                                 " cannot be reached even through the floor's warps, gates and barriers");
        }
    }

    // Wherever the party is set down, it can find its way back to an entrance or a staircase.
    std::set<Cell> exits(sources.begin(), sources.end());
    for (const EventCatalogueEntry& e : EventCatalogue())
        if (e.reach != EventReach::town && EventPosFloor(e.pos) == floor && (e.symbol == 2 || e.symbol == 3))
            exits.insert({EventPosX(e.pos), EventPosY(e.pos)});
    std::set<Cell> checked;
    for (const auto& [c, what] : named) {
        if (!checked.insert(c).second || map[c.second][c.first] == 0) continue;
        std::set<Cell> from = Reach(map, floor, {c}, true);
        if (std::none_of(from.begin(), from.end(), [&](const Cell& r) { return exits.count(r) > 0; }))
            errors.push_back(Where(floor, c.first, c.second) + "rule 'way out': " + what +
                             " is a trap: no entrance or staircase can be reached from it");
    }

    for (const Band& b : kBands) {
        if (b.floor != floor) continue;
        bool found = false;
        for (const Cell& c : walk) {
            bool in = b.a.Has(c.first, c.second) || b.b.Has(c.first, c.second);
            if (in != b.outside && map[c.second][c.first] != 0) found = true;
        }
        if (!found)
            errors.push_back(f + ": rule 'encounter band': no walkable cell in the region of formation set " + b.name);
    }
    return errors;
}

std::vector<std::string> CheckFloor(int floor) {
    std::vector<std::string> errors;
    Map map{};
    if (!ReadMap(floor, map, errors)) return errors;
    const std::string f = "floor " + std::to_string(floor);
    // The drawing in data/ is the source of the map: same walls, same events on the same cells.
    char path[256];
    std::snprintf(path, sizeof path, "%s/../data/maps/floor%02d.txt", TEST_SOURCE_DIR, floor);
    std::ifstream in(path);
    worldgen::FloorDrawing drawing;
    std::string err;
    if (!in || !worldgen::ParseFloorDrawing(in, drawing, err)) {
        errors.push_back(f + ": rule 'drawing': " + path + ": " + (in ? err : "does not open"));
    } else {
        for (int y = 0; y < kN; ++y)
            for (int x = 0; x < kN; ++x)
                if (drawing.cells[y][x] != map[y][x])
                    errors.push_back(Where(floor, x, y) + "rule 'drawing': the map differs from its drawing");
        std::map<Cell, std::vector<int>> events;
        for (const EventCatalogueEntry& e : EventCatalogue())
            if (e.reach != EventReach::town && EventPosFloor(e.pos) == floor)
                events[{EventPosX(e.pos), EventPosY(e.pos)}].push_back(e.id % 100);
        if (events != drawing.slots) {
            for (const auto& [c, ids] : events)
                if (drawing.slots[c] != ids)
                    errors.push_back(Where(floor, c.first, c.second) +
                                     "rule 'drawing': the drawing does not show the catalogue's events here");
            for (const auto& [c, ids] : drawing.slots)
                if (!events.count(c))
                    errors.push_back(Where(floor, c.first, c.second) + "rule 'drawing': an event is drawn on an empty cell");
        }
    }

    std::vector<std::string> more = CheckMap(floor, map);
    errors.insert(errors.end(), more.begin(), more.end());
    return errors;
}

bool Mentions(const std::vector<std::string>& errors, const std::string& text) {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != std::string::npos; });
}

class WorldFloor : public ::testing::TestWithParam<int> {};

TEST_P(WorldFloor, FollowsEveryMapRule) {
    for (const std::string& e : CheckFloor(GetParam())) ADD_FAILURE() << e;
}

INSTANTIATE_TEST_SUITE_P(AllFloors, WorldFloor, ::testing::Range(1, 31), FloorName);

// The checker itself must notice a broken map: floor 1 with an open border, a one-sided wall,
// a walled-in event and a closed arrival cell.
TEST(WorldChecker, NamesTheFloorCellAndRule) {
    std::vector<std::string> none;
    Map map{};
    ASSERT_TRUE(ReadMap(1, map, none));
    ASSERT_TRUE(CheckMap(1, map).empty());

    Map border = map;
    border[0][5] |= 8;
    EXPECT_TRUE(Mentions(CheckMap(1, border), "floor 1 cell (5, 0): rule 'closed border'"));

    Map oneSided = map;
    int x = 19, y = 19, d = 0;
    while (!(oneSided[y][x] & kBit[d])) ++d;
    oneSided[y + kDy[d]][x + kDx[d]] &= ~kOpposite[d];
    EXPECT_TRUE(Mentions(CheckMap(1, oneSided), "floor 1 cell (19, 19): rule 'symmetric walls'"));

    // Wall in the stairs down (40, 17) on every side.
    Map walled = map;
    for (int k = 0; k < 4; ++k) {
        walled[17][40] &= ~kBit[k];
        walled[17 + kDy[k]][40 + kDx[k]] &= ~kOpposite[k];
    }
    std::vector<std::string> e = CheckMap(1, walled);
    EXPECT_TRUE(Mentions(e, "floor 1 cell (40, 17): rule 'open cell': event 122"));
    EXPECT_TRUE(Mentions(e, "floor 1 cell (40, 17): rule 'walk reach': event 122"));
}

// A cell meant to be reached only through a warp fails when a corridor leads to it.
TEST(WorldChecker, GatedCellMustNotBeWalkable) {
    std::vector<std::string> none;
    Map map{};
    ASSERT_TRUE(ReadMap(3, map, none));
    ASSERT_TRUE(CheckMap(3, map).empty());
    // Dig a straight corridor from (44, 28), behind the sealed warp, to the nearest walkable cell.
    std::set<Cell> walk = Reach(map, 3, Entrances(3), false);
    bool dug = false;
    for (int d = 0; d < 4 && !dug; ++d) {
        for (int step = 1; step < kN; ++step) {
            int x = 44 + kDx[d] * step, y = 28 + kDy[d] * step;
            if (x < 0 || x >= kN || y < 0 || y >= kN) break;
            const EventCatalogueEntry* stop = nullptr;
            for (const EventCatalogueEntry& ev : EventCatalogue())
                if (ev.blocks && ev.pos == EventPosCode(3, x, y)) stop = &ev;
            if (!walk.count({x, y}) || stop) continue;
            for (int k = 0; k < step; ++k) {
                int ax = 44 + kDx[d] * k, ay = 28 + kDy[d] * k;
                map[ay][ax] |= kBit[d];
                map[ay + kDy[d]][ax + kDx[d]] |= kOpposite[d];
            }
            dug = true;
            break;
        }
    }
    ASSERT_TRUE(dug);
    EXPECT_TRUE(Mentions(CheckMap(3, map), "floor 3 cell (44, 28): rule 'gated': event 311"));
}

// Closes every side of `island` that leads out of it; sides between its cells stay as they are.
void Enclose(Map& map, const std::set<Cell>& island) {
    for (const Cell& c : island)
        for (int d = 0; d < 4; ++d) {
            Cell n{c.first + kDx[d], c.second + kDy[d]};
            if (island.count(n)) continue;
            map[c.second][c.first] &= ~kBit[d];
            if (n.first >= 0 && n.first < kN && n.second >= 0 && n.second < kN) map[n.second][n.first] &= ~kOpposite[d];
        }
}

// A teleporter cell sealed off with its neighbour is a trap; a floor without walkable ground in one
// encounter region loses that region's formations.
TEST(WorldChecker, FindsTrapsAndMissingEncounterRegions) {
    std::vector<std::string> none;
    Map map{};
    ASSERT_TRUE(ReadMap(13, map, none));
    Enclose(map, {{3, 48}, {4, 48}});
    map[48][3] |= 4;
    map[48][4] |= 1;
    EXPECT_TRUE(Mentions(CheckMap(13, map), "floor 13 cell (3, 48): rule 'way out'"));

    ASSERT_TRUE(ReadMap(2, map, none));
    std::set<Cell> west;
    for (int y = 0; y < kN; ++y)
        for (int x = 0; x <= 22; ++x) west.insert({x, y});
    Enclose(map, west);
    for (const Cell& c : west) map[c.second][c.first] = 0;
    EXPECT_TRUE(Mentions(CheckMap(2, map), "floor 2: rule 'encounter band': no walkable cell in the region of formation set west"));
}

}  // namespace
