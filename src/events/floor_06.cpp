// The factory hook of floor 6's events (ids 600..699): add one EVENT_CASE per class as it is written;
// the recurring events come from their families' rows.
#include "events/event_factory.h"
#include "events/templates.h"

CEvent* CreateFloorEvent06(int id, CEventList* list) {
    switch (id) {
        default:
            return CreateTemplateEvent(id, list);
    }
}
