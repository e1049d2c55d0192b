#pragma once
// The road through the Coral Halls as a band: from the town through the Well Gate to the relay of
// fathom 5, down the stairs to fathom 6 and on through fathoms 6 to 10 to fathom 11. Every scene on
// the way is played, the fixed battles and random encounters fought with plain attacks, the members
// on the way recruited, the warp maze walked stone by stone, the blade-ward opened by Kestrel, the
// tide gates opened by throwing the blue lever, and the tenth fathom's terminal released for the
// fail-safe door below. The steering only presses buttons, reading where the party stands and which
// screen is up.
//
// The band's presets, on its first town frame: members 0 to 14, 16, 17, 19, 24 and 25 have joined
// (twenty, so that Aud comes; Corvin joins on the way), the front row Arden, Mirelle, Gorrick and
// Tess at level 160 with full HP and SP (their bosses here hold 80 000 to 200 000 HP), and their
// TP whole on each new fathom.
#include <cstdint>
#include <string>
#include <vector>

#include "support/road_band.h"

class CEventList;
class CParty;

class CoralHallsRoad : public BandWalker {
  public:
    static constexpr uint32_t kSeed = 11;
    static constexpr int64_t kFrames = 400000;
    bool Steer(int64_t frame, const GameSession& s, int& pad) override;
    bool Done() const override;
    std::string Trail() const override;

    size_t leg = 0;
    int fights = 0;
    std::string stuck;
    std::vector<int64_t> legFrames;
    // What the road leaves behind: Corvin, Aud and Caspian; the scenes on the way; the blue lever.
    std::vector<int> joinedAtEnd, statesAtEnd;
    int blueAtEnd = -1;
    int terminalAtEnd = -1;

  private:
    int WalkPad(int64_t frame, const GameSession& s);

    bool preset_ = false;
    int64_t lastPress_ = 0, lastProgress_ = 0, finished_ = -1;
    bool inBattle_ = false;
    int lastFloor_ = -1;
};

// The story states of fathoms 1 to 5 that a company reaching the fifth relay has (for the band
// played on its own, from a new game).
void SetCoralHallsStart(CEventList& list, CParty& party);

// What the road must have done: every leg walked, the three fights at least, the joins, the scenes
// played, the lever thrown and the terminal released.
void ExpectCoralHallsRoad(const CoralHallsRoad& run, const BandResult& result);
