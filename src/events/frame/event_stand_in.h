#pragma once
#include "events/frame/event.h"

// What an event id stands for while its class is not written yet: it ends on its first frame and
// marks its id done, so neither the town nor a cell restarts it forever.
class CEventStandIn : public CEvent {
  public:
    CEventStandIn(CEventList* list, int eventId);
    int Update() override;
};
