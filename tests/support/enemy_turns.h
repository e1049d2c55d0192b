#pragma once
// Playing one enemy turn under chosen draws: a seed is searched whose first PickRandom values fall in
// the wanted ranges, the turn is played under it, and what it created and drew is reported.
#include <array>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "support/content_fixture.h"

class CEnemy;
struct EnemyRow;

// One PickRandom(max) whose value falls in lo..hi.
struct Draw {
    int max;
    int lo;
    int hi;
};
// Shorthands: the action roll in a band, a target roll in a band, a chance drawn below or at/above.
constexpr Draw R(int lo, int hi) {
    return {99, lo, hi};
}
constexpr Draw T(int lo, int hi) {
    return {99, lo, hi};
}
constexpr Draw C(int lo, int hi) {
    return {99, lo, hi};
}

// The first seed (from 1) whose first draws fall in the ranges, in order.
uint32_t SeedForDraws(std::span<const Draw> draws);

struct TurnResult {
    int skill = -1;              // the created skill's id; -1 when none was created
    int target = -1;             // CBattle::targetSlot after the turn (set to kUntouchedTarget before it)
    int created = 0;             // 1 when the turn left a skill to play
    std::vector<int> drawMax;    // the argument of every PickRandom drawn, in order
    std::vector<int> drawValue;  // and its value
};
inline constexpr int kUntouchedTarget = 9;

// Plays `enemy`'s turn acting from enemy slot `actorSlot` under a seed that makes the draws; the rig's
// current skill is released first and after.
TurnResult PlayTurn(ContentRig& rig, CEnemy& enemy, std::span<const Draw> draws, int actorSlot = 0);

inline constexpr int kNone = 255;  // an empty front slot in a case's formation

// One turn of an enemy made by the factory, in a given state, under given draws.
struct TurnCase {
    int id;
    std::vector<Draw> draws;  // every draw the turn must make, in order
    int skill;
    int target = kUntouchedTarget;
    int front[4] = {0, 1, 2, 3};
    int hp = -1;                                 // -1: full
    std::vector<std::pair<int, int>> work = {};  // work entries set before the turn
    int partners = 0;                            // mask of the other enemy slots that hold an enemy
    int partnerHp = 1000;
    std::vector<std::array<int, 3>> buffs = {};  // enemy slot, BuffIndex, value
    int actorSlot = 0;
    std::vector<std::pair<int, int>> after = {};  // work entries expected after the turn
};

// Plays the case and checks the skill, the target, the number of draws and the work entries.
void CheckTurnCase(const TurnCase& c);

// An enemy acting from its slot of a battle whose other slots may hold plain enemies: the enemy of an
// id as the factory makes it, or one made of a row written for a test of the runner itself.
class EnemyStage {
  public:
    explicit EnemyStage(int id, int slot = 0);
    explicit EnemyStage(const EnemyRow& row, int slot = 0);
    ~EnemyStage();
    EnemyStage(const EnemyStage&) = delete;
    EnemyStage& operator=(const EnemyStage&) = delete;

    // A plain enemy in slot s with that HP (and maximum, the HP when 0).
    CEnemy& Put(int s, int hp, int maxHp = 0);
    void Clear(int s);
    TurnResult Turn(std::vector<Draw> draws);

    ContentRig rig;
    std::unique_ptr<CEnemy> owned;
    CEnemy& enemy;
    std::unique_ptr<CEnemy[]> others;
    int slot;
};
