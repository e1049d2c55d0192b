// The factory hook of floor 13's events (ids 1300..1399): add one EVENT_CASE per class as it is written;
// the recurring events come from their families' rows.
#include "events/event_factory.h"
#include "events/templates.h"

CEvent* CreateFloorEvent13(int id, CEventList* list) {
    switch (id) {
        default:
            return CreateTemplateEvent(id, list);
    }
}
