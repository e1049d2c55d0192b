// The factory hook of floor 13's events (ids 1300..1399): add one EVENT_CASE per class as it is written.
#include "events/event_factory.h"
#include "events/event_templates.h"

// The template rows of this floor (chests, stairs, relay points, warps, fixed battles, arrivals).
const FloorRows kFloorRows13 = {};

CEvent* CreateFloorEvent13(int id, CEventList* list) {
    (void)list;
    switch (id) {
        default:
            return nullptr;
    }
}
