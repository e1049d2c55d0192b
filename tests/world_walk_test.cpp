// The party can walk floor 1 from the dungeon entry to the stairs down, step by step through the
// dungeon's own movement test, without stopping on another event's cell on the way.
#include "support/world_walk.h"

#include <gtest/gtest.h>

#include <vector>

#include "dungeon/dungeon.h"
#include "events/frame/event_catalogue.h"

namespace {

using Cell = WalkCell;

TEST(WorldWalk, FloorOneEntryReachesTheStairsDown) {
    static CDungeon d;
    ASSERT_TRUE(LoadGeneratedWallMap(d, 1));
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
