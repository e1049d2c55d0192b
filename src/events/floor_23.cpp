// The factory hook of floor 23's events (ids 2300..2399): add one EVENT_CASE per class as it is written.
#include "events/event_factory.h"

CEvent* CreateFloorEvent23(int id, CEventList* list) {
    (void)list;
    switch (id) {
        default:
            return nullptr;
    }
}
