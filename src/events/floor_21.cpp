// The factory hook of floor 21's events (ids 2100..2199): add one EVENT_CASE per class as it is written.
#include "events/event_factory.h"
#include "events/event_templates.h"

// The template rows of this floor (chests, stairs, relay points, warps, fixed battles, arrivals).
const FloorRows kFloorRows21 = {};

CEvent* CreateFloorEvent21(int id, CEventList* list) {
    (void)list;
    switch (id) {
        default:
            return nullptr;
    }
}
