// The level design of the Coral Halls against what their events say: the warp maze's exit lies
// beyond the maze, the blade-ward guards the prince's hall and the stairs in it, and the tide gates
// of fathom 10 guard what their colours say, so that the lever room's blue lever is the way on.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <memory>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "events/content/templates.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "support/world_walk.h"

namespace {

WalkCell CellOf(int id) {
    const EventCatalogueEntry* e = FindEventEntry(id);
    return e != nullptr ? WalkCell{EventPosX(e->pos), EventPosY(e->pos)} : WalkCell{-1, -1};
}

struct GuardRule {
    const char* what;
    int floor;
    WalkCell from;             // where the party arrives from the floor above
    std::vector<int> guards;   // the cells that must be passed
    std::vector<int> guarded;  // what lies behind them
    bool throughMoves;         // the guards are warps (followed) rather than gates (walked over)
};

void PrintTo(const GuardRule& r, std::ostream* os) {
    *os << r.what << " of floor " << r.floor;
}

// Every cell the rule names lies behind its guards: out of reach while they hold, in reach through them.
class CoralHallsGuard : public ::testing::TestWithParam<GuardRule> {};

TEST_P(CoralHallsGuard, WhatIsGuardedIsReachedOnlyThroughItsGuards) {
    const GuardRule& r = GetParam();
    static CDungeon map;
    ASSERT_TRUE(LoadGeneratedWallMap(map, r.floor));
    std::set<WalkCell> guards;
    for (int id : r.guards) guards.insert(CellOf(id));
    const std::set<WalkCell> held = ReachFrom(map, r.floor, r.from, guards, {}, false);
    const std::set<WalkCell> open = r.throughMoves ? ReachFrom(map, r.floor, r.from, {}, {}, true)
                                                   : ReachFrom(map, r.floor, r.from, {}, guards, false);
    for (int id : r.guarded) {
        const WalkCell c = CellOf(id);
        EXPECT_FALSE(held.count(c)) << r.what << ": event " << id << " at (" << c.first << ", " << c.second
                                    << ") can be reached past its guards";
        EXPECT_TRUE(open.count(c)) << r.what << ": event " << id << " at (" << c.first << ", " << c.second
                                   << ") cannot be reached even through its guards";
    }
}

std::vector<int> MazeStones() {
    std::vector<int> ids;
    for (int id = 709; id <= 759; ++id) ids.push_back(id);
    ids.push_back(706);
    ids.push_back(707);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(
    Floors, CoralHallsGuard,
    ::testing::Values(
        // The stairs down, the arch and the relay beyond the maze; the pockets' chests and callers.
        GuardRule{
            "the warp maze", 7, {28, 14}, MazeStones(), {706, 702, 773, 708, 760, 764, 765, 768, 767}, true},
        GuardRule{"the blade-ward", 9, {26, 12}, {907}, {908, 915, 911}, false},
        GuardRule{"the tide gates",
                  10,
                  {23, 26},
                  {1007, 1008, 1010, 1011, 1012, 1014, 1015},
                  {1003, 1013, 1016, 1023, 1022, 1005, 1024, 1028, 1004},
                  false}),
    [](const auto& info) { return "Floor" + std::to_string(info.param.floor); });

// A back door dug from the stairs up to the stairs down of the prince's hall is noticed.
TEST(CoralHallsGuardCheck, ABackDoorPastTheWardIsNoticed) {
    static CDungeon map;
    ASSERT_TRUE(LoadGeneratedWallMap(map, 9));
    const std::set<WalkCell> ward{CellOf(907)};
    ASSERT_FALSE(ReachFrom(map, 9, {26, 12}, ward, {}, false).count(CellOf(915)));
    // (24, 11) east to (25, 11), then south to the stairs up at (25, 12).
    map.trueMap[11][24] |= 4;
    map.trueMap[11][25] |= 1 | 2;
    map.trueMap[12][25] |= 8;
    EXPECT_TRUE(ReachFrom(map, 9, {26, 12}, ward, {}, false).count(CellOf(915)));
}

// --- The tide gates with their colours -------------------------------------------------------------

// The party's place and the three colour flags (red, green, blue).
struct Tide {
    int x, y;
    std::array<int, 3> flags;
    bool operator<(const Tide& o) const { return std::tie(x, y, flags) < std::tie(o.x, o.y, o.flags); }
};

class TideGates : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(LoadGeneratedWallMap(map, 10));
        // The gates and levers of the floor as their own events read them.
        CEventList list;
        for (int id = 1000; id <= 1036; ++id) {
            std::unique_ptr<CEvent> ev(CreateTemplateEvent(id, &list));
            if (auto* gate = dynamic_cast<CPushbackEvent*>(ev.get())) {
                gates.push_back({CellOf(id), gate->row.flag - 1200, gate->row.wanted});
            } else if (auto* lever = dynamic_cast<CColourSwitchEvent*>(ev.get())) {
                levers.push_back({CellOf(id), lever->row.flag - 1200});
            }
        }
        ASSERT_EQ(gates.size(), 7u);
        ASSERT_EQ(levers.size(), 2u);
    }

    // Every cell reached from `from` with the flags at `start`; the levers thrown when useLevers.
    std::set<WalkCell> Reach(WalkCell from, std::array<int, 3> start, bool useLevers) {
        std::set<Tide> seen{{from.first, from.second, start}};
        std::deque<Tide> queue{{from.first, from.second, start}};
        std::set<WalkCell> cells{from};
        const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};
        static CDungeon probe;
        probe = map;
        auto visit = [&](const Tide& t) {
            cells.insert({t.x, t.y});
            if (seen.insert(t).second) queue.push_back(t);
        };
        while (!queue.empty()) {
            const Tide t = queue.front();
            queue.pop_front();
            probe.x = t.x;
            probe.y = t.y;
            for (int dir = 0; dir < 4; ++dir) {
                if (!probe.CanMove(dir)) continue;
                Tide n{t.x + dx[dir], t.y + dy[dir], t.flags};
                bool shut = false;
                for (const Gate& g : gates)
                    if (g.at == WalkCell{n.x, n.y} && t.flags[g.flag] != g.wanted) shut = true;
                if (shut) continue;
                visit(n);
                for (const Lever& l : levers) {
                    if (!useLevers || l.at != WalkCell{n.x, n.y}) continue;
                    Tide thrown = n;
                    thrown.flags[l.flag] = thrown.flags[l.flag] == 1 ? 0 : 1;
                    visit(thrown);
                }
            }
        }
        return cells;
    }

    struct Gate {
        WalkCell at;
        int flag;
        int wanted;
    };
    struct Lever {
        WalkCell at;
        int flag;
    };
    CDungeon map;
    std::vector<Gate> gates;
    std::vector<Lever> levers;
};

TEST_F(TideGates, TheBlueLeverOpensTheWayToTheWestHall) {
    const std::array<int, 3> newGame = {0, 0, 0};
    const WalkCell arrival{23, 26};
    const std::set<WalkCell> still = Reach(arrival, newGame, false);
    const std::set<WalkCell> thrown = Reach(arrival, newGame, true);
    EXPECT_TRUE(still.count(CellOf(1013))) << "the lever room is open while green is off";
    EXPECT_FALSE(still.count(CellOf(1003))) << "the west hall's stairs must wait for the blue lever";
    EXPECT_TRUE(thrown.count(CellOf(1003))) << "the blue lever must open the west hall";
    EXPECT_TRUE(thrown.count(CellOf(1023)));
    EXPECT_TRUE(still.count(CellOf(1005))) << "the south-east stays open through its red and green gates";
}

TEST_F(TideGates, TheCornerStairsWaitForTheGreenLeverOfTheDeeperFathoms) {
    // Red and blue alone never open the corner; with green on, the west hall's landing leads there.
    EXPECT_FALSE(Reach({23, 26}, {0, 0, 0}, true).count(CellOf(1004)));
    EXPECT_FALSE(Reach({16, 40}, {0, 0, 1}, false).count(CellOf(1004)));
    EXPECT_TRUE(Reach({16, 40}, {0, 1, 0}, false).count(CellOf(1004)));
}

TEST_F(TideGates, ARedLeverThrownShutsTheRedGate) {
    // With red on, column 35 is shut and the south-east is reached only through the blue gate.
    const std::set<WalkCell> red = Reach({23, 26}, {1, 0, 1}, false);
    EXPECT_FALSE(red.count(CellOf(1028)));
    EXPECT_TRUE(Reach({23, 26}, {1, 0, 0}, false).count(CellOf(1028)));
}

}  // namespace
