#pragma once
// The steering of the encounter-odds benchmark: a player's trips down one floor, fight after fight
// with HP, SP and TP as the game leaves them, home when the tether sends the company back or a fight
// is lost, the Shrine and the Training Yard at every return; then the floor's guardians.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

struct GuardianTally {
    int battleId = 0;
    int fights = 0;
    int won = 0;
};

struct SetTally {
    int fights = 0;
    int won = 0;
    int unhurt = 0;
};

struct UnitResult {
    OddsUnit unit;
    int fights = 0;
    int won = 0;
    int unhurt = 0;                 // won with every member who began the fight still standing
    int trips = 0;                  // trips down, each from a town visit
    int tetherReturns = 0;          // trips the tether ended
    int levels[kCompanySize] = {};  // as the company leaves the floor
    std::vector<GuardianTally> guardians;
    std::map<std::pair<std::string, int>, SetTally> sets;  // by set and roll (-1: a rare encounter)
};

struct OddsPlan {
    int fightsPerFloor = 10;
    int guardianTries = 10;  // fights of each guardian by the company leaving the floor
    bool tell = false;       // print the company each floor starts with
};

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
    bool Lost(const GameSession& s);
    bool AfterFight(const GameSession& s, int& pad);
    // What a fight ended in: 0 lost, 1 won with a member fallen, 2 won with nobody fallen.
    void Count(int outcome);
    void Press(int& pad, int button);

    OddsPlan plan_;
    std::function<bool(OddsUnit&)> next_;
    std::function<void(const UnitResult&)> done_;
    bool finished_ = false;
    Stage stage_ = Stage::road;
    bool pressed_ = false;
    int64_t frame_ = 0;
    int64_t fightStart_ = 0;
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
