#pragma once
// The road of the Palace Deep as a band: from the town through the Well Gate to the sixteenth
// fathom's relay, then down to the throne and back to town. The party walks every fathom's road (the
// seventeenth by its warp tiles), sits through every scene on the way, wins every fixed battle (its
// foes start at 1 HP: the fights are the battle's own tests), joins Quill and Valka, breaks the four
// sigils, and after the Sovereign falls the throne hands it to the town with the stars of the ending.
//
// The band's presets, on its first frame on the sixteenth fathom: a seasoned company, the front row
// trained and every member up to 29 met on the way down.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/dungeon.h"
#include "support/road_band.h"
#include "support/world_walk.h"

class PalaceDeepRoad : public BandWalker {
  public:
    static constexpr uint32_t kSeed = 21;
    static constexpr int64_t kFrames = 200000;
    PalaceDeepRoad();
    bool Steer(int64_t frame, const GameSession& s, int& pad) override;
    bool Done() const override;
    std::string Trail() const override;

    int throneBattle = -1;
    int64_t handBack = -1, end = -1;
    std::vector<std::pair<int64_t, std::string>> shots;  // frames worth a picture, and their names
    std::vector<int> stars, joined;
    bool townActive = false;

  private:
    int WalkPad(int64_t frame, const GameSession& s);
    void NoteShots(int64_t frame, const GameSession& s, int id);
    const CDungeon& Map(int floor) const { return maps_[floor - 16]; }

    CDungeon maps_[5];
    size_t goal_ = 0;
    int64_t lastPress_ = 0;
    bool prepared_ = false;
    int lastId_ = -1, lastStep_ = -1;
    size_t goals_ = 0;
    int64_t goalFrame_ = 0;
    bool lost_ = false;
};

// The new-game states of the band played on its own: the opening seen, the sixteenth fathom's start
// point open, and what the tenth fathom's arrival arms on the road.
std::vector<std::pair<int, int>> PalaceDeepStates();

// What the road must have done before the way home: the ordinary last battle, the scenes played, the
// post-game armed, the stars of the ending and no joins of the two behind the barriers.
void ExpectPalaceDeepRoad(const PalaceDeepRoad& run, const BandResult& result);
