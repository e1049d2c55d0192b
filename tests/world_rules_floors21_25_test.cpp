// The Abyssal Roots' map rules, on the generated wall maps of fathoms 21 to 25. The party is walked
// as the game moves it: a warp sets it down on its far cell, a gate or barrier that holds sends it
// back to the cell it came from, a shut sealed door leaves it standing on the door's cell, and a
// crystal can be turned whenever the party stands on it. Each passage opens on what the party has
// done (beaten, heard, recruited, warped through); nothing on a floor may wait on a deeper floor,
// and the stairs down lie beyond what guards them.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "events/frame/event_catalogue.h"
#include "support/case_names.h"
#include "support/floor_rules.h"
#include "support/world_walk.h"

namespace {

constexpr int kFirstFloor = 21, kLastFloor = 25;
constexpr int kDx[4] = {-1, 0, 1, 0}, kDy[4] = {0, 1, 0, -1};
constexpr int kSide[4] = {1, 2, 4, 8};

// How a passage moves the party when it lets it through, and what it does when it does not.
enum class Kind {
    warp,        // always carries the party to its far cell once armed
    twinGate,    // to its twin cell when open, else back where the party came from
    onwardGate,  // one cell on in the party's facing when open, else back
    sealed,      // to its twin cell when open, else the party stays on the door's cell
};

// What a passage asks: every id in `done` has happened (a return warp: its outward warp was
// taken), and the floor's crystals read `value` under `mask` (crystal 1 is bit 0).
struct Need {
    std::vector<int> done;
    int mask = 0, value = 0;
};

struct Passage {
    int id;
    Kind kind;
    Need need;
};

// A crystal is on while its on event is armed; its off event stands on the same cell.
struct Crystal {
    int onId, bit;
};
constexpr Crystal kCrystals[] = {{2217, 0}, {2218, 1}, {2219, 2}, {2220, 3}, {2409, 0}, {2410, 1}, {2411, 2}};

// The gates of the bone reef open on one crystal's position: the tested event is an on event
// (2217 to 2220: open while that crystal is on) or an off event (2221 to 2224: while it is off).
constexpr std::array<std::array<int, 2>, 16> kReefGates{{{2225, 2217},
                                                         {2227, 2220},
                                                         {2229, 2224},
                                                         {2231, 2223},
                                                         {2233, 2221},
                                                         {2235, 2217},
                                                         {2237, 2218},
                                                         {2239, 2219},
                                                         {2241, 2223},
                                                         {2243, 2218},
                                                         {2245, 2222},
                                                         {2247, 2224},
                                                         {2249, 2220},
                                                         {2251, 2223},
                                                         {2253, 2220},
                                                         {2255, 2219}}};

std::vector<Passage> Passages() {
    const std::vector<int> sorrelsRound{2108, 2109, 2205, 2305, 2405};
    // The star gates ask for stars won above the Roots; the walk counts them held.
    std::vector<Passage> p{
        {2102, Kind::twinGate, {}},
        {2103, Kind::twinGate, {}},
        {2106, Kind::sealed, {sorrelsRound}},
        {2107, Kind::sealed, {sorrelsRound}},
        {2112, Kind::warp, {}},
        {2113, Kind::warp, {{2112}}},
        {2130, Kind::onwardGate, {{2111}}},
        {2131, Kind::onwardGate, {{2406}}},
        {2132, Kind::onwardGate, {{2505}}},
        {2133, Kind::onwardGate, {{2209}}},
        {2203, Kind::twinGate, {}},
        {2204, Kind::twinGate, {}},
        {2210, Kind::warp, {}},
        {2211, Kind::warp, {{2210}}},
        {2212, Kind::sealed, {{2406}}},
        {2213, Kind::sealed, {{2406}}},
        {2215, Kind::sealed, {{2505}}},
        {2216, Kind::sealed, {{2505}}},
        {2260, Kind::sealed, {{2257, 2258, 2259}}},
        {2261, Kind::sealed, {{2257, 2258, 2259}}},
        {2407, Kind::sealed, {{2505}}},
        {2408, Kind::sealed, {{2505}}},
        {2424, Kind::sealed, {{2423}}},
        {2425, Kind::sealed, {{2423}}},
        {2426, Kind::onwardGate, {{2110}}},
        {2427, Kind::onwardGate, {{2207}}},
        {2428, Kind::onwardGate, {{2306}}},
        {2506, Kind::warp, {}},
        {2507, Kind::warp, {{2506}}},
        {2508, Kind::sealed, {{2505}}},
        {2509, Kind::sealed, {{2505}}},
        {2510, Kind::sealed, {{2111}}},
        {2511, Kind::sealed, {{2111}}},
        {2512, Kind::sealed, {{2209}}},
        {2513, Kind::sealed, {{2209}}},
        {2514, Kind::sealed, {{2406}}},
        {2515, Kind::sealed, {{2406}}},
    };
    for (int id = 2307; id <= 2315; ++id) p.push_back({id, Kind::warp, {}});
    for (int id = 2516; id <= 2523; ++id) p.push_back({id, Kind::warp, {}});
    for (const auto& [first, tested] : kReefGates) {
        const int bit = (tested - 2217) % 4, on = tested <= 2220 ? 1 : 0;
        for (int id : {first, first + 1}) p.push_back({id, Kind::twinGate, {{}, 1 << bit, on << bit}});
    }
    for (int code = 0; code <= 7; ++code) p.push_back({2415 + code, Kind::onwardGate, {{}, 7, code}});
    return p;
}

// Events that stay off until another has happened: Sorrel waits for the talk at the sealed door,
// the four talks of her round wait for her.
const std::map<int, int> kArmedBy{{2108, 2105}, {2109, 2108}, {2205, 2108}, {2305, 2108}, {2405, 2108}};

// What each floor's first visit must be able to meet, with nothing from a deeper floor.
const std::map<int, std::vector<int>> kGoals{
    {21, {2104, 2105, 2108, 2109, 2110, 2111, 2112, 2125}},
    {22, {2206, 2205, 2207, 2208, 2209, 2210, 2257, 2258, 2259, 2217, 2218, 2219, 2220}},
    {23, {2302, 2303, 2305, 2306}},
    {24, {2402, 2403, 2405, 2406, 2409, 2410, 2411, 2423, 2429, 2430}},
    {25, {2502, 2503, 2505, 2506}},
};

using Cell = WalkCell;

bool Holds(const Need& need, const Facts& facts, int crystals) {
    for (int id : need.done)
        if (!facts.count(id)) return false;
    return (crystals & need.mask) == need.value;
}

// What one walk over a floor finds: the cells the party steps onto, the events that happen there.
struct Walk {
    std::set<Cell> stepped;
    Facts happened;
};

class RootWalker {
  public:
    RootWalker(const CDungeon& map, int floor) : map_(map) {
        for (const Passage& p : Passages())
            if (FindEventEntry(p.id) && p.id / 100 == floor) passages_[EventCell(p.id)] = p;
        for (const EventCatalogueEntry& e : EventCatalogue())
            if (e.reach != EventReach::town && EventPosFloor(e.pos) == floor)
                events_[{EventPosX(e.pos), EventPosY(e.pos)}].push_back(e.id);
        for (const Crystal& c : kCrystals)
            if (c.onId / 100 == floor) crystalBits_[EventCell(c.onId)] = 1 << c.bit;
    }

    int Sides(Cell c) const { return OnFloorMap(c) ? map_.trueMap[c.second][c.first] : 0; }

    // Every cell the party can step onto from `from` (all crystals off), `shut` passages held shut
    // whatever they ask, `facts` already happened.
    Walk From(const std::vector<Cell>& from, const Facts& facts, const std::set<int>& shut) const {
        Walk walk;
        std::set<std::pair<Cell, int>> seen;
        std::deque<std::pair<Cell, int>> queue;
        auto stand = [&](Cell c, int crystals) {
            if (seen.insert({c, crystals}).second) queue.push_back({c, crystals});
        };
        for (Cell c : from) stand(c, 0);
        while (!queue.empty()) {
            const auto [c, crystals] = queue.front();
            queue.pop_front();
            if (auto bit = crystalBits_.find(c); bit != crystalBits_.end()) stand(c, crystals ^ bit->second);
            for (int dir = 0; dir < 4; ++dir) {
                if (!(Sides(c) & kSide[dir])) continue;
                const Cell n{c.first + kDx[dir], c.second + kDy[dir]};
                walk.stepped.insert(n);
                Meet(n, facts, walk.happened);
                stand(Land(c, n, dir, crystals, facts, shut), crystals);
            }
        }
        return walk;
    }

    // Walks until nothing new happens: what the party meets opens what waits on it.
    Walk Opened(const std::vector<Cell>& from, Facts& facts, const std::set<int>& shut = {}) const {
        return WalkUntilNothingOpens(*this, from, facts, shut);
    }

  private:
    // Where the party ends after stepping from `c` onto `n` in direction `dir`.
    Cell Land(Cell c, Cell n, int dir, int crystals, const Facts& facts, const std::set<int>& shut) const {
        auto p = passages_.find(n);
        if (p == passages_.end()) return n;
        const Passage& gate = p->second;
        const bool open = !shut.count(gate.id) && Holds(gate.need, facts, crystals);
        switch (gate.kind) {
            case Kind::warp:
                return open ? EventDest(gate.id) : shut.count(gate.id) ? c : n;
            case Kind::sealed:
                return open ? EventDest(gate.id) : n;
            case Kind::twinGate:
                return open ? EventDest(gate.id) : c;
            case Kind::onwardGate:
                return open ? Cell{n.first + kDx[dir], n.second + kDy[dir]} : c;
        }
        return n;
    }

    void Meet(Cell n, const Facts& facts, Facts& happened) const {
        auto here = events_.find(n);
        if (here == events_.end()) return;
        for (int id : here->second) {
            auto by = kArmedBy.find(id);
            if (by == kArmedBy.end() || facts.count(by->second)) happened.insert(id);
        }
    }

    const CDungeon& map_;
    std::map<Cell, Passage> passages_;
    std::map<Cell, std::vector<int>> events_;
    std::map<Cell, int> crystalBits_;
};

Facts OtherFloors(const Facts& facts, int floor) {
    Facts out;
    for (int id : facts)
        if (id / 100 != floor) out.insert(id);
    return out;
}

// The five wall maps, loaded once for every test of a fixture.
class RootMaps : public FloorMapsTest<kFirstFloor, kLastFloor> {
  protected:
    RootWalker Walker(int floor) const { return RootWalker(Map(floor), floor); }

    // Everything the Roots can open, floor after floor and then once more for the vaults that
    // wait on deeper floors.
    Facts AllOpened() const {
        Facts facts;
        for (int round = 0; round < 2; ++round)
            for (int f = kFirstFloor; f <= kLastFloor; ++f) Walker(f).Opened(FloorEntrances(f), facts);
        return facts;
    }

    // A first way down: each floor from its arrival up to `last`, with only what the floors above gave.
    Facts FirstDescent(int last) const {
        Facts facts;
        for (int f = kFirstFloor; f <= last; ++f) Walker(f).Opened({ArrivalCell(f)}, facts);
        return facts;
    }
};

class RootFloor : public RootMaps, public ::testing::WithParamInterface<int> {};

// The walk's table names every event of these floors that stops a walk, on its own cell.
TEST(RootPassages, TheTableNamesEveryBlockingEventOfTheFloors) {
    std::set<int> named;
    for (const Passage& p : Passages()) {
        const EventCatalogueEntry* e = FindEventEntry(p.id);
        ASSERT_NE(e, nullptr) << p.id;
        EXPECT_TRUE(e->blocks) << p.id;
        EXPECT_TRUE(named.insert(p.id).second) << p.id;
        if (p.kind != Kind::onwardGate) {
            EXPECT_GE(e->dest, 0) << p.id;
        }
    }
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        const int floor = EventPosFloor(e.pos);
        if (e.reach != EventReach::town && floor >= kFirstFloor && floor <= kLastFloor && e.blocks) {
            EXPECT_TRUE(named.count(e.id)) << e.id;
        }
    }
}

// Once the Roots are open, the party can step onto every event cell of the floor.
TEST_P(RootFloor, EveryEventIsMetOnceTheRootsAreOpen) {
    const int floor = GetParam();
    Facts facts = AllOpened();
    const Walk walk = Walker(floor).Opened(FloorEntrances(floor), facts);
    ExpectEveryEventStepped(walk.stepped, floor);
}

// On the first way down, with only what the floors above gave, the floor's stairs, guardian,
// recruits, talks and relay are all met: no passage before them waits on a deeper floor.
TEST_P(RootFloor, ItsGoalsWaitOnNoDeeperFloor) {
    const int floor = GetParam();
    const Facts facts = FirstDescent(floor);
    for (int id : kGoals.at(floor)) {
        EXPECT_TRUE(facts.count(id)) << "event " << id;
    }
}

// Every gate, barrier and sealed door has open ground where it puts the party: back on every side
// the party can come from, one cell on across a barrier, on its twin's cell; a sealed door and its
// twin share no open side, or the shut door could be walked round.
TEST_P(RootFloor, EveryPassageHasGroundOnBothSides) {
    const RootWalker walker = Walker(GetParam());
    for (const Passage& p : Passages()) {
        if (p.id / 100 != GetParam()) continue;
        SCOPED_TRACE(p.id);
        const Cell cell = EventCell(p.id);
        EXPECT_NE(walker.Sides(cell), 0);
        for (int dir = 0; dir < 4; ++dir) {
            if (!(walker.Sides(cell) & kSide[dir])) continue;
            const Cell from{cell.first + kDx[dir], cell.second + kDy[dir]};
            EXPECT_NE(walker.Sides(from), 0) << "no ground to put the party back on";
            const Cell across{cell.first - kDx[dir], cell.second - kDy[dir]};
            if (p.kind == Kind::onwardGate) {
                EXPECT_NE(walker.Sides(across), 0) << "no ground across";
            }
            if (p.kind == Kind::sealed) {
                EXPECT_NE(from, EventDest(p.id)) << "the door is open to its twin";
            }
        }
        if (p.kind != Kind::onwardGate) {
            EXPECT_NE(walker.Sides(EventDest(p.id)), 0) << "no ground on the far cell";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fathoms21To25, RootFloor, ::testing::Range(kFirstFloor, kLastFloor + 1), FloorName);

// What guards a floor's stairs down: the star gates of 21 and 22, the bone reef's sealed door, the
// north-west eddy of the black current, the ember sentinel's door.
struct StairsGuard {
    int floor, stairs;
    std::set<int> guard;
};
const StairsGuard kStairsGuards[] = {
    {21, 2104, {2102, 2103}}, {22, 2206, {2203, 2204}}, {22, 2206, {2260, 2261}},
    {23, 2302, {2313}},       {25, 2502, {2508, 2509}},
};

void PrintTo(const StairsGuard& g, std::ostream* os) {
    *os << "floor " << g.floor << ", guard " << *g.guard.begin();
}

class RootStairs : public RootMaps, public ::testing::WithParamInterface<StairsGuard> {};

// The stairs down cannot be reached from the arrival while their guard holds, and can when it opens.
TEST_P(RootStairs, LieBeyondWhatGuardsThem) {
    const StairsGuard& c = GetParam();
    const Facts all = AllOpened();
    // A first arrival: what the other floors gave, nothing yet of this one (its return warps are
    // still off).
    Facts facts = OtherFloors(all, c.floor);
    EXPECT_FALSE(
        Walker(c.floor).Opened({ArrivalCell(c.floor)}, facts, c.guard).stepped.count(EventCell(c.stairs)));
    facts = OtherFloors(all, c.floor);
    EXPECT_TRUE(Walker(c.floor).Opened({ArrivalCell(c.floor)}, facts).stepped.count(EventCell(c.stairs)));
}

INSTANTIATE_TEST_SUITE_P(Fathoms21To25, RootStairs, ::testing::ValuesIn(kStairsGuards),
                         [](const ::testing::TestParamInfo<StairsGuard>& info) {
                             return "Floor" + std::to_string(info.param.floor) + "Guard" +
                                    std::to_string(*info.param.guard.begin());
                         });

// The walk itself: a shut sealed door leaves the party on its cell, a held barrier sends it back,
// and a return warp stays off until its outward warp has been taken.
TEST_F(RootMaps, TheWalkHoldsWhatIsShutAndFollowsWhatIsOpen) {
    const RootWalker walker = Walker(21);
    Facts none;
    const Walk shut = walker.From({ArrivalCell(21)}, none, {});
    EXPECT_TRUE(shut.stepped.count(EventCell(2107))) << "the sealed door's cell is ground while shut";
    EXPECT_TRUE(shut.happened.count(2112)) << "the warp up is taken";
    EXPECT_FALSE(shut.happened.count(2108)) << "Sorrel waits for the talk at the door";
    // The blood seals wait behind the four barriers until the four guardians are beaten.
    for (int seal = 2126; seal <= 2129; ++seal) EXPECT_FALSE(shut.stepped.count(EventCell(seal))) << seal;
    Facts beaten{2111, 2209, 2406, 2505};
    const Walk open = walker.From({ArrivalCell(21)}, beaten, {});
    for (int seal = 2126; seal <= 2129; ++seal) EXPECT_TRUE(open.stepped.count(EventCell(seal))) << seal;
}

// A tunnel dug from the arrival round the star gate into the gallery beyond is found: the stairs
// down come within reach with the gate held shut.
TEST_F(RootMaps, ATunnelRoundTheStarGateIsFound) {
    static CDungeon dug;
    ASSERT_TRUE(LoadGeneratedWallMap(dug, 21));
    const Cell a = ArrivalCell(21);
    for (int y = a.second; y < a.second + 3; ++y) {
        dug.trueMap[y][a.first + 1] |= 2;
        dug.trueMap[y + 1][a.first + 1] |= 8;
    }
    Facts facts;
    const std::set<int> gate{2102, 2103};
    EXPECT_FALSE(Walker(21).Opened({a}, facts, gate).stepped.count(EventCell(2104)));
    facts.clear();
    EXPECT_TRUE(RootWalker(dug, 21).Opened({a}, facts, gate).stepped.count(EventCell(2104)));
}

}  // namespace
