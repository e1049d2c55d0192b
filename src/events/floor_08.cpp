// The factory hook of floor 8's events (ids 800..899): add one EVENT_CASE per class as it is written;
// the recurring events come from their families' rows.
#include "events/event_factory.h"
#include "events/templates.h"

CEvent* CreateFloorEvent08(int id, CEventList* list) {
    switch (id) {
        default:
            return CreateTemplateEvent(id, list);
    }
}
