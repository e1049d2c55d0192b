#pragma once
// The road from the title into floor 1's first battle that the dungeon replay test and the start-up
// benchmark both drive, and the game-directory set-up they share. Plain game code only (no test
// framework), so the benchmarks build it too.
#include <initializer_list>
#include <string>

// A replay script: new game from the title, the prologue, then the Well Gate and floor 1. On floor 1,
// from the entry (19, 19) to event 115 on (24, 29) and `eventPages` of its pages; the full map; M held
// and one step west into a random battle.
std::string FloorOneRoad(int eventPages);

// Marks the given event ids done in the new-game event states of a prepared game directory, so that a
// run about something else does not play those scenes first; false when the states cannot be read or
// written or an id lies outside them.
bool MarkEventsDone(const std::string& gameDir, std::initializer_list<int> ids);
