#pragma once
// Turn tables for enemy classes: each case sets a state (front row, HP, work entries, the enemies
// beside it, modifiers), names the draws the turn must make, and the skill and target it must choose.
#include <string>
#include <vector>

#include "support/enemy_turns.h"

inline constexpr int kNoMember = 255;
inline constexpr int kNoEnemy = -1;  // in TurnCase::others: the slot stays empty

struct WorkEntry {
    int index;
    int value;
};
struct BuffEntry {
    int slot;
    int buff;
    int value;
};

struct TurnCase {
    int id;
    std::vector<Draw> draws;  // every draw of the turn, in order (their count is checked too)
    int skill;
    int target;  // kUntouchedTarget when the turn leaves targetSlot alone
    int front[4] = {0, 1, 2, 3};
    int hp = -1;  // -1: full
    std::vector<WorkEntry> work = {};
    // HP of an enemy beside it in each slot, kNoEnemy for none; the actor's own slot is ignored.
    int others[4] = {kNoEnemy, kNoEnemy, kNoEnemy, kNoEnemy};
    int actorSlot = 0;
    std::vector<WorkEntry> workAfter = {};
    std::vector<BuffEntry> enemyBuffs = {};
    std::vector<BuffEntry> partyBuffs = {};
};

// A chance drawn by PickRandom(99) with a value in lo..hi.
constexpr Draw C(int lo, int hi) {
    return {99, lo, hi};
}

// Plays every case on a fresh rig with the enemy made by the factory; reports each mismatch with the
// case's enemy id and position in the table.
void ExpectTurns(const std::vector<TurnCase>& cases);
