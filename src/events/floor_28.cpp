// The factory hook of floor 28's events (ids 2800..2899): add one EVENT_CASE per class as it is written.
#include "events/event_factory.h"
#include "events/event_templates.h"

// The template rows of this floor (chests, stairs, relay points, warps, fixed battles, arrivals).
const FloorRows kFloorRows28 = {};

CEvent* CreateFloorEvent28(int id, CEventList* list) {
    (void)list;
    switch (id) {
        default:
            return nullptr;
    }
}
