// The factory hook of floor 5's events (ids 500..599): add one EVENT_CASE per class as it is written.
#include "events/event_factory.h"

CEvent* CreateFloorEvent05(int id, CEventList* list) {
    (void)list;
    switch (id) {
        default:
            return nullptr;
    }
}
