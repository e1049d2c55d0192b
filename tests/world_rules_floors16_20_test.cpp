// The Palace Deep's own map rules, on the generated wall maps of fathoms 16 to 20: the seventeenth
// fathom's stairs lie beyond its warp tiles, the throne of the twentieth lies beyond all four
// sealed circles, each star gate parts two sides of the floor, and every gate and ward has open
// ground to put a party back on.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "events/frame/event_catalogue.h"
#include "support/world_walk.h"

namespace {

using CellSet = std::set<WalkCell>;

WalkCell CellOf(int id) {
    const EventCatalogueEntry* e = FindEventEntry(id);
    return e != nullptr ? WalkCell{EventPosX(e->pos), EventPosY(e->pos)} : WalkCell{-1, -1};
}

CellSet CellsOf(int first, int last) {
    CellSet cells;
    for (int id = first; id <= last; ++id) cells.insert(CellOf(id));
    return cells;
}

const int kDx[4] = {-1, 0, 1, 0}, kDy[4] = {0, 1, 0, -1};

// The open neighbours of a cell by the wall map's sides.
std::vector<WalkCell> OpenNeighbours(const CDungeon& map, WalkCell c) {
    static CDungeon probe;
    probe = map;
    probe.x = c.first;
    probe.y = c.second;
    std::vector<WalkCell> out;
    for (int dir = 0; dir < 4; ++dir)
        if (probe.CanMove(dir)) out.push_back({c.first + kDx[dir], c.second + kDy[dir]});
    return out;
}

// Cells reachable on foot from `from` without stepping on a blocked cell.
CellSet Reach(const CDungeon& map, WalkCell from, const CellSet& blocked) {
    CellSet seen{from};
    std::deque<WalkCell> queue{from};
    while (!queue.empty()) {
        const WalkCell c = queue.front();
        queue.pop_front();
        for (WalkCell n : OpenNeighbours(map, c)) {
            if (blocked.count(n) || seen.count(n)) continue;
            seen.insert(n);
            queue.push_back(n);
        }
    }
    return seen;
}

// Every id of a floor armed, as a route through all its warps sees it.
void ArmAll(int floor, int (&armed)[100]) {
    for (int i = 0; i < 100; ++i) armed[i] = FindEventEntry(floor * 100 + i) != nullptr ? 1 : 0;
}

class DeepMaps : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int f = 16; f <= 20; ++f) ASSERT_TRUE(LoadGeneratedWallMap(maps[f - 16], f)) << f;
    }
    const CDungeon& Map(int f) const { return maps[f - 16]; }
    CDungeon maps[5];
};

TEST_F(DeepMaps, TheSeventeenthFathomsStairsLieBeyondItsWarpTiles) {
    const WalkCell arrival = CellOf(1700), stairs = CellOf(1773);
    EXPECT_FALSE(Reach(Map(17), arrival, CellsOf(1702, 1772)).count(stairs)) << "the stairs are on foot";
    int armed[100];
    ArmAll(17, armed);
    EXPECT_FALSE(FindWarpRoute(Map(17), 17, arrival, stairs, armed).empty()) << "no way through the tiles";
    // Every tile sets the party down on open ground of the floor.
    for (int id = 1702; id <= 1772; ++id) {
        const EventCatalogueEntry* e = FindEventEntry(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_FALSE(OpenNeighbours(Map(17), {EventPosX(e->dest), EventPosY(e->dest)}).empty()) << id;
    }
}

// The throne can be reached only through all four pairs of circles, whichever is still sealed.
TEST_F(DeepMaps, TheThroneLiesBeyondAllFourSealedCircles) {
    const WalkCell arrival = CellOf(2000), throne = CellOf(2019);
    const CellSet circles = CellsOf(2002, 2009);
    EXPECT_FALSE(Reach(Map(20), arrival, circles).count(throne));
    int armed[100];
    ArmAll(20, armed);
    for (int id = 2020; id <= 2031; ++id) armed[id - 2000] = 0;  // the star gates open after the ending
    EXPECT_FALSE(FindWarpRoute(Map(20), 20, arrival, throne, armed).empty());
    for (int pair = 2002; pair <= 2008; pair += 2) {
        SCOPED_TRACE(pair);
        armed[pair - 2000] = armed[pair + 1 - 2000] = 1;
        CellSet sealed{CellOf(pair), CellOf(pair + 1)};
        // A sealed pair leaves the party where it stands: its cells are a wall to the route.
        EXPECT_FALSE(Reach(Map(20), arrival, sealed).count(throne));
    }
}

// A star gate sends the party across to its pass cell or one cell back; the two sides of a gate
// pair meet nowhere else, and the cells a gate puts the party back on are open ground.
TEST_F(DeepMaps, EachStarGatePartsTheFloorAndHasGroundToStepBackOn) {
    const CellSet gates = CellsOf(2020, 2031);
    for (int id = 2020; id <= 2030; id += 2) {
        SCOPED_TRACE(id);
        const WalkCell a = CellOf(id), b = CellOf(id + 1);
        for (WalkCell na : OpenNeighbours(Map(20), a)) {
            if (na == b) continue;
            const CellSet side = Reach(Map(20), na, gates);
            for (WalkCell nb : OpenNeighbours(Map(20), b)) {
                if (nb != a) {
                    EXPECT_FALSE(side.count(nb)) << "the gate's two sides meet";
                }
            }
        }
    }
    // The wards of the sixteenth fathom put the party back the same way.
    std::vector<int> backs;
    for (int id = 2020; id <= 2031; ++id) backs.push_back(id);
    for (int id = 1604; id <= 1607; ++id) backs.push_back(id);
    for (int id : backs) {
        const int floor = id / 100;
        const WalkCell cell = CellOf(id);
        const std::vector<WalkCell> open = OpenNeighbours(Map(floor), cell);
        EXPECT_FALSE(open.empty()) << id;
        for (WalkCell n : open) EXPECT_FALSE(OpenNeighbours(Map(floor), n).empty()) << id;
    }
}

// The four sigil guardians are reached on foot from the nineteenth fathom's arrival; their tiles
// only shorten the way back.
TEST_F(DeepMaps, TheSigilGuardiansStandOnTheNineteenthFathomsRoads) {
    const CellSet returnTiles = CellsOf(1911, 1915);
    const CellSet reach = Reach(Map(19), CellOf(1900), returnTiles);
    for (int id : {1903, 1904, 1905, 1906, 1902}) EXPECT_TRUE(reach.count(CellOf(id))) << id;
}

}  // namespace
