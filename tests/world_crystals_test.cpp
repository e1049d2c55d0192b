// The crystal puzzles on the generated wall maps, played out by a search over where the party stands
// and how the crystals stand: the Bone Reef's (fathom 22) gate tiles pass to their twin while their
// crystal stands their way, its three bells open the sealed way to the stairs down; the Root
// Gardens' (fathom 24) barriers carry the party on only for the number the crystals spell. Both are
// solved on foot from the all-dark start, every barrier can be crossed, no state is a trap, and the
// rooms behind the barriers are closed while they hold.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "dungeon/dungeon.h"
#include "events/content/crystals.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/floor_rows.h"
#include "support/world_walk.h"

namespace {

constexpr int kDx[4] = {-1, 0, 1, 0};
constexpr int kDy[4] = {0, 1, 0, -1};

// Where the party stands and what it has changed: the crystals' lit bits and the one-time events done.
struct Spot {
    int x = 0;
    int y = 0;
    int crystals = 0;
    int done = 0;
    bool operator<(const Spot& o) const {
        return std::tie(x, y, crystals, done) < std::tie(o.x, o.y, o.crystals, o.done);
    }
};

WalkCell CellOf(int id) {
    const EventCatalogueEntry* e = FindEventEntry(id);
    return e != nullptr ? WalkCell{EventPosX(e->pos), EventPosY(e->pos)} : WalkCell{-1, -1};
}
WalkCell DestOf(int id) {
    const EventCatalogueEntry* e = FindEventEntry(id);
    return e != nullptr && e->dest >= 0 ? WalkCell{EventPosX(e->dest), EventPosY(e->dest)} : WalkCell{-1, -1};
}

// One step's outcome: where the party ends and what it changed; `crossed` names the barrier it
// passed (0 none).
struct Outcome {
    Spot to;
    int crossed = 0;
};

// The rules of one floor: what stepping from `from` onto the cell in direction d leads to.
using Rules = std::function<std::vector<Outcome>(const Spot& from, int d, WalkCell onto)>;

struct Search {
    std::map<Spot, std::vector<Spot>> edges;
    std::set<int> crossed;
};

Search Explore(const CDungeon& map, const Spot& start, const Rules& rules) {
    Search s;
    std::deque<Spot> queue{start};
    s.edges[start];
    while (!queue.empty()) {
        const Spot at = queue.front();
        queue.pop_front();
        for (int d = 0; d < 4; ++d) {
            if ((map.trueMap[at.y][at.x] & (1 << d)) == 0) continue;
            const WalkCell onto{at.x + kDx[d], at.y + kDy[d]};
            for (const Outcome& o : rules(at, d, onto)) {
                if (o.crossed != 0) s.crossed.insert(o.crossed);
                s.edges[at].push_back(o.to);
                if (s.edges.emplace(o.to, std::vector<Spot>{}).second) queue.push_back(o.to);
            }
        }
    }
    return s;
}

bool Reaches(const Search& s, const std::function<bool(const Spot&)>& goal) {
    for (const auto& [spot, next] : s.edges)
        if (goal(spot)) return true;
    return false;
}

// The spots from which no goal spot can be reached any more.
std::vector<Spot> Traps(const Search& s, const std::function<bool(const Spot&)>& goal) {
    std::map<Spot, std::vector<Spot>> back;
    std::deque<Spot> queue;
    std::set<Spot> good;
    for (const auto& [spot, next] : s.edges) {
        for (const Spot& n : next) back[n].push_back(spot);
        if (goal(spot) && good.insert(spot).second) queue.push_back(spot);
    }
    while (!queue.empty()) {
        const Spot at = queue.front();
        queue.pop_front();
        for (const Spot& p : back[at])
            if (good.insert(p).second) queue.push_back(p);
    }
    std::vector<Spot> traps;
    for (const auto& [spot, next] : s.edges)
        if (!good.count(spot)) traps.push_back(spot);
    return traps;
}

// The event ids of a floor by cell, armed as a new game leaves them.
std::map<WalkCell, int> EventsByCell(int floor) {
    std::map<WalkCell, int> out;
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        if (e.reach == EventReach::town || EventPosFloor(e.pos) != floor) continue;
        const WalkCell c{EventPosX(e.pos), EventPosY(e.pos)};
        if (!out.count(c)) out[c] = e.id;  // the lowest id of a cell
    }
    return out;
}

// The crystal a Reef gate tile reads, through its event: bit k for crystal k + 1, lit or dark.
struct GateTest {
    int bit;
    bool lit;
};
GateTest ReefGateTest(int id) {
    const std::unique_ptr<CEvent> ev = MakeFloorEvent(22, id, nullptr);
    const auto* gate = dynamic_cast<const CCrystalGateEvent*>(ev.get());
    if (gate == nullptr) return {-1, false};
    const int tested = gate->row.tested;
    return tested <= 2220 ? GateTest{tested - 2217, true} : GateTest{tested - 2221, false};
}

// ---- The Bone Reef ---------------------------------------------------------------------------------

constexpr int kReefBells[3] = {2257, 2258, 2259};

class ReefPuzzle : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(LoadGeneratedWallMap(map, 22));
        events = EventsByCell(22);
        for (int id = 2225; id <= 2256; ++id) {
            tests[id] = ReefGateTest(id);
            ASSERT_GE(tests[id].bit, 0) << id;
        }
    }
    // gatesHold: every gate tile stays shut whatever the crystals say.
    Rules ReefRules(bool gatesHold) const {
        return [this, gatesHold](const Spot& from, int, WalkCell onto) -> std::vector<Outcome> {
            Spot to = from;
            to.x = onto.first;
            to.y = onto.second;
            const auto it = events.find(onto);
            if (it == events.end()) return {{to}};
            const int id = it->second;
            if (id >= 2225 && id <= 2256) {
                const GateTest& t = tests.at(id);
                const bool open = !gatesHold && (((from.crystals >> t.bit) & 1) != 0) == t.lit;
                if (!open) return {{from}};  // set back onto the cell it came from
                const WalkCell twin = DestOf(id);
                return {{{twin.first, twin.second, from.crystals, from.done}, id}};
            }
            if (id >= 2217 && id <= 2224) {
                // The crystal's switch: yes turns it, no leaves it.
                const int bit = (id - 2217) % 4;
                Spot turned = to;
                turned.crystals ^= 1 << bit;
                return {{to}, {turned}};
            }
            for (int k = 0; k < 3; ++k)
                if (id == kReefBells[k]) to.done |= 1 << k;
            if (id == 2260 || id == 2261) {
                if (to.done != 7) return {{to}};  // shut: the party stays on the cell
                const WalkCell twin = DestOf(id);
                return {{{twin.first, twin.second, to.crystals, to.done}}};
            }
            // The star gate out of the landing: the company holds its four stars by the time it is here.
            if (id == 2203 || id == 2204 || id == 2210) {
                const WalkCell d = DestOf(id);
                return {{{d.first, d.second, to.crystals, to.done}}};
            }
            return {{to}};  // talks, chests, stairs back, sigil passages held shut
        };
    }
    Spot Arrival() const {
        const WalkCell c = CellOf(2200);
        return {c.first, c.second, 0, 0};
    }
    CDungeon map;
    std::map<WalkCell, int> events;
    std::map<int, GateTest> tests;
};

TEST_F(ReefPuzzle, TheStairsDownAreReachedOnFootFromTheDarkStart) {
    const Search s = Explore(map, Arrival(), ReefRules(false));
    const WalkCell stairs = CellOf(2206);
    auto atStairs = [&](const Spot& p) { return WalkCell{p.x, p.y} == stairs; };
    ASSERT_TRUE(Reaches(s, atStairs));
    for (const Spot& p : Traps(s, atStairs)) ADD_FAILURE() << "a trap at (" << p.x << ", " << p.y << ")";
    // Each bell can be rung, and every one of the sixteen barriers crossed, both tiles used.
    for (int k = 0; k < 3; ++k) {
        const WalkCell bell = CellOf(kReefBells[k]);
        EXPECT_TRUE(Reaches(s, [&](const Spot& p) { return WalkCell{p.x, p.y} == bell; })) << kReefBells[k];
    }
    for (int id = 2225; id <= 2255; id += 2)
        EXPECT_TRUE(s.crossed.count(id) || s.crossed.count(id + 1)) << "barrier " << id << " never opens";
}

// The stairs down wait for all three bells: with any one left unrung the sealed way holds.
TEST_F(ReefPuzzle, TheSealedWayNeedsEveryBell) {
    const Search s = Explore(map, Arrival(), ReefRules(false));
    const WalkCell north = CellOf(2260), stairs = CellOf(2206);
    for (const auto& [spot, next] : s.edges) {
        const WalkCell here{spot.x, spot.y};
        if (here == north || here == stairs) {
            EXPECT_EQ(spot.done, 7) << "beyond the sealed way at (" << spot.x << ", " << spot.y << ")";
        }
    }
}

// Each bell stands behind barriers: held shut, they keep the party from all three.
TEST_F(ReefPuzzle, TheBellsLieBehindTheGates) {
    const Search s = Explore(map, Arrival(), ReefRules(true));
    for (int bell : kReefBells) {
        const WalkCell c = CellOf(bell);
        EXPECT_FALSE(Reaches(s, [&](const Spot& p) { return WalkCell{p.x, p.y} == c; })) << bell;
    }
    // Yet every crystal stands on ground the party walks to.
    for (int id = 2217; id <= 2220; ++id) {
        const WalkCell c = CellOf(id);
        EXPECT_TRUE(Reaches(s, [&](const Spot& p) { return WalkCell{p.x, p.y} == c; })) << id;
    }
}

// A bell's pocket asks for more than one crystal: no single crystal lit from the dark start opens
// the way to the west bell, and the north bell needs a crystal lit as well.
TEST_F(ReefPuzzle, NoBellOpensWithTheCrystalsAsTheyStart) {
    Rules frozen = [rules = ReefRules(false)](const Spot& from, int d, WalkCell onto) {
        std::vector<Outcome> out;
        for (const Outcome& o : rules(from, d, onto))
            if (o.to.crystals == from.crystals) out.push_back(o);
        return out;
    };
    const Search s = Explore(map, Arrival(), frozen);
    for (int bell : kReefBells) {
        const WalkCell c = CellOf(bell);
        EXPECT_FALSE(Reaches(s, [&](const Spot& p) { return WalkCell{p.x, p.y} == c; })) << bell;
    }
}

// ---- The Root Gardens ------------------------------------------------------------------------------

class GardenPuzzle : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(LoadGeneratedWallMap(map, 24));
        events = EventsByCell(24);
        for (int id = 2415; id <= 2422; ++id) {
            const std::unique_ptr<CEvent> ev = MakeFloorEvent(24, id, nullptr);
            const auto* barrier = dynamic_cast<const CCrystalBarrierEvent*>(ev.get());
            ASSERT_NE(barrier, nullptr) << id;
            codes[id] = barrier->row.code;
        }
    }
    // talksDone: the talks of the fathoms above that the remembering barriers wait for.
    // barriersHold: every crystal barrier sets the party back whatever the crystals spell.
    Rules GardenRules(bool talksDone, bool barriersHold) const {
        return [=, this](const Spot& from, int d, WalkCell onto) -> std::vector<Outcome> {
            Spot to = from;
            to.x = onto.first;
            to.y = onto.second;
            const auto it = events.find(onto);
            if (it == events.end()) return {{to}};
            const int id = it->second;
            Spot ahead = to;
            ahead.x += kDx[d];
            ahead.y += kDy[d];
            if (id >= 2415 && id <= 2422) {
                if (barriersHold || from.crystals != codes.at(id)) return {{from}};
                return {{ahead, id}};
            }
            if (id >= 2426 && id <= 2428)
                return talksDone ? std::vector<Outcome>{{ahead, id}} : std::vector<Outcome>{{from}};
            if (id >= 2409 && id <= 2414) {
                Spot turned = to;
                turned.crystals ^= 1 << ((id - 2409) % 3);
                return {{to}, {turned}};
            }
            if (id == 2423) to.done = 1;
            if (id == 2424 || id == 2425) {
                if (to.done != 1) return {{to}};
                const WalkCell twin = DestOf(id);
                return {{{twin.first, twin.second, to.crystals, to.done}}};
            }
            return {{to}};  // talks, chests, recruits, stairs back, the sigil passage held shut
        };
    }
    Spot Arrival() const {
        const WalkCell c = CellOf(2400);
        return {c.first, c.second, 0, 0};
    }
    bool At(const Search& s, int id) const {
        const WalkCell c = CellOf(id);
        return Reaches(s, [&](const Spot& p) { return WalkCell{p.x, p.y} == c; });
    }
    CDungeon map;
    std::map<WalkCell, int> events;
    std::map<int, int> codes;
};

TEST_F(GardenPuzzle, EveryBarrierOpensAndEveryChestIsReachedFromTheDarkStart) {
    const Search s = Explore(map, Arrival(), GardenRules(false, false));
    const WalkCell stairs = CellOf(2402);
    auto atStairs = [&](const Spot& p) { return WalkCell{p.x, p.y} == stairs; };
    ASSERT_TRUE(Reaches(s, atStairs));
    for (const Spot& p : Traps(s, atStairs)) ADD_FAILURE() << "a trap at (" << p.x << ", " << p.y << ")";
    for (int id = 2415; id <= 2422; ++id)
        EXPECT_TRUE(s.crossed.count(id)) << "barrier " << id << " never opens";
    for (int id = 2431; id <= 2437; ++id) EXPECT_TRUE(At(s, id)) << "chest " << id;
}

// Held shut, the barriers keep the party from the garden beds behind them; the remembering road
// reaches two of them once its talks are done, whatever the crystals show.
TEST_F(GardenPuzzle, TheGardenBedsLieBehindTheBarriers) {
    const int beds[] = {2431, 2433, 2434, 2435, 2436};
    const Search shut = Explore(map, Arrival(), GardenRules(false, true));
    for (int id : beds) EXPECT_FALSE(At(shut, id)) << id;
    EXPECT_TRUE(At(shut, 2402));
    const Search remembered = Explore(map, Arrival(), GardenRules(true, true));
    EXPECT_TRUE(At(remembered, 2431));
    EXPECT_TRUE(At(remembered, 2433));
    for (int id : {2434, 2435, 2436}) EXPECT_FALSE(At(remembered, id)) << id;
}

}  // namespace
