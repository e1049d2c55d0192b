#include "events/frame/event_factory.h"

#include <memory>

#include "dungeon/dungeon.h"
#include "events/frame/event.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "events/frame/event_stand_in.h"
#include "events/frame/floor_rows.h"

namespace {

// Each floor's table, written in its own file of events/content.
constexpr const FloorRows* kFloors[31] = {
    &kFloorRows00, &kFloorRows01, &kFloorRows02, &kFloorRows03, &kFloorRows04, &kFloorRows05, &kFloorRows06,
    &kFloorRows07, &kFloorRows08, &kFloorRows09, &kFloorRows10, &kFloorRows11, &kFloorRows12, &kFloorRows13,
    &kFloorRows14, &kFloorRows15, &kFloorRows16, &kFloorRows17, &kFloorRows18, &kFloorRows19, &kFloorRows20,
    &kFloorRows21, &kFloorRows22, &kFloorRows23, &kFloorRows24, &kFloorRows25, &kFloorRows26, &kFloorRows27,
    &kFloorRows28, &kFloorRows29, &kFloorRows30,
};

// Handed out by reference for a floor outside 0..30, so it has to outlive every caller.
const FloorRows kNoRows{};

}  // namespace

const FloorRows& FloorTemplateRows(int f) {
    return (f >= 0 && f <= 30) ? *kFloors[f] : kNoRows;
}

bool CEventList::HasClass(int f, int id) {
    if (f < 0 || f > 30 || id < f * 100 || id > f * 100 + 99) return false;
    return FindEventEntry(id) != nullptr;
}

std::unique_ptr<CEvent> CEventList::MakeEvent(int id) {
    const int f = dungeon != nullptr ? dungeon->floor : 0;
    int owner = 0;
    if (f >= 1 && f <= 30) {
        owner = f;
    } else if (dungeon != nullptr && dungeon->active != 0) {
        // An active dungeon on a floor outside 1..30 makes nothing, rather than falling back to
        // block 0.
        return nullptr;
    }
    if (!HasClass(owner, id)) return nullptr;
    std::unique_ptr<CEvent> event = MakeFloorEvent(owner, id, this);
    if (event == nullptr) event = std::make_unique<CEventStandIn>(this, id);
    event->id = id;  // every event knows its own state entry
    return event;
}

// False for null too, since a dynamic_cast of null gives null.
bool IsStandInEvent(const CEvent* event) {
    return dynamic_cast<const CEventStandIn*>(event) != nullptr;
}

// Counts rows instead of building the event: 122 / 100 gives floor 1, and with an entry but no row
// there the answer is true.
bool EventIdStandsIn(int id) {
    if (id < 0 || id >= kEventCount) return false;
    const int f = id / 100;
    return f <= 30 && CEventList::HasClass(f, id) && CountFloorRows(f, id) == 0;
}
