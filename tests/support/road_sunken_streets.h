#pragma once
// The road through the Sunken Streets as a band: the company goes in by the Well Gate and is set
// down at floor 11's entrance (the walk back down through the Coral Halls is the band before it),
// then plays down to the sixteenth fathom and marks its relay, so that the Well Gate offers it.
// It steers by the game's own state: each time the party stands still it plans the way from where
// it is, with the colour and crystal flags as they are, so the colour gates of floors 11 and 12 and
// the crystal code of floor 13 are solved by walking onto switches, terminals, the fail-safe door
// and the teleporter. Every scene on the way is answered with decide; the encounter meter is held
// empty, so no random battle interrupts.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/road_band.h"
#include "support/world_route.h"

class CEventList;

class SunkenStreetsRoad : public BandWalker {
  public:
    static constexpr uint32_t kSeed = 5;
    static constexpr int64_t kFrames = 150000;
    bool Steer(int64_t frame, const GameSession& s, int& pad) override;
    bool Done() const override;
    std::string Trail() const override;

    // Story states set as the company is set down (the band played on its own); none in a chain.
    std::function<void(CEventList&)> startStates;
    size_t goal = 0;
    int floorAtEnd = -1;
    std::vector<std::string> log;
    std::string lost;

  private:
    bool setDown_ = false;
    std::vector<RouteSpot> plan_;
    size_t at_ = 0;
    int64_t lastPress_ = 0;
};

// The states a company set down at floor 11 has when it plays the band on its own: the tenth
// fathom's arrival has armed the fathoms below as it does, the tenth fathom's terminal is
// released, the colours and crystals are as a new game has them.
void SetSunkenStreetsStart(CEventList& list);

// What the road must have done: every goal met, the sixteenth fathom reached.
void ExpectSunkenStreetsRoad(const SunkenStreetsRoad& run, const BandResult& result);
