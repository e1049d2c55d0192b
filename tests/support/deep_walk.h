#pragma once
// Routes across the deep fathoms (21 and below) as the game plays them, planned from the live
// states at every step: star gates pass or hold by the party's stars, sigil barriers by their
// guardian, sealed warps by their guards and member, the gates of the Cradle by their question,
// the crystal gates and barriers by how the crystals stand; a slide tile carries the party one cell
// on, through walls; chests and relays are taken on the way. Stepping onto a crystal's switch turns it (the road always answers yes), so a
// route may turn crystals on the way. Every other armed event is a wall unless it is the target;
// when that leaves no route, scenes may be crossed (they then play out of the planned order).
#include <map>
#include <vector>

#include "events/frame/event_scene.h"
#include "support/world_walk.h"

class CDungeon;
class CEventList;

class DeepWalk {
  public:
    // The direction (0 west, 1 south, 2 east, 3 north) of the next step from `from` to `to` on the
    // floor whose wall map is `map`, as the live list stands; -1 when there is no route.
    int NextStep(const CDungeon& map, const CEventList& list, int floor, WalkCell from, WalkCell to);
    // Whether the last route had to cross an armed scene.
    bool CrossedScene() const { return crossed_; }

    // What stepping onto an event's cell does, read once from the event's own row.
    struct Shape {
        enum Kind { scene, chest, starGate, sigil, gate, warp, slide, crystalSwitch, crystalGate, crystalBarrier, memory };
        Kind kind = scene;
        int need = 0;                // stars needed, the guardian, the tested crystal, the code or the talk
        bool bounded = false;        // star gates: only stars of 1 to 9 count
        std::vector<int> guards;     // sealed warps: the events that must be done
        int member = -1;             // sealed warps: who must have joined
        int lit = -1;                // crystal switches: the lit event of the crystal
        SceneTest test = {};         // gates that ask the company itself (its members, its deeds)
    };

  private:
    const Shape& ShapeOf(int floor, int id);
    std::vector<int> Plan(const CDungeon& map, const CEventList& list, int floor, WalkCell from, WalkCell to,
                          bool crossScenes);

    std::map<int, Shape> shapes_;
    bool crossed_ = false;
};
