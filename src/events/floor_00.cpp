// The factory hook of the town's events (ids 0..99): add one EVENT_CASE per class as it is written.
#include "events/event_factory.h"
#include "events/town_events.h"

CEvent* CreateFloorEvent00(int id, CEventList* list) {
    switch (id) {
        EVENT_CASE(0);
        EVENT_CASE(1);
        EVENT_CASE(2);
        EVENT_CASE(3);
        EVENT_CASE(5);
        EVENT_CASE(6);
        EVENT_CASE(7);
        default:
            return nullptr;
    }
}
