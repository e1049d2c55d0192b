#pragma once
// A band of the road: a stretch of fathoms played end to end through the real start-up and frame
// loop, from the title (a new game, or a save slot loaded) to the town, where the company saves
// through the records house into a slot. Bands chain: each loads the slot the band before it saved
// and adds only its own presets (the company's training, say) on top, so no story state falls
// between them. A band is its start, its presets and a walker; the walker steers the road (the
// Well Gate included) and says when the road is over, the band then takes the company home
// through the camp menu and saves.
//
// A new band: a BandWalker that starts in the town (GatePad takes it through the Well Gate), sets
// its presets once it has control, steers its road, and returns false once the road is over (Done
// true) or lost; a function of gtest expectations on what its road left; then one row in the
// chain's table (tests/road_chain_test.cpp) and, if wanted, a test of the band on its own from the
// story states its start needs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/replay.h"

struct GameSession;
class CParty;

// The steering of one band's road.
class BandWalker {
  public:
    virtual ~BandWalker() = default;
    // The pad bits of this frame; false once the road is over or lost (Done tells which).
    virtual bool Steer(int64_t frame, const GameSession& s, int& pad) = 0;
    // Whether the road reached its end.
    virtual bool Done() const = 0;
    // What the walker noted on the way (shown when a band fails).
    virtual std::string Trail() const { return {}; }
};

// The title's presses: a new game, or slot 1..3 loaded. The steering starts after them.
std::string NewGameScript();
std::string LoadSlotScript(int slot);

// Turns off the player's option of whole skill animations in the game directory's setting file (a
// skill completes after its name banner): the roads are about the floors, not the pictures of each
// blow. False when the file is missing or short.
bool SkipSkillAnimations(const std::string& dir);

// The pad bits that take the company from the town through the Well Gate to start point
// `startPoint` (1: the first fathom's gate); 0 while it waits for a fade or the next press.
int GatePad(int64_t frame, const GameSession& s, int startPoint);

struct BandRun {
    std::string dir;  // the game directory, prepared
    uint32_t seed = 0;
    std::string script;  // NewGameScript() or LoadSlotScript(n)
    int64_t frames = 0;  // the most frames the road and the way home may take
    int saveSlot = 0;    // 1..3: home and save there once the road is over; 0: the run ends with it
    std::vector<std::pair<int64_t, std::string>> shots;
    std::string frameTimesPath;  // "" = no frame report (replay's --frame-times)
};

struct BandResult {
    ReplayResult replay;
    bool roadDone = false;
    int64_t roadEnd = -1;  // the frame the road was over
    int64_t home = -1;     // the first frame in town after it
    bool saved = false;    // the records house said "Saved."
    std::vector<std::string> records;  // the texts the records house showed on the way home
    int64_t recordsAt = -1;            // the frame they were read
};

// In a battle of the deep roads: every foe at 1 HP at most with a guard a blow and a spell can pass
// (the two kings each turn every blow or every spell), and the front row whole, hardened and
// never felled (the deep's bosses strike hard before the first command, some through any guard):
// the fights are the battle's own tests.
void HoldTheLine(const GameSession& s);

// The front row's tether whole again, as after a night in town: a road that does not go back up to
// rest calls it on each new fathom, since a member whose TP runs out would leave the row.
void RestoreFrontRowTp(CParty& party);

// Plays one band; with a save slot, the run ends once the save is written.
BandResult RunBand(const BandRun& run, BandWalker& walker);

// One row of a chain: what a band needs when its start is the slot the band before saved.
struct ChainBand {
    const char* name;
    uint32_t seed;
    int64_t frames;
    std::function<std::unique_ptr<BandWalker>()> walker;
    // The band's own checks of what its road left (gtest expectations), after it ran.
    std::function<void(const BandWalker&, const BandResult&)> check;
};

// A row of a chain for a walker class with its own kSeed and kFrames, and its checks.
template <typename Walker>
ChainBand ChainBandOf(const char* name, void (*expect)(const Walker&, const BandResult&)) {
    return {.name = name,
            .seed = Walker::kSeed,
            .frames = Walker::kFrames,
            .walker = [] { return std::make_unique<Walker>(); },
            .check = [expect](const BandWalker& w,
                              const BandResult& r) { expect(static_cast<const Walker&>(w), r); }};
}

// Plays the bands in order in one game directory: the first from a new game, each other from the
// slot the one before saved (the slots taken in turn, 1, 2, 3, 1, ...). Stops at the first band
// whose road or save failed; the bands finished. With ROAD_FRAME_TIMES naming a folder, each band
// writes its frame report there, as "NN <band name>.txt" (NN its place in the chain from 01), for
// bench/road_frame_times.sh.
int RunChain(const std::string& dir, const std::vector<ChainBand>& bands);
