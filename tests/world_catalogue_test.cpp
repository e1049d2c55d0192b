// The event catalogue: one row per event class, on its own floor, with the map symbols and the
// fixed cells the rest of the game relies on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "events/frame/event_catalogue.h"

namespace {

TEST(WorldCatalogue, OneRowPerEventClassInIdOrder) {
    auto rows = EventCatalogue();
    ASSERT_EQ(rows.size(), static_cast<size_t>(kCatalogueEventCount));
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].id, rows[i].id);
    for (const EventCatalogueEntry& e : rows) {
        EXPECT_EQ(FindEventEntry(e.id), &e);
        if (e.id < 100) {
            EXPECT_EQ(e.reach, EventReach::town) << e.id;
            continue;
        }
        EXPECT_EQ(EventPosFloor(e.pos), e.id / 100) << "event " << e.id << " stands on another floor";
        EXPECT_LT(EventPosX(e.pos), 50) << e.id;
        EXPECT_LE(e.symbol, 12) << e.id;
        EXPECT_LE(e.state, 2) << e.id;
    }
    // Flag slots and unused ids have no class.
    for (int id : {4, 8, 99, 215, 1200, 1311, 1317, 2046, 2202, 3013, 3020, 3099}) EXPECT_EQ(FindEventEntry(id), nullptr) << id;
}

TEST(WorldCatalogue, TownEventsUseTheirPlaces) {
    const std::pair<int, int> places[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 5}, {6, 0}, {7, 0}};
    for (auto [id, place] : places) {
        const EventCatalogueEntry* e = FindEventEntry(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->pos, place) << id;
    }
}

TEST(WorldCatalogue, SymbolCountsMatchTheMapLegend) {
    const int want[13] = {29, 420, 43, 43, 94, 52, 306, 8, 10, 7, 4, 106, 4};
    int got[13] = {};
    for (const EventCatalogueEntry& e : EventCatalogue()) ++got[e.symbol];
    for (int s = 0; s < 13; ++s) EXPECT_EQ(got[s], want[s]) << "symbol " << s;
}

TEST(WorldCatalogue, FixedCells) {
    struct Row {
        int id, floor, x, y, symbol;
    };
    const Row rows[] = {
        {129, 1, 19, 19, 0}, {110, 1, 19, 15, 1}, {122, 1, 40, 17, 2}, {123, 1, 11, 27, 1}, {126, 1, 11, 27, 1},
        {201, 2, 39, 16, 3}, {202, 2, 38, 17, 0}, {203, 2, 38, 17, 5}, {204, 2, 38, 17, 5}, {1004, 10, 0, 49, 2},
        {1100, 11, 26, 24, 3}, {1226, 12, 25, 9, 2}, {2502, 25, 1, 1, 2}, {2822, 28, 25, 31, 11},
        {2823, 28, 25, 31, 11}, {3001, 30, 24, 0, 3}, {3016, 30, 24, 38, 4},
    };
    for (const Row& r : rows) {
        const EventCatalogueEntry* e = FindEventEntry(r.id);
        ASSERT_NE(e, nullptr) << r.id;
        EXPECT_EQ(e->pos, EventPosCode(r.floor, r.x, r.y)) << r.id;
        EXPECT_EQ(e->symbol, r.symbol) << r.id;
    }
}

TEST(WorldCatalogue, FiftyFourSharedCells) {
    std::map<int, int> perCell;
    for (const EventCatalogueEntry& e : EventCatalogue())
        if (e.id >= 100) ++perCell[e.pos];
    int shared = 0;
    for (auto [pos, n] : perCell) shared += n > 1;
    EXPECT_EQ(shared, 54);
}

// Stairs lead to the next or previous floor and land on a cell of the grid.
TEST(WorldCatalogue, StairsLeadToTheNeighbouringFloor) {
    int down = 0, up = 0;
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        if (e.symbol != 2 && e.symbol != 3) continue;
        ASSERT_GE(e.dest, 0) << "stairs " << e.id << " lead nowhere";
        int step = e.symbol == 2 ? 1 : -1;
        EXPECT_EQ(EventPosFloor(e.dest), e.id / 100 + step) << e.id;
        EXPECT_LT(EventPosX(e.dest), 50) << e.id;
        (e.symbol == 2 ? down : up) += 1;
    }
    EXPECT_EQ(down, 43);
    EXPECT_EQ(up, 43);
    // The area introduction of each floor waits where the main stairs down of the floor above land.
    EXPECT_EQ(FindEventEntry(122)->dest, FindEventEntry(200)->pos);
    EXPECT_EQ(FindEventEntry(222)->dest, FindEventEntry(300)->pos);
    EXPECT_EQ(FindEventEntry(414)->dest, FindEventEntry(500)->pos);
}

// A slide carries the party one cell on without testing the grid: every tile keeps six cells from
// the edges, and no event waits on a cell next to a tile.
TEST(WorldCatalogue, SlideTilesKeepClearOfEdgesAndEvents) {
    std::set<int> cells;
    for (const EventCatalogueEntry& e : EventCatalogue())
        if (e.id >= 100) cells.insert(e.pos);
    int tiles = 0;
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        bool slide = (e.id >= 2803 && e.id <= 2848) || (e.id >= 2917 && e.id <= 2937);
        if (!slide) continue;
        ++tiles;
        int f = EventPosFloor(e.pos), x = EventPosX(e.pos), y = EventPosY(e.pos);
        EXPECT_TRUE(x >= 6 && x <= 43 && y >= 6 && y <= 43) << e.id;
        for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            EXPECT_FALSE(cells.count(EventPosCode(f, x + dx, y + dy))) << "event next to slide " << e.id;
    }
    EXPECT_EQ(tiles, 67);
}

TEST(WorldCatalogue, NewGameArmsOnlyTheOpeningScenes) {
    std::set<int> armed;
    for (const EventCatalogueEntry& e : EventCatalogue())
        if (e.state == 1) armed.insert(e.id);
    EXPECT_EQ(armed, (std::set<int>{0, 1, 2, 3, 5, 6, 129}));
    std::set<int> flags;
    for (const EventFlagEntry& f : EventFlagDefaults()) {
        flags.insert(f.id);
        EXPECT_EQ(FindEventEntry(f.id), nullptr) << f.id;
    }
    for (int id : {1200, 1201, 1202, 1311, 1317, 2046, 2049, 3013, 3020}) EXPECT_TRUE(flags.count(id)) << id;
}

}  // namespace
