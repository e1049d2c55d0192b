// The factory hook of floor 22's events (ids 2200..2299): add one EVENT_CASE per class as it is written.
#include "events/event_factory.h"
#include "events/event_templates.h"

// The template rows of this floor (chests, stairs, relay points, warps, fixed battles, arrivals).
const FloorRows kFloorRows22 = {};

CEvent* CreateFloorEvent22(int id, CEventList* list) {
    (void)list;
    switch (id) {
        default:
            return nullptr;
    }
}
