#pragma once
// The steering of the encounter-odds benchmark: a player's trips down one floor, fight after fight
// with HP, SP and TP as the game leaves them, home when the tether sends the company back or a fight
// is lost, the Shrine and the Training Yard at every return; then the floor's guardians. In a fight
// every member takes its best blow (odds_blow.h), or, steered plainly, its cheapest damaging skill
// while that costs at most a quarter of its full SP, else Attack, on the first standing enemy.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "odds_blow.h"
#include "odds_company.h"
#include "odds_floors.h"
#include "party/chara.h"
#include "party/party.h"

struct GameSession;

// One floor played by one seed.
struct OddsUnit {
    int floor = 0;
    int seed = 0;
};

// How the fights of a floor or of a guardian ended, and how long the won ones took: in the frames
// played (the skill animations cut short) and in the frames of play with every animation whole.
struct FightTally {
    int fights = 0;
    int won = 0;
    int fell = 0;    // lost: the front row fell
    int capped = 0;  // lost: still going at the frame cap
    int64_t wonFrames = 0;
    int64_t longestWon = 0;
    int64_t wonPlayFrames = 0;
};

struct GuardianTally {
    int battleId = 0;
    FightTally tally;
};

struct SetTally {
    int fights = 0;
    int won = 0;
    int unhurt = 0;
};

struct UnitResult {
    OddsUnit unit;
    FightTally fights;  // the floor's random fights
    int unhurt = 0;     // won with every member who began the fight still standing
    int walks = 0;      // from a won fight to the next of the same trip
    int64_t walkFrames = 0;
    int trips = 0;                  // trips down, each from a town visit
    int tetherReturns = 0;          // trips the tether ended
    int levels[kCompanySize] = {};  // as the company leaves the floor
    std::vector<GuardianTally> guardians;
    std::map<std::pair<std::string, int>, SetTally> sets;  // by set and roll (-1: a rare encounter)
};

enum class Steering { best, plain };

struct OddsPlan {
    int fightsPerFloor = 10;
    int guardianTries = 10;  // fights of each guardian by the company leaving the floor
    bool tell = false;       // print the company each floor starts with
    Steering steering = Steering::best;
};

// A fight still going after this many frames counts as lost: well past the won fights of the throne
// (some 8,000 frames as played, the skill animations cut short, and under 18,000 at the longest), so
// that only a fight that cannot end, such as a lone member held paralysed or a company that cannot
// hurt its foes, reaches it.
inline constexpr int64_t kOddsFrameCap = 60000;

class OddsSteer {
  public:
    // next: the next unit to play, false when none is left; done: a unit's tally.
    OddsSteer(OddsPlan plan, std::function<bool(OddsUnit&)> next, std::function<void(const UnitResult&)> done)
        : plan_(plan), next_(std::move(next)), done_(std::move(done)) {}

    bool Step(int64_t frame, const GameSession& s, int& pad);
    // Whether every unit handed out was played to its end.
    bool Finished() const { return finished_; }

  private:
    enum class Stage { road, entering, fighting, after };
    struct Saved {
        CChara chara[kCompanySize];
        int32_t skillPoints = 0;
    };

    bool StartUnit(const GameSession& s);
    void StartTrip(const GameSession& s);
    bool NextFight(const GameSession& s);
    bool LeaveFloor(const GameSession& s);
    bool NextGuardian(const GameSession& s);
    void Roll(const GameSession& s, uint32_t seed);
    bool Entering(const GameSession& s);
    bool Fighting(const GameSession& s, int& pad);
    bool Lost(const GameSession& s, bool capped);
    bool AfterFight(const GameSession& s, int& pad);
    // What a fight ended in: lost as the front row fell or at the frame cap, or won with a member
    // fallen or with nobody fallen.
    enum class Outcome { fell, capped, wonWithLoss, wonUnhurt };
    void Count(Outcome outcome);
    void Press(int& pad, int button);

    OddsPlan plan_;
    std::function<bool(OddsUnit&)> next_;
    std::function<void(const UnitResult&)> done_;
    bool finished_ = false;
    Stage stage_ = Stage::road;
    bool pressed_ = false;
    int64_t frame_ = 0;
    int64_t fightStart_ = 0;
    int64_t animationFrames_ = 0;  // what the fight's skill animations would add, played whole
    bool animating_ = false;
    Blow turn_;           // the acting member's command, chosen as its command window opens
    int64_t wonAt_ = -1;  // the frame a won fight of the trip ended on, until the next begins
    int standing_ = 0;
    CChara newGame_[kCompanySize];
    Saved tripStart_;  // the save made in town before the trip: a lost fight loads it
    Saved leaving_;    // the company as it leaves the floor
    UnitResult result_;
    int fightsLeft_ = 0;
    bool tripBegun_ = false;  // whether the trip has fought
    int areaTurn_ = 0;
    int guardian_ = -1;  // index into the floor's guardians while they are fought, else -1
    int guardianTry_ = 0;
    const Area* area_ = nullptr;  // the area of the random fight being fought
    int roll_ = -2;               // its roll once placed (-1 a rare encounter, -2 not yet)
};
