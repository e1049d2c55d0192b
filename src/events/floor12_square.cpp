// The fountain square of floor 12: the double join on (25, 16) and the two joins that follow it on
// the same cell, and the talk about Ragna's trail.
#include "events/floor12_square.h"

#include "events/story_scene.h"

CEvent* CreateSquareEvent(int, CEventList*) {
    return nullptr;
}
