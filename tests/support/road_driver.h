#pragma once
// Drives a whole game through the real frame loop by reading its state: from the title through the
// town's scenes to the Well Gate, then on foot from one event's cell to the next in a planned
// order, pressing through every page, notice and battle on the way. Scenes are driven generically
// (decide turns pages and takes the first answer), so a scene's wording or length may change
// without breaking the road; a choice that must be refused is planned by event id and step.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/world_walk.h"

struct GameSession;

// At event `id`'s step `step`, press `pad` instead of decide.
struct RoadAnswer {
    int id;
    int step;
    int pad;
};

class RoadDriver {
  public:
    // stops: event ids whose cells are visited in order (each must fire there); answers: the
    // planned refusals.
    RoadDriver(std::vector<int> stops, std::vector<RoadAnswer> answers);

    // The pad bits of this frame.
    int Pad(int64_t frame, const GameSession& s);
    bool Done() const { return stop_ >= stops_.size(); }
    std::size_t StopsDone() const { return stop_; }
    // The id of the event running now, -1 for none.
    static int RunningId(const GameSession& s);
    // Every event id seen running, in order of first sight, and what went wrong (stops that did
    // not fire, cells no walk reached).
    const std::vector<int>& Seen() const { return seen_; }
    const std::vector<std::string>& Problems() const { return problems_; }
    // Walks that had to cross an armed scene's cell (it then plays out of the planned order).
    const std::vector<std::string>& Notes() const { return notes_; }

  private:
    int TownPad(int64_t frame, const GameSession& s);
    int EventPad(int64_t frame, const GameSession& s, int id);
    int WalkPad(int64_t frame, const GameSession& s);
    void PlanWalk(const GameSession& s, WalkCell here, WalkCell to);

    std::vector<int> stops_;
    std::vector<RoadAnswer> answers_;
    std::size_t stop_ = 0;
    bool fired_ = false;  // the current stop's event has run
    int64_t onCellSince_ = -1;
    std::vector<int> walk_;
    std::vector<WalkCell> cells_;
    int64_t lastPress_ = 0;
    int lastRunning_ = -1;
    std::set<int> seenSet_;
    std::vector<int> seen_;
    std::vector<std::string> problems_;
    std::vector<std::string> notes_;
};
