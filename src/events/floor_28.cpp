// The factory hook of floor 28's events (ids 2800..2899): add one EVENT_CASE per class as it is written.
#include "events/event_factory.h"

CEvent* CreateFloorEvent28(int id, CEventList* list) {
    (void)list;
    switch (id) {
        default:
            return nullptr;
    }
}
