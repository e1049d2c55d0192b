// The factory hook of floor 20's events (ids 2000..2099): add one EVENT_CASE per class as it is written;
// the recurring events come from their families' rows.
#include "events/event_factory.h"
#include "events/templates.h"

CEvent* CreateFloorEvent20(int id, CEventList* list) {
    switch (id) {
        default:
            return CreateTemplateEvent(id, list);
    }
}
