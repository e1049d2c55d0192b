#include "support/world_walk.h"

#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "dungeon/dungeon.h"
#include "dungeon/event_catalogue.h"

bool LoadGeneratedWallMap(CDungeon& d, int floor) {
    char name[32];
    snprintf(name, sizeof name, "/save/data/DD%02d.vqe", floor);
    std::ifstream in(std::string(GAME_DATA_DIR) + name, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != static_cast<size_t>(kMapSize * kMapSize)) return false;
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) d.trueMap[y][x] = bytes[y * kMapSize + x];
    return true;
}

std::vector<int> FindWalk(const CDungeon& d, int floor, WalkCell from, WalkCell to) {
    std::set<WalkCell> avoid;
    for (const EventCatalogueEntry& e : EventCatalogue())
        if (e.reach != EventReach::town && EventPosFloor(e.pos) == floor)
            avoid.insert({EventPosX(e.pos), EventPosY(e.pos)});
    return FindWalkAvoiding(d, from, to, std::move(avoid));
}

std::vector<int> FindWalkAvoiding(const CDungeon& d, WalkCell from, WalkCell to, std::set<WalkCell> avoid) {
    avoid.erase(from);
    avoid.erase(to);
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};
    std::map<WalkCell, std::pair<WalkCell, int>> prev;
    std::deque<WalkCell> queue{from};
    prev[from] = {from, -1};
    static CDungeon probe;
    probe = d;
    while (!queue.empty()) {
        WalkCell c = queue.front();
        queue.pop_front();
        if (c == to) break;
        probe.x = c.first;
        probe.y = c.second;
        for (int dir = 0; dir < 4; ++dir) {
            WalkCell n{c.first + dx[dir], c.second + dy[dir]};
            if (!probe.CanMove(dir) || avoid.count(n) || prev.count(n)) continue;
            prev[n] = {c, dir};
            queue.push_back(n);
        }
    }
    std::vector<int> walk;
    if (!prev.count(to)) return walk;
    for (WalkCell c = to; c != from; c = prev[c].first) walk.insert(walk.begin(), prev[c].second);
    return walk;
}
