// The factory hook of floor 27's events (ids 2700..2799): add one EVENT_CASE per class as it is written.
#include "events/event_factory.h"
#include "events/event_templates.h"

// The template rows of this floor (chests, stairs, relay points, warps, fixed battles, arrivals).
const FloorRows kFloorRows27 = {};

CEvent* CreateFloorEvent27(int id, CEventList* list) {
    (void)list;
    switch (id) {
        default:
            return nullptr;
    }
}
