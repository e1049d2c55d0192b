/*
 * Ends an event on its first frame and hands control back: ids below 100 wake the town, ids from
 * 100 on wake the dungeon.
 */
#include "events/frame/event_stand_in.h"

#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "town/town.h"

CEventStandIn::CEventStandIn(CEventList* list, int eventId) : CEvent(list, eventId) {}

int CEventStandIn::Update() {
    if (eventList == nullptr) return 1;
    if (id >= 100) DrawDungeonBackdrop();
    if (id >= 0 && id < kEventCount) eventList->eventState[id] = EventState::done;
    eventList->running = 0;
    if (id < 100) {
        if (eventList->town != nullptr) eventList->town->SetActive(1);
    } else if (eventList->dungeon != nullptr) {
        eventList->dungeon->active = 1;
    }
    return 1;
}
