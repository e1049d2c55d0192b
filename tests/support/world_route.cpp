/*
 * Plans routes by a breadth-first search whose state is a cell together with ten flag bits, so one
 * cell can be visited again once a switch has changed what is open. Moves expands a spot: wall
 * bits give the open directions, ArmedAt finds the event on the next cell, and its cached Rule
 * decides where the party lands and with which flags. PlanRoute and RouteMoves both go through
 * Moves, so planner and checker agree. The event list is only read: flags change inside the
 * search, while armed states and door locks stay as they were given.
 */
#include "support/world_route.h"

#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>

#include "events/content/floor_stories.h"
#include "events/content/templates.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "events/frame/event_scene.h"

namespace {

constexpr int kFirstFloor = 11;
constexpr int kLastFloor = 16;
constexpr int kN = 50;
constexpr int kDx[4] = {-1, 0, 1, 0};
constexpr int kDy[4] = {0, 1, 0, -1};
constexpr int kBit[4] = {1, 2, 4, 8};
constexpr int kColourFlag = 1200;
constexpr int kCrystalBit = 3;
constexpr int kResetSwitch = 1229;
constexpr int kTeleporter = 1318;
constexpr int kDoor = 1221;
constexpr int kDoorLocks[] = {1121, 1222, 1223, 1017};

struct Walls {
    unsigned char cell[kLastFloor - kFirstFloor + 1][kN][kN] = {};
};

const Walls& LoadWalls() {
    static const std::unique_ptr<Walls> walls = [] {
        auto w = std::make_unique<Walls>();
        for (int f = kFirstFloor; f <= kLastFloor; ++f) {
            char name[32];
            std::snprintf(name, sizeof name, "/save/data/DD%02d.vqe", f);
            std::ifstream in(std::string(GAME_DATA_DIR) + name, std::ios::binary);
            std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A file that is missing or of another size leaves its floor all zero, which means no
            // open direction from any of its cells.
            if (bytes.size() != kN * kN) continue;
            for (int y = 0; y < kN; ++y)
                for (int x = 0; x < kN; ++x)
                    w->cell[f - kFirstFloor][y][x] = static_cast<unsigned char>(bytes[y * kN + x]);
        }
        return w;
    }();
    return *walls;
}

// What stepping onto an event's cell does to the route.
enum class Kind { wall, gate, toggle, reset, jump, teleport, door };
struct Rule {
    Kind kind = Kind::wall;
    int bit = 0;     // gate and toggle: the flag bit
    int wanted = 0;  // gate: the value that lets the party through
    RouteSpot to{};  // jump: the arrival
};

Rule RuleOf(int id) {
    const EventCatalogueEntry* e = FindEventEntry(id);
    // The template needs a list to be created with; probe is declared first so that it outlives
    // the event.
    CEventList probe;
    const std::unique_ptr<CEvent> made(CreateTemplateEvent(id, &probe));
    // The flag id becomes a bit number by its distance from 1200: a gate on flag 1201 tests bit 1.
    if (const auto* p = dynamic_cast<const CPushbackEvent*>(made.get()))
        return {.kind = Kind::gate, .bit = p->row.flag - kColourFlag, .wanted = p->row.wanted};
    if (const auto* s = dynamic_cast<const CColourSwitchEvent*>(made.get()))
        return {.kind = Kind::toggle, .bit = s->row.flag - kColourFlag};
    // Event 1306 gives bit 3 + 2 = 5.
    if (id >= 1304 && id < 1304 + kCrystalCount)
        return {.kind = Kind::toggle, .bit = kCrystalBit + id - 1304};
    if (id == kResetSwitch) return {.kind = Kind::reset};
    if (id == kTeleporter) return {.kind = Kind::teleport};
    if (id == kDoor) return {.kind = Kind::door};
    // Stairs and plain warps; the sealed circles wait for guardians the road does not fight.
    const bool sealed = id >= 1516 && id <= 1525;
    // A destination outside floors 11 to 16 falls through to the default rule, a wall, as does an
    // id without a catalogue entry.
    if (e != nullptr && e->dest >= 0 && !sealed) {
        const int f = EventPosFloor(e->dest);
        if (f >= kFirstFloor && f <= kLastFloor)
            return {.kind = Kind::jump, .to = {f, EventPosX(e->dest), EventPosY(e->dest), 0}};
    }
    return {};
}

// A rule depends on the id alone, never on a list's states, so one cache serves every list.
// References into an unordered_map stay valid when later rules are added.
const Rule& CachedRule(int id) {
    static std::unordered_map<int, Rule> rules;
    auto it = rules.find(id);
    if (it == rules.end()) it = rules.emplace(id, RuleOf(id)).first;
    return it->second;
}

// The lowest armed event on a cell of the puzzle floors, or -1.
int ArmedAt(const CEventList& list, int floor, int x, int y) {
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        if (e.reach != EventReach::town && e.pos == EventPosCode(floor, x, y) &&
            list.eventState[e.id] == EventState::armed)
            return e.id;
    }
    return -1;
}

// Packs a spot into one number without overlap, given x and y below 50 and flags below 1024. Floor
// 11, x 2, y 3, flags 5: (11 * 50 + 2) * 50 + 3 = 27603, shifted by 10 and joined with 5 =
// 28265477. The direction is left out, as in operator==, so arriving from another side is not a
// new state.
std::uint64_t Key(const RouteSpot& s) {
    return ((static_cast<std::uint64_t>(s.floor) * kN + s.x) * kN + s.y) << 10 | s.flags;
}

// Drops the three colour bits: flags 41 (binary 101001) give code 5.
int CrystalCodeOf(std::uint32_t flags) {
    return static_cast<int>((flags >> kCrystalBit) & ((1u << kCrystalCount) - 1));
}

// Fills out with the spots one step away, replacing its old contents; false when the spot is off
// the puzzle floors.
bool Moves(const CEventList& list, const RouteSpot& s, const RouteSpot* goal, std::vector<RouteSpot>& out,
           bool teleporter = true) {
    out.clear();
    if (s.floor < kFirstFloor || s.floor > kLastFloor) return false;
    const Walls& walls = LoadWalls();
    const int v = walls.cell[s.floor - kFirstFloor][s.y][s.x];
    for (int d = 0; d < 4; ++d) {
        // A set bit means the way is open: 5 opens west (1) and east (4).
        if (!(v & kBit[d])) continue;
        RouteSpot n{s.floor, s.x + kDx[d], s.y + kDy[d], s.flags, d};
        if (n.x < 0 || n.x >= kN || n.y < 0 || n.y >= kN) continue;
        const bool isGoal = goal != nullptr && goal->floor == n.floor && goal->x == n.x && goal->y == n.y;
        const int id = ArmedAt(list, n.floor, n.x, n.y);
        // The goal is entered as plain ground, so an event standing there neither blocks the step
        // nor changes the flags.
        if (id < 0 || isGoal) {
            out.push_back(n);
            continue;
        }
        const Rule& r = CachedRule(id);
        switch (r.kind) {
            case Kind::wall:
                break;
            case Kind::gate:
                if (((n.flags >> r.bit) & 1u) == static_cast<std::uint32_t>(r.wanted)) out.push_back(n);
                break;
            case Kind::toggle:
                // Each entry flips the bit, so stepping off and on again restores it.
                n.flags ^= 1u << r.bit;
                out.push_back(n);
                break;
            case Kind::reset:
                // Sets all three colour bits whatever they were; the crystals keep theirs.
                n.flags |= 7u;
                out.push_back(n);
                break;
            case Kind::jump:
                // The arrival is taken as it is: an event on that cell is not applied. The flags
                // carry over, and d is still the direction pressed.
                out.push_back({r.to.floor, r.to.x, r.to.y, n.flags, d});
                break;
            case Kind::teleport: {
                if (!teleporter) break;
                // The destination follows from the crystals as flipped so far on this route, on
                // the same floor.
                const TeleporterCell c = TeleporterDestination(CrystalCodeOf(n.flags));
                out.push_back({n.floor, c.x, c.y, n.flags, d});
                break;
            }
            case Kind::door:
                // The locks are read from the list, so nothing done along the route can open the
                // door.
                if (scene::AllDone(list, kDoorLocks)) out.push_back(n);
                break;
        }
    }
    return true;
}

}  // namespace

// Flags 1200 and 1202 at 1 with the rest at 0 give 5.
std::uint32_t RouteFlags(const CEventList& list) {
    std::uint32_t flags = 0;
    for (int k = 0; k < 3; ++k) {
        if (list.eventState[kColourFlag + k] == 1) flags |= 1u << k;
    }
    for (int k = 0; k < kCrystalCount; ++k) {
        if (list.eventState[kFirstCrystalFlag + k] == 1) flags |= 1u << (kCrystalBit + k);
    }
    return flags;
}

std::vector<RouteSpot> RouteMoves(const CEventList& list, const RouteSpot& s, bool teleporter) {
    std::vector<RouteSpot> out;
    Moves(list, s, nullptr, out, teleporter);
    return out;
}

std::vector<RouteSpot> PlanRoute(const CEventList& list, const RouteSpot& from, int goalFloor, int goalX,
                                 int goalY) {
    const RouteSpot goal{goalFloor, goalX, goalY, 0};
    // Flags do not matter at the goal: the first arrival counts, whatever the switches show.
    const auto reached = [&](const RouteSpot& s) {
        return s.floor == goalFloor && (goalX < 0 || (s.x == goalX && s.y == goalY));
    };
    std::unordered_map<std::uint64_t, RouteSpot> parent;
    std::deque<RouteSpot> queue{from};
    parent.emplace(Key(from), from);
    std::vector<RouteSpot> next;
    while (!queue.empty()) {
        const RouteSpot s = queue.front();
        queue.pop_front();
        if (reached(s)) {
            std::vector<RouteSpot> route{s};
            // Follows the parents back to the start, which is its own parent. A start already at
            // the goal gives a route of one spot.
            for (RouteSpot c = s; !(c == from);) {
                c = parent.at(Key(c));
                route.insert(route.begin(), c);
            }
            return route;
        }
        Moves(list, s, goalX >= 0 ? &goal : nullptr, next);
        for (const RouteSpot& n : next) {
            // emplace refuses a key already present, so the first and therefore shortest way to a
            // state is kept, and circles end.
            if (parent.emplace(Key(n), s).second) queue.push_back(n);
        }
    }
    return {};
}

bool RouteModels(int id) {
    return CachedRule(id).kind != Kind::wall;
}
