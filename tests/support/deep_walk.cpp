/*
 * Finds a way across one dungeon floor from one cell to another and returns the direction of its
 * first step. ShapeOf reduces each floor event to the few facts that matter to a route, such as
 * what opens it. Plan then runs a breadth-first search over cells and crystal settings, applying
 * an armed event's effect when a step enters its cell. NextStep asks for a route that avoids
 * scenes, and only failing that for one through them. Live states are read and not changed, so the
 * caller takes the step and asks again.
 */
#include "support/deep_walk.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <set>
#include <tuple>

#include "dungeon/dungeon.h"
#include "events/content/crystals.h"
#include "events/content/templates.h"
#include "events/frame/event.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"
#include "party/party.h"

namespace {

// Direction d is 0 for x - 1, 1 for y + 1, 2 for x + 1 and 3 for y - 1; the plan's steps are these
// numbers.
constexpr int kDx[4] = {-1, 0, 1, 0};
constexpr int kDy[4] = {0, 1, 0, -1};

// A search node is a cell plus the crystal bits, so a route may pass the same cell again after a
// switch has changed them.
struct Spot {
    int x, y, bits;
    bool operator<(const Spot& o) const { return std::tie(x, y, bits) < std::tie(o.x, o.y, o.bits); }
};

// No entry or no destination gives {-1, -1}, which the step logic refuses to land on.
WalkCell DestOf(int id) {
    const EventCatalogueEntry* e = FindEventEntry(id);
    return e != nullptr && e->dest >= 0 ? WalkCell{EventPosX(e->dest), EventPosY(e->dest)} : WalkCell{-1, -1};
}

// The live states as a route sees them, with the crystals as the spot's bits.
struct Board {
    const CEventList& list;
    const std::vector<int>& litIds;  // bit k: the lit event litIds[k] armed
    std::map<WalkCell, std::vector<int>> ids;

    bool Lit(int bits, int litId) const {
        const auto k = std::find(litIds.begin(), litIds.end(), litId) - litIds.begin();
        return k < static_cast<long>(litIds.size()) && ((bits >> k) & 1) != 0;
    }
};

}  // namespace

const DeepWalk::Shape& DeepWalk::ShapeOf(int floor, int id) {
    // Shapes are kept by id: they are taken from the event's row, not from its live state, so one
    // build is enough.
    auto found = shapes_.find(id);
    if (found != shapes_.end()) return found->second;
    static CEventList scratch;
    Shape shape;
    const std::unique_ptr<CEvent> ev = MakeFloorEvent(floor, id, &scratch);
    if (const auto* gate = dynamic_cast<const CStarGateEvent*>(ev.get())) {
        shape.kind = gate->row.opens.kind != SceneTestKind::none ? Shape::gate
                     : gate->row.guardian >= 0                  ? Shape::sigil
                                                                : Shape::starGate;
        shape.test = gate->row.opens;
        shape.need = gate->row.guardian >= 0 ? gate->row.guardian : gate->row.stars;
        shape.bounded = gate->row.bounded;
    } else if (dynamic_cast<const CChestEvent*>(ev.get()) != nullptr ||
               dynamic_cast<const CRelayEvent*>(ev.get()) != nullptr ||
               dynamic_cast<const CRelayMarkerEvent*>(ev.get()) != nullptr) {
        shape.kind = Shape::chest;
    } else if (dynamic_cast<const CSlideEvent*>(ev.get()) != nullptr) {
        shape.kind = Shape::slide;
    } else if (const auto* warp = dynamic_cast<const CWarpEvent*>(ev.get())) {
        shape.kind = Shape::warp;
        shape.guards.assign(warp->row.guards.begin(), warp->row.guards.end());
        shape.member = warp->row.member;
    } else if (const auto* sw = dynamic_cast<const CCrystalSwitchEvent*>(ev.get())) {
        shape.kind = Shape::crystalSwitch;
        // The lit event and its counterpart get the same lit id, so they share one bit.
        shape.lit = sw->row.lit ? sw->row.id : sw->row.other;
    } else if (const auto* cg = dynamic_cast<const CCrystalGateEvent*>(ev.get())) {
        shape.kind = Shape::crystalGate;
        shape.need = cg->row.tested;
    } else if (const auto* cb = dynamic_cast<const CCrystalBarrierEvent*>(ev.get())) {
        shape.kind = Shape::crystalBarrier;
        shape.need = cb->row.code;
    } else if (const auto* mb = dynamic_cast<const CMemoryBarrierEvent*>(ev.get())) {
        shape.kind = Shape::memory;
        shape.need = mb->row.talk;
    }
    return shapes_.emplace(id, shape).first->second;
}

int DeepWalk::NextStep(const CDungeon& map, const CEventList& list, int floor, WalkCell from, WalkCell to) {
    crossed_ = false;
    std::vector<int> steps = Plan(map, list, floor, from, to, false);
    if (steps.empty()) {
        steps = Plan(map, list, floor, from, to, true);
        // Set only when the second plan, through scenes, is the one that found the way.
        crossed_ = !steps.empty();
    }
    // Being already on `to` gives an empty plan, and so -1, as does having no route.
    return steps.empty() ? -1 : steps.front();
}

std::vector<int> DeepWalk::Plan(const CDungeon& map, const CEventList& list, int floor, WalkCell from,
                                WalkCell to, bool crossScenes) {
    // The floor's events by cell, lowest id first, and its crystals.
    std::vector<int> litIds;
    Board board{list, litIds, {}};
    for (int id = floor * 100; id < floor * 100 + 100 && id < kEventCount; ++id) {
        // A position packs floor, x and y: 71234 is floor 7, x 12, y 34. Events without a place,
        // or placed on another floor, are left out.
        const int p = list.eventPos[id];
        if (p < 0 || p / 10000 != floor) continue;
        board.ids[{(p % 10000) / 100, p % 100}].push_back(id);
        const Shape& s = ShapeOf(floor, id);
        if (s.kind == Shape::crystalSwitch && std::find(litIds.begin(), litIds.end(), s.lit) == litIds.end())
            litIds.push_back(s.lit);
    }
    // Bit k stands for the k-th lowest lit id, counted from 0, so the order must be settled before
    // bits is built: with 702, 705 and 709, the first and last armed, bits is 1 | 4 = 5.
    std::sort(litIds.begin(), litIds.end());
    int bits = 0;
    for (size_t k = 0; k < litIds.size(); ++k)
        if (list.eventState[litIds[k]] >= EventState::armed) bits |= 1 << k;

    // Whether an event is armed with the crystals as `b` has them.
    auto armed = [&](int id, int b) {
        const Shape& s = ShapeOf(floor, id);
        // A switch follows the route's own bits instead of its live state: the lit event is armed
        // while its bit is set, the other while it is clear.
        if (s.kind == Shape::crystalSwitch) return (id == s.lit) == board.Lit(b, s.lit);
        return list.eventState[id] == EventState::armed;
    };
    auto done = [&](int id) { return id >= 0 && id < kEventCount && list.eventState[id] == EventState::done; };
    // Where stepping from `at` in direction d onto `n` leaves the party; false: it is held.
    auto step = [&](const Spot& at, int d, WalkCell n, Spot& out) {
        out = {n.first, n.second, at.bits};
        // The goal counts as reached whatever stands on it.
        if (n == to) return true;
        const auto cell = board.ids.find(n);
        if (cell == board.ids.end()) return true;
        int id = -1;
        // Only the lowest armed id in the cell acts; the others are ignored for this step.
        for (int candidate : cell->second)
            if (armed(candidate, at.bits)) {
                id = candidate;
                break;
            }
        if (id < 0) return true;
        const Shape& s = ShapeOf(floor, id);
        const WalkCell ahead{n.first + kDx[d], n.second + kDy[d]};
        auto land = [&](WalkCell c) {
            out.x = c.first;
            out.y = c.second;
            return c.first >= 0;
        };
        switch (s.kind) {
            case Shape::starGate:
                return CountGateStars(list.party->stars, s.bounded) >= s.need && land(DestOf(id));
            case Shape::sigil:
                return done(s.need) && land(ahead);
            case Shape::gate:
                return scene::TestHolds(list, s.test) && land(DestOf(id));
            case Shape::slide:
                return land(ahead);  // through a wall too
            case Shape::warp: {
                const bool guarded = !s.guards.empty();
                const bool memberIn = s.member < 0 || list.party->joined[s.member] == 1;
                const bool open = std::all_of(s.guards.begin(), s.guards.end(), done);
                // Without guards the warp is open and the member is not asked for; with guards,
                // all must be done and the member, if one is named, joined.
                return (!guarded || (open && memberIn)) && land(DestOf(id));
            }
            case Shape::crystalSwitch:
                // Flips the crystal and stays on the cell: bits 5 with k = 1 becomes 7, and a
                // second visit flips it back.
                out.bits ^= 1 << (std::find(litIds.begin(), litIds.end(), s.lit) - litIds.begin());
                return true;
            case Shape::crystalGate:
                return armed(s.need, at.bits) && land(DestOf(id));
            case Shape::crystalBarrier: {
                int code = 0;
                for (size_t k = 0; k < litIds.size(); ++k)
                    if (board.Lit(at.bits, litIds[k])) code |= 1 << k;
                // The match is exact, so one lit crystal too many also holds the party.
                return code == s.need && land(ahead);
            }
            case Shape::memory:
                return done(s.need) && land(ahead);
            case Shape::chest:
                return true;  // opened or lit on the way
            case Shape::scene: {
                // Stairs are never crossed: they would leave the floor.
                const EventCatalogueEntry* e = FindEventEntry(id);
                return crossScenes && (e == nullptr || e->dest < 0 || EventPosFloor(e->dest) == floor);
            }
        }
        return false;
    };

    const Spot start{from.first, from.second, bits};
    std::map<Spot, std::pair<Spot, int>> prev{{start, {start, -1}}};
    std::deque<Spot> queue{start};
    static CDungeon probe;
    // A copy is moved about for CanMove, so the real map keeps its position.
    probe = map;
    while (!queue.empty()) {
        const Spot at = queue.front();
        queue.pop_front();
        if (WalkCell{at.x, at.y} == to && !(at.x == start.x && at.y == start.y)) {
            std::vector<int> dirs;
            // Bits are compared too, since a route can cross its start cell again with other
            // crystals.
            for (Spot c = at; !(c.x == start.x && c.y == start.y && c.bits == start.bits); c = prev[c].first)
                dirs.insert(dirs.begin(), prev[c].second);
            return dirs;
        }
        probe.x = at.x;
        probe.y = at.y;
        for (int d = 0; d < 4; ++d) {
            if (!probe.CanMove(d)) continue;
            Spot next;
            if (!step(at, d, {at.x + kDx[d], at.y + kDy[d]}, next)) continue;
            // A landing can fall outside the 50 by 50 grid, for instance one cell ahead of an
            // event at its edge.
            if (next.x < 0 || next.x >= 50 || next.y < 0 || next.y >= 50 || prev.count(next)) continue;
            prev[next] = {at, d};
            queue.push_back(next);
        }
    }
    return {};
}
