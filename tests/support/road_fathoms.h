#pragma once
// The roads below the Court as bands: each leaves the town through the Well Gate at a start point,
// then walks its goals in story order, every step planned from the live states (tests/support/
// deep_walk.h: gates, sigils, sealed ways, crystals and slides as the game plays them), pressing
// decide through every scene and battle (foes start at 1 HP: the fights are the battle's own tests).
//
// - The Roots (fathoms 21 to 25): from the twentieth fathom's relay, Sorrel, Ashe, Briar and Dex
//   met, the sentinels beaten and a blood seal broken behind the first sigil barrier, the star gates
//   passed, the Bone Reef's crystals and bells and a garden bed of the Root Gardens opened, down to
//   fathom 26.
// - The Root Gate's seals: with the four sentinels beaten, from the twentieth fathom's relay back to
//   the Root Gate for the other three blood seals, then down through the Roots to the Cradle's relay
//   on fathom 26, where a finished road of 21 to 25 leaves the company.
// - The Cradle (fathoms 26 to 30): from that relay, with the whole company of forty, Morrow, the Star
//   Nursery's circles and the Star Shepherd, across the glass tides, through the roster gates to the
//   Cradle Keeper, the two kings and the Tide-Heart.
// - The Tide-Heart again: from the Cradle Heart's relay to the re-fight the records house armed.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/dungeon.h"
#include "support/deep_walk.h"
#include "support/road_band.h"

class CParty;

// A goal: the cell of event `id` (reached when the party stands there), or with `leaves` the stairs
// of that id (reached once the party is on the floor below).
struct FathomGoal {
    int id;
    bool leaves = false;
};

class FathomRoad : public BandWalker {
  public:
    // presets: applied once, on the first frame the party is in the dungeon.
    FathomRoad(int startPoint, std::vector<FathomGoal> goals, std::function<void(CParty&)> presets,
               std::map<int, std::pair<int, std::string>> shotsAt);
    bool Steer(int64_t frame, const GameSession& s, int& pad) override;
    bool Done() const override { return goal_ >= goals_.size(); }
    std::string Trail() const override;

    std::vector<int> seen;       // events seen running, in order of first sight
    std::vector<int> crossings;  // goals whose walk had to cross a scene
    std::vector<int> battles;    // fixed and random battles fought, by id, in order
    std::vector<int> joined;     // the roster's joined flags when the road was over
    std::vector<std::pair<int64_t, std::string>> shots;

  private:
    int WalkPad(int64_t frame, const GameSession& s);
    void Note(int64_t frame, const GameSession& s);

    int startPoint_;
    std::vector<FathomGoal> goals_;
    std::function<void(CParty&)> presets_;
    std::map<int, std::pair<int, std::string>> shotsAt_;  // event id: frames after its start, picture name
    CDungeon maps_[31];
    DeepWalk walk_;
    size_t goal_ = 0;
    int64_t lastPress_ = 0, goalFrame_ = 0, busyFrame_ = 0;
    size_t goalsSeen_ = 0;
    bool prepared_ = false, lost_ = false, inBattle_ = false;
    int lastId_ = -1, lastFloor_ = -1;
};

class RootsRoad : public FathomRoad {
  public:
    static constexpr uint32_t kSeed = 34;
    static constexpr int64_t kFrames = 400000;
    RootsRoad();
};
class RootGateSealsRoad : public FathomRoad {
  public:
    static constexpr uint32_t kSeed = 37;
    static constexpr int64_t kFrames = 100000;
    RootGateSealsRoad();
};
class CradleRoad : public FathomRoad {
  public:
    static constexpr uint32_t kSeed = 35;
    static constexpr int64_t kFrames = 200000;
    CradleRoad();
};
class TideHeartAgainRoad : public FathomRoad {
  public:
    static constexpr uint32_t kSeed = 36;
    static constexpr int64_t kFrames = 100000;
    TideHeartAgainRoad();
};

// The states the throne's hand-back leaves for the Roots played on their own: the opening seen, the
// start points open up to the twentieth fathom's relay, and the post-game armed on 20 and 21.
std::vector<std::pair<int, int>> RootsStates();

void ExpectRootsRoad(const RootsRoad& run, const BandResult& result);
void ExpectRootGateSealsRoad(const RootGateSealsRoad& run, const BandResult& result);
void ExpectCradleRoad(const CradleRoad& run, const BandResult& result);
void ExpectTideHeartAgainRoad(const TideHeartAgainRoad& run, const BandResult& result);
