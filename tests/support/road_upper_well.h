#pragma once
// The road of the Upper Well as a band: a new game from the title, the prologue and the town's
// square scene, the Well Gate, then fathoms 1 to 5 on foot in story order (the opening scenes, the
// story scenes, the recruitments with their fights, the chests on the way, the fixed fights of each
// fathom) down the stairs of the fifth fathom to the sixth. The road steers by the game's state: it
// walks to the next planned cell, presses through whatever plays there, and notes the states and
// the joins the scenes wrote.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "events/frame/event_list.h"
#include "party/party.h"
#include "support/road_band.h"
#include "support/road_driver.h"

class UpperWellRoad : public BandWalker {
  public:
    static constexpr uint32_t kSeed = 11;
    static constexpr int64_t kFrames = 120000;
    UpperWellRoad();
    bool Steer(int64_t frame, const GameSession& s, int& pad) override;
    bool Done() const override { return sixth >= 0; }
    std::string Trail() const override;

    RoadDriver road;
    bool raised = false;
    int64_t sixth = -1;  // the first frame on the sixth fathom
    int lastId = -1;
    int lastFloor = -1;
    std::set<int> pictured;
    std::vector<std::pair<int64_t, std::string>> pictures;  // frame drawn, file name
    int joinedBefore[kRosterSize] = {};
    int64_t expAtJoin[kRosterSize] = {};
    int64_t expAfterJoin[kRosterSize] = {};
    // The company and the states as the road reaches the sixth fathom.
    int joinedAtEnd[kRosterSize] = {};
    std::vector<int> statesAtEnd = std::vector<int>(kEventCount, 0);
    std::vector<int> battlesFought;

  private:
    // A picture of the frame drawn last (the one before this steering call).
    void Picture(int64_t frame, int key, const std::string& name);
    void NoteScene(int64_t frame, const GameSession& s, int id);
};

// What the road must have done: every stop visited, the recruits joined in their own scenes, the
// refusing scenes still armed, the fixed fights in order.
void ExpectUpperWellRoad(const UpperWellRoad& run, const BandResult& result);
