// The factory hook of floor 29's events (ids 2900..2999): add one EVENT_CASE per class as it is written.
#include "events/event_factory.h"

CEvent* CreateFloorEvent29(int id, CEventList* list) {
    (void)list;
    switch (id) {
        default:
            return nullptr;
    }
}
