/*
 * Loads a floor's wall map and searches it breadth-first, with a copied dungeon's CanMove deciding
 * which steps the walls allow. The searches differ in how they treat event cells: FindWalk keeps
 * off them all, ReachFrom collects cells under given gates, and FindWarpRoute uses armed warps as
 * shortcuts. The floor argument only selects events, so the dungeon must already hold that floor's
 * walls. Routes are rebuilt backwards from a map of previous cells.
 */
#include "support/world_walk.h"

#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "dungeon/dungeon.h"
#include "events/frame/event_catalogue.h"

bool LoadGeneratedWallMap(CDungeon& d, int floor) {
    char name[32];
    snprintf(name, sizeof name, "/save/data/DD%02d.vqe", floor);
    std::ifstream in(std::string(GAME_DATA_DIR) + name, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A missing file reads as no bytes and fails here too. The check comes before the first write,
    // so on false the dungeon's map is unchanged.
    if (bytes.size() != static_cast<size_t>(kMapSize * kMapSize)) return false;
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) d.trueMap[y][x] = bytes[y * kMapSize + x];
    return true;
}

std::vector<int> FindWalk(const CDungeon& d, int floor, WalkCell from, WalkCell to) {
    std::set<WalkCell> avoid;
    // Every event cell outside the town is avoided, armed or not.
    for (const EventCatalogueEntry& e : EventCatalogue())
        if (e.reach != EventReach::town && EventPosFloor(e.pos) == floor)
            avoid.insert({EventPosX(e.pos), EventPosY(e.pos)});
    return FindWalkAvoiding(d, from, to, std::move(avoid));
}

std::vector<int> FindWalkAvoiding(const CDungeon& d, WalkCell from, WalkCell to, std::set<WalkCell> avoid) {
    // The set is the function's own copy, so the caller's stays whole. Without freeing the target,
    // a walk to an event's cell could never arrive.
    avoid.erase(from);
    avoid.erase(to);
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};
    // For each cell reached, the cell before it and the direction taken; the first entry stays,
    // which keeps the walk shortest.
    std::map<WalkCell, std::pair<WalkCell, int>> prev;
    std::deque<WalkCell> queue{from};
    prev[from] = {from, -1};
    // The search has to set a position before each CanMove, and d is const, so a copy is moved
    // about instead. It is assigned anew on every call.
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
    // An unreached target gives an empty walk, and so does a target equal to the start.
    if (!prev.count(to)) return walk;
    // From (5, 5) to (7, 5) over open ground this collects 2 and 2, each put in front of the steps
    // after it.
    for (WalkCell c = to; c != from; c = prev[c].first) walk.insert(walk.begin(), prev[c].second);
    return walk;
}

std::set<WalkCell> ReachFrom(const CDungeon& d, int floor, WalkCell from, const std::set<WalkCell>& walls,
                             const std::set<WalkCell>& passable, bool followMoves) {
    std::map<WalkCell, WalkCell> moves;  // a cell that sends the party away -> where (self: nowhere)
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        if (e.reach == EventReach::town || EventPosFloor(e.pos) != floor || !e.blocks) continue;
        const WalkCell at{EventPosX(e.pos), EventPosY(e.pos)};
        const bool here = e.dest >= 0 && EventPosFloor(e.dest) == floor;
        // emplace keeps the first blocking event in catalogue order when several share a cell. A
        // destination on another floor, or none, is stored as the cell itself.
        moves.emplace(at, here ? WalkCell{EventPosX(e.dest), EventPosY(e.dest)} : at);
    }
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};
    std::set<WalkCell> seen{from};
    // Kept apart from seen because a warp's cell is touched but not stood on: with a warp at (4,
    // 4) to (9, 9), both are seen, but the search goes on only from (9, 9).
    std::set<WalkCell> standing{from};  // cells the party stands on and may walk off
    std::deque<WalkCell> queue{from};
    static CDungeon probe;
    probe = d;
    while (!queue.empty()) {
        const WalkCell c = queue.front();
        queue.pop_front();
        probe.x = c.first;
        probe.y = c.second;
        for (int dir = 0; dir < 4; ++dir) {
            const WalkCell n{c.first + dx[dir], c.second + dy[dir]};
            if (!probe.CanMove(dir) || walls.count(n)) continue;
            WalkCell land = n;
            const auto move = moves.find(n);
            if (move != moves.end() && !passable.count(n)) {
                // Such a cell is not entered, so it is missing from the result as well.
                if (!followMoves || move->second == n) continue;
                seen.insert(n);
                land = move->second;
            }
            seen.insert(land);
            // Tests standing rather than seen, so a cell first touched as a warp is still searched
            // from if another move lands the party on it.
            if (standing.insert(land).second) queue.push_back(land);
        }
    }
    return seen;
}

std::vector<int> FindWarpRoute(const CDungeon& d, int floor, WalkCell from, WalkCell to,
                               const int (&armed)[100]) {
    std::set<WalkCell> avoid;
    std::map<WalkCell, WalkCell> jump;  // an armed warp's cell and where it sends the party
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        // Event 1105 on floor 11 is looked up at armed[5], so ids placed on the floor must lie
        // within its hundred.
        if (e.reach == EventReach::town || EventPosFloor(e.pos) != floor || armed[e.id - floor * 100] != 1)
            continue;
        const WalkCell cell{EventPosX(e.pos), EventPosY(e.pos)};
        // Where several armed events share a cell, the first in the catalogue decides whether it
        // is a warp or a cell to avoid.
        if (e.dest >= 0 && EventPosFloor(e.dest) == floor && !avoid.count(cell) && !jump.count(cell)) {
            jump[cell] = {EventPosX(e.dest), EventPosY(e.dest)};
        } else if (!jump.count(cell)) {
            avoid.insert(cell);
        }
    }
    avoid.erase(to);
    // The target counts as reached when stepped on, even if it would send the party elsewhere.
    jump.erase(to);
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};
    std::map<WalkCell, std::pair<WalkCell, int>> prev{{from, {from, -1}}};
    std::deque<WalkCell> queue{from};
    static CDungeon probe;
    probe = d;
    while (!queue.empty() && !prev.count(to)) {
        const WalkCell c = queue.front();
        queue.pop_front();
        probe.x = c.first;
        probe.y = c.second;
        for (int dir = 0; dir < 4; ++dir) {
            const WalkCell n{c.first + dx[dir], c.second + dy[dir]};
            if (!probe.CanMove(dir) || avoid.count(n)) continue;
            const auto warp = jump.find(n);
            // Cells are recorded by where the party lands, so a warp costs one step. From (2, 2)
            // with a warp at (3, 2) to (8, 8), the route to (9, 8) is 2, 2.
            const WalkCell landing = warp != jump.end() ? warp->second : n;
            if (prev.count(landing)) continue;
            prev[landing] = {c, dir};
            queue.push_back(landing);
        }
    }
    std::vector<int> steps;
    if (!prev.count(to)) return steps;
    // The warp's own cell does not appear on the way back: the landing links straight to the cell
    // the step was made from.
    for (WalkCell c = to; c != from; c = prev[c].first) steps.insert(steps.begin(), prev[c].second);
    return steps;
}
