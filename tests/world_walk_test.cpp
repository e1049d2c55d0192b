// The party can walk floor 1 from the dungeon entry to the stairs down, step by step through the
// dungeon's own movement test, without stopping on another event's cell on the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "dungeon/dungeon.h"
#include "dungeon/event_catalogue.h"

namespace {

using Cell = std::pair<int, int>;

// Shortest walk between two cells of a floor that crosses no other event cell; empty if none.
std::vector<int> FindWalk(const CDungeon& d, int floor, Cell from, Cell to) {
    std::set<Cell> avoid;
    for (const EventCatalogueEntry& e : EventCatalogue())
        if (e.reach != EventReach::town && EventPosFloor(e.pos) == floor) avoid.insert({EventPosX(e.pos), EventPosY(e.pos)});
    avoid.erase(from);
    avoid.erase(to);
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};
    std::map<Cell, std::pair<Cell, int>> prev;
    std::deque<Cell> queue{from};
    prev[from] = {from, -1};
    CDungeon probe = d;
    while (!queue.empty()) {
        Cell c = queue.front();
        queue.pop_front();
        if (c == to) break;
        probe.x = c.first;
        probe.y = c.second;
        for (int dir = 0; dir < 4; ++dir) {
            Cell n{c.first + dx[dir], c.second + dy[dir]};
            if (!probe.CanMove(dir) || avoid.count(n) || prev.count(n)) continue;
            prev[n] = {c, dir};
            queue.push_back(n);
        }
    }
    std::vector<int> walk;
    if (!prev.count(to)) return walk;
    for (Cell c = to; c != from; c = prev[c].first) walk.insert(walk.begin(), prev[c].second);
    return walk;
}

TEST(WorldWalk, FloorOneEntryReachesTheStairsDown) {
    std::ifstream in(std::string(GAME_DATA_DIR) + "/save/data/DD01.vqe", std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 2500u);
    static CDungeon d;
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) d.trueMap[y][x] = bytes[y * kMapSize + x];
    const EventCatalogueEntry* stairs = FindEventEntry(122);
    ASSERT_NE(stairs, nullptr);
    Cell target{EventPosX(stairs->pos), EventPosY(stairs->pos)};

    std::vector<int> walk = FindWalk(d, 1, {19, 19}, target);
    ASSERT_FALSE(walk.empty()) << "no walk from (19, 19) to the stairs down";
    d.x = 19;
    d.y = 19;
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};
    for (int dir : walk) {
        ASSERT_EQ(d.CanMove(dir), 1) << "blocked at (" << d.x << ", " << d.y << ") going " << dir;
        d.x += dx[dir];
        d.y += dy[dir];
    }
    EXPECT_EQ(d.x, target.first);
    EXPECT_EQ(d.y, target.second);
    EXPECT_EQ(stairs->dest, EventPosCode(2, 39, 17));
}

}  // namespace
