#pragma once
// The one driver of the event tests: frames through an event with a button chosen for each frame,
// a fixed battle the event hands over to won at once (the battle hands the event back, as after a
// victory), and the party walked along a planned route in the replay runs.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "support/world_walk.h"

class CDungeon;
class CEvent;
class TownWorld;

class EventDriver {
  public:
    // winBattles false leaves a battle the event hands over to running (the test wins it itself).
    explicit EventDriver(TownWorld& world, bool winBattles = true) : world_(world), winBattles_(winBattles) {}
    // One frame with `button` held (0: none): a battle taken over is won first, then the event runs.
    // The event's Update result.
    int Frame(CEvent& ev, int button);
    // Frames from 1 until the event ends: press(frame) gives each frame's button, and
    // after(frame, ended), when given, runs after each frame (ended: the event's result) and stops the
    // run when it returns true. The frame the run stopped on, or -1 when it did not within maxFrames.
    int Run(CEvent& ev, const std::function<int(int)>& press, int maxFrames,
            const std::function<bool(int, int)>& after = nullptr);

    int battles = 0;     // the battles won for the event
    int lastBattle = 0;  // the battle id of the last one

  private:
    TownWorld& world_;
    bool winBattles_;
};

// Decide on every n-th frame and nothing between.
std::function<int(int)> DecideEvery(int n);

// Walks a planned route: one direction press whenever the party stands idle on a cell of it, at
// most one every 12 frames.
class RouteWalker {
  public:
    // The route from `from` to `to` on a floor's map; false when there is none.
    bool Plan(const CDungeon& map, int floor, WalkCell from, WalkCell to);
    // The direction pad to press on this frame, 0 for none: nothing while the party is off the
    // route, at its end or not idle.
    int Pad(int64_t frame, const CDungeon& dungeon);
    // True when the party stands on the route but not at its end.
    bool OnRoute(WalkCell here) const;

  private:
    std::size_t IndexOf(WalkCell here) const;
    std::vector<int> walk_;
    std::vector<WalkCell> cells_;
    int64_t lastPress_ = 0;
};
