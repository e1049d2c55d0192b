// The factory hook of floor 17's events (ids 1700..1799): add one EVENT_CASE per class as it is written.
#include "events/event_factory.h"

CEvent* CreateFloorEvent17(int id, CEventList* list) {
    (void)list;
    switch (id) {
        default:
            return nullptr;
    }
}
