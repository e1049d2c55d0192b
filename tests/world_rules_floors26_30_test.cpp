// The Cradle's map rules, on the generated wall maps of fathoms 26 to 30. The party is walked as the
// game moves it: a warp sets it down on its far cell, a gate that holds sends it back to the cell it
// came from, a shut sealed warp leaves it on its own cell, and a slide tile carries it one cell on
// along its facing, through whatever wall stands there. Each passage opens on what the party has done
// or holds (six stars, all forty of the roster, the blood seals of the Root Gate); nothing on a floor
// waits on a deeper floor, and the stairs down lie beyond what guards them.
#include <gtest/gtest.h>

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

constexpr int kFirstFloor = 26, kLastFloor = 30;
constexpr int kDx[4] = {-1, 0, 1, 0}, kDy[4] = {0, 1, 0, -1};
constexpr int kSide[4] = {1, 2, 4, 8};

// What the party holds from elsewhere, written into the facts as ids no event has.
constexpr int kSixStars = -1;      // six stars, each from 1 to 9
constexpr int kAllForty = -2;      // every member of the roster joined
constexpr int kAllButMorrow = -3;  // every member but Morrow, who joins on 26
const std::vector<int> kBloodSeals{2126, 2127, 2128, 2129};

// How a passage moves the party when it lets it through, and what it does when it does not.
enum class Kind {
    warp,      // to its far cell once armed; plain ground while off
    twinGate,  // to its twin cell when open, else back where the party came from
    sealed,    // to its twin cell when open, else the party stays on the door's cell
    slide,     // always one cell on along the party's facing, walls or not
};

struct Passage {
    int id;
    Kind kind;
    std::vector<int> need;  // facts that must hold: ids done, or the held kSixStars / kAllForty
};

bool IsSlide(int id) {
    return (id >= 2803 && id <= 2848) || (id >= 2917 && id <= 2937);
}

std::vector<Passage> Passages() {
    const std::vector<int> circles{2707, 2708, 2709, 2710};
    std::vector<Passage> p{
        {2605, Kind::warp, {}},
        {2606, Kind::warp, {2605}},  // the way home opens once the party has come out by it
        {2705, Kind::twinGate, {kSixStars}},
        {2706, Kind::twinGate, {kSixStars}},
        {2711, Kind::warp, {}},
        {2712, Kind::warp, {}},
        {2713, Kind::sealed, circles},
        {2714, Kind::sealed, circles},
        {3004, Kind::twinGate, {kAllForty}},
        {3005, Kind::twinGate, {kAllForty}},
        {3006, Kind::twinGate, kBloodSeals},
        {3007, Kind::twinGate, kBloodSeals},
        {3008, Kind::twinGate, {3010, 3011}},
        {3009, Kind::twinGate, {3010, 3011}},
    };
    for (int id = 2607; id <= 2624; ++id) p.push_back({id, Kind::warp, {}});
    for (int id = 2903; id <= 2914; ++id) p.push_back({id, Kind::warp, {}});
    for (int id = 2803; id <= 2848; ++id) p.push_back({id, Kind::slide, {}});
    for (int id = 2917; id <= 2937; ++id) p.push_back({id, Kind::slide, {}});
    return p;
}

using Cell = WalkCell;

Cell Step(Cell c, int dir) {
    return {c.first + kDx[dir], c.second + kDy[dir]};
}

// What one walk over a floor finds: the cells the party steps onto, the events that happen there,
// and the fewest steps to each cell it can stand on.
struct Walk {
    std::set<Cell> stepped;
    Facts happened;
    std::map<Cell, int> steps;
};

class CradleWalker {
  public:
    // `slides` false walks the slide tiles of the floor as plain ground.
    CradleWalker(const CDungeon& map, int floor, bool slides = true) : map_(map) {
        for (const Passage& p : Passages())
            if (p.id / 100 == floor && (slides || p.kind != Kind::slide))
                passages_.emplace(EventCell(p.id), p);  // the lowest id of a cell runs
        for (const EventCatalogueEntry& e : EventCatalogue())
            if (e.reach != EventReach::town && EventPosFloor(e.pos) == floor)
                events_[{EventPosX(e.pos), EventPosY(e.pos)}].push_back(e.id);
    }

    int Sides(Cell c) const { return OnFloorMap(c) ? map_.trueMap[c.second][c.first] : 0; }

    // Every cell the party can step onto from `from`, `shut` passages held shut whatever they ask,
    // `facts` already happened; a slide tile may also be left towards any of its open sides (the
    // party turned on the frame the slide began) when `turns`.
    Walk From(const std::vector<Cell>& from, const Facts& facts, const std::set<int>& shut = {},
              bool turns = false) const {
        Walk walk;
        std::deque<Cell> queue;
        for (Cell c : from)
            if (walk.steps.emplace(c, 0).second) queue.push_back(c);
        while (!queue.empty()) {
            const Cell c = queue.front();
            queue.pop_front();
            for (int dir = 0; dir < 4; ++dir) {
                if (!(Sides(c) & kSide[dir])) continue;
                const Cell n = Step(c, dir);
                walk.stepped.insert(n);
                Meet(n, facts, walk.happened);
                for (Cell to : Land(c, n, dir, facts, shut, turns))
                    if (OnFloorMap(to) && walk.steps.emplace(to, walk.steps.at(c) + 1).second)
                        queue.push_back(to);
            }
        }
        return walk;
    }

    // Walks until nothing new happens: what the party meets opens what waits on it.
    Walk Opened(const std::vector<Cell>& from, Facts& facts, const std::set<int>& shut = {}) const {
        return WalkUntilNothingOpens(*this, from, facts, shut);
    }

    // The fewest steps from `from` to stepping onto `to`, every passage open; -1 when it cannot be done.
    int Distance(Cell from, Cell to, const Facts& facts) const {
        const Walk walk = From({from}, facts);
        int best = -1;
        for (const auto& [c, n] : walk.steps)
            for (int dir = 0; dir < 4; ++dir)
                if ((Sides(c) & kSide[dir]) && Step(c, dir) == to && (best < 0 || n + 1 < best)) best = n + 1;
        return best;
    }

    const std::map<Cell, Passage>& PassageCells() const { return passages_; }

  private:
    // Where the party may end after stepping from `c` onto `n` in direction `dir`.
    std::vector<Cell> Land(Cell c, Cell n, int dir, const Facts& facts, const std::set<int>& shut,
                           bool turns) const {
        auto p = passages_.find(n);
        if (p == passages_.end()) return {n};
        const Passage& gate = p->second;
        bool open = !shut.count(gate.id);
        for (int id : gate.need) open = open && facts.count(id);
        switch (gate.kind) {
            case Kind::warp:
                return {open ? EventDest(gate.id) : shut.count(gate.id) ? c : n};
            case Kind::sealed:
                return {open ? EventDest(gate.id) : n};
            case Kind::twinGate:
                return {open ? EventDest(gate.id) : c};
            case Kind::slide: {
                std::vector<Cell> out{Step(n, dir)};
                for (int turn = 0; turns && turn < 4; ++turn)
                    if (Sides(n) & kSide[turn]) out.push_back(Step(n, turn));
                return out;
            }
        }
        return {n};
    }

    void Meet(Cell n, const Facts& facts, Facts& happened) const {
        auto here = events_.find(n);
        if (here == events_.end()) return;
        for (int id : here->second) {
            happened.insert(id);
            if (id == 2625 && facts.count(kAllButMorrow)) happened.insert(kAllForty);
        }
    }

    const CDungeon& map_;
    std::map<Cell, Passage> passages_;
    std::map<Cell, std::vector<int>> events_;
};

// Where the party can leave a floor or first came onto it.
std::set<Cell> Exits(int floor) {
    const std::vector<Cell> in = FloorEntrances(floor);
    std::set<Cell> out(in.begin(), in.end());
    for (const EventCatalogueEntry& e : EventCatalogue())
        if (e.reach != EventReach::town && EventPosFloor(e.pos) == floor && (e.symbol == 2 || e.symbol == 3))
            out.insert({EventPosX(e.pos), EventPosY(e.pos)});
    return out;
}

// What the company brings down from above: the stars, the broken blood seals, and every member but
// Morrow, whose recruitment makes the roster whole.
Facts FromAbove() {
    Facts f(kBloodSeals.begin(), kBloodSeals.end());
    f.insert(kSixStars);
    f.insert(kAllButMorrow);
    return f;
}

// The five wall maps, loaded once for every test of a fixture.
class CradleMaps : public FloorMapsTest<kFirstFloor, kLastFloor> {
  protected:
    CradleWalker Walker(int floor) const { return CradleWalker(Map(floor), floor); }

    // Everything the Cradle can open, floor after floor.
    Facts AllOpened() const {
        Facts facts = FromAbove();
        for (int f = kFirstFloor; f <= kLastFloor; ++f) Walker(f).Opened(FloorEntrances(f), facts);
        return facts;
    }

    // A first way down: each floor from its arrival up to `last`, with only what the floors above gave.
    Facts FirstDescent(int last) const {
        Facts facts = FromAbove();
        for (int f = kFirstFloor; f <= last; ++f) Walker(f).Opened({ArrivalCell(f)}, facts);
        return facts;
    }
};

class CradleFloor : public CradleMaps, public ::testing::WithParamInterface<int> {};

// The walk's table names every event of these floors that stops a walk or moves the party.
TEST(CradlePassages, TheTableNamesEveryEventThatMovesTheParty) {
    std::set<int> named;
    for (const Passage& p : Passages()) {
        const EventCatalogueEntry* e = FindEventEntry(p.id);
        ASSERT_NE(e, nullptr) << p.id;
        EXPECT_EQ(e->blocks, p.kind != Kind::slide) << p.id;
        EXPECT_EQ(e->dest >= 0, p.kind != Kind::slide) << p.id;
        EXPECT_TRUE(named.insert(p.id).second) << p.id;
    }
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        const int floor = EventPosFloor(e.pos);
        if (e.reach != EventReach::town && floor >= kFirstFloor && floor <= kLastFloor &&
            (e.blocks || IsSlide(e.id))) {
            EXPECT_TRUE(named.count(e.id)) << e.id;
        }
    }
}

// Once the Cradle is open, the party can step onto every event cell of the floor.
TEST_P(CradleFloor, EveryEventIsMetOnceTheCradleIsOpen) {
    const int floor = GetParam();
    Facts facts = AllOpened();
    const Walk walk = Walker(floor).Opened(FloorEntrances(floor), facts);
    ExpectEveryEventStepped(walk.stepped, floor);
}

// What each floor's first visit must be able to meet, with nothing from a deeper floor.
const std::map<int, std::vector<int>> kGoals{
    {26, {2602, 2603, 2605, 2625}},
    {27, {2702, 2703, 2707, 2708, 2709, 2710, 2729}},
    {28, {2802}},
    {29, {2902, 2915}},
    {30, {3002, 3010, 3011, 3012}},
};

TEST_P(CradleFloor, ItsGoalsWaitOnNoDeeperFloor) {
    const int floor = GetParam();
    const Facts facts = FirstDescent(floor);
    for (int id : kGoals.at(floor)) {
        EXPECT_TRUE(facts.count(id)) << "event " << id;
    }
}

// Wherever the party can stand, even after turning on a slide tile as it began, a way leads back to
// an entrance or a staircase: no pocket of the floor is a trap.
TEST_P(CradleFloor, NoCellThePartyCanReachIsATrap) {
    const int floor = GetParam();
    const CradleWalker walker = Walker(floor);
    const Facts facts = AllOpened();
    const std::set<Cell> exits = Exits(floor);
    const Walk all = walker.From(FloorEntrances(floor), facts, {}, true);
    for (const auto& [c, n] : all.steps) {
        const Walk back = walker.From({c}, facts, {}, true);
        bool out = false;
        for (const auto& [r, m] : back.steps) out = out || exits.count(r);
        EXPECT_TRUE(out) << "(" << c.first << ", " << c.second << ")";
    }
}

// Every gate and sealed warp has open ground where it puts the party: back on every side the party
// can come from, on its twin's cell; a sealed warp and its twin share no open side.
TEST_P(CradleFloor, EveryPassageHasGroundOnBothSides) {
    const CradleWalker walker = Walker(GetParam());
    for (const auto& [cell, p] : walker.PassageCells()) {
        if (p.kind == Kind::slide) continue;
        SCOPED_TRACE(p.id);
        EXPECT_NE(walker.Sides(cell), 0);
        for (int dir = 0; dir < 4; ++dir) {
            if (!(walker.Sides(cell) & kSide[dir])) continue;
            const Cell from = Step(cell, dir);
            EXPECT_NE(walker.Sides(from), 0) << "no ground to put the party back on";
            if (p.kind == Kind::sealed || p.kind == Kind::twinGate) {
                EXPECT_NE(from, EventDest(p.id)) << "the gate is open to its twin";
            }
        }
        EXPECT_NE(walker.Sides(EventDest(p.id)), 0) << "no ground on the far cell";
    }
}

// A gate that holds sets the party one cell back against its facing, and the party may have turned
// to any open side of the gate's cell on the frame the gate began. Whichever way it faces, the cell
// it is set back on lies on the side it came from, walked to with every gate held shut: no gate can
// be slipped by turning on it, and none sets the party down in rock.
TEST_P(CradleFloor, AHeldGateSetsThePartyBackOnItsOwnSide) {
    const int floor = GetParam();
    const CradleWalker walker = Walker(floor);
    std::set<int> gates;
    for (const auto& [cell, p] : walker.PassageCells())
        if (p.kind == Kind::twinGate) gates.insert(p.id);
    const Facts facts = AllOpened();
    for (const auto& [cell, p] : walker.PassageCells()) {
        if (p.kind != Kind::twinGate) continue;
        SCOPED_TRACE(p.id);
        std::vector<Cell> beside;
        for (int dir = 0; dir < 4; ++dir)
            if (walker.Sides(cell) & kSide[dir]) beside.push_back(Step(cell, dir));
        const Walk side = walker.From(beside, facts, gates);
        for (int dir = 0; dir < 4; ++dir) {
            if (!(walker.Sides(cell) & kSide[dir])) continue;
            for (const Cell& back : {Step(cell, dir), Step(cell, (dir + 2) % 4)}) {
                EXPECT_TRUE(side.steps.count(back))
                    << "set back on (" << back.first << ", " << back.second << ")";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fathoms26To30, CradleFloor, ::testing::Range(kFirstFloor, kLastFloor + 1), FloorName);

// A slide carries the party one cell on through walls: whichever side it steps onto a tile from, and
// whichever open side it turns to as the slide begins, the tile sets it down on ground of the map.
TEST_F(CradleMaps, EverySlideLandsOnGroundWhicheverWayItIsTaken) {
    int tiles = 0;
    for (int floor : {28, 29}) {
        const CradleWalker walker = Walker(floor);
        for (const auto& [tile, p] : walker.PassageCells()) {
            if (p.kind != Kind::slide) continue;
            ++tiles;
            for (int dir = 0; dir < 4; ++dir) {
                const Cell before = Step(tile, (dir + 2) % 4);
                const bool entered = walker.Sides(before) & kSide[dir];
                const bool turned = walker.Sides(tile) & kSide[dir];
                if (!entered && !turned) continue;
                const Cell land = Step(tile, dir);
                EXPECT_TRUE(OnFloorMap(land) && walker.Sides(land) != 0)
                    << "slide " << p.id << " going " << dir << " ends in rock or off the map";
            }
        }
    }
    EXPECT_EQ(tiles, 66);  // two tiles share one cell of fathom 28; the lower id is the one that runs
}

// The slides are what the glass floors are about. On 28 the glass panes part the floor and only the
// slides through them lead on: walked as plain ground, the tiles lead nowhere near the stairs down.
// On 29 the lattice's tiles stand where its channels cross, so the party cannot turn there, and a
// few of them pass a pane into the gallery above: the way down is much longer than on plain ground.
struct SlideFloor {
    int floor;
    int throughWalls;  // tile sides the party can slide through a wall, at least
    int added;         // steps the slides add to the way down, at least; -1: no way down without them
};
constexpr SlideFloor kSlideFloors[] = {{28, 20, -1}, {29, 3, 40}};

void PrintTo(const SlideFloor& s, std::ostream* os) {
    *os << "floor " << s.floor;
}

class CradleSlides : public CradleMaps, public ::testing::WithParamInterface<SlideFloor> {};

TEST_P(CradleSlides, TheSlidesShapeTheWayDown) {
    const SlideFloor& s = GetParam();
    const CradleWalker walker = Walker(s.floor);
    int throughWalls = 0;
    for (const auto& [tile, p] : walker.PassageCells())
        for (int dir = 0; dir < 4 && p.kind == Kind::slide; ++dir)
            if ((walker.Sides(Step(tile, (dir + 2) % 4)) & kSide[dir]) && !(walker.Sides(tile) & kSide[dir]))
                ++throughWalls;
    EXPECT_GE(throughWalls, s.throughWalls);
    const Facts facts = AllOpened();
    const Cell stairsDown = EventCell(s.floor * 100 + 2);
    const int sliding = walker.Distance(ArrivalCell(s.floor), stairsDown, facts);
    const int walking =
        CradleWalker(Map(s.floor), s.floor, false).Distance(ArrivalCell(s.floor), stairsDown, facts);
    EXPECT_GT(sliding, 0);
    if (s.added < 0) {
        EXPECT_EQ(walking, -1);
    } else {
        EXPECT_GE(sliding, walking + s.added) << walking;
    }
}

INSTANTIATE_TEST_SUITE_P(Fathoms28And29, CradleSlides, ::testing::ValuesIn(kSlideFloors),
                         [](const ::testing::TestParamInfo<SlideFloor>& info) {
                             return "Floor" + std::to_string(info.param.floor);
                         });

// On 27 to 29 the two stairs stand side by side on row 1 with a wall between, and so do the cells the
// party arrives on below them; the way from one to the other is the whole floor.
struct StairsPair {
    int floor, up, down;
    int longWay;  // the fewest steps from the arrival to the stairs down, at least
};
constexpr StairsPair kStairsPairs[] = {{27, 2701, 2702, 60}, {28, 2801, 2802, 200}, {29, 2901, 2902, 150}};

void PrintTo(const StairsPair& s, std::ostream* os) {
    *os << "floor " << s.floor;
}

bool Apart(const CradleWalker& walker, Cell a, Cell b) {
    for (int dir = 0; dir < 4; ++dir)
        if (Step(a, dir) == b) return !(walker.Sides(a) & kSide[dir]);
    return false;
}

class CradleStairs : public CradleMaps, public ::testing::WithParamInterface<StairsPair> {};

TEST_P(CradleStairs, StandSideBySideAndAreReachedOnlyTheLongWay) {
    const StairsPair& s = GetParam();
    const CradleWalker walker = Walker(s.floor);
    const Cell up = EventCell(s.up), down = EventCell(s.down);
    EXPECT_EQ(up.second, 1);
    EXPECT_EQ(down.second, 1);
    EXPECT_TRUE(Apart(walker, up, down));
    EXPECT_TRUE(Apart(walker, Step(up, 1), Step(down, 1)));
    EXPECT_GE(walker.Distance(ArrivalCell(s.floor), down, AllOpened()), s.longWay);
}

INSTANTIATE_TEST_SUITE_P(Fathoms27To29, CradleStairs, ::testing::ValuesIn(kStairsPairs),
                         [](const ::testing::TestParamInfo<StairsPair>& info) {
                             return "Floor" + std::to_string(info.param.floor);
                         });

// What guards a floor's stairs down or its guardian: the warps of 26 (no step leads from the
// arrival's strand to them), the six-star gate and the sealed warp of 27.
struct Guard {
    int floor, target;
    std::set<int> shut;
};
const Guard kGuards[] = {
    {26, 2602, {2609}},       {26, 2625, {2609}},       {27, 2702, {2705}},
    {27, 2702, {2713, 2714}}, {27, 2729, {2713, 2714}}, {27, 2707, {2705}},
};

void PrintTo(const Guard& g, std::ostream* os) {
    *os << "floor " << g.floor << ", target " << g.target;
}

class CradleGuards : public CradleMaps, public ::testing::WithParamInterface<Guard> {};

// From the arrival the target cannot be reached while its guard holds, and can when it opens.
TEST_P(CradleGuards, TheTargetLiesBeyondItsGuard) {
    const Guard& g = GetParam();
    Facts facts = FromAbove();
    EXPECT_FALSE(
        Walker(g.floor).Opened({ArrivalCell(g.floor)}, facts, g.shut).stepped.count(EventCell(g.target)));
    facts = FromAbove();
    EXPECT_TRUE(Walker(g.floor).Opened({ArrivalCell(g.floor)}, facts).stepped.count(EventCell(g.target)));
}

INSTANTIATE_TEST_SUITE_P(Fathoms26And27, CradleGuards, ::testing::ValuesIn(kGuards),
                         [](const ::testing::TestParamInfo<Guard>& info) {
                             return "Floor" + std::to_string(info.param.floor) + "Target" +
                                    std::to_string(info.param.target) + "Shut" +
                                    std::to_string(*info.param.shut.begin());
                         });

// Fathom 30 in its order: from the arrival the roster gate leads to the Cradle Keeper, the blood
// seals' gate to the hidden kings, and the last gate, once both have fallen, to the Tide-Heart.
struct HeartCase {
    const char* name;
    Facts held;
    std::set<int> shut;
    bool keeper, kings, heart;
};

void PrintTo(const HeartCase& c, std::ostream* os) {
    *os << c.name;
}

const HeartCase kHeartCases[] = {
    {"NothingHeld", {}, {}, false, false, false},
    {"ThirtyNineJoined", {kBloodSeals.begin(), kBloodSeals.end()}, {}, false, true, false},
    {"ThreeSealsBroken", {kAllForty, 2126, 2127, 2128}, {}, true, false, false},
    {"AllFortyAndTheSeals", {kAllForty, 2126, 2127, 2128, 2129}, {}, true, true, true},
    {"TheLastGateHeld", {kAllForty, 2126, 2127, 2128, 2129}, {3008}, true, true, false},
};

class CradleHeart : public CradleMaps, public ::testing::WithParamInterface<HeartCase> {};

TEST_P(CradleHeart, TheGatesOpenInTheirOrder) {
    const HeartCase& c = GetParam();
    Facts facts = c.held;
    const Walk walk = Walker(30).Opened(FloorEntrances(30), facts, c.shut);
    EXPECT_EQ(walk.stepped.count(EventCell(3010)) > 0, c.keeper);
    EXPECT_EQ(walk.stepped.count(EventCell(3011)) > 0, c.kings);
    EXPECT_EQ(walk.stepped.count(EventCell(3012)) > 0, c.heart);
}

INSTANTIATE_TEST_SUITE_P(Fathom30, CradleHeart, ::testing::ValuesIn(kHeartCases),
                         [](const ::testing::TestParamInfo<HeartCase>& info) { return info.param.name; });

// Opens a straight passage of cells from `from` to `to`, rock or not.
void Dig(CDungeon& map, Cell from, Cell to) {
    const int dir =
        from.first != to.first ? (from.first < to.first ? 2 : 0) : (from.second < to.second ? 1 : 3);
    for (Cell c = from; c != to; c = Step(c, dir)) {
        const Cell n = Step(c, dir);
        map.trueMap[c.second][c.first] |= kSide[dir];
        map.trueMap[n.second][n.first] |= kSide[(dir + 2) % 4];
    }
}

// The checker itself: a wall dug open between the arrivals below the two stairs of 28, or a tunnel
// from the gate hall of 30 into the Keeper's wing, is found.
TEST_F(CradleMaps, ADugPassageIsFound) {
    static CDungeon dug28, dug30;
    dug28 = Map(28);
    const Cell up = Step(EventCell(2801), 1), down = Step(EventCell(2802), 1);
    Dig(dug28, up, down);
    EXPECT_FALSE(Apart(CradleWalker(dug28, 28), up, down));
    EXPECT_LT(CradleWalker(dug28, 28).Distance(ArrivalCell(28), EventCell(2802), AllOpened()), 3);

    dug30 = Map(30);
    Facts none;
    EXPECT_FALSE(Walker(30).Opened(FloorEntrances(30), none).stepped.count(EventCell(3010)));
    Dig(dug30, {27, 13}, {34, 13});
    none.clear();
    EXPECT_TRUE(CradleWalker(dug30, 30).Opened(FloorEntrances(30), none).stepped.count(EventCell(3010)));
}

}  // namespace
