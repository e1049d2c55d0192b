#pragma once
// Key-frame tables with places left open: where a particle's place follows from many draws or steps,
// the table leaves the argument open and takes the recorded one there, so the test can pin a few chosen
// particles to worked numbers and hold every one to bounds.
#include <string>
#include <vector>

#include "battle/spell.h"
#include "platform/platform.h"
#include "support/skill_frames.h"

// An argument of an expected call that takes whatever the recorded call has there.
extern const double kOpen;

// Compares like ExpectCalls, after filling every open argument of `want` from the call at its place
// (a row count or operation that differs is left for ExpectCalls to report).
void ExpectCallsFilled(const CSpell& spell, int frame, const std::vector<RecordedCall>& got,
                       std::vector<Want> want);

struct Place {
    double x, y, angle;
};

// The places and angles of the rotated draws of picture `graph` of the skill, in order.
std::vector<Place> PlacesOf(const CSpell& spell, const std::vector<RecordedCall>& got, int graph);
