#pragma once
// The frame loop of a floor as the game runs it, for the event tests that walk: the dungeon while it
// is active, else the event it started (deleted on the frame it ends), on a wall map the test lays
// out itself; and the recorded draws the passage tests read back.
#include <string>
#include <vector>

#include "platform/platform.h"

class TownWorld;

// Every cell of the floor open to its four neighbours, the border closed to the outside.
void OpenField(TownWorld& world);
// The party idle on (x, y) of `floor`, its cell searched already, no event running.
void StandIdleOn(TownWorld& world, int floor, int x, int y);
// A wall between (x, y) and the cell beyond its side `facing` (a Direction), on both cells.
void BuildWall(TownWorld& world, int x, int y, int facing);

// One frame of the loop with `button` newly pressed (0: none).
void LoopFrame(TownWorld& world, int button);
// Presses `button` once while the party stands idle and runs the loop until an event has taken over
// (onStart pressed on the frame the dungeon starts it) or `maxFrames` ran. The event's id, or -1.
int WalkUntilEvent(TownWorld& world, int button, int maxFrames, int onStart = 0);
// Runs the loop with nothing pressed until the event running now has ended; the frames it took, its
// last one included, or -1 when it did not end within maxFrames.
int FinishEvent(TownWorld& world, int maxFrames);

// The recorded calls of one operation this frame, in order.
std::vector<RecordedCall> CallsOf(const std::string& op);
// The text drawn at (x, y), or "(none)".
std::string TextDrawnAt(int x, int y);
// The x of the floor caption (row 31), -1 when none was drawn.
int CaptionDrawnX();
// The additive blend strengths set, in order.
std::vector<int> AddStrengths();
