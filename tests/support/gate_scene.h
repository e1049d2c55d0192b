#pragma once
// The fixture of the deep fathoms' gates, barriers and sealed circles: the party stopped on a gate's
// cell with a facing, the notice taken on the first frame, and the notice box's fade and the white
// veil read back from the frame's blend calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "dungeon/dungeon.h"
#include "platform/platform.h"
#include "support/town_fixture.h"

class CEvent;
class DrawnLines;

// The alpha of this frame's notice box (the alpha blend just before the box at (80, 140)), -1 none.
int NoticeAlpha();
// This frame's white veil (the additive strength), -1 none.
int VeilStrength();

// A star gate stopped on with the stars held: where it leaves the party.
struct StarGateCase {
    const char* name;
    int id;
    std::int32_t stars[6];
    int facing;
    int x, y;  // where the party ends
};

class GateSceneTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override { ClearRecordedCalls(); }

    // The party has just walked onto (x, y) of the floor the id names, facing `facing`, and the
    // event of that cell fires.
    std::unique_ptr<CEvent> Make(int id, int x, int y, int facing = Direction::south);
    // Decide on the first frame only: the notice is taken at once and the veil does the rest.
    int RunDecideFirst(CEvent& ev);
    void SetStars(const std::int32_t (&stars)[6]);
    // Plays the event of `id` on (10, 10) with a decide every seventh frame, its lines collected.
    void PlayCollectingLines(int id, DrawnLines& seen);
    // The event `id` has set the party down on (x, y), marked it seen, left the landing cell to wait
    // for the next step and stayed armed: it tests again at every stop.
    void ExpectSetDownOn(int id, int x, int y);
    std::int32_t* States() { return world.events->eventState; }

    TownWorld world;
};
