// The factory hook of floor 19's events (ids 1900..1999): add one EVENT_CASE per class as it is written;
// the recurring events come from their families' rows.
#include "events/event_factory.h"
#include "events/templates.h"

CEvent* CreateFloorEvent19(int id, CEventList* list) {
    switch (id) {
        default:
            return CreateTemplateEvent(id, list);
    }
}
