#pragma once
// Enemy groups of every battle: the fixed battles 1..83 and the random encounter sets of floors 1..30.
// CBattle::SetupFormation is PlaceBattleFormation(*this).
#include <cstdint>

class CBattle;

// One enemy slot of a formation: enemy id (-1 = the slot stays empty) and the screen centre of its image.
struct FormationEntry {
    int16_t enemyId;
    int16_t x;
    int16_t y;
};

// A formation row: the rolls firstRoll..lastRoll share it (fixed battles use their id for both).
// gauge[i] is the start value of CBattle::enemyGauge[i]; -1 keeps the battle's 5000.
struct FormationRow {
    int16_t firstRoll;
    int16_t lastRoll;
    FormationEntry slot[4];
    int32_t gauge[4];
};

// A random encounter set: rows cover the rolls 0..maxRoll without gaps, maxRoll being N of PickRandom(N).
struct FormationSet {
    const char* name;  // "1-inner", "2-west", "3", ...
    const FormationRow* rows;
    int rowCount;
    int maxRoll;
};

// The formation of fixed battle 1..83; null for any other id.
const FormationRow* FixedFormation(int battleId);

// The set a random encounter on `floor` uses with the party at cell (x, y); null off floors 1..30.
const FormationSet* RandomFormationSet(int floor, int x, int y);

// The row of a set that roll r picks; null when r is outside 0..maxRoll.
const FormationRow* FormationForRoll(const FormationSet& set, int roll);

// Places a formation: for each entry in slot order CBattle::CreateEnemy(id, slot), then
// CBattle::enemyPos[slot] := (x, y); then the gauge presets.
void PlaceFormation(CBattle& battle, const FormationRow& row);

// The whole of CBattle::SetupFormation: battleId 0 picks a random encounter from the dungeon's floor and
// the party's cell (with the rare encounters of floors 7 and 8 and the floor-20 gauge rule); 1..83 places
// that fixed battle; any other id places nothing.
void PlaceBattleFormation(CBattle& battle);
